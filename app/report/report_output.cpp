#include "app/report/report_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <utility>

#include "app/display/window_lines.h"

namespace report {

namespace {

using NamedText = std::pair<QString, QString>;

// Every text of the window under its name, in the window's order.
QList<NamedText> NamedTexts(const display::WindowTexts& texts) {
    QList<NamedText> named;
    named.reserve(static_cast<qsizetype>(display::kWindowLines.size()));
    for (const display::WindowLine& line : display::kWindowLines) {
        named.append({QString::fromLatin1(line.Name), texts.*line.Text});
    }
    return named;
}

QByteArray TextLines(const QList<NamedText>& members) {
    QByteArray lines;
    for (const NamedText& member : members) {
        lines += (member.first + QStringLiteral(": ") + member.second).toUtf8() + '\n';
    }
    return lines;
}

// A QJsonObject would sort its keys; the object is therefore joined here
// from escaped pieces so that the keys keep the window's order.
QByteArray JsonObjectLine(const QList<NamedText>& members, const QByteArray& moreMembers) {
    QByteArray line = "{";
    for (const NamedText& member : members) {
        if (line.size() > 1) {
            line += ',';
        }
        line += JsonString(member.first) + ':' + JsonString(member.second);
    }
    if (!moreMembers.isEmpty()) {
        line += ',' + moreMembers;
    }
    return line + "}\n";
}

QByteArray Output(const QList<NamedText>& members, ReportFormat format,
                  const ResultAppendix& appendix = {}) {
    switch (format) {
        case ReportFormat::Text:
            return TextLines(members) + appendix.Text;
        case ReportFormat::Json:
            return JsonObjectLine(members, appendix.JsonMembers);
    }
    return {};
}

}  // namespace

QByteArray JsonString(const QString& text) {
    // Escaped by Qt's writer.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);  // strip the [ ]
}

QByteArray ResultOutput(const display::WindowTexts& texts, ReportFormat format,
                        const ResultAppendix& appendix) {
    return Output(NamedTexts(texts), format, appendix);
}

QByteArray ErrorOutput(const QString& message, ReportFormat format) {
    return Output({{QStringLiteral("error"), message}}, format);
}

QByteArray BatchSeparator(ReportFormat format) {
    switch (format) {
        case ReportFormat::Text:
            return "\n";
        case ReportFormat::Json:
            return {};
    }
    return {};
}

}  // namespace report
