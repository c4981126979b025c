#include "modules/kesbran/types/pressung.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "connection/calc/anschluss_keys_h9.h"
#include "connection/design/formed_part.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "modules/kesbran/types/type_input_check.h"

namespace {

constexpr const char* kCompressionTypeCode = "H9";
constexpr int kGoverningOnly = 8;

struct SColumnLoadKey {
    const char* key;
    const char* oldKey;  // the key of documents before 2013.02
    CDouble CH9Load::*value;
};
const SColumnLoadKey kColumnLoadKeys[] = {{"Ax", "Nb", &CH9Load::Ax},  {"Ay", "Qz", &CH9Load::Ay},
                                          {"Az", "Az1", &CH9Load::Az}, {"Mx", "Mx", &CH9Load::Mx},
                                          {"My", "My", &CH9Load::My},  {"Mz", "Mz", &CH9Load::Mz}};

int ClampedColumnInt(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}

}  // namespace

// The column foot offers the parts of the column program that are present.
CPressung::CPressung() : CFormedPartType(3, true) {
    m_choice.Reset();
    SetDefaults();
}

std::span<const char* const> CPressung::TemplateElements() {
    static const char* const kElements[] = {"Stuetze1", "Schwelle", "Formteil", "anschluss"};
    return kElements;
}

void CPressung::SetDefaults() {
    Art = 1;
    AnteilG = 0.0;
    m_loads.clear();
    m_loads.resize(2);
    Typ = 0;
    Abstand = 0.0;
    Feuchte = 0;
    Zapfen = 0.0;
    Eine = false;
    m_bPickingOff = false;
    m_column.Reset();
    m_sill.Reset();
    m_bMaterialValues = m_bDrawLoads = m_bDrawGeometry = m_bOnlyGoverning = 1;
    pageNr = 1;
    m_nResultCount = 0;
    SetCode(1, 0);
    FillMoistureList();
}

void CPressung::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    m_column.SetParser(parser);
    m_sill.SetParser(parser);
    Abstand.SetParser(parser);
    Zapfen.SetParser(parser);
    for (CH9Load& load : m_loads)
        for (const SColumnLoadKey& k : kColumnLoadKeys) (load.*k.value).SetParser(parser);
}

void CPressung::LoadMaterials() {
    LoadMemberMaterial(m_sill);
    LoadMemberMaterial(m_column);
}

void CPressung::ReadData(ZVHANDLE document, double version) {
    m_hDocument = document;
    // 1.-4., 6.-7., 9. (annotations, general settings, the code of a template)
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (input == 0) return;
    // 5.
    if (version >= 2013.02)
        m_choice.ReadData(input, "Formteil");
    else
        m_choice.Reset();
    // 7. the type has no calculation under the old code; 9. a template's default code "SIA"
    // gives DIN EN 1995 (the pages offer no SIA 265), a stored SIA 265 stays as the
    // calculation reads it
    if (Norm == 0) SetCode(1, NAD);
    if (Norm == 3 && ZVDOM_GetIntByPath(ZVDOM_GetRootElement(document), "info", "bIsTemplate", 0) != 0)
        SetCode(2, 0);
    SetParser();
    // 10.-11.
    m_sill.ReadData(input, kCompressionMembers[kCompressionSill].element, true);
    m_column.ReadData(input, kCompressionMembers[kCompressionColumn].element, true);
    LoadMaterials();
    // 13.-15.
    ReadLoads(input, version);
    // 16.
    m_oldBeamSupport.reset();
    if (const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss"); anschluss != 0) {
        ReadFormula(anschluss, "Abstand", Abstand);
        Typ = ClampedColumnInt(anschluss, "Typ");
        Art = version >= 2013.02 ? ClampedColumnInt(anschluss, "Art") : 1;
        if (version < 2013.02) ReadOldVariant(input, anschluss, version);
        ReadFormula(anschluss, "Zapfen", Zapfen);
        Eine = ZVDOM_GetInt(anschluss, "Eine") != 0;
        AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    }
    // 18.
    DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"),
                         std::array<std::pair<int, int*>, 4>{{{kGoverningOnly, &m_bOnlyGoverning},
                                                              {4, &m_bDrawGeometry},
                                                              {2, &m_bDrawLoads},
                                                              {1, &m_bMaterialValues}}});
    // 20.
    FillMoistureList();
}

void CPressung::ReadOldVariant(ZVHANDLE input, ZVHANDLE anschluss, double version) {
    SOldBeamSupport old;
    if (Typ == 6) {
        // the bearing was given as a second column
        old.columnHeight = m_column.h.GetValue();
        m_column.ReadData(input, "Stuetze2", true);
        LoadMaterials();
    }
    // 17. a 2011 position's variant 7 is the later 6
    if ((version == 2011.01 || version == 2011.02) && Norm == 2 && Typ == 7) {
        Typ = 6;
        old.note2011 = true;
    }
    if (Typ == 3) {
        Typ = 1;
        return;
    }
    if (Typ == 0) return;
    old.typ = Typ;
    ReadFormula(anschluss, "Schwelle", old.sillDistance);
    m_oldBeamSupport = old;
}

