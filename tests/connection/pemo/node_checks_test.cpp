/*
 * Checks which timber connection types the node checks offer at a node, on small frames that each
 * test writes to a model file and loads. Load stores the frame, replaces the checks object, sets
 * its type code, glulam test and design code, and calls Prepare. The tests then either call
 * Classify, which gives the codes or a reason for having none, or run a single check with the
 * node's signed member references. Passing checks append records to m_Selections, and most
 * assertions read those. The loaded model is not handed to the checks object, so a test that loads
 * another one has to call Prepare again before asking anything.
 */
#include "connection/pemo/pemo_node_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_store.h"
#include "tests/support/build_paths.h"
#include "tests/support/pemo_node_shapes.h"
#include "tests/support/pemo_test_env.h"

namespace {

using namespace pemo_shapes;

constexpr double kChecksPi = 3.14159265358979323846;

// Settings, records and the glulam test all live in the one checks object, which Load replaces. A
// test therefore changes settings after Load, and a record pointer or reference taken before a
// Load must not be used after it.
class PemoNodeChecks : public PemoTest {
protected:
    // the material database's answer stands in a table of its own test
    struct NamedGlulam final : CPemoGlulamTest {
        // rfind with start position 0 can match only at the front, so this is a prefix test: "GL
        // 24 h" is glulam and "NH C 24" is not. The integer argument plays no part in the answer.
        bool IsGlulam(int, const std::string& name) const override { return name.rfind("GL", 0) == 0; }
    } namedGlulam;

    // Loads the frame and prepares the checks as a dialog of that type code would.
    bool Load(const Frame& frame, int typeCode = -1) {
        // Each Load in a test writes to the same path, so a table loop overwrites the previous
        // shape instead of collecting files.
        const std::string path = Path("shape.pem");
        if (!frame.Write(path) || dbs_load_position(path.c_str(), 0) == -1) return false;
        // A fresh object drops the records, settings and member reads of an earlier Load. That is
        // why the type code and the glulam test are set again below, and why the loops may take
        // every record found to belong to the current case.
        checks = CPemoNodeChecks{};
        checks.m_Settings.typeCode = typeCode;
        checks.SetGlulamTest(namedGlulam);
        SPemoControl header;
        header.Load(1);
        // The design code has to be in the settings before the checks run, because the offered
        // types depend on it: the beam support gets 71 under EC5 but 73 under DIN 1052 Neu. An
        // unknown number leaves both settings at their defaults.
        PemoDesignCode(header.DesignCode(), checks.m_Settings.norm, checks.m_Settings.nad);
        checks.Prepare();
        return true;
    }
    // Returns the node's members as signed numbers: negative where the member ends at the node,
    // positive where it begins there. It copies them, so the list does not depend on the table
    // inside checks, and a node that no member meets gives an empty list.
    std::vector<int> Refs(int node) {
        const CK* ck = checks.NodeMembers(node);
        return ck ? ck->m_Members : std::vector<int>{};
    }

