#include "framework/geometry/sketch/fitted_text_height.h"

#include "framework/geometry/sketch/sketch_drawer.h"

double FittedTextHeight(CPlotarin2D* graph, double width, double height, double percent) {
    SketchDrawer style;
    double result = 0.0;
    style.SetTextHeightByView(graph, XY{0.0, 0.0}, XY{width, height}, percent, &result, FALSE, TRUE);
    return result;
}
