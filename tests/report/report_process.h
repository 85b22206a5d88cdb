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

class ReportProcess {
  public:
    // `tz` is the child's TZ setting, the system zone it runs in.
    explicit ReportProcess(QString tz = QStringLiteral("UTC"));

    ReportResult Run(const QStringList& arguments, const QByteArray& input = QByteArray()) const;

    // Where the report looks for the stored preferences in this environment.
    QString PreferencesPath() const;

  private:
    QTemporaryDir home_;
    QString tz_;
};

// The "name: text" lines of a text result as (name, text) pairs.
QList<std::pair<QString, QString>> NamedLines(const QByteArray& out);
