#include "framework/loads/import/dlg_imp_val_warning.h"
#include "framework/loads/import/import_resources.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/framework/calcdoc/sheet/sheet_fixture.h"

using namespace sheet_rows;

class SheetEvaluation : public SheetTest {
protected:
    void Press(CDialog& dialog, int id) { ui.Click(CUiDriver::Item(dialog.m_hWnd, id)); }
    CUiDriver ui;
};

namespace {

double Value(const CDouble& d) {
    return d.GetValue();
}

}  // namespace

TEST_F(SheetEvaluation, EachRowSeesTheRowsAboveThroughItsAnchor) {
    CVarDef sheet;
    auto& a = AddVariable(sheet, "a", "a", "2");
    auto& b = AddVariable(sheet, "b", "b", "a*3");
    auto& s = AddSum(sheet, "Summe", "s");
    auto& c = AddFormula(sheet, "Probe", "s+b");
    sheet.Evaluate();
    EXPECT_DOUBLE_EQ(Value(a.val), 2.0);
    EXPECT_DOUBLE_EQ(Value(b.val), 6.0);
    EXPECT_DOUBLE_EQ(s.val, 8.0);
    EXPECT_DOUBLE_EQ(Value(c.val), 14.0);
    // The chain: sheet parser below the global one, each named row below its anchor.
    EXPECT_EQ(sheet.parser.GetParent(), &theParser);
    EXPECT_EQ(a.parser.GetParent(), &sheet.parser);
    EXPECT_EQ(b.parser.GetParent(), &a.parser);
    EXPECT_EQ(s.parser.GetParent(), &b.parser);
    EXPECT_EQ(c.val.m_pParser, &s.parser);

    // A heading between b and s starts a new table.
    sheet.entries.insert(sheet.entries.begin() + 2, std::make_unique<CVarDef::CVarDefHeader>());
    sheet.Evaluate();
    EXPECT_DOUBLE_EQ(s.val, 0.0);
}

struct SumCase {
    const char* name;
    std::vector<int> kinds;  // 0 variable 1.5, 2 calculation 2.5, 6 import 4, 7 sum, 1/3/4/5 breaks
    std::vector<double> sums;
};
const SumCase kSums[] = {
    {"two sums in a row", {0, 2, 7, 7}, {4.0, 4.0}},
    {"second sum keeps counting", {0, 7, 2, 7}, {1.5, 4.0}},
    {"imports count", {6, 0, 7}, {5.5}},
    {"text resets", {0, 3, 2, 7}, {2.5}},
    {"picture resets", {0, 4, 7}, {0.0}},
    {"sketch resets", {2, 5, 0, 7}, {1.5}},
    {"empty slot changes nothing", {0, -1, 2, 7}, {4.0}},
};

TEST_F(SheetEvaluation, TableSumsRunFromTheLastBreakAndAreNotReset) {
    for (const SumCase& c : kSums) {
        SCOPED_TRACE(c.name);
        CVarDef sheet;
        std::vector<CVarDef::CVarDefTableSum*> sums;
        for (int kind : c.kinds) {
            if (kind == 0) AddVariable(sheet, "v", "v", "1.5");
            if (kind == 2) AddFormula(sheet, "f", "2.5");
            if (kind == 6) AddImport(sheet, "P\\x", "x", 4.0);
            if (kind == 7) sums.push_back(&AddSum(sheet, "s", "s"));
            if (kind == 1 || kind == 3 || kind == 4 || kind == 5)
                sheet.entries.push_back(CVarDef::CreateEntry(kind));
            if (kind == -1) sheet.entries.emplace_back();
        }
        sheet.Evaluate();
        ASSERT_EQ(sums.size(), c.sums.size());
        for (std::size_t i = 0; i < sums.size(); ++i) EXPECT_DOUBLE_EQ(sums[i]->val, c.sums[i]);
    }
}

TEST_F(SheetEvaluation, NamesDefinedBelowARowAreNotSeenByIt) {
    CVarDef sheet;
    auto& early = AddFormula(sheet, "zu früh", "c*2");
    auto& c = AddVariable(sheet, "c", "c", "5");
    auto& first = AddFormula(sheet, "erste", "c+1");
    sheet.Evaluate();
    early.val.GetValue();
    ASSERT_FALSE(sheet.parser.m_warnings.empty());
    EXPECT_EQ(sheet.parser.m_warnings.front().m_nCode, 32);  // c is not defined above
    EXPECT_DOUBLE_EQ(Value(first.val), 6.0);
    // The row's own parser holds only itself; what lies above comes through its parent.
    std::vector<std::string> names, descs, units;
    std::vector<double> values;
    c.parser.CollectVariables(names, descs, units, values);
    EXPECT_EQ(names.back(), "c");
}

