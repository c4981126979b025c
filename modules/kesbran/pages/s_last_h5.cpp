/*
 * Adapts the shared loads page to type "H5": kIds names its controls and BindGrid supplies the
 * rows its load grid works on.
 */
#include "modules/kesbran/pages/s_last_h5.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h5.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/s_grid_rows_h5.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/win/nocase.h"

const SLoadsControls CSLast::kIds{slotted_controls::kLoadGrid, 26046, 26323};

CSLast::CSLast() : CJointLoadsPage(kTemplate, "H5", "sdialog", kIds) {}

const CRuntimeClass* CSLast::GetThisClass() {
    static const CRuntimeClass c{"CSLast", CJointLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CSLast::GetRuntimeClass() const {
    return GetThisClass();
}

void CSLast::BindGrid() {
    // The downcast is unchecked, so it relies on the object bound under "H5" being a CSchlitz.
    m_grid.SetRows(SlottedPlateLoadRows(static_cast<CSchlitz*>(m_pType)));
}
