#include "host/module_driver.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct SVerdictCase {
    const char* what;
    std::vector<const char*> utilisations;  // texts of "rel0", "rel1", ... of "LF_0"
    bool verified;
};

// The verdict stands on every utilisation: one that is not a number or infinite is no
// utilisation below 1, wherever it stands among the others.
TEST(ModuleDriver, OnlyFiniteUtilisationsNotAboveOneAreVerified) {
    const SVerdictCase cases[] = {
        {"all below 1", {"0.5", "0.9"}, true},
        {"exactly 1", {"1", "0.2"}, true},
        {"one above 1", {"0.5", "1.2"}, false},
        {"not a number first", {"nan", "0.5"}, false},
        {"not a number between", {"0.5", "nan", "0.7"}, false},
        {"infinite", {"0.1", "inf"}, false},
    };
    for (const SVerdictCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
        ZVDOM_SetInt(result, "maxLF", 1);
        const ZVHANDLE governing = ZVDOM_AddChildElement(result, "LF_0");
        for (std::size_t i = 0; i < c.utilisations.size(); ++i)
            ZVDOM_SetString(governing, "rel" + std::to_string(i), c.utilisations[i]);
        const SCalcReport report = ReadCalcReport(doc);
        ZVDOM_CloseDoc(doc);
        EXPECT_EQ(report.utilisations.size(), c.utilisations.size());
        EXPECT_EQ(IsVerified(report), c.verified) << report.governing;
        std::ostringstream printed;
        PrintCalcReport(printed, report);
        EXPECT_NE(printed.str().find(c.verified ? "(verified)" : "(exceeded)"), std::string::npos)
            << printed.str();
    }
}

// A type that keeps its utilisations in the groups of a set, or checks in its summary only,
// is judged by them: never verified at 0.
TEST(ModuleDriver, GroupsAndSummaryEnterTheVerdict) {
    struct Case {
        const char* what;
        const char* group;
        const char* summary;
        bool verified;
        double governing;
    } cases[] = {
        {"a group above 1", "1.2", nullptr, false, 1.2},
        {"a group below 1", "0.8", nullptr, true, 0.8},
        {"the summary above the groups", "0.8", "1.4", false, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
        ZVDOM_SetInt(result, "maxLF", 1);
        const ZVHANDLE governing = ZVDOM_AddChildElement(result, "LF_0");
        ZVDOM_SetString(ZVDOM_AddChildElement(governing, "Erg_0"), "relF", c.group);
        if (c.summary) {
            const ZVHANDLE summary = ZVDOM_AddChildElement(result, "result");
            ZVDOM_SetString(summary, "Long", "Max. Ausnutzung");
            ZVDOM_SetString(summary, "Value", c.summary);
        }
        const SCalcReport report = ReadCalcReport(doc);
        ZVDOM_CloseDoc(doc);
        EXPECT_EQ(IsVerified(report), c.verified);
        EXPECT_DOUBLE_EQ(report.governing, c.governing);
        EXPECT_EQ(report.utilisations.front().key, "Erg_0/relF");
    }
}

}  // namespace
