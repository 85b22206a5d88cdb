// The stored preferences: every reading rule and error, the order in which
// the fields are read, and saving that gives back every value bit for bit.
#include "platform/display_preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "tests/platform/registry_test_files.h"

namespace {

using platform::DisplayPreferences;
using platform::ERegistryException;
using platform::RegistryKey;
using platform_test::SettingsFolder;

// The 8 bytes of a double, little-endian, as an INI @ByteArray.
QByteArray StoredBytes(double value) {
    // The low byte is written first and the bits are then shifted by 8, which gives little-endian
    // order. Each byte is written as \x plus unpadded lowercase hex, e.g. 0 becomes \x0 and 240
    // becomes \xf0.
    quint64 bits = std::bit_cast<quint64>(value);
    QByteArray text = "@ByteArray(";
    for (int i = 0; i < 8; ++i, bits >>= 8) {
        text += "\\x" + QByteArray::number(static_cast<int>(bits & 0xff), 16);
    }
    return text + ")";
}

class DisplayPreferencesTest : public ::testing::Test {
  protected:
    // A folder that could not be made stops the test before any key uses its path.
    void SetUp() override { ASSERT_TRUE(folder_.IsValid()); }

    // Loads into `prefs` from a file typed by hand (each in a folder of its
    // own), as the window does at start: the error's message when the store
    // refuses, with the file's path shown as <file>.
    static std::optional<std::string> Load(const QByteArray& lines, DisplayPreferences& prefs) {
        // Each call gets its own folder, so no file written for one case is seen by the next.
        SettingsFolder folder;
        // The lines go under [General], the section where QSettings keeps keys that belong to no
        // group.
        folder.WriteByHand("[General]\n" + lines);
        try {
            const RegistryKey key(folder.Path());
            platform::LoadDisplayPreferences(key, prefs);
        } catch (const ERegistryException& error) {
            // The path in the message is in native separators, so it is replaced in that form to
            // let the expected strings stay fixed.
            return QString::fromStdString(error.what())
                .replace(QDir::toNativeSeparators(folder.Path()), QStringLiteral("<file>"))
                .toStdString();
        }
        // No value means the load succeeded.
        return std::nullopt;
    }

    SettingsFolder folder_;
};

TEST_F(DisplayPreferencesTest, FirstStartGivesTheDefaultsAndLeavesTheKey) {
    DisplayPreferences prefs;
    {
        const RegistryKey key(folder_.Path());
        platform::LoadDisplayPreferences(key, prefs);
    }
    EXPECT_TRUE(prefs.IntegerDegrees);
    EXPECT_EQ(prefs.Longitude, -116.6611);
    EXPECT_EQ(prefs.Latitude, 33.3936);
    // Loading from an empty folder leaves a file at the key's path.
    EXPECT_TRUE(QFileInfo(folder_.Path()).isFile());
}

struct FlagCase {
    const char* line;
    bool expected;
};

TEST_F(DisplayPreferencesTest, IntegerDegreesFromTextOrNumber) {
    // Text that parses as a decimal integer counts as false only when it is 0. A 32-bit number is
    // read by its value, and a file without the flag keeps the true default.
    const FlagCase cases[] = {
        {"IntegerDegrees=1", true},
        {"IntegerDegrees=0", false},
        {"IntegerDegrees=00", false},
        {"IntegerDegrees=-0", false},
        {"IntegerDegrees=\" 0 \"", false},  // blanks around the number
        {"IntegerDegrees=2", true},
        {"IntegerDegrees=-1", true},
        // Text that is not a decimal integer counts as 1.
        {"IntegerDegrees=no", true},
        {"IntegerDegrees=", true},
        {"IntegerDegrees=0x0", true},
        {"IntegerDegrees=0.0", true},
        {"IntegerDegrees=2147483648", true},
        // A 32-bit number.
        {"IntegerDegrees=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0)", false},
        {"IntegerDegrees=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x7)", true},
        {"IntegerDegrees=@Variant(\\0\\0\\0\\x2\\xff\\xff\\xff\\xff)", true},
        {"Longitude=@ByteArray(\\0\\0\\0\\0\\0\\0\\0\\0)", true},  // absent
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.line);
        DisplayPreferences prefs;
        // The field starts at the opposite of the expected value, so a load that never writes it
        // fails the check.
        prefs.IntegerDegrees = !c.expected;
        ASSERT_EQ(Load(QByteArray(c.line) + "\n", prefs), std::nullopt);
        EXPECT_EQ(prefs.IntegerDegrees, c.expected);
    }
}

