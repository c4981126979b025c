#include "host/pemo_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/build_paths.h"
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

}  // namespace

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