    // Declared after namedGlulam and so destroyed before it, which keeps the glulam test alive for
    // as long as the checks exist.
    CPemoNodeChecks checks;
};

// The classification of every node shape: the codes whose titles the module list shows.
struct ShapeCase {
    // The frame is a function so that it is built only when its case runs. The codes stand in the
    // order Classify returns them, since the vectors are compared element by element, and an empty
    // list means that no type fits and a reason is expected.
    const char* what;
    std::function<Frame()> frame;
    int node;
    std::vector<int> codes;
};

// The six values of a support or hinge stand in the order ux, uy, uz, rx, ry, rz, with kFixed for
// held and 0 for free. The arrays are captured by copy because the lambdas run after this function
// has returned.
std::vector<ShapeCase> ShapeCases() {
    const std::array<double, 6> ryRz = {0, 0, 0, 0, kFixed, kFixed};
    const std::array<double, 6> rz = {0, 0, 0, 0, 0, kFixed};
    const std::array<double, 6> pinned = {0, 0, kFixed, 0, 0, 0};
    const std::array<double, 6> fixedBase = {0, 0, kFixed, kFixed, 0, 0};
    return {
        {"hanger", [] { return Hanger(); }, 2, {1, 2, 4, 5}},
        {"hanger in a grillage", [] { return Hanger(2); }, 2, {2, 4, 5}},
        {"hanger whose hinge holds rz in a space frame",
         [] {
             // This case and the next differ only in the frame kind, 3 for space and 1 for plane.
             // A hinge holding rz costs the hanger code 1 in space but not in the plane frame.
             return Hanger(3, {kFixed, kFixed, kFixed, kFixed, 0, kFixed});
         },
         2,
         {2, 4, 5}},
        {"hanger whose hinge holds rz in a plane frame",
         [] {
             return Hanger(1, {kFixed, kFixed, kFixed, kFixed, 0, kFixed});
         },
         2,
         {1, 2, 4, 5}},
        {"hanger whose hinge frees ux",
         [] {
             return Hanger(3, {0, kFixed, kFixed, kFixed, 0, 0});
         },
         2,
         {2, 4, 5}},
        {"joint without hinges", [] { return Joint(); }, 2, {2, 4, 5}},
        {"joint with a hinge holding ry",
         [] {
             return Joint(1, 1, 1, {kFixed, kFixed, kFixed, kFixed, kFixed, 0});
         },
         2,
         {2, 4, 5}},
        {"joint with an older hinge of -1",
         [] {
             // Must give the same codes as the kFixed hinge above it. If -1 were read as free, ux
             // would be free as well and the joint would offer nothing, as in the case with ux
             // freed.
             return Joint(1, 1, 1, {-1, -1, -1, -1, -1, 0});
         },
         2,
         {2, 4, 5}},
        {"joint with a hinge freeing ry and rz",
         [] {
             return Joint(1, 1, 1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
         },
         2,
         {}},
        {"joint with a hinge freeing ux",
         [] {
             return Joint(1, 1, 1, {0, kFixed, kFixed, kFixed, kFixed, kFixed});
         },
         2,
         {}},
        {"turned pair, one turned", [] { return Joint(1, 3); }, 2, {2, 4, 5}},
        {"turned pair, none turned", [] { return Joint(1, 2); }, 2, {}},
        {"turned pair, both turned", [] { return Joint(4, 3); }, 2, {}},
        {"end of a joint's member", [] { return Joint(); }, 1, {}},
        {"glulam corner", [] { return GlulamCorner(); }, 2, {3}},
        {"solid timber corner", [] { return GlulamCorner(kSolid); }, 2, {}},
        {"narrow glulam corner", [] { return GlulamCorner(kGlulam, 34.0); }, 2, {}},
        {"corner with a square beam", [] { return GlulamCorner(kGlulam, 40.0, 0.0); }, 2, {}},
        {"plate at a support holding ry and rz", [ryRz] { return PlateAtSupport(ryRz); }, 2, {5, 10}},
        {"plate at a support holding rz", [rz] { return PlateAtSupport(rz); }, 2, {5, 10}},
        {"plate at a support 0.3 rad in plan", [ryRz] { return PlateAtSupport(ryRz, 0.3); }, 2, {10}},
        {"plate at a support with its own axes",
         [ryRz] { return PlateAtSupport(ryRz, 0.0, true); },
         2,
         {5, 10}},
        {"plate at a support with turned axes",
         [ryRz] {
             // Own axes alone change nothing, as the case above shows; it is the turn of 30 that
             // removes code 5, while code 10 stays.
             return PlateAtSupport(ryRz, 0.0, true, {0, 0, 30});
         },
         2,
         {10}},
        {"step joint at 45 degrees", [] { return StepJoint(45.0); }, 2, {6}},
        {"step joint with a second main member", [] { return StepJoint(45.0, true); }, 2, {2, 4, 5, 6}},
        {"strut along the main member", [] { return StepJoint(0.0); }, 2, {}},
        {"strut square to the main member", [] { return StepJoint(90.0); }, 2, {}},
        {"beam support, EC5", [] { return BeamSupport(); }, 2, {2, 4, 5, 71}},
        {"beam support, EC5 with annex", [] { return BeamSupport(90.0, 1100); }, 2, {2, 4, 5, 71, 73}},
        {"beam support 2 degrees off square", [] { return BeamSupport(92.0, 1100); }, 2, {2, 4, 5, 73}},
        {"beam support, DIN 1052 Neu", [] { return BeamSupport(90.0, 200); }, 2, {2, 4, 5, 73}},
        {"tenon too deep, DIN 1052 Neu", [] { return BeamSupport(90.0, 200, 24.0, 36.0); }, 2, {2, 4, 5}},
        {"beam support, SIA", [] { return BeamSupport(90.0, 300); }, 2, {2, 4, 5, 73}},
        {"beam ending on a support", [] { return BeamOnSupport(false); }, 2, {72, 74, 10}},
        {"beam ending on a support, DIN 1052 Neu",
         [] {
             return BeamOnSupport(false, false, {0, 0, kFixed, 0, 0, 0}, 200);
         },
         2,
         {72, 10}},
        {"beam through a support", [] { return BeamOnSupport(true); }, 2, {2, 4, 5, 72}},
        {"beam on a column", [] { return BeamOnSupport(false, true); }, 2, {72, 74}},
        {"plane ridge", [] { return Ridge(1); }, 2, {81}},
        {"plane ridge, far ends on one side", [] { return Ridge(1, true); }, 2, {}},
        {"plane ridge, rafters of another depth",
         [] {
             // Paired with the next case: rafters that differ from the usual depth still make a
             // ridge, while a differing width rules it out.
             return Ridge(1, false, {kFixed, kFixed, kFixed, kFixed, 0, 0}, 30.0);
         },
         2,
         {81}},
        {"plane ridge, rafters of another width",
         [] {
             return Ridge(1, false, {kFixed, kFixed, kFixed, kFixed, 0, 0}, 24.0, 14.0);
         },
         2,
         {}},
        {"space ridge", [] { return Ridge(3); }, 2, {81}},
        {"space ridge hinge holding rz",
         [] {
             return Ridge(3, false, {kFixed, kFixed, kFixed, kFixed, 0, kFixed});
         },
         2,
         {}},
        {"plane ridge hinge holding rz",
         [] {
             return Ridge(1, false, {kFixed, kFixed, kFixed, kFixed, 0, kFixed});
         },
         2,
         {81}},
        {"ridge in a grillage", [] { return Ridge(2); }, 2, {}},
        {"space ridge, rafters both beginning", [] { return RidgeBothStarting(); }, 2, {81}},
        {"collar beam", [] { return CollarBeam(); }, 2, {2, 4, 5, 82}},
        {"collar beam, upper rafter part first", [] { return CollarBeam(false, true); }, 2, {2, 4, 5, 82}},
        {"collar beam at a hinged rafter", [] { return CollarBeam(true); }, 2, {}},
        {"collar beam at a bent rafter", [] { return CollarBeam(false, false, 1.0); }, 2, {}},
        {"pinned column base", [pinned] { return ColumnBase(pinned); }, 1, {91, 92, 10}},
        {"fixed column base", [fixedBase] { return ColumnBase(fixedBase); }, 1, {92, 10}},
        {"column hanging from the support", [pinned] { return ColumnBase(pinned, false); }, 1, {10}},
        {"column base with turned axes",
         [pinned] {
             return ColumnBase(pinned, true, true, {0, 0, 30});
         },
         1,
         {10}},
        {"column base with its own axes",
         [pinned] { return ColumnBase(pinned, true, true); },
         1,
         {91, 92, 10}},
        {"column base, SIA",
         [pinned] {
             // Under design code 300 even code 10 disappears, although the column and its support
             // are those of the pinned base that otherwise gets 91, 92 and 10.
             return ColumnBase(pinned, true, false, {0, 0, 0}, 300);
         },
         1,
         {}},
        {"column base, EC5 with annex",
         [pinned] {
             return ColumnBase(pinned, true, false, {0, 0, 0}, 1100);
         },
         1,
         {91, 92, 10}},
        {"glued rods in a grillage, support holding rx",
         [] {
             // The same support is tried in a grillage and in a plane frame. Holding rx is enough
             // for code 92 only in the plane frame.
             return ColumnBase({0, 0, 0, kFixed, 0, 0}, true, false, {0, 0, 0}, 100, 2);
         },
         1,
         {10}},
        {"glued rods in a plane frame, support holding rx",
         [] {
             return ColumnBase({0, 0, 0, kFixed, 0, 0}, true, false, {0, 0, 0}, 100, 1);
         },
         1,
         {92}},
    };
}

// Runs with type code -1, so all checks take part and a code too many fails a case just as a
// missing one does.
TEST_F(PemoNodeChecks, EveryShapeGetsItsTypes) {
    for (const ShapeCase& c : ShapeCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(c.frame()));
        const std::vector<int>& expected = c.codes;
        const SPemoNodeClass result = checks.Classify(c.node);
        EXPECT_EQ(result.codes, expected);
        // A reason is given exactly when no code is found, so a caller can tell the two outcomes
        // apart by either field.
        EXPECT_EQ(result.reason.empty(), !expected.empty()) << result.reason;
        // one selection record per passing check, of its node
        for (const CAuswahldaten& s : checks.m_Selections) EXPECT_EQ(s.Node(), c.node);
        for (const int code : expected) {
            EXPECT_NE(FindSelection(checks.m_Selections, c.node, code), nullptr) << code;
            // Both lookups must return the same address, not merely equal records: Selection uses
            // the node's own range, and FindSelection is given the whole list.
            EXPECT_EQ(checks.Selection(c.node, code), FindSelection(checks.m_Selections, c.node, code))
                << code;
        }
    }
}

// Every code of every type is reached through the table: a dialog of that code alone offers
// it at a node of the shape it fits, and its record.
TEST_F(PemoNodeChecks, EveryCodeIsCheckedForADialogOfItsOwn) {
    const std::vector<ShapeCase> shapes = ShapeCases();
    std::set<int> families;
    for (const SPemoConnectionType& t : PemoConnectionTypes()) {
        SCOPED_TRACE(t.title);
        // Takes the first shape that lists the code. For 81 that is the plane ridge, which is then
        // loaded for a dialog of code 81 alone and must yield exactly that code.
        const auto fits = std::find_if(shapes.begin(), shapes.end(), [&t](const ShapeCase& c) {
            return std::find(c.codes.begin(), c.codes.end(), t.code) != c.codes.end();
        });
        // Has to stop the test here, because fits is dereferenced on the next line and end() must
        // not be.
        ASSERT_NE(fits, shapes.end()) << "a shape of every code";
        ASSERT_TRUE(Load(fits->frame(), t.code));
        EXPECT_EQ(checks.Classify(fits->node).codes, std::vector<int>{t.code}) << fits->what;
        EXPECT_NE(FindSelection(checks.m_Selections, fits->node, t.code), nullptr);
        families.insert(t.family);
    }
    // The set counts a family once however many codes it has, so this fails if an entry of
    // kConnectionTypes has no code that the loop reached.
    EXPECT_EQ(families.size(), std::size(kConnectionTypes));
}

TEST_F(PemoNodeChecks, ADialogForOneTypeRunsOnlyItsChecks) {
    struct Case {
        int typeCode;
        std::vector<int> codes;
    };
    // The hanger fits 1, 2, 4 and 5. A dialog for one of them gets that one, a dialog for 8 or 71
    // gets nothing, and -1 gets all four.
    const Case cases[] = {{1, {1}}, {2, {2}}, {5, {5}}, {8, {}}, {71, {}}, {-1, {1, 2, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        ASSERT_TRUE(Load(Hanger(), c.typeCode));
        EXPECT_EQ(checks.Classify(2).codes, c.codes);
    }
    // A dialog may also ask for a whole group: type code 8 finds the ridge, whose own code is 81.
    // With 92 the column base gives only 92, although it would fit 91 and 10 too, and only one
    // record is written.
    ASSERT_TRUE(Load(Ridge(1), 8));
    EXPECT_EQ(checks.Classify(2).codes, std::vector<int>{81});
    ASSERT_TRUE(Load(ColumnBase({0, 0, kFixed, 0, 0, 0}), 92));
    EXPECT_EQ(checks.Classify(1).codes, std::vector<int>{92});
    EXPECT_EQ(checks.m_Selections.size(), 1u);
}

TEST_F(PemoNodeChecks, TheHangerRecordHoldsBeamPartsAndHangerInTheirSlots) {
    ASSERT_TRUE(Load(Hanger()));
    // Set after Load, which would otherwise reset them. The check copies these settings into the
    // record, so the values compared below show which setting landed in which field.
    checks.m_Settings.resultKinds = 1;
    checks.m_Settings.resultKind = 1;
    checks.m_Settings.loadCase = 2;
    checks.m_Settings.axisY = false;
    // Calling the check directly instead of Classify leaves a single record, so back() is certain
    // to be the hanger's.
    ASSERT_TRUE(checks.CheckHanger(2, Refs(2)));
    const CAuswahldaten& s = checks.m_Selections.back();
    EXPECT_EQ(s.m_strType, "1");
    EXPECT_EQ(s.m_nMembers, 3);
    EXPECT_EQ(s.m_Stab[0]->Number(), 1);
    EXPECT_EQ(s.m_Stab[1]->Number(), 2);
    EXPECT_EQ(s.m_Stab[2]->Number(), 3);
    // The node's references are -1, 2 and 3: member 1 ends at the node and gives false, member 2
    // begins there and gives true.
    EXPECT_FALSE(s.m_bStartsAtNode[0]);
    EXPECT_TRUE(s.m_bStartsAtNode[1]);
    EXPECT_EQ(s.m_strMaterial[2], "GL 24 h");
    EXPECT_EQ(s.m_Quer[2]->Width(), 12.0);
    EXPECT_EQ(s.m_nFeuchte, 0);
    EXPECT_FALSE(s.m_bRightAngle);
    EXPECT_EQ(s.m_nResultKinds, 1);
    EXPECT_EQ(s.m_nResultKind, 1);
    EXPECT_EQ(s.m_nLoadCase, 2);
    EXPECT_FALSE(s.m_bAxisY);
    EXPECT_EQ(s.m_nNorm, 2);
}

TEST_F(PemoNodeChecks, AHangerTurnedAQuarterNeedsItsDepthAsTheBeamsWidth) {
    struct Case {
        double hangerWidth, hangerDepth;
        bool passes;
    };
    for (const Case& c : {Case{24.0, 12.0, true}, Case{12.0, 24.0, false}}) {
        Frame f = Hanger();
        f.Section(5, kGlulam, c.hangerWidth, c.hangerDepth, 206, 1);
        // Nodes 5 to 8 form a second hanger in the same model. Refs(5) names only members 5, 6 and
        // 7, so the frame's original hanger at node 2 does not take part.
        f.Node(5, 5, 0, 0).Node(6, 0, 0, 0).Node(7, 10, 0, 0).Node(8, 5, 0, 3);
        // The twist of a quarter turn exchanges the sides the beam sees. A 24 by 12 hanger turns
        // its depth of 12 across the beam and passes; a 12 by 24 one turns 24 across it and fails.
        f.Member(5, 6, 5).Member(6, 5, 7).Member(7, 5, 8,
                                                 {.section = 5, .startHinge = 1, .twist = kChecksPi / 2});
        ASSERT_TRUE(Load(f));
        EXPECT_EQ(checks.CheckHanger(5, Refs(5)), c.passes) << c.hangerWidth;
        // A failed check writes no record, and after a fresh Load the list would then be empty, so
        // back() may be read only on success.
        if (c.passes) {
            EXPECT_TRUE(checks.m_Selections.back().m_bRightAngle);
        }
    }
}

TEST_F(PemoNodeChecks, TheRecordsOfAModelShareTheBytesTheyHaveInCommon) {
    // a beam over four nodes: the joints 2 and 3 fit three types each
    Frame f(3);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 15, 0, 0);
    f.Member(1, 1, 2).Member(2, 2, 3).Member(3, 3, 4);
    ASSERT_TRUE(Load(f));
    ASSERT_EQ(checks.Classify(2).codes, (std::vector<int>{2, 4, 5}));
    ASSERT_EQ(checks.Classify(3).codes, (std::vector<int>{2, 4, 5}));
    // Two nodes with three codes each. Records 0 to 2 belong to node 2 and 3 to 5 to node 3, in
    // the order of the Classify calls; the indexes below rely on it.
    ASSERT_EQ(checks.m_Selections.size(), 6u);
    const CAuswahldaten& first = checks.m_Selections[0];
    for (std::size_t i = 1; i < 3; ++i) {
        const CAuswahldaten& other = checks.m_Selections[i];
        EXPECT_TRUE(other.m_Knot.SharedWith(first.m_Knot)) << i;
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_TRUE(other.m_Stab[k].SharedWith(first.m_Stab[k])) << i << k;
            EXPECT_TRUE(other.m_Quer[k].SharedWith(first.m_Quer[k])) << i << k;
        }
    }
    // node 3's first member is node 2's second, and all members have one section and material
    const CAuswahldaten& next = checks.m_Selections[3];
    EXPECT_EQ(next.Node(), 3);
    EXPECT_FALSE(next.m_Knot.SharedWith(first.m_Knot));
    EXPECT_EQ(next.m_Knot->Number(), 3);
    EXPECT_TRUE(next.m_Stab[0].SharedWith(first.m_Stab[1]));
    EXPECT_FALSE(next.m_Stab[1].SharedWith(first.m_Stab[1]));
    EXPECT_EQ(next.m_Stab[1]->Number(), 3);
    EXPECT_TRUE(next.m_Quer[1].SharedWith(first.m_Quer[0]));
    EXPECT_TRUE(next.m_Mate[1].SharedWith(first.m_Mate[0]));
    // what a joint leaves unfilled holds nothing and reads zero
    EXPECT_TRUE(first.m_Stab[2].SharedWith(TPemoBlock<SPemoDozo>{}));
    EXPECT_EQ(first.m_Stab[2]->Number(), 0);
    EXPECT_EQ(first.m_Gele[0]->Value(0), 0.0);

    // a record changed afterwards keeps the others as they were
    CAuswahldaten& changed = checks.m_Selections[1];
    // Edit has to detach this record's block from the shared one before it is written. Without
    // that copy the 99 would also show up in records 0 and 2, which hold the same member.
    changed.m_Stab[0].Edit().SetNumber(99);
    EXPECT_EQ(changed.m_Stab[0]->Number(), 99);
    EXPECT_EQ(first.m_Stab[0]->Number(), 1);
    EXPECT_EQ(checks.m_Selections[2].m_Stab[0]->Number(), 1);
}

// A node's records are found by its own range; what the checks read of one model or one
// classification never answers for another.
TEST_F(PemoNodeChecks, ANodesRecordsAreFoundWithoutTheOthersAndNothingReadIsKeptTooLong) {
    Frame f(3);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 15, 0, 0);
    f.Member(1, 1, 2).Member(2, 2, 3).Member(3, 3, 4);
    ASSERT_TRUE(Load(f));
    EXPECT_EQ(checks.Selection(2, 2), nullptr) << "not classified yet";
    // Node 3 is classified before node 2 on purpose, so the records are not in node order and a
    // lookup that assumed ascending nodes would miss them.
    ASSERT_EQ(checks.Classify(3).codes, (std::vector<int>{2, 4, 5}));
    ASSERT_EQ(checks.Classify(2).codes, (std::vector<int>{2, 4, 5}));
    for (const int node : {2, 3})
        for (const int code : {2, 4, 5}) {
            const CAuswahldaten* rec = checks.Selection(node, code);
            ASSERT_NE(rec, nullptr) << node << code;
            EXPECT_EQ(rec, FindSelection(checks.m_Selections, node, code));
            EXPECT_EQ(rec->Node(), node);
        }
    EXPECT_EQ(checks.Selection(2, 1), nullptr) << "a code the node does not fit";
    EXPECT_EQ(checks.Selection(1, 2), nullptr) << "a node that fits nothing";
    // classified again, a node keeps its first records
    const CAuswahldaten* first = checks.Selection(3, 4);
    ASSERT_EQ(checks.Classify(3).codes, (std::vector<int>{2, 4, 5}));
    // Compares addresses: classifying again must neither replace the record nor move it.
    EXPECT_EQ(checks.Selection(3, 4), first);
    // Destroys the records, so the pointer in first must not be read from here on.
    checks.ClearSelections();
    EXPECT_EQ(checks.m_Selections.size(), 0u);
    EXPECT_EQ(checks.Selection(3, 4), nullptr);

