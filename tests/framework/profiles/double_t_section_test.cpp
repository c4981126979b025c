#include "framework/profiles/double_t_section.h"

#include <gtest/gtest.h>

#include "platform/kvr/kvr.h"

namespace {

TEST(DoubleTSection, UnequalFlangesAreCentredOnTheCentroid) {
    // h 30, web 1, upper flange 20 x 2, lower flange 10 x 1: upper flange A 40 at z -14,
    // lower flange A 10 at z 14.5, clear web 27 long, A 27 at z 0.5 (no fillets).
    const int o = CreateDoubleTSection(30, 1, 20, 2, 10, 1, 0);
    ASSERT_GE(o, 0);
    const double zc = (40 * -14 + 10 * 14.5 + 27 * 0.5) / 77;
    Gqs g{};
    ASSERT_EQ(KVR_PRO_GetResultGqs(o, &g), 0);
    EXPECT_NEAR(g.A, 77, 1e-9);
    EXPECT_NEAR(g.y0, 0, 1e-12);
    EXPECT_NEAR(g.z0, 0, 1e-12);
    ASSERT_EQ(KVR_PRO_GetnWLine(o), 3);
    KVRWLine web{}, upper{}, lower{};
    KVR_PRO_GetWLine(o, 0, &web);
    KVR_PRO_GetWLine(o, 1, &upper);
    KVR_PRO_GetWLine(o, 2, &lower);
    EXPECT_NEAR(web.z1, -14 - zc, 1e-9);
    EXPECT_NEAR(web.z2, 14.5 - zc, 1e-9);
    EXPECT_EQ(web.t1, 1.0);
    EXPECT_NEAR(upper.y1, -10, 1e-12);
    EXPECT_EQ(upper.t1, 2.0);
    EXPECT_EQ(upper.ra1 + upper.rb2, 0.0);
    EXPECT_NEAR(lower.y2, 5, 1e-12);
    EXPECT_NEAR(lower.z1, 14.5 - zc, 1e-9);
    KVR_PRO_Delete(o);
}

TEST(DoubleTSection, FlangesOfThicknessZeroAreLeftOut) {
    const int o = CreateDoubleTSection(20, 1, 10, 0, 10, 0, 0.3);
    ASSERT_GE(o, 0);
    EXPECT_EQ(KVR_PRO_GetnWLine(o), 1);
    KVRWLine web{};
    KVR_PRO_GetWLine(o, 0, &web);
    EXPECT_NEAR(web.z1, -10, 1e-12);  // a bare web of 20 is centred already
    EXPECT_NEAR(web.z2, 10, 1e-12);
    for (double r : {web.ra1, web.ra2, web.rb1, web.rb2}) EXPECT_EQ(r, 0.3);  // carried by the web
    KVR_PRO_Delete(o);
}

}  // namespace
