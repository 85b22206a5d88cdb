// The picture of the Moon in the Details window: drawn as the largest square
// that fits the widget, and drawn again when the view or the size changes;
// in night vision it is shown in night vision's red.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "moon_view/render_options.h"
#include "moon_view/view_geometry.h"

class MoonPictureView : public QWidget {
    Q_OBJECT
  public:
    explicit MoonPictureView(QWidget* parent = nullptr);

    // What to draw; the picture follows at the next paint.
    void SetView(const moon_view::ViewGeometry& geometry, const moon_view::RenderOptions& options);

    // The picture as the widget shows it (drawn now if it is not yet), in
    // device pixels; a null picture before the first view.
    QImage Picture();

    // The same view as a picture of side x side pixels; a null picture
    // before the first view.
    QImage Render(int side) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The side of the square in device pixels.
    int Side() const;

    std::optional<moon_view::ViewGeometry> geometry_;
    moon_view::RenderOptions options_;
    QImage picture_;  // null when it must be drawn again
};
