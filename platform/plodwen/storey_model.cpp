/*
 * Shares one horizontal load among walls joined by a rigid floor. AxisOf reduces a wall to a
 * direction and a lever arm, DistributeHorizontalLoad sums these into a 3×3 stiffness system,
 * Solve finds the floor's movement, and that movement gives each wall's force. If the system is
 * singular it is retried without twist, then replaced by a plain split by stiffness.
 * SolidWallDeflection stands apart: the storey calculation divides its reference force by the
 * returned total to get the stiffness used here.
 */
#include "platform/plodwen/storey_model.h"

#include <algorithm>
#include <cmath>

namespace plodwen {

namespace {

// A wall's unit direction and its signed lever arm about the origin. An entry that is not valid
// stays out of both the matrix and the shares.
struct Axis {
    double cx = 0, cy = 0, lever = 0;
    bool valid = false;
};

Axis AxisOf(const WallLine& w) {
    Axis a;
    const double dx = w.xE - w.xA, dy = w.yE - w.yA;
    const double length = std::hypot(dx, dy);
    // The negated comparisons also reject NaN, which would otherwise spread through the whole
    // matrix.
    if (!(length > 0.0) || !(w.stiffness > 0.0)) return a;
    a.cx = dx / length;
    a.cy = dy / length;
    const double px = (w.xA + w.xE) / 2.0, py = (w.yA + w.yE) / 2.0;
    // Any point on the wall's line gives the same lever. A wall from (4,0) to (4,3) has c = (0,1)
    // and midpoint (4,1.5), so the lever is 4·1 - 1.5·0 = 4.
    a.lever = px * a.cy - py * a.cx;  // r_e = p × c
    a.valid = true;
    return a;
}

// Solves the rows and columns `keep` of a·z = b by elimination with pivoting; false when the
// kept system is singular relative to its largest diagonal entry.
bool Solve(const double a[3][3], const double b[3], const std::vector<int>& keep, double z[3]) {
    const int n = static_cast<int>(keep.size());
    // Column n holds the right-hand side, so row swaps and eliminations carry it along.
    double m[3][4] = {};
    double scale = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) m[i][j] = a[keep[i]][keep[j]];
        m[i][n] = b[keep[i]];
        scale = std::max(scale, std::abs(m[i][i]));
    }
    // With nothing to solve, z is left as the caller set it, so the caller must start it at zero.
    if (n == 0) return true;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int i = col + 1; i < n; ++i)
            if (std::abs(m[i][col]) > std::abs(m[pivot][col])) pivot = i;
        if (std::abs(m[pivot][col]) <= 1e-9 * scale) return false;
        std::swap(m[col], m[pivot]);
        // Clearing the column above the pivot as well as below leaves a diagonal system, so no
        // back substitution is needed.
        for (int i = 0; i < n; ++i) {
            if (i == col) continue;
            const double f = m[i][col] / m[col][col];
            for (int j = col; j <= n; ++j) m[i][j] -= f * m[col][j];
        }
    }
    // z is written only on success. Dropped unknowns become 0, and a failed attempt leaves z
    // untouched for the next one.
    for (int i = 0; i < 3; ++i) z[i] = 0.0;
    for (int i = 0; i < n; ++i) z[keep[i]] = m[i][n] / m[i][i];
    return true;
}

}  // namespace

