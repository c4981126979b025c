// The calculation document of a storey: the frame, the input chapter (code, geometry, ribs,
// materials, loads, combinations) and the results chapter (stiffnesses, shares of the
// horizontal loads, resistances and verifications of ribs, sheathing and fasteners, the
// deformations and the anchorage forces of every wall).
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "connection/design/document_frame.h"
#include "connection/design/rtf_cells.h"
#include "framework/loads/combinations/lk_data.h"
#include "framework/system/private_temp_folder.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "modules/tramvel/storey_walls/ct2_output_ribs.h"
#include "modules/tramvel/storey_walls/ct2_solid_wall.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"

namespace {

using rtfcells::Number;
using rtfcells::RowFormat;
using rtfcells::TableBegin;

void Cell(const std::string& text) {
    rtfcells::Text(text);
}

void IntCell(int value) {
    RtfIntCell("\\qc @0", value);
}

// The symbols of a wall's head displacement, in the stiffness and deformation tables.
constexpr std::pair<const char*, const char*> kDeformationLegend[] = {
    {"u{\\sub k}", "Verformung des Verbundes zwischen Rippen und Beplankungen"},
    {"u{\\sub g}", "Schubverformung der Beplankungen"},
    {"u{\\sub e}", "Verformung der Randrippen infolge Normalkraft"},
    {"u{\\sub v}", "Verformung infolge Querpressung der Randrippe"}};

// The user's annotation i of the storey, "" when it has none.
std::string T2Annotation(const CT2& p, std::size_t i) {
    return p.m_owner.annotations && i < p.m_owner.annotations->size() ? (*p.m_owner.annotations)[i]
                                                                      : std::string();
}

void Dashes(int n) {
    for (int i = 0; i < n; ++i) Cell("\\qc -");
}

// The document's results chapter, one method per step; the storey's entry keeps the frame
// and the input chapter.
class T2Document {
public:
    explicit T2Document(CT2& storey) : p(storey), n(static_cast<int>(storey.m_aWaende.size())) {
        for (int i = 1; i < n; ++i)
            if (p.Wall(i).aktiv != 0 && p.Wall(i).Massiv != 1) listed.push_back(i);
    }

    // 11. stiffness of each wall under the reference load
    void Stiffnesses() {
        blank();
        heading(-3, "Steifigkeiten der Einzelwände:");
        rtfcells::Paragraph(
            0, p.Text("(Berechnet aus den Kopfverschiebungen u infolge einer H-Last von H{\\sub d} = "
                      "15,0 kN)"));
        TableBegin({kT2WallColumn, 1.75, 1.75, 1.75, 1.75, 2.25, 2.5, 2.15});
        RowFormat(1);
        cell("\\qc Wand");
        for (const char* h :
             {"\\qc u{\\sub k} [mm]", "\\qc u{\\sub g} [mm]", "\\qc u{\\sub e} [mm]", "\\qc u{\\sub v} [mm]",
              "\\qc {\\f2 S}u [mm]", "\\qc K{\\sub d,x} [N/mm]", "\\qc K{\\sub d,y} [N/mm]"})
            Cell(h);
        RowFormat(0);
        for (int i = 1; i < n; ++i) {
            const CHOLZT2_Waende& w = p.Wall(i);
            if (w.aktiv == 0) continue;
            IntCell(i);
            if (w.Massiv != 0) {
                Dashes(4);
            } else {
                // u_k, u_g, u_e, u_v of the stored u_g, u_k, u_v, u_e
                for (int k : {1, 0, 3, 2}) Number("\\qc @2", w.reference[static_cast<std::size_t>(k)]);
            }
            Number("\\qc @2", w.reference[4]);
            if (w.xE.GetValue() - w.xA.GetValue() == 0) {
                Dashes(1);
            } else {
                Number("\\qc @2", w.Kdx);
            }
            if (w.yE.GetValue() - w.yA.GetValue() == 0) {
                Dashes(1);
            } else {
                Number("\\qc @2", w.Kdy);
            }
        }
        RtfTableEnd();
        for (const auto& [symbol, text] : kDeformationLegend)
            rtfcells::Paragraph(0, std::string(symbol) + "\t" + p.Text(text));
        legend({{"{\\f2 S}u", "Horizontale Gesamtverformung am Kopf der Wand"},
                {"K{\\sub d,x}", "Steifigkeit der Wand in globaler x-Richtung"},
                {"K{\\sub d,y}", "Steifigkeit der Wand in globaler y-Richtung"}},
               "\t");
    }

    // the walls the results chapter lists
    const std::vector<int>& Listed() const { return listed; }

    // 12. totals
    void Totals() {
        blank();
        heading(-3, "Gesamtsteifigkeiten:");
        rtfcells::Paragraph(
            0, Format(p.Text("in x-Richtung:   {\\f2 S}K{\\sub d,x} = %.2lf N/mm").c_str(), p.SumKdx));
        rtfcells::Paragraph(
            0, Format(p.Text("in y-Richtung:   {\\f2 S}K{\\sub d,y} = %.2lf N/mm").c_str(), p.SumKdy));
        blank();
        rtfcells::Paragraph(
            0, p.Text("Die horizontalen Lasten werden entsprechend der Steifigkeiten auf die einzelnen "
                      "Wände aufgeteilt. Die entstehenden Exzentrizitätsmomente werden nach dem "
                      "Gesamtstab-Verfahren aufgeteilt."));
        blank();
    }

    // 13. shares of the horizontal loads, five loads a table
    void LoadShares() {
        heading(-3, "Horizontale Belastungen der Einzelwände:");
        for (std::size_t first = 0; first < p.m_aLastenH.size(); first += 5) {
            const std::size_t last = std::min(first + 5, p.m_aLastenH.size());
            std::vector<double> widths{kT2WallColumn};
            widths.resize(1 + last - first, 2.5);
            TableBegin(widths);
            RowFormat(1);
            cell("\\qc Wand");
            for (std::size_t g = first; g < last; ++g)
                RtfIntCell(p.Text("\\qc Last @0").c_str(), static_cast<int>(g + 1));
            RowFormat(0);
            for (int i : listed) {
                IntCell(i);
                for (std::size_t g = first; g < last; ++g) {
                    const std::vector<double>& shares = p.m_aLastenH[g].m_aAnteile;
                    const auto at = static_cast<std::size_t>(i);
                    Number("\\qc @2 kN", at < shares.size() ? shares[at] : 0.0);
                }
            }
            RtfTableEnd();
            blank();
        }
    }

