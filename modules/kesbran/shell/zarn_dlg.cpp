#include "modules/kesbran/shell/zarn_dlg.h"

#include <memory>
#include <utility>

#include "platform/ui/resources.h"

#include "framework/ui/dialogs/frame_resources.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/pages/a_einstg_h1.h"
#include "modules/kesbran/pages/a_ergs_h1.h"
#include "modules/kesbran/pages/a_geom1_h1.h"
#include "modules/kesbran/pages/a_last_h1.h"
#include "modules/kesbran/pages/b_einstg_h2.h"
#include "modules/kesbran/pages/b_ergs_h2.h"
#include "modules/kesbran/pages/b_geom_h2.h"
#include "modules/kesbran/pages/b_last_h2.h"
#include "modules/kesbran/pages/cb_geom_h9.h"
#include "modules/kesbran/pages/d_einstg_h3.h"
#include "modules/kesbran/pages/d_ergs_h3.h"
#include "modules/kesbran/pages/d_geom_h3.h"
#include "modules/kesbran/pages/d_last_h3.h"
#include "modules/kesbran/pages/da_auskl_h8.h"
#include "modules/kesbran/pages/da_einstg_h8.h"
#include "modules/kesbran/pages/da_ergs_h8.h"
#include "modules/kesbran/pages/da_first_h8.h"
#include "modules/kesbran/pages/da_fuss_h8.h"
#include "modules/kesbran/pages/da_kehlb_h8.h"
#include "modules/kesbran/pages/j_geom_h7.h"
#include "modules/kesbran/pages/k_einst_h10.h"
#include "modules/kesbran/pages/k_ergs_h10.h"
#include "modules/kesbran/pages/k_geom_h10.h"
#include "modules/kesbran/pages/k_last_d_h10.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/pages/kind_pages.h"
#include "modules/kesbran/pages/l_einstg_h4.h"
#include "modules/kesbran/pages/l_ergs_h4.h"
#include "modules/kesbran/pages/l_geom_h4.h"
#include "modules/kesbran/pages/l_last_h4.h"
#include "modules/kesbran/pages/p_einstg_h9.h"
#include "modules/kesbran/pages/p_ergs_h9.h"
#include "modules/kesbran/pages/p_geom_h9.h"
#include "modules/kesbran/pages/p_last_h9.h"
#include "modules/kesbran/pages/roof_detail_page_h8.h"
#include "modules/kesbran/pages/s_einstg_h5.h"
#include "modules/kesbran/pages/s_ergs_h5.h"
#include "modules/kesbran/pages/s_geom_h5.h"
#include "modules/kesbran/pages/s_last_h5.h"
#include "modules/kesbran/pages/v_einstg_h6.h"
#include "modules/kesbran/pages/v_ergs_h6.h"
#include "modules/kesbran/pages/v_geom_h6.h"
#include "modules/kesbran/pages/v_last_h6.h"
#include "modules/kesbran/pages/z_ak_geom_h7.h"
#include "modules/kesbran/pages/z_einstg_h7.h"
#include "modules/kesbran/pages/z_ergs_h7.h"
#include "modules/kesbran/pages/z_geom_h7.h"
#include "modules/kesbran/pages/z_last_h7.h"

