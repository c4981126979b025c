// RTF from position files and the clipboard may be anything: the parsers answer every
// text without crashing, within its bounds, and keep their invariants.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "framework/calcdoc/wevo/formula_runs.h"
#include "framework/calcdoc/wevo/formula_text.h"
#include "framework/calcdoc/wevo/rtf_header_tables.h"
#include "framework/calcdoc/wevo/rtf_table_map.h"
#include "framework/calcdoc/wevo/rtf_table_row.h"
#include "tests/framework/calcdoc/wevo/wevo_rtf_fixtures.h"

namespace {

using CRtfTableMap = CWevoRichEditCtrl::CRtfTableMap;

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    // Reserving up front keeps the pieces, up to 100000 of them, from growing the string again and
    // again.
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Runs every parser on the text and checks what holds for any input.
void ExpectParsersHold(const std::string& text) {
    const CRtfChunkBuffer rtf = RtfBuffer(text);
    // A view into rtf, so that buffer has to stay alive and unchanged to the end. The calls that
    // rewrite text therefore work on copies of it.
    const std::string_view source = rtf.GetText();

    const std::unique_ptr<CRtfTableMap> tables[] = {std::make_unique<CWevoRichEditCtrl::CRtfColorTable>(),
                                                    std::make_unique<CWevoRichEditCtrl::CRtfFontTable>(),
                                                    std::make_unique<CWevoRichEditCtrl::CRtfStyleTable>()};
    const char* keywords[] = {"\\colortbl", "\\fonttbl", "\\stylesheet"};
    for (int k = 0; k < 3; ++k) {
        int start = -2, end = -2;
        tables[k]->Parse(rtf, keywords[k], &start, &end);
        if (start == -1) {
            EXPECT_EQ(end, -1);
            continue;
        }
        EXPECT_LE(start, end);
        EXPECT_LE(end, static_cast<int>(source.size()));
        // Keys are unique (the first hundred and the last: a key may be as long as the table).
        const int n = tables[k]->GetCount();
        // With 30000 entries this visits 0 to 100, jumps to 29999 and stops there, because the
        // next step gives 30000. A key that occurred twice would lead FindKey to another index for
        // one of the two.
        for (int i = 0; i < n; i = i < 100 ? i + 1 : std::max(i + 1, n - 1))
            ASSERT_EQ(tables[k]->FindKey(tables[k]->GetKey(i)), i);
    }

    std::vector<DWORD> colors;
    ReadColorTable(rtf, colors);
    // However large the numbers behind \red, \green and \blue are, a colour has to stay within
    // three bytes.
    for (DWORD c : colors) EXPECT_LE(c, 0xFFFFFFu);

    CRtfChunkBuffer renumbered = rtf;
    // Mapping each number to itself must leave the text as it is, and that includes numbers
    // outside the list and those too large for an int.
    RenumberControlWords({0, 1, 2, 3}, {0, 1, 2, 3}, "\\f", renumbered, -1, -1);  // the identity
    EXPECT_EQ(renumbered.GetText(), source);

    std::vector<CWevoRichEditCtrl::CFormula> formulas;
    ExtractFormulas(rtf, formulas, kWevoFormulaColor);
    int previousEnd = 0;
    for (CWevoRichEditCtrl::CFormula& f : formulas) {
        // Formulas come in text order and never overlap, which lets their texts be put back by
        // offset.
        ASSERT_LE(previousEnd, f.start);
        ASSERT_LE(f.start, f.end);
        ASSERT_LE(f.end, static_cast<int>(source.size()));
        EXPECT_EQ(f.display, source.substr(static_cast<std::size_t>(f.start),
                                           static_cast<std::size_t>(f.end - f.start)));
        previousEnd = f.end;
        // Each check gets a fresh copy, so nothing it does to its argument can reach f.text, which
        // has to be unchanged for ApplyFormulaTexts below. The results do not matter here, only
        // that the calls return.
        std::string copy = f.text;
        IsVariableName(copy);
        copy = f.text;
        IsResultFormat(copy);
        copy = f.text;
        GetResultDecimals(copy);
    }
    CRtfChunkBuffer applied = rtf;
    ApplyFormulaTexts(applied, formulas);
    EXPECT_EQ(applied.GetText(), source);  // unchanged records put the text back as it was

    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    // The parser reads up to the first zero byte, so text behind one is not searched for rows. The
    // offsets still fit source, as only its tail is cut off.
    const int count = ParseTableRows(std::string(source).c_str(), rows);
    EXPECT_EQ(count < 0 ? 0 : count, static_cast<int>(rows.size()));
    int rowEnd = 0;
    for (const auto& row : rows) {
        ASSERT_LE(rowEnd, row.m_nStart);
        ASSERT_LE(row.m_nEnd, static_cast<int>(source.size()));
        EXPECT_EQ(source.substr(static_cast<std::size_t>(row.m_nStart), 6), "\\trowd");
        EXPECT_EQ(source.substr(static_cast<std::size_t>(row.m_nEnd) - 4, 4), "\\row");
        EXPECT_EQ(static_cast<int>(row.m_aCellText.size()), row.m_nCells);
        rowEnd = row.m_nEnd;
    }
}

// Holds a little of everything the parsers look for: header tables, formula colour, an escaped
// byte, a marked block and a table row. Cutting it at each length thus breaks every one of these
// in the middle.
const std::string kDocument = EditorRtf(
    "\\pard\\f0\\fs20 Nachweis\\par\r\n"
    "\\cf2\\f1 s\\f0  = F / A = 12.50 [kN/cm\\'b2]\\par\r\n"
    "/*S+*/\\par\r\na = 2\\par\r\n/*S-*/\\par\r\n"
    "\\trowd\\trgaph28\\cellx1000\\cellx2000\\pard\\intbl b = 1\\cell c = 2\\cell\\row\r\n"
    "\\pard\\cf0 Ende\\par\r\n");

TEST(WevoHostileInput, EveryTruncationOfADocument) {
    // Length 0 is included, so the parsers must also accept an empty text, and the last round is
    // the uncut document.
    for (std::size_t length = 0; length <= kDocument.size(); ++length) {
        SCOPED_TRACE(length);
        ExpectParsersHold(kDocument.substr(0, length));
    }
}

TEST(WevoHostileInput, UnbalancedNestedHugeAndBinary) {
    // Deep nesting would exhaust the stack of a parser that calls itself for each brace, and long
    // runs expose work that grows with the square of the length. The 100001 backslashes are odd on
    // purpose: 50000 pairs are escaped backslashes and the last one starts \f1. The text with a
    // zero byte gives its length of 30, since it would otherwise end at that byte.
    const std::string cases[] = {
        Repeat("{", 100000) + kDocument,
        kDocument + Repeat("}", 100000),
        "{\\rtf1{\\fonttbl" + Repeat("{\\f0 Arial;", 20000) + "}" + kDocument,
        "{\\rtf1{\\colortbl" + Repeat(";", 100000) + "}\\cf99999999999999999999 a\\par\r\n}",
        "{\\rtf1{\\fonttbl" + Repeat("{\\f1 Symbol;}", 30000) +
            "}\\cf1\\f1 s = 1\\f1\\f99999999999\\par\r\n}",
        "{\\rtf1{\\stylesheet" + Repeat("{ Normal;}", 30000) + "}}",
        "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}" + Repeat("\\cf1 a\\par\r\n", 20000) + "}",
        "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}\\cf1 " + Repeat("\\cell ", 30000) + "\\row}",
        Repeat("\\trowd\\cellx1\\intbl", 20000),
        Repeat("\\trowd\\cellx1\\intbl\\cell\\row", 20000),
        "\\trowd" + Repeat("\\cellx", 30000) + "\\intbl" + Repeat("\\cell", 30000) + "\\row",
        Repeat("\\", 100001) + "f1 \\cf1",
        Repeat("[", 50000) + "\\cf1" + Repeat("]", 50000),
        std::string("{\\rtf1\\colortbl\0;\\red7;}\\cf1 x", 30) + std::string(1000, '\xff'),
        "\\u-99999999999? \\'zz\\'f\\u \\'",
    };
    for (const std::string& text : cases) {
        // Some texts are several hundred thousand characters long, so only the beginning goes into
        // the failure message.
        SCOPED_TRACE(text.substr(0, 60));
        ExpectParsersHold(text);
    }
}

TEST(WevoHostileInput, ManyDuplicateKeysStayCheap) {
    // Each semicolon alone is an entry with the key "default", so all entries collide. With one
    // more underscore per entry, the keys written out together would take about 20 billion
    // characters (200000 times 199999 / 2).
    const std::string rtf = "{\\rtf1{\\colortbl" + Repeat(";", 200000) + "}}";
    CWevoRichEditCtrl::CRtfColorTable colors;
    int start = -1, end = -1;
    colors.Parse(RtfBuffer(rtf), "\\colortbl", &start, &end);
    ASSERT_EQ(colors.GetCount(), 200000);
    EXPECT_EQ(colors.GetKey(2), "default__");
    // The last key is the longest, and looking it up must still lead to its own entry.
    EXPECT_EQ(colors.FindKey(colors.GetKey(199999)), 199999);
}

}  // namespace
