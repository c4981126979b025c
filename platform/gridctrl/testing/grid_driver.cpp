#include "platform/gridctrl/testing/grid_driver.h"

#include "platform/gridctrl/in_place_editors.h"
#include "platform/gridctrl/title_tip.h"

namespace {

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Scrolls the cell into view and paints, as a user sees the grid before acting on it;
// FALSE when the cell cannot be shown.
bool ShowCell(CGridCtrl& grid, int row, int col, RECT* rect) {
    if (!grid.GetSafeHwnd() || !grid.IsValid(row, col)) return false;
    grid.EnsureVisible(row, col);
    CUiDriver::PaintAll();
    return grid.GetCellRect(row, col, rect) && rect->Width() > 0 && rect->Height() > 0;
}

}  // namespace

CWnd* CGridDriver::Editor(CGridCtrl& grid) {
    const HWND editor = ::GetDlgItem(grid.GetSafeHwnd(), static_cast<int>(IDC_INPLACE_CONTROL));
    return editor ? CWnd::FromHandle(editor) : nullptr;
}

void CGridDriver::ClickCell(CGridCtrl& grid, int row, int col) {
    RECT rect;
    if (ShowCell(grid, row, col, &rect)) m_ui.Click(grid.GetSafeHwnd(), Centre(rect));
}

// A click opens the editor with edit on first click or on the focus cell; F2 otherwise.
static CWnd* OpenCellEditor(CGridDriver& driver, CUiDriver& ui, CGridCtrl& grid, int row, int col) {
    driver.ClickCell(grid, row, col);
    if (!CGridDriver::Editor(grid) && grid.GetFocusCell() == CCellID(row, col)) ui.Key(VK_F2);
    return CGridDriver::Editor(grid);
}

bool CGridDriver::TypeIntoCell(CGridCtrl& grid, int row, int col, const std::string& text, CellEditEnd end) {
    CWnd* editor = OpenCellEditor(*this, m_ui, grid, row, col);
    if (!editor) return false;
    editor->SendMessage(EM_SETSEL, 0, -1);
    if (text.empty())
        m_ui.Key(VK_DELETE);
    else
        m_ui.Type(text);
    switch (end) {
        case CellEditEnd::Enter:
            m_ui.Key(VK_RETURN);
            break;
        case CellEditEnd::Tab:
            m_ui.Key(VK_TAB);
            break;
        case CellEditEnd::ShiftTab:
            m_ui.Key(VK_TAB, true);
            break;
        case CellEditEnd::Escape:
            m_ui.Key(VK_ESCAPE);
            break;
        case CellEditEnd::ClickElsewhere:
            m_ui.Focus(::GetParent(grid.GetSafeHwnd()));
            break;
    }
    return true;
}

// Picks the entry of an open cell list and closes the list up on it, as a user's click does.
static bool ChooseInList(CUiDriver& ui, CInPlaceList& list, int index) {
    if (index < 0 || index >= list.GetCount()) return false;
    const HWND h = list.GetSafeHwnd();
    ui.Choose(h, index);
    if (!::IsWindow(h)) return false;
    ::CommandParent(h, CBN_CLOSEUP);
    ui.Pump();
    return true;
}

bool CGridDriver::ChooseCellOption(CGridCtrl& grid, int row, int col, int index) {
    auto* list = dynamic_cast<CInPlaceList*>(OpenCellEditor(*this, m_ui, grid, row, col));
    return list && ChooseInList(m_ui, *list, index);
}

bool CGridDriver::ChooseCellOption(CGridCtrl& grid, int row, int col, const std::string& text) {
    auto* list = dynamic_cast<CInPlaceList*>(OpenCellEditor(*this, m_ui, grid, row, col));
    if (!list) return false;
    const int index = list->FindStringExact(-1, text);
    if (index < 0) {
        CloseCellList(grid);
        return false;
    }
    return ChooseInList(m_ui, *list, index);
}

bool CGridDriver::CloseCellList(CGridCtrl& grid) {
    auto* list = dynamic_cast<CInPlaceList*>(Editor(grid));
    if (!list) return false;
    ::CommandParent(list->GetSafeHwnd(), CBN_CLOSEUP);
    m_ui.Pump();
    return true;
}

void CGridDriver::ToggleCheckCell(CGridCtrl& grid, int row, int col) {
    RECT rect;
    if (!ShowCell(grid, row, col, &rect)) return;
    POINT at = Centre(rect);
    // The box as the cell placed it at its last drawing, which the cell hit-tests.
    if (auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(row, col)))
        at = Centre(check->GetCheckPlacement());
    m_ui.Click(grid.GetSafeHwnd(), at);
}

void CGridDriver::RightClickCell(CGridCtrl& grid, int row, int col) {
    RECT rect;
    if (ShowCell(grid, row, col, &rect)) m_ui.RightClick(grid.GetSafeHwnd(), Centre(rect));
}

std::string CGridDriver::HoverCell(CGridCtrl& grid, int row, int col) {
    RECT rect;
    if (!ShowCell(grid, row, col, &rect)) return {};
    m_ui.MouseMove(grid.GetSafeHwnd(), Centre(rect));
    const CTitleTip* tip = grid.GetTitleTip();
    return tip && tip->GetSafeHwnd() && tip->IsWindowVisible() ? tip->GetWindowText() : std::string();
}
