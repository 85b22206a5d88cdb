// Every text the main window shows. The display routines write here; the
// window copies the struct into its widgets after each cycle, so a line that
// a routine leaves alone keeps its previous text.
#pragma once

#include <QString>
#include <array>

namespace display {

struct WindowTexts {
    QString Caption = QStringLiteral("Selvar");
    QString lblDate = QStringLiteral("x");
    QString lblLocalTime = QStringLiteral("x");
    QString lblRA = QStringLiteral("RA:");
    QString lblDec = QStringLiteral("Dec:");
    QString lblMoonPhase = QStringLiteral("x");
    QString lblNewMoon = QStringLiteral("x");
    QString lblFirstQtr = QStringLiteral("x");
    QString lblFullMoon = QStringLiteral("x");
    QString lblLastQtr = QStringLiteral("x");
    QString lblMoonRise = QStringLiteral("Rise:");
    QString lblMoonSet = QStringLiteral("Set:");
    QString lblMTerm = QStringLiteral("MTerm");
    QString lblETerm = QStringLiteral("ETerm");
    std::array<QString, 3> StatusPanels;  // UT date, UT time, co-longitude
};

}  // namespace display
