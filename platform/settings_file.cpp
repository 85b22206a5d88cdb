#include "platform/settings_file.h"

#include <QByteArrayView>
#include <algorithm>
#include <utility>

#include "platform/settings_value_text.h"

namespace platform {

namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// What QSettings skips before a line: blanks and line breaks.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || IsLineBreak(c);
}

// The first line break of the file ("\n", "\r\n" or "\r"), used for the
// lines a write adds; "\n" in a file without one.
QByteArray LineBreakOf(const QByteArray& contents) {
    for (qsizetype i = 0; i < contents.size(); ++i) {
        if (contents[i] == '\n') {
            return "\n";
        }
        if (contents[i] == '\r') {
            return i + 1 < contents.size() && contents[i + 1] == '\n' ? "\r\n" : "\r";
        }
    }
    return "\n";
}

// The position after the line break that ends the line holding `at` (a
// comment after ";" included), or the end of the contents.
qsizetype AfterLineBreak(const QByteArray& contents, qsizetype at) {
    while (at < contents.size() && !IsLineBreak(contents[at])) {
        ++at;
    }
    if (at < contents.size()) {
        const char first = contents[at++];
        if (first == '\r' && at < contents.size() && contents[at] == '\n') {
            ++at;
        }
    }
    return at;
}

QString Refusal(int line, const char* reason) {
    return QStringLiteral("line %1 %2").arg(line).arg(QLatin1String(reason));
}

// Reads the file line by line as QSettings does: blanks and line breaks
// before a line are skipped; a line starting with ";" is a comment; a ";"
// outside quotes ends a line (the rest is a comment); a backslash takes the
// next character with it, so one before a line break continues the line.
class LineReader {
  public:
    explicit LineReader(const QByteArray& contents, qsizetype begin)
        : contents_(contents), pos_(begin), lineBegin_(begin) {}

    struct Line {
        qsizetype LineBegin = 0;  // the start of its first line in the file
        qsizetype Begin = 0;      // its first character after the blanks
        qsizetype End = 0;        // at ";", a line break or the end
        qsizetype Equals = -1;    // the first "=" outside quotes
        int Number = 0;           // of its first line, from 1
        bool OpenQuote = false;   // a quotation mark left open at its end
        // A backslash at its end continues it past the end of the file.
        bool RunsOnPastTheEnd = false;
    };

    // The next line that is no comment; false at the end of the contents.
    bool Next(Line& line) {
        for (;;) {
            SkipSpace();
            if (pos_ >= contents_.size()) {
                return false;
            }
            if (contents_[pos_] != ';') {
                break;
            }
            while (pos_ < contents_.size() && !IsLineBreak(contents_[pos_])) {
                ++pos_;
            }
        }
        line = Line{lineBegin_, pos_, pos_, -1, number_, false, false};
        bool inQuotes = false;
        while (pos_ < contents_.size()) {
            const char c = contents_[pos_];
            if (IsLineBreak(c) || (c == ';' && !inQuotes)) {
                break;
            }
            ++pos_;
            if (c == '\\') {
                line.RunsOnPastTheEnd = !SkipEscaped();
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '=' && !inQuotes && line.Equals < 0) {
                line.Equals = pos_ - 1;
            }
        }
        line.End = pos_;
        line.OpenQuote = inQuotes;
        return true;
    }

  private:
    void SkipSpace() {
        while (pos_ < contents_.size() && IsSpace(contents_[pos_])) {
            const bool pairedBreak = contents_[pos_] == '\r' && pos_ + 1 < contents_.size() &&
                                     contents_[pos_ + 1] == '\n';
            if (IsLineBreak(contents_[pos_]) && !pairedBreak) {
                ++number_;
                lineBegin_ = pos_ + 1;
            }
            ++pos_;
        }
    }

    // The character after a backslash; a line break there (with its other
    // half, in either order) continues the line. False when the file ends
    // where the line would go on.
    bool SkipEscaped() {
        if (pos_ >= contents_.size()) {
            return false;
        }
        const char escaped = contents_[pos_++];
        if (IsLineBreak(escaped)) {
            ++number_;
            if (pos_ < contents_.size() && IsLineBreak(contents_[pos_]) &&
                contents_[pos_] != escaped) {
                ++pos_;
            }
            return pos_ < contents_.size();
        }
        return true;
    }

    const QByteArray& contents_;
    qsizetype pos_;
    qsizetype lineBegin_;
    int number_ = 1;
};

bool IsGeneralSection(QByteArrayView header) {
    return header.trimmed().compare("general", Qt::CaseInsensitive) == 0;
}

}  // namespace

