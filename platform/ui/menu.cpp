/*
 * Keeps popup menus as lists of items in one process-wide table keyed by handle, and runs them
 * without drawing anything. To track a menu, its tree is flattened into a list of paths, the
 * answer service picks an id, and the id is checked against that list before it is returned or
 * sent to the owner.
 */
#include "platform/ui/menu.h"

#include <map>
#include <vector>

#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace {

struct MenuItem {
    UINT flags;
    UINT_PTR id;
    std::string text;
};

std::map<HMENU, std::vector<MenuItem>>& Menus() {
    static std::map<HMENU, std::vector<MenuItem>> menus;
    return menus;
}

// Lists a submenu's own entry, with id 0, before its contents: "View", then "View\Zoom". The depth
// limit ends the walk when a menu contains itself.
void Flatten(HMENU menu, const std::string& prefix, std::vector<MenuItemView>& out, int depth) {
    auto it = Menus().find(menu);
    if (it == Menus().end() || depth > 16) return;
    for (const MenuItem& item : it->second) {
        const std::string path = prefix.empty() ? item.text : prefix + "\\" + item.text;
        if (item.flags & MF_POPUP) {
            out.push_back({path, 0, item.flags});
            Flatten(reinterpret_cast<HMENU>(item.id), path, out, depth + 1);
        } else {
            out.push_back({item.flags & MF_SEPARATOR ? std::string() : path, item.id, item.flags});
        }
    }
}

}  // namespace

HMENU CreatePopupMenu() {
    static std::uintptr_t next = 0x5000;
    next += 0x10;
    HMENU h = reinterpret_cast<HMENU>(next);
    // Indexing creates the empty item list, and that entry is what makes the handle a valid menu.
    Menus()[h];
    return h;
}

HMENU CreateMenu() {
    return CreatePopupMenu();
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const std::string& text) {
    auto it = Menus().find(menu);
    if (it == Menus().end()) return FALSE;
    it->second.push_back({flags, item, text});
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    auto it = Menus().find(menu);
    return it == Menus().end() ? -1 : static_cast<int>(it->second.size());
}

BOOL IsMenu(HMENU menu) {
    return Menus().count(menu) ? TRUE : FALSE;
}

BOOL DestroyMenu(HMENU menu) {
    auto it = Menus().find(menu);
    if (it == Menus().end()) return FALSE;
    // The items are taken out and the entry erased before the recursion, which changes the same
    // table. A menu reached again through its own submenus is then no longer found, so the
    // recursion ends.
    const std::vector<MenuItem> items = std::move(it->second);
    Menus().erase(it);
    for (const MenuItem& item : items)
        if (item.flags & MF_POPUP) DestroyMenu(reinterpret_cast<HMENU>(item.id));
    return TRUE;
}

UINT_PTR TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu)) return 0;
    MenuRequest request{owner, POINT{x, y}, {}};
    Flatten(menu, "", request.items, 0);
    UINT_PTR id = AnswerMenu(request);
    // Only an enabled command of this menu can be chosen.
    bool known = false;
    for (const MenuItemView& item : request.items)
        if (id && item.id == id && !(item.flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED))) known = true;
    if (!known) id = 0;
    // An answer that was refused counts as a dismissal in both modes.
    if (flags & TPM_RETURNCMD) return id;
    if (id) SendMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    return id ? TRUE : FALSE;
}
