/*
 * Answers geometric questions about a polyline of straight and circular edges, edits edge bulges
 * and stores the outline as raw bytes. Vertices stay in the plane's local frame, while points,
 * arcs and lines are handed out in global coordinates. GetEdgeArc turns a stored bulge into a real
 * arc, and the length, point, extension and outline methods build on it; when it returns FALSE
 * they treat the edge as its straight chord. Index checks come before vertex access, because the
 * private helpers index without checking.
 */
#include "framework/geometry/gx_polygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_raw_stream.h"

namespace {
constexpr std::uint64_t kVertexBytes = 32;  // x, y, z and bulge
}

bool CGXPolygon::IsBulged(int i) const {
    return std::fabs(m_Points[i].m_dValue) > kGeoTolerance;
}

CGXPunkt CGXPolygon::GlobalVertex(int i) const {
    // Copying into a plain point drops the bulge, so just the coordinates are transformed and the
    // stored vertex stays local.
    CGXPunkt g = m_Points[i];
    LocalToGlobal(g);
    return g;
}

BOOL CGXPolygon::GetEdgeArc(int i, CGXKreisbogen& arc) const {
    if (!IsEdgeIndex(i) || !IsBulged(i)) return FALSE;
    const CGXGerade chord(m_Points[i], m_Points[i + 1]);
    // Half the chord. With a chord of 4 and a bulge of -0.5, c is 2 and h is 1, so the
    // perpendicular goes to the left of the edge and the radius becomes (4 / 1 + 1) / 2 = 2.5.
    const double c = chord.Length(0.5);
    const double h = -m_Points[i].m_dValue * c;  // signed sagitta
    CGXGerade sagitta;
    if (!chord.GetPerpendicularAt(sagitta, 0.5, h, g_PlaneXY)) return FALSE;

    const double radius = (c * c / std::fabs(h) + std::fabs(h)) / 2.0;
    CGXGerade back;
    sagitta.GetReversed(back);  // from the arc's middle towards the chord
    // The reversed sagitta has length |h|, so the factor radius / |h| reaches exactly one radius
    // from the arc's middle. In the example that is 2.5, which puts the centre 1.5 beyond the
    // chord.
    CGXPunkt centre = back.PointAt(radius / std::fabs(h));
    CGXVektor chordDir;
    CGXVektor sagittaDir;
    if (!LocalToGlobal(centre) || !LocalDirectionToGlobal(chord.m_Direction, chordDir) ||
        !LocalDirectionToGlobal(sagitta.m_Direction, sagittaDir)) {
        return FALSE;
    }
    // First axis along the chord, second towards the arc's middle.
    CGXKreisbogen circle(centre, centre + chordDir, centre + sagittaDir, radius, 0.0, 2.0 * std::numbers::pi);
    double aB = 0.0;
    double aA = 0.0;
    if (!circle.IsOnBoundary(GlobalVertex(i + 1), &aB, FALSE) ||
        !circle.IsOnBoundary(GlobalVertex(i), &aA, FALSE)) {
        return FALSE;
    }
    // In a shallow arc vertex i + 1 has the smaller angle in this frame, hence the backward
    // direction. In the example the angles are about 0.64 and 2.50, a sweep of about 1.85.
    circle.SetArc(radius, aB, aA - aB);  // from vertex i + 1 back to vertex i
    arc = circle;
    return TRUE;
}

BOOL CGXPolygon::SetEdgeRadius(int i, double r) {
    if (!IsEdgeIndex(i) || std::fabs(r) <= kGeoTolerance) return FALSE;
    const double c = CGXGerade(m_Points[i], m_Points[i + 1]).Length(0.5);
    // c is half the chord, so half the tolerance rejects edges whose ends coincide and keeps the
    // division by c below from meeting zero.
    if (c <= kGeoTolerance / 2.0) return FALSE;
    const double rho = std::fabs(r);
    // A radius shorter than the half chord is taken as a half circle's.
    const double f = rho - c > 0.0 ? std::sqrt(rho * rho - c * c) : 0.0;
    // f is the distance from centre to chord, so rho - f is the sagitta of the shorter arc. For a
    // chord of 4 and r = 2.5, f is 1.5 and w is 0.5; the stored -0.5 makes GetEdgeArc return
    // radius 2.5 again.
    const double w = (rho - f) / c;
    m_Points[i].m_dValue = r > 0.0 ? -w : w;
    return TRUE;
}

int CGXPolygon::GetEdgeKind(int i) const {
    if (!IsEdgeIndex(i) || CGXGerade(m_Points[i], m_Points[i + 1]).IsEmpty()) return 0;
    return IsBulged(i) ? GX_KREISBOGEN : GX_GERADE;
}

double CGXPolygon::GetEdgeLength(int i) const {
    if (!IsEdgeIndex(i)) return 0.0;
    CGXKreisbogen arc;
    // Radius 2.5 with a sweep of about 1.85 gives about 4.64, against 4 for the chord.
    if (GetEdgeArc(i, arc)) return arc.m_dRadius * arc.m_dSweep;
    return m_Points[i].Distance(m_Points[i + 1]);
}

BOOL CGXPolygon::GetEdgePoint(int i, double f, CGXPunkt& out) const {
    if (!IsEdgeIndex(i)) return FALSE;
    CGXKreisbogen arc;
    if (GetEdgeArc(i, arc)) {
        // The arc normally runs from vertex i + 1 back to vertex i.
        const bool fromEnd = arc.GetStartPoint() != GlobalVertex(i);
        // For an arc running backwards, f = 0.25 becomes 0.75 of the sweep, so f still counts from
        // vertex i.
        out = arc.PointAt((fromEnd ? 1.0 - f : f) * arc.m_dSweep);
        return TRUE;
    }
    // The chord is interpolated in local coordinates and then transformed; the arc above is
    // already global. f is not clamped to 0..1.
    out = CGXGerade(m_Points[i], m_Points[i + 1]).PointAt(f);
    LocalToGlobal(out);
    return TRUE;
}

