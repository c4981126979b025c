/*
 * Checks how the user and the program edit a rich edit control: undo and redo, the clipboard,
 * read-only mode, caret keys, deleting around table cells and Ctrl letters. The tests act through
 * the wrapper or through simulated keys, then compare text, selection or clipboard. Most run a
 * table of steps on one control, where each step starts from the text and selection left by the
 * one before, so reordering steps changes the expected values. Positions count a paragraph end as
 * one, while the text shows it as "\r\n".
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/answer_service.h"
#include "tests/platform/richedit/rich_edit_fixture.h"

namespace {

using RichEditEditing = RichEditTest;

TEST_F(RichEditEditing, UndoAndRedoOfEveryKindOfChange) {
    rich.SetWindowText("abc");
    // Setting the window text leaves nothing to undo, so the history starts empty here.
    EXPECT_FALSE(rich.CanUndo());
    CHARFORMAT2 bold;
    // The mask names the attributes to change; with CFM_BOLD alone, font and size stay as they
    // are.
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string text;
        bool boldB;
    };
    // The cut takes "de" from positions 3 to 5 of "Xbcde", and the paste depends on finding it in
    // the clipboard.
    const Step steps[] = {
        {"typing", [&] { driver.Select(h(), 3, 3), driver.Type(h(), "de"); }, "abcde", false},
        {"a replacement kept for undo", [&] { rich.SetSel(0, 1), SetTextEx("X"); }, "Xbcde", false},
        {"a format change", [&] { rich.SetSel(1, 2), rich.SetSelectionCharFormat(bold); }, "Xbcde", true},
        {"cut", [&] { rich.SetSel(3, 5), rich.Cut(); }, "Xbc", true},
        {"paste", [&] { rich.SetSel(0, 0), rich.Paste(); }, "deXbc", true},
        {"a paragraph typed", [&] { driver.Key(h(), VK_RETURN); }, "de\r\nXbc", true},
    };
    // Entry k holds the state after k steps, with the starting text at 0, so undo and redo can be
    // checked against the same lists.
    std::vector<std::string> texts{"abc"};
    std::vector<bool> bolds{false};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(Text(), s.text);
        texts.push_back(s.text);
        bolds.push_back(s.boldB);
    }
    // Back one step at a time, then forward again.
    for (std::size_t k = texts.size() - 1; k-- > 0;) {
        // With seven states the loop condition has already lowered k from 6 to 5 on the first
        // pass, so texts[k] is the state this Undo must bring back; the last pass is k = 0.
        SCOPED_TRACE(texts[k]);
        ASSERT_TRUE(rich.Undo());
        EXPECT_EQ(Text(), texts[k]);
        // The byte index serves as a position because the states reached by undoing are plain
        // ASCII without a paragraph end. The one with "\r\n" is the newest and is not visited
        // here.
        const auto b = Text().find('b');
        EXPECT_EQ((CRichEditDriver::CharFormatAt(h(), static_cast<LONG>(b)).dwEffects & CFE_BOLD) != 0,
                  bolds[k]);
    }
    EXPECT_FALSE(rich.CanUndo());
    EXPECT_FALSE(rich.Undo());
    for (std::size_t k = 1; k < texts.size(); ++k) {
        ASSERT_TRUE(rich.Redo());
        EXPECT_EQ(Text(), texts[k]);
    }
    EXPECT_FALSE(rich.CanRedo());
    // A new change forgets what could be redone; one that cannot be undone forgets all.
    rich.Undo();
    EXPECT_TRUE(rich.CanRedo());
    driver.Type(h(), "z");
    EXPECT_FALSE(rich.CanRedo());
    rich.ReplaceSel("q", FALSE);
    EXPECT_FALSE(rich.CanUndo());
}

TEST_F(RichEditEditing, KeysUndoRedoAndTypingIsOneStep) {
    rich.SetWindowText("");
    driver.Type(h(), "Hallo");
    driver.Key(h(), 'Z', false, true);
    EXPECT_EQ(Text(), "");  // the typed word as one step
    driver.Key(h(), 'Y', false, true);
    EXPECT_EQ(Text(), "Hallo");
    // Redo puts the word back as the single step it was, not as five letters.
    EXPECT_EQ(GetRichEditInfo(h()).undoSteps, 1u);
}

TEST_F(RichEditEditing, ClipboardHoldsTextAndRtfAndPastePrefersRtf) {
    SetTextEx("{\\rtf1 a{\\b fett}z\\par zwei\\par}", ST_DEFAULT);
    // The positions are a 0, "fett" 1 to 4, z 5, the paragraph mark 6 and "zwei" from 7, so 1 to 5
    // is the bold word.
    rich.SetSel(1, 5);
    rich.Copy();
    EXPECT_EQ(GetClipboardText(), "fett");
    const std::string rtf = GetClipboardRtf();
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("\\b fett"), std::string::npos);
    // Paste takes the RTF: the format comes along.
    rich.SetSel(9, 9);  // behind "zw"
    rich.Paste();
    EXPECT_EQ(Text(), "afettz\r\nzwfettei");
    // Position 9 is the first pasted letter, so bold there must have come with the RTF.
    EXPECT_TRUE(CRichEditDriver::CharFormatAt(h(), 9).dwEffects & CFE_BOLD);
    // Without RTF the plain text, in the format at the caret.
    SetClipboardContents("plain\r\ntwo", "");
    rich.SetSel(0, 0);
    rich.Paste();
    EXPECT_EQ(Text(), "plain\r\ntwoafettz\r\nzwfettei");
    // Copying more than a paragraph puts its marks as line ends in the text.
    rich.SetSel(0, 6);
    rich.Copy();
    EXPECT_EQ(GetClipboardText(), "plain\r\n");
    // An empty selection copies nothing.
    rich.SetSel(2, 2);
    rich.Copy();
    // The earlier copy is still there: an empty selection does not clear the clipboard either.
    EXPECT_EQ(GetClipboardText(), "plain\r\n");
}

TEST_F(RichEditEditing, ReadOnlyRefusesTheUsersChangesNotTheProgramsOrCopying) {
    rich.SetWindowText("abc");
    rich.SetReadOnly(TRUE);
    SetClipboardContents("x", "");
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string text;
    };
    // Ctrl+V and Delete act on the selection 0 to 1 left by the refused clear, so either would
    // change the text if it got through. The program's "d" leaves the caret behind it, where the
    // RTF then adds "e".
    const Step steps[] = {
        {"paste", [&] { rich.SetSel(0, 0), rich.Paste(); }, "abc"},
        {"cut", [&] { rich.SetSel(0, 1), rich.Cut(); }, "abc"},
        {"clear", [&] { rich.SetSel(0, 1), rich.Clear(); }, "abc"},
        {"Ctrl+V", [&] { driver.Key(h(), 'V', false, true); }, "abc"},
        {"Delete", [&] { driver.Key(h(), VK_DELETE); }, "abc"},
        {"the program's insertion", [&] { rich.SetSel(3, 3), SetTextEx("d"); }, "abcd"},
        {"the program's RTF", [&] { SetTextEx("{\\rtf1 e}"); }, "abcde"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(Text(), s.text);
    }
    rich.SetSel(0, 2);
    driver.Key(h(), 'C', false, true);
    EXPECT_EQ(GetClipboardText(), "ab");
    // The clipboard holds "ab" at this point, so the refusal comes from the read-only state.
    EXPECT_EQ(rich.SendMessage(EM_CANPASTE), FALSE);
}

TEST_F(RichEditEditing, KeysMoveAndExtendTheSelection) {
    rich.SetWindowText("eins zwei\r\ndrei");
    struct Step {
        const char* name;
        UINT vk;
        bool shift, ctrl;
        CHARRANGE sel;
    };
    // "zwei" starts at 5, its paragraph ends at 9, "drei" runs from 10 to 14 and the final mark
    // makes 15. Down from column 5 stops at 14 because "drei" has four letters; Home then sets
    // column 0, so Up lands on 0.
    const Step steps[] = {
        {"Ctrl+Home", VK_HOME, false, true, {0, 0}},
        {"Right", VK_RIGHT, false, false, {1, 1}},
        {"Ctrl+Right to the next word", VK_RIGHT, false, true, {5, 5}},
        {"Shift+End to the paragraph's end", VK_END, true, false, {5, 9}},
        {"Left collapses to the start", VK_LEFT, false, false, {5, 5}},
        {"Down to the next paragraph, no further than its end", VK_DOWN, false, false, {14, 14}},
        {"Home", VK_HOME, false, false, {10, 10}},
        {"Up keeps the column", VK_UP, false, false, {0, 0}},
        {"Ctrl+End before the final mark", VK_END, false, true, {14, 14}},
        {"Shift+Ctrl+Left to the word's start", VK_LEFT, true, true, {10, 14}},
        {"Right collapses to the end", VK_RIGHT, false, false, {14, 14}},
        {"Right past the end stays", VK_RIGHT, false, false, {14, 14}},
        {"Ctrl+A selects everything", 'A', false, true, {0, 15}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        driver.Key(h(), s.vk, s.shift, s.ctrl);
        EXPECT_EQ(Sel(), s.sel);
    }
}

TEST_F(RichEditEditing, DeletingKeepsTableCellsApart) {
    SetTextEx(
        "{\\rtf1 vor\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row\\pard nach\\par}",
        ST_DEFAULT);
    ASSERT_EQ(Text(), "vor\r\nA\r\nB\r\nnach");
    struct Step {
        const char* name;
        LONG caret;
        UINT vk;
        std::string text;
    };
    // A cell end counts as one position like a paragraph end: A is at 4, B at 6 and "nach" starts
    // at 8. The third step empties the first cell, so the fourth, at 4, tries to join that empty
    // cell to "vor".
    const Step steps[] = {
        {"Backspace at the start of the text behind the table", 8, VK_BACK, "vor\r\nA\r\nB\r\nnach"},
        {"Delete at the end of a cell", 5, VK_DELETE, "vor\r\nA\r\nB\r\nnach"},
        {"Backspace inside a cell", 5, VK_BACK, "vor\r\n\r\nB\r\nnach"},
        {"Backspace before the table joins nothing into it", 4, VK_BACK, "vor\r\n\r\nB\r\nnach"},
        {"Delete in text", 0, VK_DELETE, "or\r\n\r\nB\r\nnach"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        rich.SetSel(s.caret, s.caret);
        driver.Key(h(), s.vk);
        EXPECT_EQ(Text(), s.text);
        // The text alone would not show a lost table, since cell ends and paragraph ends look the
        // same in it.
        EXPECT_EQ(rich.GetDocument()->Tables().size(), 1u);
    }
}

// An editor that, as the suite's does, takes some characters before the control sees them.
class PreTranslatingEditor : public CRichEditCtrl {
public:
    std::vector<UINT> characters;
    // Returning TRUE ends the handling of the message, so the control does not receive it. Each
    // character is recorded before that decision, which puts both taken and passed ones in the
    // list.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message != WM_CHAR) return CRichEditCtrl::PreTranslateMessage(msg);
        characters.push_back(static_cast<UINT>(msg->wParam));
        return msg->wParam == 6 ? TRUE : CRichEditCtrl::PreTranslateMessage(msg);
    }
};

TEST_F(RichEditEditing, CtrlLettersArriveAsControlCharactersTheControlIgnores) {
    PreTranslatingEditor editor;
    ASSERT_TRUE(editor.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 20}, &parent, 4678));
    editor.SetWindowText("ab");
    driver.Key(editor.m_hWnd, 'F', false, true);  // taken by the editor
    driver.Key(editor.m_hWnd, 'K', false, true);  // passed on, and ignored by the control
    driver.Key(editor.m_hWnd, 'F');               // no character without Ctrl
    // Ctrl with a letter gives its code less 64: F is 70 - 64 = 6 and K is 75 - 64 = 11.
    EXPECT_EQ(editor.characters, (std::vector<UINT>{6, 11}));
    EXPECT_EQ(CRichEditDriver::PlainText(editor.m_hWnd), "ab");
    editor.DestroyWindow();
}

}  // namespace
