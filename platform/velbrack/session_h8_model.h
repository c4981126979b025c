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
};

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
};

// The result sets of a roof session, and the rules its report names.
void CalculateRoofSession(Session& s);
std::string RoofRulesText(int type);

// The purlin's largest and smallest torsion moment over the load cases of class k [kNm].
std::array<double, 2> RoofTorsion(Session& s, int loadClass);

}  // namespace vlbk
