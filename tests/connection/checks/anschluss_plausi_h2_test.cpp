// The lap joint's input check: the sample passes; each row of the check fires on a small
// change of it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/checks/message_rows.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace lap_check {
namespace {

struct LapExpected {
    int number;
    BYTE error;
    int page, grid, item, column;
    int loadCase = 0;  // > 0: the message carries "Lastfall n: "
};

class LapCheck : public ShippedMaterials {
protected:
    // The sample with the change, checked.
    CPlausiMessageList Run(const std::function<void(ZVHANDLE input)>& edit, BOOL withLoads = TRUE) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/lap_joint_h2.zvx"));
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        if (edit) edit(input);
        CPlausiMessageList messages;
        CAnschlussPlausi check;
        check.Check(input, input, &messages, withLoads);
        ZVDOM_CloseDoc(doc);
        return messages;
    }
    static bool Holds(const CPlausiMessageList& list, const LapExpected& e) {
        const std::string prefix = e.loadCase > 0 ? "Lastfall " + std::to_string(e.loadCase) + ": " : "";
        return check_rows::CountOf(list, {e.number, e.error, e.page, e.grid, e.item, e.column}, prefix) > 0;
    }
};

using check_rows::Describe;
using check_rows::E;
using check_rows::N;

ZVHANDLE Child(ZVHANDLE input, const char* name) {
    return ZVDOM_FindFirstChild(input, name);
}
void SetInt(ZVHANDLE input, const char* child, const char* key, std::int64_t value) {
    ZVDOM_SetInt(Child(input, child), key, value);
}
void SetDouble(ZVHANDLE input, const char* child, const char* key, double value) {
    ZVDOM_SetDouble(Child(input, child), key, value);
}
// A standing lap without reinforcement.
void Standing(ZVHANDLE input) {
    SetInt(input, "anschluss", "Schnitt", 10);
    SetInt(input, "Verstaerkung", "brac", 0);
}

TEST_F(LapCheck, SampleHasNoFinding) {
    const CPlausiMessageList messages = Run({});
    EXPECT_TRUE(messages.empty()) << Describe(messages);
}

struct LapRow {
    const char* what;
    std::function<void(ZVHANDLE)> change;
    LapExpected expected;
};

