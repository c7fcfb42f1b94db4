// What the extractor does to be fast must not change what it does: it counts
// on a thread of its own while it extracts, yet its progress keeps the order
// and the end a count made first would give; it remembers folders it found to be real, yet never
// writes through a link that replaced one. Runs under ThreadSanitizer: Qt is
// only called on the test's own thread.

#include "extractor.h"

#include "adapter.h"
#include "log.h"
#include "texts/strtab.h"
#include "package_builder.h"
#include "temp_dir.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <QObject>

#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

// libarchive's zip reader converts entry times with mktime on both threads;
// glibc guards its time-zone state with an internal lock that ThreadSanitizer
// cannot see. Read only by ThreadSanitizer builds.
extern "C" const char *__tsan_default_suppressions()
{
    return "race:tzset_internal\n";
}

namespace {

typedef std::vector<ArchiveEntry> Entries;

// Enough compressible data that the count is still running when the first
// entries are written.
Entries big_tree(int files)
{
    Entries e = {ArchiveEntry::dir("data")};
    for (int i = 0; i < files; ++i) {
        std::string text;
        for (int k = 0; text.size() < 48 * 1024; ++k)
            text += "line " + std::to_string(i * 7919 + k) + " of the client's resources\n";
        e.push_back(ArchiveEntry::file("data/f" + std::to_string(i), text));
    }
    return e;
}

class ExtractorShortcutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StrTable::InitStrTable();
        ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, tmp.path("extract.log").c_str(), "", 50),
                  0);
        ASSERT_EQ(mkdir(target().c_str(), 0755), 0);
        const std::thread::id caller = std::this_thread::get_id();
        progress_conn = QObject::connect(&Notify_Adapter::GetInstance(),
                                         &Notify_Adapter::sigUpdateProgress,
                                         [this, caller](int total, int step) {
                                             events.push_back(std::to_string(total) + "/" +
                                                              std::to_string(step));
                                             steps.emplace_back(total, step);
                                             on_caller &= std::this_thread::get_id() == caller;
                                         });
        label_conn = QObject::connect(&Notify_Adapter::GetInstance(),
                                      &Notify_Adapter::sigUpdateDialogText,
                                      [this](QString) { events.push_back("label"); });
    }

    void TearDown() override
    {
        QObject::disconnect(progress_conn);
        QObject::disconnect(label_conn);
        Logger::Initialize(Logger::STDERR_LOGGER, "", "", 50);
    }

    std::string target() const { return tmp.path("app"); }

    Extractor extractor(const std::string &archive) const
    {
        Extractor ex;
        ex.SetSource(archive.c_str());
        ex.SetTarget(target().c_str());
        return ex;
    }

    // The label, then total/1 .. total/steps.
    static std::vector<std::string> expected(int total, int steps)
    {
        std::vector<std::string> want = {"label"};
        for (int i = 1; i <= steps; ++i)
            want.push_back(std::to_string(total) + "/" + std::to_string(i));
        return want;
    }

    TempDir tmp{"extractor_shortcuts_test"};
    std::vector<std::string> events;
    std::vector<std::pair<int, int>> steps;
    bool on_caller = true;
    QMetaObject::Connection progress_conn, label_conn;
};

class CountBesideExtraction : public ExtractorShortcutsTest,
                              public ::testing::WithParamInterface<ArchiveFormat>
{
};

// Steps may carry an estimated total while the count runs; whichever the
// count's pace, they come in order, the dialog's value never goes back, and
// only the last one, with the exact total, gives 100.
TEST_P(CountBesideExtraction, StepsInOrderTheValueNeverBackTheEndExact)
{
    const Entries tree = big_tree(150);
    const std::string archive = tmp.path("orvanta.ovp");
    ASSERT_EQ(write_archive(archive, GetParam(), tree), "");
    Extractor ex = extractor(archive);
    ASSERT_EQ(ex.Extract(), 0) << read_file(tmp.path("extract.log"));

    const int n = static_cast<int>(tree.size());
    ASSERT_EQ(steps.size(), tree.size());
    long long shown = 0;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const int total = steps[i].first;
        EXPECT_EQ(steps[i].second, i + 1);
        EXPECT_TRUE(i + 1 == n ? total == n : total > i + 1) << total;
        EXPECT_GE((i + 1) * 100LL / total, shown);
        shown = (i + 1) * 100LL / total;
    }
    EXPECT_EQ(events.front(), "label");
    EXPECT_TRUE(on_caller) << "progress is reported on the thread that extracts";
    TempDir want("extractor_count_want");
    materialize(want.path("t"), tree);
    EXPECT_EQ(diff_snapshots(snapshot(want.path("t")), snapshot(target())), "");
}

