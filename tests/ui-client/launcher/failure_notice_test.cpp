// What the user is told when an upgrade fails or nothing can be started: the
// installed launcher under Xvfb, spied on (dialog_spy.cpp), shows a notice in
// the user's language, answered by the spy; then the client starts and the
// exit status is 0. Without a display the run goes on with a line in the log.

#include "catalogue.h"
#include "dialog_spy.h"
#include "display_fixture.h"
#include "package_builder.h"
#include "qt_print.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "upgrade_fixture.h"
#include "param_name.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

const char kUpgradeFailed[] = "The upgrade failed. Please install Orvanta Backup again.";
const char kDiskFull[] = "There is not enough free space on the local disk.";
const char kInitFailed[] = "Orvanta Backup could not be started.";

// A client whose start script adds "client: started" to the spy's notes, so
// that its place among them shows whether it started after the notice.
std::vector<ArchiveEntry> notingClient(const std::string &build)
{
    std::vector<ArchiveEntry> entries = client_tree(build);
    for (ArchiveEntry &e : entries)
        if (e.path == "package/start-stop")
            e.data = "#!/bin/sh\necho 'client: started' >> \"$ORVANTA_DIALOG_SPY\"\n";
    return entries;
}

// Damages the package's archive: its bytes are no archive at all.
void damagePackage(const Sandbox &sb)
{
    ASSERT_TRUE(sb.writeFile(sb.root() + "/package/orvanta.ovp", QByteArray(4096, 'x')));
}

struct NoticeCase {
    const char *name;
    const char *locale;
    const char *catalogue; // the embedded catalogue the locale selects
    bool damaged;          // a package whose archive is damaged, else none at all
    bool copy;             // a private copy of build 123 in place
    const char *text;      // the English text of the notice
    const char *logged;    // a line of the log naming the cause
};

void PrintTo(const NoticeCase &c, std::ostream *os)
{
    *os << c.name;
}

class FailureNotice : public OnXvfb<testing::TestWithParam<NoticeCase>>
{
};

TEST_P(FailureNotice, IsShownThenTheClientStarts)
{
    const NoticeCase &c = GetParam();
    const Catalogue catalogue(c.catalogue);
    ASSERT_TRUE(catalogue.loaded()) << c.catalogue;
    auto tr = [&](const char *english) { return catalogue.tr(english); };

    if (c.damaged) {
        ASSERT_EQ(install_package(sb, "124", notingClient("124")), "");
        damagePackage(sb);
    }
    if (c.copy) {
        QDir().mkpath(sb.userInstallPath());
        materialize(str(sb.appPath()), notingClient("123"));
    }
    RunOptions opt = onDisplay();
    opt.environment.insert("LANG", c.locale);
    const SpiedRun r = run_spied(sb, opt);
    EXPECT_EQ(r.result.exitCode, 0) << r.result.describe();

    const int text = r.noted.indexOf("notice-text: " + tr(c.text));
    ASSERT_GE(text, 0) << r.describe();
    EXPECT_TRUE(r.noted.contains("notice-title: " + tr("Orvanta Backup"))) << r.describe();
    EXPECT_EQ(r.noted.filter("notice-button: "), QStringList{"notice-button: " + tr("OK")})
        << r.describe();
    if (c.copy) {
        const int started = r.noted.indexOf("client: started");
        EXPECT_GT(started, r.noted.indexOf("notice: answered")) << r.describe();
    }
    EXPECT_TRUE(r.result.log.contains(c.logged)) << r.result.describe();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailureNotice,
    testing::Values(NoticeCase{"DamagedPackage", "C.UTF-8", "enu", true, true, kUpgradeFailed,
                               "): Failed to upgrade package\n"},
                    NoticeCase{"DamagedPackageInGerman", "de_DE.UTF-8", "deu", true, true,
                               kUpgradeFailed, "): Failed to upgrade package\n"},
                    NoticeCase{"NoPackageNoCopy", "C.UTF-8", "enu", false, false, kInitFailed,
                               "/package/orvanta.ovp' cannot be read: No such file or directory\n"},
                    NoticeCase{"DamagedPackageNoCopy", "de_DE.UTF-8", "deu", true, false,
                               kInitFailed, "/package/orvanta.ovp' could not be installed\n"}),
    ParamName());

