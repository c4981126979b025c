// The rafter foot: the rafter seated on the eaves purlin with a cleat against the purlin's
// uphill face (and, when notched, a step in the rafter's underside bearing on the cleat), two
// fasteners through rafter and cleat, the support block, a cross-section of the rafter, the
// dimensions, the loads of one load case and the utilisation charts.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/design/verbind.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"
#include "connection/drawings/anschluss_draw_h8_ridge.h"
#include "framework/helpers/color_scheme.h"
#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/string_path_helpers.h"
#include "framework/values/cdouble.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_foot_drawing {

namespace {

using roof_ridge_drawing::DrawnSize;

using roof_sketch::Face3D;
using roof_sketch::Outline3D;
using roof_sketch::Polygon2D;
using V = roof_sketch::SketchPoint;

// A NaN or infinite attribute becomes 0, the same value that stands for a missing one, so it
// cannot spread through the geometry into every point.
double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The height of the dimensions' texts, and the room a text beside a dimension line takes across
// it where the printed picture grows the text to twice that height, with a blank.
constexpr double kTextHeight = 5.0;
constexpr double kTextRoom = 1.5 * kTextHeight + 1.0;

// A step or cleat depth: never negative, at most the drawable size.
double Depth(double v) {
    // Finite comes first because std::clamp hands a NaN through unchanged: its comparisons with
    // both limits are false.
    return std::clamp(Finite(v), 0.0, 1000.0);
}

// Draws one rafter foot in a frame tied to the slope: O is the uphill end of the cleat's contact
// with the rafter's underside, u points uphill and n square to it, upwards. Read fixes all sizes
// and points once, and the drawing methods take them from the members. The object keeps references
// to the drawing and the frame, so both must outlive it.
class CFootSketch {
public:
    CFootSketch(CAnschlussDraw& d, const SRoofFrame& f) : d(d), f(f) {}
    void Draw();

private:
    void Read();
    void PrepareGroup();
    void Outlines2D(CPlotarin2D& g);
    void Model3D(CPlotarin3D& g);
    void Fasteners();
    void Dimensions();
    void StepOrCleat(bool& step3D, bool& cleat3D, bool& step2D, bool& cleat2D) const;
    void FastenerLabel();
    void Loads();
    void Charts();
    std::vector<V> Block() const;
    double BlockReach() const;
    // A point given in the slope's own axes, measured from O; u and n must be set before the first
    // call.
    V At(double along, double across) const { return along * u + across * n; }

