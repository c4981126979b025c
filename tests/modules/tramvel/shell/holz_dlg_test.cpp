// The member library's main input dialog and preview as the host drives them: through the
// interface call, with copies of the example positions, and the settings page of the
// composite sections used as a person uses it.
#include "modules/tramvel/shell/holz_dlg.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/call_interface.h"
#include "modules/tramvel/dialogs/t1_norm_steu.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/h1_einst.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/shell.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace {

std::int64_t Pointer(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

struct SParam {
    const char* type;
    std::int64_t value;
};

std::int64_t Call(const char* action, std::vector<SParam> params) {
    const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
    for (const SParam& p : params) AddInterfaceParam(call, p.type, p.value);
    const std::int64_t result = TramvelInterface(call);
    ZVDOM_CloseDoc(call);
    return result;
}

using Texts = std::vector<std::string>;

// A host window with the dialog and the preview made as the host makes them, and copies of
// example positions in the temporary installation.
class HolzDlgHost : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        RECT r{0, 0, 1200, 800};
        ASSERT_TRUE(m_host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0));
        m_dialog = reinterpret_cast<CHolzDlg*>(
            static_cast<std::intptr_t>(Call("CreateInputDlg", {{"CWnd*", Pointer(&m_host)}})));
        ASSERT_NE(m_dialog, nullptr);
        m_preview = reinterpret_cast<CTramvelPreview*>(static_cast<std::intptr_t>(Call(
            "CreatePreviewDlg", {{"CWnd*", Pointer(&m_host)}, {"CWnd*", Pointer(m_dialog)}, {"BOOL", 1}})));
        ASSERT_NE(m_preview, nullptr);
    }
    void TearDown() override {
        for (const ZVHANDLE d : m_documents) ZVDOM_CloseDoc(d);
        if (m_preview) {
            m_preview->DestroyWindow();
            delete m_preview;
        }
        if (m_dialog) {
            m_dialog->DestroyWindow();
            delete m_dialog;
        }
        m_host.DestroyWindow();
        ShippedMaterials::TearDown();
    }
    ZVHANDLE Open(const std::string& example) {
        const std::string path = folders.user() + "/" + example;
        std::filesystem::copy_file(SourcePath("examples/" + example), path,
                                   std::filesystem::copy_options::overwrite_existing);
        const ZVHANDLE document = ZVDOM_OpenDoc(path);
        EXPECT_NE(document, 0u);
        m_documents.push_back(document);
        return document;
    }
    void SetData(ZVHANDLE document) {
        EXPECT_EQ(Call("SetData", {{"CWnd*", Pointer(m_dialog)}, {"int", document}}), 1);
    }
    void GetData(ZVHANDLE document) {
        EXPECT_EQ(Call("GetData", {{"CWnd*", Pointer(m_dialog)}, {"int", document}}), 1);
    }
    void Annotate(const std::string& note) {
        std::string text = note;
        EXPECT_EQ(
            Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}}), 1);
    }
    Texts TabTitles() const {
        Texts titles;
        for (int i = 0; i < m_dialog->Tabs().GetItemCount(); ++i)
            titles.push_back(m_dialog->Tabs().GetItemText(i));
        return titles;
    }
    CH1Einst& SettingsPage() const { return *static_cast<CH1Einst*>(m_dialog->Page(0)); }
    HWND SettingsItem(int id) const { return CUiDriver::Item(SettingsPage(), id); }

    CWnd m_host;
    CHolzDlg* m_dialog = nullptr;
    CTramvelPreview* m_preview = nullptr;
    std::vector<ZVHANDLE> m_documents;
    BoxRecorder m_boxes;
    CUiDriver ui;
    CGridDriver cells{ui};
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

}  // namespace
