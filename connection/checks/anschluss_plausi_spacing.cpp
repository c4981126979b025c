#include "connection/checks/anschluss_plausi_spacing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "connection/calc/load_case_children.h"
#include "connection/calc/splice_plate_keys.h"
#include "platform/velbrack/kernel/statics.h"

void SetLeverShareForces(CVerbind& group, double n, double q, double m, double lever) {
    const vlbk::LeverShare share = vlbk::LeverRule(n, q, m, lever);
    group.SetInternalForces(share.n, std::isfinite(share.v) ? share.v : vlbk::LeverRuleShear(q, 0, lever),
                            0.0);
}

// The engine takes the force-to-grain angle from the forces it is sent: a unit moment gives
// the angles of a group without forces and the envelope of the spacings over every
// direction, a unit axial force the angles along the grain. The group keeps its own forces.
void SetSpacingsWithoutForces(CVerbind& group, bool alongGrain) {
    const CDouble n = group.N, v = group.V, m = group.M;
    group.SetInternalForces(alongGrain ? 1.0 : 0.0, 0.0, alongGrain ? 0.0 : 1.0);
    group.CalcMinimumDistances(8);
    group.N = n;
    group.V = v;
    group.M = m;
}

void PrepareGroupSpacings(CVerbind& group, ESpacingForces rule, double lever, bool withMoment,
                          const std::vector<SSpacingCase>& cases, double* unloadedEnd) {
    if (unloadedEnd) *unloadedEnd = 0;
    // a load whose formula gives no value derives nothing: the group keeps the minima it
    // holds, as a read of that input does, and the input check names the formula
    const auto valueless = [](const SSpacingCase& c) {
        return !std::isfinite(c.n) || !std::isfinite(c.q) || !std::isfinite(c.m);
    };
    if (std::any_of(cases.begin(), cases.end(), valueless)) return;
    group.min_aup = group.min_arp = group.min_aus = group.min_ars = 0.0;
    const CDouble keptN = group.N, keptV = group.V, keptM = group.M;
    std::array<double, 4> largest{};  // aup, arp, aus, ars
    for (const SSpacingCase& c : cases) {
        if (c.n == 0 && c.q == 0 && c.m == 0) continue;
        if (rule == ESpacingForces::Lever) {
            group.SetAngles(0, 0, true);
            SetLeverShareForces(group, c.n, c.q, c.m, lever);
        } else {
            if (rule == ESpacingForces::Single) group.SetAngles(0, 0, true);
            // a design takes the moment up by the layout it chooses, not by these spacings
            group.SetInternalForces(c.n, c.q, withMoment ? c.m : 0.0);
        }
        group.CalcMinimumDistances(8);
        if (unloadedEnd) *unloadedEnd = std::max(*unloadedEnd, group.CalcUnloadedEndDistance());
        const std::array<double, 4> now{group.min_aup.GetValue(), group.min_arp.GetValue(),
                                        group.min_aus.GetValue(), group.min_ars.GetValue()};
        for (std::size_t k = 0; k < largest.size(); ++k) largest[k] = std::max(largest[k], now[k]);
    }
    if (std::all_of(largest.begin(), largest.end(), [](double v) { return v == 0; })) {
        SetSpacingsWithoutForces(group, false);
    } else {
        group.min_aup = largest[0];
        group.min_arp = largest[1];
        group.min_aus = largest[2];
        group.min_ars = largest[3];
    }
    // the forces go back as they were, without deriving the angles from them again
    group.SetAngles(0, 0, true);
    group.N = keptN;
    group.V = keptV;
    group.M = keptM;
}

void PrepareSpacings(CAnschluss& connection, int g, const std::string& type, double* unloadedEnd) {
    if (unloadedEnd) *unloadedEnd = 0;
    if (g < 0 || g >= CAnschluss::kGroupCount) return;
    if (type != "H2" && type != "H4" && type != "H5") return;
    CVerbind& group = connection.Gruppen[static_cast<std::size_t>(g)];
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(connection.m_hInput, "anschluss");
    const std::int64_t nachweis = ZVDOM_GetInt(anschluss, "Nachweis");
    const double abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    const std::int64_t count = ZVDOM_GetInt(connection.m_hLoads, "Anzahl");
    bool verify = nachweis != 0;
    ESpacingForces rule = ESpacingForces::Single;
    if (type == "H2") {
        const std::int64_t schnitt = ZVDOM_GetInt(anschluss, "Schnitt");
        const std::int64_t gruppen = ZVDOM_GetInt(anschluss, "Gruppen");
        if (schnitt > 19) {
            SetSpacingsWithoutForces(group, true);
            return;
        }
        if (count == 0 || (gruppen == 1 && abstand == 0)) {
            SetSpacingsWithoutForces(group, false);
            return;
        }
        rule = gruppen == 0 ? ESpacingForces::Single : ESpacingForces::Lever;
    } else if (type == "H4") {
        // The splice plate stores verification as 0. Two groups share the joint on a lever
        // arm in kinds 1 and 3, and in the rigid half of the two-group hinge; the hinged
        // group and a single group carry the forces themselves, with no lever arm to divide by.
        const SSpliceKeys keys = ReadSpliceKeys(anschluss);
        verify = keys.verify;
        const bool pair = keys.PairOfGroups(g);
        if (count == 0 || (pair && abstand == 0)) {
            SetSpacingsWithoutForces(group, false);
            return;
        }
        rule = pair ? ESpacingForces::Lever : ESpacingForces::SingleKeepAngles;
    } else {
        std::string art = ZVDOM_GetString(anschluss, "Art");
        if (art.empty()) art = "Biegesteifer Anschluss";
        const bool hinge = art == "Gelenkiger Anschluss";
        if (count == 0 || (!hinge && abstand == 0)) {
            SetSpacingsWithoutForces(group, false);
            return;
        }
        rule = hinge ? ESpacingForces::Single : ESpacingForces::Lever;
    }
    // the keys of a native position, also for positions of other programs
    std::vector<SSpacingCase> cases;
    for (const SLoadCaseChild& c : LoadCaseChildren(connection.m_hLoads, count))
        cases.push_back({ZVDOM_GetDouble(c.element, "Nb"), ZVDOM_GetDouble(c.element, "Qz"),
                         ZVDOM_GetDouble(c.element, "My")});
    PrepareGroupSpacings(group, rule, abstand, verify, cases, unloadedEnd);
}
