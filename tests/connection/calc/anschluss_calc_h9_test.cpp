// The column foot against hand calculations: the sill's compression perpendicular to the grain
// with k_c,90 and the effective contact length (EN 1995-1-1, 6.1.5) at the sill's end and
// where it runs on, the column's end parallel to the grain (6.1.4), the column base from its
// series file with the second pass for a direction loaded both ways, the sill of a column
// position of the column program, and the refusals that leave the result untouched.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "tests/connection/calc/fixture_h9.h"

namespace column_foot {

// k_mod 0.8 (service class 1, medium-term, EN 1995-1-1 Table 3.1) over γ_M 1.3 (Table 2.3).
constexpr double kKmodOverGamma = 0.8 / 1.3;
constexpr double kFc90d = kKmodOverGamma * 2.5;  // C24: f_c,90,k 2.5
constexpr double kFc0d = kKmodOverGamma * 21;    // C24: f_c,0,k 21

int ChildCount(ZVHANDLE element) {
    int n = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c != 0; c = ZVDOM_GetNextChild(c)) ++n;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a != 0; a = ZVDOM_GetNextAttrHandle(a)) ++n;
    return n;
}

ZVHANDLE Set(ZVHANDLE base, int i) {
    return ZVDOM_FindFirstChild(base, "LF_" + std::to_string(i));
}

// The example column base's dowels Ø 12 in the column's slot (t1 = (b - 8)/2 mm), per shear
// plane, EN 1995-1-1, 8.2.3 (eq. 8.11 f-h) with f_h (eq. 8.32, 8.31) and M_y,Rk (eq. 8.30).
double DowelShear(double b, double rho, bool across) {
    const double d = 12, t1 = (10 * b - 8) / 2;
    const double fh0 = 0.082 * (1 - 0.01 * d) * rho;
    const double fh = across ? fh0 / (1.35 + 0.015 * d) : fh0;
    const double my = 0.3 * 360 * std::pow(d, 2.6);
    return std::min({fh * t1 * d, fh * t1 * d * (std::sqrt(2 + 4 * my / (fh * d * t1 * t1)) - 1),
                     2.3 * std::sqrt(my * fh * d)}) /
           1000;
}

// eq. 8.34 with a1 = 7d.
double EffectiveNumber(int n) {
    return std::min(static_cast<double>(n), std::pow(n, 0.9) * std::pow(7.0 / 13, 0.25));
}

}  // namespace column_foot

using column_foot::ChildCount;
using column_foot::Set;

class ColumnFoot : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
};

// Column 12/12 on a sill 12/12 (C24), A_z = 30 kN, medium-term, service class 1.
TEST_F(ColumnFoot, SillAndColumnEndMatchHandCalculation) {
    struct Case {
        const char* what;
        int typ, eine;
        double abstand, zapfen;
        double lef, width, kc90;
    };
    const Case kCases[] = {
        // "Randstütze": the sill ends at the column, l_ef = 12 + 3 cm (6.1.5(1)).
        {"edge column", 0, 1, 0, 0, 15, 12, 1.25},
        // "Mittelstütze": the sill runs on past both faces, l_ef = 12 + 2 · 3 cm.
        {"middle column", 1, 1, 0, 0, 18, 12, 1.25},
        // A second column 4 cm clear: 2 cm of room on that side, l1 = 4 < 2h = 24: k_c,90 = 1.
        {"two columns", 1, 0, 4, 0, 17, 12, 1.0},
        // A tenon 4 cm wide: the contact is 12 - 4 = 8 cm wide.
        {"tenon", 1, 1, 0, 4, 18, 8, 1.25},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ColumnSpec s;
        s.typ = c.typ;
        s.eine = c.eine;
        s.abstand = c.abstand;
        s.zapfen = c.zapfen;
        ColumnDocument doc(s);
        CAnschlussCalc calc;
        ASSERT_TRUE(CalculateColumn(calc, doc)) << calc.m_strFailure;
        EXPECT_EQ(ZVDOM_GetInt(doc.result, "v32"), 1);
        const ZVHANDLE lf1 = Set(doc.result, 1);
        ASSERT_NE(lf1, 0);
        const double aef = c.width * c.lef;  // 6.1.5 (eq. 6.4): A_ef = b l_ef
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(lf1, "v13"), aef);
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(lf1, "v18"), c.kc90);
        EXPECT_NEAR(ZVDOM_GetDouble(lf1, "v15"), column_foot::kFc90d, 1e-12);
        EXPECT_NEAR(ZVDOM_GetDouble(lf1, "v07"), 300 / aef, 1e-12);  // eq. 6.3, 10 · kN / cm²
        EXPECT_NEAR(ZVDOM_GetDouble(lf1, "v11"), 300 / aef / (c.kc90 * column_foot::kFc90d), 1e-12);
        // 6.1.4 (eq. 6.2): the column's end on its contact, σ_c,0,d = F / (b h).
        const double area = c.width * 12;
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(lf1, "v14"), area);
        EXPECT_NEAR(ZVDOM_GetDouble(lf1, "v16"), column_foot::kFc0d, 1e-12);
        EXPECT_NEAR(ZVDOM_GetDouble(lf1, "v08"), 300 / area, 1e-12);
        EXPECT_NEAR(ZVDOM_GetDouble(lf1, "v12"), 300 / area / column_foot::kFc0d, 1e-12);
        // Set 0 holds the governing case's values.
        const ZVHANDLE lf0 = Set(doc.result, 0);
        EXPECT_EQ(ZVDOM_GetInt(lf0, "v01"), 1);
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(lf0, "v11"), ZVDOM_GetDouble(lf1, "v11"));
        // The joint writes no summary and no "maxLF".
        EXPECT_EQ(ZVDOM_FindFirstChild(doc.result, "result"), 0);
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(doc.result, "maxLF"));
    }
}

