// The roof's collar-beam block and its input-data steps: a one-piece collar beam joined to
// the rafter by straps (two connections), or a two-piece one clasping the rafter (one).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"
#include "connection/documents/document_text.h"
#include "framework/values/cdouble.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

constexpr int kRafter = 0, kCollar = 1, kStraps = 2;

bool IsOnePiece(ZVHANDLE itemInput) {
    return ZVDOM_GetInt(itemInput, "Teile") == 0;
}

// The designed spacings of a group's result, headed by whether the design had to stop at
// the largest that fit.
void DesignedSpacings(ZVHANDLE r) {
    const bool exceeded = ZVDOM_GetDouble(r, "relF") > 1.0;
    Paragraph(0, TF("%s:", T(exceeded ? "Max. mögliche Abstände" : "Erforderliche Abstände").c_str()));
    if (ZVDOM_GetInt(r, "AnzF") > 1)
        Paragraph(0, TF(" - %s: a{\\sub 1} = %.1lf cm", T("untereinander horizontal").c_str(),
                        ZVDOM_GetDouble(r, "aup")));
    Paragraph(
        0, TF(" - %s: a{\\sub 1,t} = %.1lf cm", T("zum Rand horizontal").c_str(), ZVDOM_GetDouble(r, "arp")));
    if (ZVDOM_GetInt(r, "AnzS") > 1)
        Paragraph(0, TF(" - %s: a{\\sub 2} = %.1lf cm", T("untereinander vertikal").c_str(),
                        ZVDOM_GetDouble(r, "aus")));
}

// Whether the rafter side's fasteners were checked by the most loaded one's force: a moment
// on that side is shared by the fasteners' lever arms, and the utilisation then comes from
// that force, not from the group's resultant.
bool SingleFastenerForce(ZVHANDLE set, ZVHANDLE rafterSide) {
    if (ZVDOM_DoesAttributeExist(rafterSide, "Einzelkraft"))
        return ZVDOM_GetInt(rafterSide, "Einzelkraft") != 0;
    // results kept before the calculation said so: without a moment the force checked is the
    // resultant itself
    return ZVDOM_DoesAttributeExist(rafterSide, "maxFd") &&
           ZVDOM_GetDouble(rafterSide, "maxFd") != ZVDOM_GetDouble(set, "v26");
}

// "Arrangement (n * d):" with the fasteners of a group.
void ArrangementLine(const char* text, const CVerbind& g) {
    Paragraph(0, TF("%s (%i * %s):", T(text).c_str(), g.AnzF * g.AnzS, g.DiameterText().c_str()));
}

}  // namespace

// The collar-beam block of one item, in its steps.
class CCollarBlock {
public:
    CCollarBlock(CAnschlussOutput& w, long k)
        : m_w(w), m_item(CRoofDocument::Item(w, "Kehlb_", k)), m_onePiece(IsOnePiece(m_item.input)) {}
    void Write(BOOL bFull);

private:
    void Setup();
    void ForceTable(int g);
    void DesignedValues(int g);
    void FastenerTable(int g);
    void Pictures(BOOL bFull);
    int Side() const { return m_onePiece ? kStraps : kCollar; }

    CAnschlussOutput& m_w;
    const CRoofDocument::SItem m_item;
    const bool m_onePiece;
    ZVHANDLE m_results[2] = {0, 0};
};

void CCollarBlock::Write(BOOL bFull) {
    // 1.-2.
    CRoofDocument::Heading(m_w, m_item);
    Setup();
    m_w.WriteAnnotation(3);

    // 3. the input data
    m_w.WriteInputH8(bFull, 2);

    // a joint that no load case loads has verified nothing
    if (m_item.result == 0 || ZVDOM_GetInt(m_item.result, "v71") <= 0) {
        Paragraph(0, T("Kein Lastfall trägt eine Last: das Detail ist nicht nachgewiesen."));
        EmptyParagraphs(1);
        return;
    }

    // 4. the connections: collar beam to straps, then rafter to straps (or to the collar beam)
    for (int g = m_onePiece ? 1 : 0; g >= 0; --g) {
        const int t = m_w.GroupTask(g);
        const char* heading = g == 1       ? "Anschluss Kehlbalken - Laschen"
                              : m_onePiece ? "Anschluss Sparren - Lasche"
                                           : "Anschluss Sparren - Kehlbalken";
        Paragraph(-3, TF("%s:", T(heading).c_str()));
        const char* mode = m_w.IsVerification() ? "Nachweis"
                           : t == 0             ? "Bemessung der erforderlichen Abstände"
                           : t == 1             ? "Bemessung der erforderlichen Anzahl"
                                                : "Bemessung des erforderlichen Durchmessers";
        Paragraph(0, TF("(%s)", T(mode).c_str()));
        if (CRoofDocument::NoCrackFactor(m_w)) {
            Paragraph(0, T("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe "
                           "nicht berücksichtigt."));
            EmptyParagraphs(1);
        }
        ForceTable(g);
        DesignedValues(g);
        FastenerTable(g);
        if (g == 1) EmptyParagraphs(1);
    }

    // 5. the arrangement pictures
    Pictures(bFull);
}

