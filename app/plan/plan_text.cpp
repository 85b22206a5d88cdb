// The aligned text table for people: two heading lines that say what was
// sought, where and when, then a table with a header row (plan_table.h).
// When nothing is found a line says so.
#include "app/plan/plan_formats.h"
#include "app/plan/plan_table.h"

namespace plan {
namespace {

// The rows as columns padded to their widest cell, two blanks apart; the
// ends of the ranges of a column aligned among themselves.
QByteArray Aligned(std::vector<TableRow> rows) {
    const QString between = QStringLiteral(" to ");
    std::vector<qsizetype> fromWidths;
    std::vector<qsizetype> toWidths;
    // The first pass finds, for each column, the widest start and the widest end among range cells
    // only; the header and single-value cells do not widen them. Rows may differ in length, so
    // both vectors grow to the longest row.
    for (const TableRow& row : rows) {
        fromWidths.resize(std::max(fromWidths.size(), row.size()), 0);
        toWidths.resize(fromWidths.size(), 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!row[i].To.isEmpty()) {
                fromWidths[i] = std::max(fromWidths[i], row[i].Text.size());
                toWidths[i] = std::max(toWidths[i], row[i].To.size());
            }
        }
    }
    std::vector<qsizetype> widths(fromWidths.size(), 0);
    for (TableRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!row[i].To.isEmpty()) {
                // Each range becomes one text with both ends right-aligned. With starts "0.00°"
                // and "12.50°" in one column, the first is padded to " 0.00°", so the " to " lines
                // up.
                row[i].Text = row[i].Text.rightJustified(fromWidths[i]) + between +
                              row[i].To.rightJustified(toWidths[i]);
            }
            // Column widths are measured after the joining, so a joined range counts at its full
            // length.
            widths[i] = std::max(widths[i], row[i].Text.size());
        }
    }
    QByteArray text;
    for (const TableRow& row : rows) {
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += QStringLiteral("  ");
            }
            // Number cells are right-aligned and the others left-aligned, in columns two blanks
            // apart.
            line += row[i].Number ? row[i].Text.rightJustified(widths[i])
                                  : row[i].Text.leftJustified(widths[i]);
        }
        // Removes the padding left after a left-aligned last column.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        text += line.toUtf8() + '\n';
    }
    return text;
}

QByteArray Aligned(const ResultTable& table) {
    // The header is aligned together with the rows, as the first row.
    std::vector<TableRow> rows = {table.Header};
    rows.insert(rows.end(), table.Rows.begin(), table.Rows.end());
    return Aligned(std::move(rows));
}

}  // namespace

QByteArray WindowsText(const WindowsResult& result, const OutputStyle& style) {
    QByteArray text = (result.Title + QStringLiteral(": ") + result.Conditions).toUtf8() + '\n';
    text +=
        (QStringLiteral("At ") + PlaceText(result.Place, style.Locale) + QStringLiteral(", ") +
         result.Range + QStringLiteral(", local times of ") + QString::fromUtf8(style.Zone.id()))
            .toUtf8() +
        "\n\n";
    // The two heading lines are written even when nothing was found.
    if (result.Windows.empty()) {
        return text + "No window found: the conditions never hold together in this range.\n";
    }
    return text + Aligned(WindowsTable(result, style));
}

QByteArray TonightText(const TonightResult& result, const OutputStyle& style) {
    QByteArray text =
        (QStringLiteral("On the terminator tonight at ") + PlaceText(result.Place, style.Locale) +
         QStringLiteral(": ") + result.Conditions)
            .toUtf8() +
        '\n';
    text += TonightObservingLine(result, style).toUtf8() + '\n';
    // Without observing windows, the observing line already says there is nothing to list, so no
    // blank line or table follows.
    if (result.List.ObservingWindows.empty()) {
        return text;
    }
    text += '\n';
    if (result.List.Features.empty()) {
        return text + "No feature stands at sunrise or sunset lighting then.\n";
    }
    return text + Aligned(TonightTable(result, style));
}

}  // namespace plan
