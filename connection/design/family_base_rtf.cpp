// The cells that recur in every calculation document: code headline, verification lines,
// material and steel value blocks, load-duration cells and fastener table headers.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "connection/design/family_base.h"
#include "connection/design/rtf_cells.h"
#include "framework/materials/mate_handler.h"
#include "platform/win/format.h"

namespace {

using rtfcells::Number;
using rtfcells::Text;

std::string Left(const std::string& text) {
    return "\\ql " + text;
}

std::string Centre(const std::string& text) {
    return "\\qc " + text;
}

// Each list entry goes to one Text call in the order given, so the length of the list fixes how
// many cells a row gets.
void Cells(std::initializer_list<std::string> cells) {
    for (const std::string& c : cells) Text(c);
}

// One line of the timber block for all codes. RtfMaterialValues picks one of the three symbols by
// Norm, reads property0 under Norm 0 and property under the other codes.
struct SMaterialRow {
    const char* name;      // "" for a row without a name
    const char* symbol0;   // old code
    const char* symbol12;  // limit-state codes
    const char* symbol3;   // SIA: design values
    const char* property0;
    const char* property;
    bool design;  // SIA writes the design strength of the characteristic value
};

// The order here is the printed order. A row with an empty name continues the quantity above it,
// as ft90k does below ft0k, so moving such a row attaches it to the wrong name. The two moduli
// carry false in the last field and therefore keep their value under SIA.
constexpr SMaterialRow kTimberRows[] = {
    {"EModul", "\\ql E\\sub ||", "\\ql E\\sub 0, mean", "\\ql E\\sub 0, mean", "Ep", "E0", false},
    {"Schubmodul", "\\ql G", "\\ql G\\sub mean", "\\ql G\\sub mean", "G", "G", false},
    {"Biegung", "\\ql zul{\\f2 s}\\sub B", "\\ql f\\sub m,k", "\\ql f\\sub m,d", "sigma_b", "fmk", true},
    {"Zug", "\\ql zul{\\f2 s}\\sub Z||", "\\ql f\\sub t,0,k", "\\ql f\\sub t,0,d", "sigma_zp", "ft0k", true},
    {"", "\\ql zul{\\f2 s}\\sub Zs", "\\ql f\\sub t,90,k", "\\ql f\\sub t,90,d", "sigma_zs", "ft90k", true},
    {"Druck", "\\ql zul{\\f2 s}\\sub D||", "\\ql f\\sub c,0,k", "\\ql f\\sub c,0,d", "sigma_dp", "fc0k",
     true},
    {"", "\\ql zul{\\f2 s}\\sub Ds", "\\ql f\\sub c,90,k", "\\ql f\\sub c,90,d", "sigma_ds", "fc90k", true},
    {"Schub aus V + T", "\\ql zul{\\f2 t}\\sub Q", "\\ql f\\sub v,k", "\\ql f\\sub v,d", "tau_q", "fvk",
     true},
};

// One allowable stress for one load case, with a column for each of the two steels. RtfSteelValues
// prints the numbers as MN/m² with no conversion.
struct SAllowable {
    const char* text;
    const char* symbol;
    double st37;
    double st52;
};

constexpr SAllowable kAllowableSteel[] = {
    {"Biegung Lastfall H", "zul{\\f2 s}\\sub B", 160, 240},
    {"Biegung Lastfall HZ", "zul{\\f2 s}\\sub B", 180, 270},
    {"Zug Lastfall H", "zul{\\f2 s}\\sub Z", 160, 240},
    {"Zug Lastfall HZ", "zul{\\f2 s}\\sub Z", 180, 270},
    {"Druck Lastfall H", "zul{\\f2 s}\\sub D", 160, 240},
    {"Druck Lastfall HZ", "zul{\\f2 s}\\sub D", 180, 270},
    {"Schub Lastfall H", "zul{\\f2 t}", 90, 135},
    {"Schub Lastfall HZ", "zul{\\f2 t}", 105, 155},
    {"Lochleibung Lastfall H", "zul{\\f2 s}\\subL", 210, 320},
    {"Lochleibung Lastfall HZ", "zul{\\f2 s}\\subL", 240, 360},
};

}  // namespace

