// The storey page: the walls of the storey (start and end point, rib depth, solid wall,
// service class), one row each, and the storey height. The preview's wall tools draw into
// the same walls while this page is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "modules/tramvel/pages/member_page.h"

class CT2GeschGrid : public CZEVGridCtrl {
public:
    enum ECol : int { kNumber = 0, kXA, kYA, kXE, kYE, kTiefe, kMassiv, kFeuchte, kColumns };
    static constexpr int kDeleteCommand = 1;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetStorey(CT2* storey) { m_pT2 = storey; }
    // The storey page is shown: only then does an edit of the last row add a wall.
    std::function<bool()> m_isPageShown;
    std::function<void()> m_onRedraw;

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;
    void OnCellValueChanged(int row, int col, int type) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnSelectingCell(int row, int col) override;
    void OnRowMenuCommand(int row, int col, int id) override;
    void OnCheckToggled(int row, int col) override;
    // "Materialdefinition" of a solid wall: asks before the wall's loads go, then the wall's
    // material in its dialog.
    void OnButtonClicked(int row, int col) override;

private:
    std::vector<std::string> ServiceClasses() const;
    // Column 7 of a row: the service classes of a timber wall, the material button of a solid one.
    void SetMaterialCell(int row, const std::vector<std::string>& classes);
    // The row's wall becomes solid or timber.
    void SetSolid(int row, bool solid);
    void Redraw() {
        if (m_onRedraw) m_onRedraw();
    }
    CT2* m_pT2 = nullptr;
};

class CT2HoeheGrid : public CSimpleGrid {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    void SetStorey(CT2* storey) { m_pT2 = storey; }
    std::function<void()> m_onRedraw;
    void FillGrid() override;
    void OnCellValueChanged(int row, int col, int type) override;

private:
    CT2* m_pT2 = nullptr;
};

class CT2Gesch : public CMemberPage {
public:
    static constexpr int kWallGrid = 26014;
    static constexpr int kHeightGrid = 26015;

    CT2Gesch();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    // The storey's walls changed outside the grid (the preview's tools): the grid shows them.
    void Refill();
    // Called when the page is shown or hidden, after its exchange: the preview's tools follow.
    std::function<void(bool shown)> m_onShownChanged;

    CT2GeschGrid m_walls;
    CT2HoeheGrid m_height;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;

private:
    void Redraw();
    bool m_bGridsBuilt = false;
};
