// What several page tests of the member library share: the storey's construction pages on
// the sample, the composite section's results page, Enter and Escape on a page's control.
#pragma once

#include <string>
#include <vector>

#include "modules/tramvel/pages/ergs_q1.h"
#include "modules/tramvel/pages/mate_t2.h"
#include "modules/tramvel/pages/tafel_t2.h"
#include "modules/tramvel/pages/verb_t2.h"
#include "tests/modules/tramvel/holz_dlg_host.h"

inline CH1Ergs& ResultsPage(CHolzDlg& dialog) {
    return *static_cast<CH1Ergs*>(dialog.Page(3));
}

// Enter and Escape on a page, the focus on one of its controls: nothing closes, nothing hides.
inline void PressEnterAndEscape(CUiDriver& ui, CHolzDlg& dialog, int slot, int control) {
    for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(dialog.Page(slot)->IsWindowVisible());
        ui.Focus(CUiDriver::Item(*dialog.Page(slot), control));
        ui.Key(key);
        EXPECT_TRUE(dialog.Page(slot)->IsWindowVisible());
        EXPECT_TRUE(dialog.IsWindowVisible());
    }
}

class StoreyConstruction : public HolzDlgHost {
protected:
    static constexpr int kMaterialTab = 3, kRibTab = 4, kFastenerTab = 5;
    // The sample with only its first `walls` walls.
    void OpenStorey(int walls = 0) {
        SetData(Open("storey_t2.zvx"));
        if (walls > 0) Storey().m_aWaende.resize(static_cast<std::size_t>(walls) + 1);
    }
    CT2& Storey() { return m_dialog->m_data.m_T2; }
    CT2Mate& MaterialPage() { return *static_cast<CT2Mate*>(m_dialog->Page(11)); }
    CT2Tafel& RibPage() { return *static_cast<CT2Tafel*>(m_dialog->Page(10)); }
    CT2Verb& FastenerPage() { return *static_cast<CT2Verb*>(m_dialog->Page(12)); }
    void ShowTab(int tab) { ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), tab)); }
    // The entry of a list cell that differs from the one it shows.
    std::string OtherEntry(CZEVGridCtrl& grid, int row, int col) {
        std::vector<std::string> options;
        grid.GetComboOptions(row, col, options);
        const std::string shown = grid.GetItemText(row, col);
        for (const std::string& o : options)
            if (o != shown && o != " ") return o;
        ADD_FAILURE() << "the list offers nothing else";
        return shown;
    }
};
