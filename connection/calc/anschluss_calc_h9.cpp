// The column foot: the compression joint H9 and the sill of a column position, by a steel
// formed part from the catalogue or as compression perpendicular to the grain of the sill on
// the engine.
#include "connection/calc/anschluss_calc_h9.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "connection/calc/anschluss_keys_h9.h"
#include "connection/calc/column_base_choice.h"
#include "connection/calc/frame_hand_over.h"
#include "connection/calc/load_case_children.h"
#include "connection/calc/press_result_sets.h"
#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"

namespace {

constexpr int kFormedPartClasses = 6;  // load-duration classes 0-5, one result slot each

std::string CannotColumnFoot(const std::string& reason) {
    return AnschlussText("Der Stützenfuß kann nicht berechnet werden: ") + reason;
}

ZVHANDLE ColumnFoundOrAdded(ZVHANDLE parent, const std::string& name) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child != 0 ? child : ZVDOM_AddChildElement(parent, name);
}

// The sets' values into the result element, each set found or added by its name.
void WriteColumnSets(ZVHANDLE base, const std::vector<SResultSet>& sets) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const ZVHANDLE element = ColumnFoundOrAdded(base, ResultSetName(static_cast<std::int64_t>(i)));
        for (const SResultSet::SValue& v : sets[i].values) {
            if (v.integer)
                ZVDOM_SetInt(element, v.key, static_cast<std::int64_t>(v.value));
            else
                ZVDOM_SetDouble(element, v.key, v.value);
        }
    }
}

}  // namespace

BOOL CAnschlussCalc::CalculateCompression() {
    m_strFailure.clear();
    m_strEngineReport.clear();
    try {
        return CCompressionCalc(*this, false).Run();
    } catch (const std::exception& e) {
        return Refuse(AnschlussText("Der Stützenfuß konnte nicht berechnet werden: ") + e.what());
    }
}

BOOL CAnschlussCalc::CalculateColumnSill() {
    m_strFailure.clear();
    m_strEngineReport.clear();
    try {
        return CCompressionCalc(*this, true).Run();
    } catch (const std::exception& e) {
        return Refuse(AnschlussText("Der Stützenfuß konnte nicht berechnet werden: ") + e.what());
    }
}

bool CCompressionCalc::Refuse(const std::string& reason) {
    return m_calc.Refuse(CannotColumnFoot(reason));
}

BOOL CCompressionCalc::Run() {
    if (!FindInput() || !ReadCases()) return FALSE;
    m_calc.ReadServiceClass(m_calc.m_hInput, m_anschluss);
    return (m_art == 0 ? CalculateFormedPart() : CalculateOnEngine()) ? TRUE : FALSE;
}

bool CCompressionCalc::FindInput() {
    const ZVHANDLE input = m_calc.m_hInput;
    if (input == 0 || m_calc.m_hLoads == 0 || m_calc.m_hResult == 0)
        return Refuse(AnschlussText("die Position ist unvollständig."));
    if (m_column) {
        // A column position asks for its sill by "calc"; 0 asks for nothing.
        if (ZVDOM_GetInt(input, "calc") == 0)
            return Refuse(AnschlussText("die Position verlangt keinen Nachweis."));
        const std::int64_t art = ZVDOM_GetInt(input, "art");
        // A kind that is neither calculates nothing: never reported as calculated.
        if (art != 0 && art != 1)
            return Refuse(AnschlussText("die Art des Stützenfußes ") + std::to_string(art) +
                          AnschlussText(" ist unbekannt."));
        m_art = static_cast<int>(art);
        return true;
    }
    m_anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (m_anschluss == 0) return Refuse(AnschlussText("das Eingabeelement \"anschluss\" fehlt."));
    m_keys = ReadColumnFootKeys(m_anschluss);
    m_art = m_keys.FormedPart() ? 0 : 1;
    const std::vector<std::string> needs = m_art == 0 ? std::vector<std::string>{"Stuetze1", "Formteil"}
                                                      : std::vector<std::string>{"Stuetze1", "Schwelle"};
    const std::string missing = CAnschlussCalc::FirstMissingChild(input, needs);
    if (!missing.empty())
        return Refuse(AnschlussText("das Eingabeelement \"") + missing + AnschlussText("\" fehlt."));
    return true;
}

