#include "framework/geometry/sketch/sketch_drawer.h"

#include "framework/helpers/numeric_helpers.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

void SketchDrawer::ApplyStyle(CPlotarin2D* graph) {
    SendStyle(graph);
}

void SketchDrawer::ApplyStyle3D(CPlotarin3D* graph) {
    SendStyle3D(graph);
}

void SketchDrawer::SaveStyle() {
    m_saved = m_current;
}

void SketchDrawer::RestoreStyle(CPlotarin2D* graph) {
    if (!graph) return;
    Restore(graph);
}

void SketchDrawer::RestoreStyle3D(CPlotarin3D* graph) {
    if (!graph) return;
    m_current = m_saved;
    SendStyle3D(graph);
    SendStyle3D(graph);
}

void SketchDrawer::SetFillColour(CPlotarin2D* graph, int colour) {
    m_current.fillColour = colour;
    SendStyle(graph);
}

void SketchDrawer::SetFillColour3D(CPlotarin3D* graph, int colour) {
    m_current.fillColour = colour;
    SendStyle3D(graph);
}

void SketchDrawer::SetFill(CPlotarin2D* graph, int colour, int mode) {
    m_current.fillColour = colour;
    m_current.fillMode = mode;
    SendStyle(graph);
}

void SketchDrawer::SetFill3D(CPlotarin3D* graph, int colour, int mode) {
    m_current.fillColour = colour;
    m_current.fillMode = mode;
    SendStyle3D(graph);
}

void SketchDrawer::SetFillMode(CPlotarin2D* graph, int mode) {
    m_current.fillMode = mode;
    SendStyle(graph);
}

void SketchDrawer::SetFillMode3D(CPlotarin3D* graph, int mode) {
    m_current.fillMode = mode;
    SendStyle3D(graph);
}

void SketchDrawer::SetFont(CPlotarin2D* graph, const std::string& fontName) {
    m_current.fontName = fontName;
    SendStyle(graph);
}

void SketchDrawer::SetFont3D(CPlotarin3D* graph, const std::string& fontName) {
    m_current.fontName = fontName;
    SendStyle3D(graph);
}

void SketchDrawer::SetFontAndHeight(CPlotarin2D* graph, const std::string& fontName, float height) {
    m_current.fontName = fontName;
    m_current.textHeight = height;
    SendStyle(graph);
}

void SketchDrawer::SetFontAndHeight3D(CPlotarin3D* graph, const std::string& fontName, float height) {
    m_current.fontName = fontName;
    m_current.textHeight = height;
    SendStyle3D(graph);
}

void SketchDrawer::SetTextSize(CPlotarin2D* graph, float height, short size) {
    m_current.textHeight = height;
    m_current.fontSize = size;
    SendStyle(graph);
}

void SketchDrawer::SetTextSize3D(CPlotarin3D* graph, float height, short size) {
    m_current.textHeight = height;
    m_current.fontSize = size;
    SendStyle3D(graph);
}

void SketchDrawer::SetLineAndFill(CPlotarin2D* graph, int colour, int kind, int fillColour, int fillMode) {
    m_current.colour = colour;
    m_current.lineKind = kind;
    m_current.fillColour = fillColour;
    m_current.fillMode = fillMode;
    SendStyle(graph);
}

void SketchDrawer::SetLineAndFill3D(CPlotarin3D* graph, int colour, int kind, int fillColour, int fillMode) {
    m_current.colour = colour;
    m_current.lineKind = kind;
    m_current.fillColour = fillColour;
    m_current.fillMode = fillMode;
    SendStyle3D(graph);
}

void SketchDrawer::SetColour(CPlotarin2D* graph, int colour, BOOL alsoFill) {
    m_current.colour = colour;
    if ((alsoFill & 0xFF) != 0) m_current.fillColour = colour;
    SendStyle(graph);
}

void SketchDrawer::SetColour3D(CPlotarin3D* graph, int colour, BOOL alsoFill) {
    m_current.colour = colour;
    if ((alsoFill & 0xFF) != 0) m_current.fillColour = colour;
    SendStyle3D(graph);
}

void SketchDrawer::SetLine(CPlotarin2D* graph, int colour, int kind) {
    m_current.colour = colour;
    m_current.lineKind = kind;
    SendStyle(graph);
}

void SketchDrawer::SetLine3D(CPlotarin3D* graph, int colour, int kind) {
    m_current.colour = colour;
    m_current.lineKind = kind;
    SendStyle3D(graph);
}