TEST_F(ColumnFoot, SillWithoutVerticalForceWritesOnlySetZero) {
    ColumnSpec s;
    s.loads = {ColumnLoad{0, 2}};
    ColumnDocument doc(s);
    CAnschlussCalc calc;
    ASSERT_TRUE(CalculateColumn(calc, doc)) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "v32"), 0);
    EXPECT_NE(Set(doc.result, 0), 0);
    EXPECT_EQ(Set(doc.result, 1), 0);
}

// Column base "SF 120" under a column 12/12 (C24, ρ_k 350): compression 30 kN in case 1, an
// uplift of 8 kN in case 2, medium-term, k_mod 0.8 of the column's material.
TEST_F(ColumnFoot, FormedPartMatchesItsSeriesFile) {
    ColumnSpec s;
    s.art = 0;
    s.loads = {ColumnLoad{30}, ColumnLoad{-8}, ColumnLoad{}};
    ColumnDocument doc(s);
    CAnschlussCalc calc;
    ASSERT_TRUE(CalculateColumn(calc, doc)) << calc.m_strFailure;
    const ZVHANDLE part = ZVDOM_FindFirstChild(doc.result, "Formteil");
    ASSERT_NE(part, 0);
    // Compression: the tube 60 × 5 of S235, EN 1993-1-1 6.2.4: π (60² - 50²)/4 · 235 N = 203.0 kN.
    const double tube = 3.14159265 * (3600 - 2500) / 4 * 235 / 1000;
    EXPECT_NEAR(ZVDOM_GetDouble(part, "Rd0"), tube, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(part, "rRd0"), 30 / tube, 1e-9);
    // Uplift: the two dowels in double shear, F_v,Rk = 8.715 kN per plane, n_ef(2) = 1.599:
    // R_d = 2 · 1.599 · 8.715 · 0.8 / 1.3 = 17.15 kN.
    const double fv = column_foot::DowelShear(12, 350, false);
    EXPECT_NEAR(fv, 8.715, 1e-3);
    const double rd = 2 * column_foot::EffectiveNumber(2) * fv * column_foot::kKmodOverGamma;
    EXPECT_NEAR(rd, 17.15, 1e-2);
    EXPECT_NEAR(ZVDOM_GetDouble(part, "Rd6"), rd, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(part, "rRd6"), 8 / rd, 1e-9);
    EXPECT_EQ(ZVDOM_GetInt(part, "Anz2"), 2);
    // Three cases, the last unloaded: two calculated, the sets of all three there and empty.
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "v32"), 2);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Set(doc.result, i), 0);
        EXPECT_EQ(ChildCount(Set(doc.result, i)), 0);
    }
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "NumberOfNotes"), 2);
    EXPECT_EQ(ZVDOM_GetString(doc.result, "Note1"), "Verankerung im Fundament nicht nachgewiesen");
}

