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
    for (const char* count : {"AnzFirst", "AnzKehlb", "AnzAuskl", "AnzFuss"})
        EXPECT_EQ(Int(roof.input, count), 1);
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

// The same ridge converted again is found by its name and rewritten; a notched support whose
// two names differ is never found again and adds a node each time.
TEST_F(RoofConverter, FindsNodesByNameAndAddsTheOthers) {
    RoofSample sample;
    SinglePoint ridge(sample, 1);
    AskForDocument(ridge, Source());
    ASSERT_EQ(Convert(ridge), TRUE);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(ridge.loads, "lasten_1"), "N", -7.25);
    ASSERT_EQ(Convert(ridge), TRUE);
    SinglePoint recess(sample, 3);
    ZVDOM_SetString(recess.input, "Name", "Pfette links");
    ZVDOM_SetString(recess.input, "extName", "Pfette links, Achse 2");
    AskForDocument(recess, Source());
    for (int k = 0; k < 2; ++k) ASSERT_EQ(Convert(recess), TRUE);
    RoofSample roof(Output().c_str());
    EXPECT_EQ(Int(roof.input, "AnzFirst"), 1);
    EXPECT_EQ(Int(roof.input, "AnzAuskl"), 2);
    EXPECT_EQ(Int(roof.input, "AnzKehlb"), 0);
    EXPECT_EQ(Int(roof.input, "AnzFuss"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(Node(roof.input, "First_0"), "lasten_1"), "N_Fi"), -7.25);
    for (const char* node : {"Auskl_0", "Auskl_1"})
        EXPECT_EQ(ZVDOM_GetString(Node(roof.input, node), "Name"), "Pfette links, Achse 2") << node;
    // only the converted details: none of the template's examples, no name twice
    int nodes = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(roof.input); c != 0; c = ZVDOM_GetNextChild(c)) {
        const std::string name = ZVDOM_GetElementName(c);
        for (const char* prefix : {"First_", "Kehlb_", "Auskl_", "Fuss_"})
            if (name.rfind(prefix, 0) == 0) ++nodes;
    }
    EXPECT_EQ(nodes, 3);
}

