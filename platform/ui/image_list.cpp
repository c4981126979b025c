#include "platform/ui/image_list.h"

#include <map>
#include <utility>

#include "platform/ui/resources.h"

namespace {

std::map<HIMAGELIST, CImageList*>& Lists() {
    // Never destroyed: objects of other libraries may still use it while statics go away.
    static auto& lists = *new std::map<HIMAGELIST, CImageList*>;
    return lists;
}

}  // namespace

CImageList::~CImageList() {
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
    auto it = Lists().find(list);
    return it == Lists().end() ? nullptr : it->second;
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    if (m_hImageList || cx <= 0 || cy <= 0) return FALSE;
    static std::uintptr_t next = 0x3000;
    next += 0x10;
    m_hImageList = reinterpret_cast<HIMAGELIST>(next);
    m_size = SIZE{cx, cy};
    Lists()[m_hImageList] = this;
    return TRUE;
}

int CImageList::Add(HICON icon) {
    if (!m_hImageList || !GetImageInfo(icon, nullptr, nullptr)) return -1;
    m_icons.push_back(icon);
    return static_cast<int>(m_icons.size()) - 1;
}

int CImageList::GetImageCount() const {
    return static_cast<int>(m_icons.size());
}

HICON CImageList::GetIcon(int index) const {
    return index >= 0 && index < GetImageCount() ? m_icons[static_cast<std::size_t>(index)] : nullptr;
}

COLORREF CImageList::SetBkColor(COLORREF color) {
    return std::exchange(m_bkColor, color);
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    Lists().erase(m_hImageList);
    m_hImageList = nullptr;
    m_icons.clear();
    return TRUE;
}
