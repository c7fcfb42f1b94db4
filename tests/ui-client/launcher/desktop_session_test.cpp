// The installed launcher in the kinds of session a desktop menu starts it in:
// X11 at normal and doubled resolution, Wayland, and none at all. Where no
// platform opens, it must still upgrade the copy, start the client and exit
// with 0, without a window. A preloaded spy reports which platform Qt opened
// and how the dialog was laid out (dialog_spy.cpp).

#include "display_server.h"
#include "package_builder.h"
#include "qt_print.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

// Italian has the longest first label of all catalogues.
const char kLongLabelLocale[] = "it_IT.UTF-8";

// A client whose start-stop script notes, in HOME, that it was started and
// which QT_QPA_PLATFORM the launcher passed on to it.
std::vector<ArchiveEntry> notingClient(const std::string &build)
{
    std::vector<ArchiveEntry> entries = client_tree(build);
    for (ArchiveEntry &e : entries) {
        if (e.path == "package/start-stop")
            e.data = "#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"${QT_QPA_PLATFORM-unset}\" "
                     "> \"$HOME/client-started\"\n";
    }
    return entries;
}

// The value of the spy's first "key: value" line, or a null string.
QString spyValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines)
        if (line.startsWith(key + QStringLiteral(": ")))
            return line.mid(key.size() + 2);
    return QString();
}

// The dialog's label has room for the widest text it was given: none is cut.
void expectLabelFits(const QStringList &spy)
{
    const QStringList room = spyValue(spy, QStringLiteral("label-room")).split(' ');
    ASSERT_EQ(room.size(), 2) << spy.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GE(room[0].toInt(), room[1].toInt())
        << "a label is cut: " << spy.join(QStringLiteral(" | ")).toStdString();
}

