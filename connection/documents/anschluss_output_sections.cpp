// The sections that several connection documents share: the description of a fastener
// group, the system sketch, the load pictures, the layout plan of a group with fasteners
// left out, the table of internal forces, the verification headline and the steel rows.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "connection/pemo/connection_types.h"
#include "framework/helpers/color_scheme.h"
#include "framework/helpers/format_signature.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

constexpr std::array<const char*, 3> kDowelGrades = {"S235", "S275", "S355"};
constexpr std::array<const char*, 6> kBoltClasses = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
constexpr std::array<const char*, 2> kRebarClasses = {"BSt420", "BSt500"};

// The entry of a fixed list; empty outside it (a damaged index prints nothing).
template <std::size_t N>
std::string Entry(const std::array<const char*, N>& list, int index) {
    return index >= 0 && index < static_cast<int>(N) ? list[static_cast<std::size_t>(index)] : "";
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The six cells of a value row: empty first cell, label, symbol, "=", value cell, unit.
void ValueRow(const std::string& label, const std::string& symbol, double value, const char* format,
              const std::string& unit) {
    Cell("");
    Cell(TF("\\ql %s:", T(label).c_str()));
    Cell(symbol);
    Cell("=");
    NumberCell(format, value);
    Cell(unit);
}

struct SLoadKeys {
    std::array<const char*, 6> native;
    std::array<const char*, 6> other;
};

// The load values that decide whether a load case gets a picture, by kind 1 to 6.
constexpr std::array<SLoadKeys, 6> kLoadPictureKeys = {{
    {{"N_Fi", "Q_Fi"}, {"N", "Q"}},
    {{"Az", "Nb", "Qz", "My"}, {"A", "N", "Q", "M"}},
    {{"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"}, {"N", "Q", "M", "Nk", "Qk"}},
    {{"N_Fu", "Q_Fu", "M_Fu"}, {"N", "Q", "M"}},
    {{"Ax", "Ay", "Az", "Mx", "My", "Mz"}, {"Ax", "Ay", "Az", "Mx", "My", "Mz"}},
    {{"N_A", "Q_A", "M_A", "A_A", "A_Ah"}, {"N", "Q", "M", "Av", "Ah"}},
}};

// The fastener's kind row; with label its label cell first.
void FastenerKindRow(CVerbind& g, bool verification, int task, bool label) {
    const std::string type = g.TypeText();
    const std::string diameter = g.DiameterText();
    if (label) Cell(TF("\\ql %s:", T("Verbindungsmittel").c_str()));
    if (g.IsConnector()) {
        Cell(TF("\\ql %s %s", T("Dübel bes. Bauart").c_str(), type.c_str()));
    } else if (g.IsGluedIn()) {
        Cell(TF("\\ql %s %s", T(type == "Gewindebolzen" ? "Eingeklebte" : "Eingeklebter").c_str(),
                type.c_str()));
    } else if (g.IsNail()) {
        const std::string kind = T(g.m_nPredrilled ? "Vorgeb. Nägel" : "Nicht vorgeb. Nägel");
        if (verification || task != 2)
            Cell(TF("\\ql %s %s", kind.c_str(), diameter.c_str()));
        else
            Cell(TF("\\ql %s", kind.c_str()));
    } else if (g.IsScrew()) {
        Cell(TF("\\ql %s %s", type.c_str(), T(g.m_nPredrilled ? "(vorgeb.)" : "(nicht vorgeb.)").c_str()));
    } else {
        Cell(TF("\\ql %s", type.c_str()));
    }
    EmptyCells(4);
}

// The diameter row, unless the diameter is being designed; nails show theirs in the kind row.
void FastenerDiameterRow(CVerbind& g, bool verification, int task) {
    const std::string type = g.TypeText();
    const std::string diameter = g.DiameterText();
    if ((verification || task != 2) && !g.IsNail()) {
        Cell("");
        Cell(TF("\\ql %s:", T(g.IsSquareConnector() ? "Seitenlänge" : "Durchmesser").c_str()));
        Cell("\\ql d");
        Cell("=");
        if (g.IsBolt() || g.IsFittedBolt() || Has(type, "Gewindebolzen") ||
            (g.IsScrew() && type != "Allgemeine Schrauben")) {
            Cell(diameter);
            Cell("");
        } else {
            Cell(diameter.size() > 3 ? diameter.substr(0, diameter.size() - 3) : std::string());
            Cell("\\ql mm");
        }
    }
}

// The steel grade or strength class rows, with the washer of bolts and connectors where they
// are verified, and the bonded length of glued-in rods.
void FastenerStrengthRows(CVerbind& g, bool verification, int task) {
    const std::string type = g.TypeText();
    auto washerRow = [&] {
        std::string washer, second;
        float f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0;
        g.GetBoltGeometry(&washer, &second, &f1, &f2, &f3, &f4, &f5);
        Cell("");
        Cell(TF("\\ql %s:", T("min. Scheibendurchmesser").c_str()));
        Cell("\\ql d{\\sub s}");
        Cell("=");
        Cell(Format("\\qr %s", washer.c_str()));
        Cell("\\ql mm");
    };
    const int grade = g.m_nSteelGrade;
    if (g.IsDowel()) {
        Cell("");
        Cell(TF(grade > 0 ? "\\ql \\cf6 %s: %s" : "\\ql %s: %s", T("Stahlsorte").c_str(),
                Entry(kDowelGrades, grade).c_str()));
        EmptyCells(4);
    } else if (g.IsBolt() || g.IsFittedBolt()) {
        Cell("");
        Cell(TF(grade > 1 ? "\\ql \\cf6 %s %s" : "\\ql %s %s", T("Festigkeitsklasse").c_str(),
                Entry(kBoltClasses, grade).c_str()));
        EmptyCells(4);
        if (verification && !g.IsSteelMember1()) washerRow();
    } else if (g.IsConnector()) {
        Cell("");
        Cell(TF("\\ql %s", T("Festigkeit Sicherungsbolzen").c_str()));
        Cell(Format("\\ql %s", Entry(kBoltClasses, grade).c_str()));
        if (verification || task != 2) {
            EmptyCells(3);
            Cell("");
            Cell(TF("\\ql %s", T("Durchm. Sicherungsbolzen").c_str()));
            Cell(Format("\\ql %s", g.ConnectorBoltText().c_str()));
            if (verification) {
                EmptyCells(3);
                washerRow();
            } else {
                EmptyCells(3);
            }
        } else {
            EmptyCells(3);
        }
    } else if (g.IsGluedIn()) {
        Cell("");
        if (Has(type, "Gewindebolzen"))
            Cell(TF(grade > 1 ? "\\ql \\cf6 %s %s" : "\\ql %s %s", T("Festigkeitsklasse").c_str(),
                    Entry(kBoltClasses, grade).c_str()));
        else
            Cell(TF("\\ql %s %s", T("Festigkeitsklasse").c_str(), Entry(kRebarClasses, grade).c_str()));
        EmptyCells(4);
        Cell("");
        Cell(TF("\\ql %s", T("Einklebelänge").c_str()));
        Cell("\\ql l\\sub a,d");
        Cell("\\qc =");
        Cell(Format("%.2lf", g.lad.GetValue()));
        Cell("\\ql cm");
    }
}

// The washer's thickness and edge lengths where the group has one.
void FastenerWasherRows(const CVerbind& g) {
    if (g.m_nWasher == 1) {
        Cell(TF("\\ql %s", T("Unterlegscheibe").c_str()));
        Cell(TF("\\ql %s", T("Dicke").c_str()));
        Cell("\\ql d");
        Cell("=");
        NumberCell("@1", g.usd.GetValue());
        Cell("\\ql cm");
        Cell("");
        Cell(TF("\\ql %s", T("Kantenlängen").c_str()));
        Cell("\\ql l");
        Cell("=");
        NumberCell("@1", g.usb.GetValue());
        Cell("\\ql cm");
    }
}

}  // namespace

