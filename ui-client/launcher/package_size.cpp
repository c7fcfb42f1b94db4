#include "package_size.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

const unsigned char kXzMagic[6] = {0xfd, '7', 'z', 'X', 'Z', 0};

// Reads len bytes at offset; false when the file has fewer.
bool ReadAt(int fd, uint64_t offset, void *buf, size_t len)
{
    auto *p = static_cast<char *>(buf);
    while (len > 0) {
        const ssize_t n = pread(fd, p, len, static_cast<off_t>(offset));
        if (n <= 0)
            return false;
        p += n;
        offset += static_cast<uint64_t>(n);
        len -= static_cast<size_t>(n);
    }
    return true;
}

uint64_t Le(const unsigned char *p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The trailer of the last gzip member: the uncompressed size modulo 2^32.
bool GzipSize(int fd, uint64_t file_size, uint64_t &bytes)
{
    unsigned char isize[4];
    if (file_size < 18 || !ReadAt(fd, file_size - 4, isize, 4))
        return false;
    bytes = Le(isize, 4);
    return true;
}

// An xz multi-byte integer; false past the end or beyond 63 bits.
bool XzVarint(const std::vector<unsigned char> &buf, size_t &at, uint64_t &v)
{
    v = 0;
    for (int i = 0; i < 9 && at < buf.size(); ++i) {
        const unsigned char b = buf[at++];
        v |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
        if ((b & 0x80) == 0)
            return true;
    }
    return false;
}

// Sums the uncompressed sizes of every block listed in the indexes of the
// archive's streams, walking from the end.
bool XzSize(int fd, uint64_t file_size, uint64_t &bytes)
{
    // An index with more records than this is not worth reading for a check.
    const uint64_t kMaxIndex = 16u << 20;
    uint64_t end = file_size;
    bytes = 0;
    while (end > 0) {
        unsigned char footer[12];
        // Stream padding: zero bytes in fours between and after streams.
        if (end < 4 || !ReadAt(fd, end - 4, footer, 4))
            return false;
        if (Le(footer, 4) == 0) {
            end -= 4;
            continue;
        }
        if (end < 24 || !ReadAt(fd, end - 12, footer, 12) || footer[10] != 'Y' || footer[11] != 'Z')
            return false;
        const uint64_t index_size = (Le(footer + 4, 4) + 1) * 4;
        if (index_size > kMaxIndex || index_size + 24 > end)
            return false;
        std::vector<unsigned char> index(static_cast<size_t>(index_size));
        if (!ReadAt(fd, end - 12 - index_size, index.data(), index.size()) || index[0] != 0)
            return false;
        size_t at = 1;
        uint64_t records = 0, blocks = 0;
        if (!XzVarint(index, at, records))
            return false;
        for (uint64_t i = 0; i < records; ++i) {
            uint64_t unpadded = 0, uncompressed = 0;
            if (!XzVarint(index, at, unpadded) || !XzVarint(index, at, uncompressed))
                return false;
            // Sizes that add up past the file, or past 64 bits, are no index.
            blocks += (unpadded + 3) & ~uint64_t(3);
            if (blocks > end || uncompressed > UINT64_MAX - bytes)
                return false;
            bytes += uncompressed;
        }
        // Stream header, blocks, index and footer make the stream.
        const uint64_t stream = 12 + blocks + index_size + 12;
        if (stream > end)
            return false;
        end -= stream;
    }
    return true;
}

// The zip's end record and central directory: every entry's uncompressed size.
bool ZipSize(int fd, uint64_t file_size, uint64_t &bytes, uint64_t &entries)
{
    // The end record (22 bytes) is followed by a comment of up to 65535 bytes.
    const uint64_t tail = file_size < 22 + 65535 ? file_size : 22 + 65535;
    std::vector<unsigned char> buf(static_cast<size_t>(tail));
    if (tail < 22 || !ReadAt(fd, file_size - tail, buf.data(), buf.size()))
        return false;
    size_t eocd = buf.size() - 22 + 1;
    do {
        --eocd;
        if (std::memcmp(&buf[eocd], "PK\x05\x06", 4) == 0)
            break;
    } while (eocd > 0);
    if (std::memcmp(&buf[eocd], "PK\x05\x06", 4) != 0)
        return false;
    entries = Le(&buf[eocd + 10], 2);
    const uint64_t dir_size = Le(&buf[eocd + 12], 4);
    const uint64_t dir_offset = Le(&buf[eocd + 16], 4);
    // Zip64 archives mark these as all ones; they are measured by size alone.
    if (entries == 0xffff || dir_size == 0xffffffff || dir_offset == 0xffffffff ||
        dir_offset + dir_size > file_size)
        return false;
    std::vector<unsigned char> dir(static_cast<size_t>(dir_size));
    if (!ReadAt(fd, dir_offset, dir.data(), dir.size()))
        return false;
    bytes = 0;
    size_t at = 0;
    for (uint64_t i = 0; i < entries; ++i) {
        if (at + 46 > dir.size() || std::memcmp(&dir[at], "PK\x01\x02", 4) != 0)
            return false;
        const uint64_t size = Le(&dir[at + 24], 4);
        if (size == 0xffffffff)
            return false;
        bytes += size;
        at += 46 + Le(&dir[at + 28], 2) + Le(&dir[at + 30], 2) + Le(&dir[at + 32], 2);
    }
    return true;
}

} // namespace

int MeasurePackage(const ustring &path, PackageSize &size)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        close(fd);
        errno = err;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    const uint64_t file_size = static_cast<uint64_t>(st.st_size);
    unsigned char head[512] = {};
    ReadAt(fd, 0, head, file_size < sizeof head ? static_cast<size_t>(file_size) : sizeof head);

    PackageSize measured;
    measured.bytes = file_size;
    uint64_t bytes = 0, entries = 0;
    if (head[0] == 0x1f && head[1] == 0x8b) {
        measured.told = GzipSize(fd, file_size, bytes);
    } else if (std::memcmp(head, kXzMagic, sizeof kXzMagic) == 0) {
        measured.told = XzSize(fd, file_size, bytes);
    } else if (std::memcmp(head, "PK\x03\x04", 4) == 0 || std::memcmp(head, "PK\x05\x06", 4) == 0) {
        measured.told = ZipSize(fd, file_size, bytes, entries);
    } else if (std::memcmp(head + 257, "ustar", 5) == 0) {
        // An uncompressed tar is about as large as what it holds.
        measured.told = true;
        bytes = file_size;
    }
    close(fd);
    if (measured.told) {
        measured.bytes = bytes;
        measured.entries = entries;
    }
    size = measured;
    return 0;
}
