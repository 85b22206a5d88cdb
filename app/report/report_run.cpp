#include "app/report/report_run.h"

#include <QDateTime>
#include <optional>
#include <variant>

#include "app/command_line/argument_checks.h"
#include "app/command_line/stream_output.h"
#include "app/details/details_figures.h"
#include "app/display/locale_formats.h"
#include "app/display/recalculation.h"
#include "app/report/batch_input.h"
#include "app/report/details_output.h"
#include "app/report/picked_date_time.h"
#include "app/report/picture_file.h"
#include "app/report/remembering_ephemeris.h"
#include "app/report/report_output.h"
#include "app/report/report_preferences.h"
#include "platform/date_time_conversion.h"
#include "platform/registry_key.h"
#include "platform/system_time_zone.h"

namespace report {

namespace {

// One line on the error stream, escaped so that it stays one line.
void SayOnError(std::FILE* err, const QString& message) {
    const QByteArray line =
        "selvar-report: " + command_line::PrintableLine(message).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), err);
    std::fflush(err);
}

// What one report needs for its cycles; built once, shared by every line.
class ReportCycle {
  public:
    ReportCycle(const ReportOptions& options, const QTimeZone& zone,
                const platform::DisplayPreferences& prefs, command_line::StreamOutput& out)
        : format_(options.Format),
          details_(options.Details),
          zone_(zone),
          prefs_(prefs),
          out_(out) {
        display::SetUpLocaleFormats(options.Locale, formats_, datePicture_, startTexts_);
    }

    const platform::LocalTimeZone& Zone() const { return zone_; }

    // Runs one cycle from the texts the window has before its first cycle
    // and writes its result, with the precise figures if asked for; the
    // instant it ran for, or nothing when it gave an error.
    std::optional<display::CycleInstant> Run(const PickedDateTime& picked) const {
        display::WindowTexts texts = startTexts_;
        display::CycleInstant instant;
        const std::optional<QString> error = display::RecalculateTexts(
            platform::ToDateTime(picked.Date), platform::ToDateTime(picked.Time), Context(), texts,
            instant, ephemeris_);
        if (error) {
            WriteError(*error);
            return std::nullopt;
        }
        ResultAppendix appendix;
        if (details_) {
            appendix = DetailsAppendix(Figures(instant), zone_.Zone());
        }
        out_.Write(ResultOutput(texts, format_, appendix));
        return instant;
    }

    details::DetailsFigures Figures(const display::CycleInstant& instant) const {
        return details::DetailsFiguresAt(instant, Context());
    }

    void WriteError(const QString& message) const { out_.Write(ErrorOutput(message, format_)); }

    // Before every result of a batch but the first.
    void WriteSeparator() const { out_.Write(BatchSeparator(format_)); }

  private:
    display::DisplayContext Context() const { return {zone_, formats_, datePicture_, prefs_}; }

    ReportFormat format_;
    bool details_;
    platform::LocalTimeZone zone_;
    platform::UserFormatSettings formats_;
    QString datePicture_;
    display::WindowTexts startTexts_;
    platform::DisplayPreferences prefs_;
    RememberingEphemeris ephemeris_;
    command_line::StreamOutput& out_;
};

// The date and time given, the rest from the present instant in the
// report's zone: Universal Time made local by the zone that turns it back.
PickedDateTime PickedOrNow(const ReportOptions& options, const platform::LocalTimeZone& zone) {
    const QDateTime universal = QDateTime::currentDateTimeUtc();
    const datetime::TDateTime now =
        zone.UniversalToLocal(platform::ToDateTime(universal.date(), universal.time()));
    return {options.Date.value_or(platform::DateOf(now)),
            options.Time.value_or(platform::TimeOf(now))};
}

// One result per input line, until the input ends, cannot be read, or the
// output cannot be written.
int RunBatch(const ReportCycle& cycle, BatchInput& input, const command_line::StreamOutput& out) {
    int status = kExitSuccess;
    BatchLine line;
    while (!out.Failed() && input.Next(line)) {
        if (line.Number > 1) {
            cycle.WriteSeparator();
        }
        const std::variant<PickedDateTime, QString> parsed =
            ParseBatchLine(line.Bytes, line.Number, line.TooLong);
        if (const QString* error = std::get_if<QString>(&parsed)) {
            cycle.WriteError(*error);
            status = kExitFailure;
        } else if (!cycle.Run(std::get<PickedDateTime>(parsed)).has_value()) {
            status = kExitFailure;
        }
    }
    return input.Failed() ? kExitFailure : status;
}

// The picture of the one instant of a report; a message on `err` when the
// file cannot be written or the marked feature is out of sight.
int WritePicture(const details::DetailsFigures& figures, const PictureRequest& request,
                 std::FILE* err) {
    const PictureOutcome outcome = WritePictureFile(figures, request);
    if (!outcome.Error.isEmpty()) {
        SayOnError(err, outcome.Error);
        return kExitFailure;
    }
    if (!outcome.MarkerShown) {
        SayOnError(err,
                   request.Marker->Name +
                       QStringLiteral(" lies on the far side at this instant and is not marked"));
    }
    return kExitSuccess;
}

}  // namespace

int RunReport(const ReportOptions& options, const ReportStreams& streams) {
    command_line::StreamOutput out(streams.Out, "standard output");
    if (streams.OutputClosed) {
        out.SetClosed();
        SayOnError(streams.Err, out.Error());
        return kExitFailure;
    }
    platform::DisplayPreferences prefs;
    try {
        prefs = ReportPreferences(options);
    } catch (const platform::ERegistryException& error) {
        SayOnError(streams.Err, QString::fromUtf8(error.what()));
        return kExitFailure;
    }
    QTimeZone zone;
    if (options.Zone) {
        zone = *options.Zone;
    } else {
        const platform::SystemTimeZone system = platform::ReadSystemTimeZone();
        if (!system.Problem.isEmpty()) {
            SayOnError(streams.Err, system.Problem);
        }
        zone = system.Zone;
    }
    // The zone's display names follow the default locale, as they follow the
    // system's locale in the window.
    QLocale::setDefault(options.Locale);
    const ReportCycle cycle(options, zone, prefs, out);

    int status = kExitSuccess;
    std::optional<display::CycleInstant> instant;  // of a report that is not a batch
    if (options.Batch) {
        BatchInput input(streams.In);
        if (streams.InputClosed) {
            input.SetClosed();
        }
        status = RunBatch(cycle, input, out);
        if (input.Failed() && !out.Failed()) {
            SayOnError(streams.Err, input.Error());
        }
    } else {
        instant = cycle.Run(PickedOrNow(options, cycle.Zone()));
        status = instant ? kExitSuccess : kExitFailure;
    }
    if (out.Failed()) {
        SayOnError(streams.Err, out.Error());
        return kExitFailure;
    }
    if (status == kExitSuccess && instant && !options.Picture.File.isEmpty()) {
        return WritePicture(cycle.Figures(*instant), options.Picture, streams.Err);
    }
    return status;
}

}  // namespace report
