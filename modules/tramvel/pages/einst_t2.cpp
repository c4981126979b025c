#include "modules/tramvel/pages/einst_t2.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dlg_allg.h"
#include "framework/ui/general_output_data.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/dialogs/steu_t2.h"
#include "modules/tramvel/pages/member_code_choice.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"

namespace {

// The code radios' ids in the order of the shared code radios.
constexpr int kT2CodeRadioIds[] = {CT2Einst::kRadioDin, CT2Einst::kRadioEc, CT2Einst::kRadioSia,
                                   CT2Einst::kRadioEcNad};
constexpr std::array<int, 3> kT2CodePictures = {CT2Einst::kPictureDin, CT2Einst::kPictureEc,
                                                CT2Einst::kPictureSia};

void ClampToList(int& index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) index = 0;
}

}  // namespace

CT2Einst::CT2Einst() : CMemberPage(kT2EinstTemplate, {"T2"}, "T2Dialog") {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT2Einst::GetThisClass() {
    static const CRuntimeClass c{"CT2Einst", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Einst::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Einst::GetMessageMap() const {
    const MessageMap* base = CMemberPage::GetMessageMap();
    static const MessageMap map = [base] {
        MessageMap m{base,
                     {OnCommandEntry<CT2Einst>(kAnnexCombo, &CT2Einst::OnAnnexChanged, CBN_SELCHANGE),
                      OnCommandEntry<CT2Einst>(kCodeValuesButton, &CT2Einst::OnCodeValues),
                      OnCommandEntry<CT2Einst>(kGeneralButton, &CT2Einst::OnGeneral),
                      OnCommandEntry<CT2Einst>(kWallFilesCheck, &CT2Einst::OnWallFiles)}};
        const auto add = [&m](int id, auto handler) {
            m.entries.push_back(ClickEntry<CT2Einst>(id, std::move(handler)));
        };
        for (int radio = 0; radio < static_cast<int>(std::size(kT2CodeRadioIds)); ++radio)
            add(kT2CodeRadioIds[radio], [radio](CT2Einst& page) { page.OnCodeChosen(radio); });
        add(kNumericButton, [](CT2Einst& page) { page.OpenOutputControl(CT2AusSteu::kNumeric); });
        add(kGraphicButton, [](CT2Einst& page) { page.OpenOutputControl(CT2AusSteu::kGraphic); });
        return m;
    }();
    return &map;
}

void CT2Einst::DoDataExchange(CDataExchange* pDX) {
    CMemberPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAnnexCombo, m_annex);
    DDX_Radio(pDX, kRadioDin, m_nCode);
    DDX_Check(pDX, kWallFilesCheck, m_nWallFiles);
}

BOOL CT2Einst::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(kAnnexCombo, m_annex);
    return TRUE;
}

BOOL CT2Einst::ExchangePage(BOOL bSave) {
    if (!m_pT2) return TRUE;
    CT2& st = *m_pT2;
    if (bSave) {
        if (!CDialog::UpdateData(TRUE)) return FALSE;
        // a stored annex the list does not offer stays as it is until another is chosen
        if (m_nCode == 3 && !UnlistedAnnex(m_annex, st.Norm, st.NAD))
            st.SetCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
        else if (m_nCode >= -1 && m_nCode < 3)
            st.SetCode(m_nCode + 1, 0);
        st.SaveAs = m_nWallFiles != 0;
        return TRUE;
    }
    m_nCode = st.Norm == 2 && st.NAD != 0 ? 3 : std::clamp(st.Norm - 1, -1, 2);
    if (m_annex.GetSafeHwnd() && m_annex.GetCount() > 0)
        m_annex.SetCurSel(st.NAD == 0 ? 0 : UnlistedAnnex(m_annex, st.Norm, st.NAD) ? -1 : st.NAD - 1);
    m_nWallFiles = st.SaveAs ? 1 : 0;
    return CDialog::UpdateData(FALSE);
}

void CT2Einst::OnPageShown() {
    if (!m_pT2 || !ServesPosition()) return;
    CT2& st = *m_pT2;
    UpdateData(FALSE);
    ShowCodePicture(*this, kT2CodePictures, st.Norm);
    FillAnnexCombo(m_annex, Translate("Deutschland"), st.Norm == 2 && st.NAD != 0, st.NAD);
}

void CT2Einst::OnCodeChosen(int radio) {
    if (!m_pT2 || radio < 0 || radio >= static_cast<int>(kMemberCodeRadios.size())) return;
    const SMemberCodeRadio& code = kMemberCodeRadios[static_cast<std::size_t>(radio)];
    CT2& st = *m_pT2;
    if (code.annex) m_annex.EnableWindow(TRUE);
    const int selected = std::max(m_annex.GetCurSel(), 0);
    const bool chosen = MemberCodeRadioOf(st.Norm, st.NAD) == radio;
    m_nCode = radio;
    // the radio already chosen chooses nothing anew: the storey stays as it is
    if (chosen) return;
    st.SetCode(code.norm, code.annex ? selected + 1 : 0);
    if (code.annex) st.FillMoistureList();
    ShowCodePicture(*this, kT2CodePictures, code.norm);
    // the standard the storey is read and calculated with: choosing the annex must not move the
    // actions to another category list and back
    if (st.m_owner.lkData) st.m_owner.lkData->SetNorm(CT2::CombinationStandard(code.norm));
    RefreshMaterialLists();
}

void CT2Einst::OnAnnexChanged() {
    if (!m_pT2) return;
    m_pT2->SetCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
    RefreshMaterialLists();
}

void CT2Einst::RefreshMaterialLists() {
    CT2& st = *m_pT2;
    st.FillTimberList(st.m_aRippenMat, "T2");
    st.FillSheathingList(st.m_aBeplMat, false);
    // every index beyond its new list is its first entry, the placeholder record's too
    std::vector<std::string> thicknesses;
    const auto planking = [&](int& material, int& thickness, bool twoSides) {
        ClampToList(material, st.m_aBeplMat.size());
        thicknesses.clear();
        if (!st.m_aBeplMat.empty())
            st.FillSheathingThicknessList(st.m_aBeplMat[static_cast<std::size_t>(material)], thicknesses,
                                          twoSides);
        ClampToList(thickness, thicknesses.size());
    };
    for (CHOLZT2_Waende& w : st.m_aWaende) {
        planking(w.ArtB1, w.D1, w.zwei != 0);
        planking(w.ArtB2, w.D2, w.zwei != 0);
        ClampToList(w.ArtR, st.m_aRippenMat.size());
    }
}

void CT2Einst::OnCodeValues() {
    if (!m_pT2) return;
    CT1NormSteu dialog(this);
    dialog.m_pT2 = m_pT2;
    dialog.m_nMode = CT1NormSteu::kStorey;
    dialog.DoModal();
}

void CT2Einst::OnGeneral() {
    if (!m_pT2 || !m_pMainDlg) return;
    CGeneralOutputData* data = m_pMainDlg->Position().GeneralOutput();
    if (!data) return;
    CDlgAllg dialog(this);
    dialog.SetData(data);
    dialog.DoModal();
    // the storey's documents read the position's free text themselves
    m_pT2->pageNr = data->GetFirstPage();
}

void CT2Einst::OpenOutputControl(int mode) {
    if (!m_pT2) return;
    UpdateData(TRUE);
    CT2AusSteu dialog(this);
    dialog.m_pT2 = m_pT2;
    dialog.m_nMode = mode;
    dialog.DoModal();
}

void CT2Einst::OnWallFiles() {
    // the page's exchange takes the check box
    UpdateData(TRUE);
}
