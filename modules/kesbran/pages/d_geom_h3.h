// The dowel circle's geometry page: column, rail and the dowel circle.
#pragma once

#include <string>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CDKreis;

class CDGeom : public CTypePage {
public:
    static constexpr int kTemplate = 3254;
    enum : int { kColumn = 26011, kRail = 26012, kFasteners = 26024, kMaterialEditor = 3492 };

    CDGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;

    CGeomBasisGrid m_column{*this};
    CGeomBasisGrid m_rail{*this};
    CVerbBasisGrid m_fasteners{*this};

protected:
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterialEditor();
};
