#include <cmath>
#include <limits>

#include "tests/platform/rtfx/rtfx_fixture.h"

namespace {

using Tables = RtfxTest;

TEST_F(Tables, ThreeColumnTableWithHeadingAndSumRows) {
    const double widths[] = {2.0, 3.0, 4.5};
    const RichDocument doc = Write([&] {
        RtfTableBegin(3, widths);
        RtfRowFormat(1);
        RtfText("\\qc LF");
        RtfText("\\qc N\\sub d");
        RtfText("\\qc Anzahl");
        RtfRowFormat(0);
        RtfText("\\ql Last");
        RtfNumberCell("\\qc @2 kN", 1.005);
        RtfIntCell("\\qr @0", 42);
        RtfRowFormat(4);
        RtfText("Summe");
        RtfNumberCell("\\qc @2 kN", -0.001);
        RtfIntCell("@0", -7);
        RtfTableEnd();
    });
    const auto& rows = Rows(doc);
    ASSERT_EQ(rows.size(), 3u);
    for (const RichRow& row : rows) {
        EXPECT_EQ(row.boundaries, (std::vector<int>{1134, 2835, 5387}));  // running sums, 567 twips per cm
        EXPECT_TRUE(row.keep);
    }
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"LF", "Nd", "Anzahl"}));
    EXPECT_EQ(CellTexts(rows[1]), (std::vector<std::string>{"Last", "1.00 kN", "42"}));
    EXPECT_EQ(CellTexts(rows[2]), (std::vector<std::string>{"Summe", "0.00 kN", "-7"}));

    // Heading row: bold, shaded light grey, repeated on a new page.
    EXPECT_TRUE(rows[0].header);
    for (const RichCell& cell : rows[0].cells) EXPECT_TRUE(cell.paragraphs[0].IsBold());
    ASSERT_EQ(rows[0].shading.size(), 3u);
    const auto shade = doc.Color(rows[0].shading[0]);
    ASSERT_TRUE(shade);
    EXPECT_FALSE(shade->automatic);
    EXPECT_GT(shade->red, 200);
    EXPECT_EQ(shade->red, shade->blue);
    EXPECT_EQ(rows[0].cells[1].paragraphs[0].FormatOf("d")->script, -1);
    EXPECT_EQ(rows[0].cells[0].paragraphs[0].align, 'c');

    // Plain row: not bold, not shaded, not repeated; the alignment words act.
    EXPECT_FALSE(rows[1].header);
    EXPECT_FALSE(rows[1].cells[1].paragraphs[0].IsBold());
    EXPECT_EQ(rows[1].shading, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(rows[1].cells[2].paragraphs[0].align, 'r');

    // Sum row: a heavier rule above.
    ASSERT_EQ(rows[2].topBorder.size(), 3u);
    EXPECT_GT(rows[2].topBorder[0], rows[1].topBorder[0]);
    EXPECT_FALSE(rows[2].header);
}

struct NumberCase {
    const char* format;
    double value;
    const char* text;
};
const NumberCase kNumbers[] = {
    {"@0", 2.5, "2"},      // as printf rounds: to even on an exact half
    {"@1", -0.04, "0.0"},  // no negative zero
    {"@2", -0.001, "0.00"},
    {"@2", 1.005, "1.00"},  // 1.005 is 1.00499… in binary, as everywhere else in the documents
    {"@3 m", 1.23456, "1.235 m"},
    {"\\cf6 @1", 3.14159, "3.1"},
    {"a@2b@0", 1.5, "a1.50b2"},
    {"@", 1.0, "@"},
    {"100 %", 1.0, "100 %"},
    {"@2", std::numeric_limits<double>::quiet_NaN(), "-"},
    {"@2 kN", std::numeric_limits<double>::infinity(), "- kN"},
    {"@9", 1.0 / 3.0, "0.333333333"},
    {"@0", 12345678.9, "12345679"},
};

TEST_F(Tables, NumberCellsReplaceEveryDecimalMark) {
    const double widths[] = {4.0};
    const RichDocument doc = Write([&] {
        RtfTableBegin(1, widths);
        for (const NumberCase& c : kNumbers) RtfNumberCell(c.format, c.value);
        RtfTableEnd();
    });
    const auto& rows = Rows(doc);
    ASSERT_EQ(rows.size(), std::size(kNumbers));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kNumbers[i].format);
        EXPECT_EQ(rows[i].cells[0].Text(), kNumbers[i].text);
    }
    EXPECT_EQ(rows[5].cells[0].paragraphs[0].FormatOf("3.1")->color, 6);
}

