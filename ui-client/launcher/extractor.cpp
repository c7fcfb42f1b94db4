#include "extractor.h"

#include "adapter.h"
#include "log.h"
#include "texts/strtab.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kComp = "extractor_debug";
const size_t kBlockSize = 10240;

// Replace files in the way; refuse entries with "..". Owners, permissions
// beyond the umask, and times are not restored; missing parents are created.
const int kDiskOptions =
    ARCHIVE_EXTRACT_UNLINK | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_MAC_METADATA;

// The extraction's files are sent to the disk in batches of this many bytes
// while it goes on (see WriteBack).
const la_int64_t kWriteBackBytes = 4 << 20;

// The longest the dialog waits for the steps of entries already written.
const std::chrono::milliseconds kProgressInterval(50);

// The longest the end of an extraction waits for a helper thread (the count,
// the write-back) or for the count's total.
const std::chrono::seconds kHelperBound(5);

const char *error_text(struct archive *a)
{
    const char *e = a ? archive_error_string(a) : nullptr;
    return e ? e : "";
}

// A reader for any format and filter libarchive knows, opened on path.
struct archive *open_reader(const ustring &path, int *open_result)
{
    struct archive *a = archive_read_new();
    if (a == nullptr)
        return nullptr;
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    *open_result = archive_read_open_filename(a, path.c_str(), kBlockSize);
    return a;
}

// A reader opened for walking the entries (counting or listing them); none,
// with the failure logged, when it cannot be made or opened.
struct archive *open_listing_reader(const ustring &source)
{
    int opened = ARCHIVE_FATAL;
    struct archive *a = open_reader(source, &opened);
    if (a == nullptr) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Allocate archive failed\n");
        return nullptr;
    }
    if (opened != ARCHIVE_OK) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_read_open_filename failed: '%s'\n",
                error_text(a));
        archive_read_free(a);
        return nullptr;
    }
    return a;
}

bool is_within(const char *path, const std::string &root)
{
    const size_t n = root.size();
    return root.compare(0, n, path, std::min(n, std::strlen(path))) == 0 &&
           (path[n] == 0 || path[n] == '/' || n == 1);
}

// Tells whether writing an entry could lead outside the target through a
// symbolic link: a folder on the way from the target down to the entry (and
// the entry itself, for folders) that exists as a link resolving outside.
// Folders that do not exist yet are created as real folders by libarchive. A
// path that cannot be examined (lstat fails other than by its absence: a name
// past NAME_MAX, a folder that cannot be searched) is refused like one that
// leads outside, since nothing tells what stands there.
//
// Folders found to be real folders (reached without a link) are remembered,
// so that each costs one lstat rather than one per entry below it. Paths are
// compared in a canonical form, without "." and empty components. Writing an
// entry forgets what was remembered at its path and below; an entry reached
// through a link, or with ".." in its path, forgets everything, as its effect
// cannot be matched by name.
class LinkGuard
{
public:
    enum Verdict {
        kInside,
        kOutside,    ///< through a link that leads outside
        kUnexamined, ///< failed_path() could not be examined: error()
    };

    explicit LinkGuard(const std::string &target) : target(target) {}

    /// path is the target, "/" and the entry's name.
    Verdict StaysInside(const std::string &path, bool check_last)
    {
        return Check(path, check_last, entry_path, entry_cacheable);
    }

    /// A hard link's target, which is read but not written.
    Verdict LinkStaysInside(const std::string &path)
    {
        std::string canon;
        bool cacheable;
        return Check(path, false, canon, cacheable);
    }

    /// The entry last given to StaysInside has been written.
    void Written(bool is_dir)
    {
        if (!entry_cacheable) {
            real_dirs.clear();
            return;
        }
        if (is_dir && real_dirs.count(entry_path) != 0)
            return;
        real_dirs.erase(entry_path);
        // Everything below: the names that begin with path + "/", up to path + "0".
        std::string below = entry_path + '/';
        auto first = real_dirs.lower_bound(below);
        below.back() = '/' + 1;
        real_dirs.erase(first, real_dirs.lower_bound(below));
    }

    /// The path whose lstat failed, and its error, after kUnexamined.
    const std::string &failed_path() const { return prefix; }
    int error() const { return lstat_error; }

private:
    // What Component() found at a path.
    enum Found {
        kAbsent,   ///< does not exist, nor does anything below it
        kReal,     ///< a real folder or file, or a link that stays inside
        kLeadsOut, ///< a link that leads outside
        kUnknown,  ///< lstat failed otherwise
    };

