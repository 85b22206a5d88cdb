#include "moon_view/render.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "moon_view/fast_atan.h"
#include "moon_view/overlays.h"
#include "moon_view/surface_light.h"

namespace moon_view {

namespace {

void CheckGridStep(double step) {
    if (!(step == 0.0 || (step >= 1.0 && step <= 90.0))) {
        throw std::invalid_argument("Moon picture: a grid step of " + std::to_string(step) +
                                    " degrees is neither 0 nor within 1..90");
    }
}

// One channel of the sky blended with the grey surface by the pixel's coverage.
inline int Blend(int sky, float surface, float coverage) {
    return static_cast<int>(static_cast<float>(sky) + coverage * (surface - sky) + 0.5f);
}

// What one row of the disc needs per pixel before the map is read.
struct RowSamples {
    explicit RowSamples(int width)
        : Index(width),
          StepRight(width),
          StepDown(width),
          Across(width),
          Down(width),
          Level(width),
          Coverage(width) {}

    // The map's texels around the pixel's surface point (MoonMapLevel::Neighbours).
    std::vector<int> Index;
    std::vector<int> StepRight;
    std::vector<int> StepDown;
    std::vector<float> Across;
    std::vector<float> Down;
    std::vector<float> Level;     // the light, 0..1, that multiplies the albedo
    std::vector<float> Coverage;  // of the pixel by the disc, <= 0 outside
};

// The lit surface, row by row. Every angle of the view is folded into the
// frame's unit vectors before the loops. Per row, a first loop finds each
// pixel's surface point, its light and its map texels with square roots,
// products and branch-free arc tangents, so that the compiler runs it on
// several pixels at once; a second reads the map and writes the pixels.
void DrawSurface(QImage& picture, const MoonMapLevel& map, const ViewFrame& frame,
                 const SurfaceLight& light, QColor sky) {
    const auto radius = static_cast<float>(frame.Radius());
    const auto centreX = static_cast<float>(frame.Centre().x());
    const auto centreY = static_cast<float>(frame.Centre().y());
    const Vector3 right = frame.Right();
    const Vector3 up = frame.Up();
    const Vector3 observer = frame.TowardObserver();
    const Vector3 sun = frame.TowardSun();
    const auto rightX = static_cast<float>(right.X);
    const auto rightY = static_cast<float>(right.Y);
    const auto rightZ = static_cast<float>(right.Z);
    const auto upX = static_cast<float>(up.X);
    const auto upY = static_cast<float>(up.Y);
    const auto upZ = static_cast<float>(up.Z);
    const auto observerX = static_cast<float>(observer.X);
    const auto observerY = static_cast<float>(observer.Y);
    const auto observerZ = static_cast<float>(observer.Z);
    const auto sunRight = static_cast<float>(Dot(right, sun));
    const auto sunUp = static_cast<float>(Dot(up, sun));
    const auto sunObserver = static_cast<float>(Dot(observer, sun));
    const int skyRed = sky.red();
    const int skyGreen = sky.green();
    const int skyBlue = sky.blue();

    // Pixels whose centre lies within half a pixel of the limb are partly
    // covered; they show the surface half a pixel inside it.
    const float outer = radius + 0.5f;
    const float inner = std::max(radius - 0.5f, 1e-3f);
    const float toUnit = 1.0f / radius;
    const int width = picture.width();
    RowSamples samples(width);
    int* indices = samples.Index.data();
    int* stepsRight = samples.StepRight.data();
    int* stepsDown = samples.StepDown.data();
    float* across = samples.Across.data();
    float* down = samples.Down.data();
    float* levels = samples.Level.data();
    float* coverages = samples.Coverage.data();

    for (int row = 0; row < picture.height(); ++row) {
        const float dy = centreY - (static_cast<float>(row) + 0.5f);
        if (std::abs(dy) >= outer) {
            continue;
        }
        const float halfChord = std::sqrt(outer * outer - dy * dy);
        const int first = std::max(0, static_cast<int>(std::floor(centreX - halfChord)));
        const int last = std::min(width - 1, static_cast<int>(std::ceil(centreX + halfChord)));
        const int count = last - first + 1;
        const float dy2 = dy * dy;

        for (int k = 0; k < count; ++k) {
            const float dx = static_cast<float>(first + k) + 0.5f - centreX;
            const float distance = std::sqrt(dx * dx + dy2);
            const float coverage = outer - distance;
            coverages[k] = coverage < 1.0f ? coverage : 1.0f;
            const float inward = distance > inner ? inner / distance : 1.0f;
            const float x = dx * inward * toUnit;
            const float y = dy * inward * toUnit;
            const float mu2 = 1.0f - x * x - y * y;
            const float mu = std::sqrt(mu2 > 0.0f ? mu2 : 0.0f);
            const float pX = x * rightX + y * upX + mu * observerX;
            const float pY = x * rightY + y * upY + mu * observerY;
            const float pZ = x * rightZ + y * upZ + mu * observerZ;
            levels[k] = light.Level(x * sunRight + y * sunUp + mu * sunObserver, mu);
            const MoonMapLevel::Neighbours texels =
                map.Locate(map.ColumnOf(FastAtan2(pY, pX)),
                           map.RowOf(FastAtan2(pZ, std::sqrt(pX * pX + pY * pY))));
            indices[k] = texels.Index;
            stepsRight[k] = texels.StepRight;
            stepsDown[k] = texels.StepDown;
            across[k] = texels.Across;
            down[k] = texels.Down;
        }

        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row)) + first;
        for (int k = 0; k < count; ++k) {
            const float coverage = coverages[k];
            if (coverage <= 0.0f) {
                continue;
            }
            const float albedo = map.Albedo(MoonMapLevel::Neighbours{
                indices[k], stepsRight[k], stepsDown[k], across[k], down[k]});
            const float grey = 255.0f * albedo * levels[k];
            if (coverage >= 1.0f) {
                const int level = static_cast<int>(grey + 0.5f);
                line[k] = qRgb(level, level, level);
            } else {
                line[k] = qRgb(Blend(skyRed, grey, coverage), Blend(skyGreen, grey, coverage),
                               Blend(skyBlue, grey, coverage));
            }
        }
    }
}

}  // namespace

QImage RenderMoon(const MoonMap& map, const ViewFrame& frame, const RenderOptions& options) {
    const SurfaceLight light(options.Earthshine);
    CheckGridStep(options.GridStep);

    QImage picture(frame.Size(), QImage::Format_RGB32);
    picture.fill(options.Sky.rgb());
    DrawSurface(picture, map.LevelFor(frame.Radius()), frame, light, options.Sky);

    if (options.GridStep > 0.0) {
        DrawGrid(picture, frame, options.GridStep, options.GridColour);
    }
    if (options.TerminatorLine) {
        DrawTerminatorLine(picture, frame, options.TerminatorColour);
    }
    if (options.Marker) {
        DrawMarker(picture, frame, *options.Marker, options.MarkerColour);
    }
    return picture;
}

QImage RenderMoon(const ViewGeometry& geometry, QSize size, const RenderOptions& options) {
    return RenderMoon(MoonMap::Albedo(), ViewFrame(geometry, size), options);
}

}  // namespace moon_view
