// The input-data chapter of the hanger document: geometry picture, method and code, the
// members, plates, bolts and welds, the material values with the fastener description,
// and the loads per load case.
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_keys_h1.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "framework/helpers/string_path_helpers.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

// The loads table of the hanger, by "Bohrung" and "Querholz".
enum class EHangerLoadsLayout {
    BeamOnly,
    CrossTimberAndBeam,
    CrossTimberAndDrilledBeam,
    DrilledBeam,
    DrilledCrossTimber
};

EHangerLoadsLayout LoadsLayout(int bohrung, int querholz) {
    // a cross timber's support force bears on the beam and the plate whether or not a member is
    // drilled: the table lists it wherever the checks take it
    if (bohrung == 0)
        return querholz != 0 ? EHangerLoadsLayout::CrossTimberAndBeam : EHangerLoadsLayout::BeamOnly;
    if (bohrung == 1)
        return querholz == 1 ? EHangerLoadsLayout::CrossTimberAndDrilledBeam
                             : EHangerLoadsLayout::DrilledBeam;
    return EHangerLoadsLayout::DrilledCrossTimber;
}

// The heading row or rows of the loads table (the force symbols of the code, the kind of
// load), then the plain row style.
void WriteLoadsHeading(EHangerLoadsLayout layout, int norm) {
    const double w = norm == 0 ? 1.0 : 4.0;
    const bool d = norm != 0;
    const std::string a = d ? "\\qc A\\sub d" : "\\qc A";
    const std::string n = d ? "\\qc N\\sub d" : "\\qc N";
    const std::string q = d ? "\\qc V\\sub d" : "\\qc Q";
    const std::string m = d ? "\\qc M\\sub d" : "\\qc M";
    auto kindHeading = [&](bool literal) {
        if (norm == 0)
            Cell(literal ? std::string("\\qc H/HZ") : TF("\\qc %s", T("H/HZ").c_str()));
        else
            Cell(TF("\\qc %s", T(norm == 3 ? "Lastfallart" : "Einwirkungsdauer").c_str()));
    };
    auto groupRow = [&](const char* first, const char* second) {
        TableBegin({1.0, 2.0, 8.0, w});
        RowFormat(1);
        Cell("");
        Cell(TF("\\qc %s", T(first).c_str()));
        Cell(TF("\\qc %s", T(second).c_str()));
        Cell("");
    };
    const std::string lf = TF("\\qc %s", T("LF").c_str());
    switch (layout) {
        case EHangerLoadsLayout::BeamOnly:
            TableBegin({1.0, 2.0, 4.0});
            RowFormat(1);
            Cell(lf);
            Cell(a);
            kindHeading(true);
            break;
        case EHangerLoadsLayout::CrossTimberAndBeam:
            TableBegin({1.0, 2.0, 2.0, w});
            RowFormat(1);
            Cell("");
            Cell(TF("\\qc %s", T("Querh.").c_str()));
            Cell(TF("\\qc %s", T("Aufg. B.").c_str()));
            Cell("");
            for (const std::string& c : {lf, a, a}) Cell(c);
            kindHeading(true);
            break;
        case EHangerLoadsLayout::CrossTimberAndDrilledBeam:
            groupRow("Querh.", "Aufgehängter Balken");
            TableBegin({1.0, 2.0, 2.0, 2.0, 2.0, 2.0, w});
            for (const std::string& c : {lf, a, n, q, m, a}) Cell(c);
            kindHeading(true);
            break;
        case EHangerLoadsLayout::DrilledBeam:
            TableBegin({1.0, 2.0, 2.0, 2.0, 2.0, w});
            RowFormat(1);
            for (const std::string& c : {lf, n, q, m, a}) Cell(c);
            kindHeading(false);
            break;
        case EHangerLoadsLayout::DrilledCrossTimber:
            groupRow("Aufg. B.", "Querholz");
            TableBegin({1.0, 2.0, 2.0, 2.0, 2.0, 2.0, w});
            for (const std::string& c : {lf, a, n, q, m, a}) Cell(c);
            kindHeading(false);
            break;
    }
    RowFormat(0);
}

// One load case: the hung beam's forces, and the cross timber's (only native positions
// have them).
struct SHangerLoad {
    double ab = 0, nb = 0, qb = 0, mb = 0;
    double aq = 0, nq = 0, qq = 0, mq = 0;
};

