// What the four detail pages of a roof position share (ridge points, collar-beam joints,
// notched supports and rafter feet): each edits the current detail of its kind, which its
// detail list chooses; a page without a detail of its kind shows its value columns read-only
// and exchanges nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/da_akl_st_grid_h8.h"
#include "modules/kesbran/pages/da_geom_grid_h8.h"
#include "modules/kesbran/pages/dach_detail_wahl_grid_h8.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/roof/roof_loads.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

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
    std::unique_ptr<ILoadList> DetailLoads(int type);
    void ShowDetailPreview(int row);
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
    void SetUpGeometry(CRoofGeomGrid& grid, int id, int code);
    void SetUpLoads(CLastBasisGrid& grid, int id, int type);
    void SetUpFasteners(CVerbBasisGrid& grid, int id, int type);
    // The fastener grids bind the current detail's group when they are built.
    void RebuildFasteners(CVerbBasisGrid& grid);

    ERoofKind m_kind;
    int m_nPicture;
    int m_nDetailGrid;
    int m_nLoadRatio;
};

// What the four pages build their templates and picks with.
namespace roof_pages_helpers {

inline constexpr DWORD kGridStyle = WS_VISIBLE | WS_TABSTOP;

inline constexpr short kPageWidth = 420;

inline constexpr const char* kDesignLoadsText = "Wichtig: Bitte Designlasten eingeben!";

// Room for the title a grid shows above itself.
inline DlgItemTemplate TitleSpace() {
    return LabelItem("", 10);
}

inline DlgItemTemplate GridItem(int id, short width = 0) {
    return ControlItem(id, "MFCGridCtrl", kGridStyle, width);
}

// The grids of the sub-tabs share one place: each starts where the first one does.
inline DialogTemplate WithGridsAtOnePlace(DialogTemplate t) {
    short top = -1;
    for (const DlgItemTemplate& item : t.items)
        if (item.className == "MFCGridCtrl" && (top < 0 || item.y < top)) top = item.y;
    for (DlgItemTemplate& item : t.items)
        if (item.className == "MFCGridCtrl") item.y = top;
    return t;
}

inline void Show(CWnd* page, int id, bool shown) {
    if (CWnd* w = page->GetDlgItem(id)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// A pick on a load value: its column in the focused row (the first row without one).
inline void GotoLoadColumn(CLastBasisGrid& grid, int col) {
    int row = -1, focusCol = -1;
    if (!grid.GetSafeHwnd() || !grid.GetFocusCell(row, focusCol)) return;
    grid.GotoCell(row < 0 ? 1 : row, col);
}

inline std::vector<CRoofDetailPage::SValueColumns> LoadColumns(CLastBasisGrid& grid) {
    return {{&grid, std::max(grid.ColumnCount() - 1, 1)}};
}

}  // namespace roof_pages_helpers
