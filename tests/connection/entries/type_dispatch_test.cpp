// Every connection type of the type list reaches the calculation, the check, the document and
// the picture of its own; a name outside the list reaches none.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/documents/anschluss_output.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/pemo/connection_types.h"

namespace {

// Whether `step` is none of those seen so far; it is seen from now on. (Member pointers only
// compare for equality.)
template <class T>
bool FirstSeen(std::vector<T>& seen, T step) {
    const bool first = std::find(seen.begin(), seen.end(), step) == seen.end();
    seen.push_back(step);
    return first;
}

TEST(TypeDispatch, EveryListedTypeReachesEachAspect) {
    std::vector<CAnschlussCalc::Calculation> calculations;
    std::vector<CAnschlussPlausi::TypeCheck> checks;
    std::vector<CAnschlussOutput::Writer> writers;
    std::vector<CAnschlussDraw::TypeDrawing> drawings;
    for (const SConnectionType& t : kConnectionTypes) {
        SCOPED_TRACE(t.token);
        const CAnschlussCalc::Calculation calculation = CAnschlussCalc::CalculationOfType(t.token);
        const CAnschlussPlausi::TypeCheck check = CAnschlussPlausi::CheckOfType(t.token);
        const CAnschlussOutput::Writer writer = CAnschlussOutput::WriterOfType(t.token);
        const CAnschlussDraw::TypeDrawing drawing = CAnschlussDraw::DrawingOfType(t.token);
        ASSERT_NE(calculation, nullptr);
        ASSERT_NE(check, nullptr);
        ASSERT_NE(writer, nullptr);
        ASSERT_NE(drawing, nullptr);
        // each type its own: no two types share a step of any aspect
        EXPECT_TRUE(FirstSeen(calculations, calculation));
        EXPECT_TRUE(FirstSeen(checks, check));
        EXPECT_TRUE(FirstSeen(writers, writer));
        EXPECT_TRUE(FirstSeen(drawings, drawing));
    }
}

// The tables follow the list's order: a type's row is its own, not its neighbour's.
TEST(TypeDispatch, TypesReachTheirOwnSteps) {
    EXPECT_EQ(CAnschlussCalc::CalculationOfType("H1"), &CAnschlussCalc::CalculateHanger);
    EXPECT_EQ(CAnschlussCalc::CalculationOfType("H8"), &CAnschlussCalc::CalculateRoof);
    EXPECT_EQ(CAnschlussCalc::CalculationOfType("H9"), &CAnschlussCalc::CalculateCompression);
    EXPECT_EQ(CAnschlussCalc::CalculationOfType("H10"), &CAnschlussCalc::CalculateGluedInRods);
    EXPECT_EQ(CAnschlussOutput::WriterOfType("H7"), &CAnschlussOutput::WriteDocumentH7);
    EXPECT_EQ(CAnschlussOutput::WriterOfType("H10"), &CAnschlussOutput::WriteDocumentH10);
}

TEST(TypeDispatch, OtherNamesReachNothing) {
    for (const char* name : {"", "H", "H0", "H11", "h1", "H1 ", "Q1", "T2", "H01"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ConnectionTypeOf(name), nullptr);
        EXPECT_EQ(CAnschlussCalc::CalculationOfType(name), nullptr);
        EXPECT_EQ(CAnschlussPlausi::CheckOfType(name), nullptr);
        EXPECT_EQ(CAnschlussOutput::WriterOfType(name), nullptr);
        EXPECT_EQ(CAnschlussDraw::DrawingOfType(name), nullptr);
    }
}

// What the list says of each type: its number (the plug-in descriptor "ZARN_H<n>"), the loads
// element its check reads, and whether its document's answer is the writer's.
TEST(TypeDispatch, ListedFacts) {
    struct {
        const char* token;
        int number;
        EConnectionLoads loads;
        bool verdict;
    } const cases[] = {
        {"H1", 1, EConnectionLoads::Given, false}, {"H2", 2, EConnectionLoads::Given, false},
        {"H3", 3, EConnectionLoads::Input, false}, {"H4", 4, EConnectionLoads::Given, false},
        {"H5", 5, EConnectionLoads::Given, false}, {"H6", 6, EConnectionLoads::None, false},
        {"H7", 7, EConnectionLoads::Given, true},  {"H8", 8, EConnectionLoads::None, false},
        {"H9", 9, EConnectionLoads::None, true},   {"H10", 10, EConnectionLoads::LastenOfInput, false},
    };
    ASSERT_EQ(std::size(kConnectionTypes), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const SConnectionType* t = ConnectionTypeOf(c.token);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->number, c.number);
        EXPECT_EQ(t->loads, c.loads);
        EXPECT_EQ(t->verdict, c.verdict);
    }
}

}  // namespace
