// iCalendar (RFC 5545) through libical: one VEVENT a window (or a feature's
// stretch tonight), times in UTC, which every calendar shows in its own
// zone; the observer's place as GEO. Nothing found gives a calendar with
// no event.
#include <libical/ical.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <cmath>
#include <ctime>
#include <memory>

#include "app/plan/plan_formats.h"

namespace plan {
namespace {

// The Julian Date of 1970-01-01 00:00 UTC, the zero of time_t.
constexpr double kUnixEpochJd = 2440587.5;

// Lets a unique_ptr free the calendar with icalcomponent_free, which also frees the events added
// to it.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype UtcTime(double jd) {
    // Rounds to the nearest second, e.g. jd 2440588.0 gives 0.5 day, 43200 s.
    const auto seconds = static_cast<std::time_t>(std::llround((jd - kUnixEpochJd) * 86400.0));
    return icaltime_from_timet_with_zone(seconds, 0, icaltimezone_get_utc_timezone());
}

// VERSION and PRODID are the two properties RFC 5545 requires on every calendar.
Component NewCalendar() {
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Selvar//selvar-plan//EN"));
    return calendar;
}

// A window's event. Its UID follows from what it is (title, start, place),
// so the same session found again replaces itself in a calendar.
void AddEvent(icalcomponent* calendar, const QString& summary, const QString& description,
              double startJd, double endJd, const ObserverPlace& place) {
    // The start keeps 5 decimals of a day (about 0.86 s) and the place 4 decimals of a degree, so
    // two windows closer than that with the same title share a UID.
    const QByteArray identity = summary.toUtf8() + '|' + QByteArray::number(startJd, 'f', 5) + '|' +
                                QByteArray::number(place.LongitudeDeg, 'f', 4) + '|' +
                                QByteArray::number(place.LatitudeDeg, 'f', 4);
    // The 40-character hex SHA-1 digest followed by "@selvar".
    const QByteArray uid =
        QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex() + "@selvar";
    // The event is owned by the calendar once icalcomponent_add_component runs, and is freed with
    // it.
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    // DTSTAMP is the time of writing, so it changes on every run while the UID stays the same.
    icalcomponent_add_property(event, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                                          std::time(nullptr), 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(event, icalproperty_new_dtstart(UtcTime(startJd)));
    icalcomponent_add_property(event, icalproperty_new_dtend(UtcTime(endJd)));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
    icalcomponent_add_property(event,
                               icalproperty_new_description(description.toUtf8().constData()));
    // libical's GEO takes latitude first, then longitude.
    icalcomponent_add_property(event,
                               icalproperty_new_geo({place.LatitudeDeg, place.LongitudeDeg}));
    // TRANSPARENT tells a calendar that the event does not block busy time.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar, event);
}

QByteArray Serialized(icalcomponent* calendar) {
    // The _r variant hands back a buffer the caller owns, so it is copied into the QByteArray and
    // then freed.
    char* text = icalcomponent_as_ical_string_r(calendar);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

QString Degrees(double value) {
    return FixedText(value, 2) + QStringLiteral("°");
}

}  // namespace

// The OutputStyle is unused, since every time is written in UTC.
QByteArray WindowsICalendar(const WindowsResult& result, const OutputStyle&) {
    Component calendar = NewCalendar();
    for (const planner::TerminatorWindow& w : result.Windows) {
        QStringList parts;
        // The sun-height phrase appears only when the result carries sun heights, as in the CSV
        // and JSON columns.
        if (result.SunHeights) {
            parts << QStringLiteral("The Sun %1 to %2 over it")
                         .arg(Degrees(w.SunHeightStartDeg.value_or(0.0)),
                              Degrees(w.SunHeightEndDeg.value_or(0.0)));
        }
        parts << QStringLiteral("colongitude %1 to %2")
                     .arg(Degrees(w.ColongitudeStartDeg), Degrees(w.ColongitudeEndDeg));
        parts << QStringLiteral("the Moon up to %1").arg(Degrees(w.MoonAltitudeMaxDeg));
        parts
            << QStringLiteral("%1 % illuminated").arg(FixedText(100.0 * w.IlluminatedFraction, 1));
        QString description = parts.join(QStringLiteral(", ")) + QStringLiteral(". Sought: ") +
                              result.Conditions + QLatin1Char('.');
        // The colongitude phrase is always added, so description is never empty and index 0
        // exists.
        description[0] = description[0].toUpper();
        AddEvent(calendar.get(), result.Title, description, w.StartJd, w.EndJd, result.Place);
    }
    return Serialized(calendar.get());
}

QByteArray TonightICalendar(const TonightResult& result, const OutputStyle&) {
    Component calendar = NewCalendar();
    for (const planner::TonightFeature& entry : result.List.Features) {
        const planner::LunarFeature& f = *entry.Feature;
        const QString summary =
            QString::fromStdString(f.Name) + QStringLiteral(" at ") + LightingName(entry.Side);
        const QString description =
            QStringLiteral("The Sun %1 to %2 over it. %3, %4 km, at %5 %6, %7 %8.")
                .arg(Degrees(entry.SunHeightStartDeg), Degrees(entry.SunHeightEndDeg),
                     QString::fromStdString(f.Type), FixedText(f.DiameterKm, 1),
                     FixedText(std::abs(f.LatitudeDeg), 2) + QStringLiteral("°"),
                     f.LatitudeDeg < 0.0 ? QStringLiteral("S") : QStringLiteral("N"),
                     FixedText(std::abs(f.LongitudeDeg), 2) + QStringLiteral("°"),
                     f.LongitudeDeg < 0.0 ? QStringLiteral("W") : QStringLiteral("E"));
        QString capitalized = description;
        AddEvent(calendar.get(), summary, capitalized, entry.StartJd, entry.EndJd, result.Place);
    }
    return Serialized(calendar.get());
}

}  // namespace plan
