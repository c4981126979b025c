// The roof's notched support and the anchors of its rafter supports, read back from the graphs:
// where the anchor's formed part or screws land for each side code (placements computed here
// from the rafter's pitch and height), which notch depth the anchor stands on, and the notched
// support's points at pitches from flat to upright.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_2d.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/connection/drawings/load_symbols.h"
#include "tests/connection/drawings/logged_numbers.h"
#include "tests/support/png_picture.h"
#include "tests/support/temp_dir.h"

namespace roof_notch_drawing_test {

constexpr double kPi = std::numbers::pi;

template <class Graph>
std::vector<std::vector<double>> CallsOf(const Graph& g, const std::string& name) {
    std::vector<std::vector<double>> out;
    for (const GraphCall& c : g.Log().Calls())
        if (c.name == name) out.push_back(LoggedNumbers(c.args));
    return out;
}

void ExpectNear(const std::vector<double>& got, std::initializer_list<double> expected, const char* what) {
    ASSERT_GE(got.size(), expected.size()) << what;
    std::size_t i = 0;
    for (double e : expected) {
        EXPECT_NEAR(got[i], e, 1e-4) << what << " #" << i;
        ++i;
    }
}

// Whether a drawn shape has a corner at the point (after the graph's transformation).
bool HasCorner(const CPlotarin2D& g, double x, double y) {
    for (const GraphObject& o : g.Objects())
        for (const GraphShape& s : o.shapes)
            for (const GraphPoint& p : s.points)
                if (std::fabs(p.x - x) < 1e-4 && std::fabs(p.y - y) < 1e-4) return true;
    return false;
}

class RoofAnchorDrawing : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
    // The drawing object as the roof frame leaves it for a native detail: graphs, elements,
    // code and the members the detail read.
    void Prepare(CAnschlussDraw& d, const RoofSample& r, bool with3D = true) {
        d.SetViews(&g2, with3D ? &g3 : nullptr);
        d.m_b2DAvailable = true;
        d.m_b3DAvailable = with3D;
        d.m_hInput = r.input;
        d.m_hLoads = r.input;
        d.m_hResult = r.result;
        d.m_bNative = 1;
        d.SetCode(2, 0);
    }
    static void SetAnchor(ZVHANDLE choice, const char* sort, int hor, int verified) {
        ZVDOM_SetString(choice, "Art", sort);
        ZVDOM_SetInt(choice, "hor", hor);
        ZVDOM_SetInt(choice, "nach", verified);
    }
    CPlotarin2D g2;
    CPlotarin3D g3;
};

// The shipped anchor's side view is an angle: a 35 x 2 mm leg along x and a 2 mm leg up to
// A − 35 = 135 mm. Its corners (cm) land where the placement of each side code and choice
// puts them: a left (or notched-support) anchor is mirrored, one turned for a horizontal force
// lies on its side.
TEST_F(RoofAnchorDrawing, FormedPartPlacedBySideAndDirection) {
    struct Case {
        int position;
        int hor;
        double m11, m12, m21, m22;
    };
    const Case cases[] = {
        {-1, 0, -1, 0, 0, 1}, {-1, 1, 0, 1, -1, 0}, {1, 0, -1, 0, 0, 1},
        {2, 0, 1, 0, 0, 1},   {2, 1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position * 10 + c.hor);
        RoofSample r;
        const bool notch = c.position < 0;
        const ZVHANDLE detail = r.Detail(notch ? "Auskl_0" : "First_0");
        const char* choice = notch             ? "Verankerung"
                             : c.position == 1 ? "Verankerung_links"
                                               : "Verankerung_rechts";
        SetAnchor(ZVDOM_FindFirstChild(detail, choice), "Sparrenpfettenanker", c.hor, 1);
        g2.Log().Reset();
        CAnschlussDraw d;
        Prepare(d, r);
        d.ReadMember(detail, 0, notch ? "Sparren_Auskl" : "Sparren_links", 0);
        const double x0 = 7, y0 = 4;
        d.DrawRoofAnchor2D(detail, r.Results(notch ? "Auskl_0" : "First_0"), x0, y0, c.position, false);
        const auto transforms = CallsOf(g2, "SetTransform");
        ASSERT_EQ(transforms.size(), 2u);
        ExpectNear(transforms[0], {x0, y0, c.m11, c.m12, c.m21, c.m22}, "placement");
        ExpectNear(transforms[1], {0, 0, 1, 0, 0, 1}, "reset");
        for (const auto& [x, y] : {std::pair{3.5, 0.0}, {3.5, 0.2}, {0.2, 13.5}, {0.0, 13.5}})
            EXPECT_TRUE(HasCorner(g2, x0 + c.m11 * x + c.m21 * y, y0 + c.m12 * x + c.m22 * y))
                << x << " " << y;
        EXPECT_EQ(g2.Log().Names().back(), "EndGroup");
    }
}

