// The sample panel of plodwen_fixture.h checked against a hand calculation for the combination
// 1.35·G + 1.50·F + 0.90·w (all EN 1995-1-1; short-term: k_mod 0.9 for C24 and OSB/3, γ_M 1.3).
//
// Fastener, 8.3.1 and 8.2.2 (8.6), nail d = 2.8 mm, sheet t1 = 12 mm, penetration t2 = 60 − 12 = 48:
//   f_h,1,k = 65·2.8^-0.7·12^0.1 = 40.53 N/mm² (8.22); f_h,2,k = 0.082·350·2.8^-0.3 = 21.07 (8.15);
//   M_y,Rk = 0.3·600·2.8^2.6 = 2617 Nmm (8.14); modes a 1362, b 2832, c 1038, d 587.7, e 1149,
//   f 733.2 N → R_k = 587.7 N; R_d = √(0.9·0.9)·587.7/1.3 = 0.4069 kN.
// Racking, 9.2.4.2: a_v = 2(125+250)/(2·250/7.5+125/7.5+125/7.5) = 7.5 cm;
//   F_f,Rd/s = 0.4069/0.075 = 5.425 kN/m, below the sheet limit 0.33·(0.9·6.8/1.3)·35·12²/625
//   = 12.53 kN/m; c = 1 for b = h/2, c = 100/125 = 0.8 for the 100 cm panel.
// Vertical share of the sheet: K_ser = (√(350·550))^1.5·2.8^0.8/30 = 698.1 N/mm; ribs
//   11000·(3·72·100)/2380 = 99832 N/mm, sheet 1/(2500/(3800·12·1250) + 1/(16.67·698.1))
//   = 7704 N/mm → s1 = 0.0716.
// Edge rib, 6.3.2: λ = 2380/(120/√12) = 68.70; λ_rel = 68.70/π·√(21/7333) = 1.170;
//   k = 0.5(1 + 0.2·0.870 + 1.170²) = 1.272; k_c = 0.5650; F_c,Rd = 0.5650·72·(0.9·21/1.3)/10
//   = 59.15 kN. N_2 = −(1 − 0.0716)·1.35·10·0.3125 − 1.5·4·250/125 = −15.92 kN;
//   M = 0.72·0.3125·2.44²/8 = 0.1674 kNm; u = 15.92/59.15 + 1000·0.1674/144/16.62 = 0.3391.
// Sill, 6.1.5: A_ef = 12·(6 + 3) = 108 cm², k_c,90 = 1.25, F_c,90,Rd = 1.25·108·1.731/10
//   = 23.37 kN, u = 15.92/23.37 = 0.6812. Anchorage: N_0 = −3.917 + 12 = 8.083 kN.
// Deformation (K_u = 2/3 K_ser): u_g = 6000·2500/(1080·12·1250) = 0.9259 mm;
//   u_k = 6000·2·75·(1 + 2)/(465.4·1250) = 4.641; u_e = 2·6000·2500³/(11000·7200·1250²) = 1.515;
//   u_v = 12000·60/(366.7·10800)·2 = 0.3636 mm.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/plodwen/plodwen_fixture.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kGoverning = {{"1.35*(1)+1.50*(2)+0.90*(3)", "Ed"}};

void ExpectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 2e-4 * std::max(1.0, std::abs(expected))) << what;
}

struct HandCase {
    const char* name;
    double width;
    int sides;
    double fv0, racking;     // f_v,0,d (kN/m) and F_v,Rd = f_v,0,d·b (kN)
    double share1;           // s1
    double edgeTension;      // N_0 = F_v,d (kN)
    double edgeCompression;  // N_(n+1) (kN)
    double bucklingUtil;     // edge rib, (6.23)
    double sillUtil;         // edge rib, 6.1.5
    double sv0, shearUtil;   // s_v,0,d (kN/m), s_v,0,d/f_v,0,d
    double ug, uk, ue, uv;   // mm
};

