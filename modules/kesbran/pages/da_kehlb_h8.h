// Collar-beam joints: the detail list, the plates, the rafter side, the collar-beam side and
// the loads, one sub-tab each.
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

// The grids are members that live as long as the page; changing the sub-tab changes just which of
// them are visible. Each is built with a reference to the page, so a grid must not be used after
// its page is gone.
class CDaKehlb : public CRoofDetailPage {
public:
    static constexpr int kTemplate = 26025;
    // The ids do not follow the order of the tabs: kTabConnection is 26308 but tab 0, and
    // kTabRafter is 26301 but tab 2. The tab number comes from the button's place in Template.
    enum : int {
        kTabConnection = 26308,
        kTabPlates = 26306,
        kTabRafter = 26301,
        kTabCollar = 26305,
        kTabLoads = 26307,
        kDetails = 26068,
        kMaterial = 26073,
        kLoadRatio = 26324,
        kDesignLoads = 26300,
        kOnePartOnly = 26311,
        kSpacingRafter = 26302,  // the rafter side's group, type 83
        kSpacingCollar = 26303,  // the collar beam's group, type 82
        kRafter = 26067,
        kCollarBeam = 26069,
        kPlates = 26074,
        kFastCollar = 26070,
        kFastRafter = 26072,
        kLoads = 26071,
    };

    CDaKehlb();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    void SelectTab(int tab);
    int SubTab() const { return m_nTab; }
    void ShowSubTab(int tab) override { SelectTab(tab); }
    int SubTabOf(int controlId) const override;
    // The sub-tabs whose grids need a detail. The connection tab is left out, as its list is shown
    // without one.
    std::vector<int> DetailRadios() const override { return {kTabRafter, kTabCollar, kTabPlates, kTabLoads}; }
    std::vector<SValueColumns> ValueColumns() override;
    bool FocusPicked(int id) override;

    CLastBasisGrid* ShownLoadGrid() override;
    // Both sides' spacings shown again after a fastener grid changed its group.
    void ReloadSpacing() override;

    CRoofGeomGrid m_rafter{*this}, m_collarBeam{*this}, m_plates{*this};
    CVerbBasisGrid m_fastCollar{*this}, m_fastRafter{*this};
    CLastBasisGrid m_loads{*this};
    CAbstaende2 m_spacingRafter{*this};
    CAbstaende2 m_spacingCollar{*this};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    std::vector<CZEVGridCtrl*> ExchangedGrids() override;
    void InitGrids() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void BeforeShowing() override;
    void AfterShowing() override;
    void RebindBeforeLoading() override;

private:
    // The exchange has to come first: it reads the newly checked button into m_nTab. Without it
    // SelectTab would open the previous tab again.
    void OnTab() {
        CDialog::UpdateData(TRUE);
        SelectTab(m_nTab);
    }
    bool IsTwoPart() const;

    // Number of the open sub-tab, 0 to 4 in the order of the radio buttons, or -1 until a tab has
    // been set.
    int m_nTab = -1;
    // Cleared by BeforeShowing, so the jump to tab 0 happens once in the page's life.
    bool m_bFirstShow = true;
};
