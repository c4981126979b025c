// Tension perpendicular to the grain under a formed part: on how many sides the main member
// is loaded, how far the fastener rows lie from the loaded edge, and the members' design
// resistance against splitting. Hole coordinates are millimetres in the series file; the
// distances here are centimetres.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "connection/design/formed_part.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/reinforcement_rules.h"

namespace {

// The resistance of a member that needs a verification but cannot carry the force (no
// distance from the loaded edge, no width or no strength): tiny, so that the utilisation
// fails, where 0 would read as "the code has no rule here".
constexpr double kNoCapacity = 0.00001;

double CapacityOrNone(double r) {
    return std::isfinite(r) && r > kNoCapacity ? r : kNoCapacity;
}

}  // namespace

std::vector<CFormedPart::SHole> CFormedPart::Holes(const std::string& group) {
    std::vector<SHole> holes;
    const ZVHANDLE element = ZVDOM_FindFirstChild(m_type, "holes");
    if (element == 0) return holes;
    SetVariables(element, false);
    int walked = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c != 0 && walked < kMaxElements;
         c = ZVDOM_GetNextChild(c), ++walked) {
        if (ZVDOM_GetElementName(c) != group) continue;
        SHole h;
        h.x = Formula(c, "x", 0);
        h.y = Formula(c, "y", 0);
        h.offsetX = Formula(c, "OffsetX", 0);
        h.offsetY = Formula(c, "OffsetY", 0);
        h.teil = static_cast<int>(ZVDOM_GetInt(c, "Teil"));
        h.switched = static_cast<int>(ZVDOM_GetInt(c, "Switch"));
        holes.push_back(h);
    }
    return holes;
}

int CFormedPart::GetLoadedSides(bool main, double& factor) {
    factor = 1.0;
    if (m_selection.sort == "Anschlussprofile") return main ? 0 : 1;
    if (!IsBeamHangerSort() || !main) return 1;
    const std::vector<SHole> holes = Holes("main");
    if (holes.empty()) return 1;
    double xmin = 0.1 * holes.front().x;
    for (const SHole& h : holes) xmin = std::min(xmin, 0.1 * h.x);
    const double s = 2 * xmin;
    const double height = m_main.h.GetValue();
    if (s <= 0.5 * height) return 1;
    if (s < 2 * height) factor = s / (4 * height) + 0.5;
    return 2;
}

double CFormedPart::GetHoleDistances(bool main, double offset) {
    double spread = 0;
    return GetHoleDistances(main, offset, spread);
}

std::vector<CFormedPart::SRow> CFormedPart::HolePositions(bool main, double offset) {
    std::vector<SRow> rows;
    const std::vector<SHole> holes = Holes(main ? "main" : "sub");
    if (!IsBeamHangerSort()) {
        const double w = m_secondary.WinkG.GetValue() * std::numbers::pi / 180.0;
        const std::size_t n = std::min(holes.size(), static_cast<std::size_t>(std::max(0, m_selection.nF1)));
        for (std::size_t k = 0; k < n; ++k) {
            const double x = 0.1 * holes[k].x;
            double y = 0.1 * holes[k].y;
            if (m_selection.sort == "Anschlussprofile") y += m_main.to;
            if (main) {
                rows.push_back({y, x, false});
            } else {
                rows.push_back(
                    {x * std::sin(w) + y * std::cos(w) + offset, y * std::sin(w) - x * std::cos(w), false});
            }
        }
        return rows;
    }
    // Beam hangers and carriers: the rows are the heights of the holes; along the member
    // the offset positions lie mirrored (the part's second leg).
    const bool single = TypeInt("Teil") == 1 && m_selection.nF1 == 1;
    const bool mainGroup = main;
    for (const SHole& h : holes) {
        const bool atPosition = !single || h.teil == 1;
        const bool atOffset =
            single ? (h.teil == 1 ? h.switched == 0 && mainGroup : h.switched == 1) : mainGroup;
        if (atPosition) rows.push_back({0.1 * h.y, 0.1 * h.x, false});
        if (atOffset) rows.push_back({0.1 * (h.y + h.offsetY), -0.1 * (h.x + h.offsetX), true});
    }
    return rows;
}

