#include "modules/kesbran/types/schlitz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "connection/calc/anschluss_keys_h5.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kSlottedType = "H5";
constexpr const char* kSlottedDefaultSteel = "Stahl St37";
constexpr const char* kHinged = "Gelenkiger Anschluss";
constexpr const char* kRigid = "Biegesteifer Anschluss";

struct SSlottedLoadKey {
    const char* key;
    CDouble CH245Load::*value;
};
const SSlottedLoadKey kSlottedLoadKeys[] = {
    {"Nb", &CH245Load::Nb}, {"Qz", &CH245Load::Qz}, {"My", &CH245Load::My}};

// A load beyond this is taken as a damaged value.
constexpr double kLoadLimit = 1.0e10;

int Count(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), -CVerbind::kMaxPerDirection,
                                                     CVerbind::kMaxPerDirection));
}

}  // namespace

CSchlitz::CSchlitz() {
    SetDefaults();
}

std::array<std::pair<int, int*>, 4> CSchlitz::OutputBits() {
    return {{{8, &m_bOnlyGoverning}, {4, &m_bDrawGeometry}, {2, &m_bDrawLoads}, {1, &m_bMaterialValues}}};
}

std::span<const char* const> CSchlitz::TemplateElements() {
    static const char* const kElements[] = {"balken", "blech", "anschluss", "Gruppe", "Gruppe1"};
    return kElements;
}

void CSchlitz::SetDefaults() {
    AnteilG = 0.0;
    m_results.clear();
    m_loads.clear();
    m_results.resize(2);
    m_loads.resize(2);
    balken.Reset();
    SetPlate(0.0, 0.0, kSlottedDefaultSteel);
    blech.a = 50.0;
    blech.aw = 0.0;
    Gelenkig = false;
    Anz_Bleche = false;
    Nachweis = true;
    inVM = false;
    BemAuf = 0;
    System = 0;
    Mittig = 0;
    Abstand = 0.0;
    for (int g = 0; g < 2; ++g) {
        SetFastenerGroup(g, "Passbolzen", 0.0, 0, 1, 1, "8 mm");
        CVerbind& group = m_groups[static_cast<std::size_t>(g)];
        group.m_nWasher = 0;
        group.usb = 0.0;
        group.usd = 0.0;
        for (CDouble* d : {&group.arp, &group.ars, &group.aup, &group.aus, &group.lad}) *d = 0.0;
        group.SetSystem(22);
        group.m_nSteelGrade = 0;
    }
    Verfahren = 0;
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    pageNr = 1;
    ResultsShown = false;
    FillMoistureList();
}

void CSchlitz::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    balken.SetParser(parser);
    for (CDouble* d : {&blech.b, &blech.h, &blech.a, &blech.aw, &Abstand}) d->SetParser(parser);
    for (CH245Load& load : m_loads)
        for (const SSlottedLoadKey& k : kSlottedLoadKeys) (load.*k.value).SetParser(parser);
    for (CVerbind& group : m_groups) group.SetParser(parser);
}

void CSchlitz::SetFastenerGroup(int group, std::string kind, const CDouble& abstand, int mittig, int AnzF,
                                int AnzS, std::string diameter) {
    if (group != 0 && group != 1) return;
    if (kind.empty()) kind = "Bolzen";
    if (kind == "Paßbolzen") kind = "Passbolzen";
    if (diameter.empty()) diameter = kind == "Bolzen" ? "M 12" : "8 mm";
    CVerbind& g = m_groups[static_cast<std::size_t>(group)];
    g.FillKindList(50);
    g.SelectByName(kind);
    g.FillDiameterList(Nachweis, false);
    g.m_nDiameter = -1;
    for (std::size_t i = 0; i < g.m_Diameters.size(); ++i) {
        if (EqualsNoCase(g.m_Diameters[i], diameter)) {
            g.m_nDiameter = static_cast<int>(i);
            break;
        }
    }
    Abstand = abstand;
    Mittig = mittig;
    g.AnzS = AnzS;
    g.AnzF = AnzF;
}

void CSchlitz::SetPlate(const CDouble& b, const CDouble& h, std::string mat) {
    if (mat.empty()) mat = DefaultSteel(Norm);
    blech.b = b;
    blech.h = h;
    blech.Mat = mat;
}

