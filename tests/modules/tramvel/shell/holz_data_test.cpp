// The member data object: what it resets, reads and routes by program and module name.
#include <gtest/gtest.h>

#include "framework/position/reg_settings.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/shell/holz_data.h"
#include "tests/connection/design/design_fixture.h"

namespace {

class HolzData : public ShippedMaterials {
protected:
    ZVHANDLE Sample(const char* name) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + name));
        EXPECT_NE(doc, 0u);
        return doc;
    }
    BoxRecorder boxes;
};

TEST_F(HolzData, ReadsACompositeAndWritesItBack) {
    const ZVHANDLE doc = Sample("composite_q2.zvx");
    CHolzData data;
    data.ReadData(doc);
    EXPECT_TRUE(data.IsComposite());
    EXPECT_EQ(data.m_annotations.size(), 5u);
    EXPECT_EQ(data.m_annotations[1], "Randträger mit zweiachsiger Biegung");
    EXPECT_EQ(data.m_H1.m_Typ, 1);
    EXPECT_EQ(data.m_H1.m_lz.GetValue(), 4);
    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(copy);
    ZVDOM_SetString(root, "progname", "ZIDO");
    ZVDOM_SetString(root, "modulename", "Q2");
    EXPECT_TRUE(data.WriteData(copy));
    const ZVHANDLE in = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(copy), "input");
    EXPECT_EQ(ZVDOM_GetString(in, "modulename"), "Q2");
    EXPECT_EQ(ZVDOM_GetString(in, "annotation_1"), "Randträger mit zweiachsiger Biegung");
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(in, "Anschluss"), "Typ"), 1);
    ZVDOM_CloseDoc(copy);
    ZVDOM_CloseDoc(doc);
}

// A position made from a template takes the suite's default code, the one the settings object
// read at start-up (the suite keeps it with the start-system values).
TEST_F(HolzData, ATemplateTakesTheSuitesDefaultCode) {
    struct Case {
        const char* setting;
        int norm, nad;
    };
    const Case cases[] = {{"ECNA", 2, 1}, {"DIN", 1, 0}, {"EC", 2, 0}};
    const std::string previous = GetRegSettings().m_strDefaultNorm;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        GetRegSettings().m_strDefaultNorm = c.setting;
        const ZVHANDLE doc = Sample("wall_panel.zvx");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVHANDLE info = ZVDOM_FindFirstChild(root, "info");
        if (info == 0) info = ZVDOM_AddChildElement(root, "info");
        ZVDOM_SetInt(info, "bIsTemplate", 1);
        CHolzData data;
        data.ReadData(doc);
        EXPECT_EQ(data.m_T1.Norm, c.norm);
        EXPECT_EQ(data.m_T1.NAD, c.nad);
        ZVDOM_CloseDoc(doc);
    }
    GetRegSettings().m_strDefaultNorm = previous;
}

TEST_F(HolzData, OtherModulesAndProgramsAreLeftAlone) {
    // a module of this program no module object serves: nothing read, and the check adds nothing
    const ZVHANDLE wall = Sample("wall_panel.zvx");
    ZVDOM_SetString(ZVDOM_GetRootElement(wall), "modulename", "T3");
    CHolzData data;
    data.ReadData(wall);
    EXPECT_FALSE(data.IsComposite());
    EXPECT_FALSE(data.m_T1.bDataRead);
    CPlauCtrlV2 list;
    EXPECT_TRUE(data.CheckPlausibility(&list, 0));
    EXPECT_EQ(list.GetMessageCount(), 0);
    ZVDOM_CloseDoc(wall);
    // results of a Q1 position of another program are not read
    const ZVHANDLE doc = Sample("composite_q1.zvx");
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "progname", "ZARN");
    const ZVHANDLE result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(result, "QW"), "Iy", 123);
    CHolzData other;
    other.ReadData(doc);
    other.ReadResults(doc);
    EXPECT_EQ(other.m_H1.m_QW.Get("Iy"), 0);
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "progname", "ZIDO");
    CHolzData own;
    own.ReadData(doc);
    own.ReadResults(doc);
    EXPECT_EQ(own.m_H1.m_QW.Get("Iy"), 123);
    ZVDOM_CloseDoc(doc);
}

// A rib material index beyond the material list (a material database that lost entries since
// the position was read) is an input error of the check, not an exception out of it.
TEST_F(HolzData, AListIndexBeyondItsListIsAnInputError) {
    const ZVHANDLE doc = Sample("wall_panel.zvx");
    CHolzData data;
    data.ReadData(doc);
    data.m_T1.RMat = 100000;
    CPlauCtrlV2 list;
    EXPECT_FALSE(data.CheckPlausibility(&list, 0));
    bool told = false;
    for (int i = 0; i < list.GetMessageCount(); ++i)
        told = told || list.GetMessage(i).strText.find("außerhalb seiner Liste") != std::string::npos;
    EXPECT_TRUE(told);
    ZVDOM_CloseDoc(doc);
}

// Reading a panel position into a data object that held one before goes through the reset
// of its panel: the material values come out as a fresh object reads them.
TEST_F(HolzData, APanelReadAgainReadsItsMaterialValuesAgain) {
    const ZVHANDLE doc = Sample("wall_panel.zvx");
    CHolzData data;
    data.ReadData(doc);
    data.ReadData(doc);
    CHolzData fresh;
    fresh.ReadData(doc);
    const CT1& again = data.m_T1;
    EXPECT_EQ(fresh.m_T1.Tafel.ArtBepl1, "O3");
    EXPECT_EQ(again.Tafel.ArtBepl1, fresh.m_T1.Tafel.ArtBepl1);
    EXPECT_EQ(again.Tafel.ArtRippe, fresh.m_T1.Tafel.ArtRippe);
    EXPECT_EQ(again.rhoRippe, fresh.m_T1.rhoRippe);
    EXPECT_EQ(again.m_RippeWerte, fresh.m_T1.m_RippeWerte);
    EXPECT_EQ(again.m_BeplWerte, fresh.m_T1.m_BeplWerte);
    ZVDOM_CloseDoc(doc);
}

}  // namespace
