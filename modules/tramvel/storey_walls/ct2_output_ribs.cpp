#include "modules/tramvel/storey_walls/ct2_output_ribs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "connection/design/rtf_cells.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "modules/tramvel/wall_panel/ct1_rib_compression.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/format.h"

namespace {

using rtfcells::Number;
using rtfcells::RowFormat;
using rtfcells::TableBegin;

class RibTables {
public:
    RibTables(CT2& storey, const std::vector<int>& walls) : p(storey), listed(walls) {}

    // 14. rib resistances, all of one combination, with its k_mod and γ_M and the buckling factors
    // λ_rel,c and k_c of the ribs (both of the wall's height): the verification of the compression
    // perpendicular to the grain may find a rib's resistance in another one
    void Resistances() {
        heading(-3, "Beanspruchbarkeiten der Rippen:");
        TableBegin({kT2WallColumn, 2.1, 2.1, 2.1, 2.1, 1.5, 1.5, 1.5, 1.5});
        RowFormat(1);
        for (const char* h : {"\\qc Wand", "\\qc R-K", "\\qc R-Q", "\\qc M-K", "\\qc M-Q"}) cell(h);
        p.RtfEmptyCells(4);  // over λ_rel,c, k_c, k_mod and γ_M
        p.RtfEmptyCells(1);  // under "Wand"
        for (const char* h : {"\\qc R{\\sub R,c,0,d}", "\\qc R{\\sub R,c,90,d}", "\\qc R{\\sub R,c,0,d}",
                              "\\qc R{\\sub R,c,90,d}", "\\qc {\\f2 l}{\\sub rel,c}", "\\qc k{\\sub c}",
                              "\\qc k{\\sub mod}", "\\qc {\\f2 g}{\\sub M}"})
            rtfcells::Text(h);
        RowFormat(0);
        for (int i : listed) {
            const CHOLZT12_Ergs& r = p.ErgsOf(i, 78);
            RtfIntCell("\\qc @0", i);
            // the engine signs them as compressive forces; a resistance is printed as its size
            Number("\\qc @2 kN", std::fabs(r[23]));
            Number("\\qc @2 kN", std::fabs(r[24]));
            if (p.Wall(i).MRip != 0) {
                Number("\\qc @2 kN", std::fabs(r[33]));
                Number("\\qc @2 kN", std::fabs(r[34]));
            } else {
                dashes(2);
            }
            Number("\\qc @3", r[18]);
            Number("\\qc @3", r[20]);
            const SRibFactors factors = RibFactors({r, p.KindOf(i, 78)}, RibGammaM(i));
            Number("\\qc @2", factors.kmod);
            Number("\\qc @2", factors.gammaM);
        }
        RtfTableEnd();
        legend({{"R-K", "Randrippe auf Knicken"},
                {"R-Q", "Randrippe auf Querpressung"},
                {"M-K", "Mittelrippe auf Knicken"},
                {"M-Q", "Mittelrippe auf Querpressung"},
                {"{\\f2 l}{\\sub rel,c}", "Bezogener Schlankheitsgrad der Rippen"},
                {"k{\\sub c}", "Knickbeiwert der Rippen"},
                {"k{\\sub mod}", "Modifikationsbeiwert der für die Rippen maßgebenden Kombination"},
                {"{\\f2 g}{\\sub M}", "Teilsicherheitsbeiwert der Rippen in dieser Kombination"}},
               "\t");
        // (6.21) and (6.25), f_c,0,k and E_0,05 those of the material values above
        rtfcells::Paragraph(
            0,
            "{\\f2 l}{\\sub rel,c} = {\\f2 l}/{\\f2 p} · √(f{\\sub c,0,k} / E{\\sub 0,05}), "
            "R{\\sub R,c,0,d} = k{\\sub c} · A · k{\\sub mod} · f{\\sub c,0,k} / {\\f2 g}{\\sub M} "
            "(EN 1995-1-1, 6.3.2)");
        blank();
    }

