// The splice plate H4 on the connection engine (session type 4): a timber member joined by
// splice plates with one fastener group a half, two groups at a distance, or a hinge of a
// hinged and a rigid group.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_converter.h"
#include "connection/calc/frame_hand_over.h"
#include "connection/calc/load_case_children.h"
#include "connection/calc/splice_plate_keys.h"
#include "framework/helpers/numeric_helpers.h"
#include "platform/velbrack/kernel/member_rules.h"

namespace {

// The generic group queries of group j in set i, in call order, with the keys of their outputs,
// as the values of the set's child "Erg_j".
void ReadGroupResult(VLBKHANDLE session, int i, int j, const std::vector<std::string>& diameters,
                     SResultSet& r, std::string& text) {
    const char* const child = j == 0 ? "Erg_0" : "Erg_1";
    double a[9] = {};
    VLBK_GetResultsFastenerForcesWithIndex(session, i, j, &a[0], &a[1], &a[2], &text);
    r.AddTo(child, {{"effQ", a[0]}, {"KFW", a[1]}, {"vorhF", a[2]}, {"KFW2", RadToDeg(a[1])}});
    VLBK_GetResultsDiameterDistancesWithIndex(session, i, j, &a[0], &a[1], &a[2], &a[3], &text);
    r.AddTo(child, {{"aup", a[0]}, {"arp", a[1]}, {"aus", a[2]}, {"ars", a[3]}});
    double db = 0;
    std::string diameter;
    int anzF = 0, anzS = 0;
    VLBK_GetResultsDiameterGroupWithIndex(session, i, j, &db, &diameter, &anzF, &anzS, &a[0], &a[1], &a[2],
                                          &a[3], &a[4], &text);
    // a group the engine does not hold names no diameter: no entry of the list
    r.AddIntTo(child, "Durchm",
               diameter.empty() ? -1 : CFamilyBase::FindStringContaining(diameters, diameter));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "M %.0lf", db);
    r.AddIntTo(child, "AnzF", anzF);
    r.AddIntTo(child, "AnzS", anzS);
    r.AddTo(child, {{"AnzEffF", a[0]}, {"AnzEffS", a[1]}, {"erfn", a[2]}, {"relF", a[3]}, {"Rd", a[4]}});
    // what R_d = k_mod F_v,Rk / γ_M is made of, the rope effect's part inside F_v,Rk
    std::string mode;
    VLBK_GetResultsFastenerResistanceWithIndex(session, i, j, &a[0], &a[1], &a[2], &a[3], &mode, &text);
    r.AddTo(child, {{"FvRk", a[0]}, {"FvRk_Seil", a[1]}, {"kmod", a[2]}, {"gammaM", a[3]}});
    r.AddTextTo(child, "Versagen", mode);
    VLBK_GetResultsDiameterSectionWithIndex(session, i, j, 1, &a[0], &a[1], &a[2], &text);
    r.AddTo(child, {{"A_Seite", a[0]}, {"I_Seite", a[1]}, {"W_Seite", a[2]}});
    VLBK_GetResultsDiameterSectionWithIndex(session, i, j, 0, &a[0], &a[1], &a[2], &text);
    r.AddTo(child, {{"A_Mitte", a[0]}, {"I_Mitte", a[1]}, {"W_Mitte", a[2]}});
    VLBK_GetResultsDiameterStressesWithIndex(session, i, j, 0, &a[0], &a[1], &a[2], &a[3], &a[4], &text);
    r.AddTo(child, {{"rel_Schub0", a[1]}, {"rel_Sigma0", a[2]}, {"Schub0", a[3]}, {"Sigma0", a[4]}});
    VLBK_GetResultsDiameterStressesWithIndex(session, i, j, 1, &a[0], &a[1], &a[2], &a[3], &a[4], &text);
    r.AddTo(child,
            {{"b", a[0]}, {"rel_Schub1", a[1]}, {"rel_Sigma1", a[2]}, {"Schub1", a[3]}, {"Sigma1", a[4]}});
    // what each net section's eq. 6.17/6.19 held its stresses against
    for (int section = 0; section < 2; ++section) {
        double f[7] = {};
        VLBK_GetResultsDiameterStrengthsWithIndex(session, i, j, section, &f[0], &f[1], &f[2], &f[3], &f[4],
                                                  &f[5], &f[6], &text);
        // keys the set keeps as they are: one literal per section
        static const char* const kNames[2][7] = {
            {"SigmaN0", "kmodNet0", "gMNet0", "fNet0", "ft0d0", "fc0d0", "fmd0"},
            {"SigmaN1", "kmodNet1", "gMNet1", "fNet1", "ft0d1", "fc0d1", "fmd1"}};
        for (std::size_t k = 0; k < 7; ++k) r.AddTo(child, {{kNames[section][k], f[k]}});
    }
    if (j == 1) {
        VLBK_GetResultsExcenterMoment(session, i, &a[0], &text);
        r.AddTo(child, {{"exM", a[0]}});
    }
    // the plain text of the bolt after the group's numbers
    r.AddTextTo(child, "db", buffer);
}

