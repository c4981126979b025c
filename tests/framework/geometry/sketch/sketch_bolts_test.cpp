#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/geometry/sketch/sketch_body_3d.h"
#include "framework/geometry/sketch/sketch_drawer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::Count;
using sketch_test::NamesFrom;

// The outlines drawn (one per polygon, the outline pass of each).
std::vector<std::vector<GraphPoint>> Outlines(const CPlotarin2D& g) {
    std::vector<std::vector<GraphPoint>> out;
    for (const GraphObject& o : g.Objects()) {
        if (o.op == 5 && !o.pen.Filled()) out.push_back(o.shapes[0].points);
    }
    return out;
}

double MinX(const std::vector<GraphPoint>& pts) {
    double v = 1e300;
    for (const GraphPoint& p : pts) v = std::min(v, p.x);
    return v;
}

double MaxX(const std::vector<GraphPoint>& pts) {
    double v = -1e300;
    for (const GraphPoint& p : pts) v = std::max(v, p.x);
    return v;
}

TEST(SketchBolt, M16FromTheTable) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().colour = 255;
    d.Current().fillMode = 3;
    d.DrawBolt(&g, 16, 0, {0, 0}, {100, 0}, 0);
    const auto outlines = Outlines(g);
    ASSERT_EQ(outlines.size(), 4u);
    // head, shank, washer, nut
    EXPECT_DOUBLE_EQ(MinX(outlines[0]), -10);
    EXPECT_DOUBLE_EQ(MaxX(outlines[0]), 0);
    EXPECT_DOUBLE_EQ(MaxX(outlines[1]), 132);
    EXPECT_DOUBLE_EQ(outlines[1][2].x, 128);  // the chamfer starts here
    EXPECT_DOUBLE_EQ(outlines[1][2].y, 8);
    EXPECT_DOUBLE_EQ(outlines[1][3].y, 6);
    EXPECT_DOUBLE_EQ(MinX(outlines[2]), 100);
    EXPECT_DOUBLE_EQ(MaxX(outlines[2]), 108);
    EXPECT_DOUBLE_EQ(MinX(outlines[3]), 108);
    EXPECT_DOUBLE_EQ(MaxX(outlines[3]), 124);
    EXPECT_DOUBLE_EQ(outlines[3][1].y, 12);  // across flats 24
    // Filled in the bolt grey, outlined in black; the style comes back.
    EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{8421504, 0, 0, 1}));
    EXPECT_EQ(d.Current().colour, 255);
    EXPECT_EQ(d.Current().fillMode, 3);
    const auto names = NamesFrom(g);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"SetPen", "SetPen"}));
    EXPECT_EQ(ArgsOf(g, "SetPen", Count(g, "SetPen") - 1), (std::vector<double>{255, 0, 3, 1}));
}

TEST(SketchBolt, SizesVariantsAndScale) {
    struct Case {
        const char* name;
        int size, variant;
        double diameter;
        std::size_t polygons;
        double headStart;  // x of the head's far side
    };
    const Case cases[] = {
        {"M12 by size", 12, 0, 0, 4, -8},
        {"M12 by row", 0, 0, 0, 4, -8},
        {"row 5 is M27", 5, 0, 0, 4, -17},
        {"M27", 27, 0, 0, 4, -17},
        {"washer under the head", 16, 1, 0, 5, -14},
        {"scaled to diameter 12: half the M24", 24, 0, 12, 4, -7.5},
        {"negative diameter: unscaled", 24, 0, -3, 4, -15},
        {"size 8", 8, 0, 0, 0, 0},
        {"size 14", 14, 0, 0, 0, 0},
        {"size -1", -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawBolt(&g, c.size, c.variant, {0, 0}, {50, 0}, c.diameter);
        const auto outlines = Outlines(g);
        ASSERT_EQ(outlines.size(), c.polygons);
        if (c.polygons == 0) {
            EXPECT_TRUE(g.Log().Calls().empty());
            continue;
        }
        EXPECT_DOUBLE_EQ(MinX(outlines[0]), c.headStart);
        if (c.polygons == 5) {
            EXPECT_DOUBLE_EQ(MinX(outlines[4]), -4);
            EXPECT_DOUBLE_EQ(MaxX(outlines[4]), 0);
        }
    }
}

TEST(SketchBolt, TurnedAlongTheBolt) {
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawBolt(&g, 16, 0, {5, 5}, {5, 105}, 0);
    const auto outlines = Outlines(g);
    ASSERT_EQ(outlines.size(), 4u);
    // A vertical bolt turns by the arc tangent's near-right angle, a few 1e-8 short of pi/2.
    double lo = 1e300;
    double hi = -1e300;
    for (const GraphPoint& p : outlines[3]) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
        EXPECT_NEAR(std::fabs(p.x - 5), 12, 1e-5);
    }
    EXPECT_NEAR(lo, 113, 1e-5);
    EXPECT_NEAR(hi, 129, 1e-5);
}

