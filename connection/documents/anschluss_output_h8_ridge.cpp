// The roof's ridge-point block and its input-data steps: the ridge straps with their
// fastener connection, or the ridge purlin with the anchorage of both rafters, the tension
// perpendicular to the grain of the purlin and its torsion moments.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "connection/design/roof_tasks.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"
#include "connection/documents/document_text.h"
#include "framework/values/cdouble.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

constexpr int kLeft = 0, kRight = 1, kStraps = 2, kPurlin = 3;

bool HasStraps(CAnschlussOutput& o) {
    return o.Member(kStraps).Exist != 0;
}

// The lines "F_t,d = …, KLED = …" of the classes whose sum of both sides exceeds 0.001 kN.
void ReinforcementLines(ZVHANDLE left, ZVHANDLE right) {
    for (int c = 0; c < 6; ++c) {
        const std::string key = Format("Ft90d_H_V%i", c);
        const double sum = ZVDOM_GetDouble(left, key) + ZVDOM_GetDouble(right, key);
        if (sum > 0.001)
            Paragraph(0, TF("F{\\sub t, d} = %.2lf kN, KLED = %s", sum, CRoofDocument::ClassName(c)));
    }
}

// The purlin's torsion moments per load-duration class, when there are any.
void TorsionLines(ZVHANDLE resultItem) {
    const auto moment = [&](int c, int side) {
        return ZVDOM_GetDouble(resultItem, Format("MT%i_%i", c, side));
    };
    bool any = false;
    for (int c = 0; c < 6; ++c)
        any = any || std::fabs(moment(c, 0)) > 0.001 || std::fabs(moment(c, 1)) > 0.001;
    if (!any) return;
    EmptyParagraphs(1);
    Paragraph(0, T("Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparrenpaar) "
                   "nachzuweisen:"));
    // the largest and the smallest moment of a class; one line when its load cases give one
    for (int c = 0; c < 6; ++c)
        for (int side = 0; side < (moment(c, 0) == moment(c, 1) ? 1 : 2); ++side)
            if (std::fabs(moment(c, side)) > 0.001)
                Paragraph(0, TF("M{\\sub t, d} = %.3lf kNm, KLED = %s", moment(c, side),
                                CRoofDocument::ClassName(c)));
}

// Steps 11-14 of a ridge point over a purlin: the anchorage of both rafters, the purlin's
// reinforcement against tension perpendicular to the grain, the short document's picture and
// the purlin's torsion.
void PurlinRidge(CAnschlussOutput& o, long k, const CRoofDocument::SItem& item, BOOL bFull) {
    const bool noCrackFactor = CRoofDocument::NoCrackFactor(o);
    const bool leftNeeds = o.WriteAnchorageH8(k, noCrackFactor, 1);
    EmptyParagraphs(2);
    const bool rightNeeds = o.WriteAnchorageH8(k, noCrackFactor, 2);
    const ZVHANDLE left = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(item.set, "links"), "QZ");
    const ZVHANDLE right = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(item.set, "rechts"), "QZ");
    const bool exceeded =
        ZVDOM_GetDouble(left, "rel_R90d_H") > 1.0 || ZVDOM_GetDouble(right, "rel_R90d_H") > 1.0;
    if (exceeded && (leftNeeds || rightNeeds)) {
        Paragraph(0, T("Für die Pfette ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
                       "bemessen ist:"));
        ReinforcementLines(left, right);
    }
    if (!bFull) {
        CRoofDocument::Picture(o, 1, 10.0);
        EmptyParagraphs(1);
    }
    TorsionLines(item.result);
}

