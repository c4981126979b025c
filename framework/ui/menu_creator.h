// The context menu of one right click, built from item paths such as "Ausrichtung\Links":
// every backslash opens a submenu. A builder lives on the stack: items are added, the menu
// is tracked once and the builder goes away.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

class CMenuCreator {
public:
    // One level of an item path. An entry with children is shown as a submenu and its own
    // flags and id are ignored; one without is a command or a separator.
    struct CEntry {
        std::string strText;
        UINT nFlags = 0;  // MF_SEPARATOR and/or MF_CHECKED of a leaf
        UINT nId = 0;     // 0 for an entry made as an intermediate level
        std::vector<std::unique_ptr<CEntry>> children;
        CEntry* pParent = nullptr;
    };

    CMenuCreator();
    virtual ~CMenuCreator();
    CMenuCreator(const CMenuCreator&) = delete;
    CMenuCreator& operator=(const CMenuCreator&) = delete;

    // Adds the item at the backslash-separated path. A path that already exists keeps its
    // first id and flags; an empty path adds nothing.
    void AddItem(const std::string& path, UINT nId, BOOL bSeparator = FALSE, BOOL bChecked = FALSE);
    // Shows the menu at the screen point for the owner; the chosen id, 0 when dismissed.
    UINT TrackPopup(int x, int y, HWND hWnd);

    const std::vector<std::unique_ptr<CEntry>>& GetEntries() const { return m_entries; }

private:
    std::vector<std::unique_ptr<CEntry>> m_entries;
};
