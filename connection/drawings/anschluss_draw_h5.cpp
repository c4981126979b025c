// The slotted-in plate's sketch: the member(s) with the plates in their slots as an elevation
// and a cross-section in 2D and as bodies in 3D, the end plate, the fastener fields (dashed
// where a design has yet to fix them), the dimensions, the fastener label, the loads, and the
// utilisation charts of plate, member and groups.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h5.h"
#include "connection/calc/load_case_children.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/sketch_dimensions.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"

namespace {

// The sizes and places of the sketch [cm], zero sizes replaced so that something is drawn.
struct SSlottedSketch {
    // A sketch of input alone, a design and a verification differ by verify and results together.
    // With both false the wanted value is still open, and Undetermined() picks the dashed fields
    // and the question marks.
    bool native = true, verify = true, results = false, hinged = false, twoPlates = false;
    // task says what a design looks for: 0 the spacings, 1 the numbers of fasteners, 2 the
    // diameter. system 0 is a splice with a member on both sides, 1 a single member with an end
    // plate, 2 a hinge with group 0 on the left and group 1 on the right. mittig 0 centres the
    // plate in the height, 1 puts it at the bottom edge, other values at the top.
    int task = 0, system = 0, mittig = 0;
    // t1 and h1 stay in mm while the other sizes here are in cm. That is why the drawing code
    // divides by 10 for a full plate size and by 20 for half of one.
    double b0 = 20, h0 = 20, t1 = 30, h1 = 200, ap = 5, a = 50;
    // Half the length of each group's fastener field along the member, so the centre of a field
    // lies hl behind its first fastener.
    double hl[2] = {30, 30};
    // x = 0 is the middle of the joint, with member ends at -1 and 1. xl and xr are the plate's
    // ends, XL and XR the outer ends of the drawn members, XC the centre of the cross-section. u
    // is the first plate's centre as a fraction of the width, e the offset of two plates from the
    // section's centre line.
    double xl = 0, xr = 0, XL = 0, XR = 0, XC = 0, u = 0.5, e = 0;
    // Heights from the member's underside: zs is the bottom of the slot, zp and zt are the bottom
    // and top of the plate.
    double zs = 0, zp = 0, zt = 0;
    int k = 0;  // the right side's group
    // the values as stored, which the labels test: member height, plate thickness, height and
    // protrusion, the groups' distance
    double storedH = 0, plateT = 0, plateH = 0, plateA = 0, abstand = 0;
    // Counts as drawn, along and across the grain. They can differ from the group's own AnzF and
    // AnzS, which stay untouched while the number is open.
    std::array<int, 2> nF{}, nS{};
    ZVHANDLE load = 0, set = 0, resultBase = 0;
    ZVHANDLE erg[2] = {0, 0};
    int loadCase = 0;
    bool Undetermined() const { return !verify && !results; }
    bool RigidGroup(int g) const { return !hinged && (system != 2 || g == 1); }
};

double OrDefault(double v, double fallback) {
    // Replaces exactly zero, so a negative value passes through: 0 with fallback 30 gives 30, 12
    // stays 12.
    return v != 0 ? v : fallback;
}

// The group g of the sketch: its designed values, and the counts and half length drawn.
void SketchGroup(CAnschlussDraw& d, SSlottedSketch& s, int g, bool bResults) {
    const double storedH = s.storedH, tp = s.plateT, hp = s.plateH;
    CVerbind& v = d.Gruppen[static_cast<std::size_t>(g)];
    // The group gets the stored plate size in cm, without the drawing fallbacks.
    // DrawFastenerFields sets the drawn size later, just before the fasteners are drawn.
    v.SetMemberSize(false, tp / 10, hp / 10);
    d.SetGroupMembers(g, 0, -1);
    d.SetupGroup(g, 50, 0, 0, 0, "");
    const ZVHANDLE erg = s.erg[g];
    // A design's results overwrite just the values its task was looking for. A verification keeps
    // what SetupGroup put in, since there is nothing designed to read.
    if (bResults && !s.verify) {
        if (s.task == 0) {
            v.aup = ZVDOM_GetDouble(erg, "aup");
            v.aus = ZVDOM_GetDouble(erg, "aus");
            v.arp = ZVDOM_GetDouble(erg, "arp");
            v.ars = ZVDOM_GetDouble(erg, "ars");
        } else if (s.task == 1) {
            v.AnzF = DesignedCount(erg, "AnzF");
            v.AnzS = DesignedCount(erg, "AnzS");
        } else {
            v.m_nDiameter = static_cast<int>(ZVDOM_GetInt(erg, "Durchm"));
        }
    }
    // The diameter is what this design has yet to find, so the stored one must not show up in the
    // sketch of the input.
    if (!s.verify && !bResults && s.task == 2) v.m_nDiameter = 0;
    // Centres the rows in the member's height: height 20 with 3 rows 5 apart gives (20 - 10) / 2 =
    // 5 at each edge. With the results of a spacing design the ars read above stays, and so does
    // the group's own value in a verification with results.
    if (!bResults || (!s.verify && s.task != 0)) v.ars = (storedH - v.aus.GetValue() * (v.AnzS - 1)) / 2;
    // number design without results: two by two of its own, the group keeps its counts
    const bool twoByTwo = s.Undetermined() && s.task == 1;
    s.nF[static_cast<std::size_t>(g)] = twoByTwo ? 2 : v.AnzF;
    s.nS[static_cast<std::size_t>(g)] = twoByTwo ? 2 : v.AnzS;
    const int n = s.nF[static_cast<std::size_t>(g)];
    // Two by two takes a half length of aup, so it matches the dashed field, which is 2 * aup
    // long. Otherwise 4 fasteners 10 apart give 10 * 3 / 2 = 15, a single one gives 0, and an
    // empty group is drawn as if its field were 60 long.
    s.hl[g] = twoByTwo ? v.aup.GetValue() : (n == 0 ? 30.0 : v.aup.GetValue() * (n - 1) / 2);
}

// The places of the sketch along and across the member.
void SketchPlaces(const CAnschlussDraw& d, SSlottedSketch& s, bool bDimensions, bool bLoads) {
    const CVerbind& g0 = d.Gruppen[0];
    const CVerbind& g1 = d.Gruppen[1];
    // Length of plate in one member: end distances, one field and the lever arm between two field
    // centres. With abr 5, arp 10, hl 15 and a 50 it is 95; a hinged connection has a = 0 and one
    // field.
    const double S0 = g0.abr.GetValue() + g0.arp.GetValue() + 2 * s.hl[0] + s.a;
    if (s.system == 1) {
        // The plate starts ap before the member's end at x = 1, and xr comes out as 1 + S0. With
        // S0 = 95 and ap = 5 it runs from -4 to 96.
        s.xl = 1 - s.ap;
        s.xr = s.xl + S0 + s.ap;
    } else if (s.system == 2) {
        // The left member holds group 0 without a lever arm, the right one group 1 with it; the 2
        // is the gap between the members. With the values above for both groups, xl is -46 and xr
        // is 96.
        const double w = g0.arp.GetValue() + 2 * s.hl[0] + 2 + g0.abr.GetValue() + 2 * s.hl[1] +
                         g1.arp.GetValue() + s.a + g1.abr.GetValue();
        s.xl = -1 - 2 * s.hl[0] - g0.arp.GetValue() - g0.abr.GetValue();
        s.xr = s.xl + w;
    } else {
        // Both sides are alike, so the plate lies symmetrically about x = 0: 2 * 95 + 2 = 192
        // gives -96 to 96.
        const double w = 2 * S0 + 2;
        s.xl = -w / 2;
        s.xr = w / 2;
    }
    // The members are cut off 1.5 widths beyond the plate, so these places must come after xl and
    // xr and before XC, which is measured from XL.
    s.XL = s.xl - 1.5 * s.b0;
    s.XR = s.xr + 1.5 * s.b0;
    if (s.system == 1)
        s.XC = bDimensions ? -s.ap - 60 - s.b0 / 2 : -3 * s.b0;
    else
        s.XC = bDimensions ? s.XL - 80 - s.b0 / 2 : (bLoads ? s.XL - 90 - s.b0 / 2 : s.XL - 2 * s.b0);
    // Plate centres at a third and two thirds of the width. For b0 = 24, e is 4, and 12 - 4 = 8
    // agrees with u * b0 = 8.
    if (s.twoPlates) {
        s.u = 1.0 / 3;
        s.e = s.b0 / 6;
    }
    // The slot is 2 mm higher than the plate. For h0 = 20 and h1 = 100 the plate lies from 5 to 15
    // and the slot from 4.9 to 15.1, 1 mm of play on each side.
    if (s.mittig == 0) {
        s.zs = (s.h0 - (s.h1 + 2) / 10) / 2;
        s.zp = (s.h0 - s.h1 / 10) / 2;
    } else if (s.mittig == 1) {
        // The slot starts 1 mm below the member's edge, so that it cuts through the surface and
        // leaves no skin of timber there. The top position mirrors this: for h0 = 20 its slot ends
        // at 20.1.
        s.zs = -0.1;
        s.zp = 0;
    } else {
        s.zs = s.h0 - (s.h1 + 1) / 10;
        s.zp = s.h0 - s.h1 / 10;
    }
    s.zt = s.zp + s.h1 / 10;
    // On a hinge the right member has its own group 1. In the other systems group 0 serves every
    // field.
    s.k = s.system == 2 ? 1 : 0;
}

// Reads the position and derives the sketch's sizes (groups set up by the caller).
SSlottedSketch Sketch(CAnschlussDraw& d, int nLoadCase, bool bDimensions, bool bLoads, bool bResults) {
    SSlottedSketch s;
    const ZVHANDLE input = d.m_hInput;
    s.native = d.m_bNative != 0;
    s.results = bResults;
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    const ZVHANDLE blech = ZVDOM_FindFirstChild(input, "blech");
    const SSlottedKeys keys = ReadSlottedKeys(anschluss, s.native);
    s.verify = keys.verify;
    s.task = keys.bemAuf;
    s.system = keys.system;
    s.mittig = keys.mittig;
    s.twoPlates = keys.twoPlates;
    s.hinged = keys.hinged;
    // A native result holds the load cases directly; otherwise they lie one level deeper, under
    // "all".
    const ZVHANDLE resultBase = s.native ? d.m_hResult : ZVDOM_FindFirstChild(d.m_hResult, "all");
    // Loads are numbered from 0 and results from 1: load case 1 reads lasten_0 and LF_1. Load case
    // 0 stands for the summary, whose values Result() gathers from all cases.
    s.load = ZVDOM_FindFirstChild(d.m_hLoads, Format("lasten_%d", nLoadCase - 1));
    s.set = ZVDOM_FindFirstChild(resultBase, Format("LF_%d", nLoadCase));
    s.resultBase = resultBase;
    s.loadCase = nLoadCase;
    s.erg[0] = ZVDOM_FindFirstChild(s.set, "Erg_0");
    s.erg[1] = ZVDOM_FindFirstChild(s.set, "Erg_1");
    d.ReadMembers(input, kSlottedPlateMembers, -1, bResults);
    const double storedH = d.Bauteile[0].h.GetValue();
    // Truncation comes before the fallback, so a width of 0.8 becomes 0 and then 20. storedH below
    // keeps the exact height for the edge distances and labels.
    s.b0 = OrDefault(std::trunc(d.Bauteile[0].b.GetValue()), 20);
    s.h0 = OrDefault(std::trunc(storedH), 20);
    const double tp = ZVDOM_GetDouble(blech, "b"), hp = ZVDOM_GetDouble(blech, "h");
    s.storedH = storedH;
    s.plateT = tp;
    s.plateH = hp;
    s.plateA = ZVDOM_GetDouble(blech, "a");
    s.abstand = keys.abstand;
    s.t1 = OrDefault(tp, 30);
    s.h1 = OrDefault(hp, 200);
    s.ap = OrDefault(ZVDOM_GetDouble(blech, "a") / 10, 5);
    // A hinged connection has no second field, so the lever arm must be 0 whatever is stored; the
    // places and the label position add s.a without asking for hinged again.
    s.a = s.hinged ? 0.0 : OrDefault(keys.abstand, 50);
    // The order matters: SketchGroup needs storedH, the plate sizes and erg from above, and
    // SketchPlaces needs the half lengths and distances that SketchGroup leaves behind.
    for (int g = 0; g < 2; ++g) SketchGroup(d, s, g, bResults);
    SketchPlaces(d, s, bDimensions, bLoads);
    return s;
}

// The fields of the sketch: group, start of the fasteners along x, the direction of the rows,
// and the place of a dashed field.
struct SSlottedField {
    // xpos true means the rows run towards +x from the start x. from is the lower x of the dashed
    // rectangle, whichever way the rows run.
    int group;
    double x;
    bool xpos;
    double from;
};

std::vector<SSlottedField> SlottedFields(const CAnschlussDraw& d, const SSlottedSketch& s) {
    const CVerbind& gk = d.Gruppen[static_cast<std::size_t>(s.k)];
    const CVerbind& g0 = d.Gruppen[0];
    // Length of a dashed field, two spacings, for the right side's group and for group 0.
    const double k2 = 2 * gk.aup.GetValue(), z2 = 2 * g0.aup.GetValue();
    // The field at the right member's end is there in every system. Its start is the member's end
    // at 1, and the first fastener follows arp later, as the dashed field at 1 + arp shows.
    std::vector<SSlottedField> f = {{s.k, 1, true, 1 + gk.arp.GetValue()}};
    if (!s.hinged)
        f.push_back(
            {s.k, s.xr + gk.arp.GetValue() - gk.abr.GetValue(), false, s.xr - gk.abr.GetValue() - k2});
    // The left member's field next to the joint, with rows running away from it in -x. A splice
    // mirrors the right side; a hinge puts group 0 here.
    if (s.system == 0 || s.system == 2) f.push_back({0, -1, false, -1 - g0.arp.GetValue() - z2});
    // The outer field of a rigid splice's left member. Its outermost fastener must sit abr inside
    // the plate's end; arp is taken off the start because it is counted on again from there.
    if (s.system == 0 && !s.hinged)
        f.push_back({0, s.xl + g0.abr.GetValue() - g0.arp.GetValue(), true, s.xl + g0.abr.GetValue()});
    return f;
}

void DrawBodies(CAnschlussDraw& d, const SSlottedSketch& s, int nItem) {
    const COLORREF timber = theColorTable[8];
    const COLORREF steel = theColorTable[1];
    d.UseBodyColour(timber, 5.0f);
    if (s.native) {
        if (CPlotarin3D* g = d.View3D()) {
            const auto box = [g, nItem](double x0, double y0, double z0, double x1, double y1, double z1) {
                const float c[6] = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(z0),
                                    static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1)};
                g->DrawBox3D(c, nItem == 1 ? TRUE : FALSE, TRUE);
            };
            // The members stop 1 short of the joint's middle on each side, which leaves the gap of
            // 2 in which the plate shows. With an end plate there is no left member.
            if (s.system != 1) box(s.XL, 0, 0, -1, s.b0, s.h0);
            box(1, 0, 0, s.XR, s.b0, s.h0);
        }
    }
    if (s.system != 1) d.DrawFace(s.XL, 0, -1, s.h0);
    d.DrawFace(1, 0, s.XR, s.h0);
    d.DrawFace(s.XC - s.b0 / 2, 0, s.XC + s.b0 / 2, s.h0);
    // the plates: in their slots in 3D, outside the timber and in the cross-section in 2D
    d.UseBodyColour(steel, 5.0f);
    // Half the plate's thickness, from mm to cm: 10 mm gives 0.5.
    const double half = s.t1 / 20;
    for (int p = 0; p < (s.twoPlates ? 2 : 1); ++p) {
        // The first plate lies at u * b0 and the second at twice that: 8 and 16 for two plates in
        // a width of 24, or 12 for a single one.
        const double y = (p + 1) * s.u * s.b0;
        d.DrawBox(s.xl, y - half, s.zs, s.xr, y + half, s.zs + (s.h1 + 2) / 10);
    }
    // In the elevation this is the visible part of the plate, between the members or from the end
    // plate to the member. The parts inside the timber follow with a different pen.
    d.DrawFace(s.system == 1 ? s.xl : -1, s.zp, 1, s.zt);
    d.DrawFace(s.XC - s.e - half, s.zp, s.XC - s.e + half, s.zt);
    if (s.twoPlates) d.DrawFace(s.XC + s.e - half, s.zp, s.XC + s.e + half, s.zt);
    if (CPlotarin2D* g = d.View2D()) g->SetPen(steel, 0, 3, FALSE);
    if (s.system != 1) d.DrawFace(s.xl, s.zp, -1, s.zt);
    d.DrawFace(1, s.zp, s.xr, s.zt);
    if (s.system == 1) {
        // the end plate
        d.DrawBox(s.xl, 0, 0, s.xl - 1.5, s.b0, s.h0);
        // The pen set for the parts inside the timber has to be replaced here, because the end
        // plate is drawn next.
        if (CPlotarin2D* g = d.View2D()) g->SetPen(steel, 0, 0, FALSE);
        d.DrawFace(s.xl - 1.5, 0, s.xl, s.h0);
        d.DrawBlackLines({{s.xl, s.zs, s.xl, s.zs + (s.h1 + 2) / 10}}, steel);
    }
    d.UseBodyColour(timber, 5.0f);
}

