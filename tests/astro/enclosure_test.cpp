// Enclosures: every operation's result holds what the long double code gives
// for any operand within the operands' radii, and a decision counts as
// settled only where no such operand could turn it.
#include "astro/enclosure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "astro/angle_reduction.h"

namespace astro {
namespace {

// The operand's midpoint, both ends, and points in between.
std::vector<long double> PointsOf(const Enclosure& x) {
    // With t running over -1..1, Mid + t * Radius covers both ends (t = ±1), the midpoint and
    // uneven points between; for {123.4, 1e-8} the ends are 123.39999999 and 123.40000001.
    std::vector<long double> points;
    for (const long double t : {-1.0L, -0.999L, -0.5L, -0.123L, 0.0L, 0.377L, 0.5L, 0.999L, 1.0L}) {
        points.push_back(x.Mid + t * x.Radius);
    }
    return points;
}

TEST(Enclosure, OperationsHoldTheExactResults) {
    using Unary = std::function<Enclosure(const Enclosure&)>;
    using Exact = std::function<long double(long double)>;
    // One row: an operation on enclosures and the long double function whose value it must enclose
    // at every point of the operand.
    struct Case {
        const char* What;
        Enclosure Operand;
        Unary OnEnclosure;
        Exact OnValue;
    };
    // The second operand of the binary rows; the exact side uses only its midpoint 0.7, so only
    // the first operand's points are varied.
    const Enclosure b{0.7L, 1e-8L};
    const Case cases[] = {
        {"sum",
         {123.4L, 1e-8L},
         [&](const Enclosure& x) { return x + b; },
         [](long double x) { return x + 0.7L; }},
        {"difference",
         {-3.25L, 1e-6L},
         [&](const Enclosure& x) { return b - x; },
         [](long double x) { return 0.7L - x; }},
        {"product",
         {359.9L, 1e-8L},
         [&](const Enclosure& x) { return x * b; },
         [](long double x) { return x * 0.7L; }},
        {"quotient",
         {2.5L, 1e-9L},
         [&](const Enclosure& x) { return b / x; },
         [](long double x) { return 0.7L / x; }},
        {"quotient by a small divisor",
         {1e-4L, 1e-9L},
         [&](const Enclosure& x) { return b / x; },
         [](long double x) { return 0.7L / x; }},
        {"sine",
         {1.2L, 1e-8L},
         [](const Enclosure& x) { return Sine(x); },
         [](long double x) { return std::sin(x); }},
        {"cosine",
         {-7.9L, 1e-8L},
         [](const Enclosure& x) { return Cosine(x); },
         [](long double x) { return std::cos(x); }},
        {"absolute value across 0",
         {1e-9L, 1e-8L},
         [](const Enclosure& x) { return Absolute(x); },
         [](long double x) { return std::fabs(x); }},
        {"signed fraction",
         {-12.75L, 1e-8L},
         [](const Enclosure& x) { return SignedFraction(x); },
         [](long double x) { return SignedFraction(x); }},
        {"one turn of a negative angle",
         {-370.5L, 1e-8L},
         [](const Enclosure& x) { return ReduceToOneTurn(x, 360.0L); },
         [](long double x) { return ReduceToOneTurn(x, 360.0L); }},
        {"rounded to a double",
         {0.1L, 1e-17L},
         [](const Enclosure& x) { return RoundedToDouble(x); },
         [](long double x) { return RoundedToDouble(x); }},
        {"arcsine",
         {0.999L, 1e-8L},
         [](const Enclosure& x) { return ArcSineDegreesOfRounded(x); },
         [](long double x) { return ArcSineDegreesOfRounded(x); }},
        {"arccosine",
         {-0.3L, 1e-8L},
         [](const Enclosure& x) { return ArcCosineDegreesOfRounded(x); },
         [](long double x) { return ArcCosineDegreesOfRounded(x); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Made before the operation so that it hears every decision taken inside it, which the
        // next check requires to be settled.
        const EnclosureRecord record;
        const Enclosure result = c.OnEnclosure(c.Operand);
        EXPECT_TRUE(record.AllSettled());
        // Far narrower than the value: a radius that settles nothing would
        // pass the test below too.
        EXPECT_LT(result.Radius, 1e-3L * (1.0L + std::fabs(result.Mid)));
        // Each exact value must lie within Radius of Mid: for the sum, points in 123.4 ± 1e-8 give
        // values in 124.1 ± 1e-8, so the result's radius can be no smaller than 1e-8.
        for (const long double x : PointsOf(c.Operand)) {
            EXPECT_LE(std::fabs(c.OnValue(x) - result.Mid), result.Radius) << x;
        }
    }
}

// Each decision's result is thrown away; only whether the record marks it settled is checked.
TEST(Enclosure, DecisionsAreSettledOnlyClearOfTheirEdge) {
    struct Case {
        const char* What;
        std::function<void()> Decide;
        bool Settled;
    };
    // x spans 1 - 1e-8 .. 1 + 1e-8, so x < 1 + 1e-7 is settled because the upper end lies below
    // it, while x < 1 + 1e-9 is not because 1 + 1e-8 passes it; in the overlapping row the other
    // operand reaches up to 1 - 5e-9, above x's lower end.
    const Enclosure x{1.0L, 1e-8L};
    const Case cases[] = {
        {"below, clear", [&] { (void)(x < 1.0L + 1e-7L); }, true},
        {"below, within the radius", [&] { (void)(x < 1.0L + 1e-9L); }, false},
        {"at least, on the edge", [&] { (void)(x >= 1.0L); }, false},
        {"above, clear", [&] { (void)(x > Enclosure(0.9L, 1e-8L)); }, true},
        {"above, the radii overlapping", [&] { (void)(x > Enclosure(1.0L - 1.5e-8L, 1e-8L)); },
         false},
        {"a divisor that may be 0", [&] { (void)(x / Enclosure(1e-9L, 1e-8L)); }, false},
        {"cut to an integer, inside", [&] { (void)TruncatedToInt(Enclosure(86399.5L, 1e-3L)); },
         true},
        {"cut to an integer, across one", [&] { (void)TruncatedToInt(Enclosure(3600.0L, 1e-6L)); },
         false},
        {"a fraction across a whole turn", [&] { (void)SignedFraction(Enclosure(2.0L, 1e-8L)); },
         false},
        {"a fraction across 0 (no jump there)",
         [&] { (void)SignedFraction(Enclosure(0.0L, 1e-8L)); }, true},
        {"a turn's rest next to 0",
         [&] { (void)ReduceToOneTurn(Enclosure(720.0L, 1e-8L), 360.0L); }, false},
        {"an arcsine next to 1",
         [&] { (void)ArcSineDegreesOfRounded(Enclosure(1.0L - 1e-7L, 0.0L)); }, false},
        {"an arccosine next to -1",
         [&] { (void)ArcCosineDegreesOfRounded(Enclosure(-1.0L + 1e-7L, 0.0L)); }, false},
    };
    for (const Case& c : cases) {
        // A fresh record for each row keeps one row's unsettled decision from marking the next.
        const EnclosureRecord record;
        c.Decide();
        EXPECT_EQ(record.AllSettled(), c.Settled) << c.What;
    }
}

// The innermost record hears; once it is gone, the outer one does; without
// any, decisions go unrecorded.
TEST(EnclosureRecord, Nests) {
    // A radius of 1 puts 1 inside x's range, so every x < 1 below is unsettled.
    const Enclosure x{1.0L, 1.0L};
    (void)(x < 1.0L);
    // Made after the first comparison, which no record heard, so it starts settled.
    const EnclosureRecord outer;
    {
        const EnclosureRecord inner;
        (void)(x < 1.0L);
        EXPECT_FALSE(inner.AllSettled());
        // The inner record took the decision, so the outer one is untouched.
        EXPECT_TRUE(outer.AllSettled());
    }
    (void)(x < 1.0L);
    // With the inner record gone, this comparison reaches the outer one.
    EXPECT_FALSE(outer.AllSettled());
}

}  // namespace
}  // namespace astro
