#include "framework/geometry/sketch/sketch_drawer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "framework/helpers/numeric_helpers.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

// Counts of bars, dot rows and fastener pairs beyond these are not drawn: no section
// sketch needs more, and an unbounded count would never finish.
constexpr int kMaxRoundBars = 360;
constexpr int kMaxDotRows = 1000;
constexpr int kMaxGroupPairs = 1000;

struct DotOffset {
    double x, y;  // in units of the pitch s; 1.5 stands for b = 1.5 s
};

const std::vector<DotOffset>& FastenerPattern(int n) {
    static const std::vector<DotOffset> kPatterns[] = {
        {{0, 0}},
        {{-1, 0}, {1, 0}},
        {{-1, -1}, {1, -1}, {0, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1.5, -1}, {0, -1}, {1.5, -1}, {-1, 1}, {1, 1}},
        {{-1.5, -1}, {0, -1}, {1.5, -1}, {-1.5, 1}, {0, 1}, {1.5, 1}},
        {{-1, -1.5}, {1, -1.5}, {-1.5, 0}, {0, 0}, {1.5, 0}, {-1, 1.5}, {1, 1.5}},
        {{-1.5, -1.5}, {0, -1.5}, {1.5, -1.5}, {-1.5, 0}, {0, 0}, {1.5, 0}, {-1, 1.5}, {1, 1.5}},
        {{-1.5, -1.5},
         {0, -1.5},
         {1.5, -1.5},
         {-1.5, 0},
         {0, 0},
         {1.5, 0},
         {-1.5, 1.5},
         {0, 1.5},
         {1.5, 1.5}},
    };
    return kPatterns[n >= 1 && n <= 8 ? n - 1 : 8];
}

}  // namespace

void SketchDrawer::DrawRoundSection(CPlotarin2D* graph, double x1, double y1, double x2, double y2,
                                    double raster, int flags, int bars) {
    if (!graph) return;
    const double W = AbsDiff(x1, x2);
    const double H = AbsDiff(y1, y2);
    // A raster of 0 has no multiple: the section takes the smaller box side, as for any
    // positive raster.
    const double D = raster != 0.0 ? raster * std::min(W / raster, H / raster) : std::min(W, H);
    const double r = D / 2.0;
    XY c{x1 + r, y1 + r};
    if (flags & 4) c.y = y2 - r;
    if (flags & 2) c.x = x2 - r;
    if (flags & 32) c.x = x2 - (W - D) / 2.0 - r;
    if (flags & 16) c.y = y2 - (H - D) / 2.0 - r;

    const SketchStyle before = m_current;
    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = kSketchLightGrey;
    m_current.fillMode = 0;
    SendStyle(graph);
    DrawDot(graph, c.x, c.y, D);

    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = 0;
    m_current.fillMode = 0;
    SendStyle(graph);
    if (bars > 0) {
        const int n = std::min(bars, kMaxRoundBars);
        // The step is 360 divided by the count in whole numbers, as the sketches were drawn.
        const double step = DegToRad(static_cast<double>(360 / bars));
        const double radius = r - 0.1 * D;
        for (int i = 0; i < n; ++i) {
            const double angle = i * step + std::numbers::pi / 2.0;
            DrawDot(graph, c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), 0.05 * D);
        }
    }
    RestoreTo(graph, before);
}

