#include "modules/kesbran/types/zapfen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/design/formed_part.h"
#include "framework/position/reg_settings.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/win/format.h"

namespace {

constexpr const char* kSupportTypeCode = "H7";

struct SSupportLoadKey {
    const char* key;
    CDouble CH245Load::*value;
};
const SSupportLoadKey kSupportLoadKeys[] = {{"Nb", &CH245Load::Nb}, {"Qz", &CH245Load::Qz},
                                            {"My", &CH245Load::My}, {"Az", &CH245Load::Az},
                                            {"Ax", &CH245Load::Ax}, {"Ay", &CH245Load::Ay}};

struct SSupportLengthKey {
    const char* key;
    CDouble CZapfen::*value;
};
const SSupportLengthKey kLengthKeys[] = {
    {"Abst", &CZapfen::Abst}, {"SAbst", &CZapfen::SAbst}, {"ZaB", &CZapfen::ZaB}, {"AufT", &CZapfen::AufT}};

struct SSupportTenonKey {
    const char* key;
    CDouble CZapfenGeometrie::*value;
};
const SSupportTenonKey kTenonKeys[] = {{"Zapfen_b", &CZapfenGeometrie::b},
                                       {"Zapfen_h", &CZapfenGeometrie::h},
                                       {"Zapfen_t", &CZapfenGeometrie::t},
                                       {"Zapfen_ao", &CZapfenGeometrie::ao},
                                       {"Zapfen_dh", &CZapfenGeometrie::dh}};

int ClampedSupportInt(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}

}  // namespace

// The beam support offers the parts of the beam program, present or not.
CZapfen::CZapfen() : CFormedPartType(4, false) {
    SetDefaults();
}

std::span<const char* const> CZapfen::TemplateElements() {
    static const char* const kElements[] = {"balken_0", "balken_1", "Ausklinkung", "anschluss", "Formteil"};
    return kElements;
}

void CZapfen::SetDefaults() {
    AnteilG = 0.0;
    m_loads.clear();
    m_loads.resize(2);
    m_main.Reset();
    m_secondary.Reset();
    SetTenonGeometry(0.0, 0.0, 0.0, 0.0, 0.0);
    FillMoistureList();
    Feuchte = 0;
    m_bPickingOff = false;
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    pageNr = 1;
    m_tenon.A = m_tenon.B = m_tenon.C = 0;
    m_tenon.au = 0.0;
    Art = 3;
    TypC = TypN = 0;
    Eine = true;
    Abst = SAbst = ZaB = AufT = 0.0;
    maxLF = 0;
    m_choice.Reset();
    m_notch = CVerstaerkung();
}

void CZapfen::SetTenonGeometry(CDouble b, CDouble h, CDouble t, CDouble ao, CDouble dh) {
    m_tenon.b = b;
    m_tenon.h = h;
    m_tenon.t = t;
    m_tenon.ao = ao;
    m_tenon.dh = dh;
    const double hMain = m_main.h.GetValue(), hSecondary = m_secondary.h.GetValue();
    m_tenon.au = hSecondary - h.GetValue() - ao.GetValue();
    m_tenon.A = hMain - dh.GetValue() - ao.GetValue() - h.GetValue();
    m_tenon.B = ao.GetValue() + dh.GetValue();
    m_tenon.C = hMain - hSecondary - dh.GetValue();
}

void CZapfen::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    for (CDouble* d : {&SAbst, &Abst, &AufT, &ZaB}) d->SetParser(parser);
    m_main.SetParser(parser);
    m_secondary.SetParser(parser);
    for (CDouble* d : {&m_tenon.b, &m_tenon.h, &m_tenon.t, &m_tenon.ao, &m_tenon.au, &m_tenon.dh})
        d->SetParser(parser);
    for (CH245Load& load : m_loads)
        for (const SSupportLoadKey& k : kSupportLoadKeys) (load.*k.value).SetParser(parser);
    for (CDouble* d : {&m_notch.c, &m_notch.le, &m_notch.he, &m_notch.tb, &m_notch.lb, &m_notch.alpha})
        d->SetParser(parser);
    m_notch.Gruppe.SetParser(parser);
}

void CZapfen::LoadMaterials() {
    LoadMemberMaterial(m_main);
    LoadMemberMaterial(m_secondary);
}

