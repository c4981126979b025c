// The roof H8's pictures: what the frame finds before it branches to the picture of one
// detail kind (ridge point, collar-beam joint, rafter foot, notched support). A handle that
// is not found is 0; the document store then reads its values as 0.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h8.h"
#include "platform/zvdom/zvdom.h"

class CAnschlussDraw;
class CFormedPartChoice;
class CPlotarin2D;
class CPlotarin3D;

// Detail kinds in the order the roof lists them.
enum ERoofKind { kRoofRidge = 0, kRoofCollar = 1, kRoofNotch = 2, kRoofFoot = 3 };

struct SRoofFrame {
    int loadCase = 0;
    bool dimensions = false;
    bool loads = false;
    bool results = false;
    // The detail code after the frame's replacements (99 of another program's position).
    int kind = 0;
    bool native = true;
    // The roof's keys; `keys.verify`: the user's dimensions are verified.
    SRoofKeys keys{};
    ZVHANDLE input = 0;
    ZVHANDLE result = 0;
    // The current detail of each kind ("IFi", "IKb", "IAk", "IFu"); another program's
    // position: the input element and the result element's "all" for every kind.
    ZVHANDLE detailInput[4] = {0, 0, 0, 0};
    ZVHANDLE detailResult[4] = {0, 0, 0, 0};
    // Of the kind drawn: "lasten_%ld" (load case - 1) and "LF_%ld" (load case).
    ZVHANDLE loadElement = 0;
    ZVHANDLE resultSet = 0;
};

// A rafter's pitch in degrees as the pictures draw it (radians): 45 degrees for none or no
// number, else kept within 5 to 85 degrees, where the cut faces still meet at a finite point.
double RoofDrawnPitch(double degrees);

// The detail pictures, each on the drawing object's graphs (codes as the frame passes them).
void DrawRoofRidge(CAnschlussDraw& draw, const SRoofFrame& frame);   // 1, 16
void DrawRoofCollar(CAnschlussDraw& draw, const SRoofFrame& frame);  // 2, -2, 32, -32, 64, -64
void DrawRoofFoot(CAnschlussDraw& draw, const SRoofFrame& frame);    // 4
void DrawRoofNotch(CAnschlussDraw& draw, const SRoofFrame& frame);   // 8

// A roof anchor's utilisation: the largest of its combined value and its twelve directions
// (values that are no number count as none).
double RoofAnchorUtilisation(const CFormedPartChoice& anchor);

// The end of a rafter where a detail's end forces act (rafter foot, notched support), in sketch
// coordinates: u along the rafter, n across it, E the middle of its upper end face, the end
// face's corners on the underside (Q >= 0 acts there) and on the top, its height and width.
struct SRafterEnd {
    std::array<double, 2> u, n, E, lower, upper;
    double h = 0, b = 0;
};
// How far beyond the tail of a pressing normal force's arrow (15 long along (ux, uy), its
// value a quarter of that high, written level beyond the tail) a moment's arc of `radius` may
// begin: past the value as printed with its height between; nearer, the value stands on the
// arc and reads as the moment's.
double RoofMomentClearance(const std::string& nText, double ux, double uy, double radius);
// How far beyond the tip of a pulling normal force's arrow the centre of a moment's arc of
// `radius` stands: the arc and its value keep a printed text's height off the arrow's head;
// nearer, the head stands inside the arc and the force reads as part of the moment.
double RoofMomentPastTip(double radius);
// N along the rafter, Q square to it and M about the end face, each under its pick id, in 2D
// and (3D at depth = sketch y) where available; `shear3D` is the 3D length of Q per sign.
void DrawRoofRafterLoads(CAnschlussDraw& d, const SRafterEnd& end, const std::array<double, 3>& nqm,
                         const std::array<int, 3>& ids, double shear3D);

// What the roof sketches of the ridge, the rafter foot and the notched support draw with: points of the front
// view (cm, y up) and the members' faces, in 3D at a depth across the roof (the sketch's x and y become the
// 3D x and z).
namespace roof_sketch {

struct SketchPoint {
    double x = 0, y = 0;
};
inline SketchPoint operator+(SketchPoint a, SketchPoint b) {
    return {a.x + b.x, a.y + b.y};
}
inline SketchPoint operator-(SketchPoint a, SketchPoint b) {
    return {a.x - b.x, a.y - b.y};
}
inline SketchPoint operator*(double k, SketchPoint a) {
    return {k * a.x, k * a.y};
}

void Polygon2D(CPlotarin2D& g, const std::vector<SketchPoint>& pts);
// The outline at one depth, and the face along the edge a-b between two depths; filled.
void Outline3D(CPlotarin3D& g, const std::vector<SketchPoint>& outline, double depth);
void Face3D(CPlotarin3D& g, SketchPoint a, SketchPoint b, double d1, double d2);
// Any face from its corners as x, y, z triples; a face the graph refuses leaves a gap.
void Polygon3D(CPlotarin3D& g, const std::vector<float>& flat);

}  // namespace roof_sketch
