/*
 * Checks the way of a table from RTF into row records and back. The local Parse runs
 * ParseTableRows and holds the rule that the returned count and the size of the row list agree,
 * with an empty list for a negative count. Rows carry offsets into the text they were parsed from,
 * so RewriteTableRows gets a copy of that same text, and its result is judged by parsing it again.
 * BuildTableRtf makes a new document from column widths and texts, while ReplaceCellBoundaries
 * changes the boundaries directly in a text.
 */
#include "framework/calcdoc/wevo/rtf_table_row.h"

#include <gtest/gtest.h>

#include "platform/ui/exceptions.h"
#include "tests/framework/calcdoc/wevo/wevo_rtf_fixtures.h"

namespace {

using Row = COleRichEditCtrl::CRtfTableRow;

// The control words between \trowd and the first \cellx. They must match those in kTwoRows and
// those that BuildTableRtf writes, since both are compared with this one string.
constexpr const char* kRowFormat = "\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";

// Two rows of three cells as the editor writes them.
const std::string kTwoRows = EditorRtf(
    "\\pard Tabelle\\par\r\n"
    "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx2500\\cellx4000"
    "\\pard\\intbl a\\cell\\cf2 b = 2\\cf0\\cell\\b c\\b0\\cell\\row\r\n"
    "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx2500\\cellx4000"
    "\\pard\\intbl d\\cell\\pard\\intbl e\\cell f\\cell\\row\r\n"
    "\\pard\\par\r\n");

std::vector<Row> Parse(const std::string& rtf, int* count = nullptr) {
    std::vector<Row> rows(3);  // emptied first
    const int n = ParseTableRows(rtf.c_str(), rows);
    if (count) *count = n;
    // A negative count stands for a text that is refused as a whole, and then no rows may be left
    // in the list either.
    EXPECT_EQ(n < 0 ? 0u : static_cast<std::size_t>(n), rows.size());
    return rows;
}

TEST(ParseTableRows, TwoRowsOfThreeCells) {
    const std::vector<Row> rows = Parse(kTwoRows);
    ASSERT_EQ(rows.size(), 2u);
    // The blank in " a" is the one behind "\intbl" and stays part of the cell text. Cells that
    // start with a control word directly behind \cell have none. "\pard\intbl" is also removed in
    // the middle of a row, as before "e".
    const std::vector<std::vector<std::string>> texts = {{" a", "\\cf2 b = 2\\cf0", "\\b c\\b0"},
                                                         {" d", " e", " f"}};  // "\pard\intbl" removed
    for (std::size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].m_bDeleted, 0);
        EXPECT_EQ(rows[r].m_nCells, 3);
        EXPECT_EQ(rows[r].m_aCellX, (std::vector<int>{1000, 2500, 4000}));
        EXPECT_EQ(rows[r].m_aCellText, texts[r]);
        EXPECT_EQ(rows[r].m_strRowFormat, kRowFormat);
    }
    EXPECT_EQ(rows[0].m_nStart, static_cast<int>(kTwoRows.find("\\trowd")));
    // The 4 is the length of "\row": a row ends directly behind it, and the line break that
    // follows is not part of it.
    EXPECT_EQ(rows[0].m_nEnd, static_cast<int>(kTwoRows.find("\\row\r\n")) + 4);
    EXPECT_EQ(rows[1].m_nStart, static_cast<int>(kTwoRows.find("\\trowd", rows[0].m_nEnd)));
    EXPECT_EQ(rows[1].m_nEnd, static_cast<int>(kTwoRows.rfind("\\row\r\n")) + 4);
}

TEST(ParseTableRows, WritingBackKeepsContentsBoundariesAndFormat) {
    std::vector<Row> rows = Parse(kTwoRows);
    ASSERT_EQ(rows.size(), 2u);
    rows[0].m_aCellX = {1200, 2700, 4200};
    rows[1].m_aCellText[2] = " F";
    std::string rtf = kTwoRows;
    // The offsets in the rows were taken from kTwoRows, so they only fit a text that is still
    // identical to it, as this copy is.
    RewriteTableRows(rtf, rows);
    const std::vector<Row> again = Parse(rtf);
    ASSERT_EQ(again.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        EXPECT_EQ(again[r].m_aCellX, rows[r].m_aCellX);
        EXPECT_EQ(again[r].m_aCellText, rows[r].m_aCellText);
        EXPECT_EQ(again[r].m_strRowFormat, rows[r].m_strRowFormat);
    }
    EXPECT_EQ(rtf.substr(0, static_cast<std::size_t>(rows[0].m_nStart)),
              kTwoRows.substr(0, static_cast<std::size_t>(rows[0].m_nStart)));
    EXPECT_NE(rtf.find("\\row\r\n\\pard\\par\r\n}"), std::string::npos);  // the text around stays
}

