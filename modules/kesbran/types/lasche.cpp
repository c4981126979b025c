#include "modules/kesbran/types/lasche.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "connection/calc/splice_plate_keys.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kSpliceCode = "H4";
constexpr int kSpliceGroupCode = 40;

int ClampedSpliceInt(std::int64_t v, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(v, low, high));
}

}  // namespace

CLasche::CLasche() {
    SetDefaults();
}

std::array<std::pair<int, int*>, 4> CLasche::OutputBits() {
    return {{{0x10, &m_bOnlyGoverning},
             {0x04, &m_bDrawGeometry},
             {0x02, &m_bDrawLoads},
             {0x01, &m_bMaterialValues}}};
}

std::span<const char* const> CLasche::TemplateElements() {
    static const char* const kElements[] = {"balken", "lasche", "anschluss", "Gruppe", "Gruppe1"};
    return kElements;
}

void CLasche::SetDefaults() {
    // 1.
    AnteilG = 0.0;
    balken.Reset();
    lasche.Reset();
    m_results.clear();
    m_loads.clear();
    m_results.resize(2);
    m_loads.resize(2);
    // 2.
    Feuchte = 0;
    Nachweis = false;
    Beidseitig = true;
    Art = 2;
    Abstand = 0.0;
    // 3.
    for (int g = 0; g < 2; ++g) {
        m_groups[static_cast<std::size_t>(g)].Reset();
        SetFastener(g, "Passbolzen", "8 mm", 0.0, 1, 1);
        m_groups[static_cast<std::size_t>(g)].SetSystem(20);
    }
    // 4.
    BemAuf = 0;
    Verfahren = 0;
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    pageNr = 1;
    ResultsShown = false;
    FillMoistureList();
}

void CLasche::SetFastener(int group, std::string kind, const std::string& diameter, const CDouble& distance,
                          int countAcross, int countAlong) {
    if (group != 0 && group != 1) return;
    CVerbind& g = m_groups[static_cast<std::size_t>(group)];
    NormalizeDowelType(kind);
    g.FillKindList(kSpliceGroupCode);
    g.SelectByName(kind);
    g.FillDiameterList(Nachweis || BemAuf != 2, false);
    // the group's own list: the other group may hold another kind
    g.m_nDiameter = -1;
    for (std::size_t i = 0; i < g.m_Diameters.size(); ++i) {
        if (EqualsNoCase(g.m_Diameters[i], diameter)) {
            g.m_nDiameter = static_cast<int>(i);
            break;
        }
    }
    Abstand = distance;
    g.AnzF = countAlong;
    g.AnzS = countAcross;
}

void CLasche::SetLoad(int index, CDouble Nb, CDouble Qz, CDouble My, int HZ) {
    for (CDouble* v : {&Nb, &Qz, &My})
        if (!(std::fabs(v->GetValue()) <= 1e10)) *v = 0.0;
    if (Nb.GetValue() == 0 && Qz.GetValue() == 0 && My.GetValue() == 0) return;
    if (index < 1) return;
    if (index >= static_cast<int>(m_loads.size())) {
        m_loads.emplace_back();
        m_results.emplace_back();
        index = std::min(index, static_cast<int>(m_loads.size()) - 1);
    }
    CH245Load& load = m_loads[static_cast<std::size_t>(index)];
    load.HZ = HZ;
    load.Nb = Nb;
    load.Qz = Qz;
    load.My = My;
}

void CLasche::CalcMinDistances(int group) {
    if (group != 0 && group != 1) return;
    CVerbind& g = m_groups[static_cast<std::size_t>(group)];
    const bool pair = Art == 1 || Art == 3 || (Art == 5 && group == 1);
    const bool withoutForces = m_loads.size() < 2 || (pair && Abstand.GetValue() == 0);
    if (withoutForces) {
        SetSpacingsWithoutForces(g, false);
        return;
    }
    // a formula that gives no value is no number here, as the stored NaN is to a read: no
    // cached value of it derives the minima
    const auto value = [](const CDouble& d) {
        return d.Evaluates() ? d.GetValue() : std::numeric_limits<double>::quiet_NaN();
    };
    std::vector<SSpacingCase> cases;
    for (std::size_t i = 1; i < m_loads.size(); ++i)
        cases.push_back({value(m_loads[i].Nb), value(m_loads[i].Qz), value(m_loads[i].My)});
    PrepareGroupSpacings(g, pair ? ESpacingForces::Lever : ESpacingForces::SingleKeepAngles,
                         Abstand.GetValue(), Nachweis, cases);
}

