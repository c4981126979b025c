// The input check of a roof's collar-beam joint: a one-part collar beam joined to the rafter
// through straps by two fastener groups, or a two-part one clasping the rafter with one group.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "connection/checks/anschluss_plausi_h8.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "connection/design/design_helpers.h"
#include "connection/design/roof_fit.h"
#include "platform/velbrack/kernel/member_rules.h"

namespace {

// The collar's forces in a load case, of another program's position and of a native one.
constexpr const char* kCollarForces[2][5] = {{"N", "Q", "M", "Nk", "Qk"},
                                             {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"}};

bool BeginsWithA(const CVerbind& group) {
    return group.TypeText().rfind('A', 0) == 0;
}

// How many fasteners of the group fit on the rafter: rows across the height `across` of the
// member the group joins it to, columns along it where it crosses the rafter b × h at slope
// `alpha` (radians). Nothing when the layout gives no finite count.
double RafterCapacity(const CVerbind& g, double across, double rafterWidth, double rafterHeight,
                      double alpha) {
    const double aus = g.aus.GetValue();
    // a flat rafter is refused by its own row
    if (!(aus > 0 && std::sin(alpha) > 0)) return INFINITY;
    const double rows = std::trunc((across - 2 * g.min_ars.GetValue()) / aus + 1);
    const double capacity = rows * conndesign::GroupAcrossRafter(g, rafterWidth, rafterHeight, alpha);
    return std::isfinite(capacity) ? capacity : INFINITY;
}

}  // namespace

// Steps 2-9 of the collar-beam joint: its members, both groups with their materials, fasteners,
// angles and diameters, and the joined member's reduced tension strength.
void SH8Check::CollarGroups(bool twoPart, int bemS, int bemK, int pm) {
    // 2.
    p.ReadMembers(E, kRoofMembers, kRoofCollarDetail, withLoads);
    if (!native) {
        // the straps of a one-piece beam, of the collar beam's material
        CBauteil& straps = Member(2);
        straps.b = twoPart ? 0.0 : Number("b_La");
        straps.h = twoPart ? 0.0 : Number("h_La");
        straps.Mat = twoPart ? std::string() : ZVDOM_GetString(E, "Mat_Kb");
        straps.WinkG = 0.0;
        p.UpdateMember(2, 0);
    }
    CVerbind& g0 = Group(0);
    CVerbind& g1 = Group(1);
    // 3.
    g0.SetSystem(20);
    g1.SetSystem(20);
    p.SetGroupMembers(0, pm, 0);
    p.SetGroupMembers(1, pm, 1);
    // 4.
    const auto setMaterials = [&] {
        g0.SetMaterials(Member(pm).Mat, Member(0).Mat);
        if (!twoPart) g1.SetMaterials(Member(2).Mat, Member(1).Mat);
    };
    if (twoPart) {
        g1.SetMemberSize(true, 0, 0);
        g1.SetMemberSize(false, 0, 0);
    }
    setMaterials();
    // 5.
    p.BemAuf = {bemS, bemK};
    p.SetupGroup(0, 82, 0, 0, 0, std::string());
    p.SetupGroup(1, 82, 0, 0, 0, std::string());
    // 6.
    if (!native && keys.FromLists()) {
        for (int g = 0; g < 2; ++g) {
            CVerbind& v = Group(g);
            ReadCatalogueGroup(v, E, g == 0 ? kPointGroupKeys : kPointCollarGroupKeys, true);
            v.Anz = v.AnzF = v.AnzS = 0;
            const bool pinLike = v.IsDowel() || v.IsNail() || v.IsScrew() || v.IsGluedIn();
            v.m_nSteelGrade = pinLike ? 0 : 1;
            v.m_nConnectorBolt = 0;
        }
    } else {
        const bool design = ZVDOM_GetInt(E, "Nachweis") == 0;
        g0.ReadData(E, 82, !(design && bemS == 2), true);
        g1.ReadData(E, 83, !(design && bemK == 2), true);
    }
    // 7. the tension strength of the joined member under the German rules
    const auto pinned = [](const CVerbind& v) { return v.IsDowel() || v.IsConnector(); };
    const bool strong = twoPart ? pinned(g0) : pinned(g0) || pinned(g1);
    Member(pm).ZulZugP *= vlbk::OneSidedTensionFactor(p.Norm, p.NAD, strong);
    setMaterials();
    // 8.
    g1.SetAngles(0, 0, false);
    g0.SetAngles(0, Slope(0), false);
    // 9.
    g0.FillDiameterList(keys.verify || bemS != 2, false);
    g1.FillDiameterList(keys.verify || bemK != 2, false);
    if (native || !keys.FromLists()) {
        StoredChoice(0, 82, 3);
        // a two-part joint has no collar-beam group
        if (!twoPart) StoredChoice(1, 83, 4);
    }
}

// A pulled collar beam pushes a group's fasteners towards the end of the member they join to
// the rafter's side (a3,t); a compressed one pushes them away from it, where the end needs a3,c
// only (EN 1995-1-1 Tables 8.2-8.5), for the direction each case's forces give along that
// member's grain: the rafter across it has no end there.
std::optional<double> SH8Check::CollarUnloadedEnd(int g, std::span<const char* const> forces) {
    if (!p.EndsUnloaded(forces[0], forces[1], forces[2])) return std::nullopt;
    std::vector<SSpacingCase> cases;
    for (const SLoadCaseChild& lc : LoadCaseChildren(L, ZVDOM_GetInt(L, "Anzahl")))
        cases.push_back({Force(lc.element, forces[0]), Force(lc.element, forces[1]), 0.0});
    CVerbind& v = Group(g);
    // the rows after this one take the minima and angles the group holds
    const CDouble kept[] = {v.min_aup, v.min_arp, v.min_aus, v.min_ars, v.min_abr};
    const double angles[] = {v.m_dAngle1, v.m_dAngle2};
    double unloaded = 0;
    PrepareGroupSpacings(v, ESpacingForces::Single, 0, false, cases, &unloaded);
    v.min_aup = kept[0];
    v.min_arp = kept[1];
    v.min_aus = kept[2];
    v.min_ars = kept[3];
    v.min_abr = kept[4];
    v.SetAngles(angles[0], angles[1], true);
    return unloaded > 0 ? std::optional<double>(unloaded) : std::nullopt;
}

// The rules of connectors: laminated veneer lumber and hardwood take only some types, and the
// national code none in service class 3.
void SH8Check::CollarConnectorRows(bool twoPart) {
    const CVerbind& g0 = Group(0);
    const CVerbind& g1 = Group(1);
    const auto kerto = [&](int k) { return Contains(Member(k).Mat, "KERTO"); };
    const auto hardwood = [&](int k) { return Member(k).Art == "LH"; };
    if (kerto(0) && !BeginsWithA(g0)) Add(kErr, 78, 3, 1, 1);
    if (!twoPart && kerto(2)) {
        if (!BeginsWithA(g0)) Add(kErr, 78, 3, 1, 1);
        if (!BeginsWithA(g1)) Add(kErr, 78, 4, 1, 1);
    }
    if (!twoPart && kerto(1) && !BeginsWithA(g1)) Add(kErr, 78, 4, 1, 1);
    if (twoPart && kerto(1) && !BeginsWithA(g0)) Add(kErr, 78, 3, 1, 1);
    if (p.Norm == 1) {
        const auto& list = p.FeuchteListe;
        const bool class3 = p.Feuchte >= 0 && p.Feuchte < static_cast<int>(list.size()) &&
                            list[static_cast<std::size_t>(p.Feuchte)] == "Nutzungsklasse 3";
        if (class3) Add(kErr, 167, 4, 0, 1);
        const auto notA1 = [](const CVerbind& v) { return v.TypeText() != "A1 "; };
        if (hardwood(0) && notA1(g0)) Add(kErr, 40, 3, 1, 1);
        if (hardwood(1) && twoPart && notA1(g0)) Add(kErr, 40, 3, 1, 1);
        if (hardwood(1) && !twoPart && notA1(g1)) Add(kErr, 40, 4, 1, 1);
        if (hardwood(2) && !twoPart) {
            if (notA1(g0)) Add(kErr, 40, 3, 1, 1);
            if (notA1(g1)) Add(kErr, 40, 4, 1, 1);
        }
    }
    if (p.Norm == 3) {
        if (hardwood(0)) Add(kErr, 40, 0, 14, 1);
        if (!twoPart && hardwood(2)) Add(kErr, 40, 2, 14, 1);
        if (hardwood(1)) Add(kErr, 40, 1, 14, 1);
    }
}

void SH8Check::Collar() {
    // 1.
    const bool twoPart = ZVDOM_GetInt(E, "Teile") != 0;
    const int bemS = Integer(E, "BemAufS"), bemK = Integer(E, "BemAufK");
    p.AnteilG = Number("AnteilG");
    const int pm = twoPart ? 1 : 2;  // the member group 0 joins the rafter to
    // 2.-9.
    CollarGroups(twoPart, bemS, bemK, pm);
    CVerbind& g0 = Group(0);
    CVerbind& g1 = Group(1);
    // members
    RowsSizesGiven(0, 0, true);
    RowsSizesPositive(0, 0);
    RowSlope(0, 0);
    RowsSizesGiven(1, 1, false);
    RowsSizesPositive(1, 1);
    if (!twoPart) RowsSizesGiven(2, 2, false);
    NoteKerto({{0, 0, 14}, {1, 1, 14}, {2, 2, 14}});
    // fastener counts
    if (!keys.verify && bemS == 1) {
        const double across = twoPart ? H(1) : H(2);
        if (g0.GetMinimumNumber() > RafterCapacity(g0, across, B(0), H(0), Slope(0) * conndesign::kDegToRad))
            Add(kErr, 201, 3, 5, 1);
    }
    if (keys.verify || bemS != 1) RowsCounts(0, 3, !g0.IsConnector());
    // a count given lies where the group's member crosses the rafter; a design of the diameter
    // chooses one that fits
    if (keys.verify || bemS == 0)
        RowCrossing(0, 3, "Verbindungsmittel am Sparren, Anz. || Kehlbalken",
                    twoPart ? "der Kehlbalken" : "die Lasche", {0}, !keys.verify);
    if (!twoPart && (keys.verify || bemK != 1)) RowsCounts(1, 4, !g1.IsConnector());
    // spacings a design does not set are given
    if (keys.verify || bemS != 0) RowsSpacingsGiven(0, 3);
    if (!twoPart && (keys.verify || bemK != 0)) RowsSpacingsGiven(1, 4);
    // and not below the minima, each group at its spacing grid (6 the rafter's, 7 the collar
    // beam's), the edge distance beside the outer rows and the end distance with them (the
    // rafter's group from the end of the straps or the two-part collar beam at the rafter's
    // outer edge, the collar beam's group from the straps' end); a design of the diameter
    // chooses one that fits them
    const std::span<const char* const> forces = kCollarForces[native ? 1 : 0];
    if (keys.verify || bemS == 1) RowsSpacingsAtMinimum(0, 6, nullptr, true, CollarUnloadedEnd(0, forces));
    if (!twoPart && (keys.verify || bemK == 1))
        RowsSpacingsAtMinimum(1, 7, nullptr, true, CollarUnloadedEnd(1, forces));
    // kinds and materials
    if (native && g0.IsBolt()) Add(kHint, 41, 3, 0, 1);
    if (native && g1.IsBolt() && !twoPart) Add(kHint, 41, 4, 0, 1);
    if ((keys.verify || bemS != 2) && g0.NeedsPredrilling() && g0.m_nPredrilled == 0) Add(kErr, 80, 3, 3, 1);
    if ((keys.verify || bemK != 2) && g1.NeedsPredrilling() && g1.m_nPredrilled == 0) Add(kErr, 80, 4, 3, 1);
    if (PlainNailsOrScrews(0) && DenseAbove500({0, pm}) && g0.m_nPredrilled == 0) Add(kErr, 80, 3, 3, 1);
    if (PlainNailsOrScrews(1) && DenseAbove500({1, 2}) && g1.m_nPredrilled == 0) Add(kErr, 80, 4, 3, 1);
    if (g0.IsConnector() || g1.IsConnector()) CollarConnectorRows(twoPart);
    for (int g = 0; g < (twoPart ? 1 : 2); ++g) {
        const CVerbind& v = Group(g);
        if (!v.IsScrew() || v.TypeText() == "Allgemeine Schrauben") continue;
        const int r = g == 0 ? p.CheckScrewProduct(pm, 0, 0) : p.CheckScrewProduct(2, 1, 1);
        RowsScrewProduct(r, 3 + g, 1, keys.verify || (g == 0 ? bemS : bemK) != 1);
    }
    RowShare();
    // the load cases; the collar beam's rows lie in it and in the straps, the lower taking fewer
    LoadCases("Anzahl", forces, 5, [&](ZVHANDLE, int) {
        if (!twoPart && (keys.verify || bemK != 1) &&
            g1.AnzS > g1.GetMaxNumberInRow(std::min(H(1), H(2)), false, false))
            Add(kErr, 22, H(2) < H(1) ? 2 : 1, 6, 1);
        if ((keys.verify || bemS != 1) && g0.AnzS > g0.GetMaxNumberInRow(Member(pm).h, false, false))
            Add(kErr, 22, pm, 6, 1);
        if (!keys.verify) {
            if (bemK == 2) g1.m_nDiameter = 0;
            if (bemS == 2) g0.m_nDiameter = 0;
        }
        if (twoPart) {
            if (g0.CalcMinThickness(true) > B(1)) Add(kErr, 44, 1, 4, 1);
            if (g0.CalcMinThickness(false) > B(0)) Add(kErr, 44, 0, 4, 1);
        } else {
            if (g0.CalcMinThickness(true) > B(2)) Add(kErr, 44, 2, 4, 1);
            if (g0.CalcMinThickness(false) > B(0)) Add(kErr, 44, 0, 4, 1);
            if (g1.CalcMinThickness(true) > B(2)) Add(kErr, 44, 2, 4, 1);
            if (g1.CalcMinThickness(false) > B(1)) Add(kErr, 44, 1, 4, 1);
        }
    });
}
