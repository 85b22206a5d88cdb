// The sweep behind scripts/text_sweep/run.sh.
//   text_sweep instants: the local instants of the sweep, one per line.
//   text_sweep window ZONE LOCALE LON LAT DECIMALS < instants: the window's
//   cycle for every instant, texts kept between cycles as the window keeps
//   them and printed tab-joined, one line per instant.
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTextStream>
#include <QTimeZone>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#if __has_include("app/display/caching_moon_ephemeris.h")
#include "app/display/caching_moon_ephemeris.h"
// Defined only when the caching ephemeris header exists, so the same sweep builds either way and
// runs the caching ephemeris whenever it is present.
#define SWEEP_CACHING 1
#endif
#include "app/display/locale_formats.h"
#include "app/display/recalculation.h"
#include "app/display/window_lines.h"
#include "app/report/picked_date_time.h"
#include "platform/date_time_conversion.h"

namespace {

// Prints the instants for the sweep. For every month from 1600 to 3999 it prints three instants:
// the first second of day 1, a random second on a random day, and the last second of the last day.
// These are 2400 × 12 × 3 = 86400 lines. It then prints 8000 more instants spread evenly over the
// whole range, for 94400 lines in all.
void PrintInstants() {
    // A fixed, nonzero xorshift seed makes every run print the same list, so two runs of the
    // window mode can be compared line by line. A zero state would make the generator stay at zero
    // forever.
    std::uint64_t seed = 88172645463325252ull;
    auto next = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int year = 1600; year <= 3999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            const int last = first.daysInMonth();
            // The first second of the month, a random moment and the last
            // second of the month, in local time.
            const int middle = 1 + static_cast<int>(next() % static_cast<std::uint64_t>(last));
            const int days[] = {1, middle, last};
            for (int k = 0; k < 3; ++k) {
                // A second is drawn even when k is 0 or 2 and the draw is then replaced. This
                // keeps the generator advancing once per instant.
                int secs = static_cast<int>(next() % 86400);
                if (k == 0)
                    secs = 0;
                if (k == 2)
                    secs = 86399;
                // The second of the day becomes hh:mm:ss. For example, 45296 gives 45296/3600 =
                // 12, 45296/60 % 60 = 34 and 45296 % 60 = 56, which prints as 12:34:56.
                std::printf("%04d-%02d-%02d %02d:%02d:%02d\n", year, month, days[k], secs / 3600,
                            secs / 60 % 60, secs % 60);
            }
        }
    }
    // The Julian Day numbers bound the second loop. The modulo by the inclusive span gives an
    // offset of 0..span-1, so both 1600-01-01 and 3999-12-31 can be picked.
    const qint64 firstDay = QDate(1600, 1, 1).toJulianDay();
    const qint64 lastDay = QDate(3999, 12, 31).toJulianDay();
    for (int i = 0; i < 8000; ++i) {
        const QDate d = QDate::fromJulianDay(
            firstDay +
            static_cast<qint64>(next() % static_cast<std::uint64_t>(lastDay - firstDay + 1)));
        const int secs = static_cast<int>(next() % 86400);
        std::printf("%04d-%02d-%02d %02d:%02d:%02d\n", d.year(), d.month(), d.day(), secs / 3600,
                    secs / 60 % 60, secs % 60);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The instants mode ignores any further arguments and needs no time zone or locale.
    if (argc >= 2 && std::string(argv[1]) == "instants") {
        PrintInstants();
        return 0;
    }
    // The window mode needs exactly six arguments after the program name. The fourth and fifth are
    // read with std::stod, and the first preference is true only when the sixth is exactly "0".
    if (argc != 7) {
        std::fprintf(stderr, "usage\n");
        return 2;
    }
    // The locale is also made the default, so any QLocale built without arguments formats the same
    // way as the formats set up below.
    const QLocale locale(QString::fromUtf8(argv[3]));
    QLocale::setDefault(locale);
    platform::LocalTimeZone zone{QTimeZone(QByteArray(argv[2]))};
    platform::UserFormatSettings formats;
    QString datePicture;
    // The texts are built once and outlive the loop. Each cycle therefore starts from the previous
    // line's texts, as in the window.
    display::WindowTexts texts;
    display::SetUpLocaleFormats(locale, formats, datePicture, texts);
    platform::DisplayPreferences prefs{std::string(argv[6]) == "0", std::stod(argv[4]),
                                       std::stod(argv[5])};
    const display::DisplayContext context{zone, formats, datePicture, prefs};
#ifdef SWEEP_CACHING
    display::CachingMoonEphemeris ephemeris;
#else
    display::MoonEphemeris ephemeris;
#endif
    std::string line;
    QByteArray out;
    // Each line of standard input is one instant. A line that does not parse stops the run with
    // status 1.
    while (std::getline(std::cin, line)) {
        const auto picked = report::ParsePickedDateTime(QString::fromStdString(line));
        if (!picked) {
            std::fprintf(stderr, "bad line %s\n", line.c_str());
            return 1;
        }
        const auto error = display::RecalculateTexts(platform::ToDateTime(picked->Date),
                                                     platform::ToDateTime(picked->Time), context,
                                                     texts, ephemeris);
        // An error adds an "error" field and its message in front of the line. The window's texts
        // are still printed after it.
        if (error) {
            out += "error\t" + error->toUtf8() + '\t';
        }
        // Fields follow the order of kWindowLines, and each is followed by a tab, so every line
        // ends in a tab before its newline.
        for (const display::WindowLine& l : display::kWindowLines) {
            out += (texts.*l.Text).toUtf8() + '\t';
        }
        out += '\n';
        // Output is gathered and written once it passes 1 << 20 = 1048576 bytes. This bounds
        // memory and keeps the number of writes low.
        if (out.size() > (1 << 20)) {
            std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
            out.clear();
        }
    }
    // Writes whatever remains after the last full buffer.
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    return 0;
}
