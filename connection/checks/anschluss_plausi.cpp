#include "connection/checks/anschluss_plausi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/frame_hand_over.h"
#include "connection/calc/load_case_children.h"
#include "connection/pemo/connection_types.h"
#include "framework/helpers/string_path_helpers.h"
#include "framework/materials/mate_handler.h"
#include "platform/velbrack/kernel/step_joint.h"
#include "platform/win/format.h"

namespace {

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return UpperAscii(a) == UpperAscii(b);
}

// The name of a connector's record in the database: its type and diameter without the unit.
std::string ConnectorName(const CVerbind& group) {
    const std::string diameter = group.DiameterText();
    return group.TypeText() + (diameter.size() > 3 ? diameter.substr(0, diameter.size() - 3) : std::string());
}

// A connector's database value in words: the minimum sizes of the old code and SIA 265 by the
// force-to-grain angle (_30 up to 30°, _90 above) and the piece (_S side, _M middle), the
// connector's own sizes; the key, as the material editor names it, in brackets.
std::string ConnectorValueWords(const std::string& key) {
    std::string words;
    if (key.rfind("minB", 0) == 0) {
        words = "Mindestholzbreite";
    } else if (key.rfind("minA", 0) == 0) {
        words = "Mindestholzdicke";
    } else if (key == "dc") {
        words = "Dübeldurchmesser d_c";
    } else if (key == "he") {
        words = "Einlasstiefe h_e";
    } else if (key == "hc") {
        words = "Dübelhöhe h_c";
    } else {
        words = key;
    }
    if (key.ends_with("_S")) words += " des Seitenholzes";
    if (key.ends_with("_M")) words += " des Mittelholzes";
    if (key.find("_30") != std::string::npos) words += " für einen Kraft-Faser-Winkel bis 30°";
    if (key.find("_90") != std::string::npos) words += " für einen Kraft-Faser-Winkel über 30°";
    return AnschlussText(words) + " (" + key + ")";
}

}  // namespace

std::string CodeName(int norm, int nad) {
    switch (norm) {
        case 0:
            return "DIN 1052:1988";
        case 1:
            return "DIN 1052";
        case 2:
            return nad == 0 ? "DIN EN 1995" : "DIN EN 1995/NAD";
        case 3:
            return "SIA 265";
        default:
            return std::string();
    }
}

CAnschlussPlausi::CAnschlussPlausi() = default;
CAnschlussPlausi::~CAnschlussPlausi() = default;

void CAnschlussPlausi::Add(CPlausiMessageList& messages, BYTE error, int number, int page, int grid, int item,
                           int column) const {
    messages.emplace_back(error, GetMessage(number), page, grid, item, column);
}

void CAnschlussPlausi::CheckMaterialValuesPresent(CPlausiMessageList& messages, int k, int grid) const {
    if (IsMemberIndex(k) && Bauteile[static_cast<std::size_t>(k)].ZulBieg == 0)
        Add(messages, kError, 28, 2, grid, 14, 1);
}

std::optional<double> CAnschlussPlausi::ConnectorValue(const CMateObj& record, const char* key,
                                                       double factor) {
    const double value = std::atof(record.GetProperty(key).c_str());
    if (!(value > 0)) return std::nullopt;
    return factor * value;
}

void CAnschlussPlausi::RefuseMissingConnectorValues(CPlausiMessageList& messages, int grid,
                                                    const CVerbind& group,
                                                    const std::vector<const char*>& keys) const {
    const std::string text = GetMessage(28);
    const bool given = std::any_of(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
        return m.m_strText.rfind(text, 0) == 0 && m.m_nPage == 2 && m.m_nGrid == grid && m.m_nItem == 1;
    });
    if (given) return;
    // what a user can look up and enter in the database: the connector, the code, the values
    const CMateObj record = ConnectorRecord(group);
    std::string missing;
    for (const char* key : keys) {
        const std::string words = ConnectorValueWords(key);
        if (!ConnectorValue(record, key) && missing.find(words) == std::string::npos)
            missing += (missing.empty() ? "" : ", ") + words;
    }
    const std::string named =
        Format(AnschlussText("Dem Verbindungsmittel „%s“ fehlt unter %s: %s.").c_str(),
               ConnectorName(group).c_str(), CodeName(Norm, NAD).c_str(), missing.c_str());
    messages.emplace_back(kError, text + " " + named, 2, grid, 1, 1);
}

