/*
 * Tests for Extractor, driven through a fixture that logs to a file with extractor_debug at level
 * 7, makes an empty target folder and records every sigUpdateProgress pair and sigUpdateDialogText
 * label sent by the Notify_Adapter singleton. Each test builds an archive with the package
 * builder, runs SetSource, SetTarget and then Extract, Count or List on an Extractor, and checks
 * the files written, the recorded (total, step) pairs, the labels and the log. One log file serves
 * every case of a table, so new_case marks where the current case's lines begin.
 */
#include "extractor.h"

#include "adapter.h"
#include "log.h"
#include "texts/strtab.h"
#include "child_process.h"
#include "package_builder.h"
#include "qt_print.h"
#include "temp_dir.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <QObject>

#include <climits>
#include <fcntl.h>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

typedef std::vector<ArchiveEntry> Entries;

class ExtractorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StrTable::InitStrTable();
        std::string levels = tmp.write("levels", "extractor_debug=7\n");
        ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, tmp.path("extract.log").c_str(),
                                     levels.c_str(), 50),
                  0);
        // mkdir fails if the folder already exists, so each test starts from an empty target; the
        // snapshot(target()).empty() checks depend on this.
        ASSERT_EQ(mkdir(target().c_str(), 0755), 0);
        // Connected before any extraction, so every signal of the test is recorded, in the order
        // it was sent.
        progress_conn = QObject::connect(&Notify_Adapter::GetInstance(),
                                         &Notify_Adapter::sigUpdateProgress,
                                         [this](int total, int step) {
                                             progress.emplace_back(total, step);
                                         });
        label_conn = QObject::connect(&Notify_Adapter::GetInstance(),
                                      &Notify_Adapter::sigUpdateDialogText,
                                      [this](QString text) { labels.push_back(text); });
    }

    // Notify_Adapter is a singleton that outlives the fixture, and both lambdas capture this, so
    // they are disconnected before the fixture is destroyed.
    void TearDown() override
    {
        QObject::disconnect(progress_conn);
        QObject::disconnect(label_conn);
        // Later tests then do not log into this test's temporary folder.
        Logger::Initialize(Logger::STDERR_LOGGER, "", "", 50);
    }

    std::string target() const { return tmp.path("app"); }
    std::string archive() const { return tmp.path("orvanta.ovp"); }
    std::string log_text() const { return read_file(tmp.path("extract.log")); }

    // A writer error is only an EXPECT, so the extraction still runs and its result is returned: 0
    // on success, -1 on failure in these tests.
    int extract(const Entries &entries, ArchiveFormat format = ArchiveFormat::Tar)
    {
        std::string err = write_archive(archive(), format, entries);
        EXPECT_EQ(err, "");
        return extract_file(archive());
    }

    // A new Extractor for each call, so nothing is carried over from an earlier extraction.
    int extract_file(const std::string &path)
    {
        Extractor ex;
        ex.SetSource(path.c_str());
        ex.SetTarget(target().c_str());
        return ex.Extract();
    }

    // Extracts in a child process, which a hang cannot hold up: it is ended
    // after a generous bound. The child's result, 1 for -1, or -1 when it was ended.
    int extract_bounded(const Entries &entries)
    {
        EXPECT_EQ(write_archive(archive(), ArchiveFormat::TarGz, entries), "");
        return run_in_child([this]() {
            // The alarm is set only in the child, so a hang there ends the child without
            // disturbing the test process.
            alarm(60);
            return extract_file(archive()) == 0 ? 0 : 1;
        });
    }

    // Starts a case of a table: logged() then looks at what the case logs only.
    void new_case() { log_start = log_text().size(); }

    // log_start stays 0 until new_case is first called, and then the whole log is returned.
    std::string case_log() const { return log_text().substr(log_start); }

    // True when the case's log holds a line with the message's text after the
    // line number.
    bool logged(const std::string &text_after_line) const
    {
        // "): " matches the end of the "extractor(NNN)" tag, so the text must come right after it,
        // as in "[ERROR] extractor(123): Invalid argument\n".
        return case_log().find("): " + text_after_line) != std::string::npos;
    }

    TempDir tmp{"extractor_test"};
    size_t log_start = 0;
    std::vector<std::pair<int, int>> progress;
    std::vector<QString> labels;
    QMetaObject::Connection progress_conn, label_conn;
};

