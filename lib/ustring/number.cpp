/*
 * Reads the integer at the start of a string the way atoi does: it skips whitespace, takes an
 * optional sign, stops at the first non-digit and clamps the result into [min, max]. It always
 * stores a value, and returns false when there were no digits, on overflow, or when clamping was
 * needed.
 */
#include "ustring/number.h"

#include <climits>

bool LeadingNumber(const ustring &text, long long min, long long max, long long &value)
{
    const char *p = text.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9') {
        value = 0;
        return false;
    }
    // Accumulated towards the sign's side, so that LLONG_MIN is reachable.
    long long n = 0;
    bool overflow = false;
    for (; *p >= '0' && *p <= '9' && !overflow; ++p) {
        const int digit = *p - '0';
        if (negative ? n < (LLONG_MIN + digit) / 10 : n > (LLONG_MAX - digit) / 10)
            overflow = true;
        else
            n = negative ? n * 10 - digit : n * 10 + digit;
    }
    if (overflow) {
        value = negative ? min : max;
        return false;
    }
    if (n < min) {
        value = min;
        return false;
    }
    if (n > max) {
        value = max;
        return false;
    }
    value = n;
    return true;
}
