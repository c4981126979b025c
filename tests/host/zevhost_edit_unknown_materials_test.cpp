// `zevhost edit` and `zevhost calc` on copies of the samples in which a member or plate names a
// material the material database lacks (a file of another database or program): a look at the
// geometry page and a save keep the file as it was, the calculation refuses the material naming
// the member, and an entry the user chooses in the list is stored, the list's first included.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>

#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"

namespace edit_unknown_materials {
namespace {

struct SCase {
    const char* sample;
    const char* element;                   // below "input" (the first of its name in the file)
    const char* grid;                      // the geometry grid that shows it
    const char* field;                     // how the input check names it
    const char* unknown;                   // a name the database lacks
    const char* first;                     // the first entry of its list
    const char* view = "tab Geometrie\n";  // the lines that show the grid
};

constexpr const char* kTimber = "NH X 1";
constexpr const char* kSteel = "S 999";

const SCase kCases[] = {
    {"hanger_h1.zvx", "balken_0", "26009", "Aufgehängter Balken, Material", kTimber, "NH C 14"},
    {"hanger_h1.zvx", "balken_1", "26008", "Hängesäule, Material", kTimber, "NH C 14"},
    {"hanger_h1.zvx", "blech_0", "26011", "Stahllasche, Material", kSteel, "S235"},
    {"lap_joint_h2.zvx", "balken", "26010", "Vorhandenes Bauteil, Material", kTimber, "NH C 14"},
    {"dowel_circle_h3.zvx", "Stuetze", "26011", "Stütze, Material", kTimber, "GL 20 h"},
    {"dowel_circle_h3.zvx", "Riegel", "26012", "Riegel, Material", kTimber, "GL 20 h"},
    {"splice_plate_h4.zvx", "balken", "26012", "Vorhandenes Bauteil, Material", kTimber, "NH C 14"},
    {"splice_plate_h4.zvx", "lasche", "26013", "Laschen, Material", kTimber, "NH C 14"},
    {"slotted_plate_h5.zvx", "balken", "26014", "Vorhandenes Bauteil, Material", kTimber, "NH C 14"},
    {"slotted_plate_h5.zvx", "blech", "26015", "Schlitzblech, Material", kSteel, "S235"},
    {"step_joint_h6.zvx", "balken", "26016", "Eingeschnittenes Holz, Material", kTimber, "NH C 14"},
    {"step_joint_h6.zvx", "strebe_0", "26017", "Strebe 1, Material", kTimber, "NH C 14"},
    {"beam_support_h7.zvx", "balken_0", "26328", "Nebenträger, Material", kTimber, "NH C 14"},
    {"beam_support_h7.zvx", "balken_1", "26327", "Hauptträger, Material", kTimber, "NH C 14"},
    {"beam_support_notch_h7.zvx", "balken_1", "26331", "Hauptträger, Material", kTimber, "NH C 14"},
    {"compression_h9.zvx", "Stuetze1", "26096", "Stütze, Material", kTimber, "NH C 14"},
    {"compression_h9.zvx", "Schwelle", "26095", "Schwelle, Material", kTimber, "NH C 14"},
    {"glued_rods_h10.zvx", "balken", "26215", "Holz, Material", kTimber, "NH C 14"},
    // the roof's pages of its details, which show the members of one detail each
    {"roof_h8.zvx", "First_0/Sparren_links", "26060", "Firstpunkt (First_0), Linker Sparren, Material",
     kTimber, "NH C 14", "answer \"\" OK\ntab Firstpunkt\nclick Sparren\n"},
    {"roof_h8.zvx", "Fuss_0/Fusspfette", "26076", "Fußpunkt (Fuss_0), Fußpfette, Material", kTimber,
     "NH C 14", "answer \"\" OK\ntab Fußpunkt\n"},
};

void PrintTo(const SCase& c, std::ostream* out) {
    *out << c.sample << " " << c.element;
}

std::string CaseName(const ::testing::TestParamInfo<SCase>& info) {
    std::string name = std::string(info.param.sample) + "_" + info.param.element;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// One case per member or plate: the cases deal out over the test's entries.
class ZevhostEditUnknownMaterials : public ::testing::TestWithParam<SCase> {};

// A copy of the sample whose element names `material`.
std::string CopyNaming(const TempDir& dir, const SCase& c, const std::string& material) {
    const std::string element = c.element;
    const std::regex mat("<" + element.substr(element.rfind('/') + 1) + R"re(\s[^>]*?Mat=")re");
    return SampleStoring(dir, c.sample, mat, 0, material);
}

// The geometry page looked at, then saved: the file holds what it held, byte for byte, and the
// page shows the stored name.
TEST_P(ZevhostEditUnknownMaterials, ALookAndASaveKeepTheFileAsItWas) {
    const SCase& c = GetParam();
    TempDir dir;
    const std::string position = CopyNaming(dir, c, c.unknown);
    const std::string before = TempDir::Read(position);
    const SRun run =
        Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.view) + "dump\nsave\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, c.element, "Mat"), c.unknown) << run.output;
    EXPECT_TRUE(TempDir::Read(position) == before) << run.output;
    const std::size_t grid = run.output.find("    " + std::string(c.grid) + " MFCGridCtrl");
    ASSERT_NE(grid, std::string::npos) << run.output;
    const std::string shown = "\"Material\" = \"" + std::string(c.unknown) + "\"";
    const std::size_t row = run.output.find("\"Material\" = ", grid);
    ASSERT_NE(row, std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(row, shown.size()), shown) << run.output;
}

// The calculation refuses the material the database lacks, naming it and the member, and
// calculates nothing with another material.
TEST_P(ZevhostEditUnknownMaterials, TheCalculationRefusesItNamingTheMember) {
    const SCase& c = GetParam();
    TempDir dir;
    const std::string position = CopyNaming(dir, c, c.unknown);
    const SRun calc = ZevhostOnce(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(calc.status, 1) << calc.output;
    EXPECT_EQ(GoverningLine(calc.output), "") << calc.output;
    const std::string refusal = "Das Material \"" + std::string(c.unknown) +
                                "\" ist in der Materialdatei nicht vorhanden; es würde mit einem anderen "
                                "Material gerechnet. (" +
                                c.field + ")";
    EXPECT_NE(calc.output.find(refusal), std::string::npos) << calc.output;
}

// An entry chosen in the list is stored, the list's first (which the page showed for the
// unknown name before) as any other, and the calculation then refuses no material.
TEST_P(ZevhostEditUnknownMaterials, AnEntryChosenIsStored) {
    const SCase& c = GetParam();
    TempDir dir;
    const std::string position = CopyNaming(dir, c, c.unknown);
    const std::string script = std::string(c.view) + "cellchoose #" + std::string(c.grid) + " Material 1 \"" +
                               c.first + "\"\nsave\n";
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Saved(position, c.element, "Mat"), c.first) << run.output;
    const SRun calc = ZevhostOnce(dir, {"calc", position, "--no-doc"});
    EXPECT_EQ(calc.output.find("in der Materialdatei nicht vorhanden"), std::string::npos) << calc.output;
}

INSTANTIATE_TEST_SUITE_P(Members, ZevhostEditUnknownMaterials, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace edit_unknown_materials
