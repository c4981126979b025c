#include "modules/kesbran/types/aufh.h"

#include <algorithm>
#include <cstdint>

#include "framework/materials/mate_handler.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kTypeCode = "H1";
constexpr const char* kDefaultSteel = "Stahl St37";

struct SBolt {
    const char* name;
    double area;  // tensile stress area, cm²
};

const SBolt kBolts[11] = {
    {"M 6", 0.201}, {"M 8", 0.366}, {"M 10", 0.58}, {"M 12", 0.843}, {"M 14", 1.15}, {"M 16", 1.57},
    {"M 20", 2.45}, {"M 22", 3.03}, {"M 24", 3.53}, {"M 27", 4.59},  {"M 30", 5.61},
};

struct SLoadKey {
    const char* key;
    CDouble CALoad::*value;
};
const SLoadKey kLoadKeys[] = {
    {"Nb", &CALoad::Nb}, {"Qz", &CALoad::Qz}, {"My", &CALoad::My}, {"Ab", &CALoad::Ab},
    {"Nq", &CALoad::Nq}, {"Qq", &CALoad::Qq}, {"Mq", &CALoad::Mq}, {"Aq", &CALoad::Aq},
};

}  // namespace

CAufh::CAufh() {
    SetDefaults();
}

std::array<std::pair<int, int*>, 8> CAufh::OutputBits() {
    return {{{0x80, &m_bOnlyGoverning},
             {0x40, &m_nSwitch4},
             {0x20, &m_nSwitch3},
             {0x10, &m_nSwitch2},
             {0x08, &m_nSwitch1},
             {0x04, &m_bDrawGeometry},
             {0x02, &m_bDrawLoads},
             {0x01, &m_bMaterialValues}}};
}

int* CAufh::GetOutputSwitch(int n) {
    switch (n) {
        case 1:
            return &m_nSwitch1;
        case 2:
            return &m_nSwitch2;
        case 3:
            return &m_nSwitch3;
        case 4:
            return &m_nSwitch4;
        default:
            return nullptr;
    }
}

void CAufh::InitBoltTable() {
    for (std::size_t i = 0; i < std::size(kBolts); ++i) {
        m_boltNames[i] = kBolts[i].name;
        m_boltAreas[i] = kBolts[i].area;
    }
}

std::span<const char* const> CAufh::TemplateElements() {
    static const char* const kElements[] = {"balken_0", "balken_1", "balken_2",  "blech_0",
                                            "blech_1",  "naht",     "anschluss", "Gruppe"};
    return kElements;
}

void CAufh::SetDefaults() {
    AnteilG = 0.0;
    SetCode(1, 0);
    m_results.clear();
    m_loads.clear();
    m_results.resize(2);
    m_loads.resize(2);
    for (const SMemberEntry& e : kHangerMembers) Member(e.calc).Reset();
    SetPlate(true, 0.0, 0.0, 0.0, kDefaultSteel);
    SetPlate(false, 0.0, 0.0, 0.0, kDefaultSteel);
    Bohrung = 0;
    SetFastener("Passbolzen", "M 20", 0, 0, "16 mm");
    m_group.Reset();
    Verfahren = 0;
    m_weld.al = 0.0;
    m_weld.aw = 0.0;
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = 1;
    m_nSwitch3 = m_nSwitch4 = m_nSwitch1 = m_nSwitch2 = 1;
    m_bOnlyGoverning = 1;
    m_mass.fill(0);
    ResultsShown = false;
    pageNr = 1;
    InitBoltTable();
    FillMoistureList();
}

void CAufh::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    for (CALoad& load : m_loads) {
        for (const SLoadKey& k : kLoadKeys) (load.*k.value).SetParser(parser);
        load.NH.SetParser(parser);
    }
    for (SPlate& plate : m_plates) {
        for (CDouble* d : {&plate.b, &plate.h, &plate.l}) d->SetParser(parser);
    }
    m_weld.aw.SetParser(parser);
    m_weld.al.SetParser(parser);
    for (CBauteil& member : m_members) member.SetParser(parser);
    m_group.SetParser(parser);
}

