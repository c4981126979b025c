// Drives the preview's graphs as a user would, on top of CUiDriver: a click at a drawing
// point of a 2D graph, or on the drawn element that carries a pick id, goes to the graph's
// window as a mouse click, which the graph turns into its pick event. The 3D graph is
// picked by id, as it has no projected picking yet.
#pragma once

#include <optional>

#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

class CGraphDriver {
public:
    explicit CGraphDriver(CUiDriver& ui) : m_ui(ui) {}

    // Clicks the pixel where the graph shows the drawing point (x, y). FALSE when the
    // graph has no window or the point lies outside its client area.
    bool ClickAt(CPlotarin2D& graph, double x, double y);
    // Clicks a point inside the topmost drawn element carrying the pick id. FALSE when no
    // pickable element carries it or the graph has no window.
    bool ClickPick(CPlotarin2D& graph, int id);
    // The 3D graph's pick of the element carrying the id. FALSE when nothing carries it.
    static bool Pick(CPlotarin3D& graph, int id);

private:
    CUiDriver& m_ui;
};
