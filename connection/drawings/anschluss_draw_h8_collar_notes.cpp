// The annotations of the collar-beam joint: member and fastener dimensions in 3D and 2D (each
// with the pick id the roof pages select the input by), the fastener labels, the five loads
// and the utilisation charts. The fastener layouts of the document get plain dimensions only.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "connection/drawings/anschluss_draw_h8.h"
#include "connection/drawings/anschluss_draw_h8_collar.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_collar_drawing {

namespace {

using P3 = std::array<float, 3>;

P3 At(double x, double y, double z) {
    return Point3(x, y, z);
}

}  // namespace

void CCollarSketch::Annotate() const {
    if (m_frame.dimensions && m_withDetails) {
        Dimensions3D();
        if (CPlotarin2D* p = d.View2D()) p->SetPen(kDrawingBlack, 0, 0, TRUE);
        if (m_kind == 32) LayoutDimensions0();
        if (m_kind == 64) LayoutDimensions1();
        if (m_kind == 2) MemberDimensions();
    }
    if (m_frame.loads && m_kind == 2 && m_withDetails) Loads();
    if (m_kind == 2 && m_frame.results) Charts();
}

void CCollarSketch::Dimensions3D() const {
    CPlotarin3D* q = d.View3D();
    if (!q) return;
    q->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
    q->SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
    const double s = g.s, c = g.c, bS = g.bS, bK = g.bK, bL = g.bL, hK = g.hK, u1 = g.u1, u2 = g.u2;
    const SPoint A1 = g.A[1], A2 = g.A[2];
    const P3 across = At(0, 1, 0), up = At(0, 0, 1), along = At(1, 0, 0);
    d.InputDimension3D(32, At(A1.x, bS, A1.y), At(A2.x, bS, A2.y), At(A1.x + 10 * c, bS, A1.y + 10 * s),
                       At(s, 0, -c), m_lhS);
    d.InputDimension3D(33, At(A2.x, 0, A2.y), At(A2.x, bS, A2.y), At(A2.x + 10 * c, 0, A2.y + 10 * s), across,
                       m_lbS);
    // the collar beam's end as the picture shows it
    const double xR1 = m_kind == 32 ? g.xK1 : g.xE, xR2 = m_kind == 32 ? g.xK2 : g.xE;
    if (m_twoPart) {
        d.InputDimension3D(37, At(xR1, 0, hK), At(xR2, 0, 2 * hK), At(xR1 + 10, 0, hK), up, m_lhK);
        d.InputDimension3D(38, At(xR1, -bK, hK), At(xR1, 0, hK), At(xR1 + 10, bK, hK), across, m_lbK);
        d.InputDimension3D(37, At(xR1, bS + bK, hK), At(xR2, bS + bK, 2 * hK), At(xR1 + 10, bS + bK, hK), up,
                           m_lhK);
        d.InputDimension3D(38, At(xR1, bS, hK), At(xR1, bS + bK, hK), At(xR1 + 10, bK, hK), across, m_lbK);
    } else {
        const CVerbind& g1 = d.Gruppen[1];
        const double xR = g.StrapEnd();
        if (m_read.hS != 0 && m_read.alphaDeg != 0 && g1.AnzF != 0 && g1.AnzS != 0 && !CountsOpen(m_taskK)) {
            const std::string text = SpacingText2D(m_taskK);
            d.InputDimension3D(1, At(g.xK2 - g.hS / s, -bL, 2 * hK), At(xR, -bL, 2 * hK),
                               At(g.xK2, -bL, 2 * hK + 10), along, text);
            const P3 p1 = At(g.Outer(u1), -bL, hK), p2 = At(xR, -bL, 2 * hK), line = At(g.xK2, -bL, hK - 10);
            q->DrawDimension3D(p1.data(), p2.data(), line.data(), along.data(), text);
        }
        d.InputDimension3D(37, At(xR1, bK, hK), At(xR2, bK, 2 * hK), At(xR1 + 10, bK, hK), up, m_lhK);
        d.InputDimension3D(38, At(xR1, 0, hK), At(xR1, bK, hK), At(xR1 + 10, bK, hK), across, m_lbK);
        d.InputDimension3D(34, At(xR1, 0, u1), At(xR2, 0, u2), At(xR1 + 10, 0, hK), up, m_lhL);
        d.InputDimension3D(35, At(xR1, -bL, u1), At(xR1, 0, u1), At(xR1 + 10, bK, u1), across, m_lbL);
        d.InputDimension3D(34, At(xR1, bK + bL, u1), At(xR2, bK + bL, u2), At(xR1 + 10, bK + bL, hK), up,
                           m_lhL);
        d.InputDimension3D(35, At(xR1, bK, u1), At(xR1, bK + bL, u1), At(xR1 + 10, bK, u1), across, m_lbL);
        if (!CountsOpen(m_taskK)) GroupDimensions3D(true);
    }
    Labels3D();
    if (!CountsOpen(m_taskS)) GroupDimensions3D(false);
}

