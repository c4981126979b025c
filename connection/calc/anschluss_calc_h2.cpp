// The lap joint H2 on the connection engine (session type 2).
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_keys_h2.h"
#include "connection/calc/load_case_children.h"
#include "connection/calc/verstaerkung.h"
#include "platform/win/format.h"

namespace {

// Why a lap joint cannot be calculated, as the refusals begin.
std::string LapCannotCalculate(const std::string& reason) {
    return AnschlussText("Die Blattverbindung kann nicht berechnet werden: ") + reason;
}

// The result queries of one set, in call order, with the keys of their outputs.
SResultSet ReadLapResultSet(VLBKHANDLE s, int n, bool lying, int bracing,
                            const std::vector<std::string>& diameters, std::string& text) {
    SResultSet r;
    constexpr const char* kGroup = "Erg_0";
    double a[9] = {};
    VLBK_GetResultsFastenerForces(s, n, &a[0], &a[1], &a[2], &text);
    r.Add({{"effQ", a[0]}, {"KFW", a[1]}, {"KFW2", a[1] * 57.29577951308232}, {"vorhF", a[2]}});
    VLBK_GetResultsDiameterDistances(s, n, &a[0], &a[1], &a[2], &a[3], &text);
    r.AddTo(kGroup, {{"aup", a[0]}, {"arp", a[1]}, {"aus", a[2]}, {"ars", a[3]}});
    double db = 0, anzEffF = 0, anzEffS = 0, erfn = 0, relF = 0, rd = 0;
    int anzF = 0, anzS = 0;
    std::string diameter;
    VLBK_GetResultsDiameterGroup(s, n, &db, &diameter, &anzF, &anzS, &anzEffF, &anzEffS, &erfn, &relF, &rd,
                                 &text);
    r.AddIntTo(kGroup, "Durchm",
               diameter.empty() ? -1 : CFamilyBase::FindStringContaining(diameters, diameter));
    r.AddTextTo(kGroup, "db", Format("M %.0lf", db));
    r.AddIntTo(kGroup, "AnzF", anzF);
    r.AddIntTo(kGroup, "AnzS", anzS);
    r.AddTo(kGroup, {{"AnzEffF", anzEffF}, {"AnzEffS", anzEffS}, {"erfn", erfn}, {"relF", relF}, {"Rd", rd}});
    // what R_d = k_mod F_v,Rk / γ_M is made of, the rope effect's part inside F_v,Rk
    std::string mode;
    VLBK_GetResultsFastenerResistanceWithIndex(s, n, 0, &a[0], &a[1], &a[2], &a[3], &mode, &text);
    r.AddTo(kGroup, {{"FvRk", a[0]}, {"FvRk_Seil", a[1]}, {"kmod", a[2]}, {"gammaM", a[3]}});
    r.AddTextTo(kGroup, "Versagen", mode);
    VLBK_GetResultsDiameterSection(s, n, 1, &a[0], &a[1], &a[2], &text);
    r.AddTo(kGroup, {{"A_Seite", a[0]}, {"I_Seite", a[1]}, {"W_Seite", a[2]}});
    VLBK_SHEET_GetResultsDiameterStresses(s, n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7],
                                          &text);
    r.AddTo(kGroup, {{"rel_Schub0", a[0]},
                     {"rel_Sigma0", a[1]},
                     {"Schub0", a[2]},
                     {"Sigma0", a[3]},
                     {"SigmaLOL", a[4]},
                     {"SigmaLOR", a[5]},
                     {"SigmaLUL", a[6]},
                     {"SigmaLUR", a[7]}});
    VLBK_SHEET_GetResultsDiameterExcenterStresses(s, n, &a[0], &a[1], &a[2], &a[3], &text);
    r.AddTo(kGroup, {{"exQ", a[0]}, {"exM", a[1]}, {"rel_Sigma1", a[2]}, {"Sigma1", a[3]}});
    VLBK_GetResultsWithoutBracing(s, n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &text);
    r.Add({{"Td", a[0]}, {"zulTd", a[1]}, {"kv", a[2]}, {"relTd", a[3]}});
    if (lying) {
        VLBK_SHEET_GetResultsNotch(s, n, &a[0], &a[1], &text);
        r.Add({{"x_kv", a[0]}, {"hef_kv", a[1]}});
    }
    VLBK_GetOtherResults1(s, n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &text);
    r.Add({{"Vd", a[0]}});
    const double splitting = a[3];
    if (bracing == 1) {
        VLBK_GetResultsWithOutsideBracing(s, n, &a[0], &a[1], &a[2], &a[3], &a[4], &text);
        r.Add({{"Ft90d", a[0]}, {"tefd", a[1]}, {"rel_tefd", a[2]}, {"st0d", a[3]}, {"rel_st0d", a[4]}});
    } else if (bracing == 2) {
        VLBK_GetResultsWithInsideBracing(s, n, &a[0], &a[1], &a[2], &text);
        r.Add({{"Ft90d", a[0]}, {"Rad", a[1]}, {"rel_Rad", a[2]}});
    }
    if (lying) {
        VLBK_SHEET_GetResultsDiameterLyingSheet(s, n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7],
                                                &text);
        r.AddTo(kGroup, {{"Pressung", a[0]},
                         {"relPressung", a[1]},
                         {"Q_Ausklink", a[2]},
                         {"relQ_A", a[3]},
                         {"zulZug", a[4]},
                         {"relZug", a[5]},
                         {"relKomb", a[6]},
                         {"Qz", a[7]}});
    }
    // the utilisation of the set: the checks the lap's verification consists of
    double governing = splitting;
    for (const SResultSet::SValue& v : r.values) {
        const std::string key = v.key;
        const bool counts = key == "relF" || key == "rel_Schub0" || key == "rel_Sigma0" ||
                            key == "rel_Sigma1" || key == "rel_tefd" || key == "rel_st0d" ||
                            key == "rel_Rad" || key == "relPressung" || key == "relQ_A" || key == "relZug" ||
                            key == "relKomb";
        if (counts && !(v.value <= governing)) governing = v.value;
    }
    r.governing = governing;
    return r;
}

}  // namespace

