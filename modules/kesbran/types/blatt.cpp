#include "modules/kesbran/types/blatt.h"

#include <algorithm>
#include <cstdint>

#include "connection/calc/anschluss_keys_h2.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kLapTypeCode = "H2";

struct SLapLoadKey {
    const char* key;
    CDouble CH245Load::*value;
};
const SLapLoadKey kLapLoadKeys[] = {{"Nb", &CH245Load::Nb}, {"Qz", &CH245Load::Qz}, {"My", &CH245Load::My}};

}  // namespace

CBlatt::CBlatt() {
    SetDefaults();
}

std::array<std::pair<int, int*>, 4> CBlatt::OutputBits() {
    // 0x08 is skipped
    return {{{0x10, &m_bOnlyGoverning},
             {0x04, &m_bDrawGeometry},
             {0x02, &m_bDrawLoads},
             {0x01, &m_bMaterialValues}}};
}

std::span<const char* const> CBlatt::TemplateElements() {
    static const char* const kElements[] = {"balken", "anschluss", "Gruppe"};
    return kElements;
}

void CBlatt::SetDefaults() {
    AnteilG = 0.0;
    SetCode(1, 0);
    m_loads.clear();
    m_results.clear();
    m_loads.resize(2);
    m_results.resize(2);
    ResultsShown = false;
    balken.Reset();
    m_group.Reset();
    Nachweis = true;
    Schnitt = 10;
    BemAuf = 0;
    Verfahren = 0;
    Gruppen = 1;
    Abstand = 0.0;
    m_storedUnusedAbstand = 0.0;
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = 1;
    m_bOnlyGoverning = 1;
    FillMoistureList();
    Verstaerkung = CVerstaerkung{};
}

void CBlatt::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    balken.SetParser(parser);
    Abstand.SetParser(parser);
    m_storedUnusedAbstand.SetParser(parser);
    for (CH245Load& load : m_loads)
        for (const SLapLoadKey& k : kLapLoadKeys) (load.*k.value).SetParser(parser);
    m_group.SetParser(parser);
}

int CBlatt::GetMaterialList(std::vector<std::string>& list) const {
    return FillPlateMaterialList(list, kLapTypeCode);
}

double CBlatt::RowWidth() const {
    return IsUprightLap() ? balken.h.GetValue() : balken.b.GetValue();
}

void CBlatt::CalcMinDistances() {
    const auto unit = [&](double n, double v) {
        m_group.SetInternalForces(n, v, 0.0);
        m_group.CalcMinimumDistances(8);
    };
    m_group.m_dForceAngle1 = m_group.m_dForceAngle1b = m_group.m_dForceAngle2 = m_group.m_dForceAngle2b = 0;
    // 1.-2.
    if (!IsUprightLap()) return unit(1, 0);
    const bool twoGroups = Gruppen != 0;
    if (m_loads.size() < 2 || (twoGroups && Abstand.GetValue() == 0)) return unit(0, 1);
    // 3.
    double maxima[4] = {};
    for (std::size_t i = 1; i < m_loads.size(); ++i) {
        const CH245Load& l = m_loads[i];
        const double n = l.Nb.GetValue(), v = l.Qz.GetValue(), m = l.My.GetValue();
        if (n == 0 && v == 0 && m == 0) continue;
        m_group.m_dForceAngle1 = m_group.m_dForceAngle1b = m_group.m_dForceAngle2 = m_group.m_dForceAngle2b =
            0;
        if (twoGroups) {
            SetLeverShareForces(m_group, n, v, m, Abstand.GetValue());
        } else {
            m_group.SetInternalForces(n, v, Nachweis ? m : 0.0);
        }
        m_group.CalcMinimumDistances(8);
        const double values[4] = {m_group.min_aup.GetValue(), m_group.min_arp.GetValue(),
                                  m_group.min_aus.GetValue(), m_group.min_ars.GetValue()};
        for (int k = 0; k < 4; ++k) maxima[k] = std::max(maxima[k], values[k]);
    }
    // 4.-5.
    if (std::all_of(std::begin(maxima), std::end(maxima), [](double v) { return v == 0; })) return unit(0, 1);
    m_group.min_aup = maxima[0];
    m_group.min_arp = maxima[1];
    m_group.min_aus = maxima[2];
    m_group.min_ars = maxima[3];
    m_group.m_dForceAngle1 = m_group.m_dForceAngle1b = m_group.m_dForceAngle2 = m_group.m_dForceAngle2b = 0;
}

