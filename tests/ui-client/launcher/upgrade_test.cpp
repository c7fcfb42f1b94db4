// The installed launcher upgrading a private copy, run as a real process in a
// sandboxed HOME and installation root.

#include "package_builder.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"
#include "param_name.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

typedef std::map<std::string, std::string> Snapshot;
typedef std::vector<ArchiveEntry> Entries;

bool exists(const QString &path)
{
    return path_exists(str(path));
}

// Everything below HOME except the launcher's own log and lock file.
Snapshot home_snapshot(const Sandbox &sb)
{
    Snapshot s = snapshot(str(sb.home()));
    for (auto it = s.begin(); it != s.end();) {
        if (it->first.rfind(".OrvantaBackup/log", 0) == 0 ||
            it->first == ".OrvantaBackup/launcher.lock")
            it = s.erase(it);
        else
            ++it;
    }
    return s;
}

Snapshot tree_of(const Entries &entries)
{
    TempDir dir("upgrade_want");
    materialize(dir.path("t"), entries);
    return snapshot(dir.path("t"));
}

bool logged(const RunResult &r, const char *text_after_line)
{
    return r.log.contains(QByteArray("): ") + text_after_line);
}

class UpgradeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_SANDBOX(sb);
        ASSERT_TRUE(sb.setLogLevels(verbose_levels()));
    }

    RunResult run_launcher()
    {
        RunResult r = run(sb);
        EXPECT_TRUE(r.started);
        EXPECT_FALSE(r.crashed) << r.describe();
        EXPECT_EQ(r.exitCode, 0) << r.describe();
        return r;
    }

    // Runs a failing upgrade from build 123 and checks that the old copy is
    // back exactly and that nothing else below HOME changed.
    RunResult expect_rollback()
    {
        install_copy(sb, "123");
        const Snapshot before = home_snapshot(sb);
        RunResult r = run_launcher();
        EXPECT_TRUE(logged(r, "Failed to upgrade package\n")) << r.describe();
        EXPECT_TRUE(logged(r, "Failed to extract package, rollback to old installation\n"))
            << r.describe();
        EXPECT_EQ(diff_snapshots(before, home_snapshot(sb)), "");
        EXPECT_EQ(leftovers(sb), std::vector<std::string>());
        return r;
    }

    Sandbox sb;
};

class UpgradeFormats : public UpgradeTest, public testing::WithParamInterface<ArchiveFormat>
{
};

TEST_P(UpgradeFormats, ReplacesAnOlderCopyWithThePackage)
{
    const Entries package = client_tree("124");
    ASSERT_EQ(install_package(sb, "124", package, GetParam()), "");
    install_copy(sb, "123");

    const RunResult r = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_EQ(leftovers(sb), std::vector<std::string>());
    EXPECT_TRUE(logged(r, "user installation is ready, removing backup app\n")) << r.describe();
    EXPECT_TRUE(logged(r, "source version = 123, target version = 124\n")) << r.describe();
    EXPECT_FALSE(r.log.contains("[ERROR]")) << r.describe();
}

INSTANTIATE_TEST_SUITE_P(All, UpgradeFormats, testing::ValuesIn(all_formats()), ParamName());

TEST_F(UpgradeTest, FirstInstallationCreatesTheCopy)
{
    const Entries package = client_tree("124");
    ASSERT_EQ(install_package(sb, "124", package), "");
    ASSERT_TRUE(sb.writeFile(sb.appPath() + "_tmp/stale", "left over by an earlier run"));

    const RunResult r = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_FALSE(exists(sb.appPath() + "_tmp")) << "a left-over backup goes after success";
    EXPECT_TRUE(logged(r, "source does not exist\n")) << r.describe();
}

