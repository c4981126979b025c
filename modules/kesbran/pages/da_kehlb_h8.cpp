/*
 * Runs the page for collar-beam joints, where five sub-tabs share one dialog and m_nTab says which
 * of them is open. A click on a tab's radio button goes through OnTab into m_nTab, and SelectTab
 * turns that number into visible and hidden grids. Picks in the drawing reach SelectTab through
 * FocusPicked. The roof owns the details; the page reads the current collar beam through IKb, and
 * its Teile decides whether the plates tab is enabled and whether the collar beam's own fasteners
 * and spacings appear. BeforeShowing has to settle the tab before AfterShowing applies it.
 */
#include "modules/kesbran/pages/da_kehlb_h8.h"

#include <algorithm>
#include <string>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/roof_detail_page_h8.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"

using namespace roof_pages_helpers;

CDaKehlb::CDaKehlb() : CRoofDetailPage(kTemplate, ERoofKind::Collar, 2, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaKehlb::GetThisClass() {
    static const CRuntimeClass c{"CDaKehlb", CRoofDetailPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDaKehlb::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaKehlb::Template() {
    CDialogRows rows(kPageWidth);
    // DDX_Radio numbers the buttons by their place in the group that starts here, so this order
    // fixes the tab numbers 0 to 4 used in ExchangedGrids, SubTabOf and SelectTab. Moving a button
    // without changing those would open the wrong grids.
    rows.Row({RadioItem(kTabConnection, "Anschluss", true, 60), RadioItem(kTabPlates, "Laschen", false, 55),
              RadioItem(kTabRafter, "Sparren", false, 55), RadioItem(kTabCollar, "Kehlbalken", false, 60),
              RadioItem(kTabLoads, "Lasten", false, 50)})
        .Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText, 0, kDesignLoads)})
        .Row({LabelItem("Nur bei einteiligem Kehlbalken erforderlich.", 0, kOnePartOnly)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 70)
        .Row({GridItem(kPlates, 220)}, 90)
        // each side's member, fasteners and spacings next to each other
        .Row({GridItem(kRafter, 135), GridItem(kFastRafter, 135), GridItem(kSpacingRafter, 135)}, 180)
        .Row({GridItem(kCollarBeam, 135), GridItem(kFastCollar, 135), GridItem(kSpacingCollar, 135)}, 180)
        .Row({GridItem(kLoads)}, 90);
    // The rows list the grids of all five sub-tabs, although SelectTab shows the grids of one tab
    // at a time.
    return WithGridsAtOnePlace(rows.Page(kTemplate));
}

const MessageMap* CDaKehlb::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaKehlb>(kTabConnection, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabPlates, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabRafter, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabCollar, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kTabLoads, &CDaKehlb::OnTab),
                                    OnCommandEntry<CDaKehlb>(kLoadRatio, &CDaKehlb::OnLoadRatio),
                                    OnCommandEntry<CDaKehlb>(kMaterial, &CDaKehlb::OnMaterialEditor),
                                }};
    return &map;
}

void CDaKehlb::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kPlates, m_plates);
    DDX_Control(pDX, kRafter, m_rafter);
    DDX_Control(pDX, kCollarBeam, m_collarBeam);
    DDX_Control(pDX, kFastRafter, m_fastRafter);
    DDX_Control(pDX, kFastCollar, m_fastCollar);
    DDX_Control(pDX, kLoads, m_loads);
    DDX_Control(pDX, kSpacingRafter, m_spacingRafter);
    DDX_Control(pDX, kSpacingCollar, m_spacingCollar);
    // Saving stores the position of the checked button in m_nTab, and loading checks the button at
    // that position. With -1 no button is checked.
    DDX_Radio(pDX, kTabConnection, m_nTab);
}

