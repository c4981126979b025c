#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "framework/position_data/base_data.h"
#include "tests/framework/position_data/position_data_fixture.h"

namespace {

using Result = CBaseData::CResult;

std::vector<unsigned char> Bytes(const std::vector<float>& values) {
    std::vector<unsigned char> bytes(values.size() * 4);
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

std::vector<unsigned char> Bytes(const std::vector<std::int32_t>& values) {
    std::vector<unsigned char> bytes(values.size() * 4);
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

class Results : public PositionTest {
protected:
    void SetUp() override {
        PositionTest::SetUp();
        doc = NewPosition("results");
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
    }
    // A definition below `parent` with its attributes in the stored order the caller wants.
    ZVHANDLE Definition(ZVHANDLE parent, const char* title, int type, std::int64_t length,
                        const std::vector<float>& data, bool dataFirst = false) {
        const ZVHANDLE e = ZVDOM_AddChildElement(parent, "def");
        ZVDOM_SetString(e, "title", title);
        ZVDOM_SetInt(e, "type", type);
        const auto bytes = Bytes(data);
        if (dataFirst) ZVDOM_SetBinData(e, "data", bytes.size(), bytes.data(), 0);
        ZVDOM_SetInt(e, "dataLength", length);
        if (!dataFirst) ZVDOM_SetBinData(e, "data", bytes.size(), bytes.data(), 0);
        return e;
    }
    const std::vector<Result>& Read() {
        data.ReadResultDiagrams(doc);
        return data.m_results;
    }

    ZVHANDLE doc = 0;
    ZVHANDLE result = 0;
    CTestData data;
};

TEST_F(Results, MissingResultLeavesNothing) {
    data.m_strMessage = "alt";
    data.m_results.emplace_back();
    ZVDOM_DeleteElement(result);
    EXPECT_EQ(data.ReadResultDiagrams(doc), 0);
    EXPECT_TRUE(data.m_results.empty());
    EXPECT_EQ(data.m_strMessage, "");
}

TEST_F(Results, TypeZeroRangeMarksAndZeroCrossing) {
    ZVDOM_SetString(result, "message", "ok");
    const ZVHANDLE e = Definition(result, "M", 0, 2, {0.0f, -2.0f, 1.0f, 3.0f});
    ZVDOM_SetString(e, "unit", "-");
    const auto& r = Read();
    EXPECT_EQ(data.m_strMessage, "ok");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].fMin, -2.0f);
    EXPECT_EQ(r[0].fMax, 3.0f);
    EXPECT_EQ(r[0].marks, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(r[0].unit, "");
    EXPECT_EQ(r[0].nDigits, 2);
    EXPECT_EQ(r[0].resType, -1);
    ASSERT_EQ(r[0].data.size(), 6u);
    EXPECT_FLOAT_EQ(r[0].data[2], 0.4f);
    EXPECT_EQ(r[0].data[3], 0.0f);
}

TEST_F(Results, RangeIsWidenedToZero) {
    struct Case {
        std::vector<float> data;
        float min, max;
    };
    const Case cases[] = {
        {{0, 1, 1, 2}, 0, 2},
        {{0, -1, 1, -2}, -2, 0},
        {{0, 5, 1, 5}, 0, 5},
    };
    for (const Case& c : cases) {
        Result r;
        r.data = c.data;
        r.CalcMinMax();
        EXPECT_EQ(r.fMin, c.min);
        EXPECT_EQ(r.fMax, c.max);
    }
}

TEST_F(Results, BandOfPracticallyEqualCurvesKeepsOneSide) {
    Definition(result, "Band", 2, 3, {0, -4, -4, 1, 2, 2, 2, 6, 6});
    ZVDOM_SetInt(Definition(result, "Null", 2, 2, {0, 0, 0, 1, 0, 0}), "resType", -1);
    const auto& r = Read();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].data, (std::vector<float>{0, -4, 0, 1, 0, 2, 2, 0, 6}));
    EXPECT_EQ(r[1].data, (std::vector<float>{0, 0, 0, 1, 0, 0}));
}

TEST_F(Results, TypeOneKeepsSevenValuesAndNoRange) {
    std::vector<float> seven(14);
    for (std::size_t i = 0; i < seven.size(); ++i) seven[i] = static_cast<float>(i);
    Definition(result, "Tabelle", 1, 2, seven);
    const auto& r = Read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].data, seven);
    EXPECT_EQ(r[0].fMin, 1e10f);
    EXPECT_EQ(r[0].fMax, -1e10f);
    EXPECT_TRUE(r[0].marks.empty());
}

TEST_F(Results, GroupsMakePathsAndPerNodeIsTheNodeCount) {
    ZVDOM_SetInt(result, "nNode", 3);
    const ZVHANDLE group = ZVDOM_AddChildElement(result, "g");
    ZVDOM_SetString(group, "title", "A");
    Definition(group, "B", 0, 3, {0, 1, 1, 2, 2, 3});
    Definition(result, "C", 0, 2, {0, 1, 1, 2});
    const ZVHANDLE ignored = ZVDOM_AddChildElement(result, "x");
    ZVDOM_SetInt(ignored, "type", -1);
    Definition(ignored, "D", 0, 2, {0, 1, 1, 2});
    const auto& r = Read();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].path, "A\\B");
    EXPECT_EQ(r[0].bPerNode, 1);
    EXPECT_EQ(r[1].path, "C");
    EXPECT_EQ(r[1].bPerNode, 0);
}