double CFormedPart::GetHoleDistances(bool main, double offset, double& spread) {
    if (m_selection.sort == "Anschlussprofile" && main) return 0;
    const auto rows = HolePositions(main, offset);
    if (!IsBeamHangerSort()) {
        double umin = 999, umax = 0, vmax = 0;
        for (const auto& [v, u, shifted] : rows) {
            (void)shifted;
            umin = std::min(umin, u);
            umax = std::max(umax, u);
            vmax = std::max(vmax, v);
        }
        spread = rows.empty() ? 0 : std::fabs(umax - umin);
        return vmax;
    }
    // Offset positions form their own range along the member.
    double xmin = 999, xmax = 0, oxmin = 999, oxmax = 0, ymin = 999, ymax = 0;
    bool anyOffset = false, anyHole = false;
    for (const auto& [y, u, shifted] : rows) {
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        if (shifted) {
            oxmin = std::min(oxmin, u);
            oxmax = std::max(oxmax, u);
            anyOffset = true;
        } else {
            xmin = std::min(xmin, u);
            xmax = std::max(xmax, u);
            anyHole = true;
        }
    }
    if (rows.empty()) {
        spread = 0;
        return 0;
    }
    const double plain = anyHole ? std::fabs(xmax - xmin) : 0.0;
    double factor = 1;
    if (main && GetLoadedSides(true, factor) == 1 && anyOffset && anyHole) {
        spread = std::max({std::fabs(oxmax - xmin), std::fabs(xmax - oxmin), plain});
    } else {
        spread = plain;
    }
    return EdgeDistance(main, m_forces[0] < 0 ? ymin : ymax);
}

// The distance from the loaded edge of a hanger's row at height y: the support force
// pulls down (positive) or up (negative) in the part.
double CFormedPart::EdgeDistance(bool main, double y) const {
    const double hH = m_main.h.GetValue(), hN = m_secondary.h.GetValue();
    if (m_forces[0] < 0) return main ? hN + m_heightOffset - y : hN - y;
    return main ? y + hH - m_heightOffset - hN : y;
}

double CFormedPart::CalcTensionPerpResistance(bool main, double offset, bool half) {
    if (IsBeamHangerSort()) offset = 0;
    const CBauteil& member = main ? m_main : m_secondary;
    const double kmod = main ? m_kmod1 : m_kmod2;
    const double gammaM = main ? m_gammaM1 : m_gammaM2;
    if (m_norm == 2 && m_nad != 1) {
        // EN 1995-1-1, 8.1.4 (eq. 8.4) through the engine's kernel, γ_M of the connections [cm, kN]
        const double cosW = main ? 1.0 : std::cos(member.WinkG.GetValue() * std::numbers::pi / 180.0);
        const double he = cosW * GetHoleDistances(main, offset);
        const double h = member.h.GetValue();
        // Rows reaching the far edge leave nothing below them to split off.
        if (h > 0 && he >= h) return -1;
        if (he <= 0 || h <= 0) return kNoCapacity;
        return CapacityOrNone(vlbk::SplittingResistance(kmod, member.b.GetValue(), he, h, m_norm, m_nad));
    }
    if (m_norm == 1 || m_nad == 1) {
        // EN 1995-1-1, 8.1.4 with the German national annex (NCI to 8.1.4), as DIN 1052
        // 11.1.5: F_90,Rd = k_s k_r (6.5 + 18 α²) (t_ef h)^0.8 f_t,90,d, α = h_e/h.
        double ar = 0;
        const double he = 10 * GetHoleDistances(main, offset, ar);
        const double h = 10 * (main ? (m_selection.vertical ? member.h.GetValue() : member.b.GetValue())
                                    : member.h.GetValue() + offset);
        if (h <= 0) return kNoCapacity;
        const double alpha = he / h;
        if (alpha > 0.7) return -1;
        if (alpha < 0.2 && m_kled != 3) return kNoCapacity;
        double ks2 = 1;
        const int sides = GetLoadedSides(main, ks2);
        const double ks = vlbk::TransverseTensionSpacingFactor(10 * ar, h);
        std::vector<double> rows;
        for (const auto& row : HolePositions(main, offset))
            rows.push_back(h - 10 * (IsBeamHangerSort() ? EdgeDistance(main, row.v) : row.v));
        const double kr = vlbk::TransverseTensionRowFactor(h - he, rows);
        double dn1 = 0, ln1 = 0, lef1 = 0, dn2 = 0, ln2 = 0, lef2 = 0;
        GetNailGeometry(dn1, ln1, lef1, dn2, ln2, lef2);
        const double width = 10 * (main ? (m_selection.vertical ? member.b.GetValue() : member.h.GetValue())
                                        : member.b.GetValue());
        double tef = std::min({ln1 - TypeDouble("t"), (main ? 15 : 30) * dn1, width});
        if (half) tef /= 2;
        if (tef <= 0 || gammaM <= 0) return kNoCapacity;
        double r = vlbk::TransverseTensionResistanceNA(alpha, ks, kr, tef, h,
                                                       vlbk::DesignValue(kmod, member.ZulZugS, gammaM)) /
                   1000;
        if (sides == 2) r = 2 * ks2 * r;
        return CapacityOrNone(r);
    }
    return 0;
}
