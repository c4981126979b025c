#include <zip.h>

#include "framework/position/prog_db.h"
#include "tests/framework/position/registry_fixture.h"

namespace {

class ProgOfFile : public RegistryTest {
protected:
    // An archive with the given entries (name, content).
    std::string Zip(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
        const std::string path = folders.root() + "/" + name;
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [entry, content] : entries) {
            zipOpenNewFileInZip64(zip, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0);
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return path;
    }
    std::string Position(const std::string& name, const std::string& head) {
        return TempDir::WriteAt(folders.root() + "/" + name, head);
    }
};

TEST_F(ProgOfFile, ReadsThePositionHead) {
    struct Case {
        const char* head;
        const char *prog, *module, *version;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<root progname=\"ZIDO\" modulename=\"T1\" version=\"2017.01\">", "ZIDO",
         "T1", "2017.01"},
        {"<root progname=\"ZARN\">", "ZARN", "", ""},
        {"<root progname=\"ZA", "", "", ""},  // cut inside a value
        {"", "", "", ""},
        // "modulename" beyond the first 127 characters
        {"<root progname=\"ZIDO\" padding=\"................................................................."
         "..........................................\" modulename=\"T1\">",
         "ZIDO", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        const std::string path = Position("p.zvx", c.head);
        std::string prog = "old", module = "old", version = "old";
        EXPECT_EQ(ReadPositionFileHead(path, &prog, &module, &version), 1);
        EXPECT_EQ(prog, c.prog);
        EXPECT_EQ(module, c.module);
        EXPECT_EQ(version, c.version);
    }
    std::string prog = "kept";
    ReadPositionFileHead(folders.root() + "/none.zvx", &prog, nullptr);
    EXPECT_EQ(prog, "kept");
}

TEST_F(ProgOfFile, ReadsTheClassicHead) {
    struct Case {
        const char *line, *code;
    };
    const Case cases[] = {
        {"'ZV-DACH Version 3\nrest", "ZV-DACH"},
        {"Datei ZV-STAB\n", "ZV-STAB"},
        {"V-X\n", "V-X"},  // dash near the start: read from the start
        {"alte PEMO Datei\n", "ZV-PEMO"},
        {"'ZV-STBR\n", "ZV-STAB/BR"},  // file code of a suffixed program
        {"'ZV-daec\n", "ZV-DACH/EC"},
        {"nichts\n'ZV-DACH", ""},  // only the first line counts
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadClassicFileHead(Position("c.zv1", c.line)), c.code) << c.line;
    }
    EXPECT_EQ(ReadClassicFileHead(folders.root() + "/none.zv1"), "");
}

TEST_F(ProgOfFile, ReadsTheModelExchangeType) {
    EXPECT_EQ(ReadModelExchangeType(Zip("a.vstx", {{"readme.txt", "ModuleType=\"999\""},
                                                   {"TessbimModel.xml", "<m ModuleType=\"101\"/>"}})),
              101);
    EXPECT_EQ(ReadModelExchangeType(Zip("short.vstx", {{"Tessbim", "ModuleType=\"101\""}})), 0);
    EXPECT_EQ(ReadModelExchangeType(Zip("lower.vstx", {{"tessbimModel.xml", "ModuleType=\"101\""}})), 0);
    EXPECT_EQ(ReadModelExchangeType(Zip("notype.vstx", {{"TessbimModel.xml", "<m/>"}})), 0);
    EXPECT_EQ(ReadModelExchangeType(Zip("end.vstx", {{"TessbimModel.xml", "ModuleType"}})), 0);
    EXPECT_EQ(ReadModelExchangeType(Zip("empty.vstx", {})), 0);
    EXPECT_EQ(ReadModelExchangeType(TempDir::WriteAt(folders.root() + "/text.vstx", "not a zip")), 0);
    // A valid archive cut in half.
    const std::string whole = TempDir::Read(Zip("whole.vstx", {{"TessbimModel.xml", "ModuleType=\"650\""}}));
    EXPECT_EQ(ReadModelExchangeType(
                  TempDir::WriteAt(folders.root() + "/cut.vstx", whole.substr(0, whole.size() / 2))),
              0);
    EXPECT_EQ(ReadModelExchangeType(folders.root() + "/none.vstx"), 0);
}

TEST_F(ProgOfFile, FindsTheModuleOfEveryFileKind) {
    WriteDescriptor("q1.pi", SDescriptor{"ZIDO", "Q1"});
    WriteDescriptor("h3.pi", SDescriptor{"ZARN", "H3"});
    WriteDescriptor("tb.pi", SDescriptor{"_Tessbim Dach", ""});
    SDescriptor plug{"PLUG", "", 1.0, 1, 6};
    plug.plugInExe = "plug.bin";
    plug.plugInExt = ".MyP";
    WriteDescriptor("plug.pi", plug);
    Touch(prog() + "/plug.bin");
    Touch(prog() + "/DACHDW.EXE");
    const CProgDB db;
    struct Case {
        std::string path;
        const char *prog, *module;  // null: no record
    };
    const Case cases[] = {
        {Position("a.zvx", "<root progname=\"ZIDO\" modulename=\"Q1\" version=\"2017.01\">"), "ZIDO", "Q1"},
        {Position("b.ZVX", "<root progname=\"ZIDO\" modulename=\"Q1\">"), "ZIDO", "Q1"},
        {Position("c.zvx", "<root progname=\"ZIDO\" modulename=\"Q9\">"), nullptr, nullptr},
        {Position("d.zv1", "'ZV-DACH\n"), "DACH", "classic"},
        {Position("report.RTF", "{\\rtf1}"), "RTFPOS", ""},
        {Zip("e.vstx", {{"TessbimModel.xml", "ModuleType=\"101\""}}), "_Tessbim Dach", ""},
        {Zip("f.vstx", {{"TessbimModel.xml", "ModuleType=\"999\""}}), nullptr, nullptr},
        {Position("g.myp", "anything"), "PLUG", ""},
        {Position("noext", "<root progname=\"ZIDO\" modulename=\"Q1\">"), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const CProgDB::CProgInfo* r = db.FindProgOfFile(c.path);
        if (!c.prog) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->shortProgName, c.prog);
        EXPECT_EQ(r->shortModuleName, c.module);
    }
}

TEST_F(ProgOfFile, ConvertsAnOlderPositionOnLookup) {
    WriteDescriptor("h3.pi", SDescriptor{"ZARN", "H3"});
    const CProgDB db;
    const std::string path = folders.root() + "/old.zvx";
    const ZVHANDLE doc = ZVDOM_CreateDoc("old");
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "progname", "ZARN");
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "modulename", "DK");
    ZVDOM_SaveDocAs(doc, path);
    ZVDOM_CloseDoc(doc);
    const CProgDB::CProgInfo* r = db.FindProgOfFile(path);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shortModuleName, "H3");
    const std::string after = TempDir::Read(path);
    EXPECT_EQ(db.FindProgOfFile(path), r);  // a second lookup changes nothing
    EXPECT_EQ(TempDir::Read(path), after);
    const ZVHANDLE converted = ZVDOM_OpenDoc(path);
    EXPECT_EQ(ZVDOM_GetIntByPath(ZVDOM_GetRootElement(converted), "info", "bModularisieren", 0), 1);
    ZVDOM_CloseDoc(converted);
}

}  // namespace
