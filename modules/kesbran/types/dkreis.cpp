#include "modules/kesbran/types/dkreis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "connection/calc/anschluss_keys_h3.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kCircleTypeCode = "H3";
constexpr int kCircleGroupCode = 30;
constexpr int kCircleCountMessage = 127;
constexpr int kCircleRadiusMessage = 128;
constexpr int kCircleMinimumMessage = 231;

struct SCircleLoadKey {
    const char* key;
    CDouble CH245Load::*value;
};
const SCircleLoadKey kCircleLoadKeys[] = {
    {"Nb", &CH245Load::Nb}, {"Qz", &CH245Load::Qz}, {"My", &CH245Load::My}};

int CircleInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

CDKreis::CDKreis() {
    SetDefaults();
}

std::array<std::pair<int, int*>, 5> CDKreis::OutputBits() {
    // 0x08 is not used: the rule takes it off without a switch of its own
    return {{{0x10, &m_bOnlyGoverning},
             {0x08, nullptr},
             {0x04, &m_bDrawGeometry},
             {0x02, &m_bDrawLoads},
             {0x01, &m_bMaterialValues}}};
}

std::span<const char* const> CDKreis::TemplateElements() {
    static const char* const kElements[] = {"Stuetze", "Riegel", "anschluss", "Gruppe"};
    return kElements;
}

void CDKreis::SetDefaults() {
    AnteilG = 0.0;
    m_results.clear();
    m_loads.clear();
    m_loads.resize(2);
    m_results.resize(2);
    Nachweis = true;
    Feuchte = 0;
    Verfahren = 0;
    ClearResults();
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    pageNr = 1;
    ResultsShown = false;
    FillMoistureList();
    m_group.Reset();
    m_group.SetSystem(20);
    Stuetze.Reset();
    Riegel.Reset();
    Nachweis = true;
    BemAuf = 1;
    mrF = 0;
}

void CDKreis::ClearResults() {
    for (std::size_t i = 0; i < m_results.size() && i < m_loads.size(); ++i) {
        CDAus& r = m_results[i];
        r.Anzahl = 0;
        r.H = r.V = r.DH = r.DM = r.DV = 0;
        for (CDDueb& d : r.dowels) {
            if (i != 0) {
                d.verb.Durchm = -1;
                d.verb.db.clear();
            }
            d.verb.erfn = 0;
            d.gewn = 0;
            d.Radius = 0;
            d.verb.Schub0 = d.verb.rel_Schub0 = d.verb.Schub1 = d.verb.rel_Schub1 = 0;
            d.relVE = 0;
            d.verb.relF = 0;
        }
    }
}

void CDKreis::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    for (CH245Load& load : m_loads)
        for (const SCircleLoadKey& k : kCircleLoadKeys) (load.*k.value).SetParser(parser);
    m_group.SetParser(parser);
    Stuetze.SetParser(parser);
    Riegel.SetParser(parser);
}

void CDKreis::SetColumn(const CDouble& b, const CDouble& h, std::string mat) {
    ValidateMaterialQuietly(mat, 0, kCircleTypeCode);
    // the old format's solid timber became glulam
    if (mat.rfind("NH", 0) == 0) mat = Norm == 0 ? "BS 11 S 10" : "GL 24 h";
    Stuetze.b = b;
    Stuetze.h = h;
    Stuetze.Mat = mat;
}

void CDKreis::SetRail(const CDouble& b, const CDouble& h, const CDouble& neig, std::string mat) {
    ValidateMaterialQuietly(mat, 0, kCircleTypeCode);
    if (mat.rfind("NH", 0) == 0) mat = Norm == 0 ? "BS 11 S 10" : "GL 24 h";
    Riegel.b = b;
    Riegel.h = h;
    Riegel.WinkG = neig;
    Riegel.Mat = mat;
}

double CDKreis::SmallerDepth() const {
    const double column = Stuetze.h.GetValue(), rail = Riegel.h.GetValue();
    return rail < column ? rail : column;
}

void CDKreis::ReadData(ZVHANDLE document, double version) {
    m_group.SetSystem(20);
    m_group.FillKindList(kCircleGroupCode);
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    SetParser();
    // 1.
    m_group.SetCode(Norm, NAD);
    m_group.FillKindList(kCircleGroupCode);
    m_group.SetSystemOption(Verfahren);
    // 2.-3.
    ReadMembers(input, version);
    SetGroupGeometry();
    // 4.
    ReadLoads(input, version);
    // 5.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (anschluss != 0) ReadConnection(document, anschluss, version);
    // 6. a designed diameter is searched from the first of the list on by the calculation
    // itself; the stored one (the design the results page took) stays as stored
    // 7.
    if (version < 2013.02 && !Nachweis) RadiusFromMembers();
    // 8.
    if (version >= 3.3) DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), OutputBits());
    // 9.
    FillMoistureList();
    m_group.m_nLayout = 1;
    m_group.AnzS = 1;
}