    CAnschlussDraw& d;
    const SRoofFrame& f;
    ZVHANDLE m_detail = 0;
    // Stored values (0 when missing) and the values drawn.
    double m_tvRead = 0, m_hoRead = 0, m_a1Read = 0, m_a2Read = 0, m_lRead = 0;
    double m_bRead = 0, m_hRead = 0, m_bpRead = 0, m_hpRead = 0;
    // At least one of tv (the rafter's step) and ho (the depth of the cleat's uphill end where
    // there is no step) is 0, so 2 * tv + ho gives that end's depth in either case.
    double alpha = 0, b = 0, h = 0, bp = 0, hp = 0, a1 = 0, a2 = 0, l = 0, tv = 0, ho = 0, w = 0;
    // Without m_present the members' outlines and, with results, the charts are still drawn, but
    // no fasteners, dimensions or loads.
    bool m_notched = false, m_present = false;
    // R0 to R5 outline the rafter, P1 to P4 the purlin, P4-O-K-P3 the cleat, and S2 to S4 complete
    // the support block below P1 and P2.
    V u, n, O, R0, R1, R2, R3, R4, R5, P1, P2, P3, P4, K, S2, S3, S4;
    std::array<V, 4> m_section;  // top left, top right, bottom right, bottom left
    std::string lb, lh, lbp, lhp, ll, ltv, lho, la1, la2;
};

// The members are reset and then read again, so their sizes and pitch must be taken after
// ReadMembers. Stored values are kept beside the drawn ones: the labels tell what was entered,
// while the geometry needs sizes that can be drawn.
void CFootSketch::Read() {
    m_detail = f.detailInput[kRoofFoot];
    for (CBauteil& member : d.Bauteile) member.Reset();
    d.SetGroupMembers(0, 1, 0);
    const CBauteil& rafter = d.Bauteile[0];
    d.ReadMembers(m_detail, kRoofMembers, kRoofFootDetail, f.results);
    m_tvRead = Finite(ZVDOM_GetDouble(m_detail, "tv"));
    m_hoRead = Finite(ZVDOM_GetDouble(m_detail, "ho"));
    m_a1Read = Finite(ZVDOM_GetDouble(m_detail, "a1"));
    m_a2Read = Finite(ZVDOM_GetDouble(m_detail, "a2"));
    m_lRead = Finite(ZVDOM_GetDouble(m_detail, "l"));
    // A native detail is notched when it stores a step depth; any other input says so by its own
    // flag "ver".
    m_notched = f.native ? m_tvRead != 0 : ZVDOM_GetInt(f.input, "ver") != 0;
    m_present = !f.native || f.keys.counts[kRoofFoot] != 0;
    m_bRead = Finite(rafter.b.GetValue());
    m_hRead = Finite(rafter.h.GetValue());
    m_bpRead = Finite(d.Bauteile[1].b.GetValue());
    m_hpRead = Finite(d.Bauteile[1].h.GetValue());

    alpha = RoofDrawnPitch(Finite(rafter.WinkG.GetValue()));
    b = DrawnSize(m_bRead, 10);
    h = DrawnSize(m_hRead, 20);
    bp = DrawnSize(m_bpRead, 14);
    hp = DrawnSize(m_hpRead, 14);
    a1 = DrawnSize(m_a1Read, 10);
    a2 = DrawnSize(m_a2Read, 10);
    // Fasteners divides by l, so the drawn length must not be 0.
    l = DrawnSize(m_lRead, 30);
    // Never narrower than the horizontal run of the purlin's lower face, so S3 cannot come to lie
    // to the right of P1. With bp = 14 and a pitch of 30° that run is 7, and the minimum of 24
    // holds.
    w = std::max(24.0, bp * std::sin(alpha));
    // A design run draws a step whatever the input says, with the calculated depth once there are
    // results. A verification draws the stored step or, without a notch, the cleat's end depth.
    if (!f.keys.verify || m_notched) {
        ho = 0;
        tv =
            !f.keys.verify && f.results ? Depth(ZVDOM_GetDouble(f.resultSet, "v52")) : DrawnSize(m_tvRead, 3);
    } else {
        tv = 0;
        ho = DrawnSize(m_hoRead, 3);
    }
    const auto label = [](double v, const char* letter) { return DimensionText(v, "%.0f", letter); };
    lb = label(m_bRead, "b");
    lh = label(m_hRead, "h");
    lbp = label(m_bpRead, "b");
    lhp = label(m_hpRead, "h");
    // Input that is not native shows its length only when both a1 and a2 are stored; otherwise 0
    // is passed on, as for a missing value.
    ll = label(f.native || (m_a1Read != 0 && m_a2Read != 0) ? m_lRead : 0, "l");
    ltv = label(m_tvRead, "e");
    lho = label(m_hoRead, "h");
    la1 = label(m_a1Read, "a1");
    la2 = label(m_a2Read, "a2");

    u = {std::cos(alpha), std::sin(alpha)};
    n = {-std::sin(alpha), std::cos(alpha)};
    O = {0, 0};
    // Uphill of O the underside lies tv lower, so the rafter has its full height there and h - tv
    // over cleat and purlin. With h = 20, tv = 3, hp = 14 and l = 30, R0 is At(-74, 17), R2 is
    // At(30, -3) and R5 is At(-74, 0).
    R0 = At(-(hp + 2 * l), h - tv);
    R1 = At(l, h - tv);
    R2 = At(l, -tv);
    R3 = At(0, -tv);
    R4 = O;
    R5 = At(-(hp + 2 * l), 0);
    // The purlin is turned with the slope: hp runs along the rafter and bp square to it. P4 ends
    // up at At(-l, 0), which leaves exactly l for the cleat between purlin and O.
    P1 = At(-(hp + l), 0);
    P2 = P1 - bp * n;
    P3 = P2 + hp * u;
    P4 = P1 + hp * u;
    // The cleat's end face is twice as deep as the step, so the step bears on its upper half.
    K = At(0, -(2 * tv + ho));
    S2 = P2 - V{0, 20};
    S3 = S2 - V{w, 0};
    // S4 lies on the slope line continued downhill from P1. With bp = 14, w = 24 and 30° it is 17
    // to the left of P1 and 9.8 below it.
    S4 = {S3.x, P1.y - (w - bp * std::sin(alpha)) * std::tan(alpha)};
    const V corner{R2.x + 1.5 * l * std::cos(alpha), R2.y};
    m_section = {V{corner.x, corner.y + h}, V{corner.x + b, corner.y + h}, V{corner.x + b, corner.y}, corner};
}

// Needs the stored values and the members from Read. The diameter list has to be filled before the
// designed diameter is looked up, since m_nDiameter is an index into that list.
void CFootSketch::PrepareGroup() {
    CVerbind& grp = d.Gruppen[0];
    const CBauteil& rafter = d.Bauteile[0];
    if (f.native) {
        // The stored values are used here, not the drawn ones, so a default made for the sketch
        // does not enter the group's minimum distances.
        grp.SetMemberSize(true, m_notched ? 2 * m_tvRead : m_hoRead, rafter.b.GetValue());
        d.SetupGroup(0, 83, 0, 1, m_detail, "");
        grp.SetMaterials(rafter.Mat, rafter.Mat);
        grp.CalcMinimumDistances(8);
        grp.SetMinimumSpacingsForAngle();
        grp.aup = m_a2Read;
        grp.arp = m_a1Read;
        grp.FillDiameterList(f.keys.verify, false);
        if (!f.keys.verify && f.results) {
            const std::string chosen = ZVDOM_GetString(f.resultSet, "v14");
            grp.m_nDiameter = FindStringNoCase(&grp.m_Diameters, &chosen);
        }
    } else {
        const ZVHANDLE in = f.input;
        // Clamped while still 64 bits wide, so that an oversized or negative entry cannot wrap in
        // the cast to int.
        const auto index = [&](const char* key) {
            return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(in, key), 0, 1 << 20));
        };
        grp.SetMemberSize(true, 4, rafter.b.GetValue());
        d.SetupGroup(0, 83, 0, 1, in, "");
        grp.SetMaterials(rafter.Mat, rafter.Mat);
        ReadCatalogueGroup(grp, in, kPointFootGroupKeys, f.keys.verify);
        grp.Anz = 2;
        grp.AnzF = 2;
        grp.AnzS = 1;
        grp.CalcMinimumDistances(8);
        grp.SetMinimumSpacingsForAngle();
        grp.aup = ReadCDouble(in, "a2");
        grp.arp = ReadCDouble(in, "a1");
        grp.m_nSteelGrade = index("Fest");
        grp.lad = 0.0;
        grp.usb = 0.0;
        grp.usd = 0.0;
        // "SiBo" is the bolt of a connector, as the calculation reads it (the group's "dSB")
        grp.m_nWasher = 0;
        grp.m_nConnectorBolt = index("SiBo");
        grp.SetVersatz(0);
        grp.SetPosition(0, 0, 0, true, true);
    }
    grp.FillKindList(83);
}

