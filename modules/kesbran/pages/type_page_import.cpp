// The settings pages' import of a space-frame node into the page's own connection.
#include "modules/kesbran/pages/type_page.h"

#include <utility>

#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/messages.h"

void CTypePage::SetPemoImport(int button, std::function<int()> code) {
    m_importButton = button;
    m_importCode = std::move(code);
}

BOOL CTypePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_importButton != 0 && m_importCode && LOWORD(wParam) == static_cast<WORD>(m_importButton) &&
        HIWORD(wParam) == BN_CLICKED) {
        ImportFromPemo();
        return TRUE;
    }
    return CModulePage::OnCommand(wParam, lParam);
}

void CTypePage::ImportFromPemo() {
    if (!m_pType || RunPemoTypeImport(m_importCode(), *m_pType) != IDOK) return;
    UpdateData(FALSE);
    m_pType->UpdatePreview(0);
}
