// A package the launcher cannot trust: whatever it holds, the installed
// launcher ends within a bounded time with status 0, writes nothing outside the
// private copy and starts the client (the new one, or the old one put back).

#include "package_builder.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "temp_dir.h"
#include "upgrade_fixture.h"
#include "param_name.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

typedef std::vector<ArchiveEntry> Entries;

// A client whose start script notes its build in $HOME/started.
Entries client_noting_its_start(const std::string &build)
{
    Entries tree = client_tree(build);
    for (ArchiveEntry &e : tree)
        if (e.path == "package/start-stop")
            e.data = "#!/bin/sh\necho " + build + " > \"$HOME/started\"\n";
    return tree;
}

struct HostileCase {
    const char *name;
    /// The package's entries, given the sandbox (for paths outside the copy).
    std::function<Entries(const Sandbox &)> entries;
    const char *started; ///< the build whose client must be started
};

class HostilePackage : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostilePackage, EndsPromptlyWritesNothingOutsideAndStartsTheClient)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    const QString outside = sb.base() + "/outside";
    ASSERT_TRUE(sb.writeFile(outside + "/kept", "kept"));
    QDir().mkpath(sb.userInstallPath());
    materialize(str(sb.appPath()), client_noting_its_start("123"));
    ASSERT_EQ(install_package(sb, "124", GetParam().entries(sb)), "");

    RunOptions opt;
    opt.timeoutMs = 120000; // generous: a run that hangs is killed and fails
    const RunResult r = run(sb, opt);
    ASSERT_FALSE(r.timedOut) << r.describe();
    EXPECT_FALSE(r.crashed) << r.describe();
    EXPECT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_EQ(read_file(str(sb.home() + "/started")), std::string(GetParam().started) + "\n")
        << r.describe();
    const std::map<std::string, std::string> untouched = {{"kept", "file - 4: kept"}};
    EXPECT_EQ(snapshot(str(outside)), untouched);
    EXPECT_EQ(leftovers(sb), std::vector<std::string>()) << r.describe();
}

// A later entry puts a pipe in the place of a finished file, and a large file
// after it makes the write-back of finished files look at that place.
Entries fifo_in_place_of_a_finished_file(const Sandbox &)
{
    Entries e = client_noting_its_start("124");
    e.push_back(ArchiveEntry::file("data/a", "first"));
    e.push_back(ArchiveEntry::fifo("data/a"));
    e.push_back(ArchiveEntry::file("data/big", std::string(5 << 20, 'b')));
    return e;
}

// Past PATH_MAX, where lstat cannot look, a hard link to a link that leads
// outside, and a file through it.
Entries deep_hard_link_to_a_link_leading_outside(const Sandbox &sb)
{
    std::string deep;
    while (static_cast<size_t>(sb.appPath().size()) + deep.size() < PATH_MAX + 200)
        deep += std::string(200, 'd') + "/";
    Entries e = client_noting_its_start("124");
    e.push_back(ArchiveEntry::symlink("out", str(sb.base()) + "/outside"));
    e.push_back(ArchiveEntry::hardlink(deep + "hl", "out"));
    e.push_back(ArchiveEntry::file(deep + "hl/planted", "bad"));
    return e;
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePackage,
                         testing::Values(HostileCase{"fifo_in_place_of_a_finished_file",
                                                     fifo_in_place_of_a_finished_file, "124"},
                                         HostileCase{"deep_hard_link_to_a_link_leading_outside",
                                                     deep_hard_link_to_a_link_leading_outside,
                                                     "123"}),
                         ParamName());

} // namespace