TEST_F(SheetEvaluation, ImportedValuesAreDefinedUnderTheirFullNameAndFoundByTheirShortOne) {
    CVarDef sheet;
    AddImport(sheet, "Pos 1\\Auflager\\A", "Pos_1_A", 12.0, "kN");
    AddImport(sheet, "Pos2", "q", 3.0);
    auto& f = AddFormula(sheet, "Summe", "Pos_1_A+q");
    sheet.Evaluate();
    std::vector<std::string> names, descs, units;
    std::vector<double> values;
    sheet.parser.CollectVariables(names, descs, units, values);
    EXPECT_NE(std::find(names.begin(), names.end(), "Pos 1\\Auflager\\Pos_1_A"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "q"), names.end());
    EXPECT_DOUBLE_EQ(Value(f.val), 15.0);
}

TEST_F(SheetEvaluation, CollectedVariablesGiveNamedRowsAndEveryImport) {
    CVarDef sheet;
    AddVariable(sheet, "Länge", "l", "2", "m", 1);
    AddVariable(sheet, "Breite", "b", "l*2", "m", 0);
    AddImport(sheet, "P1\\Lasten\\q", "q", 4.5, "kN/m");
    AddSum(sheet, "Summe", "s", 0);
    std::vector<std::string> names, descs, units;
    std::vector<double> values;
    sheet.CollectVariables(names, descs, units, values, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"l", "b", "P1\\Lasten\\q", "s"}));
    EXPECT_EQ(values, (std::vector<double>{2.0, 4.0, 4.5, 10.5}));
    EXPECT_EQ(units[2], "kN/m");
    EXPECT_EQ(descs[0], "Länge");

    sheet.CollectVariables(names, descs, units, values, 1);
    EXPECT_EQ(names, (std::vector<std::string>{"l", "P1\\Lasten\\q"}));

    // The position defines them in its own parser.
    CTestPosition position;
    AddVariable(position.sheet, "Länge", "l", "2", "m");
    AddFormula(position.sheet, "x", "l");
    AddImport(position.sheet, "P1\\Lasten\\q", "q", 4.5, "kN/m");
    position.UpdateVariables();
    EXPECT_DOUBLE_EQ(position.Variable("l"), 2.0);
    EXPECT_DOUBLE_EQ(position.Variable("q"), 4.5);
}

TEST_F(SheetEvaluation, WritingExportsReplacesTheSheetsOwnValuesInsteadOfAddingCopies) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    const ZVHANDLE exports = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "exports");
    const ZVHANDLE result = ZVDOM_AddChildElement(exports, "value");  // a module's own result stays
    ZVDOM_SetString(result, "desc", "Auflager");
    ZVDOM_SetDouble(result, "val", 1.0);
    const ZVHANDLE folder =
        ZVDOM_AddChildElement(exports, "folder");  // a folder of the same name is no value
    ZVDOM_SetString(folder, "desc", "Last");

    CVarDef sheet;
    auto& a = AddVariable(sheet, "Last", "g", "2", "kN", 1);
    AddVariable(sheet, "intern", "i", "3", "", 0);
    AddVariable(sheet, "Last", "g2", "5", "kN", 1);  // a second row of the same description
    AddSum(sheet, "Summe", "s", 1);
    sheet.Evaluate();
    sheet.WriteExports(exports);
    a.val = "4";
    sheet.Evaluate();
    sheet.WriteExports(exports);

    std::vector<std::string> rows;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(exports); c; c = ZVDOM_GetNextChild(c))
        rows.push_back(ZVDOM_GetElementName(c) + " " + ZVDOM_GetString(c, "desc") + " " +
                       ZVDOM_GetString(c, "varName") + " " + ZVDOM_GetString(c, "val") + " " +
                       ZVDOM_GetString(c, "unit"));
    EXPECT_EQ(rows, (std::vector<std::string>{"value Auflager  1 ", "folder Last   ", "value Last g 4 kN",
                                              "value Last g2 5 kN", "value Summe s 12 "}));
    ZVDOM_SaveDocAs(doc, project + "/P7.zvx");
    ZVDOM_CloseDoc(doc);

    // Another position reads the current value, not an old first match.
    CImportData::ImpVal imported;
    imported.varPath = "P7\\Summe";
    imported.varName = "P7_s";
    EXPECT_EQ(imported.Refresh(), 0);
    EXPECT_DOUBLE_EQ(imported.value, 12.0);

    CVarDef empty;
    empty.WriteExports(exports);  // nothing for a sheet without slots or without element
    sheet.WriteExports(0);
}

