/*
 * Exercises ustring, which keeps its text as UTF-8 bytes and builds a UTF-16 form when c_str_utf16
 * is called. A change to the UTF-8 side drops that form, and a change made through UTF-16 rebuilds
 * the UTF-8 side. Probe subclasses ustring to read its buffer bookkeeping, and CerrCapture
 * collects the conversion warnings written to std::cerr. The tests cover exact capacity growth and
 * shrinking, appends and assigns from the string's own buffers, the six search families over three
 * pattern forms, trimming, byte-order comparison with optional ASCII folding, ill-formed text and
 * normalization.
 */
#include "ustring/ustring.h"
#include "param_name.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

typedef ustring::uchar16_t u16;
const size_t npos = ustring::npos;

// Exposes the protected buffer bookkeeping.
class Probe : public ustring
{
public:
    Probe() {}
    Probe(const char *s) : ustring(s) {}
    // The capacity counts the terminating NUL: ten characters need 11 bytes, and one character
    // needs 2.
    size_t cap() const { return data_cap; }
    size_t wcap() const { return wdata_cap; }
    // 0 means the UTF-16 form is not built or was dropped by a change.
    size_t wlen() const { return wdata_len; }
};

// Captures what is written to std::cerr while it lives.
class CerrCapture
{
public:
    // Installs buf's streambuf in std::cerr and keeps the old one, which the destructor puts back.
    CerrCapture() : old(std::cerr.rdbuf(buf.rdbuf())) {}
    ~CerrCapture() { std::cerr.rdbuf(old); }
    std::string text() const { return buf.str(); }

private:
    // buf must be declared before old, because members initialize in declaration order and old's
    // initializer uses buf.
    std::ostringstream buf;
    std::streambuf *old;
};

// The copy stops at the first zero unit, so a failed conversion gives an empty u16string.
std::u16string u16of(const ustring &s)
{
    return std::u16string(s.c_str_utf16());
}

TEST(UstringBasics, NewStringIsEmptyInBothForms)
{
    Probe s;
    EXPECT_EQ(s.length(), 0u);
    EXPECT_TRUE(s.empty());
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_EQ(s.c_str_utf16()[0], 0);
    // An empty string starts with room for 4 bytes, its NUL included.
    EXPECT_EQ(s.cap(), 4u);
}

TEST(UstringBasics, Constructors)
{
    EXPECT_STREQ(ustring("abc").c_str(), "abc");
    EXPECT_STREQ(ustring('x').c_str(), "x");
    // The std::string constructor stops at the first NUL, so "a\0b" gives length 1.
    EXPECT_STREQ(ustring(std::string("a\0b", 3)).c_str(), "a");
    EXPECT_EQ(ustring(std::string("a\0b", 3)).length(), 1u);
    EXPECT_STREQ(ustring(u"h\u00e9").c_str(), "h\xc3\xa9");
    ustring orig("copy me");
    ustring copy(orig);
    EXPECT_EQ(copy, orig);
    // The differing pointers show that the copy has a buffer of its own.
    EXPECT_NE(copy.c_str(), orig.c_str());
}

TEST(UstringBasics, NullPointersAreEmptyText)
{
    const char *none = nullptr;
    const u16 *wnone = nullptr;
    EXPECT_TRUE(ustring(none).empty());
    EXPECT_TRUE(ustring(wnone).empty());
    ustring s("ab");
    s.append(none);
    s.append(none, 3);
    s.append(wnone);
    EXPECT_STREQ(s.c_str(), "ab");
    s.assign(none);
    EXPECT_TRUE(s.empty());
    // A null pattern is searched as empty text, which matches at position 0.
    EXPECT_EQ(ustring("abc").find(none), 0u);
}

TEST(UstringCapacity, ExactGrowthAndShrinkBelowHalf)
{
    Probe s;
    s.append("0123456789");
    // Growth is exact: ten bytes plus the NUL.
    EXPECT_EQ(s.cap(), 11u);
    s.assign("abcde");
    EXPECT_EQ(s.cap(), 11u) << "6 is not below 11 halved";
    s.assign("a");
    EXPECT_EQ(s.cap(), 2u) << "2 is below 11 halved";
    s.clear();
    EXPECT_EQ(s.cap(), 2u) << "clear keeps the buffer";
    // One byte plus the NUL fits in 2; the next append needs 3 and grows to exactly that.
    s.append('x', 1);
    EXPECT_EQ(s.cap(), 2u);
    s.append('y', 1);
    EXPECT_EQ(s.cap(), 3u) << "no geometric growth";
}