    static Verdict VerdictOf(Found f)
    {
        return f == kLeadsOut ? kOutside : f == kUnknown ? kUnexamined : kInside;
    }

    Verdict Check(const std::string &path, bool check_last, std::string &canon, bool &cacheable)
    {
        canon = target;
        cacheable = true;
        for (size_t pos = target.size(); pos < path.size();) {
            const size_t end = std::min(path.find('/', pos + 1), path.size());
            const size_t len = end - pos - 1;
            if (len == 2 && path.compare(pos + 1, 2, "..") == 0)
                cacheable = false;
            if (len > 0 && !(len == 1 && path[pos + 1] == '.'))
                canon.append(path, pos, end - pos);
            pos = end;
        }
        // With "..", names cannot be made canonical: the path is walked as given.
        const std::string &walk = cacheable ? canon : path;
        const size_t last = walk.rfind('/');
        if (cacheable && last != std::string::npos && last >= target.size()) {
            prefix.assign(walk, 0, last);
            if (last == target.size() || real_dirs.count(prefix) != 0)
                return check_last ? VerdictOf(Component(walk, walk.size(), cacheable)) : kInside;
        }
        for (size_t pos = target.size();;) {
            const size_t next = walk.find('/', pos + 1);
            if (next == std::string::npos && !check_last)
                return kInside;
            const size_t end = next == std::string::npos ? walk.size() : next;
            const Found f = Component(walk, end, cacheable);
            if (f != kReal || next == std::string::npos)
                return VerdictOf(f);
            pos = next;
        }
    }

    // Looks at walk's first `end` bytes. A link met makes the path uncacheable.
    Found Component(const std::string &walk, size_t end, bool &cacheable)
    {
        prefix.assign(walk, 0, end);
        if (cacheable && real_dirs.count(prefix) != 0)
            return kReal;
        struct stat st;
        if (lstat(prefix.c_str(), &st) != 0) {
            lstat_error = errno;
            // ENOTDIR: a file on the way, which libarchive replaces by a folder.
            return lstat_error == ENOENT || lstat_error == ENOTDIR ? kAbsent : kUnknown;
        }
        if (S_ISLNK(st.st_mode)) {
            cacheable = false;
            char real[PATH_MAX];
            if (real_target.empty()) {
                if (realpath(target.c_str(), real) == nullptr)
                    return kLeadsOut;
                real_target = real;
            }
            return realpath(prefix.c_str(), real) != nullptr && is_within(real, real_target)
                       ? kReal
                       : kLeadsOut;
        }
        if (cacheable && S_ISDIR(st.st_mode))
            real_dirs.insert(prefix);
        return kReal;
    }

    const std::string target;
    std::string real_target; // resolved on the first link met
    std::set<std::string> real_dirs;
    std::string entry_path; // canonical path of the entry last checked
    bool entry_cacheable = true;
    std::string prefix;     // the path Component() looked at last
    int lstat_error = 0;
};

// A thread whose owner waits for its end at most kHelperBound; past that it is
// left to end on its own, so that no helper can hold up the extraction (and
// with it the launcher) for good. What the thread works on is therefore shared
// with it, never owned by the object that started it.
class HelperThread
{
public:
    HelperThread() = default;
    HelperThread(const HelperThread &) = delete;
    HelperThread &operator=(const HelperThread &) = delete;
    ~HelperThread() { Finish(); }

    /// Runs work on a thread of its own; false when no thread could be had.
    bool Start(std::function<void()> work)
    {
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

    /// Waits for the end of the thread, up to the bound.
    void Finish()
    {
        if (!thread.joinable())
            return;
        bool done;
        {
            std::unique_lock<std::mutex> g(ended->lock);
            done = ended->changed.wait_for(g, kHelperBound, [this] { return ended->done; });
        }
        if (done) {
            thread.join();
            return;
        }
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] extractor(%d): a helper thread still runs after %d s; not waiting\n",
                static_cast<int>(kHelperBound.count()));
        thread.detach();
    }

private:
    struct Ended {
        std::mutex lock;
        std::condition_variable changed;
        bool done = false;
    };
    std::shared_ptr<Ended> ended = std::make_shared<Ended>();
    std::thread thread;
};