// The spacings of one group along its bottom row and across its rows: group 1 (collar side)
// from its first fastener to the straps' end, group 0 from the rafter's outer edge.
void CCollarSketch::GroupDimensions3D(bool collarSide) const {
    const CVerbind& v = d.Gruppen[collarSide ? 1 : 0];
    const double aup = v.aup.GetValue(), aus = v.aus.GetValue();
    const int nF = collarSide ? m_nF1 : m_nF0, nS = collarSide ? m_nS1 : m_nS0;
    const double z = v.ars.GetValue() + g.hK, xo = g.Outer(g.u1);
    const std::string text = SpacingText3D(collarSide ? m_taskK : m_taskS);
    // the first fastener of the bottom row
    const double x = collarSide ? g.StrapEnd() - v.arp.GetValue() - (nF - 1) * aup
                                : m_xG0 + v.arp.GetValue() - (nS - 1) * aus / (2 * g.t);
    const P3 along = At(1, 0, 0), up = At(0, 0, 1), line = At(0, -20, z);
    const int spacingId = collarSide ? 94 : 91, endId = collarSide ? 95 : 92, rowsId = collarSide ? 96 : 93;
    if (nF > 1) d.InputDimension3D(spacingId, At(x, 0, z), At(x + aup, 0, z), line, along, text);
    if (nF > 2)
        d.InputDimension3D(spacingId, At(x + (nF - 2) * aup, 0, z), At(x + (nF - 1) * aup, 0, z), line, along,
                           text);
    if (nF > 0) {
        if (collarSide) {
            d.InputDimension3D(endId, At(x + (nF - 1) * aup, 0, z), At(g.StrapEnd(), 0, z), line, along,
                               text);
        } else {
            d.InputDimension3D(endId, At(xo, 0, z), At(x, 0, z), line, along, text);
        }
    }
    // across, on the outer face of the straps or halves
    const double w = collarSide || !m_twoPart ? g.bL : g.bK;
    const double lineX = xo - (collarSide ? 10 : 20);
    if (nS > 0) d.InputDimension3D(1, At(xo, -w, g.hK), At(xo, -w, z), At(lineX, -w, 0), up, text);
    if (nS > 1) d.InputDimension3D(rowsId, At(xo, -w, z), At(xo, -w, z + aus), At(lineX, -w, 0), up, text);
}

// The fastener labels on a leader from the group to the outside of the outer face.
void CCollarSketch::Labels3D() const {
    CPlotarin3D* q = d.View3D();
    if (!q) return;
    const auto label = [&](double x, double y, double dx, const std::string& text) {
        q->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        const float pts[6] = {static_cast<float>(x),          static_cast<float>(y),
                              static_cast<float>(1.5 * g.hK), static_cast<float>(x + dx),
                              static_cast<float>(y - 10),     static_cast<float>(1.5 * g.hK + 10)};
        q->DrawPolyline3D(2, pts);
        q->DrawText3D(pts + 3, text);
    };
    if (!m_twoPart && m_nS1 != 0 && m_nF1 != 0) {
        const double w1 = m_nF1 >= 2 ? d.Gruppen[1].aus.GetValue() : 0;
        label(g.xK2 + w1, -g.bL, 10, FastenerLabel(d.Gruppen[1], m_taskK));
    }
    if (m_nS0 != 0 && m_nF0 != 0) {
        const double xa = 1.5 * g.hK / g.t + 0.5 * g.hS / g.s;
        label(xa, -(m_twoPart ? g.bK : g.bL), -10, FastenerLabel(d.Gruppen[0], m_taskS));
    }
}