void CZapfen::ReadData(ZVHANDLE document, double version) {
    m_hDocument = document;
    // 1.-3., 5.-7. (annotations, general settings, the code of a template)
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    // 4.
    if (version >= 2013.02) m_choice.ReadData(input, "Formteil");
    if (version < 2012.0 && Norm == 2 && NAD == 0) SetCode(2, 1);
    // a beam support made from a template under "EC" takes the German annex, as one read from an
    // older document does
    if (ZVDOM_GetIntByPath(ZVDOM_GetRootElement(document), "info", "bIsTemplate", 0) != 0 &&
        GetRegSettings().GetDefaultNorm() == "EC")
        SetCode(2, 1);
    SetParser();
    // 8.
    m_notch.Gruppe.SetCode(Norm, NAD);
    m_notch.Gruppe.SetSystem(10);
    m_notch.Gruppe.FillKindList(70);
    // 9.-10.
    m_secondary.ReadData(input, kBeamSupportMembers[kSupportBeam].element, true);
    m_main.ReadData(input, kBeamSupportMembers[kSupportMain].element, true);
    LoadMaterials();
    // 11.-12.
    m_notch.Gruppe.SetMaterials(m_main.Mat, m_main.Mat);
    m_notch.ReadData(input, version, "Ausklinkung", true);
    // 13.
    SetTenonGeometry(ReadCDouble(input, "Zapfen_b"), ReadCDouble(input, "Zapfen_h"),
                     ReadCDouble(input, "Zapfen_t"), ReadCDouble(input, "Zapfen_ao"),
                     ReadCDouble(input, "Zapfen_dh"));
    // 15.-17.
    ReadLoads(input, version);
    // 18.
    if (const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss"); anschluss != 0) {
        if (version >= 2013.02) {
            Art = ClampedSupportInt(anschluss, "Art");
            TypC = ClampedSupportInt(anschluss, "TypC");
            TypN = ClampedSupportInt(anschluss, "TypN");
            Eine = ZVDOM_GetInt(anschluss, "Eine") != 0;
            for (const SSupportLengthKey& k : kLengthKeys) ReadFormula(anschluss, k.key, this->*k.value);
            AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
        } else {
            const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "info");
            Art = ZVDOM_GetInt(info, "Tessholm") != 0 ? ClampedSupportInt(anschluss, "Art") : 3;
            TypC = TypN = 0;
            Eine = true;
            Abst = SAbst = ZaB = AufT = 0.0;
        }
    }
    // 19.: 16 the governing results only, 8 dropped, 4 geometry, 2 loads, 1 material values
    if (version >= 3.3) {
        std::int64_t value = ZVDOM_GetInt(input, "Ausgabe");
        m_bOnlyGoverning = value >= 16;
        if (value >= 16) value -= 16;
        if (value >= 8) value -= 8;
        DecodeOutputSwitches(value,
                             std::array<std::pair<int, int*>, 3>{
                                 {{4, &m_bDrawGeometry}, {2, &m_bDrawLoads}, {1, &m_bMaterialValues}}});
    }
    // 20.
    FillMoistureList();
    DeriveFromInput();
}

void CZapfen::DeriveFromInput() {
    m_notch.FollowCode(Norm, NAD);
    SizeNotchScrews();
}

void CZapfen::SizeNotchScrews() {
    CVerstaerkung::SizeNotchScrews(m_notch.Gruppe, m_main.b.GetValue(), m_main.h.GetValue(),
                                   m_notch.he.GetValue());
}

void CZapfen::ReadLoads(ZVHANDLE input, double version) {
    const int count = ReadLoadCaseCount(input, version);
    m_nNewLoadRecord = -1;
    if (static_cast<int>(m_loads.size()) < count + 1) m_loads.resize(static_cast<std::size_t>(count) + 1);
    SetParser();
    RefreshOwnerVariables();
    for (int i = 0; i < count; ++i) {
        const ZVHANDLE element = LoadCaseElement(input, i);
        if (element == 0) continue;
        CH245Load& load = m_loads[static_cast<std::size_t>(i) + 1];
        for (const SSupportLoadKey& k : kSupportLoadKeys) ReadFormula(element, k.key, load.*k.value);
        load.HZ = ClampedSupportInt(element, "HZ");
        if (Norm != 0 && load.HZ > 9) load.HZ = 1;
    }
}

void CZapfen::WriteData(ZVHANDLE document) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return;
    ZVHANDLE input = FindOrAddChild(root, "input");
    if (input == 0) return;
    m_choice.WriteData(input, "Formteil");
    input = WriteCommonHead(document, kSupportTypeCode, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    m_secondary.WriteData(input, kBeamSupportMembers[kSupportBeam].element);
    m_main.WriteData(input, kBeamSupportMembers[kSupportMain].element);
    m_notch.WriteData(input, "Ausklinkung");
    for (const SSupportTenonKey& k : kTenonKeys) WriteCDouble(input, k.key, &(m_tenon.*k.value));
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH245Load& load) {
        if (l == 0) return;
        for (const SSupportLoadKey& k : kSupportLoadKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    if (const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss"); anschluss != 0) {
        ZVDOM_SetInt(anschluss, "Art", Art);
        ZVDOM_SetInt(anschluss, "TypC", TypC);
        ZVDOM_SetInt(anschluss, "TypN", TypN);
        ZVDOM_SetInt(anschluss, "Eine", Eine ? 1 : 0);
        for (const SSupportLengthKey& k : kLengthKeys) WriteCDouble(anschluss, k.key, &(this->*k.value));
        ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    }
    // 8 is read and dropped, never written
    WriteOutputSwitches(input, std::array<std::pair<int, int*>, 5>{{{16, &m_bOnlyGoverning},
                                                                    {8, nullptr},
                                                                    {4, &m_bDrawGeometry},
                                                                    {2, &m_bDrawLoads},
                                                                    {1, &m_bMaterialValues}}});
}

void CZapfen::ReadResults(ZVHANDLE document) {
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    if (Art == 0) m_choice.ReadResult(result, "Formteil");
    maxLF = ClampedSupportInt(result, "maxLF");
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH7[] = {
    // the beam support numbers the grids of all its geometry pages
    {kAnyKind, 0, 26327},  {kAnyKind, 1, 26328},  {kAnyKind, 2, 26330},        {kAnyKind, 3, 26031, true},
    {kAnyKind, 4, 26095},  {kAnyKind, 5, 26096},  {kAnyKind, 6, 26031, true},  {kAnyKind, 7, 26331},
    {kAnyKind, 8, 26333},  {kAnyKind, 9, 26334},  {kAnyKind, 10, 26031, true}, {kAnyKind, 11, 26020},
    {kAnyKind, 12, 26021}, {kAnyKind, 13, 26019}, {kAnyKind, 14, 26031, true}, {kAnyKind, 15, 26334},
};

BOOL CZapfen::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H7", Art, kCheckGridsH7});
}

void CZapfen::SetFormedPartMembers(CFormedPart& parts) const {
    parts.SetMember(true, m_main);
    parts.SetMember(false, m_secondary);
}
