#include "platform/win/registry.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/win/known_folders.h"
#include "tests/support/zev_folders.h"

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class RegistryTest : public ::testing::Test {
protected:
    HKEY Create(HKEY root, const char* path, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition), 0);
        return key;
    }
    static LONG SetString(HKEY key, const char* name, const std::string& text) {
        return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }
    static std::string GetString(HKEY key, const char* name, LONG* result = nullptr) {
        char buffer[256] = {};
        DWORD size = sizeof buffer;
        DWORD type = 0;
        const LONG r = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        if (result) *result = r;
        return r == 0 ? std::string(buffer) : std::string("<missing>");
    }

    ZevFolders folders;
};

TEST_F(RegistryTest, HivesLiveInTheUserAndInstallationFolders) {
    EXPECT_EQ(RegHiveFile(HKEY_CURRENT_USER), folders.user() + "/registry/HKCU.reg");
    EXPECT_EQ(RegHiveFile(HKEY_LOCAL_MACHINE), folders.install() + "/registry/HKLM.reg");
    EXPECT_EQ(RegHiveFile(HKEY_USERS), "");
}

TEST_F(RegistryTest, KeyPathsCompareCaseInsensitivelyAndPersist) {
    DWORD disposition = 0;
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV\\Mirbel2005", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetString(key, "formatOutput", "1"), 0);
    EXPECT_EQ(RegCloseKey(key), 0);

    HKEY again = Create(HKEY_CURRENT_USER, "Software\\zev\\mirbel2005", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(GetString(again, "FORMATOUTPUT"), "1");
    RegCloseKey(again);

    const std::string text = TempDir::Read(RegHiveFile(HKEY_CURRENT_USER));
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\software\\ZEV\\Mirbel2005]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"formatOutput\"=\"1\""), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(RegHiveFile(HKEY_LOCAL_MACHINE)));
}

TEST_F(RegistryTest, TypedValuesRoundTripThroughTheFile) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "software\\ZEV\\Kalvion");
    const DWORD number = 127;
    const BYTE binary[] = {0x00, 0xff, 0x10};
    const char multi[] = "a\0bc\0";  // with the closing zero of the literal: a,0,b,c,0,0
    const std::string awkward = "C:\\Pfad \"mit\" Anführung";
    ASSERT_EQ(RegSetValueExA(key, "dispFlags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), 0);
    ASSERT_EQ(RegSetValueExA(key, "blob", 0, REG_BINARY, binary, sizeof binary), 0);
    ASSERT_EQ(RegSetValueExA(key, "projectLRU", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi), 6), 0);
    ASSERT_EQ(SetString(key, "", awkward), 0);
    ASSERT_EQ(RegSetValueExA(key, "lines", 0, REG_SZ, reinterpret_cast<const BYTE*>("a\nb"), 4), 0);
    RegCloseKey(key);

    HKEY read = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\zev\\kalvion", 0, KEY_READ, &read), 0);
    BYTE data[16] = {};
    DWORD size = sizeof data, type = 0;
    ASSERT_EQ(RegQueryValueExA(read, "dispFlags", nullptr, &type, data, &size), 0);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    DWORD readNumber = 0;
    std::memcpy(&readNumber, data, 4);
    EXPECT_EQ(readNumber, 127u);
    size = sizeof data;
    ASSERT_EQ(RegQueryValueExA(read, "blob", nullptr, &type, data, &size), 0);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("\x00\xff\x10", 3));
    size = sizeof data;
    ASSERT_EQ(RegQueryValueExA(read, "projectLRU", nullptr, &type, data, &size), 0);
    EXPECT_EQ(type, REG_MULTI_SZ);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("a\0bc\0\0", 6));
    EXPECT_EQ(GetString(read, ""), awkward);
    EXPECT_EQ(GetString(read, "lines"), "a\nb");
    RegCloseKey(read);
}

