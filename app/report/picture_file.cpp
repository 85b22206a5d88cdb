/*
 * Renders the Moon for a report and saves it as a PNG file. The marker's visibility is worked out
 * on a ViewFrame built from the same geometry and size that the renderer gets, so it agrees with
 * the drawn picture.
 */
#include "app/report/picture_file.h"

#include <QSaveFile>

#include "app/details/picture_view.h"
#include "moon_view/render.h"

namespace report {

PictureOutcome WritePictureFile(const details::DetailsFigures& figures,
                                const PictureRequest& request) {
    const moon_view::ViewGeometry geometry = details::PictureGeometry(figures, request.View);
    const QSize size(request.Size, request.Size);
    moon_view::RenderOptions options;
    options.Marker = request.Marker;

    PictureOutcome outcome;
    if (request.Marker) {
        const moon_view::ViewFrame frame(geometry, size);
        // MarkerShown stays at its default of true when there is no marker.
        outcome.MarkerShown = frame.ToPicture(request.Marker->Position).Visible;
    }
    const QImage picture = moon_view::RenderMoon(geometry, size, options);

    QSaveFile file(request.File);
    // commit runs only after open and save both succeed. A QSaveFile destroyed without a commit
    // drops its temporary file.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        outcome.Error = QStringLiteral("cannot write the picture to '%1': %2")
                            .arg(request.File, file.errorString());
    }
    return outcome;
}

}  // namespace report
