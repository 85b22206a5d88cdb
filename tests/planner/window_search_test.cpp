// The window search on conditions whose windows are known exactly or by a
// fine scan: edges, range ends, several conditions, strides, cancel and
// conditions that cannot be evaluated.
#include "planner/window_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "tests/planner/brute_force_windows.h"

namespace planner {
namespace {

using testing::BruteForceWindows;
using testing::ExpectSameWindows;

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kMinute = 60.0 * kSecond;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEndless = std::numeric_limits<double>::infinity();

// sin(2 pi t / period + phase) - level, with its exact rate and curvature
// bounds.
struct Wave {
    double Period;
    double Phase;
    double Level;

    ConditionSample At(double t) const {
        const double w = kTwoPi / Period;
        return {std::sin(w * t + Phase) - Level, w, w * w};
    }
    bool Holds(double t) const { return At(t).Value >= 0.0; }
};

// Waves that must all hold; with `lazy`, those after a failing one are
// skipped, as the planner's own conditions do. Counts its evaluations.
class Waves : public ConditionSet {
  public:
    explicit Waves(std::vector<Wave> waves, bool lazy = false)
        : waves_(std::move(waves)), lazy_(lazy) {}

    std::size_t Count() const override { return waves_.size(); }
    void Evaluate(double t, std::span<ConditionSample> samples) override {
        ++evaluations;
        for (std::size_t i = 0; i < waves_.size(); ++i) {
            samples[i] = waves_[i].At(t);
            if (lazy_ && samples[i].Value < 0.0) {
                return;
            }
        }
    }
    bool Hold(double t) const {
        return std::all_of(waves_.begin(), waves_.end(), [t](const Wave& w) { return w.Holds(t); });
    }

    int evaluations = 0;

  private:
    std::vector<Wave> waves_;
    bool lazy_;
};

TEST(SteadyDays, LastsAsLongAsTheRateOrTheCurvatureAllows) {
    EXPECT_DOUBLE_EQ(SteadyDays({-3.0, 2.0, kEndless}), 1.5);
    EXPECT_DOUBLE_EQ(SteadyDays({3.0, 2.0, kEndless}), 1.5);
    EXPECT_EQ(SteadyDays({3.0, 0.0, kEndless}), kEndless);
    EXPECT_EQ(SteadyDays({kNaN, 2.0, kEndless}), 0.0);
    // g = -1 - t + t^2 at t = 0, after g(-1) = 1: the secant (-2) gives
    // the slope to within 1 (curvature 2 times half the lag), so g moves
    // away from zero at speed 1 at least and cannot reach it before the
    // root of 1 + s - s^2, (1 + sqrt 5) / 2, which is g's own root.
    const EarlierValue before{1.0, 1.0};
    EXPECT_NEAR(SteadyDays({-1.0, 10.0, 2.0}, &before), (1.0 + std::sqrt(5.0)) / 2.0, 1e-12);
    // After g(-1) = -2 the secant is 1: g rises toward zero at speed 2 at
    // most, and the bound -1 + 2s + s^2 reaches it at sqrt 2 - 1.
    const EarlierValue below{-2.0, 1.0};
    EXPECT_NEAR(SteadyDays({-1.0, 10.0, 2.0}, &below), std::sqrt(2.0) - 1.0, 1e-12);
    // Moving away from zero, the parabola's root lies beyond the rate's.
    const EarlierValue above{-0.5, 0.5};
    EXPECT_GT(SteadyDays({-1.0, 2.0, 0.5}, &above), 3.0 * SteadyDays({-1.0, 2.0, 0.5}));
    // A kinked condition (no curvature bound) goes by its rate alone.
    EXPECT_DOUBLE_EQ(SteadyDays({-1.0, 2.0, kEndless}, &above), 0.5);
}

// One wave: the edges are the roots of sin(x) = level, known in closed form.
TEST(FindWindows, FindsTheEdgesOfOneWaveToASecond) {
    const Wave wave{1.3, 0.4, 0.35};
    Waves waves({wave});
    const auto result = FindWindows(0.0, 20.0, waves);
    ASSERT_FALSE(result.Cancelled);
    const double rise = std::asin(wave.Level);
    const double fall = std::numbers::pi - rise;
    std::vector<TimeWindow> exact;
    for (int k = -1; k < 20; ++k) {
        const double start = (rise - wave.Phase + kTwoPi * k) * wave.Period / kTwoPi;
        const double end = (fall - wave.Phase + kTwoPi * k) * wave.Period / kTwoPi;
        if (end > 0.0 && start < 20.0) {
            exact.push_back({std::max(start, 0.0), std::min(end, 20.0)});
        }
    }
    ASSERT_EQ(result.Windows.size(), exact.size());
    for (std::size_t i = 0; i < exact.size(); ++i) {
        EXPECT_NEAR(result.Windows[i].Start, exact[i].Start, kSecond) << i;
        EXPECT_NEAR(result.Windows[i].End, exact[i].End, kSecond) << i;
    }
}

TEST(FindWindows, CutsTheWindowsOpenAtEitherEndOfTheRange) {
    Waves waves({{2.0, 0.0, 0.0}});  // holds on [0, 1], [2, 3], ...
    const auto result = FindWindows(0.5, 2.5, waves);
    ASSERT_EQ(result.Windows.size(), 2u);
    EXPECT_DOUBLE_EQ(result.Windows[0].Start, 0.5);
    EXPECT_NEAR(result.Windows[0].End, 1.0, kSecond);
    EXPECT_NEAR(result.Windows[1].Start, 2.0, kSecond);
    EXPECT_DOUBLE_EQ(result.Windows[1].End, 2.5);
}

// Conditions of different rhythms, like the lighting of a feature (a slow
// wave), the Moon's altitude and the sky (daily waves), all at once; in
// one set a wave barely reaches its level, so its windows last minutes.
TEST(FindWindows, FindsWhereSeveralConditionsHoldAsAFineScanDoes) {
    const std::vector<std::vector<Wave>> sets = {
        {{29.53, 0.3, 0.9}, {1.035, 1.0, 0.2}, {1.0, 2.0, -0.1}},
        {{27.3, 2.0, 0.2}, {0.998, 0.1, 0.5}, {1.0, 4.0, 0.1}},
        {{1.0, 0.0, 0.99995}, {7.0, 1.0, -0.5}},  // windows of about 5 minutes
        {{0.2, 0.0, 0.0}, {0.21, 0.5, 0.0}, {3.0, 1.0, -0.8}},
    };
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (const bool lazy : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "set " << i << (lazy ? ", lazy" : ""));
            Waves waves(sets[i], lazy);
            const auto found = FindWindows(0.0, 30.0, waves).Windows;
            const auto scanned = BruteForceWindows(0.0, 30.0, 10.0 * kSecond,
                                                   [&](double t) { return waves.Hold(t); });
            EXPECT_FALSE(scanned.empty());
            ExpectSameWindows(found, scanned, 11.0 * kSecond, kMinute);
        }
    }
}

