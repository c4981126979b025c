// The ridge point's annotations: dimensions and fastener labels, the forces of the rafters
// and the reactions at the purlin notches, and the utilisation charts of the calculated ridge.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "connection/design/formed_part_choice.h"
#include "connection/design/verbind.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8_ridge.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace roof_ridge_drawing {

namespace {

using F3 = std::array<float, 3>;

// The text direction of a 3D dimension that names none: along its line.
F3 Along(const F3& a, const F3& b) {
    // The differences are taken in double before normalising. Coinciding points give a length of
    // 0, and a NaN coordinate fails n > 0 as well; both fall back to the x axis, so the division
    // below never sees a zero or non-finite length.
    const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    const double n = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(n > 0) || !std::isfinite(n)) return Point3(1, 0, 0);
    return Point3(dx / n, dy / n, dz / n);
}

// Draws the notes for one call of DrawRidgeNotes. It keeps references to the state and the frame
// plus the sines and cosines of both pitches, and Draw chooses which groups of notes appear.
class CRidgeNotes {
public:
    CRidgeNotes(CAnschlussDraw& d, const SRoofFrame& f, const SRidgeState& st)
        : d(d),
          f(f),
          st(st),
          s(st.s),
          g(st.g),
          cl(std::cos(s.al)),
          sl(std::sin(s.al)),
          cr(std::cos(s.ar)),
          sr(std::sin(s.ar)) {}
    void Draw();

private:
    std::string FastenerText() const;
    // Looks at the sizes as read, not at the drawn ones: a drawn size may be a substitute, and a
    // label should not hang on a strap or rafter that was never entered. Both fastener counts must
    // be non-zero too.
    bool FastenerLabels() const {
        return s.strap && st.blRead != 0 && st.bsRead != 0 && st.nF != 0 && st.nS != 0;
    }
    // The strap's lengths at its top and bottom follow from both pitches and both rafter heights,
    // so one of these read as 0 suppresses them although the picture itself is drawn with
    // substitutes.
    bool StrapWidths() const {
        return s.strap && st.hlRead != 0 && st.hrRead != 0 && st.alRead != 0 && st.arRead != 0 &&
               st.hsRead != 0;
    }
    // While designing without results the notch depth is still open and a question mark stands in
    // for the label; a verification or existing results show the label itself.
    std::string NotchLabel(const std::string& label) const {
        return f.keys.verify || f.results ? label : std::string("?");
    }
    void Dimensions3D(CPlotarin3D& g3);
    void Spacings(CPlotarin2D& g2);
    void Dimensions2D(CPlotarin2D& g2);
    void Dim(CPlotarin2D& g2, int id, int pickMode, double x1, double y1, double x2, double y2, double ox,
             double oy, const std::string& text, short mode);
    void Loads();
    void Charts();
    double AnchorChart(double y0);

    CAnschlussDraw& d;
    const SRoofFrame& f;
    const SRidgeState& st;
    const SRidgeSizes& s;
    const SRidgeGeometry& g;
    // These must stay declared after s: members are initialised in declaration order, and the
    // initialisers read the pitches through s.
    const double cl, sl, cr, sr;
};

// Gives one of four texts. Designing without results under task 2 yields a bare question mark; a
// group with no diameters yields an empty text; otherwise the diameter entry appears, prefixed
// with "?*" while designing. An entry of 12 would thus read ?*12 before the calculation and 12
// after it.
std::string CRidgeNotes::FastenerText() const {
    const CVerbind& grp = d.Gruppen[0];
    const bool design = !f.keys.verify && !f.results;
    if (design && st.task == 2) return "?";
    const std::string entry = grp.DiameterText();
    if (grp.m_Diameters.empty()) return std::string();
    return design ? "?*" + entry : entry;
}

