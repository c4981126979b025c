// The ridge point: two rafters joined by a ridge strap (with or without a ridge board between
// their ends) or notched over a ridge purlin and held by roof anchors. Kind 1 is the sketch,
// kind 16 the fastener layout of the strap on the left rafter.
#include "connection/drawings/anschluss_draw_h8_ridge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "connection/design/roof_tasks.h"
#include "connection/design/verbind.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "framework/helpers/numeric_helpers.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_ridge_drawing {

namespace {

// Upper limit for each size that passes through DrawnSize: an input of 5000 is drawn as 1000,
// while its dimension text is still made from the value read.
constexpr double kMaxDrawnSize = 1000.0;
// Used for the board in both views and, halved, as the distance from the ridge axis at which
// RidgeGeometry takes yB. The outlines here do not use the board record's own b.
constexpr double kBoardWidth = 5.0;

using roof_sketch::Face3D;
using roof_sketch::Outline3D;
using roof_sketch::Polygon2D;
using Pt = roof_sketch::SketchPoint;

// Turns a non-finite input into 0, which DrawnSize then replaces by its substitute, so a NaN
// cannot spread through the geometry.
double ReadValue(const CDouble& v) {
    const double x = v.GetValue();
    return std::isfinite(x) ? x : 0.0;
}

// A notch depth as drawn: 2 where none is given.
double DrawnNotch(double t) {
    return DrawnSize(t, 2.0);
}

// A shape filled in the timber colour, then outlined.
void FilledOutlined(CPlotarin2D& g, const std::vector<Pt>& pts) {
    g.SetPen(theColorTable[8], 0, 0, FALSE);
    Polygon2D(g, pts);
    g.SetPen(kDrawingBlack, 0, 3, FALSE);
    Polygon2D(g, pts);
}

// The corners may come in either order: Purlin2D passes x2 smaller than x1 for the mask at the
// right notch.
void Rectangle2D(CPlotarin2D& g, double x1, double y1, double x2, double y2) {
    Polygon2D(g, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

// A member as the prism of its outline from depth y0 to y1; the edges listed in `skip`
// (edge i runs from point i to point i + 1) get no face.
void Prism3D(CPlotarin3D& g, const std::vector<Pt>& outline, double y0, double y1,
             std::initializer_list<std::size_t> skip) {
    Outline3D(g, outline, y0);
    Outline3D(g, outline, y1);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The skipped indices count edges in the order in which LeftOutline and RightOutline list
        // their points, so a point inserted there shifts the indices that Model3D passes.
        if (std::find(skip.begin(), skip.end(), i) != skip.end()) continue;
        Face3D(g, outline[i], outline[(i + 1) % outline.size()], y0, y1);
    }
}

// Draws one picture and is then discarded. Read fills the state st in three layers: values as read
// for the labels, drawn sizes with substitutes for missing ones, and the geometry derived from
// these. All drawing steps take their coordinates from st.g, so the 2D and 3D views agree. The
// origin is the lower end of the left rafter's upper edge, x runs to the right, heights run
// upwards, and the 3D depth starts at the left rafter's front face.
class CRidgeSketch {
public:
    CRidgeSketch(CAnschlussDraw& d, const SRoofFrame& f) : d(d), f(f) {}
    void Draw();

private:
    void Read();
    void ReadNative();
    void ReadForeign();
    void Counts();
    void Outlines2D();
    void HiddenEdges(CPlotarin2D& g);
    void Purlin2D(CPlotarin2D& g);
    void Model3D(CPlotarin3D& g);
    void Fasteners();
    void Zones();
    void Layouts();
    // One condition for both views, so the sketch and the model show or omit the anchors together.
    bool AnchorsAllowed() const { return (d.Norm == 1 || d.Norm == 2) && (d.NAD == 0 || d.NAD == 1); }
    std::vector<Pt> LeftOutline() const;
    std::vector<Pt> RightOutline() const;

    // Neither reference is owned. Drawing changes the member records and group 0 of d, while f is
    // only read.
    CAnschlussDraw& d;
    const SRoofFrame& f;
    ZVHANDLE m_detail = 0, m_result = 0;
    SRidgeState st;
    // Notch depths as read, before DrawnNotch substitutes 2. They stay 0 when ReadForeign finds a
    // strap.
    double m_tlRead = 0, m_trRead = 0;
};

std::vector<Pt> CRidgeSketch::LeftOutline() const {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& g = st.g;
    // Height at which the lower edge meets the ridge axis. Measured vertically, the rafter's depth
    // is h / cos: 20 at 30 degrees gives 23.09.
    const double ul = g.yA - s.hl / std::cos(s.al);
    if (s.strap) return {{0, 0}, {g.xA, g.yA}, {g.xA, ul}, {g.p1x, g.p1y}};
    // With a purlin the lower edge is interrupted by the notch: from the axis down to the seat,
    // along the seat to the purlin's corner (xP, yP), then vertically back to the lower edge. The
    // notch depth tl is square to the rafter, so it measures tl / sin horizontally and tl / cos
    // vertically.
    return {{0, 0},        {g.xA, g.yA},
            {g.xA, ul},    {g.xP + s.tl / std::sin(s.al), g.yP},
            {g.xP, g.yP},  {g.xP, g.yP - s.tl / std::cos(s.al)},
            {g.p1x, g.p1y}};
}

std::vector<Pt> CRidgeSketch::RightOutline() const {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& g = st.g;
    const double ur = g.yA - s.hr / std::cos(s.ar);
    const double xr = g.xP + s.bp;
    if (s.strap) return {{g.xE, g.yE}, {g.xA, g.yA}, {g.xA, ur}, {g.q1x, g.q1y}};
    // Mirrors the left outline point for point. The equal order lets Model3D leave out the same
    // edge numbers on both rafters.
    return {{g.xE, g.yE},  {g.xA, g.yA},
            {g.xA, ur},    {xr - s.tr / std::sin(s.ar), g.yP},
            {xr, g.yP},    {xr, g.yP - s.tr / std::cos(s.ar)},
            {g.q1x, g.q1y}};
}

// The order matters: the member records are reset, then filled by one of the two readers, then
// turned into drawn sizes, and only then can RidgeGeometry run. Each later step relies on st being
// complete.
void CRidgeSketch::Read() {
    m_detail = f.detailInput[kRoofRidge];
    m_result = f.detailResult[kRoofRidge];
    st.task = conndesign::RidgeDesignTask(ZVDOM_GetInt(m_detail, "BemAuf"));
    CVerbind& grp = d.Gruppen[0];
    grp.SetSystem(20);
    d.SetGroupMembers(0, 2, 0);
    // The records are this picture's working copies: a member missing now must not keep the
    // values of the picture drawn before.
    for (CBauteil& member : d.Bauteile) member.Reset();
    if (f.native)
        ReadNative();
    else
        ReadForeign();
    // Centre the rows of fasteners in the plate height.
    const double hs = ReadValue(d.Bauteile[2].h);
    // For example, a plate height of 20 with three rows 5 apart gives (20 - 10) / 2 = 5, so the
    // rows lie at 5, 10 and 15.
    grp.ars = (hs - (grp.AnzS - 1) * ReadValue(grp.aus)) / 2;

    const CBauteil &left = d.Bauteile[0], &right = d.Bauteile[1], &strap = d.Bauteile[2],
                   &purlin = d.Bauteile[kRoofRidgePurlin];
    // The values as read are kept beside the drawn sizes in st.s: the labels come from the former,
    // the outlines from the latter, so a substitute never appears as a dimension.
    st.blRead = ReadValue(left.b);
    st.hlRead = ReadValue(left.h);
    st.alRead = ReadValue(left.WinkG);
    st.arRead = ReadValue(right.WinkG);
    st.hrRead = ReadValue(right.h);
    st.bsRead = ReadValue(strap.b);
    st.hsRead = hs;
    const double brRead = ReadValue(right.b), bpRead = ReadValue(purlin.b), hpRead = ReadValue(purlin.h);
    SRidgeSizes& s = st.s;
    s.al = RoofDrawnPitch(st.alRead);
    s.ar = RoofDrawnPitch(st.arRead);
    s.bl = DrawnSize(st.blRead, 10);
    s.hl = DrawnSize(st.hlRead, 20);
    s.br = DrawnSize(brRead, 10);
    s.hr = DrawnSize(st.hrRead, 20);
    s.bs = DrawnSize(st.bsRead, 10);
    s.hs = DrawnSize(hs, 15);
    s.bp = DrawnSize(bpRead, 20);
    s.hp = DrawnSize(hpRead, 24);
    s.tl = DrawnNotch(m_tlRead);
    s.tr = DrawnNotch(m_trRead);
    s.strap = strap.Exist == 1;
    s.board = d.Bauteile[kRoofRidgeBoard].Exist == 1;
    st.steel = purlin.IsSteel();
    Counts();
    const auto label = [](double v, const char* letter) { return DimensionText(v, "%.0f", letter); };
    st.lbl = label(st.blRead, "b");
    st.lhl = label(st.hlRead, "h");
    st.lbr = label(brRead, "b");
    st.lhr = label(st.hrRead, "h");
    st.lbs = label(st.bsRead, "b");
    st.lhs = label(hs, "h");
    st.lbp = label(bpRead, "b");
    st.lhp = label(hpRead, "h");
    st.ltl = label(m_tlRead, "tv");
    st.ltr = label(m_trRead, "tv");
    grp.SetMemberSize(true, s.bs, s.hs);
    grp.SetMemberSize(false, s.bl, s.hl);
    grp.FillDiameterList(true, false);
    // Needs the drawn sizes and pitches and the board flag, which decides where the strap's upper
    // edge lies.
    st.g = RidgeGeometry(s);
    // Only a native position whose ridge key count is 0 goes without annotation, and Fasteners
    // then draws nothing.
    st.annotated = !f.native || f.keys.counts[kRoofRidge] != 0;
}

void CRidgeSketch::ReadNative() {
    d.ReadMembers(m_detail, kRoofMembers, kRoofRidgeDetail);
    d.SetupGroup(0, 81, 0, 0, m_detail, "");
    // The notch depths are input for a verification, or as long as there are no results. Once a
    // design has results, the calculated depths are taken from the two rafters' result nodes.
    if (f.keys.verify || !f.results) {
        m_tlRead = ZVDOM_GetDouble(m_detail, "Ausklink_links");
        m_trRead = ZVDOM_GetDouble(m_detail, "Ausklink_rechts");
    } else {
        m_tlRead = ZVDOM_GetDouble(ZVDOM_FindFirstChild(f.resultSet, "links"), "v38");
        m_trRead = ZVDOM_GetDouble(ZVDOM_FindFirstChild(f.resultSet, "rechts"), "v38");
    }
}

void CRidgeSketch::ReadForeign() {
    const ZVHANDLE in = f.input;
    d.ReadMembers(in, kRoofMembers, kRoofRidgeDetail, f.results);
    const CBauteil& left = d.Bauteile[0];
    // No strap means the purlin variant: only the notch depths are needed, and the function
    // returns before any fastener group is set up.
    if (d.Bauteile[2].Exist == 0) {
        if (f.keys.verify || !f.results) {
            m_tlRead = ZVDOM_GetDouble(in, "tvl");
            m_trRead = ZVDOM_GetDouble(in, "tvr");
        } else {
            m_tlRead = ZVDOM_GetDouble(ZVDOM_FindFirstChild(f.resultSet, "links"), "v38");
            m_trRead = ZVDOM_GetDouble(ZVDOM_FindFirstChild(f.resultSet, "rechts"), "v38");
        }
        return;
    }
    // the roof program's ridge keeps no alignment board: the straps' one is drawn
    CBauteil& board = d.Bauteile[kRoofRidgeBoard];
    // These values go into the member record. The drawn board takes its width from kBoardWidth and
    // its height from yB and yA, so changing them here does not alter the outline.
    board.b = 5.0;
    board.h = 25.0;
    board.Exist = 1;
    d.UpdateMember(2, 0);
    d.UpdateMember(kRoofRidgeBoard, 0);
    d.SetupGroup(0, 81, 0, 0, 0, "");
    CVerbind& grp = d.Gruppen[0];
    grp.SetMaterials(d.Bauteile[2].Mat, left.Mat);
    // A catalogue group brings no counts of its own into this picture: they are set to 0 after
    // reading, so that none remain from the group. Otherwise the fasteners are read from the
    // input.
    if (ZVDOM_GetInt(in, "eipu") == 1) {
        ReadCatalogueGroup(grp, in, kPointGroupKeys, true);
        grp.Anz = grp.AnzF = grp.AnzS = 0;
        grp.m_nSteelGrade = 0;
    } else {
        grp.ReadData(in, 81, ZVDOM_GetInt(in, "Nachweis") != 0, true);
    }
    // Comes after the materials and the fastener data have been set, since both are part of the
    // group's state at this point.
    grp.CalcMinimumDistances(8);
    grp.lad = ReadValue(d.Bauteile[2].b);
    grp.usb = 0.0;
    grp.usd = 0.0;
    grp.SetVersatz(0);
    grp.SetPosition(0, 0, 0, true, true);
}

void CRidgeSketch::Counts() {
    CVerbind& grp = d.Gruppen[0];
    const bool design = !f.keys.verify;
    // The number of fasteners is still to be calculated, so 1 by 1 is noted in st and the group
    // itself stays as read. Fasteners draws the permitted zones in this same case.
    if (design && !f.results && st.task == 1) {
        st.nF = st.nS = 1;
        return;
    }
    if (design && f.results) {
        const ZVHANDLE vg = ZVDOM_FindFirstChild(f.resultSet, "VG_0");
        if (st.task == 1) {
            // Task 1 designs the number of fasteners, so the counts come from the results and the
            // total is their product: 3 by 2 gives 6.
            grp.AnzF = DesignedCount(vg, "AnzF");
            grp.AnzS = DesignedCount(vg, "AnzS");
            grp.Anz = grp.AnzF * grp.AnzS;
        } else {
            // The other tasks take the diameter from the results. The clamp to between -1 and
            // 1048576 makes the 64-bit value fit an int before the cast.
            grp.m_nDiameter =
                static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(vg, "Durchm"), -1, 1 << 20));
        }
    }
    st.nF = grp.AnzF;
    st.nS = grp.AnzS;
}

