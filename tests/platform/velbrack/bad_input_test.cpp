#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/velbrack/fixture_h1.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every output of every hanger and generic query of set i, to be checked for NaN and inf.
std::vector<double> AllOutputs(VLBKHANDLE s, int i, std::string* text) {
    std::vector<double> v(80, 0.0);
    double* p = v.data();
    int ok = 0, anzF = 0, anzS = 0;
    std::string diameter;
    VLBK_HANG_GetResultsHBSection(s, i, p, p + 1, p + 2, p + 3, text);
    VLBK_HANG_GetResultsHBStressesS(s, i, p + 4, p + 5, p + 6, p + 7, text);
    VLBK_HANG_GetResultsHBStressesC(s, i, p + 8, p + 9, p + 10, p + 11, text);
    VLBK_HANG_GetResultsCBSection(s, i, p + 12, p + 13, p + 14, text);
    VLBK_HANG_GetResultsCBStressesS(s, i, p + 15, p + 16, p + 17, p + 18, text);
    VLBK_HANG_GetResultsCBStressesC(s, i, p + 19, p + 20, text);
    VLBK_HANG_GetResultsKP(s, i, &ok, p + 21, p + 22, p + 23, p + 24, p + 25, p + 26, p + 27, text);
    VLBK_HANG_GetResultsPPStresses(s, i, p + 28, p + 29, p + 30, p + 31, text);
    VLBK_HANG_GetResultsPPForces(s, i, p + 32, p + 33, p + 34, p + 35, text);
    VLBK_HANG_GetResultsPPSection(s, i, p + 36, p + 37, p + 38, p + 39, p + 40, p + 41, p + 42, text);
    VLBK_HANG_GetResultsSMPStresses(s, i, p + 43, p + 44, p + 45, p + 46, text);
    VLBK_HANG_GetResultsSMPSection(s, i, p + 47, p + 48, p + 49, p + 50, p + 51, text);
    VLBK_HANG_GetResultsWeldingLine(s, i, p + 52, p + 53, p + 54, p + 55, text);
    VLBK_HANG_GetResultsScrewBolt(s, i, p + 56, p + 57, p + 58, text);
    VLBK_HANG_GetResultsFastener(s, i, p + 59, p + 60, p + 61, p + 62, p + 63, p + 64, p + 65, p + 66, text);
    VLBK_GetResultsFastenerForces(s, i, p + 67, p + 68, p + 69, text);
    VLBK_GetResultsDiameterGroup(s, i, p + 70, &diameter, &anzF, &anzS, p + 71, p + 72, p + 73, p + 74,
                                 p + 75, text);
    VLBK_GetResultsDiameterStressesWithIndex(s, i, 0, 1, p + 76, p + 77, p + 78, p + 79, p + 79, text);
    return v;
}

void ExpectFinite(const std::vector<double>& v) {
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_TRUE(std::isfinite(v[k])) << "output " << k;
}

// The utilisations among AllOutputs, in the order the hanger queries give them.
constexpr std::size_t kUtilisations[] = {5, 7, 9, 11, 16, 18, 20, 25, 27, 29, 31, 44, 46, 55, 58, 63, 64, 65};

// What a caller may call verified: every utilisation a finite number not above 1.
bool Verified(const std::vector<double>& v) {
    for (std::size_t k : kUtilisations)
        if (!(std::isfinite(v[k]) && v[k] <= 1)) return false;
    return true;
}

// A check whose section is gone reads as exceeded without bound, never as 0.
void ExpectUnbounded(const std::vector<double>& v, std::initializer_list<std::size_t> outputs) {
    for (std::size_t k : outputs) EXPECT_EQ(v[k], kInf) << "output " << k;
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_FALSE(std::isnan(v[k])) << "output " << k;
    EXPECT_FALSE(Verified(v));
}

