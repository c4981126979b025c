/*
 * Builds sketch records from literals and compares their public fields, so the constructors'
 * reordering, text formatting and measuring are what is tested, without any graph.
 */
#include <gtest/gtest.h>

#include "framework/geometry/sketch/sketch_records.h"

namespace {

TEST(SketchRecords, SixValuesSwapSecondAndThird) {
    const SketchSixValues s(1, 2, 3, 4, 5, 6);
    const double expected[] = {1, 3, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.v[i], expected[i]);
}

TEST(SketchRecords, ValueLabelFormatsAnEmptyText) {
    const SketchValueLabel formatted(1, 2, 3, "M", 3.14159, "");
    EXPECT_EQ(formatted.valueText, "3.14");
    EXPECT_EQ(formatted.text, "M");
    EXPECT_EQ(formatted.i3, 3);
    // The double nearest to -2.005 lies slightly closer to zero, so two decimals give -2.00 and
    // not -2.01.
    EXPECT_EQ(SketchValueLabel(0, 0, 0, "", -2.005, "").valueText, "-2.00");
    EXPECT_EQ(SketchValueLabel(0, 0, 0, "V", 3.14159, "given").valueText, "given");
}

TEST(SketchRecords, ValueSeriesScalesAndMeasuresRawValues) {
    struct Case {
        std::vector<double> raw;
        double factor, min, max, range;
    };
    // For all-positive data the range starts at zero: {1, 4} gives 4, not 3, while {-5, -1, -3}
    // gives -1 - (-5) = 4. Minimum and maximum stay unscaled.
    const Case cases[] = {
        {{-2, 5}, 10, -2, 5, 7},      {{1, 4}, 2, 1, 4, 4},       {{}, 3, 0, 0, 0},
        {{-5, -1, -3}, 1, -5, -1, 4}, {{0, 2.5}, 1, 0, 2.5, 2.5},
    };
    for (const auto& c : cases) {
        const SketchValueSeries s(7, "T", c.raw, c.factor);
        ASSERT_EQ(s.values.size(), c.raw.size());
        for (std::size_t i = 0; i < c.raw.size(); ++i) EXPECT_DOUBLE_EQ(s.values[i], c.raw[i] * c.factor);
        EXPECT_DOUBLE_EQ(s.min, c.min);
        EXPECT_DOUBLE_EQ(s.max, c.max);
        EXPECT_DOUBLE_EQ(s.range, c.range);
        EXPECT_DOUBLE_EQ(s.factor, c.factor);
        EXPECT_EQ(s.kind, 7);
    }
}

}  // namespace
