// Grid titles that follow the page's state, as a person sees them through `zevhost edit`: the
// state is changed on another tab after the grid was first laid out, and the grid's title or
// its band over the columns shows the new one.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/zevhost_run.h"

namespace edit_titles {
namespace {

struct STitleCase {
    const char* name;
    const char* sample;
    const char* script;  // changes the state and shows the grid's tab
    const char* grid;    // the grid's line of `dump`
    const char* title;   // its line that shows the title; none: a blank title, not shown
};

const STitleCase kTitles[] = {
    {"load grid under DIN 1052:1988", "hanger_h1.zvx",
     "tab Lasten\ntab Steuerwerte\nanswer \"Bitte prüfen Sie die Eingabewerte der Lastdauer\" OK\n"
     "answer \"Die gewählte Vorschrift\" OK\nclick \"DIN 1052:1988\"\ntab Lasten\n",
     "26025 MFCGridCtrl", "column groups: \"Aufgehängter Balken\" \"Querbalken\" \"Lastfallart\""},
    {"load grid under SIA 265", "hanger_h1.zvx",
     "tab Lasten\ntab Steuerwerte\nanswer \"Bitte prüfen Sie die Eingabewerte der Lastdauer\" OK\nclick "
     "\"SIA 265\"\ntab Lasten\n",
     "26025 MFCGridCtrl", "column groups: \"Aufgehängter Balken\" \"Querbalken\" \"Lastfallart\""},
    {"load grid under DIN EN 1995 again", "hanger_h1.zvx",
     "tab Lasten\ntab Steuerwerte\nanswer \"Bitte prüfen Sie die Eingabewerte der Lastdauer\" OK\nclick "
     "\"SIA 265\"\nanswer \"Bitte prüfen Sie die Eingabewerte der Lastdauer\" OK\nclick \"DIN EN 1995\"\ntab "
     "Lasten\n",
     "26025 MFCGridCtrl", "column groups: \"Aufgehängter Balken\" \"Querbalken\" \"Lasteinwirkungsdauer\""},
    {"the roof's anchoring under SIA 265", "roof_h8.zvx",
     "tab Ausklinkung\ntab Steuerwerte\nanswer \"Bitte prüfen Sie die Eingabewerte der Lastdauer\" OK\nclick "
     "\"SIA 265\"\n"
     "tab Ausklinkung\n",
     "26084 MFCGridCtrl", nullptr},
    {"the roof's load grid under SIA 265", "roof_h8.zvx",
     "tab Ausklinkung\ntab Steuerwerte\nanswer \"Bitte prüfen Sie die Eingabewerte der Lastdauer\" OK\nclick "
     "\"SIA 265\"\n"
     "tab Ausklinkung\n",
     "26082 MFCGridCtrl", "column groups: \"Sparren\" \"Lastfallart\""},
    {"an upright lap without reinforcement", "lap_joint_h2.zvx",
     "tab Geometrie\ntab Steuerwerte\nmodal #26063\ncellchoose #26063 \"Art des Blattes\" 1 \"Stehendes "
     "Blatt\"\nok\n"
     "click Einstellungen\ntab Geometrie\n",
     "26108 MFCGridCtrl", nullptr},
    {"a lying lap again", "lap_joint_h2.zvx",
     "tab Geometrie\ntab Steuerwerte\nmodal #26063\ncellchoose #26063 \"Art des Blattes\" 1 \"Stehendes "
     "Blatt\"\nok\n"
     "click Einstellungen\nmodal #26063\ncellchoose #26063 \"Art des Blattes\" 1 \"Liegendes Blatt\"\nok\n"
     "click Einstellungen\ntab Geometrie\n",
     "26108 MFCGridCtrl", "grid \"Querzugverstärkung\""},
};

TEST(ZevhostEditTitles, AGridsTitleFollowsTheStateShown) {
    TempDir dir;
    for (const STitleCase& c : kTitles) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.script) + "dump\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string page = run.output.substr(run.output.rfind("> dump"));
        const std::size_t grid = page.find(c.grid);
        ASSERT_NE(grid, std::string::npos) << page;
        // the grid's own lines, up to the next control of the page
        std::size_t end = grid;
        do {
            end = page.find("\n    ", end + 1);
        } while (end != std::string::npos && page[end + 5] == ' ');
        const std::string block = page.substr(grid, end - grid);
        if (c.title) {
            EXPECT_NE(block.find(std::string("\n      ") + c.title + "\n"), std::string::npos) << block;
        } else {
            EXPECT_EQ(block.find("\n      grid "), std::string::npos) << block;
        }
    }
}

// The roof's detail choice sits right above the rafter grid, which sits above the purlin grid:
// each is a grid of its own with its title and rows, not the band of the one below.
TEST(ZevhostEditTitles, TheRoofsStackedGridsShowTheirOwnTitlesAndRows) {
    struct Case {
        const char* tab;
        const char* grid;
        const char* lines;  // the grid's title and first row
    };
    const Case cases[] = {
        {"Ausklinkung", "26346 MFCGridCtrl \"\"",
         "      grid \"Auswahl des ausgeklinkten Auflagers\"\n      row 0 \"Detail\" = \"Ausklinkung\"\n"},
        {"Ausklinkung", "26080 MFCGridCtrl \"\"",
         "      grid \"Sparren\"\n      row 0 \"Breite\" = \"10.0 cm\"\n"},
        {"Fußpunkt", "26347 MFCGridCtrl \"\"",
         "      grid \"Auswahl des Fußpunkts\"\n      row 0 \"Detail\" = \"Fußpunkt\"\n"},
        {"Fußpunkt", "26075 MFCGridCtrl \"\"",
         "      grid \"Sparren\"\n      row 0 \"Breite\" = \"10.0 cm\"\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        const std::string position = Sample(dir, "roof_h8.zvx");
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string("tab ") + c.tab + "\ndump\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("    ") + c.grid + "\n" + c.lines), std::string::npos)
            << run.output;
    }
}

}  // namespace
}  // namespace edit_titles
