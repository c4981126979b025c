/*
 * Checks the macro language's rules by running small macro texts and comparing what the session
 * reports. Two tables hold most of the cases: one evaluates bare expressions without a macro, the
 * other loads procedures and then calls them. Check takes each row through a cleared session, adds
 * the macro, runs the command and compares both the number and the text of the result. The tests
 * after the tables drive the session step by step, because they depend on state that lasts between
 * calls: recorded message boxes, global variables and replaced definitions.
 */
#include <cmath>

#include "tests/platform/zvscript/zvscript_fixture.h"

namespace {

// One row for Language::Check. An empty macro adds no definitions, so the command is evaluated by
// itself.
struct LanguageCase {
    const char* macro;
    const char* command;
    // The result read as a number: True is -1, a text such as "2.5" gives 2.5, and a text that is
    // no number gives 0. The text field stays empty unless the result is itself a text.
    double result;
    const char* text;  // the command's text result
};

const LanguageCase kExpressions[] = {
    {"", "2+3*4", 14, ""},
    {"", "2^3^2", 64, ""},  // '^' groups from the left
    {"", "-2^2", -4, ""},   // unary minus binds below '^'
    {"", "2^-1", 0.5, ""},
    {"", "(1 + 2) * 3", 9, ""},
    {"", "10 - 2 - 3", 5, ""},
    {"", "10 / 4", 2.5, ""},
    {"", "7 \\ 2", 3, ""},
    {"", "-7 \\ 2", -3, ""},
    {"", "7 \\ 2 * 2", 1, ""},     // '*' binds above '\'
    {"", "10 Mod 4 \\ 2", 0, ""},  // '\' binds above Mod
    {"", "2 * 3 Mod 4", 2, ""},
    {"", "7 Mod 3", 1, ""},
    {"", "-7 Mod 3", -1, ""},
    {"", "7.5 Mod 2", 0, ""},  // operands rounded half to even: 8 Mod 2
    {"", "1E3 + .5", 1000.5, ""},
    {"", "1. + 2.5e-1", 1.25, ""},
    {"", "1 + 2 = 3", -1, ""},
    {"", "2 * 3 & 4", 64, "64"},  // '&' binds below the arithmetic
    {"", "1 + 2 & 3 + 4", 37, "37"},
    {"", "Not 1 = 2", -1, ""},
    {"", "Not 0", -1, ""},
    {"", "5 And 3", 1, ""},
    {"", "5 Or 3", 7, ""},
    {"", "5 Xor 3", 6, ""},
    {"", "True And False", 0, ""},
    {"", "True Or False", -1, ""},
    {"", "3 > 2 And 2 > 1", -1, ""},
    {"", "\"12\" + 3", 15, ""},
    {"", "\"1\" + \"2\"", 12, "12"},
    {"", "\"abc\" & 1.5", 0, "abc1.5"},
    {"", "\"a\" < \"b\"", -1, ""},
    {"", "1 < \"a\"", -1, ""},  // a number sorts below a text that is no number
    {"", "2 = \"2\"", -1, ""},
    {"", "Empty + 1", 1, ""},
    {"", "Empty & \"x\"", 0, "x"},
    {"", "Empty = \"\"", -1, ""},
    {"", "\"x\"", 0, "x"},
    {"", "1 / 3 & \"\"", 0.333333333333333, "0.333333333333333"},
    {"", "0.00001 & \"\"", 1e-5, "1E-05"},
    {"", "1E15 & \"\"", 1e15, "1E+15"},
    {"", "123456789012345 & \"\"", 123456789012345.0, "123456789012345"},
    {"", "True & \"\"", 0, "True"},
    {"", "-0 & \"\"", 0, "0"},
};

// A For loop fixes its end value on entry: setting n from 3 to 10 inside still gives 3 rounds. The
// counter can be changed, though, and stands one step past the end afterwards, so 1 To 3 leaves 4.
// Operands are evaluated from the left and reference parameters write through: Add1(a) + a with a
// = 1 raises a to 2, returns 2, then reads 2, giving 4. Brackets in Inc (a) pass a copy, while
// those in Call Inc(a) merely enclose the argument list. A function's own name serves as its
// result variable and counts as 0 until assigned.
const LanguageCase kProcedures[] = {
    {"Function f(a, b)\n f = a * b + 1\nEnd Function", "f( 4, 2)", 9, ""},
    {"Function f(a, b)\n f = a * b + 1\nEnd Function", "f 4, 2", 9, ""},
    {"Function f(a, b)\n f = a * b + 1\nEnd Function", "Call f(4, 2)", 9, ""},
    {"Function g(x)\n g = \"Wert \" & x\nEnd Function", "g( 3)", 0, "Wert 3"},
    {"Function h()\n h = \"2.5\"\nEnd Function", "h", 2.5, "2.5"},
    {"Function t(x)\n t = x > 1\nEnd Function", "t( 2)", -1, ""},
    {"Function e()\nEnd Function", "e", 0, ""},
    {"Sub s(x)\nEnd Sub", "s( 1)", 0, ""},
    {"FUNCTION Sq(X)\n sq = x * X\nend function", "SQ( 3)", 9, ""},
    {"Function Fak(n)\n If n <= 1 Then\n  Fak = 1\n Else\n  Fak = n * Fak(n - 1)\n End If\nEnd Function",
     "Fak( 10)", 3628800, ""},
    {"Function F()\n F = 3\n F = F * 2\nEnd Function", "F", 6, ""},
    {"Function Hyp(a, b)\n Hyp = Sqr(a ^ 2 + b ^ 2)\nEnd Function", "Hyp( 3, 4)", 5, ""},
    // Parameters are references unless ByVal or brackets around the argument say otherwise.
    {"Sub Inc(x)\n x = x + 1\nEnd Sub\nFunction T()\n Dim a\n a = 1\n Inc a\n Inc a\n T = a\nEnd Function",
     "T", 3, ""},
    {"Sub Inc(ByVal x)\n x = x + 1\nEnd Sub\nFunction T()\n a = 1\n Inc a\n T = a\nEnd Function", "T", 1, ""},
    {"Sub Inc(ByRef x)\n x = x + 1\nEnd Sub\nFunction T()\n a = 1\n Inc (a)\n T = a\nEnd Function", "T", 1,
     ""},
    {"Sub Inc(x)\n x = x + 1\nEnd Sub\nFunction T()\n a = 5\n Call Inc(a)\n T = a\nEnd Function", "T", 6, ""},
    {"Sub Setze(x)\n x = 42\nEnd Sub\nFunction T()\n Setze neu\n T = neu\nEnd Function", "T", 42, ""},
    {"Function Add1(x)\n x = x + 1\n Add1 = x\nEnd Function\nFunction T()\n a = 1\n b = Add1(a) + a\n T = b\n"
     "End Function",
     "T", 4, ""},
    // Variables: module level is global, undeclared names in a procedure are its own.
    {"Dim faktor\nfaktor = 2.5\nFunction F(x)\n F = x * faktor\nEnd Function", "F( 4)", 10, ""},
    {"Const PI2 = 6.28\nFunction U(r)\n U = PI2 * r\nEnd Function", "U( 2)", 12.56, ""},
    {"Const Neg = -3, Txt = \"a\"\nFunction U()\n U = Neg & Txt\nEnd Function", "U", 0, "-3a"},
    {"Function F()\n tmp = 5\n F = tmp\nEnd Function\nFunction G()\n x = F()\n G = IsEmpty(tmp)\nEnd "
     "Function",
     "G", -1, ""},
    {"Dim z\nSub SetZ()\n z = 9\nEnd Sub\nFunction G()\n SetZ\n G = z\nEnd Function", "G", 9, ""},
    {"Dim g\ng = 7", "g * 2", 14, ""},
    {"Option Explicit\nDim a\na = 2\nFunction F(x)\n Dim y\n y = x * a\n F = y\nEnd Function", "F( 5)", 10,
     ""},
    {"Option Explicit\nFunction F()\n F = v\n Dim v\nEnd Function", "F", 0,
     ""},  // declarations hold everywhere
    {"Function F()\n F = vbCrLf & vbTab\nEnd Function", "Len(F)", 3, ""},
    // Control flow.
    {"Function S()\n For i = 10 To 1 Step -3\n  S = S + i\n Next\nEnd Function", "S", 22, ""},
    {"Function S()\n For i = 0 To 1 Step 0.25\n  S = S + 1\n Next\nEnd Function", "S", 5, ""},
    {"Function S()\n For i = 1 To 3\n Next\n S = i\nEnd Function", "S", 4, ""},
    {"Function S()\n For i = 5 To 1\n  S = 99\n Next\nEnd Function", "S", 0, ""},
    {"Function S()\n n = 3\n For i = 1 To n\n  n = 10\n  S = S + 1\n Next\nEnd Function", "S", 3, ""},
    {"Function S()\n For i = 1 To 10\n  i = i + 1\n  S = S + 1\n Next\nEnd Function", "S", 5, ""},
    {"Function S(n)\n Do While n > 1\n  n = n / 2\n  S = S + 1\n Loop\nEnd Function", "S( 8)", 3, ""},
    {"Function S()\n Do Until S >= 4\n  S = S + 1\n Loop\nEnd Function", "S", 4, ""},
    {"Function S()\n Do\n  S = S + 1\n Loop Until S >= 5\nEnd Function", "S", 5, ""},
    {"Function S()\n Do\n  S = S + 1\n Loop While False\nEnd Function", "S", 1, ""},
    {"Function S()\n Do\n  S = S + 1\n  If S = 7 Then Exit Do\n Loop\nEnd Function", "S", 7, ""},
    {"Function S()\n i = 0\n While i < 4\n  i = i + 1\n  S = S + i\n Wend\nEnd Function", "S", 10, ""},
    {"Function S()\n For i = 1 To 100\n  If i * i > 50 Then Exit For\n Next\n S = i\nEnd Function", "S", 8,
     ""},
    {"Function S()\n For i = 1 To 3\n  Do\n   Exit Do\n  Loop\n  S = S + 1\n Next\nEnd Function", "S", 3, ""},
    {"Function S()\n For i = 1 To 3\n  While True\n   Exit For\n  Wend\n Next\n S = i\nEnd Function", "S", 1,
     ""},
    {"Function S(x)\n S = 1\n If x > 0 Then Exit Function\n S = 2\nEnd Function", "S( 1)", 1, ""},
    {"Function S(x)\n S = 1\n If x > 0 Then Exit Function\n S = 2\nEnd Function", "S( 0)", 2, ""},
    {"Dim n\nSub T()\n n = 1\n Exit Sub\n n = 2\nEnd Sub\nFunction N2()\n T\n N2 = n\nEnd Function", "N2", 1,
     ""},
    {"Function K(x)\n Select Case x\n  Case 1, 2\n   K = 10\n  Case \"a\"\n   K = 20\n  Case Else\n   K = "
     "30\n"
     " End Select\nEnd Function",
     "K( 2)", 10, ""},
    {"Function K(x)\n Select Case x\n  Case 1, 2\n   K = 10\n  Case \"a\"\n   K = 20\n  Case Else\n   K = "
     "30\n"
     " End Select\nEnd Function",
     "K( \"a\")", 20, ""},
    {"Function K(x)\n Select Case x\n  Case 1, 2\n   K = 10\n  Case \"a\"\n   K = 20\n  Case Else\n   K = "
     "30\n"
     " End Select\nEnd Function",
     "K( 5)", 30, ""},
    {"Function K(x)\n K = 7\n Select Case x\n  Case 1\n   K = 10\n End Select\nEnd Function", "K( 2)", 7, ""},
    {"Function K(x)\n If x < 0 Then\n  K = -1\n ElseIf x = 0 Then\n  K = 0\n Else\n  K = 1\n End If\nEnd "
     "Function",
     "K( 0)", 0, ""},
    {"Function K(x)\n If x < 0 Then\n  K = -1\n ElseIf x = 0 Then\n  K = 0\n Else\n  K = 1\n End If\nEnd "
     "Function",
     "K( -5)", -1, ""},
    {"Function K(x)\n If x > 1 Then K = 1 : K = K + 1 Else K = 5\nEnd Function", "K( 2)", 2, ""},
    {"Function K(x)\n If x > 1 Then K = 1 : K = K + 1 Else K = 5\nEnd Function", "K( 0)", 5, ""},
    {"Function K(a, b)\n If a Then If b Then K = 1 Else K = 2\nEnd Function", "K( True, False)", 2, ""},
    {"Function K(x)\n If x Then : K = 3 : End If\nEnd Function", "K( 1)", 3, ""},
    // Layout: comments, Rem, continuation lines, several statements on a line, line ends.
    {"Function F(a, _\n          b)\n F = a + _\n  b\nEnd Function", "F( 1, 2)", 3, ""},
    {"' Kommentar\nRem noch einer\nFunction F() ' hinter\n F = 4 : Rem Ende\nEnd Function", "F", 4, ""},
    {"Function F() : F = 1 : F = F + 1 : End Function", "F", 2, ""},
    {"Function F()\r\n F = 5\r\nEnd Function\r\n", "F", 5, ""},
    {"Function F()\r F = 6\rEnd Function", "F", 6, ""},
    {"\xEF\xBB\xBF"
     "Function F()\n F = 7\nEnd Function",
     "F", 7, ""},
    {"Function Q()\n Q = \"sagt \"\"Hallo\"\"\"\nEnd Function", "Q", 0, "sagt \"Hallo\""},
    {"Function L()\n L = Len(\"Größe\")\nEnd Function", "L", 5, ""},
};

// Adds the table check to the fixture, so the tests below share its session handling and recorded
// message boxes.
class Language : public ZvScriptTest {
protected:
    void Check(const LanguageCase& c) {
        SCOPED_TRACE(std::string(c.macro) + " | " + c.command);
        // Many rows define the same names, such as F, S and K, with different bodies. Clearing
        // keeps a row from using a procedure or global of the row before.
        ZVSCRIPT_ClearSession(session);
        const MacroRun run = Run(c.macro, c.command);
        EXPECT_EQ(run.addError, "");
        // A failed command also returns 0, so for rows that expect 0 this check is what tells
        // success from failure.
        EXPECT_EQ(run.error, "");
        // The comparison allows just a few units in the last place. The row for 1 / 3 & ""
        // therefore expects the number read back from its 15 digits, not 1 / 3 itself.
        EXPECT_DOUBLE_EQ(run.result, c.result);
        EXPECT_EQ(run.text, c.text);
    }
};

TEST_F(Language, ExpressionsFollowTheOperatorRules) {
    for (const LanguageCase& c : kExpressions) Check(c);
}

TEST_F(Language, ProceduresVariablesAndControlFlow) {
    for (const LanguageCase& c : kProcedures) Check(c);
}

TEST_F(Language, ModuleLevelStatementsRunWhenTheTextIsAdded) {
    // MsgBox reaches the handler set by the fixture, which records the request in boxes and
    // answers at once, so no window has to be closed.
    ZVSCRIPT_AddMacro(session, "MsgBox \"geladen\"\nDim n\nn = 3");
    EXPECT_EQ(LastError(), "");
    // The next line indexes boxes[0], so the test must stop here if nothing was recorded.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "geladen");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "n"), 3);
}

TEST_F(Language, ModuleCodeMayCallProceduresDefinedBelowIt) {
    // The assignment to x runs while the text is being added, before its position in the text
    // reaches Doppelt. It works because the procedures of the whole text are known before module
    // code starts: 2 * 4 = 8.
    EXPECT_DOUBLE_EQ(
        Result("Dim x\nx = Doppelt(4)\nFunction Doppelt(a)\n Doppelt = 2 * a\nEnd Function", "x"), 8);
}

TEST_F(Language, EventSubReceivesTitleAndFolder) {
    // Dim at module level makes ort global, so the value stored by the Sub is still there when
    // Ablage is called in a later command.
    ZVSCRIPT_AddMacro(session,
                      "Dim ort\nSub OnInitDocument(titel, ordner)\n ort = ordner & \"\\\" & titel\nEnd Sub\n"
                      "Function Ablage()\n Ablage = ort\nEnd Function");
    ASSERT_EQ(LastError(), "");
    // A Sub returns nothing, which shows as the number 0 and, below, an empty text. The backslash
    // has no special meaning in the macro language; the doubling here belongs to C++.
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "OnInitDocument( \"Pos 12\", \"C:\\Proj\")"), 0);
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "");
    ZVSCRIPT_Execute(session, "Ablage");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "C:\\Proj\\Pos 12");
}

TEST_F(Language, LaterDefinitionsReplaceEarlierOnes) {
    ZVSCRIPT_AddMacro(session,
                      "Function F()\n F = 1\nEnd Function\nFunction G()\n G = F() * 10\nEnd Function");
    // Names ignore case, so f replaces F. The session is not cleared between the two texts, and G
    // from the first one stays defined.
    ZVSCRIPT_AddMacro(session, "Function f()\n f = 2\nEnd Function");
    // G looks up F when it is called, not when it was loaded, so after the replacement it gives 2
    // * 10 = 20 instead of 10.
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 2);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "G"), 20);  // the maker's G calls the user's F
}

TEST_F(Language, GlobalsPersistBetweenCommands) {
    ZVSCRIPT_AddMacro(
        session, "Dim zaehler\nFunction Weiter()\n zaehler = zaehler + 1\n Weiter = zaehler\nEnd Function");
    // An unassigned zaehler counts as 0, so the first call gives 1. Each command then continues
    // from the stored value, and calling with empty brackets is the same call as without them.
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Weiter"), 1);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Weiter"), 2);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Weiter()"), 3);
}

}  // namespace
