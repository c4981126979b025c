// Notched supports: the detail list, the rafter, the middle purlin, the anchoring and the
// loads on one page.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/da_akl_st_grid_h8.h"
#include "modules/kesbran/pages/da_geom_grid_h8.h"
#include "modules/kesbran/pages/dach_detail_wahl_grid_h8.h"
#include "modules/kesbran/pages/roof_detail_page_h8.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/roof/roof_loads.h"
#include "platform/ui/resources.h"

class CDach;
class CRoofDetail;
class CZEVGridCtrl;

class CDaAuskl : public CRoofDetailPage {
public:
    static constexpr int kTemplate = 26028;
    enum : int {
        kDetails = 26346,
        kAnchor = 26084,
        kMaterial = 26083,
        kLoadRatio = 26325,
        kRafter = 26080,
        kPurlin = 26081,
        kLoads = 26082,
    };

    CDaAuskl();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    std::vector<SValueColumns> ValueColumns() override;
    CLastBasisGrid* ShownLoadGrid() override { return &m_loads; }
    bool FocusPicked(int id) override;

    CRoofGeomGrid m_rafter{*this}, m_purlin{*this};
    CLastBasisGrid m_loads{*this};
    CDaAklStGrid m_anchor;

protected:
    std::vector<CZEVGridCtrl*> ExchangedGrids() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void InitGrids() override;
    void BeforeShowing() override;
};
