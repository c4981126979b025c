#include <gtest/gtest.h>

#include "framework/ui/zev_grid_cells.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/message_box.h"
#include "tests/framework/ui/grid_fixture.h"

using GridEditingTest = GridPageTest;

namespace {

// The items of the last menu shown, by path.
std::vector<std::string> LastMenu(const CUiDriver& ui) {
    std::vector<std::string> paths;
    if (!ui.Menus().empty())
        for (const MenuItemView& item : ui.Menus().back().items) paths.push_back(item.path);
    return paths;
}

}  // namespace

TEST_F(GridEditingTest, TypedNumbersAndFormulasAreStoredAsTheUserMeantThem) {
    Init(grid, 2, 2);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeDouble);
    grid.SetCellFormat(0, 0, "%lf", "%.2lf", 1.0);
    CZEVParser parser;
    parser.SetVariable("a", "", "", 2.0);
    grid.SetCellType(0, 1, CZEVGridCtrl::typeCDouble);
    grid.SetCellFormat(0, 1, "%lf", "%.1lf", 1.0);
    grid.SetCDouble(0, 1, CDouble(0.0, &parser));

    ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 0, "2,5"));
    EXPECT_EQ(grid.GetItemText(0, 0), "2.50");
    EXPECT_DOUBLE_EQ(grid.GetDouble(0, 0), 2.5);

    ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "a+1"));
    EXPECT_EQ(grid.GetItemText(0, 1), "3.0");
    EXPECT_EQ(grid.GetCDouble(0, 1).GetText(), "a+1");
    EXPECT_EQ(grid.GetItemFont(0, 1)->lfUnderline, 1);
    // Enter moves on like Tab and opens the next cell's editor, which the next click or
    // read ends again: an edit that leaves a cell as it was changes nothing.
    EXPECT_EQ(grid.hooks,
              (std::vector<std::string>{"clicked 0 0", "changed 0 0 2", "clicked 0 1", "changed 0 1 7"}));

    // Opening the editor again shows the formula, not its result.
    grid.hooks.clear();
    ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "", CellEditEnd::Escape));
    // an emptied cell holds 0 and shows it
    ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "", CellEditEnd::Enter));
    EXPECT_EQ(grid.GetItemText(0, 1), "0.0");
    EXPECT_TRUE(grid.GetCDouble(0, 1) == CDouble(0.0));
    EXPECT_EQ(grid.GetItemFont(0, 1)->lfUnderline, 0);
}

TEST_F(GridEditingTest, EditorsShowTheRawNumberOrFormulaWhileOpen) {
    Init(grid, 1, 2);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeDouble);
    grid.SetCellFormat(0, 0, "%lf", "%.1lf", 1.0);
    grid.SetDouble(0, 0, 1.25);
    grid.SetCellType(0, 1, CZEVGridCtrl::typeCDouble);
    grid.SetCDouble(0, 1, CDouble("1+2"));
    grid.SetFocus();
    grid.SetFocusCell(0, 0);
    ui.Key(VK_F2);
    ASSERT_NE(CGridDriver::Editor(grid), nullptr);
    EXPECT_EQ(CGridDriver::Editor(grid)->GetWindowText(), "1.2");
    ui.Key(VK_TAB);  // Tab ends this edit and opens the next
    ASSERT_NE(CGridDriver::Editor(grid), nullptr);
    EXPECT_EQ(CGridDriver::Editor(grid)->GetWindowText(), "1+2");
    ui.Key(VK_ESCAPE);
    EXPECT_EQ(grid.GetItemText(0, 1), "3");

    // A read-only number cell keeps its display format: no editor opens.
    grid.EnableCell(0, 0, FALSE);
    grid.SetFocusCell(0, 0);
    ui.Key(VK_F2);
    EXPECT_EQ(CGridDriver::Editor(grid), nullptr);
    EXPECT_EQ(grid.GetItemText(0, 0), "1.2");
}

