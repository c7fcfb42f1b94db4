// A FUSE file system that keeps in memory what a power cut would leave on a
// disk that keeps exactly what POSIX promises and no more:
//   - a file's data and attributes become durable by fsync (fdatasync: its
//     data and size) of that file, and only so;
//   - a folder's entries (creations, removals, renames, links) become durable
//     by fsync of that folder, and only so; a new inode exists with the
//     attributes it was created with once an entry naming it is durable, a
//     new file then with no data;
//   - sync and syncfs do nothing (the kernel does not pass them to FUSE).
//
//   powercut_fs IMAGE MOUNTPOINT [--cut-after N] [--trace FILE]
//
// IMAGE is a real folder whose whole contents are taken as durable. Mutating
// requests are numbered from 1; with --cut-after N, request N and every one
// after it fail with EIO, as on a disk that lost its power, and "cut N" is
// printed when that happens. When the file system is unmounted, its durable
// state is written back to IMAGE (its old contents replaced) and the number of
// mutating requests is printed as "operations N": mounting IMAGE again is the
// reboot. "mounted" is printed once the mount is in place. --trace writes one
// line per mutating request: its number, its kind and the name it concerns.

#define FUSE_USE_VERSION 35
#include <fuse_lowlevel.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Holds the attributes that a power cut can lose; the size is not stored here but comes from the
// data length.
struct Attr {
    mode_t mode = 0; // type and permissions
    uid_t uid = 0;
    gid_t gid = 0;
    timespec mtime{};
    timespec ctime{};
};

// One inode per file, folder or link. Each pair of fields holds the current state and the state
// last made durable, which is what save writes back.
struct Inode {
    fuse_ino_t ino = 0;
    std::string name; // the last name it was given, for the trace only
    Attr attr, durable_attr;
    std::string data, durable_data; // a file's bytes, a link's text
    // Maps names to inode numbers, used only by folders; durable_entries is what the last fsyncdir
    // saw.
    std::map<std::string, fuse_ino_t> entries, durable_entries;
    // Counts the current entries that name this inode, plus a folder's "." and the ".." of each
    // child folder; no durable count is kept.
    nlink_t nlink = 0; // in the current state

    bool dir() const { return S_ISDIR(attr.mode); }
};

// Holds all the mount's state in one global, because the session is created with no user data for
// the callbacks.
struct State {
    // Inodes are never erased: an unlinked inode stays with nlink 0, so open listings and durable
    // entries can still reach it.
    std::map<fuse_ino_t, std::unique_ptr<Inode>> inodes;
    // Numbering starts at the root id, so the first inode made, the image root in main, gets
    // FUSE_ROOT_ID.
    fuse_ino_t next_ino = FUSE_ROOT_ID;
    long long ops = 0;
    long long cut_after = 0; // 0: never
    // Set on the first failing request, so "cut N" is printed only once.
    bool cut = false;
    FILE *trace = nullptr;
};

State g;

timespec now()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

Inode *find(fuse_ino_t ino)
{
    const auto it = g.inodes.find(ino);
    // Returns nullptr for an unknown number.
    return it == g.inodes.end() ? nullptr : it->second.get();
}

// Creates and registers an inode under the next number with nlink 0; the caller adds the entries
// that name it.
Inode &make_inode(mode_t mode, uid_t uid, gid_t gid)
{
    std::unique_ptr<Inode> node(new Inode);
    node->ino = g.next_ino++;
    node->attr.mode = mode;
    node->attr.uid = uid;
    node->attr.gid = gid;
    node->attr.mtime = node->attr.ctime = now();
    // The inode is written with the entry that first names it.
    node->durable_attr = node->attr;
    Inode &ref = *node;
    // The map owns the inode, and the returned reference stays valid because map nodes don't move
    // and inodes are never erased.
    g.inodes[ref.ino] = std::move(node);
    return ref;
}

