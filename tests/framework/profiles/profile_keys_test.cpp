#include "framework/profiles/profile_keys.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/framework/profiles/profile_fixture.h"

namespace {

class ProfileKeys : public GlobalProfileFixture {
protected:
    void SetUp() override {
        GlobalProfileFixture::SetUp();
        m_doc = ZVDOM_CreateDoc("keys.zvx");
        m_element = ZVDOM_AddChildElement(ZVDOM_GetRootElement(m_doc), "stab");
    }
    void TearDown() override {
        ZVDOM_CloseDoc(m_doc);
        GlobalProfileFixture::TearDown();
    }
    ZVHANDLE m_doc = 0, m_element = 0;
};

TEST_F(ProfileKeys, WritesSeriesNameTypeAndTheReference) {
    WriteProfileKeys(m_element, "P", "stahl\\heb", "heb 200");
    WriteProfileKeys(m_element, "P", "Stahl\\HEB", "HEB 100");  // written anew
    EXPECT_EQ(ZVDOM_GetString(m_element, "P_reihe"), "Stahl\\HEB");
    EXPECT_EQ(ZVDOM_GetString(m_element, "P_name"), "HEB 100");
    EXPECT_EQ(ZVDOM_GetInt(m_element, "P_typ"), 0);
    const ZVHANDLE child = ZVDOM_FindFirstChild(m_element, "P");
    ASSERT_NE(child, 0u);
    EXPECT_EQ(ZVDOM_GetString(child, "profName"), "HEB 200");
    EXPECT_EQ(ZVDOM_GetString(child, "DBPath"), StdPath());
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindNextChild(child, "P"), "profName"), "HEB 100");
}

TEST_F(ProfileKeys, AnUnknownNameInAHeldSeriesGetsTypeMinusOneAndNoReference) {
    WriteProfileKeys(m_element, "Q", "Flach", "Fl 1x1");
    EXPECT_EQ(ZVDOM_GetString(m_element, "Q_name"), "Fl 1x1");
    EXPECT_EQ(ZVDOM_GetInt(m_element, "Q_typ"), -1);
    const ZVHANDLE child = ZVDOM_FindFirstChild(m_element, "Q");
    ASSERT_NE(child, 0u);
    EXPECT_EQ(ZVDOM_GetFirstAttrHandle(child), 0u);
}

TEST_F(ProfileKeys, AnUnknownSeriesThrowsBeforeWriting) {
    EXPECT_THROW(WriteProfileKeys(m_element, "P", "Nope", "HEB 200"), std::out_of_range);
    EXPECT_EQ(ZVDOM_GetFirstAttrHandle(m_element), 0u);
    EXPECT_EQ(ZVDOM_GetFirstChild(m_element), 0u);
}

TEST_F(ProfileKeys, ReadingPutsTheStoredTextInFront) {
    ZVDOM_SetString(m_element, "P_reihe", "IPE");
    ZVDOM_SetString(m_element, "P_name", "IPE 200");
    std::string reihe, name = "-alt";
    ReadProfileKeys(m_element, "P", &reihe, &name);
    EXPECT_EQ(reihe, "IPE");
    EXPECT_EQ(name, "IPE 200-alt");
    std::string missing = "x";
    ReadProfileKeys(m_element, "Z", &missing, nullptr);
    EXPECT_EQ(missing, "x");
}

}  // namespace
