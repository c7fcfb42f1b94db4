#ifndef ORVANTA_LAUNCHER_TREE_SYNC_H
#define ORVANTA_LAUNCHER_TREE_SYNC_H

#include "helper_thread.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

/// Makes an extracted tree durable: every regular file written and every
/// folder an entry was written into, the target itself and its entry in its
/// parent folder, by fsync, which every file system honours (syncfs does not
/// reach FUSE file systems).
///
/// While the extraction goes on, a thread of its own starts the write-back of
/// finished files (sync_file_range, which does not wait) each time another
/// kWriteBackBytes were written, so that the end finds little left to write.
/// At the end, one syncfs writes out what is left at once where the kernel
/// passes it on; the fsyncs that follow then find their files clean and cost
/// little, and they alone carry the guarantee where syncfs is not passed on.
class TreeSync
{
public:
    /// The extraction's files are sent to the disk in batches of this many bytes.
    static constexpr long long kWriteBackBytes = 4 << 20;

    /// target is the folder below which entries are written.
    explicit TreeSync(const std::string &target);
    ~TreeSync();
    TreeSync(const TreeSync &) = delete;
    TreeSync &operator=(const TreeSync &) = delete;

    /// An entry has been written at path (target, "/" and its name); bytes is
    /// its size when it is a regular file, else -1.
    void Written(const std::string &path, long long bytes);

    /// Makes everything written durable and waits for it. 0, or the error
    /// number of the first fsync or open that failed, with failed_path() and
    /// the call's name in failed_call(); the failure is not logged.
    int Finish();

    const std::string &failed_path() const { return fail_path; }
    const char *failed_call() const { return fail_call; }

    struct Hints;

private:
    const std::string target;
    std::vector<std::string> files;
    std::set<std::string> folders;
    const std::shared_ptr<Hints> hints;
    bool hinting = false;
    HelperThread hint_thread;
    std::string fail_path;
    const char *fail_call = "";
};

#endif
