// The roof's sizes edited on a new roof through `zevhost edit`: the fastener groups take the
// member sizes a read gives them at the edit itself, so that the edit's save is what the next
// read saves (the follow-up save of `Zevhost` holds every script to that).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"

namespace roof_derived_test {

// Fontconfig keeps its caches to the end of the program that draws the texts.
std::vector<std::string> FontLeaks(const TempDir& dir) {
    const std::string suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << "leak:libfontconfig.so\n";
    return {"LSAN_OPTIONS=suppressions=" + suppressions};
}

struct SDerivedCase {
    const char* name;
    const char* script;
    std::vector<SStoredInput> stored;
};

// The template's members: foot rafter 10 x 20, foot purlin 14 x 14, ridge rafters 10 x 20,
// collar rafter 10 x 20, collar beam 10 x 18. A ridge group's side 0 is the left rafter (also
// when the right one is edited), a foot group's side 0 the rafter turned (h, b), its side 1
// (purlin b, rafter b).
const std::vector<SDerivedCase>& DerivedCases() {
    static const std::vector<SDerivedCase> cases = {
        {"foot rafter width",
         "tab Fußpunkt\ncell #26075 Breite 1 = 12\n",
         {{"Fuss_0/GruppeFu", "Hoehe1", "12"}, {"Fuss_0/GruppeFu", "Hoehe2", "12"}}},
        {"foot rafter height",
         "tab Fußpunkt\ncell #26075 Höhe 1 = 24\n",
         {{"Fuss_0/GruppeFu", "Breite2", "24"}}},
        {"foot purlin width",
         "tab Fußpunkt\ncell #26076 Breite 1 = 16\n",
         {{"Fuss_0/GruppeFu", "Breite1", "16"}}},
        {"right ridge rafter height",
         "tab Firstpunkt\nclick Sparren\ncell #26065 Höhe 1 = 18\n",
         {{"First_0/Sparren_rechts", "h", "18"}, {"First_0/GruppeFi", "Hoehe2", "20"}}},
        {"left ridge rafter height",
         "tab Firstpunkt\nclick Sparren\ncell #26060 Höhe 1 = 22\n",
         {{"First_0/GruppeFi", "Hoehe2", "22"}}},
        {"collar rafter width",
         "tab Kehlbalkenanschluss\nclick Sparren\ncell #26067 Breite 1 = 12\n",
         {{"Kehlb_0/GruppeSp1", "Breite2", "12"}, {"Kehlb_0/GruppeKb1", "Breite2", "12"}}},
        {"collar beam height",
         "tab Kehlbalkenanschluss\nclick Kehlbalken\ncell #26069 Höhe 1 = 14\n",
         {{"Kehlb_0/GruppeKb1", "Hoehe2", "14"}}},
    };
    return cases;
}

TEST(ZevhostEditRoof, AnEditedSizeGivesTheGroupsTheSizesOfARead) {
    for (const SDerivedCase& c : DerivedCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = dir / "roof.zvx";
        ASSERT_EQ(ZevhostOnce(dir, {"new", "H8", position}).status, 0);
        const SRun run = Zevhost(
            dir, {"edit", position, dir.Write("s.txt", std::string(c.script) + "save\n")}, FontLeaks(dir));
        ASSERT_EQ(run.status, 0) << run.output;
        for (const SStoredInput& s : c.stored) {
            EXPECT_EQ(Saved(position, s.path, s.key), s.value) << s.path << "@" << s.key;
        }
    }
}

// A size typed as a formula naming what the sheet does not define is kept with the number NaN;
// the groups that take it derive nothing from it (no 0): they keep the sizes they held, as a read
// of the saved position keeps them.
TEST(ZevhostEditRoof, ASizeThatIsNoNumberGivesTheGroupsNoSize) {
    for (const SDerivedCase& c : DerivedCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string position = dir / "roof.zvx";
        ASSERT_EQ(ZevhostOnce(dir, {"new", "H8", position}).status, 0);
        std::string script = c.script;
        script.replace(script.rfind("= ") + 2, std::string::npos, "abc\n");
        std::vector<std::string> before;
        for (const SStoredInput& s : c.stored) before.push_back(Saved(position, s.path, s.key));
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", script + "save\n")}, FontLeaks(dir));
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("/@exp = \"abc\" (new)"), std::string::npos) << run.output;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            const SStoredInput& s = c.stored[i];
            // the groups' sizes; the member typed into is stored as typed
            if (std::string(s.path).find("/Gruppe") == std::string::npos) continue;
            EXPECT_EQ(Saved(position, s.path, s.key), before[i]) << s.path << "@" << s.key << "\n"
                                                                 << run.output;
        }
    }
}

// A count typed on a ridge point or a collar-beam joint is checked against what fits, which the
// engine's minimum spacings give; the group's stored minimum spacings stay, as a read keeps
// them: only the count and what the count lays out change.
TEST(ZevhostEditRoof, ATypedCountLeavesTheStoredMinimumSpacings) {
    struct Case {
        const char* script;
        SStoredInput count;
    };
    const Case cases[] = {
        {"tab Firstpunkt\nclick Verbindung\ncell #26063 \"Anz. || Laschen\" 1 = 2\n",
         {"First_0/GruppeFi", "AnzF", "2"}},
        {"tab Firstpunkt\nclick Verbindung\ncell #26063 \"Anz. || Sparren\" 1 = 1\n",
         {"First_0/GruppeFi", "AnzS", "1"}},
        {"tab Kehlbalkenanschluss\nclick Sparren\ncell #26072 \"Anz. || Sparren\" 1 = 2\n",
         {"Kehlb_0/GruppeSp1", "AnzS", "2"}},
        {"tab Kehlbalkenanschluss\nclick Sparren\ncell #26072 \"Anz. || Kehlbalken\" 1 = 1\n",
         {"Kehlb_0/GruppeSp1", "AnzF", "1"}},
        {"tab Kehlbalkenanschluss\nclick Kehlbalken\ncell #26070 \"Anz. senkr. Faser\" 1 = 2\n",
         {"Kehlb_0/GruppeKb1", "AnzS", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        const SRun run = Zevhost(
            dir, {"edit", position, dir.Write("s.txt", std::string(c.script) + "save\n")}, FontLeaks(dir));
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Saved(position, c.count.path, c.count.key), c.count.value) << run.output;
        for (const std::string& line : ChangedBeyondASave(dir, "roof_h8.zvx", run)) {
            EXPECT_EQ(line.find("/@min_"), std::string::npos) << line;
        }
    }
}

}  // namespace roof_derived_test
