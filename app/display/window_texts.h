// Every text the main window shows. The display routines write here; the
// window copies the struct into its widgets after each cycle, so a line that
// a routine leaves alone keeps its previous text. Each member is named after
// the control that shows it; the defaults are the controls' design captions.
// Where each text is shown, and under which name, is kWindowLines.
#pragma once

#include <QString>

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
    QString StatusBar0;  // status panel 0: the Universal Time date
    QString StatusBar1;  // status panel 1: the Universal Time clock time
    QString StatusBar2;  // status panel 2: the co-longitude or the validity message
};

}  // namespace display