// The members from the old keys (through the old setters) or from their elements, then their
// materials for the active code.
void CDKreis::ReadMembers(ZVHANDLE input, double version) {
    if (version < 2011.04) {
        SetColumn(ReadCDouble(input, "Stuetze_b"), ReadCDouble(input, "Stuetze_h"),
                  ZVDOM_GetString(input, "Stuetze_Mat"));
        SetRail(ReadCDouble(input, "Riegel_b"), ReadCDouble(input, "Riegel_h"),
                ReadCDouble(input, "Riegel_Neig"), ZVDOM_GetString(input, "Riegel_Mat"));
    } else {
        Riegel.ReadData(input, kDowelCircleMembers[kDowelCircleRail].element, true);
        Stuetze.ReadData(input, kDowelCircleMembers[kDowelCircleColumn].element, true);
    }
    LoadMaterials();
}

void CDKreis::LoadMaterials() {
    for (CBauteil* m : {&Stuetze, &Riegel}) LoadMemberMaterial(*m);
}

// The ring's group between the column parts (member 1) and the rail (member 2), the rail's
// grain at its inclination to the horizontal.
void CDKreis::SetGroupGeometry() {
    m_group.SetMemberSize(true, Stuetze.b.GetValue(), Stuetze.h.GetValue());
    m_group.SetMemberSize(false, Riegel.b.GetValue(), Riegel.h.GetValue());
    m_group.SetAngles(0.0, 90.0 - Riegel.WinkG.GetValue(), false);
    m_group.SetMaterials(Stuetze.Mat, Riegel.Mat);
}

void CDKreis::ReadLoads(ZVHANDLE input, double version) {
    ReadLoadCases(
        input, version, m_loads, m_results, [this] { SetParser(); },
        [this](ZVHANDLE element, CH245Load& load) {
            for (const SCircleLoadKey& k : kCircleLoadKeys) ReadFormula(element, k.key, load.*k.value);
            load.HZ = CircleInt(ZVDOM_GetInt(element, "HZ"));
            if (Norm != 0 && load.HZ > 9) load.HZ = 1;
        });
}

// "anschluss": the task, the ring (versions before 2011.0 keep it in "anschluss" itself) and
// the share of permanent load.
void CDKreis::ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version) {
    BemAuf = version >= 2013.02 ? CircleInt(ZVDOM_GetInt(anschluss, "BemAuf")) : 1;
    Nachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    if (version < 2011.0) {
        m_group.SetSystem(20);
        m_group.FillKindList(kCircleGroupCode);
        m_group.SelectByName(ZVDOM_GetString(anschluss, "Verbind"));
        m_group.FillDiameterList(Nachweis, false);
        const std::string diameter = ZVDOM_GetString(anschluss, "Durchm");
        m_group.m_nDiameter = -1;
        for (std::size_t i = 0; i < m_group.m_Diameters.size(); ++i) {
            if (EqualsNoCase(m_group.m_Diameters[i], diameter)) {
                m_group.m_nDiameter = static_cast<int>(i);
                break;
            }
        }
        m_group.Radius = ReadCDouble(anschluss, "Radius");
        m_group.AnzF =
            std::clamp(CircleInt(ZVDOM_GetInt(anschluss, "Anzahl")), 0, CVerbind::kMaxPerDirection);
        m_group.AnzS = 1;
        m_group.Anz = m_group.AnzF;
    } else {
        m_group.ReadFromDocument(document, 0, 0, kCircleGroupCode, Nachweis, true);
    }
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
}

// Old designs took the radius from the members: half the smaller depth less the edge distances,
// in steps of 0.5 cm; never below 0, which the input check names.
void CDKreis::RadiusFromMembers() {
    m_group.SetInternalForces(0.0, 1.0, 0.0);
    m_group.CalcMinimumDistances(8);
    const double room = std::trunc(SmallerDepth() - 2 * m_group.min_ars.GetValue()) / 2;
    m_group.Radius = std::max(room, 0.0);
}

