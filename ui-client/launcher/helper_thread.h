#ifndef ORVANTA_LAUNCHER_HELPER_THREAD_H
#define ORVANTA_LAUNCHER_HELPER_THREAD_H

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// The longest the extraction's end waits for a helper thread (the count, the
/// write-back hints) or for the count's total.
constexpr std::chrono::seconds kHelperBound(5);

/// A thread whose owner waits for its end at most kHelperBound; past that it is
/// left to end on its own, so that no helper can hold up the extraction (and
/// with it the launcher) for good. What the thread works on must therefore be
/// shared with it, never owned by the object that started it.
class HelperThread
{
public:
    HelperThread() = default;
    HelperThread(const HelperThread &) = delete;
    HelperThread &operator=(const HelperThread &) = delete;
    ~HelperThread() { Finish(); }

    /// Runs work on a thread of its own; false when no thread could be had.
    bool Start(std::function<void()> work);

    /// Waits for the end of the thread, up to bound; true when it ended in time
    /// (or never ran), false when it was left running.
    bool Finish(std::chrono::milliseconds bound = kHelperBound);

private:
    struct Ended {
        std::mutex lock;
        std::condition_variable changed;
        bool done = false;
    };
    std::shared_ptr<Ended> ended = std::make_shared<Ended>();
    std::thread thread;
};

#endif
