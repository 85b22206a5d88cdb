// Entry point of the main window's widget tests: the program's own
// application object (with its default error box), then every GoogleTest
// case, on the offscreen platform unless the caller chose one.
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/application.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvar"));
    // Closing a test's window must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Zone names come from the default locale: English, whatever this
    // process was started with.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
