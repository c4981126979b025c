#include "modules/kesbran/shell/zarn_dlg.h"

#include <memory>
#include <utility>

#include "platform/ui/resources.h"

#include "framework/ui/dialogs/frame_resources.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/pages/ae_einstg_h1.h"
#include "modules/kesbran/pages/pages_h1.h"
#include "modules/kesbran/pages/pages_h2.h"
#include "modules/kesbran/pages/pages_h3.h"
#include "modules/kesbran/pages/pages_h4.h"
#include "modules/kesbran/pages/pages_h5.h"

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
    {3202, "H6", nullptr},
    {3203, "H6", nullptr},
    {3205, "H6", nullptr},
    {3210, "H6", nullptr},
    // H7: settings, CZGeom, CZAkGeom, CJGeom, loads, results
    {3268, "H7", nullptr},
    {3270, "H7", nullptr},
    {26086, "H7", nullptr},
    {26085, "H7", nullptr},
    {3272, "H7", nullptr},
    {3274, "H7", nullptr},
    // H8: settings, ridge point, collar beam, rafter foot, notched support, results
    {26023, "H8", nullptr},
    {26024, "H8", nullptr},
    {26025, "H8", nullptr},
    {26026, "H8", nullptr},
    {26028, "H8", nullptr},
    {26031, "H8", nullptr},
    // H9: settings, CPGeom, CCBGeom, loads, results
    {26043, "H9", nullptr},
    {26044, "H9", nullptr},
    {26088, "H9", nullptr},
    {26045, "H9", nullptr},
    {26046, "H9", nullptr},
    // H10: settings, geometry, loads, design loads, results
    {26066, "H10", nullptr},
    {26067, "H10", nullptr},
    {26068, "H10", nullptr},
    {26079, "H10", nullptr},
    {26069, "H10", nullptr},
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
             {CAEinstg::Template(), CAGeom1::Template(), CALast::Template(), CAErgs::Template(),
              CDEinstg::Template(), CDGeom::Template(),  CDLast::Template(), CDErgs::Template(),
              CBEinstg::Template(), CBGeom::Template(),  CBLast::Template(), CBErgs::Template(),
              CLEinstg::Template(), CLGeom::Template(),  CLLast::Template(), CLErgs::Template(),
              CSEinstg::Template(), CSGeom::Template(),  CSLast::Template(), CSErgs::Template()})
            table.AddDialog(std::move(t));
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
    for (int slot = 0; slot < PageCount(); ++slot) {
        const auto* page = dynamic_cast<const CTypePage*>(Page(slot));
        if (page && page->GetTypeName() == type && page->GetRole() == role && page->IsShown()) return true;
    }
    return false;
}

int CZarnDlg::FocusedLoadRow(const std::string& type) const {
    for (int slot = 0; slot < PageCount(); ++slot) {
        const auto* page = dynamic_cast<const CTypePage*>(Page(slot));
        if (page && page->GetTypeName() == type && page->GetRole() == ETypePageRole::Loads) {
            const int row = page->FocusedLoadRow();
            if (row >= 0) return row;
        }
    }
    return -1;
}

bool CZarnDlg::FocusInput(const std::string& type, ETypePageRole role, int control, int item, int col) const {
    for (int slot = 0; slot < PageCount(); ++slot) {
        auto* page = dynamic_cast<CTypePage*>(Page(slot));
        if (page && page->GetTypeName() == type && page->GetRole() == role && page->IsShown())
            if (page->FocusInput(control, item, col)) return true;
    }
    return false;
}

bool CZarnDlg::HasPreview() const {
    return GetPreview() != nullptr;
}

void CZarnDlg::GotoPickTarget(const std::string& type, const SPickFocus& target) const {
    for (int slot = 0; slot < PageCount(); ++slot) {
        auto* page = dynamic_cast<CTypePage*>(Page(slot));
        if (page && page->GetTypeName() == type && page->GetSafeHwnd() && page->GotoPickTarget(target))
            return;
    }
}

bool CZarnDlg::IsPreviewShown() const {
    const CModulePreview* preview = GetPreview();
    return preview && preview->GetSafeHwnd() && preview->IsWindowVisible();
}