void CAnschlussOutput::InsertGeometryPicture(int item, int utilisationSwitch, double height, double width) {
    InsertPicture("ZarnGeomGraf.emf", InputElement(), LoadsElement(), ResultElement(), 1, 1, 0,
                  utilisationSwitch, item, 0, width, height, false);
}

void CAnschlussOutput::InsertLoadPictures(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, int item,
                                          int loadCaseCount, int kind, double width, double height) {
    const int count = BoundedLoadCaseCount(loadCaseCount);
    for (int n = 1; n <= count; ++n) {
        if (kind >= 1 && kind <= static_cast<int>(kLoadPictureKeys.size())) {
            const ZVHANDLE load = ZVDOM_FindFirstChild(loads, Format("lasten_%d", n - 1));
            const SLoadKeys& keys = kLoadPictureKeys[static_cast<std::size_t>(kind - 1)];
            bool loaded = false;
            for (const char* key : IsNative() ? keys.native : keys.other)
                if (key && std::fabs(ZVDOM_GetDouble(load, key)) >= 0.001) loaded = true;
            if (!loaded) continue;
        }
        // a type whose load cases are the input's list "Lasten" numbers their pictures from 0
        const SConnectionType* type = ConnectionTypeOf(ModuleName());
        const int index = type != nullptr && type->loads == EConnectionLoads::LastenOfInput ? n - 1 : n;
        const std::string& message = GetMessage(111);
        const std::string lead = Format(FittingTranslation("Lastfall %i: ", message).c_str(), n);
        Paragraph(0, lead);
        InsertPicture("ZarnLastGraf.emf", input, loads, result, index, 0, 1, 0, item, 0, width, height,
                      false);
    }
    if (count < loadCaseCount) OmittedLoadCasesNote(count);
}