// Collar-beam joints are named by their "Index"; one outside 2-5 is found by an empty name and
// gets none. Joined straight (without boards), the boards are empty and the rafter's group
// spans the collar beam.
TEST_F(RoofConverter, CollarJointsByIndexAndWithoutBoards) {
    RoofSample sample;
    struct Case {
        std::int64_t index;
        std::int64_t teile;
        const char* node;
        const char* name;
    };
    const Case cases[] = {{3, 0, "Kehlb_0", "Kehlbalken 1 rechts"},
                          {7, 1, "Kehlb_1", ""},
                          {3, 1, "Kehlb_0", "Kehlbalken 1 rechts"},
                          {-2, 0, "Kehlb_1", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SinglePoint collar(sample, 2);
        ZVDOM_SetInt(collar.input, "Index", c.index);
        ZVDOM_SetInt(collar.input, "Teile", c.teile);
        AskForDocument(collar, Source());
        ASSERT_EQ(Convert(collar), TRUE);
        RoofSample roof(Output().c_str());
        const ZVHANDLE node = Node(roof.input, c.node);
        ASSERT_NE(node, 0);
        EXPECT_EQ(ZVDOM_GetString(node, "Name"), c.name);
        EXPECT_EQ(ZVDOM_DoesAttributeExist(node, "Name") != 0, *c.name != '\0');
        EXPECT_EQ(Int(node, "Teile"), c.teile);
        const ZVHANDLE boards = ZVDOM_FindFirstChild(node, "Laschen");
        const ZVHANDLE group = ZVDOM_FindFirstChild(node, "GruppeSp1");
        if (c.teile != 0) {
            EXPECT_EQ(ZVDOM_GetDouble(boards, "b"), 0.0);
            EXPECT_EQ(ZVDOM_GetDouble(boards, "h"), 0.0);
            // first side the collar beam (10 cm), second the rafter
            EXPECT_EQ(ZVDOM_GetDouble(group, "lad"), 10.0);
        } else {
            EXPECT_EQ(ZVDOM_GetDouble(boards, "b"), 8.0);
            EXPECT_EQ(ZVDOM_GetDouble(group, "lad"), 8.0);
        }
        // the rows sit in the middle of the joint: (h / sin α − (n − 1) a) / 2
        const double length = 20 / std::sin(35 * std::acos(-1.0) / 180);
        EXPECT_NEAR(ZVDOM_GetDouble(group, "arp"), (length - ZVDOM_GetDouble(group, "aup")) / 2, 1e-9);
    }
    RoofSample roof(Output().c_str());
    EXPECT_EQ(Int(roof.input, "AnzKehlb"), 2);
}

// A rafter without pitch has no length along the joint: the rows start at their minimum end
// distance instead of at infinity.
TEST_F(RoofConverter, CollarJointOfAFlatRafterKeepsAFiniteEndDistance) {
    RoofSample sample;
    SinglePoint collar(sample, 2);
    ZVDOM_SetDouble(collar.input, "Alpha_Sp", 0.0);
    AskForDocument(collar, Source());
    ASSERT_EQ(Convert(collar), TRUE);
    RoofSample roof(Output().c_str());
    const ZVHANDLE group = ZVDOM_FindFirstChild(Node(roof.input, "Kehlb_0"), "GruppeSp1");
    const double arp = ZVDOM_GetDouble(group, "arp");
    EXPECT_TRUE(std::isfinite(arp));
    EXPECT_GT(arp, 0.0);
    EXPECT_EQ(arp, ZVDOM_GetDouble(group, "min_arp"));
}

// A ridge on a purlin: the notches and the anchors of both rafters, and load cases with the
// purlin's reactions. A ridge with boards from the catalogue starts at the first type.
TEST_F(RoofConverter, RidgeOnAPurlinAndRidgeFromTheCatalogue) {
    RoofSample sample;
    SinglePoint purlin(sample, 1);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(purlin.input, "Firstlasche"), "Exist", 0);
    ZVDOM_SetDouble(purlin.input, "tvl", 2.5);
    ZVDOM_SetDouble(purlin.input, "tvr", 3.0);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(purlin.loads, "lasten_0"), "Ahr", 1.75);
    AskForDocument(purlin, Source());
    ASSERT_EQ(Convert(purlin), TRUE);
    {
        RoofSample roof(Output().c_str());
        const ZVHANDLE node = Node(roof.input, "First_0");
        EXPECT_EQ(ZVDOM_GetDouble(node, "Ausklink_links"), 2.5);
        EXPECT_EQ(ZVDOM_GetDouble(node, "Ausklink_rechts"), 3.0);
        for (const char* child : {"Verankerung_links", "Verankerung_rechts"})
            EXPECT_NE(ZVDOM_FindFirstChild(node, child), 0) << child;
        EXPECT_EQ(ZVDOM_FindFirstChild(node, "GruppeFi"), 0);
        const ZVHANDLE lc = ZVDOM_FindFirstChild(node, "lasten_0");
        for (const char* key :
             {"N_Fi", "Q_Fi", "Nr_Fi", "Qr_Fi", "Avl_Fi", "Avr_Fi", "Ahl_Fi", "Ahr_Fi", "KLED_Fi"})
            EXPECT_NE(ZVDOM_DoesAttributeExist(lc, key), 0) << key;
        EXPECT_EQ(ZVDOM_GetDouble(lc, "Ahr_Fi"), 1.75);
        EXPECT_EQ(Int(lc, "KLED_Fi"), 2);
    }
    std::filesystem::remove(Output());
    SinglePoint catalogue(sample, 1);
    ZVDOM_SetInt(catalogue.input, "eipu", 1);
    ZVDOM_SetInt(catalogue.input, "VMTyp", -1);
    ZVDOM_SetInt(catalogue.input, "VMArt", -3);
    ZVDOM_SetInt(catalogue.input, "VMDurchm", -1);
    AskForDocument(catalogue, Source());
    ASSERT_EQ(Convert(catalogue), TRUE);
    RoofSample roof(Output().c_str());
    const ZVHANDLE node = Node(roof.input, "First_0");
    const ZVHANDLE group = ZVDOM_FindFirstChild(node, "GruppeFi");
    EXPECT_EQ(Int(group, "Typ"), 0);
    EXPECT_EQ(Int(group, "Art"), 0);
    EXPECT_EQ(Int(group, "Durchm"), 0);
    // with boards the purlin's reactions are not copied
    EXPECT_EQ(ZVDOM_DoesAttributeExist(ZVDOM_FindFirstChild(node, "lasten_0"), "Ahr_Fi"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(node, "lasten_0"), "N_Fi"), -1.8);
}

// A "calc" that names no detail converts none; the roof is saved with its counts as they were.
TEST_F(RoofConverter, UnknownDetailKeepsTheCounts) {
    RoofSample sample;
    SinglePoint foot(sample, 4);
    AskForDocument(foot, Source());
    ASSERT_EQ(Convert(foot), TRUE);
    ZVDOM_SetInt(foot.input, "calc", 5);
    ASSERT_EQ(Convert(foot), TRUE);
    RoofSample roof(Output().c_str());
    EXPECT_EQ(Int(roof.input, "AnzFuss"), 1);
    EXPECT_EQ(Int(roof.input, "AnzFirst"), 0);
    EXPECT_NE(Node(roof.input, "Fuss_0"), 0);
    EXPECT_EQ(Node(roof.input, "Fuss_1"), 0);
}

