#include "connection/pemo/pemo_dyna.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/ui/dc.h"
#include "platform/ui/font.h"

namespace {

// The plateau of the elastic spectrum: DIN 4149:2005 5.4.3, SIA 261 16.2.4, EN 1998-1 3.2.2.5 (4).
constexpr double kPlateau = 2.5;

// DIN 4149:2005 Table 2: design ground acceleration a_gR by seismic zone 1 to 3.
constexpr double kDinZone[3] = {0.4, 0.6, 0.8};
// DIN 4149:2005 Tables 4 and 5: S, T_B and T_C horizontal, T_B and T_C vertical, T_D by subsoil
// combination A-R, B-R, C-R, B-T, C-T, C-S.
constexpr double kDinSubsoil[6][6] = {
    {1.00, 0.05, 0.20, 0.05, 0.20, 2.0}, {1.25, 0.05, 0.25, 0.05, 0.20, 2.0},
    {1.50, 0.05, 0.30, 0.05, 0.20, 2.0}, {1.00, 0.10, 0.30, 0.10, 0.20, 2.0},
    {1.25, 0.10, 0.40, 0.10, 0.20, 2.0}, {0.75, 0.10, 0.50, 0.10, 0.20, 2.0},
};
// SIA 261 Table 24: a_gd by earthquake zone Z1, Z2, Z3a, Z3b.
constexpr double kSiaZone[4] = {0.6, 1.0, 1.3, 1.6};
// SIA 261 Table 25: S, T_B, T_C, T_D by ground class A to E.
constexpr double kSiaGround[5][4] = {
    {1.0, 0.15, 0.4, 2.0}, {1.2, 0.15, 0.5, 2.0}, {1.15, 0.2, 0.6, 2.0},
    {1.35, 0.2, 0.8, 2.0}, {1.4, 0.15, 0.5, 2.0},
};

// Indices outside a table take its nearest row: above as the codes' own rule, below 0 so
// that a hostile file cannot read before the table.
int Row(int index, int rows) {
    return std::clamp(index, 0, rows - 1);
}

struct SSpectrum {
    double a = 0.0;  // S a_g γ (code 0 vertical: times the ratio)
    double tb = 0.0, tc = 0.0, td = 0.0;
    double c0 = 1.0;           // the start factor at T = 0
    double lower = 0.0;        // lower bound
    bool lowerFromTc = false;  // bound for T >= T_C (else for T >= T_D)
    bool bounded = false;
};

double Shape(const SSpectrum& s, double q, double t) {
    const double p = s.a * kPlateau / q;
    if (t < 0.0) return std::max(s.a, p);
    double v = 0.0;
    if (t < s.tb) {
        v = s.a * (s.c0 + t / s.tb * (kPlateau / q - s.c0));
    } else if (t < s.tc) {
        v = p;
    } else if (t < s.td) {
        v = p * s.tc / t;
        if (s.bounded && s.lowerFromTc) v = std::max(v, s.lower);
    } else {
        v = p * s.tc * s.td / (t * t);
        if (s.bounded) v = std::max(v, s.lower);
    }
    return v;
}

SSpectrum DinSpectrum(const SPemoControl& c, int direction) {
    const double* row = kDinSubsoil[Row(c.Subsoil(), 6)];
    SSpectrum s;
    s.a = row[0] * kDinZone[Row(c.Zone(), 3)] * c.Importance();
    if (direction >= 2) s.a *= c.VerticalRatio();
    s.tb = direction < 2 ? row[1] : row[3];
    s.tc = direction < 2 ? row[2] : row[4];
    s.td = row[5];
    s.c0 = 1.0;
    return s;
}

bool DirectionOk(int direction) {
    return direction >= 0 && direction <= 2;
}

}  // namespace

