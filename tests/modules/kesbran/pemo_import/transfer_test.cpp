#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/design/formed_part.h"
#include "modules/kesbran/pemo_import/new_position.h"
#include "modules/kesbran/pemo_import/node_transfer.h"
#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/schlitz.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"
#include "tests/modules/kesbran/pemo_import/import_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Member 1 (records from 1), member 2 (from 11), member 3 (from 21), load case 1 of the
// medium-term class: N, Vy, Vz, Mt, My, Mz at each start and end.
class PemoTransferTest : public PemoImportTest {
protected:
    void SetUp() override {
        PemoImportTest::SetUp();
        LoadCase(1, 2);
        Forces(1, 1, 1, {1, 2, 3, 4, 5, 6}, {-10, -20, -30, -40, -50, -60});
        Forces(11, 2, 1, {7, 8, -7.5, 0, 0, 0}, {0, 0, 7.5, 0, 0, 0});
        Forces(21, 3, 1, {-42, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0});
    }
    static CAuswahldaten NonlinearHangerNode(const double (&vz1)[2], const double (&vz2)[2]);
};

// The splice plate: the joint records decide a rigid splice (1) or a hinge (5) by the exact
// sums -2 and -2e15 about the bending axis; a member without a record counts as fixed. The
// axis swaps the beam's sides and chooses Vy/Mz instead of Vz/My; a member that ends at the
// node gives its end forces negated.
TEST_F(PemoTransferTest, SplicePlateTable) {
    struct Case {
        const char* what;
        int hinges;  // 0 none, 1 both, 2 only member 1's
        double v1, v2;
        bool axisZ, starts;
        int art;
        double abstand, b, h, nb, qz, my;
    };
    const Case cases[] = {
        {"no hinge records", 0, 0, 0, false, true, 1, 50.0, 20, 36, 1, 3, 5},
        {"-1 and -1", 1, -1, -1, false, true, 1, 50.0, 20, 36, 1, 3, 5},
        {"-1e15 twice", 1, -1e15, -1e15, false, true, 1, 50.0, 20, 36, 1, 3, 5},
        {"-1 and -1e15", 1, -1, -1e15, false, true, 5, 0.0, 20, 36, 1, 3, 5},
        {"-1 and 0", 1, -1, 0, false, true, 5, 0.0, 20, 36, 1, 3, 5},
        {"only member 1, fixed", 2, -1, 0, false, true, 1, 50.0, 20, 36, 1, 3, 5},
        {"only member 1, released", 2, 0, 0, false, true, 5, 0.0, 20, 36, 1, 3, 5},
        {"about z", 0, 0, 0, true, true, 1, 50.0, 36, 20, 1, 2, 6},
        {"member ends at the node", 0, 0, 0, false, false, 1, 50.0, 20, 36, 10, 30, 50},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(5, 4);
        Slot(sel, 0, 20.0, 36.0, 1, c.starts);
        Slot(sel, 1, 20.0, 36.0, 11, true);
        if (c.hinges) Hinges(sel, c.axisZ ? 5 : 4, c.v1, c.v2, true, c.hinges == 1);
        CLasche lasche;
        lasche.SetDefaults();
        ASSERT_EQ(PemoTransferH4(lasche, {sel, c.axisZ}), "") << c.what;
        EXPECT_EQ(lasche.Art, c.art) << c.what;
        EXPECT_DOUBLE_EQ(lasche.Abstand.GetValue(), c.abstand) << c.what;
        EXPECT_DOUBLE_EQ(lasche.balken.b.GetValue(), c.b) << c.what;
        EXPECT_DOUBLE_EQ(lasche.balken.h.GetValue(), c.h) << c.what;
        EXPECT_DOUBLE_EQ(lasche.lasche.b.GetValue(), c.b / 2.0) << c.what;
        EXPECT_DOUBLE_EQ(lasche.lasche.h.GetValue(), c.h) << c.what;
        EXPECT_EQ(lasche.balken.Mat, "GL 24 h");
        EXPECT_EQ(lasche.lasche.Mat, "GL 24 h");
        ASSERT_EQ(lasche.m_loads.size(), 2u) << c.what;
        EXPECT_DOUBLE_EQ(lasche.m_loads[1].Nb.GetValue(), c.nb) << c.what;
        EXPECT_DOUBLE_EQ(lasche.m_loads[1].Qz.GetValue(), c.qz) << c.what;
        EXPECT_DOUBLE_EQ(lasche.m_loads[1].My.GetValue(), c.my) << c.what;
        EXPECT_EQ(lasche.m_loads[1].HZ, 2) << c.what;
        for (std::size_t g = 0; g < 2; ++g) {
            const CVerbind& group = lasche.m_groups[g];
            EXPECT_EQ(group.Sys, 20);
            EXPECT_EQ(group.KindText(), "Passbolzen") << c.what;
            EXPECT_EQ(group.DiameterText(), "8 mm") << c.what;
            EXPECT_EQ(group.AnzF, g == 0 ? 2 : 3);
            EXPECT_EQ(group.AnzS, 1);
            EXPECT_DOUBLE_EQ(group.Breite1, c.b / 2.0);
            EXPECT_DOUBLE_EQ(group.Breite2, c.b);
            EXPECT_GT(group.min_arp.GetValue(), 0.0) << c.what;
        }
        EXPECT_TRUE(lasche.Nachweis);
        EXPECT_TRUE(lasche.Beidseitig);
        EXPECT_EQ(lasche.Norm, 2);
        EXPECT_EQ(lasche.NAD, 1);
        EXPECT_EQ(lasche.Verfahren, 1);
    }
}

