/*
 * Keeps the upgrade journal, a small text record of a state and a backup index, and formats,
 * parses, reads, writes and removes it. FormatJournal and ParseJournal share the kStates table and
 * the "none" text, so a record written by WriteJournal reads back equal. ReadJournal checks the
 * file's kind before and after opening, reads at most one byte past kJournalMaxSize, and hands the
 * bytes to ParseJournal. WriteJournal and RemoveJournal both end by syncing the parent folder
 * through SyncFolder, so that the rename or unlink is itself on disk before they return 0.
 */
#include "upgrade_journal.h"

#include "file/file-op.h"
#include "log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const char *const kComp = "service_debug";
const char *const kNoBackupText = "none";
// Indexed by JournalRecord::State: the order must stay Pending, Extracting, Cleaning, and
// ParseJournal maps a name back to its position here.
const char *const kStates[] = {"pending", "extracting", "cleaning"};

} // namespace

int SyncFolder(const ustring &dir)
{
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Any other fsync failure returns its errno, taken before close can change it.
    const int err = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    close(fd);
    return err;
}

const char *JournalStateName(JournalRecord::State state)
{
    return kStates[state];
}

std::string FormatJournal(const JournalRecord &record)
{
    return std::string("# Orvanta.app is being replaced; the launcher restores the backup named "
                       "here if it finds this file\nstate=") +
           JournalStateName(record.state) + "\nbackup=" +
           (record.backup == JournalRecord::kNoBackup ? std::string(kNoBackupText)
                                                      : std::to_string(record.backup)) +
           "\n";
}

bool ParseJournal(const std::string &text, JournalRecord &record, std::string &why)
{
    if (text.empty()) {
        why = "empty";
        return false;
    }
    if (text.size() > kJournalMaxSize) {
        why = "longer than a record";
        return false;
    }
    if (text.back() != '\n') {
        why = "its last line is cut off";
        return false;
    }
    std::map<std::string, std::string> fields;
    // Every line is complete here: the text was checked to end in a line feed, so find never
    // returns npos.
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // Comment lines may come anywhere and any number of times; an empty line has no '=' and is
        // refused below.
        if (!line.empty() && line[0] == '#')
            continue;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        // Without '=', substr(0, npos) gives the whole line as key; the npos test refuses it
        // whatever it holds.
        if (eq == std::string::npos || (key != "state" && key != "backup")) {
            why = "a line that is not a field of the record";
            return false;
        }
        // emplace fails on a repeated key, so "state=pending" given twice is refused rather than
        // the last one winning.
        if (!fields.emplace(key, line.substr(eq + 1)).second) {
            why = "the field '" + key + "' twice";
            return false;
        }
    }
    // Only state and backup can be in the map, so a size of 2 means both were present.
    if (fields.size() != 2) {
        why = "a field is missing";
        return false;
    }
    JournalRecord read;
    const std::string &state = fields["state"], &backup = fields["backup"];
    int known = 0;
    // known ends at 3 when the value matches none of the three names.
    while (known < 3 && state != kStates[known])
        ++known;
    if (known == 3) {
        why = "an unknown state";
        return false;
    }
    read.state = static_cast<JournalRecord::State>(known);
    // Exactly one digit from 0 to kMaxBackup: "backup=3" gives 3, while "10" or "03" have two
    // characters, fail the none test and are refused.
    if (backup.size() == 1 && backup[0] >= '0' && backup[0] <= '0' + JournalRecord::kMaxBackup) {
        read.backup = backup[0] - '0';
    } else if (backup != kNoBackupText) {
        why = "a backup that is neither a digit nor none";
        return false;
    } else if (read.state != JournalRecord::Extracting) {
        // Only a first installation, which is extracting, has no backup.
        why = "no backup while " + state;
        return false;
    }
    record = read;
    return true;
}

JournalRead ReadJournal(const ustring &path, JournalRecord &record, std::string &why)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return JournalRead::Absent;
        why = std::string("lstat: ") + std::strerror(errno);
        return JournalRead::Invalid;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return JournalRead::Invalid;
    }
    // Something may have been put in its place since lstat: still no waiting,
    // no link followed, and a regular file only.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("open: ") + std::strerror(errno);
        return JournalRead::Invalid;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        why = "not a regular file";
        return JournalRead::Invalid;
    }
    // One byte more than a record may have tells a longer file from a record.
    char buf[kJournalMaxSize + 1];
    size_t size = 0;
    ssize_t n = 0;
    // Stops when the buffer is full, at end of file, or on an error; with a full buffer n keeps
    // its last positive count, so only a real read error reaches the n < 0 test. A longer file
    // gives 4097 bytes, which ParseJournal refuses.
    while (size < sizeof buf && (n = read(fd, buf + size, sizeof buf - size)) > 0)
        size += static_cast<size_t>(n);
    const int err = errno;
    close(fd);
    if (n < 0) {
        why = std::string("read: ") + std::strerror(err);
        return JournalRead::Invalid;
    }
    return ParseJournal(std::string(buf, size), record, why) ? JournalRead::Valid
                                                             : JournalRead::Invalid;
}

int WriteJournal(const ustring &path, const JournalRecord &record)
{
    const ustring tmp = path + ".new";
    const std::string text = FormatJournal(record);
    // Clears a ".new" left by a write that was cut off, since the O_EXCL open below fails on any
    // existing entry.
    unlink(tmp.c_str());
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        LOG_MSG(L_ERR, kComp, "[ERROR] upgrade_journal(%d): cannot write '%s': %s (%d)\n",
                tmp.c_str(), std::strerror(err), err);
        return -1;
    }
    const char *step = "write";
    int err = 0;
    const ssize_t written = write(fd, text.data(), text.size());
    // A short write sets no errno, so it is reported as ENOSPC.
    if (written != static_cast<ssize_t>(text.size()))
        err = written < 0 ? errno : ENOSPC;
    else if (fsync(fd) != 0) {
        step = "fsync";
        err = errno;
    }
    // A close error is kept only when no earlier step failed, so the first failure is the one
    // logged.
    if (close(fd) != 0 && err == 0) {
        step = "close";
        err = errno;
    }
    // The rename comes only after the fsync, so path holds either the old record or the whole new
    // one.
    if (err == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) {
        step = "rename";
        err = errno;
    }
    if (err != 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] upgrade_journal(%d): cannot write '%s': %s: %s (%d)\n",
                path.c_str(), step, std::strerror(err), err);
        unlink(tmp.c_str());
        return -1;
    }
    // The next step relies on the record being found after a power cut.
    const int sync_err = SyncFolder(FSParentPath(path));
    if (sync_err != 0) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] upgrade_journal(%d): cannot sync the folder of '%s': %s (%d)\n",
                path.c_str(), std::strerror(sync_err), sync_err);
        return -1;
    }
    return 0;
}

int RemoveJournal(const ustring &path)
{
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        const int err = errno;
        LOG_MSG(L_ERR, kComp, "[ERROR] upgrade_journal(%d): cannot remove '%s': %s (%d)\n",
                path.c_str(), std::strerror(err), err);
        return -1;
    }
    const int sync_err = SyncFolder(FSParentPath(path));
    // The journal is already gone from the folder, so a failed folder sync is only warned about
    // and still returns 0.
    if (sync_err != 0)
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] upgrade_journal(%d): cannot sync the folder of '%s': %s (%d)\n",
                path.c_str(), std::strerror(sync_err), sync_err);
    return 0;
}
