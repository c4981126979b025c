#include "platform/vistrom/scene_2d.h"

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