void CFamilyBase::RtfEmptyParagraphs(int n) const {
    for (int i = 0; i < n; ++i) rtfcells::Paragraph(0, "");
}

void CFamilyBase::RtfEmptyCells(int n) const {
    for (int i = 0; i < n; ++i) Text("");
}

// Prints each distinct material once, in order of first appearance. The names {A, B, A} give the
// blocks A and B.
void CFamilyBase::RtfMaterialRows(const std::vector<std::string>& materials) const {
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // The search covers only the entries before i and returns its own end when the name is
        // new. For i = 0 the range is empty, so the first name is always printed.
        if (std::find(materials.begin(), materials.begin() + static_cast<std::ptrdiff_t>(i), materials[i]) !=
            materials.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        RtfMaterialValues(materials[i]);
        // A timber row has six cells, so these six leave a blank line below a timber block.
        RtfEmptyCells(6);
    }
}

void CFamilyBase::RtfUtilisationCell(double value, double limit) const {
    Text(value > limit ? Format("\\qc \\cf6 %.3lf", value) : Format("\\qc %.3lf", value));
}

// Writes ten cells whichever way the check goes: label, symbol, equals sign, value and unit, then
// relation, limit symbol, equals sign, limit and unit. Both branches must keep their five cells or
// the columns of the table shift.
void CFamilyBase::RtfVerificationRow(const std::string& label, const std::string& symbol, int decimals,
                                     double value, const std::string& limitSymbol, double limit,
                                     const std::string& unit) const {
    // Value and limit share one number format, so they can be compared by eye; decimals = 2 gives
    // "@2".
    const std::string digits = "@" + std::to_string(decimals);
    Cells({Left(label), Left(symbol), "\\qc ="});
    Number(digits, value);
    Text(Left(unit));
    // The absolute tolerance of 0.001 keeps rounding noise from failing a row: with a limit of 1.0
    // the value 1.0005 passes and 1.002 does not.
    if (value <= limit + 0.001) {
        // Font 2 is the one that turns s into sigma in the symbols above; in such a symbol font
        // the character £ shows as the less-or-equal sign.
        Cells({"\\qc \\f2 £", Left(limitSymbol), "\\qc ="});
        Number(digits, limit);
        Text(Left(unit));
    } else {
        // Only the limit half of the row takes colour 6; label, value and first unit are already
        // written by then.
        Cells({"\\qc \\cf6 >", "\\ql \\cf6 " + limitSymbol, "\\qc \\cf6 ="});
        Number("\\cf6 " + digits, limit);
        Text("\\ql \\cf6 " + unit);
    }
}

// Writes the label cell and then one cell naming the code. A Norm outside 0 to 3 adds no second
// cell.
void CFamilyBase::RtfCodeHeadline(bool withProcedure) const {
    Text(FamilyText("\\ql Bemessungsvorschrift:"));
    // The position in this list is NAD - 1, so the order is fixed by the NAD numbers: 1 is the
    // German annex, 3 the French, 7 the Romanian. A new annex needs the range check below widened
    // as well.
    static const char* const kAnnexes[] = {
        "DIN EN 1995-1-1  Nationaler Anhang: NA (DE)", "EN 1995-1-1  Nationaler Anhang: NA (GB)",
        "EN 1995-1-1  Nationaler Anhang: NA (F)",      "EN 1995-1-1  Nationaler Anhang: NA (PL)",
        "EN 1995-1-1  Nationaler Anhang: NA (IT)",     "EN 1995-1-1  Nationaler Anhang: NA (CZ)",
        "EN 1995-1-1  Nationaler Anhang: NA (RO)",
    };
    switch (Norm) {
        case 0:
            Text("\\ql DIN 1052:1988");
            break;
        case 1:
            if (withProcedure) {
                Text("\\ql " +
                     FamilyText(Verfahren == 1 ? "DIN 1052 Anhang G.2" : "DIN 1052 (Vereinfachtes Verf.)"));
            } else {
                Text(FamilyText("\\ql DIN 1052"));
            }
            break;
        case 2:
            if (NAD == 0) {
                Text("\\ql EN 1995-1-1");
            } else if (NAD >= 1 && NAD <= 7) {
                Text("\\ql " + FamilyText(kAnnexes[NAD - 1]));
            } else {
                // An unknown annex number still gets its cell, left empty, so the row keeps its
                // two cells.
                Text("");
            }
            break;
        case 3:
            Text("\\ql SIA 265");
            break;
        default:
            break;
    }
}