    // 15. sheathing resistances
    void SheathingResistances() {
        heading(-3, "Beanspruchbarkeiten der Beplankungen:");
        TableBegin({kT2WallColumn, 5.0, 2.5, 5.0, 2.5});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc 1v", "\\qc 1h", "\\qc 2v", "\\qc 2h"}) cell(h);
        TableBegin({kT2WallColumn, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5});
        RowFormat(1);
        p.RtfEmptyCells(1);
        for (int side = 0; side < 2; ++side)
            for (const char* h : {"\\qc f{\\sub v,90,d}", "\\qc F{\\sub B}", "\\qc f{\\sub v,0,d}"}) Cell(h);
        RowFormat(0);
        for (int i : listed) {
            IntCell(i);
            Number("\\qc @2 N/m", p.ErgsOf(i, 80)[48] * 1000);
            Number("\\qc @2 kN", p.ErgsOf(i, 80)[44]);
            Number("\\qc @2 N/m", p.ErgsOf(i, 79)[46] * 1000);
            if (p.Wall(i).zwei != 0) {
                Number("\\qc @2 N/m", p.ErgsOf(i, 82)[49] * 1000);
                Number("\\qc @2 kN", p.ErgsOf(i, 82)[45]);
                Number("\\qc @2 N/m", p.ErgsOf(i, 81)[47] * 1000);
            } else {
                Dashes(3);
            }
        }
        RtfTableEnd();
        legend({{"1v", "vertikale Beanspruchbarkeit der Beplankung 1"},
                {"1h", "horizontale Beanspruchbarkeit der Beplankung 1"},
                {"2v", "vertikale Beanspruchbarkeit der Beplankung 2"},
                {"2h", "horizontale Beanspruchbarkeit der Beplankung 2"},
                {"f{\\sub v,0,d}", "Bemessungswert d. längenbezogenen Schubfestigkeit"},
                {"f{\\sub v,90,d}", "Bemessungswert d. längenbezogenen Festigkeit"},
                {"F{\\sub B}", "Aufnehmbare Vertikalkraft der Beplankung"}},
               "\t");
        RackingFactors();
        blank();
    }

    // what each wall's f_v,0,d is made of: R_d and a_v of each side, k_v1, k_v2 and c_i
    void RackingFactors() {
        const auto translate = [&](const std::string& t) { return p.Text(t); };
        rtfcells::Paragraph(0, RackingStrengthText(translate));
        for (int i : listed) {
            const CHOLZT12_Ergs& e = p.ErgsOf(i, 79);
            std::string sides = Format("R{\\sub d} = %.3lf kN, a{\\sub v} = %.1lf cm", e[39], e[41]);
            if (p.Wall(i).zwei != 0) {
                const CHOLZT12_Ergs& e2 = p.ErgsOf(i, 81);
                sides = Format("%s 1: %s; %s 2: R{\\sub d} = %.3lf kN, a{\\sub v} = %.1lf cm",
                               p.Text("Beplankung").c_str(), sides.c_str(), p.Text("Beplankung").c_str(),
                               e2[40], e2[42]);
            }
            rtfcells::Paragraph(
                0, Format("%s %i: %s; k{\\sub v1} = %.1lf, k{\\sub v2} = %.2lf, %s", p.Text("Wand").c_str(),
                          i, sides.c_str(), e[115], e[116], NarrowPanelText(e, translate).c_str()));
        }
    }

    // 16.2 sheathing
    void SheathingVerifications() {
        heading(-3, "Nachweise für die Beplankungen");
        TableBegin({kT2WallColumn, 1.25, 2.5, 2.5, 2.0, 2.5, 2.5, 2.0});
        RowFormat(2);
        cell("\\qc Wand");
        cell("\\qc Bepl.");
        for (const char* h : {"\\qc s{\\sub v,0,d}", "\\qc f{\\sub v,0,d}", "\\qc s{\\sub rel,v,0,d}",
                              "\\qc s{\\sub v,90,d}", "\\qc f{\\sub v,90,d}", "\\qc s{\\sub rel,v,90,d}"})
            Cell(h);
        RowFormat(0);
        const auto sheathingRow = [&](int i, int side) {
            const int o = side - 1;
            const CHOLZT12_Ergs& h = p.ErgsOf(i, side == 1 ? 79 : 81);
            const CHOLZT12_Ergs& v = p.ErgsOf(i, side == 1 ? 80 : 82);
            Cell(side == 1 ? "\\qc 1" : "\\qc 2");
            Number("\\qc @1 N/m", h[50 + o] * 1000);
            Number("\\qc @1 N/m", h[46 + o] * 1000);
            util(h[54 + o]);
            Number("\\qc @1 N/m", v[52 + o] * 1000);
            Number("\\qc @1 N/m", v[48 + o] * 1000);
            util(v[56 + o]);
        };
        for (int i : listed) {
            IntCell(i);
            sheathingRow(i, 1);
            if (p.Wall(i).zwei != 0) {
                p.RtfEmptyCells(1);
                sheathingRow(i, 2);
            }
        }
        RtfTableEnd();
        legend(
            {{"s{\\sub v,0,d}", "Schubfluss aus hor. Belastung u. ggf. Exzentrizität der Vertikalbelastung"},
             {"f{\\sub v,0,d}", "Bemessungswert der Festigkeit für hor. Belastung"},
             {"s{\\sub rel,v,0,d}", "Auslastung für hor. Belastung"},
             {"s{\\sub v,90,d}", "Schubfluss aus vert. Belastung"},
             {"f{\\sub v,90,d}", "Bemessungswert der Festigkeit für vert. Belastung"},
             {"s{\\sub rel,v,90,d}", "Auslastung für vert. Belastung"}},
            "\t\t");
        blank();
    }