// The z values of a face when all its corners share one.
std::optional<double> FlatZ(const XYZVector& face) {
    for (const XYZ& p : face) {
        if (std::fabs(p.z - face[0].z) > 1e-12) return std::nullopt;
    }
    return face[0].z;
}

TEST(SketchBody3D, BoltHeadShaftWasherNutAndEnd) {
    CPlotarin3D g;
    SketchBody3D body(&g, 255, 1);
    ASSERT_TRUE(body.AddBolt(20, 0, {0.0001, 0, 0, 0}, {0.0001, 0, 0, -0.1}, 0.02));
    // head 6 + 2, shaft 24 + 2, washer 24 + 2, nut 6 + 2, chamfer 24 + 2
    EXPECT_EQ(body.Faces().size(), 94u);
    bool nutOuterFace = false;
    for (const XYZVector& face : body.Faces()) {
        const auto z = FlatZ(face);
        if (face.size() == 6 && z && std::fabs(*z + 0.127) < 1e-12) nutOuterFace = true;
    }
    EXPECT_TRUE(nutOuterFace);

    SketchBody3D full(&g, 255, 1);
    ASSERT_TRUE(full.AddBolt(0, 1, {0.0001, 0, 0, 0}, {0.0001, 10, 0, 0}, 0));
    EXPECT_EQ(full.Faces().size(), 120u);

    SketchBody3D none(&g, 255, 1);
    EXPECT_FALSE(none.AddBolt(13, 0, {}, {0.0001, 1, 0, 0}, 0));
    EXPECT_FALSE(none.AddBolt(40, 0, {}, {0.0001, 1, 0, 0}, 0));
    EXPECT_FALSE(none.AddBolt(16, 0, {0.0001, 1, 1, 1}, {0.0001, 1, 1, 1}, 0));
    EXPECT_TRUE(none.Faces().empty());
}

TEST(SketchBody3D, DrawsFacesOrEdges) {
    CPlotarin3D g;
    SketchBody3D body(nullptr, 255, 1);
    body.AddBolt(12, 0, {0.0001, 0, 0, 0}, {0.0001, 0, 0, 5}, 0);
    body.Draw(nullptr, FALSE);  // neither graph: nothing
    body.Draw(&g, FALSE);
    EXPECT_EQ(ArgsOf(g, "SetStyle3D"), (std::vector<double>{255, 1, 0, 0}));
    EXPECT_EQ(Count(g, "DrawPolygon3D"), body.Faces().size());
    CPlotarin3D lines;
    SketchBody3D plain(&lines, kSketchBodyKeepStyle, 0);
    plain.AddBolt(12, 0, {0.0001, 0, 0, 0}, {0.0001, 0, 0, 5}, 0);
    plain.Draw(nullptr, TRUE);
    EXPECT_EQ(Count(lines, "SetStyle3D"), 0u);
    std::size_t edges = 0;
    for (const XYZVector& f : plain.Faces()) edges += f.size();
    EXPECT_EQ(Count(lines, "DrawPolyline3D"), edges);
}

TEST(SketchBolt, Bolt3DOnTheGraphInTheCurrentColour) {
    CPlotarin3D g;
    SketchDrawer d;
    d.Current().colour = 4210880;
    d.DrawBolt3D(&g, 16, 1, {0.0001, 0, 0, 0}, {0.0001, 0, 10, 0}, 0);
    EXPECT_EQ(NamesFrom(g)[0], "SetStyle3D");
    EXPECT_EQ(g.Style().colour, 4210880u);
    EXPECT_EQ(Count(g, "DrawPolygon3D"), 120u);
    EXPECT_EQ(g.Objects().size(), 120u);
    CPlotarin3D none;
    d.DrawBolt3D(&none, 9, 0, {}, {0.0001, 0, 10, 0}, 0);
    EXPECT_TRUE(none.Log().Calls().empty());
}

}  // namespace