// Each member's size factors k_h and characteristic strengths without them (the plates' before
// their factor k_te), which the document prints beside the net sections' design strengths.
std::vector<std::pair<std::string, double>> CharacteristicStrengths(const CBauteil& beam,
                                                                    const CBauteil& plates) {
    std::vector<std::pair<std::string, double>> values;
    for (int k = 0; k < 2; ++k) {
        const CBauteil& m = k == 0 ? beam : plates;
        const std::string n = std::to_string(k);
        values.insert(values.end(), {{"khT" + n, m.KhZug},
                                     {"khM" + n, m.KhBieg},
                                     {"ft0k" + n, m.ZulZugP / m.KhZug},
                                     {"fc0k" + n, m.ZulDruckP},
                                     {"fmk" + n, m.ZulBieg / m.KhBieg}});
    }
    return values;
}

std::string SpliceCannotBeCalculated(const std::string& reason) {
    return AnschlussText("Der Laschenstoß kann nicht berechnet werden: ") + reason;
}

}  // namespace

// Step 1 of the splice plate: the elements of its groups there, every load a finite number, and
// some load.
bool CAnschlussCalc::CheckSpliceInput(const SSpliceKeys& keys) {
    const ZVHANDLE input = m_hInput;
    std::vector<std::string> parts = {"anschluss", "balken", "lasche", CVerbind::GetGroupElementName(40)};
    if (keys.Groups() == 2) parts.push_back(CVerbind::GetGroupElementName(41));
    const std::string missing = FirstMissingChild(input, parts);
    if (!missing.empty())
        return Refuse(SpliceCannotBeCalculated(AnschlussText("das Eingabeelement \"") + missing +
                                               AnschlussText("\" fehlt.")));
    const std::vector<SLoadCaseChild> cases = LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"));
    bool loaded = false;
    for (const SLoadCaseChild& lc : cases) {
        for (const char* key : SpliceLoadKeys(m_bNative != 0)) {
            const double value = ZVDOM_GetDouble(lc.element, key);
            // the engine would take a load that is not a number as 0, an unloaded case
            if (!std::isfinite(value))
                return Refuse(SpliceCannotBeCalculated(NonFiniteLoad(key, lc.index + 1)));
            loaded = loaded || value != 0;
        }
    }
    if (!loaded) return Refuse(SpliceCannotBeCalculated(AnschlussText("es ist keine Last vorhanden.")));
    return true;
}

