/*
 * Runs the main input dialog: it creates the sheet page and the type pages as child windows over
 * one area and decides which of them the selected tab shows. The tables of the derived class map
 * type, tab and variant to a slot, while the data lives behind CMainDlgPosition. Binding a
 * document rebuilds the tabs, reads the position and loads the pages; fetching the data goes the
 * other way. Tab changes pass through ShowTabPage, where pages are hidden before others are shown,
 * so that input is saved before it is read again. BuildPages has to run before the window is
 * created.
 */
#include "framework/ui/dialogs/module_main_dlg.h"

#include <utility>

#include "framework/ui/dialogs/module_preview.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/resources.h"

namespace {

// The null check comes first because comparing a string with a null pointer is undefined. A row
// with a null type therefore matches no name here.
bool SameType(const char* type, const std::string& name) {
    return type && name == type;
}

}  // namespace

// No pages are made here: the tables are pure virtual and cannot be asked before the derived
// constructor runs.
CModuleMainDlg::CModuleMainDlg(CMainDlgPosition& position, SMainDlgTexts texts)
    : CMainDlgBase(kTemplate), m_position(position), m_texts(std::move(texts)) {}

CModuleMainDlg::~CModuleMainDlg() {
    // a preview the host keeps longer must not reach this dialog any more
    if (m_pPreview) m_pPreview->ForgetDialog();
}

const CRuntimeClass* CModuleMainDlg::GetThisClass() {
    static const CRuntimeClass c{"CModuleMainDlg", CMainDlgBase::GetThisClass()};
    return &c;
}
const CRuntimeClass* CModuleMainDlg::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CModuleMainDlg::GetMessageMap() const {
    static const MessageMap map{
        CMainDlgBase::GetMessageMap(),
        {OnNotifyEntry<CModuleMainDlg>(TCN_SELCHANGE, kTabCtrl, &CModuleMainDlg::OnTabChanged)}};
    return &map;
}

void CModuleMainDlg::BuildPages() {
    // the position is a member of the library's dialog: complete only now
    m_sheet.SetData(m_position.SheetOwner());
    m_pages.clear();
    for (const SPageSlot& slot : PageSlots()) {
        std::unique_ptr<CModulePage> page = slot.make ? slot.make() : nullptr;
        if (page) page->SetMainDialog(this);
        // A page that is not built is stored as null, so that the index in m_pages stays equal to
        // the slot number of the tables.
        m_pages.push_back(std::move(page));
    }
}

CModulePage* CModuleMainDlg::Page(int slot) const {
    // Slot -1 from SlotOnTab ends here as null, so callers can pass its result on unchecked.
    if (slot < 0 || slot >= PageCount()) return nullptr;
    return m_pages[static_cast<std::size_t>(slot)].get();
}

void CModuleMainDlg::DoDataExchange(CDataExchange* pDX) {
    CMainDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, kTabCtrl, m_tab);
}

std::string CModuleMainDlg::TabTitle(const char* title) const {
    return LGV_Translate("ZEV Eingabe", m_texts.section, m_texts.context, title);
}

BOOL CModuleMainDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    if (CWnd* frame = GetDlgItem(kPageFrame)) frame->ShowWindow(SW_HIDE);
    m_sheet.Create(m_sheet.m_nIDTemplate, this);
    const std::span<const SPageSlot> slots = PageSlots();
    // The pages already know this dialog from BuildPages, which their OnInitDialog needs for the
    // translation.
    for (std::size_t i = 0; i < m_pages.size() && i < slots.size(); ++i)
        if (m_pages[i]) m_pages[i]->Create(static_cast<UINT>(slots[i].templateId), this);
    // Tab 0 is the variable sheet in every tab row; the library's titles start at 1.
    m_tab.InsertItem(0, m_position.SheetTabTitle());
    int index = 1;
    for (const std::string& title : m_texts.initialTabs) m_tab.InsertItem(index++, TabTitle(title.c_str()));
    LayoutPages();
    return TRUE;
}

void CModuleMainDlg::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowTabPage();
    *result = 0;
}

void CModuleMainDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    LayoutPages();
}

BOOL CModuleMainDlg::OnHelpInfo(HELPINFO* info) {
    OpenHelpDocument();
    return CMainDlgBase::OnHelpInfo(info);
}

LRESULT CModuleMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Modal dialogs of the pages come from this library's resources, whoever sends the
    // message: the two libraries reuse dialog ids.
    return HandleInModule(m_texts.resourceModule,
                          [&] { return CMainDlgBase::WindowProc(message, wParam, lParam); });
}

// An exact match wins over the row with a null type wherever that stands in the table; without
// either the first row serves. The table must not be empty, and since a reference is returned it
// has to outlive the call.
const STabRow& CModuleMainDlg::TabRowOf(const std::string& type) const {
    const std::span<const STabRow> rows = TabRows();
    for (const STabRow& row : rows)
        if (SameType(row.type, type)) return row;
    for (const STabRow& row : rows)
        if (!row.type) return row;
    return rows.front();
}

