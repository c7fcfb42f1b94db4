#include "linux/client-process.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace
{

// Interpreters whose first file operand is the program they run, by the name
// they were started as without a version suffix ("python3.11" is "python"),
// with what their short options mean to that rule: `code` letters make them
// run a command string or standard input instead, so no later operand is the
// program; the value of a `valued` letter is the rest of its cluster, else the
// next argument; an `attached` letter's value is the rest of its cluster only;
// `module` names a module to run instead of a file.
const struct Interpreter {
    const char *name;
    const char *code;
    const char *valued;
    const char *attached;
    char module;
} kInterpreters[] = {{"sh", "cs", "oO", "", 0},
                     {"bash", "cs", "oO", "", 0},
                     {"dash", "cs", "oO", "", 0},
                     {"zsh", "cs", "oO", "", 0},
                     {"ksh", "cs", "oO", "", 0},
                     {"mksh", "cs", "oO", "", 0},
                     {"python", "c", "WX", "", 'm'},
                     {"pypy", "c", "WX", "", 'm'},
                     {"perl", "eE", "", "0CDFIiMmx", 0},
                     {"ruby", "e", "CEIr", "0FKTWx", 0},
                     {"node", "ep", "rC", "", 0},
                     {"nodejs", "ep", "rC", "", 0},
                     {"lua", "e", "l", "", 0},
                     {"php", "r", "cdz", "", 0},
                     {"tclsh", "", "", "", 0}};

// Long options after which no operand is the program, and long options whose
// value is the next argument (given as "--name=value" it is one argument).
const char *const kLongCodeOptions[] = {"--eval", "--print", "--command"};
const char *const kLongValuedOptions[] = {"--rcfile", "--init-file", "--require",
                                          "--import", "--loader",    "--experimental-loader"};

// Whether arg is one of the options, alone or (with_value) as "--name=value".
bool IsOneOf(const std::string &arg, const char *const *first, const char *const *last,
             bool with_value)
{
    return std::find_if(first, last, [&](const char *o) {
               const size_t n = std::strlen(o);
               return arg.compare(0, n, o) == 0 &&
                      (arg.size() == n || (with_value && arg[n] == '='));
           }) != last;
}

std::string BaseName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

const Interpreter *InterpreterOf(const std::string &program)
{
    std::string name = BaseName(program);
    if (!name.empty() && name[0] == '-') // a login shell
        name.erase(0, 1);
    while (!name.empty() && (name.back() == '.' || (name.back() >= '0' && name.back() <= '9')))
        name.pop_back();
    for (const Interpreter &known : kInterpreters)
        if (name == known.name)
            return &known;
    return nullptr;
}

// A path /proc gives, without the mark the kernel adds to a deleted file's.
std::string WithoutDeletedMark(std::string path)
{
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

// The text of a /proc link, without the mark of a deleted target; empty when
// it cannot be read (another user's process, or a non-dumpable one).
std::string ProcLink(const std::string &path)
{
    char buf[PATH_MAX];
    ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    return WithoutDeletedMark(std::string(buf, static_cast<size_t>(n)));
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

bool IsRegularFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Decides "inside the copy" by the folders' device and inode, not by their
// names, and remembers the folders already walked.
class CopyFolder
{
public:
    explicit CopyFolder(const std::string &app) { known_ = stat(app.c_str(), &app_) == 0; }

    /// The copy's folder could be examined at all.
    bool known() const { return known_; }

    /// The absolute path names something below the copy. Its last part is not
    /// followed: a link inside the copy to a program elsewhere, or a program
    /// already replaced on disk, is still a program of the copy.
    bool Holds(const std::string &path)
    {
        if (path.empty() || path[0] != '/')
            return false;
        const std::string dir = DirName(path);
        auto seen = folders_.find(dir);
        if (seen != folders_.end())
            return seen->second;
        return folders_[dir] = FolderInside(dir);
    }

private:
    bool FolderInside(const std::string &dir) const
    {
        char buf[PATH_MAX];
        if (realpath(dir.c_str(), buf) == nullptr)
            return false;
        for (std::string d = buf;; d = DirName(d)) {
            struct stat st;
            if (stat(d.c_str(), &st) == 0 && st.st_dev == app_.st_dev && st.st_ino == app_.st_ino)
                return true;
            if (d == "/")
                return false;
        }
    }

    struct stat app_ = {};
    bool known_ = false;
    std::map<std::string, bool> folders_;
};

} // namespace

ClientProcess::ClientProcess(pid_t pid, const std::string &app_dir) : pid_(pid)
{
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if ((pidfd_ < 0 && errno == ESRCH) || !Alive()) {
        gone_ = true;
        return;
    }
    identity_ = Identify(app_dir, why_);
    // The checks above read /proc by pid: they were about the process the
    // pidfd holds only if it is still alive now.
    if (identity_ == Ours && pidfd_ >= 0 && Send(0) != 0 && errno == ESRCH)
        gone_ = true;
}

ClientProcess::~ClientProcess()
{
    if (pidfd_ >= 0)
        close(pidfd_);
}

int ClientProcess::Send(int sig)
{
    if (pidfd_ >= 0)
        return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd_, sig, nullptr, 0));
    return kill(pid_, sig);
}

