// The editor's value lists driven as a user would: the formula overview marks exports and
// inputs, the input values dialog fills a template's formulas, load-transfer references
// and protocols.
#include <gtest/gtest.h>

#include "framework/calcdoc/editor/wevo_dlg_formula.h"
#include "framework/calcdoc/editor/wevo_dlg_input_val.h"
#include "framework/position/reg_settings.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "tests/framework/calcdoc/editor/editor_fixture.h"

namespace {

bool ReadOnly(CZEVGridCtrl& grid, int row, int col) {
    return (grid.GetItemState(row, col) & GVIS_READONLY) != 0;
}

// The first data row whose column holds the text, -1 for none.
int RowOf(CZEVGridCtrl& grid, int col, const std::string& text) {
    for (int row = 1; row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, col) == text) return row;
    return -1;
}

const char* kFormulaDocument =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
    "\\pard\\f0\\fs20 Eingabe\\par\n\\cf2 a = 5\\cf0\\par\n\\cf2 b = a*2 = #.##\\cf0\\par\n\\cf2 a*3 = "
    "#.##\\cf0\\par\n}";

using EditorValues = EditorTest;

TEST_F(EditorValues, FormulaOverviewMarksAnExportAndAnInput) {
    Load(kFormulaDocument);
    CGridDriver cells{ui};
    ui.OnModal(11505, [&](CDialog& d) {
        auto& grid = static_cast<CWevoDlgFormula&>(d).m_grid;
        const int b = RowOf(grid, 2, "a*2");
        const int calc = RowOf(grid, 2, "a*3");
        ASSERT_GT(b, 0);
        ASSERT_GT(calc, 0);
        EXPECT_EQ(grid.GetItemText(b, 1), "b");
        EXPECT_DOUBLE_EQ(grid.GetDouble(b, 3), 10.0);
        // A calculation without a variable can be marked neither way.
        EXPECT_TRUE(ReadOnly(grid, calc, 5));
        EXPECT_TRUE(ReadOnly(grid, calc, 6));
        // Description and unit are editable only while the row is marked.
        EXPECT_TRUE(ReadOnly(grid, b, 0));
        cells.ToggleCheckCell(grid, b, 5);
        cells.ToggleCheckCell(grid, b, 6);
        EXPECT_FALSE(ReadOnly(grid, b, 0));
        ASSERT_TRUE(cells.TypeIntoCell(grid, b, 0, "Moment"));
        ASSERT_TRUE(cells.TypeIntoCell(grid, b, 4, "kNm"));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_TRUE(Click(wevo_cmd::kOverview));
    ASSERT_EQ(data.exportValues.size(), 1u);
    ASSERT_EQ(data.inputValues.size(), 1u);
    for (const auto* list : {&data.exportValues, &data.inputValues}) {
        EXPECT_EQ((*list)[0].varName, "b");
        EXPECT_EQ((*list)[0].desc, "Moment");
        EXPECT_EQ((*list)[0].unit, "kNm");
        EXPECT_DOUBLE_EQ((*list)[0].val, 10.0);
    }
    // The text itself is not changed by the overview.
    EXPECT_NE(Text().find("b = a*2 = 10.00"), std::string::npos);

    // Opening it again shows the marks; cancelling keeps the lists.
    ui.OnModal(11505, [&](CDialog& d) {
        auto& grid = static_cast<CWevoDlgFormula&>(d).m_grid;
        const int b = RowOf(grid, 2, "a*2");
        ASSERT_GT(b, 0);
        EXPECT_EQ(grid.GetCheck(b, 5), 1);
        EXPECT_EQ(grid.GetItemText(b, 0), "Moment");
        cells.ToggleCheckCell(grid, b, 5);
        ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL));
    });
    ASSERT_TRUE(Click(wevo_cmd::kOverview));
    EXPECT_EQ(data.exportValues.size(), 1u);
}

