/*
 * Shows the rafter foot the roof has selected, with all its grids on the page at once. As there
 * are no sub-tabs, every exchange covers the whole set of grids and no grid depends on which
 * members exist. The overrides give the base page its grids, their value columns and the way from
 * a picked drawing item to a cell; the edits themselves are handled by the grids.
 */
#include "modules/kesbran/pages/da_fuss_h8.h"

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

CDaFuss::CDaFuss() : CRoofDetailPage(kTemplate, ERoofKind::Foot, 4, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaFuss::GetThisClass() {
    static const CRuntimeClass c{"CDaFuss", CRoofDetailPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDaFuss::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaFuss::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 56)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kRafter, 200), GridItem(kPurlin, 200)}, 90)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kCleat, 200), GridItem(kLoads, 0)}, 150);
    return rows.Page(kTemplate);
}

void CDaFuss::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kRafter, m_rafter);
    DDX_Control(pDX, kPurlin, m_purlin);
    DDX_Control(pDX, kCleat, m_cleat);
    DDX_Control(pDX, kLoads, m_loads);
}

void CDaFuss::InitGrids() {
    // The codes tell the geometry grids what to bind: 87 and 88 are the foot's rafter and purlin,
    // 91 is the cleat, whose values lie in the foot itself and not in a member.
    SetUpGeometry(m_rafter, kRafter, 87);
    SetUpGeometry(m_purlin, kPurlin, 88);
    SetUpGeometry(m_cleat, kCleat, 91);
    SetUpLoads(m_loads, kLoads, 83);
}

// A grid added to the page has to be named here and in ValueColumns, or its values are left out.
std::vector<CZEVGridCtrl*> CDaFuss::ExchangedGrids() {
    return {&m_details, &m_rafter, &m_purlin, &m_cleat, &m_loads};
}

std::vector<CRoofDetailPage::SValueColumns> CDaFuss::ValueColumns() {
    return {{&m_details, 1}, {&m_rafter, 1}, {&m_purlin, 1}, {&m_cleat, 1}, LoadColumns(m_loads).front()};
}

bool CDaFuss::FocusPicked(int id) {
    // Each entry holds a drawing id, a grid and an item code of the grid: id 54 leads to item 11,
    // the depth of the cut in the cleat grid.
    const SItemPick items[] = {
        {51, &m_rafter, 6}, {52, &m_rafter, 4}, {53, &m_rafter, 25}, {58, &m_purlin, 4}, {59, &m_purlin, 6},
        {54, &m_cleat, 11}, {55, &m_cleat, 7},  {56, &m_cleat, 8},   {57, &m_cleat, 13}, {82, &m_cleat, 10}};
    if (FocusItemPick(items, id)) return true;
    if (id >= 60 && id <= 62) {
        // Ids 60, 61 and 62 go to load columns 1, 2 and 3.
        GotoLoadColumn(m_loads, id - 59);
        return true;
    }
    return false;
}

const MessageMap* CDaFuss::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaFuss>(kLoadRatio, &CDaFuss::OnLoadRatio),
                                    OnCommandEntry<CDaFuss>(kMaterial, &CDaFuss::OnMaterialEditor),
                                }};
    return &map;
}
