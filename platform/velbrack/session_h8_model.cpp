#include "platform/velbrack/session_h8_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/velbrack/kernel/axial_rules.h"
#include "platform/velbrack/kernel/group_design.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/member_rules.h"
#include "platform/velbrack/kernel/statics.h"
#include "platform/velbrack/kernel/steel_rules.h"
#include "platform/velbrack/kernel/unbounded.h"
#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"

namespace vlbk {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// The load call of a ridge on a purlin (the other roof calls are told apart by the session type).
enum RoofCall { kRidgePurlin = 810 };

// The pitch of a rafter folded into 0..π/2.
double Pitch(const MemberValues& rafter) {
    return FoldedToRightAngle(rafter.angle);
}

// EN 1995-1-1, 2.3.2.1 (eq. 2.6): k_mod of a joint of two members.
double JointKmod(const Session& s, const GroupDefinition& g, int loadClass) {
    const MemberFactors f1 = FactorsOf(g.member1, s.norm, s.nad, s.serviceIndex, loadClass);
    const MemberFactors f2 = FactorsOf(g.member2, s.norm, s.nad, s.serviceIndex, loadClass);
    return JointModificationFactor(f1.kmod, g.member1.Steel(), f2.kmod, g.member2.Steel());
}

// The group the engine checks after the design of its mode (0 spacings, 1 counts, 2 diameter)
// over every load case; in verification the group as given.
GroupDefinition DesignedGroup(const Session& s, const GroupDefinition& g, int group, int mode,
                              const std::vector<GroupLoad>& loads) {
    if (s.roof.verify || loads.empty()) return g;
    if (mode == 0) return DesignSpacings(g, loads).group;
    if (mode == 1) {
        const double height = std::min(g.member1.Steel() ? g.member2.h : g.member1.h, g.member2.h);
        return DesignCounts(g, loads, std::max(1, RowsThatFit(height, g.ars, g.aus)),
                            RowLimit(KindOfEngineType(g.fastener.type), g.fastener.d, g.norm))
            .group;
    }
    const auto it = s.groups.find(group);
    if (it == s.groups.end() || it->second.candidates.empty()) return g;
    return DesignDiameter(g, it->second.candidates, loads).group;
}

// --- birdsmouth ---------------------------------------------------------------------------

struct NotchGeometry {
    double seat = 0, face = 0;
};

// The face bears on a steel purlin's flange edge alone. The seat runs from the purlin's edge
// inwards, at most seatLimit: the purlin's width under a single rafter, at a ridge only up to the
// ridge axis, where the two rafters butt.
NotchGeometry GeometryOf(const Session& s, const MemberValues& rafter, const MemberValues& purlin, double t,
                         double seatLimit) {
    const double a = Pitch(rafter);
    const double sn = std::sin(a), cs = std::cos(a);
    NotchGeometry g;
    g.seat = sn > 1e-9 ? std::min(t / sn, seatLimit) : seatLimit;
    g.face = std::min(cs > 1e-9 ? std::min(t / cs, rafter.h) : rafter.h, RoofFaceContact(s, purlin));
    if (t <= 0) g = {};
    return g;
}

struct BearingChecks {
    std::array<double, 8> stresses{};
    std::array<double, 4> areas{};
    double Largest() const { return std::max({stresses[0], stresses[2], stresses[4], stresses[6]}); }
};

// The four bearings of a birdsmouth of depth t under the vertical force av and the horizontal
// force ah (both pressing when positive): the seat and the face on the rafter at an angle to
// its grain (EN 1995-1-1, 6.2.2, eq. 6.16), on the purlin perpendicular to its grain (6.1.5,
// eq. 6.3, 6.4; the seat on the purlin's top with k_c,90 of a discrete load, the face on its side
// with k_c,90 = 1). A steel purlin's flange is checked with the notch (session_h8_flange.cpp).
BearingChecks Bearings(const Session& s, const MemberValues& rafter, const MemberValues& purlin, double t,
                       double seatLimit, double av, double ah, int loadClass) {
    BearingChecks c;
    const NotchGeometry g = GeometryOf(s, rafter, purlin, t, seatLimit);
    const double a = Pitch(rafter);
    const MemberFactors fr = FactorsOf(rafter, s.norm, s.nad, s.serviceIndex, loadClass);
    const double fc0 = DesignStrength(rafter, kFc0, fr), fc90 = DesignStrength(rafter, kFc90, fr);
    const double fSeat = CompressionAtAngle(fc0, fc90, 1.0, kHalfPi - a);
    const double fFace = CompressionAtAngle(fc0, fc90, 1.0, a);
    const double v = std::max(av, 0.0), h = std::max(ah, 0.0);
    c.areas[0] = rafter.b * g.seat;
    c.areas[1] = rafter.b * g.face;
    const Bearing rv = CompressionPerpendicular(v, c.areas[0], 1.0, fSeat);
    const Bearing rh = CompressionPerpendicular(h, c.areas[1], 1.0, fFace);
    c.stresses[0] = v > 0 ? rv.utilisation : 0;
    c.stresses[1] = fSeat;
    c.stresses[4] = h > 0 ? rh.utilisation : 0;
    c.stresses[5] = fFace;
    if (!purlin.Steel()) {
        const MemberFactors fp = FactorsOf(purlin, s.norm, s.nad, s.serviceIndex, loadClass);
        const double fp90 = DesignStrength(purlin, kFc90, fp);
        const double lef = EffectiveContactLength(rafter.b, 3.0, 3.0);
        // the next rafter is taken at least 2h of the purlin away
        const double kSeat = CompressionPerpendicularFactor(
            purlin.Class(), SupportKind::Discrete, std::numeric_limits<double>::max(), purlin.h, rafter.b);
        c.areas[2] = g.seat * lef;
        c.areas[3] = g.face * lef;
        const Bearing pv = CompressionPerpendicular(v, c.areas[2], kSeat, fp90);
        const Bearing ph = CompressionPerpendicular(h, c.areas[3], 1.0, fp90);
        c.stresses[2] = v > 0 ? pv.utilisation : 0;
        c.stresses[3] = kSeat * fp90;
        c.stresses[6] = h > 0 ? ph.utilisation : 0;
        c.stresses[7] = fp90;
    }
    return c;
}

// The depth at which the governing bearing is just fully used [cm]: the bearings grow with the
// depth until the seat covers the purlin and the face the rafter; the rafter's height when
// even that is not enough.
double RequiredDepth(const Session& s, const MemberValues& rafter, const MemberValues& purlin,
                     double seatLimit, double av, double ah, int loadClass) {
    if (std::max(av, 0.0) == 0 && std::max(ah, 0.0) == 0) return 0;
    double lo = 0, hi = rafter.h;
    if (!(hi > 0) || Bearings(s, rafter, purlin, hi, seatLimit, av, ah, loadClass).Largest() > 1)
        return std::max(hi, 0.0);
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        (Bearings(s, rafter, purlin, mid, seatLimit, av, ah, loadClass).Largest() > 1 ? lo : hi) = mid;
    }
    return hi;
}

