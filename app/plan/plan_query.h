// What a plan asks, as the command line and the Planner window take it, and
// how it becomes a search of the planner and the words that describe it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <variant>

#include "app/plan/plan_results.h"
#include "planner/terminator_search.h"
#include "planner/tonight.h"

namespace plan {

struct PlanQuery {
    QString FeatureName;  // the feature's name; empty for a point or a colongitude
    std::variant<planner::LightingTarget, planner::ColongitudeTarget> Target;
    std::optional<planner::SubsolarLatitudeLimit> SubsolarLatitude;
    double MoonAltitudeMinDeg = 15.0;
    ephemeris::SkyClass Sky = ephemeris::SkyClass::NauticalTwilight;
    ObserverPlace Place;
    QTimeZone Zone = QTimeZone::utc();
    QDate From;  // local dates, both whole
    QDate To;
    std::size_t Limit = 0;  // the first windows only; 0 for all
};

struct TonightQuery {
    double MinDiameterKm = 20.0;
    double SunHeightMinDeg = 0.0;
    double SunHeightMaxDeg = 6.0;
    double MoonAltitudeMinDeg = 15.0;
    ephemeris::SkyClass Sky = ephemeris::SkyClass::NauticalTwilight;
    ObserverPlace Place;
    QTimeZone Zone = QTimeZone::utc();
    // The night of this local date (its noon to the next); without a date,
    // the night under way if the Sun is down now, else the coming one,
    // from now.
    std::optional<QDate> Night;
    std::size_t Limit = 0;
};

// The Julian Day of UT of an instant, and of the start of a local date (its
// first moment where midnight is skipped by a clock change).
double JulianDayOf(const QDateTime& instant);
double LocalDayStartJd(const QDate& date, const QTimeZone& zone);

// The instant of a Julian Day of UT in the zone, to the nearest second.
QDateTime LocalDateTimeOf(double jdUt, const QTimeZone& zone);

planner::TerminatorSearch SearchOf(const PlanQuery& query);

// The local date whose evening begins the night of the list: the query's
// night, else tonight's as seen at `now` (yesterday's while the Sun is
// still down in the morning).
QDate NightOf(const TonightQuery& query, const QDateTime& now);

// The range of tonight's list for a query at the instant `now`.
planner::TonightSearch TonightSearchOf(const TonightQuery& query, const QDateTime& now);

// The result with the words that say what was sought, numbers in the locale.
WindowsResult WindowsResultOf(const PlanQuery& query,
                              std::vector<planner::TerminatorWindow> windows,
                              const QLocale& locale);
TonightResult TonightResultOf(const TonightQuery& query, planner::TonightList list,
                              const QLocale& locale);

// What a feature is and where, for a completion list or a heading:
// "crater, 96.1 km, 9.62° N, 20.08° W", numbers in the locale.
QString FeatureDescription(const planner::LunarFeature& feature, const QLocale& locale);

// The sky classes by their command-line names: "day", "civil", "nautical",
// "astronomical", "night".
std::optional<ephemeris::SkyClass> SkyClassNamed(const QString& name);
QString SkyClassWords(ephemeris::SkyClass sky);  // "a sky at least as dark as nautical twilight"

}  // namespace plan
