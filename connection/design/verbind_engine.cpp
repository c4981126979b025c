// The group's design on the connection engine: the complete definition sent before every
// query, the queries themselves, the force-to-grain angles of the internal forces and the
// spacing, row-count and predrilling rules computed on top of the engine's minima.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "connection/design/design_helpers.h"
#include "connection/design/verbind.h"
#include "framework/materials/mate_handler.h"
#include "platform/velbrack/kernel/dowel_rules.h"

using namespace conndesign;

namespace {

// The row is the engine's index for a strength value; the first column holds the material key for
// the newer codes, the second that for the old code (Norm 0). A null key means there is no such
// property, and 0 is sent.
constexpr const char* kStrengthKeys[11][2] = {
    {"fmk", "sigma_b"},    {"ft0k", "sigma_zp"}, {"ft90k", "sigma_zs"}, {"fc0k", "sigma_dp"},
    {"fc90k", "sigma_ds"}, {"fvk", "tau_q"},     {"E0", "Ep"},          {"rho", nullptr},
    {"fvk", "tau_a"},      {"fyk", "fyk"},       {nullptr, nullptr},
};

// A force and its opposite load a grain alike: the angle between them folded into 0 to π/2.
double FoldedToRightAngle(double angle) {
    // Example: 105 degrees is more than a right angle and becomes 75; 200 degrees first loses its
    // half turn and becomes 20.
    const double a = std::fabs(std::fmod(angle, std::numbers::pi));
    return a > std::numbers::pi / 2 ? std::numbers::pi - a : a;
}

// A count from a quotient of lengths: beyond the limit the limit; less than nothing or not a
// number, as from a length that is not one, none.
int CountOf(double q, int limit) {
    // Both tests come before the cast, because converting a NaN or a value too large for int is
    // undefined. The fraction is dropped, so 3.8 gives 3.
    if (std::isnan(q) || q < 0) return 0;
    return q > limit ? limit : static_cast<int>(q);
}

}  // namespace

