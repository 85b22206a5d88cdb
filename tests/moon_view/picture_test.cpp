// The rendered picture: where it is lit, where its bright limb stands, how
// each orientation turns it, and what the overlays draw.
#include "moon_view/render.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "ephemeris/observing_details.h"
#include "features.h"
#include "moon_view/overlays.h"
#include "spherical.h"

namespace {

using moon_view::MoonMap;
using moon_view::Orientation;
using moon_view::RenderMoon;
using moon_view::RenderOptions;
using moon_view::Selenographic;
using moon_view::ViewFrame;
using moon_view::ViewGeometry;
using namespace moon_view_test;

const MoonMap& Even() {
    static const MoonMap map(EvenMap());
    return map;
}

int Grey(const QImage& picture, QPointF at) {
    return qGray(
        picture.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
}

// On an even map the night side shows the earthshine level exactly, and
// ground with the Sun a degree up is far brighter.
constexpr double kEarthshine = 0.06;
constexpr int kNightGrey = 15;  // 255 x 0.06, rounded
constexpr int kLitAbove = 30;

// A feature's pixel is lit when the Sun stands more than 1° above it and
// shows only earthshine when it stands more than 1° below. Features within
// 75° of the disc's centre: there a pixel of a 600-pixel picture spans less
// than a degree, so the pixel that holds the feature shows its light.
TEST(MoonPicture, FeaturePixelIsLitExactlyWhenTheSunIsUpOverIt) {
    const QSize size(600, 600);
    RenderOptions options;
    options.Earthshine = kEarthshine;
    int lit = 0;
    int dark = 0;
    for (const Instant& instant : Instants()) {
        const QImage picture = RenderMoon(Even(), ViewFrame(instant.Geometry, size), options);
        for (const Feature& feature : kFeatures) {
            const ExpectedPoint point =
                ExpectedPixel(instant.Geometry, size, feature.Longitude, feature.Latitude);
            if (point.DistanceFromCentre > 75.0) {
                continue;
            }
            SCOPED_TRACE(std::string(instant.Name) + ", " + feature.Name);
            const double altitude =
                SunAltitude(instant.Geometry, feature.Longitude, feature.Latitude);
            const int grey = Grey(picture, point.Pixel);
            if (altitude > 1.0) {
                EXPECT_GT(grey, kLitAbove) << "Sun " << altitude << "° up";
                ++lit;
            } else if (altitude < -1.0) {
                EXPECT_EQ(grey, kNightGrey) << "Sun " << altitude << "° down";
                ++dark;
            }
        }
    }
    // Both sides were seen often, on both limbs.
    EXPECT_GT(lit, 40);
    EXPECT_GT(dark, 30);
}

// The same near the terminator, across the whole disc: a grid of surface
// points, each within a few tenths of a pixel of its pixel's centre.
TEST(MoonPicture, LightFollowsTheSunsAltitudeAllOverTheDisc) {
    const QSize size(400, 400);
    RenderOptions options;
    options.Earthshine = kEarthshine;
    for (const Instant& instant : Instants()) {
        SCOPED_TRACE(instant.Name);
        const ViewFrame frame(instant.Geometry, size);
        const QImage picture = RenderMoon(Even(), frame, options);
        int wrong = 0;
        for (int y = 0; y < size.height(); y += 2) {
            for (int x = 0; x < size.width(); x += 2) {
                const QPointF centre(x + 0.5, y + 0.5);
                const auto surface = frame.ToSurface(centre);
                const QPointF offset = centre - frame.Centre();
                if (!surface || std::hypot(offset.x(), offset.y()) > frame.Radius() - 1.0) {
                    continue;
                }
                const double altitude =
                    SunAltitude(instant.Geometry, surface->Longitude, surface->Latitude);
                const int grey = qGray(picture.pixel(x, y));
                if ((altitude > 1.0 && grey <= kLitAbove) ||
                    (altitude < -1.0 && grey != kNightGrey)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The angle, counter-clockwise from up, of the middle of the lit arc of a
// ring near the limb: the mean direction of its lit pixels.
double BrightLimbInPicture(const QImage& picture, const ViewFrame& frame) {
    double sumX = 0.0;
    double sumY = 0.0;
    for (int step = 0; step < 3600; ++step) {
        const double angle = step * 0.1 * kDegree;
        const QPointF at =
            frame.Centre() + 0.95 * frame.Radius() * QPointF(-std::sin(angle), -std::cos(angle));
        if (Grey(picture, at) > kLitAbove) {
            sumX += -std::sin(angle);
            sumY += -std::cos(angle);
        }
    }
    return PictureAngleOf(sumX, sumY);
}

// Meeus gives χ = 285.0° for the book's instant; spherical trigonometry from
// the sub-observer to the sub-solar point gives the others. Within 30° of
// full Moon the ring near the limb is lit all round and shows no direction.
TEST(MoonPicture, BrightLimbStandsAtItsPositionAngle) {
    EXPECT_NEAR(AngleBetween(BrightLimbAngle(BookInstant()), 285.0), 0.0, 0.2);

    RenderOptions options;
    options.Earthshine = kEarthshine;
    for (const Instant& instant : Instants()) {
        const ViewGeometry& g = instant.Geometry;
        const double phaseAngle = BearingOf(g.ObserverLongitude, g.ObserverLatitude,
                                            90.0 - g.SunColongitude, g.SunLatitude)
                                      .Distance;
        if (phaseAngle < 30.0) {
            continue;
        }
        SCOPED_TRACE(instant.Name);
        const ViewFrame frame(instant.Geometry, QSize(400, 400));
        const QImage picture = RenderMoon(Even(), frame, options);
        const double expected = InPicture(instant.Geometry, BrightLimbAngle(instant.Geometry));
        EXPECT_NEAR(AngleBetween(BrightLimbInPicture(picture, frame), expected), 0.0, 2.0);
    }
    // The book's own figure, in each orientation.
    for (const Orientation view :
         {Orientation::NorthUp, Orientation::SouthUp, Orientation::Mirror, Orientation::ZenithUp}) {
        const ViewGeometry geometry = BookInstant(view);
        const ViewFrame frame(geometry, QSize(400, 400));
        const QImage picture = RenderMoon(Even(), frame, options);
        EXPECT_NEAR(AngleBetween(BrightLimbInPicture(picture, frame), InPicture(geometry, 285.0)),
                    0.0, 2.0)
            << static_cast<int>(view);
    }
}

// The precise engine's figures at a series of instants, geocentric and for a
// place: the picture's bright limb stands where the engine puts it, whether
// drawn north up or zenith up with the engine's parallactic angle.
TEST(MoonPicture, BrightLimbStandsWhereThePreciseEngineSaysWithinTwoDegrees) {
    const ephemeris::Place berlin{13.4, 52.5, 0.0};
    RenderOptions options;
    options.Earthshine = kEarthshine;
    int checked = 0;
    for (int step = 0; step < 16; ++step) {
        const double jd = 2460310.5 + step * 2.71;  // from 2024 January 1, 0h UT
        const ephemeris::ObservingDetails details = ephemeris::ObservingDetailsAt(jd, berlin);
        if (details.phase_angle_deg < 30.0 || details.phase_angle_deg > 150.0) {
            continue;
        }
        SCOPED_TRACE("JD " + std::to_string(jd));
        struct Set {
            ViewGeometry geometry;
            double brightLimb;
        };
        ViewGeometry geocentric;
        geocentric.ObserverLongitude = details.libration_longitude_deg;
        geocentric.ObserverLatitude = details.libration_latitude_deg;
        geocentric.SunColongitude = details.colongitude_deg;
        geocentric.SunLatitude = details.subsolar_latitude_deg;
        geocentric.AxisAngle = details.axis_position_angle_deg;
        ViewGeometry topocentric = geocentric;
        topocentric.ObserverLongitude = details.topocentric_libration_longitude_deg;
        topocentric.ObserverLatitude = details.topocentric_libration_latitude_deg;
        topocentric.AxisAngle = details.topocentric_axis_position_angle_deg;
        topocentric.View = Orientation::ZenithUp;
        topocentric.ParallacticAngle = details.parallactic_angle_deg;
        const Set sets[] = {{geocentric, details.bright_limb_angle_deg},
                            {topocentric, details.topocentric_bright_limb_angle_deg}};
        for (const Set& set : sets) {
            const ViewFrame frame(set.geometry, QSize(300, 300));
            const QImage picture = RenderMoon(Even(), frame, options);
            EXPECT_NEAR(AngleBetween(BrightLimbInPicture(picture, frame),
                                     InPicture(set.geometry, set.brightLimb)),
                        0.0, 2.0);
            ++checked;
        }
    }
    EXPECT_GE(checked, 12);
}

// The largest difference of grey between two pictures of the same size,
// the second read through a change of pixel positions.
template <typename Position>
int LargestDifference(const QImage& a, const QImage& b, Position fromA) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QPoint other = fromA(x, y);
            largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(other))));
        }
    }
    return largest;
}

// With the program's map: the telescope's view is the eye's turned by 180°,
// the star diagonal's is its mirror image, and zenith up with the zenith at
// position angle 90° (east) is the eye's view turned clockwise by a quarter.
TEST(MoonPicture, OrientationsTurnAndMirrorTheSamePicture) {
    constexpr int kSide = 300;
    const QSize size(kSide, kSide);
    auto render = [&](Orientation view, double q) {
        ViewGeometry geometry = BookInstant(view);
        geometry.ParallacticAngle = q;
        return RenderMoon(geometry, size);
    };
    const QImage northUp = render(Orientation::NorthUp, 0.0);
    const int last = kSide - 1;
    EXPECT_LE(LargestDifference(render(Orientation::SouthUp, 0.0), northUp,
                                [&](int x, int y) { return QPoint(last - x, last - y); }),
              2);
    EXPECT_LE(LargestDifference(render(Orientation::Mirror, 0.0), northUp,
                                [&](int x, int y) { return QPoint(last - x, y); }),
              2);
    EXPECT_LE(LargestDifference(render(Orientation::ZenithUp, 90.0), northUp,
                                [&](int x, int y) { return QPoint(y, last - x); }),
              2);
    EXPECT_LE(LargestDifference(render(Orientation::ZenithUp, 0.0), northUp,
                                [](int x, int y) { return QPoint(x, y); }),
              0);
}

// The map is the right way round: at full Moon, north up, Mare Crisium (a
// dark plain) shows dark on the right, where the spherical trigonometry puts
// it, and the highlands around Tycho bright.
TEST(MoonPicture, ProgramsMapShowsTheMariaWhereTheyAre) {
    const QSize size(400, 400);
    const ViewGeometry fullMoon;
    const QImage picture = RenderMoon(fullMoon, size);
    const QPointF crisium = ExpectedPixel(fullMoon, size, 59.1037, 16.1774).Pixel;
    const QPointF highlands = ExpectedPixel(fullMoon, size, -5.0, -35.0).Pixel;
    EXPECT_GT(crisium.x(), 300.0);
    EXPECT_LT(Grey(picture, crisium) + 40, Grey(picture, highlands));
    // Mirrored, the dark plain stands on the left.
    ViewGeometry mirrored = fullMoon;
    mirrored.View = Orientation::Mirror;
    const QImage mirror = RenderMoon(mirrored, size);
    EXPECT_EQ(Grey(mirror, QPointF(400.0 - crisium.x(), crisium.y())), Grey(picture, crisium));
}

// The Lommel-Seeliger law: a full Moon is as bright at its limb as at its
// centre, where Lambert's law would darken it.
TEST(MoonPicture, FullMoonIsEvenlyBrightToItsLimb) {
    const ViewFrame frame(ViewGeometry{}, QSize(300, 300));
    const QImage picture = RenderMoon(Even(), frame);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (std::hypot(x + 0.5 - 150.0, y + 0.5 - 150.0) < frame.Radius() - 1.0) {
                ASSERT_GE(qGray(picture.pixel(x, y)), 254) << x << ", " << y;
            }
        }
    }
}

