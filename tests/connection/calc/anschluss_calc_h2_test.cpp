// The lap joint's calculation on the sample position (examples/lap_joint_h2.zvx): a lying lap
// of a C24 member 12/24 cm, fitted bolts 12 mm 4.6 in 3 × 2 at a1 = a1,t = 8.4 cm, a2 = 4.8 cm,
// EN 1995-1-1 with the German annex, service class 1, glued-on LVL plates 20 × 2.7 cm.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace {

// The sample opened from the repository, closed at the end of the test; the reinforcement's
// plate is looked up in the material list, as the input pages would store its index.
class LapSample {
public:
    LapSample() : doc(ZVDOM_OpenDoc(SourcePath("examples/lap_joint_h2.zvx"))) {
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        input = ZVDOM_FindFirstChild(root, "input");
        result = ZVDOM_FindFirstChild(root, "result");
        if (result == 0) result = ZVDOM_AddChildElement(root, "result");
    }
    ~LapSample() { ZVDOM_CloseDoc(doc); }
    LapSample(const LapSample&) = delete;
    LapSample& operator=(const LapSample&) = delete;
    ZVHANDLE Child(const char* name) const { return ZVDOM_FindFirstChild(input, name); }

    ZVHANDLE doc = 0, input = 0, result = 0;
};

class LapJoint : public ShippedMaterials {
protected:
    void Prepare(CAnschlussCalc& calc, const LapSample& p) {
        calc.m_hInput = p.input;
        calc.m_hLoads = p.input;
        calc.m_hResult = p.result;
        calc.progname = "ZARN";
        calc.modulename = "H2";
        calc.SetCode(static_cast<int>(ZVDOM_GetInt(p.input, "Norm")),
                     static_cast<int>(ZVDOM_GetInt(p.input, "NAD")));
        calc.m_bNative = 1;
        calc.SetInputFindings({calc.m_hInput, calc.m_hLoads, {}, {}});
    }
    static ZVHANDLE Set(const LapSample& p, int i) {
        return ZVDOM_FindFirstChild(p.result, "LF_" + std::to_string(i));
    }
    static ZVHANDLE Group(const LapSample& p, int i) { return ZVDOM_FindFirstChild(Set(p, i), "Erg_0"); }
};

TEST_F(LapJoint, SampleStoresTheIndexOfItsPlateMaterial) {
    LapSample p;
    CAnschlussCalc calc;
    Prepare(calc, p);
    std::vector<std::string> materials;
    calc.GetMemberMaterials(materials);
    const std::int64_t mat = ZVDOM_GetInt(p.Child("Verstaerkung"), "Mat");
    ASSERT_LT(mat, static_cast<std::int64_t>(materials.size()));
    EXPECT_EQ(materials[static_cast<std::size_t>(mat)], "FSH LVL 48 P");
}

