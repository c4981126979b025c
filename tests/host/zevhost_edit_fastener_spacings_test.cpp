// `zevhost edit` on the storey's fastener grid: a fastener spacing of 0, below 0 or emptied is
// refused where it is typed, and a look at the results keeps every spacing as typed.
#include <gtest/gtest.h>

#include <string>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace edit_fastener_spacings {
namespace {

// The attribute `key` of the first wall of the stored storey.
std::string FirstWall(const std::string& position, const char* key) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    const ZVHANDLE walls = input ? ZVDOM_FindFirstChild(input, "Waende") : 0;
    const ZVHANDLE wall = walls ? ZVDOM_FindFirstChild(walls, "Wand") : 0;
    const std::string value = wall ? ZVDOM_GetString(wall, key) : std::string("(no wall)");
    ZVDOM_CloseDoc(doc);
    return value;
}

TEST(ZevhostEditFastenerSpacings, ASpacingOfZeroIsRefusedAndTheResultsKeepTheSpacings) {
    struct Case {
        const char* name;
        const char* column;
        const char* typed;
        bool refused;
        const char* stored;  // the first wall's value after a look at the results and a save
    };
    const Case cases[] = {
        {"edge spacing 0", "eR", "0", true, "7.5"},
        {"edge spacing emptied", "eR", "\"\"", true, "7.5"},
        {"head spacing below 0", "eK", "-5", true, "7.5"},
        {"foot spacing 0", "eF", "0", true, "7.5"},
        {"edge spacing 6.5", "eR", "6.5", false, "6.5"},
        {"edge spacing as a formula", "eR", "2*3", false, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, "storey_t2.zvx");
        const std::string script =
            std::string("tab Verbindungsmittel\n") + (c.refused ? "answer \"Die Eingabe\" OK\n" : "") +
            "cell #26020 1 " + c.column + " = " + c.typed + "\ntab Ergebnisse\ntab Verbindungsmittel\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("ist kein Abstand der Verbindungsmittel") != std::string::npos, c.refused)
            << run.output;
        EXPECT_EQ(FirstWall(position, c.column), c.stored) << run.output;
    }
}

}  // namespace
}  // namespace edit_fastener_spacings
