/*
 * Turns arbitrary text and bytes into a single printable line for error messages, reads finite
 * C-locale numbers, degree ranges and locale names, and finds options given twice. Printable is
 * the core of the text side: PrintableLine and Quoted both call it, and QuotedBytes decodes UTF-8
 * itself but hands each character to the same AppendPrintable. The Read functions follow one
 * convention: an empty QString on success, with the output parameter written only then, else a
 * refusal text that the caller puts after the option's name.
 */
#include "app/command_line/argument_checks.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace command_line {

namespace {

// Counts characters written, not characters read, so an escaped character uses several of these
// 100.
constexpr qsizetype kQuotedLength = 100;

// The line and paragraph separators, which QChar counts as printable.
bool BreaksLines(char32_t c) {
    return c == 0x2028 || c == 0x2029;
}

// Marks that turn the direction of text (QChar counts some as printable).
bool TurnsDirection(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Lower-case hex padded with zeros to `digits`: Hex(0x1B, 2) gives "1b", so ESC shows as "\x1b".
QString Hex(char32_t c, int digits) {
    return QStringLiteral("%1").arg(static_cast<uint>(c), digits, 16, QLatin1Char('0'));
}

// One character (a code point, or an unpaired surrogate) as it shows.
void AppendPrintable(char32_t c, QString& out) {
    // The three short escapes come first; otherwise the control branch below would write "\x0a"
    // for a newline.
    switch (c) {
        case U'\n':
            out += QLatin1String("\\n");
            return;
        case U'\r':
            out += QLatin1String("\\r");
            return;
        case U'\t':
            out += QLatin1String("\\t");
            return;
        default:
            break;
    }
    // C0 controls and DEL: U+0007 becomes "\x07".
    if (c < 0x20 || c == 0x7F) {
        out += QLatin1String("\\x") + Hex(c, 2);
    } else if (c <= 0xFFFF && (!QChar::isPrint(c) || TurnsDirection(c) || BreaksLines(c))) {
        // C1 controls, format characters, separators, surrogates, and
        // code points not assigned.
        out += QLatin1String("\\u") + Hex(c, 4);
    } else if (c > 0xFFFF && !QChar::isPrint(c)) {
        // Beyond the 16-bit plane only characters that do not print are escaped, with eight
        // digits: a code point U+E0001 becomes "\U000e0001".
        out += QLatin1String("\\U") + Hex(c, 8);
    } else {
        // Anything left prints as itself, including a code point above U+FFFF.
        out += QString::fromUcs4(&c, 1);
    }
}

// PrintableLine of `text`, stopping once `limit` characters are written.
QString Printable(const QString& text, qsizetype limit) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Checked before each character, so the output can run past `limit` by one escape (up to
        // ten characters) before "..." is added. "..." is added only while input remains.
        if (out.size() >= limit) {
            return out + QLatin1String("...");
        }
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            AppendPrintable(QChar::surrogateToUcs4(c, text.at(i + 1)), out);
            ++i;
        } else {
            AppendPrintable(c.unicode(), out);
        }
    }
    return out;
}

}  // namespace

QString PrintableLine(const QString& text) {
    return Printable(text, text.size() * 10 + 1);
}

QString Quoted(const QString& value) {
    return QLatin1Char('\'') + Printable(value, kQuotedLength) + QLatin1Char('\'');
}