void CSchlitz::SetLoad(int index, const CDouble& Nb, const CDouble& Qz, const CDouble& My, int HZ) {
    const auto bounded = [](const CDouble& v) {
        return std::fabs(v.GetValue()) > kLoadLimit ? CDouble(0.0) : v;
    };
    const CDouble n = bounded(Nb), q = bounded(Qz), m = bounded(My);
    if (n.GetValue() == 0 && q.GetValue() == 0 && m.GetValue() == 0) return;
    if (index < 0) return;
    const int last = static_cast<int>(m_loads.size()) - 1;
    if (index > last) {
        m_loads.emplace_back();
        m_results.emplace_back();
        index = last + 1;
    }
    CH245Load& load = m_loads[static_cast<std::size_t>(index)];
    load.HZ = HZ;
    load.Nb = n;
    load.Qz = q;
    load.My = m;
}

void CSchlitz::CalcPlateOffsets(int mode) {
    const double d = balken.h.GetValue() - blech.h.GetValue() / 10;
    if (mode == 0) {
        PlateOffset = {d / 2, d / 2};
    } else if (mode == 1) {
        PlateOffset = {0, d};
    } else {
        PlateOffset = {d, 0};
    }
}

int CSchlitz::CalcMaxRows(int group) {
    if (group != 0 && group != 1) return 0;
    CVerbind& g = m_groups[static_cast<std::size_t>(group)];
    CalcPlateOffsets(Mittig);
    const double s = g.min_ars.GetValue();
    // the plate's own edge distance (EN 1993-1-8, Table 3.3)
    const double e = g.SteelPlateEdgeDistance();
    const double c1 = e + PlateOffset[1] > s ? e + PlateOffset[1] : s;
    const double c0 = e + PlateOffset[0] > s ? e + PlateOffset[0] : s;
    const double half = 0.5 * balken.h.GetValue();
    const double m = std::min(half - c1, half - c0);
    const double aus = g.aus.GetValue();
    // without a row spacing no second row is placed; no room leaves no row
    if (!(aus > 0) || m < 0) return m < 0 ? 0 : 1;
    return static_cast<int>(
        std::clamp(2 * m / aus + 1, 0.0, static_cast<double>(CVerbind::kMaxPerDirection)));
}

void CSchlitz::CalcMinDistances(int group) {
    if (group != 0 && group != 1) return;
    CVerbind& g = m_groups[static_cast<std::size_t>(group)];
    const auto shortcut = [&g] {
        g.SetAngles(0, 0, true);
        g.m_dForceAngle1 = g.m_dForceAngle2 = 1.5707963267948966;
        g.m_dForceAngle1b = g.m_dForceAngle2b = 0;
        g.CalcMinimumDistances(8);
    };
    const bool noLoads = m_loads.size() < 2;
    if (noLoads || (group == 0 && !Gelenkig && System != 2) ||
        (group == 1 && !Gelenkig && Abstand.GetValue() == 0)) {
        shortcut();
        return;
    }
    const CDouble n0 = g.N, v0 = g.V, m0 = g.M;
    std::array<double, 4> most{};
    for (std::size_t i = 1; i < m_loads.size(); ++i) {
        const CH245Load& l = m_loads[i];
        const double nb = l.Nb.GetValue(), qz = l.Qz.GetValue(), my = l.My.GetValue();
        if (nb == 0 && qz == 0 && my == 0) continue;
        g.SetAngles(0, 0, true);
        if (Gelenkig || (System == 2 && group == 0)) {
            g.SetInternalForces(nb, qz, Nachweis ? my : 0.0);
        } else {
            // the lever rule of the two groups of a side
            SetLeverShareForces(g, nb, qz, my, Abstand.GetValue());
        }
        g.CalcMinimumDistances(8);
        const double found[4] = {g.min_aup.GetValue(), g.min_arp.GetValue(), g.min_aus.GetValue(),
                                 g.min_ars.GetValue()};
        for (std::size_t k = 0; k < 4; ++k) most[k] = std::max(most[k], found[k]);
    }
    if (std::all_of(most.begin(), most.end(), [](double v) { return v == 0; })) {
        shortcut();
    } else {
        g.min_aup = most[0];
        g.min_arp = most[1];
        g.min_aus = most[2];
        g.min_ars = most[3];
    }
    g.SetAngles(0, 0, true);
    g.SetInternalForces(n0, v0, m0);
}

