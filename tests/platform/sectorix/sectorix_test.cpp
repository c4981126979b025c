#include "platform/sectorix/sectorix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using Values = std::map<std::string, double>;

// Runs the library on a sheet document with a profile reference of these values (and one
// plate of radius r when r > 0); the result's values, empty when there is none.
Values RunSheet(const Values& reference, double r = 0, bool withReference = true) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("sectorix.zvx");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE profile = ZVDOM_AddChildElement(ZVDOM_AddChildElement(root, "input"), "profile");
    if (withReference) {
        const ZVHANDLE ref = ZVDOM_AddChildElement(profile, "sectorix");
        for (const auto& [key, value] : reference) ZVDOM_SetDouble(ref, key, value);
        if (r > 0) ZVDOM_SetDouble(ZVDOM_AddChildElement(ref, "blech"), "r2", r);
    }
    Sectorix(doc, 0);
    Values out;
    if (const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result"))
        for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(result); a; a = ZVDOM_GetNextAttrHandle(a))
            out[ZVDOM_GetAttrNameByHandle(a)] = std::stod(ZVDOM_GetStringByHandle(a));
    ZVDOM_CloseDoc(doc);
    return out;
}

const double kRoot3 = std::sqrt(3.0);

TEST(Sectorix, SymmetricISectionWithoutFillets) {
    // Flanges 10 x 1, clear web 18 x 0.5: h = 20.
    const Values v = RunSheet({{"Ptyp", 0},
                               {"A", 29},
                               {"Ayy", 2000},
                               {"Azz", 200},
                               {"Ito", 1.5},
                               {"Itg", 0.25},
                               {"hs", 18},
                               {"ts", 0.5},
                               {"bo", 10},
                               {"to", 1},
                               {"bu", 10},
                               {"tu", 1}});
    ASSERT_EQ(v.size(), 17u);
    const Values expected = {
        {"A", 29},
        {"Iy", 2000},
        {"Iz", 200},
        {"Wy", 200},  // 2000 / 10
        {"Wz", 40},   // 200 / 5
        {"bo", 100},
        {"bu", 100},
        {"h", 200},
        {"to", 10},
        {"tu", 10},
        {"s", 5},
        {"It", 1.75},
        {"Mply", (2 * 10 * 9.5 + 0.5 * 18 * 18 / 4) * 23.5 / 100},   // W_pl = 230.5
        {"Mplz", (2 * 10 * 10 / 4.0 + 18 * 0.25 / 4) * 23.5 / 100},  // W_pl = 51.125
        {"Npl", 29 * 23.5},
        {"Qply", 20 * 23.5 / kRoot3},
        {"Qplz", 9 * 23.5 / kRoot3},
    };
    for (const auto& [key, value] : expected)
        EXPECT_NEAR(v.at(key), value, 1e-9 * std::max(1.0, value)) << key;
}

TEST(Sectorix, UnequalFlangesUseTheEqualAreaAxis) {
    // A tee: flange 10 x 1 over a web 9 x 1, A 19; the equal-area axis lies 0.95 below the
    // top: W_pl = 10 (0.95^2 + 0.05^2) / 2 + 9 * 4.55 = 45.475.
    const Values v = RunSheet({{"Ptyp", 0}, {"A", 19}, {"hs", 9}, {"ts", 1}, {"bo", 10}, {"to", 1}});
    EXPECT_NEAR(v.at("Mply"), 45.475 * 0.235, 1e-9);
    EXPECT_NEAR(v.at("h"), 100, 1e-12);
}

TEST(Sectorix, FilletsAddToThePlasticModuli) {
    // HEB 200 (h 200, b 200, tw 9, tf 15, r 18): W_pl,y 642.5 and W_pl,z 305.8 cm3 in the
    // published tables.
    const Values v = RunSheet(
        {{"Ptyp", 0}, {"A", 78.1}, {"hs", 17}, {"ts", 0.9}, {"bo", 20}, {"to", 1.5}, {"bu", 20}, {"tu", 1.5}},
        1.8);
    EXPECT_NEAR(v.at("Mply") / 0.235, 642.5, 0.1);
    EXPECT_NEAR(v.at("Mplz") / 0.235, 305.8, 0.1);
}

TEST(Sectorix, PlatesGetElasticModuliOnlyAndOtherSectionsNone) {
    const Values plate =
        RunSheet({{"Ptyp", 2}, {"A", 10}, {"Ayy", 1000 / 12.0}, {"Azz", 10 / 12.0}, {"hs", 10}, {"ts", 1}});
    EXPECT_NEAR(plate.at("Wy"), 100 / 6.0, 1e-12);  // b h^2 / 6
    EXPECT_NEAR(plate.at("Wz"), 10 / 6.0, 1e-12);
    for (const char* key : {"Mply", "Mplz", "Npl", "Qply", "Qplz"}) EXPECT_EQ(plate.at(key), 0.0) << key;
    const Values tube = RunSheet({{"Ptyp", 3}, {"A", 10}, {"Ayy", 50}});
    EXPECT_EQ(tube.at("Wy"), 0.0);
    EXPECT_EQ(tube.at("Iy"), 50.0);
}

TEST(Sectorix, WithoutAReferenceNothingIsWritten) {
    EXPECT_TRUE(RunSheet({}, 0, false).empty());
}

}  // namespace
