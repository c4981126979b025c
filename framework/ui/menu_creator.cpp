#include "framework/ui/menu_creator.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/menu.h"

namespace {

using EntryList = std::vector<std::unique_ptr<CMenuCreator::CEntry>>;

// Appends the entries to `menu`, each entry with children as a submenu of its own.
void AppendEntries(HMENU menu, const EntryList& entries) {
    for (const auto& entry : entries) {
        if (!entry->children.empty()) {
            HMENU sub = CreatePopupMenu();
            AppendEntries(sub, entry->children);
            AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), entry->strText);
        } else {
            AppendMenu(menu, entry->nFlags, entry->nId, entry->strText);
        }
    }
}

}  // namespace

CMenuCreator::CMenuCreator() = default;

CMenuCreator::~CMenuCreator() = default;

void CMenuCreator::AddItem(const std::string& path, UINT nId, BOOL bSeparator, BOOL bChecked) {
    if (path.empty()) return;
    EntryList* level = &m_entries;
    CEntry* parent = nullptr;
    std::string_view rest = path;
    for (;;) {
        const std::size_t cut = rest.find('\\');
        const std::string_view component = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        auto found = std::find_if(level->begin(), level->end(),
                                  [&](const auto& entry) { return entry->strText == component; });
        CEntry* entry = found != level->end() ? found->get() : nullptr;
        if (!entry) {
            auto made = std::make_unique<CEntry>();
            made->strText = std::string(component);
            made->pParent = parent;
            if (rest.empty()) {
                made->nId = nId;
                made->nFlags = (bSeparator ? MF_SEPARATOR : 0) | (bChecked ? MF_CHECKED : 0);
            }
            entry = made.get();
            level->push_back(std::move(made));
        }
        if (rest.empty()) return;
        level = &entry->children;
        parent = entry;
    }
}

UINT CMenuCreator::TrackPopup(int x, int y, HWND hWnd) {
    HMENU menu = CreatePopupMenu();
    AppendEntries(menu, m_entries);
    const UINT_PTR chosen = TrackPopupMenu(menu, TPM_NONOTIFY | TPM_RETURNCMD, x, y, 0, hWnd, nullptr);
    DestroyMenu(menu);
    return static_cast<UINT>(chosen);
}
