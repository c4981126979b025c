// The roof H8's calculation document: the input of each detail (its members and load cases)
// and a plain table of its checks per load case with the governing one; the roof's drawings
// and detailed verification pages are not part of it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace roof_document {

// One check of a detail: its label with the rule, and the key of its utilisation (in `child`
// of the set when given). The cut of a rafter foot is its required depth over the given one.
struct SCheck {
    const char* label;
    const char* child;
    const char* key;
};

const SCheck kStrapChecks[] = {
    {"Verbindungsmittel (EN 1995-1-1, 8.2.2)", "VG_0", "relF"},
    {"Firstlasche, Nettoquerschnitt (6.2.3, 6.2.4)", "VG_0", "rel_Sigma0"},
    {"Firstlasche, Schub (6.1.7)", "VG_0", "rel_Schub0"},
    {"Sparren, Nettoquerschnitt (6.2.3, 6.2.4)", "VG_0", "rel_Sigma1"},
    {"Sparren, Schub (6.1.7)", "VG_0", "rel_Schub1"},
};
const SCheck kNotchChecks[] = {
    {"Sparren, Auflagerfläche (6.2.2)", nullptr, "v30"},
    {"Pfette, Querdruck (6.1.5)", nullptr, "v32"},
    {"Sparren, Stirnfläche (6.2.2)", nullptr, "v34"},
    {"Pfette, Querdruck seitlich (6.1.5)", nullptr, "v36"},
    {"Sparren, Nettoquerschnitt (6.2.3, 6.2.4)", nullptr, "v46"},
    {"Sparren, Schub mit k_v (6.1.7, 6.5.2)", nullptr, "v47"},
};
const SCheck kCollarChecks[] = {
    {"Verbindungsmittel Sparren (EN 1995-1-1, 8.2.2)", "VG_3", "relF"},
    {"Laschen am Sparren, Nettoquerschnitt (6.2.3, 6.2.4)", "VG_3", "rel_Sigma0"},
    {"Sparren, Nettoquerschnitt (6.2.3, 6.2.4)", "VG_3", "rel_Sigma1"},
    {"Sparren, Schub (6.1.7)", "VG_3", "rel_Schub1"},
    {"Verbindungsmittel Kehlbalken (EN 1995-1-1, 8.2.2)", "VG_1", "relF"},
    {"Laschen am Kehlbalken, Nettoquerschnitt (6.2.3, 6.2.4)", "VG_1", "rel_Sigma0"},
    {"Kehlbalken, Nettoquerschnitt (6.2.3, 6.2.4)", "VG_1", "rel_Sigma1"},
    {"Kehlbalken, Schub (6.1.7)", "VG_1", "rel_Schub1"},
};
const SCheck kFootChecks[] = {
    {"Bolzen auf Abscheren (EN 1995-1-1, 8.2.2)", nullptr, "v68"},
    {"Bolzen auf Zug (EN 1993-1-8, Tab. 3.4; EN 1995-1-1, 8.5.2)", nullptr, "v50"},
    {"Unterlegscheibe (EN 1995-1-1, 8.5.2)", nullptr, "v51"},
    {"Einschnitt (6.2.2): erf. t_v / t_v", nullptr, "v52"},
    {"Knagge, Biegung (6.1.6)", nullptr, "v66"},
    {"Knagge, Schub (6.1.7)", nullptr, "v67"},
    {"Sparren, Nettoquerschnitt (6.2.3, 6.2.4)", nullptr, "v64"},
    {"Sparren, Schub (6.1.7, 6.5.2)", nullptr, "v65"},
};

struct SKind {
    const char* prefix;
    const char* count;  // of the input
    const char* heading;
    const char* cases;   // load-case count key of the detail
    const char* loaded;  // loaded-case count key of its results
    std::vector<const char*> loadKeys;
    std::vector<const char*> members;
};

const SKind kKinds[4] = {
    {"First_",
     "AnzFirst",
     "Firstpunkt",
     "AnzahlFi",
     "v10",
     {"N_Fi", "Q_Fi", "Avl_Fi", "Ahl_Fi", "Avr_Fi", "Ahr_Fi", "KLED_Fi"},
     {"Sparren_links", "Sparren_rechts", "Firstlasche", "Firstpfette"}},
    {"Kehlb_",
     "AnzKehlb",
     "Kehlbalkenanschluss",
     "Anzahl",
     "v71",
     {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb", "KLED_Kb"},
     {"Sparren_Kehl", "Kehlbalken", "Laschen"}},
    {"Auskl_",
     "AnzAuskl",
     "Ausklinkung",
     "AnzahlAk",
     "v70",
     {"N_A", "Q_A", "M_A", "A_A", "A_Ah", "KLED_A"},
     {"Sparren_Auskl", "Mittelpfette"}},
    {"Fuss_",
     "AnzFuss",
     "Sparrenfuß",
     "AnzahlFu",
     "v69",
     {"N_Fu", "Q_Fu", "M_Fu", "KLED_Fu"},
     {"Sparren_Fuss", "Fusspfette"}},
};

// The utilisation of a check in a set; the cut as its required depth over the given one.
double CheckValue(ZVHANDLE set, ZVHANDLE detail, const SCheck& c) {
    const ZVHANDLE e = c.child ? ZVDOM_FindFirstChild(set, c.child) : set;
    const double v = ZVDOM_GetDouble(e, c.key);
    if (std::string(c.key) == "v52") return Ratio(v, ZVDOM_GetDouble(detail, "tv"));
    return v;
}

}  // namespace roof_document

