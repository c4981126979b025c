#include <sys/stat.h>

#include <filesystem>

#include "tests/framework/calcdoc/editor/sheet_page_fixture.h"
#include "tests/support/small_pictures.h"

using namespace sheet_rows;

namespace {

using SheetGrid = SheetPageTest;

std::vector<std::string> ItemPaths(const MenuRequest& request) {
    std::vector<std::string> paths;
    for (const MenuItemView& item : request.items) paths.push_back(item.path);
    return paths;
}

bool Offers(const MenuRequest& request, const std::string& path) {
    const auto paths = ItemPaths(request);
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

TEST_F(SheetGrid, ChoosingAHeadingInTheLastRowAddsARowLaidOutForIt) {
    ASSERT_EQ(grid().GetRowCount(), 2);
    ChooseKind(1, CVarDef::kHeader);
    ASSERT_EQ(position.sheet.GetEntryCount(), 1);
    EXPECT_EQ(position.sheet.GetEntry(0)->type, CVarDef::kHeader);
    EXPECT_EQ(grid().GetRowCount(), 3);
    EXPECT_EQ(grid().GetItemText(1, 0), "Überschrift");
    EXPECT_EQ(grid().GetItemFont(1, 1)->lfWeight, 700);
    for (int col = 2; col <= 4; ++col) EXPECT_FALSE(grid().IsCellEnabled(1, col)) << col;
    EXPECT_EQ(grid().GetItemText(2, 0), "");  // the new empty row

    Type(1, 1, "Geometrie");
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefHeader&>(*position.sheet.GetEntry(0)).title, "Geometrie");
    EXPECT_GT(position.redraws, 0);
}

TEST_F(SheetGrid, VariablesTypedByTheUserBecomeThePositionsVariables) {
    ChooseKind(1, CVarDef::kVariable);
    Type(1, 1, "Länge");
    Type(1, 2, "a");
    Type(1, 3, "2");
    Type(1, 4, "m");
    ChooseKind(2, CVarDef::kVariable);
    Type(2, 2, "b");
    Type(2, 3, "a*3");
    ChooseKind(3, CVarDef::kTableSum);
    Type(3, 2, "s");

    ASSERT_EQ(position.sheet.GetEntryCount(), 3);
    const auto& a = dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(0));
    EXPECT_EQ(a.desc, "Länge");
    EXPECT_EQ(a.unit, "m");
    const auto& b = dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(1));
    EXPECT_EQ(b.val.GetText(), "a*3");
    EXPECT_EQ(grid().GetItemText(2, 3), "6");
    EXPECT_EQ(grid().GetItemFont(2, 3)->lfUnderline, 1);
    EXPECT_EQ(grid().GetItemText(3, 3), "8");
    EXPECT_DOUBLE_EQ(position.Variable("b"), 6.0);
    EXPECT_DOUBLE_EQ(position.Variable("s"), 8.0);

    // A new formula with the same result waits for the next change that applies.
    Type(2, 3, "6");
    EXPECT_EQ(b.val.GetText(), "a*3");
    Type(1, 3, "3");
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(1)).val.GetText(), "6");
    EXPECT_DOUBLE_EQ(position.Variable("s"), 9.0);
}

TEST_F(SheetGrid, TheExportMarkIsTakenAtOnceAndSurvivesARowCommand) {
    AddVariable(position.sheet, "Last", "g", "2");
    AddHeader(position.sheet, "Titel");
    page.UpdateDialogData(FALSE);
    cells.ToggleCheckCell(grid(), 1, 5);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(0)).bExported, 1);
    ui.OnMenu("Zeile kopieren");
    cells.RightClickCell(grid(), 2, 0);
    ASSERT_EQ(position.sheet.GetEntryCount(), 3);
    EXPECT_EQ(grid().GetCheck(1, 5), 1);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(0)).bExported, 1);
}

TEST_F(SheetGrid, ChangingAVariableIntoACalculationDropsNameAndExport) {
    AddVariable(position.sheet, "Länge", "l", "2", "m", 1);
    page.UpdateDialogData(FALSE);
    ChooseKind(1, CVarDef::kFormula);
    const auto* formula = dynamic_cast<CVarDef::CVarDefFormula*>(position.sheet.GetEntry(0));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->digits, 2);
    EXPECT_FALSE(grid().IsCellEnabled(1, 2));
    EXPECT_EQ(grid().GetItemText(1, 2), "");
    EXPECT_TRUE(std::isnan(position.Variable("l")));
}

