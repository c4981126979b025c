// The selected formed part drawn from the geometry of its series file, millimetres turned into
// cm: filled areas, lines and the fastener holes of a side or front view in 2D; swept
// profiles, cylinders and the hole bodies in 3D. Whatever a file gives is bounded: so many
// children walked, and no body of a coordinate that is no number.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "connection/design/formed_part.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr double kLargestDrawn = 1.0e6;  // cm

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

void CFormedPart::ForEachDrawnHole(
    ZVHANDLE view, double scale,
    const std::function<void(ZVHANDLE, const std::string&, double, double, double)>& visit) {
    auto at = [&](ZVHANDLE e, const char* key) { return Formula(e, key, 0) * scale / 10; };
    const bool single = TypeInt("Teil") == 1 && m_selection.nF1 == 1;
    const ZVHANDLE holes = ZVDOM_FindFirstChild(m_type, "holes");
    int walked = 0;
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
            auto draw = [&](double cx, double cy) {
                if (Finite({cx, cy, r})) visit(e, group, cx, cy, r);
            };
            if (single) {
                if (teil) draw(x, y);
                if (teil ? !switched && group == "main" : switched) draw(ox, oy);
            } else {
                draw(x, y);
                if (group == "main") draw(ox, oy);
            }
        }
    }
}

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
        // a hole as two half circles
        ForEachDrawnHole(view, scale, [&](ZVHANDLE, const std::string&, double cx, double cy, double r) {
            graph->DrawArc(cx, cy, cx - r, cy, cx + r, cy);
            graph->DrawArc(cx, cy, cx + r, cy, cx - r, cy);
        });
    });
}

void CFormedPart::Draw3D(CPlotarin3D* graph, double scale, bool corrections) {
    if (graph == nullptr) return;
    ReadSeriesAside(m_selection.series, [&] {
        const ZVHANDLE common = ZVDOM_FindFirstChild(m_root, "common");
        const ZVHANDLE view = common != 0 ? ZVDOM_FindFirstChild(common, "geo3D") : 0;
        m_type = TypeElement(m_selection.type);
        if (view == 0 || m_type == 0) return;
        SetVariables(view, false);
        graph->SetStyle3D(theColorTable[1], FALSE, "Arial", 14, 0.0f);
        auto at = [&](ZVHANDLE e, const char* key) { return Formula(e, key, 0) * scale / 10; };
        auto point = [&](ZVHANDLE e, const char* x, const char* y, const char* z) {
            return std::array<double, 3>{at(e, x), at(e, y), at(e, z)};
        };
        auto f3 = [](const std::array<double, 3>& p) {
            return std::array<float, 3>{static_cast<float>(p[0]), static_cast<float>(p[1]),
                                        static_cast<float>(p[2])};
        };
        // profiles: every area a section swept from the start to the end point
        int walked = 0;
        for (ZVHANDLE p = ZVDOM_FindFirstChild(view, "profile"); p != 0 && walked < kMaxElements;
             p = ZVDOM_FindNextChild(p, "profile"), ++walked) {
            const auto start = point(p, "xa", "ya", "za"), end = point(p, "xe", "ye", "ze");
            if (!Finite({start[0], start[1], start[2], end[0], end[1], end[2]})) continue;
            int areas = 0;
            for (ZVHANDLE e = ZVDOM_FindFirstChild(p, "area"); e != 0 && areas < kMaxElements;
                 e = ZVDOM_FindNextChild(e, "area"), ++areas) {
                const int n = ZVDOM_GetInt(e, "n") == 4 ? 4 : 3;
                const char* const keys[4][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}, {"x4", "y4"}};
                std::vector<float> corners;
                bool finite = true;
                for (int k = 0; k < n; ++k)
                    for (const char* key : keys[k]) {
                        const double v = at(e, key);
                        finite = finite && std::isfinite(v);
                        corners.push_back(static_cast<float>(v));
                    }
                const double correction = corrections ? Formula(e, "correction", 0) : 0;
                if (!finite || !std::isfinite(correction)) continue;
                const int section = graph->DefineProfile3D(n, corners.data());
                graph->DrawExtrusion3D(f3(start).data(), f3(end).data(), section, section,
                                       static_cast<float>(correction));
            }
            graph->Refresh3D();
        }
        // circles: a cylinder with a short one of radius rh at its start
        walked = 0;
        for (ZVHANDLE e = ZVDOM_FindFirstChild(view, "circle"); e != 0 && walked < kMaxElements;
             e = ZVDOM_FindNextChild(e, "circle"), ++walked) {
            const auto s = point(e, "xa", "ya", "za"), t = point(e, "xe", "ye", "ze");
            const double r = at(e, "r"), rh = at(e, "rh");
            const std::array<double, 3> d = {t[0] - s[0], t[1] - s[1], t[2] - s[2]};
            if (!Finite({s[0], s[1], s[2], d[0], d[1], d[2], r, rh})) continue;
            const std::array<double, 3> head = {s[0] - 0.1 * scale, s[1], s[2]};
            const std::array<double, 3> tenth = {d[0] / 10, d[1] / 10, d[2] / 10};
            graph->DrawCylinder3D(f3(head).data(), f3(tenth).data(), static_cast<float>(rh),
                                  static_cast<float>(rh));
            graph->DrawCylinder3D(f3(s).data(), f3(d).data(), static_cast<float>(r), static_cast<float>(r));
        }
        // holes: a round body along the fastener's axis through the width of its member
        ForEachDrawnHole(view, scale,
                         [&](ZVHANDLE fastener, const std::string& group, double x, double y, double r) {
                             const double width = (group == "main" ? m_main : m_secondary).b.GetValue();
                             const double h = (std::isfinite(width) ? std::abs(width) : 0) / 2 + 0.01;
                             // a member of no drawable width gets no body through it
                             if (h > kLargestDrawn) return;
                             std::vector<float> circle;
                             for (int i = 0; i < 25; ++i) {
                                 const double angle = i * 2 * std::numbers::pi / 25;
                                 circle.push_back(static_cast<float>(r * std::cos(angle)));
                                 circle.push_back(static_cast<float>(r * std::sin(angle)));
                             }
                             const int section = graph->DefineProfile3D(25, circle.data());
                             const std::string dir = ZVDOM_GetString(fastener, "dir");
                             std::array<double, 3> from = {x, y, -h}, to = {x, y, h};
                             if (dir == "x") from = {-h, x, y}, to = {h, x, y};
                             if (dir == "y") from = {x, -h, y}, to = {x, h, y};
                             graph->DrawExtrusion3D(f3(from).data(), f3(to).data(), section, section, 0.0f);
                         });
    });
}
