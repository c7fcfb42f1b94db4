#ifndef ORVANTA_CLIENT_PROCESS_H
#define ORVANTA_CLIENT_PROCESS_H

#include <string>
#include <sys/types.h>

/// The process a pid file names, held from the moment it was recognised as
/// the client of a copy to the last signal: through a pidfd where the kernel
/// has them, so that a pid recycled meanwhile cannot be hit; else by its pid.
///
/// A process is the client of the copy when it is not process 1, belongs to
/// this user (real user id), and runs a program of the copy: its executable,
/// a file it has mapped executable, the program its command line starts (the
/// first argument, when it is a path), or the script or module an interpreter
/// (sh, python, perl, ...) was told to run lies inside the copy. "Inside" is
/// decided by device and inode of the folders, so another path to the same
/// folder (a link, a bind mount) counts. A working folder, an environment
/// value or a data file inside the copy is no evidence: a shell or an editor
/// there is not the client. No clock takes part. Relative names are resolved
/// against the process's working folder and against the folder it was started
/// from (PWD of its environment), as a daemon may have changed folders since.
/// A non-dumpable process shows only its command line, stat and status to its
/// own user: it is then recognised by an absolute program path.
class ClientProcess
{
public:
    enum Identity { Ours, NotOurs, Unknown };

    ClientProcess(pid_t pid, const std::string &app_dir);
    ~ClientProcess();
    ClientProcess(const ClientProcess &) = delete;
    ClientProcess &operator=(const ClientProcess &) = delete;

    /// No process runs under the pid (any more).
    bool gone() const { return gone_; }
    Identity identity() const { return identity_; }
    /// Why the process is not ours, or not known.
    const std::string &why() const { return why_; }

    /// 0, or -1 with errno set, as kill() reports.
    int Send(int sig);

    /// True while the process exists and has not ended (an unreaped zombie
    /// has ended).
    bool Alive();

private:
    Identity Identify(const std::string &app, std::string &why) const;
    bool RunsProgramOf(const std::string &app) const;
    std::string Proc() const;

    pid_t pid_;
    int pidfd_ = -1;
    bool gone_ = false;
    Identity identity_ = Unknown;
    std::string why_;
};

#endif
