#include "modules/kesbran/pages/da_auskl_h8.h"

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

CDaAuskl::CDaAuskl() : CRoofDetailPage(kTemplate, ERoofKind::Notch, 8, kDetails, kLoadRatio) {}

const CRuntimeClass* CDaAuskl::GetThisClass() {
    static const CRuntimeClass c{"CDaAuskl", CRoofDetailPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDaAuskl::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaAuskl::Template() {
    CDialogRows rows(kPageWidth);
    rows.Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 56)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kRafter, 200), GridItem(kPurlin, 200)}, 110)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kAnchor, 200), GridItem(kLoads, 0)}, 110);
    return rows.Page(kTemplate);
}

const MessageMap* CDaAuskl::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaAuskl>(kLoadRatio, &CDaAuskl::OnLoadRatio),
                                    OnCommandEntry<CDaAuskl>(kMaterial, &CDaAuskl::OnMaterialEditor),
                                }};
    return &map;
}

void CDaAuskl::DoDataExchange(CDataExchange* pDX) {
    CRoofDetailPage::DoDataExchange(pDX);
    DDX_Control(pDX, kRafter, m_rafter);
    DDX_Control(pDX, kPurlin, m_purlin);
    DDX_Control(pDX, kLoads, m_loads);
    DDX_Control(pDX, kAnchor, m_anchor);
}

bool CDaAuskl::FocusPicked(int id) {
    const SItemPick items[] = {{71, &m_rafter, 6}, {72, &m_rafter, 4}, {73, &m_rafter, 25},
                               {74, &m_purlin, 1}, {75, &m_purlin, 4}, {76, &m_purlin, 6}};
    if (FocusItemPick(items, id)) return true;
    if (id >= 77 && id <= 81) {
        GotoLoadColumn(m_loads, id - 76);
        return true;
    }
    return false;
}

void CDaAuskl::InitGrids() {
    SetUpGeometry(m_rafter, kRafter, 89);
    SetUpGeometry(m_purlin, kPurlin, 90);
    SetUpLoads(m_loads, kLoads, 84);
    m_anchor.SubclassDlgItem(kAnchor, this);
    m_anchor.SetData(Roof(), CDaAklStGrid::kNotch);
    if (Roof()) m_anchor.SetCode(Roof()->Norm, Roof()->NAD);
    m_anchor.FillGrid();
}

void CDaAuskl::BeforeShowing() {
    if (CDach* roof = Roof()) {
        m_anchor.SetCode(roof->Norm, roof->NAD);
        m_loads.SetNorm(roof->Norm, roof->NAD);
    }
}

std::vector<CZEVGridCtrl*> CDaAuskl::ExchangedGrids() {
    return {&m_details, &m_rafter, &m_purlin, &m_anchor, &m_loads};
}

std::vector<CRoofDetailPage::SValueColumns> CDaAuskl::ValueColumns() {
    return {{&m_details, 1}, {&m_rafter, 1}, {&m_purlin, 1}, {&m_anchor, 1}, LoadColumns(m_loads).front()};
}
