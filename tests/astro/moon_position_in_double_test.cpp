// The double path of the Moon's position: within its bounds of the long
// double one, the fallback taken exactly where a bound could change a
// printed figure, and the printed figures always those of MoonPosition.
#include "astro/moon_position_in_double.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/phase_class.h"
#include "astro/sky_text.h"
#include "datetime/calendar.h"

namespace astro {
namespace {

// Instants spread over 1600..3999 at every time of day.
std::vector<DayStamp> SpreadInstants(int count) {
    std::vector<DayStamp> stamps;
    for (int i = 0; i < count; ++i) {
        const long long step = 7919LL * i;
        stamps.push_back({static_cast<DayNumber>((step * 37) % (datetime::kLastDay + 1)),
                          static_cast<DaySeconds>((step * 13) % 86400)});
    }
    stamps.push_back({0, 0});
    stamps.push_back({datetime::kLastDay, 86399});
    return stamps;
}

// Measured against MoonPosition: the differences stay well inside the
// proven bounds (the proof allows four times what it computes).
TEST(MoonPositionInDouble, StaysWithinItsBoundsOfTheLongDoublePath) {
    double largestAngle = 0.0;
    double largestPhase = 0.0;
    for (const DayStamp stamp : SpreadInstants(3000)) {
        SkyPosition exact;
        MoonPosition(stamp, exact);
        const DoublePathPosition fast = MoonPositionInDouble(stamp);
        largestAngle = std::max({largestAngle, std::fabs(fast.Moon.RA - exact.RA),
                                 std::fabs(fast.Moon.Dec - exact.Dec)});
        largestPhase =
            std::max(largestPhase, std::fabs(std::fabs(fast.Moon.Phase) - std::fabs(exact.Phase)));
    }
    EXPECT_LE(largestAngle, kDoublePathAngleBound / 4.0);
    EXPECT_LE(largestPhase, kDoublePathPhaseBound);
    RecordProperty("largest RA/Dec difference (degrees)", std::to_string(largestAngle));
}

TEST(MoonPositionForTexts, PrintsWhatMoonPositionPrints) {
    for (const DayStamp stamp : SpreadInstants(3000)) {
        SkyPosition exact;
        MoonPosition(stamp, exact);
        SkyPosition forTexts;
        MoonPositionForTexts(stamp, forTexts);
        SCOPED_TRACE(testing::Message() << stamp.Day << " " << stamp.Secs);
        EXPECT_EQ(RightAscensionText(forTexts.RA), RightAscensionText(exact.RA));
        EXPECT_EQ(DeclinationText(forTexts.Dec), DeclinationText(exact.Dec));
        EXPECT_EQ(PhaseClassOf(forTexts.Phase), PhaseClassOf(exact.Phase));
    }
}

// A position that no bound can settle goes the long double way: every field
// is MoonPosition's, bit for bit; an invalid stamp gets its sentinel.
TEST(MoonPositionForTexts, FallsBackToMoonPositionWhenNothingIsSettled) {
    for (const DayStamp stamp :
         {DayStamp{143277, 0}, DayStamp{155020, 43200}, DayStamp{0, 0}, DayStamp{876582, 0}}) {
        SkyPosition exact{11.0, 12.0, 0.5, 0.52, 0.95, 90.0};
        MoonPosition(stamp, exact);
        SkyPosition fallback{11.0, 12.0, 0.5, 0.52, 0.95, 90.0};
        MoonPositionForTexts(stamp, fallback, 90.0, 0.5);
        EXPECT_EQ(fallback.RA, exact.RA);
        EXPECT_EQ(fallback.Dec, exact.Dec);
        EXPECT_EQ(fallback.Phase, exact.Phase);
        EXPECT_EQ(fallback.Diameter, exact.Diameter);
        EXPECT_EQ(fallback.Parallax, exact.Parallax);
        EXPECT_EQ(fallback.Elongation, exact.Elongation);
    }
}

DoublePathPosition Constructed(double ra, double dec, double phase, double sunRA) {
    DoublePathPosition p;
    p.Moon = {ra, dec, phase, 0.52, 0.95, 0.0};
    p.SunRA = sunRA;
    return p;
}

// The trigger: figures within the bounds of a boundary where the printed
// text, the sign or the phase class changes are not settled; figures clear
// of every boundary are.
TEST(PrintedFiguresSettled, OnlyFiguresClearOfEveryBoundary) {
    constexpr double b = kDoublePathAngleBound;
    constexpr double p = kDoublePathPhaseBound;
    // RA 5h 35.205m lies on the rounding of the minutes to hundredths;
    // Dec 23 deg 24.05' on the rounding to tenths.
    const double raEdge = 15.0 * (5.0 + 35.205 / 60.0);
    const double decEdge = 23.0 + 24.05 / 60.0;
    // 4h 59.995m rounds up to 60.00 minutes, shown as 5h 00.00m.
    const double raCarry = 15.0 * (4.0 + 59.995 / 60.0);
    struct Case {
        const char* What;
        DoublePathPosition Position;
        bool Settled;
    };
    const Case cases[] = {
        {"clear of everything", Constructed(83.8, -23.4, 0.3, 20.0), true},
        {"RA on a rounding edge", Constructed(raEdge, -23.4, 0.3, 20.0), false},
        {"RA a bound off the edge", Constructed(raEdge + 0.5 * b, -23.4, 0.3, 20.0), false},
        {"RA clear of the edge", Constructed(raEdge + 1e-6, -23.4, 0.3, 20.0), true},
        {"RA where the minutes carry into the hour", Constructed(raCarry, -23.4, 0.3, 20.0), false},
        {"RA next to 0", Constructed(0.5 * b, -23.4, -0.3, 200.0), false},
        {"RA next to 360", Constructed(360.0 - 0.5 * b, -23.4, 0.3, 200.0), false},
        {"Dec on a rounding edge", Constructed(83.8, decEdge, 0.3, 20.0), false},
        {"Dec on the other side", Constructed(83.8, -decEdge, 0.3, 20.0), false},
        {"Dec at 0", Constructed(83.8, 0.0, 0.3, 20.0), false},
        {"Dec at 10 degrees", Constructed(83.8, 10.0, 0.3, 20.0), false},
        {"the Sun's RA next to 0", Constructed(183.8, -23.4, 0.3, 0.5 * b), false},
        {"the Sun's RA next to 360", Constructed(183.8, -23.4, -0.3, 360.0 - 0.5 * b), false},
        {"opposite the Sun", Constructed(200.0 + b, -23.4, 0.99, 20.0), false},
        {"in line with the Sun", Constructed(20.0 + b, -23.4, 1e-5, 20.0), false},
        {"half lit", Constructed(83.8, -23.4, 0.5, 20.0), false},
        {"half lit but for the bound", Constructed(83.8, -23.4, 0.5 + 2.0 * p, 20.0), true},
        {"waning, half lit", Constructed(300.0, -23.4, -0.5, 20.0), false},
        {"next to no light", Constructed(83.8, -23.4, 0.5 * p, 20.0), false},
        {"fully lit", Constructed(83.8, -23.4, 1.0, 20.0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintedFiguresSettled(c.Position, b, p), c.Settled) << c.What;
    }
}

}  // namespace
}  // namespace astro