    // 16.3 combined loading of the sheathing
    void CombinedSheathing() {
        if (p.KoV >= 1 && p.KoV <= 3) {
            if (p.KoV == 1) heading(0, "Kombinierte Beanspruchung der Beplankung aus linearer Überlagerung:");
            if (p.KoV == 2)
                heading(0, "Kombinierte Beanspruchung der Beplankung aus quadratischer Überlagerung:");
            if (p.KoV == 3) {
                heading(0, "Kombinierte Beanspruchung der Beplankung:");
                heading(0, "Der Nachweis ist eingehalten, wenn die größere Auslastung kleiner als 70% ist.");
            }
            // the rule's cells hold the value and its limit
            TableBegin({kT2WallColumn, p.KoV == 3 ? 2.5 : 1.6, 2.5});
            RowFormat(2);
            for (const char* h : {"\\qc Wand", "\\qc Bepl.1", "\\qc Bepl.2"}) cell(h);
            RowFormat(0);
            bool verticalOnly = false, horizontalOnly = false;
            for (int i : listed) {
                IntCell(i);
                if (p.KoV == 3) {
                    for (int side = 1; side <= 2; ++side) {
                        const RuleCell c = DecidingRuleCell(i, side);
                        verticalOnly = verticalOnly || c.mark == kVerticalOnly;
                        horizontalOnly = horizontalOnly || c.mark == kHorizontalOnly;
                        Cell(Format(c.value > c.limit ? "\\qc \\cf6 %.3lf / %.2lf%s" : "\\qc %.3lf / %.2lf%s",
                                    c.value, c.limit, c.mark));
                    }
                } else {
                    util(p.ErgsOf(i, 99)[93]);
                    util(p.ErgsOf(i, 100)[94]);
                }
            }
            RtfTableEnd();
            if (p.KoV == 3) heading(0, "Bepl.1, Bepl.2: maßgebende Auslastung / Grenze");
            if (verticalOnly)
                heading(0,
                        "* nur vertikale Beanspruchung in dieser Kombination: von der 70%-Regel ausgenommen, "
                        "Grenze 1,0");
            if (horizontalOnly)
                heading(0,
                        "** nur horizontale Beanspruchung in dieser Kombination: von der 70%-Regel "
                        "ausgenommen, Grenze 1,0");
            if (p.KoV == 3) GoverningSeventyPercentRule();
            blank();
        }
    }

    // The table's cell of the 70 % rule: the greater of the horizontal share (in the combination
    // decisive for it) and the vertical one (in its own), marked where that combination carries
    // the one share alone.
    struct RuleCell {
        double value = 0;
        const char* mark = "";
        double limit = 0.7;
    };
    static constexpr const char* kVerticalOnly = " *";
    static constexpr const char* kHorizontalOnly = " **";
    RuleCell SeventyPercentCell(int i, int side) const {
        const int o = side - 1;
        const CHOLZT12_Ergs& h = p.ErgsOf(i, side == 1 ? 79 : 81);
        const CHOLZT12_Ergs& v = p.ErgsOf(i, side == 1 ? 80 : 82);
        if (h[54 + o] >= v[56 + o])
            return {h[54 + o], h[56 + o] == 0 && h[54 + o] > 0 ? kHorizontalOnly : ""};
        return {v[56 + o], v[54 + o] == 0 ? kVerticalOnly : ""};
    }

    // What decides a wall's sheathing, with its limit: the rule's greater share in the
    // combination its stored utilisation comes from (limit 0.70), or a share its combination
    // carries alone (no combined stress: limit 1.0), whichever uses more of its limit.
    RuleCell DecidingRuleCell(int i, int side) const {
        RuleCell alone = SeventyPercentCell(i, side);
        if (alone.mark[0] != '\0') alone.limit = 1.0;
        const int o = side - 1;
        const CHOLZT12_Ergs& e = p.ErgsOf(i, side == 1 ? 99 : 100);
        const RuleCell rule{std::max(e[54 + o], e[56 + o]), "", 0.7};
        if (!(e[93 + o] > 0)) return alone;
        return alone.value / alone.limit > rule.value / rule.limit ? alone : rule;
    }

    // The rule's utilisation as the calculation stored it, for the wall and sheathing where it is
    // largest (the value the verdict names): its combination and both shares, so that
    // max(s_rel,v,0,d; s_rel,v,90,d) / 0,70 can be followed on the page.
    void GoverningSeventyPercentRule() const {
        int worst = 0, side = 1;
        double largest = -1;
        for (int i : listed)
            for (int k = 1; k <= 2; ++k) {
                const double u = p.ErgsOf(i, k == 1 ? 99 : 100)[93 + k - 1];
                if (!(u <= largest)) {
                    largest = u;
                    worst = i;
                    side = k;
                }
            }
        if (worst == 0) return;
        const CHOLZT12_Ergs& e = p.ErgsOf(worst, side == 1 ? 99 : 100);
        const int o = side - 1;
        if (largest > 0) {
            rtfcells::Paragraph(
                0,
                Format(p.Text("Wand %i, Beplankung %i, maßgebend Kombination %i: s{\\sub rel,v,0,d} = %.3lf, "
                              "s{\\sub rel,v,90,d} = %.3lf")
                           .c_str(),
                       worst, side, p.Decisive(worst, side == 1 ? 99 : 100) + 1, e[54 + o], e[56 + o]));
            rtfcells::Paragraph(
                0, Format(p.Text("s{\\sub rel,v,komb,d} = max(%.3lf; %.3lf) / 0,70 = %.3lf").c_str(),
                          e[54 + o], e[56 + o], largest));
        } else {
            rtfcells::Paragraph(
                0, p.Text("Keine Kombination beansprucht eine Beplankung vertikal und horizontal "
                          "zugleich: die 70%-Regel ist nicht maßgebend."));
        }
    }