// Without a display nobody could answer: the run goes on at once.
TEST(FailureNoticeWithoutDisplay, IsLoggedAndTheClientStarts)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_EQ(install_package(sb, "124", notingClient("124")), "");
    damagePackage(sb);
    QDir().mkpath(sb.userInstallPath());
    materialize(str(sb.appPath()), notingClient("123"));
    const SpiedRun r = run_spied(sb, RunOptions());
    EXPECT_EQ(r.result.exitCode, 0) << r.result.describe();
    EXPECT_TRUE(r.noted.filter("notice").isEmpty()) << r.describe();
    EXPECT_TRUE(r.noted.contains("client: started")) << r.describe();
    EXPECT_TRUE(r.result.log.contains("): no display to tell the user of the failure\n"))
        << r.result.describe();
}

// With the per-user folder on a tmpfs too small for the package, in a private
// mount namespace: the notice says the disk is full, and the old copy starts.
class FailureNoticeOnAFullDisk : public OnXvfb<>
{
};

TEST_F(FailureNoticeOnAFullDisk, SaysSo)
{
    if (geteuid() != 0 || access("/usr/bin/unshare", X_OK) != 0)
        GTEST_SKIP() << "mounting a small file system needs root and unshare";
    std::vector<ArchiveEntry> package = notingClient("124");
    package.push_back(ArchiveEntry::file("lib/huge.bin", std::string(3 << 20, 'h')));
    ASSERT_EQ(install_package(sb, "124", package), "");
    QDir().mkpath(sb.userInstallPath());
    materialize(str(sb.appPath()), notingClient("123"));

    // The spy's notes go outside the small file system; the spy is preloaded
    // into the launcher only, not into the tools that make the mount.
    const QString saved = sb.base() + "/user-saved";
    const QString spy = sb.base() + "/spy.txt";
    const QString library = sb.placeProgram(DIALOG_SPY, "dialog_spy.so");
    QString mount_options = "size=2m";
    if (testUser().active)
        mount_options +=
            QStringLiteral(",uid=%1,gid=%2,mode=0755").arg(testUser().uid).arg(testUser().gid);
    const QString script =
        QStringLiteral("set -e; cp -a '%1' '%2'; mount -t tmpfs -o '%3' tmpfs '%1'; "
                       "cp -a '%2'/. '%1'/; exec %4 env LD_PRELOAD='%5' '%6'")
            .arg(sb.userInstallPath(), saved, mount_options, dropToTestUser().join(' '), library,
                 sb.launcher());
    RunOptions opt = onDisplay();
    opt.program = "/usr/bin/unshare";
    opt.arguments = QStringList{"-m", "--propagation", "private", "/bin/sh", "-c", script};
    opt.keepUser = true;
    opt.environment.insert("ORVANTA_DIALOG_SPY", spy);
    opt.environment.insert("ASAN_OPTIONS",
                           opt.environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    SpiedRun r;
    r.result = run(sb, opt);
    r.noted = QString::fromUtf8(QByteArray::fromStdString(read_file(str(spy))))
                  .split('\n', Qt::SkipEmptyParts);
    if (r.result.exitCode != 0 && r.result.err.contains("unshare"))
        GTEST_SKIP() << "no private mount namespace here: " << r.result.err.toStdString();
    EXPECT_EQ(r.result.exitCode, 0) << r.result.describe();
    EXPECT_TRUE(r.noted.contains(QStringLiteral("notice-text: ") + kDiskFull)) << r.describe();
    EXPECT_GT(r.noted.indexOf("client: started"), r.noted.indexOf("notice: answered"))
        << r.describe();
}

} // namespace
