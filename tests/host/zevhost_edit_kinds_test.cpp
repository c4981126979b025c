// `zevhost edit` on the kind-dependent connection samples (step joint, beam support, column
// foot, glued-in rods) as a person uses their settings, mode, load and results pages and
// clicks the kinds' sketch: what the saved position then holds, and that it calculates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace edit_kinds {
namespace {

// An attribute of "input" ("Norm") or of a child of it ("anschluss/Art"); "-" when missing.
std::string Stored(const std::string& position, const std::string& path) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVHANDLE element = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    std::string name = path;
    if (const std::size_t slash = path.find('/'); slash != std::string::npos) {
        element = ZVDOM_FindFirstChild(element, path.substr(0, slash));
        name = path.substr(slash + 1);
    }
    const std::string value =
        element != 0 && ZVDOM_DoesAttributeExist(element, name) ? ZVDOM_GetString(element, name) : "-";
    ZVDOM_CloseDoc(doc);
    return value;
}

struct SStored {
    const char* path;
    const char* value;
};

struct SEditCase {
    const char* name;
    const char* sample;
    const char* script;
    std::vector<SStored> stored;
    std::vector<const char*> says;          // in the transcript
    std::vector<const char*> notSays = {};  // not in it
};

const SEditCase kEdits[] = {
    {"beam support: DIN 1052 offers the compression and the tenon; entry 1 is the tenon",
     "beam_support_h7.zvx",
     "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN 1052\"\nchoose #26289 \"mit "
     "Zapfen\"\ntab Lasten\nsave\ncalc\n",
     {{"Norm", "1"}, {"anschluss/Art", "3"}},
     {}},
    {"beam support: entry 0 under DIN 1052 is the compression",
     "beam_support_h7.zvx",
     "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN 1052\"\n"
     "choose #26289 \"über Querpressung\"\nsave\ncalc\n",
     {{"Norm", "1"}, {"anschluss/Art", "1"}},
     {"Die gewählte Art des Auflagers \"mit Stahlformteil\" wird unter dieser Norm nicht angeboten. / "
      "Gewählt ist jetzt \"über Querpressung\"."}},
    {"beam support: from the tenon under DIN 1052 to DIN EN 1995 loads the notch",
     "beam_support_h7.zvx",
     "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN 1052\"\n"
     "choose #26289 \"mit Zapfen\"\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"DIN EN 1995\"\n"
     "save\ncalc\n",
     {{"Norm", "2"}, {"NAD", "0"}, {"anschluss/Art", "2"}},
     {"Die gewählte Art des Auflagers \"mit Zapfen\" wird unter dieser Norm nicht angeboten. / Gewählt "
      "ist jetzt \"mit Ausklinkung\"."}},
    {"beam support: the first click on the compression's frame chooses the kind, the next ones its variant",
     "beam_support_h7.zvx",
     "tab Steuerwerte\npick 2d 102\npick 2d 102\npick 2d 102\nsave\ncalc\n",
     {{"anschluss/Art", "1"}, {"anschluss/TypC", "3"}},
     {}},
    {"beam support: the notched sample's variant from the list",
     "beam_support_notch_h7.zvx",
     "tab Steuerwerte\nchoose #26290 \"Ausklinkung oben\"\nsave\ncalc\n",
     {{"anschluss/Art", "2"}, {"anschluss/TypN", "1"}},
     {}},
    {"column foot: a click on the sill's frame toggles its variant (the sample's is 1)",
     "compression_h9.zvx",
     "tab Steuerwerte\npick 2d 102\nsave\ncalc\n",
     {{"anschluss/Art", "1"}, {"anschluss/Typ", "0"}},
     {}},
    {"column foot: the formed part from the kind list hides the variant",
     "compression_h9.zvx",
     "tab Steuerwerte\nchoose #26291 \"mit Stahlformteil\"\ndump\nsave\n",
     {{"anschluss/Art", "0"}},
     {"26188 ComboBox \"Mittelstütze\" hidden"}},
    {"step joint: the mode dialog makes it two-sided",
     "step_joint_h6.zvx",
     "tab Steuerwerte\nmodal #26063\ncellchoose #26063 \"Art des Anschlusses\" 1 \"Zweiseitiger "
     "Versatz\"\nok\n"
     "click Einstellungen\nsave\n",
     {{"anschluss/Einseitig", "0"}, {"anschluss/Art", "Stirnversatz"}},
     {}},
    {"step joint: the results list draws and describes the chosen case",
     "step_joint_h6.zvx",
     "tab Ergebnisse\nchoose #3218 1\ndump\n",
     {},
     {"3221 Edit \"Lastfall 1:", "erf.tv = "}},
    {"glued-in rods: the grain along y puts the end distance at 50",
     "glued_rods_h10.zvx",
     "tab Steuerwerte\nmodal #26063\nanswer \"Die Einklebelänge\" OK\n"
     "cellchoose #26063 \"Faserrichtung parallel\" 1 \"y-Achse\"\nok\nclick Einstellungen\nsave\n",
     {{"anschluss/Faser", "1"}, {"Gruppe/arp", "50"}, {"Gruppe/lad", "20"}},
     {"Die Einklebelänge wurde der Breite des Holzes angepasst."}},
    {"glued-in rods: a load typed into the last row is a single force of load case 1",
     "glued_rods_h10.zvx",
     "tab Lasten\ncell #26023 7 11 = 7.5\ncellchoose #26023 7 1 \"1: Ständige Einwirkung\"\nsave\n",
     {},
     {"changed: input/Lasten/last[6]/@art = \"0\" (new)",
      "changed: input/Lasten/last[6]/@Lastfall = \"1\" (new)",
      "changed: input/Lasten/last[6]/@qa = \"7.5\" (new)"}},
    {"glued-in rods: an emptied load-case cell is refused and the load keeps its case",
     "glued_rods_h10.zvx",
     "tab Lasten\nanswer \"Die Eingabe „“ nennt keine Lastfälle\" OK\ncell #26023 3 2 = \"\"\nsave\n",
     {},
     {"message: Die Eingabe „“ nennt keine Lastfälle", "  saved"},
     {"changed: input/Lasten/last[2]/@Lastfall"}},
};

