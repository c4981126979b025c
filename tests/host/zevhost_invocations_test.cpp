// zevhost as a newcomer meets it: what each invocation answers, listings that change no file,
// every module type's template calculated, the checks named as their documents name them,
// and the files beside a position that a calculation or a preview must not replace.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

namespace zevhost_invocations_test {

namespace fs = std::filesystem;

// Every file below a folder with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] =
            entry.is_regular_file() ? TempDir::Read(entry.path().string()) : "(folder)";
    return files;
}

// The module types the installation offers, as "zevhost --help" lists them.
std::vector<std::string> InstalledTypes() {
    std::vector<std::string> types;
    for (const auto& entry : fs::directory_iterator(ImagePath("pi"))) {
        if (entry.path().extension() != ".pi") continue;
        const std::string name = entry.path().stem().string();
        types.push_back(name.substr(name.find('_') + 1));
    }
    std::sort(types.begin(), types.end());
    return types;
}

// The governing utilisation a calculation printed ("" when none).
std::string GoverningLine(const std::string& output) {
    const std::size_t at = output.find("governing utilisation: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

TEST(ZevhostInvocations, EachAnswersWithItsStatusAndSaysWhatIsWrong) {
    TempDir dir;
    const std::string missing = dir / "missing.zvx";
    fs::create_directory(dir / "folder.zvx");
    const std::string empty = dir.Write("empty.zvx", "");
    const std::string text = dir.Write("notes.zvx", "just some notes, no XML");
    const std::string foreignXml =
        dir.Write("other.zvx", "<?xml version=\"1.0\"?><list><item a=\"1\"/></list>");
    const std::string position = dir / "hanger.zvx";
    fs::copy_file(SourcePath("examples/hanger_h1.zvx"), position);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {{}, 2, "zevhost: no command given"},
        {{"frobnicate", position}, 2, "zevhost: unknown command \"frobnicate\""},
        {{"help"}, 2, "there is no command \"help\""},
        {{"--version"}, 2, "zevhost has no version of its own"},
        {{"--help"}, 0, "module types:"},
        {{"--help"}, 0, "ZARN: H1 H2 H3 H4 H5 H6 H7 H8 H9 H10"},
        {{"--help"}, 0, "ZIDO: Q1 Q2 T1 T2"},
        {{"calc", "--help"}, 0, "zevhost calc FILE.zvx [--no-doc] [--keys]"},
        {{"table", "-h"}, 0, "zevhost table FILE.zvx..."},
        {{"calc", position, "--pdf"}, 2, "calc does not take these arguments"},
        {{"calc"}, 2, "zevhost calc FILE.zvx"},
        {{"doc", position, "--no-doc"}, 2, "doc does not take these arguments"},
        {{"new", "H99", dir / "x.zvx"}, 2, "no module type H99 (zevhost --help lists them)"},
        {{"calc", missing}, 2, "missing.zvx does not exist"},
        {{"calc", dir / "folder.zvx"}, 2, "folder.zvx is a folder, not a position file"},
        {{"calc", empty}, 2, "empty.zvx is empty, not a position document"},
        {{"calc", text}, 2, "notes.zvx is not an XML file"},
        {{"calc", foreignXml}, 2, "other.zvx is an XML file but no position document"},
        {{"doc", missing}, 2, "missing.zvx does not exist"},
        {{"doc", text}, 2, "notes.zvx is not an XML file"},
        {{"show", dir / "folder.zvx"}, 2, "is a folder, not a position file"},
        {{"show", text}, 2, "is not an XML file"},
        {{"preview", foreignXml}, 2, "is an XML file but no position document"},
        {{"preview", missing}, 2, "does not exist"},
        {{"convert", missing}, 2, "does not exist"},
        {{"convert", text}, 2, "is not an XML file"},
        {{"table", missing}, 1, "not calculated: " + missing + " does not exist"},
        {{"pemo", "--help"}, 0, "zevhost pemo FILE.pem"},
        {{"pemo", missing}, 2, "missing.zvx does not exist"},
        {{"pemo", text}, 2, "message: FEHLER: keine PEMO-Datenbank!"},
        {{"pemo", SourcePath("tests/fixtures/pemo/small_frame_old.pem")}, 0, "  STEU          1        1\n"},
        {{"pemo", SourcePath("tests/fixtures/pemo/small_frame.pem")}, 0, "members: 3\n"},
        {{"pemo", SourcePath("tests/fixtures/pemo/governing_beam.pem"), "--governing", "1"},
         0,
         "  max My       42.000  class 3  k_mod 0.90  1.35*(1)+1.50*(2)\n"},
        {{"pemo", SourcePath("tests/fixtures/pemo/governing_beam.pem"), "--governing", "7"},
         2,
         "has no member 7"},
        {{"pemo", SourcePath("tests/fixtures/pemo/node_shapes.pem"), "--nodes"},
         0,
         "  node 2: ZV-ZARN/H1 Aufhängung; ZV-ZARN/H2 Blatt; ZV-ZARN/H4 Lasche; ZV-ZARN/H5 Schlitzblech\n"},
        {{"pemo", SourcePath("tests/fixtures/pemo/small_frame.pem"), "--nodes"},
         0,
         "  node 1: not offered: no timber member"},
        {{"pemo", text, "--nodes"}, 2, "message: FEHLER: keine PEMO-Datenbank!"},
        {{"show", position}, 0, "type: ZARN H1"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += " " + a;
        SCOPED_TRACE("zevhost" + line);
        const SRun run = Zevhost(dir, c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // the mistake comes before the usage
        if (c.status == 2 && run.output.find("usage:") != std::string::npos) {
            EXPECT_EQ(run.output.rfind("zevhost: ", 0), 0u) << run.output;
        }
    }
    // the type is written as its module knows it, whatever case it was asked in
    const SRun created = Zevhost(dir, {"new", "h1", dir / "lower.zvx"});
    EXPECT_EQ(created.status, 0) << created.output;
    EXPECT_NE(created.output.find("(ZARN H1)"), std::string::npos) << created.output;
    const ZVHANDLE doc = ZVDOM_OpenDoc(dir / "lower.zvx");
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(doc), "modulename"), "H1");
    ZVDOM_CloseDoc(doc);
}

// A listing calculates nothing into the files: every file beside the positions stays as it
// was, byte for byte, and no file is added (the storey writes its walls only when calculated).
TEST(ZevhostInvocations, TableLeavesEveryFileAsItWas) {
    TempDir dir;
    const std::string folder = dir / "positions";
    fs::create_directory(folder);
    std::vector<std::string> args{"table"};
    for (const char* sample : {"hanger_h1", "lap_joint_h2", "storey_t2", "composite_q1", "wall_panel"}) {
        fs::copy_file(SourcePath(std::string("examples/") + sample + ".zvx"), folder + "/" + sample + ".zvx");
        args.push_back(folder + "/" + sample + ".zvx");
    }
    // one calculated and saved first: its stored results are listed
    const SRun calc = Zevhost(dir, {"calc", folder + "/hanger_h1.zvx", "--no-doc"});
    ASSERT_EQ(calc.status, 0) << calc.output;
    const auto before = Contents(folder);
    const SRun run = Zevhost(dir, args);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Contents(folder), before);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string name = fs::path(args[i]).filename().string();
        SCOPED_TRACE(name);
        const std::size_t at = run.output.find("\n" + name);
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::string line = run.output.substr(at + 1, run.output.find('\n', at + 1) - at - 1);
        // the composite sample's joint exceeds (1.080) since its slip modulus takes ρ_m
        EXPECT_NE(line.find(name == "composite_q1.zvx" ? "exceeded" : "verified"), std::string::npos) << line;
        EXPECT_EQ(line.find("not saved") == std::string::npos, i == 1) << line;
    }
    // the stored results are listed with the utilisation the calculation printed
    const std::string governing = GoverningLine(calc.output);
    ASSERT_FALSE(governing.empty()) << calc.output;
    const std::string value = governing.substr(std::string("governing utilisation: ").size(), 5);
    EXPECT_NE(run.output.find("hanger_h1.zvx"), std::string::npos);
    EXPECT_NE(run.output.substr(run.output.find("hanger_h1.zvx")).find(value), std::string::npos)
        << run.output;
}

