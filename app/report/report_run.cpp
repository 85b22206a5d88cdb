#include "app/report/report_run.h"

#include <QDateTime>
#include <QFile>
#include <optional>

#include "app/details/details_figures.h"
#include "app/display/locale_formats.h"
#include "app/display/recalculation.h"
#include "app/report/details_output.h"
#include "app/report/picked_date_time.h"
#include "app/report/picture_file.h"
#include "app/report/remembering_ephemeris.h"
#include "app/report/report_output.h"
#include "app/report/report_preferences.h"
#include "platform/date_time_conversion.h"
#include "platform/registry_key.h"

namespace report {

namespace {

void Write(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// What one report needs for its cycles; built once, shared by every line.
class ReportCycle {
  public:
    ReportCycle(const ReportOptions& options, const platform::DisplayPreferences& prefs)
        : format_(options.Format), details_(options.Details), zone_(options.Zone), prefs_(prefs) {
        display::SetUpLocaleFormats(options.Locale, formats_, datePicture_, startTexts_);
    }

    // Runs one cycle from the texts the window has before its first cycle
    // and writes its result, with the precise figures if asked for; the
    // instant it ran for, or nothing when it gave an error.
    std::optional<display::CycleInstant> Run(const PickedDateTime& picked, std::FILE* out) const {
        display::WindowTexts texts = startTexts_;
        display::CycleInstant instant;
        const std::optional<QString> error = display::RecalculateTexts(
            platform::ToDateTime(picked.Date), platform::ToDateTime(picked.Time), Context(), texts,
            instant, ephemeris_);
        if (error) {
            WriteError(*error, out);
            return std::nullopt;
        }
        ResultAppendix appendix;
        if (details_) {
            appendix = DetailsAppendix(Figures(instant), zone_.Zone());
        }
        Write(out, ResultOutput(texts, format_, appendix));
        return instant;
    }

    details::DetailsFigures Figures(const display::CycleInstant& instant) const {
        return details::DetailsFiguresAt(instant, Context());
    }

    void WriteError(const QString& message, std::FILE* out) const {
        Write(out, ErrorOutput(message, format_));
    }

    // Before every result of a batch but the first.
    void WriteSeparator(std::FILE* out) const { Write(out, BatchSeparator(format_)); }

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
};

PickedDateTime PickedOrNow(const ReportOptions& options) {
    const QDateTime now = QDateTime::currentDateTimeUtc().toTimeZone(options.Zone);
    return {options.Date.value_or(now.date()), options.Time.value_or(now.time())};
}

// One result per input line.
int RunBatch(const ReportCycle& cycle, std::FILE* in, std::FILE* out) {
    QFile input;
    if (!input.open(in, QIODevice::ReadOnly)) {
        cycle.WriteError(QStringLiteral("cannot read standard input"), out);
        return kExitFailure;
    }
    int status = kExitSuccess;
    int lineNumber = 0;
    for (;;) {
        // Standard input does not know its end before a read finds it; an
        // empty read is the end, an empty line still holds its newline.
        const QByteArray raw = input.readLine();
        if (raw.isEmpty()) {
            break;
        }
        const QString line = QString::fromUtf8(raw).trimmed();
        ++lineNumber;
        if (lineNumber > 1) {
            cycle.WriteSeparator(out);
        }
        const std::optional<PickedDateTime> picked = ParsePickedDateTime(line);
        if (!picked) {
            cycle.WriteError(QStringLiteral("line %1: expected YYYY-MM-DD HH:MM:SS with a date "
                                            "from 1600-01-01 to 3999-12-31, got '%2'")
                                 .arg(lineNumber)
                                 .arg(line),
                             out);
            status = kExitFailure;
        } else if (!cycle.Run(*picked, out).has_value()) {
            status = kExitFailure;
        }
    }
    return status;
}

// The picture of the one instant of a report; a message on `err` when the
// file cannot be written or the marked feature is out of sight.
int WritePicture(const details::DetailsFigures& figures, const PictureRequest& request,
                 std::FILE* err) {
    const PictureOutcome outcome = WritePictureFile(figures, request);
    if (!outcome.Error.isEmpty()) {
        Write(err, "selvar-report: " + outcome.Error.toUtf8() + '\n');
        return kExitFailure;
    }
    if (!outcome.MarkerShown) {
        Write(err, "selvar-report: " + request.Marker->Name.toUtf8() +
                       " lies on the far side at this instant and is not marked\n");
    }
    return kExitSuccess;
}

}  // namespace

int RunReport(const ReportOptions& options, std::FILE* in, std::FILE* out, std::FILE* err) {
    platform::DisplayPreferences prefs;
    try {
        prefs = ReportPreferences(options);
    } catch (const platform::ERegistryException& error) {
        Write(err, QByteArray("selvar-report: ") + error.what() + '\n');
        return kExitFailure;
    }
    // The zone's display names follow the default locale, as they follow the
    // system's locale in the window.
    QLocale::setDefault(options.Locale);
    const ReportCycle cycle(options, prefs);
    if (options.Batch) {
        return RunBatch(cycle, in, out);
    }
    const std::optional<display::CycleInstant> instant = cycle.Run(PickedOrNow(options), out);
    if (!instant) {
        return kExitFailure;
    }
    if (!options.Picture.File.isEmpty()) {
        return WritePicture(cycle.Figures(*instant), options.Picture, err);
    }
    return kExitSuccess;
}

}  // namespace report