// Sends everything but the internal forces, which queries depending on them add through SendForces
// afterwards. The result is that of the last call alone, so TRUE does not vouch for the steps
// before it.
BOOL CVerbind::SetupEngine(int distanceMode) {
    if (!IsUsable()) return FALSE;
    const VLBKHANDLE s = m_hSession;
    // 1.-3. code, system and members
    VLBK_SetCode(s, Norm, NAD);
    VLBK_DefineSystemValues(s, Sys, m_nSystemOption != 0 ? 1 : 0, m_nLayout, Radius.GetValue());
    // The engine's index 1 stands for member 1 and index 0 for member 2; the loops below and
    // CalcMinThickness use the same numbering.
    VLBK_SetBeam(s, 1, Breite1, Hoehe1, m_strKind1.c_str(), m_dAngle1);
    VLBK_SetBeam(s, 0, Breite2, Hoehe2, m_strKind2.c_str(), m_dAngle2);
    // 4. strength values of member 1, then member 2
    const bool old = Norm == 0;
    for (const auto& [beam, material] :
         {std::pair<int, const CMateObj*>{1, &m_Material1}, {0, &m_Material2}}) {
        for (int i = 0; i < 11; ++i) {
            const char* key = kStrengthKeys[i][old ? 1 : 0];
            // Index 10 has no key in either column and gets the constant 1.0; it is tested first
            // so that the null key does not turn it into 0.
            const double value = i == 10 ? 1.0 : key ? Number(material->GetProperty(key)) : 0.0;
            VLBK_SetBeamSSD(s, beam, i, value);
        }
    }
    // 5. old code: bearing values and connector loads
    if (old) {
        // Completes three of the keys below: fwb_e_blz for a bolt, fwb_e_sd for every other
        // fastener.
        const std::string suffix = IsBolt() ? "blz" : "sd";
        for (const auto& [beam, material] :
             {std::pair<int, const CMateObj*>{1, &m_Material1}, {0, &m_Material2}}) {
            const std::string keys[] = {"sigma_le",        "sigma_lzs",        "sigma_lzm",
                                        "fwb_e_" + suffix, "fwb_zs_" + suffix, "fwb_zm_" + suffix};
            for (int i = 0; i < 6; ++i) VLBK_SetBeam1988(s, beam, i, Number(material->GetProperty(keys[i])));
        }
        if (IsConnector()) {
            const CMateObj c = ConnectorEntry();
            VLBK_SetDowel1988(s, 0, Number(c.GetProperty("zul.N1_30")));
            VLBK_SetDowel1988(s, 1, Number(c.GetProperty("zul.N1_60")));
            VLBK_SetDowel1988(s, 2, Number(c.GetProperty("zul.N1_90")));
            VLBK_SetDowel1988(s, 3, Number(c.GetProperty("minA_30")) * 10);
            VLBK_SetDowel1988(s, 4, Number(c.GetProperty("minA_90")) * 10);
        }
    }
    // 6. SIA: connector spacings
    if (Norm == 3) {
        const CMateObj c = ConnectorEntry();
        VLBK_SetDowelSIA(s, 0, Number(c.GetProperty("minA_30_S")) * 10);
        VLBK_SetDowelSIA(s, 1, Number(c.GetProperty("minA_30_M")) * 10);
        VLBK_SetDowelSIA(s, 2, Number(c.GetProperty("minA_90_S")) * 10);
        VLBK_SetDowelSIA(s, 3, Number(c.GetProperty("minA_90_M")) * 10);
    }
    // 7.-8. engine type and diameters (mm)
    const bool chosen = m_nKind >= 0 && m_nKind < static_cast<int>(m_Kinds.size()) && m_nType >= 0 &&
                        m_nType < static_cast<int>(m_Types.size());
    // GetEngineType is asked only when both indices lie inside their lists; otherwise the fixed
    // type 25 is sent.
    const int type = chosen ? GetEngineType() : 25;
    double d = 0, boltD = 0;
    if (IsConnector()) {
        // For a connector, d is the connector's own diameter and boltD that of the bolt through
        // it; any other fastener sends its diameter as d and leaves boltD at 0. The radius is in
        // cm, so 0.8 times 20 gives 16 mm.
        d = Number(ConnectorEntry().GetProperty("dc")) * 10;
        boltD = GetRadius() * 20;
    } else {
        d = GetRadius() * 20;
    }
    // 9.-10. fastener values and washer
    double v[6] = {};
    // The engine's indices do not follow those of v: index 3 takes the stored outer size and index
    // 5 takes v[4]. Keep this mapping when adding a value.
    LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    VLBK_SetFastenerValues(s, 0, v[0]);
    VLBK_SetFastenerValues(s, 1, v[1]);
    VLBK_SetFastenerValues(s, 2, v[2]);
    VLBK_SetFastenerValues(s, 3, m_dConnectorOuter);
    VLBK_SetFastenerValues(s, 4, lad.GetValue());
    VLBK_SetFastenerValues(s, 5, v[4]);
    VLBK_SetWasher(s, m_nWasher, usb.GetValue(), usd.GetValue());
    // 11.-13. group, distances (the loaded edge as its minimum), predrilling
    int grade = 0;
    GetSteelStrength(&grade);
    // Here AnzF goes before AnzS; the call in DesignGroup takes them the other way round.
    VLBK_SetGroup(s, type, d, AnzF, AnzS, boltD, grade);
    // The loaded edge distance sent is the minimum held from the last calculation, not the chosen
    // abr.
    VLBK_SetFastenerDistances(s, aup.GetValue(), arp.GetValue(), aus.GetValue(), ars.GetValue(),
                              min_abr.GetValue(), distanceMode);
    return VLBK_SetSpuded(s, m_nPredrilled);
}

// Repeats the stored forces to the engine.
void CVerbind::SendForces() {
    if (IsUsable()) VLBK_FAST_SetInternalForces(m_hSession, N.GetValue(), V.GetValue(), M.GetValue());
}

