#ifndef ORVANTA_LAUNCHER_ENTRY_COUNT_H
#define ORVANTA_LAUNCHER_ENTRY_COUNT_H

#include "helper_thread.h"
#include "ustring/ustring.h"

#include <cstddef>
#include <memory>

/// How far a count of an archive's entries has come.
struct CountSnapshot {
    int counted = 0;   ///< entries counted so far (the total once done)
    bool done = false; ///< the count has ended
    double read = 0;   ///< share of the archive file read so far, 0 to 1
};

struct archive;

/// Every reader of the package opens it with this block size.
constexpr size_t kArchiveBlockSize = 10240;

/// The handle's error text, empty when it has none (or there is no handle),
/// as the extraction's messages carry it.
const char *ArchiveErrorText(struct archive *a);

/// A reader of any format and filter libarchive knows, opened on source for
/// walking its entries; none, with the failure logged, when it cannot be made
/// or opened. The caller frees it.
struct archive *OpenEntryReader(const ustring &source);

/// The entries of the archive at source, skipping their data; -1 when it
/// cannot be opened (logged).
int CountEntries(const ustring &source);

/// Counts on a thread of its own while the extraction proceeds, so that the
/// archive is decompressed twice at once instead of one pass after the other.
/// Without a thread to be had it counts on the caller's thread. A count still
/// running when the object goes is cancelled; what it shares with its thread
/// outlives both.
class BackgroundCount
{
public:
    explicit BackgroundCount(const ustring &source);
    ~BackgroundCount();
    BackgroundCount(const BackgroundCount &) = delete;
    BackgroundCount &operator=(const BackgroundCount &) = delete;

    /// An archive file up to this size is counted to its end before anything
    /// is written, so that its steps carry the exact total from the first.
    static constexpr long long kSmallArchiveBytes = 1 << 20;

    /// Waits until an entry may be written: the count has read its first entry
    /// (so it cannot end at 0) or has ended; for a small archive, until it has
    /// ended (up to kHelperBound). Returns the total once ended, else 1.
    int WaitUntilKnown();

    /// Where the count stands now.
    CountSnapshot Now() const;

    /// Waits for the end of the count, up to kHelperBound; where it stands then.
    CountSnapshot WithinBound() const;

    struct State;

private:
    const std::shared_ptr<State> state;
    HelperThread thread;
};

#endif