const HandCase kHandCases[] = {
    {"125 cm, one side", 125, 0, 5.425082, 6.781353, 0.071640, 8.083481, -15.916519, 0.339084, 0.681201, 4.8,
     0.884779, 0.925926, 4.641056, 1.515152, 0.363636},
    // b < h/2: c = 0.8 (EN 1995-1-1 9.2.4.2(5)).
    {"100 cm, one side", 100, 0, 4.340066, 4.340066, 0.058145, 11.821240, -18.178760, 0.363335, 0.778021, 6.0,
     1.382467, 1.157407, 6.768206, 2.367424, 0.568182},
    // Two equal sheets: the racking force and the flows halve, k_v2 = 0.5 does not govern.
    {"125 cm, both sides", 125, 1, 5.425082, 6.781353, 0.066851, 8.345303, -15.654697, 0.334657, 0.669995,
     2.4, 0.442390, 0.462963, 2.320528, 1.515152, 0.363636},
};

}  // namespace

TEST(PlodwenHandCalculation, SamplePanelMatchesHandCalculation) {
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.name);
        PanelSpec spec;
        spec.width = c.width;
        spec.al = c.width / 2;
        spec.sides = c.sides;
        int status = -9;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kGoverning, &status);
        EXPECT_GE(status, 0);

        double fb, fv0, fv90, sv0, sv90, u0, u90, uc;
        ASSERT_EQ(
            PDW_SINGLE_GetResultsPlanking(h, 0, 1, &fb, &fv0, &fv90, &sv0, &sv90, &u0, &u90, &uc, &status),
            1);
        ExpectNear(fv0, c.fv0, "f_v,0,d");
        ExpectNear(fv0 * c.width / 100, c.racking, "F_v,Rd");
        ExpectNear(fv90, 5.425082, "f_v,90,d");
        ExpectNear(sv0, c.sv0, "s_v,0,d");
        ExpectNear(u0, c.shearUtil, "s_rel,v,0,d");
        // Method 3: the larger utilisation over 0.7.
        ExpectNear(uc, std::max(u0, u90) / 0.7, "combined");

        double rd, av, sd, uf, kser;
        PDW_SINGLE_GetResultsFasteners(h, 0, 1, &rd, &av, &sd, &uf, &kser, &status);
        ExpectNear(rd, 0.406881, "R_d");
        ExpectNear(av, 7.5, "a_v");
        ExpectNear(kser, 698.117011, "K_ser");
        ExpectNear(sd, av / 100 * std::hypot(sv0, sv90), "S_d");

        double share1, share2, ar, fvd;
        PDW_SINGLE_GetResultsMisc(h, 0, &share1, &share2, &ar, &fvd, &status);
        ExpectNear(share1, c.share1, "s1");
        ExpectNear(share2, c.sides == 1 ? c.share1 : 0.0, "s2");
        ExpectNear(ar, c.width / 2, "a_r");
        ExpectNear(fvd, c.edgeTension, "F_v,d");

        double n0, n2;
        PDW_SINGLE_GetResultsAxForcesComb(h, 0, 0, &n0, &status);
        PDW_SINGLE_GetResultsAxForcesComb(h, 0, 2, &n2, &status);
        ExpectNear(n0, c.edgeTension, "N_0");
        ExpectNear(n2, c.edgeCompression, "N_2");

        double lambda, lambdaRel, k, kc, w;
        PDW_SINGLE_GetResultsRibBucklingFactors(h, 0, 1, &lambda, &lambdaRel, &k, &kc, &w, &status);
        ExpectNear(lambda, 68.704682, "lambda");
        ExpectNear(lambdaRel, 1.170295, "lambda_rel");
        ExpectNear(k, 1.271825, "k");
        ExpectNear(kc, 0.565046, "k_c");
        ExpectNear(w, 144.0, "W");

        double nd, md, rc, r90, ub;
        PDW_SINGLE_GetResultsRibBucklingForces(h, 0, 1, &nd, &md, &rc, &r90, &ub, &status);
        ExpectNear(nd, c.edgeCompression, "N_d edge");
        ExpectNear(md, 0.167445 * c.width / 125, "M_d edge");
        ExpectNear(rc, 59.147244, "F_R,c,0,d");
        ExpectNear(r90, -23.365385, "F_R,c,90,d");
        ExpectNear(ub, c.bucklingUtil, "buckling");

        double sigmaEdge, utilEdge, sigmaMiddle, utilMiddle, kc90Edge, kc90Middle, aefEdge, aefMiddle;
        PDW_SINGLE_GetResultsCillPressure(h, 0, &sigmaEdge, &utilEdge, &sigmaMiddle, &utilMiddle, &kc90Edge,
                                          &kc90Middle, &aefEdge, &aefMiddle, &status);
        ExpectNear(utilEdge, c.sillUtil, "sill edge");
        ExpectNear(sigmaEdge, -10 * c.edgeCompression / 108, "sigma_c,90,d");
        ExpectNear(kc90Edge, 1.25, "k_c,90");
        ExpectNear(aefEdge, 108, "A_ef edge");
        ExpectNear(aefMiddle, 144, "A_ef middle");

        double ug, ue, uk, uv, sum;
        PDW_SINGLE_GetResultsDeformation(h, 0, &ug, &ue, &uk, &uv, &sum, &status);
        ExpectNear(ug, c.ug, "u_g");
        ExpectNear(uk, c.uk, "u_k");
        ExpectNear(ue, c.ue, "u_e");
        ExpectNear(uv, c.uv, "u_v");
        ExpectNear(sum, c.ug + c.uk + c.ue + c.uv, "sum");

        double vertical, headForce, moment, footForce, area, ribM, ribV;
        int compressed, tensioned;
        PDW_SINGLE_GetResultsIntForcesComb(h, 0, &vertical, &compressed, &tensioned, &headForce, &moment,
                                           &footForce, &area, &ribM, &ribV, &status);
        ExpectNear(vertical, 1.35 * 10 * c.width / 100, "V");
        EXPECT_EQ(compressed, 2);
        EXPECT_EQ(tensioned, 0);
        ExpectNear(headForce, 6.0, "F");
        ExpectNear(moment, 15.0, "F·h");
        // A2: F_h,y,d = 0.72·2.44/2.
        ExpectNear(footForce, 0.8784, "F_h,y,d");
        PDW_CloseSession(h);
    }
}

