// The calculation document of a wall panel: the frame, the results chapter with the
// capacities and verifications of ribs, sheathing and fasteners, the deformation checks,
// the anchorage and the utilisation charts.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "connection/design/document_frame.h"
#include "connection/design/rtf_cells.h"
#include "framework/system/private_temp_folder.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "modules/tramvel/wall_panel/ct1_rib_compression.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"

namespace {

using rtfcells::Number;
using rtfcells::RowFormat;
using rtfcells::TableBegin;

// Cells written as they stand: headings, symbols, numbers.
void Cell(const std::string& text) {
    rtfcells::Text(text);
}

void IntCell(int value) {
    RtfIntCell("\\qc @0", value);
}

// The user's annotation i of the position, "" when it has none.
std::string Annotation(const CT1& p, std::size_t i) {
    return p.m_owner.annotations && i < p.m_owner.annotations->size() ? (*p.m_owner.annotations)[i]
                                                                      : std::string();
}

// The document's chapters after the input, one method per step; the panel's entry keeps
// the frame around them.
class T1Document {
public:
    explicit T1Document(CT1& panel)
        : p(panel),
          n(panel.Rippen),
          both(panel.Seiten != 0),
          t(panel.Tafel.t.GetValue()),
          rand(panel.Rand.GetValue()),
          mitte(panel.Mitte.GetValue()) {}

    // 9.-10. buckling capacity of the ribs (EN 1995-1-1, 6.3.2), with what the resistance is made
    // of: E_0,05 and f_c,0,k in λ_rel,c and F_R,c,0,d, and the k_mod and γ_M of the combination
    // the buckling check took
    void Buckling() {
        heading(-2, "Ergebnisse:");
        heading(0, "Beanspruchbarkeit der Rippen infolge Knicken");
        const CHOLZT12_Ergs& buckling = p.ErgsOf(78);
        const SRibFactors factors = RibFactors({buckling, p.KindOf(78)}, p.GetGammaM(p.RibMaterialName()));
        const double betaC = p.Tafel.ArtRippe == "BS" ? 0.1 : 0.2;
        TableBegin({1, 1.75, 1.5, 1.25, 1.5, 1.5, 2, 0.75, 2, 1.25, 1.25});
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h : {"\\qc \\f2 l", "\\qc {\\f2 l}{\\sub rel,c}", "\\qc {\\f2 b}{\\sub c}", "\\qc k",
                              "\\qc k{\\sub c}", "\\qc A", "\\qc n", "\\qc F{\\sub R,c,0,d}",
                              "\\qc k{\\sub mod}", "\\qc {\\f2 g}{\\sub M}"})
            Cell(h);
        RowFormat(0);
        const auto bucklingRow = [&](const char* row, int first, double area, int count, int resistance) {
            label(row);
            Number("\\qc @3", buckling[first]);
            Number("\\qc @3", buckling[first + 1]);
            Number("\\qc @2", betaC);
            Number("\\qc @3", buckling[first + 2]);
            Number("\\qc @3", buckling[first + 3]);
            Number("\\qc @2 cm²", area);
            IntCell(count);
            Number("\\qc @2 kN", buckling[resistance]);
            Number("\\qc @2", factors.kmod);
            Number("\\qc @2", factors.gammaM);
        };
        bucklingRow("\\qc R", 17, t * rand, 2, 23);
        bucklingRow("\\qc M", 27, t * mitte, n, 33);
        RowFormat(4);
        Cell("\\qc \\f2 S");
        p.RtfEmptyCells(5);
        Number("\\qc @2 cm²", 2 * t * rand + n * t * mitte);
        IntCell(n + 2);
        Number("\\qc @2 kN", n * buckling[33] + 2 * buckling[23]);
        p.RtfEmptyCells(2);
        RtfTableEnd();
        for (const char* l :
             {"R\tRandrippe", "M\tMittelrippe", "A\tQuerschnittsfläche einer Rippe", "n\tAnzahl der Rippen",
              "F{\\sub R,c,0,d}\tAufnehmbare Kraft einer Rippe",
              "k{\\sub mod}\tModifikationsbeiwert der für das Knicken maßgebenden Kombination",
              "{\\f2 g}{\\sub M}\tTeilsicherheitsbeiwert der Rippen in dieser Kombination",
              "{\\f2 S}\tSumme aller Rippen"})
            text(l);
        // (6.21) and (6.25) with the values the engine was given
        rtfcells::Paragraph(0, Format("{\\f2 l}{\\sub rel,c} = {\\f2 l}/{\\f2 p} · √(f{\\sub c,0,k} / "
                                      "E{\\sub 0,05}), F{\\sub R,c,0,d} = k{\\sub c} · A · k{\\sub mod} · "
                                      "f{\\sub c,0,k} / {\\f2 g}{\\sub M}; f{\\sub c,0,k} = %.2lf\\~N/mm², "
                                      "E{\\sub 0,05} = %.2lf\\~N/mm² (EN 1995-1-1, 6.3.2)",
                                      p.m_RippeWerte[3], p.m_RippeWerte[2]));
        p.RtfEmptyParagraphs(1);
    }

