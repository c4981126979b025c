#include "framework/position_data/base_data.h"

#include <gtest/gtest.h>

#include "tests/framework/position_data/position_data_fixture.h"

namespace {

class BaseData : public PositionTest {};

TEST_F(BaseData, FreshObjectHasItsDefaultsAndPublishesItsColours) {
    theColorTable.fill(0);
    CTestData data;
    EXPECT_EQ(data.m_nPage, 1);
    EXPECT_EQ(data.m_nCurResult, -1);
    EXPECT_TRUE(data.m_results.empty());
    EXPECT_EQ(data.m_hDoc, 0u);
    EXPECT_EQ(data.m_bUseLoadCombinations, 1);
    EXPECT_EQ(data.m_lkData.m_pOwner, &data);
    EXPECT_EQ(data.m_wevoData.owner, &data);
    EXPECT_EQ(data.m_luList.m_iFirst, 1);
    EXPECT_EQ(data.m_luList.m_pOwnerLK, nullptr);
    EXPECT_FALSE(data.m_bPlausibilityV2);
    EXPECT_EQ(theColorTable, data.m_colors.colors);
    EXPECT_EQ(data.m_colors.colors[12], 18765188u);
}

TEST_F(BaseData, JustLoadedDocumentOpensOnTheDefaultTabOnce) {
    CTestData data;
    data.m_hDoc = NewPosition("tabs");
    ZVDOM_SetInt(ZVDOM_GetRootElement(data.m_hDoc), "bJustLoaded", 1);
    data.SetActiveTab(5);
    EXPECT_EQ(data.GetActiveTab(3), 3);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(ZVDOM_GetRootElement(data.m_hDoc), "bJustLoaded"));
    EXPECT_EQ(data.GetActiveTab(3), 5);
    data.m_hDoc = NewPosition("other");
    EXPECT_EQ(data.GetActiveTab(3), 3);
}

TEST_F(BaseData, AlwaysWevoTabWins) {
    Setting("bAlwaysWevoTab", 1);
    CTestData data;
    data.m_hDoc = NewPosition("tabs");
    data.SetActiveTab(4);
    EXPECT_EQ(data.GetActiveTab(2), 0);
}

TEST_F(BaseData, OutputFileChangesOnlyTheExtension) {
    struct Case {
        const char* saved;
        const char* output;
    };
    const Case cases[] = {
        {"Projekt A/Pos 12.zvx", "Projekt A/Pos 12.rtf"},
        {"Projekt A/POS.ZVX", "Projekt A/POS.rtf"},
        {"Mixed.Dir/pos.v2.zvx", "Mixed.Dir/pos.v2.rtf"},
        // A name without the position extension never gives the position itself.
        {"Mixed.Dir/noext", "Mixed.Dir/noext.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        std::filesystem::create_directories(std::filesystem::path(Path(c.saved)).parent_path());
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        m_docs.push_back(doc);
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, Path(c.saved)));
        CTestData data;
        data.m_hDoc = doc;
        EXPECT_EQ(data.GetOutputFileName(), Path(c.output));
    }
    CTestData unsaved;
    EXPECT_EQ(unsaved.GetOutputFileName(), "");
}

TEST_F(BaseData, AnnotationsByIdAndByName) {
    CTestData data;
    data.SetAnnotations(2, 7, "anmPos", "erste", 9, "anmLast", "zweite");
    EXPECT_EQ(data.GetAnnotationText(9), "zweite");
    EXPECT_EQ(data.GetAnnotationText(8), "");
    data.SetAnnotationText(7, "neu");
    data.SetAnnotationText(8, "nichts");
    EXPECT_EQ(data.GetAnnotationText(7), "neu");
    ASSERT_EQ(data.m_annotations.size(), 2u);
    EXPECT_EQ(data.m_annotations[1].strName, "anmLast");
}

TEST_F(BaseData, PreTextTabFollowsTheWevoSetting) {
    CTestData data;
    EXPECT_EQ(data.GetVortextTabTitle(), "Vortexttabelle");
    EXPECT_FALSE(data.HasVortext());
    data.m_varDef.SetEntryCount(1);
    data.m_varDef.ChangeEntryType(0, CVarDef::kText);
    EXPECT_TRUE(data.HasVortext());
    Setting("bWevo", 1);
    EXPECT_EQ(data.GetVortextTabTitle(), "Wevo Vortext");
    EXPECT_FALSE(data.HasVortext());  // the calculation document is empty
    data.m_wevoData.isEmpty = 0;
    EXPECT_TRUE(data.HasVortext());
}

