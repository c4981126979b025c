/*
 * Checks CVersatz, the step joint of a beam with one or two struts: defaults, the interface shared
 * with other types, the round trip of the input, the stored kind text, the output word and the
 * results per load case. Most tests write an object to the document, change one stored value where
 * needed, and read into a fresh object. Input and results are read by separate calls, ReadData and
 * ReadResults, on the same document.
 */
#include "modules/kesbran/types/versatz.h"

#include <gtest/gtest.h>

#include "tests/connection/design/design_fixture.h"

namespace versatz_test {

class VersatzTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        doc = ZVDOM_CreateDoc("");
        root = ZVDOM_GetRootElement(doc);
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    // A step joint with values different from every default.
    static void Fill(CVersatz& v) {
        v.SetCode(2, 0);
        v.Feuchte = 1;
        v.keinKCR = 1;
        v.AnteilG = 0.3;
        v.SetBeam(16.0, 22.0, "NH C 24", 30.0);
        // SetStrut counts the struts from 1, the fields from 0: strut 1 fills strebe_0, tvv[0] and
        // tvh[0], strut 2 the entries with 1. The last three values are tvv, tvh and the angle
        // WinkG.
        v.SetStrut(1, 14.0, 16.0, "NH C 24", 3.0, 4.0, 45.0);
        v.SetStrut(2, 12.0, 14.0, "NH C 24", 2.5, 3.5, 50.0);
        v.Art = 5;
        v.Einseitig = true;
        v.Nachweis = false;
        // Two load cases at index 1 and 2; entry 0 stays empty.
        v.m_loads.resize(3);
        v.m_loads[1].Nb = 42.0;
        v.m_loads[1].N1 = -35.0;
        v.m_loads[1].HZ = 2;
        v.m_loads[2].N2 = -12.0;
        v.m_loads[2].My = 1.5;
        v.m_loads[2].HZ = 3;
        v.m_bDrawLoads = 0;
        v.m_bOnlyGoverning = 0;
    }
    ZVHANDLE Input() const { return ZVDOM_FindFirstChild(root, "input"); }
    ZVHANDLE doc = 0;
    ZVHANDLE root = 0;
};

TEST_F(VersatzTest, DefaultsAndTypeInterface) {
    CVersatz v;
    EXPECT_EQ(v.Art, 0);
    EXPECT_TRUE(v.Nachweis);
    EXPECT_FALSE(v.Einseitig);
    EXPECT_EQ(v.m_loads.size(), 2u);
    EXPECT_EQ(v.m_results.size(), 2u);
    EXPECT_EQ(v.m_kinds[5], "Doppelter Fersenversatz");
    EXPECT_FALSE(v.HasVerfahren());
    EXPECT_EQ(v.GetOutputKind(), 4);
    // Switch 1 has no member behind it in this type, so callers must expect a null pointer.
    EXPECT_EQ(v.GetOutputSwitch(1), nullptr);
    // The address of the member itself is handed out, so a change through the pointer changes the
    // object.
    EXPECT_EQ(v.GetOutputSwitch(2), &v.m_bCheckNotchedMember);
    EXPECT_EQ(v.GetFeuchte(), &v.Feuchte);
}

TEST_F(VersatzTest, RoundTripKeepsTheInput) {
    CVersatz written;
    Fill(written);
    written.WriteData(doc);
    // Written twice on purpose: a second write into the same document must replace the first, and
    // the three load entries below must not become more.
    written.WriteData(doc);
    CVersatz read;
    read.ReadData(doc, 2017.01);
    EXPECT_EQ(read.Norm, 2);
    EXPECT_EQ(read.Feuchte, 1);
    EXPECT_EQ(read.keinKCR, 1);
    EXPECT_DOUBLE_EQ(read.AnteilG, 0.3);
    EXPECT_DOUBLE_EQ(read.balken.h.GetValue(), 22.0);
    EXPECT_DOUBLE_EQ(read.lv.GetValue(), 30.0);
    EXPECT_EQ(read.balken.Mat, "NH C 24");
    EXPECT_DOUBLE_EQ(read.strebe_0.WinkG.GetValue(), 45.0);
    EXPECT_DOUBLE_EQ(read.strebe_1.WinkG.GetValue(), 50.0);
    EXPECT_DOUBLE_EQ(read.tvv[0].GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(read.tvh[1].GetValue(), 3.5);
    EXPECT_EQ(read.Art, 5);
    EXPECT_TRUE(read.Einseitig);
    EXPECT_FALSE(read.Nachweis);
    ASSERT_EQ(read.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(read.m_loads[1].N1.GetValue(), -35.0);
    EXPECT_DOUBLE_EQ(read.m_loads[2].My.GetValue(), 1.5);
    EXPECT_EQ(read.m_loads[2].HZ, 3);
    EXPECT_EQ(read.m_bDrawLoads, 0);
    EXPECT_EQ(read.m_bOnlyGoverning, 0);
    // Fill leaves this switch alone, so its default 1 comes back.
    EXPECT_EQ(read.m_bCheckNotchedMember, 1);
    // one-sided: strut 2 is written all the same
    EXPECT_NE(ZVDOM_FindFirstChild(Input(), "strebe_1"), 0);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(Input(), "anschluss"), "Art"), "Doppelter Fersenversatz");
}

