#include "platform/gridctrl/grid_cell.h"

#include <algorithm>

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/gridctrl/in_place_editors.h"
#include "platform/ui/system_metrics.h"

namespace {

// Margin of cells whose default cell never got one.
constexpr UINT kDefaultMargin = 2;

// Left, centre or right, vertically centred on one line, cut with an ellipsis.
constexpr DWORD kDefaultFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

bool PointIn(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

// ---- CGridCellBase -----------------------------------------------------------------------

CGridCellBase::CGridCellBase() = default;
CGridCellBase::~CGridCellBase() = default;

const CRuntimeClass* CGridCellBase::GetThisClass() {
    static const CRuntimeClass kClass{"CGridCellBase", nullptr, nullptr};
    return &kClass;
}
const CRuntimeClass* CGridCellBase::GetRuntimeClass() const {
    return GetThisClass();
}
BOOL CGridCellBase::IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls) ? TRUE : FALSE;
}

DWORD CGridCellBase::GetFormat() const {
    if (m_formatSet) return m_format;
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFormat() : kDefaultFormat;
}

void CGridCellBase::SetFont(const LOGFONT* font) {
    m_font = font ? std::make_unique<LOGFONT>(*font) : nullptr;
}

const LOGFONT* CGridCellBase::GetFont() const {
    if (m_font) return m_font.get();
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

UINT CGridCellBase::GetMargin() const {
    if (m_margin != static_cast<UINT>(-1)) return m_margin;
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetMargin() : kDefaultMargin;
}

void CGridCellBase::SetCoords(int, int) {}

CGridDefaultCell* CGridCellBase::GetDefaultCell() const {
    return m_grid ? m_grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

BOOL CGridCellBase::CanTakeFocus() {
    return !IsReadOnly();
}

BOOL CGridCellBase::OnSpaceKey() {
    return FALSE;
}

void CGridCellBase::CopyFrom(const CGridCellBase& other) {
    m_text = other.GetText();
    m_format = other.m_format;
    m_formatSet = other.m_formatSet;
    m_state = other.GetState();
    m_textColour = other.GetTextClr();
    m_backColour = other.GetBackClr();
    m_font = other.m_font ? std::make_unique<LOGFONT>(*other.m_font) : nullptr;
    m_margin = other.m_margin;
}

BOOL CGridCellBase::Draw(CDC* dc, int, int, RECT rect, BOOL eraseBackground) {
    if (!dc) return FALSE;
    const CGridDefaultCell* def = GetDefaultCell();
    COLORREF back = GetBackClr();
    if (back == CLR_DEFAULT && def) back = def->GetBackClr();
    if (back == CLR_DEFAULT) back = GetSysColor(IsFixed() ? COLOR_BTNFACE : COLOR_WINDOW);
    COLORREF text = GetTextClr();
    if (text == CLR_DEFAULT && def) text = def->GetTextClr();
    if (text == CLR_DEFAULT) text = GetSysColor(COLOR_WINDOWTEXT);
    if (eraseBackground) dc->FillSolidRect(rect, back);
    // The editor covers the text while it is open.
    if (IsEditing() && GetEditWnd()) return TRUE;
    RECT textRect = rect;
    if (!GetTextRect(&textRect)) return FALSE;
    dc->SetTextColor(text);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(GetText(), &textRect, GetFormat());
    return TRUE;
}

BOOL CGridCellBase::GetTextRect(RECT* rect) {
    if (!rect) return FALSE;
    const LONG margin = static_cast<LONG>(GetMargin());
    rect->left += margin;
    rect->right -= margin;
    rect->top += margin / 2;
    rect->bottom -= margin / 2;
    if (rect->right < rect->left) rect->right = rect->left;
    if (rect->bottom < rect->top) rect->bottom = rect->top;
    return TRUE;
}

SIZE CGridCellBase::GetCellExtent(CDC* dc) {
    SIZE size{0, 0};
    if (dc) size = dc->GetTextExtent(GetText());
    const LOGFONT* font = GetFont();
    if (font) {
        const LONG height = font->lfHeight < 0 ? -font->lfHeight : font->lfHeight;
        size.cy = std::max(size.cy, height);
        if (!dc) size.cx = static_cast<LONG>(GetText().size()) * std::max<LONG>(height / 2, 1);
    }
    const LONG margin = static_cast<LONG>(GetMargin());
    size.cx += 2 * margin;
    size.cy += 2 * margin;
    return size;
}

BOOL CGridCellBase::Edit(int, int, RECT, POINT, UINT, UINT) {
    return FALSE;
}
void CGridCellBase::EndEdit() {}
void CGridCellBase::OnEndEdit() {
    m_editing = FALSE;
}

void CGridCellBase::OnClickDown(POINT) {}
void CGridCellBase::OnClick(POINT) {}
void CGridCellBase::OnRClick(POINT) {}
void CGridCellBase::OnDblClick(POINT) {}

// ---- CGridCell ---------------------------------------------------------------------------

CGridCell::CGridCell() = default;

CGridCell::~CGridCell() {
    // An editor outliving its cell would report an edit of a cell that is gone.
    if (::IsWindow(m_hEditWnd)) ::DestroyWindow(m_hEditWnd);
}

ZEV_IMPLEMENT_CELL_CLASS(CGridCell, CGridCellBase)

void CGridCell::AttachEditor(CWnd* editor) {
    m_pEditWnd = editor;
    m_hEditWnd = editor ? editor->GetSafeHwnd() : nullptr;
    SetEditing(editor ? TRUE : FALSE);
}

BOOL CGridCell::Edit(int row, int col, RECT rect, POINT, UINT id, UINT nChar) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !grid->GetSafeHwnd()) return FALSE;
    if (GetEditWnd()) return TRUE;
    CInPlaceEdit* editor = CInPlaceEdit::Open(grid, rect, ES_AUTOHSCROLL, id, row, col, GetText(), nChar,
                                              grid->IsTypedChar(nChar));
    AttachEditor(editor);
    return editor ? TRUE : FALSE;
}