TEST_F(GridEditingTest, TabSkipsTheListOfAChoiceCellButAClickOpensIt) {
    Init(grid, 1, 3);
    grid.SetCellType(0, 1, CZEVGridCtrl::typeChoice);
    grid.SetComboOptions(0, 1, {"eins", "zwei"});
    ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 0, "x", CellEditEnd::Tab));
    EXPECT_EQ(CGridDriver::Editor(grid), nullptr);
    EXPECT_EQ(grid.GetFocusColumn(), 1);
    ASSERT_TRUE(cells.ChooseCellOption(grid, 0, 1, 1));
    EXPECT_EQ(grid.GetChoiceText(0, 1), "zwei");
    EXPECT_EQ(grid.GetChoiceIndex(0, 1), 1);
    EXPECT_NE(std::find(grid.hooks.begin(), grid.hooks.end(), "combo 0 1 1"), grid.hooks.end());
}

TEST_F(GridEditingTest, CheckRadioAndButtonCellsAnswerClicksAndSpace) {
    Init(grid, 1, 3);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeCheck);
    grid.SetCellType(0, 1, CZEVGridCtrl::typeRadio);
    grid.SetCellType(0, 2, CZEVGridCtrl::typeButton);
    grid.SetButtonText(0, 2, "...");
    cells.ToggleCheckCell(grid, 0, 0);
    cells.ToggleCheckCell(grid, 0, 1);
    cells.PressCellButton(grid, 0, 2);
    EXPECT_EQ(grid.GetCheck(0, 0), 1);
    EXPECT_EQ(grid.GetRadio(0, 1), 1);
    const std::vector<std::string> expected{"toggled 0 0", "toggled 0 1", "button 0 2"};
    std::vector<std::string> hooks;
    for (const std::string& h : grid.hooks)
        if (h.rfind("clicked", 0) != 0) hooks.push_back(h);
    EXPECT_EQ(hooks, expected);

    // Clicking the checked radio again unchecks it; Space on a disabled one does nothing.
    cells.ToggleCheckCell(grid, 0, 1);
    EXPECT_EQ(grid.GetRadio(0, 1), 0);
    grid.EnableCell(0, 1, FALSE);
    grid.hooks.clear();
    grid.SetFocusCell(0, 1);
    ui.Key(VK_SPACE);
    cells.ToggleCheckCell(grid, 0, 1);
    EXPECT_EQ(grid.GetRadio(0, 1), 0);
    for (const std::string& h : grid.hooks) EXPECT_EQ(h.rfind("toggled", 0), std::string::npos) << h;
}

TEST_F(GridEditingTest, KeysMoveOverInputCellsOnlyAndTabLeavesAfterTheLast) {
    Init(grid, 3, 3);
    grid.ShowRow(1, FALSE);
    grid.EnableCell(0, 1, FALSE);
    grid.ShowColumn(2, FALSE, TRUE);
    ui.Focus(page.GetDlgItem(kBefore)->GetSafeHwnd());
    ui.Key(VK_TAB);
    ASSERT_EQ(CWnd::GetFocus(), &grid);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(0, 0));
    ui.Key(VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 0));  // (0, 1) is read-only, row 1 hidden
    ui.Key(VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    ui.Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), kAfter);
    EXPECT_FALSE(grid.IsValid(grid.GetFocusCell()));

    // Back with Shift+Tab: the grid is entered at its last input cell.
    ui.Key(VK_TAB, true);
    ASSERT_EQ(CWnd::GetFocus(), &grid);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    ui.Key(VK_UP);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(0, 1));  // arrows stop on read-only cells too
}

TEST_F(GridEditingTest, ShiftTabIntoAFollowingGridEntersItAtItsLastCell) {
    Init(grid, 2, 2);
    Init(second, 2, 2);
    ui.Focus(page.GetDlgItem(kAfter)->GetSafeHwnd());
    ui.Key(VK_TAB);
    ASSERT_EQ(CWnd::GetFocus(), &second);
    EXPECT_EQ(second.GetFocusCell(), CCellID(0, 0));
    ui.Key(VK_TAB, true);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), kAfter);
    ui.Key(VK_TAB, true);
    ASSERT_EQ(CWnd::GetFocus(), &grid);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    ui.Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), kAfter);
    ui.Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &second);
    EXPECT_EQ(second.GetFocusCell(), CCellID(0, 0));
}

