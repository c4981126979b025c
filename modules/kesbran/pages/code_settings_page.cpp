#include "modules/kesbran/pages/code_settings_page.h"

#include <algorithm>
#include <utility>

#include "connection/design/bauteil.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/win/nocase.h"

namespace {

// The picture every connection code shows.
int CodeImage(int norm, int nad) {
    if (norm == 0 || norm == 1) return 26058;
    if (norm == 3) return 26062;
    if (nad == 1) return 26059;
    if (nad == 3) return 26060;
    return 26061;
}

}  // namespace

CCodeSettingsPage::CCodeSettingsPage(UINT templateId, std::string type, std::string context,
                                     SControls controls)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Settings),
      m_controls(std::move(controls)) {
    m_map.base = CTypePage::GetMessageMap();
    for (std::size_t i = 0; i < m_controls.radios.size(); ++i) {
        m_map.entries.push_back({WM_COMMAND, BN_CLICKED, static_cast<UINT>(m_controls.radios[i].id),
                                 static_cast<UINT>(m_controls.radios[i].id),
                                 [i](CWnd& w, WPARAM, LPARAM, LRESULT*) {
                                     static_cast<CCodeSettingsPage&>(w).OnRadio(i);
                                     return TRUE;
                                 }});
    }
    AddEntries({
        OnCommandEntry<CCodeSettingsPage>(m_controls.annex, &CCodeSettingsPage::OnAnnexSelection,
                                          CBN_SELCHANGE),
        OnCommandEntry<CCodeSettingsPage>(m_controls.normSteu, &CCodeSettingsPage::OnNormSteu),
        OnCommandEntry<CCodeSettingsPage>(m_controls.general, &CCodeSettingsPage::OnGeneral),
        {WM_COMMAND, BN_CLICKED, static_cast<UINT>(m_controls.numeric), static_cast<UINT>(m_controls.numeric),
         [](CWnd& w, WPARAM, LPARAM, LRESULT*) {
             static_cast<CCodeSettingsPage&>(w).OpenOutputSwitches(false);
             return TRUE;
         }},
        {WM_COMMAND, BN_CLICKED, static_cast<UINT>(m_controls.graphic), static_cast<UINT>(m_controls.graphic),
         [](CWnd& w, WPARAM, LPARAM, LRESULT*) {
             static_cast<CCodeSettingsPage&>(w).OpenOutputSwitches(true);
             return TRUE;
         }},
    });
}

const CRuntimeClass* CCodeSettingsPage::GetThisClass() {
    static const CRuntimeClass c{"CCodeSettingsPage", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CCodeSettingsPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CCodeSettingsPage::StackPictures(DialogTemplate t) {
    const DlgItemTemplate* first = nullptr;
    for (DlgItemTemplate& item : t.items) {
        if (item.image == 0) continue;
        if (!first) {
            first = &item;
            continue;
        }
        item.x = first->x;
        item.y = first->y;
    }
    return t;
}

void CCodeSettingsPage::AddEntries(std::vector<MessageMapEntry> entries) {
    for (MessageMapEntry& e : entries) m_map.entries.push_back(std::move(e));
}

BOOL CCodeSettingsPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    // bound now: the guarded exchange binds nothing before the page is first shown
    m_annex.SubclassDlgItem(m_controls.annex, this);
    return TRUE;
}

void CCodeSettingsPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    if (!m_controls.radios.empty()) DDX_Radio(pDX, m_controls.radios.front().id, m_nCode);
}

int CCodeSettingsPage::RadioOf(int norm, int nad) const {
    const auto& radios = m_controls.radios;
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i].annex && norm == 2 && nad != 0) return static_cast<int>(i);
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (!radios[i].annex && radios[i].norm == norm) return static_cast<int>(i);
    return -1;
}

bool CCodeSettingsPage::ChosenCode(int& norm, int& nad) const {
    if (m_nCode < 0 || m_nCode >= static_cast<int>(m_controls.radios.size())) return false;
    const SCodeRadio& radio = m_controls.radios[static_cast<std::size_t>(m_nCode)];
    norm = radio.norm;
    nad = radio.annex ? std::max(m_annex.GetSafeHwnd() ? m_annex.GetCurSel() : 0, 0) + 1 : 0;
    return true;
}

void CCodeSettingsPage::FillAnnexList(int norm, int nad) {
    if (!m_annex.GetSafeHwnd()) return;
    m_annex.ResetContent();
    m_annex.AddString(Translate("Deutschland"));
    const bool annex = norm == 2 && nad != 0;
    m_annex.SetCurSel(annex ? std::clamp(nad - 1, 0, m_annex.GetCount() - 1) : 0);
    m_annex.EnableWindow(annex ? TRUE : FALSE);
}

void CCodeSettingsPage::ShowCodePicture(int norm, int nad) {
    const int image = CodeImage(norm, nad);
    for (const SCodePicture& p : m_controls.pictures)
        if (CWnd* picture = GetDlgItem(p.control)) picture->ShowWindow(p.image == image ? SW_SHOW : SW_HIDE);
}

void CCodeSettingsPage::ReplaceMissingTimber(CBauteil& member, const char* program, int norm) const {
    if (!m_pType) return;
    std::vector<std::string> timber;
    m_pType->FillTimberList(timber, program);
    const bool offered = std::any_of(timber.begin(), timber.end(),
                                     [&](const std::string& s) { return EqualsNoCase(s, member.Mat); });
    if (!offered) member.Mat = norm == 0 ? "NH S 10" : "NH C 24";
}

void CCodeSettingsPage::OnRadio(std::size_t index) {
    const SCodeRadio& radio = m_controls.radios[index];
    m_nCode = static_cast<int>(index);
    if (radio.annex) {
        m_annex.EnableWindow(TRUE);
        ApplyCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
    } else {
        ApplyCode(radio.norm, 0);
        m_annex.EnableWindow(FALSE);
    }
}

void CCodeSettingsPage::OnAnnexSelection() {
    OnAnnexChanged(std::max(m_annex.GetCurSel(), 0) + 1);
}

void CCodeSettingsPage::OnAnnexChanged(int nad) {
    if (!m_pType) return;
    m_pType->SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CCodeSettingsPage::OnNormSteu() {
    CZarnNormSteu dialog;
    dialog.SetData(m_pType);
    dialog.DoModal();
}

void CCodeSettingsPage::OnGeneral() {
    CModuleMainDlg* main = GetMainDialog();
    if (!main || !m_pType) return;
    CGeneralOutputData* general = main->Position().GeneralOutput();
    CDlgAllg dialog;
    dialog.SetData(general);
    dialog.DoModal();
    // whatever the dialog returned
    if (general) m_pType->pageNr = general->GetFirstPage();
}

void CCodeSettingsPage::OpenOutputSwitches(bool graphic) {
    UpdateData(TRUE);
    if (!m_pType) return;
    CAusSteu dialog;
    if (const int kind = OutputSubKind(); kind != 0) dialog.SetSubKind(kind);
    dialog.m_bGrafik = graphic ? 1 : 0;
    dialog.SetData(m_pType);
    dialog.DoModal();
}
