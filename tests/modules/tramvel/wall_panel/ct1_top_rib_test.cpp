// The head rib as a member position of its own, and the two rib helpers: the buckling factor
// of a rectangular rib and the buckling utilisation of one combination from the rib forces.
#include <cmath>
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

TEST_F(WallPanelTopRib, BucklingFactorOfARectangularRib) {
    Open();
    Read();
    // the sample's rib 6/16 cm over l = 263 cm, C24 with E_0,05 = 7400 (EN 338): as the engine
    // computes it, λ_rel = 56.94/π·√(21/7400) = 0.9655
    double lambda = 0, lambdaRel = 0, k = 0;
    EXPECT_NEAR(t1->CalcBucklingFactor(6, 16, 263, lambda, lambdaRel, k), 0.7148, 5e-4);
    EXPECT_NEAR(lambda, 56.9412, 5e-4);
    EXPECT_NEAR(lambdaRel, 0.9655, 5e-4);
    EXPECT_NEAR(k, 1.0327, 5e-4);
    // no slenderness: k = 0.47, and k_c is limited to 1
    EXPECT_EQ(t1->CalcBucklingFactor(6, 16, 0, lambda, lambdaRel, k), 1.0);
    // a section of no size has no resistance, and no NaN
    EXPECT_EQ(t1->CalcBucklingFactor(0, 16, 263, lambda, lambdaRel, k), 0.0);
    EXPECT_EQ(lambda, 0.0);
}

TEST_F(WallPanelTopRib, RibUtilisationFromTheRibForces) {
    Open();
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    CT1& p = *t1;
    CHOLZT12_Ergs& e = p.m_aErgs.at(6);
    CT1::HOLZT1_SN& s = p.m_aSNLK.at(6);
    s.M = {0.2120, 0.4240, 0.2120};  // the wind pressure's moments on 31.25, 62.5, 31.25 cm
    p.CalcRibUtilisation(6);
    // edge: 22.279/99.764 + 1000·0.2120/256/16.615 = 0.2732, as the engine's (6.23)
    EXPECT_NEAR(e[38], 0.2732, 5e-4);
    EXPECT_TRUE(e.v01);
    EXPECT_NEAR(e[21], s.N.back(), 1e-12);
    EXPECT_NEAR(e[26], 256, 1e-9);
    EXPECT_NEAR(e[31], std::fabs(s.N[1]), 1e-12);
    EXPECT_NEAR(e[32], 0.4240, 1e-12);
    // a rib without resistance fails instead of dividing by 0
    e[23] = 0;
    p.CalcRibUtilisation(6);
    EXPECT_GE(e[38], 999.0);
    EXPECT_TRUE(std::isfinite(e[38]));
}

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
