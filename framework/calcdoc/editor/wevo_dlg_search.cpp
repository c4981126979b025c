/*
 * Carries the settings of the search and replace dialogs between their controls and members, and
 * greys the direction radios while the whole text is searched. Both classes work alike:
 * DoDataExchange moves the values in either direction, and OnInitDialog as well as a click on the
 * whole-text box read the controls first and then call EnableDirection with the fresh
 * m_bWholeText.
 */
#include "framework/calcdoc/editor/wevo_dlg_search.h"

#include "framework/calcdoc/editor/editor_resources.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"

namespace {

// The direction only counts when the search does not run over the whole text.
void EnableDirection(CDialog& dialog, int wholeText) {
    // Greying does not touch the chosen direction, so m_nDirection keeps its value until the
    // radios are freed again. A radio the template lacks is skipped.
    for (int id : {kSearchUpRadio, kSearchDownRadio})
        if (CWnd* radio = dialog.GetDlgItem(id)) radio->EnableWindow(wholeText ? FALSE : TRUE);
}

}  // namespace

CWevoDlgSearch::CWevoDlgSearch(CWnd* parent) : CDialog(kWevoSearchTemplate, parent) {
    RegisterEditorResources();
}

const CRuntimeClass* CWevoDlgSearch::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgSearch", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgSearch::GetRuntimeClass() const {
    return GetThisClass();
}
const MessageMap* CWevoDlgSearch::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {OnCommandEntry<CWevoDlgSearch>(kSearchWholeTextCheck, &CWevoDlgSearch::OnWholeText)}};
    return &map;
}

// The radio value is an index counted from kSearchUpRadio: 0 is up, 1 is down.
void CWevoDlgSearch::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kSearchCaseCheck, m_bCase);
    DDX_Radio(pDX, kSearchUpRadio, m_nDirection);
    DDX_Text(pDX, kSearchTextEdit, m_strSearch);
    DDX_Check(pDX, kSearchWordCheck, m_bWord);
    DDX_Check(pDX, kSearchWholeTextCheck, m_bWholeText);
}

BOOL CWevoDlgSearch::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgSearch", m_hWnd);
    UpdateData(TRUE);
    EnableDirection(*this, m_bWholeText);
    return TRUE;
}

// The click has changed only the box, and m_bWholeText is stale until UpdateData reads it.
// Clearing the box gives 0 and frees both radios.
void CWevoDlgSearch::OnWholeText() {
    UpdateData(TRUE);
    EnableDirection(*this, m_bWholeText);
}

CWevoDlgReplace::CWevoDlgReplace(CWnd* parent) : CDialog(kWevoReplaceTemplate, parent) {
    RegisterEditorResources();
}

const CRuntimeClass* CWevoDlgReplace::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgReplace", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgReplace::GetRuntimeClass() const {
    return GetThisClass();
}
const MessageMap* CWevoDlgReplace::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {OnCommandEntry<CWevoDlgReplace>(kSearchWholeTextCheck, &CWevoDlgReplace::OnWholeText)}};
    return &map;
}

// The kSearch ids are those of the search dialog, which lets both dialogs share EnableDirection.
// The direction starts at 1 here, down, where the search dialog starts at 0.
void CWevoDlgReplace::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kReplaceAllCheck, m_bAll);
    DDX_Check(pDX, kSearchWholeTextCheck, m_bWholeText);
    DDX_Check(pDX, kSearchCaseCheck, m_bCase);
    DDX_Check(pDX, kReplaceAskCheck, m_bAsk);
    DDX_Radio(pDX, kSearchUpRadio, m_nDirection);
    DDX_Text(pDX, kSearchTextEdit, m_strSearch);
    DDX_Text(pDX, kReplaceTextEdit, m_strReplace);
    DDX_Check(pDX, kSearchWordCheck, m_bWord);
}

BOOL CWevoDlgReplace::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgReplace", m_hWnd);
    UpdateData(TRUE);
    EnableDirection(*this, m_bWholeText);
    return TRUE;
}

void CWevoDlgReplace::OnWholeText() {
    UpdateData(TRUE);
    EnableDirection(*this, m_bWholeText);
}
