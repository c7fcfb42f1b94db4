// Stopping the running client before an upgrade and starting it after every
// run, with the installed launcher and the sample client as real processes.
// Every case that could send a signal runs in a pid namespace of its own, so a
// wrong signal cannot reach anything outside it.

#include "package_builder.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"
#include "param_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

typedef std::vector<ArchiveEntry> Entries;

// A private copy holding the sample client: its executable, its start-stop
// script and its version file.
Entries sample_client(const std::string &build)
{
    // A test steps the launcher's clock alone (libfaketime, preloaded): the
    // client it starts keeps the true clock, as a client started earlier does.
    std::string start_stop = read_file(SAMPLE_START_STOP);
    start_stop.insert(start_stop.find('\n') + 1, "unset LD_PRELOAD\n");
    return {
        ArchiveEntry::file("INFO", "[Version]\nmajor_version=3\nminor_version=1\nbuild_version=" +
                                       build + "\nicon_overlay_version=7\n"),
        ArchiveEntry::dir("bin"),
        ArchiveEntry::file("bin/orvanta-ui", read_file(SAMPLE_CLIENT), 0755),
        ArchiveEntry::dir("package"),
        ArchiveEntry::file("package/start-stop", start_stop, 0755),
    };
}

std::map<std::string, std::string> parse_report(const QByteArray &out)
{
    std::map<std::string, std::string> kv;
    std::istringstream in(out.toStdString());
    for (std::string line; std::getline(in, line);) {
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            kv[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return kv;
}

// Why no pid namespace can be made here, or an empty string when one can.
std::string pid_namespace_unavailable()
{
    static const std::string why = [] {
        if (geteuid() != 0)
            return std::string("making a pid namespace needs root");
        if (access("/usr/bin/unshare", X_OK) != 0)
            return std::string("/usr/bin/unshare (package util-linux) is missing");
        QProcess probe;
        probe.start("/usr/bin/unshare",
                    {"--pid", "--fork", "--kill-child", "--mount-proc", "/bin/true"});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            return "no pid namespace here: " +
                   QString::fromLocal8Bit(probe.readAllStandardError()).trimmed().toStdString();
        return std::string();
    }();
    return why;
}

class ClientControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_SANDBOX(sb);
        ASSERT_TRUE(sb.setLogLevels(verbose_levels()));
        ASSERT_EQ(install_package(sb, "124", sample_client("124")), "");
        QDir().mkpath(sb.userInstallPath());
        materialize(str(sb.appPath()), sample_client("123"));
    }

    // Runs the harness in a fresh pid namespace; env adds to the sandbox's
    // (LAUNCHER_CLOCK steps the launcher's wall clock).
    // The harness runs as root and starts the launcher, the client and its
    // other processes as the user launchers run as.
    std::map<std::string, std::string> run_in_namespace(const std::string &which,
                                                         const std::string &value = "",
                                                         const QStringList &env = {})
    {
        RunOptions opt;
        opt.program = "/usr/bin/unshare";
        opt.arguments = QStringList{"--pid",
                                    "--fork",
                                    "--kill-child",
                                    "--mount-proc",
                                    "/bin/sh",
                                    STOP_HARNESS,
                                    sb.launcher(),
                                    QString::fromStdString(which),
                                    QString::fromStdString(value)};
        opt.keepUser = true;
        opt.environment = sb.environment();
        opt.environment.insert("AS", dropToTestUser().join(' '));
        // Someone else than the launcher's user: root, or else nobody.
        opt.environment.insert("OTHER", testUser().active
                                            ? QString()
                                            : "/usr/bin/setpriv --reuid=65534 --regid=65534 "
                                              "--clear-groups --");
        opt.environment.insert("FAKETIME_LIB", FAKETIME_LIB);
        for (const QString &kv : env)
            opt.environment.insert(kv.section('=', 0, 0), kv.section('=', 1));
        last = run(sb, opt);
        EXPECT_EQ(last.exitCode, 0) << last.describe();
        std::map<std::string, std::string> report = parse_report(last.out);
        EXPECT_EQ(report["status"], "0") << last.describe();
        EXPECT_EQ(report.count("error"), 0u) << last.describe();
        return report;
    }

    int elapsed(std::map<std::string, std::string> &report)
    {
        return std::atoi(report["elapsed_ms"].c_str());
    }

    std::string client_log() const { return read_file(str(sb.userInstallPath()) + "/ui.log"); }

    Sandbox sb;
    RunResult last;
};

