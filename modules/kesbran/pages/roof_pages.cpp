#include "modules/kesbran/pages/roof_pages.h"

#include <algorithm>
#include <string>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_pages_helpers {

constexpr DWORD kGridStyle = WS_VISIBLE | WS_TABSTOP;
constexpr short kPageWidth = 420;
constexpr const char* kDesignLoadsText = "Wichtig: Bitte Designlasten eingeben!";

// Room for the title a grid shows above itself.
DlgItemTemplate TitleSpace() {
    return LabelItem("", 10);
}

DlgItemTemplate GridItem(int id, short width = 0) {
    return ControlItem(id, "MFCGridCtrl", kGridStyle, width);
}

// The grids of the sub-tabs share one place: each starts where the first one does.
DialogTemplate WithGridsAtOnePlace(DialogTemplate t) {
    short top = -1;
    for (const DlgItemTemplate& item : t.items)
        if (item.className == "MFCGridCtrl" && (top < 0 || item.y < top)) top = item.y;
    for (DlgItemTemplate& item : t.items)
        if (item.className == "MFCGridCtrl") item.y = top;
    return t;
}

void Show(CWnd* page, int id, bool shown) {
    if (CWnd* w = page->GetDlgItem(id)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

}  // namespace roof_pages_helpers
using namespace roof_pages_helpers;

// ---- the common part of the four pages ----

CRoofDetailPage::CRoofDetailPage(UINT templateId, ERoofKind kind, int picture, int detailGrid,
                                 int loadRatioButton)
    : CTypePage(templateId, "H8", "Dachdialog", ETypePageRole::Geometry),
      m_kind(kind),
      m_nPicture(picture),
      m_nDetailGrid(detailGrid),
      m_nLoadRatio(loadRatioButton) {}

const CRuntimeClass* CRoofDetailPage::GetThisClass() {
    static const CRuntimeClass c{"CRoofDetailPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CRoofDetailPage::GetRuntimeClass() const {
    return GetThisClass();
}

CDach* CRoofDetailPage::Roof() const {
    return static_cast<CDach*>(m_pType);
}

bool CRoofDetailPage::HasDetails() const {
    return Roof() && Roof()->DetailCount(m_kind) != 0;
}

CRoofDetail* CRoofDetailPage::CurrentDetail() const {
    CDach* roof = Roof();
    return roof ? roof->Detail(m_kind, roof->CurrentIndex(m_kind)) : nullptr;
}

BOOL CRoofDetailPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    // bound now: the grids are built before the page is first shown
    m_details.SubclassDlgItem(static_cast<UINT>(m_nDetailGrid), this);
    m_details.SetData(Roof(), m_kind);
    m_details.SetReload([this] { Reload(); });
    m_details.FillGrid();
    InitGrids();
    return TRUE;
}

void CRoofDetailPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_nDetailGrid, m_details);
}

std::vector<CZEVGridCtrl*> CRoofDetailPage::ExchangedGrids() {
    return {&m_details};
}

std::vector<CRoofDetailPage::SValueColumns> CRoofDetailPage::ValueColumns() {
    return {{&m_details, 1}};
}