    // the same numbers in another model, read by the same checks after Prepare: its members
    // are of another section, and the node that was a joint is now a support
    Frame g(3);
    g.Section(2, kGlulam, 14.0, 30.0);
    g.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0).Node(4, 15, 0, 0);
    g.Member(1, 1, 2, {.section = 2}).Member(2, 2, 3, {.section = 2});
    const std::string path = Path("other.pem");
    ASSERT_TRUE(g.Write(path));
    ASSERT_NE(dbs_load_position(path.c_str(), 0), -1);
    // The checks object is the old one this time, so Prepare alone has to discard what was read of
    // the first model. Otherwise member 2 would still answer with its former section instead of
    // the width of 14.
    checks.Prepare();
    const CPemoNodeChecks::SMember* m = checks.ReadMember(-2, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->quer.Width(), 14.0);
    // however many a node's checks read, what they read stays where it is until the next node
    constexpr int kRefs[] = {1, -1, 2, -2};
    // Holds the addresses of 48 reads, four references for each of twelve nodes. If the storage
    // behind ReadMember moved while growing, the earlier pointers would no longer hold what the
    // loop below expects.
    std::vector<const CPemoNodeChecks::SMember*> read;
    for (int byNode = 0; byNode < 12; ++byNode)
        for (const int ref : kRefs) read.push_back(checks.ReadMember(ref, byNode));
    // Entry 3 is reference -2 with node 0, the same request that gave m, so the same address has
    // to come back.
    EXPECT_EQ(read[3], m) << "read before, not again";
    for (std::size_t i = 0; i < read.size(); ++i) {
        ASSERT_NE(read[i], nullptr) << i;
        EXPECT_EQ(read[i]->ref, kRefs[i % 4]) << i;
        // member 1 ends at node 2, member 2 at node 3
        const int byNode = static_cast<int>(i / 4), endNode = kRefs[i % 4] * kRefs[i % 4] == 1 ? 2 : 3;
        // With node 0 the sign of the reference decides, so -1 is at its end. With a real node the
        // sign is ignored: reference 1 asked by node 2 is at its end because member 1 ends there.
        // Squaring the reference picks member 1 for both signs.
        EXPECT_EQ(read[i]->atEnd, byNode == 0 ? kRefs[i % 4] < 0 : byNode == endNode) << i;
        EXPECT_EQ(read[i]->materialName, "GL 24 h") << i;
    }
    // Node 3 is now just the end of member 2, so the joint codes it had in the first model must
    // not come back.
    EXPECT_NE(checks.Classify(3).codes, (std::vector<int>{2, 4, 5}));
    ASSERT_EQ(checks.Classify(2).codes, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(checks.Selection(2, 4)->m_Quer[0]->Depth(), 30.0);
}