// Dimensions need both the annotated state and the frame's switch, loads likewise, but the charts
// depend only on results and kind 1. Kind 16 gets the fastener spacings in 2D instead of the
// ordinary dimensions, and nothing in 3D. Either view may be absent, so each pointer is tested
// before use.
void CRidgeNotes::Draw() {
    if (st.annotated && f.dimensions) {
        CPlotarin3D* g3 = d.View3D();
        if (f.kind == 1 && g3) Dimensions3D(*g3);
        if (CPlotarin2D* g2 = d.View2D()) {
            g2->SetPen(kDrawingBlack, 0, 0, TRUE);
            if (f.kind == 16)
                Spacings(*g2);
            else
                Dimensions2D(*g2);
        }
    }
    if (st.annotated && f.loads && f.kind == 1) Loads();
    if (f.results && f.kind == 1) Charts();
}

// The front view's x and y become x and z here, and the second coordinate runs across the roof.
// The rafters start at 0 in that direction and reach to bl and br; the straps lie outside, from
// -bs to 0 and from br to br + bs.
void CRidgeNotes::Dimensions3D(CPlotarin3D& g3) {
    g3.SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
    g3.SetPen3D(kDrawingBlack, FALSE, 1, 1.0f);
    const auto dim = [&](int id, const F3& a, const F3& b, const F3& line, const F3& dir,
                         const std::string& text) { d.InputDimension3D(id, a, b, line, dir, text); };
    const auto dimAlong = [&](int id, const F3& a, const F3& b, const F3& line, const std::string& text) {
        d.InputDimension3D(id, a, b, line, Along(a, b), text);
    };
    // The dimension line is moved 10 cm down the slope, away from the rafter's cut end. The text
    // direction (sl, 0, -cl) is perpendicular to the slope (cl, 0, sl), so it follows the rafter's
    // height; the right rafter uses the mirrored signs.
    dim(22, Point3(0, s.bl, 0), Point3(g.p1x, s.bl, g.p1y), Point3(-10 * cl, s.bl, -10 * sl),
        Point3(sl, 0, -cl), st.lhl);
    dim(25, Point3(g.p1x, 0, g.p1y), Point3(g.p1x, s.bl, g.p1y), Point3(g.p1x - 10 * cl, 0, g.p1y - 10 * sl),
        Point3(0, 1, 0), st.lbl);
    dim(23, Point3(g.xE, s.br, g.yE), Point3(g.q1x, s.br, g.q1y),
        Point3(g.xE + 10 * cr, s.br, g.yE - 10 * sr), Point3(-sr, 0, -cr), st.lhr);
    dim(25, Point3(g.q1x, 0, g.q1y), Point3(g.q1x, s.br, g.q1y), Point3(g.q1x + 10 * cr, 0, g.q1y - 10 * sr),
        Point3(0, 1, 0), st.lbr);
    if (s.strap) {
        dimAlong(26, Point3(g.eS, 0, g.yS), Point3(g.eT, 0, g.yT), Point3(g.eS + 10, 0, 0), st.lhs);
        dimAlong(24, Point3(g.eS, -s.bs, g.yS), Point3(g.eS, 0, g.yS), Point3(g.eS + 10, 0, g.yS), st.lbs);
        // The rear strap repeats the front one's height and thickness, shifted across the roof by
        // the right rafter's width.
        dimAlong(26, Point3(g.eS, s.br + s.bs, g.yS), Point3(g.eT, s.br + s.bs, g.yT),
                 Point3(g.eS + 10, s.br + s.bs, 0), st.lhs);
        dimAlong(24, Point3(g.eS, s.br, g.yS), Point3(g.eS, s.br + s.bs, g.yS), Point3(g.eS + 10, 0, g.yS),
                 st.lbs);
        if (StrapWidths()) {
            dim(1, Point3(g.gT, -s.bs, g.yT), Point3(g.eT, -s.bs, g.yT), Point3(g.gT, -25, g.yT),
                Point3(1, 0, 0), "");
            dim(1, Point3(g.gS, s.br, g.yS), Point3(g.eS, s.br, g.yS), Point3(g.eS + 10, -25, g.yS),
                Point3(1, 0, 0), "");
        }
    } else {
        // Right edge of the purlin, where the right rafter's notch begins. The dimensions of this
        // branch lie at -20 across the roof, in front of the rafters' face at 0.
        const double xr = g.xP + s.bp;
        dimAlong(102, Point3(g.xP, -20, g.yQ), Point3(g.xP, -20, g.yP), Point3(g.xP - 10, -20, 0), st.lhp);
        dimAlong(103, Point3(g.xP, -20, g.yQ), Point3(xr, -20, g.yQ), Point3(g.xP, -20, g.yQ - 10), st.lbp);
        // The notch depth runs from the purlin's upper corner perpendicular to the rafter's slope.
        // With a pitch of 30 degrees and a depth of 4 cm the end point lies 2 cm to the right and
        // 3.46 cm lower; the right notch is mirrored from xr.
        dimAlong(104, Point3(g.xP, -20, g.yP), Point3(g.xP + s.tl * sl, -20, g.yP - s.tl * cl),
                 Point3(g.xP, -30, g.yP), NotchLabel(st.ltl));
        dimAlong(104, Point3(xr, -20, g.yP), Point3(xr - s.tr * sr, -20, g.yP - s.tr * cr),
                 Point3(xr, -30, g.yP), NotchLabel(st.ltr));
    }
    if (s.board) {
        dimAlong(1, Point3(g.xA, -20, g.yB), Point3(g.xA, -20, g.yA), Point3(g.xA - 10, -20, 0), st.lhr);
        // The board's thickness is drawn as a fixed 5 cm centred on the apex, whatever its label
        // says.
        dimAlong(1, Point3(g.xA - 2.5, -20, g.yA), Point3(g.xA + 2.5, -20, g.yA),
                 Point3(g.xA - 2.5, -20, g.yA + 10), st.lbr);
    }
    // Only the fastener labels follow, so a new dimension that does not depend on them has to go
    // above this return.
    if (!FastenerLabels()) return;
    const std::string text = FastenerText();
    g3.SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
    // The middle of the strap's height on the upper edge, moved inwards by half the rafter's
    // horizontal width, which is hl / sl. For hl = 20 and 30 degrees the width is 40, so the point
    // moves 20 cm and lands on the rafter's centre line. The sines must not be 0, which the drawn
    // pitches ensure.
    const double mL = (g.gS + g.gT) / 2 + s.hl / (2 * sl), mR = (g.eS + g.eT) / 2 - s.hr / (2 * sr);
    const double ym = (g.yS + g.yT) / 2;
    for (const auto& [x, far] : {std::pair{mL, mL - 10}, std::pair{mR, mR + 10}}) {
        // Two points of x, y, z each: the start on the front strap's outer face, and the end 10 cm
        // further out, 10 in front and 10 above the strap's top. The text is placed at the second
        // point, hence the offset of 3 below.
        const std::array<float, 6> line = {static_cast<float>(x),          static_cast<float>(-s.bs),
                                           static_cast<float>(ym),         static_cast<float>(far),
                                           static_cast<float>(-s.bs - 10), static_cast<float>(g.yT + 10)};
        g3.DrawPolyline3D(2, line.data());
        g3.DrawText3D(line.data() + 3, text);
    }
}

