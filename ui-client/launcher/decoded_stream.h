#ifndef ORVANTA_LAUNCHER_DECODED_STREAM_H
#define ORVANTA_LAUNCHER_DECODED_STREAM_H

#include "helper_thread.h"
#include "ustring/ustring.h"

#include <memory>

struct archive;

/// Decompresses a compressed archive file on a thread of its own (a libarchive
/// reader of the "raw" format) and hands the decoded bytes to the entry reader
/// through a bounded buffer, so that writing the tree overlaps decompression.
/// The entry reader then reads an uncompressed stream; the share of the file
/// behind what it has consumed so far stands in for the count's.
///
/// A failure of the decompression reaches the entry reader as a failed read,
/// with the raw reader's message and error number; after it nothing more is
/// handed on.
class DecodedStream
{
public:
    /// Decoded bytes buffered ahead of the entry reader at most.
    static constexpr size_t kBufferBytes = 2 << 20;

    explicit DecodedStream(const ustring &source);
    ~DecodedStream();
    DecodedStream(const DecodedStream &) = delete;
    DecodedStream &operator=(const DecodedStream &) = delete;

    /// Starts decoding when the file is compressed; false when it is not, or
    /// cannot be opened, or no thread can be had: the entry reader then reads
    /// the file itself.
    bool Start();

    /// Opens reader (made, with its formats enabled, by the caller) on the
    /// decoded stream; archive_read_open's result.
    int Open(struct archive *reader);

    /// Share of the archive file behind the bytes the entry reader has had, 0 to 1.
    double Consumed() const;

    struct Shared;

private:
    const std::shared_ptr<Shared> shared;
    HelperThread thread;
};

#endif
