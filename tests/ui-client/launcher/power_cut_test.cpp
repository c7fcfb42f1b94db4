// Power cuts during an upgrade on a home that only fsync makes durable, as on
// FUSE file systems (sshfs, encrypted homes), which syncfs does not reach.
//
// The per-user folder is a mount of powercut_fs, which keeps what a disk would
// keep through a power cut. Each case cuts the launcher's upgrade at one of its
// file-system operations (that one and all after it fail, then the launcher is
// killed), "reboots" (the durable state alone is mounted again), optionally
// cuts the next start too, then starts a launcher that has no package to
// install (only the journal's recovery runs): the copy must then be complete,
// the old package or the new one; a last start with the package must end with
// the new one, on disk and after one more reboot, and nothing else beside it.
//
// By default a sample of cut points that passes through every step (the
// journal records, the move aside, the extraction, the flush, the backup's
// removal) runs. ORVANTA_POWERCUT_SWEEP=1 cuts at every operation instead (and
// the next start at every seventh of its own), and prints how many cuts ended
// with a complete copy.

#include "package_builder.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

const char *const kSweepVariable = "ORVANTA_POWERCUT_SWEEP";

// The client of build 124 with a file large enough to take several writes, a
// hard link and a folder three levels down.
std::vector<ArchiveEntry> new_package()
{
    std::vector<ArchiveEntry> e = client_tree("124");
    e.push_back(ArchiveEntry::dir("share/data"));
    e.push_back(ArchiveEntry::dir("share/data/deep"));
    e.push_back(ArchiveEntry::file("share/data/deep/blob", std::string(300000, 'b')));
    e.push_back(ArchiveEntry::hardlink("lib/libcore.so.1.link", "lib/libcore.so.1"));
    return e;
}

/// One mount of powercut_fs: the image's durable state, mounted at a folder,
/// optionally cut after a number of operations.
class ModelMount
{
public:
    ModelMount(const QString &image, const QString &mountpoint, long long cutAfter,
               const QString &trace = QString())
        : mountpoint_(mountpoint)
    {
        QStringList args{image, mountpoint};
        if (cutAfter > 0)
            args << "--cut-after" << QString::number(cutAfter);
        if (!trace.isEmpty())
            args << "--trace" << trace;
        fs_.start(QStringLiteral(POWERCUT_FS), args);
        const bool mounted = waitUntil(
            [&] {
                fs_.waitForReadyRead(10);
                out_ += fs_.readAllStandardOutput();
                return out_.contains("mounted\n") || fs_.state() == QProcess::NotRunning;
            },
            30000);
        if (!mounted || !out_.contains("mounted\n"))
            error_ = "powercut_fs did not mount " + str(mountpoint) + ": " +
                     fs_.readAllStandardError().toStdString();
    }
    ~ModelMount()
    {
        if (fs_.state() != QProcess::NotRunning) {
            QProcess::execute("fusermount3", {"-u", "-z", mountpoint_});
            if (!fs_.waitForFinished(10000)) {
                fs_.kill();
                fs_.waitForFinished();
            }
        }
    }

    const std::string &error() const { return error_; }

    /// True once an operation has been cut off.
    bool cutReached()
    {
        fs_.waitForReadyRead(0);
        out_ += fs_.readAllStandardOutput();
        return out_.contains("\ncut ");
    }

    /// Unmounts, which writes the durable state back to the image; the number
    /// of operations the mount saw, or -1 (and error()).
    long long unmount()
    {
        const bool gone = waitUntil(
            [&] {
                return QProcess::execute("fusermount3", {"-u", "-q", mountpoint_}) == 0;
            },
            20000);
        if (!gone || !fs_.waitForFinished(30000) || fs_.exitCode() != 0) {
            error_ = "powercut_fs did not end well: " + fs_.readAllStandardError().toStdString();
            return -1;
        }
        out_ += fs_.readAllStandardOutput();
        const int at = out_.indexOf("operations ");
        return at < 0 ? -1 : out_.mid(at + 11).trimmed().toLongLong();
    }

private:
    QString mountpoint_;
    QProcess fs_;
    QByteArray out_;
    std::string error_;
};

// Why no FUSE file system can be mounted here, or an empty string.
std::string fuse_unusable()
{
    if (access("/dev/fuse", R_OK | W_OK) != 0)
        return std::string("/dev/fuse is not usable: ") + std::strerror(errno);
    if (QStandardPaths::findExecutable("fusermount3").isEmpty())
        return "fusermount3 is not installed (Debian package fuse3)";
    return "";
}

