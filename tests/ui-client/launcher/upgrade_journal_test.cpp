// The upgrade journal's record: what is accepted as a record of the launcher,
// what the file reader refuses to wait on or follow, and how a record is
// written.

#include "log.h"
#include "temp_dir.h"
#include "upgrade_journal.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// One row of the parse table: the text, whether ParseJournal accepts it, the state and backup
// expected when it does, and the reason string expected when it does not.
struct ParseCase {
    const char *name;
    std::string text;
    bool valid;
    JournalRecord::State state; // when valid
    int backup;                 // when valid
    const char *why;            // when not valid
};

// Filler state for refused rows; the test reads state and backup only when valid is true.
const JournalRecord::State kAny = JournalRecord::Pending;

// The nul_in_value row passes its length, 25, explicitly so the string keeps the NUL and the "x"
// after it; without the length the literal would end at the NUL. In longer_than_a_record the
// comment line alone is kJournalMaxSize + 3 bytes, so the text is over the bound although its two
// fields are valid.
const ParseCase kParseCases[] = {
    {"pending", "state=pending\nbackup=0\n", true, JournalRecord::Pending, 0, ""},
    {"extracting_numbered", "state=extracting\nbackup=9\n", true, JournalRecord::Extracting, 9, ""},
    {"first_installation", "state=extracting\nbackup=none\n", true, JournalRecord::Extracting,
     JournalRecord::kNoBackup, ""},
    {"cleaning", "state=cleaning\nbackup=3\n", true, JournalRecord::Cleaning, 3, ""},
    {"fields_in_either_order", "backup=1\nstate=cleaning\n", true, JournalRecord::Cleaning, 1, ""},
    {"comments_anywhere", "# a note\nstate=pending\n#\nbackup=2\n# end\n", true,
     JournalRecord::Pending, 2, ""},
    {"empty", "", false, kAny, 0, "empty"},
    {"cut_off", "state=extracting\nbackup=0", false, kAny, 0, "its last line is cut off"},
    {"unknown_state", "state=restoring\nbackup=0\n", false, kAny, 0, "an unknown state"},
    {"state_in_capitals", "state=PENDING\nbackup=0\n", false, kAny, 0, "an unknown state"},
    {"blank_around_value", "state= pending\nbackup=0\n", false, kAny, 0, "an unknown state"},
    {"no_backup_line", "state=extracting\n", false, kAny, 0, "a field is missing"},
    {"no_state_line", "backup=0\n", false, kAny, 0, "a field is missing"},
    {"state_twice", "state=cleaning\nstate=extracting\nbackup=0\n", false, kAny, 0,
     "the field 'state' twice"},
    {"unknown_field", "state=extracting\nbackup=0\nowner=someone\n", false, kAny, 0,
     "a line that is not a field of the record"},
    {"empty_line", "state=extracting\n\nbackup=0\n", false, kAny, 0,
     "a line that is not a field of the record"},
    {"carriage_return", "state=extracting\r\nbackup=0\r\n", false, kAny, 0, "an unknown state"},
    {"backup_out_of_range", "state=extracting\nbackup=12\n", false, kAny, 0,
     "a backup that is neither a digit nor none"},
    {"backup_negative", "state=extracting\nbackup=-1\n", false, kAny, 0,
     "a backup that is neither a digit nor none"},
    {"backup_not_a_number", "state=extracting\nbackup=0x\n", false, kAny, 0,
     "a backup that is neither a digit nor none"},
    {"no_backup_while_pending", "state=pending\nbackup=none\n", false, kAny, 0,
     "no backup while pending"},
    {"no_backup_while_cleaning", "state=cleaning\nbackup=none\n", false, kAny, 0,
     "no backup while cleaning"},
    {"nul_in_value", std::string("state=pending\0x\nbackup=0\n", 25), false, kAny, 0,
     "an unknown state"},
    {"longer_than_a_record",
     "# " + std::string(kJournalMaxSize, 'x') + "\nstate=pending\nbackup=0\n", false, kAny, 0,
     "longer than a record"},
};

class ParseJournalTest : public testing::TestWithParam<ParseCase>
{
};

