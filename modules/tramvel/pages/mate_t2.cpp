/*
 * Shows the materials of the storey's walls in a grid and offers two commands on them. One opens
 * the material editor on the rib material of wall 1, the other copies wall 1's materials and
 * planking data to the remaining walls. Both work directly on the storey object and do nothing
 * without it.
 */
#include "modules/tramvel/pages/mate_t2.h"

#include "framework/materials/mate_handler.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"

CT2Mate::CT2Mate() : CT2WallPage(kT2MateTemplate, m_grid) {}

const CRuntimeClass* CT2Mate::GetThisClass() {
    static const CRuntimeClass c{"CT2Mate", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Mate::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Mate::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnCommandEntry<CT2Mate>(kMaterialEditor, &CT2Mate::OnMaterialeditor),
                                 OnCommandEntry<CT2Mate>(kAllLikeWall1, &CT2Mate::OnAlleWieWand1)}};
    return &map;
}

BOOL CT2Mate::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindGrid(kGrid);
    return TRUE;
}

void CT2Mate::OnPageShown() {
    UpdateData(FALSE);
    if (m_bGridBuilt) m_grid.GotoCell(0, 0);
    Redraw();
}

void CT2Mate::OnMaterialeditor() {
    if (!m_pT2) return;
    // Saves the page first, so that the rib material looked up below is the one currently entered.
    UpdateData(TRUE);
    const CT2& st = *m_pT2;
    // Stays the preselected material when there is no wall or wall 1's index lies outside the rib
    // material list.
    std::string rib = "NH C 24";
    if (st.WallCount() >= 1) {
        const int material = st.Wall(1).ArtR;
        if (material >= 0 && material < static_cast<int>(st.m_aRippenMat.size()))
            rib = st.m_aRippenMat[static_cast<std::size_t>(material)];
    }
    theMateHandler.EditMaterial("Holz", "Natur- u. Brettschichtholz",
                                CT2::CategoryCode("Holz", st.Norm, st.NAD), rib, FALSE);
}

void CT2Mate::OnAlleWieWand1() {
    if (!m_pT2) return;
    CT2& st = *m_pT2;
    // Walls count from 1 and the first is the source: with four walls, 2 to 4 are overwritten.
    // With none or one the loop does not run, so wall 1 is not requested from an empty storey.
    for (int i = 2; i <= st.WallCount(); ++i) {
        const CHOLZT2_Waende& first = st.Wall(1);
        CHOLZT2_Waende& w = st.Wall(i);
        w.ArtB1 = first.ArtB1;
        w.ArtB2 = first.ArtB2;
        w.ArtR = first.ArtR;
        w.D1 = first.D1;
        w.D2 = first.D2;
        w.zwei = first.zwei;
        w.Dicke1 = first.Dicke1;
        w.Dicke2 = first.Dicke2;
        w.ArtRippe = first.ArtRippe;
        w.ArtBepl1 = first.ArtBepl1;
        w.ArtBepl2 = first.ArtBepl2;
    }
    Reload();
}
