// selvar-report --batch reads its input as bytes: every line gets exactly one
// result, whatever bytes it holds, and input that cannot be read is an error.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "report_process.h"

namespace {

// A string literal's bytes, null bytes included.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N]) {
    // N counts the literal's terminating null, so N - 1 keeps every byte, including embedded
    // nulls, that a constructor taking only a char pointer would stop at.
    return QByteArray(text, N - 1);
}

// JSON output with every other setting fixed, so each input line alone decides its result.
const QStringList kBatch{"--batch", "--json",      "--zone", "UTC",        "--locale",
                         "en_GB",   "--longitude", "0",      "--latitude", "51.5"};

// The results of a JSON batch, one object per line.
QList<QJsonObject> Results(const QByteArray& out) {
    QList<QJsonObject> results;
    // The output ends with a newline, which leaves one empty piece after the last result; empty
    // pieces are skipped. A line that is not a JSON object yields an empty object and still counts
    // as a result.
    for (const QByteArray& line : out.split('\n')) {
        if (!line.isEmpty()) {
            results.append(QJsonDocument::fromJson(line).object());
        }
    }
    return results;
}

QString ErrorOf(const QJsonObject& result) {
    return result.value(QStringLiteral("error")).toString();
}

struct BatchCase {
    const char* Why;
    QByteArray Input;
    // One letter per result: r a result, e an error.
    const char* Expected;
};

// Each result maps to e or r, so one string comparison checks both the number of results and their
// order.
TEST(ReportBatch, EveryLineOfBytesGetsExactlyOneResult) {
    const QByteArray good = "2024-06-06 21:00";
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE)(
        QStringLiteral("2024-06-06 21:00\n2024-06-07 21:00\n"));
    // UTF-16 input splits on each 0x0A byte. Its newline is 0x0A 0x00, which leaves three lines,
    // the later ones starting with a null byte, and each is an error. An empty line between others
    // is an error, but a final newline adds no line. CRLF is taken, but a lone CR joins two lines
    // into one wrong line.
    const BatchCase cases[] = {
        {"a null byte starts a line", good + Bytes("\n\0\n") + good + "\n", "rer"},
        {"a null byte inside a line", good + Bytes("\n2024-06-06\0 21:00\n") + good, "rer"},
        {"a null byte ends a line", Bytes("2024-06-06 21:00\0\n") + good, "er"},
        {"not UTF-8", good + "\n\xff\xfe\n2024-06-06 21:00\xc3\n" + good + "\n", "reer"},
        {"UTF-16, a line per 0x0A byte", utf16, "eee"},
        {"a UTF-8 byte order mark before the first line", "\xEF\xBB\xBF" + good + "\n" + good,
         "rr"},
        {"a byte order mark before a later line (files joined)", good + "\n\xEF\xBB\xBF" + good,
         "rr"},
        {"a byte order mark inside a line", "2024-06-06\xEF\xBB\xBF 21:00", "e"},
        {"Windows line breaks", good + "\r\n" + good + "\r\n", "rr"},
        {"a line break of another kind", good + "\r" + good + "\n", "e"},
        {"control characters", good + "\x1b[2J\n\v\n" + good + "\t\n", "eer"},
        {"an empty line", good + "\n\n" + good, "rer"},
        {"a line a megabyte long", good + "\n" + QByteArray(1 << 20, '1') + "\n" + good, "rer"},
        {"no line break at the end", good, "r"},
        {"only line breaks", "\n\n", "ee"},
    };
    const ReportProcess report;
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.Why);
        const ReportResult result = report.Run(kBatch, c.Input);
        const QList<QJsonObject> results = Results(result.Out);
        QString shape;
        for (const QJsonObject& one : results) {
            shape += one.contains(QStringLiteral("error")) ? QLatin1Char('e') : QLatin1Char('r');
        }
        EXPECT_EQ(shape.toStdString(), c.Expected) << result.Out.left(2000).toStdString();
        // Status is 1 when any line fails and 0 otherwise. Line errors go into the results, never
        // onto the error stream.
        EXPECT_EQ(result.ExitCode, shape.contains(QLatin1Char('e')) ? 1 : 0);
        EXPECT_TRUE(result.Err.isEmpty()) << result.Err.toStdString();
        for (qsizetype i = 0; i < results.size(); ++i) {
            const QString error = ErrorOf(results[i]);
            if (!error.isEmpty()) {
                // Errors start with the one-based line number. The size cap and the printable
                // check apply even to the megabyte line's echo.
                EXPECT_TRUE(error.startsWith(QStringLiteral("line %1: ").arg(i + 1)))
                    << error.toStdString();
                EXPECT_LT(error.size(), 1200);
                for (const QChar character : error) {
                    EXPECT_TRUE(character.isPrint()) << error.toStdString();
                }
            }
        }
    }
}

TEST(ReportBatch, ErrorResultsShowTheLineEscaped) {
    const ReportProcess report;
    // The literal is split after \xff so the hex escape does not swallow the digits that follow.
    // The null byte is echoed as \x00, and the second line is not UTF-8, so it is echoed escaped.
    const ReportResult result = report.Run(kBatch, Bytes("2024-06-06\0 21:00\n\xff"
                                                         "2024\n"));
    const QList<QJsonObject> results = Results(result.Out);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(ErrorOf(results[0]).toStdString(),
              "line 1: expected YYYY-MM-DD HH:MM:SS with a date from 1600-01-01 to "
              "3999-12-31, got '2024-06-06\\x00 21:00'");
    EXPECT_EQ(ErrorOf(results[1]).toStdString(), "line 2: not UTF-8 text: '\\xff2024'");

    // Found by the fuzz target: characters that do not print, valid UTF-8 or
    // not, are escaped too.
    const ReportResult format = report.Run(kBatch,
                                           "202\xEF\xBF\xBB"
                                           "4 \xE2\x80\x8B\xFF");
    const QList<QJsonObject> formatResults = Results(format.Out);
    ASSERT_EQ(formatResults.size(), 1);
    EXPECT_EQ(ErrorOf(formatResults[0]).toStdString(),
              "line 1: not UTF-8 text: '202\\ufffb4 \\u200b\\xff'");
}

// Failing to read standard input is reported once on the error stream with status 1, and no
// results are written.
TEST(ReportBatch, InputThatCannotBeReadIsAnErrorWithStatusOne) {
    QTemporaryDir folder;
    struct InputCase {
        const char* Why;
        ReportStreamSetup Streams;
        const char* Message;
    };
    InputCase cases[] = {
        {"a folder", {}, "selvar-report: cannot read standard input: Is a directory\n"},
        {"closed", {}, "selvar-report: cannot read standard input: it is closed\n"},
    };
    // The temporary directory itself is given as the input file, so the read fails.
    cases[0].Streams.InputFile = folder.path();
    cases[1].Streams.CloseInput = true;
    const ReportProcess report;
    for (const InputCase& c : cases) {
#ifndef Q_OS_UNIX
        // The closed-input case is run only on Unix; elsewhere it is skipped.
        if (c.Streams.CloseInput) {
            continue;
        }
#endif
        SCOPED_TRACE(c.Why);
        const ReportResult result = report.Run(kBatch, c.Streams);
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_TRUE(result.Out.isEmpty()) << result.Out.toStdString();
        EXPECT_EQ(result.Err.toStdString(), c.Message);
    }
}

}  // namespace