// Stored sizes that do not match "dataLength" skip the definition; nothing throws, and
// the definitions around it are read.
TEST_F(Results, DefinitionsWhoseSizesDoNotMatchAreSkipped) {
    Definition(result, "before", 0, 2, {0, 1, 1, 2});
    Definition(result, "short", 0, 3, {0, 1, 1, 2});
    Definition(result, "long", 0, 1, {0, 1, 1, 2});
    Definition(result, "dataFirst", 0, 2, {0, 1, 1, 2}, true);
    Definition(result, "huge", 0, std::numeric_limits<std::int64_t>::max() / 2, {0, 1});
    const ZVHANDLE poi = Definition(result, "poiShort", 0, 2, {0, 1, 1, 2});
    const auto poiBytes = Bytes(std::vector<std::int32_t>{7});
    ZVDOM_SetBinData(poi, "poi", poiBytes.size(), poiBytes.data(), 0);
    Definition(result, "badType", 9, 2, {0, 1, 1, 2});
    Definition(result, "after", 0, 2, {0, 1, 1, 2});
    const auto& r = Read();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].title, "before");
    EXPECT_EQ(r[1].title, "after");
}

TEST_F(Results, PointsOfInterestAloneMakeADefinition) {
    const ZVHANDLE e = ZVDOM_AddChildElement(result, "p");
    ZVDOM_SetString(e, "title", "P");
    ZVDOM_SetInt(e, "dataLength", 2);
    ZVDOM_SetInt(e, "resType", 3);
    const auto bytes = Bytes(std::vector<std::int32_t>{4, -5});
    ZVDOM_SetBinData(e, "poi", bytes.size(), bytes.data(), 0);
    const auto& r = Read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].poi, (std::vector<int>{4, -5}));
    EXPECT_EQ(r[0].data.size(), 4u);
    EXPECT_EQ(r[0].resType, 3);
}

TEST_F(Results, ZeroLengthMakesAGroupOfItsChildren) {
    const ZVHANDLE e = Definition(result, "leer", 0, 0, {});
    Definition(e, "inner", 0, 2, {0, 1, 1, 2});
    const auto& r = Read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].path, "leer\\inner");
}

TEST_F(Results, DeepNestingIsReadToABoundedDepth) {
    ZVHANDLE parent = result;
    for (int i = 0; i < 5000; ++i) {
        parent = ZVDOM_AddChildElement(parent, "g");
        ZVDOM_SetString(parent, "title", "g");
    }
    Definition(parent, "deep", 0, 2, {0, 1, 1, 2});
    Definition(result, "flat", 0, 2, {0, 1, 1, 2});
    const auto& r = Read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].title, "flat");
}

TEST_F(Results, WrittenDefinitionReadsBack) {
    Result m;
    m.title = "M";
    m.path = "Schnitt 1\\M";
    m.unit = "kNm";
    m.nDigits = 1;
    m.resType = 4;
    m.type = 2;
    m.data = {0, -1, 1, 2, 3, 4};
    m.WriteData(result);
    m.WriteData(result);  // the same elements again
    const auto& r = Read();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].path, "Schnitt 1\\M");
    EXPECT_EQ(r[0].data, m.data);
    EXPECT_EQ(r[0].nDigits, 1);
    EXPECT_EQ(r[0].resType, 4);
    EXPECT_EQ(r[0].type, 2);
}

TEST_F(Results, CopyLeavesTheDrawingStateBehind) {
    Result a;
    a.title = "A";
    a.data = {1, 2};
    a.drawTicks = {1.0};
    a.nDrawState1 = 5;
    Result b(a);
    EXPECT_EQ(b.title, "A");
    EXPECT_EQ(b.data, a.data);
    EXPECT_TRUE(b.drawTicks.empty());
    EXPECT_EQ(b.nDrawState1, 0);
}

TEST_F(Results, ThinningDropsPointsOnTheLine) {
    Result r;
    r.data = {0, 0, 1, 1, 2, 2, 3, 3, 4, 0};
    r.CalcMinMax();
    r.Thin();
    EXPECT_EQ(r.data, (std::vector<float>{0, 0, 3, 3, 4, 0}));
    Result table;
    table.type = 1;
    table.data = std::vector<float>(21, 1.0f);
    table.Thin();
    EXPECT_EQ(table.data.size(), 21u);
}

TEST_F(Results, WidenOnlyGrows) {
    Result r;
    r.Widen(-3);
    r.Widen(2);
    r.Widen(1);
    EXPECT_EQ(r.fMin2, -3);
    EXPECT_EQ(r.fMax2, 2);
}

TEST_F(Results, TicksCoverTheRange) {
    struct Case {
        double a, b;
        int n;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {0, 10, 5, {0, 1.25, 2.5, 3.75, 5, 6.25, 7.5, 8.75, 10}},
        {-2, 3, 5, {-2, -1, 0, 1, 2, 3}},
        {4, 4, 5, {4}},
    };
    for (const Case& c : cases) {
        std::vector<double> ticks;
        CBaseData::CalcTicks(c.a, c.b, c.n, ticks);
        EXPECT_EQ(ticks, c.ticks);
    }
    // Ranges of hostile results: no step count has to fit an integer.
    struct Hostile {
        double a, b;
        int n;
    };
    const Hostile hostile[] = {{-1e300, 1e300, 1 << 30}, {-1.8e19, 3e18, 5}, {1e17, 1e17 + 4096, 5}};
    for (const Hostile& h : hostile) {
        std::vector<double> ticks;
        CBaseData::CalcTicks(h.a, h.b, h.n, ticks);
        EXPECT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), 10000u);
    }
}

}  // namespace
