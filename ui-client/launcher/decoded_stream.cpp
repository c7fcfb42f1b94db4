/*
 * Decodes a compressed file on a helper thread and feeds the decoded bytes to a libarchive entry
 * reader through a bounded queue in Shared. Start opens a raw-format reader and launches Decode,
 * which copies each decoded block into a Chunk and blocks while kBufferBytes or more are queued.
 * Open installs Shared::Read as the reader's callback, which waits for a chunk or the end. The
 * destructor sets cancelled under the lock, which wakes both waits. Both the object and the thread
 * lambda hold Shared by shared_ptr.
 */
#include "decoded_stream.h"

#include "entry_count.h"

#include <archive.h>
#include <archive_entry.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

// Decoded bytes with the compressed position of the file after them.
struct Chunk {
    std::vector<char> bytes;
    // Compressed bytes read from the file when this chunk was decoded; Read publishes it as
    // consumed.
    long long file_pos = 0;
};

} // namespace

struct DecodedStream::Shared {
    explicit Shared(const ustring &source) : source(source) {}
    ~Shared()
    {
        // raw is freed by whichever owner drops Shared last, so it can outlive the DecodedStream
        // while the thread is still running.
        if (raw != nullptr)
            archive_read_free(raw);
    }

    const ustring source;
    long long file_size = 0;
    struct archive *raw = nullptr; // used by the decoding thread once started

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Chunk> chunks;
    size_t buffered = 0;
    bool ended = false;  // no more chunks will come
    int error = 0;       // after ended: the raw reader's error number, or -1
    std::string message; // and its message
    std::atomic<bool> cancelled{false};

    // Must stay alive until the next Read, because the pointer handed to libarchive points into
    // its bytes.
    Chunk current; // the chunk the entry reader reads from
    std::atomic<long long> consumed{0};

    void Decode()
    {
        for (;;) {
            const void *buf;
            size_t size;
            la_int64_t offset;
            // Runs without the lock so that decoding overlaps the reader.
            const int r = archive_read_data_block(raw, &buf, &size, &offset);
            std::unique_lock<std::mutex> g(lock);
            // End, failure and cancellation all set ended, but only a real failure records a
            // message. An errno of 0 becomes -1 so that Read's error == 0 test still means a clean
            // end.
            if (r == ARCHIVE_EOF || r != ARCHIVE_OK || cancelled) {
                if (r != ARCHIVE_EOF && !cancelled) {
                    const char *e = archive_error_string(raw);
                    message = e ? e : "decompression failed";
                    error = archive_errno(raw) != 0 ? archive_errno(raw) : -1;
                }
                ended = true;
                changed.notify_all();
                return;
            }
            // Backpressure: the check comes before the add, so one block can overshoot the limit.
            // With 2,000,000 of 2,097,152 bytes buffered, a 200,000-byte block is accepted and the
            // next one waits.
            changed.wait(g, [this] { return buffered < kBufferBytes || cancelled; });
            // Loops back through one more block read, so the end branch sets ended and wakes Read.
            if (cancelled)
                continue;
            Chunk c;
            c.bytes.assign(static_cast<const char *>(buf), static_cast<const char *>(buf) + size);
            c.file_pos = archive_filter_bytes(raw, -1);
            buffered += size;
            chunks.push_back(std::move(c));
            changed.notify_all();
        }
    }

    static la_ssize_t Read(struct archive *reader, void *data, const void **buf)
    {
        Shared &s = *static_cast<Shared *>(data);
        std::unique_lock<std::mutex> g(s.lock);
        // On a clean end it returns 0, which libarchive takes as end of input; on a failure it
        // returns ARCHIVE_FATAL carrying the decoder's message and errno.
        s.changed.wait(g, [&s] { return !s.chunks.empty() || s.ended; });
        if (s.chunks.empty()) {
            if (s.error == 0)
                return 0;
            archive_set_error(reader, s.error, "%s", s.message.c_str());
            return ARCHIVE_FATAL;
        }
        s.current = std::move(s.chunks.front());
        s.chunks.pop_front();
        // Frees buffer room and wakes a Decode blocked on the limit.
        s.buffered -= s.current.bytes.size();
        s.changed.notify_all();
        // Atomic, because Consumed reads it without the lock.
        s.consumed = s.current.file_pos;
        *buf = s.current.bytes.data();
        return static_cast<la_ssize_t>(s.current.bytes.size());
    }
};

DecodedStream::DecodedStream(const ustring &source) : shared(std::make_shared<Shared>(source)) {}

DecodedStream::~DecodedStream()
{
    {
        // Setting the flag under the lock keeps a waiter from missing the notify between its
        // predicate check and its wait.
        std::lock_guard<std::mutex> g(shared->lock);
        shared->cancelled = true;
        shared->changed.notify_all();
    }
    thread.Finish();
}

bool DecodedStream::Start()
{
    struct stat st;
    if (stat(shared->source.c_str(), &st) != 0)
        return false;
    // The file size becomes the denominator of Consumed.
    shared->file_size = st.st_size;
    struct archive *raw = archive_read_new();
    if (raw == nullptr)
        return false;
    archive_read_support_filter_all(raw);
    // The raw format presents the whole decoded file as a single entry, whose data blocks Decode
    // pulls.
    archive_read_support_format_raw(raw);
    struct archive_entry *entry;
    // An uncompressed file has the filter "none" alone: nothing to overlap.
    if (archive_read_open_filename(raw, shared->source.c_str(), kArchiveBlockSize) != ARCHIVE_OK ||
        archive_read_next_header(raw, &entry) != ARCHIVE_OK || archive_filter_count(raw) < 2) {
        archive_read_free(raw);
        return false;
    }
    shared->raw = raw;
    // The copy in the lambda keeps Shared alive for the thread even after this object goes.
    const std::shared_ptr<Shared> s = shared;
    return thread.Start([s] { s->Decode(); });
}

int DecodedStream::Open(struct archive *reader)
{
    // shared.get() is the client data that Read casts back; there are no open or close callbacks.
    return archive_read_open(reader, shared.get(), nullptr, &Shared::Read, nullptr);
}

double DecodedStream::Consumed() const
{
    // An unknown or empty size gives 0; otherwise the share is clamped to 1.
    if (shared->file_size <= 0)
        return 0;
    return std::min(1.0, static_cast<double>(shared->consumed) / shared->file_size);
}