// The support block under the purlin: five corners, or four where the slope line through P1
// reaches the block's bottom within its width (steep pitches).
std::vector<V> CFootSketch::Block() const {
    // With bp = 14 at 30°, S4 is 9.8 and S3 32.1 below P1, which gives five corners. At 70° S4
    // would be 29.8 below but the bottom only 24.8, so the slope line ends on the bottom 9.0 to
    // the left of P1. Model3D relies on this order of corners and on the count.
    if (S4.y >= S3.y) return {P1, P2, S2, S3, S4};
    return {P1, P2, S2, V{P1.x + (S2.y - P1.y) / std::tan(alpha), S2.y}};
}

// How far the support block reaches downhill along the rafter from the purlin's downhill face.
double CFootSketch::BlockReach() const {
    double reach = 0;
    // Each corner's distance from P1 is projected on the downhill direction; P1 itself gives 0.
    // With bp = 14 at 30° the farthest corner is S3 at 30.8, which puts the purlin's width
    // dimension 39.3 from the purlin.
    for (const V& corner : Block())
        reach = std::max(reach, (P1.x - corner.x) * u.x + (P1.y - corner.y) * u.y);
    return reach;
}

// Later shapes cover earlier ones, so the purlin follows the block and the black contact lines
// follow the fills they border.
void CFootSketch::Outlines2D(CPlotarin2D& g) {
    g.SetPen(theColorTable[8], 0, 0, FALSE);
    Polygon2D(g, {R0, R1, R2, R3, R4, R5});
    g.SetPen(theColorTable[5], 0, 0, FALSE);
    Polygon2D(g, Block());
    g.SetPen(theColorTable[8], 0, 0, FALSE);
    Polygon2D(g, {P1, P2, P3, P4});
    g.SetPen(kDrawingBlack, 0, 0, FALSE);
    g.DrawLine(P1.x, P1.y, P4.x, P4.y);
    g.SetPen(theColorTable[8], 0, 0, FALSE);
    Polygon2D(g, {P4, O, K, P3});
    g.SetPen(kDrawingBlack, 0, 0, FALSE);
    g.DrawLine(P3.x, P3.y, P4.x, P4.y);
    g.DrawLine(P4.x, P4.y, O.x, O.y);
    g.DrawLine(O.x, O.y, K.x, K.y);
    g.SetPen(theColorTable[8], 0, 0, FALSE);
    if (f.native) Polygon2D(g, {m_section.begin(), m_section.end()});
}

