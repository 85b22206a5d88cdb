// The settings file read and rewritten as bytes, measured against QSettings
// itself: every value reads as QSettings reads it, every value is written
// byte for byte as QSettings writes it, and a rewrite changes nothing that
// QSettings would read but the values written.
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <random>
#include <string>
#include <variant>

#include "platform/settings_value_text.h"

namespace {

using platform::BinaryValue;
using platform::NumberValue;
using platform::RegistryValue;
using platform::RegistryValueType;
using platform::SettingsFile;
using platform::TextValue;

// Percent-encodes the bytes for failure messages. The characters in the argument are left as they
// are, so INI punctuation stays readable, while line breaks, backslashes and non-ASCII bytes show
// as escapes; for example "A=1\n" shows as "A=1%0A".
std::string Shown(const QByteArray& bytes) {
    return bytes.toPercentEncoding(" =;,\"@()[]#").toStdString();
}

// A value as the store's interface gives it, from what QSettings read.
RegistryValue FromQSettings(const QString& name, const QVariant& stored) {
    // Starts as Other with the name set. It is returned unchanged for anything the branches below
    // do not take, such as a @Rect, a size or an invalid variant.
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Other;
    // The branch is chosen by the QVariant's metatype id. A QString becomes Text and a QByteArray
    // becomes Binary.
    const int type = stored.metaType().id();
    if (type == QMetaType::QString) {
        return TextValue(name, stored.toString());
    }
    if (type == QMetaType::QByteArray) {
        return BinaryValue(name, stored.toByteArray());
    }
    // Int or Long counts as a 32-bit number only when the 64-bit value survives a round trip
    // through qint32. For example, 2147483648 would come back as -2147483648, so it stays Other
    // instead of becoming a wrong Number.
    if ((type == QMetaType::Int || type == QMetaType::Long) &&
        stored.toLongLong() == static_cast<qint32>(stored.toLongLong())) {
        return NumberValue(name, static_cast<qint32>(stored.toLongLong()));
    }
    return value;
}

// Values are equal only when both type and name agree. After that, only the field used by that
// type is compared, so two Absent or two Other values with the same name are always equal,
// whatever their other fields hold.
bool SameValue(const RegistryValue& a, const RegistryValue& b) {
    if (a.Type != b.Type || a.Name != b.Name) {
        return false;
    }
    switch (a.Type) {
        case RegistryValueType::Text:
            return a.Text == b.Text;
        case RegistryValueType::Binary:
            return a.Binary == b.Binary;
        case RegistryValueType::Number32:
            return a.Number == b.Number;
        case RegistryValueType::Absent:
        case RegistryValueType::Other:
            return true;
    }
    return false;
}

// Text also prints its UTF-16 code units as hex bytes. Two texts that print alike, such as one
// that differs only by an invisible character, still show as different in a failure message.
std::string Describe(const RegistryValue& value) {
    switch (value.Type) {
        case RegistryValueType::Absent:
            return "absent";
        case RegistryValueType::Text:
            return "text '" + value.Text.toStdString() + "' " +
                   QByteArray(reinterpret_cast<const char*>(value.Text.utf16()),
                              value.Text.size() * 2)
                       .toHex()
                       .toStdString();
        case RegistryValueType::Binary:
            return "binary " + value.Binary.toHex().toStdString();
        case RegistryValueType::Number32:
            return "number " + std::to_string(value.Number);
        case RegistryValueType::Other:
            return "other";
    }
    return "?";
}

// Files for QSettings, each under a name of its own: QSettings keeps what it
// read of a file for the whole process.
class QSettingsFiles {
  public:
    // Each call takes the next number from count_, which WrittenBy shares. No path is reused
    // within one object, so QSettings never serves an earlier file's cached contents.
    QString Write(const QByteArray& contents) {
        const QString path = dir_.filePath(QStringLiteral("f%1.ini").arg(++count_));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }

    // Every key QSettings reads in the file, with its value.
    std::map<QString, RegistryValue> Read(const QByteArray& contents) {
        // allKeys gives every key in every section, with keys from other sections prefixed
        // "Section/". Keys of [General] come without a prefix, so "Value" there is found under its
        // plain name.
        const QSettings settings(Write(contents), QSettings::IniFormat);
        std::map<QString, RegistryValue> values;
        for (const QString& key : settings.allKeys()) {
            values[key] = FromQSettings(key, settings.value(key));
        }
        return values;
    }

