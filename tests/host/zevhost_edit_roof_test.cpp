// The roof sample edited as a person edits it through `zevhost edit`: the detail lists, the
// calculation-mode dialog, the pages of a kind without details, the anchoring grid, the
// preview's picks and the results page; each script saves, and the saved position calculates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"
#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/png_picture.h"

namespace roof_edit_test {

std::string RoofSample(const TempDir& dir) {
    const std::string position = dir / "roof.zvx";
    std::filesystem::copy_file(SourcePath("examples/roof_h8.zvx"), position,
                               std::filesystem::copy_options::overwrite_existing);
    return position;
}

// Fontconfig keeps its caches to the end of the program that draws the texts.
std::vector<std::string> FontLeaks(const TempDir& dir) {
    const std::string suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << "leak:libfontconfig.so\n";
    return {"LSAN_OPTIONS=suppressions=" + suppressions};
}

SRun Edit(const TempDir& dir, const std::string& position, const std::string& script) {
    return Zevhost(dir, {"edit", position, dir.Write("s.txt", script)}, FontLeaks(dir));
}

// The sample's own verdict, as the calculation gives it.
std::string SampleVerdict(const TempDir& dir) {
    const std::string copy = dir / "sample.zvx";
    std::filesystem::copy_file(SourcePath("examples/roof_h8.zvx"), copy,
                               std::filesystem::copy_options::overwrite_existing);
    return GoverningLine(Zevhost(dir, {"calc", copy, "--no-doc"}).output);
}

// The mode dialog of the settings page with one count typed.
std::string CountOf(const char* row, int count) {
    return Format("tab Steuerwerte\nmodal #26063\ncell #26063 \"%s\" 1 = %d\nok\nclick Einstellungen\n", row,
                  count);
}

constexpr const char* kResultsTab = "modal #518\nclick \"Berechnung starten\"\nok\ntab Ergebnisse\n";

TEST(ZevhostEditRoof, TheDetailListAddsRenamesAndDeletes) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    // add: a copy of the current ridge point, named by its number and made current
    SRun run = Edit(dir, position, "tab Firstpunkt\ncellbutton #26069 \"Neues Detail\" 1\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "2");
    EXPECT_EQ(Saved(position, "", "IFi"), "1");
    EXPECT_EQ(Saved(position, "First_1", "Name"), "Firstpunkt 2");
    EXPECT_EQ(Saved(position, "First_1/Sparren_links", "h"), Saved(position, "First_0/Sparren_links", "h"));
    EXPECT_EQ(Saved(position, "First_1/lasten_0", "N_Fi"), Saved(position, "First_0/lasten_0", "N_Fi"));
    // a name another kind's detail has is refused: the pattern of the kind takes its place
    run = Edit(dir, position,
               "tab Firstpunkt\ncellchoose #26069 Detail 1 \"Firstpunkt 2\"\n"
               "answer \"Der Name des Detailpunktes ist bereits vergeben\" OK\n"
               "cell #26069 Detailname 1 = Fußpunkt\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "First_1", "Name"), "Firstpunkt 2");
    // deleting the first of two leaves the other current; the last one stays
    run = Edit(
        dir, position,
        "tab Firstpunkt\nanswer \"Aktuelles Detail wirklich\" Ja\ncellbutton #26069 \"Akt. Detail\" 1\n"
        "answer \"Aktuelles Detail kann nicht gelöscht werden\" OK\ncellbutton #26069 \"Akt. Detail\" 1\n"
        "save\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "1");
    EXPECT_EQ(Saved(position, "", "IFi"), "0");
    EXPECT_EQ(Saved(position, "First_0", "Name"), "Firstpunkt 2");
    // a copy of the sample's ridge point in its place: the sample's verdict
    EXPECT_EQ(GoverningLine(run.output), SampleVerdict(dir));
}

TEST(ZevhostEditRoof, AKindWithoutDetailsIsReadOnlyUntilOneIsAdded) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    struct Case {
        const char* name;
        std::string script;
        int status;
        std::vector<std::string> says;
        std::vector<std::string> saysNot;
    };
    const Case cases[] = {
        {"no notched supports: the value columns are read-only",
         CountOf("Anzahl der ausgeklinkten Auflager", 0) + "tab Ausklinkung\ncell #26346 Detailname 1 = X\n",
         1,
         {"the cell is read-only"},
         {}},
        {"no collar-beam joints: the sub-tab radios are disabled",
         CountOf("Anzahl der Kehlbalkenanschlüsse", 0) + "tab Kehlbalkenanschluss\ndump\n",
         0,
         {"26301 Button \"Sparren\" disabled", "26305 Button \"Kehlbalken\" disabled",
          "26306 Button \"Laschen\" disabled", "26307 Button \"Lasten\" disabled"},
         {}},
        {"a detail added: editable again",
         CountOf("Anzahl der Kehlbalkenanschlüsse", 0) +
             "tab Kehlbalkenanschluss\ncellbutton #26068 \"Neues Detail\" 1\ndump\n"
             "cell #26068 Detailname 1 = \"Kehlbalken Nord\"\nsave\n",
         0,
         {"saved"},
         {"26301 Button \"Sparren\" disabled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofSample(dir);
        const SRun run = Edit(dir, position, c.script);
        EXPECT_EQ(run.status, c.status) << run.output;
        for (const std::string& s : c.says)
            EXPECT_NE(run.output.find(s), std::string::npos) << s << run.output;
        for (const std::string& s : c.saysNot)
            EXPECT_EQ(run.output.find(s), std::string::npos) << s << run.output;
    }
    EXPECT_EQ(Saved(position, "", "AnzKehlb"), "1");
    EXPECT_EQ(Saved(position, "Kehlb_0", "Name"), "Kehlbalken Nord");
}

// A detail storing a fastener choice beyond its list: `calc` refuses the roof by the detail and
// the field and writes no verdict, where it took the list's first entry before.
TEST(ZevhostEditRoof, CalcRefusesADetailsChoiceBeyondItsList) {
    const struct {
        const char* detail;
        const char* group;
        const char* key;
        const char* detailName;
        const char* field;  // as the detail's grid titles it; the cleat's group has no such grid
    } cases[] = {
        {"First_0", "GruppeFi", "Durchm", "Firstpunkt (First_0): ", "Verbindungsmittel, Durchmesser"},
        {"First_0", "GruppeFi", "Art", "Firstpunkt (First_0): ", "Verbindungsmittel, Art"},
        {"Fuss_0", "GruppeFu", "Typ", "Fußpunkt (Fuss_0): ", "GruppeFu/Typ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.detail) + "/" + c.group + "/" + c.key);
        TempDir dir;
        const std::string position = RoofSample(dir);
        const ZVHANDLE doc = ZVDOM_OpenDoc(position);
        ASSERT_NE(doc, 0);
        const ZVHANDLE detail =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), c.detail);
        ZVDOM_SetString(ZVDOM_FindFirstChild(detail, c.group), c.key, "3");
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string(c.detailName)), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("(\"" + std::string(c.field) + "\" = \"3\")"), std::string::npos)
            << run.output;
        EXPECT_TRUE(GoverningLine(run.output).empty()) << run.output;
        EXPECT_EQ(Saved(position, c.detail + std::string("/") + c.group, c.key), "3");
    }
}

TEST(ZevhostEditRoof, ACountOfNoneInTheModeDialogAndALaterAdd) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    SRun run = Edit(dir, position, CountOf("Anzahl der Firstpunkte", 0) + "save\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "0");
    EXPECT_EQ(Saved(position, "First_0", "Name"), "(none)");
    // a kind without a detail to copy gets one of the full defaults
    run = Edit(dir, position, "tab Firstpunkt\ncellbutton #26069 \"Neues Detail\" 1\nsave\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "1");
    EXPECT_EQ(Saved(position, "First_0", "Name"), "Firstpunkt 1");
    EXPECT_EQ(Saved(position, "First_0/Sparren_links", "WinkG"), "35");
    // with the standard anchor, which the catalogue holds: the roof calculates
    EXPECT_EQ(Saved(position, "First_0/Verankerung_links", "Typ"), "SPF170");
    EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
    // raising a count keeps the first detail and appends others; design rewrites no count in
    // verification back
    run = Edit(dir, position, CountOf("Anzahl der Fußpunkte mit Knagge", 3) + "save\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFuss"), "3");
    EXPECT_EQ(Saved(position, "Fuss_0", "Name"), "Fußpunkt");
}

TEST(ZevhostEditRoof, PagesLeftOnTheirFastenersFollowDetailsThatMoved) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    // the details are made anew while the pages showing their fasteners are hidden; shown
    // again, the pages bind the new ones (the sanitized build finds any stale one)
    const SRun run =
        Edit(dir, position,
             "tab Firstpunkt\nclick Verbindung\ntab Kehlbalkenanschluss\nclick Sparren\n"
             "tab Steuerwerte\nmodal #26063\ncell #26063 \"Anzahl der Firstpunkte\" 1 = 6\n"
             "cell #26063 \"Anzahl der Kehlbalkenanschlüsse\" 1 = 7\nok\nclick Einstellungen\n"
             "tab Firstpunkt\ntab Kehlbalkenanschluss\nclick Kehlbalken\ntab Firstpunkt\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "6");
    EXPECT_EQ(Saved(position, "", "AnzKehlb"), "7");
    EXPECT_EQ(Saved(position, "First_0/GruppeFi", "AnzF"), "4");  // the first kept as it was
}

TEST(ZevhostEditRoof, PicksInTheOverviewSwitchAKindOffAndOnAgain) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    SRun run = Edit(dir, position, "tab Steuerwerte\npick 2d 11\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "0");
    run = Edit(dir, position, "tab Steuerwerte\npick 2d 11\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFirst"), "1");
    // the full ridge defaults: 3 x 3 fasteners, rafters at 35 degrees
    EXPECT_EQ(Saved(position, "First_0/GruppeFi", "Anz"), "9");
    EXPECT_EQ(Saved(position, "First_0/Sparren_rechts", "WinkG"), "35");
    // the other kinds the same way
    run = Edit(dir, position, "tab Steuerwerte\npick 2d 14\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "", "AnzFuss"), "0");
}

TEST(ZevhostEditRoof, TheAnchoringGridOffersScrewsWithALimitOfAtLeastOne) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    const SRun run = Edit(dir, position,
                          "tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
                          "answer \"Die maximale Anzahl muss größer Null sein\" OK\n"
                          "cell #26084 \"Anzahl begrenzen auf max.\" 1 = 0\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("message: Die maximale Anzahl muss größer Null sein!"), std::string::npos);
    EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "Art"), "Schrauben");
    EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "max"), "1");
}