struct NotchLoad {
    double n = 0, q = 0, m = 0, av = 0, ah = 0;
    int loadClass = 0;
};

// A birdsmouth's place on its purlin: the longest seat the geometry gives it, and +1 for a
// bearing right of the purlin's axis, -1 left of it.
struct NotchPlace {
    double seatLimit = 0;
    double side = 1;
};

// The birdsmouth of depth t in one load case: bearings, the rafter's net section under N and M
// (EN 1995-1-1, 6.2.3, 6.2.4) and its shear with k_cr (6.1.7) against k_v of a notch on the
// supported side (6.5.2, eq. 6.60, 6.62, the reaction at the middle of the seat), and the
// purlin's torsion from the bearing forces' eccentricity to its axis (statics).
RoofNotch NotchOf(const Session& s, const MemberValues& rafter, const MemberValues& purlin, double t,
                  bool designed, const NotchLoad& c, const NotchPlace& place) {
    RoofNotch r;
    r.designed = designed ? 1 : 0;
    // a design reports the depth it cuts, the same in every case; a verification what each needs
    r.required = designed ? t : RequiredDepth(s, rafter, purlin, place.seatLimit, c.av, c.ah, c.loadClass);
    const BearingChecks b = Bearings(s, rafter, purlin, t, place.seatLimit, c.av, c.ah, c.loadClass);
    r.stresses = b.stresses;
    r.areas = b.areas;
    const NotchGeometry g = GeometryOf(s, rafter, purlin, t, place.seatLimit);
    r.seat = g.seat;
    r.hn = std::max(rafter.h - t, 0.0);
    r.an = rafter.b * r.hn;
    r.in = rafter.b * r.hn * r.hn * r.hn / 12;
    r.wn = rafter.b * r.hn * r.hn / 6;
    const MemberFactors f = FactorsOf(rafter, s.norm, s.nad, s.serviceIndex, c.loadClass);
    const double sn = AxialStress(c.n, r.an);
    r.sigmaM = BendingStress(std::fabs(c.m), r.wn);
    r.relSigma = InteractionNM(sn, r.sigmaM, DesignStrength(rafter, kFt0, f), DesignStrength(rafter, kFc0, f),
                               DesignStrength(rafter, kFm, f));
    r.tau = ShearStress(c.q, rafter.b, r.hn, CrackFactorOf(rafter, s.norm, s.nad, s.noKcr));
    const double kv =
        rafter.h > 0 ? NotchFactor(rafter.Class(), rafter.h * 10, r.hn / rafter.h, g.seat * 5, 0, true) : 1.0;
    r.relTau = Utilisation(r.tau, kv * DesignStrength(rafter, kFv, f));
    const double e = std::max(purlin.b / 2 - g.seat / 2, 0.0);
    const double z = purlin.h / 2 - g.face / 2;
    r.torsion = place.side * (std::max(c.av, 0.0) * e - std::max(c.ah, 0.0) * z) / 100;
    return r;
}