TEST(UstringCapacity, TrimAndTruncationNeverReallocate)
{
    // 16 bytes give a capacity of 17.
    Probe s("    abcdefgh    ");
    size_t cap = s.cap();
    s.trim(" ");
    EXPECT_EQ(s.cap(), cap);
    // The source is the string's own buffer, and 3 bytes would be below 17 halved, yet the
    // capacity stays because a prefix of itself is cut in place.
    s.assign(s.c_str(), 2);
    EXPECT_EQ(s.cap(), cap);
    EXPECT_STREQ(s.c_str(), "ab");
}

TEST(UstringCapacity, OverflowingSizesThrowBadAlloc)
{
    ustring s("ab");
    // npos more units cannot be sized, so the call throws std::bad_alloc and leaves the text as it
    // was.
    EXPECT_THROW(s.append('x', npos), std::bad_alloc);
    EXPECT_THROW(s.append(u16('x'), npos), std::bad_alloc);
    EXPECT_STREQ(s.c_str(), "ab");
}

TEST(UstringSelfReference, OwnBufferRules)
{
    ustring s("abc");
    s.append(s.c_str());
    EXPECT_STREQ(s.c_str(), "abcabc");
    s.append(s.c_str(), 2);
    EXPECT_STREQ(s.c_str(), "abcabcab");
    // A count past the end stops at the NUL, so all 8 bytes of "abcabcab" are appended once.
    s.append(s.c_str(), 100);
    EXPECT_STREQ(s.c_str(), "abcabcababcabcab");

    ustring t("abcdef");
    t.assign(t.c_str());
    EXPECT_STREQ(t.c_str(), "abcdef");
    t.assign(t.c_str(), 2);
    EXPECT_STREQ(t.c_str(), "ab");
    // Assigning 10 from "ab" keeps "ab", because the count stops at the NUL.
    t.assign(t.c_str(), 10);
    EXPECT_STREQ(t.c_str(), "ab");

    ustring u("xy");
    u += u;
    EXPECT_STREQ(u.c_str(), "xyxy");
    // Takes two bytes from position 1 of its own text: "xyxy" becomes "yx".
    u.assign(u, 1, 2);
    EXPECT_STREQ(u.c_str(), "yx");
    // Appends from position 1 of "yx" to the end, which adds "x".
    u.append(u, 1, npos);
    EXPECT_STREQ(u.c_str(), "yxx");
}

TEST(UstringSelfReference, PointerInsideOwnBufferIsCopiedFirst)
{
    // Each call grows the buffer past its capacity, so the source would move.
    ustring s("abcd");
    s.append(s.c_str() + 1);
    EXPECT_STREQ(s.c_str(), "abcdbcd");
    // s.c_str() + 5 points at "cd" inside "abcdbcd", and one byte, "c", is appended.
    s.append(s.c_str() + 5, 1);
    EXPECT_STREQ(s.c_str(), "abcdbcdc");
    // The tail from offset 4 of "abcdbcdc" is "bcdc".
    s.assign(s.c_str() + 4);
    EXPECT_STREQ(s.c_str(), "bcdc");
    s.assign(s.c_str() + 1, 2);
    EXPECT_STREQ(s.c_str(), "cd");

    ustring w("wxyz");
    // This is a pointer into the UTF-16 form that the append reads while it changes the string.
    const u16 *units = w.c_str_utf16();
    w.append(units + 2);
    EXPECT_STREQ(w.c_str(), "wxyzyz");
    // The pointer is fetched again instead of reusing the earlier one, which the append may have
    // moved.
    units = w.c_str_utf16();
    w.assign(units + 3, 2);
    EXPECT_STREQ(w.c_str(), "zy");
}

