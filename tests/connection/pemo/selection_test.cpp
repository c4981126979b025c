/*
 * Checks that the connection codes, their texts and the dialogs that serve them agree, and that
 * selection records share data blocks without seeing each other's changes. The type tests compare
 * the lookups with a hand-written table and then with the code lists of the single types, so a new
 * type has to be entered in both places. The record tests go from a whole record to its shared
 * blocks and then to the pool, which finds a block by record type and number.
 */
#include "connection/pemo/pemo_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every code of the connection types with what the lists, pages and transfer read of it.
struct TypeCase {
    // A family with several variants appends a digit to its number, so 74 is the fourth variant of
    // H7, while a family with one code uses its number alone: 10 is H10, not a variant of H1.
    int code;
    const char* type;
    const char* title;
    const char* designation;
};
// Row i is compared with entry i of PemoConnectionTypes(), so the order counts: 10 comes last,
// after 92, because rows follow the family and not the size of the code.
const TypeCase kTypes[] = {
    {1, "1", "ZV-ZARN/H1 Aufhängung", "H1"},
    {2, "2", "ZV-ZARN/H2 Blatt", "H2"},
    {3, "3", "ZV-ZARN/H3 Dübelkreis", "H3"},
    {4, "4", "ZV-ZARN/H4 Lasche", "H4"},
    {5, "5", "ZV-ZARN/H5 Schlitzblech", "H5"},
    {6, "6", "ZV-ZARN/H6 Versatz", "H6"},
    {71, "71", "ZV-ZARN/H7 Balkenauflager (Formteil)", "H7 (Formteil)"},
    {72, "72", "ZV-ZARN/H7 Balkenauflager (Querpr.)", "H7 (Querpr.)"},
    {73, "73", "ZV-ZARN/H7 Balkenauflager (Zapfen)", "H7 (Zapfen)"},
    {74, "74", "ZV-ZARN/H7 Balkenauflager (Ausgekl. Aufl.)", "H7 (Ausgekl. Aufl.)"},
    {81, "81", "ZV-ZARN/H8 Dachdetails (First)", "H8 (First)"},
    {82, "82", "ZV-ZARN/H8 Dachdetails (Kehlb.)", "H8 (Kehlb.)"},
    {91, "91", "ZV-ZARN/H9 Stützenfuß (Formteil)", "H9 (Formteil)"},
    {92, "92", "ZV-ZARN/H9 Stützenfuß (Querpr.)", "H9 (Querpr.)"},
    {10, "10", "ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel", "H10"},
};

TEST(PemoConnectionTypes, EveryCodeReadsBackFromItsTitleTypeStringAndDesignation) {
    // Has to stop the test on a mismatch, because the loop indexes the real table with the
    // positions of this one.
    ASSERT_EQ(PemoConnectionTypes().size(), std::size(kTypes));
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        const TypeCase& c = kTypes[i];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(PemoConnectionTypes()[i].code, c.code) << "order of the checks";
        const SPemoConnectionType* t = PemoConnectionType(c.code);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->type, c.type);
        EXPECT_STREQ(t->title, c.title);
        // Compares addresses: the lookup by type string must reach the same table entry as the
        // lookup by code, not an equal copy.
        EXPECT_EQ(PemoConnectionTypeOf(c.type), t);
        EXPECT_EQ(PemoDesignation(c.code), c.designation);
        EXPECT_EQ(PemoCodeOfText(c.title), c.code);
        EXPECT_EQ(PemoCodeOfText(c.designation), c.code);
        // the node list's entry and the transfer's entry text (designation and a blank)
        EXPECT_EQ(PemoCodeOfText("12 wird mit " + std::string(c.designation) + " berechnet"), c.code);
        EXPECT_EQ(PemoCodeOfText(std::string(c.designation) + " "), c.code);
    }
}

