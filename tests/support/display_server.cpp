/*
 * Starts a private display server for one test and records the environment a client needs to reach
 * it. xvfb and westonHeadless each make a DisplayServer through the private constructor, start the
 * server with QProcess and wait up to kStartTimeoutMs for a sign that it is ready: a display
 * number on Xvfb's standard output, or weston's socket file appearing. A failure is not thrown; it
 * is stored through fail() and read back with ok() and error(). Once the server is ready they fill
 * clientEnv_, which addTo and runClient merge into a client's environment, and the destructor
 * stops the process.
 */
#include "display_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace orvanta_test
{

namespace
{

// Bounds every wait in this file: a server's start and readiness, and a client's start and finish,
// at 15 seconds each.
const int kStartTimeoutMs = 15000;
// weston creates its socket under this name in runtimeDir; readiness is detected by that file
// appearing.
const char kWestonSocket[] = "orvanta-test";

} // namespace

QString findProgram(const QString &name)
{
    // Searches PATH; callers read an empty result as "not installed".
    return QStandardPaths::findExecutable(name);
}

std::unique_ptr<DisplayServer> DisplayServer::xvfb(int dpi)
{
    std::unique_ptr<DisplayServer> server(new DisplayServer);
    const QString xvfb = findProgram(QStringLiteral("Xvfb"));
    const QString xrdb = findProgram(QStringLiteral("xrdb"));
    // Both programs are needed because the resolution reaches clients through xrdb; missing_ lets
    // a test skip rather than fail.
    if (xvfb.isEmpty() || xrdb.isEmpty()) {
        server->missing_ = true;
        server->fail(QStringLiteral("Xvfb (package xvfb) or xrdb (package x11-xserver-utils) "
                                    "is not installed"));
        return server;
    }
    // -displayfd 1: the server picks a free display and prints its number.
    // -noreset: the resources that xrdb sets stay when xrdb disconnects.
    server->process_.setProgram(xvfb);
    server->process_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                   QStringLiteral("1920x1080x24"), QStringLiteral("-dpi"),
                                   QString::number(dpi), QStringLiteral("-nolisten"),
                                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // Standard output is kept apart from standard error, so the loop below reads only the display
    // number and the errors remain for the failure message.
    server->process_.setProcessChannelMode(QProcess::SeparateChannels);
    server->process_.start();
    // A failed start is not tested here: the loop stops once the process is no longer running, and
    // the missing newline reports it.
    server->process_.waitForStarted(kStartTimeoutMs);
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    // The number may arrive in pieces, so output is appended until a newline ends it;
    // waitForReadyRead(100) keeps each pass short enough for the timer to be checked often.
    while (!number.endsWith('\n') && timer.elapsed() < kStartTimeoutMs &&
           server->process_.state() == QProcess::Running) {
        server->process_.waitForReadyRead(100);
        number += server->process_.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        server->fail(QStringLiteral("Xvfb did not start: ") +
                     QString::fromLocal8Bit(server->process_.readAllStandardError()));
        return server;
    }
    // For example, an output of "42\n" gives DISPLAY=":42".
    server->clientEnv_.insert(QStringLiteral("DISPLAY"),
                              QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    // For a dpi of 144 the resource text is "Xft.dpi: 144\n", fed to xrdb on its standard input.
    const QByteArray resource = "Xft.dpi: " + QByteArray::number(dpi) + "\n";
    // -merge adds to the server's resources instead of replacing them and -nocpp skips
    // preprocessing; only a null array from runClient means failure.
    if (server->runClient(xrdb, {QStringLiteral("-merge"), QStringLiteral("-nocpp")}, resource)
            .isNull())
        server->fail(QStringLiteral("xrdb could not set Xft.dpi"));
    return server;
}

std::unique_ptr<DisplayServer> DisplayServer::westonHeadless(const QString &runtimeDir)
{
    std::unique_ptr<DisplayServer> server(new DisplayServer);
    const QString weston = findProgram(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        server->missing_ = true;
        server->fail(QStringLiteral("weston (package weston) is not installed"));
        return server;
    }
    // mkpath also succeeds on an existing folder, whose permissions are then narrowed to the
    // owner.
    if (!QDir().mkpath(runtimeDir) ||
        !QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner)) {
        server->fail(QStringLiteral("cannot create ") + runtimeDir);
        return server;
    }
    const QString log = runtimeDir + QStringLiteral("/weston.log");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // weston sees no outer X or Wayland session in its environment.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        env.remove(QString::fromLatin1(name));
    // weston makes its socket in XDG_RUNTIME_DIR, which is why the socket is looked for in
    // runtimeDir.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    server->process_.setProcessEnvironment(env);
    server->process_.setProgram(weston);
    // --no-config ignores any user configuration; the log is read back when the start fails.
    server->process_.setArguments({QStringLiteral("--backend=headless-backend.so"),
                                   QStringLiteral("--socket=") + QLatin1String(kWestonSocket),
                                   QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                                   QStringLiteral("--log=") + log});
    server->process_.start();
    server->process_.waitForStarted(kStartTimeoutMs);
    const QString socket = runtimeDir + QLatin1Char('/') + QLatin1String(kWestonSocket);
    QElapsedTimer timer;
    timer.start();
    // Polls every 20 ms until the socket exists, weston exits or the time runs out.
    while (!QFileInfo::exists(socket) && timer.elapsed() < kStartTimeoutMs &&
           server->process_.state() != QProcess::NotRunning)
        QThread::msleep(20);
    // A socket left behind by a weston that has already exited still counts as a failure.
    if (!QFileInfo::exists(socket) || server->process_.state() == QProcess::NotRunning) {
        QFile f(log);
        // When the log cannot be opened, the message is just the prefix; right(2000) keeps the
        // last 2000 bytes, where the cause is most likely to be.
        f.open(QIODevice::ReadOnly);
        server->fail(QStringLiteral("weston's headless back-end did not start: ") +
                     QString::fromLocal8Bit(f.readAll().right(2000)));
        return server;
    }
    server->clientEnv_.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kWestonSocket));
    server->clientEnv_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    return server;
}

DisplayServer::~DisplayServer()
{
    // Nothing to stop when the start failed or the server has already exited.
    if (process_.state() == QProcess::NotRunning)
        return;
    // A polite stop first, then a forced kill if it takes more than 5 seconds.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void DisplayServer::addTo(QProcessEnvironment &env) const
{
    // Names already in env are overwritten, so the server's DISPLAY replaces any inherited one.
    env.insert(clientEnv_);
}

QByteArray DisplayServer::runClient(const QString &program, const QStringList &arguments,
                                    const QByteArray &input) const
{
    QProcess client;
    // The client inherits the test's environment, with clientEnv_ taking precedence.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(clientEnv_);
    client.setProcessEnvironment(env);
    client.start(program, arguments);
    if (!client.waitForStarted(kStartTimeoutMs))
        return QByteArray();
    // Closing the write channel signals end of input, which a client reading standard input, such
    // as xrdb, needs in order to finish.
    client.write(input);
    client.closeWriteChannel();
    // A timeout, a crash or a nonzero exit code all give a null array.
    if (!client.waitForFinished(kStartTimeoutMs) || client.exitStatus() != QProcess::NormalExit ||
        client.exitCode() != 0)
        return QByteArray();
    QByteArray out = client.readAllStandardOutput();
    // An empty output is a success too; only a failure is a null array.
    return out.isNull() ? QByteArray("") : out;
}

} // namespace orvanta_test