// Counts a mutating request; true (and the request answered with EIO) once
// the cut has come.
bool cut_off(fuse_req_t req, const char *kind, const std::string &name)
{
    // Requests are counted and traced before the cut check, so failing ones still get numbers:
    // with --cut-after 3, requests 1 and 2 succeed and request 3 onward fail.
    ++g.ops;
    if (g.trace != nullptr)
        std::fprintf(g.trace, "%lld %s %s\n", g.ops, kind, name.c_str());
    if (g.cut_after == 0 || g.ops < g.cut_after)
        return false;
    if (!g.cut) {
        g.cut = true;
        std::printf("cut %lld\n", g.ops);
        std::fflush(stdout);
    }
    // The request is answered here, so the caller must return without replying again.
    fuse_reply_err(req, EIO);
    return true;
}

void fill_stat(const Inode &n, struct stat &st)
{
    std::memset(&st, 0, sizeof st);
    st.st_ino = n.ino;
    st.st_mode = n.attr.mode;
    st.st_nlink = n.nlink;
    st.st_uid = n.attr.uid;
    st.st_gid = n.attr.gid;
    // Folders report a fixed size, while files and links report their current data length.
    st.st_size = static_cast<off_t>(n.dir() ? 4096 : n.data.size());
    st.st_blksize = 4096;
    // Blocks are in 512-byte units, rounded up: 1 byte gives 1 block, and 513 bytes give 2.
    st.st_blocks = (st.st_size + 511) / 512;
    // No access time is kept, so it is reported as the mtime.
    st.st_atim = st.st_mtim = n.attr.mtime;
    st.st_ctim = n.attr.ctime;
}

// Every answer is fresh: no entry, attribute or absence is cached by the kernel.
void reply_entry(fuse_req_t req, const Inode &n)
{
    fuse_entry_param e;
    // Zeroing leaves entry_timeout and attr_timeout at 0, which keeps the kernel from caching
    // anything.
    std::memset(&e, 0, sizeof e);
    e.ino = n.ino;
    // Inode numbers are never reused, so one generation serves all of them.
    e.generation = 1;
    fill_stat(n, e.attr);
    fuse_reply_entry(req, &e);
}

// Adds the name to the current entries only; it becomes durable through fsyncdir. An existing name
// is overwritten without lowering its old target's nlink, so callers check or drop it first.
void add_entry(Inode &dir, const std::string &name, Inode &target)
{
    dir.entries[name] = target.ino;
    ++target.nlink;
    if (target.dir())
        ++dir.nlink; // its ".."
    dir.attr.mtime = dir.attr.ctime = now();
}

void drop_entry(Inode &dir, const std::string &name)
{
    // The name must exist, since at() throws otherwise.
    Inode &target = *find(dir.entries.at(name));
    dir.entries.erase(name);
    --target.nlink;
    if (target.dir())
        --dir.nlink; // its ".."
    // The target's ctime changes along with the folder's times.
    target.attr.ctime = dir.attr.mtime = dir.attr.ctime = now();
}

Inode *child(Inode &dir, const char *name)
{
    const auto it = dir.entries.find(name);
    return it == dir.entries.end() ? nullptr : find(it->second);
}

// The folder a request names as parent, or nullptr after answering.
Inode *parent_dir(fuse_req_t req, fuse_ino_t ino)
{
    Inode *dir = find(ino);
    if (dir == nullptr || !dir->dir()) {
        // An unknown inode gives ENOENT, and a non-folder gives ENOTDIR.
        fuse_reply_err(req, dir == nullptr ? ENOENT : ENOTDIR);
        return nullptr;
    }
    return dir;
}

// Makes a new inode of the given type in parent; nullptr after answering.
Inode *create_in(fuse_req_t req, fuse_ino_t parent, const char *name, mode_t mode, const char *kind)
{
    // The cut is checked before validation, so even a request that fails with EEXIST counts as an
    // operation.
    if (cut_off(req, kind, name))
        return nullptr;
    Inode *dir = parent_dir(req, parent);
    if (dir == nullptr)
        return nullptr;
    // An existing name of any type gives EEXIST.
    if (child(*dir, name) != nullptr) {
        fuse_reply_err(req, EEXIST);
        return nullptr;
    }
    // The new inode is owned by the calling process's uid and gid.
    const fuse_ctx *ctx = fuse_req_ctx(req);
    Inode &n = make_inode(mode, ctx->uid, ctx->gid);
    n.name = name;
    // A folder's "." is one link, and add_entry adds the parent's entry, for 2 in all.
    if (n.dir())
        n.nlink = 1; // its "."
    add_entry(*dir, name, n);
    return &n;
}

