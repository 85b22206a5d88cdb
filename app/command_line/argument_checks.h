// Checks that selvar-report and selvar-plan make of their arguments alike,
// so that both answer a bad one the same way: one printable line, exit 2.
#pragma once

#include <QByteArrayView>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace command_line {

// `text` with every character that would break a line or not show escaped:
// \n, \r, \t, \xHH for the other control characters, \uHHHH (\UHHHHHHHH
// beyond the 16-bit plane) for every other character that does not print
// (C1 controls, format characters, line and paragraph separators, unpaired
// surrogates, code points not assigned) and for the marks that turn the
// direction of text.
QString PrintableLine(const QString& text);

// 'value' in quotes for a message, as PrintableLine writes it, and cut
// after 100 characters ("..." then marks the cut).
QString Quoted(const QString& value);

// The same for bytes that should be UTF-8 text: each byte that is not part
// of a valid UTF-8 character shows as \xHH.
QString QuotedBytes(QByteArrayView bytes);

// A finite decimal number in the C locale ("-116.6611"), else nothing.
std::optional<double> ParseFiniteNumber(const QString& text);

// Reads a number of degrees within [lowest, highest] into `degrees`: an
// empty text when it reads, else the refusal that follows the option's name
// in a message ("expected a number of degrees from -90 to 90, got '91'").
QString ReadDegrees(const QString& text, double lowest, double highest, double& degrees);

// What to add to a refused latitude when the texts look like a latitude and
// a longitude given the wrong way round (the latitude outside -90..90, the
// longitude within it): "; swapped? try --latitude 35.68 --longitude
// 139.69". Else an empty text.
QString SwappedPlaceHint(const QString& latitudeText, const QString& longitudeText);

// Whether the locale database knows the name: "language", optionally with
// "_Script" and "_TERRITORY" ("-" also separates) in their usual case and an
// encoding after "." ("de_DE.UTF-8"), each part a code the database has and
// the whole a locale it holds, rather than one it falls back to; or "C" or
// "POSIX".
bool IsKnownLocale(const QString& name);

// Reads a locale the database knows (IsKnownLocale) into `locale`: an empty
// text when it reads, else "unknown locale 'en_XX'".
QString ReadLocale(const QString& name, QLocale& locale);

// "--name: given more than once" for the first of the options that was,
// else an empty text.
QString RepeatedOptionError(const QCommandLineParser& parser,
                            const QList<QCommandLineOption>& options);

}  // namespace command_line
