// `zevhost edit` on the member positions' pages as a person uses them: loads typed as formulas
// the sheet cannot evaluate yet, the output control buttons of the settings pages and the
// deflection limits of the code control values.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace {

// The element `path` of the saved input ("Lasten/last" takes the first "last" under "Lasten"),
// its `index`-th (from 1) of that name; 0 when absent.
ZVHANDLE InputElement(ZVHANDLE input, const std::vector<const char*>& path, int index) {
    ZVHANDLE element = input;
    for (std::size_t i = 0; i < path.size() && element; ++i) {
        element = ZVDOM_FindFirstChild(element, path[i]);
        if (i + 1 == path.size())
            for (int k = 1; k < index && element; ++k) element = ZVDOM_FindNextChild(element, path[i]);
    }
    return element;
}

// An attribute of that element ("" when absent), and how many elements of its name stand there.
struct SSaved {
    std::string value;
    int count = 0;
};

SSaved Saved(const std::string& position, const std::vector<const char*>& path, int index, const char* name) {
    SSaved saved;
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    if (const ZVHANDLE element = InputElement(input, path, index))
        saved.value = ZVDOM_GetString(element, name);
    if (path.empty())
        saved.count = input ? 1 : 0;
    else
        for (ZVHANDLE e = InputElement(input, path, 1); e; e = ZVDOM_FindNextChild(e, path.back()))
            ++saved.count;
    ZVDOM_CloseDoc(doc);
    return saved;
}

// The formula of a value stored as one ("" for a plain number).
std::string SavedFormula(const std::string& position, const std::vector<const char*>& path, int index,
                         const char* name) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    const ZVHANDLE element = InputElement(input, path, index);
    const ZVHANDLE formula = element ? ZVDOM_FindFirstChild(element, name) : 0;
    std::string text = formula ? ZVDOM_GetString(formula, "exp") : std::string();
    ZVDOM_CloseDoc(doc);
    return text;
}

// A load whose value is a formula naming a variable the sheet does not define yet stays in the
// position as typed: the calculation refuses it by name instead of verifying the walls without it.
TEST(ZevhostEditMemberPages, ALoadTypedAsAFormulaWithoutValueIsSavedAndRefusedByTheCalculation) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* sample;
        const char* script;
        std::vector<const char*> loads;  // the loads' element
        int load;                        // the load typed into, from 1
        const char* text;                // its text, which must still be there
        int count;                       // loads of that element saved
    };
    const Case cases[] = {
        {"a wall panel's load",
         "wall_panel.zvx",
         "tab Lasten\ncell #16006 3 P = abc\n",
         {"Lasten", "last"},
         3,
         "Nutzlast Decke",
         5},
        {"a storey's load on a wall",
         "storey_t2.zvx",
         "tab \"Tafelbezogene Lasten\"\ncell #26023 2 P = abc\n",
         {"Lasten", "last"},
         2,
         "Nutzlast Decke (Wand 1)",
         12},
        {"a storey's horizontal load",
         "storey_t2.zvx",
         "tab \"Globale Lasten\"\ncell #26028 1 P = abc\n",
         {"LastenH", "last"},
         1,
         "Wind in x",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const std::string script = std::string(c.script) + "save\ncalc\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Die Formel „abc“"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("not calculated: the input check found errors"), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("verdict:"), std::string::npos) << run.output;
        const SSaved text = Saved(position, c.loads, c.load, "Text");
        EXPECT_EQ(text.value, c.text);
        EXPECT_EQ(text.count, c.count);
        EXPECT_EQ(Saved(position, c.loads, c.load, "qa").value, "nan");
        EXPECT_EQ(SavedFormula(position, c.loads, c.load, "qa"), "abc");
        // and `zevhost calc` refuses the saved position the same way
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(calc.status, 1) << calc.output;
        EXPECT_NE(calc.output.find("Die Formel „abc“"), std::string::npos) << calc.output;
    }
}

