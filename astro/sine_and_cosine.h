// The sine and the cosine of one long double argument. The C library of
// Linux reduces the argument once for both (sincosl), which halves the cost
// of the large-argument reduction and gives the same bits as sinl and cosl
// taken apart; elsewhere the two are taken apart.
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

}  // namespace astro