// The first matching row wins, so a row for one variant has to stand before a kAnyVariant row of
// the same type and tab.
int CModuleMainDlg::SlotOnTab(int tab) const {
    const std::string type = m_position.ModuleName();
    const int variant = PageVariant(tab);
    for (const STabPage& row : TabPages())
        if (row.tab == tab && SameType(row.type, type) &&
            (row.variant == kAnyVariant || row.variant == variant))
            return row.slot;
    return -1;
}

void CModuleMainDlg::ShowOnly(int tab) {
    const int shown = SlotOnTab(tab);
    // Hidden first, so that the page left saves before the page entered loads.
    for (int i = 0; i < PageCount(); ++i) {
        CModulePage* page = Page(i);
        // Hiding triggers OnShowWindow of the page, which calls OnPageHidden. Pages already hidden
        // are passed over.
        if (page && page->GetSafeHwnd() && i != shown && page->IsWindowVisible()) page->ShowWindow(SW_HIDE);
    }
    CModulePage* page = Page(shown);
    // A page that is already visible is not shown again, so its OnPageShown does not run a second
    // time.
    if (page && page->GetSafeHwnd() && !page->IsWindowVisible()) page->ShowWindow(SW_SHOW);
}

void CModuleMainDlg::ShowTabPage() {
    if (!m_tab.GetSafeHwnd()) return;
    const int sel = m_tab.GetCurSel();
    if (sel < 0) return;
    if (sel == 0) {
        // The type pages are hidden before the sheet loads, so the sheet shows what they saved.
        ShowOnly(-1);
        m_sheet.UpdateDialogData(FALSE);
        if (m_sheet.GetSafeHwnd()) m_sheet.ShowWindow(SW_SHOW);
    } else {
        // The sheet is saved before a type page is shown or a calculation starts, since both may
        // use its values.
        m_sheet.UpdateDialogData(TRUE);
        if (m_sheet.GetSafeHwnd()) m_sheet.ShowWindow(SW_HIDE);
        const STabRow& row = TabRowOf(m_position.ModuleName());
        if (sel == row.resultsTab) {
            // the page left saves before the calculation reads the input
            ShowOnly(-1);
            const SViewCalcOutcome outcome = m_position.CalculateForView(false, m_texts.redrawWithResults);
            // Read before the results page is shown, so that the page finds the new results when
            // it loads.
            m_position.ReadViewResults();
            if (outcome.bStopped) {
                ShowOnly(row.fallbackTab);
                // SetCurSel sends no TCN_SELCHANGE, which is why the fallback page is shown
                // explicitly above.
                m_tab.SetCurSel(row.fallbackTab);
            } else if (outcome.bOK || !outcome.bInputChanged) {
                ShowOnly(sel);
            }
        } else {
            ShowOnly(sel);
        }
    }
    // The selection is asked again because the fallback may have moved it away from sel.
    OnTabShown(m_tab.GetCurSel());
    m_position.RedrawViews();
}

void CModuleMainDlg::RevealControl(CWnd* control) {
    if (!m_tab.GetSafeHwnd()) return;
    CModulePage* page = Page(SlotOnTab(m_tab.GetCurSel()));
    if (page && page->GetSafeHwnd() && page->IsWindowVisible()) page->RevealControl(control);
}

void CModuleMainDlg::UpdateAllPages(BOOL bSave) {
    const BOOL save = bSave ? TRUE : FALSE;
    m_sheet.UpdateDialogData(save);
    // CModulePage::UpdateData ignores pages that are not shown or belong to another type, so
    // calling it on all of them is harmless; hidden pages get their turn in OnPageShown.
    for (const std::unique_ptr<CModulePage>& page : m_pages)
        if (page) page->UpdateData(save);
    CMainDlgBase::UpdateData(save);
}

void CModuleMainDlg::LayoutPages() {
    CWnd* frame = GetDlgItem(kPageFrame);
    // WM_SIZE can arrive before the child windows exist; there is nothing to lay out then.
    if (!m_sheet.GetSafeHwnd() || !frame || !m_tab.GetSafeHwnd()) return;
    // The margins are measured once, while the controls still stand as the template placed them.
    // In template units a = 4 and d = 22 - 4 = 18, so the page area starts at 2 * a = 8 and a + d
    // = 22 and ends 8 before the right and bottom edges.
    if (!m_bResizerSet) {
        RECT tab{};
        RECT area{};
        GetRectInParent(m_hWnd, m_tab.GetSafeHwnd(), &tab);
        GetRectInParent(m_hWnd, frame->GetSafeHwnd(), &area);
        const int a = static_cast<int>(tab.left);
        const int d = static_cast<int>(area.top - tab.top);
        m_resize.Add(m_tab.GetSafeHwnd(), 0, 0, 100, 100, a, a, -a, -a);
        m_resize.Add(frame->GetSafeHwnd(), 0, 0, 100, 100, 2 * a, a + d, -2 * a, -2 * a);
        m_bResizerSet = true;
    }
    RECT client{};
    GetClientRect(&client);
    m_resize.Resize(client);
    RECT area{};
    GetRectInParent(m_hWnd, frame->GetSafeHwnd(), &area);
    m_sheet.MoveWindow(area, FALSE);
    // Hidden pages are moved too, so a later tab change needs no layout.
    for (const std::unique_ptr<CModulePage>& page : m_pages)
        if (page && page->GetSafeHwnd()) page->MoveWindow(area, FALSE);
}

