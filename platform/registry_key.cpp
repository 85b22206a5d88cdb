/*
 * Gives RegistryKey its behaviour by handing every read, write and Where call to one RegistryStore
 * kept behind the private Impl. OpenStore picks that store once, in the constructor, and the key
 * keeps it for its lifetime. The error builders join a value's message to the store's place, and
 * the value builders fill a name, a type and the one field that type uses.
 */
#include "platform/registry_key.h"

#include <QStandardPaths>

#include "platform/registry_store.h"

namespace platform {

struct RegistryKey::Impl {
    std::unique_ptr<RegistryStore> store;
};

namespace {

std::unique_ptr<RegistryStore> OpenStore(const QString& iniPath) {
#ifdef _WIN32
    // The program's own key; a named file (as tests give) stays an INI file,
    // so that tests never touch the user's registry.
    if (iniPath.isEmpty()) {
        // Only an empty path reaches the real registry on Windows; any named file opens an INI
        // store there as on other systems.
        return OpenWin32Store();
    }
    return OpenIniStore(iniPath);
#else
    return OpenIniStore(iniPath.isEmpty() ? RegistryKey::DefaultPath() : iniPath);
#endif
}

}  // namespace

// For example, name "Latitude" and where "the settings file X" give "Invalid data type for
// 'Latitude' in the settings file X".
ERegistryException InvalidDataTypeError(const QString& name, const QString& where) {
    return ERegistryException(InvalidDataTypeMessage(name.toStdString()) + " in " +
                              where.toStdString());
}

ERegistryException FailedToGetDataError(const QString& name, const QString& where) {
    return ERegistryException(FailedToGetDataMessage(name.toStdString()) + " in " +
                              where.toStdString());
}

// Whatever OpenStore throws leaves the constructor, so no key exists without an open store.
RegistryKey::RegistryKey(const QString& iniPath)
    : impl_(std::make_unique<Impl>(Impl{OpenStore(iniPath)})) {}

RegistryKey::~RegistryKey() = default;

QString RegistryKey::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillon/Selvar.ini");
}

bool RegistryKey::Exists(const QString& iniPath) {
    return IniFileExists(iniPath);
}

QString RegistryKey::Where() const {
    return impl_->store->Where();
}

RegistryValueType RegistryKey::TypeOf(const QString& name) const {
    // The type comes from a full read of the value, so it throws in the same cases Read does.
    return Read(name).Type;
}

RegistryValue RegistryKey::Read(const QString& name) const {
    return impl_->store->Read(name);
}

std::vector<RegistryValue> RegistryKey::ReadAll(const QStringList& names) const {
    return impl_->store->ReadAll(names);
}

void RegistryKey::WriteAll(const std::vector<RegistryValue>& values) {
    impl_->store->WriteAll(values);
}

// The fields this type does not use keep their defaults: Number 0 and an empty Binary.
RegistryValue TextValue(const QString& name, const QString& text) {
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Text;
    value.Text = text;
    return value;
}

RegistryValue NumberValue(const QString& name, qint32 number) {
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Number32;
    value.Number = number;
    return value;
}

RegistryValue BinaryValue(const QString& name, const QByteArray& bytes) {
    RegistryValue value;
    value.Name = name;
    value.Type = RegistryValueType::Binary;
    value.Binary = bytes;
    return value;
}

}  // namespace platform
