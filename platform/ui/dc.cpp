/*
 * Records drawing instead of painting. Drawing and object-selecting calls append a DcRecord, with
 * TextOut and DrawText copying the text colour in force at that moment, while the plain setters
 * only change the state that later calls use. Contexts are also entered in one process-wide map
 * under a made-up handle, which lets code holding just an HDC get back to the object.
 */
#include "platform/ui/dc.h"

#include <map>
#include <utility>

#include "platform/ui/font.h"

namespace {

std::map<HDC, CDC*>& Contexts() {
    // Never destroyed: objects of other libraries may still use it while statics go away.
    static auto& contexts = *new std::map<HDC, CDC*>;
    return contexts;
}

}  // namespace

CDC::CDC() {
    // Handles count up in steps of 0x10 and are not reused, so the handle of a destroyed context
    // does not find a newer one.
    static std::uintptr_t next = 0x2000;
    m_hDC = reinterpret_cast<HDC>(next);
    next += 0x10;
    Contexts()[m_hDC] = this;
}

CDC::~CDC() {
    Contexts().erase(m_hDC);
}

CDC* CDC::FromHandle(HDC dc) {
    auto it = Contexts().find(dc);
    return it == Contexts().end() ? nullptr : it->second;
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
    m_records.push_back({"TextOut", RECT{x, y, x, y}, text, m_textAlign, m_textColor});
    return TRUE;
}

int CDC::DrawText(const std::string& text, RECT* rect, UINT format) {
    m_records.push_back({"DrawText", rect ? *rect : RECT{}, text, format, m_textColor});
    return GetTextExtent(text).cy;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    m_records.push_back({"FillSolidRect", rect, {}, 0, color});
}

BOOL CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
    // Type in the high word, state in the low: DFC_BUTTON with DFCS_CHECKED is recorded as
    // 0x40400.
    m_records.push_back({"DrawFrameControl", rect ? *rect : RECT{}, {}, (type << 16) | state, 0});
    return TRUE;
}

POINT CDC::MoveTo(int x, int y) {
    const POINT previous = m_pos;
    m_pos = POINT{x, y};
    m_records.push_back({"MoveTo", RECT{x, y, x, y}, {}, 0, 0});
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    // The record holds the start and end of the line, so it must be made before m_pos moves on.
    m_records.push_back({"LineTo", RECT{m_pos.x, m_pos.y, x, y}, {}, 0, 0});
    m_pos = POINT{x, y};
    return TRUE;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = m_font;
    m_font = font;
    LOGFONT lf;
    if (font) font->GetLogFont(&lf);
    m_records.push_back({"SelectFont", {}, font ? lf.lfFaceName : "", 0, 0});
    return previous;
}

CPen* CDC::SelectObject(CPen* pen) {
    CPen* previous = m_pen;
    m_pen = pen;
    m_records.push_back(
        {"SelectPen", {}, {}, pen ? static_cast<UINT>(pen->m_width) : 1u, pen ? pen->m_color : 0});
    return previous;
}

UINT CDC::SetTextAlign(UINT align) {
    return std::exchange(m_textAlign, align);
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_textColor, color);
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_bkColor, color);
}
int CDC::SetBkMode(int mode) {
    return std::exchange(m_bkMode, mode);
}

SIZE CDC::GetTextExtent(const std::string& text) const {
    LOGFONT lf;
    LONG height = 13;
    // A negative font height counts by its size: at -16, four bytes of text measure 32 by 16. With
    // no font or height 0 it is 13, giving an advance of 6.
    if (m_font && m_font->GetLogFont(&lf)) height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (height == 0) height = 13;
    return SIZE{static_cast<LONG>(text.size()) * (height / 2 > 0 ? height / 2 : 1), height};
}
