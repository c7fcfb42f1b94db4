#include "entry_count.h"

#include "log.h"

#include <archive.h>
#include <archive_entry.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>

namespace
{

const char *const kComp = "extractor_debug";

} // namespace

// `known` once the count has read its first entry or ended; `counted` and
// `bytes_read` as it goes. `cancelled` asks it to stop at the next entry.
struct BackgroundCount::State {
    explicit State(const ustring &source) : source(source) {}

    const ustring source;
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    bool known = false;
    bool done = false;
    int counted = 0;
    long long bytes_read = 0;
    long long file_size = 0;
    std::atomic<bool> cancelled{false};

    void Advance(int count, long long bytes)
    {
        std::lock_guard<std::mutex> g(lock);
        counted = count;
        bytes_read = bytes;
        if (!known) {
            known = true;
            changed.notify_all();
        }
    }

    void Finish(int count)
    {
        std::lock_guard<std::mutex> g(lock);
        known = true;
        done = true;
        counted = count;
        changed.notify_all();
    }

    CountSnapshot Snapshot() const
    {
        CountSnapshot s;
        s.counted = counted;
        s.done = done;
        if (done)
            s.read = 1;
        else if (file_size > 0)
            s.read = std::min(1.0, static_cast<double>(bytes_read) / file_size);
        return s;
    }
};

namespace
{

// The counting pass. When state is given, it hears of every entry with the
// bytes read from the file so far, and the count stops early when it is
// cancelled. Every message it logs comes before its first entry is read.
int count_entries(const ustring &source, BackgroundCount::State *state)
{
    struct archive *a = OpenEntryReader(source);
    if (a == nullptr)
        return -1;
    int count = 0;
    struct archive_entry *entry;
    while (!(state != nullptr && state->cancelled) &&
           archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        ++count;
        // Uncompressed data is skipped by seeking; compressed data is decoded.
        archive_read_data_skip(a);
        if (state != nullptr)
            state->Advance(count, archive_filter_bytes(a, -1));
    }
    archive_read_free(a);
    return count;
}

} // namespace

const char *ArchiveErrorText(struct archive *a)
{
    const char *e = a ? archive_error_string(a) : nullptr;
    return e ? e : "";
}

struct archive *OpenEntryReader(const ustring &source)
{
    struct archive *a = archive_read_new();
    if (a == nullptr) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Allocate archive failed\n");
        return nullptr;
    }
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    if (archive_read_open_filename(a, source.c_str(), kArchiveBlockSize) != ARCHIVE_OK) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_read_open_filename failed: '%s'\n",
                ArchiveErrorText(a));
        archive_read_free(a);
        return nullptr;
    }
    return a;
}

int CountEntries(const ustring &source)
{
    return count_entries(source, nullptr);
}

BackgroundCount::BackgroundCount(const ustring &source) : state(std::make_shared<State>(source))
{
    struct stat st;
    if (stat(source.c_str(), &st) == 0)
        state->file_size = st.st_size;
    const std::shared_ptr<State> s = state;
    if (!thread.Start([s] { s->Finish(count_entries(s->source, s.get())); }))
        state->Finish(count_entries(source, nullptr));
}

BackgroundCount::~BackgroundCount()
{
    state->cancelled = true;
    thread.Finish();
}

int BackgroundCount::WaitUntilKnown()
{
    std::unique_lock<std::mutex> g(state->lock);
    state->changed.wait(g, [this] { return state->known; });
    if (state->file_size <= kSmallArchiveBytes)
        state->changed.wait_for(g, kHelperBound, [this] { return state->done; });
    return state->done ? state->counted : 1;
}

CountSnapshot BackgroundCount::Now() const
{
    std::lock_guard<std::mutex> g(state->lock);
    return state->Snapshot();
}

CountSnapshot BackgroundCount::WithinBound() const
{
    std::unique_lock<std::mutex> g(state->lock);
    state->changed.wait_for(g, kHelperBound, [this] { return state->done; });
    return state->Snapshot();
}