class ExtractorFormats : public ExtractorTest, public ::testing::WithParamInterface<ArchiveFormat>
{
};

TEST_P(ExtractorFormats, ClientTreeRoundTrip)
{
    Entries tree = client_tree("124");
    ASSERT_EQ(extract(tree, GetParam()), 0) << log_text();

    TempDir want_dir("extractor_want");
    materialize(want_dir.path("t"), tree);
    EXPECT_EQ(diff_snapshots(snapshot(want_dir.path("t")), snapshot(target())), "");

    // One step per entry, folders included, each step carrying the exact total: for a tree of 5
    // entries, (5,1) through (5,5).
    ASSERT_EQ(progress.size(), tree.size());
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].first, static_cast<int>(tree.size()));
        EXPECT_EQ(progress[i].second, static_cast<int>(i + 1));
    }
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0], QString("Orvanta Backup is initializing..."));
    // This DEBUG line is checked under the extractor_debug=7 level that SetUp writes into the
    // levels file.
    EXPECT_TRUE(std::regex_search(
        log_text(), std::regex("\\[DEBUG\\] extractor\\([0-9]+\\): decompress from '" +
                               archive() + "' to '" + target() + "'\n")));
}

INSTANTIATE_TEST_SUITE_P(All, ExtractorFormats, ::testing::ValuesIn(all_formats()), ParamName());

TEST_F(ExtractorTest, ThreeEntriesReportThreeSteps)
{
    Entries e = {ArchiveEntry::file("a", "1"), ArchiveEntry::file("b", "2"),
                 ArchiveEntry::file("c", "3")};
    ASSERT_EQ(extract(e), 0);
    std::vector<std::pair<int, int>> want = {{3, 1}, {3, 2}, {3, 3}};
    EXPECT_EQ(progress, want);
}

TEST_F(ExtractorTest, EmptyArchiveFailsAndWritesNothing)
{
    // For an empty archive the count gives 0, which is treated as a failure: "ret: 0" is logged,
    // nothing is written and no step is reported.
    for (ArchiveFormat f : {ArchiveFormat::Tar, ArchiveFormat::TarGz, ArchiveFormat::Zip}) {
        SCOPED_TRACE(format_name(f));
        new_case();
        EXPECT_EQ(extract({}, f), -1);
        EXPECT_TRUE(logged("Failed to calculate total file numbers, ret: 0\n")) << case_log();
        EXPECT_TRUE(snapshot(target()).empty());
        EXPECT_TRUE(progress.empty());
    }
}

TEST_F(ExtractorTest, MissingArchiveIsReportedByTheCount)
{
    EXPECT_EQ(extract_file(tmp.path("missing.ovp")), -1);
    std::string text = log_text();
    // The open error comes from the count, which runs first; the extraction's own read step is
    // never reached, so "Failed to read file" must not appear.
    size_t open_failed = text.find("): archive_read_open_filename failed: '");
    size_t count_failed = text.find("): Failed to calculate total file numbers, ret: -1\n");
    ASSERT_NE(open_failed, std::string::npos) << text;
    ASSERT_NE(count_failed, std::string::npos) << text;
    EXPECT_LT(open_failed, count_failed);
    EXPECT_EQ(text.find("Failed to read file"), std::string::npos);
}

TEST_F(ExtractorTest, EmptyArgumentsFailEverywhere)
{
    Extractor none;
    EXPECT_EQ(none.Count(), -1);
    EXPECT_EQ(none.List(), -1);
    EXPECT_EQ(none.Extract(), -1);
    Extractor no_target;
    no_target.SetSource(archive().c_str());
    // A source alone is not enough: Count checks the target as well.
    EXPECT_EQ(no_target.Count(), -1) << "counting needs the target too";
    // Both spellings must appear in the log; each is a separate message.
    EXPECT_TRUE(logged("Invalid argument\n"));
    EXPECT_TRUE(logged("Invalid Argument\n"));
    EXPECT_TRUE(labels.empty()) << "nothing is announced before the arguments are checked";
}