// Either view may be absent, and each step checks for itself. The fasteners come after the
// outlines because the filled shapes would otherwise cover them.
void CRidgeSketch::Draw() {
    Read();
    Outlines2D();
    if (CPlotarin3D* g3 = d.View3D()) Model3D(*g3);
    if (CPlotarin2D* g2 = d.View2D()) g2->EndGroup();
    Fasteners();
    DrawRidgeNotes(d, f, st);
}

void CRidgeSketch::Outlines2D() {
    CPlotarin2D* g = d.View2D();
    if (!g) return;
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& p = st.g;
    const bool sketch = f.kind == 1;
    g->SetPickId(21, 0);
    // Only the sketch shows whole rafters. They are painted first and without notches, since the
    // strap, purlin and board drawn later cover them where they overlap.
    if (sketch) {
        const double ul = p.yA - s.hl / std::cos(s.al), ur = p.yA - s.hr / std::cos(s.ar);
        FilledOutlined(*g, {{0, 0}, {p.xA, p.yA}, {p.xA, ul}, {p.p1x, p.p1y}});
        FilledOutlined(*g, {{p.xE, p.yE}, {p.xA, p.yA}, {p.xA, ur}, {p.q1x, p.q1y}});
    }
    if (s.strap) {
        // A horizontal cut through the rafter is h / sin long: 20 at 30 degrees gives 40. Moving
        // the strap's left end by this length gives the rafter's lower edge, so the fastener
        // layout shows just the part of the plate lying on the left rafter.
        const double dl = s.hl / std::sin(s.al);
        if (sketch)
            FilledOutlined(*g, {{p.gT, p.yT}, {p.eT, p.yT}, {p.eS, p.yS}, {p.gS, p.yS}});
        else
            FilledOutlined(*g, {{p.gT, p.yT}, {p.gT + dl, p.yT}, {p.gS + dl, p.yS}, {p.gS, p.yS}});
        HiddenEdges(*g);
    } else {
        Purlin2D(*g);
    }
    if (sketch && s.board) {
        g->SetPen(theColorTable[8], 0, 0, FALSE);
        Rectangle2D(*g, p.xA - kBoardWidth / 2, p.yB, p.xA + kBoardWidth / 2, p.yA);
        g->SetPen(kDrawingBlack, 0, 3, FALSE);
        Rectangle2D(*g, p.xA - kBoardWidth / 2, p.yB, p.xA + kBoardWidth / 2, p.yA);
    }
    if (sketch && s.strap) {
        // The side view of the joint: the plates on either side of the right rafter.
        g->SetPen(theColorTable[8], 0, 0, FALSE);
        // The plates are bs thick and lie outside the rafter's width, which runs from xV to xV +
        // br. Heights are those of the main view, so both views line up.
        Rectangle2D(*g, p.xV - s.bs, p.yT, p.xV, p.yS);
        Rectangle2D(*g, p.xV + s.br, p.yT, p.xV + s.br + s.bs, p.yS);
        Rectangle2D(*g, p.xV, p.yA, p.xV + s.br, p.q1y);
        g->SetPen(kDrawingBlack, 0, 0, FALSE);
        g->DrawLine(p.xV, p.yA, p.xV + s.br, p.yA);
        g->DrawLine(p.xV, p.yT, p.xV, p.yS);
        g->DrawLine(p.xV + s.br, p.yT, p.xV + s.br, p.yS);
        g->DrawLine(p.xV, p.yE, p.xV + s.br, p.yE);
        d.DrawDashedLine(p.xV, p.yB, p.xV + s.br, p.yB, 5, kDrawingBlack);
    }
}

