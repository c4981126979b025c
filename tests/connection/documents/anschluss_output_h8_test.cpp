// The roof document's frame: the items kind after kind with their current-item attributes put
// back, the single item of a roof-module position, the option word and the annotations.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/connection/documents/roof_document_h8.h"

namespace roof_document_test {

// Two ridge points, no collar beam, a notched support and no rafter foot: the blocks in the
// order of the kinds, each headed by its own name; the current items are what they were
// before, an attribute the position did not have is not left behind.
TEST_F(RoofDocumentTest, ItemsKindAfterKindAndCurrentItemsPutBack) {
    RoofSample r;
    ASSERT_TRUE(Calculate(r));
    AddRidgeCopy(r, "Zweiter First");
    ZVDOM_SetInt(r.input, "AnzFirst", 2);
    ZVDOM_SetInt(r.input, "AnzKehlb", 0);
    ZVDOM_SetInt(r.input, "AnzAuskl", 1);
    ZVDOM_SetInt(r.input, "AnzFuss", 0);
    ZVDOM_SetString(r.Detail("Auskl_0"), "Name", "Ausklinkung Achse 3");
    ZVDOM_SetString(r.input, "IFi", "7");
    ZVDOM_SetInt(r.input, "IAk", 4);
    ZVDOM_DeleteAttr(r.input, "IKb");
    const RichDocument doc = Write(r, TRUE);
    const std::vector<std::string> items = ItemHeadings(Headings(AllBlocks(doc), 2));
    EXPECT_EQ(items, (std::vector<std::string>{"Firstpunkt", "Zweiter First", "Ausklinkung Achse 3"}));
    EXPECT_EQ(ZVDOM_GetString(r.input, "IFi"), "7");
    EXPECT_EQ(ZVDOM_GetInt(r.input, "IAk"), 4);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(r.input, "IKb"));
    // all four kinds in their order
    ZVDOM_SetInt(r.input, "AnzKehlb", 1);
    ZVDOM_SetInt(r.input, "AnzFuss", 1);
    const RichDocument all = Write(r, TRUE);
    EXPECT_EQ(ItemHeadings(Headings(AllBlocks(all), 2)),
              (std::vector<std::string>{"Firstpunkt", "Zweiter First", "Kehlbalkenanschluss",
                                        "Ausklinkung Achse 3", "Fußpunkt"}));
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

// The eight annotations: 0 where the sheet stands (written without a sheet too: a converted
// position names its source there), 1 after it, 2 at the ridge point, 3 at the collar beam, 7 at
// the end; 4 nowhere, whatever its text.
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
    EXPECT_FALSE(at(4));
    EXPECT_EQ(written.find("Anmerkung Nummer 4"), std::string::npos);
    ASSERT_TRUE(at(0) && at(1) && at(2) && at(3) && at(7));
    EXPECT_LT(*at(0), *at(1));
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
    for (const Case c : {Case{"ridge", 1, true}, Case{"collar", 2, true}, Case{"recess_anchor", 3, true},
                         Case{"foot", 4, true}, Case{"foot", 5, false}, Case{"ridge", 0, false}}) {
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

// Each block documents its own item: the input section reads the item the loop made current.
TEST_F(RoofDocumentTest, EachRidgePointShowsItsOwnLoads) {
    RoofSample r;
    ASSERT_TRUE(Calculate(r));
    AddRidgeCopy(r, "Zweiter First");
    ZVDOM_SetInt(r.input, "AnzFirst", 2);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(r.input, "First_1"), "lasten_0"), "N_Fi",
                    -7.25);
    const RichDocument doc = Write(r, TRUE);
    const auto firstLoad = [&](const char* item) {
        const Rows rows = SectionRows(ItemBlocks(doc, item));
        const auto* row = RowStarting(rows, "1");
        return row && row->size() > 1 ? (*row)[1] : std::string();
    };
    EXPECT_EQ(firstLoad("Firstpunkt"), "-1.80 kN");
    EXPECT_EQ(firstLoad("Zweiter First"), "-7.25 kN");
}

