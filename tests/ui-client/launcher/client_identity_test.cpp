// Which process is the client of a copy: real processes in the forms clients
// and bystanders take, examined as the launcher examines the pid of its pid
// file. Nothing here sends a signal other than to the test's own children.

#include "linux/client-process.h"

#include "temp_dir.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

const char kPythonClient[] = "import os, time\n"
                             "os.chdir('/')\n"
                             "open(os.environ['T'] + '/ready', 'w').close()\n"
                             "time.sleep(600)\n";
const char kShellClient[] = "cd /\n"
                            ": > \"$T/ready\"\n"
                            "while :; do sleep 1; done\n";

struct IdentityCase {
    const char *name;
    // Run by /bin/sh -c with $A the copy and $T the test's folder; it creates
    // $T/ready once the process has settled (or just before its exec).
    const char *command;
    ClientProcess::Identity want;
};

class ClientIdentity : public testing::TestWithParam<IdentityCase>
{
protected:
    void SetUp() override
    {
        app = tmp.path("home/.OrvantaBackup/Orvanta.app");
        ASSERT_EQ(std::system(("mkdir -p '" + app + "/bin' '" + app + "/lib/client_mod' && cp " +
                               "/bin/sleep '" + app + "/bin/prog' && ln -s /bin/sleep '" + app +
                               "/bin/link' && mkfifo '" + tmp.path("fifo") + "'")
                                  .c_str()),
                  0);
        tmp.write("home/.OrvantaBackup/Orvanta.app/INFO", "[Version]\nbuild_version=123\n");
        tmp.write("home/.OrvantaBackup/Orvanta.app/lib/client.py", kPythonClient);
        tmp.write("home/.OrvantaBackup/Orvanta.app/lib/client_mod/__main__.py", kPythonClient);
        tmp.write("home/.OrvantaBackup/Orvanta.app/bin/client.sh", kShellClient);
        tmp.write("outside.sh", "sleep 600\n");
        ASSERT_EQ(symlink(tmp.path("home").c_str(), tmp.path("alias").c_str()), 0);
    }

