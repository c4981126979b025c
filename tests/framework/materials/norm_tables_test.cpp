#include <cmath>

#include <gtest/gtest.h>

#include "framework/materials/norm_names.h"
#include "framework/materials/norm_values.h"
#include "framework/materials/tabulated_values.h"
#include "framework/materials/timber_factor.h"
#include "tests/support/zev_folders.h"

namespace {

TEST(NormNames, ByCodeWithShortForms) {
    struct Case {
        int code;
        BOOL bShort;
        const char* expected;
    };
    const Case cases[] = {{31, TRUE, "EC 3"},          {31, FALSE, "EC3 NA (DE)"}, {30, TRUE, "EC2"},
                          {32, TRUE, "EC5"},           {32, FALSE, "EC5 NA (DE)"}, {1, FALSE, "DIN 1045-1"},
                          {29, FALSE, "DIN 1045-1"},   {-1, FALSE, "DIN 1045-1"},  {3, TRUE, "EC5"},
                          {13, FALSE, "SIA 263:2003"}, {28, FALSE, "EC7"},         {0, FALSE, "EC2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetNormName(c.code, c.bShort), c.expected);
    }
}

TEST(NormNames, TemplatePathJoinsProgramAndModule) {
    ZevFolders folders;
    EXPECT_EQ(GetTemplatePath("ZIDO", "T1"), folders.install() + "/Vorlagen/ZV-ZIDO_T1 Vorbelegung.zvx");
    EXPECT_EQ(GetTemplatePath("Wevo", ""), folders.install() + "/Vorlagen/ZV-Wevo Vorbelegung.zvx");
}

TEST(TimberFactor, RulesByKindValueAndCode) {
    const double fallback280 = 0.65 * std::sqrt(450.0 / 280) * std::sqrt(20.0 / (10 * 2.0));
    const double fallback449 = 0.65 * std::sqrt(450.0 / 449) * std::sqrt(20.0 / (10 * 2.0));
    struct Case {
        const char* kind;
        double value;
        int code;
        double expected;
    };
    const Case cases[] = {
        {"NH", 300, 3, 0.8},  {"NH", 280, 3, fallback280},  {"BS", 500, 32, 0.55},
        {"BS", 300, 32, 0.7}, {"LH", 450, 3, 0.55},         {"LH", 450, 1, 0.5},
        {"LH", 451, 1, 0.7},  {"FSH", 449, 3, fallback449}, {"FSH", 450, 3, 0.7},
        {"nh", 300, 1, 0.0},  {"nh", 280, 3, fallback280},  {"NH", 100, 0, 0.8},
        {"BS", 100, 5, 0.7},  {"FSH", 500, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.value) + " " + std::to_string(c.code));
        EXPECT_DOUBLE_EQ(TimberReductionFactor(c.kind, c.value, c.code, 2.0), c.expected);
    }
}

TEST(TabulatedValues, BranchesAndTables) {
    struct Case {
        int code, option;
        double size;
        int type, kind;
        BOOL bTable;
        int range;
        BOOL bAlt;
        double expected;
    };
    const Case cases[] = {
        {9, 1, 12, 0, 4, FALSE, 0, FALSE, 1.9},         {9, 1, 10, 0, 4, FALSE, 0, FALSE, 0.0},
        {9, 1, 20, 1, 7, FALSE, 0, FALSE, 3.2},         {9, 1, 8, 2, 1, FALSE, 0, FALSE, 1.0},
        {9, 1, 8, 2, 2, FALSE, 0, FALSE, 0.0},          {9, 0, 10, 0, 0, FALSE, 0, FALSE, 0.0},
        {9, 0, 12, 0, 0, FALSE, 0, FALSE, 3.84},        {9, 0, 9, 0, 0, FALSE, 0, FALSE, 3.15},
        {9, 0, 25, 0, 0, FALSE, 0, FALSE, 7.5},         {9, 2, 12, 0, 0, FALSE, 0, FALSE, 0.0},
        {1, 5, 60, 0, 3, FALSE, 3, FALSE, 15 / 2.67},   {1, 5, 49, 0, 0, FALSE, 0, FALSE, 0.6 / 2.67},
        {1, 5, 50, 0, 9, FALSE, 0, FALSE, 0.9 / 2.67},  {1, 5, 20, 0, 2, FALSE, 1, FALSE, 4.2 / 2.67},
        {1, 5, 100, 0, 1, FALSE, 2, FALSE, 7.5 / 2.67}, {1, 5, 500, 0, 3, FALSE, 7, FALSE, 3.6 / 2.67},
        {1, 1, 5, 0, 0, TRUE, 0, FALSE, 0.9 / 2.67},    {1, 1, 16, 0, 4, TRUE, 0, FALSE, 7.7 / 2.67},
        {1, 1, 18, 1, 0, TRUE, 0, FALSE, 10 / 2.67},    {1, 1, 18, 1, 0, TRUE, 0, TRUE, 7.5 / 2.67},
        {1, 1, 4, 1, 0, TRUE, 0, TRUE, 2.8 / 2.67},     {1, 1, 30, 1, 0, TRUE, 0, FALSE, 11.6 / 2.67},
        {1, 0, 7.5, 0, 0, TRUE, 0, FALSE, 7.5 / 2.67},  {1, 2, 7.5, 0, 0, TRUE, 0, FALSE, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << "/" << c.option << "/" << c.size << "/" << c.type << "/"
                                        << c.kind << "/" << c.bTable << "/" << c.range << "/" << c.bAlt);
        EXPECT_NEAR(LookupSizeKindValue(c.code, c.option, c.size, c.type, c.kind, c.bTable, c.range, c.bAlt),
                    c.expected, 1e-12);
    }
    EXPECT_NEAR(TableValueTimes267(1, 5, 60, 0, 3, FALSE, 3, FALSE), 15.0, 1e-12);
}

TEST(NormValues, DefaultNormSetsOnlyTemplates) {
    int norm = 0;
    EXPECT_FALSE(SelectByDefaultNorm("ecna", FALSE, &norm, 0, 1, 2, 3));
    EXPECT_EQ(norm, 0);
    EXPECT_TRUE(SelectByDefaultNorm("ecna", TRUE, &norm, 0, 1, 2, 3));
    EXPECT_EQ(norm, 3);
    EXPECT_TRUE(SelectByDefaultNorm("Sia", TRUE, &norm, 0, 1, 2, 3));
    EXPECT_EQ(norm, 2);
    EXPECT_FALSE(SelectByDefaultNorm("SIA", TRUE, &norm, 0, 1, 2, 3)) << "unchanged";
    EXPECT_FALSE(SelectByDefaultNorm("BS", TRUE, &norm, 0, 1, 2, 3));
    EXPECT_EQ(norm, 2);
}

TEST(NormValues, TableValuesFollowTheInterpolationRule) {
    STableValueRecord r;
    r.nClass = 1;
    r.nKind = 1;
    r.nGrade = 2;
    r.parameter = 0.75;
    for (auto& v : r.values) v = -7.0;
    EXPECT_TRUE(SetTableValues(1, 0, r));
    // Between 330 at 0.5 and 380 at 1.0, raised by 1.4.
    EXPECT_DOUBLE_EQ(r.values[0].GetValue(), 497.0);
    EXPECT_DOUBLE_EQ(r.values[1].GetValue(), -7.0);

    r.nKind = 0;
    r.parameter = 2.5;
    EXPECT_TRUE(SetTableValues(30, 1, r));
    EXPECT_DOUBLE_EQ(r.values[0].GetValue(), 250.0) << "held at the last point, no factor";

    r.nKind = 7;
    r.values[0] = -7.0;
    EXPECT_TRUE(SetTableValues(30, 0, r));
    EXPECT_DOUBLE_EQ(r.values[0].GetValue(), -7.0);
}

TEST(NormValues, ClassThreeMovesTheSteelValues) {
    STableValueRecord r;
    r.nClass = 3;
    r.parameter = 1.25;
    EXPECT_TRUE(SetTableValues(30, 0, r));
    const double expected[10] = {305 * 1.4, 405 * 1.4, 375 * 1.4, 325 * 1.4, 280 * 1.4,
                                 250 * 1.4, 305 * 1.4, 405 * 1.4, 505 * 1.4, 605 * 1.4};
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(r.values[i].GetValue(), expected[i]) << i;

    STableValueRecord none;
    none.values[0] = 5.0;
    EXPECT_FALSE(SetTableValues(1, 0, none));
    EXPECT_DOUBLE_EQ(none.values[0].GetValue(), 5.0);
}

}  // namespace