// Tabs 0 and 1 are kept; index 2 is deleted repeatedly because the following tabs move up. A row
// that uses all kMaxModuleTabs titles has no null at its end and stops with the array.
void CModuleMainDlg::RebuildTabs(const std::string& type) {
    while (m_tab.GetItemCount() > 2) m_tab.DeleteItem(2);
    const STabRow& row = TabRowOf(type);
    int index = 2;
    for (const char* title : row.titles) {
        if (!title) break;
        m_tab.InsertItem(index++, TabTitle(title));
    }
}

void CModuleMainDlg::SetDialogData(ZVHANDLE document) {
    if (document != m_position.BoundDocument()) {
        m_position.BindDocument(document);
        if (document != 0) {
            if (const ZVHANDLE root = ZVDOM_GetRootElement(document); root != 0) {
                // The type comes from the document itself, because the position has not read it
                // yet.
                RebuildTabs(ZVDOM_GetString(root, "modulename"));
                ShowWindow(SW_SHOW);
                LayoutPages();
            }
            m_position.ReadPosition(document);
            // every tab has its annotation, whatever the module read sized the list to
            if (std::vector<std::string>* notes = m_position.TabAnnotations())
                if (notes->size() < static_cast<std::size_t>(m_tab.GetItemCount()))
                    notes->resize(static_cast<std::size_t>(m_tab.GetItemCount()));
            UpdateAllPages(FALSE);
            const STabRow& row = TabRowOf(m_position.ModuleName());
            // a tab remembered for another tab row is not there: the row's own start
            const int start = m_position.StartTab(row.startTab);
            // With 5 tabs a remembered 6 is out of range, and so is -1; both lead to the row's
            // startTab.
            m_tab.SetCurSel(start >= 0 && start < m_tab.GetItemCount() ? start : row.startTab);
            ShowTabPage();
        }
    }
    // From here on the steps also run for a document that is already bound.
    m_position.RefreshImportedValues();
    // The sheet loads the refreshed values first: on another tab ShowTabPage saves the sheet, and
    // its old contents would overwrite them.
    m_sheet.UpdateDialogData(FALSE);
    ShowTabPage();
}

bool CModuleMainDlg::GetDialogData(ZVHANDLE document) {
    // A document that is not bound here has nothing to fetch, which does not count as a refusal.
    if (document == 0 || document != m_position.BoundDocument()) return true;
    // The pages are saved first, since the refusal is judged on the position's data.
    UpdateAllPages(TRUE);
    if (const std::string refusal = m_position.RefusalOfInput(); !refusal.empty()) {
        AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_position.WritePosition(document);
    m_position.RememberTab(m_tab.GetSafeHwnd() ? m_tab.GetCurSel() : -1);
    return true;
}

ZVHANDLE CModuleMainDlg::CreateEmptyDocument() {
    // Reset first, so that the new document receives the initial state and not the previous
    // position. It stays bound afterwards.
    m_position.ResetPosition();
    const ZVHANDLE document = ZVDOM_CreateDoc("");
    m_position.BindDocument(document);
    m_position.WritePosition(document);
    return document;
}

void CModuleMainDlg::ExchangeAnnotation(std::string& text, BOOL set) {
    if (!m_tab.GetSafeHwnd()) return;
    const int sel = m_tab.GetCurSel();
    std::vector<std::string>* notes = m_position.TabAnnotations();
    if (sel < 0 || !notes) return;
    const auto index = static_cast<std::size_t>(sel);
    // Reading past the end leaves the caller's text as it was; writing to tab 4 of a list of 3
    // enlarges it to 5.
    if (index >= notes->size()) {
        // a tab the list was not sized for: its text is kept, not dropped
        if (!set) return;
        notes->resize(index + 1);
    }
    if (set) {
        (*notes)[index] = text;
    } else {
        text = (*notes)[index];
    }
}

void CModuleMainDlg::ExchangePositionDescription(std::string& text, BOOL set) {
    if (set) {
        m_position.PositionDescription() = text;
    } else {
        text = m_position.PositionDescription();
    }
}

void CModuleMainDlg::SetPreview(CModulePreview* preview) {
    // The pointer is used again in the destructor, so it must stay valid until then or be replaced
    // by null. Pages receive it only if BuildPages has already run.
    m_pPreview = preview;
    for (const std::unique_ptr<CModulePage>& page : m_pages)
        if (page) page->SetPreview(preview);
}
