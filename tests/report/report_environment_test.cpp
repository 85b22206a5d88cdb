// selvar-report and what it meets outside its arguments: the system's zone
// setting, an output that cannot be written, and a settings store that
// cannot be read or holds a coordinate that is no number.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "report_process.h"

namespace {

// Returns the text after the first ': ' of the first line with this name; a name with no line
// gives "<no name>", which no real text equals, so a missing line fails visibly.
std::string TextOf(const QByteArray& out, const QString& name) {
    for (const auto& [lineName, text] : NamedLines(out)) {
        if (lineName == name) {
            return text.toStdString();
        }
    }
    return "<no " + name.toStdString() + ">";
}

// No --zone is given, so the child's TZ setting decides the local zone; in London's winter zone
// and in UTC alike, 14:23 local is 14:23 UT.
const QStringList kAtLondon{"--date",     "2021-03-05", "--time",      "14:23",
                            "--locale",   "en_GB",      "--longitude", "-0.1",
                            "--latitude", "51.5",       "--decimals",  "1"};

// "now" is a Universal Time instant: the report's UT is the clock's, whatever
// the zone; a zone setting the program cannot read as the C library does is
// said once, and UTC is used.
TEST(ReportEnvironment, ASystemZoneNotUnderstoodIsSaidOnceAndUtcIsUsed) {
    // Each TZ value here must be refused by the program; one ReportProcess runs twice per value,
    // first with a fixed date and then without one.
    for (const char* tz : {"GMT+5", "UTC+2", "Nowhere/Such"}) {
        SCOPED_TRACE(tz);
        const ReportProcess report{QString::fromLatin1(tz)};
        const ReportResult given = report.Run(kAtLondon);
        ASSERT_EQ(given.ExitCode, 0) << given.Err.toStdString();
        // The whole of standard error is compared, so the message must appear exactly once with
        // nothing else, while the exit status stays 0.
        EXPECT_EQ(given.Err.toStdString(), "selvar-report: System time zone '" + std::string(tz) +
                                               "' not understood; using UTC\n");
        EXPECT_EQ(TextOf(given.Out, "lblLocalTime"), "UTC");
        EXPECT_EQ(TextOf(given.Out, "StatusBar1"), "UTime: 14:23");

        // The clock is read before and after the run and either minute is accepted, so a run that
        // crosses a minute boundary still passes.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const ReportResult now = report.Run({"--locale", "en_GB", "--longitude", "0"});
        const QDateTime after = QDateTime::currentDateTimeUtc();
        ASSERT_EQ(now.ExitCode, 0);
        // The fallback message is written even without --date, and still only once.
        EXPECT_EQ(now.Err.count('\n'), 1);
        const std::string shown = TextOf(now.Out, "StatusBar1");
        EXPECT_TRUE(shown == "UTime: " + before.toString(QStringLiteral("hh:mm")).toStdString() ||
                    shown == "UTime: " + after.toString(QStringLiteral("hh:mm")).toStdString())
            << shown;
    }
}

TEST(ReportEnvironment, ASystemZoneUnderstoodIsUsedWithoutAWord) {
    // A zone name, the same name with a leading colon, and a POSIX rule string; on 5 March each
    // puts London on GMT, so 14:23 local stays 14:23 UT and nothing reaches standard error.
    for (const char* tz : {"Europe/London", ":Europe/London", "GMT0BST,M3.5.0/1,M10.5.0"}) {
        SCOPED_TRACE(tz);
        const ReportProcess report{QString::fromLatin1(tz)};
        const ReportResult result = report.Run(kAtLondon);
        ASSERT_EQ(result.ExitCode, 0);
        EXPECT_TRUE(result.Err.isEmpty()) << result.Err.toStdString();
        EXPECT_EQ(TextOf(result.Out, "StatusBar1"), "UTime: 14:23");
    }
}

// One kind of output: a label for failure traces, the arguments, and the bytes the child reads as
// standard input.
struct OutputCase {
    const char* Why;
    QStringList Arguments;
    QByteArray Input;
};

TEST(ReportEnvironment, OutputThatCannotBeWrittenIsAnErrorWithStatusOne) {
    const QStringList batch{"--batch", "--zone", "UTC", "--longitude", "0", "--latitude", "0"};
    // Single reports, text and JSON batches, and the usage text all write to standard output, so
    // each must turn a failed write into status 1.
    const OutputCase cases[] = {
        {"one result", kAtLondon, {}},
        {"a batch", batch, "2021-03-05 14:23\n2021-03-06 14:23\n"},
        {"a JSON batch", batch + QStringList{"--json"}, "2021-03-05 14:23\n"},
        {"the usage", {"--help"}, {}},
    };
    const ReportProcess report;
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // The input is a file even when empty, so standard input is never the test's pipe, which
        // Start leaves unwritten whenever an input file is set.
        QTemporaryDir folder;
        const QString input = folder.filePath(QStringLiteral("input"));
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Input);
        file.close();
        ReportStreamSetup full;
        full.InputFile = input;
        // Every write to /dev/full fails with ENOSPC, whose text the message quotes.
        full.OutputFile = QStringLiteral("/dev/full");
        const ReportResult result = report.Run(c.Arguments, full);
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_EQ(result.Err.toStdString(),
                  "selvar-report: cannot write to standard output: No space left on device\n");
#ifdef Q_OS_UNIX
        // On Unix, descriptor 1 is closed in the child before the program starts, a second way for
        // writing to fail, with its own wording.
        ReportStreamSetup closed;
        closed.InputFile = input;
        closed.CloseOutput = true;
        const ReportResult none = report.Run(c.Arguments, closed);
        EXPECT_EQ(none.ExitCode, 1);
        EXPECT_EQ(none.Err.toStdString(),
                  "selvar-report: cannot write to standard output: it is closed\n");
#endif
    }
}

