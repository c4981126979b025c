#include "modules/kesbran/pages/p_ergs_h9.h"

#include <algorithm>

#include "modules/kesbran/types/pressung.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {
constexpr CCaseListResultsPage::SControls kColumnFootResults{26102, -1, 26103, 26258};
}  // namespace

CPErgs::CPErgs() : CCaseListResultsPage(kTemplate, "H9", "pdialog", kColumnFootResults) {}

const CRuntimeClass* CPErgs::GetThisClass() {
    static const CRuntimeClass c{"CPErgs", CCaseListResultsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CPErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CPErgs::Template() {
    return MakeTemplate(kTemplate, kColumnFootResults);
}

CPressung* CPErgs::ColumnFoot() const {
    return static_cast<CPressung*>(m_pType);
}

void CPErgs::OnPageShown() {
    CPressung* p = ColumnFoot();
    // 1.
    m_strNotes.clear();
    UpdateData(FALSE);
    if (!p) return;
    // 2. a sill lists its calculated cases that the position holds loads of
    const bool results = p->m_nResultCount != 0;
    const int cases =
        p->Art == 1 ? std::clamp(p->m_nResultCount, 0, static_cast<int>(p->m_loads.size()) - 1) : 0;
    FillCaseList(results, cases);
    p->m_bPickingOff = results;
    // 3.
    if (p->Graph3D) p->Graph3D->BeginScene3D(TRUE, TRUE, TRUE);
    // 4.
    p->UpdatePreview(0);
    UpdateData(FALSE);
    ShowTwoDimensionalView();
    m_list.EnableWindow(TRUE);
}

void CPErgs::OnPageHidden() {
    if (CPressung* p = ColumnFoot()) p->m_bPickingOff = false;
    LeaveDocumentView();
}

void CPErgs::OnCaseChosen(int k) {
    UpdateData(TRUE);
    if (CPressung* p = ColumnFoot()) p->UpdatePreview(k);
}
