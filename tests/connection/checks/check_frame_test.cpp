#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/calc/fixture_h1.h"

namespace {

class CheckFrame : public ShippedMaterials {};

struct DispatchCase {
    const char* progname;
    const char* modulename;
    int calc;
    bool checked;  // a type's check ran (it found the missing load)
};

// A position whose only finding of the hanger's check is its missing load: the list tells whether
// a check ran.
TEST_F(CheckFrame, DispatchByProgramTypeAndCode) {
    const DispatchCase cases[] = {
        {"ZARN", "H1", 0, true},   {"ZARN", "H2", 0, true},   {"ZARN", "H11", 0, false},
        {"DOZO", "H2", 21, true},  {"DOZO", "H2", 22, true},  {"ZARN", "h1", 0, false},
        {"DOZO", "H1", 10, true},  {"DOZO", "H2", 30, false}, {"DOZO", "H8", 10, false},
        {"DOZO", "H5", 52, true},  {"ZARN", "H5", 0, true},   {"VOZU", "H8", 1, true},
        {"KOLB", "H1", 10, false}, {"", "H1", 0, false},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.progname) + " " + c.modulename + " " + std::to_string(c.calc));
        HangerSpec s;
        s.progname = c.progname;
        s.modulename = c.modulename;
        s.loads.clear();
        HangerDocument doc(s);
        ZVDOM_SetInt(doc.input, "calc", c.calc);
        CPlausiMessageList list;
        CAnschlussPlausi check;
        const BOOL ok = check.Check(doc.input, doc.input, &list, TRUE);
        EXPECT_FALSE(ok);
        EXPECT_EQ(!list.empty(), c.checked);
    }
}

TEST_F(CheckFrame, MissingElementsGiveFalseAndNoMessage) {
    HangerDocument doc(HangerSpec{});
    CPlausiMessageList list;
    CAnschlussPlausi check;
    EXPECT_FALSE(check.Check(0, doc.input, &list, TRUE));
    EXPECT_FALSE(check.Check(doc.input, 0, &list, TRUE));
    EXPECT_FALSE(check.Check(doc.input, doc.input, nullptr, TRUE));
    EXPECT_TRUE(list.empty());
}

TEST_F(CheckFrame, RoofPositionTakesItsCodeFromLowerCaseKey) {
    HangerDocument doc(HangerSpec{});
    ZVDOM_SetString(doc.input, "progname", "VOZU");
    ZVDOM_SetInt(doc.input, "norm", 3);
    ZVDOM_SetInt(doc.input, "Norm", 1);
    CPlausiMessageList list;
    CAnschlussPlausi check;
    check.Check(doc.input, doc.input, &list, TRUE);
    EXPECT_EQ(check.Norm, 3);
    EXPECT_EQ(check.m_bNative, 0);
}

struct ScrewCase {
    const char* what;
    const char* product;
    const char* kindA;
    const char* kindB;
    double rho;
    const char* mat;
    int service;
    int predrilled;
    int active;
    int flags;
};

TEST_F(CheckFrame, ScrewProductFlags) {
    const ScrewCase cases[] = {
        {"general screws", "Allgemeine Schrauben", "XX", "XX", 900, "NH C45", 2, 0, 0, 0},
        {"Fischer in hardwood", "Fischer FPF-ZT ZPF", "LH", "BS", 900, "", 0, 0, 4, 2},
        {"Fischer in class 3", "Fischer FPF-ZT ZPF", "nh", "BS", 400, "", 2, 0, 4, 1},
        {"Spax dense hardwood", "Spax T-Star+ Vollg. Senkk.", "LH", "LH", 600, "", 0, 0, 4, 8 | 16},
        {"Spax softwood", "Spax T-Star+ Vollg. Zyl.k.", "NH", "NH", 600, "", 0, 0, 4, 0},
        {"Spax one screw", "Spax T-Star+ Vollg. Tellerk.", "NH", "NH", 400, "", 0, 0, 1, 4},
        {"Würth in C45", "Würth ASSY plus VG Senkk.", "NH", "NH", 400, "NH C45", 0, 0, 4, 32},
        {"Würth in XF", "Würth ASSY plus VG Zyl.k.", "XF", "NH", 400, "", 0, 1, 4, 2},
        {"Würth in hardwood, predrilled", "Würth ASSY plus VG Zyl.k.", "LH", "NH", 400, "", 0, 1, 4, 0},
        {"Würth in hardwood", "Würth ASSY plus VG Zyl.k.", "LH", "NH", 400, "", 0, 0, 4, 16},
    };
    for (const ScrewCase& c : cases) {
        SCOPED_TRACE(c.what);
        CAnschlussPlausi check;
        check.SetCode(2, 0);
        check.Feuchte = c.service;
        CVerbind& g = check.Gruppen[0];
        g.m_Kinds = {"Schrauben"};
        g.m_nKind = 0;
        g.m_Types = {c.product};
        g.m_nType = 0;
        g.m_Diameters = {"8 mm"};
        g.m_nDiameter = 0;
        g.m_nPredrilled = c.predrilled;
        g.AnzF = c.active;
        g.AnzS = 1;
        g.UpdateCount();
        g.InitActiveFasteners();
        check.Bauteile[1].Art = c.kindA;
        check.Bauteile[1].rho = c.rho;
        check.Bauteile[1].Mat = c.mat;
        check.Bauteile[2].Art = c.kindB;
        check.Bauteile[2].rho = 400;
        EXPECT_EQ(check.CheckScrewProduct(1, 2, 0), c.flags);
    }
    CAnschlussPlausi check;
    EXPECT_EQ(check.CheckScrewProduct(1, 7, 0), 0);
}

