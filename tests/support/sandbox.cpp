/*
 * Builds a private test world in a fresh temporary folder and runs programs inside it. The Sandbox
 * constructor creates home/ and tmp/ and copies the installed tree into root/, hard-linking files
 * where it can. When the tests run as root and a test user is named, handOver gives root-made
 * entries to that user, except the trees recorded by copyInstalledTree. BackgroundRun fills the
 * defaults of RunOptions from the sandbox, calls handOver, prefixes the setpriv command and starts
 * the process. finish waits, kills on time-out and gathers output and the log; run does both in
 * one call.
 */
#include "sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta_test
{

namespace
{

// Hard link when the build tree shares the file system, else a copy.
bool copyFile(const QString &from, const QString &to)
{
    // link() fails across file systems or when the target already exists; the copy is the fallback
    // for both.
    if (link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

bool copyTree(const QString &from, const QString &to, QString *error)
{
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("cannot create ") + to;
        return false;
    }
    // Hidden is needed so dot files are copied too. Folders are listed as entries, so empty ones
    // are recreated.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The target keeps the path relative to from: with from=/opt/o and
        // src=/opt/o/bin/launcher, dst is to/bin/launcher.
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        const QFileInfo info = it.fileInfo();
        // Each file creates its parent folder itself, so it does not depend on its folder having
        // been visited first.
        const bool done = info.isDir()
                              ? QDir().mkpath(dst)
                              : (QDir().mkpath(QFileInfo(dst).path()) && copyFile(src, dst));
        if (!done) {
            *error = QStringLiteral("cannot copy ") + src + QStringLiteral(" to ") + dst;
            return false;
        }
    }
    return true;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, which readLog passes on as "no log".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives every entry below path that root owns to the user, without following
// links and without entering the folders listed in keep.
void handOverTree(const QByteArray &path, const QList<QByteArray> &keep, uid_t uid, gid_t gid)
{
    // The match is on exact bytes, so keep must hold paths in the same form that the recursion
    // builds; handOver cleans them for this reason.
    if (keep.contains(path))
        return;
    struct stat st;
    if (lstat(path.constData(), &st) != 0)
        return;
    // Only root-owned entries change owner. lchown changes a link itself, not its target, and a
    // failure is ignored.
    if (st.st_uid == 0)
        lchown(path.constData(), uid, gid);
    // Because lstat does not follow links, a link to a folder is never descended into.
    if (!S_ISDIR(st.st_mode))
        return;
    DIR *dir = opendir(path.constData());
    if (dir == nullptr)
        return;
    while (struct dirent *e = readdir(dir)) {
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
            handOverTree(path + '/' + QByteArray(e->d_name), keep, uid, gid);
    }
    closedir(dir);
}

} // namespace

QString installedRoot()
{
    return QStringLiteral(ORVANTA_TEST_INSTALL_DIR);
}

const TestUser &testUser()
{
    // The lambda runs once, on the first call, so ORVANTA_TEST_AS_USER is read only then.
    static const TestUser user = [] {
        TestUser u;
        const QByteArray name = qgetenv("ORVANTA_TEST_AS_USER");
        // When the tests do not run as root, or the variable is unset, the user stays inactive
        // with uid and gid 0.
        if (geteuid() != 0 || name.isEmpty())
            return u;
        const struct passwd *pw = getpwnam(name.constData());
        if (pw == nullptr) {
            fprintf(stderr, "ORVANTA_TEST_AS_USER: no user '%s'\n", name.constData());
            // An unknown name stops the tests instead of letting launchers run as root.
            abort();
        }
        u.active = true;
        u.uid = pw->pw_uid;
        u.gid = pw->pw_gid;
        return u;
    }();
    return user;
}

QStringList dropToTestUser()
{
    const TestUser &u = testUser();
    if (!u.active)
        return {};
    // For uid 1000 this gives "--reuid=1000". "--" ends setpriv's options, so the program's own
    // arguments are not taken as options.
    return {QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=%1").arg(u.uid),
            QStringLiteral("--regid=%1").arg(u.gid), QStringLiteral("--clear-groups"),
            QStringLiteral("--")};
}

bool launchersUnprivileged()
{
    return geteuid() != 0 || testUser().active;
}

Sandbox::Sandbox()
    : dir_(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/orvanta-test-XXXXXX")))
{
    if (!dir_->isValid()) {
        error_ = QStringLiteral("cannot create a temporary folder: ") + dir_->errorString();
        return;
    }
    // The installed launcher is checked before anything is copied, so a missing install is
    // reported as such.
    if (!QFileInfo(installedRoot() + QStringLiteral("/bin/launcher")).isExecutable()) {
        error_ = QStringLiteral("no installed launcher in ") + installedRoot() +
                 QStringLiteral(" (the fixture launcher_install must run first)");
        return;
    }
    if (!QDir().mkpath(home()) || !QDir().mkpath(tmp())) {
        error_ = QStringLiteral("cannot create home/ and tmp/ in ") + base();
        return;
    }
    // A copy failure sets error_ but does not return, so the chmod below still runs.
    if (copyInstalledTree(QStringLiteral("root")).isEmpty())
        error_ = QStringLiteral("cannot copy the installed tree into ") + root();
    // The test user must reach the folder; what is inside is handed over.
    if (testUser().active)
        chmod(QFile::encodeName(base()).constData(), 0755);
}

Sandbox::~Sandbox() = default;

QString Sandbox::base() const
{
    return dir_->path();
}

QString Sandbox::home() const
{
    return base() + QStringLiteral("/home");
}

QString Sandbox::root() const
{
    return base() + QStringLiteral("/root");
}

QString Sandbox::tmp() const
{
    return base() + QStringLiteral("/tmp");
}

QString Sandbox::launcher() const
{
    return root() + QStringLiteral("/bin/launcher");
}

QString Sandbox::userInstallPath() const
{
    return home() + QStringLiteral("/.OrvantaBackup");
}

QString Sandbox::appPath() const
{
    return userInstallPath() + QStringLiteral("/Orvanta.app");
}

QString Sandbox::logFile() const
{
    return userInstallPath() + QStringLiteral("/log/launcher.log");
}

bool Sandbox::writeFile(const QString &path, const QByteArray &content,
                        QFileDevice::Permissions perms) const
{
    // A relative path is taken from base(): "home/a.conf" becomes base()/home/a.conf.
    const QString full = QDir::isAbsolutePath(path) ? path : base() + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(full).path()))
        return false;
    QFile f(full);
    // A short write counts as failure. Permissions are set after writing, so read-only perms do
    // not block the write.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(content) == content.size() && f.setPermissions(perms);
}

bool Sandbox::setLogLevels(const QByteArray &lines)
{
    return writeFile(root() + QStringLiteral("/log/launcher.debug"), lines);
}

QString Sandbox::placeProgram(const QString &source, const QString &relative) const
{
    const QString target = base() + QLatin1Char('/') + relative;
    // QFile::copy does not overwrite, so placing a program twice at the same relative path returns
    // an empty string.
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
        return QString();
    // Adds the owner's execute bit and keeps the other bits.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    return target;
}

QString Sandbox::copyInstalledTree(const QString &relative)
{
    const QString target = base() + QLatin1Char('/') + relative;
    QString error;
    if (!copyTree(installedRoot(), target, &error))
        return QString();
    // Recorded so handOver leaves this copy owned by root.
    installedTrees_ << target;
    return target;
}

void Sandbox::handOver() const
{
    const TestUser &u = testUser();
    if (!u.active)
        return;
    QList<QByteArray> keep;
    for (const QString &tree : installedTrees_)
        keep << QFile::encodeName(QDir::cleanPath(tree));
    handOverTree(QFile::encodeName(base()), keep, u.uid, u.gid);
}

QByteArray Sandbox::readLog() const
{
    return readAll(logFile());
}

QProcessEnvironment Sandbox::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These would steer Qt's plug-in search, the locale or a real display away from the sandbox.
    for (const char *name : {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "LC_ALL",
                             "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("TMPDIR"), tmp());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (testUser().active) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR")); // root's, out of the test user's reach
        // The sanitizer's suppressions may lie where the test user cannot read.
        QString lsan = env.value(QStringLiteral("LSAN_OPTIONS"));
        // In "detect_leaks=1:suppressions=/x/s.supp" the capture is "/x/s.supp", which is then
        // replaced by base()/lsan.supp. The exists check reuses a copy made by an earlier call.
        const QRegularExpression supp(QStringLiteral("suppressions=([^:]*)"));
        const QRegularExpressionMatch m = supp.match(lsan);
        const QString copy = base() + QStringLiteral("/lsan.supp");
        if (m.hasMatch() && (QFileInfo::exists(copy) || QFile::copy(m.captured(1), copy))) {
            lsan.replace(m.capturedStart(1), m.capturedLength(1), copy);
            env.insert(QStringLiteral("LSAN_OPTIONS"), lsan);
        }
    }
    return env;
}

