#ifndef ORVANTA_FUZZ_CHECK_H
#define ORVANTA_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

/// Stops the fuzzer with the failed condition: libFuzzer keeps the input that
/// made it fail.
#define FUZZ_CHECK(cond)                                                                          \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);         \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

#endif
