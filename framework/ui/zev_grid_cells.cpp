#include "framework/ui/zev_grid_cells.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "framework/helpers/text_list_helpers.h"
#include "framework/ui/zev_rich_edit_ctrl.h"
#include "platform/gridctrl/grid_ctrl.h"
#include "platform/ui/system_metrics.h"
#include "platform/win/format.h"

namespace {

bool Inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

RECT Shrunk(RECT rect, int by) {
    rect.left += by;
    rect.top += by;
    rect.right -= by;
    rect.bottom -= by;
    return rect;
}

bool IsEmptyRect(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Click points come relative to the cell; the cell rectangles are grid client coordinates.
POINT InGrid(POINT point, const RECT& cell) {
    return POINT{point.x + cell.left, point.y + cell.top};
}

SIZE EnlargedExtent(SIZE size, int margin) {
    const int grow = GetSystemMetrics(SM_CXHSCROLL) + 2 * margin;
    size.cx += grow;
    size.cy += grow;
    return size;
}

}  // namespace

// ---- Button ---------------------------------------------------------------------------------------

ZEV_IMPLEMENT_CELL_CLASS(CGridCellButton, CGridCell)

CGridCellButton::CGridCellButton() = default;
CGridCellButton::~CGridCellButton() = default;

BOOL CGridCellButton::Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground) {
    m_rect = rect;
    CGridCell::Draw(dc, row, col, rect, eraseBackground);
    RECT frame = Shrunk(rect, 1);
    dc->DrawFrameControl(&frame, DFC_BUTTON, DFCS_BUTTONPUSH);
    // The text once more, on the button face.
    return CGridCell::Draw(dc, row, col, rect, FALSE);
}

BOOL CGridCellButton::GetTextRect(RECT* rect) {
    const BOOL result = CGridCell::GetTextRect(rect);
    const int margin = static_cast<int>(GetMargin());
    rect->left += margin;
    rect->right -= margin;
    rect->bottom -= margin;
    return result;
}

SIZE CGridCellButton::GetCellExtent(CDC* dc) {
    return EnlargedExtent(CGridCell::GetCellExtent(dc), static_cast<int>(GetMargin()));
}

void CGridCellButton::OnClick(POINT point) {
    if (!Inside(Shrunk(m_rect, 1), InGrid(point, m_rect))) return;
    CGridCtrl* grid = GetGrid();
    if (!grid) return;
    grid->InvalidateRect(&m_rect);
    grid->OnButtonClicked(m_nRow, m_nCol);
}

BOOL CGridCellButton::OnSpaceKey() {
    if (CGridCtrl* grid = GetGrid()) grid->OnButtonClicked(m_nRow, m_nCol);
    return TRUE;
}

// ---- Radio ----------------------------------------------------------------------------------------

ZEV_IMPLEMENT_CELL_CLASS(CZEVGridCellRadio, CGridCell)

CZEVGridCellRadio::CZEVGridCellRadio() = default;
CZEVGridCellRadio::~CZEVGridCellRadio() = default;

RECT CZEVGridCellRadio::GetGlyphRect() const {
    const int side = GetSystemMetrics(SM_CXHSCROLL);
    const int margin = static_cast<int>(GetMargin());
    RECT glyph{m_rect.left + margin - 1, m_rect.top + margin - 1, 0, 0};
    const int d = (m_rect.Width() - side) / 2;
    if (d > 0) glyph.left += d;
    glyph.right = glyph.left + side;
    glyph.bottom = glyph.top + side;
    return glyph;
}

void CZEVGridCellRadio::InvalidateDrawn() {
    if (CGridCtrl* grid = GetGrid(); grid && !IsEmptyRect(m_rect) && grid->GetSafeHwnd())
        grid->InvalidateRect(&m_rect);
}

BOOL CZEVGridCellRadio::SetCheck(BOOL checked) {
    const BOOL previous = m_bChecked;
    m_bChecked = checked;
    InvalidateDrawn();
    return previous;
}

BOOL CZEVGridCellRadio::SetDisabled(BOOL disabled) {
    const BOOL previous = m_bDisabled;
    m_bDisabled = disabled;
    InvalidateDrawn();
    return previous;
}

