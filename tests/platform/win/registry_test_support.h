// Helpers of the registry tests: keys and string values through the registry functions, the
// suite's folders in a temporary folder, and the hive file read back as another process
// would read it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/registry.h"
#include "tests/support/zev_folders.h"

class RegistryTest : public ::testing::Test {
protected:
    static HKEY Create(HKEY root, const char* path, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition), 0)
            << path;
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
    // A string value of a key given by its path, "<missing>" when the key or value is missing.
    static std::string ReadString(HKEY root, const char* path, const char* name) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != 0) return "<missing>";
        std::string text = GetString(key, name);
        RegCloseKey(key);
        return text;
    }
    // Replaces the hive file with the given text as another process would: a new file
    // renamed over the old one.
    static void ReplaceHive(HKEY root, const std::string& text) {
        const std::string file = RegHiveFile(root);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        TempDir::WriteAt(file + ".other", text);
        std::filesystem::rename(file + ".other", file);
    }
    // Makes the registry read the hive file again, as a process that starts now would.
    static void Reread(HKEY root) { ReplaceHive(root, TempDir::Read(RegHiveFile(root))); }

    ZevFolders folders;
};
