/*
 * Checks the kWindowLines table, which pairs a name with a pointer to a WindowTexts member. No
 * name may be listed twice, and no member may be reachable under two names. A default-built
 * WindowTexts must hold each line's design caption.
 */
#include "app/display/window_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace display {
namespace {

TEST(WindowLines, EachTextHasOneRowUnderANameOfItsOwn) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < kWindowLines.size(); ++i) {
        // set::insert returns false for a name that is already present.
        EXPECT_TRUE(names.insert(kWindowLines[i].Name).second) << kWindowLines[i].Name;
        // Each pair of rows is compared once, by member pointer, so two names cannot share one
        // text.
        for (std::size_t j = i + 1; j < kWindowLines.size(); ++j) {
            EXPECT_NE(kWindowLines[i].Text, kWindowLines[j].Text)
                << kWindowLines[i].Name << " and " << kWindowLines[j].Name;
        }
    }
}

// What each line shows before the first cycle: the design captions of the
// window's form.
TEST(WindowTexts, StartWithTheDesignCaptions) {
    // clang-format off
    const std::pair<const char*, const char*> captions[] = {
        {"Caption",      "Selvar"},
        {"lblDate",      "x"},
        {"lblLocalTime", "x"},
        {"lblRA",        "RA:"},
        {"lblDec",       "Dec:"},
        {"lblMoonPhase", "x"},
        {"lblNewMoon",   "x"},
        {"lblFirstQtr",  "x"},
        {"lblFullMoon",  "x"},
        {"lblLastQtr",   "x"},
        {"lblMoonRise",  "Rise:"},
        {"lblMoonSet",   "Set:"},
        {"lblMTerm",     "MTerm"},
        {"lblETerm",     "ETerm"},
        {"StatusBar0",   ""},
        {"StatusBar1",   ""},
        {"StatusBar2",   ""},
    };
    // clang-format on
    const WindowTexts design;
    for (const auto& [name, caption] : captions) {
        const auto row =
            std::find_if(kWindowLines.begin(), kWindowLines.end(),
                         [&](const WindowLine& line) { return line.Name == std::string(name); });
        // ASSERT stops here for a missing name, so the end iterator is never dereferenced.
        ASSERT_NE(row, kWindowLines.end()) << name;
        // ".*" reads the member the row points at.
        EXPECT_EQ((design.*row->Text).toStdString(), caption) << name;
    }
}

}  // namespace
}  // namespace display