void op_lookup(fuse_req_t req, fuse_ino_t parent, const char *name)
{
    // Lookups mutate nothing, so they are neither counted nor cut.
    Inode *dir = parent_dir(req, parent);
    if (dir == nullptr)
        return;
    Inode *n = child(*dir, name);
    if (n == nullptr)
        fuse_reply_err(req, ENOENT);
    else
        reply_entry(req, *n);
}

void op_getattr(fuse_req_t req, fuse_ino_t ino, fuse_file_info *)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    struct stat st;
    fill_stat(*n, st);
    // A timeout of 0 makes the kernel ask again on every use.
    fuse_reply_attr(req, &st, 0);
}

void op_setattr(fuse_req_t req, fuse_ino_t ino, struct stat *attr, int to_set, fuse_file_info *)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    // An unknown inode is answered before counting, so it gets no operation number.
    if (cut_off(req, "setattr", n->name))
        return;
    if (to_set & FUSE_SET_ATTR_MODE)
        n->attr.mode = (n->attr.mode & S_IFMT) | (attr->st_mode & 07777);
    if (to_set & FUSE_SET_ATTR_UID)
        n->attr.uid = attr->st_uid;
    if (to_set & FUSE_SET_ATTR_GID)
        n->attr.gid = attr->st_gid;
    if (to_set & FUSE_SET_ATTR_SIZE) {
        if (n->dir())
            return (void)fuse_reply_err(req, EISDIR);
        // Growing pads the data with zero bytes.
        n->data.resize(static_cast<size_t>(attr->st_size));
    }
    // MTIME_NOW takes precedence over a given mtime.
    if (to_set & FUSE_SET_ATTR_MTIME_NOW)
        n->attr.mtime = now();
    else if (to_set & FUSE_SET_ATTR_MTIME)
        n->attr.mtime = attr->st_mtim;
    // Every accepted setattr moves the ctime.
    n->attr.ctime = now();
    struct stat st;
    fill_stat(*n, st);
    fuse_reply_attr(req, &st, 0);
}

void op_readlink(fuse_req_t req, fuse_ino_t ino)
{
    Inode *n = find(ino);
    if (n == nullptr || !S_ISLNK(n->attr.mode))
        return (void)fuse_reply_err(req, n == nullptr ? ENOENT : EINVAL);
    // A link's text is kept in data.
    fuse_reply_readlink(req, n->data.c_str());
}

void op_mkdir(fuse_req_t req, fuse_ino_t parent, const char *name, mode_t mode)
{
    // Masking with 07777 keeps only the permission bits, and the type is forced to folder.
    if (Inode *n = create_in(req, parent, name, S_IFDIR | (mode & 07777), "mkdir"))
        reply_entry(req, *n);
}

void op_symlink(fuse_req_t req, const char *link, fuse_ino_t parent, const char *name)
{
    // Links always get 0777 permissions.
    if (Inode *n = create_in(req, parent, name, S_IFLNK | 0777, "symlink")) {
        // A link's text is written with its inode.
        n->data = n->durable_data = link;
        reply_entry(req, *n);
    }
}

void op_create(fuse_req_t req, fuse_ino_t parent, const char *name, mode_t mode, fuse_file_info *fi)
{
    if (Inode *n = create_in(req, parent, name, S_IFREG | (mode & 07777), "create")) {
        // direct_io is set on the handle, as in open, so reads and writes reach the model.
        fi->direct_io = 1;
        fuse_entry_param e;
        std::memset(&e, 0, sizeof e);
        e.ino = n->ino;
        e.generation = 1;
        fill_stat(*n, e.attr);
        fuse_reply_create(req, &e, fi);
    }
}

