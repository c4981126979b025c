// The picture of glued-in rods H10: the member with the rod field in 3D, the face the rods are
// glued into and a view at right angles in 2D, dimensions, load arrows and a utilisation chart.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h10.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/text_metrics.h"
#include "platform/win/format.h"

namespace {
namespace h10 {

using P3 = std::array<float, 3>;

// A dimension of the 3D picture: from p1 to p2 measured along d, its line through q.
struct SDim3 {
    // The code selects the text in DimensionLabel and is passed on to InputDimension3D with the
    // geometry. The coordinates are in the member's 3D system, where x = 0 is the face the rods
    // are glued into.
    int code;
    P3 p1, p2, q, d;
};
// A dimension of the 2D picture with the offset of its line.
struct SDim2 {
    // Same codes as in the 3D picture, plus 9 for the glued length. In 2D the code also selects
    // the value that the text is compared with before it is handed over.
    int code;
    double x1, y1, x2, y2, ox, oy;
};

// The clamp works on the 64-bit value before it is narrowed, so a huge number in the document ends
// at plus or minus 1000000 instead of wrapping around to something that looks plausible.
int IntOf(ZVHANDLE e, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), -1000000, 1000000));
}

// The 2D load arrows of one direction, one after the other, each label clear of what stands
// before it: the member, the rods' ends or the arrow before. The control writes a label beyond
// the arrow's tail, a quarter of the arrow's length high; a printed picture may write it up to
// twice as large (never smaller than the document's text), growing away from the tail.
constexpr double kArrow2D = 7.5, kLabel2D = kArrow2D / 4, kLabelGap2D = kLabel2D, kPrintGrowth = 2;

// One run serves one direction. Each call of Place moves `free` outwards, so the arrows must be
// placed in drawing order and each exactly once.
struct SArrowRun {
    double free = 0;  // the first coordinate along the run that nothing holds yet
    int sign = 1;     // +1: the arrows point along the run; -1: back onto where it starts

    // The tip of the next arrow, whose label is `extent` long along the run; a moment's
    // second arrow stands 1.5 further along the arrow.
    double Place(double extent, bool moment) {
        // The room a label needs at twice its size, plus a quarter of its height and a gap. A
        // label 8 long needs 16 + 0.47 + 1.875, about 18.34.
        const double reach = kPrintGrowth * extent + kLabel2D / 4 + kLabelGap2D;
        // Here the tail and the label lie before the tip, so their room is used up first. With
        // free = 0 and a label 8 long the tip is at about 25.84, and the next arrow starts from
        // 27.72, or from 29.22 after a moment.
        if (sign > 0) {
            const double tip = free + reach + kArrow2D;
            free = tip + (moment ? 1.5 : 0) + kLabelGap2D;
            return tip;
        }
        // Pointing back, the tip comes first and the label lies beyond the tail. A moment's second
        // arrow is drawn 1.5 nearer the start, so the first tip moves out by 1.5 and the second
        // one lands exactly on `free`.
        const double tip = free + (moment ? 1.5 : 0);
        free = tip + kArrow2D + reach;
        return tip;
    }
};

// n made odd for a dashed cut line.
int DashCount(double size) {
    // Half the whole units of the size, raised to the next odd number: 20 gives 10 and then 11, 22
    // gives 11 at once. Sizes below 2 end at 1.
    int k = static_cast<int>(static_cast<int>(size) / 2);
    if (k % 2 == 0) ++k;
    return std::clamp(k, 1, 1001);
}

}  // namespace h10
}  // namespace

// The sizes, texts and modes of one glued-in rods picture.
class CGluedInRodsSketch {
public:
    // Binds g to the drawing's first group, so that group must exist before the sketch is made.
    // What the steps write to g goes into the drawing's own group and not into a copy.
    CGluedInRodsSketch(CAnschlussDraw& d, int loadCase, bool dims, bool loads, bool results)
        : d(d),
          loadCase(loadCase),
          dims(dims),
          loads(loads),
          results(results),
          native(d.m_bNative != 0),
          g(d.Gruppen[0]) {}

    // The steps build on each other: Read fills the keys and the group, Designed overwrites group
    // values with results, and Sizes derives from both the dimensions and texts that the drawing
    // steps use.
    bool FindLoads();
    void Read();
    void Designed();
    void Sizes();
    void Member3D() const;
    void SecondViewOffset();
    void Views2D() const;
    void Group();
    void Rods2D() const;
    void Rods3D();
    void Dimensions3D() const;
    void Dimensions2D() const;
    void Loads() const;
    // One load as both pictures draw it. `dir` is used directly as an index into the start
    // positions and runs in Loads, so it must stay within 0 to 2.
    struct SLoadArrow {
        int dir;  // 0 x, 1 y, 2 z
        double value;
        bool moment;
        std::string text;
    };
    // The loads drawn, in drawing order: the load case's internal forces, or every load.
    std::vector<SLoadArrow> LoadArrows() const;
    // The right edge of the face view, where its arrows start.
    double FaceRight() const { return faser == 1 ? L / 2 : B / 2; }
    void EndViews() const {
        if (g3) g3->Refresh3D();
        if (g2) g2->EndGroup();
    }
    void Title() const;
    void Chart() const;

private:
    std::string DimensionLabel(int code) const;
    void Grain(double x1, double y1, double z1, double x2, double y2, double z2) const;

