#include "framework/loads/combinations/lk_result_dlg.h"

#include "platform/gridctrl/testing/grid_driver.h"
#include "tests/framework/loads/combinations/lk_fixture.h"

namespace {

constexpr int kResultTemplate = 511;
enum { kColNumber = 1, kColArt = 2, kColRegel = 3 };

class LKResultDlgTest : public LKDataTest {
protected:
    void SetUp() override {
        data.m_aResults = {{"Ed", "1.35*(1)", "1.35*(1 )", "", {1.0, 1.35}},
                           {"Ed", "1.35*(1)+1.50*(2)", "1.35*(1 )+1.50*(max 2 )", "", {1.0, 1.35, 1.5}},
                           {"Ed,rare", "1.00*(1)", "1.00*(1 )", "", {1.0, 1.0}}};
    }
    INT_PTR Run(const std::function<void(CLKResultDlg&)>& script) {
        CLKResultDlg dlg(nullptr);
        dlg.m_pLKData = &data;
        ui.OnModal(kResultTemplate, [&](CDialog&) { script(dlg); });
        return dlg.DoModal();
    }
    void Press(CDialog& dlg, int id) { ui.Click(CUiDriver::Item(dlg.m_hWnd, id)); }
    std::vector<std::string> Arts() const {
        std::vector<std::string> out;
        for (const CLKData::LK_ResultType& r : data.m_aResults) out.push_back(r.art);
        return out;
    }

    CLKData data;
    CGridDriver cells{ui};
};

TEST_F(LKResultDlgTest, WithoutEditableRulesTheListIsReadOnlyAndOkChangesNothing) {
    const INT_PTR result = Run([&](CLKResultDlg& dlg) {
        EXPECT_EQ(GetWindowText(dlg.m_hWnd), "erzeugte Lastkollektive");
        CLKResultDlg::CLKResultGrid& grid = dlg.m_KombiGrid;
        ASSERT_EQ(grid.GetRowCount(), 5);
        EXPECT_EQ(grid.GetItemText(0, kColRegel), "Bildungsvorschrift");
        EXPECT_EQ(grid.GetInt(2, kColNumber), 2);
        EXPECT_EQ(grid.GetText(2, kColArt), "Ed");
        EXPECT_EQ(grid.GetText(2, kColRegel), "1.35*(1 )+1.50*(max 2 )");  // the rule as shown
        EXPECT_EQ(grid.GetText(4, kColArt), "");
        for (int col = kColNumber; col <= kColRegel; ++col) EXPECT_FALSE(grid.IsCellEnabled(2, col));
        EXPECT_FALSE(cells.TypeIntoCell(grid, 2, kColArt, "x"));
        cells.RightClickCell(grid, 2, kColArt);
        EXPECT_TRUE(ui.Menus().empty());
        Press(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(data.m_aResults.size(), 3u);
    EXPECT_EQ(data.m_aResults[1].regel, "1.35*(1)+1.50*(2)");
    EXPECT_EQ(data.m_aResults[1].factors, (std::vector<double>{1.0, 1.35, 1.5}));
}

TEST_F(LKResultDlgTest, EditedRulesGoIntoTheDataOnOk) {
    data.m_bRegelnEditierbar = true;
    const INT_PTR result = Run([&](CLKResultDlg& dlg) {
        CLKResultDlg::CLKResultGrid& grid = dlg.m_KombiGrid;
        EXPECT_TRUE(grid.IsCellEnabled(2, kColRegel));
        // Emptying the kind drops the combination, its rule with it.
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, kColArt, "", CellEditEnd::ClickElsewhere));
        // A kind typed into the empty last row adds a combination with an empty rule.
        ASSERT_TRUE(cells.TypeIntoCell(grid, 4, kColArt, "Eigene", CellEditEnd::ClickElsewhere));
        EXPECT_EQ(grid.GetRowCount(), 6);
        ASSERT_TRUE(cells.TypeIntoCell(grid, 2, kColRegel, "1.20*(1)+1.40*(2)", CellEditEnd::ClickElsewhere));
        Press(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Arts(), (std::vector<std::string>{"Ed", "Ed,rare", "Eigene"}));
    EXPECT_EQ(data.m_aResults[0].regel, "1.20*(1)+1.40*(2)");
    EXPECT_EQ(data.m_aResults[0].regelUser, "1.20*(1)+1.40*(2)");
    EXPECT_EQ(data.m_aResults[1].regel, "1.00*(1 )");  // the shown rule becomes the rule
    EXPECT_EQ(data.m_aResults[2].regel, "");
    EXPECT_TRUE(data.m_aResults[0].factors.empty());
}

TEST_F(LKResultDlgTest, CopyingAndDeletingThroughTheContextMenu) {
    data.m_bRegelnEditierbar = true;
    Run([&](CLKResultDlg& dlg) {
        CLKResultDlg::CLKResultGrid& grid = dlg.m_KombiGrid;
        ui.OnMenu("Einwirkung kopieren");
        cells.RightClickCell(grid, 2, kColRegel);
        ASSERT_FALSE(ui.Menus().empty());
        EXPECT_EQ(ui.Menus().back().items.size(), 2u);
        EXPECT_EQ(grid.GetRowCount(), 6);
        EXPECT_EQ(grid.GetText(3, kColRegel), "1.35*(1 )+1.50*(max 2 )");
        EXPECT_EQ(grid.GetInt(3, kColNumber), 3);
        ui.OnMenu("Einwirkung löschen");
        cells.RightClickCell(grid, 1, kColArt);
        EXPECT_EQ(grid.GetRowCount(), 5);
        Press(dlg, IDOK);
    });
    ASSERT_EQ(Arts(), (std::vector<std::string>{"Ed", "Ed", "Ed,rare"}));
    EXPECT_EQ(data.m_aResults[0].regel, data.m_aResults[1].regel);
}

TEST_F(LKResultDlgTest, CancelDropsTheEdits) {
    data.m_bRegelnEditierbar = true;
    const INT_PTR result = Run([&](CLKResultDlg& dlg) {
        CLKResultDlg::CLKResultGrid& grid = dlg.m_KombiGrid;
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, kColArt, "", CellEditEnd::ClickElsewhere));
        ui.OnMenu("Einwirkung kopieren");
        cells.RightClickCell(grid, 1, kColRegel);
        Press(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Arts(), (std::vector<std::string>{"Ed", "Ed", "Ed,rare"}));
    EXPECT_EQ(data.m_aResults[2].factors, (std::vector<double>{1.0, 1.0}));
}

}  // namespace