bool CCompressionCalc::ReadCases() {
    struct SKey {
        const char* key;
        double SCase::*value;
    };
    static const SKey kKeys[] = {
        {"Az", &SCase::az}, {"Ax", &SCase::ax}, {"Ay", &SCase::ay}, {"Mx", &SCase::mx}, {"My", &SCase::my}};
    for (const SLoadCaseChild& lc :
         LoadCaseChildren(m_calc.m_hLoads, ZVDOM_GetInt(m_calc.m_hLoads, "Anzahl"))) {
        SCase c;
        c.index = lc.index;
        for (const SKey& k : kKeys) {
            c.*k.value = ZVDOM_GetDouble(lc.element, k.key);
            if (!std::isfinite(c.*k.value)) return Refuse(CAnschlussCalc::NonFiniteLoad(k.key, lc.index + 1));
        }
        const std::int64_t loadClass = ZVDOM_GetInt(lc.element, "kled");
        const bool mapped = m_column || m_calc.Norm != 0;
        c.loadClass =
            mapped && loadClass > 9 ? 1 : static_cast<int>(std::clamp<std::int64_t>(loadClass, -1, 99));
        // The formed part keeps one result slot per class 0-5: another class has none.
        if (m_art == 0 && (c.loadClass < 0 || c.loadClass >= kFormedPartClasses))
            return Refuse(AnschlussText("die Lasteinwirkungsdauer des Lastfalls ") +
                          std::to_string(lc.index + 1) + AnschlussText(" liegt außerhalb 0 bis 5."));
        m_cases.push_back(c);
    }
    return true;
}

void CCompressionCalc::ReadColumnMember(int k, const char* b, const char* h, const char* mat) {
    const ZVHANDLE input = m_calc.m_hInput;
    CBauteil& member = m_calc.Bauteile[static_cast<std::size_t>(k)];
    member.b = ZVDOM_GetDouble(input, b);
    member.h = ZVDOM_GetDouble(input, h);
    member.Mat = ZVDOM_GetString(input, mat);
    member.Kat = member.UKat = 0;
    m_calc.UpdateMember(k, 0);
}

bool CCompressionCalc::SelectFormedPart(CFormedPart& part, CFormedPartChoice& choice) {
    CAnschlussCalc& c = m_calc;
    const ZVHANDLE input = c.m_hInput;
    if (!m_column) {
        choice.ReadData(input, "Formteil");
        const SMemberEntry& column = kCompressionMembers[kCompressionColumn];
        c.ReadMember(input, column.calc, column.element, 0);
        part.SetMember(false, c.Bauteile[kCompressionColumn]);
        part.SelectType(choice.Art, choice.Reihe, choice.Typ, false, true);
        return true;
    }
    ReadColumnMember(0, "bx_col", "by_col", "Mat_col");
    part.SetMember(false, c.Bauteile[0]);
    if (!ChooseColumnBase(input, c.modulename, part, choice))
        return Refuse(AnschlussText("das Stahlformteil liegt außerhalb der Liste des Katalogs."));
    return true;
}

// A force in a direction the choice says is not there would be left out of the design unseen:
// the position has to say so instead.
bool CCompressionCalc::CheckDirections(const CFormedPartChoice& choice) {
    if (!m_column) {
        for (const SCase& lc : m_cases) {
            const struct {
                bool off;
                const char* name;
            } dropped[] = {{choice.F1vorh == 0 && lc.az > 0, "F_z,d (Druck)"},
                           {choice.F2vorh == 0 && lc.az < 0, "F_z,d (Zug)"},
                           {choice.H1vorh == 0 && lc.ax != 0, "F_x,d"},
                           {choice.H2vorh == 0 && lc.ay != 0, "F_y,d"},
                           {choice.M1vorh == 0 && lc.mx != 0, "M_x,d"},
                           {choice.M2vorh == 0 && lc.my != 0, "M_y,d"}};
            for (const auto& d : dropped)
                if (d.off)
                    return Refuse(
                        AnschlussText("der Lastfall ") + std::to_string(lc.index + 1) +
                        AnschlussText(" belastet den Stützenfuß mit ") + d.name +
                        AnschlussText(", die für das Stahlformteil als nicht vorhanden angegeben ist."));
        }
    }
    return true;
}