// The depth of each birdsmouth: as given in verification, else the largest required over the
// load cases, so that one depth serves them all, up to the next mm: the depth that is cut and
// printed, at which every case is evaluated.
double DepthFor(const Session& s, const MemberValues& rafter, const MemberValues& purlin, double seatLimit,
                double given, const std::vector<NotchLoad>& loads) {
    if (s.roof.verify) return given;
    double t = 0;
    for (const NotchLoad& c : loads)
        t = std::max(t, RequiredDepth(s, rafter, purlin, seatLimit, c.av, c.ah, c.loadClass));
    return std::isfinite(t) ? std::ceil(10 * t - 1e-9) / 10 : t;
}

// The notch `index` of depth t (the given or designed one) in every load case.
void NotchSets(Session& s, const MemberValues& rafter, const MemberValues& purlin, int index, double t,
               const std::vector<NotchLoad>& loads, const NotchPlace& place) {
    if (!s.roof.verify && t >= rafter.h && rafter.h > 0)
        s.calcNotes.push_back("a birdsmouth as deep as the rafter does not carry the bearing forces");
    const RoofFlangeStrip strip = RoofFlangeStripOf(s);
    if (strip.steel && !strip.known)
        s.calcNotes.push_back(
            "the steel purlin's flange has no profile, thickness or strength: not verified");
    for (std::size_t i = 0; i < loads.size(); ++i) {
        ResultSet& set = s.sets[i + 1];
        RoofNotch& n = set.roof.notch[static_cast<std::size_t>(index)];
        n = NotchOf(s, rafter, purlin, t, !s.roof.verify, loads[i], place);
        n.flange = RoofFlangeOf(strip, n.seat, loads[i].av, loads[i].ah);
        set.roof.loadClass = loads[i].loadClass;
        set.utilisation =
            std::max(set.utilisation, set.roof.notch[static_cast<std::size_t>(index)].Utilisation());
    }
}

// The ridge axis's distance from the purlin's left upper corner [cm] as the ridge is drawn: the
// purlin's upper corners lie in the notches (depths tl, tr square to the rafters above their
// lower edges) and the rafters' plumb cuts butt on the axis; b/2 for rafters and notches alike.
double RidgeAxisFromLeft(const MemberValues& left, const MemberValues& right, double b, double tl,
                         double tr) {
    const double al = Pitch(left), ar = Pitch(right);
    const double sl = std::sin(al), sr = std::sin(ar), tanl = std::tan(al), tanr = std::tan(ar);
    if (!(sl > 1e-9 && sr > 1e-9 && tanl < 1e9 && tanr < 1e9)) return b / 2;
    const double depth = (b - tl / sl - tr / sr + left.h / sl + right.h / sr) / (1 / tanl + 1 / tanr);
    const double x = tl / sl + depth / tanl - left.h / sl;
    return std::isfinite(x) ? std::clamp(x, 0.0, b) : b / 2;
}

// Both birdsmouths of a ridge on its purlin: each seat ends on the ridge axis, so the two rafters
// never bear on the same part of the purlin's top (EN 1995-1-1, 6.1.5: each force on its own
// contact area). A design cuts each depth for the seats the designed depths leave.
void RidgeNotches(Session& s, const MemberValues& left, const MemberValues& right, const MemberValues& purlin,
                  const std::array<std::vector<NotchLoad>, 2>& sides) {
    const double b = purlin.b;
    double tl = s.roof.depth[1], tr = s.roof.depth[0];
    double x = RidgeAxisFromLeft(left, right, b, tl, tr);
    if (!s.roof.verify) {
        x = b / 2;
        for (int round = 0; round < 8; ++round) {
            tl = DepthFor(s, left, purlin, x, tl, sides[1]);
            tr = DepthFor(s, right, purlin, b - x, tr, sides[0]);
            const double next = RidgeAxisFromLeft(left, right, b, tl, tr);
            const bool settled = std::fabs(next - x) < 1e-9;
            x = next;
            if (settled) break;
        }
    }
    NotchSets(s, left, purlin, 1, tl, sides[1], {x, -1});
    NotchSets(s, right, purlin, 0, tr, sides[0], {b - x, +1});
}