// EN 1995-1-1 9.2.4.2: the racking shear flow runs alike along the sheet's four edges, so the
// widest spacing along its perimeter is s of (9.21) and the spacing of the most loaded
// fastener, not the mean. The sample panel (125 cm, one side, R_d = 0.406881 kN, s_v,0,d =
// 1.5·4/1.25 = 4.8 kN/m) with spacings along edge ribs / head rail / sill:
//   7.5/7.5/7.5: s = 7.5 cm, f_v,0,d = 0.406881/0.075 = 5.425082 kN/m, u = 4.8/5.425 = 0.884779;
//   any 15: s = 15 cm, f_v,0,d = 0.406881/0.15 = 2.712541 kN/m (the sheet's limit 12.53 does not
//   govern), u = 4.8/2.712541 = 1.769559 (the mean spacing gave 8.18, 9.0, 11.25 cm: u 0.965,
//   1.062, 1.327, verified where the sill's or head's fasteners are not).
// Fastener force S_d = s·√(s_v,0,d² + s_v,90,d²), s_v,90,d = s1·1.35·10/1.25: s1 = 0.071640 at a head
// spacing of 7.5 (the hand calculation above); at 15 the head's slip 125/15·698.117 = 5817.6 N/mm
// gives the sheet 1/(2500/(3800·12·1250) + 1/5817.6) = 4634.9 N/mm, s1 = 4634.9/(99832 + 4634.9)
// = 0.044368. 7.5/7.5/7.5: 0.075·√(4.8² + 0.96714²) = 0.367235 kN; 7.5/7.5/15 and 15/7.5/7.5:
// 0.15·√(4.8² + 0.96714²) = 0.734470; 7.5/15/15: 0.15·√(4.8² + 0.59897²) = 0.725584.
// The ribs' buckling takes the E_0,05 the caller passes (C24, EN 338: 7400 N/mm²), the single
// panel and a storey wall alike: λ = 68.70, λ_rel = 68.70/π·√(21/7400) = 1.1650,
// k = 0.5(1 + 0.2·0.8650 + 1.1650²) = 1.2651, k_c = 0.5687, F_c,Rd = 0.5687·72·(0.9·21/1.3)/10
// = 59.53 kN (2/3 E_0 = 7333 gave 1.1703 and 59.15 kN).
TEST(PlodwenHandCalculation, RibBucklingTakesThePassedFifthPercentileModulus) {
    PanelSpec spec;
    spec.ribE005 = 7400;
    int status = -9;
    const PDW_HANDLE single = OpenPanel(spec, kSampleLoads, kGoverning, &status);
    EXPECT_GE(status, 0);
    const PDW_HANDLE storey = PDW_StartSession(PDW_KIND_FLOOR);
    PDW_SetCode(storey, 2, 0);
    int id = -1;
    PDW_FLOOR_DefineNewWall(storey, 0, 0, 1.25, 0, 250, 12, 1, &id);
    SetWall(storey, id, spec);
    for (const SpecLoad& l : kSampleLoads)
        PDW_FLOOR_SetPanelLoad(storey, l.loadCase, id, l.kind, l.direction, l.loadClass, l.position, l.value);
    for (const auto& [rule, kind] : kGoverning) PDW_SetLoadCombination(storey, rule.c_str(), kind.c_str());
    PDW_SetCombinationMethod(storey, 3);
    PDW_StartCalculation(storey, &status);
    EXPECT_GE(status, 0);

    double lambda, lambdaRel, k, kc, w;
    ASSERT_EQ(
        PDW_SINGLE_GetResultsRibBucklingFactors(single, 0, 1, &lambda, &lambdaRel, &k, &kc, &w, &status), 1);
    ExpectNear(lambdaRel, 1.165012, "lambda_rel single");
    ExpectNear(k, 1.265127, "k single");
    ExpectNear(kc, 0.568706, "k_c single");
    double nd, md, rc, r90, ub;
    PDW_SINGLE_GetResultsRibBucklingForces(single, 0, 1, &nd, &md, &rc, &r90, &ub, &status);
    ExpectNear(rc, 59.530444, "F_R,c,0,d single");
    ASSERT_EQ(
        PDW_FLOOR_GetResultsRibBucklingFactors(storey, id, 0, 1, &lambda, &lambdaRel, &k, &kc, &w, &status),
        1);
    ExpectNear(lambdaRel, 1.165012, "lambda_rel storey");
    ExpectNear(kc, 0.568706, "k_c storey");
    PDW_CloseSession(storey);
    PDW_CloseSession(single);
}

