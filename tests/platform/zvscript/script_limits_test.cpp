#include <string>

#include "tests/platform/zvscript/zvscript_fixture.h"

namespace {

constexpr const char* kLimit = "Ausführungslimit überschritten";

// Macros that would never end; each stops with the limit at a place in its loop, and the
// session keeps working.
struct EndlessCase {
    const char* macro;
    int line;  // where the limit strikes
};
const EndlessCase kEndless[] = {
    {"Sub Endlos()\n Do\n Loop\nEnd Sub", 2},
    {"Sub Endlos()\n While True\n Wend\nEnd Sub", 2},
    {"Sub Endlos()\n For i = 1 To 2 Step 0\n Next\nEnd Sub", 2},
    {"Sub Endlos()\n Do : x = x + 1 : Loop\nEnd Sub", 2},
    {"Sub Endlos()\n Do Until False\n Loop\nEnd Sub", 2},
};

// A lower limit keeps the test quick; the built-in one is counted below.
TEST_F(ZvScriptTest, EndlessLoopsStopAtTheStepLimit) {
    SetScriptLimitsForTesting(session, {100'000, 256});
    for (const EndlessCase& c : kEndless) {
        SCOPED_TRACE(c.macro);
        ZVSCRIPT_ClearSession(session);
        const MacroRun run = Run(std::string(c.macro) + "\nFunction Ok()\n Ok = 1\nEnd Function", "Endlos");
        EXPECT_EQ(run.addError, "");
        EXPECT_EQ(run.error, kLimit);
        EXPECT_EQ(run.line, c.line);
        EXPECT_DOUBLE_EQ(run.result, 0);
        EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Ok"), 1);
        EXPECT_EQ(LastError(), "");
    }
}

TEST_F(ZvScriptTest, ModuleCodeOfATextStopsAtTheStepLimit) {
    SetScriptLimitsForTesting(session, {100'000, 256});
    ZVSCRIPT_AddMacro(session, "Function Ok()\n Ok = 1\nEnd Function\nDo\n n = n + 1\nLoop");
    int line = 0;
    EXPECT_EQ(LastError(&line), kLimit);
    EXPECT_GE(line, 4);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Ok"), 1);
}

// The limit counts steps, not time: the same macro stops after the same work at the same
// place every time, and each command starts with a full budget.
TEST_F(ZvScriptTest, StepLimitIsCountedAndTheSameEveryTime) {
    ZVSCRIPT_AddMacro(session, "Dim n\nSub Endlos()\n Do\n  n = n + 1\n Loop\nEnd Sub");
    int lines[2] = {}, columns[2] = {};
    double counts[2] = {};
    for (int round = 0; round < 2; ++round) {
        ZVSCRIPT_Execute(session, "Endlos");
        EXPECT_EQ(LastError(&lines[round], &columns[round]), kLimit);
        counts[round] = ZVSCRIPT_Execute(session, "n");
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(columns[0], columns[1]);
    EXPECT_DOUBLE_EQ(counts[1], 2 * counts[0]);
    // Two steps a round (the loop and the assignment) within ten million.
    EXPECT_GT(counts[0], 4'999'990);
    EXPECT_LE(counts[0], 5'000'000);
}

TEST_F(ZvScriptTest, LowerLimitsForTestsAreKeptAndHigherOnesRefused) {
    ZVSCRIPT_AddMacro(session, "Dim n\nSub Endlos()\n Do\n  n = n + 1\n Loop\nEnd Sub");
    SetScriptLimitsForTesting(session, {1000, 256});
    ZVSCRIPT_Execute(session, "Endlos");
    EXPECT_EQ(LastError(), kLimit);
    EXPECT_LE(ZVSCRIPT_Execute(session, "n"), 500);
    SetScriptLimitsForTesting(session, {1'000'000'000'000, 100000});  // taken as the built-in limits
    ZVSCRIPT_AddMacro(session, "n = 0");
    ZVSCRIPT_Execute(session, "Endlos");
    EXPECT_LE(ZVSCRIPT_Execute(session, "n"), 5'000'000);
}

TEST_F(ZvScriptTest, CallDepthIsLimitedTo256) {
    ZVSCRIPT_AddMacro(
        session,
        "Function R(n)\n If n <= 1 Then\n  R = 1\n Else\n  R = 1 + R(n - 1)\n End If\nEnd Function\n"
        "Function E(n)\n E = E(n + 1)\nEnd Function");
    ASSERT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "R( 256)"), 256);
    EXPECT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "R( 257)"), 0);
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), kLimit);
    EXPECT_EQ(line, 5);
    EXPECT_EQ(column, 11);
    ZVSCRIPT_Execute(session, "E( 1)");
    EXPECT_EQ(LastError(&line), kLimit);
    EXPECT_EQ(line, 9);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "R( 3)"), 3);
}