// H1 acting both ways: the file's resistance for a sign-dependent direction is taken in a
// second pass with the direction marked (80 % of it); one way only, the full one.
TEST_F(ColumnFoot, DirectionLoadedBothWaysIsCalculatedAgainMarked) {
    const double full = 2 * 2 * column_foot::DowelShear(12, 350, true) * column_foot::kKmodOverGamma;
    struct Case {
        double ax1, ax2, rd;
    };
    const Case kCases[] = {{3, -3, 0.8 * full}, {3, 2, full}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ax2);
        ColumnSpec s;
        s.art = 0;
        s.loads = {ColumnLoad{10, c.ax1}, ColumnLoad{10, c.ax2}};
        ColumnDocument doc(s);
        CAnschlussCalc calc;
        ASSERT_TRUE(CalculateColumn(calc, doc)) << calc.m_strFailure;
        const ZVHANDLE part = ZVDOM_FindFirstChild(doc.result, "Formteil");
        EXPECT_NEAR(ZVDOM_GetDouble(part, "Rd1"), c.rd, 1e-9);
        EXPECT_NEAR(ZVDOM_GetDouble(part, "rRd1"), 3 / c.rd, 1e-9);
    }
}

// Whatever cannot be calculated is refused before anything is written.
TEST_F(ColumnFoot, RefusalsLeaveTheResultUntouched) {
    struct Refusal {
        const char* what;
        std::function<void(ColumnSpec&)> change;
        std::function<void(ColumnDocument&)> damage;
    };
    const Refusal kRefusals[] = {
        {"formed part not in the catalogue", [](ColumnSpec& s) { s.art = 0, s.type = "SF 999"; }, nullptr},
        {"compression the part is said not to take", [](ColumnSpec& s) { s.art = 0, s.f1 = 0; }, nullptr},
        {"uplift the part is said not to take",
         [](ColumnSpec& s) { s.art = 0, s.f2 = 0, s.loads = {ColumnLoad{-5}}; }, nullptr},
        {"horizontal force the part is said not to take",
         [](ColumnSpec& s) {
             s.art = 0, s.h1Flag = 0, s.loads = {ColumnLoad{10, 2}};
         },
         nullptr},
        {"load-duration class without a slot",
         [](ColumnSpec& s) {
             s.art = 0, s.loads = {ColumnLoad{10, 0, 0, 0, 0, 0, 7}};
         },
         nullptr},
        {"no contact left beside the tenon", [](ColumnSpec& s) { s.zapfen = 12; }, nullptr},
        {"sill of no width", [](ColumnSpec& s) { s.b1 = 0; }, nullptr},
        {"a lifting column on a sill", [](ColumnSpec& s) { s.loads = {ColumnLoad{-10}}; }, nullptr},
        {"a load that is not a number",
         [](ColumnSpec& s) { s.loads = {ColumnLoad{std::numeric_limits<double>::quiet_NaN()}}; }, nullptr},
        {"no connection element", nullptr,
         [](ColumnDocument& d) { ZVDOM_DeleteElement(ZVDOM_FindFirstChild(d.input, "anschluss")); }},
        {"no column", nullptr,
         [](ColumnDocument& d) { ZVDOM_DeleteElement(ZVDOM_FindFirstChild(d.input, "Stuetze1")); }},
    };
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        ColumnSpec s;
        if (r.change) r.change(s);
        ColumnDocument doc(s);
        if (r.damage) r.damage(doc);
        CAnschlussCalc calc;
        EXPECT_FALSE(CalculateColumn(calc, doc));
        EXPECT_FALSE(calc.m_strFailure.empty());
        EXPECT_EQ(ChildCount(doc.result), 0);
    }
}