void SketchDrawer::SetLineKind(CPlotarin2D* graph, int kind) {
    m_current.lineKind = kind;
    SendStyle(graph);
}

void SketchDrawer::SetLineKind3D(CPlotarin3D* graph, int kind) {
    m_current.lineKind = kind;
    SendStyle3D(graph);
}

void SketchDrawer::SetFlag(CPlotarin2D* graph, int flag) {
    m_current.flag = flag;
    SendStyle(graph);
}

void SketchDrawer::SetTextFlag3D(CPlotarin3D* graph, BYTE flag) {
    m_current.textFlag = flag;
    SendStyle3D(graph);
}

void SketchDrawer::SetSolid3D(CPlotarin3D* graph, BYTE solid) {
    m_current.solid = solid;
    SendStyle3D(graph);
}

void SketchDrawer::SetPickHighlight(CPlotarin2D* graph, int id) {
    if (!graph) return;
    if (id != 0) {
        graph->SetPickId(id, 2);
        graph->SetPen(static_cast<COLORREF>(kSketchMarkBlue), 0, kSketchOutline, 1);
    } else {
        graph->SetPickId(0, 0);
        SendStyle(graph);
    }
}

XY SketchDrawer::GetViewLowerLeft(CPlotarin2D* graph) {
    if (!graph) return {};
    XY lowerLeft;
    XY upperRight;
    FitViewToWindow(graph, lowerLeft, upperRight, TRUE);
    return lowerLeft;
}

XY SketchDrawer::GetViewUpperRight(CPlotarin2D* graph) {
    if (!graph) return {};
    XY lowerLeft;
    XY upperRight;
    FitViewToWindow(graph, lowerLeft, upperRight, TRUE);
    return upperRight;
}

double SketchDrawer::GetViewWidth(CPlotarin2D* graph) {
    if (!graph) return 0.0;
    XY lowerLeft;
    XY upperRight;
    FitViewToWindow(graph, lowerLeft, upperRight, TRUE);
    return AbsDiff(lowerLeft.x, upperRight.x);
}

double SketchDrawer::GetViewHeight(CPlotarin2D* graph) {
    if (!graph) return 0.0;
    XY lowerLeft;
    XY upperRight;
    FitViewToWindow(graph, lowerLeft, upperRight, TRUE);
    return AbsDiff(lowerLeft.y, upperRight.y);
}

double SketchDrawer::GetLabelWidth(CPlotarin2D* graph, const std::string& text, float height) {
    return GetTextWidth(graph, text, height);
}

double SketchDrawer::GetTextWidth(CPlotarin2D* graph, const std::string& text) {
    if (!graph) return 0.0;
    return graph->GetTextWidth(m_current.textHeight, text);
}

double SketchDrawer::GetTextWidth(CPlotarin2D* graph, const std::string& text, float height) {
    if (!graph) return 0.0;
    return graph->GetTextWidth(height == -1.0f ? m_current.textHeight : height, text);
}

double SketchDrawer::SetTextHeightByView(CPlotarin2D* graph, XY p1, XY p2, double percent, double* out,
                                         BOOL apply, BOOL clear) {
    if (!graph) return 0.0;
    if (clear) graph->Clear();
    m_current.colour = kSketchWhite;
    m_current.lineKind = kSketchInvisibleLine;
    SendStyle(graph);
    graph->DrawLine(p1.x, p1.y, p2.x, p2.y);
    graph->EndGroup();
    graph->SetExtents(0.0, 0.0, 0.0, 0.0);
    XY lowerLeft;
    XY upperRight;
    FitViewToWindow(graph, lowerLeft, upperRight, TRUE);
    const double th = AbsDiff(lowerLeft.y, upperRight.y) * percent * 0.01;
    if (clear) graph->Clear();
    if (apply) {
        m_current.fontSize = 16;
        m_current.textHeight = static_cast<float>(th);
        SendStyle(graph);
    }
    if (out) *out = th;
    return th;
}

void SketchDrawer::ShowMessage(CPlotarin2D* graph, const std::string& text, short kind, BOOL refresh,
                               int size) {
    if (!graph) return;
    graph->SetPen(static_cast<COLORREF>(kSketchWhite), kSketchInvisibleLine, kSketchOutline, FALSE);
    graph->DrawRectangle(0.0, 0.0, 1.0, 0.0);
    graph->ShowMessage(text, kind, static_cast<short>(size == -1 ? m_current.fontSize : size));
    if (refresh) graph->Refresh();
}
