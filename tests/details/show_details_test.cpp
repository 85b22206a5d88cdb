// The Details texts of known instants: the book's worked examples where it
// has them, the figures against each other where it has not, and the forms
// of every text.
#include "app/details/show_details.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTimeZone>
#include <cmath>
#include <cstring>

#include "app/details/details_rows.h"
#include "app/details/julian_day.h"
#include "app/display/cycle_instant.h"
#include "ephemeris/observing_details.h"
#include "ephemeris/time_scales.h"
#include "platform/user_format_settings.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace details {
namespace {

// What a cycle has: a zone, the user's formats, the date picture and the place.
struct Setting {
    Setting(const char* zoneId, const char* locale, double longitude, double latitude)
        : zone(QTimeZone(zoneId)),
          formats(platform::ReadUserFormatSettings(QLocale(QString::fromLatin1(locale)))),
          picture(platform::ChooseDatePicture(formats.ShortDateFormat)),
          prefs{true, longitude, latitude} {}

    display::DisplayContext Context() const { return {zone, formats, picture, prefs}; }

    // The cycle's instant of a Universal Time.
    display::CycleInstant At(datetime::TDateTime universal) const {
        display::CycleInstant instant;
        instant.Universal = universal;
        instant.Local = zone.UniversalToLocal(universal);
        return instant;
    }

