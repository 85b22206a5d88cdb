/*
 * Turns a plan query into a planner search, and the planner's answer into the words that describe
 * it. SearchOf and TonightSearchOf convert local dates in the query's zone into a Julian Day range
 * of UT through JulianDayOf and LocalDayStartJd. NightOf chooses which night a tonight query
 * covers from the Sun's altitude at `now`. WindowsResultOf and TonightResultOf then wrap the
 * planner's output with a title and condition phrases built by the anonymous helpers, with numbers
 * in the given locale and no group separators. The kSkyNames table serves both SkyClassNamed and
 * SkyClassWords, so one entry gives a sky class its command-line name and its phrase.
 */
#include "app/plan/plan_query.h"

#include <array>
#include <cmath>

#include "ephemeris/observing_details.h"

namespace plan {
namespace {

// The Julian Day of 1970-01-01 0h UT; JulianDayOf and LocalDateTimeOf convert to and from Unix
// time around it.
constexpr double kUnixEpochJd = 2440587.5;

// Turns off digit grouping on the by-value copy of the locale, so 1145.5 is never written with a
// separator that reads as two numbers.
QLocale Ungrouped(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Six significant digits in the 'g' form, with trailing zeros dropped: 20.0 gives "20" and
// 1145.567 gives "1145.57".
QString Number(double value, const QLocale& locale) {
    return Ungrouped(locale).toString(value, 'g', 6);
}

QString Degrees(double value, const QLocale& locale) {
    return Number(value, locale) + QStringLiteral("°");
}

// "20.08° W, 9.62° N" for a selenographic point, longitude first.
QString PointText(double longitude, double latitude, const QLocale& locale) {
    return locale.toString(std::abs(longitude), 'f', 2) +
           (longitude < 0.0 ? QStringLiteral("° W, ") : QStringLiteral("° E, ")) +
           locale.toString(std::abs(latitude), 'f', 2) +
           (latitude < 0.0 ? QStringLiteral("° S") : QStringLiteral("° N"));
}

QString MoonWords(double altitude, const QLocale& locale) {
    return QStringLiteral("the Moon at or above ") + Degrees(altitude, locale);
}

// One row of kSkyNames: the command-line name, the class, and the phrase used in condition text.
struct SkyName {
    const char* Name;
    ephemeris::SkyClass Sky;
    const char* Words;
};

constexpr std::array<SkyName, 5> kSkyNames = {{
    {"day", ephemeris::SkyClass::Day, "any sky"},
    {"civil", ephemeris::SkyClass::CivilTwilight, "a sky at least as dark as civil twilight"},
    {"nautical", ephemeris::SkyClass::NauticalTwilight,
     "a sky at least as dark as nautical twilight"},
    {"astronomical", ephemeris::SkyClass::AstronomicalTwilight,
     "a sky at least as dark as astronomical twilight"},
    {"night", ephemeris::SkyClass::Night, "a night sky"},
}};

}  // namespace

// Milliseconds since the Unix epoch, divided by the 86400000 of a day and added to the epoch's
// Julian Day: 1970-01-02T00:00Z gives 2440588.5.
double JulianDayOf(const QDateTime& instant) {
    return kUnixEpochJd + static_cast<double>(instant.toMSecsSinceEpoch()) / 86400000.0;
}

// startOfDay takes the first valid moment of the date in the zone, so a date whose midnight is
// skipped by a clock change still has a start.
double LocalDayStartJd(const QDate& date, const QTimeZone& zone) {
    return JulianDayOf(date.startOfDay(zone));
}

planner::TerminatorSearch SearchOf(const PlanQuery& query) {
    planner::TerminatorSearch search;
    search.Target = query.Target;
    search.SubsolarLatitude = query.SubsolarLatitude;
    search.LongitudeDeg = query.Place.LongitudeDeg;
    search.LatitudeDeg = query.Place.LatitudeDeg;
    search.MoonAltitudeMinDeg = query.MoonAltitudeMinDeg;
    search.Sky = query.Sky;
    search.FromJd = LocalDayStartJd(query.From, query.Zone);
    // The end is the start of the day after To, which makes To inclusive: From = To = 2025-01-07
    // in UTC searches the whole of that one day.
    search.ToJd = LocalDayStartJd(query.To.addDays(1), query.Zone);
    search.MaxWindows = query.Limit;
    return search;
}

QDateTime LocalDateTimeOf(double jdUt, const QTimeZone& zone) {
    // Rounds to whole seconds before converting, so a Julian Day 0.4 s short of 21:07:00 gives
    // 21:07:00.
    const auto seconds = std::llround((jdUt - kUnixEpochJd) * 86400.0);
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds), zone);
}

