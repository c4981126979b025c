/*
 * Builds the dialog for one connection position out of what each connection type declares about
 * its pages and tabs. Those declarations are flattened once into shared tables, in which a page is
 * identified by its slot, and static accessors hand the tables out. The constructor registers the
 * page resources, builds the pages and then lets the position data bind its type objects to them.
 * The remaining methods search the slots or tabs for the page that serves a given type, and most
 * of them count only a page that is shown.
 */
#include "modules/kesbran/shell/zarn_dlg.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/resources.h"

#include "framework/ui/dialogs/frame_resources.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/pages/roof_detail_page_h8.h"
#include "modules/kesbran/pages/type_pages.h"

namespace {

// The dialog's tables, built from the pages each type of the type list names, in its order.
struct SZarnTables {
    std::vector<SPageSlot> slots;
    // The last value of an entry is an index into `slots`, or -1 for a tab without a page.
    std::vector<STabPage> tabPages;
    std::vector<STabRow> tabRows;
    // Filled in step with `slots`: the same index gives the dialog template of the same page.
    std::vector<DialogTemplate (*)()> templates;
};

// Built on the first call and unchanged afterwards, so the spans handed out below stay valid.
const SZarnTables& Tables() {
    static const SZarnTables tables = [] {
        const STypePages types[] = {
// per type: PagesH1, PagesH2, PagesH3, PagesH4, PagesH5, PagesH6, PagesH7, PagesH8, PagesH9, PagesH10
#define ZEV_PAGES_OF(token, number, name, loads, verdict) Pages##token(),
            ZEV_CONNECTION_TYPES(ZEV_PAGES_OF)
#undef ZEV_PAGES_OF
        };
        SZarnTables t;
        // With 3 pages in the first type and 4 in the second, this holds 0, 3, 7; page 2 of the
        // second type is then slot 3 + 2 = 5.
        std::vector<int> first;  // each type's first slot
        for (std::size_t i = 0; i < std::size(types); ++i) {
            first.push_back(static_cast<int>(t.slots.size()));
            for (const STypePageSlot& page : types[i].pages) {
                t.slots.push_back({page.templateId, kConnectionTypes[i].token, page.make});
                t.templates.push_back(page.dialog);
            }
        }
        // Needs a second pass because a tab may borrow a page from a type later in the list, whose
        // first slot is known only once the loop above has finished.
        for (std::size_t i = 0; i < std::size(types); ++i) {
            const char* token = kConnectionTypes[i].token;
            for (const STypeTabPage& tab : types[i].tabs) {
                // a page of another type by its token; one that names no page shows none
                const SConnectionType* of = tab.of ? ConnectionTypeOf(tab.of) : &kConnectionTypes[i];
                // The pointer difference is the type's index in the type list, which `types` and
                // `first` share. The 0 for an unknown token is never used as an owner, since
                // `known` tests `of` first.
                const std::size_t owner = of ? static_cast<std::size_t>(of - kConnectionTypes) : 0;
                const bool known =
                    of && tab.page >= 0 && tab.page < static_cast<int>(types[owner].pages.size());
                t.tabPages.push_back({token, tab.tab, tab.variant, known ? first[owner] + tab.page : -1});
            }
            if (const STabRow* own = types[i].row) {
                STabRow row = *own;
                row.type = token;
                t.tabRows.push_back(row);
            }
        }
        t.tabRows.push_back(kCommonConnectionTabRow);
        return t;
    }();
    return tables;
}

}  // namespace

SMainDlgTexts ZarnDlgTexts() {
    return {
        "Kesbran", "mirbel_i_zarn", "ZarnDlg", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, false};
}

// The static initializer makes repeated calls harmless: the templates are added once, however many
// dialogs are constructed.
void RegisterKesbranResources() {
    static const bool registered = [] {
        RegisterFrameResources(ZarnDlgTexts().resourceModule);
        CResourceTable& table = AfxGetResourceTable(ZarnDlgTexts().resourceModule);
        for (DialogTemplate (*page)() : Tables().templates) table.AddDialog(page());
        return true;
    }();
    (void)registered;
}

CZarnDlg::CZarnDlg() : CModuleMainDlg(m_data, ZarnDlgTexts()) {
    RegisterKesbranResources();
    BuildPages();
    // Must follow BuildPages, because SetDialog walks the existing slots to bind each type object
    // to its pages.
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
    return Tables().slots;
}
std::span<const STabPage> CZarnDlg::TabPageTable() {
    return Tables().tabPages;
}
std::span<const STabRow> CZarnDlg::TabRowTable() {
    return Tables().tabRows;
}

int CZarnDlg::PageVariant(int tab) const {
    const CBasis* type = m_data.GetTypeObject(m_data.m_strModuleName);
    return type ? type->PageVariant(tab) : 0;
}

bool CZarnDlg::IsTypePageShown(const std::string& type, ETypePageRole role) const {
    return ShownTypePage(type, role) != nullptr;
}

// A shown roof page that serves the type decides the answer alone; the ordinary load page is asked
// only when there is none. Returns -1 if neither is shown.
int CZarnDlg::FocusedLoadRow(const std::string& type) const {
    // the roof's detail pages hold their load grids by sub-tab
    const int tabs = const_cast<CZarnDlg*>(this)->Tabs().GetItemCount();
    for (int tab = 1; tab < tabs; ++tab)
        if (CRoofDetailPage* page = RoofPage(tab); page && page->Serves(type) && page->IsShown())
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

// One page can serve several types, so the type alone does not identify it: role and visibility
// must match too. The first match in slot order wins.
CTypePage* CZarnDlg::ShownTypePage(const std::string& type, ETypePageRole role) const {
    for (int slot = 0; slot < PageCount(); ++slot) {
        auto* page = dynamic_cast<CTypePage*>(Page(slot));
        if (page && page->Serves(type) && page->GetRole() == role && page->IsShown()) return page;
    }
    return nullptr;
}

// Returns -1 when the type is not the position's current one. The search starts at tab 1, so tab 0
// is never reported.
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
    return dynamic_cast<CRoofDetailPage*>(Page(SlotOnTab(tab)));
}

void CZarnDlg::OnTabShown(int tab) {
    // the roof's detail pages: editable with details of their kind, read-only without
    if (CRoofDetailPage* page = RoofPage(tab); page && page->IsShown()) page->ShowDetailCount();
}

bool CZarnDlg::HasPreview() const {
    return GetPreview() != nullptr;
}

// Asks the shown pages in slot order and stops at the first that accepts the target; hidden pages
// are passed over and no tab is switched.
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

// Unlike the other searches this one also accepts hidden pages, so a message can lead to a cell on
// a tab that is not open. The page on the named tab has precedence, and the second loop skips it
// to avoid asking twice. Null means no page serving the type has the cell.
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
    // The window handle is tested before visibility because a preview object can exist without a
    // window. HasPreview, in contrast, is already true for a hidden preview.
    return preview && preview->GetSafeHwnd() && preview->IsWindowVisible();
}