// Screws run square to the rafter from its top face down to the support point: the frame's x
// axis points down across the rafter, its origin lies the rafter's height less the notch above
// the point. A rafter record without height or pitch is drawn 20 high at 45°.
TEST_F(RoofAnchorDrawing, ScrewsPlacedSquareToTheRafter) {
    struct Case {
        int position;
        double h, pitch;  // rafter record
        double notch;     // the ridge point's notch input of that side (0: 3 is drawn)
    };
    const Case cases[] = {{1, 20, 35, 4}, {2, 24, 30, 0}, {1, 0, 0, 2.5}, {3, 20, 60, 0}, {4, 18, 35, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        RoofSample r;
        const ZVHANDLE detail = r.Detail("First_0");
        const bool left = c.position == 1 || c.position == 4;
        SetAnchor(ZVDOM_FindFirstChild(detail, left ? "Verankerung_links" : "Verankerung_rechts"),
                  "Schrauben", 0, 1);
        ZVDOM_SetDouble(detail, left ? "Ausklink_links" : "Ausklink_rechts", c.notch);
        const ZVHANDLE rafter = ZVDOM_FindFirstChild(detail, left ? "Sparren_links" : "Sparren_rechts");
        ZVDOM_SetDouble(rafter, "h", c.h);
        ZVDOM_SetDouble(rafter, "WinkG", c.pitch);
        g2.Log().Reset();
        CAnschlussDraw d;
        Prepare(d, r);
        d.ReadMember(detail, left ? 0 : 1, left ? "Sparren_links" : "Sparren_rechts", 0);
        const double x0 = 30, y0 = 12;
        d.DrawRoofAnchor2D(detail, r.Results("First_0"), x0, y0, c.position, false);
        const double e = c.notch != 0 ? c.notch : 3.0;
        const double L = (c.h != 0 ? c.h : 20.0) - e;
        const double a = (c.pitch != 0 ? c.pitch : 45.0) * kPi / 180, s = std::sin(a), co = std::cos(a);
        const auto transforms = CallsOf(g2, "SetTransform");
        ASSERT_EQ(transforms.size(), 2u);
        switch (c.position) {
            case 1:
                ExpectNear(transforms[0], {x0 - s * L, y0 + co * L, s, -co, -co, -s}, "left");
                break;
            case 2:
                ExpectNear(transforms[0], {x0 + s * L, y0 + co * L, -s, -co, co, s}, "right");
                break;
            case 3:
                ExpectNear(transforms[0], {x0 - s * L, y0 - co * L, s, co, -co, s}, "3");
                break;
            default:
                ExpectNear(transforms[0], {x0 + s * L, y0 - co * L, -s, co, co, -s}, "4");
        }
        // the screw itself: one line from the frame's origin along its x axis, its head across
        // it at the origin (the rafter's top face)
        const auto lines = CallsOf(g2, "DrawLine");
        ASSERT_EQ(lines.size(), 2u);
        ExpectNear(lines[0], {0, 0}, "screw start");
        EXPECT_GT(lines[0].at(2), 0);
        EXPECT_EQ(lines[0].at(3), 0);
        EXPECT_EQ(lines[1].at(0), 0);
        EXPECT_EQ(lines[1].at(2), 0);
        EXPECT_LT(lines[1].at(1), 0);
        EXPECT_NEAR(lines[1].at(3), -lines[1].at(1), 1e-12);
    }
}

TEST_F(RoofAnchorDrawing, AnchorNotVerifiedOrUnknownDrawsNothing) {
    struct Case {
        const char* sort;
        const char* type;
        int verified;
    };
    const Case cases[] = {
        {"Sparrenpfettenanker", "SPF170", 0},  // not verified
        {"Schrauben", "", 0},                  // screws not verified
        {"Sparrenpfettenanker", "SPF999", 1},  // a type the catalogue lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RoofSample r;
        const ZVHANDLE detail = r.Detail("Auskl_0");
        const ZVHANDLE choice = ZVDOM_FindFirstChild(detail, "Verankerung");
        SetAnchor(choice, c.sort, 0, c.verified);
        ZVDOM_SetString(choice, "Typ", c.type);
        g2.Log().Reset();
        g3.Log().Reset();
        CAnschlussDraw d;
        Prepare(d, r);
        d.ReadMember(detail, 0, "Sparren_Auskl", 0);
        d.DrawRoofAnchor2D(detail, r.Results("Auskl_0"), 0, 4, -1, false);
        d.DrawRoofAnchor3D(detail, r.Results("Auskl_0"), 0, 0, 4, -1, false);
        EXPECT_TRUE(g2.Log().Calls().empty());
        EXPECT_TRUE(g3.Log().Calls().empty());
        EXPECT_TRUE(g2.Objects().empty());
    }
}

// In 3D the part's frame turns by the side: the notched support's two copies face away from
// the rafter on either face, and the frame goes back to the picture's own afterwards.
TEST_F(RoofAnchorDrawing, FrameIn3DBySide) {
    struct Case {
        int position;
        int hor;
        std::array<double, 9> axes;
    };
    const Case cases[] = {
        {-1, 0, {0, -1, 0, 1, 0, 0, 0, 0, 1}},  {-5, 0, {0, 1, 0, 1, 0, 0, 0, 0, 1}},
        {1, 1, {0, -1, 0, 0, 0, -1, -1, 0, 0}}, {2, 0, {0, -1, 0, -1, 0, 0, 0, 0, 1}},
        {7, 1, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        RoofSample r;
        const bool notch = c.position < 0;
        const ZVHANDLE detail = r.Detail(notch ? "Auskl_0" : "First_0");
        const bool left = c.position == 1 || c.position == 5;
        SetAnchor(ZVDOM_FindFirstChild(detail, notch  ? "Verankerung"
                                               : left ? "Verankerung_links"
                                                      : "Verankerung_rechts"),
                  "Sparrenpfettenanker", c.hor, 1);
        g3.Log().Reset();
        CAnschlussDraw d;
        Prepare(d, r);
        d.DrawRoofAnchor3D(detail, r.Results(notch ? "Auskl_0" : "First_0"), 3, 5, 7, c.position, false);
        const auto frames = CallsOf(g3, "SetAxes3D");
        ASSERT_EQ(frames.size(), 2u);
        const auto& a = c.axes;
        ExpectNear(frames[0], {3, 5, 7, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], 0}, "part");
        ExpectNear(frames[1], {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1}, "picture");
    }
}

// Screws in 3D: the frame lies in the rafter's middle, its x axis down across the rafter.
TEST_F(RoofAnchorDrawing, ScrewFrameIn3D) {
    RoofSample r;
    const ZVHANDLE detail = r.Detail("First_0");
    SetAnchor(ZVDOM_FindFirstChild(detail, "Verankerung_rechts"), "Schrauben", 0, 1);
    CAnschlussDraw d;
    Prepare(d, r);
    d.ReadMember(detail, 1, "Sparren_rechts", 0);
    d.DrawRoofAnchor3D(detail, r.Results("First_0"), 40, 0, 25, 3, false);
    const double a = 35 * kPi / 180, s = std::sin(a), c = std::cos(a);
    const auto frames = CallsOf(g3, "SetAxes3D");
    ASSERT_FALSE(frames.empty());
    // side code 3: s2 = −1, s3 = −1; the rafter 10 wide
    ExpectNear(frames[0], {40, 5, 25, -s, 0, c, 0, 1, 0, c, 0, s, 0}, "screws");
}

// The notch depth an anchor stands on: the input's (3 where none is given), the designed one
// of the envelope set in design mode with results, another program's formula.
TEST_F(RoofAnchorDrawing, NotchDepthOfEachSide) {
    RoofSample r;
    const ZVHANDLE ridge = r.Detail("First_0"), notch = r.Detail("Auskl_0");
    ZVDOM_SetDouble(ridge, "Ausklink_links", 2.5);
    ZVDOM_SetDouble(ridge, "Ausklink_rechts", 0);
    ZVDOM_SetDouble(notch, "Ausklink", 4);
    const ZVHANDLE ridgeResult = ZVDOM_AddChildElement(r.result, "First_0");
    const ZVHANDLE set = ZVDOM_AddChildElement(ridgeResult, "LF_0");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(set, "links"), "v38", 1.75);
    ZVDOM_SetDouble(ZVDOM_AddChildElement(set, "rechts"), "v38", 2.25);
    const ZVHANDLE notchResult = ZVDOM_AddChildElement(r.result, "Auskl_0");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(notchResult, "LF_0"), "v38", 3.5);
    CAnschlussDraw d;
    Prepare(d, r);
    struct Case {
        ZVHANDLE input, result;
        int position;
        bool design, fromResult;
        double expected;
    };
    const Case cases[] = {
        {ridge, ridgeResult, 1, false, false, 2.5}, {ridge, ridgeResult, 5, false, true, 2.5},
        {ridge, ridgeResult, 2, false, false, 3.0}, {notch, notchResult, -1, false, false, 4},
        {notch, notchResult, -5, false, false, 4},  {ridge, ridgeResult, 1, true, true, 1.75},
        {ridge, ridgeResult, 6, true, true, 2.25},  {notch, notchResult, -1, true, true, 3.5},
        {notch, notchResult, -1, true, false, 4},
    };
    for (const Case& c : cases) {
        d.m_bNachweis = c.design ? 0 : 1;
        EXPECT_DOUBLE_EQ(d.GetNotchDepth(c.input, c.result, c.position, c.fromResult), c.expected)
            << c.position << (c.design ? " design" : " check") << (c.fromResult ? " result" : "");
    }
    // another program's position: "t", else the side's own depth
    d.m_bNative = 0;
    d.m_bNachweis = 1;
    const ZVHANDLE other = ZVDOM_AddChildElement(r.input, "point");
    ZVDOM_SetString(other, "tvl", "1.5");
    ZVDOM_SetString(other, "tvr", "6");
    EXPECT_DOUBLE_EQ(d.GetNotchDepth(other, 0, 1, false), 1.5);
    EXPECT_DOUBLE_EQ(d.GetNotchDepth(other, 0, 2, false), 6);
    ZVDOM_SetString(other, "t", "2.5");
    EXPECT_DOUBLE_EQ(d.GetNotchDepth(other, 0, 2, false), 2.5);
}