// The output control of each settings page lists the switches of the button's mode; a row is
// found by its title among the shown ones, also where the other mode has a row of that title.
TEST(ZevhostEditMemberPages, TheOutputControlShowsTheSwitchesOfItsModeAndSavesWhatIsCleared) {
    TempDir dir;
    struct Expected {
        const char* element;  // "" for the input itself
        const char* name;
        const char* value;
    };
    struct Case {
        const char* name;
        const char* sample;
        const char* script;
        std::vector<const char*> rows;  // the rows a dump of the dialog shows
        std::vector<Expected> saved;
    };
    const Case cases[] = {
        {"the wall panel's numeric chapters",
         "wall_panel.zvx",
         "modal #26010\ndump\ncellcheck #26009 Material 1 off\nok\nclick \"Numerische Ausgabe\"\n",
         {"\"System\"", "\"Belastungen\"", "\"Eigengewicht detailliert\"", "\"Material\"", "\"Querschnitt\"",
          "\"Kombinationsregeln\"", "\"Nachweise\""},
         {{"RTF", "Mat", "0"}, {"RTF", "Sys", "1"}, {"RTF", "SysG", "1"}, {"RTF", "VM", "1"}}},
        {"the wall panel's pictures",
         "wall_panel.zvx",
         "modal #26010\ndump\ncellcheck #26009 System 1 off\ncellcheck #26009 \"Grafik Verbindungsmittel\" 1 "
         "off\n"
         "ok\nclick \"Grafische Ausgabe\"\n",
         {"\"System\"", "\"Auslastungen\"", "\"Grafik Verbindungsmittel\""},
         {{"RTF", "SysG", "0"}, {"RTF", "VM", "0"}, {"RTF", "Sys", "1"}, {"RTF", "Mat", "1"}}},
        {"the composite section's pictures",
         "composite_q1.zvx",
         "modal #26010\ndump\ncellcheck #26009 Auslastungen 1 off\nok\nclick \"Grafische Ausgabe\"\n",
         {"\"Querschnittsgeometrie\"", "\"Einheitsspannungen\"", "\"Spannungsverlauf\"", "\"Auslastungen\""},
         {{"", "Aus2", "7"}, {"", "Aus1", "63"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const std::string script = std::string("tab Steuerwerte\n") + c.script + "save\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        // the dialog's dump: its grid's rows, each shown once
        const std::size_t from = run.output.find("26009 MFCGridCtrl");
        ASSERT_NE(from, std::string::npos) << run.output;
        const std::string dialog = run.output.substr(from, run.output.find("1 Button \"OK\"", from) - from);
        std::size_t rows = 0;
        for (std::size_t at = dialog.find("\n    row "); at != std::string::npos;
             at = dialog.find("\n    row ", at + 1))
            ++rows;
        EXPECT_EQ(rows, c.rows.size()) << dialog;
        for (const char* row : c.rows)
            EXPECT_NE(dialog.find(row), std::string::npos) << row << "\n" << dialog;
        for (const Expected& e : c.saved) {
            SCOPED_TRACE(std::string(e.element) + "/@" + e.name);
            const std::vector<const char*> path =
                *e.element ? std::vector<const char*>{e.element} : std::vector<const char*>{};
            EXPECT_EQ(Saved(position, path, 1, e.name).value, e.value);
        }
    }
}

// A deflection limit 1/n takes n from 1 up: a smaller number typed is refused with a message and
// the cell keeps its value, which is the one saved; a valid number is taken.
TEST(ZevhostEditMemberPages, ADeflectionLimitBelowOneIsRefusedWhereItIsTyped) {
    TempDir dir;
    constexpr const char* kUltimate = "\"Zulässige Verformung im Grenzzustand der Tragfähigkeit: 1/\"";
    struct Case {
        const char* name;
        const char* sample;
        const char* button;  // the settings page's "Normsteuerwerte" button
        const char* typed;
        const char* message;  // "" when the number is taken
        const char* saved;    // ZVerT after the save
    };
    const Case cases[] = {
        {"a wall panel, a negative number", "wall_panel.zvx", "#26048", "-5",
         "Die Eingabe „-5“ ist kleiner als 1.", "100"},
        {"a wall panel, zero", "wall_panel.zvx", "#26048", "0", "Die Eingabe „0“ ist kleiner als 1.", "100"},
        {"a wall panel, a formula giving zero", "wall_panel.zvx", "#26048", "2-2",
         "Die Eingabe „2-2“ ist kleiner als 1.", "100"},
        {"a wall panel, a valid number", "wall_panel.zvx", "#26048", "250", "", "250"},
        {"a storey, a negative number", "storey_t2.zvx", "#26039", "-5",
         "Die Eingabe „-5“ ist kleiner als 1.", "100"},
        {"a storey, a valid number", "storey_t2.zvx", "#26039", "300", "", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        std::string script = "tab Steuerwerte\nmodal #26024\n";
        if (*c.message) script += std::string("answer \"") + c.message + "\" OK\n";
        script += std::string("cell #26063 ") + kUltimate + " 1 = " + c.typed + "\ndump\nok\nclick " +
                  c.button + "\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        if (*c.message) {
            EXPECT_NE(run.output.find(std::string("message: ") + c.message), std::string::npos);
        }
        // what the dialog showed is what was saved
        const std::string shown = std::string(kUltimate) + " = \"" + c.saved + "\"";
        EXPECT_NE(run.output.find(shown), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, {"RTF"}, 1, "ZVerT").value, c.saved) << run.output;
        EXPECT_EQ(Saved(position, {"RTF"}, 1, "ZVerG").value, "150");
    }
}

// The combined sheathing check offered as "nicht führen" is a method the position calculates
// with: chosen in the code control values, it is saved as 0 and the position is calculated,
// not refused for a value outside its range.
TEST(ZevhostEditMemberPages, TheCombinedSheathingCheckLeftOutIsCalculated) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* button;  // the settings page's "Normsteuerwerte" button
        const char* method;
        const char* saved;  // KoV after the save
    };
    const Case cases[] = {
        {"wall_panel.zvx", "#26048", "nicht führen", "0"},
        {"wall_panel.zvx", "#26048", "lineare Überlagerung", "1"},
        {"storey_t2.zvx", "#26039", "nicht führen", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + ", " + c.method);
        const std::string position = Sample(dir, c.sample);
        const std::string script =
            std::string(
                "tab Steuerwerte\nmodal #26024\ncellchoose #26063 \"Kombinierte Beanspruchung der "
                "Beplankungen\" 1 \"") +
            c.method + "\"\nok\nclick " + c.button + "\nsave\ncalc\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Saved(position, {"RTF"}, 1, "KoV").value, c.saved) << run.output;
        EXPECT_EQ(run.output.find("außerhalb des zulässigen Bereichs"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("not calculated"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("verdict: verified"), std::string::npos) << run.output;
    }
}

// A composite section whose fastener list offers no size for its parts (nails too short to pass
// the cross's flanges sideways) keeps the nail chosen by name, says so, and is refused by its
// input check naming it, not calculated without a check of the joint; a steel flange chosen for
// part 1 gives the joint's grid the screws' sizes to choose from at once.
TEST(ZevhostEditMemberPages, TheCompositeSectionsFastenerSizeFollowsItsPartsAndIsNeverMissing) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* script;
        const char* diameter;  // Durchm saved
        bool calculated;
    };
    const Case cases[] = {
        {"no nail fits the cross", "", "4.2 x 120", false},
        {"a steel flange takes screws",
         "answer \"Der gewählte Durchmesser\" OK\ncellchoose #26010 Materialgruppe 1 Stahl\ndump\n"
         "cellchoose #26011 Durchmesser 1 \"8 mm\"\n",
         "8 mm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = dir / "q1.zvx";
        std::filesystem::remove(position);
        ASSERT_EQ(Zevhost(dir, {"new", "Q1", position}).status, 0);
        const std::string script =
            std::string(
                "tab Steuerwerte\nchoose #26062 \"7 Kreuz\"\nanswer \"Für diese Querschnitte\" OK\n"
                "tab Geometrie\n") +
            c.script + "save\ncalc\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Saved(position, {"Anschluss"}, 1, "Durchm").value, c.diameter);
        if (c.calculated) {
            // the sizes were offered where the user chooses them, with the kind's own rows
            EXPECT_NE(run.output.find("row 11 \"Verb.-mittelart\" = \"Allgemeine Schrauben\""),
                      std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find("row 13 \"Durchmesser\" = \"4 mm\"\n        entries: \"4 mm\""),
                      std::string::npos)
                << run.output;
        }
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        if (c.calculated) {
            EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
            EXPECT_EQ(calc.status, 0) << calc.output;
            EXPECT_NE(calc.output.find("Nachweis der Verbindungsmittel (Fuge 1)"), std::string::npos)
                << calc.output;
        } else {
            EXPECT_NE(run.output.find(std::string("Der gespeicherte Durchmesser der Verbindungsmittel \"") +
                                      c.diameter + "\" wird für diese Querschnitte nicht angeboten."),
                      std::string::npos)
                << run.output;
            EXPECT_EQ(run.output.find("verdict:"), std::string::npos) << run.output;
            EXPECT_EQ(calc.status, 1) << calc.output;
        }
    }
}

// A part of a composite section set to steel starts on the flat bar of its section type, with
// the bar's sizes, whatever the profile cell showed while the part was timber.
TEST(ZevhostEditMemberPages, ASteelPartStartsOnTheFlatBarOfItsSectionType) {
    TempDir dir;
    struct Case {
        const char* type;     // the section type chosen
        const char* grid;     // the grid of the part set to steel
        const char* element;  // the part's element
        const char* profile;
        const char* b;  // cm
        const char* h;
    };
    const Case cases[] = {
        {"6 Hohlkasten 2", "#26011", "Q2", "BrFl 15x400", "1.5", "40"},
        {"7 Kreuz", "#26010", "Q1", "BrFl 10x160", "1", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string position = Sample(dir, "composite_q1.zvx");
        // the cross's flanges offer no nail: the page says so
        const std::string script = std::string("tab Steuerwerte\nchoose #26062 \"") + c.type +
                                   "\"\nanswer \"Für diese Querschnitte\" OK\ntab Geometrie\n"
                                   "answer \"Der gewählte Durchmesser\" OK\ncellchoose " +
                                   c.grid + " Materialgruppe 1 Stahl\ndump\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("row 3 \"Profil\" = \"") + c.profile + "\""), std::string::npos)
            << run.output;
        EXPECT_EQ(Saved(position, {c.element}, 1, "Pfami").value, "Breitflachstahl");
        EXPECT_EQ(Saved(position, {c.element}, 1, "PName").value, c.profile);
        EXPECT_EQ(Saved(position, {c.element}, 1, "b").value, c.b);
        EXPECT_EQ(Saved(position, {c.element}, 1, "h").value, c.h);
    }
}

