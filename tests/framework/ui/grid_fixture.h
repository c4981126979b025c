// A page with a button, an input grid, another button and a second grid, in that tab
// order; the grids record the hooks they get. Tests drive it with the UI and grid drivers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"

inline constexpr int kGridPage = 9101;
inline constexpr int kBefore = 201, kGrid = 202, kAfter = 203, kSecondGrid = 204;

inline void RegisterGridPage() {
    DialogTemplate t;
    t.id = kGridPage;
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 300;
    t.cy = 220;
    t.items = {
        {kBefore, "Button", "Vorher", WS_VISIBLE | WS_TABSTOP, 5, 5, 40, 14},
        {kGrid, "MFCGridCtrl", "Eingabe", WS_VISIBLE | WS_TABSTOP, 5, 25, 200, 100},
        {kAfter, "Button", "Nachher", WS_VISIBLE | WS_TABSTOP, 5, 130, 40, 14},
        {kSecondGrid, "MFCGridCtrl", "Zweites", WS_VISIBLE | WS_TABSTOP, 5, 150, 200, 60},
    };
    AfxGetResourceTable("framework_ui_test").AddDialog(t);
}

// Records the grid's own hooks as lines "name row col [extra]".
class CRecordingGrid : public CZEVGridCtrl {
public:
    std::vector<std::string> hooks;
    void OnCellValueChanged(int row, int col, int type) override { Record("changed", row, col, type); }
    void OnCellClicked(int row, int col) override { Record("clicked", row, col); }
    void OnRowMenuCommand(int row, int col, int id) override { Record("menu", row, col, id); }
    void OnCheckToggled(int row, int col) override { Record("toggled", row, col); }
    void OnButtonClicked(int row, int col) override { Record("button", row, col); }
    void OnComboSelected(int row, int col, int index) override { Record("combo", row, col, index); }
    void InitRow(int row) override { Record("initrow", row, -1); }

private:
    void Record(const char* name, int row, int col, int extra = -1000) {
        std::string line = std::string(name) + " " + std::to_string(row) + " " + std::to_string(col);
        if (extra != -1000) line += " " + std::to_string(extra);
        hooks.push_back(line);
    }
};

class GridPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGridPage();
        ASSERT_TRUE(page.Create(kGridPage));
        ASSERT_TRUE(grid.SubclassDlgItem(kGrid, &page));
        ASSERT_TRUE(second.SubclassDlgItem(kSecondGrid, &page));
    }
    void TearDown() override { page.DestroyWindow(); }

    // rows × cols of data cells without fixed rows or columns, equal weights.
    void Init(CRecordingGrid& g, int rows, int cols, int fixedRows = 0, int fixedCols = 0) {
        g.InitGrid(rows, cols, fixedRows, fixedCols);
        for (int c = 0; c < cols; ++c) g.SetColumnWeight(c, 1);
        g.AdjustColumnWidths();
        g.hooks.clear();
    }

    CUiDriver ui;
    CGridDriver cells{ui};
    CDialog page;
    CRecordingGrid grid;
    CRecordingGrid second;
};