TEST_F(BaseData, ResetKeepsCodesAndAnnotations) {
    CTestData data;
    data.m_strProgName = "FIXT";
    data.m_nCurResult = 2;
    data.m_strMessage = "alt";
    data.m_nPage = 4;
    data.m_strFreeText = "Text";
    data.SetAnnotations(1, 1, "a", "b");
    data.m_parser.SetVariable("x", "", "", 2.0);
    data.m_varDef.SetEntryCount(2);
    data.ResetToDefaults();
    EXPECT_EQ(data.m_nCurResult, -1);
    EXPECT_EQ(data.m_strMessage, "");
    EXPECT_EQ(data.m_nPage, 1);
    EXPECT_EQ(data.m_strFreeText, "");
    EXPECT_EQ(data.m_varDef.GetEntryCount(), 0);
    double x = 0.0;
    EXPECT_TRUE(data.m_parser.Evaluate("x", &x));
    EXPECT_EQ(x, 0.0);  // an undefined name counts as 0
    EXPECT_EQ(data.m_strProgName, "FIXT");
    EXPECT_EQ(data.GetAnnotationText(1), "b");
}

TEST_F(BaseData, UpdateVariablesDefinesTheSheetInThePositionParser) {
    CTestData data;
    data.m_varDef.SetEntryCount(1);
    data.m_varDef.ChangeEntryType(0, CVarDef::kVariable);
    auto* v = static_cast<CVarDef::CVarDefVariable*>(data.m_varDef.GetEntry(0));
    v->varName = "b";
    v->desc = "Breite";
    v->val = "12*2";
    data.m_parser.SetVariable("old", "", "", 5.0);
    EXPECT_TRUE(data.UpdateVariables());
    double b = 0.0, old = 1.0;
    EXPECT_TRUE(data.m_parser.Evaluate("b", &b));
    EXPECT_EQ(b, 24.0);
    data.m_parser.Evaluate("old", &old);
    EXPECT_EQ(old, 0.0);
}

TEST_F(BaseData, GeneralOutputDataIsThePositionsOwn) {
    CTestData data;
    CGeneralOutputData& output = data;
    output.SetFreeText("Pos. 12");
    output.SetFirstPage(7);
    output.SetPageBreak(1);
    output.SetThickLines(1);
    EXPECT_EQ(data.m_strFreeText, "Pos. 12");
    EXPECT_EQ(data.m_nPage, 7);
    EXPECT_EQ(data.m_varDef.bPageBreak, 1);
    EXPECT_TRUE(data.m_bDickeLinie);
    CWevoOwner& owner = data;
    EXPECT_EQ(&owner.GetVarDef(), &data.m_varDef);
    EXPECT_EQ(&owner.GetPositionParser(), &data.m_parser);
}

// ---- Norm-dependent values ----

TEST_F(BaseData, TemplateTakesTheDefaultNorm) {
    struct Case {
        const char* defaultNorm;
        int bIsTemplate;
        int expected;
        BOOL changed;
    };
    const Case cases[] = {
        {"ecna", 1, 3, TRUE}, {"EC", 1, 1, TRUE},    {"SIA", 1, 2, TRUE},
        {"DIN", 1, 0, TRUE},  {"ECNA", 0, 7, FALSE}, {"XYZ", 1, 7, FALSE},
    };
    // The suite's setting as the settings object read it at start-up.
    const std::string previous = GetRegSettings().m_strDefaultNorm;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultNorm);
        GetRegSettings().m_strDefaultNorm = c.defaultNorm;
        CTestData data;
        data.m_bIsTemplate = c.bIsTemplate;
        data.m_nNorm = 7;
        data.m_nLkNorm = 7;
        EXPECT_EQ(data.SelectNormValue(0, 1, 2, 3), c.changed);
        EXPECT_EQ(data.m_nNorm, c.expected);
        EXPECT_EQ(data.SelectLkNormValue(0, 1, 2, 3), c.changed);
        EXPECT_EQ(data.m_nLkNorm, c.expected);
    }
    GetRegSettings().m_strDefaultNorm = previous;
}

TEST_F(BaseData, TableValuesByTheNormOfThePosition) {
    CTestData data;
    data.m_nNorm = 1;
    STableValueRecord record;
    record.nClass = 1;
    record.nKind = 1;
    record.nGrade = 2;
    record.parameter = 1.25;
    EXPECT_TRUE(data.SetTableValues(record));
    EXPECT_NEAR(record.values[0].GetValue(), (380 + (440 - 380) * 0.5) * 1.4, 1e-9);
    STableValueRecord none;
    none.values[0] = -1.0;
    EXPECT_FALSE(data.SetTableValues(none));
    EXPECT_EQ(none.values[0].GetValue(), -1.0);
    EXPECT_FALSE(CBaseData::GetNormName(1).empty());
}

}  // namespace
