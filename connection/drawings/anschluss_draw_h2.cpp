// The lap joint's picture: the member in elevation, plan view and cross-section (2D) and as a
// box (3D) with the outline of the lap by its kind, the fastener group on the lap, the
// reinforcement at the lap's ends, the view titles, the main dimensions, the fastener label,
// the loads of the load case and the utilisation chart.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h2.h"
#include "connection/calc/load_case_children.h"
#include "connection/calc/verstaerkung.h"
#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h2_dimensions.h"
#include "connection/drawings/sketch_dimensions.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/scene_2d.h"
#include "platform/vistrom/text_metrics.h"
#include "platform/win/format.h"

namespace lapdraw {

// Fasteners and ReinforcementScrews turn their groups in steps of this quarter turn when placing
// them in the views.
constexpr double kHalfPi = std::numbers::pi / 2;

// How far from an end of the member the moment's symbol (radius 10) stands: around the tip of
// the arrow of a pulling normal force; beyond the value at the tail of a pressing one's arrow
// (20 long, from 20 off the end, its value a quarter of its length high and that far beyond
// the tail), with a value's height between, as the value would stand in the circle otherwise.
double MomentDistance(double n, const std::string& nText) {
    // A quarter of the 20 long arrow gives the value's height of 5. The caller must pass the same
    // text that the arrow shows, since its width decides the distance.
    constexpr double radius = 10, label = 20.0 / 4;
    // Zero counts as pulling, as it does for the arrows in Loads.
    if (n >= 0) return 50;
    // With a text 12 wide this gives 40 + 1.25 + 12 + 5 + 10 = 68.25, so a longer value pushes the
    // symbol further out.
    return std::max(50.0, 40 + label / 4 + GraphTextWidth(label, nText) + label + radius);
}

// A size of the sketch: whole centimetres, the stand-in where none is given.
double Whole(double value, double zero) {
    const double v = std::isfinite(value) ? std::trunc(value) : 0.0;
    return v != 0 ? std::clamp(v, -10000.0, 10000.0) : zero;
}

// The end projection of oblique and dovetailed laps.
double Projection(int s, double b, double h) {
    // For h = 24, kind 11 gives 12 and kind 12 gives 8. The straight kinds get 0, which makes x0
    // equal xL and xR equal X1 in Sizes.
    switch (s) {
        case 11:
            return h / 2;
        case 12:
            return h / 3;
        case 21:
            return b / 2;
        case 22:
            return b / 3;
        default:
            return 0;
    }
}

// The sketch is computed in double; the narrowing to the 3D view's float coordinates is done here
// in one place.
std::array<float, 3> P(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// The two outlines of the lap on the member's faces, 0.1 outside them.
std::vector<std::vector<std::array<float, 3>>> Outline3D(const SLap& l) {
    // The x positions come from Sizes, so that step must have run. The offset o keeps the lines
    // off the box's faces, where they would coincide with the surface.
    const double b = l.b, h = l.h, x0 = l.x0, xL = l.xL, xR = l.xR, X1 = l.X1, o = 0.1;
    switch (l.schnitt) {
        // The cut stands upright at half the width. The first line ends where the second begins
        // and the second ends at the first one's start, so together they close around the member.
        case 10:
            return {{P(x0, -o, -o), P(x0, -o, h + o), P(x0, b / 2, h + o), P(xR, b / 2, h + o),
                     P(xR, b + o, h + o), P(xR, b + o, -o)},
                    {P(xR, b + o, -o), P(xR, b / 2, -o), P(x0, b / 2, -o), P(x0, -o, -o)}};
        case 11:
        // Both kinds share the upright cut at half the width and differ in the end faces: kind 11
        // slopes over the full height from xL at the top to x0 at the bottom, kind 12 has its tip
        // in x0 at half height.
        case 12: {
            std::vector<std::array<float, 3>> a;
            if (l.schnitt == 11)
                a = {P(xL, -o, h + o), P(x0, -o, -o),    P(x0, b / 2, -o),
                     P(X1, b / 2, -o), P(X1, b + o, -o), P(xR, b + o, h + o)};
            else
                a = {P(xL, -o, h + o), P(x0, -o, h / 2), P(xL, -o, -o),       P(xL, b / 2, -o),
                     P(xR, b / 2, -o), P(xR, b + o, -o), P(X1, b + o, h / 2), P(xR, b + o, h + o)};
            // Both kinds meet the top face in xL in front and in xR behind, so one closing line
            // serves them both.
            return {a, {P(xL, -o, h + o), P(xL, b / 2, h + o), P(xR, b / 2, h + o), P(xR, b + o, h + o)}};
        }
        // From here on the cut lies at half the height, and the ends run obliquely across the
        // width: the lower one from x0 in front to xL behind, the upper one from X1 to xR.
        case 21:
            return {{P(xL, b + o, -o), P(x0, -o, -o), P(x0, -o, h / 2), P(X1, -o, h / 2), P(X1, -o, h + o),
                     P(xR, b + o, h + o)},
                    {P(xR, b + o, h + o), P(xR, b + o, h / 2), P(xL, b + o, h / 2), P(xL, b + o, -o)}};
        case 22:
            return {{P(xL, 0, -o), P(x0, b / 2, -o), P(xL, b + o, -o), P(xL, b + o, h / 2),
                     P(xR, b + o, h / 2), P(xR, b + o, h + o), P(X1, b / 2, h + o), P(xR, -o, h + o)},
                    {P(xR, -o, h + o), P(xR, -o, h / 2), P(xL, -o, h / 2), P(xL, -o, -o)}};
        // Projection is 0 for these kinds, so x0 and xR alone fix the outline. Kind 0 does not
        // arrive here, because Read has turned it into 10.
        default:  // 20 and any kind the table does not hold
            return {{P(x0, b + o, -o), P(x0, -o, -o), P(x0, -o, h / 2), P(xR, -o, h / 2), P(xR, -o, h + o),
                     P(xR, b + o, h + o)},
                    {P(x0, b + o, -o), P(x0, b + o, h / 2), P(xR, b + o, h / 2), P(xR, b + o, h + o)}};
    }
}

// Both views share one list, so Views can leave out the edges of a view that is not shown. In the
// elevation y runs from 0 to h, in the plan from zP to zP + b.
struct SEdge {
    bool plan;  // in the plan view, else in the elevation
    double x1, y1, x2, y2;
    int pieces;  // 0: visible, else dashed in that many pieces
};

// The lap's edges in the elevation and the plan view.
std::vector<SEdge> Edges2D(const SLap& l) {
    // A hidden edge over the full height or width is dashed in 11 pieces, one over half of it or
    // along the end projection in 5, which keeps the dashes of similar length.
    const double h = l.h, x0 = l.x0, xL = l.xL, xR = l.xR, X1 = l.X1, zP = l.zP, yM = l.yM, yT = l.zP + l.b;
    switch (l.schnitt) {
        case 10:
            return {{false, x0, 0, x0, h, 0},
                    {true, x0, zP, x0, yM, 0},
                    {true, xR, yM, xR, yT, 0},
                    {true, x0, yM, xR, yM, 0},
                    {false, xR, 0, xR, h, 11}};
        case 11:
        case 12: {
            std::vector<SEdge> e;
            if (l.schnitt == 11)
                e = {{false, x0, 0, xL, h, 0}};
            else
                e = {{false, xL, 0, x0, h / 2, 0}, {false, x0, h / 2, xL, h, 0}};
            // These are the plan edges on the top face, which kinds 11 and 12 have in common; seen
            // from above they are visible.
            for (const SEdge& p : {SEdge{true, xL, zP, xL, yM, 0}, SEdge{true, xR, yM, xR, yT, 0},
                                   SEdge{true, xL, yM, xR, yM, 0}})
                e.push_back(p);
            if (l.schnitt == 11)
                e.push_back({false, X1, 0, xR, h, 11});
            else
                for (const SEdge& p : {SEdge{false, xR, 0, X1, h / 2, 5}, SEdge{false, X1, h / 2, xR, h, 5}})
                    e.push_back(p);
            // Below the top face the cut reaches further out, to x0 and X1. Seen from above, these
            // parts are covered and therefore dashed.
            for (const SEdge& p : {SEdge{true, x0, zP, x0, yM, 5}, SEdge{true, X1, yM, X1, yT, 5},
                                   SEdge{true, x0, yM, xL, yM, 5}, SEdge{true, xR, yM, X1, yM, 5}})
                e.push_back(p);
            return e;
        }
        case 21:
            return {{true, X1, zP, xR, yT, 0},    {false, x0, 0, x0, h / 2, 0},
                    {false, X1, h / 2, X1, h, 0}, {false, x0, h / 2, X1, h / 2, 0},
                    {true, x0, zP, xL, yT, 11},   {false, xL, 0, xL, h / 2, 5},
                    {false, xR, h / 2, xR, h, 5}};
        // The dovetail's tips lie on the plan's centre line yM: the upper half's tip in X1 is
        // visible, the lower half's in x0 is hidden.
        case 22:
            return {{true, xR, zP, X1, yM, 0},        {true, X1, yM, xR, yT, 0},
                    {false, xL, 0, xL, h / 2, 0},     {false, xR, h / 2, xR, h, 0},
                    {false, xL, h / 2, xR, h / 2, 0}, {true, xL, zP, x0, yM, 5},
                    {true, x0, yM, xL, yT, 5},        {false, x0, 0, x0, h / 2, 5},
                    {false, X1, h / 2, X1, h, 5},     {false, x0, h / 2, xL, h / 2, 5},
                    {false, X1, h / 2, xR, h / 2, 5}};
        // The fallback has to match the one in Outline3D, or an unknown kind would show different
        // laps in 2D and 3D.
        default:
            return {{true, xR, zP, xR, yT, 0},
                    {false, x0, 0, x0, h / 2, 0},
                    {false, xR, h / 2, xR, h, 0},
                    {false, x0, h / 2, xR, h / 2, 0},
                    {true, x0, zP, x0, yT, 11}};
    }
}

// A group whose spacings are numbers and whose counts a picture can hold; a damaged one is
// left out rather than drawn at coordinates that are not numbers.
bool GroupDrawable(const CVerbind& g) {
    // The test for finite values is needed beside the limit, because a comparison with a NaN is
    // false and would let it pass.
    for (const CDouble* v : {&g.aup, &g.arp, &g.aus, &g.ars, &g.lad})
        if (!std::isfinite(v->GetValue()) || std::fabs(v->GetValue()) > 10000) return false;
    // A count of zero passes here. The upper limit of 1000 is the one to which Sizes clamps the
    // counts.
    return g.AnzF >= 0 && g.AnzF <= 1000 && g.AnzS >= 0 && g.AnzS <= 1000;
}

// What one lap joint picture reads, and its steps.
class CLapJointSketch {
public:
    // The sketch keeps references to the drawing's own first member and first group, so what the
    // steps change in them stays changed in the drawing. It must not outlive d. Either view
    // pointer may be null and is tested before use.
    CLapJointSketch(CAnschlussDraw& d, int nLoadCase, bool bDimensions, bool bLoads, bool bResults, int nItem)
        : d(d),
          nLoadCase(nLoadCase),
          bDimensions(bDimensions),
          bLoads(bLoads),
          bResults(bResults),
          nItem(nItem),
          input(d.m_hInput),
          g2(d.View2D()),
          g3(d.View3D()),
          beam(d.Bauteile[0]),
          group(d.Gruppen[0]) {}

    // Read, Designed, ReadReinforcement and Sizes must run in this order before any drawing step:
    // each builds on what the earlier ones stored, and the drawing steps take their positions from
    // l.
    void Read();
    void Designed();
    void ReadReinforcement();
    void Sizes();
    void PlaceInModel() const;
    void LapOutline3D() const;
    void Views() const;
    void MemberAndTitles() const;
    void UndeterminedFasteners() const;
    void Fasteners();
    void ReinforcementPlates() const;
    void ReinforcementScrews();
    // The group is closed before the annotations begin, so that dimensions and loads do not join
    // the shapes of the member.
    void EndViews() const {
        if (g3) g3->Refresh3D();
        if (g2) g2->EndGroup();
    }
    // The dimensions take the numbers to be shown from marks and the positions from l, both of
    // which Sizes has to fill first.
    void Dimensions() const { CLapDimensions(d, l, group, reinforcement, marks).Draw(); }
    void Loads() const;
    void ModelName() const;
    void Chart() const;

    // The number of fasteners is designed and not known yet.
    bool NumberOpen() const { return !l.verify && !bResults && l.task == 1; }
    // A group without diameters or with damaged numbers is skipped, while the member around it is
    // still drawn.
    bool GroupShown() const { return !group.m_Diameters.empty() && GroupDrawable(group); }
    // The result is 0 for no reinforcement, 1 for outer plates and 2 for screws or rods. brac
    // decides first: when it is 0, out has no effect.
    int Reinforcement() const { return reinforcement.brac == 0 ? 0 : reinforcement.out != 0 ? 1 : 2; }

private:
    static double Bounded(double v) { return std::isfinite(v) ? std::clamp(v, -10000.0, 10000.0) : 0.0; }

    CAnschlussDraw& d;
    int nLoadCase;
    bool bDimensions, bLoads, bResults;
    int nItem;
    const ZVHANDLE input;
    CPlotarin2D* g2;
    CPlotarin3D* g3;
    const COLORREF timber = theColorTable[8];
    CBauteil& beam;
    CVerbind& group;
    // Read sets the kind, the task and the orientation; Designed adds the number of groups, and
    // Sizes works out the positions.
    SLap l;
    SLapMarks marks;
    CVerstaerkung reinforcement;
    // The chain leads from base to the load case's set and on to its erg; load hangs on the
    // separate tree of loads.
    ZVHANDLE anschluss = 0, base = 0, set = 0, erg = 0, load = 0;
    SLapKeys keys;
    // These are bounded copies for drawing. Until Sizes has run they hold no values of the joint:
    // the spacings are 0, and b and h are 20.
    double abstand = 0, aup = 0, arp = 0, aus = 0, b = 20, h = 20;
};

// The keys, the member and the group.
void CLapJointSketch::Read() {
    // 2.
    anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    keys = ReadLapKeys(anschluss);
    l.verify = keys.verify;
    // Without verification, bemAuf tells what is designed: 0 the spacings, 1 the number of
    // fasteners, 2 the diameter.
    l.task = keys.bemAuf;
    // A native result holds its load cases directly, while that of another program's model keeps
    // them below "all".
    base = d.m_bNative ? d.m_hResult : ZVDOM_FindFirstChild(d.m_hResult, "all");
    set = ZVDOM_FindFirstChild(base, Format("LF_%d", nLoadCase));
    erg = ZVDOM_FindFirstChild(set, "Erg_0");
    // Results are counted from 1 and loads from 0: load case 3 reads its results from LF_3 and its
    // loads from lasten_2.
    load = ZVDOM_FindFirstChild(d.m_hLoads, Format("lasten_%d", nLoadCase - 1));
    l.schnitt = keys.schnitt;
    // The default must be set before the next line, which derives the orientation from the kind.
    if (l.schnitt == 0) l.schnitt = 10;
    // Kinds from 20 up are cut at half the height and show their fasteners in the plan; those
    // below are cut at half the width and show them in the elevation.
    l.lying = l.schnitt >= 20;
    d.ReadMembers(input, kLapJointMembers, -1, bResults);
    d.SetGroupMembers(0, 0, 0);
    d.SetupGroup(0, 20, l.lying, l.lying, 0, "");
}

// The designed group.
void CLapJointSketch::Designed() {
    // 3. the designed group
    if (bResults && !l.verify) {
        // The designed values overwrite the group's entered ones, so that Sizes and the drawing
        // steps need not know where a value came from.
        if (l.task == 0) {
            group.aup = ZVDOM_GetDouble(erg, "aup");
            group.aus = ZVDOM_GetDouble(erg, "aus");
            group.arp = ZVDOM_GetDouble(erg, "arp");
            group.ars = ZVDOM_GetDouble(erg, "ars");
        } else {
            // The spacings stay as entered when the count or the diameter was designed; just the
            // designed quantity is taken from the result.
            if (l.task == 1) {
                group.AnzF = DesignedCount(erg, "AnzF");
                group.AnzS = DesignedCount(erg, "AnzS");
            } else {
                group.m_nDiameter = static_cast<int>(ZVDOM_GetInt(erg, "Durchm"));
            }
            // The edge distance follows from the rows being centred: h = 20 with 3 rows at 5 gives
            // (20 - 10) / 2 = 5. A designed AnzS must therefore be stored first.
            group.ars = (beam.h.GetValue() - (group.AnzS - 1) * group.aus.GetValue()) / 2;
        }
    }
    // These two come from the input keys whether the joint is verified or designed.
    abstand = keys.abstand;
    l.gruppen = keys.gruppen;
}

// The reinforcement of the lap's ends.
void CLapJointSketch::ReadReinforcement() {
    // 4.
    reinforcement.Prepare(d.Norm, d.NAD, beam.Mat);
    reinforcement.Gruppe.FillKindList(70);
    // Each half of the lap is half the member's height thick, so both sides of the screws get h /
    // 2. The member must have been read before.
    reinforcement.Gruppe.SetMemberSize(true, beam.h.GetValue() / 2, beam.b.GetValue());
    reinforcement.Gruppe.SetMemberSize(false, beam.h.GetValue() / 2, beam.b.GetValue());
    // The version number stands at the root of the input's document and is handed on with the data
    // to be read.
    reinforcement.ReadData(input, ZVDOM_GetDouble(ZVDOM_GetRootElement(ZVDOM_GetDocument(input)), "version"),
                           "Verstaerkung", true);
}

// The sizes of the sketch and what the annotations read.
void CLapJointSketch::Sizes() {
    // 6. sizes
    l.b = Whole(beam.b.GetValue(), 20);
    l.h = Whole(beam.h.GetValue(), 20);
    // A missing or unusable distance between two groups is drawn as 50.
    l.a = abstand != 0 && std::isfinite(abstand) ? std::clamp(abstand, -10000.0, 10000.0) : 50;
    // A lying lap, or one with a single group, has no such distance. Clearing it here lets the
    // length below add it without asking for the orientation.
    if (l.lying || l.gruppen == 0) l.a = 0;
    // Without a given length the fastener reaches through one half of the lap: half the height
    // when lying, half the width when upright.
    l.lad = group.lad.GetValue() != 0 ? group.lad.GetValue() : (l.lying ? l.h / 2 : l.b / 2);
    // Spacings still to be designed are replaced by the minimum ones. This must come before aup,
    // arp and aus are copied, or the sketch would use the old values.
    if (!l.verify && !bResults && l.task == 0) group.SetMinimumSpacingsForAngle();
    // The diameter is still open in this task, so the entered one is cleared before the group is
    // drawn.
    if (!l.verify && !bResults && l.task == 2) group.m_nDiameter = 0;
    const int nF = std::clamp(group.AnzF, 0, 1000);
    aup = Bounded(group.aup.GetValue());
    arp = Bounded(group.arp.GetValue());
    aus = Bounded(group.aus.GetValue());
    // The rows stand centred across the member, as the group lays them out in the elevation
    // and the calculation takes them: the section and its edge distance show them there.
    const int nS = std::clamp(group.AnzS, 0, 1000);
    // For h = 24 and 3 rows at 6 the edge distance becomes (24 - 12) / 2 = 6. This replaces an
    // entered or designed value; without rows the old one stays.
    if (nS > 0) group.ars = ((l.lying ? l.b : l.h) - (nS - 1) * aus) / 2;
    // Half the length of the group: 4 fasteners at 8 give 12 and a single one gives 0. Without
    // fasteners 30 keeps the lap visible.
    l.hl = nF == 0 ? 30 : aup * (nF - 1) / 2;
    // With arp = 10, aup = 8 and 4 fasteners the lap is 2 * (10 + 12) = 44 long. While the number
    // is open it is 2 * (8 + 10) = 36, just enough for the dashed field of two spacings between
    // its end distances.
    l.L = !l.verify && !bResults && l.task == 1 ? 2 * (aup + arp) : 2 * (arp + l.hl);
    if (l.gruppen == 1) l.L += l.a;
    if (!std::isfinite(l.L)) l.L = 0;
    // Negative spacings could make the length negative; the lower limit keeps xR from moving to
    // the left of xL.
    l.L = std::clamp(l.L, 0.0, 100000.0);
    // The plan view lies below the elevation, at least 60 down: h = 20 gives -60, h = 30 gives
    // -75.
    l.zP = std::min(-60.0, -2.5 * l.h);
    // The x positions build on one another from left to right. With b = 12, h = 24, kind 11 and L
    // = 44 they are x0 = 36, xL = 48, xR = 92, X1 = 104 and XE = 140.
    l.x0 = 3 * l.b;
    l.e = Projection(l.schnitt, l.b, l.h);
    l.xL = l.x0 + l.e;
    l.xR = l.xL + l.L;
    l.X1 = l.xR + l.e;
    l.XE = l.X1 + 3 * l.b;
    // The cross-section starts at least 50 to the right of the member, which leaves room for
    // dimensions between the views.
    l.XS = bLoads ? l.XE + 80 : l.XE + std::max(3 * l.b, 50.0);
    l.yM = l.zP + l.b / 2;
    b = l.b;
    h = l.h;
    // The marks tell the annotations what to write. The three design flags exclude each other, as
    // each asks for another task, and all are off once results are shown.
    marks.results = bResults;
    marks.section = !bLoads && !bResults;
    marks.spacingDesign = !l.verify && !bResults && l.task == 0;
    marks.numberDesign = !l.verify && !bResults && l.task == 1;
    marks.diameterDesign = !l.verify && !bResults && l.task == 2;
    marks.designed = !l.verify && bResults;
    // The member's sizes go to the marks without truncation: a width of 12.5 is drawn as 12 but
    // handed on as 12.5.
    marks.memberB = Bounded(beam.b.GetValue());
    marks.memberH = Bounded(beam.h.GetValue());
    marks.abstand = Bounded(abstand);
    marks.arp = arp;
    marks.aup = aup;
    marks.aus = aus;
    // This must follow the centring of the rows above, so that the annotation names the edge
    // distance that is drawn.
    marks.ars = Bounded(group.ars.GetValue());
    marks.nF = nF;
    marks.nS = nS;
    marks.anz = group.Anz;
}

// Another program's model: the sketch in cm placed at the joint, in m with z down.
void CLapJointSketch::PlaceInModel() const {
    // 7.
    if (!d.m_bNative && g3) {
        // The point 3b + L/2 of the sketch lands on globalX. For b = 20 and L = 40 that is 80 cm,
        // and the origin moves back by 0.2 + 0.6 = 0.8 m.
        const double X = ZVDOM_GetDouble(input, "globalX") - l.L / 200 - 0.03 * b;
        // Half the width centres the member about y = 0. Since the z axis is turned over, the
        // sketch's top edge h lands at the depth hz and the bottom edge at hz + h.
        const float origin[3] = {static_cast<float>(X), static_cast<float>(-b / 200),
                                 static_cast<float>((h + ZVDOM_GetDouble(input, "hz")) * 0.01)};
        // The axes carry the scale from cm to m and turn the sketch's upward z downwards, so the
        // drawing steps can go on in plain sketch coordinates.
        const float ax[3] = {0.01f, 0, 0}, ay[3] = {0, 0.01f, 0}, az[3] = {0, 0, -0.01f};
        d.SetCamera(origin, ax, ay, az, FALSE);
    }
}

// The lap's outline in 3D.
void CLapJointSketch::LapOutline3D() const {
    // 8.
    if (g3) {
        g3->SetStyle3D(0, FALSE, "Arial", 14, 5.0f);
        for (const auto& line : Outline3D(l)) {
            // The view takes the coordinates as one run of floats but is given the number of
            // points: 6 points are 18 floats.
            std::vector<float> pts;
            for (const auto& p : line) pts.insert(pts.end(), p.begin(), p.end());
            g3->DrawPolyline3D(static_cast<short>(line.size()), pts.data());
        }
        // The timber colour is set again for the member's box, which MemberAndTitles draws next.
        g3->SetStyle3D(timber, FALSE, "Arial", 14, 5.0f);
    }
}

// The views and the lap's edges.
void CLapJointSketch::Views() const {
    // 9.
    const bool elevation = !l.lying || !bResults;
    // With results and no loads one view remains, the one that shows the fastener layout: the
    // elevation of an upright lap, the plan of a lying one. Loads remove the plan and the section.
    // MemberAndTitles and Fasteners repeat these conditions, so change them together.
    const bool plan = l.lying ? !bLoads : !bLoads && !bResults;
    const bool section = !bLoads && !bResults;
    if (g2) {
        if (elevation) d.DrawFace(0, 0, l.XE, h);
        if (plan) d.DrawFace(0, l.zP, l.XE, l.zP + b);
        if (section) {
            d.DrawFace(l.XS, 0, l.XS + b, h);
            g2->SetPen(kDrawingBlack, 0, 0, FALSE);
            // The section shows the joint between the two halves, level for a lying lap and
            // upright for a standing one.
            if (l.lying)
                g2->DrawLine(l.XS, h / 2, l.XS + b, h / 2);
            else
                g2->DrawLine(l.XS + b / 2, 0, l.XS + b / 2, h);
        }
        g2->SetPen(kDrawingBlack, 0, 0, FALSE);
        // The edges follow the faces, so that they come out on top of them.
        for (const SEdge& e : Edges2D(l)) {
            if (e.plan ? !plan : !elevation) continue;
            if (e.pieces == 0)
                g2->DrawLine(e.x1, e.y1, e.x2, e.y2);
            else
                d.DrawDashedLine(e.x1, e.y1, e.x2, e.y2, e.pieces, 0);
        }
    }
}

// The member and the titles of the views.
void CLapJointSketch::MemberAndTitles() const {
    // 10. the member
    if (d.m_bNative) d.DrawBox(0, 0, 0, l.XE, b, h);
    if (g2) {
        g2->EndGroup();
        g2->SetPickId(1, 0);
        g2->SetPen(kDrawingBlack, 0, 0, FALSE);
        // 11. titles
        if (!(l.lying && bResults)) g2->DrawText(0, h + 5, 0, 9.0, d.GetMessage(112));
        // A title needs the same condition as its view in Views, or it would stand over an empty
        // place.
        if (!bLoads && (!bResults || l.lying)) g2->DrawText(0, l.zP + b + 5, 0, 9.0, d.GetMessage(113));
        if (!bLoads && !bResults)
            g2->DrawText(l.XS - (bDimensions ? 5 : 10), h + 5, 0, 9.0, d.GetMessage(115));
    }
}

// Fasteners whose number is designed: a dashed field.
void CLapJointSketch::UndeterminedFasteners() const {
    // The field starts at the end distance and is two spacings long, matching the length Sizes
    // gives a lap with an open number: arp = 10 and aup = 8 give xL + 10 to xL + 26.
    const double fx1 = l.xL + arp, fx2 = l.xL + arp + 2 * aup;
    if (g2 && !l.lying)
        for (const auto& c : {std::array<double, 4>{fx1, h / 2 - aus, fx2, h / 2 - aus},
                              {fx1, h / 2 + aus, fx2, h / 2 + aus},
                              {fx1, h / 2 - aus, fx1, h / 2 + aus},
                              {fx2, h / 2 - aus, fx2, h / 2 + aus}})
            d.DrawDashedLine(c[0], c[1], c[2], c[3], 5, 0);
    // The lying lap's field belongs to the plan, which is missing when loads are shown. Results
    // need no test, since the number is not open then.
    if (g2 && l.lying && !bLoads)
        for (const auto& c : {std::array<double, 4>{fx1, l.yM - aus, fx2, l.yM - aus},
                              {fx1, l.yM + aus, fx2, l.yM + aus},
                              {fx1, l.yM - aus, fx1, l.yM + aus},
                              {fx2, l.yM - aus, fx2, l.yM + aus}})
            d.DrawDashedLine(c[0], c[1], c[2], c[3], 5, 0);
}

// The fasteners of the group on the lap.
void CLapJointSketch::Fasteners() {
    const double globalX = ZVDOM_GetDouble(input, "globalX"), hz = ZVDOM_GetDouble(input, "hz");
    const double X = globalX - (l.X1 - l.x0) / 200 - 0.03 * b;
    d.PrepareGroupDrawing(group, l.lying ? std::array<double, 3>{X, b / 200, 0}
                                         : std::array<double, 3>{X, -b / 200, (h + hz) * 0.01});
    // Glued-in rods take their own length as the member's thickness, other fasteners the half of
    // the member they pass through on each side.
    const double m = group.IsGluedIn() ? l.lad : (l.lying ? h / 2 : b / 2);
    if (!l.lying) {
        // The group holds one position at a time, so it is set anew before each kind of drawing.
        // Moving a draw call past the next SetPosition would put the fasteners in the wrong place.
        group.SetPosition(l.xL, h / 2, 0, true, true);
        group.SetMemberSize(true, m, h);
        group.SetMemberSize(false, m, h);
        if (g2 && !bLoads && !bResults) {
            // The plan and the section show the fasteners from the side, starting at the cut
            // between the halves; DrawLayout below shows them end on in the elevation.
            group.Draw2D(g2, static_cast<float>(l.xL), static_cast<float>(l.yM), -kHalfPi, true, true);
            group.Draw2D(g2, static_cast<float>(l.XS + b / 2), 0.0f, 0.0, false, false);
        }
        if (g2) group.DrawLayout(g2, static_cast<int>(theColorTable[2]));
        // For the 3D view the position is given with x negated and the first flag reversed
        // compared with the layout.
        group.SetPosition(-l.xL, h / 2, 0, false, true);
        if (g3) group.Draw3D(g3, kHalfPi, 0, b / 2, d.m_bGroupAxes);
        // The second group is laid out from the other end of the lap, with the direction flags and
        // the quarter turn reversed against the first.
        if (l.gruppen == 1) {
            group.SetPosition(l.xR, h / 2, 0, false, true);
            if (g2 && !bLoads && !bResults)
                group.Draw2D(g2, static_cast<float>(l.xR), static_cast<float>(l.yM), kHalfPi, true, false);
            if (g2) group.DrawLayout(g2, static_cast<int>(theColorTable[2]));
            group.SetPosition(-l.xR, h / 2, 0, true, true);
            if (g3) group.Draw3D(g3, kHalfPi, 0, b / 2, d.m_bGroupAxes);
        }
    } else {
        // For a lying lap the layout stands in the plan, so its centre is yM there and the
        // member's width takes the place of the height.
        group.SetPosition(l.xL, l.yM, 0, true, true);
        group.SetMemberSize(true, m, b);
        group.SetMemberSize(false, m, b);
        if (g2 && !bLoads) {
            if (!bResults) {
                group.Draw2D(g2, static_cast<float>(l.xR), static_cast<float>(h / 2), kHalfPi, true, false);
                group.Draw2D(g2, static_cast<float>(l.XS), static_cast<float>(h / 2), -kHalfPi, false, false);
            }
            group.DrawLayout(g2, static_cast<int>(theColorTable[2]));
        } else if (g2) {
            // With loads there is no plan, so the group is placed in the member's own coordinates,
            // b / 2, and shown from the side in the elevation.
            group.SetPosition(l.xL, b / 2, 0, true, true);
            group.Draw2D(g2, static_cast<float>(l.xL), static_cast<float>(h / 2), -kHalfPi, true, false);
        }
        // The plan branch leaves the group at yM, far below the member; the 3D view needs it back
        // at the middle of the width.
        group.SetPosition(l.xL, b / 2, 0, true, true);
        if (g3) group.Draw3D(g3, 3 * kHalfPi, kHalfPi, h / 2, d.m_bGroupAxes);
    }
}

// The reinforcement's outer plates.
void CLapJointSketch::ReinforcementPlates() const {
    // Plates without a length or thickness are sketched 10 long and 2 thick.
    const double lb = reinforcement.lb.GetValue() != 0 ? reinforcement.lb.GetValue() : 10;
    const double tb = reinforcement.tb.GetValue() != 0 ? reinforcement.tb.GetValue() : 2;
    if (g2) {
        // In the elevation the plates lie over the member's face and the lap's cut: outlined
        // only, so that the cut stays visible; beside the member in the plan they are filled.
        if (!bResults) {
            g2->SetPen(kDrawingBlack, 0, kFillOutline, FALSE);
            g2->DrawRectangle(l.xR, 0, l.xR + lb, h);
            g2->DrawRectangle(l.xL - lb, 0, l.xL, h);
        }
        g2->SetPen(theColorTable[7], 0, 0, FALSE);
        if (!bLoads) {
            // The plates stand outside both side faces and lie beyond the lap: from xR to the
            // right and from xL to the left.
            g2->DrawRectangle(l.xR, l.zP, l.xR + lb, l.zP - tb);
            g2->DrawRectangle(l.xR, l.zP + b, l.xR + lb, l.zP + b + tb);
            g2->DrawRectangle(l.xL - lb, l.zP, l.xL, l.zP - tb);
            g2->DrawRectangle(l.xL - lb, l.zP + b, l.xL, l.zP + b + tb);
        }
    }
    if (g3) {
        g3->SetStyle3D(theColorTable[7], FALSE, "Arial", 14, 0.0f);
        // The same four plates as in the plan, here over the full height of the member.
        d.DrawBox(l.xR, 0, 0, l.xR + lb, -tb, h);
        d.DrawBox(l.xR, b, 0, l.xR + lb, b + tb, h);
        d.DrawBox(l.xL, 0, 0, l.xL - lb, -tb, h);
        d.DrawBox(l.xL, b, 0, l.xL - lb, b + tb, h);
    }
}

// The reinforcement's screws or rods standing across the lap at both ends, one row centred across.
void CLapJointSketch::ReinforcementScrews() {
    CVerbind& screws = reinforcement.Gruppe;
    // The reinforcement stores its number in AnzF, while the views need one row across the member.
    // The count moves to AnzS for drawing and is put back below.
    const int along = screws.AnzF;
    screws.AnzS = along;
    screws.AnzF = 1;
    screws.SetMemberSize(true, h / 2, b);
    screws.SetMemberSize(false, h / 2, b);
    screws.SetSystem(10);
    // The forces 1, 0, 0 are fixed and not those of a load case. They are set before the minimum
    // distances are calculated.
    screws.SetInternalForces(1.0, 0.0, 0.0);
    screws.CalcMinimumDistances(6);
    // The minimum distances must be known before the row can be spread with them and centred over
    // the width b.
    screws.SetMinimumSpacingsCentred(b);
    screws.SetVersatz(0);
    if (g2) {
        g2->SetPen(theColorTable[1], 0, 0, FALSE);
        screws.SetDrawColor(static_cast<int>(theColorTable[1]));
        if (!bResults) {
            // The two ends are turned by half a turn against each other, so that the rows mirror
            // about the lap.
            screws.Draw2D(g2, static_cast<float>(l.xL), static_cast<float>(h / 2), kHalfPi, true, true);
            screws.Draw2D(g2, static_cast<float>(l.xR), static_cast<float>(h / 2), 3 * kHalfPi, true, false);
        }
        if (!bLoads) {
            screws.SetVersatz(0);
            screws.SetPosition(l.xL, l.yM, 0, false, true);
            screws.DrawLayout(g2, static_cast<int>(theColorTable[2]));
            screws.SetPosition(l.xR, l.yM, 0, true, true);
            screws.DrawLayout(g2, static_cast<int>(theColorTable[2]));
        }
    }
    // This restores the count to AnzF, for the cylinders below and for the dimensions, which
    // receive the same reinforcement later.
    screws.AnzF = along;
    screws.AnzS = 1;
    const double D = 2 * screws.GetRadius() / 10 * 10;  // cm
    const int n = std::clamp(screws.AnzF, 0, 1000);
    if (g3 && D > 0) {
        g3->SetStyle3D(theColorTable[2], FALSE, "Arial", 14, 0.0f);
        for (int i = 0; i < n; ++i) {
            // The screws stand four diameters apart and centred: 3 of 1.2 cm in a width of 20
            // start at (20 - 9.6) / 2 = 5.2 and follow at 10 and 14.8.
            const double y = (b - (n - 1) * 4 * D) / 2 + 4 * D * i;
            // Starting at -0.1 with a length of h + 0.2, the cylinders stick out 0.1 at the top
            // and the bottom, so their ends show on the member's faces.
            const float axis[3] = {0, 0, static_cast<float>(h + 0.2)};
            for (const double x : {l.xR + 3 * D, l.xL - 3 * D}) {
                const auto start = P(x, y, -0.1);
                g3->DrawCylinder3D(start.data(), axis, static_cast<float>(D / 2), static_cast<float>(D / 2));
            }
        }
    }
}

// The loads of the load case as the position stores them: N pulls the member apart when
// positive and presses it when negative, V acts down at the right end when positive, and an
// upright lap carries M (a lying one's moment is not taken).
void CLapJointSketch::Loads() const {
    // A native position stores the forces as Nb, Qz and My, another program's model as N, Q and M.
    const bool native = d.m_bNative != 0;
    const double nv = ZVDOM_GetDouble(load, native ? "Nb" : "N");
    const double qv = ZVDOM_GetDouble(load, native ? "Qz" : "Q");
    const double mv = ZVDOM_GetDouble(load, native ? "My" : "M");
    const std::string tN = LoadText(nv, "N"), tV = LoadText(qv, "V"), tM = LoadText(mv, "M");
    const double mid = h / 2, across = b / 2;
    // sN is the x direction at the left end: -1, away from the member, for a pull and for zero, +1
    // for pressure. The right end uses the opposite sign, so the two forces balance.
    const double sN = nv >= 0 ? -1 : 1, dN = nv >= 0 ? 50 : 20;
    d.PickLoad3D(9);
    d.LoadArrow3D(Point3(-dN, across, mid), Point3(sN, 0, 0), 30 * sN, tN);
    d.LoadArrow3D(Point3(l.XE + dN, across, mid), Point3(-sN, 0, 0), 30 * sN, tN);
    d.PickLoad3D(11);
    d.StartLoad2D(9, AxialLoadColour(-sN));
    if (d.ShowsLoad(nv)) {
        d.LoadArrow2D(l.XE + dN, mid, -5 * sN, 0, tN);
        d.LoadArrow2D(-dN, mid, 5 * sN, 0, tN);
    }
    // Both ends use this distance, since both carry the same normal force with the same text.
    const double dM = MomentDistance(nv, tN);
    if (g2) g2->SetPickId(11, 2);
    d.WidenForMoment(-dM - mid, mid, -dM);
    if (!l.lying) {
        // t carries the moment's sense. The two ends get opposite signs, so that the moments
        // balance as the forces do.
        const double t = LoadSign(mv);
        d.MomentArrows3D({-10, across + 12 * t, mid}, {0, t, 0}, 30 * t, tM);
        d.MomentArrows3D({l.XE + 10, across - 12 * t, mid}, {0, -t, 0}, 30 * t, tM);
        if (g2) g2->SetPen(mv >= 0 ? kLoadBlue : kLoadRed, 0, 0, FALSE);
        if (d.ShowsLoad(mv)) {
            d.Moment2D(l.XE + dM, mid, -5, 0, -10 * t, tM);
            d.Moment2D(-dM, mid, 5, 0, 10 * t, tM);
        }
    }
    const double u = LoadSign(qv);
    d.PickLoad3D(10);
    d.LoadArrow3D(Point3(-15, across, mid + 15 * u), Point3(0, 0, u), 30 * u, tV);
    d.LoadArrow3D(Point3(l.XE + 15, across, mid - 15 * u), Point3(0, 0, -u), 30 * u, tV);
    d.StartLoad2D(10, ShearLoadColour(u));
    if (d.ShowsLoad(qv)) {
        // A positive V starts at the lower edge on the right and points down, and on the left at
        // the upper edge and points up. A negative one swaps edges and directions.
        d.LoadArrow2D(l.XE + 15, qv >= 0 ? 0 : h, 0, -5 * u, tV);
        d.LoadArrow2D(-15, qv >= 0 ? h : 0, 0, 5 * u, tV);
    }
}

// The joint's name in another program's model.
void CLapJointSketch::ModelName() const {
    if (!d.m_bNative && g3) {
        g3->SetStyle3D(RGB(128, 128, 128), FALSE, "Arial", 14,
                       static_cast<float>(ZVDOM_GetDouble(input, "TL") / 50));
        const double xmid = bLoads ? (l.xL + l.X1) / 2 : (l.xL + l.xR) / 2;
        // The name stands below the member, 50 beyond a further member height.
        const auto at = P(xmid, 0, -h - 50);
        g3->DrawText3D(at.data(), l.lying ? "Gerbergelenk" : "Stehendes Blatt");
    }
}

// The utilisation chart.
void CLapJointSketch::Chart() const {
    // With nItem = -1 the chart is drawn even without results being asked for.
    if ((bResults || nItem == -1) && g2) {
        // In the full picture the chart is centred under the member, below the plan if that is
        // shown; alone it is placed from the origin.
        const double XE = nItem == 0 ? l.XE : 0, zP = nItem == 0 && !bLoads ? l.zP : 0;
        // a load case's own values; the summary (case 0) each check's largest over the load cases
        const auto value = [&](const char* child, const char* key) {
            // An empty child name reads from the load case itself, "Erg_0" from its group result.
            // In the summary the bars may come from different load cases.
            if (nLoadCase != 0) return ZVDOM_GetDouble(*child ? erg : set, key);
            return LargestOverLoadCases(base, ZVDOM_GetInt(base, "maxLF"), child, key).value;
        };
        const auto group = [&](const char* key) { return value("Erg_0", key); };
        const auto whole = [&](const char* key) { return value("", key); };
        std::vector<double> values;
        std::vector<std::string> labels = {DrawingText("Verb."), DrawingText("Sigma"), DrawingText("Tau")};
        if (!l.lying) {
            values = {group("relF"), group("rel_Sigma0"), group("rel_Schub0")};
            d.DrawUtilisationChart(XE / 2 - 55, -100, 30, 20, 3, values, DrawingText("Auslastungen"), labels,
                                   10, 10);
        } else {
            double tau = std::max(group("relQ_A"), group("rel_Schub0"));
            // One bar stands for several checks and shows the largest: 0.6, 0.8, 0.3 and 0.5 give
            // 0.8. The order must match the labels.
            values = {std::max({group("relF"), group("relZug"), group("relKomb"), group("relPressung")}),
                      std::max(group("rel_Sigma0"), group("rel_Sigma1")), tau, whole("relTd")};
            // the lap under transverse tension counts in the verdict under every code, the
            // reinforcement beside it where there is one
            labels.push_back(DrawingText("Querz."));
            // Values and labels are added in pairs, so that the reinforcement's bar keeps its own
            // name.
            if (reinforcement.brac != 0 && reinforcement.out != 0) {
                values.push_back(std::max(whole("rel_tefd"), whole("rel_st0d")));
                labels.push_back(DrawingText("Verst."));
            } else if (reinforcement.brac != 0) {
                values.push_back(whole("rel_Rad"));
                labels.push_back(DrawingText("Verst."));
                // With screws or rods the shear bar also covers the transverse check raised by kv:
                // tau = 0.5, kv = 1.4 and relTd = 0.5 give 0.7.
                values[2] = std::max(tau, whole("kv") * whole("relTd"));
            }
            const int n = static_cast<int>(values.size());
            // The left edge moves out by 10 for the additional bar, which keeps the chart about
            // centred.
            d.DrawUtilisationChart(XE / 2 - (n == 3   ? 55
                                             : n == 4 ? 65
                                                      : 75),
                                   zP - 100, 30, 20, n, values, DrawingText("Auslastungen"), labels, 10, 10);
        }
    }
}

}  // namespace lapdraw

// nItem = 0 draws the whole picture, with the chart added when results are wanted; any other item
// skips the views and leaves the chart alone.
void CAnschlussDraw::DrawLapJoint(int nLoadCase, bool bDimensions, bool bLoads, bool bResults, int nItem) {
    lapdraw::CLapJointSketch sketch(*this, nLoadCase, bDimensions, bLoads, bResults, nItem);
    // 1.
    Prepare3D(FALSE, 5.0f);
    Prepare2D(TRUE, theColorTable[8]);
    // 2.-6.
    sketch.Read();
    // The reading steps also run when just the chart is wanted, because it needs the orientation,
    // the result handles and the kind of reinforcement.
    sketch.Designed();
    sketch.ReadReinforcement();
    sketch.Sizes();
    if (nItem == 0) {
        // 7.-11.
        sketch.PlaceInModel();
        sketch.LapOutline3D();
        sketch.Views();
        sketch.MemberAndTitles();
        // 12. the fasteners
        if (sketch.NumberOpen())
            sketch.UndeterminedFasteners();
        else if (sketch.GroupShown())
            sketch.Fasteners();
        // 13. the reinforcement
        if (sketch.Reinforcement() == 1) sketch.ReinforcementPlates();
        if (sketch.Reinforcement() == 2) sketch.ReinforcementScrews();
        // 14.
        sketch.EndViews();
        // 15. annotations
        if (bDimensions) sketch.Dimensions();
        // The loads come after EndViews, as they open pick groups of their own.
        if (bLoads) sketch.Loads();
        sketch.ModelName();
    }
    sketch.Chart();
    // 16.
    FinishPicture();
}