QString QuotedBytes(QByteArrayView bytes) {
    QString out;
    qsizetype i = 0;
    // Stops once 100 characters are written; the check after the loop then adds "..." only when
    // bytes remain unread.
    while (i < bytes.size() && out.size() < kQuotedLength) {
        // The shortest run from here that is valid UTF-8 is one character.
        qsizetype length = 1;
        // Tries runs of 1 to 4 bytes from i and takes the shortest valid one. Bytes C3 A9: one
        // byte is invalid, two are valid, giving one character. Byte FF followed by 41: no run up
        // to four is valid, so FF shows alone and 41 is read next.
        while (length <= 4 && i + length <= bytes.size() &&
               !bytes.sliced(i, length).isValidUtf8()) {
            ++length;
        }
        // No valid run within four bytes, or the input ended first, as with a truncated sequence
        // at the end.
        if (length > 4 || i + length > bytes.size()) {
            out += QLatin1String("\\x") +
                   Hex(static_cast<unsigned char>(bytes[i]), 2);  // not part of a character
            ++i;
            continue;
        }
        const QString character = QString::fromUtf8(bytes.sliced(i, length));
        // The run decodes to exactly one code point, which gets the same escapes as text does.
        AppendPrintable(character.toUcs4().value(0), out);
        i += length;
    }
    if (i < bytes.size()) {
        out += QLatin1String("...");
    }
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

std::optional<double> ParseFiniteNumber(const QString& text) {
    bool ok = false;
    // The C locale reads "1.5" whatever the user's locale is, and refuses "1,5".
    const double value = QLocale::c().toDouble(text, &ok);
    // Infinite and NaN results are refused here, so the range checks that follow never see NaN.
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString ReadDegrees(const QString& text, double lowest, double highest, double& degrees) {
    const std::optional<double> value = ParseFiniteNumber(text);
    // Both bounds are inclusive. On refusal `degrees` is left as it was.
    if (!value || *value < lowest || *value > highest) {
        return QStringLiteral("expected a number of degrees from %1 to %2, got %3")
            .arg(lowest)
            .arg(highest)
            .arg(Quoted(text));
    }
    degrees = *value;
    return {};
}

QString SwappedPlaceHint(const QString& latitudeText, const QString& longitudeText) {
    const std::optional<double> latitude = ParseFiniteNumber(latitudeText);
    const std::optional<double> longitude = ParseFiniteNumber(longitudeText);
    // Hints only when the latitude is out of range yet could be a longitude (90 < |lat| <= 180)
    // and the longitude could be a latitude. Latitude "139.69" with longitude "35.68" gives ";
    // swapped? try --latitude 35.68 --longitude 139.69"; latitude "200" gives nothing.
    if (!latitude || !longitude || std::fabs(*latitude) <= 90.0 || std::fabs(*longitude) > 90.0 ||
        std::fabs(*latitude) > 180.0) {
        return {};
    }
    return QStringLiteral("; swapped? try --latitude %1 --longitude %2")
        .arg(PrintableLine(longitudeText), PrintableLine(latitudeText));
}

bool IsKnownLocale(const QString& name) {
    // Taken before the pattern, which would refuse "C" and "POSIX" for their case.
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
        return true;
    }
    // Group 1 is a lower-case language code, group 2 an optional title-case script, group 3 an
    // optional upper-case territory or three digits. The encoding after "." is matched only for
    // its form: "de_DE.UTF-8" gives language "de" and territory "DE".
    static const QRegularExpression form(QStringLiteral(
        "^([a-z]{2,3})(?:[_-]([A-Z][a-z]{3}))?(?:[_-]([A-Z]{2}|[0-9]{3}))?(?:\\.[A-Za-z0-9-]+)?$"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch()) {
        return false;
    }
    const QLocale::Language language = QLocale::codeToLanguage(match.capturedView(1));
    // An unknown code gives AnyLanguage; "C" as a language code is refused too.
    if (language == QLocale::AnyLanguage || language == QLocale::C) {
        return false;
    }
    // For a combination the database does not hold, QLocale falls back to another locale.
    // Comparing its language, script and territory with the codes that were asked for refuses such
    // a name instead of quietly using the fallback.
    const QLocale locale(name);
    if (locale.language() != language) {
        return false;
    }
    // Checked only when a script is given; without one, whatever script the locale picks is
    // accepted.
    if (match.hasCaptured(2)) {
        const QLocale::Script script = QLocale::codeToScript(match.capturedView(2));
        if (script == QLocale::AnyScript || locale.script() != script) {
            return false;
        }
    }
    if (match.hasCaptured(3)) {
        const QLocale::Territory territory = QLocale::codeToTerritory(match.capturedView(3));
        if (territory == QLocale::AnyTerritory || locale.territory() != territory) {
            return false;
        }
    }
    return true;
}

QString ReadLocale(const QString& name, QLocale& locale) {
    if (!IsKnownLocale(name)) {
        return QStringLiteral("unknown locale ") + Quoted(name);
    }
    // Written only after the name passes, so a refused name leaves `locale` unchanged.
    locale = QLocale(name);
    return QString();
}

QString RepeatedOptionError(const QCommandLineParser& parser,
                            const QList<QCommandLineOption>& options) {
    // Options are checked in list order, and the first one that was repeated is reported.
    for (const QCommandLineOption& option : options) {
        const QString name = option.names().constFirst();
        qsizetype given = 0;
        for (const QString& alias : option.names()) {
            // optionNames holds each name once per occurrence, as it was typed, so summing over
            // the aliases counts "--zone X -z Y" as two for an option named both "zone" and "z".
            given += parser.optionNames().count(alias);
        }
        if (given > 1) {
            return QStringLiteral("--%1: given more than once").arg(name);
        }
    }
    return {};
}

}  // namespace command_line