TEST_F(DisplayPreferencesTest, IntegerDegreesOfAnotherTypeIsAnInvalidDataType) {
    for (const char* line :
         {"IntegerDegrees=@ByteArray(1)", "IntegerDegrees=1, 0", "IntegerDegrees=@Rect(0 0 1 1)"}) {
        DisplayPreferences prefs;
        // A byte array, a list and a rectangle are all refused, and the message names the field.
        EXPECT_EQ(Load(QByteArray(line) + "\n", prefs),
                  "Invalid data type for 'IntegerDegrees' in the settings file <file>")
            << line;
    }
}

TEST_F(DisplayPreferencesTest, CoordinatesAreEightLittleEndianBytes) {
    DisplayPreferences prefs;
    // 1.0 is 00 00 00 00 00 00 f0 3f in little-endian order.
    ASSERT_EQ(Load("Longitude=@ByteArray(\\0\\0\\0\\0\\0\\0\\xf0?)\nLatitude=" +
                       StoredBytes(-45.125) + "\n",
                   prefs),
              std::nullopt);
    EXPECT_EQ(prefs.Longitude, 1.0);
    EXPECT_EQ(prefs.Latitude, -45.125);
    EXPECT_TRUE(prefs.IntegerDegrees);
}

struct CoordinateErrorCase {
    const char* value;
    const char* error;  // followed by the value's name
};

