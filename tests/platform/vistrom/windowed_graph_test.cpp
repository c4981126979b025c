#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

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

}  // namespace
