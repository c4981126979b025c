// The storey page: the walls of the storey (start and end point, rib depth, solid wall,
// service class), one row each, and the storey height. The preview's wall tools draw into
// the same walls while this page is shown.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "modules/tramvel/pages/gesch_grid_owner_t2.h"
#include "modules/tramvel/pages/gesch_viewer_t2.h"
#include "modules/tramvel/pages/member_page.h"

class CT2GeschGrid : public CZEVGridCtrl {
public:
    enum ECol : int { kNumber = 0, kXA, kYA, kXE, kYE, kTiefe, kMassiv, kFeuchte, kColumns };
    static constexpr int kDeleteCommand = 1;

    explicit CT2GeschGrid(CT2GeschGridOwner& owner) : m_owner(owner) {}

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetStorey(CT2* storey) { m_pT2 = storey; }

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
    void Redraw() { m_owner.RedrawStorey(); }

    CT2GeschGridOwner& m_owner;
    CT2* m_pT2 = nullptr;
};

class CT2HoeheGrid : public CSimpleGrid {
public:
    explicit CT2HoeheGrid(CT2GeschGridOwner& owner) : m_owner(owner) {}
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    void SetStorey(CT2* storey) { m_pT2 = storey; }
    void FillGrid() override;
    void OnCellValueChanged(int row, int col, int type) override;

private:
    CT2GeschGridOwner& m_owner;
    CT2* m_pT2 = nullptr;
};

class CT2Gesch : public CMemberPage, private CT2GeschGridOwner {
public:
    static constexpr int kWallGrid = 26014;
    static constexpr int kHeightGrid = 26015;

    CT2Gesch();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    // The storey's walls changed outside the grid (the preview's tools): the grid shows them.
    void Refill();
    // What follows the page being shown or hidden (the preview's tools), once it exists; the
    // viewer detaches itself before it goes.
    void AttachViewer(CT2GeschViewer& viewer) { m_pViewer = &viewer; }
    void DetachViewer() { m_pViewer = nullptr; }

    CT2GeschGrid m_walls{*this};
    CT2HoeheGrid m_height{*this};

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;

private:
    void Redraw();
    bool IsStoreyPageShown() const override { return m_bShown; }
    void RedrawStorey() override { Redraw(); }
    void TellViewer(bool shown);

    CT2GeschViewer* m_pViewer = nullptr;
    bool m_bGridsBuilt = false;
};
