// The slotted-in steel plate's calculation document: per load case and fastener group the group
// forces, the design results and the fastener table with the net sections of plate and timber,
// the weld at the end plate, the notes on what the calculation leaves out, and the charts; and
// its input-data chapter.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h5.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "framework/helpers/string_path_helpers.h"
#include "platform/velbrack/kernel/statics.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

constexpr int kSlottedGoverningOnly = 8;

// What the slotted plate's writer reads once per document.
struct SSlotted {
    ZVHANDLE anschluss = 0, blech = 0, resultBase = 0;
    bool verify = true;
    int task = 0;
    int system = 0;
    bool twoPlates = false;
    bool hinged = false;
    bool governing = false;
    int mittig = 0;
    bool inVM = false;
    double abstand = 0;
    double tp = 0, hp = 0;
};

SSlotted ReadSlotted(CAnschlussOutput& o) {
    SSlotted s;
    const ZVHANDLE input = o.InputElement();
    s.anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    s.blech = ZVDOM_FindFirstChild(input, "blech");
    const SSlottedKeys keys = ReadSlottedKeys(s.anschluss, o.IsNative());
    s.verify = keys.verify;
    s.task = keys.bemAuf;
    s.system = keys.system;
    s.twoPlates = keys.twoPlates;
    s.hinged = keys.hinged;
    s.mittig = keys.mittig;
    s.inVM = keys.inVM;
    s.abstand = keys.abstand;
    s.tp = ZVDOM_GetDouble(s.blech, "b");
    s.hp = ZVDOM_GetDouble(s.blech, "h");
    s.resultBase = o.IsNative() ? o.ResultElement() : ZVDOM_FindFirstChild(o.ResultElement(), "all");
    s.governing = !o.IsNative() || (ZVDOM_GetInt(input, "Ausgabe") & kSlottedGoverningOnly) != 0;
    return s;
}

ZVHANDLE SlottedChild(ZVHANDLE parent, const std::string& name) {
    return ZVDOM_FindFirstChild(parent, name);
}

// The lever arm from the end plate to the middle of the group's fasteners (cm).
double LeverArm(const SSlotted& s, const CVerbind& v) {
    if (s.system != 1) return 0;
    double e = ZVDOM_GetDouble(s.blech, "a") * 0.1 + v.arp.GetValue() + (v.AnzF - 1) * v.aup.GetValue() * 0.5;
    if (!s.hinged) e += 0.5 * s.abstand;
    return e;
}

// The plate's distance from the middle of the member's depth (cm).
double PlateEccentricity(const SSlotted& s, double h) {
    if (s.mittig == 0) return 0;
    return (s.mittig == 1 ? 1.0 : -1.0) * (h - s.hp / 10) / 2;
}

bool RigidGroup(const SSlotted& s, int g) {
    return !s.hinged && (s.system != 2 || g == 1);
}

// Whether the force the calculation gives a group is that of its most loaded fastener: a group
// that takes a moment shares it out by the fasteners' distances; one that takes none carries the
// resultant of its forces as a whole.
bool ForceOfOneFastener(CAnschlussOutput& o, const SSlotted& s, ZVHANDLE load, ZVHANDLE group, int g) {
    if (RigidGroup(s, g)) return false;
    const bool native = o.IsNative();
    const double n = ZVDOM_GetDouble(load, native ? "Nb" : "N");
    const double q = ZVDOM_GetDouble(load, native ? "Qz" : "Q");
    double m =
        ZVDOM_GetDouble(load, native ? "My" : "M") + n * PlateEccentricity(s, o.Member(0).h.GetValue()) / 100;
    if (s.inVM) m += q * LeverArm(s, o.Group(0)) / 100;
    // beside the hinged group, the other takes the shear over the distance between them
    if (s.system == 2 && g == 1) m += ZVDOM_GetDouble(group, "exM");
    return m != 0;
}