void CBlatt::LoadMaterials() {
    LoadMemberMaterial(balken);
}

void CBlatt::ReadData(ZVHANDLE document, double version) {
    // 1.
    m_group.SetSystem(10);
    m_group.FillKindList(20);
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    SetParser();
    // 2.
    m_group.SetCode(Norm, NAD);
    m_group.FillKindList(20);
    m_group.SetSystemOption(Verfahren);
    Verstaerkung.Gruppe.SetCode(Norm, NAD);
    Verstaerkung.Gruppe.SetSystem(10);
    Verstaerkung.Gruppe.FillKindList(70);
    // 3.
    balken.ReadData(input, kLapJointMembers[0].element, true);
    LoadMaterials();
    Verstaerkung.Gruppe.SetMaterials(balken.Mat, balken.Mat);
    // 4.
    Verstaerkung.ReadData(input, version, "Verstaerkung", true);
    // 5.
    ReadLoadCases(
        input, version, m_loads, m_results, [this] { SetParser(); },
        [this](ZVHANDLE element, CH245Load& load) {
            for (const SLapLoadKey& k : kLapLoadKeys) ReadFormula(element, k.key, load.*k.value);
            load.HZ =
                static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, "HZ"), INT32_MIN, INT32_MAX));
            if (Norm != 0 && load.HZ > 9) load.HZ = 1;
        });
    // 6.
    if (const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss"); anschluss != 0)
        ReadConnection(document, anschluss, version);
    // 7. documents before 3.3 have no output word: the switches keep their defaults
    if (version >= 3.3) DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), OutputBits());
    // 6.5, 6.7, 6.8 and 8.
    DeriveFromInput();
    // 9.
    FillMoistureList();
}

void CBlatt::SizeReinforcement() {
    const double width = 0.5 * balken.h.GetValue(), height = balken.b.GetValue();
    Verstaerkung.Gruppe.SetMemberSize(true, width, height);
    Verstaerkung.Gruppe.SetMemberSize(false, width, height);
}

void CBlatt::DeriveFromInput() {
    // the rows centred across the lap
    m_group.ars = CVerbind::CentredEdge(RowWidth(), m_group.AnzS, m_group.aus.GetValue());
    // each half of the lap: b/2 wide and h high upright, h/2 thick and b wide lying
    if (IsUprightLap()) {
        m_group.SetMemberSize(true, balken.b.GetValue() / 2, balken.h.GetValue());
        m_group.SetMemberSize(false, balken.b.GetValue() / 2, balken.h.GetValue());
    } else {
        m_group.SetMemberSize(true, balken.h.GetValue() / 2, balken.b.GetValue());
        m_group.SetMemberSize(false, balken.h.GetValue() / 2, balken.b.GetValue());
    }
    Verstaerkung.FollowCode(Norm, NAD);
    SizeReinforcement();
    m_group.FillDiameterList(Nachweis || BemAuf != 2, false);
    m_group.SetMaterials(balken.Mat, balken.Mat);
    // The minima only: the spacings of a verified layout stay as given (setting them to the
    // minima on reading would replace the user's layout whenever the position is opened).
    CalcMinDistances();
    if (!Nachweis) {
        if (BemAuf == 0) m_group.SetMinimumSpacingsCentred(RowWidth());
        if (BemAuf == 1) m_group.AnzF = m_group.AnzS = m_group.Anz = 1;
        m_group.SetVersatz(0);
        m_group.SetPosition(0, 0, 0, true, true);
    }
}