// Sends what the extraction writes to the disk while it goes on, so that the
// caller's flush after the extraction finds little left to wait for: a thread
// of its own starts the write-back of finished files (sync_file_range, which
// does not wait), a batch each time another kWriteBackBytes were written.
// A hint only: what it misses or fails at is left to that flush, and what is
// still queued when the extraction ends is dropped.
class WriteBack
{
public:
    WriteBack()
    {
        const std::shared_ptr<State> s = state;
        running = thread.Start([s] { Run(*s); });
    }

    ~WriteBack()
    {
        {
            std::lock_guard<std::mutex> g(state->lock);
            state->stop = true;
            state->wake.notify_all();
        }
        thread.Finish();
    }

    /// A regular file of the given size is complete at path.
    void Written(const std::string &path, la_int64_t bytes)
    {
        if (!running)
            return;
        std::lock_guard<std::mutex> g(state->lock);
        state->files.push_back(path);
        state->pending += bytes;
        if (state->pending >= kWriteBackBytes)
            state->wake.notify_all();
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable wake;
        std::vector<std::string> files;
        la_int64_t pending = 0;
        std::atomic<bool> stop{false};
    };

    static void Run(State &s)
    {
        std::vector<std::string> batch;
        std::unique_lock<std::mutex> g(s.lock);
        for (;;) {
            s.wake.wait(g, [&s] { return s.stop || s.pending >= kWriteBackBytes; });
            if (s.stop)
                return;
            s.pending = 0;
            batch.clear();
            batch.swap(s.files);
            g.unlock();
            for (const std::string &path : batch) {
                if (s.stop)
                    break;
                StartWriteBack(path);
            }
            g.lock();
        }
    }

    // A later entry may have put anything in the file's place: a pipe, whose
    // open would wait for a writer for good, or a device. Only a regular file
    // is opened: the path is taken with O_PATH, which opens nothing, and
    // reopened for reading through its descriptor once it is known to be one.
    static void StartWriteBack(const std::string &path)
    {
        const int ref = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (ref < 0)
            return;
        struct stat st;
        if (fstat(ref, &st) == 0 && S_ISREG(st.st_mode)) {
            char by_fd[64];
            std::snprintf(by_fd, sizeof by_fd, "/proc/self/fd/%d", ref);
            const int fd = open(by_fd, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
                close(fd);
            }
        }
        close(ref);
    }

    const std::shared_ptr<State> state = std::make_shared<State>();
    bool running = false;
    HelperThread thread;
};

// What the counting thread tells the extraction: `known` once the count has
// read its first entry or ended; `total` once it has ended. `cancelled` asks
// it to stop at the next entry.
struct CountState {
    explicit CountState(const ustring &source) : source(source) {}

    const ustring source;
    std::mutex lock;
    std::condition_variable changed;
    bool known = false;
    bool done = false;
    int total = 0;
    std::atomic<bool> cancelled{false};

    void first_entry()
    {
        std::lock_guard<std::mutex> g(lock);
        known = true;
        changed.notify_all();
    }

    void finish(int count)
    {
        std::lock_guard<std::mutex> g(lock);
        known = true;
        done = true;
        total = count;
        changed.notify_all();
    }
};

// The counting pass: the number of entries, or -1 when the archive cannot be
// opened. When state is given, it hears of the first entry and of the end,
// and the count stops early when it is cancelled.
// Every message it logs comes before its first entry is read.
int count_entries(const ustring &source, CountState *state)
{
    struct archive *a = open_listing_reader(source);
    if (a == nullptr)
        return -1;
    int count = 0;
    struct archive_entry *entry;
    while (!(state != nullptr && state->cancelled) &&
           archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        if (++count == 1 && state != nullptr)
            state->first_entry();
        archive_read_data_skip(a);
    }
    archive_read_free(a);
    return count;
}

// Counts on a thread of its own while the extraction proceeds, so that the
// archive is decompressed twice at once instead of one pass after the other.
// Without a thread to be had it counts on the caller's thread. A count still
// running when the extraction has ended is cancelled.
class BackgroundCount
{
public:
    explicit BackgroundCount(const ustring &source) : state(std::make_shared<CountState>(source))
    {
        const std::shared_ptr<CountState> s = state;
        if (!thread.Start([s] { s->finish(count_entries(s->source, s.get())); }))
            state->finish(count_entries(source, nullptr));
    }

