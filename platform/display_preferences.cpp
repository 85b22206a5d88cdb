#include "platform/display_preferences.h"

#include <QtEndian>
#include <bit>
#include <cstring>

namespace platform {

namespace {

const QString kIntegerDegrees = QStringLiteral("IntegerDegrees");
const QString kLongitude = QStringLiteral("Longitude");
const QString kLatitude = QStringLiteral("Latitude");

constexpr qsizetype kDoubleSize = 8;

// Text is read as a decimal integer (blanks around it are allowed); text that
// is not one, an empty text included, counts as 1. A number counts as it is.
bool ReadIntegerDegrees(const RegistryValue& value, const QString& where) {
    switch (value.Type) {
        case RegistryValueType::Absent:
            return kDefaultIntegerDegrees;
        case RegistryValueType::Text: {
            bool converted = false;
            const int number = value.Text.toInt(&converted, 10);
            return converted ? number != 0 : true;
        }
        case RegistryValueType::Number32:
            return value.Number != 0;
        case RegistryValueType::Binary:
        case RegistryValueType::Other:
            break;
    }
    throw InvalidDataTypeError(kIntegerDegrees, where);
}

// Exactly 8 bytes: an IEEE 754 double, little-endian, bit for bit.
double ReadCoordinate(const RegistryValue& value, double fallback, const QString& where) {
    if (value.Type == RegistryValueType::Absent) {
        return fallback;
    }
    if (value.Type != RegistryValueType::Binary || value.Binary.size() < kDoubleSize) {
        throw InvalidDataTypeError(value.Name, where);
    }
    if (value.Binary.size() > kDoubleSize) {
        throw FailedToGetDataError(value.Name, where);
    }
    quint64 bits = 0;
    std::memcpy(&bits, value.Binary.constData(), sizeof bits);
    return std::bit_cast<double>(qFromLittleEndian(bits));
}

QByteArray CoordinateBytes(double coordinate) {
    const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(coordinate));
    return QByteArray(reinterpret_cast<const char*>(&bits), sizeof bits);
}

}  // namespace

void LoadDisplayPreferences(const RegistryKey& key, DisplayPreferences& prefs) {
    // The three values of one moment; each field is set as soon as its value
    // is read, so a failure further on leaves the earlier ones with their
    // new values.
    const std::vector<RegistryValue> values = key.ReadAll({kIntegerDegrees, kLongitude, kLatitude});
    const QString where = key.Where();
    prefs.IntegerDegrees = ReadIntegerDegrees(values[0], where);
    prefs.Longitude = ReadCoordinate(values[1], kDefaultLongitude, where);
    prefs.Latitude = ReadCoordinate(values[2], kDefaultLatitude, where);
}

void SaveDisplayPreferences(RegistryKey& key, const DisplayPreferences& prefs) {
    key.WriteAll({
        TextValue(kIntegerDegrees,
                  prefs.IntegerDegrees ? QStringLiteral("1") : QStringLiteral("0")),
        BinaryValue(kLongitude, CoordinateBytes(prefs.Longitude)),
        BinaryValue(kLatitude, CoordinateBytes(prefs.Latitude)),
    });
}

}  // namespace platform
