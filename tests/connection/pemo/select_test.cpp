#include "connection/pemo/pemo_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/tarvik/tarvik.h"
#include "tests/support/pemo_test_env.h"

namespace {

class PemoSelect : public PemoTest {
protected:
    void SetUp() override {
        PemoTest::SetUp();
        dbs_init_model(3);
        SPemoControl control;
        control.Load(1);
        control.SetCombinationCodeIndex(3);  // "EC"
        control.Store(1);
    }
    static void LoadCase(int number, int durationClass, int action = 0, int group = 0, int category = 0) {
        SPemoStlb lc;
        lc.SetNumber(number);
        lc.SetDurationClass(durationClass);
        lc.SetAction(action, group, category);
        ASSERT_EQ(lc.Store(number), number);
    }
    // A combination of group letter `letter` holding load case `loadCase` (of its class).
    static void Combination(int number, int letter, int loadCase) {
        SPemoStnb c;
        c.SetNumber(number);
        c.SetGroupLetter(letter);
        ASSERT_EQ(c.Store(number), number);
        koll_set(number, 0, 1.0);
        koll_set(number, loadCase, 1.0);
    }
    // Rows of one component padded to `ncol` with the row index (so a copied row is seen).
    static std::vector<double> Rows(const std::vector<double>& component, int ncol, int col = 0) {
        std::vector<double> values(component.size() * ncol, 0.0);
        for (std::size_t t = 0; t < component.size(); ++t) {
            for (int c = 0; c < ncol; ++c) values[t * ncol + c] = 100.0 * (t + 1) + c;
            values[t * ncol + col] = component[t];
        }
        return values;
    }
};

// EN 1995-1-1 Table 3.1 (solid timber, glulam, LVL), by load-duration class and service class.
TEST_F(PemoSelect, KmodTable) {
    struct Case {
        int column, cls;
        double kmod;
    };
    const Case cases[] = {
        {1, 0, 0.6},
        {1, 1, 0.7},
        {1, 2, 0.8},
        {1, 3, 0.9},
        {1, 4, 1.1},
        {2, 0, 0.6},
        {2, 2, 0.8},
        {2, 4, 1.1},
        {3, 0, 0.5},
        {3, 1, 0.55},
        {3, 2, 0.65},
        {3, 3, 0.7},
        {3, 4, 0.9},
        {0, 2, 1.0},
        {0, 4, 1.0},
        {2, -1, 1.0},
        // outside the table: no factor (a caller must not divide by it)
        {1, 5, 0.0},
        {1, 99, 0.0},
        {4, 2, 0.0},
        {-1, 2, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(sel_kmod(c.column, c.cls), c.kmod) << c.column << "/" << c.cls;
}

// Mode 22 with service class 1: 10.0 permanent (10.0 / 0.6 = 16.67) governs over 14.0
// short-term (14.0 / 0.9 = 15.56); without k_mod (column 0) the 14.0 governs. Combinations
// of another group letter take no part.
TEST_F(PemoSelect, KmodDivisionDecidesAmongCombinations) {
    LoadCase(1, 0);
    LoadCase(2, 3);
    LoadCase(3, 4);
    Combination(5, 0, 1);
    Combination(6, 0, 2);
    Combination(7, 1, 3);
    koll_update_classes();
    const int numbers[] = {5, 6, 7};
    const std::vector<double> values = Rows({10.0, 14.0, 50.0}, 6);
    struct Case {
        int column;
        int number;
        int cls;
    };
    const Case cases[] = {{1, 5, 0}, {0, 6, 3}};
    for (const Case& c : cases) {
        sel_prepare(22, 0);
        sel_set_service_class(c.column);
        double out[6];
        int cls = -1;
        EXPECT_EQ(sel_governing(3, 6, 0, numbers, values.data(), out, 0.0, &cls), c.number) << c.column;
        EXPECT_EQ(cls, c.cls);
        const int t = c.number - 5;
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(out[k], values[t * 6 + k]);
    }
    // service class 3: 10 / 0.5 and 14 / 0.7 are both 20: of equal measures the later row wins
    sel_prepare(22, 0);
    sel_set_service_class(3);
    double out[6];
    EXPECT_EQ(sel_governing(3, 6, 0, numbers, values.data(), out, 0.0, nullptr), 6);
    // the minimum (selector 1) of the same: 10 / 0.5 = 20 is not below 20: the later again
    EXPECT_EQ(sel_governing(3, 6, 1, numbers, values.data(), out, 0.0, nullptr), 6);
}

// Selector 0 the maximum of component 0, 1 its minimum, 11 the minimum of component 5.
TEST_F(PemoSelect, SelectorPicksComponentAndSign) {
    LoadCase(1, 2);
    for (int n = 1; n <= 3; ++n) Combination(n, 0, 1);
    koll_update_classes();
    const int numbers[] = {1, 2, 3};
    const double values[] = {
        1.0,  0, 0, 0, 0, 7.0,   //
        5.0,  0, 0, 0, 0, -3.0,  //
        -2.0, 0, 0, 0, 0, 4.0,
    };
    struct Case {
        int selector, number;
    };
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{10, 1}, Case{11, 2}, Case{12, 0}, Case{-1, 0}}) {
        sel_prepare(22, 0);
        sel_set_service_class(1);
        double out[6];
        EXPECT_EQ(sel_governing(3, 6, c.selector, numbers, values, out, 0.0, nullptr), c.number)
            << c.selector;
    }
}

// A class outside 0 to 4 cannot index the k_mod table: that combination is refused.
TEST_F(PemoSelect, CombinationOfAClassOutsideTheTableIsRefused) {
    LoadCase(1, 0);
    LoadCase(2, 9);
    Combination(1, 0, 1);
    Combination(2, 0, 2);
    koll_update_classes();
    const int numbers[] = {1, 2};
    const std::vector<double> values = Rows({1.0, 100.0}, 6);
    sel_prepare(22, 0);
    sel_set_service_class(1);
    double out[6];
    int cls = -1;
    EXPECT_EQ(sel_governing(2, 6, 0, numbers, values.data(), out, 0.0, &cls), 1);
    EXPECT_EQ(cls, 0);
    EXPECT_NE(TakeMessage().find("9"), std::string::npos);
}

// Mode 41 by the load group of the action (rows 5, -2 and 3 in the selected component):
// group 1 adds what acts in the sign's direction, group 2 takes the extreme row (none below
// 0 gives the zero vector), group 0 adds every row.
TEST_F(PemoSelect, LoadCasesOfOneAction) {
    struct Case {
        int group;
        int selector;
        double expected;
    };
    const Case cases[] = {
        {1, 0, 8.0}, {1, 1, -2.0}, {2, 0, 5.0}, {2, 1, -2.0}, {0, 0, 6.0}, {0, 1, 6.0},
    };
    for (const Case& c : cases) {
        PemoResetContext();
        dbs_init_model(3);
        LoadCase(1, 0, 4, c.group);
        LoadCase(2, 0, 4, c.group);
        LoadCase(3, 0, 4, c.group);
        LoadCase(4, 0, 5, c.group);  // another action: takes no part
        sel_prepare(41, 4);
        ASSERT_EQ(sel_mode(), 41);
        const int numbers[] = {1, 2, 3, 4};
        const std::vector<double> values = Rows({5.0, -2.0, 3.0, 50.0}, 13, 12);
        std::vector<double> out(13, -1.0);
        sel_governing(4, 13, 2 * 12 + c.selector, numbers, values.data(), out.data(), 0.0, nullptr);
        EXPECT_DOUBLE_EQ(out[12], c.expected) << "group " << c.group << " selector " << c.selector;
    }
    // group 2 with rows 4 and 6: the maximum is the 6 row, the minimum the zero vector
    PemoResetContext();
    dbs_init_model(3);
    LoadCase(1, 0, 4, 2);
    LoadCase(2, 0, 4, 2);
    sel_prepare(41, 4);
    const int numbers[] = {1, 2};
    const std::vector<double> values = Rows({4.0, 6.0}, 14, 0);
    std::vector<double> out(14, -1.0);
    EXPECT_EQ(sel_governing(2, 14, 0, numbers, values.data(), out.data(), 0.0, nullptr), 4);
    for (int k = 0; k < 14; ++k) EXPECT_DOUBLE_EQ(out[k], values[14 + k]) << k;
    sel_governing(2, 14, 1, numbers, values.data(), out.data(), 0.0, nullptr);
    for (int k = 0; k < 14; ++k) EXPECT_DOUBLE_EQ(out[k], 0.0) << k;
    // an action no load case has leaves mode 0
    sel_prepare(41, 9);
    EXPECT_EQ(sel_mode(), 0);
}

// Mode 51 with one permanent action (10.0 in the component) and the action flag: the
// generator forms 1.35 G and 1.00 G (EN 1990 Table A1.2(B)); the maximum is 1.35 times the
// accumulated vector, the minimum 1.00 times.
TEST_F(PemoSelect, ActionsCombinedByTheGenerator) {
    SPemoControl control;
    control.Load(1);
    control.SetActionFlag(1);
    control.Store(1);
    LoadCase(1, 0, 1, 0);
    LoadCase(2, 0, 1, 0);
    sel_prepare(51, 1);
    ASSERT_EQ(sel_mode(), 51);
    ASSERT_EQ(sel_combination_count(), 2);
    sel_set_service_class(1);
    const int numbers[] = {1, 2};
    const std::vector<double> values = Rows({4.0, 6.0}, 6);  // accumulated: 10.0
    double out[6];
    int cls = -1;
    const int maxi = sel_governing(2, 6, 0, numbers, values.data(), out, 0.0, &cls);
    EXPECT_EQ(sel_combination_text(maxi - 1), "1.35*(1)");
    EXPECT_DOUBLE_EQ(out[0], 13.5);
    EXPECT_DOUBLE_EQ(out[1], 1.35 * (101.0 + 201.0));
    EXPECT_EQ(cls, 0);
    const int mini = sel_governing(2, 6, 1, numbers, values.data(), out, 0.0, &cls);
    EXPECT_EQ(sel_combination_text(mini - 1), "1.00*(1)");
    EXPECT_DOUBLE_EQ(out[0], 10.0);
}

// Mode 51 where k_mod changes the winner: G = 10.0 (permanent) and a short-term snow
// action S = 2.0 (EN 1990 Table A1.1: snow below 1000 m, ψ0 = 0.5). Fundamental
// combinations (Table A1.2(B), eq. 6.10): 1.35 G and 1.35 G + 1.5 S. With service class 1:
//   1.35 G          = 13.5 / k_mod 0.6 (permanent)  = 22.50
//   1.35 G + 1.5 S  = 16.5 / k_mod 0.9 (short-term) = 18.33
// so 13.5 governs although 16.5 is larger; with column 0 (no k_mod) 16.5 governs.
TEST_F(PemoSelect, KmodDivisionDecidesAmongGeneratedCombinations) {
    LoadCase(1, 0, 1, 0);
    LoadCase(2, 3, 2, 1, 8);
    struct Case {
        int column;
        double value;
        int cls;
    };
    for (const Case c : {Case{1, 13.5, 0}, Case{0, 16.5, 3}}) {
        sel_prepare(51, 1);
        ASSERT_EQ(sel_mode(), 51);
        sel_set_service_class(c.column);
        const int numbers[] = {1, 2};
        const std::vector<double> values = Rows({10.0, 2.0}, 6);
        double out[6];
        int cls = -1;
        EXPECT_GT(sel_governing(2, 6, 0, numbers, values.data(), out, 0.0, &cls), 0);
        EXPECT_DOUBLE_EQ(out[0], c.value) << c.column;
        EXPECT_EQ(cls, c.cls);
    }
}

// The generator's factor vector in this mode holds actions 1 to 15: an action number above
// that is refused with a message and leaves no selection; so is a class outside 0 to 4.
TEST_F(PemoSelect, ActionsBeyondTheBufferAreRefused) {
    struct Case {
        int action;
        int cls;
    };
    for (const Case c : {Case{16, 0}, Case{1000, 0}, Case{2, 5}, Case{2, -1}}) {
        PemoResetContext();
        dbs_init_model(3);
        LoadCase(1, 0, 1, 0);
        LoadCase(2, c.cls, c.action, 1);
        messages.clear();
        sel_prepare(51, 1);
        EXPECT_EQ(sel_mode(), 0) << c.action;
        EXPECT_FALSE(TakeMessage().empty()) << c.action;
        const int numbers[] = {1, 2};
        const std::vector<double> values = Rows({1.0, 2.0}, 6);
        double out[6];
        EXPECT_EQ(sel_governing(2, 6, 0, numbers, values.data(), out, 0.0, nullptr), 0);
    }
    // 15 is the last action that fits
    PemoResetContext();
    dbs_init_model(3);
    LoadCase(1, 0, 15, 0);
    sel_prepare(51, 1);
    EXPECT_EQ(sel_mode(), 51);
}

// Rows of load cases beyond the table's 500 take no part (no read outside the action table).
TEST_F(PemoSelect, RowsOfLoadCasesOutsideTheTableTakeNoPart) {
    LoadCase(1, 0, 1, 0);
    sel_prepare(41, 1);
    const int numbers[] = {1, 501, -3, 1'000'000};
    const std::vector<double> values = Rows({2.0, 7.0, 7.0, 7.0}, 6);
    double out[6];
    sel_governing(4, 6, 0, numbers, values.data(), out, 0.0, nullptr);
    EXPECT_DOUBLE_EQ(out[0], 2.0);
}

// Modes outside the list close an open generator and leave mode 0; closing twice is harmless.
TEST_F(PemoSelect, OtherModesCloseTheSelection) {
    LoadCase(1, 0, 1, 0);
    for (const int mode : {11, 12, 14}) {
        sel_prepare(51, 1);
        ASSERT_EQ(sel_mode(), 51);
        sel_prepare(mode, 1);
        EXPECT_EQ(sel_mode(), 0) << mode;
        EXPECT_EQ(sel_combination_count(), 0);
    }
    sel_close();
    sel_close();
    const int numbers[] = {1};
    const double values[] = {1, 2, 3};
    double out[3] = {9, 9, 9};
    int cls = 7;
    EXPECT_EQ(sel_governing(1, 3, 0, numbers, values, out, 0.0, &cls), 0);
    EXPECT_EQ(cls, 0);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    // a column beyond the table falls back to column 0 rather than dividing by nothing
    sel_prepare(22, 0);
    sel_set_service_class(7);
    EXPECT_EQ(sel_governing(1, 3, 0, numbers, values, out, 0.0, &cls), 0);
}

}  // namespace