/// One case: where the first start is cut, and where the next one is (0: not).
struct Cut {
    long long first = 0;
    long long second = 0;
    std::string describe() const
    {
        return "cut at operation " + std::to_string(first) +
               (second > 0 ? ", the next start at " + std::to_string(second) : "");
    }
};

class PowerCutTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        package_dir = new TempDir("powercut_package");
        ASSERT_EQ(
            write_archive(package_dir->path("orvanta.ovp"), ArchiveFormat::TarGz, new_package()),
            "");
        TempDir want("powercut_want");
        materialize(want.path("old"), client_tree("123"));
        materialize(want.path("new"), new_package());
        old_copy = new std::map<std::string, std::string>(snapshot(want.path("old")));
        new_copy = new std::map<std::string, std::string>(snapshot(want.path("new")));
    }
    static void TearDownTestSuite()
    {
        delete old_copy;
        delete new_copy;
        delete package_dir;
    }

    void SetUp() override
    {
        const std::string why = fuse_unusable();
        if (!why.empty())
            GTEST_SKIP() << why;
    }

    /// A sandbox whose per-user folder is to be the mount of image(): the
    /// package of build 124 in root/, a root without any package in bare/, and
    /// in the image the copy of build 123 unless it is a first installation.
    struct World {
        Sandbox sb;
        QString bare;
        QString image() const { return sb.base() + "/image"; }
    };
    void prepare(World &w, bool firstInstall)
    {
        ASSERT_SANDBOX(w.sb);
        write_info(str(w.sb.root()) + "/INFO", "3", "1", "124", "7");
        ASSERT_TRUE(QDir().mkpath(w.sb.root() + "/package"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(package_dir->path("orvanta.ovp")),
                                w.sb.root() + "/package/orvanta.ovp"));
        w.bare = w.sb.copyInstalledTree("bare");
        ASSERT_FALSE(w.bare.isEmpty());
        ASSERT_TRUE(QDir().mkpath(w.image()));
        ASSERT_TRUE(QDir().mkpath(w.sb.userInstallPath()));
        if (!firstInstall)
            materialize(str(w.image()) + "/Orvanta.app", client_tree("123"));
        // Owned by the test user before the mount, as a home is.
        w.sb.handOver();
    }

    /// Mounts the image, runs a launcher (of root/ or of bare/) until its end
    /// or the cut, kills it, and reboots. The number of operations, or -1.
    long long start(World &w, long long cutAfter, bool bare, std::string &failure,
                    const QString &trace = QString())
    {
        ModelMount mount(w.image(), w.sb.userInstallPath(), cutAfter, trace);
        if (!mount.error().empty()) {
            failure = mount.error();
            return -1;
        }
        RunOptions options;
        if (bare)
            options.program = w.bare + "/bin/launcher";
        BackgroundRun run(w.sb, options);
        waitUntil([&] { return run.finishedNow() || mount.cutReached(); }, 60000);
        run.kill9();
        const RunResult r = run.finish();
        if (cutAfter == 0 && r.exitCode != 0)
            failure = "the launcher failed: " + r.describe();
        const long long ops = mount.unmount();
        if (ops < 0)
            failure = mount.error();
        return ops;
    }

    /// The copy at path is the new package, or (when allowed) the old one, or
    /// absent; an empty string, or what is wrong.
    static std::string judge(const std::string &path, bool oldAllowed, bool absentAllowed)
    {
        if (!QFileInfo::exists(QString::fromStdString(path)))
            return absentAllowed ? "" : "no copy at " + path;
        const auto got = snapshot(path);
        if (diff_snapshots(*new_copy, got).empty() ||
            (oldAllowed && diff_snapshots(*old_copy, got).empty()))
            return "";
        return "neither package whole at " + path + ":\n" + diff_snapshots(*new_copy, got);
    }

    /// Runs one case; an empty string when it ended with a complete copy.
    std::string run_case(bool firstInstall, const Cut &cut)
    {
        World w;
        prepare(w, firstInstall);
        if (testing::Test::HasFatalFailure())
            return "the sandbox could not be prepared";
        std::string failure;
        start(w, cut.first, false, failure);
        if (cut.second > 0 && failure.empty())
            start(w, cut.second, false, failure);
        if (!failure.empty())
            return failure;

        // Recovery alone: whatever the journal says, a whole copy stands.
        {
            ModelMount mount(w.image(), w.sb.userInstallPath(), 0);
            if (!mount.error().empty())
                return mount.error();
            RunOptions options;
            options.program = w.bare + "/bin/launcher";
            const RunResult r = run(w.sb, options);
            if (r.exitCode != 0)
                return "the recovering launcher failed: " + r.describe();
            std::string wrong = judge(str(w.sb.appPath()), !firstInstall, firstInstall);
            if (!wrong.empty())
                return "after the recovery: " + wrong + "\n" + r.log.toStdString();
            if (mount.unmount() < 0)
                return mount.error();
        }

        // The upgrade runs to its end, and its result stays through a reboot.
        ModelMount mount(w.image(), w.sb.userInstallPath(), 0);
        if (!mount.error().empty())
            return mount.error();
        const RunResult r = run(w.sb);
        if (r.exitCode != 0)
            return "the last launcher failed: " + r.describe();
        std::string wrong = judge(str(w.sb.appPath()), false, false);
        const std::vector<std::string> left = leftovers(w.sb);
        if (wrong.empty() && !left.empty())
            wrong = "left beside the copy: " + left.front();
        if (!wrong.empty())
            return "after the last start: " + wrong + "\n" + r.log.toStdString();
        if (mount.unmount() < 0)
            return mount.error();
        wrong = judge(str(w.image()) + "/Orvanta.app", false, false);
        for (const char *name : {"/Orvanta.app.journal", "/Orvanta.app_tmp"})
            if (wrong.empty() && QFileInfo::exists(w.image() + name))
                wrong = std::string("left beside the copy after a reboot: ") + name;
        return wrong.empty() ? "" : "after a reboot: " + wrong;
    }

    /// The operations of a whole run (a case cut nowhere), numbered from 1,
    /// as "kind name" lines.
    std::vector<std::string> whole_run(bool firstInstall)
    {
        World w;
        prepare(w, firstInstall);
        if (testing::Test::HasFatalFailure())
            return {};
        std::string failure;
        const QString trace = w.sb.base() + "/trace";
        const long long ops = start(w, 0, false, failure, trace);
        if (ops < 0 && failure.find("did not mount") != std::string::npos)
            mount_refused = failure;
        EXPECT_EQ(failure, "");
        QFile f(trace);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << str(trace);
        std::vector<std::string> lines;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const int space = line.indexOf(' ');
            if (space > 0)
                lines.push_back(line.mid(space + 1).toStdString());
        }
        EXPECT_EQ(static_cast<long long>(lines.size()), ops);
        return lines;
    }

    /// Cut points through every step: each rename and each folder sync (the
    /// moments a name changes or becomes durable) and the operation after it,
    /// and `spread` others spread evenly.
    static std::vector<long long> sample(const std::vector<std::string> &ops, size_t spread)
    {
        std::set<long long> points;
        const long long n = static_cast<long long>(ops.size());
        for (long long i = 1; i <= n; ++i) {
            const std::string &op = ops[static_cast<size_t>(i - 1)];
            if (op.rfind("rename ", 0) == 0 || op.rfind("fsyncdir ", 0) == 0) {
                points.insert(i);
                if (i < n)
                    points.insert(i + 1);
            }
        }
        for (size_t k = 0; k < spread; ++k)
            points.insert(1 + static_cast<long long>(k) * n / static_cast<long long>(spread));
        return {points.begin(), points.end()};
    }

    static bool sweep() { return !qEnvironmentVariableIsEmpty(kSweepVariable); }

    static TempDir *package_dir;
    static std::map<std::string, std::string> *old_copy, *new_copy;
    std::string mount_refused;
};

