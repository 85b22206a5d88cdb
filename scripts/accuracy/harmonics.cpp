// Looks for faults in the engine's series rather than their truncation: the
// residuals (engine minus the Swiss Ephemeris with its JPL-based files, all
// in TT) are projected on the sine and cosine of every small combination of
// the series' own arguments, each also times T, and then fitted by least
// squares on the arguments of every row of the tables at once. A mistyped
// coefficient, a wrong sign or multiplier, or a missing eccentricity factor
// leaves a term at the argument of a row (times T for the eccentricity), as
// large as the fault; truncation leaves only terms as small as those the
// tables leave out. Linked to libswe here only, never into the program;
// built and run by measure.py --harmonics.
//
// Usage: harmonics moon SAMPLES      the chapter 47 longitude, latitude, distance
//        harmonics phases [CACHE]    the chapter 49 instants, every phase 1900-2100
//                                    (the reference instants are kept in CACHE)
// Prints the largest terms found, with the row of the tables at the same
// argument.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ephemeris/fundamental_arguments.h"
#include "ephemeris/moon_position.h"
#include "ephemeris/moon_terms.h"
#include "ephemeris/nutation.h"
#include "ephemeris/phase_terms.h"
#include "ephemeris/phases.h"
#include "ephemeris/sun_position.h"

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

