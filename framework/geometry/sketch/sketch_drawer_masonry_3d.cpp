#include "framework/geometry/sketch/sketch_drawer.h"

#include <algorithm>
#include <cmath>

#include "framework/geometry/sketch/sketch_masonry.h"
#include "framework/helpers/trig_rounding.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

enum class WallPlane { None, XY, XZ, YZ };

WallPlane FindWallPlane(double px, double py, double pz, double tolerance) {
    struct Reference {
        WallPlane plane;
        double x, y, z;
    };
    constexpr Reference kPlanes[] = {
        {WallPlane::XY, 1, 1, 0},
        {WallPlane::XZ, 1, 0, 1},
        {WallPlane::YZ, 0, 1, 1},
    };
    for (const Reference& r : kPlanes) {
        if (std::fabs(px - r.x) < tolerance && std::fabs(py - r.y) < tolerance &&
            std::fabs(pz - r.z) < tolerance)
            return r.plane;
    }
    return WallPlane::None;
}

// Cuts the bricks back to the opening q–s: bricks wholly inside it are removed, bricks
// with a corner in it are trimmed, and the part of such a brick that reaches past the
// opening on the other side is added as a piece of its own.
XYPairVector CutOpening(const XYPairVector& bricks, XY q, XY s) {
    XYPairVector kept;
    XYPairVector extra;
    for (XYPair brick : bricks) {
        const XY lo = brick.p1;
        const XY hi = brick.p2;
        const bool A = IsBetween(lo.x, q.x, s.x);
        const bool B = IsBetween(lo.y, q.y, s.y);
        const bool C = IsBetween(hi.x, q.x, s.x);
        const bool D = IsBetween(hi.y, q.y, s.y);
        const bool lowerIn = A && B;
        const bool upperIn = C && D;
        if (lowerIn && upperIn) continue;
        if (A && !C && (B || D)) {
            brick.p1.x = s.x;
        } else if (!A && C && (B || D)) {
            brick.p2.x = q.x;
        } else if (B && !D && (A || C)) {
            brick.p1.y = s.y;
        } else if (!B && D && (A || C)) {
            brick.p2.y = q.y;
        }
        kept.push_back(brick);
        const bool upperLeftIn = A && D;
        const bool lowerRightIn = C && B;
        if (lowerIn && !upperLeftIn && !lowerRightIn) {
            extra.push_back({{lo.x, s.y}, {s.x, hi.y}});
        } else if (upperIn && !upperLeftIn && !lowerRightIn) {
            extra.push_back({{q.x, lo.y}, {hi.x, q.y}});
        } else if (!lowerIn && !upperIn && upperLeftIn && !lowerRightIn) {
            extra.push_back({lo, {s.x, q.y}});
        } else if (!lowerIn && !upperIn && lowerRightIn && !upperLeftIn) {
            extra.push_back({{q.x, hi.y}, {hi.x, s.y}});
        }
    }
    kept.insert(kept.end(), extra.begin(), extra.end());
    return kept;
}

// The bricks laid out in 2D coordinates of the plane the wall stands in.
XYPairVector LayBricks(WallPlane plane, XY p1, XY p2, double z1, double z2, double t, double L, double J,
                       bool turned) {
    XYPairVector bricks;
    switch (plane) {
        case WallPlane::XY:
            MasonryPattern(bricks, p1, p2, t, L, J);
            break;
        case WallPlane::XZ:
            MasonryPattern(bricks, {p1.x, z2}, {p2.x, z1}, t, L, J);
            break;
        case WallPlane::YZ:
            if (turned) {
                MasonryPattern(bricks, {-z2, p2.y}, {-z1, p1.y}, t, L, J);
            } else {
                MasonryPattern(bricks, {p2.y, z2}, {p1.y, z1}, t, L, J);
            }
            break;
        case WallPlane::None:
            break;
    }
    return bricks;
}