void DrawFastenerFields(CAnschlussDraw& d, const SSlottedSketch& s) {
    const std::vector<SSlottedField> fields = SlottedFields(d, s);
    // While the number is open, no single fasteners can be drawn. Each field becomes a rectangle
    // of 2 * aup by 2 * aus about mid-height, to which the "?*" dimensions of AlongNumberOpen
    // refer.
    if (s.Undetermined() && s.task == 1) {
        for (const SSlottedField& f : fields) {
            const CVerbind& v = d.Gruppen[static_cast<std::size_t>(f.group)];
            const double x0 = f.from, x1 = f.from + 2 * v.aup.GetValue();
            const double z0 = s.h0 / 2 - v.aus.GetValue(), z1 = s.h0 / 2 + v.aus.GetValue();
            if (d.View2D()) {
                d.DrawDashedLine(x0, z0, x1, z0, 5, 0);
                d.DrawDashedLine(x0, z1, x1, z1, 5, 0);
                d.DrawDashedLine(x0, z0, x0, z1, 5, 0);
                d.DrawDashedLine(x1, z0, x1, z1, 5, 0);
            }
            if (CPlotarin3D* g = d.View3D()) {
                g->SetStyle3D(theColorTable[7], FALSE, "Arial", 14, 5.0f);
                // In 3D the rectangle is drawn as two plates 0.1 thick, lying on the two side
                // faces of the member at y = 0 and y = b0, so the timber does not hide them.
                d.DrawBox(x0, 0, z0, x1, -0.1, z1);
                d.DrawBox(x0, s.b0, z0, x1, s.b0 + 0.1, z1);
                g->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
            }
        }
        return;
    }
    // Group 0 decides for both groups: without a diameter there is nothing to draw.
    if (d.Gruppen[0].m_Diameters.empty()) return;
    // Thickness of one timber layer. A width of 20 with 10 mm plates gives (20 - 1) / 2 = 9.5 for
    // one plate and (20 - 2) / 3 = 6 for two.
    const double t = (s.b0 - (s.twoPlates ? 2 : 1) * s.t1 / 10) / (s.twoPlates ? 3 : 2);
    for (int g = 0; g < 2; ++g) {
        CVerbind& v = d.Gruppen[static_cast<std::size_t>(g)];
        // another program's model places the group at the joint, in m
        d.PrepareGroupDrawing(v, {ZVDOM_GetDouble(d.m_hInput, "globalX"), -s.b0 / 200,
                                  (ZVDOM_GetDouble(d.m_hInput, "hz") + s.h0) * 0.01});
        // A glued-in fastener takes its length lad in place of the layer thickness; that of group
        // 0 is used for both groups.
        v.SetMemberSize(true, v.IsGluedIn() ? d.Gruppen[0].lad.GetValue() : t, s.h0);
        // Here the plate has its drawn size with the fallbacks, in place of the stored one from
        // SketchGroup, so the fasteners fit the plate that is on the sketch.
        v.SetMemberSize(false, s.t1 / 10, s.h1 / 10);
    }
    bool first = true;
    for (const SSlottedField& f : fields) {
        CVerbind& v = d.Gruppen[static_cast<std::size_t>(f.group)];
        // Several fields can share one group object, so each must be placed and drawn in both
        // views before the next one moves it.
        v.SetPosition(f.x, s.h0 / 2, 0, f.xpos, true);
        if (CPlotarin2D* g = d.View2D()) {
            v.DrawLayout(g, static_cast<int>(theColorTable[2]));
            // The cross-section appears once, so its fasteners are drawn with the first field
            // alone, which belongs to the right side's group.
            if (first) v.Draw2D(g, static_cast<float>(s.XC), 0, 0.0, false, false);
        }
        if (CPlotarin3D* g = d.View3D()) v.Draw3D(g, -std::numbers::pi / 2, 0, -s.b0 / 2, d.m_bGroupAxes);
        first = false;
    }
}

