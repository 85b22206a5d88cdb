// The Win32 registry key against the system's own registry: every kind
// written in its registry type and read back bit for bit, the reading rules
// for every stored form, the errors, writes of all values or none, and
// nothing left behind. Each test works in a key of its own under
// HKEY_CURRENT_USER\Software\Quillon\Selvar Tests, never the program's key,
// and deletes it afterwards.
#include "platform/win32/registry_key.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::ERegistryException;
using platform::win32::AbsentValue;
using platform::win32::BinaryValue;
using platform::win32::NumberValue;
using platform::win32::RawValue;
using platform::win32::RegistryKey;
using platform::win32::TextValue;
using platform::win32::Value;
using platform::win32::ValueKind;
using Bytes = std::vector<std::uint8_t>;

constexpr wchar_t kTestsKey[] = L"Software\\Quillon\\Selvar Tests";

Bytes DoubleBytes(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Bytes bytes(8);
    for (int i = 0; i < 8; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return bytes;
}

Bytes TextBytes(const std::wstring& text, bool withNull) {
    Bytes bytes((text.size() + (withNull ? 1 : 0)) * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.c_str(), bytes.size());
    return bytes;
}

void ExpectSameValue(const Value& actual, const Value& expected) {
    ASSERT_EQ(actual.Kind, expected.Kind);
    EXPECT_EQ(actual.Name, expected.Name);
    switch (expected.Kind) {
        case ValueKind::Text:
            EXPECT_EQ(actual.Text, expected.Text);
            break;
        case ValueKind::Number32:
            EXPECT_EQ(actual.Number, expected.Number);
            break;
        case ValueKind::Binary:
            EXPECT_EQ(actual.Binary, expected.Binary);
            break;
        case ValueKind::Absent:
        case ValueKind::Other:
            break;
    }
}

class Win32RegistryKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = test->name();
        subKey_ = std::wstring(kTestsKey) + L"\\" + std::wstring(name.begin(), name.end());
        RegDeleteTreeW(HKEY_CURRENT_USER, subKey_.c_str());
        ASSERT_FALSE(KeyExists());
    }

    // Deletes the test key and, when no other test is using it, the key of
    // the tests; the test fails if either stays.
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, subKey_.c_str());
        EXPECT_FALSE(KeyExists());
        RegDeleteKeyW(HKEY_CURRENT_USER, kTestsKey);
    }

    bool KeyExists() const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, subKey_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(key);
        return true;
    }

    // Writes a value in any registry type with bytes as given, through a
    // handle of its own. The registry adds a null character to text whose
    // own is missing when the next character in memory is one; a character
    // that is none follows the bytes, so they are stored as they are.
    void WriteByHand(const std::wstring& name, DWORD type, const Bytes& data) const {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, subKey_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        Bytes guarded = data;
        guarded.insert(guarded.end(), {0xff, 0xff, 0xff});
        EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, guarded.data(),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The names of the values in the key, in any order.
    std::vector<std::wstring> ValueNames() const {
        std::vector<std::wstring> names;
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, subKey_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return names;
        }
        for (DWORD i = 0;; ++i) {
            wchar_t name[16384];
            DWORD length = 16384;
            if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS) {
                break;
            }
            names.emplace_back(name, length);
        }
        RegCloseKey(key);
        return names;
    }

    std::wstring subKey_;
};

TEST_F(Win32RegistryKeyTest, OpeningCreatesTheKeyWithNoValue) {
    const RegistryKey key(HKEY_CURRENT_USER, subKey_);
    EXPECT_TRUE(KeyExists());
    const Value value = key.Read(L"IntegerDegrees");
    EXPECT_EQ(value.Kind, ValueKind::Absent);
    EXPECT_EQ(value.Name, L"IntegerDegrees");
    EXPECT_TRUE(ValueNames().empty());
}

TEST_F(Win32RegistryKeyTest, OpeningKeepsTheValuesOfAnExistingKey) {
    WriteByHand(L"IntegerDegrees", REG_SZ, TextBytes(L"0", true));
    const RegistryKey key(HKEY_CURRENT_USER, subKey_);
    ExpectSameValue(key.Read(L"IntegerDegrees"), TextValue(L"IntegerDegrees", L"0"));
}

struct WrittenCase {
    Value value;
    DWORD type;  // the registry type it must be stored in
    Bytes data;  // and its bytes
};

