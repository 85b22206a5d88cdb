// Reading the stored preferences from files written by an earlier run and by
// hand: every reading rule and every error of the stored forms.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

#include "platform/display_preferences.h"
#include "platform/registry_key.h"

namespace {

using platform::DisplayPreferences;
using platform::RegistryValue;
using platform::RegistryValueType;

class StoredPreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path() const { return dir_.filePath(QStringLiteral("Quillon/Selvar.ini")); }

    // A preference file as a person would type it. QSettings reads a file
    // again only when its size or time changed, so each file gets a time of
    // its own: two of one size typed within one clock tick would look alike.
    void WriteByHand(const QByteArray& lines) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\n" + lines);
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(++writes_),
                         QFileDevice::FileModificationTime);
    }

    // Reads into `prefs` as the window does at start; the error's message
    // when the registry layer refuses.
    std::optional<std::string> Load(DisplayPreferences& prefs) const {
        try {
            platform::RegistryKey key(Path());
            platform::LoadDisplayPreferences(key, prefs);
        } catch (const platform::ERegistryException& error) {
            return std::string(error.what());
        }
        return std::nullopt;
    }

    QTemporaryDir dir_;
    int writes_ = 0;
};

double FromBytes(const char (&bytes)[9]) {
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return std::bit_cast<double>(bits);
}

TEST_F(StoredPreferencesTest, FirstStartWithoutAKeyGivesTheDefaultsAndCreatesIt) {
    ASSERT_FALSE(QFileInfo::exists(Path()));
    DisplayPreferences prefs;
    EXPECT_EQ(Load(prefs), std::nullopt);
    EXPECT_TRUE(prefs.IntegerDegrees);
    EXPECT_EQ(prefs.Longitude, -116.6611);
    EXPECT_EQ(prefs.Latitude, 33.3936);
    EXPECT_TRUE(QFileInfo::exists(Path()));
}

TEST_F(StoredPreferencesTest, IntegerDegreesAsTextIsADecimalNumber) {
    struct Case {
        QByteArray line;
        bool integerDegrees;
    };
    const Case cases[] = {
        {"IntegerDegrees=0\n", false},  {"IntegerDegrees=1\n", true},
        {"IntegerDegrees=7\n", true},   {"IntegerDegrees=-1\n", true},
        {"IntegerDegrees=yes\n", true},              // not a number: the default, 1
        {"IntegerDegrees=\n", true},    {"", true},  // absent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        WriteByHand(c.line);
        DisplayPreferences prefs{!c.integerDegrees, 0.0, 0.0};
        EXPECT_EQ(Load(prefs), std::nullopt);
        EXPECT_EQ(prefs.IntegerDegrees, c.integerDegrees);
    }
}

// A 32-bit number where text is expected gives its value.
TEST_F(StoredPreferencesTest, IntegerDegreesAsANumberCountsWhenNotZero) {
    for (const qint32 number : {0, 1, 5, -3}) {
        SCOPED_TRACE(number);
        {
            platform::RegistryKey key(Path());
            key.WriteAll({platform::NumberValue(QStringLiteral("IntegerDegrees"), number)});
            ASSERT_EQ(key.TypeOf(QStringLiteral("IntegerDegrees")), RegistryValueType::Number32);
        }
        DisplayPreferences prefs;
        EXPECT_EQ(Load(prefs), std::nullopt);
        EXPECT_EQ(prefs.IntegerDegrees, number != 0);
    }
}

TEST_F(StoredPreferencesTest, CoordinatesOfEightBytesAreLittleEndianDoubles) {
    WriteByHand(
        "IntegerDegrees=0\n"
        "Longitude=@ByteArray(\\0\\0\\0\\0\\0\\0\\xf0?)\n"
        "Latitude=@ByteArray(ABCDEFGH)\n");
    DisplayPreferences prefs;
    EXPECT_EQ(Load(prefs), std::nullopt);
    EXPECT_FALSE(prefs.IntegerDegrees);
    EXPECT_EQ(prefs.Longitude, 1.0);
    EXPECT_EQ(prefs.Latitude, FromBytes("ABCDEFGH"));
}

