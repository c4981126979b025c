#include "connection/pemo/pemo_member_axes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kAxesPi = 3.14159265358979323846;

TEST(PemoMemberAxes, NoAnglesGiveTheIdentityAndAVerticalMemberAnExactAxis) {
    const PemoAxes identity = MemberAxes(0.0, 0.0, 0.0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(identity[i], i % 4 == 0 ? 1.0 : 0.0) << i;
    const PemoAxes vertical = MemberAxes(0.0, kAxesPi / 2, 0.0);
    EXPECT_EQ(vertical[0], 0.0);  // cos(pi/2) is set to 0, not 6e-17
    EXPECT_EQ(vertical[1], 0.0);
    EXPECT_EQ(vertical[2], -1.0);
}

TEST(PemoMemberAxes, RowsAreOrthonormalForAnyAngles) {
    const double angles[][3] = {{0.3, -0.7, 2.1}, {kAxesPi, kAxesPi / 4, -kAxesPi / 3}, {-1.0, 0.2, 4.0}};
    for (const auto& a : angles) {
        const PemoAxes m = MemberAxes(a[0], a[1], a[2]);
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s) {
                double dot = 0.0;
                for (int j = 0; j < 3; ++j) dot += m[3 * r + j] * m[3 * s + j];
                EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-12);
            }
    }
}

// One member stored as reference, another compared: angle and result.
struct AngleCase {
    const char* what;
    int refSense;
    double refPlan, refInclination;
    int sense;
    double plan, inclination;
    double angle;
    int result;
};
const AngleCase kAngleCases[] = {
    // one ends where the other begins: they continue each other, e = +0 gives -pi
    {"continuing along x", -1, 0.0, 0.0, 1, 0.0, 0.0, -kAxesPi, 1},
    // both begin at the node, pointing away from each other: local y axes opposite
    {"both beginning, opposite", 1, 0.0, 0.0, 1, kAxesPi, 0.0, -kAxesPi, -1},
    // vertical member running down from the node (the model's z points down), reference
    // starting at the node: on the side of the reference's local z axis
    {"hanging down", 1, 0.0, 0.0, 1, 0.0, -kAxesPi / 2, -kAxesPi / 2, 1},
    {"standing up", 1, 0.0, 0.0, 1, 0.0, kAxesPi / 2, kAxesPi / 2, 1},
    // two horizontal members square in plan do not share a plane of the reference
    {"square in plan", 1, 0.0, 0.0, 1, kAxesPi / 2, 0.0, -kAxesPi / 2, 0},
    {"same way", 1, 0.0, 0.0, 1, 0.0, 0.0, 0.0, 1},
};

TEST(PemoMemberAxes, MemberAngleTable) {
    for (const AngleCase& c : kAngleCases) {
        SCOPED_TRACE(c.what);
        CPemoMemberAngle angles;
        double angle = 42.0;
        EXPECT_EQ(angles.Compare(0, c.refSense, 0.0, c.refInclination, c.refPlan, &angle), -1);
        EXPECT_EQ(angle, 0.0);
        EXPECT_EQ(angles.Compare(1, c.sense, 0.0, c.inclination, c.plan, &angle), c.result);
        EXPECT_NEAR(angle, c.angle, 1e-12);
    }
}

TEST(PemoMemberAxes, RoundingBeyondOneIsClampedAndEachComparerKeepsItsOwnReference) {
    CPemoMemberAngle a, b;
    a.Compare(0, 1, 0.0, 0.0, 0.0, nullptr);
    b.Compare(0, 1, 0.0, 0.0, kAxesPi / 2, nullptr);
    double angle = 0.0;
    // the same direction through rounded angles: the product may pass 1, acos must not see it
    EXPECT_EQ(a.Compare(1, 1, 0.0, 1e-9, 2 * kAxesPi, &angle), 1);
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(angle, 0.0, 1e-6);
    EXPECT_EQ(b.Compare(1, 1, 0.0, 0.0, kAxesPi / 2, &angle), 1);
    EXPECT_NEAR(angle, 0.0, 1e-6);
}

TEST(PemoMemberAxes, TransformTriplesByTheMatrixAndItsTranspose) {
    const PemoAxes m = MemberAxes(0.0, 0.0, kAxesPi / 2);  // local x along global y
    double values[6] = {0.0, 1.0, 0.0, 1.0, 0.0, 0.0};
    EXPECT_EQ(TransformTriples(values, m, 6, 1), 6);
    EXPECT_NEAR(values[0], 1.0, 1e-12);   // global y force is the local x force
    EXPECT_NEAR(values[4], -1.0, 1e-12);  // global x moment on the local y axis
    EXPECT_EQ(TransformTriples(values, m, 6, -1), 6);
    EXPECT_NEAR(values[1], 1.0, 1e-12);
    EXPECT_NEAR(values[3], 1.0, 1e-12);
    // a count that is no multiple of 3 stops at the last whole triple; an unknown mode does nothing
    double four[4] = {1, 2, 3, 4};
    EXPECT_EQ(TransformTriples(four, m, 4, 1), 3);
    EXPECT_EQ(four[3], 4.0);
    EXPECT_EQ(TransformTriples(four, m, 3, 0), 0);
    EXPECT_EQ(TransformTriples(nullptr, m, 3, 1), 0);
}

}  // namespace
