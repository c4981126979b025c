// The import of a whole model without the dialog, checked in the positions it writes: one node
// of each connection type of the import's model, the member records as they are stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "connection/design/family_base.h"
#include "framework/materials/mate_handler.h"
#include "modules/kesbran/pemo_import/pemo_import_all.h"
#include "platform/kvr/kvr.h"
#include "platform/win/files.h"
#include "platform/zvdom/zvdom.h"
#include "tests/modules/kesbran/pemo_import/import_fixture.h"
#include "tests/support/pemo_import_model.h"
#include "tests/support/stored_strengths.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class PemoImportAllTest : public PemoImportTest {
protected:
    void SetUp() override {
        PemoImportTest::SetUp();
        // the suite's global cross-section database, which the model's loader opens first
        const int db = KVR_DB_Open(folders.install() + "/profil.kvw", 1);
        KVR_DB_Save(db);
        KVR_DB_Close(db);
    }

    // The model imported into a folder of its own, the nodes named as the types of their codes
    // (none: every fitting node as its first type); the files written.
    std::vector<std::string> Import(const std::string& name, const std::map<int, int>& types) {
        const fs::path folder = fs::path(dir.path()) / name;
        fs::create_directories(folder);
        const std::string pem = (folder / "Halle.pem").string();
        EXPECT_TRUE(pemo_import_model::Halle().f.Write(pem));
        SPemoImportOptions options;
        options.resultIndex = 0;
        options.loadIndex = 0;
        options.types = types;
        const SPemoImportAll all = PemoImportAllNodes(pem, options);
        EXPECT_EQ(all.Status(), 0) << all.error;
        std::vector<std::string> files;
        for (const auto& w : all.report.written) files.push_back(w.file);
        return files;
    }

    TempDir dir;
};

// The member records below `e` that carry strength values, by their path below "input".
void StoredStrengthRecords(ZVHANDLE e, const std::string& path, std::map<std::string, ZVHANDLE>& out) {
    for (ZVHANDLE c = ZVDOM_GetFirstChild(e); c != 0; c = ZVDOM_GetNextChild(c)) {
        const std::string p = (path.empty() ? "" : path + "/") + ZVDOM_GetElementName(c);
        if (ZVDOM_DoesAttributeExist(c, "Mat") && ZVDOM_DoesAttributeExist(c, "ZulBieg")) out[p] = c;
        StoredStrengthRecords(c, p, out);
    }
}

using stored_strengths::DatabaseValue;
using stored_strengths::ExpectedSizeFactor;

// Each member the import names a material for holds that material's values from the database
// for the position's code, with the size factors of its own section: a checker, a page or
// another program reading the stored position sees the strengths of the name it shows.
TEST_F(PemoImportAllTest, AMemberHoldsTheStrengthsOfTheMaterialItNames) {
    // the members that carry strengths, by module; the step joint stores none, the collar beam
    // of one piece leaves its plates as the template has them
    const std::map<std::string, std::set<std::string>> named = {
        {"H1", {"balken_0", "balken_1", "balken_2"}},
        {"H2", {"balken"}},
        {"H3", {"Stuetze", "Riegel"}},
        {"H4", {"balken", "lasche"}},
        {"H5", {"balken"}},
        {"H6", {}},
        {"H7", {"balken_0", "balken_1"}},
        {"H8", {"Kehlb_0/Sparren_Kehl", "Kehlb_0/Kehlbalken"}},
        {"H9", {"Schwelle", "Stuetze1"}},
        {"H10", {"balken"}},
    };
    std::vector<std::string> files = Import("first", {});
    for (const std::string& f : Import("typed", {{72, 4}, {80, 5}, {62, 71}, {42, 82}, {13, 10}}))
        files.push_back(f);
    std::set<std::string> modules;
    for (const std::string& file : files) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(file);
        ASSERT_NE(doc, 0u) << file;
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const std::string module = ZVDOM_GetString(ZVDOM_GetRootElement(doc), "modulename");
        modules.insert(module);
        ASSERT_TRUE(named.contains(module)) << file;
        const std::string code =
            CFamilyBase::CategoryCode("Holz", static_cast<int>(ZVDOM_GetInt(input, "Norm")),
                                      static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        std::map<std::string, ZVHANDLE> records;
        StoredStrengthRecords(input, "", records);
        if (module == "H6") {
            EXPECT_TRUE(records.empty()) << file;
        }
        for (const std::string& path : named.at(module)) {
            SCOPED_TRACE(file + ": " + path);
            ASSERT_TRUE(records.contains(path));
            const ZVHANDLE e = records.at(path);
            const std::string name = ZVDOM_GetString(e, "Mat");
            const CMateObj m = theMateHandler.GetMaterial("Holz", "Natur- u. Brettschichtholz", code, name);
            ASSERT_NE(m.m_element, 0u) << name << " under " << code;
            const std::string kind = m.GetProperty("Art");
            const auto stored = [&](const char* key) { return ZVDOM_GetDouble(e, key); };
            EXPECT_EQ(ZVDOM_GetString(e, "Art"), kind);
            EXPECT_DOUBLE_EQ(stored("rho"), DatabaseValue(m, "rho"));
            EXPECT_DOUBLE_EQ(stored("EModul"), DatabaseValue(m, "E0"));
            EXPECT_DOUBLE_EQ(stored("ZulDruckP"), DatabaseValue(m, "fc0k"));
            EXPECT_DOUBLE_EQ(stored("ZulDruckS"), DatabaseValue(m, "fc90k"));
            EXPECT_DOUBLE_EQ(stored("ZulZugS"), DatabaseValue(m, "ft90k"));
            EXPECT_DOUBLE_EQ(stored("ZulSchub"), DatabaseValue(m, "fvk"));
            EXPECT_DOUBLE_EQ(stored("ZulScher"), DatabaseValue(m, "fvk"));
            const double b = stored("b");
            const double h = stored("h");
            EXPECT_NEAR(stored("ZulBieg"), DatabaseValue(m, "fmk") * ExpectedSizeFactor(kind, h), 1e-9);
            EXPECT_NEAR(stored("ZulZugP"),
                        DatabaseValue(m, "ft0k") * ExpectedSizeFactor(kind, std::max(b, h)), 1e-9);
        }
        ZVDOM_CloseDoc(doc);
    }
    // every type the import writes was looked at
    EXPECT_EQ(modules.size(), named.size());
}

