#include "app/report/report_arguments.h"

#include <QCommandLineParser>
#include <cmath>

#include "app/report/picked_date_time.h"

namespace report {

namespace {

QString Quoted(const QString& value) {
    return QStringLiteral("'") + value + QStringLiteral("'");
}

// A finite decimal number in the C locale ("-116.6611"); no range is
// enforced, as for the stored preferences.
std::optional<double> ParseDegrees(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// QLocale falls back to the C locale for a name it does not know.
bool IsKnownLocale(const QString& name, const QLocale& locale) {
    return locale.language() != QLocale::C || name == QLatin1String("C") ||
           name == QLatin1String("POSIX");
}

}  // namespace

std::variant<ReportOptions, QString> ParseReportArguments(const QStringList& arguments) {
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption time(QStringLiteral("time"), QString(), QStringLiteral("HH:MM[:SS]"));
    const QCommandLineOption zone(QStringLiteral("zone"), QString(), QStringLiteral("ZONE"));
    const QCommandLineOption locale(QStringLiteral("locale"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption longitude(QStringLiteral("longitude"), QString(),
                                       QStringLiteral("DEG"));
    const QCommandLineOption latitude(QStringLiteral("latitude"), QString(), QStringLiteral("DEG"));
    const QCommandLineOption decimals(QStringLiteral("decimals"), QString(), QStringLiteral("0|1"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption batch(QStringLiteral("batch"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({date, time, zone, locale, longitude, latitude, decimals, json, batch, help});
    if (!parser.parse(arguments)) {
        return parser.errorText();  // names the unknown option or the missing value
    }

    ReportOptions options;
    options.Help = parser.isSet(help);
    options.Json = parser.isSet(json);
    options.Batch = parser.isSet(batch);
    if (options.Help) {
        return options;
    }
    if (options.Batch && (parser.isSet(date) || parser.isSet(time))) {
        return QStringLiteral(
                   "--%1: not used with --batch, which reads the dates and times "
                   "from standard input")
            .arg(parser.isSet(date) ? QStringLiteral("date") : QStringLiteral("time"));
    }
    if (parser.isSet(date)) {
        options.Date = ParsePickedDate(parser.value(date));
        if (!options.Date) {
            return QStringLiteral(
                       "--date: expected YYYY-MM-DD, a date from 1600-01-01 to "
                       "3999-12-31, got ") +
                   Quoted(parser.value(date));
        }
    }
    if (parser.isSet(time)) {
        options.Time = ParsePickedTime(parser.value(time));
        if (!options.Time) {
            return QStringLiteral("--time: expected HH:MM or HH:MM:SS, got ") +
                   Quoted(parser.value(time));
        }
    }
    if (parser.isSet(zone)) {
        options.Zone = QTimeZone(parser.value(zone).toUtf8());
        if (!options.Zone.isValid()) {
            return QStringLiteral("--zone: unknown time zone ") + Quoted(parser.value(zone));
        }
    }
    if (parser.isSet(locale)) {
        options.Locale = QLocale(parser.value(locale));
        if (!IsKnownLocale(parser.value(locale), options.Locale)) {
            return QStringLiteral("--locale: unknown locale ") + Quoted(parser.value(locale));
        }
    }
    if (parser.isSet(longitude)) {
        options.Longitude = ParseDegrees(parser.value(longitude));
        if (!options.Longitude) {
            return QStringLiteral("--longitude: expected a finite number of degrees, got ") +
                   Quoted(parser.value(longitude));
        }
    }
    if (parser.isSet(latitude)) {
        options.Latitude = ParseDegrees(parser.value(latitude));
        if (!options.Latitude) {
            return QStringLiteral("--latitude: expected a finite number of degrees, got ") +
                   Quoted(parser.value(latitude));
        }
    }
    if (parser.isSet(decimals)) {
        const QString value = parser.value(decimals);
        if (value != QLatin1String("0") && value != QLatin1String("1")) {
            return QStringLiteral("--decimals: expected 0 or 1, got ") + Quoted(value);
        }
        options.IntegerDegrees = value == QLatin1String("0");
    }
    // Checked last: an option whose value is missing takes the next
    // argument, and its own message says so better.
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("unexpected argument ") + Quoted(parser.positionalArguments()[0]);
    }
    return options;
}

QString ReportUsage() {
    return QStringLiteral(
        "Usage: selvar-report [--date YYYY-MM-DD] [--time HH:MM[:SS]] [--zone ZONE]\n"
        "                     [--locale NAME] [--longitude DEG] [--latitude DEG]\n"
        "                     [--decimals 0|1] [--json] [--batch]\n"
        "\n"
        "Prints every text the Selvar window shows for a local date and time:\n"
        "co-longitude and terminators, phase, principal phases of the month,\n"
        "moonrise and moonset, right ascension and declination.\n"
        "\n"
        "  --date YYYY-MM-DD   local date, 1600-01-01 to 3999-12-31 (default: today)\n"
        "  --time HH:MM[:SS]   local time (default: now)\n"
        "  --zone ZONE         time zone id such as Europe/Berlin (default: the system's)\n"
        "  --locale NAME       locale such as en_GB or de_DE for the date and number\n"
        "                      formats (default: the system's)\n"
        "  --longitude DEG     observer's longitude, east positive\n"
        "  --latitude DEG      observer's latitude, north positive\n"
        "  --decimals 0|1      co-longitude in whole degrees (0) or with one decimal (1)\n"
        "                      (longitude, latitude and decimals default to the stored\n"
        "                      settings of the window, which are only read)\n"
        "  --json              one JSON object instead of 'name: text' lines\n"
        "  --batch             read 'YYYY-MM-DD HH:MM:SS' lines from standard input and\n"
        "                      print one result per line (a blank line between blocks,\n"
        "                      or one JSON object per line); a bad line gives an error\n"
        "                      result and the batch goes on\n"
        "  --help              this text\n"
        "\n"
        "Exit status: 0 success; 1 a local time that does not exist in the zone (the\n"
        "hour skipped when the clocks go forward), an unreadable stored setting, or,\n"
        "with --batch, at least one line that gave an error; 2 a bad argument.\n");
}

}  // namespace report
