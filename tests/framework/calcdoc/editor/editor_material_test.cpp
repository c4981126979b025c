// Material values from the material database through the dialog "Datenbank Import",
// inserted as a table, with the ticks remembered per norm.
#include <gtest/gtest.h>

#include "framework/calcdoc/editor/wevo_mat_dlg.h"
#include "framework/calcdoc/wevo/rtf_table_row.h"
#include "framework/materials/mate_handler.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "tests/framework/calcdoc/editor/editor_fixture.h"

namespace {

ZVHANDLE Level(ZVHANDLE parent, const char* element, const std::string& name) {
    const ZVHANDLE e = ZVDOM_AddChildElement(parent, element);
    ZVDOM_SetString(e, "Name", name);
    ZVDOM_SetInt(e, "Prioritaet", 0);
    return e;
}

void Property(ZVHANDLE object, const std::string& name, const std::string& shortName,
              const std::string& value, const std::string& unit) {
    const ZVHANDLE p = ZVDOM_AddChildElement(object, "Eigenschaft");
    ZVDOM_SetString(p, "Name", name);
    ZVDOM_SetString(p, "Kurzname", shortName);
    ZVDOM_SetString(p, "Wert01", value);
    ZVDOM_SetString(p, "Formel", "");
    ZVDOM_SetString(p, "Einheit", unit);
}

class EditorMaterial : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        const std::string path = folders.install() + "/material.dat";
        const ZVHANDLE doc = ZVDOM_CreateDoc(path);
        const ZVHANDLE norm =
            Level(Level(Level(ZVDOM_GetRootElement(doc), "Kategorie", "Holz"), "Unterkategorie", "Nadelholz"),
                  "Norm", "EC5");
        for (const char* name : {"C24", "C30"}) {
            const ZVHANDLE object = Level(norm, "Objekt", name);
            Property(object, "Biegefestigkeit", "fmk", name[2] == '4' ? "24" : "30", "N/mm²");
            Property(object, "Zugfestigkeit", "ft0k", "14", "N/mm²");
            Property(object, "Rohdichte", "rhok", "350", "kg/m³");
        }
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
        theMateHandler.OpenStandardDb(FALSE);
        theMateHandler.OpenStandardDb(TRUE);
    }
    void TearDown() override {
        theMateHandler.OpenStandardDb(FALSE);
        EditorTest::TearDown();
    }

    // Runs the dialog: selects the entry, ticks the rows, confirms.
    void Choose(const std::string& path, const std::vector<int>& ticks,
                std::vector<int>* shownTicks = nullptr) {
        ui.OnModal(11512, [&, path, ticks](CDialog& d) {
            auto& dialog = static_cast<CWevoMatDlg&>(d);
            ASSERT_TRUE(ui.SelectPath(dialog.m_tree.m_hWnd, path));
            if (shownTicks) {
                shownTicks->clear();
                for (int row = 1; row < dialog.m_grid.GetRowCount(); ++row)
                    shownTicks->push_back(dialog.m_grid.GetCheck(row, 0));
            }
            for (int row : ticks) cells.ToggleCheckCell(dialog.m_grid, row, 0);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        Press('M', false, false, true);  // Alt+M
    }

    CGridDriver cells{ui};
};

TEST_F(EditorMaterial, OneTickedValueGivesOneRowUnderTheTitle) {
    Choose("Holz\\Nadelholz\\EC5\\C24", {1});
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    const std::string rtf = Rtf();
    ASSERT_EQ(ParseTableRows(rtf.c_str(), rows), 1) << rtf;
    EXPECT_NE(rows[0].m_aCellText[0].find("Nadelholz - EC5 - C24 - Biegefestigkeit"), std::string::npos);
    EXPECT_NE(rows[0].m_aCellText[1].find("fmk"), std::string::npos);
    EXPECT_NE(rows[0].m_aCellText[3].find("24"), std::string::npos);
    EXPECT_EQ(data.lastPath, "Holz\\Nadelholz\\EC5");
    EXPECT_EQ(data.lastObj, "C24");
    EXPECT_EQ(data.pathCheck["Holz\\Nadelholz\\EC5"], 1);
}

TEST_F(EditorMaterial, TwoTickedValuesGiveATitleRowAndTheirRows) {
    Choose("Holz\\Nadelholz\\EC5\\C30", {1, 3});
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    const std::string rtf = Rtf();
    ASSERT_EQ(ParseTableRows(rtf.c_str(), rows), 3);
    EXPECT_NE(rows[0].m_aCellText[0].find("\\b"), std::string::npos);
    EXPECT_NE(rows[2].m_aCellText[0].find("Rohdichte"), std::string::npos);
    EXPECT_EQ(data.pathCheck["Holz\\Nadelholz\\EC5"], 0b101);
}

TEST_F(EditorMaterial, TicksAreRememberedPerNormAndTheLastEntryIsSelectedAgain) {
    Choose("Holz\\Nadelholz\\EC5\\C24", {2});
    std::vector<int> shown;
    std::string selected;
    ui.OnModal(11512, [&](CDialog& d) {
        auto& dialog = static_cast<CWevoMatDlg&>(d);
        HTREEITEM item = dialog.m_tree.GetSelectedItem();
        selected = item ? dialog.m_tree.GetItemText(item) : "";
        ASSERT_TRUE(ui.SelectPath(dialog.m_tree.m_hWnd, "Holz\\Nadelholz\\EC5\\C30"));
        for (int row = 1; row < dialog.m_grid.GetRowCount(); ++row)
            shown.push_back(dialog.m_grid.GetCheck(row, 0));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL));
    });
    Press('M', false, false, true);
    EXPECT_EQ(selected, "C24");
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0}));
}

TEST_F(EditorMaterial, AnUpperLevelEmptiesTheGridAndForgetsTheEntry) {
    data.lastPath = "Holz\\Nadelholz\\EC5";
    data.lastObj = "C24";
    int rows = -1;
    ui.OnModal(11512, [&](CDialog& d) {
        auto& dialog = static_cast<CWevoMatDlg&>(d);
        ASSERT_TRUE(ui.SelectPath(dialog.m_tree.m_hWnd, "Holz\\Nadelholz"));
        rows = dialog.m_grid.GetRowCount();
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    Press('M', false, false, true);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(data.lastPath, "");
    EXPECT_EQ(data.lastObj, "");
}

}  // namespace
