#include "app/plan/plan_arguments.h"

#include <QCommandLineParser>
#include <limits>

#include "app/command_line/argument_checks.h"
#include "app/command_line/zone_argument.h"
#include "app/plan/plan_query.h"
#include "app/report/picked_date_time.h"

namespace plan {
namespace {

using command_line::ParseDegrees;
using command_line::Quoted;

QCommandLineOption ValueOption(const char* name, const char* valueName) {
    return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

// "A,B" as two numbers of degrees within the ranges given.
std::optional<std::pair<double, double>> ParseDegreePair(const QString& text, double lowA,
                                                         double highA, double lowB, double highB) {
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

}  // namespace

std::variant<PlanOptions, QString> ParsePlanArguments(const QStringList& arguments) {
    const QCommandLineOption feature = ValueOption("feature", "NAME");
    const QCommandLineOption point = ValueOption("point", "LON,LAT");
    const QCommandLineOption colongitude = ValueOption("colongitude", "DEG");
    const QCommandLineOption colongitudeTolerance = ValueOption("colongitude-tolerance", "DEG");
    const QCommandLineOption lighting = ValueOption("lighting", "sunrise|sunset");
    const QCommandLineOption sunHeight = ValueOption("sun-height", "MIN,MAX");
    const QCommandLineOption subsolar = ValueOption("subsolar-latitude", "DEG");
    const QCommandLineOption subsolarTolerance = ValueOption("subsolar-latitude-tolerance", "DEG");
    const QCommandLineOption from = ValueOption("from", "YYYY-MM-DD");
    const QCommandLineOption to = ValueOption("to", "YYYY-MM-DD");
    const QCommandLineOption moonAltitude = ValueOption("moon-altitude", "DEG");
    const QCommandLineOption sky = ValueOption("sky", "CLASS");
    const QCommandLineOption zone = ValueOption("zone", "ZONE");
    const QCommandLineOption locale = ValueOption("locale", "NAME");
    const QCommandLineOption longitude = ValueOption("longitude", "DEG");
    const QCommandLineOption latitude = ValueOption("latitude", "DEG");
    const QCommandLineOption format = ValueOption("format", "FORMAT");
    const QCommandLineOption limit = ValueOption("limit", "N");
    const QCommandLineOption tonight(QStringLiteral("tonight"));
    const QCommandLineOption minDiameter = ValueOption("min-diameter", "KM");
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QList<QCommandLineOption> all = {feature,  point,     colongitude,  colongitudeTolerance,
                                           lighting, sunHeight, subsolar,     subsolarTolerance,
                                           from,     to,        moonAltitude, sky,
                                           zone,     locale,    longitude,    latitude,
                                           format,   limit,     tonight,      minDiameter,
                                           help};

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(all);
    if (!parser.parse(arguments)) {
        return parser.errorText();  // names the unknown option or the missing value
    }
    if (const QString repeated = command_line::RepeatedOptionError(parser, all);
        !repeated.isEmpty()) {
        return repeated;
    }

    PlanOptions options;
    options.Help = parser.isSet(help);
    if (options.Help) {
        return options;
    }
    options.Tonight = parser.isSet(tonight);
    QString error;
    const auto degrees = [&](const QCommandLineOption& option, double lowest, double highest) {
        return ParseDegrees(parser.value(option), lowest, highest, option.names().constFirst(),
                            error);
    };

    // What the search is for.
    const QList<QCommandLineOption> targets = {feature, point, colongitude};
    const QList<QCommandLineOption> searchOnly = {
        feature,  point,    colongitude,       colongitudeTolerance,
        lighting, subsolar, subsolarTolerance, to};
    if (parser.isSet(colongitude) != parser.isSet(colongitudeTolerance)) {
        return parser.isSet(colongitude)
                   ? QStringLiteral("--colongitude: needs --colongitude-tolerance DEG")
                   : QStringLiteral("--colongitude-tolerance: needs --colongitude DEG");
    }
    if (options.Tonight) {
        for (const QCommandLineOption& option : searchOnly) {
            if (parser.isSet(option)) {
                return QStringLiteral("--%1: not used with --tonight")
                    .arg(option.names().constFirst());
            }
        }
    } else {
        int given = 0;
        for (const QCommandLineOption& option : targets) {
            given += parser.isSet(option) ? 1 : 0;
        }
        if (given != 1) {
            return given == 0
                       ? QStringLiteral(
                             "give --feature NAME, --point LON,LAT or --colongitude DEG "
                             "with --colongitude-tolerance DEG (or --tonight)")
                       : QStringLiteral("--feature, --point and --colongitude: give only one");
        }
        if (parser.isSet(minDiameter)) {
            return QStringLiteral("--min-diameter: used with --tonight only");
        }
    }
    if (parser.isSet(feature)) {
        options.Feature = parser.value(feature);
    }
    if (parser.isSet(point)) {
        const auto pair = ParseDegreePair(parser.value(point), -360.0, 360.0, -90.0, 90.0);
        if (!pair) {
            return QStringLiteral(
                       "--point: expected LON,LAT in degrees, selenographic longitude -360 to "
                       "360 (east positive) and latitude -90 to 90, got ") +
                   Quoted(parser.value(point));
        }
        options.Point = SelenographicPoint{pair->first, pair->second};
    }
    if (parser.isSet(colongitude)) {
        for (const QCommandLineOption& option : {lighting, sunHeight}) {
            if (parser.isSet(option)) {
                return QStringLiteral(
                           "--%1: not used with --colongitude, which fixes the "
                           "lighting by itself")
                    .arg(option.names().constFirst());
            }
        }
        const auto value = degrees(colongitude, 0.0, 360.0);
        if (!value) {
            return error;
        }
        const auto tolerance = degrees(colongitudeTolerance, 0.0, 180.0);
        if (!tolerance || *tolerance <= 0.0) {
            return tolerance ? QStringLiteral(
                                   "--colongitude-tolerance: expected more than 0 "
                                   "degrees, got ") +
                                   Quoted(parser.value(colongitudeTolerance))
                             : error;
        }
        options.Colongitude = planner::ColongitudeTarget{*value, *tolerance};
    }
    if (parser.isSet(lighting)) {
        const QString value = parser.value(lighting);
        if (value != QLatin1String("sunrise") && value != QLatin1String("sunset")) {
            return QStringLiteral("--lighting: expected sunrise or sunset, got ") + Quoted(value);
        }
        options.Side = value == QLatin1String("sunrise") ? planner::Lighting::Sunrise
                                                         : planner::Lighting::Sunset;
    }
    if (parser.isSet(sunHeight)) {
        const auto pair = ParseDegreePair(parser.value(sunHeight), -90.0, 90.0, -90.0, 90.0);
        if (!pair || pair->first >= pair->second) {
            return QStringLiteral(
                       "--sun-height: expected MIN,MAX in degrees from -90 to 90 with MIN "
                       "below MAX, got ") +
                   Quoted(parser.value(sunHeight));
        }
        options.SunHeightMinDeg = pair->first;
        options.SunHeightMaxDeg = pair->second;
    }
    if (parser.isSet(subsolar) != parser.isSet(subsolarTolerance)) {
        return parser.isSet(subsolar)
                   ? QStringLiteral("--subsolar-latitude: needs --subsolar-latitude-tolerance DEG")
                   : QStringLiteral("--subsolar-latitude-tolerance: needs --subsolar-latitude DEG");
    }
    if (parser.isSet(subsolar)) {
        const auto value = degrees(subsolar, -90.0, 90.0);
        if (!value) {
            return error;
        }
        const auto tolerance = degrees(subsolarTolerance, 0.0, 90.0);
        if (!tolerance || *tolerance <= 0.0) {
            return tolerance ? QStringLiteral(
                                   "--subsolar-latitude-tolerance: expected more than "
                                   "0 degrees, got ") +
                                   Quoted(parser.value(subsolarTolerance))
                             : error;
        }
        options.SubsolarLatitude = planner::SubsolarLatitudeLimit{*value, *tolerance};
    }

    // When and where.
    for (const auto& [option, date] :
         {std::pair{&from, &options.From}, std::pair{&to, &options.To}}) {
        if (parser.isSet(*option)) {
            *date = report::ParsePickedDate(parser.value(*option));
            if (!*date) {
                return QStringLiteral(
                           "--%1: expected YYYY-MM-DD, a date from 1600-01-01 to "
                           "3999-12-31, got %2")
                    .arg(option->names().constFirst(), Quoted(parser.value(*option)));
            }
        }
    }
    if (options.From && options.To && *options.To < *options.From) {
        return QStringLiteral("--to: %1 is before --from %2")
            .arg(options.To->toString(Qt::ISODate), options.From->toString(Qt::ISODate));
    }
    if (parser.isSet(moonAltitude)) {
        const auto value = degrees(moonAltitude, -90.0, 90.0);
        if (!value) {
            return error;
        }
        options.MoonAltitudeMinDeg = *value;
    }
    if (parser.isSet(sky)) {
        const auto value = SkyClassNamed(parser.value(sky));
        if (!value) {
            return QStringLiteral(
                       "--sky: expected day, civil, nautical, astronomical or night, got ") +
                   Quoted(parser.value(sky));
        }
        options.Sky = *value;
    }
    if (parser.isSet(minDiameter)) {
        const auto value = command_line::ParseFiniteNumber(parser.value(minDiameter));
        if (!value || *value < 0.0) {
            return QStringLiteral(
                       "--min-diameter: expected a number of kilometres, 0 or more, "
                       "got ") +
                   Quoted(parser.value(minDiameter));
        }
        options.MinDiameterKm = *value;
    }
    if (parser.isSet(zone)) {
        auto parsed = command_line::ParseZone(parser.value(zone));
        if (const QString* message = std::get_if<QString>(&parsed)) {
            return QStringLiteral("--zone: ") + *message;
        }
        options.Zone = std::get<QTimeZone>(parsed);
    }
    if (parser.isSet(locale)) {
        if (!command_line::IsKnownLocale(parser.value(locale))) {
            return QStringLiteral("--locale: unknown locale ") + Quoted(parser.value(locale));
        }
        options.Locale = QLocale(parser.value(locale));
    }
    if (parser.isSet(longitude)) {
        options.Longitude = degrees(longitude, -180.0, 180.0);
        if (!options.Longitude) {
            return error;
        }
    }
    if (parser.isSet(latitude)) {
        options.Latitude = degrees(latitude, -90.0, 90.0);
        if (!options.Latitude) {
            return error;
        }
    }
    if (parser.isSet(format)) {
        const QString value = parser.value(format);
        const std::pair<const char*, PlanFormat> formats[] = {{"text", PlanFormat::Text},
                                                              {"csv", PlanFormat::Csv},
                                                              {"json", PlanFormat::Json},
                                                              {"ics", PlanFormat::ICalendar}};
        const auto found = std::find_if(std::begin(formats), std::end(formats), [&](const auto& f) {
            return value == QLatin1String(f.first);
        });
        if (found == std::end(formats)) {
            return QStringLiteral("--format: expected text, csv, json or ics, got ") +
                   Quoted(value);
        }
        options.Format = found->second;
    }
    if (parser.isSet(limit)) {
        bool ok = false;
        const qulonglong value = parser.value(limit).toULongLong(&ok);
        if (!ok || value == 0 || value > std::numeric_limits<std::size_t>::max() / 2) {
            return QStringLiteral("--limit: expected a whole number of 1 or more, got ") +
                   Quoted(parser.value(limit));
        }
        options.Limit = static_cast<std::size_t>(value);
    }
    // Checked last: an option whose value is missing takes the next
    // argument, and its own message says so better.
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("unexpected argument ") + Quoted(parser.positionalArguments()[0]);
    }
    return options;
}

QString PlanUsage() {
    return QStringLiteral(
        "Usage: selvar-plan (--feature NAME | --point LON,LAT | --colongitude DEG\n"
        "                    --colongitude-tolerance DEG)\n"
        "                   [--lighting sunrise|sunset] [--sun-height MIN,MAX]\n"
        "                   [--subsolar-latitude DEG --subsolar-latitude-tolerance DEG]\n"
        "                   [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--moon-altitude DEG]\n"
        "                   [--sky day|civil|nautical|astronomical|night]\n"
        "                   [--zone ZONE] [--locale NAME] [--longitude DEG] [--latitude DEG]\n"
        "                   [--format text|csv|json|ics] [--limit N]\n"
        "       selvar-plan --tonight [--min-diameter KM] [--from YYYY-MM-DD]\n"
        "                   [--sun-height MIN,MAX] [--moon-altitude DEG] [--sky CLASS]\n"
        "                   [place and output options]\n"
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
        "\n"
        "Times are local, in ISO 8601 with the offset in csv and json. Exit status: 0\n"
        "success, also when nothing is found; 1 an unreadable stored setting; 2 a bad\n"
        "argument or an unknown feature.\n");
}

}  // namespace plan
