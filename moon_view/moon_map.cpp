#include "moon_view/moon_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

// The resource lives in a static library: its initialiser must be called by
// name, from the global namespace.
static void InitialiseMoonMapResource() {
    Q_INIT_RESOURCE(moon_view);
}

namespace moon_view {

namespace {

const char* const kAlbedoResource = ":/moon_view/moon_albedo_1024x512.png";

// Copies are halved down to this width.
constexpr int kCoarsestWidth = 64;

// The map's white: the level that only this fraction of its texels exceed.
// The brightest few (young crater floors) clip, and the rest of the ground
// shows with the full range of greys instead of a dull one.
constexpr double kBrighterFraction = 0.001;

float WhiteScale(const std::vector<std::uint8_t>& texels) {
    std::vector<std::uint8_t> sorted = texels;
    const auto rank = static_cast<std::ptrdiff_t>((1.0 - kBrighterFraction) * (sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + rank, sorted.end());
    const std::uint8_t white = sorted[static_cast<std::size_t>(rank)];
    return white > 0 ? 1.0f / white : 0.0f;
}

// Each texel the rounded mean of four of the finer copy.
std::vector<std::uint8_t> Halved(const MoonMapLevel& level) {
    const int width = level.Width() / 2;
    const int height = level.Height() / 2;
    const std::vector<std::uint8_t>& fine = level.Texels();
    std::vector<std::uint8_t> coarse(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* upper = fine.data() + std::size_t(2 * row) * level.Width();
        const std::uint8_t* lower = upper + level.Width();
        for (int column = 0; column < width; ++column) {
            const int sum = upper[2 * column] + upper[2 * column + 1] + lower[2 * column] +
                            lower[2 * column + 1];
            coarse[std::size_t(row) * width + column] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
    return coarse;
}

}  // namespace

MoonMapLevel::MoonMapLevel(int width, int height, std::vector<std::uint8_t> texels, float scale)
    : width_(width),
      height_(height),
      texels_(std::move(texels)),
      scale_(scale),
      texelsPerRadian_(width / (2.0 * std::numbers::pi)),
      texelsPerRadianF_(static_cast<float>(texelsPerRadian_)) {}

MoonMap::MoonMap(const QImage& picture) {
    if (picture.isNull()) {
        throw std::invalid_argument("Moon map: the picture is empty or could not be read");
    }
    if (picture.width() != 2 * picture.height()) {
        throw std::invalid_argument("Moon map: an equirectangular map must be twice as wide (" +
                                    std::to_string(picture.width()) + ") as it is high (" +
                                    std::to_string(picture.height()) + ")");
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int width = grey.width();
    const int height = grey.height();
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(grey.constScanLine(row), width, texels.begin() + std::size_t(row) * width);
    }
    const float scale = WhiteScale(texels);
    levels_.emplace_back(width, height, std::move(texels), scale);
    while (levels_.back().Width() >= 2 * kCoarsestWidth && levels_.back().Height() % 2 == 0) {
        const MoonMapLevel& finer = levels_.back();
        std::vector<std::uint8_t> coarse = Halved(finer);
        const int coarseWidth = finer.Width() / 2;
        const int coarseHeight = finer.Height() / 2;
        levels_.emplace_back(coarseWidth, coarseHeight, std::move(coarse), scale);
    }
}

const MoonMap& MoonMap::Albedo() {
    static const MoonMap map = [] {
        InitialiseMoonMapResource();
        return MoonMap(QImage(QString::fromLatin1(kAlbedoResource)));
    }();
    return map;
}

const MoonMapLevel& MoonMap::LevelFor(double pixelsPerRadian) const {
    const MoonMapLevel* chosen = &levels_.front();
    for (const MoonMapLevel& level : levels_) {
        if (level.TexelsPerRadian() >= pixelsPerRadian) {
            chosen = &level;
        }
    }
    return *chosen;
}

}  // namespace moon_view
