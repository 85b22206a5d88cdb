// CSV (RFC 4180 quoting): a header line of the field names, then a line a
// window or feature; nothing found gives the header alone.
#include "app/plan/plan_fields.h"
#include "app/plan/plan_formats.h"

namespace plan {
namespace {

// A field quoted when it holds a comma, a quote or a line break.
QString CsvCell(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray CsvLine(const QStringList& cells) {
    QStringList quoted;
    for (const QString& cell : cells) {
        quoted << CsvCell(cell);
    }
    return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
}

QByteArray CsvRow(const std::vector<Field>& fields) {
    QStringList cells;
    for (const Field& field : fields) {
        cells << field.Text;
    }
    return CsvLine(cells);
}

}  // namespace

QByteArray WindowsCsv(const WindowsResult& result, const OutputStyle& style) {
    QByteArray csv = CsvLine(WindowColumns(result.SunHeights));
    for (const planner::TerminatorWindow& window : result.Windows) {
        csv += CsvRow(WindowFields(window, result.SunHeights, style.Zone));
    }
    return csv;
}

QByteArray TonightCsv(const TonightResult& result, const OutputStyle& style) {
    QByteArray csv = CsvLine(TonightColumns());
    for (const planner::TonightFeature& entry : result.List.Features) {
        csv += CsvRow(TonightFields(entry, style.Zone));
    }
    return csv;
}

}  // namespace plan
