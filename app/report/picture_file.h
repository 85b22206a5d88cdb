// The picture of the Moon at a report's instant, written to a PNG file.
#pragma once

#include <QString>

#include "app/details/details_figures.h"
#include "app/report/report_arguments.h"

namespace report {

struct PictureOutcome {
    // Empty when the file was written; else one line that says why not.
    QString Error;
    // False when the marked feature lies on the far side and was not drawn.
    bool MarkerShown = true;
};

// Renders the picture of the figures' instant as the request asks, with its
// marker if it has one, and writes it as PNG through a temporary file, so
// that a failed write leaves an existing file as it was. Needs a
// QGuiApplication (the marker's label is text).
PictureOutcome WritePictureFile(const details::DetailsFigures& figures,
                                const PictureRequest& request);

}  // namespace report