TEST(UstringSelfReference, Utf16OwnBuffer)
{
    ustring s("ab");
    s.append(s.c_str_utf16());
    EXPECT_STREQ(s.c_str(), "abab");
    s.append(s.c_str_utf16(), 1);
    EXPECT_STREQ(s.c_str(), "ababa");
    s.assign(s.c_str_utf16());
    EXPECT_STREQ(s.c_str(), "ababa");
    s.assign(s.c_str_utf16(), 3);
    EXPECT_STREQ(s.c_str(), "aba");
}

TEST(UstringAppend, Overloads)
{
    ustring s;
    // append returns the string, so calls chain; ('-', 3) adds three copies.
    s.append("ab").append("cdef", 2).append('-', 3);
    EXPECT_STREQ(s.c_str(), "abcd---");
    s.append(ustring("0123"), 1, 2);
    EXPECT_STREQ(s.c_str(), "abcd---12");
    s.append(std::string("xy\0z", 4), 0, npos);
    EXPECT_STREQ(s.c_str(), "abcd---12xy") << "a standard string ends at its first NUL";
    s.append(u"\u00e9");
    EXPECT_STREQ(s.c_str(), "abcd---12xy\xc3\xa9");
    // One unit is taken from "zzz", then two copies of '!' are added.
    s.append(u"zzz", 1);
    s.append(u16('!'), 2);
    EXPECT_STREQ(s.c_str(), "abcd---12xy\xc3\xa9z!!");
    // The UTF-16 form built from the mixed appends matches the same text.
    EXPECT_EQ(u16of(s), u"abcd---12xy\u00e9z!!");
}

TEST(UstringAppend, OutOfRangePositions)
{
    ustring s("keep");
    // Position 3 is past the end of a 2-character source, so the call throws and the append leaves
    // the target unchanged.
    EXPECT_THROW(s.append(ustring("ab"), 3, 1), std::out_of_range);
    EXPECT_THROW(s.append(std::string("ab"), 3, 1), std::out_of_range);
    EXPECT_STREQ(s.c_str(), "keep");
    ustring t("old");
    EXPECT_THROW(t.assign(ustring("ab"), 3, 1), std::out_of_range);
    EXPECT_TRUE(t.empty()) << "the target is emptied before the substring is taken";
}

TEST(UstringAppend, OperatorsForward)
{
    ustring s;
    s += ustring("a");
    s += std::string("b");
    s += "c";
    s += u"d";
    s += 'e';
    s += u16('f');
    EXPECT_STREQ(s.c_str(), "abcdef");
    s = std::string("g");
    EXPECT_STREQ(s.c_str(), "g");
    s = u"h";
    EXPECT_STREQ(s.c_str(), "h");
    s = 'i';
    EXPECT_STREQ(s.c_str(), "i");
    s = u16('j');
    EXPECT_STREQ(s.c_str(), "j");
    s = ustring("k");
    EXPECT_STREQ(s.c_str(), "k");

    ustring base("p");
    EXPECT_STREQ((base + ustring("q")).c_str(), "pq");
    EXPECT_STREQ((base + "q").c_str(), "pq");
    EXPECT_STREQ((base + 'q').c_str(), "pq");
    EXPECT_STREQ((base + u"q").c_str(), "pq");
    EXPECT_STREQ((base + u16('q')).c_str(), "pq");
    // The + operators return a new string, and base is left as it was.
    EXPECT_STREQ(base.c_str(), "p");
}

TEST(UstringAccess, Substr)
{
    ustring s("abcdef");
    // A count past the end is cut to the 4 bytes that remain.
    EXPECT_STREQ(s.substr(2, 100).c_str(), "cdef");
    EXPECT_STREQ(s.substr(1, 2).c_str(), "bc");
    // A position equal to the length gives an empty string, not an error.
    EXPECT_TRUE(s.substr(6, npos).empty());
    try {
        s.substr(7, npos);
        FAIL() << "substr past the end must throw";
    } catch (const std::out_of_range &e) {
        // The exception's message is exactly "substr".
        EXPECT_STREQ(e.what(), "substr");
    }
}