// The label of a fastener group; "? * " before it while the number is undetermined.
std::string SlottedFastenerText(const CVerbind& v, bool undeterminedNumber) {
    return (undeterminedNumber ? "? * " : "") + FastenerDiameterText(v.DiameterText());
}

// A fastener label: a leader from (x0, y0) up to ye, 5 back, with the text at its end.
void SlottedLabel(const CSketchDimensions& dim, double x0, double y0, double ye, double height,
                  const std::string& text) {
    // y0 and ye are heights: they are the z of the 3D points and the y of the 2D leader. The 3D
    // leader leans towards -x and the 2D one towards +x.
    dim.Leader3D(Point3(x0, 0, y0), Point3(x0 - 5, -10, ye));
    dim.Text3D(Point3(x0 - 5, -10, ye), text);
    dim.LeaderText2D(x0, y0, x0 + 5, ye, height, text);
}

// The dimensions and the fastener label of the slotted-in plate's sketch, step by step.
class CSlottedDimensions {
public:
    // The members are initialised in the order of their declaration, and later ones build on
    // earlier ones: the edge labels and l read s and the groups, lengthShown reads l, and x8 reads
    // s2. Keep that order when adding one.
    CSlottedDimensions(CAnschlussDraw& d, const SSlottedSketch& s)
        : d(d),
          s(s),
          dim(d, 6),
          g0(d.Gruppen[0]),
          gk(d.Gruppen[static_cast<std::size_t>(s.k)]),
          arp0(Value(g0.arp)),
          aup0(Value(g0.aup)),
          aus0(Value(g0.aus)),
          ars0(Value(g0.ars)),
          arpk(Value(gk.arp)),
          aupk(Value(gk.aup)),
          ausk(Value(gk.aus)),
          arsk(Value(gk.ars)),
          nF0(s.nF[0]),
          nS0(s.nS[0]),
          nFk(s.nF[static_cast<std::size_t>(s.k)]),
          nSk(s.nS[static_cast<std::size_t>(s.k)]),
          spacingDesign(!s.verify && s.task == 0),
          numberOpen(s.Undetermined() && s.task == 1),
          s2(s.system == 2),
          ph(DimensionText(s.plateH, "%.0f", "h")),
          pt(DimensionText(s.plateT, "%.1f", "b")),
          mb(DimensionText(d.Bauteile[0].b.GetValue(), "%.0f", "b")),
          mh(DimensionText(s.storedH, "%.0f", "h")),
          pa(DimensionText(s.plateA, "%.1f", "a")),
          la(DimensionText(s.abstand, "%.0f", "a")),
          edge0(SpacingLabel(g0, 0)),
          edgek(SpacingLabel(gk, s.k)),
          l(DimensionText(s.hinged ? Counts() : s.abstand * Counts(), "%.1f", "l")),
          lengthShown(!(l == DrawingText("l"))),
          ub(static_cast<float>(s.u * s.b0 - s.t1 / 20)),
          top(s.zs + s.h1 / 10),
          x8(s2 ? 8 : 0) {
        // A spacing design without results knows no distance yet, so every edge and spacing label
        // becomes a question mark. ar refers to edgek and changes with it.
        if (spacingDesign && !s.results) {
            for (std::string* t : {&edge0[0], &edge0[1], &edgek[0], &edgek[1], &sp[0], &sp[1]}) *t = "?";
        }
    }

