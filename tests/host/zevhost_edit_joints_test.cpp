// `zevhost edit` on the lap joint, splice plate and slotted plate samples as a person uses
// them: the mode dialogs, the spacing grid, the linked-position buttons; each script saves
// and calculates, and the saved input is what the pages were told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/build_paths.h"
#include "tests/support/png_picture.h"

namespace edit_joints {
namespace {

struct SScriptCase {
    const char* name;
    const char* sample;
    const char* script;
    std::vector<SStoredInput> stored;
    const char* says;  // a line of the transcript; empty: none asked for
};

void RunCases(const std::vector<SScriptCase>& cases) {
    for (const SScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, c.sample);
        const std::string script = std::string(c.script) + "calc\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("saved"), std::string::npos) << run.output;
        // calculated, or refused by the module's input check for the layout chosen
        EXPECT_TRUE(run.output.find("verdict:") != std::string::npos ||
                    run.output.find("not calculated: the input check found errors") != std::string::npos)
            << run.output;
        if (*c.says) {
            EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        }
        for (const SStoredInput& s : c.stored)
            EXPECT_EQ(Saved(position, s.path, s.key), s.value) << s.path << "/@" << s.key << "\n"
                                                               << run.output;
    }
}

TEST(ZevhostEditJoints, TheLapJointsModeDialog) {
    RunCases({
        {"a lying lap under DIN 1052 is cut straight",
         "lap_joint_h2.zvx",
         "tab Steuerwerte\nclick \"DIN 1052\"\nmodal #26063\n"
         "cellchoose #26063 \"Art des Blattes\" 1 \"Stehendes Blatt\"\n"
         "cellchoose #26063 \"Art des Schnittes\" 1 Gratschnitt\n"
         "cellchoose #26063 \"Art des Blattes\" 1 \"Liegendes Blatt\"\nok\nclick Einstellungen\nsave\n",
         {{"", "Norm", "1"}, {"anschluss", "Schnitt", "20"}},
         ""},
        {"two groups on an upright lap get a distance of 50",
         "lap_joint_h2.zvx",
         "tab Steuerwerte\nmodal #26063\n"
         "cellchoose #26063 \"Art des Blattes\" 1 \"Stehendes Blatt\"\n"
         "cellchoose #26063 Gruppen 1 \"Zwei Verbindungsmittelgruppen\"\nok\nclick Einstellungen\nsave\n",
         {{"anschluss", "Gruppen", "1"}, {"anschluss", "Abstand", "50"}, {"anschluss", "Schnitt", "10"}},
         ""},
        {"the close box keeps the choices",
         "lap_joint_h2.zvx",
         "tab Steuerwerte\nmodal #26063\ncellchoose #26063 \"Art der Berechnung\" 1 Bemessung\n"
         "cellchoose #26063 \"Bemessung auf\" 1 \"Durchmesser der Verbindungsmittel\"\ncancel\n"
         "click Einstellungen\nsave\n",
         {{"anschluss", "Nachweis", "0"}, {"anschluss", "BemAuf", "2"}},
         "closed with"},
    });
}

// An imported lap joint stores a group distance with one group; looking at the mode dialog and
// closing it with OK, or saving without a look, leaves it as it was.
TEST(ZevhostEditJoints, TheModeDialogKeepsAnImportedLapsDistance) {
    TempDir dir;
    const std::string model = dir / "frame_import.pem";
    std::filesystem::copy_file(SourcePath("examples/frame_import.pem"), model);
    const SRun import =
        Zevhost(dir, {"import", model, "--all", "--results", "0", "--load", "0", "--type", "76=2"});
    ASSERT_EQ(import.status, 0) << import.output;
    const std::string position = dir / "frame_import_ZARN_KN76.zvx";
    ASSERT_EQ(Saved(position, "anschluss", "Gruppen"), "0");
    ASSERT_EQ(Saved(position, "anschluss", "Abstand"), "50");
    const char* scripts[] = {"save\n", "tab Steuerwerte\nmodal #26063\nok\nclick Einstellungen\nsave\n"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Abstand"), std::string::npos) << run.output;
        EXPECT_EQ(Saved(position, "anschluss", "Abstand"), "50");
        EXPECT_EQ(Saved(position, "anschluss", "Gruppen"), "0");
    }
}

TEST(ZevhostEditJoints, ALyingLapUnderDin1052OffersNoOtherCut) {
    TempDir dir;
    const std::string position = Sample(dir, "lap_joint_h2.zvx");
    const SRun run = Zevhost(dir, {"edit", position,
                                   dir.Write("s.txt",
                                             "tab Steuerwerte\nclick \"DIN 1052\"\nmodal #26063\n"
                                             "cellchoose #26063 \"Art des Schnittes\" 1 Gratschnitt\n"
                                             "ok\nclick Einstellungen\n")});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("the cell offers no entry \"Gratschnitt\""), std::string::npos) << run.output;
}