    // The file QSettings writes for one value of the [General] section.
    QByteArray WrittenBy(const QString& name, const QVariant& value) {
        // The inner block ends the QSettings object, and that is when it stores the file. Reading
        // the file before the block closes could find nothing written yet.
        const QString path = dir_.filePath(QStringLiteral("w%1.ini").arg(++count_));
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(name, value);
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

  private:
    QTemporaryDir dir_;
    int count_ = 0;
};

// A refusal is recorded as a non-fatal failure, and the parse of an empty file is returned so the
// calling test can go on. The layout test expects the empty file to parse with no values.
SettingsFile Parsed(const QByteArray& contents) {
    std::variant<SettingsFile, QString> parsed = SettingsFile::Parse(contents);
    if (const QString* refusal = std::get_if<QString>(&parsed)) {
        ADD_FAILURE() << "refused: " << refusal->toStdString() << " in " << Shown(contents);
        return std::get<SettingsFile>(SettingsFile::Parse(QByteArray()));
    }
    return std::get<SettingsFile>(std::move(parsed));
}

// Pieces of value texts: the forms QSettings writes, and what a hand may type.
const char* const kValuePieces[] = {
    "1",
    "0",
    " ",
    "  ",
    "\t",
    "word",
    "a b",
    ",",
    " , ",
    "\"",
    "\"q\"",
    "\\",
    "\\n",
    "\\t",
    "\\x41",
    "\\x4142",
    "\\xZ",
    "\\101",
    "\\7",
    "\\q",
    "\\\"",
    "\\\\",
    "\\0",
    "\\x",
    "\\\n",
    "\\\r\n",
    "@",
    "@@",
    "@ByteArray(",
    "@ByteArray()",
    ")",
    "(",
    "@String(",
    "@Variant(",
    "\\0\\0\\0\\x2",
    "\\0\\0\\0\\x81",
    "\\0\\0\\0\\x20",
    "\\xff\\xff\\xff\\xff",
    "\\0\\0\\0\\x5",
    "@Rect(1 2 3 4)",
    "@Size(1 2)",
    "@Point(",
    "@Invalid()",
    "@DateTime(",
    "\xC3\xA9",
    "\xE2\x82\xAC",
    "\xF0\x9F\x8C\x95",
    "\xC3",
    "\xA9",
    "\xFF",
    "\xEF\xBB\xBF",
    "=",
    "#",
    "x;y",
    "\"a;b\"",
    "\\u1234",
    "\x01",
    "\x7F",
};

// Joins 0 to 6 pieces chosen uniformly. Pieces combine across their boundaries: a lone "\\"
// followed by "word" makes the escape "\w", and "@" followed by "ByteArray()" makes a complete
// byte array.
QByteArray RandomValueText(std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kValuePieces) - 1);
    QByteArray text;
    for (int n = count(random); n > 0; --n) {
        text += kValuePieces[piece(random)];
    }
    return text;
}

TEST(SettingsValueText, EveryValueReadsAsQSettingsReadsIt) {
    // QSettings warns of each broken @Variant stream it meets.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A fixed seed makes the 3000 files the same on every run, so a failure can be reproduced.
    std::mt19937 random(15);
    QSettingsFiles files;
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        // The value sits under [General], so both the store and QSettings name the key "Value"
        // with no prefix.
        const QByteArray contents = "[General]\nValue=" + RandomValueText(random) + "\n";
        std::variant<SettingsFile, QString> parsed = SettingsFile::Parse(contents);
        if (std::holds_alternative<QString>(parsed)) {
            continue;  // a quotation mark left open: refused on purpose
        }
        ++compared;
        const RegistryValue mine = std::get<SettingsFile>(parsed).Value(QStringLiteral("Value"));
        std::map<QString, RegistryValue> theirs = files.Read(contents);
        // The expectation defaults to Absent under the same name. When QSettings reads no key at
        // all, the store must report Absent too.
        RegistryValue expected;
        expected.Name = QStringLiteral("Value");
        if (theirs.count(QStringLiteral("Value")) > 0) {
            expected = theirs[QStringLiteral("Value")];
        }
        ASSERT_TRUE(SameValue(mine, expected))
            << Shown(contents) << "\n mine:      " << Describe(mine)
            << "\n QSettings: " << Describe(expected);
    }
    qInstallMessageHandler(previous);
    // Most of the random files must actually be compared. This keeps refusals from quietly
    // skipping the test's purpose.
    EXPECT_GT(compared, 2000);
}