void CRidgeNotes::Dim(CPlotarin2D& g2, int id, int pickMode, double x1, double y1, double x2, double y2,
                      double ox, double oy, const std::string& text, short mode) {
    // The pick id is set before drawing so that the dimension carries it. Spacings bypasses this
    // helper and sets no ids.
    g2.SetPickId(id, pickMode);
    g2.DrawDimension(x1, y1, x2, y2, ox, oy, 5, 5, text, mode, FALSE, 0);
}

// The layout picture: edge distances and spacings of the fasteners on the left rafter.
void CRidgeNotes::Spacings(CPlotarin2D& g2) {
    const CVerbind& grp = d.Gruppen[0];
    const double ars = grp.ars.GetValue(), aus = grp.aus.GetValue(), aup = grp.aup.GetValue();
    // The group's largest x with its sign turned is the column nearest the strap's left end gS;
    // further columns follow to the right in steps of aup.
    const double xF = -grp.maxxg;
    const auto dim = [&](double x1, double y1, double x2, double y2, double ox, double oy, short side) {
        g2.DrawDimension(x1, y1, x2, y2, ox, oy, 3, 5, "", 1, FALSE, side);
    };
    // The edge distance is shown from one row upwards. With three or more rows the spacing is
    // shown between the second and third, leaving a gap to the edge distance; with exactly two
    // only the first interval exists. For ars = 4 and aus = 6 the rows lie at 4, 10 and 16 above
    // yS, and the spacing is drawn from 10 to 16, or from 4 to 10 with two rows.
    if (grp.AnzS > 0) dim(g.gS, g.yS, g.gS, g.yS + ars, -10, 0, 0);
    if (grp.AnzS > 2) dim(g.gS, g.yS + ars + aus, g.gS, g.yS + ars + 2 * aus, -10, 0, 0);
    // the spacing's text beyond its upper end, clear of the edge distance below it
    if (grp.AnzS == 2) dim(g.gS, g.yS + ars, g.gS, g.yS + ars + aus, -10, 0, 1);
    // The columns follow the same pattern along the strap's lower edge: edge distance first, then
    // the second interval, or the first one if there are just two columns.
    if (grp.AnzF > 0) dim(g.gS, g.yS, xF, g.yS, 0, -10, 0);
    if (grp.AnzF > 2) dim(xF + aup, g.yS, xF + 2 * aup, g.yS, 0, -10, 0);
    if (grp.AnzF == 2) dim(xF, g.yS, xF + aup, g.yS, 0, -10, 0);
}