TEST(ZevhostEditJoints, TheModeDialogsOfTheSplicePlateAndTheSlottedPlate) {
    RunCases({
        {"a hinge with one group takes no moments",
         "splice_plate_h4.zvx",
         "tab Steuerwerte\nmodal #26063\ncellchoose #26063 System 1 \"Gelenk mit einer Gruppe\"\nok\n"
         "click Einstellungen\nsave\n",
         {{"anschluss", "Art", "4"}, {"lasten_0", "My", "0"}, {"lasten_1", "My", "0"}},
         ""},
        {"a hinge with two slotted plates",
         "slotted_plate_h5.zvx",
         "tab Steuerwerte\nmodal #26063\ncellchoose #26063 Berechnungsart 1 \"Gelenk mit zwei "
         "Schlitzblechen\"\nok\n"
         "click Einstellungen\nsave\n",
         {{"anschluss", "System", "2"}, {"anschluss", "Anz_Bleche", "1"}, {"lasten_0", "My", "0"}},
         ""},
    });
}

TEST(ZevhostEditJoints, TheSpacingGrid) {
    RunCases({
        {"a spacing 0.002 below its minimum is corrected to it",
         "splice_plate_h4.zvx",
         "tab Geometrie\nanswer \"Der gewählte Abstand ist kleiner\" OK\n"
         "cell #26273 1 1 = 0.1\nsave\n",
         {},
         "Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand!"},
        {"a steel edge distance below its minimum",
         "slotted_plate_h5.zvx",
         "tab Geometrie\nanswer \"Der gewählte Abstand zum Stahlblechrand\" OK\ncell #26024 5 1 = "
         "0.5\nsave\n",
         {},
         "Der gewählte Abstand zum Stahlblechrand ist kleiner"},
    });
}