double Wrap180(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

std::array<double, 6> Calc(double jd_tt, int body, int flags) {
    std::array<double, 6> x{};
    char err[256];
    if (swe_calc(jd_tt, body, SEFLG_SWIEPH | flags, x.data(), err) < 0) {
        std::fprintf(stderr, "swe: %s\n", err);
        std::exit(1);
    }
    return x;
}

// One candidate argument: integer multiples of the basic angles.
struct Candidate {
    std::string name;
    std::vector<int> multiples;
};

// The residual of one sample and the basic angles (radians) there.
struct Sample {
    double t;  // centuries from J2000.0, for the secular and T-times terms
    double residual;
    std::vector<double> angles;
};

struct Term {
    std::string name;
    double sin_amplitude, cos_amplitude, t_sin, t_cos;
    double Size() const {
        return std::hypot(sin_amplitude, cos_amplitude) + std::hypot(t_sin, t_cos);
    }
};

// Removes the mean, a trend and a parabola in T, then projects the rest on
// sin, cos, T sin and T cos of each candidate. Random instants over two
// centuries make these functions nearly orthogonal: the cross-talk is about
// 1/sqrt(N) of each term.
std::vector<Term> Project(std::vector<Sample> samples, const std::vector<Candidate>& candidates,
                          double* rms) {
    // Secular part by least squares on 1, T, T^2.
    double s[5] = {0, 0, 0, 0, 0}, r[3] = {0, 0, 0};
    for (const auto& x : samples) {
        double p = 1.0;
        for (int i = 0; i < 5; ++i) {
            s[i] += p;
            if (i < 3)
                r[i] += p * x.residual;
            p *= x.t;
        }
    }
    double m[3][4] = {{s[0], s[1], s[2], r[0]}, {s[1], s[2], s[3], r[1]}, {s[2], s[3], s[4], r[2]}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (j != i) {
                const double f = m[j][i] / m[i][i];
                for (int k = 0; k < 4; ++k)
                    m[j][k] -= f * m[i][k];
            }
    const double c0 = m[0][3] / m[0][0], c1 = m[1][3] / m[1][1], c2 = m[2][3] / m[2][2];
    std::printf("secular part: %.4g %+.4g T %+.4g T^2\n", c0, c1, c2);
    double sum2 = 0.0;
    double mean_t2 = 0.0;
    for (auto& x : samples) {
        x.residual -= c0 + c1 * x.t + c2 * x.t * x.t;
        sum2 += x.residual * x.residual;
        mean_t2 += x.t * x.t;
    }
    const double n = static_cast<double>(samples.size());
    *rms = std::sqrt(sum2 / n);
    mean_t2 /= n;
    std::vector<Term> terms;
    for (const auto& c : candidates) {
        double ss = 0, cc = 0, ts = 0, tc = 0;
        for (const auto& x : samples) {
            double a = 0.0;
            for (std::size_t i = 0; i < c.multiples.size(); ++i)
                a += c.multiples[i] * x.angles[i];
            ss += x.residual * std::sin(a);
            cc += x.residual * std::cos(a);
            ts += x.residual * x.t * std::sin(a);
            tc += x.residual * x.t * std::cos(a);
        }
        // A constant argument (all multiples zero) is not a periodic term.
        terms.push_back(
            {c.name, 2 * ss / n, 2 * cc / n, 2 * ts / n / mean_t2, 2 * tc / n / mean_t2});
    }
    std::sort(terms.begin(), terms.end(),
              [](const Term& a, const Term& b) { return a.Size() > b.Size(); });
    return terms;
}

// Least squares on 1, T, T^2 and sin, cos, T sin of every candidate at once:
// the corrections each row of a table would need, free of the leakage
// between neighbouring frequencies that a plain projection suffers.
std::vector<Term> FitRows(const std::vector<Sample>& samples,
                          const std::vector<Candidate>& candidates, double* rms) {
    const std::size_t n = 3 + 3 * candidates.size();
    std::vector<double> normal(n * n, 0.0), right(n, 0.0), basis(n);
    const auto fill = [&](const Sample& x) {
        basis[0] = 1.0;
        basis[1] = x.t;
        basis[2] = x.t * x.t;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            double a = 0.0;
            for (std::size_t i = 0; i < candidates[c].multiples.size(); ++i)
                a += candidates[c].multiples[i] * x.angles[i];
            basis[3 + 3 * c] = std::sin(a);
            basis[4 + 3 * c] = std::cos(a);
            basis[5 + 3 * c] = x.t * std::sin(a);
        }
    };
    for (const auto& x : samples) {
        fill(x);
        for (std::size_t i = 0; i < n; ++i) {
            right[i] += basis[i] * x.residual;
            for (std::size_t j = 0; j <= i; ++j)
                normal[i * n + j] += basis[i] * basis[j];
        }
    }
    // Cholesky: normal = L L^T, then two triangular solves.
    for (std::size_t j = 0; j < n; ++j) {
        double d = normal[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            d -= normal[j * n + k] * normal[j * n + k];
        normal[j * n + j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double v = normal[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                v -= normal[i * n + k] * normal[j * n + k];
            normal[i * n + j] = v / normal[j * n + j];
        }
    }
    std::vector<double> solution(n);
    for (std::size_t i = 0; i < n; ++i) {
        double v = right[i];
        for (std::size_t k = 0; k < i; ++k)
            v -= normal[i * n + k] * solution[k];
        solution[i] = v / normal[i * n + i];
    }
    for (std::size_t i = n; i-- > 0;) {
        double v = solution[i];
        for (std::size_t k = i + 1; k < n; ++k)
            v -= normal[k * n + i] * solution[k];
        solution[i] = v / normal[i * n + i];
    }
    double sum2 = 0.0;
    for (const auto& x : samples) {
        fill(x);
        double model = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            model += basis[i] * solution[i];
        sum2 += (x.residual - model) * (x.residual - model);
    }
    *rms = std::sqrt(sum2 / static_cast<double>(samples.size()));
    std::printf("secular part: %.4g %+.4g T %+.4g T^2\n", solution[0], solution[1], solution[2]);
    std::vector<Term> terms;
    for (std::size_t c = 0; c < candidates.size(); ++c)
        terms.push_back({candidates[c].name, solution[3 + 3 * c], solution[4 + 3 * c],
                         solution[5 + 3 * c], 0.0});
    std::sort(terms.begin(), terms.end(),
              [](const Term& a, const Term& b) { return a.Size() > b.Size(); });
    return terms;
}

std::string Combination(const std::vector<int>& k, const std::vector<const char*>& names) {
    std::string out;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i] == 0)
            continue;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%s%s", k[i] < 0 ? "-" : (out.empty() ? "" : "+"),
                      std::abs(k[i]) == 1 ? "" : std::to_string(std::abs(k[i])).c_str(), names[i]);
        out += buf;
    }
    return out;
}

// Every combination with the first nonzero multiple positive, within bounds.
std::vector<Candidate> Combinations(const std::vector<const char*>& names,
                                    const std::vector<int>& bounds) {
    std::vector<Candidate> out;
    std::vector<int> k(bounds.size());
    std::function<void(std::size_t)> walk = [&](std::size_t i) {
        if (i == bounds.size()) {
            const auto first = std::find_if(k.begin(), k.end(), [](int v) { return v != 0; });
            if (first != k.end() && *first > 0)
                out.push_back({Combination(k, names), k});
            return;
        }
        for (int v = -bounds[i]; v <= bounds[i]; ++v) {
            k[i] = v;
            walk(i + 1);
        }
    };
    walk(0);
    return out;
}

