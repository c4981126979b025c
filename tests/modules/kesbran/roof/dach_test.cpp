// The roof's data: its defaults, the copies of its details, the fastener limits of its pages,
// its document keys (also of a damaged document), its results and its input check.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/win/format.h"
#include "tests/modules/kesbran/types/type_fixture.h"

namespace {

// A roof of the full defaults of each kind with one load case per detail.
void LoadedDefaults(CDach& roof) {
    // Works on detail 0 of each kind, which a new CDach already holds. On a roof whose lists were
    // emptied these subscripts would run past the end, so tests that want a kind gone clear it
    // after this call.
    roof.m_first[0].SetDefaults();
    roof.m_kehlb[0].SetDefaults();
    roof.m_auskl[0].SetDefaults();
    roof.m_fuss[0].SetDefaults();
    roof.PrepareFirst(0);
    roof.PrepareKehlb(0);
    roof.PrepareAuskl(0);
    roof.PrepareFuss(0);
    // Entry 0 of a load list is no load case of its own but the slot of the extreme results, so
    // the first real case is cases[1] and the stored count is cases.size() - 1. A new detail has
    // both entries, which makes index 1 valid here.
    roof.m_first[0].Loads.cases[1].N_Fi = 5.0;
    roof.m_kehlb[0].Loads.cases[1].N_Kb = 5.0;
    roof.m_auskl[0].Loads.cases[1].A_A = 5.0;
    // The foot force is negative on purpose: a positive N_Fu lifts the foot and adds a note to the
    // input check.
    roof.m_fuss[0].Loads.cases[1].N_Fu = -5.0;
}

}  // namespace

// The base fixture supplies doc, root and Input(). WriteData builds the input element in doc,
// Input() finds it again, and a test may change keys there before ReadData or the check works on
// the same document.
class RoofData : public TypeDocumentTest {
protected:
    // The roof read back from what `roof` writes.
    void RoundTrip(CDach& roof, CDach& back, double version = 2017.01) {
        // The version decides how ReadData takes the keys. 2017.01 takes them as WriteData leaves
        // them; a low one such as 2013.11 would replace the stored anchor choice, so a changed
        // default alters what the round trip shows.
        roof.WriteData(doc);
        back.ReadData(doc, version);
    }
};

TEST_F(RoofData, NewRoofHasOneDetailOfEachKind) {
    CDach roof;
    EXPECT_EQ(roof.AnzFirst(), 1);
    EXPECT_EQ(roof.AnzKehlb(), 1);
    EXPECT_EQ(roof.AnzAuskl(), 1);
    EXPECT_EQ(roof.AnzFuss(), 1);
    EXPECT_EQ(roof.IFi + roof.IKb + roof.IAk + roof.IFu, 0);
    EXPECT_TRUE(roof.Nachweis);
    // GetOutputSwitch hands out the address of the switch itself, and indexes 0 and 3 lead to the
    // same member. Changing the switch through one index therefore changes it for the other as
    // well.
    EXPECT_EQ(roof.GetOutputSwitch(0), roof.GetOutputSwitch(3));
    EXPECT_EQ(roof.GetOutputSwitch(0), &roof.m_bDetailPictures);
    roof.m_bDetailPictures = 0;
    roof.WriteData(doc);
    // The switches are stored as one sum of bits. With the detail pictures off, 1, 2 and 4 remain,
    // so the document holds 7.
    EXPECT_EQ(ZVDOM_GetInt(Input(), "Ausgabe"), 1 + 2 + 4);
    EXPECT_EQ(ZVDOM_GetString(Input(), "modulename"), "H8");
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_FindFirstChild(Input(), "Fuss_0"), "progname"), "ZARN");
}

TEST_F(RoofData, FullDefaultsOfTheKinds) {
    CFirst ridge;
    ridge.SetDefaults();
    // Anz is the group's total, the product of AnzF and AnzS: the ridge's 9 is 3 times 3. Code
    // that changes one of the three has to keep the others in step.
    EXPECT_EQ(ridge.Gruppe.Anz, 9);
    EXPECT_DOUBLE_EQ(ridge.Bauteile[0].WinkG.GetValue(), 35);
    EXPECT_DOUBLE_EQ(ridge.Bauteile[3].b.GetValue(), 20);
    EXPECT_DOUBLE_EQ(ridge.Ausklink[1].GetValue(), 2.0);
    CKehlb collar;
    collar.SetDefaults();
    EXPECT_EQ(collar.Gruppen[0].Anz, 2);
    EXPECT_EQ(collar.Gruppen[1].Anz, 6);
    EXPECT_EQ(collar.Gruppen[1].m_nSteelGrade, 1);
    CFuss foot;
    foot.SetDefaults();
    // The default foot has no cleat. Knagge comes back true once a foot is stored with a tv above
    // zero, as the round trip with tv = 3 shows.
    EXPECT_FALSE(foot.Knagge);
    EXPECT_DOUBLE_EQ(foot.l.GetValue(), 50);
    EXPECT_EQ(foot.Gruppe.Anz, 1);
}