INSTANTIATE_TEST_SUITE_P(All, CountBesideExtraction, ::testing::ValuesIn(all_formats()),
                         ParamName());

// Without a count the steps carry the estimate alone; the end is the same. A
// stream damaged past its first entries stops the extraction with the
// decoder's message, and the dialog never shows 100.
TEST_F(ExtractorShortcutsTest, LargeCompressedArchiveDecodedBesideTheWriting)
{
    const Entries tree = incompressible_tree(40, 64 * 1024);
    const int n = static_cast<int>(tree.size());
    for (ArchiveFormat f : {ArchiveFormat::TarGz, ArchiveFormat::TarXz, ArchiveFormat::TarZst}) {
        SCOPED_TRACE(format_name(f));
        std::string archive;
        ASSERT_EQ(write_archive_in(tmp.path(), "big", f, tree, archive), "");
        ASSERT_EQ(system(("rm -rf '" + target() + "' && mkdir '" + target() + "'").c_str()), 0);
        steps.clear();
        Extractor ex = extractor(archive);
        ASSERT_EQ(ex.Extract(), 0) << read_file(tmp.path("extract.log"));
        ASSERT_EQ(steps.size(), tree.size());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(steps[i].second, i + 1);
            EXPECT_TRUE(i + 1 == n ? steps[i].first == n : steps[i].first > i + 1);
        }
        TempDir want("extractor_big_want");
        materialize(want.path("t"), tree);
        EXPECT_EQ(diff_snapshots(snapshot(want.path("t")), snapshot(target())), "");

        const std::string bytes = read_file(archive);
        const std::string cut = tmp.write("cut.ovp", bytes.substr(0, bytes.size() / 2));
        steps.clear();
        const size_t log_start = read_file(tmp.path("extract.log")).size();
        Extractor cut_ex = extractor(cut);
        EXPECT_EQ(cut_ex.Extract(), -1);
        const std::string log = read_file(tmp.path("extract.log")).substr(log_start);
        EXPECT_NE(log.find("[ERROR] extractor("), std::string::npos) << log;
        EXPECT_EQ(log.find("''"), std::string::npos) << "a message without the cause: " << log;
        EXPECT_FALSE(steps.empty()) << "the entries before the damage are reported";
        for (const auto &s : steps)
            EXPECT_LT(s.second * 100LL / s.first, 100);
    }
}

// A byte changed inside data the compressor stored as it was (incompressible
// data) decodes without complaint; only the xz stream's check at the end of its
// block finds it, where the tar's end-of-archive records are already read. The
// extraction fails and the dialog never shows 100, for a small archive (counted
// first) and a large one (decoded beside the writing) alike.
TEST_F(ExtractorShortcutsTest, StreamWhoseCheckFailsAtItsEndFails)
{
    for (int files : {4, 40}) {
        SCOPED_TRACE(std::to_string(files) + " files");
        std::string archive;
        ASSERT_EQ(write_archive_in(tmp.path(), "flipped" + std::to_string(files),
                                   ArchiveFormat::TarXz, incompressible_tree(files, 64 * 1024),
                                   archive),
                  "");
        std::string bytes = read_file(archive);
        bytes[bytes.size() / 2] ^= 0x01;
        tmp.write(archive.substr(tmp.path().size() + 1), bytes);
        ASSERT_EQ(system(("rm -rf '" + target() + "' && mkdir '" + target() + "'").c_str()), 0);
        steps.clear();
        Extractor ex = extractor(archive);
        EXPECT_EQ(ex.Extract(), -1);
        for (const auto &s : steps)
            EXPECT_LT(s.second * 100LL / s.first, 100);
    }
}

