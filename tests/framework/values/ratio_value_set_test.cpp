#include "framework/values/ratio_value_set.h"

#include <gtest/gtest.h>

namespace {

// Lengths in m, cm and mm: one value gives all three.
CRatioValueSet Units() {
    CRatioValueSet set;
    set.Add("m", 1, 0);
    set.Add("cm", 100, 0);
    set.Add("mm", 1000, 0);
    return set;
}

TEST(RatioValueSet, OneValueGivesAllOthers) {
    CRatioValueSet set = Units();
    EXPECT_EQ(set.GetValue("cm", false), 100.0);
    EXPECT_EQ(set.m_Entries[0].value, 1.0);  // the first entry took its factor as value
    EXPECT_EQ(set.m_nReference, 0);
    EXPECT_EQ(set.GetValue("mm", false), 1000.0);
    EXPECT_EQ(set.GetValue("km", false), -1.0);
    CRatioValueSet empty;
    EXPECT_EQ(empty.GetValue("m", false), -1.0);
}

TEST(RatioValueSet, OwnValuesAndReferences) {
    CRatioValueSet set = Units();
    set.m_Entries.clear();
    set.Add("m", 1, 0);
    set.Add("cm", 100, 250);  // 2.5 m
    set.Add("mm", 1000, 0);
    EXPECT_EQ(set.GetValue("cm", false), 250.0);
    EXPECT_EQ(set.GetValue("mm", true), 2500.0);
    EXPECT_EQ(set.Select("m"), 1);  // m has no value: the reference stays
    // The reference is cm itself: another is searched; with none, m takes its factor as value.
    EXPECT_EQ(set.GetValue("cm", true), 100.0);
    EXPECT_EQ(set.m_Entries[0].value, 1.0);
    EXPECT_EQ(set.Select("m"), 0);
    EXPECT_EQ(set.SelectIndex(1), "cm");
    EXPECT_EQ(set.SelectIndex(5), "");
    EXPECT_EQ(set.SelectIndex(-1), "");

    CRatioValueSet single;
    single.Add("x", 2, 5);
    EXPECT_EQ(single.GetValue("x", true), 2.0);  // no other reference: the value becomes the factor
    EXPECT_EQ(single.m_Entries[0].value, 2.0);
}

TEST(RatioValueSet, ViaAndLargerValue) {
    CRatioValueSet set;
    set.Add("a", 1, 3);
    set.Add("b", 2, 4);
    set.Add("t", 10, 0);
    EXPECT_EQ(set.GetValueVia("t", "a", false), 30.0);
    EXPECT_EQ(set.GetValueVia("t", "b", false), 20.0);
    EXPECT_EQ(set.m_nReference, 0);  // the first search chose a, and it stays
    EXPECT_EQ(set.GetLargerValue("t", "a", "b"), 30.0);
    set.Add("c", 1, 3);
    EXPECT_EQ(set.GetLargerValue("t", "a", "c"), 30.0);  // a tie goes to the second
}

TEST(RatioValueSet, UnknownNamesLeaveTheSetAsItIs) {
    CRatioValueSet set;
    set.Add("a", 1, 3);
    set.Add("b", 2, 0);
    EXPECT_EQ(set.Select("nope"), -1);
    EXPECT_EQ(set.m_nReference, -1);
    EXPECT_EQ(set.GetValueVia("b", "nope", false), 6.0);
    EXPECT_EQ(set.SelectIndex(1), "a");  // b has no value: the current reference's name
    CRatioValueSet none;
    none.Add("a", 1, 0);
    none.Add("b", 2, 0);
    none.m_bAllUnset = false;
    EXPECT_EQ(none.SelectIndex(1), "");  // no value and no reference
    none.Clear();
    EXPECT_TRUE(none.m_Entries.empty());
    EXPECT_TRUE(none.m_bAllUnset);
}

}  // namespace
