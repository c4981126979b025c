// The common end of every picture: the dimension lines of the section in 2D and 3D (a size
// not entered shows its symbol), the centroid distances while the results are shown, the
// labels of the partial sections, and in 3D the member lengths, end marks and fasteners.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "framework/helpers/color_scheme.h"
#include "modules/tramvel/composite/ch1_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/win/format.h"

namespace h1draw {

namespace {

// The inputs whose value 0 makes a dimension show its symbol.
enum Input : unsigned { kB1 = 1, kH1 = 2, kB2 = 4, kH2 = 8, kB3 = 16, kH3 = 32, kE = 64 };

// Where a 2D dimension line stands relative to what it measures.
struct LineShift {
    double dx, dy;
};
constexpr LineShift kBelow7{0, -7.5}, kBelow15{0, -15}, kAbove{0, -12.5}, kRight7{7.5, 0}, kRight15{15, 0};

// The point a 3D dimension line passes through.
enum class LinePoint { B20, B40, R20, R40, T20, T40 };

struct Segment2 {
    double x1, y1, x2, y2;
    LineShift shift;
    short side = 0;
};

struct Segment3 {
    double x1, y1, x2, y2;
    LinePoint line;
};

struct Item {
    int id;
    unsigned tested;
    std::string label;
    std::string format;
    std::vector<Segment2> plane;
    std::vector<Segment3> space;
};

// The order in which the items' 3D and 2D dimensions are drawn: {item, in 3D}.
using Steps = std::vector<std::pair<std::size_t, bool>>;

Steps EachIn3DThen2D(std::size_t from, std::size_t to) {
    Steps steps;
    for (std::size_t i = from; i < to; ++i) {
        steps.emplace_back(i, true);
        steps.emplace_back(i, false);
    }
    return steps;
}

void Append(Steps& steps, const Steps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

// The dimension lines of the section types: what each measures, where its lines stand in
// 2D and 3D, and the order in which they are drawn.
class DimensionLines {
public:
    DimensionLines(const std::array<float, 6>& x, const std::array<float, 4>& y, int type, std::string over)
        : x0(x[0]),
          x1(x[1]),
          x2(x[2]),
          x3(x[3]),
          x4(x[4]),
          x5(x[5]),
          y0(y[0]),
          y1(y[1]),
          y2(y[2]),
          y3(y[3]),
          // The T and the Π end at y2.
          top(type == 3 || type == 7 ? y2 : y3),
          over(std::move(over)) {}

    // The items of the type; `steps` gets their order when it is not each in 3D, then in 2D.
    std::vector<Item> ForType(int type, Steps& steps) const {
        switch (type) {
            case 0:
                return {Dim(1, kB1 | kB2, over, "%.1f", Span::OuterWidths),
                        Dim(101, kB2, "b", "%.0f", Span::MiddleWidth),
                        Dim(102, kB1, "b", "%.0f", Span::WholeWidth),
                        Dim(104, kH1, "h1", "%.0f", Span::OuterHeights),
                        Dim(103, kH2, "h2", "%.0f", Span::MiddleHeight),
                        Dim(1, kH1 | kH2, "h", "%.0f", Span::WholeHeight)};
            case 1:
                return {Dim(1, kB1 | kB2, " ", "%.0f", Span::MiddleWidth),
                        Dim(201, kB2, "b", "%.0f", Span::OuterWidths),
                        Dim(202, kB1, "b", "%.0f", Span::WholeWidth),
                        Dim(204, kH1, "h", "%.0f", Span::OuterHeights),
                        Dim(203, kH2, "h", "%.0f", Span::MiddleHeight),
                        Dim(1, kH1 | kH2, "h", "%.0f", Span::WholeHeight)};
            case 2:
                return {Dim(1, kB1 | kB2, " ", "%.0f", Span::WholeWidth),
                        Dim(301, kB2, "b", "%.0f", Span::MiddleWidth),
                        Dim(302, kB1, "b", "%.0f", Span::OuterWidths),
                        Dim(304, kH1, "h", "%.0f", Span::OuterHeights),
                        Dim(1, kH2, "h", "%.0f", Span::MiddleHeight),
                        Dim(303, kH1 | kH2, "h", "%.0f", Span::WholeHeight)};
            case 3:
                return {Dim(1, kB1 | kB2, over, "%.1f", Span::OuterWidths),
                        Dim(401, kB2, "b", "%.0f", Span::MiddleWidth),
                        Dim(402, kB1, "b", "%.0f", Span::WholeWidth),
                        Dim(404, kH1, "h1", "%.0f", Span::MiddleHeight),
                        Dim(403, kH2, "h2", "%.0f", Span::LowerHeight),
                        Dim(1, kH1 | kH2, "h", "%.0f", Span::WholeHeight)};
            case 4:
                return UnequalFlanges(steps);
            case 5:
                return {Dim(1, kB1 | kB2, " ", "%.0f", Span::WholeWidth),
                        Dim(601, kB2, "b", "%.0f", Span::OuterWidths),
                        Dim(602, kB1, "b", "%.0f", Span::MiddleWidth),
                        Dim(604, kH1, "h", "%.0f", Span::OuterHeights),
                        Dim(603, kH2, "h", "%.0f", Span::WholeHeight),
                        Dim(1, kH1 | kH2, "h", "%.1f", Span::MiddleHeight)};
            case 6:
                return Cross(steps);
            case 7:
                return {Dim(1, kB1 | kB2, over, "%.1f", Span::MiddleWidth),
                        Dim(801, kB2, "b", "%.0f", Span::OuterWidths),
                        Dim(802, kB1, "b", "%.0f", Span::WholeWidth),
                        Dim(804, kH1, "h1", "%.0f", Span::MiddleHeight),
                        Dim(803, kH2, "h2", "%.0f", Span::LowerHeight),
                        Dim(1, kH1 | kH2, "h", "%.0f", Span::WholeHeight)};
            default:
                return {};
        }
    }

private:
    // What most types measure, in 2D below or right of the section and in 3D.
    enum class Span {
        OuterWidths,
        MiddleWidth,
        WholeWidth,
        OuterHeights,
        MiddleHeight,
        WholeHeight,
        LowerHeight
    };

    Item Dim(int id, unsigned tested, std::string label, const char* format, Span span) const {
        Item item{id, tested, std::move(label), format, {}, {}};
        switch (span) {
            case Span::OuterWidths:
                item.plane = {{x0, y0, x1, y0, kBelow7}, {x2, y0, x3, y0, kBelow7}};
                item.space = {{x0, y0, x1, y1, LinePoint::B20}, {x2, y2, x3, top, LinePoint::B20}};
                break;
            case Span::MiddleWidth:
                item.plane = {{x1, y0, x2, y0, kBelow7}};
                item.space = {{x1, y1, x2, y2, LinePoint::B20}};
                break;
            case Span::WholeWidth:
                item.plane = {{x0, y0, x3, y0, kBelow15}};
                item.space = {{x0, y0, x3, top, LinePoint::B40}};
                break;
            case Span::OuterHeights:
                item.plane = {{x3, y0, x3, y1, kRight7}, {x3, y2, x3, y3, kRight7}};
                item.space = {{x0, y0, x1, y1, LinePoint::R20}, {x2, y2, x3, y3, LinePoint::R20}};
                break;
            case Span::MiddleHeight:
                item.plane = {{x3, y1, x3, y2, kRight7}};
                item.space = {{x1, y1, x2, y2, LinePoint::R20}};
                break;
            case Span::WholeHeight:
                item.plane = {{x3, y0, x3, top, kRight15}};
                item.space = {{x0, y0, x3, top, LinePoint::R40}};
                break;
            case Span::LowerHeight:
                item.plane = {{x3, y0, x3, y1, kRight7}};
                item.space = {{x0, y0, x1, y1, LinePoint::R20}};
                break;
        }
        return item;
    }

    // the unequal flanges: overhangs below and above, heights right of the wider flange
    std::vector<Item> UnequalFlanges(Steps& steps) const {
        // the overhangs together, both widths in 3D first, then 502 before 503 in 2D
        steps = {{0, true}, {1, true},  {0, false}, {1, false}, {2, true}, {2, false}, {3, true},
                 {4, true}, {4, false}, {3, false}, {5, true},  {6, true}, {5, false}, {6, false}};
        Append(steps, EachIn3DThen2D(7, 9));
        const double above = y3 + 20;
        return {
            {1,
             kB2 | kB3,
             over,
             "%.1f",
             {{x1, y0, x2, y0, kBelow7, -1}, {x3, y0, x4, y0, kBelow7, 1}},
             {{x1, y1, x2, y2, LinePoint::B20}, {x3, y3, x4, y3, LinePoint::B20}}},
            {1,
             kB1 | kB2,
             over,
             "%.1f",
             {{x0, above, x2, above, kAbove, -1}, {x3, above, x5, above, kAbove, 1}},
             {{x0, y0, x2, y2, LinePoint::T20}, {x3, y3, x5, y3, LinePoint::T20}}},
            {501,
             kB2,
             "b",
             "%.0f",
             {{x2, y0, x3, y0, kBelow7}, {x2, above, x3, above, kAbove}},
             {{x2, y2, x3, y3, LinePoint::B20}, {x2, y2, x3, y3, LinePoint::T20}}},
            {503, kB3, "b", "%.0f", {{x1, y0, x4, y0, kBelow15}}, {{x1, y1, x4, y3, LinePoint::B40}}},
            {502, kB1, "b", "%.0f", {{x0, y3 + 30, x5, y3 + 30, kAbove}}, {{x0, y0, x5, y3, LinePoint::T40}}},
            {504, kH1, "h1", "%.0f", {{x5, y2, x5, y3, kRight7}}, {{x2, y2, x3, y3, LinePoint::R20}}},
            {505, kH3, "h3", "%.0f", {{x5, y0, x5, y1, kRight7}}, {{x0, y0, x1, y1, LinePoint::R20}}},
            {506, kH2, "h2", "%.0f", {{x5, y1, x5, y2, kRight7}}, {{x1, y1, x2, y2, LinePoint::R20}}},
            {1, kH1 | kH2, "h", "%.0f", {{x5, y0, x5, y3, kRight15}}, {{x0, y0, x3, y3, LinePoint::R40}}}};
    }

    // the cross: the arms' distances from the web's ends drawn together
    std::vector<Item> Cross(Steps& steps) const {
        steps = EachIn3DThen2D(0, 5);
        Append(steps, {{5, true}, {6, true}, {5, false}, {6, false}});
        return {Dim(1, kB1 | kB2, " ", "%.0f", Span::WholeWidth),
                Dim(701, kB2, "b", "%.0f", Span::MiddleWidth),
                Dim(702, kB1, "b", "%.0f", Span::OuterWidths),
                Dim(704, kH1, "h", "%.0f", Span::MiddleHeight),
                Dim(703, kH2, "h", "%.0f", Span::WholeHeight),
                {705, kE, "eo", "%.1f", {{x3, y2, x3, y3, kRight7, 1}}, {{x2, y2, x3, y3, LinePoint::R20}}},
                Dim(1, kH2 | kE, "eu", "%.1f", Span::LowerHeight)};
    }

    const double x0, x1, x2, x3, x4, x5, y0, y1, y2, y3, top;
    const std::string over;
};

}  // namespace

void Drawing::Dimensions() {
    Steps steps;
    const std::vector<Item> items = DimensionLines(x, y, m_type, m_h.GetMessage(109)).ForType(m_type, steps);
    if (steps.empty()) steps = EachIn3DThen2D(0, items.size());
    // The entered values (0 when not entered), not the sizes drawn.
    const double entered[] = {m_h.m_Teil1.b.GetValue(), m_h.m_Teil1.h.GetValue(), m_h.m_Teil2.b.GetValue(),
                              m_h.m_Teil2.h.GetValue(), m_h.m_Teil3.b.GetValue(), m_h.m_Teil3.h.GetValue(),
                              m_h.m_e.GetValue()};
    const auto text = [&](const Item& item) {
        for (unsigned k = 0; k < std::size(entered); ++k)
            if ((item.tested & (1u << k)) && entered[k] == 0.0) return item.label;
        return item.format;
    };
    const float right = m_type == 4 ? x[5] : x[3];
    const auto linePoint = [&](LinePoint p, float* out) {
        const bool width =
            p == LinePoint::B20 || p == LinePoint::B40 || p == LinePoint::T20 || p == LinePoint::T40;
        out[0] = 0;
        out[1] = width ? x[1] : right + (p == LinePoint::R20 ? 20.0f : 40.0f);
        out[2] = p == LinePoint::B20   ? y[0] - 20.0f
                 : p == LinePoint::B40 ? y[0] - 40.0f
                 : p == LinePoint::T20 ? y[3] + 20.0f
                 : p == LinePoint::T40 ? y[3] + 40.0f
                                       : y[0];
        return width;
    };
    const double textHeight = m_type == 3 ? 2.0 : 4.0;
    for (const auto& [index, inSpace] : steps) {
        const Item& item = items[index];
        const std::string label = text(item);
        if (inSpace) {
            if (!ThreeD()) continue;
            m_g3->SetPickId3D(item.id, 0);
            for (const Segment3& s : item.space) {
                const float from[3] = {0, Narrow(s.x1), Narrow(s.y1)};
                const float to[3] = {0, Narrow(s.x2), Narrow(s.y2)};
                float line[3];
                const bool width = linePoint(s.line, line);
                const float across[3] = {0, 1, 0}, up[3] = {0, 0, 1};
                m_g3->DrawDimension3D(from, to, line, width ? across : up, label);
            }
            continue;
        }
        m_g2.SetPickId(item.id, item.id == 1 ? 0 : 2);
        m_g2.SetPen(kBlack, 0, 0, TRUE);
        // the 2D control writes the measured length itself
        const std::string shown = label == item.format ? std::string() : label;
        const short decimals = item.format == "%.1f" ? 1 : 0;
        for (const Segment2& s : item.plane)
            m_g2.DrawDimensionS(s.x1, s.y1, s.x2, s.y2, s.shift.dx, s.shift.dy, 15, textHeight, shown,
                                decimals, FALSE, s.side);
    }
}

void Drawing::CentroidDistances() {
    const double z1 = m_h.m_QW.Get("z1"), z2 = m_h.m_QW.Get("z2"), z3 = m_h.m_QW.Get("z3");
    const double lo = (y[0] + y[1]) / 2.0, mid = (y[1] + y[2]) / 2.0, hi = (y[2] + y[3]) / 2.0,
                 centre = (y[0] + y[3]) / 2.0;
    struct Span {
        double from, to;
        double shift;
        short side;
    };
    struct Span3 {
        double from, to;
        double line;  // distance of the line point left of x0
    };
    double a = centre;
    std::vector<Span> plane;
    std::vector<Span3> space;
    double height = 4.0;
    switch (m_type) {
        case 0:
        case 1:
        case 2:
        case 5:
            plane = {{lo, centre, -7.5, 0}, {centre, hi, -7.5, 0}};
            space = {{lo, a, 20}, {a, hi, 20}};
            break;
        case 3:
        case 7:
            a = mid - z1;
            plane = {{lo, lo + z2, -7.5, 1}, {a, mid, -7.5, static_cast<short>(m_type == 3 ? -1 : 0)}};
            space = {{lo, a, 20}, {a, mid, 20}};
            if (m_type == 3) height = 2.0;
            break;
        case 4:
            a = mid + z2;
            plane = {{lo, lo + z3, -15, 0}, {hi - z1, hi, -15, 0}, {a, mid, -7.5, 0}};
            space = {{a, hi, 40}, {lo, a, 40}, {std::min(a, mid), std::max(a, mid), 20}};
            break;
        case 6:
            a = centre + z2;
            plane = {{mid, mid - z1, -15, 0}, {centre, a, -7.5, 0}};
            space = {{a, mid, 40}, {std::min(a, centre), std::max(a, centre), 20}};
            break;
        default:
            return;
    }
    const double x0 = x[0];
    const double xe = m_type == 4 ? x[5] : x[3];
    if (!std::isfinite(Narrow(a)) || !std::isfinite(Narrow(z1 + z2 + z3))) {
        Fail(H1Text("Schwerpunktabstände nicht darstellbar"));
        return;
    }
    m_g2.SetPickId(1, 0);
    m_g2.SetPen(kBlack, 0, 0, TRUE);
    for (const Span& s : plane)
        m_g2.DrawDimensionS(x0, s.from, x0, s.to, s.shift, 0, 15, height, "", 1, FALSE, s.side);
    m_h.DrawDashedLine(x0, a, xe, a, 9, static_cast<int>(kBlack));
    if (!ThreeD()) return;
    const auto cx = Narrow((x0 + xe) / 2.0);
    const auto fa = Narrow(a);
    m_g3->SetStyle3D(kBlack, FALSE, "Arial", 14, 5.0f);
    const float axis[6] = {30, cx, fa, -L - 30, cx, fa};
    m_g3->DrawPolyline3D(2, axis);
    const float up[3] = {0, 0, 1};
    for (const Span3& s : space) {
        const float from[3] = {0, 0, Narrow(s.from)}, to[3] = {0, 0, Narrow(s.to)};
        const float line[3] = {0, Narrow(x0 - s.line), 0};
        m_g3->DrawDimension3D(from, to, line, up, "%.1f");
    }
}

namespace {

struct Box {
    double x1, y1, x2, y2;
    double Width() const { return x2 - x1; }
    double Height() const { return y2 - y1; }
};

// Where a label the part cannot hold stands instead: an area beside the part on its inner
// side where nothing else is drawn, the label at the area's edge next to the part (1: its
// left edge, −1: its right one).
struct Beside {
    Box area;
    int edge;
};

// A part's label: the part as drawn, the point its label is centred on and where it may stand
// beside the part.
struct PartLabel {
    Box part;
    double cx, cy;
    const char* text;
    std::vector<Beside> beside;
};

PartLabel Centred(Box part, const char* text, std::vector<Beside> beside = {}) {
    return {part, (part.x1 + part.x2) / 2, (part.y1 + part.y2) / 2, text, std::move(beside)};
}

// The labels of the section type: each at the middle of the region the type names for it; a
// web or leg also names the free areas beside it (the hollow of a box, the space under a
// flange), nearest first.
std::vector<PartLabel> LabelsOf(int type, const std::array<float, 6>& x, const std::array<float, 4>& y) {
    const double x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3], x4 = x[4], x5 = x[5];
    const double y0 = y[0], y1 = y[1], y2 = y[2], y3 = y[3];
    const auto at = [](Box part, double cx, double cy, const char* text, std::vector<Beside> beside = {}) {
        return PartLabel{part, cx, cy, text, std::move(beside)};
    };
    switch (type) {
        case 0:
            return {Centred({x0, y0, x3, y1}, "Q1"),
                    Centred({x1, y1, x2, y2}, "Q2", {{{x2, y1, x3, y2}, 1}, {{x0, y1, x1, y2}, -1}}),
                    Centred({x0, y2, x3, y3}, "Q1")};
        case 1:
            return {Centred({x0, y0, x3, y1}, "Q1"), Centred({x0, y1, x1, y2}, "Q2", {{{x1, y1, x2, y2}, 1}}),
                    Centred({x2, y1, x3, y2}, "Q2", {{{x1, y1, x2, y2}, -1}}),
                    Centred({x0, y2, x3, y3}, "Q1")};
        case 2:
            return {Centred({x0, y0, x1, y1}, "Q1"), Centred({x0, y2, x1, y3}, "Q1"),
                    at({x1, y0, x2, y3}, (x1 + x2) / 2, (y1 + y2) / 2, "Q2",
                       {{{x2, y1, x3, y2}, 1}, {{x0, y1, x1, y2}, -1}}),
                    Centred({x2, y0, x3, y1}, "Q1"), Centred({x2, y2, x3, y3}, "Q1")};
        case 3:
            return {at({x1, y0, x2, y1}, (x0 + x3) / 2, (y0 + y1) / 2, "Q2",
                       {{{x2, y0, x3, y1}, 1}, {{x0, y0, x1, y1}, -1}}),
                    at({x0, y1, x3, y2}, (x1 + x2) / 2, (y1 + y2) / 2, "Q1")};
        case 4:
            return {at({x1, y0, x4, y1}, (x0 + x5) / 2, (y0 + y1) / 2, "Q3"),
                    at({x2, y1, x3, y2}, (x0 + x5) / 2, (y1 + y2) / 2, "Q2",
                       {{{x3, y1, x5, y2}, 1}, {{x0, y1, x2, y2}, -1}}),
                    at({x0, y2, x5, y3}, (x0 + x5) / 2, (y2 + y3) / 2, "Q1")};
        case 5:
            return {at({x1, y0, x2, y1}, (x0 + x3) / 2, (y0 + y1) / 2, "Q1"),
                    at({x0, y0, x1, y3}, (x0 + x1) / 2, (y1 + y2) / 2, "Q2", {{{x1, y1, x2, y2}, 1}}),
                    at({x2, y0, x3, y3}, (x2 + x3) / 2, (y1 + y2) / 2, "Q2", {{{x1, y1, x2, y2}, -1}}),
                    at({x1, y2, x2, y3}, (x0 + x3) / 2, (y2 + y3) / 2, "Q1")};
        case 6:
            return {at({x1, y0, x2, y3}, (x0 + x3) / 2, (y0 + y3) / 2, "Q2",
                       {{{x2, y2, x3, y3}, 1}, {{x2, y0, x3, y1}, 1}}),
                    Centred({x0, y1, x1, y2}, "Q1"), Centred({x2, y1, x3, y2}, "Q1")};
        case 7:
            return {Centred({x0, y0, x1, y1}, "Q2", {{{x1, y0, x2, y1}, 1}}),
                    Centred({x2, y0, x3, y1}, "Q2", {{{x1, y0, x2, y1}, -1}}),
                    Centred({x0, y1, x3, y2}, "Q1")};
        default:
            return {};
    }
}

}  // namespace

double Drawing::PrintedTextHeight() const {
    // the document prints the picture at the graph's printed width, or 15 cm
    const double printedCm = m_g2.PrintedWidth() > 0 ? m_g2.PrintedWidth() : 15.0;
    const int w = std::max(m_g2.GetClientWidth(), 1), h = std::max(m_g2.GetClientHeight(), 1);
    const double mmPerUnit = FitViewToPicture(m_g2.ViewRect(), w, h).scale * 10 * printedCm / w;
    const double height = kMinPrintedTextMm / mmPerUnit;
    return std::isfinite(height) && height > kPartLabelHeight ? height : kPartLabelHeight;
}

void Drawing::PartLabels() {
    // Each label at the middle of its part; where the part cannot hold it as it prints (with the
    // blank a text keeps from lines to either side), beside the part on its inner side, a
    // quarter of its height off the part, at its printed size: so that it stands neither on the
    // part's edges nor among the dimensions outside.
    const double height = PrintedTextHeight(), blank = 0.25 * height;
    const std::vector<PartLabel> labels = LabelsOf(m_type, x, y);
    struct Place {
        Box box, area;
    };
    std::vector<std::optional<Place>> beside(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const PartLabel& l = labels[i];
        const double width = m_g2.GetTextWidth(height, l.text);
        const auto holds = [&](const Box& b, double side) {
            return b.Width() >= width + 2 * side && b.Height() >= height;
        };
        if (holds(l.part, kPrintedLineGap * height)) continue;
        for (const Beside& b : l.beside) {
            if (!holds(b.area, blank)) continue;
            const double left = b.edge > 0 ? b.area.x1 + blank : b.area.x2 - blank - width;
            const double middle = (b.area.y1 + b.area.y2) / 2;
            beside[i] = Place{{left, middle - height / 2, left + width, middle + height / 2}, b.area};
            break;
        }
    }
    // Two labels in one area too narrow to hold them side by side: the first half a line above
    // its middle, the second half a line below; where it is too low for that, the second at its
    // part.
    const double gap = kPrintedTextGap * height;
    const auto meet = [&](const Box& a, const Box& b) {
        return a.x1 < b.x2 + gap && b.x1 < a.x2 + gap && a.y1 < b.y2 + gap && b.y1 < a.y2 + gap;
    };
    const double half = (height + gap) / 2;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size() && beside[i]; ++j) {
            if (!beside[j] || !meet(beside[i]->box, beside[j]->box)) continue;
            Box above = beside[i]->box, below = beside[j]->box;
            above.y1 += half, above.y2 += half, below.y1 -= half, below.y2 -= half;
            const bool room = above.y2 <= beside[i]->area.y2 && below.y1 >= beside[j]->area.y1;
            if (room) beside[i]->box = above, beside[j]->box = below;
            if (!room) beside[j].reset();
        }
    }
    m_g2.SetPen(kBlack, 0, 3, FALSE);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (beside[i])
            m_g2.DrawText(beside[i]->box.x1, beside[i]->box.y1, 0, height, labels[i].text);
        else
            m_g2.DrawText(labels[i].cx - 1, labels[i].cy - 1, 0, kPartLabelHeight, labels[i].text);
    }
}

