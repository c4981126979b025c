// Rafter feet: the detail list, the rafter, the foot purlin, the cleat and the loads.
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

// The page of one foot at a time. It keeps no state of its own beside its grids: what they show
// follows from the foot selected in the roof.
class CDaFuss : public CRoofDetailPage {
public:
    static constexpr int kTemplate = 26026;
    enum : int {
        kDetails = 26347,
        kMaterial = 26079,
        kLoadRatio = 26080,
        kRafter = 26075,
        kPurlin = 26076,
        kCleat = 26077,
        kLoads = 26078,
    };

    CDaFuss();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    std::vector<SValueColumns> ValueColumns() override;
    // The page has a single load grid that is never exchanged for another, so the answer does not
    // depend on the foot selected.
    CLastBasisGrid* ShownLoadGrid() override { return &m_loads; }
    bool FocusPicked(int id) override;

    // Three grids of one class, told apart by the code InitGrids gives them. They are constructed
    // with this page and end with it.
    CRoofGeomGrid m_rafter{*this}, m_purlin{*this}, m_cleat{*this};
    CLastBasisGrid m_loads{*this};

protected:
    const MessageMap* GetMessageMap() const override;
    // Names the grids whose cells are read and written together with the page.
    std::vector<CZEVGridCtrl*> ExchangedGrids() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitGrids() override;
};