TEST(UstringAccess, SwapReplaceAndIndex)
{
    ustring a("one"), b("two");
    // The free swap function and the member swap below both exchange the contents.
    swap(a, b);
    EXPECT_STREQ(a.c_str(), "two");
    EXPECT_STREQ(b.c_str(), "one");
    a.swap(b);
    EXPECT_STREQ(a.c_str(), "one");

    ustring r("aXa");
    // The UTF-16 form is built first, so the check below shows that replace updates or drops it
    // rather than leaving it stale.
    r.c_str_utf16();
    r.replace('a', 'b');
    EXPECT_EQ(u16of(r), u"bXb");

    ustring x("abc");
    x[1] = 'B';
    EXPECT_STREQ(x.c_str(), "aBc");
    // The const operator[] at the length reads the terminating NUL.
    EXPECT_EQ(static_cast<const ustring &>(x)[3], '\0');
}

// Holds the expected results of all six search families for one text, pattern and start position;
// npos means no match.
struct SearchCase {
    const char *name;
    const char *text;
    const char *pattern;
    size_t pos;
    size_t want_find, want_rfind, want_first_of, want_first_not_of, want_last_of,
        want_last_not_of;
};

class UstringSearch : public ::testing::TestWithParam<SearchCase>
{
};

// Each family runs with the pattern as a C string, a ustring and a std::string, and with a char
// when the pattern is one byte; every form must give the same result.
TEST_P(UstringSearch, AllFamiliesAllPatternForms)
{
    const SearchCase &c = GetParam();
    ustring s(c.text);
    ustring up(c.pattern);
    std::string sp(c.pattern);
    EXPECT_EQ(s.find(c.pattern, c.pos), c.want_find);
    EXPECT_EQ(s.find(up, c.pos), c.want_find);
    EXPECT_EQ(s.find(sp, c.pos), c.want_find);
    EXPECT_EQ(s.rfind(c.pattern, c.pos), c.want_rfind);
    EXPECT_EQ(s.rfind(up, c.pos), c.want_rfind);
    EXPECT_EQ(s.rfind(sp, c.pos), c.want_rfind);
    EXPECT_EQ(s.find_first_of(c.pattern, c.pos), c.want_first_of);
    EXPECT_EQ(s.find_first_of(up, c.pos), c.want_first_of);
    EXPECT_EQ(s.find_first_of(sp, c.pos), c.want_first_of);
    EXPECT_EQ(s.find_first_not_of(c.pattern, c.pos), c.want_first_not_of);
    EXPECT_EQ(s.find_first_not_of(up, c.pos), c.want_first_not_of);
    EXPECT_EQ(s.find_first_not_of(sp, c.pos), c.want_first_not_of);
    EXPECT_EQ(s.find_last_of(c.pattern, c.pos), c.want_last_of);
    EXPECT_EQ(s.find_last_of(up, c.pos), c.want_last_of);
    EXPECT_EQ(s.find_last_of(sp, c.pos), c.want_last_of);
    EXPECT_EQ(s.find_last_not_of(c.pattern, c.pos), c.want_last_not_of);
    EXPECT_EQ(s.find_last_not_of(up, c.pos), c.want_last_not_of);
    EXPECT_EQ(s.find_last_not_of(sp, c.pos), c.want_last_not_of);
    // The char overloads are only checked where the pattern is exactly one byte.
    if (std::string(c.pattern).size() == 1) {
        char ch = c.pattern[0];
        EXPECT_EQ(s.find(ch, c.pos), c.want_find);
        EXPECT_EQ(s.rfind(ch, c.pos), c.want_rfind);
        EXPECT_EQ(s.find_first_of(ch, c.pos), c.want_first_of);
        EXPECT_EQ(s.find_first_not_of(ch, c.pos), c.want_first_not_of);
        EXPECT_EQ(s.find_last_of(ch, c.pos), c.want_last_of);
        EXPECT_EQ(s.find_last_not_of(ch, c.pos), c.want_last_not_of);
    }
}