TEST(ZevhostEditJoints, TheButtonTakesOverTheMinima) {
    TempDir dir;
    const std::string position = Sample(dir, "slotted_plate_h5.zvx");
    // spacings above their minima first, then the button
    const SRun run =
        Zevhost(dir, {"edit", position,
                      dir.Write("s.txt",
                                "tab Geometrie\ncell #26024 1 1 = 9\ncell #26024 2 1 = 11\nsave\n"
                                "cellbutton #26024 6 2\nsave\ncalc\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("input/Gruppe/@aup: \"6\" -> \"9\""), std::string::npos) << run.output;
    for (const char* key : {"aup", "arp", "aus", "abr"})
        EXPECT_EQ(Saved(position, "Gruppe", key),
                  Saved(position, "Gruppe", (std::string("min_") + key).c_str()))
            << key;
}

TEST(ZevhostEditJoints, TheSamplesKeepTheirVerdictsWhenEditedBackToTheirValues) {
    struct Case {
        const char* sample;
        const char* script;
    };
    const Case cases[] = {
        {"lap_joint_h2.zvx",
         "tab Geometrie\ncell #26010 Breite 1 = 14\ncell #26010 Breite 1 = 12\ntab Lasten\n"
         "tab Steuerwerte\nmodal #26063\nok\nclick Einstellungen\ntab Geometrie\nsave\ncalc\n"},
        {"splice_plate_h4.zvx",
         "tab Geometrie\ntab Lasten\ntab Steuerwerte\nmodal #26063\nok\n"
         "click Einstellungen\ntab Geometrie\nsave\ncalc\n"},
        {"slotted_plate_h5.zvx",
         "tab Geometrie\ntab Lasten\ntab Steuerwerte\nmodal #26063\nok\n"
         "click Einstellungen\ntab Geometrie\nsave\ncalc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        TempDir dir;
        const std::string original = Sample(dir, c.sample);
        const std::string edited = dir / "edited.zvx";
        std::filesystem::copy_file(original, edited);
        const SRun before = Zevhost(dir, {"calc", original, "--no-doc"});
        ASSERT_EQ(before.status, 0) << before.output;
        const SRun edit = Zevhost(dir, {"edit", edited, dir.Write("s.txt", c.script)});
        ASSERT_EQ(edit.status, 0) << edit.output;
        const SRun after = Zevhost(dir, {"calc", edited, "--no-doc"});
        ASSERT_EQ(after.status, 0) << after.output;
        EXPECT_FALSE(GoverningLine(before.output).empty());
        EXPECT_EQ(GoverningLine(after.output), GoverningLine(before.output));
    }
}

// Every linked position written by the results pages' buttons is calculated by `zevhost calc`
// or refused by its input check for a rule its copied sizes break (a plate as many mm thick
// as the member is cm wide leaves side timber thinner than the fastener's least thickness),
// never for spacings of 0, a steel its code does not list, a count "Anz" apart from its
// layout or a second group of one default fastener. The lap and the slotted plate written as
// splice plates calculate.
TEST(ZevhostEditJoints, EveryLinkedPositionCalculatesOrNamesTheRuleItBreaks) {
    constexpr const char* kCalculateFirst = "modal #518\nclick \"Berechnung starten\"\nok\n";
    const struct {
        const char* sample;
        const char* before;  // what the results page needs first
        int button;
        const char* target;
        bool calculates;
    } cases[] = {
        {"lap_joint_h2.zvx", "", 3480, "lap_joint_h2_La.zvx", true},
        {"lap_joint_h2.zvx", "", 3481, "lap_joint_h2_Sb.zvx", false},
        {"splice_plate_h4.zvx", "", 3487, "splice_plate_h4_Bl.zvx", false},
        {"splice_plate_h4.zvx", "", 3488, "splice_plate_h4_Sb.zvx", false},
        {"slotted_plate_h5.zvx", kCalculateFirst, 3489, "slotted_plate_h5_Bl.zvx", false},
        {"slotted_plate_h5.zvx", kCalculateFirst, 3490, "slotted_plate_h5_La.zvx", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        TempDir dir;
        const std::string position = Sample(dir, c.sample);
        const SRun written = Zevhost(
            dir,
            {"edit", position,
             dir.Write("s.txt", std::string(c.before) + "tab Ergebnisse\nanswer \"Bitte überprüfen\" OK\n" +
                                    "click #" + std::to_string(c.button) + "\n")});
        ASSERT_EQ(written.status, 0) << written.output;
        const SRun run = Zevhost(dir, {"calc", dir / c.target, "--no-doc"});
        for (const char* never : {"keine endliche Zahl", "Abstände der Verbindungsmittel", "Stahl St37",
                                  "Ungültige Anzahl", "nur einem Verbindungsmittel"})
            EXPECT_EQ(run.output.find(never), std::string::npos) << never << "\n" << run.output;
        if (c.calculates) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
        } else {
            EXPECT_NE(run.output.find("not calculated: the input check found errors: "), std::string::npos)
                << run.output;
        }
    }
}

// A copy of the sample edited by the script (which saves), then calculated.
SRun EditedAndCalculated(const TempDir& dir, const char* sample, const std::string& script) {
    const std::string position = Sample(dir, sample);
    const SRun edit = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    EXPECT_EQ(edit.status, 0) << edit.output;
    return Zevhost(dir, {"calc", position, "--no-doc"});
}

// A lying lap's reinforcement switched inside on its page keeps the bolts of the sample's
// group, which take no tension across the crack: the input check names the type instead of
// the calculation refusing an unbounded result; screws or glued-in rods calculate.
TEST(ZevhostEditJoints, AReinforcementInsideTakesScrewsOrGluedInRods) {
    const std::string inside = "tab Geometrie\ncellchoose #26108 \"Verstärkung\" 1 \"innen liegend\"\n";
    const struct {
        const char* kind;  // the type chosen; none: the sample's bolts
        bool calculates;
    } cases[] = {{nullptr, false}, {"Schrauben", true}, {"Eingeklebte Verbindungsmittel", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind ? c.kind : "Bolzen");
        TempDir dir;
        std::string script = inside;
        if (c.kind)
            script +=
                std::string("answer \"Die gewählten\" OK\ncellchoose #26108 Typ 1 \"") + c.kind + "\"\n";
        const SRun run = EditedAndCalculated(dir, "lap_joint_h2.zvx", script + "save\n");
        EXPECT_EQ(run.output.find("keine endliche Zahl"), std::string::npos) << run.output;
        if (c.calculates) {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
        } else {
            EXPECT_NE(run.output.find("nur mit Schrauben oder eingeklebten Verbindungsmitteln möglich "
                                      "(Querzugverstärkung, Typ)"),
                      std::string::npos)
                << run.output;
        }
    }
}

// The step joint and the beam support keep their load-duration classes when the code changes;
// under SIA 265, which has two, a class beyond them is refused naming the load case and the
// grid's column as it is titled under that code, not the stored key.
TEST(ZevhostEditJoints, AClassTheNewCodeLacksIsNamedByItsColumn) {
    for (const char* sample : {"step_joint_h6.zvx", "beam_support_h7.zvx"}) {
        SCOPED_TRACE(sample);
        TempDir dir;
        // (the beam support's formed part is no kind SIA 265 offers: the tenon takes its place)
        const SRun run = EditedAndCalculated(
            dir, sample,
            "tab Steuerwerte\nanswer \"Die gewählte Art des Auflagers\" OK\nclick \"SIA 265\"\nsave\n");
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Der Wert Lastfall 1, Lastfallart = 2 liegt außerhalb"), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("HZ"), std::string::npos) << run.output;
    }
}

TEST(ZevhostEditJoints, TheLinkedPositionButtonsAskBeforeReplacing) {
    TempDir dir;
    const std::string position = Sample(dir, "lap_joint_h2.zvx");
    const std::string before = TempDir::Read(position);
    const std::string linked = dir / "lap_joint_h2_La.zvx";
    const SRun first = Zevhost(dir, {"edit", position,
                                     dir.Write("s.txt",
                                               "tab Ergebnisse\nanswer \"Bitte überprüfen\" OK\nclick #3480\n"
                                               "answer \"Bitte überprüfen\" OK\nclick #3481\n")});
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Saved(linked, "", "modulename"), "H4");
    EXPECT_EQ(Saved(linked, "balken", "b"), "12");
    EXPECT_EQ(Saved(linked, "anschluss", "Art"), "4");  // a lying lap is a hinged splice
    EXPECT_EQ(Saved(dir / "lap_joint_h2_Sb.zvx", "", "modulename"), "H5");
    EXPECT_EQ(Saved(dir / "lap_joint_h2_Sb.zvx", "blech", "h"), "240");
    // the source is untouched
    EXPECT_EQ(TempDir::Read(position), before);

    TempDir::WriteAt(linked, "mine");
    for (const char* answer : {"Nein", "Ja"}) {
        SCOPED_TRACE(answer);
        const SRun again =
            Zevhost(dir, {"edit", position,
                          dir.Write("s.txt", std::string("tab Ergebnisse\nanswer \"Bitte überprüfen\" "
                                                         "OK\nanswer \"Die Datei\" ") +
                                                 answer + "\nclick #3480\n")});
        ASSERT_EQ(again.status, 0) << again.output;
        EXPECT_NE(again.output.find("ist bereits vorhanden"), std::string::npos) << again.output;
        if (std::string(answer) == "Nein") {
            EXPECT_EQ(TempDir::Read(linked), "mine");
        } else {
            EXPECT_EQ(Saved(linked, "", "modulename"), "H4");
        }
    }
}

TEST(ZevhostEditJoints, PicturesOfEveryPage) {
    for (const char* sample : {"lap_joint_h2.zvx", "splice_plate_h4.zvx", "slotted_plate_h5.zvx"}) {
        SCOPED_TRACE(sample);
        TempDir dir;
        const std::string position = Sample(dir, sample);
        const SRun run =
            Zevhost(dir, {"edit", position,
                          // the slotted plate's check warns; the user starts the calculation
                          dir.Write("s.txt",
                                    "tab Steuerwerte\nshow\ntab Geometrie\nshow\ntab Lasten\nshow\n"
                                    "modal #518\nclick \"Berechnung starten\"\nok\n"
                                    "tab Ergebnisse\nshow\n"),
                          "--pictures", dir / "pics"});
        ASSERT_EQ(run.status, 0) << run.output;
        for (const char* name :
             {"001-Steuerwerte.png", "002-Geometrie.png", "003-Lasten.png", "004-Ergebnisse.png"}) {
            PngPicture png(dir / "pics/" + std::string(name));
            EXPECT_TRUE(png.ok()) << name << "\n" << run.output;
        }
    }
}

}  // namespace
}  // namespace edit_joints
