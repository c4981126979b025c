// The member library's main input dialog and preview as the host drives them: through the
// interface call, with copies of the example positions, and the settings page of the
// composite sections used as a person uses it.
#include "modules/tramvel/shell/holz_dlg.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/dialogs/t1_norm_steu.h"
#include "modules/tramvel/dialogs/t2_massiv_dlg.h"
#include "modules/tramvel/dialogs/t2_steu.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/q1_einst.h"
#include "modules/tramvel/pages/q1_ergs.h"
#include "modules/tramvel/pages/q1_geom.h"
#include "modules/tramvel/pages/q1_last.h"
#include "modules/tramvel/pages/t1_einst.h"
#include "modules/tramvel/pages/t1_ergs.h"
#include "modules/tramvel/pages/t1_last.h"
#include "modules/tramvel/pages/t1_rippen.h"
#include "modules/tramvel/pages/t2_gesch.h"
#include "modules/tramvel/pages/t2_last.h"
#include "modules/tramvel/pages/t2_last_h.h"
#include "modules/tramvel/pages/t2_mate.h"
#include "modules/tramvel/pages/t2_tafel.h"
#include "modules/tramvel/pages/t2_verb.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/support/build_paths.h"

namespace {

using Texts = std::vector<std::string>;

// The member library's dialog and preview in a host window, with its settings page at hand.
class HolzDlgHost : public HostDialogFixture<CHolzDlg, CTramvelPreview, TramvelInterface> {
protected:
    void Annotate(const std::string& note) {
        std::string text = note;
        EXPECT_EQ(
            Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}}), 1);
    }
    CH1Einst& SettingsPage() const { return *static_cast<CH1Einst*>(m_dialog->Page(0)); }
    HWND SettingsItem(int id) const { return CUiDriver::Item(SettingsPage(), id); }

    CUiDriver ui;
    CGridDriver cells{ui};
    CGraphDriver graph{ui};
};

struct OpenCase {
    const char* example;
    Texts tabs;
    int startTab;
};

const OpenCase kOpenCases[] = {
    {"composite_q1.zvx", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, 1},
    {"composite_q2.zvx", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, 1},
    {"wall_panel.zvx", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, 2},
    {"storey_t2.zvx",
     {"Steuerwerte", "Geschoss", "Materialien", "Rippen", "Verbindungsmittel", "Tafelbezogene Lasten",
      "Globale Lasten", "Ergebnisse"},
     1},
};

TEST_F(HolzDlgHost, OpensEachModuleWithItsTabsOnItsStartTab) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.example);
        SetData(Open(c.example));
        Texts expected{m_dialog->m_data.GetVortextTabTitle()};
        expected.insert(expected.end(), c.tabs.begin(), c.tabs.end());
        EXPECT_EQ(TabTitles(), expected);
        EXPECT_EQ(m_dialog->Tabs().GetCurSel(), c.startTab);
        EXPECT_TRUE(m_dialog->IsWindowVisible());
        EXPECT_EQ(m_dialog->GetParent(), &m_host);
    }
}

TEST_F(HolzDlgHost, TheSectionsSettingsPageShowsTheStoredCodeAndSectionType) {
    SetData(Open("composite_q1.zvx"));
    ASSERT_TRUE(SettingsPage().IsWindowVisible());
    // the example is stored with the Eurocode without an annex and the first section type
    EXPECT_EQ(SendMessage(SettingsItem(CH1Einst::kRadioEc), BM_GETCHECK), BST_CHECKED);
    EXPECT_FALSE(IsWindowVisible(SettingsItem(CH1Einst::kRadioDin1988)));
    auto* section = static_cast<CComboBox*>(CWnd::FromHandle(SettingsItem(CH1Einst::kSectionCombo)));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetCount(), 8);
    EXPECT_EQ(GetWindowText(SettingsItem(CH1Einst::kSectionCombo)), "1 Doppel-T");
    EXPECT_FALSE(IsWindowEnabled(SettingsItem(CH1Einst::kAnnexCombo)));
    EXPECT_TRUE(IsWindowVisible(SettingsItem(CH1Einst::kPictureEc)));
    EXPECT_FALSE(IsWindowVisible(SettingsItem(CH1Einst::kPictureDin)));
}

TEST_F(HolzDlgHost, AUserChangesTheCodeAndTheCodeValuesAndGetDataWritesThem) {
    const ZVHANDLE document = Open("composite_q1.zvx");
    SetData(document);
    ui.Click(SettingsItem(CH1Einst::kRadioEcNad));
    EXPECT_TRUE(IsWindowEnabled(SettingsItem(CH1Einst::kAnnexCombo)));
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kAnnexCombo), "Deutschland"));
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), "7 Kreuz"));
    // the code control values of the new code, in their dialog
    Texts rows;
    ui.OnModal(kT1NormSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CT1NormSteu&>(d).m_grid;
        for (int row = 0; row < grid.GetRowCount(); ++row) rows.push_back(grid.GetItemText(row, 0));
        ASSERT_TRUE(cells.ChooseCellOption(grid, 0, 1, 1));  // "Nutzungsklasse 2"
        ASSERT_TRUE(cells.ChooseCellOption(grid, 1, 1, 1));  // "Endzustand"
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ui.Click(SettingsItem(CH1Einst::kCodeValuesButton));
    EXPECT_EQ(rows, (Texts{"Holzfeuchte", "Berechnung für den"}));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    GetData(document);

    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    EXPECT_EQ(ZVDOM_GetInt(input, "Norm"), 2);
    EXPECT_EQ(ZVDOM_GetInt(input, "NAD"), 1);
    const ZVHANDLE joint = ZVDOM_FindFirstChild(input, "Anschluss");
    EXPECT_EQ(ZVDOM_GetInt(joint, "Feuchte"), 1);
    EXPECT_EQ(ZVDOM_GetInt(joint, "Zustand"), 1);
    EXPECT_EQ(ZVDOM_GetInt(joint, "Typ"), 6);
    // read back, the page shows what was chosen
    CHolzData reread;
    reread.ReadData(document);
    EXPECT_EQ(reread.m_H1.Norm, 2);
    EXPECT_EQ(reread.m_H1.NAD, 1);
    EXPECT_EQ(reread.m_H1.m_Typ, 6);
}

TEST_F(HolzDlgHost, ANewSectionTypeStartsThePartsOnTheFirstMaterialLists) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    for (int k = 0; k < 3; ++k) h.Teil(k).Kat = h.Teil(k).UKat = 1;
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), "7 Kreuz"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(h.Teil(k).Kat, 0);
        EXPECT_EQ(h.Teil(k).UKat, 0);
    }
}

TEST_F(HolzDlgHost, OutputButtonsOpenTheOutputControlInTheirMode) {
    SetData(Open("composite_q2.zvx"));
    for (const int button : {CH1Einst::kNumericButton, CH1Einst::kGraphicButton}) {
        SCOPED_TRACE(button);
        int shown = 0;
        ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CGridValuesDlg&>(d).m_grid;
            for (int row = 0; row < grid.GetRowCount(); ++row) shown += grid.GetRowHeight(row) > 0 ? 1 : 0;
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        ui.Click(SettingsItem(button));
        EXPECT_EQ(shown, button == CH1Einst::kNumericButton ? 6 : 4);
    }
}

TEST_F(HolzDlgHost, SettingTheSameDocumentAgainKeepsTheTabs) {
    const ZVHANDLE document = Open("composite_q1.zvx");
    SetData(document);
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    SetData(document);
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 3);
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
}

TEST_F(HolzDlgHost, EveryTabOfTheStoreyKeepsItsAnnotationAfterASection) {
    // the dialog read a section first: its reset sized the list for five tabs
    SetData(Open("composite_q1.zvx"));
    const ZVHANDLE storey = Open("storey_t2.zvx");
    SetData(storey);
    ASSERT_EQ(m_dialog->Tabs().GetItemCount(), 9);
    for (int tab = 0; tab < 9; ++tab) {
        SCOPED_TRACE(tab);
        // the host asks for the selected tab's text; no page needs to show for it
        m_dialog->Tabs().SetCurSel(tab);
        Annotate("Notiz " + std::to_string(tab));
    }
    GetData(storey);
    // a data object that read a section before reads all nine back
    CHolzData reread;
    reread.ReadData(Open("composite_q1.zvx"));
    reread.ReadData(storey);
    ASSERT_EQ(reread.m_annotations.size(), 9u);
    for (std::size_t tab = 0; tab < 9; ++tab)
        EXPECT_EQ(reread.m_annotations[tab], "Notiz " + std::to_string(tab));
}

TEST_F(HolzDlgHost, ActionsRefuseAWindowThatIsNoMemberDialog) {
    const ZVHANDLE document = Open("composite_q1.zvx");
    EXPECT_EQ(Call("SetData", {{"CWnd*", Pointer(&m_host)}, {"int", document}}), 1);
    EXPECT_EQ(Call("CreateEmptyDoc", {{"CWnd*", Pointer(m_preview)}}), 0);
    EXPECT_EQ(
        Call("CreatePreviewDlg", {{"CWnd*", Pointer(&m_host)}, {"CWnd*", Pointer(&m_host)}, {"BOOL", 1}}), 0);
    EXPECT_EQ(m_dialog->m_data.BoundDocument(), 0);
}

TEST_F(HolzDlgHost, ThePreviewPrintsTheDocumentUnderItsOwnName) {
    // a position whose name has capitals: the document beside it keeps them
    const std::string path = folders.user() + "/Decke OG.zvx";
    std::filesystem::copy_file(SourcePath("examples/composite_q1.zvx"), path);
    const ZVHANDLE document = ZVDOM_OpenDoc(path);
    m_documents.push_back(document);
    SetData(document);
    EXPECT_EQ(m_dialog->m_data.ViewOutputFile(), folders.user() + "/Decke OG.rtf");
    EXPECT_EQ(m_preview->m_tab.GetItemCount(), 3);
    EXPECT_EQ(m_preview->m_tab.GetCurSel(), 1);
}

TEST_F(HolzDlgHost, HelpKeyOnTheSettingsPageOpensTheHelpDocument) {
    SetData(Open("composite_q1.zvx"));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    ui.Focus(SettingsItem(CH1Einst::kSectionCombo));
    ui.Key(VK_F1);
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].file.find("Hilfe ZV-ZARN und ZV-ZIDO.pdf"), std::string::npos);
}

// ---- The composite section's geometry, loads and results pages ---------------------------------

CH1Geom& GeometryPage(CHolzDlg& dialog) {
    return *static_cast<CH1Geom*>(dialog.Page(1));
}
CH1LastGrid& LoadGrid(CHolzDlg& dialog) {
    return static_cast<CH1Last*>(dialog.Page(2))->m_grid;
}
CH1Ergs& ResultsPage(CHolzDlg& dialog) {
    return *static_cast<CH1Ergs*>(dialog.Page(3));
}