    // 16.4 fasteners
    void Fasteners() {
        heading(-3, "Nachweise für die Verbindungsmittel");
        TableBegin({kT2WallColumn, 1.4, 1.8, 4.2, 2.5, 2.5, 2.5});
        RowFormat(2);
        cell("\\qc Wand");
        cell("\\qc Bepl.");
        for (const char* h :
             {"\\qc a{\\sub v}", "\\qc Rand", "\\qc S{\\sub d}", "\\qc R{\\sub d}", "\\qc S{\\sub rel,d}"})
            Cell(h);
        RowFormat(0);
        const auto translate = [&](const std::string& t) { return p.Text(t); };
        for (int i : listed) {
            IntCell(i);
            const CHOLZT12_Ergs& f1 = p.ErgsOf(i, 88);
            const CHOLZT2_Waende& w = p.Wall(i);
            // the edge whose spacing the sheathing's resistance and the fasteners' force take
            const std::string edges =
                WidestEdgeNames(w.eR.GetValue(), w.eK.GetValue(), w.eF.GetValue(), translate);
            Cell("\\qc 1");
            Number("\\qc @1 cm", f1[41]);
            Cell("\\qc " + rtfcells::PlainText(edges));
            Number("\\qc @3 kN", f1[65]);
            Number("\\qc @3 kN", f1[39]);
            util(f1[67]);
            if (p.Wall(i).zwei != 0) {
                const CHOLZT12_Ergs& f2 = p.ErgsOf(i, 89);
                p.RtfEmptyCells(1);
                Cell("\\qc 2");
                Number("\\qc @1 cm", f2[42]);
                Cell("\\qc " + rtfcells::PlainText(edges));
                Number("\\qc @3 kN", f2[66]);
                Number("\\qc @3 kN", f2[40]);
                util(f2[68]);
            }
        }
        RtfTableEnd();
        legend({{"a{\\sub v}", "größter Verbindungsmittelabstand am Tafelrand, an den genannten Rändern"},
                {"S{\\sub d}", "vorhandene Kraft je Verbindungsmittel"},
                {"R{\\sub d}", "Beanspruchbarkeit eines Verbindungsmittels"},
                {"S{\\sub rel}", "Auslastung der Verbindungsmittel"}},
               "\t\t");
    }

    // 17./18. deformations
    void Deformations(const char* title, int limitN, int key) {
        blank();
        heading(-3, title);
        // the allowed head displacement h/n (EN 1995-1-1 7.2, Table 7.2 as the code's annex sets n)
        const double allowed = limitN > 0 ? p.Hoehe.GetValue() * 10 / limitN : 0.0;
        rtfcells::Paragraph(
            0, Format(p.Text("zulässige Verschiebung: h/%i = %.1lf mm").c_str(), limitN, allowed));
        TableBegin({kT2WallColumn, 2.0, 2.0, 2.0, 2.0, 2.5, 2.5});
        RowFormat(1);
        cell("\\qc Wand");
        for (const char* h : {"\\qc u\\sub k", "\\qc u\\sub g", "\\qc u\\sub e", "\\qc u\\sub v",
                              "\\qc {\\f2 S}u", "\\qc u\\sub rel"})
            Cell(h);
        RowFormat(0);
        for (int i : listed) {
            const CHOLZT12_Ergs& d = p.ErgsOf(i, key);
            IntCell(i);
            for (int k : {62, 60, 61, 63, 64}) Number("\\qc @2 mm", d[k]);
            Number("\\qc @3", allowed > 0 ? d[64] / allowed : 0.0);
        }
        RtfTableEnd();
        for (const auto& [symbol, text] : kDeformationLegend)
            rtfcells::Paragraph(0, std::string(symbol) + "\t" + p.Text(text));
        legend({{"u{\\sub rel}", "Verhältnis vorhandene / zulässige Verformung"}}, "\t");
    }

    // 19. anchorage
    void Anchorage() {
        blank();
        heading(0,
                "Die Randrippen müssen zur Aufnahme der folgenden Kräfte direkt im Untergrund "
                "verankert werden:");
        TableBegin({kT2WallColumn, 2.0, 2.0, 2.0});
        RowFormat(1);
        cell("\\qc Wand");
        for (const char* h : {"\\qc F\\sub v,d", "\\qc F\\sub h,x,d", "\\qc F\\sub h,y,d"}) Cell(h);
        RowFormat(0);
        for (int i : listed) {
            IntCell(i);
            Number("\\qc @2 kN", p.ErgsOf(i, 98)[97]);
            const CHOLZT12_Ergs& h1 = p.ErgsOf(i, 79);
            const CHOLZT12_Ergs& h2 = p.ErgsOf(i, 81);
            Number("\\qc @2 kN/m", std::max(h1[50] + h1[51], h2[50] + h2[51]));
            const int foot = p.Decisive(i, 90);
            const std::vector<CHOLZT2_SN>& forces = p.Wall(i).m_aSNLK;
            if (foot < 0 || static_cast<std::size_t>(foot) >= forces.size())
                throw std::invalid_argument("decisive combination outside the internal forces");
            Number("\\qc @2 kN/m", forces[static_cast<std::size_t>(foot)].w6);
        }
        RtfTableEnd();
        legend(
            {{"F{\\sub v,d}", "Bemessungswert der vertikalen Zugkraft je Randrippe"},
             {"F{\\sub h,x,d}", "Bemessungswert der Horizontalkraft in Wandachse je lfdm. Wand"},
             {"F{\\sub h,y,d}", "Bemessungswert der Horizontalkraft senkrecht zur Wandachse je lfdm. Wand"}},
            "\t");
    }

    // 20.
    void Conditions() {
        if (!p.VerT) {
            rtfcells::Paragraph(0, UnverifiedDeformationLead(p.Norm, T2Text));
            heading(0, "1. Die Breite der Platten muss mindestens 1/4 der Wandhöhe betragen.");
            heading(0, "2. Die Tafeln müssen direkt in einer steifen Unterkonstruktion gelagert werden.");
        }
    }

    // 21. the storey coloured by the verdict of each wall
    // `view` is the view the storey was shown in before the document.
    void UtilisationPicture(bool view) {
        if (p.Ausl) {
            p.bUtilisationView = true;
            p.Draw(0);
            p.bUtilisationView = view;
            p.Picture(10.0, 10.0);
        }
    }

    // 22.
    void ClosingAnnotation() {
        if (!T2Annotation(p, 8).empty()) rtfcells::Paragraph(0, rtfcells::PlainText(T2Annotation(p, 8)));
    }

private:
    void heading(int level, const std::string& t) const { rtfcells::Paragraph(level, p.Text(t)); }
    void cell(const std::string& t) const { Cell(p.Text(t)); }
    void util(double v, double limit = 1.0) const { p.RtfUtilisationCell(v, limit); }
    void blank() const { p.RtfEmptyParagraphs(1); }
    void legend(std::initializer_list<std::pair<const char*, const char*>> lines, const char* tabs) const {
        for (const auto& [symbol, text] : lines)
            rtfcells::Paragraph(0, std::string(symbol) + tabs + p.Text(text));
    }