    void EdgesAcross();
    void PlateThickness();
    void PlateHeight();
    void PlateLength();
    void MemberSizes();
    void Along();
    void Protrusion();
    void LeverArm();
    void Label();

private:
    static double Value(const CDouble& v) { return v.GetValue(); }
    // The product is 0 as soon as either count is. The constructor multiplies it by the lever arm
    // just to see whether an input is missing: 50 with 3 by 2 fasteners gives 300, which is no
    // length on the sketch.
    double Counts() const { return static_cast<double>(g0.AnzS) * g0.AnzF; }
    // The first label is for the edge distance, the second for the row spacing. The edge distance
    // follows from heights and rows, so it falls back to its symbol if the member height, the
    // plate height or the drawn row count is 0.
    std::array<std::string, 2> SpacingLabel(const CVerbind& v, int g) const {
        return std::array<std::string, 2>{
            s.storedH != 0 && s.plateH != 0 && s.nS[static_cast<std::size_t>(g)] != 0 ? std::string("%.1f")
                                                                                      : DrawingText("ar"),
            DimensionText(v.aus.GetValue(), "%.1f", "au")};
    }
    void AlongNumberOpen(const std::array<float, 3>& q);

    CAnschlussDraw& d;
    const SSlottedSketch& s;
    const CSketchDimensions dim;
    const CVerbind& g0;
    const CVerbind& gk;
    const double arp0, aup0, aus0, ars0;
    const double arpk, aupk, ausk, arsk;
    const int nF0, nS0, nFk, nSk;
    const bool spacingDesign, numberOpen, s2;
    // the labels
    std::string ph, pt, mb, mh, pa, la;
    std::array<std::string, 2> edge0, edgek;
    std::string l;
    // False while l is still the bare symbol, that is, while an input for the length is missing.
    // PlateLength then leaves the dimension out of a verification without results.
    const bool lengthShown;
    std::array<std::string, 2> sp = {"%.1f", "%.1f"};
    std::array<std::string, 2>& ar = edgek;  // the right side's: group 0's but on a hinge
    // The near face of the first plate across the width: for b0 = 20 and one 10 mm plate, 10 - 0.5
    // = 9.5.
    const float ub;
    const double top;
    // On a hinge the left side also carries group 0's edge distances at offset -10. The heights of
    // plate and member move out by 8 to -18 and -28, so that the dimension lines do not fall on
    // one another.
    const double x8;
    const std::array<float, 3> ex = Point3(1, 0, 0), ey = Point3(0, 1, 0), ez = Point3(0, 0, 1);
};