void CAufh::SetPlate(bool second, const CDouble& b, const CDouble& h, const CDouble& l, std::string mat) {
    if (mat.empty()) {
        if (Norm == 0) {
            mat = kDefaultSteel;
        } else {
            const char* code = Norm == 1 ? "DIN 18800" : Norm == 2 ? "EC 3" : "SIA 263:2003";
            std::vector<std::string> list;
            theMateHandler.GetObjects("Stahl", "Baustahl", code, list);
            const auto first =
                std::find_if(list.begin(), list.end(), [](const std::string& s) { return !s.empty(); });
            if (first != list.end()) mat = *first;
        }
    }
    SPlate& plate = m_plates[second ? 1 : 0];
    plate.b = b;
    plate.h = h;
    plate.l = l;
    plate.Mat = mat;
}

void CAufh::GetPlate(bool second, CDouble& b, CDouble& h, CDouble& l, std::string& mat) const {
    const SPlate& plate = m_plates[second ? 1 : 0];
    b = plate.b;
    h = plate.h;
    l = plate.l;
    mat = plate.Mat;
}

void CAufh::GetLoad(int n, CDouble& Nb, CDouble& Qz, CDouble& My, CDouble& Ab, CDouble& Nq, CDouble& Qq,
                    CDouble& Mq, CDouble& Aq, int& HZ) const {
    if (n < 0 || n >= static_cast<int>(m_loads.size())) {
        for (CDouble* d : {&Nb, &Qz, &My, &Ab, &Nq, &Qq, &Mq, &Aq}) *d = 0.0;
        return;
    }
    const CALoad& load = m_loads[static_cast<std::size_t>(n)];
    Nb = load.Nb;
    Qz = load.Qz;
    My = load.My;
    Ab = load.Ab;
    Nq = load.Nq;
    Qq = load.Qq;
    Mq = load.Mq;
    Aq = load.Aq;
    HZ = load.HZ;
}

void CAufh::SetFastener(std::string kind, std::string bolt, int AnzF, int AnzS, const std::string& diameter) {
    m_group.FillKindList(10);
    if (kind.empty() || diameter.empty()) {
        m_group.m_nKind = m_group.m_nType = m_group.m_nDiameter = 0;
        m_group.FillTypeList(false);
    }
    NormalizeDowelType(kind);
    if (bolt.empty()) bolt = "M 12";
    m_group.SelectByName(kind);
    m_group.FillDiameterList(true, false);
    m_strBolt = bolt;
    m_group.m_nDiameter = -1;
    for (std::size_t i = 0; i < m_group.m_Diameters.size(); ++i) {
        if (EqualsNoCase(m_group.m_Diameters[i], diameter)) {
            m_group.m_nDiameter = static_cast<int>(i);
            break;
        }
    }
    m_group.AnzS = AnzS;
    m_group.AnzF = AnzF;
}

void CAufh::CalcMinDistances() {
    m_group.m_dForceAngle1 = m_group.m_dForceAngle1b = m_group.m_dForceAngle2 = m_group.m_dForceAngle2b = 0;
    m_group.CalcMinimumDistances(8);
}

double CAufh::CalcRequiredLength() {
    double base = 0;
    if (m_group.IsConnector()) {
        std::string diameter = m_group.DiameterText();
        diameter = diameter.size() > 3 ? diameter.substr(0, diameter.size() - 3) : std::string();
        const CMateObj material = theMateHandler.GetMaterial("Verbindungsmittel", "Duebel", NormText,
                                                             m_group.TypeText() + diameter);
        m_group.CalcMinimumDistances(8);
        base = Norm == 0 ? std::atof(material.GetProperty("dd").c_str()) * 0.05
                         : std::atof(material.GetProperty("dc").c_str()) * 0.5;
    } else {
        m_group.CalcMinimumDistances(8);
        // the strap's end distance at its first hole (EN 1993-1-8, Table 3.3)
        base = m_group.SteelPlateEdgeDistance();
    }
    return base + m_group.min_arp.GetValue() + (m_group.AnzF - 1) * m_group.min_aup.GetValue() +
           m_weld.al.GetValue() / 10;
}

