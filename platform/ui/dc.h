// A recording device context. Nothing is drawn: every call made on it is kept as a
// record that tests and hit-testing code read back.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

class CFont;

inline constexpr UINT DFC_BUTTON = 4;
inline constexpr UINT DFCS_BUTTONCHECK = 0x0000;
inline constexpr UINT DFCS_BUTTONRADIO = 0x0004;
inline constexpr UINT DFCS_BUTTONPUSH = 0x0010;
inline constexpr UINT DFCS_INACTIVE = 0x0100;
inline constexpr UINT DFCS_CHECKED = 0x0400;
// DrawText format bits.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// TextOut alignment (SetTextAlign).
inline constexpr UINT TA_LEFT = 0x0000;
inline constexpr UINT TA_RIGHT = 0x0002;
inline constexpr UINT TA_CENTER = 0x0006;
inline constexpr UINT TA_TOP = 0x0000;
inline constexpr UINT TA_BOTTOM = 0x0008;
inline constexpr int PS_SOLID = 0;

// A pen: style, width and colour; selecting it is recorded, the lines drawn after it are its.
class ZEV_API CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color) {
        m_style = style;
        m_width = width;
        m_color = color;
        return TRUE;
    }
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

struct DcRecord {
    std::string op;  // "TextOut", "DrawText", "FillSolidRect", "DrawFrameControl", "MoveTo", "LineTo",
                     // "SelectFont", "SelectPen" (flags the width, color its colour)
    RECT rect;
    std::string text;
    UINT flags = 0;
    COLORREF color = 0;
    friend bool operator==(const DcRecord&, const DcRecord&) = default;
};

class ZEV_API CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC dc);

    BOOL TextOut(int x, int y, const std::string& text);
    int DrawText(const std::string& text, RECT* rect, UINT format);
    void FillSolidRect(const RECT& rect, COLORREF color);
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
    POINT MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    // TextOut records the alignment in its flags.
    UINT SetTextAlign(UINT align);
    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    // Extent of a text in the selected font: a fixed advance of half the font height.
    SIZE GetTextExtent(const std::string& text) const;

    // The part being painted: drawing outside it may be skipped. The whole plane until set.
    void SetClipBox(const RECT& box) { m_clip = box; }
    int GetClipBox(RECT* box) const {
        if (box) *box = m_clip;
        return 1;  // SIMPLEREGION
    }

    const std::vector<DcRecord>& Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }

    HDC m_hDC = nullptr;

private:
    std::vector<DcRecord> m_records;
    RECT m_clip{-0x3FFFFFFF, -0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF};
    CFont* m_font = nullptr;
    CPen* m_pen = nullptr;
    UINT m_textAlign = TA_LEFT | TA_TOP;
    POINT m_pos;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
};