// Hand calculation of load case 1 (N = 18 kN, V = 3 kN, medium term: k_mod 0.8, γ_M 1.3).
TEST_F(LapJoint, SampleMatchesHandCalculation) {
    LapSample p;
    CAnschlussCalc calc;
    Prepare(calc, p);
    ASSERT_TRUE(calc.CalculateLapJoint()) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetInt(p.result, "maxLF"), 2);
    const double kmod = 0.8, gamma = 1.3, v = 3;
    const double d = 12, t = 120;
    const double fh = 0.082 * (1 - 0.01 * d) * 350;          // 8.5.1.1 (eq. 8.32)
    const double my = 0.3 * 400 * std::pow(d, 2.6);          // eq. 8.30, 4.6
    const double hinge = 1.15 * std::sqrt(2 * my * fh * d);  // 8.2.2 (f), β = 1
    // rope effect: F_ax,Rk/4 with the fitted bolt's own washer (Ø34) and nut thread (M 10, A_s 58):
    // bearing 3.0 f_c,90,k A (8.5.2(2)) = 5.81 kN against the thread's 0.9 f_ub A_s (EN 1993-1-8,
    // Table 3.4), at most 25 % of the Johansen part (8.2.2(2))
    const double washer = 3.0 * 2.5 * 3.141592653589793 / 4 * (34.0 * 34 - 13 * 13);
    const double rope = std::min(std::min(washer, 0.9 * 400 * 58.0) / 4, 0.25 * hinge);
    const double rk = std::min(hinge + rope, fh * t * d);                 // (a), t1 = h/2
    const double rd = kmod * rk / 1000 / gamma;                           // eq. 2.17
    const double nef = std::pow(3, 0.9) * std::pow(84 / (13 * d), 0.25);  // eq. 8.34
    const double ft0d = kmod * 14.5 * 2 / 3 / gamma;  // German annex: 2/3 f_t,0,k beside bolts
    const double fvd = kmod * 4.0 / gamma, fmd = kmod * 24 / gamma, fc90d = kmod * 2.5 / gamma;
    const double an = 12 * (12 - 2 * 1.2);              // R-NET
    const double tau = 1.5 * 10 * v / (0.5 * 12 * 12);  // 6.1.7, k_cr 2.0/f_v,k (NA (DE), NDP 6.1.7(2))
    const double lap = 2 * 8.4 + 2 * 8.4;
    const double exM = (18 * 24 / 4.0 + v * lap / 2) / 100;
    const double kv = 5 / (std::sqrt(240.0) * (0.5 + 0.8 * (10 * lap / 2) / 240 * std::sqrt(2 - 0.25)));
    const double ft90d = 1.3 * v * (3 * 0.25 - 2 * 0.125);  // NA.6.8
    const double ftdPlate = kmod * 35 / 1.3;                // LVL, NA (DE) Table NA.2
    struct Row {
        bool group;
        const char* key;
        double expected;
    };
    const Row rows[] = {
        {true, "Rd", rd},
        {true, "AnzEffF", nef},
        {true, "AnzEffS", 2},
        {true, "relF", 18 / (nef * 2 * rd)},  // eq. 8.1
        {true, "A_Seite", an},
        {true, "Sigma0", 10 * 18 / an},
        {true, "rel_Sigma0", 10 * 18 / an / ft0d},  // 6.1.2
        {true, "rel_Schub0", tau / fvd},
        {true, "exQ", lap / 2},
        {true, "exM", exM},
        {true, "rel_Sigma1", 10 * 18 / 144.0 / ft0d + 1000 * exM / 288 / fmd},  // 6.2.3
        {true, "relPressung", 10 * v / (12 * lap) / fc90d},                     // 6.1.5
        {true, "relQ_A", tau / fvd},                                            // reinforced: k_v = 1
        {true, "relZug", 0},  // a pressing shear, dowels not pulled
        {true, "Qz", v},
        {false, "kv", kv},
        {false, "relTd", tau / (kv * fvd)},  // 6.5.2 (eq. 6.60)
        {false, "Vd", v},
        {false, "Ft90d", ft90d},
        {false, "rel_tefd", 10 * ft90d / (2 * 12 * 20) / (kmod * 0.75 / gamma)},
        {false, "rel_st0d", 10 * ft90d / (2 * 2.7 * 20) / ftdPlate},
    };
    for (const Row& r : rows) {
        const ZVHANDLE e = r.group ? Group(p, 1) : Set(p, 1);
        EXPECT_NEAR(ZVDOM_GetDouble(e, r.key), r.expected, 1e-3) << r.key;
    }
    EXPECT_LE(ZVDOM_GetDouble(Set(p, 1), "relTd"), 1.0);  // the notch holds without its reinforcement
    EXPECT_EQ(ZVDOM_GetInt(Group(p, 1), "AnzF"), 3);
    EXPECT_EQ(ZVDOM_GetInt(Group(p, 1), "Durchm"), 2);  // "12 mm" in the dowels' list
    // set 0 is the governing case, the medium-term one
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(Group(p, 0), "relF"), ZVDOM_GetDouble(Group(p, 1), "relF"));
}

