// The sine and the cosine of one argument. The C library of Linux reduces
// the argument once for both (sincos, sincosl), which halves the cost of the
// reduction and gives the same bits as the two functions taken apart;
// elsewhere the two are taken apart.
#pragma once

#include <cmath>

namespace astro {

inline void SineAndCosine(long double x, long double& sine, long double& cosine) {
#if defined(__GLIBC__)
    ::sincosl(x, &sine, &cosine);
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

inline void SineAndCosine(double x, double& sine, double& cosine) {
#if defined(__GLIBC__)
    ::sincos(x, &sine, &cosine);
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

}  // namespace astro
