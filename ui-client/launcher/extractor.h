#ifndef ORVANTA_LAUNCHER_EXTRACTOR_H
#define ORVANTA_LAUNCHER_EXTRACTOR_H

#include "ustring/ustring.h"

struct archive;

/// Unpacks a package archive (any format and filter libarchive reads) below a
/// target folder, reporting progress per entry through the notification
/// adapter. Every entry lands below the target: absolute paths are re-rooted,
/// entries with ".." are refused, and no entry or hard link may reach outside
/// through a symbolic link; a path that cannot be examined for links (lstat
/// fails other than by absence, or it reaches PATH_MAX) is refused too.
/// Extraction stops at the first error; entries already written stay for the
/// caller to clean up.
///
/// Each call opens and frees its own libarchive handles. Extract() counts the
/// entries on a thread of its own while it extracts, and writes nothing before
/// the count has seen an entry; a large compressed archive is instead
/// decompressed once, on a thread of its own beside the writing
/// (decoded_stream.h), and not counted. Until the total is known, steps are
/// reported against an estimated one (progress_report.h). Progress and label texts
/// are always reported on the calling thread. Before Extract() returns 0,
/// every file and folder it wrote is durable (tree_sync.h). Its helper threads
/// (the count, the write-back hints) never hold up its end for more than a
/// few seconds.
class Extractor
{
public:
    void SetTarget(const ustring &t);
    void SetSource(const ustring &s);

    /// Number of entries in the archive, or -1 when it cannot be read.
    int Count();
    /// 0 when every entry was written and made durable; -1 on any failure (an
    /// empty archive too). Reports UpdateProgress(total, n) for the entries
    /// n = 1, 2, ... written, in order; the value never goes back, and the
    /// last step (total, total) comes only with success.
    int Extract();
    /// Writes the path of every entry to standard output; 0 or -1.
    int List();
    /// The system's error number behind the last failed Extract() (ENOSPC when
    /// the disk was full, say); 0 when the archive itself was at fault.
    int LastErrno() const { return last_errno; }

private:
    int copy_data(struct archive *ar, struct archive *aw);

    ustring target;
    ustring source;
    int last_errno = 0;
};

#endif