// Both groups between a plate (member 0) and one timber part beside it (member 1).
void CSchlitz::SetGroupMembers() {
    const int n = Anz_Bleche ? 2 : 1;
    for (CVerbind& g : m_groups) {
        g.SetMemberSize(true, (balken.b.GetValue() - n * blech.b.GetValue() / 10) / (n + 1),
                        balken.h.GetValue());
        g.SetMemberSize(false, blech.b.GetValue() / 10, blech.h.GetValue() / 10);
        g.SetSystem(Anz_Bleche ? 23 : 22);
    }
}

void CSchlitz::LoadMaterials() {
    LoadMemberMaterial(balken);
}

void CSchlitz::ReadData(ZVHANDLE document, double version) {
    // 1.
    if (m_pAnnotations) m_pAnnotations->resize(5);
    m_groups[0].FillKindList(50);
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    SetParser();
    // 2.
    balken.FillCategoryList(0, Norm, NAD);
    balken.FillSubcategoryList();
    balken.ReadData(input, kSlottedPlateMembers[0].element, true);
    LoadMaterials();
    if (const ZVHANDLE b = ZVDOM_FindFirstChild(input, "blech"); b != 0) {
        CDouble pb, ph;
        ReadFormula(b, "b", pb);
        ReadFormula(b, "h", ph);
        SetPlate(pb, ph, ZVDOM_GetString(b, "Mat"));
        ReadFormula(b, "a", blech.a);
        ReadFormula(b, "aw", blech.aw);
    }
    for (CVerbind& g : m_groups) {
        g.SetCode(Norm, NAD);
        g.FillKindList(50);
        g.SetSystemOption(Verfahren);
    }
    // 3.
    ReadLoads(input, version);
    // 4.
    if (const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss"); anschluss != 0)
        ReadConnection(document, anschluss, version);
    // 6. each switch from its own bit
    if (version >= 3.3) {
        const std::int64_t ausgabe = ZVDOM_GetInt(input, "Ausgabe");
        for (const auto& [bit, flag] : OutputBits()) *flag = (ausgabe & bit) != 0 ? 1 : 0;
    }
    FillMoistureList();
    // 5., 7. and 8.
    DeriveFromInput();
}

void CSchlitz::DeriveFromInput() {
    // 5.
    SetGroupMembers();
    // 7.
    if (!Nachweis) {
        for (int k = 0; k < 2; ++k) {
            CVerbind& g = m_groups[static_cast<std::size_t>(k)];
            if (BemAuf == 0) {
                CalcMinDistances(k);
                g.SetMinimumSpacingsForAngle();
            } else if (BemAuf == 1) {
                g.Anz = g.AnzF = g.AnzS = 1;
            }
            g.SetVersatz(0);
            g.SetPosition(0, 0, 0, true, true);
        }
    }
    // 8. a hinge carries no moment; the rows centred in the member depth
    if (System == 2)
        for (std::size_t i = 1; i < m_loads.size(); ++i) m_loads[i].My = 0.0;
    for (int k = 0; k < 2; ++k) {
        CalcMinDistances(k);
        CVerbind& g = m_groups[static_cast<std::size_t>(k)];
        g.ars = CVerbind::CentredEdge(balken.h.GetValue(), g.AnzS, g.aus.GetValue());
    }
}

void CSchlitz::ReadLoads(ZVHANDLE input, double version) {
    ReadLoadCases(
        input, version, m_loads, m_results, [this] { SetParser(); },
        [this](ZVHANDLE element, CH245Load& load) {
            for (const SSlottedLoadKey& k : kSlottedLoadKeys) ReadFormula(element, k.key, load.*k.value);
            load.HZ =
                static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, "HZ"), INT32_MIN, INT32_MAX));
            if (Norm != 0 && load.HZ > 9) load.HZ = 1;
        });
}

