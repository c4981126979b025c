#include <gtest/gtest.h>

#include <numbers>

#include "platform/velbrack/kernel/spacing_rules.h"

namespace {

using namespace vlbk;

constexpr double kDeg = std::numbers::pi / 180;

struct SpacingCase {
    const char* what;
    SpacingInput in;
    double alpha;  // degrees
    double a1, a2, a3t, a3c, a4t, a4c;
};

// EN 1995-1-1 Tables 8.2-8.8 by hand (mm):
//  bolts d 12 (Table 8.4): 0°: a1 = 5·12 = 60, a2 = 48, a3,t = max(84, 80) = 84, a3,c (unloaded end
//   at 180°) = 4d = 48, a4,t = max(2d, 3d) = 36, a4,c = 36; 90°: a1 = 48, a3,c (end at 90°):
//   max((1 + 6)·12, 48) = 84, a4,t = max(4d, 3d) = 48; 180°: a1 = 60, a3,c = 48, a4,t = 36
//  dowels d 16 (Table 8.5): 0°: a1 = 5d = 80, a2 = 48, a3,t = max(112, 80) = 112, a3,c = 3d = 48,
//   a4,t = 48, a4,c = 48; 90°: a1 = 48, a3,c = max(112·1, 48) = 112, a4,t = 4d = 64
//  nails d 4, ρ 350 (Table 8.2): 0°: a1 = 10d = 40, a2 = 20, a3,t = 15d = 60, a3,c = 40, a4,t = 5d = 20,
//   a4,c = 20; 90°: a1 = 20, a3,t = 40, a4,t = 7d = 28; 180°: a3,t = 5d = 20
//  nails d 5, ρ 450: 0°: a1 = 15d = 75, a2 = 35, a3,t = 20d = 100, a3,c = 75, a4,t = 35
//  nails d 4 predrilled: 90°: a1 = 16, a2 = 16, a3,t = 28, a4,t = 5d = 20, a4,c = 12
//  nails d 4 into steel: a1, a2 × 0.7 → 0°: 28, 14
//  staples d 1.5: 0°: a1 = 22.5, a2 = 22.5, a3,t = 30, a3,c = 22.5, a4,t = 22.5, a4,c = 15
//  rings d_c 65 (Table 8.7): 0°: a1 = 2 d_c = 130, a2 = 78, a3,t = 97.5, a3,c = 78, a4,t = 39, a4,c = 39;
//   90°: a1 = 78, a3,c = 2 d_c = 130, a4,t = 0.8 d_c = 52
//  toothed d_c 62 (Table 8.8): 0°: a1 = 1.5 d_c = 93, a2 = 74.4, a3,t = 124, a3,c = 74.4, a4,t = 37.2
const SpacingCase kSpacings[] = {
    {"bolts 0°", {FastenerKind::Bolt, 12}, 0, 60, 48, 84, 48, 36, 36},
    {"bolts 90°", {FastenerKind::Bolt, 12}, 90, 48, 48, 84, 84, 48, 36},
    {"bolts 180°", {FastenerKind::Bolt, 12}, 180, 60, 48, 84, 48, 36, 36},
    {"dowels 0°", {FastenerKind::Dowel, 16}, 0, 80, 48, 112, 48, 48, 48},
    {"dowels 90°", {FastenerKind::FittedBolt, 16}, 90, 48, 48, 112, 112, 64, 48},
    {"nails 0°", {FastenerKind::Nail, 4, 350}, 0, 40, 20, 60, 40, 20, 20},
    {"nails 90°", {FastenerKind::Nail, 4, 350}, 90, 20, 20, 40, 40, 28, 20},
    {"nails 180°", {FastenerKind::Nail, 4, 350}, 180, 40, 20, 20, 40, 20, 20},
    {"nails dense", {FastenerKind::Nail, 5, 450}, 0, 75, 35, 100, 75, 35, 35},
    {"nails predrilled", {FastenerKind::Nail, 4, 350, true}, 90, 16, 16, 28, 28, 20, 12},
    {"nails into steel", {FastenerKind::Nail, 4, 350, false, false, true}, 0, 28, 14, 60, 40, 20, 20},
    {"staples", {FastenerKind::Staple, 1.5}, 0, 22.5, 22.5, 30, 22.5, 22.5, 15},
    {"rings 0°", {FastenerKind::Ring, 65}, 0, 130, 78, 97.5, 78, 39, 39},
    {"rings 90°", {FastenerKind::ShearPlate, 65}, 90, 78, 78, 97.5, 130, 52, 39},
    {"toothed 0°", {FastenerKind::ToothedPlate, 62}, 0, 93, 74.4, 124, 74.4, 37.2, 37.2},
    {"small screw as nail", {FastenerKind::Screw, 6, 350}, 0, 72, 30, 90, 60, 30, 30},
    {"large screw as bolt", {FastenerKind::Screw, 8, 350}, 0, 40, 32, 80, 32, 24, 24},
};

TEST(KernelSpacingRules, TablesAtZeroNinetyAndOneEightyDegrees) {
    for (const auto& c : kSpacings) {
        SCOPED_TRACE(c.what);
        const Spacings s = MinimumSpacings(c.in, c.alpha * kDeg);
        EXPECT_NEAR(s.a1, c.a1, 1e-9);
        EXPECT_NEAR(s.a2, c.a2, 1e-9);
        EXPECT_NEAR(s.a3t, c.a3t, 1e-9);
        EXPECT_NEAR(s.a3c, c.a3c, 1e-9);
        EXPECT_NEAR(s.a4t, c.a4t, 1e-9);
        EXPECT_NEAR(s.a4c, c.a4c, 1e-9);
        EXPECT_TRUE(s.covered);
    }
}

TEST(KernelSpacingRules, EnvelopeTakesTheLargestOverTheAngles) {
    // bolts d 12: a1 from 0° (60), a3,c from 90° (84), a4,t from 90° (48)
    const Spacings e = SpacingEnvelope({FastenerKind::Bolt, 12});
    EXPECT_NEAR(e.a1, 60, 1e-9);
    EXPECT_NEAR(e.a3c, 84, 1e-9);
    EXPECT_NEAR(e.a4t, 48, 1e-9);
}

TEST(KernelSpacingRules, SteelPlateEdgeAndCatalogueSpacing) {
    // EN 1090-2 clearances: d 12 → 13, d 16 → 18, d 27 → 30; e1 = 1.2 d0
    EXPECT_DOUBLE_EQ(SteelHoleDiameter(12), 13);
    EXPECT_DOUBLE_EQ(SteelHoleDiameter(16), 18);
    EXPECT_DOUBLE_EQ(SteelHoleDiameter(27), 30);
    EXPECT_NEAR(SteelEdgeDistance(16), 21.6, 1e-12);
    // 120 mm at 30°, 180 mm at 90°: 60° lies halfway → 150; below 30° the 30° value
    EXPECT_NEAR(CatalogueSpacing(120, 180, 60 * kDeg), 150, 1e-9);
    EXPECT_NEAR(CatalogueSpacing(120, 180, 10 * kDeg), 120, 1e-9);
    // rods have no EN table: 5d / 2.5d, reported as not covered
    const Spacings rods = MinimumSpacings({FastenerKind::GluedRod, 16}, 0);
    EXPECT_FALSE(rods.covered);
    EXPECT_DOUBLE_EQ(rods.a1, 80);
    EXPECT_DOUBLE_EQ(rods.a4c, 40);
}

}  // namespace