// The stored preferences as the report meets them.
class ReportStore : public testing::Test {
  protected:
    // On Windows the store is not a file under the temporary home, so these tests would reach the
    // real one and are skipped.
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the store is the user's real registry key on Windows";
#endif
    }

    // gtest builds the fixture anew for each test, so each test gets its own temporary home and an
    // empty store.
    ReportProcess report;
    const QStringList atLondon{"--date", "2021-03-05",    "--time",   "14:23",
                               "--zone", "Europe/London", "--locale", "en_GB"};
};

TEST_F(ReportStore, AStoredCoordinateThatIsNoFiniteNumberIsRefusedNamingIt) {
    struct Stored {
        const char* Name;
        double Value;
        const char* Shown;
    };
    // The last case builds its value from a raw bit pattern and, like the first, expects it shown
    // as "nan".
    const Stored cases[] = {
        {"Longitude", std::numeric_limits<double>::quiet_NaN(), "nan"},
        {"Latitude", std::numeric_limits<double>::infinity(), "inf"},
        {"Latitude", -std::numeric_limits<double>::infinity(), "-inf"},
        {"Longitude", std::bit_cast<double>(0xfff8000000000001ULL), "nan"},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.Name);
        // The values start out finite and only the field the case names is replaced, so the
        // message can only be about that one.
        platform::DisplayPreferences prefs{true, 10.0, 20.0};
        (std::string(c.Name) == "Longitude" ? prefs.Longitude : prefs.Latitude) = c.Value;
        {
            // The braces end the key's life before the child reads the file it names.
            platform::RegistryKey key(report.PreferencesPath());
            platform::SaveDisplayPreferences(key, prefs);
        }
        const ReportResult result = report.Run(atLondon);
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_TRUE(result.Out.isEmpty());
        // The path is given in native separators and is the one PreferencesPath returns, where the
        // child's XDG_CONFIG_HOME leads.
        EXPECT_EQ(result.Err.toStdString(),
                  "selvar-report: The stored " + std::string(c.Name) + " in the settings file " +
                      QDir::toNativeSeparators(report.PreferencesPath()).toStdString() + " is " +
                      c.Shown + ", not a finite number of degrees\n");
        // Given on the command line, the stored value is not used.
        const ReportResult given =
            report.Run(atLondon + QStringList{"--longitude", "1", "--latitude", "2"});
        EXPECT_EQ(given.ExitCode, 0) << given.Err.toStdString();
    }
}

TEST_F(ReportStore, AStoreThatCannotBeReadIsAnErrorNotTheDefaults) {
    // The config folder is made first, so each case changes only the Quillon entry that the
    // message must name.
    const QString folder = report.ConfigFolder() + QStringLiteral("/Quillon");
    ASSERT_TRUE(QDir().mkpath(report.ConfigFolder()));
    struct StoreCase {
        const char* Why;
        std::function<void()> Make;
        const char* Says;
    };
    // The first case opens a file for writing at the folder's own path, creating it empty; the
    // second makes a link named like the folder that points to itself, so resolving it never ends.
    const StoreCase cases[] = {
        {"a file where the folder should be", [&] { QFile(folder).open(QIODevice::WriteOnly); },
         "cannot be read: Not a directory"},
        {"a loop of links where the folder should be", [&] { QFile::link(folder, folder); },
         "cannot be read: Too many levels of symbolic links"},
        {"a file larger than 1 MiB",
         [&] {
             QDir().mkpath(folder);
             QFile file(report.PreferencesPath());
             file.open(QIODevice::WriteOnly);
             // Grows the file to 2 GiB, far past the 1 MiB limit the message names, without the
             // test writing that data.
             file.resize(qint64{2} * 1024 * 1024 * 1024);
         },
         "cannot be read: it is larger than 1 MiB"},
        {"a typing slip",
         [&] {
             QDir().mkpath(folder);
             QFile file(report.PreferencesPath());
             file.open(QIODevice::WriteOnly);
             file.write("[General]\nIntegerDegrees:1\n");
         },
         "cannot be read: line 2 is not a key=value line"},
        {"a value of another type",
         [&] {
             QDir().mkpath(folder);
             QFile file(report.PreferencesPath());
             file.open(QIODevice::WriteOnly);
             // Stored as plain text, not as the type the program expects for Latitude.
             file.write("[General]\nLatitude=51.5\n");
         },
         "Invalid data type for 'Latitude' in the settings file"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // An earlier case may have left a file, a folder or a link at the folder's path, so all
        // three kinds are removed before the next case.
        QFile::remove(report.PreferencesPath());
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        c.Make();
        const ReportResult result = report.Run(atLondon);
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_TRUE(result.Out.isEmpty());
        EXPECT_EQ(result.Err.count('\n'), 1);
        EXPECT_NE(result.Err.indexOf(c.Says), -1) << result.Err.toStdString();
        EXPECT_NE(result.Err.indexOf("Quillon"), -1) << result.Err.toStdString();
    }
    QFile::remove(report.PreferencesPath());
    QDir(folder).removeRecursively();
    QFile::remove(folder);
}

}  // namespace