TEST_F(PemoNodeChecks, AJointOfThreeDropsTheHingedMemberAndOneOfTwoFails) {
    Frame f = Joint();
    f.Condition(2, AllHeld());
    f.Member(3, 2, 4, {.startHinge = 2});  // a hinged post on the joint
    ASSERT_TRUE(Load(f));
    ASSERT_TRUE(checks.CheckMemberJoint("4", 2, Refs(2)));
    // Three members meet here, and the record must hold 1 and 2 as the joined pair, leaving out
    // the post with the hinge.
    EXPECT_EQ(checks.m_Selections.back().m_Stab[0]->Number(), 1);
    EXPECT_EQ(checks.m_Selections.back().m_Stab[1]->Number(), 2);
    // The text passed as first argument becomes the record's type, so one check serves several
    // joint codes.
    EXPECT_EQ(checks.m_Selections.back().m_strType, "4");
    // the joint turned: exchanged sizes with exactly one turned section
    ASSERT_TRUE(Load(Joint(1, 3)));
    ASSERT_TRUE(checks.CheckMemberJoint("2", 2, Refs(2)));
    EXPECT_TRUE(checks.m_Selections.back().m_bRightAngle);
}

TEST_F(PemoNodeChecks, ThePlateAtASupportFindsItsVariant) {
    struct Case {
        std::array<double, 6> support;
        double plan;
        bool kosy;
        int variant;  // 0 fails
    };
    // With the member along x, holding ry and rz gives variant 1, ry alone 2 and rz alone 3. At a
    // quarter turn in plan rx takes the place of ry, giving 4 and 5; a half turn counts like none.
    // A support with its own axes adds 6, so 1 becomes 7 and 3 becomes 9.
    const Case cases[] = {
        {{0, 0, 0, 0, kFixed, kFixed}, 0.0, false, 1},
        {{0, 0, 0, 0, kFixed, 0}, 0.0, false, 2},
        {{0, 0, 0, 0, 0, kFixed}, 0.0, false, 3},
        {{0, 0, 0, 0, 0, 0}, 0.0, false, 0},
        {{0, 0, 0, kFixed, 0, kFixed}, kChecksPi / 2, false, 4},
        {{0, 0, 0, kFixed, 0, 0}, kChecksPi / 2, false, 5},
        {{0, 0, 0, 0, 0, kFixed}, kChecksPi, false, 3},
        {{0, 0, 0, 0, 0, kFixed}, 0.3, false, 0},
        {{0, 0, 0, 0, kFixed, kFixed}, 0.0, true, 7},
        {{0, 0, 0, 0, 0, kFixed}, 0.0, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        ASSERT_TRUE(Load(PlateAtSupport(c.support, c.plan, c.kosy)));
        EXPECT_EQ(checks.CheckPlateAtSupport(2, Refs(2)), c.variant != 0);
        // A failed case has written no record to compare.
        if (c.variant == 0) continue;
        const CAuswahldaten& s = checks.m_Selections.back();
        EXPECT_EQ(s.m_nVariant, c.variant);
        // The member goes into slot 1, not slot 0, and its support into the first m_Gele slot.
        EXPECT_EQ(s.m_Stab[1]->Number(), 1);
        EXPECT_EQ(s.m_Gele[0]->Number(), 1);
        EXPECT_TRUE(s.m_bStartsAtNode[1]);
    }
}

TEST_F(PemoNodeChecks, TheStepJointStoresTheStrutsAcuteAngle) {
    for (const bool second : {false, true}) {
        ASSERT_TRUE(Load(StepJoint(45.0, second)));
        ASSERT_TRUE(checks.CheckStepJoint(2, Refs(2)));
        const CAuswahldaten& s = checks.m_Selections.back();
        EXPECT_NEAR(s.m_dSlotAngle[0], kChecksPi / 4, 1e-12);
        EXPECT_EQ(s.m_Stab[0]->Number(), 2);  // the strut
        EXPECT_EQ(s.m_Stab[2]->Number(), 1);  // the first main member
        EXPECT_EQ(s.m_nMembers, second ? 3 : 2);
        // The used slots need not be contiguous. With one main member slots 0 and 2 are filled and
        // slot 1 is empty, so m_nMembers is 2 although slot 2 is in use; code reading the record
        // has to go by m_bSlotUsed.
        EXPECT_TRUE(s.m_bSlotUsed[0]);
        EXPECT_EQ(s.m_bSlotUsed[1], second);
        EXPECT_TRUE(s.m_bSlotUsed[2]);
        EXPECT_FALSE(s.m_bSlotUsed[3]);
    }
}

TEST_F(PemoNodeChecks, TheCollarBeamEndsUpInSlotThreeWithTheUpperRafterInSlotTwo) {
    for (const bool upperFirst : {false, true}) {
        ASSERT_TRUE(Load(CollarBeam(false, upperFirst)));
        ASSERT_TRUE(checks.CheckCollarBeam(2, Refs(2)));
        const CAuswahldaten& s = checks.m_Selections.back();
        // The slots follow the geometry and not the member numbers. When the upper rafter part is
        // member 1, slot 0 must still hold the lower part, which is then member 2.
        const int lower = upperFirst ? 2 : 1, upper = upperFirst ? 1 : 2;
        EXPECT_EQ(s.m_Stab[0]->Number(), lower);
        EXPECT_EQ(s.m_Stab[1]->Number(), upper);
        EXPECT_EQ(s.m_Stab[2]->Number(), 3);
        EXPECT_EQ(s.m_Gele[2]->Number(), 1);
    }
}

// Indexes of the model are checked before use: a node whose records are missing is not
// offered, and the reason says which record.
TEST_F(PemoNodeChecks, MissingRecordsKeepANodeOutWithTheReason) {
    struct Case {
        const char* what;
        // Changes the sound joint in place before it is written, so each case differs from a
        // working node only by its damage.
        std::function<void(Frame&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"a section the model does not hold", [](Frame& f) { f.Member(3, 2, 4, {.section = 77}); },
         "member 3: cross-section 77 is missing"},
        {"a material the model does not hold",
         [](Frame& f) {
             // The section itself exists here and only its material is missing, so the reason
             // names the section. The lookup goes from member to section to material and reports
             // the link that breaks.
             f.Section(8, 99, 12.0, 24.0);
             f.Member(3, 2, 4, {.section = 8});
         },
         "cross-section 8: material 99 is missing"},
        {"a service class outside 1 to 3",
         [](Frame& f) {
             f.Material(9, 102, "GL 28 h", 7);
             f.Section(8, 9, 12.0, 24.0);
             f.Member(3, 2, 4, {.section = 8});
         },
         "material 9: service class 7 is not 1, 2 or 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f = Joint();
        c.damage(f);
        ASSERT_TRUE(Load(f));
        const SPemoNodeClass result = checks.Classify(2);
        EXPECT_TRUE(result.codes.empty());
        EXPECT_EQ(result.reason, c.reason);
        // A node that is refused must not leave a partly filled record behind either.
        EXPECT_TRUE(checks.m_Selections.empty());
    }
}

TEST_F(PemoNodeChecks, SectionCountsAndMemberReferencesOutOfRangeAreRefused) {
    ASSERT_TRUE(Load(Joint()));
    const auto missing = [this](int ref) {
        // Starts with a text of its own to show that ReadMember also clears the reason on success:
        // member 1 has to return an empty string, not "not asked".
        std::string why = "not asked";
        const CPemoNodeChecks::SMember* m = checks.ReadMember(ref, 0, &why);
        EXPECT_EQ(m == nullptr, !why.empty()) << ref;
        return why;
    };
    EXPECT_EQ(missing(0), "member reference 0 has no member record");
    // The sign only tells which end is meant, so -3 asks for member 3, which this joint does not
    // have. The very large reference must be refused in the same way before it serves as an index.
    EXPECT_EQ(missing(-3), "member reference -3 has no member record");
    EXPECT_EQ(missing(2'000'000'000), "member reference 2000000000 has no member record");
    EXPECT_EQ(missing(1), "");
    EXPECT_EQ(missing(0), "member reference 0 has no member record") << "asked again, the same answer";
    // a count beyond the record or below one
    for (const int count : {0, -1, 9, 1'000'000}) {
        Frame f = Joint();
        // Sets the member's fields one by one at their byte offsets, so that the count can take
        // values that do not match the record. Start 2 and end 4 make it meet node 2, where
        // Classify then has to refuse it.
        f.file.Record("DOZO", 3, 200)
            .I32("number", 0, 3)
            .I32("start", 4, 2)
            .I32("end", 8, 4)
            .I32("count", 20, count);
        // Load replaces the checks object, yet the lambda still asks the right one because it
        // captured the fixture and not the object's former contents.
        ASSERT_TRUE(Load(f));
        EXPECT_EQ(missing(3), "member 3 has " + std::to_string(count) + " cross-section entries");
        EXPECT_TRUE(checks.Classify(2).codes.empty());
    }
}

TEST_F(PemoNodeChecks, AHingeNumberWithoutItsRecordNeverPassesAsFree) {
    // the ridge needs a free ry at the hinge: a missing record read as zeros would look free
    Frame f(1);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, -2).Node(3, 10, 0, 0);
    // No condition 42 is written to the model. The rafters otherwise rise from both sides to node
    // 2, z pointing down, as a plane ridge does.
    f.Member(1, 1, 2, {.endHinge = 42}).Member(2, 2, 3);
    ASSERT_TRUE(Load(f));
    EXPECT_FALSE(checks.CheckRidge(2, Refs(2)));
    // the collar beam likewise
    Frame c(3);
    // Nodes 1, 2 and 3 lie on one line, so the rafter is straight, and member 3 runs level from
    // node 2. A bent rafter would be refused for its shape and prove nothing about the hinge.
    c.Node(1, 0, 0, 0).Node(2, 2, 0, -2).Node(3, 4, 0, -4).Node(4, 8, 0, -2);
    c.Member(1, 1, 2).Member(2, 2, 3).Member(3, 2, 4, {.startHinge = 42});
    ASSERT_TRUE(Load(c));
    EXPECT_FALSE(checks.CheckCollarBeam(2, Refs(2)));
}

TEST_F(PemoNodeChecks, TheNodeMemberTableFollowsTheMembersOrder) {
    ASSERT_TRUE(Load(Hanger()));
    ASSERT_EQ(checks.m_NodeMembers.size(), 4u);
    EXPECT_EQ(checks.m_NodeMembers[0].m_nNode, 1);
    EXPECT_EQ(checks.m_NodeMembers[1].m_nNode, 2);
    EXPECT_EQ(checks.m_NodeMembers[1].m_Members, (std::vector<int>{-1, 2, 3}));
    EXPECT_EQ(checks.m_NodeMembers[3].m_nNode, 4);
    EXPECT_EQ(checks.NodeMembers(99), nullptr);
    EXPECT_EQ(checks.Classify(99).reason, "no member meets the node");
    // Positions count from 1: node 4 is at index 3 of the table and at position 4.
    EXPECT_EQ(checks.NodePosition(4), 4);
}

TEST_F(PemoNodeChecks, DesignCodeNumbersOfTheModel) {
    struct Case {
        int number, norm, nad;
        bool known;
    };
    // The hundreds choose the norm: 1 gives 2, 2 gives 1 and 3 gives 3. A leading thousand sets
    // the annex, so 1105 gives norm 2 with nad 1.
    const Case cases[] = {{100, 2, 0, true},  {199, 2, 0, true},  {200, 1, 0, true}, {300, 3, 0, true},
                          {1105, 2, 1, true}, {405, 7, 7, false}, {0, 7, 7, false},  {-100, 7, 7, false}};
    for (const Case& c : cases) {
        // The 7 is a value no known code yields, so finding it again proves that an unknown number
        // such as 405 left both outputs untouched.
        int norm = 7, nad = 7;
        EXPECT_EQ(PemoDesignCode(c.number, norm, nad), c.known) << c.number;
        EXPECT_EQ(norm, c.norm) << c.number;
        EXPECT_EQ(nad, c.nad) << c.number;
    }
}

TEST_F(PemoNodeChecks, TheMaterialDatabaseTellsGlulamFromSolidTimber) {
    EXPECT_FALSE(PemoMaterialIsGlulam(2, "GL 24 h")) << "no database installed";
    // The first query ran without the file, so the ones after the copy also show that a failed
    // lookup is not remembered. ZEV_INSTALL_DIR must be set by now, since a string cannot be built
    // from a null pointer.
    std::filesystem::copy_file(SourcePath("data/material.dat"),
                               std::string(std::getenv("ZEV_INSTALL_DIR")) + "/material.dat");
    EXPECT_TRUE(PemoMaterialIsGlulam(2, "GL 24 h"));
    EXPECT_FALSE(PemoMaterialIsGlulam(2, "NH C 24"));
    EXPECT_FALSE(PemoMaterialIsGlulam(2, "unbekannt"));
    ASSERT_TRUE(Load(GlulamCorner()));
    // Has to come after Load, which installs the name-based test; set earlier, the database would
    // never be asked.
    checks.SetGlulamTest(PemoMaterialDatabaseGlulam());
    EXPECT_EQ(checks.Classify(2).codes, std::vector<int>{3});
}

}  // namespace
