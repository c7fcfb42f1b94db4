// Decompression on a thread of its own feeding the entry reader: only for
// compressed files, the same entries as reading the file itself, the share
// consumed never going back, and a damaged stream ending the reading with the
// decoder's message. Runs under ThreadSanitizer: no Qt here.

#include "decoded_stream.h"

#include "package_builder.h"
#include "temp_dir.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

typedef std::vector<ArchiveEntry> Entries;

// The entries read through the decoded stream: "path:size" each, then
// "error: <message>" when reading failed.
std::vector<std::string> read_entries(DecodedStream &decoded, std::vector<double> *consumed)
{
    std::vector<std::string> got;
    struct archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    if (decoded.Open(a) != ARCHIVE_OK) {
        got.push_back(std::string("error: ") + archive_error_string(a));
        archive_read_free(a);
        return got;
    }
    struct archive_entry *e;
    int r;
    while ((r = archive_read_next_header(a, &e)) == ARCHIVE_OK) {
        std::string data;
        char buf[65536];
        la_ssize_t n;
        while ((n = archive_read_data(a, buf, sizeof buf)) > 0)
            data.append(buf, static_cast<size_t>(n));
        if (n < 0)
            break;
        got.push_back(std::string(archive_entry_pathname(e)) + ":" + std::to_string(data.size()));
        consumed->push_back(decoded.Consumed());
    }
    if (r != ARCHIVE_EOF) {
        const char *msg = archive_error_string(a);
        got.push_back(std::string("error: ") + (msg ? msg : ""));
    }
    archive_read_free(a);
    return got;
}

class DecodedStreamTest : public ::testing::Test
{
protected:
    TempDir tmp{"decoded_stream_test"};
};

TEST_F(DecodedStreamTest, StartsOnlyForCompressedFiles)
{
    const Entries tree = client_tree("124");
    for (ArchiveFormat f : all_formats()) {
        SCOPED_TRACE(format_name(f));
        std::string archive;
        ASSERT_EQ(write_archive_in(tmp.path(), "p", f, tree, archive), "");
        DecodedStream decoded(archive.c_str());
        const bool compressed =
            f == ArchiveFormat::TarGz || f == ArchiveFormat::TarXz || f == ArchiveFormat::TarZst;
        EXPECT_EQ(decoded.Start(), compressed);
    }
    DecodedStream missing(tmp.path("missing").c_str());
    EXPECT_FALSE(missing.Start());
}

TEST_F(DecodedStreamTest, EntryReaderGetsEveryEntryAndTheShareConsumed)
{
    // Several times the buffer, so that the decoder waits for the reader.
    const Entries tree = incompressible_tree(12, DecodedStream::kBufferBytes / 2);
    std::vector<std::string> want;
    for (const ArchiveEntry &e : tree)
        want.push_back(e.path + (e.kind == ArchiveEntry::Dir ? "/" : "") + ":" +
                       std::to_string(e.data.size()));
    for (ArchiveFormat f : {ArchiveFormat::TarGz, ArchiveFormat::TarXz, ArchiveFormat::TarZst}) {
        SCOPED_TRACE(format_name(f));
        std::string archive;
        ASSERT_EQ(write_archive_in(tmp.path(), "big", f, tree, archive), "");
        DecodedStream decoded(archive.c_str());
        ASSERT_TRUE(decoded.Start());
        std::vector<double> consumed;
        EXPECT_EQ(read_entries(decoded, &consumed), want);
        for (size_t i = 1; i < consumed.size(); ++i)
            EXPECT_GE(consumed[i], consumed[i - 1]);
        EXPECT_GT(consumed.front(), 0.0);
        EXPECT_LE(consumed.back(), 1.0);
    }
}

TEST_F(DecodedStreamTest, DamagedStreamEndsTheReadingWithTheDecodersMessage)
{
    const Entries tree = incompressible_tree(12, 256 * 1024);
    for (ArchiveFormat f : {ArchiveFormat::TarGz, ArchiveFormat::TarXz, ArchiveFormat::TarZst}) {
        SCOPED_TRACE(format_name(f));
        std::string whole;
        ASSERT_EQ(write_archive_in(tmp.path(), "whole", f, tree, whole), "");
        const std::string bytes = read_file(whole);
        // Cut in the middle, and a copy with garbage in place of its second half.
        const std::string cut = tmp.write("cut", bytes.substr(0, bytes.size() / 2));
        std::string garbled_bytes = bytes;
        for (size_t i = bytes.size() / 2; i < bytes.size(); ++i)
            garbled_bytes[i] = static_cast<char>(i * 7919);
        const std::string garbled = tmp.write("garbled", garbled_bytes);
        for (const std::string &archive : {cut, garbled}) {
            SCOPED_TRACE(archive);
            DecodedStream decoded(archive.c_str());
            ASSERT_TRUE(decoded.Start());
            std::vector<double> consumed;
            const std::vector<std::string> got = read_entries(decoded, &consumed);
            ASSERT_FALSE(got.empty());
            EXPECT_LT(got.size(), tree.size() + 1);
            EXPECT_EQ(got.back().rfind("error: ", 0), 0u) << got.back();
            EXPECT_GT(got.back().size(), std::string("error: ").size()) << "no message";
        }
    }
}

} // namespace