std::string RunResult::describe() const
{
    // The three texts are passed in one arg() call, so a "%1" inside captured output is not
    // substituted again.
    QString s =
        QStringLiteral(
            "started=%1 timedOut=%2 crashed=%3 exit=%4\n--- stdout:\n%5--- stderr:\n%6--- log:\n%7")
            .arg(started)
            .arg(timedOut)
            .arg(crashed)
            .arg(exitCode)
            .arg(QString::fromUtf8(out), QString::fromUtf8(err), QString::fromUtf8(log));
    return s.toStdString();
}

BackgroundRun::BackgroundRun(const Sandbox &sandbox, RunOptions options)
    : sandbox_(sandbox), options_(std::move(options))
{
    // Empty fields take the sandbox's defaults, which means an empty environment cannot be passed
    // on purpose.
    if (options_.program.isEmpty())
        options_.program = sandbox_.launcher();
    if (options_.workingDirectory.isEmpty())
        options_.workingDirectory = sandbox_.home();
    if (options_.environment.isEmpty())
        options_.environment = sandbox_.environment();
    // Ownership is handed over before the start so that the dropped user can write into home/ and
    // tmp/.
    sandbox_.handOver();
    QStringList command = options_.keepUser ? QStringList() : dropToTestUser();
    command << options_.program << options_.arguments;
    // The first word is setpriv when dropping, else the program itself.
    process_.setProgram(command.takeFirst());
    process_.setArguments(command);
    process_.setWorkingDirectory(options_.workingDirectory);
    process_.setProcessEnvironment(options_.environment);
    process_.start();
    // The result is not checked here; started() and finish() read the process error instead.
    process_.waitForStarted(options_.timeoutMs);
}