CAnschlussPlausi::SSpacingRows CAnschlussPlausi::StoredSpacings(const CVerbind& group, int page, int grid) {
    return {{{group.min_aup.GetValue(), group.aup.GetValue(), {page, grid, 0, 1}},
             {group.min_arp.GetValue(), group.arp.GetValue(), {page, grid, 1, 1}},
             {group.min_aus.GetValue(), group.aus.GetValue(), {page, grid, 2, 1}},
             {group.min_ars.GetValue(), group.ars.GetValue(), {page, grid, 3, 1}}}};
}

bool CAnschlussPlausi::EndsUnloaded(const char* nKey, const char* qKey, const char* mKey) const {
    const std::vector<SLoadCaseChild> cases = LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"));
    return std::all_of(cases.begin(), cases.end(), [&](const SLoadCaseChild& lc) {
        const double n = ZVDOM_GetDouble(lc.element, nKey);
        const double q = ZVDOM_GetDouble(lc.element, qKey);
        const double m = ZVDOM_GetDouble(lc.element, mKey);
        return (n == 0 && q == 0 && m == 0) || (n < 0 && m == 0);
    });
}

CAnschlussPlausi::SSpacingRows CAnschlussPlausi::EndSpacings(const CVerbind& group, int page, int grid,
                                                             std::optional<double> unloadedEnd) {
    SSpacingRows rows = StoredSpacings(group, page, grid);
    if (unloadedEnd) rows[1].minimum = *unloadedEnd;
    return rows;
}

void CAnschlussPlausi::RefuseSpacingsBelowMinimum(CPlausiMessageList& messages, int loadCase,
                                                  const SSpacingRows& rows) const {
    for (const SSpacingAgainstMinimum& r : rows) {
        if (!(r.minimum - r.actual > 0.001)) continue;
        const std::string prefix = loadCase >= 1 ? Format(GetMessage(111).c_str(), loadCase) : std::string();
        messages.emplace_back(kError, prefix + GetMessage(171), r.target.page, r.target.grid, r.target.item,
                              r.target.column);
    }
}

void CAnschlussPlausi::CheckMemberSizesGiven(CPlausiMessageList& messages, int k, int grid, const char* type,
                                             const char* element, int kind) const {
    if (!IsMemberIndex(k)) return;
    const CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
    constexpr int kWidthItem = 4, kHeightItem = 6;
    for (const auto& [value, key, item] :
         {std::tuple(m.b.GetValue(), "/b", kWidthItem), std::tuple(m.h.GetValue(), "/h", kHeightItem)}) {
        if (value != 0) continue;
        if (type && element)
            RefuseSizeNotGiven(messages, type, std::string(element) + key, {2, grid, item, 1}, kind);
        else
            Add(messages, kError, 29, 2, grid, item, 1);
    }
}

void CAnschlussPlausi::RefuseSizeNotGiven(CPlausiMessageList& messages, const std::string& type,
                                          const std::string& name, const SPlausiTarget& target,
                                          int kind) const {
    AddNamed(messages, 29, type, name, target, kind);
}

void CAnschlussPlausi::RefuseSizesNotGiven(CPlausiMessageList& messages, const char* type, int kind,
                                           std::initializer_list<SGivenSize> sizes) const {
    for (const SGivenSize& size : sizes)
        if (size.value == 0) RefuseSizeNotGiven(messages, type, size.name, size.target, kind);
}

