/*
 * Checks what the connection types share through their base: dowel names, default answers, the
 * output file name, and the steps that read and write output switches, load cases and formula
 * values. PlainType adds nothing of its own, so a test on it sees the base's behaviour alone, and
 * ReadingSteps derives from it to make the reading and writing steps callable from outside. Most
 * tests run a table of cases, with a trace naming the failing one. Those that need stored data
 * build a small document in memory and close it at the end.
 */
#include "modules/kesbran/type_base/basis.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/type_base/result_records.h"

// A type that adds nothing to the base.
class PlainType : public CBasis {
public:
    // The overrides do nothing, so that whatever an object of this class answers comes from the
    // base.
    void SetDefaults() override {}
    void ReadData(ZVHANDLE, double) override {}
    void WriteData(ZVHANDLE) override {}
    void ReadResults(ZVHANDLE) override {}
    void SetParser() override {}
    BOOL CheckPlausibility(CPlauCtrlV2*, int) override { return TRUE; }
};

namespace {

TEST(Basis, NormalizesOlderDowelDesignations) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    // The five product names end in a blank, and that blank is part of the name: "Appel" gains it,
    // while "Appel " stays as it is, so normalizing twice does no harm. An empty name becomes
    // "Passbolzen", and a name not in the list passes through unchanged.
    const Case cases[] = {
        {"Dübel bes. Bauart Typ A", "Appel "},
        {"Dübel bes. Bauart Typ B", "Kübler "},
        {"Dübel bes. Bauart Typ C rund", "Bulldog "},
        {"Dübel bes. Bauart Typ D", "Geka "},
        {"Dübel bes. Bauart Typ E", "Siemens "},
        {"Dübel bes. Bauart Typ C quadr.", "Bulldog "},
        {"", "Passbolzen"},
        {"Paßbolzen", "Passbolzen"},
        {"Appel", "Appel "},
        {"Appel ", "Appel "},
        {"Kübler", "Kübler "},
        {"Bulldog", "Bulldog "},
        {"Geka", "Geka "},
        {"Siemens", "Siemens "},
        {"Stabdübel", "Stabdübel"},
        {"appel", "appel"},  // compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The function changes the string in place, so each case works on a copy of its constant.
        std::string type = c.stored;
        CBasis::NormalizeDowelType(type);
        EXPECT_EQ(type, c.expected);
    }
}

TEST(Basis, DefaultsAnswerNothing) {
    PlainType basis;
    EXPECT_EQ(basis.GetFeuchte(), nullptr);
    EXPECT_EQ(basis.GetKeinKCR(), nullptr);
    EXPECT_FALSE(basis.HasVerfahren());
    EXPECT_EQ(basis.GetOutputKind(), 0);
    // Numbers outside any sensible range, such as -1 and 99, must be answered with a null pointer
    // as well, not used as an index.
    for (int n : {-1, 0, 1, 4, 99}) EXPECT_EQ(basis.GetOutputSwitch(n), nullptr);
}

TEST(Basis, OutputFileLiesBesideThePosition) {
    PlainType basis;
    basis.SetOutputFileName("/p/Pos 1.zvx");
    EXPECT_EQ(basis.GetOutputFileName(), "/p/Pos 1.rtf");
    // The same rule as the position's own output: never the position file itself.
    basis.SetOutputFileName("/p/other");
    EXPECT_EQ(basis.GetOutputFileName(), "/p/other.rtf");
    basis.SetOutputFileName("/P/Pos 2.ZVX");
    EXPECT_EQ(basis.GetOutputFileName(), "/P/Pos 2.rtf");
}

}  // namespace

// The reading steps every type takes with its own records, open to the tests.
class ReadingSteps : public PlainType {
public:
    using CBasis::DecodeOutputSwitches;
    using CBasis::ReadFormula;
    using CBasis::ReadLoadCases;
    using CBasis::WriteOutputSwitches;
};

