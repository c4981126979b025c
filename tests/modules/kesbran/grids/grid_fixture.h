// The connection grids on a window of their own, bound to a type object read from a sample
// position, driven as a user drives them: typing into cells, choosing, clicking.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

// The titles of the grid's shown rows.
inline std::vector<std::string> ShownTitles(CZEVGridCtrl& grid) {
    std::vector<std::string> titles;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.IsRowShown(row)) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}

inline std::vector<std::string> AllTitles(CZEVGridCtrl& grid) {
    std::vector<std::string> titles;
    for (int row = 0; row < grid.GetRowCount(); ++row) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}

inline std::vector<std::string> CellOptions(CZEVGridCtrl& grid, int row, int col = 1) {
    std::vector<std::string> options;
    grid.GetComboOptions(row, col, options);
    return options;
}

// The page the grids of a test sit on: it counts what they ask of it.
class TestGridOwner : public IGeomGridOwner, public IFastenerGridOwner, public ILoadGridOwner {
public:
    void ReloadPage() override { ++reloads; }
    std::string ModuleTypeName() const override { return moduleType; }
    void ReloadSpacing() override { ++spacingReloads; }
    void ApplyFastenerChoice(int id) override { choices.push_back(id); }

    int reloads = 0;
    int spacingReloads = 0;
    std::vector<int> choices;
    std::string moduleType;
};

class GridTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "Seite", WS_POPUP, RECT{0, 0, 600, 500}, nullptr, 0));
    }
    void TearDown() override {
        for (ZVHANDLE d : documents) ZVDOM_CloseDoc(d);
        parent.DestroyWindow();
        ShippedMaterials::TearDown();
    }
    // The sample's document, read into the type object.
    template <class Type>
    void Read(Type& type, const std::string& example) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/" + example));
        ASSERT_NE(doc, 0);
        documents.push_back(doc);
        type.ReadData(doc, 2017.01);
    }
    void Place(CZEVGridCtrl& grid, int id, int top = 0) {
        ASSERT_TRUE(grid.Create(RECT{0, top, 560, top + 240}, &parent, static_cast<UINT>(id)));
    }

    TestGridOwner owner;
    CUiDriver ui;
    CGridDriver cells{ui};
    CWnd parent;
    BoxRecorder boxes;
    std::vector<ZVHANDLE> documents;
};