// --- fastener groups ----------------------------------------------------------------------

struct GroupCase {
    GroupLoad load;  // in the middle member's axes
    int loadClass = 0;
    // The side members' forces in their own axes where those are turned to the middle member's;
    // two where the sense of the turn is not known: each net-section check takes the worse.
    std::vector<MemberForces> side;
};

// Statics: a member's normal force N (along its axis) and shear Q turned by the angle `turn`
// into the axes of another member (at α = the pitch, the horizontal and the vertical force).
MemberForces Turned(double n, double q, double m, double turn) {
    return {n * std::cos(turn) + q * std::sin(turn), m, q * std::cos(turn) - n * std::sin(turn)};
}

std::array<double, 2> HorizontalVertical(double n, double q, double alpha) {
    const MemberForces f = Turned(n, q, 0, alpha);
    return {f.n, f.v};
}

// The side members' net sections under their own forces (EN 1995-1-1, 6.1.2, 6.1.4, 6.1.7,
// 6.2.3, 6.2.4; a steel strap EN 1993-1-1, 6.2.1, 6.2.6), the middle member's under the group's.
void SetSideStresses(const Session& s, GroupResult& r, const GroupCase& c) {
    const MemberForces middle{c.load.n, c.load.m, c.load.v};
    bool first = true;
    const GroupResult given = r;
    for (const MemberForces& f : c.side) {
        GroupResult x = given;
        SetNetStresses(s, x, f, middle, c.loadClass);
        if (first || x.sideRelSigma > r.sideRelSigma) {
            r.sideSigma = x.sideSigma;
            r.sideRelSigma = x.sideRelSigma;
        }
        if (first || x.sideRelTau > r.sideRelTau) {
            r.sideTau = x.sideTau;
            r.sideRelTau = x.sideRelTau;
        }
        first = false;
    }
}

// Group `group` with its two members checked in every case after the design of its mode.
void GroupSets(Session& s, int group, const MemberValues& member1, const MemberValues& member2, int mode,
               std::vector<GroupCase> cases) {
    GroupDefinition g = DefinitionOf(s, group);
    g.member1 = member1;
    g.member2 = member2;
    std::vector<GroupLoad> loads;
    for (GroupCase& c : cases) {
        c.load.kmod = JointKmod(s, g, c.loadClass);
        loads.push_back(c.load);
    }
    const GroupDefinition used = DesignedGroup(s, g, group, mode, loads);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ResultSet& set = s.sets[i + 1];
        GroupResult r = GroupResultOf(s, used, cases[i].load, cases[i].loadClass);
        SetSideStresses(s, r, cases[i]);
        set.utilisation = std::max({set.utilisation, r.check.utilisation, r.sideRelSigma, r.sideRelTau,
                                    r.middleRelSigma, r.middleRelTau});
        set.groups[group] = std::move(r);
    }
}

// Notes each load case that came by another load call than the detail's own.
void NoteOtherCalls(Session& s, int call, const char* name, const char* taken) {
    for (std::size_t k = 0; k < s.loads.size(); ++k)
        if (s.loads[k].call != call) NoteOtherLoadCall(s, k, name, taken);
}

// N and Q at the ridge are the left rafter's, along and across its grain; the strap (member 1 of
// the group) takes the same force turned by the rafter's slope to it. Both signs are known, so
// each member gets the geometric angle of the force to its own grain (EN 1995-1-1, 8.5.1.1,
// eq. 8.31), not the group's rule for forces given in the axes of the member without slope.
GrainAngles RidgeGrainAngles(double n, double q, double slope) {
    const double toRafter = std::atan2(q, n);
    const double rafter = FoldedToRightAngle(toRafter), strap = FoldedToRightAngle(toRafter - slope);
    return {strap, strap, rafter, rafter};
}

