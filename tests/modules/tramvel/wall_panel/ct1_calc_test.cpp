// The calculation of the sample panel on the wall engine, against a hand calculation of its
// governing combination 1.35·G + 1.50·W (index 6): C24 ribs 6/16 cm, OSB/3 15 mm on both faces,
// nails 3.1 x 80 at 7.5 cm, b = 125 cm, h = 275 cm, one middle rib; service class 1.
#include <cmath>

#include "tests/modules/tramvel/wall_panel/wall_panel_fixture.h"

namespace {

using WallPanelCalc = WallPanelFixture;

constexpr std::size_t kGoverning = 6;

TEST_F(WallPanelCalc, CombinationsFollowEN1990) {
    Open();
    Read();
    // EN 1990 6.10 with γ_G = 1.35 / 1.00, γ_Q = 1.50, ψ_0 = 0.7 (category A), 0.6 (wind);
    // (6.14b) characteristic and (6.16b) quasi-permanent with ψ_2 = 0.3 and 0 (wind).
    const std::pair<const char*, const char*> expected[] = {
        {"Ed", "1.35*(1)"},
        {"Ed", "1.00*(1)"},
        {"Ed", "1.35*(1)+1.50*(2)"},
        {"Ed", "1.00*(1)+1.50*(2)"},
        {"Ed", "1.35*(1)+1.50*(2)+0.90*(3)"},
        {"Ed", "1.00*(1)+1.50*(2)+0.90*(3)"},
        {"Ed", "1.35*(1)+1.50*(3)"},
        {"Ed", "1.00*(1)+1.50*(3)"},
        {"Ed", "1.35*(1)+1.05*(2)+1.50*(3)"},
        {"Ed", "1.00*(1)+1.05*(2)+1.50*(3)"},
        {"Ed,rare", "1.00*(1)"},
        {"Ed,rare", "1.00*(1)+1.00*(2)"},
        {"Ed,rare", "1.00*(1)+1.00*(2)+0.60*(3)"},
        {"Ed,rare", "1.00*(1)+1.00*(3)"},
        {"Ed,rare", "1.00*(1)+0.70*(2)+1.00*(3)"},
        {"Ed,perm", "1.00*(1)"},
        {"Ed,perm", "1.00*(1)+0.30*(2)"},
    };
    ASSERT_EQ(lk->m_aResults.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(lk->m_aResults[i].art, expected[i].first) << i;
        EXPECT_EQ(lk->m_aResults[i].regel, expected[i].second) << i;
    }
}

TEST_F(WallPanelCalc, GoverningCombinationByHand) {
    Open();
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    ASSERT_EQ(t1->m_aErgs.size(), 17u);
    EXPECT_EQ(t1->Decisive(79), static_cast<int>(kGoverning));  // racking of sheathing 1
    EXPECT_EQ(t1->Decisive(85), 8);                             // sill: 1.35 G + 1.05 Q + 1.5 W
    const CHOLZT12_Ergs& e = t1->m_aErgs[kGoverning];
    // material values as the database gives them (EN 338 C24, EN 12369-1 OSB/3)
    EXPECT_EQ(t1->m_RippeWerte[3], 21);   // f_c,0,k
    EXPECT_EQ(t1->m_RippeWerte[4], 2.5);  // f_c,90,k
    EXPECT_EQ(t1->rhoRippe, 350);
    EXPECT_EQ(t1->rhoBepl1, 550);
    // the slip modulus takes ρ_m: C24 420 kg/m³ (EN 338), OSB/3 its one listed density
    EXPECT_EQ(t1->MeanDensity(0), 420);
    EXPECT_EQ(t1->MeanDensity(1), 550);

    // k_mod of the shortest action, wind: short-term, service class 1: 0.90 (Table 3.1);
    // γ_M = 1.3 timber and connections, 1.2 OSB
    EXPECT_NEAR(e[2], 0.90 / 1.3, 1e-9);
    EXPECT_NEAR(e[3], 0.90 / 1.2, 1e-9);
    EXPECT_NEAR(e[5], std::sqrt(0.90 * 0.90) / 1.3, 1e-9);

    // F_f,Rd, EN 1995-1-1 8.2.2 (8.6) with 8.3.1: d = 3.1, t_1 = 15, t_2 = 80 − 15 = 65 mm
    //   f_h,1,k = 65·d^−0.7·t^0.1 = 38.598 N/mm² (8.22), f_h,2,k = 0.082·350·d^−0.3 = 20.440 (8.15)
    //   M_y,Rk = 0.3·600·d^2.6 = 3410.5 Nmm (8.14); mode (d) governs: F_v,Rk = 735.03 N
    //   F_f,Rd = √(0.9·0.9)·735.03/1.3 = 508.87 N
    EXPECT_NEAR(e[39], 0.50887, 5e-5);
    EXPECT_NEAR(e[40], e[39], 1e-12);
    // racking, 9.2.4.2 (9.21) per metre: a_v = 2(b + h)/(2h/a_R + b/a_K + b/a_F) = 7.5 cm;
    // b = 125 < h/2 = 137.5: c = 125/137.5 = 0.9091 (9.22); the sheet stability limit
    // 0.5·0.75·6.8·35·15²/625 = 32.1 kN/m does not govern:
    //   f_v,0,d = 0.9091·0.50887/0.075 = 6.168 kN/m
    EXPECT_NEAR(e[41], 7.5, 1e-9);
    EXPECT_NEAR(e[46], 6.1681, 5e-4);
    // racking force 1.5·6 = 9 kN on two equal sheets: s_v,0,d = 4.5/1.25 = 3.6 kN/m
    EXPECT_NEAR(e[50], 3.6, 1e-9);
    EXPECT_NEAR(e[54], 3.6 / 6.1681, 1e-4);

    // the vertical load: self weight of ribs (γ 4.1 kN/m³) and sheets (γ 5.4 kN/m³)
    //   G_s = [3·4.1·6·16·263 + 2·4.1·6·16·125 + 2·5.4·125·1.5·275]/10⁶ = 0.9658 kN
    //   line load on the head 1.35·(6 + 0.9658/1.25) = 9.143 kN/m, edge rib 31.25 cm of it
    // the ribs' share 1 − 2·0.07191: K_ser = ρ_m^1.5·d^0.8/30 with ρ_m = √(420·550) = 480.62
    //   (7.1(2), Table 7.1): 10536.8·2.4722/30 = 868.31 N/mm; n_K = 125/7.5 = 16.67;
    //   each sheet k = 1/(2750/(4930·15·1250) + 1/(16.67·868.31)) = 10116.4 N/mm,
    //   k_rib = 120456: s = 10116.4/(120456 + 2·10116.4) = 0.07191
    EXPECT_NEAR(e[58], 0.07191, 5e-5);
    //   edge rib at x = b: N = −(1 − 0.14381)·2.857 − 9·275/125 = −22.2463 kN
    EXPECT_NEAR(e[21], -22.2463, 5e-4);
    // buckling, 6.3.2: l = 275 − 6 − 6 = 263 cm, λ = 263/(16/√12) = 56.94,
    //   E_0,05 = 7400 (EN 338 Table 1, C24), λ_rel = 56.94/π·√(21/7400) = 0.9655, k = 1.0327,
    //   k_c = 0.7148, F_R,c,0,d = 0.7148·96·(0.9·21/1.3)/10 = 99.76 kN
    EXPECT_EQ(t1->m_RippeWerte[2], 7400);
    EXPECT_NEAR(e[17], 56.9412, 5e-4);
    EXPECT_NEAR(e[18], 0.9655, 5e-4);
    EXPECT_NEAR(e[20], 0.7148, 5e-4);
    EXPECT_NEAR(e[23], 99.764, 5e-3);
    // with bending from the wind pressure 1.5·0.5 kN/m² on 31.25 cm over h_0 = 269 cm:
    //   M = 0.2344·2.69²/8 = 0.2120 kNm, σ_m = 0.828 N/mm², f_m,d = 0.9·24/1.3 = 16.615
    //   (k_h = 1: the ribs are 16 cm deep; the head rib's 6 cm width must not raise theirs);
    //   22.246/99.76 + 0.828/16.615 = 0.2728
    EXPECT_NEAR(e[22], 0.2120, 5e-4);
    EXPECT_NEAR(e[25], 0.2728, 5e-4);
    // compression perpendicular to the grain at the sill, 6.1.5: A_ef = 16·(6 + 3) = 144 cm²,
    //   k_c,90 = 1.25, F_R,c,90,d = 1.25·144·(0.9·2.5/1.3)/10 = 31.154 kN, 22.246/31.154 = 0.7141
    EXPECT_NEAR(e[12], 144, 1e-9);
    EXPECT_NEAR(e[24], -31.1538, 5e-4);
    EXPECT_NEAR(e[6], 10 * 22.2463 / 144, 5e-4);
    EXPECT_NEAR(e[7], 0.7141, 5e-4);
    // anchorage of the edge rib at x = 0: −(1 − 0.14381)·2.857 + 19.8 = 17.3537 kN
    EXPECT_NEAR(e[97], 17.3537, 5e-4);
    EXPECT_NEAR(e[14], 17.3537, 5e-4);
}

TEST_F(WallPanelCalc, ModificationFactorOfTheShortestAction) {
    Open();
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    // permanent alone, with the imposed load (medium-term), with wind (short-term)
    const std::pair<std::size_t, double> cases[] = {{0, 0.60}, {2, 0.80}, {4, 0.90}, {6, 0.90}, {11, 0.80}};
    for (const auto& [combination, kmod] : cases)
        EXPECT_NEAR(t1->m_aErgs.at(combination)[2], kmod / 1.3, 1e-9) << combination;
}

TEST_F(WallPanelCalc, WindUnderTheGermanAnnexIsShortToInstantaneous) {
    Open();
    ZVDOM_SetInt(input, "NAD", 1);
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    const double gammaM = t1->GetGammaM(t1->m_aRippenMat.at(static_cast<std::size_t>(t1->RMat)));
    bool windAlone = false;
    for (std::size_t j = 0; j < lk->m_aResults.size(); ++j) {
        if (lk->m_aResults[j].art != "Ed" || lk->m_aResults[j].regel.find("(3)") == std::string::npos)
            continue;
        windAlone = true;
        // class 5: the mean of short (0.9) and instantaneous (1.1)
        EXPECT_NEAR(t1->m_aErgs[j][2] * gammaM, 1.0, 1e-9) << lk->m_aResults[j].regel;
    }
    EXPECT_TRUE(windAlone);
}

TEST_F(WallPanelCalc, PanelWithoutMiddleRibsHasTwoRibForces) {
    Open();
    ZVDOM_SetInt(Panel(), "Rippen", 0);
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    ASSERT_FALSE(t1->m_aSNLK.empty());
    for (const auto& s : t1->m_aSNLK) EXPECT_EQ(s.N.size(), 2u);
    ASSERT_EQ(t1->m_aSNLF.size(), 3u);
    for (const auto& s : t1->m_aSNLF) EXPECT_EQ(s.N.size(), 2u);
    // the racking moment of the governing combination sets the edge ribs apart by 2·F·h/b
    const auto& n = t1->m_aSNLK[kGoverning].N;
    EXPECT_NEAR(n[0] - n[1], 2 * 9 * 275.0 / 125.0, 1e-6);
}

TEST_F(WallPanelCalc, ResultsKeepTheirPlaceAcrossAReading) {
    Open();
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    t1->WriteResults(doc);
    const std::vector<CHOLZT12_Ergs> calculated = t1->m_aErgs;
    const auto decisive = t1->m_decisive;
    const double n2 = t1->m_aSNLK.at(3).N.at(2);
    Read();
    t1->ReadResults();
    ASSERT_EQ(t1->m_aErgs.size(), calculated.size());
    for (std::size_t j = 0; j < calculated.size(); ++j) {
        EXPECT_EQ(t1->m_aErgs[j].v01, calculated[j].v01);
        for (int k = 2; k <= 111; ++k) EXPECT_EQ(t1->m_aErgs[j][k], calculated[j][k]) << j << " v" << k;
    }
    EXPECT_EQ(t1->m_decisive, decisive);
    EXPECT_EQ(t1->m_aSNLK.at(3).N.at(2), n2);
    EXPECT_EQ(t1->m_aSNLK.at(3).art, "Ed");
    // a second write keeps one rib child per rib
    t1->WriteResults(doc);
    const ZVHANDLE lk0 =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result"), "LK_0");
    int ribs = 0;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(lk0); c; c = ZVDOM_GetNextChild(c)) ++ribs;
    EXPECT_EQ(ribs, 3);
}