void CSlottedDimensions::EdgesAcross() {
    // 1. edge distance and row spacing across the grain
    if (!numberOpen) {
        // Without rows there is no first row to measure to, so the edge dimension runs to
        // mid-height.
        const double zb = nS0 == 0 ? s.h0 / 2 : arsk;
        const double xk = 1 + arpk;
        dim.Pick3D(15);
        if (nSk > 1) dim.Line3D(Point3(xk, 0, zb), Point3(xk, 0, arsk + ausk), Point3(xk, -25, 0), ez, ar[1]);
        dim.Line3D(Point3(xk, 0, 0), Point3(xk, 0, zb), Point3(xk, -25, 0), ez, ar[0]);
        const double zb0 = nS0 == 0 ? s.h0 / 2 : ars0, xl0 = -1 - arp0;
        if (s2) {
            dim.Pick3D(21);
            dim.Line3D(Point3(xl0, 0, 0), Point3(xl0, 0, zb0), Point3(xl0, -25, 0), ez, edge0[0]);
            if (nS0 > 1)
                dim.Line3D(Point3(xl0, 0, zb0), Point3(xl0, 0, ars0 + aus0), Point3(xl0, -25, 0), ez,
                           edge0[1]);
        }
        dim.Pick2D(15, 2);
        dim.Black();
        dim.Line2D(s.XR, 0, s.XR, zb, 10, 0, ar[0], 1, -1);
        // The row spacing needs two rows. It starts where the edge distance ended, so the two form
        // a chain: 0 to 5, then 5 to 10 for an edge distance and a spacing of 5.
        if (nSk > 1) dim.Line2D(s.XR, zb, s.XR, arsk + ausk, 10, 0, ar[1], 1, 0);
        if (s2) {
            dim.Pick2D(21, 2);
            dim.Black();
            dim.Line2D(s.XL, 0, s.XL, ars0, -10, 0, edge0[0], 1, 1);
            if (nS0 > 1) dim.Line2D(s.XL, ars0, s.XL, ars0 + aus0, -10, 0, edge0[1], 1, 0);
        }
    }
}

void CSlottedDimensions::PlateThickness() {
    // 2. plate thickness
    dim.Pick(2, 2);
    dim.Black();
    // Measured from the near to the far face of the first plate. With two plates the second has
    // the same thickness and gets no dimension.
    dim.Line3D(Point3(s.xl, ub, top), Point3(s.xl, s.u * s.b0 + s.t1 / 20, top), Point3(s.XR + 20, ub, top),
               ey, pt);
    // over the section's top, where nothing else is measured: under the section its text stood
    // over the member width's and read as a fraction of it
    dim.Line2D(s.XC - s.e - s.t1 / 20, s.h0, s.XC - s.e + s.t1 / 20, s.h0, 0, 10, pt, 1, 0);
}

void CSlottedDimensions::PlateHeight() {
    // 3. plate height
    dim.Pick(3, 2);
    dim.Black();
    dim.Line3D(Point3(s.xl, ub, top), Point3(s.xl, ub, s.zs), Point3(s.XR + 20, ub, top), Point3(0, 0, -1),
               ph);
    dim.Line2D(s.XC + s.b0 / 2, s.zp, s.XC + s.b0 / 2, s.zt, 10, 0, ph, 0, 0);
    dim.Line2D(s.XR + 10, s.zp, s.XR + 10, s.zt, 10, 0, ph, 0, 0);
    if (s.system != 1) dim.Line2D(s.XL, s.zp, s.XL, s.zt, -10 - x8, 0, ph, 0, 0);
}