// Every module type's template is a position its module calculates, with every check named.
TEST(ZevhostInvocations, EveryTemplateCalculates) {
    TempDir dir;
    const std::vector<std::string> types = InstalledTypes();
    ASSERT_GE(types.size(), 14u);
    for (const std::string& type : types) {
        SCOPED_TRACE(type);
        const std::string position = dir / (type + ".zvx");
        const SRun created = Zevhost(dir, {"new", type, position});
        ASSERT_EQ(created.status, 0) << created.output;
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("calculated; the results are saved into the position"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("governing check: "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("-0.000"), std::string::npos) << run.output;
    }
}

// The checks are listed by the names their documents give them, the governing one first; the
// result keys only with --keys.
TEST(ZevhostInvocations, CalcNamesTheChecksAsTheDocumentsDo) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* label;  // a check the sample's document prints
        const char* key;    // its result key
    };
    const Case cases[] = {
        {"hanger_h1", "Verbindungsmittel: ", "relN_Verb = "},
        {"composite_q1", "Nachweis der Verbindungsmittel (Fuge 1): ", "t/Rdm = "},
        {"wall_panel", "Rippe auf Zug: ", "v16 = "},
        {"storey_t2", "Rippe auf Zug (wall ", "W_1/v16 = "},
        {"glued_rods_h10", "Herausziehen: ", "RelRax = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string position = dir / (std::string(c.sample) + ".zvx");
        fs::copy_file(SourcePath(std::string("examples/") + c.sample + ".zvx"), position,
                      fs::copy_options::overwrite_existing);
        const SRun named = Zevhost(dir, {"calc", position, "--no-doc"});
        ASSERT_EQ(named.status, 0) << named.output;
        EXPECT_NE(named.output.find("\n  " + std::string(c.label)), std::string::npos) << named.output;
        EXPECT_EQ(named.output.find(c.key), std::string::npos) << named.output;
        EXPECT_LT(named.output.find("governing check: "), named.output.find("checks (governing values):"));
        const SRun keyed = Zevhost(dir, {"calc", position, "--no-doc", "--keys"});
        ASSERT_EQ(keyed.status, 0) << keyed.output;
        EXPECT_NE(keyed.output.find("\n  " + std::string(c.key)), std::string::npos) << keyed.output;
        EXPECT_EQ(GoverningLine(keyed.output), GoverningLine(named.output));
    }
}