TEST(BadInput, NonFiniteNumbersAreTakenAsZeroAndNoted) {
    const VLBKHANDLE s = hanger_fixture::Open();
    VLBK_SetBeam(s, 0, kNaN, 24, "NH", kInf);
    VLBK_SetBeamSSD(s, 1, 4, -kInf);
    VLBK_HANG_SetScrewBolt(s, 1, 0, kNaN, 2.45, 200);
    VLBK_HANG_SetLoadcase(s, kNaN, kInf, -kInf, 20, 0, 0, 0, kNaN, 2);
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, kInf, 0, 0, 0, 0, 2);
    std::string text;
    EXPECT_TRUE(VLBK_StartCalculation(s, &text));
    EXPECT_NE(text.find("non-finite value"), std::string::npos);
    // the hung beam's width taken as 0 leaves it no bearing on the plate or the cross timber
    EXPECT_NE(text.find("bearing area of the hung beam on the pressure plate has no area"),
              std::string::npos);
    for (int i = 0; i <= 2; ++i) ExpectUnbounded(AllOutputs(s, i, &text), {9, 11, 20});
    VLBK_CloseSession(s);
}

TEST(BadInput, ZeroAndNegativeSizesGiveInfiniteUtilisations) {
    const VLBKHANDLE s = hanger_fixture::Open();
    VLBK_SetBeam(s, 1, -14, 0, "NH", 0);
    VLBK_HANG_SetSteelPlate(s, 0, 0, -20, 0, 0, 0, 0, 0);
    VLBK_HANG_SetSteelPlate(s, 1, 0, 0, 0, 0, 0, 0, 0);
    VLBK_HANG_SetWeldingLine(s, 0, -5, 0, 0);
    VLBK_SetGroup(s, 24, 12, -3, 0, 0, 1);
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    EXPECT_NE(text.find("negative value"), std::string::npos);
    EXPECT_NE(text.find("negative number along the grain"), std::string::npos);
    for (const char* gone : {"net section of the hanger post", "net section of the straps",
                             "net section of the pressure plate", "throat area of the welds",
                             "a design strength of the pressure plate is 0", "the weld strength is 0"})
        EXPECT_NE(text.find(gone), std::string::npos) << gone;
    // post, pressure plate, straps and welds without a section; fasteners without a capacity
    ExpectUnbounded(AllOutputs(s, 1, &text), {25, 29, 31, 44, 46, 55, 63});
    VLBK_CloseSession(s);
}

