#include "platform/velbrack/kernel/group_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "platform/velbrack/kernel/axial_rules.h"
#include "platform/velbrack/kernel/connector_rules.h"
#include "platform/velbrack/kernel/dowel_rules.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/statics.h"

namespace vlbk {

namespace {

constexpr double kRightAngle = std::numbers::pi / 2;

// What the rules need of the group, in N and mm.
struct Joint {
    FastenerKind kind = FastenerKind::Unknown;
    double d = 0;      // nominal [mm] (connectors: d_c)
    double dRule = 0;  // embedment and yield moment (screws: d_ef)
    double fu = 0;
    double my = 0;
    bool steel1 = false, steel2 = false;
    double t1 = 0, t2 = 0;  // [mm]
    double pen = 0;         // penetration of a one-sided fastener in the point-side member [mm]
    int planes = 1;
    int sides = 1;
    MaterialClass c1 = MaterialClass::Softwood, c2 = MaterialClass::Softwood;
};

MaterialClass TimberClass(const MemberValues& m, std::vector<std::string>* notes) {
    MaterialClass c = m.Class();
    if (c == MaterialClass::Unknown) {
        if (notes) notes->push_back("material kind \"" + m.kind + "\" unknown: taken as solid softwood (NH)");
        c = MaterialClass::Softwood;
    }
    return c;
}

Joint Prepare(const GroupDefinition& g, std::vector<std::string>* notes) {
    Joint j;
    j.kind = KindOfEngineType(g.fastener.type);
    j.d = g.fastener.d;
    j.dRule = j.kind == FastenerKind::Screw ? ScrewEffectiveDiameter(j.d) : j.d;
    j.fu = GradeTensileStrength(g.grade);
    if (j.fu <= 0) j.fu = j.kind == FastenerKind::Nail ? 600 : (j.kind == FastenerKind::Screw ? 400 : 0);
    j.my = YieldMoment(j.kind, j.dRule, j.fu);
    j.steel1 = MemberOneSteel(g);
    j.steel2 = MemberTwoSteel(g);
    j.c1 = j.steel1 ? MaterialClass::Steel : TimberClass(g.member1, notes);
    j.c2 = j.steel2 ? MaterialClass::Steel : TimberClass(g.member2, notes);
    j.t1 = g.member1.b * 10;
    j.t2 = g.member2.b * 10;
    const int systemPlanes = SystemPlanes(g.system);
    const bool through = PassesThrough(j.kind) || IsConnector(j.kind);
    j.planes = PassesThrough(j.kind) ? systemPlanes : 1;
    j.sides = through && !IsConnector(j.kind) ? 1 : systemPlanes;
    // One-sided fasteners: the point reaches into member 2 by the length less member 1
    const double length = g.fastener.values[2] * 10;
    if (!PassesThrough(j.kind) && !IsConnector(j.kind)) {
        if (length > 0) {
            j.pen = std::clamp(length - j.t1, 0.0, j.t2);
        } else {
            j.pen = j.t2;
            if (notes)
                notes->push_back(
                    "fastener length not passed: the whole thickness of member 2 taken as penetration");
        }
    } else {
        j.pen = j.t2;
    }
    return j;
}

Embedment EmbedmentIn(const GroupDefinition& g, const Joint& j, const MemberValues& m, MaterialClass c,
                      double alpha, std::vector<std::string>* notes) {
    EmbedmentInput in;
    in.kind = j.kind;
    in.d = j.dRule;
    in.rhoK = m.ssd[kRho];
    in.predrilled = g.predrilled;
    in.material = c;
    in.alpha = alpha;
    in.panelThickness = m.b * 10;
    const Embedment e = EmbedmentStrength(in);
    if (!e.covered && notes) {
        notes->push_back("no EN 1995-1-1 embedment rule for \"" + m.kind +
                         "\": the board rule of 8.3.1.3 taken (beyond this stand-in)");
    }
    return e;
}

// A bolt in tension bears at both ends: a washer on timber (EN 1995-1-1, 8.5.2(2)) or, where a
// steel member lies outside, that plate on the timber beneath it like a circular washer
// (8.5.2(3)); the steel itself by EN 1993-1-8 Table 3.4 [N]. A fitted bolt pulls by its own
// thinner thread and bears on its own smaller washer (8.5.2(2) with 8.2.2(2)).
AxialCapacity BoltAxialModes(const GroupDefinition& g, const Joint& j) {
    AxialCapacity c;
    const bool fitted = j.kind == FastenerKind::FittedBolt;
    const double thread = fitted ? FittedBoltPartsOf(j.d).thread : j.d;
    c.steel = BoltTensionCapacity(j.fu, BoltStressArea(thread));
    c.timber = std::numeric_limits<double>::infinity();
    if (!(j.steel1 && j.steel2)) {
        double washer = fitted ? FittedBoltWasherArea(j.d) : RoundWasherArea(j.d);
        if (g.washerKind != 0)
            washer = std::max(0.0, g.usb * g.usb * 100 - std::numbers::pi / 4 * (j.d + 1) * (j.d + 1));
        // one end beside member 1 (or, beside a steel member 1, on member 2), the other beside
        // member 2 in single shear and beside the other outer member 1 otherwise
        const auto end = [&](bool steelEnd, const MemberValues& timber, double plate) {
            const double area = steelEnd ? PlateWasherArea(j.d, plate) : washer;
            c.timber = std::min(c.timber, WasherBearingCapacity(timber.ssd[kFc90], area));
        };
        end(j.steel1, j.steel1 ? g.member2 : g.member1, j.t1);
        if (SystemPlanes(g.system) == 1) end(j.steel2, j.steel2 ? g.member1 : g.member2, j.t2);
    }
    c.head = c.timber;
    c.value = std::min(c.timber, c.steel);
    return c;
}

// The axial modes of one fastener [N]: the timber's and the steel's (infinite where the steel
// is no mode).
AxialCapacity AxialModes(const GroupDefinition& g, const Joint& j) {
    const MemberValues& point = j.steel2 ? g.member1 : g.member2;
    // the head bears on the other member (EN 1995-1-1, eq. 8.40b, 8.25): on steel it does not
    // pull through
    const double headRhoK = j.steel1 || j.steel2 ? 0.0 : g.member1.ssd[kRho];
    switch (j.kind) {
        case FastenerKind::Screw: {
            ScrewWithdrawalInput in;
            in.d = j.d;
            in.lef = j.pen;
            in.rhoK = point.ssd[kRho];
            in.headRhoK = headRhoK;
            in.headDiameter = j.steel1 ? 0 : g.fastener.values[1] * 10;
            in.fu = j.fu;
            return ScrewAxialCapacity(in);
        }
        case FastenerKind::Nail: {
            AxialCapacity c = NailAxialCapacity(j.d, j.pen, point.ssd[kRho], headRhoK);
            c.steel = std::numeric_limits<double>::infinity();
            return c;
        }
        case FastenerKind::Bolt:
        case FastenerKind::FittedBolt:
            return BoltAxialModes(g, j);
        default:
            return {};
    }
}

// Axial capacity for the rope effect and for tension [N].
double AxialRk(const GroupDefinition& g, const Joint& j) {
    return AxialModes(g, j).value;
}

struct Plane {
    double rk = 0;    // N
    double rope = 0;  // the rope effect's part of rk [N]
    char mode = '-';
    int status = 0;
};

// Johansen capacity per shear plane of a dowel-type fastener [N].
Plane DowelPlane(const GroupDefinition& g, const Joint& j, double alpha1, double alpha2,
                 std::vector<std::string>* notes) {
    Plane p;
    if (j.d <= 0) {
        p.status = 1;
        return p;
    }
    JohansenInput in;
    in.d = j.dRule;
    in.my = j.my;
    in.faxRk = AxialRk(g, j);
    in.ropeShare = RopeEffectShare(j.kind);
    Johansen r;
    if (j.steel1 && j.steel2) {
        if (notes) notes->push_back("both members are steel: no timber rule applies");
        p.status = 2;
        return p;
    }
    if (j.steel1 || j.steel2) {
        const MemberValues& timber = j.steel1 ? g.member2 : g.member1;
        const MaterialClass tc = j.steel1 ? j.c2 : j.c1;
        const double alpha = j.steel1 ? alpha2 : alpha1;
        const Embedment e = EmbedmentIn(g, j, timber, tc, alpha, notes);
        in.tSteel = (j.steel1 ? g.member1.b : g.member2.b) * 10;
        in.fh1 = in.fh2 = e.fh;
        in.t1 = in.t2 = j.steel1 ? j.pen : j.t1;
        const int s = g.system;
        if ((s == 21 || s == 20) && PassesThrough(j.kind) && j.steel1) {
            r = SteelOuterPlates(in);  // eq. 8.12, 8.13
        } else if (s == 23 && j.steel2) {
            // the timber between the two plates is as thick as each side part
            r = SteelTwoSlottedIn(in);  // eq. 8.11 outside, 8.12, 8.13 between the plates
        } else if (s == 22 && j.steel2) {
            r = SteelSlottedIn(in);  // eq. 8.11
        } else {
            r = SteelSingleShear(in);  // eq. 8.9, 8.10
        }
    } else {
        const Embedment e1 = EmbedmentIn(g, j, g.member1, j.c1, alpha1, notes);
        const Embedment e2 = EmbedmentIn(g, j, g.member2, j.c2, alpha2, notes);
        in.fh1 = e1.fh;
        in.fh2 = e2.fh;
        in.t1 = j.t1;
        in.t2 = PassesThrough(j.kind) ? j.t2 : j.pen;
        if (SystemPlanes(g.system) >= 2 && PassesThrough(j.kind)) {
            r = TimberDoubleShear(in);  // eq. 8.7
        } else {
            r = TimberSingleShear(in);  // eq. 8.6
        }
    }
    p.rk = r.value;
    p.rope = r.rope;
    p.mode = r.mode;
    return p;
}

double FoldedMaxAngle(const GrainAngles& a, const Joint& j) {
    double alpha = 0;
    if (!j.steel1) alpha = std::max(alpha, a.member1);
    if (!j.steel2) alpha = std::max(alpha, a.member2);
    return alpha;
}

// Connectors in one shear plane: the count of the larger group a checked part belongs to, else
// the group's own active positions.
int ConnectorsPerPlane(const GroupDefinition& g) {
    if (g.perPlane > 0) return g.perPlane;
    const std::vector<Point> pts = PositionsOf(g);
    const std::vector<bool> mask = ActiveMask(g, pts.size());
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
}

// EN 1995-1-1, 8.9 and 8.10: the connector bears in each timber member at that member's own
// force-to-grain angle, with k2 of a loaded end in the member where the force runs within 30°
// of its grain (elsewhere k2 = 1); the weaker member governs. k_a = 1.25 only for one connector
// per shear plane.
Plane ConnectorPlane(const GroupDefinition& g, const Joint& j, const GrainAngles& angles,
                     std::vector<std::string>* notes) {
    Plane p;
    const double he = g.fastener.values[0];
    if (j.d <= 0 || he <= 0) {
        p.status = 1;
        return p;
    }
    if (j.kind == FastenerKind::ConnectorD || g.fastener.type == 22 || g.fastener.type == 23) {
        if (notes)
            notes->push_back(
                "connector type without an EN 1995-1-1 rule: taken as a split ring (beyond this stand-in)");
    }
    ConnectorInput in;
    in.kind = j.kind;
    in.dc = j.d;
    in.he = he;
    // EN 1995-1-1, 8.9 (eq. 8.62): an outer member needs 3 h_e, the middle member 5 h_e for k1 = 1;
    // a steel member does not limit k1
    constexpr double kUnlimited = 1e9;
    const double a = j.steel1 ? kUnlimited : j.t1;
    const double b = j.steel2 ? kUnlimited : j.t2;
    if (SystemPlanes(g.system) >= 2) {
        in.t1 = a;
        in.t2 = b;
    } else {
        in.t1 = std::min(a, b);
        in.t2 = in.t1 * 5 / 3;
    }
    in.a3t = g.arp * 10;
    double rho = 0;
    if (!j.steel1) rho = g.member1.ssd[kRho];
    if (!j.steel2) rho = rho > 0 ? std::min(rho, g.member2.ssd[kRho]) : g.member2.ssd[kRho];
    in.rhoK = rho;
    in.steelSide = j.steel1 || j.steel2;
    in.singleInPlane = ConnectorsPerPlane(g) == 1;
    if (j.kind == FastenerKind::ToothedPlate || j.kind == FastenerKind::ToothedLarge) {
        // EN 1995-1-1, 8.10(1): the bolt adds its own capacity (8.5), taken at the larger angle
        GroupDefinition bolt = g;
        bolt.fastener.type = 24;
        bolt.fastener.d = g.fastener.dB;
        const Joint jb = Prepare(bolt, nullptr);
        const double alpha = FoldedMaxAngle(angles, j);
        in.boltShare = DowelPlane(bolt, jb, alpha, alpha, nullptr).rk;
    }
    bool any = false;
    for (const auto& [steel, alpha] :
         {std::pair{j.steel1, angles.member1}, std::pair{j.steel2, angles.member2}}) {
        if (steel) continue;
        in.alpha = alpha;
        const double rk = ConnectorStrength(in).value;
        p.rk = any ? std::min(p.rk, rk) : rk;
        any = true;
    }
    if (!any) {
        if (notes) notes->push_back("both members are steel: no timber rule applies");
        p.status = 2;
    }
    p.mode = 'c';
    return p;
}

// Code 0: allowable load per shear plane [kN] (the old code's bearing rule, as the 1988
// values passed imply), connectors from the catalogue's values at 30°, 60°, 90°.
Plane OldCodePlane(const GroupDefinition& g, const Joint& j, double alpha) {
    Plane p;
    if (IsConnector(j.kind)) {
        const double a = FoldedToRightAngle(alpha);
        const double deg = a * 180 / std::numbers::pi;
        const auto& o = g.fastener.old;
        double z = o[0];
        if (deg > 30 && deg <= 60) z = o[0] + (o[1] - o[0]) * (deg - 30) / 30;
        if (deg > 60) z = o[1] + (o[2] - o[1]) * (deg - 60) / 30;
        p.rk = z * 1000;
        p.mode = 'c';
        p.status = o[0] > 0 ? 0 : 1;
        return p;
    }
    const double dcm = j.d / 10;
    double best = -1;
    auto take = [&best](double v) { best = best < 0 ? v : std::min(best, v); };
    const bool twoPlanes = SystemPlanes(g.system) >= 2;
    if (!j.steel1) {
        const auto& o = g.member1.old;
        take(twoPlanes ? std::min(o[1] * g.member1.b * dcm, o[4] * dcm * dcm)
                       : std::min(o[0] * g.member1.b * dcm, o[3] * dcm * dcm));
    }
    if (!j.steel2) {
        const auto& o = g.member2.old;
        take(twoPlanes ? std::min(o[2] * g.member2.b * dcm, o[5] * dcm * dcm) / 2
                       : std::min(o[0] * g.member2.b * dcm, o[3] * dcm * dcm));
    }
    p.rk = std::max(best, 0.0) / 10 * 1000;  // MN/m² × cm² = 0.1 kN
    p.mode = 'o';
    if (p.rk <= 0) p.status = 1;
    return p;
}

}  // namespace

bool MemberValues::Steel() const {
    return ClassifyMaterial(kind) == MaterialClass::Steel;
}

MaterialClass MemberValues::Class() const {
    return ClassifyMaterial(kind);
}

double MemberValues::MeanDensity(bool* given) const {
    const bool passed = ssd[kRhoMean] > 0;
    if (given) *given = passed;
    return passed ? ssd[kRhoMean] : ssd[kRho];
}

MemberFactors FactorsOf(const MemberValues& m, int norm, int nad, int serviceIndex, int loadClass) {
    MemberFactors f;
    f.norm = norm;
    f.nad = nad;
    // No code has a partial factor below 1 (EN 1990, 6.3.5; EN 1995-1-1, Table 2.3; EN 1993-1-1,
    // 6.1): a smaller given value would raise resistances above the characteristic ones.
    const bool given = m.gammaGiven && m.ssd[kGamma] >= 1.0;
    if (m.Steel()) {
        f.kmod = 1.0;
        f.gammaM = given ? m.ssd[kGamma] : 1.0;  // EN 1993-1-1, 6.1: γ_M0 = 1.0
        return f;
    }
    const std::string_view kind =
        m.Class() == MaterialClass::Unknown ? std::string_view("NH") : std::string_view(m.kind);
    f.kmod = ModificationFactor(norm, nad, kind, serviceIndex, loadClass);
    f.gammaM = given ? m.ssd[kGamma] : MaterialPartialFactor(norm, nad, kind);
    if (norm == 0) f.gammaM = 1.0;
    return f;
}

double DesignStrength(const MemberValues& m, int slot, const MemberFactors& f) {
    const double factor = m.ssd[kFactor] > 0 ? m.ssd[kFactor] : 1.0;
    if (m.Steel()) return f.gammaM > 0 ? m.ssd[kFy] * factor / f.gammaM : 0.0;
    return f.gammaM > 0 ? f.kmod * m.ssd[slot] * factor / f.gammaM : 0.0;
}

int SystemPlanes(int system) {
    switch (system) {
        case 20:
        case 21:
        case 22:
            return 2;
        case 23:
            return 4;
        default:
            return 1;
    }
}

bool MemberOneSteel(const GroupDefinition& g) {
    return g.system == 11 || g.system == 21 || g.member1.Steel();
}

bool MemberTwoSteel(const GroupDefinition& g) {
    return g.system == 22 || g.system == 23 || g.member2.Steel();
}

std::vector<Point> PositionsOf(const GroupDefinition& g) {
    return FastenerPositions(g.layout, g.anzF, g.layout == 1 ? 1 : g.anzS, g.aup, g.aus, g.radius,
                             kMaxFasteners);
}

std::vector<bool> ActiveMask(const GroupDefinition& g, std::size_t count) {
    std::vector<bool> active(count, true);
    for (std::size_t i = 0; i < count && i < g.mask.size(); ++i) active[i] = g.mask[i] == '1';
    return active;
}

double TimberHoleDiameter(const GroupDefinition& g) {
    const FastenerKind k = KindOfEngineType(g.fastener.type);
    const double d = g.fastener.d;
    switch (k) {
        case FastenerKind::Bolt:
            return d + 1;
        case FastenerKind::FittedBolt:
        case FastenerKind::Dowel:
        case FastenerKind::GluedRod:
        case FastenerKind::Screw:
            return d;
        case FastenerKind::Nail:
        case FastenerKind::Staple:
            return g.predrilled || d > 6 ? d : 0.0;
        default:
            return IsConnector(k) ? g.fastener.dB + 1 : 0.0;
    }
}

// EN 1995-1-1, 8.3.1.2: a smooth nail needs a point-side penetration of at least 8 d; a
// shorter one carries nothing laterally (nor axially, 8.3.2(6)): it fails whatever the caller
// makes of the status
bool ShortSmoothNail(const GroupDefinition& g, const Joint& j, std::vector<std::string>* notes) {
    const bool shortNail =
        j.kind == FastenerKind::Nail && g.norm != 0 && g.fastener.values[2] > 0 && j.pen < 8 * j.d;
    if (shortNail) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "smooth nail: point-side penetration %.1f mm below 8 d = %.1f mm (EN 1995-1-1, "
                      "8.3.1.2): no lateral capacity",
                      j.pen, 8 * j.d);
        notes->emplace_back(text);
    }
    return shortNail;
}