// Looks the name up as timber first and as structural steel only if that finds nothing, with an
// m_element of 0 meaning not found. A steel hit prints its own rows and returns; a name found in
// neither catalogue goes on to the timber rows.
void CFamilyBase::RtfMaterialValues(const std::string& name) const {
    CMateObj timber = theMateHandler.GetMaterial("Holz", "Natur- u. Brettschichtholz", NormText, name);
    std::string steelCode = "DIN 18800";
    // Norm 0 and 1 both keep DIN 18800. The steel code is part of the lookup, so it has to be
    // settled before the steel is fetched.
    if (Norm == 2) steelCode = NAD == 1 ? "EC3 NA (DE)" : "EC 3";
    if (Norm == 3) steelCode = "SIA 263:2003";
    if (timber.m_element == 0) {
        const CMateObj steel = theMateHandler.GetMaterial("Stahl", "Baustahl", steelCode, name);
        if (steel.m_element != 0) {
            // The material's name stands only in the first row of its block; later rows pass false
            // and leave that cell empty.
            const auto row = [&](const char* rowName, const char* symbol, const char* key, const char* unit,
                                 bool first) {
                Cells({first ? Left(name) : "", "\\ql " + FamilyText(rowName), symbol, "=",
                       steel.GetProperty(key), unit});
            };
            row("EModul", "\\ql E", "E", "MN/m²", true);
            row("Schubmodul", "\\ql G", "G", "MN/m²", false);
            row("Streckgrenze", "\\ql f{\\sub yk}", "fyk", "N/mm²", false);
            row("Streckgrenze t>40mm", "\\ql f{\\sub yk}", "fykt", "N/mm²", false);
            row("Zugfestigkeit", "\\ql f{\\sub uk}", "fuk", "N/mm²", false);
            Cells({"", "\\ql " + FamilyText("Teilsicherheitsbeiwert"), "\\ql {\\f2 g}{\\sub M}", "=",
                   steel.GetProperty("gamma_m"), "", ""});
            return;
        }
    }
    bool first = true;
    for (const SMaterialRow& r : kTimberRows) {
        const char* symbol = Norm == 0 ? r.symbol0 : Norm == 3 ? r.symbol3 : r.symbol12;
        const std::string key = Norm == 0 ? r.property0 : r.property;
        std::string value = timber.GetProperty(key);
        // SIA prints design values, so the characteristic strength is divided by 1.5: "24" becomes
        // "16.0". An empty property stays empty, since atof would otherwise turn it into a printed
        // 0.0.
        if (Norm == 3 && r.design && !value.empty()) value = Format("%.1lf", std::atof(value.c_str()) / 1.5);
        std::string rowName = r.name;
        // The table's label names shear and torsion together. Under Norm 0 torsion has its own row
        // further down, so this row is relabelled as shear force alone.
        if (Norm == 0 && rowName == "Schub aus V + T") rowName = "Schub aus Querkraft";
        Cells({first ? Left(name) : "", rowName.empty() ? "" : "\\ql " + FamilyText(rowName), symbol, "=",
               value, "MN/m²"});
        first = false;
    }
    if (Norm == 0) {
        Cells({"", "\\ql " + FamilyText("Abscheren"), "\\ql zul{\\f2 t}\\sub a", "=",
               timber.GetProperty("tau_a"), "MN/m²"});
        Cells({"", "\\ql " + FamilyText("Torsion"), "\\ql zul{\\f2 t}\\sub T", "=",
               timber.GetProperty("tau_t"), "MN/m²"});
    }
}