TEST_F(HolzDlgHost, TheThirdPartGridShowsOnlyForTheUnsymmetricDoubleT) {
    SetData(Open("composite_q1.zvx"));
    struct Case {
        const char* section;
        const char* title;
        bool rows;
    };
    const Case cases[] = {{"1 Doppel-T", "nur zwei Teilquerschnitte", false},
                          {"5 Doppel-T unsymmetrisch", "Teilquerschnitt 3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
        ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), c.section));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
        CH1GeomGrid& third = GeometryPage(*m_dialog).Grid(2);
        EXPECT_EQ(third.GetHeaderGrid().GetItemText(0, 0), c.title);
        EXPECT_EQ(third.IsRowShown(CH1GeomGrid::kBreite) != 0, c.rows);
        EXPECT_EQ(third.IsRowShown(CH1GeomGrid::kMaterial) != 0, c.rows);
        // the first part's grid always shows its material and span
        EXPECT_TRUE(GeometryPage(*m_dialog).Grid(0).IsRowShown(CH1GeomGrid::kMaterial));
        EXPECT_TRUE(GeometryPage(*m_dialog).Grid(0).IsRowShown(CH1GeomGrid::kStuetzweite));
    }
}

TEST_F(HolzDlgHost, AQ1SpanTypedInTheGeometryGridIsAlsoItsSpanAboutZ) {
    SetData(Open("composite_q1.zvx"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CH1GeomGrid& first = GeometryPage(*m_dialog).Grid(0);
    ASSERT_TRUE(cells.TypeIntoCell(first, CH1GeomGrid::kStuetzweite, 1, "6,5"));
    // leaving the page saves all three grids; the hidden span rows of the others keep out
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    const CH1& h = m_dialog->m_data.m_H1;
    EXPECT_DOUBLE_EQ(h.m_l.GetValue(), 6.5);
    EXPECT_DOUBLE_EQ(h.m_lz.GetValue(), 6.5);
}

TEST_F(HolzDlgHost, ShowingAndLeavingTheGeometryPageKeepsTheStoredParts) {
    for (const char* example : {"composite_q1.zvx", "composite_q2.zvx"}) {
        SCOPED_TRACE(example);
        SetData(Open(example));
        CH1& h = m_dialog->m_data.m_H1;
        std::vector<std::string> before;
        for (int k = 0; k < 3; ++k)
            before.insert(before.end(), {h.Teil(k).Mat, h.Teil(k).Pfami, h.Teil(k).PName});
        const double l = h.m_l.GetValue(), e = h.m_e.GetValue();
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
        std::vector<std::string> after;
        for (int k = 0; k < 3; ++k)
            after.insert(after.end(), {h.Teil(k).Mat, h.Teil(k).Pfami, h.Teil(k).PName});
        EXPECT_EQ(after, before);
        EXPECT_EQ(h.m_l.GetValue(), l);
        EXPECT_EQ(h.m_e.GetValue(), e);
    }
}

TEST_F(HolzDlgHost, AValueInTheOnlyLoadRowAddsARowWithQ1sCellsDisabled) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    h.m_Lasten.resize(2);  // one load entry
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CH1LastGrid& grid = LoadGrid(*m_dialog);
    ASSERT_EQ(grid.GetRowCount(), 2);
    // a zero in the last row adds nothing
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 1, "0"));
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(h.m_Lasten.size(), 2u);
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 1, "10"));
    ASSERT_EQ(grid.GetRowCount(), 3);
    ASSERT_EQ(h.m_Lasten.size(), 3u);
    EXPECT_DOUBLE_EQ(h.m_Lasten[1].N.GetValue(), 10.0);
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(grid.IsCellEnabled(row, 2));  // Vy
        EXPECT_FALSE(grid.IsCellEnabled(row, 5));  // Mz
        EXPECT_TRUE(grid.IsCellEnabled(row, 4));   // My
    }
    // the new entry's formula sees the position's variables like the others
    EXPECT_EQ(h.m_Lasten[2].N.m_pParser, h.m_Lasten[1].N.m_pParser);
}

TEST_F(HolzDlgHost, TheOnlyLoadRowCannotBeDeletedAndAnotherMovesTheLaterUp) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CH1LastGrid& grid = LoadGrid(*m_dialog);
    ASSERT_TRUE(cells.TypeIntoCell(grid, 2, 4, "7"));  // a third entry after the two of the sample
    ASSERT_EQ(h.m_Lasten.size(), 4u);
    h.m_Lasten[3].My = 9.0;
    ui.OnMenu("Lastfall löschen");
    cells.RightClickCell(grid, 2, 1);
    ASSERT_EQ(h.m_Lasten.size(), 3u);
    EXPECT_DOUBLE_EQ(h.m_Lasten[2].My.GetValue(), 9.0);
    EXPECT_EQ(grid.GetRowCount(), 3);
    ui.OnMenu("Lastfall löschen");
    cells.RightClickCell(grid, 2, 1);
    ASSERT_EQ(h.m_Lasten.size(), 2u);
    // the only one left stays, and the user is told
    ui.OnMessageBox("Dieser Lastfall", IDOK);
    ui.OnMenu("Lastfall löschen");
    cells.RightClickCell(grid, 1, 1);
    EXPECT_EQ(h.m_Lasten.size(), 2u);
    EXPECT_EQ(grid.GetRowCount(), 2);
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text, "Dieser Lastfall kann nicht gelöscht werden.");
}

TEST_F(HolzDlgHost, ALoadClassStaysInsideTheListOfANewCode) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    struct Case {
        int radio;
        int kled;      // stored before
        int expected;  // after the code was chosen
        int classes;   // the grid's list
    };
    const Case cases[] = {
        {CH1Einst::kRadioEcNad, 5, 5, 6},  // the wind class of the German annex
        {CH1Einst::kRadioSia, 5, 1, 2},
        {CH1Einst::kRadioDin, 4, 4, 5},
        {CH1Einst::kRadioSia, 4, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
        ui.Click(SettingsItem(CH1Einst::kRadioEc));
        ui.Click(SettingsItem(CH1Einst::kRadioEcNad));  // annex: six classes while kled is set
        h.m_Lasten[1].kled = c.kled;
        ui.Click(SettingsItem(c.radio));
        EXPECT_EQ(h.m_Lasten[1].kled, c.expected);
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
        std::vector<std::string> options;
        LoadGrid(*m_dialog).GetComboOptions(1, CH1LastGrid::kClassColumn, options);
        EXPECT_EQ(static_cast<int>(options.size()), c.classes);
        EXPECT_EQ(LoadGrid(*m_dialog).GetChoiceIndex(1, CH1LastGrid::kClassColumn), c.expected);
    }
}

TEST_F(HolzDlgHost, APickInTheSketchFocusesTheRowOfItsValue) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), "5 Doppel-T unsymmetrisch"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    struct Case {
        int code;
        int grid;
        int row;
    };
    const Case cases[] = {{506, 1, CH1GeomGrid::kHoehe},   {503, 2, CH1GeomGrid::kBreite},
                          {51, 2, CH1GeomGrid::kMaterial}, {901, 0, CH1GeomGrid::kStuetzweite},
                          {504, 0, CH1GeomGrid::kHoehe},   {502, 0, CH1GeomGrid::kBreite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_dialog->OnSectionPick(c.code);
        int row = -1, col = -1;
        EXPECT_TRUE(GeometryPage(*m_dialog).Grid(c.grid).GetFocusCell(row, col));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, 1);
    }
    // a steel second part (the second box section's part 2 may be of steel) goes to its profile
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), "6 Hohlkasten 2"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    const auto steel = std::find(h.m_Teil2.Kategorien.begin(), h.m_Teil2.Kategorien.end(), "Stahl");
    ASSERT_NE(steel, h.m_Teil2.Kategorien.end());
    h.m_Teil2.Kat = static_cast<int>(steel - h.m_Teil2.Kategorien.begin());
    ASSERT_TRUE(h.m_Teil2.IsSteel());
    m_dialog->OnSectionPick(603);
    int row = -1, col = -1;
    EXPECT_TRUE(GeometryPage(*m_dialog).Grid(1).GetFocusCell(row, col));
    EXPECT_EQ(row, CH1GeomGrid::kProfil);
    // while the results show, a pick does nothing
    GeometryPage(*m_dialog).Grid(0).GotoCell(CH1GeomGrid::kMaterial, 1);
    ResultsPage(*m_dialog).ShowWindow(SW_SHOW);
    m_dialog->OnSectionPick(901);
    EXPECT_TRUE(GeometryPage(*m_dialog).Grid(0).GetFocusCell(row, col));
    EXPECT_EQ(row, CH1GeomGrid::kMaterial);
}

TEST_F(HolzDlgHost, TheResultsTreeKeepsItsLoadEntriesInItsItemsNotInTheirTexts) {
    SetData(Open("composite_q2.zvx"));
    // the results of the sample as stored (the results tab's calculation is the edit tests')
    m_dialog->m_data.ReadResults(m_documents.back());
    CH1Ergs& page = ResultsPage(*m_dialog);
    m_dialog->Page(1)->ShowWindow(SW_HIDE);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_NE(page.m_strValues.find("ef. Iz = "), std::string::npos) << page.m_strValues;
    const HWND tree = page.m_tree.GetSafeHwnd();
    struct Case {
        const char* path;
        LPARAM data;
    };
    const Case cases[] = {
        {"Ergebnisse\\Querschnittswerte", CH1Ergs::ItemData(0, CH1Ergs::kSketch)},
        {"Ergebnisse\\Einheitsspannungen", CH1Ergs::ItemData(0, CH1Ergs::kUnitStresses)},
        {"Ergebnisse\\Extremale Ergebnisse\\Auslastungen", CH1Ergs::ItemData(0, CH1Ergs::kUtilisation)},
        {"Ergebnisse\\Lastfall 1\\Spannungen überlagert", CH1Ergs::ItemData(1, CH1Ergs::kStresses3D)},
        {"Ergebnisse\\Lastfall 1\\Spannungen richtungsweise", CH1Ergs::ItemData(1, CH1Ergs::kStresses)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(ui.SelectPath(tree, c.path));
        EXPECT_EQ(page.m_tree.GetItemData(page.m_tree.GetSelectedItem()), c.data);
        EXPECT_EQ(m_preview->m_tab.GetCurSel(), c.data % 256 == CH1Ergs::kStresses3D ? 0 : 1);
    }
    // a renamed item (another language) shows the same; an entry the list lost since the tree
    // was built shows the extreme results instead of reading past the list
    HTREEITEM item = page.m_tree.GetSelectedItem();
    page.m_tree.SetItemText(item, "Stresses");
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Querschnittswerte"));
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Lastfall 1\\Stresses"));
    EXPECT_EQ(page.ShownResult(), (std::pair<int, int>{1, CH1Ergs::kStresses}));
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Querschnittswerte"));
    m_dialog->m_data.m_H1.m_Lasten.resize(1);
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Lastfall 1\\Stresses"));
    EXPECT_EQ(page.ShownResult(), (std::pair<int, int>{0, CH1Ergs::kStresses}));
}

// ---- The wall panel's settings and geometry pages ----------------------------------------------

CT1Rippen& PanelGeometry(CHolzDlg& dialog) {
    return *static_cast<CT1Rippen*>(dialog.Page(5));
}
HWND PanelSettingsItem(CHolzDlg& dialog, int id) {
    return CUiDriver::Item(*dialog.Page(4), id);
}

TEST_F(HolzDlgHost, APanelTooNarrowForItsRibsIsRefusedAndAWiderOneAccepted) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1TafelGeomGrid& panel = PanelGeometry(*m_dialog).m_panel;
    // two middle ribs 62.5 cm apart, the first 62.5 cm in, ribs 10 cm wide: 62.5 + 62.5 + 5 + 10 = 140 cm
    p.Rand = 10.0;
    p.Mitte = 10.0;
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kBreite, 1, "150"));
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kRippen, 1, "2"));
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kAm, 1, "62,5"));
    ASSERT_EQ(p.Rippen, 2);
    struct Case {
        const char* width;
        double kept;
        bool refused;
    };
    const Case cases[] = {{"130", 150.0, true}, {"140", 140.0, false}, {"139,9", 140.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::size_t boxes = ui.Boxes().size();
        ui.OnMessageBox("Die Tafelbreite ist zu klein", IDOK);
        ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kBreite, 1, c.width));
        EXPECT_DOUBLE_EQ(p.Tafel.Breite.GetValue(), c.kept);
        EXPECT_EQ(ui.Boxes().size() > boxes, c.refused);
        EXPECT_EQ(panel.GetItemText(CT1TafelGeomGrid::kBreite, 1), Format("%.1lf cm", c.kept));
    }
}

