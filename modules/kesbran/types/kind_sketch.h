// What the kind sketches of the beam support and the column foot share: the fills they use
// and two small figures.
#pragma once

#include <initializer_list>

#include "platform/win/win_types.h"

class CPlotarin2D;

namespace kindsketch {
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = 0;
// The fill patterns: the chosen kind is drawn filled, the others shaded.
inline constexpr int kFilled = 0;
inline constexpr int kShaded = 3;
}  // namespace kindsketch

// A closed polygon through the points.
void SketchPolygon(CPlotarin2D& g, std::initializer_list<double> xs, std::initializer_list<double> ys);
// A rectangle's outline and its two diagonals: a bearing block.
void SketchBlock(CPlotarin2D& g, double x1, double y1, double x2, double y2);
