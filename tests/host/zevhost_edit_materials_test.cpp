// `zevhost edit` on the connections' pages: a member whose material, code or size is chosen
// stores the strengths of what it then names, as reading the position loads them, in every
// family (the step joint stores only its members' names).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/host/zevhost_run.h"
#include "tests/support/stored_strengths.h"

namespace {

using stored_strengths::Expected;
using stored_strengths::SStrengths;

// A member record as a position stores it: its material, section and code.
struct SRecord {
    bool found = false;
    std::string mat, art;
    double b = 0, h = 0;
    int norm = 0, nad = 0;
    std::map<std::string, std::string> values;  // the strength keys as stored ("" when absent)
};

// The record at `path` below "input" ("Auskl_0/Mittelpfette").
SRecord Record(const std::string& position, const std::string& path) {
    SRecord r;
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVHANDLE e = input;
    std::stringstream parts(path);
    for (std::string part; e != 0 && std::getline(parts, part, '/');) e = ZVDOM_FindFirstChild(e, part);
    if (input != 0 && e != 0) {
        r.found = true;
        r.mat = ZVDOM_GetString(e, "Mat");
        r.art = ZVDOM_GetString(e, "Art");
        r.b = ZVDOM_GetDouble(e, "b");
        r.h = ZVDOM_GetDouble(e, "h");
        r.norm = static_cast<int>(ZVDOM_GetInt(input, "Norm"));
        r.nad = static_cast<int>(ZVDOM_GetInt(input, "NAD"));
        for (const char* key : {"rho", "EModul", "ZulBieg", "ZulDruckP", "ZulDruckS", "ZulZugP", "ZulZugS",
                                "ZulScher", "ZulSchub"})
            r.values[key] = ZVDOM_DoesAttributeExist(e, key) ? ZVDOM_GetString(e, key) : std::string();
    }
    ZVDOM_CloseDoc(doc);
    return r;
}

// What a reading of the record gives: its material's values for its code and section.
SStrengths ReadingOf(const SRecord& r, const char* category) {
    return Expected(category, r.norm, r.nad, r.mat, r.b, r.h);
}

// The record stores every strength a reading of it gives.
void ExpectReadingStored(const SRecord& r, const char* category) {
    const SStrengths expected = ReadingOf(r, category);
    ASSERT_TRUE(expected.found) << r.mat << " under code " << r.norm << "/" << r.nad;
    EXPECT_EQ(r.art, expected.art);
    for (const auto& [key, value] : expected.values) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(r.values.at(key).empty());
        EXPECT_NEAR(std::stod(r.values.at(key)), value, 1e-9 * std::max(1.0, std::fabs(value)));
    }
}

// The material database of the installation, opened in the test for the expected values.
class ZevhostEditMaterials : public ShippedMaterials {};

struct SChoice {
    const char* name;
    const char* sample;
    const char* script;    // the lines before the save
    const char* record;    // the member record below "input"
    const char* material;  // the material it names afterwards
    const char* category;  // "Holz" or "Stahl"
};