TempDir *PowerCutTest::package_dir = nullptr;
std::map<std::string, std::string> *PowerCutTest::old_copy = nullptr;
std::map<std::string, std::string> *PowerCutTest::new_copy = nullptr;

TEST_F(PowerCutTest, EveryCutEndsWithACompleteCopy)
{
    struct Kind {
        const char *name;
        bool firstInstall;
        bool secondCut;
    };
    const Kind kinds[] = {{"upgrade", false, false},
                          {"first installation", true, false},
                          {"upgrade, cut again in the next start", false, true},
                          {"first installation, cut again in the next start", true, true}};
    std::vector<std::string> report;
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<std::string> ops = whole_run(kind.firstInstall);
        if (!mount_refused.empty())
            GTEST_SKIP() << "cannot mount a FUSE file system here: " << mount_refused;
        ASSERT_GT(ops.size(), 10u);
        const long long n = static_cast<long long>(ops.size());
        std::vector<Cut> cuts;
        if (kind.secondCut && sweep()) {
            // The next start recovers, then upgrades: every seventh of its
            // operations, a different seventh for each first cut.
            for (long long first = 1; first <= n; ++first)
                for (long long second = 1 + first % 7; second <= n; second += 7)
                    cuts.push_back({first, second});
        } else if (kind.secondCut) {
            // In the extraction, the flush and the backup's removal; the next
            // start cut in its recovery, and in its own upgrade.
            cuts = {{n / 3, 2}, {n / 2, 5}, {n * 2 / 3, n / 4}, {n - 3, n / 2}};
        } else {
            for (long long at : sample(ops, sweep() ? ops.size() : 12))
                cuts.push_back({at, 0});
        }
        int complete = 0;
        for (const Cut &cut : cuts) {
            const std::string failure = run_case(kind.firstInstall, cut);
            if (failure.empty())
                ++complete;
            EXPECT_EQ(failure, "") << cut.describe() << " ("
                                   << ops[static_cast<size_t>(std::min(cut.first, n) - 1)] << ")";
        }
        report.push_back(std::string(kind.name) + ": " + std::to_string(cuts.size()) + " cuts, " +
                         std::to_string(complete) + " complete copies (" + std::to_string(n) +
                         " operations in a whole run)");
    }
    for (const std::string &line : report)
        std::printf("%s\n", line.c_str());
}