bool CCompressionCalc::CalculateFormedPart() {
    CAnschlussCalc& c = m_calc;
    CFormedPart part;
    part.SetCode(c.Norm, c.NAD);
    CFormedPartChoice choice;
    if (!SelectFormedPart(part, choice)) return false;
    // A part the catalogue does not hold has no resistance: nothing may pass as verified.
    if (!part.HasType())
        return Refuse(AnschlussText("das Stahlformteil \"") + choice.Reihe + " " + choice.Typ +
                      AnschlussText("\" ist im Katalog nicht vorhanden."));
    if (!CheckDirections(choice)) return false;
    const std::string& columnMaterial = c.Bauteile[0].Mat;
    std::int64_t n = 0;
    auto pass = [&] {
        for (std::size_t k = 0; k < m_cases.size(); ++k) {
            const SCase& lc = m_cases[k];
            if (lc.Loaded()) n = lc.index + 1;
            if (!lc.Loaded() && k + 1 == m_cases.size()) continue;
            // EN 1995-1-1, 3.1.3 (Table 3.1): k_mod of the column the part is fastened into, for
            // its material and service class; "kurz/sehr kurz" as short-term.
            const double kmod = c.GetKmod(lc.loadClass == 5 ? 3 : lc.loadClass, columnMaterial, false);
            // The column program names the moments about its own axes: My first.
            const std::array<double, 6> forces =
                m_column ? std::array<double, 6>{lc.az, lc.ax, lc.ay, lc.my, lc.mx, 0}
                         : std::array<double, 6>{lc.az, lc.ax, lc.ay, lc.mx, lc.my, 0};
            part.Calculate(forces, kmod, kmod, 1.3, 1.3, lc.loadClass, c.Feuchte);
        }
    };
    for (int d = 0; d < 6; ++d) part.SetSignedDirection(d, false);
    pass();
    // A direction loaded both ways whose resistance depends on the sign: once more with the
    // direction marked, so that the file can give each sign its own resistance.
    double u = choice.TakeResults(part);
    bool again = false;
    for (int k = 0; k < CFormedPart::kDirections; ++k) {
        const int partner = k < 6 ? k + 6 : k - 6;
        const auto loaded = [&choice](int i) {
            return std::fabs(choice.rRd[static_cast<std::size_t>(i)]) > 0.0001;
        };
        if (loaded(k) && loaded(partner) && part.IsSignDependent(k)) {
            part.SetSignedDirection(k % 6, true);
            again = true;
        }
    }
    if (again) {
        pass();
        u = choice.TakeResults(part);
    }
    if (!std::isfinite(u)) return Refuse(AnschlussText("ein Ergebnis ist keine endliche Zahl."));
    std::vector<std::string> notes;
    part.GetNotes(notes);
    // Writing.
    const ZVHANDLE result = c.m_hResult;
    if (m_column) {
        const ZVHANDLE all = ColumnFoundOrAdded(result, "all");
        choice.WriteResult(result, "all");
        ZVDOM_SetInt(all, "v32", n);
        WriteColumnSummary("max. Ausn.", "Max. Ausnutzung Stahlformteil", u);
        return true;
    }
    for (const SCase& lc : m_cases) ColumnFoundOrAdded(result, ResultSetName(lc.index + 1));
    choice.WriteResult(result, "Formteil");
    ZVDOM_SetInt(result, "v32", n);
    for (std::size_t i = 0; i < notes.size(); ++i)
        ZVDOM_SetString(result, "Note" + std::to_string(i), notes[i]);
    ZVDOM_SetInt(result, "NumberOfNotes", static_cast<std::int64_t>(notes.size()));
    return true;
}