// The sketch's plane becomes x and z, with depth as the middle coordinate. Rafter and cleat fill
// the depths 0 to b; purlin and block run 2 * h beyond them on both sides.
void CFootSketch::Model3D(CPlotarin3D& g) {
    g.SetStyle3D(theColorTable[8], FALSE, "Arial", 14, 0.0f);
    const std::vector<V> rafter = {R0, R1, R2, R3, R4, R5};
    Outline3D(g, rafter, 0);
    Outline3D(g, rafter, b);
    // The step's face R3-R4 is left out because the cleat's end face K-O, drawn below, covers it.
    for (const auto& [p, q] : {std::pair{R0, R1}, {R2, R3}, {R4, R5}, {R0, R5}, {R2, R1}})
        Face3D(g, p, q, 0, b);
    g.SetStyle3D(theColorTable[5], FALSE, "Arial", 14, 0.0f);
    const double d1 = -2 * h, d2 = 2 * h + b;
    const std::vector<V> block = Block();
    if (block.size() == 5) {
        for (const auto& [p, q] : {std::pair{S3, S4}, {P2, S2}, {S4, P1}, {P2, P1}, {S2, S3}})
            Face3D(g, p, q, d1, d2);
    } else {
        // With four corners S3 and S4 are not part of the outline; block[3] is the point where the
        // slope line meets the bottom.
        for (const auto& [p, q] : {std::pair{block[3], P1}, {P2, S2}, {P2, P1}, {S2, block[3]}})
            Face3D(g, p, q, d1, d2);
    }
    Outline3D(g, block, d1);
    Outline3D(g, block, d2);
    g.SetStyle3D(theColorTable[8], FALSE, "Arial", 14, 0.0f);
    for (const auto& [p, q] : {std::pair{P1, P2}, {P3, P4}, {P1, P4}, {P3, P2}}) Face3D(g, p, q, d1, d2);
    Outline3D(g, {P1, P2, P3, P4}, d1);
    Outline3D(g, {P1, P2, P3, P4}, d2);
    Outline3D(g, {P4, O, K, P3}, 0);
    Outline3D(g, {P4, O, K, P3}, b);
    // The cleat's two other faces coincide with the rafter's underside and the purlin's uphill
    // face, which are already drawn.
    Face3D(g, K, O, 0, b);
    Face3D(g, K, P3, 0, b);
    g.Refresh3D();
}

