#include "modules/tramvel/pages/einst_t1.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "framework/loads/combinations/lk_data.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "framework/ui/general_output_data.h"
#include "modules/tramvel/dialogs/aus_steu_t1.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/pages/grids_t1.h"
#include "modules/tramvel/pages/member_code_choice.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"

namespace {

// The code radios' ids in the order of the shared code radios.
constexpr int kT1CodeRadioIds[] = {CT1Einst::kRadioDin, CT1Einst::kRadioEc, CT1Einst::kRadioSia,
                                   CT1Einst::kRadioEcNad};
constexpr std::array<int, 3> kT1CodePictures = {CT1Einst::kPictureDin, CT1Einst::kPictureEc,
                                                CT1Einst::kPictureSia};

}  // namespace

CT1Einst::CT1Einst() : CMemberPage(kT1EinstTemplate, {"T1"}, "T1Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT1Einst::GetThisClass() {
    static const CRuntimeClass c{"CT1Einst", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1Einst::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT1Einst::GetMessageMap() const {
    const MessageMap* base = CMemberPage::GetMessageMap();
    static const MessageMap map = [base] {
        MessageMap m{base,
                     {OnCommandEntry<CT1Einst>(kAnnexCombo, &CT1Einst::OnAnnexChanged, CBN_SELCHANGE),
                      OnCommandEntry<CT1Einst>(kCodeValuesButton, &CT1Einst::OnCodeValues),
                      OnCommandEntry<CT1Einst>(kGeneralButton, &CT1Einst::OnGeneral)}};
        const auto add = [&m](int id, auto handler) {
            m.entries.push_back(ClickEntry<CT1Einst>(id, std::move(handler)));
        };
        for (int radio = 0; radio < static_cast<int>(std::size(kT1CodeRadioIds)); ++radio)
            add(kT1CodeRadioIds[radio], [radio](CT1Einst& page) { page.OnCodeChosen(radio); });
        add(kRadioOneSide, [](CT1Einst& page) { page.OnSides(0); });
        add(kRadioBothSides, [](CT1Einst& page) { page.OnSides(1); });
        add(kNumericButton, [](CT1Einst& page) { page.OpenOutputControl(CT1AusSteu::kNumeric); });
        add(kGraphicButton, [](CT1Einst& page) { page.OpenOutputControl(CT1AusSteu::kGraphic); });
        return m;
    }();
    return &map;
}

void CT1Einst::DoDataExchange(CDataExchange* pDX) {
    CMemberPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAnnexCombo, m_annex);
    DDX_Radio(pDX, kRadioDin, m_nCode);
    DDX_Radio(pDX, kRadioOneSide, m_nSides);
}

BOOL CT1Einst::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kAnnexCombo, m_annex);
    return TRUE;
}

BOOL CT1Einst::ExchangePage(BOOL bSave) {
    if (!m_pT1) return TRUE;
    CT1& p = *m_pT1;
    if (bSave) {
        if (!CDialog::UpdateData(TRUE)) return FALSE;
        // a stored annex the list does not offer stays as it is until another is chosen
        if (m_nCode == 3 && !UnlistedAnnex(m_annex, p.Norm, p.NAD))
            p.SetCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
        else if (m_nCode >= 0 && m_nCode < 3)
            p.SetCode(m_nCode + 1, 0);
        return TRUE;
    }
    m_nCode = p.Norm == 2 && p.NAD != 0 ? 3 : std::clamp(p.Norm - 1, 0, 2);
    m_nSides = p.Seiten != 0 ? 1 : 0;
    return CDialog::UpdateData(FALSE);
}

void CT1Einst::OnPageShown() {
    if (!m_pT1 || !ServesPosition()) return;
    UpdateData(FALSE);
    ShowCodePicture(*this, kT1CodePictures, m_pT1->Norm);
    if (m_pT1->bReset3D && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        Redraw();
    }
    FillAnnexCombo(m_annex, Translate("Deutschland"), m_pT1->Norm == 2 && m_pT1->NAD != 0, m_pT1->NAD);
}

void CT1Einst::OnCodeChosen(int radio) {
    if (!m_pT1 || radio < 0 || radio >= static_cast<int>(kMemberCodeRadios.size())) return;
    const SMemberCodeRadio& code = kMemberCodeRadios[static_cast<std::size_t>(radio)];
    CT1& p = *m_pT1;
    if (code.annex) m_annex.EnableWindow(TRUE);
    const int selected = std::max(m_annex.GetCurSel(), 0);
    const int annex = code.annex ? selected + 1 : 0;
    const bool chosen = MemberCodeRadioOf(p.Norm, p.NAD) == radio;
    m_nCode = radio;
    // the radio already chosen chooses nothing anew: the design stays as it is
    if (chosen) return;
    p.SetCode(code.norm, annex);
    p.m_Verbind.SetCode(code.norm, annex);
    p.FillMoistureList();
    if (code.annex) p.Feuchte = 0;
    // what the new code still offers stays chosen; the page names each choice it replaces
    std::vector<CVerbind::SReplaced> replaced;
    // the panel's fastener system
    p.m_Verbind.RefillKeepingChoice(121, true, replaced);
    ShowCodePicture(*this, kT1CodePictures, code.norm);
    const int combinations = CombinationRuleOf(code, selected);
    if (combinations >= 0 && p.Owner().lkData) p.Owner().lkData->SetNorm(combinations);
    RefreshMaterialLists(replaced);
    SayReplaced(replaced);
}

