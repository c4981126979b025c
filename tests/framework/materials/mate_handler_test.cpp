#include "framework/materials/mate_handler.h"

#include <gtest/gtest.h>

#include "tests/framework/materials/material_fixture.h"

namespace {

using List = std::vector<std::string>;

class MateHandlerTest : public ::testing::Test {
protected:
    std::string StandardPath() const { return folders.install() + "/material.dat"; }
    std::string UserPath() const { return folders.user() + "/user.material.dat"; }

    ZevFolders folders;
};

TEST_F(MateHandlerTest, ListsPlaceNamesByPriorityAndKeepEveryName) {
    MaterialDoc std(StandardPath());
    AddLevel(std.root(), "Kategorie", "Holz", 1);
    AddLevel(std.root(), "Kategorie", "Stahl", 3);
    std.Save();
    MaterialDoc user(UserPath());
    AddLevel(user.root(), "Kategorie", "Holz", 0);      // the first occurrence decides
    AddLevel(user.root(), "Kategorie", "Eigene", 3);    // slot taken: appended
    AddLevel(user.root(), "Kategorie", "Negativ", -2);  // never an index
    user.Save();

    CMateHandler h;
    List list;
    EXPECT_EQ(h.GetCategories(list), 6);
    EXPECT_EQ(list, (List{"", "Holz", "", "Stahl", "Eigene", "Negativ"}));
}

TEST_F(MateHandlerTest, ObjectsTakeRunningNumbersAndNoneDropsOut) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE n = std.Norm("Holz", "NH", "EC5");
    AddLevel(n, "Objekt", "A");      // 0
    AddLevel(n, "Objekt", "B", 3);   // 3
    AddLevel(n, "Objekt", "C");      // 4
    AddLevel(n, "Objekt", "D", 3);   // same slot as B: appended
    AddLevel(n, "Objekt", "E", -1);  // appended
    std.Save();
    MaterialDoc user(UserPath());
    AddLevel(user.Norm("Holz", "NH", "EC5"), "Objekt", "A", 1);  // seen again: its later priority
    user.Save();

    CMateHandler h;
    List list;
    EXPECT_EQ(h.GetObjects("Holz", "NH", "EC5", list), 7);
    EXPECT_EQ(list, (List{"", "A", "", "B", "C", "D", "E"}));
}

TEST_F(MateHandlerTest, SubCategoriesAndNormsOfEveryMatchingParent) {
    MaterialDoc std(StandardPath());
    std.Norm("Holz", "NH", "EC5");
    std.Save();
    MaterialDoc user(UserPath());
    const ZVHANDLE s = ZVDOM_GetParentElement(user.Norm("Holz", "Eigenes", "X"));
    ZVDOM_SetInt(s, "Prioritaet", 1);
    AddLevel(ZVDOM_GetParentElement(user.Norm("Holz", "NH", "DIN 1045-I")), "Norm", "SIA", 2);
    user.Save();

    CMateHandler h;
    List list;
    h.GetSubCategories("Holz", list);
    EXPECT_EQ(list, (List{"NH", "Eigenes"}));
    h.GetNorms("Holz", "NH", list);
    EXPECT_EQ(list, (List{"EC5", "", "SIA", "DIN 1045-I"})) << "norms listed as stored";
}

TEST_F(MateHandlerTest, LastDefaultWinsAndTheUserPartMayOverride) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE n = std.Norm("Holz", "NH", "EC5");
    AddLevel(n, "Objekt", "A", 0);
    ZVDOM_SetInt(AddLevel(n, "Objekt", "B", 1), "default", 1);
    AddLevel(n, "Objekt", "C", 2);
    std.Save();
    {
        CMateHandler h;
        EXPECT_EQ(h.GetDefaultObject("Holz", "NH", "EC5"), "B");
        EXPECT_EQ(h.GetDefaultObjectIndex("Holz", "NH", "EC5"), 1);
        EXPECT_EQ(h.GetDefaultObject("Holz", "NH", "EC2"), "");
        EXPECT_EQ(h.GetDefaultObjectIndex("Holz", "NH", "EC2"), 0);
    }
    MaterialDoc user(UserPath());
    ZVDOM_SetInt(AddLevel(user.Norm("Holz", "NH", "EC5"), "Objekt", "U", 5), "default", 1);
    user.Save();
    CMateHandler h;
    EXPECT_EQ(h.GetDefaultObject("Holz", "NH", "EC5"), "U");
    EXPECT_EQ(h.GetDefaultObjectIndex("Holz", "NH", "EC5"), 5);
}

