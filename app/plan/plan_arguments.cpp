/*
 * Turns the selvar-plan command line into PlanOptions, or into a one-line message naming the
 * argument at fault. The kValueOptions table drives two steps: it registers each valued option
 * with QCommandLineParser, and after parsing its readers fill PlanOptions in table order. A reader
 * returns empty text on success or a refusal, which gets a "--name: " prefix. ParsePlanArguments
 * checks in this order: parse, reject repeats, return early for help or version, check the
 * combination of options given, read the values, check the date order, and last reject stray
 * arguments.
 */
#include "app/plan/plan_arguments.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/command_line/argument_checks.h"
#include "app/command_line/zone_argument.h"
#include "app/plan/plan_query.h"
#include "app/report/picked_date_time.h"

namespace plan {
namespace {

using command_line::Quoted;
using command_line::ReadDegrees;

// Reads a value into the options: an empty text when it reads, else the
// refusal that follows "--name: " in the message.
using Reader = QString (*)(const QString& value, PlanOptions& options);

// An option with a value: its name, the value's placeholder in the usage,
// and its reader.
struct ValueOption {
    const char* Name;
    const char* ValueName;
    // Called only for options the parser reports as set; it may leave its field partly written
    // when it refuses, since the whole PlanOptions is then discarded.
    Reader Read;
};

// Only when ReadDegrees accepted the text is the result checked for zero or below, so "0" reads
// but still gets the "more than 0" refusal; the accepted range is thus above 0 up to highest.
QString Tolerance(const QString& value, double highest, double& degrees) {
    const QString refusal = ReadDegrees(value, 0.0, highest, degrees);
    if (refusal.isEmpty() && degrees <= 0.0) {
        return QStringLiteral("expected more than 0 degrees, got ") + Quoted(value);
    }
    return refusal;
}

// The optional is filled even when ReadDegrees refuses, but ParsePlanArguments then returns the
// message and the options with it, so that value never reaches a caller.
QString OptionalDegrees(const QString& value, double lowest, double highest,
                        std::optional<double>& degrees) {
    double read = 0.0;
    const QString refusal = ReadDegrees(value, lowest, highest, read);
    degrees = read;
    return refusal;
}

// "A,B" as two numbers of degrees within the ranges given.
std::optional<std::pair<double, double>> DegreePair(const QString& text, double lowA, double highA,
                                                    double lowB, double highB) {
    // Exactly two comma-separated parts are needed: "5" or "1,2,3" gives nullopt. Each part is
    // trimmed, so "10, -5" reads as (10, -5). Both bounds of each range are inclusive.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto a = command_line::ParseFiniteNumber(parts[0].trimmed());
    const auto b = command_line::ParseFiniteNumber(parts[1].trimmed());
    if (!a || !b || *a < lowA || *a > highA || *b < lowB || *b > highB) {
        return std::nullopt;
    }
    return std::pair{*a, *b};
}

// Any text ParsePickedDate rejects leaves date empty and gives the refusal.
QString Date(const QString& value, std::optional<QDate>& date) {
    date = report::ParsePickedDate(value);
    return date
               ? QString()
               : QStringLiteral("expected YYYY-MM-DD, a date from 1600-01-01 to 3999-12-31, got ") +
                     Quoted(value);
}

// clang-format off
const ValueOption kValueOptions[] = {
    {"feature", "NAME", [](const QString& value, PlanOptions& options) {
         options.Feature = value;
         return QString();
     }},
    {"point", "LON,LAT", [](const QString& value, PlanOptions& options) {
         // Longitudes from -360 to 360 are accepted and then folded by std::remainder into
         // -180..180, e.g. -270 becomes 90.
         const auto pair = DegreePair(value, -360.0, 360.0, -90.0, 90.0);
         if (!pair) {
             return QStringLiteral("expected LON,LAT in degrees, selenographic longitude -360 to "
                                   "360 (east positive) and latitude -90 to 90, got ") +
                    Quoted(value);
         }
         // East positive within -180..180: 200 east is 160 west.
         options.Point = SelenographicPoint{std::remainder(pair->first, 360.0), pair->second};
         return QString();
     }},
    {"colongitude", "DEG", [](const QString& value, PlanOptions& options) {
         // emplace() creates the target here so that the tolerance reader can fill the same object
         // through value(). This works because colongitude comes before colongitude-tolerance in
         // this table.
         return ReadDegrees(value, 0.0, 360.0, options.Colongitude.emplace().ColongitudeDeg);
     }},
    {"colongitude-tolerance", "DEG", [](const QString& value, PlanOptions& options) {
         // value() cannot find the optional empty. CombinationError demands both options of the
         // pair, and a refused --colongitude returns before this reader runs.
         return Tolerance(value, 180.0, options.Colongitude.value().ToleranceDeg);
     }},
    {"lighting", "sunrise|sunset", [](const QString& value, PlanOptions& options) {
         // The match is exact and case-sensitive, so "Sunrise" is refused.
         if (value != QLatin1String("sunrise") && value != QLatin1String("sunset")) {
             return QStringLiteral("expected sunrise or sunset, got ") + Quoted(value);
         }
         options.Side = value == QLatin1String("sunrise") ? planner::Lighting::Sunrise
                                                          : planner::Lighting::Sunset;
         return QString();
     }},
    {"sun-height", "MIN,MAX", [](const QString& value, PlanOptions& options) {
         const auto pair = DegreePair(value, -90.0, 90.0, -90.0, 90.0);
         // Equal bounds are refused as well as reversed ones, e.g. "3,3" or "6,0".
         if (!pair || pair->first >= pair->second) {
             return QStringLiteral("expected MIN,MAX in degrees from -90 to 90 with MIN below "
                                   "MAX, got ") +
                    Quoted(value);
         }
         options.SunHeightMinDeg = pair->first;
         options.SunHeightMaxDeg = pair->second;
         return QString();
     }},
    {"subsolar-latitude", "DEG", [](const QString& value, PlanOptions& options) {
         // Same ordering rule as --colongitude: this emplace must run before the tolerance reader
         // below uses value().
         return ReadDegrees(value, -90.0, 90.0, options.SubsolarLatitude.emplace().LatitudeDeg);
     }},
    {"subsolar-latitude-tolerance", "DEG", [](const QString& value, PlanOptions& options) {
         // The tolerance may go up to 90 degrees here, against 180 for a colongitude.
         return Tolerance(value, 90.0, options.SubsolarLatitude.value().ToleranceDeg);
     }},
    {"from", "YYYY-MM-DD", [](const QString& value, PlanOptions& options) {
         return Date(value, options.From);
     }},
    {"to", "YYYY-MM-DD", [](const QString& value, PlanOptions& options) {
         return Date(value, options.To);
     }},
    {"moon-altitude", "DEG", [](const QString& value, PlanOptions& options) {
         // Only the bounds are checked; the minimum altitude may be negative.
         return ReadDegrees(value, -90.0, 90.0, options.MoonAltitudeMinDeg);
     }},
    {"sky", "CLASS", [](const QString& value, PlanOptions& options) {
         const auto sky = SkyClassNamed(value);
         // An unknown name keeps the previous sky class and returns the refusal.
         options.Sky = sky.value_or(options.Sky);
         return sky ? QString()
                    : QStringLiteral("expected day, civil, nautical, astronomical or night, got ") +
                          Quoted(value);
     }},
    {"min-diameter", "KM", [](const QString& value, PlanOptions& options) {
         const auto km = command_line::ParseFiniteNumber(value);
         // A value that is not a number leaves 0.0 here, and a negative one is stored too; both
         // then return the refusal. Exactly 0 is accepted.
         options.MinDiameterKm = km.value_or(0.0);
         return km && *km >= 0.0
                    ? QString()
                    : QStringLiteral("expected a number of kilometres, 0 or more, got ") +
                          Quoted(value);
     }},
    {"zone", "ZONE", [](const QString& value, PlanOptions& options) {
         return command_line::ReadZone(value, options.Zone);
     }},
    {"locale", "NAME", [](const QString& value, PlanOptions& options) {
         return command_line::ReadLocale(value, options.Locale);
     }},
    {"longitude", "DEG", [](const QString& value, PlanOptions& options) {
         // Unlike --point, the longitude is not folded: a value outside -180..180 is refused.
         return OptionalDegrees(value, -180.0, 180.0, options.Longitude);
     }},
    {"latitude", "DEG", [](const QString& value, PlanOptions& options) {
         return OptionalDegrees(value, -90.0, 90.0, options.Latitude);
     }},
    {"format", "FORMAT", [](const QString& value, PlanOptions& options) {
         // Names are matched exactly against this list; "text" sets the same value as the default.
         const std::pair<const char*, PlanFormat> formats[] = {
             {"text", PlanFormat::Text}, {"csv", PlanFormat::Csv}, {"json", PlanFormat::Json},
             {"ics", PlanFormat::ICalendar}};
         for (const auto& [name, format] : formats) {
             if (value == QLatin1String(name)) {
                 options.Format = format;
                 return QString();
             }
         }
         return QStringLiteral("expected text, csv, json or ics, got ") + Quoted(value);
     }},
    {"limit", "N", [](const QString& value, PlanOptions& options) {
         bool ok = false;
         const qulonglong limit = value.toULongLong(&ok);
         // The limit must lie from 1 up to half of size_t's maximum. Zero is refused because
         // PlanOptions uses 0 to mean no limit.
         if (!ok || limit == 0 || limit > std::numeric_limits<std::size_t>::max() / 2) {
             return QStringLiteral("expected a whole number of 1 or more, got ") + Quoted(value);
         }
         options.Limit = static_cast<std::size_t>(limit);
         return QString();
     }},
};
// clang-format on

// The options of a search that --tonight does not take, and the targets.
const char* const kSearchOnly[] = {"feature",
                                   "point",
                                   "colongitude",
                                   "colongitude-tolerance",
                                   "lighting",
                                   "subsolar-latitude",
                                   "subsolar-latitude-tolerance",
                                   "to"};
// CombinationError counts how many of these are set; without --tonight, exactly one is needed.
const char* const kTargets[] = {"feature", "point", "colongitude"};

// The options that go in pairs, the first naming the second.
const std::pair<const char*, const char*> kPairs[] = {
    {"colongitude", "colongitude-tolerance"},
    {"subsolar-latitude", "subsolar-latitude-tolerance"},
};

// What the options given say together, checked before any value is read:
// the pairs complete, one target (or --tonight and none of a search's),
// --min-diameter with --tonight only, no lighting for a colongitude.
QString CombinationError(const QCommandLineParser& parser, bool tonight) {
    const auto set = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    for (const auto& [first, second] : kPairs) {
        // A half pair is refused, and the message names the missing partner. For example,
        // --colongitude-tolerance alone gives "--colongitude-tolerance: needs --colongitude DEG".
        if (set(first) != set(second)) {
            return set(first) ? QStringLiteral("--%1: needs --%2 DEG").arg(first, second)
                              : QStringLiteral("--%1: needs --%2 DEG").arg(second, first);
        }
    }
    // With --tonight, every search-only option is refused, --to included, but --from,
    // --sun-height, --min-diameter and the place and output options pass.
    if (tonight) {
        for (const char* name : kSearchOnly) {
            if (set(name)) {
                return QStringLiteral("--%1: not used with --tonight").arg(name);
            }
        }
        return {};
    }
    // The set lambda serves as the predicate, so each target name is checked on the parser.
    const auto targets = std::count_if(std::begin(kTargets), std::end(kTargets), set);
    if (targets == 0) {
        return QStringLiteral(
            "give --feature NAME, --point LON,LAT or --colongitude DEG with "
            "--colongitude-tolerance DEG (or --tonight)");
    }
    if (targets > 1) {
        return QStringLiteral("--feature, --point and --colongitude: give only one");
    }
    // By the time this runs, --tonight has been ruled out, so --min-diameter is refused for every
    // search.
    if (set("min-diameter")) {
        return QStringLiteral("--min-diameter: used with --tonight only");
    }
    // These two checks only bite for a colongitude target; with --feature or --point, both options
    // are allowed.
    for (const char* name : {"lighting", "sun-height"}) {
        if (set("colongitude") && set(name)) {
            return QStringLiteral(
                       "--%1: not used with --colongitude, which fixes the lighting by itself")
                .arg(name);
        }
    }
    return {};
}

}  // namespace

// Help and version short-circuit before any combination or value check, so "--help" without a
// target still succeeds.
std::variant<PlanOptions, QString> ParsePlanArguments(const QStringList& arguments) {
    // The same list feeds both the parser and RepeatedOptionError.
    QList<QCommandLineOption> all;
    for (const ValueOption& option : kValueOptions) {
        all.append(QCommandLineOption(QString::fromLatin1(option.Name), QString(),
                                      QString::fromLatin1(option.ValueName)));
    }
    const QCommandLineOption tonight(QStringLiteral("tonight"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    all << tonight << help << version;

    QCommandLineParser parser;
    // A single-dash word such as "-feature" is read as the long option "feature", not as the
    // letters f, e, a.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(all);
    // parse() is used rather than process(), so a bad command line comes back as a message here
    // instead of ending the program.
    if (!parser.parse(arguments)) {
        // Names the unknown option or the missing value, as typed.
        return command_line::PrintableLine(parser.errorText());
    }
    if (const QString repeated = command_line::RepeatedOptionError(parser, all);
        !repeated.isEmpty()) {
        return repeated;
    }
    PlanOptions options;
    options.Help = parser.isSet(help);
    options.Version = parser.isSet(version);
    if (options.Help || options.Version) {
        return options;
    }
    options.Tonight = parser.isSet(tonight);
    // Checked before any reader runs, so readers may rely on the combinations being valid, as the
    // tolerance readers do with value().
    if (const QString error = CombinationError(parser, options.Tonight); !error.isEmpty()) {
        return error;
    }
    // Readers run in table order, not in the order typed; the first refusal stops the loop.
    for (const ValueOption& option : kValueOptions) {
        const QString name = QString::fromLatin1(option.Name);
        if (!parser.isSet(name)) {
            continue;
        }
        const QString value = parser.value(name);
        if (const QString refusal = option.Read(value, options); !refusal.isEmpty()) {
            // For example, "--point 400,0" returns "--point: expected LON,LAT in degrees, …, got"
            // followed by the quoted value.
            return QStringLiteral("--") + name + QStringLiteral(": ") + refusal;
        }
    }
    // Only when both dates are given; an equal --from and --to passes, as a single whole day.
    if (options.From && options.To && *options.To < *options.From) {
        return QStringLiteral("--to: %1 is before --from %2")
            .arg(options.To->toString(Qt::ISODate), options.From->toString(Qt::ISODate));
    }
    // Checked last: an option whose value is missing takes the next
    // argument, and its own message says so better.
    if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named.
        return QStringLiteral("unexpected argument ") + Quoted(parser.positionalArguments()[0]);
    }
    return options;
}
// The defaults named in this text match the initializers of PlanOptions: sun height 0,6, Moon
// altitude 15, nautical sky, 20 km, no limit.
QString PlanUsage() {
    return QStringLiteral(
        "Usage: selvar-plan --feature NAME [OPTION]...\n"
        "  or:  selvar-plan --point LON,LAT [OPTION]...\n"
        "  or:  selvar-plan --colongitude DEG --colongitude-tolerance DEG [OPTION]...\n"
        "  or:  selvar-plan --tonight [OPTION]...\n"
        "\n"
        "Finds every window in which a lunar feature stands at sunrise or sunset\n"
        "lighting (the Sun low over it) while the Moon is high enough in a dark\n"
        "enough sky at your place; or, with --tonight, lists the named features on\n"
        "the terminator tonight, largest first.\n"
        "\n"
        "  --feature NAME      an IAU feature name (case, accents and blanks do not count)\n"
        "  --point LON,LAT     a selenographic point, degrees, east and north positive\n"
        "  --colongitude DEG, --colongitude-tolerance DEG\n"
        "                      the Sun at a colongitude, for repeat illumination\n"
        "  --lighting sunrise|sunset\n"
        "                      the Sun's height over the point rising or falling\n"
        "                      (default: sunrise)\n"
        "  --sun-height MIN,MAX  the band of the Sun's height over it (default: 0,6)\n"
        "  --subsolar-latitude DEG, --subsolar-latitude-tolerance DEG\n"
        "                      the Sun's selenographic latitude within a tolerance\n"
        "  --from, --to YYYY-MM-DD  local dates searched, both whole (default: today to\n"
        "                      one year later); with --tonight, --from picks the night\n"
        "  --moon-altitude DEG the Moon's topocentric altitude at least (default: 15)\n"
        "  --sky CLASS         the sky at least as dark as day, civil, nautical,\n"
        "                      astronomical (twilight) or night (default: nautical,\n"
        "                      the Sun at or below -6 degrees)\n"
        "  --min-diameter KM   with --tonight: the smallest feature listed (default: 20)\n"
        "  --zone ZONE         a zone id such as Europe/Berlin, UTC or UTC+01:00\n"
        "                      (default: the system's)\n"
        "  --locale NAME       the decimal separator of the text table (default: the\n"
        "                      system's)\n"
        "  --longitude DEG, --latitude DEG\n"
        "                      your place, east and north positive (default: the place\n"
        "                      stored by the Selvar window, which is only read)\n"
        "  --format FORMAT     text (an aligned table), csv, json (one array) or ics\n"
        "                      (iCalendar, one event a window) (default: text)\n"
        "  --limit N           the first N windows or features only (default: all)\n"
        "  --help              this text\n"
        "  --version           print the version and exit\n"
        "\n"
        "Times are local, in ISO 8601 with the offset in csv and json. Exit status: 0\n"
        "success, also when nothing is found; 1 an unreadable stored setting or a\n"
        "result that cannot be written; 2 a bad argument or an unknown feature.\n");
}

}  // namespace plan