TEST_F(UpgradeTest, PackageHardLinksAndInternalLinksSurvive)
{
    Entries package = client_tree("124");
    package.push_back(ArchiveEntry::file("lib/libbig.so.2", "big library"));
    package.push_back(ArchiveEntry::hardlink("lib/libbig-compat.so.2", "lib/libbig.so.2"));
    package.push_back(ArchiveEntry::symlink("current", "lib"));
    package.push_back(ArchiveEntry::file("current/through-link.txt", "written via link"));
    ASSERT_EQ(install_package(sb, "124", package, ArchiveFormat::Tar), "");
    install_copy(sb, "123");

    const RunResult r = run_launcher();
    struct stat a, b;
    ASSERT_EQ(stat((sb.appPath() + "/lib/libbig.so.2").toUtf8().constData(), &a), 0) << r.describe();
    ASSERT_EQ(stat((sb.appPath() + "/lib/libbig-compat.so.2").toUtf8().constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(read_file(str(sb.appPath()) + "/lib/through-link.txt"), "written via link");
    EXPECT_EQ(leftovers(sb), std::vector<std::string>());
}

// Files the package gives neither read nor write permission (mode 0000,
// execute-only) are installed and made durable all the same: the user owns
// them, though only root could open them as they are.
TEST_F(UpgradeTest, FilesWithoutPermissionsAreInstalled)
{
    Entries package = client_tree("124");
    package.push_back(ArchiveEntry::file("lib/sealed", "no permission at all", 0000));
    package.push_back(ArchiveEntry::file("bin/run-only", "#!/bin/sh\n", 0100));
    ASSERT_EQ(install_package(sb, "124", package), "");
    install_copy(sb, "123");

    const RunResult r = run_launcher();
    EXPECT_TRUE(logged(r, "user installation is ready, removing backup app\n")) << r.describe();
    EXPECT_FALSE(r.log.contains("[ERROR]")) << r.describe();
    for (const auto &file :
         {std::make_pair("/lib/sealed", 0000), std::make_pair("/bin/run-only", 0100)}) {
        struct stat st;
        ASSERT_EQ(stat((str(sb.appPath()) + file.first).c_str(), &st), 0) << file.first;
        EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(file.second)) << file.first;
    }
    EXPECT_EQ(leftovers(sb), std::vector<std::string>());
}

struct DecisionCase {
    const char *name;
    const char *copy_build; // null: no copy at all
    const char *package_info; // content of root/INFO; null: none
    bool remove_executable;
    bool upgrade;
};

class UpgradeDecision : public UpgradeTest, public testing::WithParamInterface<DecisionCase>
{
};

TEST_P(UpgradeDecision, ComparesBuildNumbers)
{
    const DecisionCase &c = GetParam();
    ASSERT_EQ(install_package(sb, "0", client_tree("124")), "");
    QFile::remove(sb.root() + "/INFO");
    if (c.package_info) {
        ASSERT_TRUE(sb.writeFile(sb.root() + "/INFO", c.package_info));
    }
    if (c.copy_build)
        install_copy(sb, c.copy_build);
    if (c.remove_executable) {
        ASSERT_TRUE(QFile::remove(sb.appPath() + "/bin/orvanta-ui"));
    }

    const RunResult r = run_launcher();
    EXPECT_EQ(logged(r, "user installation is ready, removing backup app\n"), c.upgrade)
        << r.describe();
    EXPECT_EQ(logged(r, "no need to upgrade\n"), !c.upgrade) << r.describe();
}

const char kInfo124[] = "[Version]\nmajor_version=3\nminor_version=1\nbuild_version=124\n";

const DecisionCase kDecisions[] = {
    {"newer_package", "123", kInfo124, false, true},
    {"equal_builds", "124", kInfo124, false, false},
    {"older_package", "125", kInfo124, false, false},
    {"no_copy", nullptr, kInfo124, false, true},
    {"executable_missing_forces", "124", kInfo124, true, true},
    {"package_without_info", "123", nullptr, false, false},
    {"package_info_empty", "123", "", false, false},
    {"package_info_garbage", "123", "\x01\x02\xff\xfe binary", false, false},
    {"build_in_other_group", "1", "[Other]\nbuild_version=999\n", false, false},
    {"leading_digits_count", "12", "[Version]\nbuild_version=12a\n", false, false},
    {"leading_digits_newer", "12", "[Version]\nbuild_version=13a\n", false, true},
    {"letters_are_zero", "0", "[Version]\nbuild_version=abc\n", false, false},
    {"huge_is_clamped", "123", "[Version]\nbuild_version=99999999999999999999\n", false, true},
    {"negative_copy", "-5", "[Version]\nbuild_version=0\n", false, true},
    {"huge_copy", "99999999999999999999", kInfo124, false, false},
    {"copy_letters", "abc", kInfo124, false, true},
};

INSTANTIATE_TEST_SUITE_P(Table, UpgradeDecision, testing::ValuesIn(kDecisions), ParamName());

TEST_F(UpgradeTest, CopyWithoutVersionFileIsBuildZero)
{
    ASSERT_EQ(install_package(sb, "1", client_tree("1")), "");
    install_copy(sb, "123");
    ASSERT_TRUE(QFile::remove(sb.appPath() + "/INFO"));
    const RunResult r = run_launcher();
    EXPECT_TRUE(logged(r, "source does not exist\n")) << r.describe();
    EXPECT_TRUE(logged(r, "user installation is ready, removing backup app\n")) << r.describe();
}

struct BadPackageCase {
    const char *name;
    // Writes root/package/orvanta.ovp (or leaves it out).
    void (*make)(const Sandbox &sb);
};

void no_archive(const Sandbox &sb)
{
    QFile::remove(sb.root() + "/package/orvanta.ovp");
}

void empty_file(const Sandbox &sb)
{
    QFile f(sb.root() + "/package/orvanta.ovp");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void no_entries(const Sandbox &sb)
{
    write_archive(str(sb.root()) + "/package/orvanta.ovp", ArchiveFormat::TarGz, {});
}

void truncated(const Sandbox &sb)
{
    Entries e = client_tree("124");
    for (int i = 0; i < 30; ++i)
        e.push_back(ArchiveEntry::file("data/f" + std::to_string(i), std::string(20000, 'q')));
    const std::string path = str(sb.root()) + "/package/orvanta.ovp";
    write_archive(path, ArchiveFormat::TarGz, e);
    std::string bytes = read_file(path);
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size() * 2 / 3, f);
    fclose(f);
}

void random_bytes(const Sandbox &sb)
{
    std::string noise;
    unsigned seed = 99;
    for (int i = 0; i < 65536; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(seed >> 16));
    }
    FILE *f = fopen((str(sb.root()) + "/package/orvanta.ovp").c_str(), "wb");
    fwrite(noise.data(), 1, noise.size(), f);
    fclose(f);
}

void dotdot_entry(const Sandbox &sb)
{
    Entries e = client_tree("124");
    e.insert(e.begin() + 4, ArchiveEntry::file("../../escaped", "bad"));
    write_archive(str(sb.root()) + "/package/orvanta.ovp", ArchiveFormat::Tar, e);
}

void link_leading_outside(const Sandbox &sb)
{
    Entries e = client_tree("124");
    e.push_back(ArchiveEntry::symlink("out", str(sb.base()) + "/outside"));
    e.push_back(ArchiveEntry::file("out/planted", "bad"));
    write_archive(str(sb.root()) + "/package/orvanta.ovp", ArchiveFormat::Tar, e);
}

class UpgradeBadPackage : public UpgradeTest, public testing::WithParamInterface<BadPackageCase>
{
};

TEST_P(UpgradeBadPackage, KeepsTheOldCopy)
{
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    QDir().mkpath(sb.base() + "/outside");
    GetParam().make(sb);
    const RunResult r = expect_rollback();
    EXPECT_TRUE(r.log.contains("[ERROR] extractor(")) << r.describe();
    EXPECT_FALSE(exists(sb.base() + "/escaped"));
    EXPECT_FALSE(exists(sb.home() + "/escaped"));
    EXPECT_FALSE(exists(sb.base() + "/outside/planted"));
}

const BadPackageCase kBadPackages[] = {
    {"missing", no_archive},          {"empty_file", empty_file},
    {"without_entries", no_entries},  {"truncated", truncated},
    {"random_bytes", random_bytes},   {"dotdot_entry", dotdot_entry},
    {"link_leading_outside", link_leading_outside},
};

INSTANTIATE_TEST_SUITE_P(Table, UpgradeBadPackage, testing::ValuesIn(kBadPackages), ParamName());

TEST_F(UpgradeTest, FailedFirstInstallationLeavesNoHalfCopy)
{
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    dotdot_entry(sb);
    const RunResult r = run_launcher();
    EXPECT_TRUE(logged(r, "Failed to extract package, and no old installation to rollback\n"))
        << r.describe();
    EXPECT_FALSE(exists(sb.appPath())) << "a half-written first copy would pass for a complete one";
    EXPECT_EQ(leftovers(sb), std::vector<std::string>());
}

// Files at backup names are no backups of ours: they stay until a move has
// passed them, and then go with the backup.
TEST_F(UpgradeTest, BlockedBackupNamesAreSkipped)
{
    const Entries package = client_tree("124");
    ASSERT_EQ(install_package(sb, "124", package), "");
    install_copy(sb, "123");
    ASSERT_TRUE(sb.writeFile(sb.appPath() + "_tmp", "a file where a backup should go"));
    ASSERT_TRUE(sb.writeFile(sb.appPath() + "_tmp1", "another one"));

    const RunResult r = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_EQ(r.log.count("): failed to backup app from '"), 2) << r.describe();
    EXPECT_FALSE(r.log.contains(("-> '" + sb.appPath() + "_tmp2'").toUtf8()));
    EXPECT_EQ(leftovers(sb), std::vector<std::string>()) << "every name tried is removed";
}

