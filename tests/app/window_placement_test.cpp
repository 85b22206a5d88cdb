// Where the main window opens: at its designed place when the whole window
// is on the screen there, else centred on the screen.
#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(OpeningPosition, DesignedPlaceWhenTheWholeWindowFitsElseCentred) {
    struct Case {
        const char* Name;
        QSize Window;
        QRect Available;
        QPoint Expected;
    };
    const Case cases[] = {
        {"fits on 1024 x 768", {366, 306}, {0, 0, 1024, 768}, {461, 163}},
        {"fits to the last pixel", {366, 306}, {0, 0, 827, 469}, {461, 163}},
        {"one pixel too wide", {366, 306}, {0, 0, 826, 469}, {230, 82}},
        {"scale 2 on 1280 x 1024 (640 x 512 logical)", {366, 306}, {0, 0, 640, 512}, {137, 103}},
        {"a panel at the top", {366, 306}, {0, 200, 1280, 824}, {457, 459}},
        {"300% on 1920 x 1080", {1098, 918}, {0, 0, 1920, 1040}, {411, 61}},
        {"larger than the screen: its middle on the screen's",
         {1098, 918},
         {0, 0, 800, 600},
         {-149, -159}},
        {"a second screen to the right", {366, 306}, {1920, 0, 1280, 1024}, {2377, 359}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpeningPosition({461, 163}, c.Window, c.Available), c.Expected) << c.Name;
    }
}

}  // namespace