// When the extraction stops early, the steps it owes still come, with the
// total of the whole count: the same calls a count made first would give.
TEST_F(ExtractorShortcutsTest, StepsOwedAtAFailureCarryTheWholeCount)
{
    Entries refused = big_tree(120);
    refused.insert(refused.begin() + 3, ArchiveEntry::file("../escaped", "bad"));
    const std::string refused_archive = tmp.path("refused.ovp");
    ASSERT_EQ(write_archive(refused_archive, ArchiveFormat::TarXz, refused), "");

    ASSERT_EQ(write_archive(tmp.path("whole.ovp"), ArchiveFormat::TarGz, big_tree(120)), "");
    const std::string bytes = read_file(tmp.path("whole.ovp"));
    const std::string cut = tmp.write("cut.ovp", bytes.substr(0, bytes.size() * 3 / 4));

    const struct {
        const char *name;
        std::string archive;
        int min_steps; // entries surely written before the failure
    } cases[] = {
        {"refused_entry", refused_archive, 3},
        {"truncated", cut, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Extractor ex = extractor(c.archive);
        const int total = ex.Count();
        ASSERT_GT(total, 0);
        EXPECT_EQ(ex.Extract(), -1);
        const int steps = static_cast<int>(events.size()) - 1;
        EXPECT_GE(steps, c.min_steps);
        EXPECT_LE(steps, total);
        EXPECT_EQ(events, expected(total, steps));
        EXPECT_TRUE(on_caller);
    }
}

// The extraction may start before the count ends, but an extractor object can
// be used again at once: nothing of the first count outlives Extract().
TEST_F(ExtractorShortcutsTest, RepeatedExtractionsStartAfresh)
{
    const Entries tree = big_tree(40);
    const std::string archive = tmp.path("orvanta.ovp");
    ASSERT_EQ(write_archive(archive, ArchiveFormat::TarZst, tree), "");
    Extractor ex = extractor(archive);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        events.clear();
        ASSERT_EQ(ex.Extract(), 0);
        EXPECT_EQ(events, expected(static_cast<int>(tree.size()), static_cast<int>(tree.size())));
    }
}

// A folder looked at once and remembered as real is later replaced by a link
// that leads outside, by name, through "." or through another link: what
// follows into it must still be refused.
TEST_F(ExtractorShortcutsTest, RememberedFolderReplacedByALinkIsCheckedAgain)
{
    TempDir outside("extractor_shortcuts_outside");
    const struct {
        const char *name;
        Entries entries;
    } cases[] = {
        {"by_name",
         {ArchiveEntry::dir("d"), ArchiveEntry::dir("d"), ArchiveEntry::file("d2", "x"),
          ArchiveEntry::symlink("d", outside.path()), ArchiveEntry::file("d/x", "bad")}},
        {"through_dot",
         {ArchiveEntry::dir("d"), ArchiveEntry::dir("d"),
          ArchiveEntry::symlink("./d", outside.path()), ArchiveEntry::file("d/x", "bad")}},
        {"through_link",
         {ArchiveEntry::dir("real"), ArchiveEntry::symlink("alias", "real"),
          ArchiveEntry::dir("real/sub"), ArchiveEntry::dir("real/sub"),
          ArchiveEntry::symlink("alias/sub", outside.path()),
          ArchiveEntry::file("real/sub/x", "bad")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(system(("rm -rf '" + target() + "' && mkdir '" + target() + "'").c_str()), 0);
        const std::string archive = tmp.path("orvanta.ovp");
        ASSERT_EQ(write_archive(archive, ArchiveFormat::Tar, c.entries), "");
        Extractor ex = extractor(archive);
        // Only what this case logs: the log holds the earlier cases too.
        const size_t log_start = read_file(tmp.path("extract.log")).size();
        EXPECT_EQ(ex.Extract(), -1);
        const std::string case_log = read_file(tmp.path("extract.log")).substr(log_start);
        EXPECT_NE(case_log.find("leads outside"), std::string::npos) << case_log;
        struct stat st;
        EXPECT_NE(lstat(outside.path("x").c_str(), &st), 0) << "written outside the target";
    }
}

} // namespace
