#include "linux/linux-service.h"

#include "config.h"
#include "linux/client-process.h"
#include "file/file-op.h"
#include "log.h"
#include "ustring/number.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const char *const kComp = "service_debug";

ustring StartScript(const ustring &app_dir)
{
    return app_dir + "/package/start-stop";
}

// A build number as atoi reads it (blanks, sign, leading digits; 0 without
// any), clamped to the range of int instead of overflowing.
int BuildNumber(const ustring &text)
{
    long long v;
    LeadingNumber(text, INT_MIN, INT_MAX, v);
    return static_cast<int>(v);
}

// The process id a pid file names: a decimal number (leading blanks and a
// sign allowed, as atol reads it) from 1 up to the largest pid_t; anything
// else, among it 0, negative numbers and values that would wrap, gives 0,
// which is never signalled: kill() would take it for a process group or for
// every process.
pid_t PidOf(const ustring &text)
{
    long long v;
    return LeadingNumber(text, 1, INT_MAX, v) ? static_cast<pid_t>(v) : 0;
}

} // namespace

LinuxService::LinuxService()
{
    timeout = 10000;
    per_user_install_path = GetUserOrvantaAppInstallPath();
}

LinuxService::~LinuxService() = default;

LinuxService &LinuxService::GetInstace()
{
    static LinuxService serv;
    return serv;
}

void LinuxService::PreUpgrade()
{
    RecoverInterruptedUpgrade();
    LoadTargetVerInfo();
    LoadSourceVerInfo();
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] linux/linux-service(%d): Source version: ('%s', '%s')\n",
            source_version.build_version.c_str(), source_version.icon_overlay_version.c_str());
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] linux/linux-service(%d): Target version: ('%s', '%s')\n",
            target_version.build_version.c_str(), target_version.icon_overlay_version.c_str());
}

bool LinuxService::IsNeedUpgrade()
{
    int src_ver = 0;
    int tgt_ver = 0;
    if (!source_version.build_version.empty())
        src_ver = BuildNumber(source_version.build_version);
    if (!target_version.build_version.empty())
        tgt_ver = BuildNumber(target_version.build_version);
    LOG_MSG(L_DEBUG, kComp,
            "[DEBUG] linux/linux-service(%d): source version = %d, target version = %d\n", src_ver,
            tgt_ver);
    bool need_upgrade = tgt_ver > src_ver;
    if (!PerUserBinPathExist())
        need_upgrade = true;
    return need_upgrade;
}

int LinuxService::HandlePackageUpgrade()
{
    RemoveKeptBackups();
    // An upgrade that cannot be finished leaves the running client alone.
    if (CheckUpgradeCanFinish() != 0)
        return -1;
    if (PerUserBinPathExist())
        LOG_MSG(L_DEBUG, kComp, "[DEBUG] linux/linux-service(%d): local appdata exist\n");
    // Whatever is left of the copy, a client may run from it.
    StopService();
    return PrepareUserEnv();
}

void LinuxService::StopService()
{
    const ustring ui_pid_file = GetUserOrvantaInstallPath() + "/ui.pid";
    if (!IsFileExist(ui_pid_file, false)) {
        LOG_MSG(L_DEBUG, kComp,
                "[DEBUG] linux/linux-service(%d): pid file '%s' does not exist, no need to "
                "terminate\n",
                ui_pid_file.c_str());
        return;
    }
    Config pid_conf;
    if (pid_conf.read(ui_pid_file) < 0) {
        LOG_MSG(L_NOTICE, kComp,
                "[NOTE] linux/linux-service(%d): Failed to read pid file '%s', not exist ?\n",
                ui_pid_file.c_str());
        return;
    }
    const pid_t pid = PidOf(pid_conf["pid"]);
    if (pid <= 0) {
        LOG_MSG(L_NOTICE, kComp,
                "[NOTE] linux/linux-service(%d): pid file '%s' names no process, nothing to "
                "terminate\n",
                ui_pid_file.c_str());
        return;
    }

    ClientProcess client(pid, per_user_install_path.c_str());
    if (client.gone())
        return;
    if (client.identity() == ClientProcess::NotOurs) {
        // A stale pid file: the pid now belongs to some other program.
        LOG_MSG(L_NOTICE, kComp,
                "[NOTE] linux/linux-service(%d): process %d of pid file '%s' is not the client of "
                "'%s' (%s), not terminating it\n",
                static_cast<int>(pid), ui_pid_file.c_str(), per_user_install_path.c_str(),
                client.why().c_str());
        return;
    }
    if (client.identity() == ClientProcess::Unknown) {
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] linux/linux-service(%d): process %d of pid file '%s' cannot be examined "
                "(%s), not terminating it\n",
                static_cast<int>(pid), ui_pid_file.c_str(), client.why().c_str());
        return;
    }

    if (client.Send(SIGTERM) != 0) {
        if (errno == ESRCH)
            return;
        LOG_MSG(L_ERR, kComp, "[ERROR] linux/linux-service(%d): kill: %s (%d)\n",
                std::strerror(errno), errno);
    }
    for (int second = 0; second <= 4; ++second) {
        if (!client.Alive())
            return;
        sleep(1);
    }
    client.Send(SIGKILL);
}

void LinuxService::PostUpgrade()
{
    LaunchPerUserBin();
}

bool LinuxService::HasClient()
{
    return access(StartScript(per_user_install_path).c_str(), F_OK) == 0;
}

int LinuxService::LaunchPerUserBin()
{
    // The script is run as a program with its one argument, not as a command
    // line split at blanks, so a home folder with a blank in its path works.
    const ustring start_script = StartScript(per_user_install_path);
    char *const argv[] = {const_cast<char *>(start_script.c_str()), const_cast<char *>("start"),
                          nullptr};

    // The launcher ignores SIGPIPE; the client must not inherit that, nor a
    // mask of the worker thread.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int spawn_error = posix_spawn(&pid, start_script.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (spawn_error != 0) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] linux/linux-service(%d): cannot run the client's start script '%s': "
                "%s (%d)\n",
                start_script.c_str(), std::strerror(spawn_error), spawn_error);
        return -1;
    }

    int status = 0;
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited < 0) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] linux/linux-service(%d): cannot wait for '%s start': %s (%d)\n",
                start_script.c_str(), std::strerror(errno), errno);
        return -1;
    }
    if (WIFSIGNALED(status)) {
        LOG_MSG(L_ERR, kComp,
                "[ERROR] linux/linux-service(%d): '%s start' was ended by signal %d (%s)\n",
                start_script.c_str(), WTERMSIG(status), strsignal(WTERMSIG(status)));
        return -1;
    }
    if (WEXITSTATUS(status) != 0) {
        LOG_MSG(L_ERR, kComp, "[ERROR] linux/linux-service(%d): '%s start' exited with status %d\n",
                start_script.c_str(), WEXITSTATUS(status));
        return -1;
    }
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] linux/linux-service(%d): '%s start' returned 0\n",
            start_script.c_str());
    return 0;
}

bool LinuxService::PerUserBinPathExist()
{
    const ustring per_user_ui_bin = per_user_install_path + "/" + "bin" + "/" + "orvanta-ui";
    return access(per_user_ui_bin.c_str(), F_OK) == 0;
}

void LinuxService::LoadTargetVerInfo()
{
    Service::LoadTargetVersion();
}

void LinuxService::LoadSourceVerInfo()
{
    Service::LoadSourceVersion();
}