// Deep expressions inside deep recursion reach the machine's own depth limit before the
// stack runs out.
TEST_F(ZvScriptTest, DeepExpressionsInRecursionStopAtTheDepthLimit) {
    const std::string open(180, '('), close(180, ')');
    ZVSCRIPT_AddMacro(
        session, "Function D(n)\n If n > 0 Then D = " + open + "D(n - 1)" + close + " + 1\nEnd Function");
    ASSERT_EQ(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "D( 5)"), 5);
    ZVSCRIPT_Execute(session, "D( 200)");
    EXPECT_EQ(LastError(), kLimit);
}

TEST_F(ZvScriptTest, TextsAreLimitedInLength) {
    ZVSCRIPT_AddMacro(session,
                      "Function Lang()\n s = \"x\"\n Do\n  s = s & s\n Loop\nEnd Function\n"
                      "Function Mal(n)\n s = \"a\"\n For i = 1 To n\n  s = s & s\n Next\n"
                      " Mal = Len(Replace(s, \"a\", s))\nEnd Function");
    ZVSCRIPT_Execute(session, "Lang");
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "Zeichenfolge zu lang");
    EXPECT_EQ(line, 4);
    EXPECT_EQ(column, 9);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Mal( 10)"), 1024.0 * 1024.0);  // 1 MiB: still allowed
    ZVSCRIPT_Execute(session, "Mal( 11)");
    EXPECT_EQ(LastError(), "Zeichenfolge zu lang");
}

// Copying a long text costs nothing (texts are shared), but building, comparing and
// searching long texts is paid by length, so such loops end within the budget too.
TEST_F(ZvScriptTest, WorkOnLongTextsCountsAgainstTheLimit) {
    ZVSCRIPT_AddMacro(session,
                      "Dim s\ns = \"x\"\nFor i = 1 To 20 : s = s & s : Next\n"
                      "Sub Kopieren()\n Do\n  t = s\n Loop\nEnd Sub\n"
                      "Sub Vergleichen()\n Do\n  b = (s = s & \"\")\n Loop\nEnd Sub\n"
                      "Sub Suchen()\n Do\n  p = InStr(s, \"y\")\n Loop\nEnd Sub");
    ASSERT_EQ(LastError(), "");
    SetScriptLimitsForTesting(session, {1'000'000, 256});
    for (const char* command : {"Kopieren", "Vergleichen", "Suchen"}) {
        SCOPED_TRACE(command);
        ZVSCRIPT_Execute(session, command);
        EXPECT_EQ(LastError(), kLimit);
    }
}

TEST_F(ZvScriptTest, TextsHeldInGlobalVariablesAreLimited) {
    std::string macro = "Dim s\ns = \"x\"\nFor i = 1 To 20 : s = s & s : Next\n";  // 1 MiB, line 3
    for (int i = 1; i <= 16; ++i) macro += "g" + std::to_string(i) + " = s\n";     // lines 4 to 19
    ZVSCRIPT_AddMacro(session, macro);
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "Speichergrenze der Variablen überschritten");
    EXPECT_EQ(line, 19);  // s and g1 to g15 make 16 MiB
    EXPECT_EQ(column, 1);
    // Giving a variable a short text frees its share.
    ZVSCRIPT_AddMacro(session, "g1 = \"\"\ng16 = s");
    EXPECT_EQ(LastError(), "");
    ZVSCRIPT_ClearSession(session);
    ZVSCRIPT_AddMacro(session, macro);
    EXPECT_EQ(LastError(&line), "Speichergrenze der Variablen überschritten");
    EXPECT_EQ(line, 19);
}

}  // namespace