TEST_F(MateHandlerTest, WithoutDefaultTheFirstObjectIsTaken) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE n = std.Norm("Holz", "NH", "EC5");
    AddLevel(n, "Objekt", "A", 1);
    AddLevel(n, "Objekt", "B", 0);
    std.Save();
    CMateHandler h;
    EXPECT_EQ(h.GetDefaultObject("Holz", "NH", "EC5"), "A");
}

TEST_F(MateHandlerTest, MaterialComesThroughTheCacheUntilAPartIsReopened) {
    MaterialDoc std(StandardPath());
    AddProperty(AddLevel(std.Norm("Holz", "NH", "EC5"), "Objekt", "C24"), "fmk", "24");
    std.Save();
    CMateHandler h;
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "24");
    EXPECT_EQ(h.GetCacheKey(), "Holz\\NH\\EC5\\C24");

    // A change in memory is not seen while the cache holds the material.
    const ZVHANDLE o =
        ZVDOM_FindFirstChildWithAttr(h.FindNormElement("Holz", "NH", "EC5", FALSE), "Name", "C24");
    ZVDOM_SetString(ZVDOM_FindFirstChild(o, "Eigenschaft"), "Wert01", "30");
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "24");
    h.OpenUserDb(FALSE);
    EXPECT_EQ(h.GetCacheKey(), "");
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "30");
}

TEST_F(MateHandlerTest, MissingMaterialIsCachedEmpty) {
    MaterialDoc std(StandardPath());
    std.Norm("Holz", "NH", "EC5");
    std.Save();
    CMateHandler h;
    EXPECT_TRUE(h.GetMaterial("Holz", "NH", "EC5", "X").IsEmpty());
    EXPECT_EQ(h.GetCacheKey(), "Holz\\NH\\EC5\\X");
    // Added behind the handler's back: the cached answer stays empty.
    AddProperty(AddLevel(h.FindNormElement("Holz", "NH", "EC5", FALSE), "Objekt", "X"), "a", "1");
    EXPECT_TRUE(h.GetMaterial("Holz", "NH", "EC5", "X").IsEmpty());
    h.OpenStandardDb(TRUE);  // changes nothing, keeps the cache
    EXPECT_EQ(h.GetCacheKey(), "Holz\\NH\\EC5\\X");
}

TEST_F(MateHandlerTest, OldNormSpellingFindsTheCurrentNormButKeepsItsKey) {
    MaterialDoc std(StandardPath());
    AddProperty(AddLevel(std.Norm("Beton", "Normalbeton", "DIN 1045-1"), "Objekt", "C20/25"), "fck", "20");
    std.Save();
    CMateHandler h;
    EXPECT_EQ(h.GetMaterialProperty("Beton", "Normalbeton", "DIN 1045-I", "C20/25", "fck"), "20");
    EXPECT_EQ(h.GetCacheKey(), "Beton\\Normalbeton\\DIN 1045-I\\C20/25");
    EXPECT_NE(h.FindNormElement("Beton", "Normalbeton", "DIN 1045-I", FALSE), 0);
}

