/*
 * Three pages edit the same wall records of one storey, each through its own grid, and the shared
 * base does the common work. OnInitDialog binds the grid, the first exchange with a storey fills
 * it, and later exchanges move values between cells and records. The buttons for all walls skip
 * the cells: they write the records directly and then call Reload to bring them into the grid.
 * Redraw picks the picture from the grid's focus row, so it runs after the grid has been loaded.
 */
#include "modules/tramvel/pages/t2_wall_pages.h"

#include "framework/materials/mate_handler.h"
#include "modules/tramvel/dialogs/t2_steu.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

// ---- shared -----------------------------------------------------------------------------------

CT2WallPage::CT2WallPage(UINT templateId, CT2WallGrid& grid)
    : CMemberPage(templateId, {"T2"}, "T2Dialog"), m_wallGrid(grid) {
    // The grid is a member of the derived page and is not constructed yet at this point, so this
    // constructor may only keep the reference and must not call into it.
    RegisterTramvelPageResources();
    // This is only the default way of asking. The function is public and can be replaced, which
    // lets the buttons run without a dialog. The handlers treat an emptied function like a cancel.
    m_askValueForAll = [this](bool ribWidth) -> std::optional<CDouble> {
        CT2BreitenDlg dlg(this);
        dlg.SetMode(ribWidth ? CT2BreitenDlg::kRibWidth : CT2BreitenDlg::kSpacing);
        if (dlg.DoModal() != IDOK) return std::nullopt;
        return dlg.Value();
    };
}

// Needs the dialog's controls to exist, so the pages call it from OnInitDialog after the base
// class. Button clicks do not pass through here, they arrive by each page's message map.
void CT2WallPage::BindGrid(int id) {
    BindControl(id, m_wallGrid);
    m_wallGrid.m_onRedraw = [this] { Redraw(); };
}

BOOL CT2WallPage::ExchangePage(BOOL bSave) {
    if (!m_pT2) return TRUE;
    // The grid is built at the first exchange that finds a storey, because SetStorey has to come
    // before FillGrid. The flag keeps later exchanges from building it again.
    if (!m_bGridBuilt) {
        m_wallGrid.SetStorey(m_pT2);
        m_wallGrid.FillGrid();
        m_bGridBuilt = true;
    }
    // Both results are stored before they are combined. With the two calls written directly into
    // the && a failing grid would keep the dialog's own fields from being exchanged.
    const BOOL grid = m_wallGrid.UpdateGridData(bSave);
    const BOOL dialog = CDialog::UpdateData(bSave);
    return grid && dialog ? TRUE : FALSE;
}

void CT2WallPage::Redraw() {
    if (!m_pT2 || !ServesPosition()) return;
    const int row = m_wallGrid.GetFocusRow();
    // Rows count from 1 like the walls, and row 0 holds the titles. With three walls, focus row 2
    // draws wall 2, while row 0, row 4 or -1 gives 0, which stands for no single wall.
    m_pT2->Draw(row >= 1 && row <= m_pT2->WallCount() ? row : 0);
}

// The records must be complete before this is called, since the exchange with FALSE goes from the
// records to the cells.
void CT2WallPage::Reload() {
    UpdateData(FALSE);
    m_wallGrid.InvalidateGrid(TRUE);
}

// ---- materials --------------------------------------------------------------------------------

CT2Mate::CT2Mate() : CT2WallPage(kT2MateTemplate, m_grid) {}

const CRuntimeClass* CT2Mate::GetThisClass() {
    // The parent named here is CMemberPage, because CT2WallPage has no runtime class of its own.
    // The same holds for the other two pages.
    static const CRuntimeClass c{"CT2Mate", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Mate::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Mate::GetMessageMap() const {
    // The parent's map is fetched with its class name. An unqualified call would be virtual and
    // enter this function again while its static is still being initialised.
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
    // Without a storey the exchange builds no grid, hence the check. Row 0 is no wall, so the page
    // opens without a single wall picked for the picture.
    if (m_bGridBuilt) m_grid.GotoCell(0, 0);
    Redraw();
}

void CT2Mate::OnMaterialeditor() {
    if (!m_pT2) return;
    // Saves the grid first, so that a rib material just chosen for wall 1 is the one the editor
    // opens with.
    UpdateData(TRUE);
    const CT2& st = *m_pT2;
    // This name stays when there is no wall or when wall 1's index lies outside the list. With
    // five materials the indices 0 to 4 are taken, while -1 and 5 keep the default. The negative
    // case is tested before the cast to an unsigned index.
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
    // Starts at wall 2, so nothing is copied with no wall or just one. The fields are copied one
    // by one because a record also holds rib widths and fasteners, which belong to other pages and
    // must stay. A new material field has to be added to this list.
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

// ---- ribs -------------------------------------------------------------------------------------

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
    // Follows InitRibLayout, so that a default layout just set is already what the grid shows.
    UpdateData(FALSE);
    Redraw();
}

void CT2Tafel::OnAlleRippenbreiten() {
    if (!m_pT2) return;
    // The argument true asks for a rib width. A cancel leaves every wall as it was, and the page
    // is still reloaded.
    const std::optional<CDouble> width = m_askValueForAll ? m_askValueForAll(true) : std::nullopt;
    if (width) {
        for (int i = 1; i <= m_pT2->WallCount(); ++i) {
            CHOLZT2_Waende& w = m_pT2->Wall(i);
            // The list holds addresses because a braced list of values would be constant copies.
            // One width goes into four fields of each wall, so three walls take twelve
            // assignments.
            for (CDouble* v : {&w.BreiteF, &w.BreiteK, &w.BreiteR, &w.BreiteM}) *v = *width;
        }
        m_pT2->SetParser();
    }
    Reload();
}

// ---- fasteners --------------------------------------------------------------------------------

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
    // Set ahead of the exchange, so that the flag already stands while the grid loads.
    m_pT2->bVMDAkt = true;
    // Here the result of loading matters: FALSE means the fastener diameters cannot be offered
    // because rib depths are not all given on the storey page.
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
        // The page stays visible but locked, grid and buttons alike. The return also leaves out
        // the cell selection and the redraw.
        m_grid.EnableGrid(FALSE);
        for (const HWND button : buttons) ::EnableWindow(button, FALSE);
        return;
    }
    // An earlier visit may have locked the controls, so they are released each time the loading
    // succeeds.
    m_grid.EnableGrid(TRUE);
    for (const HWND button : buttons) ::EnableWindow(button, TRUE);
    // A row count of 1 is the title row alone. From 2 on there is a first wall, and the cursor
    // goes to it so that Redraw has a wall to show.
    if (m_grid.GetRowCount() > 1) m_grid.GotoCell(1, 1);
    Redraw();
}

void CT2Verb::OnAlleAbstaende() {
    if (!m_pT2) return;
    const std::optional<CDouble> spacing = m_askValueForAll ? m_askValueForAll(false) : std::nullopt;
    if (spacing) {
        for (int i = 1; i <= m_pT2->WallCount(); ++i) {
            CHOLZT2_Waende& w = m_pT2->Wall(i);
            // Same pattern as the rib widths: one spacing for four fields of every wall, then a
            // single SetParser after the last wall.
            for (CDouble* v : {&w.eF, &w.eK, &w.eR, &w.eM}) *v = *spacing;
        }
        m_pT2->SetParser();
    }
    Reload();
}

void CT2Verb::OnAlleWieWand1() {
    if (!m_pT2) return;
    CT2& st = *m_pT2;
    // Takes over the fasteners and also the four spacings, so spacings set separately for walls 2
    // and up are replaced. Materials and rib widths are not touched.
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
