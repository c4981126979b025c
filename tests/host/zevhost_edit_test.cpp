// `zevhost edit` as a person runs it on the samples: the exit statuses of a table of
// scripts, and the pictures of the pages.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/png_picture.h"

namespace {

// Each row has one wrong thing in its argument list; the position and script it shares with the
// others are there and readable, so status 2 and the message can be put down to that one argument.
// The last row hands the script's own path over as picture folder, a name that is already taken by
// a plain file.
TEST(ZevhostEdit, UsageAndFileErrorsAreStatusTwo) {
    TempDir dir;
    const std::string position = Sample(dir, "hanger_h1.zvx");
    const std::string script = dir.Write("s.txt", "tab #1\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // A part of the output, not the whole message. The missing position is checked by its file
        // name alone, so the wording around it may change without touching this table.
        const char* says;
    };
    const Case cases[] = {
        {"no file", {"edit"}, "does not take these arguments"},
        {"too many words", {"edit", position, script, "more"}, "does not take these arguments"},
        {"a missing position", {"edit", dir / "none.zvx", script}, "none.zvx"},
        {"a missing script", {"edit", position, dir / "none.txt"}, "cannot read the script"},
        {"a folder as script", {"edit", position, dir.path()}, "cannot read the script"},
        {"no picture folder", {"edit", position, script, "--pictures"}, "--pictures needs a folder"},
        {"an unknown option", {"edit", position, "--fast"}, "does not take these arguments"},
        {"a picture folder that is a file",
         {"edit", position, script, "--pictures", script},
         "picture folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SRun run = Zevhost(dir, c.args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// The table sets the three ends of a script apart: 0 when its lines were carried out, 1 when a
// line reads well but cannot be done on the page, 2 when a line cannot be read at all, as with the
// quote left open.
TEST(ZevhostEdit, ScriptsOnTheHangerEndWithTheirStatus) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* script;
        int status;
        const char* says;
    };
    // The first script ends with a click that fails with status 1 in the second row. It stands
    // after quit and the status is still 0, which shows that nothing behind quit is carried out;
    // keep that line last.
    const Case cases[] = {
        {"tabs and views", "tab Steuerwerte\nview 3d\nview 2d\ndump\nquit\nclick Nirgends\n", 0,
         "26000 SysTabControl32"},
        {"a missing control", "click Nirgends\n", 1, "no control \"Nirgends\""},
        {"a tab the type does not have", "tab Firstpunkt\n", 1, "no such tab"},
        {"a line that does not read", "tab \"Steuerwerte\n", 2, "a quote is not closed"},
        {"a save", "tab Steuerwerte\nsave\n", 0, "saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew in each pass, because the last script saves into its position and no row may
        // start from what another one left.
        const std::string position = Sample(dir, "hanger_h1.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// The refusal is checked from two sides: the status and message tell the user, and the comparison
// of the contents shows that the file was not touched. Either could hold without the other.
TEST(ZevhostEdit, AReadOnlyPositionIsNotSaved) {
    TempDir dir;
    const std::string position = Sample(dir, "hanger_h1.zvx");
    const std::string before = TempDir::Read(position);
    // Must succeed before the run, since with a writable file the save would go through and the
    // test would examine something else. The mode is set back right after the run, ahead of the
    // checks, so a failing check cannot leave a read-only file behind.
    ASSERT_EQ(::chmod(position.c_str(), 0444), 0);
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", "save\nquit\n")});
    ::chmod(position.c_str(), 0644);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("read-only; nothing was saved"), std::string::npos) << run.output;
    EXPECT_EQ(TempDir::Read(position), before);
}

// The script's single show must yield two pictures, the page and the preview, under the same
// number 001. The test does not create the folder "pics" itself, so the program has to make it.
TEST(ZevhostEdit, PicturesOfThePageAndThePreview) {
    TempDir dir;
    const std::string position = Sample(dir, "hanger_h1.zvx");
    const SRun run = Zevhost(
        dir, {"edit", position, dir.Write("s.txt", "tab Steuerwerte\nshow\n"), "--pictures", dir / "pics"});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* name : {"001-Steuerwerte.png", "001-preview.png"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(run.output.find(dir / "pics/" + std::string(name)), std::string::npos) << run.output;
        // A path named in the output proves nothing about the file, so the picture is opened and
        // read as well.
        PngPicture png(dir / "pics/" + std::string(name));
        EXPECT_TRUE(png.ok());
    }
}

// Reads one attribute of the "input" element from the file on disk, so it sees what a save stored
// and nothing a session merely held. The text is copied into a string before the document is
// closed.
std::string InputValue(const std::string& position, const char* name) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const std::string value = ZVDOM_GetString(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), name);
    ZVDOM_CloseDoc(doc);
    return value;
}

// The chosen code is followed along three ways that must agree: the calc inside the edit session,
// a separate calc of the saved file and, where the code is the sole change, a calc of a copy that
// got the code written straight into its input.
TEST(ZevhostEdit, ADesignCodeChosenOnTheSettingsPageIsTheOneTheSavedCopyCalculatesWith) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* code;
        const char* script;
        // Compared as stored text. The table pairs "1" and "0" for DIN 1052, and "2" and "1" for
        // DIN EN 1995 with the German annex, so a code saved with the annex of the other choice is
        // noticed.
        const char* norm;  // the code and annex as the position stores them
        const char* nad;
        bool codeOnly;  // the save changes nothing but the code: a copy given the code by hand calculates
                        // alike
    };
    // The scripts save before they calculate, so the session's result belongs to the same input
    // that the later runs read from the file. The composite rows also retype the fastener spacing,
    // which is a change beyond the code; therefore codeOnly is false there.
    const Case cases[] = {
        {"hanger_h1.zvx", "DIN 1052", "tab Steuerwerte\nclick \"DIN 1052\"\ntab Geometrie\nsave\ncalc\n", "1",
         "0", true},
        {"hanger_h1.zvx", "DIN EN 1995/NAD, Deutschland",
         "tab Steuerwerte\nclick \"DIN EN 1995/NAD\"\nchoose #26276 Deutschland\ntab Geometrie\nsave\ncalc\n",
         "2", "1", true},
        // the page offers bolts M 12 under another code: their spacing a1 = 5 d = 6 cm (Table 8.4)
        {"composite_q1.zvx", "DIN EN 1995/NAD, Deutschland",
         "tab Steuerwerte\nclick \"DIN EN 1995/NAD\"\nchoose \"Nationaler Anhang\" Deutschland\ntab "
         "Geometrie\n"
         "cell #26011 \"Abstand Verbindungsmittel\" 1 = 6\nsave\ncalc\n",
         "2", "1", false},
        {"composite_q1.zvx", "DIN 1052",
         "tab #1\nclick \"DIN 1052\"\ntab Geometrie\ncell #26011 \"Abstand Verbindungsmittel\" 1 = "
         "6\nsave\ncalc\n",
         "1", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + ": " + c.code);
        // The sample keeps its own name and is not edited; the session works on edited.zvx. The
        // copy made by hand further down has to start from this unedited state, or it would
        // inherit whatever the page wrote.
        const std::string original = Sample(dir, c.sample);
        const std::string edited = dir / "edited.zvx";
        // The same name is used again by the next row, so the copy must replace the file an
        // earlier pass left.
        std::filesystem::copy_file(original, edited, std::filesystem::copy_options::overwrite_existing);
        const SRun edit = Zevhost(dir, {"edit", edited, dir.Write("s.txt", c.script)});
        ASSERT_EQ(edit.status, 0) << edit.output;
        EXPECT_NE(edit.output.find("changed: input/@"), std::string::npos) << edit.output;
        const std::string norm = InputValue(edited, "Norm"), nad = InputValue(edited, "NAD");
        EXPECT_EQ(norm, c.norm);
        EXPECT_EQ(nad, c.nad);
        // A new process that knows nothing of the session. What the page chose but did not store
        // would be lost here and show up as a different governing line.
        const SRun saved = Zevhost(dir, {"calc", edited, "--no-doc"});
        ASSERT_EQ(saved.status, 0) << saved.output;
        // An empty line must not pass: the last check of the loop searches the session's output
        // for this text, and a search for an empty string succeeds anywhere.
        EXPECT_FALSE(GoverningLine(saved.output).empty()) << saved.output;
        // Writes the two stored values into the unedited sample through the document interface. If
        // both files then give the same governing line, choosing the code on the page has changed
        // nothing else that the result depends on.
        if (c.codeOnly) {
            const std::string byHand = dir / "by_hand.zvx";
            const ZVHANDLE doc = ZVDOM_OpenDoc(original);
            const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
            ZVDOM_SetString(input, "Norm", norm);
            ZVDOM_SetString(input, "NAD", nad);
            // Saved under another name, so the sample itself stays as it was.
            ASSERT_TRUE(ZVDOM_SaveDocAs(doc, byHand));
            ZVDOM_CloseDoc(doc);
            const SRun hand = Zevhost(dir, {"calc", byHand, "--no-doc"});
            ASSERT_EQ(hand.status, 0) << hand.output;
            EXPECT_EQ(GoverningLine(saved.output), GoverningLine(hand.output));
        }
        // and the edit's own calc said the same
        EXPECT_NE(edit.output.find(GoverningLine(saved.output)), std::string::npos) << edit.output;
    }
}

// The value of a key of an element below "input" ("" for the input itself).
std::string ElementValue(const std::string& position, const char* element, const char* key) {
    // A missing element gives the text "(no element)", which keeps it apart from an element that
    // is there but has an empty value. The load case rows below rely on this to show that a
    // deleted or never stored case has no element at all.
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    if (*element) e = ZVDOM_FindFirstChild(e, element);
    const std::string value = e ? ZVDOM_GetString(e, key) : std::string("(no element)");
    ZVDOM_CloseDoc(doc);
    return value;
}

// Edits in the grids of the connection pages, each script ending with save and calc: the saved
// values, and a calculation of the saved position.
TEST(ZevhostEdit, EditsInTheConnectionGridsAreSavedAndCalculate) {
    TempDir dir;
    // One stored value to look up after the session. An empty element name stands for the input
    // itself, where the number of load cases is kept.
    struct SExpect {
        const char* element;
        const char* key;
        const char* value;  // nullptr: any value but the sample's
    };
    struct Case {
        const char* name;
        const char* sample;
        const char* script;
        std::vector<SExpect> saved;
        const char* says;
    };
    // The third load row shows how the lines build on each other: the first case gets 12, the
    // second 5, then -8 in the first brings the box about the support force and is stored as 8;
    // deleting row 2 removes lasten_1 and leaves Anzahl at 1. An answer line stands ahead of the
    // line that brings its box, because the reply has to be ready by then.
    const Case cases[] = {
        {"the beam's height",
         "hanger_h1.zvx",
         "tab Geometrie\ncell #26009 Höhe 1 = 24\n",
         {{"balken_0", "h", "24"}},
         "changed: input/balken_0/@h"},
        {"a strap too short for its fasteners grows",
         "hanger_h1.zvx",
         "tab Geometrie\nanswer \"Die gewählte Anzahl parallel zur Faser\" OK\ncell #26011 Länge 1 = 10\n",
         {{"blech_0", "l", nullptr}},
         "in der Stahllasche nicht untergebracht"},
        {"too many along the grain: the number before comes back",
         "hanger_h1.zvx",
         "tab Steuerwerte\nanswer \"Die gewählte Vorschrift\" OK\nclick \"DIN 1052:1988\"\ntab Geometrie\n"
         "answer Mehr OK\n"
         "cell #26013 \"Anz. par. Faser\" 1 = 500\n",
         {{"Gruppe", "AnzF", "2"}},
         "Mehr als zwölf"},
        {"loads: appended, a support force turned, a case deleted",
         "hanger_h1.zvx",
         "tab Lasten\ncell #26025 1 4 = 12\ncell #26025 2 4 = 5\nanswer \"Die Auflagerkraft\" OK\n"
         "cell #26025 1 4 = -8\ncellmenu #26025 2 1 \"Lastfall löschen\"\n",
         {{"lasten_0", "Ab", "8"}, {"lasten_1", "Ab", "(no element)"}, {"", "Anzahl", "1"}},
         "Die Auflagerkraft muss größer Null sein!"},
        // the grid's empty new row is no load case: what is stored is what the grid shows
        {"loads appended in the last rows of the hanger",
         "hanger_h1.zvx",
         "tab Lasten\ncell #26025 1 4 = 40\ncell #26025 2 4 = 20\n",
         {{"lasten_0", "Ab", "40"},
          {"lasten_1", "Ab", "20"},
          {"lasten_2", "Ab", "(no element)"},
          {"", "Anzahl", "2"}},
         "load cases: 2"},
        {"a load appended in the last row of the splice plate",
         "splice_plate_h4.zvx",
         "tab Lasten\ncell #26029 2 N = 50\ncell #26029 3 N = 30\n",
         {{"lasten_1", "Nb", "50"},
          {"lasten_2", "Nb", "30"},
          {"lasten_3", "Nb", "(no element)"},
          {"", "Anzahl", "3"}},
         "load cases: 3"},
        {"the only load case stays",
         "hanger_h1.zvx",
         "tab Lasten\nanswer \"Dieser Lastfall\" OK\ncellmenu #26025 1 1 \"Lastfall löschen\"\n",
         {{"", "Anzahl", "1"}},
         "Dieser Lastfall kann nicht gelöscht werden."},
        {"a radius beyond the corner",
         "dowel_circle_h3.zvx",
         "tab Geometrie\nanswer \"Der gewählte Radius\" OK\ncell #26024 Radius 1 = 500\n",
         {{"Gruppe", "Radius", nullptr}},
         "Der gewählte Radius"},
        {"verification hides the design target",
         "dowel_circle_h3.zvx",
         "tab Steuerwerte\nclick Bemessung\nclick Nachweis\ndump\n",
         {},
         "26281 ComboBox \"Anzahl\" hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        // "save" and "calc" are added here and not written in the table, so each script has to end
        // with a line break, or its last line would run together with the save.
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.script) + "save\ncalc\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
        // The sample in the source folder, which no session writes to. It is the reference for the
        // rows that expect some other value than before, such as the strap that grows to a length
        // the table does not fix.
        const std::string sample = SourcePath(std::string("examples/") + c.sample);
        for (const SExpect& e : c.saved) {
            SCOPED_TRACE(std::string(e.element) + "/" + e.key);
            if (e.value) {
                EXPECT_EQ(ElementValue(position, e.element, e.key), e.value);
            } else {
                EXPECT_NE(ElementValue(position, e.element, e.key), ElementValue(sample, e.element, e.key));
            }
        }
        // The row about the single load case does have a stored value to check, but must change
        // nothing either, so it is picked out by its name. Whoever renames that row has to rename
        // it here too, or this check no longer covers it.
        if (c.saved.empty() || std::string(c.name) == "the only load case stays") {
            // nothing beyond what a save without the script writes
            EXPECT_EQ(ChangedBeyondASave(dir, c.sample, run), std::vector<std::string>{}) << run.output;
        }
    }
}

// An attribute of an element of the saved input, or of the input itself for "" ("" when
// absent); with `wall` from 1, of that "Wand" (or `item`) under the element.
std::string InputAttribute(const std::string& position, const char* element, const char* name, int wall = 0,
                           const char* item = "Wand") {
    // With wall 0 the attribute is read from the element itself. Otherwise the first item is wall
    // 1 and each further one is a step to the next sibling: wall 3 takes the first child and two
    // steps. When the items run out the handle becomes 0 and the walk stops.
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVHANDLE child = *element ? ZVDOM_FindFirstChild(input, element) : input;
    if (wall >= 1) {
        child = child ? ZVDOM_FindFirstChild(child, item) : 0;
        for (int i = 1; i < wall && child; ++i) child = ZVDOM_FindNextChild(child, item);
    }
    // A missing element, a missing item and an absent attribute all give the same empty text.
    // Tests use this to state that a load past the end was not stored; where the difference
    // matters, ElementValue tells them apart.
    const std::string value = child ? ZVDOM_GetString(child, name) : std::string();
    ZVDOM_CloseDoc(doc);
    return value;
}

// A text typed into a number cell never becomes 0: one that reads as no formula is refused at
// typing and the cell keeps its value; one naming a variable the sheet lacks is kept, and the
// calculation refuses the position naming the field in the page's words.
TEST(ZevhostEdit, TypedTextsInNumberCellsNeverBecomeZero) {
    // The file is read back after a save in each row, since the page may show a text while
    // something else gets stored. The refused inputs must leave the sample's 100, the accepted
    // ones their value.
    TempDir dir;
    struct Case {
        const char* name;
        const char* script;
        // Compared as text: 2*65 is stored as "130", "130,5" as "130.5" with a point and 2.5e+1 as
        // "25". The unknown variable is stored as "nan", which the calculation can recognise,
        // whereas a 0 would pass for a real load.
        const char* stored;  // Nb of the first load case after the save
        const char* says;
    };
    // The cell shows two decimals, so -0.004 would appear as -0.00 although it is not zero; it is
    // refused, as is 1e-310. The emptied cell is the one input here that may store 0, and its row
    // also dumps the page to show that 0.00 is visible.
    const Case cases[] = {
        {"a text that reads as no formula",
         "tab Lasten\nanswer \"Die Eingabe „1,2,3“\" OK\ncell #26029 1 N = \"1,2,3\"\nsave\ncalc\n", "100",
         "Die Eingabe „1,2,3“ ist weder Zahl noch Formel: Fehlerhaftes Zahlenformat"},
        {"a sign alone", "tab Lasten\nanswer \"Die Eingabe „#“\" OK\ncell #26029 1 N = #\nsave\ncalc\n",
         "100", "Die Eingabe „#“ ist weder Zahl noch Formel"},
        {"a variable the sheet does not define",
         "tab Lasten\ncell #26029 1 N = abc\nsave\nanswer \"Die Eingabeprüfung\" OK\ncalc\n", "nan",
         "Die Formel „abc“ (Lastfall 1, Balken, N) ergibt keinen Wert: 'abc' nicht definiert."},
        {"a formula that evaluates", "tab Lasten\ncell #26029 1 N = 2*65\nsave\ncalc\n", "130", "verdict: "},
        {"a decimal comma", "tab Lasten\ncell #26029 1 N = \"130,5\"\nsave\ncalc\n", "130.5", "verdict: "},
        {"a signed exponent", "tab Lasten\ncell #26029 1 N = 2.5e+1\nsave\ncalc\n", "25", "verdict: "},
        // a plus sign is taken as the sign of the number, as with the exponent
        {"a leading plus sign", "tab Lasten\ncell #26029 1 N = +120\nsave\ncalc\n", "120", "verdict: "},
        {"a plus sign before a formula", "tab Lasten\ncell #26029 1 N = \" +2*60\"\nsave\ncalc\n", "120",
         "verdict: "},
        // a number the cell would show as 0 is not taken for one that is 0
        {"a number below what the cell shows",
         "tab Lasten\nanswer \"Lastfall 1, N: Die Eingabe\" OK\ncell #26029 1 N = 1e-310\nsave\ncalc\n",
         "100", "Lastfall 1, N: Die Eingabe „1e-310“ ist nicht 0, wird aber als „0.00 kN“ gezeigt."},
        {"a number the cell rounds to 0",
         "tab Lasten\nanswer \"Lastfall 1, N: Die Eingabe\" OK\ncell #26029 1 N = -0.004\nsave\ncalc\n",
         "100", "Lastfall 1, N: Die Eingabe „-0.004“ ist nicht 0, wird aber als „-0.00 kN“ gezeigt."},
        // an emptied cell is 0, and shows 0
        {"an emptied cell", "tab Lasten\ncell #26029 1 N = \"\"\ndump\nsave\ncalc\n", "0",
         "row 1 \"1\" = \"N\": \"0.00 kN\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "splice_plate_h4.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        // Status 0 also holds for the rows with a refused input or a refused calculation: the
        // script had its answer ready for the box, so the session itself went on as written.
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(InputAttribute(position, "lasten_0", "Nb"), c.stored);
    }
}

TEST(ZevhostEdit, TheCompositeSectionsPagesEditWhatTheSavedCopyCalculates) {
    // Each session saves and then calculates, and the values are read from the file afterwards.
    // That ties the verdict to the stored section and not to something only the page knew.
    TempDir dir;
    struct Expected {
        const char* element;
        const char* name;
        const char* value;
    };
    struct Case {
        const char* name;
        const char* sample;
        const char* script;
        std::vector<Expected> saved;
        const char* says;
    };
    // In the row on the picked height the list entry that starts with 5 is stored as Typ 4, so the
    // stored number is one less than the one shown. In the first row lasten_2 is expected to give
    // an empty text, and lasten_0 must keep its moment of 10 while a second case is added.
    const Case cases[] = {
        {"a value in the last load row adds an entry",
         "composite_q1.zvx",
         "tab Lasten\ncell #26026 2 N = 12.5\nsave\ncalc\n",
         // the empty row the entry adds below it is no load case of the file
         {{"lasten_1", "N", "12.5"}, {"lasten_2", "N", ""}, {"lasten_0", "My", "10"}, {"", "Anzahl", "2"}},
         "verdict:"},
        {"the only load row is not deleted",
         "composite_q1.zvx",
         "tab Lasten\ncellmenu #26026 2 1 \"Lastfall löschen\"\nanswer \"Dieser Lastfall\" OK\n"
         "cellmenu #26026 1 1 \"Lastfall löschen\"\nsave\ncalc\n",
         {{"lasten_0", "My", "10"}, {"", "Anzahl", "1"}},
         "Dieser Lastfall kann nicht gelöscht werden. -> OK"},
        {"a picked height typed anew",
         "composite_q1.zvx",
         // the new section drops the nail: the page says which it takes now
         "tab Steuerwerte\nchoose #26062 \"5 Doppel-T unsymmetrisch\"\n"
         "answer \"Der gewählte Durchmesser der Verbindungsmittel\" OK\ntab Geometrie\npick 2d 506\n"
         // and the nails 6.0 mm it takes now need a1 = (5 + 7) d = 7.2 cm (Table 8.2)
         "cell #26011 Höhe 1 = 22\ncell #26011 \"Abstand Verbindungsmittel\" 1 = 7.2\nsave\ncalc\n",
         {{"Q2", "h", "22"}, {"Anschluss", "Typ", "4"}},
         "verdict:"},
        {"a Q2 span about z",
         "composite_q2.zvx",
         "tab Geometrie\ncell #26010 \"maßg. Stützweite z-z\" 1 = 3.5\ntab Ergebnisse\n"
         "tree #26010 \"Ergebnisse\\Lastfall 1\\Spannungen überlagert\"\nsave\ncalc\n",
         {{"Anschluss", "lz", "3.5"}},
         "verdict:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // The expected values include neighbours the script did not touch, such as the first load
        // case, so an edit that lands in the wrong row or wipes another one is noticed.
        for (const Expected& e : c.saved) {
            SCOPED_TRACE(std::string(e.element) + "/@" + e.name);
            EXPECT_EQ(InputAttribute(position, e.element, e.name), e.value);
        }
    }
}

// The script has no calc line: opening the results tab must be enough to bring the section values.
// The second text is searched on its own because it stands further inside the same field, behind
// the heading.
TEST(ZevhostEdit, TheCompositeResultsTabShowsTheSectionValues) {
    TempDir dir;
    for (const char* sample : {"composite_q1.zvx", "composite_q2.zvx"}) {
        SCOPED_TRACE(sample);
        const std::string position = Sample(dir, sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Ergebnisse\ndump\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("3272 Edit \"Netto-Querschnittwerte:"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("ef. An = "), std::string::npos) << run.output;
    }
}

// An attribute of wall `wall` (from 1) of the saved storey ("" when absent).
std::string WallAttribute(const std::string& position, int wall, const char* name) {
    // Walls are counted from 1. A 0 would not fail but read the enclosing "Waende" element
    // instead.
    return InputAttribute(position, "Waende", name, wall);
}

// Checks the count of walls and the start of one of them, because the count alone would not show
// whether the right wall was drawn or removed.
TEST(ZevhostEdit, AWallDrawnIntoTheStoreyWithTheMouseIsSavedAndCalculated) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* script;
        const char* walls;  // the saved count
        int wall;           // a wall whose start is checked
        const char* xA;
        const char* yA;
        const char* says;
    };
    // The clicks are in centimetres and the file holds metres: 11 and 19 snap to 10 and 20 on the
    // raster and are saved as 0.1 and 0.2. In the deletion rows wall 2 starts at 5 / 0 as long as
    // it exists; after the deletion another wall is second, starting at 0 / 6, so the numbering
    // closes up.
    const Case cases[] = {
        // points more than a pixel (about 1 cm) clear of the 5 cm raster's halves
        {"a new wall on the raster",
         "tab Geschoss\nview 2d\nclick \"Wand eingeben\"\nclick2d 11 19\nclick2d 411 "
         "19\nsave\ncalc\n",
         "7", 7, "0.1", "0.2", "verdict:"},
        {"a deletion answered no keeps the wall",
         "tab Geschoss\nview 2d\nclick \"Wand löschen\"\nanswer \"Sind sie sicher\" Nein\npick 2d "
         "102\nsave\n",
         "6", 2, "5", "0", "-> Nein"},
        {"a deletion answered yes removes it",
         "tab Geschoss\nview 2d\nclick \"Wand löschen\"\nanswer \"Sind sie sicher\" Ja\npick 2d "
         "102\nsave\ncalc\n",
         "5", 2, "0", "6", "verdict:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "storey_t2.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(InputValue(position, "Anzahl"), c.walls);
        EXPECT_EQ(WallAttribute(position, c.wall, "xA"), c.xA);
        EXPECT_EQ(WallAttribute(position, c.wall, "yA"), c.yA);
    }
}

// Six walls' values of the saved storey, joined by blanks.
std::string WallAttributes(const std::string& position, const char* name) {
    // The number of walls is fixed to that of the storey sample. An absent value adds nothing
    // between the blanks, so a text of five blanks means six walls without that value, and "2, 3"
    // followed by five blanks means that wall 1 alone has one.
    std::string values;
    for (int wall = 1; wall <= 6; ++wall)
        values += (wall > 1 ? " " : "") + WallAttribute(position, wall, name);
    return values;
}

TEST(ZevhostEdit, TheStoreysConstructionPagesEditTheWallsAndTheSavedCopyCalculates) {
    // The rows mix sessions that save with sessions that stop at a locked cell or button. The
    // latter end with status 1 before anything is stored, so their expected values are those of
    // the unedited sample.
    TempDir dir;
    // a wall of 125 cm: the rib page gives it one middle rib 62.5 cm in; of 62.5 cm, none
    const std::string shortWall = "tab Geschoss\ncell #26014 1 3 = 1,25\ntab Rippen\n";
    // Sets the rib depth of all six walls to 0 and then opens the fastener page, which reports
    // this in a box; its answer must therefore stand ahead of the tab line. Shared by two rows:
    // with a save the six diameters become 0, without one the file keeps its 16.
    const std::string noDepths =
        "tab Geschoss\ncell #26014 1 5 = 0\ncell #26014 2 5 = 0\ncell #26014 3 5 = 0\ncell #26014 4 5 = 0\n"
        "cell #26014 5 5 = 0\ncell #26014 6 5 = 0\nanswer \"Es wurden im Kapitel Geschoss\" OK\n"
        "tab Verbindungsmittel\n";
    struct Case {
        const char* name;
        std::string script;
        int status;
        const char* says;
        const char* key;  // a wall value of the saved copy
        const char* values;
    };
    // In the row on the rib count, 125 cm hold two fields of 62.5 cm and so one middle rib; a
    // count of 2 is turned down. The stored counts are still 0, since a layout that was derived
    // from the length is not written as if someone had chosen it.
    const Case cases[] = {
        {"an also-for list copies the first wall's rib material",
         "tab Materialien\ncellchoose #26019 1 1 \"NH C 30\"\ncell #26019 1 7 = \"2, 3\"\nsave\ncalc\n", 0,
         "verdict:", "AuchAuf", "2, 3     "},
        {"a wall beyond the storey is refused and copies nothing",
         "tab Materialien\ncellchoose #26019 1 1 \"NH C 30\"\nanswer \"Nr. 1, Wände Nr.\" OK\n"
         "cell #26019 1 7 = 9\nsave\ncalc\n",
         0, "nennt eine Wand, die es nicht gibt", "AuchAuf", "     "},
        {"one-sided planking closes the second planking",
         "tab Materialien\ncellchoose #26019 1 2 einseitig\ncellchoose #26019 1 5 \"OSB/4\"\n", 1,
         "the cell is read-only", "zwei", "1 1 1 1 1 1"},
        {"a new planking material keeps the thickness it offers",
         // OSB/4 offers the 15 mm the wall had from OSB/3, which stays unstored as read; the
         // other walls chose no thickness and keep theirs as stored
         "tab Materialien\ncellchoose #26019 2 3 \"OSB/4\"\nsave\ncalc\n", 0, "verdict:", "Dicke1",
         "0 0 0 0 0 0"},
        {"a rib count that does not fit keeps the previous one",
         // the derived layouts a look shows are saved as read
         shortWall + "answer \"Die Tafelbreite ist zu klein\" OK\ncell #26016 1 2 = 2\nsave\ncalc\n", 0,
         "-> OK", "MRip", "0 0 0 0 0 0"},
        {"a wall as long as its first field has no middle-rib spacing",
         "tab Geschoss\ncell #26014 1 3 = 0,625\ntab Rippen\ntab Verbindungsmittel\ncell #26020 1 8 = 20\n",
         1, "the cell is read-only", "eM", "15 15 15 15 15 15"},
        {"a middle-rib spacing where there are middle fields",
         "tab Rippen\ntab Verbindungsmittel\ncell #26020 2 8 = 20\nsave\ncalc\n", 0, "verdict:", "eM",
         "15 20 15 15 15 15"},
        {"no rib depth offers no diameter", noDepths + "save\ncalc\n", 0, "not calculated", "t",
         "0 0 0 0 0 0"},
        {"and leaves the page's buttons disabled", noDepths + "click \"Alle wie Wand 1\"\n", 1,
         "the control is disabled", "t", "16 16 16 16 16 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "storey_t2.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // All six walls are compared in one text, so a change that spreads to a wall it was not
        // meant for fails the row as well.
        EXPECT_EQ(WallAttributes(position, c.key), c.values);
    }
}

TEST(ZevhostEdit, AnAlsoForListGivesTheListedWallsTheRowsMaterials) {
    TempDir dir;
    const std::string position = Sample(dir, "storey_t2.zvx");
    // the storey writes each wall's panel position beside itself
    std::string text;
    {
        // The stream lives in its own block so that it is closed before the same file is opened
        // for writing below.
        std::ifstream in(position);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = text.find("SaveAs=\"0\"");
    // The edit works on the text of the file, so it depends on how the sample spells this
    // attribute. If the sample is ever saved with another value, the test has to stop here and not
    // go on without the wall files.
    ASSERT_NE(at, std::string::npos);
    // Ten characters are replaced by ten, the attribute name and its quoted digit, so the rest of
    // the text keeps its place.
    text.replace(at, 10, "SaveAs=\"1\"");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the program opens it.
    std::ofstream(position) << text;
    // The second save is needed: the first one stores the input, calc then produces the results,
    // and the wall positions written from them stay only when a later save takes those results up.
    const SRun run =
        Zevhost(dir, {"edit", position,
                      dir.Write("s.txt",
                                "tab Materialien\ncellchoose #26019 1 1 \"NH C 30\"\ncellchoose #26019 1 3 "
                                "\"OSB/4\"\ncell #26019 1 7 = \"2, 3\"\nsave\ncalc\nsave\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
    // The codes are read from wall 1 and not written down here, so the test asks whether the walls
    // agree and does not depend on the number a material has in the list.
    const std::string rib = WallAttribute(position, 1, "ArtR"), board = WallAttribute(position, 1, "ArtB1");
    // Without this the next comparison could pass though nothing was chosen, because 5 is the rib
    // material the unlisted walls still have.
    EXPECT_NE(rib, "5");
    EXPECT_EQ(WallAttributes(position, "ArtR"), rib + " " + rib + " " + rib + " 5 5 5");
    EXPECT_EQ(WallAttributes(position, "ArtB1"), board + " " + board + " " + board + " 2 2 2");
    // the walls' panel positions follow them, saved with the storey's results
    for (const int wall : {1, 2, 3, 4}) {
        SCOPED_TRACE(wall);
        const std::string panel = dir / ("storey_t2_Wand" + std::to_string(wall) + ".zvx");
        ASSERT_TRUE(std::filesystem::exists(panel));
        // Wall 4 is the counter-check: it is not in the list "2, 3", so its panel position must
        // still carry the old materials 5 and 2.
        EXPECT_EQ(InputAttribute(panel, "Tafel", "RMat"), wall <= 3 ? rib : "5");
        EXPECT_EQ(InputAttribute(panel, "Tafel", "BMat1"), wall <= 3 ? board : "2");
    }
}

TEST(ZevhostEdit, AWallPanelPlankedOnOneSideWithItsSpacingCorrected) {
    // The typed 30 cm are more than the rules for the fastener allow. The page must announce the
    // correction and the file must hold the corrected 15, not the typed number; the answer line
    // comes first because the box appears while the cell is being set.
    TempDir dir;
    const std::string position = Sample(dir, "wall_panel.zvx");
    const SRun run = Zevhost(dir, {"edit", position,
                                   dir.Write("s.txt",
                                             "tab Steuerwerte\nclick einseitig\ntab Geometrie\n"
                                             "answer \"Die vorgeschriebenen\" OK\n"
                                             "cell #26018 \"Abstand an Randrippen\" 1 = 30\nsave\ncalc\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Die Werte werden korrigiert"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
    EXPECT_EQ(InputAttribute(position, "Tafel", "Seiten"), "0");
    // nails in OSB: at most 15 cm apart
    EXPECT_EQ(InputAttribute(position, "Tafel", "AbstandR"), "15");
}

// The panel loads of the saved storey: their count and the last one's attribute.
std::pair<int, std::string> PanelLoads(const std::string& position, const char* name) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    int count = 0;
    std::string last;
    // The count goes up in the loop header and the value is overwritten at each load, so after the
    // loop it belongs to the last one. Without loads the result is 0 and an empty text.
    for (ZVHANDLE l = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "Lasten"), "last"); l;
         l = ZVDOM_FindNextChild(l, "last"), ++count)
        last = ZVDOM_GetString(l, name);
    ZVDOM_CloseDoc(doc);
    return {count, last};
}

TEST(ZevhostEdit, TheStoreysSettingsLoadsAndWallSwitchesAreSavedAndCalculated) {
    TempDir dir;
    struct Expected {
        const char* element;
        const char* name;
        // From 1 a wall of that number; 0 reads the attribute of the element itself, as the
        // settings of the input need it.
        int wall;
        const char* value;
    };
    struct Case {
        const char* name;
        const char* script;
        std::vector<Expected> saved;
        int loadsAdded;
    };
    // The lines between modal and ok describe what happens inside the dialog and stand ahead of
    // the click that opens it, in the same way as an answer. Wall 1 is checked along with wall 2
    // to show that the switch reached one wall and not both.
    const Case cases[] = {
        {"a code with its annex and the wall files",
         "tab Steuerwerte\nclick \"DIN EN 1995/NAD\"\ncheck \"ZV-ZIDO/T1-Dateien erstellen\" on\nsave\n",
         {{"", "Norm", 0, "2"}, {"", "NAD", 0, "1"}, {"", "SaveAs", 0, "1"}},
         0},
        {"a panel load typed into the empty row",
         // the new load takes the action of the load above: its load case goes with that action
         "tab \"Tafelbezogene Lasten\"\ncell #26023 13 P = 7,5\ncell #26023 13 Lastfälle = 2\nsave\ncalc\n",
         {},
         1},
        {"wall 2 switched off from the results page",
         "tab Ergebnisse\nmodal #26010\ncellcheck #26009 \"Wand 2\" 1 off\nok\n"
         "click \"Wände aktivieren/deaktivieren\"\nsave\ncalc\n",
         {{"Waende", "aktiv", 2, "0"}, {"Waende", "aktiv", 1, "1"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "storey_t2.zvx");
        // Counted before the session, so the check speaks of loads added and not of a total. The
        // typed row number 13, however, has to be the empty row of the sample and must follow if
        // the sample gets more loads.
        const int loads = PanelLoads(position, "qa").first;
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        // The script for the settings does not calculate, so there is no verdict to look for in
        // its output.
        if (std::string(c.script).find("calc") != std::string::npos) {
            EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
        }
        for (const Expected& e : c.saved)
            EXPECT_EQ(InputAttribute(position, e.element, e.name, e.wall), e.value) << e.name;
        const auto [count, qa] = PanelLoads(position, "qa");
        // Checked in all rows: where nothing is to be added, this shows that changing the settings
        // or switching a wall off leaves the panel loads alone.
        EXPECT_EQ(count, loads + c.loadsAdded);
        if (c.loadsAdded) {
            EXPECT_EQ(qa, "7.5");
        }
    }
}

// Follows the material through four places: the dialog that sets it, the wall's stored codes, the
// calculation and the printed document. Each of them could lose it without the others showing it.
TEST(ZevhostEdit, ASolidWallGetsItsMaterialAndTheSavedStoreyCalculatesAndNamesIt) {
    TempDir dir;
    // wall 1 made solid: its two panel loads go once the question is answered
    const std::string solid =
        "tab Geschoss\ncellcheck #26014 1 6 on\nanswer \"Die auf diese Wand aufgebrachten Lasten\" Ja\n"
        "modal #26036\n";
    // Closes the block that began with modal; only then comes the button that opens the dialog.
    // The rows put their choices between these two pieces, so the order of solid, choices and
    // define must stay.
    const std::string define = "ok\ncellbutton #26014 1 7\nsave\ncalc\n";
    struct Case {
        const char* name;
        std::string script;
        const char* kind;  // MassivArt, MassivMat, MassivMor, MassivSfk as saved
        const char* material;
        const char* mortar;
        const char* stone;
        const char* modulus;   // the start of the saved EModul
        const char* document;  // the material as the document names it
    };
    // The choices made in the dialog are stored as list numbers. Concrete has neither mortar nor
    // stone class and stores 0 for both. The document texts are RTF, where \'b2 is the raised 2 of
    // N/mm².
    const Case cases[] = {
        {"masonry of calcium silicate units",
         solid +
             "cellchoose #26094 Materialart 1 Mauerwerk\n"
             "cellchoose #26094 Material 1 \"Kalksandsteine, Gruppe 1\"\n"
             "cellchoose #26094 Mörtelgruppe 1 M10\n"
             "cellchoose #26094 Steinfestigkeitsklasse 1 \"12 N/mm²\"\n" +
             define,
         // E = 1000 * 0.55 * 12^0.7 * 10^0.3
         "0", "2", "2", "4", "6248.69", "\\ql Mauerwerk, Kalksandsteine, Gruppe 1, M10, 12 N/mm\\'b2"},
        {"normal concrete",
         solid +
             "cellchoose #26094 Materialart 1 Normalbeton\n"
             "cellchoose #26094 Festigkeitsklassen 1 \"C30/37\"\n" +
             define,
         "1", "2", "0", "0", "33000", "\\ql Normalbeton C30/37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "storey_t2.zvx");
        const int loads = PanelLoads(position, "qa").first;
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        // Shows that the prepared dialog was really opened and accepted. Had it not come up, the
        // choices would have gone nowhere and the later checks would fail with less to go by.
        EXPECT_NE(run.output.find("dialog CT2MassivDlg #26036 closed with OK"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("verdict: verified"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Kein Material für Massivwand definiert."), std::string::npos)
            << run.output;
        const std::pair<const char*, const char*> saved[] = {
            {"Massiv", "1"},           {"MassivDef", "1"},      {"MassivArt", c.kind},
            {"MassivMat", c.material}, {"MassivMor", c.mortar}, {"MassivSfk", c.stone}};
        for (const auto& [name, value] : saved) EXPECT_EQ(WallAttribute(position, 1, name), value) << name;
        // The search may match at position 0 alone, so the stored number has to begin with the
        // expected digits while the ones behind them stay open. For masonry that is 6248.69, the
        // rounded end of the formula in the table.
        EXPECT_EQ(WallAttribute(position, 1, "EModul").rfind(c.modulus, 0), 0u)
            << WallAttribute(position, 1, "EModul");
        // Compared with the count before the session: the two loads on wall 1 are gone and those
        // of the other walls are still there.
        EXPECT_EQ(PanelLoads(position, "qa").first, loads - 2);
        // the saved copy calculates on its own and its document names the material
        const SRun calc = Zevhost(dir, {"calc", position});
        ASSERT_EQ(calc.status, 0) << calc.output;
        // A wall without a usable stiffness could still end in a status of 0, so the governing
        // line is searched for a value that is not a number.
        EXPECT_EQ(GoverningLine(calc.output).find("nan"), std::string::npos) << calc.output;
        std::ifstream rtf(dir / "storey_t2.rtf");
        const std::string document{std::istreambuf_iterator<char>(rtf), std::istreambuf_iterator<char>()};
        EXPECT_NE(document.find("Massivw\\'e4nde:"), std::string::npos);
        EXPECT_NE(document.find(c.document), std::string::npos);
    }
}

TEST(ZevhostEdit, ScrewsOnAGypsumBoardOfTheWallPanelAreAtMostTwentyCentimetresApart) {
    // The lines build on each other: the code must be chosen before the board, and the board
    // before the fastener. Two different boxes come up on the way, and each has its answer placed
    // ahead of the line that brings it. The typed 25 cm must be stored as 20.
    TempDir dir;
    const std::string position = Sample(dir, "wall_panel.zvx");
    // gypsum boards are planking of the German annex; screws of 60 d > 20 cm: 20 cm at most
    const SRun run = Zevhost(
        dir, {"edit", position,
              dir.Write(
                  "s.txt",
                  "tab Steuerwerte\nclick \"DIN EN 1995/NAD\"\ntab Geometrie\n"
                  "cellchoose #26018 \"Material Seite 1\" 1 \"Gipskartonplatte Typ A\"\n"
                  "answer \"Die gewählte Beplankung\" OK\ncellchoose #26018 \"Verb.-mitteltyp\" 1 Schrauben\n"
                  "answer \"Die vorgeschriebenen\" OK\n"
                  "cell #26018 \"Abstand an Randrippen\" 1 = 25\nsave\ncalc\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Die Werte werden korrigiert"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
    EXPECT_EQ(InputAttribute(position, "Tafel", "AbstandR"), "20");
    EXPECT_EQ(InputAttribute(position, "", "NAD"), "1");
}

// An attribute of load `load` (from 1) of the saved wall panel ("" when absent).
std::string PanelLoad(const std::string& position, int load, const char* name) {
    // Loads are kept as "last" items under "Lasten", where InputAttribute would otherwise look for
    // walls. A number past the last load gives an empty text, which the row on the deleted load
    // uses.
    return InputAttribute(position, "Lasten", name, load, "last");
}

TEST(ZevhostEdit, TheWallPanelsLoadsAndResultsAreEditedAndTheSavedCopyCalculates) {
    TempDir dir;
    struct Expected {
        int load;
        const char* name;
        const char* value;
    };
    struct Case {
        const char* name;
        const char* script;
        std::vector<Expected> saved;
        const char* says;
    };
    // The sample has five loads, the wind load being the fifth. Row 6 is therefore the empty last
    // row, and the first case checks that load 5 keeps its text. Deleting row 2 moves the wind
    // load from 5 to 4 and leaves nothing at 5. Typed commas are stored as points, 3,5 as 3.5.
    const Case cases[] = {
        {"a horizontal point load typed into the last row",
         "tab Lasten\ncell #16006 6 P = 3,5\ncell #16006 6 Lasttext = \"Neue Last\"\n"
         "cell #16006 6 \"Lastfälle\" = 3\ncellchoose #16006 6 Typ Einzellast\n"
         "cellchoose #16006 6 Richtung X-Richtung\nsave\ncalc\n",
         {{6, "Text", "Neue Last"},
          {6, "art", "3"},
          {6, "Richtung", "1"},
          {6, "qa", "3.5"},
          {6, "Lastfall", "3"},
          {6, "einwirkung", "3"},
          {5, "Text", "Winddruck auf die Wand"}},
         "verdict:"},
        {"a deleted load",
         "tab Lasten\ncellmenu #16006 2 3 \"Last löschen\"\nsave\ncalc\n",
         {{2, "Text", "Nutzlast Decke"}, {4, "Text", "Winddruck auf die Wand"}, {5, "Text", ""}},
         "verdict:"},
        {"a point load acting vertically has its position",
         "tab Lasten\ncellchoose #16006 4 Richtung Z-Richtung\ncell #16006 4 dx = 0,5\nsave\n",
         {{4, "art", "3"}, {4, "Richtung", "2"}, {4, "Laenge", "0.5"}},
         "saved"},
        {"the results of a combination and of a check",
         "tab Ergebnisse\ntree #26010 \"Ergebnisse\\Kollektiv 1\"\n"
         "tree #26010 \"Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen\"\nsave\ncalc\n",
         {{1, "Text", "Eigengewicht"}},
         "verdict:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "wall_panel.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        for (const Expected& e : c.saved) {
            SCOPED_TRACE(std::to_string(e.load) + "/@" + e.name);
            EXPECT_EQ(PanelLoad(position, e.load, e.name), e.value);
        }
    }
}

// Two shows in one session: the number in the file name goes up with each show, and the page and
// its preview share it. The second one is taken after a result was chosen in the tree, so that the
// results page has something selected to draw.
TEST(ZevhostEdit, PicturesOfTheWallPanelsLoadAndResultsPages) {
    TempDir dir;
    const std::string position = Sample(dir, "wall_panel.zvx");
    const SRun run = Zevhost(
        dir, {"edit", position,
              dir.Write("s.txt",
                        "tab Lasten\nshow\ntab Ergebnisse\n"
                        "tree #26010 \"Ergebnisse\\Extremale Ergebnisse\\Beplankung vertikal\"\nshow\n"),
              "--pictures", dir / "pics"});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* name : {"001-Lasten.png", "001-preview.png", "002-Ergebnisse.png", "002-preview.png"}) {
        SCOPED_TRACE(name);
        PngPicture png(dir / "pics/" + std::string(name));
        EXPECT_TRUE(png.ok());
    }
}

// The results element of a saved position (none: 0); its document stays open in `doc`.
ZVHANDLE ResultElement(ZVHANDLE doc) {
    // Positions name this element either "result" or "results", so the second name is tried when
    // the first is not found. The handle belongs to the open document and must not be used after
    // that is closed.
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    return result ? result : ZVDOM_FindFirstChild(root, "results");
}

// A mark put into the stored results survives only where they were not calculated anew.
TEST(ZevhostEdit, TheResultsTabWithUnchangedInputShowsTheStoredResultsWithoutCalculating) {
    // Whether a calculation ran cannot be told from the numbers, as the same input gives the same
    // results. The test therefore writes an attribute of its own into the stored results: it stays
    // when they are kept and goes when they are replaced.
    TempDir dir;
    struct Case {
        const char* sample;
        const char* change;  // a script line that changes the input
        const char* shows;   // in the dump of the results page
    };
    const Case cases[] = {
        {"composite_q1.zvx", "tab Lasten\ncell #26026 1 N = 12.5\n", "ef. An = "},
        {"wall_panel.zvx", "tab Lasten\ncell #16006 2 P = 7\n", "26010 SysTreeView32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string position = Sample(dir, c.sample);
        // Opening the results tab calculates, and the save stores the results, so that there is an
        // element to put the mark on.
        ASSERT_EQ(Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Ergebnisse\nsave\n")}).status, 0);
        const auto mark = [&] {
            const ZVHANDLE doc = ZVDOM_OpenDoc(position);
            const ZVHANDLE result = ResultElement(doc);
            EXPECT_NE(result, 0u);
            ZVDOM_SetString(result, "mark", "stored");
            EXPECT_TRUE(ZVDOM_SaveDoc(doc));
            ZVDOM_CloseDoc(doc);
        };
        const auto marked = [&] {
            const ZVHANDLE doc = ZVDOM_OpenDoc(position);
            const ZVHANDLE result = ResultElement(doc);
            // A missing results element is reported as a failure of its own below; otherwise it
            // would look just like results that were calculated anew.
            const bool there = result != 0 && ZVDOM_DoesAttributeExist(result, "mark");
            EXPECT_NE(result, 0u);
            ZVDOM_CloseDoc(doc);
            return there;
        };
        mark();
        // Leaves for another tab and comes back without typing, then saves. The mark must survive
        // both the showing of the page and the save.
        const SRun shown = Zevhost(
            dir, {"edit", position, dir.Write("s.txt", "tab Geometrie\ntab Ergebnisse\ndump\nsave\n")});
        ASSERT_EQ(shown.status, 0) << shown.output;
        EXPECT_NE(shown.output.find(c.shows), std::string::npos) << shown.output;
        EXPECT_TRUE(marked()) << shown.output;
        // a changed input is calculated anew
        const SRun changed = Zevhost(
            dir, {"edit", position, dir.Write("s.txt", std::string(c.change) + "tab Ergebnisse\nsave\n")});
        ASSERT_EQ(changed.status, 0) << changed.output;
        EXPECT_FALSE(marked()) << changed.output;
    }
}

}  // namespace

namespace {

// The grid and the value column a dump names a row by: the id of the grid whose rows list the
// title, and the first column title of the row's line ("" for a grid of one value column).
struct SDumpedRow {
    std::string grid;
    std::string column;
    // The text as shown, with its unit, such as "42.0 cm".
    std::string value;
};

// Returns the first row with this title. The dump prints a grid's line ahead of its rows, so the
// last grid id seen is the one the row belongs to.
std::optional<SDumpedRow> RowOfDump(const std::string& dump, const std::string& title) {
    std::istringstream lines(dump);
    std::string grid;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const std::string text = line.substr(start);
        if (text.find(" MFCGridCtrl ") != std::string::npos) grid = text.substr(0, text.find(' '));
        if (text.rfind("row ", 0) != 0) continue;
        const std::size_t open = text.find('"');
        const std::string named = "\"" + title + "\" = ";
        // The closing quote and the equals sign are part of the comparison, so a title that merely
        // begins with the wanted words does not match.
        if (text.compare(open, named.size(), named) != 0) continue;
        std::string rest = text.substr(open + named.size());
        SDumpedRow row{grid, "", ""};
        // Tells a row of several columns from one of a single value. In "N": "-50.00 kN" the colon
        // between two quoted texts comes before any two texts separated by a blank, so N is the
        // column and the value starts at the next quote. A line like "42.0 cm" has no such colon
        // and keeps an empty column.
        if (rest.size() > 1 && rest.find("\": \"") != std::string::npos &&
            rest.find("\": \"") < rest.find("\" \"")) {
            row.column = rest.substr(1, rest.find("\": ") - 1);
            rest = rest.substr(rest.find("\": ") + 3);
        }
        row.value = rest.substr(1, rest.find('"', 1) - 1);
        return row;
    }
    return std::nullopt;
}

// The first session merely looks; the grid id, row title and column it finds are then used to
// build the cell line of the second. This proves that what a dump prints is enough to address a
// cell, without ids known beforehand.
TEST(ZevhostEdit, AScriptFindsTheCellsItTypesIntoByTheRowTitlesOfDump) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* tab;
        const char* row;  // as the page shows it
        const char* typed;
        const char* shown;  // the cell's text afterwards
    };
    const Case cases[] = {
        {"hanger_h1.zvx", "Geometrie", "Höhe", "42", "42.0 cm"},
        {"splice_plate_h4.zvx", "Lasten", "2", "-70", "-70.00 kN"},
        {"composite_q1.zvx", "Geometrie", "Abstand Verbindungsmittel", "6", "6.0 cm"},
        {"wall_panel.zvx", "Geometrie", "Abstand an Mittelrippen", "12,5", "12.5 cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string position = Sample(dir, c.sample);
        const std::string tab = std::string("tab ") + c.tab + "\n";
        const SRun before = Zevhost(dir, {"edit", position, dir.Write("s.txt", tab + "dump\n")});
        ASSERT_EQ(before.status, 0) << before.output;
        const std::optional<SDumpedRow> row = RowOfDump(before.output, c.row);
        ASSERT_TRUE(row) << before.output;
        ASSERT_FALSE(row->grid.empty()) << before.output;
        // a grid of one value column has no column titles: its values are column 1
        const std::string column = row->column.empty() ? "1" : "\"" + row->column + "\"";
        const SRun after =
            Zevhost(dir, {"edit", position,
                          dir.Write("s.txt", tab + "cell #" + row->grid + " \"" + c.row + "\" " + column +
                                                 " = " + c.typed + "\ndump\nsave\n")});
        ASSERT_EQ(after.status, 0) << after.output;
        // The output repeats the script's lines behind "> ", so the search starts at the second
        // session's dump and cannot pick up a row printed before it.
        const std::optional<SDumpedRow> changed =
            RowOfDump(after.output.substr(after.output.find("> dump")), c.row);
        ASSERT_TRUE(changed) << after.output;
        // The page shows its own form of the typed text: 12,5 appears as "12.5 cm" and -70 as
        // "-70.00 kN".
        EXPECT_EQ(changed->value, c.shown) << after.output;
        EXPECT_NE(after.output.find("changed: "), std::string::npos) << after.output;
    }
}

TEST(ZevhostEdit, ALoadCaseIsAddedInTheLastRowAndDeletedByItsMenuAsTheReadmeSays) {
    TempDir dir;
    const std::string position = Sample(dir, "splice_plate_h4.zvx");
    const SRun run = Zevhost(dir, {"edit", position,
                                   dir.Write("s.txt",
                                             "tab Lasten\ncell #26029 2 N = -50\ndump\n"
                                             "cellmenu #26029 3 1 \"Lastfall löschen\"\ndump\nquit\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t first = run.output.find("> dump"), second = run.output.find("> dump", first + 1);
    // Covers both searches: had the first found nothing, its result plus one would wrap round to
    // 0, and the second search from the start would find nothing either.
    ASSERT_NE(second, std::string::npos) << run.output;
    // The output is cut at the second dump, so that a row found in one part cannot stand in for a
    // row missing from the other.
    const std::string added = run.output.substr(first, second - first), deleted = run.output.substr(second);
    // typed into the last row: a row for the next case appears below it
    EXPECT_NE(added.find("row 2 \"2\" = \"N\": \"-50.00 kN\""), std::string::npos) << run.output;
    // Matched without a value, since the new row is there to be filled and its contents do not
    // matter here.
    EXPECT_NE(added.find("row 3 \"3\" = \"N\":"), std::string::npos) << run.output;
    EXPECT_NE(added.find("column groups: \"Balken\""), std::string::npos) << run.output;
    // its menu deletes it again
    EXPECT_EQ(deleted.find("row 3 "), std::string::npos) << run.output;
    // The menu was called on row 3, so the typed case in row 2 must still be there with its value.
    EXPECT_NE(deleted.find("row 2 \"2\" = \"N\": \"-50.00 kN\""), std::string::npos) << run.output;
    // The script ends with quit and no save, so the load case left in row 2 must be announced as
    // lost.
    EXPECT_NE(deleted.find("note: the changes made since the last save are not saved"), std::string::npos)
        << run.output;
}

// `quit` warns of what a save would store and does not: a value typed as the cell holds it
// leaves the position as read (Enter opens the next cell's editor, which holds nothing new).
TEST(ZevhostEdit, QuitWarnsOnlyOfAValueThatChanged) {
    struct Case {
        const char* sample;
        const char* lines;
        bool warned;
    };
    // The rows come in pairs on the same cell: 14 and 100 are what the sample holds, 15 and 101
    // are not. A change of the sample's width or load has to be followed here, or the unwarned
    // rows would turn into real edits.
    const Case cases[] = {
        {"splice_plate_h4.zvx", "tab Geometrie\ncell #26012 Breite 1 = 14\n", false},
        {"splice_plate_h4.zvx", "tab Geometrie\ncell #26012 Breite 1 = 15\n", true},
        {"splice_plate_h4.zvx", "tab Lasten\ncell #26029 1 N = 100\n", false},
        {"splice_plate_h4.zvx", "tab Lasten\ncell #26029 1 N = 101\n", true},
        {"roof_h8.zvx", "tab Firstpunkt\nclick Sparren\ncell #26065 Höhe 1 = 20\n", false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string position = Sample(dir, c.sample);
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.lines) + "quit\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        // Compares presence with expectation in both directions, so a warning that is missing
        // fails as much as one too many.
        EXPECT_EQ(
            run.output.find("note: the changes made since the last save are not saved") != std::string::npos,
            c.warned)
            << run.output;
    }
}

}  // namespace
