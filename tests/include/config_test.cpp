/*
 * Tests Config::read against a grammar of key=value lines, with one parameterised case per
 * kGrammar entry, and adds fixtures for open failures, non-regular paths, the size bound, reads
 * that accumulate, and long or random input. Each test writes files into its fixture's TempDir and
 * compares the store, flattened by pairs_of into a std::map, with the pairs expected. The cases
 * pin down that an invalid line makes read return -1 and empties every pair held, including those
 * from earlier reads, while a failed open keeps them.
 */
#include "config.h"

#include "temp_dir.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ConfigTest : public ::testing::Test
{
protected:
    ustring write(const std::string &content, const char *name = "file")
    {
        return ustring(tmp.write(name, content));
    }

    TempDir tmp;
    // Declared after tmp, so it is initialised after it and refers to a live TempDir.
    const std::string &dir = tmp.path();
};

typedef std::map<std::string, std::string> Pairs;

// Copies into std::string so that EXPECT_EQ can compare and print the whole store.
Pairs pairs_of(const Config &c)
{
    Pairs p;
    for (Config::Store::const_iterator it = c.begin(); it != c.end(); ++it)
        p[it->first.c_str()] = it->second.c_str();
    return p;
}

// result is what read() should return. want is the whole store afterwards, and it is empty in
// every -1 case because an invalid file drops all pairs.
struct GrammarCase {
    const char *name;
    std::string content;
    int result;
    Pairs want;
};

class ConfigGrammar : public ConfigTest, public ::testing::WithParamInterface<GrammarCase>
{
};

TEST_P(ConfigGrammar, ReadsWhatTheGrammarAllows)
{
    const GrammarCase &c = GetParam();
    Config conf;
    EXPECT_EQ(conf.read(write(c.content)), c.result);
    EXPECT_EQ(pairs_of(conf), c.want);
}

// The control-byte literal is split so that "b" is not read as part of the \x01 escape, and the
// NUL case passes length 10 because a C string would end at the \0.
const GrammarCase kGrammar[] = {
    {"plain", "pid=1234\n", 0, {{"pid", "1234"}}},
    {"blanks_and_comment", "pid = 1234   # started\n", 0, {{"pid", "1234"}}},
    {"hash_inside_unquoted_value", "pid=1234#x\n", 0, {{"pid", "1234#x"}}},
    {"double_quoted_with_space", "name=\"a b\"\n", 0, {{"name", "a b"}}},
    {"single_quoted_holds_double", "q='say \"hi\"'\n", 0, {{"q", "say \"hi\""}}},
    {"comment_right_after_quote", "k=\"v\"#c\n", 0, {{"k", "v"}}},
    {"empty_quoted", "k=\"\"\n", 0, {{"k", ""}}},
    {"second_word_invalid", "pid=12 34\n", -1, {}},
    {"ends_after_equals", "pid=\n", -1, {}},
    {"ends_after_equals_eof", "pid=", -1, {}},
    {"key_then_hash_is_comment", "pid#1234\n", 0, {}},
    {"only_key_then_newline", "pid\n", -1, {}},
    {"only_key_last_line_no_newline", "a=1\npid", 0, {{"a", "1"}}},
    {"section_line", "[Version]\nbuild=1\n", -1, {}},
    {"last_value_wins", "k=1\nk=2\n", 0, {{"k", "2"}}},
    {"empty_key", "=value\n", 0, {{"", "value"}}},
    {"case_matters", "Key=1\nkey=2\n", 0, {{"Key", "1"}, {"key", "2"}}},
    {"blank_and_comment_lines", "\n   \n# note\n\t# x\n", 0, {}},
    {"empty_file", "", 0, {}},
    {"last_line_without_newline", "a=1\nb=2", 0, {{"a", "1"}, {"b", "2"}}},
    {"crlf_line_end", "a=1\r\n", 0, {{"a", "1"}}},
    {"unterminated_quote", "k=\"abc\n", -1, {}},
    {"control_byte_in_quotes", std::string("k=\"a\x01" "b\"\n"), -1, {}},
    {"control_byte_after_value", std::string("k=a\x7f\n"), -1, {}},
    {"utf8_value", "name=h\xc3\xa9llo\n", 0, {{"name", "h\xc3\xa9llo"}}},
    {"invalid_line_drops_earlier_pairs", "a=1\nb=2\nbad line\n", -1, {}},
    {"garbage_after_quote", "k=\"v\"x\n", -1, {}},
    {"key_chars", "a.b-c_D9=x\n", 0, {{"a.b-c_D9", "x"}}},
    {"bad_key_char", "a/b=x\n", -1, {}},
    {"nul_byte_is_binary", std::string("pid=12\0zz\n", 10), -1, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ConfigGrammar, ::testing::ValuesIn(kGrammar), ParamName());

TEST_F(ConfigTest, FailuresToOpen)
{
    Config conf;
    EXPECT_EQ(conf.read(ustring("")), -1);
    EXPECT_EQ(conf.read(ustring((dir + "/missing").c_str())), -1);
    EXPECT_EQ(conf.read(ustring(dir.c_str())), -1) << "a folder is no key-value file";
}

// Whatever stands at the path, read() returns at once and reads regular files
// only: a FIFO without a writer would block an ordinary open for ever, a
// device would feed it without end, and a link may lead anywhere.
TEST_F(ConfigTest, OnlyRegularFilesAreRead)
{
    const std::string target = tmp.write("target", "pid=42\n");
    ASSERT_EQ(symlink(target.c_str(), (dir + "/link").c_str()), 0);
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0700), 0);
    std::string lines;
    // The file grows in 10-byte lines until it is just past MAX_FILE_SIZE. "largest" is cut to the
    // multiple of 10 at or below the bound, so it holds only whole lines.
    while (lines.size() <= Config::MAX_FILE_SIZE)
        lines += "key=value\n";
    tmp.write("large", lines);
    tmp.write("largest", lines.substr(0, Config::MAX_FILE_SIZE - Config::MAX_FILE_SIZE % 10));

    const struct {
        const char *name;
        std::string path;
        bool empties; // the pairs read before are dropped
    } cases[] = {
        {"link", dir + "/link", false},
        {"fifo", dir + "/fifo", false},
        {"folder", dir + "/folder", false},
        {"device", "/dev/zero", false},
        {"larger_than_the_bound", dir + "/large", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Config conf;
        // Loading target first shows whether the failing read keeps or drops pairs already held.
        ASSERT_EQ(conf.read(ustring(target.c_str())), 0);
        alarm(10); // a blocking open ends the test instead of hanging it
        EXPECT_EQ(conf.read(ustring(c.path.c_str())), -1);
        alarm(0);
        // Only the oversize file empties the store; the other paths fail without reading and leave
        // pid=42.
        EXPECT_EQ(pairs_of(conf), c.empties ? Pairs{} : (Pairs{{"pid", "42"}}));
    }

    Config largest;
    EXPECT_EQ(largest.read(ustring((dir + "/largest").c_str())), 0) << "up to the bound is read";
    EXPECT_STREQ(largest["key"].c_str(), "value");
}

