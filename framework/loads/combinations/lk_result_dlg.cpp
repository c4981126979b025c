/*
 * Shows the generated load combinations in a grid and takes changes back when the data allows
 * them. Opening copies the results into the dialog and points the grid at that copy, so cell edits
 * and row commands work there. OK reads the grid into the copy a last time and passes it on if the
 * rules are editable. The grid needs its two pointers before it is filled, because they decide the
 * rows and whether cells are locked.
 */
#include "framework/loads/combinations/lk_result_dlg.h"

#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/combinations/lk_texts.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kKombiGrid = 11057;
enum ResultColumn { kColNumber = 1, kColArt = 2, kColRegel = 3 };
constexpr int kResultColumns = 4;
constexpr int kDeleteKombi = 1;
constexpr int kCopyKombi = 2;

}  // namespace

// ---- Dialog ----------------------------------------------------------------------------------

CLKResultDlg::CLKResultDlg(CWnd* parent) : CDialog(kLKResultDlgTemplate, parent) {
    // Done in the constructor so that the template is in the table before the window is created
    // from it.
    RegisterLKResources();
}

CLKResultDlg::~CLKResultDlg() = default;

const CRuntimeClass* CLKResultDlg::GetThisClass() {
    static const CRuntimeClass c{"CLKResultDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLKResultDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CLKResultDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kKombiGrid, m_KombiGrid);
}

BOOL CLKResultDlg::OnInitDialog() {
    // The base call runs the data exchange that ties m_KombiGrid to its window; the window check
    // and the filling depend on it.
    CDialog::OnInitDialog();
    if (m_pLKData) m_aResults = m_pLKData->m_aResults;
    if (m_KombiGrid.GetSafeHwnd()) {
        m_KombiGrid.m_pLKData = m_pLKData;
        m_KombiGrid.m_pResults = &m_aResults;
    }
    m_KombiGrid.FillGrid();
    m_KombiGrid.UpdateGridData(FALSE);
    return TRUE;
}

void CLKResultDlg::OnOK() {
    m_KombiGrid.UpdateGridData(TRUE);
    // The data is left untouched in the read-only case, where the grid was not read back either.
    if (m_pLKData && m_pLKData->m_bRegelnEditierbar) m_pLKData->m_aResults = m_aResults;
    EndDialog(IDOK);
}

void CLKResultDlg::OnCancel() {
    EndDialog(IDCANCEL);
}

// ---- Grid ------------------------------------------------------------------------------------

void CLKResultDlg::CLKResultGrid::FillGrid() {
    const int count = m_pResults ? static_cast<int>(m_pResults->size()) : 0;
    InitGrid(count + 1, kResultColumns, 1, 1);
    constexpr int kWeights[kResultColumns] = {0, 10, 15, 60};
    constexpr const char* kTitles[kResultColumns] = {"", "Kollektiv", "Nachweis", "Bildungsvorschrift"};
    for (int col = 0; col < kResultColumns; ++col) {
        SetColumnWeight(col, kWeights[col]);
        if (col > 0) SetCenteredText(0, col, LKText(kTitles[col]));
    }
    AdjustColumnWidths();
}

void CLKResultDlg::CLKResultGrid::InitRow(int row) {
    SetCellType(row, kColNumber, typeInt);
    SetCellType(row, kColArt, typeText);
    SetCellType(row, kColRegel, typeText);
    // Without data the rows are locked too, since Editable() needs both the data and its flag.
    const BOOL readOnly = Editable() ? FALSE : TRUE;
    for (int col = kColNumber; col <= kColRegel; ++col) SetCellReadOnly(row, col, readOnly);
    AdjustColumnWidths();
    if (Editable()) {
        // The menu range ends at the current row count, so it is rebuilt for each row instead of
        // piling up.
        RemoveAllMenuItems();
        AddKombiMenu();
    }
}

void CLKResultDlg::CLKResultGrid::AddKombiMenu() {
    const CellRange rows{1, 0, CGridCtrl::GetRowCount(), 3};
    AddRangeMenuItem(rows, LKText("Einwirkung löschen"), kDeleteKombi);
    AddRangeMenuItem(rows, LKText("Einwirkung kopieren"), kCopyKombi);
}

int CLKResultDlg::CLKResultGrid::UpdateGridData(BOOL bSave) {
    if (!m_pResults) return FALSE;
    std::vector<CLKData::LK_ResultType>& results = *m_pResults;
    if (!bSave) {
        // Title row and empty last row come on top: four combinations give six rows, and row 5 is
        // the empty one.
        SetRowCount(static_cast<int>(results.size()) + 2);
        for (std::size_t i = 0; i < results.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            // The number shown is the position and is not stored; reading the grid ignores this
            // column, so a number typed by the user is replaced at the next refill.
            SetInt(row, kColNumber, row);
            SetText(row, kColArt, results[i].art);
            SetText(row, kColRegel, results[i].regelUser);
        }
        const int last = static_cast<int>(results.size()) + 1;
        for (int col = kColNumber; col <= kColRegel; ++col) SetItemText(last, col, "");
        Invalidate();
        return TRUE;
    }
    // Must come before the list is cleared. Reading the rows would also replace each regel with
    // the regelUser text shown in the grid, which a mere look at the combinations must not do.
    if (!Editable()) return TRUE;
    results.clear();
    for (int row = 1; row <= CGridCtrl::GetRowCount() - 1; ++row) {
        const std::string art = GetText(row, kColArt);
        // The kind decides whether a row counts. The empty last row drops out here, and so does a
        // row that has a rule but no kind.
        if (art.empty()) continue;
        CLKData::LK_ResultType r;
        r.art = art;
        r.regel = r.regelUser = GetText(row, kColRegel);
        results.push_back(r);
    }
    Invalidate();
    return TRUE;
}

// An entry in the last row adds a new empty row below it. The appended entry is a placeholder: the
// save at the end rebuilds the list and holds the row as soon as it has a kind.
void CLKResultDlg::CLKResultGrid::OnCellValueChanged(int row, int col, int) {
    if (!m_pResults) return;
    if (row == CGridCtrl::GetRowCount() - 1) {
        const bool filled = col == kColNumber
                                ? GetInt(row, col) != 0
                                : (col == kColArt || col == kColRegel) && !GetText(row, col).empty();
        if (filled) {
            AddRow();
            m_pResults->emplace_back();
            OnRowAdded();
        }
    }
    UpdateGridData(TRUE);
}

void CLKResultDlg::CLKResultGrid::OnRowMenuCommand(int row, int, int id) {
    if (!Editable() || !m_pResults) return;
    const int position = row - 1;
    if (position < 0 || position >= static_cast<int>(m_pResults->size())) return;
    UpdateGridData(TRUE);
    std::vector<CLKData::LK_ResultType>& results = *m_pResults;
    // Saving drops rows without a kind, so the list may have become shorter than the position
    // checked above.
    if (position >= static_cast<int>(results.size())) return;
    if (id == kDeleteKombi) {
        results.erase(results.begin() + position);
    } else if (id == kCopyKombi) {
        const CLKData::LK_ResultType copy = results[static_cast<std::size_t>(position)];
        // The copy goes right behind its original; the refill below renumbers the rows that
        // follow.
        results.insert(results.begin() + position + 1, copy);
    } else {
        return;
    }
    UpdateGridData(FALSE);
}
