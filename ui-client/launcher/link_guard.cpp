/*
 * Decides whether a path below target can be written without reaching outside it through a
 * symbolic link. Check walks the path's components with lstat and resolves any link with realpath
 * against the resolved target. Folders found real go into real_dirs, so a later entry of the same
 * folder examines only its last name, and Written drops what an entry may have replaced.
 */
#include "link_guard.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace
{

// True when path equals root or goes on below it with '/'; a one-byte root such as "/" holds
// everything. With root "/a", "/ab" is false.
bool is_within(const char *path, const std::string &root)
{
    const size_t n = root.size();
    return root.compare(0, n, path, std::min(n, std::strlen(path))) == 0 &&
           (path[n] == 0 || path[n] == '/' || n == 1);
}

} // namespace

LinkGuard::Verdict LinkGuard::LinkStaysInside(const std::string &path)
{
    std::string canon;
    bool cacheable;
    return Check(path, false, canon, cacheable);
}

void LinkGuard::Written(bool is_dir)
{
    // A link or ".." on the entry's way leaves no cached folder sure to still hold, so all are
    // forgotten.
    if (!entry_cacheable) {
        real_dirs.clear();
        return;
    }
    if (is_dir && real_dirs.count(entry_path) != 0)
        return;
    // The entry may have replaced a cached folder, so it and every cached name below it go. '/' +
    // 1 is '0', which ends the range after the names that begin with the entry's path and '/'.
    real_dirs.erase(entry_path);
    // Everything below: the names that begin with path + "/", up to path + "0".
    std::string below = entry_path + '/';
    auto first = real_dirs.lower_bound(below);
    below.back() = '/' + 1;
    real_dirs.erase(first, real_dirs.lower_bound(below));
}

LinkGuard::Verdict LinkGuard::VerdictOf(Found f)
{
    return f == kLeadsOut ? kOutside : f == kUnknown ? kUnexamined : kInside;
}

LinkGuard::Verdict LinkGuard::Check(const std::string &path, bool check_last, std::string &canon,
                                    bool &cacheable)
{
    canon = target;
    cacheable = true;
    // Expects path to begin with target. Drops empty and "." components: with target "/t",
    // "/t/a//./b" becomes "/t/a/b".
    for (size_t pos = target.size(); pos < path.size();) {
        const size_t end = std::min(path.find('/', pos + 1), path.size());
        const size_t len = end - pos - 1;
        if (len == 2 && path.compare(pos + 1, 2, "..") == 0)
            cacheable = false;
        if (len > 0 && !(len == 1 && path[pos + 1] == '.'))
            canon.append(path, pos, end - pos);
        pos = end;
    }
    // With "..", names cannot be made canonical: the path is walked as given.
    const std::string &walk = cacheable ? canon : path;
    const size_t last = walk.rfind('/');
    // When the parent is the target itself or a cached real folder, only the last name needs a
    // look, or none at all without check_last.
    if (cacheable && last != std::string::npos && last >= target.size()) {
        prefix.assign(walk, 0, last);
        if (last == target.size() || real_dirs.count(prefix) != 0)
            return check_last ? VerdictOf(Component(walk, walk.size(), cacheable)) : kInside;
    }
    for (size_t pos = target.size();;) {
        const size_t next = walk.find('/', pos + 1);
        if (next == std::string::npos && !check_last)
            return kInside;
        const size_t end = next == std::string::npos ? walk.size() : next;
        const Found f = Component(walk, end, cacheable);
        if (f != kReal || next == std::string::npos)
            return VerdictOf(f);
        pos = next;
    }
}

// Looks at walk's first `end` bytes. A link met makes the path uncacheable.
LinkGuard::Found LinkGuard::Component(const std::string &walk, size_t end, bool &cacheable)
{
    prefix.assign(walk, 0, end);
    if (cacheable && real_dirs.count(prefix) != 0)
        return kReal;
    struct stat st;
    // A failure other than absence leaves the path unexamined; lstat_error keeps the reason.
    if (lstat(prefix.c_str(), &st) != 0) {
        lstat_error = errno;
        // ENOTDIR: a file on the way, which libarchive replaces by a folder.
        return lstat_error == ENOENT || lstat_error == ENOTDIR ? kAbsent : kUnknown;
    }
    if (S_ISLNK(st.st_mode)) {
        cacheable = false;
        char real[PATH_MAX];
        // The target is resolved once, at the first link met; a target that cannot be resolved
        // counts as leading out.
        if (real_target.empty()) {
            if (realpath(target.c_str(), real) == nullptr)
                return kLeadsOut;
            real_target = real;
        }
        return realpath(prefix.c_str(), real) != nullptr && is_within(real, real_target)
                   ? kReal
                   : kLeadsOut;
    }
    // Only names reached without a link or ".." are cached, as only those are canonical.
    if (cacheable && S_ISDIR(st.st_mode))
        real_dirs.insert(prefix);
    return kReal;
}
