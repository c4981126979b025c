// The input check's "Zum Eingabefeld springen" as a person uses it through `zevhost edit`: one
// message of every connection and member type's check is raised by a value of the sample, the jump is
// pressed, and the page of the message's target is shown with its grid cell focused.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/host/zevhost_run.h"

namespace edit_jump {
namespace {

// A copy of the sample with one attribute of its first element `element` set to `value`.
std::string Broken(const TempDir& dir, const char* sample, const char* element, const char* key,
                   const char* value) {
    std::ifstream in(SourcePath(std::string("examples/") + sample));
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const std::size_t open = s.find(std::string("<") + element + " ");
    const std::size_t close = s.find('>', open);
    std::string tag = s.substr(open, close - open);
    const std::regex attribute(std::string(" ") + key + "=\"[^\"]*\"");
    tag = std::regex_replace(tag, attribute, std::string(" ") + key + "=\"" + value + "\"",
                             std::regex_constants::format_first_only);
    s.replace(open, close - open, tag);
    const std::string position = dir / sample;
    std::ofstream(position) << s;
    return position;
}

struct SJumpCase {
    const char* type;
    const char* sample;
    const char* element;  // the value that raises the message
    const char* key;
    const char* value;
    const char* focused;            // the line of `dump` for the focused grid: id, row and column
    const char* message = nullptr;  // the message chosen in the list; none: the first
    const char* edit = "";          // lines run on the pages before the check
};

const SJumpCase kJumps[] = {
    // the hung beam without width: its width on the geometry page
    {"H1", "hanger_h1.zvx", "balken_0", "b", "0", "26009 MFCGridCtrl \"\" focused cell 0 1"},
    {"H2", "lap_joint_h2.zvx", "balken", "b", "0", "26010 MFCGridCtrl \"\" focused cell 0 1"},
    // the rail without height
    {"H3", "dowel_circle_h3.zvx", "Riegel", "h", "0", "26012 MFCGridCtrl \"\" focused cell 1 1"},
    {"H4", "splice_plate_h4.zvx", "balken", "b", "0", "26012 MFCGridCtrl \"\" focused cell 0 1"},
    {"H5", "slotted_plate_h5.zvx", "balken", "b", "0", "26014 MFCGridCtrl \"\" focused cell 0 1"},
    {"H6", "step_joint_h6.zvx", "balken", "b", "0", "26016 MFCGridCtrl \"\" focused cell 0 1"},
    // the main beam of the formed-part page
    {"H7", "beam_support_h7.zvx", "balken_1", "b", "0", "26327 MFCGridCtrl \"\" focused cell 0 1"},
    // the rafter foot's cleat cut deeper than allowed: its depth on the "Fußpunkt" page
    {"H8", "roof_h8.zvx", "Fuss_0", "tv", "30", "26077 MFCGridCtrl \"\" focused cell 2 1"},
    // the sample's own note on the rafter foot's lifting third load case: that case's row of its
    // loads, which reloading the pages after the jump keeps
    {"H8", "roof_h8.zvx", "Fuss_0", "Name", "Fußpunkt", "26078 MFCGridCtrl \"\" focused cell 3 1"},
    // a ridge point's left rafter, on the rafters' sub-tab of the ridge page
    {"H8", "roof_h8.zvx", "Sparren_links", "b", "0", "26060 MFCGridCtrl \"\" focused cell 0 1",
     "Fehler: Firstpunkt (First_0): Es wurden nicht alle Abmessungen eingegeben! (Linker Sparren, Breite)"},
    // the collar beam without width, on the collar beam's sub-tab (the ridge page's list has its
    // control id)
    {"H8", "roof_h8.zvx", "Kehlbalken", "b", "0", "26069 MFCGridCtrl \"\" focused cell 1 1",
     "Fehler: Kehlbalkenanschluss (Kehlb_0): Es wurden nicht alle Abmessungen eingegeben! (Kehlbalken, "
     "Breite)"},
    // the column without width, on the sill's page
    {"H9", "compression_h9.zvx", "Stuetze1", "b", "0", "26096 MFCGridCtrl \"\" focused cell 0 1"},
    // a formed part that takes no compression under the second load case: that case's row
    {"H9", "compression_h9.zvx", "anschluss", "Art", "0", "26101 MFCGridCtrl \"\" focused cell 2 1",
     "Fehler: Lastfall 2 - Druckkräfte sind für diesen Typ nicht zugelassen.",
     "tab Geometrie\ncellcheck #26336 \"Vert. Druckkraft vorh.\" 1 off\n"},
    {"H10", "glued_rods_h10.zvx", "balken", "b", "0", "26215 MFCGridCtrl \"\" focused cell 0 1"},
    // the second partial section without width
    {"Q1", "composite_q1.zvx", "Q2", "b", "0", "26011 MFCGridCtrl \"Teilquerschnitt 2\" focused cell 0 1"},
    // no span: the first section's span row
    {"Q2", "composite_q2.zvx", "Anschluss", "l", "0",
     "26010 MFCGridCtrl \"Teilquerschnitt 1\" focused cell 8 1"},
    // the panel without height, in the panel grid beside the rib grid
    {"T1", "wall_panel.zvx", "Tafel", "Hoehe", "0",
     "26017 MFCGridCtrl \"Geometrie der Tafel\" focused cell 1 1"},
    // a combination method out of range: the whole load grid, from its first data cell
    {"T1", "wall_panel.zvx", "RTF", "KoV", "7", "16006 MFCGridCtrl \"Lasten\" focused cell 1 1"},
    // the storey without height, in the height grid beside the wall grid
    {"T2", "storey_t2.zvx", "input", "Hoehe", "0", "26015 MFCGridCtrl \"Geschoss\" focused cell 0 1"},
};

// The list's first message, or the one named, and the jump to its input.
std::string JumpScript(const SJumpCase& c) {
    std::string script = std::string(c.edit) + "modal #518\n";
    if (c.message) script += std::string("tree #10098 \"") + c.message + "\"\n";
    return script + "click \"Zum Eingabefeld springen\"\nok\ntab Ergebnisse\ndump\n";
}

TEST(ZevhostEditJump, TheJumpShowsTheTargetPageWithItsCellFocused) {
    TempDir dir;
    for (const SJumpCase& c : kJumps) {
        SCOPED_TRACE(std::string(c.type) + " " + c.element + "/" + c.key);
        const std::string position = Broken(dir, c.sample, c.element, c.key, c.value);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", JumpScript(c))});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string page = run.output.substr(run.output.rfind("> dump"));
        // the dump lists the controls of the shown page only: the grid is on it, and focused
        EXPECT_NE(page.find(c.focused), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("\n    ") + c.focused + "\n"), std::string::npos) << page;
        // nothing else has the focus
        EXPECT_EQ(page.find(" focused"), page.rfind(" focused")) << page;
    }
}

// "Abbrechen" calculates nothing and shows the geometry page, with no cell focused.
TEST(ZevhostEditJump, CancellingTheCheckShowsTheGeometryPage) {
    TempDir dir;
    const std::string position = Broken(dir, "hanger_h1.zvx", "balken_0", "b", "0");
    const SRun run =
        Zevhost(dir, {"edit", position, dir.Write("s.txt", "modal #518\ncancel\ntab Ergebnisse\ndump\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string page = run.output.substr(run.output.rfind("> dump"));
    EXPECT_NE(page.find("    26009 MFCGridCtrl \"\"\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("cell "), std::string::npos) << page;
}

// A note on the whole connection names no input: the list opens with it chosen and the jump
// off, and the dialog closes on its own buttons only.
TEST(ZevhostEditJump, AMessageWithoutATargetHasNoJump) {
    TempDir dir;
    const std::string position = Sample(dir, "slotted_plate_h5.zvx");
    const SRun run =
        Zevhost(dir, {"edit", position, dir.Write("s.txt", "modal #518\ndump\ncancel\ntab Ergebnisse\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(
        run.output.find("item \"Hinweis: Aufgrund der Vielzahl der möglichen Verankerungen der Stirnplatte"),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("11116 Button \"Zum Eingabefeld springen\" disabled"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace edit_jump