TEST_F(ConfigTest, ReadAddsToWhatIsHeldAndInvalidEmptiesAll)
{
    Config conf;
    ASSERT_EQ(conf.read(write("a=1\n", "one")), 0);
    ASSERT_EQ(conf.read(write("b=2\n", "two")), 0);
    EXPECT_EQ(pairs_of(conf), (Pairs{{"a", "1"}, {"b", "2"}}));
    // A key without '=' is invalid and clears the pairs from both earlier reads.
    EXPECT_EQ(conf.read(write("c\n", "three")), -1);
    EXPECT_TRUE(pairs_of(conf).empty());
}

TEST_F(ConfigTest, IndexInsertsEmptyValue)
{
    Config conf;
    ASSERT_EQ(conf.read(write("pid=12 34\n")), -1);
    // operator[] inserts a missing key with an empty value, as the store afterwards shows.
    EXPECT_STREQ(conf["pid"].c_str(), "");
    EXPECT_EQ(pairs_of(conf), (Pairs{{"pid", ""}}));
    conf["x"] = "y";
    EXPECT_STREQ(conf["x"].c_str(), "y");
}

TEST_F(ConfigTest, LongLinesAreReadInPieces)
{
    // 8191 bytes fill the first piece; the rest is parsed as a line of its own.
    std::string value(8191 - 2, 'v');
    Config ok;
    // "k=" plus the value is 8191 bytes, so k keeps exactly 8189 bytes and "b=2" starts a new
    // piece.
    EXPECT_EQ(ok.read(write("k=" + value + "b=2\n")), 0);
    EXPECT_EQ(ok["k"].length(), value.size());
    EXPECT_STREQ(ok["b"].c_str(), "2");

    Config bad;
    EXPECT_EQ(bad.read(write("k=" + value + "tail\n")), -1)
        << "a piece without '=' after its key makes the file invalid";

    // A single 1 MiB line must be rejected.
    std::string huge(1 << 20, 'x');
    Config binary;
    EXPECT_EQ(binary.read(write(huge + "\n")), -1);
}

TEST_F(ConfigTest, RandomBytesNeverCrash)
{
    std::string bytes;
    unsigned seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        // A fixed linear congruential seed gives the same 200000 bytes on every run, so a failure
        // reproduces; each byte is taken from bits 16 and up.
        seed = seed * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(seed >> 16));
    }
    Config conf;
    EXPECT_EQ(conf.read(write(bytes)), -1);
    EXPECT_TRUE(pairs_of(conf).empty());
}

} // namespace