// Columns: find, rfind, find_first_of, find_first_not_of, find_last_of, find_last_not_of.
const SearchCase kSearchCases[] = {
    {"slash_from_npos", "/a/b", "/", npos, npos, 2, npos, npos, 2, 3},
    {"slash_from_0", "/a/b", "/", 0, 0, 0, 0, 1, 0, npos},
    {"empty_text", "", "/", 0, npos, npos, npos, npos, npos, npos},
    {"empty_text_empty_pattern", "", "", 0, npos, npos, npos, npos, npos, npos},
    {"empty_pattern_on_x", "x", "", 0, 0, 0, npos, 0, npos, 0},
    {"empty_pattern_from_3", "abcdef", "", 3, 3, 3, npos, 3, npos, 3},
    {"empty_pattern_from_npos", "abc", "", npos, npos, 2, npos, npos, npos, 2},
    {"pos_at_length", "abc", "c", 3, npos, 2, npos, npos, 2, 1},
    {"rfind_match_extends_past_start", "abcabc", "bca", 2, npos, 1, 2, npos, 2, npos},
    {"pattern_longer_than_text", "ab", "abc", 0, npos, npos, 0, npos, 0, npos},
    {"set_of_several_bytes", "hello world", "ow", 0, npos, npos, 4, 0, npos, 0},
    {"set_backward_from_npos", "hello world", "ow", npos, npos, npos, npos, npos, 7, 10},
    {"multibyte_counts_as_bytes", "a\xc3\xa9z", "\xa9", 0, 2, npos, 2, 0, npos, 0},
    {"multibyte_backward", "a\xc3\xa9z", "\xa9", npos, npos, 2, npos, npos, 2, 3},
};

// For example, slash_from_npos searches "/a/b" backwards from the end: rfind and find_last_of find
// the slash at 2, find_last_not_of finds the "b" at 3, and find from npos finds nothing. An empty
// pattern rfinds from npos at the last byte, 2 in "abc", and the multibyte rows count positions in
// bytes.
INSTANTIATE_TEST_SUITE_P(Table, UstringSearch, ::testing::ValuesIn(kSearchCases), ParamName());

TEST(UstringSearch, StandardStringPatternEndsAtNul)
{
    ustring s("abcXd");
    // The std::string pattern stops at its NUL, so "X\0d" searches for "X" and finds it at 3.
    EXPECT_EQ(s.find(std::string("X\0d", 3)), 3u);
    EXPECT_EQ(s.find(std::string("\0X", 2)), 0u) << "an empty pattern";
}

struct TrimCase {
    const char *name;
    const char *text;
    const char *list;
    const char *want_l, *want_r, *want_both;
};

class UstringTrim : public ::testing::TestWithParam<TrimCase>
{
};

// The list is given both as a C string and as a ustring, and both forms must trim alike.
TEST_P(UstringTrim, LeftRightBoth)
{
    const TrimCase &c = GetParam();
    ustring l(c.text), r(c.text), b(c.text), lu(c.text), ru(c.text), bu(c.text);
    l.ltrim(c.list);
    r.rtrim(c.list);
    b.trim(c.list);
    lu.ltrim(ustring(c.list));
    ru.rtrim(ustring(c.list));
    bu.trim(ustring(c.list));
    EXPECT_STREQ(l.c_str(), c.want_l);
    EXPECT_STREQ(r.c_str(), c.want_r);
    EXPECT_STREQ(b.c_str(), c.want_both);
    // The length is checked as well, so a trim must update the stored length and not only write a
    // NUL.
    EXPECT_EQ(b.length(), std::string(c.want_both).size());
    EXPECT_STREQ(lu.c_str(), c.want_l);
    EXPECT_STREQ(ru.c_str(), c.want_r);
    EXPECT_STREQ(bu.c_str(), c.want_both);
}