void CRidgeNotes::Dimensions2D(CPlotarin2D& g2) {
    if (FastenerLabels()) {
        const std::string text = FastenerText();
        // An empty text means the group has no diameters, and then the leaders are left out as
        // well.
        if (!text.empty()) {
            const double mL = (g.gS + g.gT) / 2 + s.hl / (2 * sl), mR = (g.eS + g.eT) / 2 - s.hr / (2 * sr);
            const double ym = (g.yS + g.yT) / 2;
            g2.DrawLeaderText(mL, ym, mL - 10, g.yT + 10, 0, 5, text);
            g2.DrawLeaderText(mR, ym, mR + 10, g.yT + 10, 0, 5, text);
        }
    }
    const auto text2D = [](const std::string& label) { return DimensionText2D(label, 0); };
    Dim(g2, 22, 2, 0, 0, g.p1x, g.p1y, -10 * cl, -10 * sl, text2D(st.lhl), 0);
    Dim(g2, 23, 2, g.q1x, g.q1y, g.xE, g.yE, 10 * cr, -10 * sr, text2D(st.lhr), 0);
    if (s.strap) {
        // The widths are dimensioned in the side view at xV, where the right rafter lies between
        // the two straps, 10 cm below the level of Q1.
        Dim(g2, 24, 2, g.xV, g.q1y, g.xV + s.br, g.q1y, 0, -10, text2D(st.lbr), 0);
        Dim(g2, 24, 2, g.xV - s.bs, g.q1y, g.xV, g.q1y, 0, -10, text2D(st.lbs), 0);
        Dim(g2, 24, 2, g.xV + s.br, g.q1y, g.xV + s.br + s.bs, g.q1y, 0, -10, text2D(st.lbs), 0);
        Dim(g2, 26, 2, g.eS, g.yS, g.eS, g.yT, 10, 0, text2D(st.lhs), 0);
        if (StrapWidths()) {
            Dim(g2, 1, 2, g.gT, g.yT, g.eT, g.yT, 0, -g.yT - 10, "", 0);
            Dim(g2, 1, 2, g.gS, g.yS, g.eS, g.yS, 0, -g.yS - 20, "", 0);
        }
    } else {
        const double xr = g.xP + s.bp;
        // Measured from the apex but drawn below the purlin. With a board the line moves from 10
        // to 25 cm under yQ, because the board's thickness is dimensioned at 10: for yA = 50 and
        // yQ = 20 the two lines lie at -5 and 10.
        Dim(g2, 103, 2, g.xP, g.yA, xr, g.yA, 0, -(g.yA - g.yQ + (s.board ? 25 : 10)), text2D(st.lbp), 0);
        Dim(g2, 102, 2, g.xA, g.yP, g.xA, g.yQ, g.xA + 20, 0, text2D(st.lhp), 1);
        Dim(g2, 104, 2, g.xP, g.yP, g.xP + s.tl * sl, g.yP - s.tl * cl, -10 * cl, -10 * sl,
            text2D(NotchLabel(st.ltl)), 1);
        Dim(g2, 105, 2, xr, g.yP, xr - s.tr * sr, g.yP - s.tr * cr, 10 * cr, -10 * sr,
            text2D(NotchLabel(st.ltr)), 1);
    }
    if (s.board) {
        // The offset cancels xA, so the line stands at x = -10, left of the left rafter's start.
        Dim(g2, 1, 0, g.xA, g.yA, g.xA, g.yB, -(g.xA + 10), 0, text2D(st.lhr), 1);
        // The thickness is carried down to 10 cm below whatever lies lowest at the apex: the strap
        // if there is one, otherwise the purlin.
        const double y0 = s.strap ? g.yS : g.yQ;
        Dim(g2, 1, 0, g.xA - 2.5, g.yA, g.xA + 2.5, g.yA, 0, -(g.yA - y0 + 10), "", 0);
    }
    // The pitch marks at the rafters' lower ends.
    g2.SetPickId(27, 2);
    g2.DrawLine(g.p1x, g.p1y, g.p1x + 20, g.p1y);
    g2.SetPen(kDrawingBlack, 0, 3, TRUE);
    // Both legs from the rafter's corner are 20 long, one horizontal and one along the slope, so
    // the angle between them is the pitch. At 30 degrees the third corner lies 17.3 to the right
    // and 10 up. The right mark mirrors this, and the pen set above stays in force for it.
    g2.DrawTriangle(g.p1x, g.p1y, g.p1x + 20, g.p1y, g.p1x + 20 * cl, g.p1y + 20 * sl);
    g2.SetPickId(30, 2);
    g2.DrawLine(g.q1x, g.q1y, g.q1x - 20, g.q1y);
    g2.DrawTriangle(g.q1x, g.q1y, g.q1x - 20, g.q1y, g.q1x - 20 * cr, g.q1y + 20 * sr);
    // Closes the pick group so that later drawing does not fall under the right pitch mark's id.
    g2.EndGroup();
}