TEST(ZevhostEditKinds, PagesOfTheKindDependentTypesStoreWhatTheUserChose) {
    TempDir dir;
    for (const SEditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        for (const SStored& s : c.stored)
            EXPECT_EQ(Stored(position, s.path), s.value) << s.path << "\n" << run.output;
        for (const char* text : c.says)
            EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
        for (const char* text : c.notSays)
            EXPECT_EQ(run.output.find(text), std::string::npos) << text << "\n" << run.output;
        if (std::string(c.script).find("calc") != std::string::npos) {
            EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
        }
    }
}

// Edited away and back, each sample calculates as it did.
TEST(ZevhostEditKinds, ASampleEditedBackToItsValuesKeepsItsVerdict) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* script;
    };
    const Case cases[] = {
        {"beam_support_h7.zvx", "tab Steuerwerte\npick 2d 102\npick 2d 101\ntab Lasten\nsave\ncalc\n"},
        {"compression_h9.zvx", "tab Steuerwerte\npick 2d 101\npick 2d 102\nsave\ncalc\n"},
        {"step_joint_h6.zvx",
         "tab Steuerwerte\nclick \"DIN 1052\"\nclick \"DIN EN 1995\"\ntab Ergebnisse\nsave\ncalc\n"},
        {"glued_rods_h10.zvx",
         "tab Lasten\ntab Ergebnisse\ntree #26010 \"Ergebnisse\\Kollektiv 3\"\nsave\ncalc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string original = Sample(dir, c.sample);
        const SRun before = Zevhost(dir, {"calc", original, "--no-doc"});
        ASSERT_EQ(before.status, 0) << before.output;
        const std::string edited = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", edited, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_FALSE(GoverningLine(before.output).empty());
        EXPECT_EQ(GoverningLine(run.output), GoverningLine(before.output)) << run.output;
    }
}

// The pick ids a page offers: a kind the code does not offer has no pickable frame.
TEST(ZevhostEditKinds, AKindTheCodeDoesNotOfferCannotBePicked) {
    TempDir dir;
    const std::string position = Sample(dir, "beam_support_h7.zvx");
    const SRun run = Zevhost(
        dir, {"edit", position, dir.Write("s.txt", "tab Steuerwerte\nclick \"DIN 1052\"\npick 2d 101\n")});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(Stored(position, "anschluss/Art"), "0");
}

}  // namespace
}  // namespace edit_kinds