// Draws 0 to 8 UTF-16 units: control characters, INI punctuation, backslash, quotation mark and
// characters beyond ASCII, including U+00FF and line or direction separators.
QString RandomText(std::mt19937& random) {
    const char16_t pieces[] = {u'a',    u'1',    u' ',    u'\t',     u'\n',     u'\r',
                               u'\0',   u'\x01', u'\x1f', u'"',      u'\\',     u';',
                               u',',    u'=',    u'@',    u'#',      u'[',      u'f',
                               u'\x7f', u'\xe9', u'\xff', u'\x20ac', u'\x200f', u'\x2028'};
    std::uniform_int_distribution<int> count(0, 8);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    QString text;
    for (int n = count(random); n > 0; --n) {
        text += QChar(pieces[piece(random)]);
    }
    // The same distribution is reused, and a draw of 0 comes up once in nine times on average. On
    // that draw a four-byte character, stored as a surrogate pair, is appended.
    if (count(random) == 0) {
        text += QString::fromUtf8("\xF0\x9F\x8C\x95");  // beyond the 16-bit plane
    }
    return text;
}

// 0 to 12 bytes, each of any value including zero, so empty arrays and NUL bytes occur.
QByteArray RandomBytes(std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes;
    for (int n = count(random); n > 0; --n) {
        bytes += static_cast<char>(byte(random));
    }
    return bytes;
}

// What the store writes is what QSettings writes for the same value, and
// both read it back as it was.
TEST(SettingsValueText, EveryValueIsWrittenAsQSettingsWritesIt) {
    std::mt19937 random(8);
    // Numbers are drawn from the whole qint32 range, including both ends.
    std::uniform_int_distribution<qint32> number(std::numeric_limits<qint32>::min(),
                                                 std::numeric_limits<qint32>::max());
    QSettingsFiles files;
    const QString name = QStringLiteral("Value");
    for (int i = 0; i < 1500; ++i) {
        RegistryValue value;
        QVariant asQt;
        // The kinds cycle with i: i % 3 gives text at 0, bytes at 1 and a number at 2.
        switch (i % 3) {
            case 0:
                value = TextValue(name, RandomText(random));
                asQt = value.Text;
                break;
            case 1:
                value = BinaryValue(name, RandomBytes(random));
                asQt = value.Binary;
                break;
            default:
                // The first numbers come from i = 2, 5, 8, 11, 14 and 17, giving -8, -5, -2, 1, 4
                // and 7. This makes sure small values on both sides of zero are tested before the
                // random ones.
                value = NumberValue(name, i < 20 ? i - 10 : number(random));
                // The number is passed as long, the type QSettings writes for it. FromQSettings
                // accepts Long alongside Int when reading it back.
                asQt = QVariant::fromValue(static_cast<long>(value.Number));
                break;
        }
        const QByteArray line = "Value=" + platform::EncodeSettingsValue(value) + "\n";
        // QSettings takes a while to write a file: every 15th is enough.
        if (i % 15 == 0) {
            ASSERT_EQ(Shown("[General]\n" + line), Shown(files.WrittenBy(name, asQt)))
                << Describe(value);
        }
        // Every value, whether or not it was compared with QSettings' bytes, must read back
        // unchanged through the store's parser and through QSettings.
        const QByteArray contents = "[General]\n" + line;
        ASSERT_TRUE(SameValue(Parsed(contents).Value(name), value)) << Describe(value);
        ASSERT_TRUE(SameValue(files.Read(contents)[name], value)) << Describe(value);
    }
}

