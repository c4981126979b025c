// The head rib as a member position of its own: the position written and its support forces
// read back as the rib forces of one load.
#include <filesystem>

#include "tests/modules/tramvel/wall_panel/wall_panel_fixture.h"

namespace {

class WallPanelTopRib : public WallPanelFixture {
protected:
    void SetUp() override {
        WallPanelFixture::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folders.root());  // the temporary position goes there
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        WallPanelFixture::TearDown();
    }
    // The member module's template: a position the run fills in.
    void WriteTemplate() {
        std::filesystem::create_directories(folders.install() + "/Vorlagen");
        const ZVHANDLE t = ZVDOM_CreateDoc("");
        ZVDOM_AddChildElement(ZVDOM_GetRootElement(t), "input");
        ASSERT_TRUE(ZVDOM_SaveDocAs(t, folders.install() + "/Vorlagen/ZV-STAB_H1 Vorbelegung.zvx"));
        ZVDOM_CloseDoc(t);
    }
    std::filesystem::path previous;
};

TEST_F(WallPanelTopRib, MemberPositionOfAVerticalLoad) {
    WriteTemplate();
    Open();
    Read();
    ZVHANDLE member = 1;
    t1->RunTopRibMember(1, &member);  // 6 kN/m on the head
    ASSERT_TRUE(std::filesystem::exists("STAB_HOLZ_T1_temp.zvx"));
    // the member module is not installed here: said so, and the position stays uncalculated
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "Die dll 'kelvat.dll' wurde nicht gefunden!");
    const ZVHANDLE written = ZVDOM_OpenDoc("STAB_HOLZ_T1_temp.zvx");
    const ZVHANDLE in = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(written), "input");
    EXPECT_EQ(ZVDOM_GetInt(in, "fromHolzT1"), 1);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(in, "steu"), "norm"), "EC5");
    // fields: none at the edge, 62.5 cm to the middle rib, the 62.5 cm rest to the other edge
    std::vector<double> lengths;
    const ZVHANDLE system = ZVDOM_FindFirstChild(in, "system");
    for (ZVHANDLE f = ZVDOM_FindFirstChild(system, "field"); f; f = ZVDOM_FindNextChild(f, "field"))
        lengths.push_back(ZVDOM_GetDouble(f, "length"));
    EXPECT_EQ(lengths, (std::vector<double>{0, 0.625, 0.625}));
    const ZVHANDLE last = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(in, "lasten"), "last");
    EXPECT_EQ(ZVDOM_GetDouble(last, "qa"), 6);
    EXPECT_EQ(ZVDOM_GetDouble(last, "qe"), 6);
    EXPECT_EQ(ZVDOM_GetInt(last, "art"), 2);
    const ZVHANDLE quer = ZVDOM_FindFirstChild(in, "quer");
    EXPECT_EQ(ZVDOM_GetDouble(quer, "b"), 6);  // the head rib's width for a vertical load
    EXPECT_EQ(ZVDOM_GetDouble(quer, "d"), 16);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(in, "mate"), "Objekt"), "Name"),
              "NH C 24");
    // the support forces a member module would export: A, B, C
    const ZVHANDLE exports = ZVDOM_AddChildElement(ZVDOM_GetRootElement(written), "exports");
    const double forces[] = {1.2, 4.7, 1.3};
    for (int i = 0; i < 3; ++i) {
        const ZVHANDLE f = ZVDOM_AddChildElement(exports, "folder");
        ZVDOM_SetString(f, "desc", std::string("Auflager ") + static_cast<char>('A' + i));
        const ZVHANDLE inner = ZVDOM_AddChildElement(ZVDOM_AddChildElement(f, "folder"), "folder");
        ZVDOM_SetDouble(ZVDOM_AddChildElement(inner, "value"), "val", forces[i]);
    }
    ZVDOM_SaveDoc(written);
    ZVDOM_CloseDoc(written);
    t1->ReadTopRibResults(1);
    ASSERT_EQ(t1->m_aSNStab.at(1).N.size(), 3u);
    EXPECT_EQ(t1->m_aSNStab[1].N, (std::vector<double>{-1.2, -4.7, -1.3}));
    EXPECT_EQ(t1->m_aSNLF.at(1).N, (std::vector<double>{-1.2, -4.7, -1.3}));
    EXPECT_FALSE(std::filesystem::exists("STAB_HOLZ_T1_temp.zvx"));
}

TEST_F(WallPanelTopRib, AreaLoadGivesLineLoadsAndMoments) {
    WriteTemplate();
    Open();
    Read();
    t1->RunTopRibMember(4, nullptr);  // 0.5 kN/m² on the face
    const ZVHANDLE written = ZVDOM_OpenDoc("STAB_HOLZ_T1_temp.zvx");
    const ZVHANDLE in = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(written), "input");
    EXPECT_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(in, "quer"), "b"), 16);  // turned for the face
    const ZVHANDLE f =
        ZVDOM_AddChildElement(ZVDOM_AddChildElement(ZVDOM_GetRootElement(written), "exports"), "folder");
    ZVDOM_SetString(f, "desc", "Auflager B");
    ZVDOM_SetDouble(
        ZVDOM_AddChildElement(ZVDOM_AddChildElement(ZVDOM_AddChildElement(f, "folder"), "folder"), "value"),
        "val", 0.8);
    ZVDOM_SaveDoc(written);
    ZVDOM_CloseDoc(written);
    t1->ReadTopRibResults(4);
    // h_0 = 275 − (6 + 6)/2 = 269 cm: M = 2.69²·0.8/8
    EXPECT_DOUBLE_EQ(t1->m_aSNLF.at(4).q.at(1), 0.8);
    EXPECT_NEAR(t1->m_aSNLF[4].M.at(1), 2.69 * 2.69 * 0.8 / 8, 1e-12);
    EXPECT_EQ(t1->m_aSNLF[4].N.at(1), 0.0);
}

TEST_F(WallPanelTopRib, HorizontalPointLoadsAndMissingTemplates) {
    Open();
    Read();
    t1->RunTopRibMember(3, nullptr);  // in the wall plane: no member position
    EXPECT_FALSE(std::filesystem::exists("STAB_HOLZ_T1_temp.zvx"));
    EXPECT_TRUE(boxes.texts.empty() || boxes.texts.back().find("Rippendruck") == std::string::npos);
    ZVHANDLE member = 1;
    t1->RunTopRibMember(1, &member);  // no template installed
    EXPECT_EQ(member, 0u);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "Die Berechnung der Rippendruckkräfte ist nicht möglich!");
    EXPECT_FALSE(std::filesystem::exists("STAB_HOLZ_T1_temp.zvx"));
}

}  // namespace
