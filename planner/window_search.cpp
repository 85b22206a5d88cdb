#include "planner/window_search.h"

#include <algorithm>
#include <cmath>

namespace planner {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// All the conditions at one instant: whether all hold, for how many days
// that answer is sure to stay, and each condition's value (NaN if skipped).
struct Probe {
    double Time = 0.0;
    bool AllHold = false;
    double SteadyDays = 0.0;
    std::vector<double> Values;
};

// Evaluates the set and folds its samples into a probe, keeping each
// condition's last value for the slope of the next.
class Judge {
  public:
    explicit Judge(ConditionSet& conditions)
        : conditions_(conditions),
          samples_(conditions.Count()),
          lastTime_(conditions.Count()),
          lastValue_(conditions.Count(), kNaN) {}

    Probe At(double t) {
        std::fill(samples_.begin(), samples_.end(), ConditionSet::Skipped());
        conditions_.Evaluate(t, samples_);
        Probe probe{t, false, 0.0, std::vector<double>(samples_.size(), kNaN)};
        bool anySkipped = false;
        bool anyFails = false;
        double holdingDays = kEndless;  // while all hold: the shortest-lived
        double failingDays = 0.0;       // once one fails: the longest-lived failure
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            const ConditionSample& s = samples_[i];
            if (ConditionSet::IsSkipped(s)) {
                anySkipped = true;
                continue;
            }
            const EarlierValue earlier{lastValue_[i], t - lastTime_[i]};
            const bool withEarlier = std::isfinite(earlier.Value) && earlier.Lag != 0.0;
            const double days = SteadyDays(s, withEarlier ? &earlier : nullptr);
            if (s.Value >= 0.0) {
                holdingDays = std::min(holdingDays, days);
            } else {
                anyFails = true;
                failingDays = std::max(failingDays, days);
            }
            lastTime_[i] = t;
            lastValue_[i] = s.Value;
            probe.Values[i] = s.Value;
        }
        if (anyFails) {
            probe.SteadyDays = failingDays;
        } else if (!anySkipped) {
            probe.AllHold = true;
            probe.SteadyDays = holdingDays;
        }
        return probe;
    }

  private:
    ConditionSet& conditions_;
    std::vector<ConditionSample> samples_;
    std::vector<double> lastTime_;
    std::vector<double> lastValue_;
};

// Two probes with different verdicts, Low before High.
struct Bracket {
    Probe Low;
    Probe High;

    double Width() const { return High.Time - Low.Time; }
    void Take(Probe probe) {
        if (probe.AllHold == Low.AllHold) {
            Low = std::move(probe);
        } else {
            High = std::move(probe);
        }
    }
};

// Where the edge would lie if the conditions that change across the
// bracket were straight lines: the last of their roots for a window's
// start (all must hold), the first for its end. NaN when none changes
// visibly (a skipped or undefined value).
double LinearEdge(const Bracket& bracket) {
    const bool start = bracket.High.AllHold;
    double edge = kNaN;
    for (std::size_t i = 0; i < bracket.Low.Values.size(); ++i) {
        const double low = bracket.Low.Values[i];
        const double high = bracket.High.Values[i];
        if (!std::isfinite(low) || !std::isfinite(high) || (low >= 0.0) == (high >= 0.0)) {
            continue;
        }
        const double root = bracket.Low.Time + bracket.Width() * low / (low - high);
        if (std::isnan(edge) || (start ? root > edge : root < edge)) {
            edge = root;
        }
    }
    return edge;
}

