#include "modules/tramvel/shell/tramvel_preview.h"

#include "modules/tramvel/shell/holz_dlg.h"

CTramvelPreview::CTramvelPreview(CHolzDlg& dialog) : CModulePreview(dialog, "tramvelpreview") {
    dialog.m_data.SetPreview(this);
}

CTramvelPreview::~CTramvelPreview() {
    // the module objects must not draw into graphs that are gone
    if (auto* dialog = static_cast<CHolzDlg*>(Dialog()); dialog && dialog->m_data.m_pPreview == this)
        dialog->m_data.SetPreview(nullptr);
}

const CRuntimeClass* CTramvelPreview::GetThisClass() {
    static const CRuntimeClass c{"CTramvelPreview", CModulePreview::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTramvelPreview::GetRuntimeClass() const {
    return GetThisClass();
}

void CTramvelPreview::ShowSelectedTab() {
    if (auto* dialog = static_cast<CHolzDlg*>(Dialog())) dialog->m_data.MarkPreviewShown();
    CModulePreview::ShowSelectedTab();
}