// The group force rows: the effective shear, the angle and the force of a rigid group; the force
// of the group, or of its most loaded fastener when it takes a moment, otherwise.
void GroupForceRows(CAnschlussOutput& o, const SSlotted& s, ZVHANDLE load, ZVHANDLE group, int g) {
    const bool rigidGroup = RigidGroup(s, g);
    TableBegin({7.5, 1.5, 0.5, 1.5, 1.25});
    RowFormat(0);
    const auto row = [](const char* label, const std::string& symbol, double value, const char* unit) {
        Cell(TF("\\ql %s:", T(label).c_str()));
        Cell(symbol);
        Cell("\\qc =");
        NumberCell("@2", value);
        Cell(unit);
    };
    const bool old = o.Norm == 0;
    row("Effektive Querkraft", TF("\\ql %s %s", T("eff.").c_str(), old ? "Q" : "V{\\sub d}"),
        ZVDOM_GetDouble(group, "effQ"), "\\ql kN");
    if (rigidGroup) row("Kraft-Faser-Winkel", "\\ql \\f2 a", ZVDOM_GetDouble(group, "KFW2"), "\\ql °");
    row(ForceOfOneFastener(o, s, load, group, g) ? "max. Kraft im Verbindungsmittel" : "Kraft je Gruppe",
        old ? TF("\\ql %s", T("vorh. F").c_str()) : std::string("\\ql F{\\sub d}"),
        ZVDOM_GetDouble(group, "vorhF"), "\\ql kN");
    TableEnd();
    EmptyParagraphs(1);
}

