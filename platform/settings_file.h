// The settings file as the store reads and rewrites it: an INI file in
// QSettings' format whose [General] section holds the store's values. It
// works on the file's bytes: one read of the file gives every value, and a
// write changes only the lines of the values it writes, so that comments,
// other sections, every other key and the file's own layout stay as they
// were.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

#include "platform/registry_key.h"

namespace platform {

// A larger settings file is refused before it is read.
inline constexpr qsizetype kSettingsFileLimit = 1024 * 1024;

class SettingsFile {
  public:
    // The file read from its contents, or why it cannot be, as the end of a
    // sentence: "line 3 is not a key = value line". Refused: more than
    // kSettingsFileLimit bytes, a line that QSettings would pass over (so a
    // rewrite could not keep it as QSettings reads it), a section header
    // without "]", a key line without a key, a quotation mark left open at
    // the end of its line (QSettings would read the following lines into
    // that value), and a last line whose backslash continues it past the
    // end of the file (a line added after it would join it).
    static std::variant<SettingsFile, QString> Parse(QByteArray contents);

    // The value of a key in the [General] section (the lines before the
    // first section header belong to it, as does every section named
    // "General" in any case). When the key stands more than once the last
    // line counts, as for QSettings. Absent when there is none.
    RegistryValue Value(const QString& name) const;

    // The contents with `values` written: each Text, Binary or Number32
    // value replaces the value on every line of its key, an Absent one
    // removes those lines, and a key not in the file yet goes after the last
    // line of the [General] section (a new one at the top of the file when
    // there is none). Every other byte stays as it was.
    QByteArray WithValues(const std::vector<RegistryValue>& values) const;

  private:
    // A key line of the [General] section.
    struct KeyLine {
        qsizetype LineBegin = 0;   // first byte of its first line
        qsizetype ValueBegin = 0;  // first byte after "="
        qsizetype ValueEnd = 0;    // end of the value: ";", a line break or the end
        qsizetype LineEnd = 0;     // after the line break that ends its last line
        QString Key;
    };

    SettingsFile() = default;

    QByteArray contents_;
    std::vector<KeyLine> keyLines_;
    // Where a new key of the [General] section goes: after its last line, or
    // -1 when the file has no such section.
    qsizetype generalEnd_ = -1;
    qsizetype bomSize_ = 0;
    QByteArray lineBreak_ = "\n";
};

}  // namespace platform
