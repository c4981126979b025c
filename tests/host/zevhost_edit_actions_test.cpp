// `zevhost edit` on the actions dialog of the positions that open it: OK without a change keeps
// the stored actions as they were, and the position still calculates.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/zevhost_run.h"

namespace {

// The saved actions as the file holds them, byte for byte; empty without any.
std::string SavedActions(const std::string& position) {
    const std::string file = TempDir::Read(position);
    const std::size_t from = file.find("<einwirkungen");
    const std::size_t to = file.find("</einwirkungen>");
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    return file.substr(from, to - from);
}

// The permanent action's row offers no category: the dialog closed with OK must not store one
// it did not show.
TEST(ZevhostEditActions, OkWithoutAChangeKeepsTheActionsAndThePositionCalculates) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* sample;
        const char* tab;
    };
    const Case cases[] = {
        {"a wall panel", "wall_panel.zvx", "Lasten"},
        {"a storey, loads on the walls", "storey_t2.zvx", "\"Tafelbezogene Lasten\""},
        {"a storey, global loads", "storey_t2.zvx", "\"Globale Lasten\""},
        {"glued-in rods", "glued_rods_h10.zvx", "Lasten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const std::string before = SavedActions(position);
        ASSERT_NE(before.find("indexGruppeHHHH=\"0\" indexKategorie=\"0\""), std::string::npos) << before;
        const std::string script =
            std::string("tab ") + c.tab + "\nmodal #510\nok\nclick \"Einwirkungen definieren\"\nsave\n";
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("dialog CLKDlg #510 closed with OK"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("changed: input/lastUeberlagerung/einwirkungen"), std::string::npos)
            << run.output;
        EXPECT_EQ(SavedActions(position), before);
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(calc.status, 0) << calc.output;
        EXPECT_EQ(calc.output.find("not calculated"), std::string::npos) << calc.output;
    }
}

}  // namespace