// EN 1995-1-1 Table 8.6, screws loaded along their axes: a1 7 d, a2 5 d, a1,CG 10 d, a2,CG 4 d;
// n screws side by side across a member need 2 · 4 d + (n − 1) · 5 d: d 6 mm, one 48 mm, two
// 78, three 108; d 8 mm, two 104; none nothing.
TEST(KernelSpacingRules, AxialScrewsAcrossTheWidthByTableEightSix) {
    const AxialScrewSpacings a = AxialScrewMinimumSpacings(6);
    EXPECT_DOUBLE_EQ(a.a1, 42);
    EXPECT_DOUBLE_EQ(a.a2, 30);
    EXPECT_DOUBLE_EQ(a.a1CG, 60);
    EXPECT_DOUBLE_EQ(a.a2CG, 24);
    const struct {
        double d;
        int n;
        double width;
    } cases[] = {{6, 1, 48}, {6, 2, 78}, {6, 3, 108}, {8, 2, 104}, {8, 0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(AxialScrewRowWidth(c.d, c.n), c.width) << c.d << " " << c.n;
}

// EN 1995-1-1, 5.2(4) with Table 8.6: the most screws in one cross-section. d 6 mm: a row across
// 100 mm holds trunc((100 − 48)/30 + 1) = 2, across 108 mm 3 (2 · 24 + 2 · 30 = 108 exactly);
// a seat of 171 mm holds trunc((171 − 48)/42 + 1) = 3 rows, of 132 mm exactly 3, of 131 mm 2.
// n up to rows · 2 stand 2 in a section (1 alone); more than the rows hold, or a member narrower
// than 48 mm, and all n count.
TEST(KernelSpacingRules, AxialScrewsInOneSectionStandInRows) {
    const struct {
        int n;
        double d, width, seat;
        int inSection;
    } cases[] = {{1, 6, 100, 171, 1},   {2, 6, 100, 171, 2}, {6, 6, 100, 171, 2},   {7, 6, 100, 171, 7},
                 {13, 6, 100, 171, 13}, {9, 6, 108, 171, 3}, {10, 6, 108, 171, 10}, {6, 6, 100, 132, 2},
                 {6, 6, 100, 131, 6},   {4, 6, 100, 131, 2}, {3, 6, 47, 171, 3},    {0, 6, 100, 171, 0},
                 {5, 0, 100, 171, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(AxialScrewsInOneSection(c.n, c.d, c.width, c.seat), c.inSection)
            << c.n << " " << c.d << " " << c.width << " " << c.seat;
}