void CGridCell::EndEdit() {
    CWnd* editor = GetEditWnd();
    if (auto* edit = dynamic_cast<CInPlaceEdit*>(editor))
        edit->EndEdit();
    else if (auto* list = dynamic_cast<CInPlaceList*>(editor))
        list->EndEdit();
}

void CGridCell::OnEndEdit() {
    CGridCellBase::OnEndEdit();
    m_pEditWnd = nullptr;
    m_hEditWnd = nullptr;
}

CWnd* CGridCell::GetEditWnd() const {
    return ::IsWindow(m_hEditWnd) ? m_pEditWnd : nullptr;
}

// ---- CGridDefaultCell ------------------------------------------------------------------------

CGridDefaultCell::CGridDefaultCell() {
    ::GetObject(GetDefaultGuiFont(), sizeof m_defaultFont, &m_defaultFont);
}
CGridDefaultCell::~CGridDefaultCell() = default;

ZEV_IMPLEMENT_CELL_CLASS(CGridDefaultCell, CGridCell)

DWORD CGridDefaultCell::GetFormat() const {
    // The base falls back to the default cell, which a default cell has not.
    return CGridCell::GetFormat();
}

const LOGFONT* CGridDefaultCell::GetFont() const {
    const LOGFONT* own = CGridCell::GetFont();
    return own ? own : &m_defaultFont;
}

UINT CGridDefaultCell::GetMargin() const {
    return CGridCell::GetMargin();
}

// ---- CGridCellCheck --------------------------------------------------------------------------

CGridCellCheck::CGridCellCheck() = default;

ZEV_IMPLEMENT_CELL_CLASS(CGridCellCheck, CGridCell)

BOOL CGridCellCheck::SetCheck(BOOL checked) {
    const BOOL previous = m_bChecked;
    m_bChecked = checked ? TRUE : FALSE;
    if (CGridCtrl* grid = GetGrid(); grid && previous != m_bChecked) grid->RedrawCell(m_nRow, m_nCol);
    return previous;
}

BOOL CGridCellCheck::SetDisabled(BOOL disabled) {
    const BOOL previous = m_bDisabled;
    m_bDisabled = disabled ? TRUE : FALSE;
    if (CGridCtrl* grid = GetGrid()) grid->RedrawCell(m_nRow, m_nCol);
    return previous;
}

RECT CGridCellCheck::GetCheckPlacement() const {
    const LONG side = GetSystemMetrics(SM_CXHSCROLL);
    const LONG left = m_rect.left + static_cast<LONG>(GetMargin());
    const LONG top = m_rect.top + (m_rect.Height() - side) / 2;
    return RECT{left, top, left + side, top + side};
}

BOOL CGridCellCheck::OnSpaceKey() {
    if (!m_bDisabled) {
        SetCheck(!m_bChecked);
        if (CGridCtrl* grid = GetGrid()) grid->OnCheckToggled(m_nRow, m_nCol);
    }
    return TRUE;
}

BOOL CGridCellCheck::Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground) {
    m_rect = rect;
    const BOOL drawn = CGridCell::Draw(dc, row, col, rect, eraseBackground);
    if (!dc) return drawn;
    RECT box = GetCheckPlacement();
    UINT state = DFCS_BUTTONCHECK;
    if (m_bChecked) state |= DFCS_CHECKED;
    if (m_bDisabled) state |= DFCS_INACTIVE;
    dc->DrawFrameControl(&box, DFC_BUTTON, state);
    return drawn;
}

BOOL CGridCellCheck::GetTextRect(RECT* rect) {
    if (!CGridCell::GetTextRect(rect)) return FALSE;
    // The text starts right of the box.
    rect->left =
        std::min(rect->left + GetSystemMetrics(SM_CXHSCROLL) + static_cast<LONG>(GetMargin()), rect->right);
    return TRUE;
}

SIZE CGridCellCheck::GetCellExtent(CDC* dc) {
    SIZE size = CGridCell::GetCellExtent(dc);
    const LONG side = GetSystemMetrics(SM_CXHSCROLL);
    size.cx += side + static_cast<LONG>(GetMargin());
    size.cy = std::max(size.cy, side + 2 * static_cast<LONG>(GetMargin()));
    return size;
}

void CGridCellCheck::OnClick(POINT point) {
    if (m_bDisabled) return;
    const POINT inGrid{point.x + m_rect.left, point.y + m_rect.top};
    if (!PointIn(GetCheckPlacement(), inGrid)) return;
    SetCheck(!m_bChecked);
    if (CGridCtrl* grid = GetGrid()) grid->OnCheckToggled(m_nRow, m_nCol);
}

BOOL CGridCellCheck::Edit(int, int, RECT, POINT, UINT, UINT) {
    return FALSE;
}

// ---- CGridCellCombo --------------------------------------------------------------------------

CGridCellCombo::CGridCellCombo() = default;

ZEV_IMPLEMENT_CELL_CLASS(CGridCellCombo, CGridCell)

BOOL CGridCellCombo::Edit(int row, int col, RECT rect, POINT, UINT id, UINT nChar) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !grid->GetSafeHwnd()) return FALSE;
    if (GetEditWnd()) return TRUE;
    CInPlaceList* list = CInPlaceList::Open(grid, rect, m_style, id, row, col, m_options, GetText(), nChar,
                                            grid->IsTypedChar(nChar));
    AttachEditor(list);
    return list ? TRUE : FALSE;
}
