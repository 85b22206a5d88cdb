// selvar-report's precise figures (--details) and picture (--picture), run
// as the program.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include "app/display/window_lines.h"
#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "report_process.h"

namespace {

// Berlin, 14 March 2027, 21:07 CET (20:07 UT): a waxing crescent in the west.
const QStringList kBerlinArguments{"--date",      "2027-03-14",    "--time",     "21:07",
                                   "--zone",      "Europe/Berlin", "--locale",   "en_GB",
                                   "--longitude", "13.4",          "--latitude", "52.5"};

// The figures' names in their order, with what each holds.
enum class Kind { Number, Sky, Time, Phases };
// Both tests walk this table: the text test matches each figure line to the entry at the same
// position, and the JSON check uses each entry's kind.
const std::pair<const char*, Kind> kDetailsKeys[] = {
    {"delta_t_s", Kind::Number},
    {"colongitude_deg", Kind::Number},
    {"subsolar_latitude_deg", Kind::Number},
    {"libration_longitude_deg", Kind::Number},
    {"libration_latitude_deg", Kind::Number},
    {"axis_position_angle_deg", Kind::Number},
    {"bright_limb_angle_deg", Kind::Number},
    {"illuminated_fraction", Kind::Number},
    {"age_days", Kind::Number},
    {"ra_deg", Kind::Number},
    {"dec_deg", Kind::Number},
    {"distance_km", Kind::Number},
    {"altitude_deg", Kind::Number},
    {"azimuth_deg", Kind::Number},
    {"sun_altitude_deg", Kind::Number},
    {"sky", Kind::Sky},
    {"moonrise", Kind::Time},
    {"transit", Kind::Time},
    {"moonset", Kind::Time},
    {"next_phases", Kind::Phases},
};

// A local date-time with its seconds and a numeric offset; the optional trailing :dd lets an
// offset carry seconds.
const QRegularExpression kLocalIso(
    QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d(:\\d\\d)?$"));
const QStringList kSkies{"day", "civil twilight", "nautical twilight", "astronomical twilight",
                         "night"};
const QStringList kPhases{"New Moon", "First Quarter", "Full Moon", "Last Quarter"};

// Takes the first list by value, so a constant list can be passed in and a new list comes back.
QStringList With(QStringList arguments, const QStringList& more) {
    return arguments + more;
}

// A parse failure is recorded but does not stop the test; the caller then gets an empty object.
QJsonObject JsonOf(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return document.object();
}

// Qt::ISODate keeps the written offset, so later comparisons and secsTo work on instants.
QDateTime TimeOf(const QJsonValue& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

// The checks every "Details" object passes: its keys, in order, and the kind
// of each value.
void ExpectDetailsShape(const QJsonObject& details) {
    QStringList keys;
    for (const auto& [name, kind] : kDetailsKeys) {
        keys.append(QString::fromLatin1(name));
    }
    // Only the key count is compared with the table. With the per-name checks below, a missing or
    // extra key fails, because a missing key's undefined value fails its kind check. QJsonObject
    // returns keys sorted, so their written order is not checked.
    EXPECT_EQ(QStringList(details.keys()).size(), keys.size());
    for (const auto& [name, kind] : kDetailsKeys) {
        SCOPED_TRACE(name);
        const QJsonValue value = details.value(QLatin1String(name));
        switch (kind) {
            case Kind::Number:
                EXPECT_TRUE(value.isDouble());
                break;
            case Kind::Sky:
                EXPECT_TRUE(kSkies.contains(value.toString()));
                break;
            case Kind::Time:
                // A time may be null where the event has no time; otherwise it must be local ISO
                // with an offset.
                EXPECT_TRUE(value.isNull() || kLocalIso.match(value.toString()).hasMatch());
                break;
            case Kind::Phases: {
                const QJsonArray phases = value.toArray();
                ASSERT_EQ(phases.size(), 4);
                QStringList names;
                QDateTime previous;
                for (const QJsonValue& phase : phases) {
                    const QJsonObject object = phase.toObject();
                    EXPECT_EQ(object.keys(), QStringList({"phase", "time"}));
                    names.append(object.value("phase").toString());
                    EXPECT_TRUE(kLocalIso.match(object.value("time").toString()).hasMatch());
                    const QDateTime time = TimeOf(object.value("time"));
                    // Phases must strictly increase in time. previous starts invalid, so the first
                    // phase passes.
                    EXPECT_TRUE(!previous.isValid() || previous < time);  // in time order
                    previous = time;
                }
                // Sorting both lists checks that each of the four phases appears exactly once, in
                // whatever order they come.
                names.sort();
                QStringList all = kPhases;
                all.sort();
                EXPECT_EQ(names, all);
                break;
            }
        }
    }
}

TEST(ReportDetails, TextFollowsTheWindowsLinesUnchangedWithOneLineAFigure) {
    const ReportProcess report;
    const ReportResult plain = report.Run(kBerlinArguments);
    const ReportResult details = report.Run(With(kBerlinArguments, {"--details"}));
    ASSERT_EQ(details.ExitCode, 0) << details.Err.toStdString();
    EXPECT_TRUE(details.Err.isEmpty());
    // The --details output must begin with the plain run's bytes; what follows is read as named
    // lines.
    ASSERT_TRUE(details.Out.startsWith(plain.Out));  // the window's lines bit for bit

    const auto lines = NamedLines(details.Out.mid(plain.Out.size()));
    // One line for each table entry, in table order.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(kDetailsKeys)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto& [name, kind] = kDetailsKeys[i];
        const QString& value = lines[i].second;
        SCOPED_TRACE(name);
        EXPECT_EQ(lines[i].first, name);
        switch (kind) {
            case Kind::Number: {
                bool ok = false;
                value.toDouble(&ok);
                EXPECT_TRUE(ok) << value.toStdString();
                break;
            }
            case Kind::Sky:
                EXPECT_TRUE(kSkies.contains(value));
                break;
            case Kind::Time:
                EXPECT_TRUE(kLocalIso.match(value).hasMatch()) << value.toStdString();
                break;
            case Kind::Phases:
                // In text, the four phases share one line, separated by "; ", with the nearest one
                // first.
                EXPECT_EQ(value.split("; ").size(), 4);
                EXPECT_TRUE(value.startsWith("First Quarter 2027-03-15T17:2"));
                break;
        }
    }
}

TEST(ReportDetails, JsonCarriesTheFiguresUnderDetailsAgreeingWithPyEphem) {
    const ReportProcess report;
    const ReportResult result = report.Run(With(kBerlinArguments, {"--details", "--json"}));
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    // The whole JSON report, details included, is one line.
    EXPECT_EQ(result.Out.count('\n'), 1);
    const QJsonObject object = JsonOf(result.Out);
    // Each window line appears as a string member beside the Details object.
    for (const display::WindowLine& line : display::kWindowLines) {
        EXPECT_TRUE(object.value(QLatin1String(line.Name)).isString()) << line.Name;
    }
    const QJsonObject details = object.value("Details").toObject();
    ExpectDetailsShape(details);

    // The same instant by PyEphem 4.1 (no refraction, sea level): the Moon at
    // altitude 40.6451, azimuth 261.3492, RA 70.92633, Dec 27.11432, the Sun
    // at -26.5297; moonrise 07:12:25, transit 16:11:46, moonset 00:05:45 UT;
    // First Quarter 16:25:07 UT on the 15th and Full Moon 10:43:43 UT on the 22nd.
    const auto number = [&](const char* key) { return details.value(key).toDouble(); };
    EXPECT_NEAR(number("altitude_deg"), 40.6451, 0.002);
    EXPECT_NEAR(number("azimuth_deg"), 261.3492, 0.002);
    EXPECT_NEAR(number("ra_deg"), 70.92633, 0.001);
    EXPECT_NEAR(number("dec_deg"), 27.11432, 0.001);
    EXPECT_NEAR(number("sun_altitude_deg"), -26.5297, 0.001);
    EXPECT_EQ(details.value("sky").toString(), "night");
    const auto near = [&](const char* key, const QDateTime& expected, int seconds) {
        const QDateTime time = TimeOf(details.value(key));
        // secsTo works on instants, so the local times with +01:00 compare directly with the UTC
        // references.
        EXPECT_LE(std::abs(time.secsTo(expected)), seconds) << key;
    };
    const QTimeZone utc = QTimeZone::utc();
    near("moonrise", QDateTime(QDate(2027, 3, 14), QTime(7, 12, 25), utc), 2);
    near("transit", QDateTime(QDate(2027, 3, 14), QTime(16, 11, 46), utc), 2);
    near("moonset", QDateTime(QDate(2027, 3, 14), QTime(0, 5, 45), utc), 2);
    // Times are written in the --zone zone, one hour ahead of UT in Berlin at this instant.
    EXPECT_TRUE(details.value("moonrise").toString().endsWith("+01:00"));
    const QJsonArray phases = details.value("next_phases").toArray();
    EXPECT_EQ(phases[0].toObject().value("phase").toString(), "First Quarter");
    // The phase time gets a 20-second margin, against 2 seconds for rise, transit and set.
    EXPECT_LE(std::abs(TimeOf(phases[0].toObject().value("time"))
                           .secsTo(QDateTime(QDate(2027, 3, 15), QTime(16, 25, 7), utc))),
              20);
    EXPECT_EQ(phases[1].toObject().value("phase").toString(), "Full Moon");
    // Units: a fraction, days, kilometres, seconds.
    EXPECT_NEAR(number("illuminated_fraction"), 0.406, 0.001);
    EXPECT_NEAR(number("age_days"), 6.44, 0.01);
    EXPECT_NEAR(number("distance_km"), 373766, 20);
    EXPECT_NEAR(number("delta_t_s"), 68.8, 0.1);
}

// Four input lines: a good one, one that is not a date, 02:30 local on a day the comment below
// calls the skipped hour, and another good one. Only the first and last carry Details.
TEST(ReportDetails, BatchCarriesTheFiguresOnEveryResultButErrors) {
    const ReportProcess report;
    const QStringList arguments{"--batch", "--details",   "--zone", "Europe/Berlin", "--locale",
                                "en_GB",   "--longitude", "13.4",   "--latitude",    "52.5"};
    const QByteArray input =
        "2027-03-14 21:07:00\nnot a date\n2027-03-28 02:30:00\n"
        "2030-01-01 00:00:00\n";
    const ReportResult json = report.Run(With(arguments, {"--json"}), input);
    // Status 1 comes from the lines that failed.
    EXPECT_EQ(json.ExitCode, 1);
    const QList<QByteArray> lines = json.Out.split('\n');
    // Four newline-terminated results split into five pieces, the last one empty.
    ASSERT_EQ(lines.size(), 5);  // four results and the last newline
    ExpectDetailsShape(JsonOf(lines[0]).value("Details").toObject());
    EXPECT_FALSE(JsonOf(lines[1]).contains("Details"));  // the bad line
    EXPECT_FALSE(JsonOf(lines[2]).contains("Details"));  // the skipped hour
    ExpectDetailsShape(JsonOf(lines[3]).value("Details").toObject());

    const ReportResult text = report.Run(arguments, input);
    // Two results carry figures, so in text each figure name follows a newline exactly twice.
    EXPECT_EQ(text.Out.count("\ncolongitude_deg: "), 2);
    EXPECT_EQ(text.Out.count("\nnext_phases: "), 2);
}

TEST(ReportDetails, APlaceOffTheGlobeHasNoFiguresOfThePlace) {
    // Only a stored latitude can lie off the globe: an argument is refused.
    const ReportProcess report;
    {
        // The braces end the key's lifetime before the report runs and reads the store.
        platform::RegistryKey key(report.PreferencesPath());
        // Saves a place with 100 in the latitude field, a value the --latitude option would
        // refuse.
        platform::SaveDisplayPreferences(key, {false, 13.4, 100.0});
    }
    QStringList atBerlin = kBerlinArguments;
    // Drops the last four entries, --longitude, --latitude and their values, so the place comes
    // from the store.
    atBerlin.erase(atBerlin.end() - 4, atBerlin.end());  // the place from the store
    const ReportResult result = report.Run(With(atBerlin, {"--details", "--json"}));
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    const QJsonObject details = JsonOf(result.Out).value("Details").toObject();
    // Figures that depend on the place become null, while figures of the Moon alone keep their
    // values.
    for (const char* key : {"altitude_deg", "azimuth_deg", "sun_altitude_deg", "sky", "moonrise",
                            "transit", "moonset"}) {
        EXPECT_TRUE(details.value(key).isNull()) << key;
    }
    EXPECT_TRUE(details.value("colongitude_deg").isDouble());
    EXPECT_EQ(details.value("next_phases").toArray().size(), 4);

    const ReportResult text = report.Run(With(atBerlin, {"--details"}));
    // In text, a time with no value is written as none.
    EXPECT_TRUE(text.Out.contains("\nmoonrise: none\n"));
}

TEST(ReportPicture, WritesAPngOfTheAskedSizeAndOrientation) {
    const ReportProcess report;
    QTemporaryDir dir;
    const QString northUp = dir.filePath("north.png");
    const ReportResult result = report.Run(With(kBerlinArguments, {"--picture", northUp}));
    ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.isEmpty()) << result.Err.toStdString();
    EXPECT_TRUE(result.Out.startsWith("Caption: "));  // the report as usual
    QImageReader reader(northUp);
    EXPECT_EQ(reader.format(), "png");
    // With no --picture-size, the PNG is 512 by 512; the report is still written to standard
    // output.
    EXPECT_EQ(reader.size(), QSize(512, 512));

    // Mirrored: north up with east and west swapped.
    const QString mirror = dir.filePath("mirror.png");
    ASSERT_EQ(report
                  .Run(With(kBerlinArguments, {"--picture", mirror, "--picture-size", "120",
                                               "--orientation", "mirror"}))
                  .ExitCode,
              0);
    const QImage small(mirror);
    ASSERT_EQ(small.size(), QSize(120, 120));
    // The expected mirror image is the north-up picture scaled to 120 pixels and flipped left to
    // right.
    const QImage flipped = QImage(northUp)
                               .scaled(120, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .mirrored(true, false);
    double difference = 0.0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            difference += std::abs(qGray(small.pixel(x, y)) - qGray(flipped.pixel(x, y)));
        }
    }
    // A mean grey difference under 6 of 255 per pixel allows for resampling differing from the
    // program's own rendering at 120 pixels.
    EXPECT_LT(difference / (120.0 * 120.0), 6.0);
}

