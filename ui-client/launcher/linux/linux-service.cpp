#include "linux/linux-service.h"

#include "config.h"
#include "file/file-op.h"
#include "log.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// The process id a pid file names: a decimal number (leading blanks and a plus
// sign allowed, as atol reads it) from 1 up to the largest pid_t; anything else,
// among it 0, negative numbers and values that would wrap, gives 0, which is
// never signalled: kill() would take it for a process group or for every
// process.
pid_t PidOf(const ustring &text)
{
    const char *p = text.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    if (*p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return 0;
    errno = 0;
    char *end = nullptr;
    long long v = std::strtoll(p, &end, 10);
    if (errno == ERANGE || v < 1 || v > INT_MAX)
        return 0;
    return static_cast<pid_t>(v);
}

// Clock steps and the coarse start time of /proc leave this much doubt when a
// process's start is compared with the time its pid file was written.
const double kStartSlackSeconds = 2.0;

bool IsWithinOrAt(const std::string &path, const std::string &dir)
{
    return !dir.empty() && path.compare(0, dir.size(), dir) == 0 &&
           (path.size() == dir.size() || path[dir.size()] == '/');
}

std::string RealPath(const std::string &path)
{
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// The text of a /proc link, without the mark of a deleted target; empty when
// it cannot be read (another user's process, or a non-dumpable one).
std::string ProcLink(const std::string &path)
{
    char buf[PATH_MAX];
    ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    std::string text(buf, static_cast<size_t>(n));
    const std::string deleted = " (deleted)";
    if (text.size() > deleted.size() &&
        text.compare(text.size() - deleted.size(), deleted.size(), deleted) == 0)
        text.resize(text.size() - deleted.size());
    return text;
}

// The NUL-separated strings of a /proc file; none when it cannot be read.
std::vector<std::string> ProcStrings(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> items;
    for (std::string item; std::getline(in, item, '\0');)
        items.push_back(item);
    return items;
}

double SecondsOf(const struct timespec &ts)
{
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The running client, held from the moment it was recognised to the last
// signal: through a pidfd where the kernel has them, so that a pid recycled
// meanwhile cannot be hit; else by its pid.
//
// A process is taken for the client of the copy only when all of this holds:
// it is not process 1; it belongs to this user (real user id); it started no
// later than the pid file was last written (a recycled pid belongs to a
// process started after the client wrote its file, a few seconds of slack
// aside); and something of it lies inside the copy: an argument of its
// command line (the program as started, the script an interpreter runs, a
// class path), its executable, its working folder or a path in its
// environment. The command line and /proc/<pid>/stat and status are
// readable for every process of the user, non-dumpable ones included; the
// rest is used where it can be read. When not even those can be read, the
// process counts as unknown and is not signalled.
class ClientProcess
{
public:
    enum Identity { Ours, NotOurs, Unknown };

    ClientProcess(pid_t pid, const ustring &app_dir, const struct timespec &pid_file_written)
        : pid_(pid)
    {
        pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        if ((pidfd_ < 0 && errno == ESRCH) || !Alive()) {
            gone_ = true;
            return;
        }
        identity_ = Identify(app_dir.c_str(), pid_file_written, why_);
        // The checks above read /proc by pid: they were about the process the
        // pidfd holds only if it is still alive now.
        if (identity_ == Ours && pidfd_ >= 0 && Send(0) != 0 && errno == ESRCH)
            gone_ = true;
    }
    ~ClientProcess()
    {
        if (pidfd_ >= 0)
            close(pidfd_);
    }
    ClientProcess(const ClientProcess &) = delete;
    ClientProcess &operator=(const ClientProcess &) = delete;

    /// No process runs under the pid (any more).
    bool gone() const { return gone_; }
    Identity identity() const { return identity_; }
    /// Why the process is not ours, or not known.
    const std::string &why() const { return why_; }

    /// 0, or -1 with errno set, as kill() reports.
    int Send(int sig)
    {
        if (pidfd_ >= 0)
            return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd_, sig, nullptr, 0));
        return kill(pid_, sig);
    }

    /// True while the process exists and has not ended (an unreaped zombie
    /// has ended).
    bool Alive()
    {
        if (Send(0) != 0)
            return errno != ESRCH;
        std::ifstream stat(Proc() + "/stat");
        std::string line;
        std::getline(stat, line);
        size_t paren = line.rfind(')');
        return !(paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z');
    }

private:
    std::string Proc() const { return "/proc/" + std::to_string(pid_); }

    Identity Identify(const std::string &app, const struct timespec &written, std::string &why) const
    {
        if (pid_ == 1) {
            why = "process 1 is the system's first process";
            return NotOurs;
        }
        uid_t uid = 0;
        double started = 0;
        if (!ReadOwner(uid) || !ReadStart(started)) {
            why = "its owner and start cannot be read from " + Proc();
            return Unknown;
        }
        if (uid != getuid()) {
            why = "it belongs to user " + std::to_string(uid);
            return NotOurs;
        }
        // Both times on the boot clock, which no clock setting moves.
        struct timespec real, boot;
        clock_gettime(CLOCK_REALTIME, &real);
        clock_gettime(CLOCK_BOOTTIME, &boot);
        const double written_since_boot = SecondsOf(written) - (SecondsOf(real) - SecondsOf(boot));
        if (started > written_since_boot + kStartSlackSeconds) {
            why = "it started after the pid file was written";
            return NotOurs;
        }
        if (!LiesInside(app)) {
            why = "nothing of it lies inside the copy";
            return NotOurs;
        }
        return Ours;
    }

    // The real user id, from the "Uid:" line of status.
    bool ReadOwner(uid_t &uid) const
    {
        std::ifstream in(Proc() + "/status");
        for (std::string line; std::getline(in, line);) {
            if (line.compare(0, 4, "Uid:") == 0) {
                std::istringstream fields(line.substr(4));
                unsigned long value;
                if (!(fields >> value))
                    return false;
                uid = static_cast<uid_t>(value);
                return true;
            }
        }
        return false;
    }

    // Seconds from boot to the process's start: field 22 of stat, in clock
    // ticks, counted after the command name, which may hold blanks and ")".
    bool ReadStart(double &seconds) const
    {
        std::ifstream in(Proc() + "/stat");
        std::string line;
        std::getline(in, line);
        const size_t paren = line.rfind(')');
        if (paren == std::string::npos)
            return false;
        std::istringstream fields(line.substr(paren + 1));
        std::string field;
        for (int i = 3; i <= 22 && fields >> field; ++i) {
            if (i == 22) {
                seconds = std::strtod(field.c_str(), nullptr) /
                          static_cast<double>(sysconf(_SC_CLK_TCK));
                return true;
            }
        }
        return false;
    }

    bool LiesInside(const std::string &app) const
    {
        const std::string real_app = RealPath(app);
        const std::string cwd = ProcLink(Proc() + "/cwd");
        auto inside = [&](const std::string &path) {
            if (path.empty())
                return false;
            const std::string full = path[0] == '/' ? path : cwd.empty() ? "" : cwd + "/" + path;
            return IsWithinOrAt(full, app) || IsWithinOrAt(RealPath(full), real_app);
        };
        // An argument may carry paths after "=" or in a ":"-separated list.
        auto names_inside = [&](const std::string &text) {
            std::istringstream parts(text.substr(text.find('=') + 1));
            for (std::string part; std::getline(parts, part, ':');)
                if (inside(part))
                    return true;
            return inside(text);
        };
        if (inside(ProcLink(Proc() + "/exe")) || inside(cwd))
            return true;
        for (const std::string &arg : ProcStrings(Proc() + "/cmdline"))
            if (names_inside(arg))
                return true;
        // The shell's own folders say where it was started from, not what runs.
        for (const std::string &var : ProcStrings(Proc() + "/environ"))
            if (var.compare(0, 4, "PWD=") != 0 && var.compare(0, 7, "OLDPWD=") != 0 &&
                names_inside(var))
                return true;
        return false;
    }

    pid_t pid_;
    int pidfd_ = -1;
    bool gone_ = false;
    Identity identity_ = Unknown;
    std::string why_;
};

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
    if (PerUserBinPathExist()) {
        LOG_MSG(L_DEBUG, kComp, "[DEBUG] linux/linux-service(%d): local appdata exist\n");
        StopService();
    }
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

    struct stat pid_file_info;
    if (stat(ui_pid_file.c_str(), &pid_file_info) != 0) {
        LOG_MSG(L_NOTICE, kComp,
                "[NOTE] linux/linux-service(%d): Failed to read pid file '%s', not exist ?\n",
                ui_pid_file.c_str());
        return;
    }
    ClientProcess client(pid, per_user_install_path, pid_file_info.st_mtim);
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
