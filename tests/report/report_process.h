// Runs the real selvar-report with arguments and standard input, in an
// environment of its own: HOME and XDG_CONFIG_HOME in a temporary folder (no
// real preferences are read), TZ and LANG fixed for the child only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ReportResult {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Where the child's standard streams come from and go to, when not the pipes
// of the test.
struct ReportStreamSetup {
    QString InputFile;   // read as standard input (a folder too)
    QString OutputFile;  // written as standard output (/dev/full too)
    bool CloseInput = false;
    bool CloseOutput = false;
};

class ReportProcess {
  public:
    // `tz` is the child's TZ setting, the system zone it runs in.
    explicit ReportProcess(QString tz = QStringLiteral("UTC"));

    ReportResult Run(const QStringList& arguments, const QByteArray& input = QByteArray()) const;
    ReportResult Run(const QStringList& arguments, const ReportStreamSetup& streams) const;

    // Where the report looks for the stored preferences in this environment.
    QString PreferencesPath() const;
    // The config folder of this environment (XDG_CONFIG_HOME).
    QString ConfigFolder() const;

  private:
    ReportResult Start(const QStringList& arguments, const ReportStreamSetup& streams,
                       const QByteArray& input) const;

    QTemporaryDir home_;
    QString tz_;
};

// The "name: text" lines of a text result as (name, text) pairs.
QList<std::pair<QString, QString>> NamedLines(const QByteArray& out);