    CT2& p;
    const int n;
    std::vector<int> listed;
};

// The input chapter, one method per step; the storey's entry chooses the sections its
// output settings ask for.
class T2InputChapter {
    // True the first time a name is seen.
    static bool Once(std::vector<std::string>& seen, const std::string& name) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) return false;
        seen.push_back(name);
        return true;
    }

public:
    explicit T2InputChapter(CT2& storey) : s(storey), n(static_cast<int>(storey.m_aWaende.size())) {
        for (int i = 1; i < n; ++i)
            if (s.Wall(i).aktiv != 0 && s.Wall(i).Massiv != 1) listed.push_back(i);
    }

    // 2. the whole storey
    void StoreyPicture() {
        s.Draw(0);
        s.Picture(10.0, 10.0);
        RtfCaptionBelow(-3, s.Text("Gesamtes Geschoss mit globalen Lasten").c_str());
    }

    // 3. each listed wall with its loads
    void WallPictures() {
        for (int i : listed) {
            s.RtfEmptyParagraphs(1);
            s.Draw(i);
            s.Picture(15.0, 10.0);
            RtfCaptionBelow(-3, Format(s.Text("Wand Nr. %i mit tafelbezogenen Lasten").c_str(), i).c_str());
        }
    }

    // 4.-5. annotation 1 and the design code
    void Basics() {
        annotation(1);
        heading(-2, "Eingabedaten");
        heading(-3, "Grundlagen:");
        s.RtfEmptyParagraphs(1);
        TableBegin({7.5, 6.5});
        RowFormat(0);
        cell("\\ql Berechnungsvorschrift:");
        if (s.Norm == 0) Cell("\\ql DIN 1052:1988");
        if (s.Norm == 1) cell("\\ql DIN 1052");
        if (s.Norm == 2)
            cell(s.NAD == 1 ? "\\ql DIN EN 1995-1-1  Nationaler Anhang: NA (DE)" : "\\ql EN 1995-1-1");
        if (s.Norm == 3) Cell("\\ql SIA 265:2003");
        RtfTableEnd();
    }

    // 6. geometry
    void Geometry() {
        heading(-3, "Geometrie:");
        s.RtfEmptyParagraphs(1);
        rtfcells::Paragraph(
            0, Format(s.Text("Geschosshöhe: h{\\sub G} = %.3lf m").c_str(), s.Hoehe.GetValue() / 100));
        s.RtfEmptyParagraphs(1);
        annotation(2);
        heading(-3, "Lage der Einzelwände");
        TableBegin({kT2WallColumn, 5.0, 5.0, 2.5, 2.0});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc Anfang", "\\qc Ende", "\\qc Länge", "\\qc massiv"}) cell(h);
        TableBegin({kT2WallColumn, 2.5, 2.5, 2.5, 2.5, 2.5, 2.0});
        RowFormat(1);
        for (const char* h : {" ", "\\qc x", "\\qc y", "\\qc x", "\\qc y", " ", " "}) Cell(h);
        RowFormat(0);
        for (int i = 1; i < n; ++i) {
            const CHOLZT2_Waende& w = s.Wall(i);
            if (w.aktiv == 0) continue;
            IntCell(i);
            for (double v :
                 {w.xA.GetValue(), w.yA.GetValue(), w.xE.GetValue(), w.yE.GetValue(), w.Laenge / 100})
                Number("\\qc @3 m", v);
            Cell(w.Massiv != 0 ? "\\qc x" : " ");
        }
        RtfTableEnd();
        s.RtfEmptyParagraphs(1);
        heading(-3, "Abstände der Rippen");
        TableBegin({kT2WallColumn, 1.75, 2.5, 2.5, 2.5});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc Anz. MR", "\\qc Rand-1.MR", "\\qc MR-MR", "\\qc MR-Rand"})
            Cell(h);
        RowFormat(0);
        for (int i : listed) {
            const CHOLZT2_Waende& w = s.Wall(i);
            IntCell(i);
            IntCell(w.MRip);
            if (w.MRip != 0) {
                Number("\\qc @1 cm", w.al.GetValue());
                if (w.MRip > 1) {
                    Number("\\qc @1 cm", w.am.GetValue());
                } else {
                    Dashes(1);
                }
                Number("\\qc @1 cm", w.Laenge - w.al.GetValue() - (w.MRip - 1) * w.am.GetValue());
            } else {
                Dashes(3);
            }
        }
        RtfTableEnd();
        heading(0, "MR = Mittelrippe");
    }

    // 7. the ribs' cross-sections
    void Sections() {
        s.RtfEmptyParagraphs(1);
        annotation(4);
        heading(-3, "Querschnitte der Rippen");
        TableBegin({kT2WallColumn, 2.0, 2.0, 2.0, 2.0, 2.0});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc b\\sub Kopf", "\\qc b\\sub Fuß", "\\qc b\\sub Rand",
                              "\\qc b\\sub Mitte", "\\qc t"})
            cell(h);
        RowFormat(0);
        for (int i : listed) {
            const CHOLZT2_Waende& w = s.Wall(i);
            IntCell(i);
            Number("\\qc @1 cm", w.BreiteK.GetValue());
            Number("\\qc @1 cm", w.BreiteF.GetValue());
            Number("\\qc @1 cm", w.BreiteR.GetValue());
            if (w.MRip != 0) {
                Number("\\qc @1 cm", w.BreiteM.GetValue());
            } else {
                Dashes(1);
            }
            Number("\\qc @1 cm", w.t.GetValue());
        }
        RtfTableEnd();
    }

    // 8.-9. materials
    void Materials() {
        s.RtfEmptyParagraphs(1);
        annotation(3);
        heading(-3, "Materialien:");
        TableBegin({kT2WallColumn, 2.0, 5.35, 5.3, 1.5});
        RowFormat(1);
        for (const char* h :
             {"\\qc Wand", "\\qc Rippen", "\\qc Beplankung 1", "\\qc Beplankung 2", "\\qc Nutz-"})
            cell(h);
        TableBegin({kT2WallColumn, 2.0, 3.55, 1.8, 3.5, 1.8, 1.5});
        RowFormat(1);
        Cell(" ");
        for (const char* h :
             {"\\qc Material", "\\qc Material", "\\qc Dicke", "\\qc Material", "\\qc Dicke", "\\qc klasse"})
            cell(h);
        RowFormat(0);
        for (int i : listed) {
            const CHOLZT2_Waende& w = s.Wall(i);
            // the names and thickness texts as the wall's panel reads them
            const CT1& p = s.PreparedPanel(i);
            IntCell(i);
            Cell("\\qc " + rtfcells::PlainText(p.m_aRippenMat.at(static_cast<std::size_t>(p.RMat))));
            Cell("\\qc " + rtfcells::PlainText(s.Text(p.m_aBeplMat.at(static_cast<std::size_t>(p.BMat1)))));
            Cell("\\qc " + rtfcells::PlainText(p.m_aDicke1.at(static_cast<std::size_t>(p.Dicke1))));
            if (w.zwei != 0) {
                Cell("\\qc " +
                     rtfcells::PlainText(s.Text(p.m_aBeplMat.at(static_cast<std::size_t>(p.BMat2)))));
                Cell("\\qc " + rtfcells::PlainText(p.m_aDicke2.at(static_cast<std::size_t>(p.Dicke2))));
            } else {
                cell("\\qc nur einseitig");
                Dashes(1);
            }
            IntCell(w.Feuchte + 1);
        }
        RtfTableEnd();
    }

    // The solid walls' materials: their moduli decide the share of the loads they take.
    void SolidWallMaterials() {
        std::vector<int> solid;
        for (int i = 1; i < n; ++i)
            if (s.Wall(i).aktiv != 0 && s.Wall(i).Massiv == 1) solid.push_back(i);
        if (solid.empty()) return;
        s.RtfEmptyParagraphs(1);
        heading(-3, "Massivwände:");
        TableBegin({kT2WallColumn, 9.0, 3.5});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc Material", "\\qc E-Modul"}) cell(h);
        RowFormat(0);
        for (int i : solid) {
            const CHOLZT2_Waende& w = s.Wall(i);
            const std::string material = SolidWallMaterialText(w, s.Norm, s.NAD);
            IntCell(i);
            Cell(material.empty() ? "\\qc -" : "\\ql " + rtfcells::PlainText(material));
            Number("\\qc @1 MN/m²", w.EModul.GetValue());
        }
        RtfTableEnd();
    }

    // 10. characteristic values of each material once
    void MaterialValues() {
        // each material once, in the order of the walls that use it first
        s.RtfEmptyParagraphs(1);
        heading(-3, "Materialkennwerte:");
        TableBegin({6.5, 5.5});
        RowFormat(0);
        std::vector<std::string> listedRibs, listedBoards;
        for (int i : listed) {
            const CT1& p = s.PreparedPanel(i);
            const std::string rib = p.m_aRippenMat.at(static_cast<std::size_t>(p.RMat));
            const std::array<double, 8>& r = p.m_RippeWerte;
            if (Once(listedRibs, rib)) {
                Cell("\\ql " + rtfcells::PlainText(rib));
                Cell(Format("\\ql E{\\sub 0,mean} = %.2lf MN/m²", r[1]));
                const std::pair<const char*, double> ribValues[] = {
                    {"\\ql E{\\sub 0,05} = %.2lf MN/m²", r[2]},
                    {"\\ql f{\\sub c,0,k} = %.2lf MN/m²", r[3]},
                    {"\\ql f{\\sub c,90,k} = %.2lf MN/m²", r[4]},
                    {"\\ql f{\\sub t,0,k} = %.2lf MN/m²", r[5]},
                    {"\\ql f{\\sub m,k} = %.2lf MN/m²", r[6]}};
                for (const auto& [format, value] : ribValues) {
                    s.RtfEmptyCells(1);
                    Cell(Format(format, value));
                }
                s.RtfEmptyCells(2);
            }
            const std::pair<std::string, std::string> boards[] = {
                {p.m_aBeplMat.at(static_cast<std::size_t>(p.BMat1)),
                 p.m_aDicke1.at(static_cast<std::size_t>(p.Dicke1))},
                {p.m_aBeplMat.at(static_cast<std::size_t>(p.BMat2)),
                 p.m_aDicke2.at(static_cast<std::size_t>(p.Dicke2))}};
            for (std::size_t side = 0; side < 2; ++side) {
                const auto& [name, thickness] = boards[side];
                if (!Once(listedBoards, name + "\n" + thickness)) continue;
                Cell("\\ql " + rtfcells::PlainText(s.Text(name) + ", " + thickness));
                Cell(Format("\\ql f{\\sub c,k} = %.2lf MN/m²", p.m_BeplWerte[2 * side]));
                s.RtfEmptyCells(1);
                Cell(Format("\\ql f{\\sub v,k} = %.2lf MN/m²", p.m_BeplWerte[2 * side + 1]));
                s.RtfEmptyCells(2);
            }
        }
        RtfTableEnd();
    }

    // 11. fasteners
    void Fasteners() {
        s.RtfEmptyParagraphs(1);
        annotation(5);
        heading(-3, "Verbindungsmittel:");
        TableBegin({kT2WallColumn, 4.0, 2.5, 7.65});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc Typ", "\\qc Durchm.", "\\qc Abstände"}) cell(h);
        TableBegin({kT2WallColumn, 4.0, 2.5, 2.0, 2.0, 2.0, 1.65});
        RowFormat(1);
        for (const char* h : {" ", " ", " "}) Cell(h);
        for (const char* h : {"\\qc e\\sub Kopf", "\\qc e\\sub Fuß", "\\qc e\\sub Rand", "\\qc e\\sub Mitte"})
            cell(h);
        RowFormat(0);
        std::vector<std::string> staples;
        for (int i : listed) {
            const CHOLZT2_Waende& w = s.Wall(i);
            const CVerbind& fastener = s.PreparedPanel(i).m_Verbind;
            if (fastener.IsStaple()) Once(staples, fastener.DiameterText());
            IntCell(i);
            const std::string type = rtfcells::PlainText(s.Text(fastener.TypeText()));
            Cell(fastener.IsConnector() ? "\\qc " + s.Text("Dübel bes. Bauart") + " " + type
                                        : "\\qc " + type);
            Cell("\\qc " + rtfcells::PlainText(fastener.DiameterText()));
            for (const CDouble* e : {&w.eK, &w.eF, &w.eR}) Number("\\qc @1 cm", e->GetValue());
            if (w.MRip != 0) {
                Number("\\qc @1 cm", w.eM.GetValue());
            } else {
                Dashes(1);
            }
        }
        RtfTableEnd();
        if (!staples.empty()) StapleSizes(staples);
    }

    // The sizes of each staple the walls use, in the order of first use.
    void StapleSizes(const std::vector<std::string>& staples) {
        const CVerbind& fastener = s.PreparedPanel(listed.front()).m_Verbind;
        s.RtfEmptyParagraphs(1);
        TableBegin({2.5, 2.5, 2.5, 2.5});
        RowFormat(1);
        for (const char* h : {"\\qc Klammer", "\\qc d{\\sub k}", "\\qc l", "\\qc b{\\sub r}"}) cell(h);
        RowFormat(0);
        for (const std::string& staple : staples) {
            double dk = 0, ln = 0, br = 0;
            fastener.GetStapleGeometry(staple, &dk, &ln, &br);
            Cell("\\qc " + rtfcells::PlainText(staple));
            Cell(Format("\\qc %.1lf mm", dk * 10));
            Cell(Format("\\qc %.1lf mm", ln * 10));
            Cell(Format("\\qc %.2lf mm", br * 10));
        }
        RtfTableEnd();
    }

    // 12. actions
    void Actions() {
        CLKData* lk = s.m_owner.lkData;
        if (lk != nullptr) {
            std::vector<std::string> groups, classes;
            lk->GetLastGruppen(groups);
            lk->GetKLEDList(classes);
            s.RtfEmptyParagraphs(1);
            heading(-3, "Einwirkungen:");
            TableBegin({1.4, 3.5, 5.0, 3.0});
            RowFormat(1);
            for (const char* h : {"\\qc Einw", "\\qc Lastgruppe", "\\qc Lastkategorie", "\\qc KLED"}) cell(h);
            RowFormat(0);
            const auto entry = [](const std::vector<std::string>& list, int index) {
                return index >= 0 && static_cast<std::size_t>(index) < list.size()
                           ? list[static_cast<std::size_t>(index)]
                           : std::string();
            };
            for (const CLKData::LK_EinwType& e : lk->m_aEinw) {
                std::vector<std::string> categories;
                const std::string group = entry(groups, e.indexGruppe);
                lk->GetLastKategorien(group, categories);
                Cell(Format("\\qc %i", e.einw));
                Cell("\\ql " + s.Text(group));
                Cell("\\ql " + s.Text(entry(categories, e.indexKategorie)));
                Cell("\\ql " + s.Text(entry(classes, e.indexKLED)));
            }
            RtfTableEnd();
            s.RtfEmptyParagraphs(1);
        }
    }

    // 12. loads on the panels
    void PanelLoads() {
        annotation(6);
        heading(-3, "Tafelbezogene Lasten:");
        TableBegin({1.4, 0.9, kT2WallColumn, 4.35, 3.0, 1.5, 3.0});
        RowFormat(1);
        for (const char* h : {"\\qc Einw", "\\qc LF", "\\qc Wand", "\\qc Beschreibung", "\\qc Lastart",
                              "\\qc bei x=", "\\qc Lastwert"})
            cell(h);
        RowFormat(0);
        bool selfWeight = false;
        for (const CHOLZT2_Last1Type& l : s.m_aLasten) {
            if (l.art == 2) {
                selfWeight = true;
                continue;
            }
            if (l.Tafel + 1 < 1 || l.Tafel + 1 >= n || s.Wall(l.Tafel + 1).aktiv == 0) continue;
            Cell(Format("\\qc %i", l.einwirkung));
            Cell(Format("\\qc %i", l.Lastfall));
            IntCell(l.Tafel + 1);
            Cell("\\ql " + rtfcells::PlainText(l.Text));
            const double q = l.qa.GetValue();
            if (l.art == 1 && l.Richtung == 1) {
                cell("\\ql Hor. Einzellast");
                Dashes(1);
                Cell(Format("\\ql Q = %.2lf kN", q));
            } else if (l.art == 1) {
                cell("\\ql Vert. Einzellast");
                Cell(Format("\\qc %.2lf m", l.Laenge.GetValue()));
                Cell(Format("\\ql Q = %.2lf kN", q));
            } else if (l.art == 3) {
                cell("\\ql Flächenlast");
                Dashes(1);
                Cell(Format("\\ql q = %.2lf kN/m²", q));
            } else {
                cell("\\ql Gleichlast");
                Dashes(1);
                Cell(Format("\\ql q = %.2lf kN/m", q));
            }
        }
        RtfTableEnd();
        for (const char* t : {"Gleichlasten wirken vertikal in der Tafelebene",
                              "Horizontale Einzellasten wirken am Kopf der Tafel",
                              "Vertikale Einzellasten wirken in der Tafelebene",
                              "Flächenlasten wirken senkrecht zur Tafelebene"})
            heading(0, t);
        heading(0, selfWeight ? "Das Eigengewicht wird berücksichtigt."
                              : "Das Eigengewicht wird nicht berücksichtigt.");
    }

    // 12. global loads
    void GlobalLoads() {
        s.RtfEmptyParagraphs(1);
        annotation(7);
        heading(-3, "Globale Lasten:");
        TableBegin({1.0, 1.4, 0.9, 1.0, 4.7, 2.0, 1.75, 2.75});
        RowFormat(1);
        for (const char* h : {"\\qc Nr.", "\\qc Einw", "\\qc LF", "\\qc Rtg.", "\\qc Beschreibung",
                              "\\qc Anfang", "\\qc Länge", "\\qc Lastwert"})
            cell(h);
        RowFormat(0);
        for (std::size_t g = 0; g < s.m_aLastenH.size(); ++g) {
            const CHOLZT2_Last2Type& l = s.m_aLastenH[g];
            if (l.Flaeche) continue;
            IntCell(static_cast<int>(g + 1));
            IntCell(l.einwirkung);
            IntCell(l.Lastfall);
            const bool alongX = l.Richtung == 1;
            cell(alongX ? "\\qc x" : "\\qc y");
            Cell("\\ql " + rtfcells::PlainText(l.Text));
            Cell(Format(alongX ? "\\qc y=%.2lfm" : "\\qc x=%.2lfm", l.Anfang.GetValue()));
            Cell(Format("\\qc %.2lfm", l.Laenge.GetValue()));
            Cell(Format("\\qc q = %.2lf kN/m", l.qa.GetValue()));
        }
        RtfTableEnd();
    }

    // 13. combination factors and rules
    void Combinations() {
        s.RtfEmptyParagraphs(1);
        const ZVHANDLE rtfFiles = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(s.m_owner.document), "rtfFiles");
        CPrivateTempFolder folder;
        const std::string factors = folder.FilePath("T2_Tarvik_GammaPsi.rtf");
        const std::string rules = folder.FilePath("T2_Tarvik_KombRegeln.rtf");
        // the calculation stores both protocols: one missing leaves the document incomplete, for
        // the reason given here alone (one not loaded is not inserted)
        const auto load = [&](const char* attribute, const std::string& file, const char* name) {
            if (ZVDOM_GetBinDataLength(rtfFiles, attribute) == 0)
                RtfPartMissing(std::string("the position holds no protocol ") + name +
                               " of its load combinations (calculate it again)");
            else if (file.empty() || !ZVDOM_LoadFileFromAttr(rtfFiles, attribute, file))
                RtfPartMissing("the protocol " + folder.WhyNotMade(name, errno));
            else
                return true;
            return false;
        };
        const bool factorsLoaded = load("lastueberlagerung_gammaPsi", factors, "T2_Tarvik_GammaPsi.rtf");
        const bool rulesLoaded = load("lastueberlagerung_kombRegeln", rules, "T2_Tarvik_KombRegeln.rtf");
        heading(-3, "Kombinationsbeiwerte:");
        if (factorsLoaded) RtfInsertFile(factors.c_str(), "", 10, 0);
        heading(-3, "Kombinationsregeln:");
        if (rulesLoaded) RtfInsertFile(rules.c_str(), "", 10, 0);
        s.RtfEmptyParagraphs(1);
    }

