// The roof's notched support (a rafter notched over an intermediate purlin of timber or steel)
// and the anchors of the rafter supports, which the ridge point draws as well.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/design/dach_anker.h"
#include "connection/design/formed_part_choice.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"
#include "framework/helpers/color_scheme.h"
#include "framework/values/cdouble.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/text_metrics.h"

namespace roof_anchor_draw {

// The largest length the roof sketches draw (cm); a depth beyond it is none.
constexpr double kLargestSize = 10000.0;

double DrawnDepth(double t) {
    return std::fabs(t) <= kLargestSize ? t : 0.0;
}

// Which anchor a side code names: the notched support's (-1, and -5 on the rafter's far face),
// the left rafter's (1, 4, 5, 8) or the right one's (any other); the rafter and purlin records
// it stands on, and the code its placement takes (the far-face copy of -1 is placed as 5).
struct SSide {
    int side;
    std::size_t rafter, purlin;
    int placed;
};

SSide SideOf(int position) {
    if (position == -1 || position == -5) return {0, 0, 1, -position};
    if (position == 1 || position == 4 || position == 5 || position == 8) return {1, 0, 4, position};
    return {2, 1, 4, position};
}

// The anchor of a side code as the detail chose it (with its last result when asked), the
// notch depth it stands on and the rafter's values for its placement.
struct SAnchor {
    CDachAnker anchor;
    SSide side;
    double notchDepth = 0;
};

// False when nothing is to be drawn: the anchor is not verified or names no formed part the
// catalogue holds. The position is only read: the anchor gets no result element to write into.
bool ReadAnchor(CAnschlussDraw& d, SAnchor& a, ZVHANDLE input, ZVHANDLE result, int position,
                bool readResult) {
    a.side = SideOf(position);
    a.notchDepth = DrawnDepth(d.GetNotchDepth(input, result, position, readResult));
    const SSide& s = a.side;
    CDachAnker& anchor = a.anchor;
    anchor.SetParameters(d.m_bNachweis != 0, d.m_bNative != 0, d.Norm, d.NAD, s.side, a.notchDepth, "", 0);
    anchor.SetMembers(d.Bauteile[s.rafter], d.Bauteile[s.purlin]);
    anchor.SetElements(d.m_hInput, d.m_bNative != 0 ? input : d.m_hInput, d.m_hLoads, 0);
    anchor.ReadData(ZVDOM_GetDouble(ZVDOM_GetRootElement(ZVDOM_GetDocument(d.m_hInput)), "version"));
    if (readResult) {
        const char* child = ZVDOM_FindFirstChild(result, "Anker") != 0 ? "Anker"
                            : s.side == 1                              ? "Anker_links"
                                                                       : "Anker_rechts";
        anchor.Choice().ReadResult(result, child);
    }
    if (!anchor.Choice().nach) return false;
    return anchor.IsScrews() || anchor.FormedPart().HasType();
}

// The rafter's height above the support and its pitch, with the defaults of a rafter record
// that gives none.
struct SRafter {
    double above;  // height less the notch
    double width;
    double s, c;  // sine and cosine of the pitch
};

SRafter RafterOf(const CBauteil& rafter, double notchDepth) {
    const double h = rafter.h.GetValue(), b = rafter.b.GetValue();
    double a = rafter.WinkG.GetValue() * std::numbers::pi / 180.0;
    if (a == 0 || !std::isfinite(a)) a = std::numbers::pi / 4;
    return {(h > 0 && h <= kLargestSize ? h : 20.0) - notchDepth, b > 0 && b <= kLargestSize ? b : 10.0,
            std::sin(a), std::cos(a)};
}

}  // namespace roof_anchor_draw