double dyn_spectrum(double period, int direction) {
    if (!DirectionOk(direction)) return 0.0;
    SPemoControl c;
    c.Load(1);
    const double q = c.BehaviourFactor(direction);
    // no spectrum without a behaviour factor: q divides the plateau
    if (!std::isfinite(q) || q <= 0.0) return std::numeric_limits<double>::quiet_NaN();
    const int code = c.SpectrumCode();
    SSpectrum s;
    if (code == 0) {
        s = DinSpectrum(c, direction);
        if (period == -2.0) {
            const double* row = kDinSubsoil[Row(c.Subsoil(), 6)];
            const double values[] = {kDinZone[Row(c.Zone(), 3)], row[0], c.Free(2), row[1], row[2], row[5]};
            for (int k = 0; k < 6; ++k) c.SetFree(k, values[k]);
            c.Store(1);
        }
    } else if (code == 1) {
        const double agd = kSiaZone[Row(c.Zone(), 4)];
        const double* row = kSiaGround[Row(c.Subsoil(), 5)];
        s.a = row[0] * agd * c.Importance();
        s.tb = row[1];
        s.tc = row[2];
        s.td = row[3];
        // SIA 261 16.2.4.1: 0.67 at T = 0, and at least 0.1 a_gd γ from T_D on
        s.c0 = 0.67;
        s.lower = 0.1 * agd * c.Importance();
        s.bounded = true;
        if (period == -2.0) {
            const double values[] = {agd, row[0], c.Free(2), row[1], row[2], row[3]};
            for (int k = 0; k < 6; ++k) c.SetFree(k, values[k]);
            c.Store(1);
        }
    } else {
        // EN 1998-1 3.2.2.5 (4), eq. (3.13) to (3.16), with the lower-bound factor β
        const double ag = c.Free(0);
        s.a = c.Free(1) * ag * c.Importance();
        s.tb = c.Free(3);
        s.tc = c.Free(4);
        s.td = c.Free(5);
        s.c0 = 2.0 / 3.0;
        s.lower = c.Free(2) * ag * c.Importance();
        s.bounded = true;
        s.lowerFromTc = true;
    }
    double v = Shape(s, q, period);
    if (period >= 0.0 && code != 0 && direction == 2) v *= c.VerticalRatio();
    return v;
}

double dyn_spectrum_basic(double period, int direction) {
    if (!DirectionOk(direction)) return 0.0;
    SPemoControl c;
    c.Load(1);
    const double q = c.BehaviourFactor(direction);
    if (!std::isfinite(q) || q <= 0.0) return std::numeric_limits<double>::quiet_NaN();
    return Shape(DinSpectrum(c, direction), q, period);
}

double dyn_prepare_modes() {
    SPemoControl c;
    c.Load(1);
    const int n = dbm_nrec(kDyna);
    const double alpha = c.SeismicAngle() * std::numbers::pi / 180.0;
    const double s = std::sin(alpha), co = std::cos(alpha);
    int mask = c.DirectionMask();
    if (c.VerticalRatio() == 0.0) mask &= ~4;
    c.SetDirectionMask(mask);
    double target[3], sum[3] = {0.0, 0.0, 0.0};
    for (int d = 0; d < 3; ++d) target[d] = (mask >> d) & 1 ? c.MassTarget() : 0.0;
    double reached = 1.0;
    int taken = 0;
    for (int k = 1; k <= n; ++k) {
        SPemoDyna mode;
        mode.Load(k);
        const double lambda = mode.Eigenvalue();
        // a mode without a positive eigenvalue has no period: it responds with nothing
        const bool period = std::isfinite(lambda) && lambda > 0.0;
        const double t = period ? 2.0 * std::numbers::pi / std::sqrt(lambda) : 0.0;
        const double gx = mode.Participation(0), gy = mode.Participation(1), gz = mode.Participation(2);
        mode.SetResponse(0, period ? dyn_spectrum(t, 0) / lambda * (gx * co + gy * s) : 0.0);
        mode.SetResponse(1, period ? dyn_spectrum(t, 1) / lambda * (gy * co - gx * s) : 0.0);
        mode.SetResponse(2, period ? -dyn_spectrum(t, 2) / lambda * gz : 0.0);
        reached = 1.0;
        const double mx = mode.MassShare(0), my = mode.MassShare(1), mz = mode.MassShare(2);
        if (sum[0] < target[0]) {
            sum[0] += mx * co * co + my * s * s;
            reached = std::min(reached, sum[0]);
        }
        if (sum[1] < target[1]) {
            sum[1] += mx * s * s + my * co * co;
            reached = std::min(reached, sum[1]);
        }
        if (sum[2] < target[2]) {
            sum[2] += mz;
            reached = std::min(reached, sum[2]);
        }
        mode.Store(k);
        taken = k;
        if (reached >= c.MassTarget()) break;
    }
    if (n <= 0) reached = 1.0;
    c.SetModesTaken(taken);
    c.Store(1);
    return reached;
}