// Writes rows of six cells: name, text, symbol, equals sign, value and unit. The name is written
// once, before the first row.
void CFamilyBase::RtfSteelValues(const std::string& name) const {
    Text(Left(name));
    const auto row = [](const std::string& text, const std::string& symbol, double value) {
        Cells({text, symbol, "="});
        Number("@0", value);
        // The empty cell after the unit is already the name column of the next row, which is why
        // the lambda itself never writes a leading cell.
        Cells({"MN/m²", ""});
    };
    row(Left(FamilyText("EModul")), "\\ql E", 210000);
    row(Left(FamilyText("Schubmodul")), "\\ql G", 81000);
    // The limit-state codes print one yield strength read from the catalogue, where a text without
    // a number gives 0. Norm 0 prints the ten allowable stresses instead.
    if (Norm >= 1 && Norm <= 3) {
        const char* code = Norm == 1 ? "DIN 18800" : Norm == 2 ? "EC 3" : "SIA 263:2003";
        const double fyk =
            std::atof(theMateHandler.GetMaterial("Stahl", "Baustahl", code, name).GetProperty("fyk").c_str());
        row(Left(FamilyText("Streckgrenze:")), Left("f\\sub yk"), fyk);
    } else if (Norm == 0) {
        // Only this exact name selects the St52 column; any other name gets the St37 values, for
        // example 160 instead of 240 for bending in load case H.
        const bool st52 = name == "Stahl St52";
        for (const SAllowable& a : kAllowableSteel)
            row(Left(FamilyText(a.text)), Left(FamilyText(a.symbol)), st52 ? a.st52 : a.st37);
    }
    // The last row has already opened the next one with its trailing empty cell, so five more
    // complete a blank row of six.
    RtfEmptyCells(5);
}

// Writes exactly one cell on each path, so the caller's column count does not depend on the code
// or the class.
void CFamilyBase::RtfLoadDuration(int kled) const {
    if (Norm == 0) {
        switch (kled) {
            case 10:
                Text("\\qc HZS");
                return;
            case 11:
                Text("\\qc HZE");
                return;
            case 12:
                Text("\\qc HZM");
                return;
            case 13:
                Text("\\qc HZ");
                return;
            default:
                Text("\\qc H");
                return;
        }
    }
    // Numbers above 9 are the load cases of the old code. Taking off 9 maps them onto the classes:
    // 10 becomes 1 (lang) and 13 becomes 4 (sehr kurz).
    if (kled > 9) kled -= 9;
    static const char* const kClasses[] = {"ständig", "lang",      "mittel",
                                           "kurz",    "sehr kurz", "kurz/sehr kurz (Wind)"};
    std::string text;
    if (Norm == 3) {
        // SIA knows two classes here: 0 is normal and any positive number is stoßartig, while a
        // negative one leaves the cell empty.
        if (kled >= 0) text = FamilyText(kled == 0 ? "normal" : "stoßartig");
    } else if (kled >= 0 && kled < static_cast<int>(std::size(kClasses))) {
        text = FamilyText(kClasses[kled]);
    }
    // A class outside the code's list names nothing rather than a neighbouring class.
    Text(Left(text));
}