// The stored forms refused by the registry layer: the error names the value;
// what was read before it keeps its new value, the rest what it held.
TEST_F(StoredPreferencesTest, WrongFormsRaiseTheRegistryErrorsNamingTheValue) {
    struct Case {
        const char* what;
        QByteArray lines;
        const char* error;  // kind of error, as the registry layer names it
        const char* value;
        DisplayPreferences after;  // from {false, 5.0, 6.0}
    };
    const Case cases[] = {
        {"binary of 7 bytes",
         "Longitude=@ByteArray(ABCDEFG)\n",
         "invalid data type",
         "Longitude",
         {true, 5.0, 6.0}},
        {"binary of 9 bytes",
         "Longitude=@ByteArray(ABCDEFGHI)\n",
         "failed to get data",
         "Longitude",
         {true, 5.0, 6.0}},
        {"latitude of 7 bytes",
         "Latitude=@ByteArray(ABCDEFG)\n",
         "invalid data type",
         "Latitude",
         {true, -116.6611, 6.0}},
        {"latitude of 9 bytes",
         "IntegerDegrees=0\nLatitude=@ByteArray(ABCDEFGHI)\n",
         "failed to get data",
         "Latitude",
         {false, -116.6611, 6.0}},
        {"empty binary",
         "Longitude=@ByteArray()\n",
         "invalid data type",
         "Longitude",
         {true, 5.0, 6.0}},
        {"text where binary is expected",
         "Latitude=33.5\n",
         "invalid data type",
         "Latitude",
         {true, -116.6611, 6.0}},
        {"binary where text is expected",
         "IntegerDegrees=@ByteArray(1)\n",
         "invalid data type",
         "IntegerDegrees",
         {false, 5.0, 6.0}},
        {"a list where text is expected",
         "IntegerDegrees=1, 0\n",
         "invalid data type",
         "IntegerDegrees",
         {false, 5.0, 6.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteByHand(c.lines);
        DisplayPreferences prefs{false, 5.0, 6.0};
        const std::optional<std::string> error = Load(prefs);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(
            QString::fromStdString(*error).indexOf(QLatin1String(c.error), 0, Qt::CaseInsensitive),
            -1)
            << *error;
        EXPECT_NE(error->find(c.value), std::string::npos) << *error;
        EXPECT_EQ(prefs.IntegerDegrees, c.after.IntegerDegrees);
        EXPECT_EQ(prefs.Longitude, c.after.Longitude);
        EXPECT_EQ(prefs.Latitude, c.after.Latitude);
    }
}

// A file an earlier run saved: text "1"/"0" and two binary doubles of 8
// bytes, never coordinates as text, read back as they were.
TEST_F(StoredPreferencesTest, FileOfAnEarlierRunHoldsTheStoredForms) {
    for (const bool integerDegrees : {false, true}) {
        SCOPED_TRACE(integerDegrees);
        const DisplayPreferences saved{integerDegrees, -0.1, 89.99999999999999};
        {
            platform::RegistryKey key(Path());
            platform::SaveDisplayPreferences(key, saved);
        }
        platform::RegistryKey key(Path());
        const RegistryValue flag = key.Read(QStringLiteral("IntegerDegrees"));
        EXPECT_EQ(flag.Type, RegistryValueType::Text);
        EXPECT_EQ(flag.Text, integerDegrees ? QStringLiteral("1") : QStringLiteral("0"));
        for (const char* name : {"Longitude", "Latitude"}) {
            const RegistryValue coordinate = key.Read(QString::fromLatin1(name));
            EXPECT_EQ(coordinate.Type, RegistryValueType::Binary) << name;
            EXPECT_EQ(coordinate.Binary.size(), 8) << name;
        }

        DisplayPreferences started;
        EXPECT_EQ(Load(started), std::nullopt);
        EXPECT_EQ(started.IntegerDegrees, saved.IntegerDegrees);
        EXPECT_EQ(std::bit_cast<quint64>(started.Longitude),
                  std::bit_cast<quint64>(saved.Longitude));
        EXPECT_EQ(std::bit_cast<quint64>(started.Latitude), std::bit_cast<quint64>(saved.Latitude));
    }
}

}  // namespace