TEST(PlodwenHandCalculation, RackingTakesTheWidestEdgeSpacing) {
    struct Case {
        double edge, head, sill;
        double spacing, fv0, util0, force;
    };
    const Case cases[] = {
        {7.5, 7.5, 7.5, 7.5, 5.425082, 0.884779, 0.367235},
        {7.5, 7.5, 15, 15, 2.712541, 1.769559, 0.734470},
        {7.5, 15, 15, 15, 2.712541, 1.769559, 0.725584},
        {15, 7.5, 7.5, 15, 2.712541, 1.769559, 0.734470},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge << "/" << c.head << "/" << c.sill);
        PanelSpec spec;
        spec.spacing = c.edge;
        spec.headSpacing = c.head;
        spec.sillSpacing = c.sill;
        int status = -9;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kGoverning, &status);
        EXPECT_GE(status, 0);
        double fb, fv0, fv90, sv0, sv90, u0, u90, uc;
        PDW_SINGLE_GetResultsPlanking(h, 0, 1, &fb, &fv0, &fv90, &sv0, &sv90, &u0, &u90, &uc, &status);
        ExpectNear(fv0, c.fv0, "f_v,0,d");
        ExpectNear(fv90, c.fv0, "f_v,90,d");
        ExpectNear(u0, c.util0, "s_rel,v,0,d");
        double rd, av, sd, uf, kser;
        PDW_SINGLE_GetResultsFasteners(h, 0, 1, &rd, &av, &sd, &uf, &kser, &status);
        ExpectNear(av, c.spacing, "a_v");
        ExpectNear(sd, c.force, "S_d");
        ExpectNear(uf, c.force / 0.406881, "S_rel,d");
        PDW_CloseSession(h);
    }
}

