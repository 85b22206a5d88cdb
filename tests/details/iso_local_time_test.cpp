// Local ISO 8601 times with the zone's offset, as the report writes them.
#include "app/details/iso_local_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/time_scales.h"

namespace details {
namespace {

TEST(LocalIsoText, WritesTheWallClockAndTheOffsetInForce) {
    const struct {
        const char* Zone;
        double Jd;
        const char* Text;
    } cases[] = {
        {"Europe/Berlin", ephemeris::JulianDay(2027, 3, 14, 20, 7, 31.4),
         "2027-03-14T21:07:31+01:00"},
        {"Europe/Berlin", ephemeris::JulianDay(2027, 7, 1, 20, 7, 31.0),
         "2027-07-01T22:07:31+02:00"},
        {"America/Los_Angeles", ephemeris::JulianDay(2026, 12, 1, 7, 59, 59.9),
         "2026-11-30T23:59:59-08:00"},
        {"Asia/Kolkata", ephemeris::JulianDay(2024, 1, 1), "2024-01-01T05:30:00+05:30"},
        {"UTC", ephemeris::JulianDay(1969, 12, 31, 23, 59, 59.5), "1969-12-31T23:59:59+00:00"},
        // Before standard time: Berlin's local mean time.
        {"Europe/Berlin", ephemeris::JulianDay(1850, 6, 1, 12), "1850-06-01T12:53:28+00:53:28"},
        // The clocks go back: the same wall clock twice, told apart by the offset.
        {"Europe/Berlin", ephemeris::JulianDay(2027, 10, 31, 0, 30), "2027-10-31T02:30:00+02:00"},
        {"Europe/Berlin", ephemeris::JulianDay(2027, 10, 31, 1, 30), "2027-10-31T02:30:00+01:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalIsoText(c.Jd, QTimeZone(c.Zone)).toStdString(), c.Text) << c.Zone;
    }
    EXPECT_TRUE(LocalIsoText(std::nan(""), QTimeZone("UTC")).isEmpty());
}

}  // namespace
}  // namespace details
