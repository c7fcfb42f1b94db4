#include "progress_report.h"

#include "adapter.h"

#include <algorithm>
#include <climits>
#include <cmath>

int ProgressRule::TotalFor(int step, const CountSnapshot &count)
{
    long long total;
    if (count.done) {
        if (step >= count.counted)
            return 0;
        total = count.counted;
    } else {
        if (count.counted <= 0 || count.read <= 0)
            return 0;
        total = std::max<long long>(std::llround(count.counted / count.read), step + 1LL);
    }
    // The largest total that keeps the value where it was; with step + 1 the
    // value is at least that of any earlier step.
    if (shown > 0 && step * 100LL / total < shown)
        total = std::max(step + 1LL, step * 100LL / shown);
    total = std::min<long long>(total, INT_MAX);
    shown = step * 100LL / total;
    return static_cast<int>(total);
}

int ProgressRule::Final(int step)
{
    shown = 100;
    return step;
}

void ProgressReport::Step()
{
    ++written;
    // The entry just written may be the last: its step waits for the end, or
    // for the next entry.
    FlushIfDue(written - 1);
}

void ProgressReport::MoreToCome()
{
    FlushIfDue(written);
}

void ProgressReport::FlushIfDue(int upto)
{
    if (upto <= reported)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (upto - reported > burst || now - last_flush >= kProgressInterval) {
        last_flush = now;
        Flush(count(false), upto);
    }
}

void ProgressReport::Finish(bool complete)
{
    if (written == 0)
        return;
    if (!complete) {
        Flush(count(true), written);
        return;
    }
    CountSnapshot all;
    all.counted = written;
    all.done = true;
    Flush(all, written - 1);
    Notify_Adapter::GetInstance().UpdateProgress(rule.Final(written), written);
    reported = written;
}

void ProgressReport::Flush(const CountSnapshot &now, int upto)
{
    while (reported < upto) {
        const int total = rule.TotalFor(reported + 1, now);
        if (total == 0)
            return;
        burst = total / 200;
        Notify_Adapter::GetInstance().UpdateProgress(total, ++reported);
    }
}