// The record starts as Cleaning with backup 7, values no row expects. A valid parse must overwrite
// both fields, and a refused one must leave both untouched.
TEST_P(ParseJournalTest, AcceptsOnlyARecordAsTheLauncherWritesIt)
{
    const ParseCase &c = GetParam();
    JournalRecord record;
    record.state = JournalRecord::Cleaning;
    record.backup = 7;
    // Compared with JournalRecord's operator== after a refusal, to catch fields assigned before
    // the parser gave up.
    const JournalRecord before = record;
    std::string why;
    // ASSERT so that a wrong accept or refuse stops before the field checks; the parser's reason
    // is printed.
    ASSERT_EQ(ParseJournal(c.text, record, why), c.valid) << why;
    if (c.valid) {
        EXPECT_EQ(record.state, c.state);
        EXPECT_EQ(record.backup, c.backup);
    } else {
        EXPECT_EQ(why, c.why);
        EXPECT_TRUE(record == before) << "a refused text leaves the record as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseJournalTest, testing::ValuesIn(kParseCases), ParamName());

// Every record the launcher can write reads back as itself, and nothing else
// does: the format's two directions agree.
TEST(FormatJournalTest, EveryRecordReadsBackAsItself)
{
    // Walks the states as integers from Pending to Cleaning, and backup from kNoBackup through
    // kMaxBackup, so every combination is tried.
    for (int state = JournalRecord::Pending; state <= JournalRecord::Cleaning; ++state) {
        for (int backup = JournalRecord::kNoBackup; backup <= JournalRecord::kMaxBackup; ++backup) {
            JournalRecord record;
            record.state = static_cast<JournalRecord::State>(state);
            record.backup = backup;
            // kNoBackup is written only with Extracting: the parse table refuses backup=none while
            // pending or cleaning. Other pairs are skipped because the launcher never formats
            // them.
            const bool writable =
                backup != JournalRecord::kNoBackup || record.state == JournalRecord::Extracting;
            if (!writable)
                continue;
            const std::string text = FormatJournal(record);
            SCOPED_TRACE(text);
            JournalRecord read;
            std::string why;
            ASSERT_TRUE(ParseJournal(text, read, why)) << why;
            EXPECT_TRUE(read == record);
            // Every formatted record fits the reader's size bound, so the launcher's own output is
            // never refused as too long.
            EXPECT_LE(text.size(), kJournalMaxSize);
        }
    }
}

class JournalFileTest : public testing::Test
{
protected:
    // Sends the log to a file in the temporary folder, so tests can search it for the error lines
    // WriteJournal writes.
    void SetUp() override
    {
        ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, tmp.path("journal.log").c_str(), "", 50),
                  0);
    }
    // Returns logging to stderr, so nothing is written into a log file whose folder TempDir
    // removes.
    void TearDown() override { Logger::Initialize(Logger::STDERR_LOGGER, "", "", 50); }

    std::string log() const { return read_file(tmp.path("journal.log")); }

    TempDir tmp{"upgrade_journal_test"};
    // WriteJournal writes this path plus ".new" first, as the checks on the side file below show.
    const std::string journal = tmp.path("Orvanta.app.journal");
};