const SChoice kChoices[] = {
    // a material chosen in a member's geometry grid
    {"hanger: suspended beam", "hanger_h1.zvx", "tab Geometrie\ncellchoose #26009 Material 1 \"NH C 30\"\n",
     "balken_0", "NH C 30", "Holz"},
    {"hanger: post", "hanger_h1.zvx", "tab Geometrie\ncellchoose #26008 Material 1 \"GL 28 h\"\n", "balken_1",
     "GL 28 h", "Holz"},
    {"lap joint", "lap_joint_h2.zvx", "tab Geometrie\ncellchoose #26010 Material 1 \"GL 24 h\"\n", "balken",
     "GL 24 h", "Holz"},
    {"dowel circle: column", "dowel_circle_h3.zvx",
     "tab Geometrie\ncellchoose #26011 Material 1 \"GL 28 h\"\n", "Stuetze", "GL 28 h", "Holz"},
    {"dowel circle: rail", "dowel_circle_h3.zvx", "tab Geometrie\ncellchoose #26012 Material 1 \"GL 32 c\"\n",
     "Riegel", "GL 32 c", "Holz"},
    {"splice plate: member", "splice_plate_h4.zvx",
     "tab Geometrie\ncellchoose #26012 Material 1 \"NH C 30\"\n", "balken", "NH C 30", "Holz"},
    {"splice plate: plates", "splice_plate_h4.zvx",
     "tab Geometrie\ncellchoose #26013 Material 1 \"GL 24 h\"\n", "lasche", "GL 24 h", "Holz"},
    {"slotted plate", "slotted_plate_h5.zvx", "tab Geometrie\ncellchoose #26014 Material 1 \"GL 24 h\"\n",
     "balken", "GL 24 h", "Holz"},
    {"beam support: main beam", "beam_support_h7.zvx",
     "tab Geometrie\ncellchoose #26327 Material 1 \"GL 24 h\"\n", "balken_1", "GL 24 h", "Holz"},
    {"beam support: secondary beam", "beam_support_h7.zvx",
     "tab Geometrie\ncellchoose #26328 Material 1 \"NH C 30\"\n", "balken_0", "NH C 30", "Holz"},
    {"compression: sill", "compression_h9.zvx", "tab Geometrie\ncellchoose #26095 Material 1 \"LH D 30\"\n",
     "Schwelle", "LH D 30", "Holz"},
    {"compression: column", "compression_h9.zvx", "tab Geometrie\ncellchoose #26096 Material 1 \"GL 24 h\"\n",
     "Stuetze1", "GL 24 h", "Holz"},
    {"glued-in rods", "glued_rods_h10.zvx", "tab Geometrie\ncellchoose #26215 Material 1 \"NH C 24\"\n",
     "balken", "NH C 24", "Holz"},
    {"roof: ridge point's rafter", "roof_h8.zvx",
     "tab Firstpunkt\nclick Sparren\ncellchoose #26060 Material 1 \"GL 24 h\"\n", "First_0/Sparren_links",
     "GL 24 h", "Holz"},
    {"roof: collar beam", "roof_h8.zvx",
     "tab Kehlbalkenanschluss\nclick Kehlbalken\ncellchoose #26069 Material 1 \"NH C 30\"\n",
     "Kehlb_0/Kehlbalken", "NH C 30", "Holz"},
    {"roof: middle purlin", "roof_h8.zvx", "tab Ausklinkung\ncellchoose #26081 Material 1 \"NH C 30\"\n",
     "Auskl_0/Mittelpfette", "NH C 30", "Holz"},
    {"roof: middle purlin of steel", "roof_h8.zvx",
     "tab Ausklinkung\ncellchoose #26081 \"Pfette aus\" 1 Stahl\n", "Auskl_0/Mittelpfette", "S235", "Stahl"},
    {"roof: foot purlin", "roof_h8.zvx", "tab Fußpunkt\ncellchoose #26076 Material 1 \"GL 24 h\"\n",
     "Fuss_0/Fusspfette", "GL 24 h", "Holz"},
    // the splice plates take the member's material by the button that sizes them
    {"splice plate: plates sized by the member", "splice_plate_h4.zvx",
     "tab Geometrie\ncellbutton #26013 Laschenmaße 1\n", "lasche", "GL 24 h", "Holz"},
    // the code chosen names other records of the material, without the size factors
    {"hanger: code", "hanger_h1.zvx", "tab Steuerwerte\nclick \"DIN 1052\"\n", "balken_0", "GL 24 h", "Holz"},
    {"roof: code", "roof_h8.zvx", "tab Steuerwerte\nclick \"DIN 1052\"\n", "Auskl_0/Mittelpfette", "GL 24 h",
     "Holz"},
    // a height below the size factors' limit
    {"compression: sill's height", "compression_h9.zvx", "tab Geometrie\ncell #26095 Höhe 1 = 8\n",
     "Schwelle", "NH C 24", "Holz"},
    {"roof: foot purlin's height", "roof_h8.zvx", "tab Fußpunkt\ncell #26076 Höhe 1 = 10\n",
     "Fuss_0/Fusspfette", "NH C 24", "Holz"},
};

TEST_F(ZevhostEditMaterials, AChoiceStoresTheStrengthsOfWhatTheMemberNames) {
    TempDir dir;
    for (const SChoice& c : kChoices) {
        SCOPED_TRACE(c.name);
        const std::string position = Sample(dir, c.sample);
        const SRecord before = Record(position, c.record);
        ASSERT_TRUE(before.found);
        const SRun run =
            Zevhost(dir, {"edit", position, dir.Write("s.txt", std::string(c.script) + "save\n")});
        ASSERT_EQ(run.status, 0) << run.output;
        const SRecord after = Record(position, c.record);
        ASSERT_TRUE(after.found);
        EXPECT_EQ(after.mat, c.material);
        ExpectReadingStored(after, c.category);
        // the choice changes what a reading gives: kept values would be wrong ones
        EXPECT_NE(ReadingOf(before, before.art == "Stahl" ? "Stahl" : "Holz").values,
                  ReadingOf(after, c.category).values);
    }
}

// The strengths taken out of a member record of a position, as an older roof file stores none.
void WithoutStrengths(const std::string& position, const char* record) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    ZVHANDLE element = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    const std::string path = record;
    element = ZVDOM_FindFirstChild(element, path.substr(0, path.find('/')));
    element = ZVDOM_FindFirstChild(element, path.substr(path.find('/') + 1));
    std::vector<std::string> keys;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
        if (std::string(ZVDOM_GetAttrNameByHandle(a)).rfind("Zul", 0) == 0)
            keys.push_back(ZVDOM_GetAttrNameByHandle(a));
    for (const std::string& key : keys) ZVDOM_DeleteAttr(element, key);
    EXPECT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
}

// The roof reads its members' strengths as every other type does: saved without a choice, each
// member of each detail stores its material's values (here from a file that stores none).
TEST_F(ZevhostEditMaterials, TheRoofsMembersStoreTheStrengthsOfTheirMaterials) {
    TempDir dir;
    const std::string position = Sample(dir, "roof_h8.zvx");
    const char* const records[] = {
        "First_0/Sparren_links", "First_0/Sparren_rechts", "First_0/Firstlasche", "First_0/Firstpfette",
        "Kehlb_0/Sparren_Kehl",  "Kehlb_0/Kehlbalken",     "Kehlb_0/Laschen",     "Auskl_0/Sparren_Auskl",
        "Auskl_0/Mittelpfette",  "Fuss_0/Sparren_Fuss",    "Fuss_0/Fusspfette",
    };
    for (const char* record : records) WithoutStrengths(position, record);
    for (const char* record : records)
        EXPECT_TRUE(Record(position, record).values.at("ZulBieg").empty()) << record;
    const SRun run = Zevhost(dir, {"edit", position, dir.Write("s.txt", "save\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* record : records) {
        SCOPED_TRACE(record);
        const SRecord r = Record(position, record);
        ASSERT_TRUE(r.found);
        ExpectReadingStored(r, "Holz");
    }
}

}  // namespace