TEST_F(UpgradeTest, TenBlockedNamesLeaveTheCopyAlone)
{
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "123");
    for (int i = 0; i < 10; ++i) {
        const QString name = sb.appPath() + "_tmp" + (i ? QString::number(i) : QString());
        ASSERT_TRUE(sb.writeFile(name, "in the way"));
    }
    const Snapshot before = home_snapshot(sb);
    const RunResult r = run_launcher();
    EXPECT_EQ(r.log.count("): failed to backup app from '"), 11) << r.describe();
    EXPECT_TRUE(r.log.contains(("-> '" + sb.appPath() + "_tmp9' at max retries, exiting\n").toUtf8()))
        << r.describe();
    EXPECT_TRUE(logged(r, "Failed to upgrade package\n"));
    EXPECT_EQ(diff_snapshots(before, home_snapshot(sb)), "");
    EXPECT_FALSE(exists(sb.appPath() + ".journal"));
}

// Backups that a completed upgrade had to keep go before the next upgrade,
// whatever their number; beside a copy and without a journal nothing needs
// them.
TEST_F(UpgradeTest, KeptBackupsGoBeforeTheNextUpgrade)
{
    const Entries package = client_tree("125");
    ASSERT_EQ(install_package(sb, "125", package), "");
    install_copy(sb, "124");
    materialize(str(sb.appPath()) + "_tmp", client_tree("123"));
    materialize(str(sb.appPath()) + "_tmp4", client_tree("122"));

    const RunResult r = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_EQ(leftovers(sb), std::vector<std::string>()) << r.describe();
    EXPECT_TRUE(logged(r, ("removing '" + sb.appPath() + "_tmp4', kept from an earlier upgrade\n")
                              .toUtf8()
                              .constData()))
        << r.describe();
    EXPECT_FALSE(r.log.contains("failed to backup app")) << r.describe();
}

TEST_F(UpgradeTest, AgedFolderIsRemovedOnEveryRun)
{
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "124");
    ASSERT_TRUE(sb.writeFile(sb.userInstallPath() + "/app/bin/old", "aged"));
    const RunResult r = run_launcher();
    EXPECT_TRUE(logged(r, "no need to upgrade\n")) << r.describe();
    EXPECT_FALSE(exists(sb.userInstallPath() + "/app"));
    EXPECT_TRUE(r.log.contains(("removing aged app folder " + sb.userInstallPath() + "/app\n").toUtf8()));
}

// A journal left by an upgrade that was cut off, with the folders as that
// moment left them. The package is of the copy's build, so whatever the
// recovery leaves is what the run ends with, unless the copy is gone.
struct RecoveryCase {
    const char *name;
    const char *journal;     // content of Orvanta.app.journal
    const char *app;         // what stands at Orvanta.app: "old", "partial", "new", "none",
                             // "partial_read_only" or "partial_with_foreign_folder"
    int backup_index;        // where the old copy lies, -1 for nowhere
    const char *junk_backup; // a left-over folder name that is not the backup, or null
    const char *want_app;    // "old", "new" or "package"
    bool junk_stays;
};

// A partial copy as a package with read-only folders leaves it.
Entries read_only_partial()
{
    return {ArchiveEntry::dir("bin"),
            ArchiveEntry::file("bin/orvanta-ui", "#!/bin/sh\n", 0755),
            ArchiveEntry::dir("share", 0555),
            ArchiveEntry::dir("share/doc", 0555),
            ArchiveEntry::file("share/doc/notes.txt", "notes\n", 0444)};
}

// A partial copy holding a folder that the launcher's user cannot empty: it
// belongs to someone else (when the launcher runs as root, nothing resists).
void make_partial_with_foreign_folder(const std::string &app)
{
    materialize(app, read_only_partial());
    const std::string foreign = app + "/share/foreign";
    chmod((app + "/share").c_str(), 0755);
    mkdir(foreign.c_str(), 0755);
    std::ofstream(foreign + "/kept") << "x";
    chown((foreign + "/kept").c_str(), 65534, 65534);
    chown(foreign.c_str(), 65534, 65534);
}

class UpgradeRecovery : public UpgradeTest, public testing::WithParamInterface<RecoveryCase>
{
};

TEST_P(UpgradeRecovery, PutsTheCopyBackInOrder)
{
    const RecoveryCase &c = GetParam();
    const Entries package = client_tree("123");
    ASSERT_EQ(install_package(sb, "123", package), "");
    QDir().mkpath(sb.userInstallPath());
    const std::string app = str(sb.appPath());
    Entries old_copy = client_tree("123");
    old_copy.push_back(ArchiveEntry::file("user-settings.ini", "kept by the user"));
    // Read-only folders are common in packages; backups hold them too.
    old_copy.push_back(ArchiveEntry::dir("share/fixed", 0555));
    old_copy.push_back(ArchiveEntry::file("share/fixed/data", "read-only data", 0444));
    Entries new_copy = client_tree("123");
    new_copy.push_back(ArchiveEntry::file("new-feature.txt", "only in the new copy"));

    if (c.backup_index >= 0)
        materialize(app + "_tmp" + (c.backup_index ? std::to_string(c.backup_index) : ""),
                    old_copy);
    const std::string what = c.app;
    if (what == "old")
        materialize(app, old_copy);
    else if (what == "new")
        materialize(app, new_copy);
    else if (what == "partial")
        materialize(app, Entries(package.begin(), package.begin() + 3));
    else if (what == "partial_read_only")
        materialize(app, read_only_partial());
    else if (what == "partial_with_foreign_folder")
        make_partial_with_foreign_folder(app);
    if (c.junk_backup) {
        ASSERT_TRUE(sb.writeFile(sb.userInstallPath() + "/" + c.junk_backup + "/junk", "junk"));
    }
    ASSERT_TRUE(sb.writeFile(sb.appPath() + ".journal", c.journal));
    ASSERT_TRUE(sb.writeFile(sb.appPath() + ".journal.new", "state=cut"));

    const RunResult r = run_launcher();
    const std::string want = c.want_app;
    const Snapshot want_tree =
        tree_of(want == "old" ? old_copy : want == "new" ? new_copy : package);
    EXPECT_EQ(diff_snapshots(want_tree, snapshot(app)), "") << r.describe();
    EXPECT_FALSE(exists(sb.appPath() + ".journal")) << r.describe();
    EXPECT_FALSE(exists(sb.appPath() + ".journal.new"));
    for (int i = 0; i < 10; ++i) {
        const QString name = "Orvanta.app_tmp" + (i ? QString::number(i) : QString());
        const bool junk = c.junk_backup && name == c.junk_backup;
        EXPECT_EQ(exists(sb.userInstallPath() + "/" + name), junk && c.junk_stays) << str(name);
    }
}

