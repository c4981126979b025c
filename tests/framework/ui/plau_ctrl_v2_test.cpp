/*
 * Checks how messages about doubtful input are collected, shown as a tree in a modal dialog and
 * turned into a jump to the input concerned. Messages are added with a target, the dialog gets the
 * list through SetPlauCtrl and ends with a result, and on result 1 the caller passes the selected
 * message to JumpToInput. Each callback given to OnModal is set before DoModal, runs while the
 * dialog is open, and makes the input that ends it. The jump tests use a whole main dialog, since
 * a jump touches tab, page and control.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "framework/position/plausibilitaet_dlg.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "platform/ui/font.h"
#include "platform/ui/image_list.h"
#include "platform/ui/resources.h"
#include "tests/framework/ui/main_dialog_fixture.h"

namespace {

using Msg = CPlauCtrlV2::CMessage;
constexpr int kE = CPlauCtrlV2::kError;
constexpr int kW = CPlauCtrlV2::kWarning;

std::string Text(HWND dialog, int id) {
    return GetWindowText(GetDlgItem(dialog, id));
}
// A window counts as visible just while its parents are visible too, so these checks mean
// something only while the dialog is open.
bool Visible(HWND dialog, int id) {
    return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}
bool Enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

TEST(PlauCtrlV2, CollectsMessagesWithTheirTargets) {
    CPlauCtrlV2 plau;
    CZEVGridCtrl grid;
    CWnd control;
    // The number of arguments picks the overload: six name a grid with row and column, five name a
    // control and whether its command is sent. A nullptr target is therefore not ambiguous.
    plau.AddMessage(kE, "Breite fehlt", 1, &grid, 2, 3);
    plau.AddMessage(kW, "Hinweis", -1, &control, TRUE);
    plau.AddMessage(kW, "Zweiter Hinweis", 2, nullptr, -1, -1);
    plau.AddMessage(0x1000, "Andere Art", -1, nullptr, FALSE);

    EXPECT_EQ(plau.GetMessageCount(), 4);
    // The type 0x1000 is neither an error nor a warning but still counts as a message: 1 + 2 + 1
    // gives the 4 above.
    EXPECT_EQ(plau.GetErrorCount(), 1);
    EXPECT_EQ(plau.GetWarningCount(), 2);
    EXPECT_EQ(plau.GetTypeCount(0x1000), 1);
    const Msg first = plau.GetMessage(0);
    EXPECT_FALSE(first.bNoError);
    EXPECT_EQ(first.strText, "Breite fehlt");
    EXPECT_EQ(first.pGrid, &grid);
    EXPECT_EQ(first.nRow, 2);
    EXPECT_EQ(first.nCol, 3);
    // The fields of the other kind of target stay empty: null for a pointer, -1 for row and
    // column. The second message shows the same the other way round.
    EXPECT_EQ(first.pControl, nullptr);
    const Msg second = plau.GetMessage(1);
    EXPECT_TRUE(second.bNoError);
    EXPECT_EQ(second.pControl, &control);
    EXPECT_TRUE(second.bSendCommand);
    EXPECT_EQ(second.pGrid, nullptr);
    EXPECT_EQ(second.nRow, -1);
    EXPECT_EQ(second.nCol, -1);
    EXPECT_TRUE(plau.GetMessage(3).bNoError);  // anything but an error
    // Valid indexes run from 0 to 3. The count itself and negative values throw instead of giving
    // a default message.
    EXPECT_THROW(plau.GetMessage(4), std::out_of_range);
    EXPECT_THROW(plau.GetMessage(-1), std::out_of_range);
    plau.RemoveAllMessages();
    EXPECT_EQ(plau.GetMessageCount(), 0);
    EXPECT_EQ(plau.GetErrorCount(), 0);
}

TEST(PlauCtrlV2, HasATargetOnlyWithATabGridRowOrColumn) {
    CZEVGridCtrl grid;
    CWnd control;
    struct Case {
        int nTab;
        CZEVGridCtrl* grid;
        int row, col;
        CWnd* control;
        BOOL expected;
    };
    // One of tab, grid, row or column is enough, with 0 a valid value and -1 meaning none. A
    // control alone is no target: the second case has one and still expects FALSE.
    const Case cases[] = {
        {-1, nullptr, -1, -1, nullptr, FALSE}, {-1, nullptr, -1, -1, &control, FALSE},
        {0, nullptr, -1, -1, nullptr, TRUE},   {-1, &grid, -1, -1, nullptr, TRUE},
        {-1, nullptr, 0, -1, nullptr, TRUE},   {-1, nullptr, -1, 0, nullptr, TRUE},
    };
    for (const Case& c : cases) {
        Msg msg;
        msg.nTab = c.nTab;
        msg.pGrid = c.grid;
        msg.nRow = c.row;
        msg.nCol = c.col;
        msg.pControl = c.control;
        EXPECT_EQ(CPlauCtrlV2::HasTarget(msg), c.expected);
    }
    // A message made without values is an error with no target, so passing it on to a jump has no
    // effect.
    const Msg none;
    EXPECT_FALSE(none.bNoError);
    EXPECT_EQ(none.nType, kE);
    EXPECT_EQ(none.nTab, -1);
    EXPECT_FALSE(CPlauCtrlV2::HasTarget(none));
}

// Errors allow only "Abbrechen", warnings alone "Berechnung starten"; the counts show.
TEST(PlauDlg, OffersStartOnlyWithoutErrorsAndEndsWithTheButtonsResult) {
    enum class Action { Start, Cancel, Escape, Close };
    struct Case {
        std::vector<std::pair<int, std::string>> messages;
        const char* errors;
        const char* warnings;
        bool startShown;
        Action action;
        INT_PTR result;
    };
    // The result 3 is the id of the start button. Escape and closing the window give IDCANCEL even
    // in the last two cases, where start is shown and the cancel button is hidden.
    const Case cases[] = {
        {{{kW, "Schlankheit groß"}, {kW, "Lasten fehlen"}}, "0", "2", true, Action::Start, 3},
        {{{kE, "Breite fehlt"}, {kW, "Lasten fehlen"}}, "1", "1", false, Action::Cancel, IDCANCEL},
        {{{kE, "Breite fehlt"}}, "1", "0", false, Action::Escape, IDCANCEL},
        {{{kW, "Lasten fehlen"}}, "0", "1", true, Action::Close, IDCANCEL},
        {{{kW, "Lasten fehlen"}}, "0", "1", true, Action::Escape, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.errors << "/" << c.warnings << " action " << static_cast<int>(c.action));
        CUiDriver ui;
        CPlauCtrlV2 plau;
        for (const auto& [type, text] : c.messages) plau.AddMessage(type, text, 0, nullptr, -1, -1);
        CPlauCtrlV2::CPlauDlg dlg(nullptr);
        // The list is handed over before DoModal, since the counts and the buttons already depend
        // on it when the callback looks at them.
        dlg.SetPlauCtrl(&plau);
        ui.OnModal(518, [&](CDialog& d) {
            const HWND h = d.m_hWnd;
            EXPECT_EQ(GetWindowText(h), "Plausibilitätskontrolle v.2.0");
            EXPECT_EQ(Text(h, 11117), c.errors);
            EXPECT_EQ(Text(h, 11118), c.warnings);
            for (int id : {11117, 11118, 11119, 11120, 11116}) EXPECT_TRUE(Visible(h, id)) << id;
            EXPECT_FALSE(Visible(h, IDOK));
            // Start and cancel exclude each other: one error is enough to hide start and show
            // cancel.
            EXPECT_EQ(Visible(h, 3), c.startShown);
            EXPECT_EQ(Visible(h, IDCANCEL), !c.startShown);
            switch (c.action) {
                case Action::Start:
                    ui.Click(CUiDriver::FindByText(h, "Berechnung starten"));
                    break;
                case Action::Cancel:
                    ui.Click(CUiDriver::FindByText(h, "Abbrechen"));
                    break;
                case Action::Escape:
                    // The key goes to the focused window. With the focus on the tree, the test
                    // shows that Escape still reaches the dialog from one of its controls.
                    ui.Focus(CUiDriver::Item(h, 10098));
                    ui.Key(VK_ESCAPE);
                    break;
                case Action::Close:
                    SendMessage(h, WM_CLOSE);
                    break;
            }
            // The dialog is already hidden here, while the callback still runs inside DoModal.
            EXPECT_FALSE(IsWindowVisible(h));
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        // The messages have tab 0 and thus a target, so a message without one shows that the list
        // entries are not handed out after start or cancel.
        EXPECT_FALSE(CPlauCtrlV2::HasTarget(dlg.GetSelectedMessage()));  // no jump chosen
    }
}

TEST(PlauDlg, GivesEveryMessageItsOwnItemBelowSharedLevels) {
    CUiDriver ui;
    CPlauCtrlV2 plau;
    plau.AddMessage(kE, "Breite fehlt", 0, nullptr, -1, -1);
    plau.AddMessage(kW, "BREITE FEHLT", 0, nullptr, -1, -1);  // another case: its own item
    plau.AddMessage(kW, "Auflager\\Länge klein", 0, nullptr, -1, -1);
    plau.AddMessage(kE, "auflager\\Breite fehlt", 0, nullptr, -1, -1);  // the level is shared
    plau.AddMessage(kE, "Breite fehlt", 0, nullptr, -1, -1);            // the same text again
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetPlauCtrl(&plau);
    ui.OnModal(518, [&](CDialog& d) {
        const HWND tree = CUiDriver::Item(d.m_hWnd, 10098);
        // Five messages give six items, the extra one being the level. "auflager" joins "Auflager"
        // despite its case, and the first spelling stays. Message texts are never merged, not even
        // the two equal ones.
        EXPECT_EQ(
            CUiDriver::TreePaths(tree),
            (std::vector<std::string>{"Breite fehlt", "BREITE FEHLT", "Auflager", "Auflager\\Länge klein",
                                      "Auflager\\Breite fehlt", "Breite fehlt"}));
        struct Item {
            int index;  // by pre-order position
            LPARAM data;
            int image;
        };
        // The data is the message's index in the list, the image 0 for an error and 1 for a
        // warning. The level at position 2 has data -1 and image 0, and it moves the later
        // messages down by one: position 4 holds message 3.
        const Item items[] = {{0, 0, 0}, {1, 1, 1}, {2, -1, 0}, {3, 2, 1}, {4, 3, 0}, {5, 4, 0}};
        std::vector<HTREEITEM> order;
        // Walks the tree in pre-order, two levels deep. That covers the paths above; a message
        // with a third level would need a deeper walk.
        for (HTREEITEM h = dlg.m_tree.GetRootItem(); h; h = dlg.m_tree.GetNextSiblingItem(h)) {
            order.push_back(h);
            for (HTREEITEM c = dlg.m_tree.GetChildItem(h); c; c = dlg.m_tree.GetNextSiblingItem(c))
                order.push_back(c);
        }
        // Has to stop the callback on failure, because the loop below reads up to order[5].
        ASSERT_EQ(order.size(), 6u);
        for (const Item& it : items) {
            SCOPED_TRACE(it.index);
            const HTREEITEM h = order[static_cast<std::size_t>(it.index)];
            int image = -1, selected = -1;
            dlg.m_tree.GetItemImage(h, image, selected);
            EXPECT_EQ(dlg.m_tree.GetItemData(h), it.data);
            EXPECT_EQ(image, it.image);
            // Both images are equal, so an item keeps its icon when it is selected.
            EXPECT_EQ(selected, it.image);
        }
        // The first message is selected; the icons are 24 pixels square, stop then exclamation.
        EXPECT_EQ(dlg.m_tree.GetSelectedItem(), order[0]);
        CImageList* images = CImageList::FromHandle(dlg.m_tree.GetImageList(TVSIL_NORMAL));
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->GetImageSize(), (SIZE{24, 24}));
        ASSERT_EQ(images->GetImageCount(), 2);
        int id = 0;
        SIZE size;
        // The icon's place in the list is the image number of the items: 0 is the hand for errors,
        // 1 the exclamation mark for warnings. Changing the order here would swap the icons in the
        // tree.
        ASSERT_TRUE(GetImageInfo(images->GetIcon(0), &id, &size));
        EXPECT_EQ(id, IDI_HAND);
        ASSERT_TRUE(GetImageInfo(images->GetIcon(1), &id, &size));
        EXPECT_EQ(id, IDI_EXCLAMATION);
        LOGFONT font;
        CWnd::FromHandle(CUiDriver::Item(d.m_hWnd, 11137))->GetFont()->GetLogFont(&font);
        // 700 is the Windows weight for bold type.
        EXPECT_EQ(font.lfWeight, 700);
        ui.Key(VK_ESCAPE);
    });
    dlg.DoModal();
}

// The jump button follows the selection: enabled only for a message with a target; a level
// item carries no message, so nothing jumps from it.
TEST(PlauDlg, JumpsOnlyFromAMessageWithATarget) {
    CZEVGridCtrl grid;
    CWnd control;
    enum class How { Button, DoubleClick, Enter };
    struct Case {
        const char* path;
        bool enabled;
        How how;
        INT_PTR result;      // -2: the dialog stays open
        const char* jumped;  // the message chosen
    };
    // A click on the disabled button leaves the dialog open. Double click and Enter act on the
    // selected item itself: on the level they do nothing, on a message they end the dialog with 1.
    const Case cases[] = {
        {"Ohne Ziel", false, How::Button, -2, ""},
        {"Auflager", false, How::Button, -2, ""},
        {"Auflager", false, How::DoubleClick, -2, ""},
        {"Auflager", false, How::Enter, -2, ""},
        {"Auflager\\Länge klein", true, How::Button, 1, "Auflager\\Länge klein"},
        {"Auflager\\Breite", true, How::DoubleClick, 1, "Auflager\\Breite"},
        {"Auflager\\Breite", true, How::Enter, 1, "Auflager\\Breite"},
        // A message without target can still be chosen by a double click; its jump does nothing.
        {"Ohne Ziel", false, How::DoubleClick, 1, "Ohne Ziel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.path << " how " << static_cast<int>(c.how));
        CUiDriver ui;
        CPlauCtrlV2 plau;
        // The three messages differ in their targets: a control alone, which is none, then a tab
        // alone, then a grid cell without a tab. The first one is selected when the dialog opens.
        plau.AddMessage(kE, "Ohne Ziel", -1, &control, FALSE);
        plau.AddMessage(kW, "Auflager\\Länge klein", 2, nullptr, -1, -1);
        plau.AddMessage(kW, "Auflager\\Breite", -1, &grid, 1, 1);
        CPlauCtrlV2::CPlauDlg dlg;
        dlg.SetPlauCtrl(&plau);
        ui.OnModal(518, [&](CDialog& d) {
            const HWND h = d.m_hWnd;
            EXPECT_FALSE(Enabled(h, 11116));  // the first message has no target
            // The item is selected before the action in all three ways, because the button and
            // Enter work on the current selection.
            ASSERT_TRUE(ui.SelectPath(CUiDriver::Item(h, 10098), c.path));
            EXPECT_EQ(Enabled(h, 11116), c.enabled);
            switch (c.how) {
                case How::Button:
                    ui.Click(CUiDriver::Item(h, 11116));
                    break;
                case How::DoubleClick:
                    ui.DoubleClickPath(CUiDriver::Item(h, 10098), c.path);
                    break;
                case How::Enter:
                    ui.Key(VK_RETURN);
                    break;
            }
            // A chosen message has hidden the dialog by now. In the -2 cases it is still open and
            // must be cancelled here so that DoModal can return, which then gives IDCANCEL.
            EXPECT_EQ(IsWindowVisible(h) != FALSE, c.result == -2);
            if (IsWindowVisible(h)) ui.Click(CUiDriver::FindByText(h, "Abbrechen"));
        });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(result, c.result == -2 ? IDCANCEL : c.result);
        EXPECT_EQ(dlg.GetSelectedMessage().strText, c.jumped);
    }
}

TEST(PlauDlg, SharesTemplate518WithThePlainMessageDialog) {
    CPlauCtrlV2::CPlauDlg rich;
    CPlausibilitaetDlg plain;
    const DialogTemplate* t = AfxFindDialogTemplate(518);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cx, 387);
    EXPECT_EQ(t->cy, 198);
    // Buttons 2 and 3 share one place.
    const DlgItemTemplate* cancel = nullptr;
    const DlgItemTemplate* start = nullptr;
    for (const DlgItemTemplate& item : t->items) {
        // 2 is IDCANCEL and 3 the start button. They can lie on the same spot because the dialog
        // shows just one of them at a time.
        if (item.id == 2) cancel = &item;
        if (item.id == 3) start = &item;
    }
    ASSERT_TRUE(cancel && start);
    EXPECT_EQ((std::pair{cancel->x, cancel->y}), (std::pair{start->x, start->y}));
    // The plain dialog keeps what the rich one shows hidden, from the same template.
    CUiDriver ui;
    plain.SetMessages({"Breite fehlt"});
    ui.OnModal(518, [&](CDialog& d) {
        // This is the reverse of the rich dialog, where the jump button and the counts are visible
        // and IDOK is hidden. Changing the template's default visibility affects both dialogs.
        EXPECT_FALSE(Visible(d.m_hWnd, 11116));
        EXPECT_FALSE(Visible(d.m_hWnd, 11117));
        EXPECT_TRUE(Visible(d.m_hWnd, IDOK));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(plain.DoModal(), IDOK);
}

// What the calculation driver does with the dialog's result: 1 jumps, 2 cancels, 3 runs.
INT_PTR RunPlausibility(CPlauCtrlV2& plau, bool checkOk) {
    // With checkOk set and no warnings the run starts without a dialog. With checkOk false the
    // dialog opens whatever the list holds.
    if (checkOk && plau.GetWarningCount() == 0) return 3;
    CPlauCtrlV2::CPlauDlg dlg(nullptr);
    dlg.SetPlauCtrl(&plau);
    const INT_PTR result = dlg.DoModal();
    // The jump waits until DoModal has returned. It sets the focus in the main dialog, which is
    // the active window again only after the modal dialog has closed.
    if (result == 1) plau.JumpToInput(dlg.GetSelectedMessage());
    return result;
}

class PlauJumpTest : public MainDialogTest {
protected:
    void SetUp() override {
        Make(true);
        // A jump needs both pointers; without the tab control it leaves the selection alone. They
        // point to objects of the fixture's dialog, so they are valid as long as that dialog
        // lives.
        plau.m_pMainDlg = dlg.get();
        plau.m_pTabCtrl = &dlg->Tab();
        // Results first, so that a jump has to change the tab.
        ASSERT_TRUE(ui.SelectTab(dlg->Tab().m_hWnd, 2));
    }
    // The cast down holds because SetUp calls Make(true).
    CZEVTabCtrl& Tab() { return static_cast<CZEVTabCtrl&>(dlg->Tab()); }

    CPlauCtrlV2 plau;
};

TEST_F(PlauJumpTest, JumpsToAGridCellOnAnotherTab) {
    // Hiding page 1 and showing it again takes its tab out and puts it back, so the jump runs on a
    // control whose tabs have moved. The results are then selected anew as the starting point.
    Tab().HidePage(1);
    Tab().ShowPage(1);
    ASSERT_TRUE(ui.SelectTab(Tab().m_hWnd, 2));
    plau.AddMessage(kE, "Geometrie\\Länge fehlt", 0, &dlg->m_grid, 2, 1);
    plau.AddMessage(kW, "Steuerung\\Auswahl prüfen", 1, dlg->m_controlPage.GetDlgItem(kPageButton), TRUE);
    ui.OnModal(518, [&](CDialog& d) {
        ASSERT_TRUE(ui.SelectPath(CUiDriver::Item(d.m_hWnd, 10098), "Geometrie\\Länge fehlt"));
        ui.Click(CUiDriver::Item(d.m_hWnd, 11116));
    });
    EXPECT_EQ(RunPlausibility(plau, false), 1);
    EXPECT_EQ(Tab().GetCurSelId(), 0);
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{0});
    int row = -1, col = -1;
    ASSERT_TRUE(dlg->m_grid.GetFocusCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(2, 1));
    // The grid's focus cell and the window focus are two things. Without the second, keys would go
    // to another window although the right cell is marked.
    EXPECT_EQ(GetFocus(), dlg->m_grid.m_hWnd);
    // The second message asks for a command but was not chosen, so its button must not have sent
    // one.
    EXPECT_TRUE(dlg->m_controlPage.commands.empty());
}

// A module that numbers its grids has the grid found at the jump; a target on the grid's
// header cells (a message about the whole grid) focuses its first data cell.
TEST_F(PlauJumpTest, FindsANumberedGridAtTheJumpAndLeavesItsHeaderForTheFirstDataCell) {
    // Knows grid 4 and no other, and keeps each number it is asked for, so the test can tell when
    // and how often the lookup happens.
    struct Grids final : CPlauGridOwner {
        CZEVGridCtrl* grid = nullptr;
        std::vector<int> asked;
        CZEVGridCtrl* GridOfNumber(int number) override {
            asked.push_back(number);
            return number == 4 ? grid : nullptr;
        }
    } grids;
    grids.grid = &dlg->m_grid;
    const std::vector<int>& asked = grids.asked;
    plau.SetGridOwner(grids);
    // The arguments after the text are tab 0, grid number 4 and cell 0, 0. The message stores the
    // number and leaves pGrid null.
    plau.AddGridMessage(kE, "Lasten fehlen", 0, 4, 0, 0);
    EXPECT_EQ(plau.GetMessage(0).pGrid, nullptr);
    EXPECT_EQ(plau.GetMessage(0).nGridNumber, 4);
    EXPECT_TRUE(CPlauCtrlV2::HasTarget(plau.GetMessage(0)));
    EXPECT_TRUE(asked.empty());  // not before the jump: the page may not exist yet
    // One fixed row and one fixed column are set below, so there must be at least two of each for
    // a data cell to remain.
    ASSERT_GT(dlg->m_grid.GetRowCount(), 1);
    ASSERT_GT(dlg->m_grid.GetColumnCount(), 1);
    dlg->m_grid.SetFixedRowCount(1);
    dlg->m_grid.SetFixedColumnCount(1);
    // Cell 0, 0 is a header cell by now, so the jump moves on to row 1, column 1, the first cell
    // after one fixed row and one fixed column.
    plau.JumpToInput(plau.GetMessage(0));
    EXPECT_EQ(asked, std::vector<int>{4});
    int row = -1, col = -1;
    ASSERT_TRUE(dlg->m_grid.GetFocusCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(1, 1));
    EXPECT_EQ(GetFocus(), dlg->m_grid.m_hWnd);
}

TEST_F(PlauJumpTest, JumpsToAControlOfAPageAndClicksIt) {
    // Page 1 was hidden and shown again: its tab keeps id 1 at position 1.
    Tab().HidePage(1);
    ASSERT_TRUE(ui.SelectTab(Tab().m_hWnd, 1));  // the results, at position 1 now
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{2});
    Tab().ShowPage(1);
    CWnd* edit = dlg->m_controlPage.GetDlgItem(kPageEdit);
    CWnd* button = dlg->m_controlPage.GetDlgItem(kPageButton);
    plau.AddMessage(kW, "Steuerung\\Wert prüfen", 1, edit, FALSE);
    plau.AddMessage(kW, "Steuerung\\Auswahl prüfen", 1, button, TRUE);
    // Both messages stay in the list for both rounds. Each round starts on the results page, so
    // neither jump can pass just because the last one left the right tab selected.
    for (const char* path : {"Steuerung\\Wert prüfen", "Steuerung\\Auswahl prüfen"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(ui.SelectTab(Tab().m_hWnd, 2));
        ui.OnModal(518, [&](CDialog& d) {
            EXPECT_TRUE(Visible(d.m_hWnd, 3));  // warnings only
            ASSERT_TRUE(ui.DoubleClickPath(CUiDriver::Item(d.m_hWnd, 10098), path));
        });
        // checkOk is true, but the two warnings still bring up the dialog, so the callback gets
        // its turn.
        EXPECT_EQ(RunPlausibility(plau, true), 1);
        EXPECT_EQ(Tab().GetCurSelId(), 1);
        EXPECT_EQ(Tab().GetCurSel(), 1);
        EXPECT_EQ(dlg->ShownPages(), std::vector<int>{1});
    }
    // This is the state after the second round: the button has taken the focus from the edit field
    // and keeps it after its command.
    EXPECT_EQ(GetFocus(), button->m_hWnd);
    // Only the second message sends the button's command, as if it had been clicked.
    EXPECT_EQ(dlg->m_controlPage.commands, (std::vector<std::pair<UINT, UINT>>{{kPageButton, 0}}));
}

TEST_F(PlauJumpTest, StartAndCancelLeaveTheInputAlone) {
    plau.AddMessage(kW, "Lasten fehlen", 0, &dlg->m_grid, 0, 0);
    ui.OnModal(518, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, 3)); });
    EXPECT_EQ(RunPlausibility(plau, true), 3);
    // The warning from the first run is still in the list. The added error turns the dialog from
    // start to cancel, so the second callback clicks the other button.
    plau.AddMessage(kE, "Breite fehlt", 0, &dlg->m_grid, 1, 0);
    ui.OnModal(518, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL)); });
    EXPECT_EQ(RunPlausibility(plau, false), IDCANCEL);
    // Neither 3 nor IDCANCEL leads to JumpToInput, so the results tab chosen in SetUp is still
    // selected.
    EXPECT_EQ(Tab().GetCurSelId(), 2);
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{2});
    CPlauCtrlV2 empty;
    // No callback is set for this call: with an empty list and checkOk it returns 3 before a
    // dialog is made.
    EXPECT_EQ(RunPlausibility(empty, true), 3);  // nothing to show
}

TEST_F(PlauJumpTest, JumpsNeedATargetAndTheMainDialog) {
    Msg noTarget;
    // The control and the send flag are both set, yet without tab, grid, row or column this is no
    // target. The button must therefore stay unpressed.
    noTarget.pControl = dlg->m_controlPage.GetDlgItem(kPageButton);
    noTarget.bSendCommand = true;
    plau.JumpToInput(noTarget);
    Msg toTab;
    toTab.nTab = 0;
    CPlauCtrlV2 detached;
    detached.JumpToInput(toTab);  // no main dialog, no tab control
    detached.m_pMainDlg = dlg.get();
    detached.JumpToInput(toTab);  // still no tab control
    EXPECT_EQ(Tab().GetCurSelId(), 2);
    EXPECT_TRUE(dlg->m_controlPage.commands.empty());
    // The same message works with both pointers set, so the two calls before had no effect for
    // want of a pointer, not because of the message. It also shows that a tab alone is enough for
    // a jump.
    plau.JumpToInput(toTab);
    EXPECT_EQ(Tab().GetCurSelId(), 0);
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{0});
}

}  // namespace