// The option word: bits 0-2 choose material values, load pictures and the geometry picture;
// 8 and more add the blocks' extra pictures.
TEST_F(RoofDocumentTest, OptionWordChoosesMaterialsPicturesAndExtraPictures) {
    struct Case {
        int ausgabe;
        bool materials, loadPictures, extraPictures;
        int pictures;  // geometry, load pictures of three cases, arrangement
    };
    for (const Case c : {Case{9, true, false, true, 1}, Case{7, true, true, false, 4},
                         Case{0, false, false, false, 0}, Case{8, false, false, true, 1}}) {
        SCOPED_TRACE(c.ausgabe);
        RoofSample r;
        ASSERT_TRUE(Calculate(r));
        ZVDOM_SetInt(r.input, "Ausgabe", c.ausgabe);
        const RichDocument doc = Write(r, TRUE);
        const Blocks ridge = ItemBlocks(doc, "Firstpunkt");
        EXPECT_EQ(HasHeading(ridge, 3, "Material:"), c.materials);
        EXPECT_EQ(HasParagraph(ridge, "Lastfall 1: "), c.loadPictures);
        EXPECT_EQ(HasParagraph(ridge, "Anordnung der Verbindungsmittel:"), c.extraPictures);
        EXPECT_EQ(PictureSpots(ridge), c.pictures);
    }
}

// An item that no load case loads shows no verification as if it held.
TEST_F(RoofDocumentTest, UnloadedItemIsNotShownAsVerified) {
    struct Case {
        const char* item;
        std::vector<const char*> keys;
        const char* heading;
        const char* verification;  // a heading of the verification part
    };
    const Case cases[] = {
        {"First_0", {"N_Fi", "Q_Fi"}, "Firstpunkt", "Nachweis:"},
        {"Kehlb_0",
         {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"},
         "Kehlbalkenanschluss",
         "Anschluss Sparren - Lasche:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RoofSample r;
        for (int i = 0; i < 3; ++i)
            for (const char* key : c.keys)
                ZVDOM_SetDouble(ZVDOM_FindFirstChild(r.Detail(c.item), "lasten_" + std::to_string(i)), key,
                                0);
        ASSERT_TRUE(Calculate(r));
        const RichDocument doc = Write(r, TRUE);
        const Blocks block = ItemBlocks(doc, c.heading);
        EXPECT_TRUE(HasHeading(block, 2, "Eingabedaten"));
        EXPECT_TRUE(HasParagraph(block, "Kein Lastfall trägt eine Last: das Detail ist nicht nachgewiesen."));
        EXPECT_FALSE(HasHeading(block, 3, c.verification));
    }
}

// A count beyond the items the position holds: the missing items are blocks of nothing (an
// empty heading, no verification), not a lost document; a damaged count is bounded.
TEST_F(RoofDocumentTest, MissingItemsAndHostileCounts) {
    for (const std::int64_t count : {std::int64_t{3}, std::int64_t{4000000000}}) {
        SCOPED_TRACE(count);
        RoofSample r;
        ASSERT_TRUE(Calculate(r));
        ZVDOM_SetInt(r.input, "AnzFirst", count);
        ZVDOM_SetInt(r.input, "AnzKehlb", 0);
        ZVDOM_SetInt(r.input, "AnzAuskl", 0);
        ZVDOM_SetInt(r.input, "AnzFuss", 0);
        const RichDocument doc = Write(r, TRUE);
        const std::vector<std::string> items = ItemHeadings(Headings(AllBlocks(doc), 2));
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front(), "Firstpunkt");
        EXPECT_EQ(static_cast<std::int64_t>(items.size()), std::min<std::int64_t>(count, 500));
        EXPECT_EQ(items.back(), "");
        // only the item that was calculated shows a verification
        const std::vector<std::string> sections = Headings(AllBlocks(doc), 3);
        EXPECT_EQ(std::count(sections.begin(), sections.end(), "Nachweis:"), 1);
    }
}

}  // namespace roof_document_test
