#include "platform/zvmate/zvmate.h"

#include <filesystem>
#include <string>

#include "platform/win/files.h"
#include "platform/win/known_folders.h"
#include "platform/win/registry.h"

namespace {

std::string UserDatabaseName() {
    std::string name = "user.material.dat";
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "software\\ZEV\\Kalvion", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return name;
    char buffer[1024] = {};
    DWORD size = sizeof(buffer) - 1;
    DWORD type = REG_NONE;
    if (RegQueryValueExA(key, "usermatdoc", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ && buffer[0] != '\0') {
        name = buffer;
    }
    RegCloseKey(key);
    return name;
}

}  // namespace

ZVHANDLE ZVMATE_OpenStandard() {
    const ZVHANDLE doc = ZVDOM_OpenDoc(KnownInstallDir() + "/material.dat");
    return ZVDOM_GetRootElement(doc);
}

ZVHANDLE ZVMATE_OpenUser(BOOL) {
    std::string path = NativePath(UserDatabaseName());
    if (!std::filesystem::path(path).is_absolute()) path = UserFolderPath() + "/" + path;
    std::error_code ec;
    const std::string existing = ResolveExistingPath(path);
    if (!std::filesystem::exists(existing, ec)) return ZVDOM_GetRootElement(ZVDOM_CreateDoc(path));
    return ZVDOM_GetRootElement(ZVDOM_OpenDoc(existing));
}

void ZVMATE_Close(ZVHANDLE root) {
    if (root != 0) ZVDOM_CloseDoc(ZVDOM_GetDocument(root));
}