void CAnschlussOutput::InsertLayoutPicture(int group) {
    if (!m_pGraph2D) {
        Cell("\\ql [" + T("Bild nicht verfügbar") + ": ZarnLayoutGraf.emf]");
        return;
    }
    CVerbind& g = Group(group);
    const double aup = g.aup.GetValue(), aus = g.aus.GetValue(), arp = g.arp.GetValue();
    const int rows = std::clamp(g.AnzS, 0, CVerbind::kMaxPerDirection);
    const int along = std::clamp(g.AnzF, 0, CVerbind::kMaxPerDirection);
    CPlotarin2D& graph = *m_pGraph2D;
    graph.Clear();
    graph.SetPen(0xC0C0C0, 0, 0, FALSE);
    const double length = aup * (along + 1);
    for (int i = 0; i < rows; ++i) {
        const double y = (i - (rows - 1) / 2.0) * aus;
        graph.DrawLine(0, y, length, y);
    }
    const double top = (rows - 1) * aus / 2 + aus, bottom = -top;
    for (int j = 1; j <= along; ++j) graph.DrawLine(j * aup, top, j * aup, bottom);

    g.SetVersatz(0);
    g.SetPosition(aup - arp, 0, 0, true, true);
    g.DrawLayout(m_pGraph2D, static_cast<int>(theColorTable[2]));
    g.CalcCentroid();

    graph.SetPen(0x4040C0, 0, 0, FALSE);
    const double x = g.m_dCentroidX + aup - arp, y = g.m_dCentroidY;
    graph.DrawLine(x - 1, y - 1, x + 1, y + 1);
    graph.DrawLine(x - 1, y + 1, x + 1, y - 1);
    graph.SetExtents(0, bottom, length, top);
    ExportAndInsert("ZarnLayoutGraf.emf", 4.5, 5.0, true);
}

void CAnschlussOutput::RtfFastenerDescription(int group, double groupDistance, BOOL bLabel,
                                              BOOL bEdgeDistance, BOOL bYZ) {
    CVerbind& g = Group(group);
    const bool verification = IsVerification();
    const int task = GroupTask(group);
    // 1.-3.
    FastenerKindRow(g, verification, task, bLabel);
    FastenerDiameterRow(g, verification, task);
    FastenerStrengthRows(g, verification, task);
    // 4. arrangement rows
    if (g.m_nLayout == 1) {
        ValueRow("Radius des Dübelkreises", "\\ql r", g.Radius.GetValue(), "@1", "\\ql cm");
        if (verification || task != 1) {
            ValueRow("Anzahl der Dübel", "\\ql n", g.AnzF, "@0", "");
        }
    } else {
        if (groupDistance > 0) ValueRow("Abstand der Gruppen", "\\ql a", groupDistance, "@1", "\\ql cm");
        const bool allActive = std::count(g.m_ActiveMask.begin(), g.m_ActiveMask.end(), true) ==
                               static_cast<std::ptrdiff_t>(g.m_ActiveMask.size());
        if ((verification || task != 1) && allActive) {
            ValueRow(bYZ ? "Anzahl in y-Richtung" : "Anzahl par. Faser", "\\ql n\\sub p", g.AnzF, "@0", "");
            ValueRow(bYZ ? "Anzahl in z-Richtung" : "Anzahl senkr. Faser", "\\ql n\\sub s", g.AnzS, "@0", "");
        }
        if (verification || task != 0) {
            Cell("");
            Cell(TF("\\ql %s:", T("Abstände").c_str()));
            EmptyCells(4);
            ValueRow(bYZ ? "- untereinander in y-Richtung" : "- untereinander par. Faser", "\\ql a\\sub 1",
                     g.aup.GetValue(), "@1", "\\ql cm");
            ValueRow(bYZ ? " -untereinander in z-Richtung" : "- untereinander senkr. Faser", "\\ql a\\sub 2",
                     g.aus.GetValue(), "@1", "\\ql cm");
            if (bEdgeDistance)
                ValueRow("- zum Rand par. Faser", "\\ql a\\sub 1,t", g.arp.GetValue(), "@1", "\\ql cm");
            if (g.IsSteelMember2())
                ValueRow("- Stahlblechrand par. Faser", "\\ql a\\sub br", g.abr.GetValue(), "@1", "\\ql cm");
            if (g.m_nLayout == 2) {
                Cell("");
                Cell(TF("\\ql %s", T("Reihen um a{\\sub 1}/2 versetzt").c_str()));
                EmptyCells(4);
            }
            if (!allActive) {
                Cell(TF("\\ql %s", T("Gruppenlayout:").c_str()));
                InsertLayoutPicture(group);
                EmptyCells(4);
            }
        }
    }

    // 5.
    FastenerWasherRows(g);
}

