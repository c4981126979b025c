// The roof details on the engine (session types 81-84): a ridge point (a strap joining the
// left rafter, beam 2 to beam 0 with group 0, or both rafters, beams 0 and 1, notched onto a
// ridge purlin, beam 2), a collar-beam joint (rafter beam 5, collar beam 6, side plates 7;
// engine group 1 on the rafter side, group 2 on the collar side), a rafter notched onto a
// middle purlin (rafter beam 8, purlin beam 9) and a rafter foot (rafter beam 3 against a
// cleat bolted to the foot purlin, beam 4, with group 0).
//
// A birdsmouth of depth t (perpendicular to the rafter axis) has a horizontal seat of length
// t / sin α on the purlin's top and a vertical face of height t / cos α against its side, α the
// rafter's pitch; the seat is not longer than the purlin is wide, the face not higher than the
// rafter, so pitches of 0° and 90° stay bounded.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/velbrack/kernel/group_check.h"

namespace vlbk {

struct Session;

// A steel purlin's profile as VLBK_SetBeamProfileGeometry gives it for its engine beam [cm]:
// web thickness, top and bottom flange thickness, the radii of its first two plates.
struct RoofProfile {
    bool given = false;
    int beam = -1;
    double ts = 0, to = 0, tu = 0, r1 = 0, r2 = 0;
};

struct RoofSetup {
    bool typeSet = false;
    bool verify = true;
    int groupMode0 = 0, groupMode1 = 0;
    bool purlin = false;            // ridge: rafters on a ridge purlin
    std::array<double, 2> depth{};  // notch depth [cm]: ridge right (0) and left (1); recess [0]
    int teile = 0;                  // collar: 0 side plates and two groups, else one group
    bool cleat = false;             // rafter foot: rafter notched against a cleat
    double ho = 0, tv = 0, l = 0, a1 = 0, a2 = 0;  // rafter foot geometry [cm]
    bool geometrySet = false;
    RoofProfile profile;  // ridge purlin (beam 2) or middle purlin (beam 9) of steel
    // The ridge side (1 left, 0 right) and set a birdsmouth query last asked of: the flange
    // query, which has no side, answers that side's flange of that set.
    int askedSide = -1, askedSet = -1;
};

// The top flange of a steel purlin under a birdsmouth in one load case (the notch block's "flH",
// "flV", "flM", "flS", "flT", "flrS", "flrT"): the bearing forces on it, the moment at the web's
// face, the flange strip's stresses and their utilisations.
struct RoofFlange {
    double h = 0, v = 0;                                  // horizontal and vertical bearing force [kN]
    double m = 0;                                         // moment at the web's face [kNcm]
    double sigma = 0, tau = 0, relSigma = 0, relTau = 0;  // [N/mm²]
    double Utilisation() const;
};

// The strip of a steel purlin's top flange that a rafter's seat bends (the geometry query's
// "fll", "flw", "flA", "flW", "flI"), with its thickness and design strengths. `steel` false
// for a timber purlin (nothing to check); `known` false where the flange of a steel purlin
// cannot be checked (no profile, no flange, no strength).
struct RoofFlangeStrip {
    bool steel = false, known = false;
    double lever = 0, width = 0, area = 0, modulus = 0, inertia = 0;  // l_f, b_ef [cm]; cm², cm³, cm⁴
    double thickness = 0, fyd = 0, fvd = 0;                           // t_f [cm]; [N/mm²]
};
RoofFlangeStrip RoofFlangeStripOf(const Session& s);
// The flange strip under a seat of the given length with the vertical and horizontal bearing
// forces av, ah (pressing when positive).
RoofFlange RoofFlangeOf(const RoofFlangeStrip& strip, double seat, double av, double ah);
// The height over which a birdsmouth's face can bear on the purlin: a steel purlin's flange edge;
// unbounded for timber.
double RoofFaceContact(const Session& s, const MemberValues& purlin);

// One birdsmouth in one load case (the notch block of the roof results).
struct RoofNotch {
    int designed = 0;     // v15: 1 when the depth was designed
    double required = 0;  // v38: t_v at which the governing bearing is fully used [cm]
    double hn = 0;        // v39: h − t [cm]
    double seat = 0;      // v43: seat length [cm]
    double an = 0, in = 0, wn = 0, sigmaM = 0, tau = 0, relSigma = 0, relTau = 0;  // v40-v47
    std::array<double, 8> stresses{};  // v30-v37: rel and strength, rafter/purlin, vertical/horizontal
    std::array<double, 4> areas{};     // AefRv, AefRh, AefPv, AefPh [cm²]
    double torsion = 0;                // the purlin's torsion from this bearing [kNm]
    RoofFlange flange;                 // a steel purlin's flange under this seat
    double Utilisation() const;
};

struct RoofFoot {
    std::string diameter;  // v14
    int bolts = 0;         // v17
    double relTension = 0, relShear = 0, leverReduction = 0, washerArea = 0,
           relWasher = 0;            // v50 v68 v48 v49 v51
    std::array<double, 9> cleat{};   // v52 v53 v54 v55 v56 v62 v63 v66 v67
    std::array<double, 7> rafter{};  // v57 v58 v59 v60 v61 v64 v65
    double RelCut(double tv) const;  // v52 / t
    double Utilisation(double tv) const;
};

struct RoofResult {
    std::array<double, 3> angles{};  // ridge vw1-vw3, collar vw4-vw6 [rad]
    std::array<double, 3> forces{};  // ridge v23-v25 H, V, F; collar v26, v28 [kN]
    std::array<RoofNotch, 2> notch;  // ridge: [0] right, [1] left; recess: [0]
    RoofFoot foot;
    int loadClass = 0;
    // The flange query has no side: of a ridge the side whose flange is the more used.
    const RoofFlange& Flange() const;
};

// The result sets of a roof session, and the rules its report names.
void CalculateRoofSession(Session& s);
std::string RoofRulesText(int type);

// The purlin's largest and smallest torsion moment over the load cases of class k [kNm].
std::array<double, 2> RoofTorsion(Session& s, int loadClass);

}  // namespace vlbk