// Found by the fuzz target: a text that starts with U+FEFF, which QSettings
// writes as UTF-8 and then reads as a byte order mark, losing it.
TEST(SettingsValueText, ATextStartingWithAByteOrderMarkKeepsIt) {
    QSettingsFiles files;
    const QString name = QStringLiteral("Value");
    for (const QString& text :
         {QStringLiteral("\uFEFFit"), QStringLiteral(" \uFEFF"), QStringLiteral("a\uFEFF1")}) {
        const RegistryValue value = TextValue(name, text);
        // There is no [General] header here. Lines before any section still belong to it, as the
        // layout test's first case shows.
        const QByteArray contents = "Value=" + platform::EncodeSettingsValue(value) + "\n";
        EXPECT_TRUE(SameValue(Parsed(contents).Value(name), value)) << Shown(contents);
        EXPECT_TRUE(SameValue(files.Read(contents)[name], value)) << Shown(contents);
    }
}

TEST(SettingsValueText, KeysAreEscapedAndReadAsQSettingsDoes) {
    QSettingsFiles files;
    const QString keys[] = {
        QStringLiteral("IntegerDegrees"),
        QStringLiteral("a b"),
        QStringLiteral("x=y;z"),
        QStringLiteral("dot.dash-under_"),
        QStringLiteral("\u00e9\u20ac"),
        QStringLiteral("%41"),
        QStringLiteral("[x]"),
    };
    for (const QString& key : keys) {
        // QSettings writes the key itself. The store's encoding must match it byte for byte and
        // must also decode back to the original key.
        const QByteArray theirs = files.WrittenBy(key, QStringLiteral("v"));
        EXPECT_EQ(Shown(theirs), Shown("[General]\n" + platform::EncodeSettingsKey(key) + "=v\n"))
            << key.toStdString();
        EXPECT_EQ(platform::DecodeSettingsKey(platform::EncodeSettingsKey(key)), key);
    }
    // Hand-typed escapes, as QSettings reads them.
    const char* const typed[] = {"Longitud%65", "Longitude%", "A%U0042", "X\\Y", "%4g", "%U41"};
    // Each hand-typed file holds one key. The store's decoding must produce the same name
    // QSettings derives from it, including for incomplete or malformed % escapes.
    for (const char* text : typed) {
        const std::map<QString, RegistryValue> theirs = files.Read(QByteArray(text) + "=1\n");
        // Requiring exactly one key makes begin() that key.
        ASSERT_EQ(theirs.size(), 1u) << text;
        EXPECT_EQ(platform::DecodeSettingsKey(text).toStdString(),
                  theirs.begin()->first.toStdString());
    }
}

struct LayoutCase {
    const char* contents;
    const char* longitude;  // its text value, nullptr when absent
};

TEST(SettingsFile, TheGeneralSectionHoldsTheValuesAndTheLastLineOfAKeyCounts) {
    // Together these cases fix several reading rules. Section names match without regard to case
    // or surrounding spaces, and text after the ']' is ignored. Keys before any section belong to
    // General. The last line of a repeated key wins. A ';' outside quotation marks starts a
    // comment, and a trailing backslash joins the next line.
    const LayoutCase cases[] = {
        {"Longitude=1\n", "1"},
        {"[General]\nLongitude=1\n", "1"},
        {"[ general ]x\nLongitude=1\n", "1"},
        {"[GENERAL]\r\nLongitude=1\r\n", "1"},
        {"\xEF\xBB\xBF[General]\nLongitude=1", "1"},
        {"Longitude=1\n[Sec]\nLongitude=2\n", "1"},
        {"[Sec]\nLongitude=2\n[General]\nLongitude=3\n", "3"},
        {"[%General]\nLongitude=1\n", nullptr},
        {"Longitude=1\nLongitude=2\n[general]\nLongitude=4\n", "4"},
        {"; Longitude=1\n  ;Longitude=2\n# note\nLongitude=5 ; a comment\n", "5"},
        {"Longitude=one \\\n  two\n", "one   two"},
        {"Longitude=\"a;b\"\n", "a;b"},
        {" Longitude\t=\t7\t\n", "7"},
        {"\n\n\r\rLongitude=8", "8"},
        {"#Longitude=9\n", nullptr},
        {"/Longitude=1\n", nullptr},
        {"", nullptr},
    };
    QSettingsFiles files;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(Shown(c.contents));
        const RegistryValue value = Parsed(c.contents).Value(QStringLiteral("Longitude"));
        std::map<QString, RegistryValue> theirs = files.Read(c.contents);
        if (c.longitude == nullptr) {
            EXPECT_EQ(value.Type, RegistryValueType::Absent);
            EXPECT_EQ(theirs.count(QStringLiteral("Longitude")), 0u);
        } else {
            // Comparing the Describe strings shows both values in full when they differ.
            EXPECT_EQ(Describe(value), Describe(TextValue(QStringLiteral("Longitude"),
                                                          QString::fromUtf8(c.longitude))));
            EXPECT_EQ(Describe(theirs[QStringLiteral("Longitude")]), Describe(value));
        }
    }
}

