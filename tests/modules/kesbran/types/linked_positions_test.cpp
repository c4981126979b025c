/*
 * Checks LinkedPositionPath, which turns an output name and the path of a position into the path
 * of a further position with a given ending. A path is returned only if it stays in the position's
 * folder or below it; otherwise the result is empty and the problem text says why. The tests run
 * on a real folder tree with real symbolic links, since a comparison of path texts alone could not
 * tell where a link leads.
 */
#include "modules/kesbran/types/linked_positions.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A project folder with a position, a sub-folder, a folder beside it with a file, and links
// into and out of the project.
class LinkedPositionPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The canonical form resolves links in the temporary folder's own path; the expected paths
        // are compared as text and would differ otherwise.
        project = fs::canonical(root.path()).string() + "/project";
        outside = fs::canonical(root.path()).string() + "/outside";
        fs::create_directories(project + "/sub");
        fs::create_directories(outside);
        position = TempDir::WriteAt(project + "/pos.zvx", "<root/>");
        TempDir::WriteAt(outside + "/victim.zvx", "keep");
        TempDir::WriteAt(project + "/other.zvx", "inside");
        fs::create_directory_symlink(outside, project + "/away");
        fs::create_symlink(outside + "/victim.zvx", project + "/out_Sb.zvx");
        fs::create_symlink(project + "/other.zvx", project + "/in_Sb.zvx");
        // The target is never created. It would lie inside the project, yet the name is refused.
        fs::create_symlink(project + "/gone.zvx", project + "/dangling_Sb.zvx");
        fs::create_directory(project + "/dir_Sb.zvx");
    }
    TempDir root;
    std::string project, outside, position;
};

TEST_F(LinkedPositionPathTest, StaysInThePositionsFolder) {
    struct Case {
        const char* what;
        std::string output;    // the output name; the position is project/pos.zvx
        std::string expected;  // empty: refused
    };
    // The last four characters of the output name give way to the ending: "pos.rtf" becomes
    // "pos_Sb.zvx", and "..rtf" keeps one dot and becomes "._Sb.zvx". Nothing is left of ".rtf",
    // so it is refused. For an accepted link the path of the link itself is returned, "in_Sb.zvx"
    // and not "other.zvx".
    const Case cases[] = {
        {"beside the position", project + "/pos.rtf", project + "/pos_Sb.zvx"},
        {"in a sub-folder", project + "/sub/pos.rtf", project + "/sub/pos_Sb.zvx"},
        {"relative to the folder", "sub/../pos.rtf", project + "/pos_Sb.zvx"},
        {"a link to a file in the folder", project + "/in.rtf", project + "/in_Sb.zvx"},
        {"up and out", project + "/../outside/pos.rtf", ""},
        {"down, then up and out", project + "/sub/../../outside/pos.rtf", ""},
        {"relative out", "../outside/pos.rtf", ""},
        {"absolute elsewhere", "/etc/passwd.rtf", ""},
        {"through a linked folder", project + "/away/pos.rtf", ""},
        {"a link at the name leading out", project + "/out.rtf", ""},
        {"a link at the name leading nowhere", project + "/dangling.rtf", ""},
        {"a folder at the name", project + "/dir.rtf", ""},
        {"a missing folder", project + "/missing/pos.rtf", ""},
        {"no output name", "", ""},
        {"a name of four characters", ".rtf", ""},
        {"dots in the name only", project + "/..rtf", project + "/._Sb.zvx"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_EQ(LinkedPositionPath(c.output, position, "_Sb.zvx", &problem), c.expected) << c.what;
        // A problem is reported exactly when no path is returned.
        EXPECT_EQ(problem.empty(), !c.expected.empty()) << c.what << ": " << problem;
    }
    // nothing was followed
    EXPECT_EQ(TempDir::Read(outside + "/victim.zvx"), "keep");
}

TEST_F(LinkedPositionPathTest, APositionWithoutFileOrFolderIsMissing) {
    std::string problem;
    // The output name is fine here; the empty position path alone causes the refusal.
    EXPECT_EQ(LinkedPositionPath(project + "/pos.rtf", "", "_La.zvx", &problem), "");
    EXPECT_NE(problem.find("nicht gespeichert"), std::string::npos) << problem;
    EXPECT_EQ(LinkedPositionPath(project + "/gone/pos.rtf", project + "/gone/pos.zvx", "_La.zvx", &problem),
              "");
    EXPECT_NE(problem.find("fehlt"), std::string::npos) << problem;
}

}  // namespace
