#include "framework/position/value_path.h"

namespace {

ZVHANDLE ChildByDesc(ZVHANDLE parent, const std::string& desc, const char* newName) {
    ZVHANDLE child = ZVDOM_FindFirstChildWithAttr(parent, "desc", desc);
    if (!child) {
        child = ZVDOM_AddChildElement(parent, newName);
        ZVDOM_SetString(child, "desc", desc);
    }
    return child;
}

}  // namespace

void WriteValueByPath(ZVHANDLE element, const std::string& path, const std::string& desc,
                      const std::string& varName, double value, const std::string& unit) {
    if (!element) return;
    // Walked in a loop: a path of any depth needs no stack.
    std::string::size_type start = 0;
    for (auto slash = path.find('\\'); slash != std::string::npos; slash = path.find('\\', start)) {
        element = ChildByDesc(element, path.substr(start, slash - start), "folder");
        start = slash + 1;
    }
    ZVHANDLE child = ChildByDesc(element, desc, "value");
    ZVDOM_SetString(child, "varName", varName);
    ZVDOM_SetDouble(child, "val", value);
    ZVDOM_SetString(child, "unit", unit);
}