// A logged call with the pick id in force when it was made.
struct Picked {
    std::string name;
    std::vector<double> v;
    std::string text;
    int pick = 0;
};

template <class Graph>
std::vector<Picked> PickedCalls(const Graph& g, const char* pickName) {
    std::vector<Picked> out;
    int pick = 0;
    for (const GraphCall& c : g.Log().Calls()) {
        Picked p{c.name, LoggedNumbers(c.args), "", pick};
        const auto a = c.args.find('"');
        if (a != std::string::npos) p.text = c.args.substr(a + 1, c.args.find('"', a + 1) - a - 1);
        if (c.name == pickName) pick = static_cast<int>(p.v.at(0));
        out.push_back(p);
    }
    return out;
}

std::vector<Picked> Named(const std::vector<Picked>& calls, const std::string& name, int pick = -1) {
    std::vector<Picked> out;
    for (const Picked& c : calls)
        if (c.name == name && (pick < 0 || c.pick == pick)) out.push_back(c);
    return out;
}

bool AllFinite(const CGraphCallLog& log) {
    for (const GraphCall& c : log.Calls()) {
        if (c.rejected) return false;
        for (double v : LoggedNumbers(c.args))
            if (!std::isfinite(v)) return false;
    }
    return true;
}

class NotchDrawing : public RoofAnchorDrawing {
protected:
    void Draw(const RoofSample& r, bool dims, bool loads, bool results, int loadCase = 1,
              bool with3D = true) {
        g2.Log().Reset();
        g3.Log().Reset();
        CAnschlussDraw d;
        d.SetViews(&g2, with3D ? &g3 : nullptr);
        d.Draw(r.input, r.input, r.result, loadCase, dims, loads, results, 8, 0);
        c2 = PickedCalls(g2, "SetPickId");
        c3 = PickedCalls(g3, "SetPickId3D");
    }
    std::vector<Picked> c2, c3;
};

