// What the user sees of the installed launcher's progress dialog, through the
// preloaded spy: it appears while an upgrade runs and is gone at the end, and a
// run without an upgrade never shows it.

#include "dialog_spy.h"
#include "package_builder.h"
#include "qt_test_app.h"
#include "sandbox.h"
#include "upgrade_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvanta_test;

static auto *const qt_env = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

namespace
{

const QString kShown = "dialog: shown";
const QString kHidden = "dialog: hidden";
const QString kReady = "label: Orvanta Backup is ready.";

// Runs the launcher, spied on, with a package of build 124 and a copy of the
// given build.
SpiedRun run_with_copy_of(const Sandbox &sb, const std::string &copy_build)
{
    EXPECT_EQ(install_package(sb, "124", client_tree("124")), "");
    install_copy(sb, copy_build);
    const SpiedRun r = run_spied(sb, RunOptions());
    EXPECT_EQ(r.result.exitCode, 0) << r.result.describe();
    return r;
}

TEST(DialogShown, DuringAnUpgradeAndHiddenAtTheEnd)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    const SpiedRun r = run_with_copy_of(sb, "123");

    // Shown before the upgrade's last label, hidden after it, and not shown again.
    const int shown = r.noted.indexOf(kShown);
    const int ready = r.noted.indexOf(kReady);
    ASSERT_GE(shown, 0) << r.describe();
    ASSERT_GE(ready, 0) << r.describe();
    EXPECT_LT(shown, ready) << r.describe();
    const int hidden = r.noted.lastIndexOf(kHidden);
    EXPECT_GT(hidden, ready) << r.describe();
    EXPECT_LT(r.noted.lastIndexOf(kShown), hidden) << r.describe();
}

TEST(DialogShown, NeverWithoutAnUpgrade)
{
    Sandbox sb;
    ASSERT_SANDBOX(sb);
    const SpiedRun r = run_with_copy_of(sb, "124");
    EXPECT_FALSE(r.noted.contains(kShown)) << r.describe();
    EXPECT_TRUE(r.noted.contains("title: Orvanta Backup"))
        << "the spy saw the dialog made: " << r.describe();
}

} // namespace
