#ifndef ORVANTA_PACKAGE_SIZE_H
#define ORVANTA_PACKAGE_SIZE_H

#include "ustring/ustring.h"

#include <cstdint>

/// What a package archive will take once extracted, as far as the archive
/// tells it without being decompressed.
struct PackageSize {
    /// Uncompressed bytes: read from a zip's central directory, an xz index or
    /// a gzip trailer; an uncompressed archive's own size; otherwise the
    /// archive's size, as a rough lower bound: compressed data rarely takes
    /// less room once extracted.
    uint64_t bytes = 0;
    /// Number of entries where the archive lists them (zip); 0 when unknown.
    uint64_t entries = 0;
    /// True when bytes was read from the archive's own records.
    bool told = false;
};

/// Measures the archive at path by reading its first bytes and its end only.
/// 0, or -1 with errno set when the file cannot be opened or is no regular
/// file.
int MeasurePackage(const ustring &path, PackageSize &size);

#endif
