#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "modules/kesbran/pemo_import/new_position.h"
#include "modules/kesbran/pemo_import/node_transfer.h"
#include "modules/kesbran/types/lasche.h"
#include "platform/win/files.h"
#include "platform/zvdom/zvdom.h"
#include "tests/modules/kesbran/pemo_import/import_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class PemoNewPositionTest : public PemoImportTest {
protected:
    void SetUp() override {
        PemoImportTest::SetUp();
        LoadCase(1, 2);
        Forces(1, 1, 1, {1, 2, 3, 4, 5, 6}, {});
        Forces(11, 2, 1, {-1, -2, -3, -4, -5, -6}, {});
    }
    std::string Read(const std::string& path) {
        std::string content;
        ReadWholeFile(path, content);
        return content;
    }
    CAuswahldaten Splice(int node) {
        CAuswahldaten sel = Selection(node, 4);
        Slot(sel, 0, 20.0, 36.0, 1, true);
        Slot(sel, 1, 20.0, 36.0, 11, true);
        return sel;
    }
    TempDir dir;
};

TEST_F(PemoNewPositionTest, NamesAndPaths) {
    EXPECT_EQ(PemoNewPositionPath("/p/Halle", 17), "/p/Halle_ZARN_KN17.zvx");
    EXPECT_EQ(PemoNewPositionPath("Rahmen", 1234), "Rahmen_ZARN_KN1234.zvx");
    EXPECT_EQ(PemoTemplatePath("C:/Suite/Common/", 10),
              "C:/Suite/Common/vorlagen/ZV-ZARN_H10 Vorbelegung.zvx");
    EXPECT_EQ(PemoPositionStem("/p/Halle.pem"), "/p/Halle");
    EXPECT_EQ(PemoPositionStem("/p/Halle.PEM"), "/p/Halle");
    EXPECT_EQ(PemoPositionStem("/p/Halle"), "/p/Halle");
    EXPECT_EQ(PemoPositionStem(".pem"), "");
    const std::string folder = PemoCommonFolder();
    EXPECT_EQ(folder, folders.install() + "/");
    EXPECT_DOUBLE_EQ(PemoModuleVersion(folder, 4), 2017.01);
    EXPECT_DOUBLE_EQ(PemoModuleVersion(folder, 11), 0.0);
}

// Two nodes of one type in one run: two files from the type's template, each with its own
// node's loads read back by the type's own reader, the version of the module stamped.
TEST_F(PemoNewPositionTest, TwoNodesOfOneTypeInOneRun) {
    CPemoNodeTransfer transfer;
    const CPemoSelections selections = {Splice(3), Splice(17)};
    const std::string pem = dir / "Halle.pem";
    const SPemoTransferReport report = transfer.TransferAll({{3, 4}, {17, 4}}, selections, pem);
    ASSERT_EQ(report.refused.size(), 0u);
    ASSERT_EQ(report.written.size(), 2u);
    EXPECT_EQ(report.written[0].file, dir / "Halle_ZARN_KN3.zvx");
    EXPECT_EQ(report.written[1].file, dir / "Halle_ZARN_KN17.zvx");
    for (const auto& w : report.written) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(w.file);
        ASSERT_NE(doc, 0u) << w.file;
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        EXPECT_EQ(ZVDOM_GetString(root, "modulename"), "H4");
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(root, "version"), 2017.01);
        CLasche read;
        read.SetDefaults();
        read.ReadData(doc, ZVDOM_GetDouble(root, "version"));
        ASSERT_EQ(read.m_loads.size(), 2u);
        EXPECT_DOUBLE_EQ(read.m_loads[1].Nb.GetValue(), 1.0);
        EXPECT_DOUBLE_EQ(read.m_loads[1].Qz.GetValue(), 3.0);
        EXPECT_DOUBLE_EQ(read.m_loads[1].My.GetValue(), 5.0);
        EXPECT_EQ(read.m_loads[1].HZ, 2);
        EXPECT_DOUBLE_EQ(read.balken.b.GetValue(), 20.0);
        EXPECT_EQ(read.balken.Mat, "GL 24 h");
        ZVDOM_CloseDoc(doc);
    }
    std::ostringstream printed;
    report.Print(printed);
    EXPECT_NE(printed.str().find("written: node 17 (H4): " + std::string(dir / "Halle_ZARN_KN17.zvx")),
              std::string::npos);
}

// A file that exists is replaced only when the user answers yes; with no, it stays as it
// was and the node is reported as not taken over.
TEST_F(PemoNewPositionTest, AnExistingFileIsReplacedOnlyWhenAsked) {
    const std::string target = dir / "Halle_ZARN_KN3.zvx";
    struct Case {
        int answer;
        bool replaced;
    };
    for (const Case c : {Case{IDNO, false}, Case{IDYES, true}}) {
        { std::ofstream(target) << "mine"; }
        boxes.clear();
        answer = c.answer;
        CPemoNodeTransfer transfer;
        const SPemoTransferReport report = transfer.TransferAll({{3, 4}}, {Splice(3)}, dir / "Halle.pem");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("existiert bereits"), std::string::npos);
        EXPECT_EQ(report.written.size(), c.replaced ? 1u : 0u);
        EXPECT_EQ(report.Failed(), !c.replaced);
        EXPECT_EQ(Read(target) == "mine", !c.replaced);
        if (!c.replaced) {
            EXPECT_NE(report.refused[0].reason.find("nicht ersetzt"), std::string::npos);
        }
    }
}

