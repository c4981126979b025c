/*
 * Runs the page on which the storey's walls get their fasteners. Each showing of the page refills
 * the grid, and when the refill reports that nothing is on offer, the user is told so and the grid
 * and both buttons are locked. The buttons write straight into the walls: one puts a single
 * spacing into the four spacing fields of each wall, the other copies wall 1's fastener choice and
 * spacings to the walls after it. Both end in Reload.
 */
#include "modules/tramvel/pages/verb_t2.h"

#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

// m_grid is not yet constructed when the base receives it, so the base constructor may only bind
// to it and not use it.
CT2Verb::CT2Verb() : CT2WallPage(kT2VerbTemplate, m_grid) {}

const CRuntimeClass* CT2Verb::GetThisClass() {
    static const CRuntimeClass c{"CT2Verb", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Verb::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Verb::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnCommandEntry<CT2Verb>(kAllSpacings, &CT2Verb::OnAlleAbstaende),
                                 OnCommandEntry<CT2Verb>(kAllLikeWall1, &CT2Verb::OnAlleWieWand1)}};
    return &map;
}

BOOL CT2Verb::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindGrid(kGrid);
    return TRUE;
}

void CT2Verb::OnPageShown() {
    if (!m_pT2 || !ServesPosition()) return;
    m_pT2->FastenersSeen();
    // FALSE stands for no diameter on offer in the walls, and not for a failed transfer.
    const bool offered = UpdateData(FALSE) != FALSE;
    const HWND buttons[] = {::GetDlgItem(GetSafeHwnd(), kAllLikeWall1),
                            ::GetDlgItem(GetSafeHwnd(), kAllSpacings)};
    if (!offered) {
        AfxMessageBox(
            LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2Dialog",
                          "Es wurden im Kapitel Geschoss keine oder nicht alle Rippentiefen definiert.\n"
                          "Deshalb können die verfügbaren Durchmesser der Verbindungsmittel nicht "
                          "berechnet werden.\nBitte vervollständigen Sie die Eingabe in diesem "
                          "Kapitel, bevor Sie hier fortfahren."),
            MB_OK);
        m_grid.EnableGrid(FALSE);
        for (const HWND button : buttons) ::EnableWindow(button, FALSE);
        return;
    }
    m_grid.EnableGrid(TRUE);
    for (const HWND button : buttons) ::EnableWindow(button, TRUE);
    // Row 0 is the header, so more than one row means there is a wall to go to.
    if (m_grid.GetRowCount() > 1) m_grid.GotoCell(1, 1);
    Redraw();
}

void CT2Verb::OnAlleAbstaende() {
    if (!m_pT2) return;
    const std::optional<CDouble> spacing = AskValueForAll(false);
    // Without a value the walls stay as they are, and only the reload below runs.
    if (spacing) {
        for (int i = 1; i <= m_pT2->WallCount(); ++i) {
            CHOLZT2_Waende& w = m_pT2->Wall(i);
            for (CDouble* v : {&w.eF, &w.eK, &w.eR, &w.eM}) *v = *spacing;
        }
        // Has to follow the assignments above, which do not put each field's parser back the way
        // the grids' Store does.
        m_pT2->SetParser();
    }
    Reload();
}

void CT2Verb::OnAlleWieWand1() {
    if (!m_pT2) return;
    CT2& st = *m_pT2;
    // Starts at 2 because wall 1 is the source; a storey with one wall is left unchanged.
    for (int i = 2; i <= st.WallCount(); ++i) {
        const CHOLZT2_Waende& first = st.Wall(1);
        CHOLZT2_Waende& w = st.Wall(i);
        w.VMTyp = first.VMTyp;
        w.VMArt = first.VMArt;
        w.Bohr = first.Bohr;
        w.Durchm = first.Durchm;
        w.eF = first.eF;
        w.eK = first.eK;
        w.eR = first.eR;
        w.eM = first.eM;
    }
    Reload();
}