// One CDaLoad has room for the values of all four kinds. Copying a ridge point carries over the
// ridge's fields and leaves the others at zero, so a value set for another kind does not travel
// with it.
TEST_F(RoofData, CopyingARidgePointTakesOnlyItsOwnLoadValues) {
    CFirst ridge;
    ridge.Loads.cases.resize(3);
    CDaLoad& load = ridge.Loads.cases[2];
    load.N_Fi = 1.0;
    load.Ahr_Fi = 8.0;
    load.KLED_Fi = 3;
    load.N_Kb = 4.0;
    load.A_A = 5.0;
    // The angle belongs to the results of a calculation rather than to the ridge's input, and
    // comes out of the copy as 0.
    load.vw[0] = 0.5;
    ridge.Name = "Firstpunkt 2";
    CFirst copy;
    // Assigned to an object that exists already, so this runs operator=. Written as an
    // initialisation it would call the copy constructor, which has its own check at the end; the
    // two must drop the same fields.
    copy = ridge;
    ASSERT_EQ(copy.Loads.cases.size(), 3u);
    EXPECT_DOUBLE_EQ(copy.Loads.cases[2].N_Fi.GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(copy.Loads.cases[2].Ahr_Fi.GetValue(), 8.0);
    EXPECT_EQ(copy.Loads.cases[2].KLED_Fi, 3);
    EXPECT_DOUBLE_EQ(copy.Loads.cases[2].N_Kb.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(copy.Loads.cases[2].A_A.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(copy.Loads.cases[2].vw[0], 0.0);
    EXPECT_EQ(copy.Name, "Firstpunkt 2");
    const CFirst constructed(ridge);
    EXPECT_DOUBLE_EQ(constructed.Loads.cases[2].N_Kb.GetValue(), 0.0);
}

// The limit is the number of fasteners that fit on a length L with edge distance e and spacing s:
// (L - 2e) / s + 1, rounded down, except that a value just short of a whole number counts as that
// number. The heights below are built backwards from this formula.
TEST_F(RoofData, RidgeFastenerLimitsAreNeverNegativeAndRoundAWholeQuotientUp) {
    CDach roof;
    roof.m_kehlb[0].SetDefaults();
    roof.PrepareKehlb(0);
    CKehlb& collar = roof.m_kehlb[0];
    CVerbind& g = collar.Gruppen[0];
    g.aus = 3.0;
    // the limit uses the minimum edge distance the engine gives the group, on a copy
    CVerbind probe = g;
    // CalcMinimumDistances writes its results into the group it is called on, hence the copy: the
    // group under test keeps the values it had.
    probe.CalcMinimumDistances(8);
    const double e = probe.min_ars.GetValue();
    // With e at zero the heights below would no longer tell whether the edge distance is taken off
    // at both ends.
    ASSERT_GT(e, 0);
    // one-part: the plates' height; (L − 2e) / s + 1 = 2.99995
    collar.Bauteile[2].h = 2 * e + 1.99995 * 3.0;
    EXPECT_EQ(roof.CalcRidgeFastenerLimits(1, true), 3);
    // 2.5 + 1 = 3.5 goes down to 3. The tolerance lifts values such as 2.99995 and does not turn
    // the rule into rounding to the nearest number.
    collar.Bauteile[2].h = 2 * e + 2.5 * 3.0;
    EXPECT_EQ(roof.CalcRidgeFastenerLimits(1, true), 3);
    // Shorter than the two edge distances: -5 / 3 + 1 is about -0.67, which must come out as 0
    // because a count below zero has no meaning for the page.
    collar.Bauteile[2].h = 2 * e - 5;
    EXPECT_EQ(roof.CalcRidgeFastenerLimits(1, true), 0);
    // two-part: the collar beam's height
    collar.Teile = 1;
    // The plates still have the height 2e - 5, which would give 0. The result 3 / 3 + 1 = 2 thus
    // shows that the two-part joint is measured on Bauteile[1] and not on Bauteile[2].
    collar.Bauteile[1].h = 2 * e + 3.0;
    EXPECT_EQ(roof.CalcRidgeFastenerLimits(1, true), 2);
    // a flat rafter has no length along the cut
    collar.Bauteile[0].WinkG = 0.0;
    EXPECT_EQ(roof.CalcRidgeFastenerLimits(1, false), 0);
    // The first argument 0 asks for the ridge, whose list is now empty while IFi still says 0. The
    // limit must be 0 without the list being touched.
    roof.m_first.clear();
    EXPECT_EQ(roof.CalcRidgeFastenerLimits(0, true), 0);
}

// WriteData works on a document that may already hold a position. It replaces what belongs to the
// roof, removes elements beyond the present counts and leaves foreign keys alone; the second write
// below has to do all three.
TEST_F(RoofData, WritingKeepsWhatTheRoofDoesNotWriteAndDropsRemovedDetailsAndLoadCases) {
    CDach roof;
    roof.m_first.assign(2, CFirst());
    for (CFirst& ridge : roof.m_first) {
        ridge.SetDefaults();
        // Four entries are the extreme slot and three load cases, stored as lasten_0 to lasten_2.
        ridge.Loads.cases.resize(4);
    }
    roof.WriteData(doc);
    // what the position keeps beside the roof: its description and variable sheet
    ZVDOM_SetString(Input(), "posDesc", "Dach Haus 3");
    // These keys are set after the first write, since Input() has no element before it, and both
    // on the input itself and inside anschluss, which the roof writes too.
    ZVDOM_SetInt(Input(), "nPage", 7);
    ZVDOM_SetInt(ZVDOM_AddChildElement(Input(), "vardef"), "bPrint", 1);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(Input(), "anschluss"), "eigener", 5);
    // the second ridge point removed, the first keeps one of its three load cases
    roof.m_first.resize(1);
    // Two entries leave one load case, so the next write must store the count 1 and keep lasten_0
    // alone.
    roof.m_first[0].Loads.cases.resize(2);
    roof.WriteData(doc);

    int inputs = 0;
    // Walks from the first input element to its namesakes. A write that added a new element
    // instead of reusing the old one would make this 2, while the checks through Input() would
    // still look at the first.
    for (ZVHANDLE e = Input(); e; e = ZVDOM_FindNextChild(e, "input")) ++inputs;
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(ZVDOM_GetString(Input(), "posDesc"), "Dach Haus 3");
    EXPECT_EQ(ZVDOM_GetInt(Input(), "nPage"), 7);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(Input(), "vardef"), "bPrint"), 1);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(Input(), "anschluss"), "eigener"), 5);
    EXPECT_EQ(ZVDOM_GetInt(Input(), "AnzFirst"), 1);
    // The count alone is not enough: a First_1 left behind would come back with its old values as
    // soon as a ridge point is added and the count returns to 2.
    EXPECT_EQ(ZVDOM_FindFirstChild(Input(), "First_1"), 0);
    const ZVHANDLE first = ZVDOM_FindFirstChild(Input(), "First_0");
    EXPECT_EQ(ZVDOM_GetInt(first, "AnzahlFi"), 1);
    EXPECT_NE(ZVDOM_FindFirstChild(first, "lasten_0"), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(first, "lasten_1"), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(first, "lasten_2"), 0);
}

TEST_F(RoofData, DetailsAndLoadCasesReadBackAsWritten) {
    CDach roof;
    roof.m_first.assign(2, CFirst());
    for (int i = 0; i < 2; ++i) {
        roof.m_first[static_cast<std::size_t>(i)].SetDefaults();
        roof.m_first[static_cast<std::size_t>(i)].Name = "First " + std::to_string(i);
        roof.m_first[static_cast<std::size_t>(i)].Loads.cases.resize(4);
        // Each pair of detail and load case gets its own number, so a mix-up shows: detail 1, case
        // 3 holds 10 * 1 + 3 = 13, which is the value looked for after reading.
        for (int k = 1; k <= 3; ++k)
            roof.m_first[static_cast<std::size_t>(i)].Loads.cases[static_cast<std::size_t>(k)].Q_Fi =
                10.0 * i + k;
    }
    roof.m_fuss[0].SetDefaults();
    roof.m_fuss[0].tv = 3.0;
    roof.m_kehlb[0].Teile = 1;
    // One task for each of the joint's two fastener groups; the values differ so that a swap of
    // the groups would be noticed.
    roof.m_kehlb[0].BemAuf = {2, 1};
    roof.IFi = 1;
    roof.Nachweis = false;
    roof.WriteData(doc);
    const ZVHANDLE second = ZVDOM_FindFirstChild(Input(), "First_1");
    ASSERT_NE(second, 0);
    EXPECT_EQ(ZVDOM_GetInt(second, "AnzahlFi"), 3);
    EXPECT_EQ(ZVDOM_GetInt(second, "calc"), 1);
    // The stored index is one lower than the one in memory: cases[1] to cases[3] become lasten_0
    // to lasten_2, and a lasten_3 would mean that the extreme slot was stored as a case.
    EXPECT_NE(ZVDOM_FindFirstChild(second, "lasten_2"), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(second, "lasten_3"), 0);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(Input(), "anschluss"), "Nachweis"), 0);
    CDach back;
    back.ReadData(doc, 2017.01);
    ASSERT_EQ(back.AnzFirst(), 2);
    EXPECT_EQ(back.IFi, 1);
    EXPECT_FALSE(back.Nachweis);
    const CFirst& r = back.m_first[1];
    EXPECT_EQ(r.Name, "First 1");
    ASSERT_EQ(r.Loads.cases.size(), 4u);
    EXPECT_DOUBLE_EQ(r.Loads.cases[3].Q_Fi.GetValue(), 13.0);
    // Reading sizes the results like the load list, extreme slot included, so that one index
    // serves both.
    EXPECT_EQ(r.Results.size(), 4u);
    EXPECT_DOUBLE_EQ(r.Bauteile[3].h.GetValue(), 24);
    EXPECT_EQ(r.Gruppe.AnzF, 3);
    EXPECT_TRUE(back.m_fuss[0].Knagge);
    EXPECT_EQ(back.m_kehlb[0].Teile, 1);
    EXPECT_EQ(back.m_kehlb[0].BemAuf[0], 2);
    EXPECT_EQ(back.m_kehlb[0].BemAuf[1], 1);
}

