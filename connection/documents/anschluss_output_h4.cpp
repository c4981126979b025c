// The splice plate's calculation document: the input (kind of joint, beam and plates, their
// materials, the fastener groups, the internal forces), then per load case or for the
// governing one the forces on each group, the designed values and the table of fastener and
// net-section results; the notes on what is not checked, and the results picture.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "connection/calc/splice_plate_keys.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "platform/win/format.h"

using namespace conndoc;

// The writer's state for one document.
class CSplicePlateDocument {
public:
    // The writer is held by reference and its groups are changed in place, so what Prepare and
    // DesignedValues set there outlasts this object.
    explicit CSplicePlateDocument(CAnschlussOutput& w) : w(w) {}
    BOOL Write(BOOL bAppend, BOOL bFull);

private:
    // Bits of "Ausgabe" the splice plate's writer reads.
    static constexpr int kMaterialValues = 1;
    // The options are independent bits: a value of 5 asks for material values and the geometry
    // picture, 21 for the same two with the governing set alone.
    static constexpr int kLoadPictures = 2;
    static constexpr int kGeometryPicture = 4;
    static constexpr int kGoverningOnly = 16;
    // A utilisation cell, red above 1.
    static std::string UtilisationCell(double value) {
        // The comparison uses the unrounded value, so 1.0004 turns red although it reads 1.000 to
        // three decimals; exactly 1 stays black.
        return (value > 1.0 ? "\\qc \\cf6 " : "\\qc ") + Num(value, 3);
    }

    void Prepare();
    void Input(BOOL bFull);
    void InputKind(BOOL bFull, const std::string& moisture);
    void InputMaterials(BOOL bFull);
    void InputFasteners();
    void Pass(int n, bool first);
    void GroupForces(int g, ZVHANDLE erg);
    void DesignedValues(int g, ZVHANDLE erg);
    void ResultTable(int g, ZVHANDLE erg);
    void NetStrengths(ZVHANDLE erg, int k, const std::string& lead);
    void Notes();
    void LargestPerCheck(int count) const;
    // In a design of the diameter the pictures draw every group with its first diameter.
    template <class Draw>
    void WithFirstDiameters(Draw draw);

    CAnschlussOutput& w;
    SSpliceKeys keys;
    ZVHANDLE anschluss = 0;
    // Parent of the result sets LF_0, LF_1 and so on, and of maxLF. Prepare sets it according to
    // the input format, so nothing may read results before Prepare has run.
    ZVHANDLE resultBase = 0;
    int options = 0;
    bool governing = false;
    bool picture = false;
    // Set in Write before the first pass, from the loads and not from the results; Notes prints
    // nothing unless it is true.
    bool shearForce = false;
    // Running maximum of exM (kNm) over the passes done so far. Pass updates it before it prints
    // its groups, and Notes reads it after the last pass. In a governing document only LF_0
    // contributes.
    double largestExM = 0;
};

BOOL CAnschlussOutput::WriteDocumentH4(BOOL bAppend, BOOL bFull) {
    // A new object for each call, so keys, options and the running maximum start from their
    // defaults.
    CSplicePlateDocument document(*this);
    return document.Write(bAppend, bFull);
}

template <class Draw>
void CSplicePlateDocument::WithFirstDiameters(Draw draw) {
    // Only the design of the diameter (bemAuf 2) replaces the index. In a verification bemAuf does
    // not count, and the entered diameters are drawn.
    const bool designed = !keys.verify && keys.bemAuf == 2;
    const int d0 = w.Group(0).m_nDiameter, d1 = w.Group(1).m_nDiameter;
    // Both indices are saved before either is overwritten; 0 selects the first diameter of each
    // group's own list.
    if (designed) w.Group(0).m_nDiameter = w.Group(1).m_nDiameter = 0;
    draw();
    if (designed) {
        // Put back straight after drawing, because the text that follows reads the same index
        // through the group.
        w.Group(0).m_nDiameter = d0;
        w.Group(1).m_nDiameter = d1;
    }
}

