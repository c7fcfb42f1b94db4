#include "tree_sync.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// fsyncs wait for the device, not for a core: several in flight let the file
// system commit them together.
const int kSyncThreads = 4;

// Opens path for reading as what it must be (a regular file or a folder). A
// later entry may have put anything in a file's place: a pipe, whose open
// would wait for a writer for good, or a device. So a file is first taken
// with O_PATH, which opens nothing, and reopened through its descriptor once
// it is known to be one. -1 with errno 0 when something else stands there or
// nothing does (a later entry replaced it, and is synced on its own); -1 with
// errno set when it cannot be opened. lend: a file of the user's without read
// and write permission may be lent read permission for the open.
int open_as(const std::string &path, bool folder, bool lend)
{
    if (folder) {
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP))
            errno = 0;
        return fd;
    }
    const int ref = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (ref < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            errno = 0;
        return -1;
    }
    struct stat st;
    int fd = -1;
    if (fstat(ref, &st) != 0) {
        // errno from fstat
    } else if (!S_ISREG(st.st_mode)) {
        errno = 0;
    } else {
        char by_fd[64];
        std::snprintf(by_fd, sizeof by_fd, "/proc/self/fd/%d", ref);
        fd = open(by_fd, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // A file the archive made write-only can still be synced for writing.
        if (fd < 0 && errno == EACCES)
            fd = open(by_fd, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // One it made neither readable nor writable (mode 0000, execute-only)
        // is the user's own: it is lent read permission for the open, and its
        // mode is given back (or the sync fails). Only the sync itself lends,
        // so that no two threads change one file's mode.
        if (lend && fd < 0 && errno == EACCES && st.st_uid == geteuid() &&
            chmod(by_fd, (st.st_mode & 07777) | S_IRUSR) == 0) {
            fd = open(by_fd, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            const int opened_errno = errno;
            if (chmod(by_fd, st.st_mode & 07777) != 0) {
                const int chmod_errno = errno;
                if (fd >= 0)
                    close(fd);
                fd = -1;
                errno = chmod_errno;
            } else {
                errno = opened_errno;
            }
        }
    }
    const int saved = errno;
    close(ref);
    errno = saved;
    return fd;
}

} // namespace

// The files whose write-back is yet to be started, shared with the thread
// that starts it.
struct TreeSync::Hints {
    std::mutex lock;
    std::condition_variable wake;
    std::vector<std::string> files;
    long long pending = 0;
    std::atomic<bool> stop{false};

    void Run()
    {
        std::vector<std::string> batch;
        std::unique_lock<std::mutex> g(lock);
        for (;;) {
            wake.wait(g, [this] { return stop || pending >= kWriteBackBytes; });
            if (stop)
                return;
            pending = 0;
            batch.clear();
            batch.swap(files);
            g.unlock();
            for (const std::string &path : batch) {
                if (stop)
                    break;
                const int fd = open_as(path, false, false);
                if (fd >= 0) {
                    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
                    close(fd);
                }
            }
            g.lock();
        }
    }
};

TreeSync::TreeSync(const std::string &target) : target(target), hints(std::make_shared<Hints>())
{
    const std::shared_ptr<Hints> h = hints;
    hinting = hint_thread.Start([h] { h->Run(); });
    folders.insert(target);
    const size_t slash = target.find_last_of('/');
    if (slash != std::string::npos)
        folders.insert(slash == 0 ? "/" : target.substr(0, slash));
}

TreeSync::~TreeSync()
{
    {
        std::lock_guard<std::mutex> g(hints->lock);
        hints->stop = true;
        hints->wake.notify_all();
    }
    hint_thread.Finish();
}

void TreeSync::Written(const std::string &path, long long bytes)
{
    // Every folder from the entry's own up to the target may have got a new
    // name in it (libarchive creates missing parents).
    for (size_t end = path.find_last_of('/'); end != std::string::npos && end > target.size();
         end = path.find_last_of('/', end - 1)) {
        if (!folders.insert(path.substr(0, end)).second)
            break;
    }
    if (bytes < 0)
        return;
    files.push_back(path);
    if (!hinting)
        return;
    std::lock_guard<std::mutex> g(hints->lock);
    hints->files.push_back(path);
    hints->pending += bytes;
    if (hints->pending >= kWriteBackBytes)
        hints->wake.notify_all();
}

int TreeSync::Finish()
{
    {
        std::lock_guard<std::mutex> g(hints->lock);
        hints->stop = true;
        hints->wake.notify_all();
    }
    hint_thread.Finish();

    const int root = open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0 || syncfs(root) != 0) {
        const int err = errno;
        fail_path = target;
        fail_call = root < 0 ? "open" : "syncfs";
        if (root >= 0)
            close(root);
        return err;
    }
    close(root);

    struct Job {
        const std::string *path;
        bool folder;
    };
    std::vector<Job> jobs;
    jobs.reserve(files.size() + folders.size());
    for (const std::string &f : files)
        jobs.push_back({&f, false});
    for (const std::string &d : folders)
        jobs.push_back({&d, true});

    std::atomic<size_t> next{0};
    std::mutex failed;
    int first_error = 0;
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const int fd = open_as(*jobs[i].path, jobs[i].folder, true);
            const char *call = "open";
            int err = errno;
            if (fd >= 0) {
                call = "fsync";
                err = fsync(fd) == 0 ? 0 : errno;
                close(fd);
                // No synchronisation to be had for this kind of file here.
                if (err == EINVAL)
                    err = 0;
            }
            if (err == 0)
                continue;
            std::lock_guard<std::mutex> g(failed);
            if (first_error == 0) {
                first_error = err;
                fail_path = *jobs[i].path;
                fail_call = call;
            }
            next = jobs.size();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < kSyncThreads; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error &) {
            break;
        }
    }
    work();
    for (std::thread &t : threads)
        t.join();
    return first_error;
}
