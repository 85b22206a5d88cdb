#include "app/command_line/argument_checks.h"

#include <QLocale>
#include <cmath>

namespace command_line {

QString Quoted(const QString& value) {
    QString shown = value;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = QLatin1Char('?');
        }
    }
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

std::optional<double> ParseFiniteNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString ReadDegrees(const QString& text, double lowest, double highest, double& degrees) {
    const std::optional<double> value = ParseFiniteNumber(text);
    if (!value || *value < lowest || *value > highest) {
        return QStringLiteral("expected a number of degrees from %1 to %2, got %3")
            .arg(lowest)
            .arg(highest)
            .arg(Quoted(text));
    }
    degrees = *value;
    return {};
}

bool IsKnownLocale(const QString& name) {
    return QLocale(name).language() != QLocale::C || name == QLatin1String("C") ||
           name == QLatin1String("POSIX");
}

QString RepeatedOptionError(const QCommandLineParser& parser,
                            const QList<QCommandLineOption>& options) {
    for (const QCommandLineOption& option : options) {
        const QString name = option.names().constFirst();
        if (parser.values(name).size() > 1 ||
            (option.valueName().isEmpty() && parser.optionNames().count(name) > 1)) {
            return QStringLiteral("--%1: given more than once").arg(name);
        }
    }
    return {};
}

}  // namespace command_line