bool CCompressionCalc::CalculateOnEngine() {
    CAnschlussCalc& c = m_calc;
    const ZVHANDLE input = c.m_hInput;
    const CEngineSession session(9);
    if (!c.SetUpSession(session, m_anschluss)) return false;
    const VLBKHANDLE s = session.Handle();
    // Members: the column and the sill.
    if (m_column) {
        ReadColumnMember(0, "bx_col", "by_col", "Mat_col");
        ReadColumnMember(1, "b_cill", "h_cill", "Mat_cill");
    } else {
        c.ReadMembers(input, kCompressionMembers);
    }
    c.SetBeam(s, 0, 0);
    c.SetBeam(s, 1, 1);
    // The column's place on the sill: at its end (press type 0) or where the sill runs on (3).
    if (m_column) {
        VLBK_PRESS_SetValues(s, ZVDOM_GetInt(input, "Rand") == 1 ? 0 : 3, 1, 0.0, 0.0, 0.0, 0.0, 0);
    } else {
        VLBK_PRESS_SetValues(s, m_keys.RunsOn() ? 3 : 0, m_keys.eine ? 1 : 0, m_keys.abstand, 0.0,
                             m_keys.zapfen, 0.0, 0);
    }
    // Only the vertical force bears on the sill.
    VLBK_DeleteAllLoads(s);
    std::int64_t n = 0;
    for (std::size_t k = 0; k < m_cases.size(); ++k) {
        const SCase& lc = m_cases[k];
        if (lc.az != 0) n = lc.index + 1;
        if (lc.az == 0 && k + 1 == m_cases.size()) continue;
        VLBK_SetLoadcase(s, 0.0, 0.0, 0.0, lc.az, 0.0, lc.loadClass);
    }
    if (!m_column) {
        c.AnteilG = ZVDOM_GetDouble(m_anschluss, "AnteilG");
        VLBK_SetPartofGforNAF(s, c.AnteilG);
    }
    std::string text;
    VLBK_StartCalculation(s, &text);
    // Every set read before anything is written.
    std::vector<SResultSet> sets;
    for (int i = 0; i <= n; ++i) sets.push_back(PressResultSet(s, i, text));
    KeepDecisivePressValues(sets);
    const std::string nonFinite = CAnschlussCalc::FirstNonFinite(sets);
    if (!nonFinite.empty()) return Refuse(CAnschlussCalc::NonFiniteResult(nonFinite, text));
    c.m_strEngineReport = text;
    if (m_column) {
        const ZVHANDLE all = ColumnFoundOrAdded(c.m_hResult, "all");
        WriteColumnSets(all, sets);
        ZVDOM_SetInt(all, "v32", n);
        // The sill and the column's end: the larger utilisation stands for the base.
        WriteColumnSummary("rel. Querpr.", "Max. Ausnutzung Schwellenquerpressung",
                           std::max(ResultValue(sets, 0, "v11"), ResultValue(sets, 0, "v12")));
        return true;
    }
    WriteColumnSets(c.m_hResult, sets);
    ZVDOM_SetInt(c.m_hResult, "v32", n);
    return true;
}

void CCompressionCalc::WriteColumnSummary(const char* shortText, const char* longText, double value) const {
    const ZVHANDLE result = m_calc.m_hResult;
    ZVDOM_DeleteAllElements(result, "result");
    const ZVHANDLE summary = ZVDOM_AddChildElement(result, "result");
    ZVDOM_SetString(summary, "Short", shortText);
    ZVDOM_SetString(summary, "Long", longText);
    ZVDOM_SetDouble(summary, "Value", value);
    ZVDOM_SetString(summary, "Unit", " ");
}

SFrameHandOver FrameHandOverH9() {
    // the frame program hands over no compression (the column program does)
    return {};
}