BOOL CGXPolygon::GetNearestEdge(const CGXPunkt& p, CGXGerade& edge) const {
    const int n = static_cast<int>(m_Points.size());
    if (IsDegenerate() || n <= 1) return FALSE;
    // An empty line marks "nothing found yet", so the caller's edge is overwritten even when the
    // result is FALSE.
    edge.SetPoints(g_Origin, g_Origin);
    double best = 0.0;
    for (int i = 1; i < n; ++i) {
        if (IsBulged(i - 1)) continue;
        const CGXGerade e(GlobalVertex(i - 1), GlobalVertex(i));
        CGXPunkt foot;
        double d = 0.0;
        // The foot must fall within the edge, so a point beyond a corner may find no edge at all,
        // however close the corner is.
        if (!e.GetFoot(p, foot, &d) || !e.Contains(foot, nullptr, TRUE)) continue;
        // Only a strictly nearer edge replaces the first one found.
        if (edge.IsEmpty() || std::fabs(d) < best) {
            best = std::fabs(d);
            edge = e;
        }
    }
    return edge.IsEmpty() ? FALSE : TRUE;
}

BOOL CGXPolygon::Extend(const CGXGerade& seg, BOOL bAtEnd, CGXGerade& out) const {
    const int n = static_cast<int>(m_Points.size());
    if (IsDegenerate() || n < 2 || seg.IsEmpty()) return FALSE;
    // The empty line again means "none yet". It is set before seg is used, so out must not be the
    // same object as seg.
    out.SetPoints(g_Origin, g_Origin);
    for (int i = 1; i < n; ++i) {
        CGXGerade candidate;
        CGXKreisbogen arc;
        BOOL found = FALSE;
        if (GetEdgeArc(i - 1, arc)) {
            found = arc.Extend(seg, bAtEnd, candidate);
        } else {
            found = CGXGerade(GlobalVertex(i - 1), GlobalVertex(i)).Extend(seg, bAtEnd, candidate, TRUE);
        }
        if (found && (out.IsEmpty() || out.Length(1.0) > candidate.Length(1.0))) out = candidate;
    }
    return out.IsEmpty() ? FALSE : TRUE;
}

int CGXPolygon::GetPoints(std::vector<CGXPunkt>& pts, int nPerCircle) const {
    const int n = static_cast<int>(m_Points.size());
    if (IsDegenerate() || n <= 1) return 0;
    int count = 0;
    CGXPunkt prev = GlobalVertex(0);
    for (int i = 1; i < n; ++i) {
        const CGXPunkt cur = GlobalVertex(i);
        CGXKreisbogen arc;
        if (GetEdgeArc(i - 1, arc)) {
            // Remembers where this arc's points begin, since pts may already hold the caller's
            // points and those of earlier edges.
            const std::size_t m = pts.size();
            const int k = arc.GetPoints(pts, nPerCircle);
            if (k > 0) {
                // Arcs are delivered from vertex i + 1 to vertex i; reversing just the new tail
                // makes the outline run forwards.
                if (pts[m] != prev) std::reverse(pts.begin() + static_cast<std::ptrdiff_t>(m), pts.end());
                // A straight edge followed by an arc of 5 points gives 2 + 5 - 1 = 6 points, the
                // shared vertex appearing once.
                if (count > 0) {
                    pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(m));  // repeats the previous point
                    --count;
                }
                count += k;
            }
        } else {
            if (count == 0) {
                pts.push_back(prev);
                ++count;
            }
            pts.push_back(cur);
            ++count;
        }
        prev = cur;
    }
    return count;
}

BOOL CGXPolygon::Read(std::istream& in) {
    CGXEbene plane;
    std::int32_t n = 0;
    if (!plane.CGXEbene::Read(in) || !gx_raw::ReadInt32(in, &n) || n < 0) return FALSE;
    // A count the rest of the stream cannot hold is refused before anything is allocated.
    const auto remaining = gx_raw::RemainingBytes(in);
    // With 100 bytes left there is room for 3 vertices, so a count of 4 is refused.
    if (remaining && static_cast<std::uint64_t>(n) > *remaining / kVertexBytes) return FALSE;
    std::vector<CGXDPunkt> points;
    // When the stream cannot tell its size the count is unverified, so the vector grows only as
    // vertices really arrive.
    if (remaining) points.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        CGXDPunkt v;
        if (!v.Read(in)) return FALSE;
        points.push_back(v);
    }
    // Plane and vertices are replaced only after everything was read; a failed read leaves this
    // polygon as it was, though the stream has moved on.
    CGXEbene::Set(plane);
    m_Points = std::move(points);
    return TRUE;
}

BOOL CGXPolygon::Write(std::ostream& out) const {
    // The count is stored in 32 bits, so a larger polygon is refused before any byte is written.
    // Later failures can leave a partial record in the stream.
    if (m_Points.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return FALSE;
    if (!CGXEbene::Write(out) || !gx_raw::WriteInt32(out, static_cast<std::int32_t>(m_Points.size()))) {
        return FALSE;
    }
    for (const CGXDPunkt& v : m_Points)
        if (!v.Write(out)) return FALSE;
    return TRUE;
}