// Step 1: design tasks, members and groups; step 2: what the design gave.
void CCollarBlock::Setup() {
    CAnschlussOutput& w = m_w;
    const ZVHANDLE input = m_item.input;
    const auto task = [&](const char* key) {
        return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(input, key), 0, 2));
    };
    w.m_H8.bemAufS = task("BemAufS");
    w.m_H8.bemAufK = task("BemAufK");
    w.SetGroupTask(0, w.m_H8.bemAufS);
    w.SetGroupTask(1, w.m_H8.bemAufK);
    m_results[0] = ZVDOM_FindFirstChild(m_item.set, "VG_3");
    m_results[1] = ZVDOM_FindFirstChild(m_item.set, "VG_1");
    for (int m = 0; m < CAnschlussOutput::kMemberCount; ++m) w.Member(m).Reset();
    w.ReadMembers(input, kRoofMembers, kRoofCollarDetail, true);
    if (!w.IsNative()) {
        // the straps of a one-piece beam, of the collar beam's material
        CBauteil& straps = w.Member(kStraps);
        straps.Exist = m_onePiece ? 1 : 0;
        straps.b = ReadCDouble(input, "b_La").GetValue();
        straps.h = ReadCDouble(input, "h_La").GetValue();
        straps.Mat = w.Member(kCollar).Mat;
        w.UpdateMember(kStraps, 0);
    }
    // as calculated: a one-piece beam's straps are the side members of both connections, a
    // two-piece beam is the side member itself
    const int side = Side();
    w.SetGroupMembers(0, side, kRafter);
    w.SetGroupMembers(1, side, kCollar);
    const CRoofDocument::CGroupSource source(
        w, input, {{"GruppeSp1", kPointGroupKeys}, {"GruppeKb1", kPointCollarGroupKeys}});
    for (int g = 0; g < 2; ++g) {
        CVerbind& group = w.Group(g);
        group.Reset();
        w.SetupGroup(g, 82, 0, 0, source.Element(), "");
        group.SetSystem(20);
        if (g == 0 || m_onePiece)
            group.SetMaterials(w.Member(side).Mat, w.Member(g == 0 ? kRafter : kCollar).Mat);
        group.CalcMinimumDistances(8);
        group.SetVersatz(0);
        group.SetPosition(0, 0, 0, true, true);
        if (!w.IsVerification()) CRoofDocument::TakeDesignedValues(group, m_results[g], w.GroupTask(g));
    }
}

// The force and the force-to-grain angles of connection g.
void CCollarBlock::ForceTable(int g) {
    const ZVHANDLE set = m_item.set;
    TableBegin({5.0, 1.5, 0.5, 1.5, 1.25});
    RowFormat(0);
    // the force the utilisation comes from, at the angles it is computed at
    if (g == 0 && SingleFastenerForce(set, m_results[0]))
        CRoofDocument::ValueRow(T("max. Kraft im Verbindungsmittel"), TF("\\ql %s", T("vorh. F").c_str()),
                                ZVDOM_GetDouble(m_results[0], "maxFd"), "\\ql kN");
    else
        CRoofDocument::ValueRow(T("Resultierende Kraft"), TF("\\ql %s", T("vorh. F").c_str()),
                                ZVDOM_GetDouble(set, g == 1 ? "v28" : "v26"), "\\ql kN");
    const auto angle = [&](const std::string& label, const char* key) {
        CRoofDocument::ValueRow(label, "\\ql \\f2 a", CRoofDocument::Degrees(ZVDOM_GetDouble(set, key)),
                                "\\ql °");
    };
    if (g == 1) {
        angle(T("Kraft-Faser-Winkel"), "vw6");
    } else {
        angle(TF("%s %s", T("Kraft-Faser-Winkel").c_str(), T(m_onePiece ? "Lasche" : "Kehlb.").c_str()),
              "vw5");
        angle(TF("%s %s", T("Kraft-Faser-Winkel").c_str(), T("Sparren").c_str()), "vw4");
    }
    TableEnd();
    EmptyParagraphs(1);
}

