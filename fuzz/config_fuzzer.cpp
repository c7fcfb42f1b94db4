// Config::read on any file: it never fails other than by -1, and what it keeps
// obeys the grammar: keys of key bytes only, values without control bytes,
// nothing at all after a failure. Reading the same file again gives the same.

#include "config.h"
#include "fuzz_support.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

std::string g_path; // the file each input is written to

bool is_key_byte(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || c == '.';
}

bool is_value_byte(unsigned char c)
{
    return c >= 32 && c != 127;
}

void remove_file()
{
    unlink(g_path.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::string tmpl = fuzz_temp_template("config-fuzz");
    const int fd = mkstemp(&tmpl[0]);
    FUZZ_CHECK(fd >= 0);
    close(fd);
    g_path = tmpl;
    std::atexit(remove_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    write_input(g_path, data, size);
    Config config;
    const int r = config.read(g_path.c_str());
    FUZZ_CHECK(r == 0 || r == -1);
    if (r != 0)
        FUZZ_CHECK(config.begin() == config.end());
    for (Config::Store::const_iterator it = config.begin(); it != config.end(); ++it) {
        for (size_t i = 0; i < it->first.length(); ++i)
            FUZZ_CHECK(is_key_byte(static_cast<unsigned char>(it->first[i])));
        for (size_t i = 0; i < it->second.length(); ++i)
            FUZZ_CHECK(is_value_byte(static_cast<unsigned char>(it->second[i])));
    }

    Config again;
    FUZZ_CHECK(again.read(g_path.c_str()) == r);
    Config::Store::const_iterator a = config.begin(), b = again.begin();
    for (; a != config.end() && b != again.end(); ++a, ++b)
        FUZZ_CHECK(a->first == b->first && a->second == b->second);
    FUZZ_CHECK(a == config.end() && b == again.end());
    return 0;
}