namespace {

template <class Page>
std::unique_ptr<CModulePage> MakePage() {
    return std::make_unique<Page>();
}

// The pages in the order of the dialog's members; types' pages not built yet have no maker.
constexpr SPageSlot kSlots[] = {
    {3242, "H1", &MakePage<CAEinstg>},
    {3244, "H1", &MakePage<CAGeom1>},
    {3248, "H1", &MakePage<CALast>},
    {3250, "H1", &MakePage<CAErgs>},
    {3232, "H2", &MakePage<CBEinstg>},
    {3234, "H2", &MakePage<CBGeom>},
    {3236, "H2", &MakePage<CBLast>},
    {3237, "H2", &MakePage<CBErgs>},
    {3252, "H3", &MakePage<CDEinstg>},
    {3254, "H3", &MakePage<CDGeom>},
    {3257, "H3", &MakePage<CDLast>},
    {3475, "H3", &MakePage<CDErgs>},
    {3260, "H4", &MakePage<CLEinstg>},
    {3262, "H4", &MakePage<CLGeom>},
    {3264, "H4", &MakePage<CLLast>},
    {3266, "H4", &MakePage<CLErgs>},
    {3223, "H5", &MakePage<CSEinstg>},
    {3225, "H5", &MakePage<CSGeom>},
    {3227, "H5", &MakePage<CSLast>},
    {3229, "H5", &MakePage<CSErgs>},
    {3202, "H6", &MakePage<CVEinstg>},
    {3203, "H6", &MakePage<CVGeom>},
    {3205, "H6", &MakePage<CVLast>},
    {3210, "H6", &MakePage<CVErgs>},
    // H7: settings, CZGeom, CZAkGeom, CJGeom, loads, results
    {3268, "H7", &MakePage<CZEinstg>},
    {3270, "H7", &MakePage<CZGeom>},
    {26086, "H7", &MakePage<CZAkGeom>},
    {26085, "H7", &MakePage<CJGeom>},
    {3272, "H7", &MakePage<CZLast>},
    {3274, "H7", &MakePage<CZErgs>},
    // H8: settings, ridge point, collar beam, rafter foot, notched support, results
    {26023, "H8", &MakePage<CDaEinstg>},
    {26024, "H8", &MakePage<CDaFirst>},
    {26025, "H8", &MakePage<CDaKehlb>},
    {26026, "H8", &MakePage<CDaFuss>},
    {26028, "H8", &MakePage<CDaAuskl>},
    {26031, "H8", &MakePage<CDaErgs>},
    // H9: settings, CPGeom, CCBGeom, loads, results
    {26043, "H9", &MakePage<CPEinstg>},
    {26044, "H9", &MakePage<CPGeom>},
    {26088, "H9", &MakePage<CCBGeom>},
    {26045, "H9", &MakePage<CPLast>},
    {26046, "H9", &MakePage<CPErgs>},
    // H10: settings, geometry, loads, design loads, results
    {26066, "H10", &MakePage<CKEinst>},
    {26067, "H10", &MakePage<CKGeom>},
    {26068, "H10", &MakePage<CKLast>},
    {26079, "H10", &MakePage<CKLastD>},
    {26069, "H10", &MakePage<CKErgs>},
};

// Slot numbers of the table above.
enum : int {
    kH1 = 0,
    kH2 = 4,
    kH3 = 8,
    kH4 = 12,
    kH5 = 16,
    kH6 = 20,
    kZEinstg = 24,
    kZGeom,
    kZAkGeom,
    kJGeom,
    kZLast,
    kZErgs,
    kDaEinstg = 30,
    kDaFirst,
    kDaKehlb,
    kDaFuss,
    kDaAuskl,
    kDaErgs,
    kPEinstg = 36,
    kPGeom,
    kCBGeom,
    kPLast,
    kPErgs,
    kKEinst = 41,
    kKGeom,
    kKLast,
    kKLastD,
    kKErgs,
};

constexpr STabPage kTabPages[] = {
    {"H1", 1, kAnyVariant, kH1},
    {"H1", 2, kAnyVariant, kH1 + 1},
    {"H1", 3, kAnyVariant, kH1 + 2},
    {"H1", 4, kAnyVariant, kH1 + 3},
    {"H2", 1, kAnyVariant, kH2},
    {"H2", 2, kAnyVariant, kH2 + 1},
    {"H2", 3, kAnyVariant, kH2 + 2},
    {"H2", 4, kAnyVariant, kH2 + 3},
    {"H3", 1, kAnyVariant, kH3},
    {"H3", 2, kAnyVariant, kH3 + 1},
    {"H3", 3, kAnyVariant, kH3 + 2},
    {"H3", 4, kAnyVariant, kH3 + 3},
    {"H4", 1, kAnyVariant, kH4},
    {"H4", 2, kAnyVariant, kH4 + 1},
    {"H4", 3, kAnyVariant, kH4 + 2},
    {"H4", 4, kAnyVariant, kH4 + 3},
    {"H5", 1, kAnyVariant, kH5},
    {"H5", 2, kAnyVariant, kH5 + 1},
    {"H5", 3, kAnyVariant, kH5 + 2},
    {"H5", 4, kAnyVariant, kH5 + 3},
    {"H6", 1, kAnyVariant, kH6},
    {"H6", 2, kAnyVariant, kH6 + 1},
    {"H6", 3, kAnyVariant, kH6 + 2},
    {"H6", 4, kAnyVariant, kH6 + 3},
    // the beam support's geometry page by its kind; kind 1 is the compression page's
    {"H7", 1, kAnyVariant, kZEinstg},
    {"H7", 2, 0, kJGeom},
    {"H7", 2, 1, kPGeom},
    {"H7", 2, 2, kZAkGeom},
    {"H7", 2, 3, kZGeom},
    {"H7", 3, kAnyVariant, kZLast},
    {"H7", 4, kAnyVariant, kZErgs},
    {"H8", 1, kAnyVariant, kDaEinstg},
    {"H8", 2, kAnyVariant, kDaFirst},
    {"H8", 3, kAnyVariant, kDaKehlb},
    {"H8", 4, kAnyVariant, kDaAuskl},
    {"H8", 5, kAnyVariant, kDaFuss},
    {"H8", 6, kAnyVariant, kDaErgs},
    {"H9", 1, kAnyVariant, kPEinstg},
    {"H9", 2, 0, kCBGeom},
    {"H9", 2, 1, kPGeom},
    {"H9", 3, kAnyVariant, kPLast},
    {"H9", 4, kAnyVariant, kPErgs},
    {"H10", 1, kAnyVariant, kKEinst},
    {"H10", 2, kAnyVariant, kKGeom},
    {"H10", 3, 0, kKLast},
    {"H10", 3, 1, kKLastD},
    {"H10", 4, kAnyVariant, kKErgs},
};

constexpr STabRow kTabRows[] = {
    {"H8", {"Firstpunkt", "Kehlbalkenanschluss", "Ausklinkung", "Fußpunkt", "Ergebnisse"}, 6, 1, 1},
    {"H7", {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 1},
    {"H9", {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 1},
    {nullptr, {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 2},
};

}  // namespace

SMainDlgTexts ZarnDlgTexts() {
    return {
        "Kesbran", "mirbel_i_zarn", "ZarnDlg", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, false};
}

void RegisterKesbranResources() {
    static const bool registered = [] {
        RegisterFrameResources(ZarnDlgTexts().resourceModule);
        CResourceTable& table = AfxGetResourceTable(ZarnDlgTexts().resourceModule);
        for (DialogTemplate t :
             {CAEinstg::Template(),  CAGeom1::Template(),  CALast::Template(),   CAErgs::Template(),
              CDEinstg::Template(),  CDGeom::Template(),   CDLast::Template(),   CDErgs::Template(),
              CDaEinstg::Template(), CDaFirst::Template(), CDaKehlb::Template(), CDaAuskl::Template(),
              CDaFuss::Template(),   CDaErgs::Template(),  CBEinstg::Template(), CBGeom::Template(),
              CBLast::Template(),    CBErgs::Template(),   CLEinstg::Template(), CLGeom::Template(),
              CLLast::Template(),    CLErgs::Template(),   CSEinstg::Template(), CSGeom::Template(),
              CSLast::Template(),    CSErgs::Template()})
            table.AddDialog(std::move(t));
        for (const DialogTemplate& t : KindPageTemplates()) table.AddDialog(t);
        return true;
    }();
    (void)registered;
}

CZarnDlg::CZarnDlg() : CModuleMainDlg(m_data, ZarnDlgTexts()) {
    RegisterKesbranResources();
    BuildPages();
    m_data.SetDialog(this);
    // one annotation per tab until a position is read
    m_data.m_annotations.resize(ZarnDlgTexts().initialTabs.size() + 1);
}

CZarnDlg::~CZarnDlg() = default;

const CRuntimeClass* CZarnDlg::GetThisClass() {
    static const CRuntimeClass c{"CZarnDlg", CModuleMainDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CZarnDlg::GetRuntimeClass() const {
    return GetThisClass();
}

std::span<const SPageSlot> CZarnDlg::Slots() {
    return kSlots;
}
std::span<const STabPage> CZarnDlg::TabPageTable() {
    return kTabPages;
}
std::span<const STabRow> CZarnDlg::TabRowTable() {
    return kTabRows;
}

int CZarnDlg::PageVariant(int tab) const {
    const std::string& type = m_data.m_strModuleName;
    if (tab == 2 && type == "H7") return m_data.m_zapfen.Art;
    if (tab == 2 && type == "H9") return m_data.m_pressung.Art;
    if (tab == 3 && type == "H10") return m_data.m_klebung.Design;
    return 0;
}

bool CZarnDlg::IsTypePageShown(const std::string& type, ETypePageRole role) const {
    return ShownTypePage(type, role) != nullptr;
}

int CZarnDlg::FocusedLoadRow(const std::string& type) const {
    // the roof's detail pages hold their load grids by sub-tab
    if (type == "H8")
        for (int tab = 2; tab <= 5; ++tab)
            if (CRoofDetailPage* page = RoofPage(tab); page && page->IsShown())
                return page->FocusedRoofLoadRow();
    const CTypePage* page = ShownTypePage(type, ETypePageRole::Loads);
    return page ? page->FocusedLoadRow() : -1;
}

int CZarnDlg::SelectedResultEntry(const std::string& type) const {
    const CTypePage* page = ShownTypePage(type, ETypePageRole::Results);
    return page ? page->SelectedResultEntry() : -1;
}

void CZarnDlg::ReloadTypePage(const std::string& type, ETypePageRole role) {
    if (CTypePage* page = ShownTypePage(type, role)) {
        page->UpdateData(FALSE);
        page->Invalidate();
    }
}

CTypePage* CZarnDlg::ShownTypePage(const std::string& type, ETypePageRole role) const {
    for (int slot = 0; slot < PageCount(); ++slot) {
        auto* page = dynamic_cast<CTypePage*>(Page(slot));
        if (page && page->Serves(type) && page->GetRole() == role && page->IsShown()) return page;
    }
    return nullptr;
}

int CZarnDlg::ShownTypeTab(const std::string& type) const {
    if (m_data.m_strModuleName != type) return -1;
    const int tabs = const_cast<CZarnDlg*>(this)->Tabs().GetItemCount();
    for (int tab = 1; tab < tabs; ++tab) {
        const CModulePage* page = Page(SlotOnTab(tab));
        if (page && page->IsShown()) return tab;
    }
    return -1;
}

CRoofDetailPage* CZarnDlg::RoofPage(int tab) const {
    if (m_data.m_strModuleName != "H8") return nullptr;
    return dynamic_cast<CRoofDetailPage*>(Page(SlotOnTab(tab)));
}

void CZarnDlg::OnTabShown(int tab) {
    // the roof's detail pages: editable with details of their kind, read-only without
    if (CRoofDetailPage* page = RoofPage(tab); page && page->IsShown()) page->ShowDetailCount();
}

bool CZarnDlg::HasPreview() const {
    return GetPreview() != nullptr;
}

void CZarnDlg::GotoPickTarget(const std::string& type, const SPickFocus& target) const {
    for (int slot = 0; slot < PageCount(); ++slot) {
        auto* page = dynamic_cast<CTypePage*>(Page(slot));
        if (page && page->Serves(type) && page->IsShown() && page->GotoPickTarget(target)) return;
    }
}

void CZarnDlg::BindPlausibilityList(CPlauCtrlV2& list) {
    list.m_pMainDlg = this;
    list.m_pTabCtrl = &Tabs();
}

CZEVGridCtrl* CZarnDlg::CheckTarget(const std::string& type, int tab, int controlId, int entry,
                                    bool rowsAreEntries, int& row) const {
    const int onTab = SlotOnTab(tab);
    const auto target = [&](int slot) -> CZEVGridCtrl* {
        auto* page = dynamic_cast<CTypePage*>(Page(slot));
        if (!page || !page->Serves(type)) return nullptr;
        return page->TargetCell(controlId, entry, rowsAreEntries, row);
    };
    if (CZEVGridCtrl* grid = onTab >= 0 ? target(onTab) : nullptr) return grid;
    for (int slot = 0; slot < PageCount(); ++slot)
        if (CZEVGridCtrl* grid = slot != onTab ? target(slot) : nullptr) return grid;
    return nullptr;
}

bool CZarnDlg::IsPreviewShown() const {
    const CModulePreview* preview = GetPreview();
    return preview && preview->GetSafeHwnd() && preview->IsWindowVisible();
}
