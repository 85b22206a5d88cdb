// What the settings dialog says beside the coordinate boxes when the place
// they hold cannot give right moonrise and moonset times. Any number is
// still taken; this only tells the user.
#pragma once

#include <QString>

namespace dialogs {

struct CoordinateWarning {
    QString Line;         // one short line; empty when there is nothing to say
    QString Explanation;  // the whole story, for the line's tool tip
};

// A latitude outside -90..90 or a longitude outside -180..180 makes the rise
// and set of the main window meaningless for that place. A value that is no
// finite number (from a damaged settings file) is named in the line
// ("Stored latitude is no number: nan"); the window then computes no rise
// or set at all.
CoordinateWarning CoordinateWarningFor(double longitude, double latitude);

}  // namespace dialogs
