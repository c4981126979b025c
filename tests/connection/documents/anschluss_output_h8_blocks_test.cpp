// The roof document's notched-support and rafter-foot blocks read back from the RTF: the
// input sections and the verifications of the roof sample and of roof-module positions
// against the calculation's results, in the full and the short document.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/connection/documents/roof_document_h8.h"

namespace roof_document_test {
namespace {

// The blocks of one item: after its level -2 heading up to the next item's heading (the
// input section's "Eingabedaten" belongs to the item).
Blocks ItemBlocks(const RichDocument& doc, const std::string& heading, int occurrence = 0) {
    Blocks blocks;
    bool inside = false;
    for (const RichBlock& block : doc.body) {
        if (const auto* p = std::get_if<RichParagraph>(&block)) {
            if (p->style == 2 && p->Text() != "Eingabedaten") {
                if (inside) break;
                if (p->Text() == heading && occurrence-- == 0) {
                    inside = true;
                    continue;
                }
            }
        }
        if (inside) blocks.push_back(&block);
    }
    return blocks;
}

std::vector<std::string> Cells(const Blocks& blocks) {
    std::vector<std::string> cells;
    for (const auto& row : SectionRows(blocks))
        for (const std::string& c : row) cells.push_back(c);
    return cells;
}

// The n-th cell that begins with the prefix, "" when none does.
std::string CellStarting(const std::vector<std::string>& cells, const std::string& prefix, int occurrence = 0) {
    for (const std::string& c : cells)
        if (c.rfind(prefix, 0) == 0 && occurrence-- == 0) return c;
    return {};
}

// The number after the prefix in that cell; NaN when the cell is missing.
double NumberAfter(const std::vector<std::string>& cells, const std::string& prefix, int occurrence = 0) {
    const std::string c = CellStarting(cells, prefix, occurrence);
    return c.empty() ? std::nan("") : std::atof(c.c_str() + prefix.size());
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

const std::vector<std::string>* Row(const Rows& rows, const std::string& first) {
    for (const auto& row : rows)
        if (!row.empty() && row[0] == first) return &row;
    return nullptr;
}

double Key(ZVHANDLE e, const char* key) {
    return ZVDOM_GetDouble(e, key);
}

void ExpectNear(const std::vector<std::string>& cells, const std::string& prefix, double expected, int decimals,
                int occurrence = 0) {
    SCOPED_TRACE(prefix);
    EXPECT_NEAR(NumberAfter(cells, prefix, occurrence), expected, 0.5 * std::pow(10.0, -decimals) + 1e-9);
}

// --- notched support ---

// The notch and anchorage section of the sample's notched support, whatever the mode: the
// calculation's notch, bearing and net-section values and its anchor's directions.
void ExpectNotchVerifications(const std::vector<std::string>& cells, const Rows& rows, ZVHANDLE set,
                              ZVHANDLE item) {
    ExpectNear(cells, "Fv,d = ", Key(set, "v30") * Key(set, "v31") * Key(set, "AefRv") / 10, 2);
    ExpectNear(cells, "rel. sc,a,v,d = ", Key(set, "v30"), 3);
    ExpectNear(cells, "rel. sc,90,h,d = ", Key(set, "v36"), 3);
    ExpectNear(cells, "hn = ", Key(set, "v39"), 1);
    ExpectNear(cells, "rel. sm,d = ", Key(set, "v46"), 3);
    ExpectNear(cells, "rel. tv,d = ", Key(set, "v47"), 3);
    const ZVHANDLE anchor = ZVDOM_FindFirstChild(item, "Anker");
    int directions = 0;
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i);
        if (Key(anchor, ("Fd" + n).c_str()) == 0) continue;
        ++directions;
        const auto* row = Row(rows, ZVDOM_GetString(anchor, "DirName" + n));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->size(), 6u);
        EXPECT_EQ((*row)[4], Format("%.3lf", Key(anchor, ("rRd" + n).c_str())));
    }
    EXPECT_GT(directions, 0);
    const ZVHANDLE qz = ZVDOM_FindFirstChild(set, "QZ");
    const auto* purlin = Row(rows, "Querzug Pfette:");
    ASSERT_NE(purlin, nullptr);
    EXPECT_EQ((*purlin)[3], Format("%.2lf", Key(qz, "Ft90d_H")));
}

