/*
 * Builds archives and folder trees for tests, and compares folders. An ArchiveEntry describes one
 * member (file, folder, symlink, hard link or fifo); write_archive turns a list of them into a
 * file through libarchive in one of five formats, entries_of_tree reads a real folder back into
 * such a list, and materialize writes a list out as a real folder. snapshot flattens a folder into
 * a map from relative path to a one-line description of its type, execute bit, size and contents,
 * and diff_snapshots lists the differences between two such maps. client_tree and
 * incompressible_tree provide ready-made entry lists.
 */
#include "package_builder.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// The contents are held in memory and written whole; mode is the permission set given both to the
// archived file and to the file that materialize makes.
ArchiveEntry ArchiveEntry::file(const std::string &path, const std::string &data, mode_t mode)
{
    ArchiveEntry e;
    e.kind = File;
    e.path = path;
    e.data = data;
    e.mode = mode;
    return e;
}

ArchiveEntry ArchiveEntry::dir(const std::string &path, mode_t mode)
{
    ArchiveEntry e;
    e.kind = Dir;
    e.path = path;
    e.mode = mode;
    return e;
}

// A symlink carries its target text and no data; 0777 is the mode that write_archive also gives
// links.
ArchiveEntry ArchiveEntry::symlink(const std::string &path, const std::string &target)
{
    ArchiveEntry e;
    e.kind = Symlink;
    e.path = path;
    e.target = target;
    e.mode = 0777;
    return e;
}

// No data: target is the relative path of an earlier entry whose contents this one shares, and
// materialize links to dir + "/" + target, so that entry must already exist.
ArchiveEntry ArchiveEntry::hardlink(const std::string &path, const std::string &target)
{
    ArchiveEntry e;
    e.kind = Hardlink;
    e.path = path;
    e.target = target;
    return e;
}

// Only the kind and path are set here.
ArchiveEntry ArchiveEntry::fifo(const std::string &path)
{
    ArchiveEntry e;
    e.kind = Fifo;
    e.path = path;
    return e;
}

// The names double as file extensions in write_archive_in, e.g. TarGz gives "stem.tar_gz";
// "unknown" is reached only by a value outside the enum.
const char *format_name(ArchiveFormat f)
{
    switch (f) {
    case ArchiveFormat::Tar:
        return "tar";
    case ArchiveFormat::TarGz:
        return "tar_gz";
    case ArchiveFormat::TarXz:
        return "tar_xz";
    case ArchiveFormat::TarZst:
        return "tar_zst";
    case ArchiveFormat::Zip:
        return "zip";
    }
    return "unknown";
}

// Built once, for tests that run over every format.
const std::vector<ArchiveFormat> &all_formats()
{
    static const std::vector<ArchiveFormat> formats = {ArchiveFormat::Tar, ArchiveFormat::TarGz,
                                                       ArchiveFormat::TarXz, ArchiveFormat::TarZst,
                                                       ArchiveFormat::Zip};
    return formats;
}

