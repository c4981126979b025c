// The position keys of a wall panel: reading the sample, writing it back, the rules of older
// versions and of templates, and the repair of indexes and counts a file may bring.
#include <algorithm>
#include <array>

#include "tests/modules/tramvel/wall_panel/wall_panel_fixture.h"

namespace {

using WallPanelKeys = WallPanelFixture;

ZVHANDLE AddLoad(ZVHANDLE input, int einw, int lf, int art, int richtung, double qa) {
    const ZVHANDLE loads = ZVDOM_FindFirstChild(input, "Lasten");
    const ZVHANDLE l = ZVDOM_AddChildElement(loads, "last");
    ZVDOM_SetInt(l, "einwirkung", einw);
    ZVDOM_SetInt(l, "Lastfall", lf);
    ZVDOM_SetInt(l, "art", art);
    ZVDOM_SetInt(l, "Richtung", richtung);
    ZVDOM_SetDouble(l, "qa", qa);
    return l;
}

TEST_F(WallPanelKeys, ReadsTheSample) {
    Open();
    Read();
    const CT1& p = *t1;
    EXPECT_TRUE(p.bDataRead);
    EXPECT_EQ(p.Norm, 2);
    EXPECT_EQ(p.Rand.GetValue(), 6);
    EXPECT_EQ(p.Tafel.Breite.GetValue(), 125);
    EXPECT_EQ(p.Tafel.Hoehe.GetValue(), 275);
    EXPECT_EQ(p.Rippen, 1);
    EXPECT_EQ(p.m_aRippenMat.at(static_cast<std::size_t>(p.RMat)), "NH C 24");
    EXPECT_EQ(p.m_aBeplMat.at(static_cast<std::size_t>(p.BMat1)), "OSB/3");
    EXPECT_DOUBLE_EQ(p.Tafel.tBepl1.GetValue(), 1.5);  // "15.0 mm" / 10
    EXPECT_EQ(p.Tafel.ArtBepl1, "O3");
    EXPECT_EQ(p.Tafel.ArtRippe, "NH");
    EXPECT_EQ(p.m_Verbind.DiameterText(), "3.1 x 80");
    EXPECT_TRUE(p.m_Verbind.IsNail());
    EXPECT_EQ(p.m_strRtfFile, folders.root() + "/wall_panel.rtf");
    // stored kinds 4, 2, 2, 3, 1 are self weight, line, line, point, area
    ASSERT_EQ(p.m_aLasten.size(), 5u);
    const int kinds[] = {2, 0, 0, 1, 3};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(p.m_aLasten[i].kind, kinds[i]) << i;
    // the load cases of the loads, combined by the generator
    ASSERT_EQ(lk->m_aLastfaelle.size(), 3u);
    EXPECT_EQ(lk->m_aLastfaelle[2].einw, 3);
    EXPECT_EQ(lk->m_aResults.size(), 17u);
    EXPECT_EQ(annotations.size(), 5u);
}

TEST_F(WallPanelKeys, WritesWhatItReads) {
    Open();
    Read();
    t1->Tafel.am = "al/2";  // a formula stays a formula
    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    t1->WriteData(copy);
    t1->WriteData(copy);  // a second write replaces, it does not add
    const ZVHANDLE in = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(copy), "input");
    EXPECT_EQ(ZVDOM_GetString(in, "type"), "T1");
    EXPECT_EQ(ZVDOM_GetInt(in, "T2"), 0);
    const ZVHANDLE panel = ZVDOM_FindFirstChild(in, "Tafel");
    EXPECT_EQ(ZVDOM_FindNextChild(panel, "Tafel"), 0u);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(panel, "am"), "exp"), "al/2");
    const std::pair<const char*, double> values[] = {{"Breite", 125}, {"Hoehe", 275}, {"AbstandM", 15},
                                                     {"Rippen", 1},   {"BMat1", 2},   {"Dicke2", 2}};
    for (const auto& [key, value] : values) EXPECT_EQ(ZVDOM_GetDouble(panel, key), value) << key;
    EXPECT_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(in, "Breiten"), "Schwelle"), 6);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(in, "RTF"), "KoV"), 3);
    // the self weight of value 0 stays; kinds go back to their stored codes
    const ZVHANDLE loads = ZVDOM_FindFirstChild(in, "Lasten");
    std::vector<std::int64_t> arts;
    for (ZVHANDLE l = ZVDOM_FindFirstChild(loads, "last"); l; l = ZVDOM_FindNextChild(l, "last"))
        arts.push_back(ZVDOM_GetInt(l, "art"));
    EXPECT_EQ(arts, (std::vector<std::int64_t>{4, 2, 2, 3, 1}));
    ZVDOM_CloseDoc(copy);
}

