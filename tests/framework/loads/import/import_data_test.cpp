#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "framework/loads/import/import_data.h"
#include "tests/support/temp_dir.h"

// The project folder as the current folder, with a source position P1 exporting a folder
// "Auflager" with the value "A", a plain value "g" and a folder "Leer" without values.
class ImportedValue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chdir(project.path().c_str()), 0);
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE exports = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "exports");
        const ZVHANDLE folder = ZVDOM_AddChildElement(exports, "folder");
        ZVDOM_SetString(folder, "desc", "Auflager");
        Value(folder, "A", 12.5, "kN");
        Value(exports, "g", 1.25, "kN/m");
        ZVDOM_SetString(ZVDOM_AddChildElement(exports, "folder"), "desc", "Leer");
        ZVDOM_SaveDocAs(doc, project / "P1.zvx");
        ZVDOM_CloseDoc(doc);
        const ZVHANDLE bare = ZVDOM_CreateDoc("root");
        ZVDOM_SaveDocAs(bare, project / "P3.zvx");
        ZVDOM_CloseDoc(bare);
    }
    void TearDown() override { ASSERT_EQ(::chdir(m_start.c_str()), 0); }

    static void Value(ZVHANDLE parent, const char* desc, double val, const char* unit) {
        const ZVHANDLE v = ZVDOM_AddChildElement(parent, "value");
        ZVDOM_SetString(v, "desc", desc);
        ZVDOM_SetDouble(v, "val", val);
        ZVDOM_SetString(v, "unit", unit);
    }

    static CImportData::ImpVal Make(const std::string& path) {
        CImportData::ImpVal v;
        v.varPath = path;
        v.varName = "P1_A";
        v.value = 3.0;
        v.unit = "kN";
        return v;
    }

    TempDir project;

private:
    std::string m_start = std::filesystem::current_path().string();
};

namespace {

struct RefreshCase {
    const char* path;
    int result;
    double value;
    const char* unit;
    const char* message;
};
const RefreshCase kRefresh[] = {
    {"P1\\Auflager\\A", 0, 12.5, "kN", ""},
    {"P1\\g", 0, 1.25, "kN/m", ""},
    {"", 0, 3.0, "kN", ""},
    {"P2\\Auflager\\A", 1, 3.0, "kN", "Datei 'P2.zvx' nicht gefunden (alter Wert P1_A=3.00 kN)."},
    {"P1\\Lager\\A", 2, 3.0, "kN", "Datei 'P1.zvx': Variable 'A' nicht gefunden (alter Wert:3.00 kN)."},
    {"P1\\Auflager\\B", 2, 3.0, "kN", "Datei 'P1.zvx': Variable 'B' nicht gefunden (alter Wert:3.00 kN)."},
    {"P3\\x", 2, 3.0, "kN", "Datei 'P3.zvx': Variable 'x' nicht gefunden (alter Wert:3.00 kN)."},
    // A folder or the exports themselves hold no value: the old one stays.
    {"P1\\Leer", 2, 3.0, "kN", "Datei 'P1.zvx': Variable 'Leer' nicht gefunden (alter Wert:3.00 kN)."},
    {"P1", 2, 3.0, "kN", "Datei 'P1.zvx': Variable 'P1' nicht gefunden (alter Wert:3.00 kN)."},
    // Sources are positions of the current folder only.
    {"../P1\\g", 1, 3.0, "kN", "Datei '../P1.zvx' nicht gefunden (alter Wert P1_A=3.00 kN)."},
    {"..\\g", 1, 3.0, "kN", "Datei '...zvx' nicht gefunden (alter Wert P1_A=3.00 kN)."},
};

}  // namespace

TEST_F(ImportedValue, RefreshReadsTheSourceOrKeepsTheOldValueWithAMessage) {
    // A copy of P1 one folder up must never be reached through the path.
    std::filesystem::copy_file(project / "P1.zvx",
                               std::filesystem::path(project.path()).parent_path() / "P1.zvx",
                               std::filesystem::copy_options::overwrite_existing);
    for (const RefreshCase& c : kRefresh) {
        SCOPED_TRACE(c.path);
        CImportData::ImpVal v = Make(c.path);
        v.message = "alte Meldung";
        EXPECT_EQ(v.Refresh(), c.result);
        EXPECT_DOUBLE_EQ(v.value, c.value);
        EXPECT_EQ(v.unit, c.unit);
        EXPECT_EQ(v.message, c.message);
    }
    std::filesystem::remove(std::filesystem::path(project.path()).parent_path() / "P1.zvx");
}