// The lap joint: standing (10) where the joint is rigid about the axis, lying (20) otherwise,
// with the fastener sizes of the lap's halves.
TEST_F(PemoTransferTest, LapJointTable) {
    struct Case {
        const char* what;
        bool hinges;
        double v1, v2;
        bool axisZ;
        int schnitt;
        double b, h, b1, h1, abstand;
        int gruppen;
        double qz, my;
    };
    const Case cases[] = {
        {"no hinge records", false, 0, 0, false, 10, 10, 20, 5, 20, 50.0, 0, 3, 5},
        {"-1 and 0", true, -1, 0, false, 20, 10, 20, 10, 10, 0.0, 1, 3, 5},
        {"about z", false, 0, 0, true, 10, 20, 10, 10, 10, 50.0, 0, 2, 6},
        {"-1 and -1", true, -1, -1, false, 10, 10, 20, 5, 20, 50.0, 0, 3, 5},
        {"-1 and -1.0000001", true, -1, -1.0000001, false, 20, 10, 20, 10, 10, 0.0, 1, 3, 5},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(7, 2);
        Slot(sel, 0, 10.0, 20.0, 1, true);
        Slot(sel, 1, 10.0, 20.0, 11, false);
        if (c.hinges) Hinges(sel, c.axisZ ? 5 : 4, c.v1, c.v2);
        CBlatt blatt;
        blatt.SetDefaults();
        blatt.Abstand = 0.0;
        blatt.Gruppen = 1;
        ASSERT_EQ(PemoTransferH2(blatt, {sel, c.axisZ}), "") << c.what;
        EXPECT_EQ(blatt.Schnitt, c.schnitt) << c.what;
        EXPECT_DOUBLE_EQ(blatt.balken.b.GetValue(), c.b) << c.what;
        EXPECT_DOUBLE_EQ(blatt.balken.h.GetValue(), c.h) << c.what;
        EXPECT_DOUBLE_EQ(blatt.m_group.Breite1, c.b1) << c.what;
        EXPECT_DOUBLE_EQ(blatt.m_group.Hoehe1, c.h1) << c.what;
        EXPECT_DOUBLE_EQ(blatt.m_group.Breite2, c.b1) << c.what;
        EXPECT_DOUBLE_EQ(blatt.m_group.Hoehe2, c.h1) << c.what;
        EXPECT_DOUBLE_EQ(blatt.Abstand.GetValue(), c.abstand) << c.what;
        EXPECT_EQ(blatt.Gruppen, c.gruppen) << c.what;
        ASSERT_EQ(blatt.m_loads.size(), 2u);
        EXPECT_DOUBLE_EQ(blatt.m_loads[1].Nb.GetValue(), 1.0);
        EXPECT_DOUBLE_EQ(blatt.m_loads[1].Qz.GetValue(), c.qz) << c.what;
        EXPECT_DOUBLE_EQ(blatt.m_loads[1].My.GetValue(), c.my) << c.what;
        EXPECT_EQ(blatt.m_group.KindText(), "Passbolzen");
        EXPECT_EQ(blatt.m_group.Sys, 10);
        // two rows of two: the four shear planes a single-shear lap of fitted bolts needs
        EXPECT_EQ(blatt.m_group.AnzF, 2);
        EXPECT_EQ(blatt.m_group.AnzS, 2);
        EXPECT_EQ(blatt.m_group.Anz, 4);
        EXPECT_TRUE(blatt.Nachweis);
    }
}

// The hanger: the post turned a quarter turn swaps its sides (and the pressure plate's width
// follows the post's depth); the plate is 150 mm longer than the beam is wide; the shear is
// the larger of the two beams', equal magnitudes taking the second's. A hanger takes only the
// nonlinear collectives.
TEST_F(PemoTransferTest, HangerTable) {
    struct Case {
        bool turned;
        double postB, postH, plateB;
    };
    for (const Case c : {Case{true, 24, 12, 120}, Case{false, 12, 24, 240}}) {
        CAuswahldaten sel = Selection(3, 1);
        Slot(sel, 0, 16.0, 30.0, 1, true);
        Slot(sel, 1, 16.0, 30.0, 11, true);
        Slot(sel, 2, 12.0, 24.0, 21, false, "NH C 24");
        sel.m_bRightAngle = c.turned;
        CAufh aufh;
        aufh.SetDefaults();
        // linear results per load case only: refused, nothing taken
        EXPECT_NE(PemoTransferH1(aufh, {sel, false}).find("nichtlinearen"), std::string::npos);
        EXPECT_DOUBLE_EQ(aufh.m_members[2].b.GetValue(), c.postB);
        EXPECT_DOUBLE_EQ(aufh.m_members[2].h.GetValue(), c.postH);
        EXPECT_DOUBLE_EQ(aufh.m_plates[1].b.GetValue(), c.plateB);
        EXPECT_DOUBLE_EQ(aufh.m_plates[1].l.GetValue(), 310.0);
        EXPECT_EQ(aufh.m_members[2].Mat, "NH C 24");
        EXPECT_EQ(aufh.m_members[1].Exist, 0);
        // the code's first structural steel of the database, which is what "St37-2" is now
        EXPECT_EQ(aufh.m_plates[0].Mat, CBasis::DefaultSteel(2));
        EXPECT_FALSE(aufh.m_plates[0].Mat.empty());
        EXPECT_EQ(aufh.m_group.KindText(), "Passbolzen");
        EXPECT_EQ(aufh.m_group.AnzF, 3);
        EXPECT_EQ(aufh.m_group.AnzS, 2);
    }
}

