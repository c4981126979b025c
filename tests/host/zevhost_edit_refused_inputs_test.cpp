// `zevhost edit` on copies of the samples: a count typed wrong or too large is refused and the
// count kept; a negative cut depth or a lone decimal mark is refused as the sizes are; a run
// stopped by a refusal says why in the refusal's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/host/saved_value.h"
#include "tests/host/written_copy.h"
#include "tests/host/zevhost_run.h"

namespace edit_refused_inputs {
namespace {

// The lines a save of the sample writes after only the lines `shown` that show a cell (a page
// shown may store what it derives).
std::vector<std::string> ChangedByShowing(const TempDir& dir, const char* sample, const std::string& shown) {
    const std::string copy = dir / (std::string("shown_") + sample);
    std::filesystem::copy_file(SourcePath(std::string("examples/") + sample), copy,
                               std::filesystem::copy_options::overwrite_existing);
    return ChangedLines(ZevhostOnce(dir, {"edit", copy, dir.Write("shown.txt", shown + "save\n")}).output);
}

// The lines of an edit's save that `baseline` does not hold.
std::vector<std::string> Beyond(const std::vector<std::string>& baseline, const SRun& edit) {
    std::vector<std::string> beyond;
    for (const std::string& line : ChangedLines(edit.output))
        if (std::find(baseline.begin(), baseline.end(), line) == baseline.end()) beyond.push_back(line);
    return beyond;
}

// Every count cell: an emptied cell, 0, a negative count or a lone decimal mark is refused where
// it is typed ("Die Eingabe …") and the count is the one before; a count the members cannot take
// is never stored: refused with its message, or cut to what fits where the page's rule says so.
struct SCountCell {
    const char* sample;
    const char* before;  // the lines that show the cell
    const char* cell;    // "#ID \"Row\""
    // the members limit the count (a lap's or a plate's length follows it; the panel's middle
    // ribs are checked against its width only with a spacing between them)
    bool limited = true;
};
const SCountCell kCountCells[] = {
    {"hanger_h1.zvx", "tab Geometrie\n", "#26013 \"Anz. par. Faser\""},
    {"hanger_h1.zvx", "tab Geometrie\n", "#26013 \"Anz. senkr. Faser\""},
    {"lap_joint_h2.zvx", "tab Geometrie\n", "#26021 \"Anz. par. Faser\"", false},
    {"lap_joint_h2.zvx", "tab Geometrie\n", "#26021 \"Anz. senkr. Faser\""},
    {"dowel_circle_h3.zvx", "tab Geometrie\n", "#26024 Anzahl", false},
    {"splice_plate_h4.zvx", "tab Geometrie\n", "#26022 \"Anz. par. Faser\"", false},
    {"splice_plate_h4.zvx", "tab Geometrie\n", "#26022 \"Anz. senkr. Faser\""},
    {"slotted_plate_h5.zvx", "tab Geometrie\n", "#26023 \"Anz. par. Faser\"", false},
    {"slotted_plate_h5.zvx", "tab Geometrie\n", "#26023 \"Anz. senkr. Faser\""},
    {"glued_rods_h10.zvx", "tab Geometrie\n", "#26216 \"Anz. in y-Richtung\""},
    {"glued_rods_h10.zvx", "tab Geometrie\n", "#26216 \"Anz. in z-Richtung\""},
    {"roof_h8.zvx", "tab Firstpunkt\nclick Verbindung\n", "#26063 \"Anz. || Sparren\""},
    {"roof_h8.zvx", "tab Firstpunkt\nclick Verbindung\n", "#26063 \"Anz. || Laschen\""},
    {"roof_h8.zvx", "tab Kehlbalkenanschluss\nclick Sparren\n", "#26072 \"Anz. || Sparren\""},
    {"roof_h8.zvx", "tab Kehlbalkenanschluss\nclick Sparren\n", "#26072 \"Anz. || Kehlbalken\""},
    {"roof_h8.zvx", "tab Kehlbalkenanschluss\nclick Kehlbalken\n", "#26070 \"Anz. senkr. Faser\""},
    {"wall_panel.zvx", "tab Geometrie\n", "#26017 \"Anzahl der Mittelrippen\"", false},
};

// A cell a test: the cells spread over the test program's entries.
class ZevhostEditRefusedCount : public ::testing::TestWithParam<SCountCell> {};

TEST_P(ZevhostEditRefusedCount, ACountTypedWrongOrTooLargeIsRefusedAndKept) {
    // the typed text, and the start of the message that refuses it (99: more than the members take)
    const std::pair<const char*, const char*> inputs[] = {
        {"\"\"", "Die Eingabe „“"},
        {"0", "Die Eingabe „0“"},
        {"-1", "Die Eingabe „-1“"},
        {".", "Die Eingabe „.“"},
        {"99", "D"},
    };
    {
        const SCountCell& c = GetParam();
        TempDir dir;
        const std::vector<std::string> shown = ChangedByShowing(dir, c.sample, c.before);
        for (const auto& [typed, refusal] : inputs) {
            const bool wall = std::string(c.sample) == "wall_panel.zvx";
            // a panel may have no middle rib: 0 is a count of its ribs
            if (wall && std::string(typed) == "0") continue;
            if (!c.limited && std::string(typed) == "99") continue;
            SCOPED_TRACE(std::string(c.sample) + " " + c.cell + " = " + typed);
            const std::string position = Sample(dir, c.sample);
            const std::string script = std::string(c.before) + "answer \"" + refusal + "\" OK\ncell " +
                                       c.cell + " 1 = " + typed + "\nsave\n";
            const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
            ASSERT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("message: "), std::string::npos) << run.output;
            EXPECT_EQ(run.output.find("note: no message box"), std::string::npos) << run.output;
            const std::vector<std::string> changed = Beyond(shown, run);
            if (std::string(typed) != "99") {
                EXPECT_EQ(changed, std::vector<std::string>{}) << run.output;
            } else {
                // kept, or cut to what fits where the page's rule says so: never the count typed
                for (const std::string& line : changed) {
                    EXPECT_EQ(line.find("-> \"99\""), std::string::npos) << line;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, ZevhostEditRefusedCount, ::testing::ValuesIn(kCountCells),
                         [](const ::testing::TestParamInfo<SCountCell>& info) {
                             return "cell_" + std::to_string(info.index);
                         });

// A wall panel has at most 200 middle ribs: a greater count typed is refused by the cell with the
// most it takes, and the panel keeps its rib; the most itself is taken (the sample's panel has
// no spacing between its ribs to check them against its width).
TEST(ZevhostEditRefusedInputs, MoreMiddleRibsThanAPanelHasAreRefused) {
    struct Case {
        const char* typed;
        const char* message;  // "" where the count is the cell's to take
        const char* stored;   // "Rippen" afterwards
    };
    const Case cases[] = {
        {"201", "Die Eingabe „201“ ist größer als 200.", "1"},
        {"100*3", "Die Eingabe „100*3“ ist größer als 200.", "1"},
        {"2147483647", "Die Eingabe „2147483647“ ist größer als 200.", "1"},
        {"200", "", "200"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string position = Sample(dir, "wall_panel.zvx");
        const std::string answer = *c.message ? "answer \"" + std::string(c.message) + "\" OK\n" : "";
        const std::string script = "tab Geometrie\n" + answer +
                                   "cell #26017 \"Anzahl der Mittelrippen\" 1 = " + c.typed + "\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("note: no message box"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("message: ") != std::string::npos, *c.message != 0) << run.output;
        if (*c.message) {
            EXPECT_NE(run.output.find(std::string("message: ") + c.message), std::string::npos) << run.output;
        }
        EXPECT_EQ(Saved(position, "Tafel", "Rippen"), c.stored) << run.output;
    }
}

// A negative notch depth is refused by the roof's input check with the message of its negative
// sizes; the rafter foot's cut over the cut is refused at typing and keeps its depth; a lone
// decimal mark in a number cell is no 0.
TEST(ZevhostEditRefusedInputs, ANegativeCutOrALoneDecimalMarkIsRefused) {
    TempDir dir;
    struct Case {
        const char* script;
        const char* refusal;  // the input check's; none: refused at typing, the sample calculates
    };
    const Case cases[] = {
        {"tab Fußpunkt\nanswer \"Die Eingabe „-3“ ist keine Einschnitttiefe\" OK\n"
         "cell #26077 Einschnitttiefe 1 = -3\nsave\n",
         nullptr},
        {"tab Ausklinkung\ncell #26081 Ausklinkung 1 = -2\nsave\n",
         "Negative Werte sind bei den Abmessungen nicht zulässig."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string position = Sample(dir, "roof_h8.zvx");
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        ASSERT_EQ(run.status, 0) << run.output;
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(calc.status, c.refusal ? 1 : 0) << calc.output;
        if (c.refusal) {
            EXPECT_NE(calc.output.find(c.refusal), std::string::npos) << calc.output;
        }
        if (!c.refusal) {
            EXPECT_EQ(ChangedBeyondASave(dir, "roof_h8.zvx", run), std::vector<std::string>{});
        }
    }
    for (const char* mark : {".", ","}) {
        SCOPED_TRACE(mark);
        const std::string position = Sample(dir, "roof_h8.zvx");
        const std::string script = std::string("tab Fußpunkt\nanswer \"Die Eingabe „") + mark +
                                   "“ ist keine Zahl\" OK\ncell #26075 Breite 1 = \"" + mark + "\"\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(ChangedBeyondASave(dir, "roof_h8.zvx", run), std::vector<std::string>{}) << run.output;
    }
}

// What a page shows is what the position stores: a value the page refuses, a dialog cancelled
// or confirmed unchanged and a look at a page store nothing beyond what showing the page
// stores, and a refusal names its cell as the page titles it.
TEST(ZevhostEditRefusedInputs, WhatAPageShowsIsWhatItStores) {
    struct Case {
        const char* name;
        const char* sample;
        const char* shown;    // the lines that show the page
        const char* edit;     // the lines after them
        const char* message;  // a message the edit raises, answered OK; "" none
        // what the edit itself writes (the value typed); nothing derived from it beside
        std::vector<std::string> written = {};
    };
    constexpr const char* kUltimate = "\"Zulässige Verformung im Grenzzustand der Tragfähigkeit: 1/\"";
    const std::string limit = std::string("cell #26063 ") + kUltimate + " 1 = ";
    const std::string limitTyped = "modal #26024\n" + limit + "1e9\nok\nclick #26048\n";
    const std::string limitDialog = "tab Steuerwerte\nmodal #26024\nok\nclick #26048\n";
    const Case cases[] = {
        {"a panel's load in two load cases", "wall_panel.zvx", "tab Lasten\n",
         "cell #16006 2 Lastfälle = \"2,4\"\n",
         "Last 2, Lastfälle: Die Eingabe „2,4“ nennt mehrere Lastfälle: eine Last gehört zu genau einem "
         "Lastfall."},
        {"a storey's load in two load cases", "storey_t2.zvx", "tab \"Globale Lasten\"\n",
         "cell #26028 1 Lastfälle = \"2,4\"\n",
         "Last 1, Lastfälle: Die Eingabe „2,4“ nennt mehrere Lastfälle"},
        {"a glued-in rod's load in two load cases", "glued_rods_h10.zvx", "tab Lasten\n",
         "cell #26023 2 Lastfälle = \"2,4\"\n",
         "Last 2, Lastfälle: Die Eingabe „2,4“ nennt mehrere Lastfälle"},
        {"a storey's materials also for a wall beyond the last", "storey_t2.zvx", "tab Materialien\n",
         "cell #26019 1 \"Wände Nr.\" = 9\n",
         "Nr. 1, Wände Nr.: Die Eingabe „9“ nennt eine Wand, die es nicht gibt: die Wände sind von 1 bis 6 "
         "nummeriert."},
        {"a storey's materials also for wall 0", "storey_t2.zvx", "tab Materialien\n",
         "cell #26019 2 \"Wände Nr.\" = \"3,0\"\n", "Nr. 2, Wände Nr.: Die Eingabe „3,0“ nennt eine Wand"},
        {"a storey's fasteners also for a wall beyond the last", "storey_t2.zvx", "tab Verbindungsmittel\n",
         "cell #26020 1 \"Wand Nr.\" = 7\n", "Nr. 1, Wand Nr.: Die Eingabe „7“ nennt eine Wand"},
        {"a panel's deflection limit beyond the reading's range", "wall_panel.zvx", limitDialog.c_str(),
         limitTyped.c_str(), "Die Eingabe „1e9“ ist größer als 100000."},
        {"a storey's deflection limit beyond the reading's range", "storey_t2.zvx",
         "tab Steuerwerte\nmodal #26024\nok\nclick #26039\n",
         "modal #26024\ncell #26063 \"Zulässige Verformung im Grenzzustand der Tragfähigkeit: 1/\" 1 = "
         "100001\nok\nclick #26039\n",
         "Die Eingabe „100001“ ist größer als 100000."},
        {"a splice plate's group plan cancelled", "splice_plate_h4.zvx", "tab Geometrie\n",
         "modal #26090\npick 2d 3\ncancel\ncellbutton #26022 Gruppe 1\n", ""},
        {"a nailed I-beam's results looked at", "composite_q1.zvx", "", "tab Ergebnisse\n", ""},
        {"a nailed box beam's results looked at", "composite_q2.zvx", "", "tab Ergebnisse\n", ""},
        // a read keeps a group's minimum spacings as stored: a size edit leaves them too
        {"a ridge's right rafter higher",
         "roof_h8.zvx",
         "tab Firstpunkt\nclick Sparren\n",
         "cell #26065 Höhe 1 = 24\n",
         "",
         {"changed: input/First_0/Sparren_rechts/@h: \"20\" -> \"24\""}},
        // a load formula that gives no value is stored as such and derives no spacing
        {"a splice plate's axial force a formula without a value",
         "splice_plate_h4.zvx",
         "tab Lasten\n",
         "cell #26029 1 N = abc\n",
         "",
         {"changed: input/lasten_0/@Nb: \"100\" -> \"nan\"", "changed: input/lasten_0/Nb element (new)",
          "changed: input/lasten_0/Nb/@exp = \"abc\" (new)"}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // only the input counts: a look that calculates keeps its results beside it
        const auto input = [](std::vector<std::string> lines) {
            std::erase_if(lines, [](const std::string& l) { return l.find(" input/") == std::string::npos; });
            return lines;
        };
        const std::vector<std::string> shown = input(ChangedByShowing(dir, c.sample, c.shown));
        const std::string position = Sample(dir, c.sample);
        const std::string answer = *c.message ? "answer \"" + std::string(c.message) + "\" OK\n" : "";
        const SRun run = Zevhost(
            dir,
            {"edit", position, dir.Write("s.txt", std::string(c.shown) + answer + c.edit + "save\nquit\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        if (*c.message) {
            EXPECT_NE(run.output.find(std::string("message: ") + c.message), std::string::npos) << run.output;
        }
        std::vector<std::string> changed = input(Beyond(shown, run));
        EXPECT_EQ(changed, c.written) << run.output;
    }
}

// A dowel circle's radius or count that its corner does not take is cut to what fits, and the
// message says to what: the value saved.
TEST(ZevhostEditRefusedInputs, ADowelCircleCutToWhatFitsSaysToWhat) {
    struct Case {
        const char* cell;
        const char* typed;
        const char* message;  // its start, then the value it names
        const char* key;
        const char* saved;
    };
    const Case cases[] = {
        {"Radius", "20",
         "Der gewählte Radius kann in der Rahmenecke nicht untergebracht werden!\nDer Radius \"20.0 cm\" ist "
         "jetzt \"18.0 cm\".",
         "Radius", "18"},
        {"Anzahl", "99",
         "Die Anzahl der Verbindungsmittel kann nicht im Kreis mit dem gewählten Radius untergebracht "
         "werden!\nDie Anzahl \"99\" ist jetzt \"12\".",
         "AnzF", "12"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::string position = Sample(dir, "dowel_circle_h3.zvx");
        std::string message = c.message;
        const std::size_t newline = message.find('\n');
        const std::string start = message.substr(0, newline);
        const std::string script = "tab Geometrie\nanswer \"" + start.substr(0, 20) + "\" OK\ncell #26024 " +
                                   c.cell + " 1 = " + c.typed + "\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        // the transcript shows a message's lines joined by " / "
        message.replace(newline, 1, " / ");
        EXPECT_NE(run.output.find("message: " + message), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, "Gruppe", c.key), c.saved) << run.output;
    }
}

// The input check names a value it refuses by its page's titles, never by its stored keys: a
// formula that gives no value in a roof detail's rafter slope, a panel's size and load, a
// storey's height and rib place.
TEST(ZevhostEditRefusedInputs, ARefusalNamesTheFieldByItsPageTitles) {
    struct Case {
        const char* sample;
        const char* edit;
        const char* named;  // in the refusal
        const char* key;    // never in it
    };
    const Case cases[] = {
        {"roof_h8.zvx", "tab Fußpunkt\ncell #26075 Neigung 1 = abc\n",
         "(Fußpunkt (Fuss_0), Sparren, Neigung)", "Sparren_Fuss/WinkG"},
        {"roof_h8.zvx", "tab Ausklinkung\ncell #26080 Neigung 1 = abc\n",
         "(Ausklinkung (Auskl_0), Sparren, Neigung)", "Sparren_Auskl/WinkG"},
        {"wall_panel.zvx", "tab Geometrie\ncell #26017 \"Breite der Tafel\" 1 = abc\n",
         "(Geometrie der Tafel, Breite der Tafel)", "Tafel/Breite"},
        {"wall_panel.zvx", "tab Lasten\ncell #16006 2 P = abc\n", "(Lasten, P)", "Lasten/last/qa"},
        {"storey_t2.zvx", "tab Geschoss\ncell #26015 Höhe 1 = abc\n", "(Geschoss, Höhe)", "(Hoehe)"},
        {"storey_t2.zvx", "tab Rippen\ncell #26016 1 \"1. Feld\" = abc\n", "(Rippen, Feldlängen, 1. Feld)",
         "Waende/Wand/al"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(
            dir, {"edit", position,
                  dir.Write("s.txt", std::string(c.edit) + "answer \"Die Eingabeprüfung\" OK\ncalc\n")});
        EXPECT_NE(run.output.find(std::string("Die Formel „abc“ ") + c.named), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find(c.key), std::string::npos) << run.output;
    }
}

// A size the input check misses or finds too small for the fasteners is named by its page's
// titles, once: the calculation's refusal says which field to mend.
TEST(ZevhostEditRefusedInputs, AMissingOrTooSmallSizeIsNamedByItsPageTitles) {
    struct Case {
        const char* sample;
        const char* edit;
        const char* refusal;  // a line of the input check's message
    };
    constexpr const char* kMissing = "Es wurden nicht alle Abmessungen eingegeben! ";
    constexpr const char* kSmall =
        "Die Mindestabmessungen der Hölzer für die gewählten Verbindungsmittel sind nicht eingehalten! ";
    const Case cases[] = {
        {"hanger_h1.zvx", "tab Geometrie\ncell #26009 Breite 1 = 0\n", "(Aufgehängter Balken, Breite)"},
        {"hanger_h1.zvx", "tab Geometrie\ncell #26014 \"Schweißnaht al\" 1 = 0\n",
         "(Verbindungsmittel Stahl-Stahl, Schweißnaht al)"},
        {"beam_support_h7.zvx", "tab Geometrie\ncell #26327 Breite 1 = 0\n", "(Hauptträger, Breite)"},
        {"beam_support_notch_h7.zvx", "tab Geometrie\ncell #26333 c 1 = 0\n", "(Ausklinkung, c)"},
        // a beam bearing on its support: the support depth, in the grid the page titles "Balken"
        {"beam_support_h7.zvx",
         "choose #26289 \"über Querpressung\"\ntab Geometrie\ntab Steuerwerte\n"
         "choose #26290 Auflagerpressung\ntab Geometrie\ncell #26095 Auflagertiefe 1 = 0\n",
         "(Balken, Auflagertiefe)"},
        {"splice_plate_h4.zvx", "tab Geometrie\ncell #26012 Breite 1 = 2\n", "(Vorhandenes Bauteil, Breite)"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.edit) + "calc\n")});
        const std::string words = std::string(c.sample) == "splice_plate_h4.zvx" ? kSmall : kMissing;
        const std::string line = "plausibility: Fehler: " + words + c.refusal + "\n";
        const std::size_t at = run.output.find(line);
        EXPECT_NE(at, std::string::npos) << run.output;
        if (at == std::string::npos) continue;
        // listed once by the input check, however many groups and load cases find it
        EXPECT_EQ(run.output.find("plausibility: Fehler: " + words, at + line.size()), std::string::npos)
            << run.output;
    }
}

// A member's size emptied is refused where it is typed, as a text that is no number: the
// position keeps the size (the grid would take 0 for it, with no word).
TEST(ZevhostEditRefusedInputs, AnEmptiedSizeIsRefusedAtTyping) {
    struct Case {
        const char* sample;
        const char* shown;
        const char* cell;
    };
    const Case cases[] = {
        {"hanger_h1.zvx", "tab Geometrie\n", "#26009 Breite 1"},
        {"beam_support_h7.zvx", "tab Geometrie\n", "#26327 Breite 1"},
        {"beam_support_notch_h7.zvx", "tab Geometrie\n", "#26333 c 1"},
        {"roof_h8.zvx", "tab Firstpunkt\nclick Sparren\n", "#26065 Höhe 1"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.cell);
        const std::vector<std::string> shown = ChangedByShowing(dir, c.sample, c.shown);
        const std::string position = Sample(dir, c.sample);
        const SRun run =
            Zevhost(dir, {"edit", position,
                          dir.Write("s.txt", std::string(c.shown) + "answer \"Die Eingabe\" OK\ncell " +
                                                 c.cell + " = \"\"\nsave\nquit\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("message: Die Eingabe „“ ist keine Zahl."), std::string::npos)
            << run.output;
        EXPECT_EQ(Beyond(shown, run), std::vector<std::string>{}) << run.output;
    }
}

// A run stopped by a refusal ends with the refusal's own messages, where the transcript shows
// them: a save or a calculation of input the pages do not take (a rafter foot over the cut with
// no cut), and a calculation whose input check's dialog a script's block closes. The status is
// as before and the file is left as it was.
TEST(ZevhostEditRefusedInputs, ARefusedRunEndsWithTheRefusalsMessages) {
    const std::string overCut =
        "tab Fußpunkt\nanswer \"Die gewählte Normalkraftübertragung\" OK\n"
        "cellchoose #26077 \"Normalkraftübertrag.\" 1 \"über Versatz\"\n";
    const std::string noCut =
        "Fußpunkt, Einschnitttiefe: über Versatz muss sie größer als 0 sein (ohne Einschnitt: „über "
        "Verbindungsmittel“). Nichts wurde gespeichert.";
    const struct {
        const char* name;
        const char* sample;
        std::vector<SAttribute> written;
        std::string script;
        int status;
        std::string last;  // the run's last line
    } cases[] = {
        {"a save the pages refuse",
         "roof_h8.zvx",
         {{"Fuss_0/tv", "0"}, {"Fuss_0/ho", "0"}},
         overCut + "save\n",
         1,
         "  failed: " + noCut},
        {"a calculation the pages refuse",
         "roof_h8.zvx",
         {{"Fuss_0/tv", "0"}, {"Fuss_0/ho", "0"}},
         overCut + "answer Fußpunkt OK\ncalc\n",
         1,
         "  failed: " + noCut},
        {"a calculation whose input check a script cancels",
         "beam_support_h7.zvx",
         {{"balken_0/b", "0"}},
         "modal #518\ncancel\ncalc\nquit\n",
         0,
         "  not calculated: the input check's dialog was closed without calculating: Fehler: Es wurden nicht "
         "alle Abmessungen eingegeben! (Nebenträger, Breite)"},
    };
    TempDir dir;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position =
            WrittenCopy(dir, c.sample, "refused" + std::to_string(++n) + ".zvx", c.written);
        const std::string before = TempDir::Read(position);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", c.script)});
        EXPECT_EQ(run.status, c.status) << run.output;
        const std::string says =
            c.status != 0 ? c.last + "\n" : c.last + "\n  dialog CPlauDlg #518 closed with";
        EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
        if (c.status != 0) {
            EXPECT_TRUE(run.output.ends_with(c.last + "\n")) << run.output;
        }
        for (const char* generic : {"gave no input back", "the module refused the position"})
            EXPECT_EQ(run.output.find(generic), std::string::npos) << run.output;
        EXPECT_EQ(TempDir::Read(position), before);
    }
}

}  // namespace
}  // namespace edit_refused_inputs
