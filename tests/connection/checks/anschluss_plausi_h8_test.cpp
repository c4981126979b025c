// Every row of the roof details' input check fires on a small change of a clean detail of its
// kind, pointing at its input on the detail's page; the clean details give no message.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/connection/checks/check_fixture.h"
#include "tests/connection/checks/roof_detail_fixture.h"

using check_rows::E;
using check_rows::N;
using RoofRow = check_rows::Row<RoofDetail>;

namespace {

// A ridge point joined by a strap with nails, two rafters 8/16 at 35°.
RoofDetail RidgeWithStrap() {
    // The element name and the count key keep the defaults of RoofDetail here; the builders of the
    // collar beam, the notched support and the foot set their own.
    RoofDetail d;
    d.Set("calc", 1);
    d.Set("BemAuf", 1);
    // In the messages these members are grids 0, 1 and 2 of page 2, the strap's fasteners are grid
    // 3 and the loads grid 4. The expected positions in the ridge tests rest on this layout.
    d.members = {{"Sparren_links", 8, 16, 35}, {"Sparren_rechts", 8, 16, 35}, {"Firstlasche", 6, 14}};
    // Two by two nails, predrilled. Two across fit the strap's 14 cm, while 40 bring message 22,
    // and a total below two brings message 79.
    d.Group(81) = {81, "Nägel", "", 2, 2, 1, 0};
    d.loads = {{{"N_Fi", 5}, {"Q_Fi", 2}}};
    return d;
}

// A ridge point on a ridge purlin 20/24, both rafters notched 2 cm and held by formed parts.
RoofDetail RidgeOnPurlin() {
    RoofDetail d;
    d.Set("calc", 1);
    d.Set("BemAuf", 1);
    // Both notches need a depth when the detail is verified: a 0 at either side brings message 29,
    // at item 47 for the left and item 48 for the right.
    d.Set("Ausklink_links", 2);
    d.Set("Ausklink_rechts", 2);
    d.members = {{"Sparren_links", 8, 16, 35}, {"Sparren_rechts", 8, 16, 35}, {"Firstpfette", 20, 24}};
    // The anchors take the fixture's defaults, which are verified formed parts. A row that wants
    // another case has to name another kind in art or set nach to 0.
    d.anchors = {{"Verankerung_links"}, {"Verankerung_rechts"}};
    d.loads = {{{"N_Fi", 5}}};
    return d;
}

// A one-part collar beam 10/16 joined through straps 6/16 by dowels; a rafter 10/20 at 35°.
RoofDetail CollarOnePart() {
    RoofDetail d;
    d.element = "Kehlb_0";
    d.countKey = "Anzahl";
    d.Set("calc", 2);
    // Teile 0 is the one-part collar beam, which needs the straps in the member list. The two-part
    // rows set Teile to 1 and remove "Laschen" together, because the collar beam then lies
    // directly at the rafter.
    d.Set("Teile", 0);
    d.members = {{"Sparren_Kehl", 10, 20, 35}, {"Kehlbalken", 10, 16}, {"Laschen", 6, 16}};
    // spacings a1 8 cm and a2 6 cm, above the least of the dowels (5 d and 3 d, d ≤ 16 mm)
    d.Group(82) = {82, "Stabdübel", "", 2, 2, 1, 0, 0, 0, 6, 8};
    // Group 82 joins the straps to the rafter and group 83 joins them to the collar beam. Both
    // hold the same values, so a change of one group alone must show up at its own grid, 3 for
    // group 82 and 4 for group 83.
    d.Group(83) = {83, "Stabdübel", "", 2, 2, 1, 0, 0, 0, 6, 8};
    d.loads = {{{"N_Kb", 5}}};
    return d;
}

// A rafter 8/20 at 40° notched 2 cm over a middle purlin 20/20, not anchored.
RoofDetail NotchedSupport() {
    RoofDetail d;
    d.element = "Auskl_0";
    d.countKey = "AnzahlAk";
    d.Set("calc", 3);
    // At 40° a rafter 20 cm high may be notched by a quarter of its height, 5 cm, so the clean 2
    // cm leaves room for the rows that vary slope and depth.
    d.Set("Ausklink", 2);
    d.members = {{"Sparren_Auskl", 8, 20, 40}, {"Mittelpfette", 20, 20}};
    // With nach 0 no anchor is verified, so rows that aim at the anchor's kind, its largest number
    // or the timber under it first have to set nach to 1.
    d.Anchor("Verankerung").nach = 0;
    d.loads = {{{"A_A", 5}}};
    return d;
}

// A rafter 8/20 at 40° on a foot purlin 14/14, held by a cleat 6 cm thick and 50 cm long
// with two screws 10 cm from its end and 30 cm apart.
RoofDetail RafterFoot() {
    RoofDetail d;
    d.element = "Fuss_0";
    d.countKey = "AnzahlFu";
    d.Set("calc", 4);
    // The lengths just fill the cleat: an end distance of 10 at both ends and the 30 between the
    // screws make 50 cm. That is why a length of 49 in the rows of this kind is already refused
    // with message 76.
    for (const auto& [k, v] :
         {std::pair<const char*, double>{"tv", 0}, {"ho", 6}, {"l", 50}, {"a1", 10}, {"a2", 30}})
        d.Set(k, v);
    d.members = {{"Sparren_Fuss", 8, 20, 40}, {"Fusspfette", 14, 14}};
    d.Group(86) = {86, "Schrauben", "Allgemeine Schrauben", 2, 1, 0, 0};
    // A negative N_Fu presses the rafter onto the purlin. A positive one lifts it and brings the
    // note 74, so the sign matters for a clean detail.
    d.loads = {{{"N_Fu", -5}}};
    return d;
}

// Two changes of a detail, one after the other.
template <class First, class Second>
auto With(First first, Second second) {
    // Both changes are captured by value, as the returned lambda outlives this call. The order
    // counts where both write the same field: With(nails(81), ...) first sets norm to 3, and a
    // second change that sets it to 2 wins.
    return [=](RoofDetail& d) {
        first(d);
        second(d);
    };
}

}  // namespace

// Run checks one detail in a fresh document with a fresh checker, and ExpectRows drives it once
// per table row. Tests on the shipped files bypass Run, because they open a stored document
// instead of building one from a RoofDetail.
class RoofCheck : public CheckTest {
protected:
    Outcome Run(const RoofDetail& d, BOOL withLoads = TRUE) {
        // The document has to live until Check returns, since the check reads the detail through
        // the handle doc.detail. The messages are collected in the outcome, which is what leaves
        // this function.
        RoofDocument doc(d);
        Outcome out;
        // A new checker for each call keeps the groups and lists filled by one detail from
        // reaching the next one.
        CAnschlussPlausi check;
        out.ok = check.Check(doc.detail, doc.detail, &out.messages, withLoads);
        return out;
    }
    // Each row's change of its clean detail gives exactly its messages, and no other error.
    void ExpectRows(const RoofDetail& clean, const std::vector<RoofRow>& rows) {
        // Rows are independent of each other: a failing one is reported under its name by the
        // trace, and the loop goes on with the next.
        for (const RoofRow& row : rows) {
            SCOPED_TRACE(row.what);
            // The change works on a copy. Without it the changes would pile up and a later row
            // would also get the messages of the rows before it.
            RoofDetail d = clean;
            row.change(d);
            const Outcome out = Run(d);
            for (const Expected& e : row.expected) {
                // The same message may be expected more than once at one place, so the wanted
                // number is counted from the list itself. Straps without width, for example, list
                // message 44 at page 3, grid 2, item 4 twice, once for each group that runs
                // through them, and CountOf must then give 2.
                const int wanted = static_cast<int>(
                    std::count_if(row.expected.begin(), row.expected.end(), [&](const Expected& x) {
                        return x.number == e.number && x.grid == e.grid && x.item == e.item &&
                               x.column == e.column && x.page == e.page;
                    }));
                EXPECT_EQ(CountOf(out.messages, e), wanted) << e.number << " at " << e.page << "/" << e.grid
                                                            << "/" << e.item << "/" << e.column << "\n"
                                                            << Describe(out.messages);
            }
            // The counts above prove that the expected messages are there; the equal size proves
            // that there is no further one. Both together make the comparison exact without fixing
            // the order of the messages.
            EXPECT_EQ(out.messages.size(), row.expected.size()) << Describe(out.messages);
            // For a single detail the answer is TRUE just when the list is empty. A note alone,
            // such as 173 for KERTO, therefore also gives FALSE.
            EXPECT_EQ(out.ok, out.messages.empty() ? TRUE : FALSE);
        }
    }
};

TEST_F(RoofCheck, CleanDetailsGiveNoMessage) {
    // This test is the ground for the row tables: if a builder already gave a message, each row
    // made from it would fail on that extra message instead of on its own change.
    const std::pair<const char*, RoofDetail> clean[] = {
        {"ridge with strap", RidgeWithStrap()}, {"ridge on purlin", RidgeOnPurlin()},
        {"collar beam", CollarOnePart()},       {"notched support", NotchedSupport()},
        {"rafter foot", RafterFoot()},
    };
    for (const auto& [what, d] : clean) {
        SCOPED_TRACE(what);
        const Outcome out = Run(d);
        EXPECT_TRUE(out.messages.empty()) << Describe(out.messages);
        EXPECT_EQ(out.ok, TRUE);
    }
}

// The shipped sample and default roof as they stand: every detail names its kind, program and
// type, so the check reaches it, and none gives an error. The one note is the sample's rafter
// foot lifted in its third case: a foot has no anchoring of its own to verify.
TEST_F(RoofCheck, ShippedRoofsGiveNoError) {
    // One detail of one shipped file, with the kind it must carry in "calc" and the messages it
    // may give. An empty list asks for the answer TRUE.
    struct Case {
        const char* file;
        const char* detail;
        int calc;
        std::vector<Expected> expected;
    };
    const char* const sample = "examples/roof_h8.zvx";
    const char* const defaults = "data/Vorlagen/ZV-ZARN_H8 Vorbelegung.zvx";
    // Two files with four kinds each. In the expected note the item 3 is the load case counted
    // from 1, so it points at the third row of the foot's loads.
    const Case cases[] = {
        {sample, "First_0", 1, {}},   {sample, "Kehlb_0", 2, {}},
        {sample, "Auskl_0", 3, {}},   {sample, "Fuss_0", 4, {{74, N, 5, 3, 3, 1}}},
        {defaults, "First_0", 1, {}}, {defaults, "Kehlb_0", 2, {}},
        {defaults, "Auskl_0", 3, {}}, {defaults, "Fuss_0", 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.detail);
        // The file is opened anew for each detail, so every case has its own handle to close and
        // no case depends on the one before.
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(c.file));
        ASSERT_NE(doc, 0);
        const ZVHANDLE detail =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), c.detail);
        // the check passes a detail of no kind it knows without a word
        EXPECT_EQ(ZVDOM_GetInt(detail, "calc"), c.calc);
        CAnschlussPlausi check;
        CPlausiMessageList messages;
        // a detail the check does not reach answers FALSE without a message
        const BOOL ok = detail != 0 ? check.Check(detail, detail, &messages, TRUE) : FALSE;
        // The document is closed before the assertions, since a failing ASSERT leaves the test at
        // once. From here on the detail handle must not be used; the comparisons work on the
        // message list alone.
        ZVDOM_CloseDoc(doc);
        EXPECT_EQ(ok, c.expected.empty() ? TRUE : FALSE) << Describe(messages);
        // The size is asserted first, so the loop below can ask for one hit per expected message
        // without overlooking an additional one.
        ASSERT_EQ(messages.size(), c.expected.size()) << Describe(messages);
        for (const Expected& e : c.expected) EXPECT_EQ(CountOf(messages, e), 1) << Describe(messages);
    }
}

