// The text height for a drawing of a given size: a share of the visible drawing height when
// the rectangle (0, 0)–(width, height) is fitted into the graph's window.
#pragma once

class CPlotarin2D;

// percent per cent of the fitted view height; 0 without a graph. The graph's drawing is
// cleared before and after; no font is set.
double FittedTextHeight(CPlotarin2D* graph, double width, double height, double percent);
