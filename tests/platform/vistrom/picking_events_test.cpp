#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

struct PickCase {
    const char* name;
    std::function<void(CPlotarin2D&)> draw;
    double x, y;
    int expected;
};

const PickCase kPicks[] = {
    {"outlined rectangle by its interior",
     [](CPlotarin2D& g) {
         g.SetPen(0, 0, 3, FALSE);
         g.SetPickId(5, 2);
         g.DrawRectangle(0, 0, 10, 10);
     },
     5, 5, 5},
    {"outside everything",
     [](CPlotarin2D& g) {
         g.SetPickId(5, 2);
         g.DrawRectangle(0, 0, 10, 10);
     },
     20, 20, 0},
    {"mode 0 is not pickable",
     [](CPlotarin2D& g) {
         g.SetPickId(5, 0);
         g.DrawRectangle(0, 0, 10, 10);
     },
     5, 5, 0},
    {"invisible column area in select mode 1",
     [](CPlotarin2D& g) {
         g.SetSelectMode(1);
         g.DrawRectangle(0, 0, 30, 10);
         g.SetPen(0, 4, 3, TRUE);
         g.SetPickId(3, 0);
         g.DrawRectangle(10, 0, 20, 10);
     },
     15, 5, 3},
    {"a mode-0 picture over a mode-2 frame of the same id",
     [](CPlotarin2D& g) {
         g.SetPickId(8, 2);
         g.DrawRectangle(0, 0, 10, 10);
         g.SetPickId(8, 0);
         g.DrawCircle(5, 5, 3);
     },
     5, 5, 8},
    {"the last drawn wins",
     [](CPlotarin2D& g) {
         g.SetPickId(1, 2);
         g.DrawRectangle(0, 0, 10, 10);
         g.SetPickId(2, 2);
         g.DrawRectangle(4, 4, 6, 6);
     },
     5, 5, 2},
    {"a line within the tolerance",
     [](CPlotarin2D& g) {
         g.SetPickId(4, 2);
         g.DrawLine(0, 0, 100, 0);
     },
     50, 0.4, 4},
    {"a line beyond the tolerance",
     [](CPlotarin2D& g) {
         g.SetPickId(4, 2);
         g.DrawLine(0, 0, 100, 0);
         g.SetExtents(0, -50, 100, 50);
     },
     50, 1.0, 0},
    {"a text by its box",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 100, 100);
         g.SetPickId(6, 3);
         g.DrawText(50, 10, 0, 5, "Text");
     },
     52, 12, 6},
};

TEST(PlotarinPicking, FindsTheObjectUnderThePoint) {
    for (const PickCase& c : kPicks) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        c.draw(g);
        EXPECT_EQ(g.PickAt(c.x, c.y), c.expected);
    }
}

class RecordingSink : public IGraphEventSink {
public:
    void OnGraphEvent(const GraphEvent& event) override {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const GraphEvent& e : events) ids.push_back(e.id);
        return ids;
    }
    std::vector<GraphEvent> events;
    std::function<void(const GraphEvent&)> onEvent;
};

TEST(PlotarinEvents, ClickReportsClickOnlyWithInputThenThePick) {
    CPlotarin2D g;
    RecordingSink sink;
    g.SetEventSink(&sink, 3500);
    g.SetPickId(9, 2);
    g.DrawRectangle(0, 0, 10, 10);
    g.Click(5, 5);
    EXPECT_EQ(sink.Ids(), (std::vector<int>{3}));
    EXPECT_EQ(sink.events[0].value, 9);
    EXPECT_EQ(sink.events[0].controlId, 3500);
    sink.events.clear();
    g.EnableInput(TRUE);
    g.Click(50, 50);
    ASSERT_EQ(sink.Ids(), (std::vector<int>{1, 3}));
    EXPECT_DOUBLE_EQ(sink.events[0].x, 50);
    EXPECT_EQ(sink.events[1].value, 0);  // nothing pickable there
}

TEST(PlotarinEvents, MouseMoveOnlyWithInput) {
    CPlotarin2D g;
    RecordingSink sink;
    g.SetEventSink(&sink);
    g.MouseMove(1, 2);
    EXPECT_TRUE(sink.events.empty());
    g.EnableInput(TRUE);
    g.MouseMove(1, 2);
    ASSERT_EQ(sink.Ids(), (std::vector<int>{5}));
    EXPECT_DOUBLE_EQ(sink.events[0].y, 2);
}

TEST(PlotarinEvents, DraggingAHandleReportsPickThenMove) {
    CPlotarin2D g;
    RecordingSink sink;
    g.SetEventSink(&sink);
    g.SetPickId(2, 3);
    g.DrawRectangle(0, 0, 2, 2);
    g.SetPickId(4, 2);
    g.DrawRectangle(10, 0, 12, 2);
    g.Drag(1, 1, 4, -1);
    ASSERT_EQ(sink.Ids(), (std::vector<int>{3, 2}));
    EXPECT_EQ(sink.events[0].value, 2);
    EXPECT_DOUBLE_EQ(sink.events[1].x, 3);
    EXPECT_DOUBLE_EQ(sink.events[1].y, -2);
    sink.events.clear();
    g.Drag(11, 1, 20, 1);  // mode 2 is picked but not moved
    EXPECT_EQ(sink.Ids(), (std::vector<int>{3}));
}

