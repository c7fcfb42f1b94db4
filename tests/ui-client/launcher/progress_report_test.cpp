// The progress rule: steps against an estimated total while the count runs,
// the exact total once it has ended, a value that never goes back and that
// reaches 100 only with the last step of a complete extraction.

#include "progress_report.h"

#include "adapter.h"

#include <gtest/gtest.h>

#include <QObject>

#include <random>
#include <utility>
#include <vector>

namespace
{

typedef std::vector<std::pair<int, int>> Steps;

CountSnapshot running(int counted, double read)
{
    CountSnapshot c;
    c.counted = counted;
    c.read = read;
    return c;
}

CountSnapshot ended(int total)
{
    CountSnapshot c;
    c.counted = total;
    c.done = true;
    c.read = 1;
    return c;
}

long long value(int total, int step)
{
    return step * 100LL / total;
}

TEST(ProgressRule, TotalForEachStep)
{
    const struct {
        const char *name;
        std::vector<CountSnapshot> counts; // the count as each step sees it
        std::vector<int> want;             // the total reported with steps 1, 2, ...
    } cases[] = {
        // Counted before the first entry: exactly a count made first, the last
        // step held back for Final().
        {"ended_first", {ended(3), ended(3), ended(3)}, {3, 3, 0}},
        {"nothing_counted_yet", {running(0, 0.5), running(0, 0.5)}, {0, 0}},
        // 10 entries in a tenth of the file: 100 expected.
        {"estimate", {running(10, 0.1), running(20, 0.2)}, {100, 100}},
        // The estimate rises from 2 to 100 after the first step: the value
        // stays at 50 % until the steps catch up with it.
        {"estimate_rises", {running(1, 0.5), running(10, 0.1), running(10, 0.1)}, {2, 4, 6}},
        // Never 100 while counting, even when the estimate lags behind.
        {"estimate_behind", {running(1, 0.5), running(1, 0.5), running(1, 0.5)}, {2, 3, 4}},
        // An estimate, then the exact total; the last step held back.
        {"estimate_then_exact",
         {running(1, 0.01), running(2, 0.5), ended(4), ended(4)},
         {100, 4, 4, 0}},
        // The count ends far above: the value would go back, so the largest
        // total that keeps it is reported until the exact one does.
        {"exact_would_go_back",
         {running(4, 0.8), running(4, 0.8), ended(100), ended(100)},
         {5, 5, 7, 9}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgressRule rule;
        std::vector<int> got;
        for (size_t i = 0; i < c.counts.size(); ++i)
            got.push_back(rule.TotalFor(static_cast<int>(i + 1), c.counts[i]));
        EXPECT_EQ(got, c.want);
    }
}

// Whatever the count tells, and however it jumps: the value never goes back,
// stays below 100 before Final(), and ends at 100.
TEST(ProgressRule, ValueNeverGoesBackNorReaches100Early)
{
    std::mt19937 random(17);
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        const int entries = 1 + static_cast<int>(random() % 400);
        ProgressRule rule;
        long long shown = 0;
        int step = 0;
        int counted = 0;
        while (step < entries - 1) {
            CountSnapshot c;
            counted = std::min(entries, counted + static_cast<int>(random() % 5));
            c.counted = counted;
            c.done = counted == entries && random() % 2 == 0;
            c.read = c.done ? 1 : std::uniform_real_distribution<double>(0, 1)(random);
            const int total = rule.TotalFor(step + 1, c);
            if (total == 0)
                continue;
            ++step;
            ASSERT_GT(total, step);
            ASSERT_GE(value(total, step), shown);
            shown = value(total, step);
        }
        EXPECT_EQ(rule.Final(entries), entries);
    }
}

class ProgressReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conn = QObject::connect(&Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress,
                                [this](int total, int step) { steps.emplace_back(total, step); });
    }
    void TearDown() override { QObject::disconnect(conn); }

    Steps steps;
    QMetaObject::Connection conn;
};

TEST_F(ProgressReportTest, FirstStepComesWhileTheCountRuns)
{
    CountSnapshot now = running(50, 0.25);
    ProgressReport report([&now](bool) { return now; });
    report.Step();
    EXPECT_TRUE(steps.empty()) << "the entry just written may be the last";
    report.MoreToCome();
    EXPECT_EQ(steps, (Steps{{200, 1}})) << "reported before the count has ended";
    report.Step();
    now = ended(3);
    report.Step();
    report.Finish(true);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(3, 3));
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].second, static_cast<int>(i + 1));
}

// A failure never shows 100, even when every counted entry was written; the
// count is asked to end first, so that the steps owed carry its total.
TEST_F(ProgressReportTest, FailureNeverShowsTheEnd)
{
    bool waited = false;
    CountSnapshot now; // nothing counted yet
    ProgressReport report([&](bool at_failure) {
        waited |= at_failure;
        return at_failure ? ended(3) : now;
    });
    for (int i = 0; i < 3; ++i)
        report.Step();
    EXPECT_TRUE(steps.empty());
    report.Finish(false);
    EXPECT_TRUE(waited);
    EXPECT_EQ(steps, (Steps{{3, 1}, {3, 2}}));
}

TEST_F(ProgressReportTest, CompleteExtractionEndsAt100WithoutAnyCount)
{
    ProgressReport report([](bool) { return CountSnapshot(); });
    report.Step();
    report.Step();
    report.Finish(true);
    EXPECT_EQ(steps, (Steps{{2, 1}, {2, 2}}));
}

} // namespace