void CSchlitz::ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version) {
    // 1. an empty text is a rigid connection
    Gelenkig = ZVDOM_GetString(anschluss, "Art") == kHinged;
    Anz_Bleche = ZVDOM_GetInt(anschluss, "Anz_Bleche") != 0;
    Nachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    if (version < 3.72) {
        // 2. the older layout kept group 0 in "anschluss"
        CDouble abstand;
        ReadFormula(anschluss, "Abstand", abstand);
        SetFastenerGroup(0, ZVDOM_GetString(anschluss, "Verbind"), abstand,
                         static_cast<int>(ZVDOM_GetInt(anschluss, "Mittig")), Count(anschluss, "AnzF"),
                         Count(anschluss, "AnzS"), ZVDOM_GetString(anschluss, "Durchm"));
        CVerbind& g = m_groups[0];
        g.FillDiameterList(Nachweis, false);
        ReadFormula(anschluss, "lad", g.lad);
        if (version >= 3.3) {
            ReadFormula(anschluss, "apr", g.arp);
            ReadFormula(anschluss, "apu", g.aup);
            ReadFormula(anschluss, "asr", g.ars);
            ReadFormula(anschluss, "asu", g.aus);
        }
        if (g.arp.GetValue() == 0 && g.aup.GetValue() == 0 && g.ars.GetValue() == 0 &&
            g.aus.GetValue() == 0) {
            CalcMinDistances(0);
            g.SetMinimumSpacingsCentred(balken.h.GetValue());
        }
        if (ZVDOM_DoesAttributeExist(anschluss, "Fest"))
            g.m_nSteelGrade = static_cast<int>(ZVDOM_GetInt(anschluss, "Fest"));
    } else {
        // 3.
        ReadFormula(anschluss, "Abstand", Abstand);
        Mittig = static_cast<int>(ZVDOM_GetInt(anschluss, "Mittig"));
        for (int k = 0; k < 2; ++k) {
            CVerbind& g = m_groups[static_cast<std::size_t>(k)];
            g.ReadFromDocument(document, 0, 0, 50 + k, Nachweis, true);
            if (g.min_arp.GetValue() == 0 && g.min_aup.GetValue() == 0 && g.min_ars.GetValue() == 0 &&
                g.min_aus.GetValue() == 0)
                CalcMinDistances(k);
            if (g.arp.GetValue() == 0 && g.aup.GetValue() == 0 && g.ars.GetValue() == 0 &&
                g.aus.GetValue() == 0)
                g.SetMinimumSpacingsForAngle();
        }
    }
    // 4. "Stirnplatte" is the older name of "System"
    System = static_cast<int>(ZVDOM_GetInt(
        anschluss, ZVDOM_DoesAttributeExist(anschluss, "Stirnplatte") ? "Stirnplatte" : "System"));
    inVM = ZVDOM_GetInt(anschluss, "inVM") != 0;
    BemAuf = version >= 2013.02 ? static_cast<int>(ZVDOM_GetInt(anschluss, "BemAuf")) : 1;
    if (Gelenkig) Abstand = 0.0;
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
}

void CSchlitz::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kSlottedType, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    balken.WriteData(input, kSlottedPlateMembers[0].element);
    const ZVHANDLE b = FindOrAddChild(input, "blech");
    WriteCDouble(b, "b", &blech.b);
    WriteCDouble(b, "h", &blech.h);
    WriteCDouble(b, "a", &blech.a);
    WriteCDouble(b, "aw", &blech.aw);
    ZVDOM_SetString(b, "Mat", blech.Mat);
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH245Load& load) {
        for (const SSlottedLoadKey& k : kSlottedLoadKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss");
    ZVDOM_SetString(anschluss, "Art", Gelenkig ? kHinged : kRigid);
    ZVDOM_SetInt(anschluss, "BemAuf", BemAuf);
    ZVDOM_SetInt(anschluss, "Anz_Bleche", Anz_Bleche ? 1 : 0);
    ZVDOM_SetInt(anschluss, "System", System);
    ZVDOM_SetInt(anschluss, "Nachweis", Nachweis ? 1 : 0);
    WriteCDouble(anschluss, "Abstand", &Abstand);
    ZVDOM_SetInt(anschluss, "Mittig", Mittig);
    ZVDOM_SetInt(anschluss, "inVM", inVM ? 1 : 0);
    if (ZVDOM_DoesAttributeExist(anschluss, "Stirnplatte")) ZVDOM_DeleteAttr(anschluss, "Stirnplatte");
    ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    for (int k = 0; k < 2; ++k) m_groups[static_cast<std::size_t>(k)].WriteToDocument(document, 50 + k);
    WriteOutputSwitches(input, OutputBits());
}

void CSchlitz::ReadResults(ZVHANDLE document) {
    m_results.clear();
    m_results.resize(m_loads.size());
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    ReadLoadCaseResults(result, m_results);
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH5[] = {
    {kAnyKind, 0, 26014}, {kAnyKind, 1, 26015},       {kAnyKind, 2, 26023},
    {kAnyKind, 3, 26024}, {kAnyKind, 4, 26028, true},
};

BOOL CSchlitz::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H5", 0, kCheckGridsH5});
}
