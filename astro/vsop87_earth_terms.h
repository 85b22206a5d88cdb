// The Earth's heliocentric series, truncated VSOP87 referred to the mean
// ecliptic and equinox of J2000.0 (Meeus, Astronomical Algorithms, Appendix III
// "Earth", with the J2000.0 terms of chapter 26 in L1 row 1, L2, L3, B1, B2 and
// B3). Each term stands for A * cos(B + C * tau), tau in Julian millennia from
// J2000.0: A in 1e-8 radian (L, B) or 1e-8 AU (R), B in radians, C in radians
// per Julian millennium. Values as printed; the series not listed (L4, L5, B4,
// R3, R4) are not used.
#pragma once

#include <array>

namespace astro::vsop87 {

struct EarthTerm {
    long double A;
    long double B;
    long double C;
};

// L0: Appendix III, Earth L0, rows 1 to 39 (rows 40 to 64 not used).
inline constexpr std::array<EarthTerm, 39> kEarthL0{{
    {175347046.0L, 0.0L, 0.0L},
    {3341656.0L, 4.6692568L, 6283.0758500L},
    {34894.0L, 4.62610L, 12566.15170L},
    {3497.0L, 2.7441L, 5753.3849L},
    {3418.0L, 2.8289L, 3.5231L},
    {3136.0L, 3.6277L, 77713.7715L},
    {2676.0L, 4.4181L, 7860.4194L},
    {2343.0L, 6.1352L, 3930.2097L},
    {1324.0L, 0.7425L, 11506.7698L},
    {1273.0L, 2.0371L, 529.6910L},
    {1199.0L, 1.1096L, 1577.3435L},
    {990.0L, 5.233L, 5884.927L},
    {902.0L, 2.045L, 26.298L},
    {857.0L, 3.508L, 398.149L},
    {780.0L, 1.179L, 5223.694L},
    {753.0L, 2.533L, 5507.553L},
    {505.0L, 4.583L, 18849.228L},
    {492.0L, 4.205L, 775.523L},
    {357.0L, 2.920L, 0.067L},
    {317.0L, 5.849L, 11790.629L},
    {284.0L, 1.899L, 796.298L},
    {271.0L, 0.315L, 10977.079L},
    {243.0L, 0.345L, 5486.778L},
    {206.0L, 4.806L, 2544.314L},
    {205.0L, 1.869L, 5573.143L},
    {202.0L, 2.458L, 6069.777L},
    {156.0L, 0.833L, 213.299L},
    {132.0L, 3.411L, 2942.463L},
    {126.0L, 1.083L, 20.775L},
    {115.0L, 0.645L, 0.980L},
    {103.0L, 0.636L, 4694.003L},
    {102.0L, 0.976L, 15720.839L},
    {102.0L, 4.267L, 7.114L},
    {99.0L, 6.21L, 2146.17L},
    {98.0L, 0.68L, 155.42L},
    {86.0L, 5.98L, 161000.69L},
    {85.0L, 1.30L, 6275.96L},
    {85.0L, 3.67L, 71430.70L},
    {80.0L, 1.81L, 17260.15L},
}};

// L1: Appendix III, Earth L1, rows 2 to 20, after the J2000.0 constant that replaces row 1 (rows 21
// to 34 not used).
inline constexpr std::array<EarthTerm, 20> kEarthL1{{
    {628307584999.0L, 0.0L, 0.0L},   {206059.0L, 2.678235L, 6283.075850L},
    {4303.0L, 2.6351L, 12566.1517L}, {425.0L, 1.590L, 3.523L},
    {119.0L, 5.796L, 26.298L},       {109.0L, 2.966L, 1577.344L},
    {93.0L, 2.59L, 18849.23L},       {72.0L, 1.14L, 529.69L},
    {68.0L, 1.87L, 398.15L},         {67.0L, 4.41L, 5507.55L},
    {59.0L, 2.89L, 5223.69L},        {56.0L, 2.17L, 155.42L},
    {45.0L, 0.40L, 796.30L},         {36.0L, 0.47L, 775.52L},
    {29.0L, 2.65L, 7.11L},           {21.0L, 5.34L, 0.98L},
    {19.0L, 1.85L, 5486.78L},        {19.0L, 4.97L, 213.30L},
    {17.0L, 2.99L, 6275.96L},        {16.0L, 0.03L, 2544.31L},
}};

// L2: the J2000.0 series of chapter 26 (replaces Appendix III, Earth L2).
inline constexpr std::array<EarthTerm, 8> kEarthL2{{
    {8722.0L, 1.0725L, 6283.0758L},
    {991.0L, 3.1416L, 0.0L},
    {295.0L, 0.437L, 12566.152L},
    {27.0L, 0.05L, 3.52L},
    {16.0L, 5.19L, 26.3L},
    {16.0L, 3.69L, 155.42L},
    {9.0L, 0.3L, 18849.23L},
    {9.0L, 2.06L, 77713.77L},
}};

// L3: the J2000.0 series of chapter 26 (replaces Appendix III, Earth L3).
inline constexpr std::array<EarthTerm, 4> kEarthL3{{
    {289.0L, 5.842L, 6283.076L},
    {21.0L, 6.05L, 12566.15L},
    {3.0L, 3.14L, 0.0L},
    {3.0L, 5.2L, 155.42L},
}};

// B0: Appendix III, Earth B0, complete.
inline constexpr std::array<EarthTerm, 5> kEarthB0{{
    {280.0L, 3.199L, 84334.662L},
    {102.0L, 5.422L, 5507.553L},
    {80.0L, 3.88L, 5223.69L},
    {44.0L, 3.70L, 2352.87L},
    {32.0L, 4.00L, 1577.34L},
}};

// B1: the J2000.0 series of chapter 26 (replaces Appendix III, Earth B1).
inline constexpr std::array<EarthTerm, 7> kEarthB1{{
    {227778.0L, 3.413766L, 6283.07585L},
    {3806.0L, 3.3706L, 12566.1517L},
    {3620.0L, 0.0L, 0.0L},
    {72.0L, 3.33L, 18849.23L},
    {8.0L, 3.89L, 5507.55L},
    {8.0L, 1.79L, 5223.69L},
    {6.0L, 5.2L, 2352.87L},
}};

// B2: the J2000.0 series of chapter 26.
inline constexpr std::array<EarthTerm, 4> kEarthB2{{
    {9721.0L, 5.1519L, 6283.07585L},
    {233.0L, 3.1416L, 0.0L},
    {134.0L, 0.644L, 12566.152L},
    {7.0L, 1.07L, 18849.23L},
}};

// B3: the J2000.0 series of chapter 26.
inline constexpr std::array<EarthTerm, 3> kEarthB3{{
    {276.0L, 0.595L, 6283.076L},
    {17.0L, 3.14L, 0.0L},
    {4.0L, 0.12L, 12566.15L},
}};

// R0: Appendix III, Earth R0, complete.
inline constexpr std::array<EarthTerm, 40> kEarthR0{{
    {100013989.0L, 0.0L, 0.0L},
    {1670700.0L, 3.0984635L, 6283.0758500L},
    {13956.0L, 3.05525L, 12566.15170L},
    {3084.0L, 5.1985L, 77713.7715L},
    {1628.0L, 1.1739L, 5753.3849L},
    {1576.0L, 2.8469L, 7860.4194L},
    {925.0L, 5.453L, 11506.770L},
    {542.0L, 4.564L, 3930.210L},
    {472.0L, 3.661L, 5884.927L},
    {346.0L, 0.964L, 5507.553L},
    {329.0L, 5.900L, 5223.694L},
    {307.0L, 0.299L, 5573.143L},
    {243.0L, 4.273L, 11790.629L},
    {212.0L, 5.847L, 1577.344L},
    {186.0L, 5.022L, 10977.079L},
    {175.0L, 3.012L, 18849.228L},
    {110.0L, 5.055L, 5486.778L},
    {98.0L, 0.89L, 6069.78L},
    {86.0L, 5.69L, 15720.84L},
    {86.0L, 1.27L, 161000.69L},
    {65.0L, 0.27L, 17260.15L},
    {63.0L, 0.92L, 529.69L},
    {57.0L, 2.01L, 83996.85L},
    {56.0L, 5.24L, 71430.70L},
    {49.0L, 3.25L, 2544.31L},
    {47.0L, 2.58L, 775.52L},
    {45.0L, 5.54L, 9437.76L},
    {43.0L, 6.01L, 6275.96L},
    {39.0L, 5.36L, 4694.00L},
    {38.0L, 2.39L, 8827.39L},
    {37.0L, 0.83L, 19651.05L},
    {37.0L, 4.90L, 12139.55L},
    {36.0L, 1.67L, 12036.46L},
    {35.0L, 1.84L, 2942.46L},
    {33.0L, 0.24L, 7084.90L},
    {32.0L, 0.18L, 5088.63L},
    {32.0L, 1.78L, 398.15L},
    {28.0L, 1.21L, 6286.60L},
    {28.0L, 1.90L, 6279.55L},
    {26.0L, 4.59L, 10447.39L},
}};

// R1: Appendix III, Earth R1, complete.
inline constexpr std::array<EarthTerm, 10> kEarthR1{{
    {103019.0L, 1.107490L, 6283.075850L},
    {1721.0L, 1.0644L, 12566.1517L},
    {702.0L, 3.142L, 0.0L},
    {32.0L, 1.02L, 18849.23L},
    {31.0L, 2.84L, 5507.55L},
    {25.0L, 1.32L, 5223.69L},
    {18.0L, 1.42L, 1577.34L},
    {10.0L, 5.91L, 10977.08L},
    {9.0L, 1.42L, 6275.96L},
    {9.0L, 0.27L, 5486.78L},
}};

// R2: Appendix III, Earth R2, complete.
inline constexpr std::array<EarthTerm, 6> kEarthR2{{
    {4359.0L, 5.7846L, 6283.0758L},
    {124.0L, 5.579L, 12566.152L},
    {12.0L, 3.14L, 0.0L},
    {9.0L, 3.63L, 77713.77L},
    {6.0L, 1.87L, 5573.14L},
    {3.0L, 5.47L, 18849.23L},
}};

}  // namespace astro::vsop87
