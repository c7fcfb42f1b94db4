// The installed launcher, run as a real process in a sandboxed HOME and root.

#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"
#include "param_name.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using orvanta_test::BackgroundRun;
using orvanta_test::QtAppEnvironment;
using orvanta_test::RunOptions;
using orvanta_test::RunResult;
using orvanta_test::Sandbox;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

const char kRunning[] = "): running\n";
const char kNoUpgrade[] = "): no need to upgrade\n";
const char kDone[] = "): done\n";
const char kRefused[] = "[DEBUG] main(";
const char kRefusedText[] = "): app has already launched, return\n";

QByteArray libPathLine(const QString &path)
{
    return "lib path = '" + path.toUtf8() + "'\n";
}

bool contains(const QByteArray &hay, const char *needle)
{
    return hay.contains(needle);
}

// A launcher held up in its last step, the client's start script, while it
// holds the single-instance lock. The script waits only the first time it
// runs, until the test lets it go; it outlives a launcher killed meanwhile.
class GatedLauncher
{
public:
    explicit GatedLauncher(Sandbox &sb, RunOptions opt = {}) : sb_(sb)
    {
        const QString home =
            opt.environment.isEmpty() ? sb.home() : opt.environment.value(QStringLiteral("HOME"));
        gate_ = home + QStringLiteral("/gate");
        const QString app = home + QStringLiteral("/.OrvantaBackup/Orvanta.app");
        orvanta_test::install_copy(sb, "124");
        QFile::remove(app + QStringLiteral("/package/start-stop"));
        ok_ =
            sb.writeFile(app + QStringLiteral("/package/start-stop"),
                         "#!/bin/sh\n"
                         "if mkdir \"$HOME/gate\" 2>/dev/null; then\n"
                         "    : > \"$HOME/gate/reached\"\n"
                         "    while [ -d \"$HOME/gate\" ] && [ ! -e \"$HOME/gate/open\" ]; do\n"
                         "        sleep 0.02\n"
                         "    done\n"
                         "    : > \"$HOME/gate/left\"\n"
                         "fi\n",
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!ok_)
            return;
        run_ = std::make_unique<BackgroundRun>(sb, opt);
        ok_ = orvanta_test::waitUntil(
            [&] { return QFileInfo::exists(gate_ + QStringLiteral("/reached")); });
    }

    bool ok() const { return ok_; }
    BackgroundRun &process() { return *run_; }

    /// Lets the start script end and the launcher with it. The script may
    /// outlive a killed launcher: it is waited for too, so that it never
    /// outlives the test. (It also ends when the gate's folder is removed.)
    RunResult release()
    {
        sb_.writeFile(gate_ + QStringLiteral("/open"), "");
        orvanta_test::waitUntil([&] { return QFileInfo::exists(gate_ + QStringLiteral("/left")); });
        return run_->finish();
    }

private:
    Sandbox &sb_;
    QString gate_;
    bool ok_ = false;
    std::unique_ptr<BackgroundRun> run_;
};

} // namespace