// The forces are stored even without a usable session, so a later SendForces can still deliver
// them. The angles between force and grain are then derived for both members.
void CVerbind::SetInternalForces(const CDouble& n, const CDouble& v, const CDouble& m) {
    if (IsUsable()) VLBK_FAST_SetInternalForces(m_hSession, n.GetValue(), v.GetValue(), m.GetValue());
    N = n;
    V = v;
    M = m;
    constexpr double kHalfPi = std::numbers::pi / 2;
    // With a moment the angles are not taken from N and V; the two values per member are set to
    // the ends of the range, a right angle and 0.
    if (M.GetValue() != 0) {
        m_dForceAngle1 = m_dForceAngle2 = kHalfPi;
        m_dForceAngle1b = m_dForceAngle2b = 0;
        return;
    }
    // Absolute values keep the angle between 0 and a right angle. N = 3 and V = -4 give about 53
    // degrees, and no force at all gives 0.
    const double a = std::atan2(std::fabs(V.GetValue()), std::fabs(N.GetValue()));
    m_dForceAngle1 = m_dForceAngle1b = m_dForceAngle2 = m_dForceAngle2b = a;
    const double d = std::fabs(m_dAngle1 - m_dAngle2);
    if (d == 0) return;
    // The force crosses the turned member at the geometric angle, a + d or a − d (|N| and |V|
    // have lost its sign), folded into 0 to π/2: the one nearer the right angle, where the
    // embedment strength is the lower (EN 1995-1-1, eq. 8.31).
    const double turned = std::max(FoldedToRightAngle(a + d), FoldedToRightAngle(a - d));
    // The member at angle 0 is the reference and keeps a; the other one gets the turned angle.
    if (m_dAngle1 == 0) {
        m_dForceAngle2 = m_dForceAngle2b = turned;
    } else if (m_dAngle2 == 0) {
        m_dForceAngle1 = m_dForceAngle1b = turned;
    }
}

// Replaces all five stored minima, which the spacing rules below read. Without a usable session
// the former values remain.
void CVerbind::CalcMinimumDistances(int distanceMode) {
    if (!IsUsable()) return;
    SetupEngine(distanceMode);
    SendForces();
    double o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0;
    int error = 0;
    VLBK_FAST_MinimumDistances(m_hSession, &o1, &o2, &o3, &o4, &o5, distanceMode, &error);
    min_aup = o1;
    min_arp = o2;
    min_aus = o3;
    min_ars = o4;
    min_abr = o5;
}

namespace {

// The engine's minima of a group for the forces it holds, an end's and an edge's for the side
// the force does not point towards: aup, a3,c, aus, a4,c, abr [cm].
std::array<double, 5> UnloadedMinima(VLBKHANDLE session) {
    // Relies on the caller having just sent the definition and the forces. The results stay local,
    // so the group's stored minima for the loaded case are not overwritten.
    std::array<double, 5> o{};
    int error = 0;
    VLBK_FAST_MinimumDistances(session, &o[0], &o[1], &o[2], &o[3], &o[4], kUnloadedEndMode, &error);
    return o;
}

}  // namespace

double CVerbind::CalcUnloadedEndDistance() {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    // Index 1 is the end distance; the edge distance in the next method is index 3.
    return UnloadedMinima(m_hSession)[1];
}

double CVerbind::CalcUnloadedEdgeDistance() {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    return UnloadedMinima(m_hSession)[3];
}

CVerbind::SCircleRoom CVerbind::CircleRoom(double smallerDepth, double radius) {
    CalcMinimumDistances(8);
    SCircleRoom room;
    // Half the smaller depth less the edge distance: a depth of 20 and an edge of 4 leave a radius
    // of 6. A negative result means that no circle fits.
    room.maxRadius = 0.5 * smallerDepth - min_ars.GetValue();
    // Around a circle neighbours lie at every angle to the grain, so the larger of the two
    // spacings governs.
    room.pitch = std::max(min_aus.GetValue(), min_aup.GetValue());
    if (room.pitch > 0) {
        // Measured along the arc: radius 10 and pitch 8 give 62.8 / 8 = 7.85, hence 7 fasteners.
        const double fits = std::floor(2 * std::numbers::pi * radius / room.pitch);
        // Compared as a double before the cast, since a tiny pitch can give a quotient beyond the
        // range of int.
        room.maxCount = fits >= kMaxPerDirection ? kMaxPerDirection : static_cast<int>(std::max(fits, 0.0));
    } else {
        room.maxCount = kMaxPerDirection;
    }
    return room;
}