GroupCheck EvaluateGroup(const GroupDefinition& g, const GroupLoad& load) {
    GroupCheck r;
    Joint j = Prepare(g, &r.notes);
    r.kind = j.kind;
    if (j.kind == FastenerKind::Unknown) {
        r.status = 2;
        r.notes.push_back("fastener type " + std::to_string(g.fastener.type) + " unknown");
        return r;
    }
    const long long total = static_cast<long long>(g.anzF) * (g.layout == 1 ? 1 : g.anzS);
    if (g.anzF <= 0 || (g.layout != 1 && g.anzS <= 0) || j.d <= 0) {
        r.status = 1;
        return r;
    }
    if (total > kMaxFasteners) {
        r.status = 1;
        r.notes.push_back("more than " + std::to_string(kMaxFasteners) +
                          " fasteners in one group: not checked");
        return r;
    }
    const bool shortNail = ShortSmoothNail(g, j, &r.notes);
    r.angles = load.angles ? *load.angles
                           : ForceGrainAngles(load.n, load.v, load.m, g.member1.angle, g.member2.angle);
    r.alpha = FoldedMaxAngle(r.angles, j);
    Plane plane;
    if (g.norm == 0) {
        plane = OldCodePlane(g, j, r.alpha);
    } else if (IsConnector(j.kind)) {
        plane = ConnectorPlane(g, j, r.angles, &r.notes);
    } else {
        plane = DowelPlane(g, j, r.angles.member1, r.angles.member2, &r.notes);
    }
    if (shortNail) {
        plane.rk = plane.rope = 0;
        plane.status = 1;
    }
    r.status = plane.status;
    r.mode = plane.mode;
    r.planeRk = plane.rk / 1000;
    r.planeRope = plane.rope / 1000;
    r.planes = j.planes;
    r.sides = j.sides;
    r.kmod = load.kmod;
    if (g.norm == 0) {
        r.gammaM = 1.0;
        r.planeRd = r.planeRk * load.kmod;  // allowable load times the load-case factor
    } else {
        r.gammaM = FastenerPartialFactor(g.norm, g.nad);
        r.planeRd = load.kmod * r.planeRk / r.gammaM;  // EN 1995-1-1, 2.4.3 (eq. 2.17)
    }
    r.rdPosition = r.planeRd * r.planes * r.sides;
    r.faxRk = AxialRk(g, j) / 1000;
    const EffectiveNumbers nef =
        EffectiveNumbersOf(g, GroupLoad{load.n, load.v, load.m, r.angles, load.kmod});
    r.nefAlong = nef.along;
    r.nefAcross = nef.across;
    const std::vector<Point> pts = PositionsOf(g);
    const std::vector<bool> mask = ActiveMask(g, pts.size());
    r.active = static_cast<int>(std::count(mask.begin(), mask.end(), true));
    const double share = total > 0 ? static_cast<double>(r.active) / static_cast<double>(total) : 0.0;
    r.resistance = r.nefAlong * r.nefAcross * r.rdPosition * share;
    if (load.m != 0) {
        const Distribution dist = DistributeForces(pts, mask, load.n, load.v, load.m);
        r.singleForces = true;
        r.force = dist.maxForce;
        const double perPosition = r.rdPosition * r.nefAlong * r.nefAcross / static_cast<double>(total);
        r.utilisation = Utilisation(r.force, perPosition);
    } else {
        r.force = std::hypot(load.n, load.v);
        r.utilisation = Utilisation(r.force, r.resistance);
    }
    return r;
}