void CRidgeNotes::Loads() {
    struct Load {
        const char* native;
        const char* foreign;
        const char* letter;
        int id;
    };
    // The order is part of the logic: the switch below works by index, and the two forces of the
    // left rafter must come first because a strap ridge stops after them. Native positions and
    // foreign ones read different keys for the same load.
    static constexpr Load kLoads[8] = {{"N_Fi", "N", "N", 28},      {"Q_Fi", "Q", "V", 29},
                                       {"Nr_Fi", "Nr", "N", 102},   {"Qr_Fi", "Qr", "V", 101},
                                       {"Avl_Fi", "Avl", "Av", 97}, {"Avr_Fi", "Avr", "Av", 98},
                                       {"Ahl_Fi", "Ahl", "Ah", 99}, {"Ahr_Fi", "Ahr", "Ah", 100}};
    CPlotarin2D* g2 = d.View2D();
    CPlotarin3D* g3 = d.View3D();
    // Matches the extra 15 cm by which Dimensions2D lowers the purlin's width dimension when there
    // is a board, so the vertical reactions stay below it. Change both together.
    const double k = s.board ? 15 : 0;
    const double xr = g.xP + s.bp;
    for (int i = 0; i < 8; ++i) {
        // With a strap there is no purlin, so the right rafter's forces and the notch reactions
        // are left out.
        if (i >= 2 && s.strap) break;
        const Load& load = kLoads[i];
        double v = ZVDOM_GetDouble(f.loadElement, f.native ? load.native : load.foreign);
        // A non-finite value is shown as 0. Zero counts as not negative and still gets its arrow
        // and text.
        if (!std::isfinite(v)) v = 0;
        const bool neg = v < 0;
        const double sign = neg ? 1 : -1;
        double x = 0, y = 0, dx = 0, dy = 0;
        // Normal forces red when pulling, shear forces and reactions blue when positive.
        COLORREF colour = neg ? kLoadRed : kLoadBlue;
        switch (i) {
            // a pulling force's arrow points away, its value beyond its tail: far enough out that
            // the value stands clear of the shear force's arrow at the end
            case 0: {
                const double dist = neg ? 25 : 65;
                // Starts from the middle of the rafter's cut end, halfway between the origin and
                // P1, and moves down the slope. A positive force points down the slope, away from
                // the ridge, a negative one up towards it.
                x = g.p1x / 2 - dist * cl, y = g.p1y / 2 - dist * sl;
                dx = 2 * sign * cl, dy = 2 * sign * sl;
                // Normal forces swap the colours set before the switch, since there a positive
                // value means pulling.
                colour = neg ? kLoadBlue : kLoadRed;
                break;
            }
            case 1:
                // The shear arrow is perpendicular to the slope. A positive one points upwards and
                // sits at the upper corner of the cut end, a negative one points downwards and
                // sits at the lower corner P1.
                x = (neg ? g.p1x : 0) - 20 * cl, y = (neg ? g.p1y : 0) - 20 * sl;
                dx = 2 * sign * sl, dy = -2 * sign * cl;
                break;
            case 2: {
                const double dist = neg ? 25 : 65;
                x = (g.xE + g.q1x) / 2 + dist * cr, y = (g.yE + g.q1y) / 2 - dist * sr;
                dx = -2 * sign * cr, dy = 2 * sign * sr;
                colour = neg ? kLoadBlue : kLoadRed;
                break;
            }
            case 3:
                x = (neg ? g.q1x : g.xE) + 20 * cr, y = (neg ? g.q1y : g.yE) - 20 * sr;
                dx = -2 * sign * sr, dy = -2 * sign * cr;
                break;
            case 4:
            case 5:
                // The middle of the notch's horizontal bearing face, whose length is the depth
                // divided by the sine of the pitch. A depth of 4 at 30 degrees gives a face of 8
                // and a point 4 cm inside the purlin's edge.
                x = i == 4 ? g.xP + s.tl / (2 * sl) : xr - s.tr / (2 * sr);
                y = g.yQ - (neg ? 40 : 22) - k;
                dy = neg ? -2 : 2;
                break;
            case 6:
                // hl / sl is the rafter's horizontal width, so the arrow stands clear of its outer
                // edge. Its height is the middle of the notch's vertical face, which is tl / cl
                // long: for 4 cm at 30 degrees, 2.31 below yP.
                x = g.xP - s.hl / sl - (neg ? 23 : 5), y = g.yP - s.tl / (2 * cl);
                dx = neg ? -2 : 2;
                break;
            default:
                x = xr + s.hr / sr + (neg ? 23 : 5), y = g.yP - s.tr / (2 * cr);
                dx = neg ? 2 : -2;
                break;
        }
        const std::string text = LoadText(v, load.letter);
        if (g2) {
            g2->SetPickId(load.id, 2);
            g2->SetPen(colour, 0, 0, TRUE);
            g2->DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx),
                          static_cast<float>(dy), 15.0f, text);
        }
        if (g3) {
            g3->SetPickId3D(load.id, 0);
            // The front view's point is reused with y as the height; both sides' arrows lie in the
            // plane at half the left rafter's width.
            const F3 p = Point3(x, s.bl / 2, y), dir = Point3(dx, 0, dy);
            g3->DrawArrow3D(p.data(), dir.data(), 3.0f, static_cast<float>(15 * sign), text);
        }
    }
}