double CAnschlussDraw::GetNotchDepth(ZVHANDLE input, ZVHANDLE result, int position, bool readResult) {
    const bool left = position == 1 || position == 4 || position == 5 || position == 8;
    double t = 0;
    if (readResult && m_bNachweis == 0) {
        // the designed depth; a detail's result holds it in its envelope set, a ridge point's
        // per rafter
        if (ZVDOM_DoesAttributeExist(result, "v38")) {
            t = ZVDOM_GetDouble(result, "v38");
        } else {
            const ZVHANDLE set = ZVDOM_FindFirstChild(result, "LF_0");
            const bool notch = position == -1 || position == -5;
            t = ZVDOM_GetDouble(notch ? set : ZVDOM_FindFirstChild(set, left ? "links" : "rechts"), "v38");
        }
    } else if (m_bNative != 0) {
        const char* key = position == -1 || position == -5 ? "Ausklink"
                          : left                           ? "Ausklink_links"
                                                           : "Ausklink_rechts";
        t = ZVDOM_GetDouble(input, key);
        if (t == 0) t = 3.0;
    } else {
        const char* key = ZVDOM_DoesAttributeExist(input, "t") ? "t" : left ? "tvl" : "tvr";
        t = ReadCDouble(input, key).GetValue();
    }
    return std::isfinite(t) ? t : 0.0;
}

void CAnschlussDraw::DrawRoofAnchor2D(ZVHANDLE input, ZVHANDLE result, double x0, double y0, int position,
                                      bool readResult) {
    using namespace roof_anchor_draw;
    CPlotarin2D* g = View2D();
    if (!g) return;
    SAnchor a;
    if (!ReadAnchor(*this, a, input, result, position, readResult)) return;
    CDachAnker& anchor = a.anchor;
    const double e = a.notchDepth;
    const SSide& side = a.side;
    const int at = side.placed;
    const bool left = at == 1 || at == 4;
    if (!anchor.IsPencilOrScrew()) {
        const double turn = left ? -1 : 1;
        if (anchor.Choice().hor) {
            g->SetTransform(x0, y0, 0, 1, turn, 0);
        } else {
            g->SetTransform(x0, y0, turn, 0, 0, 1);
        }
    } else {
        // the screw (or pencil part) runs square to the rafter from its top face down to the
        // support point
        const SRafter r = RafterOf(Bauteile[side.rafter], e);
        const double L = r.above, s = r.s, c = r.c;
        if (at == 1) {
            g->SetTransform(x0 - s * L, y0 + c * L, s, -c, -c, -s);
        } else if (at == 2) {
            g->SetTransform(x0 + s * L, y0 + c * L, -s, -c, c, s);
        } else if (at == 3) {
            g->SetTransform(x0 - s * L, y0 - c * L, s, c, -c, s);
        } else {
            g->SetTransform(x0 + s * L, y0 - c * L, -s, c, c, -s);
        }
    }
    anchor.Draw2D(g, false);
    g->SetTransform(0, 0, 1, 0, 0, 1);
    g->EndGroup();
}

void CAnschlussDraw::DrawRoofAnchor3D(ZVHANDLE input, ZVHANDLE result, double x0, double y0, double z0,
                                      int position, bool readResult) {
    using namespace roof_anchor_draw;
    CPlotarin3D* g = View3D();
    if (!g) return;
    SAnchor a;
    if (!ReadAnchor(*this, a, input, result, position, readResult)) return;
    CDachAnker& anchor = a.anchor;
    const double e = a.notchDepth;
    const SSide& side = a.side;
    const int at = side.placed;
    // the copy on the rafter's far face, where the anchor's result says one part holds alone
    if (at > 4 && anchor.Choice().Teil) return;
    const double s1 = at < 5 ? -1 : 1;
    const double s2 = at == 2 || at == 3 || at == 6 || at == 7 ? -1 : 1;
    const double s3 = at == 3 || at == 4 || at == 7 || at == 8 ? -1 : 1;
    std::array<float, 3> origin = Point3(x0, y0, z0);
    std::array<std::array<float, 3>, 3> axes;
    if (!anchor.IsPencilOrScrew()) {
        if (anchor.Choice().hor) {
            axes = {Point3(0, s1, 0), Point3(0, 0, -s2), Point3(-s3, 0, 0)};
        } else {
            axes = {Point3(0, s1, 0), Point3(s2, 0, 0), Point3(0, 0, s3)};
        }
    } else {
        const SRafter r = RafterOf(Bauteile[side.rafter], e);
        origin = Point3(x0, r.width / 2, z0);
        if (!anchor.IsScrews())
            origin = Point3(x0 - s2 * r.above * r.s, r.width / 2, z0 + s3 * r.above * r.c);
        axes = {Point3(s2 * r.s, 0, -s3 * r.c), Point3(0, 1, 0), Point3(-s2 * r.c, 0, -s3 * r.s)};
    }
    g->SetAxes3D(origin.data(), axes[0].data(), axes[1].data(), axes[2].data(), FALSE);
    anchor.Draw3D(g);
    // back to the picture's own frame
    g->SetAxes3D(m_aCamera[0].data(), m_aCamera[1].data(), m_aCamera[2].data(), m_aCamera[3].data(),
                 m_bCameraFlag);
    g->Refresh3D();
}

