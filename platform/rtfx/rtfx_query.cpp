#include <algorithm>
#include <cstdlib>
#include <optional>

#include <unistd.h>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/rtfx/rtf_settings.h"
#include "platform/rtfx/rtf_writer_state.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/files.h"
#include "platform/win/known_folders.h"
#include "platform/win/registry.h"

namespace {

constexpr const char* kStoreKey = "software\\ZEV\\ZEVRTFX";

// The settings the store keeps, by the name behind "gets/" or "sets/".
constexpr const char* kSettings[] = {"Lister",    "Customer0", "Customer1", "Customer2",
                                     "Customer3", "Customer4", "Vorlage"};
// The user's own choice of the global cross-section database ("getp/", "setp/"), kept
// apart from the installation's "Profil2" so that callers can tell the two apart.
constexpr const char* kUserProfile = "UserProfil2";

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
    const LONG result =
        RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ || size == 0) return false;
    value.assign(data, strnlen(data, size));
    return true;
}

bool Store(const std::string& name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kStoreKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LONG result =
        RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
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

// The path without the extension of its last component.
std::string WithoutExtension(const std::string& path) {
    const std::string name = PathNamePart(path);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return path;
    return path.substr(0, path.size() - name.size() + dot);
}

bool FileExists(const std::string& path) {
    const std::string resolved = ResolveExistingPath(path);
    return ::access(resolved.c_str(), F_OK) == 0;
}

}  // namespace

std::optional<std::string> ReadRtfSetting(const std::string& name) {
    std::string value;
    if (ReadStored(name, value)) return value;
    return std::nullopt;
}

std::string RtfTemplatePath() {
    std::string value;
    return ReadStored("Vorlage", value) ? value : KnownInstallDir() + "/Standard Vorlage.rtf";
}

int RtfQuery(const char* key, char* buffer, int size) {
    if (!key) return 0;
    const std::string_view query = key;
    if (query == "Option/call") {
        std::string value;
        return ReadStored("call", value) ? std::atoi(value.c_str()) : 0;
    }
    if (size == 0) {
        if (!buffer) return 0;
        if (query == "setp/Profil2") return Store(kUserProfile, buffer) ? 1 : 0;
        if (query.substr(0, 5) != "sets/" || !IsSetting(query.substr(5))) return 0;
        return Store(std::string(query.substr(5)), buffer) ? 1 : 0;
    }
    std::string value;
    if (query.substr(0, 5) == "gets/" && IsSetting(query.substr(5))) {
        const std::string name(query.substr(5));
        if (ReadStored(name, value)) return Answer(value, buffer, size);
        if (name == "Lister") return Answer(ExeDir() + "/velmir", buffer, size);
        return 0;  // the caller's pre-filled default stays
    }
    if (query == "vorlage") return Answer(RtfTemplatePath(), buffer, size);
    if (query == "gets/Profil2") {
        if (!ReadStored("Profil2", value)) value = KnownInstallDir() + "/profil.kvw";
        return FileExists(value) ? Answer(value, buffer, size) : 0;
    }
    if (query == "getp/Profil2") return ReadStored(kUserProfile, value) ? Answer(value, buffer, size) : 0;
    const std::string& current = TheRtfWriter().announcedPath;
    if (query == "file/fe") return current.empty() ? 0 : Answer(current, buffer, size);
    if (query == "file/f" || query == "file/dpf") {
        return current.empty() ? 0 : Answer(WithoutExtension(current), buffer, size);
    }
    if (query == "Common") return Answer(KnownInstallDir() + "/", buffer, size);
    if (query == "prog/dp") return Answer(ExeDir() + "/", buffer, size);
    if (query == "ProductVersion/TRAMVEL") return Answer("2017,1", buffer, size);
    return 0;
}
