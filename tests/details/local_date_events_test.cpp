// Moonrise, transit and moonset of the local date: the span of the date in
// its zone, and the first event of each kind against a brute-force scan of
// the precise altitude over that span.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <optional>

#include "app/details/details_figures.h"
#include "app/details/julian_day.h"
#include "app/details/local_date_span.h"
#include "ephemeris/observing_details.h"
#include "ephemeris/time_scales.h"
#include "platform/date_time_conversion.h"

namespace details {
namespace {

// One second in Julian Day units, used as the tolerance between the two event times.
constexpr double kSecond = 1.0 / 86400.0;

// Berlin at UTC+1 begins its date at 23:00 UT the day before. The spring change leaves 23 hours;
// the autumn change gives 25 hours from 22:00 UT. Sao Paulo on 4 November 2018 has no midnight, so
// the date begins at 01:00 local, which is 03:00 UT.
TEST(LocalDateSpan, CoversTheDateInItsZoneAcrossClockChanges) {
    const struct {
        const char* Zone;
        QDate Date;
        double BeginUtHours;  // on the date itself (negative: the day before)
        double Hours;
    } cases[] = {
        {"Europe/Berlin", {2027, 3, 14}, -1.0, 24.0},
        {"Europe/Berlin", {2027, 3, 28}, -1.0, 23.0},     // clocks go forward
        {"Europe/Berlin", {2027, 10, 31}, -2.0, 25.0},    // clocks go back
        {"America/Sao_Paulo", {2018, 11, 4}, 3.0, 23.0},  // midnight skipped
        {"America/Los_Angeles", {2026, 12, 1}, 8.0, 24.0},
        {"UTC", {1600, 1, 1}, 0.0, 24.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Date.toString(Qt::ISODate).toStdString());
        const UniversalSpan span = LocalDateSpan(c.Date, QTimeZone(c.Zone));
        // JulianDay with a date alone is 0h UT of that date, the base the expected offsets are
        // added to.
        const double midnightUt = ephemeris::JulianDay(c.Date.year(), c.Date.month(), c.Date.day());
        EXPECT_NEAR(span.BeginJd, midnightUt + c.BeginUtHours / 24.0, 1e-6);
        EXPECT_NEAR(span.EndJd - span.BeginJd, c.Hours / 24.0, 1e-6);
    }
    // An invalid date gives NaN at both ends rather than a span.
    const UniversalSpan none = LocalDateSpan(QDate(), QTimeZone("UTC"));
    EXPECT_TRUE(std::isnan(none.BeginJd) && std::isnan(none.EndJd));
}

// The upper limb's height over the almanac's horizon (-34'), degrees.
double LimbOverHorizon(double jd, const ephemeris::Place& place) {
    const ephemeris::ObservingDetails d = ephemeris::ObservingDetailsAt(jd, place);
    // Worked: a centre at -0.8 degrees with a 0.25 degree semidiameter gives -0.8 + 0.25 + 0.5667,
    // about 0.017, so the limb is already up.
    return d.altitude_deg + d.topocentric_semidiameter_deg + 34.0 / 60.0;
}

// The Moon's topocentric hour angle, -180..180 degrees, from its altitude
// and azimuth (Meeus, chapter 13, turned round).
double HourAngle(double jd, const ephemeris::Place& place) {
    const ephemeris::ObservingDetails d = ephemeris::ObservingDetailsAt(jd, place);
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double h = d.altitude_deg * kRad;
    const double a = d.azimuth_deg * kRad;
    const double phi = place.latitude_deg * kRad;
    // The two atan2 arguments are the hour angle's sine and cosine, each times the cosine of the
    // declination. That common positive factor cancels, so the declination is never needed. The
    // angle passes from negative to positive at the meridian, which is why the test scans transits
    // as a rising crossing.
    return std::atan2(-std::cos(h) * std::sin(a),
                      std::cos(phi) * std::sin(h) - std::sin(phi) * std::cos(h) * std::cos(a)) /
           kRad;
}

// The first crossing of f through 0 in the wanted direction within [begin,
// end), by a scan every five minutes and bisection, or none.
template <typename F>
std::optional<double> FirstCrossing(F f, double begin, double end, bool rising) {
    // Five minutes in days; a 24-hour span takes 288 samples.
    constexpr double kStep = 5.0 / 1440.0;
    double t0 = begin;
    double f0 = f(t0);
    while (t0 < end) {
        // The last step is clipped so no sample lies past the end of the span.
        const double t1 = std::min(t0 + kStep, end);
        const double f1 = f(t1);
        // A sample exactly at zero counts as above zero, for rising and setting alike.
        const bool crosses = rising ? (f0 < 0.0 && f1 >= 0.0) : (f0 >= 0.0 && f1 < 0.0);
        // A jump of the hour angle from +180 to -180 is no crossing.
        if (crosses && std::fabs(f1 - f0) < 90.0) {
            // Forty halvings of five minutes leave about 2.7e-10 s, far below the one-second
            // tolerance.
            double a = t0;
            double b = t1;
            // The end whose sign matches f0 takes the midpoint, so the sign change stays between a
            // and b.
            for (int i = 0; i < 40; ++i) {
                const double m = (a + b) / 2.0;
                ((f(m) < 0.0) == (f0 < 0.0) ? a : b) = m;
            }
            return (a + b) / 2.0;
        }
        t0 = t1;
        f0 = f1;
    }
    return std::nullopt;
}

// The ASSERT returns before either optional is dereferenced when only one of them has an event.
void ExpectSameEvent(const std::optional<double>& found, const std::optional<double>& scanned,
                     const char* kind) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(found.has_value(), scanned.has_value());
    if (found) {
        EXPECT_NEAR(*found, *scanned, 1.0 * kSecond);
    }
}

// Builds a display context like the application's and compares DetailsFiguresAt's moonrise,
// moonset and transit with a brute-force scan over the same local-date span. The Tromso cases at
// 69.65 degrees north give dates with no rise, no set, no transit, or a set before the rise.
TEST(LocalDateEvents, TheFirstOfEachKindOnTheLocalDateAsAScanFindsIt) {
    const struct {
        const char* Zone;
        double Longitude;
        double Latitude;
        QDate Date;
        const char* What;
    } cases[] = {
        {"Europe/Berlin", 13.4, 52.5, {2027, 3, 14}, "an ordinary date"},
        {"Europe/Berlin", 13.4, 52.5, {2027, 3, 28}, "23 hours"},
        {"Europe/Berlin", 13.4, 52.5, {2027, 10, 31}, "25 hours"},
        {"America/Sao_Paulo", -46.6, -23.5, {2018, 11, 4}, "from 01:00"},
        {"Europe/Oslo", 18.95, 69.65, {2025, 1, 25}, "the Moon stays below"},
        {"Europe/Oslo", 18.95, 69.65, {2025, 1, 11}, "the Moon stays up"},
        {"Europe/Oslo", 18.95, 69.65, {2025, 1, 14}, "no transit"},
        {"Europe/Oslo", 18.95, 69.65, {2025, 1, 15}, "a set before the rise"},
        {"Australia/Sydney", 151.2, -33.87, {2026, 6, 20}, "southern winter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Date.toString(Qt::ISODate).toStdString() + ": " +
                     c.What);
        const platform::LocalTimeZone zone{QTimeZone(c.Zone)};
        const platform::UserFormatSettings formats;
        const QString picture = QStringLiteral("dd/mm/yyyy");
        const platform::DisplayPreferences prefs{true, c.Longitude, c.Latitude};
        const display::DisplayContext context{zone, formats, picture, prefs};
        display::CycleInstant instant;
        // Local noon keeps the instant well inside the date, whatever the zone's offset.
        instant.Local = platform::ToDateTime(c.Date, QTime(12, 0));
        instant.Universal = zone.LocalToUniversal(instant.Local);

        const DetailsFigures figures = DetailsFiguresAt(instant, context);
        // The figures must report the local date of the instant, not its UT date.
        EXPECT_EQ(figures.LocalDate, c.Date);

        const UniversalSpan span = LocalDateSpan(c.Date, zone.Zone());
        const ephemeris::Place place{c.Longitude, c.Latitude, 0.0};
        const auto limb = [&](double jd) { return LimbOverHorizon(jd, place); };
        const auto hourAngle = [&](double jd) { return HourAngle(jd, place); };
        ExpectSameEvent(figures.Moonrise, FirstCrossing(limb, span.BeginJd, span.EndJd, true),
                        "moonrise");
        ExpectSameEvent(figures.Moonset, FirstCrossing(limb, span.BeginJd, span.EndJd, false),
                        "moonset");
        ExpectSameEvent(figures.Transit, FirstCrossing(hourAngle, span.BeginJd, span.EndJd, true),
                        "transit");
    }
}

// Latitudes outside -90..90, NaN and an infinite longitude are rejected, but any finite longitude
// is accepted. With latitude 100 the figures carry no events, yet the colongitude, which needs no
// place, stays finite.
TEST(LocalDateEvents, NoneWithoutAKnownPlace) {
    for (const double latitude : {91.0, -133.0, std::nan("")}) {
        EXPECT_FALSE(IsKnownPlace(0.0, latitude)) << latitude;
    }
    EXPECT_FALSE(IsKnownPlace(INFINITY, 10.0));
    EXPECT_TRUE(IsKnownPlace(-400.0, 90.0));  // a longitude goes round

    const platform::LocalTimeZone zone{QTimeZone("UTC")};
    const platform::UserFormatSettings formats;
    const QString picture = QStringLiteral("dd/mm/yyyy");
    const platform::DisplayPreferences prefs{true, 10.0, 100.0};
    display::CycleInstant instant;
    // In UTC the local and universal times are the same value.
    instant.Local = instant.Universal = platform::ToDateTime(QDate(2026, 1, 5), QTime(20, 0));
    const DetailsFigures figures = DetailsFiguresAt(instant, {zone, formats, picture, prefs});
    EXPECT_FALSE(figures.PlaceKnown);
    EXPECT_FALSE(figures.Moonrise || figures.Transit || figures.Moonset);
    EXPECT_TRUE(std::isfinite(figures.Sky.colongitude_deg));
}

}  // namespace
}  // namespace details
