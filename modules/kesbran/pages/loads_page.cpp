#include "modules/kesbran/pages/loads_page.h"

#include <utility>

#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/vistrom/plotarin_3d.h"

CLoadsPage::CLoadsPage(UINT templateId, std::string type, std::string context, SControls controls)
    : CGridPage(templateId, std::move(type), std::move(context), ETypePageRole::Loads,
                {{controls.grid, EGrid::Load, controls.typeCode, 110}}),
      m_controls(controls) {
    SetValueTransfer(m_controls.transfer);
    m_map.base = CGridPage::GetMessageMap();
    if (m_controls.ratio >= 0)
        m_map.entries.push_back(OnCommandEntry<CLoadsPage>(m_controls.ratio, &CLoadsPage::OnRatio));
}

const CRuntimeClass* CLoadsPage::GetThisClass() {
    static const CRuntimeClass c{"CLoadsPage", CGridPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLoadsPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CLoadsPage::MakeLoadsTemplate(int templateId, const SControls& controls) {
    std::vector<SButton> buttons{{controls.transfer, "Lastübernahme", 80}};
    if (controls.ratio >= 0) buttons.push_back({controls.ratio, "Lastverhältnis", 80});
    return MakeTemplate(templateId, {{controls.grid, EGrid::Load, controls.typeCode, 110}}, buttons,
                        {"Wichtig: Bitte Designlasten eingeben!"}, controls.hint);
}

void CLoadsPage::Bind(const SGrid& /*slot*/, CZEVGridCtrl& grid) {
    auto& loads = static_cast<CLastBasisGrid&>(grid);
    if (m_pType) loads.SetNorm(m_pType->Norm, m_pType->NAD);
    BindLoads(loads);
}

void CLoadsPage::OnPageShown() {
    if (m_pType) {
        if (CLastBasisGrid* grid = LoadGrid()) grid->SetNorm(m_pType->Norm, m_pType->NAD);
        if (m_pType->Graph3D) m_pType->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    }
    UpdateData(FALSE);
    if (m_pType) {
        m_pType->UpdatePreview(1);
        // the reminder unless under the old code; the ratio only under the German annex's
        // service class 2 rule (annex 3)
        if (CWnd* hint = m_controls.hint >= 0 ? GetDlgItem(m_controls.hint) : nullptr)
            hint->ShowWindow(m_pType->Norm != 0 ? SW_SHOW : SW_HIDE);
        if (CWnd* ratio = m_controls.ratio >= 0 ? GetDlgItem(m_controls.ratio) : nullptr)
            ratio->ShowWindow(m_pType->Norm == 2 && m_pType->NAD == 3 ? SW_SHOW : SW_HIDE);
    }
}

void CLoadsPage::OnRatio() {
    if (m_pType) AskLoadRatio(this, m_pType->AnteilG);
}
