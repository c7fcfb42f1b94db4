#include "orvanta-service.h"

#include "extractor.h"
#include "file/file-op.h"
#include "log.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const char *const kComp = "service_debug";
const int MAX_RENAME_COUNT = 10;

// What the upgrade journal records: the old copy is about to be moved aside
// (pending) or has been, and the new copy is being written (extracting); or
// the new copy is complete and the backups are being removed (cleaning).
const char *const kPending = "pending";
const char *const kExtracting = "extracting";
const char *const kCleaning = "cleaning";
const char *const kNoBackup = "none";
const int kNoBackupIndex = -1;

// A record is at most this long; anything longer was not written by us.
const size_t kJournalMaxSize = 4096;

ustring fromQString(const QString &s)
{
    return ustring(s.toUtf8().constData());
}

ustring GetAppBackupDir(const ustring &app_dir, int tries)
{
    ustring backup_dir = app_dir + "_tmp";
    if (tries == 0)
        return backup_dir;
    char tries_str[8];
    if (std::snprintf(tries_str, sizeof tries_str, "%d", tries) < 0) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): snprintf failed (continuing without postfix)");
        tries_str[0] = 0;
    }
    return backup_dir + tries_str;
}

ustring AgedAppDir()
{
    return Service::GetUserOrvantaInstallPath() + "/app";
}

// The journal sits beside the private copy, on the same file system.
ustring JournalPath(const ustring &app_dir)
{
    return app_dir + ".journal";
}

int SyncFolder(const ustring &dir)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int r = fsync(fd);
    close(fd);
    return r;
}

// Moves path into the aged folder, which every run removes at its end: what
// cannot be removed now no longer stands in the way, and goes later.
int MoveAside(const ustring &path)
{
    const ustring aged = AgedAppDir();
    FILE_INFO info;
    ustring dest;
    if (GetFileInfo(aged, info) != 0 ||
        (info.isExist && info.type != FT_DIR && FSRemove(aged, false) != 0) ||
        FSMKDir(aged, false) != 0 || FSCreateTempPath(aged, dest) != 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot prepare '%s' to put '%s' aside\n",
                aged.c_str(), path.c_str());
        return -1;
    }
    // Moving a folder to another parent rewrites its "..": it must be writable.
    if (GetFileInfo(path, info) == 0 && info.type == FT_DIR && !(info.mode & S_IWUSR) &&
        info.uid == geteuid())
        chmod(path.c_str(), (info.mode & 07777) | S_IRWXU);
    if (std::rename(path.c_str(), dest.c_str()) != 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot move '%s' aside to '%s': %s (%d)\n",
                path.c_str(), dest.c_str(), std::strerror(errno), errno);
        return -1;
    }
    LOG_MSG(L_WARNING, kComp, "[WARNING] orvanta-service(%d): moved '%s' aside to '%s'\n",
            path.c_str(), dest.c_str());
    return 0;
}

// Frees path for a copy: removes it, or when something inside resists, moves
// it aside whole. 0 when nothing stands at path any more.
int ClearWay(const ustring &path)
{
    if (FSRemove(path, false) == 0)
        return 0;
    LOG_MSG(L_WARNING, kComp, "[WARNING] orvanta-service(%d): cannot remove '%s' whole\n",
            path.c_str());
    return MoveAside(path);
}

ustring JournalText(const char *state, int backup)
{
    return ustring("# Orvanta.app is being replaced; the launcher restores the backup named "
                   "here if it finds this file\nstate=") +
           state + "\nbackup=" +
           (backup == kNoBackupIndex ? ustring(kNoBackup) : ustring(std::to_string(backup))) +
           "\n";
}

// Replaces the journal as a whole (written aside, synced, renamed over the
// old one, folder synced), so it is never found half written.
int WriteJournal(const ustring &app_dir, const char *state, int backup)
{
    const ustring path = JournalPath(app_dir);
    const ustring tmp = path + ".new";
    const ustring text = JournalText(state, backup);
    unlink(tmp.c_str());
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot write '%s': %s (%d)\n",
                tmp.c_str(), std::strerror(errno), errno);
        return -1;
    }
    bool ok = write(fd, text.c_str(), text.length()) == static_cast<ssize_t>(text.length()) &&
              fsync(fd) == 0;
    int err = errno;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot write '%s': %s (%d)\n",
                path.c_str(), std::strerror(err), err);
        unlink(tmp.c_str());
        return -1;
    }
    SyncFolder(FSParentPath(path));
    return 0;
}

void RemoveJournal(const ustring &app_dir)
{
    const ustring path = JournalPath(app_dir);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot remove '%s': %s (%d)\n",
                path.c_str(), std::strerror(errno), errno);
        return;
    }
    SyncFolder(FSParentPath(path));
}