void CSlottedDimensions::PlateLength() {
    // 4. plate length
    if (s.results || (s.verify && lengthShown)) {
        const double x0 = s.system == 1 ? 1 - s.ap : s.xl;
        dim.Pick(1, 0);
        dim.Black();
        dim.Line3D(Point3(x0, ub, s.zs), Point3(s.xr, -s.t1 / 10, s.zs), Point3(s.xl, -10, s.zs), ex, l);
        dim.Line2D(x0, 0, s.xr, 0, 0, -30, l, 1, 0);
    }
}

void CSlottedDimensions::MemberSizes() {
    // 5. member width and height
    dim.Pick3D(5);
    dim.Line3D(Point3(s.xl, 0, s.h0), Point3(s.xl, s.b0, s.h0), Point3(s.XR + 10, s.b0, s.h0), ey, mb);
    // The 3D number moves on to 6 for the height further down, while the 2D number is still set to
    // 5 for the width. Moving a dimension across a Pick call changes the number it is drawn under.
    dim.Pick3D(6);
    dim.Pick2D(5, 2);
    dim.Black();
    dim.Line2D(s.XC - s.b0 / 2, 0, s.XC + s.b0 / 2, 0, 0, -25, mb, 0, 0);
    dim.Pick2D(6, 2);
    dim.Black();
    dim.Line3D(Point3(s.xl, s.b0, s.h0), Point3(s.xl, s.b0, 0), Point3(s.XR + 10, s.b0, s.h0),
               Point3(0, 0, -1), mh);
    dim.Line2D(s.XR + 10, 0, s.XR + 10, s.h0, 20, 0, mh, 0, 0);
    if (s.system != 1) dim.Line2D(s.XL, 0, s.XL, s.h0, -20 - x8, 0, mh, 0, 0);
    dim.Line2D(s.XC + s.b0 / 2, 0, s.XC + s.b0 / 2, s.h0, 20, 0, mh, 0, 0);
}

void CSlottedDimensions::Along() {
    // 6. distances along the grain
    if (nFk * nSk != 0) {
        const double zpt = s.zs + s.h1 / 10;
        const std::array<float, 3> q = Point3(s.xl, 0, -10);
        // Spacings found by a design are all drawn under number 1 with mode 0, as the plate length
        // is. Otherwise each keeps its own number with mode 2.
        const auto code = [&](int own) { return spacingDesign ? 1 : own; };
        const short mode = spacingDesign ? 0 : 2;
        dim.Pick(code(18), mode);
        dim.Black();
        dim.Line3D(Point3(1, 0, zpt), Point3(1 + arpk, 0, s.zs), q, ex, sp[0]);
        if (s2) {
            dim.Pick3D(code(23));
            dim.Line3D(Point3(-1 - arp0, 0, s.zs), Point3(-1, 0, zpt), q, ex, sp[0]);
        }
        dim.Line2D(1, 0, 1 + arpk, 0, 0, -10, sp[0], 1, 0);
        // In a spacing design the number 1 set above has to stay, so the own numbers of the end
        // distances are skipped.
        if (!spacingDesign) dim.Pick2D(20, 2);
        dim.Text2D(s.xr - Value(gk.abr), 0, s.xr, 0, 0, s.hinged ? -20 : -10, "", 1, 0);
        if (s2) {
            if (!spacingDesign) dim.Pick2D(23, 2);
            dim.Line2D(-1, 0, -1 - arp0, 0, 0, -10, sp[0], 1, 0);
        }
        if (s.system != 1) {
            dim.Pick2D(24, mode);
            dim.Text2D(s.xl, 0, s.xl + Value(g0.abr), 0, 0, -20, "", 1, 0);
        }
        if (numberOpen) {
            AlongNumberOpen(q);
        } else {
            // A single fastener along the grain has no spacing; 0 is ruled out by the test at the
            // top.
            if (nFk != 1) {
                dim.Pick(code(17), mode);
                dim.Line3D(Point3(1 + arpk + aupk, 0, s.zs), Point3(1 + arpk, 0, s.zs), q, ex, sp[1]);
                dim.Line2D(1 + arpk, 0, 1 + arpk + aupk, 0, 0, -10, sp[1], 1, 1);
            }
            if (s2 && nF0 != 1) {
                dim.Pick(code(22), mode);
                dim.Line3D(Point3(-1 - arp0 - aup0, 0, s.zs), Point3(-1 - arp0, 0, s.zs), q, ex, sp[1]);
                dim.Line2D(-1 - arp0 - aup0, 0, -1 - arp0, 0, 0, -10, sp[1], 1, -1);
            }
        }
        // Puts the number back to 1, so that nothing drawn afterwards runs under the last
        // spacing's number.
        dim.Pick(1, 0);
        dim.Black();
    }
}

void CSlottedDimensions::Protrusion() {
    // 7. the plate's protrusion beyond the end plate
    dim.Pick(16, 2);
    dim.Black();
    if (s.system == 1) {
        // xl is 1 - ap here, so the line from xl to the member's end at 1 measures just the
        // protrusion: -4 to 1 for ap = 5.
        dim.Line3D(Point3(s.xl, ub, top), Point3(1, 0, top), Point3(s.xl, 0, -10), ex, pa);
        dim.Line2D(1 - s.ap, 0, 1, 0, 0, -10, pa, 1, -1);
    }
}

void CSlottedDimensions::LeverArm() {
    // 8. the lever arm of a rigid connection between the centres of its two fields
    if (!s.hinged) {
        double x1 = 0, x2 = 0;
        // A splice shows the arm on the left: with arp 10, hl 15 and a 50 from -26 out to -76. The
        // other systems show it on the right, from 26 to 76, since they have no second field on
        // the left.
        if (s.system == 0) {
            x2 = -1 - arp0 - s.hl[0];
            x1 = x2 - s.a;
        } else {
            x2 = 1 + arpk + s.hl[s.k];
            x1 = x2 + s.a;
        }
        dim.Pick(9, 2);
        dim.Black();
        // The two calls differ in the order of the points alone, so that the line runs from the
        // smaller to the larger x, along ex.
        if (s.system == 0)
            dim.Line3D(Point3(x1, 0, s.zs), Point3(x2, 0, s.zs), Point3(s.xl, 0, s.h0 + 10), ex, la);
        else
            dim.Line3D(Point3(x2, 0, s.zs), Point3(x1, 0, s.zs), Point3(s.xl, 0, s.h0 + 10), ex, la);
        // On the right the spacings already stand at -10, so the arm goes below them at -20. The
        // splice's left side has nothing at that level.
        dim.Line2D(x1, 0, x2, 0, 0, s.system == 0 ? -10 : -20, la, 0, 0);
    }
}

