// The window program's --help and --version: which argument asks for what,
// and the real program answering them on a machine without a display.
#include "app/program_options.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <vector>

#include "selvar_identity.h"

namespace {

struct RequestCase {
    std::vector<const char*> arguments;  // after the program's name
    ProgramRequest expected;
};

// The first of --help, -h or --version decides, so --version before --help prints the version; a
// -platform pair ahead of --help does not hide it, and near misses such as --helpful, -version or
// a bare help open the window.
TEST(ProgramOptions, TheFirstInformationOptionDecides) {
    const RequestCase cases[] = {
        {{}, ProgramRequest::OpenWindow},
        {{"--help"}, ProgramRequest::PrintHelp},
        {{"-h"}, ProgramRequest::PrintHelp},
        {{"--version"}, ProgramRequest::PrintVersion},
        {{"--version", "--help"}, ProgramRequest::PrintVersion},
        {{"-platform", "offscreen", "--help"}, ProgramRequest::PrintHelp},
        {{"-platform", "offscreen"}, ProgramRequest::OpenWindow},
        {{"--helpful", "-version", "help"}, ProgramRequest::OpenWindow},
    };
    for (const RequestCase& c : cases) {
        // The program's name fills argv[0], as on a real command line, and the row's arguments
        // follow it.
        std::vector<const char*> argv = {"selvar"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(ProgramRequestOf(static_cast<int>(argv.size()), argv.data()), c.expected)
            << testing::PrintToString(c.arguments);
    }
}

struct Answer {
    // Stays -1 unless the process exited normally, so a crash never reads as exit code 0.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The built program, with no display of any kind to open a window on.
Answer RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these leaves the child no display to open, so a passing test shows that --help and
    // --version are answered before any window is needed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SELVAR_PROGRAM), arguments);
    process.waitForFinished(60000);
    Answer answer;
    answer.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    answer.out = process.readAllStandardOutput();
    answer.err = process.readAllStandardError();
    return answer;
}

TEST(ProgramOptions, VersionIsAnsweredWithoutADisplay) {
    const Answer answer = RunWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(answer.exitCode, 0) << answer.err.toStdString();
    // The whole of standard output: the name, one space, the version and one newline, with nothing
    // before or after.
    EXPECT_EQ(answer.out, QByteArray("selvar ") + kSelvarVersion + "\n");
}

TEST(ProgramOptions, HelpIsAnsweredWithoutADisplay) {
    const Answer answer = RunWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(answer.exitCode, 0) << answer.err.toStdString();
    // Byte for byte the text ProgramUsage returns, so the printed help and the function cannot
    // drift apart.
    EXPECT_EQ(answer.out.toStdString(), ProgramUsage());
    EXPECT_TRUE(answer.out.startsWith("Usage: selvar "));
    EXPECT_TRUE(answer.err.isEmpty()) << answer.err.toStdString();
}

}  // namespace
