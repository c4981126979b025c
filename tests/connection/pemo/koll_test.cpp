#include "connection/pemo/pemo_koll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/tarvik/tarvik.h"
#include "tests/support/pemo_test_env.h"

namespace {

class PemoKoll : public PemoTest {
protected:
    void SetUp() override {
        PemoTest::SetUp();
        dbs_init_model(3);
    }
    static void LoadCase(int number, int durationClass, int action = 0, int group = 0, int category = 0) {
        SPemoStlb lc;
        lc.SetNumber(number);
        lc.SetDurationClass(durationClass);
        lc.SetAction(action, group, category);
        ASSERT_EQ(lc.Store(number), number);
    }
    static void Combination(int number, int groupLetter) {
        SPemoStnb c;
        c.SetNumber(number);
        c.SetGroupLetter(groupLetter);
        ASSERT_EQ(c.Store(number), number);
    }
    static std::string Text(int row, int capacity) {
        std::vector<char> buffer(static_cast<std::size_t>(capacity) + 8, '#');
        buffer[0] = '\0';
        koll_text(row, capacity, buffer.data());
        for (std::size_t k = static_cast<std::size_t>(capacity); k < buffer.size(); ++k)
            EXPECT_EQ(buffer[k], '#') << "written past the capacity at " << k;
        return buffer.data();
    }
    static void Load(int type, int target, int loadCase) {
        unsigned char r[136] = {};
        pemo::SetI32(PemoBytes(r, sizeof r), 0, type);
        pemo::SetI32(PemoBytes(r, sizeof r), 4, target);
        pemo::SetI32(PemoBytes(r, sizeof r), 8, loadCase);
        ASSERT_GT(dbm_put(kLast, 0, r), 0);
    }
};

// The combination as a text: factors times the overall factor, two decimals, the sign of a
// later entry written out, factors below 0.01 left out.
TEST_F(PemoKoll, TextOfCombinations) {
    struct Case {
        int row;
        std::vector<std::pair<int, double>> factors;  // index 0 the overall factor
        const char* text;
    };
    const Case cases[] = {
        {1, {{0, 1.0}, {1, 1.35}, {2, 1.5}, {4, -0.9}}, "1.35*(1)+1.50*(2)-0.90*(4)"},
        {2, {{0, 2.0}, {3, 0.5}, {7, 0.25}}, "1.00*(3)+0.50*(7)"},
        {3, {{0, 1.0}, {1, -1.0}, {2, 1.0}}, "-1.00*(1)+1.00*(2)"},
        // 0.009 is not significant; -0.01 is
        {4, {{0, 1.0}, {1, 0.009}, {2, -0.01}, {500, 0.01}}, "-0.01*(2)+0.01*(500)"},
        // row 0 is written without its overall factor
        {0, {{0, 3.0}, {5, 1.1}}, "1.10*(5)"},
    };
    for (const Case& c : cases) {
        koll_clear(c.row);
        for (const auto& [index, factor] : c.factors) koll_set(c.row, index, factor);
        EXPECT_EQ(Text(c.row, 120), c.text) << "row " << c.row;
    }
}

TEST_F(PemoKoll, TextWithoutSignificantFactorLeavesTheBufferAlone) {
    koll_set(5, 0, 1.0);
    koll_set(5, 3, 0.005);
    char buffer[16] = "unchanged";
    koll_text(5, sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "unchanged");
}

// The text stops with " ..." where the next entry would need more than the capacity, and
// never writes past it: neither for a small capacity nor for factors of 1000 and more,
// whose entries are longer than the reserve of 15 characters.
TEST_F(PemoKoll, TextStopsWithinItsCapacity) {
    koll_set(1, 0, 1.0);
    for (int i = 1; i <= 20; ++i) koll_set(1, i, 1.35);
    EXPECT_EQ(Text(1, 40), "1.35*(1)+1.35*(2)+1.35*(3) ...");
    koll_set(2, 0, 1.0);
    koll_set(2, 1, 123456789.0);
    koll_set(2, 2, 1.0);
    // the entry of 16 characters fits 20 bytes, the mark then only in part
    EXPECT_EQ(Text(2, 20), "123456789.00*(1) ..");
    // in 16 bytes the entry and its NUL do not fit
    EXPECT_EQ(Text(2, 16), " ...");
    EXPECT_EQ(Text(1, 3), " .");
}

TEST_F(PemoKoll, ClassIsTheLongestDurationOfItsSignificantLoadCases) {
    LoadCase(1, 0);
    LoadCase(2, 3);
    LoadCase(3, 4);
    koll_set(1, 1, 1.35);
    koll_set(1, 2, 1.5);
    koll_set(1, 3, 0.009);  // not significant: its class does not count
    koll_set(2, 1, 1.0);
    koll_update_classes();
    int cls = -1;
    koll_get(1, 0, &cls);
    EXPECT_EQ(cls, 3);
    koll_get(2, 0, &cls);
    EXPECT_EQ(cls, 0);
}

TEST_F(PemoKoll, SyncBringsChaptersAndTableInLine) {
    Load(1, 1, 2);
    Load(2, 1, 5);
    Load(2, 1, 900);  // a load case beyond the table marks nothing
    LoadCase(7, 1);   // no load of it: deleted
    koll_set(1, 0, 1.0);
    koll_set(1, 2, 1.35);
    koll_set(1, 7, 1.5);
    koll_set(2, 0, 1.0);
    koll_set(2, 7, 1.5);  // only an unused load case: the row is freed
    Combination(3, 0);    // no row: deleted
    koll_sync(9);
    for (const int j : {2, 5, 9}) EXPECT_NE(dbm_get(kStlb, j, nullptr), 0) << j;
    EXPECT_EQ(dbm_get(kStlb, 7, nullptr), 0);
    EXPECT_EQ(dbm_nrec(kStlb), 3);
    EXPECT_DOUBLE_EQ(koll_get(1, 2, nullptr), 1.35);
    EXPECT_DOUBLE_EQ(koll_get(1, 7, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(koll_get(2, 0, nullptr), 0.0);
    EXPECT_NE(dbm_get(kStnb, 1, nullptr), 0);
    EXPECT_EQ(dbm_get(kStnb, 2, nullptr), 0);
    EXPECT_EQ(dbm_get(kStnb, 3, nullptr), 0);
    SPemoStnb made;
    ASSERT_TRUE(made.Load(1));
    EXPECT_EQ(made.Number(), 1);
}

TEST_F(PemoKoll, PurgeDeletesWhatRefersToMissingNodesOrMembers) {
    SPemoKnot node;
    node.SetNumber(1);
    node.Store(1);
    node.SetNumber(2);
    node.Store(2);
    SPemoDozo member;
    member.SetNumber(1);
    member.SetNodes(1, 2);
    member.Store(1);
    member.SetNumber(2);
    member.SetNodes(2, 3);  // node 3 is missing
    member.Store(2);
    Load(1, 2, 1);
    Load(1, 3, 1);  // missing node
    Load(2, 1, 1);
    Load(2, 2, 1);  // member 2 goes with topology
    dbs_purge_dangling(0);
    EXPECT_EQ(dbm_nrec(kDozo), 2);
    EXPECT_EQ(dbm_nrec(kLast), 3);
    dbs_purge_dangling(1);
    EXPECT_EQ(dbm_nrec(kDozo), 1);
    EXPECT_EQ(dbm_nrec(kLast), 2);
    EXPECT_NE(dbm_get(kDozo, 1, nullptr), 0);
}

// Without a code, a verification or an action nothing is generated, and nothing is cleared.
TEST_F(PemoKoll, GenerateRefusesBeforeItClears) {
    Combination(4, 0);
    koll_set(4, 1, 1.0);
    EXPECT_EQ(koll_generate(4, 0, 0, 0, 0, 0, 1, 0, 0.0), 0);
    EXPECT_EQ(koll_generate(3, 999, 0, 0, 0, 0, 1, 0, 0.0), 0);
    LoadCase(1, 0, 0);
    EXPECT_EQ(koll_generate(3, 0, 0, 0, 0, 0, 1, 0, 0.0), 0);
    EXPECT_NE(dbm_get(kStnb, 4, nullptr), 0);
    EXPECT_DOUBLE_EQ(koll_get(4, 1, nullptr), 1.0);
}

// The generated combinations go to the lowest free numbers with the factors the generator
// forms, the overall factor 1.0 and the kind text; each equals the generator's own list.
TEST_F(PemoKoll, GenerateStoresTheGeneratorsCombinations) {
    LoadCase(1, 0, 1, 0, 0);  // permanent
    LoadCase(2, 2, 2, 1, 0);  // variable, category A
    Combination(1, 5);        // kept: clear mode 0
    const int stored = koll_generate(3, 0, 0, 0, 0, 0, 0, 2, 0.0);
    ASSERT_GT(stored, 0);
    const TARVIK_HANDLE g = TARVIK_StartSession();
    TARVIK_SetNorm(g, "EC");
    TARVIK_EnableNachweis(g, 0, 1);
    TARVIK_DefEinw(g, 1, 0, 0, 0);
    TARVIK_SetLastfall(g, 1, 1);
    TARVIK_DefEinw(g, 2, 1, 0, 1);
    TARVIK_SetLastfall(g, 2, 2);
    TARVIK_SetMaxKombi(g, 1001);
    TARVIK_Calc(g);
    ASSERT_EQ(stored, TARVIK_GetNumOfKombi(g));
    for (int k = 0; k < stored; ++k) {
        const int number = k + 2;  // 1 is taken
        SPemoStnb c;
        ASSERT_TRUE(c.Load(number));
        EXPECT_EQ(c.GroupLetter(), 2);
        EXPECT_EQ(c.Text(), TARVIK_GetKombiTypStr(g, k));
        double f[3] = {};
        TARVIK_GetKombi(g, k, f);
        EXPECT_DOUBLE_EQ(koll_get(number, 0, nullptr), 1.0);
        EXPECT_DOUBLE_EQ(koll_get(number, 1, nullptr), f[1]);
        EXPECT_DOUBLE_EQ(koll_get(number, 2, nullptr), f[2]);
    }
    TARVIK_CloseSession(g);
    // clear mode 2 removes only the combinations of that group letter
    const int again = koll_generate(3, 0, 0, 0, 0, 0, 2, 2, 0.0);
    EXPECT_EQ(again, stored);
    EXPECT_NE(dbm_get(kStnb, 1, nullptr), 0);
    EXPECT_EQ(dbm_nrec(kStnb), stored + 1);
}

// Every generated combination is stored once with each load case of action -1 at +1.0 and
// once at -1.0.
TEST_F(PemoKoll, GenerateAddsTheLoadCasesOfActionMinusOne) {
    LoadCase(1, 0, 1, 0, 0);
    LoadCase(3, 0, -1);
    const int plain = koll_generate(3, 0, 0, 0, 0, 0, 1, 0, 0.0);
    ASSERT_GT(plain, 0);
    const int both = koll_generate(3, 0, 0, 1, 1, 0, 1, 0, 0.0);
    EXPECT_EQ(both, 2 * plain);
    EXPECT_DOUBLE_EQ(koll_get(1, 3, nullptr), 1.0);
    EXPECT_DOUBLE_EQ(koll_get(2, 3, nullptr), -1.0);
    EXPECT_DOUBLE_EQ(koll_get(1, 0, nullptr), 1.0);
}

// When the numbers run past 1000 the combinations stored so far stay and their count comes
// back negated.
TEST_F(PemoKoll, GenerateStopsAtTheLimitOfTheTable) {
    LoadCase(1, 0, 1, 0, 0);
    for (int n = 1; n <= 999; ++n) Combination(n, 0);
    const int stored = koll_generate(3, 0, 0, 0, 0, 1, 0, 0, 0.0);
    EXPECT_EQ(stored, -1);
    EXPECT_NE(dbm_get(kStnb, 1000, nullptr), 0);
}

// A load case beyond the table's 500 would have the generator write past the end of a row:
// it is refused with a message and nothing is generated or cleared.
TEST_F(PemoKoll, GenerateRefusesALoadCaseBeyondTheTable) {
    LoadCase(1, 0, 1, 0, 0);
    LoadCase(501, 0, 1, 0, 0);
    Combination(7, 0);
    EXPECT_EQ(koll_generate(3, 0, 0, 0, 0, 0, 1, 0, 0.0), 0);
    EXPECT_NE(TakeMessage().find("501"), std::string::npos);
    EXPECT_NE(dbm_get(kStnb, 7, nullptr), 0);
}

TEST_F(PemoKoll, TakeGeneratedRefusesMoreFactorsThanARowHolds) {
    const TARVIK_HANDLE g = TARVIK_StartSession();
    TARVIK_SetNorm(g, "EC");
    TARVIK_EnableNachweis(g, 0, 1);
    TARVIK_DefEinw(g, 1, 0, 0, 0);
    TARVIK_SetLastfall(g, 700, 1);
    TARVIK_Calc(g);
    ASSERT_GT(TARVIK_GetNumOfKombi(g), 0);
    EXPECT_EQ(koll_take_generated(g, 0, 3), 0);
    EXPECT_FALSE(TakeMessage().empty());
    EXPECT_DOUBLE_EQ(koll_get(3, 0, nullptr), 0.0);
    TARVIK_SetLastfall(g, 700, 0);
    TARVIK_ClearLFEW(g);
    TARVIK_EnableNachweis(g, 0, 1);
    TARVIK_DefEinw(g, 1, 0, 0, 0);
    TARVIK_SetLastfall(g, 500, 1);
    TARVIK_Calc(g);
    EXPECT_EQ(koll_take_generated(g, 0, 3), 1);
    EXPECT_DOUBLE_EQ(koll_get(3, 500, nullptr), 1.35);
    TARVIK_CloseSession(g);
}

}  // namespace
