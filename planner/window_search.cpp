#include "planner/window_search.h"

#include <algorithm>
#include <cmath>

namespace planner {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// All the conditions at one instant: whether all hold, and for how many
// days that answer is sure to stay.
struct Verdict {
    bool AllHold = false;
    double SteadyDays = 0.0;
};

// Evaluates the set and folds its samples into a verdict, keeping each
// condition's last value for the slope of the next.
class Judge {
  public:
    explicit Judge(ConditionSet& conditions)
        : conditions_(conditions),
          samples_(conditions.Count()),
          lastTime_(conditions.Count()),
          lastValue_(conditions.Count()),
          known_(conditions.Count(), false) {}

    Verdict At(double t) {
        std::fill(samples_.begin(), samples_.end(), ConditionSet::Skipped());
        conditions_.Evaluate(t, samples_);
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
            EarlierValue earlier{lastValue_[i], t - lastTime_[i]};
            const bool withEarlier = known_[i] && earlier.Lag != 0.0;
            const double days = SteadyDays(s, withEarlier ? &earlier : nullptr);
            if (s.Value >= 0.0) {
                holdingDays = std::min(holdingDays, days);
            } else {
                anyFails = true;
                failingDays = std::max(failingDays, days);
            }
            known_[i] = std::isfinite(s.Value);
            lastTime_[i] = t;
            lastValue_[i] = s.Value;
        }
        if (anyFails) {
            return {false, failingDays};
        }
        if (anySkipped) {
            return {false, 0.0};
        }
        return {true, holdingDays};
    }

  private:
    ConditionSet& conditions_;
    std::vector<ConditionSample> samples_;
    std::vector<double> lastTime_;
    std::vector<double> lastValue_;
    std::vector<bool> known_;
};

// A bracket [Low, High] whose ends have different verdicts; High's verdict
// is kept so the search can go on from it.
struct Bracket {
    double Low;
    double High;
    Verdict AtHigh;
};

// Halves the bracket until it is no wider than the tolerance.
Bracket Bisect(Bracket bracket, bool lowHolds, Judge& judge, double tolerance) {
    while (bracket.High - bracket.Low > tolerance) {
        const double middle = 0.5 * (bracket.Low + bracket.High);
        const Verdict verdict = judge.At(middle);
        if (verdict.AllHold == lowHolds) {
            bracket.Low = middle;
        } else {
            bracket.High = middle;
            bracket.AtHigh = verdict;
        }
    }
    return bracket;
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
    double t = from;
    Verdict verdict = judge.At(t);
    bool inside = verdict.AllHold;
    double start = from;
    const auto room = [&] {
        return options.MaxWindows == 0 || result.Windows.size() < options.MaxWindows;
    };
    while (t < to && room()) {
        if (progress && !progress((t - from) / (to - from))) {
            result.Cancelled = true;
            return result;
        }
        const double next = std::min(t + std::max(verdict.SteadyDays, shortest), to);
        const Verdict there = judge.At(next);
        if (there.AllHold == inside) {
            t = next;
            verdict = there;
            continue;
        }
        // Nothing changed on [t, t + SteadyDays): the edge lies after that.
        Bracket bracket{t, next, there};
        const double unchanged = t + verdict.SteadyDays;
        if (unchanged > t && unchanged < next) {
            const Verdict probe = judge.At(unchanged);
            if (probe.AllHold == inside) {
                bracket.Low = unchanged;
            } else {
                bracket.High = unchanged;
                bracket.AtHigh = probe;
            }
        }
        bracket = Bisect(bracket, inside, judge, options.EdgeToleranceDays);
        const double edge = 0.5 * (bracket.Low + bracket.High);
        if (!inside) {
            start = edge;
        } else if (edge > start) {
            result.Windows.push_back({start, edge});
        }
        inside = !inside;
        t = bracket.High;
        verdict = bracket.AtHigh;
    }
    if (inside && to > start && room()) {
        result.Windows.push_back({start, to});
    }
    if (progress) {
        progress(1.0);
    }
    return result;
}

}  // namespace planner
