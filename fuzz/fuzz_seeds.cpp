// Writes the seed corpora of the fuzz targets into <dir>/config, <dir>/ustring
// and <dir>/extractor: the archives the extractor's and the upgrade's tests
// extract (written by the tests' own archive writer), and the key=value lines
// and texts of the reader's and ustring's tests.
//   fuzz_seeds <dir>

#include "package_builder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

typedef std::vector<ArchiveEntry> Entries;

bool write_seed(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

// The packages of the tests: the client tree in every format, and the damaged
// and hostile ones. Links that lead outside lead to a sibling of the target,
// inside the fuzzer's sandbox, where a write through them shows.
bool write_archives(const std::string &dir)
{
    std::string deep;
    while (deep.size() < 4200)
        deep += std::string(200, 'd') + "/";
    const struct {
        const char *name;
        Entries entries;
    } packages[] = {
        {"dotdot_entry", {ArchiveEntry::file("one", "1"), ArchiveEntry::file("../escaped", "bad")}},
        {"absolute_entry", {ArchiveEntry::file("/etc/orvanta-extractor-test", "inside")}},
        {"hard_links",
         {ArchiveEntry::dir("data"), ArchiveEntry::file("data/lib.so", "real library"),
          ArchiveEntry::hardlink("data/lib-link.so", "data/lib.so"),
          ArchiveEntry::hardlink("b", "../a")}},
        {"link_leading_outside",
         {ArchiveEntry::symlink("out", "../outside"), ArchiveEntry::file("out/x", "bad")}},
        {"internal_links",
         {ArchiveEntry::dir("real"), ArchiveEntry::symlink("alias", "real"),
          ArchiveEntry::file("alias/through", "via link"),
          ArchiveEntry::symlink("dangling", "does/not/exist"), ArchiveEntry::dir("real/sub"),
          ArchiveEntry::symlink("alias/sub", "../.."), ArchiveEntry::file("real/sub/x", "bad")}},
        {"fifo_in_place_of_a_file",
         {ArchiveEntry::file("a", "first"), ArchiveEntry::fifo("a"), ArchiveEntry::file("b", "b")}},
        {"deep_hard_link",
         {ArchiveEntry::symlink("out", ".."), ArchiveEntry::hardlink(deep + "hl", "out"),
          ArchiveEntry::file(deep + "hl/x", "bad")}},
    };
    for (ArchiveFormat f : all_formats()) {
        const std::string name = dir + "/client_tree." + format_name(f);
        if (!write_archive(name, f, client_tree("124")).empty())
            return false;
    }
    for (const auto &p : packages)
        if (!write_archive(dir + "/" + p.name + ".tar", ArchiveFormat::Tar, p.entries).empty())
            return false;
    return write_archive(dir + "/empty.tar_gz", ArchiveFormat::TarGz, {}).empty();
}

bool write_lines(const std::string &dir, const std::vector<std::string> &seeds)
{
    for (size_t i = 0; i < seeds.size(); ++i)
        if (!write_seed(dir + "/seed" + std::to_string(i), seeds[i]))
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <dir>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    for (const char *sub : {"", "/config", "/ustring", "/extractor"})
        mkdir((root + sub).c_str(), 0755);

    const std::vector<std::string> config = {
        "pid=1234\n",
        "pid = 1234   # started\npid=1234#x\n",
        "name=\"two words\" # comment\nempty=\"\"\nsingle='a \"b\"'\n",
        "pid=12 34\n",
        "[Version]\nmajor_version=3\nminor_version=1\nbuild_version=124\n",
        "launcher_debug=7\nservice_debug=6\ndefault_component=5\nextractor_debug=x\n",
        "=value\npid#1234\n\n   \t\n# only a comment\n",
        "key\n",
        "last_key_without_line_end",
        "pid=" + std::string(9000, '9') + "\n",
        "v=caf\xc3\xa9\n",
    };
    const std::vector<std::string> texts = {
        "/a/b",
        "abcdef\x01/",
        " \t x \x03 ",
        "caf\xc3\xa9",
        "cafe\xcc\x81",
        "\xc3\x28",
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",
        "\xed\xa0\x80",
        "ABC\002abc",
        "",
    };
    const bool ok = write_archives(root + "/extractor") && write_lines(root + "/config", config) &&
                    write_lines(root + "/ustring", texts);
    if (!ok)
        std::fprintf(stderr, "fuzz_seeds: cannot write the seeds below %s\n", root.c_str());
    return ok ? 0 : 1;
}
