// The stress diagrams beside the sketch: the normal stresses over the height (bending about
// y) to the right of the section and, for Q2, over the width (bending about z) above it.
// Kind 1 shows the stresses of a unit moment from the section values (labels times 1000),
// kind 2 those of one load entry. Each diagram is scaled so that its largest value that
// counts is drawn 20 long.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "modules/tramvel/composite/ch1_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/format.h"

namespace h1draw {

namespace {

constexpr double kLongest = 20.0;
constexpr double kLabelHeight = 2.0;

// One diagram in its own frame: t runs along the section (the height for the y diagram,
// the width for the z diagram), u is the scaled value off the axis at `base`.
class Diagram {
public:
    Diagram(CPlotarin2D& g, bool upright, double base, std::vector<double> values,
            std::initializer_list<int> scaling, double factor)
        : m_g(g), m_upright(upright), m_base(base), m_values(std::move(values)), m_factor(factor) {
        double m = 0;
        for (int i : scaling) m = std::max(m, std::abs(m_values[static_cast<std::size_t>(i)]));
        // Without stresses every line has length 0.
        m_scale = m > 0 ? m / kLongest : 1.0;
    }
    // Values that are not numbers give no diagram.
    bool Valid() const {
        return std::all_of(m_values.begin(), m_values.end(), [](double v) { return std::isfinite(v); }) &&
               std::isfinite(m_scale);
    }
    double V(int i) const { return m_values[static_cast<std::size_t>(i)] / m_scale; }
    double Least(std::initializer_list<int> indexes) const {
        double n = V(*indexes.begin());
        for (int i : indexes) n = std::min(n, V(i));
        return n;
    }
    void Line(double ua, double ta, double ub, double tb) {
        if (m_upright)
            m_g.DrawLine(m_base + ua, ta, m_base + ub, tb);
        else
            m_g.DrawLine(ta, m_base + ua, tb, m_base + ub);
    }
    void Axis(double t1, double t2) { Line(0, t1, 0, t2); }
    void Ray(int i, double t) { Line(0, t, V(i), t); }
    void Edge(int i, double ti, int j, double tj) { Line(V(i), ti, V(j), tj); }
    void Text(double u, double t, double angle, double height, const std::string& text) {
        if (m_upright)
            m_g.DrawText(m_base + u, t, angle, height, text);
        else
            m_g.DrawText(t, m_base + u, angle, height, text);
    }
    // The value, unscaled (times 1000 for the unit stresses), at u off the axis.
    void ValueAt(int i, double u, double t, double angle, const char* format = "%.3lf") {
        Text(u, t, angle, kLabelHeight, Format(format, m_values[static_cast<std::size_t>(i)] * m_factor));
    }
    // The value at the end of its line, moved by du.
    void Label(int i, double t, double du = 0) { ValueAt(i, V(i) + du, t, m_upright ? 0 : 90); }

private:
    CPlotarin2D& m_g;
    bool m_upright;
    double m_base;
    std::vector<double> m_values;
    double m_factor;
    double m_scale = 1;
};

// The stresses of a load entry by partial section (0-2) and point (0 centroid, 1 upper or
// left edge, 2 lower or right edge).
using Stations = std::array<std::array<double, 3>, 3>;

std::vector<double> Pick(const Stations& s, std::initializer_list<std::array<int, 2>> keys) {
    std::vector<double> v;
    for (const auto& k : keys) v.push_back(s[static_cast<std::size_t>(k[0])][static_cast<std::size_t>(k[1])]);
    return v;
}

// The inner edge found by continuing the line from the outer edge through the centroid.
double Inner(double edge, double centroid) {
    return edge - 2 * (edge - centroid);
}

// The stress diagrams of one section type and kind: one method per diagram of the types.
class StressDiagramsOf {
public:
    StressDiagramsOf(const CH1& h, CPlotarin2D& g, const std::array<float, 6>& x,
                     const std::array<float, 4>& y, int type, const CH1Load* entry,
                     std::function<void(const std::string&)> fail)
        : m_h(h),
          m_g2(g),
          m_type(type),
          unit(entry == nullptr),
          entry(entry),
          factor(unit ? 1000 : 1),
          caption(h.GetMessage(105)),
          x(x),
          x0(x[0]),
          x1(x[1]),
          x2(x[2]),
          x3(x[3]),
          y0(y[0]),
          y1(y[1]),
          y2(y[2]),
          y3(y[3]),
          lo((y[0] + y[1]) / 2.0),
          mid((y[1] + y[2]) / 2.0),
          hi((y[2] + y[3]) / 2.0),
          // the z diagram on its baseline above the section
          base(y3 + 30),
          left((x[0] + x[1]) / 2.0),
          right((x[2] + x[3]) / 2.0),
          rz1(h.m_QW.Get("SigmaRz1")),
          sz1(h.m_QW.Get("SigmaSz1")),
          rz2(h.m_QW.Get("SigmaRz2")),
          sz2(h.m_QW.Get("SigmaSz2")),
          m_fail(std::move(fail)) {}

