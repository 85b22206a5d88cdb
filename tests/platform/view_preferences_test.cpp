// Night vision and zoom are kept beside the three stored preferences as
// values of their own: read back as written, defaults for what is absent or
// of another form, the zoom kept in range, and the three preferences never
// touched.
#include "platform/view_preferences.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/display_preferences.h"
#include "platform/registry_key.h"

namespace {

using platform::ViewPreferences;

// Each test opens its keys on a path inside a temporary directory of its own, which the fixture's
// destruction removes, so nothing stored carries over between tests.
class ViewPreferencesTest : public ::testing::Test {
  protected:
    // Stops the test at once if the temporary directory could not be made, since Path() would then
    // point nowhere usable.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path() const { return dir_.filePath(QStringLiteral("Quillon/Selvar.ini")); }

    QTemporaryDir dir_;
};

TEST_F(ViewPreferencesTest, NothingStoredGivesTheDefaults) {
    const platform::RegistryKey key(Path());
    // With nothing stored, loading gives the defaults: night vision off and the zoom at 100.
    EXPECT_EQ(platform::LoadViewPreferences(key), ViewPreferences());
    EXPECT_FALSE(ViewPreferences().NightVision);
    EXPECT_EQ(ViewPreferences().ZoomPercent, 100);
}

TEST_F(ViewPreferencesTest, WhatIsSavedIsReadBack) {
    // Each case opens a new key on the same path, so it overwrites the values the previous case
    // saved.
    for (const ViewPreferences view :
         {ViewPreferences{true, 200}, ViewPreferences{false, 125}, ViewPreferences{true, 300}}) {
        platform::RegistryKey key(Path());
        platform::SaveViewPreferences(key, view);
        // Both values are stored as 32-bit numbers, whatever they hold, and not as text.
        EXPECT_EQ(key.TypeOf(QStringLiteral("NightVision")), platform::RegistryValueType::Number32);
        EXPECT_EQ(key.TypeOf(QStringLiteral("Zoom")), platform::RegistryValueType::Number32);
        EXPECT_EQ(platform::LoadViewPreferences(key), view);
    }
}

TEST_F(ViewPreferencesTest, OtherFormsGiveTheDefaultAndTheZoomStaysInRange) {
    struct Case {
        const char* Name;
        platform::RegistryValue NightVision;
        platform::RegistryValue Zoom;
        ViewPreferences Expected;
    };
    // Text and binary forms are ignored and give the defaults. A number is read as on when it is
    // not zero, and the zoom is held to 100..300: 1000 gives 300 and -50 gives 100.
    const Case cases[] = {
        {"text values", platform::TextValue(QStringLiteral("NightVision"), QStringLiteral("1")),
         platform::TextValue(QStringLiteral("Zoom"), QStringLiteral("200")), ViewPreferences()},
        {"binary values", platform::BinaryValue(QStringLiteral("NightVision"), QByteArray(4, '\1')),
         platform::BinaryValue(QStringLiteral("Zoom"), QByteArray(4, '\1')), ViewPreferences()},
        {"any non-zero number is on; a zoom too large is the largest",
         platform::NumberValue(QStringLiteral("NightVision"), -7),
         platform::NumberValue(QStringLiteral("Zoom"), 1000), ViewPreferences{true, 300}},
        {"a zoom too small is the smallest",
         platform::NumberValue(QStringLiteral("NightVision"), 0),
         platform::NumberValue(QStringLiteral("Zoom"), -50), ViewPreferences{false, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        platform::RegistryKey key(Path());
        // Writing the raw values directly, rather than through SaveViewPreferences, lets each case
        // choose the stored form.
        key.WriteAll({c.NightVision, c.Zoom});
        EXPECT_EQ(platform::LoadViewPreferences(key), c.Expected);
    }
}

// Saving the view leaves the three preferences as they were stored, bit for
// bit, and saving the three leaves the view.
TEST_F(ViewPreferencesTest, TheThreePreferencesAreNeverTouched) {
    const platform::DisplayPreferences stored{false, 13.4, 52.5};
    {
        // The key is destroyed at the end of this scope, before a second one is opened on the same
        // path to read back what it wrote.
        platform::RegistryKey key(Path());
        platform::SaveDisplayPreferences(key, stored);
        platform::SaveViewPreferences(key, {true, 250});
    }
    platform::RegistryKey key(Path());
    platform::DisplayPreferences read;
    platform::LoadDisplayPreferences(key, read);
    EXPECT_EQ(read.IntegerDegrees, stored.IntegerDegrees);
    EXPECT_EQ(read.Longitude, stored.Longitude);
    EXPECT_EQ(read.Latitude, stored.Latitude);
    // IntegerDegrees is still stored as the text "0", so saving the view did not rewrite it in
    // another form.
    EXPECT_EQ(key.Read(QStringLiteral("IntegerDegrees")).Text, QStringLiteral("0"));

    // Saving new display preferences must leave the saved view (night vision on, zoom 250) as it
    // was.
    platform::SaveDisplayPreferences(key, {true, 1.0, 2.0});
    EXPECT_EQ(platform::LoadViewPreferences(key), (ViewPreferences{true, 250}));
}

}  // namespace