void CAnschlussPlausi::AddNamed(CPlausiMessageList& messages, int number, const std::string& type,
                                const std::string& name, const SPlausiTarget& target, int kind) const {
    messages.emplace_back(kError, GetMessage(number) + " (" + FieldName(type, name, kind) + ")", target.page,
                          target.grid, target.item, target.column);
}

void CAnschlussPlausi::CheckPredrilled(CPlausiMessageList& messages, int g, int grid) const {
    if (!IsGroupIndex(g)) return;
    const CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    if (group.NeedsPredrilling() && group.m_nPredrilled == 0) Add(messages, kError, 80, 2, grid, 3, 1);
}

bool CAnschlussPlausi::NoteKerto(CPlausiMessageList& messages, int k, int grid) const {
    if (!IsMemberIndex(k) || Bauteile[static_cast<std::size_t>(k)].Mat.find("KERTO") == std::string::npos)
        return false;
    Add(messages, kNote, 173, 2, grid, 14, 1);
    return true;
}

void CAnschlussPlausi::NoteHardwood(CPlausiMessageList& messages, int k, int grid) const {
    if (IsMemberIndex(k) && Bauteile[static_cast<std::size_t>(k)].Art == "LH")
        Add(messages, kNote, 42, 2, grid, 14, 1);
}

namespace {

using TypeCheck = CAnschlussPlausi::TypeCheck;

template <BOOL (CAnschlussPlausi::*check)(CPlausiMessageList&, BOOL)>
BOOL WithLoads(CAnschlussPlausi& c, CPlausiMessageList& messages, BOOL bWithLoads) {
    return (c.*check)(messages, bWithLoads);
}

// A type whose check takes its loads always.
template <BOOL (CAnschlussPlausi::*check)(CPlausiMessageList&)>
BOOL WithLoads(CAnschlussPlausi& c, CPlausiMessageList& messages, BOOL) {
    return (c.*check)(messages);
}

// Each type's check by its token, in the order of the type list.
constexpr TypeCheck kChecks[] = {
// per type: CheckH1, CheckH2, CheckH3, CheckH4, CheckH5, CheckH6, CheckH7, CheckH8, CheckH9, CheckH10
#define ZEV_TYPE_CHECK(token, number, name, loads, verdict) WithLoads<&CAnschlussPlausi::Check##token>,
    ZEV_CONNECTION_TYPES(ZEV_TYPE_CHECK)
#undef ZEV_TYPE_CHECK
};

}  // namespace

CAnschlussPlausi::TypeCheck CAnschlussPlausi::CheckOfType(std::string_view module) {
    return ByConnectionType(kChecks, module);
}