enum class JournalState { Absent, Valid, Invalid };

struct JournalRecord {
    const char *state = nullptr; ///< one of the three constants above, compared by address
    int backup = kNoBackupIndex;
};

// Reads the journal without ever waiting (a FIFO in its place) or following a
// link, and accepts only a record exactly as WriteJournal writes it; why
// names what was found instead.
JournalState ReadJournal(const ustring &path, JournalRecord &record, ustring &why)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return JournalState::Absent;
        why = ustring("lstat: ") + std::strerror(errno);
        return JournalState::Invalid;
    }
    int fd = S_ISREG(st.st_mode)
                 ? open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
                 : -1;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = fd < 0 && S_ISREG(st.st_mode) ? ustring("open: ") + std::strerror(errno)
                                             : ustring("not a regular file");
        if (fd >= 0)
            close(fd);
        return JournalState::Invalid;
    }
    char buf[kJournalMaxSize + 1];
    size_t size = 0;
    ssize_t n;
    while (size < sizeof buf && (n = read(fd, buf + size, sizeof buf - size)) > 0)
        size += static_cast<size_t>(n);
    close(fd);
    // Comment lines aside, exactly the two lines WriteJournal writes, each
    // complete with its line end.
    const std::string text(buf, size);
    std::map<std::string, std::string> fields;
    bool valid = size > 0 && size <= kJournalMaxSize && text.back() == '\n';
    for (size_t at = 0; valid && at < size;) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line[0] == '#')
            continue;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        valid = eq != std::string::npos && (key == "state" || key == "backup") &&
                fields.emplace(key, line.substr(eq + 1)).second;
    }
    const std::string state = fields["state"], backup = fields["backup"];
    for (const char *known : {kPending, kExtracting, kCleaning}) {
        if (valid && state == known)
            record.state = known;
    }
    if (record.state != nullptr && backup.size() == 1 && backup[0] >= '0' && backup[0] <= '9')
        record.backup = backup[0] - '0';
    else if (record.state != kExtracting || backup != kNoBackup)
        record.state = nullptr;
    if (record.state != nullptr)
        return JournalState::Valid;
    why = size == 0 ? "empty" : "not a record of the launcher";
    return JournalState::Invalid;
}

// Reads the four keys of group "Version" into the fields given, in key order;
// a key that is absent leaves its field as it was.
void ReadVersionKeys(const ustring &path, ustring *const fields[4])
{
    static const char *const keys[4] = {"major_version", "minor_version", "build_version",
                                        "icon_overlay_version"};
    QSettings settings(QString::fromUtf8(path.c_str()), QSettings::IniFormat);
    settings.beginGroup("Version");
    for (int i = 0; i < 4; ++i) {
        if (settings.contains(keys[i]))
            *fields[i] = fromQString(settings.value(keys[i]).toString());
    }
}

} // namespace

Service::Service() = default;

Service::~Service() = default;

void Service::SetTimeout(int t)
{
    timeout = t;
}

ustring Service::GetUserInstallPath()
{
    return fromQString(QDir::homePath());
}

ustring Service::GetRootOrvantaInstallPath()
{
    return fromQString(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
}

ustring Service::GetRootOrvantaResourceInstallPath()
{
    return GetRootOrvantaInstallPath() + "";
}

ustring Service::GetUserOrvantaInstallPath()
{
    return GetUserInstallPath() + "/" + ".OrvantaBackup";
}

ustring Service::GetUserOrvantaAppInstallPath()
{
    return GetUserOrvantaInstallPath() + "/" + "Orvanta.app";
}

ustring Service::GetUserOrvantaDataInstallPath()
{
    return GetUserOrvantaInstallPath() + "/" + "data";
}

void Service::LoadSourceVersion()
{
    const ustring path = GetUserOrvantaAppInstallPath() + "/" + "INFO";
    if (!IsFileExist(path, false)) {
        LOG_MSG(L_INFO, kComp, "[INFO] orvanta-service(%d): source does not exist\n");
        return;
    }
    ustring *const fields[4] = {&source_version.major_version, &source_version.minor_version,
                                &source_version.build_version,
                                &source_version.icon_overlay_version};
    ReadVersionKeys(path, fields);
    LOG_MSG(L_INFO, kComp, "[INFO] orvanta-service(%d): source_version = (%s, %s, %s, %s)\n",
            source_version.major_version.c_str(), source_version.minor_version.c_str(),
            source_version.build_version.c_str(), source_version.icon_overlay_version.c_str());
}

void Service::LoadTargetVersion()
{
    const ustring path = GetRootOrvantaResourceInstallPath() + "/" + "INFO";
    ustring *const fields[4] = {&target_version.major_version, &target_version.minor_version,
                                &target_version.build_version,
                                &target_version.icon_overlay_version};
    ReadVersionKeys(path, fields);
    LOG_MSG(L_INFO, kComp, "[INFO] orvanta-service(%d): target_version = (%s, %s, %s, %s)\n",
            target_version.major_version.c_str(), target_version.minor_version.c_str(),
            target_version.build_version.c_str(), target_version.icon_overlay_version.c_str());
}

int Service::ExtractPackage()
{
    const ustring src = GetRootOrvantaResourceInstallPath() + "/package/orvanta.ovp";
    const ustring dst = GetUserOrvantaAppInstallPath();
    if (FSMKDir(dst, true) < 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): failed to create folder: '%s'\n",
                dst.c_str());
        return -1;
    }
    LOG_MSG(L_INFO, kComp, "[INFO] orvanta-service(%d): extract package: '%s' -> '%s'\n",
            src.c_str(), dst.c_str());
    Extractor ex;
    ex.SetSource(src);
    ex.SetTarget(dst);
    if (ex.Extract() == 0)
        return 0;
    if (ex.LastErrno() == ENOSPC || ex.LastErrno() == EDQUOT)
        upgrade_failure = UpgradeFailure::NoSpace;
    return -1;
}