Distribution DistributeHorizontalLoad(const std::vector<WallLine>& walls, const GlobalLoad& load) {
    Distribution d;
    d.shares.assign(walls.size(), 0.0);
    const double force = load.value * load.length;
    const double line = load.start + load.length / 2.0;
    const double fx = load.direction == 1 ? force : 0.0;
    const double fy = load.direction == 1 ? 0.0 : force;
    // Moment about the origin of the load on its line: p × F.
    const double moment = load.direction == 1 ? -line * fx : line * fy;
    const double b[3] = {fx, fy, moment};

    // Gets an entry for invalid walls too, so that axes, walls and shares keep the same index.
    std::vector<Axis> axes;
    double a[3][3] = {};
    for (const WallLine& w : walls) {
        axes.push_back(AxisOf(w));
        const Axis& x = axes.back();
        if (!x.valid) continue;
        const double v[3] = {x.cx, x.cy, x.lever};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) a[i][j] += w.stiffness * v[i] * v[j];
    }
    double largest = 0.0;
    for (int i = 0; i < 3; ++i) largest = std::max(largest, a[i][i]);
    std::vector<int> keep;
    // The test is relative, so the unit of stiffness does not matter. Without a valid wall nothing
    // is kept, Solve succeeds on the empty system and the shares stay zero with fallback set.
    for (int i = 0; i < 3; ++i)
        if (a[i][i] > 1e-12 * largest) keep.push_back(i);
    d.fallback = keep.size() < 3;
    double z[3] = {0, 0, 0};
    if (!Solve(a, b, keep, z)) {
        // A floor whose walls cannot hold its twist (one wall, all on one line) only moves.
        d.fallback = true;
        keep.erase(std::remove(keep.begin(), keep.end(), 2), keep.end());
        // Walls parallel to x or y have already lost the other direction through keep, so this
        // second failure arises with parallel walls at a slant, where both diagonal entries are
        // positive but the rows are dependent.
        if (!Solve(a, b, keep, z)) {
            // Parallel walls only: they share the load's component along their direction.
            double sum = 0.0;
            // The stiffest wall sets the common direction; on a tie the first one does.
            int stiffest = -1;
            for (std::size_t e = 0; e < walls.size(); ++e) {
                if (!axes[e].valid) continue;
                sum += walls[e].stiffness;
                if (stiffest < 0 || walls[e].stiffness > walls[stiffest].stiffness)
                    stiffest = static_cast<int>(e);
            }
            if (stiffest < 0) return d;
            const Axis& c = axes[stiffest];
            const double along = fx * c.cx + fy * c.cy;
            for (std::size_t e = 0; e < walls.size(); ++e) {
                if (!axes[e].valid) continue;
                // A wall drawn the opposite way gets a negative share, since shares count from A
                // towards E. With stiffnesses 1 and 3 and 8 kN along the stiffer wall, the shares
                // are 2 and 6, or -2 and 6 if the first is reversed.
                const double sign = axes[e].cx * c.cx + axes[e].cy * c.cy < 0.0 ? -1.0 : 1.0;
                d.shares[e] = sign * along * walls[e].stiffness / sum;
            }
            return d;
        }
    }
    for (std::size_t e = 0; e < walls.size(); ++e) {
        const Axis& x = axes[e];
        if (!x.valid) continue;
        // Stiffness times the wall's own displacement. Take x walls at y = 0 and y = 4 and a y
        // wall at x = 0, all of stiffness 1, with 8 kN in x at y = 1: z is (6, 0, 1), and the x
        // walls take 6 and 6 - 4 = 2.
        d.shares[e] = walls[e].stiffness * (x.cx * z[0] + x.cy * z[1] + x.lever * z[2]);
    }
    return d;
}

// Lengths are in mm and e in N/mm². A zero section or modulus makes its term 0 instead of dividing
// by zero, and the storey calculation reads a total of 0 as no stiffness. For 15000 N, height
// 3000, length 1000, thickness 100 and e 5000, bending is 3.24 and shear 0.27, total 3.51 mm.
std::array<double, 5> SolidWallDeflection(double force, double height, double length, double thickness,
                                          double e) {
    const double inertia = thickness * std::pow(length, 3) / 12.0;
    const double area = thickness * length;
    const double g = 0.4 * e;
    const double bending = inertia > 0.0 && e > 0.0 ? force * std::pow(height, 3) / (3.0 * e * inertia) : 0.0;
    const double shear = area > 0.0 && g > 0.0 ? 1.2 * force * height / (g * area) : 0.0;
    return {0.0, shear, bending, 0.0, shear + bending};
}

}  // namespace plodwen
