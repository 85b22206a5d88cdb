/*
 * Turns selvar-report's arguments into ReportOptions or a one-line refusal. Every option is
 * registered with QCommandLineParser, then the checks run in a fixed order: parse errors, repeats,
 * help and version, options that exclude each other, each value through its table entry, stray
 * arguments, and last the marked feature's lookup. The first failure found is the message
 * returned, so this order decides which of several faults the user sees. kValueOptions gives both
 * the names registered with the parser and their readers, so one entry adds an option to both.
 */
#include "app/report/report_arguments.h"

#include <QCommandLineParser>

#include "app/command_line/argument_checks.h"
#include "app/command_line/zone_argument.h"
#include "app/details/picture_view.h"
#include "app/report/picked_date_time.h"
#include "planner/lunar_features_text.h"

namespace report {

namespace {

using command_line::Quoted;

// An option with a value: its name, the value's placeholder in the usage,
// and how the value is read into the options: an empty text when it reads,
// else the refusal that follows "--name: " in the message.
struct ValueOption {
    const char* Name;
    const char* ValueName;
    // Each reader fills its own field of the options. Only the returned text tells success, and a
    // failing reader may leave that field holding a rejected or empty value.
    QString (*Read)(const QString& value, ReportOptions& options);
};

// `coordinate` is written only on success, so a refused value leaves it absent. The accepted range
// is symmetric, from -limit to limit.
QString ReadCoordinate(const QString& value, double limit, std::optional<double>& coordinate) {
    double degrees = 0.0;
    const QString refusal = command_line::ReadDegrees(value, -limit, limit, degrees);
    if (refusal.isEmpty()) {
        coordinate = degrees;
    }
    return refusal;
}

// clang-format off
const ValueOption kValueOptions[] = {
    {"date", "YYYY-MM-DD", [](const QString& value, ReportOptions& options) {
         // On failure Date is reset to empty, and the refusal ends the parse. The range in the
         // message is written out here and must follow kFirstReportYear and kLastReportYear by
         // hand.
         options.Date = ParsePickedDate(value);
         return options.Date ? QString()
                             : QStringLiteral("expected YYYY-MM-DD, a date from 1600-01-01 to "
                                              "3999-12-31, got ") + Quoted(value);
     }},
    {"time", "HH:MM[:SS]", [](const QString& value, ReportOptions& options) {
         options.Time = ParsePickedTime(value);
         return options.Time ? QString()
                             : QStringLiteral("expected HH:MM or HH:MM:SS, got ") + Quoted(value);
     }},
    {"zone", "ZONE", [](const QString& value, ReportOptions& options) {
         // emplace makes Zone hold a fresh QTimeZone for ReadZone to write into, so Zone is
         // present from here even when the value is refused.
         return command_line::ReadZone(value, options.Zone.emplace());
     }},
    {"locale", "NAME", [](const QString& value, ReportOptions& options) {
         return command_line::ReadLocale(value, options.Locale);
     }},
    {"longitude", "DEG", [](const QString& value, ReportOptions& options) {
         return ReadCoordinate(value, 180.0, options.Longitude);
     }},
    {"latitude", "DEG", [](const QString& value, ReportOptions& options) {
         return ReadCoordinate(value, 90.0, options.Latitude);
     }},
    {"decimals", "0|1", [](const QString& value, ReportOptions& options) {
         if (value != QLatin1String("0") && value != QLatin1String("1")) {
             return QStringLiteral("expected 0 or 1, got ") + Quoted(value);
         }
         // "0" means whole degrees, so IntegerDegrees becomes true, and "1" makes it false. Any
         // other text, "00" or " 1" included, is refused above.
         options.IntegerDegrees = value == QLatin1String("0");
         return QString();
     }},
    {"picture", "FILE.png", [](const QString& value, ReportOptions& options) {
         options.Picture.File = value;
         // At least one character must come before the extension, so ".png" alone is refused while
         // "Moon.PNG" is accepted. File is set even when the value is refused.
         return value.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) && value.size() > 4
                    ? QString()
                    : QStringLiteral("expected the name of a .png file, got ") + Quoted(value);
     }},
    {"picture-size", "N", [](const QString& value, ReportOptions& options) {
         bool ok = false;
         // toInt fails on text such as "12px" or an empty value and leaves ok false. "4097" reads
         // but is out of range. The bounds in the message are written out and must follow
         // kMinPictureSize and kMaxPictureSize by hand.
         options.Picture.Size = value.toInt(&ok);
         return ok && options.Picture.Size >= kMinPictureSize &&
                        options.Picture.Size <= kMaxPictureSize
                    ? QString()
                    : QStringLiteral("expected a whole number of pixels from 16 to 4096, got ") +
                          Quoted(value);
     }},
    {"orientation", "NAME", [](const QString& value, ReportOptions& options) {
         const auto view = details::OrientationNamed(value);
         // An unknown name still leaves NorthUp in place, and the refusal returned below ends the
         // parse.
         options.Picture.View = view.value_or(moon_view::Orientation::NorthUp);
         return view ? QString()
                     : QStringLiteral("expected north-up, south-up, mirror or zenith-up, got ") +
                           Quoted(value);
     }},
    {"mark", "FEATURE", [](const QString& value, ReportOptions& options) {
         // The name is only trimmed and checked for blanks here, so "  " is refused. MarkerNamed
         // looks it up in the catalogue after every option has been read.
         options.Picture.Mark = value.trimmed();
         return !options.Picture.Mark.isEmpty()
                    ? QString()
                    : QStringLiteral("expected the name of a lunar feature, got ") + Quoted(value);
     }},
};

// The feature a picture marks, from the built-in list; the list's message
// (with the close names) for a name it does not know.
std::variant<moon_view::FeatureMarker, QString> MarkerNamed(const QString& name) {
    // The catalogue's own spelling and coordinates go into the marker, not the name as typed.
    const planner::FeatureLookup lookup =
        planner::LunarFeatureCatalogue().Find(name.toStdString());
    if (lookup.Feature == nullptr) {
        return QString::fromStdString(lookup.Message);
    }
    return moon_view::FeatureMarker{
        QString::fromStdString(lookup.Feature->Name),
        {lookup.Feature->LongitudeDeg, lookup.Feature->LatitudeDeg}};
}

// Options that only shape the picture.
constexpr const char* kPictureOptions[] = {"picture-size", "orientation", "mark"};
// clang-format on

}  // namespace

