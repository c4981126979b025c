// The tab control of the main input dialogs whose pages keep a fixed id while single
// pages are hidden and shown again: each page's tab is inserted at the position of its
// id, so the visible tabs keep the order of their ids, and the owner selects and asks by
// page id instead of by tab position.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/tab_ctrl.h"

class CZEVTabCtrl : public CTabCtrl {
public:
    struct Page {
        int nTabIndex = -1;  // position of the page's tab, -1 while hidden
        int nId = 0;
        std::string strText;
        bool bVisible = true;
    };

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Inserts the page's tab at position nId; returns nId.
    int AddPage(int nId, const std::string& strText);
    // Ids that no page has change nothing.
    void HidePage(int nId);
    void ShowPage(int nId);
    BOOL IsPageVisible(int nId) const;
    // The id of the page whose tab is selected; -1 when no tab is selected.
    int GetCurSelId() const;
    // Selects the page's tab (no tab for a hidden page) and returns the id that was
    // selected before; -1 and no change for an id that no page has.
    int SelectPageById(int nId);
    // Index of the first matching record, -1 when none.
    int FindByTabIndex(int nTabIndex) const;
    int FindById(int nId) const;

    const std::vector<Page>& GetPages() const { return m_pages; }

private:
    // Deletes all tabs and inserts those of the visible pages again, in the list's order.
    void RebuildTabs();
    int IdAtTab(int nTabIndex) const;

    std::vector<Page> m_pages;
};
