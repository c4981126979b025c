#include "platform/vistrom/testing/graph_driver.h"

bool CGraphDriver::ClickAt(CPlotarin2D& graph, double x, double y) {
    const HWND window = graph.GetSafeHwnd();
    if (!IsWindow(window)) return false;
    const POINT at = graph.ClientPointOf(x, y);
    if (at.x < 0 || at.y < 0 || at.x >= graph.GetClientWidth() || at.y >= graph.GetClientHeight())
        return false;
    m_ui.Click(window, at);
    return true;
}

bool CGraphDriver::ClickPick(CPlotarin2D& graph, int id) {
    const HWND window = graph.GetSafeHwnd();
    if (!IsWindow(window)) return false;
    const std::optional<POINT> at = graph.ClientPointOfPick(id);
    if (!at) return false;
    m_ui.Click(window, *at);
    return true;
}

bool CGraphDriver::Pick(CPlotarin3D& graph, int id) {
    return graph.Pick3D(id) != FALSE;
}
