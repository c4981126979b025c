// The hanger's document pictures: the static system of the cross plate (a single span
// between the two rods, with cantilevers, under the beam's load) and the utilisation
// charts of its verifications, each read from the load case that governs it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/calc/load_case_children.h"
#include "connection/design/design_helpers.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

struct ChartValue {
    const char* key;
    const char* governing;  // the result's key of the governing load case
};

struct ChartItem {
    std::vector<ChartValue> values;
    std::vector<const char*> labels;
    const char* title;
};

// The charts 0 to 11; chart 12 shows the largest of all values below. Items 4 and 8 show
// their last bar only with a cross timber.
const ChartItem& Chart(int item) {
    static const ChartItem kCharts[] = {
        {{{"relSigma0", "mass6"}, {"relSchub0", "mass7"}}, {"Biegung", "Schub"}, "Auslastung"},
        {{{"relSigma2", "mass2"}, {"relSchub2", "mass3"}}, {"Biegung", "Schub"}, "Auslastung"},
        {{{"relSigma3", "mass8"}, {"relSchub3", "mass9"}}, {"Sigma", "Tau"}, "Auslastung"},
        {{{"relSigma4", "mass12"}, {"relSchub4", "mass17"}}, {"Sigma", "Tau"}, "Auslastung"},
        {{{"relSigmaQuer0", "mass4"}, {"relSigmaQuer1", "mass5"}},
         {"unten", "oben"},
         "Auslastung Querpressung"},
        {{{"relSigmaQuer2", "mass1"}}, {"Querpr."}, "Auslastung"},
        {{{"relSigma5", "mass11"}}, {"Sigma"}, "Auslastung Schweissnaht"},
        {{{"relSigma2", "mass2"}, {"relSchub2", "mass3"}, {"relSigmaQuer2", "mass1"}},
         {"Biegung", "Schub", "Querpr."},
         "Auslastung"},
        {{{"relSigma0", "mass6"},
          {"relSchub0", "mass7"},
          {"relSigmaQuer0", "mass4"},
          {"relSigmaQuer1", "mass5"}},
         {"Biegung", "Schub", "Querpr. unten", "Querpr. oben"},
         "Auslastungen"},
        {{{"relSigma1", "mass16"}}, {"Zug", "Querpr."}, "Auslastungen"},
        {{{"relN_Verb", "mass13"}}, {"Abscheren"}, "Auslastung"},
        {{{"rel_N_Blz", "mass10"}}, {"Zug"}, "Auslastung"},
    };
    return kCharts[item];
}

// The fifteen verifications of chart 12.
constexpr ChartValue kAllValues[] = {
    {"relSigma0", "mass6"},     {"relSchub0", "mass7"},     {"relSigma2", "mass2"},
    {"relSchub2", "mass3"},     {"relSigma3", "mass8"},     {"relSchub3", "mass9"},
    {"relSigma4", "mass12"},    {"relSchub4", "mass17"},    {"relSigmaQuer0", "mass4"},
    {"relSigmaQuer1", "mass5"}, {"relSigmaQuer2", "mass1"}, {"relSigma5", "mass11"},
    {"relSigma1", "mass16"},    {"relN_Verb", "mass13"},    {"rel_N_Blz", "mass10"},
};

}  // namespace

void CAnschlussDraw::DrawHangerSystem(const SHangerInput& in, int nLoadCase) {
    CPlotarin2D* g = View2D();
    // 1.
    Prepare2D(FALSE, theColorTable[1]);
    // 2.
    if (!g || in.loadCase == 0 || ZVDOM_FindFirstChild(in.results, ResultSetName(nLoadCase)) == 0) return;
    // 3.
    const double L = in.l1 / 10;
    const double T = in.t1 / 10;
    const double D = conndesign::LastTwo(in.bolzen) / 10;
    // A plate without length or thickness has no static system to show (and would draw
    // every dimension on top of the others with texts of no height).
    if (!(L > 0) || !(T > 0) || !std::isfinite(L + T + D) || L > 10000 || T > 10000) return;
    const std::string q = DrawingText(Norm == 0 ? "q" : "qd");
    // the plate's own weight joins the design load factored (γ_G · g_k) under the partial-factor codes
    const std::string gText = DrawingText(Norm == 0 ? "g" : "gd");
    const auto supports = [&](double xa, double xb) {
        g->DrawRectangle(0, 0, L, T);
        g->SetPen(0, 0, 3, FALSE);
        g->DrawDirectionArrow(xa, 0, 0, 1, -1, -1, 0, FALSE);
        g->DrawDirectionArrow(xb, 0, 0, 1, -1, 0, 0, FALSE);
        g->EndGroup();
    };
    // 6. the dimensions in rows below the plate
    const auto row = [&](std::initializer_list<std::pair<double, double>> spans, double offset) {
        DimensionChain(spans, offset, T / 3, T / 4);
    };
    const double postH = Bauteile[kHangerPost].h.GetValue();
    const double postB = Bauteile[kHangerPost].b.GetValue();
    const double beamB = Bauteile[kHangerBeam].b.GetValue();
    if (in.bohrung == 1) {
        // 4. a single span between the rods with two cantilevers
        const double e = postH + 2 * in.t0 / 10 + D;
        const double xa = (L - e) / 2, xb = xa + e;
        supports(xa, xb);
        g->DrawLineLoad(0, static_cast<float>(T), static_cast<float>(L), static_cast<float>(T), 0, -1,
                        static_cast<float>(T), static_cast<float>(T), q, q);
        g->EndGroup();
        row({{0, xa}, {xb, L}, {xa, xb}}, -T);
        row({{0, L}}, -2 * T);
    } else {
        // 5. the rods hang from the straps on the post's sides, so the calculation spans the
        // plate over the post's width, not the beam's; the beam's load lies centred over its
        // width, no wider than that span
        const double e = postB + 2 * in.t0 / 10 + D;
        const double w = std::max(0.0, std::min(beamB, e));
        const double c = (L - w) / 2;
        const double xa = (L - e) / 2, xb = xa + e;
        supports(xa, xb);
        g->DrawLineLoad(static_cast<float>(c), static_cast<float>(2 * T), static_cast<float>(c + w),
                        static_cast<float>(2 * T), 0, -1, static_cast<float>(T), static_cast<float>(T), q, q);
        g->DrawLineLoad(0, static_cast<float>(T), static_cast<float>(L), static_cast<float>(T), 0, -1,
                        static_cast<float>(T / 5), static_cast<float>(T / 5), gText, gText);
        g->EndGroup();
        row({{0, c}, {c + w, L}, {c, c + w}}, -T);
        row({{0, xa}, {xb, L}, {xa, xb}}, -2 * T);
        row({{0, L}}, -3 * T);
    }
    Finish2D();
}