void CPressung::ReadLoads(ZVHANDLE input, double version) {
    const int count = ReadLoadCaseCount(input, version);
    m_nNewLoadRecord = -1;
    if (static_cast<int>(m_loads.size()) < count + 1) m_loads.resize(static_cast<std::size_t>(count) + 1);
    SetParser();
    RefreshOwnerVariables();
    const bool current = version >= 2013.02;
    for (int i = 0; i < count; ++i) {
        const ZVHANDLE element = LoadCaseElement(input, i);
        if (element == 0) continue;
        CH9Load& load = m_loads[static_cast<std::size_t>(i) + 1];
        for (const SColumnLoadKey& k : kColumnLoadKeys)
            ReadFormula(element, current ? k.key : k.oldKey, load.*k.value);
        load.kled = ClampedColumnInt(element, current ? "kled" : "HZ");
        if (!current) {
            // The old layout counted these moments the other way round.
            if (load.Mx.GetValue() < 0) load.Mx = -load.Mx.GetValue();
            if (load.Mz.GetValue() < 0) load.Mz = -load.Mz.GetValue();
        }
        if (Norm != 0 && load.kled > 9) load.kled = 1;
    }
}

void CPressung::WriteData(ZVHANDLE document) {
    const ZVHANDLE input = WriteCommonHead(document, kCompressionTypeCode, false);
    if (input == 0) return;
    ZVDOM_SetInt(input, "Anzahl", StoredLoadCaseCount(m_loads.size()));
    m_sill.WriteData(input, kCompressionMembers[kCompressionSill].element);
    m_column.WriteData(input, kCompressionMembers[kCompressionColumn].element);
    m_choice.WriteData(input, "Formteil");
    WriteLoadCases(input, m_loads, [](ZVHANDLE l, const CH9Load& load) {
        if (l == 0) return;
        for (const SColumnLoadKey& k : kColumnLoadKeys) WriteCDouble(l, k.key, &(load.*k.value));
        ZVDOM_SetInt(l, "kled", load.kled);
    });
    if (const ZVHANDLE anschluss = FindOrAddChild(input, "anschluss"); anschluss != 0) {
        WriteCDouble(anschluss, "Abstand", &Abstand);
        ZVDOM_SetInt(anschluss, "Art", Art);
        ZVDOM_SetInt(anschluss, "Typ", Typ);
        WriteCDouble(anschluss, "Zapfen", &Zapfen);
        ZVDOM_SetInt(anschluss, "Eine", Eine ? 1 : 0);
        ZVDOM_SetDouble(anschluss, "AnteilG", AnteilG);
    }
    WriteOutputSwitches(input, std::array<std::pair<int, int*>, 4>{{{kGoverningOnly, &m_bOnlyGoverning},
                                                                    {4, &m_bDrawGeometry},
                                                                    {2, &m_bDrawLoads},
                                                                    {1, &m_bMaterialValues}}});
}

void CPressung::ReadResults(ZVHANDLE document) {
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    const std::string program = ZVDOM_GetString(ZVDOM_GetRootElement(ZVDOM_GetDocument(result)), "progname");
    if (program == "ZARN") {
        m_choice.ReadResult(result, "Formteil");
        m_nResultCount = ClampedColumnInt(result, "v32");
    } else if (program == "KOLB") {
        // A column position keeps its base's results below "basepoint".
        const ZVHANDLE basepoint = ZVDOM_FindFirstChild(result, "basepoint");
        const ZVHANDLE all = ZVDOM_FindFirstChild(basepoint, "all");
        if (all == 0) return;
        m_choice.ReadResult(basepoint, "all");
        m_nResultCount = ClampedColumnInt(all, "v32");
    }
}

// The grids its checks number on its pages.
constexpr SCheckGrid kCheckGridsH9[] = {
    // the column foot: on a formed part (kind 0) or on a sill (kind 1)
    {0, 0, 26335}, {0, 1, 26335}, {0, 2, 26101, true}, {0, 3, 26338},
    {1, 0, 26096}, {1, 1, 26095}, {1, 2, 26101, true},
};

BOOL CPressung::CheckPlausibility(CPlauCtrlV2* list, int /*nMode*/) {
    return CheckTypeInput(m_hDocument, list, {m_pPageView, "H9", Art, kCheckGridsH9});
}

void CPressung::SetFormedPartMembers(CFormedPart& parts) const {
    parts.SetMember(false, m_column);
}
