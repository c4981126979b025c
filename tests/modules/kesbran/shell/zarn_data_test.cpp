#include "modules/kesbran/shell/zarn_data.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/shell/position_check.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace {

const std::string kTemplate = SourcePath("data/Vorlagen/ZV-ZARN_H1 Vorbelegung.zvx");

// The hanger template as the hanger's data write it: a glulam beam 14/40 hung by a 100×15
// strap of S235 from a glulam post 14/20 with 2×2 fitted bolts 16 mm, a 100×20×260 pressure
// plate, 4 mm welds of 60 mm, an M 20 screw bolt and one load case of 30 kN.
void WriteHangerTemplate(ZVHANDLE doc) {
    CZarnData data;
    data.m_hDoc = doc;
    data.m_strProgName = "ZARN";
    data.m_strModuleName = "H1";
    data.m_dVersion = kKesbranDocVersion;
    data.ResetToDefaults();
    data.m_Hanger.SetOwner(&data, &data.m_annotations);
    data.m_Hanger.SetDocument(doc);
    CAufh& a = data.m_Hanger;
    a.SetCode(2, 0);
    a.Feuchte = 0;
    const auto member = [](CBauteil& m, double b, double h, int exist) {
        m.b = b;
        m.h = h;
        m.Mat = "GL 24 h";
        m.Exist = exist;
    };
    member(a.m_members[0], 14, 40, 1);
    member(a.m_members[2], 14, 20, 1);
    member(a.m_members[1], 12, 20, 0);
    a.SetPlate(false, 100.0, 15.0, 400.0, "S235");
    a.SetPlate(true, 100.0, 20.0, 260.0, "S235");
    a.m_weld.aw = 4.0;
    a.m_weld.al = 60.0;
    a.m_group.SetCode(2, 0);
    a.m_group.SetSystem(21);
    a.SetFastener("Passbolzen", "M 20", 2, 2, "16 mm");
    a.m_group.m_nPredrilled = 1;
    a.m_group.UpdateCount();
    a.m_group.aup = 8.0;
    a.m_group.arp = 12.0;
    a.m_group.aus = 6.0;
    a.m_group.ars = 4.0;
    a.m_loads[1].Ab = 30.0;
    a.m_loads[1].HZ = 2;
    data.WriteData(doc);
    data.WriteData(doc);  // the settings kept in "anschluss" appear from the second write on
    // Read once more, as the dialog would: the material values and the minimum spacings
    // come in, and the template then reads back unchanged.
    CZarnData reread;
    reread.ReadData(doc);
    reread.WriteData(doc);
}

