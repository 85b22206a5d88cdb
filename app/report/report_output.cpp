/*
 * Turns the window's texts, or an error message, into the bytes selvar-report prints, in text or
 * JSON form. Both forms walk display::kWindowLines, whose entries pair a name with a member of
 * WindowTexts, so the output's order and names follow that table. An appendix already in the
 * chosen format goes after the window's texts.
 */
#include "app/report/report_output.h"

#include <string_view>

#include "app/display/window_lines.h"
#include "app/report/json_string.h"

namespace report {

namespace {

// The names are written into the output as they stand: plain letters and
// digits, which neither format escapes.
constexpr bool NamesArePlain() {
    for (const display::WindowLine& line : display::kWindowLines) {
        for (const char c : std::string_view(line.Name)) {
            const bool plain =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!plain) {
                return false;
            }
        }
    }
    return true;
}
static_assert(NamesArePlain());

void AppendTextLine(QByteArray& out, const char* name, const QString& text) {
    out += name;
    out += ": ";
    out += text.toUtf8();
    out += '\n';
}

// The object is joined from escaped pieces so that the keys keep the
// window's order (a QJsonObject would sort them).
void AppendJsonMember(QByteArray& out, const char* name, const QString& text) {
    // A comma goes before every member but the first. A member always ends with its string's
    // closing quote, so a '{' at the end means nothing has followed the brace yet.
    out += out.endsWith('{') ? "\"" : ",\"";
    out += name;
    out += "\":";
    AppendJsonString(out, text);
}

}  // namespace

QByteArray JsonString(const QString& text) {
    QByteArray literal;
    AppendJsonString(literal, text);
    return literal;
}

QByteArray ResultOutput(const display::WindowTexts& texts, ReportFormat format,
                        const ResultAppendix& appendix) {
    QByteArray out;
    out.reserve(1024);
    switch (format) {
        case ReportFormat::Text:
            for (const display::WindowLine& line : display::kWindowLines) {
                // Each line's Text is a pointer to member that names the field of WindowTexts to
                // print.
                AppendTextLine(out, line.Name, texts.*line.Text);
            }
            out += appendix.Text;
            break;
        case ReportFormat::Json:
            out += '{';
            for (const display::WindowLine& line : display::kWindowLines) {
                AppendJsonMember(out, line.Name, texts.*line.Text);
            }
            // The appendix's members carry no leading comma, so one is added only when there are
            // any.
            if (!appendix.JsonMembers.isEmpty()) {
                out += ',';
                out += appendix.JsonMembers;
            }
            out += "}\n";
            break;
    }
    return out;
}

QByteArray ErrorOutput(const QString& message, ReportFormat format) {
    QByteArray out;
    switch (format) {
        case ReportFormat::Text:
            AppendTextLine(out, "error", message);
            break;
        case ReportFormat::Json:
            out += '{';
            AppendJsonMember(out, "error", message);
            out += "}\n";
            break;
    }
    return out;
}

QByteArray BatchSeparator(ReportFormat format) {
    switch (format) {
        case ReportFormat::Text:
            // Each text result already ends with a newline, so this one more newline makes the
            // blank line between blocks.
            return "\n";
        case ReportFormat::Json:
            return {};
    }
    // This return is reached only for a value outside the two enumerators.
    return {};
}

}  // namespace report
