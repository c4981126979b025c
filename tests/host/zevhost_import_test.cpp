// `zevhost import` as a person runs it on a model of every node kind: the connection library's
// import dialog driven by a script, its transcript, its exit status and its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/zevhost_run.h"
#include "tests/support/png_picture.h"

namespace {

// Runs the import command in a temporary folder and judges it by exit status and by pieces of text
// in its output. Model gives a test its own copy of the fixture, so files written beside the model
// stay out of the source tree. The tests cover scripts that reach the dialog, arguments refused
// with status 2, and a picture saved while the dialog runs.
std::string Model(const TempDir& dir) {
    // The stem matters: the first script case expects a position named halle_ZARN_KN22.zvx, so
    // renaming the copy breaks that expectation.
    const std::string model = dir / "halle.pem";
    std::filesystem::copy_file(SourcePath("tests/fixtures/pemo/node_shapes.pem"), model,
                               std::filesystem::copy_options::overwrite_existing);
    return model;
}

TEST(ZevhostImport, ScriptsInTheImportDialogEndWithTheirStatus) {
    TempDir dir;
    const std::string model = Model(dir);
    struct Case {
        const char* name;
        const char* script;
        int status;
        // Each text is searched from the start of the output, so a case proves presence, not
        // order.
        std::vector<const char*> says;
    };
    // Status 0 covers a dialog closed by either button, 1 a step that fails or a node not taken
    // over, 2 a script line that cannot be read. An answer stands before the step that raises its
    // message; "ok" alone with no node chosen ends with 1. After that message is answered the
    // dialog is still open, hence the closing "cancel".
    const Case cases[] = {
        {"a node picked, typed and handed over",
         "pick 3d 8\nchoose #26053 \"LF 2\"\nclick Hinzufügen\nanswer written: OK\nok\n",
         0,
         {"> pick 3d 8\n", "> click Hinzufügen\n", "message: written: node 22 (H3): ",
          "halle_ZARN_KN22.zvx -> OK\n", "import dialog closed with OK\n"}},
        {"two nodes, one taken back",
         "pick 3d 5\nchoose #26057 \"ZV-ZARN/H9 Stützenfuß (Querpr.)\"\nclick Hinzufügen\npick 3d 2\nclick "
         "Hinzufügen\nclick Entfernen\nanswer \"not taken over\" OK\nok\n",
         1,
         {"message: not taken over: node 11 (H9 (Querpr.)): ", "import dialog closed with OK\n",
          "a node was not taken over"}},
        {"OK without a node",
         "answer \"Es wurden keine\" OK\nok\ncancel\n",
         0,
         {"message: Es wurden keine Knoten zur Übergabe ausgewählt! -> OK\n",
          "import dialog closed with Abbrechen\n"}},
        {"an unanswered message", "ok\n", 1, {"a message box came that no answer covered"}},
        {"a pick of a node that is not offered",
         "pick 3d 1\n",
         1,
         {"nothing drawn in the 3D view carries pick id 1"}},
        {"a module the node does not have", "choose #26057 \"ZV-ZARN/H6 Versatz\"\n", 1, {"no entry"}},
        {"a line that does not read", "choose #26057 \"H1\n", 2, {"a quote is not closed"}},
        {"the end of the lines", "dump\n", 0, {"26055 ListBox", "import dialog closed with Abbrechen\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder and one model, and only the script text changes between runs.
        const SRun run = Zevhost(dir, {"import", model, dir.Write("s.txt", c.script)});
        EXPECT_EQ(run.status, c.status) << run.output;
        for (const char* line : c.says)
            EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
}

TEST(ZevhostImport, UsageAndFileErrorsAreStatusTwo) {
    TempDir dir;
    const std::string model = Model(dir);
    // A script that is valid by itself, so each case below has a single mistake to report.
    const std::string script = dir.Write("s.txt", "cancel\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {"no file", {"import"}, "does not take these arguments"},
        {"a missing model", {"import", dir / "none.pem", script}, "none.pem does not exist"},
        {"a missing script", {"import", model, dir / "none.txt"}, "cannot read the script"},
        {"no picture folder", {"import", model, script, "--pictures"}, "--pictures needs a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SRun run = Zevhost(dir, c.args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // a file that is no model: the loader says why, the dialog opens empty
    const SRun run = Zevhost(dir, {"import", dir.Write("x.pem", "no model"), script});
    // The file exists, so this is no argument error: the script still runs, and its "cancel" ends
    // the dialog with 0.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("FEHLER: keine PEMO-Datenbank!"), std::string::npos) << run.output;
}

TEST(ZevhostImport, APictureOfTheDialogWithItsView) {
    TempDir dir;
    const std::string suppressions = dir / "lsan.supp";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command starts.
    std::ofstream(suppressions) << "leak:libfontconfig.so\n";
    // In a build with LeakSanitizer, a leak reported from fontconfig would turn the exit status
    // nonzero and fail the check below.
    const SRun run = Zevhost(
        dir,
        {"import", Model(dir), dir.Write("s.txt", "pick 3d 5\nshow\ncancel\n"), "--pictures", dir / "pics"},
        {"LSAN_OPTIONS=suppressions=" + suppressions});
    ASSERT_EQ(run.status, 0) << run.output;
    // The test never creates "pics" itself, so finding the picture there also shows that the
    // command made the folder.
    const std::string picture = dir / "pics/001-dialog.png";
    EXPECT_NE(run.output.find("picture: " + picture), std::string::npos) << run.output;
    PngPicture png(picture);
    EXPECT_TRUE(png.ok());
}

}  // namespace