TEST_F(HolzDlgHost, AHeadAndFootRibTallerThanThePanelAreRefused) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1GeomGrid& ribs = PanelGeometry(*m_dialog).m_ribs;
    CT1TafelGeomGrid& panel = PanelGeometry(*m_dialog).m_panel;
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kHoehe, 1, "15"));
    ASSERT_TRUE(cells.TypeIntoCell(ribs, CT1GeomGrid::kSchwelle, 1, "6"));
    ui.OnMessageBox("Die Tafelhöhe ist zu klein", IDOK);
    ASSERT_TRUE(cells.TypeIntoCell(ribs, CT1GeomGrid::kRaehm, 1, "10"));
    EXPECT_DOUBLE_EQ(p.Raehm.GetValue(), 6.0);
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kHoehe, 1, "16"));
    ASSERT_TRUE(cells.TypeIntoCell(ribs, CT1GeomGrid::kRaehm, 1, "10"));
    EXPECT_DOUBLE_EQ(p.Raehm.GetValue(), 10.0);
}

TEST_F(HolzDlgHost, OnePlankedSideHidesTheSecondSidesRows) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
    ui.Click(PanelSettingsItem(*m_dialog, CT1Einst::kRadioOneSide));
    EXPECT_EQ(p.Seiten, 0);
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1PlankGrid& planking = PanelGeometry(*m_dialog).m_planking;
    EXPECT_FALSE(planking.IsRowShown(CT1PlankGrid::kMaterial2));
    EXPECT_FALSE(planking.IsRowShown(CT1PlankGrid::kDicke2));
    EXPECT_EQ(planking.GetText(CT1PlankGrid::kMaterial1, 0), "Material");
    EXPECT_EQ(planking.GetText(CT1PlankGrid::kDicke1, 0), "Dicke");
    EXPECT_FALSE(planking.IsRowShown(CT1PlankGrid::kVorgebohrt));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
    ui.Click(PanelSettingsItem(*m_dialog, CT1Einst::kRadioBothSides));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_TRUE(planking.IsRowShown(CT1PlankGrid::kMaterial2));
    EXPECT_EQ(planking.GetText(CT1PlankGrid::kMaterial1, 0), "Material Seite 1");
}

