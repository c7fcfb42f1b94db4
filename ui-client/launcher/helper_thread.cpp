/*
 * Runs work on a std::thread whose end the owner waits for only up to a bound, detaching it past
 * that. The thread and its owner share the Ended record through a shared_ptr, so a detached thread
 * can still set done after the HelperThread is gone.
 */
#include "helper_thread.h"

#include "log.h"

#include <system_error>

namespace
{
const char *const kComp = "extractor_debug";
}

bool HelperThread::Start(std::function<void()> work)
{
    // A copy for the lambda, so the thread never reaches through this.
    const std::shared_ptr<Ended> e = ended;
    try {
        thread = std::thread([e, work] {
            work();
            std::lock_guard<std::mutex> g(e->lock);
            e->done = true;
            e->changed.notify_all();
        });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

bool HelperThread::Finish(std::chrono::milliseconds bound)
{
    if (!thread.joinable())
        return true;
    bool done;
    {
        std::unique_lock<std::mutex> g(ended->lock);
        done = ended->changed.wait_for(g, bound, [this] { return ended->done; });
    }
    if (done) {
        thread.join();
        return true;
    }
    LOG_MSG(L_WARNING, kComp,
            "[WARNING] extractor(%d): a helper thread still runs after %lld ms; not waiting\n",
            static_cast<long long>(bound.count()));
    thread.detach();
    return false;
}
