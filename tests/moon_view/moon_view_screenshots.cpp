// Writes pictures of the Moon for the documentation: moon_view_screenshots
// OUTPUT_FOLDER writes a crescent, a quarter and a gibbous Moon, and one
// instant in the four orientations. Needs no display (offscreen platform).
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "moon_view/render.h"

namespace {

using moon_view::Orientation;
using moon_view::RenderOptions;
using moon_view::ViewGeometry;

constexpr int kSide = 320;

// 1992 April 12, 0h TD (Meeus, examples 48.a and 53.a): libration, Sun's
// selenographic position and axis angle as the book gives them; the
// parallactic angle is the Moon's in Berlin at that instant.
ViewGeometry BookInstant(Orientation view) {
    ViewGeometry geometry;
    geometry.ObserverLongitude = -1.206;
    geometry.ObserverLatitude = 4.194;
    geometry.SunColongitude = 22.10;
    geometry.SunLatitude = 1.46;
    geometry.AxisAngle = 15.08;
    geometry.View = view;
    geometry.ParallacticAngle = 38.8;
    return geometry;
}

ViewGeometry Phase(double colongitude, double librationLongitude, double librationLatitude,
                   double axisAngle) {
    ViewGeometry geometry;
    geometry.ObserverLongitude = librationLongitude;
    geometry.ObserverLatitude = librationLatitude;
    geometry.SunColongitude = colongitude;
    geometry.SunLatitude = 0.8;
    geometry.AxisAngle = axisAngle;
    return geometry;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: moon_view_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QSize size(kSide, kSide);

    struct Shot {
        const char* file;
        ViewGeometry geometry;
        RenderOptions options;
    };
    RenderOptions plain;
    RenderOptions withTerminator;
    withTerminator.TerminatorLine = true;
    RenderOptions withGridAndMarker;
    withGridAndMarker.GridStep = 15.0;
    withGridAndMarker.Marker =
        moon_view::FeatureMarker{QStringLiteral("Copernicus"), {-20.08, 9.62}};
    RenderOptions withMarker;
    withMarker.Marker = moon_view::FeatureMarker{QStringLiteral("Plato"), {-9.38, 51.62}};

    const Shot shots[] = {
        {"moon-crescent.png", Phase(310.0, 5.1, -3.4, -19.0), plain},
        {"moon-quarter.png", Phase(358.0, -2.3, 6.1, 8.5), withTerminator},
        {"moon-gibbous.png", Phase(45.0, 1.2, -5.8, 21.0), withGridAndMarker},
        {"moon-north-up.png", BookInstant(Orientation::NorthUp), withMarker},
        {"moon-south-up.png", BookInstant(Orientation::SouthUp), withMarker},
        {"moon-mirror.png", BookInstant(Orientation::Mirror), withMarker},
        {"moon-zenith-up.png", BookInstant(Orientation::ZenithUp), withMarker},
    };
    for (const Shot& shot : shots) {
        const QString file = output.filePath(QString::fromLatin1(shot.file));
        if (!moon_view::RenderMoon(shot.geometry, size, shot.options).save(file)) {
            std::fprintf(stderr, "moon_view_screenshots: could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
