#include "platform/velbrack/results.h"

#include <algorithm>
#include <charconv>

namespace vlbk {

namespace {

HangerInput HangerInputOf(const Session& s) {
    HangerInput in;
    in.norm = s.norm;
    in.nad = s.nad;
    in.serviceIndex = s.serviceIndex;
    in.noKcr = s.noKcr;
    in.hung = BeamOf(s, 0);
    in.post = BeamOf(s, 1);
    in.cross = BeamOf(s, 2);
    in.setup = s.hanger;
    in.group = DefinitionOf(s, 0);
    return in;
}

void CalculateHanger(Session& s) {
    const HangerInput in = HangerInputOf(s);
    if (!s.hanger.boltSet) s.calcNotes.push_back("HANG_SetScrewBolt was not called: no bolts");
    if (!s.hanger.weldSet) s.calcNotes.push_back("HANG_SetWeldingLine was not called: no welds");
    if (!s.hanger.plates[0].set || !s.hanger.plates[1].set) {
        s.calcNotes.push_back("HANG_SetSteelPlate was not called for both plates");
    }
    if (!s.beams.count(0) || !s.beams.count(1)) s.calcNotes.push_back("hung beam or hanger post not defined");
    for (std::size_t k = 0; k < s.loads.size(); ++k) {
        const LoadCase& lc = s.loads[k];
        HangerCase c;
        if (lc.call == 1) {
            c = {lc.values[0], lc.values[1], lc.values[2], lc.values[3], lc.values[4],
                 lc.values[5], lc.values[6], lc.values[7], lc.loadClass};
        } else {
            NoteOtherLoadCall(s, k, "HANG_SetLoadcase", "taken as unloaded");
            c.loadClass = lc.loadClass;
        }
        ResultSet& set = s.sets[k + 1];
        set.hanger = CalculateHangerCase(in, c, &s.calcNotes);
        GroupLoad load;
        load.n = set.hanger.nVerb;
        load.angles = GrainAngles{};
        load.kmod = FactorsOf(in.post, s.norm, s.nad, s.serviceIndex, c.loadClass).kmod;
        set.groups[0] = GroupResultOf(s, set.hanger.group, load, c.loadClass);
        set.utilisation = set.hanger.Utilisation();
    }
}

}  // namespace

// "M 12" for bolts and threaded rods, "12 mm" for dowels, fitted bolts, screws, bars and
// connectors, the bare number for nails and staples.
std::string CatalogueDiameterText(const FastenerChoice& f) {
    const FastenerKind kind = KindOfEngineType(f.type);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, f.d);
    const std::string number(buf, res.ptr);
    if (f.d <= 0) return {};
    if (kind == FastenerKind::Bolt || f.type == 37) return "M " + number;
    if (kind == FastenerKind::Nail || kind == FastenerKind::Staple) return number;
    return number + " mm";
}

MemberValues BeamOf(const Session& s, int beam) {
    const auto it = s.beams.find(beam);
    return it == s.beams.end() ? MemberValues{} : it->second;
}

Session* SessionOfType(VLBKHANDLE handle, int type, const char* what, std::string* text) {
    Session* s = FindSession(handle);
    if (!s) return nullptr;
    if (s->type != type) {
        s->Note(std::string(what) + " asked of a session of type " + std::to_string(s->type));
        BuildReport(*s);
        WriteText(*s, text);
        return nullptr;
    }
    return s;
}

GroupDefinition DefinitionOf(const Session& s, int group) {
    GroupDefinition g;
    g.norm = s.norm;
    g.nad = s.nad;
    g.system = s.system;
    g.layout = s.layout;
    g.radius = s.radius;
    g.washerKind = s.washerKind;
    g.usb = s.usb;
    g.usd = s.usd;
    const auto it = s.groups.find(group);
    if (it != s.groups.end()) {
        const GroupSetup& gs = it->second;
        g.fastener = gs.fastener;
        g.anzF = gs.anzF;
        g.anzS = gs.anzS;
        g.grade = gs.grade;
        g.aup = gs.aup;
        g.arp = gs.arp;
        g.aus = gs.aus;
        g.ars = gs.ars;
        g.abr = gs.abr;
        g.mask = gs.mask;
        g.predrilled = gs.predrilled;
    }
    if (s.type == 0) {
        g.member1 = BeamOf(s, 1);
        g.member2 = BeamOf(s, 0);
    }
    return g;
}