// A middle purlin made of steel on its page: opened and saved again it stays the steel profile
// of the grade chosen (read back it became the first timber, which the input check then
// refused), and the calculation takes it as steel (the flange of the profile). The sample's
// formed part is nailed into the purlin: over steel the check refuses it by that reason; the
// notch without that anchoring is calculated.
TEST(ZevhostEditRoof, ASteelMiddlePurlinStaysSteelWhenSavedAgain) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    SRun run = Edit(dir, position,
                    "tab Ausklinkung\ncellchoose #26081 \"Pfette aus\" 1 Stahl\n"
                    "cellchoose #26081 Material 1 S355\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(Saved(position, "Auskl_0/Mittelpfette", "Mat"), "S355");
    run = Edit(dir, position, "tab Ausklinkung\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("changed:"), std::string::npos) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "Kat"), "1");
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "Mat"), "S355");
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "PName"), "IPE 80");
    run = Zevhost(dir, {"calc", position, "--no-doc", "--keys"});
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Nägel können nicht in Stahl eingeschlagen werden"), std::string::npos)
        << run.output;
    {
        const ZVHANDLE doc = ZVDOM_OpenDoc(position);
        const ZVHANDLE notch =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Auskl_0");
        ZVDOM_SetInt(ZVDOM_FindFirstChild(notch, "Verankerung"), "nach", 0);
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
    }
    run = Zevhost(dir, {"calc", position, "--no-doc", "--keys"});
    EXPECT_NE(run.output.find("Auskl_0 = "), std::string::npos) << run.output;
    EXPECT_NE(Saved(position, "Auskl_0", "fll", "result"), "(none)");
    EXPECT_NE(Saved(position, "Auskl_0/LF_0", "flS", "result"), "(none)");
}