TEST(PemoConnectionTypes, TheTagNotCharacterPositionsDecides) {
    // multi-byte letters before the tag move no byte position that matters
    EXPECT_EQ(PemoCodeOfText("ZV-ZARN/H9 Stützenfuß (Formteil)"), 91);
    // The wording between tag and parentheses differs from the title in the table, yet H9 and
    // (Querpr.) are enough to give 92.
    EXPECT_EQ(PemoCodeOfText("ZV-ZARN/H9 Säulenfuß – Querpressung (Querpr.)"), 92);
    EXPECT_EQ(PemoCodeOfText("Übersetzt: H8 Dachdetails (Kehlb.)"), 82);
    // H10 is never read as H1, H1 never as H10
    EXPECT_EQ(PemoCodeOfText("ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel"), 10);
    EXPECT_EQ(PemoCodeOfText("ZV-ZARN/H1 Aufhängung"), 1);
    EXPECT_EQ(PemoCodeOfText("H10"), 10);
    // the same words in parentheses belong to their own family
    EXPECT_EQ(PemoCodeOfText("H7 (Querpr.)"), 72);
    EXPECT_EQ(PemoCodeOfText("H9 (Querpr.)"), 92);
}

TEST(PemoConnectionTypes, TextsThatNameNoTypeGiveNoCode) {
    // The near misses fall into groups: no tag, an unknown family or variant, a family name that
    // leaves several codes open (H8), a letter touching the tag on either side, leading zeros, and
    // a lower-case h.
    for (const char* text :
         {"", "12", "12 wird mit berechnet", "ZV-ZARN/H11 Neu", "H7 (Unbekannt)", "H8", "XH3 Dübelkreis",
          "H3x", "ZV-ZARN/H", "H0", "H007 (Zapfen)", "H01 Aufhängung", "h1 Aufhängung"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PemoCodeOfText(text), 0);
    }
    // 8 is a family and a dialog number, but the codes of that family are 81 and 82.
    EXPECT_EQ(PemoConnectionType(8), nullptr);
    EXPECT_EQ(PemoConnectionType(-1), nullptr);
    EXPECT_EQ(PemoConnectionTypeOf("8"), nullptr);
    EXPECT_EQ(PemoConnectionTypeOf(" 1"), nullptr);
    EXPECT_EQ(PemoDesignation(0), "");
    // 75 divided by ten would give family 7, so the empty answer shows that the prefix needs a
    // code that exists.
    EXPECT_EQ(PemoFamilyPrefix(75), "");
}