void Drawing::Member3D() {
    const double l = m_h.m_l.GetValue(), lz = m_h.m_lz.GetValue();
    const bool q2 = m_h.Owner().moduleName == "Q2";
    const auto ll = Narrow(-100 * l), lzz = Narrow(-100 * lz);
    if (!std::isfinite(ll) || !std::isfinite(lzz)) {
        Fail(H1Text("Stablänge nicht darstellbar"));
        return;
    }
    const float origin[3] = {0, 0, 0}, along[3] = {1, 0, 0};
    m_g3->SetPickId3D(901, 0);
    const float startL[3] = {ll, 0, 0}, lineL[3] = {0, -10, 0};
    m_g3->DrawDimension3D(startL, origin, lineL, along, Format("%.2lf", l));
    if (l != lz && q2) {
        m_g3->SetPickId3D(902, 0);
        const float startLz[3] = {lzz, 0, 0}, lineLz[3] = {0, -20, 0};
        m_g3->DrawDimension3D(startLz, origin, lineLz, along, Format("%.2lf", lz));
    }
    // From here on y and z run the other way: places on the section carry a minus sign.
    const float yDown[3] = {0, -1, 0}, zDown[3] = {0, 0, -1};
    m_g3->SetAxes3D(origin, along, yDown, zDown, TRUE);
    m_g3->SetStyle3D(kBlack, FALSE, "Arial", 14, 5.0f);
    const int stored = m_h.m_Typ;
    const auto c = Narrow((x[0] + (stored == 4 ? x[5] : x[3])) / 2.0);
    const float end1[3] = {ll, -c, 0}, end2[3] = {0, -c, 0};
    m_g3->DrawDirectionArrow3D(end1, zDown, origin, 15.0f, FALSE);
    m_g3->DrawDirectionArrow3D(end2, zDown, origin, 15.0f, FALSE);
    if (q2) {
        const auto m = Narrow((y[0] + y[3]) / 2.0);
        const float w = stored == 0 || stored == 2 ? -x[1] : 0.0f;
        const float endZ1[3] = {lzz, w, -m}, endZ2[3] = {0, w, -m};
        m_g3->DrawDirectionArrow3D(endZ1, yDown, origin, 15.0f, FALSE);
        m_g3->DrawDirectionArrow3D(endZ2, yDown, origin, 15.0f, FALSE);
    }
    if (m_h.m_Verbind.aup.GetValue() != 0) Fasteners3D();
}

