/*
 * Shows the ridge the roof has selected on five sub-tabs, each with its own grids on one dialog
 * page. Two things choose the grids: the tab index m_nTab and HasStrap, which tells a ridge with
 * straps from one on a purlin. With straps, tabs 3 and 4 use the fastener grid and m_loads;
 * otherwise they use the two anchor grids and m_loadsBoth. ExchangedGrids, ShownLoadGrid and
 * SelectTab have to make that choice alike, or values would be exchanged with a grid that is
 * hidden. OnTab reads the pressed button, and SelectTab then sets what is visible.
 */
#include "modules/kesbran/pages/da_first_h8.h"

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

CDaFirst::CDaFirst() : CRoofDetailPage(kTemplate, ERoofKind::Ridge, 1, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaFirst::GetThisClass() {
    static const CRuntimeClass c{"CDaFirst", CRoofDetailPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDaFirst::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaFirst::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({RadioItem(kTabConnection, "Anschluss", true, 60), RadioItem(kTabRafters, "Sparren", false, 55),
              RadioItem(kTabStrap, "Laschen/Pfette", false, 75),
              RadioItem(kTabJoint, "Verbindung", false, 60), RadioItem(kTabLoads, "Lasten", false, 50)})
        .Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText, 0, kDesignLoads)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 70)
        .Row({GridItem(kLeftRafter, 200), GridItem(kRightRafter, 200)}, 110)
        .Row({GridItem(kStrapOrPurlin, 240)}, 190)
        .Row({GridItem(kFasteners, 240)}, 190)
        .Row({GridItem(kAnchorLeft, 200), GridItem(kAnchorRight, 200)}, 120)
        .Row({GridItem(kLoads)}, 90)
        .Row({GridItem(kLoadsBoth)}, 90);
    // The rows above list the grids of all sub-tabs one below the other. SelectTab never shows the
    // grids of two tabs together, which is what lets them share one place.
    return WithGridsAtOnePlace(rows.Page(kTemplate));
}

const MessageMap* CDaFirst::GetMessageMap() const {
    // The parent is the map of CTypePage, so the inherited OnLoadRatio and OnMaterialEditor are
    // reached through the entries listed here. All five tab buttons lead to the one handler, which
    // finds the pressed one by the radio index.
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaFirst>(kTabConnection, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabRafters, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabStrap, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabJoint, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kTabLoads, &CDaFirst::OnTab),
                                    OnCommandEntry<CDaFirst>(kLoadRatio, &CDaFirst::OnLoadRatio),
                                    OnCommandEntry<CDaFirst>(kMaterial, &CDaFirst::OnMaterialEditor),
                                }};
    return &map;
}

void CDaFirst::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kLeftRafter, m_leftRafter);
    DDX_Control(pDX, kRightRafter, m_rightRafter);
    DDX_Control(pDX, kStrapOrPurlin, m_strapOrPurlin);
    DDX_Control(pDX, kFasteners, m_fasteners);
    DDX_Control(pDX, kLoads, m_loads);
    DDX_Control(pDX, kLoadsBoth, m_loadsBoth);
    DDX_Control(pDX, kAnchorLeft, m_anchorLeft);
    DDX_Control(pDX, kAnchorRight, m_anchorRight);
    // The exchange names the first button of the radio group; m_nTab is the zero-based position in
    // it. The order of the tab buttons in Template therefore has to match the tab numbers 0 to 4
    // used in SelectTab, ExchangedGrids and SubTabOf.
    DDX_Radio(pDX, kTabConnection, m_nTab);
}