GroupResult GroupResultOf(const Session& s, const GroupDefinition& g, const GroupLoad& load, int loadClass) {
    GroupResult r;
    r.defined = true;
    r.used = g;
    if (r.used.fastener.text.empty()) r.used.fastener.text = CatalogueDiameterText(g.fastener);
    r.check = EvaluateGroup(g, load);
    r.erfn = RequiredNumber(g, r.check);
    r.effQ = std::fabs(load.v);
    r.kfw = r.check.alpha;
    r.vorhF = r.check.force;
    r.side = MemberNetSection(g, true);
    r.middle = MemberNetSection(g, false);
    SetNetStresses(s, r, load.n, load.m, load.v, loadClass);
    return r;
}

void SetNetStresses(const Session& s, GroupResult& r, double n, double m, double v, int loadClass) {
    SetNetStresses(s, r, MemberForces{n, m, v}, MemberForces{n, m, v}, loadClass);
}

void SetNetStresses(const Session& s, GroupResult& r, const MemberForces& side, const MemberForces& middle,
                    int loadClass) {
    // the side members share their forces, the middle member takes its own
    const GroupDefinition& g = r.used;
    const int sideMembers = SystemPlanes(g.system) >= 2 ? 2 : 1;
    const MemberFactors f1 = FactorsOf(g.member1, s.norm, s.nad, s.serviceIndex, loadClass);
    const MemberFactors f2 = FactorsOf(g.member2, s.norm, s.nad, s.serviceIndex, loadClass);
    const NetStresses a =
        NetSectionStresses(g.member1, f1, r.side, g.member1.b, r.side.width, side.n / sideMembers,
                           side.m / sideMembers, side.v / sideMembers, s.noKcr || s.norm == 0);
    const NetStresses b = NetSectionStresses(g.member2, f2, r.middle, g.member2.b, r.middle.width, middle.n,
                                             middle.m, middle.v, s.noKcr || s.norm == 0);
    r.sideSigma = a.sigma;
    r.sideRelSigma = a.relSigma;
    r.sideTau = a.tau;
    r.sideRelTau = a.relTau;
    r.middleSigma = b.sigma;
    r.middleRelSigma = b.relSigma;
    r.middleTau = b.tau;
    r.middleRelTau = b.relTau;
    r.sideNet = a;
    r.middleNet = b;
}

void EnsureCalculated(Session& s) {
    if (s.calculated) return;
    s.calcNotes.clear();
    s.sets.clear();
    s.sets.resize(s.loads.size() + 1);
    s.governing = 0;
    if (s.type == 1) {
        CalculateHanger(s);
    } else if (s.type == 5) {
        CalculateSlotted(s);
    } else if (s.type == 2) {
        CalculateSheet(s);
    } else if (s.type == 3) {
        CalculateCircle(s);
    } else if (s.type == 6) {
        CalculateNotchSession(s);
    } else if (s.type == 4) {
        CalculateSplicePlate(s);
    } else if (s.type == 110) {
        CalculateComposite(s);
    } else if (s.type == 9 || s.type == 12 || s.type == 7) {
        CalculateBeamSupport(s);
    } else if (s.type == 10) {
        CalculateGlued(s);
    } else if (s.type >= 81 && s.type <= 84) {
        CalculateRoofSession(s);
    } else if (s.type == 0) {
        if (!s.loads.empty())
            s.calcNotes.push_back(
                "the fastener group's session takes its forces from FAST_SetInternalForces");
    }
    for (std::size_t i = 1; i < s.sets.size(); ++i) {
        if (s.governing == 0 || s.sets[i].utilisation > s.sets[s.governing].utilisation) {
            s.governing = static_cast<int>(i);
        }
    }
    if (s.governing > 0) s.sets[0] = s.sets[s.governing];
    s.calculated = true;
    BuildReport(s);
}

const ResultSet* SetAt(Session& s, int i) {
    EnsureCalculated(s);
    if (i < 0 || i >= static_cast<int>(s.sets.size())) {
        s.Note("result index " + std::to_string(i) + " outside 0.." + std::to_string(s.sets.size() - 1) +
               ": outputs 0");
        BuildReport(s);
        return nullptr;
    }
    return &s.sets[i];
}

}  // namespace vlbk