class DesktopSession : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_SANDBOX(sb);
        ASSERT_EQ(install_package(sb, "124", notingClient("124")), "");
        // A copy, not the build tree's file: an ordinary user must be able to load it.
        spyLibrary = sb.placeProgram(QStringLiteral(DIALOG_SPY), QStringLiteral("dialog_spy.so"));
        ASSERT_FALSE(spyLibrary.isEmpty());
    }

    // Puts build 123 in place again, so that the next run upgrades and shows
    // the dialog; each run reports to a spy file of its own.
    void prepareRun(const QString &name)
    {
        QDir(sb.appPath()).removeRecursively();
        QFile::remove(startedMarker());
        install_copy(sb, "123");
        spyFile = sb.home() + QStringLiteral("/spy-") + name + QStringLiteral(".txt");
    }

    QString startedMarker() const { return sb.home() + QStringLiteral("/client-started"); }

    // No display, no compositor (an empty runtime folder of its own, so that
    // a compositor of the machine's own session is never reached), the locale
    // given, and the spy.
    RunOptions options(const char *locale = kLongLabelLocale)
    {
        RunOptions opt;
        opt.environment = sb.environment();
        opt.environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const QString runtime = sb.base() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        opt.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        opt.environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
        opt.environment.insert(QStringLiteral("LD_PRELOAD"), spyLibrary);
        opt.environment.insert(QStringLiteral("ORVANTA_DIALOG_SPY"), spyFile);
        // The sanitizer runtime need not come first for this observation.
        opt.environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               opt.environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                   QStringLiteral(":verify_asan_link_order=0"));
        return opt;
    }

    QStringList spyLines() const
    {
        return QString::fromUtf8(QByteArray::fromStdString(read_file(str(spyFile))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The launcher's whole job done: exit status 0, the plug-in line alone on
    // standard output, the copy upgraded, the client started with the
    // platform variable as the session had it.
    void expectJobDone(const RunResult &r, const char *platformVariable)
    {
        EXPECT_FALSE(r.crashed) << r.describe();
        EXPECT_EQ(r.exitCode, 0) << r.describe();
        EXPECT_EQ(r.out, "lib path = '" + sb.root().toUtf8() + "/lib/plugins'\n") << r.describe();
        EXPECT_NE(read_file(str(sb.appPath()) + "/INFO").find("build_version=124"),
                  std::string::npos)
            << r.describe();
        EXPECT_EQ(read_file(str(startedMarker())),
                  std::string("start ") + (platformVariable ? platformVariable : "unset") + "\n")
            << r.describe();
    }

    Sandbox sb;
    QString spyLibrary;
    QString spyFile;
};

struct SessionCase {
    const char *name;
    const char *platformVariable; // QT_QPA_PLATFORM, or null: unset
    const char *display;          // DISPLAY: null (unset), "xvfb" (a live X server) or a value
    const char *removedPlugIn;    // below the root, or null
    const char *platformOpened;
};

void PrintTo(const SessionCase &c, std::ostream *os)
{
    *os << c.name;
}

class SessionKinds : public DesktopSession, public testing::WithParamInterface<SessionCase>
{
};

TEST_P(SessionKinds, UpgradesAndStartsTheClientWhateverPlatformOpens)
{
    const SessionCase &c = GetParam();
    const bool liveX = c.display && std::string(c.display) == "xvfb";
    std::unique_ptr<DisplayServer> x;
    if (liveX) {
        x = DisplayServer::xvfb(96);
        if (x->missing())
            GTEST_SKIP() << x->error().toStdString();
        ASSERT_TRUE(x->ok()) << x->error().toStdString();
    }
    if (c.removedPlugIn) {
        ASSERT_TRUE(QFile::remove(sb.root() + QLatin1Char('/') + QLatin1String(c.removedPlugIn)));
    }
    prepareRun(QString::fromLatin1(c.name));

    RunOptions opt = options();
    if (c.platformVariable)
        opt.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), c.platformVariable);
    if (liveX)
        x->addTo(opt.environment);
    else if (c.display)
        opt.environment.insert(QStringLiteral("DISPLAY"), c.display);

    const RunResult r = run(sb, opt);
    expectJobDone(r, c.platformVariable);
    if (testUser().active) {
        EXPECT_EQ(QFileInfo(sb.appPath() + QStringLiteral("/INFO")).ownerId(), testUser().uid)
            << "the copy was made by the ordinary user";
    }
    const QStringList spy = spyLines();
    EXPECT_EQ(spyValue(spy, QStringLiteral("platform")), QString::fromLatin1(c.platformOpened))
        << spy.join(QStringLiteral(" | ")).toStdString() << r.describe();
    EXPECT_EQ(spyValue(spy, QStringLiteral("visible")), QStringLiteral("1"))
        << spy.join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionKinds,
    testing::Values(
        SessionCase{"NoDisplayAtAll", nullptr, nullptr, nullptr, "offscreen"},
        SessionCase{"WaylandWithoutCompositor", "wayland", nullptr, nullptr, "offscreen"},
        SessionCase{"X11DisplayGone", nullptr, ":4093", nullptr, "offscreen"},
        SessionCase{"X11", nullptr, "xvfb", nullptr, "xcb"},
        SessionCase{"WaylandAskedOnX11Only", "wayland", "xvfb", nullptr, "xcb"},
        SessionCase{"X11PlugInMissing", nullptr, "xvfb", "lib/plugins/platforms/libqxcb.so",
                    "offscreen"}),
    [](const testing::TestParamInfo<SessionCase> &i) { return std::string(i.param.name); });

// On a screen of 192 dpi (Xvfb's resolution and Xft.dpi, as a desktop at
// 200 % sets them) the dialog is drawn at twice its size, so that its label,
// whose font doubles too, still fits.
TEST_F(DesktopSession, DialogScalesWithTheScreenResolution)
{
    const QString xwininfo = findProgram(QStringLiteral("xwininfo"));
    if (xwininfo.isEmpty())
        GTEST_SKIP() << "xwininfo (package x11-utils) is not installed";
    std::map<int, int> width;
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        std::unique_ptr<DisplayServer> x = DisplayServer::xvfb(dpi);
        if (x->missing())
            GTEST_SKIP() << x->error().toStdString();
        ASSERT_TRUE(x->ok()) << x->error().toStdString();
        prepareRun(QString::number(dpi));
        RunOptions opt = options();
        x->addTo(opt.environment);
        const QString release = sb.base() + QStringLiteral("/release-%1").arg(dpi);
        opt.environment.insert(QStringLiteral("ORVANTA_DIALOG_SPY_HOLD"), release);

        BackgroundRun launcher(sb, opt);
        ASSERT_TRUE(launcher.started());
        const bool held = waitUntil([&] {
            return spyLines().contains(QStringLiteral("held: 1")) || launcher.finishedNow();
        });
        // The dialog stays up until the release file exists.
        const QString id = spyValue(spyLines(), QStringLiteral("window")).section(' ', 0, 0);
        const QString info =
            QString::fromLocal8Bit(x->runClient(xwininfo, {QStringLiteral("-id"), id}));
        // The class ties the window to the desktop entry of that name.
        const QString wmClass = QString::fromLocal8Bit(
            x->runClient(findProgram(QStringLiteral("xprop")),
                         {QStringLiteral("-id"), id, QStringLiteral("WM_CLASS")}));
        ASSERT_TRUE(sb.writeFile(release, "go"));
        const RunResult r = launcher.finish();
        ASSERT_TRUE(held) << r.describe();
        expectJobDone(r, nullptr);

        const QStringList spy = spyLines();
        EXPECT_EQ(spyValue(spy, QStringLiteral("platform")), QStringLiteral("xcb"));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Width: (\\d+)")).match(info);
        ASSERT_TRUE(m.hasMatch()) << "xwininfo -id " << id.toStdString() << ": "
                                  << info.toStdString();
        width[dpi] = m.captured(1).toInt();
        EXPECT_TRUE(wmClass.contains(QStringLiteral("\"com.harvane.OrvantaBackup\"")))
            << wmClass.toStdString();
        expectLabelFits(spy);
    }
    EXPECT_EQ(width[96], 400);
    EXPECT_NEAR(width[192], 2 * width[96], width[96] / 10);
}