TEST_F(DisplayPreferencesTest, CoordinatesOfAnotherTypeOrSizeAreRefused) {
    // Only exactly 8 bytes are accepted. Fewer bytes, or none, count as the wrong type, nine bytes
    // fail with a different message, and text, numbers and lists are the wrong type.
    const CoordinateErrorCase cases[] = {
        {"@ByteArray(\\x1\\x2\\x3\\x4\\x5\\x6\\x7)", "Invalid data type for "},  // 7 bytes
        {"@ByteArray()", "Invalid data type for "},
        {"@ByteArray(\\x1\\x2\\x3\\x4\\x5\\x6\\x7\\x8\\x9)", "Failed to get data for "},  // 9
        {"-116.6611", "Invalid data type for "},                                          // text
        {"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "Invalid data type for "},               // number
        {"1, 2", "Invalid data type for "},                                               // a list
    };
    for (const CoordinateErrorCase& c : cases) {
        // Each case runs for both coordinates, since both go through the same reading and differ
        // only in the name in the message.
        for (const char* name : {"Longitude", "Latitude"}) {
            SCOPED_TRACE(std::string(name) + "=" + c.value);
            DisplayPreferences prefs;
            EXPECT_EQ(Load(QByteArray(name) + "=" + c.value + "\n", prefs),
                      std::string(c.error) + "'" + name + "' in the settings file <file>");
        }
    }
}

TEST_F(DisplayPreferencesTest, FieldsReadBeforeAFailingValueKeepTheirNewValues) {
    // The initializer sets IntegerDegrees, Longitude and Latitude in that order.
    DisplayPreferences prefs{true, 77.0, 88.0};
    // The flag and Longitude are read before the Latitude of the wrong size fails, so they keep
    // their new values (false and 12.5) and Latitude stays 88. Each field is written as soon as it
    // is read.
    EXPECT_EQ(Load("IntegerDegrees=0\nLongitude=" + StoredBytes(12.5) +
                       "\nLatitude=@ByteArray(123456789)\n",
                   prefs),
              "Failed to get data for 'Latitude' in the settings file <file>");
    EXPECT_FALSE(prefs.IntegerDegrees);
    EXPECT_EQ(prefs.Longitude, 12.5);
    EXPECT_EQ(prefs.Latitude, 88.0);

    // Here the flag fails first, so nothing after it is read: Longitude stays 77 although the file
    // holds 12.5.
    DisplayPreferences untouched{true, 77.0, 88.0};
    EXPECT_EQ(
        Load("IntegerDegrees=@ByteArray(0)\nLongitude=" + StoredBytes(12.5) + "\n", untouched),
        "Invalid data type for 'IntegerDegrees' in the settings file <file>");
    EXPECT_TRUE(untouched.IntegerDegrees);
    EXPECT_EQ(untouched.Longitude, 77.0);
}

TEST_F(DisplayPreferencesTest, SavingStoresTheFormsOfTheKey) {
    {
        RegistryKey key(folder_.Path());
        platform::SaveDisplayPreferences(key, DisplayPreferences{false, -116.6611, 33.3936});
    }
    const RegistryKey reread(folder_.FreshCopy());
    const platform::RegistryValue flag = reread.Read(QStringLiteral("IntegerDegrees"));
    // The flag is stored as the text "0", not as a number, while each coordinate is a binary
    // value.
    EXPECT_EQ(flag.Type, platform::RegistryValueType::Text);
    EXPECT_EQ(flag.Text, QStringLiteral("0"));
    const platform::RegistryValue longitude = reread.Read(QStringLiteral("Longitude"));
    EXPECT_EQ(longitude.Type, platform::RegistryValueType::Binary);
    // -116.6611 is 0xC05D2A4F765FD8AE: least significant byte first.
    EXPECT_EQ(longitude.Binary, QByteArray("\xae\xd8\x5f\x76\x4f\x2a\x5d\xc0", 8));
}

TEST_F(DisplayPreferencesTest, SaveAndLoadGiveBackEveryValueBitForBit) {
    // The values are compared by their bits because NaN never equals itself and -0.0 equals 0.0
    // under ==. This also checks that the NaN's payload bits survive.
    const double quietNanWithPayload = std::bit_cast<double>(0x7ff8000000000123ULL);
    const double values[] = {-0.0,
                             0.0,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             quietNanWithPayload,
                             -116.6611,
                             0.1};
    for (bool flag : {true, false}) {
        for (double value : values) {
            SettingsFolder folder;
            // Latitude gets -value, so the sign bit is checked in both directions, e.g. 0.0 and
            // -0.0 are saved together.
            const DisplayPreferences saved{flag, value, -value};
            {
                RegistryKey key(folder.Path());
                platform::SaveDisplayPreferences(key, saved);
            }
            DisplayPreferences loaded;
            const RegistryKey key(folder.FreshCopy());
            platform::LoadDisplayPreferences(key, loaded);
            EXPECT_EQ(loaded.IntegerDegrees, flag);
            EXPECT_EQ(std::bit_cast<quint64>(loaded.Longitude), std::bit_cast<quint64>(value))
                << value;
            EXPECT_EQ(std::bit_cast<quint64>(loaded.Latitude), std::bit_cast<quint64>(-value))
                << value;
        }
    }
}

// Files of the same size follow each other faster than the file system's
// clock ticks (34 and 36 are stored as "\0\0\0\0\0\0A@" and "...B@"); each
// must still be what the next reading in this process sees.
TEST_F(DisplayPreferencesTest, EachSaveIsReadBackInTheSameProcess) {
    RegistryKey key(folder_.Path());
    for (int i = 1; i <= 20; ++i) {
        const double value = i % 2 == 0 ? 34.0 : 36.0;
        const DisplayPreferences saved{true, value, -value};
        platform::SaveDisplayPreferences(key, saved);
        DisplayPreferences loaded;
        // A new key is made for every reading, so it cannot reuse the state of the `key` that did
        // the save.
        platform::LoadDisplayPreferences(RegistryKey(folder_.Path()), loaded);
        ASSERT_EQ(loaded.IntegerDegrees, saved.IntegerDegrees) << i;
        ASSERT_EQ(loaded.Longitude, saved.Longitude) << i;
        ASSERT_EQ(loaded.Latitude, saved.Latitude) << i;
    }
}

TEST_F(DisplayPreferencesTest, ASaveThatFailsThrowsAndKeepsTheStoredValues) {
    // The file name is 251 letters plus ".ini", 255 characters in all. The file can be written
    // directly, but the save to it is expected to throw.
    const QString path = folder_.Folder() + QLatin1Char('/') + QString(251, QLatin1Char('p')) +
                         QStringLiteral(".ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds only the flag and Longitude, with no Latitude.
    const QByteArray before = "[General]\nIntegerDegrees=1\nLongitude=" + StoredBytes(5.0) + "\n";
    file.write(before);
    file.close();

    RegistryKey key(path);
    EXPECT_THROW(platform::SaveDisplayPreferences(key, DisplayPreferences{false, 1.0, 2.0}),
                 ERegistryException);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed save leaves the file unchanged, byte for byte.
    EXPECT_EQ(file.readAll(), before);

    DisplayPreferences loaded;
    platform::LoadDisplayPreferences(RegistryKey(path), loaded);
    EXPECT_TRUE(loaded.IntegerDegrees);
    EXPECT_EQ(loaded.Longitude, 5.0);
    // Latitude is missing from the file, so it takes the same default as on first start.
    EXPECT_EQ(loaded.Latitude, 33.3936);
}

}  // namespace