TEST_F(HolzDlgHost, APickInThePanelSketchFocusesTheCellOfItsValue) {
    SetData(Open("wall_panel.zvx"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1Rippen& page = PanelGeometry(*m_dialog);
    struct Case {
        int code;
        CGridCtrl* grid;
        int row;
    };
    const Case cases[] = {{16, &page.m_ribs, CT1GeomGrid::kMaterial},
                          {11, &page.m_ribs, CT1GeomGrid::kRand},
                          {22, &page.m_panel, CT1TafelGeomGrid::kHoehe},
                          {31, &page.m_planking, CT1PlankGrid::kDicke1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_dialog->m_data.OnViewPick(c.code);
        const CCellID focus = c.grid->GetFocusCell();
        EXPECT_EQ(focus.row, c.row);
        EXPECT_EQ(focus.col, 1);
    }
    // a code outside the table moves nothing
    m_dialog->m_data.OnViewPick(17);
    EXPECT_EQ(page.m_planking.GetFocusCell().row, CT1PlankGrid::kDicke1);
}

TEST_F(HolzDlgHost, PanelSpacingsAreCorrectedToTheLimitsOfTheirPlankingAndFastener) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    CVerbind& v = p.m_Verbind;
    v.FillKindList(121);
    const auto kindIndex = [&](const char* kind) {
        const auto at = std::find(v.m_Kinds.begin(), v.m_Kinds.end(), kind);
        EXPECT_NE(at, v.m_Kinds.end()) << kind;
        return static_cast<int>(at - v.m_Kinds.begin());
    };
    struct Case {
        const char* name;
        const char* board;
        const char* kind;
        const char* entry;
        double before, after;  // every spacing; after = -1: the group's computed minimum
    };
    const Case cases[] = {
        // 60 d = 60 × 0.5 cm = 30 cm, at most 20 cm for screws on gypsum
        {"screws on gypsum", "GK", "Schrauben", "5 mm", 25.0, 20.0},
        // 60 d = 18.6 cm, at most 15 cm for nails
        {"nails on gypsum", "GK", "Nägel", "3.1 x 80", 20.0, 15.0},
        {"nails on OSB", "O3", "Nägel", "3.1 x 80", 20.0, 15.0},
        {"a spacing inside the limits", "O3", "Nägel", "3.1 x 80", 7.5, 7.5},
        {"closer than the fastener allows", "O3", "Nägel", "3.1 x 80", 0.5, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v.m_nKind = kindIndex(c.kind);
        v.FillTypeList(false);
        v.m_nType = 0;
        p.FillDiameterList(false);
        const auto known = std::find(v.m_Diameters.begin(), v.m_Diameters.end(), c.entry);
        if (known == v.m_Diameters.end()) v.m_Diameters.push_back(c.entry);
        v.m_nDiameter = static_cast<int>(std::find(v.m_Diameters.begin(), v.m_Diameters.end(), c.entry) -
                                         v.m_Diameters.begin());
        p.Tafel.ArtBepl1 = c.board;
        for (CDouble* s : {&p.Tafel.AbstandR, &p.Tafel.AbstandM, &p.Tafel.AbstandF, &p.Tafel.AbstandK})
            *s = c.before;
        const bool changed = CorrectPanelSpacings(p);
        // the lower bound is the minimum the group computed for its fastener, not its 2 cm default
        const double expected = c.after >= 0 ? c.after : v.min_aup.GetValue();
        if (c.after < 0) {
            EXPECT_GT(expected, v.aup.GetValue());
        }
        EXPECT_EQ(changed, expected != c.before);
        for (const CDouble* s : {&p.Tafel.AbstandR, &p.Tafel.AbstandM, &p.Tafel.AbstandF, &p.Tafel.AbstandK})
            EXPECT_DOUBLE_EQ(s->GetValue(), expected);
    }
}

// ---- The wall panel's loads and results pages ----------------------------------------------------

CT1LastGrid& PanelLoads(CHolzDlg& dialog) {
    return static_cast<CT1Last*>(dialog.Page(6))->m_grid;
}
CT1Ergs& PanelResults(CHolzDlg& dialog) {
    return *static_cast<CT1Ergs*>(dialog.Page(7));
}

// The stored loads, attribute by attribute, as the document holds them.
std::vector<std::string> StoredLoads(ZVHANDLE document) {
    std::vector<std::string> loads;
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    const ZVHANDLE list = ZVDOM_FindFirstChild(input, "Lasten");
    for (ZVHANDLE l = ZVDOM_FindFirstChild(list, "last"); l != 0; l = ZVDOM_FindNextChild(l, "last")) {
        std::string text;
        for (const char* key : {"einwirkung", "Lastfall", "Text", "Laenge", "qa", "Richtung", "art"})
            text += std::string(key) + "=" + ZVDOM_GetString(l, key) + " ";
        loads.push_back(text);
    }
    return loads;
}

TEST_F(HolzDlgHost, ShowingAndLeavingThePanelsLoadPageKeepsEveryStoredLoad) {
    const ZVHANDLE document = Open("wall_panel.zvx");
    // loads the grid cannot show as they are: a line load acting horizontally, a point load
    // without a direction of the wall's plane, a self weight with a value, a formula
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    const ZVHANDLE list = ZVDOM_FindFirstChild(input, "Lasten");
    ZVHANDLE l = ZVDOM_FindFirstChild(list, "last");
    ASSERT_NE(l, 0u);
    ZVDOM_SetInt(l, "qa", 3);  // the self weight
    l = ZVDOM_FindNextChild(l, "last");
    ZVDOM_SetInt(l, "Richtung", 1);  // the line load
    l = ZVDOM_FindNextChild(l, "last");
    ZVDOM_SetInt(l, "art", 3);       // a point load ...
    ZVDOM_SetInt(l, "Richtung", 0);  // ... across the wall
    l = ZVDOM_FindNextChild(l, "last");
    ZVDOM_SetInt(l, "einwirkung", 7);  // an action the combinations do not hold
    SetData(document);
    GetData(document);
    const std::vector<std::string> before = StoredLoads(document);
    ASSERT_EQ(before.size(), 5u);
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CT1LastGrid& grid = PanelLoads(*m_dialog);
    EXPECT_EQ(grid.m_loads.size(), 5u);
    EXPECT_EQ(grid.GetItemText(4, 1), "7");
    EXPECT_EQ(grid.GetItemText(5, 1), grid.m_actionList.at(2));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
    GetData(document);
    EXPECT_EQ(StoredLoads(document), before);
}

TEST_F(HolzDlgHost, TheLoadGridShowsEachPanelLoadByItsType) {
    SetData(Open("wall_panel.zvx"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CT1LastGrid& grid = PanelLoads(*m_dialog);
    struct Case {
        const char* type;
        const char* direction;
        bool directionOpen, positionOpen;
        const char* value;
    };
    // the sample: self weight, a line load, a second line load, a point load in the wall's
    // plane, an area load
    const Case cases[] = {
        {"Eigengewicht", "Z-Richtung", false, false, ""},  // no value of its own
        {"Gleichlast", "Z-Richtung", false, false, "6.00 kN/m"},
        {"Gleichlast", "Z-Richtung", false, false, "4.00 kN/m"},
        {"Einzellast", "X-Richtung", true, false, "6.00 kN"},
        {"Flächenlast", "Y-Richtung", false, false, "0.50 kN/m²"},
    };
    for (int row = 1; row <= 5; ++row) {
        const Case& c = cases[row - 1];
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.GetItemText(row, CT1LastGrid::kTypeColumn), c.type);
        EXPECT_EQ(grid.GetItemText(row, CT1LastGrid::kDirectionColumn), c.direction);
        EXPECT_EQ(grid.IsCellEnabled(row, CT1LastGrid::kDirectionColumn) != 0, c.directionOpen);
        EXPECT_EQ(grid.IsCellEnabled(row, CT1LastGrid::kOffsetColumn) != 0, c.positionOpen);
        EXPECT_EQ(grid.GetItemText(row, CT1LastGrid::kValueColumn), c.value);
    }
    // a point load offers the directions of the wall's plane only, the self weight only Z
    std::vector<std::string> options;
    grid.GetComboOptions(4, CT1LastGrid::kDirectionColumn, options);
    EXPECT_EQ(options, (Texts{"X-Richtung", "Z-Richtung"}));
    grid.GetComboOptions(1, CT1LastGrid::kDirectionColumn, options);
    EXPECT_EQ(options, (Texts{"Z-Richtung"}));
    EXPECT_EQ(grid.GetItemText(0, 1), "Einw");
    EXPECT_EQ(grid.GetItemText(0, CT1LastGrid::kValueColumn), "P");
    // the four types of the panel, the self weight only where it is offered
    grid.GetComboOptions(2, CT1LastGrid::kTypeColumn, options);
    EXPECT_EQ(options, (Texts{"Gleichlast", "Einzellast", "Eigengewicht", "Flächenlast"}));
    grid.OfferSelfWeight(FALSE);
    grid.GetComboOptions(2, CT1LastGrid::kTypeColumn, options);
    EXPECT_EQ(options, (Texts{"Gleichlast", "Einzellast", "Flächenlast"}));
}

TEST_F(HolzDlgHost, AValueInTheLastLoadRowAddsALineLoadAndItsLoadCase) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CT1LastGrid& grid = PanelLoads(*m_dialog);
    const std::size_t loads = p.m_aLasten.size();
    const int last = static_cast<int>(loads) + 1;
    ASSERT_TRUE(cells.TypeIntoCell(grid, last, CT1LastGrid::kValueColumn, "2,5"));
    ASSERT_EQ(p.m_aLasten.size(), loads + 1);
    const CHOLZT1_Last1Type& added = p.m_aLasten.back();
    EXPECT_EQ(added.kind, 0);
    EXPECT_EQ(added.Richtung, 2);
    EXPECT_DOUBLE_EQ(added.qa.GetValue(), 2.5);
    EXPECT_EQ(added.einwirkung, p.m_aLasten[loads - 1].einwirkung);  // the row above's action
    EXPECT_EQ(added.Lastfall, 1);
    EXPECT_EQ(grid.GetRowCount(), last + 2);
    // its load case moved to 4: the position's load cases follow the loads
    ASSERT_TRUE(cells.TypeIntoCell(grid, last, 2, "4"));
    EXPECT_EQ(p.m_aLasten.back().Lastfall, 4);
    const CLKData& lk = m_dialog->m_data.m_lkData;
    std::vector<int> cases;
    for (const CLKData::LK_LastfallType& c : lk.m_aLastfaelle) cases.push_back(c.lf);
    EXPECT_EQ(cases, (std::vector<int>{1, 2, 3, 4}));
    // the other loads kept theirs
    EXPECT_EQ(p.m_aLasten[0].Lastfall, 1);
    EXPECT_DOUBLE_EQ(p.m_aLasten[1].qa.GetValue(), 6.0);
}

TEST_F(HolzDlgHost, ALoadsTypeAndDirectionChooseItsRecordAndItsOpenCells) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CT1LastGrid& grid = PanelLoads(*m_dialog);
    const int row = 2;  // the first line load, 6 kN/m
    struct Step {
        const char* type;       // chosen in the type column, or null
        const char* direction;  // then chosen in the direction column, or null
        int kind, richtung;
        double qa;
        bool positionOpen;
    };
    const Step steps[] = {
        {"Einzellast", nullptr, 1, 2, 6.0, true},    {nullptr, "X-Richtung", 1, 1, 6.0, false},
        {nullptr, "Z-Richtung", 1, 2, 6.0, true},    {"Flächenlast", nullptr, 3, 0, 6.0, false},
        {"Eigengewicht", nullptr, 2, 2, 0.0, false}, {"Gleichlast", nullptr, 0, 2, 0.0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.type ? s.type : s.direction);
        if (s.type) {
            ASSERT_TRUE(cells.ChooseCellOption(grid, row, CT1LastGrid::kTypeColumn, s.type));
        }
        if (s.direction) {
            ASSERT_TRUE(cells.ChooseCellOption(grid, row, CT1LastGrid::kDirectionColumn, s.direction));
        }
        const CHOLZT1_Last1Type& r = p.m_aLasten[1];
        EXPECT_EQ(r.kind, s.kind);
        EXPECT_EQ(r.Richtung, s.richtung);
        EXPECT_DOUBLE_EQ(r.qa.GetValue(), s.qa);
        EXPECT_EQ(grid.IsCellEnabled(row, CT1LastGrid::kOffsetColumn) != 0, s.positionOpen);
        EXPECT_EQ(grid.IsCellEnabled(row, CT1LastGrid::kDirectionColumn) != 0, s.kind == 1);
    }
    EXPECT_EQ(p.m_aLasten[1].Text, "Decke und Dach, ständig");
}

TEST_F(HolzDlgHost, DeletingAndCopyingALoadActOnItsRecord) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CT1LastGrid& grid = PanelLoads(*m_dialog);
    std::vector<std::string> texts;
    for (const CHOLZT1_Last1Type& l : p.m_aLasten) texts.push_back(l.Text);
    ui.OnMenu("Last löschen");
    cells.RightClickCell(grid, 2, 3);
    texts.erase(texts.begin() + 1);
    std::vector<std::string> after;
    for (const CHOLZT1_Last1Type& l : p.m_aLasten) after.push_back(l.Text);
    EXPECT_EQ(after, texts);
    EXPECT_EQ(grid.m_loads.size(), texts.size());
    ui.OnMenu("Last kopieren");
    cells.RightClickCell(grid, 3, 3);
    texts.insert(texts.begin() + 3, texts[2]);
    after.clear();
    for (const CHOLZT1_Last1Type& l : p.m_aLasten) after.push_back(l.Text);
    EXPECT_EQ(after, texts);
    EXPECT_EQ(grid.GetItemText(4, 3), texts[3]);
    // leaving the page keeps what the menu did
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_EQ(p.m_aLasten.size(), texts.size());
}

TEST_F(HolzDlgHost, TheActionsDialogCancelledLeavesTheLoadCasesOfThePanel) {
    SetData(Open("wall_panel.zvx"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CLKData& lk = m_dialog->m_data.m_lkData;
    const std::size_t actions = lk.m_aEinw.size();
    lk.m_aLastfaelle.push_back({9, 1});  // a load case no load has
    int opened = 0;
    ui.OnModal(kLKDlgTemplate, [&](CDialog& d) {
        ++opened;
        d.EndDialog(IDCANCEL);
    });
    ui.Click(CUiDriver::Item(*m_dialog->Page(6), CT1Last::kActionsButton));
    EXPECT_EQ(opened, 1);
    std::vector<int> cases;
    for (const CLKData::LK_LastfallType& c : lk.m_aLastfaelle) cases.push_back(c.lf);
    EXPECT_EQ(cases, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lk.m_aEinw.size(), actions);
}

TEST_F(HolzDlgHost, TheValueTransferReloadsThePanelsPagesOnlyWhenTakenOver) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CT1LastGrid& grid = PanelLoads(*m_dialog);
    // a value typed and not yet left goes into the panel before the dialog opens
    ASSERT_TRUE(cells.TypeIntoCell(grid, 2, CT1LastGrid::kValueColumn, "7,5"));
    EXPECT_DOUBLE_EQ(p.m_aLasten[1].qa.GetValue(), 7.5);
    p.m_aLasten[0].Text = "Eigengewicht der Wand";  // as a taken-over value would change it
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        int opened = 0;
        ui.OnModal(kImportValTemplate, [&](CDialog& d) {
            ++opened;
            d.EndDialog(answer);
        });
        ui.Click(CUiDriver::Item(*m_dialog->Page(6), CT1Last::kTransferButton));
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(grid.GetItemText(1, 3), answer == IDOK ? "Eigengewicht der Wand" : "Eigengewicht");
        EXPECT_DOUBLE_EQ(p.m_aLasten[1].qa.GetValue(), 7.5);
    }
}

// The storey's actions dialog from both load pages: the last action deleted, then Cancel or
// OK pressed.
TEST_F(HolzDlgHost, TheStoreysActionsDialogKeepsTheActionsOnCancelAndTakesTheEditOnOk) {
    struct Case {
        int tab;
        int button;
    };
    const Case cases[] = {{6, CT2Last::kActionsButton}, {7, CT2LastH::kActionsButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SetData(Open("storey_t2.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), c.tab));
        ExpectActionsDialogCancelKeepsAndOkTakes(ui, cells, m_dialog->m_data.m_lkData, [&] {
            ui.Click(CUiDriver::Item(*m_dialog->Page(m_dialog->SlotOnTab(c.tab)), c.button));
        });
    }
}

// Enter and Escape on a page, the focus on one of its controls: nothing closes, nothing hides.
void PressEnterAndEscape(CUiDriver& ui, CHolzDlg& dialog, int slot, int control) {
    for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(dialog.Page(slot)->IsWindowVisible());
        ui.Focus(CUiDriver::Item(*dialog.Page(slot), control));
        ui.Key(key);
        EXPECT_TRUE(dialog.Page(slot)->IsWindowVisible());
        EXPECT_TRUE(dialog.IsWindowVisible());
    }
}

TEST_F(HolzDlgHost, EscapeAndEnterOnThePanelsLoadPageCloseNothingAndKeepTheLoads) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    const std::size_t loads = p.m_aLasten.size();
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    PressEnterAndEscape(ui, *m_dialog, 6, CT1Last::kActionsButton);
    EXPECT_EQ(p.m_aLasten.size(), loads);
}

// Results of three combinations set out by hand: the second is no design situation of the
// ultimate limit state and gets no item, the numbers of the others count it all the same.
class PanelResultsPage : public HolzDlgHost {
protected:
    void SetUp() override {
        HolzDlgHost::SetUp();
        SetData(Open("wall_panel.zvx"));
        CT1& p = m_dialog->m_data.m_T1;
        p.Rippen = 2;
        p.m_aErgs.assign(3, CHOLZT12_Ergs{});
        p.m_aSNLK.assign(3, CT1::HOLZT1_SN{});
        const char* situations[] = {"Ed", "Ed,perm", "Ed,A"};
        for (int c = 0; c < 3; ++c) {
            p.m_aSNLK[static_cast<std::size_t>(c)].art = situations[c];
            // every value names its combination and key: 100 c + key / 1000
            for (int key = 2; key < 112; ++key)
                p.m_aErgs[static_cast<std::size_t>(c)][key] = 100 * c + key / 1000.0;
            p.m_aErgs[static_cast<std::size_t>(c)][58] = 0.2 + 0.1 * c;
            p.m_aErgs[static_cast<std::size_t>(c)][59] = 0.1;
        }
        for (const int key : CT1::kDecisiveKeys) p.Decisive(key) = 2;
        p.Decisive(80) = 0;  // the vertical shear of planking 1 governs in the first
        m_dialog->Page(2)->ShowWindow(SW_HIDE);
        PanelResults(*m_dialog).ShowWindow(SW_SHOW);
    }
    CT1Ergs& Page() { return PanelResults(*m_dialog); }
    // The rows shown and their values.
    std::vector<std::pair<int, std::string>> Shown() {
        std::vector<std::pair<int, std::string>> rows;
        for (int row = 0; row < CT1Ergs::kRows; ++row)
            if (Page().m_grid.IsRowShown(row)) rows.emplace_back(row, Page().m_grid.GetItemText(row, 1));
        return rows;
    }
};

TEST_F(PanelResultsPage, TheTreeNamesTheCombinationsOfTheUltimateLimitStateByTheirNumber) {
    const Texts paths = CUiDriver::TreePaths(Page().m_tree.GetSafeHwnd());
    for (const char* path :
         {"Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen",
          "Ergebnisse\\Extremale Ergebnisse\\Querpressung Mittelrippen",
          "Ergebnisse\\Kollektiv 1\\Beplankung horizontal", "Ergebnisse\\Kollektiv 3\\Zug in den Rippen"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
    for (const std::string& path : paths) EXPECT_EQ(path.find("Kollektiv 2"), std::string::npos) << path;
    EXPECT_TRUE(m_dialog->m_data.m_T1.bShowChart);
    // the middle ribs' item is named by their number; a panel without has none
    m_dialog->m_data.m_T1.Rippen = 0;
    m_dialog->Page(7)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(m_dialog->m_data.m_T1.bShowChart);
    Page().ShowWindow(SW_SHOW);
    for (const std::string& path : CUiDriver::TreePaths(Page().m_tree.GetSafeHwnd()))
        EXPECT_EQ(path.find("Querpressung Mittel"), std::string::npos) << path;
}

TEST_F(PanelResultsPage, AnItemShowsTheRowsAndValuesOfItsCheck) {
    using Rows = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* path;
        Rows rows;
    };
    const Case cases[] = {
        // shares of the vertical load, both sides planked: 1 - 0.4 - 0.1, 0.4, 0.1
        {"Ergebnisse\\Kollektiv 3", {{0, ""}, {1, "50.00%"}, {3, "40.00%"}, {4, "10.00%"}}},
        {"Ergebnisse\\Extremale Ergebnisse", {}},
        // under the extremes each value comes from its governing combination (here the third)
        {"Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen",
         {{5, ""}, {6, "200.02 kN"}, {7, "200.03 kN"}, {8, "200.02"}, {9, "200.03"}}},
        {"Ergebnisse\\Kollektiv 1\\Zug in den Rippen", {{10, ""}, {11, "0.01 N/mm²"}}},
        // two middle ribs: the group's title for more than one
        {"Ergebnisse\\Kollektiv 1\\Querpressung Mittelrippen", {{16, ""}, {17, "0.01"}, {18, "0.01 cm²"}}},
        // planking 1 governed by the first combination, planking 2 by the third; N/m
        {"Ergebnisse\\Extremale Ergebnisse\\Beplankung vertikal",
         {{19, ""}, {20, "52.00 N/m"}, {21, "48.00 N/m"}, {22, "200053.00 N/m"}, {23, "200049.00 N/m"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), c.path));
        EXPECT_EQ(Shown(), c.rows);
    }
}

TEST_F(PanelResultsPage, EscapeAndEnterOnTheTreeCloseNothing) {
    PressEnterAndEscape(ui, *m_dialog, 7, CT1Ergs::kTree);
    EXPECT_TRUE(m_dialog->m_data.m_T1.bShowChart);
}

TEST_F(PanelResultsPage, AnItemOfResultsNoLongerHeldShowsNothingInsteadOfReadingPastThem) {
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), "Ergebnisse\\Kollektiv 1"));
    p.m_aErgs.resize(1);
    p.Decisive(78) = 5;  // a stored decisive index beyond the results
    for (const char* path : {"Ergebnisse\\Kollektiv 3\\Knicken der Rippen", "Ergebnisse\\Kollektiv 3",
                             "Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), path));
        EXPECT_TRUE(Shown().empty());
    }
    // the preview's sketch with the chart of the extremes draws what it can
    EXPECT_NO_THROW(p.DrawSystem());
    // one planked side: the share of the one planking
    p.Seiten = 0;
    ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), "Ergebnisse\\Kollektiv 1"));
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, std::string>>{{0, ""}, {1, "80.00%"}, {2, "20.00%"}}));
}

