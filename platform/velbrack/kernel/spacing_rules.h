// Minimum spacings, end and edge distances of fasteners (EN 1995-1-1 Tables 8.2-8.8) and the
// edge distance of a hole in a steel plate (EN 1993-1-8 Table 3.3). Units: mm, radians.
#pragma once

#include "platform/velbrack/kernel/fastener_kind.h"

namespace vlbk {

struct SpacingInput {
    FastenerKind kind = FastenerKind::Bolt;
    double d = 0;     // fastener diameter; connectors: d_c
    double rhoK = 0;  // the densest timber member (nails)
    bool predrilled = false;
    bool panelToTimber = false;  // nails: EN 1995-1-1, 8.3.1.3(1)
    bool steelToTimber = false;  // nails: EN 1995-1-1, 8.3.1.4(1)
};

struct Spacings {
    double a1 = 0;        // parallel to the grain, within a row
    double a2 = 0;        // perpendicular to the grain, between rows
    double a3t = 0;       // loaded end
    double a3c = 0;       // unloaded end
    double a4t = 0;       // loaded edge
    double a4c = 0;       // unloaded edge
    bool covered = true;  // false: no EN 1995-1-1 table for the kind (glued-in rods, type D)
};

// R-A at the force-to-grain angle alpha (0 ≤ alpha < 2π as the tables count it): EN 1995-1-1
// Table 8.2 (nails), 8.3 (staples), 8.4 (bolts, screws d > 6 mm by 8.7.1(4)), 8.5 (dowels,
// fitted bolts), 8.7 (rings, shear plates), 8.8 (toothed plates). The unloaded-end distance is
// the one of the end the force points away from.
Spacings MinimumSpacings(const SpacingInput& in, double alpha);

// The largest value of each distance over the force-to-grain angles 0 to 90° (a moment turns
// the force on the fasteners through every direction).
Spacings SpacingEnvelope(const SpacingInput& in);

// Hole clearance in a steel plate (EN 1090-2, Table 11: normal round holes) and the minimum
// edge distance e1 = 1.2 d0 of EN 1993-1-8, Table 3.3.
double SteelHoleDiameter(double d);
double SteelEdgeDistance(double d);

// EN 1995-1-1, 8.7.2(3) Table 8.6: the least spacings and distances of screws loaded along
// their axes [mm]: a1 7 d in a plane parallel to the grain, a2 5 d perpendicular to it, and
// the distances of the threaded part's centre of gravity to the end grain a1,CG 10 d and to
// the member's side a2,CG 4 d.
struct AxialScrewSpacings {
    double a1 = 0, a2 = 0, a1CG = 0, a2CG = 0;
};
AxialScrewSpacings AxialScrewMinimumSpacings(double d);
// The width n such screws need standing side by side across a member: a2,CG at each side and
// a2 between neighbours, 2 a2,CG + (n − 1) a2 [mm]; 0 for no screw.
double AxialScrewRowWidth(double d, int n);
// EN 1995-1-1, 5.2(4) with Table 8.6: the most of n such screws (diameter d) in one cross-section
// of a member `width` wide, the screws standing side by side in rows across it (as many as
// AxialScrewRowWidth holds) and the rows a1 apart along the grain, so in different sections,
// within a seat `seat` long (a2,CG from each of its ends) [mm]: min(n, m) with m screws in a row.
// Where the ceil(n/m) rows do not fit in the seat, or not one screw fits across, no arrangement
// by the table is known: all n count in one section.
int AxialScrewsInOneSection(int n, double d, double width, double seat);

// Old code and SIA connectors: the spacing along the grain from the catalogue's values for
// 30° and 90°, linear in between.
double CatalogueSpacing(double at30, double at90, double alpha);

}  // namespace vlbk
