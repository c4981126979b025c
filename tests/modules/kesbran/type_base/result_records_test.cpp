#include "modules/kesbran/type_base/result_records.h"

#include <gtest/gtest.h>

#include "platform/win/format.h"

namespace {

class ResultRecords : public ::testing::Test {
protected:
    void SetUp() override {
        doc = ZVDOM_CreateDoc("");
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
    }
    void TearDown() override { ZVDOM_CloseDoc(doc); }
    ZVHANDLE doc = 0;
    ZVHANDLE result = 0;
};

TEST_F(ResultRecords, MissingElementKeepsTheRecord) {
    CVerbAus fresh;
    EXPECT_EQ(fresh.Durchm, -1);
    CVerbAus group;
    group.relF = 0.7;
    group.Durchm = 3;
    group.ReadData(result, "VG_0");
    EXPECT_DOUBLE_EQ(group.relF, 0.7);
    EXPECT_EQ(group.Durchm, 3);
    CAAus hanger;
    hanger.relKomb = 0.5;
    hanger.ReadData(result, "LF_0");
    EXPECT_DOUBLE_EQ(hanger.relKomb, 0.5);
}

TEST_F(ResultRecords, HangerReadsEveryOneOfItsFiftyOneKeys) {
    const ZVHANDLE set = ZVDOM_AddChildElement(result, "LF_1");
    for (std::size_t i = 0; i < std::size(CAAus::kKeys); ++i)
        ZVDOM_SetDouble(set, CAAus::kKeys[i].key, 1.0 + static_cast<double>(i));
    CAAus record;
    record.ReadData(result, "LF_1");
    for (std::size_t i = 0; i < std::size(CAAus::kKeys); ++i) {
        SCOPED_TRACE(CAAus::kKeys[i].key);
        EXPECT_DOUBLE_EQ(record.*CAAus::kKeys[i].value, 1.0 + static_cast<double>(i));
    }
    // each key into a member of its own
    for (std::size_t i = 0; i < std::size(CAAus::kKeys); ++i)
        for (std::size_t j = i + 1; j < std::size(CAAus::kKeys); ++j)
            EXPECT_NE(CAAus::kKeys[i].value, CAAus::kKeys[j].value);
    EXPECT_STREQ(CAAus::kKeys[0].key, "A_Naht");
    EXPECT_STREQ(CAAus::kKeys[50].key, "zulN_Verb");
}

TEST_F(ResultRecords, DowelCircleReadsAsManyDowelsAsItCounts) {
    const ZVHANDLE e = ZVDOM_AddChildElement(result, "LF_0");
    ZVDOM_SetInt(e, "Anzahl", 3);
    ZVDOM_SetDouble(e, "DM", 4.5);
    for (int i = 0; i < 4; ++i) {
        const ZVHANDLE d = ZVDOM_AddChildElement(e, Format("Erg_%d", i));
        ZVDOM_SetInt(d, "gewn", 10 + i);
        ZVDOM_SetDouble(d, "relF", 0.1 * i);
    }
    CDAus record;
    EXPECT_EQ(record.dowels.size(), 9u);
    record.ReadData(result, "LF_0");
    ASSERT_EQ(record.dowels.size(), 3u);
    EXPECT_EQ(record.Anzahl, 3);
    EXPECT_DOUBLE_EQ(record.DM, 4.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record.dowels[static_cast<std::size_t>(i)].gewn, 10 + i);
        EXPECT_DOUBLE_EQ(record.dowels[static_cast<std::size_t>(i)].verb.relF, 0.1 * i);
    }
}

TEST_F(ResultRecords, HostileCountsAreBounded) {
    const ZVHANDLE e = ZVDOM_AddChildElement(result, "LF_0");
    for (const std::int64_t count : {std::int64_t{-3}, std::int64_t{1} << 40, std::int64_t{INT32_MAX} + 7}) {
        SCOPED_TRACE(count);
        ZVDOM_SetInt(e, "Anzahl", count);
        ZVDOM_SetInt(e, "AnzSt", count);
        CDAus dowels;
        dowels.ReadData(result, "LF_0");
        EXPECT_LE(dowels.dowels.size(), static_cast<std::size_t>(CDAus::kMaxDowels));
        EXPECT_EQ(static_cast<std::size_t>(dowels.Anzahl), dowels.dowels.size());
        CKAus rods;
        rods.ReadData(result, "LF_0");
        EXPECT_LE(rods.rods.size(), static_cast<std::size_t>(CKAus::kMaxRods));
    }
}

TEST_F(ResultRecords, CollarBeamJointTakesItsFirstGroupFromVG3) {
    const ZVHANDLE e = ZVDOM_AddChildElement(result, "Kb");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(e, "VG_1"), "relF", 0.25);
    ZVDOM_SetDouble(ZVDOM_AddChildElement(e, "VG_3"), "relF", 0.75);
    CKbAus record;
    record.ReadData(result, "Kb");
    EXPECT_DOUBLE_EQ(record.groups[0].relF, 0.75);
    EXPECT_DOUBLE_EQ(record.groups[1].relF, 0.25);
}

TEST_F(ResultRecords, CompositeRecordsPassTheirElementOn) {
    const ZVHANDLE lap = ZVDOM_AddChildElement(result, "H2");
    ZVDOM_SetDouble(lap, "relTd", 0.4);
    const ZVHANDLE erg1 = ZVDOM_AddChildElement(lap, "Erg_1");
    ZVDOM_SetDouble(erg1, "relKomb", 0.9);
    ZVDOM_SetString(erg1, "db", "M 16");
    CH2Aus h2;
    h2.ReadData(result, "H2");
    EXPECT_DOUBLE_EQ(h2.rel_Td, 0.4);
    EXPECT_DOUBLE_EQ(h2.erg[1].relKomb, 0.9);
    EXPECT_EQ(h2.erg[1].verb.db, "M 16");
    EXPECT_EQ(h2.erg[0].verb.Durchm, -1);  // "Erg_0" missing

    const ZVHANDLE ridge = ZVDOM_AddChildElement(result, "Fi");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(ridge, "links"), "v38", 1.5);
    const ZVHANDLE right = ZVDOM_AddChildElement(ridge, "rechts");
    ZVDOM_SetDouble(right, "flrT", 2.5);
    CFiAus fi;
    fi.ReadData(result, "Fi");
    EXPECT_DOUBLE_EQ(fi.left.v38, 1.5);
    EXPECT_DOUBLE_EQ(fi.right.flrT, 2.5);

    const ZVHANDLE step = ZVDOM_AddChildElement(result, "H6");
    ZVDOM_SetInt(step, "ok", 5);
    ZVDOM_SetDouble(step, "lv2h", 3.0);
    CVAus h6;
    h6.ReadData(result, "H6");
    EXPECT_EQ(h6.ok, 1);
    EXPECT_DOUBLE_EQ(h6.lv2h, 3.0);
}

}  // namespace
