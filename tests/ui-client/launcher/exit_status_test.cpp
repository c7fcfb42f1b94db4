// The installed launcher ends with status 0 whatever happens around it: its
// standard output a pipe nobody reads, its display gone in the middle of an
// upgrade. And what it starts gets the signal dispositions a program expects.

#include "display_fixture.h"
#include "package_builder.h"
#include "qt_print.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

// A client whose start script notes, in HOME, the signals it ignores and
// blocks (through a program it executes, which keeps both), as /proc gives them (hexadecimal masks,
// bit n-1 for signal n).
std::vector<ArchiveEntry> signalNotingClient(const std::string &build)
{
    std::vector<ArchiveEntry> entries = client_tree(build);
    for (ArchiveEntry &e : entries)
        if (e.path == "package/start-stop")
            e.data = "#!/bin/sh\nexec grep -E '^Sig(Ign|Blk):' /proc/self/status > "
                     "\"$HOME/signals\"\n";
    return entries;
}

unsigned long long signalMask(const std::string &noted, const std::string &name)
{
    const size_t at = noted.find(name + ":");
    if (at == std::string::npos)
        return ~0ull;
    return std::strtoull(noted.c_str() + at + name.size() + 1, nullptr, 16);
}

// Standard output is a pipe whose reading end is closed before the launcher
// starts, with SIGPIPE at its default: the first print would end it.
TEST(ExitStatus, ZeroWithStandardOutputAClosedPipe)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    ASSERT_EQ(install_package(sb, "124", signalNotingClient("124")), "");
    install_copy(sb, "123");
    RunOptions opt;
    opt.program = "/usr/bin/python3";
    opt.arguments = QStringList{"-c",
                                "import os, signal, sys\n"
                                "signal.signal(signal.SIGPIPE, signal.SIG_DFL)\n"
                                "r, w = os.pipe()\n"
                                "os.close(r)\n"
                                "os.dup2(w, 1)\n"
                                "os.execv(sys.argv[1], sys.argv[1:])\n",
                                sb.launcher()};
    const RunResult r = run(sb, opt);
    EXPECT_FALSE(r.crashed) << r.describe();
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_NE(read_file(str(sb.appPath()) + "/INFO").find("build_version=124"), std::string::npos)
        << r.describe();

    // The client's start script gets SIGPIPE back at its default, and no mask.
    const std::string noted = read_file(str(sb.home()) + "/signals");
    ASSERT_FALSE(noted.empty()) << "the client was not started: " << r.describe();
    const unsigned long long sigpipe = 1ull << (13 - 1);
    EXPECT_EQ(signalMask(noted, "SigIgn") & sigpipe, 0u) << noted;
    EXPECT_EQ(signalMask(noted, "SigBlk"), 0u) << noted;
}

// The X server ends while the launcher waits for the old client to stop: Qt
// ends the process, which must still exit with 0 and leave its lock free, so
// that the next start finishes the job.
class ExitStatusOnDisplay : public OnXvfb<>
{
};

TEST_F(ExitStatusOnDisplay, ZeroWhenTheDisplayGoesAwayMidUpgrade)
{
    ASSERT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, "123");

    // The old client: a script of the copy that ignores SIGTERM, so that stopping
    // it keeps the dialog up for five seconds.
    const QString script = sb.appPath() + "/bin/stubborn-client";
    ASSERT_TRUE(sb.writeFile(script, "trap '' TERM\nwhile :; do sleep 1; done\n"));
    RunOptions clientOpt;
    clientOpt.program = "/bin/sh";
    clientOpt.arguments = QStringList{script};
    BackgroundRun client(sb, clientOpt);
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(sb.writeFile(sb.userInstallPath() + "/ui.pid",
                             QStringLiteral("pid=%1\n").arg(client.pid()).toUtf8()));

    BackgroundRun launcher(sb, onDisplay());
    ASSERT_TRUE(launcher.started());
    // Once the dialog is on the screen (Qt's xcb plug-in does not survive a
    // connection lost in the middle of making a window).
    const QString xwininfo = findProgram("xwininfo");
    if (xwininfo.isEmpty())
        GTEST_SKIP() << "xwininfo (package x11-utils) is not installed";
    ASSERT_TRUE(waitUntil([&] {
        return x->runClient(xwininfo, {"-root", "-tree"}).contains("\"Orvanta Backup\"") ||
               launcher.finishedNow();
    }));
    ASSERT_FALSE(launcher.finishedNow()) << "the dialog did not stay up";
    x.reset(); // the X server ends

    const RunResult r = launcher.finish();
    EXPECT_FALSE(r.timedOut) << r.describe();
    EXPECT_FALSE(r.crashed) << r.describe();
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_TRUE(r.log.contains("): the toolkit ended the event loop")) << r.describe();

    // The lock is free and the next start, without a display, finishes the job.
    const RunResult next = run(sb);
    EXPECT_EQ(next.exitCode, 0) << next.describe();
    EXPECT_NE(read_file(str(sb.appPath()) + "/INFO").find("build_version=124"), std::string::npos)
        << next.describe();
}

} // namespace