TEST_F(SheetGrid, TitlesFollowTheKindOfTheSelectedRow) {
    AddVariable(position.sheet, "a", "a", "1");
    AddFormula(position.sheet, "f", "a");
    auto picture = std::make_unique<CVarDef::CVarDefPicture>();
    position.sheet.entries.push_back(std::move(picture));
    page.UpdateDialogData(FALSE);
    // before a row is selected: the titles of a variable, the kind the empty row starts as
    EXPECT_EQ(grid().GetItemText(0, 1), "Beschreibung (Rechte Maustaste für Formatierungen)");
    struct Case {
        int row;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {2, {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "-", "Formel", "-", "-"}},
        {3, {"Typ", "Dateiname", "-", "Breite", "Höhe", "-"}},
        {1,
         {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert/Formel", "Einheit",
          "Export"}},
    };
    for (const Case& c : cases) {
        cells.ClickCell(grid(), c.row, 1);
        std::vector<std::string> titles;
        for (int col = 0; col < 6; ++col) titles.push_back(grid().GetItemText(0, col));
        EXPECT_EQ(titles, c.titles) << c.row;
    }
    EXPECT_EQ(grid().GetButtonText(3, 2), "Datei wählen");
}

TEST_F(SheetGrid, ContextMenuOffersMovesOnlyWhereTheyCanGo) {
    AddVariable(position.sheet, "a", "a", "1");
    AddVariable(position.sheet, "b", "b", "2");
    AddText(position.sheet, "t");
    page.UpdateDialogData(FALSE);

    ui.OnMenuDismiss();
    cells.RightClickCell(grid(), 1, 1);
    ASSERT_EQ(ui.Menus().size(), 1u);
    const MenuRequest first = ui.Menus().back();
    EXPECT_TRUE(Offers(first, "Zeile löschen"));
    EXPECT_FALSE(Offers(first, "Zeile nach oben schieben"));
    EXPECT_TRUE(Offers(first, "Zeile nach unten schieben"));
    EXPECT_TRUE(Offers(first, "Format\\Fett"));
    EXPECT_TRUE(Offers(first, "Schriftgrad\\22"));

    ui.OnMenuDismiss();
    cells.RightClickCell(grid(), 2, 0);
    const MenuRequest column0 = ui.Menus().back();
    EXPECT_FALSE(Offers(column0, "Zeile nach oben schieben"));
    EXPECT_FALSE(Offers(column0, "Format\\Fett"));

    ui.OnMenuDismiss();
    cells.RightClickCell(grid(), 3, 3);
    const MenuRequest last = ui.Menus().back();
    EXPECT_TRUE(Offers(last, "Zeile nach oben schieben"));
    EXPECT_FALSE(Offers(last, "Zeile nach unten schieben"));
    EXPECT_FALSE(Offers(last, "Nachkommastellen\\Keine"));  // a text has no value

    ui.OnMenuDismiss();
    cells.RightClickCell(grid(), 2, 3);
    EXPECT_TRUE(Offers(ui.Menus().back(), "Nachkommastellen\\6"));
}

TEST_F(SheetGrid, RowCommandsCopyMoveAndFormatRows) {
    auto& a = AddVariable(position.sheet, "a", "a", "1");
    a.digits = 4;
    a.format = 1;
    AddVariable(position.sheet, "b", "b", "a+1");
    AddText(position.sheet, "t");
    page.UpdateDialogData(FALSE);

    ui.OnMenu("Zeile kopieren");
    cells.RightClickCell(grid(), 1, 1);
    ASSERT_EQ(position.sheet.GetEntryCount(), 4);
    const auto& copy = dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(1));
    EXPECT_EQ(copy.varName, "a");
    EXPECT_EQ(copy.digits, 2);
    EXPECT_EQ(copy.format, 0);
    EXPECT_EQ(grid().GetRowCount(), 6);

    ui.OnMenu("Zeile ans Ende schieben");
    cells.RightClickCell(grid(), 1, 1);
    EXPECT_EQ(position.sheet.GetEntry(3)->type, CVarDef::kVariable);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(3)).digits, 4);
    ui.OnMenu("Zeile an den Anfang schieben");
    cells.RightClickCell(grid(), 4, 1);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(0)).digits, 4);

    ui.OnMenu("Schriftgrad\\14");
    cells.RightClickCell(grid(), 1, 1);
    EXPECT_EQ(position.sheet.GetEntry(0)->textHeight, 14);
    ui.OnMenu("Format\\Fett");
    cells.RightClickCell(grid(), 1, 1);
    EXPECT_EQ(position.sheet.GetEntry(0)->format, 0);
    ui.OnMenu("Nachkommastellen\\6");
    cells.RightClickCell(grid(), 1, 3);
    EXPECT_EQ(position.sheet.GetEntry(0)->digits, 6);
    ui.OnMenuDismiss();
    cells.RightClickCell(grid(), 1, 1);
    bool checked = false;
    for (const MenuItemView& item : ui.Menus().back().items)
        if (item.path == "Schriftgrad\\14") checked = (item.flags & MF_CHECKED) != 0;
    EXPECT_TRUE(checked);

    ui.OnMenu("Zeile löschen");
    cells.RightClickCell(grid(), 1, 1);
    EXPECT_EQ(position.sheet.GetEntryCount(), 3);
    EXPECT_EQ(grid().GetRowCount(), 5);
}

