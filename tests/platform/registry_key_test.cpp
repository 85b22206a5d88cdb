// The preference store as an INI file: the forms of text, number and binary
// values in the file, creation of the key, writes of all values or none, and
// clear errors for files that cannot be read or written.
#include "platform/registry_key.h"

#include <gtest/gtest.h>

#include <QFileDevice>
#include <QSettings>
#include <limits>

#include "tests/platform/registry_test_files.h"

namespace {

using platform::BinaryValue;
using platform::ERegistryException;
using platform::NumberValue;
using platform::RegistryKey;
using platform::RegistryValue;
using platform::RegistryValueType;
using platform::TextValue;
using platform_test::SettingsFolder;

// A value with only its name set. It serves as the expectation for a missing value and, in
// WriteAll, as a request to delete that name, as the deletion test shows.
RegistryValue Absent(const QString& name) {
    RegistryValue value;
    value.Name = name;
    return value;
}

// The expectation for forms that are not text, a 32-bit number or binary; WriteAll refuses such a
// value.
RegistryValue OtherType(const QString& name) {
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Other;
    return value;
}

// The type is checked first with ASSERT, so a mismatch stops before any field is compared. After
// that, only the field that belongs to the type is compared.
void ExpectSameValue(const RegistryValue& actual, const RegistryValue& expected) {
    ASSERT_EQ(actual.Type, expected.Type) << expected.Name.toStdString();
    EXPECT_EQ(actual.Name, expected.Name);
    switch (expected.Type) {
        case RegistryValueType::Text:
            EXPECT_EQ(actual.Text, expected.Text);
            break;
        case RegistryValueType::Number32:
            EXPECT_EQ(actual.Number, expected.Number);
            break;
        case RegistryValueType::Binary:
            EXPECT_EQ(actual.Binary, expected.Binary);
            break;
        case RegistryValueType::Absent:
        case RegistryValueType::Other:
            break;
    }
}

class RegistryKeyTest : public ::testing::Test {
  protected:
    // Every test of this fixture needs a usable temporary folder.
    void SetUp() override { ASSERT_TRUE(folder_.IsValid()); }
    SettingsFolder folder_;
};

TEST_F(RegistryKeyTest, OpeningCreatesTheFolderAndAnEmptyFile) {
    // Nothing exists at the path before opening, so the file found afterwards was created by the
    // key.
    ASSERT_FALSE(QFileInfo::exists(folder_.Path()));
    const RegistryKey key(folder_.Path());
    EXPECT_TRUE(QFileInfo(folder_.Path()).isFile());
    EXPECT_EQ(key.TypeOf(QStringLiteral("IntegerDegrees")), RegistryValueType::Absent);
    // Reading a missing value still returns the name that was asked for.
    EXPECT_EQ(key.Read(QStringLiteral("IntegerDegrees")).Name, QStringLiteral("IntegerDegrees"));
}

TEST_F(RegistryKeyTest, OpeningKeepsAnExistingFileAsItIs) {
    const QByteArray contents = "[General]\nIntegerDegrees=0\n; a comment\n";
    folder_.WriteByHand(contents);
    const RegistryKey key(folder_.Path());
    // Opening without writing leaves the bytes unchanged, comment line included.
    EXPECT_EQ(folder_.Contents(), contents);
}

struct FormCase {
    const char* line;
    RegistryValue expected;
};

// Each line of a hand-written file and the value it is read as.
TEST_F(RegistryKeyTest, FormsInTheFile) {
    const QString n = QStringLiteral("Value");
    // Digits alone read as text, not as a number. A doubled leading @ stands for a literal @, and
    // unquoted commas make the value something other than plain text. Only the listed @Variant
    // forms read as numbers; the others read as Other, just like @Rect and @Invalid.
    const FormCase cases[] = {
        {"Value=hello", TextValue(n, QStringLiteral("hello"))},
        {"Value=5", TextValue(n, QStringLiteral("5"))},
        {"Value=", TextValue(n, QString())},
        {"Value=\"a, b\"", TextValue(n, QStringLiteral("a, b"))},
        {"Value=@@at", TextValue(n, QStringLiteral("@at"))},
        {"Value=@ByteArray(\\x1\\x2\\0\\xff)", BinaryValue(n, QByteArray("\x01\x02\x00\xff", 4))},
        {"Value=@ByteArray()", BinaryValue(n, QByteArray())},
        {"Value=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", NumberValue(n, 5)},
        {"Value=@Variant(\\0\\0\\0\\x2\\xff\\xff\\xff\\xfe)", NumberValue(n, -2)},
        {"Value=@Variant(\\0\\0\\0\\x81\\0\\0\\0\\0\\x7f\\xff\\xff\\xff)",
         NumberValue(n, 0x7fffffff)},
        {"Value=@Variant(\\0\\0\\0\\x81\\0\\0\\0\\x1\\0\\0\\0\\0)", OtherType(n)},
        {"Value=@Variant(\\0\\0\\0\\x82\\0\\x5)", OtherType(n)},
        {"Value=a, b", OtherType(n)},
        {"Value=@Rect(1 2 3 4)", OtherType(n)},
        {"Value=@Invalid()", OtherType(n)},
        {"Other=1", Absent(n)},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case writes its own file in its own folder, so no line leaks into another case.
        SettingsFolder folder;
        folder.WriteByHand(QByteArray("[General]\n") + c.line + "\n");
        const RegistryKey key(folder.Path());
        ExpectSameValue(key.Read(n), c.expected);
    }
}

TEST_F(RegistryKeyTest, EveryTypeIsWrittenInAFormThatReadsBackAsTheSameType) {
    // All 256 byte values, zero and 0xff included, must survive a round trip through the file.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte.append(static_cast<char>(b));
    }
    // The text values hold what INI syntax treats specially: commas, a semicolon, an equals sign,
    // a backslash, quotes, a leading @, text that looks like an @Variant, and non-ASCII
    // characters. The numbers sit at both ends of qint32.
    const std::vector<RegistryValue> values = {
        TextValue(QStringLiteral("Plain"), QStringLiteral("1")),
        TextValue(QStringLiteral("Empty"), QString()),
        TextValue(QStringLiteral("Awkward"), QStringLiteral(" a, b; c=d \\ \"q\" @x ")),
        TextValue(QStringLiteral("AtFirst"), QStringLiteral("@Variant(\\0)")),
        TextValue(QStringLiteral("Unicode"), QStringLiteral("\u00e9\u066B\u200F\u6708")),
        NumberValue(QStringLiteral("Zero"), 0),
        NumberValue(QStringLiteral("Smallest"), std::numeric_limits<qint32>::min()),
        NumberValue(QStringLiteral("Largest"), std::numeric_limits<qint32>::max()),
        BinaryValue(QStringLiteral("EveryByte"), everyByte),
        BinaryValue(QStringLiteral("NoBytes"), QByteArray()),
    };
    {
        // The writing key lives only inside this block, so it is gone before the file is read
        // again.
        RegistryKey key(folder_.Path());
        key.WriteAll(values);
    }
    // A second key, opened on the path FreshCopy gives, must read each value back with the same
    // type and contents.
    const RegistryKey reread(folder_.FreshCopy());
    for (const RegistryValue& value : values) {
        ExpectSameValue(reread.Read(value.Name), value);
    }
}