struct RefusedCase {
    const char* contents;
    const char* refusal;
};

TEST(SettingsFile, FilesThatCannotBeReadFaithfullyAreRefusedNamingTheLine) {
    const RefusedCase cases[] = {
        {"[General]\nIntegerDegrees=0\nthis line has no equals sign\n",
         "line 3 is not a key=value line"},
        {"[General\nIntegerDegrees=0\n", "line 1 is a section header without ']'"},
        {"[General]\n=0\n", "line 2 has no key before its '='"},
        {"A=1\r\nB=\"open\r\nC=3\r\n", "line 2 leaves a quotation mark open"},
        {"A=1\n# say \"hi\nB=2\n", "line 2 leaves a quotation mark open"},
        {"A=one \\\n two\nB\n", "line 3 is not a key=value line"},
        // Found by the fuzz target: a line added after these would join them.
        {"[General]\nA=x\\\n", "line 2 runs on past the end of the file (a backslash at its end)"},
        {"A=x\\\r\n", "line 1 runs on past the end of the file (a backslash at its end)"},
        {"A=x\\", "line 1 runs on past the end of the file (a backslash at its end)"},
    };
    for (const RefusedCase& c : cases) {
        std::variant<SettingsFile, QString> parsed = SettingsFile::Parse(c.contents);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << Shown(c.contents);
        EXPECT_EQ(std::get<QString>(parsed).toStdString(), c.refusal);
    }
    // One key line plus kSettingsFileLimit line breaks is four bytes over the limit. The refusal
    // must come from the size alone, even though every line is valid.
    const QByteArray large = QByteArray("A=1\n") + QByteArray(platform::kSettingsFileLimit, '\n');
    std::variant<SettingsFile, QString> parsed = SettingsFile::Parse(large);
    ASSERT_TRUE(std::holds_alternative<QString>(parsed));
    EXPECT_EQ(std::get<QString>(parsed).toStdString(), "it is larger than 1 MiB");
}

struct RewriteCase {
    const char* before;
    const char* after;
};

// Longitude set to "5", Latitude removed, IntegerDegrees set to "1".
TEST(SettingsFile, ARewriteChangesOnlyTheLinesOfTheValuesWritten) {
    // These cases show several rewrite rules. Keys missing from [General] are added after its last
    // line, or in a new [General] at the top followed by a blank line. Every line of a repeated
    // key is rewritten. A removed key loses all its joined lines. A rewritten line keeps its key
    // text, the spacing up to '=', its trailing comment and the file's line endings.
    const RewriteCase cases[] = {
        {"", "[General]\nLongitude=5\nIntegerDegrees=1\n"},
        {"; mine\n[Window]\nSize=3\n",
         "[General]\nLongitude=5\nIntegerDegrees=1\n\n; mine\n[Window]\nSize=3\n"},
        {"[General]\nLatitude=2\nLongitude=1\n[Window]\nSize=3\n",
         "[General]\nLongitude=5\nIntegerDegrees=1\n[Window]\nSize=3\n"},
        {"[General]\r\n; kept\r\nLongitude = 1 ; kept too\r\nOther=x\r\n",
         "[General]\r\n; kept\r\nLongitude =5; kept too\r\nOther=x\r\nIntegerDegrees=1\r\n"},
        {"\xEF\xBB\xBFLongitude=1\nLongitude=2",
         "\xEF\xBB\xBFLongitude=5\nLongitude=5\nIntegerDegrees=1\n"},
        {"[Window]\nLongitude=9\n[General]\nLatitude=\\\n 2\n",
         "[Window]\nLongitude=9\n[General]\nLongitude=5\nIntegerDegrees=1\n"},
        {"Longitude=1\n[General]\n", "Longitude=5\n[General]\nIntegerDegrees=1\n"},
        // Found by the fuzz target: a key made of U+FEFF brought to the top.
        {"Latitude=1\n\xEF\xBB\xBF=x\n", "\n\xEF\xBB\xBF=x\nLongitude=5\nIntegerDegrees=1\n"},
        // Found by the fuzz target: an empty value that ends the file.
        {"A=1\nLongitude=", "A=1\nLongitude=5\nIntegerDegrees=1\n"},
        {"Odd=\xFF\xFE not UTF-8\nLongitude=\"a\"\"b\"",
         "Odd=\xFF\xFE not UTF-8\nLongitude=5\nIntegerDegrees=1\n"},
    };
    const std::vector<RegistryValue> values = {
        TextValue(QStringLiteral("Longitude"), QStringLiteral("5")),
        RegistryValue{QStringLiteral("Latitude"), RegistryValueType::Absent, {}, 0, {}},
        TextValue(QStringLiteral("IntegerDegrees"), QStringLiteral("1")),
    };
    for (const RewriteCase& c : cases) {
        EXPECT_EQ(Shown(Parsed(c.before).WithValues(values)), Shown(c.after)) << Shown(c.before);
    }
}

