/*
 * Shows the rods' calculation mode as a title and four choice rows. Three rows are bound directly
 * to members of the rods; the calculation row goes through m_nCalculation and is converted on load
 * and save. Picking an entry saves the grid, lets the rods adjust to the row that changed and, for
 * the calculation row, loads the grid again.
 */
#include "modules/kesbran/pages/k_modus_grid_h10.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/types/klebung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

std::string ModeGridText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "KModusGrid", text);
}

}  // namespace

void CKModusGrid::FillGrid() {
    // Removing the old entries first keeps a second fill from doubling the rows.
    RemoveAllEntries();
    if (m_pRods) {
        // "Nachweis" is the first choice in the list, so a true flag becomes index 0 and a false
        // one index 1.
        m_nCalculation = m_pRods->Nachweis ? 0 : 1;
        SetTitle(ModeGridText("Berechnung von eingeklebten Stäben"));
        m_entries[CKlebung::kModeCalculation] =
            AddChoice(ModeGridText("Art der Berechnung"), &m_nCalculation,
                      {ModeGridText("Nachweis"), ModeGridText("Bemessung")});
        m_entries[CKlebung::kModeGrain] =
            AddChoice(ModeGridText("Faserrichtung parallel"), &m_pRods->Faser,
                      {ModeGridText("x-Achse"), ModeGridText("y-Achse"), ModeGridText("z-Achse")});
        m_entries[CKlebung::kModeDesignTarget] = AddChoice(
            ModeGridText("Bemessung auf"), &m_pRods->BemAuf,
            {ModeGridText("Abstand der Verbindungsmittel"), ModeGridText("Anzahl der Verbindungsmittel"),
             ModeGridText("Durchmesser der Verbindungsmittel")});
        m_entries[CKlebung::kModeLoadInput] =
            AddChoice(ModeGridText("Schnittgrößen eingeben als"), &m_pRods->Design,
                      {ModeGridText("charakteristische Werte"), ModeGridText("Designwerte")});
    }
    CSimpleGrid::FillGrid();
}

// Gives the row of the entry's value cell, or -1 for an entry that was not added, which matches no
// real row.
int CKModusGrid::RowOf(int entry) const {
    int titleRow = 0, titleCol = 0, valueRow = -1, valueCol = 0;
    if (entry >= 0) GetEntryCells(entry, &titleRow, &titleCol, &valueRow, &valueCol);
    return valueRow;
}

int CKModusGrid::UpdateGridData(BOOL bSave) {
    if (!m_pRods) return 1;
    if (bSave) {
        CSimpleGrid::UpdateGridData(TRUE);
        m_pRods->Nachweis = m_nCalculation == 0;
        m_pRods->UpdatePreview(0);
    } else {
        m_nCalculation = m_pRods->Nachweis ? 0 : 1;
        CSimpleGrid::UpdateGridData(FALSE);
        // Visibility is set on loading only, so a save alone leaves the row as it was.
        if (const int row = RowOf(m_entries[CKlebung::kModeDesignTarget]); row >= 0)
            ShowRow(row, m_pRods->Nachweis ? FALSE : TRUE);
    }
    SetColumnWeight(0, 6);
    SetColumnWeight(1, 4);
    AdjustColumnWidths();
    InvalidateGrid(TRUE);
    return 1;
}

void CKModusGrid::OnComboSelected(int row, int col, int index) {
    CSimpleGrid::OnComboSelected(row, col, index);
    if (!m_pRods) return;
    // Read before the save below, so that AdjustToMode learns the design target that held until
    // then.
    const int previousBemAuf = m_pRods->BemAuf;
    UpdateGridData(TRUE);
    // The mode values serve as indices into m_entries, so they must stay consecutive and within
    // its four elements.
    for (int r = CKlebung::kModeCalculation; r <= CKlebung::kModeLoadInput; ++r) {
        if (RowOf(m_entries[r]) != row) continue;
        m_pRods->AdjustToMode(static_cast<CKlebung::EModeRow>(r), previousBemAuf);
        // a changed calculation shows or hides the design target
        if (r == CKlebung::kModeCalculation) UpdateGridData(FALSE);
    }
}