TEST(Basis, OutputSwitchesFollowTheSubtractionRule) {
    struct Case {
        std::int64_t value;
        std::array<int, 3> expected;  // bits 4, 2, 1
    };
    // By subtraction, 5 covers 4 and leaves 1; 2 does not fit, 1 does, which gives 1, 0, 1. For 15
    // each bit fits in turn and 8 is left over unused. A negative value covers no bit, whereas a
    // plain bit test of -3 would switch on 4 and 1.
    const Case cases[] = {
        {0, {0, 0, 0}},
        {7, {1, 1, 1}},
        {5, {1, 0, 1}},
        {2, {0, 1, 0}},
        // a value above the sum of the bits sets every switch
        {15, {1, 1, 1}},
        {-3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The flags start at 9, a value no switch takes, so one that is never written shows up
        // even where 0 is expected.
        std::array<int, 3> flags{9, 9, 9};
        // The bits are listed from the highest down, and the rule depends on it: taking 1 first
        // from the value 2 would set the wrong switch and leave too little for the right one.
        const std::pair<int, int*> switches[] = {{4, &flags[0]}, {2, &flags[1]}, {1, &flags[2]}};
        ReadingSteps::DecodeOutputSwitches(c.value, switches);
        EXPECT_EQ(flags, c.expected);
    }
}

TEST(Basis, AnOutputWordThatReadsAsTheSwitchesStandIsKeptAsStored) {
    struct Case {
        const char* name;
        std::int64_t stored;          // -1: none stored
        std::array<int, 3> switches;  // bits 4, 2, 1
        std::int64_t written;
    };
    // The stored word is kept only while it decodes to the current switches. 255 decodes to all
    // three on, so it survives with them; once the middle one is off, 4 + 1 = 5 is written and the
    // higher bits are gone. A stored 4 with the middle switch turned on becomes 4 + 2 = 6.
    const Case cases[] = {
        {"bits of another program survive", 255, {1, 1, 1}, 255},
        {"a word of its own bits", 5, {1, 0, 1}, 5},
        {"a switch turned off writes the switches", 255, {1, 0, 1}, 5},
        {"a switch turned on writes the switches", 4, {1, 1, 0}, 6},
        {"no word stored writes the switches", -1, {0, 1, 0}, 2},
        {"no word stored and every switch off writes 0", -1, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZVHANDLE doc = ZVDOM_CreateDoc("");
        const ZVHANDLE input = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
        // A stored value of -1 leaves the attribute out altogether, which is a different case from
        // a stored 0.
        if (c.stored >= 0) ZVDOM_SetInt(input, "Ausgabe", c.stored);
        std::array<int, 3> flags = c.switches;
        const std::pair<int, int*> switches[] = {{4, &flags[0]}, {2, &flags[1]}, {1, &flags[2]}};
        ReadingSteps::WriteOutputSwitches(input, switches);
        EXPECT_EQ(ZVDOM_GetInt(input, "Ausgabe"), c.written);
        // what is written reads back as the switches stand
        std::array<int, 3> back{9, 9, 9};
        const std::pair<int, int*> read[] = {{4, &back[0]}, {2, &back[1]}, {1, &back[2]}};
        ReadingSteps::DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), read);
        EXPECT_EQ(back, c.switches);
        ZVDOM_CloseDoc(doc);
    }
}

TEST(Basis, LoadCasesGrowTheListsAndReadTheChildrenThereAre) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE input = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
    // The count says three, but only children 0 and 2 exist; the gap shows that a missing child is
    // skipped and does not shift the later ones.
    ZVDOM_SetInt(input, "Anzahl", 3);
    for (int i : {0, 2})
        ZVDOM_SetDouble(ZVDOM_AddChildElement(input, "lasten_" + std::to_string(i)), "Ab", 10 + i);
    struct Case {
        double version;
        std::size_t before, after;
    };
    // the lists never shrink; before 2.5 twenty cases are taken whatever "Anzahl" says
    const Case cases[] = {{2017.01, 2, 4}, {2017.01, 6, 6}, {2.4, 2, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " from " + std::to_string(c.before));
        ReadingSteps steps;
        std::vector<CALoad> loads(c.before);
        std::vector<CAAus> results(c.before);
        bool parsersFirst = false;
        std::vector<std::size_t> read;
        // The first callback notes whether it ran before any load was read, which is the order
        // required; if it is never called, the flag stays false and the test fails as well.
        steps.ReadLoadCases(
            input, c.version, loads, results, [&] { parsersFirst = read.empty(); },
            [&](ZVHANDLE element, CALoad& load) {
                // The index is worked out from the record's address. loads.data() has to be asked
                // here, inside the callback, because growing the vector may have moved its
                // records.
                read.push_back(static_cast<std::size_t>(&load - loads.data()));
                ReadingSteps::ReadFormula(element, "Ab", load.Ab);
            });
        EXPECT_EQ(loads.size(), c.after);
        EXPECT_EQ(results.size(), c.after);
        EXPECT_TRUE(parsersFirst);
        EXPECT_EQ(read, (std::vector<std::size_t>{1, 3}));  // child i into record i + 1
        // Child i was given 10 + i, so record 1 holds 10 from child 0 and record 3 holds 12 from
        // child 2.
        EXPECT_DOUBLE_EQ(loads[1].Ab.GetValue(), 10);
        EXPECT_DOUBLE_EQ(loads[3].Ab.GetValue(), 12);
    }
    ZVDOM_CloseDoc(doc);
}

TEST(Basis, FormulaValueKeepsItsParser) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "lasten_0");
    ZVDOM_SetDouble(e, "Nb", 2.5);
    // Starts at 1.0 so that the 2.5 read from the document is visible as a change. Only the number
    // may be replaced; the parser pointer given here, null in this case, must stay as it was.
    CDouble value(1.0, nullptr);
    ReadingSteps::ReadFormula(e, "Nb", value);
    EXPECT_DOUBLE_EQ(value.GetValue(), 2.5);
    EXPECT_EQ(value.m_pParser, nullptr);
    ZVDOM_CloseDoc(doc);
}