TEST_F(LapCheck, EveryRowFires) {
    const LapRow rows[] = {
        {"2 no width", [](ZVHANDLE i) { SetDouble(i, "balken", "b", 0); }, {29, E, 2, 0, 4, 1}},
        {"2 no height", [](ZVHANDLE i) { SetDouble(i, "balken", "h", 0); }, {29, E, 2, 0, 6, 1}},
        {"7 number design, no room for the edge distances",
         [](ZVHANDLE i) {
             SetInt(i, "anschluss", "Nachweis", 0);
             SetInt(i, "anschluss", "BemAuf", 1);
             SetDouble(i, "balken", "b", 6);
         },
         {232, E, 2, 1, 2, 1}},
        {"8 no fastener",
         [](ZVHANDLE i) {
             SetInt(i, "Gruppe", "AktiveVM", 0);
             SetInt(i, "Gruppe", "AnzF", 0);
         },
         {27, E, 2, 1, 5, 1}},
        {"9 dowels in a lying lap under shear",
         [](ZVHANDLE i) { SetInt(i, "Gruppe", "Typ", 2); },
         {154, E, 2, 1, 0, 1}},
        {"9 one fitted bolt",
         [](ZVHANDLE i) {
             SetInt(i, "Gruppe", "AnzF", 1);
             SetInt(i, "Gruppe", "AnzS", 1);
             SetInt(i, "Gruppe", "Anz", 1);
         },
         {25, E, 2, 1, 5, 1}},
        {"10 old code, groups closer than their length",
         [](ZVHANDLE i) {
             Standing(i);
             ZVDOM_SetInt(i, "Norm", 0);
             SetInt(i, "anschluss", "Gruppen", 1);
             SetDouble(i, "anschluss", "Abstand", 10);
         },
         {36, E, 2, 1, 4, 1}},
        {"12 the half too thin for the fasteners",
         [](ZVHANDLE i) {
             Standing(i);
             SetDouble(i, "balken", "b", 4);
         },
         {44, E, 2, 0, 4, 1}},
        {"13 design for spacings with one fastener",
         [](ZVHANDLE i) {
             SetInt(i, "anschluss", "Nachweis", 0);
             SetInt(i, "anschluss", "BemAuf", 0);
             SetInt(i, "Gruppe", "AnzF", 1);
             SetInt(i, "Gruppe", "AnzS", 1);
         },
         {229, E, 2, 1, 5, 1}},
        {"14 two groups without a distance",
         [](ZVHANDLE i) {
             Standing(i);
             SetInt(i, "anschluss", "Gruppen", 1);
             SetDouble(i, "anschluss", "Abstand", 0);
         },
         {45, E, 2, 1, 4, 1}},
        {"16 bolts",
         [](ZVHANDLE i) {
             SetInt(i, "Gruppe", "Typ", 0);
             SetInt(i, "Gruppe", "Durchm", 3);
         },
         {41, N, 2, 1, 0, 1}},
        {"18 share of permanent load",
         [](ZVHANDLE i) {
             ZVDOM_SetInt(i, "NAD", 3);
             SetDouble(i, "anschluss", "AnteilG", 1.5);
         },
         {207, E, 3, 0, 0, 0}},
        {"19.3 negative shear at a hinge",
         [](ZVHANDLE i) {
             ZVDOM_SetInt(i, "NAD", 0);
             SetDouble(i, "lasten_1", "Qz", -5);
         },
         {63, E, 3, 3, 2, 2}},
        {"19.3 more rows than fit across the member",
         [](ZVHANDLE i) { SetInt(i, "Gruppe", "AnzS", 3); },
         {22, E, 2, 0, 6, 1}},
        {"19.6 the half too thin, per case",
         [](ZVHANDLE i) {
             Standing(i);
             SetDouble(i, "balken", "b", 4);
             // the group's member sizes follow the member, as every save writes them
             for (const char* key : {"Breite1", "Breite2"}) SetDouble(i, "Gruppe", key, 2);
         },
         {44, E, 2, 0, 4, 1, 1}},
        {"19.7 end distance below the minimum",
         [](ZVHANDLE i) { SetDouble(i, "Gruppe", "arp", 3); },
         {171, E, 2, 2, 1, 1, 1}},
        {"19.7 spacing below the minimum",
         [](ZVHANDLE i) { SetDouble(i, "Gruppe", "aup", 2); },
         {171, E, 2, 2, 0, 1, 2}},
        {"after: a moment on one fastener",
         [](ZVHANDLE i) {
             Standing(i);
             SetInt(i, "Gruppe", "AnzF", 1);
             SetInt(i, "Gruppe", "AnzS", 1);
             SetInt(i, "Gruppe", "AktiveVM", 1);
             SetDouble(i, "lasten_0", "My", 2);
         },
         {95, E, 6, 0, 0, 0}},
        {"after: no loads",
         [](ZVHANDLE i) {
             for (const char* l : {"lasten_0", "lasten_1"})
                 for (const char* k : {"Nb", "Qz", "My"}) SetDouble(i, l, k, 0);
         },
         {3, E, 3, 3, 0, 0}},
        {"after: no load case", [](ZVHANDLE i) { ZVDOM_SetInt(i, "Anzahl", 0); }, {3, E, 3, 3, 0, 0}},
    };
    for (const LapRow& r : rows) {
        const CPlausiMessageList messages = Run(r.change);
        EXPECT_TRUE(Holds(messages, r.expected)) << r.what << "\n" << Describe(messages);
    }
}

