// The position keys of a composite cross-section: reading, writing, defaults and the rules of
// older versions.
#include "tests/modules/tramvel/composite/composite_fixture.h"

namespace {

using CompositeKeys = CompositeFixture;

// The sample is checked as read, then written into an empty document whose keys are checked
// directly, so a mistake that reading and writing share still shows.
TEST_F(CompositeKeys, ReadsTheSampleAndWritesItBack) {
    Open("composite_q1.zvx");
    Read();
    EXPECT_EQ(h1.m_Typ, 0);
    EXPECT_EQ(h1.Norm, 2);
    EXPECT_EQ(h1.m_Teil1.h.GetValue(), 6);
    EXPECT_EQ(h1.m_Teil2.h.GetValue(), 20);
    EXPECT_EQ(h1.m_Verbind.DiameterText(), "4.2 x 120");
    EXPECT_EQ(h1.m_Verbind.aup.GetValue(), 5);
    ASSERT_EQ(h1.m_Lasten.size(), 3u);  // entry 0 and two load entries
    EXPECT_EQ(h1.m_Lasten[2].My.GetValue(), 5);
    EXPECT_EQ(annotations.size(), 5u);
    EXPECT_EQ(annotations[1], "Deckenträger im Obergeschoss");
    // written into a new document and read again: the same input
    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    ZVDOM_SetString(ZVDOM_GetRootElement(copy), "modulename", "Q1");
    h1.WriteData(copy);
    const ZVHANDLE in = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(copy), "input");
    EXPECT_EQ(ZVDOM_GetString(in, "type"), "Q1");
    // Anzahl leaves out entry 0: the three elements of m_Lasten are written as 2, and lasten_1
    // below holds m_Lasten[2].
    EXPECT_EQ(ZVDOM_GetInt(in, "Anzahl"), 2);
    // 63 is 1+2+4+8+16+32, six output bits set; 15 is 1+2+4+8, four bits set.
    EXPECT_EQ(ZVDOM_GetInt(in, "Aus1"), 63);
    EXPECT_EQ(ZVDOM_GetInt(in, "Aus2"), 15);
    const ZVHANDLE joint = ZVDOM_FindFirstChild(in, "Anschluss");
    EXPECT_EQ(ZVDOM_GetString(joint, "Durchm"), "4.2 x 120");
    EXPECT_EQ(ZVDOM_GetDouble(joint, "lz"), ZVDOM_GetDouble(joint, "l"));  // Q1 writes l as lz
    EXPECT_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(in, "lasten_1"), "Qz"), 4);
    ZVDOM_CloseDoc(copy);
}

TEST_F(CompositeKeys, OlderVersionsAndOutputBits) {
    Open("composite_q2.zvx");
    // 32 leaves bit 5 as the only one set in Aus1. Each Read below fills a new CH1, so a flag that
    // contradicts this value comes from the defaults, not from an earlier read.
    ZVDOM_SetInt(input, "Aus1", 32);
    ZVDOM_SetDouble(Joint(), "lz", 7);
    Read(2011.04);  // loads are read, "Feuchte", "lz" and the output bits are not
    EXPECT_EQ(h1.m_lz.GetValue(), h1.m_l.GetValue());
    EXPECT_EQ(h1.bNumGeometrie, 1);
    EXPECT_EQ(h1.bNumEinheitsspannungen, 0);
    EXPECT_EQ(h1.bGrafGeometrie, 1);
    EXPECT_EQ(h1.bGrafAuslastungen, 0);
    EXPECT_EQ(h1.m_Lasten.size(), 2u);
    Read(2011.03);  // neither loads
    // With no loads read, one entry of zeros still follows entry 0, so the size stays 2.
    EXPECT_EQ(h1.m_Lasten.size(), 2u);
    EXPECT_EQ(h1.m_Lasten[1].My.GetValue(), 0);
    Read();
    EXPECT_EQ(h1.m_lz.GetValue(), 7);
    EXPECT_EQ(h1.bNumSchnittgroessen, 1);  // bit 5 alone
    EXPECT_EQ(h1.bNumGeometrie, 0);
    EXPECT_EQ(h1.bGrafGeometrie, 1);
}