    CAnschlussDraw& d;
    int loadCase;
    bool dims, loads, results, native;
    CVerbind& g;
    // The node the design values and the utilisations are read from; FindLoads sets it.
    ZVHANDLE result = 0;
    CPlotarin2D* g2 = nullptr;
    CPlotarin3D* g3 = nullptr;
    // countOpen means that the number of rods is still to be designed. The pictures then show a
    // placeholder rectangle instead of rods, and the spacings are labelled with a question mark as
    // their count.
    bool verify = false, countOpen = false;
    int task = 0, faser = 0, design = 0, nF = 2, nS = 2;
    // b and h keep the member's sizes as read, for the texts. B, H, Ay, Az and La are the drawn
    // sizes, with a fallback where the value read is zero or not finite.
    double b = 0, h = 0, B = 20, H = 20, Ay = 10, Az = 10, La = 15, L = 40;
    // yF and yN are the first and last rod across the width, zF and zN across the height, all
    // measured from the centre of the rod field. D is the left edge of the second 2D view.
    double yF = 0, yN = 0, zF = 0, zN = 0, D = 0, depth = 0, c = 0, globalX = 0;
    std::string tAup, tAus, tArp, tArs, tB, tH, tLad, diameter;
};

// 1. A native position without loads draws nothing.
bool CGluedInRodsSketch::FindLoads() {
    // Only a native position looks up its loads here; otherwise m_hLoads is used as it already
    // stands.
    if (native) d.m_hLoads = ZVDOM_FindFirstChild(d.m_hInput, "Lasten");
    if (native && d.m_hLoads == 0) return false;
    result = native ? d.m_hResult : ZVDOM_FindFirstChild(d.m_hResult, "all");
    g2 = d.View2D();
    g3 = d.View3D();
    return true;
}

// 4. The keys, the member and the rod group.
void CGluedInRodsSketch::Read() {
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(d.m_hInput, "anschluss");
    const SGluedRodKeys keys = ReadGluedRodKeys(anschluss);
    verify = keys.verify;
    task = keys.bemAuf;
    // Later steps distinguish just three cases and some treat 2 as the remaining one, so a value
    // outside the range is pulled to the nearest case.
    faser = std::clamp(keys.faser, 0, 2);
    design = keys.design;
    d.ReadMembers(d.m_hInput, kGluedInRodsMembers, -1, results);
    d.SetGroupMembers(0, 0, -1);
    // Cases 1 and 2 share one system of the group; case 0, where the grain runs along the rods,
    // has its own.
    g.SetSystem(faser != 0 ? 32 : 31);
    const double hRead = d.Bauteile[0].h.GetValue();
    const ZVHANDLE groupElement = ZVDOM_FindFirstChild(d.m_hInput, CVerbind::GetGroupElementName(100));
    g.SetMemberSize(true, ZVDOM_GetDouble(groupElement, "lad"), hRead);
    g.SetMemberSize(false, 10.0, hRead);
    d.SetupGroup(0, 100, 0, 0, 0, "");
}

// 5. The values a design found.
void CGluedInRodsSketch::Designed() {
    // Without results the input values stay in the group, and Sizes replaces the texts of the
    // unknown ones by question marks.
    if (verify || !results) return;
    // The value is checked for being finite and limited before the conversion, because converting
    // NaN or a number beyond the int range is undefined. Anything not finite counts as 0 rods.
    const auto count = [&](const char* key) {
        const double v = ZVDOM_GetDouble(result, key);
        return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0, double{CVerbind::kMaxPerDirection}))
                                : 0;
    };
    if (task == 0) {
        g.aup = ZVDOM_GetDouble(result, "ay");
        g.aus = ZVDOM_GetDouble(result, "az");
    } else if (task == 1) {
        g.AnzF = count("AnzY");
        g.AnzS = count("AnzZ");
        g.aup = ZVDOM_GetDouble(result, "ay");
        g.aus = ZVDOM_GetDouble(result, "az");
        // The edge distance across the width follows from centring the rods: with b = 20 and 3
        // rods at 6 it is (20 - 12) / 2 = 4.
        g.arp = (d.Bauteile[0].b.GetValue() - (g.AnzF - 1) * g.aup.GetValue()) / 2;
        g.ars = ZVDOM_GetDouble(result, "azr");
    } else if (task == 2) {
        const int k = h10::IntOf(result, "Durchm");
        // An index outside the list of diameters is ignored and the group keeps the diameter it
        // had.
        if (k >= 0 && k < static_cast<int>(g.m_Diameters.size())) g.m_nDiameter = k;
    }
}