namespace {
// A force's value is drawn a quarter of its arrow (15) high; a document prints it up to twice
// as high (its smallest text).
constexpr double kDrawnValue = 15.0 / 4, kPrintedValue = 2 * kDrawnValue;
}  // namespace

double RoofMomentClearance(const std::string& nText, double ux, double uy, double radius) {
    // the value grown away from the tail
    return std::abs(ux) * GraphTextWidth(kPrintedValue, nText) + std::abs(uy) * kPrintedValue +
           kDrawnValue / 4 + kPrintedValue + radius;
}

double RoofMomentPastTip(double radius) {
    // the moment's value, written level above or beside the arc, grows towards the tip as well
    return radius + 2 * kPrintedValue;
}

void DrawRoofRafterLoads(CAnschlussDraw& d, const SRafterEnd& end, const std::array<double, 3>& nqm,
                         const std::array<int, 3>& ids, double shear3D) {
    CPlotarin2D* g2 = d.View2D();
    CPlotarin3D* g3 = d.View3D();
    const double ux = end.u[0], uy = end.u[1], nx = end.n[0], ny = end.n[1];
    const auto along = [&](const std::array<double, 2>& p, double k) {
        return std::array<double, 2>{p[0] + k * ux, p[1] + k * uy};
    };
    const auto arrow2D = [&](int id, COLORREF colour, const std::array<double, 2>& p, double dx, double dy,
                             const std::string& text) {
        if (!g2) return;
        g2->SetPickId(id, 2);
        g2->SetPen(colour, 0, 0, TRUE);
        g2->DrawArrow(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(dx),
                      static_cast<float>(dy), 15.0f, text);
    };
    const auto arrow3D = [&](int id, const std::array<double, 2>& p, double depth,
                             const std::array<float, 3>& v, double length, const std::string& text) {
        if (!g3) return;
        g3->SetPickId3D(id, 0);
        g3->DrawArrow3D(Point3(p[0], depth, p[1]).data(), v.data(), 3.0f, static_cast<float>(length), text);
    };
    const auto [N, Q, M] = nqm;
    // the normal force along the rafter, off its end face: a pulling one's tip 50 off it, its value
    // beyond the tail clear of the shear force's arrow at the corner
    const double sn = LoadSign(N);
    const std::string nText = LoadText(N, "N");
    constexpr double pullTip = 50;
    arrow2D(ids[0], N >= 0 ? kLoadRed : kLoadBlue, along(end.E, N >= 0 ? pullTip : 15), 2 * sn * ux,
            2 * sn * uy, nText);
    arrow3D(ids[0], along(end.E, N >= 0 ? 55 : 35), end.b / 2, Point3(2 * sn * ux, 0, 2 * sn * uy), -15 * sn,
            nText);
    // the shear force square to the rafter at the corner it pushes against
    const double sq = LoadSign(Q);
    const std::string qText = LoadText(Q, "V");
    const std::array<double, 2>& corner = Q >= 0 ? end.lower : end.upper;
    arrow2D(ids[1], Q >= 0 ? kLoadBlue : kLoadRed, along(corner, 10), -2 * sq * nx, -2 * sq * ny, qText);
    arrow3D(ids[1], along(corner, 30), end.b / 2, Point3(-2 * sq * nx, 0, -2 * sq * ny), shear3D * sq, qText);
    // the moment about the end face
    const double sm = M >= 0 ? -1 : 1;
    const std::string mText = LoadText(M, "M");
    const COLORREF mColour = M >= 0 ? kLoadBlue : kLoadRed;
    if (g2) {
        // beyond the tip of a pulling force's arrow; beyond the value at the tail (30 off the
        // face) of a pressing one's
        const double distance = N >= 0 ? pullTip + RoofMomentPastTip(end.h / 2)
                                       : std::max(35.0, 30 + RoofMomentClearance(nText, ux, uy, end.h / 2));
        const auto c = along(end.E, distance);
        const double r = end.h / 2 + 10;
        g2->SetPickId(ids[2], 2);
        // a white outline that widens the fitted picture for the moment symbol
        g2->SetPen(kDrawingWhite, 0, 3, FALSE);
        g2->DrawTriangle(c[0], c[1], c[0] - r * nx, c[1] - r * ny, c[0] + r * nx, c[1] + r * ny);
        g2->SetPen(mColour, 0, 0, FALSE);
        g2->DrawMoment(c[0], c[1], -2 * ux, -2 * uy, sm * end.h / 2, mText);
        g2->SetPen(mColour, 0, 3, FALSE);
    }
    const double depth = M >= 0 ? 0 : end.b;
    arrow3D(ids[2], along(end.E, 20), depth, Point3(0, sm, 0), -15 * sm, mText);
    arrow3D(ids[2], along(end.E, 20), depth - 6 * sm, Point3(0, sm, 0), -15 * sm, "");
}

