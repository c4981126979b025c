/*
 * Tests the load record and its list of load cases as data, without a grid. The list keeps a text
 * and its numbers side by side, with Parse and Format converting one into the other. A load is
 * written to a document element and read back, then asked for its range along the member and split
 * into pieces. Range and split take the node positions because an offset counts from the load's
 * node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/loads/transfer/load.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

struct ParseCase {
    const char* text;
    std::vector<int> numbers;
};
// An empty or non-numeric part counts as 0, so "1,,2" gives 1, 0, 2, and "2-4" is no range but
// just 2. A trailing comma adds no part, even with a blank after it, although a lone blank gives
// 0. A number too large for 32 bits is held at 2147483647.
const ParseCase kParse[] = {
    {"1, 3,5", {1, 3, 5}},
    {"1,,2", {1, 0, 2}},
    {"2-4", {2}},
    {"", {}},
    {" ", {0}},
    {"1, ", {1}},
    {" 7 ,x, 9 ", {7, 0, 9}},
    {"-3,+4", {-3, 4}},
    {"99999999999999", {2147483647}},
    {"1,2,", {1, 2}},
};

TEST(LastfallList, ParseTakesTheIntegerAtTheStartOfEveryPart) {
    for (const ParseCase& c : kParse) {
        SCOPED_TRACE(c.text);
        CLastfallList list;
        // A leftover number shows that Parse replaces the old list and does not append to it.
        list.numbers = {42};
        list.strText = c.text;
        list.Parse();
        EXPECT_EQ(list.numbers, c.numbers);
        EXPECT_EQ(list.strText, c.text);
    }
}

TEST(LastfallList, FormatJoinsTheNumbersWithCommas) {
    CLastfallList list;
    list.numbers = {1, 3, 12};
    list.Format();
    EXPECT_EQ(list.strText, "1,3,12");
    list.numbers.clear();
    list.Format();
    EXPECT_EQ(list.strText, "");
    CLastfallList copy;
    list.numbers = {4};
    list.Format();
    copy = list;
    EXPECT_EQ(copy.strText, "4");
    EXPECT_EQ(copy.numbers, (std::vector<int>{4}));
}

TEST(Load, ANewLoadIsAllZeroAndEmpty) {
    const CLoad load;
    EXPECT_EQ(load.lc, 0);
    EXPECT_EQ(load.ltype, 0);
    EXPECT_EQ(load.node, 0);
    EXPECT_EQ(load.direction, 0);
    EXPECT_EQ(load.bHasDirection, 0);
    EXPECT_TRUE(load.desc.empty());
    EXPECT_TRUE(load.LCGen.strText.empty());
    EXPECT_TRUE(load.LCGen.numbers.empty());
    for (const CDouble* v : {&load.offset, &load.length, &load.ey, &load.ez}) {
        // m_bNumber tells a plain number from a formula; it is false for val[0] once that holds
        // "q*2" in the round trip below.
        EXPECT_TRUE(v->m_bNumber);
        EXPECT_EQ(v->GetValue(), 0.0);
    }
    for (const CDouble& v : load.val) EXPECT_TRUE(v.m_bNumber && v.GetValue() == 0.0);
}

TEST(Load, EveryFieldGoesThroughTheDocumentAndBack) {
    CZEVParser parser;
    parser.SetVariable("q", "", "kN/m", 2.5);
    CLoad load;
    load.SetParser(&parser);
    load.lc = 2;
    load.ltype = 1;
    load.node = 1;
    load.direction = 2;
    load.bHasDirection = 1;
    load.offset = 0.5;
    load.length = 3.0;
    load.ey = 1.0;
    load.ez = -2.0;
    // With q at 2.5 this gives 5, and after q is raised to 3 the load read back gives 6, so the
    // document has to carry the formula and not its result.
    load.val[0] = "q*2";
    load.val[5] = 7.0;
    load.LCGen.strText = "1, 3";
    load.desc = "Schnee";

    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    const ZVHANDLE element = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "load");
    load.WriteData(element);
    EXPECT_EQ(ZVDOM_GetString(element, "LCGen"), "1, 3");  // the text unchanged
    // The order of the attributes is fixed here as well as their names, so a new or moved write in
    // WriteData changes this list.
    std::vector<std::string> keys;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
        keys.push_back(ZVDOM_GetAttrNameByHandle(a));
    EXPECT_EQ(keys, (std::vector<std::string>{"lc", "LCGen", "desc", "ltype", "node", "direction",
                                              "bHasDirection", "offset", "length", "ey", "ez", "val0", "val1",
                                              "val2", "val3", "val4", "val5"}));

    CLoad back;
    back.SetParser(&parser);
    back.ReadData(element);
    EXPECT_EQ(back.lc, 2);
    EXPECT_EQ(back.ltype, 1);
    EXPECT_EQ(back.node, 1);
    EXPECT_EQ(back.direction, 2);
    EXPECT_EQ(back.bHasDirection, 1);
    EXPECT_EQ(back.desc, "Schnee");
    EXPECT_EQ(back.LCGen.numbers, (std::vector<int>{1, 3}));
    EXPECT_DOUBLE_EQ(back.offset.GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(back.ez.GetValue(), -2.0);
    EXPECT_FALSE(back.val[0].m_bNumber);
    EXPECT_EQ(back.val[0].GetText(), "q*2");
    EXPECT_DOUBLE_EQ(back.val[0].GetValue(), 5.0);
    parser.SetVariable("q", "", "kN/m", 3.0);
    EXPECT_DOUBLE_EQ(back.val[0].GetValue(), 6.0);  // the formula keeps the parser it was given
    EXPECT_DOUBLE_EQ(back.val[5].GetValue(), 7.0);
    ZVDOM_CloseDoc(doc);
}

TEST(Load, NamesOfTypesAndDirections) {
    EXPECT_EQ(CLoad::GetLoadTypeName(0), "Gleichlast");
    EXPECT_EQ(CLoad::GetLoadTypeName(7), "Linienmoment(Trapez)");
    EXPECT_EQ(CLoad::GetLoadTypeName(13), "Linienlast/Moment");
    EXPECT_EQ(CLoad::GetLoadTypeName(14), "");
    EXPECT_EQ(CLoad::GetLoadDirectionName(2), "Z-Richtung");
    EXPECT_EQ(CLoad::GetLoadDirectionName(-1), "");
}

struct RangeCase {
    int ltype;
    double offset, length, v0, v1;
    int node;
    double start, end;
};
// For types 2 and 3, val[0] and val[1] are further lengths, not load ordinates: the triangle ends
// at 1 + 2 + 3 = 6 and the trapezoid at 0 + 1 + 2 + 3 = 6. The node's position is added to the
// offset, as in 4 + 1 = 5, but self-weight ignores both and gives 0 to 0.
const RangeCase kRanges[] = {
    {2, 1.0, 2.0, 3.0, 0.0, 0, 1.0, 6.0},     // triangle: 2 m on the left, 3 m on the right
    {0, 1.0, 2.0, 0.0, 0.0, 1, 5.0, 7.0},     // from node 1 at 4 m
    {3, 0.0, 1.0, 2.0, 3.0, 0, 0.0, 6.0},     // trapezoid 2: left, middle and right lengths
    {8, 0.5, 9.0, 0.0, 0.0, 1, 4.5, 4.5},     // a point load has no length
    {11, 0.5, 9.0, 0.0, 0.0, 1, 0.0, 0.0},    // self-weight
    {20, 0.5, 9.0, 0.0, 0.0, 1, -1.0, -1.0},  // unknown type: unchanged
};

TEST(Load, RangeAlongTheMember) {
    const std::vector<double> nodes{0.0, 4.0};
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.ltype);
        CLoad load;
        load.ltype = c.ltype;
        load.offset = c.offset;
        load.length = c.length;
        load.val[0] = c.v0;
        load.val[1] = c.v1;
        load.node = c.node;
        // Starting at -1 tells a range that was set to 0, as for self-weight, from one that was
        // not touched, as for the unknown type.
        double start = -1.0, end = -1.0;
        load.GetLoadRange(nodes, start, end);
        EXPECT_DOUBLE_EQ(start, c.start);
        EXPECT_DOUBLE_EQ(end, c.end);
    }
    CLoad outside;
    // Two nodes have the indices 0 and 1, so 2 is the first index out of range and must throw.
    outside.node = 2;
    double start = 0, end = 0;
    EXPECT_THROW(outside.GetLoadRange(nodes, start, end), CInvalidArgException);
}

TEST(Load, SplittingATrapezoidInterpolatesItsOrdinates) {
    CLoad load;
    load.ltype = 1;
    load.bHasDirection = 1;
    load.length = 10.0;
    load.val[0] = 2.0;
    load.val[1] = 4.0;
    // The ordinate at the cut is interpolated: 2 + (4 - 2) * 5 / 10 = 3. It ends the first half
    // and starts the second.
    const CLoad half = load.Split({0.0}, 0.0, 5.0);
    EXPECT_DOUBLE_EQ(half.val[0].GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(half.val[1].GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(half.length.GetValue(), 5.0);
    const CLoad rest = load.Split({0.0}, 5.0, 10.0);
    EXPECT_DOUBLE_EQ(rest.offset.GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(rest.val[0].GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(rest.val[1].GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(load.GetMaxAbsValue(), 4.0);

    CLoad uniform;
    uniform.node = 1;
    uniform.val[0] = -6.0;
    // The piece is tied to node 0 again, so its offset is the cut's start measured from there, and
    // its length is 2.5 - 1.0 = 1.5. A uniform load keeps its value.
    const CLoad cut = uniform.Split({0.0, 3.0}, 1.0, 2.5);
    EXPECT_EQ(cut.node, 0);
    EXPECT_DOUBLE_EQ(cut.offset.GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(cut.length.GetValue(), 1.5);
    EXPECT_DOUBLE_EQ(cut.val[0].GetValue(), -6.0);
    EXPECT_DOUBLE_EQ(uniform.GetMaxAbsValue(), 6.0);
}

TEST(Load, PointLoadsAndSelfWeightAreNotSplit) {
    // Has to exist before Split is called, since the message box is looked up in its record
    // afterwards.
    CUiDriver ui;
    CLoad load;
    load.ltype = 11;
    load.offset = 2.0;
    // The load comes back with its offset of 2, although 0 to 1 was asked for, and one message
    // says why.
    const CLoad copy = load.Split({0.0}, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(copy.offset.GetValue(), 2.0);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text, "Cload::Split() Eigengewicht kann nicht aufgeteilt werden!");
}

}  // namespace
