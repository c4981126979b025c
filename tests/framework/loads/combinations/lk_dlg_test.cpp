/*
 * Works the dialog for actions and its grids the way a user does, by typing, choosing, clicking
 * and pressing keys, and checks the effect on the data, the message boxes and the generated
 * combinations. The fixture owns one CLKData that the dialog edits in place; Run also puts a copy
 * into m_pBackup, and Cancel has to bring the earlier state back. A script passed to Run executes
 * inside the modal loop and closes the dialog itself with OK or Cancel. Answers to inner dialogs,
 * menus and message boxes must be registered before the step that opens them. The last test needs
 * no CLKDlg and places the load case grid on a page of its own.
 */
#include "framework/loads/combinations/lk_dlg.h"

#include <tuple>

#include "framework/loads/combinations/lk_result_dlg.h"

#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/messages.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"
#include "platform/win/shell.h"
#include "tests/framework/loads/combinations/lk_fixture.h"
#include "tests/support/zev_folders.h"

namespace {

constexpr int kActionsDlg = 510;
constexpr int kCombinationsDlg = 511;
// The values are the grid's column positions, starting at 1, so their order matters: a loop from
// kColKategorie to kColAlternativ covers category, class, flag and alternative group.
enum {
    kColEinw = 1,
    kColLastfaelle,
    kColGruppe,
    kColKategorie,
    kColKLED,
    kColNicht,
    kColAlternativ,
    kColButton
};

// A position's data as a wall module hands it to the dialog: the standard set, actions
// edited independently of the load cases.
class LKDlgTest : public LKDataTest {
protected:
    // The standard is set before the actions, because a change of standard can convert category
    // indexes. Generation comes last, as it needs both load cases and actions; its result is the
    // yardstick for later comparisons.
    void SetUp() override {
        data.SetNorm(3);
        data.m_bEinwAusLastfaellen = false;
        LoadCases(data, {{1, 1}, {2, 2}});
        // The arguments are number, group, category and class: action 2 is variable, of category 0
        // and class 2 ("mittel").
        data.m_aEinw = {Einw(1, 0), Einw(2, 1, 0, 2)};
        ASSERT_TRUE(data.GenerateKombis(TRUE));
        generated = data.m_aResults;
    }
    // Opens the dialog as the input pages do and runs the script in it.
    INT_PTR Run(const std::function<void(CLKDlg&)>& script) {
        // The backup is filled at each call, so it holds whatever the test has changed in data up
        // to then.
        CLKDlg dlg(nullptr);
        *dlg.m_pBackup = data;
        dlg.m_pLKData = &data;
        dlg.m_bRegelnExplizit = explicitRules;
        // The script has to be registered before DoModal, which returns only once the dialog is
        // closed.
        ui.OnModal(kActionsDlg, [&](CDialog&) { script(dlg); });
        return dlg.DoModal();
    }
    void Press(CDialog& dlg, int id) { ui.Click(CUiDriver::Item(dlg.m_hWnd, id)); }
    static bool ReadOnly(CZEVGridCtrl& grid, int row, int col) { return !grid.IsCellEnabled(row, col); }
    static bool Checked(CDialog& dlg, int id) {
        return SendMessage(CUiDriver::Item(dlg.m_hWnd, id), BM_GETCHECK) == BST_CHECKED;
    }