QDate NightOf(const TonightQuery& query, const QDateTime& now) {
    if (query.Night) {
        return *query.Night;
    }
    // Before noon with the Sun down, the night under way is "tonight";
    // otherwise the one to come.
    const QDateTime local = now.toTimeZone(query.Zone);
    // The elevation is given as 0; only the Sun's altitude at this place is read from the details.
    const ephemeris::Place place{query.Place.LongitudeDeg, query.Place.LatitudeDeg, 0.0};
    const bool sunDown =
        ephemeris::ObservingDetailsAt(JulianDayOf(now), place).sun_altitude_deg < -0.833;
    // At 02:00 with the Sun below −0.833° the date is yesterday's. At 07:00 after sunrise, or at
    // any time from noon on, it is today's.
    return local.time() < QTime(12, 0) && sunDown ? local.date().addDays(-1) : local.date();
}

planner::TonightSearch TonightSearchOf(const TonightQuery& query, const QDateTime& now) {
    planner::TonightSearch search;
    search.LongitudeDeg = query.Place.LongitudeDeg;
    search.LatitudeDeg = query.Place.LatitudeDeg;
    search.MoonAltitudeMinDeg = query.MoonAltitudeMinDeg;
    search.Sky = query.Sky;
    search.SunHeightMinDeg = query.SunHeightMinDeg;
    search.SunHeightMaxDeg = query.SunHeightMaxDeg;
    search.MinDiameterKm = query.MinDiameterKm;
    // A night runs from the local noon of its date to the next local noon, so it is never split at
    // midnight.
    const auto noonOf = [&](const QDate& date) {
        return JulianDayOf(QDateTime(date, QTime(12, 0), query.Zone));
    };
    const QDate night = NightOf(query, now);
    search.FromJd = noonOf(night);
    search.ToJd = noonOf(night.addDays(1));
    if (!query.Night) {
        // Tonight from now on: what has passed cannot be observed.
        search.FromJd = std::max(JulianDayOf(now), search.FromJd);
    }
    return search;
}

