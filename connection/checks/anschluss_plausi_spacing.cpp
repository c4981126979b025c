#include "connection/checks/anschluss_plausi_spacing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "connection/calc/load_case_children.h"

namespace {

// How a load case's forces reach the group: as they are with the member angles 0, as they
// are with the member angles left alone, or as the force of a pair of groups on a lever arm.
enum class ForceRule { Single, SingleKeepAngles, Lever };

// A group without a governing load case. The engine takes the force-to-grain angle from the
// forces it is sent: a unit moment gives the angles of a group without forces (π/2 on both
// members, the second values 0) and the envelope of the spacings over every direction, a unit
// axial force the angles along the grain (0). The group keeps its own forces.
void SetDefaultAngles(CVerbind& group, bool alongGrain) {
    const CDouble n = group.N, v = group.V, m = group.M;
    group.SetInternalForces(alongGrain ? 1.0 : 0.0, 0.0, alongGrain ? 0.0 : 1.0);
    group.CalcMinimumDistances(8);
    group.N = n;
    group.V = v;
    group.M = m;
}

// The force a pair of groups at the distance `lever` (cm) carries from Q (kN) and M (kNm).
// Without a lever arm the moment cannot be shared out, and the input check reports the
// missing distance; the shear part alone keeps the spacings finite.
double LeverForce(double q, double m, double lever) {
    const double f = CFamilyBase::CalcShearMomentForce(q, m, lever);
    return std::isfinite(f) ? f : 0.6 * std::fabs(q);
}

}  // namespace

void PrepareSpacings(CAnschluss& connection, int g, const std::string& type) {
    if (g < 0 || g >= CAnschluss::kGroupCount) return;
    if (type != "H2" && type != "H4" && type != "H5") return;
    CVerbind& group = connection.Gruppen[static_cast<std::size_t>(g)];
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(connection.m_hInput, "anschluss");
    // The splice plate stores verification as 0, the other types as non-zero.
    const std::int64_t nachweis = ZVDOM_GetInt(anschluss, "Nachweis");
    const bool verify = type == "H4" ? nachweis == 0 : nachweis != 0;
    const double abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    const std::int64_t count = ZVDOM_GetInt(connection.m_hLoads, "Anzahl");
    // 2.
    ForceRule rule = ForceRule::Single;
    if (type == "H2") {
        const std::int64_t schnitt = ZVDOM_GetInt(anschluss, "Schnitt");
        const std::int64_t gruppen = ZVDOM_GetInt(anschluss, "Gruppen");
        if (schnitt > 19) {
            SetDefaultAngles(group, true);
            return;
        }
        if (count == 0 || (gruppen == 1 && abstand == 0)) {
            SetDefaultAngles(group, false);
            return;
        }
        rule = gruppen == 0 ? ForceRule::Single : ForceRule::Lever;
    } else if (type == "H4") {
        std::int64_t art = ZVDOM_GetInt(anschluss, "Art");
        if (art >= 10) art -= 10;
        // Two groups share the joint on a lever arm in kinds 1 and 3, and in the rigid half of
        // the two-group hinge (kind 5, group 1); the hinged group and a single group carry the
        // forces themselves, with no lever arm to divide by.
        const bool pair = art == 1 || art == 3 || (art == 5 && g == 1);
        if (count == 0 || (pair && abstand == 0)) {
            SetDefaultAngles(group, false);
            return;
        }
        rule = pair ? ForceRule::Lever : ForceRule::SingleKeepAngles;
    } else {
        std::string art = ZVDOM_GetString(anschluss, "Art");
        if (art.empty()) art = "Biegesteifer Anschluss";
        const bool hinge = art == "Gelenkiger Anschluss";
        if (count == 0 || (!hinge && abstand == 0)) {
            SetDefaultAngles(group, false);
            return;
        }
        rule = hinge ? ForceRule::Single : ForceRule::Lever;
    }
    // 3.
    group.min_aup = group.min_arp = group.min_aus = group.min_ars = 0.0;
    const CDouble keptN = group.N, keptV = group.V, keptM = group.M;
    // 4.
    std::array<double, 4> largest{};  // aup, arp, aus, ars
    for (const SLoadCaseChild& c : LoadCaseChildren(connection.m_hLoads, count)) {
        const double n = ZVDOM_GetDouble(c.element, "Nb");
        const double q = ZVDOM_GetDouble(c.element, "Qz");
        const double m = ZVDOM_GetDouble(c.element, "My");
        if (n == 0 && q == 0 && m == 0) continue;
        if (rule == ForceRule::Lever) {
            group.SetAngles(0, 0, true);
            group.SetInternalForces(0.6 * n, LeverForce(q, m, abstand), 0.0);
        } else {
            if (rule == ForceRule::Single) group.SetAngles(0, 0, true);
            // A design takes the moment up by the layout it chooses, not by these spacings.
            group.SetInternalForces(n, q, verify ? m : 0.0);
        }
        group.CalcMinimumDistances(8);
        const std::array<double, 4> now{group.min_aup.GetValue(), group.min_arp.GetValue(),
                                        group.min_aus.GetValue(), group.min_ars.GetValue()};
        for (std::size_t k = 0; k < largest.size(); ++k) largest[k] = std::max(largest[k], now[k]);
    }
    // 5.
    if (std::all_of(largest.begin(), largest.end(), [](double v) { return v == 0; })) {
        SetDefaultAngles(group, false);
    } else {
        group.min_aup = largest[0];
        group.min_arp = largest[1];
        group.min_aus = largest[2];
        group.min_ars = largest[3];
    }
    // 6. the forces go back as they were, without deriving the angles from them again
    group.SetAngles(0, 0, true);
    group.N = keptN;
    group.V = keptV;
    group.M = keptM;
}
