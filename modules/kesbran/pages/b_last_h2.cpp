/*
 * Supplies the lap joint's loads page with its control ids and its row source, leaving the rest of
 * the page's behaviour to CJointLoadsPage.
 */
#include "modules/kesbran/pages/b_last_h2.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h2.h"
#include "modules/kesbran/pages/b_grid_rows_h2.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

const SLoadsControls CBLast::kIds{lap_controls::kLoadGrid, 26043, 26318};

CBLast::CBLast() : CJointLoadsPage(kTemplate, "H2", "bdialog", kIds) {}

const CRuntimeClass* CBLast::GetThisClass() {
    static const CRuntimeClass c{"CBLast", CJointLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CBLast::GetRuntimeClass() const {
    return GetThisClass();
}

void CBLast::BindGrid() {
    // The cast is unchecked, so the page may be given no type other than a CBlatt; the new rows
    // are handed to the grid.
    m_grid.SetRows(LapJointLoadRows(static_cast<CBlatt*>(m_pType)));
}
