// The ridge point's picture: what the members' step works out (drawn sizes, geometry,
// labels, counts) and hands to the annotations.
#pragma once

#include <string>
#include <vector>

#include "connection/drawings/anschluss_draw_h8.h"

class CAnschlussDraw;
class CPlotarin2D;
class CPlotarin3D;

namespace roof_ridge_drawing {

// The sizes the picture is drawn with: pitches in radians, lengths in cm. A missing value
// takes its substitute; pitches stay where the sines and tangents of the picture are finite.
struct SRidgeSizes {
    double al = 0, ar = 0;
    double bl = 0, hl = 0, br = 0, hr = 0;
    double bs = 0, hs = 0, bp = 0, hp = 0;
    double tl = 0, tr = 0;
    bool strap = false, board = false;
};

// The front view: the left rafter's upper edge starts at the origin; A the apex, E the right
// rafter's lower end, P1 and Q1 the lower corners of the rafter ends, yB the board's bottom,
// yT/yS the strap's top and bottom with gT/gS and eT/eS on the left and right upper edges,
// xP, yP, yQ the purlin, xV the side view, yR the right rafter's start across the roof.
struct SRidgeGeometry {
    double L = 0;
    double xA = 0, yA = 0, xE = 0, yE = 0;
    double p1x = 0, p1y = 0, q1x = 0, q1y = 0;
    double yB = 0, yT = 0, yS = 0, gT = 0, eT = 0, gS = 0, eS = 0;
    double xP = 0, yP = 0, yQ = 0;
    double xV = 0, yR = 0;
};

SRidgeGeometry RidgeGeometry(const SRidgeSizes& s);

// A size as drawn: the substitute for none, a negative or non-finite value; at most 10 m.
double DrawnSize(double value, double substitute);

// What the annotations need of the members' step.
struct SRidgeState {
    SRidgeSizes s;
    SRidgeGeometry g;
    // Values as read (the conditions of some dimensions look at them).
    double blRead = 0, hlRead = 0, hrRead = 0, bsRead = 0, hsRead = 0, alRead = 0, arRead = 0;
    std::string lbl, lhl, lbr, lhr, lbs, lhs, lbp, lhp, ltl, ltr;
    int nF = 0, nS = 0;
    int task = 1;
    bool steel = false;
    // Dimensions and loads: another program's ridge, or a native position with ridge points.
    bool annotated = false;
};

// The dimensions, fastener labels, loads and charts of the ridge picture.
void DrawRidgeNotes(CAnschlussDraw& draw, const SRoofFrame& frame, const SRidgeState& st);

}  // namespace roof_ridge_drawing
