#include "platform/vistrom/depth_order.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>

namespace depth_order {
namespace {

constexpr double kCellPixels = 32.0;
constexpr std::size_t kMaxCellEntries = 4000000;
// Pictures of pieces that only touch (a shared edge) do not overlap.
constexpr double kTouchPixels = 0.5;

struct Box {
    double x1, y1, x2, y2;
};

Box BoxOf(std::span<const PixelPoint> pixels) {
    Box b{pixels[0].x, pixels[0].y, pixels[0].x, pixels[0].y};
    for (const PixelPoint& p : pixels) {
        b = {std::min(b.x1, p.x), std::min(b.y1, p.y), std::max(b.x2, p.x), std::max(b.y2, p.y)};
    }
    return b;
}

std::vector<PixelPoint> Hull(std::span<const PixelPoint> pixels) {
    std::vector<PixelPoint> points(pixels.begin(), pixels.end());
    std::sort(points.begin(), points.end(), [](const PixelPoint& a, const PixelPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    if (points.size() < 3) return points;
    const auto turn = [](const PixelPoint& o, const PixelPoint& a, const PixelPoint& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<PixelPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Whether some edge of `a` separates the two hulls (touching counts as separate).
bool Separates(const std::vector<PixelPoint>& a, const std::vector<PixelPoint>& b) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        const PixelPoint& p = a[k];
        const PixelPoint& q = a[(k + 1) % a.size()];
        const double nx = q.y - p.y, ny = p.x - q.x;
        const double length = std::hypot(nx, ny);
        if (!(length > 0.0)) continue;
        const auto project = [&](const PixelPoint& r) { return (r.x * nx + r.y * ny) / length; };
        double aLow = project(a[0]), aHigh = aLow, bLow = project(b[0]), bHigh = bLow;
        for (const PixelPoint& r : a) {
            aLow = std::min(aLow, project(r));
            aHigh = std::max(aHigh, project(r));
        }
        for (const PixelPoint& r : b) {
            bLow = std::min(bLow, project(r));
            bHigh = std::max(bHigh, project(r));
        }
        if (aHigh <= bLow + kTouchPixels || bHigh <= aLow + kTouchPixels) return true;
    }
    return false;
}

bool Overlap(const std::vector<PixelPoint>& a, const std::vector<PixelPoint>& b) {
    return !Separates(a, b) && !Separates(b, a);
}

enum Side : unsigned { kBehind = 1, kInFront = 2 };

// Where the points lie against the face's plane, seen from the viewer: a set of Side
// bits; none when they all lie in the plane or the plane is seen edge-on.
unsigned SidesOf(const DepthPiece& face, std::span<const GraphPoint3> points, const DepthViewer& viewer,
                 double tolerance) {
    const Vec3 origin = ToVec3(face.points[0]);
    const double facing = Dot(face.normal, viewer.From(origin));
    if (facing == 0.0) return 0;
    const double sign = facing > 0.0 ? 1.0 : -1.0;
    unsigned sides = 0;
    for (const GraphPoint3& p : points) {
        const double distance = sign * Dot(face.normal, ToVec3(p) - origin);
        if (distance < -tolerance) sides |= kBehind;
        if (distance > tolerance) sides |= kInFront;
    }
    return sides;
}

// +1: a is painted before b; -1: after; 0: the planes do not tell.
int Compare(const DepthPiece& a, const DepthPiece& b, const DepthViewer& viewer, double tolerance) {
    bool aFirst = false, bFirst = false;
    if (b.face) {
        const unsigned s = SidesOf(b, a.points, viewer, tolerance);
        aFirst |= s == kBehind;
        bFirst |= s == kInFront;
        if (s == 0 && !a.face) bFirst = true;  // a line on the face shows on it
    }
    if (a.face) {
        const unsigned s = SidesOf(a, b.points, viewer, tolerance);
        aFirst |= s == kInFront;
        bFirst |= s == kBehind;
        if (s == 0 && !b.face) aFirst = true;
    }
    if (aFirst != bFirst) return aFirst ? 1 : -1;
    if (!aFirst && a.face && b.face && SidesOf(a, b.points, viewer, tolerance) == 0 &&
        SidesOf(b, a.points, viewer, tolerance) == 0) {
        return a.recorded < b.recorded ? 1 : -1;  // one plane: the order of the calls
    }
    return 0;
}

// A grid over the picture: the pieces in the cells that their boxes cover.
struct CellGrid {
    int columns = 1, rows = 1;
    std::vector<std::vector<std::uint32_t>> cells;

    // Clamped before the conversion, which is undefined for values an int cannot hold.
    static int CellOf(double v, int count) {
        const double cell = std::floor(v / kCellPixels);
        if (!(cell > 0.0)) return 0;
        return cell >= count - 1 ? count - 1 : static_cast<int>(cell);
    }
    int Column(double x) const { return CellOf(x, columns); }
    int Row(double y) const { return CellOf(y, rows); }
    const std::vector<std::uint32_t>& At(int r, int c) const {
        return cells[static_cast<std::size_t>(r) * columns + c];
    }
};

CellGrid SortIntoCells(const std::vector<DepthPiece>& pieces, int width, int height,
                       std::vector<Box>& boxes) {
    CellGrid grid;
    grid.columns = std::max(1, static_cast<int>(std::ceil(width / kCellPixels)));
    grid.rows = std::max(1, static_cast<int>(std::ceil(height / kCellPixels)));
    grid.cells.resize(static_cast<std::size_t>(grid.columns) * grid.rows);
    std::size_t entries = 0;
    for (std::size_t i = 0; i < pieces.size() && entries < kMaxCellEntries; ++i) {
        boxes[i] = BoxOf(pieces[i].pixels);
        const Box& b = boxes[i];
        // out of the picture, or not a place at all
        if (!(b.x2 >= 0.0 && b.y2 >= 0.0 && b.x1 <= width && b.y1 <= height)) continue;
        for (int r = grid.Row(b.y1); r <= grid.Row(b.y2); ++r) {
            for (int c = grid.Column(b.x1); c <= grid.Column(b.x2); ++c) {
                grid.cells[static_cast<std::size_t>(r) * grid.columns + c].push_back(
                    static_cast<std::uint32_t>(i));
                ++entries;
            }
        }
    }
    return grid;
}

using DepthEdge = std::pair<std::uint32_t, std::uint32_t>;

// Each pair of overlapping pieces once, in the cell of its boxes' common corner: the one to
// paint first, then the other.
std::vector<DepthEdge> OverlapEdges(const std::vector<DepthPiece>& pieces, const DepthViewer& viewer,
                                    double tolerance, const CellGrid& grid, const std::vector<Box>& boxes) {
    std::vector<std::vector<PixelPoint>> hulls(pieces.size());
    std::vector<DepthEdge> edges;
    // Work counts the pairs looked at and the corners of those compared.
    std::size_t work = 0;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const std::vector<std::uint32_t>& cell = grid.At(r, c);
            for (std::size_t x = 0; x < cell.size() && work < kMaxDepthWork; ++x) {
                for (std::size_t y = x + 1; y < cell.size() && work < kMaxDepthWork; ++y) {
                    ++work;
                    const std::uint32_t i = cell[x], j = cell[y];
                    if (!pieces[i].face && !pieces[j].face) continue;
                    const Box &a = boxes[i], &b = boxes[j];
                    if (a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1) continue;
                    if (grid.Column(std::max(a.x1, b.x1)) != c || grid.Row(std::max(a.y1, b.y1)) != r)
                        continue;
                    work += pieces[i].points.size() + pieces[j].points.size();
                    if (hulls[i].empty()) hulls[i] = Hull(pieces[i].pixels);
                    if (hulls[j].empty()) hulls[j] = Hull(pieces[j].pixels);
                    if (!Overlap(hulls[i], hulls[j])) continue;
                    const int before = Compare(pieces[i], pieces[j], viewer, tolerance);
                    if (before > 0) edges.emplace_back(i, j);
                    if (before < 0) edges.emplace_back(j, i);
                }
            }
        }
    }
    return edges;
}

// Kahn's order, the farthest ready piece first; in a cycle the farthest piece left goes.
std::vector<std::size_t> KahnOrder(std::size_t n, const std::vector<DepthEdge>& edges) {
    std::vector<std::uint32_t> waiting(n, 0), start(n + 1, 0), next(edges.size());
    for (const auto& [from, to] : edges) {
        ++waiting[to];
        ++start[from + 1];
    }
    for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (const auto& [from, to] : edges) next[fill[from]++] = to;
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> ready;
    for (std::size_t i = 0; i < n; ++i)
        if (waiting[i] == 0) ready.push(static_cast<std::uint32_t>(i));
    std::vector<bool> painted(n, false);
    std::vector<std::size_t> order;
    std::size_t farthestLeft = 0;
    while (order.size() < n) {
        if (ready.empty()) {
            while (painted[farthestLeft]) ++farthestLeft;
            ready.push(static_cast<std::uint32_t>(farthestLeft));
        }
        const std::uint32_t i = ready.top();
        ready.pop();
        if (painted[i]) continue;
        painted[i] = true;
        order.push_back(i);
        for (std::uint32_t k = start[i]; k < start[i + 1]; ++k) {
            if (--waiting[next[k]] == 0 && !painted[next[k]]) ready.push(next[k]);
        }
    }
    return order;
}

}  // namespace
}  // namespace depth_order

std::vector<std::size_t> PaintingOrder(const std::vector<DepthPiece>& pieces, const DepthViewer& viewer,
                                       double tolerance, int width, int height) {
    using namespace depth_order;
    const std::size_t n = pieces.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    if (n < 2 || width < 1 || height < 1) return order;

    std::vector<Box> boxes(n);
    const CellGrid grid = SortIntoCells(pieces, width, height, boxes);
    const std::vector<DepthEdge> edges = OverlapEdges(pieces, viewer, tolerance, grid, boxes);
    if (edges.empty()) return order;
    return KahnOrder(n, edges);
}