// ReadData drops load cases whose values are all zero and closes the gap, but leaves a detail at
// least one case to edit.
TEST_F(RoofData, EmptyLoadCasesGoUnlessOneIsAllThereIs) {
    CDach roof;
    roof.m_auskl[0].Loads.cases.resize(4);
    // Only case 2 carries a value. After reading it has moved to index 1, so a load case number is
    // not stable over saving and loading when empty cases lie before it.
    roof.m_auskl[0].Loads.cases[2].M_A = 3.0;
    roof.m_fuss[0].Loads.cases.assign(2, CDaLoad());
    roof.WriteData(doc);
    // Changed in the document after writing, to produce contents that this roof would not have
    // written itself.
    ZVDOM_SetInt(ZVDOM_FindFirstChild(Input(), "First_0"), "AnzahlFi", 0);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(Input(), "First_0"), "BemAuf", 0);
    ZVDOM_DeleteAttr(ZVDOM_FindFirstChild(Input(), "Fuss_0"), "Name");
    CDach back;
    back.ReadData(doc, 2017.01);
    ASSERT_EQ(back.m_auskl[0].Loads.cases.size(), 2u);  // cases 1 and 3 were empty
    EXPECT_DOUBLE_EQ(back.m_auskl[0].Loads.cases[1].M_A.GetValue(), 3.0);
    EXPECT_EQ(back.m_fuss[0].Loads.cases.size(), 2u);   // the only case stays
    EXPECT_EQ(back.m_first[0].Loads.cases.size(), 2u);  // count 0: the new detail's case
    // A stored task of 0 is read as 1 for the ridge.
    EXPECT_EQ(back.m_first[0].BemAuf, 1);
    EXPECT_EQ(back.m_fuss[0].Name, CFuss().Name);  // no name stored: the kind's
    // Without this the comparison before it would also hold if both names were empty.
    EXPECT_FALSE(back.m_fuss[0].Name.empty());
}

TEST_F(RoofData, DamagedCountsAndIndexesAreBounded) {
    CDach roof;
    roof.WriteData(doc);
    const ZVHANDLE input = Input();
    // Too large for 32 bits: cut down to an int it would become -294967296 and look like a
    // negative count. The value has to be bounded while it is still 64 bits wide.
    ZVDOM_SetInt(input, "AnzFirst", 4'000'000'000LL);
    ZVDOM_SetInt(input, "AnzKehlb", -3);
    ZVDOM_SetInt(input, "IFi", 1'000'000);
    ZVDOM_SetInt(input, "IAk", -7);
    // The lower 32 bits of this number are all zero, so narrowing first would turn a huge count
    // into a harmless-looking 0.
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "Fuss_0"), "AnzahlFu", 1LL << 40);
    CDach back;
    back.ReadData(doc, 2017.01);
    EXPECT_EQ(back.AnzFirst(), CDach::kMaxDetails);
    EXPECT_EQ(back.AnzKehlb(), 0);
    // The index is bounded against the count already bounded, and ends on the last detail.
    // BoundCurrentIndexes differs: there an index beyond its list goes back to 0.
    EXPECT_EQ(back.IFi, CDach::kMaxDetails - 1);
    EXPECT_EQ(back.IAk, 0);
    EXPECT_EQ(back.m_fuss[0].Loads.cases.size(), 2u);  // no stored case: only the empty one
    // The extra one is the extreme slot, which does not count towards the permitted load cases.
    EXPECT_LE(back.m_fuss[0].Results.size(), static_cast<std::size_t>(CBasis::kMaxLoadCases) + 1);
}

// ReadResults matches result elements to details by name and number, sizes each result list from
// the stored count and puts the angles into the load cases, in degrees.
TEST_F(RoofData, ResultsGoToTheirDetailsWithTheAnglesOfTheirLoadCases) {
    CDach roof;
    roof.m_first.assign(2, CFirst());
    // Three entries, so that the angle of LF_2 has a load case to go to.
    roof.m_kehlb[0].Loads.cases.resize(3);
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    const ZVHANDLE first = ZVDOM_AddChildElement(result, "First_0");
    // This count leaves out the extreme slot: 0 means LF_0 alone. The LF_1 added below, with 0.9,
    // lies beyond it and must not make the list longer.
    ZVDOM_SetInt(first, "v10", 0);
    const ZVHANDLE set = ZVDOM_AddChildElement(first, "LF_0");
    // Angles are stored in radians under names counted from 1 and kept in degrees counted from 0:
    // vw2 = pi / 6 arrives in vwDeg[1] as 30, vw6 = pi / 2 in vwDeg[5] as 90.
    ZVDOM_SetDouble(set, "vw2", std::numbers::pi / 6);
    ZVDOM_SetDouble(ZVDOM_AddChildElement(set, "VG_0"), "relF", 0.4);
    ZVDOM_SetDouble(ZVDOM_AddChildElement(ZVDOM_AddChildElement(first, "LF_1"), "VG_0"), "relF", 0.9);
    const ZVHANDLE collar = ZVDOM_AddChildElement(result, "Kehlb_0");
    ZVDOM_SetInt(collar, "v71", 1'000'000'000);  // a damaged count
    ZVDOM_SetDouble(ZVDOM_AddChildElement(collar, "LF_2"), "vw6", std::numbers::pi / 2);
    // Set before reading, to tell a detail left alone from one that was reset to zero.
    roof.m_first[1].Results[0].group.relF = 0.7;
    roof.SetDocument(doc);
    roof.ReadResults(doc);
    ASSERT_EQ(roof.m_first[0].Results.size(), 1u);
    EXPECT_DOUBLE_EQ(roof.m_first[0].Results[0].group.relF, 0.4);
    EXPECT_NEAR(roof.m_first[0].Loads.cases[0].vwDeg[1], 30, 1e-9);
    EXPECT_DOUBLE_EQ(roof.m_first[1].Results[0].group.relF, 0.7);  // no "First_1": untouched
    EXPECT_LE(roof.m_kehlb[0].Results.size(), static_cast<std::size_t>(CBasis::kMaxLoadCases) + 1);
    EXPECT_NEAR(roof.m_kehlb[0].Loads.cases[2].vwDeg[5], 90, 1e-9);
}

TEST_F(RoofData, RoofWithoutDetailsAsksForThem) {
    CDach roof;
    roof.m_first.clear();
    roof.m_kehlb.clear();
    roof.m_auskl.clear();
    roof.m_fuss.clear();
    roof.WriteData(doc);
    roof.SetDocument(doc);
    CPlauCtrlV2 list;
    EXPECT_FALSE(roof.CheckPlausibility(&list, 0));
    // One message for the whole roof, not one for each empty kind.
    ASSERT_EQ(list.GetMessageCount(), 1);
    const CPlauCtrlV2::CMessage m = list.GetMessage(0);
    // The expected text is taken from the roof's own messages, so a change of wording does not
    // break the test while a different message number does.
    EXPECT_EQ(m.strText, roof.GetMessage(197));
    EXPECT_EQ(m.nTab, 1);
    EXPECT_TRUE(m.bSendCommand);
}

TEST_F(RoofData, OnlyTheFirstFindingOfAKindPointsAtItsInput) {
    CDach roof;
    LoadedDefaults(roof);
    // The default collar joint has findings of its own, as its 12 mm bolts need thicker straps;
    // they would mix with those of the notch.
    roof.m_kehlb.clear();
    // push_back may be given an element of the same vector: the library guarantees a proper copy
    // even when the storage moves.
    roof.m_auskl.push_back(roof.m_auskl[0]);
    roof.m_auskl[1].Name = "Ausklinkung 2";
    // Two faults in one detail, width and height, so that the list has a second finding of the
    // same kind.
    roof.m_auskl[1].Bauteile[0].b = 0.0;
    roof.m_auskl[1].Bauteile[0].h = 0.0;
    roof.WriteData(doc);
    roof.SetDocument(doc);
    CPlauCtrlV2 list;
    EXPECT_FALSE(roof.CheckPlausibility(&list, 0));
    ASSERT_GE(list.GetMessageCount(), 2);
    // The check makes the faulty detail current, since the page shows one support at a time and
    // the jump to the input must land on the right one.
    EXPECT_EQ(roof.IAk, 1);
    // named as the calculation's check names the detail and the cell
    const std::string prefix = "Fehler: Ausklinkung 2 (Auskl_1): ";
    const CPlauCtrlV2::CMessage first = list.GetMessage(0), second = list.GetMessage(1);
    EXPECT_EQ(first.strText, prefix + roof.GetMessage(29) + " (Sparren, Breite)");
    // The first finding names the page and the cell to go to; the next one gets the tab -1 and is
    // text only.
    EXPECT_EQ(first.nTab, 4);
    EXPECT_EQ(first.nCol, 1);
    EXPECT_EQ(second.nTab, -1);  // the page shows one support at a time
    // rfind with position 0 tests whether the text starts with the prefix. Holding for the whole
    // list, it also shows that the sound first support raises nothing.
    for (int i = 0; i < list.GetMessageCount(); ++i)
        EXPECT_EQ(list.GetMessage(i).strText.rfind(prefix, 0), 0u) << list.GetMessage(i).strText;
}

// Notes do not count: the loaded defaults (the collar beam's second group with the smallest
// fitted bolt, the default 12 mm ones need thicker straps) with a rafter foot lifted off.
TEST_F(RoofData, NotesAloneLetTheCheckPass) {
    CDach roof;
    roof.SetCode(2, 0);
    roof.FillMoistureList();
    LoadedDefaults(roof);
    roof.m_kehlb[0].Gruppen[1].m_nDiameter = 0;
    // Replaces the -5 of the loaded defaults. This lifting force is the source of the single
    // warning expected below.
    roof.m_fuss[0].Loads.cases[1].N_Fu = 0.5;
    roof.WriteData(doc);
    roof.SetDocument(doc);
    CPlauCtrlV2 list;
    const BOOL ok = roof.CheckPlausibility(&list, 0);
    std::string all;
    // Gathered before the checks, so that a failure prints the messages that caused it.
    for (int i = 0; i < list.GetMessageCount(); ++i) all += list.GetMessage(i).strText + "\n";
    EXPECT_TRUE(ok) << all;
    EXPECT_EQ(list.GetErrorCount(), 0) << all;
    // Checked as well as the missing errors: without it the test would pass with an empty list and
    // prove nothing about notes.
    EXPECT_EQ(list.GetWarningCount(), 1) << all;
}

// Every detail gets a check of its own: a ridge point whose element lacks the strap is checked
// as one on a purlin, whatever the ridge point before it had.
TEST_F(RoofData, EachDetailIsCheckedOnItsOwn) {
    CDach roof;
    LoadedDefaults(roof);
    roof.m_kehlb.clear();
    roof.m_auskl.clear();
    roof.m_fuss.clear();
    roof.m_first[0].Bauteile[2].Exist = 1;
    // Copied while the strap is still there; the second ridge point then differs by its name, its
    // notch depth and, in the document, the missing strap element.
    roof.m_first.push_back(roof.m_first[0]);
    roof.m_first[1].Name = "First 2";
    // A zero notch depth is a finding for a ridge point on a purlin. If the strap of the first
    // ridge point were carried over to the second, this finding would be absent.
    roof.m_first[1].Ausklink[0] = 0.0;
    roof.WriteData(doc);
    // Removed from the document and not from the roof: the check works on the written elements,
    // and WriteData would store the strap again.
    ZVDOM_DeleteElement(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(Input(), "First_1"), "Firstlasche"));
    roof.SetDocument(doc);
    CPlauCtrlV2 list;
    roof.CheckPlausibility(&list, 0);
    int notch = 0;
    // The comparison yields 0 or 1, so the sum counts the messages that start with this text.
    for (int i = 0; i < list.GetMessageCount(); ++i)
        notch +=
            list.GetMessage(i).strText.rfind("Fehler: First 2 (First_1): " + roof.GetMessage(29), 0) == 0;
    EXPECT_EQ(notch, 1);
    EXPECT_EQ(roof.IFi, 1);
}

