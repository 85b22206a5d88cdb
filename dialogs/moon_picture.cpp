#include "dialogs/moon_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace About {

namespace {

// A dark plain as seen on the full Moon: an ellipse in disk units (x to the
// right, y downwards, the disk's radius being 1) with a soft edge.
struct Mare {
    double X, Y, RadiusX, RadiusY;
};

// Roughly where the large maria lie on the Earth-facing side.
constexpr std::array<Mare, 15> kMaria{{
    {-0.30, -0.40, 0.28, 0.22},  // Imbrium
    {0.18, -0.36, 0.15, 0.14},   // Serenitatis
    {0.33, -0.08, 0.20, 0.16},   // Tranquillitatis
    {0.68, -0.27, 0.12, 0.10},   // Crisium
    {0.56, 0.14, 0.10, 0.18},    // Fecunditatis
    {0.37, 0.30, 0.10, 0.09},    // Nectaris
    {-0.62, -0.12, 0.24, 0.40},  // Procellarum
    {-0.50, 0.20, 0.20, 0.18},   // Procellarum, southern part
    {-0.20, 0.36, 0.18, 0.13},   // Nubium
    {-0.50, 0.40, 0.09, 0.08},   // Humorum
    {-0.22, -0.68, 0.20, 0.07},  // Frigoris, western part
    {0.18, -0.71, 0.18, 0.05},   // Frigoris, eastern part
    {0.02, -0.14, 0.12, 0.07},   // Vaporum
    {-0.32, 0.06, 0.14, 0.12},   // Insularum
    {0.12, -0.05, 0.08, 0.06},   // Sinus Medii
}};

struct Crater {
    double X, Y, Radius, RayLength;
};

// Young craters with bright floors; the first two throw rays.
constexpr std::array<Crater, 4> kCraters{{
    {-0.12, 0.72, 0.035, 0.9},   // Tycho
    {-0.28, -0.14, 0.030, 0.4},  // Copernicus
    {-0.55, -0.22, 0.025, 0.0},  // Kepler
    {-0.80, -0.30, 0.020, 0.0},  // Aristarchus
}};

constexpr double kPi = 3.14159265358979323846;

// Small deterministic roughness, -1..1, from the sample's position.
double Roughness(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFu) / 32767.5 - 1.0;
}

// Brightness 0..1 of the point (nx, ny) of the disk, inside it.
double SurfaceBrightness(double nx, double ny, int px, int py) {
    // The union of the maria: overlapping plains do not get darker.
    double uncovered = 1.0;
    for (const Mare& mare : kMaria) {
        const double dx = (nx - mare.X) / mare.RadiusX;
        const double dy = (ny - mare.Y) / mare.RadiusY;
        const double d2 = dx * dx + dy * dy;
        uncovered *= 1.0 - std::exp(-d2 * d2);  // flat inside, soft rim
    }
    // Mottled plains: some parts of the maria are darker than others.
    const double mottle = 0.5 + 0.5 * std::sin(7.0 * nx + 3.0) * std::sin(5.0 * ny + 1.0);
    double albedo = 0.86 - (0.30 + 0.12 * mottle) * (1.0 - uncovered);

    for (const Crater& crater : kCraters) {
        const double dx = nx - crater.X;
        const double dy = ny - crater.Y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance < crater.Radius) {
            albedo = std::max(albedo, 0.97);
        } else if (crater.RayLength > 0.0 && distance < crater.RayLength) {
            // Twelve narrow rays fading with distance.
            const double angle = std::atan2(dy, dx);
            const double ray = std::pow(std::abs(std::cos(6.0 * angle + crater.X * kPi)), 12.0);
            albedo += 0.07 * ray * (1.0 - distance / crater.RayLength);
        }
    }
    albedo += 0.03 * Roughness(px, py);

    // A full Moon is only slightly darker towards its edge.
    const double mu = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double limb = 1.0 - 0.30 * (1.0 - mu);
    return std::clamp(albedo * limb, 0.0, 1.0);
}

}  // namespace

QImage MakeMoonPicture() {
    constexpr double kCentreX = kMoonPictureWidth / 2.0;
    constexpr double kCentreY = kMoonPictureHeight / 2.0;
    constexpr double kRadius = kMoonPictureWidth / 2.0 - 2.0;
    constexpr double kSky = 0.03;
    constexpr int kSamples = 4;  // per pixel side, for a smooth limb

    QImage picture(kMoonPictureWidth, kMoonPictureHeight, QImage::Format_Grayscale8);
    for (int y = 0; y < kMoonPictureHeight; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < kMoonPictureWidth; ++x) {
            double sum = 0.0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double nx = (x + (sx + 0.5) / kSamples - kCentreX) / kRadius;
                    const double ny = (y + (sy + 0.5) / kSamples - kCentreY) / kRadius;
                    const bool onDisk = nx * nx + ny * ny <= 1.0;
                    sum += onDisk ? SurfaceBrightness(nx, ny, x, y) : kSky;
                }
            }
            const double level = 255.0 * sum / (kSamples * kSamples);
            line[x] = static_cast<uchar>(std::lround(std::clamp(level, 0.0, 255.0)));
        }
    }
    return picture;
}

}  // namespace About
