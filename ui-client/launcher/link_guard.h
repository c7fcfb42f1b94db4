#ifndef ORVANTA_LAUNCHER_LINK_GUARD_H
#define ORVANTA_LAUNCHER_LINK_GUARD_H

#include <set>
#include <string>

/// Tells whether writing an entry could lead outside the target through a
/// symbolic link: a folder on the way from the target down to the entry (and
/// the entry itself, for folders) that exists as a link resolving outside.
/// Folders that do not exist yet are created as real folders by libarchive. A
/// path that cannot be examined (lstat fails other than by its absence: a name
/// past NAME_MAX, a folder that cannot be searched) is refused like one that
/// leads outside, since nothing tells what stands there.
///
/// Folders found to be real folders (reached without a link) are remembered,
/// so that each costs one lstat rather than one per entry below it. Paths are
/// compared in a canonical form, without "." and empty components. Writing an
/// entry forgets what was remembered at its path and below; an entry reached
/// through a link, or with ".." in its path, forgets everything, as its effect
/// cannot be matched by name.
class LinkGuard
{
public:
    enum Verdict {
        kInside,
        kOutside,    ///< through a link that leads outside
        kUnexamined, ///< failed_path() could not be examined: error()
    };

    explicit LinkGuard(const std::string &target) : target(target) {}

    /// path is the target, "/" and the entry's name; check_last also looks at
    /// the entry itself (for a folder, which is written into).
    Verdict StaysInside(const std::string &path, bool check_last)
    {
        return Check(path, check_last, entry_path, entry_cacheable);
    }

    /// A hard link's target, which is read but not written.
    Verdict LinkStaysInside(const std::string &path);

    /// The entry last given to StaysInside has been written.
    void Written(bool is_dir);

    /// The path whose lstat failed, and its error, after kUnexamined.
    const std::string &failed_path() const { return prefix; }
    int error() const { return lstat_error; }

private:
    // What Component() found at a path.
    enum Found {
        kAbsent,   ///< does not exist, nor does anything below it
        kReal,     ///< a real folder or file, or a link that stays inside
        kLeadsOut, ///< a link that leads outside
        kUnknown,  ///< lstat failed otherwise
    };

    static Verdict VerdictOf(Found f);
    Verdict Check(const std::string &path, bool check_last, std::string &canon, bool &cacheable);
    Found Component(const std::string &walk, size_t end, bool &cacheable);

    const std::string target;
    std::string real_target; // resolved on the first link met
    std::set<std::string> real_dirs;
    std::string entry_path; // canonical path of the entry last checked
    bool entry_cacheable = true;
    std::string prefix; // the path Component() looked at last
    int lstat_error = 0;
};

#endif
