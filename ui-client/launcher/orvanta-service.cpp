#include "orvanta-service.h"

#include "extractor.h"
#include "file/file-op.h"
#include "log.h"
#include "package_size.h"
#include "upgrade_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace
{

const char *const kComp = "service_debug";
const int MAX_RENAME_COUNT = 10;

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

ustring PackagePath()
{
    return Service::GetRootOrvantaResourceInstallPath() + "/package/orvanta.ovp";
}

// The nearest level of path that exists: where a folder still to be made
// would take its room from.
ustring NearestExisting(ustring path)
{
    struct stat st;
    while (path.length() > 1 && lstat(path.c_str(), &st) != 0 && errno == ENOENT)
        path = FSParentPath(path);
    return path;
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

int Record(const ustring &app_dir, JournalRecord::State state, int backup)
{
    JournalRecord record;
    record.state = state;
    record.backup = backup;
    return WriteJournal(JournalPath(app_dir), record);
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

} // namespace

Service::Service() = default;

Service::~Service() = default;

void Service::SetTimeout(int t)
{
    timeout = t;
}

ustring Service::GetUserInstallPath()
{
    // The environment's bytes as they are: a home whose name is not UTF-8
    // must still name the same folder on disk.
    const char *home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return ustring(home);
    // Without HOME, the home folder the password database gives the user.
    const long max = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(max > 0 ? static_cast<size_t>(max) : 16384);
    struct passwd pw;
    struct passwd *found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0')
        return ustring(found->pw_dir);
    return ustring("/");
}

std::string Service::ForeignHomeRefusal()
{
    if (geteuid() != 0)
        return std::string();
    for (const ustring &path : {GetUserInstallPath(), GetUserOrvantaInstallPath()}) {
        struct stat st;
        if (stat(path.c_str(), &st) == 0 && st.st_uid != 0)
            return std::string("launcher: not running as root on '") + path.c_str() +
                   "', which belongs to user " + std::to_string(st.st_uid) +
                   ": its files would become root's";
    }
    return std::string();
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
    LoadVersion(path, "source", source_version);
}

void Service::LoadTargetVersion()
{
    // A missing package version file presents no keys: the record stays empty.
    LoadVersion(GetRootOrvantaResourceInstallPath() + "/" + "INFO", "target", target_version);
}

void Service::LoadVersion(const ustring &path, const char *which, VersionInfo &version)
{
    const struct {
        const char *key;
        ustring *field;
    } keys[] = {{"major_version", &version.major_version},
                {"minor_version", &version.minor_version},
                {"build_version", &version.build_version},
                {"icon_overlay_version", &version.icon_overlay_version}};
    // A FIFO or a folder in the file's place presents no keys and is never
    // waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Qt would turn a path that is not UTF-8 into another one: such a file
        // is handed over by its descriptor. Others keep their own name, as
        // QSettings caches files by name (and size and time).
        const QString name = QString::fromUtf8(path.c_str());
        QSettings settings(
            name.toUtf8() == path.c_str() ? name : QStringLiteral("/proc/self/fd/%1").arg(fd),
            QSettings::IniFormat);
        settings.beginGroup("Version");
        // A key that is absent leaves its field as it was.
        for (const auto &k : keys) {
            if (settings.contains(k.key))
                *k.field = fromQString(settings.value(k.key).toString());
        }
    }
    if (fd >= 0)
        close(fd);
    LOG_MSG(L_INFO, kComp, "[INFO] orvanta-service(%d): %s_version = (%s, %s, %s, %s)\n", which,
            version.major_version.c_str(), version.minor_version.c_str(),
            version.build_version.c_str(), version.icon_overlay_version.c_str());
}

int Service::ExtractPackage()
{
    const ustring src = PackagePath();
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

void Service::RemoveKeptBackups()
{
    const ustring app_dir = per_user_install_path;
    // Without a journal nothing refers to a backup; without the copy, a
    // backup may be the only one left.
    if (!IsFileExist(app_dir, false) || IsFileExist(JournalPath(app_dir), false))
        return;
    for (int i = 0; i < MAX_RENAME_COUNT; ++i) {
        const ustring backup = GetAppBackupDir(app_dir, i);
        FILE_INFO info;
        // A backup is a folder; anything else at its name is not ours.
        if (GetFileInfo(backup, info) != 0 || !info.isExist || info.type != FT_DIR)
            continue;
        LOG_MSG(L_NOTICE, kComp,
                "[NOTE] orvanta-service(%d): removing '%s', kept from an earlier upgrade\n",
                backup.c_str());
        ClearWay(backup);
    }
}

int Service::CheckUpgradeCanFinish()
{
    const ustring app_dir = per_user_install_path;
    // A mount point cannot be moved aside, nor emptied without deleting the
    // mounted files.
    if (FSIsMountRoot(app_dir)) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): '%s' is a mount point and cannot be replaced; not "
                "upgrading\n",
                app_dir.c_str());
        upgrade_failure = UpgradeFailure::Failed;
        return -1;
    }
    // The backup, the journal and the new copy are all made in this folder.
    const ustring folder = NearestExisting(FSParentPath(app_dir));
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        const int err = errno;
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): cannot write in '%s': %s (%d); not upgrading\n",
                folder.c_str(), std::strerror(err), err);
        upgrade_failure = UpgradeFailure::Failed;
        return -1;
    }
    // A first check of room only: the extraction still meets a full disk.
    // What cannot be measured is left to the extraction to report.
    PackageSize need;
    struct statvfs fs;
    if (MeasurePackage(PackagePath(), need) != 0 || statvfs(folder.c_str(), &fs) != 0)
        return 0;
    // Root may use the blocks and inodes kept back for it.
    const bool root = geteuid() == 0;
    const unsigned long long free_bytes =
        static_cast<unsigned long long>(root ? fs.f_bfree : fs.f_bavail) * fs.f_frsize;
    const unsigned long long free_inodes = root ? fs.f_ffree : fs.f_favail;
    // Beside the entries: the copy's own folder, the journal and its temporary.
    const unsigned long long inodes = need.entries + 3;
    // A file system that counts no inodes reports none at all.
    const bool inodes_short = fs.f_files != 0 && inodes > free_inodes;
    if (need.bytes > free_bytes || inodes_short) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): no room in '%s' for the new copy: %s (%d): %llu "
                "bytes and %llu inodes needed, %llu and %llu free; not upgrading\n",
                folder.c_str(), std::strerror(ENOSPC), ENOSPC,
                static_cast<unsigned long long>(need.bytes), inodes, free_bytes, free_inodes);
        upgrade_failure = UpgradeFailure::NoSpace;
        return -1;
    }
    return 0;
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

    // The records and the copy are found after a power cut only if the
    // per-user folder is, and this run may have made it: its name in the home
    // is made durable first. Without that, nothing is lost but this upgrade,
    // which the next start makes again from the package.
    const ustring home = FSParentPath(FSParentPath(app_dir));
    if (const int err = SyncFolder(home))
        LOG_MSG(L_WARNING, kComp, "[WARNING] orvanta-service(%d): cannot sync '%s': %s (%d)\n",
                home.c_str(), std::strerror(err), err);

    if (IsFileExist(app_dir, false)) {
        for (;;) {
            backup_dir = GetAppBackupDir(app_dir, rename_count);
            if (Record(app_dir, JournalRecord::Pending, rename_count) != 0)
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
                RemoveJournal(JournalPath(app_dir));
                return -1;
            }
        }
        if (Record(app_dir, JournalRecord::Extracting, rename_count) != 0) {
            // Without the record, a cut-off extraction could not be told from
            // a complete copy: put the old copy back and leave it.
            if (FSRename(backup_dir, app_dir, false) == 0)
                RemoveJournal(JournalPath(app_dir));
            return -1;
        }
    } else if (Record(app_dir, JournalRecord::Extracting, JournalRecord::kNoBackup) != 0) {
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
        if (Record(app_dir, JournalRecord::Cleaning, rename_count) != 0) {
            LOG_MSG(L_WARNING, kComp,
                    "[WARNING] orvanta-service(%d): keeping the backups of '%s' until the next "
                    "upgrade\n",
                    app_dir.c_str());
            RemoveJournal(JournalPath(app_dir));
            return 0;
        }
        for (int i = 0; i <= rename_count; ++i)
            ClearWay(GetAppBackupDir(app_dir, i));
        RemoveJournal(JournalPath(app_dir));
        return 0;
    }

    if (backup_dir.empty()) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] orvanta-service(%d): Failed to extract package, and no old installation "
                "to rollback\n");
        // A half-written first copy would later pass for a complete one.
        if (ClearWay(app_dir) == 0)
            RemoveJournal(JournalPath(app_dir));
        return -1;
    }
    LOG_MSG(L_ERR, kComp,
            "[ERROR] orvanta-service(%d): Failed to extract package, rollback to old installation\n");
    // The journal stays when the old copy could not be put back, so that the
    // next start tries again.
    if (ClearWay(app_dir) == 0 && FSRename(backup_dir, app_dir, false) == 0)
        RemoveJournal(JournalPath(app_dir));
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
    std::string why;
    switch (ReadJournal(journal, record, why)) {
    case JournalRead::Absent:
        return;
    case JournalRead::Invalid:
        // Not ours to act on: no folder is touched on its word.
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] orvanta-service(%d): ignoring the upgrade journal '%s' (%s)\n",
                journal.c_str(), why.c_str());
        MoveAside(journal);
        return;
    case JournalRead::Valid:
        break;
    }

    if (record.state == JournalRecord::Cleaning) {
        // The new copy is complete; only the backups were still to go.
        for (int i = 0; i <= record.backup; ++i)
            ClearWay(GetAppBackupDir(app_dir, i));
        RemoveJournal(JournalPath(app_dir));
        return;
    }
    LOG_MSG(L_WARNING, kComp,
            "[WARNING] orvanta-service(%d): an upgrade of '%s' was interrupted (%s), restoring "
            "the previous copy\n",
            app_dir.c_str(), JournalStateName(record.state));

    if (record.backup == JournalRecord::kNoBackup) {
        // A first installation: nothing to restore, the partial copy goes.
        if (ClearWay(app_dir) != 0)
            return;
    } else {
        const ustring backup_dir = GetAppBackupDir(app_dir, record.backup);
        // While pending, the copy was moved aside only if it is gone; once
        // extracting, whatever stands at app_dir is partial. A backup that no
        // longer exists was already moved back.
        bool restore = IsFileExist(backup_dir, false) &&
                       (record.state != JournalRecord::Pending || !IsFileExist(app_dir, false));
        if (restore && (ClearWay(app_dir) != 0 || FSRename(backup_dir, app_dir, false) != 0)) {
            LOG_MSG(L_ERR, kComp, "[ERROR] orvanta-service(%d): cannot restore '%s' from '%s'\n",
                    app_dir.c_str(), backup_dir.c_str());
            return;
        }
    }
    RemoveJournal(JournalPath(app_dir));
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