std::string InputPrint(ZVHANDLE doc) {
    return DocumentPrint(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"));
}

class ZarnDataTest : public ShippedMaterials {};

// Set ZEV_UPDATE_TEMPLATES=1 to write the template again after a change of the hanger's data.
TEST_F(ZarnDataTest, InstalledTemplateIsWhatTheHangerWrites) {
    const ZVHANDLE built = ZVDOM_CreateDoc("");
    WriteHangerTemplate(built);
    if (std::getenv("ZEV_UPDATE_TEMPLATES")) {
        ASSERT_TRUE(ZVDOM_SaveDocAs(built, kTemplate));
    }
    const ZVHANDLE installed = ZVDOM_OpenDoc(kTemplate);
    ASSERT_NE(installed, 0);
    EXPECT_EQ(InputPrint(installed), InputPrint(built));
    const ZVHANDLE root = ZVDOM_GetRootElement(installed);
    EXPECT_EQ(ZVDOM_GetString(root, "progname"), "ZARN");
    EXPECT_EQ(ZVDOM_GetString(root, "modulename"), "H1");
    EXPECT_EQ(ZVDOM_GetString(root, "version"), "2017.01");
    EXPECT_FALSE(FindCalculationObstacle(installed).has_value());
    ZVDOM_CloseDoc(installed);
    ZVDOM_CloseDoc(built);
}

TEST_F(ZarnDataTest, ReadsTheTemplateIntoTheHanger) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(kTemplate);
    ASSERT_NE(doc, 0);
    CZarnData data;
    data.ReadData(doc);
    EXPECT_EQ(data.m_strProgName, "ZARN");
    EXPECT_EQ(data.m_strModuleName, "H1");
    EXPECT_EQ(data.m_fileName, kTemplate);
    EXPECT_EQ(data.m_annotations.size(), 5u);
    const CAufh& a = data.m_Hanger;
    EXPECT_EQ(a.Norm, 2);
    EXPECT_DOUBLE_EQ(a.m_members[0].h.GetValue(), 40.0);
    EXPECT_DOUBLE_EQ(a.m_members[2].b.GetValue(), 14.0);
    EXPECT_GT(a.m_members[0].rho, 0.0);  // material values loaded
    EXPECT_EQ(a.m_plates[0].Mat, "S235");
    EXPECT_EQ(a.m_group.KindText(), "Passbolzen");
    EXPECT_EQ(a.m_group.DiameterText(), "16 mm");
    EXPECT_EQ(a.m_loads.size(), 2u);
    EXPECT_DOUBLE_EQ(a.m_loads[1].Ab.GetValue(), 30.0);
    // writing it back changes nothing of the input
    const std::string before = InputPrint(doc);
    data.WriteData(doc);
    EXPECT_EQ(InputPrint(doc), before);
    CPlauCtrlV2 list;
    EXPECT_TRUE(data.CheckPlausibility(&list, 0));
    EXPECT_EQ(list.GetErrorCount(), 0);
    ZVDOM_CloseDoc(doc);
}

TEST_F(ZarnDataTest, AnnotationCountFollowsTheTypeReadBefore) {
    const auto position = [](const char* type) {
        const ZVHANDLE doc = ZVDOM_CreateDoc("");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "progname", "ZARN");
        ZVDOM_SetString(root, "modulename", type);
        ZVDOM_SetString(root, "version", "2017.01");
        ZVDOM_AddChildElement(root, "input");
        return doc;
    };
    const ZVHANDLE h8 = position("H8"), h3 = position("H3");
    CZarnData fresh;
    fresh.ReadData(h8);  // nothing read before: every type reset, 8 texts
    EXPECT_EQ(fresh.m_annotations.size(), 8u);
    CZarnData used;
    used.ReadData(h3);
    used.ReadData(h8);  // reset for H3: 5 texts, then the roof reads its 8
    EXPECT_EQ(used.m_annotations.size(), 8u);
    ZVDOM_CloseDoc(h8);
    ZVDOM_CloseDoc(h3);
}

TEST_F(ZarnDataTest, OtherProgramsKeepTheTypeDataAtTheirDefaults) {
    HangerSpec spec;
    spec.progname = "KOLB";
    HangerDocument position(spec);
    MarkAsPosition(position.input);
    const ZVHANDLE doc = ZVDOM_GetDocument(position.input);
    CZarnData data;
    data.ReadData(doc);
    EXPECT_EQ(data.m_Hanger.Norm, 1);  // the hanger's default, not the document's 2
    EXPECT_EQ(data.m_Hanger.m_plates[0].Mat, "Stahl St37");
    BoxRecorder boxes;
    data.ReadResults(doc);  // "KOLB" of type "H1": the column base's results, no message
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ZarnDataTest, CheckPlausibilityReportsTheHangersErrors) {
    HangerSpec spec;
    spec.al = 0;
    HangerDocument position(spec);
    MarkAsPosition(position.input);
    CZarnData data;
    data.ReadData(ZVDOM_GetDocument(position.input));
    CPlauCtrlV2 list;
    EXPECT_FALSE(data.CheckPlausibility(&list, 0));
    ASSERT_GT(list.GetErrorCount(), 0);
    EXPECT_EQ(list.GetMessage(0).strText.rfind("Fehler: ", 0), 0u);
    EXPECT_FALSE(data.CheckInput(nullptr, 0));
}

}  // namespace