TEST(BadInput, HugeNumbersAndCountsStayBounded) {
    const VLBKHANDLE s = hanger_fixture::Open();
    VLBK_SetGroup(s, 24, 1e300, 2000000000, 2000000000, 1e300, 1);
    VLBK_SetFastenerDistances(s, 1e300, 1e300, 1e-300, 1e300, 1e300, 8);
    VLBK_SetFastenerLayout(s, 0, std::string(50000, '1').c_str());
    VLBK_HANG_SetLoadcase(s, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    EXPECT_NE(text.find("fastener layout longer"), std::string::npos);
    EXPECT_NE(text.find("number across the grain 2000000000 above 10000: taken as 10000"), std::string::npos);
    EXPECT_NE(text.find("load beyond any connection for N: limited to 1e12"), std::string::npos);
    // numbers beyond any structure overflow the rules: nothing of it reads as verified
    EXPECT_FALSE(Verified(AllOutputs(s, 1, &text)));
    VLBK_CloseSession(s);

    // a group session with hostile numbers: every FAST_ answer finite
    const VLBKHANDLE g = VLBK_StartSession(0);
    VLBK_SetBeam(g, 1, 1e300, 1e300, "NH", 1e300);
    VLBK_SetBeam(g, 0, 1e-300, 1e300, "BS", -1e300);
    VLBK_SetBeamSSD(g, 1, 7, 1e300);
    VLBK_SetGroup(g, 29, 1e300, 7, 3, 0, 11);
    VLBK_SetFastenerValues(g, 2, 1e300);
    VLBK_SetFastenerDistances(g, 1e-300, 0, 1e300, 0, 0, 8);
    VLBK_FAST_SetInternalForces(g, 1e308, -1e308, 0);
    double out[8] = {};
    int n = 0, err = 0;
    VLBK_FAST_MinimumDistances(g, &out[0], &out[1], &out[2], &out[3], &out[4], 8, &err);
    VLBK_FAST_EffectiveNumber(g, &out[5], &out[6], &err);
    for (double x : out) EXPECT_TRUE(std::isfinite(x));
    VLBK_FAST_MinimumNumber(g, &n, &err);
    EXPECT_GE(n, 0);
    VLBK_FAST_CalcMinT(g, 1, &out[0], &err);
    VLBK_FAST_CalcRaxd(g, 1e308, &out[1], &out[2], &err);
    VLBK_FAST_CalcAllowedForce(g, 1e308, 1e308, 0, &out[3], &err);
    VLBK_FAST_Max_Loading(g, &out[4], &err);
    VLBK_FAST_Ip(g, 0, 0, &out[5], &err);
    VLBK_FAST_DisplacementModulus(g, 1, 1, &out[6], &err);
    for (double x : out) EXPECT_FALSE(std::isnan(x));
    // sizes beyond any connection are refused with a note, never multiplied into overflow
    VLBK_StartCalculation(g, &text);
    EXPECT_NE(text.find("size beyond any connection"), std::string::npos);
    VLBK_FAST_DesignGroup(g, 1, 1, 0, 0, 0, 0, 0, 0, &err);
    VLBK_CloseSession(g);
}

TEST(BadInput, UnknownIdsAreIgnoredWithANote) {
    const VLBKHANDLE s = hanger_fixture::Open();
    EXPECT_FALSE(VLBK_SetBeam(s, 10, 12, 24, "NH", 0));
    EXPECT_FALSE(VLBK_SetBeam(s, -1, 12, 24, "NH", 0));
    EXPECT_FALSE(VLBK_SetBeamSSD(s, 0, 13, 1));  // 12 is the mean density
    EXPECT_FALSE(VLBK_SetBeam1988(s, 0, 6, 1));
    EXPECT_FALSE(VLBK_SetGroupWithIndex(s, 10, 24, 12, 2, 2, 0, 1));
    EXPECT_FALSE(VLBK_SetFastenerValues(s, 6, 1));
    EXPECT_FALSE(VLBK_SetDowel1988(s, 5, 1));
    EXPECT_FALSE(VLBK_SetDowelSIA(s, 4, 1));
    EXPECT_FALSE(VLBK_SetDiameterToDesignValues(s, 3, 0, 1));
    EXPECT_FALSE(VLBK_HANG_SetSteelPlate(s, 2, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(VLBK_SetCode(s, 7, 0));
    VLBK_SetBeam(s, 2, 10, 20, "Beton", 0);
    VLBK_HANG_SetScrewBolt(s, 1, 9, 20, 2.45, 200);
    VLBK_DefineSystemValues(s, 77, 0, 5, 0);
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    for (const char* note :
         {"beam 10 unknown", "beam -1 unknown", "slot 13 unknown", "slot 6 unknown", "group 10 unknown",
          "design diameter 3 unknown", "plate 2 unknown", "code 7 unknown", "\"Beton\" of beam 2 unknown",
          "\"Bohrung\" 9 unknown", "system 77 unknown", "layout 5 unknown"}) {
        EXPECT_NE(text.find(note), std::string::npos) << note;
    }
    ExpectFinite(AllOutputs(s, 1, &text));
    VLBK_CloseSession(s);
}

TEST(BadInput, NullOutputsAndTextsAreAccepted) {
    const VLBKHANDLE s = hanger_fixture::Open();
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    EXPECT_TRUE(VLBK_StartCalculation(s, nullptr));
    EXPECT_TRUE(VLBK_HANG_GetResultsFastener(s, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr));
    EXPECT_TRUE(VLBK_SetBeam(s, 0, 12, 24, nullptr, 0));
    EXPECT_TRUE(VLBK_SetFastenerLayout(s, 0, nullptr));
    EXPECT_TRUE(VLBK_AddDiameterToDesign(s, nullptr, 12, 0, nullptr));
    EXPECT_FALSE(VLBK_GetCallLog(s, nullptr));
    VLBK_CloseSession(s);
}

}  // namespace

namespace {

TEST(BadInput, TheReportStaysBounded) {
    const VLBKHANDLE s = hanger_fixture::Open();
    std::string text;
    double a, b, c;
    for (int i = 10; i < 1000; ++i) VLBK_HANG_GetResultsScrewBolt(s, i, &a, &b, &c, &text);
    EXPECT_LT(text.size(), 20000u);
    EXPECT_NE(text.find("further notes left out"), std::string::npos);
    VLBK_CloseSession(s);
}

}  // namespace