    CLKData data;
    // The combinations from SetUp, before a dialog has touched the data.
    std::vector<CLKData::LK_ResultType> generated;
    // Read by Run when it builds the dialog, so a test sets it beforehand.
    bool explicitRules = false;
    CGridDriver cells{ui};
};

TEST_F(LKDlgTest, OpeningShowsTheActionsAndTheControlsTheDataAsksFor) {
    data.m_iNorm = 2;
    data.SetNorm(2);
    data.m_dSchneeHoehe = 350.7;
    data.m_bMitAlternativGruppen = true;
    // The expectations stand inside the script. Without this flag the test would also pass if the
    // dialog never opened.
    bool ran = false;
    Run([&](CLKDlg& dlg) {
        ran = true;
        EXPECT_EQ(GetWindowText(dlg.m_hWnd), "Einwirkungen definieren");
        EXPECT_FALSE(
            IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11110)));  // gamma_G,inf option not asked for
        // Without explicit rules the button 11054 shows and 11055 is hidden; the next test has it
        // the other way round.
        EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11054)));
        EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11055)));
        EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11129)));  // "SIA 260:2003": the height
        // The height is rounded to whole metres and set right-aligned in eight characters: 350.7
        // becomes five blanks and 351.
        EXPECT_EQ(GetWindowText(CUiDriver::Item(dlg.m_hWnd, 11129)), "     351");
        EXPECT_FALSE(Checked(dlg, 11111));

        CLKDlg::CLKEinwGrid& grid = dlg.m_EinwGrid;
        EXPECT_EQ(grid.GetRowCount(), 4);  // title, two actions, the empty row
        EXPECT_EQ(grid.GetItemText(0, kColGruppe), "Lastgruppe");
        EXPECT_EQ(grid.GetInt(1, kColEinw), 1);
        EXPECT_EQ(grid.GetChoiceText(1, kColGruppe), "Ständige Einwirkung");
        EXPECT_EQ(grid.GetChoiceText(2, kColGruppe), "Veränderliche Einwirkung");
        EXPECT_EQ(grid.GetChoiceText(2, kColKategorie), "Kategorie A/B: Wohn-, Aufenthalts- und Büroräume");
        EXPECT_EQ(grid.GetChoiceText(2, kColKLED), "mittel");
        EXPECT_EQ(grid.GetChoiceText(2, kColAlternativ), "keine");
        EXPECT_TRUE(ReadOnly(grid, 1, kColKategorie));  // permanent: no category, class, flag or group
        EXPECT_TRUE(ReadOnly(grid, 1, kColNicht));
        EXPECT_FALSE(ReadOnly(grid, 2, kColKategorie));
        EXPECT_TRUE(ReadOnly(grid, 2, kColLastfaelle));
        EXPECT_EQ(grid.GetItemText(3, kColEinw), "");
        EXPECT_FALSE(grid.IsColumnShown(kColLastfaelle));  // actions not taken from the load cases
        EXPECT_TRUE(grid.IsColumnShown(kColKategorie));
        EXPECT_TRUE(grid.IsColumnShown(kColKLED));
        EXPECT_FALSE(grid.IsColumnShown(kColNicht));
        EXPECT_TRUE(grid.IsColumnShown(kColAlternativ));
        EXPECT_FALSE(grid.IsColumnShown(kColButton));
        std::vector<std::string> options;
        grid.GetComboOptions(2, kColAlternativ, options);
        // The nine groups a new object allows, plus the entry "keine", make ten options.
        EXPECT_EQ(options.size(), 10u);
        EXPECT_EQ(options.back(), "Alternativgruppe 9");
        Press(dlg, IDCANCEL);
    });
    EXPECT_TRUE(ran);
}

TEST_F(LKDlgTest, TheHeightFieldOnlyWithSiaAndTheOptionsAsAsked) {
    data.m_bShowGammaInfOption = true;
    data.m_bShowRegelnAnsehen = false;
    explicitRules = true;
    Run([&](CLKDlg& dlg) {
        EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11110)));
        EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11054)));
        EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11055)));
        // The fixture's standard is 3, so the height field and its companion 11130 stay hidden.
        EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11129)));
        EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(dlg.m_hWnd, 11130)));
        // The data carry the factor 1.0, which belongs to this button; choosing 11111 gives 1.111
        // in the tests further down.
        EXPECT_TRUE(Checked(dlg, 11110));
        Press(dlg, IDCANCEL);
    });
}