EffectiveNumbers EffectiveNumbersOf(const GroupDefinition& g, const GroupLoad& load) {
    EffectiveNumbers r;
    const FastenerKind kind = KindOfEngineType(g.fastener.type);
    if (kind == FastenerKind::Unknown) {
        r.status = 2;
        return r;
    }
    if (g.anzF <= 0 || (g.layout != 1 && g.anzS <= 0)) {
        r.status = 1;
        return r;
    }
    if (g.layout == 1) {
        r.along = g.anzF;
        r.across = 1;
        return r;
    }
    if (g.fastener.d <= 0) r.status = 1;
    const GrainAngles a = load.angles
                              ? *load.angles
                              : ForceGrainAngles(load.n, load.v, load.m, g.member1.angle, g.member2.angle);
    const double a1 = g.aup * 10;
    const bool steel1 = MemberOneSteel(g), steel2 = MemberTwoSteel(g);
    r.along = g.anzF;
    bool any = false;
    if (!steel1) {
        r.along = EffectiveNumberInRow(kind, g.anzF, a1, g.fastener.d, a.member1);
        any = true;
    }
    if (!steel2) {
        const double n2 = EffectiveNumberInRow(kind, g.anzF, a1, g.fastener.d, a.member2);
        r.along = any ? std::min(r.along, n2) : n2;
    }
    r.across = g.anzS;
    return r;
}