// 6. Texts and drawn sizes.
void CGluedInRodsSketch::Sizes() {
    b = d.Bauteile[0].b.GetValue();
    h = d.Bauteile[0].h.GetValue();
    // Zero or non-finite sizes would give an empty or unusable picture, so 20 is drawn instead.
    // The label still uses b, not this fallback.
    B = b != 0 && std::isfinite(b) ? b : 20;
    H = h != 0 && std::isfinite(h) ? h : 20;
    Ay = g.aup.GetValue() != 0 && std::isfinite(g.aup.GetValue()) ? g.aup.GetValue() : 10;
    Az = g.aus.GetValue() != 0 && std::isfinite(g.aus.GetValue()) ? g.aus.GetValue() : 10;
    La = g.lad.GetValue() != 0 && std::isfinite(g.lad.GetValue()) ? g.lad.GetValue() : 15;
    countOpen = !verify && task == 1 && !results;
    // With an open or zero count two rods per direction are assumed, so that the field has an
    // extent and L and the rod positions can be worked out.
    nF = countOpen || g.AnzF == 0 ? 2 : std::clamp(g.AnzF, 1, CVerbind::kMaxPerDirection);
    nS = countOpen || g.AnzS == 0 ? 2 : std::clamp(g.AnzS, 1, CVerbind::kMaxPerDirection);
    L = 2 * B;
    // With the rods along the grain the member is drawn at least 10 longer than rods that are
    // longer than B. For B = 20, La = 15 gives 40 and La = 50 gives 60.
    if (faser == 0) L = La > B ? La + 10 : 2 * B;
    // Across the grain the length covers the rod field plus 10 beyond the outer rods on each side:
    // 3 rods at 10 give 40. The same holds for the z direction in case 2.
    if (faser == 1) L = (nF - 1) * g.aup.GetValue() + 20;
    if (faser == 2) L = (nS - 1) * g.aus.GetValue() + 20;
    // The two formulas above use the spacing as read, which may be negative or not finite; the
    // member then falls back to twice its width.
    if (!std::isfinite(L) || L <= 0) L = 2 * B;
    // The field is symmetric about 0: 3 rods at 6 run from -6 to 6, and a single rod gives 0 for
    // both ends.
    yF = (1 - nF) * Ay / 2;
    yN = (nF - 1) * Ay / 2;
    zF = (1 - nS) * Az / 2;
    zN = (nS - 1) * Az / 2;
    // The texts are made from the values as read, not from the drawn fallbacks, so a substituted
    // size is not shown as if it had been entered.
    tAup = DimensionText(g.aup.GetValue(), "%.1f", "ay");
    tAus = DimensionText(g.aus.GetValue(), "%.1f", "az");
    tArp = DimensionText(g.arp.GetValue(), "%.1f", "ayr");
    tArs = DimensionText(g.ars.GetValue(), "%.1f", "azr");
    tB = DimensionText(b, "%.0f", "b");
    tH = DimensionText(h, "%.0f", "h");
    tLad = DimensionText(g.lad.GetValue(), "%.1f", "lad");
    diameter = g.DiameterText();
    // Before a design has results, the quantities it is to find are marked as open: the spacings
    // and edge distances for task 0, the number of rods for task 1, the diameter for task 2.
    if (!verify && !results) {
        if (task == 0) tAup = tAus = tArp = tArs = "?";
        if (task == 1) diameter = "n*" + diameter;
        if (task == 2) diameter = "Ø?";
    }
}

void CGluedInRodsSketch::Grain(double x1, double y1, double z1, double x2, double y2, double z2) const {
    if (!g3) return;
    const float pts[6] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1),
                          static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2)};
    g3->DrawPolyline3D(2, pts);
}

// 7. The member in 3D with its grain lines.
void CGluedInRodsSketch::Member3D() const {
    // grain lines 1 cm apart, at most 2000; clamped before the conversion, which a damaged
    // size beyond any int would make undefined
    const auto lines = [](double size) { return size > 0 ? static_cast<int>(std::min(size, 2000.0)) : 0; };
    const int nB = lines(B), nH = lines(H);
    // The member reaches from the glued face at x = 0 into negative x. In this case the box and
    // its grain are drawn for a native position only.
    if (faser == 0 && native) {
        d.DrawBox(-L, -B / 2, -H / 2, 0, B / 2, H / 2);
        // The lines lie 0.01 outside the box, because lines exactly in its surface would coincide
        // with the faces and could be hidden by them.
        for (int i = 0; i <= nB; ++i)
            for (double z : {-H / 2 - 0.01, H / 2 + 0.01}) Grain(-L, i - B / 2, z, 0, i - B / 2, z);
        for (int i = 0; i <= nH; ++i)
            for (double y : {-B / 2 - 0.01, B / 2 + 0.01}) Grain(-L, y, i - H / 2, 0, y, i - H / 2);
    } else if (faser == 1) {
        // The grain runs along y here, so L becomes the extent in y and the width B the depth
        // behind the face.
        d.DrawBox(-B, -L / 2, -H / 2, 0, L / 2, H / 2);
        for (int i = 0; i <= nB; ++i)
            for (double z : {-H / 2 - 0.01, H / 2 + 0.01}) Grain(i - B, -L / 2, z, i - B, L / 2, z);
        for (int i = 0; i <= nH; ++i)
            for (double x : {-B - 0.01, 0.01}) Grain(x, -L / 2, i - H / 2, x, L / 2, i - H / 2);
    } else if (faser == 2) {
        // The grain runs along z here, so L becomes the extent in z and the height H the depth
        // behind the face.
        d.DrawBox(-H, -B / 2, -L / 2, 0, B / 2, L / 2);
        for (int i = 0; i <= nH; ++i)
            for (double y : {-B / 2 - 0.01, B / 2 + 0.01}) Grain(i - H, y, -L / 2, i - H, y, L / 2);
        for (int i = 0; i <= nB; ++i)
            for (double x : {-H - 0.01, 0.01}) Grain(x, i - B / 2, -L / 2, x, i - B / 2, L / 2);
    }
}

