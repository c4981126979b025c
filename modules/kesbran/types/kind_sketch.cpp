/*
 * Draws two small figures with the plotter's own calls; a polygon given coordinate lists of
 * unequal length is cut to the shorter one, so neither is read past its end.
 */
#include "modules/kesbran/types/kind_sketch.h"

#include <algorithm>

#include "platform/vistrom/plotarin_2d.h"

void SketchPolygon(CPlotarin2D& g, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    g.DrawPolygon(static_cast<int>(std::min(xs.size(), ys.size())), xs.begin(), ys.begin());
}

void SketchBlock(CPlotarin2D& g, double x1, double y1, double x2, double y2) {
    g.DrawLine(x1, y1, x2, y1);
    g.DrawLine(x2, y1, x2, y2);
    g.DrawLine(x2, y2, x1, y2);
    g.DrawLine(x1, y2, x1, y1);
    g.DrawLine(x1, y1, x2, y2);
    g.DrawLine(x1, y2, x2, y1);
}