TEST_F(MateHandlerTest, OldRebarNamesMapOnlyUnderTheEurocodes) {
    struct Case {
        const char* norm;
        const char* object;
        const char* expected;
    };
    const Case cases[] = {
        {"EC2", "BSt 500 SA", "B500A"},
        {"EC2 NA (DE)", "BSt 500 MA", "B500A"},
        {"EC2", "BSt 500 SB", "B500B"},
        {"EC2 NA (DE)", "BSt 500 MB", "B500B"},
        {"DIN 1045-1", "BSt 500 SA", "BSt 500 SA"},
        {"EC2", "bst 500 sa", "bst 500 sa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.norm) + " " + c.object);
        std::string object = c.object;
        ConvertRebarSteelName("Stahl", "Betonstahl", c.norm, object);
        EXPECT_EQ(object, c.expected);
    }
    std::string other = "BSt 500 SA";
    ConvertRebarSteelName("Stahl", "Baustahl", "EC2", other);
    EXPECT_EQ(other, "BSt 500 SA");

    MaterialDoc std(StandardPath());
    AddProperty(AddLevel(std.Norm("Stahl", "Betonstahl", "EC2"), "Objekt", "B500A"), "fyk", "500");
    std.Save();
    CMateHandler h;
    EXPECT_EQ(h.GetMaterialProperty("Stahl", "Betonstahl", "EC2", "BSt 500 SA", "fyk"), "500");
}

TEST_F(MateHandlerTest, StandardPartWinsAndUserFlagTellsTheSource) {
    MaterialDoc std(StandardPath());
    AddProperty(AddLevel(std.Norm("Holz", "NH", "EC5"), "Objekt", "C24"), "fmk", "24");
    std.Save();
    MaterialDoc user(UserPath());
    AddProperty(AddLevel(user.Norm("Holz", "NH", "EC5"), "Objekt", "C24"), "fmk", "99");
    AddProperty(AddLevel(user.Norm("Holz", "NH", "EC5"), "Objekt", "Mine"), "fmk", "7");
    user.Save();
    CMateHandler h;
    const CMateObj c24 = h.GetMaterial("Holz", "NH", "EC5", "C24");
    EXPECT_EQ(c24.GetProperty("fmk"), "24");
    EXPECT_FALSE(c24.m_bFromUserDb);
    const CMateObj mine = h.GetMaterial("Holz", "NH", "EC5", "Mine");
    EXPECT_EQ(mine.GetProperty("fmk"), "7");
    EXPECT_TRUE(mine.m_bFromUserDb);
}

TEST_F(MateHandlerTest, PropertiesOfHigherLevelsOverrideLowerOnes) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE n = std.Norm("Holz", "NH", "EC5");
    AddProperty(n, "E", "12000");
    AddProperty(n, "gamma_m", "1.3");
    const ZVHANDLE o = AddLevel(n, "Objekt", "C24", 4);
    AddProperty(o, "E", "11000");
    AddProperty(o, "fmk", "24");
    std.Save();
    CMateHandler h;
    const CMateObj m = h.GetMaterial("Holz", "NH", "EC5", "C24");
    EXPECT_EQ(m.GetProperty("E"), "12000");
    EXPECT_EQ(m.GetProperty("gamma_m"), "1.3");
    EXPECT_EQ(m.GetProperty("fmk"), "24");
    EXPECT_EQ(m.GetProperty("missing"), "");
    EXPECT_EQ(m.m_nPriority, 4);
    List names, values;
    EXPECT_EQ(m.GetStoredProperties(names, values), 4);
    EXPECT_EQ(names, (List{"E", "fmk", "E", "gamma_m"}));
    EXPECT_EQ(values, (List{"11000", "24", "12000", "1.3"}));
}

TEST_F(MateHandlerTest, FormulasSeeOtherPropertiesAndAreWrittenBack) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE o = AddLevel(std.Norm("X", "Y", "Z"), "Objekt", "M");
    AddProperty(o, "a", "2");
    AddProperty(o, "b", "", "a*3");
    AddProperty(o, "c", "", "1/3");
    AddProperty(o, "d", "", "b+1");  // a formula over a formula
    AddProperty(o, "e", "", "unknown_function(");
    AddProperty(o, "f", "", "5*");
    std.Save();
    CMateHandler h;
    const CMateObj m = h.GetMaterial("X", "Y", "Z", "M");
    EXPECT_EQ(m.GetProperty("b"), "6");
    EXPECT_EQ(m.GetProperty("c"), "0.333333");
    EXPECT_EQ(m.GetProperty("d"), "7");
    EXPECT_EQ(m.GetProperty("e"), "0");
    EXPECT_EQ(m.GetProperty("f"), "5");
    // The changed values went into the database elements in memory.
    const ZVHANDLE stored = ZVDOM_FindFirstChildWithAttr(m.m_element, "Kurzname", "b");
    EXPECT_EQ(ZVDOM_GetString(stored, "Wert01"), "6");
}