// A detail is checked as the kind its element makes it, as the calculation takes it: one
// whose identity keys are missing or name another kind is not passed unchecked, and the check
// leaves the keys as they were.
TEST_F(RoofData, DetailsWithoutTheirKindKeysAreCheckedAsTheirKind) {
    struct Case {
        const char* what;
        void (*damage)(ZVHANDLE);
    } const cases[] = {
        {"no kind code", [](ZVHANDLE e) { ZVDOM_DeleteAttr(e, "calc"); }},
        {"another kind's code", [](ZVHANDLE e) { ZVDOM_SetInt(e, "calc", 4); }},
        {"no program", [](ZVHANDLE e) { ZVDOM_DeleteAttr(e, "progname"); }},
        {"another module", [](ZVHANDLE e) { ZVDOM_SetString(e, "modulename", "H1"); }},
    };
    // The passes share one document. Each writes a whole roof over what the previous one damaged
    // before it damages its own key.
    for (const Case& c : cases) {
        CDach roof;
        LoadedDefaults(roof);
        roof.m_kehlb.clear();
        roof.m_auskl.clear();
        roof.m_fuss.clear();
        roof.WriteData(doc);
        const ZVHANDLE ridge = ZVDOM_FindFirstChild(Input(), "First_0");
        // A missing rafter is a certain error. A check that passes would therefore mean that the
        // detail was skipped because of its damaged key.
        ZVDOM_DeleteElement(ZVDOM_FindFirstChild(ridge, "Sparren_links"));
        c.damage(ridge);
        // Taken after the damage, as the damaged state is what must survive the check. Existence
        // is kept apart from the value, so that a key the check adds is noticed even if it reads
        // the same.
        const bool hadCalc = ZVDOM_DoesAttributeExist(ridge, "calc") != 0;
        const std::int64_t calc = ZVDOM_GetInt(ridge, "calc");
        const std::string program = ZVDOM_GetString(ridge, "progname");
        const std::string module = ZVDOM_GetString(ridge, "modulename");
        roof.SetDocument(doc);
        CPlauCtrlV2 list;
        EXPECT_FALSE(roof.CheckPlausibility(&list, 0)) << c.what;
        EXPECT_GT(list.GetErrorCount(), 0) << c.what;
        EXPECT_EQ(ZVDOM_DoesAttributeExist(ridge, "calc") != 0, hadCalc) << c.what;
        EXPECT_EQ(ZVDOM_GetInt(ridge, "calc"), calc) << c.what;
        EXPECT_EQ(ZVDOM_GetString(ridge, "progname"), program) << c.what;
        EXPECT_EQ(ZVDOM_GetString(ridge, "modulename"), module) << c.what;
    }
}

namespace {

// An older roof: one detail of each kind in "input" itself, its settings in "anschluss".
struct OlderRoof {
    // Art tells which details the roof has, one bit for each: 31 = 16 + 8 + 4 + 2 + 1 gives all
    // five, counting two collar joints, and 17 = 16 + 1 gives two.
    explicit OlderRoof(ZVHANDLE root, int art) {
        input = ZVDOM_AddChildElement(root, "input");
        ZVDOM_SetInt(input, "Norm", 2);
        anschluss = ZVDOM_AddChildElement(input, "anschluss");
        ZVDOM_SetInt(anschluss, "Art", art);
        ZVDOM_SetInt(anschluss, "Nachweis", 1);
        ZVDOM_SetString(anschluss, "Feuchte", "Nutzungsklasse 1");
    }
    // Adds one timber member directly under input, where the older layout keeps the members of all
    // details side by side, told apart by name alone.
    void Member(const char* name, double b, double h) const {
        const ZVHANDLE e = ZVDOM_AddChildElement(input, name);
        ZVDOM_SetInt(e, "Exist", 1);
        ZVDOM_SetDouble(e, "b", b);
        ZVDOM_SetDouble(e, "h", h);
        ZVDOM_SetString(e, "Mat", "NH C 24");
    }
    ZVHANDLE input = 0, anschluss = 0;
};

}  // namespace

