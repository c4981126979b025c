// The rules of a reduced end and its reinforcement against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/reinforcement_rules.h"

namespace {

using namespace vlbk;

// F_t,90,d = 1.3 V [3 (1 − α)² − 2 (1 − α)³]
TEST(KernelReinforcement, TransverseTensionForce) {
    struct Row {
        double v, alpha, expected;
    };
    for (const Row r : {Row{10, 0.5, 1.3 * 10 * (0.75 - 0.25)},
                        Row{10, 0.75, 1.3 * 10 * (3 * 0.0625 - 2 * 0.015625)}, Row{-8, 0.5, 1.3 * 8 * 0.5},
                        Row{10, 1.0, 0}, Row{10, 0.0, 0}, Row{10, -0.2, 0}, Row{10, std::nan(""), 0}})
        EXPECT_NEAR(TransverseTensionForce(r.v, r.alpha), r.expected, 1e-12) << r.v << " " << r.alpha;
}

TEST(KernelReinforcement, GluedPlatesAndTheirMissingAreas) {
    // 5.2 kN, h 24, h_ef 12, plates 20 × 2.7: τ = 5200 / (2 · 120 · 200), σ = 5200 / (2 · 27 · 200)
    const GluedPlateCheck c = GluedPlates(5.2, 24, 12, 20, 2.7, 0.5, 20);
    EXPECT_NEAR(c.glueStress, 5200.0 / (2 * 120 * 200), 1e-12);
    EXPECT_NEAR(c.relGlue, 5200.0 / (2 * 120 * 200) / 0.5, 1e-12);
    EXPECT_NEAR(c.plateStress, 5200.0 / (2 * 27 * 200), 1e-12);
    // a plate of no thickness or a glue line of no height carries nothing
    EXPECT_TRUE(std::isinf(GluedPlates(5.2, 24, 12, 20, 0, 0.5, 20).relPlate));
    EXPECT_TRUE(std::isinf(GluedPlates(5.2, 24, 24, 20, 2.7, 0.5, 20).relGlue));
    EXPECT_TRUE(std::isinf(GluedPlates(5.2, 24, 30, 20, 2.7, 0.5, 20).relGlue));
}

// EN 1995-1-1 (8.4): 14 b √(h_e / (1 − h_e/h)), b, h_e, h in mm, N.
TEST(KernelReinforcement, SplittingCapacity) {
    EXPECT_NEAR(SplittingCapacity(12, 12, 24), 14 * 120 * std::sqrt(120 / 0.5) / 1000, 1e-9);
    EXPECT_NEAR(SplittingCapacity(6, 20.4, 24), 14 * 60 * std::sqrt(204 / (1 - 204.0 / 240)) / 1000, 1e-9);
    EXPECT_EQ(SplittingCapacity(12, 24, 24), 0.0);
    EXPECT_EQ(SplittingCapacity(12, 0, 24), 0.0);
    EXPECT_EQ(SplittingCapacity(0, 12, 24), 0.0);
}

// The bond strength over the glued-in length and the steel's limit.
TEST(KernelReinforcement, GluedRodAxialCapacity) {
    const double pi = std::numbers::pi;
    struct Row {
        double d, lad, fk1;
    };
    for (const Row r :
         {Row{16, 200, 4.0}, Row{16, 400, 5.25 - 0.005 * 400}, Row{16, 800, 3.5 - 0.0015 * 800}})
        EXPECT_NEAR(GluedRodAxialCapacity(r.d, r.lad, 0, 0), pi * r.d * r.lad * r.fk1 / 1000, 1e-9) << r.lad;
    EXPECT_NEAR(GluedRodAxialCapacity(16, 400, 360, 157), 360 * 157 / 1000.0, 1e-9);  // the steel governs
    EXPECT_EQ(GluedRodAxialCapacity(0, 400, 360, 157), 0.0);
    EXPECT_EQ(GluedRodAxialCapacity(16, -1, 360, 157), 0.0);
}

}  // namespace