// The rows of the load-case table: each rafter's forces, over a purlin also its support
// forces; the number of load cases listed.
int RidgeLoadTable(CAnschlussOutput& w, const CRoofDocument::SItem& item, bool straps) {
    const bool native = w.IsNative();
    const auto key = [&](const char* nativeKey, const char* otherKey) {
        return native ? nativeKey : otherKey;
    };
    if (straps)
        CRoofDocument::LoadTableBegin(w, {1.0, 2.0, 2.0, 4.0}, {"\\qc N\\sub li,d", "\\qc V\\sub li,d"});
    else
        CRoofDocument::LoadTableBegin(
            w, {1.0, 2.0, 2.0, 2.0, 2.0, 4.0},
            {"\\qc N\\sub li,d", "\\qc V\\sub li,d", "\\qc A\\sub v,li,d", "\\qc A\\sub h,li,d", "", "",
             "\\qc N\\sub re,d", "\\qc V\\sub re,d", "\\qc A\\sub v,re,d", "\\qc A\\sub h,re,d"});
    // a roof-module position counts its load cases as its calculation does
    const int count = CRoofDocument::LoadCaseCount(item.loads, native ? "AnzahlFi" : "Anzahl");
    for (int j = 0; j < count; ++j) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(item.loads, Format("lasten_%d", j));
        const auto load = [&](const char* nativeKey, const char* otherKey) {
            return ZVDOM_GetDouble(lc, key(nativeKey, otherKey));
        };
        if (std::fabs(load("N_Fi", "N")) < 0.001 && std::fabs(load("Q_Fi", "Q")) < 0.001) continue;
        Cell(Format("\\qc %i", j + 1));
        CRoofDocument::ForceCell(load("N_Fi", "N"));
        CRoofDocument::ForceCell(load("Q_Fi", "Q"));
        if (!straps) {
            CRoofDocument::ForceCell(load("Avl_Fi", "Avl"));
            CRoofDocument::ForceCell(load("Ahl_Fi", "Ahl"));
            w.RtfEmptyCells(2);
            CRoofDocument::ForceCell(load("Nr_Fi", "Nr"));
            CRoofDocument::ForceCell(load("Qr_Fi", "Qr"));
            CRoofDocument::ForceCell(load("Avr_Fi", "Avr"));
            CRoofDocument::ForceCell(load("Ahr_Fi", "Ahr"));
        }
        w.RtfLoadDuration(static_cast<int>(ZVDOM_GetInt(lc, key("KLED_Fi", "kled"))));
    }
    return count;
}

}  // namespace

// The ridge-point block of one item, in its steps.
class CRidgeBlock {
public:
    CRidgeBlock(CAnschlussOutput& w, long k) : m_w(w), m_k(k), m_item(CRoofDocument::Item(w, "First_", k)) {}
    void Write(BOOL bFull);

private:
    void Setup();
    void ForceTable();
    void FastenerTable();
    void Notes();

    CAnschlussOutput& m_w;
    const long m_k;
    const CRoofDocument::SItem m_item;
    ZVHANDLE m_strapResult = 0;
};