TEST_F(SheetEvaluation, StaleImportsAreListedOnceAndRemovedOnlyWhenTheUserSaysSo) {
    WriteSource("P1", {{"Auflager\\A", 7.0, "kN"}});
    CVarDef sheet;
    AddImport(sheet, "P1\\Auflager\\A", "P1_A", 1.0, "kN");
    AddImport(sheet, "P2\\Lasten\\g", "P2_g", 2.0, "kN/m");
    AddImport(sheet, "P2\\Lasten\\q", "P2_q", 3.0, "kN/m");
    auto& f = AddFormula(sheet, "Summe", "P1_A+P2_g+P2_q");

    std::vector<std::string> shown;
    ui.OnModal(kImpValWarningTemplate, [&](CDialog& dialog) {
        auto& warning = dynamic_cast<CDlgImpValWarning&>(dialog);
        shown = warning.lines;
        ASSERT_TRUE(ui.SelectPath(warning.tree, "P2\\Lasten\\g [kN/m] = 2.00"));
        ui.OnMenu("Übernahme entfernen");
        ASSERT_TRUE(ui.RightClickPath(warning.tree, "P2\\Lasten\\g [kN/m] = 2.00"));
        Press(dialog, IDOK);
    });
    sheet.CheckImpVals();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"P2\\Lasten\\g [kN/m] = 2.00", "P2\\Lasten\\q [kN/m] = 3.00"}));
    ASSERT_EQ(sheet.GetEntryCount(), 3);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefImpVal&>(*sheet.entries[0]).impVal.value, 7.0);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefImpVal&>(*sheet.entries[1]).impVal.varName, "P2_q");
    EXPECT_EQ(sheet.bWarningShown, 1);
    EXPECT_DOUBLE_EQ(Value(f.val), 10.0);  // evaluated after the removal; P2_g is gone

    // Once per sheet: the next check shows nothing and keeps the old value.
    sheet.CheckImpVals();
    EXPECT_EQ(sheet.GetEntryCount(), 3);
}

TEST_F(SheetEvaluation, CancellingOrSwitchingTheWarningOffKeepsEveryStaleImport) {
    CVarDef cancelled;
    AddImport(cancelled, "P9\\x", "x", 2.0);
    ui.OnModal(kImpValWarningTemplate, [&](CDialog& dialog) {
        Press(dialog, kImpValWarningRemoveAll);  // closes as OK with every line emptied …
    });
    CVarDef all;
    AddImport(all, "P9\\x", "x", 2.0);
    AddVariable(all, "v", "v", "1");
    all.CheckImpVals();
    EXPECT_EQ(all.GetEntryCount(), 1);  // … so the import goes

    ui.OnModal(kImpValWarningTemplate, [&](CDialog& dialog) {
        auto& warning = dynamic_cast<CDlgImpValWarning&>(dialog);
        ui.SelectPath(warning.tree, "P9");
        ui.OnMenu("Übernahme entfernen");
        ui.RightClickPath(warning.tree, "P9");
        Press(dialog, IDCANCEL);
    });
    cancelled.CheckImpVals();
    ASSERT_EQ(cancelled.GetEntryCount(), 1);

    SetSetting("bLTWarning", 0);
    CVarDef quiet;
    AddImport(quiet, "P9\\x", "x", 2.0);
    auto& f = AddFormula(quiet, "f", "x*2");
    ui.Strict([](const std::string& what) { ADD_FAILURE() << "no dialog expected: " << what; });
    quiet.CheckImpVals();
    EXPECT_EQ(quiet.GetEntryCount(), 2);
    EXPECT_EQ(quiet.bWarningShown, 0);
    EXPECT_DOUBLE_EQ(Value(f.val), 4.0);
    SetSetting("bLTWarning", 1);
}
