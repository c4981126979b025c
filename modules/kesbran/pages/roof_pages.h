// The four detail pages of a roof position: ridge points, collar-beam joints, notched supports
// and rafter feet. Each edits the current detail of its kind, which its detail list chooses;
// a page without a detail of its kind shows its value columns read-only and exchanges nothing.
// The ridge point and collar-beam pages show their grids by the sub-tab their radio buttons
// choose.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/roof_anchor_grid.h"
#include "modules/kesbran/pages/roof_detail_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/roof/roof_loads.h"
#include "platform/ui/resources.h"

class CDach;
class CRoofDetail;
class CZEVGridCtrl;

class CRoofDetailPage : public CTypePage, public IDetailChoiceOwner {
public:
    CRoofDetailPage(UINT templateId, ERoofKind kind, int picture, int detailGrid, int loadRatioButton);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CDach* Roof() const;
    ERoofKind Kind() const { return m_kind; }
    // The roof holds a detail of the page's kind.
    bool HasDetails() const;
    // With details the value columns of the page's grids are editable and every page is
    // loaded; without, they are read-only and the page's radio buttons disabled.
    void ShowDetailCount();
    // A grid and the last of its value columns.
    using SValueColumns = std::pair<CZEVGridCtrl*, int>;
    virtual std::vector<SValueColumns> ValueColumns();
    // The radio buttons that only make sense with a detail.
    virtual std::vector<int> DetailRadios() const { return {}; }
    // The page's own table leads from the picked element to its input.
    bool GotoPickTarget(const SPickFocus& target) override { return FocusPicked(target.element); }
    // Brings the input of a picked item into focus; false for an id of another page.
    virtual bool FocusPicked(int /*id*/) { return false; }
    // The load grid shown now; null when none is.
    virtual CLastBasisGrid* ShownLoadGrid() { return nullptr; }
    // The row of its focused cell; -1 without one.
    int FocusedRoofLoadRow();

    BOOL OnInitDialog() override;
    // The load grids edit the current detail's load cases and redraw the page's picture.
    std::unique_ptr<ILoadList> DetailLoads(int type) override;
    void ShowDetailPreview(int row) override;
    void ReloadDetails() override { Reload(); }

    CDachDetailWahlGrid m_details{*this};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The grids of the page that exchange now, in their order.
    virtual std::vector<CZEVGridCtrl*> ExchangedGrids();
    // Before the page asks for its picture on showing.
    virtual void BeforeShowing() {}
    // After the exchange that loads a shown page.
    virtual void AfterShowing() {}
    // Sets up and fills the page's own grids (the detail list is done by the base).
    virtual void InitGrids() {}
    // Before the grids load: grids that bind the fields of the current detail when they are
    // built are built anew (the details may have moved meanwhile).
    virtual void RebindBeforeLoading() {}
    void ShowLoadRatio();
    CRoofDetail* CurrentDetail() const;
    void OnLoadRatio();
    void OnMaterialEditor();
    // What the material editor opens: the category, sub-category, code and material.
    struct SMaterial {
        std::string category, subCategory, norm, object;
    };
    virtual SMaterial MaterialToEdit();
    void Reload();
    // A pick of a member grid's item: the grid, the item and the sub-tab to show first (-1
    // none). True when the id was one of them.
    struct SItemPick {
        int id;
        CGeomBasisGrid* grid;
        int item;
        int tab = -1;
    };
    bool FocusItemPick(std::span<const SItemPick> picks, int id);
    virtual void ShowSubTab(int /*tab*/) {}
    // The sub-tab that shows a control of the page; -1 for a control every sub-tab shows.
    virtual int SubTabOf(int /*controlId*/) const { return -1; }

public:
    // A jump to a grid of another sub-tab shows that sub-tab first.
    void RevealControl(CWnd* control) override;

protected:
    // A grid of the page set up on its control: bound now, given the roof, built.
    void SetUpGeometry(CGeomBasisGrid& grid, int id, int code);
    void SetUpLoads(CLastBasisGrid& grid, int id, int type);
    void SetUpFasteners(CVerbBasisGrid& grid, int id, int type);
    // The fastener grids bind the current detail's group when they are built.
    void RebuildFasteners(CVerbBasisGrid& grid);

    ERoofKind m_kind;
    int m_nPicture;
    int m_nDetailGrid;
    int m_nLoadRatio;
};

// Ridge points: the detail list, the rafters, the ridge strap or purlin, the connection
// (fasteners, or the two anchorings of a ridge on a purlin) and the loads, one sub-tab each.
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

    CLastBasisGrid* ShownLoadGrid() override;

    CGeomBasisGrid m_leftRafter{*this}, m_rightRafter{*this}, m_strapOrPurlin{*this};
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
    void OnTab() {
        CDialog::UpdateData(TRUE);
        SelectTab(m_nTab);
    }

    int m_nTab = -1;
    bool m_bFirstShow = true;
};

// Collar-beam joints: the detail list, the plates, the rafter side, the collar-beam side and
// the loads, one sub-tab each.
class CDaKehlb : public CRoofDetailPage {
public:
    static constexpr int kTemplate = 26025;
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
    std::vector<int> DetailRadios() const override { return {kTabRafter, kTabCollar, kTabPlates, kTabLoads}; }
    std::vector<SValueColumns> ValueColumns() override;
    bool FocusPicked(int id) override;

    CLastBasisGrid* ShownLoadGrid() override;

    CGeomBasisGrid m_rafter{*this}, m_collarBeam{*this}, m_plates{*this};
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
    void OnTab() {
        CDialog::UpdateData(TRUE);
        SelectTab(m_nTab);
    }
    bool IsTwoPart() const;

    int m_nTab = -1;
    bool m_bFirstShow = true;
};

// Notched supports: the detail list, the rafter, the middle purlin, the anchoring and the
// loads on one page.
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

    CGeomBasisGrid m_rafter{*this}, m_purlin{*this};
    CLastBasisGrid m_loads{*this};
    CDaAklStGrid m_anchor;

protected:
    std::vector<CZEVGridCtrl*> ExchangedGrids() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void InitGrids() override;
    void BeforeShowing() override;
};

// Rafter feet: the detail list, the rafter, the foot purlin, the cleat and the loads.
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
    CLastBasisGrid* ShownLoadGrid() override { return &m_loads; }
    bool FocusPicked(int id) override;

    CGeomBasisGrid m_rafter{*this}, m_purlin{*this}, m_cleat{*this};
    CLastBasisGrid m_loads{*this};

protected:
    const MessageMap* GetMessageMap() const override;
    std::vector<CZEVGridCtrl*> ExchangedGrids() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitGrids() override;
};