std::variant<SettingsFile, QString> SettingsFile::Parse(QByteArray contents) {
    if (contents.size() > kSettingsFileLimit) {
        return QStringLiteral("it is larger than 1 MiB");
    }
    SettingsFile file;
    file.contents_ = std::move(contents);
    const QByteArray& bytes = file.contents_;
    file.bomSize_ = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    file.lineBreak_ = LineBreakOf(bytes);

    bool inGeneral = true;  // the lines before the first section header
    LineReader reader(bytes, file.bomSize_);
    LineReader::Line line;
    while (reader.Next(line)) {
        if (line.OpenQuote) {
            return Refusal(line.Number, "leaves a quotation mark open");
        }
        // What a save added after it would join it.
        if (line.RunsOnPastTheEnd) {
            return Refusal(line.Number,
                           "runs on past the end of the file (a backslash at its end)");
        }
        const QByteArrayView text(bytes.constData() + line.Begin, line.End - line.Begin);
        if (text.startsWith('[')) {
            const qsizetype close = text.indexOf(']');
            if (close < 0) {
                return Refusal(line.Number, "is a section header without ']'");
            }
            inGeneral = IsGeneralSection(text.sliced(1, close - 1));
            if (inGeneral) {
                file.generalEnd_ = AfterLineBreak(bytes, line.End);
            }
            continue;
        }
        if (line.Equals < 0) {
            // QSettings passes over a line without "=": a comment when it
            // starts with "#", a fault in the file otherwise.
            if (text.startsWith('#')) {
                continue;
            }
            return Refusal(line.Number, "is not a key=value line");
        }
        const QByteArrayView key =
            QByteArrayView(bytes.constData() + line.Begin, line.Equals - line.Begin).trimmed();
        if (key.isEmpty()) {
            return Refusal(line.Number, "has no key before its '='");
        }
        if (inGeneral) {
            const KeyLine keyLine{line.LineBegin, line.Equals + 1, line.End,
                                  AfterLineBreak(bytes, line.End), DecodeSettingsKey(key)};
            file.generalEnd_ = keyLine.LineEnd;
            file.keyLines_.push_back(keyLine);
        }
    }
    return file;
}

RegistryValue SettingsFile::Value(const QString& name) const {
    for (auto line = keyLines_.rbegin(); line != keyLines_.rend(); ++line) {
        if (line->Key == name) {
            return DecodeSettingsValue(name,
                                       QByteArrayView(contents_.constData() + line->ValueBegin,
                                                      line->ValueEnd - line->ValueBegin));
        }
    }
    RegistryValue absent;
    absent.Name = name;
    return absent;
}

QByteArray SettingsFile::WithValues(const std::vector<RegistryValue>& values) const {
    struct Edit {
        qsizetype Begin;
        qsizetype End;
        QByteArray Text;
    };
    std::vector<Edit> edits;
    QByteArray added;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const RegistryValue& value = values[i];
        // A name given twice: the last value counts.
        const bool givenLater =
            std::any_of(values.begin() + static_cast<std::ptrdiff_t>(i) + 1, values.end(),
                        [&](const RegistryValue& later) { return later.Name == value.Name; });
        if (givenLater || value.Type == RegistryValueType::Other) {
            continue;
        }
        const bool remove = value.Type == RegistryValueType::Absent;
        bool inFile = false;
        for (const KeyLine& line : keyLines_) {
            if (line.Key != value.Name) {
                continue;
            }
            inFile = true;
            if (remove) {
                edits.push_back({line.LineBegin, line.LineEnd, QByteArray()});
            } else {
                edits.push_back({line.ValueBegin, line.ValueEnd, EncodeSettingsValue(value)});
            }
        }
        if (!inFile && !remove) {
            added += EncodeSettingsKey(value.Name) + '=' + EncodeSettingsValue(value) + lineBreak_;
        }
    }
    if (!added.isEmpty()) {
        if (generalEnd_ < 0) {
            // A new section at the top, a blank line between it and the rest.
            QByteArray section = "[General]" + lineBreak_ + added;
            if (contents_.size() > bomSize_) {
                section += lineBreak_;
            }
            edits.insert(edits.begin(), {bomSize_, bomSize_, section});
        } else {
            // After the section's last line, which may end the file unbroken.
            if (generalEnd_ > 0 && !IsLineBreak(contents_[generalEnd_ - 1])) {
                added.prepend(lineBreak_);
            }
            edits.insert(edits.begin(), {generalEnd_, generalEnd_, added});
        }
    }
    // From the end of the file back, so that each edit's place still holds.
    // The new lines come first among edits at the same place: a value that
    // ends the file empty is then written before them, not after.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.Begin > b.Begin; });
    QByteArray result = contents_;
    for (const Edit& edit : edits) {
        result.replace(edit.Begin, edit.End - edit.Begin, edit.Text);
    }
    // A key starting with U+FEFF that the removal of the lines above it
    // brought to the top would be read as a byte order mark.
    if (bomSize_ == 0 && result.startsWith("\xEF\xBB\xBF")) {
        result.prepend(lineBreak_);
    }
    return result;
}

}  // namespace platform