void Print(const char* title, const std::vector<Term>& terms, double rms, const char* unit,
           std::size_t count, const std::function<std::string(const std::string&)>& note) {
    std::printf("\n%s: rms after the secular part %.3f %s\n", title, rms, unit);
    std::printf("%-22s %9s %9s %9s %9s  %s\n", "argument", "sin", "cos", "T sin", "T cos",
                "row of the tables");
    for (std::size_t i = 0; i < count && i < terms.size(); ++i) {
        const auto& t = terms[i];
        std::printf("%-22s %9.3f %9.3f %9.3f %9.3f  %s\n", t.name.c_str(), t.sin_amplitude,
                    t.cos_amplitude, t.t_sin, t.t_cos, note(t.name).c_str());
    }
}

void Moon(int count) {
    std::mt19937_64 random(47);
    std::uniform_real_distribution<double> instant(2415020.5, 2488069.5);  // 1900-2100
    const std::vector<const char*> names = {"D", "M", "M'", "F"};
    std::vector<Sample> longitude, latitude, distance;
    for (int i = 0; i < count; ++i) {
        const double jd = instant(random);
        const double t = (jd - 2451545.0) / 36525.0;
        const auto a = ephemeris::FundamentalArgumentsAt(t);
        const ephemeris::ArgumentMultiples multiples(a);
        const auto moon = ephemeris::MoonEclipticPosition(a, multiples);
        const auto nutation = ephemeris::NutationAt(t, multiples);
        const auto ref = Calc(jd, SE_MOON, 0);
        const auto geometric = Calc(jd, SE_MOON, SEFLG_TRUEPOS);
        const std::vector<double> angles = {a.D, a.M, a.Mp, a.F, a.Lp, a.A1, a.A2, a.A3, a.Omega};
        longitude.push_back(
            {t, Wrap180((moon.longitude + nutation.delta_psi) * kDeg - ref[0]) * 3600, angles});
        latitude.push_back({t, (moon.latitude * kDeg - ref[1]) * 3600, angles});
        distance.push_back({t, moon.distance - geometric[2] * 149597870.7, angles});
    }
    // The longitude's error by 20-year spans: a theory whose constants drift
    // from the reference grows away from its epoch.
    std::printf("longitude by span of 20 years: largest and rms, arcseconds\n");
    for (int span = 0; span < 10; ++span) {
        double largest = 0.0, sum2 = 0.0;
        int n = 0;
        for (const auto& x : longitude)
            if (x.t >= -1.0 + 0.2 * span && x.t < -0.8 + 0.2 * span) {
                largest = std::max(largest, std::fabs(x.residual));
                sum2 += x.residual * x.residual;
                ++n;
            }
        std::printf("  %d-%d: %.1f %.2f\n", 1900 + 20 * span, 1920 + 20 * span, largest,
                    std::sqrt(sum2 / std::max(n, 1)));
    }
    auto candidates = Combinations(names, {6, 3, 5, 5});
    // The additive terms of the chapter and what their arguments are made of.
    const std::vector<std::pair<const char*, std::vector<int>>> extra = {
        {"L'", {0, 0, 0, 0, 1}},
        {"A1", {0, 0, 0, 0, 0, 1}},
        {"A2", {0, 0, 0, 0, 0, 0, 1}},
        {"A3", {0, 0, 0, 0, 0, 0, 0, 1}},
        {"L'-F", {0, 0, 0, -1, 1}},
        {"A1-F", {0, 0, 0, -1, 0, 1}},
        {"A1+F", {0, 0, 0, 1, 0, 1}},
        {"L'-M'", {0, 0, -1, 0, 1}},
        {"L'+M'", {0, 0, 1, 0, 1}},
        {"Omega", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"2 Omega", {0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"2L'", {0, 0, 0, 0, 2}},
    };
    for (auto& c : candidates)
        c.multiples.resize(9, 0);
    for (const auto& [name, k] : extra) {
        auto full = k;
        full.resize(9, 0);
        candidates.push_back({name, full});
    }
    const auto rowA = [&](const std::string& name) {
        for (std::size_t i = 0; i < ephemeris::detail::kTable47A.size(); ++i) {
            const auto& r = ephemeris::detail::kTable47A[i];
            for (int sign : {1, -1})
                if (Combination({sign * r.d, sign * r.m, sign * r.mp, sign * r.f}, names) == name)
                    return "47.A row " + std::to_string(i + 1) + " (" + std::to_string(r.sigma_l) +
                           ", " + std::to_string(r.sigma_r) + ")";
        }
        return std::string();
    };
    const auto rowB = [&](const std::string& name) {
        for (std::size_t i = 0; i < ephemeris::detail::kTable47B.size(); ++i) {
            const auto& r = ephemeris::detail::kTable47B[i];
            for (int sign : {1, -1})
                if (Combination({sign * r.d, sign * r.m, sign * r.mp, sign * r.f}, names) == name)
                    return "47.B row " + std::to_string(i + 1) + " (" + std::to_string(r.sigma_b) +
                           ")";
        }
        return std::string();
    };
    double rms = 0;
    auto terms = Project(longitude, candidates, &rms);
    Print("Moon's longitude, arcseconds", terms, rms, "\"", 40, rowA);
    terms = Project(latitude, candidates, &rms);
    Print("Moon's latitude, arcseconds", terms, rms, "\"", 25, rowB);
    terms = Project(distance, candidates, &rms);
    Print("Moon's distance, km", terms, rms, "km", 25, rowA);

    // Every row of each table and the additive terms, fitted together.
    const auto row = [](int d, int m, int mp, int f) {
        std::vector<int> k = {d, m, mp, f};
        k.resize(9, 0);
        return k;
    };
    const auto additive = [&](std::vector<Candidate>& list, const std::vector<const char*>& keep) {
        for (const auto& [name, k] : extra)
            for (const char* wanted : keep)
                if (std::strcmp(name, wanted) == 0) {
                    auto full = k;
                    full.resize(9, 0);
                    list.push_back({name, full});
                }
    };
    std::vector<Candidate> rowsA, rowsB;
    for (const auto& r : ephemeris::detail::kTable47A)
        rowsA.push_back({Combination({r.d, r.m, r.mp, r.f}, names), row(r.d, r.m, r.mp, r.f)});
    for (const auto& r : ephemeris::detail::kTable47B)
        rowsB.push_back({Combination({r.d, r.m, r.mp, r.f}, names), row(r.d, r.m, r.mp, r.f)});
    // (L' - F is Omega itself, and A1 turns once in 273 years, too slowly to
    // part from the secular polynomial over two centuries: both stay out; so
    // does A3, which parts from L' only once in 257 years.)
    additive(rowsA, {"A2"});
    additive(rowsB, {"L'", "A1-F", "A1+F", "L'-M'", "L'+M'"});
    terms = FitRows(longitude, rowsA, &rms);
    Print("Moon's longitude fitted on the rows of 47.A, arcseconds (1e-6 deg = 0.0036\")", terms,
          rms, "\"", 25, rowA);
    terms = FitRows(latitude, rowsB, &rms);
    Print("Moon's latitude fitted on the rows of 47.B, arcseconds", terms, rms, "\"", 20, rowB);
    terms = FitRows(distance, rowsA, &rms);
    Print("Moon's distance fitted on the rows of 47.A, km", terms, rms, "km", 20, rowA);
}

// The reference instant (TT) when the apparent elongation in longitude
// reaches a target, near a guess.
double ReferencePhase(double guess, double target) {
    auto f = [&](double t) {
        return Wrap180(Calc(t, SE_MOON, 0)[0] - Calc(t, SE_SUN, 0)[0] - target);
    };
    double a = guess - 0.02, b = guess + 0.02;
    double fa = f(a);
    for (int i = 0; i < 45; ++i) {
        const double c = (a + b) / 2, fc = f(c);
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
        } else {
            b = c;
        }
    }
    return (a + b) / 2;
}