void Drawing::Fasteners3D() {
    // Beyond this many the spacing is no spacing of fasteners the picture can show.
    constexpr double kMostFasteners = 2000;
    CVerbind& group = m_h.m_Verbind;
    const COLORREF steel = theColorTable[1];
    group.CalcMinimumDistances(8);
    m_g3->SetStyle3D(steel, FALSE, "Arial", 14, 5.0f);
    const double spacing = group.aup.GetValue();
    double count = std::trunc((L - 2 * group.min_arp.GetValue()) / spacing + 1);
    const int stored = m_h.m_Typ;
    m_h.SetupFasteners(stored != 4, true);
    group.SetTextColor(static_cast<int>(steel));
    group.AnzF = 1;
    group.AnzS = 1;
    if (!std::isfinite(count) || count > kMostFasteners) {
        Fail(H1Text("Verbindungsmittel nicht darstellbar"));
        count = 0;
    }
    const int n = count > 0 ? static_cast<int>(count) : 0;
    const double s0 = (L - (n - 1) * spacing) / 2;
    const double arp = group.arp.GetValue();
    const double halfPi = std::numbers::pi / 2;
    const double x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
    const double y0 = y[0], y1 = y[1], y2 = y[2], y3 = y[3];
    const double centreX = (x0 + (stored == 4 ? x[5] : x3)) / 2;
    const double stackOffset = -(y0 + (stored == 3 || stored == 7 ? y2 : y3)) / 2;
    const auto at = [&](double xref, double yref, double a1, double a2, double offset) {
        group.SetPosition(xref, yref, 0, true, true);
        group.Draw3D(m_g3, a1, a2, offset, false);
    };
    for (int i = 0; i < n; ++i) {
        group.SetVersatz(-arp);
        const double along = s0 + i * spacing;
        switch (m_type) {
            case 0:
            case 3:
            case 4:
                at(centreX, -along, 0, -halfPi, stackOffset);
                break;
            case 1:
            case 7:
                at((x0 + x1) / 2, -along, 0, -halfPi, stackOffset);
                at((x2 + x3) / 2, -along, 0, -halfPi, stackOffset);
                break;
            case 2:
            case 5:
                at(along, (y0 + y1) / 2, halfPi, 0, (x0 + x3) / 2);
                at(along, (y2 + y3) / 2, halfPi, 0, (x0 + x3) / 2);
                break;
            case 6:
                at(along, (y1 + y2) / 2, halfPi, 0, (x0 + x3) / 2);
                break;
            default:
                break;
        }
    }
    m_h.SetupFasteners(stored != 4, false);
}

}  // namespace h1draw
