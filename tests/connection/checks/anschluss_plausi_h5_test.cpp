#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/calc/fixture_h5.h"
#include "tests/connection/checks/message_rows.h"
#include "tests/support/build_paths.h"

namespace slotted_check {
namespace {

// What a row adds: its message, "Lastfall %i: " before it for the rows of a load case.
struct Row {
    const char* name;
    std::function<void(SlottedSample&)> edit;
    int number;
    BYTE error;
    int page, grid, item, column;
    int loadCase = 0;
};

class SlottedCheck : public ShippedMaterials {
protected:
    static CPlausiMessageList Run(const std::function<void(SlottedSample&)>& edit) {
        SlottedSample doc;
        if (edit) edit(doc);
        CPlausiMessageList messages;
        CAnschlussPlausi check;
        check.Check(doc.input, doc.input, &messages, TRUE);
        return messages;
    }
    static std::string Text(int number, int loadCase) {
        CFamilyBase base;
        std::string prefix;
        if (loadCase > 0) {
            char buf[64];
            std::snprintf(buf, sizeof buf, base.GetMessage(111).c_str(), loadCase);
            prefix = buf;
        }
        return prefix + base.GetMessage(number);
    }
    static bool Holds(const CPlausiMessageList& list, const Row& r) {
        for (const CPlausiMessages& m : list)
            if (m.m_strText == Text(r.number, r.loadCase) && m.m_bError == r.error && m.m_nPage == r.page &&
                m.m_nGrid == r.grid && m.m_nItem == r.item && m.m_nColumn == r.column)
                return true;
        return false;
    }
};

void Counts(ZVHANDLE group, int anzF, int anzS) {
    ZVDOM_SetInt(group, "AnzF", anzF);
    ZVDOM_SetInt(group, "AnzS", anzS);
    ZVDOM_SetInt(group, "Anz", anzF * anzS);
    ZVDOM_SetString(group, "AktiveVM", std::string(static_cast<std::size_t>(std::max(anzF * anzS, 0)), '1'));
}

void Rigid(SlottedSample& d, double abstand) {
    ZVDOM_SetString(d.anschluss, "Art", "Biegesteifer Anschluss");
    ZVDOM_SetDouble(d.anschluss, "Abstand", abstand);
}

void Code(SlottedSample& d, int norm, int nad = 0) {
    ZVDOM_SetInt(d.input, "Norm", norm);
    ZVDOM_SetInt(d.input, "NAD", nad);
}

// The sample is sound: the only finding is the note that the end plate itself is not verified.
TEST_F(SlottedCheck, SampleHasOnlyTheEndPlateNote) {
    const CPlausiMessageList list = Run({});
    ASSERT_EQ(list.size(), 1u) << check_rows::Describe(list);
    EXPECT_TRUE(Holds(list, {"end plate", {}, 170, 0, -1, 0, -1, -1}));
}

TEST_F(SlottedCheck, EachRowFires) {
    const Row rows[] = {
        {"member width 0", [](SlottedSample& d) { ZVDOM_SetDouble(d.balken, "b", 0); }, 29, 1, 2, 0, 4, 1},
        {"member height 0", [](SlottedSample& d) { ZVDOM_SetDouble(d.balken, "h", 0); }, 29, 1, 2, 0, 6, 1},
        {"plate thickness 0", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "b", 0); }, 29, 1, 2, 1, 4, 1},
        {"plate height 0", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "h", 0); }, 29, 1, 2, 1, 6, 1},
        // 8 mm plate: the throat between max(2, √8 − 0.5) = 2.33 and 0.7 · 8 = 5.6 mm
        {"weld too thin", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "aw", 2); }, 55, 1, 2, 1, 17, 1},
        {"weld too thick", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "aw", 6); }, 55, 1, 2, 1, 17, 1},
        {"rows beside the plate", [](SlottedSample& d) { Counts(d.group0, 4, 6); }, 22, 1, 2, 1, 6, 1},
        {"no active fastener", [](SlottedSample& d) { ZVDOM_SetString(d.group0, "AktiveVM", "00000000"); },
         27, 1, 2, 2, 5, 1},
        {"one hinged fastener", [](SlottedSample& d) { Counts(d.group0, 1, 1); }, 61, 0, 2, 2, 5, 1},
        {"code 1 single dowel",
         [](SlottedSample& d) {
             Code(d, 1);
             Counts(d.group0, 1, 1);
         },
         25, 1, 2, 2, 5, 1},
        {"code 0 too many along",
         [](SlottedSample& d) {
             Code(d, 0);
             Counts(d.group0, 13, 1);
         },
         21, 1, 2, 2, 5, 1},
        {"code 0 groups too close",
         [](SlottedSample& d) {
             Code(d, 0);
             Rigid(d, 10);
         },
         36, 1, 2, 2, 4, 1},
        {"code 0 one rigid bolt",
         [](SlottedSample& d) {
             Code(d, 0);
             Rigid(d, 50);
             ZVDOM_SetInt(d.group0, "Typ", 0);
             Counts(d.group0, 1, 1);
         },
         17, 1, 2, 2, 5, 1},
        {"code 0 one hinged bolt",
         [](SlottedSample& d) {
             Code(d, 0);
             ZVDOM_SetInt(d.group0, "Typ", 0);
             Counts(d.group0, 1, 1);
         },
         26, 0, 2, 2, 5, 1},
        {"timber too thin", [](SlottedSample& d) { ZVDOM_SetDouble(d.balken, "b", 4); }, 44, 1, 2, 0, 4, 1},
        {"design of spacings with one fastener",
         [](SlottedSample& d) {
             ZVDOM_SetInt(d.anschluss, "Nachweis", 0);
             Counts(d.group0, 1, 1);
         },
         229, 1, 2, 2, 5, 1},
        {"rigid without distance", [](SlottedSample& d) { Rigid(d, 0); }, 45, 1, 2, 2, 4, 1},
        {"bolts", [](SlottedSample& d) { ZVDOM_SetInt(d.group0, "Typ", 0); }, 41, 0, 2, 2, 0, 1},
        {"plate out of the member", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "h", 300); }, 39, 0, 2, 1,
         6, 1},
        {"plate height not preferred", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "h", 210); }, 38, 0, 2,
         1, 6, 1},
        {"plate thickness not preferred", [](SlottedSample& d) { ZVDOM_SetDouble(d.blech, "b", 9); }, 38, 0,
         2, 1, 4, 1},
        {"share of permanent load",
         [](SlottedSample& d) {
             Code(d, 2, 3);
             ZVDOM_SetDouble(d.anschluss, "AnteilG", 1.5);
         },
         207, 1, 3, 0, 0, 0},
        {"groups too close in a case", [](SlottedSample& d) { Rigid(d, 10); }, 36, 1, 2, 2, 4, 1, 1},
        {"timber thin in a case",
         [](SlottedSample& d) {
             Code(d, 1);
             ZVDOM_SetDouble(d.balken, "b", 4);
         },
         172, 0, 2, 0, 4, 1, 2},
        {"spacing below its minimum", [](SlottedSample& d) { ZVDOM_SetDouble(d.group0, "aup", 3); }, 171, 1,
         2, 3, 0, 1, 1},
        {"end distance below its minimum", [](SlottedSample& d) { ZVDOM_SetDouble(d.group0, "arp", 3); }, 171,
         1, 2, 3, 1, 1, 2},
        {"no load",
         [](SlottedSample& d) {
             for (int i = 0; i < 2; ++i)
                 for (const char* k : {"Nb", "Qz", "My"}) ZVDOM_SetDouble(d.Load(i), k, 0);
         },
         3, 1, 3, 4, 0, 0},
        {"moment on one fastener",
         [](SlottedSample& d) {
             Counts(d.group0, 1, 1);
             ZVDOM_SetDouble(d.Load(0), "My", 1);
         },
         95, 1, 6, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const CPlausiMessageList list = Run(r.edit);
        EXPECT_TRUE(Holds(list, r)) << r.name << "\n" << check_rows::Describe(list);
    }
}

