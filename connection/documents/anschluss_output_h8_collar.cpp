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

// "Arrangement (n * d):" with the fasteners of a group.
void ArrangementLine(const char* text, const CVerbind& g) {
    Paragraph(0, TF("%s (%i * %s):", T(text).c_str(), g.AnzF * g.AnzS, g.DiameterText().c_str()));
}

}  // namespace

void CAnschlussOutput::WriteCollarBlockH8(long k, BOOL bFull) {
    // 1. heading, design tasks, members and groups
    const CRoofDocument::SItem item = CRoofDocument::Item(*this, "Kehlb_", k);
    CRoofDocument::Heading(*this, item);
    const bool native = IsNative();
    const bool onePiece = IsOnePiece(item.input);
    const auto task = [&](const char* key) {
        return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(item.input, key), 0, 2));
    };
    m_H8.bemAufS = task("BemAufS");
    m_H8.bemAufK = task("BemAufK");
    SetGroupTask(0, m_H8.bemAufS);
    SetGroupTask(1, m_H8.bemAufK);
    const ZVHANDLE results[2] = {ZVDOM_FindFirstChild(item.set, "VG_3"),
                                 ZVDOM_FindFirstChild(item.set, "VG_1")};
    for (int m = 0; m < kMemberCount; ++m) Member(m).Reset();
    if (native) {
        ReadMember(item.input, kRafter, "Sparren_Kehl", 0);
        ReadMember(item.input, kCollar, "Kehlbalken", 0);
        ReadMember(item.input, kStraps, "Laschen", 0);
    } else {
        CRoofDocument::FlatMember(*this, kRafter, "b_Sp", "h_Sp", "Mat_Sp", "Alpha_Sp");
        CRoofDocument::FlatMember(*this, kCollar, "b_Kb",
                                  ZVDOM_GetInt(LoadsElement(), "Index") < 4 ? "h_Kb1" : "h_Kb2", "Mat_Kb",
                                  nullptr);
        CBauteil& straps = Member(kStraps);
        straps.Exist = onePiece ? 1 : 0;
        straps.b = ReadCDouble(item.input, "b_La").GetValue();
        straps.h = ReadCDouble(item.input, "h_La").GetValue();
        straps.Mat = Member(kCollar).Mat;
        UpdateMember(kStraps, 0);
    }
    // as calculated: a one-piece beam's straps are the side members of both connections, a
    // two-piece beam is the side member itself
    const int side = onePiece ? kStraps : kCollar;
    SetGroupMembers(0, side, kRafter);
    SetGroupMembers(1, side, kCollar);
    const CRoofDocument::CGroupSource source(
        *this, item.input, {{"GruppeSp1", kPointGroupKeys}, {"GruppeKb1", kPointCollarGroupKeys}});
    for (int g = 0; g < 2; ++g) {
        CVerbind& group = Group(g);
        group.Reset();
        SetupGroup(g, 82, 0, 0, source.Element(), "");
        group.SetSystem(20);
        if (g == 0 || onePiece) group.SetMaterials(Member(side).Mat, Member(g == 0 ? kRafter : kCollar).Mat);
        group.CalcMinimumDistances(8);
        group.SetVersatz(0);
        group.SetPosition(0, 0, 0, true, true);
        // 2. what the design gave
        if (!IsVerification()) CRoofDocument::TakeDesignedValues(group, results[g], GroupTask(g));
    }
    WriteAnnotation(3);

    // 3. the input data
    WriteInputH8(bFull, 2);

    // a joint that no load case loads has verified nothing
    if (item.result == 0 || ZVDOM_GetInt(item.result, "v71") <= 0) {
        Paragraph(0, T("Kein Lastfall trägt eine Last: das Detail ist nicht nachgewiesen."));
        EmptyParagraphs(1);
        return;
    }

    // 4. the connections: collar beam to straps, then rafter to straps (or to the collar beam)
    const ZVHANDLE set = item.set;
    for (int g = onePiece ? 1 : 0; g >= 0; --g) {
        const ZVHANDLE r = results[g];
        CVerbind& group = Group(g);
        const int t = GroupTask(g);
        const char* heading = g == 1     ? "Anschluss Kehlbalken - Laschen"
                              : onePiece ? "Anschluss Sparren - Lasche"
                                         : "Anschluss Sparren - Kehlbalken";
        Paragraph(-3, TF("%s:", T(heading).c_str()));
        const CBauteil& dimension = Member(g == 0 && !onePiece ? kCollar : kStraps);
        const CBauteil& sideMember = Member(g == 1 ? kCollar : kRafter);
        const char* mode = IsVerification() ? "Nachweis"
                           : t == 0         ? "Bemessung der erforderlichen Abstände"
                           : t == 1         ? "Bemessung der erforderlichen Anzahl"
                                            : "Bemessung des erforderlichen Durchmessers";
        Paragraph(0, TF("(%s)", T(mode).c_str()));
        if (CRoofDocument::NoCrackFactor(*this)) {
            Paragraph(0, T("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe "
                           "nicht berücksichtigt."));
            EmptyParagraphs(1);
        }
        // force and force-to-grain angles
        TableBegin({5.0, 1.5, 0.5, 1.5, 1.25});
        RowFormat(0);
        CRoofDocument::ValueRow(T("Resultierende Kraft"), TF("\\ql %s", T("vorh. F").c_str()),
                                ZVDOM_GetDouble(set, g == 1 ? "v28" : "v26"), "\\ql kN");
        const auto angle = [&](const std::string& label, const char* key) {
            CRoofDocument::ValueRow(label, "\\ql \\f2 a", CRoofDocument::Degrees(ZVDOM_GetDouble(set, key)),
                                    "\\ql °");
        };
        if (g == 1) {
            angle(T("Kraft-Faser-Winkel"), "vw6");
        } else {
            angle(TF("%s %s", T("Kraft-Faser-Winkel").c_str(), T(onePiece ? "Lasche" : "Kehlb.").c_str()),
                  "vw5");
            angle(TF("%s %s", T("Kraft-Faser-Winkel").c_str(), T("Sparren").c_str()), "vw4");
        }
        TableEnd();
        EmptyParagraphs(1);
        // what the design gave
        if (!IsVerification()) {
            if (t == 0) {
                DesignedSpacings(r);
            } else if (t == 1) {
                CRoofDocument::DesignedNumbers(group, r);
            } else if (ZVDOM_GetDouble(r, "relF") > 1.0) {
                Paragraph(0, T("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
            }
            EmptyParagraphs(1);
        }
        // the fastener table: the side members' net section, then the middle member's
        RtfFastenerTableHeader(true, g == 1 ? -10 : 10, "H8");
        const auto value = [&](const char* key) { return ZVDOM_GetDouble(r, key); };
        const auto section = [](const CBauteil& m) {
            Cell(Format("\\qc %.1lf/%.1lf", m.b.GetValue(), m.h.GetValue()));
        };
        Cell("\\qc " + group.DiameterText());
        Cell(Format("\\qc %.2lf", value("AnzEffS") * value("AnzEffF")));
        Cell(Format("\\qc %.2lf", g == 1 ? ZVDOM_GetDouble(set, "v28") : value("Rd")));
        RtfUtilisationCell(value("relF"), 1.0);
        section(dimension);
        for (const char* key : {"A_Seite", "I_Seite", "W_Seite"}) Cell(Format("\\qc %.1lf", value(key)));
        RtfUtilisationCell(value("rel_Sigma0"), 1.0);
        RtfUtilisationCell(value("rel_Schub0"), 1.0);
        if (!IsVerification() && t == 2) {
            if (group.IsConnector())
                Cell(Format("\\qc M%.0lf", value("db")));
            else
                RtfEmptyCells(1);
            RtfEmptyCells(3 - 2 * g);
        } else {
            RtfEmptyCells(2 * (2 - g));
        }
        if (g == 1) {
            Cell(Format("\\qc %.2lf", value("Rd")));
            RtfEmptyCells(1);
        }
        section(Member(g));
        for (const char* key : {"A_Mitte", "I_Mitte", "W_Mitte"}) Cell(Format("\\qc %.1lf", value(key)));
        RtfUtilisationCell(value("rel_Sigma1"), 1.0);
        RtfUtilisationCell(value("rel_Schub1"), 1.0);
        TableEnd();
        if ((group.IsNail() || group.IsScrew()) && (dimension.rho > CRoofDocument::kPredrillDensity ||
                                                    sideMember.rho > CRoofDocument::kPredrillDensity)) {
            Paragraph(0,
                      T("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Verbindungsmittel wie "
                        "gewählt ohne Vorbohren zu verwenden. Die Verbindungsmittel sind vorzubohren."));
            EmptyParagraphs(1);
        }
        if (g == 1) EmptyParagraphs(1);
    }

    // 5. the arrangement pictures
    if (m_H8.extraPictures || !bFull) {
        EmptyParagraphs(1);
        if (bFull)
            ArrangementLine(onePiece ? "Anordnung der Verbindungsmittel Sparren-Lasche"
                                     : "Anordnung der Verbindungsmittel",
                            Group(0));
        CRoofDocument::Picture(*this, bFull ? 32 : -2, 10.0);
        if (bFull && onePiece) {
            EmptyParagraphs(3);
            ArrangementLine("Anordnung der Verbindungsmittel Kehlbalken-Lasche", Group(1));
            CRoofDocument::Picture(*this, 64, 10.0);
        }
        if (!bFull) EmptyParagraphs(1);
    }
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