void remove_name(fuse_req_t req, fuse_ino_t parent, const char *name, bool folder)
{
    if (cut_off(req, folder ? "rmdir" : "unlink", name))
        return;
    Inode *dir = parent_dir(req, parent);
    if (dir == nullptr)
        return;
    Inode *n = child(*dir, name);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    // The folder flag says which request this is: rmdir on a file gives ENOTDIR, and unlink on a
    // folder gives EISDIR.
    if (n->dir() != folder)
        return (void)fuse_reply_err(req, folder ? ENOTDIR : EISDIR);
    if (folder && !n->entries.empty())
        return (void)fuse_reply_err(req, ENOTEMPTY);
    drop_entry(*dir, name);
    // An emptied folder also loses its ".", so a folder named once ends with nlink 0.
    if (folder)
        --n->nlink; // its "."
    fuse_reply_err(req, 0);
}

void op_unlink(fuse_req_t req, fuse_ino_t parent, const char *name)
{
    remove_name(req, parent, name, false);
}

void op_rmdir(fuse_req_t req, fuse_ino_t parent, const char *name)
{
    remove_name(req, parent, name, true);
}

void op_rename(fuse_req_t req, fuse_ino_t parent, const char *name, fuse_ino_t newparent,
               const char *newname, unsigned int flags)
{
    // The request is counted before any check, and both names go into the trace.
    if (cut_off(req, "rename", std::string(name) + " -> " + newname))
        return;
    Inode *from = parent_dir(req, parent);
    // The second parent is checked only if the first passed, so parent_dir answers at most once.
    Inode *to = from ? parent_dir(req, newparent) : nullptr;
    if (to == nullptr)
        return;
    Inode *n = child(*from, name);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    Inode *old = child(*to, newname);
    // Any flag other than these two gives EINVAL.
    if (flags & ~(RENAME_NOREPLACE | RENAME_EXCHANGE))
        return (void)fuse_reply_err(req, EINVAL);
    if ((flags & RENAME_NOREPLACE) && old != nullptr)
        return (void)fuse_reply_err(req, EEXIST);
    // Both entries are dropped and each name is added back with the other inode, so the nlinks and
    // each folder's ".." count come out right even when a folder trades places with a file.
    if (flags & RENAME_EXCHANGE) {
        if (old == nullptr)
            return (void)fuse_reply_err(req, ENOENT);
        drop_entry(*from, name);
        drop_entry(*to, newname);
        add_entry(*to, newname, *n);
        add_entry(*from, name, *old);
        n->name = newname;
        old->name = name;
        return (void)fuse_reply_err(req, 0);
    }
    // Renaming onto a name that already holds the same inode, the same name or a hard link,
    // succeeds and changes nothing.
    if (old == n)
        return (void)fuse_reply_err(req, 0);
    // The replaced target loses its entry first, and a folder loses its "." as well, so an empty
    // folder ends with nlink 0.
    if (old != nullptr) {
        if (n->dir() && !old->dir())
            return (void)fuse_reply_err(req, ENOTDIR);
        if (!n->dir() && old->dir())
            return (void)fuse_reply_err(req, EISDIR);
        if (old->dir() && !old->entries.empty())
            return (void)fuse_reply_err(req, ENOTEMPTY);
        drop_entry(*to, newname);
        if (old->dir())
            --old->nlink; // its "."
    }
    // The moved inode's nlink goes back to its old value, and only a folder shifts the ".." count
    // from the old parent to the new one.
    drop_entry(*from, name);
    add_entry(*to, newname, *n);
    n->name = newname;
    fuse_reply_err(req, 0);
}

void op_link(fuse_req_t req, fuse_ino_t ino, fuse_ino_t newparent, const char *newname)
{
    if (cut_off(req, "link", newname))
        return;
    Inode *n = find(ino);
    Inode *dir = parent_dir(req, newparent);
    if (dir == nullptr)
        return;
    // Hard links to folders give EPERM.
    if (n == nullptr || n->dir())
        return (void)fuse_reply_err(req, n == nullptr ? ENOENT : EPERM);
    if (child(*dir, newname) != nullptr)
        return (void)fuse_reply_err(req, EEXIST);
    add_entry(*dir, newname, *n);
    n->attr.ctime = now();
    reply_entry(req, *n);
}