TEST_F(LKDlgTest, TypingANumberIntoTheEmptyRowAddsAnActionAndZeroBecomesOne) {
    const INT_PTR result = Run([&](CLKDlg& dlg) {
        CLKDlg::CLKEinwGrid& grid = dlg.m_EinwGrid;
        // Row 0 is the title and rows 1 and 2 hold the actions, so 3 is the empty row. The click
        // elsewhere ends the edit, which stores the number and opens a new empty row below. A
        // failed ASSERT leaves just the script; the checks after Run still execute.
        ASSERT_TRUE(cells.TypeIntoCell(grid, 3, kColEinw, "4", CellEditEnd::ClickElsewhere));
        EXPECT_EQ(Numbers(data), (std::vector<int>{1, 2, 4}));
        EXPECT_EQ(grid.GetRowCount(), 5);
        EXPECT_EQ(grid.GetItemText(4, kColEinw), "");

        // The 0 turns into 1 and so collides with action 1 on purpose, to set up the refusal by
        // OK.
        ASSERT_TRUE(cells.TypeIntoCell(grid, 4, kColEinw, "0", CellEditEnd::ClickElsewhere));
        EXPECT_EQ(grid.GetInt(4, kColEinw), 1);
        EXPECT_EQ(Numbers(data), (std::vector<int>{1, 2, 4, 1}));

        // OK refuses the doubled number and stays open.
        ui.OnMessageBox("mehrfach", IDOK);
        Press(dlg, IDOK);
        EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
        ASSERT_FALSE(ui.Boxes().empty());
        EXPECT_EQ(ui.Boxes().back().text, "Einwirkung 1 ist mehrfach definiert worden");

        // Back to one action 1: the new action 4 is a variable one.
        ui.OnMenu("Einwirkung löschen");
        cells.RightClickCell(grid, 4, kColEinw);
        EXPECT_EQ(Numbers(data), (std::vector<int>{1, 2, 4}));
        // A row made from a number alone has no group yet, so one is chosen before OK.
        ASSERT_TRUE(cells.ChooseCellOption(grid, 3, kColGruppe, 1));
        ui.Key(VK_RETURN);
        Press(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(Numbers(data), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(data.m_aEinw[2].indexGruppeHHHH, 1);
    // OK generated anew: action 4 has no load case, so the combinations are those of 1 and 2.
    ASSERT_EQ(data.m_aResults.size(), generated.size());
    for (std::size_t i = 0; i < generated.size(); ++i)
        EXPECT_EQ(data.m_aResults[i].regel, generated[i].regel);
}

TEST_F(LKDlgTest, ChoosingTheGroupSetsWhatTheRowMayHold) {
    Run([&](CLKDlg& dlg) {
        CLKDlg::CLKEinwGrid& grid = dlg.m_EinwGrid;
        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, kColGruppe, 0));  // permanent
        // Escape closes the list but does not take the choice back: the data checks below already
        // find the new group.
        ui.Key(VK_ESCAPE);
        for (int col = kColKategorie; col <= kColAlternativ; ++col)
            EXPECT_TRUE(ReadOnly(grid, 2, col)) << col;
        // The cell has no choice to show, hence -1, although the stored category becomes 0, as a
        // later test checks.
        EXPECT_EQ(grid.GetChoiceIndex(2, kColKategorie), -1);  // the permanent group has no categories
        EXPECT_EQ(grid.GetChoiceText(2, kColKLED), "ständig");
        EXPECT_EQ(data.m_aEinw[1].indexGruppeHHHH, 0);

        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, kColGruppe, 1));  // variable again
        ui.Key(VK_ESCAPE);
        EXPECT_FALSE(ReadOnly(grid, 2, kColKategorie));
        EXPECT_EQ(grid.GetChoiceIndex(2, kColKategorie), 0);
        // The class follows the group and category: "ständig" from the permanent group does not
        // linger when the row turns variable again.
        EXPECT_EQ(grid.GetChoiceText(2, kColKLED), "mittel");  // the default of category 1
        EXPECT_EQ(data.m_aEinw[1].indexGruppeHHHH, 1);

        // One choice sets three values: category 8 also brings class 3 ("kurz") and the flag
        // against dividing the action.
        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, kColKategorie, 8));  // snow up to 1000 m
        ui.Key(VK_ESCAPE);
        EXPECT_EQ(grid.GetChoiceText(2, kColKLED), "kurz");
        EXPECT_EQ(grid.GetCheck(2, kColNicht), 1);
        EXPECT_EQ(data.m_aEinw[1].indexKategorie, 8);
        EXPECT_EQ(data.m_aEinw[1].indexKLED, 3);
        EXPECT_TRUE(data.m_aEinw[1].einwNichtAufteilen);
        Press(dlg, IDOK);
    });
}

// What the grid stores of an action.
std::tuple<int, int, int, int, int, bool, int> Stored(const CLKData::LK_EinwType& e) {
    // The load case text is not part of the tuple, so a text filled in by the synchronisation
    // cannot upset the comparison.
    return {e.einw,      e.indexGruppe,        e.indexGruppeHHHH, e.indexKategorie,
            e.indexKLED, e.einwNichtAufteilen, e.alternativgruppe};
}