// The roof as its calculation checks it: a detail's count of load cases that disagrees with the
// load rows it stores (fewer, more, or a row missing between) is refused naming the detail and
// the count, on the detail's page and load grid; the calculation would otherwise drop rows or
// take a missing one as unloaded without a word.
TEST_F(RoofCheck, ALoadCountThatDisagreesWithTheStoredRowsIsRefused) {
    // The names tied to one kind: its element, its count attribute, the words that open the
    // message, and the page and grid of its load table. Page and grid are the same pair at which
    // message 3, no load, is expected for this kind elsewhere in these tests.
    struct Kind {
        const char* detail;
        const char* count;
        const char* named;
        int page, grid;
    };
    const Kind kinds[] = {{"First_0", "AnzahlFi", "Firstpunkt (First_0): ", 2, 4},
                          {"Kehlb_0", "Anzahl", "Kehlbalkenanschluss (Kehlb_0): ", 3, 5},
                          {"Auskl_0", "AnzahlAk", "Ausklinkung (Auskl_0): ", 4, 2},
                          {"Fuss_0", "AnzahlFu", "Fußpunkt (Fuss_0): ", 5, 3}};
    // One state of count and stored rows. The sample's rows are lasten_0 to lasten_2; dropping the
    // second leaves lasten_0 and lasten_2, two rows with a gap.
    struct Change {
        const char* count;   // stored as the count; the sample stores three rows
        bool dropSecondRow;  // lasten_1 removed
        const char* text;    // nullptr: the count agrees, no message of it
    };
    // The case "2" with a dropped row has a count equal to the number of rows left and is still
    // refused: two load cases would be lasten_0 and lasten_1, but the second is gone and lasten_2
    // lies beyond the count. Comparing the bare numbers would not find this.
    const Change changes[] = {{"1", false, "= 1 stimmt nicht mit den 3 gespeicherten Lastfällen überein."},
                              {"4", false, "= 4 stimmt nicht mit den 3 gespeicherten Lastfällen überein."},
                              {"3", true, "= 3 stimmt nicht mit den 2 gespeicherten Lastfällen überein."},
                              {"2", true, "= 2 stimmt nicht mit den 2 gespeicherten Lastfällen überein."},
                              {"3", false, nullptr},
                              // no integer: its range row refuses it, the count is not read as 0 here
                              {"abc", false, nullptr}};
    // Four kinds with six states each make 24 runs, so a kind whose count attribute is not
    // compared with its rows shows up under its own name.
    for (const Kind& k : kinds)
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(k.detail) + " " + k.count + " = " + c.count +
                         (c.dropSecondRow ? " without lasten_1" : ""));
            // Each run edits the document, so it needs a fresh one; otherwise a dropped row or a
            // changed count would still be there in the next run.
            const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/roof_h8.zvx"));
            ASSERT_NE(doc, 0);
            const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
            const ZVHANDLE detail = ZVDOM_FindFirstChild(input, k.detail);
            // The count is written as text because one of the states, "abc", is no number and
            // could not be stored through an integer or double setter.
            ZVDOM_SetString(detail, k.count, c.count);
            if (c.dropSecondRow) ZVDOM_DeleteElement(ZVDOM_FindFirstChild(detail, "lasten_1"));
            CPlausiMessageList messages;
            CAnschlussPlausi plausi;
            // Here the check gets the whole input element instead of one detail, so all four kinds
            // are in its reach and the message has to name the detail it means.
            const BOOL ok = plausi.Check(input, input, &messages, TRUE);
            ZVDOM_CloseDoc(doc);
            // Put together from three parts, for example "Firstpunkt (First_0): " + "Die Anzahl
            // der Lastfälle AnzahlFi " + "= 1 stimmt nicht ...". The test of c.text comes first,
            // as a null pointer must not be appended to a string.
            const std::string expected =
                c.text ? k.named + std::string("Die Anzahl der Lastfälle ") + k.count + " " + c.text : "";
            // The message is searched by its wording and not by its place in the list, because the
            // other details of the roof may add messages of their own.
            const auto it = std::find_if(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
                return m.m_strText.find("Die Anzahl der Lastfälle") != std::string::npos;
            });
            if (!c.text) {
                EXPECT_EQ(it, messages.end()) << Describe(messages);
                // With the count left at 3 the whole roof is accepted, although the sample's foot
                // checked alone answers FALSE for its note. With "abc" the answer is FALSE, though
                // by another message than the one searched for.
                EXPECT_EQ(ok, std::string(c.count) == "3" ? TRUE : FALSE) << Describe(messages);
                continue;
            }
            // This has to stop the test when nothing was found, since the lines below dereference
            // the iterator.
            ASSERT_NE(it, messages.end()) << Describe(messages);
            EXPECT_EQ(it->m_strText, expected);
            EXPECT_EQ(it->m_bError, 1);
            EXPECT_EQ(it->m_nPage, k.page);
            EXPECT_EQ(it->m_nGrid, k.grid);
            EXPECT_EQ(ok, FALSE);
        }
}

// The shipped roof's spacings between fasteners against the least of EN 1995-1-1 over every
// direction of the force (C24, ρk 350): the collar joint's dowels 12 mm (Table 8.5) a1 =
// (3 + 2) d = 6.0 cm and the edge beside the outer rows a4,t = (2 + 2 sin 90°) d = 4.8 cm,
// each group at its spacing grid (6 the rafter's, 7 the collar beam's); the ridge strap's
// nails 2.5 mm, not predrilled (Table 8.2), a1 = (5 + 5) d = 2.5 cm, a2 = 5 d = 1.25 cm,
// the end from the rafters' cut a3,t = (10 + 5) d = 3.75 cm and the edge a4,t = (5 + 2) d =
// 1.75 cm, at the count rows of its fastener grid (along, across). Refused 1 mm below, not
// at it.
TEST_F(RoofCheck, ShippedRoofSpacingsAndEdgeDistancesBelowTheMinimumAreRefused) {
    // One attribute of one fastener group is set per case: aup is the spacing along, aus the
    // spacing across, arp the end distance and ars the edge distance. The values come in pairs
    // around a limit, such as 5.9 refused and 6.0 accepted for the dowels, so a limit that is off
    // by 1 mm or an exclusive comparison is noticed.
    const struct {
        const char* detail;
        const char* group;
        const char* key;
        double value;
        // At the ridge the place is item 5 for values along and item 6 for values across. At the
        // collar joint the spacing is reported at item 0 and the edge at item 3 of the group's own
        // grid.
        Expected refused;  // number 0: nothing
    } cases[] = {
        {"Kehlb_0", "GruppeKb1", "aup", 4.0, {171, E, 3, 7, 0, 1}},
        {"Kehlb_0", "GruppeKb1", "aup", 5.9, {171, E, 3, 7, 0, 1}},
        {"Kehlb_0", "GruppeKb1", "aup", 6.0, {0, E, 0, 0, 0, 0}},
        {"Kehlb_0", "GruppeSp1", "aup", 5.9, {171, E, 3, 6, 0, 1}},
        {"Kehlb_0", "GruppeSp1", "aup", 6.0, {0, E, 0, 0, 0, 0}},
        {"First_0", "GruppeFi", "aup", 2.0, {171, E, 2, 3, 5, 1}},
        {"First_0", "GruppeFi", "aup", 2.4, {171, E, 2, 3, 5, 1}},
        {"First_0", "GruppeFi", "aup", 2.5, {0, E, 0, 0, 0, 0}},
        {"First_0", "GruppeFi", "aus", 1.0, {171, E, 2, 3, 6, 1}},
        {"First_0", "GruppeFi", "aus", 1.15, {171, E, 2, 3, 6, 1}},
        {"First_0", "GruppeFi", "aus", 1.25, {0, E, 0, 0, 0, 0}},
        {"First_0", "GruppeFi", "arp", 3.65, {171, E, 2, 3, 5, 1}},
        {"First_0", "GruppeFi", "arp", 3.75, {0, E, 0, 0, 0, 0}},
        {"First_0", "GruppeFi", "ars", 1.65, {171, E, 2, 3, 6, 1}},
        {"First_0", "GruppeFi", "ars", 1.75, {0, E, 0, 0, 0, 0}},
        {"Kehlb_0", "GruppeSp1", "ars", 4.7, {171, E, 3, 6, 3, 1}},
        {"Kehlb_0", "GruppeSp1", "ars", 4.8, {0, E, 0, 0, 0, 0}},
        {"Kehlb_0", "GruppeKb1", "ars", 4.7, {171, E, 3, 7, 3, 1}},
        {"Kehlb_0", "GruppeKb1", "ars", 4.8, {0, E, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.detail) + " " + c.group + "@" + c.key + " " + std::to_string(c.value));
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/roof_h8.zvx"));
        ASSERT_NE(doc, 0);
        const ZVHANDLE detail =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), c.detail);
        // The rest of the shipped detail stays as it is, so the one value written here is the sole
        // cause of a message.
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(detail, c.group), c.key, c.value);
        CAnschlussPlausi check;
        CPlausiMessageList messages;
        const BOOL ok = check.Check(detail, detail, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        // Number 0 stands for a value at its limit, where the detail must be as clean as the
        // shipped one: answer TRUE and an empty list.
        if (c.refused.number == 0) {
            EXPECT_EQ(ok, TRUE) << Describe(messages);
            EXPECT_TRUE(messages.empty()) << Describe(messages);
        } else {
            EXPECT_EQ(ok, FALSE);
            // Exactly one message is required, so the small distance may not be reported at both
            // groups or set off another row.
            ASSERT_EQ(messages.size(), 1u) << Describe(messages);
            EXPECT_EQ(CountOf(messages, c.refused), 1) << Describe(messages);
        }
    }
}