// What the design of connection g gave.
void CCollarBlock::DesignedValues(int g) {
    if (m_w.IsVerification()) return;
    const ZVHANDLE r = m_results[g];
    const int t = m_w.GroupTask(g);
    if (t == 0) {
        DesignedSpacings(r);
    } else if (t == 1) {
        CRoofDocument::DesignedNumbers(m_w.Group(g), r);
    } else if (ZVDOM_GetDouble(r, "relF") > 1.0) {
        Paragraph(0, T("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
    }
    EmptyParagraphs(1);
}

// The fastener table of connection g: the side members' net section, then the middle member's;
// the predrilling note where the density asks for it.
void CCollarBlock::FastenerTable(int g) {
    CAnschlussOutput& w = m_w;
    const ZVHANDLE r = m_results[g];
    const CVerbind& group = w.Group(g);
    const int t = w.GroupTask(g);
    const CBauteil& dimension = w.Member(g == 0 && !m_onePiece ? kCollar : kStraps);
    const CBauteil& sideMember = w.Member(g == 1 ? kCollar : kRafter);
    w.RtfFastenerTableHeader(true, g == 1 ? -10 : 10, "H8");
    const auto value = [&](const char* key) { return ZVDOM_GetDouble(r, key); };
    const auto section = [](const CBauteil& m) {
        Cell(Format("\\qc %.1lf/%.1lf", m.b.GetValue(), m.h.GetValue()));
    };
    Cell("\\qc " + group.DiameterText());
    Cell(Format("\\qc %.2lf", value("AnzEffS") * value("AnzEffF")));
    Cell(Format("\\qc %.2lf", g == 1 ? ZVDOM_GetDouble(m_item.set, "v28") : value("Rd")));
    w.RtfUtilisationCell(value("relF"), 1.0);
    section(dimension);
    for (const char* key : {"A_Seite", "I_Seite", "W_Seite"}) Cell(Format("\\qc %.1lf", value(key)));
    w.RtfUtilisationCell(value("rel_Sigma0"), 1.0);
    w.RtfUtilisationCell(value("rel_Schub0"), 1.0);
    if (!w.IsVerification() && t == 2) {
        if (group.IsConnector())
            Cell(Format("\\qc M%.0lf", value("db")));
        else
            w.RtfEmptyCells(1);
        w.RtfEmptyCells(3 - 2 * g);
    } else {
        w.RtfEmptyCells(2 * (2 - g));
    }
    if (g == 1) {
        Cell(Format("\\qc %.2lf", value("Rd")));
        w.RtfEmptyCells(1);
    }
    section(w.Member(g));
    for (const char* key : {"A_Mitte", "I_Mitte", "W_Mitte"}) Cell(Format("\\qc %.1lf", value(key)));
    w.RtfUtilisationCell(value("rel_Sigma1"), 1.0);
    w.RtfUtilisationCell(value("rel_Schub1"), 1.0);
    TableEnd();
    // the most loaded fastener against its share of the group's effective resistance
    if (g == 0 && SingleFastenerForce(m_item.set, r)) {
        // counts of a damaged result stay within what an int holds
        const auto count = [&](const char* key) {
            return std::clamp<std::int64_t>(ZVDOM_GetInt(r, key), 0, 10000);
        };
        SingleFastenerRatioLine(value("maxFd"), static_cast<int>(count("AnzF") * count("AnzS")),
                                value("AnzEffS") * value("AnzEffF"), value("Rd"), value("relF"));
    }
    if ((group.IsNail() || group.IsScrew()) && (dimension.rho > CRoofDocument::kPredrillDensity ||
                                                sideMember.rho > CRoofDocument::kPredrillDensity)) {
        Paragraph(0, T("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Verbindungsmittel wie "
                       "gewählt ohne Vorbohren zu verwenden. Die Verbindungsmittel sind vorzubohren."));
        EmptyParagraphs(1);
    }
}

// Step 5: the arrangement pictures.
void CCollarBlock::Pictures(BOOL bFull) {
    if (!m_w.m_H8.extraPictures && bFull) return;
    EmptyParagraphs(1);
    if (bFull)
        ArrangementLine(
            m_onePiece ? "Anordnung der Verbindungsmittel Sparren-Lasche" : "Anordnung der Verbindungsmittel",
            m_w.Group(0));
    CRoofDocument::Picture(m_w, bFull ? 32 : -2, 10.0);
    if (bFull && m_onePiece) {
        EmptyParagraphs(3);
        ArrangementLine("Anordnung der Verbindungsmittel Kehlbalken-Lasche", m_w.Group(1));
        CRoofDocument::Picture(m_w, 64, 10.0);
    }
    if (!bFull) EmptyParagraphs(1);
}

void CAnschlussOutput::WriteCollarBlockH8(long k, BOOL bFull) {
    CCollarBlock(*this, k).Write(bFull);
}

void CAnschlussOutput::WriteInputCollarH8(BOOL bFull) {
    const CRoofDocument::SItem item = CRoofDocument::CurrentItem(*this, "Kehlb_", "IKb");
    const bool onePiece = IsOnePiece(item.input);
    // 2. the geometry picture
    if ((m_H8.options & 4) && bFull) InsertGeometryPicture(-2, 0, 0.0, 10.0);
    // 3. calculation kind and members
    if (bFull) {
        CRoofDocument::InputHeading();
        RoofCalcKindTableH8(1);
        TableBegin({4.75, 4.5, 5.75});
        RowFormat(0);
        RoofMemberRowH8(kRafter, TF("%s:", T("Sparren").c_str()).c_str(), false, true);
        RoofMemberRowH8(
            kCollar,
            TF("%s %s", T("Kehlbalken").c_str(), T(onePiece ? "einteilig" : "zweiteilig").c_str()).c_str(),
            !onePiece, false);
        if (onePiece) RoofMemberRowH8(kStraps, TF("%s:", T("Laschen").c_str()).c_str(), true, false);
        TableEnd();
        EmptyParagraphs(1);
    }
    // 4. material values; the code reduces the straps' tensile strength where the fasteners
    // weaken them (a two-piece beam's own tension is not reduced by the calculation)
    if (bFull && (m_H8.options & 1)) {
        CRoofDocument::MaterialHeading(*this, onePiece,
                                       "Die zulässige Zugspannung für die Laschen wird in der Berechnung "
                                       "entsprechend NA 8.1.6 um ein Drittel abgemindert.",
                                       "Die zulässige Zugspannung für die Laschen wird in der Berechnung "
                                       "entsprechend DIN 1052 11.1.2 um ein Drittel abgemindert.");
        if (onePiece)
            RoofMaterialTableH8({kRafter, kCollar, kStraps});
        else
            RoofMaterialTableH8({kRafter, kCollar});
        TableEnd();
    }
    // 5. the fasteners of each connection
    MaterialTableBegin();
    Cell(TF("\\ql %s:", T("Verbindungsmittel").c_str()));
    RtfEmptyCells(5);
    if (onePiece) {
        Cell(TF("\\ql        %s:", T("am Kehlbalken").c_str()));
        RtfFastenerDescription(1, -1.0, FALSE, TRUE, FALSE);
    }
    Cell(TF("\\ql        %s:", T("am Sparren").c_str()));
    RtfFastenerDescription(0, -1.0, FALSE, FALSE, FALSE);
    TableEnd();
    if (!bFull) return;
    // 6. the load cases: the rafter's forces and the collar beam's
    EmptyParagraphs(1);
    const bool native = IsNative();
    CRoofDocument::LoadTableBegin(
        *this, {1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0},
        {"\\qc N\\sub 1,d", "\\qc V\\sub 1,d", "\\qc M\\sub 1,d", "\\qc N\\sub 2,d", "\\qc V\\sub 2,d"});
    const int count = CRoofDocument::LoadCaseCount(item.loads, "Anzahl");
    for (int j = 0; j < count; ++j) {
        const ZVHANDLE lc = ZVDOM_FindFirstChild(item.loads, Format("lasten_%d", j));
        double v[5] = {};
        bool loaded = false;
        static const char* const kNative[5] = {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"};
        static const char* const kOther[5] = {"N", "Q", "M", "Nk", "Qk"};
        for (int i = 0; i < 5; ++i) {
            v[i] = ZVDOM_GetDouble(lc, native ? kNative[i] : kOther[i]);
            loaded = loaded || std::fabs(v[i]) >= 0.001;
        }
        if (!loaded) continue;
        Cell(Format("\\qc %i", j + 1));
        CRoofDocument::ForceCell(v[0]);
        CRoofDocument::ForceCell(v[1]);
        CRoofDocument::MomentCell(v[2]);
        CRoofDocument::ForceCell(v[3]);
        CRoofDocument::ForceCell(v[4]);
        RtfLoadDuration(static_cast<int>(ZVDOM_GetInt(lc, native ? "KLED_Kb" : "kled")));
    }
    TableEnd();
    EmptyParagraphs(1);
    // 7. the load pictures
    RoofLoadPicturesH8(item.loads, -2, count, 3);
}