TEST_F(GridEditingTest, AClickKeepsTheClickedCellAndMarksItsRow) {
    Init(grid, 3, 2);
    grid.SetRowMarking(TRUE);
    grid.AddLinkedGrid(&second);
    Init(second, 2, 2);
    second.SetRowMarking(TRUE);
    second.HighlightRow(1);
    cells.ClickCell(grid, 2, 1);
    ASSERT_NE(CGridDriver::Editor(grid), nullptr);  // the first click edits
    ui.Key(VK_ESCAPE);
    EXPECT_EQ(CWnd::GetFocus(), &grid);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    EXPECT_EQ(grid.GetMarkedRow(), 2);
    EXPECT_EQ(second.GetMarkedRow(), -1);
    ui.Focus(page.GetDlgItem(kAfter)->GetSafeHwnd());
    EXPECT_EQ(grid.GetMarkedRow(), -1);
    EXPECT_FALSE(grid.IsValid(grid.GetFocusCell()));
}

TEST_F(GridEditingTest, TheContextMenuOffersTheItemsOfTheCellAndTheParsersVariables) {
    Init(grid, 3, 2);
    CZEVParser parser;
    parser.SetVariable("x", "Breite", "m", 2.0);
    parser.SetVariable("b", "Höhe", "m", 3.0);
    grid.SetCellType(1, 1, CZEVGridCtrl::typeCDouble);
    grid.SetCDouble(1, 1, CDouble(12.0, &parser));

    // No items: a right click over a plain cell or outside the cells does nothing at all.
    cells.RightClickCell(grid, 0, 0);
    ui.RightClick(grid.GetSafeHwnd(), POINT{5, 150});
    EXPECT_TRUE(ui.Menus().empty());
    EXPECT_TRUE(grid.hooks.empty());

    // Over the formula cell only the variables show, without a separator.
    ui.OnMenu(std::string("Breite\t(x=2 m)"));
    cells.RightClickCell(grid, 1, 1);
    EXPECT_EQ(LastMenu(ui), (std::vector<std::string>{"Höhe\t(b=3 m)", "Breite\t(x=2 m)"}));
    // The editor is open on the new formula, so that the user can go on typing.
    ASSERT_NE(CGridDriver::Editor(grid), nullptr);
    EXPECT_EQ(CGridDriver::Editor(grid)->GetWindowText(), "x");
    EXPECT_EQ(grid.hooks.back(), "changed 1 1 7");
    ui.Type("*");
    ui.Key(VK_RETURN);
    EXPECT_EQ(grid.GetCDouble(1, 1).GetText(), "x*");

    ui.OnMenu(std::string("Höhe\t(b=3 m)"));
    cells.RightClickCell(grid, 1, 1);
    EXPECT_EQ(grid.GetCDouble(1, 1).GetText(), "x*b");
    ui.Key(VK_ESCAPE);

    // With the row menu the items of the range come first, then a separator.
    grid.SetDefaultRowMenu();
    ui.OnMenu("Zeile kopieren");
    cells.RightClickCell(grid, 1, 1);
    const std::vector<std::string> menu = LastMenu(ui);
    ASSERT_GE(menu.size(), 6u);
    EXPECT_EQ(menu[0], "Zeile löschen");
    EXPECT_TRUE(ui.Menus().back().items[5].flags & MF_SEPARATOR);
    EXPECT_EQ(menu[6], "Höhe\t(b=3 m)");
    EXPECT_EQ(grid.hooks.back(), "menu 1 1 2");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    ui.OnMenuDismiss();
    cells.RightClickCell(grid, 0, 0);  // row 0 lies outside the row menu's range
    EXPECT_EQ(grid.hooks.back(), "menu 1 1 2");
}