// The list is a set of bytes, so in several_bytes any x or y at either end goes: "xyaxy" trims to
// "a".
const TrimCase kTrimCases[] = {
    {"space_tab", " \t x ", " \t", "x ", " \t x", "x"},
    {"all_removed", "   ", " ", "", "", ""},
    {"empty_list", "  a  ", "", "  a  ", "  a  ", "  a  "},
    {"nothing_to_trim", "abc", " ", "abc", "abc", "abc"},
    {"several_bytes", "xyaxy", "yx", "axy", "xya", "a"},
    {"empty_text", "", " ", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, UstringTrim, ::testing::ValuesIn(kTrimCases), ParamName());

TEST(UstringTrim, ChangeInvalidatesUtf16AndNoChangeKeepsIt)
{
    Probe s("  ab  ");
    // Builds the UTF-16 form so that its length can be watched.
    s.c_str_utf16();
    s.trim("z");
    EXPECT_EQ(s.wlen(), 6u) << "a trim that removes nothing keeps the UTF-16 form";
    s.trim(" ");
    // A trim that removes bytes drops the UTF-16 form, which is rebuilt on the next request.
    EXPECT_EQ(s.wlen(), 0u);
    EXPECT_EQ(u16of(s), u"ab");
}

TEST(UstringTrim, ListMayBeTheStringItself)
{
    ustring s("aaa");
    // The list is the string itself, so every byte is in it and all of them go.
    s.trim(s);
    EXPECT_TRUE(s.empty());
    ustring t("abba");
    t.ltrim(t.c_str());
    EXPECT_TRUE(t.empty());
}

TEST(UstringCompare, ByteOrderAndAsciiFolding)
{
    // The third argument turns on ASCII case folding.
    EXPECT_EQ(ustring::compare("ABC", "abc", true), 0);
    EXPECT_LT(ustring::compare("ABC", "abc", false), 0);
    // U+00C9 and U+00E9 differ outside ASCII: never folded.
    EXPECT_NE(ustring::compare("\xc3\x89", "\xc3\xa9", true), 0);
    EXPECT_NE(ustring::compare("\xc3\x89", "\xc3\xa9", false), 0);
    EXPECT_LT(ustring::compare("ab", "abc", false), 0);
    EXPECT_GT(ustring::compare("\xff", "a", false), 0) << "bytes compare unsigned";
    // The count limits the bytes compared: 3 bytes are equal, and 4 reaches "d" against "x".
    EXPECT_EQ(ustring("abcdef").compare(ustring("abcxyz"), 3), 0);
    EXPECT_LT(ustring("abcdef").compare(ustring("abcxyz"), 4), 0);
    // A count of 0 compares nothing and gives equal.
    EXPECT_EQ(ustring("a").compare(ustring("b"), 0), 0);
    // A count past both ends compares the whole strings.
    EXPECT_EQ(ustring("ab").compare(ustring("ab"), 10), 0);
    EXPECT_GT(ustring("b").compare(ustring("a")), 0);
}

TEST(UstringCompare, RelationalOperators)
{
    ustring a("same"), b("same"), c("samf");
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a < c);
    EXPECT_TRUE(c > a);
    EXPECT_TRUE(a != c);

    // ustring works as a map key through operator<, and byte order puts "B" before "a" and "b".
    std::map<ustring, int> m;
    m["b"] = 2;
    m["B"] = 1;
    m["a"] = 3;
    EXPECT_EQ(m.size(), 3u);
    EXPECT_STREQ(m.begin()->first.c_str(), "B");
}

TEST(UstringUnicode, CopyCarriesUtf8Only)
{
    Probe s("h\xc3\xa9");
    s.c_str_utf16();
    EXPECT_EQ(s.wlen(), 2u);
    Probe copy;
    // The assignment goes through the base, so ustring's own operator= runs; the copy gets only
    // the UTF-8 text, and its wlen stays 0 until the UTF-16 form is requested.
    static_cast<ustring &>(copy) = s;
    EXPECT_EQ(copy, s);
    EXPECT_EQ(copy.wlen(), 0u);
    EXPECT_EQ(u16of(copy), u"h\u00e9");
}

TEST(UstringUnicode, IllFormedUtf8)
{
    // The warnings are captured both to check them and to keep the test output clean.
    CerrCapture err;
    ustring bad("\xc3\x28");
    EXPECT_FALSE(ustring::is_valid(bad));
    // A failed conversion gives an empty UTF-16 form but leaves the UTF-8 bytes untouched.
    EXPECT_EQ(bad.c_str_utf16()[0], 0);
    EXPECT_STREQ(bad.c_str(), "\xc3\x28");
    EXPECT_NE(err.text().find("Warning: u_strFromUTF8: error code 10 at line "), std::string::npos)
        << err.text();

    // Adding a UTF-16 unit extends that empty form and rebuilds the UTF-8 side from it, so the
    // ill-formed bytes are lost.
    bad += u16('x');
    EXPECT_STREQ(bad.c_str(), "x") << "the UTF-16 form it extends is empty";
}

