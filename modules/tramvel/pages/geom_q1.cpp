/*
 * Hosts three grids that edit the partial sections of one composite cross-section, and leads picks
 * in the preview to the matching grid row. ExchangePage passes a load or save on to the grids in
 * part order; showing the page loads from the section and hiding it stores back. The grids share
 * the section and its fastener group, and a changed value returns through RedrawSection to repaint
 * the picture.
 */
#include "modules/tramvel/pages/geom_q1.h"

#include <initializer_list>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "platform/ui/messages.h"

CH1Geom::CH1Geom() : CMemberPage(kH1GeomTemplate, {"Q1", "Q2"}, "H1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CH1Geom::GetThisClass() {
    static const CRuntimeClass c{"CH1Geom", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1Geom::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CH1Geom::GetMessageMap() const {
    static const MessageMap map{CMemberPage::GetMessageMap(),
                                {OnCommandEntry<CH1Geom>(kMaterialEditor, &CH1Geom::OnMaterialEditor)}};
    return &map;
}

BOOL CH1Geom::OnInitDialog() {
    CMemberPage::OnInitDialog();
    for (int part = 0; part < 3; ++part) {
        BindControl(kGrids[part], Grid(part));
        // The modulo gives each grid the other two: part 1 gets grids 2 and 0. A grid hands its
        // fastener rows on to these siblings alone.
        Grid(part).SetSiblings(&Grid((part + 1) % 3), &Grid((part + 2) % 3));
    }
    return TRUE;
}

BOOL CH1Geom::ExchangePage(BOOL bSave) {
    if (!m_pH1) return TRUE;
    if (!m_bGridsBuilt) {
        // the grids are built once the page has its section
        for (int part = 0; part < 3; ++part) {
            // The section comes first: FillGrid returns at once without one and binds rows to the
            // section's own fields.
            Grid(part).SetSection(m_pH1, part);
            Grid(part).FillGrid();
        }
        m_bGridsBuilt = true;
    }
    // Starts only after all three grids are filled, because a saving grid shares its fastener rows
    // only with siblings that already have entries.
    for (int part = 0; part < 3; ++part) Grid(part).UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CH1Geom::OnPageShown() {
    UpdateData(FALSE);
    if (m_pH1 && m_pH1->m_bVorschau && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        Redraw();
    }
}

void CH1Geom::OnPageHidden() {
    UpdateData(TRUE);
    if (m_pPreview && m_pPreview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        m_pPreview->ShowView(CModulePreview::kView2D);
}

void CH1Geom::Redraw() {
    if (m_pH1) m_pH1->Redraw(0, 0);
}

void CH1Geom::OnMaterialEditor() {
    if (!m_pH1) return;
    // Stores the cells first, so that the editor opens on the material now chosen.
    UpdateData(TRUE);
    theMateHandler.EditMaterial("Holz", "Natur- u. Brettschichtholz",
                                CH1::CategoryCode("Holz", m_pH1->Norm, m_pH1->NAD), m_pH1->m_Teil1.Mat,
                                FALSE);
    // the strengths the editor saved are the ones the position now stores
    m_pH1->LoadPartMaterials();
}

namespace {

// Where a pick leads: the grid (0-2) and its row; a steel part goes to its profile.
struct SPickTarget {
    int grid;
    int row;
    bool profileIfSteel;
};

bool Among(int code, std::initializer_list<int> codes) {
    for (const int c : codes)
        if (c == code) return true;
    return false;
}

// The last digit of a code does not give the part: 505 leads to the height in grid 2, but 506 to
// the height in grid 1. An unlisted code returns false and leaves the target untouched.
bool PickTarget(int code, SPickTarget& target) {
    using G = CH1GeomGrid;
    if (Among(code, {11, 13, 21, 24, 31, 32, 33, 34, 42, 53, 62, 63, 71, 72, 83}))
        target = {0, G::kMaterial, false};
    else if (Among(code, {12, 22, 23, 35, 41, 52, 61, 64, 73, 81, 82}))
        target = {1, G::kMaterial, false};
    else if (code == 51)
        target = {2, G::kMaterial, false};
    else if (Among(code, {101, 201, 301, 401, 501, 601, 701, 801}))
        target = {1, G::kBreite, true};
    else if (Among(code, {102, 202, 302, 402, 502, 602, 702, 802}))
        target = {0, G::kBreite, true};
    else if (Among(code, {103, 203, 303, 403, 506, 603, 703, 803}))
        target = {1, G::kHoehe, true};
    else if (Among(code, {104, 204, 304, 404, 504, 604, 704, 804}))
        target = {0, G::kHoehe, true};
    else if (code == 503)
        target = {2, G::kBreite, false};
    else if (code == 505)
        target = {2, G::kHoehe, false};
    else if (code == 705)
        target = {0, G::kAbstandE, false};
    else if (code == 901)
        target = {0, G::kStuetzweite, false};
    else if (code == 902)
        target = {0, G::kStuetzweiteZ, false};
    else
        return false;
    return true;
}

}  // namespace

void CH1Geom::OnGraphicPick(int code) {
    if (!m_pH1 || !m_bGridsBuilt || !m_bShown) return;
    SPickTarget target{};
    if (!PickTarget(code, target)) return;
    int row = target.row;
    // A steel part's grid hides its width and height rows, so code 102 on a steel first part goes
    // to the profile row of grid 0 instead of kBreite.
    if (target.profileIfSteel && m_pH1->Teil(target.grid).IsSteel()) row = CH1GeomGrid::kProfil;
    Grid(target.grid).GotoRow(row);
}
