// `zevhost edit` on the loads of glued-in rods: the combinations follow a new action, load case
// and load before the calculation and the save, so that no load is left out of the verdict, and
// a later save without an edit changes nothing. A file whose stored combinations lag behind its
// loads is calculated with all of them. The wall types' stored combinations follow a new load
// case at the save alike.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/host/zevhost_run.h"

namespace edit_combinations {
namespace {

// The first governing utilisation an output names ("governing utilisation: 0.894"); empty for none.
std::string Governing(const std::string& output) {
    static const std::regex kGoverning(R"re(governing utilisation: ([0-9.]+))re");
    std::smatch m;
    return std::regex_search(output, m, kGoverning) ? m[1].str() : std::string();
}

// The stored rule texts, joined by blanks.
std::string Rules(const std::string& position) {
    const std::string file = TempDir::Read(position);
    static const std::regex kRule(R"re(<result art="[^"]*" regel="([^"]*)")re");
    std::string rules;
    for (std::sregex_iterator i(file.begin(), file.end(), kRule), end; i != end; ++i)
        rules += (rules.empty() ? "" : " ") + (*i)[1].str();
    return rules;
}

const char* const kNewAction =
    "modal #510\ncell #25058 2 Einw = 2\ncellchoose #25058 2 Lastgruppe \"Veränderliche Einwirkung\"\nok\n"
    "click \"Einwirkungen definieren\"\n";

TEST(ZevhostEditCombinations, ANewLoadIsCombinedBeforeTheCalculationAndTheSave) {
    struct Case {
        const char* name;
        const char* sample;  // nullptr: a new position
        std::string edit;
        const char* rule;       // a stored rule after the save
        const char* governing;  // the session's, the calculation's and the table's
    };
    const Case cases[] = {
        {"a load of a new action", nullptr,
         std::string(kNewAction) +
             "cell #26023 2 11 = 12\ncellchoose #26023 2 Einw \"2: Veränderliche Einwirkung\"\n"
             "cell #26023 2 Lastfälle = 2\n",
         "1.35*(1)+1.50*(2)", "0.226"},
        {"an imposed load in a new load case", "glued_rods_h10.zvx",
         "cell #26023 7 11 = 30\ncellchoose #26023 7 Einw \"2: Veränderliche Einwirkung\"\n"
         "cell #26023 7 Lastfälle = 5\n",
         "1.35*(1)+1.50*(2)+1.50*(5)", "0.894"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string position = dir / "new.zvx";
        if (c.sample)
            position = Sample(dir, c.sample);
        else
            ASSERT_EQ(Zevhost(dir, {"new", "H10", position}).status, 0);
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Lasten\n" + c.edit + "calc\nsave\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Governing(run.output), c.governing) << run.output;
        EXPECT_NE((" " + Rules(position) + " ").find(std::string(" ") + c.rule + " "), std::string::npos)
            << Rules(position);
        const SRun table = Zevhost(dir, {"table", position});
        EXPECT_NE(table.output.find(std::string(" ") + c.governing + " "), std::string::npos) << table.output;
        // a save without an edit finds nothing to change
        const std::string saved = TempDir::Read(position);
        const SRun again = Zevhost(dir, {"edit", position, dir.Write("t.txt", "save\n")});
        ASSERT_EQ(again.status, 0) << again.output;
        EXPECT_TRUE(ChangedLines(again.output).empty()) << again.output;
        const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(Governing(calc.output), c.governing) << calc.output;
    }
}

// A file written while the combinations did not follow the loads: its load case 5 (30 kN of
// the imposed action) is in the load-case list but in no stored combination.
TEST(ZevhostEditCombinations, AStaleStoredListIsCombinedFromTheStoredLoads) {
    TempDir dir;
    const std::string position = Sample(dir, "glued_rods_h10.zvx");
    std::string file = TempDir::Read(position);
    const auto insert = [&file](const std::string& before, const std::string& text) {
        const std::size_t at = file.find(before);
        ASSERT_NE(at, std::string::npos) << before;
        file.insert(at, text);
    };
    insert("</lastfaelle>", "<lastfall lf=\"5\" einw=\"2\" />\n");
    insert(
        "</Lasten>",
        "<last einwirkung=\"2\" Lastfall=\"5\" Text=\"\" qa=\"30\" Richtung=\"0\" art=\"0\" N=\"0\" Qy=\"0\" "
        "Qz=\"0\" Mx=\"0\" My=\"0\" Mz=\"0\" kled=\"0\" />\n");
    dir.Write("glued_rods_h10.zvx", file);
    ASSERT_EQ(Rules(position).find("(5)"), std::string::npos);
    const SRun table = Zevhost(dir, {"table", position});
    EXPECT_NE(table.output.find(" 0.894 "), std::string::npos) << table.output;
    const SRun calc = Zevhost(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(Governing(calc.output), "0.894") << calc.output;
}

// The wall types form their combinations themselves: the stored list follows a load of a new
// load case at the save, so that the next save without an edit finds nothing to change and
// the calculation gives what it gave before that save.
TEST(ZevhostEditCombinations, TheWallsStoredCombinationsFollowANewLoadCaseAtTheSave) {
    struct Case {
        const char* name;
        const char* sample;
        const char* edit;
        const char* loadCase;  // in a stored rule after the save
    };
    const Case cases[] = {
        {"a panel's imposed load in a new load case", "wall_panel.zvx",
         "tab Lasten\ncellchoose #16006 6 Einw \"2: Veränderliche Einwirkung\"\ncell #16006 6 P = 3\n"
         "cell #16006 6 Lastfälle = 4\n",
         "*(4)"},
        {"a storey's horizontal load in a new load case", "storey_t2.zvx",
         "tab \"Globale Lasten\"\ncell #26028 3 P = 2\ncell #26028 3 Lastfälle = 5\n", "*(5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = Sample(dir, c.sample);
        const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.edit) + "save\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(Rules(position).find(c.loadCase), std::string::npos) << Rules(position);
        const SRun before =
            Zevhost(dir, {"calc", dir.Write("copy.zvx", TempDir::Read(position)), "--no-doc"});
        const std::string saved = TempDir::Read(position);
        const SRun again = Zevhost(dir, {"edit", position, dir.Write("t.txt", "save\n")});
        ASSERT_EQ(again.status, 0) << again.output;
        EXPECT_TRUE(ChangedLines(again.output).empty()) << again.output;
        EXPECT_EQ(TempDir::Read(position), saved);
        const SRun after = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(GoverningLine(after.output), GoverningLine(before.output)) << after.output;
        EXPECT_FALSE(GoverningLine(after.output).empty()) << after.output;
    }
}

}  // namespace
}  // namespace edit_combinations