void CAufh::ReadData(ZVHANDLE document, double version) {
    // 1.
    if (m_pAnnotations) m_pAnnotations->resize(5);
    m_group.SetSystem(21);
    m_group.FillKindList(10);
    // 2. (annotations, general settings, the code of a template)
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    SetParser();
    // 3.
    m_group.SetCode(Norm, NAD);
    m_group.FillKindList(10);
    m_group.SetSystemOption(Verfahren);
    // 4.-5.
    ReadMembers(input);
    // 6.
    ReadPlates(input);
    // 7.
    ReadLoads(input, version);
    // 8.
    if (const ZVHANDLE naht = ZVDOM_FindFirstChild(input, "naht"); naht != 0) {
        m_weld.aw = ReadCDouble(naht, "aw");
        m_weld.al = ReadCDouble(naht, "al");
    }
    // 9. the post's sides are swapped for a bore in the beam axis, so the stored "Bohrung" is
    // taken here already
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (anschluss != 0) Bohrung = static_cast<int>(ZVDOM_GetInt(anschluss, "Bohrung"));
    SetGroupGeometry();
    // 10.
    if (anschluss != 0) ReadConnection(document, anschluss, version);
    // 11.
    if (version >= 3.3) DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), OutputBits());
    // 12.
    FillMoistureList();
    DeriveFromInput();
}

void CAufh::DeriveFromInput() {
    SetSpacingsToMinima();
}

void CAufh::SetSpacingsToMinima() {
    CalcMinDistances();
    // a group the engine gives no minima (a connector whose record lacks them) keeps its own
    if (!(m_group.min_aup.GetValue() > 0)) return;
    // across the post's side the straps lie on, the width the input check fits the rows into
    const CBauteil& post = Member(kHangerPost);
    m_group.SetMinimumSpacingsCentred(Bohrung == 1 ? post.b.GetValue() : post.h.GetValue());
}

// The members from their elements, then their materials for the active code.
void CAufh::ReadMembers(ZVHANDLE input) {
    for (const SMemberEntry& e : kHangerMembers) Member(e.calc).ReadData(input, e.element, true);
    LoadMaterials();
}

void CAufh::LoadMaterials() {
    for (CBauteil& member : m_members) LoadMemberMaterial(member);
}

// The strap and the pressure plate; a steel the database lacks stays as stored, for the input
// check to refuse by name.
void CAufh::ReadPlates(ZVHANDLE input) {
    for (int k = 0; k < 2; ++k) {
        const ZVHANDLE p = ZVDOM_FindFirstChild(input, Format("blech_%d", k));
        if (p == 0) continue;
        SetPlate(k != 0, ReadCDouble(p, "b"), ReadCDouble(p, "h"), ReadCDouble(p, "l"),
                 ZVDOM_GetString(p, "Mat"));
    }
}

// The forces of the hung beam and the cross timber and the load-duration class of every case.
void CAufh::ReadLoads(ZVHANDLE input, double version) {
    ReadLoadCases(
        input, version, m_loads, m_results, [this] { SetParser(); },
        [this](ZVHANDLE element, CALoad& load) {
            for (const SLoadKey& k : kLoadKeys) ReadFormula(element, k.key, load.*k.value);
            load.HZ =
                static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, "HZ"), INT32_MIN, INT32_MAX));
            if (Norm != 0 && load.HZ > 9) load.HZ = 1;
        });
}

// The strap's fastener group between the strap (its thickness and width) and the post, whose
// sides are swapped when the bolts bore along the beam ("Bohrung" 1).
void CAufh::SetGroupGeometry() {
    const CBauteil& post = Member(kHangerPost);
    m_group.SetMemberSize(true, m_plates[0].h.GetValue() / 10, m_plates[0].b.GetValue() / 10);
    if (Bohrung == 1) {
        m_group.SetMemberSize(false, post.h.GetValue(), post.b.GetValue());
    } else {
        m_group.SetMemberSize(false, post.b.GetValue(), post.h.GetValue());
    }
    m_group.SetMaterials(m_plates[0].Mat, post.Mat);
}

// "anschluss": the cross timber's presence, the screw bolt, the fastener group (versions before
// 3.71 keep it in "anschluss" itself) and the share of permanent load.
void CAufh::ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version) {
    Member(kHangerCross).Exist = static_cast<int>(ZVDOM_GetInt(anschluss, "Querholz"));
    if (version < 3.71) {
        const auto count = [&](const char* key) {
            return static_cast<int>(
                std::clamp<std::int64_t>(ZVDOM_GetInt(anschluss, key), 0, CVerbind::kMaxPerDirection));
        };
        SetFastener(ZVDOM_GetString(anschluss, "Verbind"), ZVDOM_GetString(anschluss, "Bolzen"),
                    count("AnzF"), count("AnzS"), ZVDOM_GetString(anschluss, "Durchm"));
        if (ZVDOM_DoesAttributeExist(anschluss, "Fest"))
            m_group.m_nSteelGrade = static_cast<int>(ZVDOM_GetInt(anschluss, "Fest"));
    } else {
        m_strBolt = ZVDOM_GetString(anschluss, "Bolzen");
        m_group.ReadFromDocument(document, 0, 0, 10, true, true);
    }
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
}

