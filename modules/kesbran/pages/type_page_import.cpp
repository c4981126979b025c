// The settings pages' import of a space-frame node into the page's own connection, and the
// loads pages' value transfer from other positions of the project.
#include "modules/kesbran/pages/type_page.h"

#include <utility>

#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"

void CTypePage::SetPemoImport(int button, const IPemoImportCode& code) {
    m_importButton = button;
    m_importCode = &code;
}

BOOL CTypePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_importButton != 0 && m_importCode && LOWORD(wParam) == static_cast<WORD>(m_importButton) &&
        HIWORD(wParam) == BN_CLICKED) {
        ImportFromPemo();
        return TRUE;
    }
    if (m_transferButton != 0 && LOWORD(wParam) == static_cast<WORD>(m_transferButton) &&
        HIWORD(wParam) == BN_CLICKED) {
        TakeValuesOver();
        return TRUE;
    }
    return CModulePage::OnCommand(wParam, lParam);
}

void CTypePage::ImportFromPemo() {
    if (!m_pType || RunPemoTypeImport(m_importCode->PemoImportCode(), *m_pType) != IDOK) return;
    // what reading derives from the imported input, derived before the page shows it
    m_pType->DeriveFromInput();
    UpdateData(FALSE);
    m_pType->UpdatePreview(0);
}

void CTypePage::TakeValuesOver() {
    CModuleMainDlg* main = GetMainDialog();
    if (!main || !m_pType || !RunValueTransfer()) return;
    m_pType->DeriveFromInput();
    // only shown pages of the position's type act; this page loads last
    for (int slot = 0; slot < main->PageCount(); ++slot) {
        auto* page = dynamic_cast<CTypePage*>(main->Page(slot));
        if (page && page != this && page->Serves(m_strType) &&
            (page->m_role == ETypePageRole::Settings || page->m_role == ETypePageRole::Geometry))
            page->UpdateData(FALSE);
    }
    UpdateData(FALSE);
    if (CBaseData* owner = m_pType->GetOwner()) {
        owner->Redraw2D(FALSE);
        owner->Redraw3D(TRUE);
    }
}