BOOL CAnschlussCalc::CalculateSplicePlate() {
    m_strFailure.clear();
    m_strEngineReport.clear();
    const ZVHANDLE input = m_hInput;
    // 1. what the calculation needs must be there before anything is written
    if (input == 0 || m_hLoads == 0 || m_hResult == 0)
        return Refuse(SpliceCannotBeCalculated(AnschlussText("die Position ist unvollständig.")));
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    const SSpliceKeys keys = ReadSpliceKeys(anschluss);
    if (!CheckSpliceInput(keys)) return FALSE;
    // 2.
    if (!CheckAndOpenResults(input, m_hLoads)) return FALSE;
    try {
        // 3.-5.
        m_bNachweis = keys.verify ? 1 : 0;
        BemAuf = {keys.bemAuf, keys.bemAuf};
        const CEngineSession session(4);
        if (!SetUpSession(session, anschluss)) return FALSE;
        const VLBKHANDLE s = session.Handle();
        // 6.
        VLBK_DefineSystemValues(s, keys.System(), ZVDOM_GetInt(input, "Verfahren") != 0 ? 1 : 0, 0, 0.0);
        // 7.
        ReadMembers(input, kSplicePlateMembers, -1, true);
        // 8.-9. both groups join the plates (first side) to the timber member
        for (int g = 0; g < 2; ++g) {
            SetGroupMembers(g, 1, 0);
            SetupGroup(g, 40, 0, 0, input, "");
            Gruppen[static_cast<std::size_t>(g)].SetSystem(keys.System());
        }
        // 10. timber plates: the tension strength of the plates is reduced where the code's
        // rules for joints with plates on the faces ask for it
        const auto dowelLike = [](const CVerbind& g) {
            return g.IsGluedIn() || g.IsDowel() || g.IsConnector();
        };
        const bool strong = dowelLike(Gruppen[0]) || (keys.kind > 3 && dowelLike(Gruppen[1]));
        const double kte = vlbk::OneSidedTensionFactor(Norm, NAD, strong);
        const auto characteristic = CharacteristicStrengths(Bauteile[0], Bauteile[1]);
        Bauteile[1].ZulZugP *= kte;
        // 11.
        SetBeam(s, 0, 0);
        SetBeam(s, 1, 1);
        const BYTE withConnector = keys.verify || keys.bemAuf != 2 ? 1 : 0;
        SetCodeSpecificValues(s, 0, 0, 0, withConnector);
        SetCodeSpecificValues(s, 1, 0, 1, withConnector);
        // 12. the rigid group before the hinged one
        for (int g = keys.kind > 3 ? 1 : 0; g >= 0; --g) {
            SetGroup(s, g);
            VLBK_SetFastenerLayout(s, g, Gruppen[static_cast<std::size_t>(g)].GetActiveMask().c_str());
        }
        // 13.
        VLBK_BUTTSTRAP_SetType(s, keys.kind, keys.twoPlates ? 1 : 0, keys.abstand, keys.verify ? 1 : 0,
                               keys.bemAuf);
        // 14.
        const int maxLF = SetLoadCases(s, m_hLoads, 0);
        AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
        VLBK_SetPartofGforNAF(s, AnteilG);
        // 15.
        std::string text;
        VLBK_StartCalculation(s, &text);
        // results: every set read before anything is written
        std::vector<SResultSet> sets(static_cast<std::size_t>(maxLF) + 1);
        for (int i = 0; i <= maxLF; ++i)
            for (int j = 0; j < 2; ++j)
                ReadGroupResult(s, i, j, Gruppen[0].m_Diameters, sets[static_cast<std::size_t>(i)], text);
        const std::string nonFinite = FirstNonFinite(sets);
        if (!nonFinite.empty()) return Refuse(SpliceCannotBeCalculated(NonFiniteResult(nonFinite, text)));
        // the summary takes every utilisation of both groups: the plates' net sections of the
        // first group count as much as those of the second; it stands below the caller's
        // result element for native positions as well
        WriteResultSets(sets);
        // the factor on the plates' tensile strength, which the document names
        ZVDOM_SetDouble(m_hResult, "kte", kte);
        for (const auto& [key, value] : characteristic) ZVDOM_SetDouble(m_hResult, key, value);
        if (m_bNative != 0) WriteSummary(sets[0].Utilisation());
        m_strEngineReport = text;
        return TRUE;
    } catch (const std::exception& e) {
        return Refuse(AnschlussText("Der Laschenstoß konnte nicht berechnet werden: ") + e.what());
    }
}

SFrameHandOver FrameHandOverH4() {
    // the frame program's splice plates (codes 41 and 42)
    return {41, 42, &CAnschlussConverter::ConvertSplicePlate, true};
}