BOOL CAnschlussPlausi::Check(ZVHANDLE input, ZVHANDLE loads, CPlausiMessageList* messages, BOOL bWithLoads) {
    // 1.
    progname = ZVDOM_GetString(input, "progname");
    modulename = ZVDOM_GetString(input, "modulename");
    m_hInput = input;
    m_hLoads = loads;
    m_hResult = 0;
    // 2.
    if (input == 0 || loads == 0 || messages == nullptr) return FALSE;
    const auto code = [&](const char* normKey) {
        SetCode(static_cast<int>(ZVDOM_GetInt(input, normKey)), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
    };
    // 3. a type without a check answers like an unknown type
    if (progname == "ZARN") {
        m_bNative = 1;
        code("Norm");
        const BOOL checked = CheckNative(*messages, bWithLoads);
        // the ranges also where the type's check did not run (the roof as a whole)
        CheckInputRanges(*messages);
        return checked != FALSE && messages->empty() ? TRUE : FALSE;
    }
    // 4.
    if (progname == "DOZO") {
        m_bNative = 0;
        code("Norm");
        if (FrameHandOverOf(modulename).framesOwn) return FALSE;
        const TypeCheck check = ByFrameCode(kChecks, ZVDOM_GetInt(input, "calc"));
        return check == nullptr ? FALSE : check(*this, *messages, bWithLoads);
    }
    // 5.
    if (progname == "VOZU") {
        m_bNative = 0;
        code("norm");
        return CheckH8(*messages, bWithLoads);
    }
    return FALSE;
}

BOOL CAnschlussPlausi::CheckNative(CPlausiMessageList& messages, BOOL bWithLoads) {
    const TypeCheck check = CheckOfType(modulename);
    return check == nullptr ? FALSE : check(*this, messages, bWithLoads);
}

CMateObj CAnschlussPlausi::ConnectorRecord(const CVerbind& group) const {
    return ConnectorRecordOf(group, NormText);
}

CMateObj CAnschlussPlausi::ConnectorRecordOf(const CVerbind& group, const std::string& normText) {
    return theMateHandler.GetMaterial("Verbindungsmittel", "Duebel", normText, ConnectorName(group));
}

CAnschlussPlausi::SConnectorMinima CAnschlussPlausi::ConnectorMinima(const CMateObj& record, int norm,
                                                                     bool steep) {
    SConnectorMinima m;
    if (norm == 1 || norm == 2) {
        m.across = ConnectorValue(record, "dc", 1.2);
        m.along = ConnectorValue(record, "he", 3.75);
        m.keys = {"dc", "he"};
    } else if (norm == 0) {
        m.keys = {steep ? "minB_90" : "minB_30", steep ? "minA_90" : "minA_30"};
    } else {
        m.keys = {steep ? "minB_90_S" : "minB_30_S", steep ? "minA_90_S" : "minA_30_S"};
    }
    if (norm != 1 && norm != 2) {
        m.across = ConnectorValue(record, m.keys[0]);
        m.along = ConnectorValue(record, m.keys[1]);
    }
    return m;
}

int CAnschlussPlausi::CheckScrewProduct(int a, int b, int g) {
    if (!IsMemberIndex(a) || !IsMemberIndex(b) || !IsGroupIndex(g)) return 0;
    const CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    const CBauteil& ma = Bauteile[static_cast<std::size_t>(a)];
    const CBauteil& mb = Bauteile[static_cast<std::size_t>(b)];
    const std::string product = group.TypeText();
    const bool fischer = product == "Fischer FPF-ZT ZPF";
    const bool wuerth = product == "Würth ASSY plus VG Senkk." || product == "Würth ASSY plus VG Zyl.k.";
    const bool spax = product == "Spax T-Star+ Vollg. Senkk." || product == "Spax T-Star+ Vollg. Tellerk." ||
                      product == "Spax T-Star+ Vollg. Zyl.k.";
    if (!fischer && !wuerth && !spax) return 0;
    int flags = 0;
    if (Feuchte == 2) flags |= 1;
    std::vector<std::string> kinds = {"NH",  "LH", "BS", "FSH", "SH",  "SH1", "SP4", "SP5", "SP6",
                                      "SP7", "O2", "O3", "O4",  "FHL", "FH1", "FH2", "ZS",  "XF"};
    const auto drop = [&kinds](const char* kind) {
        kinds.erase(std::find(kinds.begin(), kinds.end(), kind));
    };
    if (fischer) {
        drop("LH");
        drop("O2");
    }
    if (wuerth) drop("XF");
    const auto admitted = [&kinds](const std::string& kind) {
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](const std::string& k) { return SameNoCase(k, kind); });
    };
    if (!admitted(ma.Art) || !admitted(mb.Art)) flags |= 2;
    if (group.CountActiveFasteners() < 2) flags |= 4;
    const bool hardwood = ma.Art == "LH" || mb.Art == "LH";
    if (spax) {
        if (!hardwood) return flags;
        if (ma.rho > 590 || mb.rho > 590) flags |= 8;
        if (group.m_nPredrilled == 0) flags |= 16;
    } else if (wuerth) {
        const auto high = [](const std::string& mat) { return mat == "NH C45" || mat == "NH C50"; };
        if (high(ma.Mat) || high(mb.Mat)) flags |= 32;
        if (!hardwood) return flags;
        if (group.m_nPredrilled == 0) flags |= 16;
    }
    return flags;
}