namespace {

// The texts of the message boxes shown while it lives, each answered with OK.
class ShownMessages {
public:
    ShownMessages()
        : m_previous(SetMessageBoxHandler([this](const MessageBoxRequest& r) {
              texts.push_back(r.text);
              return IDOK;
          })) {}
    ~ShownMessages() { SetMessageBoxHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    MessageBoxHandler m_previous;
};

}  // namespace

// No typo becomes a number: a text that is no number and no formula is refused with the
// parser's message and the cell keeps what it held; a formula naming an undefined variable
// is kept as typed and its cell shows the warning, never a value it does not have.
TEST_F(GridEditingTest, TypedTextsThatAreNoValueNeverBecomeNumbers) {
    struct Case {
        int type;
        const char* typed;
        const char* refusal;  // the beginning of the message; "" when taken
        const char* shown;    // the cell's text afterwards
    };
    const Case cases[] = {
        {CZEVGridCtrl::typeCDouble, "abc", "", "'abc' nicht definiert"},
        {CZEVGridCtrl::typeCDouble, "1,2,3", "Die Eingabe „1,2,3“ ist weder Zahl noch Formel: Fehlerhaftes",
         "1.50"},
        {CZEVGridCtrl::typeCDouble, "#", "Die Eingabe „#“ ist weder Zahl noch Formel: Unerlaubtes Zeichen",
         "1.50"},
        {CZEVGridCtrl::typeCDouble, "2*65", "", "130.00"},
        {CZEVGridCtrl::typeCDouble, "130,5", "", "130.50"},
        {CZEVGridCtrl::typeCDouble, "a*2", "", "4.00"},
        {CZEVGridCtrl::typeDouble, "abc", "Die Eingabe „abc“ ist keine Zahl: 'abc' nicht definiert", "1.50"},
        {CZEVGridCtrl::typeDouble, "1,2,3", "Die Eingabe „1,2,3“ ist keine Zahl: Fehlerhaftes", "1.50"},
        {CZEVGridCtrl::typeDouble, "2*65", "", "130.00"},
        {CZEVGridCtrl::typeInt, "abc", "Die Eingabe „abc“ ist keine Zahl", "3"},
        {CZEVGridCtrl::typeInt, "1.9", "Die Eingabe „1.9“ ist keine ganze Zahl.", "3"},
        {CZEVGridCtrl::typeInt, "0x10", "Die Eingabe „0x10“ ist keine Zahl", "3"},
        {CZEVGridCtrl::typeInt, "12", "", "12"},
    };
    CZEVParser parser;
    parser.SetVariable("a", "", "", 2.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.typed);
        Init(grid, 1, 2);
        grid.SetCellType(0, 0, c.type);
        grid.SetCellFormat(0, 0, c.type == CZEVGridCtrl::typeInt ? "%d" : "%lf",
                           c.type == CZEVGridCtrl::typeInt ? "%d" : "%.2lf", 1.0);
        if (c.type == CZEVGridCtrl::typeCDouble) grid.SetCDouble(0, 0, CDouble(1.5, &parser));
        if (c.type == CZEVGridCtrl::typeDouble) grid.SetDouble(0, 0, 1.5);
        if (c.type == CZEVGridCtrl::typeInt) grid.SetInt(0, 0, 3);
        ShownMessages shown;
        ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 0, c.typed));
        if (*c.refusal) {
            ASSERT_EQ(shown.texts.size(), 1u);
            EXPECT_EQ(shown.texts[0].rfind(c.refusal, 0), 0u) << shown.texts[0];
        } else {
            EXPECT_TRUE(shown.texts.empty()) << shown.texts.front();
        }
        EXPECT_EQ(grid.GetItemText(0, 0), c.shown);
        if (c.type == CZEVGridCtrl::typeCDouble) {
            const CDouble value = grid.GetCDouble(0, 0);
            // a refused text leaves the value; a kept one is the formula typed, no value
            if (*c.refusal) {
                EXPECT_TRUE(value == CDouble(1.5, &parser));
            }
            if (std::string(c.typed) == "abc") {
                EXPECT_FALSE(value.m_bNumber);
                EXPECT_EQ(value.GetText(), "abc");
                EXPECT_FALSE(value.Evaluates());
            }
        }
        if (c.type == CZEVGridCtrl::typeDouble && *c.refusal) {
            EXPECT_DOUBLE_EQ(grid.GetDouble(0, 0), 1.5);
        }
        if (c.type == CZEVGridCtrl::typeInt && *c.refusal) {
            EXPECT_EQ(grid.GetInt(0, 0), 3);
        }
    }
}