void CRidgeBlock::Write(BOOL bFull) {
    CAnschlussOutput& w = m_w;
    // 1.
    CRoofDocument::Heading(w, m_item);
    Setup();
    w.WriteAnnotation(2);

    // 2. the input data
    w.WriteInputH8(bFull, 1);

    // a ridge point that no load case loads has verified nothing
    if (m_item.result == 0 || ZVDOM_GetInt(m_item.result, "v10") <= 0) {
        Paragraph(0, T("Kein Lastfall trägt eine Last: das Detail ist nicht nachgewiesen."));
        EmptyParagraphs(1);
        return;
    }
    if (!HasStraps(w)) {
        PurlinRidge(w, m_k, m_item, bFull);
        return;
    }

    // 4. heading
    if (w.IsVerification())
        Paragraph(-3, TF("%s:", T("Nachweis").c_str()));
    else
        Paragraph(-3, T(w.m_H8.bemAuf == 1 ? "Bemessung der erforderlichen Anzahl"
                                           : "Bemessung des erforderlichen Durchmessers"));
    if (CRoofDocument::NoCrackFactor(w))
        Paragraph(0,
                  T("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                    "berücksichtigt."));

    // 5. forces and angles
    ForceTable();

    // 6. the designed numbers
    if (!w.IsVerification() && w.m_H8.bemAuf == 1) {
        CRoofDocument::DesignedNumbers(w.Group(0), m_strapResult);
        EmptyParagraphs(1);
    }

    // 7. the fastener table: straps, then the left rafter
    FastenerTable();

    // 8.-9. the arrangement picture
    if (w.m_H8.extraPictures || !bFull) {
        EmptyParagraphs(1);
        if (bFull) Paragraph(0, TF("%s:", T("Anordnung der Verbindungsmittel").c_str()));
        CRoofDocument::Picture(w, bFull ? 16 : 1, 10.0);
    }
    EmptyParagraphs(1);

    // 10. notes
    Notes();
}

// Step 1: the design task, the members and the straps' fastener group.
void CRidgeBlock::Setup() {
    CAnschlussOutput& w = m_w;
    const ZVHANDLE input = m_item.input;
    w.m_H8.bemAuf = conndesign::RidgeDesignTask(ZVDOM_GetInt(input, "BemAuf"));
    w.SetGroupTask(0, w.m_H8.bemAuf);
    for (int m = 0; m < CAnschlussOutput::kMemberCount; ++m) w.Member(m).Reset();
    const bool native = w.IsNative();
    w.ReadMembers(input, kRoofMembers, kRoofRidgeDetail, true);
    m_strapResult = ZVDOM_FindFirstChild(m_item.set, "VG_0");
    CVerbind& group = w.Group(0);
    group.Reset();
    w.SetGroupMembers(0, kStraps, kLeft);
    if (!HasStraps(w)) return;
    const CRoofDocument::CGroupSource source(w, input, {{"GruppeFi", kPointGroupKeys}});
    w.SetupGroup(0, 81, 0, 0, source.Element(), "");
    if (!native) {
        group.SetSystem(20);
        group.SetMaterials(w.Member(kStraps).Mat, w.Member(kLeft).Mat);
        group.CalcMinimumDistances(8);
        group.SetMinimumSpacingsForAngle();
        group.SetVersatz(0);
        group.SetPosition(0, 0, 0, true, true);
    }
    if (!w.IsVerification()) CRoofDocument::TakeDesignedValues(group, m_strapResult, w.m_H8.bemAuf);
}

void CRidgeBlock::ForceTable() {
    const ZVHANDLE set = m_item.set;
    TableBegin({5.0, 1.5, 0.5, 1.5, 1.25});
    RowFormat(0);
    CRoofDocument::ValueRow(T("Horizontalkraft"), "\\ql H", ZVDOM_GetDouble(set, "v23"), "\\ql kN");
    CRoofDocument::ValueRow(T("Vertikalkraft"), "\\ql V", ZVDOM_GetDouble(set, "v24"), "\\ql kN");
    CRoofDocument::ValueRow(T("Kraft-Faser-Winkel Sp."), "\\ql \\f2 a",
                            CRoofDocument::Degrees(ZVDOM_GetDouble(set, "vw1")), "\\ql °");
    CRoofDocument::ValueRow(T("Kraft-Faser-Winkel La."), "\\ql \\f2 a",
                            CRoofDocument::Degrees(ZVDOM_GetDouble(set, "vw3")), "\\ql °");
    CRoofDocument::ValueRow(T("Resultierende Kraft"), TF("\\ql %s:", T("vorh. F").c_str()),
                            ZVDOM_GetDouble(set, "v25"), "\\ql kN");
    TableEnd();
    EmptyParagraphs(1);
}

void CRidgeBlock::FastenerTable() {
    CAnschlussOutput& w = m_w;
    const CVerbind& group = w.Group(0);
    w.RtfFastenerTableHeader(true, 10, "H8");
    const auto value = [&](const char* key) { return ZVDOM_GetDouble(m_strapResult, key); };
    const auto section = [&](const CBauteil& m) {
        Cell(Format("\\qc %.1lf/%.1lf", m.b.GetValue(), m.h.GetValue()));
    };
    Cell("\\qc " + group.DiameterText());
    Cell(Format("\\qc %.2lf", value("AnzEffS") * value("AnzEffF")));
    Cell(Format("\\qc %.2lf", value("Rd")));
    w.RtfUtilisationCell(value("relF"), 1.0);
    section(w.Member(kStraps));
    for (const char* key : {"A_Seite", "I_Seite", "W_Seite"}) Cell(Format("\\qc %.1lf", value(key)));
    // A member the joint gives neither a normal force nor a moment has no stress check: a dash
    // says so rather than a utilisation of 0; a check made with a tiny result is named as made.
    bool unchecked = false, tiny = false;
    const auto stress = [&](const char* sigma, const char* rel) {
        if (value(sigma) == 0 && value(rel) == 0) {
            Cell("\\qc -");
            unchecked = true;
        } else {
            // made, but below the printed resolution: the note under the table says so
            tiny = tiny || (value(rel) > 0 && value(rel) < 0.0005);
            w.RtfUtilisationCell(value(rel), 1.0);
        }
    };
    stress("Sigma0", "rel_Sigma0");
    w.RtfUtilisationCell(value("rel_Schub0"), 1.0);
    w.RtfEmptyCells(4);
    section(w.Member(kLeft));
    for (const char* key : {"A_Mitte", "I_Mitte", "W_Mitte"}) Cell(Format("\\qc %.1lf", value(key)));
    stress("Sigma1", "rel_Sigma1");
    w.RtfUtilisationCell(value("rel_Schub1"), 1.0);
    TableEnd();
    if (tiny)
        Paragraph(0,
                  T("rel. {\\f2 s}{\\sub d} = 0.000: Nachweis geführt, die Auslastung liegt unter 0.0005."));
    if (unchecked)
        Paragraph(0, T("- : kein Spannungsnachweis aus N und M, das Bauteil erhält aus dem Anschluss weder "
                       "Normalkraft noch Moment."));
}

// The notes: a fastener type the ridge cannot take, and nails that must be predrilled.
void CRidgeBlock::Notes() {
    CAnschlussOutput& w = m_w;
    if (ZVDOM_GetInt(m_item.set, "v16") == 0) {
        Paragraph(
            0, T("Die Ausführung des Firstanschlusses mit diesem Verbindungsmitteltyp ist nicht möglich."));
        return;
    }
    if (!w.Group(0).IsNail()) return;
    const double limit = CRoofDocument::kPredrillDensity;
    if (w.Member(kStraps).rho > limit) {
        Paragraph(0, T("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel wie gewählt ohne "
                       "Vorbohren zu verwenden. Die Nägel sind vorzubohren."));
        EmptyParagraphs(1);
    } else if (w.Member(kLeft).rho > limit) {
        Paragraph(0,
                  T("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel am linken Sparren wie "
                    "gewählt ohne Vorbohren zu verwenden. Die Nägel sind vorzubohren."));
        EmptyParagraphs(1);
    }
    if (w.Member(kRight).rho > limit) {
        Paragraph(
            0, T("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel am rechten Sparren wie "
                 "gewählt ohne Vorbohren zu verwenden. Die Nägel sind vorzubohren."));
        EmptyParagraphs(1);
    }
}

void CAnschlussOutput::WriteRidgeBlockH8(long k, BOOL bFull) {
    CRidgeBlock(*this, k).Write(bFull);
}

void CAnschlussOutput::WriteInputRidgeH8(BOOL bFull) {
    const CRoofDocument::SItem item = CRoofDocument::CurrentItem(*this, "First_", "IFi");
    const bool straps = HasStraps(*this);
    // 2. the geometry picture
    if ((m_H8.options & 4) && bFull) InsertGeometryPicture(1, 0, 0.0, 10.0);
    // 3. calculation kind and members
    if (bFull) {
        CRoofDocument::InputHeading();
        RoofCalcKindTableH8(1);
        TableBegin({4.75, 4.5, 5.75});
        RowFormat(0);
        const auto label = [](const char* text) { return TF("%s:", T(text).c_str()); };
        RoofMemberRowH8(kLeft, label("Linker Sparren").c_str(), false, true);
        RoofMemberRowH8(kRight, label("Rechter Sparren").c_str(), false, true);
        if (straps) {
            RoofMemberRowH8(kStraps, label("Firstlaschen").c_str(), true, false);
        } else {
            RoofMemberRowH8(kPurlin, label("Firstpfette").c_str(), false, false);
            if (IsVerification()) {
                const bool native = IsNative();
                RtfEmptyCells(3);
                for (const auto& [text, nativeKey, otherKey] :
                     {std::tuple{"Ausklinkungstiefe links", "Ausklink_links", "tvl"},
                      std::tuple{"Ausklinkungstiefe rechts", "Ausklink_rechts", "tvr"}}) {
                    const double depth = native ? ZVDOM_GetDouble(item.input, nativeKey)
                                                : ReadCDouble(item.input, otherKey).GetValue();
                    Cell(TF("\\ql %s:", T(text).c_str()));
                    Cell(Format("\\ql t{\\sub v} = %.1lf cm", depth));
                    RtfEmptyCells(1);
                }
            }
        }
        TableEnd();
        EmptyParagraphs(1);
    }
    // 4. material values; the code reduces the straps' tensile strength
    if (bFull && (m_H8.options & 1)) {
        CRoofDocument::MaterialHeading(
            *this, straps,
            "Die zulässige Zugspannung für die Firstlaschen wird in der Berechnung "
            "entsprechend NA 8.1.6 um ein Drittel abgemindert.",
            "Die zulässige Zugspannung für die Firstlaschen wird in der Berechnung "
            "entsprechend DIN 1052 11.1.2 um ein Drittel abgemindert.");
        RoofMaterialTableH8({kLeft, kRight, straps ? kStraps : kPurlin});
    } else {
        RoofMaterialTableH8({});
    }
    // 5. the straps' fasteners
    if (straps) RtfFastenerDescription(0, -1.0, TRUE, FALSE, FALSE);
    TableEnd();
    if (!bFull) return;
    // 6. the load cases: each rafter's forces, over a purlin also its support forces
    EmptyParagraphs(1);
    const int count = RidgeLoadTable(*this, item, straps);
    TableEnd();
    EmptyParagraphs(1);
    // 7. the load pictures
    RoofLoadPicturesH8(item.loads, 1, count, 1);
}
