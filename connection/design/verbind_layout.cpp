// Where the fasteners of a group lie: the count of each layout (rows, circle, staggered
// rows), the fasteners left out, local and global coordinates with their extents, the
// centroid of the active fasteners and the total thickness of the joined members.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "connection/design/verbind.h"

namespace {

// Grows the extents by a point; the first point sets them.
void Widen(bool first, double x, double y, double& minX, double& maxX, double& minY, double& maxY) {
    if (first) {
        minX = maxX = x;
        minY = maxY = y;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

// aus·offset / tan(angle), 0 where the tangent vanishes (members in line).
double Skew(double spacing, double offset, double angle) {
    const double t = std::tan(angle);
    return std::fabs(t) < 1e-12 ? 0.0 : spacing * offset / t;
}

}  // namespace

void CVerbind::UpdateCount() {
    AnzF = std::clamp(AnzF, 0, kMaxPerDirection);
    AnzS = std::clamp(AnzS, 0, kMaxPerDirection);
    // A damaged document cannot ask for more fasteners than any connection holds.
    if (m_nLayout != 1 && AnzF > 0 && AnzF * AnzS > kMaxFasteners) AnzS = kMaxFasteners / AnzF;
    if (m_nLayout == 1) {
        Anz = AnzF;
    } else if (m_nLayout == 2) {
        const int h = AnzS / 2;
        Anz = AnzF * (AnzS - h) + h * std::max(AnzF - 1, 0);
    } else {
        Anz = AnzF * AnzS;
    }
    if (static_cast<int>(m_ActiveMask.size()) < Anz) m_ActiveMask.assign(static_cast<std::size_t>(Anz), true);
}

void CVerbind::InitActiveFasteners() {
    m_ActiveMask.clear();
    for (int i = 0; i < AnzS; ++i) {
        const int n = m_nLayout == 2 && i % 2 == 1 ? AnzF - 1 : AnzF;
        m_ActiveMask.insert(m_ActiveMask.end(), static_cast<std::size_t>(std::max(n, 0)), true);
    }
}

int CVerbind::CountActiveFasteners() const {
    int n = 0;
    for (int i = 0; i < Anz && i < static_cast<int>(m_ActiveMask.size()); ++i)
        if (m_ActiveMask[static_cast<std::size_t>(i)]) ++n;
    return n;
}

int CVerbind::GetFirstIndexOfRow(int row) const {
    if (m_ActiveMask.empty() || m_nLayout == 0) return AnzF * row;
    if (m_nLayout == 2) {
        int first = 0;
        for (int i = 0; i < row; ++i) first += i % 2 == 1 ? AnzF - 1 : AnzF;
        return first;
    }
    return -1;
}

int CVerbind::CountActiveInRow(int row) const {
    const int first = GetFirstIndexOfRow(row);
    const int end = GetFirstIndexOfRow(row + 1);
    if (first < 0 || end < first) return 0;
    int n = end - first;
    for (int i = first; i < end && i < static_cast<int>(m_ActiveMask.size()); ++i)
        if (!m_ActiveMask[static_cast<std::size_t>(i)]) --n;
    return n;
}

std::string CVerbind::GetActiveMask() const {
    std::string mask;
    mask.reserve(m_ActiveMask.size());
    for (const bool active : m_ActiveMask) mask.push_back(active ? '1' : '0');
    return mask;
}

void CVerbind::CalcLocalCoordinates() {
    UpdateCount();
    KXR.clear();
    KYR.clear();
    maxxr = maxyr = minxr = minyr = 0;
    const auto add = [&](double x, double y) {
        Widen(KXR.empty(), x, y, minxr, maxxr, minyr, maxyr);
        KXR.push_back(x);
        KYR.push_back(y);
    };
    const double r = Radius.GetValue();
    if (m_nLayout == 1) {
        for (int i = 0; i < AnzF; ++i) {
            const double phi = 2 * std::numbers::pi * i / Anz;
            add(Versatz - r * std::cos(phi), -r * std::sin(phi));
        }
        return;
    }
    const double up = aup.GetValue(), us = aus.GetValue(), rp = arp.GetValue();
    for (int i = 0; i < AnzS; ++i) {
        const double offset = i - (AnzS - 1) / 2.0;
        double shift = 0;
        int count = AnzF;
        if (m_nLayout == 2) {
            if (i % 2 == 1) {
                shift = up / 2;
                --count;
            }
        } else if (m_dAngle1 != 0 && m_dAngle2 == 0) {
            shift = Skew(us, offset, m_dAngle1);
        } else if (m_dAngle1 == 0 && m_dAngle2 != 0) {
            shift = Skew(us, offset, m_dAngle2);
        }
        for (int j = 0; j < count; ++j) add(rp + Versatz + up * j + shift, us * offset);
    }
}

void CVerbind::CalcGlobalCoordinates() {
    UpdateCount();
    // The global points follow the local ones: missing local points are computed first.
    if (static_cast<int>(KXR.size()) < Anz || static_cast<int>(KYR.size()) < Anz) CalcLocalCoordinates();
    KXG.clear();
    KYG.clear();
    maxxg = maxyg = minxg = minyg = 0;
    const double c = std::cos(Alpha), s = std::sin(Alpha);
    for (int i = 0; i < Anz && i < static_cast<int>(KXR.size()); ++i) {
        const double xr = KXR[static_cast<std::size_t>(i)], yr = KYR[static_cast<std::size_t>(i)];
        const double x = xpos ? xref + c * xr - s * yr : xref - c * xr + s * yr;
        const double y = ypos ? yref + s * xr + c * yr : yref - s * xr - c * yr;
        Widen(KXG.empty(), x, y, minxg, maxxg, minyg, maxyg);
        KXG.push_back(x);
        KYG.push_back(y);
    }
}

void CVerbind::SetPosition(double x, double y, double alpha, bool xPositive, bool yPositive) {
    xref = x;
    yref = y;
    xpos = xPositive ? 1 : 0;
    ypos = yPositive ? 1 : 0;
    Alpha = std::fabs(alpha);
    if (Alpha > std::numbers::pi / 2) Alpha = std::numbers::pi - Alpha;
    CalcGlobalCoordinates();
}

void CVerbind::SetPositionAndOffset(double versatz, double x, double y, double alpha, bool xPositive,
                                    bool yPositive) {
    Versatz = versatz;
    xref = x;
    yref = y;
    xpos = xPositive ? 1 : 0;
    ypos = yPositive ? 1 : 0;
    Alpha = std::fabs(alpha);
    if (Alpha > std::numbers::pi / 2) Alpha = std::numbers::pi - Alpha;
    CalcLocalCoordinates();
    CalcGlobalCoordinates();
}

void CVerbind::SetVersatz(double versatz) {
    Versatz = versatz;
    CalcLocalCoordinates();
}

void CVerbind::CalcCentroid() {
    m_dCentroidX = m_dCentroidY = 0;
    if (m_nLayout != 0 && m_nLayout != 2) return;
    const double up = aup.GetValue(), us = aus.GetValue();
    double sx = 0, sy = 0;
    int count = 0;
    for (int i = 0; i < AnzS; ++i) {
        int n = AnzF;
        double shift = 0;
        if (m_nLayout == 2 && i % 2 == 1) {
            shift = up / 2;
            n = AnzF - 1;
        } else if (m_nLayout == 0) {
            if (std::fabs(m_dAngle1) < 1e-4 && m_dAngle2 != 0) {
                shift = Skew(us, i, m_dAngle2);
            } else if (m_dAngle1 != 0 && std::fabs(m_dAngle2) < 1e-4) {
                shift = Skew(us, i, m_dAngle1);
            }
        }
        const int first = GetFirstIndexOfRow(i);
        for (int k = 0; k < n; ++k) {
            const int at = first + k;
            const bool active = at < 0 || at >= static_cast<int>(m_ActiveMask.size()) ||
                                m_ActiveMask[static_cast<std::size_t>(at)];
            if (!active) continue;
            sx += up * k + shift;
            sy += us * i;
            ++count;
        }
    }
    // Without an active fastener there is no centroid to place: it stays at the origin.
    if (count == 0) return;
    m_dCentroidX = arp.GetValue() + sx / count;
    m_dCentroidY = sy / count - us * (AnzS - 1) / 2.0;
}

float CVerbind::GetTotalThickness() const {
    double t = 2 * Breite1 + Breite2;
    if (Sys == 10 || Sys == 11 || Sys == 31 || Sys == 32) t = Breite1 + Breite2;
    if (Sys == 12) t = 3 * Breite1 + Breite2;
    if (Sys == 23) t = 3 * Breite1 + 2 * Breite2;
    return static_cast<float>(t);
}