// The design result lines of a group (only when designing).
void DesignLines(const SSlotted& s, ZVHANDLE group) {
    const double gov = ZVDOM_GetDouble(group, "relF");
    if (s.task == 0) {
        CAnschlussOutput::RtfDesignedSpacings(group, gov > 1.0);
    } else if (s.task == 1) {
        CAnschlussOutput::RtfDesignedNumbers(group, gov > 1.0);
    } else if (gov > 1.0) {
        // the slotted plate prints neither the diameter nor the securing bolt
        Paragraph(0, T("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
    }
    EmptyParagraphs(1);
}

// The fastener table: the fasteners and the plate's net section in the first row, the timber's
// beside the plates in the second.
void FastenerTable(CAnschlussOutput& o, const SSlotted& s, CVerbind& v, ZVHANDLE group) {
    int index = v.m_nDiameter;
    if (!s.verify && s.task == 2) index = static_cast<int>(ZVDOM_GetInt(group, "Durchm"));
    const std::string diameter = index >= 0 && index < static_cast<int>(v.m_Diameters.size())
                                     ? v.m_Diameters[static_cast<std::size_t>(index)]
                                     : std::string();
    o.RtfFastenerTableHeader(true, -10, "H5");
    RowFormat(0);
    const double relF = ZVDOM_GetDouble(group, "relF");
    const double nef = ZVDOM_GetDouble(group, "AnzEffF") * ZVDOM_GetDouble(group, "AnzEffS");
    // code 0: one bolt or fitted bolt may carry at most half of its capacity
    const bool oneBolt = o.Norm == 0 && (v.IsFittedBolt() || v.IsBolt() || v.IsGluedIn()) &&
                         v.m_dEffAlong * v.m_dEffAcross < 2.0 && relF > 0.5;
    Cell("\\qc " + diameter);
    Cell(Format("\\qc %.2lf", nef));
    Cell(Format("\\qc %.2lf", ZVDOM_GetDouble(group, "Rd")));
    const double shown = std::fabs(relF);
    Cell(oneBolt || !(relF <= 1.0) ? Format("\\qc \\cf6 %.3lf", shown) : Format("\\qc %.3lf", shown));
    Cell(Format("\\qc %.2lf", s.tp / 10));
    for (const char* key : {"A_Mitte", "I_Mitte", "W_Mitte"})
        Cell(Format("\\qc %.1lf", ZVDOM_GetDouble(group, key)));
    o.RtfUtilisationCell(std::fabs(ZVDOM_GetDouble(group, "rel_Sigma1")), 1.0);
    o.RtfUtilisationCell(std::fabs(ZVDOM_GetDouble(group, "rel_Schub1")), 1.0);
    const double plates = s.twoPlates ? 2 : 1;
    EmptyCells(4);
    Cell(Format("\\qc %.1lf", o.Member(0).b.GetValue() - plates * s.tp / 10));
    for (const char* key : {"A_Seite", "I_Seite", "W_Seite"})
        Cell(Format("\\qc %.1lf", ZVDOM_GetDouble(group, key)));
    o.RtfUtilisationCell(std::fabs(ZVDOM_GetDouble(group, "rel_Sigma0")), 1.0);
    o.RtfUtilisationCell(std::fabs(ZVDOM_GetDouble(group, "rel_Schub0")), 1.0);
    TableEnd();
    FastenerResistanceLines(group, o.Norm);
    for (const char* key : {"relF", "rel_Sigma1", "rel_Schub1", "rel_Sigma0", "rel_Schub0"})
        ExceededSentence(T(ExceededCheckName(key)), std::fabs(ZVDOM_GetDouble(group, key)));
    if (oneBolt) {
        EmptyParagraphs(1);
        Paragraph(0,
                  T(v.IsBolt()
                        ? "Anschluss mit nur einem Bolzen nicht möglich, da Auslastung größer als 50%!"
                        : "Anschluss mit nur einem Passbolzen nicht möglich, da Auslastung größer als 50%!"));
        EmptyParagraphs(1);
    }
    EmptyParagraphs(1);
}

// The weld of the plates at the end plate, with the forces it transfers.
void WeldSection(const SSlotted& s, ZVHANDLE set) {
    Paragraph(-4, T(s.twoPlates ? "Anschluss der Schlitzbleche an die Stirnplatte:"
                                : "Anschluss des Schlitzbleches an die Stirnplatte:"));
    TableBegin({7.5, 5.0});
    RowFormat(0);
    const auto label = [](const char* text) { Cell(TF("\\ql %s:", T(text).c_str())); };
    const auto value = [set](const char* format, const char* key) {
        Cell(Format(format, ZVDOM_GetDouble(set, key)));
    };
    label("Schweißnahtdicke");
    Cell(Format("\\ql a{\\sub w} = %.0lf mm", ZVDOM_GetDouble(set, "aw") * 10));
    label("Schweißnahtlänge");
    Cell(Format(s.twoPlates ? "\\ql l{\\sub w} = 4 x %.0lf mm" : "\\ql l{\\sub w} = 2 x %.0lf mm", s.hp));
    label("Spannungen");
    value("\\ql {\\f2 s}{\\sub Rand,{\\f2 ^}} = %.2lf kN/cm²", "SR");
    EmptyCells(1);
    value("\\ql {\\f2 s}{\\sub Mitte,{\\f2 ^}} = %.2lf kN/cm²", "SM");
    EmptyCells(1);
    value("\\ql {\\f2 t}{\\sub Mitte,||} = %.2lf kN/cm²", "T");
    EmptyCells(1);
    value("\\ql {\\f2 s}{\\sub Mitte,v} = %.2lf kN/cm²", "SVM");
    // the edge's comparison stress and the strength both are held against, so that the
    // utilisations below join
    if (ZVDOM_DoesAttributeExist(set, "SVR")) {
        EmptyCells(1);
        value("\\ql {\\f2 s}{\\sub Rand,v} = %.2lf kN/cm²", "SVR");
        EmptyCells(1);
        value("\\ql {\\f2 s}{\\sub w,Rd} = %.2lf kN/cm²", "zulSV");
    }
    const bool normal = ZVDOM_GetDouble(set, "zulSN") > 0;
    if (normal) {
        EmptyCells(1);
        value("\\ql {\\f2 s}{\\sub {\\f2 ^},Rd} = %.2lf kN/cm²", "zulSN");
    }
    EmptyCells(2);
    label("Auslastungen");
    Cell(Format("\\ql rel. {\\f2 s}{\\sub Rand,v} = %.3lf", std::fabs(ZVDOM_GetDouble(set, "rSR"))));
    EmptyCells(1);
    Cell(Format("\\ql rel. {\\f2 s}{\\sub Mitte,v} = %.3lf", std::fabs(ZVDOM_GetDouble(set, "rSM"))));
    TableEnd();
    // both conditions of EN 1993-1-8, 4.5.3.2(6) (eq. 4.1), the utilisation the larger
    if (normal)
        Paragraph(0,
                  "{\\f2 s}{\\sub w,Rd} = f{\\sub u} / ({\\f2 b}{\\sub w} · {\\f2 g}{\\sub M2}), "
                  "{\\f2 s}{\\sub {\\f2 ^},Rd} = 0.9 · f{\\sub u} / {\\f2 g}{\\sub M2}: rel. = "
                  "max({\\f2 s}{\\sub v} / {\\f2 s}{\\sub w,Rd}; {\\f2 s}{\\sub {\\f2 ^}} / "
                  "{\\f2 s}{\\sub {\\f2 ^},Rd}) (EN 1993-1-8, 4.5.3.2)");
    EmptyParagraphs(1);
    Paragraph(0, TF("%s:", T("Durch die Stirnplatte zu übertragende Schnittgrößen").c_str()));
    Paragraph(0, Format("\\ql N = %.2lf kN", ZVDOM_GetDouble(set, "N")));
    Paragraph(0, Format("\\ql Q = %.2lf kN", ZVDOM_GetDouble(set, "Q")));
    Paragraph(0, Format("\\ql M = %.2lf kNm", ZVDOM_GetDouble(set, "M")));
}

// The forces of group g that the effective number is taken for (the code-0 one-bolt check).
void EffectiveNumber(CAnschlussOutput& o, const SSlotted& s, ZVHANDLE load, ZVHANDLE group, int g) {
    CVerbind& v = o.Group(g);
    const bool native = o.IsNative();
    const double n = ZVDOM_GetDouble(load, native ? "Nb" : "N");
    const double q = ZVDOM_GetDouble(load, native ? "Qz" : "Q");
    const double my = ZVDOM_GetDouble(load, native ? "My" : "M");
    double m = my + n * PlateEccentricity(s, o.Member(0).h.GetValue()) / 100;
    if (s.inVM) m += q * LeverArm(s, v) / 100;
    if (!s.hinged) {
        // the pair's share of N by the lever rule, its shear as the engine gave it
        v.SetInternalForces(vlbk::LeverRule(n, q, m, s.abstand).n, ZVDOM_GetDouble(group, "effQ"), 0.0);
    } else {
        if (!s.verify) m -= my;
        v.SetInternalForces(n, q, m);
    }
    v.CalcEffectiveNumber();
}

// The governing pass prints one load case; every check's largest utilisation over all load
// cases, with the case it occurs in.
void LargestPerCheck(const SSlotted& s, int count, int groups) {
    std::vector<SCheckOfSets> checks;
    for (int g = 0; g < groups; ++g) {
        const std::string prefix = groups > 1 ? TF("%s %i, ", T("Gruppe").c_str(), g + 1) : std::string();
        const std::string child = Format("Erg_%d", g);
        checks.push_back({prefix + T("Verbindungsmittel"), child, "relF"});
        checks.push_back({prefix + T("Blech, Normalspannung"), child, "rel_Sigma1"});
        checks.push_back({prefix + T("Blech, Schub"), child, "rel_Schub1"});
        checks.push_back({prefix + T("Holz, Normalspannung"), child, "rel_Sigma0"});
        checks.push_back({prefix + T("Holz, Schub"), child, "rel_Schub0"});
    }
    if (s.system == 1) {
        checks.push_back({T("Schweißnaht, Rand"), "", "rSR"});
        checks.push_back({T("Schweißnaht, Mitte"), "", "rSM"});
    }
    LargestPerCheckTable(s.resultBase, count, checks);
    // the welds are checked, the plate they join is not
    if (s.system == 1) {
        Paragraph(0, T("Die Stirnplatte selbst und ihr Anschluss werden nicht nachgewiesen."));
        EmptyParagraphs(1);
    }
}

void ClosingNotes(const SSlotted& s, bool shear, bool normal, double mMax) {
    std::vector<std::string> items;
    if (normal && shear)
        items.push_back(T("- die zweiachsige Biegung im Nettoquerschnitt infolge der Normalkraft,"));
    if (shear) items.push_back(T("- die Torsion im Nettoquerschnitt infolge der Querkraft,"));
    if (shear && mMax > 0.0001 && s.system == 0)
        items.push_back(
            TF("- das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von %.2lf kNm.", mMax));
    if (!normal && !shear) return;
    EmptyParagraphs(1);
    Paragraph(0, T("Hinweis:"));
    if (items.empty()) {
        Paragraph(0, T("Bei der Berechnung wurde die zweiachsige Biegung im Nettoquerschnitt infolge der "
                       "Normalkraft nicht berücksichtigt."));
        return;
    }
    Paragraph(0, T("Bei der Berechnung wurden nicht berücksichtigt:"));
    // a list of things left out ends with its last item's full stop
    if (items.back().ends_with(",")) items.back().back() = '.';
    for (const std::string& item : items) Paragraph(0, item);
}

void WriteLoadCases(CAnschlussOutput& o, const SSlotted& s, int count, bool& shear, bool& normal,
                    double& mMax) {
    const bool native = o.IsNative();
    const ZVHANDLE loads = o.LoadsElement();
    for (int i = 0; i < count; ++i) {
        const ZVHANDLE load = SlottedChild(loads, Format("lasten_%d", i));
        if (ZVDOM_GetDouble(load, native ? "Qz" : "Q") != 0) shear = true;
        if (ZVDOM_GetDouble(load, native ? "Nb" : "N") != 0) normal = true;
    }
    const int groups = s.system == 2 ? 2 : 1;
    bool heading = false;
    for (int n = 1; n <= count; ++n) {
        if (!heading) {
            o.RtfVerificationHeadline();
            heading = true;
        }
        ZVHANDLE set = SlottedChild(s.resultBase, Format("LF_%d", n));
        ZVHANDLE load = SlottedChild(loads, Format("lasten_%d", n - 1));
        mMax = std::max(mMax, ZVDOM_GetDouble(SlottedChild(set, "Erg_1"), "exM"));
        for (int g = 0; g < groups; ++g) {
            ZVHANDLE group = SlottedChild(set, Format("Erg_%d", g));
            if (s.system == 2) o.RtfGroupHeading(g, mMax);
            EffectiveNumber(o, s, load, group, g);
            ZVHANDLE shownLoad = load;
            if (s.governing) {
                load = SlottedChild(loads, "lasten_0");
                set = SlottedChild(s.resultBase, "LF_0");
                group = SlottedChild(set, Format("Erg_%d", g));
                const int governing = GoverningLoadCaseOf(s.resultBase, {"Erg_0", "Erg_1"});
                shownLoad = governing > 0 ? SlottedChild(loads, Format("lasten_%d", governing - 1)) : load;
                // the results of the governing pass are those of one load case: it is named
                if (g == 0) GoverningLoadCaseNote(s.resultBase, {"Erg_0", "Erg_1"});
            } else {
                Paragraph(-3, TF("%s %i", T("Lastfall").c_str(), n));
            }
            o.RtfLoadCaseNotes(load, s.anschluss);
            GroupForceRows(o, s, shownLoad, group, g);
            if (!s.verify) DesignLines(s, group);
            FastenerTable(o, s, o.Group(g), group);
        }
        if (s.system == 1) WeldSection(s, set);
        EmptyParagraphs(1);
        mMax = std::max(mMax, ZVDOM_GetDouble(SlottedChild(set, "Erg_1"), "exM"));
        if (s.governing) break;
    }
    if (s.governing) LargestPerCheck(s, count, groups);
}

// The plates and the groups of the system.
void SystemRows(const SSlotted& s) {
    Cell(TF("\\ql %s:", T("Anzahl der Schlitzbleche").c_str()));
    Cell(s.twoPlates ? "\\ql 2" : "\\ql 1");
    Cell(TF("\\ql %s:", T("Verbindungsmittel").c_str()));
    if (s.system == 2) {
        Cell(TF("\\ql %s", T("eine gelenkige Gruppe").c_str()));
        EmptyCells(1);
        Cell(TF("\\ql %s", T(s.hinged ? "eine biegesteife Gruppe" : "zwei biegesteife Gruppen").c_str()));
    } else if (s.system == 1) {
        Cell(TF("\\ql %s", T(s.hinged ? "eine Gruppe" : "zwei Gruppen").c_str()));
    } else {
        Cell(TF("\\ql %s", T(s.hinged ? "eine Gruppe je Seite" : "zwei Gruppen je Seite").c_str()));
    }
}

// The fastener description of each group, with the old code's bearing strengths of bolts and
// dowels.
void SlottedFasteners(CAnschlussOutput& w, const SSlotted& s) {
    const int groups = s.system == 2 ? 2 : 1;
    for (int g = 0; g < groups; ++g) {
        if (s.system == 2) {
            EmptyCells(g == 0 ? 5 : 6);
            Cell(TF("\\ql %s:", T(g == 0 ? "Gelenkige Gruppe" : "Biegesteife Gruppe").c_str()));
        }
        const bool rigidGroup = !s.hinged && (s.system != 2 || g == 1);
        w.RtfFastenerDescription(g, rigidGroup ? s.abstand : -1.0, 0, 1, 0);
        const CVerbind& v = w.Group(g);
        if (w.Norm == 0 && (v.IsBolt() || v.IsFittedBolt() || v.IsDowel())) {
            w.Member(0).RtfBearingStrength(false, true, T("Seitenholz:"));
            if (s.twoPlates) w.Member(0).RtfBearingStrength(false, false, T("Mittelholz:"));
        }
    }
}

}  // namespace

BOOL CAnschlussOutput::WriteDocumentH5(BOOL bAppend, BOOL bFull) {
    const ZVHANDLE input = InputElement();
    if (!bAppend && !OpenDocument("Name=ZV-ZARN/H5%cTitel=Schlitzblech%cVersion=  %s%c%c")) return TRUE;
    ReadAnnotations(5);
    const SSlotted s = ReadSlotted(*this);
    if (!IsNative()) Paragraph(-2, PlainText(ZVDOM_GetString(input, "Name")));
    SetVerification(s.verify);
    SetGroupTask(0, s.task);
    SetGroupTask(1, s.task);
    Verfahren = IsNative() ? static_cast<int>(ZVDOM_GetInt(input, "Verfahren")) : 1;
    ReadMembers(input, kSlottedPlateMembers, -1, true);
    for (int g = 0; g < 2; ++g) {
        SetGroupMembers(g, 0, -1);
        Group(g).SetMemberSize(false, 10.0, Member(0).h.GetValue());
        SetupGroup(g, 50, 0, 0, 0, "");
    }
    if (IsNative()) EmbedVariableSheet();
    if (!bAppend && !bFull) EmptyParagraphs(1);
    WriteInputH5(bFull);
    const int count = BoundedLoadCaseCount(static_cast<int>(ZVDOM_GetInt(s.resultBase, "maxLF")));
    bool shear = false, normal = false;
    double mMax = 0;
    WriteLoadCases(*this, s, count, shear, normal, mMax);
    ClosingNotes(s, shear, normal, mMax);
    EmptyParagraphs(1);
    const bool picture = !IsNative() && ZVDOM_GetInt(input, "Grafik") != 0;
    InsertPicture("ZarnErgGraf.emf", input, LoadsElement(), ResultElement(), 0, picture ? 1 : 0, 0, 1,
                  picture ? 1 : -1, 0, 15.0, 0.0, false);
    CloseDocument(bAppend);
    return TRUE;
}

void CAnschlussOutput::WriteInputH5(BOOL bFull) {
    const ZVHANDLE input = InputElement();
    const SSlotted s = ReadSlotted(*this);
    const std::string moistureText = MoistureText(s.anschluss);
    const int options = IsNative() ? static_cast<int>(ZVDOM_GetInt(input, "Ausgabe")) & 7 : 0;
    // the rows of both groups centred in the member depth
    for (int g = 0; g < 2; ++g) {
        CVerbind& v = Group(g);
        v.ars = (Member(0).h.GetValue() - (v.AnzS - 1) * v.aus.GetValue()) / 2;
    }
    const bool diameterDesign = !s.verify && s.task == 2;
    if (bFull && (options & 4)) {
        const int keep0 = Group(0).m_nDiameter, keep1 = Group(1).m_nDiameter;
        if (diameterDesign) Group(0).m_nDiameter = Group(1).m_nDiameter = 0;
        InsertGeometryPicture(1, 0, 0.0, 15.0);
        Group(0).m_nDiameter = keep0;
        Group(1).m_nDiameter = keep1;
    }
    if (bFull) RtfInputHeading();
    TableBegin({4.75, 10.25});
    RowFormat(0);
    if (bFull) {
        Cell(TF("\\ql %s:", T("Art der Berechnung").c_str()));
        const char* kind = s.verify      ? "Nachweis"
                           : s.task == 0 ? "Bemessung der erforderlichen Abstände"
                           : s.task == 1 ? "Bemessung der erforderlichen Anzahl"
                                         : "Bemessung des erforderlichen Durchmessers";
        Cell(TF("\\ql %s", T(kind).c_str()));
        RtfCodeHeadline(true);
    }
    SystemRows(s);
    EmptyCells(2);
    if (bFull) {
        TableBegin({4.75, 4.5, 5.75});
        Member(0).RtfDescription(T("Nachzuweisendes Bauteil:"), moistureText, false, false, "");
        TableBegin({4.75, 10.25});
        EmptyCells(2);
    }
    Cell(TF("\\ql %s:", T(s.twoPlates ? "Schlitzbleche" : "Schlitzblech").c_str()));
    Cell(Format("\\ql d/h = %.1lf/%.1lf mm", s.tp, s.hp));
    EmptyCells(1);
    const std::string steel = ZVDOM_GetString(s.blech, "Mat");
    Cell("\\ql " + steel);
    TableEnd();
    EmptyParagraphs(1);
    if (bFull && WriteAnnotation(2)) EmptyParagraphs(1);
    const bool materials = bFull && (options & 1);
    if (materials) MaterialsHeading("Material", ReducedStressNote());
    MaterialTableBegin();
    if (materials) {
        RtfMaterialRows({Member(0).Mat});
        RtfSteelValues(steel);
    }
    Cell(TF("\\ql %s:", T("Verbindungsmittel").c_str()));
    SlottedFasteners(*this, s);
    TableEnd();
    EmptyParagraphs(1);
    if (bFull) {
        RtfInternalForces(s.hinged && !s.verify, T("Schnittgrößen:"));
        if (options & 2) {
            const int keep = Group(0).m_nDiameter;
            if (diameterDesign) Group(0).m_nDiameter = 0;
            InsertLoadPictures(input, LoadsElement(), ResultElement(), 1,
                               static_cast<int>(ZVDOM_GetInt(s.resultBase, "maxLF")), 0, 15.0, 0.0);
            Group(0).m_nDiameter = keep;
        }
        EmptyParagraphs(1);
    }
}