// The nails a composite section offers follow the flange's height: a nail chosen stays chosen
// while the new list holds it, the page says which nail it takes when the list drops it (a
// message the script answers); where no nail fits, the cell shows none and the nail chosen stays
// stored by name, said at typing and refused by the calculation, until a height that offers it
// again shows it chosen.
TEST(ZevhostEditMemberPages, TheChosenNailStaysWhileTheFlangesNewSizeStillOffersIt) {
    TempDir dir;
    struct Case {
        const char* heights;  // of part 1, typed one after another; the sample holds 6 cm and 4.2 x 120
        const char* shown;    // the diameter cell afterwards
        const char* entries;  // its list
        const char* saved;    // Durchm
        const char* says;     // the page's message; "" none
    };
    constexpr const char* kNone =
        "Für diese Querschnitte wird kein Durchmesser der Verbindungsmittel angeboten. / Der gewählte "
        "\"4.2 x 120\" bleibt eingetragen";
    const Case cases[] = {
        {"8", "4.2 x 120", "\"4.2 x 120\" \"4.6 x 130\"", "4.2 x 120", ""},
        {"5", "3.4 x 90", "\"3.1 x 80\" \"3.4 x 90\"", "3.4 x 90",
         "\"4.2 x 120\" wird für diese Querschnitte nicht angeboten. / Gewählt ist jetzt \"3.4 x 90\"."},
        {"1,5", "", "\"\"", "4.2 x 120", kNone},
        {"1,5 20", "", "\"\"", "4.2 x 120", kNone},
        {"1,5 6", "4.2 x 120", "\"3.4 x 90\" \"4.2 x 120\"", "4.2 x 120", kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heights);
        const std::string position = Sample(dir, "composite_q1.zvx");
        std::string script = "tab Geometrie\n";
        std::istringstream heights(c.heights);
        for (std::string height; heights >> height;)
            script += "answer \"\" OK\ncell #26010 Höhe 1 = " + height + "\n";
        const SRun run = Zevhost(
            dir, {"edit", position,
                  dir.Write("s.txt", script + "dump\nsave\nanswer \"Die Eingabeprüfung\" OK\ncalc\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string shown =
            std::string("row 13 \"Durchmesser\" = \"") + c.shown + "\"\n        entries: " + c.entries + "\n";
        EXPECT_NE(run.output.find(shown), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, {"Anschluss"}, 1, "Durchm").value, c.saved);
        EXPECT_EQ(run.output.find("message: ") < run.output.find("> calc"), *c.says != 0) << run.output;
        if (*c.says) {
            EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        }
        // said once, however often the grids refill
        EXPECT_EQ(run.output.find("wird kein Durchmesser", run.output.find("wird kein Durchmesser") + 1),
                  std::string::npos)
            << run.output;
        // a nail no list offers is never calculated: the refusal names it
        EXPECT_EQ(run.output.find("verdict:") == std::string::npos, *c.shown == 0) << run.output;
        if (*c.shown == 0) {
            EXPECT_NE(run.output.find("Der gespeicherte Durchmesser der Verbindungsmittel \"4.2 x 120\""),
                      std::string::npos)
                << run.output;
        }
    }
}

// The wall panel's planking grid offers a fastener type only where the kind has types of its
// own: nails and staples are their own single type, screws come as products.
TEST(ZevhostEditMemberPages, TheWallPanelOffersAFastenerTypeOnlyWhereTheKindHasSeveral) {
    TempDir dir;
    struct Case {
        const char* kind;  // chosen; "" keeps the sample's nails
        const char* type;  // the type row as shown, "" when hidden
    };
    const Case cases[] = {
        {"", ""},
        {"Schrauben", "row 5 \"Verb.-mittelart\" = \"Allgemeine Schrauben\""},
        {"Klammern", ""},
        {"Nägel", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.kind ? c.kind : "as opened");
        const std::string position = Sample(dir, "wall_panel.zvx");
        std::string script = "tab Geometrie\n";
        if (*c.kind)
            script += std::string(
                          "answer \"Die vorgeschriebenen\" OK\nanswer \"Die gewählte Beplankung\" "
                          "OK\ncellchoose #26018 Verb.-mitteltyp 1 ") +
                      c.kind + "\n";
        script += "dump\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        if (*c.kind) {
            EXPECT_NE(run.output.find(std::string("row 4 \"Verb.-mitteltyp\" = \"") + c.kind + "\""),
                      std::string::npos)
                << run.output;
        }
        if (*c.type) {
            EXPECT_NE(run.output.find(c.type), std::string::npos) << run.output;
        } else {
            EXPECT_EQ(run.output.find("\"Verb.-mittelart\""), std::string::npos) << run.output;
        }
    }
}

// A storey wall's number of middle ribs is a count: a negative number, or more ribs than a
// panel can have, typed is refused with a message and the wall keeps its ribs, instead of being
// shown as typed and calculated without a middle rib or with the most a panel has.
TEST(ZevhostEditMemberPages, ANegativeNumberOfMiddleRibsIsRefusedWhereItIsTyped) {
    TempDir dir;
    struct Case {
        const char* typed;
        const char* message;  // "" when the number is taken
        const char* shown;    // the wall's middle ribs after the edit
        const char* saved;    // MRip of wall 4 after the save
    };
    // the sample's wall 4 (350 cm) is stored without ribs: the default layout gives it 5, and a
    // refused count leaves it stored so
    const Case cases[] = {
        {"-2", "Die Eingabe „-2“ ist kleiner als 0.", "5", "0"},
        {"1-3", "Die Eingabe „1-3“ ist kleiner als 0.", "5", "0"},
        {"201", "Die Eingabe „201“ ist größer als 200.", "5", "0"},
        {"5000000000", "Die Eingabe „5000000000“ ist größer als 200.", "5", "0"},
        {"4", "", "4", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string position = Sample(dir, "storey_t2.zvx");
        std::string script = "tab Rippen\n";
        if (*c.message) script += std::string("answer \"") + c.message + "\" OK\n";
        script += std::string("cell #26016 4 Mittelr. = ") + c.typed + "\ndump\nsave\ncalc\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        if (*c.message) {
            EXPECT_NE(run.output.find(std::string("message: ") + c.message), std::string::npos);
        }
        EXPECT_NE(run.output.find(std::string("\"Mittelr.\": \"") + c.shown + "\""), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, {"Waende", "Wand"}, 4, "MRip").value, c.saved);
    }
}