bool ClientProcess::Alive()
{
    if (Send(0) != 0)
        return errno != ESRCH;
    std::ifstream stat(Proc() + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t paren = line.rfind(')');
    return !(paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z');
}

std::string ClientProcess::Proc() const
{
    return "/proc/" + std::to_string(pid_);
}

ClientProcess::Identity ClientProcess::Identify(const std::string &app, std::string &why) const
{
    if (pid_ == 1) {
        why = "process 1 is the system's first process";
        return NotOurs;
    }
    // The real user id, from the "Uid:" line of status.
    bool owner_known = false;
    uid_t uid = 0;
    std::ifstream status(Proc() + "/status");
    for (std::string line; !owner_known && std::getline(status, line);) {
        unsigned long value;
        if (line.compare(0, 4, "Uid:") == 0 && std::istringstream(line.substr(4)) >> value) {
            uid = static_cast<uid_t>(value);
            owner_known = true;
        }
    }
    if (!owner_known) {
        why = "its owner cannot be read from " + Proc() + "/status";
        return Unknown;
    }
    if (uid != getuid()) {
        why = "it belongs to user " + std::to_string(uid);
        return NotOurs;
    }
    if (ProcStrings(Proc() + "/cmdline").empty() && ProcLink(Proc() + "/exe").empty()) {
        why = "neither its command line nor its executable can be read";
        return Unknown;
    }
    if (!RunsProgramOf(app)) {
        why = "it runs no program of the copy";
        return NotOurs;
    }
    return Ours;
}

bool ClientProcess::RunsProgramOf(const std::string &app) const
{
    CopyFolder copy(app);
    if (!copy.known())
        return false;
    const std::string exe = ProcLink(Proc() + "/exe");
    if (copy.Holds(exe))
        return true;

    // Files mapped executable: the program and the libraries it loaded.
    std::ifstream maps(Proc() + "/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode;
        if (!(fields >> range >> perms >> offset >> device >> inode) || perms.size() < 3 ||
            perms[2] != 'x')
            continue;
        std::string path;
        std::getline(fields >> std::ws, path);
        if (copy.Holds(WithoutDeletedMark(path)))
            return true;
    }

    const std::vector<std::string> args = ProcStrings(Proc() + "/cmdline");
    if (args.empty())
        return false;
    std::string started_in; // the folder the process was started from
    for (const std::string &var : ProcStrings(Proc() + "/environ"))
        if (var.compare(0, 4, "PWD=") == 0)
            started_in = var.substr(4);
    const std::string cwd = ProcLink(Proc() + "/cwd");
    // The file a name given to the process stands for, or empty.
    auto resolve = [&](const std::string &name) -> std::string {
        if (name.empty() || name[0] == '/')
            return IsRegularFile(name) ? name : std::string();
        for (const std::string &base : {cwd, started_in})
            if (!base.empty() && base[0] == '/' && IsRegularFile(base + "/" + name))
                return base + "/" + name;
        return std::string();
    };

    if (args[0].find('/') != std::string::npos && copy.Holds(resolve(args[0])))
        return true;
    const Interpreter *interpreter = InterpreterOf(args[0]);
    if (interpreter == nullptr)
        interpreter = InterpreterOf(exe);
    if (interpreter == nullptr)
        return false;
    // A Python module, found along the working folder, the start folder and
    // PYTHONPATH.
    auto module_inside = [&](std::string module) {
        for (char &c : module)
            if (c == '.')
                c = '/';
        std::vector<std::string> dirs{cwd, started_in};
        for (const std::string &var : ProcStrings(Proc() + "/environ"))
            if (var.compare(0, 11, "PYTHONPATH=") == 0) {
                std::istringstream list(var.substr(11));
                for (std::string dir; std::getline(list, dir, ':');)
                    dirs.push_back(dir);
            }
        for (const std::string &dir : dirs) {
            for (const std::string &file :
                 {dir + "/" + module + ".py", dir + "/" + module + "/__main__.py"})
                if (!dir.empty() && dir[0] == '/' && IsRegularFile(file))
                    return copy.Holds(file);
        }
        return false;
    };
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // "-": the program comes from standard input; what follows is data.
        if (arg == "-" ||
            IsOneOf(arg, std::begin(kLongCodeOptions), std::end(kLongCodeOptions), true))
            return false;
        if (arg == "--") {
            // The next argument is the program, named as a file.
            return i + 1 < args.size() && copy.Holds(resolve(args[i + 1]));
        }
        if (IsOneOf(arg, std::begin(kLongValuedOptions), std::end(kLongValuedOptions), false)) {
            ++i;
            continue;
        }
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] == '-')
            continue;
        if (arg[0] == '-' || arg[0] == '+') {
            // A cluster of short options, read as the interpreter reads it.
            for (size_t k = 1; k < arg.size(); ++k) {
                const char letter = arg[k];
                if (arg[0] == '-' && std::strchr(interpreter->code, letter) != nullptr)
                    return false;
                const bool is_module = interpreter->module != 0 && letter == interpreter->module;
                if (!is_module && std::strchr(interpreter->valued, letter) == nullptr) {
                    if (std::strchr(interpreter->attached, letter) != nullptr)
                        break;
                    continue;
                }
                std::string value = arg.substr(k + 1);
                if (value.empty() && i + 1 < args.size())
                    value = args[++i];
                if (is_module)
                    return !value.empty() && module_inside(value);
                break;
            }
            continue;
        }
        // The first operand naming a file is the program; an operand that names
        // none is the value of an option not known here.
        const std::string file = resolve(arg);
        if (!file.empty())
            return copy.Holds(file);
    }
    return false;
}