TEST_F(RoofDocumentTest, NotchedSupportBlockInTheFullDocument) {
    RoofSample r;
    ZVDOM_SetInt(r.input, "Ausgabe", 1);  // material values
    ASSERT_TRUE(Calculate(r));
    const RichDocument doc = Write(r, TRUE);
    const Blocks block = ItemBlocks(doc, "Ausklinkung");
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(Headings(block, 2), (std::vector<std::string>{"Eingabedaten"}));
    EXPECT_EQ(Headings(block, 3), (std::vector<std::string>{"Geometrie und Art der Berechnung:", "Material:",
                                                            "Schnittgrößen:", "Nachweis:"}));
    const Rows rows = SectionRows(block);
    const std::vector<std::string> cells = Cells(block);
    EXPECT_EQ(ValueAfter(rows, "Art der Berechnung:"), "Nachweis");
    EXPECT_EQ(ValueAfter(rows, "Sparren:"), "b/h = 10.0/20.0 cm");
    EXPECT_EQ(ValueAfter(rows, "Dachneigung:"), "a = 35.0°");
    EXPECT_EQ(ValueAfter(rows, "Pfette:"), "b/h = 14.0/20.0 cm");
    EXPECT_EQ(ValueAfter(rows, "Ausklinkung:"), Format("e = %.1lf cm", Key(r.Detail("Auskl_0"), "Ausklink")));
    EXPECT_NE(Row(rows, "NH C 24"), nullptr);  // material values of the one material
    // every loaded case as given, with its load-duration class
    const char* const keys[5] = {"N_A", "Q_A", "M_A", "A_A", "A_Ah"};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const ZVHANDLE lc = ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "lasten_" + std::to_string(j));
        const auto* row = Row(rows, std::to_string(j + 1));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->size(), 7u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ((*row)[static_cast<std::size_t>(i + 1)],
                      Format(i == 2 ? "%.2lf kNm" : "%.2lf kN", Key(lc, keys[i])));
    }
    EXPECT_EQ((*Row(rows, "1"))[6], "mittel");
    ExpectNotchVerifications(cells, rows, r.Set("Auskl_0", 0), r.Results("Auskl_0"));
    // the full document has no block picture
    EXPECT_FALSE(Has(Paragraphs(block), "[Bild nicht verfügbar: ZarnGeomGraf.emf]"));
}

TEST_F(RoofDocumentTest, NotchedSupportBlockInTheShortDocument) {
    RoofSample r;
    ZVDOM_SetInt(r.input, "Ausgabe", 3);  // material values and load pictures: not in the short one
    ASSERT_TRUE(Calculate(r));
    const RichDocument doc = Write(r, FALSE);
    const Blocks block = ItemBlocks(doc, "Ausklinkung");
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(Headings(block, 2), (std::vector<std::string>{"Eingabedaten"}));
    EXPECT_EQ(Headings(block, 3), (std::vector<std::string>{"Geometrie:", "Nachweis:"}));
    const Rows rows = SectionRows(block);
    EXPECT_EQ(Row(rows, "Sparren:"), nullptr);
    EXPECT_EQ(ValueAfter(rows, "Pfette:"), "b/h = 14.0/20.0 cm");
    EXPECT_EQ(ValueAfter(rows, "Ausklinkung:"), "e = 4.0 cm");
    EXPECT_EQ(Row(rows, "LF"), nullptr);
    ExpectNotchVerifications(Cells(block), rows, r.Set("Auskl_0", 0), r.Results("Auskl_0"));
    // the block ends with its picture (a note while it cannot be drawn) and a blank line
    const std::vector<std::string> paragraphs = Paragraphs(block);
    ASSERT_GE(paragraphs.size(), 2u);
    EXPECT_NE(paragraphs[paragraphs.size() - 2].find("ZarnGeomGraf.emf"), std::string::npos);
    EXPECT_EQ(paragraphs.back(), "");
}

TEST_F(RoofDocumentTest, DesignedNotchShowsNoGivenDepth) {
    RoofSample r;
    ZVDOM_SetInt(ZVDOM_FindFirstChild(r.input, "anschluss"), "Nachweis", 0);
    ASSERT_TRUE(Calculate(r));
    const RichDocument doc = Write(r, TRUE);
    const Blocks block = ItemBlocks(doc, "Ausklinkung");
    const Rows rows = SectionRows(block);
    EXPECT_EQ(ValueAfter(rows, "Art der Berechnung:"), "Bemessung");
    EXPECT_EQ(Row(rows, "Ausklinkung:"), nullptr);
    EXPECT_TRUE(Has(Headings(block, 3), "Bemessung:"));
    EXPECT_TRUE(Has(Paragraphs(block), Format("Erforderliche Ausklinkungstiefe: erf. tv = %.1lf cm",
                                              Key(r.Set("Auskl_0", 0), "v38"))));
}

