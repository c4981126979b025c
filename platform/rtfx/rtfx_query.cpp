#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/rtfx/rtfx.h"
#include "platform/win/known_folders.h"
#include "platform/win/registry.h"

namespace {

constexpr const char* kStoreKey = "software\\ZEV\\ZEVRTFX";

// The settings the store keeps, by the name behind "gets/" or "sets/".
constexpr const char* kSettings[] = {"Lister", "Customer0", "Customer1", "Customer2",
                                     "Customer3", "Customer4", "Vorlage"};

bool IsSetting(std::string_view name) {
    for (const char* setting : kSettings) {
        if (name == setting) return true;
    }
    return false;
}

bool ReadStored(const std::string& name, std::string& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kStoreKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char data[4096];
    DWORD size = sizeof data;
    DWORD type = 0;
    const LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ || size == 0) return false;
    value.assign(data, strnlen(data, size));
    return true;
}

bool Store(const std::string& name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kStoreKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    const LONG result = RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

int Answer(const std::string& value, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string ExeDir() {
    const std::string program = ProgramFilePath();
    return program.substr(0, program.find_last_of('/'));
}

}  // namespace

int RtfQuery(const char* key, char* buffer, int size) {
    if (!key) return 0;
    const std::string_view query = key;
    if (size == 0) {
        if (query.substr(0, 5) != "sets/" || !IsSetting(query.substr(5)) || !buffer) return 0;
        return Store(std::string(query.substr(5)), buffer) ? 1 : 0;
    }
    std::string value;
    if (query.substr(0, 5) == "gets/" && IsSetting(query.substr(5))) {
        const std::string name(query.substr(5));
        if (ReadStored(name, value)) return Answer(value, buffer, size);
        if (name == "Lister") return Answer(ExeDir() + "/velmir", buffer, size);
        return 0;  // the caller's pre-filled default stays
    }
    if (query == "vorlage") {
        if (!ReadStored("Vorlage", value)) value = KnownInstallDir() + "/Standard Vorlage.rtf";
        return Answer(value, buffer, size);
    }
    if (query == "Common") return Answer(KnownInstallDir() + "/", buffer, size);
    if (query == "prog/dp") return Answer(ExeDir() + "/", buffer, size);
    if (query == "ProductVersion/TRAMVEL") return Answer("2017,1", buffer, size);
    return 0;
}