// The preferences as the program writes them, and the edges of each kind.
TEST_F(Win32RegistryKeyTest, EveryKindIsStoredInItsRegistryTypeAndReadBackBitForBit) {
    Bytes everyByte(256);
    for (int b = 0; b < 256; ++b) {
        everyByte[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    }
    const double quietNanWithPayload = std::bit_cast<double>(std::uint64_t{0x7ff8000000012345});
    const std::vector<WrittenCase> cases = {
        {TextValue(L"IntegerDegrees", L"1"), REG_SZ, TextBytes(L"1", true)},
        {TextValue(L"Empty", L""), REG_SZ, TextBytes(L"", true)},
        {TextValue(L"Unicode", L"\u00e9\u066b\u6708\U0001F315"), REG_SZ,
         TextBytes(L"\u00e9\u066b\u6708\U0001F315", true)},
        {BinaryValue(L"Longitude", DoubleBytes(-116.6611)), REG_BINARY, DoubleBytes(-116.6611)},
        {BinaryValue(L"Latitude", DoubleBytes(33.3936)), REG_BINARY, DoubleBytes(33.3936)},
        {BinaryValue(L"NegativeZero", DoubleBytes(-0.0)), REG_BINARY, DoubleBytes(-0.0)},
        {BinaryValue(L"Subnormal", DoubleBytes(std::numeric_limits<double>::denorm_min())),
         REG_BINARY, DoubleBytes(std::numeric_limits<double>::denorm_min())},
        {BinaryValue(L"Infinity", DoubleBytes(-HUGE_VAL)), REG_BINARY, DoubleBytes(-HUGE_VAL)},
        {BinaryValue(L"NaN", DoubleBytes(quietNanWithPayload)), REG_BINARY,
         DoubleBytes(quietNanWithPayload)},
        {BinaryValue(L"EveryByte", everyByte), REG_BINARY, everyByte},
        {BinaryValue(L"NoBytes", {}), REG_BINARY, {}},
        {NumberValue(L"Zero", 0), REG_DWORD, {0, 0, 0, 0}},
        {NumberValue(L"Smallest", std::numeric_limits<std::int32_t>::min()),
         REG_DWORD,
         {0, 0, 0, 0x80}},
        {NumberValue(L"Largest", std::numeric_limits<std::int32_t>::max()),
         REG_DWORD,
         {0xff, 0xff, 0xff, 0x7f}},
    };
    std::vector<Value> values;
    for (const WrittenCase& c : cases) {
        values.push_back(c.value);
    }
    {
        RegistryKey key(HKEY_CURRENT_USER, subKey_);
        key.WriteAll(values);
    }
    const RegistryKey reread(HKEY_CURRENT_USER, subKey_);
    for (const WrittenCase& c : cases) {
        SCOPED_TRACE(std::string(c.value.Name.begin(), c.value.Name.end()));
        const RawValue raw = reread.ReadRaw(c.value.Name);
        EXPECT_TRUE(raw.Exists);
        EXPECT_EQ(raw.Type, c.type);
        EXPECT_EQ(raw.Data, c.data);
        ExpectSameValue(reread.Read(c.value.Name), c.value);
    }
    EXPECT_EQ(ValueNames().size(), cases.size());
}

struct StoredFormCase {
    const char* form;
    DWORD type;
    Bytes data;
    Value expected;
};

// Each form a value can have in the registry, written by hand, and the value
// it is read as. The preference rules then take text or a number for
// IntegerDegrees and exactly 8 binary bytes for a coordinate.
TEST_F(Win32RegistryKeyTest, ReadingRulesForEveryStoredForm) {
    const std::wstring n = L"Value";
    Bytes oddText = TextBytes(L"12", false);
    oddText.push_back(0x33);
    Bytes embeddedNull = TextBytes(L"1", true);
    const Bytes tail = TextBytes(L"junk", true);
    embeddedNull.insert(embeddedNull.end(), tail.begin(), tail.end());
    Value other = AbsentValue(n);
    other.Kind = ValueKind::Other;
    const std::vector<StoredFormCase> cases = {
        {"REG_SZ", REG_SZ, TextBytes(L" 5 ", true), TextValue(n, L" 5 ")},
        {"REG_SZ without its null", REG_SZ, TextBytes(L"abc", false), TextValue(n, L"abc")},
        {"REG_SZ, empty", REG_SZ, {}, TextValue(n, L"")},
        {"REG_SZ with a null inside", REG_SZ, embeddedNull, TextValue(n, L"1")},
        {"REG_SZ of an odd length", REG_SZ, oddText, TextValue(n, L"12")},
        {"REG_EXPAND_SZ", REG_EXPAND_SZ, TextBytes(L"0", true), TextValue(n, L"0")},
        {"REG_DWORD", REG_DWORD, {0xfe, 0xff, 0xff, 0xff}, NumberValue(n, -2)},
        {"REG_DWORD of 3 bytes", REG_DWORD, {1, 0, 0}, other},
        {"REG_DWORD of 8 bytes", REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0}, other},
        {"REG_DWORD_BIG_ENDIAN", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}, other},
        {"REG_QWORD", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, other},
        {"REG_MULTI_SZ", REG_MULTI_SZ, TextBytes(L"1\0", true), other},
        {"REG_NONE", REG_NONE, {1}, other},
        {"REG_BINARY of 7 bytes",
         REG_BINARY,
         {1, 2, 3, 4, 5, 6, 7},
         BinaryValue(n, {1, 2, 3, 4, 5, 6, 7})},
        {"REG_BINARY of 8 bytes", REG_BINARY, DoubleBytes(52.5), BinaryValue(n, DoubleBytes(52.5))},
        {"REG_BINARY of 9 bytes",
         REG_BINARY,
         {9, 8, 7, 6, 5, 4, 3, 2, 1},
         BinaryValue(n, {9, 8, 7, 6, 5, 4, 3, 2, 1})},
        {"REG_BINARY, empty", REG_BINARY, {}, BinaryValue(n, {})},
    };
    for (const StoredFormCase& c : cases) {
        SCOPED_TRACE(c.form);
        WriteByHand(n, c.type, c.data);
        const RegistryKey key(HKEY_CURRENT_USER, subKey_);
        ExpectSameValue(key.Read(n), c.expected);
        const RawValue raw = key.ReadRaw(n);
        EXPECT_EQ(raw.Type, c.type);
        EXPECT_EQ(raw.Data, c.data);
    }
}

