#include "connection/calc/anschluss_converter.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/connection/calc/fixture_converter.h"

namespace converter_test {

using Names = std::vector<std::string>;

class Converter : public ConverterInstall {
protected:
    // A converter set on the source as `Convert` sets it.
    static void Aim(CAnschlussConverter& c, const ForeignPosition& source) {
        c.m_hInput = source.input;
        c.m_hLoads = source.loads;
        c.m_hResult = source.result;
        c.progname = ZVDOM_GetString(source.input, "progname");
        c.modulename = ZVDOM_GetString(source.input, "modulename");
    }
};

// Positions that do not ask for a document, or that no builder takes, write nothing.
TEST_F(Converter, WritesNothingForPositionsNoBuilderTakes) {
    struct Case {
        const char* prog;
        const char* module;
        std::int64_t pos;
        std::int64_t calc;
    };
    const Case cases[] = {
        {"DOZO", "H5", 0, 52},  {"DOZO", "H5", 2, 52}, {"DOZO", "H2", 1, 30},
        {"DOZO", "H1", 1, -10}, {"KOLB", "H3", 1, 0},  {"KOLB", "h1", 1, 0},
        {"ZARN", "H1", 1, 0},   {"dozo", "H1", 1, 10}, {"ZIDO", "Q1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prog) + " " + c.module + " " + std::to_string(c.pos));
        ForeignPosition source(Position("frame.zvx"), c.prog, c.module);
        ZVDOM_SetInt(source.input, "Pos", c.pos);
        ZVDOM_SetInt(source.input, "calc", c.calc);
        ZVDOM_SetInt(source.input, "Index", 3);
        ZVDOM_SetInt(source.input, "norm", 2);
        ZVDOM_SetInt(source.input, "Norm", 2);
        ASSERT_TRUE(source.Save());
        CAnschlussConverter converter;
        EXPECT_EQ(converter.Convert(source.input, source.loads, source.result), FALSE);
        EXPECT_EQ(Files(), Names{"frame.zvx"});
    }
}

TEST_F(Converter, RefusesMissingHandlesAndUnsavedSources) {
    ForeignPosition source(Position("roof.zvx"), "VOZU", "DACH");
    ZVDOM_SetInt(source.input, "calc", 1);
    ASSERT_TRUE(source.Save());
    CAnschlussConverter converter;
    EXPECT_EQ(converter.Convert(0, source.loads, source.result), FALSE);
    EXPECT_EQ(converter.Convert(source.input, 0, source.result), FALSE);
    EXPECT_EQ(converter.Convert(source.input, source.loads, 0), FALSE);
    // a source that has no file has no folder to write beside
    const ZVHANDLE memory = ZVDOM_CreateDoc("");
    const ZVHANDLE input = ZVDOM_AddChildElement(ZVDOM_GetRootElement(memory), "input");
    ZVDOM_CloneElementTree(source.input, input);
    EXPECT_EQ(converter.Convert(input, input, input), FALSE);
    ZVDOM_CloseDoc(memory);
    EXPECT_EQ(Files(), Names{"roof.zvx"});
}

// The shared steps on the template: the version of the module record, the header keys, the
// design code from the program's key and the service class.
TEST_F(Converter, OpensTheTemplateWithHeaderCodeAndServiceClass) {
    struct Case {
        const char* prog;
        const char* type;
        const char* normKey;
        bool method;
    };
    const Case cases[] = {{"DOZO", "H1", "Norm", true},
                          {"DOZO", "H10", "Norm", true},
                          {"VOZU", "H8", "norm", true},
                          {"KOLB", "H9", "norm", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ForeignPosition source(Position("source.zvx"), c.prog, "H1");
        // the other spelling of the key carries a different code, which must not be taken
        ZVDOM_SetInt(source.input, std::string(c.normKey) == "norm" ? "Norm" : "norm", 0);
        ZVDOM_SetInt(source.input, c.normKey, 3);
        ZVDOM_SetInt(source.input, "NAD", 4);
        ZVDOM_SetInt(source.input, "nutzklasse", 2);
        CAnschlussConverter converter;
        Aim(converter, source);
        CAnschlussConverter::STarget target;
        ASSERT_TRUE(converter.OpenTemplate(c.type, target, c.method));
        ASSERT_NE(target.input, 0);
        EXPECT_EQ(ZVDOM_GetString(target.root, "version"), "2017.01");
        EXPECT_EQ(ZVDOM_GetString(target.input, "progname"), "ZARN");
        EXPECT_EQ(ZVDOM_GetString(target.input, "modulename"), c.type);
        EXPECT_EQ(ZVDOM_GetString(target.input, "type"), c.type);
        EXPECT_EQ(ZVDOM_GetInt(target.input, "Norm"), 3);
        EXPECT_EQ(ZVDOM_GetInt(target.input, "NAD"), 4);
        // the templates hold "Verfahren" 0: only the builders that ask for it get 1
        EXPECT_EQ(ZVDOM_GetInt(target.input, "Verfahren"), c.method ? 1 : 0);
        EXPECT_EQ(converter.Feuchte, 2);
        EXPECT_EQ(converter.MoistureText(), "Feuchteklasse 3");
        // the template's own content came along
        EXPECT_NE(ZVDOM_GetFirstChild(target.input), 0);
    }
}

// The template path is the common folder with its backslashes turned, then
// "/ZEV/vorlagen/…"; the installation spells both folders in another case.
TEST_F(Converter, FindsTheTemplateBelowACommonFolderGivenWithBackslashes) {
    std::string windowsStyle = folders.root();
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    folders.Set("ZEV_COMMONAPPDATA", windowsStyle);
    ForeignPosition source(Position("source.zvx"), "DOZO", "H1");
    ZVDOM_SetInt(source.input, "Norm", 2);
    CAnschlussConverter converter;
    Aim(converter, source);
    CAnschlussConverter::STarget target;
    EXPECT_TRUE(converter.OpenTemplate("H1", target));
    // a folder without the templates offers none
    folders.Set("ZEV_COMMONAPPDATA", positions());
    EXPECT_FALSE(converter.OpenTemplate("H1", target));
    EXPECT_EQ(target.document, 0);
}

// Each failure of the shared steps answers false and leaves nothing open.
TEST_F(Converter, OpenFailsWithoutTemplateRecordOrServiceClass) {
    ForeignPosition source(Position("source.zvx"), "DOZO", "H1");
    ZVDOM_SetInt(source.input, "Norm", 2);
    CAnschlussConverter converter;
    Aim(converter, source);
    CAnschlussConverter::STarget target;
    // a type without a template
    EXPECT_FALSE(converter.OpenTemplate("H11", target));
    EXPECT_EQ(target.document, 0);
    // service classes outside the code's list
    for (std::int64_t serviceClass : {-1LL, 3LL, 1LL << 40}) {
        ZVDOM_SetInt(source.input, "nutzklasse", serviceClass);
        EXPECT_FALSE(converter.OpenTemplate("H1", target)) << serviceClass;
        EXPECT_EQ(target.document, 0);
    }
    // a code without a moisture list
    ZVDOM_SetInt(source.input, "nutzklasse", 0);
    ZVDOM_SetInt(source.input, "Norm", 9);
    EXPECT_FALSE(converter.OpenTemplate("H1", target));
    ZVDOM_SetInt(source.input, "Norm", 2);
    // a template whose module the registry does not offer
    std::filesystem::remove(folders.install() + "/pi/ZARN_H1.pi");
    EXPECT_FALSE(converter.OpenTemplate("H1", target));
    EXPECT_EQ(target.document, 0);
    // a damaged template
    TempDir::WriteAt(folders.install() + "/Vorlagen/ZV-ZARN_H2 Vorbelegung.zvx", "<root progname=");
    EXPECT_FALSE(converter.OpenTemplate("H2", target));
    EXPECT_EQ(target.document, 0);
}

// The target is saved only beside the source under a name of its stem, never over a
// protected file, and the template stays as it was.
TEST_F(Converter, SavesOnlyBesideTheSource) {
    ForeignPosition source(Position("frame.ZVX"), "DOZO", "H1");
    ZVDOM_SetInt(source.input, "Norm", 2);
    ASSERT_TRUE(source.Save());
    const std::string before = TempDir::Read(source.path);
    const std::string templ = folders.install() + "/Vorlagen/ZV-ZARN_H1 Vorbelegung.zvx";
    const std::string templateBefore = TempDir::Read(templ);
    CAnschlussConverter converter;
    Aim(converter, source);
    EXPECT_EQ(converter.SourceStem(), Position("frame"));
    CAnschlussConverter::STarget target;
    const std::string elsewhere[] = {folders.root() + "/frame_Detail_1.zvx", Position("frame/x.zvx"),
                                     Position("frame"), Position("other_Detail_1.zvx")};
    for (const std::string& path : elsewhere) {
        ASSERT_TRUE(converter.OpenTemplate("H1", target));
        EXPECT_FALSE(converter.SaveTarget(target, path)) << path;
        EXPECT_EQ(target.document, 0);
    }
    EXPECT_EQ(Files(), Names{"frame.ZVX"});
    // a protected file stays
    const std::string output = Position("frame_Detail_1.zvx");
    TempDir::WriteAt(output, "kept");
    ::chmod(output.c_str(), 0444);
    ASSERT_TRUE(converter.OpenTemplate("H1", target));
    EXPECT_FALSE(converter.SaveTarget(target, output));
    EXPECT_EQ(TempDir::Read(output), "kept");
    ::chmod(output.c_str(), 0644);
    ASSERT_TRUE(converter.OpenTemplate("H1", target));
    ASSERT_TRUE(converter.SaveTarget(target, output));
    EXPECT_EQ(target.document, 0);
    const ZVHANDLE saved = ZVDOM_OpenDoc(output);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(saved), "input"), "progname"),
              "ZARN");
    ZVDOM_CloseDoc(saved);
    EXPECT_EQ(TempDir::Read(source.path), before);
    EXPECT_EQ(TempDir::Read(templ), templateBefore);
}

}  // namespace converter_test
