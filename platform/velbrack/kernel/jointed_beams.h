// Mechanically jointed beams (EN 1995-1-1, Annex B) and the slip moduli of their joints
// (EN 1995-1-1, 7.1 and Table 7.1): the effective bending stiffness of parts joined by
// flexible fasteners, the stresses of each part, the shear flow in the joints and the biaxial
// bending check of a part. Units: N, mm, N/mm²; densities kg/m³.
#pragma once

#include <vector>

#include "platform/velbrack/kernel/fastener_kind.h"
#include "platform/velbrack/kernel/materials.h"

namespace vlbk {

// EN 1995-1-1, Table 7.1: K_ser per shear plane and fastener [N/mm], d in mm (connectors: d_c).
double SlipModulus(FastenerKind kind, double d, double rhoM, bool predrilled);

// The mean density a joint of two members rests on: ρ_m = √(ρ_m,1 ρ_m,2) (EN 1995-1-1, 7.1(2));
// with a steel member the timber member's alone (7.1(3)); 0 without a timber member.
double JointMeanDensity(double rho1, bool steel1, double rho2, bool steel2);

// The slip modulus of a joint of two members: ρ_m by JointMeanDensity; a steel member doubles
// K_ser (7.1(3)); ultimate: K_u = 2/3 K_ser (2.2.2(2)). 0 when no timber member or no diameter
// is there.
double JointSlipModulus(FastenerKind kind, double d, double rho1, bool steel1, double rho2, bool steel2,
                        bool predrilled, bool ultimate);

// EN 1995-1-1, B.5 (eq. B.5): γ_i = [1 + π² E_i A_i s_i / (K_i l²)]⁻¹; 0 (no composite action)
// without a joint stiffness or a span.
double JointedGamma(double e, double area, double spacing, double k, double span);

// One part of a jointed beam for bending about one axis: E, area, own second moment, the
// coordinate of its centroid along the bending direction and its γ (1 for the part the
// others are joined to).
struct JointedPart {
    double e = 0;
    double area = 0;
    double inertia = 0;
    double position = 0;
    double gamma = 1;
};

struct JointedBending {
    double ei = 0;          // (EI)_ef (B.1)
    double neutral = 0;     // coordinate of the effective neutral axis
    std::vector<double> a;  // a_i = position_i − neutral (B.6 for three parts)
};

// B.1 with the distances a_i of B.6, generalised to any number of parts: the neutral axis lies
// at Σ γ E A z / Σ γ E A.
JointedBending EffectiveBending(const std::vector<JointedPart>& parts);

// B.7: σ_i = γ_i E_i a_i M / (EI)_ef (positive for a positive M and a; the caller sets the
// sign convention).
double PartNormalStress(const JointedPart& p, double a, double m, double ei);
// B.8: σ_m,i = 0.5 E_i h_i M / (EI)_ef.
double PartBendingStress(double e, double height, double m, double ei);
// B.10 per unit length: the shear flow F_i/s_i = γ_i E_i A_i a_i V / (EI)_ef of the joint of part i.
double JointShearFlow(const JointedPart& p, double a, double v, double ei);

// B.9 generalised: the shear stress V S / (b (EI)_ef) at a level of the section, S the first
// moment (E-weighted) of everything above the level: joined parts wholly above with γ E A a,
// and the portions above the level of the parts with γ = 1 (width × height strips).
struct ShearStrip {
    JointedPart part;
    double width = 0, height = 0;
    bool joined = false;  // γ < 1 part: counted whole when above the level, never cut
};
double ShearStressAt(const std::vector<ShearStrip>& strips, double level, double neutral, double v,
                     double ei);

// EN 1995-1-1, 6.1.6(2): k_m = 0.7 for rectangular sections of solid timber, glulam and LVL,
// 1.0 for other sections and materials.
double BendingRedistributionFactor(MaterialClass c, bool rectangular);

// EN 1995-1-1, 6.1.6 (eq. 6.11, 6.12) with the axial stress of 6.2.3 (eq. 6.17, 6.18) or
// 6.2.4 (eq. 6.19, 6.20): the larger left side; sigmaN > 0 is tension, bending stresses taken
// by their magnitude; f_m,y,d and f_m,z,d each with k_h of the depth in its bending plane.
double BiaxialInteraction(double sigmaN, double smy, double smz, double ft0d, double fc0d, double fmyd,
                          double fmzd, double km);

}  // namespace vlbk