TEST(ParseTableRows, RoundTripsOfRows) {
    struct Case {
        const char* format;
        std::vector<int> boundaries;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"\\trgaph28", {1000, 3000}, {" A", " B"}},
        {"", {500}, {""}},
        {"\\trgaph57\\trkeep\\trleft-100", {-50, 0, 9999999}, {"\\f1 s\\f0 ", "\\{x\\}", "[kN]"}},
        {"\\trhdr", {1, 2, 3, 4}, {"1", "2", "3", "\\cf2 a = 1\\cf0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Row row;
        row.m_strRowFormat = c.format;
        row.m_aCellX = c.boundaries;
        // The cell count, the boundaries and the texts have to agree in length, as they do in each
        // case above.
        row.m_nCells = static_cast<int>(c.boundaries.size());
        row.m_aCellText = c.cells;
        std::string rtf;
        EXPECT_TRUE(row.ToRtf(rtf));
        // ToRtf gives a bare row, so a small document is put around it. Writing the parsed row
        // once more must then give the same text, which shows that nothing is gained or lost on
        // the way.
        const std::vector<Row> parsed = Parse("{\\rtf1 " + rtf + "\\pard\\par}");
        ASSERT_EQ(parsed.size(), 1u);
        EXPECT_EQ(parsed[0].m_strRowFormat, c.format);
        EXPECT_EQ(parsed[0].m_aCellX, c.boundaries);
        EXPECT_EQ(parsed[0].m_aCellText, c.cells);
        std::string again;
        parsed[0].ToRtf(again);
        EXPECT_EQ(again, rtf);
    }
}

TEST(ParseTableRows, WhatARowWrittenBackLoses) {
    const std::string rtf =
        "\\trowd\\trgaph28\\cellx1000\\clbrdrt\\brdrs\\cellx2000\\pard\\intbl a\\cell b\\cell x\\row";
    const std::vector<Row> rows = Parse(rtf);
    ASSERT_EQ(rows.size(), 1u);
    std::string out;
    rows[0].ToRtf(out);
    // The format of a row ends at its first \cellx, so the border words between the two boundaries
    // have no place in the record and vanish. So does the text " x" between the last \cell and
    // \row.
    EXPECT_EQ(out, "\\trowd\\trgaph28\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row");
}

TEST(ParseTableRows, TextsWithoutCompleteRows) {
    struct Case {
        const char* rtf;
        int count;
    };
    // An incomplete row ends the search but does not spoil the complete rows before it, so those
    // cases still give 1. Nested tables are different: a single \nestcell makes the whole result
    // -1.
    const Case cases[] = {
        {"{\\rtf1\\pard Text\\par}", 0},                                               // no table
        {"\\trowd\\cellx100\\pard\\intbl\\nestcell a\\cell\\row", -1},                 // nested tables
        {"\\trowd\\cellx100\\pard\\intbl a\\cell\\row\\trowd\\cellx100", 1},           // no "\intbl"
        {"\\trowd\\cellx100\\pard\\intbl a\\cell\\row\\trowd\\cellx100\\intbl a", 1},  // no further "\cell"
        {"\\trowd\\cellx100\\pard\\intbl a\\cell\\row\\trowd\\cellx100\\intbl a\\cell", 1},  // no "\row"
        {"\\trowd\\pard\\intbl a", 0},                                                       // no "\cellx"
        {"\\trowd\\cellx\\cellx99999999999\\pard\\intbl a\\cell b\\cell\\row",
         1},  // empty and huge boundaries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        int count = -2;
        Parse(c.rtf, &count);
        EXPECT_EQ(count, c.count);
    }
    const std::vector<Row> rows = Parse("\\trowd\\cellx\\cellx99999999999\\pard\\intbl a\\cell b\\cell\\row");
    ASSERT_EQ(rows.size(), 1u);
    // A \cellx without digits reads as 0, and a number too large for an int is held at the largest
    // int instead of wrapping around.
    EXPECT_EQ(rows[0].m_aCellX, (std::vector<int>{0, 2147483647}));
    std::vector<Row> none;
    EXPECT_EQ(ParseTableRows(nullptr, none), 0);
}

TEST(ParseTableRows, BoundaryInsideACellOpensANestedLevel) {
    // A "\cellx" before the next cell end counts one more cell end before the cell closes.
    const std::vector<Row> rows =
        Parse("\\trowd\\cellx100\\pard\\intbl a\\trowd\\cellx50 b\\cell c\\cell\\row\\pard\\par");
    ASSERT_EQ(rows.size(), 1u);
    // The outer row has one boundary and therefore one cell. The inner \cellx50 raises the number
    // of cell ends needed to two, so the \cell behind "b" stays in the text and only the one
    // behind "c" closes the cell.
    EXPECT_EQ(rows[0].m_aCellText, (std::vector<std::string>{" a\\trowd\\cellx50 b\\cell c"}));
}

TEST(BuildTableRtf, TwoByTwo) {
    std::string out;
    BuildTableRtf(2, 2, {1000, 2000}, {"A", "B", "C", "D"}, out);
    const std::string header =
        "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
        "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
        "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";
    // The widths 1000 and 2000 are added up into right edges, which gives the boundaries 1000 and
    // 3000.
    const std::string row = std::string("\\trowd") + kRowFormat + "\\cellx1000\\cellx3000\\pard\\intbl";
    // The blank before each text ends the control word in front of it; without it "\intblA" would
    // read as one other word. It comes back as part of the cell text when the row is parsed.
    EXPECT_EQ(out, header + row + " A\\cell B\\cell\\row" + row + " C\\cell D\\cell\\row\\par}");
    const std::vector<Row> rows = Parse(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].m_aCellText, (std::vector<std::string>{" C", " D"}));
    EXPECT_EQ(rows[1].m_aCellX, (std::vector<int>{1000, 3000}));
}