TEST(ReportPicture, BadPictureArgumentsGiveOneLineAndStatusTwo) {
    const ReportProcess report;
    const struct {
        QStringList Arguments;
        const char* Message;
    } cases[] = {
        {{"--picture", "moon.jpg"}, "--picture: expected the name of a .png file, got 'moon.jpg'"},
        {{"--picture", "m.png", "--picture-size", "8"},
         "--picture-size: expected a whole number of pixels from 16 to 4096, got '8'"},
        {{"--picture", "m.png", "--picture-size", "big"},
         "--picture-size: expected a whole number of pixels from 16 to 4096, got 'big'"},
        {{"--picture", "m.png", "--orientation", "upside-down"},
         "--orientation: expected north-up, south-up, mirror or zenith-up, got 'upside-down'"},
        {{"--orientation", "mirror"}, "--orientation: used only with --picture FILE.png"},
        {{"--picture-size", "100"}, "--picture-size: used only with --picture FILE.png"},
        {{"--mark", "Copernicus"}, "--mark: used only with --picture FILE.png"},
        {{"--batch", "--picture", "m.png"},
         "--picture: not used with --batch, which has many instants"},
        {{"--picture", "m.png", "--mark", "Copernikus"},
         "--mark: unknown feature 'Copernikus'; close names: Copernicus, Copernicus A, "
         "Copernicus B, Copernicus C, Copernicus D"},
        {{"--picture", "m.png", "--mark", " "},
         "--mark: expected the name of a lunar feature, got ' '"},
    };
    // Each bad picture option gives status 2, no standard output and exactly one message line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const ReportResult result = report.Run(c.Arguments);
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_TRUE(result.Out.isEmpty());
        EXPECT_EQ(result.Err.toStdString(), std::string("selvar-report: ") + c.Message + "\n");
    }
}

