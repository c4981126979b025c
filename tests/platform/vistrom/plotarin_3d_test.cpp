#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_3d.h"

namespace {

struct FrameCase {
    const char* name;
    float origin[3], x[3], y[3], z[3];
    float p[3];
    GraphPoint3 expected;
};

const FrameCase kFrames[] = {
    {"plain axes", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}, {1, 2, 3}},
    {"y and z turned round", {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 2, 3}, {1, -2, -3}},
    {"scaled and moved",
     {10, 0, 5},
     {0.01f, 0, 0},
     {0, 0.01f, 0},
     {0, 0, -0.01f},
     {100, 200, 300},
     {11, 2, 2}},
};

TEST(Plotarin3D, AxesFrameMapsLaterPoints) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.name);
        CPlotarin3D g;
        g.SetAxes3D(c.origin, c.x, c.y, c.z, FALSE);
        g.DrawText3D(c.p, "P");
        ASSERT_EQ(g.Objects().size(), 1u);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(g.Objects()[0].points[0][k], c.expected[k], 1e-5);
    }
}

TEST(Plotarin3D, CylinderEndIsStartPlusAxis) {
    CPlotarin3D g;
    const float start[] = {1, 2, 3};
    const float axis[] = {0, 0, 4};
    g.DrawCylinder3D(start, axis, 0.5f, 0.5f);
    ASSERT_EQ(g.Objects().size(), 1u);
    EXPECT_EQ(g.Objects()[0].points[1], (GraphPoint3{1, 2, 7}));
}

TEST(Plotarin3D, ObjectsCarryColourAndPickId) {
    CPlotarin3D g;
    g.SetStyle3D(RGB(0, 128, 255), FALSE, "Arial", 14, 5.0f);
    g.SetPickId3D(12, 255);
    const float box[] = {0, 0, 0, 1, 1, 1};
    g.DrawBox3D(box, TRUE, FALSE);
    EXPECT_EQ(g.Objects()[0].colour, RGB(0, 128, 255));
    EXPECT_EQ(g.Objects()[0].pickId, 12);
    EXPECT_EQ(g.Objects()[0].tag, 255);
}

TEST(Plotarin3D, PolygonErrorsAreRaisedForBrokenFacesOnly) {
    CPlotarin3D g;
    const float two[] = {0, 0, 0, 1, 0, 0};
    EXPECT_NO_THROW(g.DrawPolygon3D(2, two, FALSE));  // too few points: nothing drawn
    EXPECT_THROW(g.DrawPolygon3D(3, nullptr, FALSE), CGraphError);
    const float bad[] = {0, 0, 0, 1, 0, 0, NAN, 1, 0};
    EXPECT_THROW(g.DrawPolygon3D(3, bad, FALSE), CGraphError);
    const float good[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    g.FailNextPolygon();
    EXPECT_THROW(g.DrawPolygon3D(3, good, FALSE), CGraphError);
    EXPECT_NO_THROW(g.DrawPolygon3D(3, good, FALSE));
    EXPECT_EQ(g.Objects().size(), 1u);
    EXPECT_TRUE(g.Log().Calls()[0].rejected);
    EXPECT_FALSE(g.Log().Calls().back().rejected);
}

TEST(Plotarin3D, ProfilesAreNumberedPerSceneAndUnknownOnesRejected) {
    CPlotarin3D g;
    const float rect[] = {-1, -1, 1, -1, 1, 1, -1, 1};
    EXPECT_EQ(g.DefineProfile3D(4, rect), 1);
    EXPECT_EQ(g.DefineProfile3D(4, rect), 2);
    EXPECT_EQ(g.DefineProfile3D(-3, rect), 0);
    const float p1[] = {0, 0, 0};
    const float p2[] = {10, 0, 0};
    g.DrawExtrusion3D(p1, p2, 1, -2, 0.0f);
    g.DrawExtrusion3D(p1, p2, 1, 0, 0.0f);  // cone to a tip
    g.DrawExtrusion3D(p1, p2, 7, 7, 0.0f);
    EXPECT_EQ(g.Objects().size(), 2u);
    EXPECT_TRUE(g.Log().Calls().back().rejected);
    g.BeginScene3D(FALSE, TRUE, FALSE);
    EXPECT_TRUE(g.Profiles().empty());
    EXPECT_EQ(g.DefineProfile3D(4, rect), 1);
}

TEST(Plotarin3D, ViewBufferRoundTripsAndResetRestoresTheDefault) {
    CPlotarin3D g;
    float view[CPlotarin3D::kViewBufferFloats];
    g.GetView3D(view);
    EXPECT_FLOAT_EQ(view[0], -60.0f);
    EXPECT_FLOAT_EQ(view[1], 30.0f);
    EXPECT_FLOAT_EQ(view[2], 1.0f);
    EXPECT_FLOAT_EQ(view[5], 0.0f);  // parallel
    EXPECT_FLOAT_EQ(view[15], 0.0f);
    view[0] = 15.0f;
    view[2] = 2.0f;
    view[5] = 3.0f;
    g.SetView3D(view);
    EXPECT_FLOAT_EQ(g.Camera().azimuth, 15.0f);
    EXPECT_FLOAT_EQ(g.Camera().perspective, 3.0f);
    g.BeginScene3D(FALSE, TRUE, FALSE);
    EXPECT_FLOAT_EQ(g.Camera().zoom, 2.0f);
    g.BeginScene3D(TRUE, TRUE, FALSE);
    EXPECT_EQ(g.Camera(), GraphCamera3D{});
    EXPECT_EQ(g.SetViewMode3D(5), 0);
    EXPECT_EQ(g.SetViewMode3D(2), 5);
}

TEST(Plotarin3D, DimensionLabelsMeasureAlongTheDirection) {
    CPlotarin3D g;
    const float p1[] = {0, 0, 0};
    const float p2[] = {30, 40, 0};
    const float line[] = {0, -5, 0};
    const float alongX[] = {1, 0, 0};
    const float none[] = {0, 0, 0};
    g.DrawDimension3D(p1, p2, line, alongX, "%.1f");
    g.DrawDimension3D(p1, p2, line, none, "%.0f");
    g.DrawDimension3D(p1, p2, line, alongX, "%s");
    ASSERT_EQ(g.Objects().size(), 3u);
    EXPECT_EQ(g.Objects()[0].text, "30.0");
    EXPECT_EQ(g.Objects()[1].text, "50");
    EXPECT_EQ(g.Objects()[2].text, "%s");
}

TEST(Plotarin3D, PickRaisesEventThreeOnlyForADrawnId) {
    struct Sink : IGraphEventSink {
        void OnGraphEvent(const GraphEvent& e) override { events.push_back(e); }
        std::vector<GraphEvent> events;
    } sink;
    CPlotarin3D g;
    g.SetEventSink(&sink, 26270);
    g.SetPickId3D(42, 0);
    const float p[] = {0, 0, 0};
    g.DrawText3D(p, "Knoten 42");
    EXPECT_FALSE(g.Pick3D(7));
    EXPECT_FALSE(g.Pick3D(0));
    EXPECT_TRUE(g.Pick3D(42));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].id, kGraphEvent3DPick);
    EXPECT_EQ(sink.events[0].value, 42);
    EXPECT_EQ(sink.events[0].controlId, 26270);
}

