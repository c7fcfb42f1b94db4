#include "HarvaneLocale.h"
#include "file/file-op.h"
#include "launcher.h"
#include "log.h"
#include "orvanta-service.h"
#include "qtsingleapplication.h"
#include "strtab.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

// File-local functions are static, not in an anonymous namespace: Q_INIT_RESOURCE
// declares the resource function in the enclosing namespace.

// Sets the plug-in folder next to the executable as the only one, so that the
// toolkit's own plug-ins are never picked up.
static void initialize_resources(const char *bin)
{
    setlocale(LC_ALL, "");
    Q_INIT_RESOURCE(texts);

    // A program path without a slash was found through the search path and says
    // nothing about the current folder; the executable's real path does.
    QString program = QString::fromUtf8(bin ? bin : "");
    if (!program.contains(QLatin1Char('/'))) {
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (!exe.isEmpty())
            program = exe;
    }
    const QString path = QDir::cleanPath(program + QStringLiteral("/../../lib/plugins"));
    QCoreApplication::setLibraryPaths(QStringList{path});
    printf("lib path = '%s'\n", path.toUtf8().constData());
    // Shown even if the process aborts next for want of any platform plug-in.
    fflush(stdout);
}

// Qt aborts when none of the platforms named in QT_QPA_PLATFORM opens, which
// would leave the client unstarted. The platforms asked for come first, then
// those of a desktop session (X11, then Wayland for sessions without an X
// server), then offscreen, which opens everywhere. High-DPI scaling, unrounded
// so that 125 % and 150 % count too, keeps the fixed-width dialog in proportion
// to its fonts. All of it must be set before the application object exists.
// Returns the variable's value as it came, for restore_platform().
static QByteArray prepare_platform()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    QByteArray platforms = asked;
    QList<QByteArray> names;
    for (const QByteArray &entry : asked.split(';'))
        names.append(entry.split(':').first().trimmed());
    for (const QByteArray fallback : {"xcb", "wayland", "offscreen"}) {
        if (!names.contains(fallback))
            platforms += (platforms.isEmpty() ? "" : ";") + fallback;
    }
    qputenv("QT_QPA_PLATFORM", platforms);

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return asked;
}

// The client inherits the environment and may use a Qt that reads no list:
// once the platform is open, the variable is put back as it came.
static void restore_platform(const QByteArray &asked)
{
    if (asked.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", asked);
}

// Once the event loop has returned the work is done, yet tearing the toolkit
// down can still hang now and then (Qt 5.15's Wayland client waits for its
// event thread for ever in about one run of forty), which would also keep the
// single-instance lock held. Past this bound the process ends as it would have.
static const int kTeardownLimitSeconds = 5;

static void bound_teardown(int ret)
{
    std::thread([ret] {
        std::this_thread::sleep_for(std::chrono::seconds(kTeardownLimitSeconds));
        LOG_MSG(L_WARNING, "launcher_debug",
                "[WARNING] main(%d): the toolkit's teardown took over %d s, exiting\n",
                kTeardownLimitSeconds);
        _exit(ret);
    }).detach();
}

// Qt ends the process with exit(1) when the display goes away (the X server
// ends, the session closes). The launcher's contract is status 0 in every
// case: whatever the worker thread was doing, the upgrade journal lets the
// next start put the copy in order, and the kernel drops the single-instance
// lock. An exit while the event loop runs is taken for that and turned into
// an immediate _exit(0), before any static object is torn down under the
// worker thread's feet.
static std::atomic<bool> event_loop_running{false};

static void exit_zero_if_toolkit_exits()
{
    if (!event_loop_running)
        return;
    LOG_MSG(L_WARNING, "launcher_debug",
            "[WARNING] main(%d): the toolkit ended the event loop (the display went away?), "
            "exiting\n");
    _exit(0);
}

static void initialize_logger()
{
    const ustring level_path = Service::GetRootOrvantaInstallPath() + "/log/launcher.debug";
    const ustring log_folder_path = Service::GetUserOrvantaInstallPath() + "/log";
    if (FSMKDir(log_folder_path, true) != 0)
        return;
    Logger::Initialize(Logger::FILE_LOGGER, log_folder_path + "/launcher.log", level_path, 50);
}

static QString getCurrentLanguageFileName()
{
    return QStringLiteral(":/") + HarvaneLocale::getDefaultLanguage() + QStringLiteral(".qm");
}

int main(int argc, char **argv)
{
    // With standard output a pipe whose reader is gone, the first print would
    // end the process; a write that fails is harmless. The client gets the
    // default back (LinuxService::LaunchPerUserBin).
    signal(SIGPIPE, SIG_IGN);
    initialize_resources(argc > 0 ? argv[0] : nullptr);
    // Root on another user's home would leave the user's files root's: stop
    // before anything is made there.
    const std::string refusal = Service::ForeignHomeRefusal();
    if (!refusal.empty()) {
        fprintf(stderr, "%s\n", refusal.c_str());
        return 0;
    }
    const QByteArray asked_platforms = prepare_platform();
    // One launcher per per-user folder, whichever root or temporary folder it
    // runs with: the whole sequence works on that folder.
    QtSingleApplication app(argc, argv, true,
                            QByteArray(Service::GetUserOrvantaInstallPath().c_str()));
    restore_platform(asked_platforms);
    // The window's class (X11) and app id (Wayland) name the menu entry, so that
    // task bars tie the dialog to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTA_DESKTOP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(ORVANTA_DESKTOP_ID));
    initialize_logger();
    if (!app.lockError().isEmpty())
        LOG_MSG(L_WARNING, "launcher_debug",
                "[WARNING] main(%d): cannot lock the per-user folder (%s), running unlocked\n",
                app.lockError().toUtf8().constData());
    if (app.isRunning()) {
        LOG_MSG(L_DEBUG, "launcher_debug", "[DEBUG] main(%d): app has already launched, return\n");
        return 0;
    }

    QTranslator trans;
    const QString strLan = getCurrentLanguageFileName();
    trans.load(strLan);
    if (!trans.isEmpty())
        QCoreApplication::installTranslator(&trans);

    StrTable::InitStrTable();

    Launcher *launcher = new Launcher;
    launcher->Run();
    launcher->Start();
    // Registered after everything start-up made, so that it runs before their
    // teardown.
    std::atexit(exit_zero_if_toolkit_exits);
    event_loop_running = true;
    const int ret = app.exec();
    event_loop_running = false;
    bound_teardown(ret);
    delete launcher;
    return ret;
}