// Returns an empty string on success, otherwise the first error message; the file is closed in
// either case once it was opened.
std::string write_archive(const std::string &file, ArchiveFormat format,
                          const std::vector<ArchiveEntry> &entries)
{
    struct archive *a = archive_write_new();
    if (a == nullptr)
        return "archive_write_new failed";
    int r = ARCHIVE_OK;
    switch (format) {
    case ArchiveFormat::Tar:
        // Every tar variant uses the same pax restricted format and differs only in the
        // compression filter added.
        r = archive_write_set_format_pax_restricted(a);
        break;
    case ArchiveFormat::TarGz:
        r = archive_write_set_format_pax_restricted(a);
        if (r == ARCHIVE_OK)
            r = archive_write_add_filter_gzip(a);
        break;
    case ArchiveFormat::TarXz:
        r = archive_write_set_format_pax_restricted(a);
        if (r == ARCHIVE_OK)
            r = archive_write_add_filter_xz(a);
        break;
    case ArchiveFormat::TarZst:
        r = archive_write_set_format_pax_restricted(a);
        if (r == ARCHIVE_OK)
            r = archive_write_add_filter_zstd(a);
        break;
    case ArchiveFormat::Zip:
        r = archive_write_set_format_zip(a);
        break;
    }
    if (r == ARCHIVE_OK)
        r = archive_write_open_filename(a, file.c_str());
    // Stays empty on success; only the first message is kept, and later ones are dropped.
    std::string error;
    if (r != ARCHIVE_OK) {
        error = archive_error_string(a) ? archive_error_string(a) : "cannot open archive";
        archive_write_free(a);
        return error;
    }
    for (const ArchiveEntry &e : entries) {
        struct archive_entry *ae = archive_entry_new();
        archive_entry_set_pathname(ae, e.path.c_str());
        // Every entry gets the same fixed modification time, so the archive does not depend on
        // when the test runs.
        archive_entry_set_mtime(ae, 1700000000, 0);
        switch (e.kind) {
        case ArchiveEntry::File:
            archive_entry_set_filetype(ae, AE_IFREG);
            archive_entry_set_perm(ae, e.mode);
            archive_entry_set_size(ae, static_cast<la_int64_t>(e.data.size()));
            break;
        case ArchiveEntry::Dir:
            archive_entry_set_filetype(ae, AE_IFDIR);
            archive_entry_set_perm(ae, e.mode);
            break;
        case ArchiveEntry::Symlink:
            archive_entry_set_filetype(ae, AE_IFLNK);
            archive_entry_set_perm(ae, 0777);
            archive_entry_set_symlink(ae, e.target.c_str());
            break;
        // A hard link is written as a regular entry of size 0 naming its target, so no data
        // follows its header.
        case ArchiveEntry::Hardlink:
            archive_entry_set_filetype(ae, AE_IFREG);
            archive_entry_set_perm(ae, 0644);
            archive_entry_set_hardlink(ae, e.target.c_str());
            archive_entry_set_size(ae, 0);
            break;
        case ArchiveEntry::Fifo:
            archive_entry_set_filetype(ae, AE_IFIFO);
            archive_entry_set_perm(ae, e.mode);
            break;
        }
        r = archive_write_header(a, ae);
        // Only a file with contents writes a body; a short write is turned into a fatal result.
        if (r == ARCHIVE_OK && e.kind == ArchiveEntry::File && !e.data.empty() &&
            archive_write_data(a, e.data.data(), e.data.size()) < 0)
            r = ARCHIVE_FATAL;
        if (r != ARCHIVE_OK && error.empty())
            error = archive_error_string(a) ? archive_error_string(a) : "cannot write entry";
        archive_entry_free(ae);
        // A warning is recorded as the error, but the remaining entries are still written;
        // anything worse ends the loop, and the archive is closed either way.
        if (r < ARCHIVE_WARN)
            break;
    }
    // Closing flushes the compression filter, so it can fail too; its message is used only if no
    // earlier one was recorded.
    if (archive_write_close(a) != ARCHIVE_OK && error.empty())
        error = archive_error_string(a) ? archive_error_string(a) : "cannot close archive";
    archive_write_free(a);
    return error;
}

