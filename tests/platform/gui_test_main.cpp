// Entry point of the widget tests of the platform layer: the program's own
// application object for the whole run, then every GoogleTest case. The
// platform (offscreen) is set by ctest; listing the cases needs no display.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    platform::Application application(argc, argv);
    platform::Application::setApplicationName(QStringLiteral("Selvar"));
    return RUN_ALL_TESTS();
}