TEST_F(WallPanelKeys, LoadsOfValueZeroAreLeftOutButOneSelfWeight) {
    Open();
    AddLoad(input, 1, 1, 2, 2, 0);  // a line load of 0
    AddLoad(input, 1, 1, 4, 2, 0);  // a second self weight of 0
    AddLoad(input, 1, 1, 4, 2, 2);  // a third, with a value: written but it does not count twice
    Read();
    ASSERT_EQ(t1->m_aLasten.size(), 8u);
    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    t1->WriteData(copy);
    const ZVHANDLE loads =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(copy), "input"), "Lasten");
    int count = 0, selfWeights = 0;
    for (ZVHANDLE l = ZVDOM_FindFirstChild(loads, "last"); l; l = ZVDOM_FindNextChild(l, "last")) {
        ++count;
        selfWeights += ZVDOM_GetInt(l, "art") == 4;
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(selfWeights, 2);
    ZVDOM_CloseDoc(copy);
}

TEST_F(WallPanelKeys, OlderVersionsKeepTheDefaultLimits) {
    struct Case {
        double version;
        int zverg, kov;
    };
    const Case cases[] = {{2012.03, 150, 3}, {2012.04, 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Open();
        const ZVHANDLE rtf = ZVDOM_FindFirstChild(input, "RTF");
        ZVDOM_SetInt(rtf, "ZVerG", 200);
        ZVDOM_SetInt(rtf, "KoV", 1);
        Read(c.version);
        EXPECT_EQ(t1->ZVerG, c.zverg);
        EXPECT_EQ(t1->KoV, c.kov);
    }
}

TEST_F(WallPanelKeys, NailRowMessageOnlyBefore2012) {
    Open();
    const auto nailMessages = [&] {
        return std::count_if(boxes.texts.begin(), boxes.texts.end(),
                             [](const std::string& t) { return t.find("Nagelreihe") != std::string::npos; });
    };
    Read(2011.09);
    EXPECT_EQ(nailMessages(), 1);
    boxes.texts.clear();
    Read(2012.0);
    EXPECT_EQ(nailMessages(), 0);
}

TEST_F(WallPanelKeys, OlderCombinedFastenerList) {
    Open();
    ZVDOM_DeleteAttr(Panel(), "VMArt");
    ZVDOM_SetInt(Panel(), "Verbind", 0);  // "Nägel" became "nicht vorgeb. Nägel"
    ZVDOM_SetInt(Panel(), "Bohr", 1);
    Read();
    EXPECT_TRUE(t1->m_Verbind.IsNail());
    EXPECT_EQ(t1->m_Verbind.m_nPredrilled, 0);
}

TEST_F(WallPanelKeys, TemplatesFollowTheSuiteCode) {
    struct Case {
        const char* setting;
        int norm, nad;
    };
    const Case cases[] = {{"DIN", 1, 0}, {"EC", 2, 0}, {"SIA", 1, 0}, {"ECNA", 2, 1}, {"other", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Open();
        t1 = std::make_unique<CT1>();
        lk = std::make_unique<CLKData>();
        lk->ReadData(input);
        t1->SetOwner({&annotations, lk.get(), &parser, "ZIDO", "T1", doc, true, c.setting});
        t1->SetDefaults();
        t1->ReadData(doc, 2017.01);
        EXPECT_EQ(t1->Norm, c.norm);
        EXPECT_EQ(t1->NAD, c.nad);
    }
}

TEST_F(WallPanelKeys, RepairsIndexesAndCountsOfAFile) {
    Open();
    ZVDOM_SetInt(Panel(), "BMat1", 999);
    ZVDOM_SetInt(Panel(), "Dicke2", 999);
    ZVDOM_SetInt(Panel(), "RMat", 999);
    ZVDOM_SetInt(Panel(), "Rippen", 2000000000);  // would size every rib array to billions
    ZVDOM_SetInt(Panel(), "Durchm", -5);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "RTF"), "ZVerG", 0);  // h/0 is no limit
    Read();
    EXPECT_EQ(t1->BMat1, 0);
    EXPECT_EQ(t1->Dicke2, 0);
    EXPECT_EQ(t1->RMat, 0);
    EXPECT_EQ(t1->Rippen, CT1::kMaxRippen);
    EXPECT_EQ(t1->m_Verbind.m_nDiameter, 0);
    EXPECT_EQ(t1->ZVerG, 150);
}