TEST_F(CompositeKeys, ZeroLoadEntriesAreDropped) {
    Open("composite_q1.zvx");
    // three entries, the second with M_x alone: it goes; a single zero entry stays
    ZVDOM_SetInt(input, "Anzahl", 3);
    const ZVHANDLE second = ZVDOM_FindFirstChild(input, "lasten_1");
    for (const char* key : {"N", "Qy", "Qz", "My", "Mz"}) ZVDOM_SetDouble(second, key, 0);
    ZVDOM_SetDouble(second, "Mx", 3);
    const ZVHANDLE third = ZVDOM_AddChildElement(input, "lasten_2");
    ZVDOM_SetDouble(third, "N", 1);
    Read();
    ASSERT_EQ(h1.m_Lasten.size(), 3u);
    // The third entry moves up into the gap: lasten_2 with N = 1 lands at index 2, where lasten_1
    // would have been.
    EXPECT_EQ(h1.m_Lasten[2].N.GetValue(), 1);
    // The elements lasten_1 and lasten_2 stay in the document; Anzahl alone keeps them from being
    // read.
    ZVDOM_SetInt(input, "Anzahl", 1);
    for (const char* key : {"N", "Qy", "Qz", "My", "Mz"})
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_0"), key, 0);
    Read();
    EXPECT_EQ(h1.m_Lasten.size(), 2u);
}

TEST_F(CompositeKeys, HostileKeysAreBounded) {
    Open("composite_q1.zvx");
    ZVDOM_SetInt(input, "Anzahl", 2000000000);
    ZVDOM_SetInt(Joint(), "Typ", 12);
    ZVDOM_SetInt(input, "Norm", 77);
    ZVDOM_SetInt(Joint(), "Feuchte", 1000);
    Read();
    // The added 1 is entry 0, which the limit does not count.
    EXPECT_LE(h1.m_Lasten.size(), CH1::kMaxLoadEntries + 1);
    // An unknown Typ becomes 0, not the nearest valid value; -3 below tries the other side of the
    // range.
    EXPECT_EQ(h1.m_Typ, 0);
    EXPECT_GE(h1.Norm, 0);
    EXPECT_LE(h1.Norm, 3);
    EXPECT_LT(h1.Feuchte, static_cast<int>(h1.FeuchteListe.size()));
    ZVDOM_SetInt(Joint(), "Typ", -3);
    Read();
    EXPECT_EQ(h1.m_Typ, 0);
}

TEST_F(CompositeKeys, CodeZeroIsReadAsDin1052) {
    Open("composite_q1.zvx");
    ZVDOM_SetInt(input, "Norm", 0);
    Read();
    EXPECT_EQ(h1.Norm, 1);
    // One message is expected for the replaced code; the ASSERT also keeps texts[0] from being
    // read on an empty list.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("DIN 1052:1988"), std::string::npos);
}

TEST_F(CompositeKeys, FlatBarList) {
    CH1 h;
    h.FillFlatBarList();
    // 299 is 13 thicknesses times 23 widths, the width running fastest: index 23 opens the second
    // thickness, and 298 = 12 * 23 + 22 is the last width of the thirteenth.
    ASSERT_EQ(h.m_FlatBarNames.size(), 299u);
    EXPECT_EQ(h.m_FlatBarNames[0], "BrFl 5x160");
    EXPECT_EQ(h.m_FlatBarNames[22], "BrFl 5x600");
    EXPECT_EQ(h.m_FlatBarNames[23], "BrFl 6x160");
    EXPECT_EQ(h.m_FlatBarNames[298], "BrFl 60x600");
}

}  // namespace
