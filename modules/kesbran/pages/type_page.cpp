#include "modules/kesbran/pages/type_page.h"

#include <utility>

#include "framework/ui/zev_grid_ctrl.h"
#include "modules/kesbran/pages/abstaende2.h"

CTypePage::CTypePage(UINT templateId, std::string type, std::string context, ETypePageRole role)
    : CModulePage(templateId, std::move(type), std::move(context)), m_role(role) {}

const CRuntimeClass* CTypePage::GetThisClass() {
    static const CRuntimeClass c{"CTypePage", CModulePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTypePage::GetRuntimeClass() const {
    return GetThisClass();
}

bool CTypePage::GotoPickTarget(const SPickFocus& target) {
    CWnd* control = GetDlgItem(target.grid);
    if (auto* spacing = dynamic_cast<CAbstaende2*>(control)) {
        spacing->GotoItem(target.entry, target.column);
        return true;
    }
    auto* grid = dynamic_cast<CZEVGridCtrl*>(control);
    if (!grid || target.entry != SPickFocus::kFocusedRow) return false;
    int row = -1, col = -1;
    if (!grid->GetFocusCell(row, col)) return true;
    grid->GotoCell(row < 0 ? 1 : row, target.column);
    return true;
}