void CRidgeSketch::HiddenEdges(CPlotarin2D& /*g*/) {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& p = st.g;
    // Horizontal and vertical depths of the rafters, used to get from a point on an upper edge to
    // the lower edge at the same height or on the axis.
    const double dl = s.hl / std::sin(s.al), dr = s.hr / std::sin(s.ar);
    const double ul = p.yA - s.hl / std::cos(s.al), ur = p.yA - s.hr / std::cos(s.ar);
    // With a board the strap may reach above a rafter's lower edge on the ridge axis: the
    // hidden edges then end on the axis.
    const bool onAxis = p.yT > ul;
    const Pt leftEnd = onAxis ? Pt{p.xA, ul} : Pt{p.gT + dl, p.yT};
    const Pt rightEnd = onAxis ? Pt{p.xA, ur} : Pt{p.eT - dr, p.yT};
    d.DrawDashedLine(p.gS + dl, p.yS, leftEnd.x, leftEnd.y, 7, kDrawingBlack);
    // The fastener layout shows the left rafter alone, so the right edge and the axis belong to
    // the sketch only.
    if (f.kind != 1) return;
    d.DrawDashedLine(p.eS - dr, p.yS, rightEnd.x, rightEnd.y, 7, kDrawingBlack);
    // Shows the piece of plumb cut between two lower edges that meet the axis at different
    // heights. If both edges end at yT instead, the line has no length.
    d.DrawDashedLine(p.xA, leftEnd.y, p.xA, rightEnd.y, 3, kDrawingBlack);
}