double CrackFactorOf(const MemberValues& m, int norm, int nad, bool switchedOff) {
    return CrackFactor(m.Class(), norm, nad, m.ssd[kFv], switchedOff);
}

NetStresses NetSectionStresses(const MemberValues& m, const MemberFactors& f, const Section& s,
                               double shearWidth, double shearDepth, double n, double mm, double v,
                               bool noKcr) {
    NetStresses r;
    if (m.Steel()) {
        const double fyd = DesignStrength(m, kFy, f);
        const double sigma = AxialStress(std::fabs(n), s.area) + BendingStress(std::fabs(mm), s.modulus);
        r.sigma = sigma;
        r.relSigma = Utilisation(sigma, fyd);  // EN 1993-1-1, 6.2.1 (eq. 6.1)
        r.tau = ShearStress(v, shearWidth, shearDepth, 1.0);
        r.relTau = Utilisation(r.tau, fyd / std::sqrt(3.0));  // EN 1993-1-1, 6.2.6
        return r;
    }
    const double sn = AxialStress(n, s.area);
    const double sm = BendingStress(std::fabs(mm), s.modulus);
    r.sigma = std::fabs(sn) + sm;
    r.sigmaN = sn;
    r.ft0d = DesignStrength(m, kFt0, f);
    r.fc0d = DesignStrength(m, kFc0, f);
    r.fmd = DesignStrength(m, kFm, f);
    r.kmod = f.kmod;
    r.gammaM = f.gammaM;
    r.factor = m.ssd[kFactor] > 0 ? m.ssd[kFactor] : 1.0;
    r.relSigma = InteractionNM(sn, sm, r.ft0d, r.fc0d, r.fmd);
    r.kcr = CrackFactorOf(m, f.norm, f.nad, noKcr);
    r.tau = ShearStress(v, shearWidth, shearDepth, r.kcr);
    r.relTau = Utilisation(r.tau, DesignStrength(m, kFv, f));
    return r;
}

