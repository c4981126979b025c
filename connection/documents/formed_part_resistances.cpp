#include "connection/documents/formed_part_resistances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"
#include "connection/documents/document_text.h"

using namespace conndoc;

namespace {

// A direction by its place when the catalogue gives it no name: the part's six components,
// then the same acting the other way (the catalogues call a reversed F1 "F2").
constexpr const char* kDirectionNames[12] = {"F1", "H1", "H2", "Mx", "My", "Mz",
                                             "F2", "H1", "H2", "Mx", "My", "Mz"};

std::string DirectionName(const CFormedPartChoice& choice, std::size_t i) {
    return !choice.DN[i].empty() ? choice.DN[i] : i < 12 ? kDirectionNames[i] : "";
}

std::string DirectionLabel(const CFormedPartChoice& choice, std::size_t i) {
    const std::string name = DirectionName(choice, i);
    return Format("%s{\\sub %s}", name.substr(0, 1).c_str(), name.size() > 1 ? name.substr(1).c_str() : "");
}

// How the listed rows' R_d follow from their R_k, as the calculation named it: k_mod R_k / γ_M
// with each load-duration class's k_mod, or R_k itself where the catalogue gives a steel part's
// design resistance.
void DesignRuleLines(const CFormedPartChoice& choice, const std::vector<std::size_t>& listed) {
    std::vector<std::pair<int, double>> classes;  // KLED and its k_mod, in the table's order
    std::string designValues;
    for (const std::size_t i : listed) {
        if (choice.RdRule[i] == CFormedPartResult::kTimberRule) {
            const std::pair<int, double> c{choice.KLED[i], choice.kmod[i]};
            if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
        } else if (choice.RdRule[i] == CFormedPartResult::kDesignValueRule) {
            designValues += (designValues.empty() ? "" : ", ") + DirectionLabel(choice, i);
        }
    }
    if (!classes.empty() && choice.gammaM > 0) {
        std::string kmods;
        for (const auto& [kled, kmod] : classes)
            kmods += Format("%s%.2lf (KLED %i)", kmods.empty() ? "" : ", ", kmod, kled);
        Paragraph(0, TF("R{\\sub d} = k{\\sub mod} R{\\sub k} / {\\f2 g}{\\sub M} (EN 1995-1-1, 2.4.3), "
                        "{\\f2 g}{\\sub M} = %.2lf, k{\\sub mod} = %s",
                        choice.gammaM, kmods.c_str()));
    }
    if (!designValues.empty())
        Paragraph(0, TF("%s: R{\\sub d} = R{\\sub k}, %s", designValues.c_str(),
                        T("der Katalog gibt den Widerstand des Stahlteils als Bemessungswert "
                          "(EN 1993-1-1), ohne k{\\sub mod}")
                            .c_str()));
}

}  // namespace

double RtfFormedPartResistances(const CFormedPartChoice& choice) {
    return RtfFormedPartResistances(choice, SResistanceTableRules{}).largest;
}

SResistanceTableResult RtfFormedPartResistances(const CFormedPartChoice& choice,
                                                const SResistanceTableRules& rules) {
    TableBegin({1.25, 3.06, 3.06, 3.06, 3.06, 1.26});
    RowFormat(1);
    for (const char* h :
         {"\\qc Rtg.", "\\qc F\\sub d", "\\qc R\\sub k", "\\qc R\\sub d", "\\qc rel. R\\sub d", "\\qc KLED"})
        Cell(T(h));
    RowFormat(0);
    SResistanceTableResult result;
    std::vector<std::size_t> listed;  // the rows that print a resistance
    int rows = 0;
    for (std::size_t i = 0; i < choice.Fd.size(); ++i) {
        const double fd = choice.Fd[i];
        // A force that is not a number is listed where every force is.
        if (rules.anyForce ? fd == 0 : !(fd > rules.minForce)) continue;
        const std::string name = DirectionName(choice, i);
        Cell(Format("\\qc %s{\\sub %s}", name.substr(0, 1).c_str(),
                    name.size() > 1 ? name.substr(1).c_str() : ""));
        Cell(Format("\\qc %.2lf kN", fd));
        ++rows;
        if (choice.Rk[i] >= 0) listed.push_back(i);
        if (choice.Rk[i] < 0) {
            // a force the part does not take at all: no resistance to print, no utilisation,
            // and the part cannot be used
            for (int k = 0; k < 4; ++k) Cell("\\qc --");
            result.unresisted = true;
            result.largest = std::numeric_limits<double>::infinity();
            continue;
        }
        Cell(Format("\\qc %.2lf kN", choice.Rk[i]));
        Cell(Format("\\qc %.2lf kN", choice.Rd[i]));
        if (rules.dashUnresisted && choice.Rd[i] == 0) {
            // no utilisation of nothing: the direction is not taken at all
            Cell("\\qc --");
            Cell("\\qc --");
            result.unresisted = true;
            continue;
        }
        Cell(Format("\\qc %.3lf", choice.rRd[i]));
        Cell(Format("\\qc %i", choice.KLED[i]));
        // A utilisation that is not a number is no utilisation below the largest.
        if (!(choice.rRd[i] < result.largest)) result.largest = choice.rRd[i];
    }
    if (rows >= rules.superpositionRows && std::fabs(choice.rRdv + 1.0) > rules.superpositionTolerance) {
        Cell(TF(rules.superpositionLabel, T("Überl.").c_str()));
        EmptyCells(3);
        Cell(Format("\\qc %.3lf", choice.rRdv));
        Cell(Format("\\qc %i", choice.KLED_Rdv));
        if (!(choice.rRdv < result.largest)) result.largest = choice.rRdv;
    }
    TableEnd();
    Paragraph(0, T("KLED: 0 = ständig, 1 = lang, 2 = mittel, 3 = kurz, 4 = sehr kurz, 5 = kurz / sehr kurz"));
    DesignRuleLines(choice, listed);
    EmptyParagraphs(1);
    return result;
}