void CDKreis::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kCircleTypeCode, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    Riegel.WriteData(input, kDowelCircleMembers[kDowelCircleRail].element);
    Stuetze.WriteData(input, kDowelCircleMembers[kDowelCircleColumn].element);
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH245Load& load) {
        for (const SCircleLoadKey& k : kCircleLoadKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss");
    ZVDOM_SetInt(anschluss, "Nachweis", Nachweis ? 1 : 0);
    ZVDOM_SetInt(anschluss, "BemAuf", BemAuf);
    ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    m_group.WriteToDocument(document, kCircleGroupCode);
    WriteOutputSwitches(input, OutputBits());
}

void CDKreis::ReadResults(ZVHANDLE document) {
    // a run that wrote no results leaves none: the last run's must not be shown as this one's
    m_results.clear();
    m_results.resize(m_loads.size());
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    ReadLoadCaseResults(result, m_results);
    // the utilisation shown is the governing set's: a later set without the key must not
    // replace it by 0
    if (const ZVHANDLE governing = ZVDOM_FindFirstChild(result, "LF_0"); governing != 0)
        mrF = ZVDOM_GetDouble(governing, "mrF");
}

BOOL CDKreis::CheckRadius(bool bShow) {
    // 1.-2. the input check's rule
    const double limit = m_group.CircleRoom(SmallerDepth(), m_group.Radius.GetValue()).maxRadius;
    // 3.
    if (m_group.Radius.GetValue() <= limit) return TRUE;
    // 4. a corner too small for any circle leaves the radius 0, which the input check names,
    // never a negative one
    const double fitting = std::max(std::trunc(limit), 0.0);
    // the message says what the radius was and what it becomes: a value neither typed nor said
    // is none to take
    if (bShow)
        AfxMessageBox(GetMessage(kCircleRadiusMessage) + "\n" +
                          Format(FamilyText("Der Radius \"%.1lf cm\" ist jetzt \"%.1lf cm\".").c_str(),
                                 m_group.Radius.GetValue(), fitting),
                      MB_OK);
    m_group.Radius = fitting;
    CheckCount(bShow);
    return FALSE;
}

BOOL CDKreis::CheckCount(bool bShow) {
    // 1.
    if (!Nachweis && BemAuf == 1) return TRUE;
    // 2. the input check's rule; without a spacing (no fastener chosen) nothing can be said
    // about the room on the circle
    // a design of the diameter tries the list's first diameter first: the count has to fit
    // on the circle with that one, whatever diameter an earlier design kept
    CVerbind::SCircleRoom room;
    if (!Nachweis && BemAuf == 2 && !m_group.m_Diameters.empty()) {
        CVerbind first = m_group;
        first.m_nDiameter = 0;
        room = first.CircleRoom(SmallerDepth(), first.Radius.GetValue());
    } else {
        room = m_group.CircleRoom(SmallerDepth(), m_group.Radius.GetValue());
    }
    if (!(room.pitch > 0)) return TRUE;
    const int nmax = room.maxCount;
    // 3.
    if (Nachweis || BemAuf == 2) {
        if (m_group.AnzF <= nmax) return TRUE;
        // a circle that holds no fastener keeps the number entered: an empty ring is no correction
        if (bShow)
            AfxMessageBox(GetMessage(kCircleCountMessage) + "\n" +
                              (nmax >= 1 ? Format(FamilyText("Die Anzahl \"%i\" ist jetzt \"%i\".").c_str(),
                                                  m_group.AnzF, nmax)
                                         : FamilyText("Die Anzahl bleibt, wie sie eingegeben wurde.")),
                          MB_OK);
        if (nmax >= 1) m_group.Anz = m_group.AnzF = nmax;
        return FALSE;
    }
    // 4.
    if (nmax < 2) {
        if (bShow) AfxMessageBox(GetMessage(kCircleMinimumMessage), MB_OK);
        return FALSE;
    }
    return TRUE;
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH3[] = {
    {kAnyKind, 0, 26012},
    {kAnyKind, 1, 26011},
    {kAnyKind, 2, 26024},
    {kAnyKind, 3, 26027, true},
};

BOOL CDKreis::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H3", 0, kCheckGridsH3});
}

namespace {

// The sketch's elements and the input they stand for: column and rail grids by item code, the
// fastener grid by row id (radius 10, diameter 2), and 8 to 10, the three loads of the focused
// load case.
constexpr SPickEntry kCirclePicks[] = {
    {2, 26011, 4, 1}, {3, 26011, 6, 1},  {4, 26012, 4, 1},  {5, 26012, 6, 1},   {6, 26024, 10, 1},
    {7, 26024, 2, 1}, {8, 26027, -1, 1}, {9, 26027, -1, 2}, {10, 26027, -1, 3},
};

}  // namespace

void CDKreis::OnGraphicPick(int element) {
    if (ResultsShown) return;
    GoToPickTarget(kCirclePicks, "H3", element);
}