Section MemberNetSection(const GroupDefinition& g, bool member1) {
    const MemberValues& m = member1 ? g.member1 : g.member2;
    const bool steel = member1 ? MemberOneSteel(g) : MemberTwoSteel(g);
    const FastenerKind kind = KindOfEngineType(g.fastener.type);
    const double bolt = IsConnector(kind) ? g.fastener.dB : g.fastener.d;
    const double d0 = (steel ? SteelHoleDiameter(bolt) : TimberHoleDiameter(g)) / 10;
    std::vector<double> y;
    const int rows = g.layout == 1 ? 0 : std::clamp(g.anzS, 0, kMaxFasteners);
    for (int j = 0; j < rows; ++j) y.push_back((j - (rows - 1) / 2.0) * g.aus);
    return RectangleWithHoles(m.b, m.h, d0, y);
}

double RequiredNumber(const GroupDefinition& g, const GroupCheck& check) {
    if (check.status != 0 || check.rdPosition <= 0) return 0;
    // under a moment every fastener is taken to carry the largest single force
    const double force = check.singleForces ? check.force * check.active : check.force;
    if (force <= 0) return 0;
    const int rows = g.layout == 1 ? 1 : g.anzS;
    for (int k = 1; k <= kMaxFasteners / std::max(rows, 1); ++k) {
        const double nef =
            g.layout == 1 ? k : EffectiveNumberInRow(check.kind, k, g.aup * 10, g.fastener.d, check.alpha);
        if (nef * rows * check.rdPosition >= force) return static_cast<double>(k) * rows;
        if (IsConnector(check.kind) && k >= 20) break;  // EN 1995-1-1, 8.9: no gain beyond 20 in a row
    }
    return 0;
}

