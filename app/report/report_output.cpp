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

// A JSON string literal, quotes included, escaped by Qt's writer. A
// QJsonObject would sort its keys; the object is therefore joined here from
// escaped pieces so that the keys keep the window's order.
QByteArray JsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);  // strip the [ ]
}

QByteArray JsonObjectLine(const QList<NamedText>& members) {
    QByteArray line = "{";
    for (const NamedText& member : members) {
        if (line.size() > 1) {
            line += ',';
        }
        line += JsonString(member.first) + ':' + JsonString(member.second);
    }
    return line + "}\n";
}

QByteArray Output(const QList<NamedText>& members, ReportFormat format) {
    switch (format) {
        case ReportFormat::Text:
            return TextLines(members);
        case ReportFormat::Json:
            return JsonObjectLine(members);
    }
    return {};
}

}  // namespace

QByteArray ResultOutput(const display::WindowTexts& texts, ReportFormat format) {
    return Output(NamedTexts(texts), format);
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
