#include "platform/sekvat/sekvat.h"

#include <gtest/gtest.h>

#include "platform/kvr/tools/profile_tables.h"

namespace {

TEST(Sekvat, RecordsTheScaledOutlinePerTarget) {
    const int o = KVR_PRO_Create();
    const auto shape = kvrdata::RectangleShape(2, 4);
    KVR_PRO_Init(o, shape.initType);
    for (const auto& l : shape.lines) KVR_PRO_AddWLine(o, l);
    ASSERT_EQ(Sekvat_DrawSection(o, 3, 10.0), 1);
    std::vector<KVRdefDrawPt> points;
    ASSERT_EQ(Sekvat_GetRecordedOutline(3, points), 1);
    ASSERT_FALSE(points.empty());
    EXPECT_DOUBLE_EQ(points[0].x, -10.0);  // the corner (-1, -2) scaled by 10
    EXPECT_DOUBLE_EQ(points[0].y, -20.0);
    EXPECT_EQ(points[0].kind, 0);
    EXPECT_EQ(Sekvat_GetRecordedOutline(4, points), 0);
    KVR_PRO_Delete(o);
    Sekvat_ClearRecords();
}

TEST(Sekvat, RefusesUnknownObjectsAndTargets) {
    EXPECT_EQ(Sekvat_DrawSection(987654, 1, 1.0), 0);
    const int o = KVR_PRO_Create();
    KVR_PRO_Init(o, 1);
    EXPECT_EQ(Sekvat_DrawSection(o, 1, 1.0), 0);  // no lines, nothing to draw
    EXPECT_EQ(Sekvat_DrawSection(o, -1, 1.0), 0);
    KVR_PRO_Delete(o);
    std::vector<KVRdefDrawPt> points;
    EXPECT_EQ(Sekvat_GetRecordedOutline(1, points), 0);
}

}  // namespace
