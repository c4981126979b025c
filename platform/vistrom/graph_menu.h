// A graph's context menu: entries in the order added. A "\" in a text separates the title
// of a submenu from the entry; an entry that is not checkable, or whose text is
// "-------", is a separator.
#pragma once

#include <string>
#include <vector>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

inline constexpr const char* kMenuSeparatorText = "-------";

struct ZEV_API GraphMenuItem {
    std::string text;
    int id = 0;
    int checkable = 0;  // 3D: enabled
    int checked = 0;
    bool separator = false;
    std::string Submenu() const;  // "" when the entry is on the top level
    std::string Label() const;    // the entry's own text
};

using GraphMenu = std::vector<GraphMenuItem>;

// The entry that carries the command id and is no separator, or null.
ZEV_API const GraphMenuItem* FindMenuCommand(const GraphMenu& menu, int id);