TEST_F(WallPanelCalc, StoredCountsAreBounded) {
    Open();
    Read();
    const ZVHANDLE result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
    ZVDOM_SetInt(result, "vLK", 4000000000LL);
    ZVDOM_SetInt(result, "vLF", -3);
    ZVDOM_SetInt(result, "v78", 7);
    t1->ReadResults();
    EXPECT_LE(t1->m_aErgs.size(), 100000u);
    EXPECT_TRUE(t1->m_aSNLF.empty());
    EXPECT_EQ(t1->Decisive(78), 7);
}

// EN 1995-1-1 3.2(3): k_h belongs to the depth of the member in bending. The engine checks the
// ribs (depth t) and the head rib (depth Raehm) against one f_m,k, so it takes the factor of
// the deeper of the two; a shallow head rib must not raise the ribs' bending strength.
TEST_F(WallPanelCalc, BendingSizeFactorOfTheDeeperMember) {
    Open();
    Read();
    ASSERT_EQ(t1->Norm, 2);
    struct Case {
        double raehm, t, factor;
    } const cases[] = {
        {6, 16, 1.0},                        // the sample: ribs deeper than 15 cm
        {6, 10, std::pow(15.0 / 10, 0.2)},   // ribs govern
        {12, 10, std::pow(15.0 / 12, 0.2)},  // the head rib governs
        {4, 4, 1.3},                         // both shallow: the cap
        {20, 8, 1.0},                        // a deep head rib
    };
    for (const Case& c : cases) {
        t1->Raehm = c.raehm;
        t1->Tafel.t = c.t;
        t1->ReadMaterialValues();
        EXPECT_NEAR(t1->m_RippeWerte[6], 24 * c.factor, 1e-9) << c.raehm << " " << c.t;
    }
}

}  // namespace