// ---- The storey page and the wall tools of the preview ------------------------------------------

TEST(SnapToRaster, TheNearestMultipleOnEitherSideOfZero) {
    struct Case {
        double v, raster, snapped;
    };
    const Case cases[] = {
        {12.4, 5, 10},
        {17.5, 5, 20},
        {7.5, 5, 10},
        {7.4, 5, 5},
        {0, 5, 0},
        {-8, 5, -10},
        {-7.4, 5, -5},
        {-2.4, 5, 0},
        {-12.6, 5, -15},
        {101, 25, 100},
        {3.3, 0, 3.3},
        {3.3, -5, 3.3},
        {3.3, std::nan(""), 3.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%g with %g", c.v, c.raster));
        EXPECT_DOUBLE_EQ(SnapToRaster(c.v, c.raster), c.snapped);
    }
}

HWND PreviewItem(CTramvelPreview& preview, int id) {
    return CUiDriver::Item(preview, id);
}

class StoreyTools : public HolzDlgHost {
protected:
    void SetUp() override {
        HolzDlgHost::SetUp();
        SetData(Open("storey_t2.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
        ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    }
    CT2& Storey() { return m_dialog->m_data.m_T2; }
    CT2GeschGrid& Walls() { return m_dialog->StoreyPage()->m_walls; }
    void Press(int button) { ui.Click(PreviewItem(*m_preview, button)); }
};

TEST_F(StoreyTools, TheWallButtonsShowOnTheStoreysPlanOnly) {
    for (const int id :
         {CTramvelPreview::kWallInput, CTramvelPreview::kWallNumber, CTramvelPreview::kRasterEdit})
        EXPECT_TRUE(IsWindowVisible(PreviewItem(*m_preview, id))) << id;
    Press(CTramvelPreview::kWallInput);
    EXPECT_TRUE(m_preview->m_bInput);
    // the 3D view ends the input, delete and thickness modes, not the change mode
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 0));
    EXPECT_FALSE(m_preview->m_bInput);
    EXPECT_FALSE(IsWindowVisible(PreviewItem(*m_preview, CTramvelPreview::kWallInput)));
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    Press(CTramvelPreview::kWallChange);
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 0));
    EXPECT_TRUE(m_preview->m_bChange);
    // another page hides them
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 0));
    EXPECT_FALSE(IsWindowVisible(PreviewItem(*m_preview, CTramvelPreview::kWallInput)));
}

TEST_F(StoreyTools, TwoClicksDrawAWallOnTheRaster) {
    const int walls = Storey().WallCount();
    Press(CTramvelPreview::kWallInput);
    // a click near (10 cm, 20 cm), as near as the pixels of this plan allow (the exact case
    // is SnapToRaster's and the edit script's)
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 11, 19));
    ASSERT_EQ(Storey().WallCount(), walls + 1);
    const CHOLZT2_Waende& w = Storey().Wall(walls + 1);
    EXPECT_DOUBLE_EQ(w.xA.GetValue(), 0.10);
    EXPECT_DOUBLE_EQ(w.yA.GetValue(), 0.20);
    EXPECT_EQ(Walls().GetRowCount(), walls + 2);
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 300, 20));
    // the end lies on the raster too, and the length follows from the stored ends
    const double xE = w.xE.GetValue() * 100, yE = w.yE.GetValue() * 100;
    EXPECT_DOUBLE_EQ(xE, SnapToRaster(xE, 5.0));
    EXPECT_DOUBLE_EQ(yE, 20.0);
    EXPECT_NEAR(w.Laenge, std::hypot(xE - 10, yE - 20), 1e-9);
    EXPECT_TRUE(m_preview->m_bFirstPending);
    EXPECT_EQ(Walls().GetItemText(walls + 1, CT2GeschGrid::kXA), "0.10 m");
}

TEST_F(StoreyTools, SwitchingTheInputOffAfterOneClickRemovesTheHalfDrawnWall) {
    const int walls = Storey().WallCount();
    Press(CTramvelPreview::kWallInput);
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 100, 100));
    ASSERT_EQ(Storey().WallCount(), walls + 1);
    Press(CTramvelPreview::kWallInput);
    EXPECT_EQ(Storey().WallCount(), walls);
    EXPECT_EQ(Walls().GetRowCount(), walls + 1);
}

TEST_F(StoreyTools, DeletingAPickedWallAsksFirst) {
    const int walls = Storey().WallCount();
    const double secondX = Storey().Wall(3).xA.GetValue();
    Press(CTramvelPreview::kWallDelete);
    ui.OnMessageBox("Sind sie sicher", IDNO);
    ASSERT_TRUE(graph.ClickPick(m_preview->m_graph2D, 102));
    EXPECT_EQ(Storey().WallCount(), walls);
    ui.OnMessageBox("Sind sie sicher", IDYES);
    ASSERT_TRUE(graph.ClickPick(m_preview->m_graph2D, 102));
    ASSERT_EQ(Storey().WallCount(), walls - 1);
    EXPECT_DOUBLE_EQ(Storey().Wall(2).xA.GetValue(), secondX);
    EXPECT_EQ(Walls().GetRowCount(), walls);
}

TEST_F(StoreyTools, AMovedWallEndTakesTheMovedWallsLabelBackNotAnotherOne) {
    CT2& st = Storey();
    st.Wall(0).mx = 7;  // the placeholder record, which no click may touch
    st.Wall(3).mx = 123;
    st.Wall(3).my = 456;
    Press(CTramvelPreview::kWallChange);
    m_dialog->m_data.OnViewPick(103);
    EXPECT_EQ(m_preview->m_nChangeState, 1);
    EXPECT_EQ(m_preview->m_nSelectedWall, 3);
    m_dialog->m_data.OnViewPick(1031);  // the start point's grip
    EXPECT_EQ(m_preview->m_nChangeState, 2);
    // a free spot of the plan: a click on a wall would pick that wall next
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 150, 300));
    EXPECT_DOUBLE_EQ(st.Wall(3).xA.GetValue(), 1.50);
    EXPECT_DOUBLE_EQ(st.Wall(3).yA.GetValue(), 3.00);
    EXPECT_EQ(m_preview->m_nChangeState, 0);
    EXPECT_EQ(st.Wall(0).mx, 7);
    // the plan put the label beside the wall again
    EXPECT_NE(st.Wall(3).mx, 123);
    EXPECT_NE(st.Wall(3).my, 456);
}

