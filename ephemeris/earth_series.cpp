// The Earth's series summed over shared rates; see earth_series.h.
#include "ephemeris/earth_series.h"

#include <cmath>
#include <cstddef>

#include "ephemeris/angles.h"
#include "ephemeris/earth_terms.h"

namespace ephemeris {

namespace {

using namespace detail;

// The total number of terms in all eleven series; it sizes the flat arrays of rates and terms.
constexpr std::size_t kTermCount = kEarthL0.size() + kEarthL1.size() + kEarthL2.size() +
                                   kEarthL3.size() + kEarthB0.size() + kEarthB1.size() +
                                   kEarthB2.size() + kEarthB3.size() + kEarthR0.size() +
                                   kEarthR1.size() + kEarthR2.size();
// The eleven series are four of L, four of B and three of R. They are indexed 0 to 10 in the order
// in which EarthSeriesAt unpacks them.
constexpr std::size_t kSeriesCount = 11;
static_assert(kTermCount < 256,
              "a term's rate is indexed by a byte");  // L0..L3, B0..B3, R0..R2, in this order

// Two printed rates closer than this are one rate printed to fewer digits.
constexpr double kSameRate = 0.006;

// One term A cos(B + C tau), with A cos B and A sin B taken once. rate holds the shared rate, not
// the term's own C, and turn indexes that rate's sine and cosine.
struct PreparedTerm {
    double a_cos_b = 0.0;
    double a_sin_b = 0.0;
    double rate = 0.0;     // C, radians per millennium
    std::size_t turn = 0;  // index into the distinct rates
};

// The terms of series k lie from series_begin[k] up to series_begin[k+1]. The first rate_count
// entries of rates are the distinct rates.
struct PreparedSeries {
    std::array<double, kTermCount> rates{};
    std::size_t rate_count = 0;
    std::array<PreparedTerm, kTermCount> terms{};
    std::size_t term_count = 0;
    std::array<std::size_t, kSeriesCount + 1> series_begin{};  // into terms

    template <std::size_t N>
    void Add(const std::array<EarthTerm, N>& series, std::size_t which) {
        series_begin[which] = term_count;
        series_begin[which + 1] = term_count + N;
        for (const EarthTerm& term : series) {
            std::size_t rate = 0;
            // A linear search for an earlier rate within kSameRate. The first match stands for the
            // term, so the series added earlier fix the rates that later ones share.
            while (rate < rate_count && std::fabs(rates[rate] - term.C) > kSameRate) {
                ++rate;
            }
            if (rate == rate_count) {
                rates[rate_count++] = term.C;
            }
            // The term is stored with the matched rate, so its value and its derivative both turn
            // at that rate.
            terms[term_count++] = {term.A * std::cos(term.B), term.A * std::sin(term.B),
                                   rates[rate], rate};
        }
    }
};

// Built once, on first use.
const PreparedSeries& Prepared() {
    // A function-local static is initialized once, on the first call, and that initialization is
    // thread-safe in C++11 and later.
    static const PreparedSeries prepared = [] {
        PreparedSeries p;
        // The indexes must follow L0..L3, B0..B3 and R0..R2 to match the unpacking in
        // EarthSeriesAt.
        p.Add(kEarthL0, 0);
        p.Add(kEarthL1, 1);
        p.Add(kEarthL2, 2);
        p.Add(kEarthL3, 3);
        p.Add(kEarthB0, 4);
        p.Add(kEarthB1, 5);
        p.Add(kEarthB2, 6);
        p.Add(kEarthB3, 7);
        p.Add(kEarthR0, 8);
        p.Add(kEarthR1, 9);
        p.Add(kEarthR2, 10);
        return p;
    }();
    return prepared;
}

}  // namespace

EarthSeries EarthSeriesAt(double tau) {
    const PreparedSeries& p = Prepared();
    std::array<SinCos, kTermCount> turns;
    for (std::size_t i = 0; i < p.rate_count; ++i) {
        // One sine-cosine pair per distinct rate instead of one per term; the entries past
        // rate_count are never read.
        turns[i] = SinCosOf(p.rates[i] * tau);
    }
    std::array<SeriesValue, kSeriesCount> sums{};
    for (std::size_t series = 0; series < kSeriesCount; ++series) {
        double value = 0.0;
        double rate = 0.0;
        for (std::size_t i = p.series_begin[series]; i < p.series_begin[series + 1]; ++i) {
            const PreparedTerm& term = p.terms[i];
            const SinCos turn = turns[term.turn];
            // A cos(B + x) and the derivative of it, x = C tau.
            value += term.a_cos_b * turn.cos - term.a_sin_b * turn.sin;
            // The derivative of A cos(B + C tau) is -A C sin(B + C tau), and it is expanded by the
            // same angle addition.
            rate -= term.rate * (term.a_sin_b * turn.cos + term.a_cos_b * turn.sin);
        }
        sums[series] = {value, rate};
    }
    EarthSeries series;
    // Series 0 to 3 become L, 4 to 7 become B and 8 to 10 become R.
    for (std::size_t n = 0; n < 4; ++n) {
        series.L[n] = sums[n];
        series.B[n] = sums[4 + n];
    }
    for (std::size_t n = 0; n < 3; ++n) {
        series.R[n] = sums[8 + n];
    }
    return series;
}

}  // namespace ephemeris