BOOL CAnschlussCalc::CalculateLapJoint() {
    m_strFailure.clear();
    m_strEngineReport.clear();
    const ZVHANDLE input = m_hInput;
    if (input == 0 || m_hLoads == 0 || m_hResult == 0)
        return Refuse(LapCannotCalculate(AnschlussText("die Position ist unvollständig.")));
    // 1. what the calculation needs must be there before anything is written
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    const std::string missing =
        FirstMissingChild(input, {"anschluss", "balken", CVerbind::GetGroupElementName(20)});
    if (!missing.empty())
        return Refuse(LapCannotCalculate(AnschlussText("das Eingabeelement \"") + missing +
                                         AnschlussText("\" fehlt.")));
    const std::vector<SLoadCaseChild> cases = LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"));
    if (cases.empty()) return Refuse(LapCannotCalculate(AnschlussText("es ist kein Lastfall vorhanden.")));
    const bool native = m_bNative != 0;
    for (const SLoadCaseChild& lc : cases)
        for (const char* key :
             native ? std::vector<const char*>{"Nb", "Qz", "My"} : std::vector<const char*>{"N", "Q", "M"})
            if (!std::isfinite(ZVDOM_GetDouble(lc.element, key)))
                return Refuse(LapCannotCalculate(NonFiniteLoad(key, lc.index + 1)));
    const SLapKeys keys = ReadLapKeys(anschluss);
    const int schnitt = keys.schnitt;
    const bool lying = keys.Lying();
    // the member and the reinforcement, checked before anything is written
    ReadMembers(input, {"balken"}, native ? 0 : m_hLoads);
    CBauteil& beam = Bauteile[0];
    if (!(beam.b.GetValue() > 0 && beam.h.GetValue() > 0))
        return Refuse(LapCannotCalculate(AnschlussText("der Querschnitt des Balkens hat keine Fläche.")));
    CVerstaerkung reinforcement;
    reinforcement.Prepare(Norm, NAD, beam.Mat);
    reinforcement.ReadData(input, 0.0, "Verstaerkung", true);
    if (reinforcement.brac < 0 || reinforcement.brac > 1 || reinforcement.out < 0 || reinforcement.out > 1)
        return Refuse(LapCannotCalculate(AnschlussText("die Art der Querzugverstärkung ist unbekannt.")));
    std::string plate;
    if (reinforcement.brac != 0 && reinforcement.out != 0) {
        std::vector<std::string> materials;
        GetMemberMaterials(materials);
        if (reinforcement.Mat < 0 || reinforcement.Mat >= static_cast<int>(materials.size()))
            return Refuse(LapCannotCalculate(
                AnschlussText("der Werkstoff der Querzugverstärkung ist nicht in der Liste.")));
        plate = materials[static_cast<std::size_t>(reinforcement.Mat)];
    }
    // 2.
    if (!CheckAndOpenResults(input, m_hLoads)) return FALSE;
    try {
        // 3.
        m_bNachweis = keys.verify ? 1 : 0;
        BemAuf[0] = keys.bemAuf;
        // 4.-5.
        const CEngineSession session(2);
        if (!SetUpSession(session, anschluss)) return FALSE;
        const VLBKHANDLE s = session.Handle();
        // 7.
        CVerbind& group = Gruppen[0];
        group.SetMaterials(beam.Mat, beam.Mat);
        SetGroupMembers(0, 0, 0);
        SetupGroup(0, 20, lying ? 1 : 0, lying ? 1 : 0, input, "");
        // 8. the rows centred in the lap
        const double across = lying ? beam.b.GetValue() : beam.h.GetValue();
        group.ars = (across - group.aus.GetValue() * (group.AnzS - 1)) * 0.5;
        // the holes must leave the half a net width
        const double holes = group.AnzS * group.GetRadius() * 2;
        if (m_bNachweis != 0 && !(across - holes > 0))
            return Refuse(LapCannotCalculate(
                AnschlussText("die Löcher der Verbindungsmittel lassen dem Blatt keine Nettobreite.")));
        // 9.
        VLBK_DefineSystemValues(s, 10, ZVDOM_GetInt(input, "Verfahren") != 0 ? 1 : 0, group.m_nLayout, 0.0);
        // 10. the tensile strength at the lap, for this calculation only
        const double ft0k = beam.ZulZugP;
        if (Norm == 1 || (Norm == 2 && NAD == 1))
            beam.ZulZugP *=
                group.IsGluedIn() || group.IsDowel() || group.IsConnector() ? 0.4 : 0.6666666666666666;
        // 11.
        SetBeam(s, 0, 0);
        beam.ZulZugP = ft0k;
        SetCodeSpecificValues(s, 0, 0, 0, m_bNachweis == 0 && BemAuf[0] == 2 ? 0 : 1);
        SetGroup(s, 0);
        // 12.-14.
        VLBK_SetFastenerLayout(s, 0, group.GetActiveMask().c_str());
        VLBK_SHEET_SetType(s, keys.gruppen, schnitt, keys.abstand, m_bNachweis, BemAuf[0]);
        VLBK_SetWasher(s, group.m_nWasher, group.usb.GetValue(), group.usd.GetValue());
        // 15.-17.
        int bracing = 0;
        if (!plate.empty()) {
            VLBK_SetOutsideBracingValues(s, GetMaterialArt(plate).c_str(), reinforcement.lb.GetValue(),
                                         reinforcement.tb.GetValue(), GetMaterialProperty(plate, "ft0k"));
            bracing = 1;
        } else if (reinforcement.brac != 0) {
            CVerbind& screws = reinforcement.Gruppe;
            int grade = 0;
            screws.GetSteelStrength(&grade);
            VLBK_SetInsideBracingValues(s, screws.GetEngineType(), 20 * screws.GetRadius(), screws.AnzF,
                                        grade);
            double v[6] = {};
            screws.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            VLBK_SetInsideBracingValues2(s, v[2], v[1]);
            bracing = 2;
        }
        // 18.
        const int maxLF = SetLoadCases(s, m_hLoads, 0);
        // 19.
        AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
        VLBK_SetPartofGforNAF(s, AnteilG);
        // 20.
        std::string text;
        VLBK_StartCalculation(s, &text);
        // the results: every set read before anything is written
        group.FillDiameterList(true, false);
        std::vector<SResultSet> sets;
        for (int i = 0; i <= maxLF; ++i)
            sets.push_back(ReadLapResultSet(s, i, lying, bracing, group.m_Diameters, text));
        const std::string nonFinite = FirstNonFinite(sets);
        if (!nonFinite.empty()) return Refuse(LapCannotCalculate(NonFiniteResult(nonFinite, text)));
        WriteResultSets(sets);
        m_strEngineReport = text;
        return TRUE;
    } catch (const std::exception& e) {
        return Refuse(AnschlussText("Die Blattverbindung konnte nicht berechnet werden: ") + e.what());
    }
}
