// The design rules of the wall-panel engine, each a plain function that names its clause of
// EN 1995-1-1, so that a result can be followed back to the rule that gave it and checked by
// hand. Units are those of the clause (N, mm, N/mm²) unless the function says otherwise.
#pragma once

#include <string>

#include "platform/win/export.h"

namespace plodwen {

// Load-duration classes as the callers pass them; 5 is the wind class "kurz/sehr kurz".
inline constexpr int kPermanent = 0;
inline constexpr int kInstantaneous = 4;
inline constexpr int kShortInstantaneous = 5;

// Fastener types of the fastener groups.
enum class FastenerKind { Nail, Screw, Staple };
ZEV_API FastenerKind FastenerKindOfType(int type, bool* known);

// EN 1995-1-1, 3.1.3 Table 3.1: k_mod by material kind code ("NH", "O3", "GK", ...), service
// class 1-3 and load-duration class 0-5. *noted is set when the kind or the service class has
// no row of its own and a neighbouring row was taken.
ZEV_API double ModificationFactor(const std::string& kind, int serviceClass, int loadClass, bool* noted);
// The wind class's k_mod: EN 1995-1-1 Table 2.2 puts wind in short-term (class 3); the German
// annex (code 2, annex 1; DIN EN 1995-1-1/NA, Table NA.1) and DIN 1052 (code 1) give it the class
// "kurz/sehr kurz", whose k_mod is the mean of short and instantaneous (class 5 above).
ZEV_API int WindDurationClass(int norm, int nad, int loadClass);
// EN 1995-1-1, 6.1.7(2): k_cr of a rib by its kind code, 0.67 for solid timber ("NH", "LH") and
// glulam ("BS"), 1.0 for the others; under the German annex (code 2, annex 1; DIN EN
// 1995-1-1/NA, NDP to 6.1.7(2)) 2.0/f_v,k for solid timber and 2.5/f_v,k for glulam, not above
// 1.0 (f_v,k in N/mm²).
ZEV_API double CrackFactor(const std::string& ribKind, int norm, int nad, double fvk);
// Rank of a load-duration class from permanent (0) to instantaneous (5), class 5 between
// short and instantaneous.
ZEV_API int DurationRank(int loadClass);

// EN 1995-1-1, 6.3.2 (6.25)-(6.29): relative slenderness, k and k_c of a member of slenderness
// λ with f_c,0,k and E_0,05.
struct Buckling {
    double lambda = 0, lambdaRel = 0, k = 0, kc = 0;
};
ZEV_API Buckling ColumnBuckling(double lambda, double fc0k, double e005, double betaC);
// E_0,05 of a rib for (6.21): the material's own (EN 338, EN 14080 and EN 14374 give it per
// class) where it has one (e005 > 0). simplification: a material without it (the allowable-stress
// DIN 1052 rows, a user's own material) takes 2/3 E_0 for softwood ("NH") and 5/6 E_0 for every
// other kind. Not on the safe side for glulam, whose E_0,g,05 lies below 5/6 E_0,g,mean in
// several classes of EN 14080 (GL 30 h 11300 < 11333, GL 24 c 9100 < 9167 N/mm²).
ZEV_API double RibFifthPercentileModulus(const std::string& ribKind, double e0, double e005);

// EN 1995-1-1, 6.1.5(1): k_c,90 of a member on continuous support by its kind code.
ZEV_API double BearingFactor(const std::string& ribKind);
// EN 1995-1-1, 6.1.5(4): k_c,90 of a rail h deep (sill or head rail, cm) under a rib whose
// nearest clear distance to the next rib is l1 (cm): the continuous-support value of its kind
// where l1 ≥ 2 h, 1.0 otherwise.
ZEV_API double RailBearingFactor(const std::string& kind, double l1, double railDepth);
// EN 1995-1-1, 6.1.5(1): the effective contact length along a rail under a rib l wide (cm): 30 mm
// added on each side where the rail runs on, each not more than l nor half the clear distance to
// the next rib there; a clear distance below 0 marks the rail's end on that side.
ZEV_API double EffectiveContactLength(double l, double clearLeft, double clearRight);

// EN 1995-1-1, 8.3.1.1 (8.15) and 8.5.1.1 (8.32): embedment strength of the timber (N/mm²).
ZEV_API double TimberEmbedment(FastenerKind kind, double d, double rhoK);
// EN 1995-1-1, 8.3.1.3 (8.20)-(8.22): embedment strength of the sheathing (N/mm²), by kind.
// *noted when the kind has no rule of its own.
ZEV_API double SheathingEmbedment(const std::string& panelKind, double d, double t, double rhoK, bool* noted);
// EN 1995-1-1, 8.3.1.1 (8.14) and 8.4(5) (8.29): yield moment M_y,Rk (Nmm).
ZEV_API double YieldMoment(FastenerKind kind, double d);
// EN 1995-1-1, 8.2.2 (8.6): characteristic lateral resistance of one shear plane of a
// sheathing-to-timber joint (N), the smallest of failure modes (a)-(f). ropeEffect is the
// contribution F_ax,Rk/4 already limited by 8.2.2(2), added to modes (c)-(f).
ZEV_API double JohansenSingleShear(double fh1, double fh2, double t1, double t2, double d, double myRk,
                                   double ropeEffect);
// EN 1995-1-1, 8.2.2(2): the rope effect's limit as a share of the Johansen part of a mode.
ZEV_API double RopeEffectLimit(FastenerKind kind);

// EN 1995-1-1, 7.1 Table 7.1: slip modulus K_ser of one fastener and shear plane (N/mm), ρ_m
// in kg/m³, d in mm.
ZEV_API double SlipModulus(FastenerKind kind, double rhoM, double d);

// EN 1995-1-1, 2.4.1 Table 2.3: γ_M of the connections, 1.3, which the German annex keeps (its
// Table NA.2, 1.3 for every timber material and the connections alike); the Italian annex (code
// 2, annex 5) 1.5; code 3 1.7; code 0 works on allowable loads (1.0). The fasteners of the
// sheets take it whatever the ribs' material (glulam 1.25 and LVL 1.2 under the bare code).
ZEV_API double ConnectionPartialFactor(int norm, int nad);

// EN 1995-1-1, 8.4(2), (3): a staple counts as two nails of its diameter where its crown
// crosses the grain under it at more than 30°, 0.7 of that at 30° or less.
ZEV_API double StapleLateralFactor(double crownToGrainDegrees);

// EN 1995-1-1, 9.2.4.2, sheets on both sides: a wall sheathed on both sides takes the sum of the two sides
// where sheets and fasteners are of the same type and size; with different sheets the weaker side counts 75 %
// if the fasteners' slip moduli are similar, otherwise 50 %. Judgement: slip moduli are similar when the
// smaller is at least 0.8 of the larger. The factor on the weaker side.
inline constexpr double kSimilarSlipRatio = 0.8;
ZEV_API double WeakerSideFactor(bool sameSheets, double kser1, double kser2);

// EN 1995-1-1, 9.2.4.2(3) (9.22): c_i = 1 for b_i ≥ b_0 = h/2, else b_i/b_0.
ZEV_API double NarrowPanelFactor(double width, double height);
// The racking resistance's limit by the sheets' stability, k_v1 k_v2 f_d 35 t²/a_r (simplification:
// the German wall-panel rule, DIN 1052 10.6(6), 10.6(7)): k_v1 = 1.0 of nailed, screwed or stapled
// sheets; k_v2 = 0.5 with sheets on both sides, 0.33 on one.
inline constexpr double kRackingKv1 = 1.0;
ZEV_API double SheetStabilityKv2(bool twoSides);
// EN 1995-1-1, 9.2.4.2(3) (9.21): racking resistance of one panel F_i,v,Rd = F_f,Rd·b_i·c_i/s
// (any consistent units: kN, m gives kN).
ZEV_API double RackingResistance(double ffRd, double width, double c, double spacing);

// EN 1995-1-1, 9.2.4.2: the racking shear flow runs alike along all four edges of a sheet, so
// the widest fastener spacing along its perimeter (edge ribs, head rail, sill) is s of (9.21)
// and the spacing of the most loaded fastener; `edges` marks every edge at that spacing.
inline constexpr int kRibEdges = 1, kHeadEdge = 2, kSillEdge = 4;
struct EdgeSpacing {
    double spacing = 0;
    int edges = 0;
};
ZEV_API EdgeSpacing WidestEdgeSpacing(double ribEdges, double head, double sill);

// EN 1995-1-1, 6.3.2 (6.23): compression with bending of a rib, buckling perpendicular to
// the wall; 6.2.4 (6.19): the same without buckling.
ZEV_API double BucklingUtilisation(double nc, double resistance, double sigmaM, double fmd);
ZEV_API double CrossSectionUtilisation(double sigmaC, double fc0d, double sigmaM, double fmd);

// A demand over a resistance that is never infinite: without a resistance, a demand gives the
// ceiling kNoResistance (a failed check), no demand gives 0.
inline constexpr double kNoResistance = 999.0;
ZEV_API double Utilisation(double demand, double resistance);

}  // namespace plodwen
