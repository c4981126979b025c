// A stored value of a position file, as the tests of the edit scripts read it after a save.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

// An attribute of the saved position: of `section` itself (element "") or of one of its
// descendants named by a path ("First_0/GruppeFi"); "(none)" where there is no such value.
inline std::string Saved(const std::string& position, const std::string& element, const char* key,
                         const char* section = "input") {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), section);
    if (!element.empty()) {
        std::size_t from = 0;
        while (e != 0 && from <= element.size()) {
            const std::size_t slash = element.find('/', from);
            e = ZVDOM_FindFirstChild(e, element.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
    }
    const std::string value = e != 0 && ZVDOM_DoesAttributeExist(e, key) ? ZVDOM_GetString(e, key) : "(none)";
    ZVDOM_CloseDoc(doc);
    return value;
}

// A value a save is expected to have stored.
struct SStoredInput {
    const char* path;
    const char* key;
    const char* value;
};
