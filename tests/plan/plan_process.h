// Runs the real selvar-plan in an environment of its own: HOME and
// XDG_CONFIG_HOME in a temporary folder (no real preferences are read), TZ
// and LANG fixed for the child only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct PlanRun {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

class PlanProcess {
  public:
    explicit PlanProcess(QString tz = QStringLiteral("UTC"));

    // Standard output goes to `outputFile` when one is named.
    PlanRun Run(const QStringList& arguments, const QString& outputFile = QString()) const;

    // Where the program looks for the stored preferences in this environment.
    QString PreferencesPath() const;

  private:
    QTemporaryDir home_;
    QString tz_;
};
