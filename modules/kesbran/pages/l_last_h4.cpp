#include "modules/kesbran/pages/l_last_h4.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h4.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/l_grid_rows_h4.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "platform/win/nocase.h"

const SLoadsControls CLLast::kIds{splice_controls::kLoadGrid, 26045, 26320};

CLLast::CLLast() : CJointLoadsPage(kTemplate, "H4", "ldialog", kIds) {}

const CRuntimeClass* CLLast::GetThisClass() {
    static const CRuntimeClass c{"CLLast", CJointLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CLLast::GetRuntimeClass() const {
    return GetThisClass();
}

void CLLast::BindGrid() {
    m_grid.SetRows(SplicePlateLoadRows(static_cast<CLasche*>(m_pType)));
}
