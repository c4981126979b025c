/*
 * Keeps a type's design code in step with a group of radio buttons and a list of national annexes.
 * The type's Norm and NAD are the stored state, while m_nCode is only the index of the matching
 * radio, and RadioOf and ChosenCode translate between the two. A click on a radio goes through
 * OnRadio to the derived page's ApplyCode, whose helpers collect replaced names in m_replaced for
 * one closing message. A new choice in the annex list takes the shorter path through
 * OnAnnexChanged.
 */
#include "modules/kesbran/pages/code_settings_page.h"

#include <algorithm>
#include <utility>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/win/nocase.h"

namespace {

// The picture every connection code shows.
int CodeImage(int norm, int nad) {
    // The order matters: codes 0, 1 and 3 ignore the annex, and only what is left looks at it.
    // Code 2 gives 26059 with annex 1, 26060 with annex 3, and 26061 with annex 0 or 2.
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
    // Both output buttons open the same dialog through OpenOutputSwitches and differ only in the
    // flag that their lambdas pass.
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

CCodeSettingsPage::SControls CCodeSettingsPage::AllCodes(const std::array<int, 5>& radios, int annex,
                                                         const std::array<int, 5>& pictures, int normSteu,
                                                         int general, int numeric, int graphic) {
    SControls c{{}, annex, {}, normSteu, general, numeric, graphic};
    // The first four radios take their position as the code number. The fifth also stands for code
    // 2 but with the annex flag, so code 2 appears twice and only that flag separates the two.
    for (std::size_t i = 0; i < 4; ++i) c.radios.push_back({radios[i], static_cast<int>(i), false});
    c.radios.push_back({radios[4], 2, true});
    for (std::size_t i = 0; i < 5; ++i) c.pictures.push_back({pictures[i], kCodeImages[i]});
    return c;
}
CDialogRows CCodeSettingsPage::CodeRows(const SControls& controls) {
    static const char* const kCodeNames[] = {"DIN 1052:1988", "DIN 1052", "DIN EN 1995", "SIA 265"};
    CDialogRows rows(180);
    rows.Group("Vorschrift");
    for (std::size_t i = 0; i < controls.radios.size(); ++i) {
        const SCodeRadio& r = controls.radios[i];
        if (r.annex) {
            rows.Row({RadioItem(r.id, "DIN EN 1995/NAD", i == 0, 80), ComboItem(controls.annex)});
        } else {
            // The clamp keeps the index inside the four names, whatever code number a page puts in
            // its radio table.
            rows.Row({RadioItem(r.id, kCodeNames[std::clamp(r.norm, 0, 3)], i == 0)});
        }
    }
    rows.EndGroup().NextColumn();
    std::vector<DlgItemTemplate> pictures;
    for (std::size_t i = 0; i < controls.pictures.size(); ++i)
        pictures.push_back(
            PictureItem(controls.pictures[i].control, controls.pictures[i].image, i == 0, 60, 40));
    rows.Row(pictures, 44)
        .Group("Normsteuerwerte")
        .Row({ButtonItem(controls.normSteu, "Normsteuerwerte", 80),
              ButtonItem(controls.general, "Allgemeines", 80)})
        .EndGroup()
        .NextColumn();
    return rows;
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
    DDX_Control(pDX, m_controls.annex, m_annex);
    // DDX_Radio counts from the first radio of the group, so m_nCode is an index into
    // m_controls.radios only while that vector has the same order as the buttons in the dialog.
    if (!m_controls.radios.empty()) DDX_Radio(pDX, m_controls.radios.front().id, m_nCode);
}

int CCodeSettingsPage::RadioOf(int norm, int nad) const {
    // Annex radios are searched first and plain ones second. With the AllCodes layout, code 2 with
    // annex 3 gives index 4 and code 2 without annex gives index 2. On a page without an annex
    // radio, code 2 with annex 3 falls through to the plain radio of code 2.
    const auto& radios = m_controls.radios;
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i].annex && norm == 2 && nad != 0) return static_cast<int>(i);
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (!radios[i].annex && radios[i].norm == norm) return static_cast<int>(i);
    return -1;
}

bool CCodeSettingsPage::ChosenCode(int& norm, int& nad) const {
    // When no radio is chosen, norm and nad are left unwritten, so callers must look at the result
    // first.
    if (m_nCode < 0 || m_nCode >= static_cast<int>(m_controls.radios.size())) return false;
    const SCodeRadio& radio = m_controls.radios[static_cast<std::size_t>(m_nCode)];
    norm = radio.norm;
    // Annexes count from 1 and list entries from 0, so entry 2 means annex 3. No selection, or a
    // list without a window, counts as the first entry and gives annex 1; a plain radio gives 0.
    nad = radio.annex ? std::max(m_annex.GetSafeHwnd() ? m_annex.GetCurSel() : 0, 0) + 1 : 0;
    // a stored annex the list does not offer stays as it is until another is chosen
    if (radio.annex && UnlistedAnnex()) nad = m_pType->NAD;
    return true;
}