// Two nonlinear collectives (chapter EVNB) at a hanger's node: per collective k, member 1
// with N 3 + k, Vz `vz1`[k] and My 9, member 2 with Vz `vz2`[k], the post with N -20 - k at
// its end.
CAuswahldaten PemoTransferTest::NonlinearHangerNode(const double (&vz1)[2], const double (&vz2)[2]) {
    SPemoControl control;
    control.Load(1);
    pemo::SetI32(control.Span(), 236, 2);
    control.Store(1);
    for (int k = 0; k < 2; ++k) {
        auto put = [&](int at, int owner, std::array<double, 6> start, std::array<double, 6> end) {
            SPemoEvnb r;
            pemo::SetI32(r.Span(), 4, k + 1);
            pemo::SetI32(r.Span(), 12, owner);
            for (int c = 0; c < 6; ++c) {
                pemo::SetF64(r.Span(), 16 + 8 * (6 + c), start[static_cast<std::size_t>(c)]);
                pemo::SetF64(r.Span(), 112 + 8 * (6 + c), end[static_cast<std::size_t>(c)]);
            }
            EXPECT_EQ(r.Store(at + k), at + k);
        };
        put(1, 1, {3.0 + k, 0, vz1[k], 0, 9.0, 0}, {});
        put(11, 2, {0, 0, vz2[k], 0, 0, 0}, {});
        put(21, 3, {}, {-20.0 - k, 0, 0, 0, 0, 0});
    }
    CAuswahldaten sel = Selection(3, 1);
    for (int s = 0; s < 3; ++s) {
        Slot(sel, s, 16.0, 30.0, 0, s < 2);
        sel.m_Stab[static_cast<std::size_t>(s)].Edit().SetFirstResult(kEvnb, 1 + 10 * s);
    }
    // the hanger's list offers the nonlinear collectives only, so its second entry is "all
    // collectives" also where the position holds linear results as well
    sel.m_nResultKinds = 7;
    sel.m_nResultKind = 1;
    return sel;
}

// The hanger's loads from nonlinear collectives, by hand: Nb and My of member 1, Qz the larger
// Vz of members 1 and 2, Ab the post's N at its end (negated).
TEST_F(PemoTransferTest, HangerLoadsFromTheNonlinearCollectives) {
    struct Row {
        double vz1, vz2, qz;
    };
    const Row rows[] = {{-7.5, 7.5, 7.5}, {-8.0, 7.5, -8.0}};
    const CAuswahldaten sel = NonlinearHangerNode({rows[0].vz1, rows[1].vz1}, {rows[0].vz2, rows[1].vz2});
    CAufh aufh;
    aufh.SetDefaults();
    ASSERT_EQ(PemoTransferH1(aufh, {sel, false}), "");
    ASSERT_EQ(aufh.m_loads.size(), 3u);
    for (int k = 0; k < 2; ++k) {
        const CALoad& l = aufh.m_loads[static_cast<std::size_t>(k) + 1];
        EXPECT_DOUBLE_EQ(l.Nb.GetValue(), 3.0 + k);
        EXPECT_DOUBLE_EQ(l.Qz.GetValue(), rows[k].qz) << k;
        EXPECT_DOUBLE_EQ(l.My.GetValue(), 9.0);
        EXPECT_DOUBLE_EQ(l.Ab.GetValue(), 20.0 + k);
        EXPECT_DOUBLE_EQ(l.Nq.GetValue() + l.Qq.GetValue() + l.Mq.GetValue() + l.Aq.GetValue(), 0.0);
    }
}

// A read of a hanger sets its spacings to their minima, the rows centred across the post: the
// import writes those, not the template's, so that the file holds what the page shows and a
// save without an edit changes nothing the engine takes.
TEST_F(PemoTransferTest, HangerStoresTheSpacingsItsReadDerives) {
    const CAuswahldaten sel = NonlinearHangerNode({-7.5, -8.0}, {7.5, 7.5});
    CAufh aufh;
    ASSERT_EQ(ReadPemoTemplate(aufh, 1), "");
    ASSERT_EQ(PemoTransferH1(aufh, {sel, false}), "");
    TempDir dir;
    const SNewPosition written = WritePemoNewPosition(aufh, 1, dir / "Halle", 3, 0.0);
    ASSERT_TRUE(written.written) << written.error;
    const ZVHANDLE doc = ZVDOM_OpenDoc(written.file);
    ASSERT_NE(doc, 0u);
    const ZVHANDLE group =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Gruppe");
    ASSERT_NE(group, 0u);
    CAufh read;
    read.SetDefaults();
    read.ReadData(doc, ZVDOM_GetDouble(ZVDOM_GetRootElement(doc), "version"));
    const std::pair<const char*, const CDouble*> spacings[] = {{"abr", &read.m_group.abr},
                                                               {"arp", &read.m_group.arp},
                                                               {"aup", &read.m_group.aup},
                                                               {"aus", &read.m_group.aus},
                                                               {"ars", &read.m_group.ars}};
    for (const auto& [key, derived] : spacings) {
        SCOPED_TRACE(key);
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(group, key), derived->GetValue());
    }
    // the minima of 8 mm fitted bolts, two rows centred across the post's depth, the side the
    // straps lie on and the input check fits the rows into (not its width)
    EXPECT_DOUBLE_EQ(read.m_group.aup.GetValue(), read.m_group.min_aup.GetValue());
    const CBauteil& post = read.Member(kHangerPost);
    ASSERT_NE(post.h.GetValue(), post.b.GetValue());
    EXPECT_DOUBLE_EQ(2 * read.m_group.ars.GetValue() + read.m_group.aus.GetValue(), post.h.GetValue());
    ZVDOM_CloseDoc(doc);
}

