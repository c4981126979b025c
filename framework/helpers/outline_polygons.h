// Outlines of simple cross-sections and symbols as point lists for drawing: I-shaped
// sections (equal or unequal flanges) with 45° chamfers standing for the fillets, a
// section with two webs, a rectangle, and a circle or cross symbol.
#pragma once

#include "framework/helpers/helper_types.h"

// 16 points; the centre of the bounding box lies at the centre.
XYVector IOutline(double x, double y, double W, double H, double tf, double tw, double k);
XYVector IOutlineAt(XY centre, double W, double H, double tf, double tw, double k);
// 22 points: the closed outer contour, then the closed inner opening.
XYVector TwinWebOutline(double x, double y, double W, double H, double tf, double tw, double k, double e);
XYVector TwinWebOutlineAt(XY centre, double W, double H, double tf, double tw, double k, double e);
// 16 points; the centre lies at mid-height of the web.
XYVector UnequalIOutlineAt(XY centre, double Wt, double Wb, double hw, double tt, double tb, double tw,
                           double k);
// 4 points, not closed.
XYVector RectangleOutline(double x, double y, double w, double h);
// kind 0: circle of count points (28 when count < 1); kind 1: cross; else empty.
XYVector SymbolOutline(int kind, double dx, double dy, double size, int count);
