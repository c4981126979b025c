#include "framework/geometry/sketch/sketch_body_3d.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "framework/geometry/gx_bolt_table.h"
#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/point_list_conversions.h"
#include "platform/vistrom/graph_error.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr int kRoundCorners = 24;
constexpr int kHexagonCorners = 6;

struct Vec {
    double x, y, z;
};

Vec Sub(XYZ a, XYZ b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(Vec a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

Vec Scale(Vec a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}

XYZ Move(XYZ p, Vec v, double f) {
    return XYZ{kXYZTolerance, p.x + f * v.x, p.y + f * v.y, p.z + f * v.z};
}

}  // namespace

BOOL SketchBody3D::AddBolt(int size, int variant, XYZ p1, XYZ p2, double diameter) {
    const std::optional<int> row = BoltTableRow(size);
    if (!row) return FALSE;
    const double L = DistanceXYZ(p1, p2);
    // Coinciding points give the bolt no direction.
    if (!(L > 0.0)) return FALSE;
    const BoltSize b = BoltDimensions(*row, variant);
    const double f = diameter > 0.0 ? diameter / b.shank : 1.0;
    const double D = f * b.shank;
    const double K = f * b.head;
    const double M = f * b.nut;
    const double S = f * b.acrossFlats;
    const double W = f * b.washer;
    const double T = f * b.washerThickness;
    const double E = f * b.headWasher;
    const Vec axis = Scale(Sub(p2, p1), 1.0 / L);
    const XYZ pa = Move(p1, axis, -(K + E));
    const XYZ pb = Move(p1, axis, -E);
    const XYZ pc = Move(p1, axis, L + T);
    const XYZ pd = Move(p1, axis, L + T + M);
    const XYZ pe = Move(p1, axis, L + T + M + T / 2.0);
    const XYZ pf = Move(p1, axis, L + T + M + T / 2.0 + T / 4.0);
    AddPrism(pa, pb, S / 2.0, S / 2.0, kHexagonCorners);
    if (E != 0.0) AddPrism(pb, p1, W / 2.0, W / 2.0, kRoundCorners);
    AddPrism(p1, pe, D / 2.0, D / 2.0, kRoundCorners);
    AddPrism(p2, pc, W / 2.0, W / 2.0, kRoundCorners);
    AddPrism(pc, pd, S / 2.0, S / 2.0, kHexagonCorners);
    AddPrism(pe, pf, D / 2.0, D / 4.0, kRoundCorners);
    return TRUE;
}

void SketchBody3D::AddPrism(XYZ a, XYZ b, double r, double rb, int n) {
    const Vec w = Sub(b, a);
    const double length = Length(w);
    if (!(length > 0.0)) return;
    const Vec axis = Scale(w, 1.0 / length);
    // Section axes across the prism: any direction perpendicular to it.
    Vec u = Cross(axis, Vec{0.0, 0.0, 1.0});
    if (Length(u) < 1e-9) u = Cross(axis, Vec{1.0, 0.0, 0.0});
    u = Scale(u, 1.0 / Length(u));
    const Vec v = Cross(axis, u);
    XYZVector start;
    XYZVector end;
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        start.push_back(Move(Move(a, u, r * c), v, r * s));
        end.push_back(Move(Move(b, u, rb * c), v, rb * s));
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        m_faces.push_back({start[i], start[j], end[j], end[i]});
    }
    m_faces.push_back(XYZVector(start.rbegin(), start.rend()));
    m_faces.push_back(end);
}

void SketchBody3D::Draw(CPlotarin3D* graph, BOOL asLines) {
    CPlotarin3D* target = graph ? graph : m_graph;
    if (!target) return;
    if (!m_faces.empty() && m_colour != kSketchBodyKeepStyle) {
        target->SetStyle3D(static_cast<COLORREF>(m_colour), m_flag, "", 0, 0.0f);
    }
    std::vector<float> floats;
    for (const XYZVector& face : m_faces) {
        if (face.size() > 32767) continue;
        const int n = XYZVectorToFloats(face, &floats);
        if (asLines) {
            for (int i = 0; i < n; ++i) {
                const int j = (i + 1) % n;
                const float segment[6] = {floats[3 * i], floats[3 * i + 1], floats[3 * i + 2],
                                          floats[3 * j], floats[3 * j + 1], floats[3 * j + 2]};
                target->DrawPolyline3D(2, segment);
            }
            continue;
        }
        try {
            target->DrawPolygon3D(static_cast<short>(n), floats.data(), TRUE);
        } catch (const CGraphError&) {
            // A face the graph cannot draw is left out; the others still show the body.
        }
    }
}