// 8. The offset of the second view.
void CGluedInRodsSketch::SecondViewOffset() {
    // Dimensions beside the views need more room between them: for B = 20 the second view starts
    // at 60 with them and at 40 without.
    D = dims ? std::max(3 * B, 50.0) : 2 * B;
    if (loads) {
        if (design == 1) {
            D = 100;
        } else {
            // Adds up the room for the loads across the rods: 10 to begin with, 10 for each force
            // and 11.5 for each moment. Two forces and one moment give 41.5, so the second view
            // starts at 61.5 or later.
            double s = 10;
            for (ZVHANDLE l = ZVDOM_FindFirstChild(d.m_hLoads, "last"); l != 0;
                 l = ZVDOM_FindNextChild(l, "last"))
                if (h10::IntOf(l, "Richtung") == 1) s += h10::IntOf(l, "art") != 0 ? 11.5 : 10;
            D = std::max(s + 20, 50.0);
        }
        // The face view's arrows with their labels end well before the second view.
        h10::SArrowRun across{FaceRight()};
        // Repeats the placing that Loads does for this direction, with the same start, text widths
        // and order. The run's `free` then tells where the drawn arrows will end; a change to one
        // place must be made in the other as well.
        for (const SLoadArrow& a : LoadArrows())
            if (a.dir == 1) across.Place(GraphTextWidth(h10::kLabel2D, a.text), a.moment);
        D = std::max(D, across.free + 20);
    }
    depth = faser == 0 ? L : faser == 1 ? B : H;  // the second view's width
    c = faser == 2 ? 0 : H / 2;                   // the face's centre height
}

// 9. The two 2D views of the member with their cut lines.
void CGluedInRodsSketch::Views2D() const {
    // Only the far end of the second view gets a cut line, since the face view looks straight onto
    // the member's end. Cases 0 and 1 stand on y = 0; case 2 is centred on it.
    if (faser == 0) {
        d.DrawFace(-B / 2, 0, B / 2, H);
        d.DrawFace(D, 0, D + L, H);
        d.DrawDashedLine(D, -5, D, H + 5, h10::DashCount(H), 0);
    } else if (faser == 1) {
        d.DrawFace(-L / 2, 0, L / 2, H);
        d.DrawFace(D, 0, D + B, H);
        // The face view looks along the side of the member, which continues to the left and right,
        // so both of its ends are cut.
        for (double x : {-L / 2, L / 2}) d.DrawDashedLine(x, -5, x, H + 5, h10::DashCount(H), 0);
    } else {
        d.DrawFace(-B / 2, -L / 2, B / 2, L / 2);
        d.DrawFace(D, -L / 2, D + H, L / 2);
        for (double y : {-L / 2, L / 2}) {
            d.DrawDashedLine(-B / 2 - 5, y, B / 2 + 5, y, h10::DashCount(B), 0);
            d.DrawDashedLine(D - 5, y, D + H + 5, y, h10::DashCount(H), 0);
        }
    }
}

// 10. The rod group.
void CGluedInRodsSketch::Group() {
    globalX = ZVDOM_GetDouble(d.m_hInput, "globalX");
    const double hz = ZVDOM_GetDouble(d.m_hInput, "hz");
    // H * 0.005 is half the height in the same hundredth scale as hz: hz = 300 and H = 20 give 3 +
    // 0.1 = 3.1.
    d.PrepareGroupDrawing(g, {globalX, 0.0, hz * 0.01 + H * 0.005});
    // Centres the rods in the drawn width. The text of this edge distance was already made in
    // Sizes and keeps the earlier value.
    g.arp = (B - (g.AnzF - 1) * g.aup.GetValue()) / 2;
    g.SetVersatz(0.0);
    // The group is positioned by its edge, one edge distance before the first rod. The formula for
    // case 1 comes to the same place: with B = 20 and 3 rods at 6 it is -4 - 6 = -10, which is -B
    // / 2.
    if (faser == 0) g.SetPosition(-B / 2, H / 2, 0.0, true, true);
    if (faser == 1)
        g.SetPosition(-g.arp.GetValue() - (g.AnzF - 1) * g.aup.GetValue() / 2, H / 2, 0.0, true, true);
    if (faser == 2) g.SetPosition(-g.arp.GetValue() - (nF - 1) * Ay / 2, 0, 0.0, true, true);
    // Set again with the drawn sizes, because Read passed on the values of the document, which may
    // be zero.
    g.SetMemberSize(true, La, H);
    g.SetMemberSize(false, 10.0, H);
}

// 11. The rods in 2D.
void CGluedInRodsSketch::Rods2D() const {
    if (!g2) return;
    // No rods can be placed while their number is open, so a dashed rectangle of twice the spacing
    // each way marks the field around the face's centre.
    if (countOpen) {
        g2->SetPen(kDrawingBlack, 0, 0, FALSE);
        const double x[5] = {-Ay, Ay, Ay, -Ay, -Ay}, y[5] = {c - Az, c - Az, c + Az, c + Az, c - Az};
        for (int i = 0; i < 4; ++i) d.DrawDashedLine(x[i], y[i], x[i + 1], y[i + 1], 5, 0);
    } else {
        // The lower edge of the group: the face's centre less half the field and the edge
        // distance. With H = 20, 3 rods at 6 and an edge distance of 4 this is 10 - 6 - 4 = 0.
        const double y = (faser == 2 ? 0.0 : H / 2) - g.ars.GetValue() - (g.AnzS - 1) * g.aus.GetValue() / 2;
        d.DrawGroupViews(g, D + depth + 10, y);
    }
    g2->EndGroup();
}