    // types 0, 1, 2 and 5 about y
    void FlangedY() {
        // the flanges (or boards) of sections 1 and 3 mirror each other in the unit stresses;
        // the section values are those of the upper edges, signed as the table prints them and
        // as a load entry's stresses stand at the top (compression of a positive M_y)
        const double r1 = qw("SigmaRy1"), s1 = qw("SigmaSy1"), r2 = qw("SigmaRy2");
        v = unit ? std::vector<double>{r1, s1, Inner(r1, s1), r2, -r2, -Inner(r1, s1), -s1, -r1}
                 : Pick(entry->SSy, {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});
        Diagram d(m_g2, true, x3 + 50, v, {0, 2, 3, 4, 5, 7}, factor);
        if (invalid(d)) return;
        d.Axis(y0, y3);
        if (m_type == 0) {
            d.Ray(7, y0), d.Ray(6, lo), d.Ray(5, y1), d.Ray(4, y1), d.Ray(3, y2), d.Ray(2, y2), d.Ray(1, hi);
            d.Ray(0, y3);
        } else if (m_type == 1) {
            d.Ray(7, y0), d.Ray(0, y3), d.Ray(6, lo), d.Ray(1, hi), d.Ray(5, y1), d.Ray(2, y2), d.Ray(4, y1);
            d.Ray(3, y2);
        } else {
            d.Ray(3, y3), d.Ray(0, y3), d.Ray(1, hi), d.Ray(2, y2), d.Ray(5, y1), d.Ray(6, lo), d.Ray(4, y0);
            d.Ray(7, y0);
        }
        if (m_type <= 1) {
            d.Edge(7, y0, 5, y1), d.Edge(4, y1, 3, y2), d.Edge(2, y2, 0, y3);
            d.Label(0, y3), d.Label(7, y0), d.Label(3, y2), d.Label(4, y1);
        } else {
            // the web runs over the whole height
            d.Edge(2, y2, 0, y3), d.Edge(4, y0, 3, y3), d.Edge(7, y0, 5, y1);
            d.Label(3, y3), d.Label(4, y0), d.Label(0, y3), d.Label(7, y0);
        }
        if (unit) d.Text(d.Least({0, 1, 2, 3, 4, 5, 6, 7}), -10, 0, 4, caption);
    }

    // types 3 and 7 about y
    void TeeY() {
        const double r1 = qw("SigmaRy1"), s1 = qw("SigmaSy1"), r2 = qw("SigmaRy2"), s2 = qw("SigmaSy2");
        const double c = m_type == 3 ? Inner(r2, s2) : r2;
        const double d0 = m_type == 3 ? r2 : qw("SigmaRy2u");
        v = unit ? std::vector<double>{r1, s1, Inner(r1, s1), c, s2, d0}
                 : Pick(entry->SSy, {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {1, 0}, {1, 2}});
        Diagram d(m_g2, true, x3 + 50, v, {0, 1, 2, 3, 4, 5}, factor);
        if (invalid(d)) return;
        d.Axis(y0, y2);
        d.Ray(5, y0), d.Ray(0, y2), d.Ray(4, lo), d.Ray(1, mid), d.Ray(2, y1), d.Ray(3, y1);
        d.Edge(5, y0, 3, y1), d.Edge(2, y1, 0, y2);
        d.Label(0, y2), d.Label(3, y1);
        // the flange's inner edge, on the axis when it points left
        if (m_type == 7) d.ValueAt(2, std::max(d.V(2), 0.0), y1, 0);
        d.Label(5, y0);
        if (unit) d.Text(d.Least({0, 1, 2, 3, 4, 5}), -10, 0, m_type == 3 ? 3 : 4, caption);
    }

