// The input check of a roof's supports: the notched support of a rafter over a middle purlin
// (with its anchoring) and the rafter foot on the foot purlin with its cleat.
#include <algorithm>
#include <string>

#include "connection/checks/anschluss_plausi_h8.h"
#include "connection/design/formed_part_choice.h"
#include "platform/velbrack/kernel/step_joint.h"

bool SH8Check::Notch() {
    // 1.
    const ZVHANDLE anchor = ZVDOM_FindFirstChild(E, "Verankerung");
    if (anchor == 0 && native) return false;
    // 2.-3.
    p.ReadMembers(E, kRoofMembers, kRoofNotchDetail, withLoads);
    // 4.
    bool anchored = false;
    if (native) {
        anchored = ZVDOM_GetInt(anchor, "nach") != 0;
    } else if (keys.FromLists()) {
        anchored = ZVDOM_GetInt(E, "rechneAnker") != 0;
    } else {
        CFormedPartChoice choice;
        choice.ReadData(E, "Verankerung");
        anchored = choice.nach;
    }
    // 5.
    p.AnteilG = Number("AnteilG");

    const bool steelPurlin = Member(1).IsSteel();
    if (B(0) == 0) Add(kErr, 29, 0, 4, 1);
    if (H(0) == 0) Add(kErr, 29, 0, 6, 1);
    if (Slope(0) == 0) Add(kErr, 29, 0, 25, 1);
    if (!steelPurlin) RowsSizesGiven(1, 1, false);
    RowsSizesPositive(0, 0);
    RowSlope(0, 0);
    NoteKerto({{0, 0, 14}, {1, 1, 14}});
    if (keys.verify) {
        const double depth = Number(native ? "Ausklink" : "t");
        if (depth == 0) {
            Add(kErr, 29, 1, 1, 1);
        } else if (depth < 0) {
            Add(kErr, 75, 1, 1, 1);
        } else if (vlbk::ExceedsStepDepth(depth, vlbk::AllowedStepDepth(H(0), 90 - Slope(0), true))) {
            // the step joint's limit, at the angle between rafter and purlin (90° less the slope)
            Add(kErr, 70, 1, 1, 1);
        }
    }
    if (anchored) RowsAnchor(anchor, 0, 0, 1, 1, 3);
    RowShare();
    static const char* const kForces[2][5] = {{"N", "Q", "M", "Av", "Ah"},
                                              {"N_A", "Q_A", "M_A", "A_A", "A_Ah"}};
    LoadCases(native ? "AnzahlAk" : "Anzahl", kForces[native ? 1 : 0], 2, [&](ZVHANDLE lc, int row) {
        if (!native || anchored) return;
        if (Force(lc, "A_A") < 0) Add(kHint, 72, 2, row, 4);
        if (Force(lc, "A_Ah") < 0) Add(kHint, 73, 2, row, 5);
    });
    return true;
}

// Steps 2-10 of the rafter foot: the rafter and the foot purlin, the cleat's group with its
// materials, fastener, minimum spacings and the cleat's own spacings, and its diameters.
void SH8Check::FootGroup(bool letIn) {
    // 2.-3.
    p.ReadMembers(E, kRoofMembers, kRoofFootDetail, withLoads);
    // 4.
    p.SetGroupMembers(0, 1, 0);
    // 5.
    CVerbind& g = Group(0);
    g.SetMemberSize(true, letIn ? 2 * Number("tv") : Number("ho"), B(0));
    // 6.
    p.SetupGroup(0, 83, 0, 1, 0, std::string());
    const std::string& rafterMat = Member(0).Mat;
    g.SetMaterials(rafterMat, rafterMat);
    // 7.
    if (native) {
        g.ReadData(E, 86, keys.verify, false);
        // the cleat's fasteners along and across it, which its grid spaces (a row "a2" apart):
        // a stored count of none would verify nothing
        if (g.AnzF < 1 || g.AnzS < 1) Add(kErr, 27, 2, 8, 1);
    } else {
        ReadCatalogueGroup(g, E, kPointFootGroupKeys, false);
        g.Anz = g.AnzF = 2;
        g.AnzS = 1;
    }
    // 8.
    g.SetSystem(10);
    g.SetAngles(0, 0, true);
    g.SetInternalForces(1.0, 0.0, 0.0);
    g.CalcMinimumDistances(8);
    g.SetMinimumSpacingsForAngle();
    // 9.
    FootCleatSpacings();
    // 10.
    g.SetMaterials(rafterMat, rafterMat);
    g.FillDiameterList(keys.verify, false);
    if (native) StoredChoice(0, 86, 2, {23, 24, 22});
}