// The dowel circle: half the column's width, the beam's inclination in degrees and the
// group's angle of 90 degrees less; a beam that ends at the node gives its end force negated;
// the radius is as large as the corner allows.
TEST_F(PemoTransferTest, DowelCircleTable) {
    struct Case {
        double inclination, winkG;
        bool beamStarts;
        double nb;
    };
    const Case cases[] = {
        {0.0, 0.0, false, 10.0},
        {std::numbers::pi / 6.0, 30.0, true, 1.0},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(9, 3);
        Slot(sel, 0, 24.0, 40.0, 11, true);
        Slot(sel, 1, 16.0, 50.0, 1, c.beamStarts);
        pemo::SetF64(sel.m_Stab[1].Edit().Span(), 104, c.inclination);
        CDKreis dkreis;
        dkreis.SetDefaults();
        ASSERT_EQ(PemoTransferH3(dkreis, {sel, false}), "");
        EXPECT_DOUBLE_EQ(dkreis.Stuetze.b.GetValue(), 12.0);
        EXPECT_DOUBLE_EQ(dkreis.Stuetze.h.GetValue(), 40.0);
        EXPECT_DOUBLE_EQ(dkreis.Riegel.b.GetValue(), 16.0);
        EXPECT_DOUBLE_EQ(dkreis.Riegel.h.GetValue(), 50.0);
        EXPECT_NEAR(dkreis.Riegel.WinkG.GetValue(), c.winkG, 1e-9);
        EXPECT_NEAR(dkreis.m_group.m_dAngle2 * 180.0 / std::numbers::pi, 90.0 - c.winkG, 1e-9);
        EXPECT_DOUBLE_EQ(dkreis.m_group.Breite1, 12.0);
        EXPECT_DOUBLE_EQ(dkreis.m_group.Hoehe2, 50.0);
        const double limit = std::trunc(0.5 * 40.0 - dkreis.m_group.min_ars.GetValue());
        EXPECT_DOUBLE_EQ(dkreis.m_group.Radius.GetValue(), limit);
        EXPECT_EQ(dkreis.m_group.KindText(), "Dübel bes. Bauart");
        ASSERT_EQ(dkreis.m_loads.size(), 2u);
        EXPECT_DOUBLE_EQ(dkreis.m_loads[1].Nb.GetValue(), c.nb);
        EXPECT_TRUE(dkreis.Nachweis);
    }
}

// The slotted-in plate: a 12 mm plate as high as the member, the groups' timber sides of
// (b - 1.2) / 2; hinged (system 2) only where a released hinge meets the plain arrangement,
// moment-resisting otherwise (system 0, or 1 for an arrangement), then with a distance of 50.
TEST_F(PemoTransferTest, SlottedPlateTable) {
    struct Case {
        const char* what;
        bool hinge;
        int variant;
        bool axisZ;
        bool gelenkig;
        int system;
        double abstand, breite1, plateH, a;
    };
    const Case cases[] = {
        {"no hinges", false, 0, false, false, 0, 50.0, 7.4, 300.0, 0.0},
        {"about z", false, 0, true, false, 0, 50.0, 14.4, 160.0, 0.0},
        {"arranged", false, 3, false, false, 1, 50.0, 7.4, 300.0, 100.0},
        {"released hinge", true, 0, false, true, 2, 7.0, 7.4, 300.0, 0.0},
        {"released hinge, arranged", true, 2, false, false, 1, 50.0, 7.4, 300.0, 100.0},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(4, 5);
        Slot(sel, 0, 16.0, 30.0, 1, true);
        Slot(sel, 1, 16.0, 30.0, 11, true);
        sel.m_nVariant = c.variant;
        if (c.hinge) Hinges(sel, 4, 0.0, -1.0);
        CSchlitz schlitz;
        schlitz.SetDefaults();
        schlitz.Abstand = 7.0;
        ASSERT_EQ(PemoTransferH5(schlitz, {sel, c.axisZ}), "") << c.what;
        EXPECT_EQ(schlitz.Gelenkig, c.gelenkig) << c.what;
        EXPECT_EQ(schlitz.System, c.system) << c.what;
        EXPECT_DOUBLE_EQ(schlitz.Abstand.GetValue(), c.abstand) << c.what;
        EXPECT_DOUBLE_EQ(schlitz.blech.b.GetValue(), 12.0);
        EXPECT_DOUBLE_EQ(schlitz.blech.h.GetValue(), c.plateH) << c.what;
        EXPECT_EQ(schlitz.blech.Mat, CBasis::DefaultSteel(2));
        if (c.variant) {
            EXPECT_DOUBLE_EQ(schlitz.blech.a.GetValue(), c.a);
            EXPECT_DOUBLE_EQ(schlitz.blech.aw.GetValue(), 3.0);
        }
        for (std::size_t g = 0; g < 2; ++g) {
            EXPECT_NEAR(schlitz.m_groups[g].Breite1, c.breite1, 1e-12) << c.what;
            EXPECT_DOUBLE_EQ(schlitz.m_groups[g].Breite2, 1.2);
            EXPECT_EQ(schlitz.m_groups[g].KindText(), "Passbolzen");
            EXPECT_EQ(schlitz.m_groups[g].AnzF, g == 0 ? 2 : 3);
            EXPECT_EQ(schlitz.m_groups[g].Sys, 22);
        }
        ASSERT_EQ(schlitz.m_loads.size(), 2u);
        EXPECT_DOUBLE_EQ(schlitz.m_loads[1].Qz.GetValue(), c.axisZ ? 2.0 : 3.0) << c.what;
        EXPECT_TRUE(schlitz.Nachweis);
    }
}