// 12. The rods in 3D.
void CGluedInRodsSketch::Rods3D() {
    if (!g3) return;
    // The 3D counterpart of the dashed rectangle: a plate 0.1 thick on the glued face.
    if (countOpen) {
        g3->SetStyle3D(theColorTable[7], FALSE, "Arial", 14, 5.0f);
        const double s = native ? 0.0 : H / 2;
        d.DrawBox(0, -Ay, -Az + s, 0.1, Ay, Az + s);
    } else {
        // Replaces the position set in Group, since the 3D member is centred on z = 0 while the 2D
        // views of cases 0 and 1 are centred on H / 2. The 2D rods must therefore be drawn before
        // this.
        g.SetPosition(-g.arp.GetValue() - (g.AnzF - 1) * g.aup.GetValue() / 2, 0, 0, true, true);
        // The last shift is the middle of a rod that reaches La into the member and 10 out of it:
        // La = 15 runs from -15 to 10, with its middle at -2.5. globalX was read in Group.
        g.Draw3D(g3, !native && globalX == 0 ? std::numbers::pi : 0.0, 0.0, (10 - La) / 2, d.m_bGroupAxes);
    }
    g3->SetStyle3D(0, FALSE, "Arial", 14, 5.0f);
    g3->Refresh3D();
}

// The text of a dimension by its code.
std::string CGluedInRodsSketch::DimensionLabel(int code) const {
    // The open count is tested before the codes, so that a spacing of 6 reads "?*6.0" instead of
    // the plain spacing text. The other codes are not affected by it.
    if (countOpen && code == 6) return DrawingNumber("?*%.1lf", g.aus.GetValue());
    if (countOpen && code == 4) return DrawingNumber("?*%.1lf", g.aup.GetValue());
    switch (code) {
        case 2:
            return tB;
        case 3:
            return tH;
        case 4:
            return tAup;
        case 5:
            return tArp;
        case 6:
            return tAus;
        case 7:
            return tArs;
        default:
            return tLad;
    }
}

// 13. Dimensions in 3D with the diameter's label.
void CGluedInRodsSketch::Dimensions3D() const {
    const float b2 = static_cast<float>(B / 2), h2 = static_cast<float>(H / 2),
                l2 = static_cast<float>(L / 2);
    const float fyF = static_cast<float>(yF), fyN = static_cast<float>(yN), fzF = static_cast<float>(zF);
    const float fAy = static_cast<float>(Ay), fAz = static_cast<float>(Az), fB = static_cast<float>(B),
                fH = static_cast<float>(H);
    std::vector<h10::SDim3> d3;
    if (faser == 0) {
        d3 = {{2, {0, -b2, -h2}, {0, b2, -h2}, {0, 0, -h2 - 10}, {0, 1, 0}},
              {3, {0, b2, -h2}, {0, b2, h2}, {0, b2 + 10, 0}, {0, 0, 1}}};
        // Without rods the dimensions span the placeholder, from minus to plus one spacing about
        // the centre.
        if (countOpen) {
            d3.push_back({6, {0, -b2, -fAz}, {0, -b2, fAz}, {0, -b2 - 10, 0}, {0, 0, 1}});
            d3.push_back({4, {0, -fAy, h2}, {0, fAy, h2}, {0, 0, h2 + 10}, {0, 1, 0}});
        } else {
            // From the lower edge to the first rod, then one spacing for the whole row, left out
            // where a row has a single rod. With H = 20 and 3 rods at 6 the edge distance runs
            // from -10 to -6.
            d3.push_back({7, {0, -b2, -h2}, {0, -b2, fzF}, {0, -b2 - 10, 0}, {0, 0, 1}});
            if (nS > 1) d3.push_back({6, {0, -b2, fzF}, {0, -b2, fzF + fAz}, {0, -b2 - 10, 0}, {0, 0, 1}});
            d3.push_back({5, {0, -b2, -h2}, {0, fyF, h2}, {0, 0, h2 + 10}, {0, 1, 0}});
            if (nF > 1) d3.push_back({4, {0, fyF, h2}, {0, fyF + fAy, h2}, {0, 0, h2 + 10}, {0, 1, 0}});
        }
    } else if (faser == 1) {
        // The width lies along x here, as the member's depth. No edge distance in y is given,
        // because the member's ends in that direction are cut and not real edges.
        d3 = {{2, {-fB, -l2, -h2}, {0, -l2, -h2}, {0, -l2, -h2 - 10}, {1, 0, 0}},
              {3, {-fB, -l2, -h2}, {-fB, -l2, h2}, {-fB - 10, -l2, 0}, {0, 0, 1}}};
        if (countOpen) {
            d3.push_back({6, {0, -l2, -fAz}, {0, -l2, fAz}, {0, -l2 - 10, 0}, {0, 0, 1}});
            d3.push_back({4, {0, -fAy, h2}, {0, fAy, h2}, {0, 0, h2 + 10}, {0, 1, 0}});
        } else {
            d3.push_back({7, {0, -l2, -h2}, {0, -l2, fzF}, {0, -l2 - 10, 0}, {0, 0, 1}});
            if (nS > 1) d3.push_back({6, {0, -l2, fzF}, {0, -l2, fzF + fAz}, {0, -l2 - 10, 0}, {0, 0, 1}});
            if (nF > 1) d3.push_back({4, {0, fyF, h2}, {0, fyF + fAy, h2}, {0, 0, h2 + 10}, {0, 1, 0}});
        }
    } else {
        // Here the height is the depth along x, and the edge distance in z is left out because the
        // member is cut at the top and bottom.
        d3 = {{2, {0, -b2, -l2}, {0, b2, -l2}, {0, 0, -l2 - 10}, {0, 1, 0}},
              {3, {-fH, -b2, l2}, {0, -b2, -l2}, {0, -b2, -l2 - 10}, {1, 0, 0}}};
        if (countOpen) {
            d3.push_back({4, {0, -fAy, l2}, {0, fAy, l2}, {0, -b2, l2 + 10}, {0, 1, 0}});
            d3.push_back({6, {0, -b2, -fAz}, {0, -b2, fAz}, {0, -b2 - 10, l2}, {0, 0, 1}});
        } else {
            // Measured from the positive edge inwards, so it ends at the last rod and the spacing
            // continues from there with a minus sign.
            d3.push_back({5, {0, b2, -l2}, {0, fyN, -l2}, {0, -b2, l2 + 10}, {0, 1, 0}});
            if (nF > 1) d3.push_back({4, {0, fyN, -l2}, {0, fyN - fAy, -l2}, {0, -b2, l2 + 10}, {0, 1, 0}});
            if (nS > 1) d3.push_back({6, {0, -b2, fzF}, {0, -b2, fzF + fAz}, {0, -b2 - 10, l2}, {0, 0, 1}});
        }
    }
    for (const h10::SDim3& e : d3) d.InputDimension3D(e.code, e.p1, e.p2, e.q, e.d, DimensionLabel(e.code));
    if (g3) {
        g3->SetPickId3D(8, 0);
        // The leader starts at the outer end of the last rod, 10 in front of the face, and the
        // diameter is written just above its other end.
        const float leader[6] = {10, fyN, static_cast<float>(zN), 20, fyN + 5, static_cast<float>(zN) + 5};
        g3->DrawPolyline3D(2, leader);
        const float at[3] = {20, fyN + 5, static_cast<float>(zN) + 7};
        g3->DrawText3D(at, diameter);
    }
}

