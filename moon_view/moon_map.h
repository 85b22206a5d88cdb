// An equirectangular map of the Moon's albedo: longitude -180..180 from the
// left edge to the right (longitude 0 at the centre, east to the right),
// latitude 90..-90 from the top row to the bottom. The program's own map is a
// resource; tests may give any other, such as an even grey.
//
// The map keeps halved copies of itself (each texel the mean of four), so
// that a small picture samples a copy as coarse as its pixels instead of
// picking single texels out of the full map, which would look like noise.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace moon_view {

// One copy of the map at one resolution.
class MoonMapLevel {
  public:
    MoonMapLevel(int width, int height, std::vector<std::uint8_t> texels, float scale);

    int Width() const { return width_; }
    int Height() const { return height_; }
    double TexelsPerRadian() const { return texelsPerRadian_; }
    const std::vector<std::uint8_t>& Texels() const { return texels_; }

    // The albedo at a selenographic longitude and latitude in radians
    // (longitude -pi..pi, latitude -pi/2..pi/2), 0..1, interpolated between
    // the four nearest texels. Other longitudes are taken modulo a turn,
    // other latitudes clamped, and a value that is not a number reads as 0.
    float Sample(double longitude, double latitude) const {
        if (!(longitude >= -kHalfTurn && longitude <= kHalfTurn)) {
            longitude = std::isfinite(longitude) ? std::remainder(longitude, 2.0 * kHalfTurn) : 0.0;
        }
        if (!(latitude >= -kHalfTurn / 2.0 && latitude <= kHalfTurn / 2.0)) {
            latitude = std::isnan(latitude)
                           ? 0.0
                           : std::clamp(latitude, -kHalfTurn / 2.0, kHalfTurn / 2.0);
        }
        return SampleAt(ColumnOf(static_cast<float>(longitude)),
                        RowOf(static_cast<float>(latitude)));
    }

    // Texel coordinates: texel (i, j) is centred on (i + 0.5, j + 0.5), and
    // a turn is added to the column and a row to the row, so that both stay
    // positive for longitudes -pi..pi and latitudes -pi/2..pi/2.
    float ColumnOf(float longitude) const {
        return (longitude + 3.0f * kHalfTurnF) * texelsPerRadianF_ - 0.5f;
    }
    float RowOf(float latitude) const {
        return (kHalfTurnF / 2.0f - latitude) * texelsPerRadianF_ + 0.5f;
    }

    // The four texels around a position and its place between them.
    struct Neighbours {
        int Index;      // of the upper left texel in Texels()
        int StepRight;  // from a texel to its eastern neighbour, around the map
        int StepDown;   // from a texel to its southern neighbour, 0 on the edge rows
        float Across;   // 0..1 from the western to the eastern pair
        float Down;     // 0..1 from the northern to the southern pair
    };

    // The texels around texel coordinates from ColumnOf and RowOf (clamped to
    // the map). Without branches, for the picture's inner loop.
    Neighbours Locate(float column, float row) const {
        const float lastColumn = static_cast<float>(3 * width_) - 0.001f;
        const float lastRow = static_cast<float>(height_) + 0.999f;
        column = column > 0.0f ? (column < lastColumn ? column : lastColumn) : 0.0f;
        row = row > 0.0f ? (row < lastRow ? row : lastRow) : 0.0f;
        const int whole = static_cast<int>(column);
        const int wholeRow = static_cast<int>(row);

        int i0 = whole - width_;
        i0 += i0 < 0 ? width_ : 0;
        i0 -= i0 >= width_ ? width_ : 0;
        const int j0 = wholeRow > 1 ? wholeRow - 1 : 0;
        const int j1 = wholeRow < height_ ? wholeRow : height_ - 1;
        return {j0 * width_ + i0, i0 == width_ - 1 ? 1 - width_ : 1, (j1 - j0) * width_,
                column - static_cast<float>(whole), row - static_cast<float>(wholeRow)};
    }

    // The albedo, 0..1, interpolated between the four texels.
    float Albedo(const Neighbours& at) const {
        const std::uint8_t* upperLeft = texels_.data() + at.Index;
        const std::uint8_t* lowerLeft = upperLeft + at.StepDown;
        const float top = upperLeft[0] + at.Across * (upperLeft[at.StepRight] - upperLeft[0]);
        const float bottom = lowerLeft[0] + at.Across * (lowerLeft[at.StepRight] - lowerLeft[0]);
        const float albedo = (top + at.Down * (bottom - top)) * scale_;
        return albedo < 1.0f ? albedo : 1.0f;
    }

    // The albedo at texel coordinates from ColumnOf and RowOf, 0..1.
    float SampleAt(float column, float row) const { return Albedo(Locate(column, row)); }

  private:
    static constexpr double kHalfTurn = 3.14159265358979323846;
    static constexpr float kHalfTurnF = 3.14159265f;

    int width_;
    int height_;
    std::vector<std::uint8_t> texels_;  // row by row from the north
    float scale_;                       // from a texel value to 0..1
    double texelsPerRadian_;
    float texelsPerRadianF_;
};

class MoonMap {
  public:
    // Throws std::invalid_argument for a null picture or one that is not
    // twice as wide as it is high.
    explicit MoonMap(const QImage& picture);

    // The map the program ships (1024 x 512, 8-bit grey).
    static const MoonMap& Albedo();

    int Width() const { return Finest().Width(); }
    int Height() const { return Finest().Height(); }

    // The full map.
    const MoonMapLevel& Finest() const { return levels_.front(); }

    // The coarsest copy that still has at least as many texels per radian
    // of the surface as the picture has pixels (the full map if none has).
    const MoonMapLevel& LevelFor(double pixelsPerRadian) const;

    // The full map's albedo (see MoonMapLevel::Sample).
    float Sample(double longitude, double latitude) const {
        return Finest().Sample(longitude, latitude);
    }

  private:
    std::vector<MoonMapLevel> levels_;  // from the full map to the coarsest copy
};

}  // namespace moon_view
