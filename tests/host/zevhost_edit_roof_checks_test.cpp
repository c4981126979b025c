// The roof's member grids after a typed value, as a person edits the sample through
// `zevhost edit`: the counts of a detail's fasteners cut to what a new member height takes (with
// the page's message, unless a design chooses the count), the slope stored in radians beside its
// degrees, a one-part collar beam as wide as its rafter, and the anchorage grids showing at once
// what a new purlin or rafter size offers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"

namespace roof_checks_test {

constexpr const char* kDesign =
    "tab Steuerwerte\nmodal #26063\ncellchoose #26063 \"Art der Berechnung\" 1 Bemessung\nok\n"
    "click Einstellungen\n";

struct SCheckCase {
    const char* name;
    std::string script;             // the edit, with the answers to the messages it raises
    std::vector<std::string> told;  // the messages, whole; none other comes
    std::vector<SStoredInput> stored;
};

SRun EditSample(const TempDir& dir, const std::string& position, const std::string& script) {
    const std::string suppressions = dir.Write("lsan.supp", "leak:libfontconfig.so\n");
    return Zevhost(dir, {"edit", position, dir.Write("s.txt", script)},
                   {"LSAN_OPTIONS=suppressions=" + suppressions});
}

void RunCheckCases(const std::vector<SCheckCase>& cases) {
    for (const SCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        const SRun run = EditSample(dir, position, c.script + "save\n");
        ASSERT_EQ(run.status, 0) << run.output;
        std::size_t messages = 0;
        for (std::size_t at = run.output.find("message: "); at != std::string::npos;
             at = run.output.find("message: ", at + 1))
            ++messages;
        EXPECT_EQ(messages, c.told.size()) << run.output;
        for (const std::string& m : c.told)
            EXPECT_NE(run.output.find("message: " + m), std::string::npos) << m << "\n" << run.output;
        for (const SStoredInput& s : c.stored)
            EXPECT_EQ(Saved(position, s.path, s.key), s.value) << s.path << "@" << s.key;
    }
}

constexpr const char* kRafters = "tab Firstpunkt\nclick Sparren\n";
constexpr const char* kNotFit = "Die Anzahl kann nicht untergebracht werden!";
constexpr const char* kNotAtRafter = "Die Anzahl kann am Sparren nicht untergebracht werden!";
constexpr const char* kNotAtCollar = "Die Anzahl kann am Kehlbalken nicht untergebracht werden!";
constexpr const char* kNotAtRafterSide = "Die Anzahl kann am Sparrenanschluss nicht untergebracht werden!";
constexpr const char* kNotAtCollarSide = "Die Anzahl kann am Kehlbalkenanschluss nicht untergebracht werden!";

std::string Answer(const char* message) {
    return "answer \"" + std::string(message) + "\" OK\n";
}

// A member height typed on the ridge point: the rows of its group along the rafters or across
// the straps are cut to what the new height takes, with the message, unless a design chooses
// the count. The ridge's nails (d = 2.5 mm) keep 5 d = 1.25 cm from the unloaded edges and the
// sample's 4 cm between rows: a height h takes (h - 2 x 1.25) / 4 + 1 rows, rounded down.
TEST(ZevhostEditRoof, ARidgeMemberHeightCutsTheCountToWhatFits) {
    const std::string strapTab = "tab Firstpunkt\nclick Laschen/Pfette\n";
    // a design of the diameter with 4 rows along the rafters typed
    const std::string byDiameter =
        std::string(kDesign) +
        "tab Firstpunkt\nclick Verbindung\ncellchoose #26063 \"Bemessung auf\" 1 Durchmesser\n"
        "cell #26063 \"Anz. || Laschen\" 1 = 4\n";
    RunCheckCases({
        // (12 - 2.5) / 4 + 1 = 3.4: 3 of the 4 rows along the rafters
        {"left rafter 12 cm",
         std::string(kRafters) + Answer(kNotFit) + "cell #26060 Höhe 1 = 12\n",
         {kNotFit},
         {{"First_0/GruppeFi", "AnzF", "3"}, {"First_0/Sparren_links", "h", "12"}}},
        // the right rafter's own height is the length; the group's rafter side stays the left
        // rafter's, as a read gives it
        {"right rafter 12 cm",
         std::string(kRafters) + Answer(kNotFit) + "cell #26065 Höhe 1 = 12\n",
         {kNotFit},
         {{"First_0/GruppeFi", "AnzF", "3"}, {"First_0/GruppeFi", "Hoehe2", "20"}}},
        // (16 - 2.5) / 4 + 1 = 4.4: the 4 rows fit
        {"left rafter 16 cm",
         std::string(kRafters) + "cell #26060 Höhe 1 = 16\n",
         {},
         {{"First_0/GruppeFi", "AnzF", "4"}, {"First_0/GruppeFi", "Hoehe2", "16"}}},
        {"designing the diameter: the count is cut",
         byDiameter + "click Sparren\n" + Answer(kNotFit) + "cell #26060 Höhe 1 = 12\n",
         {kNotFit},
         {{"First_0/GruppeFi", "AnzF", "3"}, {"First_0", "BemAuf", "2"}}},
        {"designing the count: the count is left as typed",
         byDiameter +
             "cellchoose #26063 \"Bemessung auf\" 1 Anzahl\nclick Sparren\ncell #26060 Höhe 1 = 12\n",
         {},
         {{"First_0/GruppeFi", "AnzF", "4"}, {"First_0", "BemAuf", "1"}}},
        // (5 - 2.5) / 4 + 1 = 1.6: 1 of the 2 rows across the straps
        {"straps 5 cm",
         strapTab + Answer(kNotFit) + "cell #26061 Höhe 1 = 5\n",
         {kNotFit},
         {{"First_0/GruppeFi", "AnzS", "1"},
          {"First_0/Firstlasche", "h", "5"},
          {"First_0/GruppeFi", "Hoehe1", "5"}}},
        // (8 - 2.5) / 4 + 1 = 2.4
        {"straps 8 cm",
         strapTab + "cell #26061 Höhe 1 = 8\n",
         {},
         {{"First_0/GruppeFi", "AnzS", "2"}, {"First_0/GruppeFi", "Hoehe1", "8"}}},
    });
}

// A member height typed on the collar-beam joint: the rows across the grain of the group that
// joins the member are cut to what fits. The sample's dowels (d = 12 mm) keep 3 d = 3.6 cm from
// the unloaded edges and 6 cm between rows: a length l takes (l - 2 x 3.6) / 6 + 1 rows, rounded
// down; each case first sets two rows, which the sample's 18 cm take (2.8).
TEST(ZevhostEditRoof, ACollarJointHeightCutsTheCountToWhatFits) {
    const std::string rafterRows =
        "tab Kehlbalkenanschluss\nclick Sparren\ncell #26072 \"Anz. || Sparren\" 1 = 2\n";
    const std::string collarRows = "click Kehlbalken\ncell #26070 \"Anz. senkr. Faser\" 1 = 2\n";
    const std::string twoPart =
        "tab Kehlbalkenanschluss\nclick Kehlbalken\ncellchoose #26069 Kehlbalken 1 zweiteilig\n";
    RunCheckCases({
        // the rafter's height: (12 - 7.2) / 6 + 1 = 1.8
        {"rafter 12 cm",
         rafterRows + Answer(kNotAtRafter) + "cell #26067 Höhe 1 = 12\n",
         {kNotAtRafter},
         {{"Kehlb_0/GruppeSp1", "AnzS", "1"}, {"Kehlb_0/GruppeSp1", "Hoehe2", "12"}}},
        // (14 - 7.2) / 6 + 1 = 2.1
        {"rafter 14 cm", rafterRows + "cell #26067 Höhe 1 = 14\n", {}, {{"Kehlb_0/GruppeSp1", "AnzS", "2"}}},
        // one part: the collar beam's group across the smaller of straps (18) and beam (12)
        {"one-part collar beam 12 cm",
         rafterRows + collarRows + Answer(kNotAtCollar) + "cell #26069 Höhe 1 = 12\n",
         {kNotAtCollar},
         {{"Kehlb_0/GruppeKb1", "AnzS", "1"},
          {"Kehlb_0/GruppeSp1", "AnzS", "2"},
          {"Kehlb_0/GruppeKb1", "Hoehe2", "12"}}},
        // the straps (18) are the smaller: 2 rows stay
        {"one-part collar beam 24 cm",
         rafterRows + collarRows + "cell #26069 Höhe 1 = 24\n",
         {},
         {{"Kehlb_0/GruppeKb1", "AnzS", "2"}}},
        // two parts: the rafter's group holds the collar beam's pieces
        {"two-part collar beam 12 cm",
         twoPart + "click Sparren\ncell #26072 \"Anz. || Sparren\" 1 = 2\nclick Kehlbalken\n" +
             Answer(kNotAtRafterSide) + "cell #26069 Höhe 1 = 12\n",
         {kNotAtRafterSide},
         {{"Kehlb_0/GruppeSp1", "AnzS", "1"}, {"Kehlb_0/GruppeSp1", "Hoehe1", "12"}}},
        // both groups across the straps
        {"straps 12 cm",
         rafterRows + collarRows + "click Laschen\n" + Answer(kNotAtRafterSide) + Answer(kNotAtCollarSide) +
             "cell #26074 Höhe 1 = 12\n",
         {kNotAtRafterSide, kNotAtCollarSide},
         {{"Kehlb_0/GruppeSp1", "AnzS", "1"},
          {"Kehlb_0/GruppeKb1", "AnzS", "1"},
          {"Kehlb_0/GruppeSp1", "Hoehe1", "12"},
          {"Kehlb_0/GruppeKb1", "Hoehe1", "12"}}},
        {"straps 20 cm",
         rafterRows + collarRows + "click Laschen\ncell #26074 Höhe 1 = 20\n",
         {},
         {{"Kehlb_0/GruppeSp1", "AnzS", "2"}, {"Kehlb_0/GruppeKb1", "AnzS", "2"}}},
        // a design of the spacings takes the counts as given, at the least spacing 3 d = 3.6 cm:
        // they are cut as in a verification, (8 - 7.2) / 3.6 + 1 = 1.2
        {"designing the spacings",
         std::string(kDesign) + rafterRows + collarRows + "click Laschen\n" + Answer(kNotAtRafterSide) +
             Answer(kNotAtCollarSide) + "cell #26074 Höhe 1 = 8\n",
         {kNotAtRafterSide, kNotAtCollarSide},
         {{"Kehlb_0/GruppeSp1", "AnzS", "1"},
          {"Kehlb_0/GruppeKb1", "AnzS", "1"},
          {"Kehlb_0", "BemAufS", "0"}}},
    });
}

// The collar beam's width on a one-part joint is the rafter's width too, and both groups take
// the sizes; the pieces of a two-part beam leave the rafter as it was.
TEST(ZevhostEditRoof, AOnePartCollarBeamGivesItsWidthToTheRafter) {
    RunCheckCases({
        {"one part",
         "tab Kehlbalkenanschluss\nclick Kehlbalken\ncell #26069 Breite 1 = 12\n",
         {},
         {{"Kehlb_0/Sparren_Kehl", "b", "12"},
          {"Kehlb_0/Kehlbalken", "b", "12"},
          {"Kehlb_0/GruppeSp1", "Breite2", "12"},
          {"Kehlb_0/GruppeKb1", "Breite2", "12"}}},
        {"two parts",
         "tab Kehlbalkenanschluss\nclick Kehlbalken\ncellchoose #26069 Kehlbalken 1 zweiteilig\ncell #26069 "
         "\"Breite je Seite\" 1 = 6\n",
         {},
         {{"Kehlb_0/Sparren_Kehl", "b", "10"},
          {"Kehlb_0/Kehlbalken", "b", "6"},
          {"Kehlb_0/GruppeSp1", "Breite1", "6"},
          {"Kehlb_0/GruppeSp1", "Breite2", "10"}}},
    });
}

// A slope typed in degrees is also stored in radians, which the drawings and the anchors read.
TEST(ZevhostEditRoof, ATypedSlopeIsStoredInRadiansToo) {
    const struct {
        const char* script;
        const char* member;
    } cases[] = {
        {"tab Firstpunkt\nclick Sparren\ncell #26060 Neigung 1 = 40\n", "First_0/Sparren_links"},
        {"tab Firstpunkt\nclick Sparren\ncell #26065 Neigung 1 = 40\n", "First_0/Sparren_rechts"},
        {"tab Kehlbalkenanschluss\nclick Sparren\ncell #26067 Neigung 1 = 40\n", "Kehlb_0/Sparren_Kehl"},
        {"tab Fußpunkt\ncell #26075 Neigung 1 = 40\n", "Fuss_0/Sparren_Fuss"},
        {"tab Ausklinkung\ncell #26080 Neigung 1 = 40\n", "Auskl_0/Sparren_Auskl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        const SRun run = EditSample(dir, position, std::string(c.script) + "save\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Saved(position, c.member, "WinkG"), "40");
        // 40 x pi / 180 = 0.6981317
        EXPECT_NEAR(std::stod(Saved(position, c.member, "WinkR")), 40 * std::acos(-1.0) / 180, 1e-9);
    }
}

// A purlin or rafter size typed beside the anchorage grid: the grid shows at once the screws the
// new sizes offer, and names both where the one chosen is no longer among them; the ridge's
// anchors, on a tab of their own, do so when they are shown.
TEST(ZevhostEditRoof, TheAnchorageFollowsTheMembersItHolds) {
    const std::string screws =
        "tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
        "cell #26084 \"Anzahl begrenzen auf max.\" 1 = 20\ncellchoose #26084 Typ 1 \"10 x 300\"\n";
    const std::string ridgeScrews =
        "tab Firstpunkt\nclick Laschen/Pfette\ncellchoose #26061 \"First mit\" 1 Pfette\nclick Verbindung\n"
        "cellchoose #26354 \"Art der Sogverankerung\" 1 Schrauben\n"
        "cell #26354 \"Anzahl begrenzen auf max.\" 1 = 20\nclick Laschen/Pfette\n";
    const std::string lost =
        "Die gewählten Schrauben \"10 x 300\" werden für diese Sparren und Pfetten nicht angeboten. / "
        "Gewählt sind jetzt \"6 x 200\".";
    const std::string noRoom = "Aufgrund der Bauteilabmessungen können keine Verbinder untergebracht werden.";
    RunCheckCases({
        {"a narrower purlin",
         screws + Answer("Die gewählten Schrauben") + "cell #26081 Breite 1 = 8\n",
         {lost},
         {{"Auskl_0/Verankerung", "Typ", "6 x 200"}, {"Auskl_0/Mittelpfette", "b", "8"}}},
        {"a lower purlin",
         screws + Answer("Die gewählten Schrauben") + "cell #26081 Höhe 1 = 10\n",
         {lost},
         {{"Auskl_0/Verankerung", "Typ", "6 x 200"}, {"Auskl_0/Mittelpfette", "h", "10"}}},
        {"a higher purlin",
         screws + "cell #26081 Höhe 1 = 40\n",
         {},
         {{"Auskl_0/Verankerung", "Typ", "10 x 300"}, {"Auskl_0/Mittelpfette", "h", "40"}}},
        // a deeper notch leaves less of the rafter below it: shorter screws, the longest gone
        {"a deeper notch",
         "tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
         "cell #26084 \"Anzahl begrenzen auf max.\" 1 = 20\ncellchoose #26084 Typ 1 \"10 x 400\"\n" +
             Answer("Die gewählten Schrauben") + "cell #26081 Ausklinkung 1 = 8\n",
         {"Die gewählten Schrauben \"10 x 400\" werden für diese Sparren und Pfetten nicht angeboten. / "
          "Gewählt sind jetzt \"6 x 160\"."},
         {{"Auskl_0/Verankerung", "Typ", "6 x 160"}, {"Auskl_0", "Ausklink", "8"}}},
        // the rafter's width leaves the screws' lengths as they were
        {"a wider rafter",
         screws + "cell #26080 Breite 1 = 20\n",
         {},
         {{"Auskl_0/Verankerung", "Typ", "10 x 300"}, {"Auskl_0/Sparren_Auskl", "b", "20"}}},
        {"the ridge purlin lowered",
         ridgeScrews + "cell #26061 Höhe 1 = 8\n" + Answer("Aufgrund der Bauteilabmessungen") +
             "click Verbindung\n",
         {noRoom},
         {{"First_0/Verankerung_links", "nach", "0"}, {"First_0/Firstpfette", "h", "8"}}},
    });
}

// A notch deeper than half its rafter is halved back with the message, and the grid that shows
// the depth shows the new one at once; exactly half is allowed. The sample's rafters are 20 cm
// high, the rafter foot's cut 3 cm deep, the notched support's notch 4 cm.
TEST(ZevhostEditRoof, NotchesDeeperThanHalfTheRafterAreHalvedBack) {
    const std::string kTooDeep = "Eine Ausklinkung von mehr als der halben Sparrenhöhe ist nicht erlaubt!";
    const struct {
        const char* name;
        std::string script;
        bool told;
        const char* element;
        const char* key;
        const char* depth;
        const char* shown;  // the depth's row in the dump after the edit
    } cases[] = {
        // 12 > 20 / 2: 10
        {"support's notch 12 cm", "tab Ausklinkung\ncell #26081 Ausklinkung 1 = 12\n", true, "Auskl_0",
         "Ausklink", "10", "\"Ausklinkung\" = \"10.0 cm\""},
        {"support's notch 10 cm", "tab Ausklinkung\ncell #26081 Ausklinkung 1 = 10\n", false, "Auskl_0",
         "Ausklink", "10", "\"Ausklinkung\" = \"10.0 cm\""},
        // 4 > 6 / 2: 3
        {"support's rafter 6 cm", "tab Ausklinkung\ncell #26080 Höhe 1 = 6\n", true, "Auskl_0", "Ausklink",
         "3", "\"Ausklinkung\" = \"3.0 cm\""},
        {"support's rafter 8 cm", "tab Ausklinkung\ncell #26080 Höhe 1 = 8\n", false, "Auskl_0", "Ausklink",
         "4", "\"Ausklinkung\" = \"4.0 cm\""},
        // 3 > 4 / 2: 2
        {"foot rafter 4 cm", "tab Fußpunkt\ncell #26075 Höhe 1 = 4\n", true, "Fuss_0", "tv", "2",
         "\"Einschnitttiefe\" = \"2.0 cm\""},
        {"foot rafter 6 cm", "tab Fußpunkt\ncell #26075 Höhe 1 = 6\n", false, "Fuss_0", "tv", "3",
         "\"Einschnitttiefe\" = \"3.0 cm\""},
        {"foot cut 12 cm", "tab Fußpunkt\ncell #26077 Einschnitttiefe 1 = 12\n", true, "Fuss_0", "tv", "10",
         "\"Einschnitttiefe\" = \"10.0 cm\""},
        {"foot cut 10 cm", "tab Fußpunkt\ncell #26077 Einschnitttiefe 1 = 10\n", false, "Fuss_0", "tv", "10",
         "\"Einschnitttiefe\" = \"10.0 cm\""},
        // a height of no value or of none limits nothing: the cut over the cut stays a cut
        {"foot rafter abc, then 20 cm", "tab Fußpunkt\ncell #26075 Höhe 1 = abc\ncell #26075 Höhe 1 = 20\n",
         false, "Fuss_0", "tv", "3", "\"Einschnitttiefe\" = \"3.0 cm\""},
        {"foot rafter 0 cm", "tab Fußpunkt\ncell #26075 Höhe 1 = 0\n", false, "Fuss_0", "tv", "3",
         "\"Einschnitttiefe\" = \"3.0 cm\""},
        {"support's rafter abc, then 20 cm",
         "tab Ausklinkung\ncell #26080 Höhe 1 = abc\ncell #26080 Höhe 1 = 20\n", false, "Auskl_0", "Ausklink",
         "4", "\"Ausklinkung\" = \"4.0 cm\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        // the answer stands before the edit, the script's last line
        std::string script = c.script;
        if (c.told) script.insert(script.rfind('\n', script.size() - 2) + 1, Answer("Eine Ausklinkung"));
        const SRun run = EditSample(dir, position, script + "dump\nsave\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("message: " + kTooDeep) != std::string::npos, c.told) << run.output;
        // the message names the depth taken
        const std::string depthNamed =
            std::string(c.element == std::string("Fuss_0") ? "Die Einschnitttiefe" : "Die Ausklinkung") +
            " ist jetzt " + c.depth + ".0 cm.";
        if (c.told) {
            EXPECT_NE(run.output.find(kTooDeep + " / " + depthNamed), std::string::npos) << run.output;
        }
        EXPECT_EQ(Saved(position, c.element, c.key), c.depth);
        const std::string dump = run.output.substr(run.output.rfind("> dump"));
        EXPECT_NE(dump.find(c.shown), std::string::npos) << c.shown << "\n" << dump;
    }
}

// Under "über Versatz" the rafter foot's cleat is let in: a cut of 0 or less is refused, naming
// the field, and the transfer and the cut stay as they were.
TEST(ZevhostEditRoof, TheRafterFootRefusesACutOfNoDepthOverTheCut) {
    for (const char* typed : {"0", "-1", "2-2"}) {
        SCOPED_TRACE(typed);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        const SRun run = EditSample(dir, position,
                                    std::string("tab Fußpunkt\n") + Answer("Die Eingabe") +
                                        "cell #26077 Einschnitttiefe 1 = " + typed + "\ndump\nsave\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(
            run.output.find(std::string("message: Die Eingabe „") + typed + "“ ist keine Einschnitttiefe"),
            std::string::npos)
            << run.output;
        EXPECT_EQ(Saved(position, "Fuss_0", "tv"), "3");
        const std::string dump = run.output.substr(run.output.rfind("> dump"));
        EXPECT_NE(dump.find("\"Normalkraftübertrag.\" = \"über Versatz\""), std::string::npos) << dump;
    }
}

// The bytes of a file.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A bolted cleat chosen "über Versatz" in a new session has no cut yet: its save is refused,
// naming the field, and stores nothing (not the bolts a depth of 0 reads back as); with a cut
// typed it is stored over the cut.
TEST(ZevhostEditRoof, TheRafterFootOverTheCutIsSavedOnlyWithACut) {
    struct SCase {
        const char* name;
        std::string typed;
        int status;
        const char* depth;
    };
    const std::string overCut =
        "tab Fußpunkt\ncellchoose #26077 \"Normalkraftübertrag.\" 1 \"über Versatz\"\n";
    const char* kRefusal = "Fußpunkt, Einschnitttiefe: über Versatz muss sie größer als 0 sein";
    for (const SCase& c : {SCase{"no cut typed", "", 1, "0"},
                           SCase{"a cut typed", "cell #26077 Einschnitttiefe 1 = 2.5\n", 0, "2.5"}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        SRun run =
            EditSample(dir, position,
                       "tab Fußpunkt\n" + Answer("Die gewählte Normalkraftübertragung ersetzt:") +
                           "cellchoose #26077 \"Normalkraftübertrag.\" 1 \"über Verbindungsmittel\"\nsave\n");
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_EQ(Saved(position, "Fuss_0", "tv"), "0");
        const std::string bolted = FileBytes(position);
        run = EditSample(dir, position, overCut + c.typed + Answer(kRefusal) + "dump\nsave\n");
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_EQ(run.output.find(std::string("message: ") + kRefusal) != std::string::npos, c.status != 0)
            << run.output;
        EXPECT_EQ(Saved(position, "Fuss_0", "tv"), c.depth);
        if (c.status != 0) {
            EXPECT_EQ(FileBytes(position), bolted);
        }
        const std::string dump = run.output.substr(run.output.rfind("> dump"));
        EXPECT_NE(dump.find("\"Normalkraftübertrag.\" = \"über Versatz\""), std::string::npos) << dump;
    }
}

// The titles of the shown rows of grid `id` in the last dump of `output`.
std::vector<std::string> ShownRows(const std::string& output, const std::string& id) {
    std::vector<std::string> rows;
    const std::size_t dump = output.rfind("> dump");
    const std::size_t at = dump == std::string::npos ? dump : output.find(id + " MFCGridCtrl", dump);
    if (at == std::string::npos) return rows;
    std::size_t from = output.find('\n', at) + 1;
    while (from < output.size()) {
        const std::size_t end = output.find('\n', from);
        const std::string line = output.substr(from, end - from);
        if (line.rfind("      row ", 0) == 0) {
            const std::size_t open = line.find('"');
            rows.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        } else if (line.rfind("      ", 0) != 0) {
            break;
        }
        from = end + 1;
    }
    return rows;
}

struct SRowsCase {
    const char* name;
    const char* norm;  // the design code stored before the edit
    std::string script;
    const char* grid;
    std::vector<std::string> rows;  // shown in the last dump
    std::vector<SStoredInput> stored;
};

// The roof's member grids by their choices: the kind of a purlin and its profile, the ridge's
// alignment timber, the cleat's transfer of the normal force and its fasteners. Each case shows
// the rows the choices leave and stores what they chose.
TEST(ZevhostEditRoof, TheRoofsChoicesShowTheirRowsAndStoreWhatTheyChose) {
    using V = std::vector<std::string>;
    const std::string ridgePurlin =
        "tab Firstpunkt\nclick Laschen/Pfette\ncellchoose #26061 \"First mit\" 1 Pfette\n";
    // the cut, its top and the bolt it replaces are named
    const std::string byFasteners =
        "tab Fußpunkt\nanswer \"Die gewählte Normalkraftübertragung ersetzt:\" OK\n"
        "cellchoose #26077 \"Normalkraftübertrag.\" 1 \"über Verbindungsmittel\"\n";
    const char* kPurlin = "First_0/Firstpfette";
    // the ridge's purlin view in a verification under the code with steel purlins
    const V steelPurlin = {"First mit", "Pfette aus",        "Profilreihe",        "Profil",
                           "Material",  "Ausklinkung links", "Ausklinkung rechts", "Richtholz"};
    const V timberPurlin = {"First mit",         "Pfette aus",         "Breite",   "Höhe", "Material",
                            "Ausklinkung links", "Ausklinkung rechts", "Richtholz"};
    const SRowsCase cases[] = {
        // a steel ridge purlin starts at the first profile of the first series, with its sizes
        {"ridge purlin of steel",
         "2",
         ridgePurlin + "cellchoose #26061 \"Pfette aus\" 1 Stahl\n",
         "26061",
         steelPurlin,
         {{kPurlin, "Kat", "1"},
          {kPurlin, "Pfami", "IPE"},
          {kPurlin, "PName", "IPE 80"},
          {kPurlin, "ProfF", "0"},
          {kPurlin, "ProfN", "0"},
          {kPurlin, "h", "8"},
          {kPurlin, "Mat", "S235"}}},
        // HEA 120: b = 120 mm, h = 114 mm, web 5 mm
        {"ridge purlin: another series and profile",
         "2",
         ridgePurlin + "cellchoose #26061 \"Pfette aus\" 1 Stahl\ncellchoose #26061 Profilreihe 1 HEA\n"
                       "cellchoose #26061 Profil 1 \"HEA 120\"\n",
         "26061",
         steelPurlin,
         {{kPurlin, "Pfami", "HEA"},
          {kPurlin, "PName", "HEA 120"},
          {kPurlin, "ProfF", "1"},
          {kPurlin, "ProfN", "1"},
          {kPurlin, "b", "12"},
          {kPurlin, "h", "11.4"},
          {kPurlin, "t", "0.5"}}},
        // of timber again: the timber and the sizes it had, no profile
        {"ridge purlin of timber again",
         "2",
         ridgePurlin + "cellchoose #26061 \"Pfette aus\" 1 Stahl\ncellchoose #26061 \"Pfette aus\" 1 Holz\n",
         "26061",
         timberPurlin,
         {{kPurlin, "Kat", "0"},
          {kPurlin, "UKat", "0"},
          {kPurlin, "Mat", "NH C 24"},
          {kPurlin, "h", "20"},
          {kPurlin, "PName", ""}}},
        {"ridge purlin under another code",
         "1",
         ridgePurlin,
         "26061",
         V{"First mit", "Breite", "Höhe", "Material", "Ausklinkung links", "Ausklinkung rechts", "Richtholz"},
         {{kPurlin, "Kat", "0"}}},
        // the alignment timber ticked, then kept or cleared by the ridge's member
        {"alignment timber on the straps",
         "2",
         "tab Firstpunkt\nclick Laschen/Pfette\ncellcheck #26061 Richtholz 1 on\n",
         "26061",
         V{"First mit", "Breite", "Höhe", "Material", "Richtholz"},
         {{"First_0/Richtbohle", "Exist", "1"}}},
        {"alignment timber, then the purlin",
         "2",
         "tab Firstpunkt\nclick Laschen/Pfette\ncellcheck #26061 Richtholz 1 on\n"
         "cellchoose #26061 \"First mit\" 1 Pfette\n",
         "26061",
         timberPurlin,
         {{"First_0/Richtbohle", "Exist", "0"}, {"First_0/Firstlasche", "Exist", "0"}}},
        {"alignment timber on the purlin, then the straps",
         "2",
         ridgePurlin + "cellcheck #26061 Richtholz 1 on\ncellchoose #26061 \"First mit\" 1 Lasche\n",
         "26061",
         V{"First mit", "Breite", "Höhe", "Material", "Richtholz"},
         {{"First_0/Richtbohle", "Exist", "0"}, {"First_0/Firstlasche", "Exist", "1"}}},
        {"alignment timber on the purlin",
         "2",
         ridgePurlin + "cellcheck #26061 Richtholz 1 on\n",
         "26061",
         timberPurlin,
         {{"First_0/Richtbohle", "Exist", "1"}}},
        // the notched support's purlin: its kind only under the code that has steel purlins
        {"notched support, timber purlin",
         "2",
         "tab Ausklinkung\n",
         "26081",
         V{"Pfette aus", "Breite", "Höhe", "Material", "Ausklinkung"},
         {{"Auskl_0/Mittelpfette", "Kat", "0"}}},
        {"notched support, steel purlin",
         "2",
         "tab Ausklinkung\ncellchoose #26081 \"Pfette aus\" 1 Stahl\n",
         "26081",
         V{"Pfette aus", "Profilreihe", "Profil", "Material", "Ausklinkung"},
         {{"Auskl_0/Mittelpfette", "Kat", "1"}, {"Auskl_0/Mittelpfette", "PName", "IPE 80"}}},
        // of timber again: the timber it had
        {"notched support, steel purlin, then timber again",
         "2",
         "tab Ausklinkung\ncellchoose #26081 \"Pfette aus\" 1 Stahl\ncellchoose #26081 \"Pfette aus\" 1 "
         "Holz\n",
         "26081",
         V{"Pfette aus", "Breite", "Höhe", "Material", "Ausklinkung"},
         {{"Auskl_0/Mittelpfette", "Kat", "0"},
          {"Auskl_0/Mittelpfette", "UKat", "0"},
          {"Auskl_0/Mittelpfette", "Mat", "GL 24 h"}}},
        {"notched support under another code",
         "1",
         "tab Ausklinkung\n",
         "26081",
         V{"Breite", "Höhe", "Material", "Ausklinkung"},
         {{"Auskl_0/Mittelpfette", "Kat", "0"}}},
        // the cleat over fasteners: the cut and the cleat's top cleared, the first kind and
        // diameter; bolts have one type of their own name, which needs no row
        {"cleat over bolts",
         "2",
         byFasteners,
         "26077",
         V{"Normalkraftübertrag.", "Länge", "Höhe der Knagge oben", "Abst. Pfette - unt. VM",
           "Abstand der VM", "Verb.-mitteltyp", "Durchmesser", "Material"},
         {{"Fuss_0", "tv", "0"},
          {"Fuss_0", "ho", "0"},
          {"Fuss_0/GruppeFu", "Typ", "0"},
          {"Fuss_0/GruppeFu", "Durchm", "0"}}},
        {"cleat over connectors",
         "2",
         byFasteners +
             "cellchoose #26077 \"Verb.-mitteltyp\" 1 \"Dübel bes. Bauart\"\n"
             "cellchoose #26077 \"Verb.-mittelart\" 1 \"C1 \"\ncellchoose #26077 Durchmesser 1 \"75 mm\"\n",
         "26077",
         V{"Normalkraftübertrag.", "Länge", "Höhe der Knagge oben", "Abst. Pfette - unt. VM",
           "Abstand der VM", "Verb.-mitteltyp", "Verb.-mittelart", "Durchmesser", "Sicherungsbolzen",
           "Material"},
         {{"Fuss_0/GruppeFu", "Typ", "2"},
          {"Fuss_0/GruppeFu", "Art", "1"},
          {"Fuss_0/GruppeFu", "Durchm", "2"}}},
        // and back over the cut: the cut and the fastener it held, as stored
        {"cleat over connectors, then over the cut",
         "2",
         byFasteners +
             "cellchoose #26077 \"Verb.-mitteltyp\" 1 \"Dübel bes. Bauart\"\n"
             "cellchoose #26077 Durchmesser 1 \"80 mm\"\ncell #26077 \"Höhe der Knagge oben\" 1 = 10\n"
             "cellchoose #26077 \"Normalkraftübertrag.\" 1 \"über Versatz\"\n",
         "26077",
         V{"Normalkraftübertrag.", "Länge", "Einschnitttiefe", "Abst. Pfette - unt. VM", "Abstand der VM",
           "Durchmesser", "Material"},
         {{"Fuss_0", "tv", "3"},
          {"Fuss_0", "ho", "12"},
          {"Fuss_0/GruppeFu", "Typ", "0"},
          {"Fuss_0/GruppeFu", "Durchm", "1"},
          {"Fuss_0/GruppeFu", "dSB", "0"}}},
    };
    for (const SRowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        {
            const ZVHANDLE doc = ZVDOM_OpenDoc(position);
            ZVDOM_SetString(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Norm", c.norm);
            ASSERT_TRUE(ZVDOM_SaveDoc(doc));
            ZVDOM_CloseDoc(doc);
        }
        const SRun run = EditSample(dir, position, c.script + "dump\nsave\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(ShownRows(run.output, c.grid), c.rows) << run.output.substr(run.output.rfind("> dump"));
        for (const SStoredInput& s : c.stored)
            EXPECT_EQ(Saved(position, s.path, s.key), s.value) << s.path << "@" << s.key;
    }
}

// Without a verification the notch of the support is the design's: its cell takes no typing.
TEST(ZevhostEditRoof, ADesignedNotchIsNotTyped) {
    TempDir dir;
    const std::string position = Sample(dir, "roof_h8.zvx");
    SRun run = EditSample(dir, position, "tab Ausklinkung\ncell #26081 Ausklinkung 1 = 3\nsave\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0", "Ausklink"), "3");
    run =
        EditSample(dir, position, std::string(kDesign) + "tab Ausklinkung\ncell #26081 Ausklinkung 1 = 5\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("failed: the cell is read-only"), std::string::npos) << run.output;
    EXPECT_EQ(Saved(position, "Auskl_0", "Ausklink"), "3");
}

}  // namespace roof_checks_test
