// A column position's base converted into a column-foot connection: the column, its steel formed
// part or its sill, the load cases and the settings the column program implies.
#include "connection/calc/anschluss_converter.h"
#include "connection/calc/anschluss_converter_steps.h"
#include "connection/calc/column_base_choice.h"
#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"

using convsteps::EValue;

namespace {

// Member k from the column position's own keys, with its material's values for the code.
void ColumnMember(CAnschlussConverter& c, int k, const char* b, const char* h, const char* mat) {
    CBauteil& member = c.Bauteile[static_cast<std::size_t>(k)];
    member.b = ZVDOM_GetDouble(c.m_hInput, b);
    member.h = ZVDOM_GetDouble(c.m_hInput, h);
    member.Mat = ZVDOM_GetString(c.m_hInput, mat);
    c.UpdateMember(k, 0);
}

}  // namespace

BOOL CAnschlussConverter::ConvertColumnBase() {
    const std::string stem = SourceStem();
    convsteps::CConversion conv(*this);
    if (!conv.Open("H9", false, stem.empty() ? std::string() : stem + "_ZARN_H9.zvx")) return FALSE;
    const ZVHANDLE input = conv.Input();
    // a kind of base that is neither part nor sill is none the column's calculation knows
    const std::int64_t art = ZVDOM_GetInt(m_hInput, "art");
    if (art != 0 && art != 1) return FALSE;
    ColumnMember(*this, 0, "bx_col", "by_col", "Mat_col");
    Bauteile[0].WriteData(input, "Stuetze1");
    if (art == 0) {
        // The part by its places in the catalogue's lists of column bases, chosen among the parts
        // that take the forces the column asks for, as the column's own calculation chooses it.
        CFormedPart part;
        part.SetCode(Norm, NAD);
        part.SetMember(false, Bauteile[0]);
        CFormedPartChoice choice;
        if (!ChooseColumnBase(m_hInput, modulename, part, choice) || !part.HasType()) return FALSE;
        choice.hor = false;
        choice.nach = true;
        choice.max = 0;
        choice.WriteData(input, "Formteil");
    } else {
        ColumnMember(*this, 1, "b_cill", "h_cill", "Mat_cill");
        Bauteile[1].WriteData(input, "Schwelle");
    }
    // The column program names the moments about its own axes: its Mx is the connection's My.
    if (!convsteps::CopyLoadCases(m_hLoads, input, conv.Count(),
                                  {{EValue::Double, "Ax"},
                                   {EValue::Double, "Ay"},
                                   {EValue::Double, "Az"},
                                   {EValue::Double, "My", "Mx"},
                                   {EValue::Double, "Mx", "My"},
                                   {EValue::Double, "Mz"},
                                   {EValue::Int, "kled"}}))
        return FALSE;
    if (const ZVHANDLE a = convsteps::FoundOrAdded(input, "anschluss")) {
        ZVDOM_SetString(a, "Feuchte", conv.Moisture());
        const CDouble zero(0.0);
        WriteCDouble(a, "Abstand", &zero);
        ZVDOM_SetInt(a, "Art", art);
        ZVDOM_SetInt(a, "Typ", ZVDOM_GetInt(m_hInput, "Rand") == 1 ? 0 : 1);
        WriteCDouble(a, "Zapfen", &zero);
        ZVDOM_SetInt(a, "Eine", 1);
        ZVDOM_SetDouble(a, "AnteilG", 0.0);
        ZVDOM_SetInt(a, "keinKCR", ZVDOM_GetInt(m_hInput, "keinKCR"));
        AnteilG = 0;
    }
    return conv.Save() ? TRUE : FALSE;
}
