#include "modules/kesbran/types/aufh.h"

#include <gtest/gtest.h>

#include "platform/win/format.h"
#include "tests/modules/kesbran/types/type_fixture.h"

namespace {

class AufhTest : public TypeDocumentTest {
protected:
    // A hanger with values different from every default.
    static void Fill(CAufh& a) {
        a.SetCode(2, 0);
        a.Verfahren = 1;
        a.Feuchte = 1;
        a.keinKCR = 1;
        a.AnteilG = 0.4;
        a.m_members[0].b = 14.0;
        a.m_members[0].h = 40.0;
        a.m_members[0].Mat = "GL 24 h";
        a.m_members[0].Exist = 1;
        a.m_members[2].b = 16.0;
        a.m_members[2].h = 20.0;
        a.m_members[2].Mat = "GL 24 h";
        a.m_members[2].Exist = 1;
        a.m_members[1].b = 12.0;
        a.m_members[1].h = 22.0;
        a.m_members[1].Mat = "GL 24 h";
        a.m_members[1].Exist = 1;
        a.SetPlate(false, 100.0, 15.0, 400.0, "S235");
        a.SetPlate(true, 110.0, 20.0, 260.0, "S235");
        a.m_weld.aw = 4.0;
        a.m_weld.al = 60.0;
        a.Bohrung = 2;
        a.m_group.SetCode(2, 0);
        a.SetFastener("Passbolzen", "M 24", 3, 2, "16 mm");
        a.m_loads.resize(3);
        a.m_loads[1].Ab = 30.0;
        a.m_loads[1].Nq = -2.5;
        a.m_loads[1].HZ = 2;
        a.m_loads[2].Qz = 12.0;
        a.m_loads[2].Aq = 7.0;
        a.m_loads[2].HZ = 3;
        a.m_nSwitch2 = 0;
        a.m_bDrawLoads = 0;
    }
};

TEST_F(AufhTest, DefaultsAreTheHangersOwn) {
    const CAufh a;
    EXPECT_EQ(a.Norm, 1);
    EXPECT_EQ(a.NAD, 0);
    EXPECT_EQ(a.m_loads.size(), 2u);
    EXPECT_EQ(a.m_results.size(), 2u);
    EXPECT_EQ(a.m_plates[0].Mat, "Stahl St37");
    EXPECT_EQ(a.m_plates[1].Mat, "Stahl St37");
    EXPECT_EQ(a.m_strBolt, "M 20");
    EXPECT_EQ(a.Bohrung, 0);
    EXPECT_EQ(a.Verfahren, 0);
    EXPECT_EQ(a.pageNr, 1);
    EXPECT_EQ(a.m_members[1].Exist, 0);
    for (int flag : {a.m_bMaterialValues, a.m_bDrawLoads, a.m_bDrawGeometry, a.m_bOnlyGoverning, a.m_nSwitch1,
                     a.m_nSwitch2, a.m_nSwitch3, a.m_nSwitch4})
        EXPECT_EQ(flag, 1);
    const std::pair<const char*, double> bolts[] = {
        {"M 6", 0.201}, {"M 16", 1.57}, {"M 20", 2.45}, {"M 30", 5.61}};
    for (const auto& [name, area] : bolts) {
        SCOPED_TRACE(name);
        const auto it = std::find(a.m_boltNames.begin(), a.m_boltNames.end(), name);
        ASSERT_NE(it, a.m_boltNames.end());
        EXPECT_DOUBLE_EQ(a.m_boltAreas[static_cast<std::size_t>(it - a.m_boltNames.begin())], area);
    }
}

TEST_F(AufhTest, TypeInterfaceOfTheHanger) {
    CAufh a;
    EXPECT_EQ(a.GetFeuchte(), &a.Feuchte);
    EXPECT_EQ(a.GetKeinKCR(), &a.keinKCR);
    EXPECT_TRUE(a.HasVerfahren());
    EXPECT_EQ(a.GetOutputKind(), 1);
    EXPECT_EQ(a.GetOutputSwitch(1), &a.m_nSwitch1);
    EXPECT_EQ(a.GetOutputSwitch(2), &a.m_nSwitch2);
    EXPECT_EQ(a.GetOutputSwitch(3), &a.m_nSwitch3);
    EXPECT_EQ(a.GetOutputSwitch(4), &a.m_nSwitch4);
    EXPECT_EQ(a.GetOutputSwitch(0), nullptr);
    EXPECT_EQ(a.GetOutputSwitch(5), nullptr);
}

TEST_F(AufhTest, RoundTripKeepsTheInput) {
    CAufh written;
    Fill(written);
    written.WriteData(doc);
    written.WriteData(doc);  // the settings kept in "anschluss" appear from the second write on
    CAufh read;
    read.ReadData(doc, 2017.01);
    EXPECT_EQ(read.Norm, 2);
    EXPECT_EQ(read.Verfahren, 1);
    EXPECT_EQ(read.Feuchte, 1);
    EXPECT_EQ(read.keinKCR, 1);
    EXPECT_DOUBLE_EQ(read.AnteilG, 0.4);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(read.m_members[k].b.GetValue(), written.m_members[k].b.GetValue());
        EXPECT_DOUBLE_EQ(read.m_members[k].h.GetValue(), written.m_members[k].h.GetValue());
        EXPECT_EQ(read.m_members[k].Mat, written.m_members[k].Mat);
    }
    EXPECT_EQ(read.m_members[1].Exist, 1);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(read.m_plates[k].b.GetValue(), written.m_plates[k].b.GetValue());
        EXPECT_DOUBLE_EQ(read.m_plates[k].h.GetValue(), written.m_plates[k].h.GetValue());
        EXPECT_DOUBLE_EQ(read.m_plates[k].l.GetValue(), written.m_plates[k].l.GetValue());
        EXPECT_EQ(read.m_plates[k].Mat, "S235");
    }
    EXPECT_DOUBLE_EQ(read.m_weld.aw.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(read.m_weld.al.GetValue(), 60.0);
    EXPECT_EQ(read.Bohrung, 2);
    EXPECT_EQ(read.m_strBolt, "M 24");
    EXPECT_EQ(read.m_group.KindText(), "Passbolzen");
    EXPECT_EQ(read.m_group.DiameterText(), "16 mm");
    EXPECT_EQ(read.m_group.AnzF, 3);
    EXPECT_EQ(read.m_group.AnzS, 2);
    ASSERT_EQ(read.m_loads.size(), 3u);
    EXPECT_EQ(read.m_results.size(), 3u);
    EXPECT_DOUBLE_EQ(read.m_loads[1].Ab.GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(read.m_loads[1].Nq.GetValue(), -2.5);
    EXPECT_EQ(read.m_loads[1].HZ, 2);
    EXPECT_DOUBLE_EQ(read.m_loads[2].Qz.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(read.m_loads[2].Aq.GetValue(), 7.0);
    EXPECT_EQ(read.m_loads[2].HZ, 3);
    EXPECT_EQ(read.m_nSwitch2, 0);
    EXPECT_EQ(read.m_bDrawLoads, 0);
    EXPECT_EQ(read.m_nSwitch1, 1);
    EXPECT_EQ(ZVDOM_GetInt(Input(), "Ausgabe"), 0xFF - 0x10 - 0x02);
    EXPECT_EQ(ZVDOM_GetString(Input(), "modulename"), "H1");
    EXPECT_EQ(ZVDOM_GetInt(Input(), "Anzahl"), 2);
}

TEST_F(AufhTest, HangingPostAndCrossTimberKeepTheirCrossedElementNames) {
    CAufh a;
    Fill(a);
    a.WriteData(doc);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(Input(), "balken_1"), "b"), 16.0);  // post
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(Input(), "balken_2"), "b"), 12.0);  // cross timber
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(Input(), "balken_1"), "b", 18.0);
    CAufh read;
    read.ReadData(doc, 2017.01);
    EXPECT_DOUBLE_EQ(read.m_members[2].b.GetValue(), 18.0);
    EXPECT_DOUBLE_EQ(read.m_members[1].b.GetValue(), 12.0);
}

