/*
 * Checks what a fastener group draws by reading back the calls and objects that the plotters
 * record. Bolts fills the group's lists and fields by hand and then prepares the active mask and
 * the coordinates; each test changes what it needs and draws a section, a layout, a 3D view or a
 * single body. Logged calls are compared as exact text, so their order and number format matter.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/design/design_fixture.h"

namespace {

class FastenerDrawing : public ShippedMaterials {
protected:
    // Two bolts M 12 along the grain, through a 2 cm plate and a 10 cm member.
    static void Bolts(CVerbind& g) {
        g.m_Kinds = {"Bolzen"};
        g.m_Types = {"Bolzen"};
        g.m_Diameters = {"M 12"};
        g.m_nKind = g.m_nType = g.m_nDiameter = 0;
        g.Sys = 10;
        g.Breite1 = 2;
        g.Breite2 = 10;
        g.AnzF = 2;
        g.AnzS = 1;
        g.arp = 5.0;
        g.aup = 8.0;
        g.ars = 3.0;
        g.aus = 4.0;
        g.m_nDrawColor = 0x111111;
        // These calls come after the counts and spacings they work on. With the group placed at
        // (100, 50) the bolts lie at x = 100 + 5 = 105 and 105 + 8 = 113, both at y = 50.
        g.InitActiveFasteners();
        g.CalcLocalCoordinates();
        g.SetPosition(100, 50, 0, true, true);
    }
    static int Count(const CGraphCallLog& log, const std::string& name) {
        const auto names = log.Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(FastenerDrawing, SectionOfBoltsAlongTheGrain) {
    CVerbind group;
    Bolts(group);
    CPlotarin2D g;
    group.Draw2D(&g, 1.0f, 2.0f, 0.0, true, false);
    const auto& calls = g.Log().Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().name, "SetTransform");
    // The last four values are the rotation for angle 0, and the sign of -0 is part of the
    // compared text. The final call of the log sets the plain identity again, so later drawing is
    // not shifted.
    EXPECT_EQ(calls.front().args, "1, 2, 1, 0, -0, 1");
    EXPECT_EQ(calls[1].args, "1118481, 0, 0, 0");  // the draw colour
    EXPECT_EQ(calls.back().args, "0, 0, 1, 0, 0, 1");
    // Per bolt: the shank and, at both faces, washer, nut and end piece.
    EXPECT_EQ(Count(g.Log(), "DrawPolygon"), 2 * 7);
    // The first shank runs through the whole thickness (h = (2 + 10) / 2) at arp.
    EXPECT_EQ(calls[2].args, "4, [-6, 6, 6, -6], [4.4, 4.4, 5.6, 5.6]");
    // Placed at (1, 2): the second shank lies at arp + aup = 13.
    const GraphObject& second = g.Objects()[7];
    EXPECT_DOUBLE_EQ(second.shapes[0].points[0].x, -6 + 1);
    EXPECT_DOUBLE_EQ(second.shapes[0].points[0].y, 13 - 0.6 + 2);
}

TEST_F(FastenerDrawing, SectionDrawsNothingWithoutFastenersOrGraph) {
    CVerbind group;
    Bolts(group);
    group.Draw2D(nullptr, 0, 0, 0, true, false);
    // With no fasteners not even the transformation is set, so the log stays empty.
    group.AnzF = 0;
    CPlotarin2D g;
    group.Draw2D(&g, 0, 0, 0, true, false);
    EXPECT_TRUE(g.Log().Calls().empty());
}

TEST_F(FastenerDrawing, LayoutOfActiveAndLeftOutFasteners) {
    // Without numbering a left-out fastener is not drawn; with numbering it is, outlined.
    for (const BYTE numbering : {BYTE(0), BYTE(1)}) {
        SCOPED_TRACE(int(numbering));
        CVerbind group;
        Bolts(group);
        group.m_ActiveMask[1] = false;
        group.m_bNumbering = numbering;
        CPlotarin2D g;
        group.DrawLayout(&g, 0x222222);
        // Active: washer circle, nut hexagon, bolt circle; left out: the bolt circle alone.
        EXPECT_EQ(Count(g.Log(), "DrawArc"), numbering ? 3 : 2);
        EXPECT_EQ(Count(g.Log(), "DrawPolygon"), 1);
        EXPECT_EQ(Count(g.Log(), "SetPickId"), numbering ? 2 : 0);
        const auto& calls = g.Log().Calls();
        // Washer circle of radius 58 / 20 about the first bolt at (105, 50).
        const auto washer =
            std::find_if(calls.begin(), calls.end(), [](const GraphCall& c) { return c.name == "DrawArc"; });
        ASSERT_NE(washer, calls.end());
        EXPECT_EQ(washer->args, "105, 50, 107.9, 50, 107.9, 50");
        if (numbering) {
            // The left-out bolt is drawn last: its colour call, where 2236962 is the 0x222222
            // passed in, comes just before its circle of radius 0.6 at x = 113.
            EXPECT_EQ(calls[calls.size() - 2].args, "2236962, 0, 3, 0");
            EXPECT_EQ(calls.back().args, "113, 50, 113.6, 50, 113.6, 50");
        }
    }
}

TEST_F(FastenerDrawing, SquareWashersReplaceCirclesAndNuts) {
    CVerbind group;
    Bolts(group);
    group.m_nWasher = 2;
    group.usb = 6.0;
    CPlotarin2D g;
    group.DrawLayout(&g, 0x222222);
    EXPECT_EQ(Count(g.Log(), "DrawRectangle"), 2);
    EXPECT_EQ(Count(g.Log(), "DrawPolygon"), 0);
    EXPECT_EQ(Count(g.Log(), "DrawArc"), 2);  // the bolts themselves
    const auto& calls = g.Log().Calls();
    const auto plate = std::find_if(calls.begin(), calls.end(),
                                    [](const GraphCall& c) { return c.name == "DrawRectangle"; });
    // The square has side usb = 6 and is centred on the bolt at (105, 50), so it reaches 3 to each
    // side.
    EXPECT_EQ(plate->args, "102, 47, 108, 53");
}

TEST_F(FastenerDrawing, LayoutWithoutCoordinatesDrawsNothing) {
    CVerbind group;
    Bolts(group);
    // AnzF is still 2, so the missing coordinates have to stop the drawing by themselves.
    group.KXG.clear();  // the caller has not placed the group
    CPlotarin2D g;
    group.DrawLayout(&g, 0);
    EXPECT_EQ(Count(g.Log(), "DrawArc"), 0);
}

TEST_F(FastenerDrawing, ThreeDimensionalBoltsWithWashersAndNuts) {
    CVerbind group;
    Bolts(group);
    group.SetDrawParams(10, 20, 30, 2.0, 0);
    CPlotarin3D g;
    group.Draw3D(&g, 0.0, 0.0, 0.0, false);
    const auto names = g.Log().Names();
    EXPECT_EQ(names.front(), "SetAxes3D");
    EXPECT_EQ(g.Log().Calls().front().args, "[10, 20, 30], [1, 0, 0], [0, 1, 0], [0, 0, 1], 0");
    // Per bolt: the shank, then washer and nut at both ends.
    EXPECT_EQ(Count(g.Log(), "DrawExtrusion3D"), 2 * 5);
    EXPECT_EQ(g.Log().Calls().back().args, "[10, 20, 30], [2, 0, 0], [0, 2, 0], [0, 0, 2], 0");
    // The shank of the first bolt: x from (-6 - 0.1) s to (6 + 0.1) s at (y, z) = s (105, 50).
    const GraphObject3D* shank = nullptr;
    for (const GraphObject3D& o : g.Objects())
        if (o.op == 6 && !shank) shank = &o;
    ASSERT_NE(shank, nullptr);
    EXPECT_NEAR(shank->points[0][0], 10 - 12.2f, 1e-4);
    EXPECT_NEAR(shank->points[1][0], 10 + 12.2f, 1e-4);
    // The layout plane becomes the y-z plane, and the thickness runs along x. With scale 2 and
    // offset (10, 20, 30) the bolt at (105, 50) lands at y = 20 + 210 and z = 30 + 100.
    EXPECT_NEAR(shank->points[0][1], 20 + 210, 1e-4);
    EXPECT_NEAR(shank->points[0][2], 30 + 100, 1e-4);
}

TEST_F(FastenerDrawing, MembersWithoutThicknessDrawTwentyLongAroundTen) {
    CVerbind group;
    Bolts(group);
    group.Breite1 = group.Breite2 = 0;
    group.m_bFastenersOnly = 1;
    CPlotarin3D g;
    group.Draw3D(&g, 0.0, 0.0, 0.0, false);
    // No SetDrawParams call was made, so the ends are neither scaled nor offset: the shank runs
    // from -0.1 to 20.1.
    const GraphObject3D& shank = g.Objects().front();
    EXPECT_NEAR(shank.points[0][0], -10 - 0.1 + 10, 1e-5);
    EXPECT_NEAR(shank.points[1][0], 10 + 0.1 + 10, 1e-5);
}

TEST_F(FastenerDrawing, AxisTriadInItsColours) {
    CVerbind group;
    Bolts(group);
    group.AnzF = 0;
    CPlotarin3D g;
    group.Draw3D(&g, 0.0, 0.0, 0.0, true);
    const auto& calls = g.Log().Calls();
    ASSERT_GE(calls.size(), 6u);
    // With AnzF = 0 the triad opens the log, so its calls can be addressed by position: the style
    // calls at 0, 2 and 4, and the first axis, from the origin to (100, 0, 0), at 1.
    EXPECT_EQ(calls[0].args, "0, 0, \"Arial\", 14, 0");
    EXPECT_EQ(calls[1].args, "2, [0, 0, 0, 100, 0, 0]");
    EXPECT_EQ(calls[2].args, "4556212, 0, \"Arial\", 14, 0");
    EXPECT_EQ(calls[4].args, "8875578, 0, \"Arial\", 14, 0");
}

TEST_F(FastenerDrawing, FastenerBodyRadiusFromTextOrGroup) {
    CVerbind group;
    Bolts(group);
    group.SetDrawParams(0, 0, 0, 0.5, 0);
    CPlotarin3D g;
    const float a[3] = {0, 0, 0};
    const float b[3] = {5, 0, 0};
    group.DrawFastener3D(&g, a, b, "80");
    group.DrawFastener3D(&g, a, b, "");
    ASSERT_EQ(g.Profiles().size(), 2u);
    // Profiles are numbered from 1 in drawing order, and their first point lies at x = radius. The
    // text "80" gives 4.0 x 0.5 = 2, while the empty text falls back to the group's bolt and gives
    // 0.3.
    EXPECT_NEAR(g.Profiles().at(1)[0][0], 4.0 * 0.5, 1e-6);  // 80 mm / 20, scaled
    EXPECT_NEAR(g.Profiles().at(2)[0][0], 0.6 * 0.5, 1e-6);  // M 12: r = 0.6
    EXPECT_EQ(g.Profiles().at(1).size(), 25u);
    group.DrawFastener3D(nullptr, a, b, "");
}

}  // namespace
