// Member checks of EN 1995-1-1 section 6 at a connection: net sections, tension, compression
// and bending with their interaction, shear with k_cr, compression perpendicular to and at an
// angle to the grain, notched supports. Engine units: forces kN, moments kNm, lengths cm,
// stresses and strengths N/mm².
#pragma once

#include <vector>

#include "platform/velbrack/kernel/materials.h"

namespace vlbk {

struct Section {
    double area = 0;     // cm²
    double inertia = 0;  // cm⁴
    double modulus = 0;  // cm³
    double width = 0;    // net width [cm]
};

// R-NET: a rectangle of the thickness the holes pass through and the height over which they
// are spread, with holes of diameter d0 at the heights y (from the centre); bending in the
// plane of the height.
Section RectangleWithHoles(double thickness, double height, double d0, const std::vector<double>& y);
// R-NET: holes running along the depth take holeWidth off the width over the whole depth;
// bending over the depth.
Section RectangleReducedWidth(double width, double depth, double holeWidth);

// Stresses [N/mm²] from kN over cm² and kNm over cm³. A section without area or modulus
// carries nothing: its stress is infinite (signed as the force), never 0.
double AxialStress(double n, double area);
double BendingStress(double m, double modulus);

// Stress over strength. Without a strength a stress exceeds it without bound (infinite
// utilisation), and no stress gives 0; NaN stays NaN for the caller to refuse.
double Utilisation(double stress, double strength);

// R-T0/R-C0/R-M/R-NM: EN 1995-1-1, 6.1.2, 6.1.4, 6.1.6, 6.2.3 (eq. 6.17), 6.2.4 (eq. 6.19).
// sigmaN > 0 is tension. Under compression the larger of eq. 6.2 and eq. 6.19.
double InteractionNM(double sigmaN, double sigmaM, double ft0d, double fc0d, double fmd);

// EN 1995-1-1, 3.2(3) solid softwood, 3.3(3) glued laminated timber: k_h of the member's
// depth in the bending plane [cm] below 15 cm (60 cm), min((15/h)^0.2; 1.3) (min((60/h)^0.1;
// 1.1)); 1.0 for the other materials, as the member record applies it to its f_m,k.
double SizeFactor(MaterialClass c, double depth);
// f_m,d for bending in the plane of `depth` of a member whose f_m,d holds k_h of its height h:
// the factor of h exchanged for that of the depth (under the EN code, code 2, only).
double BendingStrengthOver(double fmd, MaterialClass c, int norm, double h, double depth);

// R-V: EN 1995-1-1, 6.1.7(2) (eq. 6.13a), k_cr by code and annex: 0.67 for solid timber and
// glulam, 1.0 for the other materials; under the German annex (code 2, annex 1; DIN EN
// 1995-1-1/NA, NDP to 6.1.7(2)) 2.0/f_v,k for solid timber and 2.5/f_v,k for glulam, not above
// 1.0. The old code (code 0) has no crack factor: 1.0, as when switched off. f_v,k [N/mm²].
double CrackFactor(MaterialClass c, int norm, int nad, double fvk, bool switchedOff);
// Infinite where the effective width or the height is not positive.
double ShearStress(double v, double width, double height, double kcr);
// The shear force [kN] a rectangle b × h [cm] carries at the design shear strength f [N/mm²]:
// 1.5 V/(k_cr b h) = f (eq. 6.13 with 6.1.7(2)), V_Rd = k_cr b h f/1.5; at a notch f is k_v f_v,d
// (6.5.2, eq. 6.60). 0 without a section.
double ShearResistance(double width, double height, double kcr, double f);
// EN 1995-1-1, 6.4.2 (eq. 6.39): k_m,α of a tapered edge in tension, 1/√(1 + (f_m,d tan α/
// (0.75 f_v,d))² + (f_m,d tan² α/f_t,90,d)²); 0 without f_v,d or f_t,90,d.
double TaperedTensionEdgeFactor(double fmd, double fvd, double ft90d, double tanAlpha);

// The German rules for a member in tension that its fasteners load on one side (DIN 1052:2008
// and DIN EN 1995-1-1/NA, the factor k_t,e on f_t,0,k): 0.4 where stiff dowel-type fasteners
// (dowels, connectors, glued-in rods, pre-drilled nails: the type says which) join it, 2/3 for
// the others; 1 under the other codes and annexes, which have no such factor.
double OneSidedTensionFactor(int norm, int nad, bool stiffFasteners);

// R-C90: EN 1995-1-1, 6.1.5 (eq. 6.3, 6.4).
enum class SupportKind { General, Continuous, Discrete };
// k_c,90 of 6.1.5(4): 1.25 / 1.5 on continuous supports, 1.5 / 1.75 on discrete supports with
// l ≤ 400 mm, both with l1 ≥ 2h; 1.0 otherwise.
double CompressionPerpendicularFactor(MaterialClass c, SupportKind s, double l1, double h, double l);
// Effective contact length: the contact length plus 30 mm each side where the member
// continues, not more than the contact length nor the room on that side (the overhang a at
// an end, half the distance l1 to the next load between loads; 0 where the member ends).
double EffectiveContactLength(double l, double freeLeft, double freeRight);
struct Bearing {
    double area = 0;    // A_ef [cm²]
    double stress = 0;  // σ_c,90,d
    double utilisation = 0;
};
// A contact area that is not positive gives an infinite stress.
Bearing CompressionPerpendicular(double force, double area, double kc90, double fc90d);

// R-ANGLE: EN 1995-1-1, 6.2.2 (eq. 6.16), the design strength at the angle alpha.
double CompressionAtAngle(double fc0d, double fc90d, double kc90, double alpha);

// R-NOTCH: EN 1995-1-1, 6.5.2 (eq. 6.62): k_v for a notch on the supported side; h, x in mm,
// i the inclination of the notch, alpha = h_ef/h. 1.0 for a notch on the opposite side.
double NotchFactor(MaterialClass c, double h, double alpha, double x, double i, bool notchOnSupportSide);

}  // namespace vlbk