TEST(UstringUnicode, WarningRepeatsOnEveryAsk)
{
    CerrCapture err;
    ustring bad("\xff");
    bad.c_str_utf16();
    bad.c_str_utf16();
    std::string text = err.text();
    size_t first = text.find("Warning: u_strFromUTF8");
    ASSERT_NE(first, std::string::npos);
    // A second match after the first proves the warning was printed twice, so the conversion runs
    // again on each request.
    EXPECT_NE(text.find("Warning: u_strFromUTF8", first + 1), std::string::npos);
}

TEST(UstringUnicode, LoneSurrogateEmptiesString)
{
    CerrCapture err;
    ustring s("abc");
    // A lone surrogate cannot become UTF-8, so both forms of the whole string become empty.
    s += u16(0xD800);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.c_str_utf16()[0], 0);
    EXPECT_NE(err.text().find("Warning: u_strToUTF8: error code "), std::string::npos);
}

TEST(UstringUnicode, Validity)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xc3\xa9", true},
        {"\xf0\x9f\x98\x80", true},
        {"\xc3\x28", false},
        {"\xed\xa0\x80", false}, // an encoded surrogate
        {"\xc0\xaf", false},     // an overlong form
        {"\xe2\x82", false},     // truncated
    };
    // Captured so that any warning stays out of the test output.
    CerrCapture quiet;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ustring::is_valid(c.text), c.valid);
    }
}

TEST(UstringUnicode, NormalizeRoundTrip)
{
    ustring composed("\xc3\xa9");
    // normalize is called here as a member and further down as a static function.
    ustring decomposed = composed.normalize(ustring::NFD);
    EXPECT_STREQ(decomposed.c_str(), "e\xcc\x81");
    // The length counts bytes, and the decomposed form has 3.
    EXPECT_EQ(decomposed.length(), 3u);
    EXPECT_EQ(u16of(decomposed), u"e\u0301");
    ustring back = ustring::normalize(decomposed, ustring::NFC);
    EXPECT_STREQ(back.c_str(), "\xc3\xa9");
    EXPECT_TRUE(ustring::normalize(ustring(), ustring::NFD).empty());
    EXPECT_STREQ(ustring("abc").normalize(ustring::NFC).c_str(), "abc");
}

TEST(UstringUnicode, NormalizeIllFormedGivesEmpty)
{
    CerrCapture err;
    // Ill-formed input fails the UTF-16 conversion, so normalizing gives an empty string and a
    // warning.
    EXPECT_TRUE(ustring("\xc3\x28").normalize(ustring::NFC).empty());
    EXPECT_NE(err.text().find("Warning: u_strFromUTF8"), std::string::npos);
}

TEST(UstringUnicode, Utf16SideRebuildsUtf8)
{
    Probe s;
    // Assigning UTF-16 rebuilds the UTF-8 side: two units become six bytes.
    s.assign(u"\u65e5\u672c");
    EXPECT_STREQ(s.c_str(), "\xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_EQ(s.length(), 6u);
    // Assigns one unit taken from the string's own UTF-16 buffer.
    s.assign(s.c_str_utf16(), 1);
    EXPECT_STREQ(s.c_str(), "\xe6\x97\xa5");
    // A \U escape beyond 16 bits is two UTF-16 units, and it appends four UTF-8 bytes.
    s.append(u"\U0001F600");
    EXPECT_STREQ(s.c_str(), "\xe6\x97\xa5\xf0\x9f\x98\x80");
    s.assign(u16('a'), 3);
    EXPECT_STREQ(s.c_str(), "aaa");
    s.assign("x");
    // s.assign takes a UTF-8 char pointer here, and the change drops the UTF-16 form.
    EXPECT_EQ(s.wlen(), 0u) << "a UTF-8 change invalidates the UTF-16 form";
}

TEST(UstringStreams, WriteAndReadWords)
{
    std::ostringstream out;
    // operator<< writes the UTF-8 bytes as they are.
    out << ustring("h\xc3\xa9llo") << '|';
    EXPECT_EQ(out.str(), "h\xc3\xa9llo|");
    std::istringstream in("  first second");
    ustring a, b;
    in >> a >> b;
    // operator>> skips leading blanks and reads one word at a time, as it does for std::string.
    EXPECT_STREQ(a.c_str(), "first");
    EXPECT_STREQ(b.c_str(), "second");
}

} // namespace