// The older layout has no element per detail: suffixes on the keys say where a value belongs.
// ReadData has to share them out among five details, and each value below differs from its
// neighbours where a mix-up is likely.
TEST_F(RoofData, OlderRoofsKeepEveryDetail) {
    OlderRoof old(root, 31);
    // The suffixes do not follow one scheme. Teile2 and AnteilGK1 both belong to the second collar
    // joint, as the checks on it show.
    for (const auto& [key, value] : {std::pair<const char*, double>{"AnteilGFi", 0.2},
                                     {"AnteilGA", 0.3},
                                     {"Ausklink", 3},
                                     {"Teile2", 1},
                                     {"AnteilGK1", 0.4},
                                     {"BemAufFi", 2},
                                     {"BemAufKS", 1},
                                     {"BemAufKK", 2}})
        ZVDOM_SetDouble(old.anschluss, key, value);
    // The widths 9, 11, 12, 13 and 14 are all different, so a rafter given to the wrong detail
    // would be seen.
    old.Member("Sparren_links", 9, 18);
    old.Member("Sparren_Kehl1", 11, 20);
    old.Member("Sparren_Kehl2", 12, 20);
    old.Member("Sparren_Auskl", 13, 20);
    old.Member("Sparren_Fuss", 14, 20);
    const ZVHANDLE cleat = ZVDOM_AddChildElement(old.input, "Knagge");
    for (const auto& [key, value] :
         {std::pair<const char*, double>{"tv", 2}, {"l", 40}, {"a1", 8}, {"a2", 20}})
        ZVDOM_SetDouble(cleat, key, value);
    for (const char* count : {"AnzahlFi", "Anzahl", "AnzahlAk", "AnzahlFu"})
        ZVDOM_SetInt(old.input, count, 1);
    // One load element serves all details. N_Kb1 and N_Kb2 must end up as N_Kb of the first and
    // the second collar joint, each in cases[1].
    const ZVHANDLE lc = ZVDOM_AddChildElement(old.input, "lasten_0");
    for (const auto& [key, value] : {std::pair<const char*, double>{"N_Fi", 1},
                                     {"N_Kb1", 2},
                                     {"N_Kb2", 3},
                                     {"KLED_Kb2", 4},
                                     {"A_A", 4},
                                     {"N_Fu", 5}})
        ZVDOM_SetDouble(lc, key, value);
    CDach roof;
    // Created before the reading so that it catches message boxes shown meanwhile; this roof must
    // convert without any.
    BoxRecorder boxes;
    roof.ReadData(doc, 2012.0);
    EXPECT_TRUE(boxes.texts.empty());
    ASSERT_EQ(roof.AnzFirst(), 1);
    ASSERT_EQ(roof.AnzKehlb(), 2);
    ASSERT_EQ(roof.AnzAuskl(), 1);
    ASSERT_EQ(roof.AnzFuss(), 1);
    const CFirst& ridge = roof.m_first[0];
    EXPECT_DOUBLE_EQ(ridge.Bauteile[0].b.GetValue(), 9);
    EXPECT_DOUBLE_EQ(ridge.AnteilG, 0.2);
    EXPECT_EQ(ridge.BemAuf, 2);
    EXPECT_DOUBLE_EQ(ridge.Loads.cases[1].N_Fi.GetValue(), 1);
    EXPECT_DOUBLE_EQ(ridge.Bauteile[3].h.GetValue(), 24);  // no ridge purlin before 2015.03
    const CKehlb &first = roof.m_kehlb[0], &second = roof.m_kehlb[1];
    EXPECT_DOUBLE_EQ(first.Bauteile[0].b.GetValue(), 11);
    EXPECT_DOUBLE_EQ(first.Loads.cases[1].N_Kb.GetValue(), 2);
    EXPECT_DOUBLE_EQ(second.Bauteile[0].b.GetValue(), 12);
    EXPECT_DOUBLE_EQ(second.Loads.cases[1].N_Kb.GetValue(), 3);
    EXPECT_EQ(second.Loads.cases[1].KLED_Kb, 4);
    EXPECT_EQ(second.Teile, 1);
    EXPECT_DOUBLE_EQ(second.AnteilG, 0.4);
    EXPECT_EQ(second.BemAuf[1], 2);
    // Both joints come from one roof and must get different names, since names are unique over all
    // details.
    EXPECT_NE(first.Name, second.Name);
    EXPECT_DOUBLE_EQ(roof.m_auskl[0].Ausklink.GetValue(), 3);
    EXPECT_DOUBLE_EQ(roof.m_auskl[0].Loads.cases[1].A_A.GetValue(), 4);
    EXPECT_DOUBLE_EQ(roof.m_auskl[0].AnteilG, 0.3);
    const CFuss& foot = roof.m_fuss[0];
    EXPECT_TRUE(foot.Knagge);
    EXPECT_DOUBLE_EQ(foot.l.GetValue(), 40);
    EXPECT_DOUBLE_EQ(foot.Loads.cases[1].N_Fu.GetValue(), 5);
    // saved in the current layout, nothing is lost
    roof.WriteData(doc);
    CDach back;
    // The document now holds the new layout written over the old one. Reading it as 2017.01 has to
    // find the values in the detail elements.
    back.ReadData(doc, 2017.01);
    EXPECT_EQ(back.AnzKehlb(), 2);
    EXPECT_DOUBLE_EQ(back.m_kehlb[1].Loads.cases[1].N_Kb.GetValue(), 3);
    EXPECT_DOUBLE_EQ(back.m_fuss[0].a2.GetValue(), 20);
}

TEST_F(RoofData, OldestRoofsKeepTheirFastenersAsAttributes) {
    OlderRoof old(root, 17);  // a ridge point and a collar-beam joint of the second key set
    // The number after Verbind, AnzF and AnzS names the group: 1 is the ridge's, 22 and 32 are the
    // first and second group of the second collar joint.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"Verbind1", "Nägel"},
                                     {"Verbind22", "Stabdübel"},
                                     {"Verbind32", "Stabdübel"}})
        ZVDOM_SetString(old.anschluss, key, value);
    for (const auto& [key, value] : {std::pair<const char*, int>{"AnzF1", 3},
                                     {"AnzS1", 2},
                                     {"AnzF22", 2},
                                     {"AnzS22", 1},
                                     {"AnzF32", 4},
                                     {"AnzS32", 2},
                                     {"AnzF1000", 1}})
        ZVDOM_SetInt(old.anschluss, key, value);
    ZVDOM_SetInt(old.input, "Anzahl", 1);
    ZVDOM_SetInt(old.input, "AnzahlK1", 1);
    const ZVHANDLE lc = ZVDOM_AddChildElement(old.input, "lasten_0");
    ZVDOM_SetDouble(lc, "N_Fi", 1);
    // The trailing 2 marks the second key set. As this roof has no joint of the first set, the
    // value must arrive in m_kehlb[0], not at index 1.
    ZVDOM_SetDouble(lc, "Qk_Kb2", 2);
    old.Member("Sparren_Kehl2", 10, 20);
    old.Member("Kehlbalken2", 10, 16);
    old.Member("KBLaschen2", 6, 16);
    CDach roof;
    {
        // The block ends the recording with the reading, so the later checks run without it.
        BoxRecorder boxes;
        roof.ReadData(doc, 3.5);
        // the ridge point's nails: the nail series changed with 2012
        ASSERT_EQ(boxes.texts.size(), 1u);
        // One box for the nails of the ridge; the dowels of the collar joint cause none.
        EXPECT_NE(boxes.texts[0].find("Nagelreihe"), std::string::npos);
    }
    ASSERT_EQ(roof.AnzFirst(), 1);
    ASSERT_EQ(roof.AnzKehlb(), 1);
    EXPECT_EQ(roof.AnzAuskl() + roof.AnzFuss(), 0);
    EXPECT_EQ(roof.m_first[0].Gruppe.KindText(), "Nägel");
    EXPECT_EQ(roof.m_first[0].Gruppe.AnzF, 3);
    EXPECT_EQ(roof.m_first[0].Gruppe.AnzS, 2);
    const CKehlb& collar = roof.m_kehlb[0];
    EXPECT_EQ(collar.Gruppen[0].KindText(), "Stabdübel");
    EXPECT_EQ(collar.Gruppen[1].AnzF, 4);
    EXPECT_DOUBLE_EQ(collar.Loads.cases[1].Qk_Kb.GetValue(), 2);
    EXPECT_DOUBLE_EQ(roof.m_first[0].Loads.cases[1].N_Fi.GetValue(), 1);
}

