/*
 * Gathers the dialog templates of twenty pages into one list by calling the static Template() of
 * each page class, so no page object or window has to exist.
 */
#include "modules/kesbran/pages/kind_pages.h"

#include "modules/kesbran/pages/cb_geom_h9.h"
#include "modules/kesbran/pages/j_geom_h7.h"
#include "modules/kesbran/pages/k_einst_h10.h"
#include "modules/kesbran/pages/k_ergs_h10.h"
#include "modules/kesbran/pages/k_geom_h10.h"
#include "modules/kesbran/pages/k_last_d_h10.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/pages/p_einstg_h9.h"
#include "modules/kesbran/pages/p_ergs_h9.h"
#include "modules/kesbran/pages/p_geom_h9.h"
#include "modules/kesbran/pages/p_last_h9.h"
#include "modules/kesbran/pages/v_einstg_h6.h"
#include "modules/kesbran/pages/v_ergs_h6.h"
#include "modules/kesbran/pages/v_geom_h6.h"
#include "modules/kesbran/pages/v_last_h6.h"
#include "modules/kesbran/pages/z_ak_geom_h7.h"
#include "modules/kesbran/pages/z_einstg_h7.h"
#include "modules/kesbran/pages/z_ergs_h7.h"
#include "modules/kesbran/pages/z_geom_h7.h"
#include "modules/kesbran/pages/z_last_h7.h"

// A further page needs its header included above and its Template() added to this list. The rods
// have two load pages here, CKLast for characteristic values and CKLastD for design forces, and
// both are listed whichever input mode is chosen.
std::vector<DialogTemplate> KindPageTemplates() {
    return {CVEinstg::Template(), CZEinstg::Template(), CPEinstg::Template(), CKEinst::Template(),
            CVErgs::Template(),   CZErgs::Template(),   CPErgs::Template(),   CKErgs::Template(),
            CKLast::Template(),   CVGeom::Template(),   CVLast::Template(),   CJGeom::Template(),
            CZAkGeom::Template(), CZGeom::Template(),   CZLast::Template(),   CPGeom::Template(),
            CCBGeom::Template(),  CPLast::Template(),   CKGeom::Template(),   CKLastD::Template()};
}