void CRidgeSketch::Purlin2D(CPlotarin2D& g) {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& p = st.g;
    const CBauteil& purlin = d.Bauteile[kRoofRidgePurlin];
    if (!st.steel) {
        FilledOutlined(g, {{p.xP, p.yQ}, {p.xP + s.bp, p.yQ}, {p.xP + s.bp, p.yP}, {p.xP, p.yP}});
    } else {
        // The steel section does not fill the notches: they are masked.
        g.SetPen(kDrawingWhite, 0, 0, FALSE);
        // The notch is a triangle with its right angle at the purlin's corner. The rectangle over
        // its two short sides covers it, and the other half of the rectangle lies below the
        // rafter's lower edge.
        Rectangle2D(g, p.xP, p.yP, p.xP + s.tl / std::sin(s.al), p.yP - s.tl / std::cos(s.al));
        Rectangle2D(g, p.xP + s.bp, p.yP, p.xP + s.bp - s.tr / std::sin(s.ar), p.yP - s.tr / std::cos(s.ar));
    }
    if (AnchorsAllowed()) {
        d.DrawRoofAnchor2D(m_detail, m_result, p.xP, p.yP, 1, f.results);
        d.DrawRoofAnchor2D(m_detail, m_result, p.xP + s.bp, p.yP, 2, f.results);
    }
    if (!st.steel) return;
    // Both coordinate lists must supply each point, so the shorter one sets the count. With fewer
    // than three points no section is drawn, but the masks and anchors already are.
    const std::size_t n = std::min(purlin.KonturX.size(), purlin.KonturY.size());
    if (n < 3) return;
    std::vector<double> xs(n), ys(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The contour is mirrored in x for this view. The transform below then moves it to the
        // purlin's upper left corner, corrected by the section's offsets.
        xs[i] = -purlin.KonturX[i];
        ys[i] = purlin.KonturY[i];
    }
    g.SetTransform(p.xP + purlin.OffsetX, p.yP - purlin.OffsetY, 1, 0, 0, 1);
    g.SetPen(purlin.GetDrawColor(), 0, 0, FALSE);
    g.DrawPolygon(static_cast<int>(n), xs.data(), ys.data());
    g.SetPen(kDrawingBlack, 0, 3, FALSE);
    g.DrawPolygon(static_cast<int>(n), xs.data(), ys.data());
    // Back to the identity, otherwise whatever is drawn next in this view would be shifted by the
    // purlin's position.
    g.SetTransform(0, 0, 1, 0, 0, 1);
}