void CalculateRidge(Session& s) {
    for (std::size_t k = 0; k < s.loads.size(); ++k)
        if (s.loads[k].call != 81 && s.loads[k].call != kRidgePurlin)
            NoteOtherLoadCall(s, k, "RIDGE_SetLoadcase", "its first values taken as the ridge's");
    const MemberValues left = BeamOf(s, 0), right = BeamOf(s, 1), third = BeamOf(s, 2);
    if (s.roof.purlin) {
        std::array<std::vector<NotchLoad>, 2> sides;
        for (const LoadCase& lc : s.loads) {
            const bool withPurlin = lc.call == kRidgePurlin;
            const auto& v = lc.values;
            sides[1].push_back({v[0], v[1], 0, withPurlin ? v[3] : 0, withPurlin ? v[2] : 0, lc.loadClass});
            sides[0].push_back({withPurlin ? v[4] : 0, withPurlin ? v[5] : 0, 0, withPurlin ? v[7] : 0,
                                withPurlin ? v[6] : 0, lc.loadClass});
        }
        RidgeNotches(s, left, right, third, sides);
        return;
    }
    const double alpha = Pitch(left);
    std::vector<GroupCase> cases;
    for (std::size_t i = 0; i < s.loads.size(); ++i) {
        const LoadCase& lc = s.loads[i];
        GroupCase c;
        c.load.n = lc.values[0];
        c.load.v = lc.values[1];
        c.load.angles = RidgeGrainAngles(lc.values[0], lc.values[1], alpha - Pitch(third));
        // the strap carries the ridge's force at its section in its own axes
        c.side = {Turned(lc.values[0], lc.values[1], 0, alpha - Pitch(third))};
        c.loadClass = lc.loadClass;
        cases.push_back(c);
        RoofResult& r = s.sets[i + 1].roof;
        const auto hv = HorizontalVertical(lc.values[0], lc.values[1], alpha);
        r.forces = {hv[0], hv[1], std::hypot(hv[0], hv[1])};
        r.loadClass = lc.loadClass;
    }
    GroupSets(s, 0, third, left, s.roof.groupMode0, cases);
    for (std::size_t i = 0; i < s.loads.size(); ++i) {
        ResultSet& set = s.sets[i + 1];
        const GroupResult& g = set.groups[0];
        set.roof.angles = {g.check.angles.member2, std::atan2(set.roof.forces[1], set.roof.forces[0]),
                           g.check.angles.member1};
    }
}

// N and Q of a collar-beam joint's rafter side are the rafter's, along and across its grain: the
// rafter's angle is that of the force to its own grain, the plates' (or the two-piece collar
// beam's) that of the same force turned by the slope between them. Whether the rafter rises to
// the left or to the right is not told, so of the two senses of the turn the plates take the
// angle nearer the right angle, the lower embedment (EN 1995-1-1, 8.5.1.1, eq. 8.31).
GrainAngles RafterSideGrainAngles(double n, double q, double slope) {
    const double rafter = std::atan2(std::fabs(q), std::fabs(n));
    const double side = std::max(FoldedToRightAngle(rafter + slope), FoldedToRightAngle(rafter - slope));
    return {side, side, rafter, rafter};
}

void CalculateCollar(Session& s) {
    NoteOtherCalls(s, 82, "COLLAR_SetLoadcase", "its first five values taken as N, Q, M, Nk, Qk");
    const MemberValues rafter = BeamOf(s, 5), collar = BeamOf(s, 6), plates = BeamOf(s, 7);
    const bool plated = s.roof.teile == 0;
    const double slope = Pitch(rafter) - Pitch(plated ? plates : collar);
    std::vector<GroupCase> rafterSide, collarSide;
    for (std::size_t i = 0; i < s.loads.size(); ++i) {
        const auto& v = s.loads[i].values;
        GroupCase a, b;
        a.load.n = v[0];
        a.load.v = v[1];
        a.load.m = v[2];
        // a moment leaves the group's rule (the right angle to both)
        if (v[2] == 0) a.load.angles = RafterSideGrainAngles(v[0], v[1], slope);
        if (slope != 0) a.side = {Turned(v[0], v[1], v[2], slope), Turned(v[0], v[1], v[2], -slope)};
        b.load.n = v[3];
        b.load.v = v[4];
        a.loadClass = b.loadClass = s.loads[i].loadClass;
        rafterSide.push_back(a);
        collarSide.push_back(b);
        RoofResult& r = s.sets[i + 1].roof;
        r.forces = {std::hypot(v[0], v[1]), std::hypot(v[3], v[4]), 0};
        r.loadClass = s.loads[i].loadClass;
    }
    GroupSets(s, 1, plated ? plates : collar, rafter, s.roof.groupMode0, rafterSide);
    // the rafter's moment is shared by the lever arms of the rafter side's fasteners
    for (std::size_t i = 0; i < s.loads.size(); ++i)
        if (rafterSide[i].load.m != 0 && s.sets[i + 1].groups[1].check.singleForces &&
            std::isinf(s.sets[i + 1].groups[1].check.force))
            s.calcNotes.push_back("case " + std::to_string(i + 1) +
                                  ": the rafter side's fasteners have no lever arm for the moment M");
    if (plated) {
        GroupSets(s, 2, plates, collar, s.roof.groupMode1, collarSide);
    } else if (s.groups.count(2)) {
        s.calcNotes.push_back(
            "a collar beam without side plates has one fastener group: group 2 not checked");
    }
    for (std::size_t i = 0; i < s.loads.size(); ++i) {
        ResultSet& set = s.sets[i + 1];
        const GroupResult& g1 = set.groups[1];
        set.roof.angles = {g1.check.angles.member2, g1.check.angles.member1,
                           plated ? set.groups[2].check.angles.member2 : 0.0};
    }
}