// The notched support's purlin made of steel: its anchorage grid at once offers no screws
// (they hold a rafter only on a timber purlin), as it does when the tab is shown again; of
// timber it offers them. A new "Profilreihe" starts at its own first profile with that
// profile's sizes (HEA 100: b = 100 mm, h = 96 mm, web 5 mm).
TEST(ZevhostEditRoof, ThePurlinsKindAndSeriesTakeEffectAtOnce) {
    const struct {
        const char* kind;
        bool screws;
    } kinds[] = {{"Stahl", false}, {"Holz", true}};
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.kind);
        TempDir dir;
        const std::string position = RoofSample(dir);
        const SRun run = Edit(dir, position,
                              std::string("tab Ausklinkung\ncellchoose #26081 \"Pfette aus\" 1 ") + c.kind +
                                  "\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\nsave\n");
        if (c.screws) {
            ASSERT_EQ(run.status, 0) << run.output;
            EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "Art"), "Schrauben");
        } else {
            EXPECT_NE(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("offers no entry \"Schrauben\""), std::string::npos) << run.output;
        }
    }
    TempDir dir;
    const std::string position = RoofSample(dir);
    const SRun run = Edit(dir, position,
                          "tab Ausklinkung\ncellchoose #26081 \"Pfette aus\" 1 Stahl\n"
                          "cellchoose #26081 Profilreihe 1 HEA\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "Pfami"), "HEA");
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "PName"), "HEA 100");
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "b"), "10");
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "h"), "9.6");
    EXPECT_EQ(Saved(position, "Auskl_0/Mittelpfette", "t"), "0.5");
}

// Screws chosen for the notched support's anchor on its page: the roof calculates them (it was
// refused, the screws having no diameter of the list) and names the screw it verified.
TEST(ZevhostEditRoof, AScrewAnchorChosenOnThePageCalculates) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    SRun run = Edit(dir, position,
                    "tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
                    "cell #26084 \"Anzahl begrenzen auf max.\" 1 = 20\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(Saved(position, "Auskl_0/Verankerung", "Art"), "Schrauben");
    run = Zevhost(dir, {"calc", position, "--no-doc", "--keys"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("keinen Durchmesser"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Auskl_0 = "), std::string::npos) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0/Anker", "Art", "result"), "Schrauben");
    const std::string screw = Saved(position, "Auskl_0/Anker", "Typ", "result");
    EXPECT_NE(screw, "(none)");
    EXPECT_NE(screw, "");
    EXPECT_NE(screw, " ");
}

// Values set in the stored input, as another program or version left them: element path below
// "input" ("" for the input itself), key, value.
struct SStored {
    const char* element;
    const char* key;
    const char* value;
};
void Store(const std::string& position, const std::vector<SStored>& values) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ASSERT_NE(doc, 0);
    for (const SStored& v : values) {
        ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const std::string path = v.element;
        for (std::size_t from = 0; e != 0 && !path.empty();) {
            const std::size_t slash = path.find('/', from);
            e = ZVDOM_FindFirstChild(e, path.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        ASSERT_NE(e, 0) << v.element;
        ZVDOM_SetString(e, v.key, v.value);
    }
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
}

// A screw anchor offers the anchor's screw types as "Reihe" and the diameters of the type for
// the rafter and purlin as "Typ" (it offered the formed parts' catalogue and stored " "): the
// choice is stored by name, shown again as stored, and is the screw the roof verifies.
TEST(ZevhostEditRoof, AScrewAnchorOffersTheScrewsOfItsGroupAndKeepsTheChoice) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    SRun run = Edit(dir, position,
                    "tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
                    "cellchoose #26084 Reihe 1 \"Würth ASSY plus VG Senkk.\"\n"
                    "cellchoose #26084 Typ 1 \"8 x 300\"\n"
                    "cell #26084 \"Anzahl begrenzen auf max.\" 1 = 20\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "Art"), "Schrauben");
    EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "Reihe"), "Würth ASSY plus VG Senkk.");
    EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "Typ"), "8 x 300");
    // shown again: the stored choice in its cells, and saving changes nothing
    run = Edit(dir, position, "tab Ausklinkung\ndump\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("row 2 \"Reihe\" = \"Würth ASSY plus VG Senkk.\""), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("row 3 \"Typ\" = \"8 x 300\""), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("changed:"), std::string::npos) << run.output;
    run = Zevhost(dir, {"calc", position, "--no-doc", "--keys"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Auskl_0 = "), std::string::npos) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0/Anker", "Art", "result"), "Schrauben");
    EXPECT_EQ(Saved(position, "Auskl_0/Anker", "Reihe", "result"), "Würth ASSY plus VG Senkk.");
    EXPECT_EQ(Saved(position, "Auskl_0/Anker", "Typ", "result"), "8 x 300");
}

// Under DIN 1052 no screw type holds the anchor: the page says so and switches its verification
// off, whether screws are chosen on it or were stored to be verified; the roof then calculates
// without the anchor (it was refused for a diameter the list lacked).
TEST(ZevhostEditRoof, UnderDin1052AScrewAnchorIsSwitchedOffWithTheMessage) {
    const struct {
        const char* name;
        std::vector<SStored> stored;
        const char* script;
    } cases[] = {
        {"chosen on the page",
         {{"", "Norm", "1"}},
         "tab Ausklinkung\nanswer \"Aufgrund der Bauteilabmessungen\" OK\n"
         "cellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\nsave\n"},
        {"stored to be verified",
         {{"", "Norm", "1"},
          {"Auskl_0/Verankerung", "Art", "Schrauben"},
          {"Auskl_0/Verankerung", "nach", "1"}},
         "answer \"Aufgrund der Bauteilabmessungen\" OK\ntab Ausklinkung\nsave\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = RoofSample(dir);
        Store(position, c.stored);
        SRun run = Edit(dir, position, c.script);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("message: Aufgrund der Bauteilabmessungen können keine Verbinder "
                                  "untergebracht werden."),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "Art"), "Schrauben");
        EXPECT_EQ(Saved(position, "Auskl_0/Verankerung", "nach"), "0");
        run = Zevhost(dir, {"calc", position, "--no-doc", "--keys"});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("keinen Durchmesser"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Auskl_0 = "), std::string::npos) << run.output;
    }
}

