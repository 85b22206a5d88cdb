/*
 * Keeps one rendered Moon picture and reuses it across paints. SetView stores the geometry and
 * options and clears the cache. Picture() renders a square of Side() device pixels only when the
 * cache is null. A resize clears it only when that side changes. paintEvent centres the cached
 * square and passes it through night vision at each paint.
 */
#include "app/moon_picture_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "moon_view/render.h"
#include "platform/night_vision.h"

MoonPictureView::MoonPictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A night-vision switch only repaints, because the cache keeps the true colours and paintEvent
    // adapts them.
    connect(&platform::NightVision::Instance(), &platform::NightVision::Changed, this,
            [this] { update(); });
}

void MoonPictureView::SetView(const moon_view::ViewGeometry& geometry,
                              const moon_view::RenderOptions& options) {
    geometry_ = geometry;
    options_ = options;
    picture_ = QImage();
    update();
}

QImage MoonPictureView::Render(int side) const {
    if (!geometry_ || side < 1) {
        return {};
    }
    try {
        return moon_view::RenderMoon(*geometry_, QSize(side, side), options_);
    } catch (const std::invalid_argument&) {
        // Figures that are no numbers (no valid instant) draw nothing.
        return {};
    }
}

QImage MoonPictureView::Picture() {
    if (picture_.isNull()) {
        picture_ = Render(Side());
        // With the ratio set, deviceIndependentSize gives logical pixels: a side of 600 at ratio 2
        // is shown as 300.
        picture_.setDevicePixelRatio(devicePixelRatioF());
    }
    return picture_;
}

QSize MoonPictureView::sizeHint() const {
    return {420, 420};
}

QSize MoonPictureView::minimumSizeHint() const {
    return {160, 160};
}

int MoonPictureView::Side() const {
    // A 300x250 widget at ratio 1.5 gives floor(250 × 1.5) = 375.
    return static_cast<int>(std::floor(std::min(width(), height()) * devicePixelRatioF()));
}

void MoonPictureView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The picture is square, so comparing its width is enough; a resize that keeps the shorter
    // side keeps the cache.
    if (!picture_.isNull() && picture_.width() != Side()) {
        picture_ = QImage();
    }
}

void MoonPictureView::paintEvent(QPaintEvent* /*event*/) {
    const QImage picture = Picture();
    if (picture.isNull()) {
        return;
    }
    const QSizeF shown = picture.deviceIndependentSize();
    const QPointF corner((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0);
    QPainter painter(this);
    // Night vision shows the picture in its red; Picture() and a saved file
    // keep the colours.
    painter.drawImage(corner, platform::NightVision::Instance().Adapted(picture));
}