const RecoveryCase kRecoveries[] = {
    {"extracting_partial", "state=extracting\nbackup=0\n", "partial", 0, nullptr, "old", false},
    {"extracting_numbered", "state=extracting\nbackup=2\n", "partial", 2, nullptr, "old", false},
    {"extracting_nothing_yet", "state=extracting\nbackup=0\n", "none", 0, nullptr, "old", false},
    {"extracting_already_restored", "state=extracting\nbackup=0\n", "old", -1, nullptr, "old",
     false},
    {"pending_moved", "state=pending\nbackup=0\n", "none", 0, nullptr, "old", false},
    {"pending_not_moved", "state=pending\nbackup=0\n", "old", -1, "Orvanta.app_tmp", "old",
     true},
    {"first_installation_partial", "state=extracting\nbackup=none\n", "partial", -1, nullptr,
     "package", false},
    {"cleaning", "state=cleaning\nbackup=1\n", "new", 1, "Orvanta.app_tmp", "new", false},
    {"unreadable_journal", "this is no journal\n", "old", -1, nullptr, "old", false},
    {"journal_with_comment", "# a note\nstate=extracting\nbackup=0\n", "partial", 0, nullptr,
     "old", false},
    {"read_only_partial_copy", "state=extracting\nbackup=0\n", "partial_read_only", 0, nullptr,
     "old", false},
    {"first_installation_read_only", "state=extracting\nbackup=none\n", "partial_read_only", -1,
     nullptr, "package", false},
    {"partial_copy_that_resists_removal", "state=extracting\nbackup=0\n",
     "partial_with_foreign_folder", 0, nullptr, "old", false},
};

INSTANTIATE_TEST_SUITE_P(Table, UpgradeRecovery, testing::ValuesIn(kRecoveries), ParamName());

// Packages often hold read-only folders and files. Whoever runs the
// launcher, upgrades, roll-backs and the removal of backups get rid of them.
TEST_F(UpgradeTest, ReadOnlyFoldersNeverBlockAnUpgradeOrARollback)
{
    auto with_read_only = [](Entries e) {
        e.push_back(ArchiveEntry::dir("share/fixed", 0555));
        e.push_back(ArchiveEntry::dir("share/fixed/deeper", 0555));
        e.push_back(ArchiveEntry::file("share/fixed/deeper/data", "read-only", 0444));
        return e;
    };
    install_copy(sb, "123");
    materialize(str(sb.appPath()), with_read_only({}));

    SCOPED_TRACE("a roll-back removes the partial copy");
    Entries bad = with_read_only(client_tree("124"));
    bad.push_back(ArchiveEntry::file("../../escaped", "refused"));
    ASSERT_EQ(install_package(sb, "124", bad, ArchiveFormat::Tar), "");
    const Snapshot old_copy = snapshot(str(sb.appPath()));
    RunResult r = run_launcher();
    EXPECT_TRUE(logged(r, "Failed to extract package, rollback to old installation\n"));
    EXPECT_EQ(diff_snapshots(old_copy, snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_EQ(leftovers(sb), std::vector<std::string>()) << r.describe();

    SCOPED_TRACE("an upgrade removes the backup");
    const Entries good = with_read_only(client_tree("124"));
    ASSERT_EQ(install_package(sb, "124", good, ArchiveFormat::Tar), "");
    r = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(good), snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_EQ(leftovers(sb), std::vector<std::string>()) << r.describe();
    struct stat st;
    ASSERT_EQ(lstat((sb.appPath() + "/share/fixed").toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0555u) << "the package's modes are kept";
}

// What may stand where the journal belongs without the launcher having
// written it there.
struct ForeignJournal {
    const char *name;
    const char *text; // the journal's content, for a regular file
    enum { File, Fifo, Folder, Link } kind;
};

class UpgradeForeignJournal : public UpgradeTest, public testing::WithParamInterface<ForeignJournal>
{
};

// Only a record the launcher writes is acted upon. Anything else is put out of
// the way: the copy and a folder named like a backup stay as they are, the run
// ends promptly, and the next upgrade goes through.
TEST_P(UpgradeForeignJournal, TouchesNoFolderAndBlocksNothing)
{
    const ForeignJournal &c = GetParam();
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "124");
    ASSERT_TRUE(sb.writeFile(sb.appPath() + "_tmp/bin/orvanta-ui", "named like a backup"));
    const QString journal = sb.appPath() + ".journal";
    const QString valid = "state=extracting\nbackup=0\n";
    switch (c.kind) {
    case ForeignJournal::File:
        // Without a text: a valid record behind more bytes than a record has.
        ASSERT_TRUE(sb.writeFile(journal, c.text ? QByteArray(c.text)
                                                 : "# " + QByteArray(5000, 'x') + "\n" +
                                                       valid.toUtf8()));
        break;
    case ForeignJournal::Fifo:
        ASSERT_EQ(mkfifo(journal.toUtf8().constData(), 0600), 0);
        break;
    case ForeignJournal::Folder:
        ASSERT_TRUE(sb.writeFile(journal + "/" + "state", valid.toUtf8()));
        break;
    case ForeignJournal::Link:
        ASSERT_TRUE(sb.writeFile(sb.home() + "/record", valid.toUtf8()));
        ASSERT_TRUE(QFile::link(sb.home() + "/record", journal));
        break;
    }
    Snapshot before = home_snapshot(sb);

    RunOptions opt;
    opt.timeoutMs = 30000;
    const RunResult r = run(sb, opt);
    ASSERT_FALSE(r.timedOut) << r.describe();
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_TRUE(logged(r, "ignoring the upgrade journal '")) << r.describe();
    EXPECT_FALSE(exists(journal)) << "put out of the way";
    Snapshot after = home_snapshot(sb);
    for (Snapshot *s : {&after, &before})
        for (auto it = s->begin(); it != s->end();)
            it = it->first.rfind(".OrvantaBackup/Orvanta.app.journal", 0) == 0 ? s->erase(it)
                                                                                : std::next(it);
    EXPECT_EQ(diff_snapshots(before, after), "") << r.describe();

    ASSERT_EQ(install_package(sb, "125", client_tree("125")), "");
    const RunResult next = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(client_tree("125")), snapshot(str(sb.appPath()))), "")
        << next.describe();
    EXPECT_EQ(leftovers(sb), std::vector<std::string>()) << next.describe();
}

