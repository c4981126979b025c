/*
 * Runs a results page around one drop-down list whose index doubles as the case number. A derived
 * page fills the list through FillCaseList, and a user's choice comes back to it through
 * OnListChanged and OnCaseChosen. The control ids arrive in the constructor and serve the message
 * map, the subclassing and the notes exchange alike, so the template must be built from the same
 * SControls.
 */
#include "modules/kesbran/pages/case_list_results_page.h"

#include <algorithm>
#include <utility>

#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/win/format.h"

CCaseListResultsPage::CCaseListResultsPage(UINT templateId, std::string type, std::string context,
                                           SControls controls)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Results),
      m_controls(controls) {
    m_map.base = CTypePage::GetMessageMap();
    // Built per object rather than as a shared static map, because the ids differ from one derived
    // page to the next.
    m_map.entries = {
        OnCommandEntry<CCaseListResultsPage>(m_controls.list, &CCaseListResultsPage::OnListChanged,
                                             CBN_SELCHANGE),
        OnCommandEntry<CCaseListResultsPage>(m_controls.document, &CCaseListResultsPage::OnDocument),
    };
}

const CRuntimeClass* CCaseListResultsPage::GetThisClass() {
    static const CRuntimeClass c{"CCaseListResultsPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CCaseListResultsPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CCaseListResultsPage::MakeTemplate(int templateId, const SControls& controls) {
    CDialogRows rows(200);
    rows.Group("Ergebnisdarstellung für")
        .Row({LabelItem("Lastfall:", 40, controls.listLabel), ComboItem(controls.list, 80)})
        .EndGroup()
        .Row({ButtonItem(controls.document, "Ergebnisdokument erzeugen", 120)})
        .NextColumn()
        .Group("Hinweise")
        .Row({ControlItem(controls.notes, "Edit",
                          WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                          220)},
             90)
        .EndGroup();
    return rows.Page(templateId);
}

BOOL CCaseListResultsPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_list.SubclassDlgItem(m_controls.list, this);
    return TRUE;
}

void CCaseListResultsPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Text(pDX, m_controls.notes, m_strNotes);
}

int CCaseListResultsPage::SelectedResultEntry() const {
    // Returns -1 before the list has a window and also while nothing is selected, as after
    // FillCaseList without results.
    return m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1;
}

void CCaseListResultsPage::FillCaseList(bool results, int cases) {
    m_list.ResetContent();
    if (!results) {
        m_list.EnableWindow(FALSE);
        return;
    }
    // The governing entry must be added first: it takes index 0, so load case i sits at index i.
    // With three cases the indices run from 0 to 3.
    m_list.AddString(Translate("maßg."));
    for (int i = 1; i <= cases; ++i) m_list.AddString(Format("%i", i));
    // Selecting from code sends no CBN_SELCHANGE, so OnCaseChosen does not run here.
    m_list.SetCurSel(0);
    m_list.EnableWindow(TRUE);
}

void CCaseListResultsPage::ShowTwoDimensionalView() {
    if (CModulePreview* preview = GetPreview()) preview->ShowView(CModulePreview::kView2D);
}

void CCaseListResultsPage::LeaveDocumentView() {
    CModulePreview* preview = GetPreview();
    // The tab is queried only once its window exists; a view other than the document is left as it
    // is.
    if (preview && preview->m_tab.GetSafeHwnd() &&
        preview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        preview->ShowView(CModulePreview::kView2D);
}

void CCaseListResultsPage::OnListChanged() {
    const int k = m_list.GetCurSel();
    if (k >= 0) OnCaseChosen(k);
}

void CCaseListResultsPage::OnDocument() {
    if (CModuleMainDlg* main = GetMainDialog()) main->Position().OpenOutput();
}
