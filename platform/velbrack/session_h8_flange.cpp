// The top flange of a steel purlin under a rafter's birdsmouth (ridge purlin, beam 2; middle
// purlin, beam 9). The purlin is an I section with its web at the middle of its flange (the
// calculation passes no other). The seat bears from the flange's edge inwards over its length s;
// the face bears on the flange's edge alone, so over the flange's thickness t_f at most.
//
// Model (EN 1993-1-1, 6.2): the outstand l_f = (b − t_s)/2 from the web's face to the edge is a
// cantilever strip of the rafter's width b_ef. The seat's pressure, uniform over s, bends it
// at the web's face with M = F_v e, e = l_f − s/2 (s ≤ l_f) or l_f²/(2 s) (s > l_f: the part of
// the seat over the outstand, F_v l_f/s at l_f/2); it is sheared by V = F_v; the face's force
// F_h presses the strip along its length. Checks: σ = F_h/A + M/W ≤ f_y/γ_M0 with the elastic
// W = b_ef t_f²/6 (6.2.1(7), eq. 6.1), τ = 1.5 V/A ≤ f_y/(√3 γ_M0) (6.2.6(4), eq. 6.19, 6.20 for
// a rectangle), f_y by the flange's thickness (3.2.1, Table 3.1), γ_M0 of 6.1 (1.0, or the
// larger value the caller passes).
//
// Simplifications, each on the safe side: the whole seat's force shears the strip (also where
// part of the seat lies beyond the web); the load's spread along the purlin beyond the rafter's
// width (the T-stub's effective lengths of EN 1993-1-8, 6.2.4, Table 6.4, which reach beyond
// the loaded length) is left out; the strip is checked elastically, not by its plastic moment
// (b_ef t_f²/4, 6.2.5); the fillet between web and flange is left out (the lever runs to the
// web's face at the flange's thickness). A ridge's two rafters take the narrower one's width.
// Not checked here: the purlin itself (its bending, torsion and its web under the concentrated
// force, EN 1993-1-5, 6), which is the purlin's own design.
#include <algorithm>
#include <cmath>

#include "platform/velbrack/kernel/steel_rules.h"
#include "platform/velbrack/kernel/unbounded.h"
#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"
#include "platform/velbrack/session_h8_model.h"

namespace vlbk {

namespace {

// The engine beam of the purlin and the width of the rafters on it.
struct PurlinOf {
    int beam = -1;
    double rafterWidth = 0;
};

PurlinOf Purlin(const Session& s) {
    if (s.type == 81 && s.roof.purlin) return {2, std::min(BeamOf(s, 0).b, BeamOf(s, 1).b)};
    if (s.type == 83) return {9, BeamOf(s, 8).b};
    return {};
}

// The profile given for that beam, or nullptr.
const RoofProfile* ProfileOf(const Session& s, int beam) {
    const RoofProfile& p = s.roof.profile;
    return p.given && p.beam == beam && beam >= 0 ? &p : nullptr;
}

}  // namespace

double RoofFlange::Utilisation() const {
    return std::max(relSigma, relTau);
}

const RoofFlange& RoofResult::Flange() const {
    return notch[1].flange.Utilisation() > notch[0].flange.Utilisation() ? notch[1].flange : notch[0].flange;
}

RoofFlangeStrip RoofFlangeStripOf(const Session& s) {
    RoofFlangeStrip r;
    const PurlinOf p = Purlin(s);
    if (p.beam < 0) return r;
    const MemberValues purlin = BeamOf(s, p.beam);
    if (!purlin.Steel()) return r;
    r.steel = true;
    const RoofProfile* profile = ProfileOf(s, p.beam);
    if (!profile || !(profile->to > 0) || !(purlin.b > 0) || !(p.rafterWidth > 0)) return r;
    r.thickness = profile->to;
    r.lever = std::max((purlin.b - profile->ts) / 2, 0.0);
    r.width = p.rafterWidth;
    r.area = r.width * r.thickness;
    r.modulus = r.width * r.thickness * r.thickness / 6;
    r.inertia = r.width * r.thickness * r.thickness * r.thickness / 12;
    MemberValues thick = purlin;
    thick.ssd[kFy] = SteelYieldForThickness(purlin.ssd[kFy], 10 * r.thickness);
    r.fyd = DesignStrength(thick, kFy, FactorsOf(thick, s.norm, s.nad, s.serviceIndex, 0));
    r.fvd = r.fyd / std::sqrt(3.0);
    r.known = r.fyd > 0 && std::isfinite(r.fyd);
    return r;
}

RoofFlange RoofFlangeOf(const RoofFlangeStrip& k, double seat, double av, double ah) {
    RoofFlange r;
    if (!k.steel) return r;
    r.v = std::max(av, 0.0);
    r.h = std::max(ah, 0.0);
    if (!k.known) {
        // nothing to check it with: never verified
        r.sigma = r.tau = r.relSigma = r.relTau = kInf;
        return r;
    }
    const double s = std::max(seat, 0.0), l = k.lever;
    const double e = s > l ? l * l / (2 * s) : l - s / 2;
    r.m = r.v * e;
    // the whole seat's force shears the root, as the document states it (on the safe side)
    const PlateCheck c = SteelPlate(r.h, r.m / 100, r.v, k.area, k.modulus, k.area, k.fyd, k.fvd);
    r.sigma = c.sigma;
    r.tau = c.tau;
    r.relSigma = c.sigmaUtilisation;
    r.relTau = c.tauUtilisation;
    return r;
}

double RoofFaceContact(const Session& s, const MemberValues& purlin) {
    if (!purlin.Steel()) return kInf;
    const RoofProfile* profile = ProfileOf(s, Purlin(s).beam);
    return profile && profile->to > 0 ? profile->to : kInf;
}

}  // namespace vlbk