void CDaFirst::InitGrids() {
    // The last number is the code by which a geometry grid finds its member: 81 is the left
    // rafter, 82 the right one, 83 the straps or the purlin.
    SetUpGeometry(m_leftRafter, kLeftRafter, 81);
    SetUpGeometry(m_rightRafter, kRightRafter, 82);
    SetUpGeometry(m_strapOrPurlin, kStrapOrPurlin, 83);
    SetUpFasteners(m_fasteners, kFasteners, 81);
    SetUpLoads(m_loads, kLoads, 81);
    SetUpLoads(m_loadsBoth, kLoadsBoth, 85);
    m_anchorLeft.SubclassDlgItem(kAnchorLeft, this);
    m_anchorRight.SubclassDlgItem(kAnchorRight, this);
    for (CDaAklStGrid* grid : {&m_anchorLeft, &m_anchorRight}) {
        grid->SetData(Roof(), grid == &m_anchorLeft ? CDaAklStGrid::kRidgeLeft : CDaAklStGrid::kRidgeRight);
        // SetCode needs values read from the roof, so it is left out while there is none;
        // BeforeShowing passes them again.
        if (Roof()) grid->SetCode(Roof()->Norm, Roof()->NAD);
        grid->FillGrid();
    }
}

// Reads the third member of the current ridge. The answer is also false without a roof or with an
// index outside the list, so false alone does not mean a purlin: SelectTab asks HasDetails as
// well.
bool CDaFirst::HasStrap() const {
    const CDach* roof = Roof();
    return roof && roof->IFi >= 0 && roof->IFi < roof->AnzFirst() &&
           roof->m_first[static_cast<std::size_t>(roof->IFi)].Bauteile[2].Exist != 0;
}

// Names the grids of the current sub-tab. Before the first display m_nTab is -1 and the list is
// empty, so no grid takes part in an exchange.
std::vector<CZEVGridCtrl*> CDaFirst::ExchangedGrids() {
    switch (m_nTab) {
        case 0:
            return {&m_details};
        case 1:
            return {&m_leftRafter, &m_rightRafter};
        case 2:
            return {&m_strapOrPurlin};
        case 3:
            if (HasStrap()) return {&m_fasteners};
            return {&m_anchorLeft, &m_anchorRight};
        case 4:
            if (HasStrap()) return {&m_loads};
            return {&m_loadsBoth};
        default:
            return {};
    }
}

CLastBasisGrid* CDaFirst::ShownLoadGrid() {
    return HasStrap() ? &m_loads : &m_loadsBoth;
}

// Lists the grids of every sub-tab, hidden ones too. From each load grid the first entry of
// LoadColumns is taken, so that list must not be empty.
std::vector<CRoofDetailPage::SValueColumns> CDaFirst::ValueColumns() {
    std::vector<SValueColumns> columns = {{&m_details, 1},       {&m_leftRafter, 1}, {&m_rightRafter, 1},
                                          {&m_strapOrPurlin, 1}, {&m_fasteners, 1},  {&m_anchorLeft, 1},
                                          {&m_anchorRight, 1}};
    for (CLastBasisGrid* loads : {&m_loads, &m_loadsBoth}) columns.push_back(LoadColumns(*loads).front());
    return columns;
}

void CDaFirst::BeforeShowing() {
    if (CDach* roof = Roof()) {
        // Norm and NAD can differ from those the grids were set up with, so they are passed on
        // again before each display.
        for (CDaAklStGrid* grid : {&m_anchorLeft, &m_anchorRight}) grid->SetCode(roof->Norm, roof->NAD);
        for (CLastBasisGrid* grid : {&m_loads, &m_loadsBoth}) grid->SetNorm(roof->Norm, roof->NAD);
    }
    // The first display turns the initial -1 into tab 0. Later displays keep the tab the user
    // left.
    if (m_bFirstShow) {
        m_nTab = 0;
        m_bFirstShow = false;
    }
}

void CDaFirst::RebindBeforeLoading() {
    if (HasStrap()) RebuildFasteners(m_fasteners);
}

void CDaFirst::AfterShowing() {
    SelectTab(m_nTab);
}

// Gives the tab a control lies on. The detail list, the buttons and unknown ids get -1.
int CDaFirst::SubTabOf(int controlId) const {
    switch (controlId) {
        case kLeftRafter:
        case kRightRafter:
            return 1;
        case kStrapOrPurlin:
            return 2;
        case kFasteners:
        case kAnchorLeft:
        case kAnchorRight:
            return 3;
        case kLoads:
        case kLoadsBoth:
            return 4;
        default:
            return -1;
    }
}