// Besides returning the engine's result it stores the effective numbers along and across in the
// group.
int CVerbind::CalcEffectiveNumber() {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    double along = 0, across = 0;
    int error = 0;
    const int result = VLBK_FAST_EffectiveNumber(m_hSession, &along, &across, &error);
    m_dEffAlong = along;
    m_dEffAcross = across;
    return result;
}

// Sends the definition without the forces, so the engine keeps whichever it was given last.
int CVerbind::GetMinimumNumber() {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    int n = 0, error = 0;
    VLBK_FAST_MinimumNumber(m_hSession, &n, &error);
    return n;
}

double CVerbind::CalcMinThickness(bool member1) {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    double t = 0;
    int error = 0;
    VLBK_FAST_CalcMinT(m_hSession, member1 ? 1 : 0, &t, &error);
    return t;
}

double CVerbind::CalcRaxd(double x, double* first) {
    // Cleared before the session is tested, so the caller's variable is defined even when nothing
    // is calculated.
    if (first) *first = 0;
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    double a = 0, second = 0;
    int error = 0;
    VLBK_FAST_CalcRaxd(m_hSession, x, &a, &second, &error);
    if (first) *first = a;
    return second;
}

bool CVerbind::CalcAxialModes(SAxialModes& modes) {
    modes = {};
    if (!IsUsable()) return false;
    SetupEngine(8);
    SendForces();
    int error = 0;
    const BOOL ok = VLBK_FAST_AxialModes(m_hSession, &modes.withdrawal, &modes.head, &modes.steel,
                                         &modes.penetration, &error);
    // Values from a failed query are cleared, so the caller sees either a complete set or zeros.
    if (ok == FALSE || error != 0) modes = {};
    return ok != FALSE && error == 0;
}

double CVerbind::GetDisplacementModulus(int a, int b) {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    double k = 0;
    int error = 0;
    VLBK_FAST_DisplacementModulus(m_hSession, a, b, &k, &error);
    return k;
}

double CVerbind::CalcAllowedForce(double a, double b, int c) {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    SendForces();
    double f = 0;
    int error = 0;
    VLBK_FAST_CalcAllowedForce(m_hSession, a, b, c, &f, &error);
    return f;
}

BOOL CVerbind::CalcNetSection(int a, int b, int c, int d) {
    if (!IsUsable()) return FALSE;
    SetupEngine(8);
    int error = 0;
    return VLBK_FAST_CalcNetSection(m_hSession, a, b, c, d, &error);
}

double CVerbind::CalcIp(int a, int b) {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    double ip = 0;
    int error = 0;
    VLBK_FAST_Ip(m_hSession, a, b, &ip, &error);
    return ip;
}

double CVerbind::GetTensileStressArea() {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    double as = 0;
    int error = 0;
    VLBK_FAST_TensileStressArea(m_hSession, &as, &error);
    return as;
}

double CVerbind::GetMaxLoading() {
    if (!IsUsable()) return 0;
    SetupEngine(8);
    double f = 0;
    int error = 0;
    VLBK_FAST_Max_Loading(m_hSession, &f, &error);
    return f;
}

bool CVerbind::DesignGroup(double a, double b, int c, int d, int e, int f) {
    if (!IsUsable()) return false;
    SetupEngine(8);
    SendForces();
    int error = 0;
    // The counts are passed with AnzS first but read back below with AnzF first.
    const BOOL designed = VLBK_FAST_DesignGroup(m_hSession, a, b, c, d, AnzS, AnzF, e, f, &error);
    int anzF = 0, anzS = 0;
    const BOOL counted = VLBK_FAST_GetNumberOfFasteners(m_hSession, &anzF, &anzS, &error);
    // Taken over whether or not the design succeeded; the return value alone tells the caller.
    AnzF = anzF;
    AnzS = anzS;
    // The mask and the count follow the designed counts.
    UpdateCount();
    // Must follow the assignment of the counts, because it sends the whole definition again with
    // AnzF and AnzS in it.
    CalcEffectiveNumber();
    return designed && counted;
}