// The sketch's points, computed here from the Part's construction for a rafter b × h at the
// drawn pitch on a purlin bp × hp with the notch t.
struct Expected {
    double a, t, e, bp, hp, h;
    double Ax, Ay, Bx, By, Cx, Cy, Dx, Dy;
};
Expected Sketch(double pitchDegrees, double h, double bp, double hp, double t) {
    Expected x{};
    x.a = pitchDegrees * kPi / 180;
    const double s = std::sin(x.a), c = std::cos(x.a), tn = std::tan(x.a);
    x.t = t;
    x.e = t / c;
    x.bp = bp;
    x.hp = hp;
    x.h = h;
    x.Ax = -3 * bp;
    x.Ay = h / c - 3 * bp * tn;
    x.Bx = 4 * bp - h * s;
    x.By = h / c + x.Bx * tn;
    x.Cx = 4 * bp;
    x.Cy = 4 * bp * tn;
    x.Dx = -3 * bp + h * s;
    x.Dy = x.Dx * tn;
    return x;
}

// Flat, ordinary and upright pitches, a purlin of no size: the rafter, the purlin and the
// notch's dimension at the points computed here, and nothing that is no number. A pitch of 0
// is the sketch's 45°; one beyond 85° is drawn at 85°, where the cut faces still meet.
TEST_F(NotchDrawing, PointsAtEachPitch) {
    struct Case {
        double pitch, purlinB, purlinH;
        double drawnPitch, bp, hp;
    };
    const Case cases[] = {
        {35, 14, 20, 35, 14, 20}, {30, 12, 16, 30, 12, 16}, {0, 14, 20, 45, 14, 20},
        {90, 14, 20, 85, 14, 20}, {2, 0, 0, 5, 14, 14},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pitch);
        RoofSample r;
        const ZVHANDLE detail = r.Detail("Auskl_0");
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(detail, "Sparren_Auskl"), "WinkG", k.pitch);
        ZVHANDLE purlin = ZVDOM_FindFirstChild(detail, "Mittelpfette");
        ZVDOM_SetDouble(purlin, "b", k.purlinB);
        ZVDOM_SetDouble(purlin, "h", k.purlinH);
        Draw(r, true, true, false);
        EXPECT_TRUE(AllFinite(g2.Log()));
        EXPECT_TRUE(AllFinite(g3.Log()));
        const Expected x = Sketch(k.drawnPitch, 20, k.bp, k.hp, 4);
        const auto polygons = Named(c2, "DrawPolygon");
        ASSERT_GE(polygons.size(), 2u);
        // DrawPolygon(n, [xs], [ys])
        ExpectNear(polygons[0].v, {4, x.Ax, x.Bx, x.Cx, x.Dx, x.Ay, x.By, x.Cy, x.Dy}, "rafter");
        ExpectNear(polygons[1].v, {4, 0, x.bp, x.bp, 0, x.e, x.e, x.e - x.hp, x.e - x.hp}, "purlin");
        const double s = std::sin(x.a), c = std::cos(x.a);
        const auto notch = Named(c2, "DrawDimension", 74);
        ASSERT_EQ(notch.size(), 1u);
        // from U0 to its foot on the underside, 10 back along the rafter
        ExpectNear(notch[0].v, {0, x.e, s * x.t, x.e - c * x.t, -10 * c, -10 * s}, "notch");
        const auto height = Named(c2, "DrawDimension", 71);
        ASSERT_EQ(height.size(), 2u);
        ExpectNear(height[0].v, {x.Bx, x.By, x.Cx, x.Cy}, "rafter h");
        // the notch's foot lies on the underside: y = x tan α
        EXPECT_NEAR(x.e - c * x.t, s * x.t * std::tan(x.a), 1e-9);
    }
}