// A first start on a home that is itself such a file system: the launcher
// makes the per-user folder, and the copy it installs there is durable only
// if that folder's name in the home is too.
TEST_F(PowerCutTest, AFirstInstallationOnSuchAHomeOutlivesAReboot)
{
    World w;
    prepare(w, true);
    ASSERT_FALSE(HasFatalFailure());
    {
        ModelMount mount(w.image(), w.sb.home(), 0);
        if (!mount.error().empty())
            GTEST_SKIP() << "cannot mount a FUSE file system here: " << mount.error();
        const RunResult r = run(w.sb);
        ASSERT_EQ(r.exitCode, 0) << r.describe();
        EXPECT_EQ(judge(str(w.sb.appPath()), false, false), "");
        ASSERT_GE(mount.unmount(), 0) << mount.error();
    }
    EXPECT_EQ(judge(str(w.image()) + "/.OrvantaBackup/Orvanta.app", false, false), "");
}

// The model itself: what a reboot keeps of each kind of change, synced or not.
// The image starts with "old" and "d/f"; each case changes it through the
// mount, and what the image holds after the unmount is compared.
namespace model
{

int write_file(const std::string &path, const std::string &data, bool sync)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int err = write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size()) ? 0 : errno;
    if (err == 0 && sync && fsync(fd) != 0)
        err = errno;
    close(fd);
    return err;
}

int sync_path(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int err = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return err;
}

struct Case {
    const char *name;
    long long cutAfter;
    std::function<void(const std::string &mnt)> act;
    std::vector<ArchiveEntry> want; // besides the image's first contents
    std::vector<std::string> gone;  // of the image's first contents
};

const std::vector<ArchiveEntry> &initial()
{
    static const std::vector<ArchiveEntry> tree = {ArchiveEntry::file("old", "old\n"),
                                                   ArchiveEntry::dir("d"),
                                                   ArchiveEntry::file("d/f", "f\n")};
    return tree;
}

} // namespace model