TEST_F(EditorValues, OverviewOfADocumentWithoutFormulasEmptiesTheListsOnOk) {
    data.exportValues.push_back({"alt", "x", "m", 1.0});
    ui.OnModal(11505, [&](CDialog& d) {
        EXPECT_EQ(static_cast<CWevoDlgFormula&>(d).m_grid.GetRowCount(), 1);
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_TRUE(Click(wevo_cmd::kOverview));
    EXPECT_TRUE(data.exportValues.empty());
}

TEST_F(EditorValues, InputValuesAreTypedAndWrittenIntoTheFormulas) {
    Load(kFormulaDocument);
    data.inputValues.push_back({"Länge", "a", "m", 5.0});
    CGridDriver cells{ui};
    ui.OnModal(11622, [&](CDialog& d) {
        auto& grid = static_cast<CWevoDlgInputVal&>(d).m_grid;
        EXPECT_EQ(grid.GetItemText(0, 0), "Länge");
        EXPECT_EQ(grid.GetItemText(0, 1), "5.00 [m]");
        ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "7"));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    Press(VK_F5, true);  // Shift+F5: calculate with input values
    EXPECT_DOUBLE_EQ(data.inputValues[0].val, 7.0);
    EXPECT_NE(Text().find("a = 7"), std::string::npos) << Text();
    EXPECT_NE(Text().find("b = a*2 = 14.00"), std::string::npos) << Text();
    EXPECT_EQ(owner.writes, 1);
}

TEST_F(EditorValues, CancelledInputValuesChangeNothing) {
    Load(kFormulaDocument);
    data.inputValues.push_back({"Länge", "a", "m", 5.0});
    ui.OnModal(11622, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL)); });
    Press(VK_F5, true);
    EXPECT_DOUBLE_EQ(data.inputValues[0].val, 5.0);
    EXPECT_NE(Text().find("a = 5"), std::string::npos);
}

TEST(InputValFormat, TheUnitIsAppendedNeverPastedIntoTheFormat) {
    struct Case {
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {
        {"kN", "12.50 [kN]"}, {"%", "12.50 [%]"}, {"%s%n%d", "12.50 [%s%n%d]"}, {"", "12.50 []"}};
    for (const Case& c : cases) {
        char out[64];
        std::snprintf(out, sizeof(out), CWevoDlgInputVal::WriteFormatFor(c.unit).c_str(), 12.5);
        EXPECT_STREQ(out, c.shown) << c.unit;
    }
}

TEST_F(EditorValues, InputGridShowsAUnitWithPercentSignsAsText) {
    data.inputValues.push_back({"Anteil", "p", "%s%n", 12.5});
    ui.OnModal(11622, [&](CDialog& d) {
        auto& grid = static_cast<CWevoDlgInputVal&>(d).m_grid;
        EXPECT_EQ(grid.GetItemText(0, 1), "12.50 [%s%n]");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_TRUE(editor.AskInputValues(&data));
    EXPECT_DOUBLE_EQ(data.inputValues[0].val, 12.5);
}

TEST_F(EditorValues, LoadTransferReferencesOfTheTextBecomeImportedValues) {
    struct Case {
        const char* command;
        bool added;
        bool refused;
    };
    const Case cases[] = {
        {"$C_LT(\"Pos1\\\\Lasten\",\"q\")", true, false}, {"$C_LT(\"..\\\\geheim\",\"q\")", false, true},
        {"$C_LT(\"/etc/passwd\",\"q\")", false, true},    {"$C_LT(\"Pos1\")", false, false},
        {"$C_XY(\"Pos1\",\"q\")", false, false},
    };
    for (const Case& c : cases) {
        owner.sheet.entries.clear();
        const std::size_t boxes = ui.Boxes().size();
        Load(std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Protokoll {\\v ") + c.command +
             "}\\par}");
        EXPECT_EQ(owner.sheet.GetEntryCount() > 0, c.added) << c.command << " " << Text();
        EXPECT_EQ(ui.Boxes().size() > boxes, c.refused) << c.command;
    }
}

TEST_F(EditorValues, TransferProtocolTablesTheImportedValues) {
    auto entry = std::make_unique<CVarDef::CVarDefImpVal>();
    entry->impVal.varPath = "Pos1\\Auflager";
    entry->impVal.varName = "A";
    entry->impVal.unit = "kN";
    owner.sheet.entries.push_back(std::move(entry));
    struct Case {
        int hide, cmd;
        bool enclosed, command;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 1, true, true}, {0, 1, false, true}};
    for (const Case& c : cases) {
        CRegSettings().SetInt("Wevo", "ltHide", c.hide);
        CRegSettings().SetInt("Wevo", "ltCmd", c.cmd);
        Load("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 x\\par}");
        editor.m_editor.SetSelection(-1, -1);
        ui.OnMenu("Übernahmeprotokoll");
        ASSERT_TRUE(Click(wevo_cmd::kInsertMenu));
        const std::string text = Text();
        EXPECT_NE(text.find("Pos1 - Auflager"), std::string::npos) << text;
        EXPECT_EQ(text.find("/*") != std::string::npos && text.find("*/") != std::string::npos, c.enclosed)
            << text;
        EXPECT_EQ(text.find("$C_LT(") != std::string::npos, c.command) << text;
    }
}

TEST_F(EditorValues, TransferProtocolWithoutImportsSaysSo) {
    ui.OnMenu("Übernahmeprotokoll");
    ASSERT_TRUE(Click(wevo_cmd::kInsertMenu));
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text, "Es sind keine Lastübernahmen in der aktuellen Position vorhanden!");
}

}  // namespace