void CT1Einst::SayReplaced(const std::vector<CVerbind::SReplaced>& replaced) {
    if (!replaced.empty())
        AfxMessageBox(ReplacedChoicesText(replaced, Translate("Die gewählte Vorschrift bietet nicht an:"),
                                          Translate("ersetzt durch")),
                      MB_OK | MB_ICONINFORMATION);
}

void CT1Einst::OnAnnexChanged() {
    if (!m_pT1) return;
    const int selected = std::max(m_annex.GetCurSel(), 0);
    m_pT1->SetCode(2, selected + 1);
    m_pT1->m_Verbind.SetCode(2, selected + 1);
    if (selected == 0 && m_pT1->Owner().lkData) m_pT1->Owner().lkData->SetNorm(0);
    std::vector<CVerbind::SReplaced> replaced;
    RefreshMaterialLists(replaced);
    SayReplaced(replaced);
}

void CT1Einst::RefreshMaterialLists(std::vector<CVerbind::SReplaced>& replaced) {
    CT1& p = *m_pT1;
    const std::string rib = CT1::Entry(p.m_aRippenMat, p.RMat), side1 = CT1::Entry(p.m_aBeplMat, p.BMat1),
                      side2 = CT1::Entry(p.m_aBeplMat, p.BMat2);
    p.FillMaterialLists();
    // a material the new list holds stays chosen by its name (the lists' orders differ from
    // code to code); every other index is its list's first entry, and one beyond the old list
    // (no name) stays while the new list reaches it
    const auto keep = [&replaced](int& index, const std::string& was, const std::vector<std::string>& list) {
        if (was.empty()) {
            if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
            return;
        }
        const auto at = std::find(list.begin(), list.end(), was);
        if (at != list.end()) {
            index = static_cast<int>(at - list.begin());
            return;
        }
        if (!list.empty()) replaced.push_back({was, list.front()});
        index = 0;
    };
    keep(p.BMat1, side1, p.m_aBeplMat);
    keep(p.BMat2, side2, p.m_aBeplMat);
    p.RefreshThicknessLists();
    keep(p.RMat, rib, p.m_aRippenMat);
}

void CT1Einst::OnSides(int sides) {
    if (!m_pT1) return;
    CT1& p = *m_pT1;
    m_nSides = sides;
    // the radio already chosen chooses nothing anew: the planking's thickness stays
    if ((p.Seiten != 0) == (sides != 0)) return;
    p.Seiten = sides;
    const std::string& name = CT1::Entry(p.m_aBeplMat, p.BMat1);
    p.m_aDicke1.clear();
    p.FillSheathingThicknessList(name, p.m_aDicke1, sides != 0);
    // gypsum fibre boards planked on one side are not 10 mm thin
    if (sides == 0 && name.find("FERMACELL") != std::string::npos && !p.m_aDicke1.empty() &&
        p.m_aDicke1.front().find("10") != std::string::npos)
        p.m_aDicke1.erase(p.m_aDicke1.begin());
    CZEVParser* parser = p.Tafel.tBepl1.m_pParser;
    p.Tafel.tBepl1 = p.m_aDicke1.empty() ? 0.0 : PlankThickness(p.m_aDicke1.front());
    p.Tafel.tBepl1.SetParser(parser);
    p.Dicke1 = 0;
    Redraw();
}

void CT1Einst::OnCodeValues() {
    if (!m_pT1) return;
    CT1NormSteu dialog(this);
    dialog.m_pT1 = m_pT1;
    dialog.m_nMode = CT1NormSteu::kPanel;
    // OK chooses the class shown: a stored one beyond the list is written no more
    if (dialog.DoModal() == IDOK) m_pT1->ForgetUnreadFeuchte();
}

void CT1Einst::OnGeneral() {
    if (!m_pT1 || !m_pMainDlg) return;
    CGeneralOutputData* data = m_pMainDlg->Position().GeneralOutput();
    if (!data) return;
    const std::string freeText = data->GetFreeText();
    CDlgAllg dialog(this);
    dialog.SetData(data);
    dialog.DoModal();
    m_pT1->pageNr = data->GetFirstPage();
    // the panel's name, which may differ from the line, follows only a line the dialog changed
    if (data->GetFreeText() != freeText) m_pT1->Tafel.Name = data->GetFreeText();
}

void CT1Einst::OpenOutputControl(int mode) {
    if (!m_pT1) return;
    UpdateData(TRUE);
    CT1AusSteu dialog(this);
    dialog.m_pT1 = m_pT1;
    dialog.m_nMode = mode;
    dialog.m_nKind = 1;
    dialog.DoModal();
}

void CT1Einst::Redraw() {
    if (m_pT1) m_pT1->DrawSystem();
}