bool CVerbind::CalculateGroup(double a, double b, int c, int d) {
    if (!IsUsable()) return false;
    SetupEngine(8);
    SendForces();
    CalcEffectiveNumber();
    int error = 0;
    const BOOL ok = VLBK_FAST_CalculateGroup(m_hSession, a, b, c, d, &error);
    // Under a moment the engine's effective numbers are replaced by the actual counts, reduced
    // along the grain to 0.85 as soon as either direction has more than two. AnzF = 4 and AnzS = 3
    // give 3.4 along and 3 across.
    if (M.GetValue() != 0) {
        m_dEffAlong = AnzF;
        m_dEffAcross = AnzS;
        if (AnzF > 2 || AnzS > 2) m_dEffAlong = 0.85 * AnzF;
    }
    return ok != FALSE;
}

// --- spacing rules ------------------------------------------------------------------------------

void CVerbind::SetMinimumSpacingsCentred(double width) {
    // Uses the minima as stored, so CalcMinimumDistances has to run beforehand.
    abr = min_abr;
    aup = min_aup;
    aus = min_aus;
    arp = min_arp;
    // Whatever width the rows leave is shared by both edges: width 20 with three rows at 5 leaves
    // 5 each. The result is not compared with min_ars.
    ars = (width - (AnzS - 1) * aus.GetValue()) / 2;
}

void CVerbind::SetMinimumSpacingsForAngle() {
    const double a = m_dAngle1;
    abr = min_abr;
    double w = 0;
    const double sinA = std::sin(a);
    // The sine of a half turn comes out near 1e-16 rather than 0; without the tolerance the
    // division for arp below would produce a huge distance.
    if (a == 0 || std::fabs(sinA) < 1e-12) {
        // Parallel members (also a half turn, whose sine is 0): the minima as they stand.
        aup = min_aup;
        aus = min_aus;
        arp = min_arp;
        w = a == 0 ? std::min(Hoehe1, Hoehe2) : Hoehe2;
    } else {
        const double cosA = std::cos(a);
        // Takes the largest of the minimum itself and the two minima projected onto the turned
        // direction.
        const auto largest = [](CDouble& target, const CDouble& minimum, double p1, double p2) {
            const double m = minimum.GetValue();
            if (m > p1 && m > p2) {
                target = minimum;
            } else {
                target = std::max(p1, p2);
            }
        };
        const double up = min_aup.GetValue(), us = min_aus.GetValue();
        largest(aup, min_aup, up * cosA, us * sinA);
        // With up = 10, us = 6 and 60 degrees the projections are 8.66 and 3, so aus becomes 8.66
        // instead of 6.
        largest(aus, min_aus, up * sinA, us * cosA);
        // Hoehe1 / sinA is the length of the slanting cut across member 1. A height of 20 at 30
        // degrees gives 40; three fasteners at 10 then leave 10 at each end.
        arp = (Hoehe1 / sinA - (AnzF - 1) * aup.GetValue()) / 2;
        w = Hoehe2;
    }
    ars = (w - (AnzS - 1) * aus.GetValue()) / 2;
}

int CVerbind::GetMaxNumberInRow(const CDouble& length, bool loadedEdge, bool alongGrain) {
    CalcMinimumDistances(8);
    const double edge = loadedEdge ? min_abr.GetValue() : min_ars.GetValue();
    // The edge distance is a freshly calculated minimum, the spacing the one currently set. A
    // loaded edge always takes aus, whatever alongGrain says.
    const double spacing = loadedEdge ? aus.GetValue() : alongGrain ? aup.GetValue() : aus.GetValue();
    const double free = length.GetValue() - 2 * edge;
    // Without a spacing one fastener fits where the edge distances do.
    if (!(spacing > 0)) return free >= 0 ? 1 : 0;
    // One more fastener than there are gaps: length 30, edge 4 and spacing 5.5 give 22 / 5.5 + 1 =
    // 5.
    const double q1 = free / spacing + 1;
    if (std::isnan(q1) || q1 < 0) return 0;
    if (q1 > kMaxPerDirection) return kMaxPerDirection;
    int n = static_cast<int>(q1);
    // An exact fit may come out as 4.99999 and would lose a fastener by truncation, so it is
    // rounded up.
    if (q1 - n > 0.9999) ++n;
    return n;
}