// The rows that need another material database or another kind of fastener.
TEST_F(SlottedCheck, MaterialAndGluedInRows) {
    const auto use = [this](const std::vector<SMaterialEdit>& edits) {
        std::ofstream(folders.install() + "/material.dat") << EditedMaterials(edits);
        ReopenMaterials();
    };
    const auto glued = [](double lad, double width) {
        return [lad, width](SlottedSample& d) {
            Code(d, 2, 1);                     // the German annex offers glued-in fasteners
            ZVDOM_SetInt(d.group0, "Typ", 3);  // "Eingeklebte Verbindungsmittel"
            ZVDOM_SetDouble(d.group0, "lad", lad);
            ZVDOM_SetDouble(d.balken, "b", width);
        };
    };
    // d = 12: l_min = max(0.5 · 144, 120)/10 = 12 cm; w = (b − 0.8)/2
    const Row rows[] = {
        {"glued in too short", glued(8, 40), 174, 1, 2, 2, 14, 1},
        {"glued in longer than the timber", glued(20, 30), 186, 1, 2, 2, 14, 1},
        {"minimum longer than the timber", glued(12, 16), 185, 1, 2, 2, 14, 1},
        {"hardwood", [](SlottedSample& d) { ZVDOM_SetString(d.balken, "Mat", "LH D 24"); }, 42, 0, 2, 0, 14,
         1},
    };
    for (const Row& r : rows) {
        const CPlausiMessageList list = Run(r.edit);
        EXPECT_TRUE(Holds(list, r)) << r.name << "\n" << check_rows::Describe(list);
    }
    use({{"NH C 24", "", "fmk"}});
    EXPECT_TRUE(Holds(Run({}), {"no bending strength", {}, 28, 1, 2, 0, 14, 1}));
    use({{"NH C 24", "", "ft0k"}});
    EXPECT_TRUE(Holds(Run({}), {"no tension strength", {}, 2, 1, 2, 0, 14, 1}));
    use({{"NH C 24", "KERTO S", ""}});
    EXPECT_TRUE(Holds(Run([](SlottedSample& d) { ZVDOM_SetString(d.balken, "Mat", "KERTO S"); }),
                      {"laminated veneer lumber", {}, 173, 0, 2, 0, 14, 1}));
}