int PemoModalSuperposition(int modes, int ncol, int col, double sigma, const double* values, double threshold,
                           int direction, double* out) {
    SPemoControl c;
    c.Load(1);
    const int mask = c.DirectionMask();
    const double eps = threshold;
    std::vector<double> r[3];
    int governing = -1;
    double best = 0.0;
    for (int d = 0; d < 3; ++d) {
        if ((direction >= 0 && d != direction) || !((mask >> d) & 1)) continue;
        std::vector<std::vector<double>> groups(1, std::vector<double>(ncol, 0.0));
        double previous = 0.0;
        for (int k = 1; k <= modes; ++k) {
            SPemoDyna mode;
            mode.Load(k);
            const double f = mode.Response(d);
            const double* row = values + static_cast<std::size_t>(k - 1) * ncol;
            const double v = f * row[col];
            if (!(v > eps) && !(v < -eps)) continue;
            const double sign = v > eps ? 1.0 : -1.0;
            const double current = mode.Frequency();
            // modes closer than 10 % in frequency act together (EN 1998-1 4.3.3.3.2 (3))
            if (previous > 0.0 && previous / current < 0.9) groups.emplace_back(ncol, 0.0);
            previous = current;
            for (int cc = 0; cc < ncol; ++cc) groups.back()[cc] += sign * f * row[cc];
        }
        r[d].assign(ncol, 0.0);
        // EN 1998-1 4.3.3.3.2 (2): square root of the sum of squares, signed
        for (int cc = 0; cc < ncol; ++cc) {
            double s = 0.0;
            for (const auto& g : groups) {
                if (g[cc] > eps) s += g[cc] * g[cc];
                if (g[cc] < -eps) s -= g[cc] * g[cc];
            }
            r[d][cc] = s > 0.0 ? std::sqrt(s) : s < 0.0 ? -std::sqrt(-s) : 0.0;
        }
        if (governing < 0 || r[d][col] >= best) {
            governing = d;
            best = r[d][col];
        }
    }
    for (int cc = 0; cc < ncol; ++cc) out[cc] = 0.0;
    if (governing < 0) return -1;
    // EN 1998-1 4.3.3.5.1 (2)b: the governing direction in full, the others at 30 %
    for (int d = 0; d < 3; ++d) {
        if (r[d].empty()) continue;
        const double w = d == governing ? 1.0 : 0.3;
        for (int cc = 0; cc < ncol; ++cc) out[cc] += sigma * w * r[d][cc];
    }
    return governing;
}