std::variant<ReportOptions, QString> ParseReportArguments(const QStringList& arguments) {
    QList<QCommandLineOption> all;
    // Each value option is registered without a description, because the help text comes from
    // ReportUsage instead.
    for (const ValueOption& option : kValueOptions) {
        all.append(QCommandLineOption(QString::fromLatin1(option.Name), QString(),
                                      QString::fromLatin1(option.ValueName)));
    }
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption batch(QStringLiteral("batch"));
    const QCommandLineOption details(QStringLiteral("details"));
    // The option is registered under both help and h, so -h, --help and -help all set it.
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    all << json << batch << details << help << version;

    QCommandLineParser parser;
    // In this mode "-date" reads as "--date", never as the letters d, a, t and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(all);
    if (!parser.parse(arguments)) {
        // Names the unknown option or the missing value, as typed.
        return command_line::PrintableLine(parser.errorText());
    }
    // QCommandLineParser itself accepts an option given twice. This check refuses it, as the usage
    // says each option may be given once.
    if (const QString repeated = command_line::RepeatedOptionError(parser, all);
        !repeated.isEmpty()) {
        return repeated;
    }

    ReportOptions options;
    options.Help = parser.isSet(help);
    options.Version = parser.isSet(version);
    options.Format = parser.isSet(json) ? ReportFormat::Json : ReportFormat::Text;
    options.Batch = parser.isSet(batch);
    options.Details = parser.isSet(details);
    // Help and version return before any value is read, so "--help --date nonsense" still prints
    // the help.
    if (options.Help || options.Version) {
        return options;
    }
    // These conflicts are refused before the values are read, so "--batch --date 2024-13-01"
    // reports the conflict, not the bad date.
    for (const char* dated : {"date", "time"}) {
        if (options.Batch && parser.isSet(QString::fromLatin1(dated))) {
            return QStringLiteral(
                       "--%1: not used with --batch, which reads the dates and times "
                       "from standard input")
                .arg(QString::fromLatin1(dated));
        }
    }
    const bool picture = parser.isSet(QStringLiteral("picture"));
    if (options.Batch && picture) {
        return QStringLiteral("--picture: not used with --batch, which has many instants");
    }
    // These options are checked by name alone, so even a valid "--picture-size 512" is refused
    // without --picture.
    for (const char* shaping : kPictureOptions) {
        if (!picture && parser.isSet(QString::fromLatin1(shaping))) {
            return QStringLiteral("--%1: used only with --picture FILE.png")
                .arg(QString::fromLatin1(shaping));
        }
    }
    // Values are read in table order, and the first refusal ends the parse. Given both a bad
    // --date and a bad --latitude, only the date is named.
    for (const ValueOption& option : kValueOptions) {
        const QString name = QString::fromLatin1(option.Name);
        if (!parser.isSet(name)) {
            continue;
        }
        const QString value = parser.value(name);
        QString refusal = option.Read(value, options);
        if (refusal.isEmpty()) {
            continue;
        }
        // Longitude comes before latitude in the table, so by now it has read within -180 to 180.
        // Whatever SwappedPlaceHint returns for the two values is appended to the latitude's
        // refusal.
        if (name == QLatin1String("latitude") && parser.isSet(QStringLiteral("longitude"))) {
            refusal +=
                command_line::SwappedPlaceHint(value, parser.value(QStringLiteral("longitude")));
        }
        return QStringLiteral("--") + name + QStringLiteral(": ") + refusal;
    }
    // Checked last: an option whose value is missing takes the next
    // argument, and its own message says so better.
    if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named.
        return QStringLiteral("unexpected argument ") + Quoted(parser.positionalArguments()[0]);
    }
    // The feature is looked up only after every other check has passed, so a misspelt feature is
    // reported only once the rest of the command line reads.
    if (!options.Picture.Mark.isEmpty()) {
        auto marker = MarkerNamed(options.Picture.Mark);
        if (const QString* message = std::get_if<QString>(&marker)) {
            return QStringLiteral("--mark: ") + *message;
        }
        // Marker is set only here, after a successful lookup, while Mark keeps the text as typed.
        options.Picture.Marker = std::get<moon_view::FeatureMarker>(marker);
    }
    return options;
}

