// The share of permanent loads: typed with a decimal comma or point, refused with a message
// when it is no number from 0 to 1, unchanged after "Abbrechen".
#include "modules/kesbran/dialogs/load_ratio.h"

#include <optional>
#include <string>

#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "platform/ui/resources.h"
#include "tests/modules/kesbran/dialogs/dialog_fixture.h"

namespace {

using LoadRatioTest = KesbranDialogTest;

struct Typed {
    const char* text;
    std::optional<double> share;
};

const Typed kTexts[] = {
    {"0,6", 0.6},  {"0.5", 0.5}, {" 0,25 ", 0.25}, {"1", 1.0},     {"0", 0.0},
    {"+0.7", 0.7}, {"abc", {}},  {"", {}},         {"0,5abc", {}}, {"0,5,1", {}},
    {"-0.1", {}},  {"1.5", {}},  {"nan", {}},      {"inf", {}},    {"1e400", {}},
};

TEST_F(LoadRatioTest, ReadsTheShareWithCommaOrPointAndNothingElse) {
    for (const Typed& t : kTexts) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(CLoadRatio::ParseRatio(t.text), t.share);
    }
}

TEST_F(LoadRatioTest, TheUserTypesTheShareWithACommaAndConfirms) {
    double share = 0.3;
    std::string shown;
    ui.OnModal(kLoadRatioTemplate, [&](CDialog& d) {
        shown = GetWindowText(CUiDriver::Item(d.m_hWnd, kLoadRatioEdit));
        ui.SetText(CUiDriver::Item(d.m_hWnd, kLoadRatioEdit), "0,6");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_TRUE(AskLoadRatio(nullptr, share));
    EXPECT_EQ(shown, "0.300");
    EXPECT_DOUBLE_EQ(share, 0.6);
}

TEST_F(LoadRatioTest, TextThatIsNoShareIsRefusedAndTheDialogStaysOpen) {
    double share = 0.3;
    ui.OnModal(kLoadRatioTemplate, [&](CDialog& d) {
        const HWND edit = CUiDriver::Item(d.m_hWnd, kLoadRatioEdit);
        ui.OnMessageBox("", IDOK);
        ui.SetText(edit, "abc");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
        EXPECT_EQ(GetFocus(), edit);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_NE(ui.Boxes()[0].text.find("zwischen 0 und 1"), std::string::npos);
        // Then a share: the dialog closes with it.
        ui.SetText(edit, "0,45");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_TRUE(AskLoadRatio(nullptr, share));
    EXPECT_DOUBLE_EQ(share, 0.45);
}

// The refusal names the field by its label and the text as typed.
TEST_F(LoadRatioTest, TheRefusalNamesTheFieldAndTheText) {
    for (const char* typed : {"abc", "1,5", "-0.1", "", "0,5%"}) {
        SCOPED_TRACE(typed);
        double share = 0.3;
        const std::string message =
            std::string("Anteil der ständigen Lasten an der Gesamtlast: Die Eingabe „") + typed +
            "“ ist keine Zahl zwischen 0 und 1.";
        const std::size_t boxes = ui.Boxes().size();
        ui.OnMessageBox(message, IDOK);
        ui.OnModal(kLoadRatioTemplate, [&](CDialog& d) {
            const HWND edit = CUiDriver::Item(d.m_hWnd, kLoadRatioEdit);
            ui.SetText(edit, typed);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
            ASSERT_EQ(ui.Boxes().size(), boxes + 1);
            EXPECT_EQ(ui.Boxes().back().text, message);
            EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
            EXPECT_EQ(GetFocus(), edit);
            EXPECT_EQ(GetWindowText(edit), typed);
            ui.SetText(edit, "0,8");
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_TRUE(AskLoadRatio(nullptr, share));
        EXPECT_EQ(ui.Boxes().size(), boxes + 1);
        EXPECT_DOUBLE_EQ(share, 0.8);
    }
}

TEST_F(LoadRatioTest, AbbrechenChangesNothing) {
    double share = 0.3;
    ui.OnModal(kLoadRatioTemplate, [&](CDialog& d) {
        ui.SetText(CUiDriver::Item(d.m_hWnd, kLoadRatioEdit), "0,9");
        ui.Click(CUiDriver::FindByText(d.m_hWnd, "Abbrechen"));
    });
    EXPECT_FALSE(AskLoadRatio(nullptr, share));
    EXPECT_DOUBLE_EQ(share, 0.3);
}

TEST_F(LoadRatioTest, TheDialogKeepsEveryTextOfItsTemplate) {
    RegisterKesbranDialogResources();
    const DialogTemplate* t = AfxGetResourceTable(kKesbranResources).FindDialog(kLoadRatioTemplate);
    ASSERT_NE(t, nullptr);
    for (const char* text :
         {"Anteil der ständigen Lasten an der Gesamtlast:", "=",
          "(nur erforderlich, wenn BSH in Nutzungsklasse 2 verwendet wird)", "OK", "Abbrechen"}) {
        SCOPED_TRACE(text);
        bool found = false;
        for (const DlgItemTemplate& item : t->items) found = found || item.text == text;
        EXPECT_TRUE(found);
    }
}

}  // namespace
