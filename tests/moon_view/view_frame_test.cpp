// The projection of the Moon's face into the picture, both ways, against
// spherical trigonometry worked out apart from the renderer's vector frame.
#include "moon_view/view_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "features.h"
#include "spherical.h"

namespace {

using moon_view::Orientation;
using moon_view::Selenographic;
using moon_view::ViewFrame;
using moon_view::ViewGeometry;
using namespace moon_view_test;

TEST(ViewFrame, PutsEveryFeatureWhereSphericalTrigonometryPutsIt) {
    for (const QSize size : {QSize(800, 800), QSize(81, 90), QSize(640, 360)}) {
        for (const Instant& instant : Instants()) {
            const ViewFrame frame(instant.Geometry, size);
            for (const Feature& feature : kFeatures) {
                SCOPED_TRACE(std::string(instant.Name) + ", " + feature.Name + ", width " +
                             std::to_string(size.width()));
                const auto point = frame.ToPicture({feature.Longitude, feature.Latitude});
                const ExpectedPoint expected =
                    ExpectedPixel(instant.Geometry, size, feature.Longitude, feature.Latitude);
                EXPECT_NEAR(point.Pixel.x(), expected.Pixel.x(), 1e-9 * size.width());
                EXPECT_NEAR(point.Pixel.y(), expected.Pixel.y(), 1e-9 * size.width());
                EXPECT_EQ(point.Visible, expected.DistanceFromCentre < 90.0);
            }
        }
    }
}

TEST(ViewFrame, DiscFillsNinetyPercentOfTheWidthCentred) {
    const ViewGeometry geometry = BookInstant();
    const ViewFrame frame(geometry, QSize(81, 90));
    EXPECT_DOUBLE_EQ(frame.Radius(), 36.45);
    EXPECT_EQ(frame.Centre(), QPointF(40.5, 45.0));
    // The sub-observer point is the centre.
    const auto centre =
        frame.ToPicture({geometry.ObserverLongitude, geometry.ObserverLatitude}).Pixel;
    EXPECT_NEAR(centre.x(), 40.5, 1e-12);
    EXPECT_NEAR(centre.y(), 45.0, 1e-12);
}

// The book's conventions in words: north up shows the sky as it is, with
// celestial east to the left, and Mare Crisium on the Moon's east towards
// the sky's west, to the right. With P = 0 and no libration:
TEST(ViewFrame, EachOrientationTurnsOrMirrorsTheView) {
    struct Case {
        Orientation view;
        double parallacticAngle;
        QPointF northPole;  // unit offsets from the centre, x right, y down
        QPointF crisiumSide;
    };
    const Case cases[] = {
        {Orientation::NorthUp, 0.0, {0, -1}, {1, 0}},
        {Orientation::SouthUp, 0.0, {0, 1}, {-1, 0}},
        {Orientation::Mirror, 0.0, {0, -1}, {-1, 0}},
        // The zenith at position angle 90° (east, to the left with north up)
        // comes to the top: north turns to the right, west to the bottom.
        {Orientation::ZenithUp, 90.0, {1, 0}, {0, 1}},
        {Orientation::ZenithUp, -90.0, {-1, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        ViewGeometry geometry;
        geometry.View = c.view;
        geometry.ParallacticAngle = c.parallacticAngle;
        const ViewFrame frame(geometry, QSize(200, 200));
        const QPointF pole = (frame.ToPicture({0.0, 90.0}).Pixel - frame.Centre()) / 90.0;
        const QPointF east = (frame.ToPicture({90.0, 0.0}).Pixel - frame.Centre()) / 90.0;
        EXPECT_NEAR(pole.x(), c.northPole.x(), 1e-12);
        EXPECT_NEAR(pole.y(), c.northPole.y(), 1e-12);
        EXPECT_NEAR(east.x(), c.crisiumSide.x(), 1e-12);
        EXPECT_NEAR(east.y(), c.crisiumSide.y(), 1e-12);
    }
}

// The axis angle P turns the Moon's north from celestial north towards the
// east, that is counter-clockwise in a north-up picture.
TEST(ViewFrame, AxisAngleTurnsTheMoonsNorthTowardsTheEast) {
    ViewGeometry geometry;
    geometry.AxisAngle = 30.0;
    const ViewFrame frame(geometry, QSize(200, 200));
    const QPointF pole = frame.ToPicture({0.0, 90.0}).Pixel - frame.Centre();
    EXPECT_NEAR(PictureAngleOf(pole.x(), pole.y()), 30.0, 1e-9);
    EXPECT_LT(pole.x(), 0.0);  // towards the left
}

TEST(ViewFrame, PictureAndSurfaceAreInverses) {
    for (const Instant& instant : Instants()) {
        SCOPED_TRACE(instant.Name);
        const ViewFrame frame(instant.Geometry, QSize(512, 400));
        for (double lat = -85.0; lat <= 85.0; lat += 17.0) {
            for (double lon = -175.0; lon <= 180.0; lon += 25.0) {
                const auto point = frame.ToPicture({lon, lat});
                if (!point.Visible) {
                    continue;
                }
                const auto surface = frame.ToSurface(point.Pixel);
                ASSERT_TRUE(surface.has_value());
                EXPECT_NEAR(surface->Latitude, lat, 1e-7);
                // Near the limb a whole degree is a small part of a pixel;
                // compare the points on the sphere.
                const Bearing error = BearingOf(lon, lat, surface->Longitude, surface->Latitude);
                EXPECT_LT(error.Distance, 1e-6);
            }
        }
    }
}

TEST(ViewFrame, NothingOutsideTheDiscHasASurfacePoint) {
    const ViewFrame frame(BookInstant(), QSize(400, 400));
    const QPointF centre = frame.Centre();
    const double radius = frame.Radius();
    EXPECT_TRUE(frame.ToSurface(centre + QPointF(radius * 0.999, 0.0)).has_value());
    EXPECT_FALSE(frame.ToSurface(centre + QPointF(radius * 1.001, 0.0)).has_value());
    EXPECT_FALSE(frame.ToSurface(QPointF(0.0, 0.0)).has_value());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(frame.ToSurface(QPointF(nan, 200.0)).has_value());
}

TEST(ViewFrame, RejectsABadGeometryOrSizeNamingIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        ViewGeometry geometry;
        QSize size;
        const char* named;
    };
    ViewGeometry good;
    auto with = [&](auto change) {
        ViewGeometry g = good;
        change(g);
        return g;
    };
    const Case cases[] = {
        {with([&](ViewGeometry& g) { g.ObserverLongitude = nan; }), {100, 100}, "longitude"},
        {with([&](ViewGeometry& g) { g.ObserverLatitude = 90.5; }), {100, 100}, "latitude"},
        {with([&](ViewGeometry& g) { g.SunColongitude = infinity; }), {100, 100}, "colongitude"},
        {with([&](ViewGeometry& g) { g.SunLatitude = -91.0; }), {100, 100}, "latitude"},
        {with([&](ViewGeometry& g) { g.AxisAngle = nan; }), {100, 100}, "axis"},
        {with([&](ViewGeometry& g) { g.ParallacticAngle = -infinity; }), {100, 100}, "parallactic"},
        {with([&](ViewGeometry& g) { g.View = static_cast<Orientation>(9); }),
         {100, 100},
         "orientation"},
        {good, {0, 100}, "size"},
        {good, {100, -1}, "size"},
        {good, {moon_view::kMaxPictureSide + 1, 100}, "size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            [[maybe_unused]] const ViewFrame frame(c.geometry, c.size);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
    // Any finite longitude and a latitude of exactly ±90° are fine.
    EXPECT_NO_THROW(ViewFrame(with([](ViewGeometry& g) {
                                  g.ObserverLongitude = 1000.0;
                                  g.ObserverLatitude = 90.0;
                                  g.SunLatitude = -90.0;
                              }),
                              QSize(1, 1)));
}

// Seen from above a pole the Moon's north has no direction; the picture
// still comes out whole and the round trip holds.
TEST(ViewFrame, WorksSeenFromAboveAPole) {
    ViewGeometry geometry;
    geometry.ObserverLatitude = 90.0;
    const ViewFrame frame(geometry, QSize(100, 100));
    const auto pole = frame.ToPicture({0.0, 90.0});
    EXPECT_TRUE(pole.Visible);
    EXPECT_NEAR(pole.Pixel.x(), 50.0, 1e-9);
    EXPECT_NEAR(pole.Pixel.y(), 50.0, 1e-9);
    const auto surface = frame.ToSurface(frame.ToPicture({30.0, 40.0}).Pixel);
    ASSERT_TRUE(surface.has_value());
    EXPECT_NEAR(surface->Longitude, 30.0, 1e-9);
    EXPECT_NEAR(surface->Latitude, 40.0, 1e-9);
}

}  // namespace