namespace roof_notch_draw {

using roof_anchor_draw::kLargestSize;

// The drawn pitch: 45° where the rafter gives none; a pitch near flat or upright is drawn at
// the nearest of 5° and 85°, where the rafter's cut faces and the notch still meet at a finite
// point (the sketch divides by the sine and the cosine).
double DrawnPitch(double degrees) {
    if (degrees == 0 || !std::isfinite(degrees)) degrees = 45;
    const double magnitude = std::clamp(std::fabs(degrees), 5.0, 85.0);
    return std::copysign(magnitude, degrees) * std::numbers::pi / 180.0;
}

// A stored size of 0 takes the sketch's default, and so does one that cannot be drawn (below 0,
// beyond the largest member, no number).
double SizeOr(double value, double fallback) {
    return value > 0 && value <= kLargestSize ? value : fallback;
}

}  // namespace roof_notch_draw

namespace {

using P2 = roof_sketch::SketchPoint;

// What the notched support's picture is built from.
struct SNotch {
    double b = 10, h = 20, bp = 14, hp = 14;
    double bStored = 0, hStored = 0, bpStored = 0, hpStored = 0;
    double alpha = 0, s = 0, c = 0;
    double t = 0, e = 0;
    bool steel = false;
    bool present = true;
    bool verifyAnchor = false;
    std::string notchLabel;
    P2 u, n, A, B, C, D, U0, U1, U2, U3, N1, O;
    P2 section;  // lower left corner of the cross-section
};

class CNotchSketch {
public:
    CNotchSketch(CAnschlussDraw& d, const SRoofFrame& f) : d(d), f(f), g2(d.View2D()), g3(d.View3D()) {}
    void Draw();

private:
    void Read();
    void Members2D();
    void Members3D();
    void Dimensions();
    void AnchorLabel();
    void Loads();
    void Charts();
    void Face3D(std::initializer_list<std::pair<P2, double>> points) const;
    std::array<float, 3> At(P2 p, double depth) const { return Point3(p.x, depth, p.y); }
    std::string Label(double stored, const char* format, const char* letter) const {
        return DimensionText(stored, format, letter);
    }
    double Load(const char* native, const char* other) const {
        const double v = ZVDOM_GetDouble(f.loadElement, f.native ? native : other);
        return std::isfinite(v) ? v : 0.0;
    }
    double Result(ZVHANDLE e, const char* key) const {
        const double v = ZVDOM_GetDouble(e, key);
        return std::isfinite(v) ? v : 0.0;
    }