// Writes the header rows of the fastener table for kinds 9, 10 and -10. Each row must supply as
// many cells as TableBegin got widths: nine for kind 9 with effective, ten for the other forms of
// these kinds. No call here ends the table.
void CFamilyBase::RtfFastenerTableHeader(bool effective, int tableKind,
                                         const std::string& connectionType) const {
    const bool h8 = connectionType == "H8";
    const bool old = Norm == 0;
    const auto t = [](const char* text) { return Centre(FamilyText(text)); };
    // 1. table and header row format
    if (tableKind == 9 && effective) {
        rtfcells::TableBegin({1.5, 1.25, 1.5, 1.5, 1.5, 1.75, 1.5, 1.5, 1.5});
    } else if (tableKind == 9) {
        rtfcells::TableBegin({1.5, 1.25, 1.25, 1.5, 1.5, 1.5, 1.75, 1.5, 1.5, 1.5});
    } else {
        // the fifth column holds the member's name ("Kehlbalken") in one line
        rtfcells::TableBegin({1.75, 1.25, 1.5, 1.5, 2.75, 1.5, 1.75, 1.5, 1.5, 1.5});
    }
    rtfcells::RowFormat(1);
    // 2. first header row
    Text("\\qc d");
    if (tableKind == 9 && !effective) Text("\\qc d\\sub b");
    // For H8 with kind -10 the fastener count is split: n_r stands here and n_s in the same column
    // of the second header row. With effective set there is one count, so that second cell stays
    // empty.
    if (tableKind == -10 && h8 && !effective) {
        Text("\\qc n\\sub r");
    } else {
        Text(effective ? FamilyText("\\qc eff n") : "\\qc erf n");
    }
    if (old) {
        Text(t("zul F"));
    } else {
        Text(tableKind == -10 && h8 ? "\\qc F{\\sub d,max}" : "\\qc R{\\sub d}");
    }
    Text(old ? t("rel F") : t("rel. F{\\sub d}"));
    if (tableKind == 10) Text(h8 ? t("Laschen") : t("Lasche(n)"));
    // the plate's thickness in cm, as the unit row below it says
    if (tableKind == -10) Text(h8 ? t("Laschen") : t("b{\\sub Blech}"));
    // These five columns are headed twice for kinds 10 and -10, first for the plate named in
    // column five, then for the timber member in the row below. Sharing the code keeps both rows
    // aligned.
    const auto sectionAndStresses = [&]() {
        Cells({"\\qc A\\sub n", "\\qc I\\sub n", "\\qc W\\sub n"});
        Text(old ? t("rel.\\f2  s") : t("rel.{\\f2  s}{\\sub d}"));
        Text(old ? t("rel.\\f2  t") : t("rel.{\\f2  t}{\\sub d}"));
    };
    sectionAndStresses();
    // Kind 9 has no member row, so its unit row follows the first header row directly. The extra
    // [-] belongs to the d_b column, which exists only without effective.
    if (tableKind == 9) {
        // 3. unit row
        Cells({"", "\\qc [-]"});
        if (!effective) Text("\\qc [-]");
        Cells({"\\qc [kN]", "\\qc [-]", "\\qc [cm²]", "\\qc [cm{\\super 4}]", "\\qc [cm³]", "\\qc [-]",
               "\\qc [-]"});
    } else if (tableKind == 10 || tableKind == -10) {
        // 4. net section of the member
        if (tableKind == -10 && h8) {
            Cells({"\\qc d\\sub b", effective ? "" : "\\qc n\\sub s", "\\qc R\\sub d,max", "",
                   t("Kehlbalken")});
        } else if (tableKind == -10) {
            Cells({"", "", "", "", t("b\\sub n, Holz")});
        } else if (h8) {
            Cells({"\\qc d\\sub b", "", "", "", t("Sparren")});
        } else if (connectionType == "H4") {
            Cells({"\\qc d\\sub b", "", "", "", t("Balken")});
        } else {
            Cells({"", "", "", "", t("Balken")});
        }
        sectionAndStresses();
        Cells({"", "\\qc [-]", "\\qc [kN]", "\\qc [-]", "\\qc [cm]", "\\qc [cm²]", "\\qc [cm{\\super 4}]",
               "\\qc [cm³]", "\\qc [-]", "\\qc [-]"});
    }
    // Switches back from the header format set before the first row, so that rows added later do
    // not inherit it.
    rtfcells::RowFormat(0);
}