TEST_F(StoreyTools, AValueInTheLastWallRowAddsAWall) {
    const int walls = Storey().WallCount();
    ASSERT_TRUE(cells.TypeIntoCell(Walls(), walls, CT2GeschGrid::kXE, "0"));
    EXPECT_EQ(Storey().WallCount(), walls);
    ASSERT_TRUE(cells.TypeIntoCell(Walls(), walls, CT2GeschGrid::kXE, "4,5"));
    EXPECT_EQ(Storey().WallCount(), walls + 1);
    EXPECT_DOUBLE_EQ(Storey().Wall(walls).xE.GetValue(), 4.5);
    // leaving the page removes the wall never placed
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 0));
    EXPECT_EQ(Storey().WallCount(), walls);
}

// Whether the storey's input check refuses a solid wall without material (message 121).
bool LacksSolidMaterial(CT2& storey) {
    CPlauCtrlV2 list;
    storey.CheckPlausibility(list);
    for (int i = 0; i < list.GetMessageCount(); ++i)
        if (list.GetMessage(i).strText == storey.GetMessage(121)) return true;
    return false;
}

TEST_F(StoreyTools, TheMaterialButtonOfASolidWallAsksBeforeItsLoadsGo) {
    enum class Answer { kNone, kNo, kYes };
    struct Case {
        const char* name;
        bool defined;   // wall 1 solid with normal concrete C30/37 and without loads before
        Answer answer;  // to the question (none: not asked)
        bool ok;        // the dialog closed by OK after concrete C20/25 was chosen; else masonry, no OK
        bool opened;
        int massiv, def, art, mat, loads;
        double modulus;
    };
    const Case cases[] = {
        {"no keeps the loads and makes a timber wall again", false, Answer::kNo, true, false, 0, 0, 0, 0, 2,
         0},
        {"yes deletes the wall's loads and OK defines the wall", false, Answer::kYes, true, true, 1, 1, 1, 0,
         0, 30000},
        {"a wall without loads is not asked about; a run not ended by OK keeps the definition", true,
         Answer::kNone, false, true, 1, 1, 1, 2, 0, 33000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetData(Open("storey_t2.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
        CT2& st = Storey();
        const auto onWall1 = [&] {
            return std::count_if(st.m_aLasten.begin(), st.m_aLasten.end(),
                                 [](const CHOLZT2_Last1Type& l) { return l.Tafel == 0; });
        };
        const std::size_t others = st.m_aLasten.size() - static_cast<std::size_t>(onWall1());
        if (c.defined) {
            std::erase_if(st.m_aLasten, [](const CHOLZT2_Last1Type& l) { return l.Tafel == 0; });
            CHOLZT2_Waende& w = st.Wall(1);
            w.Massiv = w.MassivDef = w.MassivArt = 1;
            w.MassivMat = 2;
            w.EModul = 33000.0;
            Walls().UpdateGridData(FALSE);
        } else {
            ASSERT_EQ(onWall1(), 2);
            cells.ToggleCheckCell(Walls(), 1, CT2GeschGrid::kMassiv);
            EXPECT_EQ(st.Wall(1).Massiv, 1);
            EXPECT_EQ(st.Wall(1).MassivDef, 0);
            EXPECT_EQ(onWall1(), 2);  // ticking alone keeps the loads
            EXPECT_TRUE(LacksSolidMaterial(st));
        }
        EXPECT_EQ(Walls().GetButtonText(1, CT2GeschGrid::kFeuchte), "Materialdefinition");
        std::vector<std::string> asked;
        MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
            asked.push_back(r.text);
            return c.answer == Answer::kYes ? IDYES : IDNO;
        });
        bool opened = false;
        // (a script no dialog takes would wait for the next case's dialog)
        if (c.opened)
            ui.OnModal(kT2MassivTemplate, [&](CDialog& d) {
                opened = true;
                auto& grid = static_cast<CT2MassivDlg&>(d).m_grid;
                ASSERT_TRUE(cells.ChooseCellOption(grid, CT2MassivGrid::kKind, 1,
                                                   c.ok ? "Normalbeton" : "Mauerwerk"));
                if (c.ok) ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
            });
        const auto solidDialogs = [&] {
            return std::count_if(ui.Log().begin(), ui.Log().end(), [](const UiEvent& e) {
                return e.kind == UiEventKind::Modal && e.caption == "CT2MassivDlg";
            });
        };
        const auto dialogsBefore = solidDialogs();
        cells.PressCellButton(Walls(), 1, CT2GeschGrid::kFeuchte);
        SetMessageBoxHandler(std::move(previous));
        EXPECT_EQ(solidDialogs() - dialogsBefore, c.opened ? 1 : 0);
        const std::vector<std::string> question{
            "Die auf diese Wand aufgebrachten Lasten werden gelöscht. Wollen Sie fortfahren?"};
        EXPECT_EQ(asked, c.answer == Answer::kNone ? std::vector<std::string>{} : question);
        EXPECT_EQ(opened, c.opened);
        const CHOLZT2_Waende& w = st.Wall(1);
        EXPECT_EQ(w.Massiv, c.massiv);
        EXPECT_EQ(Walls().GetCheck(1, CT2GeschGrid::kMassiv), c.massiv);
        EXPECT_EQ(w.MassivDef, c.def);
        EXPECT_EQ(w.MassivArt, c.art);
        EXPECT_EQ(w.MassivMat, c.mat);
        EXPECT_DOUBLE_EQ(w.EModul.GetValue(), c.modulus);
        EXPECT_EQ(onWall1(), c.loads);
        EXPECT_EQ(st.m_aLasten.size(), others + static_cast<std::size_t>(c.loads));
        if (c.massiv == 0) {
            // the service classes are back, the wall's own selected
            EXPECT_EQ(Walls().GetButtonText(1, CT2GeschGrid::kFeuchte), "");
            EXPECT_EQ(Walls().GetChoiceIndex(1, CT2GeschGrid::kFeuchte), w.Feuchte);
        }
        EXPECT_FALSE(LacksSolidMaterial(st));
    }
}

TEST_F(HolzDlgHost, TheGlobalLoadPageKeepsTheStoreysAreaLoads) {
    SetData(Open("storey_t2.zvx"));
    CT2& st = m_dialog->m_data.m_T2;
    ASSERT_GE(st.m_aLastenH.size(), 2u);
    // three horizontal loads of which the second is an area load
    CHOLZT2_Last2Type area = st.m_aLastenH[0];
    area.Flaeche = true;
    area.qa = 0.75;
    area.Text = "Flächenlast";
    st.m_aLastenH.insert(st.m_aLastenH.begin() + 1, area);
    const std::vector<std::string> texts{st.m_aLastenH[0].Text, st.m_aLastenH[2].Text};
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 7));
    CT2LastHGrid& grid = static_cast<CT2LastH*>(m_dialog->Page(14))->m_grid;
    ASSERT_EQ(grid.m_loads.size(), 2u);
    EXPECT_EQ(grid.m_loads[0].desc, texts[0]);
    EXPECT_EQ(grid.m_loads[1].desc, texts[1]);
    // a value typed into the first load goes to its record; leaving the page loses nothing
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 11, "4,5"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    ASSERT_EQ(st.m_aLastenH.size(), 3u);
    EXPECT_DOUBLE_EQ(st.m_aLastenH[0].qa.GetValue(), 4.5);
    const auto kept = std::find_if(st.m_aLastenH.begin(), st.m_aLastenH.end(),
                                   [](const CHOLZT2_Last2Type& l) { return l.Flaeche; });
    ASSERT_NE(kept, st.m_aLastenH.end());
    EXPECT_DOUBLE_EQ(kept->qa.GetValue(), 0.75);
    EXPECT_EQ(kept->Text, "Flächenlast");
}

// ---- The storey's construction pages ---------------------------------------------------------------

class StoreyConstruction : public HolzDlgHost {
protected:
    static constexpr int kMaterialTab = 3, kRibTab = 4, kFastenerTab = 5;
    // The sample with only its first `walls` walls.
    void OpenStorey(int walls = 0) {
        SetData(Open("storey_t2.zvx"));
        if (walls > 0) Storey().m_aWaende.resize(static_cast<std::size_t>(walls) + 1);
    }
    CT2& Storey() { return m_dialog->m_data.m_T2; }
    CT2Mate& MaterialPage() { return *static_cast<CT2Mate*>(m_dialog->Page(11)); }
    CT2Tafel& RibPage() { return *static_cast<CT2Tafel*>(m_dialog->Page(10)); }
    CT2Verb& FastenerPage() { return *static_cast<CT2Verb*>(m_dialog->Page(12)); }
    void ShowTab(int tab) { ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), tab)); }
    // The entry of a list cell that differs from the one it shows.
    std::string OtherEntry(CZEVGridCtrl& grid, int row, int col) {
        std::vector<std::string> options;
        grid.GetComboOptions(row, col, options);
        const std::string shown = grid.GetItemText(row, col);
        for (const std::string& o : options)
            if (o != shown && o != " ") return o;
        ADD_FAILURE() << "the list offers nothing else";
        return shown;
    }
};

// A dimension picked in a wall's sketch puts the focus on the cell that holds it: the rib
// grid's cell in its focus row, the storey page's after that page is shown, the material grid's
// thickness; beside the fastener page nothing moves.
TEST_F(StoreyConstruction, ADimensionPickedInTheWallSketchFocusesItsCell) {
    OpenStorey();
    ShowTab(kMaterialTab);
    MaterialPage().m_grid.GotoCell(3, CT2MateGrid::kRib);
    ShowTab(kRibTab);
    CT2TafelGrid& ribs = RibPage().m_grid;
    ribs.GotoCell(2, CT2TafelGrid::kMiddleRibs);
    struct Case {
        int code, col;
    };
    for (const Case c : {Case{11, CT2TafelGrid::kEdge}, Case{12, CT2TafelGrid::kMiddle},
                         Case{13, CT2TafelGrid::kHead}, Case{14, CT2TafelGrid::kFoot},
                         Case{23, CT2TafelGrid::kFirstField}, Case{24, CT2TafelGrid::kMiddleField}}) {
        m_dialog->m_data.OnViewPick(c.code);
        EXPECT_EQ(ribs.GetFocusRow(), 2) << c.code;
        EXPECT_EQ(ribs.GetFocusColumn(), c.col) << c.code;
    }
    m_dialog->m_data.OnViewPick(31);
    EXPECT_EQ(MaterialPage().m_grid.GetFocusRow(), 3);
    EXPECT_EQ(MaterialPage().m_grid.GetFocusColumn(), CT2MateGrid::kThickness1);
    // the rib depth lives on the storey page, which is shown first
    m_dialog->m_data.OnViewPick(15);
    CT2Gesch* storey = m_dialog->StoreyPage();
    ASSERT_NE(storey, nullptr);
    EXPECT_TRUE(storey->IsShown());
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
    EXPECT_EQ(storey->m_walls.GetFocusRow(), 2);
    EXPECT_EQ(storey->m_walls.GetFocusColumn(), CT2GeschGrid::kTiefe);
    // beside the fastener page a pick changes nothing
    ShowTab(kFastenerTab);
    ribs.GotoCell(2, CT2TafelGrid::kLength);
    m_dialog->m_data.OnViewPick(11);
    EXPECT_TRUE(FastenerPage().IsShown());
    EXPECT_EQ(ribs.GetFocusColumn(), CT2TafelGrid::kLength);
}