// Every language's labels fit the dialog at 200 %: no catalogue's text is cut.
TEST_F(DesktopSession, EveryLanguageFitsTheScaledDialog)
{
    std::unique_ptr<DisplayServer> x = DisplayServer::xvfb(192);
    if (x->missing())
        GTEST_SKIP() << x->error().toStdString();
    ASSERT_TRUE(x->ok()) << x->error().toStdString();
    for (const char *locale :
         {"en_US.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8", "cs_CZ.UTF-8", "da_DK.UTF-8",
          "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "hu_HU.UTF-8", "it_IT.UTF-8",
          "ja_JP.UTF-8", "ko_KR.UTF-8", "nl_NL.UTF-8", "nb_NO.UTF-8", "pl_PL.UTF-8",
          "pt_BR.UTF-8", "pt_PT.UTF-8", "ru_RU.UTF-8", "sv_SE.UTF-8", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(locale);
        prepareRun(QString::fromLatin1(locale));
        RunOptions opt = options(locale);
        x->addTo(opt.environment);
        const RunResult r = run(sb, opt);
        ASSERT_EQ(r.exitCode, 0) << r.describe();
        const QStringList spy = spyLines();
        expectLabelFits(spy);
    }
}

// A Wayland session: the dialog is shown through the Wayland plug-in of the
// launcher's own folder, on weston's headless back-end. Qt's Wayland client
// now and then never finishes tearing itself down; the launcher, whose work is
// done by then, must still end, with status 0 and its lock released. Many
// short runs on one compositor meet that moment (without the bound on the
// teardown, a run hung in one test of three here).
TEST_F(DesktopSession, DialogOnAWaylandCompositor)
{
    std::unique_ptr<DisplayServer> weston =
        DisplayServer::westonHeadless(sb.base() + QStringLiteral("/weston-runtime"));
    if (!weston->ok())
        GTEST_SKIP() << weston->error().toStdString();
    for (int i = 0; i < 80; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        prepareRun(QStringLiteral("wayland-%1").arg(i)); // an upgrade: the dialog is shown
        RunOptions opt = options();
        weston->addTo(opt.environment);
        opt.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        opt.timeoutMs = 30000;
        // The first run logs the requests the launcher sends to the compositor.
        if (i == 0)
            opt.environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));

        const RunResult r = run(sb, opt);
        ASSERT_FALSE(r.timedOut) << r.describe();
        expectJobDone(r, "wayland");
        const QStringList spy = spyLines();
        ASSERT_EQ(spyValue(spy, QStringLiteral("platform")), QStringLiteral("wayland"))
            << r.describe();
        ASSERT_EQ(spyValue(spy, QStringLiteral("visible")), QStringLiteral("1"));
        if (i == 0) {
            expectLabelFits(spy);
            // The app id ties the window to the desktop entry of that name, as
            // the class does on X11.
            int appIds = 0;
            for (const QByteArray &line : r.err.split('\n')) {
                const int at = line.indexOf(".set_app_id(");
                if (at < 0)
                    continue;
                ++appIds;
                EXPECT_EQ(line.mid(at).trimmed().toStdString(),
                          ".set_app_id(\"com.harvane.OrvantaBackup\")");
            }
            EXPECT_GT(appIds, 0) << "no set_app_id request: " << r.describe();
        }
    }
}

} // namespace
