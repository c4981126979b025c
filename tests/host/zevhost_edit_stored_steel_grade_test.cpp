// `zevhost edit` and `zevhost calc` on copies of the samples in which a fastener group stores a
// steel grade its list lacks (a file of another version): a look at the geometry page and a save
// keep the file as it was, an entry the user chooses is stored, and the calculation refuses the
// grade naming the field.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"

namespace edit_stored_steel_grade {
namespace {

struct SCase {
    const char* sample;
    int occurrence;     // which <Gruppe> of the file, counted from 0 (input/Gruppe)
    const char* grid;   // the fastener grid that shows it
    const char* field;  // how the input check names it
    const char* first;  // the first entry of its list
};

constexpr const char* kOutside = "9";

const SCase kCases[] = {
    {"hanger_h1.zvx", 0, "26013", "Verbindungsmittel Stahl-Holz, Material", "3.6"},
    {"lap_joint_h2.zvx", 1, "26021", "Verbindungsmittel, Material", "3.6"},
    {"dowel_circle_h3.zvx", 0, "26024", "Verbindungsmittel, Material", "S235"},
    {"splice_plate_h4.zvx", 0, "26022", "Verbindungsmittel, Material", "S235"},
    {"slotted_plate_h5.zvx", 0, "26023", "Verbindungsmittel, Material", "S235"},
    {"glued_rods_h10.zvx", 0, "26216", "Verbindungsmittel, Material", "3.6"},
};

void PrintTo(const SCase& c, std::ostream* out) {
    *out << c.sample;
}

std::string CaseName(const ::testing::TestParamInfo<SCase>& info) {
    std::string name = info.param.sample;
    return name.substr(0, name.find('.'));
}

class ZevhostEditStoredSteelGrade : public ::testing::TestWithParam<SCase> {};

// A copy of the sample whose group stores `grade`.
std::string CopyStoring(const TempDir& dir, const SCase& c, const std::string& grade) {
    static const std::regex fest(R"re(<Gruppe\s[^>]*?Fest=")re");
    return SampleStoring(dir, c.sample, fest, c.occurrence, grade);
}

// The geometry page looked at, then saved: the file holds what it held, byte for byte, and the
// grid shows no entry for the grade. An entry then chosen in the list is stored, the list's
// first as any other, and the calculation refuses no grade.
TEST_P(ZevhostEditStoredSteelGrade, ALookAndASaveKeepItAnEntryChosenIsStored) {
    const SCase& c = GetParam();
    TempDir dir;
    const std::string position = CopyStoring(dir, c, kOutside);
    const std::string before = TempDir::Read(position);
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Geometrie\ndump\nsave\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, "Gruppe", "Fest"), kOutside) << run.output;
    EXPECT_TRUE(TempDir::Read(position) == before) << run.output;
    const std::size_t grid = run.output.find("    " + std::string(c.grid) + " MFCGridCtrl");
    ASSERT_NE(grid, std::string::npos) << run.output;
    const std::size_t row = run.output.find("\"Material\" = ", grid);
    ASSERT_NE(row, std::string::npos) << run.output;
    const std::string shown = "\"Material\" = \"\"\n";
    EXPECT_EQ(run.output.substr(row, shown.size()), shown) << run.output;

    const std::string choose =
        "tab Geometrie\ncellchoose #" + std::string(c.grid) + " Material 1 \"" + c.first + "\"\nsave\n";
    const SRun chosen = Zevhost(dir, {"edit", position, dir.Write("c.txt", choose)});
    ASSERT_EQ(chosen.status, 0) << chosen.output;
    EXPECT_EQ(Saved(position, "Gruppe", "Fest"), "0") << chosen.output;
    const SRun calc = ZevhostOnce(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(calc.output.find(", Material = "), std::string::npos) << calc.output;
}

// The calculation refuses the grade, naming the field and the value stored.
TEST_P(ZevhostEditStoredSteelGrade, TheCalculationRefusesItNamingTheField) {
    const SCase& c = GetParam();
    TempDir dir;
    const std::string position = CopyStoring(dir, c, kOutside);
    const SRun look = Zevhost(dir, {"edit", position, dir.Write("s.txt", "tab Geometrie\nsave\n")});
    ASSERT_EQ(look.status, 0) << look.output;
    const SRun calc = ZevhostOnce(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(calc.status, 1) << calc.output;
    EXPECT_EQ(GoverningLine(calc.output), "") << calc.output;
    const std::string refusal = "Der Wert " + std::string(c.field) + " = " + kOutside + " liegt außerhalb";
    EXPECT_NE(calc.output.find(refusal), std::string::npos) << calc.output;
}

INSTANTIATE_TEST_SUITE_P(Groups, ZevhostEditStoredSteelGrade, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace edit_stored_steel_grade
