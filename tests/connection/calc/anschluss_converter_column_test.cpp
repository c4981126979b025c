#include "connection/calc/anschluss_converter.h"

#include <array>
#include <cstdint>
#include <filesystem>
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

// The forces the chosen part must take: an "H1" column all four forces and, unless its base is
// hinged, both moments; an "H2" column those its flags name. The part is chosen among those
// that take them, written with "hor" 0 and "nach" 1.
TEST_F(ColumnConverter, FormedPartTakesTheForcesTheColumnAsksFor) {
    struct Case {
        const char* module;
        int gele;
        std::array<int, 6> given;     // F1, F2, H1, H2, M1, M2 of an "H2" column
        std::array<int, 6> expected;  // F1vorh … M2vorh
        const char* series;
    };
    const Case cases[] = {
        {"H1", 1, {}, {1, 1, 1, 1, 0, 0}, "SF Beispiel"},
        {"H1", 0, {}, {1, 1, 1, 1, 1, 1}, "SF Momente"},
        {"H2", 0, {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, "SF Momente"},
        {"H2", 0, {1, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, "SF Beispiel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.gele) + " " + c.series);
        ColumnCallSpec spec;
        spec.modulename = c.module;
        spec.art = 0;
        spec.gele = c.gele;
        ColumnCallDocument doc(spec);
        const char* const keys[] = {"F1", "F2", "H1", "H2", "M1", "M2"};
        for (std::size_t k = 0; k < 6; ++k) ZVDOM_SetInt(doc.input, keys[k], c.given[k]);
        ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
        ASSERT_EQ(Convert(doc.input, doc.loads, doc.result), TRUE);
        const ConvertedDocument out(Position("column_ZARN_H9.zvx"));
        const ZVHANDLE part = out.Child("Formteil");
        const char* const flags[] = {"F1vorh", "F2vorh", "H1vorh", "H2vorh", "M1vorh", "M2vorh"};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(ZVDOM_GetInt(part, flags[k]), c.expected[k]) << flags[k];
        EXPECT_EQ(ZVDOM_GetString(part, "Art"), "Stützenfüße");
        EXPECT_EQ(ZVDOM_GetString(part, "Reihe"), c.series);
        EXPECT_EQ(ZVDOM_GetInt(part, "hor"), 0);
        EXPECT_EQ(ZVDOM_GetInt(part, "nach"), 1);
        EXPECT_EQ(ZVDOM_GetInt(out.Child("anschluss"), "Art"), 0);
        EXPECT_EQ(ZVDOM_GetString(out.input, "modulename"), "H9");
        // the column position's own method is not the connection module's to set
        EXPECT_EQ(ZVDOM_GetInt(out.input, "Verfahren"), 0);
    }
}

// A column on a sill: the sill from the column position's keys, the settings the column program
// implies, added where the template has none.
TEST_F(ColumnConverter, SillAndSettingsWhereTheTemplateHasNone) {
    const std::string templ = folders.install() + "/Vorlagen/ZV-ZARN_H9 Vorbelegung.zvx";
    const ZVHANDLE t = ZVDOM_OpenDoc(templ);
    ZVDOM_DeleteElement(
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(t), "input"), "anschluss"));
    ASSERT_TRUE(ZVDOM_SaveDoc(t));
    ZVDOM_CloseDoc(t);
    ColumnCallSpec spec;
    spec.rand = 2;
    spec.bCill = 18;
    spec.hCill = 8;
    spec.matCill = "GL 24 h";
    spec.nutzklasse = 2;
    ColumnCallDocument doc(spec);
    ZVDOM_SetInt(doc.input, "keinKCR", 1);
    ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
    ASSERT_EQ(Convert(doc.input, doc.loads, doc.result), TRUE);
    const ConvertedDocument out(Position("column_ZARN_H9.zvx"));
    const ZVHANDLE sill = out.Child("Schwelle");
    EXPECT_EQ(ZVDOM_GetDouble(sill, "b"), 18);
    EXPECT_EQ(ZVDOM_GetDouble(sill, "h"), 8);
    EXPECT_EQ(ZVDOM_GetString(sill, "Mat"), "GL 24 h");
    const ZVHANDLE a = out.Child("anschluss");
    ASSERT_NE(a, 0);
    EXPECT_EQ(ZVDOM_GetString(a, "Feuchte"), "Nutzungsklasse 3");
    EXPECT_EQ(ZVDOM_GetInt(a, "Art"), 1);
    EXPECT_EQ(ZVDOM_GetInt(a, "Typ"), 1);
    EXPECT_EQ(ZVDOM_GetInt(a, "Eine"), 1);
    EXPECT_EQ(ZVDOM_GetDouble(a, "Abstand"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(a, "Zapfen"), 0);
    EXPECT_EQ(ZVDOM_GetDouble(a, "AnteilG"), 0);
    EXPECT_EQ(ZVDOM_GetInt(a, "keinKCR"), 1);
}

// Places outside the catalogue's lists, a kind of base that is neither part nor sill and a
// damaged load count write nothing: an earlier document stays as it was.
TEST_F(ColumnConverter, HostileColumnPositionsWriteNothing) {
    struct Case {
        const char* key;
        std::int64_t value;
    };
    const Case cases[] = {
        {"SFArt", -1},      {"SFArt", 1},   {"SFArt", 1LL << 40},
        {"SFReihe", -1},    {"SFReihe", 2}, {"SFReihe", INT64_MAX},
        {"SFTyp", -1},      {"SFTyp", 2},   {"SFTyp", INT64_MIN},
        {"art", 2},         {"art", -1},    {"nutzklasse", 3},
        {"nutzklasse", -1},
    };
    const std::string earlier = Position("column_ZARN_H9.zvx");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        ColumnCallSpec spec;
        spec.art = 0;
        ColumnCallDocument doc(spec);
        ZVDOM_SetInt(doc.input, c.key, c.value);
        ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
        const std::string before = TempDir::Read(Position("column.zvx"));
        TempDir::WriteAt(earlier, "earlier");
        EXPECT_EQ(Convert(doc.input, doc.loads, doc.result), FALSE);
        EXPECT_EQ(TempDir::Read(earlier), "earlier");
        EXPECT_EQ(TempDir::Read(Position("column.zvx")), before);
        EXPECT_EQ(Files(), (Names{"column.zvx", "column_ZARN_H9.zvx"}));
    }
    for (std::int64_t count : {-1LL, 10001LL, 1LL << 40}) {
        SCOPED_TRACE(count);
        ColumnCallDocument doc(ColumnCallSpec{});
        ZVDOM_SetInt(doc.loads, "Anzahl", count);
        ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
        EXPECT_EQ(Convert(doc.input, doc.loads, doc.result), FALSE);
        EXPECT_EQ(TempDir::Read(earlier), "earlier");
    }
    // without a catalogue the first places name no part at all
    std::filesystem::remove_all(folders.install() + "/cf/sfp");
    ColumnCallSpec spec;
    spec.art = 0;
    ColumnCallDocument doc(spec);
    ASSERT_NO_FATAL_FAILURE(SaveAsking(doc, Position("column.zvx")));
    EXPECT_EQ(Convert(doc.input, doc.loads, doc.result), FALSE);
    EXPECT_EQ(TempDir::Read(earlier), "earlier");
}

}  // namespace converter_column_test