// A native support without "AnzAuskl" shows its members and anchor but no dimensions, label or
// loads; with a design code other than 1 and 2, or an annex above 1, no anchor at all.
TEST_F(NotchDrawing, PresenceAndCodeDecideWhatIsDrawn) {
    {
        RoofSample r;
        ZVDOM_SetInt(r.input, "AnzAuskl", 0);
        Draw(r, true, true, false);
        EXPECT_TRUE(Named(c2, "DrawDimension").empty());
        EXPECT_TRUE(Named(c2, "DrawArrow").empty());
        EXPECT_TRUE(Named(c3, "DrawDimension3D").empty());
        EXPECT_EQ(Named(c2, "SetTransform").size(), 2u);  // the anchor
        EXPECT_EQ(Named(c3, "SetAxes3D").size(), 4u);     // on both faces
    }
    for (const auto& [norm, nad] : {std::pair{0, 0}, {3, 0}, {2, 2}}) {
        RoofSample r;
        ZVDOM_SetInt(r.input, "Norm", norm);
        ZVDOM_SetInt(r.input, "NAD", nad);
        Draw(r, true, true, false);
        EXPECT_TRUE(Named(c2, "SetTransform").empty()) << norm << " " << nad;
        EXPECT_TRUE(Named(c3, "SetAxes3D").empty()) << norm << " " << nad;
        EXPECT_FALSE(Named(c2, "DrawDimension").empty());
    }
}

// In design mode the notch is what the calculation chose: "?" without results, the result's
// depth with them (and the anchor stands on it).
TEST_F(NotchDrawing, DesignedNotchDepth) {
    RoofSample r;
    ZVDOM_SetInt(ZVDOM_FindFirstChild(r.input, "anschluss"), "Nachweis", 0);
    // the picture's set (load case 1) and the envelope the anchor reads
    const ZVHANDLE results = ZVDOM_AddChildElement(r.result, "Auskl_0");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(results, "LF_1"), "v38", 5.5);
    ZVDOM_SetDouble(ZVDOM_AddChildElement(results, "LF_0"), "v38", 5.5);
    Draw(r, true, false, false);
    auto notch = Named(c2, "DrawDimension", 74);
    ASSERT_EQ(notch.size(), 1u);
    EXPECT_EQ(notch[0].text, "?");
    auto notch3 = Named(c3, "DrawDimension3D", 74);
    ASSERT_EQ(notch3.size(), 1u);
    EXPECT_EQ(notch3[0].text, "?");
    Draw(r, true, false, true);
    const Expected x = Sketch(35, 20, 14, 20, 5.5);
    notch = Named(c2, "DrawDimension", 74);
    ASSERT_EQ(notch.size(), 1u);
    EXPECT_EQ(notch[0].text, "");
    ExpectNear(notch[0].v, {0, x.e}, "designed notch");
    notch3 = Named(c3, "DrawDimension3D", 74);
    ASSERT_EQ(notch3.size(), 1u);
    EXPECT_EQ(notch3[0].text, "%.1f");
    // the anchor at U0 of the designed notch
    const auto placed = Named(c2, "SetTransform");
    ASSERT_FALSE(placed.empty());
    ExpectNear(placed[0].v, {0, x.e}, "anchor");
}

