#include "moon_view/overlays.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace moon_view {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Points along a curve of the surface, one degree apart or closer.
using SurfaceCurve = std::vector<Vector3>;

QPointF PictureOf(const ViewFrame& frame, Vector3 v) {
    return {frame.Centre().x() + frame.Radius() * Dot(v, frame.Right()),
            frame.Centre().y() - frame.Radius() * Dot(v, frame.Up())};
}

// The point where the segment from a to b crosses the limb (the plane
// facing the observer), put back on the sphere.
Vector3 LimbCrossing(Vector3 a, Vector3 b, Vector3 observer) {
    const double heightA = Dot(a, observer);
    const double heightB = Dot(b, observer);
    const double t = heightA / (heightA - heightB);
    Vector3 crossing = a + t * (b - a);
    crossing = crossing - Dot(crossing, observer) * observer;
    return Normalized(crossing);
}

// Draws the visible runs of a curve as polylines that end on the limb.
void DrawCurve(QPainter& painter, const ViewFrame& frame, const SurfaceCurve& curve) {
    const Vector3 observer = frame.TowardObserver();
    QPolygonF run;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const bool visible = Dot(curve[i], observer) > 0.0;
        if (i > 0) {
            const bool wasVisible = Dot(curve[i - 1], observer) > 0.0;
            if (visible != wasVisible) {
                run << PictureOf(frame, LimbCrossing(curve[i - 1], curve[i], observer));
                if (wasVisible) {
                    painter.drawPolyline(run);
                    run.clear();
                }
            }
        }
        if (visible) {
            run << PictureOf(frame, curve[i]);
        }
    }
    if (run.size() > 1) {
        painter.drawPolyline(run);
    }
}

// A circle of the sphere: the points at angular distance `radius` (radians)
// from the unit vector `centre`, which the unit vectors `a` and `b` complete
// to a right-handed set.
SurfaceCurve Circle(Vector3 centre, Vector3 a, Vector3 b, double radius) {
    constexpr int kSteps = 360;
    SurfaceCurve curve;
    curve.reserve(kSteps + 1);
    for (int step = 0; step <= kSteps; ++step) {
        const double t = step * 2.0 * std::numbers::pi / kSteps;
        curve.push_back(std::cos(radius) * centre +
                        std::sin(radius) * (std::cos(t) * a + std::sin(t) * b));
    }
    return curve;
}

// Flat ends, so that a line stops on the limb instead of half its width beyond.
QPen CurvePen(QColor colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

const QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::TextAntialiasing;

}  // namespace

double MarkerRingRadius(int pictureWidth) {
    return std::max(4.0, pictureWidth * 0.015);
}

void DrawTerminatorLine(QImage& picture, const ViewFrame& frame, QColor colour) {
    const Vector3 sun = frame.TowardSun();
    // Any two unit vectors perpendicular to the Sun and to each other.
    const Vector3 helper = std::abs(sun.Z) < 0.9 ? Vector3{0.0, 0.0, 1.0} : Vector3{1.0, 0.0, 0.0};
    const Vector3 a = Normalized(Cross(sun, helper));
    const Vector3 b = Cross(sun, a);

    QPainter painter(&picture);
    painter.setRenderHints(kSmooth);
    painter.setPen(CurvePen(colour, std::max(1.0, picture.width() / 400.0)));
    DrawCurve(painter, frame, Circle(sun, a, b, std::numbers::pi / 2.0));
}

void DrawGrid(QImage& picture, const ViewFrame& frame, double stepDegrees, QColor colour) {
    QPainter painter(&picture);
    painter.setRenderHints(kSmooth);
    painter.setPen(CurvePen(colour, 1.0));
    const Vector3 pole{0.0, 0.0, 1.0};

    // Meridians: half great circles from pole to pole.
    for (double longitude = 0.0; longitude < 360.0 - 1e-9; longitude += stepDegrees) {
        const double lon = longitude * kRadiansPerDegree;
        SurfaceCurve meridian;
        for (int latitude = -90; latitude <= 90; ++latitude) {
            meridian.push_back(SurfaceDirection(lon, latitude * kRadiansPerDegree));
        }
        DrawCurve(painter, frame, meridian);
    }
    // Parallels: the equator and its multiples of the step, short of the poles.
    for (double latitude = 0.0; latitude < 90.0 - 1e-9; latitude += stepDegrees) {
        for (const double sign : {1.0, -1.0}) {
            if (latitude == 0.0 && sign < 0.0) {
                continue;
            }
            const double polarDistance = (90.0 - sign * latitude) * kRadiansPerDegree;
            DrawCurve(painter, frame,
                      Circle(pole, Vector3{1.0, 0.0, 0.0}, Vector3{0.0, 1.0, 0.0}, polarDistance));
        }
    }
}

bool DrawMarker(QImage& picture, const ViewFrame& frame, const FeatureMarker& marker,
                QColor colour) {
    const PicturePoint point = frame.ToPicture(marker.Position);
    if (!point.Visible) {
        return false;
    }
    const double ring = MarkerRingRadius(picture.width());
    const QPointF centre = point.Pixel;

    QPainter painter(&picture);
    painter.setRenderHints(kSmooth);
    // A dark rim under the ring and the text keeps them readable on bright ground.
    const QColor rim(0, 0, 0, 170);
    const double penWidth = std::max(1.5, ring / 4.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, penWidth + 2.0));
    painter.drawEllipse(centre, ring, ring);
    painter.setPen(QPen(colour, penWidth));
    painter.drawEllipse(centre, ring, ring);

    if (marker.Name.isEmpty()) {
        return true;
    }
    QFont font = painter.font();
    font.setPixelSize(std::max(10, static_cast<int>(std::lround(picture.width() / 32.0))));
    const QFontMetricsF metrics(font);
    const double gap = ring + penWidth + 5.0;
    const double textWidth = metrics.horizontalAdvance(marker.Name);
    // Right of the ring, or left of it where the right side has no room.
    double left = centre.x() + gap;
    if (left + textWidth > picture.width() - 2.0) {
        left = centre.x() - gap - textWidth;
    }
    left = std::max(2.0, left);
    const double baseline =
        std::clamp(centre.y() + (metrics.ascent() - metrics.descent()) / 2.0,
                   metrics.ascent() + 1.0, picture.height() - metrics.descent() - 1.0);
    QPainterPath text;
    text.addText(QPointF(left, baseline), font, marker.Name);
    painter.setPen(QPen(rim, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text);
    painter.fillPath(text, colour);
    return true;
}

}  // namespace moon_view
