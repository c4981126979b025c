/*
 * Checks which range the control reports after a selection, an edit or a key, and which notices
 * reach its parent. Each step acts through the control or through the driver as a user would, then
 * compares Sel() with the expected range and, where notices matter, the parent's recorded list.
 * The final paragraph mark counts as one position, so an empty document already has a range to
 * select. The steps and cases within a test build on the selection left by the one before, so
 * their order matters.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/richedit/rich_edit_fixture.h"

namespace {

using RichEditSelection = RichEditTest;

TEST_F(RichEditSelection, TheEmptyDocumentRunsFromZeroToOne) {
    rich.SetWindowText("");
    rich.SetSel(0, -1);
    EXPECT_EQ(Sel(), (CHARRANGE{0, 1}));
    // Replaces the selected range 0 to 1. The document then holds the blank and its mark, hence 0
    // to 2.
    SetTextEx(" ");  // one blank makes it more than the final mark
    rich.SetSel(0, -1);
    EXPECT_EQ(Sel(), (CHARRANGE{0, 2}));
    // The same after RTF that holds only an empty paragraph.
    SetTextEx("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20\\par\r\n}", ST_DEFAULT);
    rich.SetSel(0, -1);
    EXPECT_EQ(Sel(), (CHARRANGE{0, 1}));
    EXPECT_EQ(Text(), "");
}

TEST_F(RichEditSelection, EveryChangeOfTheSelectionIsToldWhileTheMaskAsksForIt) {
    rich.SetWindowText("abc\r\ndef");
    struct Step {
        const char* name;
        // Run later, from the loop, on the fixture's own control. What an action leaves behind is
        // where the next one starts: x typed over 2 to 3 leaves the caret at 3, from where VK_HOME
        // takes it to 0.
        std::function<void()> act;
        bool notice;
        CHARRANGE range;
        // Compared only when a notice is expected, so SEL_EMPTY in the quiet steps has no meaning.
        // SEL_MULTICHAR is added from two characters on: 0 to 3 has it, 2 to 3 does not.
        WORD type;
    };
    const Step steps[] = {
        {"no mask: nothing told", [&] { rich.SetSel(1, 2); }, false, {1, 2}, SEL_EMPTY},
        {"the mask set", [&] { rich.SetEventMask(ENM_KEYEVENTS | ENM_SELCHANGE); }, false, {1, 2}, SEL_EMPTY},
        {"a program's selection", [&] { rich.SetSel(0, 3); }, true, {0, 3}, SEL_TEXT | SEL_MULTICHAR},
        {"the same selection again", [&] { rich.SetSel(0, 3); }, false, {0, 3}, SEL_EMPTY},
        {"the user's selection", [&] { driver.Select(h(), 2, 3); }, true, {2, 3}, SEL_TEXT},
        {"typing moves the caret", [&] { driver.Type(h(), "x"); }, true, {3, 3}, SEL_EMPTY},
        {"a key moves it", [&] { driver.Key(h(), VK_HOME); }, true, {0, 0}, SEL_EMPTY},
        {"shift extends it", [&] { driver.Key(h(), VK_RIGHT, true); }, true, {0, 1}, SEL_TEXT},
        {"a format change keeps it",
         [&] {
             CHARFORMAT2 cf;
             cf.dwMask = CFM_BOLD;
             cf.dwEffects = CFE_BOLD;
             rich.SetSelectionCharFormat(cf);
         },
         false,
         {0, 1},
         SEL_EMPTY},
        {"inserted text puts the caret behind it",
         [&] { SetTextEx("{\\rtf1 neu}"); },
         true,
         {3, 3},
         SEL_EMPTY},
        {"undo restores the selection", [&] { rich.Undo(); }, true, {0, 1}, SEL_TEXT},
        {"the mask cleared", [&] { rich.SetEventMask(ENM_NONE); }, false, {0, 1}, SEL_EMPTY},
        {"then nothing is told", [&] { rich.SetSel(0, 0); }, false, {0, 0}, SEL_EMPTY},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Emptied before the action, so the count below belongs to this step alone.
        parent.notices.clear();
        s.act();
        EXPECT_EQ(Sel(), s.range);
        // Exactly one notice for a change, even where typing both removes and inserts text.
        // Stopping here also keeps the access to the first entry valid.
        ASSERT_EQ(parent.notices.size(), s.notice ? 1u : 0u);
        if (!s.notice) continue;
        const SELCHANGE& n = parent.notices[0];
        EXPECT_EQ(n.nmhdr.hwndFrom, h());
        EXPECT_EQ(n.nmhdr.idFrom, 4677u);
        EXPECT_EQ(n.chrg, s.range);
        EXPECT_EQ(n.seltyp, s.type);
    }
}

// Six letters and the mark make 7 the highest position, so 99 becomes 7, and 4, 2 is turned into
// 2, 4. A start of -1 drops the selection and leaves the caret at its end: that case gives 7
// because the one before it selected 3 to 7.
TEST_F(RichEditSelection, SelectionMessagesClampAndOrder) {
    rich.SetWindowText("abcdef");
    struct Case {
        LONG from, to;
        CHARRANGE range;
    };
    const Case cases[] = {
        {2, 4, {2, 4}},  {4, 2, {2, 4}},  {0, -1, {0, 7}},
        {3, 99, {3, 7}}, {-1, 0, {7, 7}},  // no selection: the caret stays at the selection's end
        {5, 5, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        rich.SetSel(c.from, c.to);
        EXPECT_EQ(Sel(), c.range);
        LONG start = -1, end = -1;
        // The older message must report the same range through its two pointers.
        rich.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, c.range.cpMin);
        EXPECT_EQ(end, c.range.cpMax);
    }
    // An object alone is a selected object.
    SetTextEx("{\\rtf1 a{\\pict\\pngblip 00}b}");
    // The last case left the caret at 5, so a goes to 5 and the object to 6.
    rich.SetSel(6, 7);
    EXPECT_EQ(rich.SendMessage(EM_SELECTIONTYPE), SEL_OBJECT);
}

}  // namespace