TEST_F(VersatzTest, KindTextMustMatchExactly) {
    // The kind is stored as text and found by exact comparison. Different case or an empty text
    // gives kind 0, just as the first kind would.
    for (const auto& [text, expected] : {std::pair<const char*, int>{"Doppelter Fersenversatz", 5},
                                         {"doppelter fersenversatz", 0},
                                         {"Rückversatz", 3},
                                         {"", 0}}) {
        CVersatz v;
        v.WriteData(doc);
        ZVDOM_SetString(ZVDOM_FindFirstChild(Input(), "anschluss"), "Art", text);
        CVersatz read;
        read.ReadData(doc, 2017.01);
        EXPECT_EQ(read.Art, expected) << text;
    }
}

TEST_F(VersatzTest, OutputSwitches) {
    struct Case {
        int ausgabe;
        int material, loads, geometry, notched, governing;
    };
    // 16 switches on the check of the notched member alone, and 5 = 4 + 1 the material values and
    // the geometry. 63 and 55 differ by 8, which changes none of the five switches.
    for (const Case& c : {Case{63, 1, 1, 1, 1, 1}, Case{16, 0, 0, 0, 1, 0}, Case{55, 1, 1, 1, 1, 1},
                          Case{5, 1, 0, 1, 0, 0}}) {
        CVersatz v;
        v.WriteData(doc);
        ZVDOM_SetInt(Input(), "Ausgabe", c.ausgabe);
        CVersatz read;
        read.ReadData(doc, 2017.01);
        EXPECT_EQ(read.m_bMaterialValues, c.material) << c.ausgabe;
        EXPECT_EQ(read.m_bDrawLoads, c.loads) << c.ausgabe;
        EXPECT_EQ(read.m_bDrawGeometry, c.geometry) << c.ausgabe;
        EXPECT_EQ(read.m_bCheckNotchedMember, c.notched) << c.ausgabe;
        EXPECT_EQ(read.m_bOnlyGoverning, c.governing) << c.ausgabe;
    }
    CVersatz v;
    v.WriteData(doc);
    // The defaults give 32 + 16 + 4 + 2 + 1; the 8 is not written.
    EXPECT_EQ(ZVDOM_GetInt(Input(), "Ausgabe"), 55);
}

TEST_F(VersatzTest, ResultsAreReadPerLoadCase) {
    CVersatz v;
    Fill(v);
    v.WriteData(doc);
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    // The highest load case number; only case 2 gets an element, to leave a gap at case 1.
    ZVDOM_SetInt(result, "maxLF", 2);
    const ZVHANDLE lf2 = ZVDOM_AddChildElement(result, "LF_2");
    ZVDOM_SetDouble(lf2, "tv1v", 3.4);
    ZVDOM_SetDouble(lf2, "lv2h", 18.2);
    ZVDOM_SetInt(lf2, "ok", 1);
    CVersatz read;
    read.ReadData(doc, 2017.01);
    read.ReadResults(doc);
    EXPECT_EQ(read.maxLF, 2);
    // As many results as load entries, so the number in "LF_2" is also the index.
    ASSERT_EQ(read.m_results.size(), 3u);
    EXPECT_DOUBLE_EQ(read.m_results[2].tv1v, 3.4);
    EXPECT_DOUBLE_EQ(read.m_results[2].lv2h, 18.2);
    EXPECT_EQ(read.m_results[2].ok, 1);
    // Case 1 has no element and keeps its 0 instead of taking over values of case 2.
    EXPECT_EQ(read.m_results[1].ok, 0);
}

}  // namespace versatz_test