// A support that was never calculated ends the list of notched supports; the current item
// is put back and the rafter feet still follow.
TEST_F(RoofDocumentTest, NotchedSupportsEndAtTheFirstWithoutAnchor) {
    RoofSample r;
    ASSERT_TRUE(Calculate(r));
    for (const char* name : {"Auskl_1", "Auskl_2"})
        for (const ZVHANDLE parent : {r.input, r.result})
            ZVDOM_CloneElementTree(ZVDOM_FindFirstChild(parent, "Auskl_0"), ZVDOM_AddChildElement(parent, name));
    ZVDOM_SetInt(r.input, "AnzAuskl", 3);
    for (int i = 0; i < 3; ++i)
        ZVDOM_SetString(r.Detail("Auskl_" + std::to_string(i)), "Name", "Auflager " + std::to_string(i + 1));
    ZVDOM_DeleteElement(ZVDOM_FindFirstChild(r.Results("Auskl_1"), "Anker"));
    ZVDOM_SetInt(r.input, "IAk", 2);
    const RichDocument doc = Write(r, TRUE);
    const std::vector<std::string> items = ItemHeadings(Headings(AllBlocks(doc), 2));
    EXPECT_EQ(items, (std::vector<std::string>{"Firstpunkt", "Kehlbalkenanschluss", "Auflager 1", "Fußpunkt"}));
    EXPECT_EQ(ZVDOM_GetInt(r.input, "IAk"), 2);
}

// A roof-module position: the heading "extName", its members from the flat keys, no
// annotation, a loads table of its heading row only, and the note that k_cr is left out
// when its input says so (its calculation reads that switch from the same place).
TEST_F(RoofDocumentTest, RoofModuleNotchedSupport) {
    SingleSeed s("recess_anchor");
    ZVDOM_SetString(s.input, "extName", "Pos. 12 Mittelpfette");
    ZVDOM_SetInt(s.input, "keinKCR", 1);
    ASSERT_TRUE(s.Calculate());
    for (BOOL bFull : {TRUE, FALSE}) {
        SCOPED_TRACE(bFull);
        const RichDocument doc = WriteSingle(s, bFull);
        const Blocks block = ItemBlocks(doc, "Pos. 12 Mittelpfette");
        ASSERT_FALSE(block.empty());
        const Rows rows = SectionRows(block);
        if (bFull) {
            EXPECT_EQ(ValueAfter(rows, "Sparren:"), "b/h = 10.0/20.0 cm");
            const auto* heading = Row(rows, "LF");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(Row(rows, "1"), nullptr);
        }
        EXPECT_EQ(ValueAfter(rows, "Ausklinkung:"), "e = 4.0 cm");
        const std::vector<std::string> paragraphs = Paragraphs(block);
        EXPECT_TRUE(Has(paragraphs, "Beim Schubnachweis wird der Faktor kcr entsprechend der Anwendervorgabe "
                                    "nicht berücksichtigt."));
        ExpectNotchVerifications(Cells(block), rows, s.Set(), s.All());
        EXPECT_EQ(paragraphs.size() >= 2 &&
                      paragraphs[paragraphs.size() - 2].find("ZarnGeomGraf.emf") != std::string::npos,
                  !bFull);
    }
}

// The anchor by screws as the calculation designed it.
TEST_F(RoofDocumentTest, RoofModuleNotchedSupportWithScrews) {
    SingleSeed s("recess_screws");
    ZVDOM_SetString(s.input, "extName", "Schrauben");
    ASSERT_TRUE(s.Calculate());
    const ZVHANDLE anchor = ZVDOM_FindFirstChild(s.All(), "Anker");
    ASSERT_NE(anchor, 0u);
    const RichDocument doc = WriteSingle(s, TRUE);
    const Blocks block = ItemBlocks(doc, "Schrauben");
    const std::vector<std::string> paragraphs = Paragraphs(block);
    EXPECT_TRUE(Has(paragraphs, "Nachweis der Verankerung der abhebenden Auflagerkräfte mit Schrauben:"));
    EXPECT_TRUE(Has(paragraphs, Format("%s Stk. %s %s je Auflager", ZVDOM_GetString(anchor, "Anz1").c_str(),
                                       ZVDOM_GetString(anchor, "Herst").c_str(),
                                       ZVDOM_GetString(anchor, "Typ").c_str())));
    const std::vector<std::string> cells = Cells(block);
    int rows = 0;
    for (const auto& [i, sub] : {std::pair{0, "ax"}, std::pair{1, "la"}}) {
        const double fd = Key(anchor, ("Fd" + std::to_string(i)).c_str());
        const std::string prefix = std::string("F") + sub + ",d = ";
        if (fd == 0) {
            EXPECT_EQ(CellStarting(cells, prefix), "");
            continue;
        }
        ++rows;
        ExpectNear(cells, prefix, fd, 2);
        ExpectNear(cells, std::string("R") + sub + ",d = ", Key(anchor, ("Rd" + std::to_string(i)).c_str()), 2);
        ExpectNear(cells, std::string("rel. R") + sub + ",d = ", Key(anchor, ("rRd" + std::to_string(i)).c_str()),
                   3);
    }
    EXPECT_GT(rows, 0);
    EXPECT_FALSE(Has(Headings(block, 0), "Nachweis des Querzuges infolge der Verankerung:"));
}

}  // namespace
}  // namespace roof_document_test