const ForeignJournal kForeignJournals[] = {
    {"empty", "", ForeignJournal::File},
    {"unknown_state", "state=restoring\nbackup=0\n", ForeignJournal::File},
    {"no_backup_line", "state=extracting\n", ForeignJournal::File},
    {"cut_off", "state=extracting\nbackup=0", ForeignJournal::File},
    {"no_backup_while_pending", "state=pending\nbackup=none\n", ForeignJournal::File},
    {"backup_index_out_of_range", "state=extracting\nbackup=12\n", ForeignJournal::File},
    {"backup_index_not_a_number", "state=extracting\nbackup=0x\n", ForeignJournal::File},
    {"twice_the_state", "state=cleaning\nstate=extracting\nbackup=0\n", ForeignJournal::File},
    {"unknown_line", "state=extracting\nbackup=0\nowner=someone\n", ForeignJournal::File},
    {"too_long", nullptr, ForeignJournal::File},
    {"fifo", nullptr, ForeignJournal::Fifo},
    {"folder", nullptr, ForeignJournal::Folder},
    {"link_to_a_record", nullptr, ForeignJournal::Link},
};

INSTANTIATE_TEST_SUITE_P(Table, UpgradeForeignJournal, testing::ValuesIn(kForeignJournals),
                         ParamName());

// A partial copy that cannot be removed whole is moved out of the way: the
// old copy comes back and the newer package is installed in the same run.
TEST_F(UpgradeTest, PartialCopyThatResistsRemovalBlocksNothing)
{
    const Entries package = client_tree("124");
    ASSERT_EQ(install_package(sb, "124", package), "");
    install_copy(sb, "123");
    ASSERT_TRUE(QFile::rename(sb.appPath(), sb.appPath() + "_tmp"));
    make_partial_with_foreign_folder(str(sb.appPath()));
    ASSERT_TRUE(sb.writeFile(sb.appPath() + ".journal", "state=extracting\nbackup=0\n"));

    const RunResult r = run_launcher();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(sb.appPath()))), "") << r.describe();
    EXPECT_FALSE(exists(sb.appPath() + ".journal"));
    EXPECT_FALSE(exists(sb.appPath() + "_tmp"));
    if (launchersUnprivileged()) {
        EXPECT_TRUE(logged(r, "cannot remove '" ) && r.log.contains("' aside to '"))
            << r.describe();
    }
    EXPECT_TRUE(logged(run_launcher(), "no need to upgrade\n"));
}

// Runs the launcher with the per-user folder on a small tmpfs (mount options
// as given) in a private mount namespace, holding a copy of itself; the log
// folder is bound to a folder outside, so the log always has room. Afterwards
// the per-user folder, log aside, is copied out to *saved for the checks.
// Skips the test where no private mount namespace can be made.
RunResult run_on_small_user_folder(const Sandbox &sb, const QString &options, QString *saved,
                                   QString *log)
{
    const QString user = sb.userInstallPath();
    *saved = sb.base() + "/user-saved";
    const QString logs = sb.base() + "/logs";
    QDir().mkpath(logs);
    QString mount_options = options;
    if (testUser().active)
        mount_options += QStringLiteral(",uid=%1,gid=%2,mode=0755")
                             .arg(testUser().uid)
                             .arg(testUser().gid);
    const QString script =
        QStringLiteral("set -e; cp -a '%1' '%2'; mount -t tmpfs -o '%3' tmpfs '%1'; "
                       "cp -a '%2'/. '%1'/; mkdir -p '%1/log'; mount --bind '%4' '%1/log'; "
                       "status=0; %5 '%6' || status=$?; rm -rf '%2'; mkdir '%2'; "
                       "umount '%1/log'; rmdir '%1/log'; cp -a '%1'/. '%2'/; exit $status")
            .arg(user, *saved, mount_options, logs, dropToTestUser().join(' '), sb.launcher());
    RunOptions opt;
    opt.program = "/usr/bin/unshare";
    opt.arguments = QStringList{"-m", "--propagation", "private", "/bin/sh", "-c", script};
    opt.keepUser = true;
    RunResult r = run(sb, opt);
    r.log = QByteArray::fromStdString(read_file(str(logs) + "/launcher.log"));
    *log = QString::fromUtf8(r.log);
    return r;
}

#define REQUIRE_MOUNT_NAMESPACE()                                                                  \
    if (geteuid() != 0 || access("/usr/bin/unshare", X_OK) != 0)                                  \
    GTEST_SKIP() << "needs root and unshare to mount a small file system"

TEST_F(UpgradeTest, FullDiskRestoresTheOldCopyByteForByte)
{
    REQUIRE_MOUNT_NAMESPACE();
    Entries package = client_tree("124");
    package.push_back(ArchiveEntry::file("lib/huge.bin", std::string(3 << 20, 'h')));
    // zstd as written here tells no size: the first check lets it through and
    // the extraction meets the full disk.
    ASSERT_EQ(install_package(sb, "124", package, ArchiveFormat::TarZst), "");
    install_copy(sb, "123");
    const Snapshot before = snapshot(str(sb.appPath()));

    // The old copy fits into 2 MiB, the package does not.
    QString saved, log;
    const RunResult r = run_on_small_user_folder(sb, "size=2m", &saved, &log);
    if (r.exitCode != 0 && r.err.contains("unshare"))
        GTEST_SKIP() << "no private mount namespace here: " << r.err.toStdString();
    ASSERT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_TRUE(log.contains("): Failed to extract package, rollback to old installation\n"))
        << str(log);
    EXPECT_EQ(diff_snapshots(before, snapshot(str(saved + "/Orvanta.app"))), "");
}

