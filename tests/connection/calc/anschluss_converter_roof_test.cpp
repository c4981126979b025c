#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_converter.h"
#include "connection/entries/calculate_position.h"
#include "tests/connection/calc/fixture_converter.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"

namespace roof_converter_test {

using roof_single_test::SinglePoint;

class RoofConverter : public ConverterInstall {
protected:
    void SetUp() override {
        ConverterInstall::SetUp();
        InstallFormedParts(folders.install());
    }
    std::string Source() const { return Position("dach.zvx"); }
    std::string Output() const { return Position("dach_ZARN_H8.zvx"); }
    // A single point of the sample roof that asks for its connection document, saved as the
    // roof-module position.
    static void AskForDocument(const SinglePoint& single, const std::string& path) {
        ZVDOM_SetInt(single.input, "Pos", 1);
        ASSERT_NE(ZVDOM_SaveDocAs(single.Document(), path), FALSE);
    }
    // Converts the single point; the converted document's input element (0 when none).
    BYTE Convert(const SinglePoint& single) const {
        CAnschlussConverter converter;
        return converter.Convert(single.input, single.loads, single.result);
    }
    static ZVHANDLE Node(ZVHANDLE input, const char* name) { return ZVDOM_FindFirstChild(input, name); }
    static std::int64_t Int(ZVHANDLE e, const char* key) { return ZVDOM_GetInt(e, key); }
};

// The roof document of the four kinds of detail, converted from one roof-module position
// detail by detail through the calculation entry (which converts before it calculates), is a
// roof that calculates to the single point's own results.
TEST_F(RoofConverter, FourDetailsMakeOneRoofThatCalculatesAsTheSinglePoints) {
    struct Case {
        int calc;
        const char* node;
        const char* child;
        std::vector<const char*> keys;
    };
    const Case cases[] = {
        {1, "First_0", "VG_0", {"maxFd", "Rd", "relF", "rel_Schub1", "rel_Sigma0"}},
        {2, "Kehlb_0", "VG_3", {"maxFd", "Rd", "relF", "rel_Sigma0", "rel_Schub0"}},
        {3, "Auskl_0", nullptr, {"v30", "v32", "v34", "v36", "v38", "v46", "v47"}},
        {4, "Fuss_0", nullptr, {"v50", "v68", "v51", "v52", "v64", "v65"}},
    };
    RoofSample sample;
    std::vector<std::unique_ptr<SinglePoint>> singles;
    std::string failure;
    for (const Case& c : cases) {
        singles.push_back(std::make_unique<SinglePoint>(sample, c.calc));
        const SinglePoint& single = *singles.back();
        ZVDOM_SetInt(single.input, "Index", 3);
        ZVDOM_SetString(single.input, "Name", c.node);
        ZVDOM_SetString(single.input, "extName", c.node);
        AskForDocument(single, Source());
        const std::string before = TempDir::Read(Source());
        ASSERT_EQ(connentries::CalculatePosition1(single.input, single.loads, single.result, &failure), 1)
            << c.node << " " << failure;
        EXPECT_EQ(TempDir::Read(Source()), before) << "the source stays as it was";
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"dach.zvx", "dach_ZARN_H8.zvx"}));
    RoofSample roof(Output().c_str());
    ASSERT_NE(roof.input, 0);
    EXPECT_EQ(ZVDOM_GetString(roof.input, "progname"), "ZARN");
    EXPECT_EQ(ZVDOM_GetString(roof.input, "modulename"), "H8");
    for (const char* count : {"AnzFirst", "AnzKehlb", "AnzAuskl", "AnzFuss"}) EXPECT_EQ(Int(roof.input, count), 1);
    EXPECT_EQ(ZVDOM_GetString(Node(roof.input, "First_0"), "Name"), "Firstpunkt");
    EXPECT_EQ(ZVDOM_GetString(Node(roof.input, "Kehlb_0"), "Name"), "Kehlbalken 1 rechts");
    EXPECT_EQ(ZVDOM_GetString(Node(roof.input, "Fuss_0"), "Name"), "Fuss_0");
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(roof.input, "anschluss"), "Feuchte"), "Nutzungsklasse 1");
    ASSERT_TRUE(roof.Calculate(&failure)) << failure;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const ZVHANDLE all = ZVDOM_FindFirstChild(singles[k]->result, "all");
        for (int j = 0; j <= 3; ++j) {
            ZVHANDLE expected = ZVDOM_FindFirstChild(all, "LF_" + std::to_string(j));
            ZVHANDLE actual = roof.Set(c.node, j);
            if (c.child) {
                expected = ZVDOM_FindFirstChild(expected, c.child);
                actual = ZVDOM_FindFirstChild(actual, c.child);
            }
            ASSERT_NE(expected, 0) << c.node << " " << j;
            ASSERT_NE(actual, 0) << c.node << " " << j;
            for (const char* key : c.keys) {
                const double e = ZVDOM_GetDouble(expected, key), a = ZVDOM_GetDouble(actual, key);
                EXPECT_NEAR(a, e, 1e-3 * std::fabs(e) + 1e-9) << c.node << " LF_" << j << " " << key;
            }
        }
    }
    // the notched support's anchor as well
    const ZVHANDLE expected = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(singles[2]->result, "all"), "Anker");
    const ZVHANDLE actual = ZVDOM_FindFirstChild(roof.Results("Auskl_0"), "Anker");
    ASSERT_NE(expected, 0);
    ASSERT_NE(actual, 0);
    EXPECT_EQ(Int(actual, "Anz1"), Int(expected, "Anz1"));
    EXPECT_NEAR(ZVDOM_GetDouble(actual, "rRd6"), ZVDOM_GetDouble(expected, "rRd6"),
                1e-3 * ZVDOM_GetDouble(expected, "rRd6"));
    EXPECT_GT(ZVDOM_GetDouble(expected, "rRd6"), 0.01);
}

}  // namespace roof_converter_test