void CSplicePlateDocument::Prepare() {
    const ZVHANDLE input = w.InputElement();
    anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    // The keys come first: the mode, the task and the system handed to the writer further down are
    // all taken from them.
    keys = ReadSpliceKeys(anschluss);
    // 1. options
    if (w.IsNative()) {
        options = static_cast<int>(ZVDOM_GetInt(input, "Ausgabe"));
        governing = (options & kGoverningOnly) != 0;
        picture = (options & kGeometryPicture) != 0;
        resultBase = w.ResultElement();
    } else {
        Paragraph(-2, PlainText(ZVDOM_GetString(input, "Name")));
        if (w.ModuleName() == "H2" || w.ModuleName() == "H3")
            Paragraph(0, T("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
        // Without option bits neither the material values nor the load pictures appear, and the
        // document is limited to the governing set. The geometry picture has its own switch,
        // "Grafik".
        options = 0;
        governing = true;
        picture = ZVDOM_GetInt(input, "Grafik") != 0;
        // Here the result sets lie one level deeper than in the native form, below "all".
        resultBase = ZVDOM_FindFirstChild(w.ResultElement(), "all");
    }
    // 2. members, mode and groups (the plates on the first side, the beam on the second)
    w.ReadMembers(input, kSplicePlateMembers, -1, true);
    w.SetVerification(keys.verify);
    w.SetGroupTask(0, keys.bemAuf);
    w.SetGroupTask(1, keys.bemAuf);
    // Both groups are set up even for a joint with one group, since WithFirstDiameters reads and
    // writes Group(0) and Group(1) without asking how many there are.
    for (int g = 0; g < 2; ++g) {
        // Member 1 is the plate and member 0 the beam, the same numbering that ResultTable and the
        // keys ending in 1 and 0 use.
        w.SetGroupMembers(g, 1, 0);
        w.SetupGroup(g, 40, 0, 0, 0, "");
        w.Group(g).SetSystem(keys.System());
    }
}

BOOL CSplicePlateDocument::Write(BOOL bAppend, BOOL bFull) {
    // OpenDocument is called only when not appending. If it declines, nothing is written, and the
    // return value is TRUE as at the end of a complete run.
    if (!bAppend && !w.OpenDocument("Name=ZV-ZARN/H4%cTitel=Laschenstoß%cVersion=  %s%c%c")) return TRUE;
    // Has to precede Input, which writes annotations 1 and 2 at their places in the text.
    w.ReadAnnotations(5);
    // Fills keys, options and resultBase, on which every later step depends.
    Prepare();
    if (w.IsNative()) w.EmbedVariableSheet();
    // 3.
    Input(bFull);
    const int maxLF = static_cast<int>(ZVDOM_GetInt(resultBase, "maxLF"));
    // The count can be lower than maxLF. It limits the shear search, the passes and the table of
    // largest values alike, and a full document then says that load cases were left out.
    const int count = BoundedLoadCaseCount(maxLF);
    const char* shearKey = w.IsNative() ? "Qz" : "Q";
    // Stops at the first load case with a shear force, as one is enough for the notes.
    for (int i = 0; i < count && !shearForce; ++i)
        shearForce =
            ZVDOM_GetDouble(ZVDOM_FindFirstChild(w.LoadsElement(), Format("lasten_%d", i)), shearKey) != 0;
    // 4.
    if (count >= 1) {
        // Set 0 holds the governing results. Since it shows a single load case, the table of the
        // largest utilisation per check follows it; the short document takes this way whatever the
        // option says.
        if (governing || !bFull) {
            Pass(0, true);
            LargestPerCheck(count);
        } else {
            // Sets 1 to count in order; only the first pass prints the heading that names the
            // task.
            for (int n = 1; n <= count; ++n) Pass(n, n == 1);
            if (count < maxLF) OmittedLoadCasesNote(count);
        }
    }
    // 6.
    Notes();
    // 7. the results picture
    EmptyParagraphs(1);
    // Two arguments of the picture call change together: 1 and 0 with the system, 0 and -1 without
    // it. The native form takes the second pair whatever its geometry bit says.
    const bool withSystem = !w.IsNative() && picture;
    w.InsertPicture("ZarnGeomGraf.emf", w.InputElement(), w.LoadsElement(), w.ResultElement(), 0,
                    withSystem ? 1 : 0, 0, 1, withSystem ? 0 : -1, 0, 15.0, 0.0, false);
    // 8.
    w.CloseDocument(bAppend);
    return TRUE;
}

void CSplicePlateDocument::Pass(int n, bool first) {
    // Result sets count from 1 and load elements from 0: n = 3 reads LF_3 and, below, lasten_2.
    // The governing set LF_0 is paired with lasten_0, because max(0, 1) - 1 = 0.
    const ZVHANDLE set = ZVDOM_FindFirstChild(resultBase, Format("LF_%d", n));
    // 4.1
    if (first) {
        // Indexed by bemAuf, which must be 0, 1 or 2 in a design. In a verification the
        // conditional below picks its own text and the array is not read.
        static const char* const kTasks[] = {"Bemessung der erforderlichen Abstände",
                                             "Bemessung der erforderlichen Anzahl",
                                             "Bemessung des erforderlichen Durchmessers"};
        Paragraph(-2, TF("%s:", T(keys.verify ? "Nachweis" : kTasks[keys.bemAuf]).c_str()));
    }
    // 4.2
    if (n > 0) {
        EmptyParagraphs(1);
        Paragraph(-3, TF("%s %i", T("Nachweis für Lastfall").c_str(), n));
    } else {
        // the results of the governing pass are those of one load case: it is named
        GoverningLoadCaseNote(resultBase, {"Erg_0", "Erg_1"});
    }
    // 4.3 the load case's class: the load element of the case, the governing case's for set 0
    const ZVHANDLE load = ZVDOM_FindFirstChild(w.LoadsElement(), Format("lasten_%d", std::max(n, 1) - 1));
    // The second handle depends on the input format: the "anschluss" element in the native form,
    // the input element itself otherwise.
    w.RtfLoadCaseNotes(load, w.IsNative() ? anschluss : w.InputElement());
    // 4.4
    largestExM = std::max(largestExM, ZVDOM_GetDouble(ZVDOM_FindFirstChild(set, "Erg_1"), "exM"));
    // 4.5
    for (int g = 0; g < keys.Groups(); ++g) {
        const ZVHANDLE erg = ZVDOM_FindFirstChild(set, Format("Erg_%d", g));
        // Only the hinged joint has groups of different kinds to name. The moment passed on
        // already includes this set's exM, as the maximum was updated before the loop.
        if (keys.kind > 3) w.RtfGroupHeading(g, largestExM);
        // Announces the sharing by the polar moment of inertia for the joints with a single group
        // (kinds 0 and 2) and for the rigid second group of kind 4.
        if (keys.kind == 0 || keys.kind == 2 || (keys.kind == 4 && g == 1)) {
            Paragraph(0, TF("%s:", T("Aufteilung der Einwirkungen über das polare Trägheitsmoment").c_str()));
            EmptyParagraphs(1);
        }
        GroupForces(g, erg);
        // Must stay ahead of ResultTable: in a design of the diameter it stores the designed index
        // in the group, and the table's first cell prints the diameter from there.
        if (!keys.verify) DesignedValues(g, erg);
        ResultTable(g, erg);
    }
}

void CSplicePlateDocument::GroupForces(int /*g*/, ZVHANDLE erg) {
    // Five columns: label, symbol, equals sign, number, unit. Cells run on from row to row, so
    // each quantity has to write exactly five or all later ones shift.
    TableBegin({5.5, 1.5, 0.5, 1.5, 1.25});
    RowFormat(0);
    // Norm 0 is the old code with permissible stresses, whose symbols are Q and "vorh. F" in place
    // of the design values with index d.
    const bool old = w.Norm == 0;
    // This branch writes eleven cells: two whole rows and the label of the third. The four cells
    // after the branches complete that row, or the only row in the other case.
    if (keys.kind == 1 || keys.kind == 3) {
        Cell(TF("\\ql %s:", T("Effektive Querkraft").c_str()));
        Cell(TF("\\ql %s %s", T("eff.").c_str(), old ? "Q" : "V{\\sub d}"));
        Cell("\\qc =");
        Cell("\\qr " + Num(ZVDOM_GetDouble(erg, "effQ"), 2));
        Cell("\\ql kN");
        Cell(TF("\\ql %s:", T("Kraft-Faser-Winkel").c_str()));
        Cell("\\ql \\f2 a");
        Cell("\\qc =");
        Cell("\\qr " + Num(ZVDOM_GetDouble(erg, "KFW2"), 2));
        Cell("\\ql °");
        Cell(TF("\\ql %s:", T("Kraft je Gruppe").c_str()));
    } else {
        // the force the group carries, which the polar moment of inertia shares out
        Cell(TF("\\ql %s:", T("Kraft je Gruppe").c_str()));
    }
    Cell(old ? TF("\\ql %s", T("vorh. F").c_str()) : std::string("\\ql F{\\sub d}"));
    Cell("\\qc =");
    Cell("\\qr " + Num(ZVDOM_GetDouble(erg, "vorhF"), 2));
    Cell("\\ql kN");
    TableEnd();
    EmptyParagraphs(1);
}

void CSplicePlateDocument::DesignedValues(int g, ZVHANDLE erg) {
    // Above 1 the design ended without carrying the force, so the values printed are the largest
    // possible ones and are worded so, not as required ones.
    const bool carried = ZVDOM_GetDouble(erg, "relF") <= 1.0;
    switch (keys.bemAuf) {
        case 0:
            CAnschlussOutput::RtfDesignedSpacings(erg, !carried);
            break;
        case 1:
            Paragraph(0, TF("%s: ", T(carried ? "Erforderliche Anzahl" : "Max. mögliche Anzahl").c_str()));
            Paragraph(0, TF("- %s: n{\\sub p} = %i", T("parallel zur Faser").c_str(),
                            static_cast<int>(ZVDOM_GetInt(erg, "AnzF"))));
            Paragraph(0, TF("- %s: n{\\sub s} = %i", T("senkrecht zur Faser").c_str(),
                            static_cast<int>(ZVDOM_GetInt(erg, "AnzS"))));
            break;
        default: {
            CVerbind& group = w.Group(g);
            // Stored in the group and not just printed: DiameterText below, ResultTable and
            // whatever reads the group later take the diameter from this index.
            group.m_nDiameter = static_cast<int>(ZVDOM_GetInt(erg, "Durchm"));
            if (!carried)
                Paragraph(0, T("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
            Paragraph(0, TF("%s: %s",
                            T(carried ? "Erforderlicher Durchmesser" : "Max. möglicher Durchmesser").c_str(),
                            group.DiameterText().c_str()));
            if (group.IsConnector())
                Paragraph(0, TF("%s: %s", T("Durchmesser Sicherungsbolzen").c_str(),
                                PlainText(ZVDOM_GetString(erg, "db")).c_str()));
            break;
        }
    }
    EmptyParagraphs(1);
}

void CSplicePlateDocument::ResultTable(int g, ZVHANDLE erg) {
    CVerbind& group = w.Group(g);
    w.RtfFastenerTableHeader(true, 10, "H4");
    RowFormat(0);
    const auto value = [&](const char* key) { return ZVDOM_GetDouble(erg, key); };
    const CBauteil &beam = w.Member(0), &plate = w.Member(1);
    Cell("\\qc " + group.DiameterText());
    // The effective number is the product of those along and across the grain and need not be
    // whole: 1.85 by 2 gives 3.70.
    Cell("\\qc " + Num(value("AnzEffF") * value("AnzEffS"), 2));
    // to the decimals the utilisation relF = F_d / (n_ef R_d) is rebuilt from
    Cell("\\qc " + Num(value("Rd"), 2));
    Cell(UtilisationCell(value("relF")));
    Cell(Format("\\qc %.1lf/%.1lf", plate.b.GetValue(), plate.h.GetValue()));
    // The "Seite" values belong to the plates, which lie outside, and the "Mitte" values to the
    // beam between them. For the slotted-in plate the same keys are used the other way round.
    for (const char* key : {"A_Seite", "I_Seite", "W_Seite"}) Cell("\\qc " + Num(value(key), 1));
    Cell(UtilisationCell(value("rel_Sigma1")));
    Cell(UtilisationCell(value("rel_Schub1")));
    // The first row is full after ten cells, so this one opens the second, below the diameter. It
    // is written even when empty: with the three that follow it brings the beam's size into the
    // fifth column, under the plate's.
    Cell(group.IsConnector() ? "\\qc " + PlainText(ZVDOM_GetString(erg, "db")) : std::string());
    EmptyCells(3);
    Cell(Format("\\qc %.1lf/%.1lf", beam.b.GetValue(), beam.h.GetValue()));
    for (const char* key : {"A_Mitte", "I_Mitte", "W_Mitte"}) Cell("\\qc " + Num(value(key), 1));
    Cell(UtilisationCell(value("rel_Sigma0")));
    Cell(UtilisationCell(value("rel_Schub0")));
    TableEnd();
    FastenerResistanceLines(erg, w.Norm);
    // An empty lead marks a steel member, for which NetStrengths returns at once; timber passes
    // its name as the start of the line.
    NetStrengths(erg, 1, plate.IsSteel() ? "" : T(keys.twoPlates ? "Laschen" : "Lasche") + ": ");
    NetStrengths(erg, 0, beam.IsSteel() ? "" : T("Balken") + ": ");
    for (const char* key : {"relF", "rel_Sigma1", "rel_Schub1", "rel_Sigma0", "rel_Schub0"})
        ExceededSentence(T(ExceededCheckName(key)), value(key));
}

// The governing pass prints one load case; every check's largest utilisation over all of them.
// What member k's net section (section k: 1 the plates, 0 the beam) held its stresses against; a
// steel member (empty lead) prints none.
void CSplicePlateDocument::NetStrengths(ZVHANDLE erg, int k, const std::string& lead) {
    if (lead.empty()) return;
    // Appends the section number to the key, so "SigmaN" with k = 1 reads SigmaN1 from this load
    // case's group.
    const auto value = [&](const char* key) { return ZVDOM_GetDouble(erg, Format("%s%d", key, k)); };
    const ZVHANDLE result = w.ResultElement();
    // Same key pattern, but read from the result element: these values are stored once for the
    // document, not per load case.
    const auto stored = [&](const char* key) { return ZVDOM_GetDouble(result, Format("%s%d", key, k)); };
    SNetStrengths s;
    s.sigmaN = value("SigmaN");
    s.kmod = value("kmodNet");
    s.gammaM = value("gMNet");
    s.khT = stored("khT");
    s.khM = stored("khM");
    // The reduction kte is stored for the plates alone; 1.0 leaves the beam's strength unchanged.
    s.kte = k == 1 ? ZVDOM_GetDouble(result, "kte") : 1.0;
    s.ft0k = stored("ft0k");
    s.fc0k = stored("fc0k");
    s.fmk = stored("fmk");
    s.ft0d = value("ft0d");
    s.fc0d = value("fc0d");
    s.fmd = value("fmd");
    // a strength factor of the member's own would stand beside k_mod: none is printed without one
    if (value("fNet") != 1) return;
    NetSectionStrengthLines(lead, s);
}

// Collects five checks per group, each as a label, the child element of a result set and the
// attribute to read; LargestPerCheckTable does the search over the sets.
void CSplicePlateDocument::LargestPerCheck(int count) const {
    EmptyParagraphs(1);
    const std::string plates = T(keys.twoPlates ? "Laschen" : "Lasche");
    std::vector<SCheckOfSets> checks;
    for (int g = 0; g < keys.Groups(); ++g) {
        // The group is named only where there are several. Printed numbers start at 1 and elements
        // at 0, so "Gruppe 2" is read from Erg_1.
        const std::string prefix =
            keys.Groups() > 1 ? TF("%s %i, ", T("Gruppe").c_str(), g + 1) : std::string();
        const std::string child = Format("Erg_%d", g);
        checks.push_back({prefix + T("Verbindungsmittel"), child, "relF"});
        checks.push_back({prefix + plates + ", " + T("Normalspannung"), child, "rel_Sigma1"});
        checks.push_back({prefix + plates + ", " + T("Schub"), child, "rel_Schub1"});
        checks.push_back({prefix + T("Balken, Normalspannung"), child, "rel_Sigma0"});
        checks.push_back({prefix + T("Balken, Schub"), child, "rel_Schub0"});
    }
    LargestPerCheckTable(resultBase, count, checks);
}

void CSplicePlateDocument::Notes() {
    // Both notes concern effects of the shear force, so without one the whole section, heading
    // included, is left out.
    if (!shearForce) return;
    EmptyParagraphs(1);
    Paragraph(0, TF("%s:", T("Hinweis").c_str()));
    Paragraph(0, TF("%s:", T("Bei der Berechnung wurde nicht berücksichtigt").c_str()));
    Paragraph(0, TF("- %s", T("die Laschentorsion infolge der Querkraft").c_str()));
    // The moment between the groups is mentioned only for kinds 0 and 1, and the limit keeps
    // rounding residue from being reported as a moment.
    if (std::fabs(largestExM) > 0.0001 && keys.kind < 2)
        Paragraph(0, TF("- %s %.2lf kNm",
                        T("das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von").c_str(),
                        largestExM));
}

void CSplicePlateDocument::Input(BOOL bFull) {
    // 1.
    const std::string moisture = w.MoistureText(anschluss);
    // 2.
    if (bFull) {
        // At this point no pass has run, so a design of the diameter has no result in the groups
        // yet; the picture uses the first diameters instead.
        if (picture) WithFirstDiameters([&] { w.InsertGeometryPicture(0, 0, 0.0, 15.0); });
        w.WriteAnnotation(1);
        Paragraph(-2, T("Eingabedaten"));
    }
    // 3.-5.
    InputKind(bFull, moisture);
    // 6.-7.
    InputMaterials(bFull);
    // Continues the table InputMaterials has opened and closes it, so the two calls must stay
    // together and in this order.
    InputFasteners();
    // 8.
    if (bFull) {
        w.RtfInternalForces(FALSE, TF("%s:", T("Schnittgrößen").c_str()));
        // The bit can be set only in the native form, as Prepare leaves the options at 0
        // otherwise.
        if (options & kLoadPictures)
            WithFirstDiameters([&] {
                w.InsertLoadPictures(w.InputElement(), w.LoadsElement(), w.ResultElement(), 0,
                                     static_cast<int>(ZVDOM_GetInt(resultBase, "maxLF")), 0, 15.0, 0.0);
            });
        EmptyParagraphs(1);
    }
}

void CSplicePlateDocument::InputKind(BOOL bFull, const std::string& moisture) {
    Paragraph(-3, TF("%s:", T("Geometrie und Art der Berechnung").c_str()));
    EmptyParagraphs(1);
    TableBegin({4.75, 10.25});
    RowFormat(0);
    Cell(TF("\\ql %s:", T("Art der Laschenverbindung").c_str()));
    // Kinds 0 and 1 are the splice, 2 and 3 the extension, and those above 3 the hinge. Within the
    // first two pairs the even kind has one fastener group and the odd one two.
    const char* joint = keys.kind <= 1 ? "Stoß" : keys.kind <= 3 ? "Verlängerung" : "Gelenk";
    const char* plates = keys.twoPlates ? "mit zweiseitiger Lasche und" : "mit einseitiger Lasche und";
    const char* groups =
        keys.kind == 0 || keys.kind == 2 ? "einer Verbindungsmittelgruppe" : "zwei Verbindungsmittelgruppen";
    // The middle part brings the blanks on both sides: kind 1 with two plates gives "Stoß mit
    // zweiseitiger Lasche und zwei Verbindungsmittelgruppen".
    Cell(TF("\\ql %s", T(joint).c_str()) + TF(" %s ", T(plates).c_str()) + T(groups));
    if (bFull) {
        static const char* const kTasks[] = {"Bemessung der erforderlichen Abstände",
                                             "Bemessung der erforderlichen Anzahl",
                                             "Bemessung des erforderlichen Durchmessers"};
        Cell(TF("\\ql %s:", T("Art der Berechnung").c_str()));
        Cell(TF("\\ql %s", T(keys.verify ? "Nachweis" : kTasks[keys.bemAuf]).c_str()));
        w.RtfCodeHeadline(true);
        EmptyCells(2);
        // The three widths add up to 15, like the 4.75 and 10.25 before, so the first column and
        // the right edge stay in line when the layout changes.
        TableBegin({4.75, 4.5, 5.75});
        EmptyCells(3);
        w.Member(0).RtfDescription("Vorh. Bauteil:", moisture, false, false, "");
        EmptyCells(1);
    }
    // In the full document the single empty cell before makes these three, a blank row of the
    // three-column layout; in the short one the two are a blank row of the two-column layout.
    EmptyCells(2);
    TableBegin({4.75, 4.5, 5.75});
    w.Member(1).RtfDescription(TF("\\ql %s:", T(keys.twoPlates ? "Laschen" : "Lasche").c_str()), moisture,
                               false, false, "");
    TableEnd();
    EmptyParagraphs(1);
}

void CSplicePlateDocument::InputMaterials(BOOL bFull) {
    if (bFull) {
        w.WriteAnnotation(2);
        EmptyParagraphs(1);
    }
    const bool materials = bFull && (options & kMaterialValues) != 0;
    if (materials) {
        std::string note;
        // Under the old code any moisture setting other than 0 brings the note on reduced
        // permissible stresses. The newer codes get the note on reduced tension in the plates,
        // with the stored factor kte.
        if (w.Norm == 0 && w.Feuchte != 0) {
            note = "Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert.";
        } else if ((w.Norm == 2 && w.NAD == 1) || w.Norm == 1) {
            note = ReducedTensionNote(keys.twoPlates ? "die Laschen" : "die Lasche", w.Norm,
                                      ZVDOM_GetDouble(w.ResultElement(), "kte"));
        }
        MaterialsHeading("Materialien", note);
    }
    // Opened even when no material values are printed, because the fastener rows are written into
    // the same table.
    MaterialTableBegin();
    if (materials) w.RtfMaterialRows({w.Member(0).Mat, w.Member(1).Mat});
}

void CSplicePlateDocument::InputFasteners() {
    Cell(TF("\\ql %s:", T("Verbindungsmittel").c_str()));
    for (int g = 0; g < keys.Groups(); ++g) {
        if (keys.kind > 3) {
            if (g == 0) {
                EmptyCells(5);
                Cell(TF("\\ql %s:", T("Gelenkige Gruppe").c_str()));
            } else {
                Cell(TF("\\ql %s:", T("Biegesteife Gruppe").c_str()));
            }
        }
        // The distance between groups applies only where this group is one of a pair; -1 stands
        // for no distance.
        const double distance = keys.PairOfGroups(g) ? keys.abstand : -1.0;
        w.RtfFastenerDescription(g, distance, FALSE, TRUE, FALSE);
    }
    CVerbind& group = w.Group(0);
    // Bearing strengths are listed only under the old code and for bolts, fitted bolts and dowels.
    // The first group's fastener type decides for the whole joint.
    if (w.Norm == 0 && (group.IsBolt() || group.IsFittedBolt() || group.IsDowel())) {
        w.Member(0).RtfBearingStrength(!keys.twoPlates, false, "Vorh. Bauteil:");
        const std::string& kind = w.Member(1).Art;
        // The plate gets a line of its own only if it is one of these three kinds and its material
        // differs from the beam's; with equal materials the beam's line serves for both.
        if ((kind == "NH" || kind == "LH" || kind == "BS") && w.Member(1).Mat != w.Member(0).Mat)
            w.Member(1).RtfBearingStrength(!keys.twoPlates, true, "Lasche:");
    }
    // Ends the table begun in InputMaterials.
    TableEnd();
    EmptyParagraphs(1);
}