TEST_F(Win32RegistryKeyTest, WritingAnAbsentValueDeletesItAndKeepsTheOthers) {
    RegistryKey key(HKEY_CURRENT_USER, subKey_);
    key.WriteAll({TextValue(L"A", L"1"), TextValue(L"B", L"2")});
    key.WriteAll({AbsentValue(L"A"), AbsentValue(L"NeverThere")});
    EXPECT_EQ(key.Read(L"A").Kind, ValueKind::Absent);
    ExpectSameValue(key.Read(L"B"), TextValue(L"B", L"2"));
    EXPECT_EQ(ValueNames(), std::vector<std::wstring>{L"B"});
}

// A value name longer than the registry allows (16383 characters) cannot be
// written: the values written before it in the same call get back their old
// type and bytes, or go again.
TEST_F(Win32RegistryKeyTest, AFailedWriteLeavesEveryValueAsItWas) {
    WriteByHand(L"IntegerDegrees", REG_DWORD, {0, 0, 0, 0});
    WriteByHand(L"Longitude", REG_BINARY, DoubleBytes(13.4));
    const std::wstring tooLong(16384, L'x');
    RegistryKey key(HKEY_CURRENT_USER, subKey_);
    try {
        key.WriteAll({TextValue(L"IntegerDegrees", L"1"),
                      BinaryValue(L"Longitude", DoubleBytes(-1)),
                      BinaryValue(L"Latitude", DoubleBytes(52.5)),
                      TextValue(L"IntegerDegrees", L"0"), TextValue(tooLong, L"")});
        FAIL() << "the write of an impossible name succeeded";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Failed to set data for '" + std::string(16384, 'x') + "'");
    }
    const RegistryKey reread(HKEY_CURRENT_USER, subKey_);
    const RawValue degrees = reread.ReadRaw(L"IntegerDegrees");
    EXPECT_EQ(degrees.Type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(degrees.Data, (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(reread.ReadRaw(L"Longitude").Data, DoubleBytes(13.4));
    EXPECT_FALSE(reread.ReadRaw(L"Latitude").Exists);
    EXPECT_EQ(ValueNames().size(), 2u);
}

TEST_F(Win32RegistryKeyTest, AValueOfAnotherTypeIsNeverWrittenAndNeitherAreTheOthers) {
    Value other = AbsentValue(L"Strange");
    other.Kind = ValueKind::Other;
    RegistryKey key(HKEY_CURRENT_USER, subKey_);
    EXPECT_THROW(key.WriteAll({TextValue(L"A", L"1"), other}), ERegistryException);
    EXPECT_TRUE(ValueNames().empty());
}

// The key deleted behind the program's back: every read and write fails with
// the value's name in the message (UTF-8), and nothing is created again.
TEST_F(Win32RegistryKeyTest, AKeyDeletedWhileOpenFailsToGetAndSetData) {
    RegistryKey key(HKEY_CURRENT_USER, subKey_);
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, subKey_.c_str()), ERROR_SUCCESS);
    try {
        (void)key.Read(L"L\u00e4ngengrad");
        FAIL() << "a read from a deleted key succeeded";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to get data for 'L\xc3\xa4ngengrad'");
    }
    EXPECT_THROW(key.WriteAll({TextValue(L"IntegerDegrees", L"1")}), ERegistryException);
    EXPECT_FALSE(KeyExists());
}

TEST_F(Win32RegistryKeyTest, AKeyThatCannotBeCreatedIsAnError) {
    try {
        const RegistryKey key(HKEY_CURRENT_USER, L"\\Software\\Quillon");
        FAIL() << "a key with an empty first name was created";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to create key \\Software\\Quillon");
    }
}

}  // namespace