// What the converter refuses leaves the roof document as it was (or leaves none): a service
// class outside the code's list, counts or load cases beyond what a roof holds, a fastener
// outside the catalogue, a file of the roof's name that is damaged or no roof position.
TEST_F(RoofConverter, RefusalsLeaveTheRoofAsItWas) {
    RoofSample sample;
    struct Case {
        const char* what;
        int calc;
        bool onlyOverARoof;
        void (*spoil)(const SinglePoint&, const std::string& output);
    };
    const Case cases[] = {
        {"service class", 4, false,
         [](const SinglePoint& s, const std::string&) { ZVDOM_SetInt(s.input, "nutzklasse", 3); }},
        {"negative class", 1, false,
         [](const SinglePoint& s, const std::string&) { ZVDOM_SetInt(s.input, "nutzklasse", -1); }},
        {"load cases", 3, false,
         [](const SinglePoint& s, const std::string&) { ZVDOM_SetInt(s.loads, "Anzahl", 1LL << 40); }},
        {"foot fastener", 4, false,
         [](const SinglePoint& s, const std::string&) { ZVDOM_SetInt(s.input, "VMTyp", 99); }},
        // an index beyond the int range stays outside the list; it once wrapped onto the first entry
        {"foot fastener beyond any int", 4, false,
         [](const SinglePoint& s, const std::string&) { ZVDOM_SetInt(s.input, "Durchm", (1LL << 32)); }},
        {"node count", 1, true,
         [](const SinglePoint&, const std::string& output) {
             const ZVHANDLE doc = ZVDOM_OpenDoc(output);
             ZVDOM_SetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "AnzFirst", 1LL << 40);
             ZVDOM_SaveDoc(doc);
             ZVDOM_CloseDoc(doc);
         }},
        {"damaged roof", 1, true,
         [](const SinglePoint&, const std::string& output) { TempDir::WriteAt(output, "<root"); }},
        {"not a roof", 1, true,
         [](const SinglePoint&, const std::string& output) {
             const ZVHANDLE doc = ZVDOM_OpenDoc(output);
             ZVDOM_SetString(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "modulename", "H1");
             ZVDOM_SaveDoc(doc);
             ZVDOM_CloseDoc(doc);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Output());
        SinglePoint single(sample, c.calc);
        AskForDocument(single, Source());
        if (!c.onlyOverARoof) {
            c.spoil(single, Output());
            EXPECT_EQ(Convert(single), FALSE);
            EXPECT_EQ(Files(), (std::vector<std::string>{"dach.zvx"}));
        }
        // over an earlier roof
        SinglePoint first(sample, 2);
        AskForDocument(first, Source());
        ASSERT_EQ(Convert(first), TRUE);
        AskForDocument(single, Source());
        c.spoil(single, Output());
        const std::string before = TempDir::Read(Output());
        EXPECT_EQ(Convert(single), FALSE);
        EXPECT_EQ(TempDir::Read(Output()), before);
    }
}

// A conversion that cannot be made never stops the calculation of the roof-module position.
TEST_F(RoofConverter, CalculationGoesOnWithoutTemplates) {
    std::filesystem::remove_all(folders.install() + "/Vorlagen");
    RoofSample sample;
    SinglePoint foot(sample, 4);
    AskForDocument(foot, Source());
    std::string failure;
    EXPECT_EQ(connentries::CalculatePosition1(foot.input, foot.loads, foot.result, &failure), 1) << failure;
    EXPECT_NE(ZVDOM_FindFirstChild(foot.result, "all"), 0);
    EXPECT_EQ(Files(), (std::vector<std::string>{"dach.zvx"}));
}

// What the roof module's single point calculates with reaches the node: a foot without a cleat
// has no cut, a notched support keeps its share of permanent load and the formula of its depth.
TEST_F(RoofConverter, NodesCarryWhatTheSinglePointCalculatesWith) {
    RoofSample sample;
    SinglePoint foot(sample, 4);
    ZVDOM_SetInt(foot.input, "ver", 0);
    ZVDOM_SetDouble(foot.input, "tv", 3.0);
    ZVDOM_SetInt(foot.input, "SiBo", -4);
    AskForDocument(foot, Source());
    ASSERT_EQ(Convert(foot), TRUE);
    SinglePoint recess(sample, 3);
    ZVDOM_SetDouble(recess.input, "AnteilGA", 0.45);
    // a depth typed as a formula: its value and the formula
    ZVDOM_SetDouble(recess.input, "t", 4.0);
    ZVDOM_SetString(ZVDOM_AddChildElement(recess.input, "t"), "exp", "2+2");
    AskForDocument(recess, Source());
    ASSERT_EQ(Convert(recess), TRUE);
    RoofSample roof(Output().c_str());
    EXPECT_EQ(ZVDOM_GetDouble(Node(roof.input, "Fuss_0"), "tv"), 0.0);
    EXPECT_EQ(Int(ZVDOM_FindFirstChild(Node(roof.input, "Fuss_0"), "GruppeFu"), "dSB"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(Node(roof.input, "Auskl_0"), "AnteilG"), 0.45);
    EXPECT_EQ(ZVDOM_GetDouble(Node(roof.input, "Auskl_0"), "Ausklink"), 4.0);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(Node(roof.input, "Auskl_0"), "Ausklink"), "exp"), "2+2");
}

}  // namespace roof_converter_test