    // type 4 about y
    void UnequalFlangesY() {
        const double r1 = qw("SigmaRy1"), s1 = qw("SigmaSy1"), r2 = qw("SigmaRy2"), s2 = qw("SigmaSy2"),
                     r3 = qw("SigmaRy3"), s3 = qw("SigmaSy3");
        v = unit ? std::vector<double>{r1, s1, Inner(r1, s1), Inner(r2, s2), s2, r2, Inner(r3, s3), s3, r3}
                 : Pick(entry->SSy, {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});
        // beside the wider of the web and the upper flange
        Diagram d(m_g2, true, (x[3] > x[5] ? x[3] : x[5]) + 50.0, v, {0, 1, 2, 3, 4, 5, 6, 7, 8}, factor);
        if (invalid(d)) return;
        d.Axis(y0, y3);
        d.Ray(8, y0), d.Ray(6, y1), d.Ray(5, y1), d.Ray(3, y2), d.Ray(2, y2), d.Ray(0, y3);
        d.Ray(7, lo), d.Ray(4, mid), d.Ray(1, hi);
        d.Edge(8, y0, 6, y1), d.Edge(5, y1, 3, y2), d.Edge(2, y2, 0, y3);
        d.Label(0, y3), d.Label(8, y0), d.Label(3, y2), d.Label(5, y1);
        if (unit) d.Text(d.Least({8, 7, 6, 5, 3, 2, 1, 0}), -10, 0, 4, caption);
    }

    // type 6 about y
    void CrossY() {
        const double r1 = qw("SigmaRy1"), s1 = qw("SigmaSy1");
        v = unit ? std::vector<double>{r1, s1, Inner(r1, s1), qw("SigmaRy2"), qw("SigmaSy2"), qw("SigmaRy2u")}
                 : Pick(entry->SSy, {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {1, 0}, {1, 2}});
        Diagram d(m_g2, true, x3 + 50, v, {0, 1, 2, 3, 4, 5}, factor);
        if (invalid(d)) return;
        d.Axis(y0, y3);
        d.Ray(5, y0), d.Ray(3, y3), d.Ray(1, mid), d.Ray(2, y1), d.Ray(0, y2);
        d.Edge(5, y0, 3, y3), d.Edge(2, y1, 0, y2);
        d.Label(3, y3), d.Label(5, y0), d.Label(0, y2);
        if (!unit) d.Label(2, y1);
        if (unit) d.Text(d.Least({5, 2, 3, 0}), -10, 0, 4, caption);
    }

    // the z diagrams on their baseline above the section: type 0
    void DoubleTZ() {
        v = unit ? std::vector<double>{-rz1, rz1, -rz2, rz2}
                 : Pick(entry->SSz, {{0, 1}, {0, 2}, {1, 1}, {1, 2}});
        Diagram d(m_g2, false, base, v, {0, 1, 2, 3}, factor);
        if (invalid(d)) return;
        d.Axis(x0, x3), d.Ray(0, x0), d.Ray(1, x3), d.Edge(0, x0, 1, x3);
        d.Axis(x1, x2), d.Ray(2, x1), d.Ray(3, x2), d.Edge(2, x1, 3, x2);
        d.Label(0, x0), d.Label(2, x1), d.Label(3, x2, -6), d.Label(1, x3, -6);
    }