// A position of the project folder that exports a value, as another program's position does.
void WriteExportingPosition(const TempDir& dir) {
    const std::string source = Sample(dir, "hanger_h1.zvx");
    const ZVHANDLE doc = ZVDOM_OpenDoc(source);
    ASSERT_NE(doc, 0u);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE exports = ZVDOM_FindFirstChild(root, "exports");
    if (!exports) exports = ZVDOM_AddChildElement(root, "exports");
    const ZVHANDLE value = ZVDOM_AddChildElement(exports, "value");
    ZVDOM_SetString(value, "desc", "Auflagerkraft");
    ZVDOM_SetString(value, "varName", "A");
    ZVDOM_SetString(value, "unit", "kN/m");
    ZVDOM_SetDouble(value, "val", 12.5);
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
}

// The value transfer of the wall pages as a person uses it: the position chosen from the list
// of the project's positions, its value from the tree, OK; the value then stands in the
// variable sheet for a load's formula. Cancelled, it takes nothing over.
TEST(ZevhostEditMemberPages, TheWallPagesValueTransferTakesAValueOfAnotherPosition) {
    TempDir dir;
    WriteExportingPosition(dir);
    // the dialog lists the positions of the project folder, the folder zevhost runs in
    struct SWorkingFolder {
        std::filesystem::path before = std::filesystem::current_path();
        explicit SWorkingFolder(const std::string& folder) { std::filesystem::current_path(folder); }
        ~SWorkingFolder() { std::filesystem::current_path(before); }
    } working(dir.path());
    struct Case {
        const char* name;
        const char* sample;
        const char* tab;
        int button;         // "Lastübernahme"
        const char* typed;  // the cell the value's formula is typed into
        std::vector<const char*> loads;
        int load;
    };
    const Case cases[] = {
        {"a wall panel", "wall_panel.zvx", "Lasten", 16050, "cell #16006 3 P", {"Lasten", "last"}, 3},
        {"a storey's wall loads",
         "storey_t2.zvx",
         "\"Tafelbezogene Lasten\"",
         26024,
         "cell #26023 2 P",
         {"Lasten", "last"},
         2},
        {"a storey's horizontal loads",
         "storey_t2.zvx",
         "\"Globale Lasten\"",
         26029,
         "cell #26028 1 P",
         {"LastenH", "last"},
         1},
    };
    const std::string transfer =
        "modal #522\nchoose #11076 hanger_h1\ndump\ntree #11077 \"Auflagerkraft [kN/m] =  12.50\"\n"
        "click v\n";
    for (const Case& c : cases) {
        for (const bool taken : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (taken ? ", OK" : ", cancelled"));
            const std::string position = Sample(dir, c.sample);
            const std::string before = Saved(position, c.loads, c.load, "qa").value;
            std::string script = std::string("tab ") + c.tab + "\n" + transfer +
                                 (taken ? "ok\n" : "cancel\n") + "click #" + std::to_string(c.button) + "\n";
            if (taken) script += std::string(c.typed) + " = 2*hanger_h1_A\n";
            script += "save\ncalc\n";
            const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
            ASSERT_EQ(run.status, 0) << run.output;
            // the project's positions and the chosen one's values, as the dialog lists them
            EXPECT_NE(run.output.find("entry \"hanger_h1\" selected"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("item \"Auflagerkraft [kN/m] =  12.50\""), std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find("verdict:"), std::string::npos) << run.output;
            EXPECT_EQ(Saved(position, {"vardef", "entry"}, 1, "varName").value, taken ? "hanger_h1_A" : "");
            EXPECT_EQ(Saved(position, c.loads, c.load, "qa").value, taken ? "25" : before);
            EXPECT_EQ(SavedFormula(position, c.loads, c.load, "qa"), taken ? "2*hanger_h1_A" : "");
        }
    }
}

