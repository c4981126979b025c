// Ridge points: the detail list, the rafters, the ridge strap or purlin, the connection
// (fasteners, or the two anchorings of a ridge on a purlin) and the loads, one sub-tab each.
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

// The page of one ridge at a time. Public members serve the code that steers the page from
// outside, the protected overrides fill in the steps of CRoofDetailPage, and m_nTab is the state
// both sides share.
class CDaFirst : public CRoofDetailPage {
public:
    static constexpr int kTemplate = 26024;
    enum : int {
        kTabConnection = 26348,
        kTabRafters = 26349,
        kTabStrap = 26350,
        kTabJoint = 26351,
        kTabLoads = 26352,
        kDetails = 26069,
        kAnchorLeft = 26354,
        kAnchorRight = 26355,
        kMaterial = 26064,
        kLoadRatio = 26068,
        kDesignLoads = 26353,
        kLeftRafter = 26060,
        kRightRafter = 26065,
        kStrapOrPurlin = 26061,
        kFasteners = 26063,
        kLoads = 26066,
        kLoadsBoth = 26067,
    };

    CDaFirst();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    void SelectTab(int tab);
    int SubTab() const { return m_nTab; }
    std::vector<SValueColumns> ValueColumns() override;
    bool FocusPicked(int id) override;
    void ShowSubTab(int tab) override { SelectTab(tab); }
    int SubTabOf(int controlId) const override;

    // Never null: without a strap, and without a ridge too, it is the grid m_loadsBoth.
    CLastBasisGrid* ShownLoadGrid() override;

    // Each of these grids is constructed with the page itself and is a member of it, so it does
    // not outlive the page.
    CRoofGeomGrid m_leftRafter{*this}, m_rightRafter{*this}, m_strapOrPurlin{*this};
    CVerbBasisGrid m_fasteners{*this};
    CLastBasisGrid m_loads{*this}, m_loadsBoth{*this};
    CDaAklStGrid m_anchorLeft;
    CDaAklStGrid m_anchorRight;

protected:
    std::vector<CZEVGridCtrl*> ExchangedGrids() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void InitGrids() override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void RebindBeforeLoading() override;
    SMaterial MaterialToEdit() override;

private:
    bool HasStrap() const;
    // The pressed button must be read into m_nTab before SelectTab uses it. The qualified call
    // runs the UpdateData of CDialog itself, whatever a class in between declares under that name.
    void OnTab() {
        CDialog::UpdateData(TRUE);
        SelectTab(m_nTab);
    }

    // Zero-based sub-tab, 0 to 4 once shown; -1 until the first display, when ExchangedGrids
    // returns nothing.
    int m_nTab = -1;
    // Cleared by BeforeShowing, which sets tab 0 just that once.
    bool m_bFirstShow = true;
};
