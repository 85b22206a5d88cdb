/*
 * Carries out one parsed selvar-plan invocation. RunPlan first resolves the observer's place from
 * the options over the stored preferences. It then takes one of two paths: a tonight list drawn
 * from the lunar feature catalogue, or a terminator window search for a colongitude, a named
 * feature or a point. Either path builds a query, turns it into a planner search, wraps the answer
 * as a result, and hands the formatted bytes to Write, whose return value becomes the exit code.
 */
#include "app/plan/plan_run.h"

#include "app/plan/plan_query.h"
#include "app/report/picked_date_time.h"
#include "app/report/report_preferences.h"
#include "planner/lunar_features_text.h"
#include "platform/registry_key.h"

namespace plan {
namespace {

void PrintError(std::FILE* err, const QString& message) {
    std::fprintf(err, "selvar-plan: %s\n", message.toUtf8().constData());
}

// Writes the result; a result that cannot be written in full (a full disk,
// a closed pipe) is a failure, said on `err`, never a silent success.
int Write(std::FILE* out, std::FILE* err, const QByteArray& bytes) {
    // The flush is part of the check, because bytes still in the buffer can fail after fwrite has
    // accepted them. A short count or a failing flush each gives kExitFailure.
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     out) == static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(out) == 0;
    if (!written) {
        PrintError(err, QStringLiteral("cannot write the result to standard output"));
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace

int RunPlan(const PlanOptions& options, const QDateTime& now, std::FILE* out, std::FILE* err) {
    ObserverPlace place;
    try {
        // The decimals setting is not wanted: given, it never reads the store.
        const platform::DisplayPreferences stored =
            report::PreferencesOverStored(true, options.Longitude, options.Latitude);
        place = {stored.Longitude, stored.Latitude};
    } catch (const platform::ERegistryException& e) {
        PrintError(
            err, QStringLiteral("the stored place cannot be read: ") + QString::fromUtf8(e.what()));
        return kExitFailure;
    }
    const OutputStyle style{options.Zone, options.Locale};

    if (options.Tonight) {
        TonightQuery query;
        query.MinDiameterKm = options.MinDiameterKm;
        query.SunHeightMinDeg = options.SunHeightMinDeg;
        query.SunHeightMaxDeg = options.SunHeightMaxDeg;
        query.MoonAltitudeMinDeg = options.MoonAltitudeMinDeg;
        query.Sky = options.Sky;
        query.Place = place;
        query.Zone = options.Zone;
        // options.From serves as the night's date here; without it, NightOf picks tonight from
        // `now`.
        query.Night = options.From;
        query.Limit = options.Limit;
        planner::TonightList list = planner::FindTonight(
            planner::LunarFeatureCatalogue().Features(), TonightSearchOf(query, now));
        const TonightResult result = TonightResultOf(query, std::move(list), options.Locale);
        return Write(out, err, WriteTonight(options.Format, result, style));
    }

    PlanQuery query;
    if (options.Colongitude) {
        query.Target = *options.Colongitude;
    } else {
        planner::LightingTarget target;
        if (options.Feature) {
            const planner::FeatureLookup lookup =
                planner::LunarFeatureCatalogue().Find(options.Feature->toStdString());
            // An unknown feature name is an argument error (exit 2), reported with the catalogue's
            // message after "--feature: ".
            if (!lookup.Feature) {
                PrintError(err,
                           QStringLiteral("--feature: ") + QString::fromStdString(lookup.Message));
                return kExitBadArguments;
            }
            query.FeatureName = QString::fromStdString(lookup.Feature->Name);
            target.LongitudeDeg = lookup.Feature->LongitudeDeg;
            target.LatitudeDeg = lookup.Feature->LatitudeDeg;
        } else {
            // With neither a colongitude nor a feature, options.Point must hold a value, because
            // it is dereferenced here.
            target.LongitudeDeg = options.Point->LongitudeDeg;
            target.LatitudeDeg = options.Point->LatitudeDeg;
        }
        target.Side = options.Side;
        target.SunHeightMinDeg = options.SunHeightMinDeg;
        target.SunHeightMaxDeg = options.SunHeightMaxDeg;
        query.Target = target;
    }
    query.SubsolarLatitude = options.SubsolarLatitude;
    query.MoonAltitudeMinDeg = options.MoonAltitudeMinDeg;
    query.Sky = options.Sky;
    query.Place = place;
    query.Zone = options.Zone;
    // Missing dates default to today in the output zone and to one year on, capped at 31 December
    // of kLastReportYear: From 2025-03-01 gives To 2026-03-01.
    query.From = options.From.value_or(now.toTimeZone(options.Zone).date());
    query.To = options.To.value_or(
        std::min(query.From.addYears(1), QDate(report::kLastReportYear, 12, 31)));
    // A From later than the cap, or an explicit To before From, ends here with kExitBadArguments,
    // before any search.
    if (query.To < query.From) {
        PrintError(err, QStringLiteral("--to: %1 is before the first date searched, %2")
                            .arg(query.To.toString(Qt::ISODate), query.From.toString(Qt::ISODate)));
        return kExitBadArguments;
    }
    query.Limit = options.Limit;
    planner::TerminatorSearchResult found = planner::FindTerminatorWindows(SearchOf(query));
    const WindowsResult result = WindowsResultOf(query, std::move(found.Windows), options.Locale);
    return Write(out, err, WriteWindows(options.Format, result, style));
}

}  // namespace plan
