// The table of the Details window's rows: for each figure its group, the
// label that shows it (named as the member of DetailsTexts), its caption and
// how accurate it is. The window builds its groups and labels from this table
// and copies every instant's texts through it; its copy command and the tests
// walk it. A new figure is a new member of DetailsTexts, a new row here and
// the line of ShowDetails that writes it.
#pragma once

#include <QString>
#include <array>

#include "app/details/details_texts.h"

namespace details {

// kDetailsRows lists its rows in this order of groups, each group's rows together, Illumination
// first and Time last.
enum class DetailsGroup { Illumination, Libration, Position, AtYourPlace, NextPhases, Time };

// The group's title as the window shows it.
const char* GroupTitle(DetailsGroup group);

// One figure of the Details window. Text and CaptionText are pointers to members, so a single row
// reads its texts from any DetailsTexts value as texts.*row.Text. The table is constexpr and the
// count below walks it at compile time.
struct DetailsRow {
    // Decides which group's box the row belongs to and under which title from GroupTitle.
    DetailsGroup Group;
    // In every row this is the name of the member that Text points to, such as "lblAge" with
    // &DetailsTexts::lblAge.
    const char* Name;     // the value label's object name
    // Null exactly in the rows that set CaptionText, the four NextPhases rows, whose captions come
    // from lNextPhase1 to lNextPhase4.
    const char* Caption;  // the row's caption when it never changes
    // The value's text for this figure, read from the DetailsTexts that ShowDetails fills for each
    // instant.
    QString DetailsTexts::*Text;
    // The caption's member for a row whose caption changes, or nullptr.
    QString DetailsTexts::*CaptionText;
    // How accurate the figure is: the tooltip of its caption and value.
    const char* Accuracy;
};

// The measured accuracy comes from comparisons with the Swiss Ephemeris on
// its JPL-based files over 1900-2100 (the README's table): the largest error
// found.
#define SELVAR_AGAINST_JPL " (largest error against a JPL-based ephemeris, 1900-2100)"

// clang-format off
inline constexpr auto kDetailsRows = std::to_array<DetailsRow>({
    {DetailsGroup::Illumination, "lblColongitude", "Colongitude:",
     &DetailsTexts::lblColongitude, nullptr,
     "The Sun's selenographic colongitude at the second: within 0.004\u00B0" SELVAR_AGAINST_JPL
     ". The main window's co-longitude comes from tables by the whole hour and can be up to "
     "0.9\u00B0 off."},
    {DetailsGroup::Illumination, "lblSunriseTerminator", "Sunrise terminator:",
     &DetailsTexts::lblSunriseTerminator, nullptr,
     "Selenographic longitude of the morning terminator on the Moon's equator "
     "(360\u00B0 less the colongitude): within 0.004\u00B0."},
    {DetailsGroup::Illumination, "lblSunsetTerminator", "Sunset terminator:",
     &DetailsTexts::lblSunsetTerminator, nullptr,
     "Selenographic longitude of the evening terminator on the Moon's equator "
     "(180\u00B0 less the colongitude): within 0.004\u00B0."},
    {DetailsGroup::Illumination, "lblSubsolarLatitude", "Sun's latitude on the Moon:",
     &DetailsTexts::lblSubsolarLatitude, nullptr,
     "Selenographic latitude of the point with the Sun overhead: within 0.006\u00B0"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Illumination, "lblIlluminated", "Illuminated:",
     &DetailsTexts::lblIlluminated, nullptr,
     "Illuminated fraction of the disc, from the phase angle with the true distances: "
     "within 0.002 percentage points" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Illumination, "lblAge", "Age:",
     &DetailsTexts::lblAge, nullptr,
     "Days since the last New Moon, whose instant is within 13 s" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Illumination, "lblBrightLimb", "Bright limb:",
     &DetailsTexts::lblBrightLimb, nullptr,
     "Position angle of the midpoint of the bright limb, from celestial north through "
     "east (geocentric): within 0.003\u00B0 while the Moon stands 20\u00B0 or more from the Sun "
     "and from opposition, 0.03\u00B0 from 5\u00B0" SELVAR_AGAINST_JPL
     ". Nearer New or Full Moon the bright limb is ill-defined."},

    {DetailsGroup::Libration, "lblLibrationLongitude", "Libration in longitude:",
     &DetailsTexts::lblLibrationLongitude, nullptr,
     "Selenographic longitude of the point facing the Earth's centre (optical and "
     "physical libration; positive: the east limb is turned toward us): within 0.006\u00B0"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Libration, "lblLibrationLatitude", "Libration in latitude:",
     &DetailsTexts::lblLibrationLatitude, nullptr,
     "Selenographic latitude of the point facing the Earth's centre (positive: the north "
     "limb is turned toward us): within 0.006\u00B0" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Libration, "lblTopocentricLibration", "Libration at your place:",
     &DetailsTexts::lblTopocentricLibration, nullptr,
     "Longitude and latitude of the point facing you, at sea level at your place "
     "(up to a degree from the geocentric figures): within 0.006\u00B0"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Libration, "lblAxisAngle", "Position angle of the axis:",
     &DetailsTexts::lblAxisAngle, nullptr,
     "Direction of the Moon's north pole on the sky, from celestial north through east "
     "(geocentric): within 0.008\u00B0 (against a JPL-based ephemeris and the IAU rotation "
     "model of the Moon, 1900-2100)."},
    {DetailsGroup::Libration, "lblParallacticAngle", "Parallactic angle:",
     &DetailsTexts::lblParallacticAngle, nullptr,
     "Position angle of your zenith at the Moon, from celestial north through east: "
     "turns a north-up view into what you see in the sky. Within 0.02\u00B0" SELVAR_AGAINST_JPL
     "; undefined with the Moon at the zenith."},

    {DetailsGroup::Position, "lblRightAscension", "Right ascension:",
     &DetailsTexts::lblRightAscension, nullptr,
     "Apparent geocentric right ascension, true equator and equinox of date: within "
     "15\" on the sky" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Position, "lblDeclination", "Declination:",
     &DetailsTexts::lblDeclination, nullptr,
     "Apparent geocentric declination, true equator of date: within 7\"" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Position, "lblDistance", "Distance:",
     &DetailsTexts::lblDistance, nullptr,
     "From the Earth's centre to the Moon's: within 12 km" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::Position, "lblApparentDiameter", "Apparent diameter:",
     &DetailsTexts::lblApparentDiameter, nullptr,
     "Seen from the Earth's centre, and from your place at sea level: from the "
     "distance, within 0.1\"."},

    {DetailsGroup::AtYourPlace, "lblPlace", "Place:",
     &DetailsTexts::lblPlace, nullptr,
     "The longitude and latitude of the settings, at sea level; every figure of this "
     "group is for this place."},
    {DetailsGroup::AtYourPlace, "lblLocalDate", "Local date:",
     &DetailsTexts::lblLocalDate, nullptr,
     "The local calendar date of the chosen moment, whose moonrise, transit and moonset "
     "are shown."},
    {DetailsGroup::AtYourPlace, "lblMoonAltitude", "Moon's altitude:",
     &DetailsTexts::lblMoonAltitude, nullptr,
     "True altitude of the Moon's centre, topocentric, without refraction: within "
     "0.004\u00B0" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::AtYourPlace, "lblMoonAzimuth", "Moon's azimuth:",
     &DetailsTexts::lblMoonAzimuth, nullptr,
     "Azimuth of the Moon's centre from north through east: within 0.02\u00B0"
     SELVAR_AGAINST_JPL " below 85\u00B0 altitude."},
    {DetailsGroup::AtYourPlace, "lblSunAltitude", "Sun's altitude:",
     &DetailsTexts::lblSunAltitude, nullptr,
     "True altitude of the Sun's centre, without refraction: within 0.001\u00B0"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::AtYourPlace, "lblSky", "Sky:",
     &DetailsTexts::lblSky, nullptr,
     "From the Sun's altitude: day above -0.833\u00B0, civil twilight to -6\u00B0, nautical "
     "to -12\u00B0, astronomical to -18\u00B0, night below."},
    {DetailsGroup::AtYourPlace, "lblMoonrise", "Moonrise:",
     &DetailsTexts::lblMoonrise, nullptr,
     "The first moonrise of the local date: the upper limb at a true altitude of -34' "
     "(refraction at the horizon included), within 4 s" SELVAR_AGAINST_JPL "."},
    {DetailsGroup::AtYourPlace, "lblTransit", "Transit:",
     &DetailsTexts::lblTransit, nullptr,
     "The first passage of the Moon's centre across your meridian, south of the zenith in "
     "the north (north of it in the south), on the local date: within 1 s"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::AtYourPlace, "lblMoonset", "Moonset:",
     &DetailsTexts::lblMoonset, nullptr,
     "The first moonset of the local date: the upper limb at a true altitude of -34', "
     "within 3 s" SELVAR_AGAINST_JPL "."},

    {DetailsGroup::NextPhases, "lblNextPhase1", nullptr,
     &DetailsTexts::lblNextPhase1, &DetailsTexts::lNextPhase1,
     "Local date and time of the next principal phase: within 14 s, 99% within 10 s"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::NextPhases, "lblNextPhase2", nullptr,
     &DetailsTexts::lblNextPhase2, &DetailsTexts::lNextPhase2,
     "Local date and time of the next principal phase: within 14 s, 99% within 10 s"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::NextPhases, "lblNextPhase3", nullptr,
     &DetailsTexts::lblNextPhase3, &DetailsTexts::lNextPhase3,
     "Local date and time of the next principal phase: within 14 s, 99% within 10 s"
     SELVAR_AGAINST_JPL "."},
    {DetailsGroup::NextPhases, "lblNextPhase4", nullptr,
     &DetailsTexts::lblNextPhase4, &DetailsTexts::lNextPhase4,
     "Local date and time of the next principal phase: within 14 s, 99% within 10 s"
     SELVAR_AGAINST_JPL "."},

    {DetailsGroup::Time, "lblUniversalTime", "Universal Time:",
     &DetailsTexts::lblUniversalTime, nullptr,
     "The moment of every figure; civil time is taken as UT1, which differs from it by "
     "less than 0.9 s."},
    {DetailsGroup::Time, "lblDeltaT", "\u0394T (TT \u2212 UT):",
     &DetailsTexts::lblDeltaT, nullptr,
     "Terrestrial Time less Universal Time, from the yearly table (observed to 2024, a "
     "forecast to 2100; beyond, a parabola): the table's value to the millisecond. "
     "Future values may be off by a few seconds."},
    {DetailsGroup::Time, "lblJulianDay", "Julian Day (UT):",
     &DetailsTexts::lblJulianDay, nullptr,
     "Days since noon, 1 January 4713 BC (Julian calendar), Universal Time."},
});
// clang-format on

#undef SELVAR_AGAINST_JPL

// Every text of DetailsTexts has its row, as a value or a changing caption.
constexpr std::size_t CountDetailsTexts() {
    // Counts the QStrings the table accounts for. The 32 rows give 32 value texts, plus one
    // caption text for each of the 4 rows that have CaptionText, 36 in all.
    std::size_t count = 0;
    for (const DetailsRow& row : kDetailsRows) {
        // A row with a changing caption owns two members of DetailsTexts, its value and its
        // caption.
        count += row.CaptionText != nullptr ? 2 : 1;
    }
    return count;
}
// Compares sizes only, so it relies on DetailsTexts holding nothing but QString members. A member
// added without a row, or a row added without a member, changes one side and stops the build.
static_assert(sizeof(DetailsTexts) == CountDetailsTexts() * sizeof(QString));

}  // namespace details
