#include "framework/geometry/gx_vieleck.h"

#include <cmath>

CGXVieleck::CGXVieleck(const CGXVieleck& v) : CGXFlaeche() {
    m_nType = GX_VIELECK;
    Set(v);
}

CGXVieleck::CGXVieleck(const CGXEbene& plane, const std::vector<CGXDPunkt>& pts) {
    m_nType = GX_VIELECK;
    Set(plane, pts);
}

CGXVieleck::CGXVieleck(const CGXEbene& plane, const std::vector<CGXPunkt>& pts) {
    m_nType = GX_VIELECK;
    Set(plane, pts);
}

CGXVieleck::CGXVieleck(const CGXEbene& plane, const CGXPunkt* pts, int n) {
    m_nType = GX_VIELECK;
    Set(plane, pts, n);
}

CGXVieleck::CGXVieleck(const CGXEbene& plane, const double* xs, const double* ys, int n) {
    m_nType = GX_VIELECK;
    Set(plane, xs, ys, n);
}

template <typename Point>
void CGXVieleck::SetGlobal(const CGXEbene& plane, const Point* pts, int n) {
    CGXEbene::Set(plane);
    n = n > 0 ? n : 0;
    m_Coords.assign(2 * static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        CGXPunkt l;
        if (!GlobalToLocal(pts[i], l)) continue;
        m_Coords[2 * i] = l.m_x;
        m_Coords[2 * i + 1] = l.m_y;
    }
    Validate();
}

void CGXVieleck::Set(const CGXEbene& plane, const std::vector<CGXDPunkt>& pts) {
    SetGlobal(plane, pts.data(), static_cast<int>(pts.size()));
}

void CGXVieleck::Set(const CGXEbene& plane, const std::vector<CGXPunkt>& pts) {
    SetGlobal(plane, pts.data(), static_cast<int>(pts.size()));
}

void CGXVieleck::Set(const CGXEbene& plane, const CGXPunkt* pts, int n) {
    SetGlobal(plane, pts, n);
}

void CGXVieleck::Set(const CGXEbene& plane, const double* xs, const double* ys, int n) {
    CGXEbene::Set(plane);
    m_Coords.clear();
    for (int i = 0; i < n; ++i) {
        m_Coords.push_back(xs[i]);
        m_Coords.push_back(ys[i]);
    }
    Validate();
}

void CGXVieleck::Set(const CGXVieleck& v) {
    CGXEbene::Set(v);
    m_Coords = v.m_Coords;
    Validate();
}

CGXPunkt CGXVieleck::GetLocalPoint(int i) const {
    const int n = GetPointCount();
    if (n == 0) return CGXPunkt();
    if (i < 0 || i >= n) i = 0;
    return CGXPunkt(m_Coords[2 * i], m_Coords[2 * i + 1], 0.0);
}

CGXPunkt CGXVieleck::GetPoint(int i) const {
    CGXPunkt g;
    LocalToGlobal(GetLocalPoint(i), g);
    return g;
}

double CGXVieleck::GetArea() const {
    const int n = GetPointCount();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int k = (i + 1) % n;
        sum += m_Coords[2 * i] * m_Coords[2 * k + 1] - m_Coords[2 * k] * m_Coords[2 * i + 1];
    }
    return sum / 2.0;
}

void CGXVieleck::Validate() {
    m_bValid = 0;
    int n = GetPointCount();
    if (IsDegenerate() || n < 3) return;

    // A run of equal points collapses to one; a last point equal to the first goes.
    for (int i = 0; i < n;) {
        if (GetLocalPoint(i) == GetLocalPoint(i + 1)) {
            m_Coords.erase(m_Coords.begin() + 2 * i, m_Coords.begin() + 2 * i + 2);
            if (--n < 3) return;
        } else {
            ++i;
        }
    }

    for (int q = 1; q <= n - 1; ++q) {
        const CGXGerade a(GetLocalPoint(q - 1), GetLocalPoint(q));
        for (int r = q + 1; r <= n; ++r) {
            const CGXGerade b(GetLocalPoint(r - 1), GetLocalPoint(r));
            CGXGerade hull;
            if (a.GetHull(b, hull) && hull.Length(1.0) - a.Length(1.0) - b.Length(1.0) < -kGeoTolerance)
                return;
            // The first and the last edge are neighbours through point 0.
            const int lastOther = q == 1 ? n - 1 : n;
            CGXPunkt x;
            if (q + 1 < r && r <= lastOther && a.Intersect(b, x) && a.Contains(x, nullptr, TRUE) &&
                b.Contains(x, nullptr, TRUE)) {
                return;
            }
        }
    }

    const double area = GetArea();
    if (std::fabs(area) <= kGeoTolerance) return;
    if (area < 0.0) {
        for (int q = 0; q < n / 2; ++q) {
            const int r = n - 1 - q;
            std::swap(m_Coords[2 * q], m_Coords[2 * r]);
            std::swap(m_Coords[2 * q + 1], m_Coords[2 * r + 1]);
        }
    }
    m_bValid = 1;
}