TEST(PlodwenHandCalculation, TensionAndShearOfTheRibs) {
    const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, kGoverning);
    int status = 0;
    double force, sigma, util;
    PDW_SINGLE_GetResultsRibTension(h, 0, &force, &sigma, &util, &status);
    // 6.1.2: σ_t,0,d = 10·8.083/72 = 1.1227 N/mm², f_t,0,d = 0.9·14.5/1.3 = 10.04.
    ExpectNear(force, 8.083481, "N_t");
    ExpectNear(sigma, 1.122706, "sigma_t");
    ExpectNear(util, 0.111840, "u_t");
    double m, v, sm, tau, ua, us, n;
    PDW_SINGLE_GetResultsTopRibStress(h, 0, &m, &v, &sm, &tau, &ua, &us, &n, &status);
    // 6.1.7: middle rib q = 0.72·0.625 = 0.45 kN/m, V = 0.45·2.44/2 = 0.549 kN, k_cr = 0.67
    // (C24 under EN), τ = 1.5·10·0.549/(0.67·6·12) = 0.17071 N/mm², f_v,d = 0.9·4/1.3 = 2.769.
    ExpectNear(v, 0.549, "V_d");
    ExpectNear(tau, 0.170709, "tau");
    ExpectNear(us, 0.170709 / (0.9 * 4.0 / 1.3), "u_v");
    PDW_CloseSession(h);
}

// 6.1.7(2): the ribs' shear over b_ef = k_cr b, k_cr by code and annex (f_v,k 4.0 of the fixture);
// the session's flag 0 applies it, 1 leaves it out. τ = 1.5·10·0.549/(k_cr·6·12).
TEST(PlodwenHandCalculation, RibShearWithTheCrackFactorOfTheAnnex) {
    struct Case {
        const char* what;
        int nad;
        const char* ribKind;
        int flag;  // passed to PDW_SetKCR
        double kcr;
        double tau;  // N/mm²
    };
    const Case cases[] = {
        {"flag 1: left out", 0, "NH", 1, 1.0, 0.114375},
        {"flag 1, glulam under the annex: left out", 1, "BS", 1, 1.0, 0.114375},
        {"EN, solid timber", 0, "NH", 0, 0.67, 0.170709},
        {"EN, glulam", 0, "BS", 0, 0.67, 0.170709},
        {"NA (DE), solid timber 2.0/4.0", 1, "NH", 0, 0.5, 0.228750},
        {"NA (DE), glulam 2.5/4.0", 1, "BS", 0, 0.625, 0.183000},
        {"NA (GB): the EN value", 2, "NH", 0, 0.67, 0.170709},
        {"EN, LVL: other wood-based material", 0, "FSH", 0, 1.0, 0.114375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelSpec spec;
        spec.nad = c.nad;
        spec.ribKind = c.ribKind;
        spec.noKcr = c.flag != 0;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kGoverning);
        int status = 0;
        double m, v, sm, tau, ua, us, n;
        PDW_SINGLE_GetResultsTopRibStress(h, 0, &m, &v, &sm, &tau, &ua, &us, &n, &status);
        ExpectNear(tau, c.tau, "tau");
        ExpectNear(tau * c.kcr, 0.114375, "k_cr tau");
        ExpectNear(us, c.tau / (0.9 * 4.0 / 1.3), "u_v");
        PDW_CloseSession(h);
    }
}

