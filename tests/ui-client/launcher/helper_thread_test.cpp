// A helper thread never holds up its owner past the bound, and what it works
// on outlives the owner. Runs under ThreadSanitizer.

#include "helper_thread.h"

#include "log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace
{

TEST(HelperThread, OwnerWaitsForTheEndUpToTheBound)
{
    TempDir tmp("helper_thread_test");
    ASSERT_EQ(Logger::Initialize(Logger::FILE_LOGGER, tmp.path("log").c_str(), "", 50), 0);

    auto done = std::make_shared<std::atomic<bool>>(false);
    HelperThread quick;
    ASSERT_TRUE(quick.Start([done] { *done = true; }));
    EXPECT_TRUE(quick.Finish());
    EXPECT_TRUE(*done) << "Finish() returned before the work ended";

    // A thread that is still blocked: left running, its shared state alive.
    auto release = std::make_shared<std::promise<void>>();
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> ended_future = ended->get_future();
    {
        HelperThread stuck;
        std::shared_future<void> go = release->get_future().share();
        ASSERT_TRUE(stuck.Start([go, ended] {
            go.wait();
            ended->set_value();
        }));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(stuck.Finish(std::chrono::milliseconds(100)));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    }
    release->set_value();
    EXPECT_EQ(ended_future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_NE(read_file(tmp.path("log")).find("a helper thread still runs after 100 ms"),
              std::string::npos);
    Logger::Initialize(Logger::STDERR_LOGGER, "", "", 50);
}

} // namespace