BOOL CGXVieleck::IsOnBoundary(const CGXPunkt& p, double* t, BOOL /*bCheck*/) const {
    if (IsEmpty() || !GetLocalCoordinates(p, nullptr, nullptr)) return FALSE;
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i) {
        double f = 0.0;
        if (CGXGerade(GetPoint(i), GetPoint(i + 1)).Contains(p, &f, TRUE)) {
            if (t) *t = f;
            return TRUE;
        }
    }
    return FALSE;
}

int CGXVieleck::IntersectLine(const CGXGerade& line, std::vector<CGXPunkt>& pts) const {
    if (IsEmpty() || line.IsEmpty()) return 0;
    pts.clear();
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i) {
        const CGXGerade edge(GetPoint(i), GetPoint(i + 1));
        CGXPunkt x;
        if (edge.Intersect(line, x) && edge.Contains(x, nullptr, TRUE)) pts.push_back(x);
    }
    // Keep the first of equal points (a crossing through a corner is found twice).
    for (std::size_t i = 0; i < pts.size(); ++i) {
        for (std::size_t j = i + 1; j < pts.size();) {
            if (pts[j] == pts[i]) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    return static_cast<int>(pts.size());
}

BOOL CGXVieleck::Contains(const CGXPunkt& p) const {
    if (IsEmpty() || !GetLocalCoordinates(p, nullptr, nullptr)) return FALSE;
    CGXPunkt l;
    if (!GlobalToLocal(p, l)) return FALSE;
    return Contains2D(l.m_x, l.m_y);
}

CGXPunkt CGXVieleck::GetCenter() const {
    const double a = GetArea();
    if (std::fabs(a) <= kGeoTolerance) return CGXPunkt();
    const int n = GetPointCount();
    double cx = 0.0;
    double cy = 0.0;
    for (int i = 0; i < n; ++i) {
        const CGXPunkt p = GetLocalPoint(i);
        const CGXPunkt q = GetLocalPoint(i + 1);
        const double g = p.m_x * q.m_y - q.m_x * p.m_y;
        cx += (p.m_x + q.m_x) * g;
        cy += (p.m_y + q.m_y) * g;
    }
    CGXPunkt c(cx / 6.0 / a, cy / 6.0 / a, 0.0);
    LocalToGlobal(c);
    return c;
}

BOOL CGXVieleck::Contains2D(double x, double y) const {
    if (IsEmpty()) return FALSE;
    const int n = GetPointCount();
    const CGXPunkt p(x, y, 0.0);
    for (int i = 0; i < n; ++i)
        if (LocalEdge(i).Contains(p, nullptr, TRUE)) return TRUE;

    auto quadrant = [x, y](double px, double py) {
        if (py <= y) return px <= x ? 0 : 1;
        return px > x ? 2 : 3;
    };
    int w = 0;
    double xPrev = m_Coords[2 * (n - 1)];
    double yPrev = m_Coords[2 * (n - 1) + 1];
    int qPrev = quadrant(xPrev, yPrev);
    for (int i = 0; i < n; ++i) {
        const double xi = m_Coords[2 * i];
        const double yi = m_Coords[2 * i + 1];
        const int qi = quadrant(xi, yi);
        switch ((qi - qPrev) & 3) {
            case 1:
                ++w;
                break;
            case 3:
                --w;
                break;
            case 2: {
                // The edge jumps two quadrants: which side of the point it passes decides.
                if (std::fabs(yi - yPrev) <= kGeoTolerance) return FALSE;
                const double xs = (xi - xPrev) * (y - yPrev) / (yi - yPrev) + xPrev;
                if (x == xs) return TRUE;
                w += (x > xs) == (yi > yPrev) ? -2 : 2;
                break;
            }
            default:
                break;
        }
        xPrev = xi;
        yPrev = yi;
        qPrev = qi;
    }
    return w != 0 && w % 4 == 0 ? TRUE : FALSE;
}
