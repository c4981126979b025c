// The selected formed part drawn in 2D from the geometry of its series file: filled areas,
// lines and the fastener holes of a side or front view, millimetres turned into cm.
#include <algorithm>
#include <cmath>

#include "connection/design/formed_part.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"

void CFormedPart::Draw2D(CPlotarin2D* graph, bool front, double scale) {
    if (graph == nullptr) return;
    ReadSeriesAside(m_selection.series, [&] {
        const ZVHANDLE common = ZVDOM_FindFirstChild(m_root, "common");
        const ZVHANDLE view = common != 0 ? ZVDOM_FindFirstChild(common, front ? "geo2DF" : "geo2DS") : 0;
        m_type = TypeElement(m_selection.type);
        if (view == 0 || m_type == 0) return;
        SetVariables(view, false);
        const COLORREF colour = theColorTable[1];
        auto at = [&](ZVHANDLE e, const char* key) { return Formula(e, key, 0) * scale / 10; };
        const bool single = TypeInt("Teil") == 1 && m_selection.nF1 == 1;
        // The pen first for the areas, then for the lines and holes, each kind in file order.
        graph->SetPen(colour, 0, 0, FALSE);
        int walked = 0;
        for (ZVHANDLE e = ZVDOM_FindFirstChild(view, "area"); e != 0 && walked < kMaxElements;
             e = ZVDOM_FindNextChild(e, "area"), ++walked) {
            const int n = ZVDOM_GetInt(e, "n") == 4 ? 4 : 3;
            double xs[4] = {at(e, "x1"), at(e, "x2"), at(e, "x3"), n == 4 ? at(e, "x4") : 0};
            double ys[4] = {at(e, "y1"), at(e, "y2"), at(e, "y3"), n == 4 ? at(e, "y4") : 0};
            graph->DrawPolygon(n, xs, ys);
        }
        graph->SetPen(colour, 1, 0, FALSE);
        walked = 0;
        for (ZVHANDLE e = ZVDOM_FindFirstChild(view, "line"); e != 0 && walked < kMaxElements;
             e = ZVDOM_FindNextChild(e, "line"), ++walked) {
            graph->DrawLine(at(e, "x1"), at(e, "y1"), at(e, "x2"), at(e, "y2"));
        }
        walked = 0;
        const ZVHANDLE holes = ZVDOM_FindFirstChild(m_type, "holes");
        for (ZVHANDLE e = ZVDOM_FindFirstChild(view, "fastener"); e != 0 && walked < kMaxElements;
             e = ZVDOM_FindNextChild(e, "fastener"), ++walked) {
            const std::string group = ZVDOM_GetString(e, "Index");
            int count = 0;
            for (ZVHANDLE hole = holes != 0 ? ZVDOM_FindFirstChild(holes, group) : 0;
                 hole != 0 && count < kMaxElements; hole = ZVDOM_FindNextChild(hole, group), ++count) {
                const double r = std::max(0.0, ZVDOM_GetDouble(hole, "d")) / 2 * scale / 10;
                const double x = at(hole, "x");
                const double y = single ? ZVDOM_GetDouble(hole, "y") * scale / 10 : at(hole, "y");
                const double ox = x + ZVDOM_GetDouble(hole, "OffsetX") * scale / 10;
                const double oy = y + ZVDOM_GetDouble(hole, "OffsetY") * scale / 10;
                const bool teil = ZVDOM_GetInt(hole, "Teil") == 1;
                const bool switched = ZVDOM_GetInt(hole, "Switch") == 1;
                auto circle = [&](double cx, double cy) {
                    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
                    graph->DrawArc(cx, cy, cx - r, cy, cx + r, cy);
                    graph->DrawArc(cx, cy, cx + r, cy, cx - r, cy);
                };
                if (single) {
                    if (teil) circle(x, y);
                    if (teil ? !switched && group == "main" : switched) circle(ox, oy);
                } else {
                    circle(x, y);
                    if (group == "main") circle(ox, oy);
                }
            }
        }
    });
}
