// The search for every maximal stretch of time in which a set of
// conditions all hold, without stepping minute by minute.
//
// Each condition is a function of time g(t) that holds where g >= 0, given
// with a bound on its rate |dg/dt| and, when it is smooth, on its curvature
// |d2g/dt2|. From one sample, g cannot change sign for |g| / rate; with the
// curvature bound and the slope known from the sample before (to within
// what the curvature allows), for the first root of the parabola that
// bounds g. The search steps that far at once (never less than a shortest
// step), so it strides far from any boundary and near an extremum, and
// closes in near a boundary. A window longer than the shortest step cannot
// be jumped over; each edge is then bisected to the edge tolerance.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace planner {

// One condition at one instant: it holds when Value >= 0. |dValue/dt| never
// exceeds MaxRate and |d2Value/dt2| never exceeds MaxCurvature (per day and
// per day squared); a condition with kinks or jumps leaves the curvature
// infinite. A NaN value counts as failing.
struct ConditionSample {
    double Value = std::numeric_limits<double>::quiet_NaN();
    double MaxRate = std::numeric_limits<double>::infinity();
    double MaxCurvature = std::numeric_limits<double>::infinity();
};

// An earlier value of the same condition, `Lag` days before the sample (a
// negative lag for a later one).
struct EarlierValue {
    double Value;
    double Lag;
};

// Days for which the sample's condition is sure to keep its state (holding
// or failing): the longer of |Value| / MaxRate and, given an earlier value
// and a finite curvature, the first root of the bounding parabola. Without
// end when nothing can change it; none for a NaN.
double SteadyDays(const ConditionSample& sample, const EarlierValue* earlier = nullptr);

// The conditions of one search. Evaluate fills one sample per condition,
// always in the same order. Once one fails, those after it may be left as
// they are (skipped): the failure already rules the instant out, and the
// others could only lengthen the stride. A set that skips a condition
// while none fails makes the instant count as failing.
class ConditionSet {
  public:
    virtual ~ConditionSet() = default;
    virtual std::size_t Count() const = 0;
    // `samples` has Count() entries, each set to Skipped() before the call.
    virtual void Evaluate(double t, std::span<ConditionSample> samples) = 0;

    static ConditionSample Skipped() {
        return {std::numeric_limits<double>::quiet_NaN(), -1.0, 0.0};
    }
    static bool IsSkipped(const ConditionSample& s) { return s.MaxRate < 0.0; }
};

// A stretch of time [Start, End], in the days of the search.
struct TimeWindow {
    double Start = 0.0;
    double End = 0.0;
};

struct WindowSearchOptions {
    double ShortestStepDays = 60.0 / 86400.0;  // near a boundary; shorter windows may be missed
    double EdgeToleranceDays = 1.0 / 86400.0;  // each edge to within this
    std::size_t MaxWindows = 0;                // stop after this many; 0 for no limit
};

// Called now and then with the fraction of the range done (0..1); a false
// answer cancels the search.
using SearchProgress = std::function<bool(double fraction)>;

struct WindowSearchResult {
    std::vector<TimeWindow> Windows;  // in time order, clipped to the range
    bool Cancelled = false;           // then the windows found before the cancel
};

// Every maximal window in [from, to] where all of `conditions` hold. Time
// is in days (any origin; the planner uses Julian Days). A window open at
// either end of the range is cut there.
WindowSearchResult FindWindows(double from, double to, ConditionSet& conditions,
                               const WindowSearchOptions& options = {},
                               const SearchProgress& progress = {});

}  // namespace planner