// The sill of a column position, on the column program's own keys: "Rand" 1 an edge column
// at the sill's end, otherwise the sill runs on; the results in "all", one summary beside it.
TEST_F(ColumnFoot, ColumnPositionSillByHand) {
    struct Case {
        int rand;
        double lef;
    };
    for (const Case& c : {Case{1, 15}, Case{0, 18}}) {
        SCOPED_TRACE(c.rand);
        ColumnCallSpec s;
        s.rand = c.rand;
        s.loads = {ColumnLoad{30}, ColumnLoad{0}};
        ColumnCallDocument doc(s);
        for (int run = 0; run < 2; ++run) {
            CAnschlussCalc calc;
            ASSERT_TRUE(CalculateColumnCall(calc, doc)) << calc.m_strFailure;
        }
        const ZVHANDLE all = ZVDOM_FindFirstChild(doc.result, "all");
        ASSERT_NE(all, 0);
        // The second case carries no Az and is the last: left out; one result set and set 0.
        EXPECT_EQ(ZVDOM_GetInt(all, "v32"), 1);
        EXPECT_EQ(Set(all, 2), 0);
        const double rel = 300 / (12 * c.lef) / (1.25 * column_foot::kFc90d);
        EXPECT_NEAR(ZVDOM_GetDouble(Set(all, 1), "v11"), rel, 1e-12);
        EXPECT_NEAR(ZVDOM_GetDouble(Set(all, 0), "v11"), rel, 1e-12);
        EXPECT_EQ(ZVDOM_GetInt(Set(all, 0), "v01"), 1);
        // Calculated twice: still one summary.
        int summaries = 0;
        for (ZVHANDLE r = ZVDOM_FindFirstChild(doc.result, "result"); r != 0;
             r = ZVDOM_FindNextChild(r, "result"))
            ++summaries;
        EXPECT_EQ(summaries, 1);
        const ZVHANDLE summary = ZVDOM_FindFirstChild(doc.result, "result");
        EXPECT_EQ(ZVDOM_GetString(summary, "Short"), "rel. Querpr.");
        EXPECT_NEAR(ZVDOM_GetDouble(summary, "Value"), rel, 1e-12);
    }
}

// The column base of a column position: its place in the catalogue's lists, the moment
// directions of a hinged ("gele" 1) or fixed base of an "H1" column.
TEST_F(ColumnFoot, ColumnPositionFormedPart) {
    ColumnCallSpec s;
    s.art = 0;
    s.gele = 1;
    s.loads = {ColumnLoad{30}, ColumnLoad{-8}};
    ColumnCallDocument doc(s);
    CAnschlussCalc calc;
    ASSERT_TRUE(CalculateColumnCall(calc, doc)) << calc.m_strFailure;
    const ZVHANDLE all = ZVDOM_FindFirstChild(doc.result, "all");
    EXPECT_EQ(ZVDOM_GetInt(all, "v32"), 2);
    EXPECT_EQ(ZVDOM_GetString(all, "Typ"), "SF 120");
    const double rd = 2 * column_foot::EffectiveNumber(2) * column_foot::DowelShear(12, 350, false) *
                      column_foot::kKmodOverGamma;
    EXPECT_NEAR(ZVDOM_GetDouble(all, "rRd6"), 8 / rd, 1e-9);
    const ZVHANDLE summary = ZVDOM_FindFirstChild(doc.result, "result");
    EXPECT_EQ(ZVDOM_GetString(summary, "Short"), "max. Ausn.");
    EXPECT_NEAR(ZVDOM_GetDouble(summary, "Value"), 8 / rd, 1e-9);
    // A fixed base needs moments the example series does not take: no type in its lists.
    ColumnCallSpec fixed = s;
    fixed.gele = 0;
    ColumnCallDocument fixedDoc(fixed);
    CAnschlussCalc fixedCalc;
    EXPECT_FALSE(CalculateColumnCall(fixedCalc, fixedDoc));
    EXPECT_EQ(ChildCount(fixedDoc.result), 0);
}

TEST_F(ColumnFoot, ColumnPositionRefusals) {
    struct Refusal {
        const char* what;
        std::function<void(ColumnCallSpec&)> change;
    };
    const Refusal kRefusals[] = {
        {"no check asked for", [](ColumnCallSpec& s) { s.calc = 0; }},
        {"unknown kind", [](ColumnCallSpec& s) { s.art = 2; }},
        {"sort outside its list", [](ColumnCallSpec& s) { s.art = 0, s.sfArt = 5; }},
        {"type outside its list", [](ColumnCallSpec& s) { s.art = 0, s.sfTyp = -1; }},
        {"lifting column on its sill", [](ColumnCallSpec& s) { s.loads = {ColumnLoad{-3}}; }},
    };
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        ColumnCallSpec s;
        r.change(s);
        ColumnCallDocument doc(s);
        CAnschlussCalc calc;
        EXPECT_FALSE(CalculateColumnCall(calc, doc));
        EXPECT_EQ(ChildCount(doc.result), 0);
    }
}
