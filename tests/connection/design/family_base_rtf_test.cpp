#include <gtest/gtest.h>

#include "connection/design/family_base.h"
#include "platform/rtfx/rtfx.h"
#include "tests/connection/design/design_fixture.h"

namespace {

using List = std::vector<std::string>;

CFamilyBase Code(int norm, int nad) {
    CFamilyBase f;
    f.SetCode(norm, nad);
    return f;
}

TEST(DesignCells, VerificationRowWithinToleranceStaysBlack) {
    const CFamilyBase f = Code(2, 0);
    CellRecorder cells;
    f.RtfVerificationRow("Biegung", "\\f2 s", 2, 10.0009, "f\\sub m,d", 10, "MN/m²");
    EXPECT_EQ(cells.Texts(), (List{"\\ql Biegung", "\\ql \\f2 s", "\\qc =", "#@2|10.0009", "\\ql MN/m²",
                                   "\\qc \\f2 £", "\\ql f\\sub m,d", "\\qc =", "#@2|10", "\\ql MN/m²"}));
}

TEST(DesignCells, VerificationRowBeyondToleranceIsRed) {
    const CFamilyBase f = Code(2, 0);
    CellRecorder cells;
    f.RtfVerificationRow("Biegung", "s", 1, 10.0011, "f", 10, "kN");
    EXPECT_EQ(cells.Texts(),
              (List{"\\ql Biegung", "\\ql s", "\\qc =", "#@1|10.0011", "\\ql kN", "\\qc \\cf6 >",
                    "\\ql \\cf6 f", "\\qc \\cf6 =", "#\\cf6 @1|10", "\\ql \\cf6 kN"}));
}

TEST(DesignCells, UtilisationCellIsRedOnlyAboveTheLimit) {
    const CFamilyBase f = Code(1, 0);
    CellRecorder cells;
    f.RtfUtilisationCell(1.0, 1.0);
    f.RtfUtilisationCell(1.0004, 1.0);
    EXPECT_EQ(cells.Texts(), (List{"\\qc 1.000", "\\qc \\cf6 1.000"}));
}

TEST(DesignCells, CodeHeadlines) {
    struct Case {
        int norm, nad, verfahren;
        bool procedure;
        const char* second;  // nullptr: no second cell
    };
    const Case cases[] = {
        {0, 0, 1, false, "\\ql DIN 1052:1988"},
        {1, 0, 1, true, "\\ql DIN 1052 Anhang G.2"},
        {1, 0, 2, true, "\\ql DIN 1052 (Vereinfachtes Verf.)"},
        {1, 0, 1, false, "\\ql DIN 1052"},
        {2, 0, 1, false, "\\ql EN 1995-1-1"},
        {2, 5, 1, false, "\\ql EN 1995-1-1  Nationaler Anhang: NA (IT)"},
        {2, 7, 1, false, "\\ql EN 1995-1-1  Nationaler Anhang: NA (RO)"},
        {2, 9, 1, false, ""},
        {3, 0, 1, false, "\\ql SIA 265"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        CFamilyBase f = Code(c.norm, c.nad);
        f.Verfahren = c.verfahren;
        CellRecorder cells;
        f.RtfCodeHeadline(c.procedure);
        EXPECT_EQ(cells.Texts(), (List{"\\ql Bemessungsvorschrift:", c.second}));
    }
}

TEST(DesignCells, LoadDurationByCode) {
    struct Case {
        int norm, kled;
        const char* text;
    };
    const Case cases[] = {
        {0, 12, "\\qc HZM"},
        {0, 10, "\\qc HZS"},
        {0, 2, "\\qc H"},
        {1, 12, "\\ql kurz"},
        {2, 5, "\\ql kurz/sehr kurz (Wind)"},
        {2, 0, "\\ql ständig"},
        {3, 0, "\\ql normal"},
        {3, 11, "\\ql stoßartig"},
        {2, 7, "\\ql "},
        {2, -1, "\\ql "},
    };
    for (const Case& c : cases) {
        const CFamilyBase f = Code(c.norm, 0);
        CellRecorder cells;
        f.RtfLoadDuration(c.kled);
        EXPECT_EQ(cells.Texts(), List{c.text}) << c.norm << " " << c.kled;
    }
}

TEST(DesignCells, EmptyCellsAndParagraphs) {
    const CFamilyBase f = Code(1, 0);
    CellRecorder cells;
    f.RtfEmptyCells(2);
    f.RtfEmptyParagraphs(3);
    ASSERT_EQ(cells.calls.size(), 5u);
    EXPECT_EQ(cells.calls[1].kind, SRtfCellCall::Kind::Text);
    EXPECT_EQ(cells.calls[4].kind, SRtfCellCall::Kind::Paragraph);
    EXPECT_EQ(cells.calls[4].level, 0);
}

TEST(DesignCells, FastenerTableOfSidePlatesOnARafter) {
    const CFamilyBase f = Code(2, 0);
    CellRecorder cells;
    f.RtfFastenerTableHeader(false, 10, "H8");
    ASSERT_EQ(cells.calls.front().kind, SRtfCellCall::Kind::TableBegin);
    EXPECT_EQ(cells.calls.front().widths,
              (std::vector<double>{1.75, 1.25, 1.5, 1.5, 2.75, 1.5, 1.75, 1.5, 1.5, 1.5}));
    EXPECT_EQ(cells.calls[1].kind, SRtfCellCall::Kind::RowFormat);
    EXPECT_EQ(cells.calls[1].level, 1);
    EXPECT_EQ(cells.calls.back().kind, SRtfCellCall::Kind::RowFormat);
    EXPECT_EQ(cells.calls.back().level, 0);
    const List texts = cells.Texts();
    ASSERT_EQ(texts.size(), 30u);  // three rows of ten cells
    EXPECT_EQ(List(texts.begin(), texts.begin() + 10),
              (List{"\\qc d", "\\qc erf n", "\\qc R{\\sub d}", "\\qc rel. F{\\sub d}", "\\qc Laschen",
                    "\\qc A\\sub n", "\\qc I\\sub n", "\\qc W\\sub n", "\\qc rel.{\\f2  s}{\\sub d}",
                    "\\qc rel.{\\f2  t}{\\sub d}"}));
    EXPECT_EQ(texts[10], "\\qc d\\sub b");
    EXPECT_EQ(texts[14], "\\qc Sparren");
    EXPECT_EQ(texts[24], "\\qc [cm]");
}

TEST(DesignCells, FastenerTableKindsAndCodes) {
    struct Case {
        int norm;
        bool effective;
        int kind;
        const char* type;
        std::size_t columns, cells;
        List first;  // first cells
    };
    const Case cases[] = {
        {2, true, 9, "H2", 9, 18, {"\\qc d", "\\qc eff n", "\\qc R{\\sub d}"}},
        {0, false, 9, "H2", 10, 20, {"\\qc d", "\\qc d\\sub b", "\\qc erf n", "\\qc zul F", "\\qc rel F"}},
        {2,
         false,
         -10,
         "H8",
         10,
         30,
         {"\\qc d", "\\qc n\\sub r", "\\qc F{\\sub d,max}", "\\qc rel. F{\\sub d}", "\\qc Laschen"}},
        {2,
         false,
         -10,
         "H5",
         10,
         30,
         {"\\qc d", "\\qc erf n", "\\qc R{\\sub d}", "\\qc rel. F{\\sub d}", "\\qc b{\\sub Blech}"}},
        {2, false, 3, "H1", 10, 9, {"\\qc d", "\\qc erf n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.type);
        const CFamilyBase f = Code(c.norm, 0);
        CellRecorder cells;
        f.RtfFastenerTableHeader(c.effective, c.kind, c.type);
        EXPECT_EQ(cells.calls.front().widths.size(), c.columns);
        const List texts = cells.Texts();
        EXPECT_EQ(texts.size(), c.cells);
        EXPECT_EQ(List(texts.begin(), texts.begin() + static_cast<long>(c.first.size())), c.first);
    }
}

TEST_F(ShippedMaterials, SteelBlockOfTheOldCode) {
    const CFamilyBase f = Code(0, 0);
    CellRecorder cells;
    f.RtfSteelValues("Stahl St52");
    const List texts = cells.Texts();
    // name, two rows of six cells, ten allowable rows, five empty cells
    ASSERT_EQ(texts.size(), 1u + 12 * 6 + 5);
    EXPECT_EQ(texts[0], "\\ql Stahl St52");
    EXPECT_EQ(texts[13], "\\ql Biegung Lastfall H");
    EXPECT_EQ(texts[16], "#@0|240");
    EXPECT_EQ(texts[22], "#@0|270");
}

TEST_F(ShippedMaterials, SteelBlockTakesTheYieldStrength) {
    const CFamilyBase f = Code(2, 1);
    CellRecorder cells;
    f.RtfSteelValues("S355");
    const List texts = cells.Texts();
    ASSERT_EQ(texts.size(), 1u + 3 * 6 + 5);
    EXPECT_EQ(texts[13], "\\ql Streckgrenze:");
    EXPECT_EQ(texts[14], "\\ql f\\sub yk");
    EXPECT_EQ(texts[16], "#@0|355");
}

TEST_F(ShippedMaterials, MaterialBlocks) {
    {
        const CFamilyBase f = Code(3, 0);
        CellRecorder cells;
        f.RtfMaterialValues("NH C 24");
        const List texts = cells.Texts();
        ASSERT_EQ(texts.size(), 8u * 6);
        EXPECT_EQ(texts[0], "\\ql NH C 24");
        EXPECT_EQ(texts[4], "11000");  // modulus as stored
        EXPECT_EQ(texts[14], "\\ql f\\sub m,d");
        EXPECT_EQ(texts[16], "16.0");  // 24 / 1.5
        EXPECT_EQ(texts[24], "");      // row without a name
    }
    {
        const CFamilyBase f = Code(2, 0);
        CellRecorder cells;
        f.RtfMaterialValues("S235");
        const List texts = cells.Texts();
        ASSERT_EQ(texts.size(), 5u * 6 + 7);
        EXPECT_EQ(texts[16], "235");
        EXPECT_EQ(texts[32], "\\ql {\\f2 g}{\\sub M}");
    }
    {
        const CFamilyBase f = Code(0, 0);
        CellRecorder cells;
        f.RtfMaterialValues("NH S 10");
        const List texts = cells.Texts();
        ASSERT_EQ(texts.size(), 10u * 6);
        EXPECT_EQ(texts[43], "\\ql Schub aus Querkraft");
        EXPECT_EQ(texts[52], "0.9");  // tau_a
    }
}

TEST(DesignCells, CellsReachTheOpenDocument) {
    TempDir dir;
    BoxRecorder boxes;  // no template in the test's folders: the document starts empty
    const std::string file = dir / "cells.rtf";
    ASSERT_EQ(RtfOpen(file.c_str(), 0, 1, 1, std::string_view("\0", 1)), 1);
    const CFamilyBase f = Code(2, 0);
    f.RtfFastenerTableHeader(true, 9, "H2");
    f.RtfUtilisationCell(1.5, 1.0);
    RtfTableEnd();
    ASSERT_EQ(RtfClose(), 1);
    const std::string rtf = TempDir::Read(file);
    EXPECT_NE(rtf.find("eff n"), std::string::npos);
    EXPECT_NE(rtf.find("1.500"), std::string::npos);
}

}  // namespace