void CAnschlussDraw::DrawHangerChart(const SHangerInput& in, int nLoadCase, int nItem, bool bGoverningCases) {
    CPlotarin2D* g = View2D();
    if (!g) return;
    const bool crossTimber = in.querholz != 0;
    if (nItem <= 12) {
        // Preconditions on the values as read.
        const auto nonZero = [](const CDouble& v) { return v.GetValue() != 0; };
        const CBauteil& beam = Bauteile[kHangerBeam];
        const CBauteil& post = Bauteile[kHangerPost];
        const CBauteil& cross = Bauteile[kHangerCross];
        const bool crossOk = !crossTimber || (nonZero(cross.b) && nonZero(cross.h));
        if (!nonZero(beam.b) || !nonZero(beam.h) || !nonZero(post.b) || !nonZero(post.h) || !crossOk ||
            in.b0 == 0 || in.t0 == 0 || in.b1 == 0 || in.t1 == 0)
            return;
    }
    double x0 = 0;
    if (m_bNative) {
        Prepare2D(FALSE, 0, 3);
        g->ShowMessage("", 1, 9);
    } else {
        // Beside the construction sketch, whose sizes default as the sketch's do.
        x0 = 8.0 * (HangerSketchSize(Bauteile[kHangerCross].h.GetValue()) +
                    HangerSketchSize(Bauteile[kHangerBeam].h.GetValue())) +
             HangerSketchSize(Bauteile[kHangerPost].h.GetValue()) / 2.0;
    }
    if (nItem <= 12) {
        // The value of a verification from its load case; false when that result is missing.
        const auto read = [&](const ChartValue& v, double& out) {
            const int lc = bGoverningCases ? static_cast<int>(ZVDOM_GetInt(in.results, v.governing))
                                           : static_cast<int>(std::abs(static_cast<std::int64_t>(nLoadCase)));
            const ZVHANDLE set = ZVDOM_FindFirstChild(in.results, ResultSetName(lc));
            if (set == 0) return false;
            out = ZVDOM_GetDouble(set, v.key);
            return true;
        };
        std::vector<double> values;
        std::vector<std::string> labels;
        std::string title = DrawingText("Auslastung");
        if (nItem == 12) {
            double largest = 0;
            for (const ChartValue& v : kAllValues) {
                double value = 0;
                if (!read(v, value)) return;
                largest = std::max(largest, value);
            }
            values = {largest};
            labels = {DrawingText("Extremal")};
        } else {
            const ChartItem& chart = Chart(nItem);
            const std::size_t shown =
                (nItem == 4 || nItem == 8) && !crossTimber ? chart.values.size() - 1 : chart.values.size();
            for (std::size_t i = 0; i < chart.values.size(); ++i) {
                double value = 0;
                if (!read(chart.values[i], value)) return;
                if (i < shown) values.push_back(value);
            }
            if (nItem == 9) values.push_back(1.0);
            for (std::size_t i = 0; i < values.size(); ++i) labels.push_back(DrawingText(chart.labels[i]));
            title = DrawingText(chart.title);
        }
        const int n = static_cast<int>(values.size());
        if (nItem == 12 && !m_bNative)
            DrawUtilisationChart(x0, 0, 90, 20, n, values, title, labels, 30, 15);
        else
            DrawUtilisationChartScaledText(x0, 0, 10, 3, n, values, title, labels, 10);
    }
    Finish2D();
}
