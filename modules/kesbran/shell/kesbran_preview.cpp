#include "modules/kesbran/shell/kesbran_preview.h"

#include "modules/kesbran/shell/zarn_dlg.h"

CKesbranPreview::CKesbranPreview(CZarnDlg& dialog) : CModulePreview(dialog, "kesbranPreview") {
    dialog.m_data.SetPreview(this);
}

CKesbranPreview::~CKesbranPreview() {
    // the type objects must not draw into graphs that are gone
    if (auto* dialog = static_cast<CZarnDlg*>(Dialog()); dialog && dialog->m_data.m_pPreview == this)
        dialog->m_data.SetPreview(nullptr);
}

const CRuntimeClass* CKesbranPreview::GetThisClass() {
    static const CRuntimeClass c{"CKesbranPreview", CModulePreview::GetThisClass()};
    return &c;
}
const CRuntimeClass* CKesbranPreview::GetRuntimeClass() const {
    return GetThisClass();
}