// A page number typed as a word into the general settings is refused with a message naming the
// field; the dialog stays open with the other input kept, and the corrected number is saved.
TEST(ZevhostEditMemberPages, AWordAsPageNumberIsNamedAndTheGeneralSettingsStayOpen) {
    TempDir dir;
    for (const char* sample : {"wall_panel.zvx", "storey_t2.zvx", "composite_q1.zvx"}) {
        SCOPED_TRACE(sample);
        const std::string position = Sample(dir, sample);
        const std::string script =
            "tab Steuerwerte\nmodal #517\ntype #11071 \"Pos. 7 Wand\"\ntype #11072 abc\n"
            "answer \"Erste Seitennummer: Die Eingabe „abc“ ist keine ganze Zahl.\" OK\nclick OK\ndump\n"
            "type #11072 5\nok\nclick Allgemeines\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(
            run.output.find("message: Erste Seitennummer: Die Eingabe „abc“ ist keine ganze Zahl. -> OK"),
            std::string::npos)
            << run.output;
        // after the message the dialog still shows what was typed
        EXPECT_NE(run.output.find("11071 Edit \"Pos. 7 Wand\""), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("11072 Edit \"abc\" focused"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("dialog CDlgAllg #517 closed with OK"), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, {}, 1, "nPage").value, "5");
        EXPECT_EQ(Saved(position, {}, 1, "freeText").value, "Pos. 7 Wand");
    }
}

