// The command line of selvar-report: what to compute and how to print it.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <optional>
#include <variant>

#include "app/report/report_format.h"
#include "moon_view/render_options.h"
#include "moon_view/view_geometry.h"

namespace report {

// The picture of the Moon a report writes.
struct PictureRequest {
    QString File;    // a PNG file; empty: no picture
    int Size = 512;  // pixels, width and height
    moon_view::Orientation View = moon_view::Orientation::NorthUp;
    QString Mark;  // the name of a feature to mark as typed, or empty
    // The feature of that name in the built-in list, ringed and named.
    std::optional<moon_view::FeatureMarker> Marker;
};

// The picture's side in pixels.
inline constexpr int kMinPictureSize = 16;
inline constexpr int kMaxPictureSize = 4096;

struct ReportOptions {
    std::optional<QDate> Date;  // the local date; today when absent
    std::optional<QTime> Time;  // the local time; the present time when absent
    // The system's zone when absent (see platform::ReadSystemTimeZone).
    std::optional<QTimeZone> Zone;
    QLocale Locale = QLocale::system();
    // Each absent one comes from the stored preferences.
    std::optional<double> Longitude;
    std::optional<double> Latitude;
    std::optional<bool> IntegerDegrees;
    ReportFormat Format = ReportFormat::Text;
    bool Batch = false;
    bool Help = false;
    bool Version = false;
    // The precise figures after the window's texts.
    bool Details = false;
    // The picture of the instant: written when a file is named.
    PictureRequest Picture;
};

// The options, or a one-line message that names the offending argument:
// an unknown option, a missing value, an option given twice, a value that
// does not read (a zone the tz database does not know, a locale its
// database does not know, a coordinate out of range or not finite), or a
// stray argument. `arguments` starts with the program name, as
// QCoreApplication gives it.
std::variant<ReportOptions, QString> ParseReportArguments(const QStringList& arguments);

// The text that --help prints.
QString ReportUsage();

}  // namespace report
