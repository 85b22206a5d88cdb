// The command line of selvar-plan: the target, the lighting and the
// observing conditions of a terminator search, or --tonight, and how to
// print the result.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>
#include <variant>

#include "app/plan/plan_formats.h"
#include "planner/terminator_search.h"
#include "platform/local_time_zone.h"

namespace plan {

struct SelenographicPoint {
    double LongitudeDeg = 0.0;
    double LatitudeDeg = 0.0;
};

struct PlanOptions {
    bool Help = false;
    bool Version = false;
    bool Tonight = false;
    // The target: exactly one of these without --tonight.
    std::optional<QString> Feature;
    std::optional<SelenographicPoint> Point;
    std::optional<planner::ColongitudeTarget> Colongitude;

    planner::Lighting Side = planner::Lighting::Sunrise;
    double SunHeightMinDeg = 0.0;
    double SunHeightMaxDeg = 6.0;
    std::optional<planner::SubsolarLatitudeLimit> SubsolarLatitude;
    std::optional<QDate> From;  // today when absent; with --tonight, the night's date
    std::optional<QDate> To;    // one year after From when absent
    double MoonAltitudeMinDeg = 15.0;
    ephemeris::SkyClass Sky = ephemeris::SkyClass::NauticalTwilight;
    double MinDiameterKm = 20.0;

    QTimeZone Zone = platform::SystemTimeZoneOrUtc();
    QLocale Locale = QLocale::system();
    // Each absent one comes from the stored preferences.
    std::optional<double> Longitude;
    std::optional<double> Latitude;
    PlanFormat Format = PlanFormat::Text;
    std::size_t Limit = 0;  // no limit
};

// The options, or a one-line message that names the offending argument.
// `arguments` starts with the program name, as QCoreApplication gives it.
std::variant<PlanOptions, QString> ParsePlanArguments(const QStringList& arguments);

// The text that --help prints.
QString PlanUsage();

}  // namespace plan
