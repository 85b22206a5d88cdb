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
bool ReadIntegerDegrees(const RegistryKey& key) {
    const RegistryValue value = key.Read(kIntegerDegrees);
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
    throw InvalidDataTypeError(kIntegerDegrees);
}

// Exactly 8 bytes: an IEEE 754 double, little-endian, bit for bit.
double ReadCoordinate(const RegistryKey& key, const QString& name, double fallback) {
    const RegistryValue value = key.Read(name);
    if (value.Type == RegistryValueType::Absent) {
        return fallback;
    }
    if (value.Type != RegistryValueType::Binary || value.Binary.size() < kDoubleSize) {
        throw InvalidDataTypeError(name);
    }
    if (value.Binary.size() > kDoubleSize) {
        throw FailedToGetDataError(name);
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
    // Each field is set as soon as it is read, so a failure further on leaves
    // the earlier ones with their new values.
    prefs.IntegerDegrees = ReadIntegerDegrees(key);
    prefs.Longitude = ReadCoordinate(key, kLongitude, kDefaultLongitude);
    prefs.Latitude = ReadCoordinate(key, kLatitude, kDefaultLatitude);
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