TEST_F(Tables, TableBegunInsideALeadInTableContinuesIt) {
    const double lead[] = {15.0};
    const double columns[] = {5.0, 5.0, 5.0};
    const RichDocument doc = Write([&] {
        RtfTableBegin(1, lead);
        RtfText("\\b Tragfähigkeit");
        RtfTableBegin(3, columns);
        RtfText("a");
        RtfText("b");
        RtfText("c");
        RtfTableEnd();
        RtfParagraph(0, "danach");
    });
    ASSERT_EQ(doc.body.size(), 2u);  // one table, then the paragraph: nothing between the two parts
    const auto& rows = Rows(doc);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].boundaries, (std::vector<int>{8505}));
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"Tragfähigkeit"}));
    EXPECT_EQ(rows[1].boundaries, (std::vector<int>{2835, 5670, 8505}));
    EXPECT_EQ(CellTexts(rows[1]), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Tables, StrayTableEndIsIgnored) {
    const RichDocument doc = Write([] {
        RtfParagraph(0, "eins");
        EXPECT_EQ(RtfTableEnd(), 0);
        RtfParagraph(0, "zwei");
    });
    EXPECT_EQ(doc.PlainText(), "eins\nzwei\n");
    EXPECT_TRUE(doc.Tables().empty());
}

TEST_F(Tables, IncompleteRowsArePaddedWithEmptyCells) {
    const double three[] = {2.0, 2.0, 2.0};
    const double two[] = {3.0, 3.0};
    const struct {
        const char* name;
        std::function<void()> end;
    } kEnds[] = {
        {"table end", [] { RtfTableEnd(); }},
        {"paragraph", [] { RtfParagraph(0, "x"); }},
        {"close", [] {}},
        {"new columns",
         [&] {
             RtfTableBegin(2, two);
             RtfText("n");
             RtfText("m");
             RtfTableEnd();
         }},
    };
    for (const auto& c : kEnds) {
        SCOPED_TRACE(c.name);
        const RichDocument doc = Write([&] {
            RtfTableBegin(3, three);
            RtfText("1");
            RtfText("2");
            c.end();
        });
        const auto& rows = Rows(doc);
        ASSERT_GE(rows.size(), 1u);
        EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"1", "2", ""}));
        EXPECT_TRUE(doc.balanced);
    }
}

TEST_F(Tables, HeadingRowsRepeatOnlyAtTheTopOfTheTable) {
    const double widths[] = {3.0};
    const RichDocument doc = Write([&] {
        RtfTableBegin(1, widths);
        RtfRowFormat(2);
        RtfText("Kopf");
        RtfRowFormat(0);
        RtfText("Wert");
        RtfRowFormat(1);
        RtfText("Zwischenkopf");
        RtfTableEnd();
        RtfTableBegin(1, widths);  // a new table starts with plain rows
        RtfText("neu");
        RtfTableEnd();
    });
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 1u);  // adjacent tables read as one
    const auto& rows = tables[0]->rows;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].header);
    EXPECT_FALSE(rows[1].header);
    EXPECT_FALSE(rows[2].header);
    EXPECT_TRUE(rows[2].cells[0].paragraphs[0].IsBold());
    EXPECT_FALSE(rows[3].cells[0].paragraphs[0].IsBold());
}

TEST_F(Tables, CellsOutsideATableBecomeParagraphsAndBadWidthsAreSafe) {
    const double bad[] = {std::nan(""), -3.0, 0.0, 1e300};
    const RichDocument doc = Write([&] {
        RtfText("frei");
        RtfNumberCell("@1", 2.25);
        EXPECT_EQ(RtfTableBegin(0, bad), 0);
        EXPECT_EQ(RtfTableBegin(2, nullptr), 0);
        RtfTableBegin(4, bad);
        for (int i = 0; i < 4; ++i) RtfIntCell("@0", i);
        RtfTableEnd();
    });
    const auto paragraphs = doc.Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0]->Text(), "frei");
    EXPECT_EQ(paragraphs[1]->Text(), "2.2");
    const auto& rows = Rows(doc);
    ASSERT_EQ(rows.size(), 1u);
    for (size_t i = 1; i < rows[0].boundaries.size(); ++i)
        EXPECT_GT(rows[0].boundaries[i], rows[0].boundaries[i - 1]);
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"0", "1", "2", "3"}));
}

}  // namespace
