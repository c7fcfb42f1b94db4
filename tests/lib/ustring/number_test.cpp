/*
 * Checks LeadingNumber against a table of texts. Each text is read once with int bounds, where
 * both the returned flag and the value written back are checked, and once with a lower bound of 1,
 * where only the flag is checked. The rows show that leading blanks and a plus sign are skipped
 * and trailing non-digits are ignored. A value out of range reports false and clamps to the nearer
 * bound, and text with no digits gives 0. A second test reaches both ends of long long.
 */
#include "ustring/number.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

// Build numbers and log levels read in int's range; process ids from 1 up.
struct NumberCase {
    const char *text;
    bool in_int;
    long long as_int;
    bool is_pid;
};

const NumberCase kCases[] = {
    {"1234", true, 1234, true},
    {" \t+42", true, 42, true},
    {"12a", true, 12, true},
    {"abc", false, 0, false},
    {"", false, 0, false},
    {"+", false, 0, false},
    {"- 5", false, 0, false},
    {"0", true, 0, false},
    {"-1", true, -1, false},
    {"2147483647", true, INT_MAX, true},
    {"2147483648", false, INT_MAX, false},
    {"4294967295", false, INT_MAX, false},
    {"-2147483649", false, INT_MIN, false},
    {"99999999999999999999999", false, INT_MAX, false},
    {"-99999999999999999999999", false, INT_MIN, false},
    {"0000000000000000000000007", true, 7, true},
};

TEST(LeadingNumber, ReadsAsAtolWithinBounds)
{
    for (const NumberCase &c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // v starts at -99, so each row proves the call writes v even when it returns false.
        long long v = -99;
        EXPECT_EQ(LeadingNumber(ustring(c.text), INT_MIN, INT_MAX, v), c.in_int);
        EXPECT_EQ(v, c.as_int) << "out of range clamps; no digits give 0";
        EXPECT_EQ(LeadingNumber(ustring(c.text), 1, INT_MAX, v), c.is_pid);
    }
}

TEST(LeadingNumber, FullRangeOfLongLong)
{
    long long v = 0;
    EXPECT_TRUE(LeadingNumber(ustring("9223372036854775807"), LLONG_MIN, LLONG_MAX, v));
    EXPECT_EQ(v, LLONG_MAX);
    EXPECT_TRUE(LeadingNumber(ustring("-9223372036854775808"), LLONG_MIN, LLONG_MAX, v));
    EXPECT_EQ(v, LLONG_MIN);
    EXPECT_FALSE(LeadingNumber(ustring("9223372036854775808"), LLONG_MIN, LLONG_MAX, v));
    EXPECT_EQ(v, LLONG_MAX);
    EXPECT_FALSE(LeadingNumber(ustring("-9223372036854775809"), LLONG_MIN, LLONG_MAX, v));
    EXPECT_EQ(v, LLONG_MIN);
}

} // namespace