TEST(BuildTableRtf, MissingTextsGiveEmptyCells) {
    struct Case {
        int rows, columns;
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> cells;
    };
    // Texts are dealt out row by row, so the third of three texts starts the second row. An empty
    // text and a missing one give the same cell, without the blank that a filled cell begins with.
    const Case cases[] = {
        {2, 2, {"A", "", "C"}, {{" A", ""}, {" C", ""}}},
        {1, 3, {}, {{"", "", ""}}},
        {2, 0, {"A"}, {}},  // rows without cells are not complete rows
        {0, 2, {"A"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows * 10 + c.columns);
        std::string out;
        BuildTableRtf(c.rows, c.columns, {100, 200, 300}, c.texts, out);
        const std::vector<Row> rows = Parse(out);
        ASSERT_EQ(rows.size(), c.cells.size());
        for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].m_aCellText, c.cells[r]);
    }
    std::string out;
    BuildTableRtf(1, 0, {}, {}, out);
    EXPECT_NE(out.find(std::string("\\trowd") + kRowFormat + "\\pard\\intbl\\row\\par}"), std::string::npos);
    // More widths than columns are accepted, as in the cases above, but each column needs one, so
    // a single width for three columns raises.
    EXPECT_THROW(BuildTableRtf(1, 3, {100}, {}, out), CInvalidArgException);
}

TEST(ReplaceCellBoundaries, SetsAllBoundariesAtOnce) {
    std::string rtf = "\\trowd\\cellx1000\\cellx2000\\cellx10000\\pard\\intbl a\\cell\\row";
    // Each boundary is looked up by its old value. Replacing one after the other would turn 1000
    // into 2000 and then into 2500. The whole number must match too, since \cellx10000 begins with
    // the same characters as \cellx1000.
    ReplaceCellBoundaries(rtf, {1000, 2000}, {2000, 2500});
    EXPECT_EQ(rtf, "\\trowd\\cellx2000\\cellx2500\\cellx10000\\pard\\intbl a\\cell\\row");
    EXPECT_THROW(ReplaceCellBoundaries(rtf, {1, 2}, {3}), CInvalidArgException);
}

}  // namespace
