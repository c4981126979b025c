// `zevhost edit` on copies of the samples whose fastener groups hold a kind that is only ever
// driven into a bore (dowels, bolts, connectors, glued-in rods) stored as not predrilled, as an
// older file may hold it: the read counts it predrilled as the fastener grid shows it, so that
// showing the grid stores nothing a save without it does not, and the calculation of the file
// is the calculation of its save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/saved_value.h"
#include "tests/host/written_copy.h"
#include "tests/host/zevhost_run.h"

namespace edit_predrilled {
namespace {

// Fontconfig keeps its caches to the end of the program that draws the texts.
std::vector<std::string> FontLeaks(const TempDir& dir) {
    const std::string suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << "leak:libfontconfig.so\n";
    return {"LSAN_OPTIONS=suppressions=" + suppressions};
}

struct SGroupCase {
    const char* sample;
    const char* group;               // the group's element under "input"
    const char* shown;               // the lines that show its grid
    const char* read = "1";          // the flag a read gives the stored 0
    std::vector<SAttribute> also{};  // what else the file holds (the notch's annex offers its grid)
};

// Every type whose pages edit a fastener group in the fastener grid, each group of it; the
// rafter foot's bolts are edited in the foot's member grid and are read alike. Nails are driven
// with or without a bore: theirs stays as stored.
const SGroupCase kGroupCases[] = {
    {"hanger_h1.zvx", "Gruppe", "tab Geometrie\n"},
    {"lap_joint_h2.zvx", "Gruppe", "tab Geometrie\n"},
    {"lap_joint_h2.zvx", "Verstaerkung/Gruppe", "tab Geometrie\n"},
    {"dowel_circle_h3.zvx", "Gruppe", "tab Geometrie\n"},
    {"splice_plate_h4.zvx", "Gruppe", "tab Geometrie\n"},
    {"splice_plate_h4.zvx", "Gruppe1", "tab Geometrie\n"},
    {"slotted_plate_h5.zvx", "Gruppe", "tab Geometrie\n"},
    {"slotted_plate_h5.zvx", "Gruppe1", "tab Geometrie\n"},
    {"beam_support_notch_h7.zvx", "Ausklinkung/Gruppe", "tab Geometrie\n", "1", {{"NAD", "1"}}},
    {"glued_rods_h10.zvx", "Gruppe", "tab Geometrie\n"},
    {"roof_h8.zvx", "Kehlb_0/GruppeSp1", "tab Kehlbalkenanschluss\nclick Sparren\n"},
    {"roof_h8.zvx", "Kehlb_0/GruppeKb1", "tab Kehlbalkenanschluss\nclick Kehlbalken\n"},
    {"roof_h8.zvx", "Fuss_0/GruppeFu", "tab Fußpunkt\n"},
    {"roof_h8.zvx", "First_0/GruppeFi", "tab Firstpunkt\nclick Verbindung\n", "0"},
};

// What `calc --keys` prints of a copy of the position, its name left out.
std::string Calculated(const TempDir& dir, const std::string& position, const std::string& copyName) {
    const std::string copy = dir / copyName;
    std::filesystem::copy_file(position, copy, std::filesystem::copy_options::overwrite_existing);
    const SRun run = ZevhostOnce(dir, {"calc", copy, "--keys", "--no-doc"});
    std::string text = run.output;
    for (std::size_t at; (at = text.find(copy)) != std::string::npos;) text.erase(at, copy.size());
    return std::to_string(run.status) + "\n" + text;
}

// A group a test: the groups spread over the test program's entries.
class ZevhostEditPredrilled : public ::testing::TestWithParam<SGroupCase> {};

TEST_P(ZevhostEditPredrilled, AKindOnlyDrivenIntoABoreIsReadPredrilledAsItsGridShowsIt) {
    {
        const SGroupCase& c = GetParam();
        SCOPED_TRACE(std::string(c.sample) + " " + c.group);
        TempDir dir;
        std::vector<SAttribute> file = c.also;
        const std::string flag = std::string(c.group) + "/bohr";
        file.push_back({flag.c_str(), "0"});
        const std::string shown = WrittenCopy(dir, c.sample, "shown.zvx", file);
        const std::string saved = WrittenCopy(dir, c.sample, "saved.zvx", file);
        const std::string calculated = Calculated(dir, saved, "calculated.zvx");
        const SRun show = Zevhost(
            dir, {"edit", shown, dir.Write("show.txt", std::string(c.shown) + "save\n")}, FontLeaks(dir));
        ASSERT_EQ(show.status, 0) << show.output;
        const SRun save = Zevhost(dir, {"edit", saved, dir.Write("save.txt", "save\n")}, FontLeaks(dir));
        ASSERT_EQ(save.status, 0) << save.output;
        EXPECT_EQ(Saved(saved, c.group, "bohr"), c.read) << save.output;
        EXPECT_EQ(ChangedLines(show.output), ChangedLines(save.output)) << show.output;
        EXPECT_EQ(Calculated(dir, saved, "calculated.zvx"), calculated);
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, ZevhostEditPredrilled, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<SGroupCase>& info) {
                             return "group_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace edit_predrilled
