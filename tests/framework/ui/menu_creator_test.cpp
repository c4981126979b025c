/*
 * Checks that a popup menu is built from paths with backslashes, shown, answered and destroyed
 * again, and that the tree behind it keeps parents and leaf data. In the table test the driver
 * gives the answer while the capture keeps the request, which is then compared as text lines.
 * Other tests look at the owner, the point and the driver's log, at the number of menus alive
 * during tracking, and at the entries themselves without showing a menu.
 */
#include "framework/ui/menu_creator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/menu.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "tests/framework/ui/menu_capture.h"

namespace {

struct MenuItemToAdd {
    const char* path;
    UINT id;
    BOOL separator;
    BOOL checked;
};

// Must give the same format as CMenuCapture::Lines, since the expected lines are compared with its
// output as plain text.
std::string MenuLine(const std::string& path, UINT_PTR id, UINT flags) {
    return path + " " + std::to_string(id) + " " + std::to_string(flags);
}

// The expected lines are in pre-order, a submenu before its children. The expected id is 0 when
// the menu is dismissed and also when the chosen path is a submenu, as with A once A\B has been
// added.
struct MenuCase {
    const char* name;
    std::vector<MenuItemToAdd> items;
    std::optional<std::string> choose;  // nullopt: dismiss
    UINT expectedId;
    std::vector<std::string> expectedLines;
};

// Separators show without a path, submenus with id 0 and MF_POPUP.
const MenuCase kMenuCases[] = {
    {"nested submenu before a command",
     {{"A\\B", 10, FALSE, FALSE}, {"A\\C", 11, FALSE, FALSE}, {"D", 12, FALSE, FALSE}},
     "A\\C",
     11,
     {MenuLine("A", 0, MF_POPUP), MenuLine("A\\B", 10, 0), MenuLine("A\\C", 11, 0), MenuLine("D", 12, 0)}},
    {"dismissed",
     {{"A\\B", 10, FALSE, FALSE}, {"D", 12, FALSE, FALSE}},
     std::nullopt,
     0,
     {MenuLine("A", 0, MF_POPUP), MenuLine("A\\B", 10, 0), MenuLine("D", 12, 0)}},
    {"a command becomes a submenu",
     {{"A", 5, FALSE, FALSE}, {"A\\B", 6, FALSE, FALSE}},
     "A\\B",
     6,
     {MenuLine("A", 0, MF_POPUP), MenuLine("A\\B", 6, 0)}},
    {"the former command cannot be chosen",
     {{"A", 5, FALSE, FALSE}, {"A\\B", 6, FALSE, FALSE}},
     "A",
     0,
     {MenuLine("A", 0, MF_POPUP), MenuLine("A\\B", 6, 0)}},
    {"a repeated path keeps its first id and flags",
     {{"X\\Y", 1, FALSE, FALSE}, {"X\\Y", 2, FALSE, TRUE}},
     "X\\Y",
     1,
     {MenuLine("X", 0, MF_POPUP), MenuLine("X\\Y", 1, 0)}},
    {"a checked separator",
     {{"A", 1, FALSE, FALSE}, {"Sep", 0, TRUE, TRUE}, {"B", 2, FALSE, TRUE}},
     "B",
     2,
     {MenuLine("A", 1, 0), MenuLine("", 0, MF_SEPARATOR | MF_CHECKED), MenuLine("B", 2, MF_CHECKED)}},
    {"separators of equal text at one level",
     {{"Sep", 0, TRUE, FALSE}, {"Sep", 0, TRUE, FALSE}, {"Sep2", 0, TRUE, FALSE}},
     std::nullopt,
     0,
     {MenuLine("", 0, MF_SEPARATOR), MenuLine("", 0, MF_SEPARATOR)}},
    {"case matters",
     {{"a", 1, FALSE, FALSE}, {"A", 2, FALSE, FALSE}},
     "A",
     2,
     {MenuLine("a", 1, 0), MenuLine("A", 2, 0)}},
    {"an empty path adds nothing",
     {{"", 3, FALSE, FALSE}, {"E", 4, FALSE, FALSE}},
     "E",
     4,
     {MenuLine("E", 4, 0)}},
    {"deeper levels share their parents",
     {{"F\\G\\H", 7, FALSE, FALSE}, {"F\\G\\I", 8, FALSE, FALSE}, {"F\\J", 9, FALSE, FALSE}},
     "F\\G\\I",
     8,
     {MenuLine("F", 0, MF_POPUP), MenuLine("F\\G", 0, MF_POPUP), MenuLine("F\\G\\H", 7, 0),
      MenuLine("F\\G\\I", 8, 0), MenuLine("F\\J", 9, 0)}},
};

// A path that is already there is not added again, and this holds for separators too: Sep, Sep and
// Sep2 give two separator lines, not three. The comparison is exact, so a and A are two commands.
TEST(MenuCreator, BuildsTheMenuFromPathsAndReturnsTheChoice) {
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.name);
        // The order of these objects matters. The capture wraps the handler it finds, so the
        // driver comes first; at the end of the round the capture goes first and puts that handler
        // back.
        CUiDriver driver;
        CMenuCapture capture;
        CMenuCreator menu;
        for (const MenuItemToAdd& item : c.items)
            menu.AddItem(item.path, item.id, item.separator, item.checked);
        // The answer is scripted before TrackPopup, because that call returns the choice and
        // leaves no time to answer later.
        if (c.choose)
            driver.OnMenu(*c.choose);
        else
            driver.OnMenuDismiss();
        EXPECT_EQ(menu.TrackPopup(10, 20, nullptr), c.expectedId);
        // Submenus do not cause requests of their own: one tracked menu is one request with its
        // items flattened.
        ASSERT_EQ(capture.requests.size(), 1u);
        EXPECT_EQ(CMenuCapture::Lines(capture.requests[0]), c.expectedLines);
    }
}