// A side's fastener grid and its spacing grid get the same code, 83 for the rafter and 82 for the
// collar beam, so that both describe the same fastener group. Changing one code alone would show
// spacings that do not belong to the fasteners beside them.
void CDaKehlb::InitGrids() {
    SetUpGeometry(m_plates, kPlates, 86);
    SetUpGeometry(m_rafter, kRafter, 84);
    SetUpGeometry(m_collarBeam, kCollarBeam, 85);
    SetUpFasteners(m_fastRafter, kFastRafter, 83);
    SetUpFasteners(m_fastCollar, kFastCollar, 82);
    SetUpLoads(m_loads, kLoads, 82);
    m_spacingRafter.SubclassDlgItem(kSpacingRafter, this);
    m_spacingCollar.SubclassDlgItem(kSpacingCollar, this);
    m_spacingRafter.SetType(83);
    m_spacingCollar.SetType(82);
    // The windows are attached and the types set above, and the roof is handed over here, so that
    // FillGrid finds all three in place.
    for (CAbstaende2* grid : {&m_spacingRafter, &m_spacingCollar}) {
        grid->SetData(Roof());
        grid->FillGrid();
    }
}

// Loads from the data into the grids and saves nothing. A grid without a window, as before
// InitGrids has attached it, is skipped.
void CDaKehlb::ReloadSpacing() {
    for (CAbstaende2* grid : {&m_spacingRafter, &m_spacingCollar})
        if (grid->GetSafeHwnd()) grid->ExchangeData(FALSE);
}

// A missing roof or an index outside the list counts as not two-part. With two collar beams and
// IKb at 2 the range test ends the expression before the element is read, and the test against 0
// keeps a negative index from turning into a huge one in the cast.
bool CDaKehlb::IsTwoPart() const {
    const CDach* roof = Roof();
    return roof && roof->IKb >= 0 && roof->IKb < roof->AnzKehlb() &&
           roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Teile != 0;
}

// Names just the grids of the open sub-tab. While m_nTab is still -1, before the page is first
// shown, the list is empty.
std::vector<CZEVGridCtrl*> CDaKehlb::ExchangedGrids() {
    switch (m_nTab) {
        case 0:
            return {&m_details};
        case 1:
            return {&m_plates};
        case 2:
            return {&m_rafter, &m_fastRafter, &m_spacingRafter};
        case 3:
            return {&m_collarBeam, &m_fastCollar, &m_spacingCollar};
        case 4:
            return {&m_loads};
        default:
            return {};
    }
}

CLastBasisGrid* CDaKehlb::ShownLoadGrid() {
    return &m_loads;
}

// Covers the grids of all sub-tabs, unlike ExchangedGrids. The load grid's columns come from
// LoadColumns, which has to return at least one entry for front() to be valid.
std::vector<CRoofDetailPage::SValueColumns> CDaKehlb::ValueColumns() {
    return {{&m_details, 1},       {&m_plates, 1},        {&m_rafter, 1},
            {&m_collarBeam, 1},    {&m_fastRafter, 1},    {&m_fastCollar, 1},
            {&m_spacingRafter, 1}, {&m_spacingCollar, 1}, LoadColumns(m_loads).front()};
}

// Takes the number of an item picked in the drawing to the grid cell that holds its value, opening
// the sub-tab on the way. Unknown numbers return false and leave the page as it is. In the table
// the last number is the sub-tab of the entry's grid: 1 for the plates, 2 for the rafter, 3 for
// the collar beam.
bool CDaKehlb::FocusPicked(int id) {
    const SItemPick items[] = {
        {32, &m_rafter, 6, 2}, {33, &m_rafter, 4, 2},     {39, &m_rafter, 25, 2},    {34, &m_plates, 6, 1},
        {35, &m_plates, 4, 1}, {37, &m_collarBeam, 6, 3}, {38, &m_collarBeam, 4, 3},
    };
    if (FocusItemPick(items, id)) return true;
    // The ids 40 to 44 become the load positions 1 to 5, so 42 leads to 42 - 39 = 3. The tab is
    // opened first so that the grid is visible when it is entered.
    if (id >= 40 && id <= 44) {
        SelectTab(4);
        GotoLoadColumn(m_loads, id - 39);
        return true;
    }
    // the spacings drawn on the rafter (91 to 93) and on the collar beam (94 to 96)
    if (id >= 91 && id <= 93) {
        SelectTab(2);
        // Items count from 0 here: 91 gives item 0 and 93 gives item 2.
        m_spacingRafter.GotoItem(id - 91, 1);
        return true;
    }
    if (id >= 94 && id <= 96) {
        SelectTab(3);
        m_spacingCollar.GotoItem(id - 94, 1);
        return true;
    }
    return false;
}