    // 11. compression perpendicular to the grain; the engine signs the resistances as
    // compressive forces, a resistance is printed as its size; an area with its unit, as in
    // the sum row. Both ribs and their sum from the combination of the rib that governs, whose
    // k_mod and γ_M the table gives: the edge and the middle ribs' own decisive combinations may
    // differ in them, and a sum over two of them is no resistance of either.
    void Compression() {
        heading(0, "Beanspruchbarkeit der Rippen infolge Querpressung");
        const SGoverningRib rib = GoverningRibInCompression(
            {p.ErgsOf(85), p.KindOf(85)}, {p.ErgsOf(84), p.KindOf(84)}, p.GetGammaM(p.RibMaterialName()));
        const CHOLZT12_Ergs& r = p.ErgsOf(rib.edge ? 85 : 84);
        TableBegin({1, 2, 2, 1, 2, 1.5, 1.5});
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h : {"\\qc k \\sub c,90", "\\qc A{\\sub eff}", "\\qc n", "\\qc F{\\sub R,c,90,d}",
                              "\\qc k{\\sub mod}", "\\qc {\\f2 g}{\\sub M}"})
            Cell(h);
        RowFormat(0);
        const auto ribRow = [&](const char* row, double kc90, double area, int count, double resistance) {
            label(row);
            Number("\\qc @3", kc90);
            Number("\\qc @2 cm²", area);
            IntCell(count);
            Number("\\qc @2 kN", std::fabs(resistance));
            Number("\\qc @2", rib.factors.kmod);
            Number("\\qc @2", rib.factors.gammaM);
        };
        ribRow("\\qc R", r[10], r[12], 2, r[24]);
        ribRow("\\qc M", r[11], r[13], n, r[34]);
        RowFormat(4);
        Cell("\\qc \\f2 S");
        p.RtfEmptyCells(1);
        Number("\\qc @2 cm²", 2 * r[12] + n * r[13]);
        IntCell(n + 2);
        Number("\\qc @2 kN", 2 * std::fabs(r[24]) + n * std::fabs(r[34]));
        p.RtfEmptyCells(2);
        RtfTableEnd();
        // the clause of k_c,90 in the code the panel is designed to
        const char* const kc90 = p.Norm == 1   ? "k{\\sub c,90}\t\tQuerdruckbeiwert nach 10.2.4"
                                 : p.Norm == 2 ? "k{\\sub c,90}\t\tQuerdruckbeiwert nach 6.1.5"
                                               : "k{\\sub c,90}\t\tQuerdruckbeiwert";
        for (const char* l :
             {"R\t\tRandrippe", "M\t\tMittelrippe", kc90, "A{\\sub eff}\t\tEff. Druckfläche einer Rippe",
              "n\t\tAnzahl der Rippen", "F{\\sub R,c,90,d}\t\tAufnehmbare Kraft einer Rippe",
              "k{\\sub mod}\t\tModifikationsbeiwert der für die Querpressung maßgebenden Kombination",
              "{\\f2 g}{\\sub M}\t\tTeilsicherheitsbeiwert der Rippen in dieser Kombination",
              "{\\f2 S}\t\tSumme aller Rippen"})
            text(l);
        p.RtfEmptyParagraphs(1);
    }

    // 12. sheathing capacities
    void SheathingCapacities() {
        heading(0, both ? "Beanspruchbarkeit der Beplankungen" : "Beanspruchbarkeit der Beplankung");
        TableBegin({1, 2, 2, 1.25, 1.25, 2, 2.5, 2.5, 2});
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h :
             {"\\qc R \\sub d", "\\qc a{\\sub v}", "\\qc k{\\sub v1}", "\\qc k{\\sub v2}", "\\qc a{\\sub r}",
              "\\qc f{\\sub v,0,d}", "\\qc f{\\sub v,90,d}", "\\qc F{\\sub B}"})
            Cell(h);
        RowFormat(0);
        const auto capacityRow = [&](const char* row, int decisive, int side, bool vertical) {
            const CHOLZT12_Ergs& e = p.ErgsOf(decisive);
            label(row);
            Number("\\qc @3 kN", e[39 + side]);
            Number("\\qc @1 cm", e[41 + side]);
            if (vertical) {
                Cell("\\qc -");
            } else {
                Number("\\qc @1", e[115]);
            }
            Number("\\qc @2", e[116]);
            Number("\\qc @1 cm", e[43]);
            if (vertical) {
                Cell("\\qc -");
                Number("\\qc @1 N/m", 1000 * e[48 + side]);
                Number("\\qc @2 kN", e[44 + side]);
            } else {
                Number("\\qc @1 N/m", 1000 * e[46 + side]);
                Cell("\\qc -");
                Cell("\\qc -");
            }
        };
        capacityRow("\\qc 1v", 80, 0, true);
        capacityRow("\\qc 1h", 79, 0, false);
        if (both) {
            capacityRow("\\qc 2v", 82, 1, true);
            capacityRow("\\qc 2h", 81, 1, false);
        }
        RtfTableEnd();
        for (const char* l : {"1v\tvertikale Beanspruchbarkeit der Beplankung 1",
                              "1h\thorizontale Beanspruchbarkeit der Beplankung 1",
                              "2v\tvertikale Beanspruchbarkeit der Beplankung 2",
                              "2h\thorizontale Beanspruchbarkeit der Beplankung 2",
                              "R{\\sub d}\tBeanspruchbarkeit eines Verbindungsmittels"})
            text(l);
        // the edge whose spacing the racking resistance and the fasteners' force take
        const auto translate = [&](const std::string& t) { return p.Text(t); };
        rtfcells::Paragraph(0, p.Text("a{\\sub v}\tgrößter Verbindungsmittelabstand am Tafelrand") + ": " +
                                   WidestEdgeNames(p.Tafel.AbstandR.GetValue(), p.Tafel.AbstandK.GetValue(),
                                                   p.Tafel.AbstandF.GetValue(), translate));
        for (const char* l : {"a{\\sub r}\tmittlerer Rippenabstand",
                              "f{\\sub v,0,d}\tBemessungswert d. längenbezogenen Schubfestigkeit",
                              "f{\\sub v,90,d}\tBemessungswert d. längenbezogenen Festigkeit",
                              "F{\\sub B}\tAufnehmbare Vertikalkraft der Beplankung"})
            text(l);
        rtfcells::Paragraph(0, RackingStrengthText(translate));
        rtfcells::Paragraph(0, NarrowPanelText(p.ErgsOf(79), translate));
        p.RtfEmptyParagraphs(1);
    }

    // 13. verification of the ribs
    void RibVerifications() {
        const CHOLZT12_Ergs& buckling = p.ErgsOf(78);
        const CHOLZT12_Ergs& edge90 = p.ErgsOf(85);
        const CHOLZT12_Ergs& middle90 = p.ErgsOf(84);
        heading(0, "Nachweise für die Rippen");
        TableBegin({6, 6, 4});
        RowFormat(2);
        for (const char* h : {"\\qc Rippe auf Zug", "\\qc Rippe auf Druck + Biegung", "\\qc Rippe Querpr."})
            label(h);
        TableBegin({2, 2, 2, 2, 2, 2, 2, 2});
        for (const char* h : {"\\qc N\\sub d", "\\qc {\\f2 s}{\\sub t,0,d}", "\\qc {\\f2 s}{\\sub rel,t}",
                              "\\qc N{\\sub d}", "\\qc M{\\sub d}", "\\qc {\\f2 s}{\\sub rel,d}",
                              "\\qc R{\\sub c,90,d}", "\\qc N{\\sub rel,c,90}"})
            Cell(h);
        RowFormat(0);
        const CHOLZT12_Ergs& tension = p.ErgsOf(83);
        Number("\\qc @2 kN", tension[14]);
        Number("\\qc @2 N/mm²", tension[15]);
        util(tension[16]);
        const CHOLZT12_Ergs& alternative = p.ErgsOf(110);
        const double nd =
            buckling[38] > alternative[99] ? (buckling.v01 ? buckling[21] : buckling[31]) : alternative[111];
        if (buckling[38] > alternative[99]) {
            Number("\\qc @2 kN", nd);
            Number("\\qc @2 kNm", buckling.v01 ? buckling[22] : buckling[32]);
            util(buckling[38]);
        } else {
            Number("\\qc @2 kN", alternative[111]);
            Number("\\qc @2 kNm", alternative[103]);
            util(alternative[99]);
        }
        // the rib that governs, named, with the k_mod and γ_M of the combination it governs in
        const SGoverningRib rib = GoverningRibInCompression({edge90, p.KindOf(85)}, {middle90, p.KindOf(84)},
                                                            p.GetGammaM(p.RibMaterialName()));
        rtfcells::Text(GoverningRibCell(rib));
        util(rib.utilisation);
        TableBegin({6, 6, 4});
        RowFormat(2);
        label("\\qc Rippe auf Schub");
        p.RtfEmptyCells(2);
        TableBegin({2, 2, 2, 2, 2, 2, 2, 2});
        for (const char* h : {"\\qc V\\sub d", "\\qc {\\f2 t}{\\sub d}", "\\qc {\\f2 t}{\\sub rel}"}) Cell(h);
        p.RtfEmptyCells(5);
        RowFormat(0);
        const CHOLZT12_Ergs& shear = p.ErgsOf(109);
        Number("\\qc @2 kN", shear[104]);
        // to the decimals the utilisation τ_d / f_v,d is rebuilt from: a small τ_d to 0.1 would not give it
        Number("\\qc @3 N/mm²", shear[100]);
        util(shear[101]);
        p.RtfEmptyCells(5);
        RtfTableEnd();
        for (const char* l : {"N{\\sub d}\t\tBemessungsnormalkraft in der maßgebenden Rippe",
                              "{\\f2 s}{\\sub t,0,d}\t\tMaßg. Zugspannung in den Rippen",
                              "{\\f2 s}{\\sub rel,t}\t\tRel. Zugspannung in den Rippen",
                              "M{\\sub d}\t\tBemessungsbiegemoment in der maßgebenden Rippe",
                              "{\\f2 s}{\\sub rel,d}\t\tRel. Spannung in der maßgebenden Rippe"})
            text(l);
        for (const auto& [symbol, meaning] : GoverningRibLegend()) text(symbol + "\t\t" + meaning);
        if (const std::string line = GoverningRibForceLine("", rib, nd); !line.empty()) text(line);
        for (const char* l : {"V{\\sub d}\t\tBemessungsquerkraft in den Rippen",
                              "{\\f2 t}{\\sub d}\t\tMaßg. Schubspannung in den Rippen",
                              "{\\f2 t}{\\sub rel}\t\tRel. Schubspannung in den Rippen"})
            text(l);
        p.RtfEmptyParagraphs(1);
    }

    // 14. verification of the sheathing
    void SheathingVerifications() {
        heading(0, both ? "Nachweise für die Beplankungen" : "Nachweise für die Beplankung");
        TableBegin({1, 2.5, 2.5, 2, 2.5, 2.5, 2});
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h : {"\\qc s{\\sub v,0,d}", "\\qc f{\\sub v,0,d}", "\\qc s{\\sub rel,v,0,d}",
                              "\\qc s{\\sub v,90,d}", "\\qc f{\\sub v,90,d}", "\\qc s{\\sub rel,v,90,d}"})
            Cell(h);
        RowFormat(0);
        const auto sheathingRow = [&](const char* row, int side, int horizontal, int vertical) {
            const CHOLZT12_Ergs& h = p.ErgsOf(horizontal);
            const CHOLZT12_Ergs& v = p.ErgsOf(vertical);
            Cell(row);
            Number("\\qc @1 N/m", 1000 * h[50 + side]);
            Number("\\qc @1 N/m", 1000 * h[46 + side]);
            util(h[54 + side]);
            Number("\\qc @1 N/m", 1000 * v[52 + side]);
            Number("\\qc @1 N/m", 1000 * v[48 + side]);
            util(v[56 + side]);
        };
        sheathingRow("\\qc 1", 0, 79, 80);
        if (both) sheathingRow("\\qc 2", 1, 81, 82);
        RtfTableEnd();
        for (const char* l :
             {"s{\\sub v,0,d}\t\tSchubfluss aus hor. Belastung u. ggf. Exzentrizität der Vertikalbelastung",
              "f{\\sub v,0,d}\t\tBemessungswert der Festigkeit für hor. Belastung",
              "s{\\sub rel,v,0,d}\t\tAuslastung für hor. Belastung",
              "s{\\sub v,90,d}\t\tSchubfluss aus vert. Belastung",
              "f{\\sub v,90,d}\t\tBemessungswert der Festigkeit für vert. Belastung",
              "s{\\sub rel,v,90,d}\t\tAuslastung für vert. Belastung"})
            text(l);
        p.RtfEmptyParagraphs(1);
    }

    // 15. combined loading of the sheathing
    void CombinedSheathing() {
        if (p.KoV == 1 || p.KoV == 2) {
            const char* kind = p.KoV == 1 ? "linearer" : "quadratischer";
            text("Kombinierte Beanspruchung der Beplankung:");
            rtfcells::Paragraph(
                0, Format(p.Text(Format("Beplankung 1 aus %s Überlagerung: s{\\sub rel,v,komb,d} = %%.3lf",
                                        kind))
                              .c_str(),
                          p.ErgsOf(95)[93]));
            if (both)
                rtfcells::Paragraph(
                    0, Format(p.Text(Format("Beplankung 2 aus %s Überlagerung: s{\\sub rel,v,komb,d} = "
                                            "%%.3lf",
                                            kind))
                                  .c_str(),
                              p.ErgsOf(96)[94]));
        } else if (p.KoV == 3) {
            const auto fails = [](double a, double b) { return a != 0 && b != 0 && std::max(a, b) > 0.7; };
            const bool fail1 = fails(p.ErgsOf(79)[54], p.ErgsOf(80)[56]);
            const bool fail2 = fails(p.ErgsOf(81)[55], p.ErgsOf(82)[57]);
            // The 70 % rule is the clause of DIN 1052; under another code it is named by itself.
            const bool din = p.Norm == 1;
            if (!fail1 && !fail2) {
                text(din ? "Der Nachweis der kombinierten Beanspruchung nach DIN 1052 8.7.7 ist eingehalten."
                         : "Der Nachweis der kombinierten Beanspruchung nach der 70%-Regel ist eingehalten.");
            } else {
                const char* const which = !fail1   ? "Bei der Beplankung 2 ist"
                                          : !fail2 ? "Bei der Beplankung 1 ist"
                                                   : "Bei beiden Beplankungen ist";
                const char* const largest = fail1 && fail2 ? "jeweils " : "";
                text(Format(
                    "%s der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die maximale "
                    "Auslastung %sgrößer als 70%% ist%s",
                    which, largest, din ? " (DIN 1052 8.7.7)" : ""));
            }
            // The rule's utilisation as the calculation stored it (the greater one over 0.70).
            rtfcells::Paragraph(
                0,
                Format(
                    p.Text("Beplankung 1: s{\\sub rel,v,komb,d} = %.3lf (größere Auslastung / 0,70)").c_str(),
                    p.ErgsOf(95)[93]));
            if (both)
                rtfcells::Paragraph(
                    0,
                    Format(p.Text("Beplankung 2: s{\\sub rel,v,komb,d} = %.3lf (größere Auslastung / 0,70)")
                               .c_str(),
                           p.ErgsOf(96)[94]));
        }
        p.RtfEmptyParagraphs(1);
    }

    // 16. fasteners
    void Fasteners() {
        heading(0, "Nachweise für die Verbindungsmittel");
        TableBegin({1, 2.5, 2.5, 2.5});
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h : {"\\qc S{\\sub d}", "\\qc R{\\sub d}", "\\qc S{\\sub rel,d}"}) Cell(h);
        RowFormat(0);
        const auto fastenerRow = [&](const char* row, int decisive, int side) {
            const CHOLZT12_Ergs& e = p.ErgsOf(decisive);
            Cell(row);
            Number("\\qc @3 kN", e[65 + side]);
            Number("\\qc @3 kN", e[39 + side]);
            util(e[67 + side]);
        };
        fastenerRow("\\qc 1", 88, 0);
        if (both) fastenerRow("\\qc 2", 89, 1);
        RtfTableEnd();
        for (const char* l : {"S{\\sub d}\t\tvorhandene Kraft je Verbindungsmittel",
                              "R{\\sub d}\t\tBeanspruchbarkeit eines Verbindungsmittels",
                              "S{\\sub rel}\t\tAuslastung der Verbindungsmittel"})
            text(l);
        if (p.m_Verbind.IsStaple()) {
            p.RtfEmptyParagraphs(1);
            text(
                "Es ist sicherzustellen, dass die Klammern eine Mindestzugfestigkeit von 800 N/mm² "
                "aufweisen.");
        }
    }

    // 17.-18. deformation
    void Deformation(const char* title, int limit, int decisive) {
        p.RtfEmptyParagraphs(1);
        text(title);
        const double allowed = p.Tafel.Hoehe.GetValue() * 10 / limit;
        rtfcells::Paragraph(
            0, Format(p.Text("zulässige Verschiebung: h/%i = %.1lf mm").c_str(), limit, allowed));
        TableBegin({2, 2, 2, 2, 2.5, 2.5});
        RowFormat(1);
        for (const char* h : {"\\qc u\\sub k", "\\qc u\\sub g", "\\qc u\\sub e", "\\qc u\\sub v",
                              "\\qc {\\f2 S}u", "\\qc u\\sub rel"})
            Cell(h);
        RowFormat(0);
        const CHOLZT12_Ergs& e = p.ErgsOf(decisive);
        for (int key : {62, 60, 61, 63, 64}) Number("\\qc @2 mm", e[key]);
        Number("\\qc @3", allowed != 0 ? e[64] / allowed : 0.0);
        RtfTableEnd();
        for (const char* l : {"u{\\sub k}\tVerformung des Verbundes zwischen Rippen und Beplankungen",
                              "u{\\sub g}\tSchubverformung der Beplankungen",
                              "u{\\sub e}\tVerformung der Randrippen infolge Normalkraft",
                              "u{\\sub v}\tVerformung infolge Querpressung der Randrippe",
                              "u{\\sub rel}\tVerhältnis vorhandene / zulässige Verformung"})
            text(l);
    }

    // 19.-20. anchorage
    void Anchorage() {
        p.RtfEmptyParagraphs(1);
        const double fhx = std::max(p.ErgsOf(79)[50] + p.ErgsOf(79)[51], p.ErgsOf(81)[50] + p.ErgsOf(81)[51]);
        const double fvd = p.ErgsOf(98)[97];
        const int foot = p.Decisive(90);
        if (foot < 0 || static_cast<std::size_t>(foot) >= p.m_aSNLK.size())
            throw std::invalid_argument("decisive combination outside the results");
        const double fhy = p.m_aSNLK[static_cast<std::size_t>(foot)].w6;
        if (fhx == 0 && fvd == 0 && fhy == 0) {
            text("Die Tafeln sind konstruktiv direkt im Untergrund zu verankern.");
        } else {
            text(
                "Die Randrippen müssen zur Aufnahme der folgenden Kräfte direkt im Untergrund verankert "
                "werden:");
            rtfcells::Paragraph(0, Format(p.Text("F{\\sub v,d} = %.2lf kN je Randrippe").c_str(), fvd));
            rtfcells::Paragraph(0, Format(p.Text("F{\\sub h,x,d} = %.2lf kN/m").c_str(), fhx));
            rtfcells::Paragraph(0, Format(p.Text("F{\\sub h,y,d} = %.2lf kN/m").c_str(), fhy));
        }
        if (!p.VerT) {
            rtfcells::Paragraph(0, UnverifiedDeformationLead(p.Norm, T1Text));
            text("1. Die Breite der Platten muss mindestens h/4 betragen.");
            text("2. Die Tafel muss direkt in einer steifen Unterkonstruktion gelagert werden.");
        }
    }

    // 21.-23. charts and closing
    void ChartsAndClosing() {
        if (p.Ausl) {
            p.DrawUtilisationCharts(-1);
            CT1::InsertPicture(p.Graph2D, kT1PictureWidthCm, kT1PictureHeightCm);
        }
        if (!Annotation(p, 4).empty()) {
            rtfcells::Paragraph(0, rtfcells::PlainText(Annotation(p, 4)));
            p.RtfEmptyParagraphs(1);
        }
    }

