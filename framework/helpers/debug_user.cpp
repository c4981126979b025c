#include "framework/helpers/debug_user.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/system/registry.h"
#include "framework/system/settings_store.h"

BOOL IsDebugUser() {
    const char* user = std::getenv(kDebugUserVariable);
    if (!user || !*user) return FALSE;
    std::string names;
    CRegistry registry;
    if (!registry.Connect(HKEY_LOCAL_MACHINE) || !registry.OpenKey(kSettingsKey, KEY_READ) ||
        !registry.GetString(kDebugUsersSetting, names)) {
        return FALSE;
    }
    std::string_view rest = names;
    for (;;) {
        const size_t end = rest.find(';');
        if (rest.substr(0, end) == user) return TRUE;
        if (end == std::string_view::npos) return FALSE;
        rest.remove_prefix(end + 1);
    }
}