void CRidgeNotes::Charts() {
    if (CPlotarin2D* g2 = d.View2D()) g2->EndGroup();
    if (CPlotarin3D* g3 = d.View3D()) g3->Refresh3D();
    // The row of charts starts below the left rafter's cut end: for hl = 20 and 30 degrees at
    // -17.3 - 55 = -72.3.
    const double y0 = -s.hl * cl - 55;
    // The number of bars comes from the values alone, so a call has to list exactly as many
    // labels.
    const auto chart = [&](double x, double y, const std::string& title, std::vector<double> values,
                           std::initializer_list<const char*> labels) {
        std::vector<std::string> texts;
        for (const char* l : labels) texts.push_back(DrawingText(l));
        d.DrawUtilisationChart(x, y, 15, 10, static_cast<int>(values.size()), values, DrawingText(title),
                               texts, 15, 6);
    };
    const ZVHANDLE set = f.resultSet;
    const ZVHANDLE l = ZVDOM_FindFirstChild(set, "links"), r = ZVDOM_FindFirstChild(set, "rechts");
    const auto v = [](ZVHANDLE e, const char* key) { return ZVDOM_GetDouble(e, key); };
    double yLine = y0;
    // The result set itself tells the two constructions apart: without a "links" child the values
    // come from VG_0 and concern fasteners, rafters and straps; otherwise each side has its own
    // element.
    if (l == 0) {
        const ZVHANDLE vg = ZVDOM_FindFirstChild(set, "VG_0");
        chart(0, y0, d.Gruppen[0].TypeText(), {v(vg, "relF")}, {"rel.F"});
        chart(50, y0, "Sparren", {v(vg, "rel_Sigma1"), v(vg, "rel_Schub1")}, {"Sigma", "Tau"});
        chart(125, y0, "Laschen", {v(vg, "rel_Sigma0"), v(vg, "rel_Schub0")}, {"Sigma", "Tau"});
    } else {
        const double xc = g.xE / 2;
        const bool check = f.keys.verify;
        // The row is placed about the middle of the picture's width. In a verification a chart of
        // two bars takes 70 and one of four takes 120, giving starts at -187.5, -117.5, -47.5,
        // 72.5 and 142.5 from xc. A design shows fewer charts and so starts further right.
        chart(check ? xc - 187.5 : (st.steel ? xc - 167.5 : xc - 57.5), y0, "li. Sparren",
              {v(l, "v46"), v(l, "v47")}, {"Sigma", "Tau"});
        if (check) chart(xc - 117.5, y0, "Pressg. li. Sp.", {v(l, "v30"), v(l, "v34")}, {"vert.", "hor."});
        if (check && !st.steel)
            chart(xc - 47.5, y0, "Pressungen Pfette", {v(l, "v32"), v(l, "v36"), v(r, "v32"), v(r, "v36")},
                  {"li.v.", "li.h.", "re.v.", "re.h."});
        if (check) chart(xc + 72.5, y0, "Pressg. re. Sp.", {v(r, "v30"), v(r, "v34")}, {"vert.", "hor."});
        // Takes the slot of the purlin's bearing pressures, which are shown only when the purlin
        // is not steel; the two conditions must stay exclusive or the charts overlap in a
        // verification.
        if (st.steel)
            chart(check ? xc - 47.5 : xc - 107.5, y0, "Flansche Pfette",
                  {v(l, "flrS"), v(l, "flrT"), v(r, "flrS"), v(r, "flrT")},
                  {"li.Sigma", "li.Tau.", "re.Sigma", "re.Tau"});
        chart(check ? xc + 142.5 : xc + 12.5, y0, "re. Sparren", {v(r, "v46"), v(r, "v47")},
              {"Sigma", "Tau"});
        if (f.loadCase == 0) yLine = AnchorChart(y0);
    }
    if (f.native) return;
    CPlotarin2D* g2 = d.View2D();
    if (!g2) return;
    g2->SetPickId(0, 0);
    g2->SetPen(kDrawingWhite, 0, 0, FALSE);
    // Lies 20 below the level that AnchorChart returned, or below y0 if it was not called. When
    // the anchor chart moved up to height 0, the line goes to -20.
    g2->DrawLine(0, yLine - 20, 10, yLine - 20);
}