// The shipped collar joint's end distances of its dowels 12 mm (C24; EN 1995-1-1 Table 8.5):
// the rafter's group from the straps' end at the rafter's outer edge (grid 6), the collar
// beam's from the straps' other end (grid 7). a3,t = max(7 d, 80 mm) = 8.4 cm where a load
// case pulls the collar beam (the shipped roof's first two do), a3,c = 3 d = 3.6 cm where
// every case compresses it along the grain without a moment; a moment in one case asks a3,t
// again. Refused 1 mm below with the spacing message at the end distance's row, not at it.
TEST_F(RoofCheck, CollarEndDistancesBelowTheirMinimumAreRefused) {
    // The least end distance depends on the direction of the forces, so the same distance is tried
    // under three load sets: as shipped with tension in some cases, pure compression, and
    // compression with a moment in one case.
    enum class Loads { Shipped, Compressed, CompressedWithMoment };
    // 8.3 cm is refused under the shipped loads and under compression with a moment, while under
    // compression alone even 3.6 cm passes. Both groups are tried, because each has to be reported
    // at its own grid.
    const struct {
        Loads loads;
        const char* group;
        double arp;
        int grid;  // 0: nothing refused
    } cases[] = {
        {Loads::Shipped, "GruppeKb1", 8.0, 7},
        {Loads::Shipped, "GruppeKb1", 8.3, 7},
        {Loads::Shipped, "GruppeKb1", 8.4, 0},
        {Loads::Shipped, "GruppeSp1", 8.3, 6},
        {Loads::Shipped, "GruppeSp1", 8.4, 0},
        {Loads::Compressed, "GruppeKb1", 3.5, 7},
        {Loads::Compressed, "GruppeKb1", 3.6, 0},
        {Loads::Compressed, "GruppeSp1", 3.5, 6},
        {Loads::Compressed, "GruppeSp1", 3.6, 0},
        {Loads::CompressedWithMoment, "GruppeKb1", 8.3, 7},
        {Loads::CompressedWithMoment, "GruppeKb1", 8.4, 0},
        {Loads::CompressedWithMoment, "GruppeSp1", 8.3, 6},
    };
    for (const auto& c : cases) {
        // A scoped enum has no implicit conversion to a number, hence the cast. The trace shows 0,
        // 1 or 2 for the load set in the order of the enum.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.loads)) + " " + c.group + "@arp " +
                     std::to_string(c.arp));
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/roof_h8.zvx"));
        ASSERT_NE(doc, 0);
        const ZVHANDLE detail =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "Kehlb_0");
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(detail, c.group), "arp", c.arp);
        // For the two compressed sets the forces of the three stored cases are replaced. All three
        // have to change, because a single case left with tension would ask for the larger
        // distance again.
        if (c.loads != Loads::Shipped) {
            for (int k = 0; k < 3; ++k) {
                const ZVHANDLE lc = ZVDOM_FindFirstChild(detail, "lasten_" + std::to_string(k));
                ASSERT_NE(lc, 0);
                // The forces become -3, -4 and -5 for N_Kb and -4.5, -5.5 and -6.5 for Nk_Kb:
                // negative is compression, and no case is left without a load.
                ZVDOM_SetDouble(lc, "N_Kb", -3.0 - k);
                ZVDOM_SetDouble(lc, "Nk_Kb", -4.5 - k);
                // The transverse forces have to go as well; with them the force would no longer
                // run along the grain, and the smaller distance of 3 d holds for that direction.
                ZVDOM_SetDouble(lc, "Q_Kb", 0.0);
                ZVDOM_SetDouble(lc, "Qk_Kb", 0.0);
                // The moment of 0.1 sits in the last case alone. It shows that one such case among
                // three is enough to bring back 8.4 cm.
                const bool moment = c.loads == Loads::CompressedWithMoment && k == 2;
                ZVDOM_SetDouble(lc, "M_Kb", moment ? 0.1 : 0.0);
            }
        }
        CAnschlussPlausi check;
        CPlausiMessageList messages;
        const BOOL ok = check.Check(detail, detail, &messages, TRUE);
        ZVDOM_CloseDoc(doc);
        if (c.grid == 0) {
            EXPECT_EQ(ok, TRUE) << Describe(messages);
            EXPECT_TRUE(messages.empty()) << Describe(messages);
        } else {
            EXPECT_EQ(ok, FALSE);
            ASSERT_EQ(messages.size(), 1u) << Describe(messages);
            // Item 1 is the row of the end distance. The spacing along the grain of the same
            // groups is reported at item 0, so the item tells the two apart although both share
            // message 171.
            EXPECT_EQ(CountOf(messages, {171, E, 3, c.grid, 1, 1}), 1) << Describe(messages);
        }
    }
}

// A size of 0 gives message 29 and a negative one 75, never both; a slope of 0 gives 29, and one
// below 0 or from 90 on gives 33. A change may trip a second row that uses the same value: a width
// of 0 is also too thin for the nails (44), and a strap without height has no room across for them
// (22). Forces of 0.004 count as no load, 0.02 does count.
TEST_F(RoofCheck, RidgePointRowsFire) {
    // The explicit reference as return type is needed: a plain lambda would return a copy of the
    // member, and the assignments in the rows would be lost without any message.
    const auto rafter = [](RoofDetail& d, int k) -> RoofMember& {
        return d.Member(k == 0 ? "Sparren_links" : "Sparren_rechts");
    };
    // clang-format off
    ExpectRows(RidgeWithStrap(), {
        {"left rafter without width", [&](RoofDetail& d) { rafter(d, 0).b = 0; },
         {{29, E, 2, 0, 4, 1}, {44, E, 2, 0, 4, 1}}},
        {"left rafter without height", [&](RoofDetail& d) { rafter(d, 0).h = 0; }, {{29, E, 2, 0, 6, 1}}},
        {"flat left rafter", [&](RoofDetail& d) { rafter(d, 0).slope = 0; }, {{29, E, 2, 0, 25, 1}}},
        {"negative left rafter width", [&](RoofDetail& d) { rafter(d, 0).b = -8; },
         {{75, E, 2, 0, 4, 1}, {44, E, 2, 0, 4, 1}}},
        {"negative left rafter height", [&](RoofDetail& d) { rafter(d, 0).h = -16; }, {{75, E, 2, 0, 6, 1}}},
        {"right rafter without width", [&](RoofDetail& d) { rafter(d, 1).b = 0; },
         {{29, E, 2, 1, 4, 1}, {44, E, 2, 1, 4, 1}}},
        {"right rafter without height", [&](RoofDetail& d) { rafter(d, 1).h = 0; }, {{29, E, 2, 1, 6, 1}}},
        {"flat right rafter", [&](RoofDetail& d) { rafter(d, 1).slope = 0; }, {{29, E, 2, 1, 25, 1}}},
        {"negative right rafter width", [&](RoofDetail& d) { rafter(d, 1).b = -8; },
         {{75, E, 2, 1, 4, 1}, {44, E, 2, 1, 4, 1}}},
        {"falling left rafter", [&](RoofDetail& d) { rafter(d, 0).slope = -1; }, {{33, E, 2, 0, 25, 1}}},
        {"negative height", [&](RoofDetail& d) { rafter(d, 1).h = -16; }, {{75, E, 2, 1, 6, 1}}},
        {"upright right rafter", [&](RoofDetail& d) { rafter(d, 1).slope = 90; }, {{33, E, 2, 1, 25, 1}}},
        {"falling right rafter", [&](RoofDetail& d) { rafter(d, 1).slope = -5; }, {{33, E, 2, 1, 25, 1}}},
        {"strap without height", [&](RoofDetail& d) { d.Member("Firstlasche").h = 0; },
         {{29, E, 2, 2, 6, 1}, {22, E, 2, 3, 6, 1}}},
        {"strap without width", [&](RoofDetail& d) { d.Member("Firstlasche").b = 0; },
         {{29, E, 2, 2, 4, 1}, {44, E, 2, 2, 4, 1}}},
        {"negative strap height", [&](RoofDetail& d) { d.Member("Firstlasche").h = -14; },
         {{75, E, 2, 2, 6, 1}, {22, E, 2, 3, 6, 1}}},
        {"negative strap width", [&](RoofDetail& d) { d.Member("Firstlasche").b = -6; },
         {{75, E, 2, 2, 4, 1}, {44, E, 2, 2, 4, 1}}},
        {"no fastener along", [&](RoofDetail& d) { d.Group(81).anzF = 0; },
         {{27, E, 2, 3, 5, 1}, {79, E, 2, 3, 5, 1}}},
        {"one fastener", [&](RoofDetail& d) { d.Group(81).anzF = d.Group(81).anzS = 1; }, {{79, E, 2, 3, 5, 1}}},
        {"no row of fasteners", [&](RoofDetail& d) { d.Group(81).anzS = 0; },
         {{27, E, 2, 3, 6, 1}, {79, E, 2, 3, 5, 1}}},
        {"too many across the strap", [&](RoofDetail& d) { d.Group(81).anzS = 40; }, {{22, E, 2, 3, 6, 1}}},
        {"thin right rafter", [&](RoofDetail& d) { rafter(d, 1).b = 1; }, {{44, E, 2, 1, 4, 1}}},
        // hardwood also leaves the nails no diameter, and so no spacing
        {"dense rafter, nails not predrilled", [&](RoofDetail& d) { rafter(d, 1).mat = "LH D 30"; d.Group(81).bohr = 0; },
         {{118, E, 2, 3, 2, 1}, {80, E, 2, 3, 3, 1}, {22, E, 2, 3, 6, 1}}},
        {"dense strap, plain screws not predrilled", [&](RoofDetail& d) {
             // The dense member is the strap this time, the rafters stay at their own timber. The
             // same three messages as with the dense rafter show that either side of the joint can
             // call for predrilling.
             d.Member("Firstlasche").mat = "LH D 30"; d.Group(81).bohr = 0;
             // Kind and type are changed together, because the clean group is a nail group with an
             // empty type.
             d.Group(81).kind = "Schrauben"; d.Group(81).type = "Allgemeine Schrauben"; },
         {{118, E, 2, 3, 2, 1}, {80, E, 2, 3, 3, 1}, {22, E, 2, 3, 6, 1}}},
        // the strap's group carries no width of its own, so every nail needs predrilling
        {"no nail left without predrilling", [&](RoofDetail& d) { d.Group(81).bohr = 0; },
         {{118, E, 2, 3, 2, 1}, {22, E, 2, 3, 6, 1}}},
        {"design of the diameter: no diameter row", [&](RoofDetail& d) {
             // With nachweis 0 the detail is designed instead of verified, and BemAuf 2 makes the
             // diameter the unknown. An input that brings messages 118 and 22 in the verification
             // above is therefore accepted here.
             d.nachweis = 0; d.Set("BemAuf", 2); d.Group(81).bohr = 0; }, {}},
        {"design of the number: no count rows", [&](RoofDetail& d) { d.nachweis = 0; d.Group(81).anzF = 0; }, {}},
        {"share of permanent loads", [&](RoofDetail& d) { d.nad = 3; d.Set("AnteilG", 1.5); }, {{207, E, 2, 0, 0, 0}}},
        {"no load", [&](RoofDetail& d) { d.loads = {{{"N_Fi", 0.004}, {"Avl_Fi", 0.004}}}; }, {{3, E, 2, 4, 0, 0}}},
        {"strap forces count", [&](RoofDetail& d) { d.loads = {{{"Ahr_Fi", 0.02}}}; }, {}},
        {"ten empty load cases", [&](RoofDetail& d) { d.loads.assign(10, {{"N_Fi", 0.0009}}); }, {{3, E, 2, 4, 0, 0}}},
    });
    // The purlin shares grid 2 with the strap of the other form but has its sizes at items 44 and
    // 45, and the notches at items 47 and 48. There is no strap and so no fastener row. The
    // anchors have grids 5 and 6, left and right.
    ExpectRows(RidgeOnPurlin(), {
        {"left notch without depth", [](RoofDetail& d) { d.Set("Ausklink_links", 0); }, {{29, E, 2, 2, 47, 1}}},
        {"right notch without depth", [](RoofDetail& d) { d.Set("Ausklink_rechts", 0); }, {{29, E, 2, 2, 48, 1}}},
        {"design: neither notch nor anchor rows",
         [](RoofDetail& d) { d.nachweis = 0; d.Set("Ausklink_links", 0); d.Anchor("Verankerung_links").art = "Nägel"; }, {}},
        {"purlin without width", [](RoofDetail& d) { d.Member("Firstpfette").b = 0; }, {{29, E, 2, 2, 44, 1}}},
        {"purlin without height", [](RoofDetail& d) { d.Member("Firstpfette").h = 0; }, {{29, E, 2, 2, 45, 1}}},
        {"negative purlin width", [](RoofDetail& d) { d.Member("Firstpfette").b = -20; }, {{75, E, 2, 2, 44, 1}}},
        // (screws: a nailed anchor cannot be fixed to steel, ANailedAnchorOnASteelPurlinIs...)
        {"a steel purlin has no timber sizes or density", [](RoofDetail& d) {
             // Both sides have to change to screws; one formed part left in place would be refused
             // on steel. Each also gets a largest number of 5, since screws without one bring
             // message 205.
             for (const char* a : {"Verankerung_links", "Verankerung_rechts"}) {
                 d.Anchor(a).art = "Schrauben"; d.Anchor(a).max = 5; }
             // The width 0 and the height -1 would bring messages 29 and 75 on a timber purlin, as
             // the neighbouring rows show. The empty expectation proves that neither is asked of
             // steel.
             d.Member("Firstpfette") = {"Firstpfette", 0, -1, 0, "S235", 1}; }, {}},
        {"negative purlin height", [](RoofDetail& d) { d.Member("Firstpfette").h = -1; }, {{75, E, 2, 2, 45, 1}}},
        {"nails without a largest number", [](RoofDetail& d) { d.Anchor("Verankerung_links").art = "Nägel"; },
         {{205, E, 2, 5, 5, 1}}},
        {"screws without a largest number", [](RoofDetail& d) { d.Anchor("Verankerung_rechts").art = "Schrauben"; },
         {{205, E, 2, 6, 5, 1}}},
        {"the kind text is exact", [](RoofDetail& d) { d.Anchor("Verankerung_links").art = "nägel"; }, {}},
        {"anchor not verified", [](RoofDetail& d) {
             // The left rafter is dense, but its anchor is not verified, so the note 218 of the
             // next row stays away. The right anchor is still verified and finds nothing in its
             // own rafter or in the purlin.
             d.Anchor("Verankerung_links").nach = 0; d.Member("Sparren_links").mat = "LH D 30"; }, {}},
        // the parts' approval takes a denser timber at 460 kg/m³: noted, as at a beam support
        {"dense left rafter", [](RoofDetail& d) { d.Member("Sparren_links").mat = "LH D 30"; }, {{218, N, 2, 0, 14, 1}}},
        {"dense purlin", [](RoofDetail& d) { d.Member("Firstpfette").mat = "LH D 30"; },
         {{218, N, 2, 2, 14, 1}, {218, N, 2, 2, 14, 1}}},
        {"dense rafter before dense purlin", [](RoofDetail& d) {
             // Each anchor looks at its rafter first and at the purlin only if the rafter gives no
             // cause. The left one finds a normal rafter and names the purlin, the right one names
             // its rafter, so there are two notes and not three.
             d.Member("Sparren_rechts").mat = "LH D 30"; d.Member("Firstpfette").mat = "LH D 30"; },
         {{218, N, 2, 1, 14, 1}, {218, N, 2, 2, 14, 1}}},
        {"no load", [](RoofDetail& d) { d.loads.clear(); }, {{3, E, 2, 4, 0, 0}}},
    });
    // clang-format on
}