void SketchDrawer::DrawRectSection(CPlotarin2D* graph, double x1, double y1, double x2, double y2, double b,
                                   double hs, int flags, int rows) {
    // A section without width or height has no scale to fit it into the box.
    if (!graph || !(b > 0.0) || !(hs > 0.0)) return;
    const double W = AbsDiff(x1, x2);
    const double H = AbsDiff(y1, y2);
    const double f = std::min(W / b, H / hs);
    const double bw = b * f;
    const double bh = hs * f;
    double left = x1;
    double bottom = y1;
    if (flags & 4) bottom = y2 - bh;
    if (flags & 2) left = x2 - bw;
    if (flags & 32) left = x2 - (W - bw) / 2.0 - bw;
    if (flags & 16) bottom = y2 - (H - bh) / 2.0 - bh;

    const SketchStyle before = m_current;
    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = kSketchLightGrey;
    m_current.fillMode = 0;
    graph->SetPen(static_cast<COLORREF>(kSketchLightGrey), 0, 0, m_current.flag);
    graph->DrawRectangle(left, bottom, left + bw, bottom + bh);
    graph->SetPen(0, 0, kSketchOutline, m_current.flag);
    graph->DrawRectangle(left, bottom, left + bw, bottom + bh);
    SendStyle(graph);

    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = 0;
    m_current.fillMode = 0;
    SendStyle(graph);
    if (rows > 0) {
        const double step = bh / rows;
        double y = bottom + step / 2.0;
        for (int i = 0; i < std::min(rows, kMaxDotRows); ++i) {
            DrawDot(graph, left + 0.1 * bw, y, 0.05 * bw);
            DrawDot(graph, left + bw - 0.1 * bw, y, 0.05 * bw);
            y += step;
        }
    }
    RestoreTo(graph, before);
}

void SketchDrawer::DrawTeeSection(CPlotarin2D* graph, double x1, double y1, double x2, double y2, double t,
                                  double s, double u, double c, int pattern, int pairs, int rowsPerColumn,
                                  double f, double g, double k) {
    if (!graph) return;
    const double W = AbsDiff(x1, x2);
    const double H = AbsDiff(y1, y2);
    // The scale fits every positive dimension into the box; a zero dimension sets no limit.
    double E = std::numeric_limits<double>::infinity();
    for (const auto& [side, dim] : {std::pair{H, s}, {H, c}, {W, t}, {W, u}}) {
        if (dim > 0.0) E = std::min(E, side / dim);
    }
    if (!std::isfinite(E)) return;

    const double xm = MidValue(x1, x2);
    const double webLeft = xm - E * t / 2.0;
    const double webRight = xm + E * t / 2.0;
    const double webTop = y1 + E * s;
    const double flangeLeft = xm - E * u / 2.0;
    const double flangeRight = xm + E * u / 2.0;
    const double flangeTop = webTop + E * c;
    const XYVector outline = {
        {webLeft, y1},           {webLeft, webTop},        {flangeLeft, webTop},
        {flangeLeft, flangeTop}, {flangeRight, flangeTop}, {flangeRight, webTop},
        {webRight, webTop},      {webRight, y1},
    };

    const SketchStyle before = m_current;
    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = kSketchInvisibleLine;
    m_current.fillMode = 0;
    SendStyle(graph);
    DrawPolygon(graph, outline);
    m_current.lineKind = 0;
    SendStyle(graph);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (i == 3) continue;  // the flange's top edge stays open
        const XY& a = outline[i];
        const XY& b = outline[(i + 1) % outline.size()];
        graph->DrawLine(a.x, a.y, b.x, b.y);
    }

    const double a = E * std::min(2.5 * g + k, f);
    const double spacing = E * f;
    double rightX = webLeft + a;
    double mirrorX = webRight - a;
    if (rowsPerColumn >= 1) {
        int drawn = 0;
        const int total = std::min(pairs, kMaxGroupPairs);
        while (drawn < total) {
            double y = y1 + a;
            for (int row = 0; row < rowsPerColumn && drawn < total; ++row) {
                DrawFastenerGroup(graph, rightX, y, pattern, E * g);
                DrawFastenerGroup(graph, mirrorX, y, pattern, E * g);
                ++drawn;
                y += spacing;
            }
            rightX += spacing;
            mirrorX -= spacing;
        }
    }
    RestoreTo(graph, before);
}

void SketchDrawer::DrawFastenerGroup(CPlotarin2D* graph, double cx, double cy, int pattern, double s) {
    if (!graph) return;
    const SketchStyle before = m_current;
    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = 0;
    m_current.fillMode = 0;
    SendStyle(graph);
    for (const DotOffset& d : FastenerPattern(pattern)) DrawDot(graph, cx + d.x * s, cy + d.y * s, s);
    RestoreTo(graph, before);
}

void SketchDrawer::DrawDotAt(CPlotarin2D* graph, double x, double y, double diameter) {
    DrawDot(graph, x, y, diameter);
}
