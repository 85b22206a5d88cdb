/*
 * Checks AppendJsonString against Qt's own JSON writer. Each case string is written both ways and
 * the bytes are compared. A second test checks that the function adds to bytes already in the
 * buffer rather than replacing them.
 */
#include "app/report/json_string.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace report {
namespace {

// Qt's own writer, the reference: the one string of a one-element array.
QByteArray QtJsonString(const QString& text) {
    // Compact output of a one-element array is the quoted string inside one pair of brackets.
    // Dropping the first and last byte leaves exactly that string, quotes included; for an empty
    // QString this leaves just the two quote bytes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Starts from an empty buffer, so the result holds only what AppendJsonString adds.
QByteArray Written(const QString& text) {
    QByteArray out;
    AppendJsonString(out, text);
    return out;
}

TEST(AppendJsonString, WritesWhatQtsWriterWrites) {
    QString everyAsciiCharacter;
    // Every code unit below 0x80 covers the control characters, the quote, the backslash and DEL,
    // so each ASCII escaping choice is compared.
    for (char16_t c = 0; c < 0x80; ++c) {
        everyAsciiCharacter += QChar(c);
    }
    // For lone surrogates too, whatever Qt's writer produces is taken as the expected bytes.
    const QString cases[] = {
        QString(),
        QStringLiteral("Moonrise: 02:14  -  30/04/1614"),
        everyAsciiCharacter,
        QString::fromUtf8("Dec: -21\xc2\xb0 17.7'"),
        QString::fromUtf8("Mitteleurop\xc3\xa4ische Normalzeit"),
        QString::fromUtf8(
            "\xe4\xb8\xad\xe5\x9b\xbd\xe6\xa0\x87\xe5\x87\x86\xe6\x97\xb6\xe9\x97\xb4"),
        QString::fromUtf8("\xf0\x9f\x8c\x95 full"),    // a pair of surrogates
        QString(QChar(0xd83c)),                        // a high surrogate at the end
        QString(QChar(0xd83c)) + QStringLiteral("x"),  // followed by no low one
        QString(QChar(0xdf15)) + QStringLiteral("y"),  // a low surrogate alone
        QString(QChar(0x7f)) + QChar(0x80) + QChar(0x7ff) + QChar(0x800) + QChar(0xfffd) +
            QChar(0xffff),
        QStringLiteral("line 3: expected YYYY-MM-DD HH:MM:SS, got '\"\\\\\t\x01'"),
    };
    for (const QString& text : cases) {
        EXPECT_EQ(Written(text), QtJsonString(text)) << text.toStdString();
    }
}

TEST(AppendJsonString, AppendsToWhatIsThere) {
    QByteArray out = "{\"a\":";
    AppendJsonString(out, QStringLiteral("b\"c"));
    // The prefix stays byte for byte, and the quote inside the value comes out as backslash-quote.
    EXPECT_EQ(out, QByteArray("{\"a\":\"b\\\"c\""));
}

}  // namespace
}  // namespace report