TEST_F(StoreyConstruction, AnAlsoForListCopiesTheRowsMaterialsOnlyWhenEveryNumberNamesAWall) {
    struct Case {
        const char* name;
        int walls;  // 0: the sample's six
        const char* list;
        std::vector<int> copied, kept;
        bool focusLeft;  // the focus went to the row's planking-2 thickness
    };
    const Case cases[] = {
        {"two walls", 0, "2, 3", {2, 3}, {4}, false},
        {"a wall beyond the storey", 3, "9", {}, {2, 3}, true},
        {"a number below the first wall", 0, "0, 2", {}, {2}, true},
        {"the row's own wall among them", 0, "1, 2", {2}, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStorey(c.walls);
        CT2& st = Storey();
        // a list of a copy target is emptied by the copy
        for (int i = 2; i <= st.WallCount(); ++i) st.Wall(i).AuchAuf = "1";
        ShowTab(kMaterialTab);
        CT2MateGrid& grid = MaterialPage().m_grid;
        const int before = st.Wall(2).ArtR;
        ASSERT_TRUE(
            cells.ChooseCellOption(grid, 1, CT2MateGrid::kRib, OtherEntry(grid, 1, CT2MateGrid::kRib)));
        const int chosen = st.Wall(1).ArtR;
        ASSERT_NE(chosen, before);
        // the focus leaves the cell as a click elsewhere takes it, not by a key that moves it on
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, CT2MateGrid::kAlso, c.list, CellEditEnd::ClickElsewhere));
        EXPECT_EQ(st.Wall(1).AuchAuf, c.list);
        for (const int n : c.copied) {
            EXPECT_EQ(st.Wall(n).ArtR, chosen) << n;
            EXPECT_EQ(st.Wall(n).AuchAuf, "") << n;
            EXPECT_EQ(grid.GetItemText(n, CT2MateGrid::kAlso), "") << n;
        }
        for (const int n : c.kept) {
            EXPECT_EQ(st.Wall(n).ArtR, before) << n;
            EXPECT_EQ(st.Wall(n).AuchAuf, "1") << n;
        }
        const CCellID focus = grid.GetFocusCell();
        EXPECT_EQ(focus.row == 1 && focus.col == CT2MateGrid::kThickness2, c.focusLeft);
        ShowTab(1);
    }
}

TEST_F(StoreyConstruction, OneSidedPlankingMakesTheSecondPlankingReadOnly) {
    OpenStorey();
    ShowTab(kMaterialTab);
    CT2MateGrid& grid = MaterialPage().m_grid;
    for (const int col : {CT2MateGrid::kMaterial2, CT2MateGrid::kThickness2})
        EXPECT_TRUE(grid.IsCellEnabled(1, col)) << col;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kSides, "einseitig"));
    EXPECT_EQ(Storey().Wall(1).zwei, 0);
    for (const int col : {CT2MateGrid::kMaterial2, CT2MateGrid::kThickness2})
        EXPECT_FALSE(grid.IsCellEnabled(1, col)) << col;
    // the other walls keep theirs
    EXPECT_TRUE(grid.IsCellEnabled(2, CT2MateGrid::kMaterial2));
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kSides, "zweiseitig"));
    for (const int col : {CT2MateGrid::kMaterial2, CT2MateGrid::kThickness2})
        EXPECT_TRUE(grid.IsCellEnabled(1, col)) << col;
}

TEST_F(StoreyConstruction, ANewPlankingMaterialStartsOnItsFirstThickness) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kMaterialTab);
    CT2MateGrid& grid = MaterialPage().m_grid;
    std::vector<std::string> boards;
    grid.GetComboOptions(1, CT2MateGrid::kMaterial1, boards);
    // a board whose first thickness is 12.5 mm, another after it
    int gypsum = -1;
    for (std::size_t i = 0; i < st.m_aBeplMat.size() && gypsum < 0; ++i) {
        std::vector<std::string> thicknesses;
        st.FillSheathingThicknessList(st.m_aBeplMat[i], thicknesses, true);
        if (!thicknesses.empty() && thicknesses.front() == "12.5 mm" &&
            static_cast<int>(i) != st.Wall(1).ArtB1)
            gypsum = static_cast<int>(i);
    }
    ASSERT_GE(gypsum, 0);
    st.Wall(1).D1 = 3;
    st.bVMDAkt = true;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kMaterial1, gypsum));
    EXPECT_EQ(st.Wall(1).ArtB1, gypsum);
    EXPECT_EQ(st.Wall(1).D1, 0);
    EXPECT_DOUBLE_EQ(st.Wall(1).Dicke1.GetValue(), 1.25);
    EXPECT_EQ(grid.GetItemText(1, CT2MateGrid::kThickness1), "12.5 mm");
    // the fasteners are to be offered again for the new planking
    EXPECT_FALSE(st.bVMDAkt);
    // a thickness chosen afterwards is read in cm
    std::vector<std::string> thicknesses;
    grid.GetComboOptions(1, CT2MateGrid::kThickness1, thicknesses);
    ASSERT_GE(thicknesses.size(), 2u);
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kThickness1, 1));
    EXPECT_EQ(st.Wall(1).D1, 1);
    EXPECT_DOUBLE_EQ(st.Wall(1).Dicke1.GetValue(), LeadingNumber(thicknesses[1]) / 10);
}

TEST_F(StoreyConstruction, ChoicesBeyondTheirListsShowNoEntryAndStayAsStored) {
    OpenStorey();
    CT2& st = Storey();
    CHOLZT2_Waende& w = st.Wall(2);
    w.ArtR = 9999;
    w.D1 = 999;
    w.VMTyp = 77;
    w.Durchm = 555;
    ShowTab(kMaterialTab);
    EXPECT_EQ(MaterialPage().m_grid.GetItemText(2, CT2MateGrid::kRib), "");
    EXPECT_EQ(MaterialPage().m_grid.GetItemText(2, CT2MateGrid::kThickness1), "");
    ShowTab(kFastenerTab);
    CT2VerbGrid& fasteners = FastenerPage().m_grid;
    EXPECT_EQ(fasteners.GetItemText(2, CT2VerbGrid::kKind), "");
    std::vector<std::string> types;
    fasteners.GetComboOptions(2, CT2VerbGrid::kType, types);
    EXPECT_TRUE(types.empty());
    ShowTab(1);
    EXPECT_EQ(w.ArtR, 9999);
    EXPECT_EQ(w.D1, 999);
    EXPECT_EQ(w.VMTyp, 77);
    EXPECT_EQ(w.Durchm, 555);
    // the next wall is untouched by them
    EXPECT_EQ(st.Wall(3).ArtR, 5);
}

TEST_F(StoreyConstruction, AllLikeWall1GivesEveryWallTheFirstWallsMaterials) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kMaterialTab);
    CT2MateGrid& grid = MaterialPage().m_grid;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kRib, OtherEntry(grid, 1, CT2MateGrid::kRib)));
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kSides, "einseitig"));
    ui.Click(CUiDriver::Item(MaterialPage(), CT2Mate::kAllLikeWall1));
    for (int i = 2; i <= st.WallCount(); ++i) {
        EXPECT_EQ(st.Wall(i).ArtR, st.Wall(1).ArtR) << i;
        EXPECT_EQ(st.Wall(i).zwei, 0) << i;
        EXPECT_EQ(grid.GetItemText(i, CT2MateGrid::kRib), grid.GetItemText(1, CT2MateGrid::kRib)) << i;
        EXPECT_FALSE(grid.IsCellEnabled(i, CT2MateGrid::kMaterial2)) << i;
    }
}

TEST_F(StoreyConstruction, RibsThatDoNotFitTheWallAreRefused) {
    OpenStorey();
    CT2& st = Storey();
    // a wall of 125 cm: the rib page gives it one middle rib 62.5 cm in
    st.Wall(1).xE = 1.25;
    st.UpdateWallLengths();
    ShowTab(kRibTab);
    CT2TafelGrid& grid = RibPage().m_grid;
    const CHOLZT2_Waende& w = st.Wall(1);
    ASSERT_DOUBLE_EQ(w.Laenge, 125.0);
    ASSERT_EQ(w.MRip, 1);
    ASSERT_DOUBLE_EQ(w.al.GetValue(), 62.5);
    ASSERT_DOUBLE_EQ(w.BreiteR.GetValue(), 6.0);
    ASSERT_DOUBLE_EQ(w.BreiteM.GetValue(), 6.0);
    EXPECT_EQ(grid.GetItemText(1, CT2TafelGrid::kLength), "125.0 cm");
    EXPECT_FALSE(grid.IsCellEnabled(1, CT2TafelGrid::kLength));
    struct Case {
        const char* name;
        int col;
        const char* typed;
        bool refused;
        int ribs;
        double first, edge;
    };
    const Case cases[] = {
        // 62.5 + 62.5 + 3 + 6 = 134 > 125
        {"two middle ribs", CT2TafelGrid::kMiddleRibs, "2", true, 1, 62.5, 6.0},
        // 80 + 3 + 6 = 89
        {"a longer first field", CT2TafelGrid::kFirstField, "80", false, 1, 80.0, 6.0},
        // 120 + 3 + 6 = 129
        {"a first field too long", CT2TafelGrid::kFirstField, "120", true, 1, 80.0, 6.0},
        // 80 + 3 + 45 = 128: the width stays, the message says it does not fit
        {"a wide edge rib", CT2TafelGrid::kEdge, "45", true, 1, 80.0, 45.0},
        {"a narrower one", CT2TafelGrid::kEdge, "6", false, 1, 80.0, 6.0},
        // no middle rib: the first field is no longer checked against it
        {"no middle rib", CT2TafelGrid::kMiddleRibs, "0", false, 0, 80.0, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxes = ui.Boxes().size();
        ui.OnMessageBox("Die Tafelbreite ist zu klein", IDOK);
        // Enter would open the next cell, whose leaving checks again
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, c.col, c.typed, CellEditEnd::ClickElsewhere));
        EXPECT_EQ(ui.Boxes().size() > boxes, c.refused);
        EXPECT_EQ(w.MRip, c.ribs);
        EXPECT_DOUBLE_EQ(w.al.GetValue(), c.first);
        EXPECT_DOUBLE_EQ(w.BreiteR.GetValue(), c.edge);
        EXPECT_EQ(grid.GetItemText(1, CT2TafelGrid::kMiddleRibs), std::to_string(c.ribs));
    }
}