namespace {

struct KmodCase {
    const char* rule;
    const char* kind;
    int moisture;
    double rib, sheet;  // k_mod/γ_M of ribs and sheathing 1
    int norm = 2, nad = 0;
};

// Load cases 1 permanent, 2 short, 4 long, 5 wind (short/instantaneous).
const std::vector<SpecLoad> kClassLoads = {
    {0, 1, 0, 2, 0.0, 10.0},
    {3, 2, 1, 1, 0.0, 4.0},
    {1, 4, 0, 2, 0.0, 2.0},
    {5, 5, 1, 1, 0.0, 2.0},
};

const KmodCase kKmodCases[] = {
    {"1.35*(1)", "Ed", 0, 0.60 / 1.3, 0.40 / 1.3},
    {"1.35*(1)+1.50*(4)", "Ed", 0, 0.70 / 1.3, 0.50 / 1.3},
    {"1.35*(1)+1.50*(4)+1.50*(2)", "Ed", 0, 0.90 / 1.3, 0.90 / 1.3},
    // The wind class: short-term under EN 1995-1-1 Table 2.2 ...
    {"1.35*(1)+1.50*(5)", "Ed", 0, 0.90 / 1.3, 0.90 / 1.3},
    {"1.35*(1)+1.50*(2)+0.90*(5)", "Ed", 0, 0.90 / 1.3, 0.90 / 1.3},
    {"1.35*(1)+1.50*(5)", "Ed", 0, 0.90 / 1.3, 0.90 / 1.3, 2, 2},
    // ... the mean of short and instantaneous where the German annex and DIN 1052 give the class
    // "kurz/sehr kurz".
    {"1.35*(1)+1.50*(5)", "Ed", 0, 1.00 / 1.3, 1.00 / 1.3, 2, 1},
    {"1.35*(1)+1.50*(2)+0.90*(5)", "Ed", 0, 1.00 / 1.3, 1.00 / 1.3, 2, 1},
    {"1.35*(1)+1.50*(5)", "Ed", 0, 1.00 / 1.3, 1.00 / 1.3, 1, 0},
    // A load case without loads does not shorten the class.
    {"1.35*(1)+1.50*(9)", "Ed", 0, 0.60 / 1.3, 0.40 / 1.3},
    // Accidental: γ_M = 1.0.
    {"1.00*(1)+1.00*(2)", "Ed,A", 0, 0.90, 0.90},
    // Service class 2: OSB/3 takes its own row.
    {"1.35*(1)+1.50*(2)", "Ed", 1, 0.90 / 1.3, 0.70 / 1.3},
    // Service class 3: OSB/3 has no row; the class-2 row with a note.
    {"1.35*(1)+1.50*(2)", "Ed", 2, 0.70 / 1.3, 0.70 / 1.3},
};

}  // namespace

TEST(PlodwenHandCalculation, ModificationFactorOfTheShortestAction) {
    for (const KmodCase& c : kKmodCases) {
        SCOPED_TRACE(c.rule);
        PanelSpec spec;
        spec.moisture = c.moisture;
        spec.norm = c.norm;
        spec.nad = c.nad;
        const PDW_HANDLE h = OpenPanel(spec, kClassLoads, {{c.rule, c.kind}});
        double rib, sheet1, sheet2, fasteners;
        int status = -9;
        ASSERT_EQ(PDW_SINGLE_GetResultsKmod(h, 0, &rib, &sheet1, &sheet2, &fasteners, &status), 1);
        ExpectNear(rib, c.rib, "ribs");
        ExpectNear(sheet1, c.sheet, "sheathing 1");
        EXPECT_EQ(sheet2, 0.0);
        // 2.3.2.1(2): √(k_mod,1·k_mod,2) with the ribs' γ_M.
        const double gammaM = std::string(c.kind) == "Ed,A" ? 1.0 : 1.3;
        ExpectNear(fasteners, std::sqrt(c.rib * gammaM * c.sheet * gammaM) / gammaM, "fasteners");
        if (c.moisture == 2) {
            EXPECT_EQ(status, PDW_STATUS_NOTE);
        }
        PDW_CloseSession(h);
    }
}