// 13. Dimensions in 2D with the diameter's label.
void CGluedInRodsSketch::Dimensions2D() const {
    std::vector<h10::SDim2> d2;
    if (faser == 0) {
        // Dimensions on the same edge are kept apart by their offsets: spacings and edge distances
        // at 7, the member's size at 17. On the right of the second view they stand at 17 and 27.
        d2 = {{2, -B / 2, 0, B / 2, 0, 0, -17},
              {3, B / 2, 0, B / 2, H, 17, 0},
              {3, D + L, 0, D + L, H, 27, 0},
              {9, D + L - La, 0, D + L, 0, 0, -7}};
        // The spacings stand on the edges opposite the edge distances: side by side, a short
        // edge distance and a spacing would write their texts over each other.
        if (countOpen) {
            d2.push_back({4, -Ay, H, Ay, H, 0, 7});
            d2.push_back({6, -B / 2, H / 2 - Az, -B / 2, H / 2 + Az, -7, 0});
        } else {
            d2.push_back({5, -B / 2, 0, yF, 0, 0, -7});
            if (nF > 1) d2.push_back({4, yF, H, yF + Ay, H, 0, 7});
            // The lower rod is at H / 2 - zN, as the field is symmetric: with H = 20 and zN = 6
            // the edge distance is 4.
            d2.push_back({7, B / 2, 0, B / 2, H / 2 - zN, 7, 0});
            d2.push_back({7, D + L, 0, D + L, H / 2 - zN, 17, 0});
            if (nS > 1) {
                d2.push_back({6, -B / 2, H / 2 - zN, -B / 2, H / 2 - zN + Az, -7, 0});
                d2.push_back({6, D, H / 2 - zN, D, H / 2 - zN + Az, -7, 0});
            }
        }
    } else if (faser == 1) {
        // The face view shows the length here, so the member's width is dimensioned on the second
        // view.
        d2 = {{2, D, 0, D + B, 0, 0, -17},
              {3, L / 2, 0, L / 2, H, 17, 0},
              {3, D + B, 0, D + B, H, 27, 0},
              {9, D + B - La, 0, D + B, 0, 0, -7}};
        if (countOpen) {
            d2.push_back({4, -Ay, 0, Ay, 0, 0, -7});
            d2.push_back({6, L / 2, H / 2 - Az, L / 2, H / 2 + Az, 7, 0});
        } else {
            if (nF > 1) d2.push_back({4, yF, 0, yF + Ay, 0, 0, -7});
            d2.push_back({7, L / 2, 0, L / 2, H / 2 - zN, 7, 0});
            d2.push_back({7, D + B, 0, D + B, H / 2 - zN, 17, 0});
            if (nS > 1) {
                d2.push_back({6, L / 2, H / 2 - zN, L / 2, H / 2 - zN + Az, 7, 0});
                d2.push_back({6, D + B, H / 2 - zN, D + B, H / 2 - zN + Az, 17, 0});
            }
        }
    } else {
        // The second view shows the height lying down, so the width and the height are both
        // dimensioned below the views.
        d2 = {{2, -B / 2, -L / 2, B / 2, -L / 2, 0, -17},
              {3, D, -L / 2, D + H, -L / 2, 0, -17},
              {9, D + H - La, -L / 2, D + H, -L / 2, 0, -7}};
        if (countOpen) {
            d2.push_back({4, -Ay, -L / 2, Ay, -L / 2, 0, -7});
            d2.push_back({6, B / 2, -Az, B / 2, Az, 7, 0});
        } else {
            d2.push_back({5, -B / 2, -L / 2, yF, -L / 2, 0, -7});
            if (nF > 1) d2.push_back({4, yF, -L / 2, yF + Ay, -L / 2, 0, -7});
            if (nS > 1) {
                d2.push_back({6, B / 2, zF, B / 2, zF + Az, 7, 0});
                d2.push_back({6, D + H, zF, D + H, zF + Az, 17, 0});
            }
        }
    }
    for (const h10::SDim2& e : d2) {
        const bool member = e.code == 2 || e.code == 3 || e.code == 9;
        std::string text = DimensionLabel(e.code);
        // The raw value behind each code, needed for the comparison below. Code 9 ends in the last
        // branch.
        const double value = e.code == 2   ? b
                             : e.code == 3 ? h
                             : e.code == 4 ? g.aup.GetValue()
                             : e.code == 5 ? g.arp.GetValue()
                             : e.code == 6 ? g.aus.GetValue()
                             : e.code == 7 ? g.ars.GetValue()
                                           : g.lad.GetValue();
        // The formats must match those used for the texts in Sizes: 20 gives "20" for a width and
        // "20.0" for a glued length. Question marks and symbols differ from any number and so stay
        // as written.
        if (text == DrawingNumber(member && e.code != 9 ? "%.0f" : "%.1f", value))
            text.clear();  // the control labels the line with its measured length
        // the member's sizes in larger texts than the rods' spacings, which stand closer
        d.InputDimension2D(e.code, e.x1, e.y1, e.x2, e.y2, e.ox, e.oy, text, member ? 5.0 : 3.0,
                           member ? 0 : 1);
    }
    if (g2) {
        g2->SetPickId(8, 2);
        const double w = g2->GetTextWidth(4, diameter);
        // Centred over the face by the measured text width and 3 above the top row of rods. Case 2
        // has its centre at y = 0, so no half height is added.
        g2->DrawText(-w / 2, faser == 2 ? zN + 3 : zN + H / 2 + 3, 0, 4, diameter);
    }
}

