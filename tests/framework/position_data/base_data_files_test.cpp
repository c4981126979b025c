// Saved positions of real shape and hostile ones, read from tests/fixtures/position_data.
#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "framework/position_data/base_data.h"
#include "tests/framework/position_data/position_data_fixture.h"
#include "tests/support/build_paths.h"

namespace {

class SavedPositions : public PositionTest {
protected:
    // A copy of the fixture in the test's folder, opened.
    ZVHANDLE Open(const char* name) {
        const std::string copy = Path(name);
        std::filesystem::copy_file(SourcePath(std::string("tests/fixtures/position_data/") + name), copy);
        const ZVHANDLE doc = ZVDOM_OpenDoc(copy);
        if (doc) m_docs.push_back(doc);
        return doc;
    }
};

TEST_F(SavedPositions, CalculatedPositionReadsItsResultsAndRoundTrips) {
    const ZVHANDLE doc = Open("calculated.zvx");
    ASSERT_NE(doc, 0u);
    CTestData a;
    a.m_hDoc = doc;
    a.ReadData(doc);
    EXPECT_EQ(a.m_strComment, "Sparren");
    EXPECT_EQ(a.m_nPage, 2);
    EXPECT_EQ(a.m_strMessage, "Nachweise erfüllt");
    ASSERT_EQ(a.m_results.size(), 2u);
    EXPECT_EQ(a.m_results[0].path, "Schnittgrößen\\M");
    EXPECT_EQ(a.m_results[0].bPerNode, 1);
    EXPECT_EQ(a.m_results[0].fMin, -2.0f);
    EXPECT_EQ(a.m_results[1].path, "Spannung");
    EXPECT_EQ(a.m_results[1].type, 2);
    a.WriteData(doc);
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));

    const ZVHANDLE again = ZVDOM_OpenDoc(Path("calculated.zvx"));
    ASSERT_NE(again, 0u);
    m_docs.push_back(again);
    CTestData b;
    b.m_hDoc = again;
    b.ReadData(again);
    ASSERT_EQ(b.m_results.size(), 2u);
    EXPECT_EQ(b.m_results[0].data, a.m_results[0].data);
    EXPECT_EQ(b.m_strComment, a.m_strComment);
    const ZVHANDLE exports = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(again), "exports");
    EXPECT_NE(ZVDOM_FindFirstChildWithAttr(exports, "desc", "Auflager A"), 0u);
}

// Results nested thousands deep: the document store refuses the file before any reader
// walks it.
TEST_F(SavedPositions, DeeplyNestedResultsAreRefusedWhenOpened) {
    EXPECT_EQ(Open("hostile_deep.zvx"), 0u);
}

TEST_F(SavedPositions, CountsAndSizesThatDoNotFitAreSkipped) {
    const ZVHANDLE doc = Open("hostile_counts.zvx");
    ASSERT_NE(doc, 0u);
    CTestData data;
    data.m_hDoc = doc;
    data.ReadData(doc);
    EXPECT_EQ(messages.size(), 1u);  // the version is far above the module's
    ASSERT_EQ(data.m_results.size(), 1u);
    EXPECT_EQ(data.m_results[0].title, "nan");
    EXPECT_EQ(data.m_varDef.GetEntryCount(), 0);
    EXPECT_TRUE(data.m_luList.m_aData.empty());
    data.WriteData(doc);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(doc), "version"), "2.50");
}

TEST_F(SavedPositions, TruncatedFileIsNoPosition) {
    EXPECT_EQ(Open("hostile_truncated.zvx"), 0u);
    CTestData data;
    data.ReadData(0);
    EXPECT_EQ(data.WriteData(0), FALSE);
    EXPECT_EQ(data.m_strProgName, "");
}

}  // namespace