void CRidgeSketch::Model3D(CPlotarin3D& g) {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& p = st.g;
    g.SetStyle3D(theColorTable[8], FALSE, "Arial", 14, 0.0f);
    // The plumb cut on the ridge axis (edge 1) and the seat on the purlin (edge 3) stay open.
    if (s.strap) {
        // The left rafter sets the depth range 0 to bl. The right one starts at yR, so both share
        // the same middle plane even when their widths differ.
        Prism3D(g, LeftOutline(), 0, s.bl, {1});
        Prism3D(g, RightOutline(), p.yR, p.yR + s.br, {1});
    } else {
        Prism3D(g, LeftOutline(), 0, s.bl, {1, 3});
        Prism3D(g, RightOutline(), p.yR, p.yR + s.br, {1, 3});
    }
    if (s.board) {
        // Two opposite corners of the box, each as x, depth and height. The board runs 20 beyond
        // the left rafter's faces at both ends.
        const float c[6] = {static_cast<float>(p.xA - kBoardWidth / 2),
                            -20.0f,
                            static_cast<float>(p.yA),
                            static_cast<float>(p.xA + kBoardWidth / 2),
                            static_cast<float>(s.bl + 20),
                            static_cast<float>(p.yB)};
        g.DrawBox3D(c, TRUE, TRUE);
    }
    if (s.strap) {
        const std::vector<Pt> plate = {{p.gT, p.yT}, {p.eT, p.yT}, {p.eS, p.yS}, {p.gS, p.yS}};
        // One plate in front of the left rafter, from -bs to 0, and one behind it, from bl to bl +
        // bs.
        for (const double y0 : {-s.bs, s.bl}) {
            Outline3D(g, plate, y0);
            Outline3D(g, plate, y0 + s.bs);
            Face3D(g, plate[0], plate[1], y0, y0 + s.bs);
            Face3D(g, plate[2], plate[3], y0, y0 + s.bs);
        }
        // The sloping ends of the strap lie in the planes of the rafters' upper edges, so one face
        // spans both plates and the space between them.
        Face3D(g, plate[3], plate[0], -s.bs, s.bl + s.bs);
        Face3D(g, plate[1], plate[2], -s.bs, s.bl + s.bs);
    } else if (!st.steel) {
        const float c[6] = {static_cast<float>(p.xP),      -20.0f,
                            static_cast<float>(p.yP),      static_cast<float>(p.xP + s.bp),
                            static_cast<float>(s.bl + 20), static_cast<float>(p.yQ)};
        g.DrawBox3D(c, TRUE, TRUE);
    } else {
        const CBauteil& purlin = d.Bauteile[kRoofRidgePurlin];
        g.SetPickId3D(0, static_cast<int>(d.Bauteile[1].GetDrawColor()));
        // Here the contour is a single list of x and y in turn, hence two entries per point.
        const std::size_t n = purlin.KonturPunkte.size() / 2;
        if (n >= 3) {
            const int id = g.DefineProfile3D(static_cast<int>(n), purlin.KonturPunkte.data());
            g.SetStyle3D(purlin.GetDrawColor(), FALSE, "Arial", 14, 5.0f);
            const auto a = Point3(p.xP + purlin.OffsetX, -20, p.yP - purlin.OffsetY);
            const auto b = Point3(p.xP + purlin.OffsetX, s.bl + 20, p.yP - purlin.OffsetY);
            // An id of 0 means there is no profile to extrude, and the steel purlin is then left
            // out of the model.
            if (id != 0) g.DrawExtrusion3D(a.data(), b.data(), id, id, 0.0f);
        }
    }
    if (!s.strap && AnchorsAllowed()) {
        d.DrawRoofAnchor3D(m_detail, m_result, p.xP, 0, p.yP, 1, f.results);
        d.DrawRoofAnchor3D(m_detail, m_result, p.xP + s.bp, 0, p.yP, 2, f.results);
        d.DrawRoofAnchor3D(m_detail, m_result, p.xP, s.bl, p.yP, 5, f.results);
        d.DrawRoofAnchor3D(m_detail, m_result, p.xP + s.bp, p.yR + s.br, p.yP, 6, f.results);
    }
    g.Refresh3D();
}