void op_open(fuse_req_t req, fuse_ino_t ino, fuse_file_info *fi)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    // O_TRUNC on an open for writing is a counted request named "truncate"; on a read-only open it
    // is ignored.
    if ((fi->flags & O_TRUNC) && (fi->flags & O_ACCMODE) != O_RDONLY) {
        if (cut_off(req, "truncate", n->name))
            return;
        n->data.clear();
        n->attr.mtime = n->attr.ctime = now();
    }
    // Reads and writes reach the model; no page cache stands in between.
    fi->direct_io = 1;
    fuse_reply_open(req, fi);
}

void op_read(fuse_req_t req, fuse_ino_t ino, size_t size, off_t off, fuse_file_info *)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    const size_t at = static_cast<size_t>(off);
    // An offset at or past the end gives an empty reply, which the reader takes as end of file.
    if (at >= n->data.size())
        return (void)fuse_reply_buf(req, nullptr, 0);
    // At most size bytes are sent: with 10 bytes of data, offset 8 and size 4096 give 2 bytes.
    fuse_reply_buf(req, n->data.data() + at, std::min(size, n->data.size() - at));
}

void op_write(fuse_req_t req, fuse_ino_t ino, const char *buf, size_t size, off_t off,
              fuse_file_info *fi)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    if (cut_off(req, "write", n->name))
        return;
    // With O_APPEND the given offset is ignored, and the data goes at the current end.
    const size_t at = (fi->flags & O_APPEND) ? n->data.size() : static_cast<size_t>(off);
    // Writing past the end first grows the data with zero bytes: 3 bytes at offset 5 of a 2-byte
    // file give 8 bytes, with bytes 2 to 4 zero.
    if (n->data.size() < at + size)
        n->data.resize(at + size);
    n->data.replace(at, size, buf, size);
    n->attr.mtime = n->attr.ctime = now();
    fuse_reply_write(req, size);
}

void op_fsync(fuse_req_t req, fuse_ino_t ino, int datasync, fuse_file_info *)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    if (cut_off(req, datasync ? "fdatasync" : "fsync", n->name))
        return;
    // Only this inode's data, and with fsync its attributes, become durable; its name in the
    // parent needs fsyncdir of that folder.
    n->durable_data = n->data;
    if (!datasync)
        n->durable_attr = n->attr;
    fuse_reply_err(req, 0);
}

// A folder's listing is taken when it is opened, so that offsets stay valid.
struct Listing {
    // These pointers stay valid because inodes are never erased.
    std::vector<std::pair<std::string, const Inode *>> entries;
};

void op_opendir(fuse_req_t req, fuse_ino_t ino, fuse_file_info *fi)
{
    Inode *n = find(ino);
    if (n == nullptr || !n->dir())
        return (void)fuse_reply_err(req, n == nullptr ? ENOENT : ENOTDIR);
    Listing *l = new Listing;
    l->entries.emplace_back(".", n);
    // ".." is given this folder's own stat, because inodes don't record their parent.
    l->entries.emplace_back("..", n);
    for (const auto &e : n->entries)
        l->entries.emplace_back(e.first, find(e.second));
    // The listing lives in fh until releasedir deletes it.
    fi->fh = reinterpret_cast<uint64_t>(l);
    fuse_reply_open(req, fi);
}

void op_readdir(fuse_req_t req, fuse_ino_t, size_t size, off_t off, fuse_file_info *fi)
{
    const Listing *l = reinterpret_cast<const Listing *>(fi->fh);
    std::vector<char> buf(size);
    size_t used = 0;
    // off is the index to resume at, and each entry is sent with i + 1 as its next offset, so a
    // follow-up call continues after the last entry sent.
    for (size_t i = static_cast<size_t>(off); i < l->entries.size(); ++i) {
        struct stat st;
        fill_stat(*l->entries[i].second, st);
        const size_t need =
            fuse_add_direntry(req, buf.data() + used, size - used, l->entries[i].first.c_str(), &st,
                              static_cast<off_t>(i + 1));
        // When the entry does not fit, fuse_add_direntry returns the size it needs without writing
        // it; the loop stops and sends what fit.
        if (need > size - used)
            break;
        used += need;
    }
    fuse_reply_buf(req, buf.data(), used);
}