TEST(ZevhostEditRoof, ShowingEveryPageChangesNothingStored) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    const SRun run =
        Edit(dir, position,
             "tab Firstpunkt\nclick Sparren\nclick Laschen/Pfette\nclick Verbindung\nclick Lasten\n"
             "tab Kehlbalkenanschluss\nclick Laschen\nclick Sparren\nclick Kehlbalken\nclick Lasten\n"
             "tab Ausklinkung\ntab Fußpunkt\ntab Steuerwerte\nsave\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // What the save lists besides keys and elements the writers add: the fastener grids mark the
    // collar beam's bolts predrilled, as bolts are; numbers written in their shortest form
    // ("4.0" as "4"); and what every read derives: a ridge point's design task below 1 reads as
    // 1, a diameter index beyond its group's list as its first entry.
    const std::regex changedValue(R"re(changed: (\S+): "([^"]*)" -> "([^"]*)")re");
    std::size_t at = 0;
    while ((at = run.output.find("changed:", at)) != std::string::npos) {
        const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
        ++at;
        if (line.size() >= 6 && line.compare(line.size() - 6, 6, " (new)") == 0) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, changedValue)) << line;
        const std::string path = m[1].str(), before = m[2].str(), after = m[3].str();
        const auto number = [](const std::string& text, double& value) {
            char* end = nullptr;
            value = std::strtod(text.c_str(), &end);
            return !text.empty() && *end == '\0';
        };
        double x = 0, y = 0;
        const bool sameNumber = number(before, x) && number(after, y) && x == y;
        const bool derived = (path == "input/First_0/@BemAuf" && before == "0" && after == "1") ||
                             (path == "input/First_0/GruppeFi/@Durchm" && before == "3" && after == "0") ||
                             (path.ends_with("/@bohr") && before == "0" && after == "1");
        EXPECT_TRUE(sameNumber || derived) << line;
    }
    EXPECT_EQ(GoverningLine(run.output), SampleVerdict(dir));
}

TEST(ZevhostEditRoof, TheResultsTreeByDetailAndLoadCase) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    // a name like the tree's own items is one detail's name all the same
    const SRun run = Edit(
        dir, position,
        "tab Fußpunkt\ncell #26347 Detailname 1 = \"Lastfall 2 Ergebnisse\"\n" + std::string(kResultsTab) +
            "dump\ntree #26344 \"Ergebnisse\\Lastfall 2 Ergebnisse\\Extremale Ergebnisse\"\ndump\n"
            "tree #26344 \"Ergebnisse\\Lastfall 2 Ergebnisse\"\ndump\n"
            "tree #26344 \"Ergebnisse\\Firstpunkt\\Lastfall 1\"\ndump\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // the overview first, the summary of the detail chosen afterwards
    const std::size_t overview = run.output.find("Es liegen Ergebnisse für folgende Detail-");
    ASSERT_NE(overview, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("- Lastfall 2 Ergebnisse", overview), std::string::npos);
    const std::string heading = "Ergebnisse Lastfall 2 Ergebnisse: ";
    const std::size_t foot = run.output.find(heading);
    ASSERT_NE(foot, std::string::npos) << run.output;
    // the extreme results the calculation stored
    const std::string v64 = Saved(position, "Fuss_0/LF_0", "v64", "result");
    ASSERT_NE(v64, "(none)");
    EXPECT_NE(run.output.find(Format("Sparren infolge N+M: %.3lf ", std::stod(v64)), foot), std::string::npos)
        << run.output;
    // the detail's own item shows the same extreme results, not a load case named in the text
    EXPECT_NE(run.output.find(heading, foot + heading.size()), std::string::npos);
    const std::string relF = Saved(position, "First_0/LF_1/VG_0", "relF", "result");
    if (relF != "(none)") {
        EXPECT_NE(run.output.find(Format("Verbindungsmittel: %.3lf ", std::stod(relF))), std::string::npos)
            << run.output;
    }
    EXPECT_NE(run.output.find("Ergebnisse Firstpunkt: "), std::string::npos);
}

TEST(ZevhostEditRoof, TheCollarBeamPageShowsTheSpacingsOfBothGroups) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    // a spacing below its minimum is corrected to the minimum, with the message
    SRun run = Edit(dir, position,
                    "tab Kehlbalkenanschluss\nclick Sparren\ndump\n"
                    "answer \"Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand\" OK\n"
                    "cell #26302 1 1 = 0.5\nsave\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("26302 MFCGridCtrl \"\"\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("26303 MFCGridCtrl \"\" hidden"), std::string::npos) << run.output;
    const std::string minimum = Saved(position, "Kehlb_0/GruppeSp1", "min_aup");
    ASSERT_NE(minimum, "(none)");
    EXPECT_GT(std::stod(minimum), 0.5);
    EXPECT_EQ(Saved(position, "Kehlb_0/GruppeSp1", "aup"), minimum);
    EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
    // a two-part collar beam: no plates, no collar-beam group
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Kehlb_0"),
                 "Teile", 1);
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
    run = Edit(dir, position, "tab Kehlbalkenanschluss\nclick Kehlbalken\ndump\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("26306 Button \"Laschen\" disabled"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("26303 MFCGridCtrl \"\" hidden"), std::string::npos) << run.output;
}