// Does nothing without a strap. While the number is still to be designed the zones are drawn. In
// the other cases the actual layout is drawn, provided the group has a list of diameters.
void CRidgeSketch::Fasteners() {
    if (!st.s.strap || !st.annotated) return;
    if (!f.keys.verify && !f.results && st.task == 1)
        Zones();
    else if (!d.Gruppen[0].m_Diameters.empty())
        Layouts();
    if (CPlotarin2D* g2 = d.View2D()) g2->Refresh();
}

// Where the calculation may place the fasteners: between 20 % and 80 % of the plate height
// and of each rafter's depth.
void CRidgeSketch::Zones() {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& p = st.g;
    // With a plate 15 high, 3 is kept free at the top and bottom, so the zone is 9 high.
    const double z1 = p.yS + 0.2 * (p.yT - p.yS), z2 = p.yT - 0.2 * (p.yT - p.yS);
    // These give the x of the rafters' upper edges at height y. The zones are measured inwards
    // from there, to the right on the left rafter and to the left on the right one.
    const auto xl = [&](double y) { return p.xA - (p.yA - y) / std::tan(s.al); };
    const auto xr = [&](double y) { return p.xA + (p.yA - y) / std::tan(s.ar); };
    // Shares of the horizontal cut equal shares of the depth square to the rafter, so 0.2 and 0.8
    // of it give lines parallel to the edges.
    const double dl = s.hl / std::sin(s.al), dr = s.hr / std::sin(s.ar);
    const std::array<std::vector<Pt>, 2> zones = {std::vector<Pt>{{xl(z1) + 0.2 * dl, z1},
                                                                  {xl(z1) + 0.8 * dl, z1},
                                                                  {xl(z2) + 0.8 * dl, z2},
                                                                  {xl(z2) + 0.2 * dl, z2}},
                                                  std::vector<Pt>{{xr(z1) - 0.2 * dr, z1},
                                                                  {xr(z1) - 0.8 * dr, z1},
                                                                  {xr(z2) - 0.8 * dr, z2},
                                                                  {xr(z2) - 0.2 * dr, z2}}};
    for (const auto& zone : zones) {
        for (std::size_t i = 0; i < zone.size(); ++i) {
            const Pt a = zone[i], b = zone[(i + 1) % zone.size()];
            d.DrawDashedLine(a.x, a.y, b.x, b.y, 5, kDrawingBlack);
        }
    }
    CPlotarin3D* g3 = d.View3D();
    if (!g3) return;
    for (const auto& zone : zones) {
        // The outlines stand 0.1 clear of the plates' outer faces, so that they do not coincide
        // with those faces.
        for (const double y : {-s.bs - 0.1, s.bl + s.bs + 0.1}) {
            g3->SetStyle3D(theColorTable[7], FALSE, "Arial", 14, 5.0f);
            Outline3D(*g3, zone, y);
        }
    }
}