// Each brick becomes a body, its 2D coordinates mapped back to the wall's axes.
void DrawBricks(SketchDrawer& d, CPlotarin3D* graph, const XYPairVector& bricks, WallPlane plane, XY p1,
                XY p2, double z1, double z2, bool turned) {
    for (const XYPair& b : bricks) {
        const double u1 = b.p1.x;
        const double w1 = b.p1.y;
        const double u2 = b.p2.x;
        const double w2 = b.p2.y;
        switch (plane) {
            case WallPlane::XY:
                d.DrawProfileBody(graph, {{u1, w1}, {u1, w2}, {u2, w2}, {u2, w1}}, z1, z2);
                break;
            case WallPlane::XZ:
                d.DrawProfileBody(graph, {{u1, p1.y}, {u1, p2.y}, {u2, p2.y}, {u2, p1.y}}, w1, w2);
                break;
            case WallPlane::YZ:
                if (turned) {
                    d.DrawProfileBody(graph, {{p1.x, w1}, {p2.x, w1}, {p2.x, w2}, {p1.x, w2}}, -u2, -u1);
                } else {
                    d.DrawProfileBody(graph, {{p1.x, u1}, {p2.x, u1}, {p2.x, u2}, {p1.x, u2}}, w1, w2);
                }
                break;
            case WallPlane::None:
                break;
        }
    }
}

}  // namespace

void SketchDrawer::DrawMasonryWallOpening3D(CPlotarin3D* graph, XY p1, XY p2, double z1, double z2, XY q,
                                            XY s, int brickColour, int mortarColour, double t,
                                            double tolerance, double px, double py, double pz, double L,
                                            double J, double G, bool turned) {
    if (!graph) return;
    if (G == -1.0) G = 0.15 * t;
    if (J == -1.0) J = 0.1 * t;
    if (L == -1.0) L = 2.0 * t;
    // The insets point into the wall whichever way its corners are given.
    const double gx = p1.x > p2.x ? -G : G;
    const double gy = p1.y > p2.y ? -G : G;
    const double gz = z2 > z1 ? -G : G;
    const double X1 = p1.x + gx;
    const double X2 = p2.x - gx;
    const double Y1 = p1.y + gy;
    const double Y2 = p2.y - gy;
    const double mortarLow = z1 - gz;
    const double mortarHigh = z2 + gz;

    SketchDrawer d;
    d.m_saved = d.m_current;
    d.SetLine3D(graph, mortarColour, 0);

    const WallPlane plane = FindWallPlane(px, py, pz, tolerance);
    const bool opening = plane == WallPlane::XY && !(q.x == s.x && q.y == s.y);
    if (opening) {
        const double ob = q.y - gy;
        const double ot = s.y + gy;
        const double ol = q.x - gx;
        const double orr = s.x + gx;
        const double obc = std::max(ob, Y1);
        const double otc = std::min(ot, Y2);
        if (ob > Y1)
            d.DrawProfileBody(graph, {{X1, Y1}, {X1, obc}, {X2, obc}, {X2, Y1}}, mortarLow, mortarHigh);
        if (ot < Y2)
            d.DrawProfileBody(graph, {{X1, Y2}, {X2, Y2}, {X2, otc}, {X1, otc}}, mortarLow, mortarHigh);
        if (q.x > X1)
            d.DrawProfileBody(graph, {{X1, obc}, {X1, otc}, {ol, otc}, {ol, obc}}, mortarLow, mortarHigh);
        if (X2 > s.x)
            d.DrawProfileBody(graph, {{X2, obc}, {X2, otc}, {orr, otc}, {orr, obc}}, mortarLow, mortarHigh);
    } else {
        d.DrawProfileBody(graph, {{X1, Y1}, {X1, Y2}, {X2, Y2}, {X2, Y1}}, mortarLow, mortarHigh);
    }

    XYPairVector bricks = LayBricks(plane, p1, p2, z1, z2, t, L, J, turned);
    if (opening) bricks = CutOpening(bricks, q, s);

    d.SetLine3D(graph, brickColour, 0);
    DrawBricks(d, graph, bricks, plane, p1, p2, z1, z2, turned);
    d.RestoreStyle3D(graph);
}

void SketchDrawer::DrawMasonryWall3D(CPlotarin3D* graph, XY p1, XY p2, double z1, double z2, int brickColour,
                                     int mortarColour, double t, double tolerance, double px, double py,
                                     double pz, double L, double J, double G, bool turned) {
    DrawMasonryWallOpening3D(graph, p1, p2, z1, z2, {0.0, 0.0}, {0.0, 0.0}, brickColour, mortarColour, t,
                             tolerance, px, py, pz, L, J, G, turned);
}
