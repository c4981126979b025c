#include "modules/kesbran/pages/type_page.h"

#include <utility>

#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"

CTypePage::CTypePage(UINT templateId, std::string type, std::string context, ETypePageRole role)
    : CModulePage(templateId, std::move(type), std::move(context)), m_role(role) {}

const CRuntimeClass* CTypePage::GetThisClass() {
    static const CRuntimeClass c{"CTypePage", CModulePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTypePage::GetRuntimeClass() const {
    return GetThisClass();
}

bool CTypePage::IsOwnType() const {
    return m_pMainDlg && Serves(m_pMainDlg->Position().ModuleName());
}