TEST(PlotarinEvents, AHandlerMayRedrawTheGraphInsideTheEvent) {
    CPlotarin2D g;
    RecordingSink sink;
    g.SetEventSink(&sink);
    sink.onEvent = [&g](const GraphEvent&) {
        g.Clear();
        g.SetPickId(1, 2);
        g.DrawRectangle(0, 0, 1, 1);
        g.AddMenuCommand("Spalte", 7, 1, 0);
    };
    g.SetPickId(1, 2);
    g.DrawRectangle(0, 0, 1, 1);
    g.EnableInput(TRUE);
    g.Click(0.5, 0.5);
    g.Drag(0.5, 0.5, 1, 1);
    EXPECT_EQ(sink.Ids(), (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(sink.events[1].value, 1);
    EXPECT_TRUE(g.ChooseMenu(7));
    EXPECT_EQ(g.Objects().size(), 1u);
}

TEST(PlotarinMenus, ChoiceRaisesTheCommandAndSeparatorsAreNoCommands) {
    CPlotarin2D g;
    RecordingSink sink;
    g.SetEventSink(&sink);
    g.AddMenuCommand("Bemaßung zeichnen", 30, 1, 1);
    g.AddMenuCommand("Schriftgröße (100%)\\(+) erhöhen", 40, 1, 0);
    g.AddMenuCommand("-------", 2048, 0, 0);
    ASSERT_EQ(g.Menu().size(), 3u);
    EXPECT_EQ(g.Menu()[1].Submenu(), "Schriftgröße (100%)");
    EXPECT_EQ(g.Menu()[1].Label(), "(+) erhöhen");
    EXPECT_TRUE(g.Menu()[2].separator);
    EXPECT_FALSE(g.ChooseMenu(2048));
    EXPECT_FALSE(g.ChooseMenu(99));
    EXPECT_TRUE(g.ChooseMenu(40));
    ASSERT_EQ(sink.Ids(), (std::vector<int>{7}));
    EXPECT_EQ(sink.events[0].value, 40);
}

TEST(PlotarinMenus, RedrawingATableDoesNotPileUpItsMenu) {
    CPlotarin2D g;
    auto drawTable = [&g] {
        g.Clear();
        g.DrawRectangle(0, 0, 10, 5);
        g.AddMenuCommand("Spalte einfügen", 1, 1, 0);
        g.AddMenuCommand("Spalte löschen", 2, 1, 0);
    };
    drawTable();
    drawTable();
    EXPECT_EQ(g.Menu().size(), 2u);
}

TEST(PlotarinMenus, ThreeDMenuIsEmptiedByANewSceneAndReportsEventOne) {
    CPlotarin3D g;
    RecordingSink sink;
    g.SetEventSink(&sink, 3501);
    g.AddMenuCommand3D("Perspektive merken", 10, TRUE, FALSE);
    g.AddMenuCommand3D("-------", 2048, TRUE, FALSE);
    EXPECT_FALSE(g.ChooseMenu(2048));
    EXPECT_TRUE(g.ChooseMenu(10));
    ASSERT_EQ(sink.Ids(), (std::vector<int>{1}));
    EXPECT_EQ(sink.events[0].value, 10);
    g.BeginScene3D(FALSE, FALSE, FALSE);
    EXPECT_EQ(g.Menu().size(), 2u);
    g.BeginScene3D(FALSE, TRUE, FALSE);
    EXPECT_TRUE(g.Menu().empty());
}

TEST(PlotarinMessages, OneMessagePerPlacementAndEmptyTextRemovesIt) {
    CPlotarin2D g;
    g.ShowMessage("Position wird gerechnet... einen Moment bitte...", 1, 15);
    g.ShowMessage(" ", 5, 15);
    EXPECT_EQ(g.Messages().size(), 2u);
    EXPECT_EQ(g.Messages().at(1).text, "Position wird gerechnet... einen Moment bitte...");
    g.ShowMessage("", 1, 9);
    EXPECT_EQ(g.Messages().count(1), 0u);
    g.HighlightObject(3, RGB(192, 64, 64), 1, 0);
    EXPECT_EQ(g.Highlights().at(3).colour, RGB(192, 64, 64));
    g.HighlightObject(3, 0, 0, 3);
    EXPECT_TRUE(g.Highlights().empty());
    g.SetRubberBand(1, 2, 3, 4, RGB(255, 0, 0), 0);
    ASSERT_TRUE(g.RubberBand().has_value());
    g.SetRubberBand(0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(g.RubberBand().has_value());
}

}  // namespace