TEST(ZevhostEditRoof, TheMemberGridsOfTheDetailPages) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    // one width for both rafters of a ridge
    SRun run = Edit(dir, position, "tab Firstpunkt\nclick Sparren\ncell #26060 Breite 1 = 14\nsave\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "First_0/Sparren_links", "b"), "14");
    EXPECT_EQ(Saved(position, "First_0/Sparren_rechts", "b"), "14");
    EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
    // a notch deeper than half the rafter: the message and half the rafter
    RoofSample(dir);
    const std::string rafter = Saved(position, "Auskl_0/Sparren_Auskl", "h");
    run = Edit(dir, position,
               "tab Ausklinkung\nanswer \"Eine Ausklinkung von mehr als der halben Sparrenhöhe\" OK\n"
               "cell #26081 Ausklinkung 1 = 99\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(std::stod(Saved(position, "Auskl_0", "Ausklink")), std::stod(rafter) / 2);
    // back to the sample's depth: the sample's verdict
    run = Edit(dir, position, "tab Ausklinkung\ncell #26081 Ausklinkung 1 = 4\nsave\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(GoverningLine(run.output), SampleVerdict(dir));
}

TEST(ZevhostEditRoof, DesignInTheModeDialogPreparesTheGroupsByTheirTasks) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    const SRun run =
        Edit(dir, position,
             "tab Steuerwerte\nmodal #26063\ncellchoose #26063 \"Art der Berechnung\" 1 Bemessung\n"
             "ok\nclick Einstellungen\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "anschluss", "Nachweis"), "0");
    // each group by the task the position holds for it: the number from one fastener, the
    // spacings from their minimum; the rafter foot from one fastener
    const struct {
        const char* detail;
        const char* group;
        const char* task;
    } groups[] = {{"First_0", "First_0/GruppeFi", "BemAuf"},
                  {"Kehlb_0", "Kehlb_0/GruppeSp1", "BemAufS"},
                  {"Kehlb_0", "Kehlb_0/GruppeKb1", "BemAufK"}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        const std::string task = Saved(position, g.detail, g.task);
        if (task == "1") {
            EXPECT_EQ(Saved(position, g.group, "AnzF"), "1");
            EXPECT_EQ(Saved(position, g.group, "AnzS"), "1");
        } else if (task == "0") {
            EXPECT_EQ(Saved(position, g.group, "aup"), Saved(position, g.group, "min_aup"));
        } else {
            EXPECT_EQ(Saved(position, g.group, "Durchm"), "0");
        }
    }
    EXPECT_EQ(Saved(position, "Fuss_0/GruppeFu", "AnzF"), "1");
    EXPECT_EQ(Saved(position, "Fuss_0/GruppeFu", "AnzS"), "1");
}

TEST(ZevhostEditRoof, PicturesOfTheRoofPages) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    const SRun run = Zevhost(dir,
                             {"edit", position,
                              dir.Write("s.txt",
                                        "tab Steuerwerte\nshow\ntab Firstpunkt\nshow\n"
                                        "tab Kehlbalkenanschluss\nshow\ntab Ausklinkung\nshow\n"
                                        "tab Fußpunkt\nshow\n" +
                                            std::string(kResultsTab) + "show\n"),
                              "--pictures", dir / "pics"},
                             FontLeaks(dir));
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* name :
         {"001-Steuerwerte.png", "002-Firstpunkt.png", "003-Kehlbalkenanschluss.png", "004-Ausklinkung.png",
          "005-Fußpunkt.png", "006-Ergebnisse.png", "006-preview.png"}) {
        SCOPED_TRACE(name);
        PngPicture png(dir / "pics/" + std::string(name));
        EXPECT_TRUE(png.ok());
    }
}

// The value a dump after the edit shows in a grid's row.
bool DumpShows(const std::string& output, const std::string& row, const std::string& value) {
    const std::size_t dump = output.rfind("> dump\n");
    return dump != std::string::npos &&
           output.find("\"" + row + "\" = \"" + value + "\"", dump) != std::string::npos;
}

// A count typed into a roof detail's fastener grid: more than the member takes is refused with
// the message, the stored count stays and the grid shows it again; a count that fits is
// stored, and rows across the grain are centred on their member.
TEST(ZevhostEditRoof, TypedCountsTheMembersCannotTakeAreRefused) {
    const struct {
        const char* page;  // the navigation to the grid
        const char* grid;
        const char* row;
        int typed;
        bool refused;
        const char* group;
        const char* key;
        const char* across;  // the member whose height the rows across fill; null along the grain
    } cases[] = {
        // ridge point: across the strap, along the rafters
        {"tab Firstpunkt\nclick Verbindung\n", "#26063", "Anz. || Sparren", 20, true, "First_0/GruppeFi",
         "AnzS", "First_0/Firstlasche"},
        {"tab Firstpunkt\nclick Verbindung\n", "#26063", "Anz. || Sparren", 3, false, "First_0/GruppeFi",
         "AnzS", "First_0/Firstlasche"},
        {"tab Firstpunkt\nclick Verbindung\n", "#26063", "Anz. || Laschen", 99, true, "First_0/GruppeFi",
         "AnzF", nullptr},
        {"tab Firstpunkt\nclick Verbindung\n", "#26063", "Anz. || Laschen", 3, false, "First_0/GruppeFi",
         "AnzF", nullptr},
        // collar-beam joint, the rafter's group: across the plates, along the rafter
        {"tab Kehlbalkenanschluss\nclick Sparren\n", "#26072", "Anz. || Sparren", 5, true,
         "Kehlb_0/GruppeSp1", "AnzS", "Kehlb_0/Laschen"},
        {"tab Kehlbalkenanschluss\nclick Sparren\n", "#26072", "Anz. || Sparren", 2, false,
         "Kehlb_0/GruppeSp1", "AnzS", "Kehlb_0/Laschen"},
        {"tab Kehlbalkenanschluss\nclick Sparren\n", "#26072", "Anz. || Kehlbalken", 9, true,
         "Kehlb_0/GruppeSp1", "AnzF", nullptr},
        {"tab Kehlbalkenanschluss\nclick Sparren\n", "#26072", "Anz. || Kehlbalken", 3, false,
         "Kehlb_0/GruppeSp1", "AnzF", nullptr},
        // the collar beam's group: across the collar beam; along it no limit
        {"tab Kehlbalkenanschluss\nclick Kehlbalken\n", "#26070", "Anz. senkr. Faser", 5, true,
         "Kehlb_0/GruppeKb1", "AnzS", "Kehlb_0/Kehlbalken"},
        {"tab Kehlbalkenanschluss\nclick Kehlbalken\n", "#26070", "Anz. senkr. Faser", 2, false,
         "Kehlb_0/GruppeKb1", "AnzS", "Kehlb_0/Kehlbalken"},
        {"tab Kehlbalkenanschluss\nclick Kehlbalken\n", "#26070", "Anz. par. Faser", 7, false,
         "Kehlb_0/GruppeKb1", "AnzF", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " = " + std::to_string(c.typed));
        TempDir dir;
        const std::string position = RoofSample(dir);
        const std::string before = Saved(position, c.group, c.key);
        const std::string edgeBefore = Saved(position, c.group, "ars");
        const SRun run =
            Edit(dir, position,
                 std::string(c.page) + (c.refused ? "answer \"Die Anzahl kann nicht\" OK\n" : "") +
                     Format("cell %s \"%s\" 1 = %d\ndump\nsave\n", c.grid, c.row, c.typed));
        ASSERT_EQ(run.status, 0) << run.output;
        const bool told =
            run.output.find("message: Die Anzahl kann nicht untergebracht werden!") != std::string::npos;
        EXPECT_EQ(told, c.refused) << run.output;
        const std::string stored = Saved(position, c.group, c.key);
        EXPECT_EQ(stored, c.refused ? before : std::to_string(c.typed));
        EXPECT_TRUE(DumpShows(run.output, c.row, stored)) << run.output;
        if (!c.across) continue;
        if (c.refused) {
            EXPECT_EQ(Saved(position, c.group, "ars"), edgeBefore);
        } else {
            const double h = std::stod(Saved(position, c.across, "h"));
            const double aus = std::stod(Saved(position, c.group, "aus"));
            EXPECT_DOUBLE_EQ(std::stod(Saved(position, c.group, "ars")), (h - (c.typed - 1) * aus) / 2);
        }
    }
}