void op_releasedir(fuse_req_t req, fuse_ino_t, fuse_file_info *fi)
{
    delete reinterpret_cast<Listing *>(fi->fh);
    fuse_reply_err(req, 0);
}

void op_fsyncdir(fuse_req_t req, fuse_ino_t ino, int datasync, fuse_file_info *)
{
    Inode *n = find(ino);
    if (n == nullptr)
        return (void)fuse_reply_err(req, ENOENT);
    if (cut_off(req, "fsyncdir", n->name))
        return;
    // The folder's entries become durable, while the inodes they name keep the data and attributes
    // from their own fsyncs.
    n->durable_entries = n->entries;
    if (!datasync)
        n->durable_attr = n->attr;
    fuse_reply_err(req, 0);
}

void op_statfs(fuse_req_t req, fuse_ino_t)
{
    struct statvfs st;
    std::memset(&st, 0, sizeof st);
    // These are fixed figures; nothing is counted.
    st.f_bsize = st.f_frsize = 4096;
    st.f_blocks = st.f_bfree = st.f_bavail = 1 << 28;
    st.f_files = st.f_ffree = st.f_favail = 1 << 24;
    st.f_namemax = 255;
    fuse_reply_statfs(req, &st);
}

// --- The image: the durable state kept in a real folder between mounts.

bool fail(const std::string &what)
{
    // Prints errno's text and returns false, so callers can write ok = ... || fail(...).
    std::fprintf(stderr, "powercut_fs: %s: %s\n", what.c_str(), std::strerror(errno));
    return false;
}

// Reads the folder at path into dir, recursively. seen maps the real device and inode of each
// regular file to its model inode, so hard links in the image become one inode with one name per
// link; folders and links always get new inodes.
bool load(const std::string &path, Inode &dir, std::map<std::pair<dev_t, ino_t>, fuse_ino_t> &seen)
{
    DIR *d = opendir(path.c_str());
    if (d == nullptr)
        return fail("opendir " + path);
    bool ok = true;
    while (const dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string full = path + "/" + name;
        struct stat st;
        if (lstat(full.c_str(), &st) != 0) {
            ok = fail("lstat " + full);
            break;
        }
        const auto known = seen.find({st.st_dev, st.st_ino});
        if (known != seen.end()) {
            // A regular file seen before gets one more name, not a new inode.
            add_entry(dir, name, *find(known->second));
            continue;
        }
        // Sockets, devices and fifos stop the load with EINVAL.
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)) {
            errno = EINVAL;
            ok = fail("not a file, folder or link: " + full);
            break;
        }
        Inode &n = make_inode(st.st_mode, st.st_uid, st.st_gid);
        n.name = name;
        n.attr.mtime = st.st_mtim;
        n.attr.ctime = st.st_ctim;
        // The image counts as durable, so the durable attributes equal the current ones.
        n.durable_attr = n.attr;
        if (S_ISDIR(st.st_mode)) {
            // The new folder starts with its "."; its children are added during the recursive
            // call, and its parent's name further down.
            n.nlink = 1;
            ok = load(full, n, seen);
        } else if (S_ISLNK(st.st_mode)) {
            // One byte is kept to spare, so a text of full length fits without being cut.
            std::vector<char> text(static_cast<size_t>(st.st_size) + 1);
            const ssize_t len = readlink(full.c_str(), text.data(), text.size());
            ok = len >= 0 || fail("readlink " + full);
            n.data.assign(text.data(), len > 0 ? static_cast<size_t>(len) : 0);
        } else {
            // The file is recorded before its data is read, so later names of it link to this
            // inode.
            seen[{st.st_dev, st.st_ino}] = n.ino;
            const int fd = open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            ok = fd >= 0 || fail("open " + full);
            char buf[65536];
            // Reads until read returns 0; a failed read stops the loop and is reported.
            for (ssize_t got; ok && (got = read(fd, buf, sizeof buf)) != 0;)
                ok = got > 0 ? (n.data.append(buf, static_cast<size_t>(got)), true)
                             : fail("read " + full);
            if (fd >= 0)
                close(fd);
        }
        n.durable_data = n.data;
        // The entry is added even after a failure, and then the loop stops.
        add_entry(dir, name, n);
        if (!ok)
            break;
    }
    // The whole folder is durable as loaded.
    dir.durable_entries = dir.entries;
    closedir(d);
    return ok;
}