// The anchors' utilisation (the largest of their directions and, while that is not above
// 1, the tension perpendicular to the grain beside the notch); the chart's height is returned.
double CRidgeNotes::AnchorChart(double y0) {
    bool calc[2] = {false, false};
    const char* const sides[2] = {"Verankerung_links", "Verankerung_rechts"};
    // Whether a side's anchor was calculated is stored in three places: the detail input of a
    // native position, two flags of the input if the keys come from lists, and otherwise the
    // formed part choice read for that side.
    if (f.native) {
        for (int i = 0; i < 2; ++i)
            calc[i] = ZVDOM_GetInt(ZVDOM_FindFirstChild(f.detailInput[kRoofRidge], sides[i]), "nach") != 0;
    } else if (f.keys.FromLists()) {
        calc[0] = ZVDOM_GetInt(f.input, "rechneAnker_li") != 0;
        calc[1] = ZVDOM_GetInt(f.input, "rechneAnker_re") != 0;
    } else {
        for (int i = 0; i < 2; ++i) {
            CFormedPartChoice choice;
            choice.ReadData(f.input, sides[i]);
            calc[i] = choice.nach;
        }
    }
    // Without a calculated anchor nothing is drawn, and returning y0 leaves the caller's line
    // where it was.
    if (!calc[0] && !calc[1]) return y0;
    const char* const anchors[2] = {"Anker_links", "Anker_rechts"};
    const char* const sets[2] = {"links", "rechts"};
    double u[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        CFormedPartChoice anchor;
        anchor.ReadResult(f.detailResult[kRoofRidge], anchors[i]);
        double m = RoofAnchorUtilisation(anchor);
        // With an anchor at 0.8 and notch values of 0.9 and 0.7 the bar shows 0.9; an anchor at
        // 1.2 stays at 1.2 even if a notch value is higher.
        if (m <= 1.0) {
            const ZVHANDLE qz = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(f.resultSet, sets[i]), "QZ");
            m = std::max({m, ZVDOM_GetDouble(qz, "rel_R90d_H"), ZVDOM_GetDouble(qz, "rel_R90d_N")});
        }
        u[i] = m;
    }
    // Values and labels are filled in pairs, left before right, so a single calculated side gives
    // one bar with its own label.
    std::vector<double> values;
    std::vector<std::string> labels;
    if (calc[0]) {
        values.push_back(u[0]);
        labels.push_back(DrawingText("li."));
    }
    if (calc[1]) {
        values.push_back(u[1]);
        labels.push_back(DrawingText("re."));
    }
    const double xc = g.xE / 2;
    // One two-bar step of 70 beyond the right rafter's chart, which starts at 12.5 in a design and
    // at 142.5 in a verification.
    double x = xc + 82.5, y = y0;
    if (f.keys.verify) {
        x = xc + 212.5;
        // True for xE below 375, when the verification's row reaches past the right rafter's end.
        // The chart then goes beside the picture: xE = 300 gives x = 350 at height 0, while xE =
        // 400 keeps x = 412.5 in the row.
        if (g.xE < xc + 187.5) {
            x = g.xE + 50;
            y = 0;
        }
    }
    d.DrawUtilisationChart(x, y, 15, 10, static_cast<int>(values.size()), values, DrawingText("Verank."),
                           labels, 15, 6);
    return y;
}

}  // namespace

void DrawRidgeNotes(CAnschlussDraw& draw, const SRoofFrame& frame, const SRidgeState& st) {
    // The temporary holds references only, so frame and state need to live just for this call.
    CRidgeNotes(draw, frame, st).Draw();
}

}  // namespace roof_ridge_drawing
