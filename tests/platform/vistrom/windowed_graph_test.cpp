#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/testing/graph_driver.h"

namespace {

struct Sink : IGraphEventSink {
    void OnGraphEvent(const GraphEvent& e) override { events.push_back(e); }
    std::vector<GraphEvent> events;
};

class WindowedGraph : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.CreateEx(0, "#32770", "Vorschau", WS_POPUP, RECT{0, 0, 800, 600}, nullptr, 0));
    }
    void TearDown() override { dialog.DestroyWindow(); }
    CWnd dialog;
};

TEST_F(WindowedGraph, ClientSizeAndResizeFollowTheWindow) {
    CPlotarin2D graph;
    EXPECT_EQ(graph.GetSafeHwnd(), nullptr);  // no window yet: a detached graph
    ASSERT_TRUE(graph.Create("Plotarin2D", "", WS_CHILD | WS_VISIBLE, RECT{10, 10, 410, 310}, &dialog, 3500));
    EXPECT_NE(graph.GetSafeHwnd(), nullptr);
    EXPECT_EQ(graph.GetClientWidth(), 400);
    EXPECT_EQ(graph.GetClientHeight(), 300);
    graph.SetWindowRect(5, 5, 500, 250);
    EXPECT_EQ(graph.GetClientWidth(), 500);
    EXPECT_EQ(graph.GetClientHeight(), 250);
    RECT rect;
    graph.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 500);
    graph.ShowWindow(SW_HIDE);
    EXPECT_FALSE(graph.IsWindowVisible());
    graph.DestroyWindow();
}

TEST_F(WindowedGraph, EventsCarryTheControlIdOfTheWindow) {
    CPlotarin2D graph2D;
    CPlotarin3D graph3D;
    ASSERT_TRUE(graph2D.Create("Plotarin2D", "", WS_CHILD, RECT{0, 0, 300, 200}, &dialog, 3500));
    ASSERT_TRUE(graph3D.Create("Plotarin3D", "", WS_CHILD, RECT{0, 0, 300, 200}, &dialog, 3501));
    Sink sink;
    graph2D.SetEventSink(&sink);
    graph3D.SetEventSink(&sink);
    graph2D.Click(0, 0);
    graph3D.AddMenuCommand3D("Ansicht merken", 1, TRUE, FALSE);
    ASSERT_TRUE(graph3D.ChooseMenu(1));
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[0].controlId, 3500);
    EXPECT_EQ(sink.events[1].controlId, 3501);
    graph3D.SetWindowRect3D(0, 0, 640, 480);
    EXPECT_EQ(graph3D.GetClientWidth(), 640);
    graph2D.DestroyWindow();
    graph3D.DestroyWindow();
}

TEST_F(WindowedGraph, AClickOnTheWindowPicksWhatIsDrawnUnderIt) {
    CUiDriver ui;
    CGraphDriver driver(ui);
    CPlotarin2D graph;
    ASSERT_TRUE(graph.Create("Plotarin2D", "", WS_CHILD | WS_VISIBLE, RECT{10, 10, 410, 310}, &dialog, 3500));
    Sink sink;
    graph.SetEventSink(&sink);
    graph.SetPickId(4, 2);
    graph.DrawRectangle(0, 0, 100, 50);  // outlined: picked on its outline and inside
    graph.SetPickId(5, 2);
    graph.DrawLine(0, 80, 100, 80);  // a thin line: only a point on it picks it
    graph.SetPickId(6, 2);
    graph.DrawRectangle(60, 10, 90, 40);  // over the first one: the last drawn wins
    graph.SetPickId(8, 0);
    graph.DrawCircle(20, 65, 5);  // not pickable
    graph.SetPickId(0, 0);
    struct Case {
        const char* name;
        int id;
        bool found;
    };
    const Case cases[] = {
        {"an area", 4, true},
        {"a line", 5, true},
        {"an area drawn over another", 6, true},
        {"an element that is not pickable", 8, false},
        {"an id nothing carries", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.events.clear();
        EXPECT_EQ(driver.ClickPick(graph, c.id), c.found);
        if (!c.found) {
            EXPECT_TRUE(sink.events.empty());
            continue;
        }
        ASSERT_EQ(sink.events.size(), 1u);
        EXPECT_EQ(sink.events[0].id, kGraphEventPick);
        EXPECT_EQ(sink.events[0].value, c.id);
        EXPECT_EQ(sink.events[0].controlId, 3500);
    }
    // a click at drawing coordinates goes to the pixel the preview shows them at
    const POINT at = graph.ClientPointOf(30, 20);
    const GraphPoint back = graph.DrawingPointOf(at);
    EXPECT_NEAR(back.x, 30.0, 0.5);
    EXPECT_NEAR(back.y, 20.0, 0.5);
    sink.events.clear();
    ASSERT_TRUE(driver.ClickAt(graph, 30, 20));
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].value, 4);
    EXPECT_NEAR(sink.events[0].x, 30.0, 0.5);
    sink.events.clear();
    ASSERT_TRUE(driver.ClickAt(graph, 50, 65));  // between the elements: a pick of nothing
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].value, 0);
    EXPECT_FALSE(driver.ClickAt(graph, 1.0e6, 0));  // outside the window
    // input enabled: the click event comes before the pick
    graph.EnableInput(TRUE);
    sink.events.clear();
    ui.Click(graph.GetSafeHwnd(), graph.ClientPointOf(95, 5));
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[0].id, kGraphEventClick);
    EXPECT_EQ(sink.events[1].value, 4);
    graph.DestroyWindow();
}

}  // namespace
