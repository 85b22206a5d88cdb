// selvar-report: prints every text the Selvar window would show for a local
// date and time, for scripts and machines without a display. Qt Core only,
// unless a picture is asked for.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/command_line/argument_checks.h"
#include "app/command_line/stream_output.h"
#include "app/report/report_arguments.h"
#include "app/report/report_run.h"
#include "platform/standard_streams.h"
#include "selvar_identity.h"

namespace {

// Whether the command line asks for a picture. Its marker's label is text,
// which needs a QGuiApplication; every other run stays on Qt Core and starts
// faster. A false alarm costs only that time: the arguments are read later.
bool AsksForPicture(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        while (argument.starts_with('-')) {
            argument.remove_prefix(1);
        }
        if (argument == "picture" || argument.starts_with("picture=")) {
            return true;
        }
    }
    return false;
}

// Drops the warnings a graphical platform gives while it starts (such as a
// missing XDG_RUNTIME_DIR in a session without a desktop): the picture is
// drawn in memory, and the report's errors stay one line.
void QuietStartMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    if (AsksForPicture(argc, argv)) {
        // No window: the offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QtMessageHandler previous = qInstallMessageHandler(QuietStartMessages);
        auto application = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(previous);
        return application;
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file that could take a closed stream's place.
    const platform::ClosedStandardStreams closed = platform::ClaimStandardStreams();
    const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
    const auto parsed = report::ParseReportArguments(QCoreApplication::arguments());
    if (const QString* error = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "selvar-report: %s\n",
                     command_line::PrintableLine(*error).toUtf8().constData());
        return report::kExitBadArguments;
    }
    const report::ReportOptions& options = std::get<report::ReportOptions>(parsed);
    if (options.Help) {
        command_line::StreamOutput out(stdout, "standard output");
        if (closed.Output) {
            out.SetClosed();
        }
        if (!out.Write(report::ReportUsage().toUtf8())) {
            std::fprintf(stderr, "selvar-report: %s\n", out.Error().toUtf8().constData());
            return report::kExitFailure;
        }
        return report::kExitSuccess;
    }
    if (options.Version) {
        command_line::StreamOutput out(stdout, "standard output");
        if (closed.Output) {
            out.SetClosed();
        }
        if (!out.Write(QByteArray("selvar-report ") + kSelvarVersion + '\n')) {
            std::fprintf(stderr, "selvar-report: %s\n", out.Error().toUtf8().constData());
            return report::kExitFailure;
        }
        return report::kExitSuccess;
    }
    return report::RunReport(options, {stdin, stdout, stderr, closed.Input, closed.Output});
}