// The anchoring forces: Av above the rafter (red unless exactly 0), Ah left of the purlin (blue
// unless negative), each with its layout by sign.
TEST_F(NotchDrawing, AnchoringForceArrows) {
    struct Case {
        double av, ah;
        COLORREF avColour, ahColour;
        double avDy, ahDx;
        double avLift, ahShift;
    };
    const Case cases[] = {
        {10, 2.2, kLoadRed, kLoadBlue, -2, 2, 10, 10},
        {0, 0, kLoadBlue, kLoadBlue, -2, 2, 10, 10},
        {-5, -1.5, kLoadRed, kLoadRed, 2, -2, 28, 28},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.av);
        RoofSample r;
        const ZVHANDLE lc = ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "lasten_0");
        ZVDOM_SetDouble(lc, "A_A", k.av);
        ZVDOM_SetDouble(lc, "A_Ah", k.ah);
        Draw(r, false, true, false);
        const Expected x = Sketch(35, 20, 14, 20, 4);
        const double s = std::sin(x.a), c = std::cos(x.a);
        const auto av = Named(c2, "DrawArrow", 80), ah = Named(c2, "DrawArrow", 81);
        ASSERT_EQ(av.size(), 1u);
        ASSERT_EQ(ah.size(), 1u);
        ExpectNear(av[0].v, {x.t / (2 * s), x.h / c + x.e + k.avLift, 0, k.avDy, 15}, "Av");
        ExpectNear(ah[0].v, {-3 * x.hp - k.ahShift, x.e - x.t / (2 * c), k.ahDx, 0, 15}, "Ah");
        EXPECT_EQ(av[0].text, k.av != 0 ? DrawingNumber("%.2lf", k.av) : DrawingText("Av"));
        // the pen before each arrow
        const auto pens = [&](int pick) { return Named(c2, "SetPen", pick).back().v.at(0); };
        EXPECT_EQ(pens(80), k.avColour);
        EXPECT_EQ(pens(81), k.ahColour);
    }
}

// The calculated sample with results in the document's call (load case 0): the charts of the
// rafter, the bearing stresses and the anchor, whose bar is the anchor's utilisation (the
// tension perpendicular to the grain beside it while the anchor holds); another load case
// leaves the anchor's chart out.
TEST_F(NotchDrawing, ChartsOfTheCalculatedSample) {
    RoofSample r;
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    Draw(r, true, false, true, 0);
    EXPECT_TRUE(AllFinite(g2.Log()));
    EXPECT_TRUE(AllFinite(g3.Log()));
    const auto texts = Named(c2, "DrawText");
    const auto has = [&](const std::string& t) {
        for (const Picked& p : texts)
            if (p.text == t) return true;
        return false;
    };
    for (const char* title : {"Sparren", "Pressg. Sp.", "Pressg. Pf.", "Verank."})
        EXPECT_TRUE(has(DrawingText(title))) << title;
    EXPECT_FALSE(has(DrawingText("Flansch")));
    const ZVHANDLE anchor = ZVDOM_FindFirstChild(r.Results("Auskl_0"), "Anker");
    double u = ZVDOM_GetDouble(anchor, "rRdv");
    for (int i = 0; i < 12; ++i) u = std::max(u, ZVDOM_GetDouble(anchor, "rRd" + std::to_string(i)));
    const ZVHANDLE qz = ZVDOM_FindFirstChild(r.Set("Auskl_0", 0), "QZ");
    if (u <= 1) u = std::max({u, ZVDOM_GetDouble(qz, "rel_R90d_H"), ZVDOM_GetDouble(qz, "rel_R90d_N")});
    EXPECT_GT(u, 0);
    EXPECT_TRUE(has(DrawingNumber("%.3lf", u)));
    // the anchor's type over the notch
    EXPECT_TRUE(has("SPF170"));
    Draw(r, true, false, true, 1);
    const auto again = Named(c2, "DrawText");
    bool anchored = false;
    for (const Picked& p : again) anchored = anchored || p.text == DrawingText("Verank.");
    EXPECT_FALSE(anchored);
}

