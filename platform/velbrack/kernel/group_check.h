// One fastener group of a connection as the engine sees it (the fastener, its counts,
// spacings and layout, the two members it joins and the connection system) and its check
// for one set of group forces: force-to-grain angles, embedment, Johansen capacity or
// connector capacity per shear plane, design value, effective numbers, group resistance,
// utilisation and required number; minimum spacings, minimum thicknesses and axial capacity.
// Engine units: cm, kN, kNm, N/mm², mm for the fastener diameter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/velbrack/kernel/axial_rules.h"
#include "platform/velbrack/kernel/fastener_kind.h"
#include "platform/velbrack/kernel/member_rules.h"
#include "platform/velbrack/kernel/spacing_rules.h"
#include "platform/velbrack/kernel/statics.h"

namespace vlbk {

// Strength slots of a member as the callers send them: 0 f_m,k, 1 f_t,0,k, 2 f_t,90,k,
// 3 f_c,0,k, 4 f_c,90,k, 5 f_v,k, 6 E_0,mean, 7 ρ_k, 8 f_v,k (second), 9 f_y,k of steel,
// 10 strength factor, 11 γ_M, 12 ρ_m (0: not passed). Under code 0 slots 0-8 hold allowable stresses.
enum Slot { kFm = 0, kFt0, kFt90, kFc0, kFc90, kFv, kE0, kRho, kFv2, kFy, kFactor, kGamma, kRhoMean, kSlots };

struct MemberValues {
    bool present = false;
    std::string kind = "NH";
    double b = 0;      // thickness along the fastener [cm]
    double h = 0;      // the other size [cm]
    double angle = 0;  // [rad]
    std::array<double, kSlots> ssd{};
    bool gammaGiven = false;
    std::array<double, 6> old{};  // code 0: LE, LZS, LZM allowable bearing stresses, BE, BZS, BZM
    bool Steel() const;
    MaterialClass Class() const;
    // EN 1995-1-1, 7.1 (Table 7.1): the mean density ρ_m the slip modulus takes; ρ_k where the
    // caller passed none (`given` false then).
    double MeanDensity(bool* given = nullptr) const;
};

// The member's design values for one load case: k_mod (or the old code's factor) and γ_M.
struct MemberFactors {
    double kmod = 1;
    double gammaM = 1.3;
    int norm = 2, nad = 0;  // the code and annex the factors (and k_cr) belong to
};
MemberFactors FactorsOf(const MemberValues& m, int norm, int nad, int serviceIndex, int loadClass);
// R-V: the member's k_cr under the code and annex, with its own f_v,k (CrackFactor).
double CrackFactorOf(const MemberValues& m, int norm, int nad, bool switchedOff);
// R-XD: EN 1995-1-1, 2.4.1 (eq. 2.14): X_d = k_mod X_k / γ_M, times the strength factor of
// slot 10; a steel member's f_y,d = f_y,k / γ_M (EN 1993-1-1, 6.1).
double DesignStrength(const MemberValues& m, int slot, const MemberFactors& f);

struct FastenerChoice {
    int type = -1;     // engine type 0-38
    double d = 0;      // [mm]; connectors: d_c
    double dB = 0;     // bolt of a connector [mm]
    std::string text;  // the diameter text a design candidate carries
    // 0 connector h_e [mm]; 1 connector d3 or screw head diameter [cm]; 2 length [cm];
    // 3 connector outer diameter; 4 glued-in length [cm]; 5 connector height or staple back
    std::array<double, 6> values{};
    std::array<double, 5> old{};  // code 0 connectors: zul N1_30, N1_60, N1_90 [kN], minA_30, minA_90 [mm]
    std::array<double, 4> sia{};  // code 3 connectors: minA_30_S, minA_30_M, minA_90_S, minA_90_M [mm]
};

struct GroupDefinition {
    int norm = 1;
    int nad = 0;
    int system = 10;
    FastenerChoice fastener;
    int anzF = 0;
    int anzS = 0;
    int grade = 0;
    double aup = 0, arp = 0, aus = 0, ars = 0, abr = 0;  // [cm]
    int layout = 0;
    double radius = 0;
    std::string mask;  // "1" active, "0" left out; missing characters are active
    // connectors per shear plane where this group is one position of a larger one (a ring's
    // fastener checked alone); 0: the group's own active positions
    int perPlane = 0;
    bool predrilled = false;
    int washerKind = 0;
    double usb = 0, usd = 0;  // square washer side and thickness [cm]
    MemberValues member1, member2;
};

struct GroupLoad {
    double n = 0, v = 0, m = 0;         // group forces [kN, kNm]
    std::optional<GrainAngles> angles;  // given by the caller's statics, else R-ALPHA
    double kmod = 1;                    // the joint's k_mod, or the old code's factor
};

struct GroupCheck {
    int status = 0;  // 0 computed, 1 inputs incomplete, 2 rule not covered
    FastenerKind kind = FastenerKind::Unknown;
    GrainAngles angles;
    double alpha = 0;       // force-to-grain angle of the check (largest of the timber members')
    double planeRk = 0;     // F_v,α,Rk per shear plane [kN]
    double planeRope = 0;   // the rope effect's part of planeRk [kN] (EN 1995-1-1, 8.2.2(2))
    char mode = '-';        // governing Johansen mode
    double kmod = 0;        // k_mod of the load (the old code: the load-case factor)
    double gammaM = 1;      // γ_M of the fasteners (EN 1995-1-1, 2.4.1 Table 2.3; 1 under the old code)
    double planeRd = 0;     // F_v,α,Rd per shear plane [kN]
    int planes = 1;         // shear planes per fastener
    int sides = 1;          // fasteners per position (one-sided fasteners on both faces)
    double rdPosition = 0;  // resistance of one fastener position [kN]
    double nefAlong = 0, nefAcross = 0;
    int active = 0;
    double resistance = 0;  // F_v,ef,Rd of the group [kN]
    double force = 0;       // group resultant, or the largest single force under a moment [kN]
    bool singleForces = false;
    double utilisation = 0;
    double faxRk = 0;  // axial capacity per fastener [kN] (rope effect, tension)
    std::vector<std::string> notes;
};

// Shear planes of the system (EN 1995-1-1 Figures 8.2, 8.3): 10, 11, 31, 32 one; 20, 21, 22
// two; 23 four. Steel members: 11, 21 member 1; 22, 23 member 2 (or a member of kind "Stahl").
int SystemPlanes(int system);
bool MemberOneSteel(const GroupDefinition& g);
bool MemberTwoSteel(const GroupDefinition& g);

// R-GROUP: EN 1995-1-1, 8.1.2(4) (eq. 8.1) with R-FH, R-MY, R-J, R-CONN, R-NEF, R-DIST; code 0
// by the old code's allowable loads (R-OLD).
GroupCheck EvaluateGroup(const GroupDefinition& g, const GroupLoad& load);

// R-NEF of the group under the load: along = n_ef of one row (the smaller of the two timber
// members'), across = AnzS; a circle counts all its fasteners along and 1 across.
struct EffectiveNumbers {
    double along = 0, across = 0;
    int status = 0;
};
EffectiveNumbers EffectiveNumbersOf(const GroupDefinition& g, const GroupLoad& load);

// R-NM and R-V (timber) or R-STEEL (steel, f_y,d and f_y,d/√3) on a net section carrying N, M
// and V; shear over shearWidth × shearDepth, with k_cr of the factors' code and annex unless switched off.
struct NetStresses {
    double sigma = 0, relSigma = 0, tau = 0, relTau = 0;
    double kcr = 1;  // the k_cr τ is of (b_ef = k_cr b); 1 for steel
    // timber: eq. 6.17/6.19's axial stress (tension positive) and the design strengths it takes with
    // their k_mod, γ_M and the member's strength factor
    double sigmaN = 0, ft0d = 0, fc0d = 0, fmd = 0, kmod = 0, gammaM = 0, factor = 1;
};
NetStresses NetSectionStresses(const MemberValues& m, const MemberFactors& f, const Section& s,
                               double shearWidth, double shearDepth, double n, double mm, double v,
                               bool noKcr);

// The net section of member 1 (side) or member 2 (middle): its thickness b pierced by one
// hole per row across its height h.
Section MemberNetSection(const GroupDefinition& g, bool member1);

// The smallest number of fasteners in the group's rows (a circle: in its one ring) whose
// resistance n_ef · rows · R_d reaches the force of the check; 0 when none up to the limit does.
double RequiredNumber(const GroupDefinition& g, const GroupCheck& check);

// R-A mapped to the five distances [cm]: aup = a1, arp = a3,t (never below a3,c), aus = a2,
// ars = max(a4,t, a4,c), abr = 1.2 d0 beside a steel plate, else a4,t. A moment gives the
// envelope over 0°-90°. a3c, a4c: a3,c and a4,c alone, for an end or an edge the force does
// not point towards.
struct MinimumDistances {
    double aup = 0, arp = 0, aus = 0, ars = 0, abr = 0, a3c = 0, a4c = 0;
    int status = 0;
};
MinimumDistances MinimumDistancesOf(const GroupDefinition& g, const GroupLoad& load);

// R-T for member 1 or member 2 [cm]; 0 for a steel member.
double MinimumThicknessOf(const GroupDefinition& g, const GroupLoad& load, bool member1, int* status);

// R-AX: characteristic axial capacity of one fastener [kN].
double AxialCapacityOf(const GroupDefinition& g, int* status);
// R-AX by mode [N]: withdrawal from the point-side member, head pull-through in the member the
// head bears on (member 1; none on steel), the fastener's steel; none (status 2) for connectors
// and glued-in rods, none (status 1) without a diameter.
AxialCapacity AxialModesOf(const GroupDefinition& g, int* status);
// The point-side penetration the axial modes take [mm].
double AxialPenetrationOf(const GroupDefinition& g);
// R-AX with R-XD: design axial resistance of one fastener [kN], its timber's modes with
// k_mod/γ_M and its steel with 1/γ_M2 (`AxialDesignResistance`); 0 where AxialCapacityOf
// gives nothing.
double AxialResistanceOf(const GroupDefinition& g, double kmod, int* status);

// Hole diameter a fastener leaves in a timber member [mm] (EN 1995-1-1, 10.4.3: bolts d + 1;
// dowels, fitted bolts, screws d; small nails without predrilling none, EN 1995-1-1, 5.2(3)).
double TimberHoleDiameter(const GroupDefinition& g);

// Active fastener positions and the flags of the mask.
std::vector<Point> PositionsOf(const GroupDefinition& g);
std::vector<bool> ActiveMask(const GroupDefinition& g, std::size_t count);

// The limit on the number of fasteners in a group the engine handles.
inline constexpr int kMaxFasteners = 10000;

}  // namespace vlbk