// Every file of the installed root is on the list kept beside this test, and
// every file of the list is installed: a plug-in dropped from (or added to) the
// install rules shows here. After a deliberate change, regenerate the list with
//   (cd build/test-install && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
TEST(InstalledLayoutTest, FilesAreThoseOfTheManifest)
{
    const QString root = orvanta_test::installedRoot();
    QStringList installed;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        installed << QDir(root).relativeFilePath(it.next());
    installed.sort();

    QFile list(QStringLiteral(INSTALL_MANIFEST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << INSTALL_MANIFEST;
    QStringList expected =
        QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    expected.sort();

    for (const QString &file : installed)
        EXPECT_TRUE(expected.contains(file))
            << "installed, not on the list: " << file.toStdString();
    for (const QString &file : expected)
        EXPECT_TRUE(installed.contains(file))
            << "on the list, not installed: " << file.toStdString();
}

TEST(InstalledLayoutTest, HoldsTheProgramThePlugInsAndARealIcon)
{
    const QString root = orvanta_test::installedRoot();
    EXPECT_TRUE(QFileInfo(root + "/bin/launcher").isExecutable());
    EXPECT_TRUE(QFileInfo::exists(root + "/lib/plugins/platforms/libqoffscreen.so"));
    EXPECT_TRUE(QFileInfo::exists(root + "/lib/plugins/platforms/libqxcb.so"));
    // Wayland: the platform, and the shell integration that current compositors speak.
    EXPECT_TRUE(QFileInfo::exists(root + "/lib/plugins/platforms/libqwayland-generic.so"));
    EXPECT_TRUE(QFileInfo::exists(root + "/lib/plugins/wayland-shell-integration/libxdg-shell.so"));

    const QImage icon(root + "/images/ico_72_orvanta.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(72, 72));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "corners are transparent";
    EXPECT_EQ(qAlpha(icon.pixel(36, 60)), 255) << "the shield is opaque";
}

struct LibPathCase {
    const char *name;
    const char *program; // as started; "%bin" is the sandbox's root/bin
    const char *cwd;     // "%root", "%bin" or "%home"
    const char *shown;   // expected plug-in path; "%root" is the sandbox's root
    bool throughSearchPath;
};

class LibPathTest : public testing::TestWithParam<LibPathCase>
{
};

TEST_P(LibPathTest, PrintsThePlugInFolderAndRuns)
{
    const LibPathCase &c = GetParam();
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    auto expand = [&](QString s) {
        return s.replace("%bin", sb.root() + "/bin")
            .replace("%root", sb.root())
            .replace("%home", sb.home());
    };
    RunOptions opt;
    opt.workingDirectory = expand(c.cwd);
    opt.environment = sb.environment();
    if (c.throughSearchPath) {
        // The shell finds the program through PATH and passes its bare name as argv[0].
        opt.environment.insert("PATH", sb.root() + "/bin:" + opt.environment.value("PATH"));
        opt.program = "/bin/sh";
        opt.arguments = QStringList{"-c", QStringLiteral("exec %1").arg(c.program)};
    } else {
        opt.program = expand(c.program);
    }

    const RunResult r = orvanta_test::run(sb, opt);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_FALSE(r.crashed) << r.describe();
    EXPECT_EQ(r.out, libPathLine(expand(c.shown))) << r.describe();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibPathTest,
    testing::Values(LibPathCase{"Absolute", "%bin/launcher", "%home", "%root/lib/plugins", false},
                    LibPathCase{"RelativeFromBin", "./launcher", "%bin", "../lib/plugins", false},
                    LibPathCase{"RelativeFromRoot", "bin/launcher", "%root", "lib/plugins", false},
                    LibPathCase{"BareNameFromSearchPath", "launcher", "%home", "%root/lib/plugins",
                                true}),
    ParamName());

struct LevelCase {
    const char *name;
    const char *levels; // content of root/log/launcher.debug, or null for none
    bool debugLogged;
};

class NoUpgradeRunTest : public testing::TestWithParam<LevelCase>
{
};

// Without an upgrade the whole run is the worker's sequence and the exit.
TEST_P(NoUpgradeRunTest, CreatesTheLogAndExitsWithZero)
{
    const LevelCase &c = GetParam();
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    orvanta_test::install_copy(sb, "124"); // the package has no version file: build 0
    if (c.levels) {
        ASSERT_TRUE(sb.setLogLevels(c.levels));
    }

    const RunResult r = orvanta_test::run(sb);
    ASSERT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_FALSE(r.crashed) << r.describe();
    EXPECT_TRUE(QFileInfo(sb.logFile()).isFile()) << r.describe();
    EXPECT_EQ(r.out, libPathLine(sb.root() + "/lib/plugins"));
    EXPECT_FALSE(contains(r.log, "[ERROR]")) << r.describe();
    EXPECT_FALSE(contains(r.log, kRefusedText)) << r.describe();
    for (const char *line : {kRunning, kNoUpgrade, kDone})
        EXPECT_EQ(contains(r.log, line), c.debugLogged) << line << r.describe();
    if (c.debugLogged) {
        EXPECT_LT(r.log.indexOf(kRunning), r.log.indexOf(kDone));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoUpgradeRunTest,
                         testing::Values(LevelCase{"DefaultThreshold", nullptr, false},
                                         LevelCase{"LauncherDebug", "launcher_debug=7\n", true}),
                         ParamName());

TEST(LauncherProcessTest, RunsOnWhenTheLogFolderCannotBeCreated)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_TRUE(sb.writeFile(sb.userInstallPath(), "a file where the folder belongs"));

    const RunResult r = orvanta_test::run(sb);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_FALSE(r.crashed) << r.describe();
    EXPECT_EQ(r.out, libPathLine(sb.root() + "/lib/plugins"));
    EXPECT_TRUE(QFileInfo(sb.userInstallPath()).isFile());
}

TEST(SingleInstanceTest, SecondLauncherIsRefusedWhileTheFirstRuns)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_TRUE(sb.setLogLevels("launcher_debug=7\n"));
    GatedLauncher first(sb);
    ASSERT_TRUE(first.ok());

    // Both write the same log: the second adds its refusal and nothing else.
    const RunResult second = orvanta_test::run(sb);
    EXPECT_EQ(second.exitCode, 0) << second.describe();
    EXPECT_EQ(second.out, libPathLine(sb.root() + "/lib/plugins"));
    EXPECT_TRUE(contains(second.log, kRefused) && contains(second.log, kRefusedText))
        << second.describe();
    EXPECT_EQ(second.log.count(kRunning), 1) << second.describe();
    EXPECT_FALSE(contains(second.log, "[WARNING]")) << second.describe();

    // The first one was only held up: it runs its sequence and ends normally.
    const RunResult r = first.release();
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_TRUE(contains(r.log, kDone)) << r.describe();

    const RunResult third = orvanta_test::run(sb);
    EXPECT_EQ(third.exitCode, 0) << third.describe();
    EXPECT_EQ(third.log.count(kRunning), 2) << third.describe();
    EXPECT_EQ(third.log.count(kRefusedText), 1) << third.describe();
}

struct OtherStartCase {
    const char *name;
    bool otherRoot;
    bool otherTmp;
    bool otherHome;
    bool refused;
};

class OtherStartTest : public testing::TestWithParam<OtherStartCase>
{
};

// One launcher per per-user folder: the root it was started from and the
// temporary folder do not matter, another HOME is another user's folder.
TEST_P(OtherStartTest, IsRefusedExactlyWhenItSharesTheHome)
{
    const OtherStartCase &c = GetParam();
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_TRUE(sb.setLogLevels("launcher_debug=7\n"));
    GatedLauncher first(sb);
    ASSERT_TRUE(first.ok());

    RunOptions opt;
    opt.environment = sb.environment();
    QString home = sb.home();
    if (c.otherRoot) {
        const QString otherRoot = sb.copyInstalledTree("other-root");
        ASSERT_FALSE(otherRoot.isEmpty());
        ASSERT_TRUE(sb.writeFile(otherRoot + "/log/launcher.debug", "launcher_debug=7\n",
                                 QFileDevice::ReadOwner | QFileDevice::ReadOther));
        opt.program = otherRoot + "/bin/launcher";
    }
    if (c.otherTmp) {
        ASSERT_TRUE(QDir().mkpath(sb.base() + "/other-tmp"));
        opt.environment.insert("TMPDIR", sb.base() + "/other-tmp");
    }
    if (c.otherHome) {
        home = sb.base() + "/other-home";
        ASSERT_TRUE(QDir().mkpath(home));
        opt.environment.insert("HOME", home);
    }
    RunResult other = orvanta_test::run(sb, opt);
    const QByteArray log = QByteArray::fromStdString(
        read_file(orvanta_test::str(home + "/.OrvantaBackup/log/launcher.log")));
    EXPECT_EQ(other.exitCode, 0) << other.describe();
    EXPECT_EQ(contains(log, kRefusedText), c.refused) << log.toStdString();
    EXPECT_EQ(log.count(kDone), c.refused ? 0 : 1) << log.toStdString();
    EXPECT_EQ(first.release().exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherStartTest,
    testing::Values(OtherStartCase{"OtherRoot", true, false, false, true},
                    OtherStartCase{"OtherTemporaryFolder", false, true, false, true},
                    OtherStartCase{"OtherRootAndTemporaryFolder", true, true, false, true},
                    OtherStartCase{"OtherHome", false, false, true, false}),
    ParamName());

// The kernel drops the lock of a killed holder, and nothing the holder
// started keeps it: its start script, still running, must not hold it.
TEST(SingleInstanceTest, LauncherRunsAfterTheHolderWasKilled)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_TRUE(sb.setLogLevels("launcher_debug=7\n"));
    GatedLauncher first(sb);
    ASSERT_TRUE(first.ok());
    first.process().kill9();

    const RunResult next = orvanta_test::run(sb);
    EXPECT_EQ(next.exitCode, 0) << next.describe();
    EXPECT_EQ(next.log.count(kDone), 1) << next.describe();
    EXPECT_FALSE(contains(next.log, kRefusedText)) << next.describe();
    first.release();
}

// Whatever stands where the lock file belongs, the launcher neither waits nor
// refuses itself: it says so once and does its work unlocked.
TEST(SingleInstanceTest, LockFileThatCannotBeLockedIsReportedOnce)
{
    const struct {
        const char *name;
        bool (*make)(const QString &path);
    } cases[] = {
        {"folder", [](const QString &p) { return QDir().mkpath(p); }},
        {"fifo", [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"link", [](const QString &p) { return QFile::link(p + ".target", p); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox sb;
        ASSERT_SANDBOX(sb);
        orvanta_test::install_copy(sb, "124");
        const QString lock = sb.userInstallPath() + "/launcher.lock";
        ASSERT_TRUE(c.make(lock));
        const RunResult r = orvanta_test::run(sb);
        EXPECT_EQ(r.exitCode, 0) << r.describe();
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.log.count("): cannot lock the per-user folder ("), 1) << r.describe();
        EXPECT_FALSE(QFileInfo::exists(lock + ".target")) << "a link is never followed";
    }
}

TEST(SingleInstanceTest, ReadOnlyPerUserFolderRunsUnlocked)
{
    if (!orvanta_test::launchersUnprivileged())
        GTEST_SKIP() << "root writes into read-only folders; runs when launchers run as a user";
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_TRUE(sb.setLogLevels("launcher_debug=7\nservice_debug=7\n"));
    orvanta_test::install_copy(sb, "124");
    QFile::remove(sb.appPath() + "/package/start-stop");
    ASSERT_TRUE(sb.writeFile(sb.appPath() + "/package/start-stop",
                             "#!/bin/sh\n: > \"$HOME/started\"\n",
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner));
    ASSERT_TRUE(QDir().mkpath(sb.userInstallPath() + "/log"));
    sb.handOver();
    ASSERT_EQ(chmod(QFile::encodeName(sb.userInstallPath()).constData(), 0555), 0);

    const RunResult r = orvanta_test::run(sb);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(r.log.count("): cannot lock the per-user folder ("), 1) << r.describe();
    EXPECT_TRUE(contains(r.log, kDone)) << r.describe();
    EXPECT_TRUE(QFileInfo::exists(sb.home() + "/started")) << "the client is still started";
}
