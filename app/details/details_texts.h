// Every text of the Details window: one member a figure, named after the
// label that shows it, and the captions of the rows whose caption changes
// (the next phases, in time order). ShowDetails writes them; the window
// copies them through kDetailsRows. The defaults are what the window shows
// before its first instant.
#pragma once

#include <QString>

namespace details {

// What a figure shows when there is none: no place, or nothing computed yet.
inline QString NoFigure() {
    return QStringLiteral("\u2014");
}

struct DetailsTexts {
    // Illumination
    QString lblColongitude = NoFigure();
    QString lblSunriseTerminator = NoFigure();
    QString lblSunsetTerminator = NoFigure();
    QString lblSubsolarLatitude = NoFigure();
    QString lblIlluminated = NoFigure();
    QString lblAge = NoFigure();
    QString lblBrightLimb = NoFigure();
    // Libration and orientation
    QString lblLibrationLongitude = NoFigure();
    QString lblLibrationLatitude = NoFigure();
    QString lblTopocentricLibration = NoFigure();
    QString lblAxisAngle = NoFigure();
    QString lblParallacticAngle = NoFigure();
    // Position
    QString lblRightAscension = NoFigure();
    QString lblDeclination = NoFigure();
    QString lblDistance = NoFigure();
    QString lblApparentDiameter = NoFigure();
    // At your place
    QString lblPlace = NoFigure();
    QString lblLocalDate = NoFigure();
    QString lblMoonAltitude = NoFigure();
    QString lblMoonAzimuth = NoFigure();
    QString lblSunAltitude = NoFigure();
    QString lblSky = NoFigure();
    QString lblMoonrise = NoFigure();
    QString lblTransit = NoFigure();
    QString lblMoonset = NoFigure();
    // Next phases: the caption is the phase's name
    QString lNextPhase1 = QStringLiteral("New Moon:");
    QString lblNextPhase1 = NoFigure();
    QString lNextPhase2 = QStringLiteral("First Quarter:");
    QString lblNextPhase2 = NoFigure();
    QString lNextPhase3 = QStringLiteral("Full Moon:");
    QString lblNextPhase3 = NoFigure();
    QString lNextPhase4 = QStringLiteral("Last Quarter:");
    QString lblNextPhase4 = NoFigure();
    // Time
    QString lblUniversalTime = NoFigure();
    QString lblDeltaT = NoFigure();
    QString lblJulianDay = NoFigure();
};

}  // namespace details