// With no room for the record that the backups are being removed, they stay:
// an interruption must never bring a half-removed backup back over the new
// copy. The per-user folder gets a tmpfs with a limited number of inodes;
// the limit that lets the new copy in but not the record is searched for.
TEST_F(UpgradeTest, NoRoomToRecordTheCleaningKeepsTheBackup)
{
    REQUIRE_MOUNT_NAMESPACE();
    const Entries package = client_tree("124");
    Entries old_copy = client_tree("123");
    old_copy.push_back(ArchiveEntry::file("user-settings.ini", "kept by the user"));
    const int inodes = static_cast<int>(old_copy.size() + package.size()) + 4;
    for (int limit = inodes - 4; limit <= inodes + 8; ++limit) {
        SCOPED_TRACE("nr_inodes=" + std::to_string(limit));
        Sandbox box;
        ASSERT_SANDBOX(box);
        ASSERT_TRUE(box.setLogLevels(verbose_levels()));
        ASSERT_EQ(install_package(box, "124", package), "");
        QDir().mkpath(box.userInstallPath());
        materialize(str(box.appPath()), old_copy);

        QString saved, log;
        const RunResult r =
            run_on_small_user_folder(box, QStringLiteral("nr_inodes=%1").arg(limit), &saved, &log);
        if (r.exitCode != 0 && r.err.contains("unshare"))
            GTEST_SKIP() << "no private mount namespace here: " << r.err.toStdString();
        ASSERT_EQ(r.exitCode, 0) << r.describe();
        if (log.contains("rollback to old installation") || log.contains("): no room in '"))
            continue; // the new copy does not fit yet
        ASSERT_TRUE(log.contains("): keeping the backups of '")) << str(log);
        EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(saved + "/Orvanta.app"))), "");
        EXPECT_EQ(diff_snapshots(tree_of(old_copy), snapshot(str(saved + "/Orvanta.app_tmp"))),
                  "");
        EXPECT_FALSE(exists(saved + "/Orvanta.app.journal"));
        return;
    }
    FAIL() << "no inode limit between the new copy and its cleaning record was found";
}

// Runs the launcher in a private mount namespace: setup (shell commands, as
// root) first; with client, a client started from the copy (a copy of sleep
// as its executable) that writes its pid file; then the launcher as the user
// launchers run as, and check (shell commands). Returns the run with the
// launcher's log and the "key=value" lines printed (status, client=alive or
// gone, and check's own). Skips where no private mount namespace can be made.
struct MountRun {
    RunResult result;
    std::map<std::string, std::string> report;
};

MountRun run_with_mounts(const Sandbox &sb, const QString &setup, bool client,
                         const QString &check = QString())
{
    const QString as = dropToTestUser().join(' ');
    const QString script =
        QStringLiteral(
            "alive() { [ -r /proc/$1/stat ] && ! sed 's/.*) //' /proc/$1/stat | grep -q '^Z'; }\n"
            "set -e\n%1\nset +e\nc=\n"
            "if [ -n '%2' ]; then %3 '%4/bin/orvanta-ui' 600 & c=$!; "
            "%3 sh -c 'echo \"pid=$1\" >\"$2\"' put \"$c\" '%5/ui.pid'; fi\n"
            "%3 '%6'; echo \"status=$?\"\n"
            "if [ -n \"$c\" ]; then if alive \"$c\"; then echo client=alive; "
            "else echo client=gone; fi; kill -9 \"$c\"; fi\n%7\n")
            .arg(setup, client ? QStringLiteral("yes") : QString(), as, sb.appPath(),
                 sb.userInstallPath(), sb.launcher(), check);
    RunOptions opt;
    opt.program = "/usr/bin/unshare";
    opt.arguments = QStringList{"-m", "--propagation", "private", "/bin/sh", "-c", script};
    opt.keepUser = true;
    MountRun m;
    m.result = run(sb, opt);
    for (const std::string &line : lines_of(m.result.out.toStdString())) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            m.report[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return m;
}

// Mount options that give the test user the file system's root, when active.
QString owned_by_launcher_user(const QString &options)
{
    return testUser().active ? options + QStringLiteral(",uid=%1,gid=%2,mode=0755")
                                             .arg(testUser().uid)
                                             .arg(testUser().gid)
                             : options;
}

#define SKIP_WITHOUT_MOUNTS(m)                                                                     \
    if ((m).result.exitCode != 0 && (m).result.err.contains("unshare"))                            \
    GTEST_SKIP() << "no private mount namespace here: " << (m).result.err.toStdString()

// The copy with a client that runs as long as nobody stops it.
void install_copy_with_client(const Sandbox &sb, const std::string &build)
{
    install_copy(sb, build);
    QFile::remove(sb.appPath() + "/bin/orvanta-ui");
    ASSERT_FALSE(
        sb.placeProgram("/bin/sleep", "home/.OrvantaBackup/Orvanta.app/bin/orvanta-ui").isEmpty());
}

// Where the new copy cannot fit, as the package tells its size, the upgrade
// does not begin: the client goes on running, the copy stays as it was, and
// one error says why.
struct NoRoomCase {
    const char *name;
    const char *mount_options;
    ArchiveFormat format;
    int small_files; // files beside the large one
    int large_bytes;
};

class UpgradeNoRoom : public UpgradeTest, public testing::WithParamInterface<NoRoomCase>
{
};

TEST_P(UpgradeNoRoom, IsFoundBeforeTheClientIsStopped)
{
    REQUIRE_MOUNT_NAMESPACE();
    const NoRoomCase &c = GetParam();
    Entries package = client_tree("124");
    package.push_back(ArchiveEntry::file("lib/large.bin", std::string(c.large_bytes, 'h')));
    for (int i = 0; i < c.small_files; ++i)
        package.push_back(ArchiveEntry::file("share/f" + std::to_string(i), "x"));
    ASSERT_EQ(install_package(sb, "124", package, c.format), "");
    install_copy_with_client(sb, "123");
    const Snapshot before = snapshot(str(sb.appPath()));

    const QString user = sb.userInstallPath(), saved = sb.base() + "/user-saved";
    const QString logs = sb.base() + "/logs";
    QDir().mkpath(logs);
    const MountRun m = run_with_mounts(
        sb,
        QStringLiteral("cp -a '%1' '%2'; mount -t tmpfs -o '%3' tmpfs '%1'; cp -a '%2'/. '%1'/; "
                       "rm -rf '%2'; mkdir -p '%1/log'; mount --bind '%4' '%1/log'")
            .arg(user, saved, owned_by_launcher_user(c.mount_options), logs),
        true,
        QStringLiteral("umount '%1/log'; rmdir '%1/log'; mkdir '%2'; cp -a '%1'/. '%2'/")
            .arg(user, saved));
    SKIP_WITHOUT_MOUNTS(m);
    const QByteArray log = QByteArray::fromStdString(read_file(str(logs) + "/launcher.log"));
    ASSERT_EQ(m.report.at("status"), "0") << m.result.describe();
    EXPECT_EQ(m.report.at("client"), "alive") << str(QString::fromUtf8(log));
    EXPECT_TRUE(log.contains(
        ("): no room in '" + user + "' for the new copy: No space left on device (28): ").toUtf8()))
        << str(QString::fromUtf8(log));
    EXPECT_EQ(log.count("[ERROR] orvanta-service("), 1) << "one error, the cause";
    EXPECT_FALSE(log.contains("Failed to extract package"));
    EXPECT_EQ(diff_snapshots(before, snapshot(str(saved + "/Orvanta.app"))), "");
    EXPECT_FALSE(exists(saved + "/Orvanta.app_tmp"));
    EXPECT_FALSE(exists(saved + "/Orvanta.app.journal"));
}

const NoRoomCase kNoRoomCases[] = {
    {"space_gzip_trailer", "size=2m", ArchiveFormat::TarGz, 0, 3 << 20},
    {"space_xz_index", "size=2m", ArchiveFormat::TarXz, 0, 3 << 20},
    {"space_zip_directory", "size=2m", ArchiveFormat::Zip, 0, 3 << 20},
    {"inodes_zip_directory", "nr_inodes=60", ArchiveFormat::Zip, 100, 10},
};

INSTANTIATE_TEST_SUITE_P(Table, UpgradeNoRoom, testing::ValuesIn(kNoRoomCases), ParamName());

// Kept backups would take the room the next copy needs: with the old copy,
// one kept backup and the new copy the disk is too small, without the backup
// it is not.
TEST_F(UpgradeTest, KeptBackupsNeverBlockALaterUpgrade)
{
    REQUIRE_MOUNT_NAMESPACE();
    auto with_large = [](Entries e, char fill) {
        e.push_back(ArchiveEntry::file("lib/large.bin", std::string(1 << 20, fill)));
        return e;
    };
    const Entries package = with_large(client_tree("125"), 'n');
    ASSERT_EQ(install_package(sb, "125", package), "");
    QDir().mkpath(sb.userInstallPath());
    materialize(str(sb.appPath()), with_large(client_tree("124"), 'c'));
    materialize(str(sb.appPath()) + "_tmp", with_large(client_tree("123"), 'b'));

    const QString user = sb.userInstallPath(), saved = sb.base() + "/user-saved";
    const QString logs = sb.base() + "/logs";
    QDir().mkpath(logs);
    const MountRun m = run_with_mounts(
        sb,
        QStringLiteral("cp -a '%1' '%2'; mount -t tmpfs -o '%3' tmpfs '%1'; cp -a '%2'/. '%1'/; "
                       "rm -rf '%2'; mkdir -p '%1/log'; mount --bind '%4' '%1/log'")
            .arg(user, saved, owned_by_launcher_user("size=2600k"), logs),
        false,
        QStringLiteral("umount '%1/log'; rmdir '%1/log'; mkdir '%2'; cp -a '%1'/. '%2'/")
            .arg(user, saved));
    SKIP_WITHOUT_MOUNTS(m);
    const std::string log = read_file(str(logs) + "/launcher.log");
    ASSERT_EQ(m.report.at("status"), "0") << m.result.describe();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(saved + "/Orvanta.app"))), "") << log;
    EXPECT_FALSE(exists(saved + "/Orvanta.app_tmp")) << log;
}