BOOL CZEVGridCellRadio::Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground) {
    const BOOL result = CGridCell::Draw(dc, row, col, rect, eraseBackground);
    m_rect = rect;
    RECT glyph = GetGlyphRect();
    glyph.right -= 1;
    glyph.bottom -= 1;
    UINT state = DFCS_BUTTONRADIO;
    if (m_bChecked) state |= DFCS_CHECKED;
    if (m_bDisabled) state |= DFCS_INACTIVE;
    dc->DrawFrameControl(&glyph, DFC_BUTTON, state);
    return result;
}

BOOL CZEVGridCellRadio::GetTextRect(RECT* rect) {
    const BOOL result = CGridCell::GetTextRect(rect);
    if (result) {
        const int shift = 2 * static_cast<int>(GetMargin()) + GetSystemMetrics(SM_CXHSCROLL);
        rect->left = std::min(rect->left + shift, rect->right);
    }
    return result;
}

SIZE CZEVGridCellRadio::GetCellExtent(CDC* dc) {
    return EnlargedExtent(CGridCell::GetCellExtent(dc), static_cast<int>(GetMargin()));
}

void CZEVGridCellRadio::OnClick(POINT point) {
    if (m_bDisabled || !Inside(GetGlyphRect(), InGrid(point, m_rect))) return;
    m_bChecked = !m_bChecked;
    CGridCtrl* grid = GetGrid();
    if (!grid) return;
    grid->InvalidateRect(&m_rect);
    grid->OnCheckToggled(m_nRow, m_nCol);
}

BOOL CZEVGridCellRadio::OnSpaceKey() {
    if (!m_bDisabled) {
        SetCheck(!GetCheck());
        if (CGridCtrl* grid = GetGrid()) grid->OnCheckToggled(m_nRow, m_nCol);
    }
    return TRUE;
}

// ---- Rich text ------------------------------------------------------------------------------------

std::string ConvertMarks(const std::string& text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kMarks{{
        {"\\super ", "\\super \\fs20 "},
        {"\\sub ", "\\sub \\fs20 "},
        {"\\sub0", "\\nosupersub"},
        {"\\super0", "\\nosupersub"},
        {"\\nosupersub", "\\nosupersub\\fs0"},
        {"\\default ", "\\f0 "},
        {"\\default0", "\\f0"},
        {"\\defaultfont ", "\\f0 "},
        {"\\defaultfont0", "\\f0"},
        {"\\arial ", "\\f1 "},
        {"\\arial0", "\\f0"},
        {"\\symbol ", "\\f2 "},
        {"\\symbol0", "\\f0"},
        {"\\times ", "\\f3 "},
        {"\\times0", "\\f0"},
        {"\\greek ", "\\f2 "},
        {"\\greek0", "\\f0"},
        {"\\fs0 ", "\\fs16 "},
        {"\\defaultsize ", "\\fs16 "},
        {"\\cfdefault", "\\cf1"},
        {"\\cfblack", "\\cf3"},
        {"\\cfwhite", "\\cf4"},
        {"\\cfred", "\\cf5"},
        {"\\cfgreen", "\\cf6"},
        {"\\cfblue", "\\cf7"},
    }};
    std::string converted = text;
    for (const auto& [mark, word] : kMarks)
        converted = ReplaceText(converted, std::string(mark), std::string(word));
    return converted;
}