// The order of rafter before purlin holds for timber that is too light as well. The ridge purlin
// carries two anchors and is reported twice; the purlin of the notched support carries one and is
// reported once.
TEST_F(RoofCheck, LightTimberUnderRafterAnchors) {
    // This has to come before the rows are run. It takes the density from NH C 16, which leaves
    // the timber below the least value the anchors ask for.
    UseMaterials({{"NH C 16", "", "rho"}});
    // clang-format off
    ExpectRows(RidgeOnPurlin(), {
        {"light left rafter", [](RoofDetail& d) { d.Member("Sparren_links").mat = "NH C 16"; }, {{195, E, 2, 0, 14, 1}}},
        {"light right rafter", [](RoofDetail& d) { d.Member("Sparren_rechts").mat = "NH C 16"; }, {{195, E, 2, 1, 14, 1}}},
        {"light purlin", [](RoofDetail& d) { d.Member("Firstpfette").mat = "NH C 16"; },
         {{195, E, 2, 2, 14, 1}, {195, E, 2, 2, 14, 1}}},
    });
    ExpectRows(NotchedSupport(), {
        {"light rafter, any purlin", [](RoofDetail& d) {
             // The clean support is not anchored, so nach 1 is part of each change here; without
             // it a light timber would give no message. Both timbers are light in this row, and
             // just the rafter is named.
             d.Anchor("Verankerung").nach = 1; d.Member("Sparren_Auskl").mat = "NH C 16";
             d.Member("Mittelpfette").mat = "NH C 16"; }, {{195, E, 4, 0, 14, 1}}},
        {"light purlin", [](RoofDetail& d) {
             d.Anchor("Verankerung").nach = 1; d.Member("Mittelpfette").mat = "NH C 16"; }, {{195, E, 4, 1, 14, 1}}},
    });
    // clang-format on
}

// The note is expected once per detail, however many members are of KERTO. The order that decides
// the place is left rafter, right rafter, strap at the ridge, and rafter before purlin at the
// support.
TEST_F(RoofCheck, KertoIsNotedOnceAtTheFirstMember) {
    UseMaterials({{"NH C 30", "KERTO S", ""}});
    // clang-format off
    ExpectRows(RidgeWithStrap(), {
        {"strap", [](RoofDetail& d) { d.Member("Firstlasche").mat = "KERTO S"; }, {{173, N, 2, 2, 14, 1}}},
        {"left rafter before all", [](RoofDetail& d) {
             // All three members carry the material, and one note at grid 0 is expected. A note
             // per member would fail on the size of the list.
             for (RoofMember& m : d.members) m.mat = "KERTO S"; }, {{173, N, 2, 0, 14, 1}}},
        {"right rafter before strap", [](RoofDetail& d) {
             // Without the left rafter the place moves on to the right one, grid 1, and the strap
             // at grid 2 stays unnamed.
             d.Member("Sparren_rechts").mat = "KERTO S"; d.Member("Firstlasche").mat = "KERTO S"; },
         {{173, N, 2, 1, 14, 1}}},
    });
    // The ridge purlin has its note at item 46, next to its own size items. The other members in
    // this test have it at item 14.
    ExpectRows(RidgeOnPurlin(), {
        {"purlin", [](RoofDetail& d) { d.Member("Firstpfette").mat = "KERTO S"; }, {{173, N, 2, 2, 46, 1}}},
    });
    ExpectRows(NotchedSupport(), {
        {"purlin", [](RoofDetail& d) { d.Member("Mittelpfette").mat = "KERTO S"; }, {{173, N, 4, 1, 14, 1}}},
        {"rafter before purlin", [](RoofDetail& d) {
             d.Member("Sparren_Auskl").mat = d.Member("Mittelpfette").mat = "KERTO S"; }, {{173, N, 4, 0, 14, 1}}},
    });
    // At the foot both members are tried one at a time, which fixes their grids, 0 for the rafter
    // and 1 for the purlin.
    ExpectRows(RafterFoot(), {
        {"rafter", [](RoofDetail& d) { d.Member("Sparren_Fuss").mat = "KERTO S"; }, {{173, N, 5, 0, 14, 1}}},
        {"purlin", [](RoofDetail& d) { d.Member("Fusspfette").mat = "KERTO S"; }, {{173, N, 5, 1, 14, 1}}},
    });
    // clang-format on
}

