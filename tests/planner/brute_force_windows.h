// The windows of a condition found the slow way, by testing it at every
// step of a fine grid: the reference the search is held to.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "planner/window_search.h"

namespace planner::testing {

// Windows [first holding grid instant, last holding grid instant] of a
// scan of [from, to] with the given step (days).
inline std::vector<TimeWindow> BruteForceWindows(double from, double to, double step,
                                                 const std::function<bool(double)>& holds) {
    std::vector<TimeWindow> windows;
    bool inside = false;
    for (long i = 0;; ++i) {
        const double t = from + static_cast<double>(i) * step;
        if (t > to) {
            break;
        }
        const bool now = holds(t);
        if (now && !inside) {
            windows.push_back({t, t});
        }
        if (now) {
            windows.back().End = t;
        }
        inside = now;
    }
    return windows;
}

// Holds the found windows to the scanned ones: every scanned window longer
// than `longerThan` days is found, with both edges within `tolerance` days,
// and every found window longer than that was scanned (none invented).
// Shorter windows may be missed or merged, and are not checked.
inline void ExpectSameWindows(const std::vector<TimeWindow>& found,
                              const std::vector<TimeWindow>& scanned, double tolerance,
                              double longerThan) {
    const auto matches = [&](const TimeWindow& a, const TimeWindow& b) {
        return std::abs(a.Start - b.Start) <= tolerance && std::abs(a.End - b.End) <= tolerance;
    };
    for (const TimeWindow& s : scanned) {
        if (s.End - s.Start <= longerThan) {
            continue;
        }
        bool seen = false;
        for (const TimeWindow& f : found) {
            seen = seen || matches(f, s);
        }
        EXPECT_TRUE(seen) << "scanned window " << s.Start << " .. " << s.End << " not found";
    }
    for (const TimeWindow& f : found) {
        if (f.End - f.Start <= longerThan) {
            continue;
        }
        bool seen = false;
        for (const TimeWindow& s : scanned) {
            seen = seen || matches(f, s);
        }
        EXPECT_TRUE(seen) << "found window " << f.Start << " .. " << f.End << " not scanned";
    }
}

}  // namespace planner::testing