WindowsResult WindowsResultOf(const PlanQuery& query,
                              std::vector<planner::TerminatorWindow> windows,
                              const QLocale& locale) {
    WindowsResult result;
    QStringList conditions;
    // The title depends on the target kind: either a named feature or a formatted point with its
    // lighting side, or a colongitude with its tolerance.
    if (const auto* point = std::get_if<planner::LightingTarget>(&query.Target)) {
        const QString subject = query.FeatureName.isEmpty()
                                    ? QStringLiteral("The point ") +
                                          PointText(point->LongitudeDeg, point->LatitudeDeg, locale)
                                    : query.FeatureName;
        result.Title = subject + QStringLiteral(" at ") + LightingName(point->Side);
        conditions << QStringLiteral("the Sun ") + Degrees(point->SunHeightMinDeg, locale) +
                          QStringLiteral(" to ") + Degrees(point->SunHeightMaxDeg, locale) +
                          QStringLiteral(" over it");
    } else {
        const auto& colongitude = std::get<planner::ColongitudeTarget>(query.Target);
        result.Title = QStringLiteral("Colongitude ") +
                       Degrees(colongitude.ColongitudeDeg, locale) + QStringLiteral(" ± ") +
                       Degrees(colongitude.ToleranceDeg, locale);
        // Colongitude windows carry no sun heights, so the table leaves out that column and the
        // conditions leave out that phrase.
        result.SunHeights = false;
    }
    if (query.SubsolarLatitude) {
        conditions << QStringLiteral("the sub-solar latitude ") +
                          Degrees(query.SubsolarLatitude->LatitudeDeg, locale) +
                          QStringLiteral(" ± ") +
                          Degrees(query.SubsolarLatitude->ToleranceDeg, locale);
    }
    // The conditions keep this order: sun heights (point targets only), then the sub-solar
    // latitude if it is limited, then the Moon's altitude, then the sky.
    conditions << MoonWords(query.MoonAltitudeMinDeg, locale) << SkyClassWords(query.Sky);
    result.Conditions = conditions.join(QStringLiteral(", "));
    // Both dates are in ISO form as given, and To is inclusive, as in SearchOf.
    result.Range =
        query.From.toString(Qt::ISODate) + QStringLiteral(" to ") + query.To.toString(Qt::ISODate);
    result.Place = query.Place;
    result.Windows = std::move(windows);
    return result;
}

TonightResult TonightResultOf(const TonightQuery& query, planner::TonightList list,
                              const QLocale& locale) {
    TonightResult result;
    result.Conditions = QStringLiteral("the Sun ") + Degrees(query.SunHeightMinDeg, locale) +
                        QStringLiteral(" to ") + Degrees(query.SunHeightMaxDeg, locale) +
                        QStringLiteral(" over the feature, features of ") +
                        Number(query.MinDiameterKm, locale) +
                        QStringLiteral(" km and more on the side of the Moon facing you");
    result.ObservingConditions = MoonWords(query.MoonAltitudeMinDeg, locale) +
                                 QStringLiteral(" in ") + SkyClassWords(query.Sky);
    result.Place = query.Place;
    // Only the feature list is cut to Limit; the observing windows pass through whole. A Limit of
    // 0 keeps every feature, and a list no longer than Limit is left as it is.
    if (query.Limit != 0 && list.Features.size() > query.Limit) {
        list.Features.resize(query.Limit);
    }
    result.List = std::move(list);
    return result;
}

// Latitude comes first here, then longitude. The diameter has one decimal and the coordinates have
// two, with no grouping.
QString FeatureDescription(const planner::LunarFeature& feature, const QLocale& given) {
    const QLocale locale = Ungrouped(given);
    return QString::fromStdString(feature.Type) + QStringLiteral(", ") +
           locale.toString(feature.DiameterKm, 'f', 1) + QStringLiteral(" km, ") +
           locale.toString(std::abs(feature.LatitudeDeg), 'f', 2) +
           (feature.LatitudeDeg < 0.0 ? QStringLiteral("° S, ") : QStringLiteral("° N, ")) +
           locale.toString(std::abs(feature.LongitudeDeg), 'f', 2) +
           (feature.LongitudeDeg < 0.0 ? QStringLiteral("° W") : QStringLiteral("° E"));
}

std::optional<ephemeris::SkyClass> SkyClassNamed(const QString& name) {
    // An exact, case-sensitive match against the names in kSkyNames; any other text gives nullopt.
    for (const SkyName& entry : kSkyNames) {
        if (name == QLatin1String(entry.Name)) {
            return entry.Sky;
        }
    }
    return std::nullopt;
}

QString SkyClassWords(ephemeris::SkyClass sky) {
    // A linear lookup of the phrase; a class not in kSkyNames gives an empty QString.
    for (const SkyName& entry : kSkyNames) {
        if (entry.Sky == sky) {
            return QString::fromLatin1(entry.Words);
        }
    }
    return {};
}

}  // namespace plan
