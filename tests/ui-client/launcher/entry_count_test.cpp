// The count of a package's entries: exact for every format, told as it goes
// for the estimate (never backwards), ended before anything is written when
// the archive is small. Runs under ThreadSanitizer: no Qt here.

#include "entry_count.h"

#include "log.h"
#include "package_builder.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

typedef std::vector<ArchiveEntry> Entries;

class EntryCountTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, tmp.path("count.log").c_str(), "", 50),
                  0);
    }
    void TearDown() override { Logger::Initialize(Logger::STDERR_LOGGER, "", "", 50); }

    TempDir tmp{"entry_count_test"};
};

TEST_F(EntryCountTest, CountsEveryFormatAndFailsOnWhatCannotBeOpened)
{
    const Entries tree = client_tree("124");
    for (ArchiveFormat f : all_formats()) {
        SCOPED_TRACE(format_name(f));
        std::string archive;
        ASSERT_EQ(write_archive_in(tmp.path(), "p", f, tree, archive), "");
        EXPECT_EQ(CountEntries(archive.c_str()), static_cast<int>(tree.size()));
    }
    EXPECT_EQ(CountEntries(tmp.path("missing").c_str()), -1);
    EXPECT_NE(read_file(tmp.path("count.log")).find("archive_read_open_filename failed: '"),
              std::string::npos);
}

// Small archives are counted to the end before anything may be written; an
// empty one ends at 0, a missing one at -1.
TEST_F(EntryCountTest, SmallArchiveIsCountedBeforeTheFirstEntry)
{
    const std::string three = tmp.path("three.tar.gz");
    ASSERT_EQ(write_archive(three, ArchiveFormat::TarGz,
                            {ArchiveEntry::file("a", "1"), ArchiveEntry::file("b", "2"),
                             ArchiveEntry::file("c", "3")}),
              "");
    const std::string empty = tmp.path("empty.tar");
    ASSERT_EQ(write_archive(empty, ArchiveFormat::Tar, {}), "");
    const struct {
        const char *name;
        std::string archive;
        int want;
    } cases[] = {
        {"three", three, 3},
        {"empty", empty, 0},
        {"missing", tmp.path("missing"), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundCount count(c.archive.c_str());
        EXPECT_EQ(count.WaitUntilKnown(), c.want);
        EXPECT_TRUE(count.Now().done);
    }
}

// A large archive is told as the count goes: counted and the share read never
// go back, and the end gives the exact total with everything read.
TEST_F(EntryCountTest, LargeArchiveIsToldAsItGoes)
{
    const Entries tree = incompressible_tree(300, 16 * 1024);
    for (ArchiveFormat f : {ArchiveFormat::Tar, ArchiveFormat::TarXz, ArchiveFormat::Zip}) {
        SCOPED_TRACE(format_name(f));
        std::string archive;
        ASSERT_EQ(write_archive_in(tmp.path(), "big", f, tree, archive), "");
        BackgroundCount count(archive.c_str());
        const int known = count.WaitUntilKnown();
        EXPECT_TRUE(known == 1 || known == static_cast<int>(tree.size())) << known;
        CountSnapshot last;
        for (CountSnapshot now = count.Now(); !now.done; now = count.Now()) {
            ASSERT_GE(now.counted, last.counted);
            ASSERT_GE(now.read, last.read);
            ASSERT_LE(now.read, 1.0);
            ASSERT_GT(now.counted, 0) << "known, yet nothing counted";
            last = now;
        }
        const CountSnapshot end = count.WithinBound();
        EXPECT_TRUE(end.done);
        EXPECT_EQ(end.counted, static_cast<int>(tree.size()));
        EXPECT_EQ(end.read, 1.0);
    }
}

} // namespace