// Every type's list of checks begins with the governing check, with the governing value.
TEST(ZevhostInvocations, CalcListsTheGoverningCheckFirst) {
    TempDir dir;
    for (const char* sample : kModuleSamples) {
        SCOPED_TRACE(sample);
        const SRun run = Zevhost(dir, {"calc", Sample(dir, sample), "--no-doc"});
        ASSERT_EQ(run.status, 0) << run.output;
        const auto line = [&](const std::string& start) {
            const std::size_t at = run.output.find(start);
            if (at == std::string::npos) return std::string();
            const std::size_t from = at + start.size();
            return run.output.substr(from, run.output.find('\n', from) - from);
        };
        const std::string check = line("governing check: ");
        const std::string verdict = line("governing utilisation: ");
        const std::string value = verdict.substr(0, verdict.find(' '));
        ASSERT_FALSE(check.empty()) << run.output;
        EXPECT_EQ(line("checks (governing values):\n"), "  " + check + ": " + value) << run.output;
    }
}

// The document and the pictures beside a position are treated as the position is: a
// read-only one is not replaced, and nothing is calculated or drawn for it; a folder in the
// way is named.
TEST(ZevhostInvocations, ReadOnlyDocumentOrFolderInItsWayIsNamedAndKept) {
    for (const bool folderInTheWay : {false, true}) {
        SCOPED_TRACE(folderInTheWay ? "folder" : "read-only");
        TempDir dir;
        const std::string position = dir / "hanger.zvx";
        fs::copy_file(SourcePath("examples/hanger_h1.zvx"), position);
        const std::string document = dir / "hanger.rtf";
        if (folderInTheWay) {
            fs::create_directory(document);
        } else {
            dir.Write("hanger.rtf", "the user's own document");
            fs::permissions(document, fs::perms::owner_read | fs::perms::group_read);
        }
        const std::string before = TempDir::Read(position);
        const SRun calc = Zevhost(dir, {"calc", position});
        EXPECT_EQ(calc.status, 2) << calc.output;
        EXPECT_NE(calc.output.find(folderInTheWay
                                       ? "a folder stands at the name of the calculation document " + document
                                       : "the calculation document " + document + " is read-only"),
                  std::string::npos)
            << calc.output;
        EXPECT_NE(calc.output.find("nothing was calculated or saved"), std::string::npos) << calc.output;
        EXPECT_EQ(TempDir::Read(position), before);
        // without a document the position is calculated
        ASSERT_EQ(Zevhost(dir, {"calc", position, "--no-doc"}).status, 0);
        const SRun doc = Zevhost(dir, {"doc", position});
        EXPECT_EQ(doc.status, 2) << doc.output;
        EXPECT_NE(doc.output.find(document), std::string::npos) << doc.output;
        if (!folderInTheWay) {
            EXPECT_EQ(TempDir::Read(document), "the user's own document");
        }
        EXPECT_EQ(fs::is_directory(document), folderInTheWay);
    }
}