// Pieces of whole files: sections, comments, keys of every kind.
const char* const kLinePieces[] = {
    "[General]\n",
    "[Window]\n",
    "[general]\n",
    "[%General]\n",
    "; comment\n",
    "# note\n",
    "\n",
    "  \n",
    "A=1\n",
    "Longitude=old\n",
    "Latitude=@ByteArray(\\x1\\x2)\n",
    "B = \"x, y\"\n",
    "C=a, b\n",
    "Window/Size=@Size(3 4)\n",
    "D=one \\\n two\n",
    "IntegerDegrees=7 ; seven\n",
    "E=\xC3\xA9\r\n",
    "F=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n",
    "G=\\x41;z\n",
};

TEST(SettingsFile, ARewriteKeepsEveryOtherKeyAsQSettingsReadsIt) {
    std::mt19937 random(1989);
    std::uniform_int_distribution<int> count(0, 10);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kLinePieces) - 1);
    QSettingsFiles files;
    for (int i = 0; i < 400; ++i) {
        QByteArray before;
        for (int n = count(random); n > 0; --n) {
            before += kLinePieces[piece(random)];
        }
        if (count(random) == 0) {
            // This happens with a draw of 0 out of 0 to 10, about once in eleven files. The file
            // then ends without a line break, and the last line still has to be read and rewritten
            // correctly.
            before.chop(1);  // no line break at the end
        }
        std::vector<RegistryValue> values = {
            BinaryValue(QStringLiteral("Longitude"), RandomBytes(random)),
            TextValue(QStringLiteral("IntegerDegrees"), RandomText(random)),
        };
        // On even rounds the rewrite also removes A, which the line pieces often contain.
        if (i % 2 == 0) {
            values.push_back(
                RegistryValue{QStringLiteral("A"), RegistryValueType::Absent, {}, 0, {}});
        }
        const QByteArray after = Parsed(before).WithValues(values);
        // The expected result is QSettings' reading of the old file with the written values
        // applied. Each written key is erased first, then set again unless it is Absent.
        std::map<QString, RegistryValue> expected = files.Read(before);
        for (const RegistryValue& value : values) {
            expected.erase(value.Name);
            if (value.Type != RegistryValueType::Absent) {
                expected[value.Name] = value;
            }
        }
        const std::map<QString, RegistryValue> actual = files.Read(after);
        // Equal sizes mean that no other key appeared or vanished through the rewrite.
        ASSERT_EQ(actual.size(), expected.size()) << Shown(before) << "\n" << Shown(after);
        for (const auto& [key, value] : expected) {
            ASSERT_EQ(actual.count(key), 1u) << key.toStdString() << " in " << Shown(after);
            ASSERT_TRUE(SameValue(actual.at(key), value))
                << key.toStdString() << ": " << Describe(actual.at(key)) << " instead of "
                << Describe(value) << "\n"
                << Shown(before) << "\n"
                << Shown(after);
        }
        // Read back by the store itself.
        const SettingsFile reread = Parsed(after);
        // The store's own parser must also accept its output and find each written value,
        // including Absent for the removed key.
        for (const RegistryValue& value : values) {
            ASSERT_TRUE(SameValue(reread.Value(value.Name), value)) << Describe(value);
        }
    }
}

}  // namespace