BOOL CDaKehlb::ExchangePage(BOOL bSave) {
    // A kind without details has nothing to exchange, which counts as success. The lines below
    // rely on this return, as they use the roof directly.
    if (!HasDetails()) return TRUE;
    // the plates belong to a one-part collar beam only
    const CDach* roof = Roof();
    const bool onePart =
        roof->IKb < roof->AnzKehlb() && roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Teile == 0;
    // Done for saving and loading alike, so the plates button follows a changed number of pieces
    // at the next exchange in either direction.
    if (CWnd* plates = GetDlgItem(kTabPlates)) plates->EnableWindow(onePart ? TRUE : FALSE);
    // the collar beam's own group and its spacings follow a choice of its pieces at once
    if (!bSave && m_nTab == 3) {
        Show(this, kFastCollar, onePart);
        Show(this, kSpacingCollar, onePart);
    }
    return CRoofDetailPage::ExchangePage(bSave);
}

void CDaKehlb::BeforeShowing() {
    // The standard is handed to the load grid at every showing, since the roof's settings may have
    // changed while the page was hidden.
    if (CDach* roof = Roof()) m_loads.SetNorm(roof->Norm, roof->NAD);
    // The first showing starts at the connection tab; later ones keep the tab that was open last.
    if (m_bFirstShow) {
        m_nTab = 0;
        m_bFirstShow = false;
    }
}

void CDaKehlb::RebindBeforeLoading() {
    RebuildFasteners(m_fastRafter);
    RebuildFasteners(m_fastCollar);
}

void CDaKehlb::AfterShowing() {
    // Applies the visibility again even if the tab is the same, because the current detail, its
    // pieces or the existence of details may have changed since the last showing.
    SelectTab(m_nTab);
}

int CDaKehlb::SubTabOf(int controlId) const {
    switch (controlId) {
        case kPlates:
            return 1;
        case kRafter:
        case kFastRafter:
        case kSpacingRafter:
            return 2;
        case kCollarBeam:
        case kFastCollar:
        case kSpacingCollar:
            return 3;
        case kLoads:
            return 4;
        // The detail list also ends up here, although SelectTab shows it on tab 0.
        default:
            return -1;
    }
}

// Makes the given sub-tab the open one and sets the visibility of the page's grids, buttons and
// texts to match. The detail list on tab 0 appears even without details, while the other grids
// need one. On tab 3 a two-part collar beam shows just its member grid.
void CDaKehlb::SelectTab(int tab) {
    m_nTab = tab;
    Show(this, kDetails, tab == 0);
    const bool exists = HasDetails();
    Show(this, kPlates, exists && tab == 1);
    Show(this, kRafter, exists && tab == 2);
    Show(this, kFastRafter, exists && tab == 2);
    Show(this, kCollarBeam, exists && tab == 3);
    Show(this, kFastCollar, exists && tab == 3 && !IsTwoPart());
    Show(this, kLoads, exists && tab == 4);
    // The rebuild comes before the UpdateData(FALSE) below, so that values are loaded into rows
    // that fit the current fasteners.
    if (exists && tab == 2) RebuildFasteners(m_fastRafter);
    if (exists && tab == 3 && !IsTwoPart()) RebuildFasteners(m_fastCollar);
    Show(this, kSpacingRafter, HasDetails() && tab == 2);
    // a two-part collar beam has no collar-beam group of its own
    Show(this, kSpacingCollar, HasDetails() && tab == 3 && !IsTwoPart());
    Show(this, kOnePartOnly, tab == 1);
    Show(this, kMaterial, tab >= 1 && tab <= 3);
    Show(this, kDesignLoads, tab == 4);
    const CDach* roof = Roof();
    Show(this, kLoadRatio, tab == 4 && roof && roof->Norm == 2 && roof->NAD == 3);
    // Also moves m_nTab back to the radio buttons. A click has already checked the right one, but
    // a tab opened by code, as in FocusPicked, would otherwise leave the old button checked.
    UpdateData(FALSE);
    Invalidate(TRUE);
}