// The wall panel's actions dialog under SIA names a height above sea level that is no number
// or out of range, answered by the script; the dialog stays open with the text as typed and the
// focus on it, and the corrected height is saved.
TEST(ZevhostEditMemberPages, AHeightAboveSeaLevelThatDoesNotReadIsNamedInTheActionsDialog) {
    TempDir dir;
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "Höhe über NN [m]: Die Eingabe „abc“ ist keine Zahl."},
        {"1e300", "Höhe über NN [m]: Die Eingabe „1e300“ ist größer als 5000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string position = Sample(dir, "wall_panel.zvx");
        const std::string script =
            std::string(
                "tab Steuerwerte\nanswer \"Die gewählte Vorschrift\" OK\nclick \"SIA 265:2003\"\n"
                "tab Lasten\nmodal #510\n") +
            "type #11129 " + c.typed + "\nanswer \"" + c.message +
            "\" OK\nclick OK\ndump\ntype #11129 \"1200,5\"\nok\n"
            "click \"Einwirkungen definieren\"\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("message: ") + c.message + " -> OK"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(std::string("11129 Edit \"") + c.typed + "\" focused"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("dialog CLKDlg #510 closed with OK"), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, {"lastUeberlagerung"}, 1, "schneeHoehe").value, "1200.5");
    }
}