TEST_F(SheetGrid, APictureIsChosenFromAFileAndKeptInTheSheet) {
    std::filesystem::create_directories(folders.install() + "/Abbildungen");
    const std::string emf = small_pictures::Emf(2000, 1000);
    TempDir::WriteAt(folders.install() + "/Abbildungen/plan.emf", emf);
    AddVariable(position.sheet, "a", "a", "1");
    position.sheet.entries.push_back(CVarDef::CreateEntry(CVarDef::kPicture));
    page.UpdateDialogData(FALSE);

    ui.OnFileDialog(std::nullopt);  // cancelled: nothing changes
    cells.PressCellButton(grid(), 2, 2);
    auto& picture = dynamic_cast<CVarDef::CVarDefPicture&>(*position.sheet.GetEntry(1));
    EXPECT_EQ(picture.fileLength, 0);

    ui.OnFileDialog("plan.emf");
    cells.PressCellButton(grid(), 2, 2);
    ASSERT_FALSE(ui.FileDialogs().empty());
    const FileDialogRequest& asked = ui.FileDialogs().back();
    EXPECT_EQ(asked.initialDir, folders.install() + "/Abbildungen");
    ASSERT_EQ(asked.filters.size(), 3u);
    EXPECT_EQ(asked.filters[1].second, "*.bmp");
    EXPECT_EQ(picture.fileLength, static_cast<int>(emf.size()));
    EXPECT_EQ(picture.fileName, "plan.emf");
    EXPECT_EQ(grid().GetItemText(2, 1), "plan.emf");
    Type(2, 3, "7,5");
    EXPECT_DOUBLE_EQ(picture.dWidth, 7.5);
    EXPECT_EQ(grid().GetItemText(2, 3), "7.5 cm");
    EXPECT_EQ(std::filesystem::current_path().string(), project);
}

TEST_F(SheetGrid, TheSketchProgramIsStartedFromTheInstallationOrTheUserIsTold) {
    position.sheet.entries.push_back(CVarDef::CreateEntry(CVarDef::kSkizze));
    page.UpdateDialogData(FALSE);
    const std::string prog = folders.install() + "/prog";
    std::filesystem::create_directories(prog);
    folders.Set("ZEV_EXE_DIR", prog);
    // A program of that name elsewhere, in the current folder, is never started.
    TempDir::WriteAt(project + "/skizze", "#!/bin/sh\nprintf fremd > xxxx.emf\n");
    ::chmod((project + "/skizze").c_str(), 0755);

    cells.PressCellButton(grid(), 1, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(prog + "/skizze"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(project + "/xxxx.emf"));

    TempDir::WriteAt(prog + "/skizze", "#!/bin/sh\nprintf ' EMF-Skizze' > xxxx.emf\n");
    ::chmod((prog + "/skizze").c_str(), 0755);
    TempDir::WriteAt(project + "/.rtf", "");
    cells.PressCellButton(grid(), 1, 2);
    const auto& sketch = dynamic_cast<CVarDef::CVarDefSkizze&>(*position.sheet.GetEntry(0));
    EXPECT_EQ(std::string(sketch.fileBuffer.begin(), sketch.fileBuffer.end()), " EMF-Skizze");
    EXPECT_FALSE(std::filesystem::exists(project + "/xxxx.emf"));
    EXPECT_FALSE(std::filesystem::exists(project + "/.rtf"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SheetGrid, ImportedValuesAreShownReadOnlyWithTheirPath) {
    AddImport(position.sheet, "P1\\Auflager\\A", "P1_A", 3.5, "kN");
    page.UpdateDialogData(FALSE);
    EXPECT_EQ(grid().GetItemText(1, 1), "P1 - Auflager - A");
    EXPECT_EQ(grid().GetItemText(1, 2), "P1_A");
    EXPECT_EQ(grid().GetItemText(1, 3), "3.5");
    EXPECT_EQ(grid().GetButtonText(1, 5), "Auswahl");
    EXPECT_FALSE(cells.TypeIntoCell(grid(), 1, 2, "x"));
}

TEST_F(SheetGrid, WithoutAPositionNothingIsApplied) {
    CVarDefGrid alone;
    alone.ApplyChanges();
    EXPECT_EQ(alone.UpdateGridData(1), 1);
    page.SetData(nullptr);
    ChooseKind(1, CVarDef::kHeader);
    EXPECT_EQ(position.sheet.GetEntryCount(), 0);
}
