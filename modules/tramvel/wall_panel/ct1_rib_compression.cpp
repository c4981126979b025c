#include "modules/tramvel/wall_panel/ct1_rib_compression.h"

#include <algorithm>
#include <cmath>

#include "platform/plodwen/panel_model.h"
#include "platform/win/format.h"
#include "platform/win/format_decimals.h"

namespace {

// Keys of a combination's results (the wall engine's outputs).
constexpr int kRibKmod = 2;            // k_mod / γ_M of the ribs
constexpr int kEdgeStress = 6;         // σ_c,90,d under the edge rib (N/mm²)
constexpr int kMiddleStress = 8;       // the same, middle rib
constexpr int kEdgeArea = 12;          // A_ef of an edge rib (cm²)
constexpr int kMiddleArea = 13;        // the same, middle rib
constexpr int kEdgeUtilisation = 7;    // compression perpendicular to the grain, edge rib
constexpr int kMiddleUtilisation = 9;  // the same, middle rib
constexpr int kEdgeResistance = 24;    // F_R,c,90,d of an edge rib, signed as a compression
constexpr int kMiddleResistance = 34;  // the same of a middle rib

}  // namespace

SGoverningRib GoverningRibInCompression(const SCombinationRecord& edgeRecord,
                                        const SCombinationRecord& middleRecord, double gammaM) {
    const CHOLZT12_Ergs& edge = edgeRecord.results;
    const CHOLZT12_Ergs& middle = middleRecord.results;
    SGoverningRib rib;
    rib.edge = edge[kEdgeUtilisation] > middle[kMiddleUtilisation];
    const CHOLZT12_Ergs& governing = rib.edge ? edge : middle;
    rib.resistance = std::fabs(governing[rib.edge ? kEdgeResistance : kMiddleResistance]);
    rib.factors = RibFactors(rib.edge ? edgeRecord : middleRecord, gammaM);
    rib.utilisation = std::max(edge[kEdgeUtilisation], middle[kMiddleUtilisation]);
    // N_c = σ_c,90,d A_ef (EN 1995-1-1, 6.1.5): the force the utilisation divides by R_c,90,d
    rib.force = rib.edge ? governing[kEdgeStress] * governing[kEdgeArea] / 10
                         : governing[kMiddleStress] * governing[kMiddleArea] / 10;
    return rib;
}

SRibFactors RibFactors(const SCombinationRecord& combination, double gammaM) {
    const double taken = plodwen::PartialFactorOfKind(combination.kind, gammaM);
    return {combination.results[kRibKmod] * taken, taken};
}

std::string GoverningRibCell(const SGoverningRib& rib) {
    // no break inside "k_mod = 0.90": the column widens to it instead
    return Format("\\qc %s kN\\par %s,\\~k{\\sub mod}\\~=\\~%s\\par {\\f2 g}{\\sub M}\\~=\\~%s",
                  FormatDecimals(rib.resistance, 2).c_str(), rib.edge ? "R" : "M",
                  FormatDecimals(rib.factors.kmod, 2).c_str(), FormatDecimals(rib.factors.gammaM, 2).c_str());
}

std::string GoverningRibForceLine(const std::string& lead, const SGoverningRib& rib, double printedNd) {
    const std::string force = FormatDecimals(rib.force, 2);
    if (force == FormatDecimals(std::fabs(printedNd), 2)) return {};
    return Format(
        "%sN{\\sub rel,c,90} = N{\\sub c,90,d} / R{\\sub c,90,d} = %s kN / %s kN = %s "
        "(N{\\sub c,90,d}: Querdruckkraft der maßgebenden Rippe an der Schwelle)",
        lead.c_str(), force.c_str(), FormatDecimals(rib.resistance, 2).c_str(),
        FormatDecimals(rib.utilisation, 3).c_str());
}

std::vector<std::pair<std::string, std::string>> GoverningRibLegend() {
    return {{"R{\\sub c,90,d}",
             "Zul. Querdruckkraft der maßgebenden Rippe (R Randrippe, M Mittelrippe) mit dem "
             "k{\\sub mod} und dem {\\f2 g}{\\sub M} ihrer maßgebenden Kombination"},
            {"N{\\sub rel,c,90}", "Rel. Querdruckkraft der maßgebenden Rippe"}};
}
