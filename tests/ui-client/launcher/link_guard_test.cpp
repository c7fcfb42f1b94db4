// The link guard alone, on real folders and links: what leads outside through
// a symbolic link is refused, what cannot be examined is refused, and a folder
// remembered as real is looked at again once an entry replaced it.

#include "link_guard.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class LinkGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
        ASSERT_EQ(mkdir((target + "/real").c_str(), 0755), 0);
        ASSERT_EQ(symlink("real", (target + "/in").c_str()), 0);
        ASSERT_EQ(symlink(outside.path().c_str(), (target + "/out").c_str()), 0);
        ASSERT_EQ(symlink("../..", (target + "/real/up").c_str()), 0);
    }

    TempDir tmp{"link_guard_test"};
    TempDir outside{"link_guard_outside"};
    const std::string target = tmp.path("app");
};

TEST_F(LinkGuardTest, Verdicts)
{
    const std::string long_name(300, 'n');
    const struct {
        const char *name;
        std::string path;
        bool check_last;
        LinkGuard::Verdict want;
    } cases[] = {
        {"new_path", "/a/b/c", true, LinkGuard::kInside},
        {"through_inside_link", "/in/x", false, LinkGuard::kInside},
        {"through_outside_link", "/out/x", false, LinkGuard::kOutside},
        {"dot_components", "/./out/./x", false, LinkGuard::kOutside},
        {"folder_entry_on_outside_link", "/out", true, LinkGuard::kOutside},
        // The entry replaces the link itself: nothing is written through it.
        {"file_entry_on_outside_link", "/out", false, LinkGuard::kInside},
        {"link_climbing_out", "/real/up/x", false, LinkGuard::kOutside},
        {"dotdot_through_link", "/in/../out/x", false, LinkGuard::kOutside},
        {"name_too_long", "/" + long_name + "/x", false, LinkGuard::kUnexamined},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LinkGuard guard(target);
        EXPECT_EQ(guard.StaysInside(target + c.path, c.check_last), c.want);
        if (c.want == LinkGuard::kUnexamined) {
            EXPECT_EQ(guard.error(), ENAMETOOLONG);
            EXPECT_EQ(guard.failed_path(), target + "/" + long_name);
        }
    }
    LinkGuard guard(target);
    EXPECT_EQ(guard.LinkStaysInside(target + "/out/passwd"), LinkGuard::kOutside);
    EXPECT_EQ(guard.LinkStaysInside(target + "/in/file"), LinkGuard::kInside);
}

// A folder remembered as real is replaced by a link leading outside, by an
// entry at its own path or at one of its parents: entries below are checked
// again.
TEST_F(LinkGuardTest, ReplacedFolderIsCheckedAgain)
{
    for (const char *replaced_at : {"/d", "/p"}) {
        SCOPED_TRACE(replaced_at);
        ASSERT_EQ(system(("rm -rf '" + target + "/p' && mkdir -p '" + target + "/p/d'").c_str()),
                  0);
        LinkGuard guard(target);
        ASSERT_EQ(guard.StaysInside(target + "/p/d/x", false), LinkGuard::kInside);
        guard.Written(false);
        const std::string at = std::string(replaced_at) == "/d" ? target + "/p/d" : target + "/p";
        ASSERT_EQ(guard.StaysInside(at, false), LinkGuard::kInside);
        ASSERT_EQ(system(("rm -rf '" + at + "'").c_str()), 0);
        if (at == target + "/p") {
            ASSERT_EQ(mkdir(at.c_str(), 0755), 0);
        }
        ASSERT_EQ(symlink(outside.path().c_str(), (target + "/p/d").c_str()), 0);
        guard.Written(false);
        EXPECT_EQ(guard.StaysInside(target + "/p/d/y", false), LinkGuard::kOutside);
    }
}

} // namespace
