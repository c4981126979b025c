/*
 * Streams RTF and plain text into a rich edit control, types into it, selects in it, and checks
 * the text, formats, positions and state that result. StreamInto passes a StreamSource to
 * EM_STREAMIN as the cookie; the control then calls ReadFromSource until that returns an error or
 * hands over no bytes. The source counts the calls and keeps its read position, so a test can tell
 * how far the control read. Tests on the fixture share one parent and one control made in SetUp,
 * while the last test gets its control from a dialog template. Many tests run a table of cases on
 * the same control, so a case starts from what the one before left unless it sets the text itself.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rich_edit_ctrl.h"
#include "platform/richedit/rich_story.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font.h"
#include "platform/ui/resources.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/utf8.h"

namespace {

// The document a rich grid cell streams in: "x" and a superscript "2" in Tahoma.
const std::string kRichCellRtf =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Tahoma;})"
    R"({\f1\fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;})"
    R"({\f2\froman\fcharset2\fprq2{\*\panose 05050102010706020507}Symbol;})"
    R"({\f3\fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Times New Roman;}})"
    R"({\colortbl;\red0\green0\blue0;\red255\green255\blue255;\red0\green0\blue0;\red255\green255\blue255;)"
    R"(\red255\green0\blue0;\red0\green255\blue0;\red0\green0\blue255;}\deflang1033\pard\tx360\tx720\plain\f0)"
    R"(\fs16\cf1\cb2\ql x\super \fs20 2\nosupersub\fs0 \par })";

// Hands its data to the control in chunks of at most `chunk` bytes (0: as many as asked),
// or reports `error` at call number `failAt`.
struct StreamSource {
    std::string data;
    LONG chunk = 0;
    // Calls are counted from 1 before the comparison, so 0 matches no call and the source runs
    // without an error.
    int failAt = 0;
    DWORD error = 0;
    // The read position is kept between calls and not reset, so a source can be streamed once; a
    // second run needs a new one.
    std::size_t at = 0;
    int calls = 0;
};

// Follows the EM_STREAMIN callback contract: the byte count goes out through pcb, and a nonzero
// return value aborts the stream and turns up in dwError.
DWORD ReadFromSource(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) {
    auto& source = *reinterpret_cast<StreamSource*>(cookie);
    ++source.calls;
    *pcb = 0;
    // The count is already 0 here, so the failing call contributes no bytes to what the control
    // has read.
    if (source.calls == source.failAt) return source.error;
    // At the end of the data the difference is 0, so the call copies nothing and reports 0 bytes
    // with return value 0, which ends the stream. The minimum is taken in size_t so that a long
    // remainder is not cut to LONG before the comparison.
    LONG n = static_cast<LONG>(
        std::min<std::size_t>(static_cast<std::size_t>(cb), source.data.size() - source.at));
    if (source.chunk > 0) n = std::min(n, source.chunk);
    std::memcpy(buffer, source.data.data() + source.at, static_cast<std::size_t>(n));
    source.at += static_cast<std::size_t>(n);
    *pcb = n;
    return 0;
}

// The return value of the message, which is the number of bytes read, next to the error the
// callback left in the stream structure.
struct StreamResult {
    LRESULT read;
    DWORD error;
};

// The cookie is the address of the caller's source, which is why the source comes by reference:
// the calls and position it holds afterwards are those of this stream. SendMessage returns after
// the last callback, so a local source lives long enough.
StreamResult StreamInto(HWND rich, StreamSource& source, UINT format) {
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = ReadFromSource;
    const LRESULT read = SendMessage(rich, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
    return {read, stream.dwError};
}

CHARRANGE Selection(HWND rich) {
    // Starts from a range no test expects, so a control that does not answer the message fails the
    // comparison with a real position.
    CHARRANGE range{-7, -7};
    SendMessage(rich, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}

// The edit style ES_RIGHT, which styles.h does not have yet.
constexpr DWORD kRightAligned = 0x0002;

// A rich edit made in code, as the grid's rich cell makes it.
class RichEditControl : public ::testing::Test {
protected:
    void SetUp() override {
        // The parent has to exist first because the control is created as its child. A failed
        // assertion here keeps the test body from running on a missing window.
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | kRightAligned, RECT{0, 0, 120, 20}, &parent,
                                static_cast<UINT>(-1)));
    }

    StreamResult Stream(const std::string& data, UINT format, LONG chunk = 0) {
        // Leaves failAt and error at 0, so this way of streaming reports no error; tests that need
        // one build the source themselves.
        StreamSource source{data, chunk};
        return StreamInto(rich.m_hWnd, source, format);
    }

    // Declared before the control so that it is destroyed after it, members going in reverse
    // order.
    CWnd parent;
    CRichEditCtrl rich;
};

TEST_F(RichEditControl, RichCellDocumentStreamsIntoTheEmptiedControlInAnyChunks) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "Tahoma"));
    // 0 hands over as much as the control asks for, 1 splits each control word and brace pair
    // across calls, and 7 cuts at changing places. The result must not depend on where a chunk
    // ends.
    for (const LONG chunk : {0, 1, 7, 4095}) {
        SCOPED_TRACE(chunk);
        rich.SetWindowText("vorher");
        rich.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
        // Nothing takes this back, so from the second round on the text is also set and emptied
        // while the control is read-only.
        rich.SendMessage(EM_SETREADONLY, TRUE);
        // SFF_SELECTION replaces just the selection, so the old text has to go first or it would
        // remain around the streamed cell.
        rich.SetWindowText("");
        const StreamResult r = Stream(kRichCellRtf, SF_RTF | SFF_SELECTION, chunk);
        EXPECT_EQ(r.read, static_cast<LRESULT>(kRichCellRtf.size()));
        EXPECT_EQ(r.error, 0u);
        EXPECT_EQ(rich.GetWindowText(), "x2");
        const RichDocument* doc = rich.GetDocument();
        ASSERT_NE(doc, nullptr);
        // The closing \par ends the one paragraph and does not leave an empty second one behind.
        ASSERT_EQ(doc->Paragraphs().size(), 1u);
        const RichParagraph& p = *doc->Paragraphs()[0];
        ASSERT_TRUE(p.FormatOf("2"));
        EXPECT_EQ(p.FormatOf("2")->script, 1);
        // Sizes are the numbers from the RTF as they stand: \fs20 for the superscript and \fs16
        // for the "x".
        EXPECT_EQ(p.FormatOf("2")->size, 20);
        EXPECT_EQ(p.FormatOf("x")->script, 0);
        EXPECT_EQ(p.FormatOf("x")->size, 16);
        EXPECT_EQ(p.FormatOf("x")->font, 0);
        ASSERT_NE(doc->Font(0), nullptr);
        EXPECT_EQ(doc->Font(0)->name, "Tahoma");
        // The colour table opens with a bare semicolon, which takes index 0 as the automatic
        // colour. \cf1 therefore means the first entry with numbers, \red0\green0\blue0, and must
        // not come back as automatic.
        const auto black = doc->Color(p.FormatOf("x")->color);
        ASSERT_TRUE(black && !black->automatic);
        EXPECT_EQ(black->red + black->green + black->blue, 0);
        const auto one = doc->Color(1), two = doc->Color(2);
        ASSERT_TRUE(one && two);
        EXPECT_FALSE(one->automatic);
        EXPECT_EQ(one->red + one->green + one->blue, 0);
        EXPECT_FALSE(two->automatic);
        EXPECT_EQ(two->red + two->green + two->blue, 3 * 255);
        // The font and the read-only style belong to the window, so the fonts named in the RTF
        // must leave both alone.
        EXPECT_EQ(rich.GetFont()->GetSafeHandle(), font.GetSafeHandle());
        EXPECT_TRUE(rich.GetStyle() & ES_READONLY);
    }
}

TEST_F(RichEditControl, CallbackErrorStopsReading) {
    // Two calls deliver 100 bytes each and the third returns 0x1234, so exactly 200 bytes are
    // read.
    StreamSource source{kRichCellRtf, 100, 3, 0x1234};
    const StreamResult r = StreamInto(rich.m_hWnd, source, SF_RTF);
    EXPECT_EQ(source.calls, 3);
    EXPECT_EQ(r.error, 0x1234u);
    EXPECT_EQ(r.read, 200);
    // What came before the error counts, as the same bytes streamed alone give.
    const std::string readBefore = rich.GetWindowText();
    // Without SFF_SELECTION the stream replaces the whole text, so the two results can be compared
    // although they use the same control.
    StreamSource alone{kRichCellRtf.substr(0, 200)};
    EXPECT_EQ(StreamInto(rich.m_hWnd, alone, SF_RTF).error, 0u);
    EXPECT_EQ(rich.GetWindowText(), readBefore);
    EXPECT_EQ(alone.calls, 2);  // the second call hands over nothing
}

TEST_F(RichEditControl, StreamInReadsRtfOrPlainText) {
    struct Case {
        const char* name;
        UINT format;
        std::string data;
        std::string text;
    };
    // Data that does not start as RTF is read as plain text even under SF_RTF, while SF_TEXT keeps
    // RTF source as it is. A lone line feed becomes a paragraph end, which the window text shows
    // as "\r\n".
    const Case cases[] = {
        {"plain text", SF_TEXT, "Zeile 1\r\nZeile 2", "Zeile 1\r\nZeile 2"},
        {"text that is no RTF", SF_RTF, "Nur Text\nzwei", "Nur Text\r\nzwei"},
        {"RTF asked for as text stays text", SF_TEXT, "{\\rtf1 x}", "{\\rtf1 x}"},
        {"paragraphs", SF_RTF, "{\\rtf1 a\\par b}", "a\r\nb"},
        {"hidden text is text", SF_RTF, "{\\rtf1 a{\\v $C_LT}b\\par c}", "a$C_LTb\r\nc"},
        {"nothing", SF_RTF, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must replace this text, the empty stream included, which leaves an empty
        // control.
        rich.SetWindowText("alt");
        const StreamResult r = Stream(c.data, c.format);
        EXPECT_EQ(r.read, static_cast<LRESULT>(c.data.size()));
        EXPECT_EQ(rich.GetWindowText(), c.text);
        // The caret ends behind the text.
        const CHARRANGE sel = Selection(rich.m_hWnd);
        EXPECT_EQ(sel.cpMin, sel.cpMax);
        // Positions count a paragraph end as one: "a\r\nb" puts the caret at 3 although the window
        // text has 4 characters.
        EXPECT_EQ(sel.cpMax, rich.GetTextLength());
    }
    // A format with neither flag must leave the text alone, unlike the empty RTF stream above,
    // which clears it.
    rich.SetWindowText("alt");
    EXPECT_EQ(Stream("neu", 0).read, 0);  // neither text nor RTF
    EXPECT_EQ(rich.GetWindowText(), "alt");
}

TEST_F(RichEditControl, StreamIntoTheSelectionMergesWithTheTextAround) {
    struct Case {
        const char* name;
        const char* before;
        LONG from, to;  // -2: leave the caret where the text put it
        std::string rtf;
        const char* after;
    };
    const Case cases[] = {
        {"at the end after an empty last paragraph", "Kopf\r\n", -2, -2, "{\\rtf1 a\\par b\\par}",
         "Kopf\r\na\r\nb"},
        {"at the end of a paragraph with text", "Kopf", -2, -2, "{\\rtf1 a\\par b}", "Kopfa\r\nb"},
        {"into a selection", "abc", 1, 2, "{\\rtf1 X}", "aXc"},
        {"over everything", "abc\r\ndef", 0, -1, "{\\rtf1 neu}", "neu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rich.SetWindowText(c.before);
        if (c.from != -2) rich.SetSel(c.from, c.to);
        // Has to be read before streaming, since the stream moves the caret.
        const LONG start = Selection(rich.m_hWnd).cpMin;
        Stream(c.rtf, SF_RTF | SFF_SELECTION);
        EXPECT_EQ(rich.GetWindowText(), c.after);
        // The caret ends behind what came in.
        const CHARRANGE sel = Selection(rich.m_hWnd);
        EXPECT_EQ(sel.cpMin, sel.cpMax);
        // StoryLength includes the final paragraph mark, which is not inserted as text. For "a\par
        // b" after "Kopf" it is 4, so 3 positions come in and the caret moves from 4 to 7.
        const LONG inserted = StoryLength(ReadRtf(c.rtf)) - 1;
        EXPECT_EQ(sel.cpMax, start + inserted);
    }
}

TEST_F(RichEditControl, HostileStreamsGiveADocumentAndNoCrash) {
    struct Case {
        const char* name;
        std::string data;
    };
    // Each entry breaks a different assumption. The 100000 open braces would strain a reader that
    // recurses per group, 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, \bin announces
    // far more bytes than follow, and \xC3 is a UTF-8 lead byte without its continuation.
    const Case cases[] = {
        {"deep nesting", "{\\rtf1 " + std::string(100000, '{') + "x"},
        {"many closing braces", "{\\rtf1 a" + std::string(100000, '}') + "b"},
        {"huge numbers",
         "{\\rtf1\\fs99999999999999999999\\f-99999999999999999 x\\cf4294967297 y\\u99999999999?}"},
        {"truncated hex escape", "{\\rtf1 a\\'"},
        {"half a hex escape", "{\\rtf1 a\\'4"},
        {"binary beyond the end", "{\\rtf1\\bin999999999 ab"},
        {"a backslash at the end", "{\\rtf1 a\\"},
        {"font and colour tables full of junk",
         "{\\rtf1{\\fonttbl;;;{\\f;}}{\\colortbl\\red999;;}\\f5\\cf9 z}"},
        {"bytes that are no UTF-8", std::string("{\\rtf1 \xFF\xC3\x28\x80}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const UINT format : {SF_RTF, SF_RTF | SFF_SELECTION}) {
            rich.SetWindowText("vorher");
            // The whole input counts as read even where the RTF is broken or its outer group
            // closes early. With at most 997 bytes a call, the two brace cases arrive in over a
            // hundred pieces.
            EXPECT_EQ(Stream(c.data, format, 997).read, static_cast<LRESULT>(c.data.size()));
            rich.SetSel(0, -1);
            const CHARRANGE all = Selection(rich.m_hWnd);
            EXPECT_EQ(all.cpMin, 0);
            // Selection, document and text length must agree: the full selection spans the story,
            // which is the text plus one final mark.
            EXPECT_EQ(all.cpMax, StoryLength(*rich.GetDocument()));
            EXPECT_EQ(all.cpMax, rich.GetTextLength() + 1);
        }
    }
}

TEST_F(RichEditControl, PositionsCountParagraphEndsOnce) {
    struct Case {
        const char* text;
        const char* shown;
        long length;
    };
    // A lone "\n" and a lone "\r" each end a paragraph, so "a\nb\rc" has three letters and two
    // marks, 5 in all.
    const Case cases[] = {
        {"", "", 0},     {"ab", "ab", 2}, {"ab\r\ncd", "ab\r\ncd", 5}, {"a\nb\rc", "a\r\nb\r\nc", 5},
        {"ä€", "ä€", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rich.SetWindowText(c.text);
        EXPECT_EQ(rich.GetWindowText(), c.shown);
        EXPECT_EQ(rich.GetTextLength(), c.length);
        // Counts bytes of the UTF-8 text: "ä€" takes 2 + 3 = 5 here, though it has length 2.
        EXPECT_EQ(rich.GetWindowTextLength(), static_cast<int>(std::strlen(c.shown)));
        GETTEXTLENGTHEX crlf{GTL_USECRLF, 0};
        // Counts characters with a paragraph end as two, so "ab\r\ncd" gives 6 here and 5 as a
        // position.
        EXPECT_EQ(rich.SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&crlf)),
                  static_cast<LRESULT>(Utf8ToUtf32(c.shown).size()));
        long start = -1, end = -1;
        rich.GetSel(start, end);
        EXPECT_EQ(start, c.length);  // the caret is at the end
        EXPECT_EQ(end, c.length);
        rich.SetSel(0, -1);  // everything, the final mark included
        rich.GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, c.length + 1);
        // The ends are swapped into order and the larger one is cut to the final mark. With empty
        // text that limit is 1, so both ends come out as 1.
        rich.SetSel(99, 1);
        rich.GetSel(start, end);
        EXPECT_EQ(start, 1);
        EXPECT_EQ(end, c.length + 1);
    }
}

TEST_F(RichEditControl, ReadOnlyRejectsTypingButNotTheProgram) {
    CUiDriver driver;
    // Type and Key are called without a window below, so the control needs the focus first.
    driver.Focus(rich.m_hWnd);
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* text;
    };
    // The steps build on each other's text and selection and have to stay in this order.
    const Step steps[] = {
        {"typing", [&] { driver.Type("ab"); }, "ab"},
        {"Enter starts a paragraph", [&] { driver.Key(VK_RETURN); }, "ab\r\n"},
        {"typing goes on there", [&] { driver.Type("ç"); }, "ab\r\nç"},
        {"Backspace over a character and a paragraph end",
         [&] {
             // The first Backspace takes "ç" whole, though it is two bytes in UTF-8; the second
             // takes the paragraph end and joins the lines.
             driver.Key(VK_BACK);
             driver.Key(VK_BACK);
         },
         "ab"},
        {"Delete removes the selection",
         [&] {
             rich.SetSel(0, 1);
             driver.Key(VK_DELETE);
         },
         "b"},
        {"read-only takes no typing",
         [&] {
             rich.SetReadOnly(TRUE);
             driver.Type("x");
             driver.Key(VK_BACK);
             driver.Key(VK_RETURN);
         },
         "b"},
        {"read-only takes no Delete",
         [&] {
             // This selection outlives the refused Delete, and the next step's ReplaceSel
             // overwrites it, which is how "b" becomes "Wert".
             rich.SetSel(0, 1);
             driver.Key(VK_DELETE);
         },
         "b"},
        {"the program still inserts", [&] { rich.ReplaceSel("Wert"); }, "Wert"},
        {"writable again",
         [&] {
             rich.SetReadOnly(FALSE);
             driver.Type("!");
         },
         "Wert!"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(rich.GetWindowText(), s.text);
    }
}

TEST_F(RichEditControl, BackgroundColourIsStored) {
    const COLORREF system = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(GetRichEditBackgroundColor(rich.m_hWnd), system);
    struct Step {
        BOOL useSystem;
        COLORREF color;
        COLORREF previous;
        COLORREF shown;
    };
    // Each step expects as previous colour what the one before showed. In the last one the system
    // flag wins and RGB(9, 9, 9) is ignored.
    const Step steps[] = {
        {FALSE, RGB(255, 255, 225), system, RGB(255, 255, 225)},
        {FALSE, RGB(1, 2, 3), RGB(255, 255, 225), RGB(1, 2, 3)},
        {TRUE, RGB(9, 9, 9), RGB(1, 2, 3), system},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.color);
        EXPECT_EQ(rich.SetBackgroundColor(s.useSystem, s.color), s.previous);
        EXPECT_EQ(GetRichEditBackgroundColor(rich.m_hWnd), s.shown);
    }
}

TEST_F(RichEditControl, StateGoesWithTheWindow) {
    // Kept apart from the object so that the lookup can be tried with the old handle after the
    // window is gone.
    const HWND h = rich.m_hWnd;
    EXPECT_EQ(GetClassName(h), "RICHEDIT50W");
    EXPECT_TRUE(IsClassName(&rich, "CRichEditCtrl"));
    ASSERT_NE(GetRichEditDocument(h), nullptr);
    EXPECT_EQ(GetRichEditDocument(parent.m_hWnd), nullptr);
    rich.DestroyWindow();
    EXPECT_EQ(GetRichEditDocument(h), nullptr);
    EXPECT_EQ(rich.GetDocument(), nullptr);
}

TEST(RichEditTemplate, TemplateControlWorksWithoutAnObject) {
    constexpr int kDialog = 9301, kEditor = 4677;
    DialogTemplate t;
    t.id = kDialog;
    t.style = WS_POPUP | WS_CAPTION;
    t.cx = 200;
    t.cy = 100;
    t.items = {{kEditor, "RICHEDIT50W", "Vorlage", WS_VISIBLE | WS_TABSTOP | ES_READONLY, 5, 5, 190, 90}};
    // The template has to be in the resource table before Create looks it up by its id.
    AfxGetResourceTable("richedit_test").AddDialog(t);
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog));
    const HWND h = GetDlgItem(dlg.m_hWnd, kEditor);
    ASSERT_NE(h, nullptr);
    // The control was made from its window class alone, so the object found for the handle is not
    // a CRichEditCtrl, yet text and streaming must work.
    EXPECT_FALSE(IsClassName(CWnd::FromHandle(h), "CRichEditCtrl"));
    EXPECT_EQ(GetWindowText(h), "Vorlage");
    StreamSource source{"{\\rtf1 {\\b fett}\\par}"};
    EXPECT_EQ(StreamInto(h, source, SF_RTF).read, static_cast<LRESULT>(source.data.size()));
    const RichDocument* doc = GetRichEditDocument(h);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->Paragraphs().size(), 1u);
    EXPECT_TRUE(doc->Paragraphs()[0]->IsBold());
    // The object attached later reaches the same state.
    CRichEditCtrl wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(h));
    EXPECT_EQ(wrapper.GetWindowText(), "fett");
    // The same pointer shows that subclassing takes over the existing document and does not build
    // a new one.
    EXPECT_EQ(wrapper.GetDocument(), doc);
    dlg.DestroyWindow();
}

}  // namespace