// The layout of group 0 in the document: edge distance and row spacing across, edge distance
// and spacing along the rows (rows 2 to 3 with three or more, else 1 to 2).
void CCollarSketch::LayoutDimensions0() const {
    const CVerbind& v = d.Gruppen[0];
    // a group still to be designed was not placed
    if (CountsOpen(m_taskS)) return;
    const double hK = g.hK, x = g.Outer(hK), ars = v.ars.GetValue(), aus = v.aus.GetValue(),
                 aup = v.aup.GetValue(), xmin = v.minxg;
    const auto dim = [&](double x1, double y1, double x2, double y2, double dx, double dy) {
        Dimension2D(x1, y1, x2, y2, dx, dy, 3, "", 1, 0);
    };
    if (v.AnzS > 0) dim(x, hK, x, hK + ars, -10, 0);
    if (v.AnzS > 2) dim(x, hK + ars + aus, x, hK + ars + 2 * aus, -10, 0);
    if (v.AnzS == 2) dim(x, hK + ars, x, hK + ars + aus, -10, 0);
    if (v.AnzF > 0) dim(x, hK, xmin, hK, 0, -10);
    if (v.AnzF > 2) dim(xmin + aup, hK, xmin + 2 * aup, hK, 0, -10);
    if (v.AnzF == 2) dim(xmin, hK, xmin + aup, hK, 0, -10);
}

// The layout of group 1: across at the first column, the end distance to the straps' end above,
// the spacing along the bottom.
void CCollarSketch::LayoutDimensions1() const {
    const CVerbind& v = d.Gruppen[1];
    if (m_twoPart || CountsOpen(m_taskK)) return;
    const double hK = g.hK, xR = g.StrapEnd(), ars = v.ars.GetValue(), aus = v.aus.GetValue(),
                 aup = v.aup.GetValue(), arp = v.arp.GetValue();
    const double xs = xR - arp - (v.AnzF - 1) * aup, xa = xs - arp;
    const auto dim = [&](double x1, double y1, double x2, double y2, double dx, double dy, short side) {
        Dimension2D(x1, y1, x2, y2, dx, dy, 3, "", 1, side);
    };
    if (v.AnzS > 0) dim(xa, hK, xa, hK + ars, -10, 0, 0);
    if (v.AnzS > 2) dim(xa, hK + ars + aus, xa, hK + ars + 2 * aus, -10, 0, 0);
    if (v.AnzS == 2) dim(xa, hK + ars, xa, hK + ars + aus, -10, 0, 0);
    if (v.AnzF > 0) dim(xR - arp, 2 * hK, xR, 2 * hK, 0, -hK - 10, 1);
    if (v.AnzF > 2) dim(xs + aup, hK, xs + 2 * aup, hK, 0, -10, 0);
    if (v.AnzF == 2) dim(xs, hK, xs + aup, hK, 0, -10, 0);
}

