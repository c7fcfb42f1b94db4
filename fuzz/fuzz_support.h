#ifndef ORVANTA_FUZZ_SUPPORT_H
#define ORVANTA_FUZZ_SUPPORT_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

/// Stops the fuzzer with the failed condition: libFuzzer keeps the input that
/// made it fail.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

/// A name for a file or folder of the fuzz target's own below $TMPDIR (or /tmp),
/// as a template for mkstemp() or mkdtemp().
inline std::string fuzz_temp_template(const char *tag)
{
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp ? tmp : "/tmp") + "/" + tag + ".XXXXXX";
}

/// Writes one input to path, replacing what was there.
inline void write_input(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
    FUZZ_CHECK(std::fclose(f) == 0);
}

#endif