// Every step is recorded in a journal beside the copy before it is taken, so
// that an upgrade cut off at any moment is undone at the next start.
int Service::PrepareUserEnv()
{
    upgrade_failure = UpgradeFailure::None;
    const int ret = UpgradeWithBackup();
    if (ret != 0 && upgrade_failure == UpgradeFailure::None)
        upgrade_failure = UpgradeFailure::Failed;
    return ret;
}

int Service::UpgradeWithBackup()
{
    int rename_count = 0;
    const ustring app_dir = per_user_install_path;
    ustring backup_dir;

    if (IsFileExist(JournalPath(app_dir), false)) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): an interrupted upgrade of '%s' is still not undone, "
                "not upgrading\n",
                app_dir.c_str());
        return -1;
    }

    if (IsFileExist(app_dir, false)) {
        for (;;) {
            backup_dir = GetAppBackupDir(app_dir, rename_count);
            if (WriteJournal(app_dir, kPending, rename_count) != 0)
                return -1;
            if (FSRename(app_dir, backup_dir, false) == 0)
                break;
            LOG_MSG(L_ERR, kComp,
                    "[ERROR] orvanta-service(%d): failed to backup app from '%s' -> '%s'\n",
                    app_dir.c_str(), backup_dir.c_str());
            ++rename_count;
            if (rename_count >= MAX_RENAME_COUNT) {
                LOG_MSG(L_ERR, kComp,
                        "[ERROR] orvanta-service(%d): failed to backup app from '%s' -> '%s' at "
                        "max retries, exiting\n",
                        app_dir.c_str(), backup_dir.c_str());
                RemoveJournal(app_dir);
                return -1;
            }
        }
        if (WriteJournal(app_dir, kExtracting, rename_count) != 0) {
            // Without the record, a cut-off extraction could not be told from
            // a complete copy: put the old copy back and leave it.
            if (FSRename(backup_dir, app_dir, false) == 0)
                RemoveJournal(app_dir);
            return -1;
        }
    } else if (WriteJournal(app_dir, kExtracting, kNoBackupIndex) != 0) {
        return -1;
    }

    // A successful extraction has made the new copy durable.
    int ret = ExtractPackage();
    if (ret == 0) {
        LOG_MSG(L_INFO, kComp,
                "[INFO] orvanta-service(%d): user installation is ready, removing backup app\n");
        // Recorded first, so that backups left half removed go at the next
        // start. Without that record an interruption would restore a half
        // removed backup over the new copy: the backups then stay.
        if (WriteJournal(app_dir, kCleaning, rename_count) != 0) {
            LOG_MSG(L_WARNING, kComp,
                    "[WARNING] orvanta-service(%d): keeping the backups of '%s' until the next "
                    "upgrade\n",
                    app_dir.c_str());
            RemoveJournal(app_dir);
            return 0;
        }
        for (int i = 0; i <= rename_count; ++i)
            ClearWay(GetAppBackupDir(app_dir, i));
        RemoveJournal(app_dir);
        return 0;
    }

    if (backup_dir.empty()) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): Failed to extract package, and no old installation "
                "to rollback\n");
        // A half-written first copy would later pass for a complete one.
        if (ClearWay(app_dir) == 0)
            RemoveJournal(app_dir);
        return -1;
    }
    LOG_MSG(L_ERR, kComp,
            "[ERROR] orvanta-service(%d): Failed to extract package, rollback to old installation\n");
    // The journal stays when the old copy could not be put back, so that the
    // next start tries again.
    if (ClearWay(app_dir) == 0 && FSRename(backup_dir, app_dir, false) == 0)
        RemoveJournal(app_dir);
    return -1;
}