void CCollarSketch::MemberDimensions() const {
    CPlotarin2D* p = d.View2D();
    if (!p) return;
    const double c = g.c, s = g.s, hK = g.hK, xV = g.xV, xE = g.xE, bS = g.bS, low = -g.hS * c;
    const auto member = [&](double x1, double y1, double x2, double y2, double dx, double dy,
                            const std::string& label) {
        Dimension2D(x1, y1, x2, y2, dx, dy, 5, DimensionText2D(label, 0), 0, 0);
    };
    Pick(32, 2);
    member(g.A[0].x, g.A[0].y, g.A[3].x, g.A[3].y, -10 * c, -10 * s, m_lhS);
    Pick(33, 2);
    member(xV, low, xV + bS, low, 0, -10, m_lbS);
    if (m_twoPart) {
        Pick(37, 2);
        member(xE, hK, xE, 2 * hK, 10, 0, m_lhK);
        Pick(38, 2);
        member(xV - g.bK, low, xV, low, 0, -10, m_lbK);
        member(xV + bS, low, xV + bS + g.bK, low, 0, -10, m_lbK);
    } else {
        const CVerbind& g1 = d.Gruppen[1];
        const double xR = g.StrapEnd();
        if (!CountsOpen(m_taskK)) {
            Pick(1, 0);
            if (m_read.hS != 0 && m_read.alphaDeg != 0 && g1.AnzF != 0 && g1.AnzS != 0) {
                const std::string text = SpacingText2D(m_taskK);
                Dimension2D(g.Outer(g.u2), 2 * hK + 20, xR, 2 * hK + 20, 0, -5, 5, text, 1, 0);
                // clear below the chains of rows, whose texts the rafter may push under their line
                Dimension2D(g.Outer(g.u1), 2 * hK, xR, 2 * hK, 0, -g.hL - 45, 5, text, 1, 0);
            }
        }
        Pick(34, 2);
        member(xE, g.u1, xE, g.u2, 10, 0, m_lhL);
        Pick(35, 2);
        member(xV - g.bL, low, xV, low, 0, -10, m_lbL);
        member(xV + bS, low, xV + bS + g.bL, low, 0, -10, m_lbL);
        Pick(37, 2);
        member(xE, hK, xE, 2 * hK, 20, 0, m_lhK);
        if (!CountsOpen(m_taskK)) GroupDimensions2D(true);
        if (m_nS1 != 0 && m_nF1 != 0) {
            const double w1 = m_nF1 >= 2 ? g1.aus.GetValue() : 0;
            Pick(1, 0);
            p->DrawLeaderText(g.xK2 + w1, 1.5 * hK, g.xK2 + w1 + 10, 2 * hK + 3, 0, 5,
                              FastenerLabel(g1, m_taskK));
        }
    }
    if (!CountsOpen(m_taskS)) GroupDimensions2D(false);
    if (m_nS0 != 0 && m_nF0 != 0) {
        const double xa = 1.5 * hK / g.t + 0.5 * g.hS / s;
        Pick(1, 0);
        p->DrawLeaderText(xa, 1.5 * hK, xa - 20, 2 * hK + 3, 0, 5, FastenerLabel(d.Gruppen[0], m_taskS));
    }
    // the rafter's pitch: a wedge between the horizontal and the rafter at its lower corner
    const SPoint a3 = g.A[3];
    Pick(39, 2);
    p->DrawLine(a3.x, a3.y, a3.x + 20, a3.y);
    p->SetPen(kDrawingBlack, 0, 3, TRUE);
    p->DrawTriangle(a3.x, a3.y, a3.x + 20, a3.y, a3.x + 20 * c, a3.y + 20 * s);
}

// Spacings of a group in the side view: along the rows above the collar beam, across at the
// rafter's outer edge. Group 0 shows its last spacing only from four fasteners a row on.
void CCollarSketch::GroupDimensions2D(bool collarSide) const {
    const CVerbind& v = d.Gruppen[collarSide ? 1 : 0];
    const double aup = v.aup.GetValue(), aus = v.aus.GetValue(), arp = v.arp.GetValue(),
                 ars = v.ars.GetValue();
    const double hK = g.hK, top = 2 * hK, xo = g.Outer(g.u1);
    const std::string text = SpacingText2D(collarSide ? m_taskK : m_taskS);
    const auto dim = [&](int id, double x1, double y1, double x2, double y2, double dx, double dy,
                         short side) {
        Pick(id, 2);
        Dimension2D(x1, y1, x2, y2, dx, dy, 5, text, 1, side);
    };
    if (collarSide) {
        const int nF = m_nF1, nS = m_nS1;
        const double xR = g.StrapEnd(), last = xR - arp;
        // A chain of its own below the rafter side's: the stretch between the two groups then
        // belongs to neither, and the first spacing's value stands before it on its own line.
        const double line = -hK - 30;
        if (nF > 1) dim(94, last - (nF - 1) * aup, top, last - (nF - 2) * aup, top, 0, line, -1);
        if (nF > 2) dim(94, last, top, last - aup, top, 0, line, 0);
        if (nF > 0) dim(95, last, top, xR, top, 0, line, 1);
        if (nS > 0) dim(1, xo, hK, xo, hK + ars, -10, 0, 0);
        if (nS > 1) dim(96, xo, hK + ars, xo, hK + ars + aus, -10, 0, 0);
        return;
    }
    const int nF = m_nF0, nS = m_nS0;
    const double x0 = m_xG0 + arp - (nS - 1) * aus / (2 * g.t);
    if (nF > 1) dim(91, x0, top, x0 + aup, top, 0, -hK - 10, 0);
    if (nF > 3) dim(91, x0 + (nF - 2) * aup, top, x0 + (nF - 1) * aup, top, 0, -hK - 10, 0);
    if (nF > 0) dim(92, xo, top, x0, top, 0, -hK - 10, 0);
    // The collar side measures the same edge the same way: one length printed twice side by
    // side reads as two.
    const bool sameEdge =
        !m_twoPart && !CountsOpen(m_taskK) && m_nS1 > 0 && std::abs(d.Gruppen[1].ars.GetValue() - ars) < 1e-9;
    // a line further out than the collar side's, so that its text stands clear of that line
    if (nS > 0 && !sameEdge) dim(1, xo, hK, xo, hK + ars, -25, 0, 0);
    if (nS > 1) dim(93, xo, hK + ars, xo, hK + ars + aus, -25, 0, 0);
}

