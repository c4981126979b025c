// Image lists: placeholder icons in order, with a size, a background colour and a
// handle that tree and list controls keep.
#pragma once

#include <vector>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

inline constexpr UINT ILC_COLOR8 = 0x0008;
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

class ZEV_API CImageList {
public:
    CImageList() = default;
    virtual ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    static CImageList* FromHandle(HIMAGELIST list);
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // The index of the new image, -1 for no icon or no list.
    int Add(HICON icon);
    int GetImageCount() const;
    HICON GetIcon(int index) const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    SIZE GetImageSize() const { return m_size; }
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;

private:
    std::vector<HICON> m_icons;
    SIZE m_size;
    COLORREF m_bkColor = CLR_NONE;
};