// The weld limits of the clause's example: a 9 mm plate takes 2.5 to 6.3 mm.
TEST_F(SlottedCheck, WeldLimitsOfANineMillimetrePlate) {
    const Row weld{"weld", {}, 55, 1, 2, 1, 17, 1};
    for (const auto& [throat, fires] : {std::pair{2.0, true}, {7.0, true}, {3.0, false}}) {
        const double aw = throat;
        const CPlausiMessageList nine = Run([aw](SlottedSample& d) {
            ZVDOM_SetDouble(d.blech, "b", 9);
            ZVDOM_SetDouble(d.blech, "aw", aw);
        });
        EXPECT_EQ(Holds(nine, weld), fires) << aw;
    }
}

// Written directly into the document: a kind index beyond the slotted plate's list (current and
// older group format) is no fastener of the list, and the kind row fires, for group 1 of a hinge
// too; negative counts are read as 0, so "no fastener" (27) fires and "invalid count" (10) cannot.
TEST_F(SlottedCheck, KindBeyondTheListAndNegativeCounts) {
    const auto count = [](const CPlausiMessageList& list, int number) {
        return std::count_if(list.begin(), list.end(),
                             [&](const CPlausiMessages& m) { return m.m_strText == Text(number, 0); });
    };
    for (const int version : {1, 0}) {
        const CPlausiMessageList kinds = Run([version](SlottedSample& d) {
            ZVDOM_SetInt(d.group0, "Version", version);
            ZVDOM_SetInt(d.group0, "Typ", 99);
        });
        EXPECT_TRUE(Holds(kinds, {"kind beyond the list", {}, 18, 1, 2, 2, 0, 1}))
            << check_rows::Describe(kinds);
    }
    const CPlausiMessageList hinge = Run([](SlottedSample& d) {
        ZVDOM_SetInt(d.anschluss, "System", 2);
        ZVDOM_SetInt(d.group0, "Typ", 99);
        ZVDOM_SetInt(d.group1, "Typ", 99);
    });
    EXPECT_EQ(count(hinge, 18), 2) << check_rows::Describe(hinge);
    const CPlausiMessageList counts = Run([](SlottedSample& d) {
        ZVDOM_SetInt(d.group0, "AnzF", -3);
        ZVDOM_SetInt(d.group0, "AnzS", -2147483647);
    });
    EXPECT_EQ(count(counts, 10), 0) << check_rows::Describe(counts);
    EXPECT_EQ(count(counts, 27), 1) << check_rows::Describe(counts);
}