// The reference instant (TT) of every phase 1900-2100, kept in a file so
// that the fits and the measurement of the methods share one computation.
std::vector<double> ReferencePhases(const char* cache) {
    std::vector<double> out;
    if (FILE* in = std::fopen(cache, "r")) {
        double v;
        while (std::fscanf(in, "%lf", &v) == 1)
            out.push_back(v);
        std::fclose(in);
        if (out.size() == 4 * 2472)
            return out;
        out.clear();
    }
    for (int kind = 0; kind < 4; ++kind)
        for (long lunation = -1236; lunation < 1236; ++lunation)
            out.push_back(ReferencePhase(ephemeris::PhaseInstantTtByTheSeries(
                                             lunation, static_cast<ephemeris::PhaseKind>(kind)),
                                         90.0 * kind));
    if (FILE* file = std::fopen(cache, "w")) {
        for (double v : out)
            std::fprintf(file, "%.10f\n", v);
        std::fclose(file);
    }
    return out;
}

void Phases(const char* cache) {
    const auto reference = ReferencePhases(cache);
    const std::vector<const char*> names = {"M", "M'", "F", "Om"};
    auto candidates = Combinations(names, {3, 4, 4, 2});
    for (auto& c : candidates)
        c.multiples.resize(4 + 14, 0);
    std::vector<Candidate> additional;
    for (int i = 0; i < 14; ++i) {
        std::vector<int> k(18, 0);
        k[static_cast<std::size_t>(4 + i)] = 1;
        additional.push_back({"A" + std::to_string(i + 1), k});
    }
    candidates.insert(candidates.end(), additional.begin(), additional.end());
    const char* kinds[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    for (int kind = 0; kind < 4; ++kind) {
        const auto phase = static_cast<ephemeris::PhaseKind>(kind);
        const auto& table = kind == 0   ? ephemeris::detail::kNewMoonTerms
                            : kind == 2 ? ephemeris::detail::kFullMoonTerms
                                        : ephemeris::detail::kQuarterTerms;
        const auto row = [&](const std::string& name) {
            std::string note;
            for (std::size_t i = 0; i < table.size(); ++i)
                if (Combination({table[i].kM, table[i].kMp, table[i].kF, table[i].kOm}, names) ==
                    name)
                    note += "row " + std::to_string(i + 1) + " (" +
                            std::to_string(table[i].coef * 86400.0) + " s) ";
            if (kind % 2 == 1)
                for (std::size_t i = 0; i < ephemeris::detail::kQuarterW.size(); ++i) {
                    const auto& w = ephemeris::detail::kQuarterW[i];
                    if (Combination({w.kM, w.kMp, w.kF, w.kOm}, names) == name)
                        note += "W " + std::to_string(i + 1) + " (" +
                                std::to_string(w.coef * 86400.0) + " s, cos)";
                }
            return note;
        };
        std::vector<Sample> samples;
        double largest = 0.0;
        for (long lunation = -1236; lunation < 1236; ++lunation) {
            const double k = static_cast<double>(lunation) + 0.25 * kind;
            const double t = k / 1236.85;
            const double series = ephemeris::PhaseInstantTtByTheSeries(lunation, phase);
            const double ref = reference[static_cast<std::size_t>(kind * 2472 + lunation + 1236)];
            std::vector<double> angles = {
                (2.5534 + 29.10535670 * k) / kDeg, (201.5643 + 385.81693528 * k) / kDeg,
                (160.7108 + 390.67050284 * k) / kDeg, (124.7746 - 1.56375588 * k) / kDeg};
            for (const auto& a : ephemeris::detail::kAdditionalCorrections)
                angles.push_back((a.angle0 + a.rate * k + a.t2 * t * t) / kDeg);
            samples.push_back({t, (series - ref) * 86400.0, angles});
            largest = std::max(largest, std::fabs(series - ref) * 86400.0);
        }
        std::printf("\n%s: largest error of the series %.1f s\n", kinds[kind], largest);
        double rms = 0;
        auto terms = Project(samples, candidates, &rms);
        Print(kinds[kind], terms, rms, "s", 15, row);
        // The series' own rows (and W) and the additional corrections, fitted together.
        std::vector<Candidate> rows;
        for (const auto& r : table) {
            std::vector<int> k = {r.kM, r.kMp, r.kF, r.kOm};
            k.resize(18, 0);
            rows.push_back({Combination({r.kM, r.kMp, r.kF, r.kOm}, names), k});
        }
        if (kind % 2 == 1)
            for (const auto& w : ephemeris::detail::kQuarterW) {
                const std::string name = Combination({w.kM, w.kMp, w.kF, w.kOm}, names);
                if (name.empty() || std::any_of(rows.begin(), rows.end(),
                                                [&](const Candidate& c) { return c.name == name; }))
                    continue;
                std::vector<int> k = {w.kM, w.kMp, w.kF, w.kOm};
                k.resize(18, 0);
                rows.push_back({name, k});
            }
        // A2 and A10 turn once in 22000 and 3000 years: they stay in the secular part.
        for (const auto& a : additional)
            if (a.name != "A2" && a.name != "A10")
                rows.push_back(a);
        terms = FitRows(samples, rows, &rms);
        Print((std::string(kinds[kind]) + " fitted on the rows of its series").c_str(), terms, rms,
              "s", 15, row);
    }
}

}  // namespace

int main(int argc, char** argv) {
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    if (argc > 1 && std::strcmp(argv[1], "moon") == 0) {
        Moon(argc > 2 ? std::atoi(argv[2]) : 20000);
    } else if (argc > 1 && std::strcmp(argv[1], "phases") == 0) {
        Phases(argc > 2 ? argv[2] : "phase_reference.tsv");
    } else {
        std::fprintf(stderr, "usage: harmonics moon [SAMPLES] | phases\n");
        return 2;
    }
    return 0;
}