// An integer cell given a minimum refuses a smaller number, typed or given by a formula, with a
// message naming the minimum, and keeps its value; a cell without one takes any whole number.
TEST_F(GridEditingTest, AnIntegerCellRefusesANumberBelowItsMinimum) {
    struct Case {
        bool bounded;  // the cell's minimum is 1
        const char* typed;
        const char* refusal;  // "" when taken
        const char* shown;
    };
    const Case cases[] = {
        {true, "-5", "Die Eingabe „-5“ ist kleiner als 1.", "3"},
        {true, "0", "Die Eingabe „0“ ist kleiner als 1.", "3"},
        {true, "2-3", "Die Eingabe „2-3“ ist kleiner als 1.", "3"},
        {true, "1", "", "1"},
        {true, "2*3", "", "6"},
        {false, "-5", "", "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bounded ? "bounded " : "") + c.typed);
        Init(grid, 1, 2);
        grid.SetCellType(0, 0, CZEVGridCtrl::typeInt);
        grid.SetCellFormat(0, 0, "%d", "%d", 1.0);
        if (c.bounded) grid.SetCellRange(0, 0, 1);
        grid.SetInt(0, 0, 3);
        ShownMessages shown;
        ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 0, c.typed));
        if (*c.refusal) {
            ASSERT_EQ(shown.texts.size(), 1u);
            EXPECT_EQ(shown.texts[0], c.refusal);
        } else {
            EXPECT_TRUE(shown.texts.empty()) << shown.texts.front();
        }
        EXPECT_EQ(grid.GetItemText(0, 0), c.shown);
    }
}

// A huge number typed into a cell is shown as the cell shows numbers, with its precision and
// unit, but with an exponent instead of some 300 digits; it is stored as typed.
TEST_F(GridEditingTest, AHugeNumberIsShownWithAnExponentNotHundredsOfDigits) {
    struct Case {
        int type;
        const char* format;
        const char* typed;
        const char* shown;
        double value;
    };
    const Case cases[] = {
        {CZEVGridCtrl::typeDouble, "%.2lf kN", "1e300", "1.00e+300 kN", 1e300},
        {CZEVGridCtrl::typeDouble, "%.2lf kN", "-2,5e12", "-2.50e+12 kN", -2.5e12},
        {CZEVGridCtrl::typeDouble, "%.2lf kN", "123456", "123456.00 kN", 123456},
        {CZEVGridCtrl::typeCDouble, "%.1lf cm", "1e300", "1.0e+300 cm", 1e300},
        {CZEVGridCtrl::typeCDouble, "%.1lf cm", "4000000000*2", "8.0e+09 cm", 8e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Init(grid, 1, 1);
        grid.SetCellType(0, 0, c.type);
        grid.SetCellFormat(0, 0, "%lf", c.format, 1.0);
        if (c.type == CZEVGridCtrl::typeCDouble) grid.SetCDouble(0, 0, CDouble(0.0));
        ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 0, c.typed));
        EXPECT_EQ(grid.GetItemText(0, 0), c.shown);
        const double stored =
            c.type == CZEVGridCtrl::typeDouble ? grid.GetDouble(0, 0) : grid.GetCDouble(0, 0).GetValue();
        EXPECT_DOUBLE_EQ(stored, c.value);
    }
}
