#include "framework/ui/zev_tab_ctrl.h"

const CRuntimeClass* CZEVTabCtrl::GetThisClass() {
    // Made by name, as the class library's dynamic creation does; the caller owns it.
    static const CRuntimeClass c{"CZEVTabCtrl", CTabCtrl::GetThisClass(),
                                 []() -> void* { return new CZEVTabCtrl; }};
    return &c;
}
const CRuntimeClass* CZEVTabCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

int CZEVTabCtrl::AddPage(int nId, const std::string& strText) {
    const LONG position = InsertItem(nId, strText);
    m_pages.push_back(Page{static_cast<int>(position), nId, strText, true});
    return nId;
}

void CZEVTabCtrl::HidePage(int nId) {
    const int i = FindById(nId);
    if (i < 0) return;
    m_pages[static_cast<std::size_t>(i)].bVisible = false;
    RebuildTabs();
}

void CZEVTabCtrl::ShowPage(int nId) {
    const int i = FindById(nId);
    if (i < 0) return;
    m_pages[static_cast<std::size_t>(i)].bVisible = true;
    RebuildTabs();
}

BOOL CZEVTabCtrl::IsPageVisible(int nId) const {
    const int i = FindById(nId);
    return i >= 0 && m_pages[static_cast<std::size_t>(i)].bVisible ? TRUE : FALSE;
}

void CZEVTabCtrl::RebuildTabs() {
    DeleteAllItems();
    const std::vector<Page> pages = std::move(m_pages);
    m_pages.clear();
    for (const Page& page : pages) {
        if (page.bVisible)
            m_pages.push_back(
                Page{static_cast<int>(InsertItem(page.nId, page.strText)), page.nId, page.strText, true});
        else
            m_pages.push_back(Page{-1, page.nId, page.strText, false});
    }
}

// With no tab selected no page is current: the hidden pages' index -1 must not match.
int CZEVTabCtrl::IdAtTab(int nTabIndex) const {
    if (nTabIndex < 0) return -1;
    const int i = FindByTabIndex(nTabIndex);
    return i < 0 ? -1 : m_pages[static_cast<std::size_t>(i)].nId;
}

int CZEVTabCtrl::GetCurSelId() const {
    return IdAtTab(GetCurSel());
}

int CZEVTabCtrl::SelectPageById(int nId) {
    const int i = FindById(nId);
    if (i < 0) return -1;
    const int previous = GetCurSelId();
    SetCurSel(m_pages[static_cast<std::size_t>(i)].nTabIndex);
    return previous;
}

int CZEVTabCtrl::FindByTabIndex(int nTabIndex) const {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].nTabIndex == nTabIndex) return static_cast<int>(i);
    return -1;
}

int CZEVTabCtrl::FindById(int nId) const {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].nId == nId) return static_cast<int>(i);
    return -1;
}