namespace {

// Sorting gives every walk a fixed order whatever readdir returns; an unreadable folder yields an
// empty list.
std::vector<std::string> sorted_names(const std::string &dir)
{
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr)
        return names;
    while (struct dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.push_back(e->d_name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// readlink does not end its text with a nul, so the string is built from the returned length; an
// error gives an empty target.
std::string link_text(const std::string &path)
{
    char buf[4096];
    ssize_t n = readlink(path.c_str(), buf, sizeof buf);
    return n < 0 ? std::string() : std::string(buf, static_cast<size_t>(n));
}

// Depth first, each folder's entry before its contents, so materialize can create parents first;
// seen maps a (device, inode) pair to the first relative path that reached it.
void walk_entries(const std::string &root, const std::string &rel,
                  std::map<std::pair<dev_t, ino_t>, std::string> &seen,
                  std::vector<ArchiveEntry> &out)
{
    std::string dir = rel.empty() ? root : root + "/" + rel;
    for (const std::string &name : sorted_names(dir)) {
        std::string r = rel.empty() ? name : rel + "/" + name;
        std::string full = root + "/" + r;
        struct stat st;
        if (lstat(full.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            out.push_back(ArchiveEntry::dir(r, st.st_mode & 07777));
            walk_entries(root, r, seen, out);
        } else if (S_ISLNK(st.st_mode)) {
            out.push_back(ArchiveEntry::symlink(r, link_text(full)));
        } else if (S_ISREG(st.st_mode)) {
            std::pair<dev_t, ino_t> id(st.st_dev, st.st_ino);
            // With a and b hard-linked, a comes first in sorted order and becomes a file with its
            // data, while b becomes a hard link to "a"; fifos and other special files are left
            // out.
            if (st.st_nlink > 1 && seen.count(id)) {
                out.push_back(ArchiveEntry::hardlink(r, seen[id]));
            } else {
                seen[id] = r;
                out.push_back(ArchiveEntry::file(r, read_all(full), st.st_mode & 07777));
            }
        }
    }
}

// Creates every ancestor folder but not the last component: "d/a/b/f" gives "d", "d/a" and
// "d/a/b". Starting at index 1 keeps a leading "/" from producing an empty name, and errors such
// as an existing folder are ignored.
void make_parents(const std::string &path)
{
    for (size_t p = path.find('/', 1); p != std::string::npos; p = path.find('/', p + 1))
        mkdir(path.substr(0, p).c_str(), 0755);
}

void snapshot_walk(const std::string &root, const std::string &rel,
                   std::map<std::string, std::string> &out)
{
    std::string dir = rel.empty() ? root : root + "/" + rel;
    for (const std::string &name : sorted_names(dir)) {
        std::string r = rel.empty() ? name : rel + "/" + name;
        std::string full = root + "/" + r;
        struct stat st;
        if (lstat(full.c_str(), &st) != 0)
            continue;
        // "x" when any of the owner, group or other execute bits is set.
        std::string x = (st.st_mode & 0111) ? "x" : "-";
        if (S_ISDIR(st.st_mode)) {
            out[r] = "dir";
            snapshot_walk(root, r, out);
        } else if (S_ISLNK(st.st_mode)) {
            out[r] = "link -> " + link_text(full);
        } else if (S_ISREG(st.st_mode)) {
            // A 3-byte executable holding "hi\n" is described as "file x 3: hi\n".
            out[r] = "file " + x + " " + std::to_string(st.st_size) + ": " + read_all(full);
        } else if (S_ISFIFO(st.st_mode)) {
            out[r] = "fifo";
        } else {
            out[r] = "special";
        }
    }
}

} // namespace

std::string write_archive_in(const std::string &dir, const std::string &stem, ArchiveFormat format,
                             const std::vector<ArchiveEntry> &entries, std::string &path)
{
    // Dir "/tmp/t", stem "pkg" and TarXz give "/tmp/t/pkg.tar_xz"; path is set even when the write
    // fails.
    path = dir + "/" + stem + "." + format_name(format);
    return write_archive(path, format, entries);
}

std::vector<ArchiveEntry> entries_of_tree(const std::string &dir)
{
    std::map<std::pair<dev_t, ino_t>, std::string> seen;
    std::vector<ArchiveEntry> out;
    walk_entries(dir, "", seen, out);
    return out;
}

// The temporary stream writes the text and closes at the end of the statement; the parent folders
// are made first.
void write_info(const std::string &path, const std::string &major, const std::string &minor,
                const std::string &build, const std::string &overlay)
{
    make_parents(path);
    std::ofstream(path) << "[Version]\nmajor_version=" << major << "\nminor_version=" << minor
                        << "\nbuild_version=" << build << "\nicon_overlay_version=" << overlay
                        << "\n";
}

// Only the contents depend on build, so two builds have the same paths but differ in
// bin/orvanta-ui, INFO, lib/libcore.so.1, the plugin readme and the notes. share and share/doc
// have no entries of their own.
std::vector<ArchiveEntry> client_tree(const std::string &build)
{
    std::string info = "[Version]\nmajor_version=3\nminor_version=1\nbuild_version=" + build +
                       "\nicon_overlay_version=7\n";
    return {
        ArchiveEntry::dir("bin"),
        ArchiveEntry::file("bin/orvanta-ui", "#!/bin/sh\n# client build " + build + "\n", 0755),
        ArchiveEntry::dir("package"),
        ArchiveEntry::file("package/start-stop", "#!/bin/sh\nexit 0\n", 0755),
        ArchiveEntry::file("INFO", info),
        ArchiveEntry::dir("lib"),
        ArchiveEntry::dir("lib/plugins"),
        ArchiveEntry::file("lib/libcore.so.1", "core library of build " + build + "\n"),
        ArchiveEntry::symlink("lib/libcore.so", "libcore.so.1"),
        ArchiveEntry::file("lib/plugins/readme.txt", "plugins of build " + build + "\n"),
        ArchiveEntry::file("share/doc/notes.txt", "notes " + build + "\n"),
    };
}

// Entries are applied in list order; failures to create files or folders and to set modes are
// ignored, while links and fifos throw std::runtime_error. A folder that already exists keeps its
// mode.
void materialize(const std::string &dir, const std::vector<ArchiveEntry> &entries)
{
    mkdir(dir.c_str(), 0755);
    for (const ArchiveEntry &e : entries) {
        std::string path = dir + "/" + e.path;
        make_parents(path);
        switch (e.kind) {
        case ArchiveEntry::File: {
            std::ofstream(path, std::ios::binary) << e.data;
            chmod(path.c_str(), e.mode);
            break;
        }
        case ArchiveEntry::Dir:
            mkdir(path.c_str(), e.mode);
            break;
        case ArchiveEntry::Symlink:
            // The target is stored as given, so a relative one resolves against the link's own
            // folder.
            if (::symlink(e.target.c_str(), path.c_str()) != 0)
                throw std::runtime_error("symlink " + path + ": " + std::strerror(errno));
            break;
        case ArchiveEntry::Hardlink:
            if (link((dir + "/" + e.target).c_str(), path.c_str()) != 0)
                throw std::runtime_error("link " + path + ": " + std::strerror(errno));
            break;
        case ArchiveEntry::Fifo:
            // Removes any earlier entry at this path so that mkfifo does not fail because the path
            // already exists.
            unlink(path.c_str());
            if (mkfifo(path.c_str(), e.mode) != 0)
                throw std::runtime_error("mkfifo " + path + ": " + std::strerror(errno));
            break;
        }
    }
}

// Keys are relative paths joined with "/", and the map keeps them sorted.
std::map<std::string, std::string> snapshot(const std::string &dir)
{
    std::map<std::string, std::string> out;
    snapshot_walk(dir, "", out);
    return out;
}

// One line per missing, differing or unexpected path, so an empty result means the trees match;
// values are cut to 60 characters in the messages.
std::string diff_snapshots(const std::map<std::string, std::string> &want,
                           const std::map<std::string, std::string> &got)
{
    std::string out;
    for (const auto &w : want) {
        auto g = got.find(w.first);
        if (g == got.end())
            out += "missing: " + w.first + "\n";
        else if (g->second != w.second)
            out += "differs: " + w.first + " (want " + w.second.substr(0, 60) + ", got " +
                   g->second.substr(0, 60) + ")\n";
    }
    for (const auto &g : got)
        if (!want.count(g.first))
            out += "unexpected: " + g.first + "\n";
    return out;
}

std::vector<ArchiveEntry> incompressible_tree(int files, size_t bytes)
{
    // Seeded with the file count, so the same arguments always give the same bytes; random bytes
    // barely compress, so an archive stays close to files × bytes in size.
    std::mt19937 random(files);
    std::vector<ArchiveEntry> e = {ArchiveEntry::dir("data")};
    for (int i = 0; i < files; ++i) {
        std::string data(bytes, '\0');
        for (char &c : data)
            c = static_cast<char>(random());
        e.push_back(ArchiveEntry::file("data/f" + std::to_string(i), data));
    }
    return e;
}
