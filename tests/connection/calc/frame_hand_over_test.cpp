// The frame program's member ends reach the type that takes their calculation code: its
// calculation, its converter and whether it writes a document; every listed type says what it
// takes, and no code is taken by two types.
#include "connection/calc/frame_hand_over.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_converter.h"

namespace {

using Convert = BOOL (CAnschlussConverter::*)();

TEST(FrameHandOver, EachTypeSaysWhatItTakes) {
    struct {
        const char* token;
        std::int64_t first, last;
        Convert convert;
        bool document, framesOwn;
    } const cases[] = {
        {"H1", 10, 10, &CAnschlussConverter::ConvertHanger, true, false},
        {"H2", 21, 22, &CAnschlussConverter::ConvertLapJoint, true, false},
        {"H3", 0, -1, nullptr, false, false},
        {"H4", 41, 42, &CAnschlussConverter::ConvertSplicePlate, true, false},
        {"H5", 51, 53, &CAnschlussConverter::ConvertSlottedPlate, true, false},
        {"H6", 0, -1, nullptr, false, false},
        {"H7", 71, 74, &CAnschlussConverter::ConvertBeamSupport, true, false},
        {"H8", 0, -1, nullptr, false, true},
        {"H9", 0, -1, nullptr, false, false},
        {"H10", 100, 100, &CAnschlussConverter::ConvertGluedInRods, false, false},
    };
    ASSERT_EQ(std::size(cases), std::size(kConnectionTypes));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const SFrameHandOver h = FrameHandOverOf(c.token);
        EXPECT_EQ(h.first, c.first);
        EXPECT_EQ(h.last, c.last);
        EXPECT_EQ(h.convert, c.convert);
        EXPECT_EQ(h.document, c.document);
        EXPECT_EQ(h.framesOwn, c.framesOwn);
        // a type that takes codes builds its own position from them
        EXPECT_EQ(h.first <= h.last, h.convert != nullptr);
    }
}

// A code reaches the calculation of the type that takes it, and only that one.
TEST(FrameHandOver, CodesReachTheirType) {
    struct {
        std::int64_t code;
        const char* token;  // null: no type
    } const cases[] = {
        {10, "H1"},    {21, "H2"},    {22, "H2"},     {41, "H4"},     {42, "H4"},    {51, "H5"},
        {52, "H5"},    {53, "H5"},    {71, "H7"},     {72, "H7"},     {73, "H7"},    {74, "H7"},
        {100, "H10"},  {0, nullptr},  {-10, nullptr}, {9, nullptr},   {11, nullptr}, {20, nullptr},
        {23, nullptr}, {30, nullptr}, {40, nullptr},  {43, nullptr},  {50, nullptr}, {54, nullptr},
        {70, nullptr}, {75, nullptr}, {99, nullptr},  {101, nullptr}, {1, nullptr},  {8, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SConnectionType* type = ConnectionTypeOfFrameCode(c.code);
        if (c.token == nullptr) {
            EXPECT_EQ(type, nullptr);
            EXPECT_EQ(CAnschlussCalc::CalculationOfCode(c.code), nullptr);
            continue;
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(std::string(type->token), c.token);
        EXPECT_EQ(CAnschlussCalc::CalculationOfCode(c.code), CAnschlussCalc::CalculationOfType(c.token));
    }
}

TEST(FrameHandOver, NoCodeIsTakenByTwoTypes) {
    for (const SConnectionType& t : kConnectionTypes) {
        const SFrameHandOver h = FrameHandOverOf(t.token);
        for (std::int64_t code = h.first; code <= h.last; ++code) {
            SCOPED_TRACE(std::string(t.token) + " " + std::to_string(code));
            int takers = 0;
            for (const SConnectionType& other : kConnectionTypes)
                takers += FrameHandOverOf(other.token).Takes(code);
            EXPECT_EQ(takers, 1);
            EXPECT_EQ(ConnectionTypeOfFrameCode(code), &t);
        }
    }
}

TEST(FrameHandOver, OtherNamesTakeNothing) {
    for (const char* name : {"", "H", "H0", "H11", "h1", "H1 ", "h8", "Q1", "H01"}) {
        SCOPED_TRACE(name);
        const SFrameHandOver h = FrameHandOverOf(name);
        EXPECT_EQ(h.convert, nullptr);
        EXPECT_FALSE(h.document);
        EXPECT_FALSE(h.framesOwn);
        for (std::int64_t code : {0, 10, 100}) EXPECT_FALSE(h.Takes(code));
    }
}

}  // namespace