// Draws the two fasteners one at a time, as a group of one with all spacings zeroed and the place
// computed here. The counts and distances set by PrepareGroup are lost afterwards; the diameter
// and its list stay for FastenerLabel.
void CFootSketch::Fasteners() {
    CVerbind& grp = d.Gruppen[0];
    CPlotarin2D* g2 = d.View2D();
    CPlotarin3D* g3 = d.View3D();
    grp.SetDrawParams(0, 0, 0, 1.0, FALSE);
    grp.SetSystem(10);
    grp.SetDrawColor(static_cast<int>(theColorTable[1]));
    grp.SetTextColor(static_cast<int>(theColorTable[1]));
    grp.SetAngles(0, 0, true);
    grp.AnzF = 1;
    grp.AnzS = 1;
    grp.arp = 0.0;
    grp.ars = 0.0;
    grp.aup = 0.0;
    grp.aus = 0.0;
    grp.SetVersatz(0);
    const double cleatTop = 2 * tv + ho;
    bool first = true;
    // s runs uphill from the purlin's uphill face P4.
    for (const double s : {a1, a1 + a2}) {
        // The cleat's depth where the fastener goes through it, and the middle of its path.
        const double depth = bp - (bp - cleatTop) * s / l;
        // The path runs from -depth up to h - tv. With bp = 14, tv = 3, l = 30, h = 20 and s = 10,
        // the depth is 14 - 8 * 10 / 30 = 11.33 and the middle lies at (17 - 11.33) / 2 = 2.83
        // above the underside.
        const double c = ((h - tv) - depth) / 2;
        // hp + l + s is the distance from the rafter's lower end R5; the 3D position further down
        // is measured from O instead, hence s - l.
        grp.SetPosition(-b / 2, hp + l + s, 0, true, true);
        grp.SetMemberSize(true, depth - tv, b);
        if (first) grp.SetMemberSize(false, h, b);
        first = false;
        const V at = P4 + s * u + c * n;
        if (g2)
            grp.Draw2D(g2, static_cast<float>(at.x), static_cast<float>(at.y), alpha + std::numbers::pi / 2,
                       true, false);
        if (g3) {
            grp.SetPosition(-b / 2, s - l, 0, true, true);
            grp.Draw3D(g3, std::numbers::pi, std::numbers::pi / 2 - alpha, c, d.m_bGroupAxes);
        }
    }
}

// Which of the step and the cleat is dimensioned, in 3D and in 2D.
void CFootSketch::StepOrCleat(bool& step3D, bool& cleat3D, bool& step2D, bool& cleat2D) const {
    const bool T = m_tvRead != 0, H = m_hoRead != 0;
    step3D = cleat3D = false;
    // Before a calculation a design run shows the step. A verification shows whichever depth is
    // stored, and m_notched decides when both or neither are.
    if (!f.results) {
        if (f.keys.verify) {
            step3D = T != H ? T : m_notched;
            cleat3D = !step3D;
        } else {
            step3D = true;
        }
        step2D = step3D;
        cleat2D = cleat3D;
        return;
    }
    // With results, two stored depths or none leave both dimensions out, except that a design from
    // input that is not native still gets its step in 2D.
    step3D = T && !H;
    cleat3D = H && !T;
    step2D = step3D;
    cleat2D = cleat3D;
    if (!f.native && !f.keys.verify) {
        step2D = true;
        cleat2D = false;
    }
}

