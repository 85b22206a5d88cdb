/*
 * Runs the built selvar-report program as a child process and collects its exit status, standard
 * output and standard error. Each ReportProcess owns a temporary home folder; ConfigFolder and
 * PreferencesPath are derived from it, and Start gives the child that same folder as HOME and
 * XDG_CONFIG_HOME, so a test writes the store where the child reads it. Both Run overloads go
 * through Start, which sets the environment, redirects or closes streams, feeds the input and
 * waits for the end.
 */
#include "report_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

ReportProcess::ReportProcess(QString tz) : tz_(std::move(tz)) {}

QString ReportProcess::ConfigFolder() const {
    return home_.filePath(QStringLiteral("config"));
}

QString ReportProcess::PreferencesPath() const {
    return home_.filePath(QStringLiteral("config/Quillon/Selvar.ini"));
}

ReportResult ReportProcess::Run(const QStringList& arguments, const QByteArray& input) const {
    return Start(arguments, ReportStreamSetup(), input);
}

ReportResult ReportProcess::Run(const QStringList& arguments,
                                const ReportStreamSetup& streams) const {
    return Start(arguments, streams, QByteArray());
}

ReportResult ReportProcess::Start(const QStringList& arguments, const ReportStreamSetup& streams,
                                  const QByteArray& input) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder());
    environment.insert(QStringLiteral("TZ"), tz_);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL would override LANG, so it is removed for LANG to take effect.
    environment.remove(QStringLiteral("LC_ALL"));

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!streams.InputFile.isEmpty()) {
        process.setStandardInputFile(streams.InputFile);
    }
    if (!streams.OutputFile.isEmpty()) {
        process.setStandardOutputFile(streams.OutputFile);
    }
#ifdef Q_OS_UNIX
    const bool closeInput = streams.CloseInput;
    const bool closeOutput = streams.CloseOutput;
    // The modifier runs in the child after fork and before exec, so closing 0 or 1 affects only
    // the program; the flags are copied into the lambda.
    process.setChildProcessModifier([closeInput, closeOutput] {
        if (closeInput) {
            ::close(0);
        }
        if (closeOutput) {
            ::close(1);
        }
    });
#endif
    process.start(QStringLiteral(SELVAR_REPORT_PROGRAM), arguments);
    ReportResult result;
    if (!process.waitForStarted()) {
        result.Err = "could not start " SELVAR_REPORT_PROGRAM;
        return result;
    }
    // Closing the write channel after the input gives the child end of input, which a batch run
    // waits for.
    if (streams.InputFile.isEmpty() && !streams.CloseInput) {
        process.write(input);
        process.closeWriteChannel();
    }
    process.waitForFinished(120000);
    // A crash or a kill gives -1 instead of an exit code.
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

QList<std::pair<QString, QString>> NamedLines(const QByteArray& out) {
    QList<std::pair<QString, QString>> lines;
    for (const QString& line :
         QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splits at the first ': ': "lblMTerm: Sunrise Terminator: 170.4 W" gives name "lblMTerm"
        // and text "Sunrise Terminator: 170.4 W"; SkipEmptyParts drops the blank lines between
        // batch blocks.
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        lines.append({line.left(colon), line.mid(colon + 2)});
    }
    return lines;
}
