// The roof document's frame: the items kind after kind with their current-item attributes put
// back, the single item of a roof-module position, the option word and the annotations.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/connection/documents/roof_document_h8.h"

namespace roof_document_test {

// Two ridge points and a collar-beam joint: their blocks in the order of the kinds, each
// headed by its own name; the current items are what they were before.
TEST_F(RoofDocumentTest, ItemsKindAfterKindAndCurrentItemsPutBack) {
    RoofSample r;
    ASSERT_TRUE(Calculate(r));
    AddRidgeCopy(r, "Zweiter First");
    ZVDOM_SetInt(r.input, "AnzFirst", 2);
    ZVDOM_SetInt(r.input, "AnzAuskl", 0);
    ZVDOM_SetInt(r.input, "AnzFuss", 0);
    ZVDOM_SetString(ZVDOM_FindFirstChild(r.input, "Kehlb_0"), "Name", "Kehlbalken Achse 3");
    ZVDOM_SetString(r.input, "IFi", "7");
    ZVDOM_SetInt(r.input, "IKb", 4);
    ZVDOM_DeleteAttr(r.input, "IFu");
    const RichDocument doc = Write(r, TRUE);
    const std::vector<std::string> blocks = Headings(AllBlocks(doc), 2);
    const std::vector<std::string> items = ItemHeadings(blocks);
    EXPECT_EQ(items, (std::vector<std::string>{"Firstpunkt", "Zweiter First", "Kehlbalken Achse 3"}));
    EXPECT_EQ(ZVDOM_GetString(r.input, "IFi"), "7");
    EXPECT_EQ(ZVDOM_GetInt(r.input, "IKb"), 4);
    // an attribute the position did not have is not left behind
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(r.input, "IFu"));
}

// A count of 0 or a missing count writes no block of the kind.
TEST_F(RoofDocumentTest, ZeroOrMissingCountWritesNoBlock) {
    RoofSample r;
    ASSERT_TRUE(Calculate(r));
    ZVDOM_SetInt(r.input, "AnzFirst", 0);
    ZVDOM_DeleteAttr(r.input, "AnzKehlb");
    const RichDocument doc = Write(r, TRUE);
    const std::vector<std::string> items = ItemHeadings(Headings(AllBlocks(doc), 2));
    for (const std::string& h : items) {
        EXPECT_NE(h, "Firstpunkt");
        EXPECT_NE(h, "Kehlbalkenanschluss");
    }
}

// The eight annotations: 0 before the sheet (none here, so not written), 1 after it, 2 at the
// ridge point, 3 at the collar beam, 7 at the end; 4 nowhere, whatever its text.
TEST_F(RoofDocumentTest, AnnotationsAtTheirPlacesAndFourNowhere) {
    RoofSample r;
    ASSERT_TRUE(Calculate(r));
    ZVDOM_SetInt(r.input, "AnzAuskl", 0);
    ZVDOM_SetInt(r.input, "AnzFuss", 0);
    for (int i = 0; i < 8; ++i)
        ZVDOM_SetString(r.input, "annotation_" + std::to_string(i), "Anmerkung Nummer " + std::to_string(i));
    const RichDocument doc = Write(r, TRUE);
    const std::vector<std::string> texts = Paragraphs(AllBlocks(doc));
    const auto at = [&](int i) -> std::optional<std::size_t> {
        for (std::size_t p = 0; p < texts.size(); ++p)
            if (texts[p] == "Anmerkung Nummer " + std::to_string(i)) return p;
        return std::nullopt;
    };
    EXPECT_FALSE(at(0)) << "no variable sheet, so no annotation 0";
    EXPECT_FALSE(at(4));
    EXPECT_EQ(written.find("Anmerkung Nummer 4"), std::string::npos);
    ASSERT_TRUE(at(1) && at(2) && at(3) && at(7));
    EXPECT_LT(*at(1), *at(2));
    EXPECT_LT(*at(2), *at(3));
    EXPECT_LT(*at(3), *at(7));
    EXPECT_EQ(*at(7), texts.size() - 1);
    // each in its block: 2 after the ridge point's heading, 3 after the collar beam's
    const Blocks ridge = Section(AllBlocks(doc), "Firstpunkt");
    const Blocks collar = Section(AllBlocks(doc), "Kehlbalkenanschluss");
    ASSERT_FALSE(Paragraphs(ridge).empty());
    ASSERT_FALSE(Paragraphs(collar).empty());
    EXPECT_EQ(Paragraphs(ridge).front(), "Anmerkung Nummer 2");
    EXPECT_EQ(Paragraphs(collar).front(), "Anmerkung Nummer 3");
}

// A roof-module position: one item of the kind "calc" names, headed by "extName", no
// annotations; a "calc" outside 1 to 4 writes the frame only. Its current-item attributes
// are written back, 0 where it had none.
TEST_F(RoofDocumentTest, RoofModulePositionWritesTheOneItemItsCalcNames) {
    struct Case {
        const char* seed;
        int calc;
        bool block;
    };
    for (const Case c : {Case{"ridge", 1, true}, Case{"collar", 2, true}, Case{"ridge", 5, false},
                         Case{"ridge", 0, false}}) {
        SCOPED_TRACE(c.calc);
        SingleSeed s(c.seed);
        ASSERT_TRUE(s.Calculate());
        ZVDOM_SetInt(s.input, "calc", c.calc);
        ZVDOM_SetString(s.input, "extName", "Einzelnachweis Dach");
        ZVDOM_SetString(s.input, "annotation_1", "nie gelesen");
        ZVDOM_SetInt(s.input, "IKb", 3);
        const RichDocument doc = WriteSingle(s);
        ASSERT_TRUE(doc.balanced);
        const std::vector<std::string> items = ItemHeadings(Headings(AllBlocks(doc), 2));
        EXPECT_EQ(items,
                  c.block ? std::vector<std::string>{"Einzelnachweis Dach"} : std::vector<std::string>{});
        EXPECT_EQ(written.find("nie gelesen"), std::string::npos);
        for (const char* key : {"IFi", "IAk", "IFu"}) {
            EXPECT_TRUE(ZVDOM_DoesAttributeExist(s.input, key)) << key;
            EXPECT_EQ(ZVDOM_GetInt(s.input, key), 0) << key;
        }
        EXPECT_EQ(ZVDOM_GetInt(s.input, "IKb"), 3);
    }
}

}  // namespace roof_document_test
