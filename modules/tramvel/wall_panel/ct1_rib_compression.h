// The rib that governs a wall's compression perpendicular to the grain (at the sill), from the
// results of the combination decisive for the edge ribs and of that decisive for the middle
// ribs, and how the verification tables of the panel and of the storey print it: the two
// decisive combinations may differ in k_mod and γ_M, so a resistance is printed with its rib and
// the k_mod and γ_M it was found with, and the legend says so.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "modules/tramvel/wall_panel/ct1.h"

// A combination's results and its kind ("Ed", "Ed,A", ...).
struct SCombinationRecord {
    const CHOLZT12_Ergs& results;
    const std::string& kind;
};

// The ribs' k_mod and γ_M as the engine took them in a combination.
struct SRibFactors {
    double kmod = 0;
    double gammaM = 0;
};

struct SGoverningRib {
    bool edge = true;        // an edge rib, else a middle rib
    double resistance = 0;   // R_c,90,d of one such rib (kN), as a size
    SRibFactors factors;     // of the rib's decisive combination
    double utilisation = 0;  // the larger of the two ribs'
    double force = 0;        // N_c,90,d of that rib at the sill (kN), as the utilisation takes it
};

// `edge` the record of the combination decisive for the edge ribs, `middle` for the middle ribs;
// `gammaM` the ribs' partial factor as given to the engine.
SGoverningRib GoverningRibInCompression(const SCombinationRecord& edge, const SCombinationRecord& middle,
                                        double gammaM);

// The ribs' factors in a combination: the engine gives k_mod / γ_M, and takes γ_M by its own
// rule for the combination's kind (1.0 in accidental and fire situations).
SRibFactors RibFactors(const SCombinationRecord& combination, double gammaM);

// The cell of R_c,90,d: the resistance, and under it the rib ("R" or "M"), its k_mod and γ_M.
std::string GoverningRibCell(const SGoverningRib& rib);

// The line that rebuilds N_rel,c,90 where the rib's force is not the N_d printed beside it (that
// of the compression and bending check): "" where it is. `lead` starts the line ("Wand 4: ").
std::string GoverningRibForceLine(const std::string& lead, const SGoverningRib& rib, double printedNd);

// The legend lines (symbol, text) of the cells R_c,90,d and N_rel,c,90.
std::vector<std::pair<std::string, std::string>> GoverningRibLegend();