// The night side: earthshine at the chosen level, or black.
TEST(MoonPicture, NightSideShowsTheEarthshineLevel) {
    ViewGeometry newMoon;
    newMoon.SunColongitude = 270.0;  // the Sun behind the Moon
    const ViewFrame frame(newMoon, QSize(100, 100));
    for (const double level : {0.0, 0.06, 0.2}) {
        RenderOptions options;
        options.Earthshine = level;
        const QImage picture = RenderMoon(Even(), frame, options);
        EXPECT_EQ(qGray(picture.pixel(50, 50)), static_cast<int>(std::lround(255.0 * level)));
    }
}

TEST(MoonPicture, SkyAroundTheDiscHasItsColourAndTheLimbIsSmooth) {
    RenderOptions options;
    options.Sky = QColor(10, 20, 60);
    const ViewFrame frame(ViewGeometry{}, QSize(81, 90));
    const QImage picture = RenderMoon(Even(), frame, options);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.size(), QSize(81, 90));
    for (const QPoint corner : {QPoint(0, 0), QPoint(80, 0), QPoint(0, 89), QPoint(80, 89)}) {
        EXPECT_EQ(picture.pixel(corner), options.Sky.rgb());
    }
    // Above the disc's top (y = 45 - 36.45 = 8.55) the sky; a partly covered
    // pixel between sky and ground; then the ground.
    EXPECT_EQ(picture.pixel(40, 7), options.Sky.rgb());
    const int edge = qGray(picture.pixel(40, 8));
    EXPECT_GT(edge, qGray(options.Sky.rgb()));
    EXPECT_LT(edge, qGray(picture.pixel(40, 10)));
}