TEST_F(RegistryKeyTest, WritingAnAbsentValueDeletesItAndKeepsTheOthers) {
    RegistryKey key(folder_.Path());
    key.WriteAll({TextValue(QStringLiteral("A"), QStringLiteral("1")),
                  TextValue(QStringLiteral("B"), QStringLiteral("2"))});
    // Writing an absent A deletes A, while B, which is not in the list, stays as it was.
    key.WriteAll({Absent(QStringLiteral("A"))});
    const RegistryKey reread(folder_.FreshCopy());
    EXPECT_EQ(reread.TypeOf(QStringLiteral("A")), RegistryValueType::Absent);
    ExpectSameValue(reread.Read(QStringLiteral("B")),
                    TextValue(QStringLiteral("B"), QStringLiteral("2")));
}

TEST_F(RegistryKeyTest, AValueOfAnotherTypeIsNotWrittenNorAnyOther) {
    RegistryKey key(folder_.Path());
    key.WriteAll({TextValue(QStringLiteral("A"), QStringLiteral("old"))});
    const QByteArray before = folder_.Contents();
    // A single Other value makes the whole write throw, and the new text for A is not stored
    // either: all values or none.
    EXPECT_THROW(key.WriteAll({TextValue(QStringLiteral("A"), QStringLiteral("new")),
                               OtherType(QStringLiteral("B"))}),
                 ERegistryException);
    EXPECT_EQ(folder_.Contents(), before);
    EXPECT_EQ(key.Read(QStringLiteral("A")).Text, QStringLiteral("old"));
}