// One group object serves both rafters and both views, so size, angle, spacings and position are
// set anew before each drawing and the order of calls matters. After a sketch the group is left
// with the right rafter's size and angle.
void CRidgeSketch::Layouts() {
    const SRidgeSizes& s = st.s;
    const SRidgeGeometry& p = st.g;
    CVerbind& grp = d.Gruppen[0];
    CPlotarin2D* g2 = d.View2D();
    CPlotarin3D* g3 = d.View3D();
    const double y = p.yS + s.hs / 2;
    grp.SetDrawParams(0, 0, 0, 1.0, TRUE);
    grp.SetSystem(20);
    grp.SetDrawColor(static_cast<int>(theColorTable[1]));
    grp.SetTextColor(static_cast<int>(theColorTable[1]));
    grp.SetMemberSize(true, s.bs, s.hs);
    grp.SetMemberSize(false, s.bl, s.hl);
    grp.SetAngles(0, s.al, true);
    grp.CalcMinimumDistances(8);
    // A position of this module keeps its own spacings: they are the ones the calculation used
    // and the document lists. The roof module's point gives none, and takes the minima.
    const double alongKept = ReadValue(grp.aup), acrossKept = ReadValue(grp.aus),
                 edgeAcrossKept = ReadValue(grp.ars);
    // Has to run after each change of angle, because the minimum spacings depend on it. A native
    // position then gets back its three kept values, while the edge distance arp stays as the
    // group has set it.
    const auto spacings = [&] {
        grp.SetMinimumSpacingsForAngle();
        if (!f.native) return;
        grp.aup = alongKept;
        grp.aus = acrossKept;
        grp.ars = edgeAcrossKept;
    };
    spacings();
    // Centres the row on the part of the plate over the left rafter. The first term is the middle
    // of that parallelogram; half the row's length and the edge distance are taken off. With three
    // fasteners 6 apart and arp 4, x0 lies 6 + 4 = 10 left of the middle. The spacings must be
    // settled first.
    const double x0 = (p.gS + p.gT + s.hl / std::sin(s.al)) / 2 - (grp.AnzF - 1) / 2.0 * ReadValue(grp.aup) -
                      ReadValue(grp.arp);
    grp.SetVersatz(0);
    grp.SetPosition(x0, y, 0, true, true);
    if (g2) grp.DrawLayout(g2, static_cast<int>(theColorTable[2]));
    // The 3D drawing takes x negated and the side flag reversed, so the position is set again. The
    // 2D layout has to be drawn before this.
    grp.SetPosition(-x0, y, 0, false, true);
    if (g3) grp.Draw3D(g3, std::numbers::pi / 2, std::numbers::pi, -s.bl / 2, d.m_bGroupAxes);
    if (f.kind != 1) return;
    grp.SetMemberSize(false, s.br, s.hr);
    grp.SetAngles(0, s.ar, true);
    grp.CalcMinimumDistances(8);
    spacings();
    grp.SetVersatz(0);
    // The mirror image of x0: the right rafter's lower edge lies to the left of its upper edge,
    // and the group starts at the right and runs back towards the axis.
    const double x1 = (p.eS + p.eT - s.hr / std::sin(s.ar)) / 2 + (grp.AnzF - 1) / 2.0 * ReadValue(grp.aup) +
                      ReadValue(grp.arp);
    grp.SetPosition(x1, y, 0, false, true);
    if (g2) grp.DrawLayout(g2, static_cast<int>(theColorTable[2]));
    grp.SetPosition(-x1, y, 0, true, true);
    if (g3) grp.Draw3D(g3, std::numbers::pi / 2, std::numbers::pi, -s.bl / 2, d.m_bGroupAxes);
}

}  // namespace

