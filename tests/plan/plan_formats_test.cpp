// The four formats of selvar-plan on results fixed by hand: the columns and
// keys, local ISO times, the text table, and the iCalendar file read back
// by libical and checked against the RFC's rules.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/plan/plan_formats.h"
#include "app/plan/plan_results.h"
#include "ephemeris/time_scales.h"

namespace plan {
namespace {

// Jd lets the fixtures read as calendar times in UTC. The expected local texts show it: 15:52:32
// here is written 16:52:32+01:00 for Berlin.
double Jd(int year, int month, int day, int hour, int minute, int second) {
    return ephemeris::JulianDay(year, month, day, hour, minute, second);
}

// Two windows for Copernicus seen from Berlin, one across midnight.
WindowsResult Copernicus() {
    // The first window crosses local midnight, from 16:52:32 to 01:37:24 Berlin time. The second
    // is a copy of the first with each field then set again, so no value is shared by accident.
    WindowsResult result;
    result.Title = QStringLiteral("Copernicus at sunrise");
    result.Conditions = QStringLiteral("the Sun 0° to 6° over it, the Moon at or above 15°");
    result.Range = QStringLiteral("2025-01-01 to 2025-02-28");
    // Place is longitude then latitude. The text heading writes it as "52.50° N, 13.40° E", and
    // the GEO property reads back lat 52.5, lon 13.4.
    result.Place = {13.4, 52.5};
    planner::TerminatorWindow a;
    a.StartJd = Jd(2025, 1, 8, 15, 52, 32);
    a.EndJd = Jd(2025, 1, 9, 0, 37, 24);
    a.SunHeightStartDeg = 0.7149;
    a.SunHeightEndDeg = 5.0712;
    a.ColongitudeStartDeg = 21.0472;
    a.ColongitudeEndDeg = 25.4719;
    a.MoonAltitudeMaxDeg = 55.5512;
    a.IlluminatedFraction = 0.70553;
    planner::TerminatorWindow b = a;
    b.StartJd = Jd(2025, 2, 7, 16, 40, 36);
    b.EndJd = Jd(2025, 2, 7, 16, 52, 18);
    b.SunHeightStartDeg = 5.9;
    b.SunHeightEndDeg = 6.0;
    b.ColongitudeStartDeg = 26.2449;
    b.ColongitudeEndDeg = 26.33;
    b.MoonAltitudeMaxDeg = 54.571;
    b.IlluminatedFraction = 0.75322;
    result.Windows = {a, b};
    return result;
}

// The same windows with SunHeights false and both optional heights cleared; the CSV and JSON
// writers then drop the two sun-height columns and keys.
WindowsResult Colongitude() {
    WindowsResult result = Copernicus();
    result.Title = QStringLiteral("Colongitude 20° ± 2°");
    result.SunHeights = false;
    for (auto& w : result.Windows) {
        w.SunHeightStartDeg.reset();
        w.SunHeightEndDeg.reset();
    }
    return result;
}

// Every writer test uses the Berlin zone. The en_GB locale gives a point as the decimal mark in
// the text table, and the de_DE style further down gives a comma.
const OutputStyle kBerlin{QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_GB"))};

TEST(LocalIsoText, WritesTheLocalTimeWithTheZonesOffset) {
    struct Case {
        const char* zone;
        double jd;
        const char* text;
    };
    // One instant gives +01:00 in Berlin's winter and +02:00 in its summer. St John's moves 01:00
    // UTC back 3:30 to 21:30 on the previous day, and Kathmandu adds 5:45.
    const Case cases[] = {
        {"Europe/Berlin", Jd(2027, 3, 14, 20, 7, 31), "2027-03-14T21:07:31+01:00"},
        {"Europe/Berlin", Jd(2027, 7, 14, 20, 7, 31), "2027-07-14T22:07:31+02:00"},
        {"UTC", Jd(2027, 7, 14, 20, 7, 31), "2027-07-14T20:07:31+00:00"},
        {"America/St_Johns", Jd(2027, 1, 2, 1, 0, 0), "2027-01-01T21:30:00-03:30"},
        {"Asia/Kathmandu", Jd(2027, 1, 1, 0, 0, 0), "2027-01-01T05:45:00+05:45"},
        // Rounded to the nearest second.
        {"UTC", Jd(2027, 7, 14, 20, 7, 31) + 0.6 / 86400.0, "2027-07-14T20:07:32+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalIsoText(c.jd, QTimeZone(c.zone)).toStdString(), c.text) << c.zone;
    }
    // Rounding happens before the sign is written, so -0.001 at two digits prints "0.00" and not
    // "-0.00", while -0.006 rounds to -0.01 and keeps its minus.
    EXPECT_EQ(FixedText(-0.001, 2).toStdString(), "0.00");
    EXPECT_EQ(FixedText(-0.006, 2).toStdString(), "-0.01");
}

TEST(WindowsCsv, HasTheJsonKeysAsColumnsAndOneLineAWindow) {
    // The CSV header repeats the JSON keys. Degrees get two decimals (0.7149 gives 0.71) and the
    // illuminated fraction gets four (0.70553 gives 0.7055). Each line ends with a bare newline.
    EXPECT_EQ(WindowsCsv(Copernicus(), kBerlin).toStdString(),
              "start,end,sun_height_start_deg,sun_height_end_deg,colongitude_start_deg,"
              "colongitude_end_deg,moon_altitude_max_deg,illuminated_fraction\n"
              "2025-01-08T16:52:32+01:00,2025-01-09T01:37:24+01:00,0.71,5.07,21.05,25.47,55.55,"
              "0.7055\n"
              "2025-02-07T17:40:36+01:00,2025-02-07T17:52:18+01:00,5.90,6.00,26.24,26.33,54.57,"
              "0.7532\n");
    EXPECT_TRUE(WindowsCsv(Colongitude(), kBerlin)
                    .startsWith("start,end,colongitude_start_deg,colongitude_end_deg,"
                                "moon_altitude_max_deg,illuminated_fraction\n"
                                "2025-01-08T16:52:32+01:00,2025-01-09T01:37:24+01:00,21.05,"));
    WindowsResult none = Copernicus();
    none.Windows.clear();
    // With no windows the header line alone remains, so exactly one newline.
    EXPECT_EQ(WindowsCsv(none, kBerlin).count('\n'), 1);  // the header alone
}

TEST(WindowsJson, IsOneArrayOfObjectsWithTheKeysInOrder) {
    // The windows are written as a single JSON array, one object per window.
    const QByteArray json = WindowsJson(Copernicus(), kBerlin);
    QJsonParseError error;
    const QJsonArray array = QJsonDocument::fromJson(json, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    ASSERT_EQ(array.size(), 2);
    const QJsonObject first = array[0].toObject();
    EXPECT_EQ(first["start"].toString(), "2025-01-08T16:52:32+01:00");
    EXPECT_EQ(first["end"].toString(), "2025-01-09T01:37:24+01:00");
    EXPECT_DOUBLE_EQ(first["sun_height_start_deg"].toDouble(), 0.71);
    EXPECT_DOUBLE_EQ(first["sun_height_end_deg"].toDouble(), 5.07);
    EXPECT_DOUBLE_EQ(first["colongitude_start_deg"].toDouble(), 21.05);
    EXPECT_DOUBLE_EQ(first["colongitude_end_deg"].toDouble(), 25.47);
    EXPECT_DOUBLE_EQ(first["moon_altitude_max_deg"].toDouble(), 55.55);
    EXPECT_DOUBLE_EQ(first["illuminated_fraction"].toDouble(), 0.7055);
    // The keys in the order of the list, as written.
    const std::string text = json.toStdString();
    // A parsed QJsonObject keeps its keys sorted, so the order is checked on the raw text. Each
    // key is searched from where the previous one was found.
    std::size_t at = 0;
    for (const char* key :
         {"start", "end", "sun_height_start_deg", "sun_height_end_deg", "colongitude_start_deg",
          "colongitude_end_deg", "moon_altitude_max_deg", "illuminated_fraction"}) {
        const std::size_t found = text.find('"' + std::string(key) + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // A colongitude target has no Sun heights; nothing found is [].
    const QJsonObject colongitude =
        QJsonDocument::fromJson(WindowsJson(Colongitude(), kBerlin)).array()[0].toObject();
    // Eight keys minus the two sun heights leaves six.
    EXPECT_EQ(colongitude.size(), 6);
    EXPECT_FALSE(colongitude.contains("sun_height_start_deg"));
    WindowsResult none = Copernicus();
    none.Windows.clear();
    // No windows gives an empty array plus the trailing newline, not an empty output.
    EXPECT_EQ(WindowsJson(none, kBerlin).toStdString(), "[]\n");
}

TEST(WindowsText, IsAnAlignedTableOrSaysNothingWasFound) {
    // Times in the table are rounded to the minute: 16:52:32 becomes 16:53, 17:40:36 becomes
    // 17:41, and 01:37:24 stays 01:37. The fraction becomes a percentage with one decimal, so
    // 0.70553 is 70.6 %. Columns are padded with spaces to line up.
    EXPECT_EQ(WindowsText(Copernicus(), kBerlin).toStdString(),
              "Copernicus at sunrise: the Sun 0° to 6° over it, the Moon at or above 15°\n"
              "At 52.50° N, 13.40° E, 2025-01-01 to 2025-02-28, local times of Europe/Berlin\n"
              "\n"
              "Start             End               Sun over it     Colongitude       "
              "Moon highest  Illuminated\n"
              "2025-01-08 16:53  2025-01-09 01:37  0.71° to 5.07°  21.05° to 25.47°        "
              "55.55°       70.6 %\n"
              "2025-02-07 17:41  2025-02-07 17:52  5.90° to 6.00°  26.24° to 26.33°        "
              "54.57°       75.3 %\n");
    const OutputStyle german{QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE"))};
    EXPECT_NE(WindowsText(Copernicus(), german).indexOf("0,71° to 5,07°"), -1);
    WindowsResult none = Copernicus();
    none.Windows.clear();
    // With no windows the two heading lines stay, followed by a blank line and the sentence saying
    // nothing was found.
    EXPECT_TRUE(
        WindowsText(none, kBerlin)
            .endsWith("\n\nNo window found: the conditions never hold together in this range.\n"));
}

// libical's parser and its check of the RFC 5545 rules for each component.
struct ParsedCalendar {
    // The parsed tree is owned here and freed by the destructor. An ASSERT that returns early from
    // a test therefore still releases it.
    icalcomponent* Calendar = nullptr;
    ~ParsedCalendar() {
        if (Calendar) {
            icalcomponent_free(Calendar);
        }
    }
};

TEST(WindowsICalendar, IsAValidCalendarWithOneEventAWindow) {
    const WindowsResult result = Copernicus();
    const QByteArray text = WindowsICalendar(result, kBerlin);
    // Lines end in CRLF, the line ending of the iCalendar format.
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    // Splitting at '\n' leaves the '\r' on each line, so a line folded at 75 octets measures 76.
    for (const QByteArray& line : text.split('\n')) {
        EXPECT_LE(line.size(), 76) << "lines fold at 75 octets";
    }
    ParsedCalendar parsed{icalparser_parse_string(text.constData())};
    ASSERT_NE(parsed.Calendar, nullptr);
    EXPECT_EQ(icalcomponent_isa(parsed.Calendar), ICAL_VCALENDAR_COMPONENT);
    // icalrestriction_check gives 1 when every component meets the RFC's property rules. The error
    // count covers the error properties the parser attaches to what it could not read.
    EXPECT_EQ(icalrestriction_check(parsed.Calendar), 1) << text.toStdString();
    EXPECT_EQ(icalcomponent_count_errors(parsed.Calendar), 0);
    const icalproperty* version =
        icalcomponent_get_first_property(parsed.Calendar, ICAL_VERSION_PROPERTY);
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(icalproperty_get_version(version), "2.0");
    ASSERT_EQ(icalcomponent_count_components(parsed.Calendar, ICAL_VEVENT_COMPONENT), 2);

    icalcomponent* event =
        icalcomponent_get_first_component(parsed.Calendar, ICAL_VEVENT_COMPONENT);
    for (const planner::TerminatorWindow& w : result.Windows) {
        ASSERT_NE(event, nullptr);
        EXPECT_STREQ(icalcomponent_get_summary(event), "Copernicus at sunrise");
        // This turns a Julian day into Unix seconds: 2440587.5 is the Julian day of the Unix
        // epoch, times 86400 seconds a day, rounded to the nearest second.
        const auto seconds = [](double jd) {
            return static_cast<time_t>(std::llround((jd - 2440587.5) * 86400.0));
        };
        EXPECT_EQ(icaltime_as_timet(icalcomponent_get_dtstart(event)), seconds(w.StartJd));
        EXPECT_EQ(icaltime_as_timet(icalcomponent_get_dtend(event)), seconds(w.EndJd));
        // DTSTART is written in UTC, whatever zone the output style carries.
        EXPECT_TRUE(icaltime_is_utc(icalcomponent_get_dtstart(event)));
        const std::string description = icalcomponent_get_description(event);
        EXPECT_NE(description.find("colongitude"), std::string::npos) << description;
        const icalproperty* geo = icalcomponent_get_first_property(event, ICAL_GEO_PROPERTY);
        ASSERT_NE(geo, nullptr);
        EXPECT_DOUBLE_EQ(icalproperty_get_geo(geo).lat, 52.5);
        EXPECT_DOUBLE_EQ(icalproperty_get_geo(geo).lon, 13.4);
        // Events are expected in the order of the windows, and each step moves to the next VEVENT.
        event = icalcomponent_get_next_component(parsed.Calendar, ICAL_VEVENT_COMPONENT);
    }
    // Written again from what was read, the calendar is the same.
    char* again = icalcomponent_as_ical_string_r(parsed.Calendar);
    EXPECT_EQ(std::string(again), text.toStdString());
    icalmemory_free_buffer(again);
}

// The same result written twice must give the same UIDs, and two windows must get two different
// ones.
TEST(WindowsICalendar, GivesTheSameSessionTheSameIdentity) {
    const auto uids = [](const QByteArray& text) {
        QList<QByteArray> found;
        for (const QByteArray& line : text.split('\n')) {
            if (line.startsWith("UID:")) {
                // trimmed drops the '\r' left by splitting at '\n', so UIDs compare without line
                // endings.
                found << line.trimmed();
            }
        }
        return found;
    };
    const QList<QByteArray> first = uids(WindowsICalendar(Copernicus(), kBerlin));
    ASSERT_EQ(first.size(), 2);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(uids(WindowsICalendar(Copernicus(), kBerlin)), first);
    WindowsResult none = Copernicus();
    none.Windows.clear();
    // An empty result must still parse as a calendar, just one without events.
    ParsedCalendar empty{icalparser_parse_string(WindowsICalendar(none, kBerlin).constData())};
    ASSERT_NE(empty.Calendar, nullptr);
    EXPECT_EQ(icalcomponent_count_components(empty.Calendar, ICAL_VEVENT_COMPONENT), 0);
}

// Tonight's list in each format, from a list fixed by hand.
TEST(TonightFormats, WriteTheFeaturesWithTheirLighting) {
    // The fields used here are name, type, latitude, longitude and diameter in kilometres, as the
    // CSV shows: 0.9626 becomes 0.96, 116.6306 becomes 116.63, and 54.1787 becomes 54.2.
    const planner::LunarFeature crater{"Abul Wáfa", "crater", 0.9626, 116.6306, 54.1787, 22};
    const planner::LunarFeature mare{"Mare Crisium", "mare", 16.1774, 59.1037, 555.921, 3671};
    TonightResult result;
    result.Conditions = QStringLiteral("the Sun 0° to 6° over the feature");
    result.ObservingConditions = QStringLiteral("the Moon at or above 15°");
    result.Place = {13.4, 52.5};
    result.List.ObservingWindows = {{Jd(2025, 1, 9, 16, 0, 0), Jd(2025, 1, 10, 2, 0, 0)}};
    // Each entry points at a feature declared above, which must outlive the result. It then holds
    // the lighting, start and end times, and the Sun's height at start and end. The writers keep
    // this list order.
    result.List.Features = {{&mare, planner::Lighting::Sunset, Jd(2025, 1, 9, 16, 0, 0),
                             Jd(2025, 1, 9, 20, 0, 0), 5.5, 3.25},
                            {&crater, planner::Lighting::Sunrise, Jd(2025, 1, 9, 18, 0, 0),
                             Jd(2025, 1, 10, 2, 0, 0), 0.0, 4.0}};
    // In the tonight CSV the diameter gets one decimal, the coordinates and heights two, and the
    // times are local.
    EXPECT_EQ(TonightCsv(result, kBerlin).toStdString(),
              "name,type,diameter_km,latitude_deg,longitude_deg,lighting,start,end,"
              "sun_height_start_deg,sun_height_end_deg\n"
              "Mare Crisium,mare,555.9,16.18,59.10,sunset,2025-01-09T17:00:00+01:00,"
              "2025-01-09T21:00:00+01:00,5.50,3.25\n"
              "Abul Wáfa,crater,54.2,0.96,116.63,sunrise,2025-01-09T19:00:00+01:00,"
              "2025-01-10T03:00:00+01:00,0.00,4.00\n");
    const QJsonArray json = QJsonDocument::fromJson(TonightJson(result, kBerlin)).array();
    ASSERT_EQ(json.size(), 2);
    EXPECT_EQ(json[1].toObject()["name"].toString(), QStringLiteral("Abul Wáfa"));
    EXPECT_EQ(json[1].toObject()["lighting"].toString(), "sunrise");
    const std::string text = TonightText(result, kBerlin).toStdString();
    EXPECT_NE(text.find("The Moon at or above 15°: 2025-01-09 17:00 to 2025-01-10 03:00"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Mare Crisium  mare    555.9 km  sunset"), std::string::npos) << text;
    ParsedCalendar calendar{icalparser_parse_string(TonightICalendar(result, kBerlin).constData())};
    ASSERT_NE(calendar.Calendar, nullptr);
    EXPECT_EQ(icalrestriction_check(calendar.Calendar), 1);
    EXPECT_EQ(icalcomponent_count_components(calendar.Calendar, ICAL_VEVENT_COMPONENT), 2);

    // Clearing the features and then the observing windows reaches the two different empty-list
    // messages in turn.
    result.List.Features.clear();
    EXPECT_NE(TonightText(result, kBerlin).indexOf("No feature stands at sunrise or sunset"), -1);
    result.List.ObservingWindows.clear();
    EXPECT_NE(TonightText(result, kBerlin).indexOf("Nothing to list: tonight never has"), -1);
}

}  // namespace
}  // namespace plan
