#include "platform/velbrack/session_h4_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/velbrack/kernel/group_design.h"
#include "platform/velbrack/kernel/materials.h"
#include "platform/velbrack/kernel/spacing_rules.h"
#include "platform/velbrack/kernel/statics.h"
#include "platform/velbrack/kernel/steel_rules.h"
#include "platform/velbrack/results.h"
#include "platform/velbrack/session.h"

namespace vlbk {

namespace {

// The forces one group carries in one load case, and those of the member at its holes.
struct GroupShare {
    GroupLoad load;
    double memberN = 0, memberM = 0, memberV = 0;
    double exM = 0;
};

MemberValues SpliceBeam(const Session& s, int beam) {
    const auto it = s.beams.find(beam);
    return it == s.beams.end() ? MemberValues{} : it->second;
}

// The group as the kernel checks it: the plates are member 1, the timber member member 2.
GroupDefinition SpliceGroup(const Session& s, int group) {
    GroupDefinition g = DefinitionOf(s, group);
    g.member1 = SpliceBeam(s, 1);
    g.member2 = SpliceBeam(s, 0);
    return g;
}

bool PairOfGroups(const SpliceSetup& k, int group) {
    return k.kind == 1 || k.kind == 3 || (k.kind == 5 && group == 1);
}

// R-DIST: the share of group `group` of the forces N, V, M of a load case. A single group takes
// them at its centroid and spreads the moment by its polar moment; two groups at the distance a
// share them by the lever rule, 0.6 N and V_eff = 0.6 |V| + 100 |M| / a. The hinged group of a
// hinge carries N and V; the rigid group the eccentricity moment M_e = |V| a / 100 (statics).
GroupShare ShareOf(const SpliceSetup& k, int group, double n, double v, double m,
                   std::vector<std::string>* notes) {
    GroupShare r;
    const bool hinge = k.kind >= 4;
    if (hinge) {
        m = 0;
        if (group == 1) r.exM = std::fabs(v) * k.distance / 100;
    }
    const double moment = hinge ? r.exM : m;
    r.memberN = n;
    r.memberV = v;
    r.memberM = moment;
    if (PairOfGroups(k, group)) {
        if (moment != 0 && !(k.distance > 0))
            notes->push_back("two fastener groups without a distance cannot share a moment: not checked");
        const LeverShare share = LeverRule(n, v, moment, k.distance);
        r.load.n = share.n;
        r.load.v = share.v;
        r.load.m = 0;
    } else {
        r.load.n = n;
        r.load.v = v;
        r.load.m = moment;
    }
    return r;
}

// EN 1995-1-1, 2.3.2.1 (eq. 2.6): k_mod of the joint.
double JointKmodOf(const Session& s, const GroupDefinition& g, int loadClass) {
    const MemberFactors f1 = FactorsOf(g.member1, s.norm, s.nad, s.serviceIndex, loadClass);
    const MemberFactors f2 = FactorsOf(g.member2, s.norm, s.nad, s.serviceIndex, loadClass);
    return JointModificationFactor(f1.kmod, g.member1.Steel(), f2.kmod, g.member2.Steel());
}

// EN 1993-1-8, Table 3.4: bearing of steel plates at the group's fasteners [kN per fastener and
// plate], the end distance taken as the fastener's end distance along the grain; 0 for timber
// plates.
double PlateBearingOf(const GroupDefinition& g) {
    if (!g.member1.Steel()) return 0;
    const double d = g.fastener.d;
    PlateHoleLayout at;
    at.e1 = g.arp * 10;
    at.e2 = g.ars * 10;
    at.p1 = g.anzF > 1 ? g.aup * 10 : 0;
    at.p2 = g.anzS > 1 ? g.aus * 10 : 0;
    return PlateBearingResistance(d, SteelHoleDiameter(d), g.member1.b * 10, at,
                                  GradeTensileStrength(g.grade), SteelUltimateStrength(g.member1.ssd[kFy]),
                                  kGammaM2);
}

// The plate bearing joins the fastener check: each plate bears the force of its shear planes.
void AddPlateBearing(GroupResult& r, bool twoPlates) {
    if (!r.used.member1.Steel() || r.check.status != 0) return;
    const double rb = PlateBearingOf(r.used);
    const int plates = twoPlates ? 2 : 1;
    const double perFastener =
        r.check.singleForces ? r.check.force : (r.check.active > 0 ? r.check.force / r.check.active : 0.0);
    const double bearing = Utilisation(perFastener / plates, rb);
    r.check.utilisation = std::max(r.check.utilisation, bearing);
}

// The designed group of a design mode over the group's loads of every case.
GroupDefinition Designed(const Session& s, const GroupDefinition& g, int group,
                         const std::vector<GroupLoad>& loads) {
    const SpliceSetup& k = s.splice;
    if (k.verify || loads.empty()) return g;
    switch (k.mode) {
        case 0:
            return DesignSpacings(g, loads).group;
        case 1: {
            double width = 0;
            if (!g.member1.Steel()) width = g.member1.h;
            if (!g.member2.Steel()) width = width > 0 ? std::min(width, g.member2.h) : g.member2.h;
            const int rows = std::max(RowsThatFit(width, g.ars, g.aus), 1);
            const FastenerKind kind = KindOfEngineType(g.fastener.type);
            return DesignCounts(g, loads, rows, RowLimit(kind, g.fastener.d, g.norm)).group;
        }
        default: {
            const auto it = s.groups.find(group);
            if (it == s.groups.end() || it->second.candidates.empty()) return g;
            return DesignDiameter(g, it->second.candidates, loads).group;
        }
    }
}

}  // namespace

std::string SplicePlateRules() {
    return "rules: k_mod EN 1995-1-1 3.1.3 Table 3.1, of the joint 2.3.2.1 eq. 2.6; γ_M 2.4.1 Table 2.3; "
           "fasteners 8.2.2, 8.2.3 (eq. 8.6-8.13) with the embedment 8.5.1 and the effective number "
           "8.1.2(4), "
           "8.5.1.1(4); spacings Tables 8.4, 8.5; net sections of plates and member 6.1.2, 6.1.4, 6.1.6, "
           "6.2.3, 6.2.4 and shear 6.1.7 with k_cr; steel plates EN 1993-1-1 6.2.1, 6.2.6 and bearing "
           "EN 1993-1-8 Table 3.4 (f_u by EN 1993-1-1 Table 3.1, γ_M2 = 1.25); two groups share a moment by "
           "the lever rule 0.6 N, 0.6 |V| + 100 |M| / a; a hinge's rigid group carries |V| a / 100\n"
           "beyond this stand-in: the torsion of one-sided plates and the eccentricity moment of one-group "
           "joints are not checked\n";
}

void CalculateSplicePlate(Session& s) {
    const SpliceSetup& k = s.splice;
    if (!k.set) s.calcNotes.push_back("BUTTSTRAP_SetType was not called: a joint with one group");
    if (!s.beams.count(0) || !s.beams.count(1))
        s.calcNotes.push_back("timber member or splice plate not defined");
    const int groups = k.kind >= 4 ? 2 : 1;
    struct Case {
        double n = 0, v = 0, m = 0;
        int loadClass = 0;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < s.loads.size(); ++i) {
        const LoadCase& lc = s.loads[i];
        if (lc.call != 2) NoteOtherLoadCall(s, i, "SetLoadcase2", "its first three values taken as N, Q, M");
        cases.push_back({lc.values[0], lc.values[1], lc.values[2], lc.loadClass});
    }
    for (int group = 0; group < groups; ++group) {
        const GroupDefinition given = SpliceGroup(s, group);
        std::vector<GroupShare> shares;
        std::vector<GroupLoad> loads;
        for (const Case& c : cases) {
            GroupShare share = ShareOf(k, group, c.n, c.v, c.m, &s.calcNotes);
            share.load.kmod = JointKmodOf(s, given, c.loadClass);
            shares.push_back(share);
            loads.push_back(share.load);
        }
        const GroupDefinition g = Designed(s, given, group, loads);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            GroupResult r = GroupResultOf(s, g, shares[i].load, cases[i].loadClass);
            SetNetStresses(s, r, shares[i].memberN, shares[i].memberM, shares[i].memberV, cases[i].loadClass);
            AddPlateBearing(r, k.twoPlates);
            r.exM = shares[i].exM;
            ResultSet& set = s.sets[i + 1];
            set.groups[group] = r;
            set.utilisation = std::max({set.utilisation, r.check.utilisation, r.sideRelSigma, r.sideRelTau,
                                        r.middleRelSigma, r.middleRelTau});
        }
    }
}

}  // namespace vlbk
