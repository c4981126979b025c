#include "connection/calc/anschluss_calc.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

#include "connection/calc/frame_hand_over.h"
#include "connection/calc/load_case_children.h"
#include "connection/pemo/connection_types.h"
#include "framework/materials/mate_handler.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/velbrack/kernel/steel_rules.h"
#include "platform/win/loader.h"

namespace {

constexpr const char* kFastenerCategory = "Verbindungsmittel";

struct SBoltEntry {
    const char* name;
    double area;  // tensile stress area [cm²]
};

constexpr SBoltEntry kBoltTable[CAnschlussCalc::kBoltCount] = {
    {"M 6", 0.201}, {"M 8", 0.366}, {"M 10", 0.58}, {"M 12", 0.843}, {"M 14", 1.15}, {"M 16", 1.57},
    {"M 20", 2.45}, {"M 22", 3.03}, {"M 24", 3.53}, {"M 27", 4.59},  {"M 30", 5.61},
};

double Prop(const CMateObj& record, const char* key) {
    return std::atof(record.GetProperty(key).c_str());
}

std::string WithoutLast(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(0, text.size() - n) : std::string();
}

bool EndsWith(const std::string& text, const char* end) {
    const std::string e(end);
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

// The connector's entry: the type text and the diameter text without its unit.
std::string ConnectorName(const CVerbind& group) {
    return group.TypeText() + WithoutLast(group.DiameterText(), 3);
}

}  // namespace

std::string AnschlussText(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarnholz", "Anschluss", text);
}

CAnschlussCalc::CAnschlussCalc() {
    ResetBoltTable();
    m_bNative = 1;
}

CAnschlussCalc::~CAnschlussCalc() = default;

void CAnschlussCalc::ResetBoltTable() {
    for (int i = 0; i < kBoltCount; ++i) {
        Spannungsquerschnitt[static_cast<std::size_t>(i)] = kBoltTable[i].area;
        Bolzen[static_cast<std::size_t>(i)] = kBoltTable[i].name;
    }
}

double CAnschlussCalc::BoltStressArea(const std::string& name) const {
    for (int i = 0; i < kBoltCount; ++i)
        if (Bolzen[static_cast<std::size_t>(i)] == name)
            return Spannungsquerschnitt[static_cast<std::size_t>(i)];
    return Spannungsquerschnitt[0];
}

bool CAnschlussCalc::Refuse(const std::string& reason) {
    m_strFailure = reason;
    return false;
}

// --- input check ---------------------------------------------------------------------------

BOOL CAnschlussCalc::CheckInput(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result) {
    CPlausiMessageList messages;
    // A calculation nobody checked, or checked on other elements, is never passed as checked.
    if (m_findings && m_findings->input == input && m_findings->loads == loads) {
        if (m_findings->failure) std::rethrow_exception(m_findings->failure);
        messages = m_findings->messages;
    } else {
        messages.emplace_back(
            1, AnschlussText("Die Eingabe wurde nicht geprüft: es ist keine Eingabeprüfung angeschlossen."),
            0, 0, 0, 0);
    }
    if (messages.empty()) return TRUE;
    for (const CPlausiMessages& m : messages) {
        const ZVHANDLE error = ZVDOM_AddChildElement(result, "error");
        ZVDOM_SetString(error, "Message", m.m_strText);
    }
    return FALSE;
}

namespace {

// Each type's calculation by its name, in the order of the type list.
constexpr CAnschlussCalc::Calculation kCalculations[] = {
// per type: CalculateHanger, CalculateLapJoint, CalculateDowelCircle, CalculateSplicePlate,
// CalculateSlottedPlate, CalculateStepJoint, CalculateBeamSupport, CalculateRoof, CalculateCompression,
// CalculateGluedInRods
#define ZEV_CALCULATION(token, number, name, loads, verdict) &CAnschlussCalc::Calculate##name,
    ZEV_CONNECTION_TYPES(ZEV_CALCULATION)
#undef ZEV_CALCULATION
};

}  // namespace

CAnschlussCalc::Calculation CAnschlussCalc::CalculationOfCode(std::int64_t code) {
    return ByFrameCode(kCalculations, code);
}

CAnschlussCalc::Calculation CAnschlussCalc::CalculationOfType(std::string_view module) {
    return ByConnectionType(kCalculations, module);
}

BYTE CAnschlussCalc::CalculateByCode() {
    if (m_hInput == 0 || m_hLoads == 0 || m_hResult == 0) return 1;
    const Calculation calculate = CalculationOfCode(ZVDOM_GetInt(m_hInput, "calc"));
    // an unknown code is answered like an unknown type
    return calculate != nullptr && (this->*calculate)() ? 1 : 0;
}

// --- members ------------------------------------------------------------------------------

void CAnschlussCalc::SetBeam(VLBKHANDLE session, int k, int beam) {
    if (!IsMemberIndex(k)) return;
    const CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
    VLBK_SetBeam(session, beam, m.b.GetValue(), m.h.GetValue(), m.Art.c_str(),
                 m.WinkG.GetValue() * 0.017453292519943295);
    const double values[12] = {
        m.ZulBieg,  m.ZulZugP,           m.ZulZugS, m.ZulDruckP, m.ZulDruckS,
        m.ZulSchub, m.EModul.GetValue(), m.rho,     m.ZulScher,  m.Art == "Stahl" ? m.ZulBieg : 0.0,
        1.0,        GetGammaM(m.Mat)};
    for (int i = 0; i < 12; ++i) VLBK_SetBeamSSD(session, beam, i, values[i]);
}

void CAnschlussCalc::SetCodeSpecificValues(VLBKHANDLE session, int k, int g, int beam, BYTE withConnector) {
    if (!IsMemberIndex(k) || !IsGroupIndex(g)) return;
    const CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
    const CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    const bool plain = modulename != "H4" && modulename != "H5";
    if (Norm == 0) {
        const double values[6] = {m.LE, m.LZS, m.LZM, m.BE, m.BZS, m.BZM};
        for (int i = 0; i < 6; ++i) VLBK_SetBeam1988(session, beam, i, values[i]);
    }
    if ((Norm != 0 && Norm != 3) || !group.IsConnector() || !withConnector) return;
    const CMateObj record =
        theMateHandler.GetMaterial(kFastenerCategory, "Duebel", NormText, ConnectorName(group));
    if (Norm == 0) {
        const double v[5] = {Prop(record, "zul.N1_30"), Prop(record, "zul.N1_60"), Prop(record, "zul.N1_90"),
                             Prop(record, "minA_30") * 10, Prop(record, "minA_90") * 10};
        for (int i = 0; i < 5; ++i) {
            if (plain) VLBK_SetDowel1988(session, i, v[i]);
            VLBK_SetDowel1988WithIndex(session, g, i, v[i]);
        }
    } else {
        const double v[4] = {Prop(record, "minA_30_S") * 10, Prop(record, "minA_30_M") * 10,
                             Prop(record, "minA_90_S") * 10, Prop(record, "minA_90_M") * 10};
        for (int i = 0; i < 4; ++i) {
            if (plain) VLBK_SetDowelSIA(session, i, v[i]);
            VLBK_SetDowelSIAWithIndex(session, g, i, v[i]);
        }
    }
}

// --- fastener groups ------------------------------------------------------------------------

void CAnschlussCalc::FastenerValues(const CVerbind& group, double& d, double& dB,
                                    std::array<double, 5>& values) const {
    values = {};
    d = group.GetRadius() * 20;
    dB = 0;
    const std::string diameter = group.DiameterText();
    if (group.IsConnector()) {
        const std::string name = EndsWith(diameter, "mm") ? ConnectorName(group) : diameter;
        const CMateObj record = theMateHandler.GetMaterial(kFastenerCategory, "Duebel", NormText, name);
        d = Prop(record, "dc") * 10;
        dB = group.GetRadius() * 20;
        values[0] = Prop(record, Norm == 0 ? "hd" : "he") * 10;
        if (Norm == 0) {
            values[1] = Prop(record, "d_Bl");
        } else if (Norm == 3) {
            const std::string db = record.GetProperty("db");
            values[1] = db.empty() ? 0.0 : std::atof(db.substr(1).c_str());
        } else {
            values[1] = Prop(record, "d3");
        }
    } else if (group.IsNail()) {
        values[2] =
            Prop(theMateHandler.GetMaterial(kFastenerCategory, "Nagel", group.m_strCatalogueCode, diameter),
                 "ln") /
            10;
    } else if (group.IsStaple()) {
        values[2] = Prop(theMateHandler.GetMaterial(kFastenerCategory, "Klammern DIN 18182", "DIN 1052 Neu",
                                                    diameter),
                         "ln") /
                    10;
    } else if (group.IsScrew() && group.TypeText() != "Allgemeine Schrauben") {
        const CMateObj record =
            theMateHandler.GetMaterial(kFastenerCategory, "Schrauben", group.TypeText(), diameter);
        values[2] = Prop(record, "ls") / 10;
        values[1] = Prop(record, "dh") / 10;
    }
    values[3] = group.m_dConnectorOuter;
    values[4] = group.lad.GetValue();
}

void CAnschlussCalc::SetGroup(VLBKHANDLE session, int g) {
    if (!IsGroupIndex(g)) return;
    const bool design = m_bNachweis == 0 && g < 2 && BemAuf[static_cast<std::size_t>(g)] == 2;
    const bool plain = modulename != "H4" && modulename != "H5";
    for (const bool form : {true, false}) {
        if (form && !plain) continue;
        if (design) {
            SetGroupDesign(session, g, form);
        } else {
            SetGroupGiven(session, g, form);
        }
        const int predrilled = Gruppen[static_cast<std::size_t>(g)].m_nPredrilled;
        if (form) {
            VLBK_SetSpuded(session, predrilled);
        } else {
            VLBK_SetSpudedWithIndex(session, g, predrilled);
        }
    }
}

void CAnschlussCalc::SetGroupGiven(VLBKHANDLE session, int g, bool plain, int engine) {
    const int e = engine < 0 ? g : engine;
    CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    const int mode = g < 2 ? BemAuf[static_cast<std::size_t>(g)] : 0;
    int grade = 0;
    group.GetSteelStrength(&grade);
    const int type = group.GetEngineType();
    double d = 0, dB = 0;
    std::array<double, 5> values{};
    FastenerValues(group, d, dB, values);
    int a = group.AnzF, b = group.AnzS;
    if (!(m_bNachweis == 1 || mode == 0) && mode == 1) a = b = 1;
    if (plain) {
        VLBK_SetGroup(session, type, d, a, b, dB, grade);
    } else {
        VLBK_SetGroupWithIndex(session, e, type, d, a, b, dB, grade);
    }
    if (m_bNachweis == 1 || mode == 1) {
        if (plain) {
            VLBK_SetFastenerDistances(session, group.aup.GetValue(), group.arp.GetValue(),
                                      group.aus.GetValue(), group.ars.GetValue(), group.min_abr.GetValue(),
                                      8);
        } else {
            VLBK_SetFastenerDistancesWithIndex(session, e, group.aup.GetValue(), group.arp.GetValue(),
                                               group.aus.GetValue(), group.ars.GetValue());
        }
    }
    group.LoadConnectorDiameter();
    values[3] = group.m_dConnectorOuter;
    for (int i = 0; i < 5; ++i) {
        if (plain) {
            VLBK_SetFastenerValues(session, i, values[static_cast<std::size_t>(i)]);
        } else {
            VLBK_SetFastenerValuesWithIndex(session, e, i, values[static_cast<std::size_t>(i)]);
        }
    }
}

void CAnschlussCalc::SetGroupDesign(VLBKHANDLE session, int g, bool plain, int engine) {
    const int e = engine < 0 ? g : engine;
    CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    int grade = 0;
    group.GetSteelStrength(&grade);
    const int type = group.GetEngineType();
    if (plain) {
        VLBK_ResetDiameterToDesign(session);
        VLBK_SetGroup(session, type, 0.0, group.AnzF, group.AnzS, 0.0, grade);
        VLBK_SetFastenerDistances(session, group.aup.GetValue(), group.arp.GetValue(), group.aus.GetValue(),
                                  group.ars.GetValue(), group.min_abr.GetValue(), 8);
    } else {
        VLBK_ResetDiameterToDesignWithIndex(session, g);
        VLBK_SetGroupWithIndex(session, e, type, 0.0, group.AnzF, group.AnzS, 0.0, grade);
        VLBK_SetFastenerDistancesWithIndex(session, e, group.aup.GetValue(), group.arp.GetValue(),
                                           group.aus.GetValue(), group.ars.GetValue());
    }
    group.FillDiameterList(true, false);
    const std::vector<std::string> diameters = group.m_Diameters;
    for (std::size_t m = 0; m < diameters.size(); ++m) {
        const CMateObj record = theMateHandler.GetMaterial(kFastenerCategory, "Duebel", NormText,
                                                           group.TypeText() + WithoutLast(diameters[m], 3));
        group.m_nDiameter = static_cast<int>(m);
        group.ValidateSelection(true);
        const std::size_t bolts = std::max<std::size_t>(group.m_ConnectorBolts.size(), 1);
        for (std::size_t j = 0; j < bolts; ++j) {
            group.m_nConnectorBolt = static_cast<int>(j);
            double d = 0, dB = 0;
            std::array<double, 5> values{};
            FastenerValues(group, d, dB, values);
            group.LoadConnectorDiameter();
            values[3] = group.m_dConnectorOuter;
            int id = 0;
            if (plain) {
                VLBK_AddDiameterToDesign(session, &id, d, dB, diameters[m].c_str());
            } else {
                VLBK_AddDiameterToDesignWithIndex(session, e, &id, d, dB, diameters[m].c_str());
            }
            for (int i = 0; i < 5; ++i) {
                if (plain) {
                    VLBK_SetDiameterToDesignValues(session, id, i, values[static_cast<std::size_t>(i)]);
                } else {
                    VLBK_SetDiameterToDesignValuesWithIndex(session, e, id, i,
                                                            values[static_cast<std::size_t>(i)]);
                }
            }
            if (!group.IsConnector()) continue;
            if (Norm == 0) {
                const double v[5] = {Prop(record, "zul.N1_30"), Prop(record, "zul.N1_60"),
                                     Prop(record, "zul.N1_90"), Prop(record, "minA_30") * 10,
                                     Prop(record, "minA_90") * 10};
                for (int i = 0; i < 5; ++i) {
                    if (plain) {
                        VLBK_SetDiameterToDesignValues1988(session, id, i, v[i]);
                    } else {
                        VLBK_SetDiameterToDesignValues1988WithIndex(session, e, id, i, v[i]);
                    }
                }
            } else if (Norm == 3) {
                const double v[4] = {Prop(record, "minA_30_S") * 10, Prop(record, "minA_30_M") * 10,
                                     Prop(record, "minA_90_S") * 10, Prop(record, "minA_90_M") * 10};
                for (int i = 0; i < 4; ++i) {
                    if (plain) {
                        VLBK_SetDiameterToDesignValuesSIA(session, id, i, v[i]);
                    } else {
                        VLBK_SetDiameterToDesignValuesSIAWithIndex(session, e, id, i, v[i]);
                    }
                }
            }
        }
    }
}

// --- loads and steel ------------------------------------------------------------------------

int CAnschlussCalc::SetLoadCases(VLBKHANDLE session, ZVHANDLE element, BYTE absQ) {
    VLBK_DeleteAllLoads(session);
    const std::int64_t n = ZVDOM_GetInt(element, "Anzahl");
    if (n < 1) return 0;
    const bool native = m_bNative != 0;
    std::int64_t last = 0;
    const std::vector<SLoadCaseChild> cases = LoadCaseChildren(element, n);
    for (const SLoadCaseChild& lc : cases) {
        const ZVHANDLE e = lc.element;
        const double nValue = ZVDOM_GetDouble(e, native ? "Nb" : "N");
        double q = ZVDOM_GetDouble(e, native ? "Qz" : "Q");
        if (absQ) q = std::fabs(q);
        const double m = ZVDOM_GetDouble(e, native ? "My" : "M");
        int loadClass = static_cast<int>(ZVDOM_GetInt(e, native ? "HZ" : "kled"));
        if (Norm != 0 && loadClass > 9) loadClass = 1;
        const bool loaded = nValue != 0 || q != 0 || m != 0;
        if (loaded) last = lc.index + 1;
        if (!loaded && lc.index == n - 1) continue;
        VLBK_SetLoadcase2(session, nValue, q, m, loadClass);
    }
    // gaps in the numbering: never more than the cases found (a damaged number stays bounded)
    return static_cast<int>(std::min<std::int64_t>(last, static_cast<std::int64_t>(cases.size())));
}

SSteelValues CAnschlussCalc::GetSteelValues(int loadClass, const std::string& steel) const {
    return SteelDesignValues(Norm, loadClass, steel);
}

SSteelGrade SteelGradeOf(int norm, const std::string& steel) {
    if (norm < 1 || norm > 3) return {};
    const char* standard = norm == 1 ? "DIN 18800" : norm == 2 ? "EC 3" : "SIA 263:2003";
    const CMateObj record = theMateHandler.GetMaterial("Stahl", "Baustahl", standard, steel);
    return {Prop(record, "fyk"), Prop(record, "fuk")};
}

SSteelValues SteelDesignValues(int norm, int loadClass, const std::string& steel) {
    if (norm < 0 || norm > 3) return SSteelValues{};
    // the old code's steels by name (anything but St 37 taken as St 52); DIN 18800's weld factor
    // by the grade (names with "52" or "355")
    const bool higher = norm == 0
                            ? steel != "Stahl St37"
                            : steel.find("52") != std::string::npos || steel.find("355") != std::string::npos;
    const SSteelGrade grade = SteelGradeOf(norm, steel);
    const vlbk::SteelDesignRow r =
        vlbk::SteelDesignStrengths(norm, grade.fyk, grade.fuk, higher, loadClass > 10);
    // o1 and o2 share the yield strength
    return SSteelValues{r.yield, r.yield, r.netSection, r.shear, r.comparison, r.weld};
}

SHangerBoltSteel HangerBoltSteel(int norm, const std::string& strapSteel) {
    if (norm == 0) return {"Stahl St37", 112.0};
    return {strapSteel, SteelDesignValues(norm, 0, strapSteel).o3};
}