private:
    void text(const std::string& t) const { rtfcells::Paragraph(0, p.Text(t)); }
    void heading(int level, const std::string& t) const { rtfcells::Paragraph(level, p.Text(t)); }
    void label(const std::string& t) const { rtfcells::Text(p.Text(t)); }
    void util(double v) const { p.RtfUtilisationCell(v, 1.0); }

    CT1& p;
    const int n;
    const bool both;
    const double t, rand, mitte;
};

}  // namespace

std::string UnverifiedDeformationLead(int norm,
                                      const std::function<std::string(const std::string&)>& translate) {
    // DIN 1052, 8.7.5(8): the conditions under which the deformation need not be verified
    if (norm == 1)
        return Format(translate("Da der Verformungsnachweis nach %s nicht geführt wird, gelten die folgenden "
                                "Bedingungen:")
                          .c_str(),
                      "8.7.5(8)");
    // EN 1995-1-1, 9.2.4.2(1) (the wall tied down to the construction below) and (2) (each
    // sheet at least h/4 wide), with or without a national annex
    if (norm == 2)
        return Format(translate("Da der Verformungsnachweis nicht geführt wird, gelten die folgenden "
                                "Bedingungen nach %s:")
                          .c_str(),
                      translate("9.2.4.2(1) und (2)").c_str());
    // DIN 1052:1988 and SIA 265 have no such clause
    return translate("Da der Verformungsnachweis nicht geführt wird, gelten die folgenden Bedingungen:");
}