// The collar-beam joint's group on the rafter lies where the collar beam (or its straps) crosses
// the rafter: a count along the collar beam that does not fit there is refused by `calc`, naming
// the field, the rafter and what fits, and by the page's count cell, by one rule. The sample:
// rafter 10/20 C24 at 35°, dowels 12 mm (a stored count, the force along the row): the row
// crosses the rafter over h / sin α = 20 / 0.5736 = 34.87 cm; a3,t = max(7 d, 80 mm) = 8.4 cm;
// the rafter's a4,t = max((2 + 2 sin 35°) d, 3 d) = 3.78 cm, along the row 3.78 / 0.5736 = 6.58
// cm, so each end keeps 8.4 cm; the spacing a1 = 8 cm stored (a2 = 3 d = 3.6 cm across the
// rafter's grain needs 3.6 / 0.5736 = 6.28 cm along the row); n = trunc((34.87 − 2 · 8.4) / 8
// + 1) = trunc(3.26) = 3 (EN 1995-1-1 Table 8.5). Before, `calc` took 99 and verified them.
TEST(ZevhostEditRoof, CollarCountsAlongTheRafterCrossingAreRefused) {
    const struct {
        int teile;  // 0 a one-part collar beam with straps, 1 a two-part one clasping the rafter
        int typed;
        bool refused;
    } cases[] = {{0, 3, false}, {0, 4, true}, {0, 99, true}, {1, 3, false}, {1, 4, true}, {1, 99, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("Teile %d, Anz. || Kehlbalken %d", c.teile, c.typed));
        TempDir dir;
        const std::string position = RoofSample(dir);
        const std::string stored = Saved(position, "Kehlb_0/GruppeSp1", "AnzF");
        const std::string says = Format(
            "Kehlbalkenanschluss (Kehlb_0): Verbindungsmittel am Sparren, Anz. || Kehlbalken = %d: wo %s "
            "den Sparren (h = 20.0 cm, Neigung 35.0°) kreuzt, auf h / sin α = 34.9 cm, haben mit den "
            "Mindestabständen nur 3 Verbindungsmittel Platz.",
            c.typed, c.teile == 0 ? "die Lasche" : "der Kehlbalken");
        {
            const ZVHANDLE doc = ZVDOM_OpenDoc(position);
            ASSERT_NE(doc, 0);
            const ZVHANDLE joint =
                ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Kehlb_0");
            ZVDOM_SetInt(joint, "Teile", c.teile);
            ASSERT_TRUE(ZVDOM_SaveDoc(doc));
            ZVDOM_CloseDoc(doc);
        }
        // the page: typed into the count cell
        const SRun page = Edit(dir, position,
                               std::string("tab Kehlbalkenanschluss\nclick Sparren\n") +
                                   (c.refused ? "answer \"Die Anzahl kann nicht\" OK\n" : "") +
                                   Format("cell #26072 \"Anz. || Kehlbalken\" 1 = %d\nsave\n", c.typed));
        ASSERT_EQ(page.status, 0) << page.output;
        EXPECT_EQ(
            page.output.find("message: Die Anzahl kann nicht untergebracht werden!") != std::string::npos,
            c.refused)
            << page.output;
        EXPECT_EQ(Saved(position, "Kehlb_0/GruppeSp1", "AnzF"), c.refused ? stored : std::to_string(c.typed));
        // the calculation: the count stored as it is
        {
            const ZVHANDLE doc = ZVDOM_OpenDoc(position);
            ASSERT_NE(doc, 0);
            const ZVHANDLE joint =
                ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Kehlb_0");
            ZVDOM_SetInt(ZVDOM_FindFirstChild(joint, "GruppeSp1"), "AnzF", c.typed);
            ASSERT_TRUE(ZVDOM_SaveDoc(doc));
            ZVDOM_CloseDoc(doc);
        }
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(run.output.find(says) != std::string::npos, c.refused) << run.output;
        EXPECT_EQ(GoverningLine(run.output).empty(), c.refused) << run.output;
    }
}

