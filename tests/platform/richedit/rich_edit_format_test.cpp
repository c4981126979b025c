/*
 * Sets character and paragraph formats through the control and reads them back, either over the
 * selection or at a single position, and in places as words in the streamed RTF. A format
 * structure carries a mask naming the fields that count: on setting it limits what changes, on
 * reading it tells what is uniform over the selection. The control formats whatever is selected at
 * the moment, so each test loads a text, selects, and then sets or asks. Positions count a
 * paragraph end as one, although the plain text shows it as two characters. Heights and indents
 * are in twips, a twentieth of a point, while RTF font sizes are in half points: \fs20 is 10
 * points and reads back as 200.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/richedit/rich_edit_fixture.h"

namespace {

using RichEditFormats = RichEditTest;

// An effect counts only together with its mask bit. CFM_BOLD with no effects therefore switches
// bold off, while leaving CFM_BOLD out keeps whatever the text has.
CHARFORMAT2 Char(DWORD mask, DWORD effects = 0) {
    CHARFORMAT2 cf;
    cf.dwMask = mask;
    cf.dwEffects = effects;
    return cf;
}

CHARFORMAT2 Face(const char* face) {
    CHARFORMAT2 cf = Char(CFM_FACE);
    // strncpy fills up a shorter name with zeros and stops one byte before the end, so the last
    // byte of the array is not written.
    std::strncpy(cf.szFaceName, face, sizeof cf.szFaceName - 1);
    return cf;
}

// Takes twips: 240 gives 12 points, which the RTF writes as \fs24.
CHARFORMAT2 Height(LONG twips) {
    CHARFORMAT2 cf = Char(CFM_SIZE);
    cf.yHeight = twips;
    return cf;
}

// a b, bold c d, italic and formula-coloured e f, Symbol 12 pt g, wave-underlined h,
// superscript i, hidden j.
const std::string kMixed =
    "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red7\\green13\\blue255;}"
    "\\f0\\fs20 ab{\\b cd}{\\i\\cf1 ef}{\\f1\\fs24 g}\\ulwave h\\ulnone{\\super i}{\\v j}\\par}";

// The text puts a at 0 and j at 9, with the final paragraph mark at 10, so the range 0 to 11 of
// the last case takes in the mark as well. A bit in the returned mask means "the same everywhere",
// not "switched on": from 1 to 3 the selection holds a plain b and a bold c, so CFM_BOLD is
// missing, but CFM_ITALIC is there with its effect off.
TEST_F(RichEditFormats, CharacterMaskHoldsWhatIsUniformOverTheSelection) {
    SetTextEx(kMixed, ST_DEFAULT);
    ASSERT_EQ(Text(), "abcdefghij");
    struct Case {
        const char* name;
        LONG from, to;
        // Bits that must be in the mask and bits that must be missing from it. A bit in neither
        // list is not checked, so a case names just what it is about.
        DWORD uniform, mixed;
        // Effects expected on and off. Both stay 0 where the case is about the mask alone.
        DWORD effectsOn, effectsOff;
    };
    const Case cases[] = {
        {"plain text", 0, 2, CFM_BOLD | CFM_ITALIC | CFM_COLOR | CFM_FACE | CFM_SIZE | CFM_SUBSCRIPT, 0,
         CFE_AUTOCOLOR, CFE_BOLD | CFE_ITALIC | CFE_SUPERSCRIPT},
        {"plain and bold", 1, 3, CFM_ITALIC | CFM_FACE, CFM_BOLD | CFM_WEIGHT, 0, CFE_ITALIC},
        {"bold", 2, 4, CFM_BOLD | CFM_ITALIC, 0, CFE_BOLD, CFE_ITALIC},
        {"italic in the formula colour", 4, 6, CFM_ITALIC | CFM_COLOR, 0, CFE_ITALIC, CFE_AUTOCOLOR},
        {"bold and italic", 3, 5, CFM_FACE, CFM_BOLD | CFM_ITALIC | CFM_COLOR, 0, 0},
        {"Symbol", 6, 7, CFM_FACE | CFM_CHARSET | CFM_SIZE, 0, 0, 0},
        {"Arial and Symbol", 5, 7, 0, CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_COLOR, 0, 0},
        {"wave underline", 7, 8, CFM_UNDERLINE | CFM_UNDERLINETYPE, 0, CFE_UNDERLINE, 0},
        {"underline and none", 6, 8, 0, CFM_UNDERLINE | CFM_UNDERLINETYPE, 0, 0},
        {"superscript", 8, 9, CFM_SUBSCRIPT, 0, CFE_SUPERSCRIPT, CFE_SUBSCRIPT},
        {"hidden", 9, 10, CFM_HIDDEN, 0, CFE_HIDDEN, 0},
        {"everything", 0, 11, CFM_STRIKEOUT | CFM_PROTECTED, CFM_BOLD | CFM_ITALIC | CFM_FACE | CFM_HIDDEN, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rich.SetSel(c.from, c.to);
        CHARFORMAT2 cf;
        const DWORD mask = rich.GetSelectionCharFormat(cf);
        // The answer comes twice, as the return value and in the structure, and the two must
        // agree.
        EXPECT_EQ(mask, cf.dwMask);
        EXPECT_EQ(mask & c.uniform, c.uniform);
        EXPECT_EQ(mask & c.mixed, 0u);
        EXPECT_EQ(cf.dwEffects & c.effectsOn, c.effectsOn);
        EXPECT_EQ(cf.dwEffects & c.effectsOff, 0u);
    }
    // The values themselves are read one run at a time, because a field whose mask bit is missing
    // has no single value to compare.
    rich.SetSel(4, 6);
    CHARFORMAT2 cf;
    rich.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.crTextColor, RGB(7, 13, 255));
    rich.SetSel(6, 7);
    rich.GetSelectionCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Symbol");
    // The charset comes from \fcharset2 in the font table, and \fs24 gives 12 points, hence 240
    // twips.
    EXPECT_EQ(cf.bCharSet, 2);
    EXPECT_EQ(cf.yHeight, 240);
    rich.SetSel(7, 8);
    rich.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.bUnderlineType, CFU_UNDERLINEWAVE);
}

// With no text selected, the format is kept for the caret and goes to the characters typed there.
// A query at the caret must already show it, as a toolbar would need.
TEST_F(RichEditFormats, AnEmptySelectionFormatsWhatIsTypedNext) {
    rich.SetWindowText("ab");
    rich.SetSel(2, 2);
    CHARFORMAT2 bold = Char(CFM_BOLD, CFE_BOLD);
    ASSERT_TRUE(rich.SetSelectionCharFormat(bold));
    EXPECT_FALSE(CRichEditDriver::CharFormatAt(h(), 1).dwEffects & CFE_BOLD);  // no text changed
    CHARFORMAT2 shown;
    rich.GetSelectionCharFormat(shown);
    EXPECT_TRUE(shown.dwEffects & CFE_BOLD);
    // X and Y land at 2 and 3. Both are checked, since the format has to last beyond the first
    // typed character.
    driver.Type(h(), "XY");
    EXPECT_EQ(Text(), "abXY");
    EXPECT_TRUE(CRichEditDriver::CharFormatAt(h(), 2).dwEffects & CFE_BOLD);
    EXPECT_TRUE(CRichEditDriver::CharFormatAt(h(), 3).dwEffects & CFE_BOLD);
    // Moving the caret forgets a format set on it.
    rich.SetSel(1, 1);
    ASSERT_TRUE(rich.SetSelectionCharFormat(bold));
    // Going to 0 and back to 1 ends at the same caret position, so the z typed there is plain only
    // if the move itself dropped the waiting bold.
    rich.SetSel(0, 0);
    rich.SetSel(1, 1);
    driver.Type(h(), "z");
    EXPECT_FALSE(CRichEditDriver::CharFormatAt(h(), 1).dwEffects & CFE_BOLD);
}

// In "Eine Wort" the second word covers 5 to 8. A caret at 6 has letters of it on both sides, so
// those four characters grow to 12 points. At 5 or 9 the caret touches the word on one side only
// and no character changes.
TEST_F(RichEditFormats, WordFormatTakesTheWholeWordAroundTheCaret) {
    struct Case {
        const char* name;
        LONG caret;
        std::string sizes;  // the size of each character after the change, in points
    };
    const Case cases[] = {
        {"inside a word", 6, "10,10,10,10,10,12,12,12,12"},
        {"at a word's start", 5, "10,10,10,10,10,10,10,10,10"},
        {"at a word's end", 9, "10,10,10,10,10,10,10,10,10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, as a size changed by the case before would otherwise remain.
        SetTextEx("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Eine Wort\\par}", ST_DEFAULT);
        rich.SetSel(c.caret, c.caret);
        CHARFORMAT2 size = Height(240);
        rich.SetWordCharFormat(size);
        std::string sizes;
        // Nine characters, read one by one. Dividing by 20 turns twips into points, so 240 shows
        // as 12.
        for (LONG i = 0; i < 9; ++i)
            sizes += (i ? "," : "") + std::to_string(CRichEditDriver::CharFormatAt(h(), i).yHeight / 20);
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST_F(RichEditFormats, ASymbolTypedBetweenArialTextKeepsItsOwnFont) {
    // As the symbol button does: insert the character, make it Symbol and larger, then go
    // on in Arial at the old size.
    SetTextEx("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ab\\par}", ST_DEFAULT);
    rich.SetSel(2, 2);
    CHARFORMAT2 before;
    rich.GetSelectionCharFormat(before);
    // The later sizes are worked out from this one: 200 + 40 makes the sign 240, and 200 is set
    // again for the text behind it.
    ASSERT_EQ(before.yHeight, 200);
    // The default flags insert at the caret, so the sign lands at 2 and the range 2 to 3 holds
    // just that character.
    SetTextEx("\xC6");
    rich.SetSel(2, 3);
    CHARFORMAT2 symbol = Face("Symbol");
    rich.SetSelectionCharFormat(symbol);
    CHARFORMAT2 larger = Height(before.yHeight + 40);
    // Here characters are selected, so the word format goes to the selection and not to the word
    // around it: the sign grows while "ab" before it stays.
    rich.SetWordCharFormat(larger);
    // From here the caret stands behind the sign with nothing selected. Face and height are set by
    // two calls and both must still be waiting when c is typed; the second call must not drop the
    // first, nor may either reach back to the sign.
    rich.SetSel(3, 3);
    CHARFORMAT2 arial = Face("Arial");
    rich.SetSelectionCharFormat(arial);
    CHARFORMAT2 normal = Height(before.yHeight);
    rich.SetWordCharFormat(normal);
    driver.Type(h(), "c");
    const CHARFORMAT2 sign = CRichEditDriver::CharFormatAt(h(), 2);
    EXPECT_STREQ(sign.szFaceName, "Symbol");
    // Only the face was set, without CFM_CHARSET, so the control has to take the symbol charset
    // from the font's name.
    EXPECT_EQ(sign.bCharSet, 2);
    EXPECT_EQ(sign.yHeight, 240);
    const CHARFORMAT2 typed = CRichEditDriver::CharFormatAt(h(), 3);
    EXPECT_STREQ(typed.szFaceName, "Arial");
    EXPECT_EQ(typed.yHeight, 200);
    // The sign is the byte 198 of the Symbol font in the RTF.
    EXPECT_NE(Rtf().find("\\fs24\\'c6"), std::string::npos) << Rtf();
}

TEST_F(RichEditFormats, DefaultFormatAndTheMaskOfItsReset) {
    // Mask 0x00060007: bold, italic, underline, superscript and animation, all off.
    CHARFORMAT2 reset = Char(0x00060007u, 0);
    std::strncpy(reset.szFaceName, "Arial", sizeof reset.szFaceName - 1);
    // Without these two bits the name and the height in the structure would be ignored.
    reset.dwMask |= CFM_FACE | CFM_SIZE;
    reset.yHeight = 200;
    ASSERT_TRUE(rich.SetDefaultCharFormat(reset));
    CHARFORMAT2 cf;
    const DWORD mask = rich.GetDefaultCharFormat(cf);
    EXPECT_EQ(mask & (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_FACE | CFM_SIZE),
              CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_FACE | CFM_SIZE);
    // The effects are compared apart from the mask: the bits must be reported as known and at the
    // same time be off.
    EXPECT_EQ(cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_SUPERSCRIPT), 0u);
    EXPECT_STREQ(cf.szFaceName, "Arial");
    EXPECT_EQ(cf.yHeight, 200);
    // The same mask on a bold superscript selection clears both.
    SetTextEx("{\\rtf1{\\b\\super x}\\par}", ST_DEFAULT);
    rich.SetSel(0, 1);
    // The selected x starts bold and raised by its own RTF, so this shows the reset working on
    // formats that text carries, not just on the default.
    rich.SetSelectionCharFormat(reset);
    const CHARFORMAT2 x = CRichEditDriver::CharFormatAt(h(), 0);
    EXPECT_EQ(x.dwEffects & (CFE_BOLD | CFE_SUPERSCRIPT | CFE_SUBSCRIPT), 0u);
    // New plain text takes the default format.
    CHARFORMAT2 tahoma = Face("Tahoma");
    // Face() puts only CFM_FACE into the mask, so the size bit has to be added for the 8 points to
    // count.
    tahoma.dwMask |= CFM_SIZE;
    tahoma.yHeight = 160;
    rich.SetDefaultCharFormat(tahoma);
    // Plain text brings no formats of its own, so font and size can come only from the default set
    // just before.
    rich.SetWindowText("neu");
    const CHARFORMAT2 plain = CRichEditDriver::CharFormatAt(h(), 0);
    EXPECT_STREQ(plain.szFaceName, "Tahoma");
    EXPECT_EQ(plain.yHeight, 160);
}

// Automatic is an effect, not a colour value. Black set without CFE_AUTOCOLOR must stay explicit
// black and get its own entry in the colour table.
TEST_F(RichEditFormats, ColoursWithoutTheAutomaticEffectAreExplicit) {
    rich.SetWindowText("abc");
    struct Step {
        const char* name;
        DWORD mask, effects;
        COLORREF color;
        bool automatic;
        const char* word;
    };
    // The steps work on the same b and depend on their order. The expected table index rises from
    // 1 to 2 to 3, although the later steps no longer use the earlier colours. After the step back
    // to automatic, "ab" must stand together, with no colour word between the letters.
    const Step steps[] = {
        {"black set explicitly", CFM_COLOR, 0, RGB(0, 0, 0), false, "\\cf1 b\\cf0"},
        {"the formula colour", CFM_COLOR, 0, RGB(7, 13, 255), false, "\\cf2 b\\cf0"},
        {"back to automatic", CFM_COLOR, CFE_AUTOCOLOR, RGB(9, 9, 9), true, "ab"},
        {"a back colour", CFM_BACKCOLOR, 0, RGB(255, 255, 0), false, "\\cb3 b\\cb0"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        rich.SetSel(1, 2);
        CHARFORMAT2 cf = Char(s.mask, s.effects);
        // Both colour fields get the value and the mask decides which one is used. In the
        // automatic step the effect wins over the colour passed along.
        cf.crTextColor = cf.crBackColor = s.color;
        rich.SetSelectionCharFormat(cf);
        const CHARFORMAT2 got = CRichEditDriver::CharFormatAt(h(), 1);
        const DWORD automatic = s.mask == CFM_COLOR ? CFE_AUTOCOLOR : CFE_AUTOBACKCOLOR;
        EXPECT_EQ((got.dwEffects & automatic) != 0, s.automatic);
        // With an automatic colour the value field says nothing of use, so it is left unchecked.
        if (!s.automatic) {
            EXPECT_EQ(s.mask == CFM_COLOR ? got.crTextColor : got.crBackColor, s.color);
        }
        EXPECT_NE(Rtf().find(s.word), std::string::npos) << Rtf();
    }
}

TEST_F(RichEditFormats, UnderlineSwitchedOnKeepsAWaveAndOffEndsIt) {
    SetTextEx("{\\rtf1 a\\ulwave b\\ulnone c\\par}", ST_DEFAULT);
    rich.SetSel(0, 3);
    // The mask leaves out CFM_UNDERLINETYPE, so the call says "underlined" without saying how.
    // Text with no underline gets the plain line, and b keeps the wave it has.
    CHARFORMAT2 on = Char(CFM_UNDERLINE, CFE_UNDERLINE);
    rich.SetSelectionCharFormat(on);
    EXPECT_EQ(CRichEditDriver::CharFormatAt(h(), 0).bUnderlineType, CFU_UNDERLINE);
    EXPECT_EQ(CRichEditDriver::CharFormatAt(h(), 1).bUnderlineType, CFU_UNDERLINEWAVE);
    CHARFORMAT2 off = Char(CFM_UNDERLINE, 0);
    rich.SetSelectionCharFormat(off);
    EXPECT_EQ(Rtf().find("\\ul"), std::string::npos);
}

// The caller fills in the fields named by the mask afterwards.
PARAFORMAT2 Para(DWORD mask) {
    PARAFORMAT2 pf;
    pf.dwMask = mask;
    return pf;
}

// Paragraph formats belong to whole paragraphs, so the mask covers each paragraph the selection
// touches. The paragraphs begin at 0, 5 and 10, as each word has four letters and a mark. The
// range 0 to 5 ends just behind the first mark and does not yet touch "zwei"; if it did, the
// differing indents would drop PFM_STARTINDENT from the mask.
TEST_F(RichEditFormats, ParagraphMaskHoldsWhatIsUniformOverTheParagraphs) {
    SetTextEx(
        "{\\rtf1{\\stylesheet{ Normal;}{\\s1 heading 1;}}\\pard\\qc\\li720\\fi-360\\tx500 eins\\par"
        "\\pard\\qc\\tx500 zwei\\par\\pard\\s1\\qr\\sl360\\slmult1 drei\\par}",
        ST_DEFAULT);
    ASSERT_EQ(Text(), "eins\r\nzwei\r\ndrei");
    struct Case {
        const char* name;
        LONG from, to;
        DWORD uniform, mixed;
    };
    const Case cases[] = {
        {"one paragraph", 1, 1, PFM_ALIGNMENT | PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS | PFM_STYLE, 0},
        {"the first two", 2, 7, PFM_ALIGNMENT | PFM_TABSTOPS | PFM_STYLE, PFM_STARTINDENT | PFM_OFFSET},
        {"the last two", 6, 12, PFM_STARTINDENT, PFM_ALIGNMENT | PFM_TABSTOPS | PFM_STYLE | PFM_LINESPACING},
        {"the first with its mark only", 0, 5, PFM_ALIGNMENT | PFM_STARTINDENT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rich.SetSel(c.from, c.to);
        PARAFORMAT2 pf;
        const DWORD mask = rich.GetParaFormat(pf);
        EXPECT_EQ(mask & c.uniform, c.uniform);
        EXPECT_EQ(mask & c.mixed, 0u);
    }
    const PARAFORMAT2 first = CRichEditDriver::ParaFormatAt(h(), 0);
    EXPECT_EQ(first.wAlignment, PFA_CENTER);
    // RTF gives the left indent of the other lines and the first line relative to it: 720 - 360 =
    // 360. The structure starts from the first line and adds the offset for the others: 360 + 360
    // = 720.
    EXPECT_EQ(first.dxStartIndent, 360);  // the first line
    EXPECT_EQ(first.dxOffset, 360);       // the others, from there
    EXPECT_EQ(first.cTabCount, 1);
    EXPECT_EQ(first.rgxTabs[0], 500);
    EXPECT_EQ(first.sStyle, -1);
    const PARAFORMAT2 third = CRichEditDriver::ParaFormatAt(h(), 11);
    EXPECT_EQ(third.sStyle, -2);  // heading 1
    // \sl360 with \slmult1 is 360/240, one and a half lines, which is rule 1.
    EXPECT_EQ(third.bLineSpacingRule, 1);
    EXPECT_EQ(third.wAlignment, PFA_RIGHT);
}

// The steps all go to the middle paragraph and pile up. The checks at the end show that setting
// one group of fields left those of the earlier steps alone.
TEST_F(RichEditFormats, ParagraphFormatsSetAsTheEditorSetsThem) {
    rich.SetWindowText("eins\r\nzwei\r\ndrei");
    struct Step {
        const char* name;
        PARAFORMAT2 pf;
        const char* words;
    };
    PARAFORMAT2 indents = Para(PFM_STARTINDENT | PFM_OFFSET);
    // Written to RTF the other way round: 720 + 360 gives \li1080, and the first line stands back
    // from there by \fi-360.
    indents.dxStartIndent = 720;
    indents.dxOffset = 360;
    PARAFORMAT2 numbering = Para(PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART);
    numbering.wNumbering = PFN_ARABIC;
    numbering.wNumberingStyle = PFNS_PERIOD;
    numbering.wNumberingTab = 300;
    numbering.wNumberingStart = 1;
    PARAFORMAT2 spacing = Para(PFM_LINESPACING);
    // Rule 2 is double spacing and needs no measure, so the expected \sl480 is twice the 240 of a
    // single line, whatever dyLineSpacing says.
    spacing.bLineSpacingRule = 2;
    spacing.dyLineSpacing = (2 + 2) * 10;
    PARAFORMAT2 centre = Para(PFM_ALIGNMENT);
    centre.wAlignment = PFA_CENTER;
    PARAFORMAT2 tabs = Para(PFM_TABSTOPS);
    // The count tells how many entries of rgxTabs are valid.
    tabs.cTabCount = 2;
    tabs.rgxTabs[0] = 1000;
    tabs.rgxTabs[1] = 2000;
    PARAFORMAT2 heading = Para(PFM_STYLE);
    heading.sStyle = -3;  // heading 2
    const Step steps[] = {
        {"indents", indents, "\\li1080\\fi-360"},
        {"numbering", numbering, "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent300{\\pntxta .}}"},
        {"double spacing", spacing, "\\sl480\\slmult1"},
        {"centred", centre, "\\qc"},
        {"tab stops", tabs, "\\tx1000\\tx2000"},
        {"a heading", heading, "\\s2"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Covers two letters of the word only; the format must still go to the whole paragraph.
        rich.SetSel(6, 8);  // inside "zwei"
        PARAFORMAT2 pf = s.pf;
        ASSERT_TRUE(rich.SetParaFormat(pf));
        const std::string rtf = Rtf();
        const auto zwei = rtf.find("zwei");
        // Searches backwards from the word for the nearest \pard, so that only the words of this
        // paragraph's own properties are compared, not those of "eins" before it.
        const auto pard = rtf.rfind("\\pard", zwei);
        ASSERT_NE(pard, std::string::npos);
        EXPECT_NE(rtf.substr(pard, zwei - pard).find(s.words), std::string::npos) << rtf;
        // "eins" and "drei" keep theirs.
        EXPECT_EQ(CRichEditDriver::ParaFormatAt(h(), 0).wAlignment, PFA_LEFT);
        EXPECT_EQ(CRichEditDriver::ParaFormatAt(h(), 11).dxStartIndent, 0);
    }
    // The style sheet lists Normal and the one heading the document uses.
    EXPECT_NE(Rtf().find("{\\stylesheet{ Normal;}{\\s2 heading 2;}}"), std::string::npos);
    const PARAFORMAT2 zwei = CRichEditDriver::ParaFormatAt(h(), 6);
    EXPECT_EQ(zwei.dxStartIndent, 720);
    EXPECT_EQ(zwei.dxOffset, 360);
    EXPECT_EQ(zwei.wNumbering, PFN_ARABIC);
    EXPECT_EQ(zwei.wNumberingStyle, PFNS_PERIOD);
    EXPECT_EQ(zwei.wNumberingTab, 300);
    EXPECT_EQ(zwei.bLineSpacingRule, 2);
    EXPECT_EQ(zwei.sStyle, -3);
}

}  // namespace
