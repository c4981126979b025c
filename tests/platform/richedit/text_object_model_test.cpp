#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/text_object_model.h"
#include "tests/platform/richedit/rich_edit_fixture.h"

namespace {

class TextObjectModel : public RichEditTest {
protected:
    void SetUp() override {
        RichEditTest::SetUp();
        IRichEditOle* ole = rich.GetIRichEditOle();
        ASSERT_NE(ole, nullptr);
        ASSERT_EQ(ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&document)), S_OK);
        ole->Release();
    }
    void TearDown() override {
        if (document) document->Release();
        RichEditTest::TearDown();
    }

    // A range on the selection, searched as the editor's search does.
    struct Found {
        long length;
        long start, end;
    };
    Found Find(const char* text, long count = tomForward, long flags = 0) {
        const CHARRANGE sel = Sel();
        ITextRange* range = nullptr;
        document->Range(sel.cpMin, sel.cpMax, &range);
        Found f{-1, -1, -1};
        range->FindText(text, count, flags, &f.length);
        range->GetStart(&f.start);
        range->GetEnd(&f.end);
        range->Release();
        return f;
    }

    ITextDocument* document = nullptr;
};

TEST_F(TextObjectModel, ForwardSearchStartsBehindANonEmptyRange) {
    rich.SetWindowText("Last a, LAST b, last c");
    struct Step {
        const char* name;
        CHARRANGE from;
        Found found;
    };
    const Step steps[] = {
        {"from the caret, case ignored", {0, 0}, {4, 0, 4}},
        {"a selected match moves on", {0, 4}, {4, 8, 12}},
        {"the next one", {8, 12}, {4, 16, 20}},
        {"none behind the last: the range stays", {16, 20}, {0, 16, 20}},
        {"from inside a word, parts of words match", {1, 1}, {4, 8, 12}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        rich.SetSel(s.from.cpMin, s.from.cpMax);
        const Found f = Find("last");
        EXPECT_EQ(f.length, s.found.length);
        EXPECT_EQ(f.start, s.found.start);
        EXPECT_EQ(f.end, s.found.end);
    }
}

TEST_F(TextObjectModel, SearchOptionsCaseWordsAndDirection) {
    rich.SetWindowText("Ölpreis öl Ölpreise\r\nzwei öl");
    struct Case {
        const char* name;
        const char* text;
        CHARRANGE from;
        long count, flags;
        long start;  // -1: not found
    };
    const Case cases[] = {
        {"umlauts fold", "ÖL", {0, 0}, tomForward, 0, 0},
        {"match case", "öl", {0, 0}, tomForward, tomMatchCase, 8},
        {"whole words", "Öl", {1, 1}, tomForward, tomMatchWord, 8},
        {"whole words, none more", "öl", {9, 11}, tomForward, tomMatchWord, 25},
        {"backwards from the range's start", "öl", {20, 20}, tomBackward, 0, 11},
        {"backwards, whole words", "öl", {11, 20}, tomBackward, tomMatchWord, 8},
        {"across a paragraph end", "e\r\nz", {0, 0}, tomForward, 0, 18},
        {"a count limits the search", "zwei", {0, 0}, 10, 0, -1},
        {"count 0 searches the range", "preis", {0, 8}, 0, 0, 2},
        {"nothing to find", "", {0, 0}, tomForward, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rich.SetSel(c.from.cpMin, c.from.cpMax);
        const Found f = Find(c.text, c.count, c.flags);
        EXPECT_EQ(f.length > 0 ? f.start : -1, c.start);
    }
}

TEST_F(TextObjectModel, ReplaceAllMovesOnWithEveryReplacement) {
    rich.SetWindowText("ab ab ab");
    rich.SetSel(0, 0);
    int replaced = 0;
    for (;;) {
        const Found f = Find("ab");
        if (f.length == 0) break;
        rich.SetSel(f.start, f.end);
        SetTextEx("abab");  // contains the searched text: the search must not find it again
        ++replaced;
        ASSERT_LT(replaced, 10);
    }
    EXPECT_EQ(replaced, 3);
    EXPECT_EQ(Text(), "abab abab abab");
}

TEST_F(TextObjectModel, ParagraphMovesWidenARangeToWholeParagraphsAndStyleThem) {
    rich.SetWindowText("eins\r\nzwei drei\r\nvier");
    rich.SendMessage(EM_SETEVENTMASK, 0, ENM_SELCHANGE);
    // As the editor sets a heading level: the selection's paragraphs, styled and selected.
    rich.SetSel(7, 9);
    ITextRange* range = nullptr;
    document->Range(7, 9, &range);
    ITextPara* para = nullptr;
    ASSERT_EQ(range->GetPara(&para), S_OK);
    EXPECT_EQ(para->SetStyle(-3), S_OK);  // heading 2
    para->Release();
    long delta = 0;
    EXPECT_EQ(range->MoveStart(tomParagraph, 1, &delta), S_OK);
    EXPECT_EQ(delta, 1);
    range->MoveStart(tomParagraph, -1, &delta);
    range->MoveEnd(tomParagraph, -1, &delta);
    range->MoveEnd(tomParagraph, 1, &delta);
    long start = -1, end = -1;
    range->GetStart(&start);
    range->GetEnd(&end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 15);  // the paragraph with its mark
    parent.notices.clear();
    EXPECT_EQ(range->Select(), S_OK);
    EXPECT_EQ(Sel(), (CHARRANGE{5, 15}));
    EXPECT_EQ(parent.notices.size(), 1u);
    std::string text;
    range->GetText(&text);
    EXPECT_EQ(text, "zwei drei\r");
    range->Release();
    EXPECT_EQ(CRichEditDriver::ParaFormatAt(h(), 6).sStyle, -3);
    EXPECT_EQ(CRichEditDriver::ParaFormatAt(h(), 0).sStyle, -1);
    EXPECT_NE(Rtf().find("{\\s2 heading 2;}"), std::string::npos);
    EXPECT_TRUE(rich.CanUndo());  // the style change
}

TEST_F(TextObjectModel, MovesStopAtTheStoryEnds) {
    rich.SetWindowText("ab\r\ncd");
    struct Case {
        long start, unit, count;
        long moved, position;
    };
    const Case cases[] = {
        {0, tomParagraph, -1, 0, 0},  {1, tomParagraph, -1, -1, 0}, {1, tomParagraph, 5, 2, 6},
        {4, tomCharacter, -9, -4, 0}, {4, tomStory, 1, 1, 6},       {4, tomWord, -1, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ITextRange* range = nullptr;
        document->Range(c.start, c.start, &range);
        long moved = 99;
        range->MoveStart(c.unit, c.count, &moved);
        long start = -1;
        range->GetStart(&start);
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(start, c.position);
        range->Release();
    }
}

TEST_F(TextObjectModel, TheEmptyDocumentIsOneMark) {
    rich.SetWindowText("");
    ITextRange* range = nullptr;
    document->Range(0, 100, &range);
    long start = -1, end = -1;
    range->GetStart(&start);
    range->GetEnd(&end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
    long length = -1;
    EXPECT_EQ(range->FindText("x", tomForward, 0, &length), S_FALSE);
    EXPECT_EQ(length, 0);
    range->Release();
}

}  // namespace
