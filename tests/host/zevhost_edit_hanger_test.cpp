// `zevhost edit` on the hanger sample: the sizes of the post and the strap checked against the
// rows across the grain as the calculation checks them; an edit keeps the spacings the user set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/build_paths.h"

namespace edit_hanger {
namespace {

// An attribute of the child `element` of "input" of a position.
std::string Stored(const std::string& position, const char* element, const char* key) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    const ZVHANDLE e = input ? ZVDOM_FindFirstChild(input, element) : 0;
    const std::string value = e ? ZVDOM_GetString(e, key) : std::string("(none)");
    ZVDOM_CloseDoc(doc);
    return value;
}

const char* const kAcross = "Die gewählte Anzahl kann senkrecht zur Faser nicht untergebracht werden!";
const char* const kSpacings[] = {"arp", "ars", "aup", "aus"};

TEST(ZevhostEditHanger, PostAndStrapSizesKeepTheRowsThatFit) {
    TempDir dir;
    const std::string sample = Sample(dir, "hanger_h1.zvx");
    const SRun before = Zevhost(dir, {"calc", sample, "--no-doc"});
    ASSERT_EQ(before.status, 0) << before.output;
    struct Case {
        const char* name;
        const char* edit;
        const char* rows;  // "AnzS" saved
        bool message;      // the rows across no longer fit
        bool sameVerdict;  // the edit changed no value
    };
    const Case cases[] = {
        {"the post's width as it is", "cell #26008 Breite 1 = 14", "2", false, true},
        {"the post's thickness as it is", "cell #26008 Dicke 1 = 20", "2", false, true},
        {"the strap's width as it is", "cell #26011 Breite 1 = 100", "2", false, true},
        {"a wider post", "cell #26008 Breite 1 = 16", "2", false, false},
        {"a thicker post", "cell #26008 Dicke 1 = 24", "2", false, false},
        {"a wider strap", "cell #26011 Breite 1 = 120", "2", false, false},
        // (12 - 2 x 4.8) / 4.8 + 1 rows fit across the post
        {"a post too thin for two rows", "cell #26008 Dicke 1 = 12", "1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, "hanger_h1.zvx");
        const std::string answer = c.message ? std::string("answer \"") + kAcross + "\" OK\n" : "";
        const std::string script = "tab Geometrie\n" + answer + c.edit + "\nsave\ncalc\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find(kAcross) != std::string::npos, c.message) << run.output;
        EXPECT_EQ(Stored(position, "Gruppe", "AnzS"), c.rows);
        // spacings no page shows are never cleared
        for (const char* key : kSpacings) {
            SCOPED_TRACE(key);
            EXPECT_GT(std::stod(Stored(position, "Gruppe", key)), 0.0);
        }
        if (c.sameVerdict) {
            EXPECT_EQ(GoverningLine(run.output), GoverningLine(before.output)) << run.output;
            // nothing beyond what a save without the edit writes
            EXPECT_EQ(ChangedBeyondASave(dir, "hanger_h1.zvx", run), std::vector<std::string>{})
                << run.output;
        } else if (!c.message) {
            EXPECT_FALSE(GoverningLine(run.output).empty()) << run.output;
        }
    }
}

// A connector whose record gives no minimum under the old code, chosen on the page: the input
// check names the connector, the code and the value the record lacks in words, and nothing
// else, since the page keeps the spacings and a count that follows its rows.
TEST(ZevhostEditHanger, AConnectorWithoutMinimaIsRefusedByOneMessage) {
    TempDir dir;
    const std::string position = Sample(dir, "hanger_h1.zvx");
    const std::string script =
        "tab Steuerwerte\nanswer \"Die gewählte Vorschrift bietet nicht an\" OK\nclick \"DIN "
        "1052:1988\"\ntab Geometrie\n"
        "answer \"Die gewählten\" OK\ncellchoose #26013 Typ 1 \"Dübel bes. Bauart\"\nsave\n"
        "calc\n";
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string named =
        "plausibility: Fehler: Es fehlen Materialkennwerte in der Materialdatei! Dem "
        "Verbindungsmittel „Appel 65“ fehlt unter DIN 1052:1988: Mindestholzbreite für einen "
        "Kraft-Faser-Winkel bis 30° (minB_30).\n";
    EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Ungültige Anzahl"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("kleiner oder gleich Null"), std::string::npos) << run.output;
    // the count follows the rows, the spacings are not cleared
    const int along = std::stoi(Stored(position, "Gruppe", "AnzF"));
    const int across = std::stoi(Stored(position, "Gruppe", "AnzS"));
    EXPECT_EQ(std::stoi(Stored(position, "Gruppe", "Anz")), along * across);
    for (const char* key : kSpacings) {
        SCOPED_TRACE(key);
        EXPECT_GT(std::stod(Stored(position, "Gruppe", key)), 0.0);
    }
}

}  // namespace
}  // namespace edit_hanger