void CAnschlussOutput::RtfLoadsHeading(const std::string& heading) {
    if (WriteAnnotation(3)) EmptyParagraphs(1);
    Paragraph(-3, heading);
    if (Norm == 0) {
        TableBegin({1.0, 6.0});
        RowFormat(0);
        const std::pair<const char*, const char*> legend[] = {
            {"\\qc H", "Lastfall H"},
            {"\\qc HZ", "Lastfall HZ"},
            {"\\qc HZS", "Lastfall HZ, waagerechte Stoßlast"},
            {"\\qc HZE", "Lastfall HZ, Erdbebenlast"},
            {"\\qc HZM", "Lastfall HZ, Montage/Transport"},
        };
        for (const auto& [code, text] : legend) {
            Cell(code);
            Cell(TF("\\ql %s", T(text).c_str()));
        }
        EmptyCells(2);
        TableEnd();
    }
}

void CAnschlussOutput::RtfInternalForces(BOOL bZeroMoment, const std::string& heading) {
    RtfLoadsHeading(heading);
    if (Norm == 0) {
        TableBegin({1.0, 2.0, 2.0, 2.0, 1.0});
        RowFormat(1);
        Cell(TF("\\qc %s", T("LF").c_str()));
        Cell("\\qc N");
        Cell("\\qc V");
        Cell("\\qc M");
        Cell("\\qc H/HZ");
    } else {
        TableBegin({1.0, 2.0, 2.0, 2.0, 4.0});
        RowFormat(1);
        Cell(TF("\\qc %s", T("LF").c_str()));
        Cell("\\qc Nd");
        Cell("\\qc Vd");
        Cell("\\qc Md");
        Cell(TF("\\qc %s", T(Norm == 3 ? "Lastfallart" : "Einwirkungsdauer").c_str()));
    }
    RowFormat(0);
    const int count = BoundedLoadCaseCount(static_cast<int>(ZVDOM_GetInt(ResultElement(), "maxLF")));
    for (int i = 0; i < count; ++i) {
        const ZVHANDLE load = ZVDOM_FindFirstChild(LoadsElement(), Format("lasten_%d", i));
        if (!load) continue;
        const bool native = IsNative();
        const double n = ZVDOM_GetDouble(load, native ? "Nb" : "N");
        const double v = ZVDOM_GetDouble(load, native ? "Qz" : "Q");
        const double m = ZVDOM_GetDouble(load, native ? "My" : "M");
        int kind = static_cast<int>(ZVDOM_GetInt(load, native ? "HZ" : "kled"));
        if (Norm != 0 && kind > 9) kind = 1;
        if (n == 0 && v == 0 && m == 0) break;
        Cell(Format("\\qc %i", i + 1));
        Cell(Format("\\qc %.2lf kN", n));
        Cell(Format("\\qc %.2lf kN", v));
        Cell(bZeroMoment ? std::string("\\qc 0.00 kNm") : Format("\\qc %.2lf kNm", m));
        RtfLoadDuration(kind);
    }
    TableEnd();
    EmptyParagraphs(1);
}

void CAnschlussOutput::RtfInputHeading() {
    WriteAnnotation(1);
    Paragraph(-2, T("Eingabedaten"));
    Paragraph(-3, TF("%s:", T("Geometrie und Art der Berechnung").c_str()));
    EmptyParagraphs(1);
}