// The rafter's end forces at its upper end face E = (B + C)/2: N off the face along the rafter,
// Q square to it at the lower corner (Q >= 0), M about the face; the sample's first load case
// (N −8, Q 1.2, M 1.5).
TEST_F(NotchDrawing, EndForceArrows) {
    RoofSample r;
    Draw(r, false, true, false);
    const Expected x = Sketch(35, 20, 14, 20, 4);
    const double s = std::sin(x.a), c = std::cos(x.a);
    const double ex = (x.Bx + x.Cx) / 2, ey = (x.By + x.Cy) / 2;
    const auto n = Named(c2, "DrawArrow", 77), q = Named(c2, "DrawArrow", 78);
    const auto m = Named(c2, "DrawMoment", 79);
    ASSERT_EQ(n.size(), 1u);
    ASSERT_EQ(q.size(), 1u);
    ASSERT_EQ(m.size(), 1u);
    ExpectNear(n[0].v, {ex + 15 * c, ey + 15 * s, -2 * c, -2 * s, 15}, "N presses: its tip 15 off the face");
    ExpectNear(q[0].v, {x.Cx + 10 * c, x.Cy + 10 * s, 2 * s, -2 * c, 15}, "Q at the lower corner");
    // the moment on the rafter's axis beyond N's value at the tail of its arrow (30 off the
    // face), where the value does not stand on its arc
    ASSERT_GE(m[0].v.size(), 5u);
    const double along = (m[0].v[0] - ex) * c + (m[0].v[1] - ey) * s;
    EXPECT_NEAR((m[0].v[0] - ex) * s - (m[0].v[1] - ey) * c, 0, 1e-4);
    EXPECT_GT(along - 10, 30 + 15.0 / 4);
    ExpectNear({m[0].v.begin() + 2, m[0].v.end()}, {-2 * c, -2 * s, -10}, "M");
    EXPECT_EQ(drawing_test::ValuesNearerOthers(g2), "");
    EXPECT_EQ(n[0].text, "-8.00");
    EXPECT_EQ(Named(c2, "SetPen", 77).back().v.at(0), kLoadBlue);
    EXPECT_EQ(Named(c2, "SetPen", 78).back().v.at(0), kLoadBlue);
    // 3D: Q's arrow points the other way than the rafter foot's (+15 per sign)
    const auto q3 = Named(c3, "DrawArrow3D", 78);
    ASSERT_EQ(q3.size(), 1u);
    ExpectNear(q3[0].v, {x.Cx + 30 * c, 5, x.Cy + 30 * s, 2 * s, 0, -2 * c, 3, 15}, "Q in 3D");
}

// The moment's arc keeps clear of the normal force's arrow whichever way each acts: beyond the
// tip of a pulling force's arrow (the sample's third load case pulls), beyond the value of a
// pressing one's; each value reads as its own.
TEST_F(NotchDrawing, TheMomentsArcKeepsOffTheNormalForcesArrow) {
    const struct { double n, m; } cases[] = {{3, -0.6}, {3, 0.6}, {0.5, 2}, {-8, 1.5}, {-11, -2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "N " << k.n << ", M " << k.m);
        RoofSample r;
        const ZVHANDLE lc = ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "lasten_0");
        ZVDOM_SetDouble(lc, "N_A", k.n);
        ZVDOM_SetDouble(lc, "M_A", k.m);
        Draw(r, false, true, false);
        const auto n = Named(c2, "DrawArrow", 77), m = Named(c2, "DrawMoment", 79);
        ASSERT_EQ(n.size(), 1u);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_GT(drawing_test::ArcOffArrow(m[0].v, n[0].v), 15.0 / 4);
        EXPECT_EQ(drawing_test::ValuesNearerOthers(g2), "");
    }
}

// The picture has ink where each member belongs: the rafter beside the purlin, the purlin below
// the notch and the rafter's cross-section.
TEST_F(NotchDrawing, PngShowsRafterPurlinAndSection) {
    RoofSample r;
    Draw(r, false, false, false, 1, false);
    TempDir dir;
    const std::string path = dir / "notch.png";
    ASSERT_TRUE(g2.RenderPng(path, 1200, 800));
    const PngPicture png(path);
    ASSERT_TRUE(png.ok());
    // the renderer's mapping: the view fitted with 3 % margin, one scale, centred
    const GraphRect v = g2.ViewRect();
    const double scale = std::min(1200 * 0.94 / v.Width(), 800 * 0.94 / v.Height());
    const double ox = 600 - (v.x1 + v.x2) / 2 * scale, oy = 400 + (v.y1 + v.y2) / 2 * scale;
    const auto at = [&](double x, double y) {
        return png.At(static_cast<int>(std::lround(ox + x * scale)),
                      static_cast<int>(std::lround(oy - y * scale)));
    };
    const std::uint32_t timber =
        (theColorTable[8] & 0xFF) << 16 | (theColorTable[8] & 0xFF00) | (theColorTable[8] >> 16 & 0xFF);
    const Expected x = Sketch(35, 20, 14, 20, 4);
    const double mx = (x.Ax + x.Bx + x.Cx + x.Dx) / 4 - 15,
                 my = (x.Ay + x.By + x.Cy + x.Dy) / 4 - 15 * std::tan(x.a);
    EXPECT_EQ(at(mx, my), timber) << "rafter";
    EXPECT_EQ(at(7, x.e - 14), timber) << "purlin";
    EXPECT_EQ(at(8.75 * 14 + 5, x.Cy + 10), timber) << "section";
    EXPECT_EQ(at(-30, x.Cy + 40), 0xFFFFFFu) << "nothing above the rafter";
}

