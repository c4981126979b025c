// The input check of the column foot H9: the column on a steel formed part (the part chosen,
// the column's material admitted, the signs of the vertical force the part takes) or on a
// timber sill (sizes, material values, the distance to a second column), then the load cases.
#include <string>

#include "connection/calc/anschluss_keys_h9.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_rows.h"
#include "connection/design/formed_part_choice.h"
#include "platform/win/format.h"

namespace {

// Grids of the column foot's input pages: 0 the column, 1 the sill, 2 the loads, 3 the part.
constexpr int kColumnGrid = 0, kSillGrid = 1, kColumnLoadGrid = 2, kColumnPartGrid = 3;

}  // namespace

BOOL CAnschlussPlausi::CheckH9(CPlausiMessageList& messages) {
    const ZVHANDLE input = m_hInput;
    // 1.-4.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (anschluss == 0) return FALSE;
    const bool native = m_bNative != 0;
    ReadServiceClass(input, anschluss);
    const SColumnFootKeys keys = ReadColumnFootKeys(anschluss);
    const bool steel = keys.FormedPart();
    const int typ = keys.typ;
    const bool eine = keys.eine;
    const double abstand = keys.abstand;
    ReadMember(input, kCompressionColumn, kCompressionMembers[kCompressionColumn].element, 0);
    CFormedPartChoice choice;
    choice.ReadData(input, "Formteil");
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    const double b0 = Bauteile[0].b.GetValue(), h0 = Bauteile[0].h.GetValue();
    if (steel) {
        if (b0 == 0) Add(messages, kError, 29, 2, kColumnGrid, 4, 1);
        if (choice.Typ.empty() || choice.Typ == " ") Add(messages, kError, 225, 2, kColumnPartGrid, 29, 1);
        const double rho = Bauteile[0].rho;
        if (rho < 290 || rho > 500) Add(messages, kError, 226, 2, kColumnGrid, 14, 1);
    } else {
        ReadMember(input, kCompressionSill, kCompressionMembers[kCompressionSill].element, 0);
        if (Bauteile[1].h.GetValue() == 0) Add(messages, kError, 29, 2, kSillGrid, 6, 1);
        if (Bauteile[1].b.GetValue() == 0) Add(messages, kError, 29, 2, kSillGrid, 4, 1);
        if (b0 == 0 && typ != 6) Add(messages, kError, 29, 2, kColumnGrid, 4, 1);
        CheckMaterialValuesPresent(messages, 1, kSillGrid);
        if (!eine && abstand <= 0) Add(messages, kError, 83, 2, kColumnGrid, 0, 1);
        if (native) NoteKerto(messages, 1, kSillGrid);
        if (Norm == 2 && NAD == 3 && (AnteilG < 0 || AnteilG > 1)) Add(messages, kError, 207, 3, 0, 0, 0);
    }
    if (h0 == 0) Add(messages, kError, 29, 2, kColumnGrid, 6, 1);
    CheckMaterialValuesPresent(messages, 0, kColumnGrid);
    if (native) NoteKerto(messages, 0, kColumnGrid);
    if (!native) return messages.empty() ? TRUE : FALSE;
    // Load cases: a positive Az presses the column down. The formed part counts only the
    // forces it takes.
    bool loaded = false;
    for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"))) {
        const auto value = [&](const char* key) { return ZVDOM_GetDouble(lc.element, key); };
        const double az = value("Az");
        // the case's number is its row in the load grid
        const int row = static_cast<int>(lc.index) + 1;
        const auto numbered = [&](int number) {
            messages.emplace_back(kError, Format(GetMessage(number).c_str(), row), 3, kColumnLoadGrid, row,
                                  1);
        };
        if (steel) {
            if (choice.F1vorh == 0 && choice.F2vorh != 0 && az > 0) numbered(228);
            if (choice.F1vorh != 0 && choice.F2vorh == 0 && az < 0) numbered(227);
            const bool counted[] = {
                choice.H1vorh != 0 && value("Ax") != 0, choice.H2vorh != 0 && value("Ay") != 0,
                choice.M1vorh != 0 && value("Mx") != 0, choice.M2vorh != 0 && value("My") != 0,
                (choice.F1vorh != 0 || choice.F2vorh != 0) && az != 0};
            for (const bool c : counted) loaded = loaded || c;
        } else {
            for (const char* key : {"Ax", "Ay", "Az", "Mx", "My", "Mz"}) loaded = loaded || value(key) != 0;
        }
    }
    if (!loaded) Add(messages, kError, 3, 3, kColumnLoadGrid, 0, 0);
    CheckLoadValues(messages, {"Ax", "Ay", "Az", "Mx", "My", "Mz"}, {3, kColumnLoadGrid, 0, 1});
    return messages.empty() ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH9(int norm) {
    using namespace rangerows;
    Table t = Member(kCompressionMembers[kCompressionSill].element);
    Append(t, Member(kCompressionMembers[kCompressionColumn].element));
    Append(t, Member("Stuetze2"));
    Append(t, {
                  {"anschluss", "Abstand", 0, 10000, kReal, "cm"},
                  {"anschluss", "Zapfen", 0, 1000, kReal, "cm"},
                  {"anschluss", "Art", 0, 1, kInteger, ""},
                  {"anschluss", "Typ", -kAnyInteger, kAnyInteger, kInteger, ""},
                  {"anschluss", "Eine", 0, 1, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Ax", "Ay", "Az", "Mx", "My", "Mz"}, "kled", norm));
    Append(t, Position());
    return t;
}

SInputNames InputNamesH9() {
    static constexpr SMaterialInput kMaterials[] = {{kCompressionMembers[kCompressionSill].element, -1},
                                                    {kCompressionMembers[kCompressionColumn].element, -1},
                                                    {"Stuetze2", -1}};
    static constexpr SPageWords kWords[] = {
        {"anschluss", "Zapfen", "Schwelle, Zapfenbreite"},
        {"anschluss", "Abstand", "Stütze, Abstand zu Stütze 1"},
        // the bearing an older position gave as a second column
        {"Stuetze2", "Mat", "Stütze, Material"},
    };
    return {kMaterials, kWords, nullptr, nullptr, {}, kCompressionMembers};
}