TEST_F(CheckFrame, RowsBesideSlottedPlate) {
    struct Case {
        double plate;  // plate height [mm]
        int mittig;
        double minEdge, spacing;
        double above, below;
        int rows;
    };
    // 12 mm dowels in a member 24 cm deep: the plate's edge distance is 1.2 d0 with d0 = 13 mm
    // (EN 1993-1-8, Table 3.3; EN 1090-2, Table 11), t = 1.56 cm, not 1.2 d = 1.44 cm.
    //  - plate 100 mm centred, min edge 3.6, spacing 4.8: 12 − (1.56 + 7) = 3.44 →
    //    2 · 3.44/4.8 + 1 = 2.43 → 2 rows; to one side nothing fits
    //  - plate 200 mm centred, min edge 3.0, spacing 4.24: 12 − max(1.56 + 2, 3.0) = 8.44 →
    //    2 · 8.44/4.24 + 1 = 4.98 → 4 rows (1.2 d would give 8.56 → 5.04, five rows whose outer
    //    ones keep 10 − 2 · 4.24 = 1.52 cm < 1.56 cm to the plate's edge)
    const Case cases[] = {{100, 0, 3.6, 4.8, 7, 7, 2},
                          {100, 1, 3.6, 4.8, 0, 14, 0},
                          {100, 2, 3.6, 4.8, 14, 0, 0},
                          {200, 0, 3.0, 4.24, 2, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plate << " mm, Mittig " << c.mittig);
        const ZVHANDLE doc = ZVDOM_CreateDoc("slotted");
        const ZVHANDLE input = ZVDOM_GetRootElement(doc);
        ZVDOM_SetInt(ZVDOM_AddChildElement(input, "anschluss"), "Mittig", c.mittig);
        ZVDOM_SetDouble(ZVDOM_AddChildElement(input, "blech"), "h", c.plate);
        CAnschlussPlausi check;
        check.m_hInput = input;
        check.Bauteile[0].h = 24.0;
        CVerbind& g = check.Gruppen[0];
        g.m_Kinds = {"Stabdübel"};
        g.m_Types = {"Stabdübel"};
        g.m_Diameters = {"12 mm"};
        g.min_ars = c.minEdge;
        g.aus = c.spacing;
        double above = -1, below = -1;
        EXPECT_EQ(check.GetMaxRowsBesidePlate(0, above, below), c.rows);
        EXPECT_DOUBLE_EQ(above, c.above);
        EXPECT_DOUBLE_EQ(below, c.below);
        // no row spacing: one row where there is room for it, never a division by zero
        g.aus = 0.0;
        EXPECT_EQ(check.GetMaxRowsBesidePlate(0, above, below), c.mittig == 0 ? 1 : 0);
        ZVDOM_CloseDoc(doc);
    }
}

TEST_F(CheckFrame, StepDepthLimitFollowsTheAngle) {
    struct Case {
        double alpha;
        int oneSided;
        double limit;
    };
    // member 30 cm: h/4 = 7.5 up to 50°, h/6 = 5.0 from 60°, the limit linear between (55°:
    // 6.25 as it is, not cut to 6.2); two-sided h/6
    const Case cases[] = {{45, 1, 7.5}, {50, 1, 7.5}, {55, 1, 6.25},
                          {60, 1, 5.0}, {70, 1, 5.0}, {40, 0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        const ZVHANDLE doc = ZVDOM_CreateDoc("step");
        const ZVHANDLE input = ZVDOM_GetRootElement(doc);
        const ZVHANDLE a = ZVDOM_AddChildElement(input, "anschluss");
        ZVDOM_SetInt(a, "Nachweis", 1);
        ZVDOM_SetInt(a, "Einseitig", c.oneSided);
        ZVDOM_SetString(a, "Art", "Doppelter Stirnversatz");
        ZVDOM_AddChildElement(input, "balken");
        const ZVHANDLE s0 = ZVDOM_AddChildElement(input, "strebe_0");
        const ZVHANDLE s1 = ZVDOM_AddChildElement(input, "strebe_1");
        ZVDOM_SetDouble(s0, "tvv", 5.5);
        ZVDOM_SetDouble(s0, "tvh", 5.5);
        ZVDOM_SetDouble(s1, "tvv", 9);
        CAnschlussPlausi check;
        check.m_hInput = input;
        check.Bauteile[0].h = 30.0;
        check.Bauteile[1].WinkG = c.alpha;
        double limit = 0;
        const int bits = check.CheckStepDepth(limit);
        EXPECT_DOUBLE_EQ(limit, c.limit);
        const int expected = (c.limit < 5.5 ? 1 | 4 : 0) | (c.oneSided ? 0 : 2);
        EXPECT_EQ(bits, expected);
        ZVDOM_SetInt(a, "Nachweis", 0);
        EXPECT_EQ(check.CheckStepDepth(limit), 0);
        ZVDOM_DeleteElement(s1);
        EXPECT_EQ(check.CheckStepDepth(limit), 0);
        ZVDOM_CloseDoc(doc);
    }
}

}  // namespace
