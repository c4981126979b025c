#include "connection/calc/anschluss_converter.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/connection/calc/fixture_converter_frame.h"
#include "tests/connection/calc/fixture_h9.h"

namespace converter_column_test {

using Names = std::vector<std::string>;

// The example column base again as a second series that also takes both moments about the
// column's axes, M1 (the part's Mx) with 4 kNm and M2 (its My) with 1.5 kNm: the moments then
// name their axes in the result.
std::string SeriesWithMoments() {
    std::ifstream in(SourcePath("data/cf/sfp/stuetzenfuss_beispiel.sfp"));
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    const auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace("seriesName=\"SF Beispiel\"", "seriesName=\"SF Momente\"");
    replace("seriesPriority=\"0\"", "seriesPriority=\"1\"");
    replace("forces=\"455\"", "forces=\"2015\"");
    replace("    <note ",
            "    <force directions=\"520\" name=\"M1\" deponsign=\"0\"><value><fc exp=\"4\"/><fd "
            "exp=\"4\"/></value></force>\n"
            "    <force directions=\"1040\" name=\"M2\" deponsign=\"0\"><value><fc exp=\"1.5\"/><fd "
            "exp=\"1.5\"/></value></force>\n    <note ");
    return text;
}

class ColumnConverter : public FrameConversion {
protected:
    void SetUp() override {
        FrameConversion::SetUp();
        InstallFormedParts(folders.install());
        TempDir::WriteAt(folders.install() + "/cf/sfp/stuetzenfuss_momente.sfp", SeriesWithMoments());
    }
    // The column position saved as "column.zvx", asking for its document.
    static void SaveAsking(const ColumnCallDocument& doc, const std::string& path) {
        ZVDOM_SetInt(doc.input, "Pos", 1);
        ASSERT_TRUE(doc.Save(path));
    }
};

// The column on its sill, at the sill's end ("Rand" 1) and where the sill runs on: the converted
// compression joint calculates as the column position.
TEST_F(ColumnConverter, SillCalculatesAsTheColumnPosition) {
    for (int rand : {1, 0}) {
        SCOPED_TRACE(rand);
        ColumnCallSpec spec;
        spec.rand = rand;
        spec.bx = 14;
        spec.by = 16;
        spec.bCill = 12;
        spec.hCill = 10;
        spec.nutzklasse = 1;
        spec.loads = {ColumnLoad{45, 0, 0, 0, 0, 0, 2}, ColumnLoad{20, 0, 0, 0, 0, 0, 1}};
        ColumnCallDocument doc(spec);
        ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
        ASSERT_NO_FATAL_FAILURE(
            ExpectConvertedCalculatesAlike(doc.input, doc.loads, doc.result, Position("column_ZARN_H9.zvx")));
        const ConvertedDocument out(Position("column_ZARN_H9.zvx"));
        EXPECT_EQ(ZVDOM_GetInt(out.Child("anschluss"), "Typ"), rand == 1 ? 0 : 1);
        EXPECT_EQ(ZVDOM_GetDouble(out.Child("Schwelle"), "h"), 10);
        EXPECT_EQ(ZVDOM_GetDouble(out.Child("Stuetze1"), "h"), 16);
    }
}

// The column program names the moments about its own axes: its Mx is the column base's My.
// The conversion swaps them, which is the convention both calculations follow: with moments
// of different sizes against resistances of different sizes, the converted position gives the
// column position's utilisations, direction by direction.
TEST_F(ColumnConverter, ColumnBaseWithMomentsCalculatesAsTheColumnPosition) {
    ColumnCallSpec spec;
    spec.art = 0;
    spec.modulename = "H1";
    spec.gele = 0;  // moments taken: only the series with moments offers itself
    spec.loads = {ColumnLoad{30, 2, 1, 0.8, 0.3, 0}, ColumnLoad{12, -1, 0, -0.5, 0.6, 0, 3}};
    ColumnCallDocument doc(spec);
    ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
    // the part's design values and utilisations per direction
    ExpectConvertedCalculatesAlike(doc.input, doc.loads, doc.result, Position("column_ZARN_H9.zvx"),
                                   [](ZVHANDLE all, ZVHANDLE native) {
                                       const ZVHANDLE part = ZVDOM_FindFirstChild(native, "Formteil");
                                       ASSERT_NE(part, 0);
                                       EXPECT_GT(ExpectSameResults(all, part, "", {"v32"}), 0);
                                       EXPECT_EQ(ZVDOM_GetInt(native, "v32"), ZVDOM_GetInt(all, "v32"));
                                   });
    const ConvertedDocument out(Position("column_ZARN_H9.zvx"));
    const ZVHANDLE choice = out.Child("Formteil");
    EXPECT_EQ(ZVDOM_GetString(choice, "Reihe"), "SF Momente");
    EXPECT_EQ(ZVDOM_GetString(choice, "Typ"), "SF 120");
    const ZVHANDLE lc = out.Child("lasten_0");
    EXPECT_EQ(ZVDOM_GetDouble(lc, "My"), 0.8);
    EXPECT_EQ(ZVDOM_GetDouble(lc, "Mx"), 0.3);
}

}  // namespace converter_column_test
