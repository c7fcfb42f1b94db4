// What a package takes once extracted, as its archive tells it cheaply: the
// uncompressed tar behind a gzip trailer or an xz index, the sizes listed in
// a zip's central directory, and the archive's own size where nothing tells.

#include "package_builder.h"
#include "package_size.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace
{

uint64_t file_size(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// The largest size an xz index can record (a 63-bit number).
const uint64_t kMaxXzSize = (uint64_t(1) << 63) - 1;

// An xz stream as far as its index and footer go: the header, the blocks
// (zeros, of their padded sizes), the index of the (unpadded, uncompressed)
// sizes and the footer; checksums are left zero.
std::string xz_stream(const std::vector<std::pair<uint64_t, uint64_t>> &blocks)
{
    auto varint = [](std::string &out, uint64_t v) {
        for (; v >= 0x80; v >>= 7)
            out += static_cast<char>((v & 0x7f) | 0x80);
        out += static_cast<char>(v);
    };
    std::string index(1, '\0');
    varint(index, blocks.size());
    size_t padded = 0;
    for (const auto &b : blocks) {
        varint(index, b.first);
        varint(index, b.second);
        padded += (b.first + 3) & ~uint64_t(3);
    }
    index.append((4 - index.size() % 4) % 4, '\0').append(4, '\0');
    const uint32_t backward = static_cast<uint32_t>(index.size() / 4 - 1);
    std::string footer(4, '\0');
    for (int i = 0; i < 4; ++i)
        footer += static_cast<char>(backward >> (8 * i));
    footer += std::string("\0\0YZ", 4);
    return std::string("\xfd"
                       "7zXZ\0",
                       6) +
           std::string(6, '\0') + std::string(padded, '\0') + index + footer;
}

class PackageSizeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        entries = client_tree("124");
        entries.push_back(ArchiveEntry::dir("data"));
        // Compressible, so that every compressed form is far smaller than the tar.
        entries.push_back(ArchiveEntry::file("data/big", std::string(300000, 'q')));
        for (int i = 0; i < 40; ++i)
            entries.push_back(ArchiveEntry::file("data/f" + std::to_string(i), std::to_string(i)));
        // A zip stores a link's text as its data.
        for (const ArchiveEntry &e : entries)
            content += e.kind == ArchiveEntry::File      ? e.data.size()
                       : e.kind == ArchiveEntry::Symlink ? e.target.size()
                                                         : 0;
        tar = tmp.path("package.tar");
        ASSERT_EQ(write_archive(tar, ArchiveFormat::Tar, entries), "");
    }

    PackageSize measure(const std::string &path)
    {
        PackageSize size;
        EXPECT_EQ(MeasurePackage(path.c_str(), size), 0) << path;
        return size;
    }

    TempDir tmp{"package_size_test"};
    std::vector<ArchiveEntry> entries;
    uint64_t content = 0;
    std::string tar;
};

TEST_F(PackageSizeTest, EachFormatTellsWhatItCan)
{
    const struct {
        ArchiveFormat format;
        bool told;
        bool tar_size; // the uncompressed tar's size, else the content's
        bool counts;   // the entries are listed
    } cases[] = {
        {ArchiveFormat::Tar, true, true, false},      {ArchiveFormat::TarGz, true, true, false},
        {ArchiveFormat::TarXz, true, true, false},    {ArchiveFormat::Zip, true, false, true},
        {ArchiveFormat::TarZst, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(format_name(c.format));
        std::string path;
        ASSERT_EQ(write_archive_in(tmp.path(), "package", c.format, entries, path), "");
        const PackageSize size = measure(path);
        EXPECT_EQ(size.told, c.told);
        if (!c.told)
            EXPECT_EQ(size.bytes, file_size(path)) << "the archive's own size as the bound";
        else if (c.tar_size)
            EXPECT_EQ(size.bytes, file_size(tar));
        else
            EXPECT_EQ(size.bytes, content);
        EXPECT_EQ(size.entries, c.counts ? entries.size() : 0u);
    }
}

// xz files made by other tools: several blocks, several streams with padding
// between them. Every block of every stream counts.
TEST_F(PackageSizeTest, XzIndexesOfEveryStreamAreSummed)
{
    if (std::system("command -v xz >/dev/null") != 0)
        GTEST_SKIP() << "needs the xz program";
    const std::string blocks = tmp.path("blocks.tar.xz");
    ASSERT_EQ(std::system(("xz -c --block-size=65536 '" + tar + "' > '" + blocks + "'").c_str()),
              0);
    EXPECT_TRUE(measure(blocks).told);
    EXPECT_EQ(measure(blocks).bytes, file_size(tar));

    const std::string streams = tmp.path("streams.tar.xz");
    const std::string cmd = "cat '" + blocks + "' > '" + streams +
                            "' && printf '\\0\\0\\0\\0\\0\\0\\0\\0' >> '" + streams +
                            "' && xz -c '" + tar + "' >> '" + streams + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const PackageSize both = measure(streams);
    EXPECT_TRUE(both.told);
    EXPECT_EQ(both.bytes, 2 * file_size(tar));
}

// An archive whose records do not hold together is measured by its size: the
// check stays a first one and never refuses on a misread record.
TEST_F(PackageSizeTest, DamagedRecordsFallBackToTheArchiveSize)
{
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"gzip_cut_short", "\x1f\x8b\x08\x00"},
        {"xz_without_footer", std::string("\xfd"
                                          "7zXZ\0",
                                          6) +
                                  std::string(100, 'x')},
        {"zip_without_directory", "PK\x03\x04" + std::string(200, 'z')},
        {"zip_directory_past_the_end",
         "PK\x03\x04" + std::string("PK\x05\x06\0\0\0\0\x01\0\x01\0\x2e\0\0\0\0\0\x10\0\0\0", 22)},
        {"unknown_format", std::string(3000, '\x07')},
        // Three blocks whose sizes add up past 2^64 to 1 byte.
        {"xz_sizes_past_64_bits", xz_stream({{4, kMaxXzSize}, {4, kMaxXzSize}, {4, 3}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp.write(c.name, c.bytes);
        const PackageSize size = measure(path);
        EXPECT_FALSE(size.told);
        EXPECT_EQ(size.bytes, c.bytes.size());
        EXPECT_EQ(size.entries, 0u);
    }
}

TEST_F(PackageSizeTest, WhatIsNoRegularFileIsNotMeasured)
{
    PackageSize size;
    EXPECT_EQ(MeasurePackage(tmp.path("missing").c_str(), size), -1);
    EXPECT_EQ(errno, ENOENT);
    const std::string fifo = tmp.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(MeasurePackage(fifo.c_str(), size), -1) << "and is not waited on";
    EXPECT_EQ(errno, EINVAL);
}

} // namespace