#define REQUIRE_PID_NAMESPACE()                                                                    \
    if (!pid_namespace_unavailable().empty())                                                      \
    GTEST_SKIP() << pid_namespace_unavailable()

// Steps of the launcher's wall clock against the clock the client's pid file
// was written with: none, a correction by NTP, a hardware clock kept in local
// time.
struct ClockStep {
    const char *name;
    const char *faketime; // FAKETIME's offset, or empty
    int seconds;
};

const ClockStep kClockSteps[] = {{"true_clock", "", 0},
                                 {"ahead_3s", "+3s", 3},
                                 {"behind_3s", "-3s", -3},
                                 {"ahead_1h", "+3600s", 3600},
                                 {"behind_1h", "-3600s", -3600}};

// The harness's environment for the step, after checking that libfaketime is
// there to make it.
QStringList clock_env(const ClockStep &step)
{
    if (!*step.faketime)
        return {};
    EXPECT_EQ(access(FAKETIME_LIB, R_OK), 0) << FAKETIME_LIB << ": install the package faketime";
    return {QString("LAUNCHER_CLOCK=") + step.faketime};
}

// The launcher ran with its clock stepped as asked (within a second of it).
void expect_clock(std::map<std::string, std::string> &report, const ClockStep &step)
{
    if (!*step.faketime)
        return;
    const int offset = std::atoi(report["clock_offset"].c_str());
    EXPECT_NEAR(offset, step.seconds, 1) << "libfaketime did not step the launcher's clock";
}

