// libFuzzer target: the settings file's reader and rewriter. Any bytes are
// read or refused with a reason; a file that is read and rewritten with new
// values reads back with those values and every other key of the [General]
// section as it was.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/settings_file.h"
#include "platform/settings_value_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using platform::RegistryValue;
using platform::RegistryValueType;

bool Same(const RegistryValue& a, const RegistryValue& b) {
    return a.Type == b.Type && a.Name == b.Name &&
           (a.Type != RegistryValueType::Text || a.Text == b.Text) &&
           (a.Type != RegistryValueType::Binary || a.Binary == b.Binary) &&
           (a.Type != RegistryValueType::Number32 || a.Number == b.Number);
}

// The values written, a value removed, and keys left alone.
const QString kNames[] = {QStringLiteral("IntegerDegrees"),
                          QStringLiteral("Longitude"),
                          QStringLiteral("Latitude"),
                          QStringLiteral("A"),
                          QStringLiteral("B"),
                          QStringLiteral("Other")};
constexpr std::size_t kFirstKept = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // A value's text alone.
    platform::DecodeSettingsValue(QStringLiteral("V"), input.left(256));
    platform::DecodeSettingsKey(input.left(64));

    auto parsed = platform::SettingsFile::Parse(input);
    if (const QString* refusal = std::get_if<QString>(&parsed)) {
        if (refusal->isEmpty()) {
            fuzz::Broken("a refusal says why", input.toPercentEncoding());
        }
        return 0;
    }
    const platform::SettingsFile& file = std::get<platform::SettingsFile>(parsed);
    std::vector<RegistryValue> before;
    for (const QString& name : kNames) {
        before.push_back(file.Value(name));
    }

    // New values made of the input's own bytes.
    const QByteArray bytes = input.right(8);
    const std::vector<RegistryValue> written = {
        platform::BinaryValue(kNames[1], bytes),
        platform::TextValue(kNames[0], QString::fromUtf8(input.left(12))),
        RegistryValue{kNames[3], RegistryValueType::Absent, {}, 0, {}},
        platform::NumberValue(kNames[2], static_cast<qint32>(qHash(input))),
    };
    const QByteArray rewritten = file.WithValues(written);
    auto reread = platform::SettingsFile::Parse(rewritten);
    if (std::holds_alternative<QString>(reread)) {
        fuzz::Broken("a rewritten file reads", std::get<QString>(reread) + QLatin1Char(' ') +
                                                   QString::fromLatin1(input.toPercentEncoding()));
    }
    const platform::SettingsFile& after = std::get<platform::SettingsFile>(reread);
    for (const RegistryValue& value : written) {
        if (!Same(after.Value(value.Name), value)) {
            fuzz::Broken("a written value reads back", value.Name);
        }
    }
    for (std::size_t i = kFirstKept; i < std::size(kNames); ++i) {
        if (!Same(after.Value(kNames[i]), before[i])) {
            fuzz::Broken("other keys stay as they were",
                         QString::fromLatin1(input.toPercentEncoding()));
        }
    }
    return 0;
}