int CAnschlussPlausi::GetMaxRowsBesidePlate(int g, double& above, double& below) {
    above = below = 0;
    if (!IsGroupIndex(g)) return 0;
    const CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    const ZVHANDLE plate = ZVDOM_FindFirstChild(m_hInput, "blech");
    const std::int64_t centred = ZVDOM_GetInt(anschluss, "Mittig");
    const double h = Bauteile[0].h.GetValue();
    const double beside = h - ZVDOM_GetDouble(plate, "h") / 10;
    if (centred == 0) {
        above = below = beside / 2;
    } else if (centred == 1) {
        below = beside;
    } else {
        above = beside;
    }
    // 2.
    const double t = group.SteelPlateEdgeDistance();
    const double minEdge = group.min_ars.GetValue();
    const double first = h / 2 - std::max(t + below, minEdge);
    const double second = h / 2 - std::max(t + above, minEdge);
    // 3. without a row spacing only the one row can be placed
    const double spacing = group.aus.GetValue();
    const double room = 2 * std::min(first, second);
    if (!(spacing > 0)) return room >= 0 ? 1 : 0;
    const double rows = room / spacing + 1;
    if (!std::isfinite(rows)) return 0;
    return static_cast<int>(std::clamp(rows, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int CAnschlussPlausi::CheckStepDepth(double& limit) {
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    const ZVHANDLE balken = ZVDOM_FindFirstChild(m_hInput, "balken");
    const ZVHANDLE strut0 = ZVDOM_FindFirstChild(m_hInput, "strebe_0");
    const ZVHANDLE strut1 = ZVDOM_FindFirstChild(m_hInput, "strebe_1");
    if (anschluss == 0 || balken == 0 || strut0 == 0 || strut1 == 0) return 0;
    // 2.
    const bool verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    const bool oneSided = ZVDOM_GetInt(anschluss, "Einseitig") != 0;
    static const std::vector<std::string> kKinds = {
        "Stirnversatz",           "Fersenversatz",           "Brustversatz",        "Rückversatz",
        "Doppelter Stirnversatz", "Doppelter Fersenversatz", "Stirn-Fersenversatz", "Brust-Fersenversatz"};
    const std::string kind = ZVDOM_GetString(anschluss, "Art");
    const bool twoSteps = FindStringNoCase(&kKinds, &kind) > 3;
    // 3.-4. the national annex's limit as the engine and the document apply it
    limit = vlbk::AllowedStepDepth(Bauteile[0].h.GetValue(), Bauteile[1].WinkG.GetValue(), oneSided);
    // 5.
    if (!verify) return limit < (twoSteps ? 2.5 : 1.5) ? 16 : 0;
    int bits = 0;
    const auto beyond = [&](ZVHANDLE strut, const char* key) {
        return vlbk::ExceedsStepDepth(ZVDOM_GetDouble(strut, key), limit);
    };
    if (beyond(strut0, "tvv")) bits |= 1;
    if (twoSteps && beyond(strut0, "tvh")) bits |= 4;
    if (!oneSided) {
        if (beyond(strut1, "tvv")) bits |= 2;
        if (twoSteps && beyond(strut1, "tvh")) bits |= 8;
    }
    return bits;
}

void RunInputCheck(ZVHANDLE input, ZVHANDLE loads, CPlausiMessageList& messages,
                   const SStoredCombinations& combinations) {
    CAnschlussPlausi check;
    check.m_combinations = combinations;
    check.Check(input, loads, &messages, TRUE);
}

SInputFindings InputFindings(ZVHANDLE input, ZVHANDLE loads, const SStoredCombinations& combinations) {
    SInputFindings findings{input, loads, {}, {}};
    try {
        RunInputCheck(input, loads, findings.messages, combinations);
    } catch (...) {
        findings.failure = std::current_exception();
    }
    return findings;
}
