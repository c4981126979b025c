// A small scene with one of each kind the documents draw, for the picture tests.
#pragma once

#include "platform/vistrom/plotarin_2d.h"

// Lines, a filled polygon, a circle, an arc, a text and a dimension in a 100 × 60 area.
inline void DrawSampleScene(CPlotarin2D& g) {
    g.Clear();
    g.SetPen(RGB(0, 0, 0), 0, 3, FALSE);
    g.DrawLine(0, 0, 100, 0);
    g.DrawLine(0, 0, 0, 60);
    g.SetPen(RGB(0, 0, 255), 0, 0, FALSE);
    const double xs[] = {10, 40, 40, 10};
    const double ys[] = {10, 10, 40, 40};
    g.DrawPolygon(4, xs, ys);
    g.SetPen(RGB(255, 0, 0), 0, 0, FALSE);
    g.DrawCircle(70, 25, 10);
    g.SetPen(RGB(0, 128, 0), 0, 3, FALSE);
    g.DrawArc(70, 25, 85, 25, 55, 25);
    g.SetPen(RGB(0, 0, 0), 0, 3, FALSE);
    g.DrawText(10, 50, 0, 5, "Schnitt A-A");
    g.SetPen(RGB(0, 0, 0), 0, 3, TRUE);
    g.DrawDimension(10, 5, 40, 5, 0, -4, 3, 1.5, "", 1, FALSE, 0);
    g.EndGroup();
    g.Refresh();
}
