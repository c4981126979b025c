/*
 * Checks CLasche, the type of the splice-plate joint: its defaults, its trip through a stored
 * document, its load list and the minimum spacings of its groups. The document tests fill one
 * object, write it to the fixture's document, in some cases change a stored value, and read the
 * result into a second, fresh object. What the second object holds must therefore have come
 * through the document. The version handed to ReadData decides how stored values are understood,
 * so it is an input of the test like the values themselves.
 */
#include "modules/kesbran/types/lasche.h"

#include <gtest/gtest.h>

#include "tests/modules/kesbran/types/type_fixture.h"

namespace {

class LascheTest : public TypeDocumentTest {
protected:
    // A two-group hinge in verification with values different from every default.
    static void Fill(CLasche& a) {
        a.SetCode(2, 0);
        a.Verfahren = 1;
        a.Feuchte = 1;
        a.AnteilG = 0.3;
        a.balken.b = 14.0;
        a.balken.h = 24.0;
        a.balken.Mat = "GL 24 h";
        a.lasche.b = 8.0;
        a.lasche.h = 24.0;
        a.lasche.Mat = "NH C 24";
        a.Nachweis = true;
        a.Beidseitig = false;
        a.BemAuf = 1;
        a.Art = 5;
        // Each group takes the code through a SetCode of its own, before it is given its
        // fasteners.
        for (CVerbind& g : a.m_groups) g.SetCode(2, 0);
        // The last two numbers are AnzS and then AnzF: group 0 reads back with AnzS 2 and AnzF 3.
        // The number before them is the group distance, given as 45 with group 1.
        a.SetFastener(0, "Stabdübel", "16 mm", 0.0, 2, 3);
        a.SetFastener(1, "Passbolzen", "12 mm", 45.0, 1, 4);
        // Load cases start at index 1, so three entries hold two cases; entry 0 is left alone.
        a.m_loads.resize(3);
        a.m_loads[1].Nb = 50.0;
        a.m_loads[1].Qz = 8.0;
        a.m_loads[1].HZ = 2;
        a.m_loads[2].Qz = -4.0;
        a.m_loads[2].HZ = 3;
        a.m_bDrawLoads = 0;
    }
    // Looked up on every call, because the element exists only once WriteData has run.
    ZVHANDLE Anschluss() const { return ZVDOM_FindFirstChild(Input(), "anschluss"); }
};

TEST_F(LascheTest, DefaultsAreTheSplicePlatesOwn) {
    const CLasche a;
    EXPECT_FALSE(a.Nachweis);
    EXPECT_TRUE(a.Beidseitig);
    EXPECT_EQ(a.Art, 2);
    EXPECT_EQ(a.BemAuf, 0);
    EXPECT_EQ(a.m_loads.size(), 2u);
    EXPECT_EQ(a.m_results.size(), 2u);
    EXPECT_EQ(a.GetOutputKind(), 3);
    for (const CVerbind& g : a.m_groups) {
        EXPECT_EQ(g.KindText(), "Passbolzen");
        EXPECT_EQ(g.DiameterText(), "8 mm");
        EXPECT_EQ(g.AnzF, 1);
        EXPECT_EQ(g.AnzS, 1);
        EXPECT_EQ(g.Sys, 20);
    }
}

TEST_F(LascheTest, RoundTripKeepsTheInputAndStoresVerificationAsZero) {
    CLasche written;
    Fill(written);
    written.WriteData(doc);
    // The flag is stored inverted: Nachweis is true in the object, 0 in the document, and must
    // read back as true below.
    EXPECT_EQ(ZVDOM_GetInt(Anschluss(), "Nachweis"), 0);
    // This count under "anschluss" is not the number of load cases: two were written and it is
    // still 0.
    EXPECT_EQ(ZVDOM_GetInt(Anschluss(), "Anzahl"), 0);
    // The sum is 21. Bit 0x02 is missing while m_bDrawLoads is 0.
    EXPECT_EQ(ZVDOM_GetInt(Input(), "Ausgabe"), 0x10 + 0x04 + 0x01);
    EXPECT_NE(ZVDOM_FindFirstChild(Input(), "Gruppe1"), 0);
    CLasche read;
    read.ReadData(doc, 2017.01);
    EXPECT_TRUE(read.Nachweis);
    EXPECT_FALSE(read.Beidseitig);
    EXPECT_EQ(read.BemAuf, 1);
    EXPECT_EQ(read.Art, 5);
    // Fill does not assign Abstand itself; the 45 was passed to SetFastener for group 1.
    EXPECT_DOUBLE_EQ(read.Abstand.GetValue(), 45.0);
    EXPECT_DOUBLE_EQ(read.AnteilG, 0.3);
    EXPECT_EQ(read.Verfahren, 1);
    EXPECT_DOUBLE_EQ(read.lasche.b.GetValue(), 8.0);
    EXPECT_EQ(read.lasche.Mat, "NH C 24");
    EXPECT_EQ(read.balken.Mat, "GL 24 h");
    EXPECT_EQ(read.m_groups[0].KindText(), "Stabdübel");
    EXPECT_EQ(read.m_groups[0].DiameterText(), "16 mm");
    EXPECT_EQ(read.m_groups[0].AnzF, 3);
    EXPECT_EQ(read.m_groups[0].AnzS, 2);
    EXPECT_EQ(read.m_groups[1].KindText(), "Passbolzen");
    EXPECT_EQ(read.m_groups[1].DiameterText(), "12 mm");
    EXPECT_EQ(read.m_groups[1].AnzF, 4);
    // Fill does not assign Sys itself either; the groups of a default joint have 20, those of this
    // one-sided hinge 10.
    for (const CVerbind& g : read.m_groups) EXPECT_EQ(g.Sys, 10);
    ASSERT_EQ(read.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(read.m_loads[1].Nb.GetValue(), 50.0);
    EXPECT_DOUBLE_EQ(read.m_loads[2].Qz.GetValue(), -4.0);
    EXPECT_EQ(read.m_loads[2].HZ, 3);
    EXPECT_EQ(read.m_bDrawLoads, 0);
    EXPECT_EQ(read.m_bDrawGeometry, 1);
}

// Kinds as older and damaged documents store them.
TEST_F(LascheTest, KindsReadAsTheirVersionsMeantThem) {
    struct Case {
        int stored;
        double version;
        int kind;
    };
    // The number 12 still yields kind 2, while 99 and -7 fall back to 0. At version 3.72 both 3
    // and 4 mean kind 3.
    const Case cases[] = {{12, 2017.01, 2}, {0, 3.72, 0},     {3, 3.72, 3},
                          {4, 3.72, 3},     {99, 2017.01, 0}, {-7, 2017.01, 0}};
    for (const Case& c : cases) {
        CLasche written;
        Fill(written);
        written.WriteData(doc);
        // Only the kind is replaced after a regular write, so the rest of the document is the same
        // for each case.
        ZVDOM_SetInt(Anschluss(), "Art", c.stored);
        CLasche read;
        read.ReadData(doc, c.version);
        // a kind outside 0-5 (version 3.72 reads "Art" 0 as -1) is a joint with one group
        EXPECT_EQ(read.Art, c.kind) << c.stored << " " << c.version;
    }
}

TEST_F(LascheTest, HingesTakeNoMoment) {
    CLasche written;
    Fill(written);
    // Fill's kind 5 is a hinge. The moment may be dropped on writing or on reading; the test only
    // fixes that it does not arrive.
    written.m_loads[1].My = 12.0;
    written.WriteData(doc);
    CLasche read;
    read.ReadData(doc, 2017.01);
    EXPECT_DOUBLE_EQ(read.m_loads[1].My.GetValue(), 0.0);
}

TEST_F(LascheTest, SetLoadAppendsAtMostOneCase) {
    CLasche a;
    a.m_loads.resize(3);
    a.m_results.resize(3);
    // Index 5 lies beyond the three entries, so the case lands at index 3 and the list does not
    // grow to six. m_results must grow with it to keep one result per load entry.
    a.SetLoad(5, 10.0, 2.0, 0.0, 2);
    ASSERT_EQ(a.m_loads.size(), 4u);
    EXPECT_EQ(a.m_results.size(), 4u);
    EXPECT_DOUBLE_EQ(a.m_loads[3].Nb.GetValue(), 10.0);
    a.SetLoad(1, 0.0, 2e11, 0.0, 2);  // out of range: no forces, nothing stored
    EXPECT_DOUBLE_EQ(a.m_loads[1].Qz.GetValue(), 0.0);
    EXPECT_EQ(a.m_loads.size(), 4u);
}

// A two-group joint without distance has no forces to share: the spacings of a group without
// forces, as with loads that are all 0.
TEST_F(LascheTest, MinimumSpacingsOfTwoGroupsWithoutDistance) {
    CLasche a;
    Fill(a);
    a.Art = 1;
    a.Abstand = 0.0;
    // The two sizes repeat Fill's values: true is the plate, 8 x 24, and false the beam, 14 x 24.
    a.m_groups[0].SetMemberSize(true, 8, 24);
    a.m_groups[0].SetMemberSize(false, 14, 24);
    a.m_groups[0].SetMaterials("NH C 24", "GL 24 h");
    a.CalcMinDistances(0);
    const double withoutDistance = a.m_groups[0].min_aup.GetValue();
    // The distance comes back and the loads go instead, so the second calculation has no forces
    // for the other reason.
    a.Abstand = 40.0;
    for (std::size_t i = 1; i < a.m_loads.size(); ++i) a.m_loads[i] = CH245Load{};
    a.CalcMinDistances(0);
    // Without this check two spacings of 0 would pass as equal.
    EXPECT_GT(withoutDistance, 0);
    EXPECT_DOUBLE_EQ(a.m_groups[0].min_aup.GetValue(), withoutDistance);
}

}  // namespace
