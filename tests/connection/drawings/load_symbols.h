// The load symbols of a 2D picture read back for the drawing tests: the arrows (or moments) under
// one pick code, and whether two symbols, with their values, take places apart.
#pragma once

#include <string>
#include <vector>

#include "platform/vistrom/plotarin_2d.h"

namespace drawing_test {

constexpr int kArrowOp = 22;
constexpr int kMomentOp = 102;

// The objects of one drawing operation; a pick code below 0 takes every pick code.
inline std::vector<GraphObject> SymbolsOf(const CPlotarin2D& g, int op, int pick = -1) {
    std::vector<GraphObject> out;
    for (const GraphObject& o : g.Objects())
        if (o.op == op && (pick < 0 || o.pickId == pick)) out.push_back(o);
    return out;
}

// Empty when every symbol of `a` stands apart from every symbol of `b`, else the first two
// that meet, with their extents across the picture.
inline std::string Meeting(const std::vector<GraphObject>& a, const std::vector<GraphObject>& b) {
    for (const GraphObject& p : a)
        for (const GraphObject& q : b) {
            const GraphRect r = SceneExtent({p}), s = SceneExtent({q});
            if (r.x2 < s.x1 || s.x2 < r.x1 || r.y2 < s.y1 || s.y2 < r.y1) continue;
            return std::to_string(r.x1) + ".." + std::to_string(r.x2) + " meets " + std::to_string(s.x1) +
                   ".." + std::to_string(s.x2);
        }
    return {};
}

}  // namespace drawing_test