TEST_F(AufhTest, LoadDurationAboveNineReadsAsOneExceptUnderTheOldCode) {
    struct Case {
        int norm, stored, expected;
    };
    const Case cases[] = {{1, 12, 1}, {2, 10, 1}, {0, 12, 12}, {1, 9, 9}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("Norm %d HZ %d", c.norm, c.stored));
        CAufh a;
        a.SetCode(c.norm, 0);
        a.m_loads[1].HZ = c.stored;
        a.WriteData(doc);
        CAufh read;
        read.ReadData(doc, 2017.01);
        EXPECT_EQ(read.m_loads[1].HZ, c.expected);
    }
}

TEST_F(AufhTest, OutputSwitchesFollowTheSubtractionRule) {
    struct Case {
        int ausgabe;
        std::array<int, 8> flags;  // governing, 4, 3, 2, 1, geometry, loads, material
    };
    const Case cases[] = {
        {0x88, {1, 0, 0, 0, 1, 0, 0, 0}},  {0, {0, 0, 0, 0, 0, 0, 0, 0}}, {0xFF, {1, 1, 1, 1, 1, 1, 1, 1}},
        {0x180, {1, 1, 1, 1, 1, 1, 1, 1}},  // the bit above the highest carries into the lower ones
        {0x05, {0, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ausgabe);
        CAufh a;
        a.WriteData(doc);
        ZVDOM_SetInt(Input(), "Ausgabe", c.ausgabe);
        CAufh read;
        read.ReadData(doc, 2017.01);
        const std::array<int, 8> flags = {read.m_bOnlyGoverning, read.m_nSwitch4,       read.m_nSwitch3,
                                          read.m_nSwitch2,       read.m_nSwitch1,       read.m_bDrawGeometry,
                                          read.m_bDrawLoads,     read.m_bMaterialValues};
        EXPECT_EQ(flags, c.flags);
    }
}

TEST_F(AufhTest, OlderVersionsReadTheirOwnLayout) {
    CAufh a;
    Fill(a);
    a.WriteData(doc);
    ZVDOM_SetInt(Input(), "Ausgabe", 0);
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(Input(), "anschluss");
    ZVDOM_SetString(anschluss, "Verbind", "Passbolzen");
    ZVDOM_SetString(anschluss, "Durchm", "20 mm");
    ZVDOM_SetInt(anschluss, "AnzF", 4);
    ZVDOM_SetInt(anschluss, "AnzS", 1);
    // 3.7: the fastener from "anschluss"; "Ausgabe" is read
    CAufh old;
    old.ReadData(doc, 3.7);
    EXPECT_EQ(old.m_group.AnzF, 4);
    EXPECT_EQ(old.m_group.AnzS, 1);
    EXPECT_EQ(old.m_group.DiameterText(), "20 mm");
    EXPECT_EQ(old.m_bMaterialValues, 0);
    // 3.71: the group element
    CAufh current;
    current.ReadData(doc, 3.71);
    EXPECT_EQ(current.m_group.AnzF, 3);
    EXPECT_EQ(current.m_group.DiameterText(), "16 mm");
    // below 3.3 the switches keep their defaults; below 2.5 twenty load cases are read
    CAufh older;
    older.ReadData(doc, 2.4);
    EXPECT_EQ(older.m_bMaterialValues, 1);
    EXPECT_EQ(older.m_loads.size(), 21u);
    EXPECT_DOUBLE_EQ(older.m_loads[1].Ab.GetValue(), 30.0);
}

TEST_F(AufhTest, HostileLoadCountIsBounded) {
    CAufh a;
    a.WriteData(doc);
    for (const std::int64_t count : {std::int64_t{-5}, std::int64_t{1} << 40, std::int64_t{5000}}) {
        SCOPED_TRACE(count);
        ZVDOM_SetInt(Input(), "Anzahl", count);
        CAufh read;
        read.ReadData(doc, 2017.01);
        EXPECT_LE(read.m_loads.size(), static_cast<std::size_t>(CBasis::kMaxLoadCases) + 1);
        EXPECT_GE(read.m_loads.size(), 2u);
    }
}

TEST_F(AufhTest, MissingOrDoubledInputKeepsTheDefaults) {
    CAufh none;
    Fill(none);
    none.ReadData(doc, 2017.01);  // no "input" at all
    EXPECT_EQ(none.Bohrung, 2);   // nothing was read
    CAufh a;
    Fill(a);
    a.WriteData(doc);
    ZVDOM_AddChildElement(root, "input");
    CAufh read;
    read.ReadData(doc, 2017.01);
    EXPECT_EQ(read.Bohrung, 0);
    EXPECT_EQ(read.m_plates[0].Mat, "Stahl St37");
}

TEST_F(AufhTest, ResultsAreReadPerLoadCaseWithTheDecisiveCases) {
    CAufh a;
    a.m_loads.resize(3);
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    for (int i = 0; i < 3; ++i) {
        const ZVHANDLE set = ZVDOM_AddChildElement(result, Format("LF_%d", i));
        ZVDOM_SetDouble(set, "relKomb", 0.1 * (i + 1));
        ZVDOM_SetDouble(set, "zulN_Verb", 100.0 + i);
        ZVDOM_SetDouble(set, "NH", 5.0 + i);
    }
    ZVDOM_SetInt(result, "mass0", 2);
    ZVDOM_SetInt(result, "mass16", 1);
    ZVDOM_SetInt(result, "mass17", 2);  // the straps' shear
    a.ReadResults(doc);
    ASSERT_EQ(a.m_results.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(a.m_results[i].relKomb, 0.1 * static_cast<double>(i + 1));
        EXPECT_DOUBLE_EQ(a.m_results[i].zulN_Verb, 100.0 + static_cast<double>(i));
        EXPECT_DOUBLE_EQ(a.m_loads[i].NH.GetValue(), 5.0 + static_cast<double>(i));
    }
    EXPECT_EQ(a.m_mass[0], 2);
    EXPECT_EQ(a.m_mass[16], 1);
    EXPECT_EQ(a.m_mass[17], 2);
    EXPECT_EQ(a.m_mass[5], 0);
}

TEST_F(AufhTest, LoadBeyondTheListIsZero) {
    CAufh a;
    a.m_loads[1].Ab = 30.0;
    a.m_loads[1].HZ = 3;
    CDouble nb, qz, my, ab = 1.0, nq, qq, mq, aq;
    int hz = 7;
    a.GetLoad(1, nb, qz, my, ab, nq, qq, mq, aq, hz);
    EXPECT_DOUBLE_EQ(ab.GetValue(), 30.0);
    EXPECT_EQ(hz, 3);
    a.GetLoad(5, nb, qz, my, ab, nq, qq, mq, aq, hz);
    EXPECT_DOUBLE_EQ(ab.GetValue(), 0.0);
    EXPECT_EQ(hz, 3);  // left as it was
}

TEST_F(AufhTest, RequiredLengthOfBoltRowsAndWeld) {
    CAufh a;
    a.SetCode(2, 0);
    a.m_group.SetCode(2, 0);
    a.SetFastener("Passbolzen", "M 20", 3, 1, "16 mm");
    a.m_weld.al = 100.0;
    const double length = a.CalcRequiredLength();
    // the strap's end distance 1.2 d0 (EN 1993-1-8, Table 3.3) with the hole d0 = 16 + 2 = 18 mm
    // (EN 1090-2, Table 11), 2.16 cm, + end distance + (n-1)·spacing + weld length, with the
    // engine's minima
    const double expected = 2.16 + a.m_group.min_arp.GetValue() + 2 * a.m_group.min_aup.GetValue() + 10.0;
    EXPECT_NEAR(length, expected, 1e-9);
    EXPECT_GT(a.m_group.min_aup.GetValue(), 0.0);
}

}  // namespace