// The rows across lie in the lap's depth, a lying lap's width b = 12 cm and a standing lap's
// height h = 24 cm: bolts of 12 mm at a2 = 4.8 cm with a4,c = 3 d = 3.6 cm each side (EN
// 1995-1-1 Table 8.4; the loads pull at under 10° to the grain, (2 + 2 sin α) d < 3 d) fit
// trunc((b - 7.2) / 4.8 + 1) = 2 and trunc((h - 7.2) / 4.8 + 1) = 4 rows.
TEST_F(LapCheck, RowsAcrossFitTheLapsDepth) {
    const struct {
        bool standing;
        int rows;
        bool refused;
    } cases[] = {{false, 2, false}, {false, 3, true}, {true, 4, false}, {true, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.standing ? "standing, " : "lying, ") + std::to_string(c.rows) + " rows");
        const CPlausiMessageList messages = Run([&c](ZVHANDLE i) {
            if (c.standing) {
                Standing(i);
                // the halves wide enough for the bolts
                SetDouble(i, "balken", "b", 24);
            }
            SetInt(i, "Gruppe", "AnzS", c.rows);
        });
        EXPECT_EQ(Holds(messages, {22, E, 2, 0, 6, 1}), c.refused) << Describe(messages);
    }
}

// A lying lap's plates outside without thickness or width are refused at their rows of the
// reinforcement grid, naming the field; an upright lap takes no reinforcement.
TEST_F(LapCheck, ReinforcementPlatesWithoutSizeAreNamed) {
    const struct {
        const char* key;
        const char* words;
        int item;
    } plates[] = {{"tb", "Querzugverstärkung, Dicke", 20}, {"lb", "Querzugverstärkung, Breite", 21}};
    for (const auto& p : plates) {
        SCOPED_TRACE(p.key);
        const std::string text = check_rows::Text(29) + " (" + p.words + ")";
        CPlausiMessageList messages = Run([&](ZVHANDLE i) { SetDouble(i, "Verstaerkung", p.key, 0); });
        int found = 0;
        for (const CPlausiMessages& m : messages)
            found += m.m_strText == text && m.m_bError == E && m.m_nPage == 2 && m.m_nGrid == 3 &&
                     m.m_nItem == p.item && m.m_nColumn == 1;
        EXPECT_EQ(found, 1) << Describe(messages);
        messages = Run([&](ZVHANDLE i) {
            SetInt(i, "anschluss", "Schnitt", 10);
            SetDouble(i, "Verstaerkung", p.key, 0);
        });
        for (const CPlausiMessages& m : messages) EXPECT_NE(m.m_strText, text) << Describe(messages);
    }
}

TEST_F(LapCheck, GlueInLengthsFire) {
    // glued-in rods in a standing lap 12 cm wide: l_min = max(0.5 d², 10 d) for d = 16 is 16 cm
    const auto glued = [](double lad) {
        return [lad](ZVHANDLE i) {
            Standing(i);
            CVerbind g;
            g.SetCode(2, 1);
            g.SetSystem(10);
            g.FillKindList(20);
            for (std::size_t k = 0; k < g.m_Kinds.size(); ++k)
                if (g.m_Kinds[k].find("geklebt") != std::string::npos)
                    SetInt(i, "Gruppe", "Typ", static_cast<int>(k));
            SetDouble(i, "Gruppe", "lad", lad);
            SetInt(i, "Gruppe", "Art", 0);
            SetInt(i, "Gruppe", "Durchm", 4);  // "M 16"
        };
    };
    const CPlausiMessageList shortRods = Run(glued(1));
    EXPECT_TRUE(Holds(shortRods, {174, E, 2, 1, 14, 1})) << Describe(shortRods);
    EXPECT_TRUE(Holds(shortRods, {181, E, 2, 1, 2, 1})) << Describe(shortRods);  // 16 cm > b/2 = 6 cm
    const CPlausiMessageList longRods = Run(glued(30));
    EXPECT_TRUE(Holds(longRods, {179, E, 2, 1, 14, 1})) << Describe(longRods);
}

TEST_F(LapCheck, MissingConnectionEndsTheCheckSilently) {
    const CPlausiMessageList messages = Run([](ZVHANDLE i) { ZVDOM_DeleteElement(Child(i, "anschluss")); });
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lap_check
