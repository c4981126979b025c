#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "tests/connection/calc/fixture_h4.h"

namespace {

constexpr double kPi2 = std::numbers::pi / 2;

// Fitted bolts of 16 mm (EN 1995-1-1, Table 8.5): a1 = (3 + 2|cos α|) d, a2 = 3 d,
// a3,t = max(7 d; 80 mm), a4,t = max((2 + 2 sin α) d; 3 d), a4,c = 3 d; in cm.
constexpr double kA1Along = 5 * 1.6, kA1Across = 3 * 1.6;
constexpr double kA2 = 3 * 1.6;
constexpr double kA3t = 7 * 1.6;
constexpr double kA4Along = 3 * 1.6, kA4Across = 4 * 1.6;

class SpacingPreparation : public ShippedMaterials {
protected:
    // A splice plate's group g set up as its input check sets it up.
    struct Prepared {
        explicit Prepared(const SpliceSpec& s) : doc(s) {
            c.progname = s.progname;
            c.modulename = s.modulename;
            c.m_hInput = doc.input;
            c.m_hLoads = doc.input;
            c.SetCode(s.norm, s.nad);
            c.ReadMember(doc.input, 0, "balken", 0);
            c.ReadMember(doc.input, 1, "lasche", 0);
            for (int g = 0; g < 2; ++g) {
                c.SetGroupMembers(g, 1, 0);
                c.SetupGroup(g, 40, 0, 0, 0, "");
                c.Gruppen[static_cast<std::size_t>(g)].SetSystem(s.anzahl != 0 ? 20 : 10);
                c.Gruppen[static_cast<std::size_t>(g)].SetMaterials(c.Bauteile[1].Mat, c.Bauteile[0].Mat);
            }
        }
        SpliceDocument doc;
        CAnschluss c;
    };

    // The forces each case handed to the group's engine, (N, V, M) per call.
    static std::vector<std::vector<double>> ForcesSent(const EngineCalls& calls) {
        std::vector<std::vector<double>> out;
        for (const std::string& args : calls.Of("VLBK_FAST_SetInternalForces")) {
            std::vector<double> v;
            const char* p = args.c_str();
            // the first argument is not a number the test needs (the session's own state)
            while (*p != '\0') {
                char* end = nullptr;
                const double x = std::strtod(p, &end);
                if (end != p) {
                    v.push_back(x);
                    p = end;
                } else {
                    ++p;
                }
            }
            out.push_back(v);
        }
        return out;
    }
};

TEST_F(SpacingPreparation, EachSpacingIsTheLargestOverTheLoadCases) {
    // across the grain first, then along it: a1 comes from the second case, a4 from the first
    SpliceSpec s;
    s.loads = {SSpliceLoad{0, 150, 0}, SSpliceLoad{150, 0, 0}};
    Prepared p(s);
    PrepareSpacings(p.c, 0, "H4");
    const CVerbind& g = p.c.Gruppen[0];
    EXPECT_NEAR(g.min_aup.GetValue(), kA1Along, 1e-9);
    EXPECT_NEAR(g.min_aus.GetValue(), kA2, 1e-9);
    EXPECT_NEAR(g.min_arp.GetValue(), kA3t, 1e-9);
    EXPECT_NEAR(g.min_ars.GetValue(), kA4Across, 1e-9);

    // each case alone gives its own spacings
    s.loads = {SSpliceLoad{0, 150, 0}};
    Prepared across(s);
    PrepareSpacings(across.c, 0, "H4");
    EXPECT_NEAR(across.c.Gruppen[0].min_aup.GetValue(), kA1Across, 1e-9);
    s.loads = {SSpliceLoad{150, 0, 0}};
    Prepared along(s);
    PrepareSpacings(along.c, 0, "H4");
    EXPECT_NEAR(along.c.Gruppen[0].min_ars.GetValue(), kA4Along, 1e-9);
}

// The cases that take no load into account: the force-to-grain angles of a group without
// forces and the spacings that hold in every direction.
TEST_F(SpacingPreparation, WithoutAGoverningCaseTheGroupTakesTheDefaultAngles) {
    struct Case {
        const char* what;
        void (*change)(SpliceSpec&);
        int group;
    };
    const Case cases[] = {
        {"no load case", [](SpliceSpec& s) { s.loadCount = 0; }, 0},
        {"every case without forces",
         [](SpliceSpec& s) {
             s.loads = {SSpliceLoad{}, SSpliceLoad{}};
         },
         0},
        {"two groups without distance",
         [](SpliceSpec& s) {
             s.art = 1;
             s.abstand = 0;
         },
         0},
        {"kind 13 read as kind 3, without distance",
         [](SpliceSpec& s) {
             s.art = 13;
             s.abstand = 0;
         },
         0},
        {"the rigid pair of a two-group hinge without distance",
         [](SpliceSpec& s) {
             s.art = 5;
             s.abstand = 0;
         },
         1},
        {"the forces of another program's keys only",
         [](SpliceSpec& s) {
             s.loads = {SSpliceLoad{}};
             s.without = {};
         },
         0},
    };
    for (const Case& k : cases) {
        SpliceSpec s;
        s.loads = {SSpliceLoad{150, 0, 0}};
        k.change(s);
        Prepared p(s);
        if (std::string(k.what) == "the forces of another program's keys only")
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(p.doc.input, "lasten_0"), "N", 150);
        CVerbind& g = p.c.Gruppen[static_cast<std::size_t>(k.group)];
        g.N = 7.0;
        PrepareSpacings(p.c, k.group, "H4");
        EXPECT_DOUBLE_EQ(g.m_dForceAngle1, kPi2) << k.what;
        EXPECT_DOUBLE_EQ(g.m_dForceAngle2, kPi2) << k.what;
        EXPECT_DOUBLE_EQ(g.m_dForceAngle1b, 0) << k.what;
        EXPECT_DOUBLE_EQ(g.m_dForceAngle2b, 0) << k.what;
        EXPECT_NEAR(g.min_aup.GetValue(), kA1Along, 1e-9) << k.what;
        EXPECT_NEAR(g.min_ars.GetValue(), kA4Across, 1e-9) << k.what;
        EXPECT_DOUBLE_EQ(g.N.GetValue(), 7.0) << k.what;
    }
}