TEST(RegistryKeyFileTest, AFileThatIsNotAValidIniFileIsRefusedAndKept) {
    // Three files QSettings cannot read in full: a line without an equals sign, a section header
    // without its closing bracket, and a key with no name.
    const char* const contents[] = {
        "[General]\nIntegerDegrees=0\nthis line has no equals sign\n",
        "[General\nIntegerDegrees=0\n",
        "[General]\n=0\n",
    };
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        SettingsFolder folder;
        folder.WriteByHand(text);
        // Opening still succeeds; the refusal comes when a value is read.
        RegistryKey key(folder.Path());
        try {
            key.Read(QStringLiteral("IntegerDegrees"));
            ADD_FAILURE() << "no exception";
        } catch (const ERegistryException& error) {
            const std::string message = error.what();
            // The message must name the settings file.
            EXPECT_NE(message.find("Selvar.ini cannot be read"), std::string::npos) << message;
        }
        // Writing would drop what QSettings passed over: refused, file kept.
        EXPECT_THROW(
            key.WriteAll({TextValue(QStringLiteral("IntegerDegrees"), QStringLiteral("1"))}),
            ERegistryException);
        EXPECT_EQ(folder.Contents(), QByteArray(text));
    }
}

TEST(RegistryKeyFileTest, CommentsBlankLinesAndContinuedLinesAreReadable) {
    SettingsFolder folder;
    folder.WriteByHand(
        "\xEF\xBB\xBF; written by hand\n\n[General]\n# note\nA=one \\\n  two\nB = 2\n");
    const RegistryKey key(folder.Path());
    EXPECT_EQ(key.Read(QStringLiteral("B")).Text, QStringLiteral("2"));
}

TEST_F(RegistryKeyTest, AKeyThatCannotBeCreatedIsAClearError) {
    // A file stands where the folder should be.
    QFile blocker(folder_.Folder() + QStringLiteral("/Quillon"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(RegistryKey key(folder_.Path()), ERegistryException);

    // A folder stands where the file should be.
    SettingsFolder other;
    // Here a folder sits at the file's own path.
    ASSERT_TRUE(QDir().mkpath(other.Path()));
    EXPECT_THROW(RegistryKey key(other.Path()), ERegistryException);
}

// A failed write keeps the file as it was, and this process does not go on
// to see the values that were never stored.
void ExpectFailedWriteKeepsTheOldValues(const QString& path, const QByteArray& before) {
    RegistryKey key(path);
    EXPECT_THROW(key.WriteAll({TextValue(QStringLiteral("A"), QStringLiteral("new")),
                               BinaryValue(QStringLiteral("B"), QByteArray(8, '\x11'))}),
                 ERegistryException);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // A new key on the same path must see the old A and no B.
    const RegistryKey again(path);
    EXPECT_EQ(again.Read(QStringLiteral("A")).Text, QStringLiteral("old"));
    EXPECT_EQ(again.TypeOf(QStringLiteral("B")), RegistryValueType::Absent);
}

TEST_F(RegistryKeyTest, AFailedWriteStoresNothing) {
    // QSettings writes through a temporary file and a lock file beside the
    // settings file; a name at the length limit leaves no room for theirs,
    // whatever the rights of the user running the test.
    const QString path = folder_.Folder() + QLatin1Char('/') + QString(251, QLatin1Char('s')) +
                         QStringLiteral(".ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray before = "[General]\nA=old\n";
    file.write(before);
    file.close();
    ExpectFailedWriteKeepsTheOldValues(path, before);
}

TEST_F(RegistryKeyTest, AReadOnlyFolderStoresNothing) {
    folder_.WriteByHand("[General]\nA=old\n");
    const QString dir = QFileInfo(folder_.Path()).absolutePath();
    const QFileDevice::Permissions rights = QFile::permissions(dir);
    // Owner read and search only: nothing can be created in the folder.
    ASSERT_TRUE(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(dir + QStringLiteral("/probe"));
    // If the probe can still be created, the rights are not enforced for this user. The test
    // restores the folder's rights and skips, since it would prove nothing.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(dir, rights);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    ExpectFailedWriteKeepsTheOldValues(folder_.Path(), "[General]\nA=old\n");
    // The rights are restored even after a failed check in the helper, because its ASSERT returns
    // only from the helper; the folder can then be removed.
    QFile::setPermissions(dir, rights);
}

}  // namespace