// Grids 0 to 2 are the rafter, the collar beam and the straps, 3 and 4 the fastener groups 82 and
// 83, and 5 the loads. The straps belong to both groups, so a fault of theirs is found twice:
// without width message 44 and without height message 22 is expected two times at the same item,
// while 29 comes once.
TEST_F(RoofCheck, CollarBeamRowsFire) {
    // clang-format off
    ExpectRows(CollarOnePart(), {
        {"flat rafter", [](RoofDetail& d) { d.Member("Sparren_Kehl").slope = 0; }, {{29, E, 3, 0, 25, 1}}},
        {"rafter without width", [](RoofDetail& d) { d.Member("Sparren_Kehl").b = 0; },
         {{29, E, 3, 0, 4, 1}, {44, E, 3, 0, 4, 1}}},
        {"rafter without height", [](RoofDetail& d) { d.Member("Sparren_Kehl").h = 0; }, {{29, E, 3, 0, 6, 1}}},
        {"negative rafter height", [](RoofDetail& d) { d.Member("Sparren_Kehl").h = -20; }, {{75, E, 3, 0, 6, 1}}},
        {"negative rafter width", [](RoofDetail& d) { d.Member("Sparren_Kehl").b = -10; },
         {{75, E, 3, 0, 4, 1}, {44, E, 3, 0, 4, 1}}},
        {"steep rafter", [](RoofDetail& d) { d.Member("Sparren_Kehl").slope = 95; }, {{33, E, 3, 0, 25, 1}}},
        {"collar beam without width", [](RoofDetail& d) { d.Member("Kehlbalken").b = 0; },
         {{29, E, 3, 1, 4, 1}, {44, E, 3, 1, 4, 1}}},
        {"collar beam without height", [](RoofDetail& d) { d.Member("Kehlbalken").h = 0; },
         {{29, E, 3, 1, 6, 1}, {22, E, 3, 1, 6, 1}}},
        {"negative collar-beam width", [](RoofDetail& d) { d.Member("Kehlbalken").b = -10; },
         {{75, E, 3, 1, 4, 1}, {44, E, 3, 1, 4, 1}}},
        {"negative collar-beam height", [](RoofDetail& d) { d.Member("Kehlbalken").h = -16; },
         {{75, E, 3, 1, 6, 1}, {22, E, 3, 1, 6, 1}}},
        {"straps without width", [](RoofDetail& d) { d.Member("Laschen").b = 0; },
         {{29, E, 3, 2, 4, 1}, {44, E, 3, 2, 4, 1}, {44, E, 3, 2, 4, 1}}},
        {"straps without height", [](RoofDetail& d) { d.Member("Laschen").h = 0; },
         {{29, E, 3, 2, 6, 1}, {22, E, 3, 2, 6, 1}, {22, E, 3, 2, 6, 1}}},
        {"no fastener at the rafter", [](RoofDetail& d) { d.Group(82).anzF = 0; },
         {{27, E, 3, 3, 5, 1}, {79, E, 3, 3, 5, 1}}},
        {"no row at the rafter", [](RoofDetail& d) { d.Group(82).anzS = 0; },
         {{27, E, 3, 3, 6, 1}, {79, E, 3, 3, 5, 1}}},
        {"no fastener along the collar beam", [](RoofDetail& d) { d.Group(83).anzF = 0; },
         {{27, E, 3, 4, 5, 1}, {79, E, 3, 4, 5, 1}}},
        {"one connector each is no minimum", [](RoofDetail& d) {
             // Replacing the whole group also drops the spacings set by the clean detail, which
             // one connector does not need. A single connector is accepted, whereas a single nail,
             // screw or dowel brings message 79.
             for (int code : {82, 83}) {
                 d.Group(code) = {code, "Dübel bes. Bauart", "", 1, 1, 1, 0};
                 d.Group(code).arp = 30;  // above the connectors' end distances
             } }, {}},
        {"too many rows at the rafter", [](RoofDetail& d) { d.Group(82).anzS = 12; }, {{22, E, 3, 2, 6, 1}}},
        {"two-part: too many rows at the rafter", [](RoofDetail& d) {
             // Without straps the rafter's fasteners lie in the collar beam itself, so the same
             // twelve rows that were refused at the straps, grid 2, are now refused at grid 1.
             d.Set("Teile", 1); d.Remove("Laschen"); d.Group(82).anzS = 12; }, {{22, E, 3, 1, 6, 1}}},
        {"two-part: thin collar beam", [](RoofDetail& d) {
             // In the two-part form the width is asked of the collar beam where the one-part form
             // also asks it of the straps. The row after this one does the same for the rafter.
             d.Set("Teile", 1); d.Remove("Laschen"); d.Member("Kehlbalken").b = 1; }, {{44, E, 3, 1, 4, 1}}},
        {"two-part: thin rafter", [](RoofDetail& d) {
             d.Set("Teile", 1); d.Remove("Laschen"); d.Member("Sparren_Kehl").b = 1; }, {{44, E, 3, 0, 4, 1}}},
        {"no row at the collar beam", [](RoofDetail& d) { d.Group(83).anzS = 0; },
         {{27, E, 3, 4, 6, 1}, {79, E, 3, 4, 5, 1}}},
        {"two-part: no group-1 rows", [](RoofDetail& d) {
             // The two-part form has one joint, that of group 82. Group 83 is given no row and the
             // kind bolts, which would bring messages 27, 79 and 41 in the one-part form, and none
             // of them may appear.
             d.Set("Teile", 1); d.Remove("Laschen"); d.Group(83).anzS = 0; d.Group(83).kind = "Bolzen"; }, {}},
        {"bolts at the rafter", [](RoofDetail& d) { d.Group(82).kind = "Bolzen"; }, {{41, N, 3, 3, 0, 1}}},
        {"bolts at the collar beam", [](RoofDetail& d) { d.Group(83).kind = "Bolzen"; }, {{41, N, 3, 4, 0, 1}}},
        {"dense straps, nails not predrilled", [](RoofDetail& d) {
             // Nails without predrilling are set in both groups, and the dense straps are part of
             // both joints. Message 80 is therefore expected at grid 3 and at grid 4.
             d.Member("Laschen").mat = "LH D 30"; d.Group(82).kind = d.Group(83).kind = "Nägel";
             d.Group(82).bohr = d.Group(83).bohr = 0; },
         {{80, E, 3, 3, 3, 1}, {80, E, 3, 4, 3, 1}}},
        {"too many rows at the collar beam", [](RoofDetail& d) { d.Group(83).anzS = 12; },
         {{22, E, 3, 1, 6, 1}}},
        {"lower straps than collar beam", [](RoofDetail& d) {
             // Twelve rows fit neither part. With the straps at 14 cm, lower than the beam's 16,
             // the message moves from the collar beam to the straps: the lower of the two parts is
             // named.
             d.Group(83).anzS = 12; d.Member("Laschen").h = 14; }, {{22, E, 3, 2, 6, 1}}},
        // the collar beam's rows lie in the straps too: 3 rows at a2 = 6 cm with a4,c = 3 d
        // each side need 12 + 6 d > 12 cm, which the collar beam's 40 cm hold and the straps'
        // 12 cm do not
        {"rows the collar beam holds and its lower straps do not", [](RoofDetail& d) {
             d.Group(83).anzS = 3; d.Member("Kehlbalken").h = 40; d.Member("Laschen").h = 12; },
         {{22, E, 3, 2, 6, 1}}},
        {"share of permanent loads", [](RoofDetail& d) { d.nad = 3; d.Set("AnteilG", -0.1); }, {{207, E, 3, 0, 0, 0}}},
        {"a small Qk alone is no load", [](RoofDetail& d) { d.loads = {{{"Qk_Kb", 0.005}}}; }, {{3, E, 3, 5, 0, 0}}},
        {"the rafter cannot take the minimum number", [](RoofDetail& d) {
             // rows 4, columns trunc((1 / sin 35° - 6 - 4 / sin 35°) / 5 + 1) = 0
             d.nachweis = 0; d.Set("BemAufS", 1); d.Member("Sparren_Kehl").h = 1;
             // With nachweis 0 and BemAufS 1 the number of fasteners at the rafter is the unknown.
             // The least distances and spacings are then what the possible number follows from, so
             // the row sets them itself.
             RoofGroup& g = d.Group(82);
             g.minArs = 4, g.aus = 4, g.minArp = 6, g.aup = 5; }, {{201, E, 3, 3, 5, 1}}},
    });
    // clang-format on
}

// Both groups get connectors in the wettest service class under code 1, and the message is looked
// for at the collar beam's group, grid 4.
TEST_F(RoofCheck, ConnectorsInServiceClassThreeUnderCodeOne) {
    RoofDetail d = CollarOnePart();
    d.norm = 1;
    d.feuchte = "Nutzungsklasse 3";
    d.Group(82).kind = d.Group(83).kind = "Dübel bes. Bauart";
    const Outcome out = Run(d);
    // One message is counted and the rest of the list is left open, since turning dowels into
    // connectors without adapting type and spacings may bring others.
    EXPECT_EQ(CountOf(out.messages, {167, E, 3, 4, 0, 1}), 1) << Describe(out.messages);
}

// Grid 0 is the rafter, 1 the purlin with the notch depth at item 1, and 2 the loads. A rafter
// without height also brings 70, as a notch of 2 cm is deeper than a limit taken from a height of
// 0. The share of permanent loads is refused with 207 when it lies outside 0 to 1, as -1 here and
// 1.5 or 2 at other kinds.
TEST_F(RoofCheck, NotchedSupportRowsFire) {
    // Slope and depth are set together, because the limit depends on the slope. For the height of
    // 20 cm it is 5 cm at 40° and 3.33 cm at 30° and 25°, which is why 5.1 and 3.4 are refused and
    // 3.3 passes.
    const auto depth = [](double slope, double t) {
        // The inner lambda must capture by value: it is stored in the row and called after depth
        // has returned, when the parameters no longer exist.
        return [slope, t](RoofDetail& d) {
            d.Member("Sparren_Auskl").slope = slope;
            d.Set("Ausklink", t);
        };
    };
    // clang-format off
    ExpectRows(NotchedSupport(), {
        {"rafter without width", [](RoofDetail& d) { d.Member("Sparren_Auskl").b = 0; }, {{29, E, 4, 0, 4, 1}}},
        {"flat rafter", [](RoofDetail& d) { d.Member("Sparren_Auskl").slope = 0; }, {{29, E, 4, 0, 25, 1}}},
        {"purlin without height", [](RoofDetail& d) { d.Member("Mittelpfette").h = 0; }, {{29, E, 4, 1, 6, 1}}},
        {"rafter without height", [](RoofDetail& d) { d.Member("Sparren_Auskl").h = 0; },
         {{29, E, 4, 0, 6, 1}, {70, E, 4, 1, 1, 1}}},
        {"purlin without width", [](RoofDetail& d) { d.Member("Mittelpfette").b = 0; }, {{29, E, 4, 1, 4, 1}}},
        {"negative rafter height", [](RoofDetail& d) { d.Member("Sparren_Auskl").h = -20; },
         {{75, E, 4, 0, 6, 1}, {70, E, 4, 1, 1, 1}}},
        {"falling rafter", [](RoofDetail& d) { d.Member("Sparren_Auskl").slope = -5; }, {{33, E, 4, 0, 25, 1}}},
        {"a steel purlin has no timber sizes", [](RoofDetail& d) {
             // Width and height are 0 and no anchor is verified, so this shows the sizes alone:
             // message 29 stays away for steel.
             d.Member("Mittelpfette") = {"Mittelpfette", 0, 0, 0, "S235", 1}; }, {}},
        {"a steel purlin has no density under a screw anchor", [](RoofDetail& d) {
             // Now the anchor is verified. Screws are used because formed parts and nails are
             // refused on steel, and the largest number keeps message 205 away.
             d.Anchor("Verankerung").nach = 1; d.Anchor("Verankerung").art = "Schrauben"; d.Anchor("Verankerung").max = 5;
             d.Member("Mittelpfette") = {"Mittelpfette", 20, 20, 0, "S235", 1}; }, {}},
        {"the anchor's kind text is exact", [](RoofDetail& d) {
             // Spelled in lower case the text is not taken for nails, so no largest number is
             // asked for. The dense rafter still gives its note, which shows that the anchor is
             // verified all the same.
             d.Anchor("Verankerung").nach = 1; d.Anchor("Verankerung").art = "nägel";
             d.Member("Sparren_Auskl").mat = "LH D 30"; }, {{218, N, 4, 0, 14, 1}}},
        {"share of permanent loads", [](RoofDetail& d) { d.nad = 3; d.Set("AnteilG", -1); }, {{207, E, 4, 0, 0, 0}}},
        {"negative rafter width", [](RoofDetail& d) { d.Member("Sparren_Auskl").b = -8; }, {{75, E, 4, 0, 4, 1}}},
        {"slope of 90", [](RoofDetail& d) { d.Member("Sparren_Auskl").slope = 90; }, {{33, E, 4, 0, 25, 1}}},
        {"no notch depth", depth(40, 0), {{29, E, 4, 1, 1, 1}}},
        {"slope 35: 4 passes", depth(35, 4), {}},
        {"slope 35: 4.5 too deep", depth(35, 4.5), {{70, E, 4, 1, 1, 1}}},
        // 90° − 35° = 55° between rafter and purlin: the annex's limit 20 · (3 · 5 + 2 · 5)/120
        // = 4.17 cm (h/4 to h/6 linear), not 20/5 = 4.0 of a divisor interpolated
        {"slope 35: 4.1 within the annex's limit", depth(35, 4.1), {}},
        {"slope 35: 4.2 beyond it", depth(35, 4.2), {{70, E, 4, 1, 1, 1}}},
        {"slope 40: h/4", depth(40, 5.1), {{70, E, 4, 1, 1, 1}}},
        {"slope 25: h/6", depth(25, 3.4), {{70, E, 4, 1, 1, 1}}},
        {"slope 30: h/6 by the formula", depth(30, 3.4), {{70, E, 4, 1, 1, 1}}},
        {"slope 30: within", depth(30, 3.3), {}},
        {"design: no depth rows", [](RoofDetail& d) { d.nachweis = 0; d.Set("Ausklink", 0); }, {}},
        {"nails without a largest number", [](RoofDetail& d) {
             d.Anchor("Verankerung").nach = 1; d.Anchor("Verankerung").art = "Nägel"; }, {{205, E, 4, 3, 5, 1}}},
        // the parts' approval takes a denser timber at 460 kg/m³, as at a beam support: noted
        {"dense rafter under a formed part", [](RoofDetail& d) {
             d.Anchor("Verankerung").nach = 1; d.Member("Sparren_Auskl").mat = "LH D 30"; }, {{218, N, 4, 0, 14, 1}}},
        {"dense purlin under a formed part", [](RoofDetail& d) {
             d.Anchor("Verankerung").nach = 1; d.Member("Mittelpfette").mat = "LH D 30"; }, {{218, N, 4, 1, 14, 1}}},
        {"lifting and pulling, not anchored", [](RoofDetail& d) {
             // The second of two cases both lifts and pulls, so both notes have item 2, the case
             // counted from 1. The columns 4 and 5 tell the lifting from the pulling force; the
             // first case with its pressing force gives nothing.
             d.loads = {{{"A_A", 3}}, {{"A_A", -2}, {"A_Ah", -1}}}; }, {{72, N, 4, 2, 2, 4}, {73, N, 4, 2, 2, 5}}},
        {"lifting and pulling, anchored", [](RoofDetail& d) {
             // The same forces are accepted once an anchor is verified to take them, so the two
             // notes depend on nach and not on the forces alone.
             d.Anchor("Verankerung").nach = 1; d.loads = {{{"A_A", -2}, {"A_Ah", -1}}}; }, {}},
        {"no load", [](RoofDetail& d) { d.loads = {{{"N_A", 0.009}}}; }, {{3, E, 4, 2, 0, 0}}},
    });
    // clang-format on
}