bool remove_contents(const std::string &path)
{
    DIR *d = opendir(path.c_str());
    if (d == nullptr)
        return fail("opendir " + path);
    bool ok = true;
    while (const dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string full = path + "/" + name;
        struct stat st;
        if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            // The owner is given full access first, so the folder can be read and emptied.
            chmod(full.c_str(), 0700);
            // Errors are reported but the walk goes on; once false, ok stays false.
            ok = remove_contents(full) && ok;
            ok = (rmdir(full.c_str()) == 0 || fail("rmdir " + full)) && ok;
        } else {
            ok = (unlink(full.c_str()) == 0 || fail("unlink " + full)) && ok;
        }
    }
    closedir(d);
    return ok;
}

void set_owner_and_times(const std::string &path, const Attr &a)
{
    // Only root can give files away; an ordinary user's image is all theirs.
    if (geteuid() == 0)
        lchown(path.c_str(), a.uid, a.gid);
    // Both access and modification times are set to the mtime, because the ctime cannot be set.
    const timespec times[2] = {a.mtime, a.mtime};
    // AT_SYMLINK_NOFOLLOW sets a link's own times, not those of its target.
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Writes the durable entries of dir below path. A file named twice is a hard
// link; a folder named twice (moved, with only its new parent synced) is
// written twice, and left out where it would contain itself.
bool save(const std::string &path, const Inode &dir, std::map<fuse_ino_t, std::string> &written,
          std::set<fuse_ino_t> &above)
{
    // above holds the folders from the root down to here, so a folder that would contain itself is
    // skipped.
    above.insert(dir.ino);
    for (const auto &e : dir.durable_entries) {
        const std::string full = path + "/" + e.first;
        // A durable entry can name an inode unlinked since then, which is still in g.inodes.
        const Inode &n = *find(e.second);
        const Attr &a = n.durable_attr;
        const auto known = written.find(n.ino);
        // Only regular files are recorded in written, so a later name of one becomes a hard link.
        if (known != written.end()) {
            if (link(known->second.c_str(), full.c_str()) != 0)
                return fail("link " + full);
            continue;
        }
        if (S_ISDIR(a.mode)) {
            if (above.count(n.ino) != 0)
                continue;
            // The folder is made 0700 so its contents can be written; its durable mode is set
            // after they are.
            if (mkdir(full.c_str(), 0700) != 0)
                return fail("mkdir " + full);
            if (!save(full, n, written, above))
                return false;
        } else if (S_ISLNK(a.mode)) {
            if (symlink(n.durable_data.c_str(), full.c_str()) != 0)
                return fail("symlink " + full);
        } else {
            written[n.ino] = full;
            // O_EXCL works here because the image was emptied before saving.
            const int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                return fail("create " + full);
            const bool ok = write(fd, n.durable_data.data(), n.durable_data.size()) ==
                                static_cast<ssize_t>(n.durable_data.size()) ||
                            fail("write " + full);
            close(fd);
            if (!ok)
                return false;
        }
        set_owner_and_times(full, a);
        // chmod comes last, after the contents are written, and links get none.
        if (!S_ISLNK(a.mode) && chmod(full.c_str(), a.mode & 07777) != 0)
            return fail("chmod " + full);
    }
    above.erase(dir.ino);
    return true;
}

bool save_image(const std::string &image)
{
    const Inode &root = *find(FUSE_ROOT_ID);
    std::map<fuse_ino_t, std::string> written;
    std::set<fuse_ino_t> above;
    // The image root is opened up first, so it can be emptied and refilled.
    chmod(image.c_str(), 0700);
    if (!remove_contents(image) || !save(image, root, written, above))
        return false;
    // The root folder's durable owner, times and mode go onto the image folder itself.
    set_owner_and_times(image, root.durable_attr);
    return chmod(image.c_str(), root.durable_attr.mode & 07777) == 0 || fail("chmod " + image);
}

int usage()
{
    std::fprintf(stderr, "usage: powercut_fs IMAGE MOUNTPOINT [--cut-after N] [--trace FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const std::string image = argv[1];
    const char *mountpoint = argv[2];
    // Options come in name and value pairs, and a name without a value prints the usage.
    for (int i = 3; i < argc; i += 2) {
        if (i + 1 >= argc)
            return usage();
        if (std::strcmp(argv[i], "--cut-after") == 0) {
            // atoll gives 0 for text that is not a number, which means never cut.
            g.cut_after = std::atoll(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--trace") == 0) {
            // The "e" mode flag opens the trace with close-on-exec.
            g.trace = std::fopen(argv[i + 1], "we");
            if (g.trace == nullptr) {
                fail(std::string("open ") + argv[i + 1]);
                return 1;
            }
        } else {
            return usage();
        }
    }

    struct stat st;
    if (stat(image.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "powercut_fs: %s is not a folder\n", image.c_str());
        return 1;
    }
    // The root is made first, so it gets FUSE_ROOT_ID.
    Inode &root = make_inode(st.st_mode, st.st_uid, st.st_gid);
    // The root starts at 2, like a folder named once plus its "."; load adds one for each child
    // folder.
    root.nlink = 2;
    std::map<std::pair<dev_t, ino_t>, fuse_ino_t> seen;
    if (!load(image, root, seen))
        return 1;

    fuse_lowlevel_ops ops;
    // Operations left unset stay null, and FUSE treats them as not implemented.
    std::memset(&ops, 0, sizeof ops);
    ops.lookup = op_lookup;
    ops.getattr = op_getattr;
    ops.setattr = op_setattr;
    ops.readlink = op_readlink;
    ops.mkdir = op_mkdir;
    ops.unlink = op_unlink;
    ops.rmdir = op_rmdir;
    ops.symlink = op_symlink;
    ops.rename = op_rename;
    ops.link = op_link;
    ops.open = op_open;
    ops.read = op_read;
    ops.write = op_write;
    ops.fsync = op_fsync;
    ops.opendir = op_opendir;
    ops.readdir = op_readdir;
    ops.releasedir = op_releasedir;
    ops.fsyncdir = op_fsyncdir;
    ops.statfs = op_statfs;
    ops.create = op_create;

    // The kernel checks permissions against the attributes given here, for
    // every user, as on a real home.
    char arg0[] = "powercut_fs", o[] = "-o",
         opts[] = "allow_other,default_permissions,fsname=powercut,subtype=powercut";
    char *fuse_argv[] = {arg0, o, opts};
    fuse_args args = FUSE_ARGS_INIT(3, fuse_argv);
    fuse_session *se = fuse_session_new(&args, &ops, sizeof ops, nullptr);
    fuse_opt_free_args(&args);
    if (se == nullptr)
        return 1;
    if (fuse_set_signal_handlers(se) != 0 || fuse_session_mount(se, mountpoint) != 0) {
        fuse_session_destroy(se);
        return 1;
    }
    // Printed only after the mount is in place, so a caller can wait for it before using the
    // mountpoint.
    std::printf("mounted\n");
    std::fflush(stdout);
    // The loop runs until the file system is unmounted or a signal arrives.
    const int loop = fuse_session_loop(se);
    fuse_session_unmount(se);
    fuse_remove_signal_handlers(se);
    fuse_session_destroy(se);
    if (g.trace != nullptr)
        std::fclose(g.trace);
    // The durable state is written back only after the loop ends.
    if (!save_image(image))
        return 1;
    std::printf("operations %lld\n", g.ops);
    std::fflush(stdout);
    return loop == 0 ? 0 : 1;
}