void CFootSketch::Dimensions() {
    const double s = std::sin(alpha), c = std::cos(alpha);
    bool step3D = false, cleat3D = false, step2D = false, cleat2D = false;
    StepOrCleat(step3D, cleat3D, step2D, cleat2D);
    if (CPlotarin3D* g3 = d.View3D()) {
        g3->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        g3->SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
        const auto p = [](V v, double depth) { return Point3(v.x, depth, v.y); };
        // across is -n and along is u, written in the 3D picture's axes.
        const auto across = Point3(s, 0, -c), along = Point3(c, 0, s);
        d.InputDimension3D(51, p(R1, b), p(R2, b), p(R1 + 10 * u, b), across, lh);
        d.InputDimension3D(52, p(R2, 0), p(R2, b), p(R2 + 10 * u, b), Point3(0, 1, 0), lb);
        // In a design run without results the step is not yet known, so a question mark stands for
        // it.
        if (step3D)
            d.InputDimension3D(54, p(O, 0), p(R3, 0), p(O, -10), across,
                               f.results || f.keys.verify ? ltv : "?");
        if (cleat3D) d.InputDimension3D(82, p(O, 0), p(K, 0), p(O, -10), across, lho);
        d.InputDimension3D(55, p(P4, 0), p(P4 + a1 * u, 0), p(P4 - (bp + 10) * n, 0), along, la1);
        d.InputDimension3D(56, p(P4 + a1 * u, 0), p(P4 + (a1 + a2) * u, 0), p(P4 + a1 * u - (bp + 10) * n, 0),
                           along, la2);
        d.InputDimension3D(57, p(P4, 0), p(O, 0), p(P4 - (bp + 20) * n, 0), along, ll);
        d.InputDimension3D(58, p(P1, -2 * h), p(P2, -2 * h), p(P1, -2 * h - 10), across, lbp);
        d.InputDimension3D(59, p(P2, -2 * h), p(P3, -2 * h), p(P2, -2 * h - 10), along, lhp);
    }
    CPlotarin2D* g = d.View2D();
    if (!g) return;
    g->SetPen(kDrawingBlack, 0, 0, FALSE);
    // Each dimension carries the same pick id as its counterpart in 3D.
    const auto dim = [&](int id, V a, V bEnd, V offset, const std::string& label, short side = 0) {
        g->SetPickId(id, 2);
        g->DrawDimension(a.x, a.y, bEnd.x, bEnd.y, offset.x, offset.y, kTextHeight, 5,
                         DimensionText2D(label, 0), 0, FALSE, side);
    };
    dim(51, R1, R2, -10 * u, lh);
    if (f.native) {
        dim(51, m_section[1], m_section[2], V{10, 0}, lh);
        dim(52, m_section[3], m_section[2], V{0, -10}, lb);
        // The pitch mark at the rafter's lower end.
        g->SetPickId(53, 2);
        g->DrawLine(R5.x, R5.y, R5.x + 20, R5.y);
        g->SetPen(kDrawingBlack, 0, 3, TRUE);
        const V tip = R5 + 20 * u;
        g->DrawTriangle(R5.x, R5.y, R5.x + 20, R5.y, tip.x, tip.y);
    }
    if (step2D) dim(54, R3, O, 10 * u, ltv);
    if (cleat2D) dim(82, K, O, 10 * u, lho);
    // a1, a2 and hp share one row, 10 below the purlin's lower face; l, which spans a1 and a2,
    // takes the row 10 further out.
    dim(55, P4, P4 + a1 * u, -(bp + 10) * n, la1);
    dim(56, P4 + a1 * u, P4 + (a1 + a2) * u, -(bp + 10) * n, la2);
    dim(57, P4, O, -(bp + 20) * n, ll);
    // The purlin's width downhill of the support block, its text beyond its foot, below the
    // block: 10 from the purlin its line and text would stand on the block (drawn filled, where
    // a text cannot be read), and a text moved off it would stand in the chain under the purlin,
    // where it reads as one of the chain's spans.
    dim(58, P1, P2, -std::max(10.0, BlockReach() + kTextRoom) * u, lbp, 1);
    dim(59, P1, P4, -(bp + 10) * n, lhp);
}

void CFootSketch::FastenerLabel() {
    const CVerbind& grp = d.Gruppen[0];
    std::string text = "\xC3\x98 = ?";
    if (f.keys.verify || f.results) {
        text = "2 x ";
        const int i = grp.m_nDiameter;
        // An index outside the list falls back to the first diameter; with an empty list the text
        // stays "2 x " alone.
        if (i >= 0 && i < static_cast<int>(grp.m_Diameters.size()))
            text += grp.m_Diameters[static_cast<std::size_t>(i)];
        else if (!grp.m_Diameters.empty())
            text += grp.m_Diameters.front();
    }
    const double x = (R0.x + R1.x) / 2 - 10, y = (R0.y + R1.y) / 2 + 10;
    if (CPlotarin2D* g = d.View2D()) g->DrawText(x, y, 0, 5, text);
    if (CPlotarin3D* g3 = d.View3D()) {
        g3->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
        const auto p = Point3(x, b / 2, y);
        g3->DrawText3D(p.data(), text);
    }
}