TEST_F(WallPanelKeys, WithoutPanelElementTheDefaultsStay) {
    Open();
    ZVDOM_DeleteAllElements(input, "Tafel");
    Read();
    EXPECT_EQ(t1->Rippen, 2);
    EXPECT_EQ(t1->Tafel.Breite.GetValue(), 0);
    EXPECT_TRUE(t1->bDataRead);
    // two "input" elements: nothing of the panel is read
    Open();
    ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
    Read();
    EXPECT_FALSE(t1->bDataRead);
    EXPECT_EQ(t1->Tafel.Breite.GetValue(), 0);
}

// What the last position brought (material values, results, switches) goes with the defaults:
// one panel object used again reads and calculates a position as a fresh one does.
void ExpectSameMaterialValues(const CT1& used, const CT1& fresh) {
    EXPECT_EQ(used.Tafel.ArtBepl1, fresh.Tafel.ArtBepl1);
    EXPECT_EQ(used.Tafel.ArtBepl2, fresh.Tafel.ArtBepl2);
    EXPECT_EQ(used.Tafel.ArtRippe, fresh.Tafel.ArtRippe);
    EXPECT_EQ(used.Tafel.E0Rippe.GetValue(), fresh.Tafel.E0Rippe.GetValue());
    EXPECT_EQ(used.rhoRippe, fresh.rhoRippe);
    EXPECT_EQ(used.rhoBepl1, fresh.rhoBepl1);
    EXPECT_EQ(used.rhoBepl2, fresh.rhoBepl2);
    EXPECT_EQ(used.m_RippeWerte, fresh.m_RippeWerte);
    EXPECT_EQ(used.m_BeplWerte, fresh.m_BeplWerte);
}

TEST_F(WallPanelKeys, DefaultsLeaveTheObjectAsAFreshOne) {
    Open();
    Read();
    ASSERT_EQ(t1->Tafel.ArtBepl1, "O3");
    ASSERT_TRUE(t1->Calculate(doc, false));
    ASSERT_FALSE(t1->m_aErgs.empty());
    t1->EigGew = 0;
    t1->SetDefaults();
    EXPECT_TRUE(t1->m_aErgs.empty());
    EXPECT_TRUE(t1->m_aSNLK.empty());
    EXPECT_TRUE(t1->m_aSNLF.empty());
    EXPECT_EQ(t1->m_decisive, (std::array<int, 18>{}));
    EXPECT_EQ(t1->EigGew, 1);
    EXPECT_EQ(t1->m_RippeWerte, (std::array<double, 8>{}));
    t1->ReadData(doc, 2017.01);

    CT1 fresh;
    fresh.SetOwner(t1->Owner());
    fresh.SetDefaults();
    fresh.ReadData(doc, 2017.01);
    EXPECT_EQ(fresh.Tafel.ArtBepl1, "O3");
    ExpectSameMaterialValues(*t1, fresh);

    ASSERT_TRUE(t1->Calculate(doc, false));
    ASSERT_TRUE(fresh.Calculate(doc, false));
    ASSERT_EQ(t1->m_aErgs.size(), fresh.m_aErgs.size());
    for (std::size_t i = 0; i < fresh.m_aErgs.size(); ++i)
        EXPECT_EQ(t1->m_aErgs[i].v, fresh.m_aErgs[i].v) << i;
    EXPECT_EQ(t1->m_decisive, fresh.m_decisive);
}

}  // namespace