    // type 1 about z
    void BoxZ() {
        v = unit ? std::vector<double>{-rz1, rz1, -rz2, -sz2, -Inner(rz2, sz2), Inner(rz2, sz2), sz2, rz2}
                 : Pick(entry->SSz, {{0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});
        Diagram d(m_g2, false, base, v, {0, 1, 2, 3, 4, 5, 6, 7}, factor);
        if (invalid(d)) return;
        d.Axis(x0, x3), d.Ray(0, x0), d.Ray(1, x3), d.Edge(0, x0, 1, x3);
        d.Ray(2, x0), d.Ray(3, left), d.Ray(4, x1), d.Edge(2, x0, 4, x1);
        d.Ray(7, x3), d.Ray(6, right), d.Ray(5, x2), d.Edge(7, x3, 5, x2);
        // the webs' labels at the baseline
        d.Label(0, x0), d.ValueAt(2, 0, x0, 90), d.ValueAt(7, 0, x3, 90), d.Label(1, x3, -6);
    }

    // type 2 about z
    void SidewaysZ() {
        v = unit ? std::vector<double>{-rz1, -sz1, -Inner(rz1, sz1), -rz2, rz2, Inner(rz1, sz1), sz1, rz1}
                 : Pick(entry->SSz, {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});
        Diagram d(m_g2, false, base, v, {0, 1, 2, 3, 4, 5, 6, 7}, factor);
        if (invalid(d)) return;
        d.Axis(x0, x3), d.Ray(0, x0), d.Ray(1, left), d.Ray(2, x1), d.Ray(5, x2), d.Ray(6, right);
        d.Ray(7, x3), d.Edge(0, x0, 2, x1), d.Edge(5, x2, 7, x3);
        d.Ray(3, x1), d.Ray(4, x2), d.Edge(3, x1, 4, x2);
        // the web's two faces, named in a legend beside the diagram
        d.Label(0, x0);
        if (unit) {
            d.ValueAt(4, 0, x3 + 20, 0, "a = %.3lf");
            d.Text(d.V(3), x1 - 2, 0, kLabelHeight, "-a");
            d.Text(d.V(4), x2 - 1, 0, kLabelHeight, "a");
        } else {
            d.ValueAt(3, 0, x3 + 20, 0, "a = %.3lf");
            d.ValueAt(4, -2, x3 + 20, 0, "b = %.3lf");
            d.Text(d.V(3), x1 - 2, 0, kLabelHeight, "a");
            d.Text(d.V(4), x2 - 1, 0, kLabelHeight, "b");
        }
        d.ValueAt(7, 0, x3, 90);
    }

    // type 5 about z
    void Box2Z() {
        v = unit ? std::vector<double>{-rz2, -sz2, rz2 - 2 * sz2, -rz1, rz1, 2 * sz2 - rz2, sz2, rz2}
                 : Pick(entry->SSz, {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {0, 2}, {2, 1}, {2, 0}, {2, 2}});
        Diagram d(m_g2, false, base, v, {0, 1, 2, 3, 4, 5, 6, 7}, factor);
        if (invalid(d)) return;
        d.Axis(x0, x3), d.Ray(0, x0), d.Ray(1, left), d.Ray(2, x1), d.Ray(3, x1), d.Ray(4, x2), d.Ray(5, x2);
        d.Ray(6, right), d.Ray(7, x3);
        d.Edge(0, x0, 2, x1), d.Edge(3, x1, 4, x2), d.Edge(7, x3, 5, x2);
        d.Label(0, x0), d.Label(3, x1), d.Label(4, x2, -6), d.Label(7, x3, -6);
    }

private:
    double qw(const char* name) const { return m_h.m_QW.Get(name); }
    bool invalid(const Diagram& d) const {
        if (d.Valid()) return false;
        m_fail(H1Text("Spannungen nicht darstellbar"));
        return true;
    }

    const CH1& m_h;
    CPlotarin2D& m_g2;
    const int m_type;
    const bool unit;
    const CH1Load* const entry;
    const double factor;
    const std::string caption;
    const std::array<float, 6> x;
    const double x0, x1, x2, x3, y0, y1, y2, y3, lo, mid, hi;
    const double base, left, right, rz1, sz1, rz2, sz2;
    std::function<void(const std::string&)> m_fail;
    std::vector<double> v;
};

}  // namespace

void Drawing::StressDiagrams() {
    const bool unit = m_kind == 1;
    const CH1Load* entry = unit ? nullptr : LoadEntry();
    if (!unit && !entry) return;
    StressDiagramsOf diagrams(m_h, m_g2, x, y, m_type, entry,
                              [this](const std::string& what) { Fail(what); });
    switch (m_type) {
        case 0:
        case 1:
        case 2:
        case 5:
            diagrams.FlangedY();
            break;
        case 3:
        case 7:
            diagrams.TeeY();
            break;
        case 4:
            diagrams.UnequalFlangesY();
            break;
        case 6:
            diagrams.CrossY();
            break;
        default:
            return;
    }
    if (m_h.Owner().moduleName != "Q2") return;
    if (m_type == 0) diagrams.DoubleTZ();
    if (m_type == 1) diagrams.BoxZ();
    if (m_type == 2) diagrams.SidewaysZ();
    if (m_type == 5) diagrams.Box2Z();
}

}  // namespace h1draw
