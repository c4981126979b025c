// The glued-in rods' template and sample are what the type's data write, and the sample's
// stored combinations are those the generator forms from its actions.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/shell/position_check.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace glued_rods_positions {

const std::string kGluedTemplate = SourcePath("data/Vorlagen/ZV-ZARN_H10 Vorbelegung.zvx");
const std::string kGluedSample = SourcePath("examples/glued_rods_h10.zvx");

struct SLoad {
    int einw, lf;
    const char* text;
    int art, richtung;
    double qa;
};

// A glulam GL 24 h 20/24 with 2 × 2 threaded rods M 16 of grade 8.8 glued 30 cm into its end
// grain at 10 cm, and the characteristic loads given, under DIN EN 1995 with the German annex,
// service class 1; the three default actions (permanent, imposed medium-term, snow short-term).
void WriteGluedRods(ZVHANDLE doc, const std::vector<SLoad>& loads) {
    CZarnData data;
    data.m_hDoc = doc;
    data.m_strProgName = "ZARN";
    data.m_strModuleName = "H10";
    data.m_dVersion = kKesbranDocVersion;
    data.ResetToDefaults();
    data.m_GluedInRods.SetOwner(&data, &data.m_annotations);
    data.m_GluedInRods.SetDocument(doc);
    CKlebung& k = data.m_GluedInRods;
    k.SetCode(2, 1);
    k.Feuchte = 0;
    k.balken.b = 20.0;
    k.balken.h = 24.0;
    k.balken.Mat = "GL 24 h";
    k.balken.Exist = 1;
    CVerbind& g = k.m_group;
    g.SetCode(2, 1);
    g.SetSystem(31);
    g.FillKindList(100);
    g.SelectByName("Eingeklebte Gewindebolzen");
    g.FillDiameterList(true, false);
    for (std::size_t i = 0; i < g.m_Diameters.size(); ++i)
        if (g.m_Diameters[i] == "M 16") g.m_nDiameter = static_cast<int>(i);
    g.m_nSteelGrade = 5;
    g.AnzF = 2;
    g.AnzS = 2;
    g.UpdateCount();
    g.aup = 10.0;
    g.aus = 10.0;
    g.arp = 5.0;
    g.ars = 7.0;
    g.lad = 30.0;
    k.m_loads.clear();
    for (const SLoad& l : loads) {
        CZARNH10_LastType r;
        r.einwirkung = l.einw;
        r.Lastfall = l.lf;
        r.Text = l.text;
        r.art = l.art;
        r.Richtung = l.richtung;
        r.qa = l.qa;
        k.m_loads.push_back(r);
    }
    data.m_lkData.SetNorm(0);  // DIN 1055-100, as the type chooses it under code 2 with annex 1
    data.m_lkData.SetModus(3);
    data.m_lkData.m_aEinw.clear();
    k.RebuildLoadCases(data.m_lkData);  // the actions keep only what their load cases use
    data.m_lkData.CreateDefaultEinw();
    data.WriteData(doc);
    data.WriteData(doc);
    // read as the dialog would: the combinations are formed, the material values come in
    CZarnData reread;
    reread.ReadData(doc);
    reread.WriteData(doc);
}

const std::vector<SLoad> kTemplateLoads = {{1, 1, "Eigengewicht", 0, 0, 10.0}};
const std::vector<SLoad> kSampleLoads = {
    {1, 1, "Eigengewicht", 0, 0, 20.0}, {1, 1, "Eigengewicht quer", 0, 2, 2.0},
    {2, 2, "Nutzlast", 0, 0, 15.0},     {2, 2, "Nutzlast Moment", 1, 1, 1.0},
    {3, 3, "Schnee", 0, 0, 10.0},       {3, 3, "Schnee quer", 0, 2, 3.0},
};

std::string GluedInputPrint(ZVHANDLE doc) {
    return DocumentPrint(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"));
}

class GluedRodsPositions : public ShippedMaterials {};

// Set ZEV_UPDATE_TEMPLATES=1 to write template and sample again after a change of the data.
TEST_F(GluedRodsPositions, TemplateAndSampleAreWhatTheDataWrite) {
    const struct {
        const std::string& path;
        const std::vector<SLoad>& loads;
    } files[] = {{kGluedTemplate, kTemplateLoads}, {kGluedSample, kSampleLoads}};
    for (const auto& f : files) {
        const ZVHANDLE built = ZVDOM_CreateDoc("");
        WriteGluedRods(built, f.loads);
        if (std::getenv("ZEV_UPDATE_TEMPLATES")) {
            ASSERT_TRUE(ZVDOM_SaveDocAs(built, f.path));
        }
        const ZVHANDLE installed = ZVDOM_OpenDoc(f.path);
        ASSERT_NE(installed, 0) << f.path;
        EXPECT_EQ(GluedInputPrint(installed), GluedInputPrint(built)) << f.path;
        EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(installed), "modulename"), "H10");
        EXPECT_EQ(FindCalculationObstacle(installed).value_or(""), "") << f.path;
        ZVDOM_CloseDoc(installed);
        ZVDOM_CloseDoc(built);
    }
}

TEST_F(GluedRodsPositions, SampleReadsWithItsCombinations) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(kGluedSample);
    ASSERT_NE(doc, 0);
    CZarnData data;
    data.ReadData(doc);
    const CKlebung& k = data.m_GluedInRods;
    EXPECT_EQ(k.m_loads.size(), 6u);
    EXPECT_EQ(k.m_group.DiameterText(), "M 16");
    EXPECT_EQ(k.m_group.AnzF, 2);
    // one load case per distinct number, in the order of first use, with its first action
    ASSERT_EQ(data.m_lkData.m_aLastfaelle.size(), 3u);
    EXPECT_EQ(data.m_lkData.m_aLastfaelle[2].lf, 3);
    EXPECT_EQ(data.m_lkData.m_aLastfaelle[2].einw, 3);
    // the sample really combines: more than one combination, one of them with all three actions
    ASSERT_GT(data.m_lkData.m_aResults.size(), 3u);
    bool all = false;
    for (const auto& r : data.m_lkData.m_aResults)
        all = all || (r.regel.find("(1)") != std::string::npos && r.regel.find("(2)") != std::string::npos &&
                      r.regel.find("(3)") != std::string::npos);
    EXPECT_TRUE(all);
    CPlauCtrlV2 list;
    EXPECT_TRUE(data.CheckPlausibility(&list, 0));
    ZVDOM_CloseDoc(doc);
}

}  // namespace glued_rods_positions
