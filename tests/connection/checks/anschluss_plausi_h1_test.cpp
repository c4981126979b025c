/*
 * Exercises the plausibility check of hanger connections by deviating from a sound default spec
 * and comparing the messages that come back. A spec is changed first, then turned into a document,
 * then in some cases edited as raw attributes, and only then checked. The table-driven tests count
 * one message at a given page, grid, item and column and tolerate others beside it, so a row pins
 * the finding it names and not the whole list. The return value is tested apart from the list: a
 * note or a message left from before makes it false too, and a missing element makes it false with
 * no message at all.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "platform/win/format.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/checks/check_fixture.h"

namespace {

// Gives the tests one way to go from a spec to an outcome. Document, check object and message list
// are new in each run, so no finding can carry over from one case to the next.
class HangerCheck : public CheckTest {
protected:
    // With loads left at 0 the input handle also serves as the source of the loads. The edit
    // callback gets the finished document before the check sees it, which lets a test store values
    // that the spec would not produce.
    Outcome Run(const HangerSpec& s, BOOL withLoads = TRUE, ZVHANDLE loads = 0,
                const std::function<void(ZVHANDLE input)>& edit = {}) {
        HangerDocument doc(s);
        // An empty std::function throws when called, so the default argument has to be tested for
        // first.
        if (edit) edit(doc.input);
        Outcome o;
        CAnschlussPlausi check;
        o.ok = check.Check(doc.input, loads != 0 ? loads : doc.input, &o.messages, withLoads);
        return o;
    }
};

using check_rows::E;
using check_rows::N;

// Baseline for the whole suite: the unchanged spec passes with an empty list, so a finding in
// another test comes from that test's own change.
TEST_F(HangerCheck, SoundSampleHasNoFinding) {
    const Outcome o = Run(HangerSpec{});
    EXPECT_TRUE(o.ok);
    EXPECT_TRUE(o.messages.empty()) << Describe(o.messages);
}

// "Bohrung" 2 is a hanger hung from the cross timber (what the settings page stores when
// "Querbalken vorhanden" is ticked): a stored value of its own, not out of range.
TEST_F(HangerCheck, HangerHungFromTheCrossTimberIsInRange) {
    HangerSpec s;
    s.querholz = 1;
    s.bohrung = 2;
    const Outcome o = Run(s);
    EXPECT_TRUE(o.ok) << Describe(o.messages);
    EXPECT_TRUE(o.messages.empty()) << Describe(o.messages);
    // 3 is the first value above the accepted 2, which pins the upper end of the range. Only the
    // return value is tested here, not which message is given.
    s.bohrung = 3;
    EXPECT_FALSE(Run(s).ok);
}

using Row = check_rows::Row<HangerSpec>;

// One case per row of the hanger's check table and per target it can name.
TEST_F(HangerCheck, EveryRowFires) {
    // A row holds a label, a change to the default spec and the messages expected. An expected
    // message reads as table number, error (E) or note (N), page, grid, item and column. On page 2
    // the rows show the grids as 0 beam, 1 post, 2 cross timber, 3 fasteners, 4 strap, 5 pressure
    // plate and 6 weld; the load grid is 7 on page 3.
    const Row rows[] = {
        {"4 beam width", [](HangerSpec& s) { s.beam.b = 0; }, {{29, E, 2, 0, 4, 1}}},
        {"4 beam height", [](HangerSpec& s) { s.beam.h = 0; }, {{29, E, 2, 0, 6, 1}}},
        {"5 post width", [](HangerSpec& s) { s.post.b = 0; }, {{29, E, 2, 1, 4, 1}}},
        {"5 post height", [](HangerSpec& s) { s.post.h = 0; }, {{29, E, 2, 1, 6, 1}}},
        {"6 strap",
         [](HangerSpec& s) { s.strapB = s.strapH = 0; },
         {{29, E, 2, 4, 4, 1}, {29, E, 2, 4, 6, 1}}},
        {"7 pressure plate",
         [](HangerSpec& s) { s.plateB = s.plateH = s.plateL = 0; },
         {{29, E, 2, 5, 4, 1}, {29, E, 2, 5, 6, 1}, {29, E, 2, 5, 13, 1}}},
        {"8 weld length", [](HangerSpec& s) { s.al = 0; }, {{29, E, 2, 6, 16, 1}}},
        {"9 cross timber",
         [](HangerSpec& s) {
             // The cross timber is switched on along with its zero sides, so that the row does not
             // lean on the spec's default for it.
             s.querholz = 1;
             s.cross.b = s.cross.h = 0;
         },
         {{29, E, 2, 2, 4, 1}, {29, E, 2, 2, 6, 1}}},
        {"10 counts", [](HangerSpec& s) { s.anzF = s.anzS = 0; }, {{27, E, 2, 3, 5, 1}, {27, E, 2, 3, 6, 1}}},
        {"12 strap wider than the post (Bohrung 0)",
         [](HangerSpec& s) { s.strapB = 250; },
         {{5, E, 2, 4, 6, 1}}},
        {"12 strap wider than the post (Bohrung 1)",
         [](HangerSpec& s) {
             // The bore direction decides which side of the post limits the strap. With 1 it is b,
             // 14 cm, so a strap of 150 mm is too wide; with 0 it is h, 20 cm, which is why the
             // row above needs 250 mm. The reported item moves from 6 to 4 accordingly.
             s.bohrung = 1;
             s.strapB = 150;
         },
         {{5, E, 2, 4, 4, 1}}},
        {"14 code 0 screws d 8, 3 fasteners",
         [](HangerSpec& s) {
             // Going to code 0 takes more than the number: the moisture word and the names of
             // timber and steel change with it. The other code 0 rows without connectors repeat
             // this block.
             s.norm = 0;
             s.feuchte = "trocken";
             s.beam.mat = s.post.mat = s.cross.mat = "NH S 10";
             s.strapMat = s.plateMat = "Stahl St37";
             s.kind = "Schrauben";
             s.type = "Allgemeine Schrauben";
             s.diameter = "8 mm";
             s.anzF = 3;
             // One row of three makes three fasteners in all, one short of the four that
             // OldCodeWantsFourSmallScrews shows to be enough.
             s.anzS = 1;
         },
         {{23, E, 2, 3, 5, 1}}},
        {"14 code 0 fitted bolts, 13 along the grain",
         [](HangerSpec& s) {
             s.norm = 0;
             s.feuchte = "trocken";
             s.beam.mat = s.post.mat = s.cross.mat = "NH S 10";
             s.strapMat = s.plateMat = "Stahl St37";
             s.anzF = 13;
         },
         {{21, E, 2, 3, 5, 1}}},
        {"14 code 1 one bolt",
         [](HangerSpec& s) {
             // A single fitted bolt gives two messages, error 24 here and note 26 in the row
             // labelled 19. Both rows use the same change and each looks for its own message.
             s.norm = 1;
             s.anzF = s.anzS = 1;
         },
         {{24, E, 2, 3, 5, 1}}},
        {"14 code 2 share of permanent load under NA (F)",
         [](HangerSpec& s) {
             s.nad = 3;
             // A share of 1.5 is more than the whole load. The finding goes to page 3 with grid,
             // item and column all 0.
             s.anteilG = 1.5;
         },
         {{207, E, 3, 0, 0, 0}}},
        {"15 general screws too long for the post",
         [](HangerSpec& s) {
             s.kind = "Schrauben";
             s.type = "Allgemeine Schrauben";
             s.diameter = "8 mm";
             s.post.b = 4;  // 8 mm × 6 / 10 = 4.8 cm
         },
         {{37, E, 2, 1, 4, 1}}},
        {"15 screw product in service class 3",
         [](HangerSpec& s) {
             s.kind = "Schrauben";
             s.type = "Fischer FPF-ZT ZPF";
             s.feuchte = "Nutzungsklasse 3";
         },
         {{138, E, 2, 3, 1, 1}}},
        {"15 screw product in hardwood, not predrilled",
         [](HangerSpec& s) {
             // One change, two findings: 139 at item 3 and 40 at item 1 of the fastener grid. Both
             // must appear, once each.
             s.kind = "Schrauben";
             s.type = "Spax T-Star+ Vollg. Senkk.";
             s.post.mat = "LH D 50";
             s.predrilled = 0;
         },
         {{139, E, 2, 3, 3, 1}, {40, E, 2, 3, 1, 1}}},
        {"15 Würth screws in C50",
         [](HangerSpec& s) {
             s.kind = "Schrauben";
             s.type = "Würth ASSY plus VG Senkk.";
             s.post.mat = "NH C50";
         },
         {{40, E, 2, 3, 1, 1}}},
        {"17 hardwood notes",
         [](HangerSpec& s) { s.beam.mat = s.post.mat = s.cross.mat = "LH D 30"; },
         {{42, N, 2, 0, 14, 1}, {42, N, 2, 1, 14, 1}, {42, N, 2, 2, 14, 1}}},
        {"18 bolts",
         [](HangerSpec& s) {
             // Expects a note, not an error, yet the loop below still demands a failed check for
             // this row.
             s.kind = "Bolzen";
             s.diameter = "M 16";
         },
         {{41, N, 2, 3, 0, 1}}},
        {"19 code 1 single fitted bolt",
         [](HangerSpec& s) {
             s.norm = 1;
             s.anzF = s.anzS = 1;
         },
         {{26, N, 2, 3, 5, 1}}},
        {"20 post of S 7",
         [](HangerSpec& s) {
             s.norm = 0;
             s.feuchte = "trocken";
             s.beam.mat = s.cross.mat = "NH S 10";
             // Only the post gets the lower grade while beam and cross timber keep S 10, so the
             // error has to name grid 1.
             s.post.mat = "NH S 7";
             s.strapMat = s.plateMat = "Stahl St37";
         },
         {{2, E, 2, 1, 14, 1}}},
        {"21 pressure plate too short", [](HangerSpec& s) { s.plateL = 238; }, {{19, E, 2, 5, 13, 1}}},
        {"22 beam wider than the post", [](HangerSpec& s) { s.beam.b = 16; }, {{43, E, 2, 0, 4, 1}}},
        {"22 cross timber wider than the post",
         [](HangerSpec& s) {
             // Bore direction 1 sets the cross timber's 16 cm against the post's b of 14 cm. The
             // strap of 100 mm stays inside those 14 cm, so it does not bring in the strap width
             // error as well.
             s.bohrung = 1;
             s.querholz = 1;
             s.cross.b = 16;
             s.strapB = 100;
             s.plateL = 400;
         },
         {{20, E, 2, 2, 4, 1}}},
        {"23 weld below 3 mm", [](HangerSpec& s) { s.aw = 2.5; }, {{55, E, 2, 6, 17, 1}}},
        {"23 weld of 3 mm on a 16 mm strap",
         [](HangerSpec& s) {
             // 3 mm is not below the floor tested in the row above but is refused on a strap of 16
             // mm, so the lower limit depends on the strap's thickness too. The three weld rows
             // share number and target; only the inputs tell which limit is meant.
             s.aw = 3;
             s.strapH = 16;
         },
         {{55, E, 2, 6, 17, 1}}},
        {"23 weld thicker than 0.7 t", [](HangerSpec& s) { s.aw = 11; }, {{55, E, 2, 6, 17, 1}}},
        {"24 no load case", [](HangerSpec& s) { s.loads.clear(); }, {{3, E, 3, 7, 0, 0}}},
        {"24 only empty load cases",
         [](HangerSpec& s) {
             // Load cases whose values are all zero count as none: two of them give the same
             // message as the empty list above.
             s.loads = {SHangerLoad{}, SHangerLoad{}};
         },
         {{3, E, 3, 7, 0, 0}}},
    };
    // Each row starts from a new default spec, so the order of rows does not matter. A count of
    // exactly 1 also catches a message given twice, while messages the row does not list are let
    // through. The return value must be false for the rows that expect notes as well.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        HangerSpec s;
        r.change(s);
        const Outcome o = Run(s);
        EXPECT_FALSE(o.ok);
        for (const Expected& e : r.expected)
            EXPECT_EQ(CountOf(o.messages, e), 1) << e.number << "\n" << Describe(o.messages);
    }
}

// Same scheme as EveryRowFires, for connectors. SetConnectors comes first in each change, so that
// the deviation written after it is the value that stands.
TEST_F(HangerCheck, ConnectorRowsFire) {
    const Row rows[] = {
        {"14 code 1 connectors in service class 3",
         [](HangerSpec& s) {
             SetConnectors(s, 1, "C2 ", "62 mm");
             s.feuchte = "Nutzungsklasse 3";
         },
         {{167, E, 2, 3, 0, 1}}},
        {"14 code 3 five connectors in a row, five rows",
         [](HangerSpec& s) {
             SetConnectors(s, 3, "Halb-Ringdübel ", "65 mm");
             s.anzF = s.anzS = 5;
         },
         {{84, E, 2, 3, 5, 1}, {84, E, 2, 3, 6, 1}}},
        {"16 code 0 Appel of 95 mm on a 7 mm strap",
         [](HangerSpec& s) {
             SetConnectors(s, 0, "Appel ", "95 mm");
             s.strapH = 7;
             // A weld of 3 mm stays under 0.7 × 7 = 4.9 mm, so thinning the strap to 7 mm does not
             // also break the weld's upper limit.
             s.aw = 3;
         },
         {{4, E, 2, 4, 6, 1}}},
        {"16 code 0 Appel in NH S 7",
         [](HangerSpec& s) {
             SetConnectors(s, 0, "Appel ", "95 mm");
             s.post.mat = "NH S 7";
         },
         {{40, E, 2, 3, 0, 1}}},
        {"16 code 0 Bulldog in hardwood",
         [](HangerSpec& s) {
             SetConnectors(s, 0, "Bulldog ", "62 mm");
             s.post.mat = "LH mG C";
         },
         {{40, E, 2, 3, 0, 1}}},
        {"16 code 1 connectors in hardwood",
         [](HangerSpec& s) {
             SetConnectors(s, 1, "C2 ", "62 mm");
             s.post.mat = "LH D 30";
         },
         {{40, E, 2, 3, 0, 1}}},
        {"16 code 3 connectors in hardwood",
         [](HangerSpec& s) {
             SetConnectors(s, 3, "Halb-Ringdübel ", "65 mm");
             s.post.mat = "LH D 30";
         },
         {{40, E, 2, 3, 0, 1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        HangerSpec s;
        r.change(s);
        const Outcome o = Run(s);
        EXPECT_FALSE(o.ok);
        for (const Expected& e : r.expected)
            EXPECT_EQ(CountOf(o.messages, e), 1) << e.number << "\n" << Describe(o.messages);
    }
}

TEST_F(HangerCheck, AppelNeedsItsStrapThickness) {
    // The two thicknesses lie on either side of the limit for the 95 mm connector: 7 mm is
    // refused, 8 mm is enough. Only this message is counted; the rest of the list may hold
    // anything.
    for (const auto& [strap, fires] : {std::pair<double, bool>{7, true}, std::pair<double, bool>{8, false}}) {
        SCOPED_TRACE(strap);
        HangerSpec s;
        SetConnectors(s, 0, "Appel ", "95 mm");
        s.strapH = strap;
        s.aw = 3;
        const Outcome o = Run(s);
        EXPECT_EQ(CountOf(o.messages, {4, E, 2, 4, 6, 1}), fires ? 1 : 0) << Describe(o.messages);
    }
}

TEST_F(HangerCheck, TooSmallPostForConnectorsIsNamedPerLoadedCase) {
    HangerSpec s;
    SetConnectors(s, 2, "C2 ", "117 mm");
    s.post.b = 3;
    s.post.h = 10;
    // Three load cases with an empty one in the middle: the error is given for the first and the
    // third, hence the count of 2 below, and the empty case adds nothing.
    s.loads = {SHangerLoad{0, 0, 0, 10}, SHangerLoad{}, SHangerLoad{0, 0, 0, 12}};
    const Outcome o = Run(s);
    EXPECT_EQ(CountOf(o.messages, {44, E, 2, 1, 6, 1}), 2) << Describe(o.messages);
    EXPECT_EQ(CountOf(o.messages, {44, E, 2, 1, 4, 1}), 2);
    // with the bore in the beam's axis the post's sides swap
    s.bohrung = 1;
    s.strapB = 50;
    const Outcome swapped = Run(s);
    EXPECT_EQ(CountOf(swapped.messages, {44, E, 2, 1, 4, 1}), 2) << Describe(swapped.messages);
}

// The strap hangs the beam: a support force that lifts it (A or A_q below 0) is refused per
// load case, as the loads page refuses it when typed; 0 and the other forces' signs pass.
TEST_F(HangerCheck, ASupportForceThatLiftsTheBeamIsRefused) {
    struct Case {
        const char* what;
        SHangerLoad load;
        int column;  // 0: no finding
    };
    // The column expected is the place of the offending value within the load: the fourth gives
    // column 4, the eighth column 8. The last two cases show that negative values in the first
    // three places pass, and that a support force of 0 does.
    const Case cases[] = {
        {"uplift at the post", SHangerLoad{0, 0, 0, -6.6}, 4},
        {"uplift at the cross timber", SHangerLoad{0, 0, 0, 5, 0, 0, 0, -1}, 8},
        {"a hung beam", SHangerLoad{-3, -4, -2, 6.6}, 0},
        {"no support force", SHangerLoad{1, 0, 0, 0}, 0},
    };
    // The table text takes the number of the load case, so it is filled in with 2 before
    // comparing: the load under test always stands second, behind a sound one.
    const std::string lifts = Format(Text(227).c_str(), 2);
    for (const Case& c : cases) {
        HangerSpec s;
        s.loads = {SHangerLoad{0, 0, 0, 10}, c.load};
        const Outcome o = Run(s);
        const auto found = std::count_if(o.messages.begin(), o.messages.end(), [&](const CPlausiMessages& m) {
            // the second load case: the load grid's second row
            return m.m_strText == lifts && m.m_bError && m.m_nPage == 3 && m.m_nGrid == 7 && m.m_nItem == 2 &&
                   m.m_nColumn == c.column;
        });
        EXPECT_EQ(found, c.column != 0 ? 1 : 0) << c.what << "\n" << Describe(o.messages);
        // Stricter than the row tables: in the two cases without a finding the whole check has to
        // pass, so no other message may appear there either.
        EXPECT_EQ(o.ok, c.column == 0) << c.what << "\n" << Describe(o.messages);
    }
}

TEST_F(HangerCheck, KertoRefusesOtherConnectorsThanA) {
    // The materials are set up before Run, because the check looks the post's material up by name.
    UseMaterials({{"NH C 30", "KERTO S", ""}});
    HangerSpec s;
    SetConnectors(s, 2, "C2 ", "62 mm");
    s.post.mat = "KERTO S";
    const Outcome o = Run(s);
    EXPECT_EQ(CountOf(o.messages, {78, E, 2, 3, 0, 1}), 1) << Describe(o.messages);
}

TEST_F(HangerCheck, MissingMaterialValuesFire) {
    UseMaterials({{"NH C 24", "", "fmk"}});
    HangerSpec s;
    s.querholz = 1;
    s.beam.mat = s.post.mat = s.cross.mat = "NH C 24";
    const Outcome o = Run(s);
    // The three members share one material, yet each reports the missing value at its own material
    // cell, so the messages are not merged by material name.
    for (const Expected& e :
         {Expected{28, E, 2, 0, 14, 1}, Expected{28, E, 2, 1, 14, 1}, Expected{28, E, 2, 2, 14, 1}})
        EXPECT_EQ(CountOf(o.messages, e), 1) << e.grid << "\n" << Describe(o.messages);
}

TEST_F(HangerCheck, KertoNoteNamesTheFirstMemberFound) {
    UseMaterials({{"NH C 30", "KERTO S", ""}});
    struct Case {
        const char* what;
        bool post, cross, beam;
        int grid;
    };
    // The cases take the members away in the order in which they are searched. With all three in
    // Kerto the post is named, without the post the cross timber, and the beam only when it is the
    // last one left.
    const Case cases[] = {{"post", true, true, true, 1},
                          {"cross timber", false, true, true, 2},
                          {"beam", false, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangerSpec s;
        s.querholz = 1;
        if (c.post) s.post.mat = "KERTO S";
        if (c.cross) s.cross.mat = "KERTO S";
        if (c.beam) s.beam.mat = "KERTO S";
        const Outcome o = Run(s);
        int notes = 0;
        // Counts by text alone, wherever the message points, so a second note at another member
        // would show up here. The line after the next then ties the single note to its grid.
        for (const CPlausiMessages& m : o.messages) notes += m.m_strText == Text(173);
        EXPECT_EQ(notes, 1) << Describe(o.messages);
        EXPECT_EQ(CountOf(o.messages, {173, N, 2, c.grid, 14, 1}), 1);
    }
}

TEST_F(HangerCheck, ANoteAloneFailsTheCheck) {
    HangerSpec s;
    s.beam.mat = "LH D 30";
    s.beam.b = 12;
    const Outcome o = Run(s);
    // ASSERT rather than EXPECT, because the next line reads the first element and must not run on
    // an empty list.
    ASSERT_EQ(o.messages.size(), 1u) << Describe(o.messages);
    EXPECT_EQ(o.messages[0].m_bError, 0);
    // The list holds a single note and no error, and the result is still false: a true result
    // means that nothing at all was reported, not merely that there were no errors.
    EXPECT_FALSE(o.ok);
}

TEST_F(HangerCheck, OldCodeWantsFourSmallScrews) {
    for (const auto& [count, fires] : {std::pair<int, bool>{3, true}, std::pair<int, bool>{4, false}}) {
        SCOPED_TRACE(count);
        HangerSpec s;
        s.norm = 0;
        s.feuchte = "trocken";
        s.beam.mat = s.post.mat = s.cross.mat = "NH S 10";
        s.strapMat = s.plateMat = "Stahl St37";
        s.kind = "Schrauben";
        s.type = "Allgemeine Schrauben";
        s.diameter = "8 mm";
        s.anzF = count;
        s.anzS = 1;
        const Outcome o = Run(s);
        EXPECT_EQ(CountOf(o.messages, {23, E, 2, 3, 5, 1}), fires ? 1 : 0) << Describe(o.messages);
        // Three screws are too few under message 23 alone; the other message for too few
        // fasteners, 24, must not join it, nor may it appear at four.
        EXPECT_EQ(CountOf(o.messages, {24, E, 2, 3, 5, 1}), 0);
    }
}

TEST_F(HangerCheck, ForeignPositionWithoutLoadsGetsNoLoadMessage) {
    HangerSpec s;
    s.progname = "DOZO";
    ZVDOM_SetInt(0, "x", 0);
    s.loads.clear();
    HangerDocument doc(s);
    ZVDOM_SetInt(doc.input, "calc", 10);
    // Both runs read the same document and fill a list each, so the flag is the only thing that
    // differs between them.
    CPlausiMessageList withLoads, without;
    {
        CAnschlussPlausi check;
        check.Check(doc.input, doc.input, &withLoads, TRUE);
    }
    {
        CAnschlussPlausi check;
        check.Check(doc.input, doc.input, &without, FALSE);
    }
    EXPECT_EQ(CountOf(withLoads, {3, E, 3, 7, 0, 0}), 1) << Describe(withLoads);
    EXPECT_EQ(CountOf(without, {3, E, 3, 7, 0, 0}), 0) << Describe(without);
}

TEST_F(HangerCheck, MissingElementEndsTheCheckSilently) {
    // Each name is an element left out of the document. The check then returns false with an empty
    // list, so a caller that looks only at the messages would take a broken document for a sound
    // one.
    for (const char* name : {"naht", "anschluss", "blech_0", "blech_1"}) {
        SCOPED_TRACE(name);
        HangerSpec s;
        s.without = {name};
        const Outcome o = Run(s);
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.messages.empty()) << Describe(o.messages);
    }
}

// An edit of the position's input after it is built: one attribute of one element path.
struct SAttribute {
    const char* path;  // children below the input, separated by '/'
    const char* key;   // none: no edit
    const char* text;
};

// One refused input and the message it must give. The change acts on the spec before the document
// is built, the edit on the document afterwards; a case may use either or both.
struct SRefusal {
    const char* what;
    std::function<void(HangerSpec&)> change;
    SAttribute edit;
    const char* says;  // a part of the message's text; empty: the table entry `number`
    int number;
    SPlausiTarget target;
};

// Adds two things to the base: edits by element path, and a comparison by part of the message
// text, which is needed where the text carries the offending value.
class HangerRefusal : public HangerCheck {
protected:
    static void Apply(ZVHANDLE input, const SAttribute& a) {
        if (!a.key) return;
        ZVHANDLE e = input;
        const std::string path = a.path;
        // Walks the path one name at a time. For "a/b" the first round takes "a" and goes on at 2;
        // the second finds no slash, so min turns npos into the length 3, takes "b" and ends the
        // loop with start at 4. An empty path would still make one round, with an empty name, so a
        // path has to name at least one child.
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            const ZVHANDLE child = ZVDOM_FindFirstChild(e, name);
            // Elements that do not exist yet are created on the way, so an edit can also add an
            // attribute the document never had.
            e = child != 0 ? child : ZVDOM_AddChildElement(e, name);
            start = end + 1;
        }
        // Written as text, so that "2e0" or "nan" reaches the check exactly as spelled.
        ZVDOM_SetString(e, a.key, a.text);
    }
    // Each case gives exactly one error with its text at its target.
    void Expect(const std::vector<SRefusal>& cases) {
        for (const SRefusal& c : cases) {
            SCOPED_TRACE(c.what);
            HangerSpec s;
            if (c.change) c.change(s);
            // Capturing the case by reference is fine because Run calls the edit before it returns
            // and does not keep it.
            const Outcome o = Run(s, TRUE, 0, [&c](ZVHANDLE input) { Apply(input, c.edit); });
            const std::string says = *c.says ? std::string(c.says) : Text(c.number);
            int found = 0;
            // Only errors that match both text and target are counted. One input may therefore
            // serve several cases, as the 16 rows do below, once for the post and once for the
            // strap.
            for (const CPlausiMessages& m : o.messages)
                found += m.m_strText.find(says) != std::string::npos && m.m_bError == 1 &&
                         m.m_nPage == c.target.page && m.m_nGrid == c.target.grid &&
                         m.m_nItem == c.target.item && m.m_nColumn == c.target.column;
            EXPECT_EQ(found, 1) << says << "\n" << Describe(o.messages);
        }
    }
};

// A comparison such as x < min or x > max is false for NaN, so a plain range test would let it
// through; the cases below require that it is refused like any other bad value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(HangerRefusal, ValuesTheRulesCannotTakeAreRefusedWithTheirRange) {
    // The texts are matched up to the value, so its printed form matters: 4.9e-324 is stored as
    // the smallest denormal and appears with six digits as 4.94066e-324. Load cases are numbered
    // from 1 in the text, so loads[0] is "Lastfall 1".
    Expect({
        {"denormal beam width",
         [](HangerSpec& s) { s.beam.b = 4.9e-324; },
         {},
         "Aufgehängter Balken, Breite = 4.94066e-324",
         0,
         {2, 0, 4, 1}},
        {"beam width not a number",
         [](HangerSpec& s) { s.beam.b = kNaN; },
         {},
         "Aufgehängter Balken, Breite = nan",
         0,
         {2, 0, 4, 1}},
        {"negative post height",
         [](HangerSpec& s) { s.post.h = -20; },
         {},
         "Hängesäule, Dicke = -20 liegt außerhalb des zulässigen Bereichs von 0.1 bis 1000 cm",
         0,
         {2, 1, 6, 1}},
        {"infinite strap thickness",
         [](HangerSpec& s) { s.strapH = kInf; },
         {},
         "Stahllasche, Dicke = inf",
         0,
         {2, 4, 6, 1}},
        {"strap without length",
         [](HangerSpec& s) { s.strapL = 0; },
         {},
         "Stahllasche, Länge = 0",
         0,
         {2, 4, 13, 1}},
        {"denormal plate length",
         [](HangerSpec& s) { s.plateL = 1e-320; },
         {},
         "Druckplatte, Länge",
         0,
         {2, 5, 13, 1}},
        {"weld throat not a number",
         [](HangerSpec& s) { s.aw = kNaN; },
         {},
         "Verbindungsmittel Stahl-Stahl, Schweißnaht aw = nan",
         0,
         {2, 6, 17, 1}},
        {"row spacing not a number",
         [](HangerSpec& s) { s.aus = kNaN; },
         {},
         "Verbindungsmittel Stahl-Holz, Abstände, senkr. Faser untereinander = nan",
         0,
         {2, 3, 6, 1}},
        {"load not a number",
         [](HangerSpec& s) { s.loads[0].ab = kNaN; },
         {},
         "Lastfall 1, Aufgehängter Balken, A = nan",
         0,
         {3, 7, 0, 0}},
        {"load beyond any structure",
         [](HangerSpec& s) { s.loads[0].nb = 1e9; },
         {},
         "Lastfall 1, Aufgehängter Balken, N = 1e+09 liegt außerhalb des zulässigen Bereichs von -100000 bis "
         "100000 kN bzw. kNm",
         0,
         {3, 7, 0, 0}},
        {"partial factor not a number",
         {},
         {"lastUeberlagerung/sicherheitsbeiwerte", "gamma_g_1", "nan"},
         "gamma_g_1 = nan",
         0,
         {3, 0, 0, 0}},
        {"combination factor above 1",
         {},
         {"lastUeberlagerung/sicherheitsbeiwerte/kombinationsbeiwerte", "psi0", "2"},
         "/psi0 = 2",
         0,
         {3, 0, 0, 0}},
    });
}

TEST_F(HangerRefusal, DamagedCountsChoicesAndNamesAreRefused) {
    // Counts and choices are edited in the document as text. 2147483647 is the largest 32-bit int,
    // so multiplying it by the fasteners per row before testing it would overflow. In the third
    // case it is the product that is too large, 30 × 40 = 1200, and the rows are blamed. "2e0"
    // equals 2 as a number but is not accepted as a count.
    Expect({
        {"stored count disagreeing with the layout",
         {},
         {"Gruppe", "Anz", "1000000000"},
         "",
         10,
         {2, 3, 5, 1}},
        {"rows beyond any connection", {}, {"Gruppe", "AnzS", "2147483647"}, "", 10, {2, 3, 6, 1}},
        {"rows and fasteners per row together beyond any connection",
         [](HangerSpec& s) { s.anzS = 30; },
         {"Gruppe", "AnzF", "40"},
         "",
         10,
         {2, 3, 6, 1}},
        {"count written as a number with an exponent", {}, {"Gruppe", "AnzF", "2e0"}, "", 10, {2, 3, 5, 1}},
        {"diameter choice not an index",
         {},
         {"Gruppe", "Durchm", "1e-320"},
         "\"Verbindungsmittel Stahl-Holz, Durchmesser\" = \"1e-320\"",
         0,
         {2, 3, 2, 1}},
        {"diameter choice beyond the list",
         {},
         {"Gruppe", "Durchm", "999"},
         "\"Verbindungsmittel Stahl-Holz, Durchmesser\" = \"999\"",
         0,
         {2, 3, 2, 1}},
        {"post of a material the database lacks",
         [](HangerSpec& s) { s.post.mat = "GL 99 x"; },
         {},
         "\"GL 99 x\" ist in der Materialdatei nicht vorhanden; es würde mit einem anderen Material "
         "gerechnet. (Hängesäule, Material)",
         0,
         {2, 1, 14, 1}},
        {"pressure plate of a steel the database lacks",
         [](HangerSpec& s) { s.plateMat = "S999"; },
         {},
         "\"S999\" ist in der Materialdatei nicht vorhanden; es würde mit einem anderen Material "
         "gerechnet. (Druckplatte, Material)",
         0,
         {2, 5, 14, 1}},
    });
}

// The fasteners of the straps must fit: their holes and spacings within the strap's width and
// the post's width across the rows, with the minimum edge distances there; along the grain on
// the strap's length.
TEST_F(HangerRefusal, LayoutsThatDoNotFitTheMembersAreRefused) {
    // Four rows have three gaps between them; even at 4.8 cm each these take 14.4 cm, more than
    // the post's 14 cm before any edge distance is added.
    const auto fourRowsAcross = [](HangerSpec& s) {
        s.bohrung = 1;  // across the post's b of 14 cm
        s.anzS = 4;
        s.plateL = 400;
    };
    // Six fasteners at 8 cm need 5 × 8 = 40 cm, the full length of the strap, with nothing left
    // for the ends. A loaded end distance of 35 cm leaves 5 cm of it, less than one spacing.
    Expect({
        {"16 rows in the post", [](HangerSpec& s) { s.anzS = 16; }, {}, "", 22, {2, 1, 6, 1}},
        {"16 rows in the strap", [](HangerSpec& s) { s.anzS = 16; }, {}, "", 22, {2, 4, 6, 1}},
        {"rows wider than a 30 mm strap", [](HangerSpec& s) { s.strapB = 30; }, {}, "", 22, {2, 4, 6, 1}},
        {"four rows across a post 14 cm wide", fourRowsAcross, {}, "", 22, {2, 1, 4, 1}},
        {"rows at no spacing", [](HangerSpec& s) { s.aus = 0; }, {}, "", 83, {2, 3, 6, 1}},
        {"fasteners at no spacing along", [](HangerSpec& s) { s.aup = 0; }, {}, "", 83, {2, 3, 5, 1}},
        {"six along a 40 cm strap at 8 cm", [](HangerSpec& s) { s.anzF = 6; }, {}, "", 21, {2, 4, 13, 1}},
        {"the loaded end distance beyond the strap",
         [](HangerSpec& s) { s.arp = 35; },
         {},
         "",
         21,
         {2, 4, 13, 1}},
        {"edge distances across beyond the post", [](HangerSpec& s) { s.ars = 8; }, {}, "", 22, {2, 1, 6, 1}},
    });
}

// The spacings of the straps' fasteners against EN 1995-1-1 Table 8.5 (fitted bolts as dowels,
// d = 16 mm) for the force they carry, along the post's grain (α = 0): a1 = (3 + 2|cos α|) d =
// 8.0 cm, a3,t = max(7d; 80 mm) = 11.2 cm (fasteners per row, item 5); a2 = 3d = 4.8 cm (rows,
// item 6); the edge across, what the rows leave in the post's width (h 20 cm, or b 14 cm when
// "Bohrung" is 1), a4,c = 3d = 4.8 cm (at the post's width).
TEST_F(HangerRefusal, SpacingsBelowTheMinimumAlongThePostAreRefused) {
    const char* says = "Die für den vorhandenen Kraft-Faser-Winkel erforderlichen Abstände";
    // Values such as 7.9 against 8.0 or 4.7 against 4.8 sit just below the limit and pin it
    // closely. The edge is worked out from the post: the outer rows lie 6 cm apart, so a depth of
    // 15 cm leaves (15 − 6) / 2 = 4.5 cm and a width of 14 cm leaves 4.0 cm, both under 4.8 cm.
    Expect({
        {"a1 3 cm", [](HangerSpec& s) { s.aup = 3; }, {}, says, 0, {2, 3, 5, 1}},
        {"a1 7.9 cm", [](HangerSpec& s) { s.aup = 7.9; }, {}, says, 0, {2, 3, 5, 1}},
        {"a3,t 11.1 cm", [](HangerSpec& s) { s.arp = 11.1; }, {}, says, 0, {2, 3, 5, 1}},
        {"a2 2.5 cm", [](HangerSpec& s) { s.aus = 2.5; }, {}, says, 0, {2, 3, 6, 1}},
        {"a2 4.7 cm", [](HangerSpec& s) { s.aus = 4.7; }, {}, says, 0, {2, 3, 6, 1}},
        {"edge 4.5 cm in a post 15 cm deep", [](HangerSpec& s) { s.post.h = 15; }, {}, says, 0, {2, 1, 6, 1}},
        {"edge 4.0 cm across a post 14 cm wide",
         [](HangerSpec& s) {
             s.bohrung = 1;
             s.plateL = 400;
         },
         {},
         says,
         0,
         {2, 1, 4, 1}},
    });
    // at the minima, and with the edge the rows leave wider than the stored one, nothing
    HangerSpec s;
    // Values equal to the minimum must pass, so the comparison may refuse neither equality nor a
    // difference that comes from rounding alone.
    s.aup = 8;
    s.arp = 11.2;
    s.aus = 4.8;
    // 4.6 cm is less than the 4.8 cm required, and still nothing is reported: what counts is the
    // distance left between the outer rows and the post's edge.
    s.ars = 4.6;
    const Outcome o = Run(s);
    EXPECT_TRUE(o.ok) << Describe(o.messages);
}

TEST_F(HangerCheck, AListHoldingAMessageFailsEvenASoundInput) {
    HangerDocument doc(HangerSpec{});
    // The list goes in with a message already in it. The check neither clears it nor adds to it,
    // and returns false because it is not empty, so a caller needs a new list for each check whose
    // result is to stand on its own.
    CPlausiMessageList list{CPlausiMessages(0, "before", 0, 0, 0, 0)};
    CAnschlussPlausi check;
    EXPECT_FALSE(check.Check(doc.input, doc.input, &list, TRUE));
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
