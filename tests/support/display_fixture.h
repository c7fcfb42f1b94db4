#ifndef ORVANTA_TESTS_DISPLAY_FIXTURE_H
#define ORVANTA_TESTS_DISPLAY_FIXTURE_H

#include "display_server.h"
#include "sandbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvanta_test
{

/// A test that runs the installed launcher on an X display of its own: an Xvfb
/// (the test is skipped where Xvfb is not installed) and a sandbox. Base is
/// testing::Test, or testing::TestWithParam<...> for a table of cases.
template <class Base = testing::Test> class OnXvfb : public Base
{
protected:
    void SetUp() override
    {
        x = DisplayServer::xvfb(96);
        if (x->missing())
            GTEST_SKIP() << x->error().toStdString();
        ASSERT_TRUE(x->ok()) << x->error().toStdString();
        ASSERT_SANDBOX(sb);
    }

    /// Options of a run on the display: the sandbox's environment, with the
    /// display in place of the offscreen platform.
    RunOptions onDisplay() const
    {
        RunOptions opt;
        opt.environment = sb.environment();
        opt.environment.remove("QT_QPA_PLATFORM");
        x->addTo(opt.environment);
        return opt;
    }

    std::unique_ptr<DisplayServer> x; ///< reset() ends the X server
    Sandbox sb;
};

} // namespace orvanta_test

#endif
