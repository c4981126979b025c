#include "modules/kesbran/types/versatz.h"

#include <algorithm>
#include <cstdint>

#include "connection/calc/anschluss_keys_h6.h"
#include "connection/checks/anschluss_plausi.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/types/type_input_check.h"
#include "platform/win/format.h"

namespace step_joint_data {

constexpr const char* kTypeCode = "H6";

struct SLoadKey {
    const char* key;
    CDouble CH245Load::*value;
};
const SLoadKey kLoadKeys[] = {
    {"Nb", &CH245Load::Nb}, {"N1", &CH245Load::N1}, {"N2", &CH245Load::N2},
    {"Qz", &CH245Load::Qz}, {"My", &CH245Load::My},
};

}  // namespace step_joint_data

CVersatz::CVersatz() {
    SetDefaults();
}

const std::array<std::string, CVersatz::kKindCount>& CVersatz::KindTexts() {
    static const std::array<std::string, kKindCount> kTexts = {
        "Stirnversatz",           "Fersenversatz",           "Brustversatz",        "Rückversatz",
        "Doppelter Stirnversatz", "Doppelter Fersenversatz", "Stirn-Fersenversatz", "Brust-Fersenversatz"};
    return kTexts;
}

std::span<const char* const> CVersatz::TemplateElements() {
    static const char* const kElements[] = {"balken", "strebe_0", "strebe_1", "anschluss"};
    return kElements;
}

std::array<std::pair<int, int*>, 6> CVersatz::OutputBits() {
    return {{{0x20, &m_bOnlyGoverning},
             {0x10, &m_bCheckNotchedMember},
             {0x08, nullptr},
             {0x04, &m_bDrawGeometry},
             {0x02, &m_bDrawLoads},
             {0x01, &m_bMaterialValues}}};
}

void CVersatz::SetDefaults() {
    AnteilG = 0.0;
    m_results.clear();
    m_loads.clear();
    m_results.resize(2);
    m_loads.resize(2);
    balken.Reset();
    strebe_0.Reset();
    strebe_1.Reset();
    lv = 0.0;
    for (CDouble* d : {&tvv[0], &tvv[1], &tvh[0], &tvh[1]}) *d = 0.0;
    Art = 0;
    Feuchte = 0;
    Einseitig = false;
    Nachweis = true;
    m_bMaterialValues = m_bCheckNotchedMember = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    ResultsShown = false;
    maxLF = 0;
    pageNr = 1;
    m_kinds = KindTexts();
    FillMoistureList();
}

void CVersatz::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    for (CBauteil* m : {&balken, &strebe_0, &strebe_1}) m->SetParser(parser);
    for (CDouble* d : {&lv, &tvv[0], &tvh[0], &tvv[1], &tvh[1]}) d->SetParser(parser);
    for (CH245Load& load : m_loads)
        for (const step_joint_data::SLoadKey& k : step_joint_data::kLoadKeys)
            (load.*k.value).SetParser(parser);
}

void CVersatz::SetBeam(const CDouble& b, const CDouble& h, std::string mat, const CDouble& lvValue) {
    balken.b = b;
    balken.h = h;
    balken.Mat = mat;
    lv = lvValue;
}

void CVersatz::SetStrut(int k, const CDouble& b, const CDouble& h, std::string mat, const CDouble& tvvValue,
                        const CDouble& tvhValue, const CDouble& alpha) {
    if (k != 1 && k != 2) return;
    CBauteil& strut = k == 1 ? strebe_0 : strebe_1;
    strut.b = b;
    strut.h = h;
    strut.Mat = mat;
    strut.WinkG = alpha;
    tvv[static_cast<std::size_t>(k - 1)] = tvvValue;
    tvh[static_cast<std::size_t>(k - 1)] = tvhValue;
}

void CVersatz::LoadMaterials() {
    for (CBauteil* m : {&balken, &strebe_0, &strebe_1}) LoadMemberMaterial(*m);
}

