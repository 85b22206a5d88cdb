#include "app/report/report_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <utility>

namespace report {

namespace {

using NamedText = std::pair<QString, QString>;

// Every text of the window, top to bottom as the window shows them.
QList<NamedText> NamedTexts(const display::WindowTexts& texts) {
    return {
        {QStringLiteral("Caption"), texts.Caption},
        {QStringLiteral("lblDate"), texts.lblDate},
        {QStringLiteral("lblLocalTime"), texts.lblLocalTime},
        {QStringLiteral("lblRA"), texts.lblRA},
        {QStringLiteral("lblDec"), texts.lblDec},
        {QStringLiteral("lblMoonPhase"), texts.lblMoonPhase},
        {QStringLiteral("lblNewMoon"), texts.lblNewMoon},
        {QStringLiteral("lblFirstQtr"), texts.lblFirstQtr},
        {QStringLiteral("lblFullMoon"), texts.lblFullMoon},
        {QStringLiteral("lblLastQtr"), texts.lblLastQtr},
        {QStringLiteral("lblMoonRise"), texts.lblMoonRise},
        {QStringLiteral("lblMoonSet"), texts.lblMoonSet},
        {QStringLiteral("lblMTerm"), texts.lblMTerm},
        {QStringLiteral("lblETerm"), texts.lblETerm},
        {QStringLiteral("StatusBar0"), texts.StatusPanels[0]},
        {QStringLiteral("StatusBar1"), texts.StatusPanels[1]},
        {QStringLiteral("StatusBar2"), texts.StatusPanels[2]},
    };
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

}  // namespace

QByteArray TextLines(const display::WindowTexts& texts) {
    QByteArray lines;
    for (const NamedText& member : NamedTexts(texts)) {
        lines += (member.first + QStringLiteral(": ") + member.second).toUtf8() + '\n';
    }
    return lines;
}

QByteArray JsonLine(const display::WindowTexts& texts) {
    return JsonObjectLine(NamedTexts(texts));
}

QByteArray TextErrorLine(const QString& message) {
    return (QStringLiteral("error: ") + message).toUtf8() + '\n';
}

QByteArray JsonErrorLine(const QString& message) {
    return JsonObjectLine({{QStringLiteral("error"), message}});
}

}  // namespace report
