/*
 * Tests how load transfer records are stored in a document and read back, and what a record does
 * on its own. The fixture gives each test that uses it a fresh document with an "input" element;
 * records sit below it as "lu" children of "lastUebernahme". Some tests write a list and read it
 * again, others build the elements by hand to feed the reader odd values. Message boxes raised on
 * the way are collected by the UI driver and compared through Messages. The last tests cover
 * position names, assignment and the scaling of value sets without a document.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/loads/transfer/lu_data_list.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

class LUDataIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = ZVDOM_CreateDoc("root");
        input = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
    }
    void TearDown() override { ZVDOM_CloseDoc(doc); }

    // Adds a record by hand, creating the list element for the first one and reusing it for later
    // ones. The spacing 2.0 and factor 1.5 are values the reader leaves as they are, so a test
    // overrides just what it is about.
    ZVHANDLE AddLu(const std::string& position) {
        ZVHANDLE list = ZVDOM_FindFirstChild(input, "lastUebernahme");
        if (!list) list = ZVDOM_AddChildElement(input, "lastUebernahme");
        const ZVHANDLE lu = ZVDOM_AddChildElement(list, "lu");
        ZVDOM_SetString(lu, "position", position);
        ZVDOM_SetDouble(lu, "e", 2.0);
        ZVDOM_SetDouble(lu, "Faktor", 1.5);
        ZVDOM_SetInt(lu, "aktiv", 1);
        return lu;
    }
    static CLoad Load(int lc, int ltype, double length) {
        CLoad load;
        load.lc = lc;
        load.ltype = ltype;
        load.length = length;
        // A recognisable value, used after a round trip to show that adjusting type and length
        // leaves the load's value alone.
        load.val[0] = 3.0;
        return load;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }

    CUiDriver ui;
    ZVHANDLE doc = 0;
    ZVHANDLE input = 0;
};

TEST_F(LUDataIoTest, PositionWithoutTransfersReadsAnEmptyListAndWritingItChangesNothing) {
    CLUDataList list;
    // A leftover record shows that reading clears the list even when the document has no
    // transfers.
    list.m_aData.resize(1);
    list.ReadData(input);
    EXPECT_TRUE(list.m_aData.empty());
    AddLu("a");
    list.WriteData(input);  // empty: the stored element stays
    CLUDataList again;
    again.ReadData(input);
    ASSERT_EQ(again.m_aData.size(), 1u);
    EXPECT_EQ(again.m_aData[0].m_strPosition, "a");
}

TEST_F(LUDataIoTest, RecordsRoundTripInDocumentOrder) {
    CLUDataList list;
    for (const char* name : {"p1", "p2", "p3"}) {
        CLUDataObj record;
        record.m_strPosition = std::string("/proj/") + name;
        record.m_strAuflager = "Auflager A";
        record.m_strProgModul = "stabh1";
        record.m_strProgModulDest = "kolbb1";
        record.m_iEinwModus = 2;
        record.m_iEinwKatModus = 1;
        record.m_iRichtung = 3;
        record.m_xa = 0.25;
        record.m_xl = 1.75;
        record.m_dE = 0.625;
        record.m_dFaktor = -2.0;
        record.m_bEModByUser = true;
        record.m_iEinzelLast = 1;
        record.m_iStreckenLast = 1;
        record.m_iEinwMod = 4;
        record.m_iVersion = 7;
        record.m_aEinwSrc2DestMax = {0, 3, 0, 5};
        record.m_load = {Load(3, 13, 2.0), Load(5, 10, 0.0)};
        list.m_aData.push_back(record);
    }
    CLKData owner;
    owner.m_bIsInit = true;
    // The owner's data is written in the same call as the records, so owner has to live until
    // WriteData is done.
    list.m_pOwnerLK = &owner;
    list.WriteData(input);
    EXPECT_TRUE(ZVDOM_FindFirstChild(input, "lastUeberlagerung"));  // stored with the records

    const ZVHANDLE lu = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "lastUebernahme"), "lu");
    const ZVHANDLE map = ZVDOM_FindFirstChild(lu, "EinwSrc2DestMax");
    // The map is stored as a count and raw 32-bit integers: 4 entries make 16 bytes. The empty
    // second map gets no element.
    EXPECT_EQ(ZVDOM_GetInt(map, "dataLength"), 4);
    EXPECT_EQ(ZVDOM_GetBinDataLength(map, "data"), 16u);
    EXPECT_FALSE(ZVDOM_FindFirstChild(lu, "EinwSrc2DestMin"));

    CLUDataList read;
    read.ReadData(input);
    ASSERT_EQ(read.m_aData.size(), 3u);
    EXPECT_EQ(read.m_aData[2].m_strPosition, "/proj/p3");
    const CLUDataObj& r = read.m_aData[0];
    EXPECT_EQ(r.m_strPosition, "/proj/p1");
    EXPECT_EQ(r.m_strAuflager, "Auflager A");
    EXPECT_EQ(r.m_strProgModul, "stabh1");
    EXPECT_EQ(r.m_iEinwModus, 2);
    EXPECT_EQ(r.m_iRichtung, 3);
    EXPECT_DOUBLE_EQ(r.m_xa.GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(r.m_xl.GetValue(), 1.75);
    EXPECT_DOUBLE_EQ(r.m_dE, 0.625);
    EXPECT_DOUBLE_EQ(r.m_dFaktor, -2.0);
    EXPECT_TRUE(r.m_bEModByUser);
    EXPECT_EQ(r.m_iEinzelLast, 1);
    EXPECT_EQ(r.m_iEinwMod, 4);
    EXPECT_EQ(r.m_iVersion, 7);
    EXPECT_EQ(r.m_aEinwSrc2DestMax, (std::vector<int>{0, 3, 0, 5}));
    EXPECT_TRUE(r.m_aEinwSrc2DestMin.empty());
    EXPECT_FALSE(r.m_bEinwIsOK);
    ASSERT_EQ(r.m_load.size(), 2u);
    // stabh1 on kolbb1 gives point loads: type 10 and length 0 whatever was held
    for (const CLoad& load : r.m_load) {
        EXPECT_EQ(load.ltype, 10);
        EXPECT_DOUBLE_EQ(load.length.GetValue(), 0.0);
        EXPECT_DOUBLE_EQ(load.val[0].GetValue(), 3.0);
    }
    EXPECT_EQ(r.m_load[1].lc, 5);
    EXPECT_TRUE(Messages().empty());
}

struct RepairCase {
    double e;
    double faktor;
    double eRead;
    double faktorRead;
};
// The spacing is tested with its sign, so -3 becomes 1 as well as 0 and 0.0005, while 0.002 stays.
// The factor is tested by magnitude: 0.0005 and -0.0005 become 1, but -2 is kept.
const RepairCase kRepairs[] = {
    {0.0, 1.0, 1.0, 1.0},         {-3.0, 0.0005, 1.0, 1.0}, {0.0005, -2.0, 1.0, -2.0},
    {0.002, -0.0005, 0.002, 1.0}, {2.5, 3.0, 2.5, 3.0},
};

TEST_F(LUDataIoTest, SpacingAndFactorNearZeroAreRepaired) {
    for (const RepairCase& c : kRepairs) {
        SCOPED_TRACE(c.e);
        // Clears the record of the previous case; otherwise AddLu would append to the same list
        // and the size check would fail.
        ZVDOM_DeleteAllElements(input, "lastUebernahme");
        const ZVHANDLE lu = AddLu("x");
        ZVDOM_SetDouble(lu, "e", c.e);
        ZVDOM_SetDouble(lu, "Faktor", c.faktor);
        CLUDataList list;
        list.ReadData(input);
        ASSERT_EQ(list.m_aData.size(), 1u);
        EXPECT_DOUBLE_EQ(list.m_aData[0].m_dE, c.eRead);
        EXPECT_DOUBLE_EQ(list.m_aData[0].m_dFaktor, c.faktorRead);
    }
}

TEST_F(LUDataIoTest, AnyNonzeroFlagReadsAsOnAndInactiveRecordsWriteNoLoads) {
    const ZVHANDLE lu = AddLu("x");
    ZVDOM_SetInt(lu, "aktiv", 7);
    ZVDOM_SetInt(lu, "eModByUser", 1);
    CLoad(Load(2, 10, 0.0)).WriteData(ZVDOM_AddChildElement(lu, "load"));
    CLUDataList list;
    list.ReadData(input);
    ASSERT_EQ(list.m_aData.size(), 1u);
    EXPECT_TRUE(list.m_aData[0].m_bAktiv);
    EXPECT_TRUE(list.m_aData[0].m_bEModByUser);

    ZVDOM_SetInt(lu, "aktiv", 0);
    // Reading into the same list replaces its record, so the size stays 1.
    list.ReadData(input);
    ASSERT_EQ(list.m_aData.size(), 1u);
    EXPECT_FALSE(list.m_aData[0].m_bAktiv);
    EXPECT_EQ(list.m_aData[0].m_load.size(), 1u);  // kept in memory
    list.WriteData(input);
    // Looked up afresh, because the handle from AddLu need not refer to the stored record once the
    // list has been written.
    const ZVHANDLE written = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "lastUebernahme"), "lu");
    EXPECT_FALSE(ZVDOM_FindFirstChild(written, "load"));
}

TEST_F(LUDataIoTest, LoadsOfALineLoadTransferKeepTheirLength) {
    CLUDataList list;
    CLUDataObj record;
    record.m_strProgModul = "dachd1";
    record.m_strProgModulDest = "stabh1";
    // Held as type 10 but read back as 13: the pair of modules decides the type, and for this pair
    // the length survives, unlike for stabh1 on kolbb1.
    record.m_load = {Load(1, 10, 2.5)};
    list.m_aData.push_back(record);
    list.WriteData(input);
    list.ReadData(input);
    ASSERT_EQ(list.m_aData.at(0).m_load.size(), 1u);
    EXPECT_EQ(list.m_aData[0].m_load[0].ltype, 13);
    EXPECT_DOUBLE_EQ(list.m_aData[0].m_load[0].length.GetValue(), 2.5);
}

// A map whose byte length does not fit its count is dropped with a message; the record and
// the other map are still read.
struct MapCase {
    const char* name;
    bool countFirst;
    std::int64_t count;
    std::size_t entries;
};
// Four entries take 16 bytes, while a count of 3 calls for 12 and one of 5 for 20. The huge count
// times 4 is 2^63, just beyond a signed 64-bit integer, so a comparison must not rely on that
// product. In the last case the count is right but comes after the data, which is refused too: the
// count has to be known first.
const MapCase kBadMaps[] = {
    {"count too small", true, 3, 4},
    {"count too large", true, 5, 4},
    {"zero count", true, 0, 4},
    {"negative count", true, -4, 4},
    {"huge count", true, INT64_C(1) << 61, 4},
    {"data before count", false, 4, 4},
};

TEST_F(LUDataIoTest, MapWhoseLengthDoesNotMatchItsCountIsDroppedWithAMessage) {
    for (const MapCase& c : kBadMaps) {
        SCOPED_TRACE(c.name);
        // The driver keeps the messages of earlier cases, so the check is for one more than
        // before.
        const std::size_t before = Messages().size();
        ZVDOM_DeleteAllElements(input, "lastUebernahme");
        const ZVHANDLE lu = AddLu("src");
        const ZVHANDLE bad = ZVDOM_AddChildElement(lu, "EinwSrc2DestMax");
        const std::vector<std::int32_t> data(c.entries, 2);
        if (c.countFirst) ZVDOM_SetInt(bad, "dataLength", c.count);
        ZVDOM_SetBinData(bad, "data", data.size() * 4, data.data());
        if (!c.countFirst) ZVDOM_SetInt(bad, "dataLength", c.count);
        // Placed after the bad map, so reading it shows that the reader carries on with the rest
        // of the record.
        const ZVHANDLE good = ZVDOM_AddChildElement(lu, "EinwSrc2DestMin");
        const std::vector<std::int32_t> min{0, 4};
        ZVDOM_SetInt(good, "dataLength", 2);
        ZVDOM_SetBinData(good, "data", 8, min.data());

        CLUDataList list;
        list.ReadData(input);
        ASSERT_EQ(list.m_aData.size(), 1u);
        EXPECT_TRUE(list.m_aData[0].m_aEinwSrc2DestMax.empty());
        EXPECT_EQ(list.m_aData[0].m_aEinwSrc2DestMin, (std::vector<int>{0, 4}));
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_NE(Messages().back().find("EinwSrc2DestMax"), std::string::npos);
    }
}

struct NameCase {
    const char* name;
    bool safe;
};
// Either kind of slash is refused, and so are two dots in a row, even inside a name as in "x..y".
// Single dots, blanks, umlauts and an empty name are accepted.
const NameCase kNames[] = {
    {"Pos 12", true}, {"Träger-3.b", true}, {"", true},    {"../x", false},
    {"a/b", false},   {"a\\b", false},      {"..", false}, {"x..y", false},
};

TEST(LUDataObj, PositionNamesWithFoldersAreRefused) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CLUDataObj::IsSafePositionName(c.name), c.safe);
    }
}

TEST(LUDataObj, AssignmentCopiesSettingsButNotTheReadSets) {
    CLUDataObj a;
    a.m_strPosition = "/p/a";
    a.m_dFaktor = 2.0;
    a.m_iLuNr = 4;
    a.m_aLastDefs.resize(2);
    a.m_bEinwIsOK = true;
    a.m_aAltGroups = {3};
    a.m_load = {CLoad()};
    CLUDataObj b;
    b = a;
    // Assigns the record to itself through a reference; its groups and loads must still be there
    // afterwards and not have been cleared before copying.
    const CLUDataObj& same = b;
    b = same;
    EXPECT_EQ(b.m_strPosition, "/p/a");
    EXPECT_DOUBLE_EQ(b.m_dFaktor, 2.0);
    EXPECT_EQ(b.m_iLuNr, 4);
    // The sets that were read and the flag that goes with them stay behind, so a copy has to
    // obtain its own.
    EXPECT_TRUE(b.m_aLastDefs.empty());
    EXPECT_FALSE(b.m_bEinwIsOK);
    EXPECT_EQ(b.m_aAltGroups, (std::vector<int>{3}));
    EXPECT_EQ(b.m_load.size(), 1u);
}

TEST(LUDataObjLastDef, ValuesScaleAndClear) {
    CLUDataObj::LastDef set;
    EXPECT_FALSE(set.HasValues());
    // A small negative number counts as a value, so the test for values cannot be a plain "greater
    // than zero".
    set.Amin = -0.002;
    EXPECT_TRUE(set.HasValues());
    set.Amax = 4.0;
    set.Mmax = 3.0;
    // A factor this close to zero is ignored and Amax stays 4. With 0.5 it becomes 2, while the
    // moment Mmax keeps its 3 because just the forces are scaled.
    set.ScaleForces(0.0005);
    EXPECT_DOUBLE_EQ(set.Amax.GetValue(), 4.0);
    set.ScaleForces(0.5);
    EXPECT_DOUBLE_EQ(set.Amax.GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(set.Mmax.GetValue(), 3.0);
    set.iEinw = 3;
    set.lastfaelle.strText = "1,2";
    set.ClearValues();
    EXPECT_FALSE(set.HasValues());
    // Clearing removes the values but keeps what identifies the set.
    EXPECT_EQ(set.iEinw, 3);
    CLUDataObj::LastDef copy;
    copy = set;
    // The test set just the text "1,2" and did not call Parse, yet the copy must have the matching
    // numbers.
    EXPECT_EQ(copy.lastfaelle.numbers, (std::vector<int>{1, 2}));
}

}  // namespace
