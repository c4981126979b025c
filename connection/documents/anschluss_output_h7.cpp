// The beam support's calculation document: the input data, then by kind the formed part's
// resistance table with the tension perpendicular to the grain, the torsion moments and the
// notes, the compression perpendicular to the grain on the sill and the beam, the notched end
// with its reinforcement, or the tenon with the main beam.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/verstaerkung.h"
#include "connection/design/formed_part_choice.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "connection/documents/formed_part_resistances.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

const char* const kSupportKinds[] = {"mit Stahlformteil", "über Querpressung", "mit Ausklinkung",
                                     "mit Zapfen"};
const char* const kSupportArrangements[] = {"Randbalken Mittelauflager", "Randbalken Endauflager",
                                            "Mittelbalken Mittelauflager", "Mittelbalken Endauflager",
                                            "Auflagerpressung"};
// Load-duration classes 0-5 as the transverse-tension and torsion lines name them.
const char* const kSupportClassNames[] = {"ständig", "lang",      "mittel",
                                          "kurz",    "sehr kurz", "kurz/sehr kurz (Wind)"};
constexpr int kSupportMaterials = 1;
constexpr int kSupportLoadPictures = 2;
constexpr int kSupportGeometryPicture = 4;
constexpr int kSupportGoverningOnly = 16;

double SupportValue(ZVHANDLE e, const std::string& key) {
    return ZVDOM_GetDouble(e, key);
}

ZVHANDLE SupportSet(ZVHANDLE base, std::int64_t n) {
    return ZVDOM_FindFirstChild(base, Format("LF_%ld", static_cast<long>(n)));
}

// A label cell and a value cell of a three-column row after an empty first cell.
void SupportRow(const std::string& first, const std::string& label, const std::string& value) {
    Cell(first.empty() ? std::string() : "\\ql " + T(first) + ":");
    Cell(label.empty() ? std::string() : "\\ql " + T(label) + ":");
    Cell(value);
}

// The tenon's effective length l_z,ef in mm from its depth t in cm: the smaller of 10 t + 30 and
// 20 t, DIN 1052:2008, 15.2 (t in cm gives mm).
double TenonEffectiveLength(double depthCm) {
    return std::min(10 * depthCm + 30, 20 * depthCm);
}

const char* const kNoCrackFactor =
    "Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht berücksichtigt.";

// A note under its head, both translated.
void HeadedNote(const char* head, const char* text) {
    Paragraph(0, T(head));
    Paragraph(0, T(text));
}

}  // namespace

// One tenon check's load case: the set its values come from and the case it names, which
// switches to the governing case of each check when only those are written.
struct STenonCase {
    ZVHANDLE set;
    std::int64_t used;
};

// A check of the notched end: its label in the table of largest values, its name in the sentence
// of an exceeded one, its utilisation's key.
struct SNotchCheck {
    const char* label;
    const char* sentence;
    const char* key;
};

// A net section's check: the result set, the utilisation's key, the load case it governs in.
struct SNetSectionCheck {
    ZVHANDLE set;
    const char* key;
    std::int64_t loadCase;
};

// The writer of the beam support, its state for one document.
class CBeamSupportOutput {
public:
    explicit CBeamSupportOutput(CAnschlussOutput& w) : m_w(w) {}
    BOOL Write(BOOL bAppend, BOOL bFull);

private:
    void Input(BOOL bFull);
    void KindTable(BOOL bFull, int typC);
    void Members(BOOL bFull, const std::string& moisture, int typC);
    void KindRows(int typC);
    void Materials();
    void Reinforcement();
    std::string PlateMaterial(int index) const;
    void Loads(std::int64_t options);
    void FormedPart();
    void TransverseTension(ZVHANDLE q, bool main);
    void Compression();
    void BeamNetSection(ZVHANDLE lf0, int n);
    void NetSectionChecks(const SNetSectionCheck& bending, const SNetSectionCheck& shear, const char* member);
    void Notch();
    bool NotchReinforcement(ZVHANDLE set, const CVerstaerkung& notch);
    void NotchShear(ZVHANDLE set, const CVerstaerkung& notch);
    void NotchBearing(ZVHANDLE set, const CVerstaerkung& notch);
    std::vector<SNotchCheck> NotchChecks(const CVerstaerkung& notch, bool shear) const;
    void Tenon();
    void TenonGoverning(STenonCase& c, const char* key, const char* format);
    // `check` names the check in the sentence of an exceeded one, `rel` its utilisation's key
    void TenonAllowed(const STenonCase& c, const char* symbol, double limit, const char* check,
                      const char* rel) const;
    void TenonLine(const STenonCase& c) const;
    void TenonMainBeamTension(STenonCase& c, const char* heading);
    void TenonOldCode(STenonCase& c);
    void TenonLimitState(STenonCase& c);
    void TenonMainBeam(ZVHANDLE set);
    double Support(std::int64_t loadCase) const;

    CAnschlussOutput& m_w;
    ZVHANDLE m_anschluss = 0;
    ZVHANDLE m_base = 0;
    SBeamSupportKeys m_keys;
    bool m_governing = false;
    CFormedPartChoice m_choice;
};

BOOL CAnschlussOutput::WriteDocumentH7(BOOL bAppend, BOOL bFull) {
    return CBeamSupportOutput(*this).Write(bAppend, bFull);
}