// A roof before 2013.12 held the standard rafter-purlin anchor whatever its input said; later
// roofs keep their own choice, and the anchor's result is read with the detail's results.
TEST_F(RoofData, AnchoringsByVersionAndTheirResults) {
    CDach roof;
    roof.m_auskl[0].Anker.choice.Art = "Schrauben";
    roof.m_auskl[0].Anker.choice.Typ = "8 mm";
    roof.m_auskl[0].Anker.choice.nach = true;
    roof.WriteData(doc);
    const ZVHANDLE detail = ZVDOM_FindFirstChild(Input(), "Auskl_0");
    // The two versions take this differently: read as 2017.01 the anchor stays verified, read as
    // 2013.11 nach is false.
    ZVDOM_SetInt(detail, "rechneAnker", 0);
    CDach current, older;
    // Both roofs read the same document, so what differs between them is due to the version alone.
    // 2013.11 lies just below the limit of 2013.12.
    current.ReadData(doc, 2017.01);
    older.ReadData(doc, 2013.11);
    EXPECT_EQ(current.m_auskl[0].Anker.choice.Art, "Schrauben");
    EXPECT_TRUE(current.m_auskl[0].Anker.choice.nach);
    EXPECT_EQ(older.m_auskl[0].Anker.choice.Art, "Sparrenpfettenanker");
    EXPECT_EQ(older.m_auskl[0].Anker.choice.Typ, "SPF170");
    EXPECT_FALSE(older.m_auskl[0].Anker.choice.nach);
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    const ZVHANDLE notch = ZVDOM_AddChildElement(result, "Auskl_0");
    ZVDOM_SetInt(notch, "v70", 0);
    // The anchor's result stands beside the load cases, once for the detail, and is read into the
    // anchor choice itself.
    ZVDOM_SetInt(ZVDOM_AddChildElement(notch, "Anker"), "Anz1", 4);
    ZVDOM_SetDouble(ZVDOM_AddChildElement(notch, "LF_0"), "v38", 0.6);
    current.ReadResults(doc);
    EXPECT_EQ(current.m_auskl[0].Anker.choice.Anz1, 4);
    EXPECT_DOUBLE_EQ(current.m_auskl[0].Results[0].v38, 0.6);
}