    void TearDown() override
    {
        if (child > 0) {
            kill(-child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

    // Starts the command and waits until it has settled.
    pid_t start(const std::string &command)
    {
        const std::string a = "A=" + app, t = "T=" + tmp.path();
        std::vector<std::string> env_text{a, t};
        for (char **e = environ; *e; ++e)
            env_text.push_back(*e);
        std::vector<char *> envp;
        for (std::string &e : env_text)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        std::string sh = "/bin/sh", dash_c = "-c", cmd = command;
        char *argv[] = {&sh[0], &dash_c[0], &cmd[0], nullptr};
        // A group of its own, so that whatever it starts ends with it.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr, 0);
        const int spawned_ok = posix_spawn(&child, "/bin/sh", nullptr, &attr, argv, envp.data());
        posix_spawnattr_destroy(&attr);
        if (spawned_ok != 0)
            return -1;
        const std::string spawned = sh + '\0' + dash_c + '\0' + cmd + '\0';
        for (int i = 0; i < 1000; ++i) {
            const std::string cmdline = read_file("/proc/" + std::to_string(child) + "/cmdline");
            if (path_exists(tmp.path("ready")) && !cmdline.empty() && cmdline != spawned)
                return child;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    TempDir tmp{"client-identity"};
    std::string app;
    pid_t child = -1;
};

TEST_P(ClientIdentity, IsDecidedByTheProgramItRuns)
{
    const IdentityCase &c = GetParam();
    const pid_t pid = start(c.command);
    ASSERT_GT(pid, 0) << "the process did not settle: " << c.command;
    // The copy as the launcher may name it: by its own path, or through a
    // link to the home folder.
    for (const std::string &copy : {app, tmp.path("alias/.OrvantaBackup/Orvanta.app")}) {
        SCOPED_TRACE(copy);
        ClientProcess process(pid, copy);
        EXPECT_FALSE(process.gone());
        EXPECT_EQ(process.identity(), c.want) << process.why();
    }
}

const IdentityCase kCases[] = {
    // The client, in the forms it may take.
    {"executable_in_the_copy", "cd / && : > \"$T/ready\" && exec \"$A/bin/prog\" 600",
     ClientProcess::Ours},
    {"started_by_a_relative_name", "cd \"$A\" && : > \"$T/ready\" && exec bin/prog 600",
     ClientProcess::Ours},
    {"link_in_the_copy_to_a_program_elsewhere",
     "cd / && : > \"$T/ready\" && exec \"$A/bin/link\" 600", ClientProcess::Ours},
    {"started_through_another_path_to_the_copy",
     ": > \"$T/ready\" && exec \"$T/alias/.OrvantaBackup/Orvanta.app/bin/prog\" 600",
     ClientProcess::Ours},
    {"loaded_by_the_dynamic_loader",
     ": > \"$T/ready\" && exec /lib64/ld-linux-x86-64.so.2 \"$A/bin/prog\" 600",
     ClientProcess::Ours},
    {"shell_script_that_leaves_the_copy", "cd \"$A\" && exec sh bin/client.sh",
     ClientProcess::Ours},
    {"shell_script_with_interpreter_options", "cd \"$A\" && exec sh -o errexit bin/client.sh",
     ClientProcess::Ours},
    {"python_script_that_leaves_the_copy", "cd \"$A\" && exec python3 lib/client.py",
     ClientProcess::Ours},
    {"python_module_along_pythonpath", "cd / && PYTHONPATH=\"$A/lib\" exec python3 -m client_mod",
     ClientProcess::Ours},
    {"python_script_after_an_option_value", "cd \"$A\" && exec python3 -W ignore lib/client.py",
     ClientProcess::Ours},
    // Processes that merely touch the copy.
    {"shell_working_in_the_copy", "cd \"$A\" && : > \"$T/ready\" && exec sh -s 0<>\"$T/fifo\"",
     ClientProcess::NotOurs},
    {"program_working_in_the_copy", "cd \"$A\" && : > \"$T/ready\" && exec sleep 600",
     ClientProcess::NotOurs},
    {"environment_names_the_copy", ": > \"$T/ready\" && ORVANTA_HOME=\"$A\" exec sleep 600",
     ClientProcess::NotOurs},
    {"path_holds_the_copy", ": > \"$T/ready\" && PATH=\"$A/bin:$PATH\" exec sleep 600",
     ClientProcess::NotOurs},
    {"reader_of_a_file_of_the_copy", ": > \"$T/ready\" && exec tail -f \"$A/INFO\"",
     ClientProcess::NotOurs},
    {"script_elsewhere_given_a_file_of_the_copy",
     "cd \"$A\" && : > \"$T/ready\" && exec sh \"$T/outside.sh\" lib/client.py",
     ClientProcess::NotOurs},
    {"command_string_given_a_file_of_the_copy",
     "cd \"$A\" && : > \"$T/ready\" && exec sh -c 'sleep 600; :' lib/client.py bin/client.sh",
     ClientProcess::NotOurs},
    // Programs read from standard input or from the command line, given a file
    // of the copy as data.
    {"shell_reading_standard_input_given_a_file_of_the_copy",
     "cd / && : > \"$T/ready\" && exec sh -s \"$A/INFO\" 0<>\"$T/fifo\"", ClientProcess::NotOurs},
    {"python_reading_standard_input_given_a_file_of_the_copy",
     "cd / && : > \"$T/ready\" && exec /usr/bin/python3 - \"$A/INFO\" 0<>\"$T/fifo\"",
     ClientProcess::NotOurs},
    {"command_option_inside_a_cluster_given_a_file_of_the_copy",
     "cd / && : > \"$T/ready\" && exec sh -ce 'sleep 600; :' name \"$A/INFO\"",
     ClientProcess::NotOurs},
    // Named "node" (its real program is beside the point), told its code by
    // an option with its value attached.
    {"command_option_with_its_value_given_a_file_of_the_copy",
     "cd / && : > \"$T/ready\" && exec bash -c 'exec -a node /usr/bin/python3 -c \"import time; "
     "time.sleep(600)\" --eval=1 \"$A/INFO\"'",
     ClientProcess::NotOurs},
    {"start_file_option_naming_a_file_of_the_copy",
     "cd / && : > \"$T/ready\" && exec bash --rcfile \"$A/INFO\" \"$T/outside.sh\"",
     ClientProcess::NotOurs},
};

INSTANTIATE_TEST_SUITE_P(Forms, ClientIdentity, testing::ValuesIn(kCases), ParamName());

TEST(ClientIdentityOf, FirstProcessAndNoProcess)
{
    TempDir tmp{"client-identity"};
    ClientProcess first(1, tmp.path());
    EXPECT_EQ(first.identity(), ClientProcess::NotOurs);

    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    EXPECT_TRUE(ClientProcess(ended, tmp.path()).gone());
}

} // namespace
