// The rib that governs the compression perpendicular to the grain at the sill: its force is
// σ_c,90,d A_ef of that rib, and the line that rebuilds N_rel,c,90 is written only where that
// force is not the N_d printed beside it.
#include <string>

#include <gtest/gtest.h>

#include "modules/tramvel/wall_panel/ct1_rib_compression.h"

namespace {

TEST(RibCompression, TheLineRebuildsTheRatioWhereTheRowsForceIsAnother) {
    struct Case {
        bool edge;         // the edge rib governs, else the middle rib
        double printedNd;  // the compression and bending check's N_d beside it
        const char* line;  // "" where none is written
    };
    const Case cases[] = {
        {true, -6.0, ""},
        {true, -7.33,
         "Wand 4: N{\\sub rel,c,90} = N{\\sub c,90,d} / R{\\sub c,90,d} = 6.00 kN / 30.00 kN = 0.200 "},
        {false, -9.0, ""},
        {false, 6.0,
         "Wand 4: N{\\sub rel,c,90} = N{\\sub c,90,d} / R{\\sub c,90,d} = 9.00 kN / 36.00 kN = 0.250 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edge ? "edge " : "middle ") + std::to_string(c.printedNd));
        CHOLZT12_Ergs edge, middle;
        edge[2] = middle[2] = 0.9 / 1.3;  // k_mod / γ_M
        edge[6] = 1.2;                    // σ_c,90,d [N/mm²] over A_ef 50 cm²: 6 kN
        edge[12] = 50;
        edge[24] = -30;
        edge[7] = c.edge ? 0.2 : 0.1;
        middle[8] = 1.5;  // over 60 cm²: 9 kN
        middle[13] = 60;
        middle[34] = -36;
        middle[9] = c.edge ? 0.1 : 0.25;
        const std::string kind = "Ed";
        const SGoverningRib rib = GoverningRibInCompression({edge, kind}, {middle, kind}, 1.3);
        EXPECT_EQ(rib.edge, c.edge);
        EXPECT_NEAR(rib.force / rib.resistance, rib.utilisation, 1e-12);
        const std::string line = GoverningRibForceLine("Wand 4: ", rib, c.printedNd);
        if (std::string(c.line).empty()) {
            EXPECT_EQ(line, "");
        } else {
            EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
        }
    }
}

// The engine gives k_mod / γ_M and takes γ_M = 1.0 in accidental and fire combinations (EN
// 1995-1-1, 2.4.1): C24 ribs (γ_M 1.3), medium-term 0.80 / 1.3, instantaneous 1.10 / 1.0.
TEST(RibCompression, FactorsAreThoseTheEngineTookInTheCombinationsKind) {
    struct Case {
        const char* kind;
        double engine;  // k_mod / γ_M
        double kmod, gammaM;
    };
    const Case cases[] = {
        {"Ed", 0.8 / 1.3, 0.8, 1.3},
        {"Ed,A", 1.1, 1.1, 1.0},
        {"Ed,fi,psi2", 1.1, 1.1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CHOLZT12_Ergs results;
        results[2] = c.engine;
        const std::string kind = c.kind;
        const SRibFactors factors = RibFactors({results, kind}, 1.3);
        EXPECT_NEAR(factors.kmod, c.kmod, 1e-12);
        EXPECT_EQ(factors.gammaM, c.gammaM);
    }
}

}  // namespace