    ~BackgroundCount()
    {
        state->cancelled = true;
        thread.Finish();
    }

    /// Waits until an entry may be written: the count has read its first entry
    /// (so it cannot end at 0) or has ended. Returns the total once ended, else 1.
    int WaitUntilKnown()
    {
        std::unique_lock<std::mutex> g(state->lock);
        state->changed.wait(g, [this] { return state->known; });
        return state->done ? state->total : 1;
    }

    /// The total, or 0 while the count still runs.
    int TotalIfDone()
    {
        std::lock_guard<std::mutex> g(state->lock);
        return state->done ? state->total : 0;
    }

    /// Waits for the end of the count, up to kHelperBound; the total, or 0 when
    /// it still runs.
    int TotalWithinBound()
    {
        std::unique_lock<std::mutex> g(state->lock);
        state->changed.wait_for(g, kHelperBound, [this] { return state->done; });
        return state->done ? state->total : 0;
    }

private:
    const std::shared_ptr<CountState> state;
    HelperThread thread;
};

// Progress of the extraction, told once the total is known: the steps of the
// entries written before it are reported then, in order. Steps are told in
// bursts of a half percent of the total, or after kProgressInterval at the
// latest: each step becomes an event for the GUI thread, and waking it for
// every small file costs the extraction more than the dialog gains.
class ProgressReport
{
public:
    explicit ProgressReport(BackgroundCount &count) : count(count) {}

    /// One more entry is written.
    void Step()
    {
        ++written;
        if (total == 0) {
            total = count.TotalIfDone();
            if (total == 0)
                return;
            burst = total / 200;
        }
        const auto now = std::chrono::steady_clock::now();
        if (written - reported > burst || now - last_flush >= kProgressInterval) {
            last_flush = now;
            Flush();
        }
    }

    /// Reports the steps still owed. After a complete extraction the total is
    /// the number of entries written; after a failure it is the count's, which
    /// is waited for up to a bound (past it the dialog keeps its last value).
    void Finish(bool complete)
    {
        if (total == 0 && written > 0)
            total = complete ? written : count.TotalWithinBound();
        if (total > 0)
            Flush();
    }

private:
    void Flush()
    {
        while (reported < written)
            Notify_Adapter::GetInstance().UpdateProgress(total, ++reported);
    }

    BackgroundCount &count;
    int total = 0;
    int written = 0;
    int reported = 0;
    int burst = 0;
    std::chrono::steady_clock::time_point last_flush;
};

} // namespace

void Extractor::SetTarget(const ustring &t)
{
    target = t;
}

void Extractor::SetSource(const ustring &s)
{
    source = s;
}

int Extractor::Count()
{
    if (target.empty() || source.empty()) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Invalid argument\n");
        return -1;
    }
    return count_entries(source, nullptr);
}

