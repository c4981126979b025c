#include "framework/position/pos_converter.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "framework/position/prog_db.h"
#include "tests/support/zev_folders.h"

namespace {

struct SPosition {
    const char* prog;
    const char* module;
    std::int64_t roofType = -1;  // -1: no "dachtyp"
    std::int64_t norm = -1;      // -1: no "norm"
    std::int64_t modular = -1;   // -1: no "bModularisieren"
};

class PosConverter : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folders.install() + "/prog"); }

    std::string Write(const SPosition& p) {
        const std::string path = folders.root() + "/pos.zvx";
        const ZVHANDLE doc = ZVDOM_CreateDoc("pos");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "progname", p.prog);
        ZVDOM_SetString(root, "modulename", p.module);
        ZVDOM_SetString(root, "version", "2005.01");
        const ZVHANDLE info = ZVDOM_AddChildElement(root, "info");
        if (p.norm >= 0) ZVDOM_SetInt(info, "norm", p.norm);
        if (p.modular >= 0) ZVDOM_SetInt(info, "bModularisieren", p.modular);
        if (p.roofType >= 0) ZVDOM_SetIntByPath(root, "input\\steu", "dachtyp", p.roofType);
        ZVDOM_SaveDocAs(doc, path);
        ZVDOM_CloseDoc(doc);
        return path;
    }

    struct SResult {
        std::string prog, module;
        std::int64_t norm, modular;
    };
    static SResult Read(const std::string& path) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(path);
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        SResult r{ZVDOM_GetString(root, "progname"), ZVDOM_GetString(root, "modulename"),
                  ZVDOM_GetIntByPath(root, "info", "norm", -1),
                  ZVDOM_GetIntByPath(root, "info", "bModularisieren", -1)};
        ZVDOM_CloseDoc(doc);
        return r;
    }

    ZevFolders folders;
    CPosConverter converter;
};

struct Case {
    SPosition in;
    bool roofLibrary;
    const char *prog, *module;
    std::int64_t norm, modular;
};

const Case kRules[] = {
    {{"ZARN", "DK"}, false, "ZARN", "H3", -1, 1},
    {{"ZARN", "AH"}, false, "ZARN", "H1", -1, 1},
    {{"ZARN", "ZA"}, false, "ZARN", "H7", -1, 1},
    {{"VOZU", "", 5, 1}, true, "DACH1988", "H5", 5, -1},
    {{"DACH", "H2", 0, 1}, true, "DACH1988", "H4", 5, -1},
    {{"VOZU", "", 5, 1}, false, "VOZU", "", 1, -1},   // roof module not installed
    {{"VOZU", "", 5, 32}, true, "VOZU", "", 32, -1},  // excluded design code
    {{"DACH", "H3", 2, 4}, true, "DACH", "H3", 4, -1},
    {{"DACH88", "", -1, 1}, false, "DACH1988", "", 5, -1},
    {{"DACH88", "H1", 3, 1}, false, "DACH1988", "H1", 5, -1},
    {{"DACH88", "H1", 9, 1}, false, "DACH1988", "", 5, -1},
    {{"STAB", "ST"}, false, "STAB", "S2", -1, -1},
    {{"KOLB", "ST"}, false, "KOLB", "S2", -1, -1},
    {{"STAB", "SB"}, false, "STAB", "B2", -1, 1},
    {{"KOLB", "SB"}, false, "KOLB", "B2", -1, 1},
    {{"KOLB", "HO"}, false, "KOLB", "H2", -1, 1},
    {{"KOLB", "B1", -1, -1, -1}, false, "KOLB", "B1", -1, -1},  // not stored: untouched
    {{"KOLB", "B1", -1, -1, 0}, false, "KOLB", "B1", -1, 1},
    {{"KOLB", "H1", -1, -1, 0}, false, "KOLB", "H1", -1, 1},
    {{"KOLB", "S1", -1, -1, 1}, false, "KOLB", "S1", -1, 1},
    {{"VARI", ""}, false, "VARI", "HAND", -1, 1},
};

TEST_F(PosConverter, Rules) {
    const std::string roofLibrary = folders.install() + "/prog/Fornel1988.dll";
    for (const Case& c : kRules) {
        SCOPED_TRACE(std::string(c.in.prog) + "/" + c.in.module);
        if (c.roofLibrary) {
            TempDir::WriteAt(roofLibrary, "x");
        } else {
            std::filesystem::remove(roofLibrary);
        }
        const std::string path = Write(c.in);
        EXPECT_TRUE(converter.Convert(path, c.in.prog, c.in.module, "2005.01"));
        const SResult r = Read(path);
        EXPECT_EQ(r.prog, c.prog);
        EXPECT_EQ(r.module, c.module);
        EXPECT_EQ(r.norm, c.norm);
        EXPECT_EQ(r.modular, c.modular);
    }
}

TEST_F(PosConverter, UnknownKeyLeavesTheFileByteForByte) {
    const std::string path = Write({"ZIDO", "Q1"});
    const std::string before = TempDir::Read(path);
    EXPECT_FALSE(converter.Convert(path, "ZIDO", "Q1", "2017.01"));
    EXPECT_EQ(TempDir::Read(path), before);
    EXPECT_FALSE(converter.Convert(path, "ZARN", "H3", "2017.01"));  // what a converted file carries
}

TEST_F(PosConverter, FileThatDoesNotOpenIsLeftAlone) {
    const std::string path = folders.root() + "/broken.zvx";
    TempDir::WriteAt(path, "<root progname=\"ZARN\" modulename=\"DK\"");
    EXPECT_TRUE(converter.Convert(path, "ZARN", "DK", ""));
    EXPECT_EQ(TempDir::Read(path), "<root progname=\"ZARN\" modulename=\"DK\"");
    EXPECT_TRUE(converter.Convert(folders.root() + "/missing.zvx", "ZARN", "DK", ""));
    EXPECT_FALSE(std::filesystem::exists(folders.root() + "/missing.zvx"));
}

TEST_F(PosConverter, ModularHelpers) {
    const std::string path = Write({"STAB", "H1", -1, 3});
    ForceNorm9(path);
    EXPECT_EQ(Read(path).norm, 9);
    const std::string kept = Write({"STAB", "H1", -1, 10});
    ForceNorm9(kept);
    EXPECT_EQ(Read(kept).norm, 10);
    const ZVHANDLE doc = ZVDOM_CreateDoc("d");
    MarkModular(doc);
    EXPECT_EQ(ZVDOM_GetIntByPath(ZVDOM_GetRootElement(doc), "info", "bModularisieren", 0), 1);
    ZVDOM_CloseDoc(doc);
}

}  // namespace
