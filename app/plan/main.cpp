// selvar-plan: when will a lunar feature stand on the terminator while the
// Moon is up in a dark sky here; and what stands on it tonight. Qt Core
// only, no display needed.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "app/plan/plan_arguments.h"
#include "app/plan/plan_run.h"
#include "selvar_identity.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const auto parsed = plan::ParsePlanArguments(QCoreApplication::arguments());
    if (const QString* error = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "selvar-plan: %s\n", error->toUtf8().constData());
        return plan::kExitBadArguments;
    }
    const plan::PlanOptions& options = std::get<plan::PlanOptions>(parsed);
    if (options.Help) {
        std::fputs(plan::PlanUsage().toUtf8().constData(), stdout);
        return plan::kExitSuccess;
    }
    if (options.Version) {
        std::printf("selvar-plan %s\n", kSelvarVersion);
        return plan::kExitSuccess;
    }
    return plan::RunPlan(options, QDateTime::currentDateTimeUtc(), stdout, stderr);
}