int Extractor::Extract()
{
    int ret = -1;
    last_errno = 0;
    if (source.empty() || target.empty()) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Invalid Argument\n");
        return -1;
    }
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] extractor(%d): decompress from '%s' to '%s'\n",
            source.c_str(), target.c_str());
    Notify_Adapter::GetInstance().UpdateDialogText(StrTable::LoadStr(45));

    // The count runs beside the extraction. Nothing is written before it has
    // read its first entry: an archive it cannot open, or one without entries,
    // still fails here with its messages first and nothing on disk.
    BackgroundCount count(source);
    const int total = count.WaitUntilKnown();
    if (total <= 0) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] extractor(%d): Failed to calculate total file numbers, ret: %d\n", total);
        return -1;
    }

    struct archive *reader = archive_read_new();
    if (reader == nullptr) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Allocate extractor failed\n");
        return -1;
    }
    struct archive *writer = archive_write_disk_new();
    if (writer == nullptr) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Allocate extractor failed\n");
        archive_read_free(reader);
        return -1;
    }
    archive_write_disk_set_options(writer, kDiskOptions);
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);

    ProgressReport progress(count);
    if (archive_read_open_filename(reader, source.c_str(), kBlockSize) != ARCHIVE_OK) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Failed to read file '%s' ('%s')\n",
                source.c_str(), error_text(reader));
    } else {
        const std::string root(target.c_str());
        LinkGuard guard(root);
        WriteBack write_back;
        std::string path;
        std::string link_path;
        for (;;) {
            struct archive_entry *entry;
            int r = archive_read_next_header(reader, &entry);
            if (r == ARCHIVE_EOF) {
                ret = 0;
                break;
            }
            if (r != ARCHIVE_OK) {
                LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_read_next_header failed: '%s'\n",
                        error_text(reader));
                break;
            }
            const char *entry_pathname = archive_entry_pathname(entry);
            if (entry_pathname == nullptr) {
                LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_entry_pathname failed");
                break;
            }
            // Joined before the entry is renamed: renaming frees the text
            // entry_pathname points to.
            path.assign(root).append(1, '/').append(entry_pathname);
            const char *const name = path.c_str() + root.size() + 1;
            archive_entry_set_pathname(entry, path.c_str());
            // A hard link names another entry of the package: re-root it the
            // same way, or libarchive would resolve it against the current folder.
            const char *link = archive_entry_hardlink(entry);
            const bool is_link = link != nullptr;
            if (is_link) {
                link_path.assign(root).append(1, '/').append(link);
                archive_entry_set_hardlink(entry, link_path.c_str());
            }
            // A longer path cannot be named to the system: neither checked for
            // links on the way nor removed with the rest of a failed copy, while
            // libarchive would still write it by changing into its folders.
            if (path.size() >= PATH_MAX || (is_link && link_path.size() >= PATH_MAX)) {
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): '%s' makes a path below '%s' longer than %d "
                        "bytes\n",
                        name, target.c_str(), PATH_MAX - 1);
                break;
            }
            const bool is_dir = archive_entry_filetype(entry) == AE_IFDIR;
            LinkGuard::Verdict verdict = guard.StaysInside(path, is_dir);
            if (verdict == LinkGuard::kInside && is_link)
                verdict = guard.LinkStaysInside(link_path);
            if (verdict == LinkGuard::kOutside) {
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): '%s' leads outside '%s' through a symbolic link\n",
                        name, target.c_str());
                break;
            }
            if (verdict == LinkGuard::kUnexamined) {
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): lstat('%s') failed: %s (%d); '%s' refused\n",
                        guard.failed_path().c_str(), std::strerror(guard.error()), guard.error(),
                        name);
                break;
            }
            // Warnings count as failures: a refused ".." entry is only a warning.
            if (archive_read_extract2(reader, entry, writer) != ARCHIVE_OK) {
                // archive_read_extract2 keeps the writer's failure on the reader.
                last_errno = archive_errno(reader);
                LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_read_extract2 failed: '%s'\n",
                        error_text(reader));
                break;
            }
            guard.Written(is_dir);
            progress.Step();
            if (archive_write_finish_entry(writer) != ARCHIVE_OK) {
                last_errno = archive_errno(writer);
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): archive_write_finish_entry failed: '%s'\n",
                        error_text(writer));
                break;
            }
            if (archive_entry_filetype(entry) == AE_IFREG)
                write_back.Written(path, archive_entry_size(entry));
        }
    }
    archive_read_free(reader);
    archive_write_free(writer);
    // The steps of entries written before the count ended are still owed.
    progress.Finish(ret == 0);
    return ret;
}

int Extractor::List()
{
    if (target.empty() || source.empty()) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Invalid argument\n");
        return -1;
    }
    struct archive *a = open_listing_reader(source);
    if (a == nullptr)
        return -1;
    struct archive_entry *entry;
    while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        const char *name = archive_entry_pathname(entry);
        std::printf("%s\n", name ? name : "");
        archive_read_data_skip(a);
    }
    std::fflush(stdout);
    archive_read_close(a);
    archive_read_free(a);
    return 0;
}

int Extractor::copy_data(struct archive *ar, struct archive *aw)
{
    if (ar == nullptr || aw == nullptr) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Invalid Argument\n");
        return -1;
    }
    for (;;) {
        const void *buff;
        size_t size;
        la_int64_t offset;
        int r = archive_read_data_block(ar, &buff, &size, &offset);
        if (r == ARCHIVE_EOF)
            return 0;
        if (r != ARCHIVE_OK) {
            LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_read_data_block failed: '%s'\n",
                    error_text(ar));
            return -1;
        }
        if (archive_write_data_block(aw, buff, size, offset) != ARCHIVE_OK) {
            LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_write_data_block failed: '%s'\n",
                    error_text(aw));
            return -1;
        }
    }
}
