#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/calc/fixture_h3.h"
#include "tests/connection/checks/check_fixture.h"

namespace circle_check_test {

class CircleCheck : public CheckTest {
protected:
    static Outcome Run(const CircleSpec& s) {
        CircleDocument doc(s);
        Outcome o;
        CAnschlussPlausi check;
        o.ok = check.Check(doc.input, doc.input, &o.messages, TRUE);
        return o;
    }
};

using check_rows::E;
using check_rows::N;

// The first connector product of a ring (two-sided, system 20) whose name does not begin with "A".
std::string ProductOtherThanA() {
    CVerbind g;
    g.SetCode(2, 0);
    g.SetSystem(20);
    g.FillKindList(30);
    g.SelectByName("Dübel bes. Bauart");
    g.FillTypeList(false);
    for (const std::string& t : g.m_Types)
        if (t.rfind("A", 0) != 0) return t;
    return {};
}

TEST_F(CircleCheck, SoundSampleHasNoFinding) {
    const Outcome o = Run(CircleSpec{});
    EXPECT_TRUE(o.ok);
    EXPECT_TRUE(o.messages.empty()) << Describe(o.messages);
}

TEST_F(CircleCheck, MissingConnectionIsNoCheck) {
    CircleSpec s;
    s.without = {"anschluss"};
    const Outcome o = Run(s);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.messages.empty());
}

using Row = check_rows::Row<CircleSpec>;