// The tensile strength reaching the engine: reduced under the German annex and the old national
// code, by 0.4 beside dowels and 2/3 beside bolts; never elsewhere.
TEST_F(LapJoint, TensileStrengthIsReducedOnlyWhereTheCodeSaysSo) {
    struct Row {
        int norm, nad, kind;  // kind: 2 dowels, 0 bolts
        double factor;
    };
    for (const Row r : {Row{2, 1, 2, 0.4}, Row{2, 1, 0, 2.0 / 3}, Row{2, 0, 2, 1.0}}) {
        LapSample p;
        ZVDOM_SetInt(p.input, "NAD", r.nad);
        ZVDOM_SetInt(p.Child("Gruppe"), "Typ", r.kind);
        ZVDOM_SetInt(p.Child("Gruppe"), "Durchm", r.kind == 0 ? 3 : 2);
        ZVDOM_SetInt(p.Child("Verstaerkung"), "brac", 0);
        CAnschlussCalc calc;
        Prepare(calc, p);
        VLBK_EnableCallLog(TRUE);
        VLBK_ClearCallLog();
        ASSERT_TRUE(calc.CalculateLapJoint()) << calc.m_strFailure;
        std::string log;
        VLBK_GetCallLog(0, &log);
        VLBK_EnableCallLog(FALSE);
        const std::string slot = "VLBK_SetBeamSSD(0, 1, ";
        const std::size_t at = log.find(slot);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::stod(log.substr(at + slot.size())), 14.5 * r.factor, 1e-6) << r.nad << " " << r.kind;
        // the member record keeps its own strength
        EXPECT_DOUBLE_EQ(calc.Bauteile[0].ZulZugP, 14.5);
    }
}

// Faults: what cannot be calculated is refused and leaves the result as it was.
TEST_F(LapJoint, HostileInputIsRefusedAndWritesNothing) {
    struct Row {
        const char* what;
        const char* element;
        const char* key;
        double value;
    };
    const Row rows[] = {
        {"holes wider than the lap", "Gruppe", "AnzS", 12},
        {"no member width", "balken", "b", 0},
        {"negative member height", "balken", "h", -24},
        {"reinforcement kind out of range", "Verstaerkung", "brac", 7},
        {"reinforcement side out of range", "Verstaerkung", "out", -1},
        {"plate material outside the list", "Verstaerkung", "Mat", 100000},
        {"inside reinforcement of dowels", "Verstaerkung", "out", 0},
        {"load not a number", "lasten_0", "Nb", std::nan("")},
    };
    for (const Row& r : rows) {
        LapSample p;
        ZVDOM_SetDouble(p.Child(r.element), r.key, r.value);
        if (std::string(r.what) == "inside reinforcement of dowels") {
            // its own group: dowels carry nothing across the crack
            const ZVHANDLE g = ZVDOM_AddChildElement(p.Child("Verstaerkung"), "Gruppe");
            ZVDOM_SetInt(g, "Version", 1);
            ZVDOM_SetInt(g, "AnzF", 4);
            ZVDOM_SetInt(g, "AnzS", 1);
            ZVDOM_SetInt(g, "Typ", 1);
        }
        CAnschlussCalc calc;
        Prepare(calc, p);
        EXPECT_FALSE(calc.CalculateLapJoint()) << r.what;
        EXPECT_FALSE(calc.m_strFailure.empty()) << r.what;
        EXPECT_EQ(ZVDOM_FindFirstChild(p.result, "LF_0"), 0) << r.what;
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(p.result, "maxLF")) << r.what;
    }
}

// A standing lap reads no lying-lap results; a lying lap writes all eight.
TEST_F(LapJoint, LyingResultsOnlyForLyingLaps) {
    for (const int schnitt : {19, 20}) {
        LapSample p;
        ZVDOM_SetInt(p.Child("anschluss"), "Schnitt", schnitt);
        ZVDOM_SetInt(p.Child("Verstaerkung"), "brac", 0);
        CAnschlussCalc calc;
        Prepare(calc, p);
        ASSERT_TRUE(calc.CalculateLapJoint()) << calc.m_strFailure;
        for (const char* key :
             {"Pressung", "relPressung", "Q_Ausklink", "relQ_A", "zulZug", "relZug", "relKomb", "Qz"})
            EXPECT_EQ(ZVDOM_DoesAttributeExist(Group(p, 1), key), schnitt == 20 ? TRUE : FALSE) << key;
    }
}

}  // namespace