void CalculateRecess(Session& s) {
    NoteOtherCalls(s, 83, "RECESS_SetLoadcase", "its first five values taken as N, Q, M, A, Ah");
    std::vector<NotchLoad> loads;
    for (const LoadCase& lc : s.loads) {
        const auto& v = lc.values;
        loads.push_back({v[0], v[1], v[2], v[3], v[4], lc.loadClass});
    }
    const MemberValues rafter = BeamOf(s, 8), purlin = BeamOf(s, 9);
    // a single rafter may seat on the purlin's whole width
    const NotchPlace place{purlin.b, +1};
    NotchSets(s, rafter, purlin, 0, DepthFor(s, rafter, purlin, place.seatLimit, s.roof.depth[0], loads),
              loads, place);
}

// --- rafter foot --------------------------------------------------------------------------

struct FootCase {
    double n = 0, q = 0, m = 0;
    int loadClass = 0;
};

// The rafter foot with the bolt `f` in one load case. The rafter's horizontal thrust H
// (statics) shears the bolts between cleat (or rafter) and foot purlin (EN 1995-1-1, 8.2.2,
// one shear plane, with 8.5.1); with a cleat the rafter's cut of depth tv bears on it at an
// angle to the grain (6.2.2), and the thrust at ho − tv/2 above the purlin tips the cleat about
// its edge: the far bolt, a1 + a2 from it, takes V = H e_N / (a1 + a2 − x/2), x the depth of
// the compression block under the edge (6.1.5), V limited by the bolt (EN 1993-1-8 Table 3.4,
// γ_M2) and by the washer's bearing (EN 1995-1-1, 8.5.2(2)); the cleat is bent and sheared at
// the purlin's top (6.1.6, 6.1.7) and the rafter's notched end carries N, M (6.2.3, 6.2.4) and
// Q (6.1.7, 6.5.2).
RoofFoot FootOf(const Session& s, const GroupDefinition& group, const FootCase& c) {
    RoofFoot r;
    const RoofSetup& k = s.roof;
    const MemberValues rafter = BeamOf(s, 3), purlin = BeamOf(s, 4);
    const double alpha = Pitch(rafter);
    const double h = std::fabs(HorizontalVertical(c.n, c.q, alpha)[0]);
    const MemberFactors fr = FactorsOf(rafter, s.norm, s.nad, s.serviceIndex, c.loadClass);
    const MemberFactors fp = FactorsOf(purlin, s.norm, s.nad, s.serviceIndex, c.loadClass);
    GroupLoad load;
    load.n = h;
    load.angles = GrainAngles{k.cleat ? kHalfPi : alpha, 0, kHalfPi, 0};
    load.kmod = JointKmod(s, group, c.loadClass);
    const GroupCheck shear = EvaluateGroup(group, load);
    r.diameter = group.fastener.text.empty() ? CatalogueDiameterText(group.fastener) : group.fastener.text;
    r.bolts = group.anzF * std::max(group.anzS, 1);
    // a group the kernel could not check (unknown type, no diameter) is never verified; a cleat
    // let in without a top above its cut (ho 0) has the cut carry the thrust, its bolts pass
    // no cleat in shear: that check does not apply (0), as the foot's results leave it out
    if (k.cleat && k.ho == 0)
        r.relShear = 0;
    else
        r.relShear = shear.status == 0 ? shear.utilisation : std::numeric_limits<double>::infinity();
    const double d = group.fastener.d;
    if (k.cleat) {
        const double fc = CompressionAtAngle(DesignStrength(rafter, kFc0, fr),
                                             DesignStrength(rafter, kFc90, fr), 1.0, alpha);
        r.cleat[0] = Utilisation(10 * h, rafter.b * fc);
        const double eN = std::max(k.ho - k.tv / 2, 0.0);
        const double fp90 = DesignStrength(purlin, kFc90, fp);
        double x = 0, v = 0;
        for (int it = 0; it < 30; ++it) {
            const double lever = k.a1 + k.a2 - x / 2;
            v = lever > 0 ? h * eN / lever : std::numeric_limits<double>::infinity();
            x = Utilisation(10 * v, rafter.b * fp90);
            if (!std::isfinite(x)) break;
        }
        r.leverReduction = x / 2;
        // the bolt pulled by the lever: its steel (EN 1993-1-8, Table 3.4) or the rafter under
        // its washer (EN 1995-1-1, 8.5.2(2)), each by the kernel's design rule
        const double washer = RoundWasherArea(d);
        const double bearingRk = WasherBearingCapacity(rafter.ssd[kFc90], washer);
        const double steelRk = BoltTensionCapacity(GradeTensileStrength(group.grade), BoltStressArea(d));
        r.relTension =
            Utilisation(v * 1000, AxialDesignResistance(bearingRk, steelRk, fr.kmod, s.norm, s.nad));
        r.washerArea = washer / 100;
        r.relWasher = Utilisation(v * 1000, AxialDesignResistance(bearingRk, kInf, fr.kmod, s.norm, s.nad));
        const Section cs =
            RectangleWithHoles(rafter.b, k.l, (d + 1) / 10, {k.a1 - k.l / 2, k.a1 + k.a2 - k.l / 2});
        const double moment = h * eN / 100;
        const double sigma = BendingStress(moment, cs.modulus);
        const double tau = ShearStress(h, rafter.b, cs.width, CrackFactorOf(rafter, s.norm, s.nad, s.noKcr));
        r.cleat[1] = cs.area;
        r.cleat[2] = cs.inertia;
        r.cleat[3] = cs.modulus;
        r.cleat[4] = moment;
        r.cleat[5] = sigma;
        r.cleat[6] = tau;
        r.cleat[7] = Utilisation(sigma, DesignStrength(rafter, kFm, fr));
        r.cleat[8] = Utilisation(tau, DesignStrength(rafter, kFv, fr));
    }
    const double t = k.cleat ? k.tv : 0.0;
    const double hn = std::max(rafter.h - t, 0.0);
    const double an = rafter.b * hn, wn = rafter.b * hn * hn / 6;
    const double sn = AxialStress(c.n, an), sm = BendingStress(std::fabs(c.m), wn);
    const double tau = ShearStress(c.q, rafter.b, hn, CrackFactorOf(rafter, s.norm, s.nad, s.noKcr));
    const double kv =
        rafter.h > 0 ? NotchFactor(rafter.Class(), rafter.h * 10, hn / rafter.h, 0, 0, t > 0) : 1.0;
    r.rafter = {an,
                rafter.b * hn * hn * hn / 12,
                wn,
                sm,
                tau,
                InteractionNM(sn, sm, DesignStrength(rafter, kFt0, fr), DesignStrength(rafter, kFc0, fr),
                              DesignStrength(rafter, kFm, fr)),
                Utilisation(tau, kv * DesignStrength(rafter, kFv, fr))};
    return r;
}