TEST_F(JournalFileTest, WrittenRecordIsReadBackAndReplacesTheOldOne)
{
    JournalRecord pending;
    pending.state = JournalRecord::Pending;
    pending.backup = 0;
    // Written twice, so the second write must replace an existing journal. On failure the log is
    // printed to show why.
    ASSERT_EQ(WriteJournal(journal.c_str(), pending), 0) << log();
    JournalRecord cleaning;
    cleaning.state = JournalRecord::Cleaning;
    cleaning.backup = 4;
    ASSERT_EQ(WriteJournal(journal.c_str(), cleaning), 0) << log();

    JournalRecord read;
    std::string why;
    EXPECT_EQ(ReadJournal(journal.c_str(), read, why), JournalRead::Valid) << why;
    EXPECT_TRUE(read == cleaning);
    // After a successful write the side file is gone: only the replaced journal remains.
    EXPECT_FALSE(path_exists(journal + ".new")) << "nothing is left beside the journal";
    struct stat st;
    ASSERT_EQ(stat(journal.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    // Removing, then reading, gives Absent. Removing a second time still returns 0.
    EXPECT_EQ(RemoveJournal(journal.c_str()), 0);
    EXPECT_EQ(ReadJournal(journal.c_str(), read, why), JournalRead::Absent);
    EXPECT_EQ(RemoveJournal(journal.c_str()), 0) << "a missing journal counts as removed";
}

// A folder where the record is written aside cannot be cleared: the write
// fails, says why, and the journal in place is untouched.
TEST_F(JournalFileTest, FailedWriteKeepsTheRecordInPlace)
{
    JournalRecord extracting;
    extracting.state = JournalRecord::Extracting;
    extracting.backup = 2;
    ASSERT_EQ(WriteJournal(journal.c_str(), extracting), 0);
    // A folder that is not empty stands at the side file's name, so WriteJournal cannot clear it.
    // The expected log line names errno 17, "File exists".
    ASSERT_EQ(mkdir((journal + ".new").c_str(), 0755), 0);
    tmp.write("Orvanta.app.journal.new/in-the-way", "x");

    JournalRecord cleaning;
    cleaning.state = JournalRecord::Cleaning;
    cleaning.backup = 2;
    EXPECT_EQ(WriteJournal(journal.c_str(), cleaning), -1);
    EXPECT_NE(log().find("[ERROR] upgrade_journal("), std::string::npos);
    EXPECT_NE(log().find("): cannot write '" + journal + ".new': File exists (17)\n"),
              std::string::npos)
        << log();
    // The failed write leaves the earlier record in place, byte for byte.
    EXPECT_EQ(read_file(journal), FormatJournal(extracting));
}

// What may stand at the journal's place without the launcher having put it
// there. Each is refused at once, without waiting and without following it.
TEST_F(JournalFileTest, ReaderRefusesWhatIsNoRegularFile)
{
    // A valid record, so any refusal below comes from the kind of file, not from its content.
    const std::string record = "state=extracting\nbackup=0\n";
    const std::string target = tmp.write("record", record);
    // Each case makes a different non-regular entry at `at`. Only the link case uses `target`.
    const struct {
        const char *name;
        int (*make)(const std::string &at, const std::string &target);
        const char *why;
    } cases[] = {
        {"fifo",
         [](const std::string &at, const std::string &) { return mkfifo(at.c_str(), 0600); },
         "not a regular file"},
        {"folder",
         [](const std::string &at, const std::string &) { return mkdir(at.c_str(), 0755); },
         "not a regular file"},
        {"link_to_a_record",
         [](const std::string &at, const std::string &to) {
             // A link to a valid record is still refused: the reader does not follow it.
             return symlink(to.c_str(), at.c_str());
         },
         "not a regular file"},
        {"dangling_link",
         [](const std::string &at, const std::string &) { return symlink("nowhere", at.c_str()); },
         "not a regular file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string at = tmp.path(c.name);
        ASSERT_EQ(c.make(at, target), 0);
        JournalRecord read;
        std::string why;
        // Invalid rather than Absent, even for the dangling link; the reason is the same for all
        // four cases.
        EXPECT_EQ(ReadJournal(at.c_str(), read, why), JournalRead::Invalid);
        EXPECT_EQ(why, c.why);
    }
}

// The reader's bound: a record filling the whole size is read, one byte more
// is not, however valid its end.
TEST_F(JournalFileTest, ReaderBoundsTheSize)
{
    // The fields take 23 bytes (14 + 9). The comment is "# ", then kJournalMaxSize - 26 x's, then
    // "\n", which comes to kJournalMaxSize - 23. So the whole text is exactly kJournalMaxSize
    // bytes.
    const std::string fields = "state=pending\nbackup=5\n";
    const std::string comment = "# " + std::string(kJournalMaxSize - fields.size() - 3, 'x') + "\n";
    ASSERT_EQ((comment + fields).size(), kJournalMaxSize);
    JournalRecord read;
    std::string why;
    tmp.write("full", comment + fields);
    EXPECT_EQ(ReadJournal(tmp.path("full").c_str(), read, why), JournalRead::Valid) << why;
    // Backup 5 shows that the fields after the long comment were read.
    EXPECT_EQ(read.backup, 5);
    // The extra "#" keeps the first line a comment and the fields valid, yet puts the file one
    // byte over the bound.
    tmp.write("over", "#" + comment + fields);
    EXPECT_EQ(ReadJournal(tmp.path("over").c_str(), read, why), JournalRead::Invalid);
    EXPECT_EQ(why, "longer than a record");
}

} // namespace