TEST_F(MateHandlerTest, ExternalVariablesEnterTheFormulas) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE o = AddLevel(std.Norm("X", "Y", "Z"), "Objekt", "M");
    AddProperty(o, "fk", "24");
    AddProperty(o, "fd", "", "fk*kmod/1.3");
    std.Save();
    CMateHandler h;
    CMateObj m = h.GetMaterial("X", "Y", "Z", "M");
    EXPECT_EQ(m.GetProperty("fd"), "0");
    m.RecalcWithExternalVars({"kmod"}, {0.65});
    EXPECT_EQ(m.GetProperty("fd"), "12");

    ScriptedBoxes boxes;
    m.RecalcWithExternalVars({"kmod", "x"}, {0.8});
    EXPECT_EQ(m.GetProperty("fd"), "12");
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!");
}

TEST_F(MateHandlerTest, ZeroPropertyReadsTheStoredTexts) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE n = std.Norm("X", "Y", "Z");
    AddProperty(AddLevel(n, "Objekt", "Good"), "a", "1.5");
    AddProperty(AddLevel(n, "Objekt", "Zero"), "a", "0");
    AddProperty(AddLevel(n, "Objekt", "Text"), "Art", "NH");
    AddLevel(n, "Objekt", "Bare");
    std.Save();
    CMateHandler h;
    EXPECT_FALSE(h.HasZeroProperty("X", "Y", "Z", "Good"));
    EXPECT_TRUE(h.HasZeroProperty("X", "Y", "Z", "Zero"));
    EXPECT_TRUE(h.HasZeroProperty("X", "Y", "Z", "Text"));
    EXPECT_FALSE(h.HasZeroProperty("X", "Y", "Z", "Bare"));
}

TEST_F(MateHandlerTest, CopyAndStoreWorkOnThePropertyElements) {
    MaterialDoc std(StandardPath());
    const ZVHANDLE n = std.Norm("X", "Y", "Z");
    AddProperty(n, "g", "1.3");
    AddProperty(AddLevel(n, "Objekt", "M"), "a", "2");
    std.Save();
    CMateHandler h;
    CMateObj m = h.GetMaterial("X", "Y", "Z", "M");
    m.SetProperty("a", "5");
    EXPECT_EQ(m.StoreValues(), 2);
    EXPECT_EQ(h.HasZeroProperty("X", "Y", "Z", "M"), FALSE);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(m.m_element, "Eigenschaft"), "Wert01"), "5");

    const ZVHANDLE doc = ZVDOM_CreateDoc("copy");
    const ZVHANDLE target = ZVDOM_GetRootElement(doc);
    m.CopyPropertiesTo(target);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChildWithAttr(target, "Kurzname", "g"), "Wert01"), "1.3");
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChildWithAttr(target, "Kurzname", "a"), "Wert01"), "5");
    ZVDOM_CloseDoc(doc);
}

TEST_F(MateHandlerTest, ClosedPartsFindNothing) {
    MaterialDoc std(StandardPath());
    AddProperty(AddLevel(std.Norm("Holz", "NH", "EC5"), "Objekt", "C24"), "fmk", "24");
    std.Save();
    CMateHandler h;
    h.OpenStandardDb(FALSE);
    EXPECT_EQ(h.GetStandardRoot(), 0);
    EXPECT_TRUE(h.GetMaterial("Holz", "NH", "EC5", "C24").IsEmpty());
    h.OpenStandardDb(TRUE);
    EXPECT_EQ(h.GetMaterialProperty("Holz", "NH", "EC5", "C24", "fmk"), "24");
    EXPECT_EQ(h.SetUserDbMode(5), TRUE);
}

}  // namespace
