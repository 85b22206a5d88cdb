#include <gtest/gtest.h>

#include "report_process.h"

namespace {

TEST(ReportProgram, HelpPrintsTheUsage) {
    const ReportProcess report;
    const ReportResult result = report.Run({QStringLiteral("--help")});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_TRUE(result.Out.startsWith("Usage: selvar-report")) << result.Out.toStdString();
}

}  // namespace
