#include "modules/kesbran/pages/kind_pages.h"

#include "modules/kesbran/pages/k_einst_h10.h"
#include "modules/kesbran/pages/k_ergs_h10.h"
#include "modules/kesbran/pages/k_grid_pages_h10.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/pages/p_einstg_h9.h"
#include "modules/kesbran/pages/p_ergs_h9.h"
#include "modules/kesbran/pages/p_grid_pages_h9.h"
#include "modules/kesbran/pages/v_einstg_h6.h"
#include "modules/kesbran/pages/v_ergs_h6.h"
#include "modules/kesbran/pages/v_grid_pages_h6.h"
#include "modules/kesbran/pages/z_einstg_h7.h"
#include "modules/kesbran/pages/z_ergs_h7.h"
#include "modules/kesbran/pages/z_grid_pages_h7.h"

std::vector<DialogTemplate> KindPageTemplates() {
    return {CVEinstg::Template(), CZEinstg::Template(), CPEinstg::Template(), CKEinst::Template(),
            CVErgs::Template(),   CZErgs::Template(),   CPErgs::Template(),   CKErgs::Template(),
            CKLast::Template(),   CVGeom::Template(),   CVLast::Template(),   CJGeom::Template(),
            CZAkGeom::Template(), CZGeom::Template(),   CZLast::Template(),   CPGeom::Template(),
            CCBGeom::Template(),  CPLast::Template(),   CKGeom::Template(),   CKLastD::Template()};
}