void CT1::InsertPicture(CPlotarin2D* graph, double widthCm, double heightCm, CPrivateTempFolder* folder) {
    CPrivateTempFolder own;
    const std::string file = (folder ? *folder : own).FilePath("HolzGraf.emf");
    std::error_code error;
    if (graph != nullptr) graph->SetPrintedBox(widthCm, heightCm);  // texts sized for the page
    errno = 0;
    if (graph != nullptr && !file.empty() && graph->SaveEmf(file) &&
        std::filesystem::file_size(file, error) > 0) {
        RtfPicture(file.c_str(), 0, widthCm, heightCm);
        return;
    }
    // a picture drawn that no file could take leaves the document incomplete
    if (graph != nullptr)
        RtfPartMissing("the picture " + (folder ? *folder : own).WhyNotMade("HolzGraf.emf", errno));
    rtfcells::Paragraph(0, "[" + T1Text("Bild nicht verfügbar") + "]");
}

void CT1::WriteDocument(ZVHANDLE document) {
    // 1.-4. frame
    CDocumentFrame frame;
    frame.Open("tramvel.dll", m_strRtfFile, 0, pageNr,
               CDocumentFrame::ProductHeader("Name=ZV-" + m_owner.progName + "/" + m_owner.moduleName,
                                             "%cTitel=Holztafelwand (Einzelbauteil)%cVersion=  ",
                                             CDocumentFrame::ProductVersion("ProductVersion/TRAMVEL"),
                                             [&](const std::string& f) { return Text(f); }));
    // 5. the variable sheet
    CDocumentFrame::EmbedVariableSheet(document, [&] {
        if (!Annotation(*this, 0).empty()) rtfcells::Paragraph(0, rtfcells::PlainText(Annotation(*this, 0)));
    });
    // 6.-8.
    rtfcells::Paragraph(-1, rtfcells::PlainText(Tafel.Name));
    // The graph is given back however the writing ends.
    struct Restore {
        CT1& panel;
        CPlotarin2D* previous;
        ~Restore() {
            Vistrom_Destroy();
            panel.Graph2D = previous;
        }
    } restore{*this, Graph2D};
    Vistrom_Create2D(600, 400, 1);
    Graph2D = Vistrom_GetPlotarin2DPtr();
    WriteInputChapter();

    T1Document steps(*this);
    if (Nach) {
        steps.Buckling();
        steps.Compression();
        steps.SheathingCapacities();
        steps.RibVerifications();
        steps.SheathingVerifications();
        steps.CombinedSheathing();
        steps.Fasteners();
    }
    if (VerG)
        steps.Deformation("Nachweis der Verformungen im Grenzzustand der Gebrauchstauglichkeit:", ZVerG, 87);
    if (VerT) steps.Deformation("Nachweis der Verformungen im Grenzzustand der Tragfähigkeit:", ZVerT, 86);
    steps.Anchorage();
    steps.ChartsAndClosing();
}