TEST_F(ImportedValue, ASourceThatComesBackClearsTheMessage) {
    CImportData::ImpVal v = Make("P4\\g");
    EXPECT_EQ(v.Refresh(), 1);
    EXPECT_FALSE(v.message.empty());
    std::filesystem::copy_file(project / "P1.zvx", project / "P4.zvx");
    EXPECT_EQ(v.Refresh(), 0);
    EXPECT_EQ(v.message, "");
    EXPECT_DOUBLE_EQ(v.value, 1.25);
}

TEST_F(ImportedValue, AssignmentKeepsTheTargetsMessageAndACopyHasNone) {
    CImportData::ImpVal source = Make("P1\\g");
    source.desc = "Eigengewicht";
    source.message = "Quelle";
    CImportData::ImpVal target;
    target.message = "Ziel";
    target = source;
    EXPECT_EQ(target.varPath, "P1\\g");
    EXPECT_EQ(target.desc, "Eigengewicht");
    EXPECT_EQ(target.varName, "P1_A");
    EXPECT_DOUBLE_EQ(target.value, 3.0);
    EXPECT_EQ(target.unit, "kN");
    EXPECT_EQ(target.message, "Ziel");
    const CImportData::ImpVal copy(source);
    EXPECT_EQ(copy.message, "");
    EXPECT_EQ(copy.desc, "Eigengewicht");
}

TEST_F(ImportedValue, ListIsWrittenWithIndexesAndReadBackSkippingStrayChildren) {
    CImportData data;
    data.values.push_back(Make("P1\\g"));
    data.values.push_back(Make("P1\\Auflager\\A"));
    data.values[1].desc = "A";
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    const ZVHANDLE element = ZVDOM_GetRootElement(doc);
    data.WriteData(element);
    EXPECT_EQ(ZVDOM_GetInt(element, "numOfValues"), 2);
    const ZVHANDLE first = ZVDOM_FindFirstChild(element, "value");
    std::vector<std::string> keys;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(first); a; a = ZVDOM_GetNextAttrHandle(a))
        keys.push_back(ZVDOM_GetAttrNameByHandle(a));
    EXPECT_EQ(keys, (std::vector<std::string>{"idx", "varPath", "desc", "varName", "value", "unit"}));

    const ZVHANDLE stray = ZVDOM_AddChildElement(element, "value");
    ZVDOM_SetInt(stray, "idx", 2);  // equal to the count: skipped
    ZVDOM_SetString(stray, "varPath", "stray");
    CImportData back;
    back.ReadData(element);
    ASSERT_EQ(back.values.size(), 2u);
    EXPECT_EQ(back.values[0].varPath, "P1\\g");
    EXPECT_EQ(back.values[1].desc, "A");

    // Counts beyond reason are bounded; negative ones read as none.
    ZVDOM_SetInt(element, "numOfValues", 1LL << 40);
    back.ReadData(element);
    EXPECT_EQ(back.values.size(), static_cast<std::size_t>(kMaxImportValues));
    ZVDOM_SetInt(element, "numOfValues", -5);
    back.ReadData(element);
    EXPECT_TRUE(back.values.empty());
    CImportData().WriteData(0);
    ZVDOM_CloseDoc(doc);
}

TEST(SplitVarPath, GivesTheSourceFileAndTheDescentPath) {
    std::string file = "x";
    std::vector<std::string> parts{"y"};
    SplitVarPath("P1\\Auflager\\A", file, parts);
    EXPECT_EQ(file, "P1.zvx");
    EXPECT_EQ(parts, (std::vector<std::string>{"Auflager", "A"}));
    SplitVarPath("P1", file, parts);
    EXPECT_EQ(file, "P1.zvx");
    EXPECT_TRUE(parts.empty());
    SplitVarPath("", file, parts);
    EXPECT_EQ(file, "");
    SplitVarPath("P1\\\\A", file, parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"", "A"}));
}