// Which forces each arrangement hands to the engine for N 20, Q 10, M 4.
TEST_F(SpacingPreparation, ForcesFollowTheArrangementOfTheGroups) {
    struct Case {
        const char* what;
        int art, nachweis, group;
        double abstand;
        std::vector<double> forces;  // N, V, M
    };
    const Case cases[] = {
        {"one group, verification", 0, 0, 0, 0, {20, 10, 4}},
        {"one group, design takes no moment", 2, 1, 0, 0, {20, 10, 0}},
        // the lever rule: 0.6 N, 0.6 |Q| + 100 |M| / a, no moment
        {"two groups", 1, 0, 0, 40, {12, 0.6 * 10 + 100 * 4 / 40.0, 0}},
        // a negative distance (refused by the input check) is no lever arm: the shear part alone
        {"two groups at a negative distance", 1, 0, 0, -40, {12, 0.6 * 10, 0}},
        {"kind 13 as two groups", 13, 0, 0, 40, {12, 16, 0}},
        {"the rigid pair of a two-group hinge", 5, 0, 1, 40, {12, 16, 0}},
        // a hinge's single group has no lever arm: without a distance its forces stay finite
        {"the hinged group of a one-group hinge", 4, 0, 0, 0, {20, 10, 4}},
        {"the hinged group of a two-group hinge", 5, 0, 0, 40, {20, 10, 4}},
    };
    for (const Case& k : cases) {
        SpliceSpec s;
        s.art = k.art;
        s.nachweis = k.nachweis;
        s.abstand = k.abstand;
        s.loads = {SSpliceLoad{20, 10, 4}};
        Prepared p(s);
        EngineCalls calls;
        PrepareSpacings(p.c, k.group, "H4");
        const auto sent = ForcesSent(calls);
        ASSERT_FALSE(sent.empty()) << k.what;
        const std::vector<double>& f = sent.front();
        ASSERT_GE(f.size(), 3u) << k.what;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(f[f.size() - 3 + i], k.forces[i], 1e-9) << k.what << " " << i;
    }
}