TEST_F(ClientControlTest, OwnClientIsStoppedAndTheNewOneStarted)
{
    REQUIRE_PID_NAMESPACE();
    auto r = run_in_namespace("own");
    EXPECT_EQ(r["client"], "gone") << last.describe();
    EXPECT_EQ(r["decoy"], "alive");
    EXPECT_EQ(r["new_client"], "alive") << last.describe();
    EXPECT_LT(elapsed(r), 4000) << "a client that ends on SIGTERM is seen gone at the next probe";
    const std::string log = client_log();
    EXPECT_NE(log.find("orvanta-ui build 123"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped by SIGTERM"), std::string::npos) << log;
    EXPECT_NE(log.find("orvanta-ui build 124"), std::string::npos) << log;
    EXPECT_TRUE(last.log.contains("): local appdata exist\n")) << last.describe();
}

TEST_F(ClientControlTest, SlowClientIsWaitedForWithoutKill)
{
    REQUIRE_PID_NAMESPACE();
    auto r = run_in_namespace("own", "", {"ORVANTA_UI_EXIT_DELAY_MS=2000"});
    EXPECT_EQ(r["client"], "gone");
    EXPECT_GE(elapsed(r), 1500);
    EXPECT_LT(elapsed(r), 4500) << "returns at the probe after the client's end";
    EXPECT_NE(client_log().find("stopped by SIGTERM"), std::string::npos) << client_log();
}

TEST_F(ClientControlTest, ClientIgnoringTermIsKilledAfterFiveProbes)
{
    REQUIRE_PID_NAMESPACE();
    auto r = run_in_namespace("own", "", {"ORVANTA_UI_IGNORE_TERM=1"});
    EXPECT_EQ(r["client"], "gone") << last.describe();
    EXPECT_EQ(r["decoy"], "alive");
    EXPECT_GE(elapsed(r), 4500) << "SIGKILL comes after about five seconds";
    EXPECT_LT(elapsed(r), 30000);
    const std::string log = client_log();
    EXPECT_NE(log.find("ignoring SIGTERM"), std::string::npos) << log;
    EXPECT_EQ(log.find("stopped by SIGTERM"), std::string::npos) << log;
    EXPECT_EQ(r["new_client"], "alive");
}

struct NoSignalCase {
    const char *name;
    const char *which;   // harness case
    const char *value;   // pid file content for "line"
    const char *logged;  // text after "): " that the launcher logs, or null
};

class ClientNoSignal : public ClientControlTest, public testing::WithParamInterface<NoSignalCase>
{
};

// Nothing but our own client may receive a signal: in each of these cases the
// client (whose pid the file does not name), the decoy and the namespace's
// first process all survive, and the launcher does not wait.
TEST_P(ClientNoSignal, SendsNoSignalAtAll)
{
    REQUIRE_PID_NAMESPACE();
    const NoSignalCase &c = GetParam();
    auto r = run_in_namespace(c.which, c.value ? c.value : "");
    EXPECT_EQ(r["client"], "alive") << last.describe();
    EXPECT_EQ(r["decoy"], "alive") << last.describe();
    if (r.count("foreign")) {
        EXPECT_EQ(r["foreign"], "alive") << last.describe();
    }
    EXPECT_LT(elapsed(r), 4000) << "no probing of a process that is not ours";
    if (c.logged) {
        EXPECT_TRUE(last.log.contains(c.logged)) << last.describe();
    }
    EXPECT_TRUE(last.log.contains("): user installation is ready")) << "the upgrade goes on";
}

const NoSignalCase kNoSignal[] = {
    {"missing", "missing", nullptr, "does not exist, no need to terminate\n"},
    {"empty", "empty", nullptr, "names no process, nothing to terminate\n"},
    {"fifo", "fifo", nullptr, "Failed to read pid file '"},
    {"malformed", "line", "pid=12 34", "Failed to read pid file '"},
    {"binary", "line", "\x01\x02\x03", "Failed to read pid file '"},
    {"no_pid_key", "line", "other=5", "names no process, nothing to terminate\n"},
    {"minus_one", "line", "pid=-1", "names no process, nothing to terminate\n"},
    {"zero", "line", "pid=0", "names no process, nothing to terminate\n"},
    {"wraps_to_minus_one", "line", "pid=4294967295", "names no process, nothing to terminate\n"},
    {"huge", "line", "pid=99999999999999999999", "names no process, nothing to terminate\n"},
    {"letters", "line", "pid=abc", "names no process, nothing to terminate\n"},
    {"dead_process", "dead", nullptr, nullptr},
    {"first_process", "init", nullptr, "(process 1 is the system's first process)"},
    {"process_of_another_user", "other_user", nullptr, "(it belongs to user "},
};

INSTANTIATE_TEST_SUITE_P(Table, ClientNoSignal, testing::ValuesIn(kNoSignal), ParamName());

// A pid the client once had, now reused by a process of the user that only
// touches the copy: whatever the launcher's clock says, it is not signalled.
struct Bystander {
    const char *name;
    const char *harness_case;
};

const Bystander kBystanders[] = {
    {"unrelated_process", "decoy"},
    {"reader_of_a_file_of_the_copy", "reader"},
    {"shell_working_in_the_copy", "shell_in_copy"},
    {"environment_names_the_copy", "env_names_copy"},
    {"path_holds_the_copy", "path_holds_copy"},
};

class ClientBystanders : public ClientControlTest,
                         public testing::WithParamInterface<std::tuple<Bystander, ClockStep>>
{
};

TEST_P(ClientBystanders, AreNeverSignalled)
{
    REQUIRE_PID_NAMESPACE();
    const Bystander &b = std::get<0>(GetParam());
    const ClockStep &clock = std::get<1>(GetParam());
    auto r = run_in_namespace(b.harness_case, "", clock_env(clock));
    expect_clock(r, clock);
    EXPECT_EQ(r["client"], "alive") << last.describe();
    EXPECT_EQ(r["decoy"], "alive") << last.describe();
    if (r.count("foreign")) {
        EXPECT_EQ(r["foreign"], "alive") << last.describe();
    }
    EXPECT_LT(elapsed(r), 4000) << "no probing of a process that is not ours";
    EXPECT_TRUE(last.log.contains("(it runs no program of the copy), not terminating"))
        << last.describe();
}

INSTANTIATE_TEST_SUITE_P(Table, ClientBystanders,
                         testing::Combine(testing::ValuesIn(kBystanders),
                                          testing::ValuesIn(kClockSteps)),
                         ParamName());

TEST_F(ClientControlTest, ClientOfAnotherCopyIsLeftAlone)
{
    REQUIRE_PID_NAMESPACE();
    materialize(str(sb.home()) + "/other/Orvanta.app", sample_client("123"));
    auto r = run_in_namespace("foreign");
    EXPECT_EQ(r["foreign"], "alive") << last.describe();
    EXPECT_EQ(r["client"], "alive");
    EXPECT_TRUE(last.log.contains("is not the client of '")) << last.describe();
}

// The client in the forms real clients take. Each form is stopped by SIGTERM
// before its files are replaced, whatever the launcher's clock says: its pid
// file names it, it belongs to the user, and a program of the copy runs in
// it, though not always as its executable.
struct ClientForm {
    const char *name;
    const char *harness_case;
    const char *env;              // for the old client, or null
    void (*make)(const Sandbox &sb); // turns the copy into this form, or null
};

// A shell script run by an interpreter with options of its own, from the copy.
void script_with_interpreter_options(const Sandbox &sb)
{
    const QString app = sb.appPath();
    QFile::remove(app + "/bin/orvanta-ui");
    QFile::remove(app + "/package/start-stop");
    const auto exe = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    EXPECT_TRUE(sb.writeFile(app + "/bin/orvanta-ui",
                             "#!/bin/sh\n"
                             "echo \"pid=$$\" > \"$HOME/.OrvantaBackup/ui.pid\"\n"
                             "trap 'echo stopped by SIGTERM >> \"$HOME/.OrvantaBackup/ui.log\"; "
                             "exit 0' TERM\n"
                             "while :; do sleep 0.1; done\n",
                             exe));
    EXPECT_TRUE(sb.writeFile(app + "/package/start-stop",
                             "#!/bin/sh\ncd \"$(dirname \"$0\")/..\" || exit 1\n"
                             "sh -o errexit bin/orvanta-ui </dev/null >/dev/null 2>&1 &\n",
                             exe));
}

// A Python module run with "-m", found through PYTHONPATH; the client's
// executable is the system's interpreter and its command line names no file.
void python_module(const Sandbox &sb)
{
    const QString app = sb.appPath();
    QFile::remove(app + "/package/start-stop");
    EXPECT_TRUE(sb.writeFile(app + "/lib/orvanta_ui.py",
                             "import os, signal, sys, time\n"
                             "user = os.path.join(os.environ['HOME'], '.OrvantaBackup')\n"
                             "def stop(*_):\n"
                             "    with open(os.path.join(user, 'ui.log'), 'a') as log:\n"
                             "        log.write('stopped by SIGTERM\\n')\n"
                             "    sys.exit(0)\n"
                             "signal.signal(signal.SIGTERM, stop)\n"
                             "with open(os.path.join(user, 'ui.pid'), 'w') as f:\n"
                             "    f.write('pid=%d\\n' % os.getpid())\n"
                             "while True:\n"
                             "    time.sleep(0.1)\n"));
    EXPECT_TRUE(sb.writeFile(app + "/package/start-stop",
                             "#!/bin/sh\napp=$(cd \"$(dirname \"$0\")/..\" && pwd)\n"
                             "PYTHONPATH=\"$app/lib\" python3 -m orvanta_ui "
                             "</dev/null >/dev/null 2>&1 &\n",
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner));
}

// A script that leaves the copy at once, as daemons do, run by an interpreter
// by a name relative to the copy.
void script_leaving_the_copy(const Sandbox &sb, const char *program, const char *script,
                             const char *command)
{
    const QString app = sb.appPath();
    QFile::remove(app + "/package/start-stop");
    const auto exe = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    EXPECT_TRUE(sb.writeFile(app + "/" + program, script, exe));
    EXPECT_TRUE(sb.writeFile(app + "/package/start-stop",
                             QByteArray("#!/bin/sh\ncd \"$(dirname \"$0\")/..\" || exit 1\n") +
                                 command + " </dev/null >/dev/null 2>&1 &\n",
                             exe));
}

void python_script_leaving_the_copy(const Sandbox &sb)
{
    script_leaving_the_copy(sb, "lib/client.py",
                            "import os, signal, sys, time\n"
                            "user = os.path.join(os.getcwd(), '..')\n"
                            "os.chdir('/')\n"
                            "def stop(*_):\n"
                            "    with open(os.path.join(user, 'ui.log'), 'a') as log:\n"
                            "        log.write('stopped by SIGTERM\\n')\n"
                            "    sys.exit(0)\n"
                            "signal.signal(signal.SIGTERM, stop)\n"
                            "with open(os.path.join(user, 'ui.pid'), 'w') as f:\n"
                            "    f.write('pid=%d\\n' % os.getpid())\n"
                            "while True:\n"
                            "    time.sleep(0.1)\n",
                            "python3 lib/client.py");
}

void shell_script_leaving_the_copy(const Sandbox &sb)
{
    script_leaving_the_copy(sb, "bin/orvanta-ui.sh",
                            "user=$(cd .. && pwd)\n"
                            "cd /\n"
                            "echo \"pid=$$\" > \"$user/ui.pid\"\n"
                            "trap 'echo stopped by SIGTERM >> \"$user/ui.log\"; exit 0' TERM\n"
                            "while :; do sleep 0.1; done\n",
                            "sh bin/orvanta-ui.sh");
}

// The executable lies outside the copy; the copy holds a link to it.
void linked_executable(const Sandbox &sb)
{
    const QString outside = sb.home() + "/elsewhere/orvanta-ui";
    QDir().mkpath(sb.home() + "/elsewhere");
    EXPECT_TRUE(QFile::rename(sb.appPath() + "/bin/orvanta-ui", outside));
    EXPECT_TRUE(QFile::link(outside, sb.appPath() + "/bin/orvanta-ui"));
}

class ClientForms : public ClientControlTest,
                    public testing::WithParamInterface<std::tuple<ClientForm, ClockStep>>
{
};

TEST_P(ClientForms, AreStoppedBeforeTheirFilesAreReplaced)
{
    REQUIRE_PID_NAMESPACE();
    const ClientForm &c = std::get<0>(GetParam());
    const ClockStep &clock = std::get<1>(GetParam());
    if (c.make)
        c.make(sb);
    QStringList env = clock_env(clock);
    if (c.env)
        env << c.env;
    auto r = run_in_namespace(c.harness_case, "", env);
    expect_clock(r, clock);
    EXPECT_EQ(r["client"], "gone") << last.describe();
    EXPECT_EQ(r["decoy"], "alive");
    EXPECT_EQ(r["new_client"], "alive") << last.describe() << client_log();
    EXPECT_EQ(r["extra"], "0") << "exactly one client runs afterwards\n" << last.describe();
    EXPECT_LT(elapsed(r), 4000) << "stopped by SIGTERM, seen gone at the next probe";
    EXPECT_NE(client_log().find("stopped by SIGTERM"), std::string::npos) << client_log();
    EXPECT_FALSE(last.log.contains("not terminating it")) << last.describe();
}

const ClientForm kClientForms[] = {
    {"sample_client", "own", nullptr, nullptr},
    {"non_dumpable", "own", "ORVANTA_UI_NONDUMPABLE=1", nullptr},
    {"linked_executable", "own", nullptr, linked_executable},
    {"non_dumpable_linked_executable", "own", "ORVANTA_UI_NONDUMPABLE=1", linked_executable},
    {"executable_replaced_while_running", "replaced", nullptr, nullptr},
    {"script_with_interpreter_options", "own", nullptr, script_with_interpreter_options},
    {"python_module", "own", nullptr, python_module},
    {"python_script_leaving_the_copy", "own", nullptr, python_script_leaving_the_copy},
    {"shell_script_leaving_the_copy", "own", nullptr, shell_script_leaving_the_copy},
    {"started_through_a_bind_mount", "bind", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Table, ClientForms,
                         testing::Combine(testing::ValuesIn(kClientForms),
                                          testing::ValuesIn(kClockSteps)),
                         ParamName());

// ---- starting the client: no signals involved ------------------------------

TEST_F(ClientControlTest, StartScriptRunsOnEveryPathAndIsWaitedFor)
{
    // The script takes a while and leaves a mark: the launcher must wait for it.
    const char *const slow_script = "#!/bin/sh\nsleep 1\necho \"$1\" > \"$HOME/started\"\n";
    const struct {
        const char *name;
        const char *package_build;
        bool damaged;
    } cases[] = {{"upgrade", "124", false}, {"no_upgrade", "123", false},
                 {"failed_upgrade", "124", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        ASSERT_SANDBOX(box);
        Entries pkg = sample_client(c.package_build);
        pkg[4].data = slow_script;
        ASSERT_EQ(install_package(box, c.package_build, pkg), "");
        if (c.damaged) {
            ASSERT_TRUE(box.writeFile(box.root() + "/package/orvanta.ovp", "not an archive"));
        }
        Entries copy = sample_client("123");
        copy[4].data = slow_script;
        QDir().mkpath(box.userInstallPath());
        materialize(str(box.appPath()), copy);

        const RunResult r = run(box);
        EXPECT_EQ(r.exitCode, 0) << r.describe();
        EXPECT_EQ(read_file(str(box.home()) + "/started"), "start\n") << r.describe();
    }
}

TEST_F(ClientControlTest, HomeWithABlankStillStartsTheClient)
{
    const QString home = sb.base() + "/home with blank";
    ASSERT_TRUE(QDir().mkpath(home + "/.OrvantaBackup"));
    materialize(str(home) + "/.OrvantaBackup/Orvanta.app", sample_client("124"));
    RunOptions opt;
    opt.environment = sb.environment();
    opt.environment.insert("HOME", home);
    const RunResult r = run(sb, opt);
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    const std::string pid_file = str(home) + "/.OrvantaBackup/ui.pid";
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(QString::fromStdString(pid_file)); }))
        << r.describe();
    // Stop the client started here, after making sure it is the sample client.
    const std::string text = read_file(pid_file);
    const pid_t pid = static_cast<pid_t>(std::atoi(text.c_str() + 4));
    ASSERT_GT(pid, 1);
    char exe[4096] = {};
    ASSERT_GT(readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), exe, sizeof exe - 1), 0);
    ASSERT_EQ(std::string(exe).rfind(str(home), 0), 0u) << exe;
    EXPECT_EQ(kill(pid, SIGTERM), 0);
}

