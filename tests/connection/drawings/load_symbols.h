// The load symbols of a 2D picture read back for the drawing tests: the arrows (or moments) under
// one pick code, whether two symbols, with their values, take places apart, and whether each
// value reads as its own symbol's.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
#include "tests/support/picture_texts.h"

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

// The 2D picture's values, printed `printedMm` wide (the roof's documents print their load
// pictures 10 cm wide), that stand nearer another dimension, arrow or arc than their own, one
// line each; empty when each reads as its own.
inline std::string ValuesNearerOthers(const CPlotarin2D& g, double printedMm = 100) {
    const int w = g.GetClientWidth();
    const PrintedScene printed = PrintedSceneOf(g, w, g.GetClientHeight(), kMinPrintedTextMm * w / printedMm);
    picture_texts::SPicture picture = picture_texts::Snapshot(g, printed, "picture");
    picture.printedMm = printedMm;
    std::string all;
    for (const std::string& f : picture_texts::NearnessFindings(picture)) all += f + "\n";
    return all;
}

// How far a moment's arc keeps off an arrow, from their logged numbers (`DrawMoment` x, y, dx,
// dy, size: a circle of radius |size| about (x, y); `DrawArrow` x, y, dx, dy, length: the tip
// at (x, y), the tail the longer of |length| and |(dx, dy)| back, turned by a negative length):
// the distance from the circle to the shaft, below 0 where the arrow reaches into the circle.
inline double ArcOffArrow(const std::vector<double>& moment, const std::vector<double>& arrow) {
    const double cx = moment.at(0), cy = moment.at(1), r = std::abs(moment.at(4));
    const double x = arrow.at(0), y = arrow.at(1), dx = arrow.at(2), dy = arrow.at(3), length = arrow.at(4);
    const double norm = std::hypot(dx, dy);
    const double reach = std::max(std::abs(length), norm), sign = length < 0 ? -1.0 : 1.0;
    const double tx = x - reach * sign * dx / norm, ty = y - reach * sign * dy / norm;
    const double ex = x - tx, ey = y - ty;
    const double t = std::clamp(((cx - tx) * ex + (cy - ty) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    return std::hypot(cx - (tx + t * ex), cy - (ty + t * ey)) - r;
}

}  // namespace drawing_test