// Narrows the bracket to the tolerance. The conditions are close to
// straight over a bracket of a minute or so: a probe at the linear edge
// and one a tolerance beyond it usually close it; bisection takes over
// where the line does not help.
void RefineEdge(Bracket& bracket, Judge& judge, double tolerance) {
    while (bracket.Width() > tolerance) {
        const double lowest = bracket.Low.Time + 0.5 * tolerance;
        const double highest = bracket.High.Time - 0.5 * tolerance;
        const double linear = LinearEdge(bracket);
        if (!std::isfinite(linear)) {
            bracket.Take(judge.At(0.5 * (bracket.Low.Time + bracket.High.Time)));
            continue;
        }
        const double guess = std::clamp(linear, lowest, highest);
        Probe probe = judge.At(guess);
        const bool movedLow = probe.AllHold == bracket.Low.AllHold;
        bracket.Take(std::move(probe));
        if (bracket.Width() > tolerance) {
            const double beyond = movedLow ? guess + 0.9 * tolerance : guess - 0.9 * tolerance;
            if (beyond > bracket.Low.Time && beyond < bracket.High.Time) {
                bracket.Take(judge.At(beyond));
            }
        }
    }
}

// The first root of |g| - v s - curvature s^2 / 2 (the bound of |g| from
// below as it is approached at speed v at most), s > 0.
double ParabolaRoot(double distance, double v, double curvature) {
    if (curvature == 0.0) {
        return v > 0.0 ? distance / v : kEndless;
    }
    const double root = std::sqrt(v * v + 2.0 * curvature * distance);
    return v >= 0.0 ? 2.0 * distance / (v + root) : (root - v) / curvature;
}

}  // namespace

double SteadyDays(const ConditionSample& sample, const EarlierValue* earlier) {
    if (std::isnan(sample.Value) || std::isnan(sample.MaxRate) || std::isnan(sample.MaxCurvature)) {
        return 0.0;
    }
    const double distance = std::abs(sample.Value);
    const double rate = std::max(sample.MaxRate, 0.0);
    double days = rate > 0.0 ? distance / rate : kEndless;
    if (earlier && std::isfinite(sample.MaxCurvature) && std::isfinite(earlier->Value)) {
        // The slope now lies within curvature * |lag| / 2 of the secant.
        const double secant = (sample.Value - earlier->Value) / earlier->Lag;
        const double curvature = std::max(sample.MaxCurvature, 0.0);
        const double slack = 0.5 * curvature * std::abs(earlier->Lag);
        const double towardZero = sample.Value >= 0.0 ? -secant : secant;
        const double speed = std::min(towardZero + slack, rate);
        days = std::max(days, ParabolaRoot(distance, speed, curvature));
    }
    return days;
}

WindowSearchResult FindWindows(double from, double to, ConditionSet& conditions,
                               const WindowSearchOptions& options, const SearchProgress& progress) {
    WindowSearchResult result;
    if (!(from < to)) {
        return result;
    }
    Judge judge(conditions);
    const double shortest = std::max(options.ShortestStepDays, options.EdgeToleranceDays);
    const auto room = [&] {
        return options.MaxWindows == 0 || result.Windows.size() < options.MaxWindows;
    };
    Probe here = judge.At(from);
    double start = from;
    while (here.Time < to && room()) {
        if (progress && !progress((here.Time - from) / (to - from))) {
            result.Cancelled = true;
            return result;
        }
        Probe there = judge.At(std::min(here.Time + std::max(here.SteadyDays, shortest), to));
        if (there.AllHold == here.AllHold) {
            here = std::move(there);
            continue;
        }
        // Nothing changed on [here, here + SteadyDays): the edge lies after.
        const bool inside = here.AllHold;
        const double unchanged = here.Time + here.SteadyDays;
        Bracket bracket{std::move(here), std::move(there)};
        if (unchanged > bracket.Low.Time && unchanged < bracket.High.Time) {
            bracket.Take(judge.At(unchanged));
        }
        RefineEdge(bracket, judge, options.EdgeToleranceDays);
        const double edge = 0.5 * (bracket.Low.Time + bracket.High.Time);
        if (!inside) {
            start = edge;
        } else if (edge > start) {
            result.Windows.push_back({start, edge});
        }
        here = std::move(bracket.High);
    }
    if (here.AllHold && to > start && room()) {
        result.Windows.push_back({start, to});
    }
    if (progress) {
        progress(1.0);
    }
    return result;
}

}  // namespace planner