// A hinged joint never gets the distance rows; a hinge checks them for group 1 only.
TEST_F(SlottedCheck, DistanceRowsFollowTheRigidGroup) {
    const Row none{"no distance", {}, 45, 1, 2, 2, 4, 1};
    EXPECT_FALSE(Holds(Run({}), none));
    const CPlausiMessageList hinge = Run([](SlottedSample& d) {
        ZVDOM_SetInt(d.anschluss, "System", 2);
        Rigid(d, 0);
    });
    int count = 0;
    for (const CPlausiMessages& m : hinge) count += m.m_strText == Text(45, 0);
    EXPECT_EQ(count, 1) << check_rows::Describe(hinge);
}

// The end distance of the shipped lap joint and slotted plate (dowels d = 12 mm, Table 8.5) as
// stored: with tension in any load case the loaded end's a3,t = max(7 d, 80 mm) = 8.4 cm; with
// compression in every case (α ≤ atan(8 / 40) = 11.3° off the grain, β within 150°-210°) the
// unloaded end's a3,c = 3 d = 3.6 cm. Refused at the spacing grid's row 1, 1 mm below.
TEST_F(SlottedCheck, EndDistanceOfACompressedJointIsTheUnloadedEnds) {
    const struct {
        const char* sample;
        const char* group;
        int grid;
        double nb0, nb1, arp;
        bool refused;
    } cases[] = {
        {"lap_joint_h2.zvx", "Gruppe", 2, -18, -10, 3.6, false},
        {"lap_joint_h2.zvx", "Gruppe", 2, -18, -10, 3.5, true},
        {"lap_joint_h2.zvx", "Gruppe", 2, -18, 10, 3.6, true},
        {"lap_joint_h2.zvx", "Gruppe", 2, -18, 10, 8.3, true},
        {"lap_joint_h2.zvx", "Gruppe", 2, -18, 10, 8.4, false},
        {"slotted_plate_h5.zvx", "Gruppe", 3, -60, -40, 3.6, false},
        {"slotted_plate_h5.zvx", "Gruppe", 3, -60, -40, 3.5, true},
        {"slotted_plate_h5.zvx", "Gruppe", 3, 60, -40, 3.6, true},
        {"slotted_plate_h5.zvx", "Gruppe", 3, 60, -40, 8.3, true},
        {"slotted_plate_h5.zvx", "Gruppe", 3, 60, -40, 8.4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " Nb " + std::to_string(c.nb0) + " / " + std::to_string(c.nb1) +
                     ", a3 " + std::to_string(c.arp));
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + c.sample));
        ASSERT_NE(doc, 0);
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_0"), "Nb", c.nb0);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_1"), "Nb", c.nb1);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, c.group), "arp", c.arp);
        CAnschlussPlausi check;
        CPlausiMessageList messages;
        check.Check(input, input, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        // the slotted plate's sample keeps its note on the end plate; no error but the end's
        int refused = 0, elsewhere = 0;
        for (const CPlausiMessages& m : messages) {
            const bool spacing = m.m_strText.find(Text(171, 0)) != std::string::npos;
            refused += spacing && m.m_bError && m.m_nPage == 2 && m.m_nGrid == c.grid && m.m_nItem == 1;
            elsewhere += m.m_bError && (!spacing || m.m_nItem != 1);
        }
        EXPECT_EQ(refused > 0, c.refused) << check_rows::Describe(messages);
        EXPECT_EQ(elsewhere, 0) << check_rows::Describe(messages);
    }
}

}  // namespace
}  // namespace slotted_check