// The ranges and defaults written here are plain text. They follow kFirstReportYear,
// kLastReportYear, kMinPictureSize, kMaxPictureSize and PictureRequest's Size only by hand.
QString ReportUsage() {
    return QStringLiteral(
        "Usage: selvar-report [OPTION]...\n"
        "\n"
        "Prints every text the Selvar window shows for a local date and time:\n"
        "co-longitude and terminators, phase, principal phases of the month,\n"
        "moonrise and moonset, right ascension and declination.\n"
        "\n"
        "  --date YYYY-MM-DD   local date, 1600-01-01 to 3999-12-31 (default: today)\n"
        "  --time HH:MM[:SS]   local time (default: now)\n"
        "  --zone ZONE         time zone id such as Europe/Berlin, UTC, or a fixed offset\n"
        "                      UTC+hh[:mm] (ahead of UT) or UTC-hh[:mm] (default: the\n"
        "                      system's zone)\n"
        "  --locale NAME       locale such as en_GB or de_DE for the date and number\n"
        "                      formats (default: the system's)\n"
        "  --longitude DEG     observer's longitude, -180 to 180, east positive\n"
        "  --latitude DEG      observer's latitude, -90 to 90, north positive\n"
        "  --decimals 0|1      co-longitude in whole degrees (0) or with one decimal (1)\n"
        "                      (longitude, latitude and decimals default to the stored\n"
        "                      settings of the window, which are only read)\n"
        "  --json              one JSON object instead of 'name: text' lines\n"
        "  --batch             read 'YYYY-MM-DD HH:MM:SS' lines (UTF-8) from standard\n"
        "                      input and print one result per line (a blank line between\n"
        "                      blocks, or one JSON object per line); a bad line gives an\n"
        "                      error result and the batch goes on\n"
        "  --details           also the precise figures: colongitude, libration,\n"
        "                      illumination, position, altitude and azimuth, the sky,\n"
        "                      rise, transit and set of the local date, next phases\n"
        "                      (with --json under the key \"Details\")\n"
        "  --picture FILE.png  write the picture of the Moon at that instant, as seen\n"
        "                      from the place\n"
        "  --picture-size N    its width and height in pixels, 16 to 4096 (default 512)\n"
        "  --orientation NAME  north-up (default; eye, binoculars), south-up\n"
        "                      (telescope), mirror (star diagonal) or zenith-up (as in\n"
        "                      the sky at the place)\n"
        "  --mark FEATURE      ring and name a lunar feature, such as Copernicus\n"
        "  --help              print this help and exit\n"
        "  --version           print the version and exit\n"
        "\n"
        "Exit status: 0 success; 1 a local time that does not exist in the zone (the\n"
        "hour skipped when the clocks go forward), an unreadable or non-finite stored\n"
        "setting, output that cannot be written or input that cannot be read, a\n"
        "picture that could not be written, or, with --batch, at least one line that\n"
        "gave an error; 2 a bad argument (each option may be given once).\n");
}

}  // namespace report
