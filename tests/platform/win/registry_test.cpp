/*
 * Checks an implementation of the Windows registry functions that keeps HKEY_CURRENT_USER and
 * HKEY_LOCAL_MACHINE in text files and HKEY_USERS in memory. The tests create or open a key
 * through the fixture, write and read values through its handle, and then look at the error codes
 * or at the hive file itself. The fixture's folders decide where the hive files lie, so registry
 * calls and direct file access meet at the same path. Where a test must prove what the file holds
 * rather than what memory holds, it closes its keys, calls Reread and looks them up anew.
 */
#include "platform/win/registry.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/win/known_folders.h"
#include "tests/platform/win/registry_test_support.h"

namespace {

// Binary mode keeps the line ends as given, so a later comparison with the same text holds. The
// stream is a temporary that closes at the end of the statement, so the text is in the file before
// the next registry call. The folder must already exist, as opening the stream does not create it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(RegistryTest, HivesLiveInTheUserAndInstallationFolders) {
    EXPECT_EQ(RegHiveFile(HKEY_CURRENT_USER), folders.user() + "/registry/HKCU.reg");
    EXPECT_EQ(RegHiveFile(HKEY_LOCAL_MACHINE), folders.install() + "/registry/HKLM.reg");
    // An empty path means that the root has no file behind it.
    EXPECT_EQ(RegHiveFile(HKEY_USERS), "");
}

