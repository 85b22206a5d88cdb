// libFuzzer target: selvar-report's command line. The input is split at null
// bytes into arguments after the program's name. Every argument vector gives
// options or one printable line naming what is wrong.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "app/report/report_arguments.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments{QStringLiteral("selvar-report")};
    for (const QByteArray& argument : input.split('\0')) {
        arguments.append(QString::fromUtf8(argument));
    }
    const auto parsed = report::ParseReportArguments(arguments);
    if (const QString* message = std::get_if<QString>(&parsed)) {
        if (message->isEmpty()) {
            fuzz::Broken("a refusal says why", input.toPercentEncoding());
        }
        fuzz::CheckPrintableLine(*message);
        return 0;
    }
    const report::ReportOptions& options = std::get<report::ReportOptions>(parsed);
    if ((options.Latitude && (*options.Latitude < -90.0 || *options.Latitude > 90.0)) ||
        (options.Longitude && (*options.Longitude < -180.0 || *options.Longitude > 180.0))) {
        fuzz::Broken("coordinates taken lie on the globe", input.toPercentEncoding());
    }
    if (options.Zone && !options.Zone->isValid()) {
        fuzz::Broken("a zone taken is valid", input.toPercentEncoding());
    }
    return 0;
}
