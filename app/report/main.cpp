// selvar-report: prints every text the Selvar window would show for a local
// date and time, for scripts and machines without a display. Qt Core only.
#include <QCoreApplication>
#include <cstdio>

#include "app/report/report_arguments.h"
#include "app/report/report_run.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const auto parsed = report::ParseReportArguments(QCoreApplication::arguments());
    if (const QString* error = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "selvar-report: %s\n", error->toUtf8().constData());
        return report::kExitBadArguments;
    }
    const report::ReportOptions& options = std::get<report::ReportOptions>(parsed);
    if (options.Help) {
        std::fputs(report::ReportUsage().toUtf8().constData(), stdout);
        return report::kExitSuccess;
    }
    return report::RunReport(options, stdin, stdout, stderr);
}