BOOL CRoofDetailPage::ExchangePage(BOOL bSave) {
    if (!HasDetails()) return TRUE;
    for (CZEVGridCtrl* grid : ExchangedGrids())
        if (grid->GetSafeHwnd()) grid->UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CRoofDetailPage::OnPageShown() {
    CDach* roof = Roof();
    if (!roof) return;
    m_details.SetData(roof, m_kind);
    BeforeShowing();
    roof->CurrentIndex(m_kind) = 0;
    UpdateData(FALSE);
    AfterShowing();
    if (roof->Graph3D && HasDetails()) {
        roof->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        roof->UpdatePreview(m_nPicture, 1);
    }
    ShowLoadRatio();
}

void CRoofDetailPage::OnPageHidden() {
    UpdateData(TRUE);
    if (CDach* roof = Roof()) roof->IFi = roof->IKb = roof->IAk = roof->IFu = 0;
}

void CRoofDetailPage::ShowLoadRatio() {
    const CDach* roof = Roof();
    Show(this, m_nLoadRatio, roof && roof->Norm == 2 && roof->NAD == 3);
}

void CRoofDetailPage::ShowDetailCount() {
    const bool has = HasDetails();
    for (const auto& [grid, last] : ValueColumns()) {
        if (!grid->GetSafeHwnd()) continue;
        for (int col = 1; col <= last; ++col) grid->SetColumnReadOnly(col, has ? FALSE : TRUE);
    }
    // a kind without details can still be given one
    if (m_details.GetSafeHwnd() && !has)
        m_details.SetCellReadOnly(m_details.ValueRowOf(m_details.AddEntry()), 1, FALSE);
    for (const int id : DetailRadios())
        if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(has ? TRUE : FALSE);
    if (has) {
        if (CModuleMainDlg* main = GetMainDialog()) main->UpdateAllPages(FALSE);
    } else if (m_details.GetSafeHwnd()) {
        // the list shows no detail now
        m_details.UpdateGridData(FALSE);
    }
    for (const auto& [grid, last] : ValueColumns())
        if (grid->GetSafeHwnd()) grid->InvalidateGrid(TRUE);
}

void CRoofDetailPage::Reload() {
    ShowDetailCount();
}

void CRoofDetailPage::OnLoadRatio() {
    UpdateData(TRUE);
    if (CRoofDetail* detail = CurrentDetail()) AskLoadRatio(this, detail->AnteilG);
}

CRoofDetailPage::SMaterial CRoofDetailPage::MaterialToEdit() {
    SMaterial m{"Holz", "Natur- u. Brettschichtholz", Roof() ? Roof()->NormText : std::string(), {}};
    CDach* roof = Roof();
    if (!roof) return m;
    // the first member of the page's current detail
    switch (m_kind) {
        case ERoofKind::Ridge:
            if (roof->IFi < roof->AnzFirst())
                m.object = roof->m_first[static_cast<std::size_t>(roof->IFi)].Bauteile[0].Mat;
            break;
        case ERoofKind::Collar:
            if (roof->IKb < roof->AnzKehlb())
                m.object = roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Bauteile[0].Mat;
            break;
        case ERoofKind::Notch:
            if (roof->IAk < roof->AnzAuskl())
                m.object = roof->m_auskl[static_cast<std::size_t>(roof->IAk)].Bauteile[0].Mat;
            break;
        case ERoofKind::Foot:
            if (roof->IFu < roof->AnzFuss())
                m.object = roof->m_fuss[static_cast<std::size_t>(roof->IFu)].Bauteile[0].Mat;
            break;
    }
    return m;
}

void CRoofDetailPage::OnMaterialEditor() {
    UpdateData(TRUE);
    const SMaterial m = MaterialToEdit();
    if (m.object.empty()) return;
    theMateHandler.EditMaterial(m.category, m.subCategory, m.norm, m.object, FALSE);
}

// ---- ridge points ----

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
        .Row({GridItem(kAnchorLeft, 200), GridItem(kAnchorRight, 200)}, 120);
    return WithGridsAtOnePlace(rows.Page(kTemplate));
}

const MessageMap* CDaFirst::GetMessageMap() const {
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
    DDX_Control(pDX, kAnchorLeft, m_anchorLeft);
    DDX_Control(pDX, kAnchorRight, m_anchorRight);
    DDX_Radio(pDX, kTabConnection, m_nTab);
}

void CDaFirst::InitGrids() {
    m_anchorLeft.SubclassDlgItem(kAnchorLeft, this);
    m_anchorRight.SubclassDlgItem(kAnchorRight, this);
    for (CDaAklStGrid* grid : {&m_anchorLeft, &m_anchorRight}) {
        grid->SetData(Roof(), grid == &m_anchorLeft ? CDaAklStGrid::kRidgeLeft : CDaAklStGrid::kRidgeRight);
        if (Roof()) grid->SetCode(Roof()->Norm, Roof()->NAD);
        grid->FillGrid();
    }
}