void CLasche::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    for (CH245Load& load : m_loads)
        for (CDouble* d : {&load.Nb, &load.Qz, &load.My}) d->SetParser(parser);
    balken.SetParser(parser);
    lasche.SetParser(parser);
    for (CVerbind& g : m_groups) g.SetParser(parser);
    Abstand.SetParser(parser);
}

// Member 1 of both groups is the plate, member 2 the beam.
void CLasche::SetGroupSizes() {
    for (CVerbind& g : m_groups) {
        g.SetCode(Norm, NAD);
        g.FillKindList(kSpliceGroupCode);
        g.SetSystemOption(Verfahren);
        g.SetMemberSize(true, lasche.b.GetValue(), lasche.h.GetValue());
        g.SetMemberSize(false, balken.b.GetValue(), balken.h.GetValue());
        g.SetMaterials(lasche.Mat, balken.Mat);
    }
}

void CLasche::LoadMaterials() {
    LoadMemberMaterial(balken);
    LoadMemberMaterial(lasche);
}

void CLasche::ReadData(ZVHANDLE document, double version) {
    for (CVerbind& g : m_groups) g.FillKindList(kSpliceGroupCode);
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    SetParser();
    // 1. members, then the groups' sizes
    balken.ReadData(input, kSplicePlateMembers[kSpliceMember].element, true);
    lasche.ReadData(input, kSplicePlateMembers[kSplicePlates].element, true);
    LoadMaterials();
    SetGroupSizes();
    // 2. load cases; the old code's classes belong to it alone
    ReadLoadCases(
        input, version, m_loads, m_results, [this] { SetParser(); },
        [this](ZVHANDLE element, CH245Load& load) {
            ReadFormula(element, "Nb", load.Nb);
            ReadFormula(element, "Qz", load.Qz);
            ReadFormula(element, "My", load.My);
            load.HZ = ClampedSpliceInt(ZVDOM_GetInt(element, "HZ"), INT32_MIN, INT32_MAX);
            if (Norm != 0 && load.HZ > 9) load.HZ = 1;
        });
    // 3.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (anschluss != 0) ReadConnection(document, anschluss, version);
    // 5. older designs had no plate of their own
    if (version < 2013.02 && !Nachweis) {
        lasche.b = balken.b.GetValue() / 2;
        lasche.h = balken.h;
        SetGroupSizes();
    }
    // 7.
    // each switch its own bit, other bits ignored
    if (version >= 3.3) {
        const std::int64_t ausgabe = ZVDOM_GetInt(input, "Ausgabe");
        for (const auto& [bit, flag] : OutputBits()) *flag = (ausgabe & bit) != 0 ? 1 : 0;
    }
    // 4., 6. and 8.
    DeriveFromInput();
    // 9.
    FillMoistureList();
}

void CLasche::DeriveFromInput() {
    // 4. a hinge takes no moment
    if (Art > 3)
        for (std::size_t i = 1; i < m_loads.size(); ++i) m_loads[i].My = 0.0;
    // the minima follow the loads
    CalcMinDistances(0);
    CalcMinDistances(1);
    // 6.
    for (CVerbind& g : m_groups) g.SetSystem(Beidseitig ? 20 : 10);
    // 8.
    if (!Nachweis) {
        if (BemAuf == 0) {
            const double h = std::min(balken.h.GetValue(), lasche.h.GetValue());
            for (int g = 0; g < 2; ++g) {
                CalcMinDistances(g);
                m_groups[static_cast<std::size_t>(g)].SetMinimumSpacingsCentred(h);
            }
        } else if (BemAuf == 1) {
            for (CVerbind& g : m_groups) g.AnzF = g.AnzS = g.Anz = 1;
        }
        for (CVerbind& g : m_groups) {
            g.SetVersatz(0);
            g.SetPosition(0, 0, 0, true, true);
        }
    }
}

