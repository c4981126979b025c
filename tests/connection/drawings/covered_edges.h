// Edges a later filled rectangle hides: a line, or a polygon's side, drawn before a rectangle
// filled in another colour and running through its inside can no longer be seen. The drawing
// tests use it where a body is laid over a member whose cut must stay visible.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/connection/drawings/graph_calls.h"

namespace drawing_test {

// Each edge drawn before a filled rectangle that passes through the rectangle's inside, named
// by both calls. A pen with fill mode 3 outlines; a line kind 4 draws nothing.
inline std::vector<std::string> CoveredEdges(const std::vector<Call>& calls) {
    struct Edge {
        std::array<double, 4> p;
        std::string call;
    };
    std::vector<Edge> edges;
    std::vector<std::string> covered;
    double fillMode = 0, lineKind = 0;
    const auto inside = [](const std::array<double, 4>& r, double x, double y) {
        const double eps = 1e-6;
        return x > std::min(r[0], r[2]) + eps && x < std::max(r[0], r[2]) - eps &&
               y > std::min(r[1], r[3]) + eps && y < std::max(r[1], r[3]) - eps;
    };
    for (const Call& c : calls) {
        const std::vector<double> n = c.Numbers();
        if (c.name == "SetPen" && n.size() >= 3) {
            lineKind = n[1];
            fillMode = n[2];
        } else if (c.name == "DrawLine" && n.size() >= 4 && lineKind != 4) {
            edges.push_back({{n[0], n[1], n[2], n[3]}, c.name + "(" + c.args + ")"});
        } else if (c.name == "DrawPolygon" && !n.empty() && lineKind != 4) {
            const std::size_t k = static_cast<std::size_t>(n[0]);
            if (n.size() < 1 + 2 * k) continue;
            for (std::size_t i = 0; i < k; ++i) {
                const std::size_t j = (i + 1) % k;
                edges.push_back(
                    {{n[1 + i], n[1 + k + i], n[1 + j], n[1 + k + j]}, c.name + "(" + c.args + ")"});
            }
        } else if (c.name == "DrawRectangle" && n.size() >= 4 && fillMode != 3 && lineKind != 4) {
            const std::array<double, 4> r{n[0], n[1], n[2], n[3]};
            for (const Edge& e : edges) {
                for (int s = 1; s < 20; ++s) {
                    const double t = s / 20.0;
                    if (inside(r, e.p[0] + t * (e.p[2] - e.p[0]), e.p[1] + t * (e.p[3] - e.p[1]))) {
                        covered.push_back(e.call + " under DrawRectangle(" + c.args + ")");
                        break;
                    }
                }
            }
        }
    }
    return covered;
}

}  // namespace drawing_test