void Service::RecoverInterruptedUpgrade()
{
    const ustring app_dir = per_user_install_path;
    const ustring journal = JournalPath(app_dir);

    // A journal cut off while being written: whatever stands in its place
    // would keep the next one from being written.
    const ustring cut = journal + ".new";
    if (unlink(cut.c_str()) != 0 && errno != ENOENT)
        MoveAside(cut);

    JournalRecord record;
    ustring why;
    switch (ReadJournal(journal, record, why)) {
    case JournalState::Absent:
        return;
    case JournalState::Invalid:
        // Not ours to act on: no folder is touched on its word.
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] orvanta-service(%d): ignoring the upgrade journal '%s' (%s)\n",
                journal.c_str(), why.c_str());
        MoveAside(journal);
        return;
    case JournalState::Valid:
        break;
    }

    if (record.state == kCleaning) {
        // The new copy is complete; only the backups were still to go.
        for (int i = 0; i <= record.backup; ++i)
            ClearWay(GetAppBackupDir(app_dir, i));
        RemoveJournal(app_dir);
        return;
    }
    LOG_MSG(L_WARNING, kComp,
            "[WARNING] orvanta-service(%d): an upgrade of '%s' was interrupted (%s), restoring "
            "the previous copy\n",
            app_dir.c_str(), record.state);

    if (record.backup == kNoBackupIndex) {
        // A first installation: nothing to restore, the partial copy goes.
        if (ClearWay(app_dir) != 0)
            return;
    } else {
        const ustring backup_dir = GetAppBackupDir(app_dir, record.backup);
        // While pending, the copy was moved aside only if it is gone; once
        // extracting, whatever stands at app_dir is partial. A backup that no
        // longer exists was already moved back.
        bool restore = IsFileExist(backup_dir, false) &&
                       (record.state != kPending || !IsFileExist(app_dir, false));
        if (restore && (ClearWay(app_dir) != 0 || FSRename(backup_dir, app_dir, false) != 0)) {
            LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot restore '%s' from '%s'\n",
                    app_dir.c_str(), backup_dir.c_str());
            return;
        }
    }
    RemoveJournal(app_dir);
}

void Service::RemoveAgedFolders()
{
    const ustring aged_app_dir = AgedAppDir();
    LOG_MSG(L_INFO, kComp, "[INFO] orvanta-service(%d): removing aged app folder %s\n",
            aged_app_dir.c_str());
    FSRemove(aged_app_dir, false);
}

int Service::FSCopyPath(const ustring &src, const ustring &dst)
{
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] orvanta-service(%d): copy from '%s' to '%s'\n", src.c_str(),
            dst.c_str());
    FILE_INFO info;
    if (FSStat(src, info, false) < 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): FSCopyPath: failed to stat source '%s'\n",
                src.c_str());
        return -1;
    }
    if (!info.isExist) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): FSCopyPath: source path '%s' does not exist\n",
                src.c_str());
        return -1;
    }
    if (info.type != FT_DIR)
        return FSCopy(src, dst, false) < 0 ? -1 : 0;

    if (FSMKDir(dst, true) < 0) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): FSCopyPath: failed to create dest folder '%s'\n",
                dst.c_str());
        return -1;
    }
    DIR_HANDLE handle;
    if (FSOpenDir(src, 0, handle) < 0) {
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] orvanta-service(%d): FSCopyPath: failed to create handle  for src '%s' "
                "failed\n",
                src.c_str());
        return 0;
    }
    DIR_ENTRY entry;
    while (FSReadDir(handle, entry) == 1) {
        if (entry.name == "." || entry.name == "..")
            continue;
        const ustring child_src = src + "/" + entry.name;
        const ustring child_dst = dst + "/" + entry.name;
        int r = entry.type == FT_DIR ? FSCopyPath(child_src, child_dst)
                                     : FSCopy(child_src, child_dst, false);
        if (r < 0) {
            LOG_MSG(L_ERR, kComp,
                    "[ERROR] orvanta-service(%d): FSCopyPath: failed to copy from '%s' to '%s'\n",
                    child_src.c_str(), child_dst.c_str());
            FSCloseDir(handle);
            return -1;
        }
    }
    FSCloseDir(handle);
    return 0;
}