void CAufh::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kTypeCode, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    for (const SMemberEntry& e : kHangerMembers) Member(e.calc).WriteData(input, e.element);
    for (int k = 0; k < 2; ++k) {
        const std::string name = Format("blech_%d", k);
        const ZVHANDLE p = FindOrAddChild(input, name.c_str());
        const SPlate& plate = m_plates[static_cast<std::size_t>(k)];
        WriteCDouble(p, "b", &plate.b);
        WriteCDouble(p, "h", &plate.h);
        WriteCDouble(p, "l", &plate.l);
        ZVDOM_SetString(p, "Mat", plate.Mat);
    }
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CALoad& load) {
        for (const SLoadKey& k : kLoadKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    const ZVHANDLE naht = FindOrAddChild(input, "naht");
    WriteCDouble(naht, "aw", &m_weld.aw);
    WriteCDouble(naht, "al", &m_weld.al);
    const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss");
    ZVDOM_SetInt(anschluss, "Querholz", Member(kHangerCross).Exist);
    ZVDOM_SetInt(anschluss, "Bohrung", Bohrung);
    ZVDOM_SetString(anschluss, "Bolzen", m_strBolt);
    ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    m_group.WriteToDocument(document, 10);
    WriteOutputSwitches(input, OutputBits());
}

void CAufh::ReadResults(ZVHANDLE document) {
    m_results.clear();
    m_results.resize(m_loads.size());
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const std::string name = Format("LF_%zu", i);
        m_results[i].ReadData(result, name);
        if (const ZVHANDLE set = ZVDOM_FindFirstChild(result, name); set != 0)
            m_loads[i].NH = ZVDOM_GetDouble(set, "NH");
    }
    for (std::size_t i = 0; i < m_mass.size(); ++i)
        m_mass[i] = static_cast<int>(
            std::clamp<std::int64_t>(ZVDOM_GetInt(result, Format("mass%zu", i)), INT32_MIN, INT32_MAX));
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH1[] = {
    {kAnyKind, 0, 26009}, {kAnyKind, 1, 26008}, {kAnyKind, 2, 26010}, {kAnyKind, 3, 26013},
    {kAnyKind, 4, 26011}, {kAnyKind, 5, 26012}, {kAnyKind, 6, 26014}, {kAnyKind, 7, 26025, true},
};

BOOL CAufh::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H1", 0, kCheckGridsH1});
}

int CAufh::PreviewLoadCase(const std::string& type) const {
    // the results page draws the first load case
    if (m_pPageView && m_pPageView->IsTypePageShown(type, ETypePageRole::Results)) return 1;
    return CBasis::PreviewLoadCase(type);
}

namespace {

// The sketch's elements and the input they stand for: the geometry page's grids by item code,
// and 17 to 24, the eight loads of the focused load case.
constexpr SPickEntry kHangerPicks[] = {
    {2, 26009, 4, 1},   {3, 26009, 6, 1},   {4, 26010, 4, 1},   {5, 26010, 6, 1},   {6, 26008, 4, 1},
    {7, 26008, 6, 1},   {8, 26014, 16, 1},  {9, 26011, 13, 1},  {10, 26011, 4, 1},  {11, 26011, 6, 1},
    {12, 26012, 4, 1},  {13, 26012, 13, 1}, {14, 26012, 6, 1},  {17, 26025, -1, 1}, {18, 26025, -1, 2},
    {19, 26025, -1, 3}, {20, 26025, -1, 4}, {21, 26025, -1, 5}, {22, 26025, -1, 6}, {23, 26025, -1, 7},
    {24, 26025, -1, 8},
};

}  // namespace

void CAufh::OnGraphicPick(int element) {
    if (ResultsShown) return;
    GoToPickTarget(kHangerPicks, "H1", element);
}
