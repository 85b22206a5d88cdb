/*
 * Turns the detail figures into the report's appendix. Figures builds one ordered list of named
 * values, each carried both as JSON and as text. DetailsAppendix walks that list once, writing the
 * "name: value" lines and the JSON members together, so both outputs share one order and one
 * rounding. Absent or non-finite values, and place figures without a usable place, become null in
 * JSON and "none" in text.
 */
#include "app/report/details_output.h"

#include <cmath>

#include "app/details/iso_local_time.h"
#include "ephemeris/sky_class.h"

namespace report {

namespace {

// One figure in both forms: its JSON value and its text.
struct FigureValue {
    // Raw JSON ready to splice in: a number, null, a quoted string or an array.
    QByteArray Json;
    QString Text;
};

FigureValue None() {
    return {"null", QStringLiteral("none")};
}

FigureValue Number(double value, int decimals) {
    // NaN and infinity are not JSON numbers, so they become null.
    if (!std::isfinite(value)) {
        return None();
    }
    // No sign on a value that rounds to zero.
    const double rounded =
        std::round(std::fabs(value) * std::pow(10.0, decimals)) == 0.0 ? 0.0 : value;
    // QString::number ignores the default locale, so the text is plain ASCII and toLatin1 copies
    // it exactly.
    const QString text = QString::number(rounded, 'f', decimals);
    return {text.toLatin1(), text};
}

FigureValue Text(const QString& text) {
    return {JsonString(text), text};
}

FigureValue Time(const std::optional<double>& jd, const QTimeZone& zone) {
    if (!jd || !std::isfinite(*jd)) {
        return None();
    }
    return Text(details::LocalIsoText(*jd, zone));
}

// [{"phase":"Full Moon","time":"..."},...]; in text "Full Moon 2027-...; ...".
FigureValue Phases(const details::DetailsFigures& figures, const QTimeZone& zone) {
    // Json starts as "[", so a size above 1 means an element was already written and a separator
    // comes first. An empty NextPhases gives "[]" and empty text.
    FigureValue value{"[", QString()};
    for (const ephemeris::PhaseEvent& phase : figures.NextPhases) {
        const QString name = QString::fromLatin1(ephemeris::PhaseName(phase.kind));
        const FigureValue time = Time(phase.jd_ut, zone);
        if (value.Json.size() > 1) {
            value.Json += ',';
            value.Text += QStringLiteral("; ");
        }
        value.Json += "{\"phase\":" + JsonString(name) + ",\"time\":" + time.Json + '}';
        value.Text += name + QLatin1Char(' ') + time.Text;
    }
    value.Json += ']';
    return value;
}

struct NamedFigure {
    const char* Name;
    FigureValue Value;
};

QList<NamedFigure> Figures(const details::DetailsFigures& figures, const QTimeZone& zone) {
    const ephemeris::ObservingDetails& sky = figures.Sky;
    // The place's figures exist only for a place with a latitude within -90..90.
    const auto atPlace = [&](double value, int decimals) {
        return figures.PlaceKnown ? Number(value, decimals) : None();
    };
    // This order is the order of both the text lines and the JSON members.
    return {
        {"delta_t_s", Number(sky.delta_t_s, 2)},
        {"colongitude_deg", Number(sky.colongitude_deg, 4)},
        {"subsolar_latitude_deg", Number(sky.subsolar_latitude_deg, 4)},
        {"libration_longitude_deg", Number(sky.libration_longitude_deg, 4)},
        {"libration_latitude_deg", Number(sky.libration_latitude_deg, 4)},
        {"axis_position_angle_deg", Number(sky.axis_position_angle_deg, 3)},
        {"bright_limb_angle_deg", Number(sky.bright_limb_angle_deg, 3)},
        {"illuminated_fraction", Number(sky.illuminated_fraction, 5)},
        {"age_days", Number(sky.age_days, 5)},
        {"ra_deg", Number(sky.ra_deg, 5)},
        {"dec_deg", Number(sky.dec_deg, 5)},
        {"distance_km", Number(sky.distance_km, 1)},
        {"altitude_deg", atPlace(sky.altitude_deg, 4)},
        {"azimuth_deg", atPlace(sky.azimuth_deg, 4)},
        {"sun_altitude_deg", atPlace(sky.sun_altitude_deg, 4)},
        {"sky",
         figures.PlaceKnown ? Text(QString::fromLatin1(ephemeris::SkyClassName(sky.sky))) : None()},
        {"moonrise", Time(figures.Moonrise, zone)},
        {"transit", Time(figures.Transit, zone)},
        {"moonset", Time(figures.Moonset, zone)},
        {"next_phases", Phases(figures, zone)},
    };
}

}  // namespace

ResultAppendix DetailsAppendix(const details::DetailsFigures& figures, const QTimeZone& zone) {
    ResultAppendix appendix;
    QByteArray object = "{";
    for (const NamedFigure& figure : Figures(figures, zone)) {
        const QString name = QString::fromLatin1(figure.Name);
        appendix.Text += (name + QStringLiteral(": ") + figure.Value.Text).toUtf8() + '\n';
        // Same separator test as in Phases: "{" alone has size 1.
        if (object.size() > 1) {
            object += ',';
        }
        object += JsonString(name) + ':' + figure.Value.Json;
    }
    // The result is the member "Details":{...} without enclosing braces, for the caller to join
    // into its own object.
    appendix.JsonMembers = JsonString(QString::fromLatin1(kDetailsKey)) + ':' + object + '}';
    return appendix;
}

}  // namespace report
