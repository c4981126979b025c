#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/velbrack/velbrack.h"

namespace slotted_session {
namespace {

// The sample: C24 member 16/24 cm, one S235 plate 8 × 200 mm slotted in, welded to an end plate
// (system 1, hinged, a = 50 mm, weld throat 4 mm); dowels d = 12 mm S235 (f_u = 360), 4 along at
// 6 cm, 2 rows at 4 cm, end distance 8.4 cm. Load case 1: N = 60 kN, V = 5 kN, medium-term
// (k_mod 0.8); load case 2: N = −40 kN, V = 8 kN, long-term.
struct Options {
    int plates = 0;
    int hinged = 1;
    int system = 1;
    int mittig = 0;
    int inVM = 0;
    double abstand = 0;
    double tp = 8, hp = 200, aw = 4;
    int verify = 1, groupMode = 0;
    double n1 = 60, q1 = 5, m1 = 0;
    double weldFu = 0, weldFy = 0;  // the plate's strengths for the welds (0: not given)
};

VLBKHANDLE Open(const Options& o = {}) {
    const VLBKHANDLE s = VLBK_StartSession(5);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetDampness(s, 0);
    VLBK_SetKCR(s, 0);
    VLBK_DefineSystemValues(s, o.plates != 0 ? 23 : 22, 0, 0, 0.0);
    VLBK_SetBeam(s, 0, 16, 24, "NH", 0);
    const double ssd[12] = {24, 14, 0.4, 21, 2.5, 4.0, 11000, 350, 4.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i) VLBK_SetBeamSSD(s, 0, i, ssd[i]);
    // S235 under EN 1993: o1 = o2 = 235/1.1, o3 = 235/1.25, o4 = 235/(1.1 √3), o5 = 235/1.1, o6 = 0.95 ·
    // 235/1.1
    const double fy = 235;
    VLBK_SLOTTED_SetSteel(s, 0, o.tp, o.hp, fy / 1.25, fy / 1.1, fy / 1.1, fy / (1.1 * std::sqrt(3.0)),
                          fy / 1.1, 0.95 * fy / 1.1);
    VLBK_SLOTTED_SetFrontPlate(s, 50, o.aw);
    if (o.weldFu > 0) VLBK_SLOTTED_SetWeldSteel(s, o.weldFu, o.weldFy);
    for (int g = 0; g < 2; ++g) {
        VLBK_SetGroupWithIndex(s, g, 26, 12, 4, 2, 0, 6);  // dowels, S235
        VLBK_SetFastenerDistancesWithIndex(s, g, 6, 8.4, 4, 10);
    }
    VLBK_SLOTTED_SetType(s, o.plates, o.hinged, o.mittig, o.system, o.inVM, o.abstand, o.verify, o.groupMode);
    VLBK_DeleteAllLoads(s);
    VLBK_SetLoadcase2(s, o.n1, o.q1, o.m1, 2);
    VLBK_SetLoadcase2(s, -40, 8, 0, 1);
    std::string text;
    VLBK_StartCalculation(s, &text);
    return s;
}

struct Group {
    double effQ = 0, kfw = 0, vorhF = 0;
    double db = 0;
    std::string diameter;
    int anzF = 0, anzS = 0;
    double nefF = 0, nefS = 0, erfn = 0, relF = 0, rd = 0;
    double aSide = 0, iSide = 0, wSide = 0, aMid = 0, iMid = 0, wMid = 0;
    double b = 0, relTau1 = 0, relSigma1 = 0, tau1 = 0, sigma1 = 0;
    double relTau0 = 0, relSigma0 = 0, tau0 = 0, sigma0 = 0;
};

Group Read(VLBKHANDLE s, int i, int g) {
    Group r;
    std::string text;
    double unused = 0;
    VLBK_GetResultsFastenerForcesWithIndex(s, i, g, &r.effQ, &r.kfw, &r.vorhF, &text);
    VLBK_GetResultsDiameterGroupWithIndex(s, i, g, &r.db, &r.diameter, &r.anzF, &r.anzS, &r.nefF, &r.nefS,
                                          &r.erfn, &r.relF, &r.rd, &text);
    VLBK_GetResultsDiameterSectionWithIndex(s, i, g, 1, &r.aSide, &r.iSide, &r.wSide, &text);
    VLBK_GetResultsDiameterSectionWithIndex(s, i, g, 0, &r.aMid, &r.iMid, &r.wMid, &text);
    VLBK_GetResultsDiameterStressesWithIndex(s, i, g, 0, &unused, &r.relTau1, &r.relSigma1, &r.tau1,
                                             &r.sigma1, &text);
    VLBK_GetResultsDiameterStressesWithIndex(s, i, g, 1, &r.b, &r.relTau0, &r.relSigma0, &r.tau0, &r.sigma0,
                                             &text);
    return r;
}

struct Welds {
    double n = 0, q = 0, m = 0, sr = 0, sm = 0, t = 0, svm = 0, rsr = 0, rsm = 0, svr = 0, limit = 0;
    double al = 0, aw = 0, aA = 0, aI = 0, edp = 0, mdp = 0, ged = 0, gmd = 0;
};

Welds ReadWelds(VLBKHANDLE s, int i) {
    Welds w;
    std::string text;
    VLBK_SLOTTED_GetResultsWeldingForces(s, i, &w.n, &w.q, &w.m, &w.sr, &w.sm, &w.t, &w.svm, &w.rsr, &w.rsm,
                                         &text);
    VLBK_SLOTTED_GetResultsWeldingGeometry(s, i, &w.al, &w.aw, &w.aA, &w.aI, &w.edp, &w.mdp, &w.ged, &w.gmd,
                                           &text);
    VLBK_SLOTTED_GetResultsWeldingLimit(s, i, &w.svr, &w.limit, &text);
    return w;
}

struct Expected {
    const char* what;  // quantity, clause and arithmetic
    double actual;
    double expected;
};

// Load case 1 of the sample by hand.
//  α = atan(5/60) = 4.7636°; f_h,0,k = 0.082 (1 − 0.12) 350 = 25.256 (EN 1995-1-1 eq. 8.32), k_90 = 1.35 +
//  0.18 = 1.53, f_h,α,k = 25.256/(1.53 sin²α + cos²α) = 25.16402 (eq. 8.31); M_y,Rk = 0.3 · 360 · 12^2.6 =
//  69070.88 Nmm (eq. 8.30); t1 = (160 − 8)/2 = 76 mm.
//  eq. 8.11: (f) 25.16402 · 76 · 12 = 22949.59; (g) 22949.59 (√(2 + 4 M_y/(f_h d t1²)) − 1) = 10766.82;
//  (h) 2.3 √(M_y f_h d) = 10504.03 N → R_d = 0.8 · 10.50403/1.3 = 6.464019 kN per plane, 12.92804 per dowel.
//  n_ef: 4^0.9 (60/156)^0.25 = 2.742273 at 0°, linear to 4 at 90° (8.5.1.1(5)): 2.742273 + 1.257727 ·
//  4.7636/90 = 2.808843; F = √(60² + 5²) = 60.20797; F_v,ef,Rd = 2.808843 · 2 · 12.92804 = 72.62567;
//  relF = 0.829018.
//  Timber beside the plate: b = 16 − 0.8 = 15.2, A_n = 15.2 · 24 − 2 · 15.2 · 1.2 = 328.32 cm²;
//  σ_t,0,d = 600/328.32 = 1.827485 N/mm² over f_t,0,d = 0.8 · 14/1.3: 0.212119; τ = 15 · 5/(0.67 · 15.2 ·
//  21.6) = 0.340949 over 0.8 · 4/1.3: 0.138510.
//  Plate: A_n = 0.8 · 20 − 2 · 0.8 · 1.3 = 13.92 cm²; σ = 600/13.92 = 43.10345 over o3 = 188: 0.229274
//  (gross 37.5/213.64 = 0.1755); τ = 75/(0.8 · 17.4) = 5.387931 over 123.34: 0.043682.
//  Welds (EN 1993-1-8 4.5.3.2): e = 5 + 8.4 + 3 · 6/2 = 22.4 cm, M = 5 · 0.224 = 1.12 kNm; 2 welds 0.4 × 20:
//  A = 16 cm², I = 2 · 0.4 · 20³/12 = 533.33 cm⁴, W = 53.333 cm³; s_M = 60/16 = 3.75, s_R = 3.75 + 112/53.333
//  = 5.85 kN/cm²; σ⊥ = s/√2: 4.136575, 2.651650; τ∥ = 5/16 = 0.3125; σ_v = √(σ⊥² + 3(σ⊥² + τ∥²)): middle
//  5.330851, over 0.95 · 23.5/1.1 = 20.29545: 0.262662; edge 8.290785/20.29545 = 0.408507.
TEST(SlottedPlateSession, SampleByHand) {
    const VLBKHANDLE s = Open();
    const Group g = Read(s, 1, 0);
    const Welds w = ReadWelds(s, 1);
    const Expected table[] = {
        {"per dowel R_d (8.2.3 eq. 8.11 mode h, two planes)", g.rd, 12.92804},
        {"n_ef along (8.5.1.1)", g.nefF, 2.808843},
        {"rows", g.nefS, 2},
        {"force on the group", g.vorhF, 60.20797},
        {"relF (8.1.2 eq. 8.1)", g.relF, 0.829018},
        {"effective shear of a hinged group", g.effQ, 5},
        {"timber net area", g.aSide, 328.32},
        {"timber net width", g.b, 21.6},
        {"timber σ_t,0,d (6.1.2)", g.sigma0, 1.827485},
        {"timber rel σ", g.relSigma0, 0.212119},
        {"timber τ_d (6.1.7)", g.tau0, 0.340949},
        {"timber rel τ", g.relTau0, 0.138510},
        {"plate net area", g.aMid, 13.92},
        {"plate σ net", g.sigma1, 43.10345},
        {"plate rel σ (EN 1993-1-1 6.2.3)", g.relSigma1, 0.229274},
        {"plate τ", g.tau1, 5.387931},
        {"plate rel τ (6.2.6)", g.relTau1, 0.043682},
        {"weld N", w.n, 60},
        {"weld Q", w.q, 5},
        {"weld M = Q e", w.m, 1.12},
        {"weld length", w.al, 20},
        {"weld throat", w.aw, 0.4},
        {"weld area", w.aA, 16},
        {"weld I", w.aI, 533.3333},
        {"weld W at the edge", w.ged, 53.33333},
        {"σ⊥ edge", w.sr, 4.136575},
        {"σ⊥ middle", w.sm, 2.651650},
        {"τ∥", w.t, 0.3125},
        {"σ_v middle (eq. 4.1)", w.svm, 5.330851},
        {"σ_v edge (eq. 4.1)", w.svr, 8.290785},
        {"weld strength 0.95 f_y/1.1 [kN/cm²]", w.limit, 20.29545},
        {"rel σ_v edge", w.rsr, 0.408507},
        {"rel σ_v middle", w.rsm, 0.262662},
    };
    for (const Expected& e : table)
        EXPECT_NEAR(e.actual, e.expected, 1e-5 * std::max(1.0, e.expected)) << e.what;
    EXPECT_EQ(g.anzF, 4);
    EXPECT_EQ(g.anzS, 2);
    EXPECT_EQ(g.diameter, "12 mm");
    VLBK_CloseSession(s);
}

// The sample's welds by the directional method (EN 1993-1-8, 4.5.3.2 eq. 4.1) with the plate's
// S235 (f_u 360, β_w 0.8): f_u/(β_w γ_M2) = 360/(0.8 · 1.25) = 360 N/mm² = 36 kN/cm².
// Edge: s = 60/16 + 112/53.333 = 5.85, σ⊥ = τ⊥ = 5.85/√2 = 4.136575, τ∥ = 5/16 = 0.3125,
// σ_v = √(4 · 4.136575² + 3 · 0.3125²) = 8.290836, 8.290836/36 = 0.230301 (σ⊥ against
// 0.9 · 36/1.25 = 25.92: 0.159590, does not govern). Middle: σ_v = 5.330851, /36 = 0.148079.
// Without the strengths the comparison stress stays held against o6 (0.408507 above).
TEST(SlottedPlateSession, WeldsByTheDirectionalMethod) {
    Options o;
    o.weldFu = 360;
    o.weldFy = 235;
    const VLBKHANDLE s = Open(o);
    const Welds w = ReadWelds(s, 1);
    EXPECT_NEAR(w.svr, 8.290836, 1e-6);
    EXPECT_NEAR(w.limit, 36, 1e-9);
    EXPECT_NEAR(w.rsr, 0.230301, 1e-6);
    EXPECT_NEAR(w.rsm, 0.148079, 1e-6);
    VLBK_CloseSession(s);
}

TEST(SlottedPlateSession, SetZeroIsTheGoverningCase) {
    const VLBKHANDLE s = Open();
    const Group g0 = Read(s, 0, 0), g1 = Read(s, 1, 0), g2 = Read(s, 2, 0);
    // case 1: 60 kN at k_mod 0.8 against case 2: √(40² + 8²) at k_mod 0.7
    EXPECT_GT(g1.relF, g2.relF);
    EXPECT_DOUBLE_EQ(g0.relF, g1.relF);
    EXPECT_DOUBLE_EQ(ReadWelds(s, 0).svm, ReadWelds(s, 1).svm);
    VLBK_CloseSession(s);
}

// Two plates, four shear planes (EN 1995-1-1 8.2.3): the outer planes by eq. 8.11 with t1 = (160 − 16)/3
// = 48 mm, the inner ones by eq. 8.12/8.13 with t2 = 48 mm between the plates. A plate of t = 8 mm
// against d = 12 lies between thin (≤ 6) and thick (≥ 12): interpolated at (8 − 6)/6 = 1/3.
TEST(SlottedPlateSession, TwoPlatesUseTheMiddleTimberRule) {
    Options o;
    o.plates = 1;
    o.n1 = 60;
    o.q1 = 0;
    const VLBKHANDLE s = Open(o);
    const Group g = Read(s, 1, 0);
    const double fh = 25.256, my = 69070.88095824253, d = 12, t = 48;
    const double outer = std::min({fh * t * d, fh * t * d * (std::sqrt(2 + 4 * my / (fh * d * t * t)) - 1),
                                   2.3 * std::sqrt(my * fh * d)});
    const double thin = std::min(0.5 * fh * t * d, 1.15 * std::sqrt(2 * my * fh * d));
    const double thick = std::min(0.5 * fh * t * d, 2.3 * std::sqrt(my * fh * d));
    const double inner = thin + (thick - thin) / 3;
    const double perDowel = 0.8 / 1.3 * 2 * (outer + inner) / 1000;
    EXPECT_NEAR(g.rd, perDowel, 1e-6);
    // the plates together: A_n = 2 · (0.8 · 20 − 2 · 0.8 · 1.3)
    EXPECT_NEAR(g.aMid, 27.84, 1e-9);
    // four welds of 0.4 × 20
    EXPECT_NEAR(ReadWelds(s, 1).aA, 32, 1e-9);
    VLBK_CloseSession(s);
}

// A rigid connection takes the moment by two fields at "Abstand": V_eff = 0.6 |V| + 100 |M|/a.
TEST(SlottedPlateSession, RigidGroupUsesTheLeverRule) {
    Options o;
    o.hinged = 0;
    o.system = 0;
    o.abstand = 40;
    o.n1 = 20;
    o.q1 = 10;
    o.m1 = 4;
    const VLBKHANDLE s = Open(o);
    const Group g = Read(s, 1, 0);
    EXPECT_NEAR(g.effQ, 0.6 * 10 + 100 * 4 / 40.0, 1e-9);
    EXPECT_NEAR(g.vorhF, std::hypot(0.6 * 20, 16.0), 1e-9);
    // the moment between the groups of a splice: V times the distance of the fastener centres,
    // 2 (8.4 + 3 · 6/2 + 40/2) = 74.8 cm
    double exM = 0;
    std::string text;
    VLBK_GetResultsExcenterMoment(s, 1, &exM, &text);
    EXPECT_NEAR(exM, 10 * 0.748, 1e-9);
    // no end plate: no welds
    EXPECT_EQ(ReadWelds(s, 1).aA, 0);
    VLBK_CloseSession(s);
}

// A rigid group without a distance cannot take a moment: the utilisation is unbounded, never 0.
TEST(SlottedPlateSession, RigidWithoutDistanceIsNeverVerified) {
    Options o;
    o.hinged = 0;
    o.system = 0;
    o.abstand = 0;
    o.m1 = 3;
    const VLBKHANDLE s = Open(o);
    EXPECT_TRUE(std::isinf(Read(s, 1, 0).relF));
    VLBK_CloseSession(s);
}

// Welds of no length or no throat carry nothing: a loaded end plate is not verifiable; without
// an end plate the welds are not checked at all.
TEST(SlottedPlateSession, WeldOfZeroSizeIsUnbounded) {
    struct Case {
        double hp, aw;
        int system;
        bool unbounded;
    } cases[] = {{200, 0, 1, true}, {0, 4, 1, true}, {0, 0, 1, true}, {200, 0, 0, false}};
    for (const Case& c : cases) {
        Options o;
        o.hp = c.hp;
        o.aw = c.aw;
        o.system = c.system;
        const VLBKHANDLE s = Open(o);
        const Welds w = ReadWelds(s, 1);
        EXPECT_EQ(std::isinf(w.rsm), c.unbounded) << c.hp << " " << c.aw << " " << c.system;
        EXPECT_FALSE(std::isnan(w.rsm) || std::isnan(w.rsr) || std::isnan(w.svm));
        if (!c.unbounded) {
            EXPECT_EQ(w.rsm, 0);
        }
        VLBK_CloseSession(s);
    }
}

// The plate's bearing (EN 1993-1-8 Table 3.4) at the sample's dowels (d 12, d0 13, t 8, f 188,
// p1 60, p2 40, e1 = 1.2 d0 = 15.6) as the plate's height leaves the rows an edge distance
// e2 = (h_p − 40)/2. Along the grain: α_b = min(15.6/39, 60/39 − 1/4) = 0.4,
// k1 = min(2.8 e2/13 − 1.7, 1.4 · 40/13 − 1.7, 2.5). Across: α_b = min(e2/39, 40/39 − 1/4),
// k1 = min(2.8 · 15.6/13 − 1.7, 1.4 · 60/13 − 1.7, 2.5) = 1.66.
// h_p 60: e2 = 10, along k1 = 0.453846: 0.453846 · 0.4 · 188 · 96/1000 = 3.276406 kN; across
// α_b = 0.256410: 1.66 · 0.256410 · 188 · 96/1000 = 7.681969; the plate's 3.276406 governs.
// h_p 40 and 30: the outer rows lie on or beyond the plate's edge; the plate bears nothing and
// the group is never verified.
TEST(SlottedPlateSession, PlateBearingFollowsTheEdgeDistance) {
    struct Case {
        double hp;
        double rd;  // per dowel [kN]; 0: nothing bears
    } cases[] = {{200, 12.92804}, {60, 3.276406}, {40, 0}, {30, 0}};
    for (const Case& c : cases) {
        Options o;
        o.hp = c.hp;
        const VLBKHANDLE s = Open(o);
        const Group g = Read(s, 1, 0);
        EXPECT_NEAR(g.rd, c.rd, 1e-5) << c.hp;
        if (c.rd > 0) {
            EXPECT_NEAR(g.relF, 60.20797 / (2.808843 * 2 * c.rd), 1e-5) << c.hp;
        } else {
            EXPECT_TRUE(std::isinf(g.relF)) << c.hp;
        }
        VLBK_CloseSession(s);
    }
}

// Plate eccentricity: a plate flush with the underside lies (24 − 20)/2 = 2 cm below the axis, so the
// end plate takes M = 60 · 0.02 + 5 · 0.224 = 2.32 kNm; with "inVM" the fasteners take the lever arm.
TEST(SlottedPlateSession, EccentricityAndInVM) {
    Options o;
    o.mittig = 1;
    VLBKHANDLE s = Open(o);
    EXPECT_NEAR(ReadWelds(s, 1).m, 2.32, 1e-9);
    VLBK_CloseSession(s);
    o.inVM = 1;
    s = Open(o);
    EXPECT_NEAR(ReadWelds(s, 1).m, 1.2, 1e-9);
    VLBK_CloseSession(s);
}

// Designing the number: the engine finds counts that carry the load the given 4 × 2 cannot.
TEST(SlottedPlateSession, DesignOfTheNumberCarriesTheLoad) {
    Options o;
    o.n1 = 110;
    const VLBKHANDLE given = Open(o);
    EXPECT_GT(Read(given, 1, 0).relF, 1.0);
    VLBK_CloseSession(given);
    o.verify = 0;
    o.groupMode = 1;
    const VLBKHANDLE s = Open(o);
    const Group g = Read(s, 0, 0);
    EXPECT_LE(g.relF, 1.0);
    EXPECT_GT(g.anzF * g.anzS, 8);
    VLBK_CloseSession(s);
}

TEST(SlottedPlateSession, WeldQueriesOfAnotherTypeAnswerZero) {
    const VLBKHANDLE s = VLBK_StartSession(1);
    double v[9];
    std::fill(std::begin(v), std::end(v), 7.0);
    std::string text;
    EXPECT_FALSE(VLBK_SLOTTED_GetResultsWeldingForces(s, 0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                                      &v[7], &v[8], &text));
    for (double x : v) EXPECT_EQ(x, 0);
    EXPECT_NE(text.find("type 1"), std::string::npos);
    VLBK_CloseSession(s);
}

}  // namespace
}  // namespace slotted_session