TEST(PemoConnectionTypes, WhichChecksADialogRuns) {
    struct Case {
        int dialog;
        std::set<int> codes;
    };
    // A dialog number can be -1 for all codes, a single code, or 8 for both codes of its family. 7
    // is not such a family number: it serves none of 71 to 74.
    const Case cases[] = {
        {-1, {1, 2, 3, 4, 5, 6, 71, 72, 73, 74, 81, 82, 91, 92, 10}},
        {8, {81, 82}},
        {92, {92}},
        {74, {74}},
        {10, {10}},
        {7, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::set<int> served;
        for (const SPemoConnectionType& t : PemoConnectionTypes())
            if (PemoDialogServesCode(c.dialog, t.code)) served.insert(t.code);
        EXPECT_EQ(served, c.codes);
    }
}

// The table is the types' own codes, type after type: every type of the type list has codes of
// its family, each with its check, and its module name tags them.
TEST(PemoConnectionTypes, EveryTypeOfTheListBringsItsOwnCodes) {
    const std::span<const SPemoConnectionType> table = PemoConnectionTypes();
    // Runs on across the calls of walk, so the table must be the types' lists joined in the order
    // of the type list, without gaps or extras.
    std::size_t at = 0;
    const auto walk = [&](const char* token, int number, std::span<const SPemoConnectionType> own) {
        SCOPED_TRACE(token);
        // A failed ASSERT leaves only this call of the lambda; the remaining types are still
        // walked.
        ASSERT_FALSE(own.empty());
        for (const SPemoConnectionType& code : own) {
            SCOPED_TRACE(code.code);
            ASSERT_LT(at, table.size());
            const SPemoConnectionType& t = table[at++];
            EXPECT_EQ(t.code, code.code);
            EXPECT_STREQ(t.title, code.title);
            EXPECT_EQ(t.family, number);
            EXPECT_NE(t.check, nullptr);
            EXPECT_EQ(t.type, std::to_string(t.code));
            EXPECT_EQ(PemoFamilyPrefix(t.code), token);
            // The slash before and the blank after the token keep H1 from being found in a title
            // tagged H10.
            EXPECT_NE(std::string(t.title).find("/" + std::string(token) + " "), std::string::npos);
            // If two rows had the same code, the lookup could return only one of them and the
            // address check would fail for the other.
            EXPECT_EQ(PemoConnectionType(t.code), &t) << "codes are unique";
            EXPECT_TRUE(PemoDialogServesCode(t.code, t.code));
            if (t.pageCode != 0) {
                EXPECT_TRUE(PemoDialogServesCode(t.pageCode, t.code));
            }
        }
        // a module of one code is named by its module name alone
        EXPECT_EQ(PemoCodeOfText(std::string(token) + " "), own.size() == 1 ? own[0].code : 0);
    };
// per type: PemoCodesH1, PemoCodesH2, PemoCodesH3, PemoCodesH4, PemoCodesH5, PemoCodesH6, PemoCodesH7,
// PemoCodesH8, PemoCodesH9, PemoCodesH10
#define ZEV_WALK(token, number, name, loads, verdict) walk(#token, number, PemoCodes##token());
    // The list expands ZEV_WALK for each type: for H7, #token gives the text "H7" and the pasted
    // name calls PemoCodesH7(). The last three arguments are not used here.
    ZEV_CONNECTION_TYPES(ZEV_WALK)
#undef ZEV_WALK
    EXPECT_EQ(at, table.size()) << "no code of a type not in the list";
}

TEST(PemoConnectionTypes, TheTypeADialogOpensWith) {
    struct Case {
        int dialog;
        int first;  // 0: none
    };
    // 8 opens with 81, the first of its two codes. 7 and 9 open with nothing although 71 and 91
    // exist, so a family number alone is not enough.
    const Case cases[] = {{1, 1},  {71, 71}, {74, 74}, {8, 81}, {81, 81}, {92, 92}, {10, 10},
                          {-1, 0}, {0, 0},   {7, 0},   {9, 0},  {11, 0},  {75, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const SPemoConnectionType* t = PemoPageType(c.dialog);
        EXPECT_EQ(t ? t->code : 0, c.first);
    }
}

TEST(PemoSelectionRecords, ANewRecordHasItsDefaultsAndCopiesKeepEveryField) {
    CAuswahldaten fresh;
    EXPECT_TRUE(fresh.m_bAxisY);
    for (int i = 0; i < CAuswahldaten::kSlots; ++i) {
        EXPECT_TRUE(fresh.m_bStartsAtNode[i]);
        EXPECT_FALSE(fresh.m_bSlotUsed[i]);
        EXPECT_EQ(fresh.m_dSlotAngle[i], 0.0);
        EXPECT_EQ(fresh.m_Stab[i]->Number(), 0);  // unfilled blocks hold zeros
    }
    EXPECT_EQ(fresh.m_nResultKinds, 0);
    EXPECT_EQ(fresh.TypeCode(), 0);

    CAuswahldaten r;
    r.m_Knot.Edit().SetNumber(12);
    r.m_Stab[2].Edit().SetNumber(7);
    r.m_Gele[3].Edit().SetValue(5, -1e15);
    r.m_strType = "91";
    r.m_strMaterial = {"GL24h", "C24", "", "S235"};
    r.m_bAxisY = false;
    r.m_bRightAngle = true;
    r.m_dSlotAngle[1] = 0.785;
    r.m_nResultKinds = 5;
    r.m_nVariant = 9;
    r.m_nLoadCase = -1;
    const CAuswahldaten copy = r;
    EXPECT_EQ(copy.Node(), 12);
    EXPECT_EQ(copy.TypeCode(), 91);
    EXPECT_EQ(copy.m_Stab[2]->Number(), 7);
    // Exact comparison is right for these doubles, since a copy does no arithmetic that could
    // round.
    EXPECT_EQ(copy.m_Gele[3]->Value(5), -1e15);
    EXPECT_EQ(copy.m_strMaterial[3], "S235");
    EXPECT_FALSE(copy.m_bAxisY);
    EXPECT_TRUE(copy.m_bRightAngle);
    EXPECT_EQ(copy.m_dSlotAngle[1], 0.785);
    EXPECT_EQ(copy.m_nResultKinds, 5) << "the result kinds travel with the record";
    EXPECT_EQ(copy.m_nVariant, 9);
    EXPECT_EQ(copy.m_nLoadCase, -1);
}

TEST(PemoSelectionRecords, ABlockIsSharedByCopiesAndCopiedBeforeAChange) {
    TPemoBlock<SPemoQuer> empty;
    EXPECT_EQ(empty->Width(), 0.0);
    SPemoQuer zero;
    empty = zero;
    EXPECT_TRUE(empty.SharedWith(TPemoBlock<SPemoQuer>{})) << "an all-zero record holds nothing";

    SPemoQuer section;
    section.SetWidth(12.0);
    TPemoBlock<SPemoQuer> a;
    a = section;
    TPemoBlock<SPemoQuer> b = a;
    EXPECT_TRUE(b.SharedWith(a));
    // Edit() on a shared block first gives b a copy of its own, so the 16.0 does not reach a,
    // which keeps 12.0.
    b.Edit().SetWidth(16.0);
    EXPECT_FALSE(b.SharedWith(a));
    EXPECT_EQ(a->Width(), 12.0);
    EXPECT_EQ(b->Width(), 16.0);
    // a block of its own is changed in place
    TPemoBlock<SPemoQuer> own = b;
    // Until here own and b share the block of width 16. This assignment gives b other contents and
    // leaves own as the sole holder, so the edit below adds the depth to own and b still reads 0.
    b = section;
    own.Edit().SetDepth(30.0);
    EXPECT_EQ(own->Width(), 16.0);
    EXPECT_EQ(own->Depth(), 30.0);
    EXPECT_EQ(b->Depth(), 0.0);
}

TEST(PemoSelectionRecords, ThePoolKeepsOneBlockPerRecordNumber) {
    CPemoBlockPool pool;
    SPemoDozo one, other;
    one.SetNumber(4);
    other.SetNumber(5);
    const TPemoBlock<SPemoDozo> a = pool.Share(one, 7);
    EXPECT_TRUE(pool.Share(one, 7).SharedWith(a));
    EXPECT_FALSE(pool.Share(other, 8).SharedWith(a));
    EXPECT_EQ(pool.Share(other, 8)->Number(), 5);
    // An all-zero record yields the common empty block even under a valid number.
    EXPECT_TRUE(pool.Share(SPemoDozo{}, 9).SharedWith(TPemoBlock<SPemoDozo>{}));
    // a record the store does not number gets a block of its own
    const TPemoBlock<SPemoDozo> loose = pool.Share(one, 0);
    EXPECT_FALSE(loose.SharedWith(a));
    EXPECT_EQ(loose->Number(), 4);
    // the same number in another chapter is a block of its own kind
    SPemoKnot node;
    node.SetNumber(6);
    EXPECT_EQ(pool.Share(node, 7)->Number(), 6);
    EXPECT_EQ(pool.Share(one, 7)->Number(), 4);
    // a cleared pool shares nothing more, and what was shared stays
    pool.Clear();
    // Equal bytes do not make blocks shared: the emptied pool makes a new block for number 7
    // although a still holds the earlier one.
    EXPECT_FALSE(pool.Share(one, 7).SharedWith(a));
    EXPECT_EQ(a->Number(), 4);
}

TEST(PemoSelectionRecords, ABlockOutlivesTheRecordsAndPoolThatSharedIt) {
    // Declared outside the scope below, so it is the only holder left once the pool, the records
    // and the moved block are destroyed.
    TPemoBlock<SPemoDozo> kept;
    {
        CPemoBlockPool pool;
        SPemoDozo member;
        member.SetNumber(9);
        CPemoSelections all(2);
        all[0].m_Stab[0] = pool.Share(member, 3);
        all[1].m_Stab[0] = pool.Share(member, 3);
        EXPECT_TRUE(all[0].m_Stab[0].SharedWith(all[1].m_Stab[0]));
        kept = all[1].m_Stab[0];
        // a moved block goes with its bytes and leaves nothing behind
        TPemoBlock<SPemoDozo> moved = std::move(all[0].m_Stab[0]);
        EXPECT_TRUE(moved.SharedWith(kept));
        // The moved-from block must remain readable and behave like an unfilled one.
        EXPECT_EQ(all[0].m_Stab[0]->Number(), 0);
    }
    EXPECT_EQ(kept->Number(), 9);
    kept.Edit().SetNumber(10);
    EXPECT_EQ(kept->Number(), 10);
}

}  // namespace