// A copy that is itself a mount point cannot be moved aside: the upgrade does
// not begin, the client goes on running and the mounted files stay.
TEST_F(UpgradeTest, MountedCopyIsLeftAloneWithItsClient)
{
    REQUIRE_MOUNT_NAMESPACE();
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy_with_client(sb, "123");
    const QString app = sb.appPath(), saved = sb.base() + "/app-saved";
    const MountRun m = run_with_mounts(
        sb,
        QStringLiteral("cp -a '%1' '%2'; mount -t tmpfs -o '%3' tmpfs '%1'; cp -a '%2'/. '%1'/")
            .arg(app, saved, owned_by_launcher_user("size=8m")),
        true,
        QStringLiteral("echo build=$(sed -n 's/^build_version=//p' '%1/INFO'); "
                       "[ -x '%1/bin/orvanta-ui' ] && echo executable=kept")
            .arg(app));
    SKIP_WITHOUT_MOUNTS(m);
    ASSERT_EQ(m.report.at("status"), "0") << m.result.describe();
    const RunResult r = m.result;
    const QByteArray log = sb.readLog();
    EXPECT_EQ(m.report.at("client"), "alive") << log.toStdString();
    EXPECT_EQ(m.report.at("build"), "123") << log.toStdString();
    EXPECT_EQ(m.report.at("executable"), "kept");
    EXPECT_TRUE(log.contains(("): '" + app +
                              "' is a mount point and cannot be replaced; not "
                              "upgrading\n")
                                 .toUtf8()))
        << log.toStdString();
    EXPECT_FALSE(log.contains("failed to backup app")) << log.toStdString();
}

// The aged folder is removed on every run, but a file system mounted there is
// never emptied.
TEST_F(UpgradeTest, AgedFolderThatIsAMountPointKeepsItsFiles)
{
    REQUIRE_MOUNT_NAMESPACE();
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "124");
    const QString aged = sb.userInstallPath() + "/app";
    QDir().mkpath(aged);
    const MountRun m = run_with_mounts(
        sb,
        QStringLiteral("mount -t tmpfs -o '%1' tmpfs '%2'; %3 sh -c 'mkdir \"$1/sub\" && "
                       "echo mine >\"$1/sub/kept\"' put '%2'")
            .arg(owned_by_launcher_user("size=1m"), aged, dropToTestUser().join(' ')),
        false, QStringLiteral("[ -f '%1/sub/kept' ] && echo kept=yes").arg(aged));
    SKIP_WITHOUT_MOUNTS(m);
    ASSERT_EQ(m.report.at("status"), "0") << m.result.describe();
    const QByteArray log = sb.readLog();
    EXPECT_EQ(m.report.count("kept"), 1u) << log.toStdString();
    EXPECT_TRUE(
        log.contains(("FSRemove: '" + aged + "' is a mount point; left in place\n").toUtf8()))
        << log.toStdString();
}

// A per-user folder the launcher cannot write in: the upgrade could not
// finish, so the running client is not stopped and nothing changes. Made
// read-only by its mode (root writes there all the same: the ordinary-user
// pass only) or by a read-only mount (as root too).
struct ReadOnlyCase {
    const char *name;
    bool by_mount;
    const char *cause;
};

class UpgradeReadOnlyFolder : public UpgradeTest, public testing::WithParamInterface<ReadOnlyCase>
{
};