bool CDaFirst::HasStrap() const {
    const CDach* roof = Roof();
    return roof && roof->IFi >= 0 && roof->IFi < roof->AnzFirst() &&
           roof->m_first[static_cast<std::size_t>(roof->IFi)].Bauteile[2].Exist != 0;
}

std::vector<CZEVGridCtrl*> CDaFirst::ExchangedGrids() {
    switch (m_nTab) {
        case 0:
            return {&m_details};
        case 3:
            if (!HasStrap()) return {&m_anchorLeft, &m_anchorRight};
            return {};
        default:
            return {};
    }
}

std::vector<CRoofDetailPage::SValueColumns> CDaFirst::ValueColumns() {
    return {{&m_details, 1}, {&m_anchorLeft, 1}, {&m_anchorRight, 1}};
}

void CDaFirst::BeforeShowing() {
    if (CDach* roof = Roof())
        for (CDaAklStGrid* grid : {&m_anchorLeft, &m_anchorRight}) grid->SetCode(roof->Norm, roof->NAD);
    if (m_bFirstShow) {
        m_nTab = 0;
        m_bFirstShow = false;
    }
}

void CDaFirst::AfterShowing() {
    SelectTab(m_nTab);
}

void CDaFirst::SelectTab(int tab) {
    m_nTab = tab;
    const bool exists = HasDetails();
    const bool strap = exists && HasStrap();
    Show(this, kDetails, tab == 0);
    const bool anchors = exists && !strap && tab == 3;
    Show(this, kAnchorLeft, anchors);
    Show(this, kAnchorRight, anchors);
    Show(this, kMaterial, tab == 1 || tab == 2 || (tab == 3 && !strap));
    Show(this, kDesignLoads, tab == 4);
    const CDach* roof = Roof();
    Show(this, kLoadRatio, tab == 3 && roof && roof->Norm == 2 && roof->NAD == 3);
    UpdateData(FALSE);
    Invalidate(TRUE);
}

CRoofDetailPage::SMaterial CDaFirst::MaterialToEdit() {
    SMaterial m = CRoofDetailPage::MaterialToEdit();
    CDach* roof = Roof();
    if (!roof || roof->IFi >= roof->AnzFirst()) return m;
    CFirst& ridge = roof->m_first[static_cast<std::size_t>(roof->IFi)];
    if (m_nTab == 2) m.object = ridge.Bauteile[HasStrap() ? 2 : 3].Mat;
    if (m_nTab == 3) {
        const CFormedPartChoice& anchor = ridge.Anker[0].choice;
        m = {"Stahlformteile", anchor.Art, anchor.Reihe, anchor.Typ};
    }
    return m;
}

bool CDaFirst::FocusPicked(int) {
    return false;
}

// ---- collar-beam joints ----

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
    rows.Row({RadioItem(kTabConnection, "Anschluss", true, 60), RadioItem(kTabPlates, "Laschen", false, 55),
              RadioItem(kTabRafter, "Sparren", false, 55), RadioItem(kTabCollar, "Kehlbalken", false, 60),
              RadioItem(kTabLoads, "Lasten", false, 50)})
        .Row({ButtonItem(kMaterial, "Materialeditor", 70), ButtonItem(kLoadRatio, "Lastverhältnis", 70),
              LabelItem(kDesignLoadsText, 0, kDesignLoads)})
        .Row({LabelItem("Nur bei einteiligem Kehlbalken erforderlich.", 0, kOnePartOnly)})
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kDetails)}, 70)
        .Row({GridItem(kSpacingRafter, 220), GridItem(kSpacingCollar, 220)}, 90);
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
    DDX_Control(pDX, kSpacingRafter, m_spacingRafter);
    DDX_Control(pDX, kSpacingCollar, m_spacingCollar);
    DDX_Radio(pDX, kTabConnection, m_nTab);
}

void CDaKehlb::InitGrids() {
    m_spacingRafter.SubclassDlgItem(kSpacingRafter, this);
    m_spacingCollar.SubclassDlgItem(kSpacingCollar, this);
    m_spacingRafter.SetType(83);
    m_spacingCollar.SetType(82);
    for (CAbstaende2* grid : {&m_spacingRafter, &m_spacingCollar}) {
        grid->SetData(Roof());
        grid->FillGrid();
    }
}

