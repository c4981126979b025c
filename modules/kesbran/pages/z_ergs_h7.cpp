#include "modules/kesbran/pages/z_ergs_h7.h"

#include <algorithm>

#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {
constexpr CCaseListResultsPage::SControls kBeamSupportResults{3429, 3430, 3419, 26257};
}  // namespace

CZErgs::CZErgs() : CCaseListResultsPage(kTemplate, "H7", "zdialog", kBeamSupportResults) {}

const CRuntimeClass* CZErgs::GetThisClass() {
    static const CRuntimeClass c{"CZErgs", CCaseListResultsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CZErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CZErgs::Template() {
    return MakeTemplate(kTemplate, kBeamSupportResults);
}

CZapfen* CZErgs::Support() const {
    return static_cast<CZapfen*>(m_pType);
}

void CZErgs::OnPageShown() {
    CZapfen* z = Support();
    if (!z) return;
    // 1.
    z->m_bPickingOff = true;
    if (z->Graph3D) z->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    // 2. the calculated cases the position holds loads of, no more
    FillCaseList(true, std::clamp(z->maxLF, 0, static_cast<int>(z->m_loads.size()) - 1));
    // 3.
    m_strNotes.clear();
    UpdateData(FALSE);
    z->UpdatePreview(0);
    ShowTwoDimensionalView();
}

void CZErgs::OnPageHidden() {
    if (CZapfen* z = Support()) z->m_bPickingOff = false;
    LeaveDocumentView();
}

void CZErgs::OnCaseChosen(int k) {
    if (CZapfen* z = Support()) z->UpdatePreview(k);
}