TEST(Plotarin3D, NullArraysAreRejectedNotDrawn) {
    CPlotarin3D g;
    g.DrawPolyline3D(3, nullptr);
    g.DrawBox3D(nullptr, TRUE, TRUE);
    g.DrawArrow3D(nullptr, nullptr, 1.0f, 2.0f, "F");
    g.DrawAreaLoad3D(2, nullptr, nullptr, 1.0f, nullptr, "q");
    g.GetView3D(nullptr);
    g.SetAxes3D(nullptr, nullptr, nullptr, nullptr, FALSE);
    EXPECT_TRUE(g.Objects().empty());
    for (const GraphCall& call : g.Log().Calls()) EXPECT_TRUE(call.rejected) << call.name;
}

TEST(Plotarin3D, ObjectsStayWhereTheyWereDrawnWhileTheSceneGrows) {
    CPlotarin3D g;
    const float box[] = {0, 0, 0, 1, 1, 1};
    g.DrawBox3D(box, TRUE, FALSE);
    const GraphObject3D* first = &g.Objects()[0];
    const GraphFace3D* face = &g.Objects()[0].faces[0];
    for (int i = 0; i < 5000; ++i) {
        const float line[] = {float(i), 0, 0, float(i), 1, 0};
        g.DrawPolyline3D(2, line);
    }
    ASSERT_EQ(g.Objects().size(), 5001u);
    EXPECT_EQ(&g.Objects()[0], first);
    EXPECT_EQ(&g.Objects()[0].faces[0], face);
    EXPECT_EQ(g.Objects()[5000].points[0], (GraphPoint3{4999, 0, 0}));
    EXPECT_EQ(g.Objects()[5000].lines.at(0).points.size(), 2u);
}

struct BoxCase {
    const char* name;
    BOOL solid;
    std::size_t faces;
    std::vector<std::size_t> linePoints;  // points of each line, in order
};

TEST(Plotarin3D, ABoxIsSixClosedFacesOrTwelveEdges) {
    const BoxCase cases[] = {
        {"solid", TRUE, 6, {}},
        {"edges only", FALSE, 0, {5, 5, 2, 2, 2, 2}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin3D g;
        const float box[] = {2, 1, 0, 0, 3, 4};  // corners in any order
        g.DrawBox3D(box, c.solid, TRUE);
        ASSERT_EQ(g.Objects().size(), 1u);
        const GraphObject3D& o = g.Objects()[0];
        ASSERT_EQ(o.faces.size(), c.faces);
        for (const GraphFace3D& f : o.faces) {
            EXPECT_EQ(f.points.size(), 4u);
            EXPECT_TRUE(f.closedBody);
            EXPECT_EQ(f.blackEdges, kAllEdges);
            for (const GraphPoint3& p : f.points) {
                EXPECT_TRUE(p[0] == 0 || p[0] == 2);
                EXPECT_TRUE(p[1] == 1 || p[1] == 3);
                EXPECT_TRUE(p[2] == 0 || p[2] == 4);
            }
        }
        std::vector<std::size_t> linePoints;
        for (const GraphLine3D& line : o.lines) linePoints.push_back(line.points.size());
        EXPECT_EQ(linePoints, c.linePoints);
        if (!c.solid) {
            EXPECT_EQ(o.lines[0].points.front(), o.lines[0].points.back()) << "the rings are closed";
            EXPECT_EQ(o.lines[2].points[0], (GraphPoint3{0, 1, 0}));
            EXPECT_EQ(o.lines[2].points[1], (GraphPoint3{0, 1, 4}));
        }
    }
    // the bottom face looks down and the top face up, seen from outside
    CPlotarin3D g;
    const float box[] = {0, 0, 0, 1, 1, 1};
    g.DrawBox3D(box, TRUE, FALSE);
    const auto& faces = g.Objects()[0].faces;
    EXPECT_EQ(faces[0].points[1], (GraphPoint3{0, 1, 0}));
    EXPECT_EQ(faces[1].points[1], (GraphPoint3{1, 0, 1}));
    EXPECT_EQ(faces[0].blackEdges, 0u);
}

}  // namespace