TEST_F(ExtractorTest, DotDotEntryStopsAndNothingEscapes)
{
    Entries e = {ArchiveEntry::file("one", "1"), ArchiveEntry::file("two", "2"),
                 ArchiveEntry::file("../escaped", "bad"), ArchiveEntry::file("four", "4")};
    // Extraction stops at the third entry: the two before it are written, the fourth is not, and
    // only the two written entries report a step.
    EXPECT_EQ(extract(e), -1);
    EXPECT_TRUE(logged("archive_read_extract2 failed: '")) << log_text();
    EXPECT_TRUE(path_exists(target() + "/one"));
    EXPECT_TRUE(path_exists(target() + "/two"));
    EXPECT_FALSE(path_exists(tmp.path("escaped")));
    EXPECT_FALSE(path_exists(target() + "/four"));
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(ExtractorTest, AbsoluteEntryLandsBelowTarget)
{
    Entries e = {ArchiveEntry::file("/etc/orvanta-extractor-test", "inside")};
    // The leading "/" does not reach the real root: the entry is written below the target.
    ASSERT_EQ(extract(e), 0) << log_text();
    EXPECT_EQ(read_file(target() + "/etc/orvanta-extractor-test"), "inside");
    EXPECT_FALSE(path_exists("/etc/orvanta-extractor-test"));
}

TEST_F(ExtractorTest, HardLinksAreReRootedBelowTarget)
{
    // A decoy of the same name in the current folder: a link resolved against
    // the current folder would point at it.
    TempDir cwd("extractor_cwd");
    ASSERT_EQ(mkdir(cwd.path("data").c_str(), 0755), 0);
    cwd.write("data/lib.so", "decoy");
    char old_cwd[4096];
    ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
    // Run inside a folder that holds a decoy data/lib.so, so a link resolved against the current
    // folder would become a link to the decoy instead.
    ASSERT_EQ(chdir(cwd.path().c_str()), 0);
    Entries e = {ArchiveEntry::dir("data"), ArchiveEntry::file("data/lib.so", "real library"),
                 ArchiveEntry::hardlink("data/lib-link.so", "data/lib.so")};
    int r = extract(e);
    // The current folder is restored before the result is asserted, because a failing ASSERT
    // returns at once and would leave the test in cwd.
    ASSERT_EQ(chdir(old_cwd), 0);
    ASSERT_EQ(r, 0) << log_text();
    EXPECT_EQ(read_file(target() + "/data/lib-link.so"), "real library");
    struct stat a, b;
    ASSERT_EQ(stat((target() + "/data/lib.so").c_str(), &a), 0);
    ASSERT_EQ(stat((target() + "/data/lib-link.so").c_str(), &b), 0);
    // The same inode shows a real hard link to the extracted file, not a copy.
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(read_file(cwd.path("data/lib.so")), "decoy");
}

TEST_F(ExtractorTest, HardLinkTargetsOutsideAreRefused)
{
    TempDir outside("extractor_outside");
    std::string secret = outside.write("secret", "secret");
    // "beside" is tmp/a, the file that "../a" resolved from the target would reach.
    std::string beside = tmp.write("a", "beside the target");
    const std::string through_link = "'b' leads outside '" + target() + "' through a symbolic link";
    const struct {
        const char *name;
        Entries entries;
        // libarchive itself refuses ".." and absolute link targets; the extractor's own check
        // reports the link that passes through a symbolic link.
        std::string message; // the text after the line number
    } cases[] = {
        {"dotdot",
         {ArchiveEntry::file("a", "a"), ArchiveEntry::hardlink("b", "../a")},
         "archive_read_extract2 failed: '"},
        {"absolute",
         {ArchiveEntry::file("a", "a"), ArchiveEntry::hardlink("b", secret)},
         "archive_read_extract2 failed: '"},
        {"through_symlink",
         {ArchiveEntry::symlink("out", outside.path()), ArchiveEntry::hardlink("b", "out/secret")},
         through_link},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        new_case();
        EXPECT_EQ(extract(c.entries), -1) << case_log();
        EXPECT_TRUE(logged(c.message)) << case_log();
        struct stat st;
        ASSERT_EQ(stat(secret.c_str(), &st), 0);
        // A link count of 1 proves that no hard link to the file was made.
        EXPECT_EQ(st.st_nlink, 1u) << "no link to a file outside the target";
        ASSERT_EQ(stat(beside.c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 1u) << "no link to the file beside the target";
        EXPECT_FALSE(path_exists(target() + "/b"));
    }
}

// The write-back of finished files must not wait on what a later entry put in
// their place: a pipe without a writer would block an open for good.
TEST_F(ExtractorTest, FileReplacedByAFifoDoesNotHoldUpTheExtraction)
{
    // The large file makes the write-back look at the batch holding "a".
    const std::string big(5 << 20, 'b');
    // "a" is written, then replaced by a FIFO of the same name, then followed by a 5 MiB file.
    const Entries e = {ArchiveEntry::file("a", "first"), ArchiveEntry::fifo("a"),
                       ArchiveEntry::file("big", big)};
    // 0 only if the child finished and its extraction succeeded; ended by the alarm, it gives -1.
    EXPECT_EQ(extract_bounded(e), 0) << "-1: still running after the bound\n" << log_text();
    struct stat st;
    ASSERT_EQ(lstat((target() + "/a").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(read_file(target() + "/big") == big);
}

// Past PATH_MAX lstat fails with ENAMETOOLONG for every prefix, while
// libarchive still writes there by changing into the folders step by step: a
// hard link made that deep to a link leading outside, and a file through it,
// would land outside. Such paths are refused, and so is any path lstat cannot
// examine (here a name longer than NAME_MAX): only a path that does not exist
// may be taken for one that holds no link.
TEST_F(ExtractorTest, PathsThatCannotBeExaminedAreRefused)
{
    TempDir outside("extractor_outside");
    std::string deep;
    // Segments of 201 bytes are added until the path is more than 200 bytes past PATH_MAX: with a
    // PATH_MAX of 4096 the loop stops once target plus deep passes 4296.
    while (target().size() + deep.size() < PATH_MAX + 200)
        deep += std::string(200, 'd') + "/";
    // 300 bytes is longer than one name may be, so lstat fails on the folder.
    const std::string long_name(300, 'n');
    const struct {
        const char *name;
        Entries entries;
        std::string message; // the text after the line number
    } cases[] = {
        {"deep_hard_link_to_a_link_leading_outside",
         {ArchiveEntry::symlink("out", outside.path()), ArchiveEntry::hardlink(deep + "hl", "out"),
          ArchiveEntry::file(deep + "hl/x", "bad")},
         "'" + deep + "hl' makes a path below '" + target() + "' longer than 4095 bytes\n"},
        {"name_longer_than_name_max",
         {ArchiveEntry::file(long_name + "/x", "x")},
         "lstat('" + target() + "/" + long_name + "') failed: File name too long (36); '" +
             long_name + "/x' refused\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        new_case();
        EXPECT_EQ(extract(c.entries), -1) << case_log();
        EXPECT_TRUE(logged(c.message)) << case_log();
        EXPECT_FALSE(path_exists(outside.path("x"))) << "written outside the target";
    }
}

TEST_F(ExtractorTest, SymlinksStayLinksAndInternalFolderLinksWork)
{
    Entries e = {ArchiveEntry::dir("real"), ArchiveEntry::symlink("alias", "real"),
                 ArchiveEntry::file("alias/through", "via link"),
                 ArchiveEntry::symlink("dangling", "does/not/exist"),
                 ArchiveEntry::symlink("abs", "/usr/lib")};
    ASSERT_EQ(extract(e), 0) << log_text();
    // A link to a folder inside the target may be written through: the file ends up in "real".
    EXPECT_EQ(read_file(target() + "/real/through"), "via link");
    std::map<std::string, std::string> got = snapshot(target());
    // Dangling and absolute links are kept as links; nothing is written through them, so they are
    // accepted.
    EXPECT_EQ(got["alias"], "link -> real");
    EXPECT_EQ(got["dangling"], "link -> does/not/exist");
    EXPECT_EQ(got["abs"], "link -> /usr/lib");
}

TEST_F(ExtractorTest, NothingIsWrittenThroughALinkLeadingOutside)
{
    TempDir outside("extractor_outside");
    const struct {
        const char *name;
        std::string link;
        ArchiveEntry::Kind kind;
    } cases[] = {
        {"absolute_link_file", outside.path(), ArchiveEntry::File},
        {"relative_link_file", "../../" + outside.path().substr(outside.path().rfind('/') + 1),
         ArchiveEntry::File},
        {"absolute_link_dir", outside.path(), ArchiveEntry::Dir},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty target, so the "out" link left by an earlier case does
        // not affect it.
        ASSERT_EQ(system(("rm -rf '" + target() + "' && mkdir '" + target() + "'").c_str()), 0);
        // The relative link climbs from target() to the folder holding both.
        std::string rel_base = tmp.path().substr(0, tmp.path().rfind('/'));
        bool relative = c.link.rfind("../", 0) == 0;
        // "../../name" is resolved from the target folder, so it reaches outside only when outside
        // shares tmp's parent folder.
        if (relative && rel_base != outside.path().substr(0, outside.path().rfind('/')))
            GTEST_SKIP() << "temporary folders are not siblings";
        ArchiveEntry inner = c.kind == ArchiveEntry::File ? ArchiveEntry::file("out/x", "bad")
                                                          : ArchiveEntry::dir("out");
        new_case();
        // In the Dir case the entry "out" comes after the link "out", so the folder would be
        // created through the link.
        EXPECT_EQ(extract({ArchiveEntry::symlink("out", c.link), inner}), -1) << case_log();
        EXPECT_NE(case_log().find("' leads outside '" + target() + "' through a symbolic link\n"),
                  std::string::npos)
            << case_log();
        EXPECT_FALSE(path_exists(outside.path("x")));
    }
}

// Bytes that no filter compresses, so that a cut archive is cut inside its entries.
std::string noise(size_t n, unsigned seed)
{
    std::string bytes;
    for (size_t i = 0; i < n; ++i) {
        // Each byte is taken from bits 16 to 23 of the state; a different seed per file keeps
        // files from repeating one another.
        seed = seed * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(seed >> 16));
    }
    return bytes;
}

TEST_F(ExtractorTest, DamagedArchivesStopWithAMessage)
{
    Entries tree;
    for (int i = 0; i < 40; ++i)
        tree.push_back(ArchiveEntry::file("f" + std::to_string(i), noise(40000, i)));
    for (ArchiveFormat f : {ArchiveFormat::Tar, ArchiveFormat::TarGz, ArchiveFormat::TarZst}) {
        SCOPED_TRACE(format_name(f));
        ASSERT_EQ(write_archive(archive(), f, tree), "");
        std::string bytes = read_file(archive());
        std::string cut = tmp.write("cut.ovp", bytes.substr(0, bytes.size() / 2));
        new_case();
        EXPECT_EQ(extract_file(cut), -1);
        std::string text = case_log();
        // Depending on the format, the damage is found while reading a header or while reading an
        // entry's data.
        EXPECT_TRUE(text.find("archive_read_next_header failed") != std::string::npos ||
                    text.find("archive_read_extract2 failed") != std::string::npos)
            << text;
        EXPECT_EQ(read_file(target() + "/f0"), tree[0].data) << "entries before the damage stay";
    }
    // Pure noise and an empty file are both refused.
    EXPECT_EQ(extract_file(tmp.write("noise.ovp", noise(100000, 7))), -1);
    EXPECT_EQ(extract_file(tmp.write("empty.ovp", "")), -1);
}

TEST_F(ExtractorTest, FileInTheWayIsReplaced)
{
    std::string old = target() + "/bin";
    ASSERT_EQ(mkdir(old.c_str(), 0755), 0);
    tmp.write("app/bin/tool", "old");
    // The file being read-only does not stop it from being replaced.
    chmod((old + "/tool").c_str(), 0444);
    ASSERT_EQ(extract({ArchiveEntry::file("bin/tool", "new", 0755)}), 0) << log_text();
    EXPECT_EQ(read_file(old + "/tool"), "new");
}

TEST_F(ExtractorTest, ListWritesEveryPath)
{
    ASSERT_EQ(write_archive(archive(), ArchiveFormat::TarGz,
                            {ArchiveEntry::dir("d"), ArchiveEntry::file("d/f", "x")}),
              "");
    std::string out_path = tmp.path("list.out");
    // stdio is flushed before the redirection and again before restoring, so buffered output goes
    // to the right file.
    fflush(stdout);
    int saved = dup(1);
    int fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // List prints to file descriptor 1, which is pointed at list.out for the call.
    dup2(fd, 1);
    Extractor ex;
    ex.SetSource(archive().c_str());
    ex.SetTarget(target().c_str());
    int r = ex.List();
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(fd);
    EXPECT_EQ(r, 0);
    // A folder is listed with a trailing "/", and each entry goes on a line of its own.
    EXPECT_EQ(read_file(out_path), "d/\nd/f\n");
    // The same Extractor can still count after List, and the folder is counted as an entry: 2.
    EXPECT_EQ(ex.Count(), 2);
}

} // namespace