TEST(ReportPicture, MarksAFeatureOrSaysThatItIsOutOfSight) {
    const ReportProcess report;
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.png");
    const QString marked = dir.filePath("marked.png");
    ASSERT_EQ(report.Run(With(kBerlinArguments, {"--picture", plain})).ExitCode, 0);
    const ReportResult copernicus =
        report.Run(With(kBerlinArguments, {"--picture", marked, "--mark", "copernicus"}));
    ASSERT_EQ(copernicus.ExitCode, 0) << copernicus.Err.toStdString();
    EXPECT_TRUE(copernicus.Err.isEmpty());
    // Marking a visible feature changes the picture. The name is matched whatever its case.
    EXPECT_NE(QImage(plain), QImage(marked));

    // Tsiolkovskiy lies on the far side, which the picture cannot show.
    const ReportResult farSide =
        report.Run(With(kBerlinArguments, {"--picture", marked, "--mark", "Tsiolkovskiy"}));
    EXPECT_EQ(farSide.ExitCode, 0);
    EXPECT_EQ(farSide.Err.toStdString(),
              "selvar-report: Tsiolkovskiy lies on the far side at this instant and is not "
              "marked\n");
    // The far-side mark overwrites the same file with a picture equal to the unmarked one. It
    // still exits 0, with a note on the error stream.
    EXPECT_EQ(QImage(plain), QImage(marked));
}

TEST(ReportPicture, AFileThatCannotBeWrittenGivesOneLineAndStatusOne) {
    const ReportProcess report;
    QTemporaryDir dir;
    const QString file = dir.filePath("no/such/folder/moon.png");
    // The folders in the path do not exist, so the PNG cannot be written.
    const ReportResult result = report.Run(With(kBerlinArguments, {"--picture", file}));
    EXPECT_EQ(result.ExitCode, 1);
    // The report is printed before the write fails.
    EXPECT_TRUE(result.Out.startsWith("Caption: "));
    EXPECT_EQ(result.Err.count('\n'), 1);
    EXPECT_TRUE(result.Err.startsWith("selvar-report: cannot write the picture to '" +
                                      file.toUtf8() + "': "))
        << result.Err.toStdString();
    // A failed write leaves no file behind, and the status is 1.
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
