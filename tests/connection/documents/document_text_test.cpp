// Lines from translated formats, numbers that are not finite, and ratios with a divisor
// of nothing.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "connection/documents/document_text.h"

using namespace conndoc;

TEST(DocumentText, NumbersAndRatios) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Num(1.005, 2), Format("%.2lf", 1.005));
    EXPECT_EQ(Num(inf, 2), "-");
    EXPECT_EQ(Num(std::nan(""), 3), "-");
    EXPECT_DOUBLE_EQ(Ratio(3, 4), 0.75);
    EXPECT_EQ(Ratio(0, 0), 0.0);
    EXPECT_EQ(Ratio(1, 0), inf);
}

TEST(DocumentText, LoadCaseCountIsBounded) {
    EXPECT_EQ(BoundedLoadCaseCount(-5), 0);
    EXPECT_EQ(BoundedLoadCaseCount(12), 12);
    EXPECT_EQ(BoundedLoadCaseCount(1 << 30), kMaxLoadCases);
}

TEST(DocumentText, TranslatedLineUsesTheGermanFormatsArguments) {
    EXPECT_EQ(TF("%s %i", "Lastfall", 3), "Lastfall 3");
    EXPECT_EQ(SafeTranslatedFormat("\\ql %s:"), "\\ql %s:");
}