// Whether the cleat's bolt keeps its distances as a verification's input check holds them
// (EN 1995-1-1, Table 8.4, the force along the grain): its edge distance a4 on either side of
// the rafter's width, the end distance a3,t within the cleat's a1 and the spacing a1 within
// its a2 [cm].
bool FootBoltFits(const GroupDefinition& bolt, double rafterWidth, const RoofSetup& k) {
    GroupDefinition along = bolt;
    along.member1.angle = along.member2.angle = 0;
    GroupLoad load;
    load.n = 1;
    const MinimumDistances m = MinimumDistancesOf(along, load);
    constexpr double kTolerance = 1e-9;
    return m.status == 0 && 2 * m.ars <= rafterWidth + kTolerance && m.arp <= k.a1 + kTolerance &&
           m.aup <= k.a2 + kTolerance;
}

void CalculateFoot(Session& s) {
    const RoofSetup& k = s.roof;
    std::vector<FootCase> cases;
    NoteOtherCalls(s, 2, "SetLoadcase2", "its first three values taken as N, Q, M");
    for (std::size_t i = 0; i < s.loads.size(); ++i) {
        const LoadCase& lc = s.loads[i];
        cases.push_back({lc.values[0], lc.values[1], lc.values[2], lc.loadClass});
    }
    if (!k.geometrySet) s.calcNotes.push_back("BASE_SetGeometryCleat was not called: no cleat geometry");
    GroupDefinition g = DefinitionOf(s, 0);
    MemberValues head = BeamOf(s, 3), purlin = BeamOf(s, 4);
    // the bolts pass the cleat (or the rafter) over ho and the purlin over its height
    head.b = k.ho;
    head.h = k.cleat ? k.l : head.h;
    std::swap(purlin.b, purlin.h);
    g.member1 = head;
    g.member2 = purlin;
    g.aup = k.a2;
    g.arp = k.a1;
    auto runAll = [&](const GroupDefinition& def, double* worst) {
        std::vector<RoofFoot> feet;
        *worst = 0;
        for (const FootCase& c : cases) {
            feet.push_back(FootOf(s, def, c));
            *worst = std::max(*worst, feet.back().Utilisation(k.tv));
        }
        return feet;
    };
    double worst = 0;
    std::vector<RoofFoot> feet;
    const auto it = s.groups.find(0);
    if (!k.verify && it != s.groups.end() && !it->second.candidates.empty()) {
        // the first bolt of the list that fits the cleat and carries every case; otherwise the
        // largest that fits (the input check holds the smallest to the cleat)
        bool tried = false;
        for (const FastenerChoice& f : it->second.candidates) {
            GroupDefinition trial = g;
            // a candidate is a diameter of the group's own type
            trial.fastener = f;
            trial.fastener.type = g.fastener.type;
            if (tried && !FootBoltFits(trial, BeamOf(s, 3).b, k)) continue;
            tried = true;
            feet = runAll(trial, &worst);
            if (worst <= 1) break;
        }
    } else {
        feet = runAll(g, &worst);
    }
    for (std::size_t i = 0; i < feet.size(); ++i) {
        ResultSet& set = s.sets[i + 1];
        set.roof.foot = feet[i];
        set.roof.loadClass = cases[i].loadClass;
        set.utilisation = std::max(set.utilisation, feet[i].Utilisation(k.tv));
    }
}

}  // namespace