// Without the material editor or the document viewer installed, their buttons say which
// program could not be started and why, in the words of the pages.
TEST(ZevhostEditMemberPages, AProgramThatIsNotInstalledIsNamedWithTheReason) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* tab;
        const char* button;
        const char* program;
    };
    const Case cases[] = {
        {"wall_panel.zvx", "Geometrie", "Materialeditor", "quenzor"},
        {"storey_t2.zvx", "Materialien", "Materialeditor", "quenzor"},
        {"wall_panel.zvx", "Ergebnisse", "\"Ergebnisdokument erzeugen\"", "velmir"},
        {"composite_q1.zvx", "Ergebnisse", "\"Ergebnisdokument erzeugen\"", "velmir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.button);
        const std::string position = Sample(dir, c.sample);
        const std::string message = std::string("Das Programm „") + c.program +
                                    "“ konnte nicht gestartet werden. / Die Programmdatei „" +
                                    ImagePath(std::string("prog/") + c.program) +
                                    "“ fehlt; das Programm ist nicht installiert.";
        const std::string script = std::string("tab ") + c.tab + "\nanswer \"Das Programm „" + c.program +
                                   "“\" OK\nclick " + c.button + "\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("message: " + message + " -> OK"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("No such file"), std::string::npos) << run.output;
    }
}