// 14. Loads: the forces and moments of the load case for a design by internal forces, else
// every load of the position.
std::vector<CGluedInRodsSketch::SLoadArrow> CGluedInRodsSketch::LoadArrows() const {
    std::vector<SLoadArrow> out;
    const auto add = [&](int dir, double value, bool moment) {
        out.push_back({dir, value, moment, DrawingNumber(moment ? "%.2lf kNm" : "%.2lf kN", value)});
    };
    if (design == 1) {
        // A negative load case stands for all of them elsewhere; the internal forces can only be
        // shown for one, so the first is taken.
        const int k = loadCase < 0 ? 0 : loadCase;
        ZVHANDLE l = ZVDOM_FindFirstChild(d.m_hLoads, "last");
        for (int i = 0; i < k && l != 0; ++i) l = ZVDOM_FindNextChild(l, "last");
        static const char* const kForces[3] = {"N", "Qy", "Qz"};
        static const char* const kMoments[3] = {"Mx", "My", "Mz"};
        // Each force comes directly before the moment of its own direction, and values of zero
        // give no arrow.
        for (int dir = 0; dir < 3; ++dir) {
            const double f = ZVDOM_GetDouble(l, kForces[dir]), m = ZVDOM_GetDouble(l, kMoments[dir]);
            if (f != 0) add(dir, f, false);
            if (m != 0) add(dir, m, true);
        }
        return out;
    }
    // At most 1000 loads are drawn. The direction is clamped because Loads uses it as an index,
    // and a non-zero "art" makes the load a moment.
    int drawn = 0;
    for (ZVHANDLE l = ZVDOM_FindFirstChild(d.m_hLoads, "last"); l != 0 && drawn < 1000;
         l = ZVDOM_FindNextChild(l, "last"), ++drawn)
        add(std::clamp(h10::IntOf(l, "Richtung"), 0, 2), ZVDOM_GetDouble(l, "qa"), h10::IntOf(l, "art") != 0);
    return out;
}

void CGluedInRodsSketch::Loads() const {
    using h10::P3;
    if (g3) g3->SetStyle3D(0, FALSE, "Arial", 14, 2.5f);
    if (g2) g2->SetPen(kDrawingBlack, 0, 0, FALSE);
    const double yc = faser == 2 ? 0 : H / 2;
    // 2D: the arrows along the rods start beyond the rods' ends, those across them right of
    // the face, those in z above the member's end (pointing onto it for internal forces).
    const double top = faser == 2 ? L / 2 : H;
    // For internal forces the z run points back, so its tips come down onto the member from above.
    // Otherwise the arrows point upwards, away from it.
    h10::SArrowRun run2[3] = {{D + depth + 10}, {FaceRight()}, {top + 1, design == 1 ? -1 : 1}};
    const double base3[3][3] = {{32.5, 0, 0}, {0, B / 2 + 20, 0}, {0, 0, H / 2 + 20}};
    double run3[3] = {0, 0, 0};
    const bool internalForces = design == 1;
    for (const SLoadArrow& a : LoadArrows()) {
        const int dir = a.dir;
        const P3 d3 = dir == 0 ? P3{1, 0, 0} : dir == 1 ? P3{0, 1, 0} : P3{0, 0, 1};
        // Internal forces stand at fixed places, the moment one step beyond its force.
        const double s3 = internalForces ? (a.moment ? 22.5 : 0) : run3[dir];
        // The start of the arrow: the fixed base of its direction, moved along that direction by
        // the distance already used.
        const P3 p3 =
            Point3(base3[dir][0] + s3 * d3[0], base3[dir][1] + s3 * d3[1], base3[dir][2] + s3 * d3[2]);
        d.LoadArrow3D(p3, d3, 15.0, a.text);
        if (a.moment)
            d.LoadArrow3D(Point3(p3[0] + 2 * d3[0], p3[1] + 2 * d3[1], p3[2] + 2 * d3[2]), d3, 15.0, "");
        // An arrow of 15 plus a clearance of 7.5, and 2 more for a moment's second arrow. A force
        // followed by a moment puts the next load at 22.5 + 24.5 = 47.
        run3[dir] += a.moment ? 24.5 : 22.5;
        if (!g2) continue;
        // Labels are written horizontally, so along a vertical run they take up only their height
        // and not their width.
        const double extent = dir == 2 ? h10::kLabel2D : GraphTextWidth(h10::kLabel2D, a.text);
        const double along = run2[dir].Place(extent, a.moment);
        double x = along, y = yc, dx = 1, dy = 0;
        // Vertical arrows share one x, the right edge of the second view, and are spaced in y by
        // the run.
        if (dir == 2) {
            x = D + depth;
            y = along;
            dx = 0;
            dy = run2[dir].sign;
        }
        g2->DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx),
                      static_cast<float>(dy), static_cast<float>(h10::kArrow2D), a.text);
        // A moment is shown by a second arrow without text. Its 1.5 must equal the step allowed
        // for in SArrowRun::Place, or the next label would touch it.
        if (a.moment)
            g2->DrawArrow(static_cast<float>(x + 1.5 * dx), static_cast<float>(y + 1.5 * dy),
                          static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(h10::kArrow2D),
                          "");
    }
}