// The changes the overlay made: the pixels that differ from the plain picture.
std::vector<QPoint> Changed(const QImage& plain, const QImage& drawn) {
    std::vector<QPoint> changed;
    for (int y = 0; y < plain.height(); ++y) {
        const auto* before = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        const auto* after = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            if (before[x] != after[x]) {
                changed.emplace_back(x, y);
            }
        }
    }
    return changed;
}

// The instants with their orientations, and a few more.
std::vector<Instant> SomeInstants() {
    const auto all = Instants();
    return {all[0], all[1], all[2], all[3], all[4], all[8]};
}

TEST(MoonPicture, MarkerRingsTheFeatureAndNamesIt) {
    const QSize size(400, 400);
    for (const Instant& instant : SomeInstants()) {
        SCOPED_TRACE(instant.Name);
        const ViewFrame frame(instant.Geometry, size);
        const QImage plain = RenderMoon(Even(), frame);
        for (const Feature& feature : {kFeatures[0], kFeatures[9], kFeatures[12]}) {
            SCOPED_TRACE(feature.Name);
            RenderOptions options;
            options.Marker = moon_view::FeatureMarker{QString::fromLatin1(feature.Name),
                                                      {feature.Longitude, feature.Latitude}};
            const QImage marked = RenderMoon(Even(), frame, options);
            const ExpectedPoint expected =
                ExpectedPixel(instant.Geometry, size, feature.Longitude, feature.Latitude);
            const std::vector<QPoint> changed = Changed(plain, marked);
            if (expected.DistanceFromCentre >= 90.0) {
                EXPECT_TRUE(changed.empty()) << "a feature on the far side is not marked";
                continue;
            }
            // The ring: changed pixels close around the feature, centred on it.
            const double ring = moon_view::MarkerRingRadius(size.width());
            double sumX = 0.0;
            double sumY = 0.0;
            int inRing = 0;
            int beyond = 0;
            for (const QPoint& p : changed) {
                const double dx = p.x() + 0.5 - expected.Pixel.x();
                const double dy = p.y() + 0.5 - expected.Pixel.y();
                if (std::hypot(dx, dy) <= ring + 4.0) {
                    sumX += dx;
                    sumY += dy;
                    ++inRing;
                } else {
                    ++beyond;
                }
            }
            ASSERT_GT(inRing, 20);
            EXPECT_NEAR(sumX / inRing, 0.0, 0.5);
            EXPECT_NEAR(sumY / inRing, 0.0, 0.5);
            EXPECT_GT(beyond, 50) << "the name beside the ring";
        }
    }
}