// The limit-state DIN 1052 offers its own boards without a complaint about the database; a
// board that only the Eurocode knows gives way to the first board of the DIN list (the wall
// panel's settings page names it), a board both codes know stays, and the position keeps the
// boards its grid shows.
TEST(ZevhostEditMemberPages, ChoosingDin1052OffersItsBoardsWithoutComplaint) {
    TempDir dir;
    struct Case {
        const char* sample;
        const char* boards;               // the page with the planking materials
        const char* side1;                // chooses "Zementgebundene Spanplatte" for planking 1
        const char* side2;                // chooses "OSB/4" for planking 2
        std::vector<const char*> stored;  // the element holding the boards' indexes
        const char* index1;
        const char* index2;
        const char* shown;  // planking 1 and 2 as the grid shows them after the code change
        const char* says;   // the one message of the code change; "" none
    };
    const Case cases[] = {
        {"wall_panel.zvx",
         "Geometrie",
         "cellchoose #26018 \"Material Seite 1\" 1 \"Zementgebundene Spanplatte\"",
         "cellchoose #26018 \"Material Seite 2\" 1 OSB/4",
         {"Tafel"},
         "BMat1",
         "BMat2",
         "row 0 \"Material Seite 1\" = \"Sperrholz F20/10 E40/20\"",
         "message: Die gewählte Vorschrift bietet nicht an: / \"Zementgebundene Spanplatte\" ersetzt durch "
         "\"Sperrholz F20/10 E40/20\" -> OK"},
        {"storey_t2.zvx",
         "Materialien",
         "cellchoose #26019 1 3 \"Zementgebundene Spanplatte\"",
         "cellchoose #26019 1 5 OSB/4",
         {"Waende", "Wand"},
         "ArtB1",
         "ArtB2",
         "\"Material\" (column 3): \"Sperrholz F20/10 E40/20\" \"Dicke\" (column 4): \"12.0 mm\" "
         "\"Material\" (column 5): \"OSB/4\"",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string position = Sample(dir, c.sample);
        // the first side's board offers another thickness, which its message names
        const std::string script =
            std::string("tab ") + c.boards + "\n" +
            (std::string(c.boards) == "Geometrie" ? "answer \"Die gewählte Beplankung\" OK\n"
                                                  : "answer \"Wand 1: Die gewählte Beplankung\" OK\n") +
            c.side1 + "\n" + c.side2 + "\ntab Steuerwerte\n" + (*c.says ? "answer Die OK\n" : "") +
            "click \"DIN 1052\"\ntab " + c.boards + "\ndump\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        // a message box no line answers stops the script with status 1
        ASSERT_EQ(run.status, 0) << run.output;
        const std::size_t says = run.output.find("message:", run.output.find("click \"DIN 1052\""));
        EXPECT_EQ(says == std::string::npos ? std::string() : run.output.substr(says, std::strlen(c.says)),
                  c.says)
            << run.output;
        if (says != std::string::npos) {
            EXPECT_EQ(run.output.find("message:", says + 1), std::string::npos) << run.output;
        }
        EXPECT_EQ(run.output.find("Ungültiger Eintrag"), std::string::npos) << run.output;
        const std::string dump = run.output.substr(run.output.find("> dump"));
        EXPECT_NE(dump.find(c.shown), std::string::npos) << dump;
        if (std::string(c.sample) == "wall_panel.zvx") {
            EXPECT_NE(dump.find("row 2 \"Material Seite 2\" = \"OSB/4\""), std::string::npos) << dump;
        }
        // the list offers the DIN boards and the approved ones, none of the Eurocode classes
        for (const char* board : {"Spanplatte P4", "Spanplatte P5 (feucht)", "Spanplatte P6", "Spanplatte P7",
                                  "Faserplatte MBH.LA1", "Faserplatte MBH.LA2", "Faserplatte HB.HLA2",
                                  "Zementgebundene Spanplatte"})
            EXPECT_EQ(dump.find(std::string("\"") + board + "\""), std::string::npos) << board;
        for (const char* board :
             {"Sperrholz F20/10 E40/20", "OSB/2", "Spanplatte P5", "Gipskartonplatte Typ A",
              "Gipsfaserplatte", "Dreischicht-Massivholzplatte"})
            EXPECT_NE(dump.find(std::string("\"") + board + "\""), std::string::npos) << board;
        EXPECT_EQ(Saved(position, {}, 1, "Norm").value, "1");
        EXPECT_EQ(Saved(position, c.stored, 1, c.index1).value, "0");
        EXPECT_EQ(Saved(position, c.stored, 1, c.index2).value, "3");
    }
}

}  // namespace
