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
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/connection/drawings/logged_numbers.h"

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
        // the screw itself: one line from the frame's origin along its x axis
        const auto lines = CallsOf(g2, "DrawLine");
        ASSERT_EQ(lines.size(), 1u);
        ExpectNear(lines[0], {0, 0}, "screw start");
        EXPECT_GT(lines[0].at(2), 0);
        EXPECT_EQ(lines[0].at(3), 0);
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

}  // namespace roof_notch_drawing_test