bool CDaKehlb::IsTwoPart() const {
    const CDach* roof = Roof();
    return roof && roof->IKb >= 0 && roof->IKb < roof->AnzKehlb() &&
           roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Teile != 0;
}

std::vector<CZEVGridCtrl*> CDaKehlb::ExchangedGrids() {
    switch (m_nTab) {
        case 0:
            return {&m_details};
        case 2:
            return {&m_spacingRafter};
        case 3:
            return {&m_spacingCollar};
        default:
            return {};
    }
}

std::vector<CRoofDetailPage::SValueColumns> CDaKehlb::ValueColumns() {
    return {{&m_details, 1}, {&m_spacingRafter, 1}, {&m_spacingCollar, 1}};
}

bool CDaKehlb::FocusPicked(int id) {
    // the spacings drawn on the rafter (91 to 93) and on the collar beam (94 to 96)
    if (id >= 91 && id <= 93) {
        SelectTab(2);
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
    if (!HasDetails()) return TRUE;
    // the plates belong to a one-part collar beam only
    const CDach* roof = Roof();
    const bool onePart =
        roof->IKb < roof->AnzKehlb() && roof->m_kehlb[static_cast<std::size_t>(roof->IKb)].Teile == 0;
    if (CWnd* plates = GetDlgItem(kTabPlates)) plates->EnableWindow(onePart ? TRUE : FALSE);
    return CRoofDetailPage::ExchangePage(bSave);
}

void CDaKehlb::BeforeShowing() {
    if (m_bFirstShow) {
        m_nTab = 0;
        m_bFirstShow = false;
    }
}

void CDaKehlb::AfterShowing() {
    SelectTab(m_nTab);
}

void CDaKehlb::SelectTab(int tab) {
    m_nTab = tab;
    Show(this, kDetails, tab == 0);
    Show(this, kSpacingRafter, HasDetails() && tab == 2);
    // a two-part collar beam has no collar-beam group of its own
    Show(this, kSpacingCollar, HasDetails() && tab == 3 && !IsTwoPart());
    Show(this, kOnePartOnly, tab == 1);
    Show(this, kMaterial, tab >= 1 && tab <= 3);
    Show(this, kDesignLoads, tab == 4);
    const CDach* roof = Roof();
    Show(this, kLoadRatio, tab == 4 && roof && roof->Norm == 2 && roof->NAD == 3);
    UpdateData(FALSE);
    Invalidate(TRUE);
}

// ---- notched supports ----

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
        .Row({GridItem(kDetails)}, 70)
        .Row({TitleSpace()}, 8)
        .Row({GridItem(kAnchor, 220)}, 120);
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
    DDX_Control(pDX, kAnchor, m_anchor);
}

void CDaAuskl::InitGrids() {
    m_anchor.SubclassDlgItem(kAnchor, this);
    m_anchor.SetData(Roof(), CDaAklStGrid::kNotch);
    if (Roof()) m_anchor.SetCode(Roof()->Norm, Roof()->NAD);
    m_anchor.FillGrid();
}

void CDaAuskl::BeforeShowing() {
    if (CDach* roof = Roof()) m_anchor.SetCode(roof->Norm, roof->NAD);
}

std::vector<CZEVGridCtrl*> CDaAuskl::ExchangedGrids() {
    return {&m_details, &m_anchor};
}

std::vector<CRoofDetailPage::SValueColumns> CDaAuskl::ValueColumns() {
    return {{&m_details, 1}, {&m_anchor, 1}};
}

// ---- rafter feet ----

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
        .Row({GridItem(kDetails)}, 70);
    return rows.Page(kTemplate);
}

const MessageMap* CDaFuss::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnCommandEntry<CDaFuss>(kLoadRatio, &CDaFuss::OnLoadRatio),
                                    OnCommandEntry<CDaFuss>(kMaterial, &CDaFuss::OnMaterialEditor),
                                }};
    return &map;
}