// A model named by a path relative to the working folder, with a folder part: each new
// position lies beside it, in that folder, not in a copy of the folder part below it.
TEST_F(PemoNewPositionTest, AModelNamedFromTheWorkingFolderGetsItsPositionsBesideIt) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::create_directories(dir / "sub");
    std::filesystem::current_path(dir.path());
    CPemoNodeTransfer transfer;
    const SPemoTransferReport report = transfer.TransferAll({{3, 4}}, {Splice(3)}, "sub/Halle.pem");
    std::filesystem::current_path(before);
    EXPECT_TRUE(report.refused.empty()) << (report.refused.empty() ? "" : report.refused[0].reason);
    ASSERT_EQ(report.written.size(), 1u);
    EXPECT_NE(Read(dir / "sub/Halle_ZARN_KN3.zvx").find("progname=\"ZARN\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "sub/sub"));
}

// Links at a new position's name, answered "Ja": one that stays in the model's folder is
// written through, one that leads out of it is refused with the message of the files a
// position writes beside itself, and the file it leads to stays as it was.
TEST_F(PemoNewPositionTest, ALinkOutOfTheModelsFolderIsRefusedWhateverTheAnswer) {
    TempDir elsewhere;
    struct Case {
        const char* what;
        bool outside;
    };
    for (const Case c : {Case{"inside", false}, Case{"outside", true}}) {
        SCOPED_TRACE(c.what);
        const std::string link = dir / "Halle_ZARN_KN3.zvx";
        const std::string victim = c.outside ? elsewhere / "victim.zvx" : dir / "kept.zvx";
        { std::ofstream(victim) << "mine"; }
        std::filesystem::remove(link);
        std::filesystem::create_symlink(victim, link);
        boxes.clear();
        answer = IDYES;
        CPemoNodeTransfer transfer;
        const SPemoTransferReport report = transfer.TransferAll({{3, 4}}, {Splice(3)}, dir / "Halle.pem");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        if (c.outside) {
            EXPECT_EQ(Read(victim), "mine");
            ASSERT_EQ(report.refused.size(), 1u);
            EXPECT_TRUE(report.written.empty());
            EXPECT_NE(report.refused[0].reason.find("Die Verbindungsposition wird nicht geschrieben: "),
                      std::string::npos)
                << report.refused[0].reason;
            EXPECT_NE(
                report.refused[0].reason.find("verweist auf eine Datei außerhalb des Ordners der Position"),
                std::string::npos)
                << report.refused[0].reason;
        } else {
            EXPECT_EQ(report.written.size(), 1u);
            EXPECT_NE(Read(victim), "mine");
            EXPECT_NE(Read(victim).find("progname=\"ZARN\""), std::string::npos);
        }
    }
}

// A template that is missing, is no document, or is the template of another type writes
// nothing and names the template.
TEST_F(PemoNewPositionTest, DamagedTemplatesGiveAClearError) {
    const std::string templ = folders.install() + "/Vorlagen/ZV-ZARN_H4 Vorbelegung.zvx";
    const std::string other = folders.install() + "/Vorlagen/ZV-ZARN_H2 Vorbelegung.zvx";
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [&] { std::filesystem::remove(templ); }, "fehlt"},
        {"not a document", [&] { std::ofstream(templ) << "<root progname=\"ZARN\""; }, "fehlt"},
        {"empty", [&] { std::ofstream(templ) << ""; }, "fehlt"},
        {"another type's",
         [&] { std::filesystem::copy_file(other, templ, std::filesystem::copy_options::overwrite_existing); },
         "keine Position von ZV-ZARN/H4"},
    };
    for (const Case& c : cases) {
        c.damage();
        CPemoNodeTransfer transfer;
        const SPemoTransferReport report = transfer.TransferAll({{3, 4}}, {Splice(3)}, dir / "Halle.pem");
        EXPECT_TRUE(report.written.empty()) << c.what;
        ASSERT_EQ(report.refused.size(), 1u) << c.what;
        EXPECT_NE(report.refused[0].reason.find(c.reason), std::string::npos)
            << c.what << ": " << report.refused[0].reason;
        EXPECT_NE(report.refused[0].reason.find("ZV-ZARN_H4 Vorbelegung.zvx"), std::string::npos) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "Halle_ZARN_KN3.zvx")) << c.what;
    }
}

// Nodes without a record of their type, and types whose transfer does not exist yet, are
// reported; the others are written all the same.
TEST_F(PemoNewPositionTest, EveryNodeIsReported) {
    CPemoNodeTransfer transfer;
    const SPemoTransferReport report =
        transfer.TransferAll({{3, 4}, {4, 4}, {5, 2}, {6, 99}}, {Splice(3), Splice(5)}, dir / "R.pem");
    ASSERT_EQ(report.written.size(), 1u);
    ASSERT_EQ(report.refused.size(), 3u);
    EXPECT_EQ(report.refused[0].node, 4);
    EXPECT_NE(report.refused[0].reason.find("keine Auswahl"), std::string::npos);
    EXPECT_EQ(report.refused[1].node, 5);  // the record is of type 4, not 2
    EXPECT_EQ(report.refused[2].node, 6);
    EXPECT_TRUE(report.Failed());
}

}  // namespace