TEST_F(RegistryTest, ShortBufferAsksForMoreData) {
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV\\LGV");
    SetString(key, "ZEV Eingabe", "deutsch");
    char small[4];
    DWORD size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "ZEV Eingabe", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "ZEV Eingabe", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, 8u);
    LONG result = 0;
    EXPECT_EQ(GetString(key, "missing", &result), "<missing>");
    EXPECT_EQ(result, ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerateDeleteAndQueryInfo) {
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV");
    RegCloseKey(Create(key, "Mirbel2005\\Wevo"));
    RegCloseKey(Create(key, "Kalvion"));
    SetString(key, "first", "1");
    SetString(key, "second", "22");

    char name[64];
    DWORD length = sizeof name;
    ASSERT_EQ(RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "Mirbel2005");
    EXPECT_EQ(length, 10u);
    length = sizeof name;
    ASSERT_EQ(RegEnumKeyExA(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "Kalvion");
    length = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    length = sizeof name;
    DWORD type = 0;
    ASSERT_EQ(RegEnumValueA(key, 1, name, &length, nullptr, &type, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "second");
    EXPECT_EQ(type, REG_SZ);

    DWORD subKeys = 0, values = 0, longestKey = 0, longestData = 0;
    ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &longestKey, nullptr, &values,
                               nullptr, &longestData, nullptr, nullptr),
              0);
    EXPECT_EQ(subKeys, 2u);
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(longestKey, 10u);
    EXPECT_EQ(longestData, 3u);

    EXPECT_EQ(RegDeleteKeyA(key, "mirbel2005"), ERROR_ACCESS_DENIED);  // it still has a sub key
    EXPECT_EQ(RegDeleteKeyA(key, "Mirbel2005\\WEVO"), 0);
    EXPECT_EQ(RegDeleteKeyA(key, "Mirbel2005"), 0);
    EXPECT_EQ(RegDeleteKeyA(key, "Mirbel2005"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "FIRST"), 0);
    EXPECT_EQ(RegDeleteValueA(key, "first"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DeletedKeyAndUnknownHandlesAnswerSafely) {
    HKEY key = Create(HKEY_CURRENT_USER, "software\\Gone");
    HKEY parent = Create(HKEY_CURRENT_USER, "software");
    EXPECT_EQ(RegDeleteKeyA(parent, "gone"), 0);
    EXPECT_EQ(SetString(key, "x", "1"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), 0);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetString(key, "x", "1"), ERROR_INVALID_HANDLE);
    HKEY none = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\missing", 0, KEY_READ, &none),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(parent);
}

TEST_F(RegistryTest, DamagedHiveReadsAsFarAsItParsesAndIsKeptUntilAWrite) {
    std::filesystem::create_directories(folders.user() + "/registry");
    const std::string file = RegHiveFile(HKEY_CURRENT_USER);
    const std::string damaged =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\software\\ZEV]\n\"good\"=\"yes\"\n"
        "\"bad\"=qqq\n\"later\"=\"lost\"\n";
    WriteFile(file, damaged);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\zev", 0, KEY_READ, &key), 0);
    EXPECT_EQ(GetString(key, "good"), "yes");
    EXPECT_EQ(GetString(key, "later"), "<missing>");
    RegCloseKey(key);
    EXPECT_EQ(TempDir::Read(file), damaged);

    WriteFile(file, "not a registry file at all");
    key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    key = Create(HKEY_CURRENT_USER, "software");
    EXPECT_EQ(TempDir::Read(file), "not a registry file at all");  // an opened key writes nothing
    EXPECT_EQ(SetString(key, "v", "1"), 0);
    EXPECT_NE(TempDir::Read(file).find("\"v\"=\"1\""), std::string::npos);
    RegCloseKey(key);
}

TEST_F(RegistryTest, MemoryRootsAndUnsupportedServices) {
    HKEY remote = nullptr;
    EXPECT_EQ(RegConnectRegistryA("server", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &remote), 0);
    EXPECT_EQ(remote, HKEY_LOCAL_MACHINE);
    HKEY users = Create(HKEY_USERS, "x");
    EXPECT_EQ(SetString(users, "v", "memory"), 0);
    EXPECT_EQ(GetString(users, "v"), "memory");
    EXPECT_EQ(RegSaveKeyA(users, "file", nullptr), ERROR_CALL_NOT_IMPLEMENTED);
    EXPECT_EQ(RegNotifyChangeKeyValue(users, TRUE, 0, nullptr, FALSE), ERROR_CALL_NOT_IMPLEMENTED);
    RegCloseKey(users);
    char name[260];
    DWORD size = sizeof name;
    EXPECT_TRUE(GetComputerNameA(name, &size));
    EXPECT_EQ(std::string(name), LocalComputerName());
}

TEST_F(RegistryTest, ExportTextReadsBackIntoTheSameKeys) {
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\ZEV\\Mirbel2005\\Wevo");
    SetString(key, "iZoom", "9");
    RegCloseKey(key);
    const std::string text = RegExportText(HKEY_CURRENT_USER, "SOFTWARE\\zev");
    EXPECT_EQ(text,
              "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEV]\n\n"
              "[HKEY_CURRENT_USER\\Software\\ZEV\\Mirbel2005]\n\n"
              "[HKEY_CURRENT_USER\\Software\\ZEV\\Mirbel2005\\Wevo]\n\"iZoom\"=\"9\"\n");
    EXPECT_EQ(RegExportText(HKEY_CURRENT_USER, "software\\none"), "Windows Registry Editor Version 5.00\n");
}

}  // namespace