void CFootSketch::Loads() {
    const auto load = [&](const char* native, const char* foreign) {
        return Finite(ZVDOM_GetDouble(f.loadElement, f.native ? native : foreign));
    };
    // The loads act at the rafter's uphill end face R1-R2, with E as its middle.
    const V E = 0.5 * (R1 + R2);
    SRafterEnd end;
    end.u = {u.x, u.y};
    end.n = {n.x, n.y};
    end.E = {E.x, E.y};
    end.lower = {R2.x, R2.y};
    end.upper = {R1.x, R1.y};
    end.h = h;
    end.b = b;
    // The sign of the last argument turns the shear force's 3D arrow round; it does not affect the
    // 2D one.
    DrawRoofRafterLoads(d, end, {load("N_Fu", "N"), load("Q_Fu", "Q"), load("M_Fu", "M")}, {60, 61, 62}, -15);
}

// Closes the open 2D group and refreshes the 3D view before the charts, which line up from the
// rafter's lower end R0.
void CFootSketch::Charts() {
    if (CPlotarin2D* g = d.View2D()) g->EndGroup();
    if (CPlotarin3D* g3 = d.View3D()) g3->Refresh3D();
    const ZVHANDLE set = f.resultSet;
    const auto v = [&](const char* key) { return Finite(ZVDOM_GetDouble(set, key)); };
    const auto chart = [&](double offset, const char* title, std::vector<double> values,
                           std::initializer_list<const char*> labels) {
        std::vector<std::string> texts;
        for (const char* label : labels) texts.push_back(DrawingText(label));
        d.DrawUtilisationChart(R0.x + offset, -150, 30, 10, static_cast<int>(values.size()), values,
                               DrawingText(title), texts, 15, 10);
    };
    chart(0, "Sparren", {v("v64"), v("v65")}, {"Sigma", "Tau"});
    if (f.keys.verify && m_notched) {
        chart(75, "Bolzen", {v("v50"), v("v51")}, {"Zug", "Pressg."});
        // The step's share of the depth it may have; without a stored depth there is none
        // to relate the calculated one to, and the bar is left out.
        if (m_tvRead != 0)
            chart(150, "Knagge", {v("v66"), v("v67"), v("v52") / m_tvRead}, {"Sigma", "Tau", "rel.e"});
        else
            chart(150, "Knagge", {v("v66"), v("v67")}, {"Sigma", "Tau"});
    } else if (f.keys.verify) {
        chart(75, "Verbindungsmittel", {v("v50"), v("v51"), v("v68")}, {"Zug", "Pressg.", "Absch."});
        chart(190, "Knagge", {v("v66"), v("v67")}, {"Sigma", "Tau"});
    } else {
        chart(150, "Knagge", {v("v66"), v("v67")}, {"Sigma", "Tau"});
    }
    // The white line below the charts cannot be seen on white paper but widens the fitted picture,
    // like the white triangle around the moment symbol in DrawRoofRafterLoads.
    if (f.native) return;
    CPlotarin2D* g = d.View2D();
    if (!g) return;
    g->SetPickId(0, 0);
    g->SetPen(kDrawingWhite, 0, 0, FALSE);
    g->DrawLine(0, -185, 10, -185);
}

// Read must come first, as it sets the points and flags, and PrepareGroup before Fasteners and
// FastenerLabel, which use the group it sets up. Either view may be missing; each step checks for
// its own.
void CFootSketch::Draw() {
    Read();
    PrepareGroup();
    if (CPlotarin2D* g = d.View2D()) Outlines2D(*g);
    if (CPlotarin3D* g3 = d.View3D()) Model3D(*g3);
    if (CPlotarin2D* g = d.View2D()) g->EndGroup();
    if (m_present) Fasteners();
    if (m_present && f.dimensions) {
        Dimensions();
        FastenerLabel();
    }
    if (m_present && f.loads) Loads();
    if (f.results) Charts();
}

}  // namespace

}  // namespace roof_foot_drawing

void DrawRoofFoot(CAnschlussDraw& draw, const SRoofFrame& frame) {
    roof_foot_drawing::CFootSketch(draw, frame).Draw();
}