MinimumDistances MinimumDistancesOf(const GroupDefinition& g, const GroupLoad& load) {
    MinimumDistances out;
    const Joint j = Prepare(g, nullptr);
    if (j.kind == FastenerKind::Unknown) {
        out.status = 2;
        return out;
    }
    if (j.d <= 0) {
        out.status = 1;
        return out;
    }
    SpacingInput in;
    in.kind = j.kind;
    in.d = j.d;
    // Table 8.2 classes the timber member by its density: a panel nailed to a rib (8.3.1.3)
    // leaves the rib's; members of panels alone keep the densest of them
    const bool timber1 = !j.steel1 && !IsPanel(j.c1), timber2 = !j.steel2 && !IsPanel(j.c2);
    if (timber1 || timber2) {
        if (timber1) in.rhoK = g.member1.ssd[kRho];
        if (timber2) in.rhoK = std::max(in.rhoK, g.member2.ssd[kRho]);
    } else {
        if (!j.steel1) in.rhoK = g.member1.ssd[kRho];
        if (!j.steel2) in.rhoK = std::max(in.rhoK, g.member2.ssd[kRho]);
    }
    in.predrilled = g.predrilled;
    in.steelToTimber = j.steel1 || j.steel2;
    in.panelToTimber = IsPanel(j.c1) || IsPanel(j.c2);
    Spacings s;
    double alpha = 0;
    if (load.m != 0) {
        s = SpacingEnvelope(in);
        alpha = kRightAngle;
    } else {
        const GrainAngles a =
            load.angles ? *load.angles
                        : ForceGrainAngles(load.n, load.v, load.m, g.member1.angle, g.member2.angle);
        alpha = FoldedMaxAngle(a, j);
        s = MinimumSpacings(in, j.steel1 ? a.member2 : a.member1);
        if (!j.steel1 && !j.steel2) {
            const Spacings s2 = MinimumSpacings(in, a.member2);
            s.a1 = std::max(s.a1, s2.a1);
            s.a2 = std::max(s.a2, s2.a2);
            s.a3t = std::max(s.a3t, s2.a3t);
            s.a3c = std::max(s.a3c, s2.a3c);
            s.a4t = std::max(s.a4t, s2.a4t);
            s.a4c = std::max(s.a4c, s2.a4c);
        }
    }
    if (!s.covered) out.status = 2;
    if (IsConnector(j.kind) && g.norm == 0 && g.fastener.old[3] > 0) {
        s.a1 = CatalogueSpacing(g.fastener.old[3], g.fastener.old[4], alpha);
    }
    if (IsConnector(j.kind) && g.norm == 3 && (g.fastener.sia[0] > 0 || g.fastener.sia[1] > 0)) {
        s.a1 = CatalogueSpacing(std::max(g.fastener.sia[0], g.fastener.sia[1]),
                                std::max(g.fastener.sia[2], g.fastener.sia[3]), alpha);
    }
    out.aup = s.a1 / 10;
    out.aus = s.a2 / 10;
    out.arp = std::max(s.a3t, s.a3c) / 10;
    out.a3c = s.a3c / 10;
    out.a4c = s.a4c / 10;
    out.ars = std::max(s.a4t, s.a4c) / 10;
    const double holeFor = IsConnector(j.kind) ? g.fastener.dB : j.d;
    out.abr = (j.steel1 || j.steel2) ? SteelEdgeDistance(holeFor) / 10 : s.a4t / 10;
    return out;
}