// A new fastener or diameter on a roof detail: the counts are cut to the rows the members take,
// with the message, and the grid shows what is stored.
TEST(ZevhostEditRoof, AFastenerChoiceCutsTheCountsToWhatFits) {
    const struct {
        const char* script;
        const char* group;
        const char* along;
        const char* across;
        int typedAcross;
    } cases[] = {
        {"tab Firstpunkt\nclick Verbindung\ncell #26063 \"Anz. || Sparren\" 1 = 4\n"
         "answer \"Die gewählten\" OK\nanswer \"Mit den\" OK\ncellchoose #26063 Typ 1 Schrauben\nanswer "
         "\"Die Anzahl an Verbindungsmitteln\" OK\n"
         "answer \"Die Anzahl an Verbindungsmitteln\" OK\nanswer \"Mit den\" OK\ncellchoose #26063 "
         "Durchmesser 1 \"20 mm\"\n",
         "First_0/GruppeFi", "Anz. || Laschen", "Anz. || Sparren", 4},
        {"tab Kehlbalkenanschluss\nclick Sparren\ncell #26072 \"Anz. || Sparren\" 1 = 2\n"
         "answer \"Die Anzahl an Verbindungsmitteln\" OK\nanswer \"Die Anzahl an Verbindungsmitteln\" OK\n"
         "answer \"Mit den\" OK\ncellchoose #26072 Durchmesser 1 \"30 mm\"\n",
         "Kehlb_0/GruppeSp1", "Anz. || Kehlbalken", "Anz. || Sparren", 2},
        {"tab Kehlbalkenanschluss\nclick Kehlbalken\ncell #26070 \"Anz. senkr. Faser\" 1 = 2\n"
         "answer \"Die Anzahl an Verbindungsmitteln\" OK\nanswer \"Mit den\" OK\ncellchoose #26070 "
         "Durchmesser 1 \"30 mm\"\n",
         "Kehlb_0/GruppeKb1", "Anz. par. Faser", "Anz. senkr. Faser", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        TempDir dir;
        const std::string position = RoofSample(dir);
        const SRun run = Edit(dir, position, std::string(c.script) + "dump\nsave\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(
            run.output.find("message: Die Anzahl an Verbindungsmitteln kann nicht untergebracht werden!"),
            std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("note: no message box"), std::string::npos) << run.output;
        const int across = std::stoi(Saved(position, c.group, "AnzS"));
        EXPECT_LT(across, c.typedAcross);
        EXPECT_GE(across, 1);
        EXPECT_TRUE(DumpShows(run.output, c.across, std::to_string(across))) << run.output;
        EXPECT_TRUE(DumpShows(run.output, c.along, Saved(position, c.group, "AnzF"))) << run.output;
    }
}

// `calc` refuses a roof whose detail its own pages refuse, naming the detail and the rule; a
// detail without loads is no reason to refuse, and the sample keeps its verdict.
TEST(ZevhostEditRoof, CalcRefusesTheDetailsThePagesRefuse) {
    const struct {
        const char* element;
        const char* key;
        const char* value;
        const char* says;
    } cases[] = {
        // more rows across the strap, the plates, the collar beam than their height takes
        {"First_0/GruppeFi", "AnzS", "20",
         "Firstpunkt (First_0): Die Höhe des Bauteils ist zu gering, um die gewählte Anzahl"},
        {"Kehlb_0/GruppeSp1", "AnzS", "10",
         "Kehlbalkenanschluss (Kehlb_0): Die Höhe des Bauteils ist zu gering, um die gewählte Anzahl"},
        {"Kehlb_0/GruppeKb1", "AnzS", "10",
         "Kehlbalkenanschluss (Kehlb_0): Die Höhe des Bauteils ist zu gering, um die gewählte Anzahl"},
        // more along the rafters than fit where the strap crosses them: nails 2.5 mm, rafters
        // 10/20 at 35°, h / sin α = 34.87 cm; ends at max(a3,t = 15 d = 3.75, a4,t / sin α =
        // (5 + 2 sin 35°) d / 0.5736 = 2.68) cm, spacing max(a1 = 6 stored, a2 / sin α = 5 d /
        // 0.5736 = 2.18) cm: trunc((34.87 − 7.5) / 6 + 1) = 5 (EN 1995-1-1 Table 8.2)
        {"First_0/GruppeFi", "AnzF", "99",
         "Firstpunkt (First_0): Verbindungsmittel, Anz. || Laschen = 99: wo die Firstlasche den Sparren (h = "
         "20.0 cm, Neigung 35.0°) kreuzt, auf h / sin α = 34.9 cm, haben mit den Mindestabständen nur 5"},
        {"First_0/GruppeFi", "AnzF", "6", "Firstpunkt (First_0): Verbindungsmittel, Anz. || Laschen = 6: wo"},
        // a spacing of 0 between fasteners
        {"First_0/GruppeFi", "aup", "0",
         "Firstpunkt (First_0): Der eingegebene Abstand ist kleiner oder gleich Null."},
        {"Kehlb_0/GruppeSp1", "aup", "0",
         "Kehlbalkenanschluss (Kehlb_0): Der eingegebene Abstand ist kleiner oder gleich Null."},
        {"Fuss_0", "a2", "0",
         "Fußpunkt (Fuss_0): Die Abstände der Verbindungsmittel untereinander sind am Fußpunkt"},
        // a foot purlin 0 cm wide, a cleat over fasteners without its thickness
        {"Fuss_0/Fusspfette", "b", "0", "Fußpunkt (Fuss_0): Es wurden nicht alle Abmessungen eingegeben!"},
        {"Fuss_0", "tv", "0|ho=0", "Fußpunkt (Fuss_0): Es wurden nicht alle Abmessungen eingegeben!"},
        // a notch of no depth; an anchor of nails limited to none
        {"Auskl_0", "Ausklink", "0", "Ausklinkung (Auskl_0): Es wurden nicht alle Abmessungen eingegeben!"},
        {"Auskl_0/Verankerung", "Art", "Nägel",
         "Ausklinkung (Auskl_0): Die maximale Anzahl an Nägeln bzw. Schrauben muss größer Null sein."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + "/" + c.key + " = " + c.value);
        TempDir dir;
        const std::string position = RoofSample(dir);
        const ZVHANDLE doc = ZVDOM_OpenDoc(position);
        ASSERT_NE(doc, 0);
        ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const std::string path = c.element;
        for (std::size_t from = 0; e != 0;) {
            const std::size_t slash = path.find('/', from);
            e = ZVDOM_FindFirstChild(e, path.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        ASSERT_NE(e, 0);
        // "value|key=value": a second key of the same element
        const std::string value = c.value;
        const std::size_t bar = value.find('|');
        ZVDOM_SetString(e, c.key, value.substr(0, bar));
        if (bar != std::string::npos) {
            const std::size_t eq = value.find('=', bar);
            ZVDOM_SetString(e, value.substr(bar + 1, eq - bar - 1), value.substr(eq + 1));
        }
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("keine endliche Zahl"), std::string::npos) << run.output;
        EXPECT_TRUE(GoverningLine(run.output).empty()) << run.output;
    }
    // the sample itself, and with a detail whose load cases carry nothing: calculated
    TempDir dir;
    EXPECT_FALSE(SampleVerdict(dir).empty());
    const std::string position = RoofSample(dir);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE joint =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Kehlb_0");
    for (const char* loadCase : {"lasten_0", "lasten_1", "lasten_2"})
        for (const char* force : {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"})
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(joint, loadCase), force, 0.0);
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
    const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
}

// The cleat of the sample's rafter foot switched to fasteners on its page: `calc` names the
// page's rule, not a result it could not compute.
TEST(ZevhostEditRoof, ACleatOverFastenersIsRefusedByItsRule) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    const SRun run = Edit(dir, position,
                          "tab Fußpunkt\nanswer \"Die gewählte Normalkraftübertragung\" OK\n"
                          "cellchoose #26077 \"Normalkraftübertrag.\" 1 \"über Verbindungsmittel\"\n"
                          "save\ncalc\n");
    EXPECT_NE(run.output.find("Fußpunkt (Fuss_0): Es wurden nicht alle Abmessungen eingegeben!"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("keine endliche Zahl"), std::string::npos) << run.output;
    EXPECT_TRUE(GoverningLine(run.output).empty()) << run.output;
}

// A collar-beam joint's group of one row across the grain: its edge distance follows from the
// member and is read-only on the spacing grid; with two rows it is typed.
TEST(ZevhostEditRoof, OneRowAcrossLeavesTheEdgeDistanceToTheMember) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    ASSERT_EQ(Saved(position, "Kehlb_0/GruppeSp1", "AnzS"), "1");
    SRun run = Edit(dir, position, "tab Kehlbalkenanschluss\nclick Sparren\ncell #26302 4 1 = 7\n");
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the cell is read-only"), std::string::npos) << run.output;
    run = Edit(dir, position,
               "tab Kehlbalkenanschluss\nclick Sparren\ncell #26072 \"Anz. || Sparren\" 1 = 2\n"
               "cell #26302 4 1 = 5.5\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "Kehlb_0/GruppeSp1", "ars"), "5.5");
}

// The sample's ridge switched from its straps to a timber purlin on the page: verified, the
// purlin's rafters need their notch depths, which the sample's straps left at 0; the refusal
// names both rows, and once they are typed the position calculates.
TEST(ZevhostEditRoof, ARidgePurlinChosenOnThePageNamesTheNotchesItNeeds) {
    TempDir dir;
    const std::string position = RoofSample(dir);
    const std::string purlin =
        "tab Firstpunkt\nclick Laschen/Pfette\ncellchoose #26061 \"First mit\" 1 Pfette\n"
        "cell #26061 Breite 1 = 14\ncell #26061 Höhe 1 = 22\n";
    SRun run = Edit(dir, position, purlin + "save\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* side : {"links", "rechts"})
        EXPECT_NE(run.output.find(std::string("Firstpunkt (First_0): Es wurden nicht alle Abmessungen "
                                              "eingegeben! (Firstlaschen / -pfette, Ausklinkung ") +
                                  side + ")"),
                  std::string::npos)
            << run.output;
    EXPECT_TRUE(GoverningLine(run.output).empty()) << run.output;
    run = Edit(dir, position,
               "tab Firstpunkt\nclick Laschen/Pfette\ncell #26061 \"Ausklinkung links\" 1 = 2\n"
               "cell #26061 \"Ausklinkung rechts\" 1 = 2.5\nsave\ncalc\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
    EXPECT_EQ(Saved(position, "First_0/Firstpfette", "b"), "14");
    EXPECT_EQ(Saved(position, "First_0/Firstlasche", "Exist"), "0");
    EXPECT_EQ(Saved(position, "First_0", "Ausklink_rechts"), "2.5");
}

// The screw anchor's document prints the design value of one screw the calculation took, not a
// product of its own: an edit that calculates writes the document again, and `calc` of the
// saved position stores R_ax,d,1 and n_ef · R_ax,d,1 = Rd0 as printed. By hand (EN 1995-1-1,
// 8.7.2, eq. 8.40b governing, k_mod 0.9 (wind), γ_M 1.3 of connections): GL 24 h on GL 24 h,
// F_head,k = 10.5 · 8.1² · (385/350)^0.8 = 743.487 N, R_ax,d,1 = 0.9 · 0.743487/1.3 = 0.514722 kN,
// 13 screws; a C24 rafter (ρ_k 350) on LVL 48 P, F_head,k = 10.5 · 8.1² = 688.905 N in the
// rafter, R_ax,d,1 = 0.476934 kN, 14 screws.
TEST(ZevhostEditRoof, TheScrewAnchorsDocumentPrintsTheDesignValueTheCalculationTook) {
    const struct {
        const char* members;
        double perScrew;
        int screws;
    } cases[] = {{"", 0.514722, 13},
                 {"cellchoose #26080 Material 1 \"NH C 24\"\ncellchoose #26081 Material 1 \"FSH LVL 48 P\"\n",
                  0.476934, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        TempDir dir;
        const std::string position = RoofSample(dir);
        // a document beside the position, which a calculating edit writes again
        ASSERT_EQ(Zevhost(dir, {"calc", position}).status, 0);
        const SRun edit =
            Edit(dir, position,
                 std::string("tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
                             "cell #26084 \"Anzahl begrenzen auf max.\" 1 = 20\n") +
                     c.members + "calc\nsave\n");
        ASSERT_EQ(edit.status, 0) << edit.output;
        ASSERT_NE(edit.output.find("document written again"), std::string::npos) << edit.output;
        const std::string text = ReadRtf(TempDir::Read(dir / "roof.rtf")).PlainText();
        std::smatch one, group;
        ASSERT_TRUE(std::regex_search(text, one,
                                      std::regex(R"(Bemessungswert je Schraube:\nRax,d,1 = ([0-9.]+) kN)")));
        ASSERT_TRUE(std::regex_search(text, group, std::regex(R"(nef · Rax,d,1 = ([0-9.]+) kN)")));
        const std::string copy = dir / "calculated.zvx";
        std::filesystem::copy_file(position, copy);
        ASSERT_EQ(Zevhost(dir, {"calc", copy, "--no-doc"}).status, 0);
        const double perScrew = std::stod(Saved(copy, "Auskl_0/Anker", "Raxd1", "result"));
        const double rd0 = std::stod(Saved(copy, "Auskl_0/Anker", "Rd0", "result"));
        const double nef = std::stod(Saved(copy, "Auskl_0/Anker", "nef", "result"));
        EXPECT_EQ(Saved(copy, "Auskl_0/Anker", "Anz1", "result"), std::to_string(c.screws));
        EXPECT_NEAR(perScrew, c.perScrew, 1e-6);
        EXPECT_NEAR(perScrew * nef, rd0, 1e-9);
        EXPECT_EQ(one[1].str(), Format("%.3lf", perScrew));
        EXPECT_EQ(group[1].str(), Format("%.2lf", rd0));
    }
}

}  // namespace roof_edit_test