namespace {

constexpr int kLeft = 22;
constexpr int kTop = 28;
constexpr COLORREF kDirectionColour[3] = {RGB(0, 0, 200), RGB(0, 150, 200), RGB(150, 0, 200)};
constexpr char kDirectionLetter[3] = {'h', 'o', 'v'};

// A pixel offset, truncated towards zero; values far outside the picture are held at a
// million pixels so that no conversion overflows.
int Px(double offset) {
    return static_cast<int>(std::clamp(offset, -1e6, 1e6));
}

struct SPlot {
    CDC& dc;
    int w, h;
    double amax;
    int X(double t) const { return kLeft + Px(w * (2.0 + std::log10(t)) / 3.0); }
    int XLog(double lg) const { return kLeft + Px(w * (2.0 + lg) / 3.0); }
    int Y(double v) const { return kTop + Px(h * (1.0 - v / amax)); }
    void Text(int x, int y, const std::string& text) const { dc.TextOut(x, y, text); }
};

std::string Formatted(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The values and the marker of one period, on the text line at `line`.
void Marker(const SPlot& p, int mask, double t, int line, COLORREF colour) {
    double largest = 0.0;
    for (int d = 0; d < 3; ++d) {
        if (!((mask >> d) & 1)) continue;
        const double v = dyn_spectrum(t, d);
        p.dc.SetTextColor(kDirectionColour[d]);
        p.Text(kLeft + (d + 1) * p.w / 4, line, Formatted("  a%c=%.3f ", kDirectionLetter[d], v));
        if (v > largest) largest = v;
    }
    p.dc.SetTextColor(colour);
    p.Text(kLeft, line, Formatted("  T=%6.3fs ", t));
    const double lg = std::log10(t);
    if (lg >= -2.0 && lg <= 1.0) {
        CPen pen(PS_SOLID, 1, colour);
        CPen* previous = p.dc.SelectObject(&pen);
        p.dc.MoveTo(p.X(t), kTop + p.h);
        p.dc.LineTo(p.X(t), p.Y(largest));
        p.dc.SelectObject(previous);
    }
}

}  // namespace

void dyn_plot_spectrum(CDC& dc, int width, int height, int mask, double t1, double t2) {
    double amax = 0.1;
    for (int d = 0; d < 3; ++d) {
        const double top = dyn_spectrum(-1.0, d);
        if (top > amax) amax = top;
    }
    CFont font;
    font.CreateFont(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(RECT{0, 0, width - 3, height - 3}, RGB(255, 255, 255));
    // a spectrum beyond any scale has nothing to draw against
    if (!std::isfinite(amax)) {
        dc.SelectObject(oldFont);
        return;
    }
    const SPlot p{dc, width - 3 - kLeft - 8, height - 3 - kTop - 14, amax};
    CPen grid(PS_SOLID, 1, RGB(196, 196, 196));
    CPen* oldPen = dc.SelectObject(&grid);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    for (int decade = -2; decade <= 1; ++decade) {
        const double unit = std::pow(10.0, decade);
        for (int m = 1; m <= (decade == 1 ? 1 : 9); ++m) {
            const int x = p.X(m * unit);
            dc.MoveTo(x, kTop - 5);
            dc.LineTo(x, kTop + p.h);
            if (m == 1) p.Text(x, kTop + p.h + 1, Formatted("%.*fs", std::max(0, -decade), unit));
        }
    }
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    p.Text(kLeft, kTop - 9, "m/s\xC2\xB2");
    // a third of the top, cut to one significant digit
    const double third = amax / 3.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(third)));
    const double step = std::floor(third / magnitude) * magnitude;
    for (int k = 0; step > 0.0 && k * step <= amax; ++k) {
        const double v = k * step;
        dc.MoveTo(kLeft, p.Y(v));
        dc.LineTo(kLeft + p.w, p.Y(v));
        if (k > 0) p.Text(kLeft - 1, p.Y(v) + 7, Formatted("%.1f ", v));
    }
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    if (t1 > 0.0) Marker(p, mask, t1, kTop - 13, RGB(200, 0, 0));
    if (t2 > 0.0) Marker(p, mask, t2, kTop - 2, RGB(0, 150, 0));
    for (int d = 2; d >= 0; --d) {
        if (!((mask >> d) & 1)) continue;
        CPen pen(PS_SOLID, 1, kDirectionColour[d]);
        dc.SelectObject(&pen);
        bool first = true;
        for (int i = 0; i <= 75; ++i) {
            const double lg = -2.0 + 0.04 * i;
            const double v = dyn_spectrum(std::pow(10.0, lg), d);
            // a direction without a spectrum draws no curve
            if (!std::isfinite(v)) break;
            if (first) {
                dc.MoveTo(p.XLog(lg), p.Y(v));
            } else {
                dc.LineTo(p.XLog(lg), p.Y(v));
            }
            first = false;
        }
        dc.SelectObject(&grid);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}