private:
    void heading(int level, const std::string& t) const { rtfcells::Paragraph(level, s.Text(t)); }
    void cell(const std::string& t) const { Cell(s.Text(t)); }
    // Annotation i with a blank line after it, when it has a text.
    void annotation(std::size_t i) const {
        const std::string text = T2Annotation(s, i);
        if (text.empty()) return;
        rtfcells::Paragraph(0, rtfcells::PlainText(text));
        s.RtfEmptyParagraphs(1);
    }

    CT2& s;
    const int n;
    std::vector<int> listed;
};

}  // namespace

void CT2::Picture(double widthCm, double heightCm) const {
    CT1::InsertPicture(Graph2D, widthCm, heightCm, m_pictureFolder);
}

void CT2::WriteDocument(ZVHANDLE document) {
    // frame
    CDocumentFrame frame;
    frame.Open(
        "tramvel.dll", m_strRtfFile, 0, pageNr,
        CDocumentFrame::ProductHeader("Name=ZV-ZIDO/T2", "%cTitel=Holztafelwände (geschossweise)%cVersion=  ",
                                      CDocumentFrame::ProductVersion("ProductVersion/TRAMVEL"),
                                      [&](const std::string& f) { return Text(f); }));
    // The graph and the view are given back however the writing ends.
    // The pictures (a sketch per wall) go through one temporary folder, made once.
    CPrivateTempFolder pictureFolder;
    struct Restore {
        CT2& storey;
        CPlotarin2D* previous;
        bool view;
        ~Restore() {
            Vistrom_Destroy();
            storey.Graph2D = previous;
            storey.bUtilisationView = view;
            storey.m_pictureFolder = nullptr;
        }
    } restore{*this, Graph2D, bUtilisationView};
    m_pictureFolder = &pictureFolder;
    Vistrom_Create2D(600, 400, 1);
    Graph2D = Vistrom_GetPlotarin2DPtr();
    CDocumentFrame::EmbedVariableSheet(document, [&] {
        if (!T2Annotation(*this, 0).empty())
            rtfcells::Paragraph(0, rtfcells::PlainText(T2Annotation(*this, 0)));
    });
    rtfcells::Paragraph(0, rtfcells::PlainText(m_owner.name ? *m_owner.name : std::string()));
    WriteInputChapter();

    T2Document steps(*this);
    steps.Stiffnesses();
    steps.Totals();
    steps.LoadShares();
    WriteRibResistances(*this, steps.Listed());
    steps.SheathingResistances();
    if (Nach) {
        WriteRibVerifications(*this, steps.Listed());
        steps.SheathingVerifications();
        steps.CombinedSheathing();
        steps.Fasteners();
    }
    if (VerG)
        steps.Deformations("Nachweis der Verformungen im Grenzzustand der Gebrauchstauglichkeit:", ZVerG, 87);
    if (VerT) steps.Deformations("Nachweis der Verformungen im Grenzzustand der Tragfähigkeit:", ZVerT, 86);
    steps.Anchorage();
    steps.Conditions();
    steps.UtilisationPicture(restore.view);
    steps.ClosingAnnotation();
}

void CT2::WriteInputChapter() {
    T2InputChapter steps(*this);
    // 1. the pictures in the normal view
    const bool view = bUtilisationView;
    bUtilisationView = false;
    if (SysG) steps.StoreyPicture();
    if (Ewa) steps.WallPictures();
    bUtilisationView = view;
    steps.Basics();
    if (Sys) steps.Geometry();
    if (Quer) steps.Sections();
    if (Mat) {
        steps.Materials();
        steps.SolidWallMaterials();
    }
    if (MatW) steps.MaterialValues();
    if (VM) steps.Fasteners();
    if (Bel) {
        steps.Actions();
        steps.PanelLoads();
        steps.GlobalLoads();
    }
    if (Komb) steps.Combinations();
}
