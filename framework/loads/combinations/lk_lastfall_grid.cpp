// The load-case grid: column 1 the load-case number (read-only), column 2 its action, in
// mode 1 chosen from "ständige Last" and "Verkehr additiv".
#include <algorithm>

#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_texts.h"

namespace {

constexpr int kColLastfall = 1;
constexpr int kColAction = 2;

// Without data the answer is false, and InitRow then gives the action column plain number cells.
bool SimplifiedMode(const CLKData* data) {
    return data && data->m_iModus == 1;
}

}  // namespace

void CLKDlg::CLKLastfallGrid::FillGrid() {
    // The order fixes the stored action number, since UpdateGridData stores the list index plus
    // one: "ständige Last" is 1 and "Verkehr additiv" is 2. The texts are set before the grid is
    // built because InitRow offers them as options.
    m_aEinwText = {LKText("ständige Last"), LKText("Verkehr additiv")};
    InitGrid(11, 3, 1, 1);
    constexpr int kWeights[] = {0, 10, 15};
    for (int col = 0; col < 3; ++col) SetColumnWeight(col, kWeights[col]);
    SetCenteredText(0, kColLastfall, LKText("Lastfall"));
    SetCenteredText(0, kColAction, LKText("Einwirkung"));
    AdjustColumnWidths();
}

void CLKDlg::CLKLastfallGrid::InitRow(int row) {
    SetCellType(row, kColLastfall, typeInt);
    SetCellReadOnly(row, kColLastfall, TRUE);
    if (SimplifiedMode(m_pLKData)) {
        SetCellType(row, kColAction, typeChoice);
        SetComboOptions(row, kColAction, m_aEinwText);
    } else {
        SetCellType(row, kColAction, typeInt);
    }
}

int CLKDlg::CLKLastfallGrid::UpdateGridData(BOOL bSave) {
    if (!m_pLKData) return FALSE;
    std::vector<CLKData::LK_LastfallType>& loadCases = m_pLKData->m_aLastfaelle;
    const bool simplified = SimplifiedMode(m_pLKData);
    if (!bSave) {
        SetRowCount(static_cast<int>(loadCases.size()) + 1);
        for (std::size_t k = 0; k < loadCases.size(); ++k) {
            CLKData::LK_LastfallType& lf = loadCases[k];
            const int row = static_cast<int>(k) + 1;
            // The load-case number follows from the position and is written into the data even
            // while the grid is being filled.
            lf.lf = row;
            SetInt(row, kColLastfall, lf.lf);
            // An action of 0 becomes index -1, no choice; reading adds one to -1 and gets 0 again.
            if (simplified)
                SetChoiceIndex(row, kColAction, lf.einw - 1);
            else
                SetInt(row, kColAction, lf.einw);
        }
        Invalidate();
        return TRUE;
    }
    loadCases.clear();
    // There is no empty last row here, so each row below the title becomes a load case.
    for (int row = 1; row < CGridCtrl::GetRowCount(); ++row) {
        CLKData::LK_LastfallType lf;
        lf.lf = GetInt(row, kColLastfall);
        lf.einw = simplified ? GetChoiceIndex(row, kColAction) + 1 : GetInt(row, kColAction);
        loadCases.push_back(lf);
    }
    return TRUE;
}

void CLKDlg::CLKLastfallGrid::OnCellValueChanged(int, int, int) {}

// Saves the grid first so that edits survive the change of size. Going from 3 to 5 keeps the first
// three load cases and appends two default ones; going down drops the last ones. Counts outside 0
// to kMaxNumber are moved to the nearer limit, and numbers are renewed from the position.
void CLKDlg::CLKLastfallGrid::SetLastfallCount(int n) {
    if (!m_pLKData) return;
    UpdateGridData(TRUE);
    n = std::clamp(n, 0, CLKData::kMaxNumber);
    SetRowCount(n + 1);
    std::vector<CLKData::LK_LastfallType>& loadCases = m_pLKData->m_aLastfaelle;
    loadCases.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) loadCases[static_cast<std::size_t>(k)].lf = k + 1;
    UpdateGridData(FALSE);
}

void CLKDlg::CLKLastfallGrid::AddEinwMenu() {
    AddRangeMenuItem(CellRange{1, 0, CGridCtrl::GetRowCount(), 8}, LKText("Einwirkung löschen"), 1);
}