TEST_P(UpgradeReadOnlyFolder, LeavesTheClientRunning)
{
    const ReadOnlyCase &c = GetParam();
    if (c.by_mount) {
        REQUIRE_MOUNT_NAMESPACE();
    } else if (!launchersUnprivileged()) {
        GTEST_SKIP() << "root writes in a folder of mode 0555; runs in the ordinary-user pass";
    }
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy_with_client(sb, "123");
    const QString user = sb.userInstallPath(), logs = sb.base() + "/logs";
    QDir().mkpath(user + "/log");
    QDir().mkpath(logs);
    RunOptions client_opt;
    client_opt.program = sb.appPath() + "/bin/orvanta-ui";
    client_opt.arguments = QStringList{"600"};
    BackgroundRun client(sb, client_opt);
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(
        sb.writeFile(user + "/ui.pid", "pid=" + QByteArray::number(client.pid()) + "\n"));
    sb.handOver();
    const Snapshot before = home_snapshot(sb);

    RunResult r;
    if (c.by_mount) {
        // The log goes to a writable folder bound below the read-only one.
        RunOptions opt;
        opt.program = "/usr/bin/unshare";
        opt.arguments = QStringList{
            "-m", "--propagation", "private", "/bin/sh", "-c",
            QStringLiteral("set -e; mount --bind '%1' '%1'; mount -o remount,bind,ro '%1'; "
                           "mount --bind '%2' '%1/log'; %3 '%4'")
                .arg(user, logs, dropToTestUser().join(' '), sb.launcher())};
        opt.keepUser = true;
        r = run(sb, opt);
        if (r.exitCode != 0 && r.err.contains("mount"))
            GTEST_SKIP() << "no private mount namespace here: " << r.err.toStdString();
        r.log = QByteArray::fromStdString(read_file(str(logs) + "/launcher.log"));
    } else {
        ASSERT_EQ(chmod(str(user).c_str(), 0555), 0);
        r = run_launcher();
        chmod(str(user).c_str(), 0755);
    }
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_FALSE(client.finishedNow()) << "the client was stopped: " << r.describe();
    EXPECT_TRUE(logged(r, ("cannot write in '" + user + "': " + c.cause + "; not upgrading\n")
                              .toUtf8()
                              .constData()))
        << r.describe();
    EXPECT_EQ(diff_snapshots(before, home_snapshot(sb)), "");
}

const ReadOnlyCase kReadOnlyCases[] = {
    {"mode_0555", false, "Permission denied (13)"},
    {"read_only_mount", true, "Read-only file system (30)"},
};

INSTANTIATE_TEST_SUITE_P(Table, UpgradeReadOnlyFolder, testing::ValuesIn(kReadOnlyCases),
                         ParamName());

// A copy that lost its bin/orvanta-ui is replaced; a client running from it is
// stopped first all the same, so that one client runs afterwards, not two.
TEST_F(UpgradeTest, ClientOfACopyWithoutItsExecutableIsStopped)
{
    const Entries package = client_tree("124");
    ASSERT_EQ(install_package(sb, "124", package), "");
    install_copy(sb, "124");
    ASSERT_TRUE(QFile::remove(sb.appPath() + "/bin/orvanta-ui"));
    const QString program =
        sb.placeProgram("/bin/sleep", "home/.OrvantaBackup/Orvanta.app/lib/orvanta-ui-real");
    ASSERT_FALSE(program.isEmpty());
    RunOptions client_opt;
    client_opt.program = program;
    client_opt.arguments = QStringList{"600"};
    BackgroundRun client(sb, client_opt);
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(sb.writeFile(sb.userInstallPath() + "/ui.pid",
                             "pid=" + QByteArray::number(client.pid()) + "\n"));

    const RunResult r = run_launcher();
    EXPECT_TRUE(waitUntil([&] { return client.finishedNow(); }, 10000))
        << "the client still runs beside the new copy: " << r.describe();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(str(sb.appPath()))), "") << r.describe();
}

// Run as root on a home that belongs to someone else (sudo -E), the launcher
// says so in one line and changes nothing there: no per-user folder, no lock,
// no log, no upgrade.
TEST_F(UpgradeTest, RootOnAnotherUsersHomeChangesNothing)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the launcher as root";
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "123");
    sb.handOver();
    if (!testUser().active) {
        ASSERT_EQ(chown(str(sb.home()).c_str(), 65534, 65534), 0);
    }
    const Snapshot before = snapshot(str(sb.home()));
    RunOptions opt;
    opt.keepUser = true;
    const RunResult r = run(sb, opt);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_TRUE(r.err.contains(
        ("launcher: not running as root on '" + sb.home() + "', which belongs to user ").toUtf8()))
        << r.describe();
    EXPECT_EQ(r.err.count('\n'), 1) << r.describe();
    EXPECT_EQ(diff_snapshots(before, snapshot(str(sb.home()))), "");
    EXPECT_FALSE(exists(sb.userInstallPath() + "/launcher.lock"));
    EXPECT_FALSE(exists(sb.userInstallPath() + "/log"));
}

// A home whose name is not UTF-8 is used as the bytes it is: the copy goes
// there, and no second folder with a mangled name appears beside it.
TEST_F(UpgradeTest, HomeThatIsNotUtf8IsUsedAsItsBytes)
{
    const Entries package = client_tree("124");
    ASSERT_EQ(install_package(sb, "124", package), "");
    const std::string home = str(sb.base()) + "/h\xff\xfe"
                                              "e";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    if (testUser().active) {
        ASSERT_EQ(chown(home.c_str(), testUser().uid, testUser().gid), 0);
    }
    RunOptions opt;
    opt.program = "/bin/sh";
    // The environment of QProcess holds text: the name's bytes are made by the shell.
    opt.arguments = QStringList{"-c", "HOME=\"$1$(printf '\\377\\376')e\" exec \"$2\"", "sh",
                                sb.base() + "/h", sb.launcher()};
    const RunResult r = run(sb, opt);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(diff_snapshots(tree_of(package), snapshot(home + "/.OrvantaBackup/Orvanta.app")), "")
        << r.describe();
    EXPECT_TRUE(path_exists(home + "/.OrvantaBackup/log/launcher.log"));
    EXPECT_TRUE(path_exists(home + "/.OrvantaBackup/launcher.lock"));
    std::vector<std::string> homes;
    DIR *dir = opendir(str(sb.base()).c_str());
    ASSERT_NE(dir, nullptr);
    while (const struct dirent *e = readdir(dir))
        if (e->d_name[0] == 'h' && std::string(e->d_name) != "home")
            homes.push_back(e->d_name);
    closedir(dir);
    EXPECT_EQ(homes, std::vector<std::string>{"h\xff\xfe"
                                              "e"})
        << "no mangled twin";
    // Qt's removal of the sandbox cannot name it.
    std::system(("rm -rf '" + home + "'").c_str());
}

} // namespace