void CSlottedDimensions::Label() {
    // 9.-10. the fastener label
    if (CPlotarin3D* g = d.View3D()) g->SetStyle3D(kDrawingBlack, FALSE, "Arial", 14, 5.0f);
    dim.Pick(13, 0);
    dim.Black(true);
    const double y0 = s.zs + s.h1 / 20, ye = s.h0 + 5;
    // The leader starts at the first fastener of the right side's outer field: with equal fields
    // it lies a beyond that of the inner one. On a hinged connection a is 0 and the inner field is
    // meant.
    const double xk = 1 + arpk + s.a, xl0 = -1 - arp0;
    // While the diameter is being designed there is just a question mark, larger than the normal
    // text. In the other cases a label needs a known diameter.
    if (s.Undetermined() && s.task == 2) {
        SlottedLabel(dim, xk, y0, ye, 9, "?");
        if (s2) SlottedLabel(dim, xl0, y0, ye, 9, "?");
    } else if (!g0.m_Diameters.empty()) {
        SlottedLabel(dim, xk, y0, ye, 6, SlottedFastenerText(gk, numberOpen));
        if (s2) SlottedLabel(dim, xl0, y0, ye, 6, SlottedFastenerText(g0, numberOpen));
    }
}

// 6. While the number is designed: the spacings as multiples, along and across the grain.
void CSlottedDimensions::AlongNumberOpen(const std::array<float, 3>& q) {
    // The texts show the unknown count times the known spacing. The lines span 2 * aup, the length
    // of the dashed field they belong to.
    const std::string alongK = DrawingNumber("?*%.1lf", aupk), along0 = DrawingNumber("?*%.1lf", aup0);
    dim.Pick3D(17);
    dim.Line3D(Point3(1 + arpk + 2 * aupk, 0, s.zs), Point3(1 + arpk, 0, s.zs), q, Point3(-1, 0, 0), alongK);
    if (s2) {
        dim.Pick3D(22);
        dim.Line3D(Point3(-1 - arp0, 0, s.zs), Point3(-1 - arp0 - 2 * aup0, 0, s.zs), q, Point3(-1, 0, 0),
                   along0);
    }
    dim.Pick2D(17, 2);
    dim.Black(true);
    dim.Text2D(1 + arpk, 0, 1 + arpk + 2 * aupk, 0, 0, -10, alongK, 1, 1);
    if (s2) {
        dim.Pick2D(22, 2);
        dim.Text2D(-1 - arp0, 0, -1 - arp0 - 2 * aup0, 0, 0, -10, along0, 1, -1);
    }
    const std::string acrossK = DrawingNumber("?*%.1lf", ausk), across0 = DrawingNumber("?*%.1lf", aus0);
    // Across the grain the dimension reaches aus above and below mid-height, just as the dashed
    // rectangle does.
    const double mid = s.h0 / 2;
    dim.Pick3D(15);
    dim.Line3D(Point3(s.xr, 0, mid - ausk), Point3(s.xr, 0, mid + ausk), Point3(s.XR + 10, 0, mid - ausk), ez,
               acrossK);
    if (s2) {
        dim.Pick3D(21);
        dim.Line3D(Point3(s.xl, 0, mid - aus0), Point3(s.xl, 0, mid + aus0), Point3(s.XL - 10, 0, mid - aus0),
                   ez, across0);
    }
    dim.Pick2D(15, 2);
    dim.Black(true);
    dim.Text2D(s.XR, mid - ausk, s.XR, mid + ausk, 10, 0, acrossK, 1, -1);
    if (s2) {
        dim.Pick2D(21, 2);
        dim.Text2D(s.XL, mid + aus0, s.XL, mid - aus0, -10, 0, across0, 1, -1);
    }
}

void DrawDimensions(CAnschlussDraw& d, const SSlottedSketch& s) {
    // One object serves all steps, so labels and drawn values are worked out once. Each step sets
    // its own pick numbers, whatever the step before has left.
    CSlottedDimensions dims(d, s);
    dims.EdgesAcross();
    dims.PlateThickness();
    dims.PlateHeight();
    dims.PlateLength();
    dims.MemberSizes();
    dims.Along();
    dims.Protrusion();
    dims.LeverArm();
    dims.Label();
}

void DrawLoads(CAnschlussDraw& d, const SSlottedSketch& s) {
    // The two kinds of input name the same three forces differently.
    const double n = ZVDOM_GetDouble(s.load, s.native ? "Nb" : "N");
    const double v = ZVDOM_GetDouble(s.load, s.native ? "Qz" : "Q");
    const double m = ZVDOM_GetDouble(s.load, s.native ? "My" : "M");
    const double mid = s.h0 / 2;
    // N: pointing to the member under compression
    const double sn = n < 0 ? 1 : -1;
    const double gap = n < 0 ? 20 : 50;
    d.StartLoad2D(10, n >= 0 ? kLoadRed : kLoadBlue);
    if (d.ShowsLoad(n)) {
        d.LoadArrow2D(s.XR + gap, mid, -5 * sn, 0, LoadText(n, "N"));
        if (s.system != 1) d.LoadArrow2D(s.XL - gap, mid, 5 * sn, 0, LoadText(n, "N"));
    }
    d.PickLoad3D(10);
    d.LoadArrow3D(Point3(s.XR + gap, s.b0 / 2, mid), Point3(-sn, 0, 0), 30 * sn, LoadText(n, "N"));
    const double sv = LoadSign(v);
    d.StartLoad2D(11, ShearLoadColour(sv));
    if (d.ShowsLoad(v)) {
        // Shear changes both its direction and the edge it starts from with its sign, and the left
        // arrow takes the opposite edge and direction, so the two sides form a pair.
        d.LoadArrow2D(s.XR + 15, v >= 0 ? 0 : s.h0, 0, -5 * sv, LoadText(v, "V"));
        if (s.system != 1) d.LoadArrow2D(s.XL - 15, v >= 0 ? s.h0 : 0, 0, 5 * sv, LoadText(v, "V"));
    }
    d.PickLoad3D(11);
    d.LoadArrow3D(Point3(s.XR + 15, s.b0 / 2, mid - 15 * sv), Point3(0, 0, -sv), 30 * sv, LoadText(v, "V"));
    const double sm = LoadSign(m);
    d.StartLoad2D(12, m < 0 ? kLoadRed : kLoadBlue);
    if (d.ShowsLoad(m)) {
        // beyond the axial force's arrows and their values, which end 50 past the members
        const double reach = d.ShowsLoad(n) ? 75 : 50;
        d.Moment2D(s.XR + reach, mid, -5, 0, -13 * sm, LoadText(m, "M"));
        // The opposite moment on the left belongs to the splice. At a hinge the left side shows
        // axial force and shear alone, and with an end plate there is no left member.
        if (s.system == 0) d.Moment2D(s.XL - reach, mid, 5, 0, 13 * sm, LoadText(m, "M"));
    }
    d.PickLoad3D(12);
    d.MomentArrows3D({s.XR + 10, s.b0 / 2 - 12 * sm, mid}, {0, -sm, 0}, 30 * sm, LoadText(m, "M"));
}

