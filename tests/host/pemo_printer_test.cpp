#include "host/pemo_printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/support/pemo_node_shapes.h"
#include "tests/support/pemo_test_env.h"

namespace {

class PemoPrinter : public PemoTest {
protected:
    std::string Print(const std::string& fixture, int expected = 0) {
        const std::string path = m_dir / fixture;
        std::filesystem::copy_file(SourcePath("tests/fixtures/pemo/" + fixture), path);
        std::ostringstream out, err;
        EXPECT_EQ(PrintPemoModel(path, out, err), expected);
        EXPECT_EQ(err.str(), "");
        // only read: nothing written beside it
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
        return out.str();
    }
};

TEST_F(PemoPrinter, PrintsAModelOfTheDirectoryFormat) {
    const std::string text = Print("small_frame.pem");
    for (const char* line : {
             "chapters:\n  name    version  records\n  PEMO          3        1\n  GELE          2        "
             "1\n",
             "  EVLB          2        6\n",
             "  program version of the file  12.00\n  system type                  3\n"
             "  degrees of freedom           6 (1 1 1 1 1 1)\n  design code                  200\n",
             "nodes: 4\n",
             "         4       5.0000       0.0000       0.0000        1\n",
             "members: 3\n  member 1 \"Stütze links\": node 1 to node 2\n"
             "    cross-section 3 \"KH 12/24\" b = 12 h = 24, material 1 \"BS 14 äöü\" (code 102, class 1)\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    EXPECT_TRUE(messages.empty());
}

TEST_F(PemoPrinter, PrintsAModelOfThePagedFormat) {
    const std::string text = Print("small_frame_old.pem");
    for (const char* line :
         {"  STEU          1        1\n", "  KNOT          1        2\n",
          "  program version of the file  12.23\n", "  system type                  2\n",
          "  degrees of freedom           3 (0 0 1 1 1 0)\n",
          "    cross-section 2 \"KH 10/20\" b = 0 h = 0, material 1 \"NH C24\" (code 2, class 1)\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

TEST_F(PemoPrinter, RefusesWhatIsNoModel) {
    const std::string path = m_dir.Write("x.pem", "no model");
    std::ostringstream out, err;
    EXPECT_EQ(PrintPemoModel(path, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "zevhost: " + path + " is no model file that can be read (the messages above say why)\n");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "FEHLER: keine PEMO-Datenbank!");
    err.str("");
    EXPECT_EQ(PrintPemoModel(m_dir / "missing.pem", out, err), 2);
    EXPECT_EQ(err.str(), "zevhost: " + (m_dir / "missing.pem") + " does not exist\n");
    err.str("");
    EXPECT_EQ(PrintPemoModel(m_dir.path(), out, err), 2);
    EXPECT_EQ(err.str(), "zevhost: " + m_dir.path() + " is not a file\n");
}

// The twelve governing loads of each end of the fixture beam, worked by hand. EN 1990 Table
// A1.2(B) (eq. 6.10) gives two fundamental combinations of permanent G and snow S (ψ0 = 0.5,
// not needed for a single variable action): A = 1.35 G (permanent, k_mod 0.6 in service
// class 1, EN 1995-1-1 Table 3.1) and B = 1.35 G + 1.50 S (short-term, k_mod 0.9). G is the
// sum of load cases 1 and 3; S counts for a sign only where it acts in that direction,
// else it is 0. Start: G = 10, -4, 2, 1, 20, -6; S = 2, 3, -5, 1, 10, 8.
//   N  max: A 13.5/0.6 = 22.5 > B 16.5/0.9 = 18.3 -> 13.5 (A);  min: S = 0, B 13.5/0.9 = 15 -> 13.5 (B)
//   Vy max: A -9.0, B (-5.4+4.5)/0.9 = -1.0 -> -0.9 (B);        min: S = 0, A -9.0 < B -6.0 -> -5.4 (A)
//   Vz max: S = 0, A 4.5 > B 3.0 -> 2.7 (A);                   min: B (2.7-7.5)/0.9 = -5.33 -> -4.8 (B)
//   Mx max: A 2.25 < B 2.85/0.9 = 3.17 -> 2.85 (B);            min: S = 0, B 1.5 < A 2.25 -> 1.35 (B)
//   My max: A 45.0 < B 42/0.9 = 46.7 -> 42.0 (B);              min: S = 0, B 30 < A 45 -> 27.0 (B)
//   Mz max: A -13.5 < B 3.9/0.9 = 4.33 -> 3.9 (B);             min: S = 0, A -13.5 < B -9.0 -> -8.1 (A)
// The end carries the same forces negated: its maximum is the start's minimum negated.
TEST_F(PemoPrinter, GoverningLoadsOfAMemberEnd) {
    struct Row {
        const char* force;
        double max;
        bool maxByA;
        double min;
        bool minByA;
    };
    const Row rows[] = {
        {"N ", 13.5, true, 13.5, false},  {"Vy", -0.9, false, -5.4, true},  {"Vz", 2.7, true, -4.8, false},
        {"Mx", 2.85, false, 1.35, false}, {"My", 42.0, false, 27.0, false}, {"Mz", 3.9, false, -8.1, true},
    };
    const auto line = [](const char* sign, const char* force, double value, bool byA) {
        const char* rule = byA ? "1.35*(1)" : "1.35*(1)+1.50*(2)";
        char text[160];
        std::snprintf(text, sizeof text, "  %s %s %12.3f  class %i  k_mod %.2f  %s\n", sign, force, value,
                      byA ? 0 : 3, byA ? 0.6 : 0.9, rule);
        return std::string(text);
    };
    std::string expected =
        "governing loads of member 1: EC, 2 combinations of the actions, service class 1\n"
        "member 1, start:\n";
    for (const Row& r : rows)
        expected += line("max", r.force, r.max, r.maxByA) + line("min", r.force, r.min, r.minByA);
    expected += "member 1, end:\n";
    for (const Row& r : rows)
        expected += line("max", r.force, -r.min, r.minByA) + line("min", r.force, -r.max, r.maxByA);

    const std::string path = m_dir / "beam.pem";
    std::filesystem::copy_file(SourcePath("tests/fixtures/pemo/governing_beam.pem"), path);
    std::ostringstream out, err;
    EXPECT_EQ(PrintPemoGoverning(path, "1", out, err), 0) << err.str();
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
}

TEST_F(PemoPrinter, GoverningLoadsRefuseWhatIsMissing) {
    const std::string path = m_dir / "beam.pem";
    std::filesystem::copy_file(SourcePath("tests/fixtures/pemo/governing_beam.pem"), path);
    struct Case {
        std::string file, member;
        int status;
        std::string out, err;
    };
    const Case cases[] = {
        {path, "2", 0, "member 2, start:\n  no load-case results\nmember 2, end:\n  no load-case results\n",
         ""},
        {path, "3", 2, "", "zevhost: " + path + " has no member 3\n"},
        {path, "0", 2, "", "zevhost: \"0\" is no member number\n"},
        {path, "1x", 2, "", "zevhost: \"1x\" is no member number\n"},
        {path, "99999999999", 2, "", "zevhost: \"99999999999\" is no member number\n"},
        {path, "", 2, "", "zevhost: \"\" is no member number\n"},
        {m_dir / "missing.pem", "1", 2, "", "zevhost: " + (m_dir / "missing.pem") + " does not exist\n"},
        {SourcePath("tests/fixtures/pemo/small_frame.pem"), "1", 2, "",
         "zevhost: " + SourcePath("tests/fixtures/pemo/small_frame.pem") +
             " has no load case with an action to combine\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(PrintPemoGoverning(c.file, c.member, out, err), c.status) << c.member;
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_EQ(err.str(), c.err);
    }
}

// Per node the titles of the connection types its checks accept, or why it is not offered.
TEST_F(PemoPrinter, NodesWithTheirConnectionTypes) {
    std::filesystem::copy_file(SourcePath("data/material.dat"),
                               std::string(std::getenv("ZEV_INSTALL_DIR")) + "/material.dat");
    const std::string path = m_dir / "shapes.pem";
    std::filesystem::copy_file(SourcePath("tests/fixtures/pemo/node_shapes.pem"), path);
    std::ostringstream out, err;
    EXPECT_EQ(PrintPemoNodes(path, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    for (const char* line : {
             "connection types of the nodes (EC5, system kind 3):\n  node 1: not offered: no connection type "
             "fits\n",
             "  node 2: ZV-ZARN/H1 Aufhängung; ZV-ZARN/H2 Blatt; ZV-ZARN/H4 Lasche; ZV-ZARN/H5 "
             "Schlitzblech\n",
             "  node 11: ZV-ZARN/H9 Stützenfuß (Formteil); ZV-ZARN/H9 Stützenfuß (Querpr.); ZV-ZARN/H10 "
             "Eingeklebte "
             "stiftförmige Verbindungsmittel\n",
             "  node 22: ZV-ZARN/H3 Dübelkreis\n",
             "  node 32: ZV-ZARN/H6 Versatz\n",
             "  node 42: ZV-ZARN/H2 Blatt; ZV-ZARN/H4 Lasche; ZV-ZARN/H5 Schlitzblech; ZV-ZARN/H8 "
             "Dachdetails (Kehlb.)\n",
             "  node 62: ZV-ZARN/H2 Blatt; ZV-ZARN/H4 Lasche; ZV-ZARN/H5 Schlitzblech; ZV-ZARN/H7 "
             "Balkenauflager "
             "(Formteil)\n",
             "  node 71: not offered: no timber member (section kind 206, timber material) meets the node\n",
         })
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\nin\n" << out.str();
    // only read
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1);
}

TEST_F(PemoPrinter, NodesWhoseRecordsAreMissingSayWhy) {
    pemo_shapes::Frame f = pemo_shapes::Joint();
    f.Member(3, 2, 4, {.section = 55});
    f.Member(4, 1, 4, {.section = 1}).Member(5, 4, 3, {.section = 1});
    f.file.Record("DOZO", 3, 200)
        .I32("number", 0, 6)
        .I32("start", 4, 3)
        .I32("end", 8, 1)
        .I32("count", 20, 12);
    const std::string path = m_dir / "damaged.pem";
    ASSERT_TRUE(f.Write(path));
    std::ostringstream out, err;
    EXPECT_EQ(PrintPemoNodes(path, out, err), 0);
    EXPECT_NE(out.str().find("  node 2: not offered: member 3: cross-section 55 is missing\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("  node 3: not offered: member 6 has 12 cross-section entries\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("  node 4: not offered: member 3: cross-section 55 is missing\n"),
              std::string::npos)
        << out.str();
}

TEST_F(PemoPrinter, NodesOfAModelOfAnUnknownCodeAreNotClassified) {
    pemo_shapes::Frame f(3, 405);
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0);
    f.Member(1, 1, 2);
    const std::string path = m_dir / "code.pem";
    ASSERT_TRUE(f.Write(path));
    std::ostringstream out, err;
    EXPECT_EQ(PrintPemoNodes(path, out, err), 0);
    EXPECT_EQ(out.str(), "design code 405: the connections take nothing from a model of this code\n");
}

}  // namespace