void CVersatz::ReadData(ZVHANDLE document, double version) {
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    SetParser();
    // 1.
    for (CBauteil* m : {&balken, &strebe_0, &strebe_1}) {
        m->FillCategoryList(0, Norm, NAD);
        m->FillSubcategoryList();
    }
    // 2.
    if (const ZVHANDLE e = ZVDOM_FindFirstChild(input, kStepJointMembers[kStepJointBeam].element); e != 0)
        SetBeam(ReadCDouble(e, "b"), ReadCDouble(e, "h"), ZVDOM_GetString(e, "Mat"), ReadCDouble(e, "lv"));
    // 3.
    for (int k = 0; k < 2; ++k) {
        const ZVHANDLE e = ZVDOM_FindFirstChild(input, kStepJointMembers[k + 1].element);
        if (e == 0) continue;
        SetStrut(k + 1, ReadCDouble(e, "b"), ReadCDouble(e, "h"), ZVDOM_GetString(e, "Mat"),
                 ReadCDouble(e, "tvv"), ReadCDouble(e, "tvh"), ReadCDouble(e, "Alpha"));
    }
    LoadMaterials();
    SetParser();
    // 4.
    ReadLoads(input, version);
    // 5. the form by its exact text; another text keeps the default
    if (const ZVHANDLE a = ZVDOM_FindFirstChild(input, "anschluss"); a != 0) {
        const std::string art = ZVDOM_GetString(a, "Art");
        for (int i = 0; i < kKindCount; ++i)
            if (m_kinds[static_cast<std::size_t>(i)] == art) Art = i;
        Einseitig = ZVDOM_GetInt(a, "Einseitig") != 0;
        Nachweis = ZVDOM_GetInt(a, "Nachweis") != 0;
        AnteilG = ZVDOM_GetDouble(a, "AnteilG");
    }
    // 6.
    if (version >= 3.3) DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), OutputBits());
    // 7.
    FillMoistureList();
}

void CVersatz::ReadLoads(ZVHANDLE input, double version) {
    ReadLoadCases(
        input, version, m_loads, m_results, [this] { SetParser(); },
        [this](ZVHANDLE element, CH245Load& load) {
            for (const step_joint_data::SLoadKey& k : step_joint_data::kLoadKeys)
                ReadFormula(element, k.key, load.*k.value);
            load.HZ =
                static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, "HZ"), INT32_MIN, INT32_MAX));
            if (Norm != 0 && load.HZ > 9) load.HZ = 1;
        });
}

void CVersatz::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, step_joint_data::kTypeCode, false);
    if (input == 0) return;
    const int count = StoredLoadCaseCount(m_loads.size());
    ZVDOM_SetInt(input, "Anzahl", count);
    const ZVHANDLE b = FindOrAddChild(input, kStepJointMembers[kStepJointBeam].element);
    WriteCDouble(b, "b", &balken.b);
    WriteCDouble(b, "h", &balken.h);
    ZVDOM_SetString(b, "Mat", balken.Mat);
    WriteCDouble(b, "lv", &lv);
    for (int k = 0; k < 2; ++k) {
        const CBauteil& strut = k == 0 ? strebe_0 : strebe_1;
        const ZVHANDLE e = FindOrAddChild(input, kStepJointMembers[k + 1].element);
        WriteCDouble(e, "b", &strut.b);
        WriteCDouble(e, "h", &strut.h);
        ZVDOM_SetString(e, "Mat", strut.Mat);
        WriteCDouble(e, "tvv", &tvv[static_cast<std::size_t>(k)]);
        WriteCDouble(e, "tvh", &tvh[static_cast<std::size_t>(k)]);
        WriteCDouble(e, "Alpha", &strut.WinkG);
    }
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH245Load& load) {
        for (const step_joint_data::SLoadKey& k : step_joint_data::kLoadKeys)
            WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "HZ", load.HZ);
    });
    const ZVHANDLE a = FindOrAddChild(input, "anschluss");
    ZVDOM_SetString(a, "Art", m_kinds[static_cast<std::size_t>(std::clamp(Art, 0, kKindCount - 1))]);
    ZVDOM_SetInt(a, "Einseitig", Einseitig ? 1 : 0);
    ZVDOM_SetInt(a, "Nachweis", Nachweis ? 1 : 0);
    ZVDOM_SetDouble(a, "AnteilG", AnteilG);
    WriteOutputSwitches(input, OutputBits());
}

void CVersatz::ReadResults(ZVHANDLE document) {
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    m_results.clear();
    m_results.resize(m_loads.size());
    maxLF = static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(result, "maxLF"), 0, kMaxLoadCases));
    ReadLoadCaseResults(result, m_results);
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH6[] = {
    {kAnyKind, 0, 26016},
    {kAnyKind, 1, 26017},
    {kAnyKind, 2, 26018},
    {kAnyKind, 3, 26030, true},
};

BOOL CVersatz::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H6", 0, kCheckGridsH6});
}