class CRoofDocument {
public:
    explicit CRoofDocument(CAnschlussOutput& output) : o(output) {}
    BOOL Write(BOOL bAppend);

private:
    void WriteDetail(const roof_document::SKind& kind, ZVHANDLE detail, ZVHANDLE results,
                     const std::string& name);
    void WriteChecks(const std::string& heading, const roof_document::SCheck* checks, std::size_t count,
                     ZVHANDLE detail, ZVHANDLE results, const char* side, int sets);
    CAnschlussOutput& o;
};

BOOL CAnschlussOutput::WriteDocumentH8(BOOL bAppend, BOOL /*bFull*/) {
    CRoofDocument writer(*this);
    return writer.Write(bAppend);
}

BOOL CRoofDocument::Write(BOOL bAppend) {
    using namespace roof_document;
    if (!bAppend && !o.OpenDocument("Name=ZV-ZARN/H8%cTitel=Dachdetails%cVersion=  %s%c%c")) return TRUE;
    o.ReadAnnotations(5);
    o.EmbedVariableSheet();
    const ZVHANDLE input = o.InputElement();
    o.RtfInputHeading();
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    Paragraph(0, TF("%s: %s", T("Art der Berechnung").c_str(),
                    T(ZVDOM_GetInt(anschluss, "Nachweis") != 0 ? "Nachweis" : "Bemessung").c_str()));
    Paragraph(0, TF("%s: %s", T("Nutzungsklasse").c_str(),
                    PlainText(ZVDOM_GetString(anschluss, "Feuchte")).c_str()));
    for (const SKind& kind : kKinds) {
        const std::int64_t count = std::clamp<std::int64_t>(ZVDOM_GetInt(input, kind.count), 0, 500);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string name = kind.prefix + std::to_string(i);
            const ZVHANDLE detail = ZVDOM_FindFirstChild(input, name);
            if (detail != 0) WriteDetail(kind, detail, ZVDOM_FindFirstChild(o.ResultElement(), name), name);
        }
    }
    o.CloseDocument(bAppend);
    return TRUE;
}

