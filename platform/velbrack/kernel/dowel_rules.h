// Laterally loaded dowel-type fasteners (EN 1995-1-1 section 8): embedment strength, yield
// moment, the Johansen equations per shear plane with the rope effect, the effective number
// of fasteners in a row and the minimum member thicknesses. Units: N, mm, N/mm², Nmm,
// angles in radians.
#pragma once

#include "platform/velbrack/kernel/fastener_kind.h"
#include "platform/velbrack/kernel/materials.h"

namespace vlbk {

struct EmbedmentInput {
    FastenerKind kind = FastenerKind::Bolt;
    double d = 0;     // effective diameter [mm]
    double rhoK = 0;  // characteristic density [kg/m³]
    bool predrilled = false;
    MaterialClass material = MaterialClass::Softwood;
    double alpha = 0;           // force-to-grain angle [rad]
    double panelThickness = 0;  // [mm], panels only
};

struct Embedment {
    double fh = 0;        // f_h,α,k
    double fh0 = 0;       // f_h,0,k
    double k90 = 1;       // 1 where the angle does not enter
    bool covered = true;  // false: no EN 1995-1-1 rule for this material, nearest rule used
};

// R-FH: EN 1995-1-1, 8.3.1.1 (eq. 8.15, 8.16), 8.3.1.3 (eq. 8.20-8.22), 8.5.1.1 (eq. 8.31-8.33),
// 8.5.1.2 (eq. 8.36, 8.37).
Embedment EmbedmentStrength(const EmbedmentInput& in);

// R-MY: EN 1995-1-1, 8.3.1.1 (eq. 8.14), 8.4 (eq. 8.29), 8.5.1.1 (eq. 8.30) [Nmm].
double YieldMoment(FastenerKind kind, double d, double fu);

// EN 1995-1-1, 8.7.1(2): effective diameter of a screw, 1.1 × the core diameter, the core taken
// as 0.7 d where the catalogue gives none.
double ScrewEffectiveDiameter(double d);

// EN 1995-1-1, 8.2.2(2): share of the Johansen part that the rope effect may add.
double RopeEffectShare(FastenerKind kind);

struct JohansenInput {
    double fh1 = 0, fh2 = 0;  // embedment strengths in members 1 and 2
    double t1 = 0, t2 = 0;    // thicknesses or penetration depths [mm]
    double d = 0;
    double my = 0;     // M_y,Rk
    double faxRk = 0;  // withdrawal capacity for the rope effect
    double ropeShare = 0;
    double tSteel = 0;  // steel plate thickness, steel-to-timber joints
};

struct Johansen {
    double value = 0;  // F_v,Rk per shear plane [N]
    char mode = '-';   // governing failure mode letter of EN 1995-1-1 Figures 8.2, 8.3
    double rope = 0;   // the rope effect's part of value [N] (EN 1995-1-1, 8.2.2(2))
};

// EN 1995-1-1, 8.2.2 (eq. 8.6): timber-to-timber, one shear plane, modes a-f.
Johansen TimberSingleShear(const JohansenInput& in);
// EN 1995-1-1, 8.2.2 (eq. 8.7): timber-to-timber, two shear planes, modes g, h, j, k.
Johansen TimberDoubleShear(const JohansenInput& in);
// EN 1995-1-1, 8.2.3 (eq. 8.9, 8.10): steel plate in single shear, thin (a embedment, b two
// hinges), thick (c embedment, d one hinge, e two hinges), linear between t = 0.5 d and t = d;
// fh1/t1 are the timber's.
Johansen SteelSingleShear(const JohansenInput& in);
// EN 1995-1-1, 8.2.3 (eq. 8.11): slotted-in steel plate, modes f (embedment), g (one hinge),
// h (two hinges); fh1/t1 the side timber.
Johansen SteelSlottedIn(const JohansenInput& in);
// EN 1995-1-1, 8.2.3 (eq. 8.12, 8.13): steel plates as outer members, thin (j, k), thick (l, m);
// fh2/t2 the middle timber.
Johansen SteelOuterPlates(const JohansenInput& in);
// Two slotted-in plates, four shear planes: the two outer planes by eq. 8.11 (side timber
// fh1/t1) and the two inner ones by eq. 8.12, 8.13 (the middle timber fh2/t2 between the plates,
// thin or thick plate by tSteel, linear between); the mean per shear plane.
Johansen SteelTwoSlottedIn(const JohansenInput& in);

// R-NEF: EN 1995-1-1, 8.3.1.1(8) Table 8.1 (eq. 8.17), 8.5.1.1(4), (5) (eq. 8.34), 8.9 (eq. 8.71);
// the effective number of one row of n fasteners at spacing a1 under the angle alpha.
double EffectiveNumberInRow(FastenerKind kind, int n, double a1, double d, double alpha);

// R-T: minimum member thicknesses [mm].
// EN 1995-1-1, 8.3.1.2(6) (eq. 8.18): nails, staples, small screws.
double MinThicknessSmallFastener(double d, double rhoK);
// EN 1995-1-1, 8.3.1.2(7) (eq. 8.19): below it nails need predrilling.
double PredrillingThickness(double d, double rhoK);
// EN 1995-1-1, 8.3.1.2(7): the thickness of timber nailed without predrilling, eq. 8.19, which
// softwood replaces by eq. 8.18 where its edge distance e [mm] exceeds 10 d (ρ_k up to 420) or
// 14 d (ρ_k below 500).
double UnpredrilledThickness(double d, double rhoK, bool softwood, double edge);
// Thickness from which the two-hinge mode governs, from EN 1995-1-1 eq. 8.6/8.7 in the closed
// form of DIN 1052:2008: side member (beta = f_h,2/f_h,1) and middle member.
double MinThicknessSideMember(double beta, double my, double fh1, double d);
double MinThicknessMiddleMember(double beta, double my, double fh2, double d);
// The same for steel-to-timber joints, where the embedment modes of eq. 8.9-8.13 meet the
// plastic-hinge modes: timber beside one plate (single shear), beside a slotted-in plate,
// and between two outer plates.
double MinThicknessBesideSteel(double my, double fh, double d, double tSteel);
double MinThicknessSlottedIn(double my, double fh, double d);
double MinThicknessBetweenSteel(double my, double fh, double d, double tSteel);
// EN 1995-1-1, 8.9(2): connectors, outer members 2.25 h_e, inner members 3.75 h_e.
double MinThicknessConnector(double he, bool innerMember);

}  // namespace vlbk
