// A column position of the column program calculated as the host calls the connection library:
// its call document through the exported entries by name, the sill's results in "all" of the
// result element with one summary beside it, and the sill's verification appended to the
// column's open document.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/format.h"
#include "platform/win/loader.h"
#include "tests/connection/calc/fixture_h9.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

namespace column_position {

using Calculate1 = BYTE (*)(ZVHANDLE, ZVHANDLE, ZVHANDLE);
using Calculate2 = BYTE (*)(ZVHANDLE, ZVHANDLE, ZVHANDLE, BYTE, int);

class ColumnPositionCall : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Set("ZEV_EXE_DIR", ImagePath("prog"));
        folders.Set("ZEV_INSTALL_DIR", ImagePath(""));
        std::filesystem::create_directories(folders.root() + "/tmp");
        folders.Set("TMPDIR", folders.root() + "/tmp");
        static const HMODULE library = LoadLibraryA("Kesbran.dll");
        m_library = library;
        ASSERT_NE(m_library, nullptr);
    }
    template <class Entry>
    Entry Find(const char* name) const {
        return reinterpret_cast<Entry>(GetProcAddress(m_library, name));
    }
    ZevFolders folders;

private:
    HMODULE m_library = nullptr;
};

}  // namespace column_position

using column_position::ColumnPositionCall;

// Column 12/12 at the end of a sill 12/12 (C24), 12 and 30 kN medium-term, service class 1:
// l_ef = 12 + 3 cm, A_ef = 180 cm², k_c,90 1.25 (EN 1995-1-1, 6.1.5).
TEST_F(ColumnPositionCall, SillResultsGoIntoTheCallDocument) {
    const auto calculate = Find<column_position::Calculate1>("CalculatePosition1");
    ASSERT_NE(calculate, nullptr);
    ColumnCallSpec s;
    s.loads = {ColumnLoad{12}, ColumnLoad{30}};
    ColumnCallDocument doc(s);
    ASSERT_EQ(calculate(doc.input, doc.loads, doc.result), 1);
    const ZVHANDLE all = ZVDOM_FindFirstChild(doc.result, "all");
    ASSERT_NE(all, 0);
    EXPECT_EQ(ZVDOM_GetInt(all, "v32"), 2);
    const ZVHANDLE lf0 = ZVDOM_FindFirstChild(all, "LF_0");
    EXPECT_EQ(ZVDOM_GetInt(lf0, "v01"), 2);
    const double fc90d = 0.8 / 1.3 * 2.5;
    const double rel = 300.0 / 180 / (1.25 * fc90d);
    EXPECT_NEAR(ZVDOM_GetDouble(lf0, "v11"), rel, 1e-12);
    EXPECT_NEAR(ZVDOM_GetDouble(ZVDOM_FindFirstChild(all, "LF_1"), "v11"), 120.0 / 180 / (1.25 * fc90d),
                1e-12);
    const ZVHANDLE summary = ZVDOM_FindFirstChild(doc.result, "result");
    ASSERT_NE(summary, 0);
    EXPECT_EQ(ZVDOM_FindNextChild(summary, "result"), 0);
    EXPECT_EQ(ZVDOM_GetString(summary, "Short"), "rel. Querpr.");
    EXPECT_EQ(ZVDOM_GetString(summary, "Long"), "Max. Ausnutzung Schwellenquerpressung");
    EXPECT_NEAR(ZVDOM_GetDouble(summary, "Value"), rel, 1e-12);
    // A type of the column program without a sill is not calculated, and writes nothing.
    ColumnCallSpec h3 = s;
    h3.modulename = "H3";
    ColumnCallDocument other(h3);
    EXPECT_EQ(calculate(other.input, other.loads, other.result), 0);
    EXPECT_EQ(ZVDOM_GetFirstChild(other.result), 0);
}

TEST_F(ColumnPositionCall, SillIsAppendedToTheColumnsOpenDocument) {
    const auto calculate = Find<column_position::Calculate2>("CalculatePosition2");
    ASSERT_NE(calculate, nullptr);
    std::filesystem::copy_file(SourcePath("data/Standard Vorlage.rtf"),
                               folders.install() + "/Standard Vorlage.rtf");
    folders.Set("ZEV_INSTALL_DIR", folders.install());
    ColumnCallSpec s;
    s.loads = {ColumnLoad{12}, ColumnLoad{30}};
    ColumnCallDocument doc(s);
    const std::string outer = folders.root() + "/stuetze.rtf";
    ASSERT_EQ(RtfOpen(outer.c_str(), 0, 1, 1, std::string("Name=KOLB\0Titel=Stuetze\0Version=  1\0\0", 37)),
              1);
    RtfParagraph(0, "Stuetze S1");
    EXPECT_EQ(calculate(doc.input, doc.loads, doc.result, 1, 0), 1);
    ASSERT_EQ(RtfClose(0), 1);
    const std::string text = ReadRtf(TempDir::Read(outer)).PlainText();
    EXPECT_LT(text.find("Stuetze S1"), text.find("Nachweis der Querpressung der Schwelle")) << text;
    EXPECT_NE(text.find("Maßgebende Auflagerkraft:: Az,d = 30.00 kN"), std::string::npos) << text;
    const double rel =
        ZVDOM_GetDouble(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(doc.result, "all"), "LF_0"), "v11");
    EXPECT_NE(text.find(Format("= %.3lf", rel)), std::string::npos) << text;
}
