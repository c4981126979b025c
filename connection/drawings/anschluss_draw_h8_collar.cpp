// The collar-beam joint of a roof: reading the joint and its fastener groups, the geometry of
// the side view, the members in 2D and 3D and the fasteners of both groups. A size that is
// missing, or none a member can have, is drawn with a default and labelled with its letter;
// a pitch beyond the drawable range is drawn at its bound, so that no coordinate runs off.
#include "connection/drawings/anschluss_draw_h8_collar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "connection/design/design_helpers.h"
#include "framework/helpers/color_scheme.h"
#include "framework/values/cdouble.h"
#include "platform/vistrom/graph_error.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_collar_drawing {

namespace {

// Sizes and spacings beyond this (cm) belong to no roof member: a damaged position.
constexpr double kLargestSize = 1.0e4;

// A size as read that can be drawn; 0 for one that is missing or cannot be.
double Drawable(double value) {
    return std::isfinite(value) && value > 0 && value <= kLargestSize ? value : 0;
}

double OrDefault(double value, double fallback) {
    return value != 0 ? value : fallback;
}

// A spacing or edge distance the layout can be placed with; 0 in place of a damaged one.
void KeepDrawable(CDouble& value) {
    const double v = value.GetValue();
    if (!(std::isfinite(v) && std::abs(v) <= kLargestSize)) value = 0.0;
}

int Count(int n) {
    return std::clamp(n, 0, CVerbind::kMaxPerDirection);
}

int IntOf(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), -1, 1000));
}