TEST(ZevhostInvocations, PreviewKeepsReadOnlyPicturesAndNamesThoseNotWritten) {
    TempDir dir;
    // Fontconfig keeps its caches to the end of the program that draws the texts.
    const std::string suppressions = dir.Write("lsan.supp", "leak:libfontconfig.so\n");
    const std::vector<std::string> lsan{"LSAN_OPTIONS=suppressions=" + suppressions};
    const std::string position = dir / "q1.zvx";
    fs::copy_file(SourcePath("examples/composite_q1.zvx"), position);
    const std::string picture2D = dir / "q1-2D.png", picture3D = dir / "q1-3D.png";

    // a read-only picture: nothing is written, the other picture neither
    dir.Write("q1-3D.png", "the user's picture");
    fs::permissions(picture3D, fs::perms::owner_read);
    SRun run = Zevhost(dir, {"preview", position}, lsan);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("the picture " + picture3D + " is read-only; nothing was written"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(TempDir::Read(picture3D), "the user's picture");
    EXPECT_FALSE(fs::exists(picture2D));

    // a folder in the way of one: the other is written, the one not written is named
    fs::permissions(picture3D, fs::perms::owner_all);
    fs::remove(picture3D);
    fs::create_directory(picture3D);
    run = Zevhost(dir, {"preview", position}, lsan);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("picture not written: " + picture3D), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("picture: " + picture2D), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_regular_file(picture2D));
    EXPECT_TRUE(fs::is_directory(picture3D));
}

// The wall types have no preview of their own: refused with a message, no blank picture.
TEST(ZevhostInvocations, PreviewOfTheWallTypesIsRefusedAndWritesNothing) {
    TempDir dir;
    const std::string folder = dir / "positions";
    fs::create_directory(folder);
    for (const char* sample : {"wall_panel", "storey_t2"}) {
        SCOPED_TRACE(sample);
        const std::string position = folder + "/" + sample + ".zvx";
        fs::copy_file(SourcePath(std::string("examples/") + sample + ".zvx"), position);
        const auto before = TempDir::Names(folder);
        const SRun run = Zevhost(dir, {"preview", position});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("draws no preview of this type"), std::string::npos) << run.output;
        EXPECT_EQ(TempDir::Names(folder), before);
    }
}

// "show" begins with what a person looks for.
TEST(ZevhostInvocations, ShowSummarisesBeforeTheTree) {
    TempDir dir;
    const std::string position = dir / "hanger.zvx";
    fs::copy_file(SourcePath("examples/hanger_h1.zvx"), position);
    const SRun fresh = Zevhost(dir, {"show", position});
    EXPECT_EQ(fresh.status, 0) << fresh.output;
    // the sample's results carry no fingerprint of the input they came from
    EXPECT_NE(fresh.output.find("calculated: yes (the results may be of another input"), std::string::npos)
        << fresh.output;
    const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
    ASSERT_EQ(calc.status, 0) << calc.output;
    const SRun shown = Zevhost(dir, {"show", position});
    EXPECT_EQ(shown.output.rfind("position: " + position + "\ntype: ZARN H1\nname: ", 0), 0u) << shown.output;
    EXPECT_NE(shown.output.find("calculated: yes\n"), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find(GoverningLine(calc.output)), std::string::npos) << shown.output;
    EXPECT_LT(shown.output.find("governing utilisation"), shown.output.find("tree:\n"));
    EXPECT_LT(shown.output.find("tree:\n"), shown.output.find("@modulename"));
    const std::string created = dir / "new.zvx";
    ASSERT_EQ(Zevhost(dir, {"new", "H2", created}).status, 0);
    EXPECT_NE(Zevhost(dir, {"show", created}).output.find("calculated: no\n"), std::string::npos);
}

// The examples of the other programs convert, and what they give calculates.
TEST(ZevhostInvocations, TheForeignExamplesConvertAndCalculate) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* converted;
    };
    const Case cases[] = {{"frame_dozo", "frame_dozo_Detail_4.zvx"},
                          {"column_kolb", "column_kolb_ZARN_H9.zvx"},
                          {"roof_vozu", "roof_vozu_ZARN_H8.zvx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string position = dir / (std::string(c.sample) + ".zvx");
        fs::copy_file(SourcePath(std::string("examples/") + c.sample + ".zvx"), position);
        const SRun run = Zevhost(dir, {"convert", position});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("converted: " + dir / c.converted), std::string::npos) << run.output;
        const SRun calc = Zevhost(dir, {"calc", dir / c.converted, "--no-doc"});
        EXPECT_EQ(calc.status, 0) << calc.output;
    }
}

}  // namespace zevhost_invocations_test