    platform::LocalTimeZone zone;
    platform::UserFormatSettings formats;
    QString picture;
    platform::DisplayPreferences prefs;
};

datetime::TDateTime UniversalOf(double jd) {
    return DateTimeOfJulianDay(jd);
}

// Meeus, examples 47.a, 48.a and 53.a: 1992 April 12, 0h TD.
TEST(ShowDetails, TheBooksExampleOf1992April12) {
    const Setting berlin("UTC", "en_GB", 13.4, 52.5);
    const double jd = ephemeris::InstantFromTt(ephemeris::JulianDay(1992, 4, 12)).jd_ut;
    const DetailsFigures figures = DetailsFiguresAt(berlin.At(UniversalOf(jd)), berlin.Context());
    DetailsTexts texts;
    ShowDetails(figures, berlin.Context(), texts);

    // The book: apparent RA 134.688470, Dec 13.768368, distance 368409.7 km.
    EXPECT_NEAR(figures.Sky.ra_deg, 134.688470, 0.0005);
    EXPECT_NEAR(figures.Sky.dec_deg, 13.768368, 0.0005);
    EXPECT_NEAR(figures.Sky.distance_km, 368409.7, 0.5);
    EXPECT_EQ(texts.lblRightAscension, "8h 58m 45.2s");  // 134.68847 / 15 h
    EXPECT_EQ(texts.lblDeclination, "13\u00B0 46' 06\"");
    EXPECT_EQ(texts.lblDistance, "368410 km");
    // Illuminated fraction 0.6786, bright limb 285.0.
    EXPECT_EQ(texts.lblIlluminated, "67.86 %");
    EXPECT_EQ(texts.lblBrightLimb, "285.0\u00B0");
    // Libration -1.206 and +4.194, axis 15.08, Sun's latitude 1.46 (the book's
    // frame; the engine's mean-Earth frame differs by 0.02 degrees).
    EXPECT_NEAR(figures.Sky.libration_longitude_deg, -1.206, 0.03);
    EXPECT_NEAR(figures.Sky.libration_latitude_deg, 4.194, 0.03);
    EXPECT_NEAR(figures.Sky.axis_position_angle_deg, 15.08, 0.01);
    EXPECT_NEAR(figures.Sky.subsolar_latitude_deg, 1.46, 0.03);
    EXPECT_EQ(texts.lblAxisAngle, "15.08\u00B0");
    EXPECT_EQ(texts.lblSubsolarLatitude, "1.45\u00B0 N");
    EXPECT_EQ(texts.lblLibrationLongitude.left(3), "-1.");
    EXPECT_EQ(texts.lblLibrationLatitude.left(3), "+4.");
    EXPECT_EQ(texts.lblUniversalTime, "11/04/1992 @ 23:59:01");
    EXPECT_EQ(texts.lblDeltaT, "58.54 s");
}

// The forms of the texts: the user's decimal separator and date picture,
// signs, hemispheres and the local clock.
TEST(ShowDetails, WritesEveryFigureInTheUsersFormats) {
    const struct {
        const char* Zone;
        const char* Locale;
        const char* Colongitude;
        const char* UniversalTime;
        const char* NextPhase;
    } cases[] = {
        {"Europe/Berlin", "en_GB", "353.28\u00B0", "14/03/2027 @ 20:07:31", "15/03/2027 @ 17:25:"},
        {"Europe/Berlin", "de_DE", "353,28\u00B0", "14.03.2027 @ 20:07:31", "15.03.2027 @ 17:25:"},
        {"America/New_York", "en_US", "353.28\u00B0", "03/14/2027 @ 20:07:31",
         "03/15/2027 @ 12:25:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const Setting setting(c.Zone, c.Locale, 13.4, 52.5);
        const double jd = ephemeris::JulianDay(2027, 3, 14, 20, 7, 31.0);
        const DetailsFigures figures =
            DetailsFiguresAt(setting.At(UniversalOf(jd)), setting.Context());
        DetailsTexts texts;
        ShowDetails(figures, setting.Context(), texts);
        EXPECT_EQ(texts.lblColongitude, QString::fromUtf8(c.Colongitude));
        EXPECT_EQ(texts.lblUniversalTime, QString::fromLatin1(c.UniversalTime));
        EXPECT_EQ(texts.lNextPhase1, "First Quarter:");
        // To the minute: the phase's seconds are the engine's to refine
        // (PyEphem: 16:25:07 UT).
        EXPECT_EQ(texts.lblNextPhase1.size(), 21);
        EXPECT_TRUE(texts.lblNextPhase1.startsWith(QString::fromLatin1(c.NextPhase)));
        // 360 - 353.28 and 180 - 353.28 degrees.
        const QString& separator = setting.formats.DecimalSeparator;
        EXPECT_EQ(texts.lblSunriseTerminator, "6" + separator + "72\u00B0 E");
        EXPECT_EQ(texts.lblSunsetTerminator, "173" + separator + "28\u00B0 W");
        EXPECT_EQ(texts.lblPlace,
                  "52" + separator + "5000\u00B0 N, 13" + separator + "4000\u00B0 E");
        EXPECT_EQ(texts.lblLibrationLongitude.left(1), "-");  // -4.06
        EXPECT_EQ(texts.lblSky, "night");
        EXPECT_TRUE(texts.lblIlluminated.endsWith(" %"));
        EXPECT_TRUE(texts.lblAge.endsWith(" days"));
        EXPECT_EQ(texts.lblJulianDay.size(), 13);
    }
}

TEST(ShowDetails, MoonriseTransitAndMoonsetInLocalTimeOrNone) {
    // Berlin, 14 March 2027: the Moon rose at 08:12:25 and set at 01:05:44
    // (PyEphem: 07:12:25 and 00:05:45 UT), transit 17:11:46.
    const Setting berlin("Europe/Berlin", "en_GB", 13.4, 52.5);
    const double jd = ephemeris::JulianDay(2027, 3, 14, 20, 7);
    DetailsTexts texts;
    ShowDetails(DetailsFiguresAt(berlin.At(UniversalOf(jd)), berlin.Context()), berlin.Context(),
                texts);
    EXPECT_EQ(texts.lblLocalDate, "14/03/2027");
    EXPECT_EQ(texts.lblMoonrise, "08:12:25");
    EXPECT_EQ(texts.lblTransit, "17:11:46");
    EXPECT_EQ(texts.lblMoonset, "01:05:44");

    // Tromso, 25 January 2025: the Moon does not rise.
    const Setting tromso("Europe/Oslo", "en_GB", 18.95, 69.65);
    const double noon = ephemeris::JulianDay(2025, 1, 25, 11);
    ShowDetails(DetailsFiguresAt(tromso.At(UniversalOf(noon)), tromso.Context()), tromso.Context(),
                texts);
    EXPECT_EQ(texts.lblMoonrise, "none on this date");
    EXPECT_EQ(texts.lblMoonset, "none on this date");
    EXPECT_EQ(texts.lblTransit, "08:11:44");
}

TEST(ShowDetails, APlaceOutsideTheGlobeShowsNoFiguresOfThePlace) {
    const Setting nowhere("UTC", "en_GB", 10.0, 133.0);
    const double jd = ephemeris::JulianDay(2027, 3, 14, 20, 7);
    DetailsTexts texts;
    texts.lblMoonAltitude = QStringLiteral("from an earlier instant");
    ShowDetails(DetailsFiguresAt(nowhere.At(UniversalOf(jd)), nowhere.Context()), nowhere.Context(),
                texts);
    EXPECT_EQ(texts.lblPlace, "latitude 133.0000 lies outside -90..90: no figures for this place");
    for (const QString* text :
         {&texts.lblTopocentricLibration, &texts.lblParallacticAngle, &texts.lblMoonAltitude,
          &texts.lblMoonAzimuth, &texts.lblSunAltitude, &texts.lblSky, &texts.lblMoonrise,
          &texts.lblTransit, &texts.lblMoonset}) {
        EXPECT_EQ(*text, NoFigure());
    }
    EXPECT_EQ(texts.lblLocalDate, "14/03/2027");
    EXPECT_EQ(texts.lblApparentDiameter.right(1), "'");  // no figure at the place
    EXPECT_NE(texts.lblColongitude, NoFigure());
}

TEST(DetailsRows, NamesAreUniqueAndEveryRowSaysHowAccurateItIs) {
    QStringList names;
    for (const DetailsRow& row : kDetailsRows) {
        SCOPED_TRACE(row.Name);
        names.append(QString::fromLatin1(row.Name));
        EXPECT_TRUE(names.last().startsWith("lbl"));
        EXPECT_NE(row.Accuracy, nullptr);
        EXPECT_GT(std::strlen(row.Accuracy), 20u);
        EXPECT_TRUE((row.Caption == nullptr) != (row.CaptionText == nullptr));
        EXPECT_NE(std::string(GroupTitle(row.Group)), "");
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<qsizetype>(kDetailsRows.size()));
}

}  // namespace
}  // namespace details