TEST(PowerCutModelTest, ARebootKeepsWhatWasSyncedAndNothingElse)
{
    using namespace model;
    const std::string why = fuse_unusable();
    if (!why.empty())
        GTEST_SKIP() << why;
    const Case cases[] = {
        {"a file and its name unsynced are lost",
         0,
         [](const std::string &m) { EXPECT_EQ(write_file(m + "/n", "new\n", false), 0); },
         {},
         {}},
        {"a file whose name alone is synced comes back empty",
         0,
         [](const std::string &m) {
             EXPECT_EQ(write_file(m + "/n", "new\n", false), 0);
             EXPECT_EQ(sync_path(m), 0);
         },
         {ArchiveEntry::file("n", "")},
         {}},
        {"a synced file whose name is not is lost",
         0,
         [](const std::string &m) { EXPECT_EQ(write_file(m + "/n", "new\n", true), 0); },
         {},
         {}},
        {"a synced file with its name synced stays",
         0,
         [](const std::string &m) {
             EXPECT_EQ(write_file(m + "/n", "new\n", true), 0);
             EXPECT_EQ(sync_path(m), 0);
         },
         {ArchiveEntry::file("n", "new\n")},
         {}},
        {"a rename over a name, unsynced, is undone",
         0,
         [](const std::string &m) {
             EXPECT_EQ(write_file(m + "/t", "new\n", true), 0);
             EXPECT_EQ(rename((m + "/t").c_str(), (m + "/old").c_str()), 0);
             EXPECT_EQ(sync_path(m + "/d"), 0);
         },
         {},
         {}},
        {"a rename over a name, synced, stays",
         0,
         [](const std::string &m) {
             EXPECT_EQ(write_file(m + "/t", "new\n", true), 0);
             EXPECT_EQ(rename((m + "/t").c_str(), (m + "/old").c_str()), 0);
             EXPECT_EQ(sync_path(m), 0);
         },
         {ArchiveEntry::file("old", "new\n")},
         {"old"}},
        {"a synced folder whose parent is not synced is lost",
         0,
         [](const std::string &m) {
             EXPECT_EQ(mkdir((m + "/s").c_str(), 0755), 0);
             EXPECT_EQ(write_file(m + "/s/f", "new\n", true), 0);
             EXPECT_EQ(sync_path(m + "/s"), 0);
         },
         {},
         {}},
        {"a removal, unsynced, is undone",
         0,
         [](const std::string &m) {
             EXPECT_EQ(unlink((m + "/d/f").c_str()), 0);
             EXPECT_EQ(rmdir((m + "/d").c_str()), 0);
         },
         {},
         {}},
        {"links stay once their folder is synced",
         0,
         [](const std::string &m) {
             EXPECT_EQ(link((m + "/old").c_str(), (m + "/d/h").c_str()), 0);
             EXPECT_EQ(symlink("../old", (m + "/d/l").c_str()), 0);
             EXPECT_EQ(sync_path(m + "/d"), 0);
         },
         {ArchiveEntry::hardlink("d/h", "old"), ArchiveEntry::symlink("d/l", "../old")},
         {}},
        {"a mode changed, unsynced, is undone",
         0,
         [](const std::string &m) {
             EXPECT_EQ(chmod((m + "/old").c_str(), 0755), 0);
             EXPECT_EQ(sync_path(m), 0);
         },
         {},
         {}},
        {"a mode changed and synced stays",
         0,
         [](const std::string &m) {
             EXPECT_EQ(chmod((m + "/old").c_str(), 0755), 0);
             EXPECT_EQ(sync_path(m + "/old"), 0);
         },
         {ArchiveEntry::file("old", "old\n", 0755)},
         {"old"}},
        {"from the cut on, every change fails",
         2,
         [](const std::string &m) {
             EXPECT_EQ(write_file(m + "/n", "new\n", false), EIO); // created, then cut
             EXPECT_EQ(sync_path(m), EIO);
             EXPECT_EQ(unlink((m + "/old").c_str()), -1);
         },
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("powercut_model");
        const std::string image = dir.path("image"), mnt = dir.path("mnt");
        materialize(image, initial());
        ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
        ModelMount mount(QString::fromStdString(image), QString::fromStdString(mnt), c.cutAfter);
        ASSERT_EQ(mount.error(), "");
        c.act(mnt);
        ASSERT_GE(mount.unmount(), 0) << mount.error();

        std::vector<ArchiveEntry> want;
        for (const ArchiveEntry &e : initial())
            if (std::find(c.gone.begin(), c.gone.end(), e.path) == c.gone.end())
                want.push_back(e);
        want.insert(want.end(), c.want.begin(), c.want.end());
        materialize(dir.path("want"), want);
        EXPECT_EQ(diff_snapshots(snapshot(dir.path("want")), snapshot(image)), "");
        // A hard link stays one file under two names.
        struct stat a, b;
        if (lstat((image + "/d/h").c_str(), &b) == 0) {
            EXPECT_TRUE(lstat((image + "/old").c_str(), &a) == 0 && a.st_ino == b.st_ino);
        }
    }
}

} // namespace