// A steel purlin: the notch is masked white instead of covered by a timber purlin, and its
// flange's chart replaces the bearing stress on the purlin.
TEST_F(NotchDrawing, SteelPurlin) {
    RoofSample r;
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    ZVDOM_SetInt(ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "Mittelpfette"), "Kat", 1);
    Draw(r, false, false, true);
    const Expected x = Sketch(35, 20, 14, 20, 4);
    const auto masks = Named(c2, "DrawRectangle");
    ASSERT_FALSE(masks.empty());
    ExpectNear(masks[0].v, {0, x.e, x.t / std::sin(x.a), 0}, "mask over the notch");
    const auto polygons = Named(c2, "DrawPolygon");
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_NE(polygons[1].v.at(1), 0) << "no timber purlin at U0";
    std::vector<std::string> texts;
    for (const Picked& p : Named(c2, "DrawText")) texts.push_back(p.text);
    const auto has = [&](const char* t) {
        return std::find(texts.begin(), texts.end(), DrawingText(t)) != texts.end();
    };
    EXPECT_TRUE(has("Flansch"));
    EXPECT_TRUE(has("Pressg. Sp."));
    EXPECT_FALSE(has("Pressg. Pf."));
}

// An anchor whose result says one part holds alone is drawn on the near face only.
TEST_F(RoofAnchorDrawing, SinglePartOnTheNearFaceOnly) {
    for (const int single : {0, 1}) {
        RoofSample r;
        const ZVHANDLE detail = r.Detail("Auskl_0");
        const ZVHANDLE result = ZVDOM_AddChildElement(r.result, "Auskl_0");
        ZVDOM_SetInt(ZVDOM_AddChildElement(result, "Anker"), "Teil", single);
        g3.Log().Reset();
        CAnschlussDraw d;
        Prepare(d, r);
        d.DrawRoofAnchor3D(detail, result, 0, 0, 4, -1, true);
        d.DrawRoofAnchor3D(detail, result, 0, 10, 4, -5, true);
        EXPECT_EQ(CallsOf(g3, "SetAxes3D").size(), single != 0 ? 2u : 4u) << single;
    }
}

}  // namespace roof_notch_drawing_test

namespace roof_notch_drawing_test {

// The notch's depth prints beside its dimension's foot, below the rafter, off the rafter and
// the purlin (drawn filled, where a text cannot be read): beyond the notch's corner it would
// stand on the rafter, and the printed layout would have to take it far from its dimension.
TEST_F(NotchDrawing, TheNotchDepthPrintsBesideItsFootOffTheMembers) {
    for (const double pitch : {35.0, 30.0, 45.0}) {
        SCOPED_TRACE(pitch);
        RoofSample r;
        const ZVHANDLE detail = r.Detail("Auskl_0");
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(detail, "Sparren_Auskl"), "WinkG", pitch);
        Draw(r, true, false, false);
        const Expected x = Sketch(pitch, 20, 14, 20, 4);
        const double s = std::sin(x.a), c = std::cos(x.a);
        // the dimension's foot on the underside, moved 10 back along the rafter
        const GraphPoint foot{s * x.t - 10 * c, x.e - c * x.t - 10 * s};
        const int w = g2.GetClientWidth();
        const PrintedScene printed =
            PrintedSceneOf(g2, w, g2.GetClientHeight(), kMinPrintedTextMm * w / 150.0);
        const GraphShape* depth = nullptr;
        std::vector<std::vector<GraphPoint>> faces;
        for (const GraphObject& o : printed.objects) {
            for (const GraphShape& sh : o.shapes) {
                if (sh.kind == GraphShapeKind::Text && o.pickId == 74) depth = &sh;
                if (sh.filled && sh.points.size() >= 3 && (o.pen.colour & 0xFFFFFF) != 0xFFFFFF)
                    faces.push_back(sh.points);
            }
        }
        ASSERT_NE(depth, nullptr);
        ASSERT_GE(faces.size(), 2u);  // the rafter and the purlin
        const auto q = TextBoxCorners(*depth);
        const GraphPoint middle{(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
        EXPECT_LE(std::hypot(middle.x - foot.x, middle.y - foot.y), 2.5 * depth->height)
            << depth->text << " at " << middle.x << ", " << middle.y;
        for (const auto& face : faces)
            EXPECT_FALSE(PolygonContains(face, middle)) << middle.x << ", " << middle.y;
    }
}

}  // namespace roof_notch_drawing_test