void CCodeSettingsPage::LoadCodeChoice() {
    m_nCode = m_pType ? RadioOf(m_pType->Norm, m_pType->NAD) : -1;
}

void CCodeSettingsPage::StoreCodeChoice() {
    if (int norm = 0, nad = 0; m_pType && ChosenCode(norm, nad)) m_pType->SetCode(norm, nad);
}

void CCodeSettingsPage::ExchangeCodeGroup(BOOL bSave) {
    // Saving reads the controls first, because StoreCodeChoice works from m_nCode and the list.
    // Loading sets m_nCode first, because the exchange then passes it to the radios.
    if (bSave) {
        CDialog::UpdateData(TRUE);
        StoreCodeChoice();
    } else {
        LoadCodeChoice();
        CDialog::UpdateData(FALSE);
        SelectStoredAnnex();
    }
}

bool CCodeSettingsPage::UnlistedAnnex() const {
    // A list without a window or entries counts as 0, so a stored annex is unlisted until the list
    // is filled. With one entry, annex 3 is unlisted (3 > 1) and annex 1 is not; annex 0 never is.
    return m_pType && m_pType->Norm == 2 && m_pType->NAD > (m_annex.GetSafeHwnd() ? m_annex.GetCount() : 0);
}

// Does nothing while the list is empty. Otherwise annex 2 in a list of three selects entry 1, and
// a type without annex selects entry 0.
void CCodeSettingsPage::SelectStoredAnnex() {
    // an annex the list does not offer shows no entry rather than another one
    if (m_pType && m_annex.GetSafeHwnd() && m_annex.GetCount() > 0)
        m_annex.SetCurSel(UnlistedAnnex() ? -1 : m_pType->NAD > 0 ? m_pType->NAD - 1 : 0);
}

void CCodeSettingsPage::ResetAnnexList() {
    m_annex.ResetContent();
    m_annex.AddString(Translate("Deutschland"));
}

void CCodeSettingsPage::ShowAnnexChoice() {
    if (!m_pType) return;
    const bool annex = m_pType->Norm == 2 && m_pType->NAD != 0;
    // Without an annex the first entry is still selected, so the disabled list shows a name rather
    // than a blank.
    m_annex.SetCurSel(UnlistedAnnex() ? -1 : annex ? m_pType->NAD - 1 : 0);
    m_annex.EnableWindow(annex ? TRUE : FALSE);
}

// Works from its arguments and not from the type's stored code, unlike ShowAnnexChoice.
void CCodeSettingsPage::FillAnnexList(int norm, int nad) {
    if (!m_annex.GetSafeHwnd()) return;
    ResetAnnexList();
    const bool annex = norm == 2 && nad != 0;
    // ResetAnnexList has just left one entry, so annex 1 selects entry 0, annex 3 selects nothing
    // (2 < 1 fails), and a code without annex selects entry 0.
    m_annex.SetCurSel(annex ? nad - 1 < m_annex.GetCount() ? nad - 1 : -1 : 0);
    m_annex.EnableWindow(annex ? TRUE : FALSE);
}

void CCodeSettingsPage::ShowCodePicture(int norm, int nad) {
    const int image = CodeImage(norm, nad);
    // Several controls may carry the same image number; each is compared on its own, and ids that
    // the dialog lacks are skipped.
    for (const SCodePicture& p : m_controls.pictures)
        if (CWnd* picture = GetDlgItem(p.control)) picture->ShowWindow(p.image == image ? SW_SHOW : SW_HIDE);
}

void CCodeSettingsPage::HideCodePictures() {
    for (const SCodePicture& p : m_controls.pictures)
        if (CWnd* picture = GetDlgItem(p.control)) picture->ShowWindow(SW_HIDE);
}

void CCodeSettingsPage::ReplaceMissingTimber(CBauteil& member, const char* program, int norm) {
    if (!m_pType) return;
    std::vector<std::string> timber;
    // The list comes from the type, so what counts as missing depends on the code the type holds
    // at this moment; norm only picks the fallback.
    m_pType->FillTimberList(timber, program);
    ReplaceMissing(member.Mat, timber, norm == 0 ? "NH S 10" : "NH C 24");
}

