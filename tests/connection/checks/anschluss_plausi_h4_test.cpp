#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/calc/fixture_h4.h"
#include "tests/connection/checks/message_rows.h"
#include "tests/support/build_paths.h"

namespace splice_check {

using check_rows::CountOf;
using check_rows::Describe;
using check_rows::E;
using check_rows::N;
using check_rows::Text;
using Row = check_rows::Row<SpliceSpec>;

class SpliceCheck : public ShippedMaterials {
protected:
    struct Outcome {
        BOOL ok = FALSE;
        CPlausiMessageList messages;
    };
    static Outcome Run(const SpliceSpec& s, BOOL withLoads = TRUE) {
        SpliceDocument doc(s);
        Outcome o;
        CAnschlussPlausi check;
        o.ok = check.Check(doc.input, doc.input, &o.messages, withLoads);
        return o;
    }
};

void Design(SpliceSpec& s, int task) {
    s.nachweis = 1;
    s.bemAuf = task;
}

void OldCode(SpliceSpec& s) {
    s.norm = 0;
    s.feuchte = "trocken";
    s.beam.mat = "NH S 10";
    s.plate.mat = "NH S 10";
}

void Screws(SpliceSpec& s, const char* type, const char* diameter) {
    s.groups[0].kind = "Schrauben";
    s.groups[0].type = type;
    s.groups[0].diameter = diameter;
}

TEST_F(SpliceCheck, SoundSampleHasNoFinding) {
    for (const int art : {0, 1, 4, 5}) {
        SpliceSpec s;
        s.art = art;
        s.abstand = art == 0 || art == 4 ? 0 : 60;
        const Outcome o = Run(s);
        EXPECT_TRUE(o.ok) << art << "\n" << Describe(o.messages);
    }
}

// One case per row of the splice plate's check tables.
TEST_F(SpliceCheck, EveryRowFires) {
    const Row rows[] = {
        {"beam width", [](SpliceSpec& s) { s.beam.b = 0; }, {{29, E, 2, 0, 4, 1}}},
        {"beam height", [](SpliceSpec& s) { s.beam.h = 0; }, {{29, E, 2, 0, 6, 1}}},
        {"plate sizes in verification",
         [](SpliceSpec& s) { s.plate.b = s.plate.h = 0; },
         {{29, E, 2, 1, 6, 1}, {29, E, 2, 1, 4, 1}}},
        {"no fastener",
         [](SpliceSpec& s) { s.groups[0].anzF = s.groups[0].anzS = 0; },
         {{27, E, 2, 2, 5, 1}}},
        {"one fastener in the rigid group",
         [](SpliceSpec& s) {
             s.art = 4;
             s.groups[1].anzF = s.groups[1].anzS = 1;
         },
         {{95, E, 2, 2, 5, 1}}},
        {"code 0 screws of 8 mm: 4 needed",
         [](SpliceSpec& s) {
             OldCode(s);
             Screws(s, "Allgemeine Schrauben", "8 mm");
             s.groups[0].anzF = 3;
             s.groups[0].anzS = 1;
         },
         {{23, E, 2, 2, 5, 1}}},
        {"code 1 screws of 10 mm: 4 needed",
         [](SpliceSpec& s) {
             s.norm = 1;
             Screws(s, "Allgemeine Schrauben", "10 mm");
             s.groups[0].anzF = 3;
             s.groups[0].anzS = 1;
         },
         {{24, E, 2, 2, 5, 1}}},
        {"code 1 dowels: four shear planes",
         [](SpliceSpec& s) {
             s.norm = 1;
             s.groups[0].anzF = 3;
             s.groups[0].anzS = 1;
         },
         {{25, E, 2, 2, 5, 1}}},
        {"code 0 dowels, 13 along the grain",
         [](SpliceSpec& s) {
             OldCode(s);
             s.groups[0].anzF = 13;
             s.groups[0].anzS = 1;
         },
         {{21, E, 2, 2, 5, 1}}},
        {"one fastener in a one-group joint",
         [](SpliceSpec& s) {
             s.groups[0].kind = "Passbolzen";
             s.groups[0].anzF = s.groups[0].anzS = 1;
         },
         {{61, N, 2, 2, 5, 1}}},
        {"code 0 one fitted bolt of a pair of groups",
         [](SpliceSpec& s) {
             OldCode(s);
             s.art = 1;
             s.abstand = 60;
             s.groups[0].kind = "Passbolzen";
             s.groups[0].anzF = s.groups[0].anzS = 1;
         },
         {{17, E, 2, 2, 5, 1}}},
        {"code 0 groups closer than their rows",
         [](SpliceSpec& s) {
             OldCode(s);
             s.art = 1;
             s.abstand = 20;
         },
         {{36, E, 2, 2, 4, 1}}},
        // under code 2 the group's row and the load case's
        // said once, however many rules find it
        {"plates thinner than the fasteners need",
         [](SpliceSpec& s) { s.plate.b = 1; },
         {{44, E, 2, 1, 4, 1}}},
        {"plates thinner than the fasteners need under code 1",
         [](SpliceSpec& s) {
             s.norm = 1;
             s.plate.b = 1;
         },
         {{44, E, 2, 1, 4, 1}}},
        {"design of spacings with one fastener",
         [](SpliceSpec& s) {
             Design(s, 0);
             s.groups[0].anzF = s.groups[0].anzS = 1;
         },
         {{229, E, 2, 2, 5, 1}}},
        {"two groups without distance", [](SpliceSpec& s) { s.art = 3; }, {{45, E, 2, 2, 4, 1}}},
        {"hardwood notes",
         [](SpliceSpec& s) { s.beam.mat = s.plate.mat = "LH D 30"; },
         {{42, N, 2, 0, 14, 1}, {42, N, 2, 1, 14, 1}}},
        {"bolts",
         [](SpliceSpec& s) {
             s.groups[0].kind = "Bolzen";
             s.groups[0].diameter = "M 16";
         },
         {{41, N, 2, 2, 0, 1}}},
        {"share of permanent load under NA (F)",
         [](SpliceSpec& s) {
             s.nad = 3;
             s.anteilG = 1.5;
         },
         {{207, E, 3, 0, 0, 0}}},
        {"too many rows for the height", [](SpliceSpec& s) { s.groups[0].anzS = 5; }, {{22, E, 2, 0, 6, 1}}},
        {"code 0 tension in S 7",
         [](SpliceSpec& s) {
             OldCode(s);
             s.plate.mat = "NH S 7";
         },
         {{2, E, 2, 1, 14, 1}}},
        {"no load",
         [](SpliceSpec& s) {
             s.loads = {SSpliceLoad{}, SSpliceLoad{}};
         },
         {{3, E, 3, 3, 0, 0}}},
        {"a moment on one fastener of an extension",
         [](SpliceSpec& s) {
             s.art = 2;
             s.groups[0].kind = "Passbolzen";
             s.groups[0].anzF = s.groups[0].anzS = 1;
             s.loads = {SSpliceLoad{10, 0, 2}};
         },
         {{95, E, 3, 3, 0, 3}}},
        {"screw product in service class 3",
         [](SpliceSpec& s) {
             Screws(s, "Fischer FPF-ZT ZPF", "8 mm");
             s.feuchte = "Nutzungsklasse 3";
         },
         {{138, E, 2, 2, 1, 1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SpliceSpec s;
        r.change(s);
        const Outcome o = Run(s);
        EXPECT_FALSE(o.ok);
        for (const check_rows::Expected& e : r.expected) {
            const auto same = [&e](const check_rows::Expected& x) {
                return x.number == e.number && x.error == e.error && x.page == e.page && x.grid == e.grid &&
                       x.item == e.item && x.column == e.column;
            };
            const auto times = std::count_if(r.expected.begin(), r.expected.end(), same);
            EXPECT_EQ(CountOf(o.messages, e), times) << e.number << "\n" << Describe(o.messages);
        }
    }
}

void GluedIn(SpliceSpec& s, double lad) {
    s.nad = 1;  // the German annex offers glued-in rods
    s.groups[0].kind = "Eingeklebte Verbindungsmittel";
    s.groups[0].type = "";
    s.groups[0].diameter = "16 mm";
    s.groups[0].lad = lad;
}

TEST_F(SpliceCheck, ConnectorAndGluedInRowsFire) {
    const Row rows[] = {
        {"code 0 Appel in NH S 7",
         [](SpliceSpec& s) {
             SetSpliceConnectors(s, 0, "Appel ", "95 mm");
             s.beam.mat = "NH S 7";
         },
         {{40, E, 2, 0, 14, 1}}},
        {"code 0 other connectors in hardwood plates",
         [](SpliceSpec& s) {
             SetSpliceConnectors(s, 0, "Bulldog ", "62 mm");
             s.plate.mat = "LH mG C";
         },
         {{40, E, 2, 1, 14, 1}}},
        {"code 1 connectors in service class 3",
         [](SpliceSpec& s) {
             SetSpliceConnectors(s, 1, "C2 ", "62 mm");
             s.feuchte = "Nutzungsklasse 3";
         },
         {{167, E, 2, 2, 0, 1}}},
        {"glued-in rods shorter than their minimum",
         [](SpliceSpec& s) { GluedIn(s, 5); },
         {{174, E, 2, 2, 14, 1}}},
        {"glued-in rods longer than the plate",
         [](SpliceSpec& s) { GluedIn(s, 20); },
         {{184, E, 2, 2, 14, 1}}},
        {"glued-in minimum longer than the plate",
         [](SpliceSpec& s) {
             GluedIn(s, 20);
             s.plate.b = 4;
         },
         {{183, E, 2, 2, 14, 1}}},
    };
    for (const Row& r : rows) {
        SpliceSpec s;
        r.change(s);
        const Outcome o = Run(s);
        for (const check_rows::Expected& e : r.expected)
            EXPECT_EQ(CountOf(o.messages, e), 1) << r.what << "\n" << Describe(o.messages);
    }
}

// Two groups share the distance between their centres: 4 fasteners at a1 = 8 cm span
// 3 x 8 = 24 cm and keep a1 to the other group, n a1 = 32 cm. Below that the distance is
// refused per load case, with its number, under every code (the old code's row is its own).
TEST_F(SpliceCheck, GroupDistancePerLoadCaseUnderEveryCode) {
    const struct {
        int norm;
        double abstand;
        int refused;
    } rows[] = {{1, 20, 1}, {2, 31.9, 1}, {2, 32, 0}, {3, 31.9, 1}, {3, 32, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.norm) + " at " + std::to_string(r.abstand));
        SpliceSpec s;
        s.norm = r.norm;
        if (r.norm == 3) s.feuchte = "Feuchteklasse 1";
        s.art = 1;
        s.abstand = r.abstand;
        s.loads = {SSpliceLoad{}, SSpliceLoad{80, 0, 0}};
        const Outcome o = Run(s);
        EXPECT_EQ(CountOf(o.messages, {36, E, 2, 2, 4, 1}, "Lastfall 2: "), r.refused)
            << Describe(o.messages);
    }
}

// The spacings given against EN 1995-1-1 Table 8.5 (dowels, d = 16 mm) for the case's
// force-to-grain angle α, each refused per load case at its row of the spacing grid:
// along the grain (N 100 kN, α = 0) a1 = (3 + 2|cos α|) d = 8.0 cm, a3,t = max(7d; 80 mm)
// = 11.2 cm, a2 = 3d = 4.8 cm, a4,c = 3d = 4.8 cm; across it (Q 50 kN, α = 90°) a1 = 3d =
// 4.8 cm while the loaded edge needs a4,t = max((2 + 2 sin α) d; 3d) = 6.4 cm.
TEST_F(SpliceCheck, SpacingsBelowTheMinimumForTheAngleAreRefused) {
    const SSpliceLoad across{0, 50, 0, 2};
    const struct {
        const char* what;
        std::function<void(SpliceSpec&)> change;
        int item;  // the spacing grid's row refused; -1 none
    } cases[] = {
        {"a1 6 cm (3.75 d)", [](SpliceSpec& s) { s.groups[0].aup = 6; }, 0},
        {"a1 7.9 cm", [](SpliceSpec& s) { s.groups[0].aup = 7.9; }, 0},
        {"a1 8.0 cm", [](SpliceSpec& s) { s.groups[0].aup = 8; }, -1},
        {"a3,t 6 cm", [](SpliceSpec& s) { s.groups[0].arp = 6; }, 1},
        {"a3,t 11.1 cm", [](SpliceSpec& s) { s.groups[0].arp = 11.1; }, 1},
        {"a2 3 cm", [](SpliceSpec& s) { s.groups[0].aus = 3; }, 2},
        {"a2 4.8 cm", [](SpliceSpec& s) { s.groups[0].aus = 4.8; }, -1},
        {"a4 3 cm", [](SpliceSpec& s) { s.groups[0].ars = 3; }, 3},
        {"a1 6 cm across the grain",
         [&](SpliceSpec& s) {
             s.loads = {across};
             s.groups[0].aup = 6;
             s.groups[0].ars = 7;
         },
         -1},
        {"a4 6 cm on the loaded edge",
         [&](SpliceSpec& s) {
             s.loads = {across};
             s.groups[0].ars = 6;
         },
         3},
        {"a1 6 cm in a design of the spacings",
         [](SpliceSpec& s) {
             s.groups[0].aup = 6;
             Design(s, 0);
         },
         -1},
        {"a1 6 cm in a design of the counts",
         [](SpliceSpec& s) {
             s.groups[0].aup = 6;
             Design(s, 1);
         },
         0},
    };
    for (const auto& c : cases) {
        SpliceSpec s;
        c.change(s);
        const Outcome o = Run(s);
        int refused = 0;
        for (const CPlausiMessages& m : o.messages)
            refused += m.m_strText.find(Text(171)) != std::string::npos;
        if (c.item < 0) {
            EXPECT_EQ(refused, 0) << c.what << "\n" << Describe(o.messages);
        } else {
            EXPECT_EQ(refused, 1) << c.what << "\n" << Describe(o.messages);
            EXPECT_EQ(CountOf(o.messages, {171, E, 2, 3, c.item, 1}, "Lastfall 1: "), 1)
                << c.what << "\n"
                << Describe(o.messages);
        }
    }
}

// The end distance of the shipped splice (dowels 16 mm, Table 8.5) as stored: with tension in
// any load case (or a moment) the loaded end's a3,t = max(7 d, 80 mm) = 11.2 cm; with compression
// in every case (and the shear of case 2, α = atan(8 / 80) = 5.7°, β = 174° within 150°-210°)
// the unloaded end's a3,c = 3 d = 4.8 cm. Refused at the spacing grid's row 1, 1 mm below.
TEST_F(SpliceCheck, EndDistanceOfACompressedSpliceIsTheUnloadedEnds) {
    const struct {
        const char* what;
        double nb0, nb1, arp;
        bool refused;
    } cases[] = {
        {"tension, a3 4.8 cm", 100, -80, 4.8, true},
        {"tension, a3 11.1 cm", 100, -80, 11.1, true},
        {"tension, a3 11.2 cm", 100, -80, 11.2, false},
        {"compression, a3 4.8 cm", -100, -80, 4.8, false},
        {"compression, a3 4.7 cm", -100, -80, 4.7, true},
        {"tension in the second case only, a3 4.8 cm", -100, 80, 4.8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/splice_plate_h4.zvx"));
        ASSERT_NE(doc, 0);
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_0"), "Nb", c.nb0);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_1"), "Nb", c.nb1);
        for (const char* group : {"Gruppe", "Gruppe1"})
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, group), "arp", c.arp);
        CAnschlussPlausi check;
        CPlausiMessageList messages;
        const BOOL ok = check.Check(input, input, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        int refused = 0, elsewhere = 0;
        for (const CPlausiMessages& m : messages) {
            const bool spacing = m.m_strText.find(Text(171)) != std::string::npos;
            refused += spacing && m.m_nPage == 2 && m.m_nGrid == 3 && m.m_nItem == 1;
            elsewhere += !spacing || m.m_nItem != 1;
        }
        EXPECT_EQ(refused > 0, c.refused) << Describe(messages);
        EXPECT_EQ(elsewhere, 0) << Describe(messages);
        EXPECT_EQ(ok, c.refused ? FALSE : TRUE);
    }
}

// Design of the counts leaves out the rows on the counts; design of the diameter those on
// predrilling and thicknesses.
TEST_F(SpliceCheck, DesignTasksSuppressTheirRows) {
    SpliceSpec s;
    s.groups[0].anzF = s.groups[0].anzS = 0;
    s.plate.b = 1;
    Design(s, 1);
    Outcome o = Run(s);
    EXPECT_EQ(CountOf(o.messages, {27, E, 2, 2, 5, 1}), 0) << Describe(o.messages);
    EXPECT_GE(CountOf(o.messages, {44, E, 2, 1, 4, 1}), 1) << Describe(o.messages);
    s = SpliceSpec{};
    s.groups[0].anzF = s.groups[0].anzS = 0;
    s.plate.b = 1;
    Design(s, 2);
    o = Run(s);
    EXPECT_EQ(CountOf(o.messages, {27, E, 2, 2, 5, 1}), 1) << Describe(o.messages);
    EXPECT_EQ(CountOf(o.messages, {44, E, 2, 1, 4, 1}), 0) << Describe(o.messages);
}

// A one-group joint never looks at group 1; a two-group hinge checks both.
TEST_F(SpliceCheck, GroupOneOnlyInTheHinges) {
    SpliceSpec s;
    s.groups[1].anzF = s.groups[1].anzS = 0;
    EXPECT_TRUE(Run(s).ok);
    s.art = 5;
    s.abstand = 60;
    const Outcome o = Run(s);
    EXPECT_EQ(CountOf(o.messages, {27, E, 2, 2, 5, 1}), 1) << Describe(o.messages);
}

// Materials the database lacks values of, and KERTO, on either member.
TEST_F(SpliceCheck, MaterialRowsNameTheirMember) {
    std::ofstream(folders.install() + "/material.dat")
        << EditedMaterials({{"NH C 30", "KERTO S", ""}, {"GL 28 h", "", "fmk"}});
    ReopenMaterials();
    const Row rows[] = {
        {"KERTO beam", [](SpliceSpec& s) { s.beam.mat = "KERTO S"; }, {{173, N, 2, 0, 14, 1}}},
        {"KERTO plates", [](SpliceSpec& s) { s.plate.mat = "KERTO S"; }, {{173, N, 2, 1, 14, 1}}},
        {"beam without bending strength",
         [](SpliceSpec& s) { s.beam.mat = "GL 28 h"; },
         {{28, E, 2, 0, 14, 1}}},
        {"plates without bending strength",
         [](SpliceSpec& s) { s.plate.mat = "GL 28 h"; },
         {{28, E, 2, 1, 14, 1}}},
    };
    for (const Row& r : rows) {
        SpliceSpec s;
        r.change(s);
        const Outcome o = Run(s);
        for (const check_rows::Expected& e : r.expected)
            EXPECT_EQ(CountOf(o.messages, e), 1) << r.what << "\n" << Describe(o.messages);
    }
}

TEST_F(SpliceCheck, MissingConnectionAndHostileValues) {
    SpliceSpec s;
    s.without = {"anschluss"};
    const Outcome missing = Run(s);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.messages.empty());
    // a damaged load count costs only the cases there; a distance that is no number is refused
    s = SpliceSpec{};
    s.loadCount = 2000000000;
    s.art = 1;
    s.abstand = std::numeric_limits<double>::quiet_NaN();
    const Outcome hostile = Run(s);
    EXPECT_FALSE(hostile.ok);
    bool named = false;
    for (const CPlausiMessages& m : hostile.messages)
        named = named || m.m_strText.find("Abstand") != std::string::npos;
    EXPECT_TRUE(named) << Describe(hostile.messages);
}

}  // namespace splice_check
