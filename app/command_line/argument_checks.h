// Checks that selvar-report and selvar-plan make of their arguments alike,
// so that both answer a bad one the same way: one printable line, exit 2.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

namespace command_line {

// 'value' in quotes for a message, each control character shown as '?', so
// that a message stays one printable line whatever was typed.
QString Quoted(const QString& value);

// A finite decimal number in the C locale ("-116.6611"), else nothing.
std::optional<double> ParseFiniteNumber(const QString& text);

// Reads a number of degrees within [lowest, highest] into `degrees`: an
// empty text when it reads, else the refusal that follows the option's name
// in a message ("expected a number of degrees from -90 to 90, got '91'").
QString ReadDegrees(const QString& text, double lowest, double highest, double& degrees);

// Whether Qt's locale database knows the name (it falls back to the C
// locale for one it does not know; "C" and "POSIX" are known).
bool IsKnownLocale(const QString& name);

// "--name: given more than once" for the first of the options that was,
// else an empty text.
QString RepeatedOptionError(const QCommandLineParser& parser,
                            const QList<QCommandLineOption>& options);

}  // namespace command_line