    // 16.1 ribs
    void Verifications() {
        heading(-3, "Nachweise für die Rippen");
        TableBegin({kT2WallColumn, 5.85, 5.85, 3.9});
        RowFormat(2);
        for (const char* h :
             {"\\qc Wand", "\\qc Rippe auf Zug", "\\qc Rippe auf Druck + Biegung", "\\qc Rippe Querpr."})
            cell(h);
        const std::vector<double> nine{kT2WallColumn, 1.95, 1.95, 1.95, 1.95, 1.95, 1.95, 1.95, 1.95};
        TableBegin(nine);
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h : {"\\qc N\\sub d", "\\qc {\\f2 s}{\\sub t,0,d}", "\\qc {\\f2 s}{\\sub rel,t}",
                              "\\qc N{\\sub d}", "\\qc M{\\sub d}", "\\qc {\\f2 s}{\\sub rel,d}",
                              "\\qc R{\\sub c,90,d}", "\\qc N{\\sub rel,c,90}"})
            rtfcells::Text(h);
        RowFormat(0);
        std::vector<std::string> forceLines;
        for (int i : listed)
            if (std::string line = VerificationRow(i); !line.empty()) forceLines.push_back(std::move(line));
        TableBegin({kT2WallColumn, 5.85, 5.85, 3.9});
        RowFormat(2);
        cell("\\qc Wand");
        cell("\\qc Rippe auf Schub");
        p.RtfEmptyCells(2);
        TableBegin(nine);
        RowFormat(2);
        p.RtfEmptyCells(1);
        for (const char* h : {"\\qc V\\sub d", "\\qc {\\f2 t}{\\sub d}", "\\qc {\\f2 t}{\\sub rel}"})
            rtfcells::Text(h);
        p.RtfEmptyCells(5);
        RowFormat(0);
        for (int i : listed) {
            const CHOLZT12_Ergs& s = p.ErgsOf(i, 109);
            RtfIntCell("\\qc @0", i);
            Number("\\qc @2 kN", s[104]);
            // to the decimals the utilisation τ_d / f_v,d is rebuilt from, as the wall panel's
            Number("\\qc @3 N/mm²", s[100]);
            util(s[101]);
            p.RtfEmptyCells(5);
        }
        RtfTableEnd();
        legend({{"N{\\sub d}", "Bemessungsnormalkraft in der maßgebenden Rippe"},
                {"{\\f2 s}{\\sub t,0,d}", "Max. Zugspannung in den Rippen"},
                {"{\\f2 s}{\\sub rel,t}", "Rel. Zugspannung in den Rippen"},
                {"M{\\sub d}", "Bemessungsbiegemoment in der maßgebenden Rippe"},
                {"{\\f2 s}{\\sub rel,d}", "Rel. Spannung in der maßgebenden Rippe"}},
               "\t\t");
        for (const auto& [symbol, text] : GoverningRibLegend())
            rtfcells::Paragraph(0, symbol + "\t\t" + p.Text(text));
        for (const std::string& line : forceLines) rtfcells::Paragraph(0, line);
        legend({{"V{\\sub d}", "Bemessungsquerkraft in den Rippen"},
                {"{\\f2 t}{\\sub d}", "Maßg. Schubspannung in den Rippen"},
                {"{\\f2 t}{\\sub rel}", "Rel. Schubspannung in den Rippen"}},
               "\t\t");
        blank();
    }

private:
    // The wall's row; the line that rebuilds its N_rel,c,90 where the row's N_d is not its force.
    std::string VerificationRow(int i) {
        RtfIntCell("\\qc @0", i);
        const CHOLZT12_Ergs& t = p.ErgsOf(i, 83);
        Number("\\qc @2 kN", t[14]);
        Number("\\qc @2 N/mm²", t[15]);
        util(t[16]);
        const CHOLZT12_Ergs& a = p.ErgsOf(i, 78);
        const CHOLZT12_Ergs& b = p.ErgsOf(i, 110);
        const double nd = a[38] > b[99] ? std::min(a[21], a[31]) : b[111];
        if (a[38] > b[99]) {
            Number("\\qc @2 kN", nd);
            Number("\\qc @2 kNm", std::min(a[22], a[32]));
            util(a[38]);
        } else {
            Number("\\qc @2 kN", nd);
            Number("\\qc @2 kNm", b[103]);
            util(b[99]);
        }
        // the rib that governs, named, with the k_mod and γ_M of the combination it governs in
        const SGoverningRib rib = GoverningRibInCompression({p.ErgsOf(i, 85), p.KindOf(i, 85)},
                                                            {p.ErgsOf(i, 84), p.KindOf(i, 84)}, RibGammaM(i));
        rtfcells::Text(GoverningRibCell(rib));
        util(rib.utilisation);
        return GoverningRibForceLine(Format("%s %d: ", p.Text("Wand").c_str(), i), rib, nd);
    }

    // the partial factor of the wall's ribs as the calculation gave it to the engine, which takes
    // it in the combinations of the fundamental situations
    double RibGammaM(int wall) const { return p.GetGammaM(p.PreparedPanel(wall).RibMaterialName()); }

    void heading(int level, const std::string& t) const { rtfcells::Paragraph(level, p.Text(t)); }
    void cell(const std::string& t) const { rtfcells::Text(p.Text(t)); }
    void util(double v) const { p.RtfUtilisationCell(v, 1.0); }
    void blank() const { p.RtfEmptyParagraphs(1); }
    void dashes(int count) const {
        for (int k = 0; k < count; ++k) rtfcells::Text("\\qc -");
    }
    void legend(std::initializer_list<std::pair<const char*, const char*>> lines, const char* tabs) const {
        for (const auto& [symbol, text] : lines)
            rtfcells::Paragraph(0, std::string(symbol) + tabs + p.Text(text));
    }

    CT2& p;
    const std::vector<int>& listed;
};

}  // namespace

void WriteRibResistances(CT2& storey, const std::vector<int>& listed) {
    RibTables(storey, listed).Resistances();
}

void WriteRibVerifications(CT2& storey, const std::vector<int>& listed) {
    RibTables(storey, listed).Verifications();
}
