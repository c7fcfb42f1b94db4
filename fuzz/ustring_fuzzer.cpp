// ustring on any text, checked against what its operations promise: the
// searches, substr, comparison and trims against their definitions on the
// bytes; appends by their bytes; the UTF-16 form as the conversion of the
// UTF-8 one (or empty when that is not well-formed); normalization by the
// laws of canonical equivalence. Positions and lengths count UTF-8 bytes.

#include "fuzz_support.h"
#include "ustring/ustring.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

namespace
{

const size_t npos = ustring::npos;

enum Family { kFind, kRfind, kFirstOf, kFirstNotOf, kLastOf, kLastNotOf };

bool matches_at(const std::string &s, const std::string &p, size_t i)
{
    return i + p.size() <= s.size() && s.compare(i, p.size(), p) == 0;
}

bool in_set(const std::string &set, char c)
{
    return set.find(c) != std::string::npos;
}

// The definition of each search family, by plain scans.
size_t expected(Family f, const std::string &s, const std::string &p, size_t pos)
{
    const size_t n = s.size();
    switch (f) {
    case kFind:
        if (pos >= n)
            return npos;
        for (size_t i = pos; i < n; ++i)
            if (matches_at(s, p, i))
                return i;
        return npos;
    case kFirstOf:
    case kFirstNotOf:
        if (pos >= n || (f == kFirstOf && p.empty()))
            return npos;
        for (size_t i = pos; i < n; ++i)
            if (in_set(p, s[i]) == (f == kFirstOf))
                return i;
        return npos;
    case kRfind:
    case kLastOf:
    case kLastNotOf: {
        if (n == 0)
            return npos;
        const size_t start = pos >= n ? n - 1 : pos;
        if (p.empty())
            return f == kLastOf ? npos : start;
        for (size_t i = start + 1; i-- > 0;) {
            if (f == kRfind ? matches_at(s, p, i) : in_set(p, s[i]) == (f == kLastOf))
                return i;
        }
        return npos;
    }
    }
    return npos;
}

// A search of family f with the pattern given as Pattern (const char*, char,
// ustring or std::string).
template <typename Pattern> size_t search(Family f, const ustring &s, const Pattern &p, size_t pos)
{
    switch (f) {
    case kFind:
        return s.find(p, pos);
    case kRfind:
        return s.rfind(p, pos);
    case kFirstOf:
        return s.find_first_of(p, pos);
    case kFirstNotOf:
        return s.find_first_not_of(p, pos);
    case kLastOf:
        return s.find_last_of(p, pos);
    case kLastNotOf:
        return s.find_last_not_of(p, pos);
    }
    return npos;
}

bool same_bytes(const ustring &u, const std::string &s)
{
    return u.length() == s.size() && std::memcmp(u.c_str(), s.data(), s.size()) == 0 &&
           u.c_str()[u.length()] == '\0';
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Byte order of unsigned bytes, ASCII letters folded when caseless.
int expected_compare(const std::string &a, const std::string &b, bool caseless)
{
    for (size_t i = 0;; ++i) {
        unsigned char x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (caseless) {
            x = x >= 'A' && x <= 'Z' ? x + 32 : x;
            y = y >= 'A' && y <= 'Z' ? y + 32 : y;
        }
        if (x != y || x == 0)
            return sign(static_cast<int>(x) - static_cast<int>(y));
    }
}

std::u16string utf16_of(const ustring &u)
{
    return std::u16string(reinterpret_cast<const char16_t *>(u.c_str_utf16()));
}

void check_unicode(const ustring &s, const std::u16string &units)
{
    const bool valid = ustring::is_valid(s);
    const std::u16string form = utf16_of(s);
    if (valid) {
        // The UTF-16 form converts back to the very bytes.
        FUZZ_CHECK(s.empty() || !form.empty());
        FUZZ_CHECK(ustring(reinterpret_cast<const ustring::uchar16_t *>(form.c_str())) == s);
        const ustring nfc = s.normalize(ustring::NFC), nfd = s.normalize(ustring::NFD);
        FUZZ_CHECK(ustring::is_valid(nfc) && ustring::is_valid(nfd));
        FUZZ_CHECK(s.empty() == nfc.empty() && s.empty() == nfd.empty());
        FUZZ_CHECK(nfc.normalize(ustring::NFC) == nfc);
        FUZZ_CHECK(nfd.normalize(ustring::NFC) == nfc);
        FUZZ_CHECK(nfc.normalize(ustring::NFD) == nfd);
    } else {
        FUZZ_CHECK(form.empty());
    }

    // A change on the UTF-16 side extends the UTF-16 form (empty when the
    // UTF-8 form is not well-formed) and rebuilds the UTF-8 form from it, or
    // empties the whole string when the result is no valid UTF-16.
    ustring t(s);
    t.append(reinterpret_cast<const ustring::uchar16_t *>(units.c_str()));
    if (!t.empty()) {
        FUZZ_CHECK(ustring::is_valid(t));
        FUZZ_CHECK(utf16_of(t) == (valid ? form : std::u16string()) + units);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // ustring reports conversion failures on std::cerr, which is expected here
    // at most inputs; libFuzzer's own reports do not go through it.
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // Texts end at their first NUL, as a ustring made from them does.
    const std::string a = in.ConsumeRandomLengthString(512).c_str();
    const std::string b = in.ConsumeRandomLengthString(32).c_str();
    const size_t pos = in.ConsumeBool() ? npos : in.ConsumeIntegralInRange<size_t>(0, a.size() + 1);
    const char c1 = in.ConsumeIntegral<char>(), c2 = in.ConsumeIntegral<char>();
    std::u16string units;
    while (units.size() < 8 && in.remaining_bytes() >= 2) {
        const char16_t u = in.ConsumeIntegral<char16_t>();
        if (u == 0)
            break;
        units.push_back(u);
    }

    const ustring s(a.c_str()), p(b.c_str());
    FUZZ_CHECK(same_bytes(s, a));
    FUZZ_CHECK(same_bytes(ustring(a), a));

    for (Family f : {kFind, kRfind, kFirstOf, kFirstNotOf, kLastOf, kLastNotOf}) {
        const size_t want = expected(f, a, b, pos);
        FUZZ_CHECK(search(f, s, b.c_str(), pos) == want);
        FUZZ_CHECK(search(f, s, p, pos) == want);
        FUZZ_CHECK(search(f, s, b, pos) == want);
        if (!b.empty())
            FUZZ_CHECK(search(f, s, b[0], pos) == expected(f, a, std::string(1, b[0]), pos));
    }

    if (pos != npos && pos <= a.size()) {
        const size_t len = b.size();
        FUZZ_CHECK(same_bytes(s.substr(pos, len), a.substr(pos, len)));
        FUZZ_CHECK(same_bytes(s.substr(pos), a.substr(pos)));
    }

    for (bool caseless : {false, true})
        FUZZ_CHECK(sign(ustring::compare(s, p, caseless)) == expected_compare(a, b, caseless));
    FUZZ_CHECK((s == p) == (a == b) && (s != p) == (a != b));
    FUZZ_CHECK((s < p) == (expected_compare(a, b, false) < 0));
    FUZZ_CHECK((s >= p) == !(s < p) && (s <= p) == !(s > p));
    if (pos != npos)
        FUZZ_CHECK((s.compare(p, pos) == 0) == (a.substr(0, pos) == b.substr(0, pos)));

    FUZZ_CHECK(same_bytes(s + p, a + b));
    ustring doubled(s);
    doubled.append(doubled.c_str());
    FUZZ_CHECK(same_bytes(doubled, a + a));
    ustring self(s);
    self.assign(self, pos == npos ? 0 : std::min(pos, a.size()), b.size());
    FUZZ_CHECK(same_bytes(self, a.substr(pos == npos ? 0 : std::min(pos, a.size()), b.size())));

    ustring trimmed(s);
    trimmed.trim(p);
    const size_t first = a.find_first_not_of(b);
    const std::string want = b.empty() ? a
                             : first == std::string::npos
                                 ? ""
                                 : a.substr(first, a.find_last_not_of(b) - first + 1);
    FUZZ_CHECK(same_bytes(trimmed, want));

    // A NUL put in would end the text early; the length stays the same then.
    ustring replaced(s);
    replaced.replace(c1, c2);
    std::string want_replaced = a;
    std::replace(want_replaced.begin(), want_replaced.end(), c1, c2);
    FUZZ_CHECK(replaced.length() == a.size() &&
               std::memcmp(replaced.c_str(), want_replaced.data(), a.size()) == 0);

    check_unicode(s, units);
    return 0;
}