// The pixels whose centre lies within `reach` pixels of one of the points:
// where a line through them may paint.
class NearMask {
  public:
    explicit NearMask(QSize size) : size_(size), near_(size.width() * size.height(), false) {}

    void Add(QPointF point, double reach) {
        const int reachInPixels = static_cast<int>(std::ceil(reach));
        const int column = static_cast<int>(std::floor(point.x()));
        const int row = static_cast<int>(std::floor(point.y()));
        for (int y = row - reachInPixels; y <= row + reachInPixels; ++y) {
            for (int x = column - reachInPixels; x <= column + reachInPixels; ++x) {
                if (x >= 0 && y >= 0 && x < size_.width() && y < size_.height() &&
                    std::hypot(x + 0.5 - point.x(), y + 0.5 - point.y()) <= reach) {
                    near_[y * size_.width() + x] = true;
                }
            }
        }
    }
    bool Near(QPoint pixel) const { return near_[pixel.y() * size_.width() + pixel.x()]; }

  private:
    QSize size_;
    std::vector<bool> near_;
};

// The point at angular distance `distance` from (lon, lat) in direction
// `azimuth` (from the Moon's north through east), all in degrees.
Selenographic Destination(double lon, double lat, double azimuth, double distance) {
    const double sinLat = SinD(lat) * CosD(distance) + CosD(lat) * SinD(distance) * CosD(azimuth);
    const double lat2 = std::asin(sinLat) / kDegree;
    const double lon2 = lon + std::atan2(SinD(azimuth) * SinD(distance) * CosD(lat),
                                         CosD(distance) - SinD(lat) * sinLat) /
                                  kDegree;
    return {lon2, lat2};
}