// A zero computed with a sign (a negated load of 0) is stored as "0" in every position written.
TEST_F(PemoImportAllTest, NoWrittenPositionHoldsANegatedZero) {
    std::vector<std::string> files = Import("first", {});
    for (const std::string& f : Import("typed", {{72, 4}, {80, 5}, {62, 71}, {42, 82}, {13, 10}}))
        files.push_back(f);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        std::string text;
        ASSERT_TRUE(ReadWholeFile(file, text)) << file;
        EXPECT_EQ(text.find("=\"-0\""), std::string::npos) << file;
    }
}

// Every fastener group below `e` whose stored extents are not those of its stored coordinates.
void GroupsWithForeignExtents(ZVHANDLE e, std::vector<std::string>& out) {
    for (ZVHANDLE c = ZVDOM_GetFirstChild(e); c != 0; c = ZVDOM_GetNextChild(c)) {
        const int count = static_cast<int>(ZVDOM_GetInt(c, "Anz"));
        if (ZVDOM_DoesAttributeExist(c, "maxxg") && ZVDOM_DoesAttributeExist(c, "KXG0") && count > 0) {
            std::vector<double> x, y;
            for (int i = 0; i < count; ++i) {
                x.push_back(ZVDOM_GetDouble(c, "KXG" + std::to_string(i)));
                y.push_back(ZVDOM_GetDouble(c, "KYG" + std::to_string(i)));
            }
            const auto [minX, maxX] = std::minmax_element(x.begin(), x.end());
            const auto [minY, maxY] = std::minmax_element(y.begin(), y.end());
            if (ZVDOM_GetDouble(c, "minxg") != *minX || ZVDOM_GetDouble(c, "maxxg") != *maxX ||
                ZVDOM_GetDouble(c, "minyg") != *minY || ZVDOM_GetDouble(c, "maxyg") != *maxY)
                out.push_back(ZVDOM_GetElementName(c));
        }
        GroupsWithForeignExtents(c, out);
    }
}

// A node's position is the same whatever else stands in the folder: a file standing at the name
// of another node (which that node then does not take over) changes no other node's position.
TEST_F(PemoImportAllTest, ANodesPositionDoesNotDependOnTheNodesSkippedBeforeIt) {
    const auto import = [this](const std::string& name, const std::string& standing) {
        const fs::path folder = fs::path(dir.path()) / name;
        fs::create_directories(folder);
        const std::string pem = (folder / "Halle.pem").string();
        EXPECT_TRUE(pemo_import_model::Halle().f.Write(pem));
        if (!standing.empty()) {
            EXPECT_TRUE(WriteFileAtomic((folder / standing).string(), "the user's own"));
        }
        SPemoImportOptions options;
        options.resultIndex = 0;
        options.loadIndex = 0;
        std::map<std::string, std::string> written;
        for (const auto& w : PemoImportAllNodes(pem, options).report.written) {
            std::string text;
            EXPECT_TRUE(ReadWholeFile(w.file, text)) << w.file;
            written[fs::path(w.file).filename().string()] = text;
        }
        return written;
    };
    const std::map<std::string, std::string> alone = import("alone", "");
    ASSERT_GE(alone.size(), 2u);
    // each group's extents are those of its own coordinates, never another node's
    for (const auto& [file, unused] : alone) {
        const ZVHANDLE doc = ZVDOM_OpenDoc((fs::path(dir.path()) / "alone" / file).string());
        ASSERT_NE(doc, 0) << file;
        std::vector<std::string> foreign;
        GroupsWithForeignExtents(ZVDOM_GetRootElement(doc), foreign);
        ZVDOM_CloseDoc(doc);
        EXPECT_TRUE(foreign.empty()) << file << ": " << foreign.front();
    }
    // each node's file standing in turn: every other node is written as without it
    for (const auto& [standing, unused] : alone) {
        SCOPED_TRACE(standing + " standing");
        std::map<std::string, std::string> expected = alone;
        expected.erase(standing);
        const std::map<std::string, std::string> written =
            import("with" + standing.substr(0, standing.size() - 4), standing);
        EXPECT_EQ(written.size(), expected.size());
        for (const auto& [file, text] : expected) {
            ASSERT_TRUE(written.contains(file)) << file;
            EXPECT_EQ(written.at(file), text) << file;
        }
    }
}

}  // namespace