BOOL CBeamSupportOutput::Write(BOOL bAppend, BOOL bFull) {
    CAnschlussOutput& w = m_w;
    const ZVHANDLE input = w.InputElement();
    // 1.-3.
    m_anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (m_anschluss == 0) return FALSE;
    if (!bAppend && !w.OpenDocument("Name=ZV-ZARN/H7%cTitel=Balkenauflager%cVersion=  %s%c%c")) return TRUE;
    w.ReadAnnotations(5);
    m_keys = ReadBeamSupportKeys(m_anschluss);
    // 4.
    if (w.IsNative()) {
        m_governing = (ZVDOM_GetInt(input, "Ausgabe") & kSupportGoverningOnly) != 0;
        m_base = w.ResultElement();
    } else {
        Paragraph(-2, PlainText(ZVDOM_GetString(input, "Name")));
        if ((w.ModuleName() == "H2" || w.ModuleName() == "H3") && m_keys.art != 0)
            Paragraph(0, T("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
        m_governing = true;
        m_base = ZVDOM_FindFirstChild(w.ResultElement(), "all");
        if (m_base == 0) {
            w.CloseDocument(bAppend);
            return FALSE;
        }
    }
    // 5.
    m_choice.ReadData(input, "Formteil");
    m_choice.ReadResult(m_base, "Formteil");
    w.Verfahren = w.IsNative() ? static_cast<int>(ZVDOM_GetInt(input, "Verfahren")) : 1;
    // both members whatever the kind; the foreign size follows with the kind's table
    w.ReadMembers(input, kBeamSupportMembers);
    // 6.-7.
    if (w.IsNative()) w.EmbedVariableSheet();
    Input(bFull);
    // 8.
    if (m_keys.art == 0) FormedPart();
    if (m_keys.art == 1) Compression();
    if (m_keys.art == 2) Notch();
    if (m_keys.art == 3) Tenon();
    // 9. the closing picture
    EmptyParagraphs(1);
    // the chart of the kind; an unknown kind has none
    const int chart = m_keys.KnownKind() ? -1 - m_keys.art : -5;
    w.InsertPicture("ZarnGeomGraf.emf", input, w.LoadsElement(), w.ResultElement(), 0, 0, 0, 1, chart, 0, 7.0,
                    0, false);
    EmptyParagraphs(1);
    // 10.
    if (w.IsNative() && bFull) w.WriteAnnotation(4);
    w.CloseDocument(bAppend);
    return TRUE;
}

// The kind of support and of the calculation.
void CBeamSupportOutput::KindTable(BOOL bFull, int typC) {
    CAnschlussOutput& w = m_w;
    TableBegin({4.75, 10.25});
    RowFormat(0);
    Cell("\\ql " + T("Balkenauflager") + ":");
    Cell(m_keys.KnownKind() ? "\\ql " + T(kSupportKinds[m_keys.art]) : std::string());
    if (m_keys.art == 1) {
        Cell("\\ql " + T("Art des Anschlusses") + ":");
        Cell(typC >= 0 && typC < 5 ? "\\ql " + T(kSupportArrangements[typC]) : std::string());
    }
    w.ReadForeignSize(kBeamSupportMembers, m_keys.art, true);
    if (bFull) {
        Cell("\\ql " + T("Art der Berechnung") + ":");
        Cell("\\ql " + T("Nachweis"));
        w.RtfCodeHeadline(false);
        EmptyCells(2);
    }
    TableEnd();
}

// The members: the main one, and in the full document the supported one.
void CBeamSupportOutput::Members(BOOL bFull, const std::string& moisture, int typC) {
    CAnschlussOutput& w = m_w;
    const char* mainLabel = m_keys.art == 1 ? "Schwelle" : m_keys.art == 2 ? "Balken" : "Hauptträger";
    TableBegin({4.75, 4.5, 5.75});
    RowFormat(0);
    w.Member(1).RtfDescription(TF("\\ql %s:", T(mainLabel).c_str()), moisture, false, false, "");
    if (bFull && m_keys.art != 2) {
        // the description fills whole rows: a blank row keeps the next member in the first column
        EmptyCells(3);
        const char* label = m_keys.art == 1 ? (typC == 4 ? "Stütze" : "Balken") : "Nebenträger";
        w.Member(0).RtfDescription(TF("\\ql %s:", T(label).c_str()), moisture, false, false, "");
        EmptyCells(3);
    }
    TableEnd();
}

// The rows of the kind: the formed part, the sill's distances, the notch or the tenon.
void CBeamSupportOutput::KindRows(int typC) {
    const ZVHANDLE input = m_w.InputElement();
    TableBegin({4.75, 4.5, 6.25});
    RowFormat(0);
    const auto length = [&](const char* format, ZVHANDLE e, const char* key) {
        return Format(format, SupportValue(e, key));
    };
    const SBeamSupportKeys& k = m_keys;
    if (m_keys.art == 0) {
        SupportRow("Stahlformteil", "Hersteller", "\\ql " + m_choice.Herst);
        SupportRow("", "Art", "\\ql " + m_choice.Art);
        SupportRow("", "Reihe", "\\ql " + m_choice.Reihe);
        SupportRow("", "Typ", "\\ql " + m_choice.Typ);
        SupportRow("", "Verbindungsmittel",
                   Format("\\ql %s %s", m_choice.Herst.c_str(), m_choice.VM.c_str()));
        if (!m_choice.VM2.empty()) {
            EmptyCells(2);
            Cell(Format("\\ql %s %s", m_choice.Herst.c_str(), m_choice.VM2.c_str()));
        }
    } else if (m_keys.art == 1 && typC == 4) {
        SupportRow("Auflager", "Auflager", Format("\\ql t = %.1lf cm", k.aufT));
        SupportRow("", "Abstand Stütze - Auflager", Format("\\ql l = %.1lf cm", k.abst));
    } else if (m_keys.art == 1) {
        if (!k.eine) SupportRow("", "Balkenabstand", Format("\\ql l = %.1lf cm", k.abst));
        SupportRow("", "Abst. Schw. - Last a. Balken", Format("\\ql l = %.1lf cm", k.sAbst));
    } else if (m_keys.art == 2) {
        const ZVHANDLE notch = ZVDOM_FindFirstChild(input, "Ausklinkung");
        SupportRow("", "Auflager", Format("\\ql t = %.1lf cm", k.aufT));
        SupportRow("", "Ausklinkung", length("\\ql c = %.1lf cm", notch, "c"));
        SupportRow("", "", length("\\ql h{\\sub e} = %.1lf cm", notch, "he"));
        SupportRow("", "", length("\\ql l{\\sub e} = %.1lf cm", notch, "le"));
        TableEnd();
        TableBegin({4.75, 10.25});
        RowFormat(0);
        Cell("\\ql " + T("Verstärkung") + ":");
        Reinforcement();
    } else if (m_keys.art == 3) {
        SupportRow("Zapfen", "Breite", length("\\ql b = %.1lf cm", input, "Zapfen_h"));
        SupportRow("", "Länge", length("\\ql l = %.1lf cm", input, "Zapfen_b"));
        SupportRow("", "Tiefe", length("\\ql t = %.1lf cm", input, "Zapfen_t"));
        SupportRow("Lage des Zapfens", "Abstand v. OK NT",
                   length("\\ql h{\\sub o} = %.1lf cm", input, "Zapfen_ao"));
        SupportRow("Höhenversatz der Träger", "Oberkante",
                   length("\\ql d{\\sub h} = %.1lf cm", input, "Zapfen_dh"));
    }
    TableEnd();
}

void CBeamSupportOutput::Input(BOOL bFull) {
    CAnschlussOutput& w = m_w;
    const ZVHANDLE input = w.InputElement();
    w.ReadServiceClass(input, m_anschluss);
    const std::string moisture = w.Feuchte >= 0 && w.Feuchte < static_cast<int>(w.FeuchteListe.size())
                                     ? T(w.FeuchteListe[static_cast<std::size_t>(w.Feuchte)])
                                     : "";
    // Options of a native position; another program's asks only for the geometry picture.
    const std::int64_t options = w.IsNative() ? ZVDOM_GetInt(input, "Ausgabe") : 0;
    const bool geometry =
        w.IsNative() ? (options & kSupportGeometryPicture) != 0 : ZVDOM_GetInt(input, "Grafik") != 0;
    if (geometry) w.InsertGeometryPicture(m_keys.art, 0, 0.0, 15.0);
    if (bFull)
        w.RtfInputHeading();
    else
        EmptyParagraphs(1);
    const int typC = m_keys.typC;
    KindTable(bFull, typC);
    if (bFull) w.WriteAnnotation(2);
    Members(bFull, moisture, typC);
    KindRows(typC);
    EmptyParagraphs(1);
    if (bFull) {
        if (options & kSupportMaterials) Materials();
        Loads(options);
    }
}

// The material values of the main member and, where it differs, of the supported one; the
// third slot stays empty.
void CBeamSupportOutput::Materials() {
    CAnschlussOutput& w = m_w;
    Paragraph(-3, TF("\\ql %s:", T("Materialien").c_str()));
    if (w.Feuchte != 0 && w.Norm == 0) {
        Paragraph(0, T("Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert."));
        EmptyParagraphs(1);
    }
    const std::string& main = w.Member(1).Mat;
    const std::string& supported = w.Member(0).Mat;
    const std::string slots[3] = {main, m_keys.art == 2 || supported == main ? std::string() : supported,
                                  std::string()};
    for (int k = 0; k < 3; ++k) {
        if (k == 1 && slots[1].empty()) continue;
        MaterialTableBegin();
        if (!slots[k].empty()) w.RtfMaterialValues(slots[k]);
        TableEnd();
        EmptyParagraphs(1);
    }
}

// The plate material: entry `index` of the timber and the sheathing materials; "" outside.
std::string CBeamSupportOutput::PlateMaterial(int index) const {
    std::vector<std::string> list;
    m_w.GetMemberMaterials(list);
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

// The notch's reinforcement: none, two plates of their material and size, or the fasteners
// with their count, kind, diameter and steel grade (and, for screws, the side they enter from).
void CBeamSupportOutput::Reinforcement() {
    CAnschlussOutput& w = m_w;
    CVerstaerkung notch;
    notch.Prepare(w.Norm, w.NAD, w.Member(1).Mat);
    notch.ReadData(w.InputElement(), 0, "Ausklinkung", true);
    if (notch.brac == 0) {
        Cell("\\ql " + T("nicht vorhanden"));
        return;
    }
    if (notch.out != 0) {
        // the record keeps the plates' width and thickness in cm; the row, like the picture, in mm
        Cell(Format("\\ql 2 x %s, b/t=%.1lf/%.1lfmm", PlainText(PlateMaterial(notch.Mat)).c_str(),
                    10 * notch.lb.GetValue(), 10 * notch.tb.GetValue()));
        return;
    }
    const CVerbind& g = notch.Gruppe;
    static const char* const kBoltGrades[] = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
    static const char* const kRebarGrades[] = {"BSt420", "BSt500"};
    const int grade = g.m_nSteelGrade;
    std::string gradeText;
    const bool threaded = g.IsGluedIn() && g.TypeText().find("Gewindebolzen") != std::string::npos;
    if ((threaded || g.IsBolt()) && grade >= 0 && grade < 6) gradeText = kBoltGrades[grade];
    if (g.IsGluedIn() && !threaded && grade >= 0 && grade < 2) gradeText = kRebarGrades[grade];
    if (g.IsGluedIn()) {
        Cell("\\ql " + T(g.TypeText()));
        EmptyCells(1);
    }
    Cell(Format("\\ql %i x %s %s  %s", g.AnzF, T(g.KindText()).c_str(), g.DiameterText().c_str(),
                gradeText.c_str()));
    if (g.IsScrew()) {
        EmptyCells(1);
        Cell("\\ql " + T(g.m_nFromAbove != 0 ? "von der Balkenoberseite her eingeschraubt"
                                             : "von der Balkenunterseite her eingeschraubt"));
    }
}

// Loads: the heading (under the old code with its legend of the load-case classes), every case
// up to the last with a value, and the load pictures.
void CBeamSupportOutput::Loads(std::int64_t options) {
    CAnschlussOutput& w = m_w;
    const ZVHANDLE input = w.InputElement();
    const int typC = m_keys.typC;
    w.RtfLoadsHeading(TF("\\ql %s:", T("Schnittgrößen").c_str()));
    const bool native = w.IsNative();
    const bool forces = m_keys.art == 3 || (m_keys.art == 1 && typC == 4);
    const ZVHANDLE loads = w.LoadsElement();
    const std::int64_t count = std::clamp<std::int64_t>(ZVDOM_GetInt(loads, "Anzahl"), 0, kMaxLoadCases);
    std::int64_t rows = 0;
    static const char* const kAll[2][6] = {{"Nb", "Qz", "My", "Az", "Ax", "Ay"},
                                           {"N", "Q", "M", "A", "Ax", "Ay"}};
    for (std::int64_t i = 0; i < count; ++i) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(loads, Format("lasten_%ld", static_cast<long>(i)));
        for (int k = forces ? 0 : 3; k < 6 && lc != 0; ++k)
            if (SupportValue(lc, kAll[native ? 0 : 1][k]) != 0) rows = i + 1;
    }
    // The old code names the load-case class, SIA its kind of load case, the others the duration.
    const bool oldCode = w.Norm == 0 && m_keys.art != 0 && m_keys.art != 2;
    const std::string duration =
        oldCode ? "\\qc H/HZ" : "\\qc " + T(w.Norm == 3 ? "Lastfallart" : "Einwirkungsdauer");
    const double durationWidth = oldCode ? 1.0 : 4.0;
    // The formed part's horizontal forces where its type takes them.
    const bool ax = m_keys.art == 0 && (m_choice.Rd[2] > 0.01 || m_choice.Rd[8] > 0.01);
    const bool ay = m_keys.art == 0 && (m_choice.Rd[1] > 0.01 || m_choice.Rd[7] > 0.01);
    std::vector<int> columns;  // indexes into kAll
    std::vector<std::string> headings = {"\\qc " + T("LF")};
    if (forces) {
        columns = {0, 1, 2, 3};
        if (oldCode)
            for (const char* h : {"N", "Q", "M", "A"}) headings.push_back(std::string("\\qc ") + h);
        else
            for (const char* h : {"N\\sub d", "V\\sub d", "M\\sub d", "A\\sub d"})
                headings.push_back("\\qc " + T(h));
    } else {
        columns = {3};
        headings.push_back(oldCode ? std::string("\\qc A")
                                   : "\\qc " + T(m_keys.art == 0 ? "A\\sub z,d" : "A\\sub d"));
        if (ax) {
            columns.push_back(4);
            headings.push_back("\\qc " + T("A\\sub x,d"));
        }
        if (ay) {
            columns.push_back(5);
            headings.push_back("\\qc " + T("A\\sub y,d"));
        }
    }
    headings.push_back(duration);
    std::vector<double> widths = {1.0};
    for (std::size_t k = 0; k < columns.size(); ++k) widths.push_back(2.0);
    widths.push_back(durationWidth);
    TableBegin(widths);
    RowFormat(1);
    for (const std::string& h : headings) Cell(h);
    RowFormat(0);
    for (std::int64_t i = 0; i < rows; ++i) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(loads, Format("lasten_%ld", static_cast<long>(i)));
        Cell(Format("\\qc %i", static_cast<int>(i + 1)));
        for (int k : columns)
            Cell(Format(k == 2 ? "\\qc %.2lf kNm" : "\\qc %.2lf kN",
                        SupportValue(lc, kAll[native ? 0 : 1][k])));
        int kled = static_cast<int>(ZVDOM_GetInt(lc, native ? "HZ" : "kled"));
        if (w.Norm != 0 && kled > 9) kled = 1;
        w.RtfLoadDuration(kled);
    }
    TableEnd();
    EmptyParagraphs(1);
    if (native && (options & kSupportLoadPictures)) {
        const double width = m_keys.art == 1 ? (typC == 4 ? 10.0 : 5.0) : 15.0;
        w.InsertLoadPictures(input, loads, w.ResultElement(), m_keys.art, static_cast<int>(rows), 2, width,
                             0.0);
    }
    EmptyParagraphs(1);
}

void CBeamSupportOutput::TransverseTension(ZVHANDLE q, bool main) {
    const char* s = main ? "H" : "N";
    const std::string member = main ? "Hauptträger" : "Nebenträger";
    if (ZVDOM_GetInt(q, Format("kein_%s", s)) != 0) {
        Paragraph(0, T("Für den " + member + " ist kein Querzugnachweis erforderlich."));
        return;
    }
    const double rel = SupportValue(q, Format("rel_R90d_%s", s));
    TableBegin({4.75, 1.75, 0.5, 1.5, 1.25, 0.5, 1.5, 0.5, 1.5, 1.25});
    RowFormat(0);
    Cell("\\ql " + T(member) + ":");
    Cell("\\ql F{\\sub t,90d}");
    Cell("=");
    NumberCell("@2", SupportValue(q, Format("Ft90d_%s", s)));
    Cell("\\ql kN");
    // A utilisation that is not a number is not within the resistance either.
    Cell(!(rel <= 1.0) ? "\\cf6 >" : "\\f2 \xC2\xA3");
    Cell("\\ql R{\\sub t,90d}");
    Cell("=");
    NumberCell("@2", SupportValue(q, Format("R90d_%s", s)));
    Cell("\\ql kN");
    TableEnd();
    if (!(rel <= 1.0)) {
        Paragraph(0,
                  T("Für den " + member +
                    " ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen ist:"));
        for (int i = 0; i < 6; ++i) {
            const double f = SupportValue(q, Format("Ft90d_%s_V%i", s, i));
            if (f > 0.001)
                Paragraph(0, Format("F{\\sub t, d} = %.2lf kN, KLED = %s", f, kSupportClassNames[i]));
        }
        if (main) EmptyParagraphs(1);
    }
}

void CBeamSupportOutput::FormedPart() {
    m_w.RtfVerificationHeadline();
    EmptyParagraphs(1);
    // Example values are no approval: every line says which of the two the numbers follow.
    const char* const approval = m_choice.ExampleValues() ? "gem. Beispielwerten" : "gem. Zulassung";
    std::string line = T("Erforderliche Verbindungsmittel:") + " ";
    if (m_choice.WithPartial) {
        line += T(m_choice.Teil ? "Teilausnagelung" : "Vollausnagelung") + " " + T(approval);
    } else {
        // a second fastener without pieces is none
        const bool second = !m_choice.VM2.empty() && m_choice.Anz2 != 0;
        line += Format("%i %s ", m_choice.Anz1, m_choice.VM.c_str());
        if (second) line += T("und") + Format(" %i %s ", m_choice.Anz2, m_choice.VM2.c_str());
        line += T(approval);
    }
    Paragraph(0, line);
    EmptyParagraphs(1);
    TableBegin({14.75});
    RowFormat(0);
    Cell(TF("\\ql %s:", T(m_choice.ExampleValues() ? "Gemäß den Beispielwerten ergibt sich"
                                                   : "Gemäß der Zulassung ergibt sich")
                            .c_str()));
    TableEnd();
    const double largest = RtfFormedPartResistances(m_choice);
    if (!(largest <= 1.0)) {
        Paragraph(0, TF("\\b Das Auflager mit %s %s ist nicht möglich.", m_choice.Herst.c_str(),
                        m_choice.Typ.c_str()));
        EmptyParagraphs(1);
        return;
    }
    const ZVHANDLE lf0 = SupportSet(m_base, 0);
    const ZVHANDLE q = ZVDOM_FindFirstChild(lf0, "Querzug");
    if (ZVDOM_GetInt(q, "kein_H") == 0 || ZVDOM_GetInt(q, "kein_N") == 0)
        Paragraph(0, T("Nachweis des Querzuges infolge der Verankerung:"));
    TransverseTension(q, true);
    TransverseTension(q, false);
    bool torsion = false;
    for (int i = 0; i < 6; ++i)
        for (const char* k : {"maxEMoment%i", "minEMoment%i"})
            torsion = torsion || std::fabs(SupportValue(lf0, Format(k, i))) > 0.001;
    if (torsion) {
        EmptyParagraphs(1);
        Paragraph(0, T("Der Hauptträger ist für die Aufnahme der folgenden Torsionsmomente nachzuweisen:"));
        for (int i = 0; i < 6; ++i)
            for (const char* k : {"maxEMoment%i", "minEMoment%i"}) {
                const double m = SupportValue(lf0, Format(k, i));
                if (std::fabs(m) > 0.001)
                    Paragraph(0, Format("M{\\sub t, d} = %.3lf kNm, KLED = %s", m, kSupportClassNames[i]));
            }
    }
    EmptyParagraphs(1);
    const ZVHANDLE result = m_w.ResultElement();
    for (std::int64_t i = 0; i < std::min<std::int64_t>(ZVDOM_GetInt(result, "NumberOfNotes"), 1000); ++i)
        Paragraph(0, PlainText(ZVDOM_GetString(result, Format("Note%ld", static_cast<long>(i)))));
}

void CBeamSupportOutput::Compression() {
    const int count = BoundedLoadCaseCount(static_cast<int>(ZVDOM_GetInt(m_base, "maxLF")));
    const ZVHANDLE lf0 = SupportSet(m_base, 0);
    for (int n = 1; n <= (m_governing ? std::min(count, 1) : count); ++n) {
        if (n == 1) m_w.RtfVerificationHeadline();
        if (!m_governing) Paragraph(-3, TF("%s %i", T("Lastfall").c_str(), n));
        EmptyParagraphs(1);
        struct SCheck {
            const char* title;
            const char* governing;
            const char *area, *kc90, *sigma, *rel;
        };
        const SCheck checks[] = {
            {m_keys.typC == 4 ? "Nachweis der Querpressung des Balkens"
                              : "Nachweis der Querpressung der Schwelle",
             "v01", "v13", "v18", "v07", "v11"},
            {"Nachweis der Querpressung des Balkens", "v02", "v14", "v19", "v08", "v12"}};
        for (int c = 0; c < (m_keys.typC == 4 ? 1 : 2); ++c) {
            const SCheck& k = checks[c];
            Paragraph(-4, TF("%s:", T(k.title).c_str()));
            ZVHANDLE set = SupportSet(m_base, n);
            if (m_governing) {
                const int m = static_cast<int>(ZVDOM_GetInt(lf0, k.governing));
                Paragraph(0, TF("%s: %i", T("Maßgebender Lastfall").c_str(), m));
                set = SupportSet(m_base, m);
            }
            TableBegin({0.5, 5.0, 4.0});
            RowFormat(0);
            SupportRow("", "Wirksame Querdruckfläche",
                       Format("\\ql %s = %.1lf cm²", "A{\\sub ef}", SupportValue(set, k.area)));
            SupportRow("", "Querdruckbeiwert",
                       Format("\\ql k{\\sub c,90} = %.2lf", SupportValue(set, k.kc90)));
            SupportRow("", "Vorh. Querdruckspannung",
                       Format("\\ql {\\f2 s}{\\sub c,90,d} = %.2lf N/mm²", SupportValue(set, k.sigma)));
            SupportRow("", "Zul. Querdruckspannung",
                       Format("\\ql f{\\sub c,90,d} = %.2lf N/mm²",
                              Ratio(SupportValue(set, k.sigma),
                                    SupportValue(set, k.kc90) * SupportValue(set, k.rel))));
            SupportRow("", "Auslastung Querdruck",
                       Format("\\ql rel{\\f2 s}{\\sub c,90,d} = %.3lf", SupportValue(set, k.rel)));
            TableEnd();
            ExceededSentence(T("die Auslastung infolge Querdruck"), SupportValue(set, k.rel));
            EmptyParagraphs(1);
        }
        if (m_keys.typC == 4) BeamNetSection(lf0, n);
    }
}

// The post's beam at its net section under the post, of load case n or of each check's governing
// case.
void CBeamSupportOutput::BeamNetSection(ZVHANDLE lf0, int n) {
    EmptyParagraphs(2);
    Paragraph(-4, TF("%s:", T("Nachweis des Balkens").c_str()));
    const ZVHANDLE set = m_governing ? SupportSet(m_base, ZVDOM_GetInt(lf0, "v03")) : SupportSet(m_base, n);
    TableBegin({5.0, 1.0, 0.5, 1.5, 1.25});
    RowFormat(0);
    const std::array<std::array<const char*, 4>, 3> rows = {
        {{"Nettoquerschnitt", "\\ql A\\sub n", "v15", "\\ql cm²"},
         {"Nettoträgheitsmoment", "\\ql I\\sub n", "v16", "\\ql cm\\super 4"},
         {"Nettowiderstandsmoment", "\\ql W\\sub n", "v17", "\\ql cm³"}}};
    for (const auto& r : rows) {
        Cell("\\ql " + T(r[0]) + ":");
        Cell(r[1]);
        Cell("\\qc =");
        NumberCell("@1", SupportValue(set, r[2]));
        Cell(r[3]);
    }
    TableEnd();
    EmptyParagraphs(1);
    const ZVHANDLE shear = m_governing ? SupportSet(m_base, ZVDOM_GetInt(lf0, "v04")) : set;
    NetSectionChecks({set, "v09", ZVDOM_GetInt(lf0, "v03")}, {shear, "v10", ZVDOM_GetInt(lf0, "v04")},
                     "des Balkens");
    EmptyParagraphs(1);
}

// A net section's stress and shear rows, each with its governing load case when only those are
// written, and the sentence of an exceeded one; `member` names the member in it ("des Balkens").
void CBeamSupportOutput::NetSectionChecks(const SNetSectionCheck& bending, const SNetSectionCheck& shear,
                                          const char* member) {
    const auto loadCase = [&](const SNetSectionCheck& c) {
        Cell(m_governing ? Format("\\ql (%s %i)", T("LF").c_str(), static_cast<int>(c.loadCase))
                         : std::string());
    };
    TableBegin({4.75, 2.0, 0.5, 1.5, 1.25, 0.5, 1.5, 0.5, 1.5, 1.25, 1.5});
    RowFormat(0);
    m_w.RtfVerificationRow(T("Spannung aus N und M:"), T("vorh rel{\\f2 s}"), 3,
                           SupportValue(bending.set, bending.key), T("zul rel{\\f2 s}"), 1.0, "");
    loadCase(bending);
    m_w.RtfVerificationRow(T("Schubspannung:"), T("vorh rel{\\f2 t}{\\sub Q}"), 3,
                           SupportValue(shear.set, shear.key), T("zul rel{\\f2 t}{\\sub Q}"), 1.0, "");
    if (m_governing) loadCase(shear);
    TableEnd();
    ExceededSentence(T(std::string("die Auslastung ") + member + " infolge N und M"),
                     SupportValue(bending.set, bending.key));
    ExceededSentence(T(std::string("die Auslastung ") + member + " infolge Schub"),
                     SupportValue(shear.set, shear.key));
}

double CBeamSupportOutput::Support(std::int64_t loadCase) const {
    const ZVHANDLE lc =
        ZVDOM_FindFirstChild(m_w.LoadsElement(), Format("lasten_%ld", static_cast<long>(loadCase - 1)));
    return SupportValue(lc, m_w.IsNative() ? "Az" : "A");
}

// The reinforcement's rows of load-case set `set`; true when one of its checks is exceeded.
bool CBeamSupportOutput::NotchReinforcement(ZVHANDLE set, const CVerstaerkung& notch) {
    bool exceeded = false;
    if (notch.brac != 0) {
        SupportRow("Verstärkung", "Maßgebende Zugkraft",
                   Format("\\ql F{\\sub t,90,d} = %.2lf kN", SupportValue(set, "Ft90d")));
        if (notch.out != 0) {
            SupportRow("", "Klebefugenspannung",
                       Format("\\ql t{\\sub ef,d} = %.2lf N/mm²", SupportValue(set, "tefd")));
            exceeded = exceeded || SupportValue(set, "rtefd") > 1.0;
            SupportRow(
                "", "Ausnutzung Klebefuge",
                Format((SupportValue(set, "rtefd") > 1.0 ? std::string("\\ql \\cf6 %s t{\\sub ef,d} = %.3lf")
                                                         : std::string("\\ql %s t{\\sub ef,d} = %.3lf"))
                           .c_str(),
                       T("rel.").c_str(), SupportValue(set, "rtefd")));
            SupportRow("", "Zug in der Verstärkung",
                       Format("\\ql {\\f2 s}{\\sub t,0,d} = %.3lf N/mm²", SupportValue(set, "st0d")));
            exceeded = exceeded || SupportValue(set, "rst0d") > 1.0;
            SupportRow("", "Ausnutzung Verstärkung",
                       Format((SupportValue(set, "rst0d") > 1.0
                                   ? std::string("\\ql \\cf6 %s {\\f2 s}{\\sub t,0,d} = %.3lf")
                                   : std::string("\\ql %s {\\f2 s}{\\sub t,0,d} = %.3lf"))
                                  .c_str(),
                              T("rel.").c_str(), SupportValue(set, "rst0d")));
            const bool fsh = m_w.GetMaterialArt(PlateMaterial(notch.Mat)) == "FSH";
            SupportRow("", fsh ? "Faserrichtung" : "Faserrichtung Deckfurniere", "\\ql " + T("vertikal"));
        } else {
            SupportRow("", "Zug Verstärkungsmittel",
                       Format("\\ql R{\\sub a,d} = %.2lf kN", SupportValue(set, "Rad")));
            exceeded = exceeded || SupportValue(set, "rRad") > 1.0;
            SupportRow(
                "", "Zug Ausnutzung Verst.-mittel",
                Format((SupportValue(set, "rRad") > 1.0 ? std::string("\\ql \\cf6 %s R{\\sub a,d} = %.3lf")
                                                        : std::string("\\ql %s R{\\sub a,d} = %.3lf"))
                           .c_str(),
                       T("rel.").c_str(), SupportValue(set, "rRad")));
        }
    }
    return exceeded;
}

// The shear at the notch, without a reinforcement or where the reinforcement failed.
void CBeamSupportOutput::NotchShear(ZVHANDLE set, const CVerstaerkung& notch) {
    const auto rel = [](double v, const char* format) {
        return Format(v > 1.0 ? "\\ql \\cf6 %s" : "\\ql %s", format);
    };
    SupportRow(notch.brac == 0 ? "Ausklinkung" : "unverstärkt", "Schubspannung",
               Format("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", SupportValue(set, "Td")));
    SupportRow("", "zul. Schubspannung", Format("\\ql f{\\sub v,d} = %.3lf N/mm²", SupportValue(set, "zTd")));
    Cell("");
    Cell(TF("\\ql %s {k\\sub v}:", T("Faktor").c_str()));
    Cell(Format("\\ql k{\\sub v} = %.3lf", SupportValue(set, "kv")));
    // A utilisation, named as the other utilisation rows name theirs.
    SupportRow("", "Ausnutzung Schub",
               Format((rel(SupportValue(set, "rTd"), "%s {\\f2 t}{\\sub d} = %.3lf")).c_str(),
                      T("rel.").c_str(), SupportValue(set, "rTd")));
}

// The bearing across the grain and, with a notch length, the cut grain.
void CBeamSupportOutput::NotchBearing(ZVHANDLE set, const CVerstaerkung& notch) {
    EmptyCells(3);
    SupportRow("Querpressung", "Maßgebende Auflagerkraft",
               Format("\\ql A{\\sub z} = %.2lf kN", SupportValue(set, "Az")));
    SupportRow("", "Effektive Querdruckfläche",
               Format("\\ql A{\\sub ef} = %.2lf cm²", SupportValue(set, "Aeff")));
    SupportRow("", "Querdruckbeiwert", Format("\\ql k{\\sub c,90} = %.3lf", SupportValue(set, "kc90")));
    SupportRow("", "Querdruckspannung",
               Format("\\ql {\\f2 s}{\\sub c,90,d} = %.3lf N/mm²", SupportValue(set, "sc90d")));
    SupportRow(
        "", "Auslastung",
        Format("\\ql %s {\\f2 s}{\\sub c,90,d} = %.3lf", T("rel.").c_str(), SupportValue(set, "rsc90d")));
    if (notch.le.GetValue() != 0) {
        EmptyCells(3);
        SupportRow("Angesch. Faser", "Maßg. Biegemoment",
                   Format("\\ql M{\\sub d} = %.2lf kNm", SupportValue(set, "Md")));
        SupportRow("", "zul. Schubspannung",
                   Format("\\ql f{\\sub v,d} = %.3lf N/mm²", SupportValue(set, "fvd")));
        SupportRow("", "zul. Biegespannung",
                   Format("\\ql f{\\sub m,d} = %.3lf N/mm²", SupportValue(set, "fmd")));
        SupportRow("", "Faktor", Format("\\ql k{\\sub m{\\f2 a}} = %.3lf", SupportValue(set, "kmAlpha")));
        SupportRow("", "Auslastung",
                   Format("\\ql %s {\\f2 s}{\\sub m,{\\f2 a},d} = %.3lf", T("rel.").c_str(),
                          SupportValue(set, "rel_RmAlphad")));
    }
}

// The checks of the notched end the document shows: the label of the table of largest values,
// the sentence's name of an exceeded one, the utilisation's key.
std::vector<SNotchCheck> CBeamSupportOutput::NotchChecks(const CVerstaerkung& notch, bool shear) const {
    std::vector<SNotchCheck> checks;
    if (notch.brac != 0 && notch.out != 0) {
        checks.push_back({"Verstärkung, Klebefuge", "die Auslastung der Klebefuge", "rtefd"});
        checks.push_back({"Verstärkung, Zug", "die Auslastung der Verstärkung", "rst0d"});
    } else if (notch.brac != 0) {
        checks.push_back({"Verstärkung, Zug", "die Auslastung der Verstärkungsmittel", "rRad"});
    }
    if (shear) checks.push_back({"Ausklinkung, Schub", "die Auslastung infolge Schub", "rTd"});
    checks.push_back({"Ausklinkung, Querdruck", "die Auslastung infolge Querdruck", "rsc90d"});
    if (notch.le.GetValue() != 0)
        checks.push_back(
            {"Angeschnittene Faser", "die Auslastung der angeschnittenen Faser", "rel_RmAlphad"});
    return checks;
}

void CBeamSupportOutput::Notch() {
    CAnschlussOutput& w = m_w;
    w.RtfVerificationHeadline();
    if (m_keys.keinKCR == 1) Paragraph(0, T(kNoCrackFactor));
    CVerstaerkung notch;
    notch.Gruppe.SetCode(w.Norm, w.NAD);
    notch.ReadData(w.InputElement(), 0, "Ausklinkung", true);
    const int count = BoundedLoadCaseCount(static_cast<int>(ZVDOM_GetInt(w.LoadsElement(), "Anzahl")));
    for (int n = 1; n <= (m_governing ? std::min(count, 1) : count); ++n) {
        ZVHANDLE set = SupportSet(m_base, n);
        if (m_governing) {
            // the governing set is one load case's: it is named
            set = SupportSet(m_base, 0);
            const int governing = GoverningLoadCaseOf(m_base, {""});
            if (governing > 0)
                Paragraph(0, TF("%s: %i", T("Maßgebender Lastfall").c_str(), governing));
            else
                Paragraph(0, T("(für den jeweils maßgebenden Lastfall)"));
        } else {
            EmptyParagraphs(1);
            Paragraph(0, TF("%s %i:", T("Lastfall").c_str(), n));
        }
        EmptyParagraphs(1);
        TableBegin({3.0, 5.0, 5.0});
        RowFormat(0);
        const bool exceeded = NotchReinforcement(set, notch);
        const bool shear = notch.brac == 0 || (exceeded && !(SupportValue(set, "rTd") > 1.0));
        if (shear) NotchShear(set, notch);
        NotchBearing(set, notch);
        TableEnd();
        for (const SNotchCheck& check : NotchChecks(notch, shear))
            ExceededSentence(T(check.sentence), SupportValue(set, check.key));
    }
    // the other checks' largest values, which other load cases than the governing one may hold
    if (m_governing && count > 1) {
        EmptyParagraphs(1);
        std::vector<SCheckOfSets> checks;
        for (const SNotchCheck& check : NotchChecks(notch, notch.brac == 0))
            checks.push_back({T(check.label), "", check.key});
        LargestPerCheckTable(m_base, count, checks);
    }
    if (Ratio(notch.c.GetValue(), notch.he.GetValue()) > 1.0) {
        EmptyParagraphs(1);
        HeadedNote("Warnung:",
                   "Aufgrund der Geometrie (c/h{\\sub e} > 1) handelt es sich nicht mehr um ein "
                   "ausgeklinktes Auflager. Eine reine Lastabtragung über Schub ist nicht mehr gegeben.");
    }
}

namespace {

void FactorLine(const char* symbol, double value) {
    Paragraph(0, Format("   %s = %.3lf", symbol, value));
}

}  // namespace

void CBeamSupportOutput::TenonGoverning(STenonCase& c, const char* key, const char* format) {
    if (!m_governing) return;
    c.used = ZVDOM_GetInt(SupportSet(m_base, 0), key);
    c.set = SupportSet(m_base, c.used);
    Paragraph(0, TF(format, T("Maßgebender Lastfall").c_str(), static_cast<int>(c.used)));
}

// The comparison of a support force with its allowed value, red where it is exceeded.
void CBeamSupportOutput::TenonAllowed(const STenonCase& c, const char* symbol, double limit,
                                      const char* check, const char* rel) const {
    const std::string zul = T("zul."), vorh = T("vorh.");
    const double f = Support(c.used);
    Paragraph(0, f > limit ? Format("   \\cf6 %s%s = %.2lf kN  >  %s%s = %.2lf kN", vorh.c_str(), symbol, f,
                                    zul.c_str(), symbol, limit)
                           : Format("   %s%s = %.2lf kN  {\\f2 \xC2\xA3}  %s%s = %.2lf kN", vorh.c_str(),
                                    symbol, f, zul.c_str(), symbol, limit));
    ExceededSentence(T(check), SupportValue(c.set, rel));
}

// The tenon line of the limit-state codes.
void CBeamSupportOutput::TenonLine(const STenonCase& c) const {
    const double zulQ = SupportValue(c.set, "m_f_zulQ");
    const double f = Support(c.used);
    Paragraph(0, SupportValue(c.set, "rel_Zapfen") <= 1.0
                     ? Format("   R{\\sub d} = %.2lf kN   >= F{\\sub d} = %.2lf kN", zulQ, f)
                     : Format("\\cf6    R{\\sub d} = %.2lf kN   < F{\\sub d} = %.2lf kN", zulQ, f));
    ExceededSentence(T("die Auslastung des Zapfens"), SupportValue(c.set, "rel_Zapfen"));
}

// The transverse tension in the main beam under its heading.
void CBeamSupportOutput::TenonMainBeamTension(STenonCase& c, const char* heading) {
    Paragraph(0, T(heading));
    TenonGoverning(c, "LFL", "%s: %i");
    const double r90 = SupportValue(c.set, "m_f_ZulFL");
    const double f = Support(c.used);
    Paragraph(0, SupportValue(c.set, "rel_Loch") <= 1.0
                     ? Format("   R{\\sub 90,d} = %.2lf kN   >= F{\\sub 90,d} = %.2lf kN", r90, f)
                     : Format("\\cf6    R{\\sub 90,d} = %.2lf kN   < F{\\sub 90,d} = %.2lf kN", r90, f));
    ExceededSentence(T("die Auslastung des Hauptträgers infolge Querzug"), SupportValue(c.set, "rel_Loch"));
}

// The old code: the mortise, then the tenon by the carpenters' handbook or DIN 1052 T1.
void CBeamSupportOutput::TenonOldCode(STenonCase& c) {
    const std::string zul = T("zul.");
    Paragraph(-4, TF("%s:", T("Nachweis des Zapfenloches").c_str()));
    TenonGoverning(c, "LFL", "%s %i");
    EmptyParagraphs(1);
    Paragraph(0, "Beiwerte:");
    FactorLine("k{\\sub L}", SupportValue(c.set, "m_f_KL"));
    FactorLine("{\\f2 t}{\\sub 0}", SupportValue(c.set, "m_f_TauNull"));
    FactorLine("k{\\sub {\\f2 t}}", SupportValue(c.set, "m_f_KTau"));
    FactorLine("k{\\sub ZL}", SupportValue(c.set, "m_f_KZL"));
    EmptyParagraphs(1);
    Paragraph(0, TF("%s:", T("Nachweis").c_str()));
    Paragraph(0, Format("   %s F{\\sub L} = 4/3 * b * a{\\sub u} * k{\\sub ZL} * %s{\\f2 t}{\\sub Q}  "
                        "{\\f2 \xC2\xA3} 0,8 * b{\\sub z} * l{\\sub z} * %s{\\f2 s}{\\sub Ds}",
                        zul.c_str(), zul.c_str(), zul.c_str()));
    Paragraph(0, Format("   %s F{\\sub L} = %.2lf kN", zul.c_str(), SupportValue(c.set, "m_f_ZulFL")));
    EmptyParagraphs(1);
    TenonAllowed(c, "F{\\sub L}", SupportValue(c.set, "m_f_ZulFL"), "die Auslastung des Zapfenloches",
                 "rel_Loch");
    EmptyParagraphs(2);
    Paragraph(-4, TF("%s:", T("Nachweis des Zapfens").c_str()));
    TenonGoverning(c, "LFZ", "%s: %i");
    // The distance of the tenon from the underside of the supported beam.
    const ZVHANDLE input = m_w.InputElement();
    const double ao = SupportValue(input, "Zapfen_ao");
    const double d = m_w.Member(0).h - SupportValue(input, "Zapfen_h") - ao;
    const auto handbook = [&](const char* title) {
        Paragraph(0, T(title));
        EmptyParagraphs(1);
        Paragraph(0, TF("%s:", T("Beiwerte").c_str()));
    };
    const char* const tail = "  {\\f2 \xC2\xA3} 0,8 * b * l{\\sub z} * %s{\\f2 s}{\\sub Ds}";
    // the tenon's proof with the factor of its case (k_Z centred, k_V off-centre)
    const auto proof = [&](const char* k) {
        EmptyParagraphs(1);
        Paragraph(0, TF("%s:", T("Nachweis").c_str()));
        Paragraph(
            0, Format((std::string("   %s Q = 2/3 * b * h{\\sub Z} * ") + k + " * %s{\\f2 t}{\\sub Q}" + tail)
                          .c_str(),
                      zul.c_str(), zul.c_str(), zul.c_str()));
    };
    if (ao == d) {
        handbook("Zapfen mittig, Berechnung nach 'Holzbau-Praxis', Bund Deutscher Zimmermeister");
        FactorLine("k{\\sub Z}", SupportValue(c.set, "m_f_KZ"));
        proof("k{\\sub Z}");
    } else if (ao > d) {
        handbook("Zapfen außermittig, Berechnung nach 'Holzbau-Praxis', Bund Deutscher Zimmermeister");
        FactorLine("k{\\sub Z}", SupportValue(c.set, "m_f_KZ"));
        FactorLine("k{\\sub A}", SupportValue(c.set, "m_f_KA"));
        FactorLine("k{\\sub U}", SupportValue(c.set, "m_f_KU"));
        FactorLine("k{\\sub V}", SupportValue(c.set, "m_f_KV"));
        proof("k{\\sub V}");
    } else {
        Paragraph(0, T("Zapfen mittig, Berechnung nach DIN 1052 T1 8.2.2.1"));
        EmptyParagraphs(1);
        FactorLine("k{\\sub A}", SupportValue(c.set, "m_f_KA"));
        Paragraph(0, Format("   %s Q = 2/3 * b * h{\\sub 1} * k{\\sub A} * %s{\\f2 t}{\\sub Q}", zul.c_str(),
                            zul.c_str()));
    }
    Paragraph(0, Format("   %s Q = %.2lf kN", zul.c_str(), SupportValue(c.set, "m_f_zulQ")));
    EmptyParagraphs(1);
    TenonAllowed(c, "Q", SupportValue(c.set, "m_f_zulQ"), "die Auslastung des Zapfens", "rel_Zapfen");
}

// The limit-state codes: the tenon, and the main beam's transverse tension where the code asks it.
void CBeamSupportOutput::TenonLimitState(STenonCase& c) {
    CAnschlussOutput& w = m_w;
    if (w.Norm == 1 || (w.Norm == 2 && w.NAD == 1)) {
        Paragraph(-4,
                  T(w.Norm == 1 ? "Berechnung nach DIN 1052 15.2" : "Berechnung nach DIN EN 1995 NAD (D)"));
        TenonGoverning(c, "LFZ", "%s: %i");
        FactorLine("k{\\sub V}", SupportValue(c.set, "m_f_KV"));
        FactorLine("k{\\sub Z}", SupportValue(c.set, "m_f_KZ"));
        Paragraph(0, Format("   l{\\sub z,ef} = %.1lf mm",
                            TenonEffectiveLength(SupportValue(w.InputElement(), "Zapfen_t"))));
        Paragraph(0, TF("%s:", T("Zapfen").c_str()));
        TenonLine(c);
        EmptyParagraphs(1);
        TenonMainBeamTension(
            c, w.Norm == 1 ? "Querzug im Hauptträger nach DIN 1052 11.1.5:"
                           : "Querzug im Hauptträger nach DIN EN 1995-1-1 8.1.4 NA.7 und NA.12.2 NA.2:");
    } else if (w.Norm == 2 || w.Norm == 3) {
        const bool sia = w.Norm == 3;
        Paragraph(-4, T(sia ? "Berechnung nach SIA 265:2003" : "Berechnung nach DIN EN 1995"));
        TenonGoverning(c, "LFZ", "%s: %i");
        // the tenon taken as a notched beam end (EN 1995-1-1, 6.5.2), h_ef = h_o + h_Z as the
        // calculation takes it under both codes
        const ZVHANDLE input = w.InputElement();
        const double hef = std::min(w.Member(0).h.GetValue(),
                                    SupportValue(input, "Zapfen_ao") + SupportValue(input, "Zapfen_h"));
        Paragraph(0, Format("   h{\\sub ef} = %.1lf mm", 10 * hef));
        FactorLine("k{\\sub n}", w.Member(0).Art == "BS" ? 6.5 : 5.0);
        // The notch factor the resistance was computed with (the engine keeps it with k_V).
        FactorLine("k{\\sub v}", SupportValue(c.set, "m_f_KV"));
        Paragraph(0, "Zapfen:");
        TenonLine(c);
        // The calculation verifies the main beam's transverse tension at the mortise under these
        // codes too, and its verdict counts it: the document shows it in the same form.
        EmptyParagraphs(1);
        TenonMainBeamTension(c, sia ? "Querzug im Hauptträger am Zapfenloch:"
                                    : "Querzug im Hauptträger nach DIN EN 1995-1-1 8.1.4:");
    }
}

// The main beam's net section, its stress and its shear, each from its governing case when only
// those are written.
void CBeamSupportOutput::TenonMainBeam(ZVHANDLE set) {
    const ZVHANDLE lf0 = SupportSet(m_base, 0);
    EmptyParagraphs(2);
    Paragraph(-4, TF("%s:", T("Nachweis des Hauptträgers").c_str()));
    const ZVHANDLE beam = m_governing ? SupportSet(m_base, ZVDOM_GetInt(lf0, "LFHS")) : set;
    TableBegin({5.0, 1.5, 0.5, 1.5, 1.25});
    RowFormat(0);
    const std::array<std::array<const char*, 5>, 4> rows = {
        {{"Nettoquerschnitt", "A\\sub n", "Netto_A", "@1", "\\ql cm²"},
         {"Nettoträgheitsmoment", "I\\sub n", "Netto_I", "@1", "\\ql cm\\super 4"},
         {"Nettowiderstandsmoment", "W\\sub n", "Netto_W", "@1", "\\ql cm³"},
         {"Schubquerschnitt", "A\\sub V,n", "m_f_QFlaeche", "@2", "\\ql cm²"}}};
    for (const auto& r : rows) {
        Cell("\\ql " + T(r[0]) + ":");
        Cell(r[1]);
        Cell("\\qc =");
        NumberCell(r[3], SupportValue(beam, r[2]));
        Cell(r[4]);
    }
    TableEnd();
    EmptyParagraphs(1);
    const ZVHANDLE shear = m_governing ? SupportSet(m_base, ZVDOM_GetInt(lf0, "LFHT")) : set;
    NetSectionChecks({beam, "rel_Sigma", ZVDOM_GetInt(lf0, "LFHS")},
                     {shear, "rel_Schub", ZVDOM_GetInt(lf0, "LFHT")}, "des Hauptträgers");
    EmptyParagraphs(1);
    Paragraph(0,
              T("Hinweis: Der Nachweis der Torsion im Hauptträger aufgrund der exzentrischen Lasteinleitung "
                "wird nicht geführt."));
    EmptyParagraphs(1);
}

void CBeamSupportOutput::Tenon() {
    const int count = BoundedLoadCaseCount(static_cast<int>(ZVDOM_GetInt(m_base, "maxLF")));
    for (int n = 1; n <= (m_governing ? std::min(count, 1) : count); ++n) {
        STenonCase c{SupportSet(m_base, n), n};
        if (n == 1) Paragraph(-2, TF("%s:", T("Nachweis").c_str()));
        if (!m_governing) Paragraph(-3, TF("%s %i", T("Lastfall").c_str(), n));
        if (ZVDOM_GetInt(c.set, "HZ") >= 10)
            Paragraph(
                0, T("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T1 5.1.6 erhöht."));
        if (m_keys.keinKCR == 1) Paragraph(0, T(kNoCrackFactor));
        EmptyParagraphs(1);
        if (m_w.Norm == 0)
            TenonOldCode(c);
        else
            TenonLimitState(c);
        TenonMainBeam(c.set);
    }
}
