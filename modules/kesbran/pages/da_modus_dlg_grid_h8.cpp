/*
 * Lets the user set how many details of four kinds a roof has and choose between verification and
 * design. The roof holds the real values; m_counts and m_nKind are buffers bound to the cells. A
 * typed count goes into the roof first, and UpdateGridData then stores the choice and reads the
 * counts back, so the cells show what the roof accepted.
 */
#include "modules/kesbran/pages/da_modus_dlg_grid_h8.h"

#include <algorithm>

#include "framework/ui/grid_values_dlg.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"

namespace roof_mode_dlg_helpers {

std::string T(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "DaModusDlg", text);
}

// The order has to match kTitles in FillGrid, because one index k stands for the same kind in the
// titles, the counts and the entries.
constexpr ERoofKind kKinds[4] = {ERoofKind::Ridge, ERoofKind::Collar, ERoofKind::Notch, ERoofKind::Foot};

}  // namespace roof_mode_dlg_helpers

using namespace roof_mode_dlg_helpers;

const CRuntimeClass* CDaModusDlgGrid::GetThisClass() {
    static const CRuntimeClass c{"CDaModusDlgGrid", CSimpleGrid::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDaModusDlgGrid::GetRuntimeClass() const {
    return GetThisClass();
}

// Gives -1 for an entry that is not in the grid. No real row has that number, so the handlers'
// comparisons then simply fail.
int CDaModusDlgGrid::ValueRow(int entry) const {
    int titleRow = 0, titleCol = 0, row = -1, col = 0;
    if (entry >= 0 && entry < GetEntryCount()) GetEntryCells(entry, &titleRow, &titleCol, &row, &col);
    return row;
}

void CDaModusDlgGrid::FillGrid() {
    RemoveAllEntries();
    // The index follows the order of the choices below: a set Nachweis gives 0, a cleared one
    // gives 1.
    if (m_pRoof) m_nKind = m_pRoof->Nachweis ? 0 : 1;
    SetTitle(T("Dachdetails"));
    AddHeader(T("Zu berechnende Detailpunkte"));
    static const char* const kTitles[4] = {"Anzahl der Firstpunkte", "Anzahl der Kehlbalkenanschlüsse",
                                           "Anzahl der ausgeklinkten Auflager",
                                           "Anzahl der Fußpunkte mit Knagge"};
    for (int k = 0; k < 4; ++k) m_countEntries[k] = AddInt(T(kTitles[k]), &m_counts[k]);
    AddHeader(T("Berechnung"));
    m_nKindEntry = AddChoice(T("Art der Berechnung"), &m_nKind, {T("Nachweis"), T("Bemessung")});
    CSimpleGrid::FillGrid();
}

int CDaModusDlgGrid::UpdateGridData(BOOL save) {
    if (!m_pRoof || GetEntryCount() == 0) return TRUE;
    if (save) {
        CSimpleGrid::UpdateGridData(TRUE);
        // the counts went into the roof when they were typed
        const bool design = m_nKind == 1;
        m_pRoof->Nachweis = !design;
        // Runs at every save while design is chosen, so it also follows a changed count and
        // reaches details that were just added.
        if (design) m_pRoof->PrepareForDesign();
    } else {
        m_nKind = m_pRoof->Nachweis ? 0 : 1;
    }
    // Read back after saving as well as for loading. If the roof cuts a typed count down to its
    // limit, the cell then shows the limit.
    for (int k = 0; k < 4; ++k) m_counts[k] = m_pRoof->DetailCount(kKinds[k]);
    CSimpleGrid::UpdateGridData(FALSE);
    InvalidateGrid(TRUE);
    return TRUE;
}

void CDaModusDlgGrid::OnComboSelected(int row, int col, int index) {
    CSimpleGrid::OnComboSelected(row, col, index);
    // The choice takes effect in the roof at once and does not wait for the dialog to close.
    if (row == ValueRow(m_nKindEntry)) UpdateGridData(TRUE);
}

void CDaModusDlgGrid::OnCellValueChanged(int row, int col, int type) {
    CSimpleGrid::OnCellValueChanged(row, col, type);
    if (!m_pRoof) return;
    for (int k = 0; k < 4; ++k) {
        if (row != ValueRow(m_countEntries[k])) continue;
        // a negative count means none; the roof keeps at most its limit
        m_pRoof->SetDetailCount(kKinds[k], GetInt(row, 1));
        // Must follow SetDetailCount. This call refills the cells from the roof, so the other
        // order would replace the typed number with the old count before it was read.
        UpdateGridData(TRUE);
        return;
    }
}
