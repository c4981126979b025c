// Statics of a connection (no standard clause): the force-to-grain angles of a fastener
// group, fastener positions and the distribution of a group force and moment over them by the
// polar moment, the lever rule of two groups, simple beam formulas and a rectangular
// compression block. Units: kN, kNm, cm, kN/m, N/mm², radians.
#pragma once

#include <vector>

namespace vlbk {

// A force and its opposite load a grain alike: the angle between them folded into 0 to π/2.
double FoldedToRightAngle(double angle);

struct GrainAngles {
    double member1 = 0, member1b = 0, member2 = 0, member2b = 0;
};

// R-ALPHA: the rule the fastener group itself uses, so that group and engine agree: a moment
// gives π/2 (and 0 for the b angles); otherwise atan2(|V|, |N|), turned by the difference d of
// the member angles on the member whose angle is not 0: of a + d and a − d, each folded into
// 0 to π/2 (θ above π/2 becomes π − θ), the one nearer π/2.
GrainAngles ForceGrainAngles(double n, double v, double m, double angle1, double angle2);

struct Point {
    double x = 0;  // along the grain
    double y = 0;  // across the grain
};

// Layout 0: AnzS rows of AnzF at aup and aus; 1: AnzF on a circle of the radius; 2: rows
// staggered by aup/2. At most maxCount positions are made.
std::vector<Point> FastenerPositions(int layout, int anzF, int anzS, double aup, double aus, double radius,
                                     int maxCount);

struct Distribution {
    int active = 0;
    Point centroid;
    double polarMoment = 0;  // I_p = Σ r² [cm²]
    double maxForce = 0;     // largest resultant on one fastener [kN]
    double maxAngle = 0;     // its direction to the x axis [rad]
};

// R-DIST: N (along x) and V (along y) shared equally, the moment M [kNm] by M·r/I_p
// perpendicular to r about the centroid of the active fasteners. A moment on fasteners without
// a lever (I_p = 0) cannot be carried: the largest force is infinite. `forces`, when given,
// receives the force (x, y) [kN] on each position, 0 on those left out.
Distribution DistributeForces(const std::vector<Point>& points, const std::vector<bool>& active, double n,
                              double v, double m, std::vector<Point>* forces = nullptr);

// The lever rule of two fastener groups at distance a [cm]: 0.6 |V| + 100 |M| / a. Groups
// without a distance cannot share a moment as a couple: the shear is then unbounded.
double LeverRuleShear(double v, double m, double a);
// What each of two such groups takes: 0.6 N of the normal force (its sign kept), the shear by
// `LeverRuleShear`, no moment.
struct LeverShare {
    double n = 0, v = 0;
};
LeverShare LeverRule(double n, double v, double m, double a);

struct BeamForces {
    double support = 0;  // largest support force [kN]
    double moment = 0;   // largest moment magnitude [kNm]
    double shear = 0;    // largest shear force [kN]
    double span = 0;     // moment in the span [kNm] (signed: sagging > 0)
    double hogging = 0;  // moment over the supports [kNm] (magnitude)
};

// Simply supported span l [cm] with a centred line load q [kN/m] over the length c [cm] and
// a uniform load g [kN/m] over the span and the overhangs o [cm] beyond each support:
// M = q c (2l − c)/8 + g l²/8 − g o²/2, A = (q c + g (l + 2o))/2.
BeamForces SimplySupportedPartialLoad(double q, double c, double g, double l, double overhang = 0);
// Span l between two supports with cantilevers c each side, uniform load q over l + 2c:
// support moment q c²/2, span moment q l²/8 − q c²/2.
BeamForces SpanWithCantilevers(double q, double l, double c);

struct CompressionBlock {
    double depth = 0;  // x [cm] from the pressed edge
    double force = 0;  // D = Z [kN]
    bool fits = true;  // false: the block would reach the tension row
};

// A moment M [kNm] taken by a rectangular stress block s [N/mm²] of width b [cm] at the edge
// and a tension force at the lever z [cm] from that edge: D = s b x, M = D (z − x/2).
CompressionBlock RectangularBlock(double m, double stress, double width, double lever);

// Weight of steel (78.5 kN/m³) of a volume in cm³ [kN].
double SteelWeight(double volume);

}  // namespace vlbk
