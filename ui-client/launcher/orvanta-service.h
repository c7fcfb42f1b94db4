#ifndef ORVANTA_SERVICE_H
#define ORVANTA_SERVICE_H

#include "ustring/ustring.h"

#include <string>

/// The per-user installation service: where the package and the user's private
/// copy live, and how the copy is brought up to date from the package.
///
/// Abstract because stopping and starting the client differ by platform; the
/// shipped program always runs LinuxService. The worker calls, on its thread:
/// PreUpgrade(), IsNeedUpgrade(), HandlePackageUpgrade() only when that was
/// true, then RemoveAgedFolders() and PostUpgrade() on every path.
///
/// Every path is computed at run time by the static getters, afresh on each
/// call. The two root getters need the application object; the others may be
/// called at any time, from any thread.
class Service
{
public:
    virtual ~Service();

    /// Stops the per-user client if it runs.
    virtual void StopService() = 0;
    /// Stores t in timeout; nothing else reads it.
    virtual void SetTimeout(int t);
    /// 0 when the private copy is now the package's, any other value on failure.
    virtual int HandlePackageUpgrade() = 0;
    /// Runs last in every sequence: starts the per-user client.
    virtual void PostUpgrade() = 0;
    /// Loads both version records.
    virtual void PreUpgrade() = 0;
    /// True when the private copy must be replaced; called after PreUpgrade().
    virtual bool IsNeedUpgrade() = 0;
    /// True when the private copy holds what PostUpgrade() starts.
    virtual bool HasClient() = 0;

    /// The user's home folder, as QDir::homePath() gives it.
    static ustring GetUserInstallPath();
    /// The parent of the folder that holds the executable, cleaned.
    static ustring GetRootOrvantaInstallPath();
    /// Where the package's resources lie: the installation root itself.
    static ustring GetRootOrvantaResourceInstallPath();
    /// GetUserInstallPath() + "/.OrvantaBackup".
    static ustring GetUserOrvantaInstallPath();
    /// GetUserOrvantaInstallPath() + "/Orvanta.app": the private copy.
    static ustring GetUserOrvantaAppInstallPath();
    /// GetUserOrvantaInstallPath() + "/data".
    static ustring GetUserOrvantaDataInstallPath();

    /// Empty when this process may work in the user's home; otherwise one line
    /// saying why not: it runs as root on a home (or per-user folder) that
    /// belongs to another user, whose files would become root's.
    static std::string ForeignHomeRefusal();

    /// Removes the aged application folder; its result is not needed.
    void RemoveAgedFolders();

    /// Why the private copy was not brought up to date, for what the user is told.
    enum class UpgradeFailure {
        None,     ///< no upgrade was needed, or it succeeded
        Failed,   ///< the upgrade failed or could not begin; the old copy is in place
        NoSpace,  ///< as Failed, for lack of room (space, inodes or quota)
    };
    /// What the last HandlePackageUpgrade() ended with.
    UpgradeFailure LastUpgradeFailure() const { return upgrade_failure; }

protected:
    struct VersionInfo {
        ustring major_version;
        ustring minor_version;
        ustring build_version;
        ustring icon_overlay_version;
    };

    Service();

    /// Extracts the package archive into the per-user application folder: 0 or -1.
    virtual int ExtractPackage();
    /// Fills source_version from the private copy's version file.
    virtual void LoadSourceVersion();
    /// Fills target_version from the package's version file.
    virtual void LoadTargetVersion();
    /// Reads the four keys of group "Version" of the version file at path into
    /// version and logs them as which ("source", "target") + "_version".
    static void LoadVersion(const ustring &path, const char *which, VersionInfo &version);
    /// Backs the private copy up, extracts, and removes the backup on success or
    /// restores it on failure: 0 or -1.
    virtual int PrepareUserEnv();
    /// PrepareUserEnv()'s steps; upgrade_failure says why when it fails.
    int UpgradeWithBackup();

    /// Removes the folders at the backup names that a completed upgrade left
    /// (when there was no room to record their removal), so that they take
    /// no room from the next one. Only beside a copy and without a journal.
    void RemoveKeptBackups();
    /// Checks, before anything is stopped or moved, what the upgrade needs: a
    /// copy that is no mount point, a per-user folder this process may write
    /// in, and room for the new copy beside the old one (as far as the
    /// package tells its size). 0, or -1 with one error logged naming the
    /// cause and upgrade_failure set.
    int CheckUpgradeCanFinish();

    /// Copies a file or a whole folder tree: 0 or -1.
    int FSCopyPath(const ustring &src, const ustring &dst);

    /// Puts the private copy back in order after an upgrade that was cut off
    /// (the launcher killed, the machine off): the partial copy goes and the
    /// backup it replaced comes back. Runs before the versions are read.
    void RecoverInterruptedUpgrade();

    int timeout = 0;
    /// Set by the upgrade when it fails; read by the worker afterwards.
    UpgradeFailure upgrade_failure = UpgradeFailure::None;
    /// The folder the upgrade works on, fixed at construction.
    ustring per_user_install_path;
    /// The package's version: the one to upgrade to.
    VersionInfo target_version;
    /// The private copy's version: the one upgraded from.
    VersionInfo source_version;
};

#endif