// "anschluss": the mode, the kind, the plates, the groups (versions before 3.71 keep group 0
// in "anschluss" itself) and the share of permanent load.
void CLasche::ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version) {
    // 1.-2. the splice plate stores verification as 0
    BemAuf = version >= 2013.02 ? ClampedSpliceInt(ZVDOM_GetInt(anschluss, "BemAuf"), 0, 2) : 1;
    Nachweis = ZVDOM_GetInt(anschluss, "Nachweis") == 0;
    Beidseitig = ZVDOM_GetInt(anschluss, "Anzahl") != 0;
    // 3. a kind outside 0-5 would pick no arrangement: a joint with one group
    std::int64_t art = ZVDOM_GetInt(anschluss, "Art");
    if (version < 3.73 && art != 3) --art;
    if (art >= 10) art -= 10;
    Art = art >= 0 && art <= 5 ? static_cast<int>(art) : 0;
    // 4.
    const bool withDiameter = Nachweis || BemAuf != 2;
    if (version < 3.71) {
        const auto count = [&](const char* key) {
            return ClampedSpliceInt(ZVDOM_GetInt(anschluss, key), 0, CVerbind::kMaxPerDirection);
        };
        SetFastener(0, ZVDOM_GetString(anschluss, "Verbind"), ZVDOM_GetString(anschluss, "Durchm"),
                    ReadCDouble(anschluss, "Abstand"), count("AnzF"), count("AnzS"));
        m_groups[0].FillDiameterList(withDiameter, false);
        m_groups[0].lad = ReadCDouble(anschluss, "lad");
        if (ZVDOM_DoesAttributeExist(anschluss, "Fest"))
            m_groups[0].m_nSteelGrade = static_cast<int>(ZVDOM_GetInt(anschluss, "Fest"));
    } else {
        Abstand = ReadCDouble(anschluss, "Abstand");
        m_groups[0].ReadFromDocument(document, 0, 0, kSpliceGroupCode, withDiameter, true);
        m_groups[1].ReadFromDocument(document, 0, 0, kSpliceGroupCode + 1, withDiameter, true);
    }
    // 5.
    if (Art == 0 || Art == 2) Abstand = 0.0;
    // 6.
    CalcMinDistances(0);
    CalcMinDistances(1);
    // 7.
    if (version < 3.73)
        m_groups[0].SetMinimumSpacingsCentred(std::min(balken.h.GetValue(), lasche.h.GetValue()));
    // 8.
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
}

void CLasche::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kSpliceCode, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    balken.WriteData(input, kSplicePlateMembers[kSpliceMember].element);
    lasche.WriteData(input, kSplicePlateMembers[kSplicePlates].element);
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH245Load& load) {
        WriteCDouble(l, "Nb", &load.Nb);
        WriteCDouble(l, "Qz", &load.Qz);
        WriteCDouble(l, "My", &load.My);
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss");
    ZVDOM_SetInt(anschluss, "Nachweis", Nachweis ? 0 : 1);
    ZVDOM_SetInt(anschluss, "BemAuf", BemAuf);
    ZVDOM_SetInt(anschluss, "Anzahl", Beidseitig ? 1 : 0);
    ZVDOM_SetInt(anschluss, "Art", Art);
    WriteCDouble(anschluss, "Abstand", &Abstand);
    ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    m_groups[0].WriteToDocument(document, kSpliceGroupCode);
    m_groups[1].WriteToDocument(document, kSpliceGroupCode + 1);
    WriteOutputSwitches(input, OutputBits());
}

void CLasche::ReadResults(ZVHANDLE document) {
    m_results.clear();
    m_results.resize(m_loads.size());
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    ReadLoadCaseResults(result, m_results);
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH4[] = {
    {kAnyKind, 0, 26012},
    {kAnyKind, 1, 26013},
    {kAnyKind, 2, 26022},
    {kAnyKind, 3, 26029, true},
};

BOOL CLasche::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H4", 0, kCheckGridsH4});
}