double RoofNotch::Utilisation() const {
    return std::max({stresses[0], stresses[2], stresses[4], stresses[6], relSigma, relTau, flange.relSigma,
                     flange.relTau});
}

double RoofFoot::RelCut(double tv) const {
    return tv > 0 ? cleat[0] / tv : 0.0;
}

double RoofFoot::Utilisation(double tv) const {
    return std::max({relTension, relShear, relWasher, RelCut(tv), cleat[7], cleat[8], rafter[5], rafter[6]});
}

std::string RoofRulesText(int type) {
    std::string r = "rules: k_mod EN 1995-1-1 3.1.3 Table 3.1 (joint 2.3.2.1 eq. 2.6), γ_M 2.4.1 Table 2.3; ";
    if (type == 81 || type == 83)
        r +=
            "birdsmouth: compression at an angle to the grain 6.2.2 (eq. 6.16) on the rafter's seat and "
            "face, "
            "compression perpendicular to the grain 6.1.5 (eq. 6.3, 6.4) on the purlin; the notched rafter's "
            "net section 6.2.3, 6.2.4 and shear 6.1.7 with k_cr and k_v of 6.5.2 (eq. 6.62); the purlin's "
            "torsion from the eccentric bearing forces (statics); a steel purlin's top flange under the seat "
            "as a strip of the rafter's width cantilevered from the web's face, EN 1993-1-1 6.2.1(7) (eq. "
            "6.1, "
            "elastic) and 6.2.6 (eq. 6.19) with f_y of Table 3.1 and γ_M0 of 6.1, the face bearing on the "
            "flange's edge\n"
            "beyond this stand-in: the load's spread along a steel purlin (EN 1993-1-8 6.2.4) and its "
            "plastic moment (6.2.5) are left out, on the safe side; the purlin itself is not checked\n";
    if (type == 81 || type == 82)
        r += "fasteners 8.2.2 (eq. 8.7, two shear planes) with the embedment 8.3.1, 8.5.1, the effective "
             "number 8.3.1.1(8), 8.5.1.1(4) and spacings Tables 8.2-8.5; net sections of straps, plates, "
             "rafter and collar beam 6.1.2, 6.1.4, 6.1.6, 6.2.3, 6.2.4, shear 6.1.7 with k_cr\n";
    if (type == 84)
        r += "bolts between cleat and foot purlin 8.2.2 (eq. 8.6, one shear plane); the cut on the cleat "
             "6.2.2 "
             "(eq. 6.16); the bolt in tension EN 1993-1-8 Table 3.4 (γ_M2 = 1.25) and its washer 8.5.2(2); "
             "the "
             "compression block under the cleat's edge 6.1.5; cleat and notched rafter 6.1.6, 6.1.7, 6.2.3, "
             "6.2.4, 6.5.2\n";
    return r;
}

std::array<double, 2> RoofTorsion(Session& s, int loadClass) {
    EnsureCalculated(s);
    std::array<double, 2> r{};
    bool any = false;
    for (std::size_t i = 1; i < s.sets.size(); ++i) {
        const RoofResult& x = s.sets[i].roof;
        if (x.loadClass != loadClass) continue;
        const double t = x.notch[0].torsion + x.notch[1].torsion;
        r = any ? std::array<double, 2>{std::max(r[0], t), std::min(r[1], t)} : std::array<double, 2>{t, t};
        any = true;
    }
    return r;
}

void CalculateRoofSession(Session& s) {
    if (!s.roof.typeSet) s.calcNotes.push_back("the roof detail's SetType was not called: verification");
    switch (s.type) {
        case 81:
            CalculateRidge(s);
            break;
        case 82:
            CalculateCollar(s);
            break;
        case 83:
            CalculateRecess(s);
            break;
        default:
            CalculateFoot(s);
            break;
    }
}

}  // namespace vlbk