void CDaFirst::SelectTab(int tab) {
    // Stored first, because the exchange at the end writes m_nTab to the radio buttons. Without
    // any ridge, tabs 1 to 4 show none of their grids.
    m_nTab = tab;
    const bool exists = HasDetails();
    const bool strap = exists && HasStrap();
    Show(this, kDetails, tab == 0);
    Show(this, kLeftRafter, exists && tab == 1);
    Show(this, kRightRafter, exists && tab == 1);
    Show(this, kStrapOrPurlin, exists && tab == 2);
    Show(this, kFasteners, strap && tab == 3);
    // The fastener grid is rebuilt when it comes into view, so that it matches the ridge now
    // selected.
    if (strap && tab == 3) RebuildFasteners(m_fasteners);
    Show(this, kLoads, strap && tab == 4);
    Show(this, kLoadsBoth, exists && !strap && tab == 4);
    const bool anchors = exists && !strap && tab == 3;
    Show(this, kAnchorLeft, anchors);
    Show(this, kAnchorRight, anchors);
    Show(this, kMaterial, tab == 1 || tab == 2 || (tab == 3 && !strap));
    Show(this, kDesignLoads, tab == 4);
    const CDach* roof = Roof();
    // The button needs all three conditions: the connection tab, Norm 2 and NAD 3. Norm 2 is the
    // value the geometry grid treats as EN 1995.
    Show(this, kLoadRatio, tab == 3 && roof && roof->Norm == 2 && roof->NAD == 3);
    UpdateData(FALSE);
    Invalidate(TRUE);
}

// Starts from the base page's answer and replaces it where the tab shows something else: on tab 2
// the material of the straps or the purlin, on tab 3 the formed part chosen for the first anchor.
CRoofDetailPage::SMaterial CDaFirst::MaterialToEdit() {
    SMaterial m = CRoofDetailPage::MaterialToEdit();
    CDach* roof = Roof();
    if (!roof || roof->IFi >= roof->AnzFirst()) return m;
    CFirst& ridge = roof->m_first[static_cast<std::size_t>(roof->IFi)];
    if (m_nTab == 2) m.object = ridge.Bauteile[HasStrap() ? 2 : kRoofRidgePurlin].Mat;
    if (m_nTab == 3) {
        const CFormedPartChoice& anchor = ridge.Anker[0].choice;
        m = {"Stahlformteile", anchor.Art, anchor.Reihe, anchor.Typ};
    }
    return m;
}

// Leads from the id of an item picked in the drawing to its cell. Each entry pairs an id with a
// grid and an item code of that grid: id 102 leads to item 45, the purlin's height.
bool CDaFirst::FocusPicked(int id) {
    const SItemPick items[] = {
        {22, &m_leftRafter, 6, -1},     {27, &m_leftRafter, 25, -1},    {23, &m_rightRafter, 6, -1},
        {25, &m_rightRafter, 4, -1},    {30, &m_rightRafter, 25, -1},   {24, &m_strapOrPurlin, 4, -1},
        {26, &m_strapOrPurlin, 6, -1},  {102, &m_strapOrPurlin, 45, 2}, {103, &m_strapOrPurlin, 44, 2},
        {104, &m_strapOrPurlin, 47, 2}, {105, &m_strapOrPurlin, 48, 2},
    };
    if (FocusItemPick(items, id)) return true;
    if (id == 28 || id == 29) {
        // Id 28 goes to load column 1, id 29 to column 2.
        GotoLoadColumn(m_loads, id - 27);
        return true;
    }
    constexpr int kBothColumns[] = {3, 7, 4, 8, 6};
    if (id >= 97 && id <= 101) {
        // The tab is chosen before the cell, as m_loadsBoth is hidden on the others. The columns
        // do not follow the ids in order: 97 gives column 3, 98 gives 7 and 101 gives 6.
        SelectTab(4);
        GotoLoadColumn(m_loadsBoth, kBothColumns[id - 97]);
        return true;
    }
    return false;
}