TEST_F(SpacingPreparation, TheGroupEndsWithItsOwnForcesAndMemberAnglesZero) {
    SpliceSpec s;
    s.loads = {SSpliceLoad{150, 30, 0}};
    Prepared p(s);
    CVerbind& g = p.c.Gruppen[0];
    g.SetAngles(0.3, 0.2, true);
    g.SetInternalForces(1.0, 2.0, 3.0);
    PrepareSpacings(p.c, 0, "H4");
    EXPECT_DOUBLE_EQ(g.N.GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(g.V.GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(g.M.GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(g.m_dAngle1, 0);
    EXPECT_DOUBLE_EQ(g.m_dAngle2, 0);
}

// The lap joint and the slotted plate choose their rules by their own keys; other types and
// groups outside the connection are left alone.
TEST_F(SpacingPreparation, OtherTypesChooseByTheirOwnKeys) {
    SpliceSpec s;
    s.loads = {SSpliceLoad{150, 0, 0}};
    {
        // a hinged lap joint ("Schnitt" above 19) takes the angles along the grain at once
        Prepared p(s);
        ZVDOM_SetInt(ZVDOM_FindFirstChild(p.doc.input, "anschluss"), "Schnitt", 20);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(p.doc.input, "lasten_0"), "Qz", 500);
        p.c.Gruppen[0].m_dForceAngle1 = p.c.Gruppen[0].m_dForceAngle2 = 1.0;
        PrepareSpacings(p.c, 0, "H2");
        EXPECT_DOUBLE_EQ(p.c.Gruppen[0].m_dForceAngle1, 0);
        EXPECT_DOUBLE_EQ(p.c.Gruppen[0].m_dForceAngle2, 0);
        EXPECT_NEAR(p.c.Gruppen[0].min_aup.GetValue(), kA1Along, 1e-9);
        EXPECT_NEAR(p.c.Gruppen[0].min_ars.GetValue(), kA4Along, 1e-9);
    }
    {
        // a hinged slotted plate takes the forces as they are, the verification flag set
        Prepared p(s);
        const ZVHANDLE a = ZVDOM_FindFirstChild(p.doc.input, "anschluss");
        ZVDOM_SetString(a, "Art", "Gelenkiger Anschluss");
        ZVDOM_SetInt(a, "Nachweis", 1);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(p.doc.input, "lasten_0"), "My", 4);
        EngineCalls calls;
        PrepareSpacings(p.c, 0, "H5");
        const auto sent = ForcesSent(calls);
        ASSERT_FALSE(sent.empty());
        EXPECT_NEAR(sent.front().back(), 4, 1e-9);
    }
    {
        // a rigid slotted plate without distance: angles across the grain
        Prepared p(s);
        ZVDOM_SetString(ZVDOM_FindFirstChild(p.doc.input, "anschluss"), "Art", "");
        p.c.Gruppen[0].m_dForceAngle1 = 0;
        PrepareSpacings(p.c, 0, "H5");
        EXPECT_DOUBLE_EQ(p.c.Gruppen[0].m_dForceAngle1, kPi2);
    }
    for (const auto& [type, group] : {std::pair<const char*, int>{"H1", 0}, {"H4", 7}, {"H4", -1}}) {
        Prepared p(s);
        p.c.Gruppen[0].min_aup = 99.0;
        PrepareSpacings(p.c, group, type);
        EXPECT_DOUBLE_EQ(p.c.Gruppen[0].min_aup.GetValue(), 99.0) << type << " " << group;
    }
}

TEST_F(SpacingPreparation, AHugeLoadCountCostsOnlyTheCasesThere) {
    SpliceSpec s;
    s.loads = {SSpliceLoad{150, 0, 0}};
    s.loadCount = 2000000000;
    Prepared p(s);
    EngineCalls calls;
    PrepareSpacings(p.c, 0, "H4");
    EXPECT_EQ(calls.Of("VLBK_FAST_MinimumDistances").size(), 1u);
    EXPECT_NEAR(p.c.Gruppen[0].min_aup.GetValue(), kA1Along, 1e-9);
}

}  // namespace