void Polygon(CPlotarin2D& p, std::initializer_list<SPoint> points) {
    std::vector<double> xs, ys;
    for (const SPoint& q : points) {
        xs.push_back(q.x);
        ys.push_back(q.y);
    }
    p.DrawPolygon(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void Line(CPlotarin2D& p, SPoint a, SPoint b) {
    p.DrawLine(a.x, a.y, b.x, b.y);
}

void Face(CPlotarin3D& q, const float (&pts)[12]) {
    try {
        q.DrawPolygon3D(4, pts, TRUE);
    } catch (const CGraphError&) {
        // a face the graph cannot draw leaves a gap; the other faces follow
    }
}

// A face of four side-view points at the depth y.
void SideFace(CPlotarin3D& q, std::array<SPoint, 4> points, double y) {
    float pts[12];
    for (std::size_t i = 0; i < 4; ++i) {
        pts[3 * i] = static_cast<float>(points[i].x);
        pts[3 * i + 1] = static_cast<float>(y);
        pts[3 * i + 2] = static_cast<float>(points[i].y);
    }
    Face(q, pts);
}

// The face that the side-view edge a-b sweeps from depth y1 to y2.
void EdgeFace(CPlotarin3D& q, SPoint a, SPoint b, double y1, double y2) {
    const float pts[12] = {static_cast<float>(a.x), static_cast<float>(y1), static_cast<float>(a.y),
                           static_cast<float>(b.x), static_cast<float>(y1), static_cast<float>(b.y),
                           static_cast<float>(b.x), static_cast<float>(y2), static_cast<float>(b.y),
                           static_cast<float>(a.x), static_cast<float>(y2), static_cast<float>(a.y)};
    Face(q, pts);
}

// The depths a box of the 3D model spans.
struct SDepths {
    double y1, y2;
};

}  // namespace

CCollarSketch::CCollarSketch(CAnschlussDraw& drawing, const SRoofFrame& frame) : d(drawing), m_frame(frame) {}

void CCollarSketch::Draw() {
    m_kind = m_frame.kind < 0 ? -m_frame.kind : m_frame.kind;
    if (m_kind != 2 && m_kind != 32 && m_kind != 64) return;
    ReadJoint();
    LayOut();
    DrawSideView();
    if (m_kind == 2) DrawSection();
    DrawModel();
    DrawGroups();
    Annotate();
}

// Members, groups and the counts shown, in the order the groups need them.
void CCollarSketch::ReadJoint() {
    m_detail = m_frame.detailInput[kRoofCollar];
    const ZVHANDLE e = m_detail;
    m_taskK = IntOf(e, "BemAufK");
    m_taskS = IntOf(e, "BemAufS");
    m_twoPart = ZVDOM_GetInt(e, "Teile") != 0;
    m_withDetails = !m_frame.native || m_frame.keys.counts[kRoofCollar] != 0;
    // The groups read the diameter from the input unless the calculation chooses it.
    d.m_bNachweis = m_frame.keys.verify ? 1 : 0;
    d.BemAuf = {std::clamp(m_taskS, 0, 2), std::clamp(m_taskK, 0, 2)};
    CVerbind& g0 = d.Gruppen[0];
    CVerbind& g1 = d.Gruppen[1];
    g0.SetSystem(20);
    g1.SetSystem(20);
    const int first = m_twoPart ? 1 : 2;
    d.SetGroupMembers(0, first, 0);
    d.SetGroupMembers(1, first, 1);
    d.ReadMembers(e, kRoofMembers, kRoofCollarDetail, m_frame.results);
    if (!m_frame.native) ReadForeignStraps();
    // the sizes as read and as drawn
    const auto& m = d.Bauteile;
    m_read = {Drawable(m[0].b.GetValue()), Drawable(m[0].h.GetValue()), Drawable(m[1].b.GetValue()),
              Drawable(m[1].h.GetValue()), Drawable(m[2].b.GetValue()), Drawable(m[2].h.GetValue()),
              m[0].WinkG.GetValue()};
    if (!std::isfinite(m_read.alphaDeg)) m_read.alphaDeg = 0;
    g.bS = OrDefault(m_read.bS, 10);
    g.hS = OrDefault(m_read.hS, 20);
    g.bK = OrDefault(m_read.bK, m_twoPart ? 6 : 10);
    g.hK = OrDefault(m_read.hK, 18);
    g.bL = OrDefault(m_read.bL, 6);
    g.hL = OrDefault(m_read.hL, 12);
    g.alpha = RoofDrawnPitch(m_read.alphaDeg);
    g.t = std::tan(g.alpha);
    g.s = std::sin(g.alpha);
    g.c = std::cos(g.alpha);
    // the groups
    if (m_frame.native) {
        d.SetupGroup(0, 82, 0, 0, e, "");
        d.SetupGroup(1, 82, 0, 0, e, "");
    } else {
        ReadForeignGroups();
    }
    ReadShownGroups();
}

// Another program's groups: their materials, the fasteners from its lists or its group
// elements, and the spacings the picture places them with.
void CCollarSketch::ReadForeignGroups() {
    const ZVHANDLE e = m_detail;
    CVerbind& g0 = d.Gruppen[0];
    CVerbind& g1 = d.Gruppen[1];
    const auto& m = d.Bauteile;
    d.SetupGroup(0, 82, 0, 0, 0, "");
    d.SetupGroup(1, 82, 0, 0, 0, "");
    const std::string straps = m[2].Mat, collar = m[1].Mat, rafter = m[0].Mat;
    if (m_twoPart) {
        g0.SetMaterials(collar, rafter);
        g0.lad = m[1].b;
    } else {
        g0.SetMaterials(straps, rafter);
        g1.SetMaterials(straps, collar);
        g0.lad = m[2].b;
        g1.lad = m[2].b;
    }
    m_typeFromLists = ZVDOM_GetInt(e, "eipu") == 1;
    if (m_typeFromLists) {
        for (std::size_t k = 0; k < 2; ++k) {
            CVerbind& v = d.Gruppen[k];
            ReadCatalogueGroup(v, e, k == 0 ? kPointGroupKeys : kPointCollarGroupKeys, true);
            v.Anz = v.AnzF = v.AnzS = 0;
            v.m_nSteelGrade = 0;
            v.m_nConnectorBolt = 0;
        }
    } else {
        // the diameter is read unless the calculation is to choose it
        const bool designing = ZVDOM_GetInt(e, "Nachweis") == 0;
        g0.ReadData(e, 82, !(designing && m_taskS == 2), true);
        g1.ReadData(e, 83, !(designing && m_taskK == 2), true);
    }
    for (CVerbind* v : {&g0, &g1}) {
        v->CalcMinimumDistances(8);
        if (m_typeFromLists) {
            v->SetMinimumSpacingsForAngle();
        } else {
            v->ars = (g.hK - (v->AnzS - 1) * v->aus.GetValue()) / 2;
        }
        v->usb = 0.0;
        v->usd = 0.0;
        v->SetVersatz(0);
        v->SetPosition(0, 0, 0, true, true);
    }
}

// The counts shown, the spacings kept drawable and centred, and the members' labels.
void CCollarSketch::ReadShownGroups() {
    CVerbind& g0 = d.Gruppen[0];
    CVerbind& g1 = d.Gruppen[1];
    // the counts shown
    m_nF0 = Count(g0.AnzF);
    m_nS0 = Count(g0.AnzS);
    m_nF1 = Count(g1.AnzF);
    m_nS1 = Count(g1.AnzS);
    if (Designing() && !m_frame.results) {
        if (m_taskS == 1) m_nF0 = m_nS0 = 1;
        if (m_taskK == 1) m_nF1 = m_nS1 = 1;
    }
    if (Designing() && m_frame.results) ReadDesignedGroups();
    // what places and sizes the fasteners in the picture
    for (CVerbind* v : {&g0, &g1})
        for (CDouble* value :
             {&v->aup, &v->aus, &v->arp, &v->ars, &v->abr, &v->Radius, &v->usb, &v->usd, &v->lad})
            KeepDrawable(*value);
    // the rows centred in the collar beam's depth
    if (m_frame.native || m_typeFromLists) {
        g0.ars = (g.hK - (g0.AnzS - 1) * g0.aus.GetValue()) / 2;
        if (!m_twoPart) g1.ars = (g.hK - (g1.AnzS - 1) * g1.aus.GetValue()) / 2;
    }
    m_lbS = DimensionText(m_read.bS, "%.0f", "b");
    m_lhS = DimensionText(m_read.hS, "%.0f", "h");
    m_lbK = DimensionText(m_read.bK, "%.0f", "b");
    m_lhK = DimensionText(m_read.hK, "%.0f", "h");
    m_lbL = DimensionText(m_read.bL, "%.0f", "b");
    m_lhL = DimensionText(m_read.hL, "%.0f", "h");
}

// Another program's joint: the straps from its flat keys, of the collar beam's material.
void CCollarSketch::ReadForeignStraps() {
    const ZVHANDLE e = m_detail;
    CBauteil& straps = d.Bauteile[2];
    straps.b = ReadCDouble(e, "b_La");
    straps.h = ReadCDouble(e, "h_La");
    straps.Mat = d.Bauteile[1].Mat;
    straps.WinkG = 0.0;
    straps.WinkR = 0;
    d.UpdateMember(2, 0);
}

// What the calculation chose, by design task: spacings, counts or the diameter. A result set
// without the group's block leaves the group as the input gives it.
void CCollarSketch::ReadDesignedGroups() {
    const auto read = [&](CVerbind& group, const char* child, int task, int& nF, int& nS) {
        const ZVHANDLE v = ZVDOM_FindFirstChild(m_frame.resultSet, child);
        if (v == 0) return;
        if (task == 0) {
            group.aup = ZVDOM_GetDouble(v, "aup");
            group.aus = ZVDOM_GetDouble(v, "aus");
        } else if (task == 1) {
            nF = group.AnzF = DesignedCount(v, "AnzF");
            nS = group.AnzS = DesignedCount(v, "AnzS");
            group.Anz = group.AnzF * group.AnzS;
        } else if (task == 2) {
            const std::int64_t k = ZVDOM_GetInt(v, "Durchm");
            if (k >= 0 && k < static_cast<std::int64_t>(group.m_Diameters.size()))
                group.m_nDiameter = static_cast<int>(k);
        }
    };
    read(d.Gruppen[1], "VG_1", m_taskK, m_nF1, m_nS1);
    read(d.Gruppen[0], "VG_3", m_taskS, m_nF0, m_nS0);
}

void CCollarSketch::LayOut() {
    const CVerbind& g0 = d.Gruppen[0];
    const CVerbind& g1 = d.Gruppen[1];
    // the straps project beyond the rafter by the length group 1 needs, less what the slope
    // of the rafter's edge already gives them
    if (m_twoPart) {
        g.lS = 2 * g.hL;
    } else {
        const double arp1 = g1.arp.GetValue(), aup1 = g1.aup.GetValue(), aus1 = g1.aus.GetValue();
        g.lS = 2 * arp1 + (m_nF1 - 1) * aup1;
        if (g.lS <= 0) g.lS = 2 * g.hL;
        g.lS -= (g.hL / 2 - (m_nS1 - 1) * aus1 / 2) / g.t;
        if (CountsOpen(m_taskK)) g.lS += arp1;
        // on a flat rafter the correction would turn the straps back into it
        g.lS = std::max(g.lS, 0.0);
    }
    g.e = (g.hK - g.hL) / 2;
    g.u1 = g.hK + g.e;
    g.u2 = 2 * g.hK - g.e;
    g.xK1 = g.Inner(g.hK);
    g.xK2 = g.Inner(2 * g.hK);
    g.yT = 4 * g.hK;
    g.A[0] = {0, 0};
    g.A[1] = {g.yT / g.t, g.yT};
    g.A[2] = {g.yT / g.t + g.hS * g.s, g.yT - g.hS * g.c};
    g.A[3] = {g.hS * g.s, -g.hS * g.c};
    g.xE = std::max(g.xK2 + 1.5 * g.lS, g.A[2].x);
    g.xV = g.xE + 100;
    g.shift64 = g.hK / g.s;
    // group 0 about the rafter's axis at the collar beam's mid-depth
    m_xG0 = 1.5 * g.hK / g.t + 0.5 * g.hS / g.s - (m_nF0 - 1) * g0.aup.GetValue() / 2 - g0.arp.GetValue();
}

void CCollarSketch::DrawSideView() const {
    CPlotarin2D* p = d.View2D();
    if (!p) return;
    const double hK = g.hK, xo1 = g.Outer(hK), xo2 = g.Outer(2 * hK);
    if (m_kind == 2) {
        p->SetPen(theColorTable[8], 0, 0, FALSE);
        Polygon(*p, {g.A[0], g.A[1], g.A[2], g.A[3]});
    }
    // the collar beam, in the pen of the picture
    if (m_kind == 2) Polygon(*p, {{xo1, hK}, {g.xE, hK}, {g.xE, 2 * hK}, {xo2, 2 * hK}});
    if (m_kind == 32) Polygon(*p, {{xo1, hK}, {g.xK1, hK}, {g.xK2, 2 * hK}, {xo2, 2 * hK}});
    if (m_kind == 64)
        Polygon(*p, {{xo1 + g.shift64, hK}, {g.xE, hK}, {g.xE, 2 * hK}, {xo2 + g.shift64, 2 * hK}});
    p->SetPen(kDrawingBlack, 0, 0, FALSE);
    if (m_twoPart) {
        // the rafter's inner edge, hidden by the half in front
        d.DrawDashedLine(g.xK1, hK, g.xK2, 2 * hK, 5, static_cast<int>(kDrawingBlack));
        Line(*p, {xo1, hK}, {xo2, 2 * hK});
        Line(*p, {xo1, hK}, {g.xK1, hK});
        Line(*p, {xo2, 2 * hK}, {g.xK2, 2 * hK});
        return;
    }
    const SPoint o1{g.Outer(g.u1), g.u1}, o2{g.Outer(g.u2), g.u2};
    const double xR = g.StrapEnd();
    if (m_kind == 2 || m_kind == 32) {
        d.DrawDashedLine(g.Inner(g.u1), g.u1, g.Inner(g.u2), g.u2, 5, static_cast<int>(kDrawingBlack));
        Line(*p, {g.xK1, hK}, {g.Inner(g.u1), g.u1});
        Line(*p, {g.xK2, 2 * hK}, {g.Inner(g.u2), g.u2});
        Line(*p, o1, o2);
    }
    if (m_kind == 2 || m_kind == 64) {
        const double shift = m_kind == 64 ? g.shift64 : 0;
        Line(*p, {o1.x + shift, g.u1}, {xR, g.u1});
        Line(*p, {o2.x + shift, g.u2}, {xR, g.u2});
        Line(*p, {xR, g.u1}, {xR, g.u2});
    }
}

// Looking along the collar beam: the rafter cut across, the halves or the straps beside it.
void CCollarSketch::DrawSection() const {
    CPlotarin2D* p = d.View2D();
    if (!p) return;
    const double xV = g.xV, bS = g.bS, hK = g.hK, low = -g.hS * g.c;
    p->SetPen(theColorTable[8], 0, 0, FALSE);
    Polygon(*p, {{xV, low}, {xV, g.yT}, {xV + bS, g.yT}, {xV + bS, low}});
    // beside the rafter: the halves (hK to 2 hK) or the straps (u1 to u2), w thick
    const double w = m_twoPart ? g.bK : g.bL;
    const double y1 = m_twoPart ? hK : g.u1, y2 = m_twoPart ? 2 * hK : g.u2;
    Polygon(*p, {{xV - w, y1}, {xV - w, y2}, {xV, y2}, {xV, y1}});
    Polygon(*p, {{xV + bS, y1}, {xV + bS, y2}, {xV + bS + w, y2}, {xV + bS + w, y1}});
    p->SetPen(kDrawingBlack, 0, 0, FALSE);
    if (!m_twoPart) {
        // the collar beam's edges behind the rafter's section
        Line(*p, {xV, hK}, {xV + bS, hK});
        Line(*p, {xV, 2 * hK}, {xV + bS, 2 * hK});
    }
    Line(*p, {xV - w, y1}, {xV - w, y2});
    Line(*p, {xV + bS + w, y1}, {xV + bS + w, y2});
    Line(*p, {xV - w, y1}, {xV, y1});
    Line(*p, {xV + bS, y1}, {xV + bS + w, y1});
    Line(*p, {xV - w, y2}, {xV, y2});
    Line(*p, {xV + bS, y2}, {xV + bS + w, y2});
    Line(*p, {xV, hK}, {xV, 2 * hK});
    Line(*p, {xV + bS, hK}, {xV + bS, 2 * hK});
}

void CCollarSketch::DrawModel() const {
    CPlotarin3D* q = d.View3D();
    if (!q) return;
    q->SetStyle3D(theColorTable[8], FALSE, "Arial", 14, 0.0f);
    const auto& A = g.A;
    const double bS = g.bS, hK = g.hK;
    // the rafter, a prism bS wide
    SideFace(*q, {A[0], A[1], A[2], A[3]}, 0);
    SideFace(*q, {A[0], A[1], A[2], A[3]}, bS);
    EdgeFace(*q, A[0], A[1], 0, bS);
    EdgeFace(*q, A[2], A[3], 0, bS);
    EdgeFace(*q, A[0], A[3], 0, bS);
    EdgeFace(*q, A[2], A[1], 0, bS);
    // Two boxes of one side-view outline (bottom left, bottom right, top right, top left) at
    // two depths: their sides, bottoms, tops, right ends and sloping left ends.
    const auto boxes = [&](const std::array<SPoint, 4>& side, const SDepths& left, const SDepths& right,
                           bool outerOnly) {
        if (outerOnly) {
            SideFace(*q, side, left.y1);
            SideFace(*q, side, right.y2);
        } else {
            SideFace(*q, side, left.y1);
            SideFace(*q, side, left.y2);
            SideFace(*q, side, right.y2);
            SideFace(*q, side, right.y1);
        }
        for (const SDepths* b : {&left, &right}) {
            EdgeFace(*q, side[0], side[1], b->y1, b->y2);
            EdgeFace(*q, side[3], side[2], b->y1, b->y2);
        }
        for (const SDepths* b : {&left, &right}) {
            EdgeFace(*q, side[1], side[2], b->y1, b->y2);
            EdgeFace(*q, side[0], side[3], b->y1, b->y2);
        }
    };
    if (m_twoPart) {
        const std::array<SPoint, 4> side = {SPoint{g.Outer(hK), hK}, SPoint{g.xE, hK}, SPoint{g.xE, 2 * hK},
                                            SPoint{g.Outer(2 * hK), 2 * hK}};
        boxes(side, {-g.bK, 0}, {bS, bS + g.bK}, false);
        q->Refresh3D();
        return;
    }
    // the one-part collar beam starts at the rafter's inner edge
    const std::array<SPoint, 4> beam = {SPoint{g.xK1, hK}, SPoint{g.xE, hK}, SPoint{g.xE, 2 * hK},
                                        SPoint{g.xK2, 2 * hK}};
    SideFace(*q, beam, 0);
    SideFace(*q, beam, g.bK);
    EdgeFace(*q, beam[0], beam[1], 0, g.bK);
    EdgeFace(*q, beam[3], beam[2], 0, g.bK);
    EdgeFace(*q, beam[1], beam[2], 0, g.bK);
    // the straps on the rafter's faces; their inner faces are not seen
    const std::array<SPoint, 4> strap = {SPoint{g.Outer(g.u1), g.u1}, SPoint{g.StrapEnd(), g.u1},
                                         SPoint{g.StrapEnd(), g.u2}, SPoint{g.Outer(g.u2), g.u2}};
    boxes(strap, {-g.bL, 0}, {bS, bS + g.bL}, true);
}

// The fasteners of both groups, or where a group's number is still to be designed, the zone
// it will take.
void CCollarSketch::DrawGroups() {
    if (CPlotarin2D* p = d.View2D()) p->EndGroup();
    if (m_withDetails) {
        const double hK = g.hK, t = g.t, s = g.s, hS = g.hS;
        if (m_kind == 2 || m_kind == 32) {
            if (CountsOpen(m_taskS)) {
                DrawPlaceholder({SPoint{1.2 * hK / t + 0.2 * hS / s, 1.2 * hK},
                                 SPoint{1.2 * hK / t + 0.8 * hS / s, 1.2 * hK},
                                 SPoint{1.8 * hK / t + 0.8 * hS / s, 1.8 * hK},
                                 SPoint{1.8 * hK / t + 0.2 * hS / s, 1.8 * hK}},
                                m_twoPart ? g.bK : g.bL);
            } else {
                PlaceGroup(d.Gruppen[0], false);
            }
        }
        if (!m_twoPart && (m_kind == 2 || m_kind == 64)) {
            if (CountsOpen(m_taskK)) {
                const double x2 = g.xK2 + 2 * d.Gruppen[1].aus.GetValue();
                DrawPlaceholder({SPoint{g.xK2, 1.2 * hK}, SPoint{x2, 1.2 * hK}, SPoint{x2, 1.8 * hK},
                                 SPoint{g.xK2, 1.8 * hK}},
                                g.bL);
            } else {
                PlaceGroup(d.Gruppen[1], true);
            }
        }
    }
    if (CPlotarin2D* p = d.View2D()) p->EndGroup();
    if (CPlotarin3D* q = d.View3D()) q->Refresh3D();
}

void CCollarSketch::DrawPlaceholder(const std::array<SPoint, 4>& corners, double w) const {
    for (std::size_t i = 0; i < 4; ++i) {
        const SPoint a = corners[i], b = corners[(i + 1) % 4];
        d.DrawDashedLine(a.x, a.y, b.x, b.y, 5, static_cast<int>(kDrawingBlack));
    }
    CPlotarin3D* q = d.View3D();
    if (!q) return;
    for (const double y : {-w - 0.1, g.bS + w + 0.1}) {
        q->SetStyle3D(theColorTable[7], FALSE, "Arial", 14, 5.0f);
        SideFace(*q, corners, y);
    }
}

// Group 0 about the rafter's axis, its rows skewed along the rafter; group 1 from the straps'
// end back along the collar beam.
void CCollarSketch::PlaceGroup(CVerbind& group, bool collarSide) const {
    group.SetDrawParams(0, 0, 0, 1.0, FALSE);
    group.SetDrawColor(static_cast<int>(theColorTable[1]));
    group.SetTextColor(static_cast<int>(theColorTable[1]));
    group.SetAngles(0, collarSide ? 0 : g.alpha, true);
    group.CalcMinimumDistances(8);
    group.SetVersatz(0);
    if (collarSide) {
        group.SetPosition(g.StrapEnd(), 1.5 * g.hK, 0, false, true);
        group.SetMemberSize(true, g.bL, g.hL);
        group.SetMemberSize(false, g.bK, g.hK);
    } else {
        group.SetPosition(m_xG0, 1.5 * g.hK, 0, true, true);
        group.SetMemberSize(true, m_twoPart ? g.bK : g.bL, m_twoPart ? g.hK : g.hL);
        group.SetMemberSize(false, g.bS, g.hS);
    }
    group.DrawLayout(d.View2D(), static_cast<int>(theColorTable[2]));
    group.Draw3D(d.View3D(), -std::numbers::pi / 2, 0, -g.bS / 2, d.m_bGroupAxes);
}

std::string CCollarSketch::FastenerLabel(const CVerbind& group, int task) const {
    if (Designing() && !m_frame.results) {
        if (task == 2) return "?";
        if (task == 1) return "?*" + group.DiameterText();
    }
    return group.DiameterText();
}

std::string CCollarSketch::SpacingText3D(int task) const {
    return Designing() && !m_frame.results && task == 0 ? "?" : "%.1f";
}

std::string CCollarSketch::SpacingText2D(int task) const {
    return Designing() && !m_frame.results && task == 0 ? "?" : "";
}

void CCollarSketch::Pick(int id, int mode) const {
    if (CPlotarin2D* p = d.View2D()) p->SetPickId(id, mode);
}

void CCollarSketch::Dimension2D(double x1, double y1, double x2, double y2, double dx, double dy,
                                double textHeight, const std::string& text, short mode, short side) const {
    if (CPlotarin2D* p = d.View2D())
        p->DrawDimension(x1, y1, x2, y2, dx, dy, textHeight, 5, text, mode, FALSE, side);
}

double CCollarSketch::Load(const char* nativeKey, const char* foreignKey) const {
    const double v = ZVDOM_GetDouble(m_frame.loadElement, m_frame.native ? nativeKey : foreignKey);
    return std::isfinite(v) ? v : 0;
}

}  // namespace roof_collar_drawing

void DrawRoofCollar(CAnschlussDraw& draw, const SRoofFrame& frame) {
    roof_collar_drawing::CCollarSketch(draw, frame).Draw();
}