// A formed part and the nail anchor are nailed into the purlin: on a steel purlin neither can
// be fixed (no nail rule applies to steel), whatever the forces. The check refuses the anchor
// by that reason, at the purlin's material row, where the calculation gave R_d = 0 and 999;
// on a timber purlin, and for the screw anchor, nothing of the kind.
TEST_F(RoofCheck, ANailedAnchorOnASteelPurlinIsRefusedByItsReason) {
    // The opening words of the message. The search below asks for them at position 0, so further
    // text may follow without breaking the test.
    const std::string reason = "Auf einer Stahlpfette ist diese Verankerung nicht möglich";
    const struct {
        const char* what;
        const char* art;
        bool steel;
        bool refused;
    } rows[] = {{"formed part on steel", "Sparrenpfettenanker", true, true},
                {"nails on steel", "Nägel", true, true},
                {"formed part on timber", "Sparrenpfettenanker", false, false},
                {"nails on timber", "Nägel", false, false},
                {"screws on steel", "Schrauben", true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        RoofDetail d = NotchedSupport();
        d.Anchor("Verankerung").nach = 1;
        d.Anchor("Verankerung").art = r.art;
        // Given to all kinds, so that nails and screws do not fail for want of a largest number.
        // The count below would not show that, but the list in a failure would be harder to read.
        d.Anchor("Verankerung").max = 10;
        if (r.steel) d.Member("Mittelpfette") = {"Mittelpfette", 20, 20, 0, "S235", 1};
        const Outcome out = Run(d);
        int found = 0;
        // A comparison adds 1 or 0 to found. Text, error mark and place must all fit, so the right
        // words at another item would count as not found.
        for (const CPlausiMessages& m : out.messages)
            found += m.m_strText.rfind(reason, 0) == 0 && m.m_bError == 1 && m.m_nPage == 4 &&
                     m.m_nGrid == 1 && m.m_nItem == 14 && m.m_nColumn == 1;
        EXPECT_EQ(found, r.refused ? 1 : 0) << Describe(out.messages);
        // Just the refused cases say something about the answer. For the others this test leaves
        // it open, as it looks for one message and not for a clean detail.
        if (r.refused) {
            EXPECT_FALSE(out.ok);
        }
    }
    // a ridge purlin of steel under both rafters' formed parts: each anchor refused at the
    // purlin, and the rafters still held to the parts' least density of 290 kg/m³ (NH C 16
    // given no density here)
    UseMaterials({{"NH C 16", "", "rho"}});
    RoofDetail d = RidgeOnPurlin();
    // Both rafters are too light, so each anchor has a second cause besides the steel purlin. The
    // test shows that the refusal at the purlin does not hide the one at the rafter.
    d.Member("Sparren_links").mat = d.Member("Sparren_rechts").mat = "NH C 16";
    d.Member("Firstpfette") = {"Firstpfette", 20, 24, 0, "S235", 1};
    const Outcome out = Run(d);
    int found = 0;
    for (const CPlausiMessages& m : out.messages)
        found += m.m_strText.rfind(reason, 0) == 0 && m.m_nPage == 2 && m.m_nGrid == 2 && m.m_nItem == 14;
    // One refusal for each anchor, both at the same purlin item, since the two rafters rest on one
    // purlin.
    EXPECT_EQ(found, 2) << Describe(out.messages);
    EXPECT_EQ(CountOf(out.messages, {195, E, 2, 0, 14, 1}), 1) << Describe(out.messages);
    EXPECT_EQ(CountOf(out.messages, {195, E, 2, 1, 14, 1}), 1) << Describe(out.messages);
    // Two refusals at the purlin and one message 195 per rafter make four; anything beyond that
    // would be a timber rule applied to steel.
    EXPECT_EQ(out.messages.size(), 4u) << Describe(out.messages);
}

// Grids 0 and 1 are rafter and purlin, 2 the cleat with its screws, 3 the loads. A cleat value of
// 0 or below brings two messages: 29 or 75 for the value itself, and the rule that works with it,
// 77 for the end distance, 188 for the spacing, 76 for the length. Letting the cleat in by 5 cm of
// a 20 cm rafter passes and 5.5 cm does not.
TEST_F(RoofCheck, RafterFootRowsFire) {
    // The key and value are copied into the returned lambda, so a row can change one cleat value
    // without writing out a lambda of its own.
    const auto set = [](const char* key, double value) { return [=](RoofDetail& d) { d.Set(key, value); }; };
    // clang-format off
    ExpectRows(RafterFoot(), {
        {"rafter without height", [](RoofDetail& d) { d.Member("Sparren_Fuss").h = 0; },
         {{29, E, 5, 0, 6, 1}, {81, E, 5, 0, 6, 1}}},
        {"rafter without width", [](RoofDetail& d) { d.Member("Sparren_Fuss").b = 0; },
         {{29, E, 5, 0, 4, 1}, {77, E, 5, 0, 4, 1}}},
        {"flat rafter", [](RoofDetail& d) { d.Member("Sparren_Fuss").slope = 0; }, {{29, E, 5, 0, 25, 1}}},
        {"negative rafter width", [](RoofDetail& d) { d.Member("Sparren_Fuss").b = -8; },
         {{75, E, 5, 0, 4, 1}, {77, E, 5, 0, 4, 1}}},
        {"negative rafter height", [](RoofDetail& d) { d.Member("Sparren_Fuss").h = -20; },
         {{75, E, 5, 0, 6, 1}, {81, E, 5, 0, 6, 1}}},
        {"upright rafter", [](RoofDetail& d) { d.Member("Sparren_Fuss").slope = 90; }, {{33, E, 5, 0, 25, 1}}},
        {"purlin without height", [](RoofDetail& d) { d.Member("Fusspfette").h = 0; }, {{29, E, 5, 1, 6, 1}}},
        {"negative purlin width", [](RoofDetail& d) { d.Member("Fusspfette").b = -14; }, {{75, E, 5, 1, 4, 1}}},
        {"no end distance", set("a1", 0), {{29, E, 5, 2, 7, 1}, {77, E, 5, 2, 7, 1}}},
        {"negative end distance", set("a1", -10), {{75, E, 5, 2, 7, 1}, {77, E, 5, 2, 7, 1}}},
        {"negative spacing", set("a2", -30), {{75, E, 5, 2, 8, 1}, {188, E, 5, 2, 8, 1}}},
        {"purlin without width", [](RoofDetail& d) { d.Member("Fusspfette").b = 0; }, {{29, E, 5, 1, 4, 1}}},
        {"negative purlin height", [](RoofDetail& d) { d.Member("Fusspfette").h = -14; }, {{75, E, 5, 1, 6, 1}}},
        {"no cleat length", set("l", 0), {{29, E, 5, 2, 13, 1}, {76, E, 5, 2, 13, 1}}},
        {"negative cleat length", set("l", -50), {{75, E, 5, 2, 13, 1}, {76, E, 5, 2, 13, 1}}},
        {"spacings beyond the cleat", set("l", 49), {{76, E, 5, 2, 13, 1}}},
        {"no spacing", set("a2", 0), {{29, E, 5, 2, 8, 1}, {188, E, 5, 2, 8, 1}}},
        {"short end distance", set("a1", 0.5), {{77, E, 5, 2, 7, 1}}},
        {"narrow rafter", [](RoofDetail& d) { d.Member("Sparren_Fuss").b = 1; }, {{77, E, 5, 0, 4, 1}}},
        {"no cleat thickness", set("ho", 0), {{29, E, 5, 2, 10, 1}, {81, E, 5, 2, 10, 1}}},
        {"cleat let in 5 of 20", set("tv", 5), {}},
        {"cleat let in 5.5 of 20", set("tv", 5.5), {{71, E, 5, 2, 11, 1}}},
        {"design: the smallest fastener does not fit", [](RoofDetail& d) {
             // In the design the verification's messages give way to 210, which asks whether even
             // the smallest fastener fits. The rafter is widened to 20 cm so that the short
             // spacing of 0.5 cm is the one cause, reported at item 8.
             d.nachweis = 0; d.Set("a2", 0.5); d.Member("Sparren_Fuss").b = 20; },
         {{210, E, 5, 2, 8, 1}}},
        {"design: the smallest fastener's edges of 3 d fit a 10 cm rafter", [](RoofDetail& d) {
             d.nachweis = 0; d.Member("Sparren_Fuss").b = 10; }, {}},
        {"design: the smallest fastener has no room across the rafter", [](RoofDetail& d) {
             // The spacings are those of the clean cleat, so the width of 1 cm is the cause and
             // the message moves to the rafter, grid 0 item 4.
             d.nachweis = 0; d.Member("Sparren_Fuss").b = 1; }, {{210, E, 5, 0, 4, 1}}},
        {"design: the smallest fastener has no end distance", [](RoofDetail& d) {
             // The counterpart for the end distance: the rafter is wide, the spacing is clean, and
             // item 7 is named.
             d.nachweis = 0; d.Set("a1", 0.5); d.Member("Sparren_Fuss").b = 20; }, {{210, E, 5, 2, 7, 1}}},
        {"lifting rafter", [](RoofDetail& d) { d.loads = {{{"N_Fu", 0.5}}}; }, {{74, N, 5, 3, 1, 1}}},
        {"a small N alone is no load", [](RoofDetail& d) { d.loads = {{{"N_Fu", 0.005}}}; }, {{3, E, 5, 3, 0, 0}}},
        {"share of permanent loads", [](RoofDetail& d) { d.nad = 3; d.Set("AnteilG", 2); }, {{207, E, 5, 0, 0, 0}}},
    });
    // clang-format on
}

TEST_F(RoofCheck, WithoutLoadsNoLoadRowRuns) {
    // The loop variable is a copy, since the elements of an initializer list are constant and the
    // loads have to be cleared.
    for (RoofDetail d : {RidgeWithStrap(), CollarOnePart(), NotchedSupport(), RafterFoot()}) {
        d.loads.clear();
        // With loads checked, an empty table brings message 3; with FALSE it must not. The second
        // call of Run is evaluated just when the expectation fails, to describe the messages.
        EXPECT_TRUE(Run(d, FALSE).messages.empty()) << Describe(Run(d, FALSE).messages);
    }
}

TEST_F(RoofCheck, NativeDetailWithoutItsFrameIsNotChecked) {
    // Both details also get a rafter width of 0, which would bring message 29 if the rows ran. The
    // empty list therefore proves that the check stopped before them, and the answer FALSE tells
    // this apart from a clean detail.
    RoofDetail noSettings = RidgeWithStrap();
    noSettings.withAnschluss = false;
    noSettings.Member("Sparren_links").b = 0;
    RoofDetail noAnchoring = NotchedSupport();
    // For the notched support the anchoring element has to exist even when nothing is anchored;
    // the clean detail has it with nach 0.
    noAnchoring.anchors.clear();
    noAnchoring.Member("Sparren_Auskl").b = 0;
    for (const RoofDetail& d : {noSettings, noAnchoring}) {
        const Outcome out = Run(d);
        EXPECT_EQ(out.ok, FALSE);
        EXPECT_TRUE(out.messages.empty()) << Describe(out.messages);
    }
    // An unknown kind is treated the other way round: the answer is TRUE in spite of the width of
    // 0. A caller therefore cannot conclude from TRUE that the detail was of a kind the check
    // knows.
    RoofDetail unknown = RidgeWithStrap();
    unknown.Set("calc", 7);
    unknown.Member("Sparren_links").b = 0;
    EXPECT_EQ(Run(unknown).ok, TRUE);
}

// The roof frame program passes its own keys: plain numbers for the rafters, "Anzahl" and
// the load keys without the kind's suffix.
TEST_F(RoofCheck, RoofFrameKeysAreRead) {
    RoofDetail d;
    // The program name goes together with the other set of keys used below. The detail is filled
    // from scratch, as a native ridge would bring rafters as members and loads with suffixes.
    d.progname = "VOZU";
    d.countKey = "Anzahl";
    d.Set("calc", 1);
    d.Set("BemAuf", 1);
    // One width b_Sp serves both rafters, while height and slope have a second key for the right
    // one. The notch depths are tvl and tvr instead of Ausklink_links and Ausklink_rechts.
    for (const auto& [k, v] : {std::pair<const char*, double>{"b_Sp", 8},
                               {"h_Sp", 16},
                               {"h_SpR", 16},
                               {"Alpha_Sp", 35},
                               {"Alpha_SpR", 35},
                               {"tvl", 2},
                               {"tvr", 2}})
        d.Set(k, v);
    d.texts = {{"Mat_Sp", "NH C 24"}, {"Mat_SpR", "NH C 24"}};
    // The purlin is still passed as a member, so it is the one part both ways of input have in
    // common.
    d.members = {{"Firstpfette", 20, 24}};
    // The plain key N counts as a load here. The last row turns to N_Fi, the native key, and
    // expects message 3, so the two sets of keys may not be mixed.
    d.loads = {{{"N", 5}}};
    // clang-format off
    ExpectRows(d, {
        {"clean", [](RoofDetail&) {}, {}},
        {"right rafter without height", [](RoofDetail& x) { x.Set("h_SpR", 0); }, {{29, E, 2, 1, 6, 1}}},
        {"steep left rafter", [](RoofDetail& x) { x.Set("Alpha_Sp", 91); }, {{33, E, 2, 0, 25, 1}}},
        {"right notch without depth", [](RoofDetail& x) { x.Set("tvr", 0); }, {{29, E, 2, 2, 48, 1}}},
        {"loads under the roof's own keys do not count", [](RoofDetail& x) { x.loads = {{{"N_Fi", 5}}}; },
         {{3, E, 2, 4, 0, 0}}},
    });
    // clang-format on
}

// The products differ in the timber and service class they admit, so each row names the product
// whose rule it wants to break. The message is 40 for the timber, 138 for the service class, 139
// for predrilling and 24 for too few screws.
TEST_F(RoofCheck, ScrewProductsOfTheRidgeStrap) {
    // The change for the screws is the first part of each With, and the second part breaks the
    // product's rule. The plain screws in the last row show that the service class is no matter
    // there.
    const auto screws = [](const char* product) {
        return [product](RoofDetail& d) {
            d.Group(81).kind = "Schrauben";
            d.Group(81).type = product;
        };
    };
    // The strap 6/14 on rafters 8/16 offers these screws no diameter (and so no spacing across
    // the strap for two rows): rows 118 and 22 come with each change.
    const Expected noDiameter{118, E, 2, 3, 2, 1}, noRoom{22, E, 2, 3, 6, 1};
    // clang-format off
    ExpectRows(RidgeWithStrap(), {
        {"high grade strap (32)", With(screws("Würth ASSY plus VG Senkk."),
                                       [](RoofDetail& d) { d.Member("Firstlasche").mat = "NH C45"; }),
         {noDiameter, {40, E, 2, 3, 0, 1}, noRoom}},
        {"service class 3 (1)", With(screws("Würth ASSY plus VG Senkk."),
                                     [](RoofDetail& d) { d.feuchte = "Nutzungsklasse 3"; }),
         {noDiameter, {138, E, 2, 3, 0, 1}, noRoom}},
        {"one screw (4)", With(screws("Würth ASSY plus VG Senkk."),
                              [](RoofDetail& d) { d.Group(81).anzF = d.Group(81).anzS = 1; }),
         {{79, E, 2, 3, 5, 1}, noDiameter, {24, E, 2, 3, 5, 1}}},
        {"hardwood, not predrilled (16)", With(screws("Spax T-Star+ Vollg. Senkk."), [](RoofDetail& d) {
             // Hardwood alone is admitted for this product; it is the combination with bohr 0 that
             // is refused, at item 3, the predrilling.
             d.Member("Sparren_rechts").mat = "LH D 30"; d.Group(81).bohr = 0; }),
         {noDiameter, {139, E, 2, 3, 3, 1}, noRoom}},
        {"hardwood above 590 (8)", With(screws("Spax T-Star+ Vollg. Senkk."),
                                        [](RoofDetail& d) { d.Member("Sparren_links").mat = "LH D 50"; }),
         {noDiameter, {40, E, 2, 3, 0, 1}, noRoom}},
        {"hardwood not admitted (2)", With(screws("Fischer FPF-ZT ZPF"),
                                           [](RoofDetail& d) { d.Member("Sparren_rechts").mat = "LH D 30"; }),
         {noDiameter, {40, E, 2, 3, 0, 1}, noRoom}},
        {"one screw to design: no count rows", With(screws("Würth ASSY plus VG Senkk."), [](RoofDetail& d) {
             // When the number is designed, one screw is a starting value and not an input to
             // refuse, so 79 and 24 are gone. With one row across the strap there is no spacing to
             // fit, so 22 is absent as well.
             d.nachweis = 0; d.Group(81).anzF = d.Group(81).anzS = 1; }), {noDiameter}},
        {"plain screws give no product row", With(screws("Allgemeine Schrauben"),
                                                  [](RoofDetail& d) { d.feuchte = "Nutzungsklasse 3"; }),
         {noDiameter, noRoom}},
    });
    // clang-format on
}

TEST_F(RoofCheck, CollarBeamConnectorsAndScrews) {
    UseMaterials({{"NH C 30", "KERTO S", ""}});
    // The connector types are taken from the offered list instead of being written down, as the
    // rows need any type that does not begin with A, plus "A1 " if the list has it.
    std::string notA, a1;
    for (const std::string& t : RoofGroupTypes(82, "Dübel bes. Bauart", 2, 0)) {
        if (notA.empty() && !t.empty() && t[0] != 'A') notA = t;
        // The type text ends with a blank, and the comparison is exact; without the blank it would
        // not be found.
        if (t == "A1 ") a1 = t;
    }
    // Without such a type the rows below would test an empty type name, so the test ends here.
    ASSERT_FALSE(notA.empty());
    // The change is applied to both groups in one go. Message 78 then appears at each group that
    // touches the KERTO member: the rafter gives grid 3, the collar beam grid 4, the straps both.
    const auto connectors = [notA](RoofDetail& d) {
        for (int code : {82, 83}) {
            d.Group(code).kind = "Dübel bes. Bauart";
            d.Group(code).type = notA;
            // one row, its spacing above the connectors' least a1 = 2 d_c; on the rafter one
            // connector, as two at that spacing do not fit where the straps cross it
            d.Group(code).anzS = 1;
            if (code == 82) d.Group(code).anzF = 1;
            d.Group(code).aus = 1;
            d.Group(code).aup = 30;
        }
    };
    // clang-format off
    ExpectRows(CollarOnePart(), {
        {"KERTO rafter", [&](RoofDetail& d) { connectors(d); d.Member("Sparren_Kehl").mat = "KERTO S"; },
         {{173, N, 3, 0, 14, 1}, {78, E, 3, 3, 1, 1}}},
        {"KERTO straps", [&](RoofDetail& d) { connectors(d); d.Member("Laschen").mat = "KERTO S"; },
         {{173, N, 3, 2, 14, 1}, {78, E, 3, 3, 1, 1}, {78, E, 3, 4, 1, 1}}},
        {"KERTO collar beam", [&](RoofDetail& d) { connectors(d); d.Member("Kehlbalken").mat = "KERTO S"; },
         {{173, N, 3, 1, 14, 1}, {78, E, 3, 4, 1, 1}}},
        {"KERTO two-part collar beam", [&](RoofDetail& d) {
             // Without straps the collar beam lies in the rafter's group, so message 78 moves from
             // grid 4 to grid 3 while the note on the material stays at the collar beam.
             connectors(d); d.Set("Teile", 1); d.Remove("Laschen"); d.Member("Kehlbalken").mat = "KERTO S"; },
         {{173, N, 3, 1, 14, 1}, {78, E, 3, 3, 1, 1}}},
        {"high grade straps, product screws at the rafter", [](RoofDetail& d) {
             d.Group(82).kind = "Schrauben"; d.Group(82).type = "Würth ASSY plus VG Senkk.";
             // The straps are of the high grade, but the screws of the product sit in the rafter's
             // group alone, so the dowels of group 83 give no message.
             d.Member("Laschen").mat = "NH C45"; }, {{40, E, 3, 3, 1, 1}}},
        {"service class 3, product screws at the collar beam", [](RoofDetail& d) {
             d.Group(83).kind = "Schrauben"; d.Group(83).type = "Würth ASSY plus VG Senkk.";
             d.feuchte = "Nutzungsklasse 3"; }, {{138, E, 3, 4, 1, 1}}},
        {"high grade straps on a hardwood rafter, not predrilled (48)", [](RoofDetail& d) {
             // Two rules of the product are broken in one group, the grade of the straps and the
             // hardwood without predrilling, and both must be reported: one does not hide the
             // other.
             d.Group(82).kind = "Schrauben"; d.Group(82).type = "Würth ASSY plus VG Senkk."; d.Group(82).bohr = 0;
             d.Member("Laschen").mat = "NH C45"; d.Member("Sparren_Kehl").mat = "LH D 30"; },
         {{40, E, 3, 3, 1, 1}, {139, E, 3, 3, 3, 1}}},
        {"hardwood above 590 at the collar beam (8)", [](RoofDetail& d) {
             d.Group(83).kind = "Schrauben"; d.Group(83).type = "Spax T-Star+ Vollg. Senkk.";
             d.Member("Kehlbalken").mat = "LH D 50"; }, {{40, E, 3, 4, 1, 1}}},
        {"one product screw at the collar beam (4)", [](RoofDetail& d) {
             d.Group(83).kind = "Schrauben"; d.Group(83).type = "Würth ASSY plus VG Senkk.";
             d.Group(83).anzF = d.Group(83).anzS = 1; }, {{79, E, 3, 4, 5, 1}, {24, E, 3, 4, 5, 1}}},
        {"one product screw at the collar beam to design: no count rows", [](RoofDetail& d) {
             // BemAufK chooses what is designed at the collar beam, as BemAufS does at the rafter.
             // With the number as the unknown neither 79 nor 24 is expected.
             d.nachweis = 0; d.Set("BemAufK", 1); d.Group(83).kind = "Schrauben";
             d.Group(83).type = "Würth ASSY plus VG Senkk."; d.Group(83).anzF = d.Group(83).anzS = 1; }, {}},
        {"hardwood rafter not admitted (2)", [](RoofDetail& d) {
             d.Group(82).kind = "Schrauben"; d.Group(82).type = "Fischer FPF-ZT ZPF";
             d.Member("Sparren_Kehl").mat = "LH D 30"; }, {{40, E, 3, 3, 1, 1}}},
    });
    // clang-format on
    if (!a1.empty()) {
        RoofDetail d = CollarOnePart();
        connectors(d);
        d.Group(82).type = a1;
        d.Member("Sparren_Kehl").mat = "KERTO S";
        // The KERTO rafter that gives message 78 with another type gives none with "A1 ". Other
        // messages are left open, such as the note on KERTO itself.
        EXPECT_EQ(CountOf(Run(d).messages, {78, E, 3, 3, 1, 1}), 0);
    }
}

// Connectors in hardwood: code 3 names the member, code 1 the group unless its type is "A1 ".
TEST_F(RoofCheck, HardwoodUnderConnectorsByCode) {
    // Builds a clean joint with connectors for the given code. It returns a detail and not a
    // change, because ExpectRows needs it as the starting point for its rows.
    const auto connectors = [](int norm, const char* type) {
        RoofDetail d = CollarOnePart();
        d.norm = norm;
        // The name of the moisture class goes with the code: code 3 gets a "Feuchteklasse", code 1
        // a "Nutzungsklasse".
        d.feuchte = norm == 3 ? "Feuchteklasse 1" : "Nutzungsklasse 1";
        for (int code : {82, 83}) {
            d.Group(code).kind = "Dübel bes. Bauart";
            d.Group(code).type = type;
            d.Group(code).anzS = 1;
            if (code == 82) d.Group(code).anzF = 1;
            d.Group(code).aus = 1;
            d.Group(code).aup = 30;
            // The end distance is set as well, far above what the connectors need, so that
            // hardwood remains the sole cause of a message.
            d.Group(code).arp = 30;
        }
        return d;
    };
    const std::vector<std::string> types = RoofGroupTypes(82, "Dübel bes. Bauart", 1, 0);
    // Both types must be offered under code 1. A type unknown to the list could make the rows with
    // an empty expectation pass or fail for a reason that has nothing to do with hardwood.
    for (const char* type : {"C1 ", "A1 "})
        ASSERT_NE(std::find(types.begin(), types.end(), type), types.end());
    const auto hardwood = [](const char* member) {
        return [member](RoofDetail& d) { d.Member(member).mat = "LH D 30"; };
    };
    // Changes the form of the joint and the timber together. Teile and the straps have to go hand
    // in hand, as in the other two-part rows.
    const auto twoPart = [](const char* member) {
        return [member](RoofDetail& d) {
            d.Set("Teile", 1);
            d.Remove("Laschen");
            d.Member(member).mat = "LH D 30";
        };
    };
    // clang-format off
    // code 3 refuses connectors in hardwood whatever their type
    ExpectRows(connectors(3, ""), {
        {"collar beam", hardwood("Kehlbalken"), {{40, E, 3, 1, 14, 1}}},
        {"rafter", hardwood("Sparren_Kehl"), {{40, E, 3, 0, 14, 1}}},
        {"straps", hardwood("Laschen"), {{40, E, 3, 2, 14, 1}}},
        {"two-part collar beam", twoPart("Kehlbalken"), {{40, E, 3, 1, 14, 1}}},
    });
    // Under code 1 the message stands at the group. Straps of hardwood are part of both groups and
    // give two messages, where code 3 gave one at the member's material.
    ExpectRows(connectors(1, "C1 "), {
        {"rafter", hardwood("Sparren_Kehl"), {{40, E, 3, 3, 1, 1}}},
        {"collar beam", hardwood("Kehlbalken"), {{40, E, 3, 4, 1, 1}}},
        {"straps", hardwood("Laschen"), {{40, E, 3, 3, 1, 1}, {40, E, 3, 4, 1, 1}}},
        {"two-part collar beam", twoPart("Kehlbalken"), {{40, E, 3, 3, 1, 1}}},
    });
    // The same timbers with "A1 " give nothing at all, so it is the type that decides under code
    // 1.
    ExpectRows(connectors(1, "A1 "), {
        {"rafter", hardwood("Sparren_Kehl"), {}},
        {"collar beam", hardwood("Kehlbalken"), {}},
        {"straps", hardwood("Laschen"), {}},
    });
    // clang-format on
}

// The diameter list offers no nail or screw that needs predrilling while "bohr" is 0, so the
// predrilling row of a group fires only when no fastener is left: under code 3 every nail
// needs predrilling below 24 mm, and the groups here carry no width of their own.
TEST_F(RoofCheck, NailsThatMustBePredrilledUnderCodeThree) {
    // Sets code, kind and predrilling in one change. The code is set for the whole detail, the
    // other two for the named group, so the second group of a collar joint keeps its dowels.
    const auto nails = [](int code) {
        return [code](RoofDetail& d) {
            d.norm = 3;
            d.Group(code).kind = "Nägel";
            d.Group(code).bohr = 0;
        };
    };
    // These two go together at the ridge: with no diameter on offer no spacing across the strap
    // can be met. The rows at the collar beam below do not expect them.
    const Expected noDiameter{118, E, 2, 3, 2, 1}, noRoom{22, E, 2, 3, 6, 1};
    // clang-format off
    ExpectRows(RidgeWithStrap(), {
        {"ridge strap", nails(81), {noDiameter, {80, E, 2, 3, 3, 1}, noRoom}},
        {"ridge strap on a dense rafter", With(nails(81), [](RoofDetail& d) { d.Member("Sparren_rechts").mat = "LH D 30"; }),
         {noDiameter, {80, E, 2, 3, 3, 1}, {80, E, 2, 3, 3, 1}, noRoom}},
        {"under code 2 the empty list alone is reported", With(nails(81), [](RoofDetail& d) { d.norm = 2; }),
         {noDiameter, noRoom}},
        {"predrilled", With(nails(81), [](RoofDetail& d) { d.Group(81).bohr = 1; }), {}},
    });
    ExpectRows(CollarOnePart(), {
        {"at the rafter", nails(82), {{80, E, 3, 3, 3, 1}}},
        {"at the collar beam", nails(83), {{80, E, 3, 4, 3, 1}}},
        {"two-part: the collar-beam group still runs", With(nails(83), [](RoofDetail& d) {
             // Group 83 is passed over by other rows in the two-part form, but the predrilling is
             // still asked of it. The row fixes this difference.
             d.Set("Teile", 1); d.Remove("Laschen"); }), {{80, E, 3, 4, 3, 1}}},
        {"design of the diameter at the rafter", With(nails(82), [](RoofDetail& d) {
             // BemAufS 2 makes the diameter at the rafter the unknown, so the missing predrilling
             // is not refused at this stage.
             d.nachweis = 0; d.Set("BemAufS", 2); }), {}},
    });
    // clang-format on
}

// Counts and indexes the roof frame program passes may lie outside the lists; a flat rafter
// leaves the design of the number no columns to count.
TEST_F(RoofCheck, ValuesOutsideTheListsAreRefusedQuietly) {
    // The foot is rebuilt with the keys of the roof frame program. The rafter comes from plain
    // numbers and a text, which is why the native member is removed further down.
    RoofDetail foot = RafterFoot();
    foot.progname = "VOZU";
    foot.countKey = "Anzahl";
    foot.loads = {{{"N", -5}}};
    for (const auto& [k, v] : {std::pair<const char*, double>{"b_Sp", 8}, {"h_Sp", 20}, {"Alpha_Sp", 40}})
        foot.Set(k, v);
    foot.texts = {{"Mat_Sp", "NH C 24"}};
    foot.Remove("Sparren_Fuss");
    // One index far beyond any list, one below 0, and one above 2147483647, the largest 32-bit
    // integer, so that the conversion from double is tried as well.
    for (double index : {1e6, -5.0, 3e9}) {
        SCOPED_TRACE(index);
        foot.Set("Durchm", index);
        // Run is not used here, because the groups of the checker have to be looked at after the
        // check and Run keeps its checker to itself.
        RoofDocument doc(foot);
        CAnschlussPlausi check;
        CPlausiMessageList messages;
        check.Check(doc.detail, doc.detail, &messages, TRUE);
        const CVerbind& g = check.Gruppen[0];
        // The rule to keep: either there are no diameters, or the index lies from 0 to size - 1.
        // The answer of Check and its messages are not tested, since a foreign index may be
        // handled quietly.
        EXPECT_TRUE(g.m_Diameters.empty() ||
                    (g.m_nDiameter >= 0 && g.m_nDiameter < static_cast<int>(g.m_Diameters.size())))
            << g.m_nDiameter;
    }
    RoofDetail collar = CollarOnePart();
    collar.nachweis = 0;
    collar.Set("BemAufS", 1);
    // The number of columns is worked out with a division by the sine of the slope, which is 0 for
    // a flat rafter. The design of the number must therefore not be reached with this slope.
    collar.Member("Sparren_Kehl").slope = 0;
    RoofGroup& g = collar.Group(82);
    // These are the distances with which CollarBeamRowsFire gets message 201 at 35°, so its
    // absence below comes from the slope and not from other spacings.
    g.minArs = 4, g.aus = 4, g.minArp = 6, g.aup = 5;
    const Outcome out = Run(collar);
    EXPECT_EQ(CountOf(out.messages, {29, E, 3, 0, 25, 1}), 1) << Describe(out.messages);
    // The flat slope is reported as an input error, and no second message may claim that the
    // fasteners do not fit, as there was no number to judge.
    EXPECT_EQ(CountOf(out.messages, {201, E, 3, 3, 5, 1}), 0) << Describe(out.messages);
}