int CVerbind::GetMaxRowsOnStrap(double strapWidth, double faceWidth) {
    // The strap is checked as a loaded edge and the face as an unloaded one; the smaller count
    // satisfies both.
    return std::min(GetMaxNumberInRow(CDouble(strapWidth), true, false),
                    GetMaxNumberInRow(CDouble(faceWidth), false, false));
}

int CVerbind::GetMaxRowsInWidth(double width) const {
    // Reads the stored minima without refreshing them. The small allowance on edge and spacing
    // lets an exact fit count: width 20, edge 4 and spacing 4 give 4 rows, not 3.
    const double free = width - 2 * (min_ars.GetValue() - 1e-5);
    const double spacing = aus.GetValue() - 1e-5;
    if (!(spacing > 0)) return free >= 0 ? 1 : 0;
    return CountOf(free / spacing + 1, kMaxPerDirection);
}

bool CVerbind::FitsInLength(const CDouble& length) const {
    const double l = length.GetValue();
    // Counts one spacing per fastener, not per gap, so four at 10 need 40. A length or a need of 0
    // passes.
    const double need = AnzF * aup.GetValue();
    return l == 0 || l >= need || need == 0;
}

bool CVerbind::SpreadRowsOverWidth(double width) {
    // One row has nothing to spread.
    if (AnzS < 2) return false;
    // Set before the minima are calculated, because the definition sent to the engine contains it.
    // The new spacing stays even if the answer is false. Width 20, ars 4 and four rows give 4.
    aus = (width - 2 * ars.GetValue()) / (AnzS - 1);
    CalcMinimumDistances(8);
    return !(aus < min_aus.GetValue());
}

bool CVerbind::CentreRowsInWidth(double width) {
    // As above, the new edge distance is kept even when it turns out too small.
    ars = (width - (AnzS - 1) * aus.GetValue()) / 2;
    CalcMinimumDistances(8);
    return !(ars < min_ars.GetValue());
}

void CVerbind::FitRowsToWidth(const CDouble& width) {
    CalcMinimumDistances(8);
    const double w = width.GetValue();
    const double spacing = aus.GetValue();
    // Width 20, edge 3 and spacing 5 give 14 / 5 + 1 = 3.8, so three rows; the edges then become 5
    // each.
    AnzS = spacing > 0 ? CountOf((w - 2 * min_ars.GetValue()) / spacing + 1, kMaxPerDirection) : 1;
    UpdateCount();
    ars = (w - (AnzS - 1) * spacing) / 2;
    // The row count and edge distance have changed since the first call, so the minima are
    // refreshed before the coordinates are rebuilt.
    CalcMinimumDistances(8);
    CalcLocalCoordinates();
    CalcGlobalCoordinates();
}

bool CVerbind::IsThicknessSufficient(bool member1) {
    // Equal thickness is enough. Without a usable session the required thickness is 0, and the
    // answer is true.
    return !(CalcMinThickness(member1) > (member1 ? Breite1 : Breite2));
}

bool CVerbind::NeedsPredrilling() const {
    // Diameter in mm. Only nails and screws up to 6 mm are examined; other fasteners return false
    // at once.
    const double d = GetRadius() * 20;
    if (!IsNail() && !(IsScrew() && d <= 6)) return false;
    double t1 = 0, t2 = 0;
    if (Norm == 1 || Norm == 2) {
        // the least thickness without predrilling by the kernel's rule (DIN 1052:2008 12.5.1 alike)
        t1 = vlbk::PredrillingThickness(d, rho1);
        t2 = vlbk::PredrillingThickness(d, rho2);
    } else {
        // Example: d = 5 gives 5 * 7 = 35 mm, while d = 3 gives 16.2 and is raised to the floor of
        // 24.
        t1 = t2 = std::max(d * (0.8 * d + 3), 24.0);
    }
    // Breite is in cm, hence the factor 10: a timber member 3 cm thick has 30 mm, less than the 35
    // needed, and must be predrilled. One such member is enough, and members not of timber do not
    // count.
    return (t1 > 10 * Breite1 && IsTimberMember(true)) || (t2 > 10 * Breite2 && IsTimberMember(false));
}