TEST_F(RegistryTest, KeyPathsCompareCaseInsensitivelyAndPersist) {
    DWORD disposition = 0;
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV\\Mirbel2005", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetString(key, "formatOutput", "1"), 0);
    EXPECT_EQ(RegCloseKey(key), 0);

    // The same path in other letter case must find the first key, not make a second one beside it.
    HKEY again = Create(HKEY_CURRENT_USER, "Software\\zev\\mirbel2005", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(GetString(again, "FORMATOUTPUT"), "1");
    RegCloseKey(again);

    const std::string text = TempDir::Read(RegHiveFile(HKEY_CURRENT_USER));
    // The file keeps the spelling given at creation; opening the key with another spelling does
    // not change it.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\software\\ZEV\\Mirbel2005]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"formatOutput\"=\"1\""), std::string::npos) << text;
    // A write under one root must not bring the other root's file into being.
    EXPECT_FALSE(std::filesystem::exists(RegHiveFile(HKEY_LOCAL_MACHINE)));
}

TEST_F(RegistryTest, TypedValuesRoundTripThroughTheFile) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "software\\ZEV\\Kalvion");
    const DWORD number = 127;
    const BYTE binary[] = {0x00, 0xff, 0x10};
    const char multi[] = "a\0bc\0";  // with the closing zero of the literal: a,0,b,c,0,0
    // Backslashes and quotes have a meaning of their own inside the quoted strings of the file,
    // and the umlaut is not ASCII, so the text survives only if writing and reading treat them
    // alike.
    const std::string awkward = "C:\\Pfad \"mit\" Anführung";
    ASSERT_EQ(RegSetValueExA(key, "dispFlags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), 0);
    ASSERT_EQ(RegSetValueExA(key, "blob", 0, REG_BINARY, binary, sizeof binary), 0);
    ASSERT_EQ(RegSetValueExA(key, "projectLRU", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi), 6), 0);
    // An empty name addresses the key's default value.
    ASSERT_EQ(SetString(key, "", awkward), 0);
    // Four bytes: a, line feed, b and the closing zero. The data may hold a line break, unlike a
    // name, which is refused for it.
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
    // The size goes in as the buffer's capacity and comes out as the data's length, so it is reset
    // before each query. Without that, the 3 bytes of the blob would be the capacity for the 6
    // bytes of projectLRU, and that query would fail.
    size = sizeof data;
    ASSERT_EQ(RegQueryValueExA(read, "blob", nullptr, &type, data, &size), 0);
    EXPECT_EQ(type, REG_BINARY);
    // Both strings are built with an explicit length, because the first byte is zero and would end
    // a C string at once.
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
    // "deutsch" takes 7 characters and a closing zero, 8 bytes against a buffer of 4. The call
    // fails but still reports the size needed.
    EXPECT_EQ(RegQueryValueExA(key, "ZEV Eingabe", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    size = 0;
    // Without a buffer the call is a pure question for the length and succeeds, even with a size
    // of 0 passed in.
    EXPECT_EQ(RegQueryValueExA(key, "ZEV Eingabe", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, 8u);
    LONG result = 0;
    EXPECT_EQ(GetString(key, "missing", &result), "<missing>");
    EXPECT_EQ(result, ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerateDeleteAndQueryInfo) {
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV");
    // Creates two levels at once. Only Mirbel2005 is a direct child of the key, so Wevo must not
    // show up in the enumeration or the count below.
    RegCloseKey(Create(key, "Mirbel2005\\Wevo"));
    RegCloseKey(Create(key, "Kalvion"));
    SetString(key, "first", "1");
    SetString(key, "second", "22");

    char name[64];
    DWORD length = sizeof name;
    ASSERT_EQ(RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), 0);
    // Sub keys come in the order of their creation; sorted by name, Kalvion would be first.
    EXPECT_STREQ(name, "Mirbel2005");
    EXPECT_EQ(length, 10u);
    // The length went in as the buffer's size and came back as 10, the name without its zero. It
    // must be set again before the next call, or that call sees a buffer of only 10.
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
    // Names are measured without a closing zero, data with it: "Mirbel2005" gives 10, while "22"
    // gives 3 bytes.
    EXPECT_EQ(longestKey, 10u);
    EXPECT_EQ(longestData, 3u);

    EXPECT_EQ(RegDeleteKeyA(key, "mirbel2005"), ERROR_ACCESS_DENIED);  // it still has a sub key
    // A path deletes only its last key. Mirbel2005 stays, now without sub keys, so the next call
    // may delete it.
    EXPECT_EQ(RegDeleteKeyA(key, "Mirbel2005\\WEVO"), 0);
    EXPECT_EQ(RegDeleteKeyA(key, "Mirbel2005"), 0);
    EXPECT_EQ(RegDeleteKeyA(key, "Mirbel2005"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "FIRST"), 0);
    EXPECT_EQ(RegDeleteValueA(key, "first"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DeletedKeyAndUnknownHandlesAnswerSafely) {
    HKEY key = Create(HKEY_CURRENT_USER, "software\\Gone");
    // This key already exists as the parent made on the way to Gone; the call just yields a second
    // handle.
    HKEY parent = Create(HKEY_CURRENT_USER, "software");
    EXPECT_EQ(RegDeleteKeyA(parent, "gone"), 0);
    // Deleting a key does not end the handles open on it. They answer that the key is deleted and
    // can still be closed once; only after that is the handle itself invalid.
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
    // No registry call has made the folder yet, and WriteFile needs it.
    std::filesystem::create_directories(folders.user() + "/registry");
    const std::string file = RegHiveFile(HKEY_CURRENT_USER);
    // The third entry has a value that cannot be parsed. What stands before it must be readable,
    // and what follows it is lost.
    const std::string damaged =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\software\\ZEV]\n\"good\"=\"yes\"\n"
        "\"bad\"=qqq\n\"later\"=\"lost\"\n";
    WriteFile(file, damaged);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\zev", 0, KEY_READ, &key), 0);
    EXPECT_EQ(GetString(key, "good"), "yes");
    EXPECT_EQ(GetString(key, "later"), "<missing>");
    RegCloseKey(key);
    // Opening, reading and closing must leave the damaged file byte for byte as it was, so that
    // the unread rest is still there for someone to rescue.
    EXPECT_EQ(TempDir::Read(file), damaged);

    // The file changes behind the registry's back. The open below must notice that and no longer
    // find the software key it found a moment ago.
    WriteFile(file, "not a registry file at all");
    key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    key = Create(HKEY_CURRENT_USER, "software");
    EXPECT_EQ(TempDir::Read(file), "not a registry file at all");  // an opened key writes nothing
    // The first value set is the write that replaces the unreadable text with a proper hive.
    EXPECT_EQ(SetString(key, "v", "1"), 0);
    EXPECT_NE(TempDir::Read(file).find("\"v\"=\"1\""), std::string::npos);
    RegCloseKey(key);
}

TEST_F(RegistryTest, MemoryRootsAndUnsupportedServices) {
    HKEY remote = nullptr;
    EXPECT_EQ(RegConnectRegistryA("server", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
    // A null machine name means the local machine, and the root comes back unchanged as the
    // handle.
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &remote), 0);
    EXPECT_EQ(remote, HKEY_LOCAL_MACHINE);
    // With no hive file for this root, the value can only come back from memory.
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
    // The path is matched without regard to case, but the text shows the stored spelling. Each key
    // from the given one downwards gets a section, even those without values.
    const std::string text = RegExportText(HKEY_CURRENT_USER, "SOFTWARE\\zev");
    EXPECT_EQ(text,
              "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEV]\n\n"
              "[HKEY_CURRENT_USER\\Software\\ZEV\\Mirbel2005]\n\n"
              "[HKEY_CURRENT_USER\\Software\\ZEV\\Mirbel2005\\Wevo]\n\"iZoom\"=\"9\"\n");
    // A missing key is no error here: the result is the header line alone.
    EXPECT_EQ(RegExportText(HKEY_CURRENT_USER, "software\\none"), "Windows Registry Editor Version 5.00\n");
}

// A line break in a name would end its line in the hive file and lose every key after it.
TEST_F(RegistryTest, RefusesNamesWithControlCharacters) {
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV");
    ASSERT_EQ(SetString(key, "before", "kept"), 0);
    // A second key whose section would be lost if a bad name got into the file before it; the end
    // of the test looks for it.
    RegCloseKey(Create(HKEY_CURRENT_USER, "software\\ZEV\\Later"));
    const char* const kNames[] = {"line\nbreak", "carriage\rreturn", "\ttab", "nul\x01", "delete\x7f"};
    struct Operation {
        const char* what;
        LONG (*call)(HKEY key, const std::string& name);
    };
    const Operation kOperations[] = {
        {"create key",
         [](HKEY k, const std::string& n) {
             // The bad name is the second part of the path, so a check of the first part alone
             // would not catch it.
             HKEY created = nullptr;
             return RegCreateKeyExA(k, ("sub\\" + n).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                    &created, nullptr);
         }},
        {"open key",
         [](HKEY k, const std::string& n) {
             HKEY opened = nullptr;
             return RegOpenKeyExA(k, n.c_str(), 0, KEY_READ, &opened);
         }},
        {"set value", [](HKEY k, const std::string& n) { return SetString(k, n.c_str(), "x"); }},
        {"delete key", [](HKEY k, const std::string& n) { return RegDeleteKeyA(k, n.c_str()); }},
        {"delete value", [](HKEY k, const std::string& n) { return RegDeleteValueA(k, n.c_str()); }},
    };
    for (const Operation& operation : kOperations) {
        for (const char* name : kNames) {
            SCOPED_TRACE(std::string(operation.what) + " " + ::testing::PrintToString(name));
            // Open and delete must also report a bad parameter, although no such key or value
            // exists. The name is thus judged before the search, which would answer
            // ERROR_FILE_NOT_FOUND.
            EXPECT_EQ(operation.call(key, name), ERROR_INVALID_PARAMETER);
        }
    }
    RegCloseKey(key);
    Reread(HKEY_CURRENT_USER);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, "software\\ZEV", "before"), "kept");
    HKEY later = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\ZEV\\Later", 0, KEY_READ, &later), 0);
    RegCloseKey(later);
}

// Puts the separator between the parts only: "k" three times with a backslash gives k\k\k. A count
// of 0 gives an empty string.
std::string RepeatPart(const std::string& part, size_t count, const char* separator = "") {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? separator : "") + part;
    return out;
}

// 512 levels of keys, 255 characters a key name, 16,383 a value name, as on Windows.
TEST_F(RegistryTest, KeysAndValuesWithinTheRegistryLimits) {
    struct KeyCase {
        const char* what;
        std::string path;
        LONG expected;
    };
    // Each limit is tried at its last good value and one above. The umlaut takes two bytes in
    // UTF-8, so 255 of them are 510 bytes and still pass: the limit counts characters, not bytes.
    const KeyCase kKeys[] = {
        {"512 levels", RepeatPart("k", 512, "\\"), ERROR_SUCCESS},
        {"513 levels", RepeatPart("k", 513, "\\"), ERROR_INVALID_PARAMETER},
        {"100000 levels", RepeatPart("k", 100000, "\\"), ERROR_INVALID_PARAMETER},
        {"name of 255 characters", "software\\" + RepeatPart("n", 255), ERROR_SUCCESS},
        {"name of 256 characters", "software\\" + RepeatPart("n", 256), ERROR_INVALID_PARAMETER},
        {"255 umlauts", "software\\" + RepeatPart("\xC3\xA4", 255), ERROR_SUCCESS},
        {"256 umlauts", "software\\" + RepeatPart("\xC3\xA4", 256), ERROR_INVALID_PARAMETER},
    };
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.what);
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, c.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  c.expected);
        // A path beyond the limits is refused as a bad parameter, not reported as missing.
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, c.path.c_str(), 0, KEY_READ, &key),
                  c.expected == ERROR_SUCCESS ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER);
        if (c.expected == ERROR_SUCCESS) RegCloseKey(key);
    }
    // Depth counts from the root, also below an open key.
    HKEY deep = nullptr;
    // Level 500 exists because creating the path of 512 levels made all its parents.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, RepeatPart("k", 500, "\\").c_str(), 0, KEY_READ, &deep), 0);
    HKEY below = nullptr;
    // 500 + 12 = 512 levels just fits; 500 + 13 = 513 below does not, although the relative path
    // is short.
    EXPECT_EQ(RegCreateKeyExA(deep, RepeatPart("k", 12, "\\").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &below, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(below);
    EXPECT_EQ(RegCreateKeyExA(deep, RepeatPart("k", 13, "\\").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &below, nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(deep);

    struct ValueCase {
        const char* what;
        std::string name;
        LONG expected;
    };
    const ValueCase kValues[] = {
        {"16383 characters", RepeatPart("v", 16383), ERROR_SUCCESS},
        {"16384 characters", RepeatPart("v", 16384), ERROR_INVALID_PARAMETER},
    };
    HKEY key = Create(HKEY_CURRENT_USER, "software\\ZEV");
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SetString(key, c.name.c_str(), "x"), c.expected);
        EXPECT_EQ(GetString(key, c.name.c_str()), c.expected == ERROR_SUCCESS ? "x" : "<missing>");
    }
    RegCloseKey(key);

    // Everything accepted reads back from the file.
    Reread(HKEY_CURRENT_USER);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, "software\\ZEV", RepeatPart("v", 16383).c_str()), "x");
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.what);
        // Starts as null so that the handle is closed only if the open really set it.
        HKEY opened = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, c.path.c_str(), 0, KEY_READ, &opened),
                  c.expected == ERROR_SUCCESS ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER);
        if (opened) RegCloseKey(opened);
    }
}

// A key's parents exist through its section: a deep key is written once, not once per level.
TEST_F(RegistryTest, DeepKeyIsWrittenWithoutRepeatingItsParents) {
    const std::string path = RepeatPart("level", 512, "\\");
    HKEY key = Create(HKEY_CURRENT_USER, path.c_str());
    ASSERT_EQ(SetString(key, "leaf", "1"), 0);
    RegCloseKey(key);
    const std::string text = TempDir::Read(RegHiveFile(HKEY_CURRENT_USER));
    // Compares the whole file, so any extra section fails. The path is 512 * 5 + 511 = 3071
    // characters long; a section for each level would add up to 787,456 characters of paths.
    EXPECT_EQ(text,
              "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + path + "]\n\"leaf\"=\"1\"\n");
    Reread(HKEY_CURRENT_USER);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path.c_str(), "leaf"), "1");
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, RepeatPart("level", 200, "\\").c_str(), "leaf"), "<missing>");
    HKEY middle = nullptr;
    // "<missing>" above could also mean that the key itself is gone. Opening it shows that the
    // parent came back from the deep section alone, without a value.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, RepeatPart("level", 200, "\\").c_str(), 0, KEY_READ, &middle),
              0);
    RegCloseKey(middle);
}

}  // namespace