namespace {

// How far down the rafter from its lower end the tip of a pulling normal force's arrow stands
// and the tail of a pressing one's.
constexpr double kPullTip = 70, kPressTail = 40;

// Where the rafter's moment symbol stands below its lower end; beyond the tip of a pulling
// normal force's arrow, and beyond the value at the tail of a pressing one's, where that value
// would stand on the arc.
SPoint RafterMomentCentre(const SCollarGeometry& g, double m, double n) {
    const double c = g.c, s = g.s;
    const SPoint A0 = g.A[0], A3 = g.A[3];
    const SPoint low{(A0.x + A3.x) / 2, (A0.y + A3.y) / 2};
    const SPoint centre =
        m >= 0 ? SPoint{low.x - 45 * c, low.y - 45 * s} : SPoint{A0.x - 35 * c, A3.y - 35 * s};
    const double along = (low.x - centre.x) * c + (low.y - centre.y) * s;
    const double clear = n >= 0 ? kPullTip + RoofMomentPastTip(g.hS / 2)
                                : kPressTail + RoofMomentClearance(LoadText(n, "N"), c, s, g.hS / 2);
    const double shift = std::max(0.0, clear - along);
    return {centre.x - shift * c, centre.y - shift * s};
}

}  // namespace

// The rafter's forces at its lower end (N along, Q across, M), the collar beam's at its end
// (Nk along, Qk across). A force points at the joint when it presses.
void CCollarSketch::Loads() const {
    CPlotarin2D* p = d.View2D();
    CPlotarin3D* q = d.View3D();
    const double c = g.c, s = g.s, hK = g.hK, bS = g.bS;
    const SPoint A0 = g.A[0], A3 = g.A[3];
    const SPoint low{(A0.x + A3.x) / 2, (A0.y + A3.y) / 2};
    const auto arrow = [&](int id, COLORREF colour, double x, double y, double dx, double dy, const P3& dir3,
                           double length3, const std::string& text) {
        if (p) {
            p->SetPickId(id, 2);
            p->SetPen(colour, 0, 0, TRUE);
            p->DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx),
                         static_cast<float>(dy), 15.0f, text);
        }
        if (q) {
            q->SetPickId3D(id, 0);
            const P3 at = At(x, bS / 2, y);
            q->DrawArrow3D(at.data(), dir3.data(), 3.0f, static_cast<float>(length3), text);
        }
    };
    // N: pressure pushes up the rafter
    const double n = Load("N_Kb", "N");
    {
        const bool pressure = n < 0;
        const double l = pressure ? kPressTail - 15 : kPullTip, sg = pressure ? 1 : -1;
        arrow(40, pressure ? kLoadBlue : kLoadRed, low.x - l * c, low.y - l * s, 2 * sg * c, 2 * sg * s,
              At(2 * sg * c, 0, 2 * sg * s), 15 * sg, LoadText(n, "N"));
    }
    const double qv = Load("Q_Kb", "Q");
    {
        const bool negative = qv < 0;
        const SPoint base = negative ? A3 : A0;
        const double sg = negative ? 1 : -1;
        arrow(41, negative ? kLoadRed : kLoadBlue, base.x - 20 * c, base.y - 20 * s, 2 * sg * s, -2 * sg * c,
              At(2 * sg * s, 0, -2 * sg * c), 15 * sg, LoadText(qv, "V"));
    }
    const double m = Load("M_Kb", "M");
    {
        const double sg = m >= 0 ? 1 : -1;
        const std::string text = LoadText(m, "M");
        if (q) {
            q->SetPickId3D(42, 0);
            const P3 at = At(low.x - 10 * c, m >= 0 ? bS : 0, low.y - 10 * s);
            const P3 next = At(at[0], at[1] + 6 * sg, at[2]);
            const P3 dir = At(0, sg, 0);
            q->DrawArrow3D(at.data(), dir.data(), 3.0f, static_cast<float>(15 * sg), text);
            q->DrawArrow3D(next.data(), dir.data(), 3.0f, static_cast<float>(15 * sg), "");
        }
        if (p) {
            p->SetPickId(42, 2);
            const SPoint centre = RafterMomentCentre(g, m, n);
            const double r = g.hS / 2 + 10;
            // a white wedge that keeps room for the moment symbol
            p->SetPen(kDrawingWhite, 0, 3, FALSE);
            p->DrawTriangle(centre.x, centre.y, centre.x - r * s, centre.y + r * c, centre.x + r * s,
                            centre.y - r * c);
            p->SetPen(m >= 0 ? kLoadBlue : kLoadRed, 0, 0, FALSE);
            p->DrawMoment(centre.x, centre.y, 2 * c, 2 * s, sg * g.hS / 2, text);
        }
    }
    const double nk = Load("Nk_Kb", "Nk");
    {
        const bool pressure = nk < 0;
        // a pulling force's arrow points away, its value beyond its tail: far enough out that the
        // value stands clear of the shear force's arrow
        const double l = pressure ? 35 : 75, sg = pressure ? -1 : 1;
        arrow(43, pressure ? kLoadBlue : kLoadRed, g.xE + l, 1.5 * hK, 2 * sg, 0, At(sg, 0, 0), -15 * sg,
              LoadText(nk, "N"));
    }
    const double qk = Load("Qk_Kb", "Qk");
    {
        const bool negative = qk < 0;
        const double sg = negative ? 1 : -1;
        arrow(44, negative ? kLoadRed : kLoadBlue, g.xE + 30, (negative ? 2 : 1) * hK, 0, 2 * sg,
              At(0, 0, sg), 15 * sg, LoadText(qk, "V"));
    }
}