// The cleat's spacings: "a2" between its fasteners, "a1" to its ends.
void SH8Check::FootCleatSpacings() {
    CVerbind& g = Group(0);
    g.aup = Number("a2");
    g.arp = Number("a1");
}

// A verification's rows of the thicknesses: the cleat and the rafter against the fastener's
// smallest thickness, or the depth of a let-in cleat.
void SH8Check::FootThickness() {
    CVerbind& g = Group(0);
    const double tv = Number("tv"), ho = Number("ho");
    const double b0 = B(0), h0 = H(0);
    if (tv == 0) {
        if (ho == 0) Add(kErr, 29, 2, 10, 1);
        g.SetMemberSize(true, b0, h0);
        g.SetMemberSize(false, b0, ho);
        const std::string& rafterMat = Member(0).Mat;
        g.SetMaterials(rafterMat, rafterMat);
        g.SetAngles(0, 0, true);
        g.SetInternalForces(1.0, 0.0, 0.0);
        const double tmin = std::max(g.CalcMinThickness(true), g.CalcMinThickness(false));
        if (tmin > ho) Add(kErr, 81, 2, 10, 1);
        if (tmin > h0) Add(kErr, 81, 0, 6, 1);
    } else if (tv > h0 / 4) {
        Add(kErr, 71, 2, 11, 1);
    }
}

// The fasteners along the cleat: the limits of a verification, or of the smallest fastener a
// design can choose.
void SH8Check::FootCleatRows() {
    CVerbind& g = Group(0);
    const double a1 = Number("a1"), a2 = Number("a2"), b0 = B(0);
    int edgeMessage = 77, spacingMessage = 188;
    g.CalcMinimumDistances(8);
    if (!keys.verify) {
        edgeMessage = spacingMessage = 210;
        g.m_nDiameter = 0;
        g.CalcMinimumDistances(8);
        g.min_ars = 6 * g.GetRadius();
    }
    g.SetMinimumSpacingsCentred(b0);
    FootCleatSpacings();
    if (2 * g.min_ars.GetValue() > b0) Add(kErr, edgeMessage, 0, 4, 1);
    if (g.min_arp.GetValue() > a1) Add(kErr, edgeMessage, 2, 7, 1);
    if (g.min_aup.GetValue() > a2) Add(kErr, spacingMessage, 2, 8, 1);
}

void SH8Check::Foot() {
    // 1.
    bool letIn = Number("tv") != 0;
    if (!native) letIn = ZVDOM_GetInt(E, "ver") != 0;
    // 2.-10.
    FootGroup(letIn);
    // 11.
    p.AnteilG = Number("AnteilG");

    const double l = Number("l"), a1 = Number("a1"), a2 = Number("a2");
    RowsSizesGiven(0, 0, true);
    RowsSizesPositive(0, 0);
    RowSlope(0, 0);
    RowsSizesGiven(1, 1, false);
    if (a1 == 0) Add(kErr, 29, 2, 7, 1);
    if (a2 == 0) Add(kErr, 29, 2, 8, 1);
    if (l == 0) Add(kErr, 29, 2, 13, 1);
    RowsSizesPositive(1, 1);
    if (a1 < 0) Add(kErr, 75, 2, 7, 1);
    if (a2 < 0) Add(kErr, 75, 2, 8, 1);
    if (l < 0) Add(kErr, 75, 2, 13, 1);
    // the cleat's cut and its height above it
    if (Number("tv") < 0) Add(kErr, 75, 2, 11, 1);
    if (Number("ho") < 0) Add(kErr, 75, 2, 10, 1);
    if (2 * a1 + a2 > l) Add(kErr, 76, 2, 13, 1);
    NoteKerto({{0, 0, 14}, {1, 1, 14}});
    if (keys.verify) FootThickness();
    FootCleatRows();
    RowShare();
    static const char* const kForces[2][3] = {{"N", "Q", "M"}, {"N_Fu", "Q_Fu", "M_Fu"}};
    LoadCases(native ? "AnzahlFu" : "Anzahl", kForces[native ? 1 : 0], 3, [&](ZVHANDLE lc, int row) {
        if (native && Force(lc, "N_Fu") > 0) Add(kHint, 74, 3, row, 1);
    });
}
