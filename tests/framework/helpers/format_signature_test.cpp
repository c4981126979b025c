#include "framework/helpers/format_signature.h"

#include <gtest/gtest.h>

TEST(FormatSignature, ConversionsAsWrittenInOrder) {
    struct Case {
        const char* format;
        const char* signature;
    };
    const Case cases[] = {
        {"\\ql A = %.2lf cm²", ".2lf|"},
        {"Name=ZV-ZARN/H1%cTitel=Aufhängung%cVersion=  %s%c%c", "c|c|s|c|c|"},
        {"100 %% %i", "%|i|"},
        {"%-8.3lf|%*d", "-8.3lf|*d|"},
        {"trailing %", "?|"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatSignature(c.format), c.signature);
    }
}

TEST(FormatSignature, ATranslationIsUsedOnlyWhenItAsksForTheSameArguments) {
    EXPECT_EQ(FittingTranslation("Lastfall %i: ", "Load case %i: "), "Load case %i: ");
    EXPECT_EQ(FittingTranslation("%s = %.2lf", "%.2lf = %s"), "%s = %.2lf");
    EXPECT_EQ(FittingTranslation("%.2lf", "%.*lf"), "%.2lf") << "a '*' takes an argument of its own";
    EXPECT_EQ(FittingTranslation("%i", "%i %s"), "%i");
    EXPECT_EQ(FittingTranslation("%s", "%ls"), "%s");
}