TEST(MenuCreator, ShowsAtThePointForTheOwnerAndLogsTheChoice) {
    CUiDriver driver;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "#32770", "Owner", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0));
    CMenuCapture capture;
    CMenuCreator menu;
    menu.AddItem("Ausrichtung\\Links", 21);
    menu.AddItem("Ausrichtung\\Rechts", 22);
    driver.OnMenu("Ausrichtung\\Rechts");
    EXPECT_EQ(menu.TrackPopup(120, 340, owner.GetSafeHwnd()), 22u);
    ASSERT_EQ(capture.requests.size(), 1u);
    EXPECT_EQ(capture.requests[0].owner, owner.GetSafeHwnd());
    EXPECT_EQ(capture.requests[0].point, (POINT{120, 340}));
    ASSERT_FALSE(driver.Log().empty());
    // The driver logs the menu once it is answered, so the event holds both the chosen path and
    // its id, 22.
    const UiEvent& shown = driver.Log().back();
    EXPECT_EQ(shown.kind, UiEventKind::Menu);
    EXPECT_EQ(shown.text, "Ausrichtung\\Rechts");
    EXPECT_EQ(shown.answer, 22);
}

// Menus made after `before` that are alive now.
int LiveMenusAfter(HMENU before) {
    // Tries the 4095 handle values after the given one. This counts correctly as long as new menus
    // get higher handles within that range.
    const auto first = reinterpret_cast<std::uintptr_t>(before);
    int live = 0;
    for (std::uintptr_t h = first + 1; h < first + 0x1000; ++h)
        if (IsMenu(reinterpret_cast<HMENU>(h))) ++live;
    return live;
}

TEST(MenuCreator, DestroysTheMenuAndItsSubmenusAfterTracking) {
    CUiDriver driver;
    CMenuCreator menu;
    menu.AddItem("A\\B\\C", 1);
    menu.AddItem("D\\E", 2);
    menu.AddItem("F", 3);
    // Marks the point from which menus are counted. It is made after the AddItem calls, so the
    // four menus found later must come from TrackPopup.
    HMENU before = CreatePopupMenu();
    int liveWhileShown = -1;
    // Replaces the driver's handler, so no answer needs scripting. The count is taken inside the
    // handler because the menus exist just while the popup is shown; 3 is the id of F.
    SetMenuHandler([&](const MenuRequest&) -> UINT_PTR {
        liveWhileShown = LiveMenusAfter(before);
        return 3;
    });
    EXPECT_EQ(menu.TrackPopup(0, 0, nullptr), 3u);
    EXPECT_EQ(liveWhileShown, 4);  // the top menu, A, A\B and D
    EXPECT_EQ(LiveMenusAfter(before), 0);
    // The marker menu lies outside the counted range and belongs to the test, which has to destroy
    // it itself.
    DestroyMenu(before);
}

TEST(MenuCreator, KeepsTheTreeWithParentsAndLeafData) {
    CMenuCreator menu;
    // The last two arguments are separator and checked. They end up in nFlags as MF_SEPARATOR and
    // MF_CHECKED, as the checks on A and B show.
    menu.AddItem("A", 5, FALSE, TRUE);
    menu.AddItem("A\\B", 6, TRUE, FALSE);
    menu.AddItem("C", 7);
    const auto& top = menu.GetEntries();
    ASSERT_EQ(top.size(), 2u);
    // Entries are held through pointers, so the address of this object is the one its child must
    // have as pParent.
    const CMenuCreator::CEntry& a = *top[0];
    EXPECT_EQ(a.strText, "A");
    EXPECT_EQ(a.pParent, nullptr);
    // Its leaf data stays, though a submenu ignores it.
    EXPECT_EQ(a.nId, 5u);
    EXPECT_EQ(a.nFlags, MF_CHECKED);
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0]->strText, "B");
    EXPECT_EQ(a.children[0]->pParent, &a);
    EXPECT_EQ(a.children[0]->nId, 6u);
    EXPECT_EQ(a.children[0]->nFlags, MF_SEPARATOR);
    EXPECT_EQ(top[1]->strText, "C");
    EXPECT_TRUE(top[1]->children.empty());
}

}  // namespace