// The middle purlin read back keeps its category and its grade: a steel purlin its steel grade,
// a timber purlin its timber; a grade the code lacks stays as stored (never the list's first,
// never a timber for a steel), for the input check to refuse by name.
TEST_F(RoofData, AMiddlePurlinKeepsTheGradeOfItsCategory) {
    CDach roof;
    roof.SetCode(2, 0);
    const struct {
        const char* what;
        int kat;
        const char* stored;
        std::string expected;
    } cases[] = {
        {"steel S355", 1, "S355", "S355"},
        {"a steel grade the code lacks", 1, "Stahl St52", "Stahl St52"},
        {"glulam", 0, "GL 28 h", "GL 28 h"},
        {"a timber the code lacks", 0, "Eiche X", "Eiche X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the purlin in each pass; otherwise the profile of a steel case would still be
        // there when a timber case follows.
        roof.m_auskl[0].SetDefaults();
        roof.PrepareAuskl(0);
        CBauteil& purlin = roof.m_auskl[0].Bauteile[1];
        purlin.Kat = c.kat;
        purlin.Mat = c.stored;
        // A profile goes with steel only. For timber the name must read back empty, which the last
        // check of the loop looks at.
        if (c.kat == 1) {
            purlin.Pfami = "IPE";
            purlin.PName = "IPE 200";
        }
        CDach back;
        RoundTrip(roof, back);
        const CBauteil& read = back.m_auskl[0].Bauteile[1];
        EXPECT_EQ(read.Mat, c.expected);
        EXPECT_EQ(read.IsSteel(), c.kat == 1);
        EXPECT_EQ(read.PName, c.kat == 1 ? "IPE 200" : "");
    }
}

// The shipped template and sample of the roof are read under the keys the roof writes, and a
// roof written from them reads back the same.
TEST_F(RoofData, ShippedRoofsReadUnderTheRoofsKeys) {
    for (const char* file : {"data/Vorlagen/ZV-ZARN_H8 Vorbelegung.zvx", "examples/roof_h8.zvx"}) {
        SCOPED_TRACE(file);
        const ZVHANDLE shipped = ZVDOM_OpenDoc(SourcePath(file));
        ASSERT_NE(shipped, 0);
        CDach roof;
        // The version comes from the file, not from a constant, so that the conversions for its
        // age apply.
        roof.ReadData(shipped, ZVDOM_GetDouble(ZVDOM_GetRootElement(shipped), "version"));
        // Closed before the first assertion on the roof: a failing ASSERT leaves the function at
        // once and would keep the document open.
        ZVDOM_CloseDoc(shipped);
        ASSERT_EQ(roof.AnzFirst(), 1);
        ASSERT_EQ(roof.AnzKehlb(), 1);
        ASSERT_EQ(roof.AnzAuskl(), 1);
        ASSERT_EQ(roof.AnzFuss(), 1);
        EXPECT_EQ(roof.Norm, 2);
        EXPECT_TRUE(roof.Nachweis);
        const CFirst& ridge = roof.m_first[0];
        EXPECT_DOUBLE_EQ(ridge.Bauteile[0].b.GetValue(), 10);
        EXPECT_EQ(ridge.Bauteile[2].Exist, 1);
        EXPECT_EQ(ridge.Gruppe.AnzF, 4);
        EXPECT_EQ(ridge.BemAuf, 1);  // stored 0
        EXPECT_DOUBLE_EQ(ridge.Loads.cases[1].N_Fi.GetValue(), -1.8);
        EXPECT_EQ(ridge.Loads.cases[1].KLED_Fi, 2);
        EXPECT_DOUBLE_EQ(roof.m_kehlb[0].Loads.cases[1].Nk_Kb.GetValue(), 6.5);
        EXPECT_DOUBLE_EQ(roof.m_kehlb[0].Bauteile[1].h.GetValue(), 18);
        EXPECT_DOUBLE_EQ(roof.m_auskl[0].Ausklink.GetValue(), 4);
        EXPECT_EQ(roof.m_auskl[0].Anker.choice.Typ, "SPF170");
        EXPECT_TRUE(roof.m_auskl[0].Anker.choice.nach);  // the anchor is verified
        EXPECT_DOUBLE_EQ(roof.m_fuss[0].a2.GetValue(), 14);
        EXPECT_TRUE(roof.m_fuss[0].Knagge);
        EXPECT_DOUBLE_EQ(roof.m_fuss[0].Loads.cases[1].N_Fu.GetValue(), -14);
        // written by the roof: every detail names its kind, its program and its type
        roof.WriteData(doc);
        // The codes 1 to 4 run in the order ridge, collar, notch, foot.
        for (const auto& [name, calc] :
             {std::pair<const char*, int>{"First_0", 1}, {"Kehlb_0", 2}, {"Auskl_0", 3}, {"Fuss_0", 4}}) {
            const ZVHANDLE e = ZVDOM_FindFirstChild(Input(), name);
            EXPECT_EQ(ZVDOM_GetInt(e, "calc"), calc) << name;
            EXPECT_EQ(ZVDOM_GetString(e, "modulename"), "H8") << name;
        }
        CDach back;
        back.ReadData(doc, 2017.01);
        EXPECT_EQ(back.m_first[0].Gruppe.AnzF, 4);
        EXPECT_DOUBLE_EQ(back.m_fuss[0].a2.GetValue(), 14);
        EXPECT_DOUBLE_EQ(back.m_kehlb[0].Loads.cases[1].Nk_Kb.GetValue(), 6.5);
    }
}

// ---- what the roof pages change ----

TEST_F(RoofData, AddingCopiesTheCurrentDetailUnderTheNameOfItsNumber) {
    CDach roof;
    LoadedDefaults(roof);
    roof.SetDetailCount(ERoofKind::Ridge, 3);
    // Only the current ridge point gets the width 12. The new one having it shows that the current
    // detail is copied and not the last of the list.
    roof.m_first[0].Bauteile[0].b = 12.0;
    roof.IFi = 0;
    roof.AddDetail(ERoofKind::Ridge);
    ASSERT_EQ(roof.AnzFirst(), 4);
    // The new detail goes to the end and becomes current: the fourth has index 3 and carries the
    // number 4 in its name.
    EXPECT_EQ(roof.IFi, 3);
    EXPECT_EQ(roof.m_first[3].Name, "Firstpunkt 4");
    EXPECT_EQ(roof.m_first[3].Bauteile[0].b.GetValue(), 12.0);
    EXPECT_EQ(roof.m_first[3].Loads.cases[1].N_Fi.GetValue(), 5.0);
    // the other kinds have patterns of their own
    const struct {
        ERoofKind kind;
        const char* name;
    } kinds[] = {{ERoofKind::Collar, "Kehlbalkenanschluss 2"},
                 {ERoofKind::Notch, "Ausklinkung 2"},
                 {ERoofKind::Foot, "Fusspunkt 2"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        roof.AddDetail(k.kind);
        EXPECT_EQ(roof.Detail(k.kind, roof.CurrentIndex(k.kind))->Name, k.name);
        // Each of these kinds had one detail, so the added one is number 2 at index 1.
        EXPECT_EQ(roof.CurrentIndex(k.kind), 1);
    }
}

TEST_F(RoofData, AKindCountedDownToNoneCanBeGivenADetailAgain) {
    CDach roof;
    LoadedDefaults(roof);
    for (const ERoofKind kind : {ERoofKind::Ridge, ERoofKind::Collar, ERoofKind::Notch, ERoofKind::Foot}) {
        SCOPED_TRACE(static_cast<int>(kind));
        roof.SetDetailCount(kind, 0);
        ASSERT_EQ(roof.DetailCount(kind), 0);
        EXPECT_EQ(roof.Detail(kind, 0), nullptr);
        // There is no current detail to copy, so the new one gets the full defaults, and the index
        // must end at 0 to be valid for the list of one.
        roof.AddDetail(kind);
        ASSERT_EQ(roof.DetailCount(kind), 1);
        EXPECT_EQ(roof.CurrentIndex(kind), 0);
    }
    // the full defaults, not an empty record
    EXPECT_EQ(roof.m_first[0].Bauteile[0].h.GetValue(), 16.0);
    EXPECT_EQ(roof.m_first[0].Gruppe.AnzF * roof.m_first[0].Gruppe.AnzS, 9);
    // AddDetail puts the number into the name even for the first detail; the constructor's name
    // has none.
    EXPECT_EQ(roof.m_first[0].Name, "Firstpunkt 1");
}

TEST_F(RoofData, DeletingTheFirstOfTwoMakesTheRemainingOneCurrentAndTheLastStays) {
    CDach roof;
    LoadedDefaults(roof);
    roof.AddDetail(ERoofKind::Foot);
    roof.m_fuss[1].Name = "zweiter";
    roof.IFu = 0;
    // The list closes up, so index 0 now means the former second detail although IFu itself has
    // not changed.
    EXPECT_TRUE(roof.DeleteCurrentDetail(ERoofKind::Foot));
    ASSERT_EQ(roof.AnzFuss(), 1);
    EXPECT_EQ(roof.IFu, 0);
    EXPECT_EQ(roof.m_fuss[0].Name, "zweiter");
    // The last detail of a kind is refused and the list stays as it is. Getting down to none goes
    // through SetDetailCount.
    EXPECT_FALSE(roof.DeleteCurrentDetail(ERoofKind::Foot));
    EXPECT_EQ(roof.AnzFuss(), 1);
    // the second of three: the first becomes current
    roof.SetDetailCount(ERoofKind::Notch, 3);
    roof.IAk = 1;
    EXPECT_TRUE(roof.DeleteCurrentDetail(ERoofKind::Notch));
    EXPECT_EQ(roof.IAk, 0);
    EXPECT_EQ(roof.AnzAuskl(), 2);
}

TEST_F(RoofData, NamesAreUniqueOverEveryKind) {
    CDach roof;
    LoadedDefaults(roof);
    roof.m_fuss[0].Name = "Traufe";
    roof.m_first[0].Name = "First";
    // The kind tells whose current detail is being named. That detail is left out of the search,
    // so keeping the old name is allowed, while the other kinds are searched in full.
    EXPECT_TRUE(roof.IsNameTaken(ERoofKind::Ridge, "Traufe"));
    EXPECT_FALSE(roof.IsNameTaken(ERoofKind::Ridge, "First"));  // its own unchanged name
    EXPECT_TRUE(roof.IsNameTaken(ERoofKind::Foot, "First"));
    EXPECT_FALSE(roof.IsNameTaken(ERoofKind::Ridge, "traufe"));  // compared case-sensitively
}

TEST_F(RoofData, CountsOfTheModeDialog) {
    CDach roof;
    LoadedDefaults(roof);
    roof.m_kehlb[0].Name = "erster";
    // Growing keeps the details that are there and appends new ones, which bear the constructor's
    // name without a number.
    roof.SetDetailCount(ERoofKind::Collar, 3);
    ASSERT_EQ(roof.AnzKehlb(), 3);
    EXPECT_EQ(roof.m_kehlb[0].Name, "erster");
    EXPECT_EQ(roof.m_kehlb[2].Name, "Kehlbalkenanschluss");  // as the constructor names it
    roof.IKb = 2;
    // Shrinking to one leaves the index 2 beyond the list, so it has to be reset along with the
    // count.
    roof.SetDetailCount(ERoofKind::Collar, 1);
    EXPECT_EQ(roof.AnzKehlb(), 1);
    EXPECT_EQ(roof.IKb, 0);
    roof.SetDetailCount(ERoofKind::Collar, -4);
    EXPECT_EQ(roof.AnzKehlb(), 0);
    // The same upper bound as for a count read from a document.
    roof.SetDetailCount(ERoofKind::Collar, 100000);
    EXPECT_EQ(roof.AnzKehlb(), CDach::kMaxDetails);
}

TEST_F(RoofData, PickingAKindSwitchesItOffAndOnWithItsFullDefaults) {
    CDach roof;
    LoadedDefaults(roof);
    roof.SetDetailCount(ERoofKind::Ridge, 3);
    // With details present a pick removes them all; with none it creates one. Three ridge points
    // therefore come back as a single one with default values, and the earlier input is gone.
    roof.OnGraphicPick(11);
    EXPECT_EQ(roof.AnzFirst(), 0);
    roof.OnGraphicPick(11);
    ASSERT_EQ(roof.AnzFirst(), 1);
    EXPECT_EQ(roof.m_first[0].Gruppe.AnzF * roof.m_first[0].Gruppe.AnzS, 9);
    EXPECT_EQ(roof.m_first[0].Bauteile[0].WinkG.GetValue(), 35.0);
    // Two picks for each id switch the kind off and on again, which leaves one detail in each of
    // the three kinds.
    for (const int id : {12, 13, 14}) {
        roof.OnGraphicPick(id);
        roof.OnGraphicPick(id);
    }
    EXPECT_EQ(roof.AnzKehlb() + roof.AnzAuskl() + roof.AnzFuss(), 3);
    roof.OnGraphicPick(15);  // no kind of its own: nothing
    EXPECT_EQ(roof.AnzFirst() + roof.AnzKehlb() + roof.AnzAuskl() + roof.AnzFuss(), 4);
}

TEST_F(RoofData, DesignPreparesEachGroupByItsTask) {
    CDach roof;
    LoadedDefaults(roof);
    CVerbind& ridge = roof.m_first[0].Gruppe;
    roof.m_first[0].BemAuf = 1;
    roof.m_kehlb[0].BemAuf = {2, 0};
    roof.m_kehlb[0].Gruppen[0].m_nDiameter = 2;
    // The task of a group decides what is reset: the ridge with task 1 starts from a single
    // fastener, the collar's first group with task 2 from the first entry of the diameter list,
    // index 0 instead of 2.
    roof.PrepareForDesign();
    EXPECT_EQ(ridge.Anz, 1);
    EXPECT_EQ(ridge.AnzF, 1);
    EXPECT_EQ(ridge.AnzS, 1);
    EXPECT_EQ(roof.m_kehlb[0].Gruppen[0].m_nDiameter, 0);
    EXPECT_EQ(roof.m_fuss[0].Gruppe.Anz, 1);
    // spacings at their minimum
    const CVerbind& g1 = roof.m_kehlb[0].Gruppen[1];
    // Holds for the collar's second group as well, although its task is 0: the spacings go to
    // their minimum independently of the task.
    EXPECT_EQ(g1.aup.GetValue(), g1.min_aup.GetValue());
}

TEST_F(RoofData, CurrentIndexesBeyondTheirListsGoBackToTheFirst) {
    CDach roof;
    LoadedDefaults(roof);
    roof.IFi = 5;
    roof.IKb = -1;
    // Each list has one detail, so 1 is the nearest index that is already too high; 5 and -1 cover
    // the far end and the negative side.
    roof.IAk = 1;
    roof.BoundCurrentIndexes();
    EXPECT_EQ(roof.IFi + roof.IKb + roof.IAk + roof.IFu, 0);
}

TEST_F(RoofData, ResultTreeOffersTheLoadCasesWithValuesOfTheirKind) {
    CDach roof;
    LoadedDefaults(roof);
    // The name contains words that the tree uses for its own entries. The load case must therefore
    // come from the item's field and not be worked out from the path.
    roof.m_first[0].Name = "Lastfall 7 Ergebnisse";
    CDaLoad unloaded;
    unloaded.Avl_Fi = 3.0;  // not one of the two values the tree looks at
    roof.m_first[0].Loads.cases.push_back(unloaded);
    // The load list is now: extreme slot, loaded case, case without the values looked at, copy of
    // the loaded case. The tree skips case 2 but keeps the numbering, so the last entry is called
    // 3 and not 2.
    roof.m_first[0].Loads.cases.push_back(roof.m_first[0].Loads.cases[1]);
    const std::vector<CDach::SResultItem> items = roof.ResultItems();
    std::vector<std::string> ridge;
    // The number -1 marks the entry of the detail itself and 0 the extreme results; from 1 on it
    // is the load case.
    for (const CDach::SResultItem& item : items)
        if (item.kind == 1) ridge.push_back(item.path + "|" + std::to_string(item.loadCase));
    const std::vector<std::string> expected = {
        "Ergebnisse\\Lastfall 7 Ergebnisse|-1", "Ergebnisse\\Lastfall 7 Ergebnisse\\Extremale Ergebnisse|0",
        "Ergebnisse\\Lastfall 7 Ergebnisse\\Lastfall 1|1", "Ergebnisse\\Lastfall 7 Ergebnisse\\Lastfall 3|3"};
    EXPECT_EQ(ridge, expected);
    EXPECT_EQ(items.front().kind, 0);
    // One entry for the root, four for the ridge point, and three for each of the other kinds: the
    // detail, its extreme results and its one load case, 14 in all.
    EXPECT_EQ(items.size(), 1 + 4 + 3 * 3u);
}

TEST_F(RoofData, ResultTextOfTheRafterFootLeavesTheNotchOutWithoutItsDepth) {
    CDach roof;
    LoadedDefaults(roof);
    CFuss& foot = roof.m_fuss[0];
    foot.Results.assign(2, {});
    // The notch line shows v52 divided by tv: 0.6 / 2.0 = 0.300. With tv at 0 the division would
    // give inf, so the line has to be left out.
    foot.Results[1].v52 = 0.6;
    foot.Results[1].v64 = 0.25;
    foot.ho = 0.0;
    struct Case {
        double tv;
        bool nachweis;
        const char* has;     // a line the text holds; "" none
        const char* hasNot;  // a text it must not hold
    };
    const Case cases[] = {
        {0.0, true, "Sparren infolge N+M: 0.250 \r\n", "Knagge Ausklinkung"},
        {2.0, true, "Knagge Ausklinkung: 0.300 \r\n", ": inf"},
        {2.0, false, "Knagge infolge N+M: 0.000 \r\n", "Bolzen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tv);
        foot.tv = c.tv;
        roof.Nachweis = c.nachweis;
        const std::string text = roof.ResultText(4, 1);
        EXPECT_EQ(text.rfind("Ergebnisse " + foot.Name + ": \r\n\r\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.has), std::string::npos) << text;
        // Every row needs a real text here: an empty one is found at position 0 of any string and
        // would make this fail.
        EXPECT_EQ(text.find(c.hasNot), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
}

TEST_F(RoofData, ResultTextOfALoadCaseWithoutItsResultSetSaysSo) {
    CDach roof;
    LoadedDefaults(roof);
    // Leaves the extreme slot alone, so load case 3 has no result set. The text must say so
    // instead of reading beyond the list.
    roof.m_kehlb[0].Results.assign(1, {});
    EXPECT_NE(roof.ResultText(-2, 0).find("Auslastungen: \r\n"), std::string::npos);
    const std::string missing = roof.ResultText(-2, 3);
    EXPECT_NE(missing.find("keine Ergebnisse"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("Auslastungen"), std::string::npos) << missing;
    // The collar joint's results are asked for under -2; the plain 2 gives an empty text.
    EXPECT_EQ(roof.ResultText(2, 0), "");  // a kind the page does not show
    // the overview names every detail in kind order
    const std::string all = roof.ResultText(0, 0);
    EXPECT_NE(all.find("- Firstpunkt\r\n- Kehlbalkenanschluss\r\n- Ausklinkung\r\n"), std::string::npos)
        << all;
}

TEST_F(RoofData, AnchorUtilisationShowsOnlyWithTheExtremeResults) {
    CDach roof;
    LoadedDefaults(roof);
    CAuskl& notch = roof.m_auskl[0];
    notch.Results.assign(2, {});
    notch.Anker.choice.nach = true;
    notch.Anker.choice.rRdv = 0.5;
    notch.Anker.choice.rRd[3] = 0.7;
    notch.Results[0].querzug.rel_R90d_N = 0.9;
    roof.Nachweis = true;
    // The line shows the largest of the anchor's 0.5 and 0.7 and the 0.9 from tension
    // perpendicular to the grain, here 0.9.
    EXPECT_NE(roof.ResultText(8, 0).find("Auslastung Verankerung: 0.900 \r\n"), std::string::npos);
    // The anchor's values belong to the detail and not to a load case, so the text for load case 1
    // has no such line.
    EXPECT_EQ(roof.ResultText(8, 1).find("Auslastung Verankerung"), std::string::npos);
    // above 1 the tension perpendicular to the grain is not looked at
    notch.Anker.choice.rRd[3] = 1.2;
    EXPECT_NE(roof.ResultText(8, 0).find("Auslastung Verankerung: 1.200 \r\n"), std::string::npos);
}
