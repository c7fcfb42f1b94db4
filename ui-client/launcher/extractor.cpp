#include "extractor.h"

#include "adapter.h"
#include "decoded_stream.h"
#include "entry_count.h"
#include "link_guard.h"
#include "log.h"
#include "progress_report.h"
#include "texts/strtab.h"
#include "tree_sync.h"

#include <archive.h>
#include <archive_entry.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

const char *const kComp = "extractor_debug";

// Replace files in the way; refuse entries with "..". Owners, permissions
// beyond the umask, and times are not restored; missing parents are created.
const int kDiskOptions =
    ARCHIVE_EXTRACT_UNLINK | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_MAC_METADATA;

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
    return CountEntries(source);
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

    // A large compressed archive is decompressed once, on a thread of its own
    // beside the writing of the tree; its entries are counted as they come,
    // and the part of the file decoded so far stands in for the count's.
    // Anything else is counted beside the extraction, which costs a seek per
    // entry where the data is not compressed, and next to nothing when the
    // archive is small. Nothing is written before the count has read its first
    // entry: an archive it cannot open, or one without entries, still fails
    // here with its messages first and nothing on disk.
    struct stat st;
    const bool large =
        stat(source.c_str(), &st) == 0 && st.st_size > BackgroundCount::kSmallArchiveBytes;
    DecodedStream decoded(source);
    const bool overlapped = large && decoded.Start();
    std::unique_ptr<BackgroundCount> count;
    if (!overlapped) {
        count.reset(new BackgroundCount(source));
        const int total = count->WaitUntilKnown();
        if (total <= 0) {
            LOG_MSG(L_ERR, kComp,
                    "[ERROR] extractor(%d): Failed to calculate total file numbers, ret: %d\n",
                    total);
            return -1;
        }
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

    int headers = 0;
    ProgressReport progress([&](bool at_failure) {
        if (count)
            return at_failure ? count->WithinBound() : count->Now();
        CountSnapshot now;
        now.counted = headers;
        now.read = decoded.Consumed();
        return now;
    });
    const std::string root(target.c_str());
    TreeSync sync(root);
    const int opened = overlapped ? decoded.Open(reader)
                                  : archive_read_open_filename(reader, source.c_str(),
                                                               kArchiveBlockSize);
    if (opened != ARCHIVE_OK) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Failed to read file '%s' ('%s')\n",
                source.c_str(), ArchiveErrorText(reader));
    } else {
        LinkGuard guard(root);
        std::string path;
        std::string link_path;
        for (;;) {
            struct archive_entry *entry;
            int r = archive_read_next_header(reader, &entry);
            if (r == ARCHIVE_EOF && (headers > 0 || count)) {
                ret = 0;
                break;
            }
            if (r != ARCHIVE_OK && r != ARCHIVE_EOF)
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): archive_read_next_header failed: '%s'\n",
                        ArchiveErrorText(reader));
            // Where no count ran, the first header stands for it.
            if (r != ARCHIVE_OK && headers == 0 && !count)
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): Failed to calculate total file numbers, ret: %d\n",
                        0);
            if (r != ARCHIVE_OK)
                break;
            ++headers;
            progress.MoreToCome();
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
                        ArchiveErrorText(reader));
                break;
            }
            guard.Written(is_dir);
            progress.Step();
            if (archive_write_finish_entry(writer) != ARCHIVE_OK) {
                last_errno = archive_errno(writer);
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] extractor(%d): archive_write_finish_entry failed: '%s'\n",
                        ArchiveErrorText(writer));
                break;
            }
            sync.Written(path,
                         archive_entry_filetype(entry) == AE_IFREG ? archive_entry_size(entry) : -1);
        }
    }
    archive_read_free(reader);
    // Closing the writer gives folders their final modes, made durable below.
    if (ret == 0 && archive_write_close(writer) != ARCHIVE_OK) {
        last_errno = archive_errno(writer);
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_write_close failed: '%s'\n",
                ArchiveErrorText(writer));
        ret = -1;
    }
    archive_write_free(writer);
    if (ret == 0) {
        const int err = sync.Finish();
        if (err != 0) {
            last_errno = err;
            LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): %s('%s') failed: %s (%d)\n",
                    sync.failed_call(), sync.failed_path().c_str(), std::strerror(err), err);
            ret = -1;
        }
    }
    // The steps still owed; the last one only once the copy is durable.
    progress.Finish(ret == 0);
    return ret;
}

int Extractor::List()
{
    if (target.empty() || source.empty()) {
        LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): Invalid argument\n");
        return -1;
    }
    struct archive *a = OpenEntryReader(source);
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
                    ArchiveErrorText(ar));
            return -1;
        }
        if (archive_write_data_block(aw, buff, size, offset) != ARCHIVE_OK) {
            LOG_MSG(L_ERR, kComp, "[ERROR] extractor(%d): archive_write_data_block failed: '%s'\n",
                    ArchiveErrorText(aw));
            return -1;
        }
    }
}