// A value the row's drop-down list cannot show (the permanent group offers no categories, an
// index beyond the options) is kept: OK without a change stores the actions as they were.
TEST_F(LKDlgTest, OkWithoutAChangeKeepsValuesTheRowCannotShow) {
    explicitRules = true;  // no generation: the grid alone
    // Group 5 is valid among nine groups but not among the two that its case below offers.
    CLKData::LK_EinwType stale = Einw(2, 1, 0, 2);
    stale.alternativgruppe = 5;
    struct Case {
        const char* name;
        std::vector<CLKData::LK_EinwType> actions;
        int alternativeGroups;
    };
    // Each case but the first holds one value for which the row has no matching entry, such as
    // category 40 or class 7. If the grid wrote back what its cells show, that value would be lost
    // on a plain OK.
    const Case cases[] = {
        {"the permanent action", {Einw(1, 0), Einw(2, 1, 0, 2)}, 9},
        {"the permanent action with a category", {Einw(1, 0, 3), Einw(2, 1, 0, 2)}, 9},
        {"a category beyond the group's", {Einw(1, 0), Einw(2, 1, 40, 2)}, 9},
        {"a class beyond the list", {Einw(1, 0), Einw(2, 1, 0, 7)}, 9},
        {"an alternative group no longer offered", {Einw(1, 0), stale}, 2},
        {"a group no longer offered", {Einw(1, 0), Einw(2, 40, 0, 2)}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data object is shared by all the cases, so both members are set anew before each
        // run.
        data.m_aEinw = c.actions;
        data.m_iAnzAlternativGruppen = c.alternativeGroups;
        const INT_PTR result = Run([&](CLKDlg& dlg) { Press(dlg, IDOK); });
        EXPECT_EQ(result, IDOK);
        ASSERT_EQ(data.m_aEinw.size(), c.actions.size());
        for (std::size_t i = 0; i < c.actions.size(); ++i)
            EXPECT_EQ(Stored(data.m_aEinw[i]), Stored(c.actions[i])) << "action " << i + 1;
    }
}

// A group chosen that has no categories sets the category to 0; a new row with only a number
// has no group.
TEST_F(LKDlgTest, ChoosingTheGroupStillSetsTheCategoryAndANewRowHasNoGroup) {
    // Category 8 and class 3 differ from 0, so the zeros expected below can come only from the
    // choice of the permanent group. A mere OK keeps unshowable values, whereas an actual choice
    // resets them.
    data.m_aEinw = {Einw(1, 0), Einw(2, 1, 8, 3)};
    Run([&](CLKDlg& dlg) {
        CLKDlg::CLKEinwGrid& grid = dlg.m_EinwGrid;
        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, kColGruppe, 0));  // permanent
        ui.Key(VK_ESCAPE);
        EXPECT_EQ(data.m_aEinw[1].indexGruppeHHHH, 0);
        EXPECT_EQ(data.m_aEinw[1].indexKategorie, 0);
        EXPECT_EQ(data.m_aEinw[1].indexKLED, 0);

        ASSERT_TRUE(cells.TypeIntoCell(grid, 3, kColEinw, "4", CellEditEnd::ClickElsewhere));
        ASSERT_EQ(data.m_aEinw.size(), 3u);
        // The typed number says nothing about the group, so both group indexes stay at -1 until
        // the user chooses.
        EXPECT_EQ(data.m_aEinw[2].indexGruppe, -1);
        EXPECT_EQ(data.m_aEinw[2].indexGruppeHHHH, -1);
        Press(dlg, IDCANCEL);
    });
}

TEST_F(LKDlgTest, SnowUnderTheGermanRulesIsCategorySix) {
    data.SetNorm(0);
    Run([&](CLKDlg& dlg) {
        CLKDlg::CLKEinwGrid& grid = dlg.m_EinwGrid;
        // Under norm 0 snow has index 6, not 8 as under norm 3; class and flag must react to the
        // index that belongs to the current standard.
        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, kColKategorie, 6));
        ui.Key(VK_ESCAPE);
        EXPECT_EQ(grid.GetChoiceText(2, kColKLED), "kurz");
        EXPECT_EQ(grid.GetCheck(2, kColNicht), 1);
        // Leaving snow for another category clears the flag again and moves the class from "kurz"
        // to "lang".
        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, kColKategorie, 2));  // storage: long
        ui.Key(VK_ESCAPE);
        EXPECT_EQ(grid.GetChoiceText(2, kColKLED), "lang");
        EXPECT_EQ(grid.GetCheck(2, kColNicht), 0);
        Press(dlg, IDOK);
    });
}