SHangerLoad ReadLoad(ZVHANDLE load, bool native) {
    SHangerLoad l;
    l.ab = ZVDOM_GetDouble(load, native ? "Ab" : "A");
    l.nb = ZVDOM_GetDouble(load, native ? "Nb" : "N");
    l.qb = ZVDOM_GetDouble(load, native ? "Qz" : "Q");
    l.mb = ZVDOM_GetDouble(load, native ? "My" : "M");
    if (native) {
        l.aq = ZVDOM_GetDouble(load, "Aq");
        l.nq = ZVDOM_GetDouble(load, "Nq");
        l.qq = ZVDOM_GetDouble(load, "Qq");
        l.mq = ZVDOM_GetDouble(load, "Mq");
    }
    return l;
}

// The value cells of a load row by the layout of the table.
void WriteLoadValues(EHangerLoadsLayout layout, const SHangerLoad& l) {
    auto forces = [](double nv, double qv, double mv, double av) {
        Cell(Format("\\qc %.2lf kN", nv));
        Cell(Format("\\qc %.2lf kN", qv));
        Cell(Format("\\qc %.2lf kNm", mv));
        Cell(Format("\\qc %.2lf kN", av));
    };
    switch (layout) {
        case EHangerLoadsLayout::BeamOnly:
            Cell(Format("\\qc %.2lf kN", l.ab));
            break;
        case EHangerLoadsLayout::CrossTimberAndBeam:
            Cell(Format("\\qc %.2lf kN", l.aq));
            Cell(Format("\\qc %.2lf kN", l.ab));
            break;
        case EHangerLoadsLayout::CrossTimberAndDrilledBeam:
            Cell(Format("\\qc %.2lf kN", l.aq));
            forces(l.nb, l.qb, l.mb, l.ab);
            break;
        case EHangerLoadsLayout::DrilledBeam:
            forces(l.nb, l.qb, l.mb, l.ab);
            break;
        case EHangerLoadsLayout::DrilledCrossTimber:
            Cell(Format("\\qc %.2lf kN", l.ab));
            forces(l.nq, l.qq, l.mq, l.aq);
            break;
    }
}

}  // namespace

void CAnschlussOutput::WriteInputH1(BOOL bFull) {
    // 1. and 2. options and plates
    FillMoistureList();
    const int options = InputOptionsH1();
    ReadPlatesH1();
    // 3.
    const std::string moisture = MoistureText(m_H1.anschluss);
    // 4. the geometry picture, before the chapter's heading
    if (options & 4) InsertGeometryPicture(-2, 0, 0.0, 15.0);
    // 5. to 9.
    if (bFull) WriteMethodH1();
    WriteMembersH1(bFull, moisture);
    WriteMaterialsH1((options & 1) && bFull);
    if (bFull) WriteLoadsH1(options);
}

int CAnschlussOutput::InputOptionsH1() const {
    const ZVHANDLE input = InputElement();
    if (IsNative()) return static_cast<int>(ZVDOM_GetInt(input, "Ausgabe")) & 7;
    return ZVDOM_GetInt(input, "Grafik") != 0 ? 4 : 0;
}

std::string CAnschlussOutput::MoistureText(ZVHANDLE anschluss) {
    FillMoistureList();
    int moisture = 0;
    if (IsNative()) {
        const std::string text = ZVDOM_GetString(anschluss, "Feuchte");
        moisture = FindStringNoCase(&FeuchteListe, &text);
    } else {
        moisture = static_cast<int>(ZVDOM_GetInt(InputElement(), "nutzklasse"));
    }
    // A class the list does not hold shows the list's first entry.
    if (moisture < 0 || moisture >= static_cast<int>(FeuchteListe.size())) moisture = 0;
    Feuchte = moisture;
    return FeuchteListe.empty() ? std::string() : T(FeuchteListe[static_cast<std::size_t>(moisture)]);
}

void CAnschlussOutput::WriteMethodH1() {
    WriteAnnotation(1);
    Paragraph(-2, T("Eingabedaten"));
    Paragraph(-3, T("Geometrie und Art der Berechnung:"));
    EmptyParagraphs(1);
    TableBegin({5.0, 11.0});
    RowFormat(0);
    Cell(TF("\\ql %s:", T("Art der Berechnung").c_str()));
    Cell(TF("\\ql %s", T("Nachweis").c_str()));
    EmptyCells(2);
    RtfCodeHeadline(true);
    TableEnd();
    EmptyParagraphs(1);
    if (WriteAnnotation(2)) EmptyParagraphs(1);
}

