// Positions that `zevhost calc` cannot take as stored: a composite section of the old
// allowable-stress code is read, and announced, as one of DIN 1052 and calculated so; a lap
// joint of that code whose reinforcing plates have no tension strength in its records is
// refused by the plates' name; glued-in rods of that code calculate under DIN 1052 as their
// page shows them; a ridge anchor's screws the page offers are the ones the
// calculation takes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/host/saved_value.h"
#include "tests/host/zevhost_run.h"

namespace old_code_test {
namespace {

void Store(const std::string& position, const std::vector<std::pair<const char*, const char*>>& keys) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ASSERT_NE(doc, 0) << position;
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    for (const auto& [key, value] : keys) ZVDOM_SetString(input, key, value);
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
}

// The governing utilisation `calc` prints, NaN where it prints none.
double Governing(const std::string& output) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex(R"(governing utilisation: ([0-9.]+))"))) return NAN;
    return std::stod(m[1].str());
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// Q1/Q2 stored under the old code (Norm 0, NAD 0): the reading says once that DIN 1052:2008 is
// taken and reads the position as DIN 1052 (Norm 1, NAD 0); the calculation takes that code, as
// the input check does, and its verdict is that of the same position stored under DIN 1052
// (γ_M 1.3 and k_mod of DIN 1052 Table F.1 for the parts, the fasteners' capacities of its
// clause 12): Q1 1.080, Q2 0.878. The position keeps the code it stores. (It ended "inf, no
// number": the calculation took Norm 0, for which the parts hold allowable stresses.)
TEST(ZevhostOldCode, ACompositeSectionOfTheOldCodeIsCalculatedUnderTheCodeAnnounced) {
    const std::string announced = "Es wird die DIN 1052:2008 als Norm eingestellt.";
    for (const char* sample : {"composite_q1.zvx", "composite_q2.zvx"}) {
        SCOPED_TRACE(sample);
        TempDir dir;
        const std::string din = dir / (std::string("din_") + sample);
        std::filesystem::copy_file(SourcePath(std::string("examples/") + sample), din);
        Store(din, {{"Norm", "1"}, {"NAD", "0"}});
        const SRun reference = Zevhost(dir, {"calc", din, "--no-doc"});
        ASSERT_EQ(reference.status, 0) << reference.output;
        const std::string old = Sample(dir, sample);
        Store(old, {{"Norm", "0"}, {"NAD", "0"}});
        const SRun run = Zevhost(dir, {"calc", old});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Count(run.output, announced), 1U) << run.output;
        EXPECT_TRUE(std::isfinite(Governing(run.output))) << run.output;
        EXPECT_EQ(Governing(run.output), Governing(reference.output)) << run.output << reference.output;
        EXPECT_EQ(Saved(old, "", "Norm"), "0");
        EXPECT_EQ(Saved(old, "", "NAD"), "0");
    }
}

// A lying lap joint reinforced by outer plates, stored under the old code: the plates' record
// there ("Dreischicht-Massivholzplatte") holds no tension strength f_t,0,k, which carries the
// crack's force F_t,90,d = (1 − 3 α² + 2 α³) V_d (EN 1995-1-1, 6.5.2 with α = 1/2: 0.5 V_d)
// over the plates' section; it is refused by the material's name before anything is
// calculated. Under EN 1995-1-1 the same plates are calculated. (It ended "LF_0/rel_st0d ist
// keine endliche Zahl".)
TEST(ZevhostOldCode, ALapJointsPlatesWithoutATensionStrengthAreRefusedByName) {
    struct Case {
        const char* norm;
        bool refused;
    };
    for (const Case& c : {Case{"0", true}, Case{"2", false}}) {
        SCOPED_TRACE(c.norm);
        TempDir dir;
        const std::string position = Sample(dir, "lap_joint_h2.zvx");
        Store(position, {{"Norm", c.norm}, {"NAD", "0"}});
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << run.output;
        const std::string named =
            "Es fehlen Materialkennwerte in der Materialdatei! (Querzugverstärkung, Material "
            "„Dreischicht-Massivholzplatte“: f_t,0,k)";
        EXPECT_EQ(run.output.find(named) != std::string::npos, c.refused) << run.output;
        EXPECT_EQ(run.output.find("keine endliche Zahl"), std::string::npos) << run.output;
    }
}

