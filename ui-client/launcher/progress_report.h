#ifndef ORVANTA_LAUNCHER_PROGRESS_REPORT_H
#define ORVANTA_LAUNCHER_PROGRESS_REPORT_H

#include "entry_count.h"

#include <chrono>
#include <functional>

/// The total reported with each step while the number of entries may still be
/// unknown. Before the count ends, a step is reported against an estimate: the
/// entries counted so far scaled by the share of the archive file the count
/// has read. The dialog's value (step * 100 / total) never goes back, and it
/// reaches 100 only with the last step of a complete extraction: that step is
/// held back until Final(). Once the count has ended its total takes over as
/// soon as the value would not go back.
class ProgressRule
{
public:
    /// The total to report with step (steps come 1, 2, ... in order); 0 when
    /// the step cannot be reported yet (nothing counted, or it is the last one
    /// and the extraction has not succeeded).
    int TotalFor(int step, const CountSnapshot &count);

    /// The total of the last step of a complete extraction: step itself.
    int Final(int step);

private:
    long long shown = 0; // the dialog's value after the last step reported
};

/// Reports the extraction's steps through the notification adapter, on the
/// calling thread. Steps are told in bursts of a half percent of the total, or
/// after kProgressInterval at the latest: each becomes an event for the GUI
/// thread, and waking it for every small file costs the extraction more than
/// the dialog gains. Every step n = 1, 2, ... is reported exactly once, in
/// order, or not at all after a failure.
class ProgressReport
{
public:
    /// The longest the dialog waits for the steps of entries already written.
    static constexpr std::chrono::milliseconds kProgressInterval{50};

    /// count tells where the count stands: called on every burst; at a failure
    /// it may wait for the count's end.
    explicit ProgressReport(std::function<CountSnapshot(bool at_failure)> count)
        : count(std::move(count))
    {
    }

    /// One more entry is written.
    void Step();

    /// Another entry follows those written: none of them is the last.
    void MoreToCome();

    /// Reports the steps still owed: all of them after a complete extraction;
    /// after a failure those the rule allows with the count's total.
    void Finish(bool complete);

private:
    // Reports the steps up to upto that the rule allows.
    void Flush(const CountSnapshot &now, int upto);
    // Flushes up to upto when a burst is due.
    void FlushIfDue(int upto);

    std::function<CountSnapshot(bool)> count;
    ProgressRule rule;
    int written = 0;
    int reported = 0;
    int burst = 0;
    std::chrono::steady_clock::time_point last_flush;
};

#endif