void CAnschlussOutput::WriteMembersH1(BOOL bFull, const std::string& moisture) {
    const SHangerState& s = m_H1;
    // the last column wide enough for "Nutzungsklasse 1" on one line
    if (Norm == 0)
        TableBegin({4.5, 4.0, 4.0, 3.5});
    else
        TableBegin({4.5, 4.0, 3.5, 4.0});
    RowFormat(0);
    auto memberRow = [&](int k) {
        CBauteil& m = Member(k);
        Cell(TF("\\ql %s:", T(kHangerMembers[k].title).c_str()));
        Cell(Format("\\ql b/h = %.1lf/%.1lf cm", m.b.GetValue(), m.h.GetValue()));
        Cell("\\ql " + PlainText(m.Mat));
        Cell(Format("\\ql %s", moisture.c_str()));
    };
    if (bFull) memberRow(kHangerBeam);
    memberRow(kHangerPost);
    if (bFull && s.querholz != 0) memberRow(kHangerCross);
    Cell(TF("\\ql %s:", T("Druckplatte").c_str()));
    Cell(Format("\\ql b/h/t = %.0lf/%.0lf/%.0lf mm", s.plate1[0], s.plate1[2], s.plate1[1]));
    Cell("\\ql " + PlainText(s.plate1Mat));
    Cell("");
    Cell(TF("\\ql %s:", T("Stahllasche").c_str()));
    Cell(Format("\\ql b/h/l = %.0lf/%.0lf/%.0lf mm", s.plate0[0], s.plate0[1], s.plate0[2]));
    Cell("\\ql " + PlainText(s.plate0Mat));
    Cell("");
    Cell(TF("\\ql %s:", T("Schraubenbolzen").c_str()));
    Cell("\\ql " + PlainText(s.bolt));
    // the steel the bolts' capacity is computed with: the straps' they are welded to
    const std::string boltSteel = HangerBoltSteel(Norm, s.plate0Mat).name;
    Cell(Format("\\ql %s", (Norm == 0 ? T(boltSteel) : boltSteel).c_str()));
    Cell("");
    Cell(TF("\\ql %s:", T("Schweißnähte").c_str()));
    Cell(Format("\\ql a = %.0lf mm", ZVDOM_GetDouble(s.naht, "aw")));
    Cell(Format("\\ql l = %.0lf mm", ZVDOM_GetDouble(s.naht, "al")));
    // One empty cell completes the row of four columns.
    Cell("");
    TableEnd();
    EmptyParagraphs(1);
}

void CAnschlussOutput::WriteMaterialsH1(bool materials) {
    const SHangerState& s = m_H1;
    // 7. the material values of the members that differ, then of the steels
    if (materials) MaterialsHeading("Materialien", ReducedStressNote("Spannungen der Hölzer"));
    MaterialTableBegin();
    if (materials) {
        std::vector<std::string> members = {Member(kHangerBeam).Mat, Member(kHangerPost).Mat};
        if (s.querholz == 1) members.push_back(Member(kHangerCross).Mat);
        RtfMaterialRows(members);
        RtfSteelBoltAndWeldLines(s.plate0Mat, s.plate1Mat);
    }
    // 8. the fastener description in the same table
    RtfFastenerDescription(0, -1.0, TRUE, TRUE, FALSE);
    CVerbind& group = Group(0);
    if ((group.IsBolt() || group.IsFittedBolt() || group.IsDowel()) && Norm == 0)
        Member(kHangerPost).RtfBearingStrength(false, false, " ");
    TableEnd();
    EmptyParagraphs(1);
}

void CAnschlussOutput::WriteLoadsH1(int options) {
    RtfLoadsHeading(TF("%s:", T("Schnittgrößen").c_str()));
    WriteLoadsTableH1();
    EmptyParagraphs(1);
    if (options & 2) {
        InsertLoadPictures(InputElement(), LoadsElement(), ResultElement(), -2,
                           static_cast<int>(ZVDOM_GetInt(m_H1.resultBase, "maxLF")), 0, 15.0, 0.0);
    }
    EmptyParagraphs(1);
}

void CAnschlussOutput::WriteLoadsTableH1() {
    const SHangerState& s = m_H1;
    const bool native = IsNative();
    const EHangerLoadsLayout layout = LoadsLayout(s.bohrung, s.querholz);
    WriteLoadsHeading(layout, Norm);
    const int maxLF = static_cast<int>(ZVDOM_GetInt(s.resultBase, "maxLF"));
    const int count = BoundedLoadCaseCount(maxLF);
    for (int i = 1; i <= count; ++i) {
        const ZVHANDLE load = ZVDOM_FindFirstChild(LoadsElement(), Format("lasten_%d", i - 1));
        Cell(Format("\\qc %i", i));
        WriteLoadValues(layout, ReadLoad(load, native));
        int kind = static_cast<int>(ZVDOM_GetInt(load, native ? "HZ" : "kled"));
        if (Norm != 0 && kind > 9) kind = 1;
        RtfLoadDuration(kind);
    }
    TableEnd();
    if (count < maxLF) OmittedLoadCasesNote(count);
}