TEST_F(LKDlgTest, DeletingTheOnlyActionAndPressingOkReportsThatNoneIsDefined) {
    data.m_aEinw = {Einw(1, 0)};
    const INT_PTR result = Run([&](CLKDlg& dlg) {
        ui.OnMenu("Einwirkung löschen");
        // The right click lands in the group column this time; deleting is not tied to the number
        // column.
        cells.RightClickCell(dlg.m_EinwGrid, 1, kColGruppe);
        ASSERT_FALSE(ui.Menus().empty());
        EXPECT_EQ(ui.Menus().back().items.size(), 1u);
        EXPECT_TRUE(data.m_aEinw.empty());
        // The title and the empty row remain.
        EXPECT_EQ(dlg.m_EinwGrid.GetRowCount(), 2);
        // Unlike a doubled number, an empty list does not hold the dialog open: OK closes it and
        // the problem is reported as a message.
        Press(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Es ist keine Einwirkung definiert worden"}));
}

TEST_F(LKDlgTest, CancelAfterGeneratingRestoresEverythingTheDialogChanged) {
    bool shown = false;
    const INT_PTR result = Run([&](CLKDlg& dlg) {
        ui.Click(CUiDriver::Item(dlg.m_hWnd, 11111));  // gamma_G,sup = 1.5
        // The handler comes before the press on 11054, because that press opens the combinations
        // dialog and returns only after it is closed.
        ui.OnModal(kCombinationsDlg, [&](CDialog& shownDlg) {
            shown = true;
            auto& result = static_cast<CLKResultDlg&>(shownDlg);
            EXPECT_EQ(result.m_KombiGrid.GetText(1, 3), "1.50*(1)");  // 1.35 × 1.5/1.35
            Press(shownDlg, IDOK);
        });
        Press(dlg, 11054);
        // The button has already written factor and combinations into the data, before any OK, so
        // Cancel has real changes to undo.
        EXPECT_DOUBLE_EQ(data.m_dGInfFactor, 1.111111111111111);
        EXPECT_EQ(data.m_aResults[0].regel, "1.50*(1)");
        Press(dlg, IDCANCEL);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, IDCANCEL);
    // The assignment of CLKData leaves m_dGInfFactor alone, so copying the backup back would not
    // be enough; the factor has to be restored separately.
    EXPECT_DOUBLE_EQ(data.m_dGInfFactor, 1.0);
    ASSERT_EQ(data.m_aResults.size(), generated.size());
    for (std::size_t i = 0; i < generated.size(); ++i)
        EXPECT_EQ(data.m_aResults[i].regel, generated[i].regel);
    // The session shows the restored combinations again (the rules protocol reads them).
    EXPECT_STREQ(TARVIK_GetKombiStr(data.m_hSession, 0), generated[0].regel.c_str());
    EXPECT_EQ(TARVIK_GetNumOfKombi(data.m_hSession), static_cast<int>(generated.size()));
}

TEST_F(LKDlgTest, OkTakesTheSettingsAndGeneratesUnlessTheUserAlreadyDid) {
    data.SetNorm(2);
    const INT_PTR result = Run([&](CLKDlg& dlg) {
        // Leading blanks and a unit after the number are accepted: " 1200 m" gives 1200.
        ui.SetText(CUiDriver::Item(dlg.m_hWnd, 11129), " 1200 m");
        ui.Click(CUiDriver::Item(dlg.m_hWnd, 11111));
        Press(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_DOUBLE_EQ(data.m_dSchneeHoehe, 1200.0);
    EXPECT_DOUBLE_EQ(data.m_dGInfFactor, 1.111111111111111);
    EXPECT_EQ(data.m_aResults.front().regel, "1.50*(1)");

    // After looking at the rules, OK keeps what was generated then.
    Run([&](CLKDlg& dlg) {
        ui.OnModal(kCombinationsDlg, [&](CDialog& shown) { Press(shown, IDOK); });
        Press(dlg, 11054);
        // The mark lies in the results after the button has generated them. If OK generated once
        // more, it would be overwritten.
        data.m_aResults.front().regel = "angesehen";
        Press(dlg, IDOK);
    });
    EXPECT_EQ(data.m_aResults.front().regel, "angesehen");
}

// A height that starts with no number, or lies outside the heights the snow loads are given
// for, is named with the text typed; the dialog stays open with the rest of the input, and the
// corrected height is taken (a decimal comma too). Before, a typo went in as 0 m without a
// word, and a huge height as typed.
TEST_F(LKDlgTest, AHeightThatIsNoNumberOrOutOfRangeIsNamedAndTheDialogKeepsTheInput) {
    data.SetNorm(2);
    data.m_dSchneeHoehe = 500.0;
    struct Case {
        const char* typed;
        const char* why;
    };
    // The cases separate two refusals. Text without a number at its start is "keine Zahl", and
    // "nan" counts as such. A readable number is checked against 0 to 5000: "5000,5 m" is read
    // with its comma and fails by half a metre, and "1e300" is too large rather than unreadable.
    const Case cases[] = {
        {"abc", "ist keine Zahl"},    {"m 1200", "ist keine Zahl"},     {"-", "ist keine Zahl"},
        {"nan", "ist keine Zahl"},    {"1e300", "ist größer als 5000"}, {"5000,5 m", "ist größer als 5000"},
        {"-20", "ist kleiner als 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string message =
            std::string("Höhe über NN [m]: Die Eingabe „") + c.typed + "“ " + c.why + ".";
        // The list of boxes keeps growing over the cases, so each case counts from the number it
        // finds.
        const std::size_t boxes = ui.Boxes().size();
        // Two answers are laid ready, one for the refusal by OK and one for that by the button
        // 11054.
        ui.OnMessageBox(message, IDOK);
        ui.OnMessageBox(message, IDOK);
        const INT_PTR result = Run([&](CLKDlg& dlg) {
            const HWND field = CUiDriver::Item(dlg.m_hWnd, 11129);
            ui.Click(CUiDriver::Item(dlg.m_hWnd, 11111));
            ui.SetText(field, c.typed);
            Press(dlg, IDOK);
            ASSERT_EQ(ui.Boxes().size(), boxes + 1);
            EXPECT_EQ(ui.Boxes().back().text, message);
            EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
            // The focus goes back to the field at fault, and its text stays as typed so that it
            // can be corrected.
            EXPECT_EQ(GetFocus(), field);
            EXPECT_EQ(GetWindowText(field), c.typed);
            EXPECT_TRUE(Checked(dlg, 11111));
            // The refused height has not reached the data; the old 500 is still there.
            EXPECT_DOUBLE_EQ(data.m_dSchneeHoehe, 500.0);
            // the generation buttons read the field too
            Press(dlg, 11054);
            EXPECT_EQ(ui.Boxes().size(), boxes + 2);
            ui.SetText(field, "1200,5");
            Press(dlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_DOUBLE_EQ(data.m_dSchneeHoehe, 1200.5);
        // The option clicked before the first refusal still takes effect after both refusals.
        EXPECT_DOUBLE_EQ(data.m_dGInfFactor, 1.111111111111111);
        // Height and factor are put back, since the next case uses the same data and expects to
        // start from 500.
        data.m_dSchneeHoehe = 500.0;
        data.m_dGInfFactor = 1.0;
    }
}

// A huge height is shown back in the form of the field, not with hundreds of digits.
TEST_F(LKDlgTest, AHugeHeightIsShownWithAnExponent) {
    data.SetNorm(2);
    data.m_dSchneeHoehe = 1e300;
    std::string shown;
    Run([&](CLKDlg& dlg) {
        shown = GetWindowText(CUiDriver::Item(dlg.m_hWnd, 11129));
        Press(dlg, IDCANCEL);
    });
    // The same eight characters as for ordinary heights: two blanks and the six of 1e+300.
    EXPECT_EQ(shown, "  1e+300");
}

TEST_F(LKDlgTest, WithExplicitRulesOnlyTheGenerateButtonGenerates) {
    explicitRules = true;
    // With the results emptied beforehand, whatever is found later must have been generated in the
    // dialog.
    data.m_aResults.clear();
    Run([&](CLKDlg& dlg) {
        Press(dlg, IDOK);
        // OK has been pressed and the list is still empty, so it did not generate.
        EXPECT_TRUE(data.m_aResults.empty());
    });
    int shownRows = 0;
    Run([&](CLKDlg& dlg) {
        ui.OnModal(kCombinationsDlg, [&](CDialog& shown) {
            shownRows = static_cast<CLKResultDlg&>(shown).m_KombiGrid.GetRowCount();
            // Cancel closes just the view; the combinations generated by 11055 stay in the data,
            // as the size check below shows.
            Press(shown, IDCANCEL);
        });
        Press(dlg, 11055);
        Press(dlg, IDOK);
    });
    EXPECT_EQ(data.m_aResults.size(), generated.size());
    // The grid has two rows more than there are combinations, one of them row 0 above the first
    // combination.
    EXPECT_EQ(shownRows, static_cast<int>(generated.size()) + 2);
}

TEST_F(LKDlgTest, HelpOpensTheDocumentInTheInstallationFolder) {
    ZevFolders folders;
    std::vector<ShellRequest> requests;
    // The handler records the request in place of opening the document, and the former one is kept
    // for putting back.
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    Run([&](CLKDlg& dlg) {
        // The focus is set on a control of the dialog first, so that F1 is sent to it.
        ui.Focus(CUiDriver::Item(dlg.m_hWnd, IDOK));
        ui.Key(VK_F1);
        Press(dlg, IDCANCEL);
    });
    // The handler refers to the local list of requests, so it must be taken out before the test
    // returns.
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, "open");
    EXPECT_NE(requests[0].file.find("help\\Einwirkungen definieren.pdf"), std::string::npos);
    // Position 0 means that the path begins with the installation folder.
    EXPECT_EQ(requests[0].file.find(folders.install()), 0u);
}

TEST_F(LKDlgTest, TheLoadCaseGridShowsAndTakesTheLoadCases) {
    CDialog page;
    // The page holds a single control, the grid with id 1, which SubclassDlgItem looks up below.
    // The template has to be added to the resources before Create asks for 9511, and the page must
    // exist before the grid can attach to its control.
    DialogTemplate t{
        9511, WS_POPUP | WS_VISIBLE, "", 200,
        120,  "MS Sans Serif",       8,  {{1, "MFCGridCtrl", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 190, 110}}};
    AfxGetResourceTable("loads_combinations_test").AddDialog(t);
    ASSERT_TRUE(page.Create(9511));
    CLKDlg::CLKLastfallGrid grid;
    ASSERT_TRUE(grid.SubclassDlgItem(1, &page));
    data.m_iModus = 1;
    // The numbers 7 and 9 leave gaps on purpose: the grid numbers the load cases by position, so 9
    // becomes 2 in the cell and in the data.
    LoadCases(data, {{7, 1}, {9, 2}});
    grid.m_pLKData = &data;
    grid.FillGrid();
    grid.UpdateGridData(FALSE);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetInt(2, 1), 2);  // renumbered
    EXPECT_EQ(data.m_aLastfaelle[1].lf, 2);
    EXPECT_EQ(grid.GetChoiceText(1, 2), "ständige Last");
    EXPECT_EQ(grid.GetChoiceText(2, 2), "Verkehr additiv");
    EXPECT_TRUE(ReadOnly(grid, 1, 1));
    // Option index 1 stands for action 2, as the options count from 0 and the actions from 1.
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, 2, 1));
    ui.Key(VK_RETURN);
    // The new count must first store the choice still open in the grid and then append load case
    // 3; otherwise the first load case would keep action 1.
    grid.SetLastfallCount(3);
    ASSERT_EQ(data.m_aLastfaelle.size(), 3u);
    EXPECT_EQ(data.m_aLastfaelle[0].einw, 2);  // the choice was taken
    EXPECT_EQ(data.m_aLastfaelle[2].lf, 3);
    EXPECT_EQ(grid.GetRowCount(), 4);
    // The window is destroyed while the grid object still lives. At the end of the scope grid
    // would go before page, as it was declared later.
    page.DestroyWindow();
}

}  // namespace