void CRoofDocument::WriteDetail(const roof_document::SKind& kind, ZVHANDLE detail, ZVHANDLE results,
                                const std::string& name) {
    using namespace roof_document;
    EmptyParagraphs(1);
    Paragraph(-1, TF("%s %s", T(kind.heading).c_str(), name.substr(name.find('_') + 1).c_str()));
    // members
    TableBegin({4.5, 2.0, 2.0, 4.0, 2.5});
    RowFormat(1);
    for (const char* h : {"Bauteil", "b [cm]", "h [cm]", "Material", "Winkel [°]"})
        Cell(TF("\\ql %s", T(h).c_str()));
    RowFormat(0);
    for (const char* m : kind.members) {
        const ZVHANDLE e = ZVDOM_FindFirstChild(detail, m);
        if (e == 0 || (ZVDOM_DoesAttributeExist(e, "Exist") && ZVDOM_GetInt(e, "Exist") == 0)) continue;
        Cell(TF("\\ql %s", T(m).c_str()));
        NumberCell("\\qr @1", ZVDOM_GetDouble(e, "b"));
        NumberCell("\\qr @1", ZVDOM_GetDouble(e, "h"));
        Cell("\\ql " + PlainText(ZVDOM_GetString(e, "Mat")));
        NumberCell("\\qr @1", ZVDOM_GetDouble(e, "WinkG"));
    }
    TableEnd();
    // load cases as given
    const int cases = BoundedLoadCaseCount(
        static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(detail, kind.cases), 0, kMaxLoadCases)));
    std::vector<double> widths(kind.loadKeys.size() + 1,
                               15.0 / static_cast<double>(kind.loadKeys.size() + 1));
    TableBegin(widths);
    RowFormat(1);
    Cell(TF("\\ql %s", T("LF").c_str()));
    for (const char* k : kind.loadKeys) Cell(TF("\\qr %s", k));
    RowFormat(0);
    for (int i = 0; i < cases; ++i) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(detail, "lasten_" + std::to_string(i));
        if (lc == 0) continue;
        NumberCell("\\ql @0", i + 1);
        for (std::size_t k = 0; k + 1 < kind.loadKeys.size(); ++k)
            NumberCell("\\qr @2", ZVDOM_GetDouble(lc, kind.loadKeys[k]));
        NumberCell("\\qr @0", static_cast<double>(ZVDOM_GetInt(lc, kind.loadKeys.back())));
    }
    TableEnd();
    // checks
    const std::int64_t loaded = ZVDOM_GetInt(results, kind.loaded);
    if (results == 0 || loaded <= 0) {
        Paragraph(0, T("Kein Lastfall trägt eine Last: das Detail ist nicht nachgewiesen."));
        return;
    }
    const int sets = BoundedLoadCaseCount(static_cast<int>(std::min<std::int64_t>(loaded, kMaxLoadCases)));
    if (kind.prefix == kKinds[0].prefix) {
        const bool strap = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(results, "LF_0"), "VG_0") != 0;
        if (strap) {
            WriteChecks(T("Nachweise"), kStrapChecks, std::size(kStrapChecks), detail, results, nullptr,
                        sets);
        } else {
            WriteChecks(T("Nachweise linker Sparren"), kNotchChecks, std::size(kNotchChecks), detail, results,
                        "links", sets);
            WriteChecks(T("Nachweise rechter Sparren"), kNotchChecks, std::size(kNotchChecks), detail,
                        results, "rechts", sets);
        }
    } else if (kind.prefix == kKinds[1].prefix) {
        WriteChecks(T("Nachweise"), kCollarChecks, std::size(kCollarChecks), detail, results, nullptr, sets);
    } else if (kind.prefix == kKinds[2].prefix) {
        WriteChecks(T("Nachweise"), kNotchChecks, std::size(kNotchChecks), detail, results, nullptr, sets);
    } else {
        WriteChecks(T("Nachweise"), kFootChecks, std::size(kFootChecks), detail, results, nullptr, sets);
    }
    if (sets < loaded) OmittedLoadCasesNote(sets);
}

void CRoofDocument::WriteChecks(const std::string& heading, const roof_document::SCheck* checks,
                                std::size_t count, ZVHANDLE detail, ZVHANDLE results, const char* side,
                                int sets) {
    Paragraph(0, heading);
    std::vector<double> widths{7.0};
    const int columns = std::min(sets, 6);
    for (int j = 0; j < columns; ++j) widths.push_back(8.0 / (columns + 1));
    widths.push_back(8.0 / (columns + 1));
    TableBegin(widths);
    RowFormat(1);
    Cell(TF("\\ql %s", T("Ausnutzung").c_str()));
    for (int j = 1; j <= columns; ++j) Cell(TF("\\qr LF %d", j));
    Cell(TF("\\qr %s", T("maßg.").c_str()));
    RowFormat(0);
    const auto setOf = [&](int j) {
        const ZVHANDLE set = ZVDOM_FindFirstChild(results, "LF_" + std::to_string(j));
        return side ? ZVDOM_FindFirstChild(set, side) : set;
    };
    for (std::size_t c = 0; c < count; ++c) {
        Cell(TF("\\ql %s", T(checks[c].label).c_str()));
        for (int j = 1; j <= columns; ++j)
            NumberCell("\\qr @3", roof_document::CheckValue(setOf(j), detail, checks[c]));
        NumberCell("\\qr @3", roof_document::CheckValue(setOf(0), detail, checks[c]));
    }
    TableEnd();
    if (sets > columns) OmittedLoadCasesNote(columns);
}

// Roof blocks and input sections still to come; the document above writes the plain table.
void CAnschlussOutput::WriteInputH8(BOOL /*bFull*/, int /*kind*/) {}
void CAnschlussOutput::WriteRidgeBlockH8(long /*k*/, BOOL /*bFull*/) {}
void CAnschlussOutput::WriteCollarBlockH8(long /*k*/, BOOL /*bFull*/) {}
void CAnschlussOutput::WriteInputRidgeH8(BOOL /*bFull*/) {}
void CAnschlussOutput::WriteInputCollarH8(BOOL /*bFull*/) {}
void CAnschlussOutput::RoofCalcKindTableH8(int /*headlineArgument*/) {}
void CAnschlussOutput::RoofMemberRowH8(int /*member*/, const char* /*label*/, bool /*doubled*/,
                                       bool /*angle*/) {}
void CAnschlussOutput::RoofMaterialTableH8(std::initializer_list<int> /*members*/) {}
void CAnschlussOutput::RoofLoadPicturesH8(ZVHANDLE /*loadElement*/, int /*item*/, int /*count*/,
                                          int /*loadKind*/) {}
