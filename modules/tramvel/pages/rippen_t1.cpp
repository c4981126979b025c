/*
 * Edits the wall panel through three grids for ribs, panel and planking that share one panel
 * object. The first exchange attaches and fills the grids, and later ones load or save them
 * together. Changes in one grid come back through the owner callbacks, which refresh the grids
 * that depend on it. Picks in the sketch lead to the matching cell.
 */
#include "modules/tramvel/pages/rippen_t1.h"

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/ui/messages.h"

CT1Rippen::CT1Rippen() : CMemberPage(kT1RippenTemplate, {"T1"}, "T1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT1Rippen::GetThisClass() {
    static const CRuntimeClass c{"CT1Rippen", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1Rippen::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT1Rippen::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnCommandEntry<CT1Rippen>(kMaterialEditor, &CT1Rippen::OnMaterialEditor)}};
    return &map;
}

BOOL CT1Rippen::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kRibGrid, m_ribs);
    BindControl(kPanelGrid, m_panel);
    BindControl(kPlankGrid, m_planking);
    return TRUE;
}

// The spacings are corrected before the refill, so the planking grid shows the corrected values.
void CT1Rippen::RibDepthChanged() {
    m_planking.CorrectSpacings();
    m_planking.UpdateGridData(FALSE);
}

// Reloads the two other grids from the panel object; cell entries not yet saved there are
// overwritten.
void CT1Rippen::PanelChanged() {
    m_ribs.UpdateGridData(FALSE);
    m_planking.UpdateGridData(FALSE);
}

BOOL CT1Rippen::ExchangePage(BOOL bSave) {
    if (!m_pT1) return TRUE;
    // Done at the first exchange rather than at initialisation, because the grids need the panel
    // object before they are filled.
    if (!m_bGridsBuilt) {
        for (CT1GridBase* grid : {static_cast<CT1GridBase*>(&m_ribs), static_cast<CT1GridBase*>(&m_panel),
                                  static_cast<CT1GridBase*>(&m_planking)}) {
            grid->SetPanel(m_pT1);
            grid->FillGrid();
        }
        m_bGridsBuilt = true;
    }
    m_ribs.UpdateGridData(bSave);
    m_panel.UpdateGridData(bSave);
    m_planking.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CT1Rippen::OnPageShown() {
    UpdateData(FALSE);
    // A new 3D scene is begun only when the panel asks for a reset and a preview exists; otherwise
    // showing the page just reloads its values.
    if (m_pT1 && m_pT1->bReset3D && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        Redraw();
    }
}

void CT1Rippen::Redraw() {
    if (m_pT1) m_pT1->DrawSystem();
}

void CT1Rippen::OnMaterialEditor() {
    if (!m_pT1) return;
    // Saves the grids first, so the editor opens with the rib material, code and annex as they now
    // stand in the panel.
    UpdateData(TRUE);
    theMateHandler.EditMaterial("Holz", "Natur- u. Brettschichtholz",
                                CT1::CategoryCode("Holz", m_pT1->Norm, m_pT1->NAD), m_pT1->RibMaterialName(),
                                FALSE);
}

void CT1Rippen::OnGraphicPick(int code) {
    // Before the first exchange the grids have not been filled, so there is no cell to go to.
    if (!m_bShown || !m_bGridsBuilt) return;
    struct SPick {
        int code;
        CSimpleGrid* grid;
        int row;
    };
    // The tens digit of a code picks the grid: 1 ribs, 2 panel, 3 planking. Code 22, for example,
    // leads to the row kHoehe of the panel grid.
    const SPick picks[] = {
        {11, &m_ribs, CT1GeomGrid::kRand},         {12, &m_ribs, CT1GeomGrid::kMitte},
        {13, &m_ribs, CT1GeomGrid::kRaehm},        {14, &m_ribs, CT1GeomGrid::kSchwelle},
        {15, &m_ribs, CT1GeomGrid::kTiefe},        {16, &m_ribs, CT1GeomGrid::kMaterial},
        {21, &m_panel, CT1TafelGeomGrid::kBreite}, {22, &m_panel, CT1TafelGeomGrid::kHoehe},
        {23, &m_panel, CT1TafelGeomGrid::kAl},     {24, &m_panel, CT1TafelGeomGrid::kAm},
        {31, &m_planking, CT1PlankGrid::kDicke1},  {32, &m_planking, CT1PlankGrid::kDicke2},
    };
    // A code without an entry leaves the focus where it is.
    for (const SPick& pick : picks)
        if (pick.code == code) pick.grid->GotoCell(pick.row, 1);
}