double MinimumThicknessOf(const GroupDefinition& g, const GroupLoad& load, bool member1, int* status) {
    int st = 0;
    double t = 0;
    const Joint j = Prepare(g, nullptr);
    const bool steel = member1 ? j.steel1 : j.steel2;
    const MemberValues& m = member1 ? g.member1 : g.member2;
    if (j.kind == FastenerKind::Unknown) {
        st = 2;
    } else if (j.d <= 0) {
        st = 1;
    } else if (steel || j.kind == FastenerKind::GluedRod) {
        t = 0;
    } else if (IsSmallDowelType(j.kind, j.d)) {
        t = MinThicknessSmallFastener(j.d, m.ssd[kRho]);  // eq. 8.18
    } else if (IsConnector(j.kind)) {
        const bool inner = SystemPlanes(g.system) >= 2 && !member1;
        t = MinThicknessConnector(g.fastener.values[0], inner);
        if (g.fastener.values[0] <= 0) st = 1;
    } else {
        const GrainAngles a =
            load.angles ? *load.angles
                        : ForceGrainAngles(load.n, load.v, load.m, g.member1.angle, g.member2.angle);
        const Embedment e1 = EmbedmentIn(g, j, g.member1, j.c1, a.member1, nullptr);
        const Embedment e2 = EmbedmentIn(g, j, g.member2, j.c2, a.member2, nullptr);
        const double tSteel = (j.steel1 ? g.member1.b : g.member2.b) * 10;
        if (j.steel1) {
            t = g.system == 21 ? MinThicknessBetweenSteel(j.my, e2.fh, j.dRule, tSteel)
                               : MinThicknessBesideSteel(j.my, e2.fh, j.dRule, tSteel);
        } else if (j.steel2) {
            t = g.system == 22 || g.system == 23 ? MinThicknessSlottedIn(j.my, e1.fh, j.dRule)
                                                 : MinThicknessBesideSteel(j.my, e1.fh, j.dRule, tSteel);
        } else {
            const double beta = e1.fh > 0 ? e2.fh / e1.fh : 0;
            if (member1) {
                t = MinThicknessSideMember(beta, j.my, e1.fh, j.dRule);
            } else if (SystemPlanes(g.system) >= 2) {
                t = MinThicknessMiddleMember(beta, j.my, e2.fh, j.dRule);
            } else {
                t = MinThicknessSideMember(beta > 0 ? 1 / beta : 0, j.my, e2.fh, j.dRule);
            }
        }
    }
    if (status) *status = st;
    return t / 10;
}

AxialCapacity AxialModesOf(const GroupDefinition& g, int* status) {
    const Joint j = Prepare(g, nullptr);
    int st = 0;
    if (j.kind == FastenerKind::Unknown || IsConnector(j.kind) || j.kind == FastenerKind::GluedRod) st = 2;
    if (j.d <= 0) st = 1;
    if (status) *status = st;
    return st == 0 ? AxialModes(g, j) : AxialCapacity{};
}

double AxialPenetrationOf(const GroupDefinition& g) {
    return Prepare(g, nullptr).pen;
}

double AxialCapacityOf(const GroupDefinition& g, int* status) {
    return AxialModesOf(g, status).value / 1000;
}

double AxialResistanceOf(const GroupDefinition& g, double kmod, int* status) {
    const AxialCapacity c = AxialModesOf(g, status);
    if (c.value <= 0) return 0.0;
    return AxialDesignResistance(c.timber, c.steel, kmod, g.norm, g.nad) / 1000;
}

}  // namespace vlbk
