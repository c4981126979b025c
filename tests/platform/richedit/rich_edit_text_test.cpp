/*
 * Moves text and RTF in and out of the control and checks that nothing changes on the way. Text
 * enters through SetTextEx, the clipboard or StreamIn, and leaves through Rtf(), the plain text or
 * StreamOut. Streams run through callbacks that get a pointer to a local structure as their
 * cookie, so that structure has to live until the stream call returns. Where a source may be
 * worded differently from what the control writes, the control's own first output is the measure
 * for the second.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rtf_reader.h"
#include "tests/platform/richedit/rich_edit_fixture.h"
#include "tests/platform/richedit/suite_rtf_readers.h"

namespace {

using RichEditText = RichEditTest;

// A new table as the table operations build it.
std::string NewTable() {
    // Two rows of two cells with their right edges at 1000 and 3000. The \par behind the last row
    // becomes an empty paragraph after the table.
    return "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
           "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
           "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20"
           "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000\\pard\\intbl "
           "A\\cell B\\cell\\row"
           "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000\\pard\\intbl "
           "C\\cell D\\cell\\row"
           "\\par}";
}

struct Collected {
    std::string data;
    std::vector<LONG> blocks;
    // The number of the call that fails, counted from 1. The default 0 is never reached, so the
    // callback then takes each block.
    int failAt = 0;
    DWORD error = 0;
};

// Takes one block from StreamOut. The byte count is set to 0 first, so a failing call reports
// nothing as taken; a return value other than 0 ends the stream.
DWORD CollectBlocks(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) {
    auto& c = *reinterpret_cast<Collected*>(cookie);
    *pcb = 0;
    // The blocks taken so far plus one is the number of this call.
    if (static_cast<int>(c.blocks.size()) + 1 == c.failAt) return c.error;
    c.blocks.push_back(cb);
    c.data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(cb));
    *pcb = cb;
    return 0;
}

TEST_F(RichEditText, SetTextExReplacesTheSelectionByTextOrRtf) {
    struct Case {
        const char* name;
        std::string text;
        DWORD flags;
        UINT codepage;
        std::string after;
        // The caret ends up behind what went in. "XY" at 1 gives 3; X, a paragraph mark and Y at 1
        // give 4; "neu", a mark and "zwei" for the whole document give 3 + 1 + 4 = 8.
        CHARRANGE caret;
    };
    const Case cases[] = {
        {"plain text into the selection", "XY", ST_KEEPUNDO | ST_SELECTION, 0, "aXYd\r\nef", {3, 3}},
        {"a tab as the editor inserts it", "\t", ST_KEEPUNDO | ST_SELECTION, 1200, "a\td\r\nef", {2, 2}},
        {"RTF into the selection",
         "{\\rtf1 {\\b X}\\par Y}",
         ST_KEEPUNDO | ST_SELECTION,
         1200,
         "aX\r\nYd\r\nef",
         {4, 4}},
        {"plain text for everything", "neu\r\nzwei", ST_DEFAULT, 0, "neu\r\nzwei", {8, 8}},
        {"RTF for everything", "{\\rtf1 R\\par}", ST_KEEPUNDO, 0, "R", {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with "bc" selected in a fresh text. The flags without ST_SELECTION must
        // ignore that selection and replace everything.
        rich.SetWindowText("abcd\r\nef");
        rich.SetSel(1, 3);
        SetTextEx(c.text, c.flags, c.codepage);
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(Sel(), c.caret);
        // Undo is available just when ST_KEEPUNDO was passed.
        EXPECT_EQ(rich.CanUndo(), (c.flags & ST_KEEPUNDO) ? TRUE : FALSE);
    }
    // Inserted RTF keeps its formats.
    rich.SetWindowText("ad");
    rich.SetSel(1, 1);
    SetTextEx("{\\rtf1 {\\b X}}");
    EXPECT_TRUE(CRichEditDriver::CharFormatAt(h(), 1).dwEffects & CFE_BOLD);
    // The d behind the insertion must not take over its bold.
    EXPECT_FALSE(CRichEditDriver::CharFormatAt(h(), 2).dwEffects & CFE_BOLD);
}

TEST_F(RichEditText, ANewTableGoesInAsRowsThatStreamOutAsTheyCameIn) {
    rich.SetWindowText("vor\r\nnach");
    rich.SetSel(4, 4);  // the start of "nach"
    SetTextEx(NewTable(), ST_KEEPUNDO | ST_SELECTION, 1200);
    const RichDocument* doc = rich.GetDocument();
    ASSERT_EQ(doc->Tables().size(), 1u);
    EXPECT_EQ(Text(), "vor\r\nA\r\nB\r\nC\r\nD\r\n\r\nnach");  // the table's own paragraph behind it
    // Streamed out, the table shows its rows, boundaries and cells.
    const auto rows = suite_rtf::TableRows(Rtf());
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.format, "\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3");
        EXPECT_EQ(row.boundaries, (std::vector<int>{1000, 3000}));
    }
    EXPECT_NE(rows[1].cells[1].find("D"), std::string::npos);
    // The table selected, streamed out and back in its place changes nothing.
    const std::string whole = Rtf();
    // Each of the four cells has one letter and one end mark, so the table covers 4 to 12. The
    // empty paragraph behind it stays out of the range.
    rich.SetSel(4, 12);
    const std::string part = Rtf(true);
    EXPECT_EQ(suite_rtf::TableRows(part).size(), 2u);
    EDITSTREAM in;
    struct Source {
        std::string data;
        std::size_t at = 0;
    } source{part};
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    in.pfnCallback = [](DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) -> DWORD {
        auto& s = *reinterpret_cast<Source*>(cookie);
        // Gives at most what is left. Once the data is used up this is 0 bytes, which tells the
        // control that the stream has ended.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(cb), s.data.size() - s.at);
        std::copy_n(s.data.data() + s.at, n, buffer);
        s.at += n;
        *pcb = static_cast<LONG>(n);
        return 0;
    };
    // The table is still selected, so it is replaced by its own RTF. The return value must count
    // the bytes taken in.
    EXPECT_EQ(rich.StreamIn(SF_RTF | SFF_SELECTION, in), static_cast<long>(part.size()));
    EXPECT_EQ(Rtf(), whole);
}

TEST_F(RichEditText, StreamOutHandsTheTextOverInBlocks) {
    std::string text;
    // Enough lines that the RTF does not fit into one block, which the check on the number of
    // blocks relies on.
    for (int i = 0; i < 2000; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    rich.SetWindowText(text);
    Collected all;
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&all);
    stream.pfnCallback = CollectBlocks;
    const long written = rich.StreamOut(SF_RTF, stream);
    EXPECT_EQ(written, static_cast<long>(all.data.size()));
    EXPECT_GT(all.blocks.size(), 1u);
    EXPECT_EQ(all.data, Rtf());
    // Read back by the RTF reader without the control, the blocks put together give the same text.
    EXPECT_EQ(StoryText(ReadRtf(all.data)), Text());
    // An error ends the stream and is reported.
    Collected failing;
    // The first block is taken and the second refused. The return value must then count only the
    // first, and the callback's code must arrive in dwError.
    failing.failAt = 2;
    failing.error = 0x77;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&failing);
    const long taken = rich.StreamOut(SF_RTF, stream);
    EXPECT_EQ(taken, static_cast<long>(failing.data.size()));
    EXPECT_EQ(stream.dwError, 0x77u);
    EXPECT_EQ(failing.blocks.size(), 1u);
    // Plain text, and the selection alone.
    Collected plain;
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&plain);
    // The seven characters of "Zeile 0", without the paragraph end behind them.
    rich.SetSel(0, 7);
    rich.StreamOut(SF_TEXT | SFF_SELECTION, stream);
    EXPECT_EQ(plain.data, "Zeile 0");
}

TEST_F(RichEditText, RoundTripsThroughTheControlAreStable) {
    const std::string documents[] = {
        NewTable(),
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red7\\green13\\blue255;}"
        "\\f0\\fs20 Text \\cf1 a = 2 [m]\\cf0\\par\\f1 s\\f0  = F / A {\\v $C_LT(\"x\",\"y\")}\\par"
        "\\pard\\qr\\li200\\sl480\\slmult1{\\*\\pn\\pnlvlblt\\pnindent100{\\pntxtb\\'b7}} rechts\\par}",
        "{\\rtf1 a{\\pict\\pngblip\\picw1\\pich1 89504e47}b{\\object\\objemb{\\*\\objdata 01}}c\\par}",
        "{\\rtf1\\u8804?\\'e4\\'80 \\'ff\\par\\page neu\\par}",
    };
    for (const std::string& source : documents) {
        SCOPED_TRACE(source.substr(0, 50));
        SetTextEx(source, ST_DEFAULT);
        // The source itself is not compared, as the control may word the same document
        // differently. Its own output, loaded again, must come out unchanged.
        const std::string first = Rtf();
        SetTextEx(first, ST_DEFAULT);
        EXPECT_EQ(Rtf(), first);
        // Select all, copy and paste gives the same document.
        rich.SetSel(0, -1);
        // The selection includes the final mark and stays in place, so the paste replaces the
        // whole document and must not leave an extra paragraph at the end.
        rich.Copy();
        rich.Paste();
        EXPECT_EQ(Rtf(), first);
    }
}

TEST_F(RichEditText, WindowTextHoldsHiddenTextAndParagraphEnds) {
    SetTextEx("{\\rtf1 a{\\v $C_LT(\"P1\",\"x\")}b\\par\\trowd\\cellx100\\intbl c\\cell\\row d\\par}",
              ST_DEFAULT);
    EXPECT_EQ(Text(), "a$C_LT(\"P1\",\"x\")b\r\nc\r\nd");
    // The hidden text counts with its 15 characters, and each paragraph end counts as one here: 1
    // + 15 + 1 + 1 + 1 + 1 + 1 = 21. The plain text above spells each end with two characters.
    EXPECT_EQ(rich.GetTextLength(), 21);
}

TEST_F(RichEditText, StoredRtfWithItsClosingNulStreamsInAsWithout) {
    // Stored RTF is kept as a C string: its chunk ends with a NUL counted in its size.
    const std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 gespeichert\\par}";
    struct Source {
        std::string data;
        std::size_t at = 0;
    };
    const auto streamIn = [&](const std::string& data) {
        // A new source for each call, so reading starts at the first byte again.
        Source source{data};
        EDITSTREAM in;
        in.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
        in.pfnCallback = [](DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) -> DWORD {
            auto& s = *reinterpret_cast<Source*>(cookie);
            const auto n = std::min<std::size_t>(static_cast<std::size_t>(cb), s.data.size() - s.at);
            std::copy_n(s.data.data() + s.at, n, buffer);
            s.at += n;
            *pcb = static_cast<LONG>(n);
            return 0;
        };
        return rich.StreamIn(SF_RTF, in);
    };
    EXPECT_EQ(streamIn(rtf), static_cast<long>(rtf.size()));
    const std::string without = Rtf();
    // The NUL lies behind the closing brace. It must be counted as read, yet add nothing to the
    // text and not upset the balance of the braces checked at the end.
    EXPECT_EQ(streamIn(rtf + std::string(1, '\0')), static_cast<long>(rtf.size() + 1));
    EXPECT_EQ(Rtf(), without);
    EXPECT_EQ(Text(), "gespeichert");
    EXPECT_TRUE(rich.GetDocument()->balanced);
}

}  // namespace
