/*
 * Shows the ribs of a storey's walls in a grid and lets one button give all of them the same rib
 * width, writing the wall records first and reloading the grid from them afterwards.
 */
#include "modules/tramvel/pages/tafel_t2.h"

#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"

CT2Tafel::CT2Tafel() : CT2WallPage(kT2TafelTemplate, m_grid) {}

const CRuntimeClass* CT2Tafel::GetThisClass() {
    static const CRuntimeClass c{"CT2Tafel", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Tafel::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Tafel::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnCommandEntry<CT2Tafel>(kAllRibWidths, &CT2Tafel::OnAlleRippenbreiten)}};
    return &map;
}

BOOL CT2Tafel::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindGrid(kGrid);
    return TRUE;
}

void CT2Tafel::OnPageShown() {
    // a wall without ribs starts on the default layout
    if (m_pT2 && ServesPosition()) m_pT2->InitRibLayout();
    // Loads after the default layout is set, otherwise the grid would show the state before it.
    UpdateData(FALSE);
    Redraw();
}

void CT2Tafel::OnAlleRippenbreiten() {
    if (!m_pT2) return;
    const std::optional<CDouble> width = AskValueForAll(true);
    if (width) {
        // Walls count from 1. Each takes the width in four fields, so two walls mean eight
        // assignments, and a cancelled question skips them all.
        for (int i = 1; i <= m_pT2->WallCount(); ++i) {
            CHOLZT2_Waende& w = m_pT2->Wall(i);
            for (CDouble* v : {&w.BreiteF, &w.BreiteK, &w.BreiteR, &w.BreiteM}) *v = *width;
        }
        m_pT2->SetParser();
    }
    Reload();
}
