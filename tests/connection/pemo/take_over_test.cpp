#include "connection/pemo/pemo_take_over.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_select.h"
#include "connection/pemo/pemo_store.h"
#include "tests/support/pemo_test_env.h"

namespace {

class PemoTakeOverTest : public PemoTest {
protected:
    void SetUp() override {
        PemoTest::SetUp();
        dbs_init_model(3);
        SPemoControl control;
        control.Load(1);
        control.SetCombinationCodeIndex(3);  // "EC"
        control.Store(1);
    }
    static void Counts(int linear, int nonlinear) {
        SPemoControl control;
        control.Load(1);
        pemo::SetI32(control.Span(), 232, linear);
        pemo::SetI32(control.Span(), 236, nonlinear);
        control.Store(1);
    }
    static void LoadCase(int number, int durationClass, int action = 0, int group = 0, int category = 0) {
        SPemoStlb lc;
        lc.SetNumber(number);
        lc.SetDurationClass(durationClass);
        lc.SetAction(action, group, category);
        ASSERT_EQ(lc.Store(number), number);
    }
    // A result record of `owner` for a load case or combination: `start` as the six forces
    // at the member start, `end` at its end.
    static void Result(int chapter, int at, int owner, int number, const SPemoForces& start,
                       const SPemoForces& end) {
        SPemoEvlb r;
        pemo::SetI32(r.Span(), 4, number);
        pemo::SetI32(r.Span(), 8, 1);
        pemo::SetI32(r.Span(), 12, owner);
        for (int c = 0; c < 6; ++c) {
            pemo::SetF64(r.Span(), 16 + 8 * (6 + c), start[static_cast<std::size_t>(c)]);
            pemo::SetF64(r.Span(), 112 + 8 * (6 + c), end[static_cast<std::size_t>(c)]);
        }
        ASSERT_EQ(PemoStoreRecord(chapter, at, r.Span()), at);
    }
    static SPemoForces Scaled(double s) { return {1.0 * s, 2.0 * s, 3.0 * s, 4.0 * s, 5.0 * s, 6.0 * s}; }
    static SPemoForceSource Source(int first, bool starts, int chapter = kEvlb) {
        SPemoForceSource s;
        s.first[static_cast<std::size_t>(chapter - kEvlb)] = first;
        s.startsAtNode = starts;
        return s;
    }
};

// The result kind of a result list entry: the list offers kinds 1-2, 3-4, 5-6 as their bit is
// set, in that order; an index without an entry, or an empty mask, gives none.
TEST_F(PemoTakeOverTest, ResultKindByMaskAndIndex) {
    struct Case {
        int mask, index, kind;
    };
    const Case cases[] = {
        {1, 0, 1}, {1, 1, 2}, {1, 2, 0}, {2, 0, 3}, {2, 1, 4},  {3, 2, 3}, {3, 3, 4},  {4, 0, 5},
        {4, 1, 6}, {5, 0, 1}, {5, 1, 2}, {5, 2, 5}, {5, 3, 6},  {5, 4, 0}, {6, 0, 3},  {6, 3, 6},
        {7, 0, 1}, {7, 5, 6}, {7, 6, 0}, {0, 0, 0}, {7, -1, 0}, {8, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PemoResultKind(c.mask, c.index), c.kind) << c.mask << "/" << c.index;
}

// Load-case entries are read whole: text without a number, trailing junk, signs and numbers
// beyond int are refused instead of reading as 0 (which would match a record numbered 0).
TEST_F(PemoTakeOverTest, LoadEntriesAreReadWhole) {
    struct Case {
        const char* text;
        bool ok;
        int number;
    };
    const Case cases[] = {
        {"LF 3", true, 3},  {"LK 12", true, 12}, {"LF 1000", true, 1000},      {"LF", false, 0},
        {"LF ", false, 0},  {"LF x", false, 0},  {"LF 3x", false, 0},          {"LF -1", false, 0},
        {"LF 0", false, 0}, {"XX 3", false, 0},  {"LF 99999999999", false, 0}, {"LF  3", false, 0},
    };
    for (const Case& c : cases) {
        int n = -7;
        EXPECT_EQ(PemoParseLoadEntry(c.text, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n, c.number) << c.text;
        }
    }
}

// The load-case list of a kind: listed load cases, and combinations of the linear or the
// nonlinear results by their own flags, in record order.
TEST_F(PemoTakeOverTest, LoadEntriesOfAKind) {
    LoadCase(1, 0);
    LoadCase(2, 0);
    LoadCase(4, 0);
    for (const int n : {1, 2, 4}) {
        SPemoStlb lc;
        lc.Load(n);
        lc.SetListed(n != 4);
        lc.Store(n);
    }
    for (const int n : {3, 5, 8}) {
        SPemoStnb c;
        c.SetNumber(n);
        pemo::SetI32(c.Span(), 152, n != 5 ? 1 : 0);  // linear
        pemo::SetI32(c.Span(), 128, n != 3 ? 1 : 0);  // nonlinear
        ASSERT_EQ(c.Store(n), n);
    }
    EXPECT_EQ(PemoLoadEntries(1), (std::vector<std::string>{"LF 1", "LF 2"}));
    EXPECT_EQ(PemoLoadEntries(3), (std::vector<std::string>{"LK 3", "LK 8"}));
    EXPECT_EQ(PemoLoadEntries(5), (std::vector<std::string>{"LK 5", "LK 8"}));
    EXPECT_TRUE(PemoLoadEntries(2).empty());
    EXPECT_TRUE(PemoLoadEntries(4).empty());
}

// One load case (kind 1): member 1 starts at the node (start forces as stored), member 2
// ends there (end forces negated); the load-duration class is the load case's own, found
// by its number although the numbering has a gap (1, 2, 5).
TEST_F(PemoTakeOverTest, SingleLoadCaseWithTheMemberEndRule) {
    LoadCase(1, 0);
    LoadCase(2, 2);
    LoadCase(5, 3);
    const int numbers[] = {1, 2, 5};
    for (int k = 0; k < 3; ++k) {
        Result(kEvlb, 1 + k, 1, numbers[k], Scaled(k + 1), Scaled(-10.0 * (k + 1)));
        Result(kEvlb, 11 + k, 2, numbers[k], Scaled(100.0 * (k + 1)), Scaled(7.0 * (k + 1)));
    }
    struct Case {
        const char* entry;
        SPemoForces member1, member2;
        int cls;
    };
    const Case cases[] = {
        {"LF 1", {1, 2, 3, 4, 5, 6}, {-7, -14, -21, -28, -35, -42}, 0},
        {"LF 5", {3, 6, 9, 12, 15, 18}, {-21, -42, -63, -84, -105, -126}, 3},
    };
    for (const Case& c : cases) {
        SPemoTakeOverRequest request;
        request.resultKinds = 1;
        request.resultChoice = 0;
        request.loadEntry = c.entry;
        request.sources = {Source(1, true), Source(11, false)};
        request.width = 12;
        const SPemoTakenForces out = PemoTakeOverForces(request);
        ASSERT_TRUE(out.ok()) << out.error;
        EXPECT_EQ(out.kind, 1);
        ASSERT_EQ(out.loads.size(), 1u) << c.entry;
        EXPECT_EQ(out.loads[0].forces[0], c.member1) << c.entry;
        EXPECT_EQ(out.loads[0].forces[1], c.member2) << c.entry;
        EXPECT_EQ(out.loads[0].durationClass, c.cls) << c.entry;
        ASSERT_EQ(out.loads[0].row.size(), 12u);
        EXPECT_EQ(out.loads[0].row[6], c.member2[0]);
    }
}

// What cannot be taken is refused with a reason and no loads, never read from elsewhere.
TEST_F(PemoTakeOverTest, RefusalsNameTheirReason) {
    LoadCase(1, 0);
    LoadCase(2, 7);  // class beyond the table
    Result(kEvlb, 1, 1, 1, Scaled(1), Scaled(1));
    Result(kEvlb, 2, 1, 2, Scaled(2), Scaled(2));
    // member 2's block: its second record belongs to member 3 (a block shorter than the
    // load cases); member 4's records are of other load cases than member 1's
    Result(kEvlb, 11, 2, 1, Scaled(3), Scaled(3));
    Result(kEvlb, 12, 3, 2, Scaled(4), Scaled(4));
    Result(kEvlb, 21, 4, 2, Scaled(5), Scaled(5));
    Result(kEvlb, 31, 5, 1, {1, 2, std::nan(""), 4, 5, 6}, Scaled(1));
    Result(kEvlb, 41, 6, 1, Scaled(1), {1, 2, 3, 4, 5, HUGE_VAL});
    struct Case {
        const char* what;
        int mask, choice;
        const char* entry;
        std::vector<SPemoForceSource> sources;
        int serviceClass;
        const char* reason;
    };
    const Case cases[] = {
        {"kind not offered", 1, 2, "LF 1", {Source(1, true)}, 1, "Ergebnisart"},
        {"no members", 1, 0, "LF 1", {}, 1, "kein Stab"},
        {"no results", 1, 0, "LF 1", {Source(0, true)}, 1, "keine Ergebnisse in EVLB"},
        {"results beyond the store", 1, 0, "LF 1", {Source(500, true)}, 1, "keine Ergebnisse in EVLB"},
        {"combination results missing", 2, 0, "LK 1", {Source(1, true)}, 1, "keine Ergebnisse in EVN1"},
        {"entry without number", 1, 0, "LF x", {Source(1, true)}, 1, "keine Lastfall"},
        {"class outside 0..4", 1, 0, "LF 2", {Source(1, true)}, 1, "außerhalb von 0 bis 4"},
        {"no such load case", 1, 0, "LF 9", {Source(1, true)}, 1, "keine Ergebnisse vor"},
        {"another member's block", 1, 0, "LF 2", {Source(11, true)}, 1, "keine Ergebnisse vor"},
        {"load cases differ", 1, 0, "LF 1", {Source(1, true), Source(21, true)}, 1, "nicht zu denselben"},
        {"service class", 1, 1, "", {Source(1, true)}, 4, "Nutzungsklasse 4"},
        {"force not a number", 1, 0, "LF 1", {Source(31, true)}, 1, "Schnittgröße 3 von Stab 1"},
        {"infinite end force", 1, 1, "", {Source(41, false)}, 1, "Schnittgröße 6 von Stab 1"},
        {"second member's force", 1, 0, "LF 1", {Source(1, true), Source(31, true)}, 1, "von Stab 2"},
    };
    for (const Case& c : cases) {
        SPemoTakeOverRequest request;
        request.resultKinds = c.mask;
        request.resultChoice = c.choice;
        request.loadEntry = c.entry;
        request.sources = c.sources;
        request.serviceClass = c.serviceClass;
        const SPemoTakenForces out = PemoTakeOverForces(request);
        EXPECT_NE(out.error.find(c.reason), std::string::npos) << c.what << ": " << out.error;
        EXPECT_TRUE(out.loads.empty()) << c.what;
        EXPECT_EQ(sel_mode(), 0) << c.what;
    }
}

// Combinations (kinds 3 to 6): one load per record of the header's count, in record order,
// or the chosen one; the class is the combination's (the largest of its significant load
// cases), 0 for a combination the table does not hold.
TEST_F(PemoTakeOverTest, CombinationsTakeTheirClass) {
    LoadCase(1, 0);
    LoadCase(2, 3);
    koll_set(1, 0, 1.0);
    koll_set(1, 1, 1.35);
    koll_set(2, 0, 1.0);
    koll_set(2, 1, 1.35);
    koll_set(2, 2, 1.5);
    Counts(3, 2);
    Result(kEvn1, 1, 1, 1, Scaled(1), Scaled(-1));
    Result(kEvn1, 2, 1, 2, Scaled(2), Scaled(-2));
    Result(kEvn1, 3, 1, 9, Scaled(3), Scaled(-3));
    Result(kEvnb, 1, 1, 2, Scaled(4), Scaled(-4));
    Result(kEvnb, 2, 1, 1, Scaled(5), Scaled(-5));
    struct Case {
        int mask, choice;
        const char* entry;
        std::vector<double> n;
        std::vector<int> cls;
    };
    const Case cases[] = {
        {2, 0, "LK 2", {2.0}, {3}},
        {2, 1, "", {1.0, 2.0, 3.0}, {0, 3, 0}},
        {7, 4, "LK 1", {5.0}, {0}},
        {6, 3, "", {4.0, 5.0}, {3, 0}},
    };
    for (const Case& c : cases) {
        SPemoTakeOverRequest request;
        request.resultKinds = c.mask;
        request.resultChoice = c.choice;
        request.loadEntry = c.entry;
        SPemoForceSource s;
        s.first = {0, 1, 1};
        request.sources = {s};
        const SPemoTakenForces out = PemoTakeOverForces(request);
        ASSERT_TRUE(out.ok()) << out.error;
        ASSERT_EQ(out.loads.size(), c.n.size()) << c.mask << "/" << c.choice;
        for (std::size_t k = 0; k < c.n.size(); ++k) {
            EXPECT_DOUBLE_EQ(out.loads[k].forces[0][0], c.n[k]);
            EXPECT_DOUBLE_EQ(out.loads[k].forces[0][5], 6.0 * c.n[k]);
            EXPECT_EQ(out.loads[k].durationClass, c.cls[k]);
        }
    }
    // taken twice, the same loads
    SPemoTakeOverRequest request;
    request.resultKinds = 2;
    request.resultChoice = 1;
    request.sources = {Source(1, false, kEvn1)};
    const SPemoTakenForces a = PemoTakeOverForces(request);
    const SPemoTakenForces b = PemoTakeOverForces(request);
    ASSERT_EQ(a.loads.size(), 3u);
    ASSERT_EQ(b.loads.size(), 3u);
    EXPECT_DOUBLE_EQ(a.loads[2].forces[0][1], 6.0);  // the end's -6 negated
    EXPECT_EQ(a.loads[2].forces, b.loads[2].forces);
}

// Extremes (kind 2) by hand: G = 10 (permanent, load case 1) and snow S = 2 (short-term,
// load case 2) in N at the member end, which ends at the node (stored -10 and -2). EN 1990
// Table A1.2(B): 1.35 G = 13.5 and 1.35 G + 1.5 S = 16.5. Service class 1: 13.5 / 0.6 = 22.5
// beats 16.5 / 0.9 = 18.3, so max N is 13.5 of class 0; service class 0 (no k_mod) gives
// 16.5 of class 3. The minimum is the one the selection itself gives for these rows. Twelve
// loads in the order max/min of N, Vy, Vz, Mt, My, Mz, whatever the number of load cases.
TEST_F(PemoTakeOverTest, ExtremesByTheGoverningCombination) {
    LoadCase(1, 0, 1, 0);
    LoadCase(2, 3, 2, 1, 8);
    Result(kEvlb, 1, 1, 1, Scaled(0), {-10, 0, 0, 0, 0, 0});
    Result(kEvlb, 2, 1, 2, Scaled(0), {-2, 0, 0, 0, 0, 0});
    struct Case {
        int serviceClass;
        double maxN;
        int maxCls;
    };
    for (const Case c : {Case{1, 13.5, 0}, Case{3, 13.5, 0}, Case{0, 16.5, 3}}) {
        SPemoTakeOverRequest request;
        request.resultKinds = 1;
        request.resultChoice = 1;
        request.sources = {Source(1, false)};
        request.serviceClass = c.serviceClass;
        const SPemoTakenForces out = PemoTakeOverForces(request);
        ASSERT_TRUE(out.ok()) << out.error;
        EXPECT_EQ(out.kind, 2);
        ASSERT_EQ(out.loads.size(), 12u);
        EXPECT_DOUBLE_EQ(out.loads[0].forces[0][0], c.maxN) << c.serviceClass;
        EXPECT_EQ(out.loads[0].durationClass, c.maxCls) << c.serviceClass;
        sel_prepare(51, 1);
        sel_set_service_class(c.serviceClass);
        const int numbers[] = {1, 2};
        const double rows[] = {10, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
        double minimum[6];
        int minCls = -1;
        sel_governing(2, 6, 1, numbers, rows, minimum, 0.001, &minCls);
        sel_close();
        EXPECT_DOUBLE_EQ(out.loads[1].forces[0][0], minimum[0]) << c.serviceClass;
        EXPECT_EQ(out.loads[1].durationClass, minCls) << c.serviceClass;
        for (std::size_t e = 2; e < 12; ++e) EXPECT_DOUBLE_EQ(out.loads[e].forces[0][e / 2], 0.0) << e;
        EXPECT_EQ(sel_mode(), 0);
    }
    // a wider row of the caller's columns: N of the member in column 0 and twice it in 13
    SPemoTakeOverRequest wide;
    wide.resultKinds = 1;
    wide.resultChoice = 1;
    wide.sources = {Source(1, false)};
    wide.serviceClass = 1;
    wide.width = 14;
    wide.extremes = 28;
    struct : CPemoRowColumns {
        void Fill(const std::vector<SPemoForces>& f, double* row) const override {
            row[0] = f[0][0];
            row[13] = 2.0 * f[0][0];
        }
    } const twice;
    wide.columns = &twice;
    const SPemoTakenForces out = PemoTakeOverForces(wide);
    ASSERT_TRUE(out.ok()) << out.error;
    ASSERT_EQ(out.loads.size(), 28u);
    EXPECT_DOUBLE_EQ(out.loads[0].row[0], 13.5);
    EXPECT_DOUBLE_EQ(out.loads[0].row[13], 27.0);
    EXPECT_DOUBLE_EQ(out.loads[26].row[13], 27.0);
}

}  // namespace
