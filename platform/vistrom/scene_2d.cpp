#include "platform/vistrom/scene_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::array<GraphPoint, 4> TextBoxCorners(const GraphShape& text) {
    const GraphPoint a = text.points.empty() ? GraphPoint{} : text.points[0];
    const double rad = text.angle * std::numbers::pi / 180.0;
    const double ux = std::cos(rad);
    const double uy = std::sin(rad);
    const double w = text.width;
    const double h = text.height;
    return {{a,
             {a.x + ux * w, a.y + uy * w},
             {a.x + ux * w - uy * h, a.y + uy * w + ux * h},
             {a.x - uy * h, a.y + ux * h}}};
}

bool QuadsOverlap(const std::array<GraphPoint, 4>& a, const std::array<GraphPoint, 4>& b) {
    for (const auto* poly : {&a, &b}) {
        for (std::size_t i = 0; i < 4; ++i) {
            const GraphPoint p = (*poly)[i], q = (*poly)[(i + 1) % 4];
            const double nx = -(q.y - p.y), ny = q.x - p.x;
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const GraphPoint& v : a)
                a0 = std::min(a0, v.x * nx + v.y * ny), a1 = std::max(a1, v.x * nx + v.y * ny);
            for (const GraphPoint& v : b)
                b0 = std::min(b0, v.x * nx + v.y * ny), b1 = std::max(b1, v.x * nx + v.y * ny);
            if (a1 <= b0 || b1 <= a0) return false;
        }
    }
    return true;
}