// One case per row of the dowel circle's check table and per target it can name.
TEST_F(CircleCheck, EveryRowFires) {
    const Row rows[] = {
        {"2 widths and depths",
         [](CircleSpec& s) { s.column.b = s.beam.b = s.column.h = s.beam.h = 0; },
         {{29, E, 2, 1, 4, 1}, {29, E, 2, 0, 4, 1}, {29, E, 2, 1, 6, 1}, {29, E, 2, 0, 6, 1}}},
        {"3 no radius", [](CircleSpec& s) { s.radius = 0; }, {{16, E, 2, 2, 10, 1}}},
        {"4 code 1 connectors in service class 3",
         [](CircleSpec& s) {
             SetCircleConnectors(s, 1, "A1 ", "");
             s.feuchte = "Nutzungsklasse 3";
         },
         {{167, E, 2, 2, 0, 1}}},
        {"7 and 8 code 2 connectors in a thin column",
         [](CircleSpec& s) {
             SetCircleConnectors(s, 2, "A1 ", "");
             s.column.b = 2;
         },
         {{44, E, 2, 1, 4, 1}, {44, E, 2, 1, 4, 1}}},
        {"8 dowels in a thin beam", [](CircleSpec& s) { s.beam.b = 3; }, {{44, E, 2, 0, 4, 1}}},
        {"9 and 10 no dowel", [](CircleSpec& s) { s.anzF = 0; }, {{27, E, 2, 2, 5, 1}, {25, E, 2, 2, 5, 1}}},
        {"10 one dowel", [](CircleSpec& s) { s.anzF = 1; }, {{25, E, 2, 2, 5, 1}}},
        {"11 share of permanent load under NA (F)",
         [](CircleSpec& s) {
             s.nad = 3;
             s.anteilG = 1.5;
         },
         {{207, E, 3, 0, 0, 0}}},
        {"12 no loaded case", [](CircleSpec& s) { s.loads = {SCircleLoad{}}; }, {{3, E, 3, 3, 0, 0}}},
        {"12 no load case", [](CircleSpec& s) { s.anzahl = 0; }, {{3, E, 3, 3, 0, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CircleSpec s;
        r.change(s);
        const Outcome o = Run(s);
        EXPECT_FALSE(o.ok);
        // a row that names the same target twice (7 and 8) adds two messages
        for (const Expected& e : r.expected) {
            int expected = 0;
            for (const Expected& other : r.expected)
                expected += other.number == e.number && other.grid == e.grid && other.item == e.item;
            EXPECT_EQ(CountOf(o.messages, e), expected) << e.number << "\n" << Describe(o.messages);
        }
    }
}

TEST_F(CircleCheck, MissingMaterialValuesFireForBothMembers) {
    UseMaterials({{"GL 24 h", "", "fmk"}});
    const Outcome o = Run(CircleSpec{});
    EXPECT_EQ(CountOf(o.messages, {28, E, 2, 1, 14, 1}), 1) << Describe(o.messages);
    EXPECT_EQ(CountOf(o.messages, {28, E, 2, 0, 14, 1}), 1);
}

TEST_F(CircleCheck, KertoNotedOnceAtTheColumnAndConnectorsOtherThanARefused) {
    UseMaterials({{"NH C 30", "KERTO S", ""}});
    CircleSpec s;
    s.column.mat = s.beam.mat = "KERTO S";
    const Outcome dowels = Run(s);
    int notes = 0;
    for (const CPlausiMessages& m : dowels.messages) notes += m.m_strText == Text(173);
    EXPECT_EQ(notes, 1) << Describe(dowels.messages);
    EXPECT_EQ(CountOf(dowels.messages, {173, N, 2, 1, 14, 1}), 1);
    EXPECT_EQ(CountOf(dowels.messages, {78, E, 2, 2, 1, 1}), 0);
    const std::string product = ProductOtherThanA();
    ASSERT_FALSE(product.empty());
    SetCircleConnectors(s, 2, product.c_str(), "");
    const Outcome connectors = Run(s);
    EXPECT_EQ(CountOf(connectors.messages, {78, E, 2, 2, 1, 1}), 2) << Describe(connectors.messages);
}

// A design of the diameter skips the minimum sizes, a design of the number the counts.
TEST_F(CircleCheck, DesignTasksSkipTheirRows) {
    struct Task {
        int bemAuf;
        bool sizes, counts;
    };
    for (const Task& t : {Task{2, false, true}, Task{1, true, false}}) {
        SCOPED_TRACE(t.bemAuf);
        CircleSpec s;
        s.nachweis = 0;
        s.bemAuf = t.bemAuf;
        s.beam.b = 3;
        s.anzF = 0;
        const Outcome o = Run(s);
        EXPECT_EQ(CountOf(o.messages, {44, E, 2, 0, 4, 1}), t.sizes ? 1 : 0) << Describe(o.messages);
        EXPECT_EQ(CountOf(o.messages, {27, E, 2, 2, 5, 1}), t.counts ? 1 : 0);
    }
}

// Values the rules cannot take are refused, whatever the rows say.
TEST_F(CircleCheck, ValuesOutsideTheirRangesAreRefused) {
    for (const auto& change : std::vector<std::function<void(CircleSpec&)>>{
             [](CircleSpec& s) { s.radius = -5; }, [](CircleSpec& s) { s.loads[0].my = 1e300; },
             [](CircleSpec& s) { s.column.h = -50; }}) {
        CircleSpec s;
        change(s);
        const Outcome o = Run(s);
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.messages.empty());
    }
}

// A circle must fit its members: the edge distance h/2 − r to either member (the smaller depth
// counts) not below a_4 and the pitch 2πr/n not below a_1 (EN 1995-1-1, 8.6 Table 8.5). Dowels
// of 16 mm across the grain: a_4,t = max((2 + 2 sin 90°) d, 3 d) = 64 mm, a_1 = (3 + 2) d = 80 mm;
// members 50 cm deep: r ≤ 25 − 6.4 = 18.6 cm; on r = 16 cm ⌊2π 16/8⌋ = 12 dowels fit, on r = 4 cm
// ⌊2π 4/8⌋ = 3. A refusal names the range and the grid cell of the value.
TEST_F(CircleCheck, CirclesThatDoNotFitTheirMembersAreRefused) {
    struct Case {
        double radius;
        int count;
        double depth;       // of the rail; the column stays 50 cm
        const char* value;  // the refused value, none when it fits
        const char* range;
        int item;
    };
    const Case cases[] = {
        {16, 10, 50, nullptr, "", 0},
        {18.6, 10, 50, nullptr, "", 0},
        {18.7, 10, 50, "Verbindungsmittel, Radius = 18.7", "0 bis 18.6 cm", 10},
        {24, 10, 50, "Verbindungsmittel, Radius = 24", "0 bis 18.6 cm", 10},
        {200, 10, 50, "Verbindungsmittel, Radius = 200", "0 bis 18.6 cm", 10},
        {16, 10, 40, "Verbindungsmittel, Radius = 16", "0 bis 13.6 cm", 10},  // the shallower member counts
        {16, 12, 50, nullptr, "", 0},
        {16, 13, 50, "Verbindungsmittel, Anzahl = 13", "2 bis 12", 5},
        {4, 10, 50, "Verbindungsmittel, Anzahl = 10", "2 bis 3", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.radius) + " cm, " + std::to_string(c.count) + " dowels");
        CircleSpec s;
        s.radius = c.radius;
        s.anzF = c.count;
        s.beam.h = c.depth;
        const Outcome o = Run(s);
        if (c.value == nullptr) {
            EXPECT_TRUE(o.ok) << Describe(o.messages);
            continue;
        }
        EXPECT_FALSE(o.ok);
        ASSERT_EQ(o.messages.size(), 1u) << Describe(o.messages);
        const CPlausiMessages& m = o.messages[0];
        EXPECT_NE(m.m_strText.find(c.value), std::string::npos) << m.m_strText;
        EXPECT_NE(m.m_strText.find(c.range), std::string::npos) << m.m_strText;
        EXPECT_EQ(m.m_nPage, 2);
        EXPECT_EQ(m.m_nGrid, 2);
        EXPECT_EQ(m.m_nItem, c.item);
    }
}

}  // namespace circle_check_test