// A line is drawn one or two pixels wide with soft edges: every pixel it
// paints has its centre within this distance of the true curve.
constexpr double kLineReach = 1.6;

// The terminator line paints only pixels on the terminator, the great circle
// 90° from the sub-solar point, which is projected here by spherical
// trigonometry; and it follows the whole of the terminator that faces us.
TEST(MoonPicture, TerminatorLineLiesOnTheTerminator) {
    const QSize size(300, 300);
    for (const Instant& instant : Instants()) {
        SCOPED_TRACE(instant.Name);
        const ViewGeometry& g = instant.Geometry;
        const ViewFrame frame(g, size);
        RenderOptions options;
        const QImage plain = RenderMoon(Even(), frame, options);
        options.TerminatorLine = true;
        const std::vector<QPoint> changed = Changed(plain, RenderMoon(Even(), frame, options));
        ASSERT_GT(changed.size(), 100u);

        NearMask nearTerminator(size);
        NearMask nearLine(size);
        for (const QPoint& p : changed) {
            nearLine.Add(QPointF(p.x() + 0.5, p.y() + 0.5), 1.5);
        }
        std::vector<QPointF> terminator;
        for (int step = 0; step < 3600; ++step) {
            const Selenographic point =
                Destination(90.0 - g.SunColongitude, g.SunLatitude, step * 0.1, 90.0);
            const ExpectedPoint expected = ExpectedPixel(g, size, point.Longitude, point.Latitude);
            if (expected.DistanceFromCentre < 90.0) {
                nearTerminator.Add(expected.Pixel, kLineReach);
                if (expected.DistanceFromCentre < 85.0) {
                    terminator.push_back(expected.Pixel);
                }
            }
        }
        for (const QPoint& p : changed) {
            ASSERT_TRUE(nearTerminator.Near(p)) << p.x() << ", " << p.y();
        }
        for (const QPointF& point : terminator) {
            ASSERT_TRUE(
                nearLine.Near(QPoint(static_cast<int>(point.x()), static_cast<int>(point.y()))))
                << point.x() << ", " << point.y();
        }
    }
}

// The grid paints only pixels on meridians and parallels at multiples of its
// step, projected here by spherical trigonometry.
TEST(MoonPicture, GridFollowsMeridiansAndParallels) {
    const QSize size(300, 300);
    constexpr double kStep = 15.0;
    for (const Instant& instant : SomeInstants()) {
        SCOPED_TRACE(instant.Name);
        const ViewGeometry& g = instant.Geometry;
        const ViewFrame frame(g, size);
        RenderOptions options;
        const QImage plain = RenderMoon(Even(), frame, options);
        options.GridStep = kStep;
        const std::vector<QPoint> changed = Changed(plain, RenderMoon(Even(), frame, options));
        ASSERT_GT(changed.size(), 300u);

        NearMask nearGrid(size);
        auto add = [&](double lon, double lat) {
            const ExpectedPoint expected = ExpectedPixel(g, size, lon, lat);
            if (expected.DistanceFromCentre < 90.0) {
                nearGrid.Add(expected.Pixel, kLineReach);
            }
        };
        for (double line = -180.0; line < 180.0; line += kStep) {
            for (double along = -90.0; along <= 90.0; along += 0.1) {
                add(line, along);  // a meridian
            }
        }
        for (double line = -90.0 + kStep; line < 90.0; line += kStep) {
            for (double along = -180.0; along < 180.0; along += 0.1) {
                add(along, line);  // a parallel
            }
        }
        for (const QPoint& p : changed) {
            ASSERT_TRUE(nearGrid.Near(p)) << p.x() << ", " << p.y();
        }
    }
}

TEST(MoonPicture, RejectsOptionsOutOfRange) {
    const ViewFrame frame(ViewGeometry{}, QSize(50, 50));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double earthshine : {-0.01, 1.01, nan}) {
        RenderOptions options;
        options.Earthshine = earthshine;
        EXPECT_THROW(RenderMoon(Even(), frame, options), std::invalid_argument);
    }
    for (const double step : {-15.0, 0.5, 91.0, nan}) {
        RenderOptions options;
        options.GridStep = step;
        EXPECT_THROW(RenderMoon(Even(), frame, options), std::invalid_argument);
    }
    ViewGeometry bad;
    bad.SunLatitude = nan;
    EXPECT_THROW(RenderMoon(bad, QSize(50, 50)), std::invalid_argument);
    EXPECT_THROW(RenderMoon(ViewGeometry{}, QSize(50, 0)), std::invalid_argument);
}

}  // namespace