void CCodeSettingsPage::ReplaceMissing(std::string& name, const std::vector<std::string>& list,
                                       const std::string& fallback) {
    // A name equal to the fallback returns early even when the list lacks it, so no message says
    // that a name was replaced by itself.
    if (ListHolds(list, name) || name == fallback) return;
    // An empty name gets the fallback silently, as there was no choice to report.
    if (!name.empty()) m_replaced.push_back({name, fallback});
    name = fallback;
}

bool CCodeSettingsPage::ListHolds(const std::vector<std::string>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return EqualsNoCase(entry, name); });
}

void CCodeSettingsPage::KeepFastenerChoice(CVerbind& group, int kindCode, bool boltChoice) {
    // Passing m_replaced lets the group's replacements join the materials in the one message that
    // OnRadio shows.
    group.RefillKeepingChoice(kindCode, boltChoice, m_replaced);
}

void CCodeSettingsPage::ResetLoadDurations(int oldNorm, int newNorm, bool loaded,
                                           const std::function<void()>& clear) {
    // the codes' lists of load durations: the old code's, DIN 1052's and EN 1995's (one list),
    // SIA 265's; a duration of another list means nothing under the new code
    const auto list = [](int norm) { return norm == 0 ? 0 : norm == 3 ? 2 : 1; };
    // From 1 to 2 the list stays the same and nothing happens; from 0 to 1 or from 2 to 3 it
    // differs and the durations are cleared. A move to code 0 leaves them untouched.
    if (newNorm == 0 || list(oldNorm) == list(newNorm)) return;
    clear();
    if (loaded)
        AfxMessageBox(Translate("Bitte prüfen Sie die Eingabewerte der Lastdauer der einzelnen Lasten."));
}

void CCodeSettingsPage::OnRadio(std::size_t index) {
    const SCodeRadio& radio = m_controls.radios[index];
    // Compared with the type's stored code, not with m_nCode, which the next line overwrites.
    const bool chosen = m_pType && RadioOf(m_pType->Norm, m_pType->NAD) == static_cast<int>(index);
    m_nCode = static_cast<int>(index);
    // the radio already chosen chooses nothing anew: the design stays as it is
    if (chosen) return;
    // what the new code still offers stays chosen; the page names each choice it replaces
    m_replaced.clear();
    if (radio.annex) {
        m_annex.EnableWindow(TRUE);
        ApplyCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
    } else {
        ApplyCode(radio.norm, 0);
        m_annex.EnableWindow(FALSE);
    }
    // the code names the database records of the members' materials
    if (m_pType) m_pType->LoadMaterials();
    // Has to follow ApplyCode, during which ReplaceMissing and KeepFastenerChoice add their
    // entries.
    if (!m_replaced.empty())
        AfxMessageBox(ReplacedChoicesText(m_replaced, Translate("Die gewählte Vorschrift bietet nicht an:"),
                                          Translate("ersetzt durch")),
                      MB_OK | MB_ICONINFORMATION);
    m_replaced.clear();
}

void CCodeSettingsPage::OnAnnexSelection() {
    // OnAnnexChanged stores the new annex in the type before the materials are loaded, since the
    // records depend on the code.
    OnAnnexChanged(std::max(m_annex.GetCurSel(), 0) + 1);
    if (m_pType) m_pType->LoadMaterials();
}

void CCodeSettingsPage::OnAnnexChanged(int nad) {
    if (!m_pType) return;
    m_pType->SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CCodeSettingsPage::OnNormSteu() {
    CZarnNormSteu dialog;
    dialog.SetData(m_pType);
    // the class shown there is the one chosen
    if (dialog.DoModal() == IDOK && m_pType) m_pType->ForgetUnreadFeuchte();
}

void CCodeSettingsPage::OnGeneral() {
    CModuleMainDlg* main = GetMainDialog();
    if (!main || !m_pType) return;
    // The pointer may be null; the dialog still opens then, and only the page number is not taken
    // over.
    CGeneralOutputData* general = main->Position().GeneralOutput();
    CDlgAllg dialog;
    dialog.SetData(general);
    dialog.DoModal();
    // whatever the dialog returned
    if (general) m_pType->pageNr = general->GetFirstPage();
}

void CCodeSettingsPage::OpenOutputSwitches(bool graphic) {
    // Takes the page's pending input into the type before the dialog is given that type.
    UpdateData(TRUE);
    if (!m_pType) return;
    CAusSteu dialog;
    // A sub-kind of 0 leaves the dialog's own setting alone. Sub-kind and graphic flag are both
    // set before SetData hands over the type.
    if (const int kind = OutputSubKind(); kind != 0) dialog.SetSubKind(kind);
    dialog.m_bGrafik = graphic ? 1 : 0;
    dialog.SetData(m_pType);
    dialog.DoModal();
}