std::string BuildRichCellDocument(const std::string& faceName, COLORREF text, COLORREF back, UINT format,
                                  const std::string& converted) {
    const auto rgb = [](COLORREF c) {
        return Format("\\red%u\\green%u\\blue%u", static_cast<unsigned>(c & 0xFF),
                      static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    };
    const char* align = (format & DT_RIGHT) ? "\\qr" : (format & DT_CENTER) ? "\\qc" : "\\ql";
    std::string doc =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose "
        "02020603050405020304}";
    doc += faceName;
    doc +=
        ";}{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose "
        "020b0604020202020204}Arial;}{\\f2\\froman\\fcharset2\\fprq2{\\*"
        "\\panose 05050102010706020507}Symbol;}{\\f3\\fswiss\\fcharset0\\fprq2{\\*\\panose "
        "020b0604020202020204}Times "
        "New Roman;}}{\\colortbl;";
    doc += rgb(text) + ";" + rgb(back) + ";";
    doc +=
        "\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
        "\\red0\\green0"
        "\\blue255;}\\deflang1033\\pard";
    for (int tab = 360; tab <= 6480; tab += 360) doc += Format("\\tx%d", tab);
    doc += "\\plain\\f0\\fs16\\cf1\\cb2";
    doc += align;
    doc += " " + converted + "\\par }";
    return doc;
}

ZEV_IMPLEMENT_CELL_CLASS(CZEVGridCellRich, CGridCell)

CZEVGridCellRich::CZEVGridCellRich() : m_richEdit(std::make_unique<CZEVRichEditCtrl>()) {}

CZEVGridCellRich::~CZEVGridCellRich() {
    // An editor left attached to the cell goes with it.
    if (CWnd* editor = GetEditWnd(); editor && editor->GetSafeHwnd()) editor->DestroyWindow();
    CloseRenderWindow();
}

void CZEVGridCellRich::CloseRenderWindow() {
    if (m_richEdit && m_richEdit->GetSafeHwnd()) m_richEdit->DestroyWindow();
    m_bCreated = false;
}

BOOL CZEVGridCellRich::Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground) {
    const BOOL result = CGridCell::Draw(dc, row, col, rect, eraseBackground);
    rect.left += 2;
    rect.top += 2;
    SetEditing(TRUE);
    if (m_bCreated) CloseRenderWindow();
    CGridCtrl* grid = GetGrid();
    if (!grid || !m_richEdit->Create(WS_CHILD | WS_VISIBLE | ES_RIGHT, rect, grid, static_cast<UINT>(-1))) {
        m_bCreated = false;
        return FALSE;
    }
    m_bCreated = true;
    m_richEdit->SendMessage(WM_SETFONT, static_cast<WPARAM>(grid->SendMessage(WM_GETFONT)), TRUE);
    m_richEdit->SendMessage(EM_SETREADONLY, TRUE);
    SetRichText(GetText());
    m_richEdit->UpdateWindow();
    m_richEdit->Invalidate();
    return result;
}

namespace {

struct StreamSource {
    std::string rest;
};

DWORD CALLBACK_StreamOut(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* taken) {
    auto* source = reinterpret_cast<StreamSource*>(cookie);
    const std::size_t n = std::min(source->rest.size(), static_cast<std::size_t>(std::max<LONG>(size, 0)));
    std::memcpy(buffer, source->rest.data(), n);
    source->rest.erase(0, n);
    *taken = static_cast<LONG>(n);
    return 0;
}

}  // namespace

void CZEVGridCellRich::SetRichText(const std::string& text) {
    // The cell keeps the text with its marks: converting it in place would convert the
    // converted words again at every drawing.
    const std::string converted = ConvertMarks(text);
    std::string face;
    if (CGridCtrl* grid = GetGrid()) {
        LOGFONT font{};
        if (GetObject(reinterpret_cast<HFONT>(grid->SendMessage(WM_GETFONT)), sizeof font, &font))
            face = font.lfFaceName;
    }
    if (face.empty()) face = "Tahoma";
    COLORREF back = GetBackClr();
    if (back > 0xFFFFFF) back = 0xFFFFFF;
    const std::string document = BuildRichCellDocument(face, GetTextClr(), back, GetFormat(), converted);
    if (!m_richEdit->GetSafeHwnd()) return;
    m_richEdit->SetWindowText("");
    StreamSource source{document};
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = CALLBACK_StreamOut;
    m_richEdit->SendMessage(EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));
    m_richEdit->SendMessage(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(back));
}

// ---- The rendering window ----------------------------------------------------------------------

const CRuntimeClass* CZEVRichEditCtrl::GetThisClass() {
    static const CRuntimeClass kClass{"CZEVRichEditCtrl", CRichEditCtrl::GetThisClass()};
    return &kClass;
}

const CRuntimeClass* CZEVRichEditCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

void CZEVRichEditCtrl::ForwardToGrid(UINT message, UINT flags, POINT point) {
    CWnd* grid = GetParent();
    if (!grid) return;
    ClientToScreen(&point);
    grid->ScreenToClient(&point);
    grid->SendMessage(message, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CZEVRichEditCtrl::OnLButtonDown(UINT flags, POINT point) {
    ForwardToGrid(WM_LBUTTONDOWN, flags, point);
}

void CZEVRichEditCtrl::OnLButtonDblClk(UINT flags, POINT point) {
    ForwardToGrid(WM_LBUTTONDBLCLK, flags, point);
}

void CZEVRichEditCtrl::OnPaint() {
    Default();
}