// The column base from the node's own reactions: the formed part takes the horizontal forces
// and the moments as magnitudes and the vertical force with its sign; the compression takes
// only pressure; the moment about z never; the presence flags follow the loads.
TEST_F(PemoTransferTest, ColumnBaseTable) {
    SPemoKnot node;
    node.SetNumber(30);
    node.SetFirstResult(kEvlb, 51);
    ASSERT_EQ(node.Store(30), 30);
    LoadCase(2, 4);
    Forces(51, 30, 1, {-3, 4, -20, 5, -6, 7}, {99, 99, 99, 99, 99, 99});
    Forces(52, 30, 2, {0, 0, 15, 0, 0, 9}, {});
    struct Case {
        int code;
        int loadCase;
        double ax, ay, az, mx, my;
        int art, f1, f2, h1, m2;
    };
    const Case cases[] = {
        {91, 0, 3, 4, -20, 5, 6, 0, 0, 1, 1, 1},
        {92, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
        {92, 1, 0, 0, 15, 0, 0, 1, 1, 0, 0, 0},
        {91, 1, 0, 0, 15, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(30, c.code);
        Slot(sel, 0, 20.0, 28.0, 0, true);
        sel.m_nLoadCase = c.loadCase;
        CPressung pressung;
        pressung.SetDefaults();
        ASSERT_EQ(PemoTransferH9(pressung, {sel, false}), "") << c.code;
        ASSERT_EQ(pressung.m_loads.size(), 2u);
        const CH9Load& l = pressung.m_loads[1];
        EXPECT_DOUBLE_EQ(l.Ax.GetValue(), c.ax) << c.code;
        EXPECT_DOUBLE_EQ(l.Ay.GetValue(), c.ay) << c.code;
        EXPECT_DOUBLE_EQ(l.Az.GetValue(), c.az) << c.code;
        EXPECT_DOUBLE_EQ(l.Mx.GetValue(), c.mx) << c.code;
        EXPECT_DOUBLE_EQ(l.My.GetValue(), c.my) << c.code;
        EXPECT_DOUBLE_EQ(l.Mz.GetValue(), 0.0);
        EXPECT_EQ(l.kled, c.loadCase == 0 ? 2 : 4);
        EXPECT_EQ(pressung.Art, c.art);
        EXPECT_EQ(pressung.m_choice.F1vorh, c.f1) << c.code;
        EXPECT_EQ(pressung.m_choice.F2vorh, c.f2) << c.code;
        EXPECT_EQ(pressung.m_choice.H1vorh, c.h1) << c.code;
        EXPECT_EQ(pressung.m_choice.M2vorh, c.m2) << c.code;
        EXPECT_DOUBLE_EQ(pressung.m_sill.b.GetValue(), 20.0);
        EXPECT_DOUBLE_EQ(pressung.m_sill.h.GetValue(), 20.0);
        EXPECT_DOUBLE_EQ(pressung.m_column.h.GetValue(), 28.0);
        EXPECT_TRUE(pressung.Eine);
        EXPECT_EQ(pressung.Typ, 3);
    }
    // a node the model does not hold is refused, never read from another node
    CAuswahldaten missing = Selection(31, 91);
    Slot(missing, 0, 20.0, 28.0, 0, true);
    CPressung pressung;
    EXPECT_NE(PemoTransferH9(pressung, {missing, false}).find("Knoten 31 fehlt"), std::string::npos);
}

// The step joint from the nonlinear collectives: the main member with the larger force
// (equal magnitudes the second's), the struts' normal forces, the struts' acute angles, one
// or two struts; designed, the first step-joint kind.
TEST_F(PemoTransferTest, StepJointTable) {
    SPemoControl control;
    control.Load(1);
    pemo::SetI32(control.Span(), 236, 1);
    control.Store(1);
    auto put = [](int at, int owner, std::array<double, 6> start, std::array<double, 6> end) {
        SPemoEvnb r;
        pemo::SetI32(r.Span(), 4, 1);
        pemo::SetI32(r.Span(), 12, owner);
        for (int c = 0; c < 6; ++c) {
            pemo::SetF64(r.Span(), 16 + 8 * (6 + c), start[static_cast<std::size_t>(c)]);
            pemo::SetF64(r.Span(), 112 + 8 * (6 + c), end[static_cast<std::size_t>(c)]);
        }
        ASSERT_EQ(r.Store(at), at);
    };
    put(1, 1, {-30, 0, 0, 0, 0, 0}, {});   // strut 1 starts at the node
    put(2, 2, {}, {25, 0, 0, 0, 0, 0});    // strut 2 ends there
    put(3, 3, {12, 0, -4, 0, 6, 0}, {});   // main member 1
    put(4, 4, {}, {12, 0, -5, 0, 99, 0});  // main member 2 ends there: -12, 5
    struct Case {
        const char* what;
        bool two;
        bool einseitig;
        double nb, qz, my, n1, n2;
    };
    const Case cases[] = {
        {"one strut, one main member", false, true, 12, -4, 6, -30, 0},
        {"two struts, two main members", true, false, -12, 5, 6, -30, -25},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(8, 6);
        for (int s = 0; s < 4; ++s) {
            Slot(sel, s, 12.0 + s, 20.0 + s, 0, s != 1 && s != 3);
            sel.m_Stab[static_cast<std::size_t>(s)].Edit().SetFirstResult(kEvnb, s + 1);
            sel.m_Mate[static_cast<std::size_t>(s)].Edit().SetName("NH C 24");
        }
        sel.m_dSlotAngle = {std::numbers::pi / 4.0, std::numbers::pi / 6.0, 0.0, 0.0};
        sel.m_bSlotUsed = {true, c.two, true, c.two};
        sel.m_nResultKinds = 5;
        sel.m_nResultKind = 1;  // all nonlinear collectives
        CVersatz versatz;
        versatz.SetDefaults();
        ASSERT_EQ(PemoTransferH6(versatz, {sel, false}), "") << c.what;
        EXPECT_EQ(versatz.Einseitig, c.einseitig) << c.what;
        EXPECT_DOUBLE_EQ(versatz.balken.b.GetValue(), 14.0);
        EXPECT_DOUBLE_EQ(versatz.strebe_0.b.GetValue(), 12.0);
        EXPECT_EQ(versatz.balken.Mat, "NH C 24");
        EXPECT_NEAR(versatz.strebe_0.WinkG.GetValue(), 45.0, 1e-9);
        EXPECT_DOUBLE_EQ(versatz.strebe_0.WinkR, std::numbers::pi / 4.0);
        if (c.two) {
            EXPECT_NEAR(versatz.strebe_1.WinkG.GetValue(), 30.0, 1e-9);
        }
        EXPECT_FALSE(versatz.Nachweis);
        ASSERT_EQ(versatz.m_loads.size(), 2u) << c.what;
        const CH245Load& l = versatz.m_loads[1];
        EXPECT_DOUBLE_EQ(l.Nb.GetValue(), c.nb) << c.what;
        EXPECT_DOUBLE_EQ(l.Qz.GetValue(), c.qz) << c.what;
        EXPECT_DOUBLE_EQ(l.My.GetValue(), c.my) << c.what;
        EXPECT_DOUBLE_EQ(l.N1.GetValue(), c.n1) << c.what;
        EXPECT_DOUBLE_EQ(l.N2.GetValue(), c.n2) << c.what;
    }
}

// The beam support by variant: the compression support takes only the support force (Vz of
// the beam on the support), the tenon its sizes from the secondary beam's depth, the notched
// support a notch of 20 by half the depth; a formed part the larger shear of the main beam's
// two parts.
TEST_F(PemoTransferTest, BeamSupportTable) {
    Forces(31, 4, 1, {0, 0, 9, 0, 0, 0}, {});
    struct Case {
        int code;
        double depth1, depth3;
        int art;
        double nb, qz, my, az;
    };
    const Case cases[] = {
        {72, 36, 30, 1, 0, 0, 0, 3},
        {73, 36, 30, 3, 1, -7.5, 5, 9},
        {74, 24, 30, 2, 0, 0, 0, 3},
        {71, 36, 30, 0, 1, -7.5, 5, 9},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(6, c.code);
        Slot(sel, 0, 16.0, c.depth1, 1, true);
        Slot(sel, 1, 16.0, c.depth1, 11, true);
        Slot(sel, 2, 10.0, c.depth3, 31, true, "NH C 24");
        if (c.code == 74) sel.m_nMembers = 1;
        CZapfen zapfen;
        zapfen.SetDefaults();
        ASSERT_EQ(PemoTransferH7(zapfen, {sel, false}), "") << c.code;
        EXPECT_EQ(zapfen.Art, c.art) << c.code;
        EXPECT_DOUBLE_EQ(zapfen.m_main.b.GetValue(), 16.0);
        ASSERT_EQ(zapfen.m_loads.size(), 2u) << c.code;
        const CH245Load& l = zapfen.m_loads[1];
        EXPECT_DOUBLE_EQ(l.Nb.GetValue(), c.nb) << c.code;
        EXPECT_DOUBLE_EQ(l.Qz.GetValue(), c.qz) << c.code;
        EXPECT_DOUBLE_EQ(l.My.GetValue(), c.my) << c.code;
        EXPECT_DOUBLE_EQ(l.Az.GetValue(), c.az) << c.code;
        EXPECT_DOUBLE_EQ(l.Ax.GetValue() + l.Ay.GetValue(), 0.0);
        if (c.code == 72) {
            EXPECT_EQ(zapfen.TypC, 3);
            EXPECT_DOUBLE_EQ(zapfen.m_main.h.GetValue(), 16.0);  // the width, for the support
            EXPECT_DOUBLE_EQ(zapfen.m_secondary.h.GetValue(), 36.0);
        }
        if (c.code == 73) {
            EXPECT_DOUBLE_EQ(zapfen.m_tenon.h.GetValue(), 7.0);
            EXPECT_DOUBLE_EQ(zapfen.m_tenon.t.GetValue(), 4.0);
            EXPECT_DOUBLE_EQ(zapfen.m_tenon.ao.GetValue(), 13.0);
            EXPECT_DOUBLE_EQ(zapfen.m_tenon.dh.GetValue(), 0.0);
            EXPECT_DOUBLE_EQ(zapfen.m_tenon.b.GetValue(), 10.0);
        }
        if (c.code == 74) {
            EXPECT_DOUBLE_EQ(zapfen.m_secondary.b.GetValue(), 0.0);
            EXPECT_DOUBLE_EQ(zapfen.m_notch.c.GetValue(), 20.0);
            EXPECT_DOUBLE_EQ(zapfen.m_notch.le.GetValue(), 40.0);
            EXPECT_DOUBLE_EQ(zapfen.m_notch.he.GetValue(), 12.0);
            EXPECT_EQ(zapfen.TypN, 0);
        }
    }
    // the extremes of this model's one load case, combined by the code's rules, give the 13-column
    // rows no force: a node that takes no load is refused, not given 26 loads of 0
    CAuswahldaten sel = Selection(6, 71);
    Slot(sel, 0, 16.0, 36.0, 1, true);
    Slot(sel, 1, 16.0, 36.0, 11, true);
    Slot(sel, 2, 10.0, 30.0, 31, true);
    sel.m_nResultKind = 1;
    CZapfen zapfen;
    zapfen.SetDefaults();
    EXPECT_EQ(PemoTransferH7(zapfen, {sel, false}),
              "die gewählten Ergebnisse (Lineare Berechnung, Extremwerte) geben an diesem Knoten keine Last");
}

// A beam support on a formed part gets one the catalogue offers for the node's beams, by the
// rule the page lists them and the input check takes them: the stored choice while it fits,
// else the first that does. Beams no part fits are refused with the reason. (The shipped
// examples: the hangers "BSH 80x160" for beams 78 to 84 mm wide and 160 mm deep or more, "BSH
// 100x200" for 98 to 104 mm and 200 mm or more; the angle brackets "WV 90x105" for beams
// 105 mm deep or more.)
TEST_F(PemoTransferTest, BeamSupportTakesAFormedPartItsBeamsFit) {
    struct Case {
        const char* stored;   // the template's type
        double width, depth;  // the secondary beam's
        const char* chosen;   // null: refused
    };
    const Case cases[] = {
        {"BSH 80x160", 8.0, 16.0, "BSH 80x160"},
        {"BSH 80x160", 10.0, 30.0, "BSH 100x200"},
        {"BSH 100x200", 10.0, 20.0, "BSH 100x200"},
        {"BSH 100x200", 8.0, 24.0, "BSH 80x160"},
        {"", 10.0, 30.0, "BSH 100x200"},
        {"BSH 80x160", 16.0, 30.0, "WV 90x105"},
        {"BSH 80x160", 8.0, 10.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " for " + std::to_string(c.width) + "/" +
                     std::to_string(c.depth));
        CAuswahldaten sel = Selection(6, 71);
        Slot(sel, 0, 16.0, 36.0, 1, true);
        Slot(sel, 1, 16.0, 36.0, 11, true);
        Slot(sel, 2, c.width, c.depth, 21, true, "NH C 24");
        CZapfen zapfen;
        zapfen.SetDefaults();
        zapfen.m_choice.Art = "Balkenschuhe";
        zapfen.m_choice.Reihe = "BSH Beispiel";
        zapfen.m_choice.Typ = c.stored;
        const std::string refusal = PemoTransferH7(zapfen, {sel, false});
        if (!c.chosen) {
            EXPECT_NE(refusal.find("kein Stahlformteil des Katalogs passt"), std::string::npos) << refusal;
            continue;
        }
        ASSERT_EQ(refusal, "");
        EXPECT_EQ(zapfen.m_choice.Typ, c.chosen);
        // the input check's rule: the catalogue offers the type for these beams
        CFormedPart parts;
        parts.SetCode(zapfen.Norm, zapfen.NAD);
        parts.SetMember(true, zapfen.m_main);
        parts.SetMember(false, zapfen.m_secondary);
        std::vector<std::string> types;
        parts.FillTypeList(zapfen.m_choice.Art, zapfen.m_choice.Reihe, types, false);
        EXPECT_NE(std::find(types.begin(), types.end(), zapfen.m_choice.Typ), types.end());
    }
}

// The roof details: a ridge point with both rafters' pitches folded into 0 to pi/2, a ridge
// plate of 6 x 14 and 3 x 3 fasteners; a collar-beam joint of one or two pieces by the widths,
// the shear the larger of the rafter's two parts (equal magnitudes the second's). A new
// position holds the node's one detail; a page's roof gets the node's detail added once.
TEST_F(PemoTransferTest, RoofDetailTable) {
    Forces(31, 4, 1, {2, 0, 4, 0, 6, 0}, {});
    Forces(41, 5, 1, {3, 0, -4, 0, 1, 0}, {});
    Forces(51, 6, 1, {-8, 0, 1.5, 0, 0, 0}, {});
    CAuswahldaten ridge = Selection(12, 81);
    Slot(ridge, 0, 8.0, 20.0, 1, true);
    Slot(ridge, 1, 8.0, 20.0, 11, true);
    pemo::SetF64(ridge.m_Stab[0].Edit().Span(), 104, 0.6);
    pemo::SetF64(ridge.m_Stab[1].Edit().Span(), 104, -2.5);
    CDach dach;
    ASSERT_EQ(PemoTransferH8(dach, {ridge, false, true}), "");
    ASSERT_EQ(dach.AnzFirst(), 1);
    EXPECT_EQ(dach.AnzKehlb() + dach.AnzAuskl() + dach.AnzFuss(), 0);
    const CFirst& f = dach.m_first[0];
    EXPECT_EQ(f.Name, "Knoten 12");
    EXPECT_DOUBLE_EQ(f.Bauteile[0].WinkR, 0.6);
    EXPECT_DOUBLE_EQ(f.Bauteile[1].WinkR, 0.6415926535897931);
    EXPECT_NEAR(f.Bauteile[0].WinkG.GetValue(), 0.6 * 57.29577951308232, 1e-9);
    EXPECT_DOUBLE_EQ(f.Bauteile[2].b.GetValue(), 6.0);
    EXPECT_DOUBLE_EQ(f.Bauteile[2].h.GetValue(), 14.0);
    EXPECT_EQ(f.Bauteile[2].Exist, 1);
    EXPECT_EQ(f.Bauteile[3].Exist, 0);
    EXPECT_EQ(f.Gruppe.Anz, 9);
    ASSERT_EQ(f.Loads.cases.size(), 2u);
    EXPECT_DOUBLE_EQ(f.Loads.cases[1].N_Fi.GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(f.Loads.cases[1].Q_Fi.GetValue(), 3.0);
    EXPECT_EQ(f.Loads.cases[1].KLED_Fi, 2);
    // a page's roof: the node's ridge point once, however often it is taken over
    CDach page;
    page.m_first.assign(1, CFirst{});
    page.m_first[0].Name = "von Hand";
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(PemoTransferH8(page, {ridge, false, false}), "");
    }
    ASSERT_EQ(page.AnzFirst(), 2);
    EXPECT_EQ(page.m_first[0].Name, "von Hand");
    EXPECT_EQ(page.m_first[1].Name, "Knoten 12");

    struct Case {
        double collarWidth;
        int teile;
    };
    for (const Case c : {Case{6.0, 1}, Case{8.0, 0}}) {
        CAuswahldaten collar = Selection(13, 82);
        Slot(collar, 0, 8.0, 20.0, 31, true);
        Slot(collar, 1, 8.0, 20.0, 41, true);
        Slot(collar, 2, c.collarWidth, 16.0, 51, true);
        CDach roof;
        ASSERT_EQ(PemoTransferH8(roof, {collar, false, true}), "");
        ASSERT_EQ(roof.AnzKehlb(), 1);
        EXPECT_EQ(roof.AnzFirst(), 0);
        const CKehlb& k = roof.m_kehlb[0];
        EXPECT_EQ(k.Teile, c.teile);
        EXPECT_EQ(k.Gruppen[0].Anz, 1);
        EXPECT_EQ(k.Gruppen[1].Anz, 6);
        EXPECT_EQ(k.Gruppen[1].AnzF, 3);
        EXPECT_EQ(k.Gruppen[0].KindText(), "Passbolzen");
        EXPECT_DOUBLE_EQ(k.Gruppen[0].Breite2, 8.0);
        if (c.teile == 1) {
            EXPECT_DOUBLE_EQ(k.Gruppen[0].Breite1, 6.0);
            EXPECT_DOUBLE_EQ(k.Gruppen[0].Hoehe1, 16.0);
        } else {
            EXPECT_DOUBLE_EQ(k.Bauteile[2].b.GetValue(), 4.0);
            EXPECT_DOUBLE_EQ(k.Bauteile[2].h.GetValue(), 16.0);
        }
        ASSERT_EQ(k.Loads.cases.size(), 2u);
        const CDaLoad& l = k.Loads.cases[1];
        EXPECT_DOUBLE_EQ(l.N_Kb.GetValue(), 2.0);
        EXPECT_DOUBLE_EQ(l.Q_Kb.GetValue(), -4.0);
        EXPECT_DOUBLE_EQ(l.M_Kb.GetValue(), 6.0);
        EXPECT_DOUBLE_EQ(l.Nk_Kb.GetValue(), -8.0);
        EXPECT_DOUBLE_EQ(l.Qk_Kb.GetValue(), 1.5);
    }
}

// Glued-in rods from the node's own forces turned into the member's axes (the identity for a
// member without angles): N as it is where the member begins and negated where it ends; Qz
// and Mz reversed at both ends, Qy, Mx and My only where it begins; no placeholder.
TEST_F(PemoTransferTest, GluedRodsTable) {
    SPemoKnot node;
    node.SetNumber(40);
    node.SetFirstResult(kEvlb, 61);
    ASSERT_EQ(node.Store(40), 40);
    Forces(61, 40, 1, {10, 2, 3, 4, 5, 6}, {});
    struct Case {
        bool starts;
        double n, qy, qz, mx, my, mz;
    };
    for (const Case c : {Case{true, 10, -2, -3, -4, -5, -6}, Case{false, -10, 2, -3, 4, 5, -6}}) {
        CAuswahldaten sel = Selection(40, 10);
        Slot(sel, 0, 20.0, 30.0, 0, c.starts);
        CKlebung klebung;
        klebung.SetDefaults();
        ASSERT_EQ(PemoTransferH10(klebung, {sel, false}), "");
        ASSERT_EQ(klebung.m_loads.size(), 1u);
        const CZARNH10_LastType& l = klebung.m_loads[0];
        EXPECT_DOUBLE_EQ(l.N.GetValue(), c.n);
        EXPECT_DOUBLE_EQ(l.Qy.GetValue(), c.qy);
        EXPECT_DOUBLE_EQ(l.Qz.GetValue(), c.qz);
        EXPECT_DOUBLE_EQ(l.Mx.GetValue(), c.mx);
        EXPECT_DOUBLE_EQ(l.My.GetValue(), c.my);
        EXPECT_DOUBLE_EQ(l.Mz.GetValue(), c.mz);
        EXPECT_EQ(l.kled, 2);
        const CVerbind& g = klebung.m_group;
        EXPECT_EQ(g.Sys, 31);
        EXPECT_EQ(g.AnzF, 2);
        EXPECT_EQ(g.AnzS, 2);
        EXPECT_DOUBLE_EQ(g.lad.GetValue(), 30.0);
        EXPECT_DOUBLE_EQ(g.aup.GetValue(), g.min_aus.GetValue());
        EXPECT_DOUBLE_EQ(g.arp.GetValue(), (20.0 - g.min_aus.GetValue()) / 2.0);
        // two rows centred across the depth, as the reading and the pages centre them
        EXPECT_DOUBLE_EQ(g.ars.GetValue(), (30.0 - g.min_aus.GetValue()) / 2.0);
        EXPECT_EQ(klebung.Design, 1);
        EXPECT_EQ(klebung.BemAuf, 0);
        EXPECT_EQ(klebung.Verfahren, 0);
        EXPECT_TRUE(klebung.Nachweis);
    }
    // EN 1995-1-1 without the annex offers no glued-in rod: no position that cannot calculate
    struct Code {
        int norm, nad;
        bool rods;
    };
    for (const Code c : {Code{2, 0, false}, Code{2, 1, true}, Code{1, 0, true}}) {
        CAuswahldaten sel = Selection(40, 10);
        sel.m_nNorm = c.norm;
        sel.m_nNAD = c.nad;
        Slot(sel, 0, 20.0, 30.0, 0, true);
        CKlebung klebung;
        klebung.SetDefaults();
        const std::string error = PemoTransferH10(klebung, {sel, false});
        EXPECT_EQ(error.find("eingeklebte Stäbe gibt es"), c.rods ? std::string::npos : 0u)
            << c.norm << "/" << c.nad << ": " << error;
        if (c.rods) {
            ASSERT_FALSE(klebung.m_group.m_Diameters.empty()) << c.norm << "/" << c.nad;
        }
    }
}

// What a transfer cannot take is refused with its reason, never taken from elsewhere: a load
// choice beyond its list, a member without results, a service class the code's list lacks,
// a code whose transfer does not exist.
TEST_F(PemoTransferTest, RefusalsNameTheirReason) {
    struct Case {
        const char* what;
        int loadCase;
        int firstResult;
        int feuchte;
        const char* reason;
    };
    const Case cases[] = {
        {"load choice beyond the list", 3, 1, 0, "steht nicht in der Liste"},
        {"no load choice", -1, 1, 0, "steht nicht in der Liste"},
        {"no results", 0, 0, 0, "keine Ergebnisse"},
        {"service class", 0, 1, 7, "Nutzungsklasse 8"},
    };
    for (const Case& c : cases) {
        CAuswahldaten sel = Selection(5, 4);
        Slot(sel, 0, 20.0, 36.0, c.firstResult, true);
        sel.m_nLoadCase = c.loadCase;
        sel.m_nFeuchte = c.feuchte;
        CLasche lasche;
        lasche.SetDefaults();
        EXPECT_NE(PemoTransferH4(lasche, {sel, false}).find(c.reason), std::string::npos) << c.what;
    }
    CLasche lasche;
    CAuswahldaten sel = Selection(5, 4);
    EXPECT_NE(CPemoNodeTransfer::TransferInto(lasche, 2, sel, false).find("anderen Verbindungstyp"),
              std::string::npos);
    EXPECT_NE(CPemoNodeTransfer::TransferInto(lasche, 0, sel, false).find("unbekannt"), std::string::npos);
}

}  // namespace