TEST_F(StoreyConstruction, TheMiddleRibCountOpensTheFieldLengths) {
    OpenStorey();
    ShowTab(kRibTab);
    CT2TafelGrid& grid = RibPage().m_grid;
    struct Case {
        const char* ribs;
        bool first, middle;
    };
    const Case cases[] = {{"0", false, false}, {"1", true, false}, {"2", true, true}, {"4", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ribs);
        ASSERT_TRUE(cells.TypeIntoCell(grid, 2, CT2TafelGrid::kMiddleRibs, c.ribs));
        EXPECT_EQ(grid.IsCellEnabled(2, CT2TafelGrid::kFirstField) != FALSE, c.first);
        EXPECT_EQ(grid.IsCellEnabled(2, CT2TafelGrid::kMiddleField) != FALSE, c.middle);
    }
}

TEST_F(StoreyConstruction, TheMiddleRibSpacingIsReadOnlyWithoutMiddleFields) {
    OpenStorey();
    CT2& st = Storey();
    // wall 1 ends where its first field does
    st.Wall(1).xE = 0.625;
    st.UpdateWallLengths();
    st.Wall(1).al = 62.5;
    ShowTab(kFastenerTab);
    CT2VerbGrid& grid = FastenerPage().m_grid;
    EXPECT_EQ(grid.CountMiddleFields(1), 0);
    EXPECT_FALSE(grid.IsCellEnabled(1, CT2VerbGrid::kMiddle));
    EXPECT_TRUE(grid.IsCellEnabled(1, CT2VerbGrid::kEdge));
    EXPECT_NE(grid.CountMiddleFields(2), 0);
    EXPECT_TRUE(grid.IsCellEnabled(2, CT2VerbGrid::kMiddle));
    // the predrilled column is not shown
    EXPECT_FALSE(grid.IsColumnShown(CT2VerbGrid::kPredrilled));
}

// A wall grid on its own, with no picture to redraw.
class NoWallPicture : public CT2WallGridOwner {
public:
    void RedrawWall() override {}
};

TEST(StoreyMiddleFields, CountTheFieldsBetweenTheFirstAndTheEnd) {
    struct Case {
        double length, first, middle;
        int count;
    };
    const Case cases[] = {
        {125, 125, 62.5, 0}, {125, 62.5, 62.5, 1}, {300, 62.5, 62.5, 4},
        {300, 62.5, 0, 1},   {300, 0, 62.5, 5},    {300, 62.5, 1e-300, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%g %g %g", c.length, c.first, c.middle));
        CT2 st;
        st.m_aWaende.resize(2);
        st.Wall(1).Laenge = c.length;
        st.Wall(1).al = c.first;
        st.Wall(1).am = c.middle;
        NoWallPicture owner;
        CT2VerbGrid grid(owner);
        grid.SetStorey(&st);
        EXPECT_EQ(grid.CountMiddleFields(1), c.count);
    }
}

TEST_F(StoreyConstruction, AFastenerCopiedToListedWallsWithItsSpacings) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kFastenerTab);
    CT2VerbGrid& grid = FastenerPage().m_grid;
    ASSERT_TRUE(IsWindowEnabled(grid.GetSafeHwnd()));
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, CT2VerbGrid::kAlso, "3"));
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, CT2VerbGrid::kEdge, "12,5"));
    EXPECT_DOUBLE_EQ(st.Wall(1).eR.GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(st.Wall(3).eR.GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(st.Wall(2).eR.GetValue(), 7.5);
    EXPECT_EQ(grid.GetItemText(3, CT2VerbGrid::kEdge), "12.5 cm");
    // another diameter goes the same way
    std::vector<std::string> diameters;
    grid.GetComboOptions(1, CT2VerbGrid::kDiameter, diameters);
    ASSERT_GE(diameters.size(), 2u);
    const int other = st.Wall(1).Durchm == 0 ? 1 : 0;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2VerbGrid::kDiameter, other));
    EXPECT_EQ(st.Wall(1).Durchm, other);
    EXPECT_EQ(st.Wall(3).Durchm, other);
    EXPECT_EQ(st.Wall(2).Durchm, 1);
}

TEST_F(StoreyConstruction, WithoutRibDepthsNoDiameterIsOfferedAndTheGridIsDisabledUntilThereAre) {
    OpenStorey();
    CT2& st = Storey();
    for (int i = 1; i <= st.WallCount(); ++i) st.Wall(i).t = 0.0;
    st.bVMDAkt = false;
    ui.OnMessageBox("Es wurden im Kapitel Geschoss keine", IDOK);
    const std::size_t boxes = ui.Boxes().size();
    ShowTab(kFastenerTab);
    EXPECT_EQ(ui.Boxes().size(), boxes + 1);
    CT2Verb& page = FastenerPage();
    EXPECT_FALSE(IsWindowEnabled(page.m_grid.GetSafeHwnd()));
    for (const int id : {CT2Verb::kAllSpacings, CT2Verb::kAllLikeWall1})
        EXPECT_FALSE(IsWindowEnabled(CUiDriver::Item(page, id))) << id;
    EXPECT_TRUE(st.bVMDAkt);
    ShowTab(1);
    for (int i = 1; i <= st.WallCount(); ++i) st.Wall(i).t = 16.0;
    ShowTab(kFastenerTab);
    EXPECT_EQ(ui.Boxes().size(), boxes + 1);
    EXPECT_TRUE(IsWindowEnabled(page.m_grid.GetSafeHwnd()));
    for (const int id : {CT2Verb::kAllSpacings, CT2Verb::kAllLikeWall1})
        EXPECT_TRUE(IsWindowEnabled(CUiDriver::Item(page, id))) << id;
}

TEST_F(StoreyConstruction, AValueForAllWallsReachesEveryWallOnlyWhenGiven) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kRibTab);
    // the width dialog asks for the rib width: cancelled first, then 8 given
    const auto answer = [&](bool ok) {
        ui.OnModal(kT2BreitenTemplate, [&, ok](CDialog& d) {
            auto& dlg = static_cast<CT2BreitenDlg&>(d);
            EXPECT_EQ(dlg.Mode(), CT2BreitenDlg::kRibWidth);
            ASSERT_TRUE(cells.TypeIntoCell(dlg.m_grid, 0, 1, "8"));
            ui.Click(CUiDriver::Item(d.m_hWnd, ok ? IDOK : IDCANCEL));
        });
    };
    answer(false);
    ui.Click(CUiDriver::Item(RibPage(), CT2Tafel::kAllRibWidths));
    EXPECT_DOUBLE_EQ(st.Wall(2).BreiteK.GetValue(), 6.0);
    answer(true);
    ui.Click(CUiDriver::Item(RibPage(), CT2Tafel::kAllRibWidths));
    for (int i = 1; i <= st.WallCount(); ++i)
        for (const CDouble* v :
             {&st.Wall(i).BreiteF, &st.Wall(i).BreiteK, &st.Wall(i).BreiteR, &st.Wall(i).BreiteM})
            EXPECT_DOUBLE_EQ(v->GetValue(), 8.0) << i;
    EXPECT_EQ(RibPage().m_grid.GetItemText(3, CT2TafelGrid::kHead), "8.0 cm");
}

// The buttons ask through the storey's width dialog: OK gives every wall the typed value,
// Abbrechen changes nothing.
TEST_F(StoreyConstruction, TheWidthDialogGivesEveryWallTheTypedSpacing) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kFastenerTab);
    std::vector<double> before;
    for (int i = 1; i <= st.WallCount(); ++i) before.push_back(st.Wall(i).eK.GetValue());
    ASSERT_NE(before.at(0), 9.5);
    for (const bool ok : {false, true}) {
        ui.OnModal(kT2BreitenTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CT2BreitenDlg&>(d).m_grid;
            ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "5+4.5"));
            ui.Click(CUiDriver::Item(d.m_hWnd, ok ? IDOK : IDCANCEL));
        });
        ui.Click(CUiDriver::Item(FastenerPage(), CT2Verb::kAllSpacings));
        for (int i = 1; i <= st.WallCount(); ++i)
            EXPECT_DOUBLE_EQ(st.Wall(i).eK.GetValue(), ok ? 9.5 : before[static_cast<std::size_t>(i - 1)])
                << ok << " wall " << i;
    }
}

TEST_F(StoreyConstruction, AStoreyWithoutWallsShowsOnlyTheTitleRows) {
    OpenStorey();
    Storey().m_aWaende.resize(1);
    ShowTab(kMaterialTab);
    EXPECT_EQ(MaterialPage().m_grid.GetRowCount(), 1);
    ShowTab(kRibTab);
    EXPECT_EQ(RibPage().m_grid.GetRowCount(), 1);
    // no wall, so no wall is offered a diameter either
    ui.OnMessageBox("Es wurden im Kapitel Geschoss keine", IDOK);
    ShowTab(kFastenerTab);
    EXPECT_EQ(FastenerPage().m_grid.GetRowCount(), 1);
    EXPECT_FALSE(IsWindowEnabled(FastenerPage().m_grid.GetSafeHwnd()));
    EXPECT_EQ(Storey().WallCount(), 0);
}

TEST_F(StoreyConstruction, AnotherFastenerKindStartsOnItsFirstTypeAndDiameter) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kFastenerTab);
    CT2VerbGrid& grid = FastenerPage().m_grid;
    std::vector<std::string> kinds;
    grid.GetComboOptions(2, CT2VerbGrid::kKind, kinds);
    const auto screws = std::find(kinds.begin(), kinds.end(), "Schrauben");
    ASSERT_NE(screws, kinds.end());
    const int kind = static_cast<int>(screws - kinds.begin());
    ASSERT_NE(st.Wall(2).VMTyp, kind);
    ASSERT_TRUE(cells.ChooseCellOption(grid, 2, CT2VerbGrid::kKind, kind));
    const CHOLZT2_Waende& w = st.Wall(2);
    EXPECT_EQ(w.VMTyp, kind);
    EXPECT_EQ(w.VMArt, 0);
    EXPECT_EQ(w.Durchm, 0);
    // the lists are the ones the wall's panel reads for the new kind
    const CT2VerbGrid::SLists lists = grid.ListsOf(2);
    std::vector<std::string> types, diameters;
    grid.GetComboOptions(2, CT2VerbGrid::kType, types);
    grid.GetComboOptions(2, CT2VerbGrid::kDiameter, diameters);
    EXPECT_EQ(types.size(), lists.types.size());
    EXPECT_EQ(diameters, lists.diameters);
    ASSERT_FALSE(lists.types.empty());
    EXPECT_EQ(grid.GetItemText(2, CT2VerbGrid::kType), types.front());
    EXPECT_EQ(grid.IsCellEnabled(2, CT2VerbGrid::kType) != FALSE, lists.types.size() > 1);
    // the other walls keep theirs
    EXPECT_NE(st.Wall(3).VMTyp, kind);
    EXPECT_EQ(st.Wall(3).Durchm, 1);
    // "Alle wie Wand 1" gives it wall 1's fastener again
    ui.Click(CUiDriver::Item(FastenerPage(), CT2Verb::kAllLikeWall1));
    EXPECT_EQ(st.Wall(2).VMTyp, st.Wall(1).VMTyp);
    EXPECT_EQ(st.Wall(2).Durchm, st.Wall(1).Durchm);
    EXPECT_EQ(grid.GetItemText(2, CT2VerbGrid::kKind), grid.GetItemText(1, CT2VerbGrid::kKind));
}

}  // namespace