// 15. The title for the member program.
void CGluedInRodsSketch::Title() const {
    if (native || !g3) return;
    g3->SetStyle3D(0x808080, FALSE, "Arial", 14, static_cast<float>(ZVDOM_GetDouble(d.m_hInput, "TL") / 50));
    const float at[3] = {0, 0, static_cast<float>(-H - 50)};
    g3->DrawText3D(at, "Eingeklebte Endverankerung");
}

// 16. The utilisation chart over the load case, or over all of them.
void CGluedInRodsSketch::Chart() const {
    // Limits the loop over the load cases even if the stored count is damaged; zero or less draws
    // no chart.
    const int count = std::clamp(h10::IntOf(result, "Anzahl"), 0, 1000);
    if (!results || count <= 0 || !g2) return;
    g2->SetPickId(0, 0);
    // The first three are the highest utilisations of the rods. The fourth starts at -1, which
    // means that no value was found, and its bar is then left out.
    std::array<double, 4> values{0, 0, 0, -1};
    // A negative load case takes the maximum over all cases, any other looks at that case alone.
    const int first = loadCase < 0 ? 0 : loadCase;
    const int last = loadCase < 0 ? count - 1 : loadCase;
    for (int i = first; i <= last; ++i) {
        const ZVHANDLE lk = ZVDOM_FindFirstChild(result, Format("LK_%d", i));
        if (lk == 0) continue;
        // Across the grain the fourth value belongs to the load case as a whole; along the grain
        // it is collected from the rods below.
        if (faser != 0) values[3] = std::max(values[3], ZVDOM_GetDouble(lk, "RelR90d"));
        const int rods = std::clamp(h10::IntOf(lk, "AnzSt"), 0, 1000);
        for (int j = 0; j < rods; ++j) {
            const ZVHANDLE st = ZVDOM_FindFirstChild(lk, Format("St_%d", j));
            // The stored maximum is the first argument of std::max, so a NaN read from the
            // document leaves it unchanged.
            values[0] = std::max(values[0], ZVDOM_GetDouble(st, "RelRax"));
            values[1] = std::max(values[1], ZVDOM_GetDouble(st, "RelRla"));
            values[2] = std::max(values[2], ZVDOM_GetDouble(st, "RelKomb"));
            // A rod without a node must not replace the -1 marker, or a bar without a result would
            // appear.
            if (faser == 0 && st != 0) values[3] = std::max(values[3], ZVDOM_GetDouble(st, "RelSigmaZ"));
        }
    }
    const std::string labels[4] = {DrawingText("axial"), DrawingText("Scheren"), DrawingText("Komb."),
                                   DrawingText(faser == 0 ? "Zug par." : "Querz.")};
    // The chart moves further down in case 2, whose views reach below y = 0: B = 20 puts it at -90
    // instead of -70.
    const double y = faser == 2 ? std::max(70.0, B + 70) : 70;
    d.DrawUtilisationChart(0, -y, 20, 20, values[3] == -1 ? 3 : 4, values, DrawingText("Auslastungen"),
                           labels, 10, 8);
}

// Runs the numbered steps in order. When FindLoads returns false the function ends before any view
// is prepared, and FinishPicture is not called either.
void CAnschlussDraw::DrawGluedInRods(int nLoadCase, bool bDimensions, bool bLoads, bool bResults) {
    CGluedInRodsSketch sketch(*this, nLoadCase, bDimensions, bLoads, bResults);
    // 1.
    if (!sketch.FindLoads()) return;
    // 2.-3.
    Prepare3D(TRUE, 0.0f);
    Prepare2D(TRUE, theColorTable[8]);
    // 4.-6.
    sketch.Read();
    // Must stand between Read and Sizes: it overwrites what Read put into the group, and Sizes
    // takes its drawn sizes and texts from the result.
    sketch.Designed();
    sketch.Sizes();
    // 7.-12.
    sketch.Member3D();
    // Needs L from Sizes, and sets D, depth and c, which the 2D views, rods, dimensions and loads
    // use from here on.
    sketch.SecondViewOffset();
    sketch.Views2D();
    sketch.Group();
    sketch.Rods2D();
    sketch.Rods3D();
    // 13.
    if (bDimensions) {
        sketch.Dimensions3D();
        sketch.Dimensions2D();
    }
    // 14.
    if (bLoads) sketch.Loads();
    sketch.EndViews();
    // 15.-16.
    sketch.Title();
    sketch.Chart();
    // 17.
    FinishPicture();
}
