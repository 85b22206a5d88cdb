/*
 * Starts the built selvar-plan as a child process and returns its exit code, standard output and
 * standard error. The child gets a temporary home and config folder and a fixed TZ and LANG. Every
 * Run on one PlanProcess shares that home, so preferences saved at PreferencesPath are read by
 * later runs.
 */
#include "plan_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <utility>

PlanProcess::PlanProcess(QString tz) : tz_(std::move(tz)) {}

QString PlanProcess::PreferencesPath() const {
    // This lies under the config folder that Run sets as XDG_CONFIG_HOME.
    return home_.filePath(QStringLiteral("config/Quillon/Selvar.ini"));
}

PlanRun PlanProcess::Run(const QStringList& arguments, const QString& outputFile) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("TZ"), tz_);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL would override LANG, so it is removed to leave C.UTF-8 in force.
    environment.remove(QStringLiteral("LC_ALL"));

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(SELVAR_PLAN_PROGRAM), arguments);
    PlanRun run;
    if (!process.waitForStarted()) {
        run.Err = "could not start " SELVAR_PLAN_PROGRAM;
        return run;
    }
    // Closing the child's standard input gives it end-of-file at once.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // A crash or a run past the 120 s wait is reported as -1.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}