void CAnschlussOutput::RtfGroupHeading(int g, double eccentricityMoment) {
    if (g == 0) {
        Paragraph(0, TF("- %s:", T("gelenkige Gruppe").c_str()));
        EmptyParagraphs(1);
        return;
    }
    EmptyParagraphs(1);
    Paragraph(0, TF("- %s:", T("biegesteife Gruppe").c_str()));
    EmptyParagraphs(1);
    Paragraph(0, TF("%s: M{\\sub d} = %.2lf kNm", T("Exzentrizitätsmoment").c_str(), eccentricityMoment));
    EmptyParagraphs(1);
}

void CAnschlussOutput::RtfDesignedSpacings(ZVHANDLE group, bool exceeded) {
    Paragraph(0, TF("%s:", T(exceeded ? "Max. mögliche Abstände" : "Erforderliche Abstände").c_str()));
    if (ZVDOM_GetInt(group, "AnzF") > 1)
        Paragraph(0, TF(" - %s: a{\\sub 1} = %.1lf cm", T("untereinander parallel zur Faser").c_str(),
                        ZVDOM_GetDouble(group, "aup")));
    Paragraph(0, TF(" - %s: a{\\sub 1,t} = %.1lf cm", T("zum Rand parallel zur Faser").c_str(),
                    ZVDOM_GetDouble(group, "arp")));
    if (ZVDOM_GetInt(group, "AnzS") > 1)
        Paragraph(0, TF(" - %s: a{\\sub 2} = %.1lf cm", T("untereinander senkrecht zur Faser").c_str(),
                        ZVDOM_GetDouble(group, "aus")));
}

void CAnschlussOutput::RtfDesignedNumbers(ZVHANDLE group, bool exceeded) {
    Paragraph(0, TF("%s: \r\n", T(exceeded ? "Max. mögliche Anzahl" : "Erforderliche Anzahl").c_str()));
    Paragraph(0, TF(" - %s: n{\\sub p} = %i", T("parallel zur Faser").c_str(),
                    static_cast<int>(ZVDOM_GetInt(group, "AnzF"))));
    Paragraph(0, TF(" - %s: n{\\sub s} = %i", T("senkrecht zur Faser").c_str(),
                    static_cast<int>(ZVDOM_GetInt(group, "AnzS"))));
}

void CAnschlussOutput::RtfLoadCaseNotes(ZVHANDLE load, ZVHANDLE switches) const {
    if (load != 0 && ZVDOM_GetInt(load, IsNative() ? "HZ" : "kled") >= 10)
        Paragraph(0,
                  T("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 "
                    "T1 5.1.6 erhöht."));
    if (ZVDOM_GetInt(switches, "keinKCR") == 1)
        Paragraph(0,
                  T("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                    "berücksichtigt."));
}

void CAnschlussOutput::RtfVerificationHeadline() {
    static constexpr const char* kAnnexes[] = {
        "Nachweis nach EN 1995-1-1:",         "Nachweis nach DIN EN 1995-1-1 NA (DE):",
        "Nachweis nach EN 1995-1-1 NA (GB):", "Nachweis nach EN 1995-1-1 NA (F):",
        "Nachweis nach EN 1995-1-1 NA (PL):", "Nachweis nach EN 1995-1-1 NA (IT):",
        "Nachweis nach EN 1995-1-1 NA (CZ):", "Nachweis nach EN 1995-1-1 NA (RO):",
    };
    if (Norm == 1)
        Paragraph(-2, T("Nachweis nach DIN 1052:"));
    else if (Norm == 2 && NAD >= 0 && NAD < static_cast<int>(std::size(kAnnexes)))
        Paragraph(-2, T(kAnnexes[NAD]));
}

void CAnschlussOutput::RtfSteelBoltAndWeldLines(const std::string& steelA, const std::string& steelB) {
    RtfSteelValues(steelB);
    if (steelA == steelB) return;
    RtfSteelValues(steelA);
    if (Norm != 0) return;
    const std::tuple<const char*, const char*, double> rows[] = {
        {"Schraubenbolzen LF H+HZ", "\\ql %s{\\f2 s}\\sub Z", 112},
        {"Schweißnaht Lastfall H", "\\ql %s{\\f2 s}", 135},
        {"Schweißnaht Lastfall HZ", "\\ql %s{\\f2 s}", 150},
    };
    for (const auto& [label, symbol, value] : rows) {
        Cell("");
        Cell(TF("\\ql %s", T(label).c_str()));
        Cell(Format(symbol, T("zul.").c_str()));
        Cell("=");
        NumberCell("@0", value);
        Cell("MN/m²");
    }
    EmptyCells(6);
}