// The ridge point on a purlin with screw anchors, its birdsmouths cut into the 20 cm rafters:
// the page offers the screws that fit the rafter below its notch and the purlin, by the depth
// stored ("8 x 240" to "10 x 300" below a 2 cm notch, 18 cm of rafter; "6 x 200" to
// "10 x 300" below a 6 cm one, 14 cm), and the calculation sizes them by the same depth: each
// screw offered is taken, none refused. (The calculation took the depth each load case needs,
// 0 cm here, whose list "8 x 300", "10 x 300", "10 x 400" refused the first of either list.)
TEST(ZevhostOldCode, TheRidgeAnchorsPageOffersTheScrewsItsCalculationTakes) {
    struct Case {
        const char* depth;
        const char* screw;
    };
    for (const Case& c : {Case{"2", "8 x 240"}, Case{"6", "6 x 200"}, Case{"6", "10 x 200"}}) {
        SCOPED_TRACE(std::string(c.depth) + " cm, " + c.screw);
        TempDir dir;
        const std::string position = Sample(dir, "roof_h8.zvx");
        const std::string script =
            std::string("tab Firstpunkt\nclick Laschen/Pfette\ncellchoose #26061 \"First mit\" 1 Pfette\n") +
            "cell #26061 \"Ausklinkung links\" 1 = " + c.depth +
            "\ncell #26061 \"Ausklinkung rechts\" 1 = " + c.depth +
            "\nclick Verbindung\ncellchoose #26354 \"Art der Sogverankerung\" 1 Schrauben\n"
            "cell #26354 \"Anzahl begrenzen auf max.\" 1 = 20\ncellchoose #26354 Typ 1 \"" +
            c.screw + "\"\nsave\n";
        const SRun edit = Zevhost(dir, {"edit", position, dir.Write("s.txt", script)});
        ASSERT_EQ(edit.status, 0) << edit.output;
        ASSERT_EQ(Saved(position, "First_0/Verankerung_links", "Typ"), c.screw) << edit.output;
        const SRun run = Zevhost(dir, {"calc", position, "--no-doc"});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("nicht angeboten"), std::string::npos) << run.output;
        EXPECT_TRUE(std::isfinite(Governing(run.output))) << run.output;
    }
}

// Glued-in rods (H10) stored under the old code: the rods have no calculation there, and the
// settings page shows the code as DIN 1052, which a save then stores. `calc` reads it so too:
// the verdict is that of the same position stored under DIN 1052 (code 1, annex 0) and that of
// the position after a save that edits nothing, and the document names DIN 1052; the calculation
// leaves the stored input as it was (the code 0 included). (The input check refused it: the
// old code's material file holds no "GL 24 h".)
TEST(ZevhostOldCode, GluedInRodsOfTheOldCodeCalculateUnderDin1052AsThePageShowsThem) {
    const auto inputOf = [](const std::string& position) {
        const std::string text = TempDir::Read(position);
        const std::size_t from = text.find("<input"), to = text.find("</input>");
        return from == std::string::npos || to == std::string::npos ? std::string()
                                                                    : text.substr(from, to - from);
    };
    for (const char* nad : {"0", "1"}) {
        SCOPED_TRACE(std::string("NAD ") + nad);
        TempDir dir;
        const std::string din = Sample(dir, "glued_rods_h10.zvx");
        Store(din, {{"Norm", "1"}, {"NAD", "0"}});
        const SRun reference = Zevhost(dir, {"calc", din, "--no-doc"});
        ASSERT_EQ(reference.status, 0) << reference.output;
        const std::string old = dir / "old.zvx";
        std::filesystem::copy_file(SourcePath("examples/glued_rods_h10.zvx"), old);
        Store(old, {{"Norm", "0"}, {"NAD", nad}});
        const std::string saved = dir / "saved.zvx";
        std::filesystem::copy_file(old, saved);
        const std::string stored = inputOf(old);
        const SRun run = Zevhost(dir, {"calc", old});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(std::isfinite(Governing(run.output))) << run.output;
        EXPECT_EQ(Governing(run.output), Governing(reference.output)) << run.output << reference.output;
        EXPECT_EQ(inputOf(old), stored);
        EXPECT_NE(TempDir::Read(dir / "old.rtf").find("DIN 1052"), std::string::npos);
        // opened and saved without an edit: the code the page shows is stored, the verdict stays
        const SRun edit = Zevhost(dir, {"edit", saved, dir.Write("s.txt", "save\n")});
        ASSERT_EQ(edit.status, 0) << edit.output;
        EXPECT_EQ(Saved(saved, "", "Norm"), "1");
        EXPECT_EQ(Saved(saved, "balken", "Mat"), Saved(old, "balken", "Mat"));
        const SRun after = Zevhost(dir, {"calc", saved, "--no-doc"});
        ASSERT_EQ(after.status, 0) << after.output;
        EXPECT_EQ(Governing(after.output), Governing(run.output)) << after.output;
    }
}

}  // namespace old_code_test
