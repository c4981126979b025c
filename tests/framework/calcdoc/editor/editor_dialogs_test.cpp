// The editor's small dialogs driven as a user would: search and replace, settings, and a
// typo in a number field of the settings and the table dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/calcdoc/editor/wevo_dlg_search.h"
#include "framework/calcdoc/editor/wevo_dlg_settings.h"
#include "framework/calcdoc/editor/wevo_grid_dlg.h"
#include "framework/calcdoc/wevo/rtf_table_row.h"
#include "framework/position/reg_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/support/zev_folders.h"

namespace {

bool Enabled(CDialog& d, int id) {
    return IsWindowEnabled(CUiDriver::Item(d.m_hWnd, id)) != FALSE;
}
int Checked(CDialog& d, int id) {
    return static_cast<int>(SendMessage(CUiDriver::Item(d.m_hWnd, id), BM_GETCHECK));
}

TEST(WevoDlgSearch, DirectionIsGreyedWhileTheWholeTextIsSearched) {
    CUiDriver ui;
    CWevoDlgSearch dialog;
    dialog.m_strSearch = "alt";
    std::vector<bool> states;
    ui.OnModal(11510, [&](CDialog& d) {
        states.push_back(Enabled(d, kSearchUpRadio));
        ui.Click(CUiDriver::Item(d.m_hWnd, kSearchWholeTextCheck));
        states.push_back(Enabled(d, kSearchUpRadio) && Enabled(d, kSearchDownRadio));
        ui.Click(CUiDriver::Item(d.m_hWnd, kSearchDownRadio));
        ui.SetText(CUiDriver::Item(d.m_hWnd, kSearchTextEdit), "neu");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog.m_bWholeText, 0);
    EXPECT_EQ(dialog.m_nDirection, 1);
    EXPECT_EQ(dialog.m_strSearch, "neu");
}

TEST(WevoDlgReplace, StartsWithWholeTextOnAndCollectsEveryOption) {
    CUiDriver ui;
    CWevoDlgReplace dialog;
    EXPECT_EQ(dialog.m_nDirection, 1);
    ui.OnModal(11511, [&](CDialog& d) {
        EXPECT_EQ(Checked(d, kSearchWholeTextCheck), 1);
        EXPECT_FALSE(Enabled(d, kSearchDownRadio));
        ui.SetText(CUiDriver::Item(d.m_hWnd, kSearchTextEdit), "a");
        ui.SetText(CUiDriver::Item(d.m_hWnd, kReplaceTextEdit), "b");
        for (int id : {kSearchCaseCheck, kSearchWordCheck, kReplaceAskCheck, kReplaceAllCheck})
            ui.Click(CUiDriver::Item(d.m_hWnd, id));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strSearch, "a");
    EXPECT_EQ(dialog.m_strReplace, "b");
    EXPECT_EQ(dialog.m_bCase + dialog.m_bWord + dialog.m_bAsk + dialog.m_bAll, 4);
    EXPECT_EQ(dialog.m_bWholeText, 1);
}

class SettingsDialogTest : public ::testing::Test {
protected:
    ZevFolders folders;
    CUiDriver ui;
};

TEST_F(SettingsDialogTest, ReadsDefaultsAndGreysTheErrorDetailsWithoutErrorMarks) {
    CWevoDlgSettings dialog;
    dialog.firstPage = 7;
    ui.OnModal(103, [&](CDialog& d) {
        EXPECT_EQ(Checked(d, 1007), 1);
        EXPECT_EQ(Checked(d, 1023), 0);
        EXPECT_EQ(GetWindowText(CUiDriver::Item(d.m_hWnd, 1025)), "7");
        EXPECT_TRUE(Enabled(d, 1008));
        ui.Click(CUiDriver::Item(d.m_hWnd, 1009));  // off
        ui.Click(CUiDriver::Item(d.m_hWnd, 1007));  // error marks off: details greyed
        EXPECT_FALSE(Enabled(d, 1008));
        EXPECT_FALSE(Enabled(d, 1009));
        ui.Click(CUiDriver::Item(d.m_hWnd, 1024));
        ui.SetText(CUiDriver::Item(d.m_hWnd, 1025), "12");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.firstPage, 12);
    CRegSettings settings;
    struct Case {
        const char* key;
        int expected;
    };
    // The greyed checks keep and store their values.
    const Case cases[] = {
        {"bGenErrors", 0}, {"bVariableOverwritten", 1}, {"bUnknownVar", 0}, {"ltCmd", 0}, {"ltHide", 1}};
    for (const Case& c : cases) {
        int value = -1;
        settings.GetInt("Wevo", c.key, &value, -1);
        EXPECT_EQ(value, c.expected) << c.key;
    }
}

TEST_F(SettingsDialogTest, CancelWritesNothing) {
    CWevoDlgSettings dialog;
    ui.OnModal(103, [&](CDialog& d) {
        ui.Click(CUiDriver::Item(d.m_hWnd, 1024));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    int value = -1;
    CRegSettings().GetInt("Wevo", "ltHide", &value, -1);
    EXPECT_EQ(value, -1);
}

// A number field that does not read is named with the text typed when the user presses OK;
// the dialog stays open with the other input as it was, the focus on the field, and takes
// the corrected number.
TEST_F(SettingsDialogTest, ATypoInANumberFieldIsNamedAndTheDialogKeepsTheInput) {
    using Rows = std::vector<COleRichEditCtrl::CRtfTableRow>;
    const auto table = [] {
        std::string rtf;
        BuildTableRtf(2, 2, {2268, 2268}, {"a", "b", "c", "d"}, rtf);
        Rows rows;
        ParseTableRows(rtf.c_str(), rows);
        return rows;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        int templateId;
        int field;
        const char* typo;
        const char* message;
        // other input made before OK, and whether it is still there after the refusal
        std::function<void(CUiDriver&, HWND)> other;
        std::function<bool(HWND)> otherKept;
        const char* valid;
        std::function<bool(CDialog&)> stored;
    };
    const auto typeInto = [](int id, const char* text) {
        return [id, text](CUiDriver& u, HWND d) { u.SetText(CUiDriver::Item(d, id), text); };
    };
    const auto holds = [](int id, const char* text) {
        return [id, text](HWND d) { return GetWindowText(CUiDriver::Item(d, id)) == text; };
    };
    const auto grid = [&] {
        auto dialog = std::make_unique<CWevoGridDlg>();
        dialog->m_rows = table();
        return std::unique_ptr<CDialog>(std::move(dialog));
    };
    const Case cases[] = {
        {"settings, first page", [] { return std::make_unique<CWevoDlgSettings>(); }, 103, 1025, "abc",
         "Anfangsseitennummer: Die Eingabe „abc“ ist keine ganze Zahl.",
         [](CUiDriver& u, HWND d) { u.Click(CUiDriver::Item(d, 1024)); },
         [](HWND d) { return SendMessage(CUiDriver::Item(d, 1024), BM_GETCHECK) == BST_CHECKED; }, "12",
         [](CDialog& d) {
             int hide = -1;
             CRegSettings().GetInt("Wevo", "ltHide", &hide, -1);
             return static_cast<CWevoDlgSettings&>(d).firstPage == 12 && hide == 1;
         }},
        {"table, total width", grid, 11503, 1017, "12 cm",
         "Aktuell: 8.0 cm ändern auf: Die Eingabe „12 cm“ ist keine Zahl.", typeInto(11549, "3"),
         holds(11549, "3"), "12.5",
         [](CDialog& d) {
             const auto& g = static_cast<CWevoGridDlg&>(d);
             return g.m_dNewWidth == 12.5 && g.m_nCols == 3;
         }},
        {"table, columns", grid, 11503, 11549, "drei",
         "Anzahl Spalten: Die Eingabe „drei“ ist keine ganze Zahl.", typeInto(1017, "10"), holds(1017, "10"),
         "3", [](CDialog& d) { return static_cast<CWevoGridDlg&>(d).m_nCols == 3; }},
        {"table, rows", grid, 11503, 11550, "99999999999",
         "Anzahl Zeilen: Die Eingabe „99999999999“ ist größer als 2147483647.", typeInto(11549, "4"),
         holds(11549, "4"), "5", [](CDialog& d) { return static_cast<CWevoGridDlg&>(d).m_nRows == 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDialog> dialog = c.make();
        const std::size_t boxes = ui.Boxes().size();
        ui.OnMessageBox(c.message, IDOK);
        ui.OnModal(c.templateId, [&](CDialog& d) {
            const HWND h = d.m_hWnd;
            const HWND field = CUiDriver::Item(h, c.field);
            c.other(ui, h);
            ui.SetText(field, c.typo);
            ui.Click(CUiDriver::Item(h, IDOK));
            ASSERT_EQ(ui.Boxes().size(), boxes + 1);
            EXPECT_EQ(ui.Boxes().back().text, c.message);
            EXPECT_TRUE(IsWindowVisible(h));
            EXPECT_EQ(GetFocus(), field);
            EXPECT_EQ(GetWindowText(field), c.typo);
            EXPECT_TRUE(c.otherKept(h));
            ui.SetText(field, c.valid);
            ui.Click(CUiDriver::Item(h, IDOK));
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(ui.Boxes().size(), boxes + 1);
        EXPECT_TRUE(c.stored(*dialog));
    }
}

// Clicking a check box reads the dialog too, but does not complain of a page number still
// being typed: that is told at OK.
TEST_F(SettingsDialogTest, TheErrorMarkCheckReadsWithoutComplaining) {
    CWevoDlgSettings dialog;
    ui.OnMessageBox("Anfangsseitennummer: Die Eingabe „1x“ ist keine ganze Zahl.", IDOK);
    ui.OnModal(103, [&](CDialog& d) {
        ui.SetText(CUiDriver::Item(d.m_hWnd, 1025), "1x");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1007));
        EXPECT_TRUE(ui.Boxes().empty());
        EXPECT_FALSE(Enabled(d, 1008));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        EXPECT_EQ(ui.Boxes().size(), 1u);
        ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
