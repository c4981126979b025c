// `zevhost edit` with the material editor: a strength that the editor changes counts for the
// results like a changed input. "Ergebnisdokument erzeugen" pressed after the editor shows
// what the database now holds, and a position saved after it no longer passes its earlier
// results off as current. The editor is stood in for by a script in an installation of the
// test's own, whose material database is a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/zevhost_run.h"

namespace {

namespace fs = std::filesystem;

// The value the stand-in gives the strengths of the material it is opened on.
constexpr const char* kChangedStrength = "13.7";

// The installation image with a material database and a program folder of the test's own.
// The editor first keeps the document the position has beside it (as "<stem>.before.rtf"),
// then, when `changes` is set, saves new strengths for the material it was opened on.
std::vector<std::string> OwnInstallation(const TempDir& dir, const std::string& position, bool changes) {
    const fs::path image = fs::path(ImagePath("prog")).parent_path();
    const std::string install = dir / "install";
    fs::create_directories(install + "/prog");
    for (const auto& entry : fs::directory_iterator(image)) {
        const std::string name = entry.path().filename().string();
        if (name != "prog" && name != "material.dat") fs::create_symlink(entry.path(), install + "/" + name);
    }
    fs::copy_file(image / "material.dat", install + "/material.dat");
    for (const auto& entry : fs::directory_iterator(image / "prog"))
        fs::create_symlink(entry.path(), install + "/prog/" + entry.path().filename().string());
    const std::string stem = position.substr(0, position.size() - 4);
    std::string script =
        "#!/bin/sh\nif [ -f '" + stem + ".rtf' ]; then cp '" + stem + ".rtf' '" + stem + ".before.rtf'; fi\n";
    if (changes) {
        script +=
            R"(norm=${3#norm=}; object=${4#objekt=}
sed -i "/<Norm Name=\"$norm\" /,/<\/Norm>/{/<Objekt Name=\"$object\"/,/<\/Objekt>/s/)"
            R"(Kurzname=\"\(fmk\|fc0k\|fc90k\|ft0k\|fvk\)\" Wert01=\"[^\"]*\"/Kurzname=\"\1\" Wert01=\")" +
            std::string(kChangedStrength) + R"(\"/}" ')" + install + "/material.dat'\n";
    }
    const std::string editor = TempDir::WriteAt(install + "/prog/quenzor", script);
    fs::permissions(editor, fs::perms::owner_all);
    return {"ZEV_INSTALL_DIR=" + install, "ZEV_EXE_DIR=" + install + "/prog"};
}

// The document of a fresh copy of the sample calculated in the installation as it stands.
std::string FreshDocument(const TempDir& dir, const char* sample,
                          const std::vector<std::string>& environment) {
    const std::string copy = dir / (std::string("fresh_") + sample);
    fs::copy_file(SourcePath(std::string("examples/") + sample), copy);
    const SRun run = Zevhost(dir, {"calc", copy}, environment);
    EXPECT_EQ(run.status, 0) << run.output;
    return TempDir::Read(copy.substr(0, copy.size() - 4) + ".rtf");
}

struct SPage {
    const char* sample;
    const char* tab;  // the page with the button "Materialeditor"
};

const SPage kPages[] = {
    {"hanger_h1.zvx", "Geometrie"},
    {"composite_q1.zvx", "Geometrie"},
    {"wall_panel.zvx", "Geometrie"},
    {"storey_t2.zvx", "Materialien"},
};

// Presses "Ergebnisdokument erzeugen" (the viewer is not installed: its box is answered).
const char* const kDocumentButton =
    "tab Ergebnisse\nanswer \"Das Programm „velmir“\" OK\nclick \"Ergebnisdokument erzeugen\"\n";

TEST(ZevhostEditMaterialEditor, TheDocumentAfterTheEditorShowsTheChangedStrengths) {
    for (const SPage& p : kPages) {
        SCOPED_TRACE(p.sample);
        TempDir dir;
        const std::string position = Sample(dir, p.sample);
        const std::string stem = position.substr(0, position.size() - 4);
        const std::vector<std::string> environment = OwnInstallation(dir, position, true);
        const std::string script = std::string(kDocumentButton) + "tab " + p.tab +
                                   "\nclick Materialeditor\n" + kDocumentButton + "quit\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)}, environment);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string before = TempDir::Read(stem + ".before.rtf");
        const std::string after = TempDir::Read(stem + ".rtf");
        ASSERT_FALSE(before.empty()) << "the document before the editor ran";
        EXPECT_EQ(before.find(kChangedStrength), std::string::npos);
        EXPECT_NE(after.find(kChangedStrength), std::string::npos) << "the changed strength is shown";
        EXPECT_EQ(after, FreshDocument(dir, p.sample, environment))
            << "the document is the one a calculation with the changed database gives";
    }
}

// Saved after the editor, a position whose results were not calculated again since says so:
// its document is not printed from them. An editor closed without a change leaves them current.
TEST(ZevhostEditMaterialEditor, ASavedPositionKeepsNoResultsFromBeforeAChangedStrength) {
    for (const char* sample : {"hanger_h1.zvx", "composite_q1.zvx", "wall_panel.zvx"}) {
        for (const bool changes : {true, false}) {
            SCOPED_TRACE(std::string(sample) + (changes ? ", strengths changed" : ", nothing changed"));
            TempDir dir;
            const std::string position = Sample(dir, sample);
            const std::vector<std::string> environment = OwnInstallation(dir, position, changes);
            const std::string script =
                std::string(kDocumentButton) + "tab Geometrie\nclick Materialeditor\nsave\nquit\n";
            const SRun edit = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)}, environment);
            ASSERT_EQ(edit.status, 0) << edit.output;
            const SRun show = Zevhost(dir, {"show", position}, environment);
            EXPECT_EQ(show.output.find("the results may be of another input") != std::string::npos, changes)
                << show.output;
            const SRun doc = Zevhost(dir, {"doc", position}, environment);
            EXPECT_EQ(doc.status, changes ? 1 : 0) << doc.output;
            if (changes) {
                EXPECT_NE(doc.output.find("its results were not calculated from its input as it stands"),
                          std::string::npos)
                    << doc.output;
            }
        }
    }
}

}  // namespace