// Far from a boundary the search strides, and over an extremum too: a wave
// that holds 1 % of the time near its top, over 100 days, takes a small
// share of the evaluations of a minute-by-minute scan.
TEST(FindWindows, StridesFarFromABoundaryAndOverAnExtremum) {
    Waves waves({{29.53, 0.0, std::cos(kTwoPi * 0.005)}});
    const auto result = FindWindows(0.0, 100.0, waves);
    EXPECT_EQ(result.Windows.size(), 4u);
    EXPECT_LT(waves.evaluations, 300) << waves.evaluations;  // a scan takes 144000
}

TEST(FindWindows, StopsWhenTheProgressAnswerCancels) {
    Waves waves({{1.0, 0.0, 0.0}});
    double lastFraction = -1.0;
    const auto result = FindWindows(0.0, 10.0, waves, {}, [&](double fraction) {
        EXPECT_GE(fraction, lastFraction);
        lastFraction = fraction;
        return fraction < 0.5;
    });
    EXPECT_TRUE(result.Cancelled);
    EXPECT_GE(lastFraction, 0.5);
    EXPECT_LT(lastFraction, 0.6);
    for (const TimeWindow& w : result.Windows) {
        EXPECT_LT(w.End, 5.5);
    }
}

// A condition that cannot be evaluated never holds.
class Undefined : public ConditionSet {
  public:
    explicit Undefined(bool skip) : skip_(skip) {}
    std::size_t Count() const override { return 2; }
    void Evaluate(double, std::span<ConditionSample> samples) override {
        samples[0] = {1.0, 1.0, 1.0};
        if (!skip_) {  // a skip while none fails counts as failing
            samples[1] = {kNaN, 1.0, 1.0};
        }
    }

  private:
    bool skip_;
};

TEST(FindWindows, FindsNothingInAnEmptyRangeOrWhereAConditionIsUndefined) {
    Waves waves({{1.0, 0.0, 0.0}});
    EXPECT_TRUE(FindWindows(5.0, 5.0, waves).Windows.empty());
    EXPECT_TRUE(FindWindows(5.0, 4.0, waves).Windows.empty());
    for (const bool skip : {false, true}) {
        Undefined undefined(skip);
        const auto result = FindWindows(0.0, 0.5, undefined);
        EXPECT_TRUE(result.Windows.empty());
        EXPECT_FALSE(result.Cancelled);
    }
}

}  // namespace
}  // namespace planner