BackgroundRun::~BackgroundRun()
{
    if (process_.state() != QProcess::NotRunning)
        kill9();
}

bool BackgroundRun::started() const
{
    return process_.error() != QProcess::FailedToStart;
}

bool BackgroundRun::finishedNow()
{
    // waitForFinished(0) processes pending events, so an exit that has already happened is noticed
    // without blocking.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(0);
}

qint64 BackgroundRun::pid() const
{
    return process_.processId();
}

void BackgroundRun::kill9()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished(options_.timeoutMs);
}

RunResult BackgroundRun::finish()
{
    RunResult r;
    r.started = process_.error() != QProcess::FailedToStart;
    // A process that never started is not waited for.
    if (r.started && !process_.waitForFinished(options_.timeoutMs)) {
        r.timedOut = true;
        kill9();
    }
    // A run killed after the time-out reports timedOut, not crashed, although a signal ended it.
    r.crashed = !r.timedOut && process_.exitStatus() == QProcess::CrashExit;
    r.exitCode = process_.exitCode();
    r.out = process_.readAllStandardOutput();
    r.err = process_.readAllStandardError();
    // The log is read only after the process has ended, so it holds the whole run.
    r.log = sandbox_.readLog();
    return r;
}

RunResult run(const Sandbox &sandbox, RunOptions options)
{
    // After finish the process has ended, so the destructor has nothing left to kill.
    BackgroundRun process(sandbox, std::move(options));
    return process.finish();
}

} // namespace orvanta_test