    CAnschlussDraw& d;
    const SRoofFrame& f;
    CPlotarin2D* g2;
    CPlotarin3D* g3;
    ZVHANDLE m_input = 0, m_result = 0;
    SNotch m;
};

void CNotchSketch::Read() {
    using namespace roof_notch_draw;
    m_input = f.detailInput[kRoofNotch];
    m_result = f.detailResult[kRoofNotch];
    d.ReadMembers(m_input, kRoofMembers, kRoofNotchDetail, f.results);
    const CBauteil &rafter = d.Bauteile[0], &purlin = d.Bauteile[1];
    m.bStored = rafter.b.GetValue();
    m.hStored = rafter.h.GetValue();
    m.bpStored = purlin.b.GetValue();
    m.hpStored = purlin.h.GetValue();
    m.b = SizeOr(m.bStored, 10);
    m.h = SizeOr(m.hStored, 20);
    m.bp = SizeOr(m.bpStored, 14);
    m.hp = SizeOr(m.hpStored, 14);
    m.steel = purlin.IsSteel();
    m.alpha = DrawnPitch(rafter.WinkG.GetValue());
    m.s = std::sin(m.alpha);
    m.c = std::cos(m.alpha);
    // the notch: the input's (3 where a native detail gives none) or, designed, the result's
    const bool given = f.keys.verify || !f.results;
    const double stored = f.native ? ZVDOM_GetDouble(m_input, "Ausklink") : 0.0;
    if (given) {
        m.t = f.native ? (stored != 0 ? stored : 3.0) : ReadCDouble(f.input, "t").GetValue();
    } else {
        m.t = ZVDOM_GetDouble(f.resultSet, "v38");
    }
    m.t = roof_anchor_draw::DrawnDepth(std::isfinite(m.t) ? m.t : 0.0);
    m.e = m.t / m.c;
    m.notchLabel = f.native && given && stored == 0 ? DrawingText("e") : "%.1f";
    m.present = !f.native || f.keys.counts[kRoofNotch] != 0;
    // whether the anchor is verified
    if (f.native) {
        m.verifyAnchor = ZVDOM_GetInt(ZVDOM_FindFirstChild(m_input, "Verankerung"), "nach") != 0;
    } else if (f.keys.FromLists()) {
        m.verifyAnchor = ZVDOM_GetInt(f.input, "rechneAnker") != 0;
    } else {
        CFormedPartChoice choice;
        choice.ReadData(f.input, "Verankerung");
        m.verifyAnchor = choice.nach;
    }
    // the points; the rafter's underside runs through O with the pitch
    const double tn = std::tan(m.alpha), bp = m.bp, h = m.h, sa = m.s, ca = m.c;
    m.u = {ca, sa};
    m.n = {-sa, ca};
    m.O = {0, 0};
    m.A = {-3 * bp, h / ca - 3 * bp * tn};
    m.B = {4 * bp - h * sa, h / ca + (4 * bp - h * sa) * tn};
    m.C = {4 * bp, 4 * bp * tn};
    m.D = {-3 * bp + h * sa, (-3 * bp + h * sa) * tn};
    m.U0 = {0, m.e};
    m.U1 = {bp, m.e};
    m.U2 = {bp, m.e - m.hp};
    m.U3 = {0, m.e - m.hp};
    m.N1 = {m.t / sa, m.e};
    m.section = {8.75 * bp, m.C.y};
}

void CNotchSketch::Face3D(std::initializer_list<std::pair<P2, double>> points) const {
    std::vector<float> flat;
    for (const auto& [p, depth] : points)
        for (float v : At(p, depth)) flat.push_back(v);
    roof_sketch::Polygon3D(*g3, flat);
}

bool AnchorsDrawn(const CAnschlussDraw& d) {
    return (d.Norm == 1 || d.Norm == 2) && d.NAD <= 1;
}

void CNotchSketch::Members2D() {
    const CBauteil& purlin = d.Bauteile[1];
    g2->SetPen(theColorTable[8], 0, 0, FALSE);
    roof_sketch::Polygon2D(*g2, {m.A, m.B, m.C, m.D});
    if (!m.steel) {
        roof_sketch::Polygon2D(*g2, {m.U0, m.U1, m.U2, m.U3});
        g2->SetPen(kDrawingBlack, 0, 0, FALSE);
        for (const auto& [a, b] : {std::pair{m.U0, m.U1}, {m.U1, m.U2}, {m.U2, m.U3}, {m.U3, m.U0}})
            g2->DrawLine(a.x, a.y, b.x, b.y);
    } else {
        g2->SetPen(kDrawingWhite, 0, 0, FALSE);
        g2->DrawRectangle(0, m.e, m.N1.x, 0);
    }
    g2->SetPen(theColorTable[8], 0, 0, FALSE);
    if (f.native) {
        const P2 s = m.section;
        roof_sketch::Polygon2D(*g2, {s, {s.x + m.b, s.y}, {s.x + m.b, s.y + m.h}, {s.x, s.y + m.h}});
    }
    if (AnchorsDrawn(d)) d.DrawRoofAnchor2D(m_input, m_result, 0, m.e, -1, f.results);
    if (m.steel && !purlin.KonturX.empty() && purlin.KonturX.size() == purlin.KonturY.size()) {
        const double minX = *std::min_element(purlin.KonturX.begin(), purlin.KonturX.end());
        const double minY = *std::min_element(purlin.KonturY.begin(), purlin.KonturY.end());
        std::vector<double> xs;
        for (double x : purlin.KonturX) xs.push_back(-x);
        const COLORREF colour = purlin.GetDrawColor();
        g2->SetPen(colour, 0, 0, FALSE);
        g2->SetTransform(-minX, m.e + minY, 1, 0, 0, 1);
        g2->DrawPolygon(static_cast<int>(xs.size()), xs.data(), purlin.KonturY.data());
        g2->SetPen(kDrawingBlack, 0, 3, FALSE);
        g2->DrawPolygon(static_cast<int>(xs.size()), xs.data(), purlin.KonturY.data());
        g2->SetTransform(0, 0, 1, 0, 0, 1);
    }
}

void CNotchSketch::Members3D() {
    const CBauteil& purlin = d.Bauteile[1];
    const double b = m.b, h = m.h;
    g3->SetStyle3D(theColorTable[8], FALSE, "Arial", 14, 0.0f);
    const std::vector<P2> rafter = {m.A, m.B, m.C, m.N1, m.U0, m.O, m.D};
    roof_sketch::Outline3D(*g3, rafter, 0);
    roof_sketch::Outline3D(*g3, rafter, b);
    for (const auto& [p, q] : {std::pair{m.A, m.B}, {m.C, m.N1}, {m.O, m.D}, {m.A, m.D}, {m.C, m.B}})
        Face3D({{p, 0}, {q, 0}, {q, b}, {p, b}});
    if (!m.steel) {
        for (const auto& [p, q] : {std::pair{m.U0, m.U3}, {m.U1, m.U2}, {m.U0, m.U1}, {m.U3, m.U2}})
            Face3D({{p, -h}, {q, -h}, {q, b + h}, {p, b + h}});
        roof_sketch::Outline3D(*g3, {m.U0, m.U1, m.U2, m.U3}, -h);
        roof_sketch::Outline3D(*g3, {m.U0, m.U1, m.U2, m.U3}, b + h);
    } else if (!purlin.KonturPunkte.empty() && purlin.KonturX.size() == purlin.KonturY.size() &&
               !purlin.KonturX.empty()) {
        const COLORREF colour = purlin.GetDrawColor();
        const double x0 = -*std::min_element(purlin.KonturX.begin(), purlin.KonturX.end());
        const double y0 = m.e + *std::min_element(purlin.KonturY.begin(), purlin.KonturY.end());
        g3->SetPickId3D(0, static_cast<int>(colour));
        const int section =
            g3->DefineProfile3D(static_cast<int>(purlin.KonturPunkte.size() / 2), purlin.KonturPunkte.data());
        g3->SetStyle3D(colour, FALSE, "Arial", 14, 5.0f);
        g3->DrawExtrusion3D(Point3(x0, -h, y0).data(), Point3(x0, b + h, y0).data(), section, section, 0.0f);
    }
    g3->Refresh3D();
    if (AnchorsDrawn(d)) {
        d.DrawRoofAnchor3D(m_input, m_result, 0, 0, m.e, -1, f.results);
        d.DrawRoofAnchor3D(m_input, m_result, 0, b, m.e, -5, f.results);
    }
}

void CNotchSketch::Dimensions() {
    const double b = m.b, h = m.h;
    const std::string hText = Label(m.hStored, "%.0f", "h"), bText = Label(m.bStored, "%.0f", "b");
    const std::string bpText = Label(m.bpStored, "%.0f", "b"), hpText = Label(m.hpStored, "%.0f", "h");
    const bool known = f.keys.verify || f.results;
    const P2 foot = m.U0 - m.t * m.n;  // the perpendicular from U0 onto the underside
    if (g3) {
        g3->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        g3->SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
        const auto across = Point3(m.s, 0, -m.c);
        d.InputDimension3D(71, At(m.B, b), At(m.C, b), At(m.B + 10 * m.u, b), across, hText);
        d.InputDimension3D(72, At(m.C, 0), At(m.C, b), At(m.C + 10 * m.u, b), Point3(0, 1, 0), bText);
        d.InputDimension3D(74, At(m.U0, 0), At(foot, 0), Point3(m.U0.x - 15, -10, m.U0.y + 10), across,
                           known ? m.notchLabel : "?");
        d.InputDimension3D(75, At(m.U3, -h), At(m.U2, -h), At(m.U2, -h - 10), Point3(1, 0, 0), bpText);
        d.InputDimension3D(76, At(m.U1, -h), At(m.U2, -h), At(m.U2, -h - 10), Point3(0, 0, -1), hpText);
    }
    if (!g2) return;
    g2->SetPen(kDrawingBlack, 0, 0, FALSE);
    const auto dim = [&](int id, P2 a, P2 z, P2 offset, const std::string& label, short decimals = 0,
                         short side = 0) {
        g2->SetPickId(id, 2);
        g2->DrawDimension(a.x, a.y, z.x, z.y, offset.x, offset.y, 5, 5, label, decimals, FALSE, side);
    };
    const auto text2D = [](const std::string& label) {
        return label.rfind("%.", 0) == 0 ? std::string() : label;
    };
    dim(71, m.B, m.C, -10 * m.u, text2D(hText));
    if (f.native) {
        const P2 s = m.section;
        dim(71, {s.x + m.b, s.y}, {s.x + m.b, s.y + h}, {10, 0}, text2D(hText));
        dim(72, {s.x, s.y + h}, {s.x + m.b, s.y + h}, {0, -h - 10}, text2D(bText));
        g2->SetPickId(73, 2);
        g2->DrawLine(m.D.x, m.D.y, m.D.x + 20, m.D.y);
        g2->SetPen(kDrawingBlack, 0, 3, TRUE);
        const P2 tip = m.D + 20 * m.u;
        g2->DrawTriangle(m.D.x, m.D.y, m.D.x + 20, m.D.y, tip.x, tip.y);
    }
    // the depth's text beyond the foot, below the rafter: beyond the notch's corner it would
    // stand on the rafter, where it cannot be read
    if (known) {
        dim(74, m.U0, foot, -10 * m.u, text2D(m.notchLabel), 1, 1);
    } else {
        dim(74, m.U0, foot, -10 * m.u, "?", 0, 1);
    }
    dim(75, m.U3, m.U2, {0, -10}, text2D(bpText));
    dim(76, m.U1, m.U2, {10, 0}, text2D(hpText));
}

void CNotchSketch::AnchorLabel() {
    if (!f.results || !m.verifyAnchor || !g2) return;
    std::string text = ZVDOM_GetString(ZVDOM_FindFirstChild(m_result, "Anker"), "Typ");
    if (!f.native && f.keys.lists != 0 && f.keys.verify) text = "SPF170";
    g2->SetPen(kDrawingBlack, 0, 0, FALSE);
    g2->DrawText(3, m.e + 3, 0, 5, text);
}

void CNotchSketch::Loads() {
    const auto xy = [](P2 p) { return std::array<double, 2>{p.x, p.y}; };
    const SRafterEnd end{xy(m.u), xy(m.n), xy(0.5 * (m.B + m.C)), xy(m.C), xy(m.B), m.h, m.b};
    DrawRoofRafterLoads(d, end, {Load("N_A", "N"), Load("Q_A", "Q"), Load("M_A", "M")}, {77, 78, 79}, 15.0);
    const double b = m.b;
    // the anchoring forces at the notch: vertical above the rafter, horizontal left of the purlin
    const double av = Load("A_A", "Av"), ah = Load("A_Ah", "Ah");
    {
        const double dv = av >= 0 ? 10 : 28, sv = av >= 0 ? -1 : 1;
        const COLORREF colour = av != 0 ? kLoadRed : kLoadBlue;
        const P2 p = {m.t / (2 * m.s), m.h / m.c + m.e + dv};
        const std::string text = LoadText(av, "Av");
        if (g2) {
            g2->SetPickId(80, 2);
            g2->SetPen(colour, 0, 0, TRUE);
            g2->DrawArrow(static_cast<float>(p.x), static_cast<float>(p.y), 0, static_cast<float>(2 * sv), 15,
                          text);
        }
        if (g3) {
            g3->SetPickId3D(80, 0);
            g3->DrawArrow3D(At(p, b / 2).data(), Point3(0, 0, sv).data(), 3.0f, 15.0f, text);
        }
    }
    {
        const double dh = ah >= 0 ? 10 : 28, sh = ah >= 0 ? 1 : -1;
        const COLORREF colour = ah >= 0 ? kLoadBlue : kLoadRed;
        const P2 p = {-3 * m.hp - dh, m.e - m.t / (2 * m.c)};
        const std::string text = LoadText(ah, "Ah");
        if (g2) {
            g2->SetPickId(81, 2);
            g2->SetPen(colour, 0, 0, TRUE);
            g2->DrawArrow(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(2 * sh), 0, 15,
                          text);
        }
        if (g3) {
            g3->SetPickId3D(81, 0);
            g3->DrawArrow3D(At(p, b / 2).data(), Point3(sh, 0, 0).data(), 3.0f, 15.0f, text);
        }
    }
}

void CNotchSketch::Charts() {
    if (g2) g2->EndGroup();
    if (g3) g3->Refresh3D();
    if (!g2) return;
    const double y = std::min({m.A.y, m.B.y, m.C.y, m.D.y, m.U2.y}) - 50;
    const ZVHANDLE set = f.resultSet;
    int k = 0;
    const auto chart = [&](const char* title, std::initializer_list<double> values,
                           std::initializer_list<const char*> labels) {
        const std::vector<double> v(values);
        std::vector<std::string> l;
        for (const char* label : labels) l.push_back(DrawingText(label));
        d.DrawUtilisationChart(m.A.x + 75 * k, y, 25, 10, static_cast<int>(v.size()), v, DrawingText(title),
                               l, 15, 8);
        ++k;
    };
    chart("Sparren", {Result(set, "v46"), Result(set, "v47")}, {"Sigma", "Tau"});
    if (f.keys.verify) chart("Pressg. Sp.", {Result(set, "v30"), Result(set, "v34")}, {"vert.", "hor."});
    if (f.keys.verify && !m.steel)
        chart("Pressg. Pf.", {Result(set, "v32"), Result(set, "v36")}, {"vert.", "hor."});
    if (m.steel) chart("Flansch", {Result(set, "flrS"), Result(set, "flrT")}, {"Bieg.", "Schub"});
    if (m.verifyAnchor && f.loadCase == 0) {
        CFormedPartChoice anchor;
        anchor.ReadResult(m_result, "Anker");
        double u = RoofAnchorUtilisation(anchor);
        if (u <= 1) {
            const ZVHANDLE qz = ZVDOM_FindFirstChild(set, "QZ");
            u = std::max({u, Result(qz, "rel_R90d_H"), Result(qz, "rel_R90d_N")});
        }
        chart("Verank.", {u}, {"max."});
    }
    if (!f.native) {
        g2->SetPickId(0, 0);
        g2->SetPen(kDrawingWhite, 0, 0, FALSE);
        g2->DrawLine(0, y - 30, 10, y - 30);
    }
}

void CNotchSketch::Draw() {
    Read();
    if (g2) Members2D();
    if (g3) Members3D();
    if (g2) g2->EndGroup();
    if (f.dimensions && m.present) {
        Dimensions();
        AnchorLabel();
    }
    if (f.loads && m.present) Loads();
    if (f.results) Charts();
}

}  // namespace

void DrawRoofNotch(CAnschlussDraw& draw, const SRoofFrame& frame) {
    CNotchSketch(draw, frame).Draw();
}