// A result of group g: the load case's own, and for the summary (case 0) the largest over the
// load cases.
double Result(const SSlottedSketch& s, int g, const char* key) {
    if (s.loadCase == 0)
        return LargestOverLoadCases(s.resultBase, ZVDOM_GetInt(s.resultBase, "maxLF"), Format("Erg_%d", g),
                                    key)
            .value;
    return ZVDOM_GetDouble(s.erg[g], key);
}

// The larger of a result of both groups.
double Larger(const SSlottedSketch& s, const char* key) {
    return std::max(Result(s, 0, key), Result(s, 1, key));
}

std::string ChartTitle(const CVerbind& v) {
    if (v.IsScrew()) return DrawingText("Schrauben");
    if (v.IsGluedIn()) return DrawingText("Verb.M.");
    return DrawingText(v.KindText());
}

void DrawCharts(CAnschlussDraw& d, const SSlottedSketch& s, int nItem) {
    // The charts exist in 2D alone, so a 3D picture skips the reading of results too.
    if (!d.View2D()) return;
    double base = 0;
    if (s.system == 0) base = 30;
    if (s.system == 1) base = s.hinged ? 80 : 100;
    if (s.system == 2) base = s.hinged ? 20 : 50;
    // Alone, the charts start at 0 and stand 100 apart. Under the sketch they are shifted by base
    // and lie 75 plus the member's height below its underside: base 50 and height 20 give x =
    // -150, -50, 50 and 120 at y = -95.
    const bool alone = nItem == -1;
    const double xs[4] = {alone ? 0 : base - 200, alone ? 100 : base - 100, alone ? 200 : base,
                          alone ? 300 : base + 70};
    const double y0 = alone ? 0 : -75 - s.h0;
    const std::string sigma = DrawingText("Sigma"), tau = DrawingText("Tau"), relF = DrawingText("rel.F");
    const std::array<std::string, 2> stress = {sigma, tau};
    // The keys ending in 0 hold the member's values and those ending in 1 the plate's. The larger
    // of both groups counts, as member and plate each get one chart.
    const std::array<double, 2> member = {Larger(s, "rel_Sigma0"), Larger(s, "rel_Schub0")};
    const std::array<double, 2> plate = {Larger(s, "rel_Sigma1"), Larger(s, "rel_Schub1")};
    d.DrawUtilisationChart(xs[0], y0, s.h0, 20, 2, member, DrawingText("Balken"), stress, 10, 9);
    d.DrawUtilisationChart(xs[1], y0, s.h0, 20, 2, plate, DrawingText(s.twoPlates ? "Bleche" : "Blech"),
                           stress, 10, 9);
    // The second group has a chart on a hinge alone, where it is a group of its own; it then takes
    // the last of the four places.
    for (int g = 0; g < (s.system == 2 ? 2 : 1); ++g) {
        const std::array<double, 1> value = {Result(s, g, "relF")};
        const std::array<std::string, 1> label = {relF};
        d.DrawUtilisationChart(xs[2 + g], y0, s.h0, 20, 1, value,
                               ChartTitle(d.Gruppen[static_cast<std::size_t>(g)]), label, 10, 9);
    }
}

}  // namespace

void CAnschlussDraw::DrawSlottedPlate(int nLoadCase, bool bDimensions, bool bLoads, bool bResults,
                                      int nItem) {
    Prepare3D(FALSE, 5.0f);
    Prepare2D(TRUE, theColorTable[8]);
    // The sketch is derived even for the charts alone, because they take their height, results and
    // group titles from it. It must follow the preparation of the views and come before any
    // drawing.
    const SSlottedSketch s = Sketch(*this, nLoadCase, bDimensions, bLoads, bResults);
    // Item -1 asks for the charts without the sketch, so bodies, fasteners, dimensions and loads
    // are all skipped.
    if (nItem != -1) {
        DrawBodies(*this, s, nItem);
        DrawFastenerFields(*this, s);
        if (bDimensions) DrawDimensions(*this, s);
        if (bLoads) DrawLoads(*this, s);
        if (!m_bNative && View3D()) {
            const char* caption = s.system == 1   ? "Endverankerung mit Schlitzblech"
                                  : s.system == 2 ? "Gelenk mit Schlitzblech"
                                                  : "Stoß mit Schlitzblech";
            View3D()->SetStyle3D(RGB(128, 128, 128), FALSE, "Arial", 14,
                                 static_cast<float>(ZVDOM_GetDouble(m_hInput, "TL") / 50));
            const float at[3] = {0, 0, static_cast<float>(-s.h0 - 50)};
            View3D()->DrawText3D(at, DrawingText(caption));
        }
    }
    // The charts come with results or on request as item -1. Both ways end in FinishPicture, which
    // has to close the picture whatever was drawn.
    if (bResults || nItem == -1) DrawCharts(*this, s, nItem);
    FinishPicture();
}
