/*
 * Formats one instant's precise figures into the Details window's texts. Helpers round with the
 * user's decimal separator and drop the sign of values that round to zero. They write angles as
 * degrees, hemispheres, hours of right ascension, or degrees-minutes-seconds of declination.
 * Instants are turned into the display context's local time. ShowDetails fills the geocentric
 * rows, hands the place rows to ShowPlaceFigures, and then writes the next-phase captions and
 * values and the time rows.
 */
#include "app/details/show_details.h"

#include <QLatin1Char>
#include <cmath>

#include "app/details/julian_day.h"
#include "app/display/local_time_text.h"
#include "datetime/date_time_value.h"
#include "datetime/picture_text.h"
#include "ephemeris/sky_class.h"
#include "platform/date_time_conversion.h"

namespace details {

namespace {

const QString kDegree = QStringLiteral("\u00B0");

// True when `value` rounds to zero at `decimals` digits.
bool RoundsToZero(double value, int decimals) {
    // Scales by 10^decimals before rounding: at 2 decimals, 0.004 gives round(0.4) = 0 and counts
    // as zero, while 0.006 gives round(0.6) = 1 and does not.
    return std::round(std::fabs(value) * std::pow(10.0, decimals)) == 0.0;
}

// `value` with `decimals` digits and the user's decimal separator; no sign
// on a value that rounds to zero.
QString Number(double value, int decimals, const QString& separator) {
    // Passing 0.0 instead of a tiny negative such as -0.001 keeps the text from reading "-0.00".
    QString text = QString::number(RoundsToZero(value, decimals) ? 0.0 : value, 'f', decimals);
    // QString::number always writes a dot, so the dot is swapped for the user's separator
    // afterwards.
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QString Degrees(double value, int decimals, const QString& separator) {
    return Number(value, decimals, separator) + kDegree;
}

// "+1.21°" or "-1.21°"; "0.00°" without a sign.
QString SignedDegrees(double value, int decimals, const QString& separator) {
    const QString text = Degrees(value, decimals, separator);
    // The plus is added only to values that show as non-zero: 1.21 gives "+1.21°", 0.004 gives
    // "0.00°". Negative values keep the minus that Number writes.
    return value > 0.0 && !RoundsToZero(value, decimals) ? QStringLiteral("+") + text : text;
}

// "1.23° N" for a positive value, "1.23° S" for a negative one, "0.00°" for
// one that rounds to zero.
QString WithHemisphere(double value, int decimals, const QString& separator, char positive,
                       char negative) {
    // Formats the absolute value and lets the letter carry the sign: -1.234 at 2 decimals gives
    // "1.23° S".
    const QString magnitude = Degrees(std::fabs(value), decimals, separator);
    if (RoundsToZero(value, decimals)) {
        return magnitude;
    }
    return magnitude + QLatin1Char(' ') + QLatin1Char(value > 0.0 ? positive : negative);
}

// A selenographic longitude in -180..180 from any angle.
double LongitudeOf(double degrees) {
    // std::remainder folds to the nearest multiple of 360: 190 gives -170, 360 gives 0, and 180
    // stays 180.
    return std::remainder(degrees, 360.0);
}

// "16h 30m 24.6s".
QString RightAscensionText(double degrees, const QString& separator) {
    constexpr long long kTenthsPerDay = 864000;
    // Counts tenths of a second of time, 36000 per hour at 15° per hour. The modulo wraps 360° to
    // 0h, and a negative remainder is moved up one day. For example, 247.6025° gives 594246
    // tenths, which splits into 16h, 990 % 60 = 30m and 246 tenths = 24.6s.
    long long tenths = std::llround(degrees / 15.0 * 36000.0) % kTenthsPerDay;
    if (tenths < 0) {
        tenths += kTenthsPerDay;
    }
    const long long hours = tenths / 36000;
    const long long minutes = tenths / 600 % 60;
    const long long secondsTenths = tenths % 600;
    return QStringLiteral("%1h %2m %3%4%5s")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secondsTenths / 10, 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(secondsTenths % 10);
}

// "-21° 17' 42\"".
QString DeclinationText(double degrees) {
    // Rounds once to whole arcseconds before splitting, so the parts never show 60. For example,
    // 21.295° gives 76662", which splits into 21°, 1062 / 60 = 17' and 42".
    const long long arcseconds = std::llround(std::fabs(degrees) * 3600.0);
    // The minus is dropped when the rounded value is zero, so -0.0001° shows as 0° 00' 00".
    const QString sign = degrees < 0.0 && arcseconds > 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2%3 %4' %5\"")
        .arg(sign)
        .arg(arcseconds / 3600)
        .arg(kDegree)
        .arg(arcseconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(arcseconds % 60, 2, 10, QLatin1Char('0'));
}

// A local date with the date picture, or as an ISO date outside 1600..3999,
// which the picture cannot write.
QString DateText(const QDate& date, const display::DisplayContext& context) {
    const datetime::DayNumber day = datetime::DateTimeToDayNumber(platform::ToDateTime(date));
    // A date the day numbers cannot hold falls back to Qt's ISO date text.
    if (day == datetime::kNoDay) {
        return date.toString(Qt::ISODate);
    }
    return display::LocalDateText(day, context);
}

QString ClockText(datetime::TDateTime value, const display::DisplayContext& context) {
    // Writes the clock part of `value` with the "hh:mm:ss" picture and the user's time separator,
    // passing through std::string both ways.
    return QString::fromStdString(
        datetime::DaySecondsToText("hh:mm:ss", datetime::DateTimeToDaySeconds(value),
                                   context.Formats.TimeSeparator.toStdString()));
}

// The local wall clock of a Julian Day (UT), seconds cut.
datetime::TDateTime LocalOf(double jd, const display::DisplayContext& context) {
    // The Julian Day goes back to a UT TDateTime first, and the context's zone turns it into local
    // time.
    return context.Zone.UniversalToLocal(DateTimeOfJulianDay(jd));
}

// "22/12/2026 @ 10:43:12" in local time.
QString LocalDateTimeText(double jd, const display::DisplayContext& context) {
    const datetime::TDateTime local = LocalOf(jd, context);
    return DateText(platform::DateOf(local), context) + QStringLiteral(" @ ") +
           ClockText(local, context);
}

// The local time of an event of the local date, or "none on this date".
QString EventText(const std::optional<double>& jd, const display::DisplayContext& context) {
    // An empty optional means the event does not fall within this local date.
    if (!jd) {
        return QStringLiteral("none on this date");
    }
    return ClockText(LocalOf(*jd, context), context);
}

QString PlaceText(const DetailsFigures& figures, const display::DisplayContext& context) {
    const QString& separator = context.Formats.DecimalSeparator;
    const double longitude = context.Preferences.Longitude;
    const double latitude = context.Preferences.Latitude;
    // A place that is not known is reported through its latitude, quoted to 4 decimals.
    if (!figures.PlaceKnown) {
        return QStringLiteral("latitude %1 lies outside -90..90: no figures for this place")
            .arg(Number(latitude, 4, separator));
    }
    // Folds the longitude to -180..180 first, so 200 is written as "160.0000° W".
    return WithHemisphere(latitude, 4, separator, 'N', 'S') + QStringLiteral(", ") +
           WithHemisphere(LongitudeOf(longitude), 4, separator, 'E', 'W');
}

void ShowPlaceFigures(const DetailsFigures& figures, const display::DisplayContext& context,
                      DetailsTexts& texts) {
    const QString& separator = context.Formats.DecimalSeparator;
    const ephemeris::ObservingDetails& sky = figures.Sky;
    texts.lblPlace = PlaceText(figures, context);
    texts.lblLocalDate = DateText(figures.LocalDate, context);
    // Every place row is reset here because the same texts are written again at each instant, and
    // figures from an earlier instant with a place would otherwise stay on screen.
    if (!figures.PlaceKnown) {
        for (QString* text :
             {&texts.lblTopocentricLibration, &texts.lblParallacticAngle, &texts.lblMoonAltitude,
              &texts.lblMoonAzimuth, &texts.lblSunAltitude, &texts.lblSky, &texts.lblMoonrise,
              &texts.lblTransit, &texts.lblMoonset}) {
            *text = NoFigure();
        }
        return;
    }
    texts.lblTopocentricLibration =
        SignedDegrees(sky.topocentric_libration_longitude_deg, 2, separator) +
        QStringLiteral(", ") + SignedDegrees(sky.topocentric_libration_latitude_deg, 2, separator);
    texts.lblParallacticAngle = SignedDegrees(sky.parallactic_angle_deg, 2, separator);
    texts.lblMoonAltitude = Degrees(sky.altitude_deg, 2, separator);
    texts.lblMoonAzimuth = Degrees(sky.azimuth_deg, 2, separator);
    texts.lblSunAltitude = Degrees(sky.sun_altitude_deg, 2, separator);
    texts.lblSky = QString::fromLatin1(ephemeris::SkyClassName(sky.sky));
    texts.lblMoonrise = EventText(figures.Moonrise, context);
    texts.lblTransit = EventText(figures.Transit, context);
    texts.lblMoonset = EventText(figures.Moonset, context);
}

}  // namespace

void ShowDetails(const DetailsFigures& figures, const display::DisplayContext& context,
                 DetailsTexts& texts) {
    const QString& separator = context.Formats.DecimalSeparator;
    const ephemeris::ObservingDetails& sky = figures.Sky;

    texts.lblColongitude = Degrees(sky.colongitude_deg, 2, separator);
    // The sunrise terminator lies at longitude 360 − colongitude and the sunset terminator 180°
    // further on. For a colongitude of 30°, 330 folds to -30 and gives "30.00° W", and 150 gives
    // "150.00° E".
    texts.lblSunriseTerminator =
        WithHemisphere(LongitudeOf(360.0 - sky.colongitude_deg), 2, separator, 'E', 'W');
    texts.lblSunsetTerminator =
        WithHemisphere(LongitudeOf(180.0 - sky.colongitude_deg), 2, separator, 'E', 'W');
    texts.lblSubsolarLatitude = WithHemisphere(sky.subsolar_latitude_deg, 2, separator, 'N', 'S');
    // The fraction, 0..1, is shown as a percentage.
    texts.lblIlluminated =
        Number(sky.illuminated_fraction * 100.0, 2, separator) + QStringLiteral(" %");
    texts.lblAge = Number(sky.age_days, 2, separator) + QStringLiteral(" days");
    texts.lblBrightLimb = Degrees(sky.bright_limb_angle_deg, 1, separator);

    texts.lblLibrationLongitude = SignedDegrees(sky.libration_longitude_deg, 2, separator);
    texts.lblLibrationLatitude = SignedDegrees(sky.libration_latitude_deg, 2, separator);
    texts.lblAxisAngle = Degrees(sky.axis_position_angle_deg, 2, separator);

    texts.lblRightAscension = RightAscensionText(sky.ra_deg, separator);
    texts.lblDeclination = DeclinationText(sky.dec_deg);
    // The distance is given in whole kilometres, so it needs no decimal separator.
    texts.lblDistance = QString::number(std::llround(sky.distance_km)) + QStringLiteral(" km");
    // The semidiameter in degrees is doubled and turned into arcminutes: 0.259° gives 31.08'.
    const double diameterArcmin = 2.0 * sky.semidiameter_deg * 60.0;
    texts.lblApparentDiameter = Number(diameterArcmin, 2, separator) + QLatin1Char('\'');
    if (figures.PlaceKnown) {
        texts.lblApparentDiameter +=
            QStringLiteral(" (%1' at your place)")
                .arg(Number(2.0 * sky.topocentric_semidiameter_deg * 60.0, 2, separator));
    }

    ShowPlaceFigures(figures, context, texts);

    // These member pointers pair each NextPhases entry with its caption row and its value row.
    // Both arrays hold four entries, so NextPhases must hold at most four. Rows beyond its size
    // keep their earlier texts.
    QString DetailsTexts::*const captions[] = {
        &DetailsTexts::lNextPhase1, &DetailsTexts::lNextPhase2, &DetailsTexts::lNextPhase3,
        &DetailsTexts::lNextPhase4};
    QString DetailsTexts::*const values[] = {
        &DetailsTexts::lblNextPhase1, &DetailsTexts::lblNextPhase2, &DetailsTexts::lblNextPhase3,
        &DetailsTexts::lblNextPhase4};
    for (std::size_t i = 0; i < figures.NextPhases.size(); ++i) {
        const ephemeris::PhaseEvent& phase = figures.NextPhases[i];
        // The caption follows the phase's kind, so the rows show the phases in NextPhases order
        // rather than in a fixed New–First–Full–Last order.
        texts.*captions[i] =
            QString::fromLatin1(ephemeris::PhaseName(phase.kind)) + QLatin1Char(':');
        // A phase without a finite Julian Day shows NoFigure().
        texts.*values[i] =
            std::isfinite(phase.jd_ut) ? LocalDateTimeText(phase.jd_ut, context) : NoFigure();
    }

    // Universal is shown as it is, with no zone conversion.
    texts.lblUniversalTime = DateText(platform::DateOf(figures.Universal), context) +
                             QStringLiteral(" @ ") + ClockText(figures.Universal, context);
    texts.lblDeltaT = Number(sky.delta_t_s, 2, separator) + QStringLiteral(" s");
    // Five decimals of a day is a resolution of 0.864 s.
    texts.lblJulianDay = Number(figures.JulianDay, 5, separator);
}

}  // namespace details