// Zero, negative and non-finite sizes give the substitute, so a positive substitute guarantees a
// positive result. RidgeGeometry relies on this for member sizes.
double DrawnSize(double value, double substitute) {
    if (!std::isfinite(value) || value <= 0) return substitute;
    return std::min(value, kMaxDrawnSize);
}

// Calculates all points from drawn sizes only. Both pitches are in radians and must lie strictly
// between 0 and 90 degrees, since their sines, cosines and tangents are divisors. The local tl and
// tr are tangents, whereas s.tl and s.tr are notch depths.
SRidgeGeometry RidgeGeometry(const SRidgeSizes& s) {
    SRidgeGeometry g;
    const double sl = std::sin(s.al), cl = std::cos(s.al), tl = std::tan(s.al);
    const double sr = std::sin(s.ar), cr = std::cos(s.ar), tr = std::tan(s.ar);
    // Makes the flatter rafter rise by twice the plate height plus 10. A plate of 15 at 30 degrees
    // gives 2 * 25 / 0.5 = 100, a rise of 50.
    g.L = 2 * (10 + s.hs) / std::min(sl, sr);
    // A steep or deep rafter's plumb cut reaches further down than a rafter of that length:
    // each rafter is drawn at least so long that its lower edge keeps half of it.
    g.L = std::max({g.L, 2 * s.hl * tl, 2 * s.hr * tr});
    g.xA = g.L * cl;
    g.yA = g.L * sl;
    g.xE = g.xA + g.L * cr;
    g.yE = g.yA - g.L * sr;
    // The lower corner of the rafter's end, which is cut square to its axis, hence h turned by the
    // pitch.
    g.p1x = s.hl * sl;
    g.p1y = -s.hl * cl;
    g.q1x = g.xE - s.hr * sr;
    g.q1y = g.yE - s.hr * cr;
    // The rafters' lower edges 2.5 left and right of the ridge axis.
    const double ul = g.yA - s.hl / cl, ur = g.yA - s.hr / cr;
    g.yB = std::max(ul - kBoardWidth / 2 * tl, ur - kBoardWidth / 2 * tr);
    // With a board the strap begins at the board's lower edge. Without one it begins at the lower
    // of the two points where the rafters' lower edges meet the axis, so it stays below both.
    g.yT = s.board ? g.yB : std::min(ul, ur);
    g.yS = g.yT - s.hs;
    // The strap's corners lie on the rafters' upper edges at heights yT and yS, which makes the
    // plate a trapezium, wider at the bottom.
    g.gT = g.xA - (g.yA - g.yT) / tl;
    g.eT = g.xA + (g.yA - g.yT) / tr;
    g.gS = g.xA - (g.yA - g.yS) / tl;
    g.eS = g.xA + (g.yA - g.yS) / tr;
    // The purlin's upper corners lie in the notches, tl and tr square to the rafters above
    // their lower edges.
    const double depth = (s.bp - s.tl / sl - s.tr / sr + s.hl / sl + s.hr / sr) / (1 / tl + 1 / tr);
    g.yP = g.yA - depth;
    g.yQ = g.yP - s.hp;
    g.xP = g.xA - s.tl / sl - (ul - g.yP) / tl;
    // Places the side view to the right of the right rafter's foot, at a distance equal to the
    // left rafter's horizontal length.
    g.xV = g.xA + g.xE;
    // Centres the right rafter on the left one: widths 10 and 8 give 1, so it runs from 1 to 9. It
    // is negative when the right rafter is the wider one.
    g.yR = (s.bl - s.br) / 2;
    return g;
}

}  // namespace roof_ridge_drawing

// Each call builds a new sketch object, so no sizes or geometry carry over from the previous
// picture. Both arguments need to live only for the duration of the call.
void DrawRoofRidge(CAnschlussDraw& draw, const SRoofFrame& frame) {
    roof_ridge_drawing::CRidgeSketch(draw, frame).Draw();
}