// A start script that cannot run, or fails, is an error in the log naming
// its cause; the launcher still ends with 0.
TEST_F(ClientControlTest, BrokenStartScriptsAreReportedWithTheirCause)
{
    const struct {
        const char *name;
        const char *script; // null: none at all
        bool executable;
        const char *logged;
    } cases[] = {
        {"missing", nullptr, false, "start-stop': No such file or directory (2)\n"},
        {"not_executable", "#!/bin/sh\nexit 0\n", false, "start-stop': Permission denied (13)\n"},
        {"failing", "#!/bin/sh\nexit 3\n", true, "start-stop start' exited with status 3\n"},
        {"killed", "#!/bin/sh\nkill -KILL $$\n", true, "start-stop start' was ended by signal 9"},
        {"not_a_program", "\x7f"
                          "ELF garbage",
         true, "start-stop': Exec format error (8)\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        ASSERT_SANDBOX(box);
        ASSERT_TRUE(box.setLogLevels(verbose_levels()));
        Entries copy = sample_client("124");
        copy.pop_back();
        QDir().mkpath(box.userInstallPath());
        materialize(str(box.appPath()), copy);
        if (c.script) {
            ASSERT_TRUE(box.writeFile(box.appPath() + "/package/start-stop", c.script,
                                      c.executable ? QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner
                                                   : QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner));
        }
        const RunResult r = run(box);
        EXPECT_EQ(r.exitCode, 0) << r.describe();
        EXPECT_FALSE(r.crashed);
        EXPECT_TRUE(r.log.contains("[ERROR]")) << r.describe();
        EXPECT_TRUE(r.log.contains(c.logged)) << r.describe();
    }
}

} // namespace
