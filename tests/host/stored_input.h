// The values a saved position holds below its "input", for the edit tests that check what a
// script's save wrote.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

// An attribute of an element below "input" (path parts joined by '/'; empty: "input" itself);
// "(none)" when there is no such element.
inline std::string StoredInput(const std::string& position, const std::string& path, const char* key) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVHANDLE element = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    std::size_t at = 0;
    while (element && at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        element = ZVDOM_FindFirstChild(element, part);
        at = slash == std::string::npos ? path.size() : slash + 1;
    }
    const std::string value = element ? ZVDOM_GetString(element, key) : std::string("(none)");
    ZVDOM_CloseDoc(doc);
    return value;
}

// A value a save is expected to have stored.
struct SStoredInput {
    const char* path;
    const char* key;
    const char* value;
};