void CBlatt::ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version) {
    // 6.1
    BemAuf = version >= 2013.02 - 1e-9 ? static_cast<int>(ZVDOM_GetInt(anschluss, "BemAuf")) : 1;
    Nachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    Schnitt = static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(anschluss, "Schnitt"), -1000, 1000));
    if (Schnitt < 10) Schnitt += 10;
    // 6.2 a lying lap carries no moment
    if (!IsUprightLap()) {
        for (CH245Load& load : m_loads) load.My = 0.0;
        if (Norm == 1 || NAD == 1) Schnitt = 20;
    }
    // 6.3
    const bool withDiameter = Nachweis || BemAuf != 2;
    if (version < 3.64) {
        m_group.SelectByName(ZVDOM_GetString(anschluss, "Verbind"));
        m_group.FillDiameterList(withDiameter, false);
        m_group.m_nDiameter = -1;
        const std::string diameter = ZVDOM_GetString(anschluss, "Durchm");
        for (std::size_t i = 0; i < m_group.m_Diameters.size(); ++i)
            if (EqualsNoCase(m_group.m_Diameters[i], diameter)) m_group.m_nDiameter = static_cast<int>(i);
    } else {
        m_group.ReadFromDocument(document, 0, 0, 20, withDiameter, true);
    }
    // 6.4
    Abstand = ReadCDouble(anschluss, "Abstand");
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    // 6.5
    if (version < 3.64) {
        const auto count = [&](const char* key) {
            return static_cast<int>(
                std::clamp<std::int64_t>(ZVDOM_GetInt(anschluss, key), 0, CVerbind::kMaxPerDirection));
        };
        m_group.AnzF = count("AnzF");
        m_group.AnzS = count("AnzS");
        m_group.Anz = m_group.AnzF * m_group.AnzS;
        if (ZVDOM_DoesAttributeExist(anschluss, "Fest"))
            m_group.m_nSteelGrade = static_cast<int>(ZVDOM_GetInt(anschluss, "Fest"));
        const std::pair<const char*, CDouble*> old[] = {
            {"apr", &m_group.arp}, {"apu", &m_group.aup}, {"asr", &m_group.ars}, {"asu", &m_group.aus}};
        for (const auto& [key, value] : old)
            if (ZVDOM_DoesAttributeExist(anschluss, key)) *value = ZVDOM_GetDouble(anschluss, key);
        if (ZVDOM_DoesAttributeExist(anschluss, "lad")) m_group.lad = ZVDOM_GetDouble(anschluss, "lad");
    }
    // 6.6
    if (ZVDOM_DoesAttributeExist(anschluss, "Gruppen"))
        Gruppen = static_cast<int>(ZVDOM_GetInt(anschluss, "Gruppen"));
    m_storedUnusedAbstand = 0.0;
    if (Gruppen == 0 || !IsUprightLap()) {
        m_storedUnusedAbstand = Abstand;
        Abstand = 0.0;
    }
}

void CBlatt::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kLapTypeCode, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    balken.WriteData(input, kLapJointMembers[0].element);
    Verstaerkung.WriteData(input, "Verstaerkung");
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH245Load& load) {
        for (const SLapLoadKey& k : kLapLoadKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss");
    ZVDOM_SetInt(anschluss, "Nachweis", Nachweis ? 1 : 0);
    ZVDOM_SetInt(anschluss, "BemAuf", BemAuf);
    ZVDOM_SetInt(anschluss, "Schnitt", Schnitt);
    // saving never changes a stored distance the lap does not use, unless one was set since
    const bool unused = Gruppen == 0 || !IsUprightLap();
    WriteCDouble(anschluss, "Abstand", unused && Abstand.GetValue() == 0 ? &m_storedUnusedAbstand : &Abstand);
    ZVDOM_SetInt(anschluss, "Gruppen", Gruppen);
    ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    m_group.WriteToDocument(document, 20);
    WriteOutputSwitches(input, OutputBits());
}

void CBlatt::ReadResults(ZVHANDLE document) {
    // a run that wrote no results leaves none: the last run's must not be shown as this one's
    m_results.clear();
    m_results.resize(m_loads.size());
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    ReadLoadCaseResults(result, m_results);
    if (!m_loads.empty() && !m_results.empty()) m_loads[0].Qz = m_results[0].erg[0].Qz;
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH2[] = {
    {kAnyKind, 0, 26010},
    {kAnyKind, 1, 26021},
    {kAnyKind, 2, 26107},
    {kAnyKind, 3, 26026, true},
};

BOOL CBlatt::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H2", 0, kCheckGridsH2});
}
