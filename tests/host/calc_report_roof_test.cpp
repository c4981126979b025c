// The verdict of a roof: each birdsmouth on a steel purlin counts its flange's bending and shear
// ("flrS", "flrT") beside the timber's checks, for a notched support and both sides of a ridge.
#include <string>

#include <gtest/gtest.h>

#include "host/calc_report.h"
#include "platform/zvdom/zvdom.h"

namespace {

struct SFlangeCase {
    const char* what;
    const char* detail;  // "Auskl_0" or "First_0"
    const char* side;    // the ridge's birdsmouth child, nullptr for a notched support
    const char* key;
    double value;
    bool verified;
};

// A roof position calculated with one detail whose governing set holds timber checks of 0.5 and
// the flange's value.
SCalcReport Report(const SFlangeCase& c) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "modulename", "H8");
    const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    ZVDOM_AddChildElement(input, "anschluss");
    ZVDOM_SetString(ZVDOM_AddChildElement(input, c.detail), "Name", c.what);
    const ZVHANDLE detail = ZVDOM_AddChildElement(ZVDOM_AddChildElement(root, "result"), c.detail);
    ZVDOM_SetInt(detail, c.side ? "v10" : "v70", 1);
    ZVHANDLE set = ZVDOM_AddChildElement(detail, "LF_0");
    if (c.side) set = ZVDOM_AddChildElement(set, c.side);
    for (const char* key : {"v46", "v47", "v30", "v34"}) ZVDOM_SetDouble(set, key, 0.5);
    ZVDOM_SetDouble(set, c.key, c.value);
    const SCalcReport report = ReadCalcReport(doc);
    ZVDOM_CloseDoc(doc);
    return report;
}

TEST(RoofCalcReport, SteelFlangeCountsInTheVerdict) {
    const SFlangeCase cases[] = {
        {"notched support, flange in bending", "Auskl_0", nullptr, "flrS", 1.2, false},
        {"notched support, flange in shear", "Auskl_0", nullptr, "flrT", 1.05, false},
        {"notched support, flange holds", "Auskl_0", nullptr, "flrS", 0.7, true},
        {"ridge, left flange", "First_0", "links", "flrS", 1.3, false},
        {"ridge, right flange in shear", "First_0", "rechts", "flrT", 1.4, false},
    };
    for (const SFlangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SCalcReport report = Report(c);
        ASSERT_EQ(report.utilisations.size(), 1U);
        EXPECT_DOUBLE_EQ(report.utilisations[0].value, c.verified ? 0.7 : c.value);
        EXPECT_EQ(IsVerified(report), c.verified);
    }
}

}  // namespace