// Slip modulus, EN 1995-1-1 7.1(2) and Table 7.1, from the mean densities: ρ_m = √(ρ_m,1 ρ_m,2).
// C24 rib ρ_m = 420 kg/m³; OSB/3 and gypsum board list one density (550, 680), taken as ρ_m.
//   OSB:    √(420·550) = 480.6246, ρ_m^1.5 = 10536.806
//   gypsum: √(420·680) = 534.4156, ρ_m^1.5 = 12354.314
//   nail 2.8:    d^0.8 = 2.27891; /30:  OSB 800.4130, gypsum 938.4774 N/mm
//   screw 5:     d^0.8 = 3.62390; /30 (d ≤ 6 as nails): OSB 1272.8105 N/mm
//   screw 8:     d = 8; /23:           OSB 3664.9760 N/mm
//   staple 1.53: d^0.8 = 1.40525; /80: OSB 185.0854, gypsum 217.0110 N/mm
//   no ρ_m passed: the densities passed, √(350·550)^1.5·2.8^0.8/30 = 698.1170 N/mm
namespace {

struct SlipCase {
    const char* name;
    int fastener;
    double d;
    const char* sheet;
    double ribMean, sheetMean;
    double kser;  // N/mm
};

const SlipCase kSlipCases[] = {
    {"nail, C24 with OSB/3", 27, 2.8, "O3", 420, 550, 800.413040},
    {"nail, C24 with gypsum board", 27, 2.8, "GK", 420, 680, 938.477409},
    {"screw 5 mm, C24 with OSB/3", 29, 5.0, "O3", 420, 550, 1272.810454},
    {"screw 8 mm, C24 with OSB/3", 29, 8.0, "O3", 420, 550, 3664.976007},
    {"staple, C24 with OSB/3", 36, 1.53, "O3", 420, 550, 185.085392},
    {"staple, C24 with gypsum board", 36, 1.53, "GK", 420, 680, 217.011031},
    {"nail, no mean density passed", 27, 2.8, "O3", 0, 0, 698.117011},
};

}  // namespace

TEST(PlodwenHandCalculation, SlipModulusFromTheMeanDensities) {
    for (const SlipCase& c : kSlipCases) {
        SCOPED_TRACE(c.name);
        PanelSpec spec;
        spec.fastener = c.fastener;
        spec.d = c.d;
        spec.sheetKind = c.sheet;
        spec.ribMean = c.ribMean;
        spec.sheetMean = c.sheetMean;
        spec.sides = 1;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kGoverning);
        int status = -9;
        double rd, av, sd, uf, kser;
        for (int side = 1; side <= 2; ++side) {
            ASSERT_EQ(PDW_SINGLE_GetResultsFasteners(h, 0, side, &rd, &av, &sd, &uf, &kser, &status), 1);
            ExpectNear(kser, c.kser, "K_ser");
        }
        PDW_CloseSession(h);

        // A storey's wall takes the same.
        const PDW_HANDLE storey = PDW_StartSession(PDW_KIND_FLOOR);
        PDW_SetCode(storey, 2, 0);
        int id = -1;
        PDW_FLOOR_DefineNewWall(storey, 0, 0, 1.25, 0, 250, 12, 1, &id);
        SetWall(storey, id, spec);
        PDW_FLOOR_SetPanelLoad(storey, 1, id, 0, 2, 0, 0, 10.0);
        PDW_SetLoadCombination(storey, "1.35*(1)", "Ed");
        PDW_SetCombinationMethod(storey, 3);
        PDW_StartCalculation(storey, &status);
        ASSERT_EQ(PDW_FLOOR_GetResultsFasteners(storey, id, 0, 1, &rd, &av, &sd, &uf, &kser, &status), 1);
        ExpectNear(kser, c.kser, "K_ser of the storey's wall");
        PDW_CloseSession(storey);
    }
}