// The utilisations of the chosen load case below the rafter: rafter, collar beam, straps.
void CCollarSketch::Charts() const {
    if (CPlotarin2D* p = d.View2D()) p->EndGroup();
    if (CPlotarin3D* q = d.View3D()) q->Refresh3D();
    const ZVHANDLE v3 = ZVDOM_FindFirstChild(m_frame.resultSet, "VG_3");
    const ZVHANDLE v1 = ZVDOM_FindFirstChild(m_frame.resultSet, "VG_1");
    const auto value = [](ZVHANDLE v, const char* key) {
        const double x = ZVDOM_GetDouble(v, key);
        return std::isfinite(x) ? x : 0.0;
    };
    const double yC = -g.hS * g.c - 55;
    const auto chart = [&](double x, const char* title, std::vector<double> values,
                           std::vector<std::string> labels) {
        for (std::string& label : labels) label = DrawingText(label);
        d.DrawUtilisationChart(x, yC, 15, 10, static_cast<int>(values.size()), values, DrawingText(title),
                               labels, 15, 6);
    };
    chart(-50, "Sparren", {value(v3, "relF"), value(v3, "rel_Sigma1"), value(v3, "rel_Schub1")},
          {"Verb.", "Sigma", "Tau"});
    if (m_twoPart) {
        chart(50, "Kehlbalken", {value(v3, "rel_Sigma0"), value(v3, "rel_Schub0")}, {"Sigma", "Tau"});
    } else {
        chart(50, "Kehlbalken", {value(v1, "relF"), value(v1, "rel_Sigma1"), value(v1, "rel_Schub1")},
              {"Verb.", "Sigma", "Tau"});
        // the straps carry both groups: the larger of the two, the rafter side's on a tie
        const auto larger = [&](const char* key) {
            const double a = value(v1, key), b = value(v3, key);
            return a > b ? a : b;
        };
        chart(150, "Laschen", {larger("rel_Sigma0"), larger("rel_Schub0")}, {"Sigma", "Tau"});
    }
    if (m_frame.native) return;
    CPlotarin2D* p = d.View2D();
    if (!p) return;
    // another program's picture keeps room below the charts
    p->SetPickId(0, 0);
    p->SetPen(kDrawingWhite, 0, 0, FALSE);
    p->DrawLine(0, yC - 20, 10, yC - 20);
}

}  // namespace roof_collar_drawing
