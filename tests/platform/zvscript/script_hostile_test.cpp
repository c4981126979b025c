/*
 * Feeds the macro interpreter oversized, broken, random and hostile texts and checks that each
 * ends in a result or a reported error. A test builds its text in C++, hands it to the fixture's
 * session through ZVSCRIPT_AddMacro, Run or Result, and may then run commands against what was
 * loaded. Adding a text also runs its module-level statements, so an error can surface there
 * (addError) or later in a command (error). The session reports the error of its latest call,
 * which therefore has to be read before the next call. Reported lines are checked against
 * LineCount of the text.
 */
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "tests/platform/zvscript/zvscript_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// Whatever follows the last '\n' counts as a line even when it is empty, so "a\n" has 2 lines.
// This lets an error at the very end of a text stay within the bound.
int LineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct NestingCase {
    const char* what;
    std::string macro;
};

TEST_F(ZvScriptTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // The sum, join and power cases open no brackets or blocks, yet their 30000 chained operators
    // must be refused like 30000 open brackets. Some texts are also incomplete or call an
    // undefined f; the nesting error has to come before those errors.
    const NestingCase cases[] = {
        {"brackets", "x = " + Repeat("(", 30000) + "1" + Repeat(")", 30000)},
        {"unclosed brackets", "x = " + Repeat("(", 30000)},
        {"minus signs", "x = " + Repeat("-", 30000) + "1"},
        {"Not", "x = " + Repeat("Not ", 30000) + "1"},
        {"long sum", "x = 1" + Repeat(" + 1", 30000)},
        {"long join", "x = \"a\"" + Repeat(" & \"a\"", 30000)},
        {"powers", "x = 2" + Repeat("^2", 30000)},
        {"calls", "x = " + Repeat("f(", 30000) + "1" + Repeat(")", 30000)},
        {"If blocks", Repeat("If x Then\n", 10000)},
        {"one-line Ifs", Repeat("If a Then ", 30000) + "x = 1"},
        {"Do blocks", "Sub S()\n" + Repeat("Do\n", 10000)},
        {"For blocks", Repeat("For i = 1 To 2\n", 10000) + Repeat("Next\n", 10000)},
        {"Select blocks", Repeat("Select Case x\nCase 1\n", 10000)},
    };
    // The session is not cleared between cases, so a refused text must leave it able to take the
    // next one.
    for (const NestingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ZVSCRIPT_AddMacro(session, c.macro);
        int line = 0, column = 0;
        EXPECT_EQ(LastError(&line, &column), "Verschachtelung zu tief");
        EXPECT_GE(line, 1);
        EXPECT_LE(line, LineCount(c.macro));
        EXPECT_GE(column, 1);
    }
}

TEST_F(ZvScriptTest, NestingWithinTheLimitWorks) {
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, Repeat("(", 150) + "1" + Repeat(")", 150)), 1);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "0" + Repeat(" + 1", 150)), 150);
    // The assignment sits inside all 40 blocks, so a result of 4 means each of them was entered.
    const std::string blocks =
        "Function F()\n" + Repeat("If True Then\n", 40) + "F = 4\n" + Repeat("End If\n", 40) + "End Function";
    EXPECT_DOUBLE_EQ(Result(blocks, "F"), 4);
}

TEST_F(ZvScriptTest, LargeButFlatTextsRun) {
    // An unassigned x counts as 0, so 50000 additions give 50000. The statements follow one
    // another and add no depth.
    EXPECT_DOUBLE_EQ(Result("Dim x\n" + Repeat("x = x + 1\n", 50000), "x"), 50000);
    std::string procedures;
    for (int i = 0; i < 2000; ++i)
        procedures += "Function P" + std::to_string(i) + "()\n P" + std::to_string(i) + " = " +
                      std::to_string(i) + "\nEnd Function\n";
    EXPECT_DOUBLE_EQ(Result(procedures, "P1999 + P7"), 2006);
    std::string cases = "Function K(x)\n Select Case x\n";
    for (int i = 0; i < 5000; ++i)
        cases += "  Case " + std::to_string(i) + "\n   K = " + std::to_string(2 * i) + "\n";
    cases += " End Select\nEnd Function";
    // 4999 matches the last of the 5000 cases, which assigns 2 * 4999 = 9998.
    EXPECT_DOUBLE_EQ(Result(cases, "K( 4999)"), 9998);
    std::string args = "Function A(";
    for (int i = 0; i < 3000; ++i) args += (i ? ", p" : "p") + std::to_string(i);
    args += ")\n A = p2999\nEnd Function";
    std::string call = "A(";
    for (int i = 0; i < 3000; ++i) call += (i ? ", " : " ") + std::to_string(i);
    // Argument i has the value i, so 2999 from p2999 shows that the last of 3000 arguments reached
    // the last parameter.
    EXPECT_DOUBLE_EQ(Result(args, call + ")"), 2999);
}

TEST_F(ZvScriptTest, HugeAndTinyNumbers) {
    // 1 with 400 zeros is 1E400, above the largest double of about 1.8E308, so the text itself is
    // refused. The empty command makes Run return right after adding.
    EXPECT_EQ(Run("x = 1" + std::string(400, '0'), "").addError, "Überlauf");
    EXPECT_DOUBLE_EQ(Result("x = 0." + std::string(400, '0') + "1", "x"), 0);
    // The digits alone are about 1.11E99999 and would overflow; together with E-99990 the value is
    // 1.11E9. Digits and exponent must therefore be converted as one number.
    EXPECT_DOUBLE_EQ(Result("", std::string(100000, '1') + "E-99990"), 1.1111111111111111e9);
    EXPECT_DOUBLE_EQ(Result("", "1.7976931348623157E308"), 1.7976931348623157e308);
    EXPECT_EQ(Run("", "1.7976931348623157E308 * 2").error, "Überlauf");
    EXPECT_EQ(Run("", "FormatNumber( 1E300, 100)").error, "");
    // 1E300 has 301 digits before the decimal separator, followed by 100 decimals, so no grouping
    // characters are expected. The text is still that of the command run just above.
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session).size(), 301u + 1 + 100);
}

TEST_F(ZvScriptTest, NulBytes) {
    // The explicit length of 7 keeps the NUL and the y behind it; without it the string would end
    // at the NUL. The NUL is the sixth character, hence column 6.
    ZVSCRIPT_AddMacro(session, std::string("x = 1\0y", 7));
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "Ungültiges Zeichen");
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 6);
    // Inside a quoted text a NUL is an ordinary character, so Len counts 3. Subtracting 1 from
    // sizeof drops just the terminator of the array.
    static constexpr char kWithNul[] = "Function F()\n F = Len(\"a\0b\")\nEnd Function";
    EXPECT_DOUBLE_EQ(Result(std::string(kWithNul, sizeof kWithNul - 1), "F"), 3);
    // F is defined and would give 3, so the result 0 shows that the trailing NUL made the command
    // fail.
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, std::string("F\0", 2)), 0);
    EXPECT_EQ(LastError(), "Ungültiges Zeichen");
}

const char* const kSample =
    "Option Explicit\n"
    "Const Gamma = 1.3\n"
    "Dim zaehler\n"
    "' Bemessungswert\n"
    "Function Bemessung(ByVal x, n)\n"
    "  Dim i\n"
    "  For i = 1 To n Step 2\n"
    "    If x > 10 Then Exit For Else x = x * Gamma\n"
    "  Next\n"
    "  Select Case n\n"
    "    Case 1, 2: Bemessung = x\n"
    "    Case Else\n"
    "      Do While x > 1 : x = x / 2 : Loop\n"
    "      Bemessung = Round(x, 3) & \" kN\"\n"
    "  End Select\n"
    "End Function\n"
    "Sub OnStartCalculation(titel, ordner)\n"
    "  zaehler = zaehler + Len(titel & _\n"
    "    ordner)\n"
    "End Sub\n";

// Every beginning of a valid text: either it loads, or it reports a place inside it.
TEST_F(ZvScriptTest, TruncatedTextsNeverCrash) {
    const std::string sample = kSample;
    // The bounds include the empty text and the complete sample.
    for (std::size_t length = 0; length <= sample.size(); ++length) {
        const std::string prefix = sample.substr(0, length);
        SCOPED_TRACE(prefix);
        // Without clearing, definitions from a shorter prefix would still be there when the next
        // one loads.
        ZVSCRIPT_ClearSession(session);
        ZVSCRIPT_AddMacro(session, prefix);
        int line = 0, column = 0;
        if (LastError(&line, &column).empty()) continue;
        EXPECT_GE(line, 1);
        EXPECT_LE(line, LineCount(prefix));
        EXPECT_GE(column, 1);
    }
    ZVSCRIPT_ClearSession(session);
    // The For loop runs for i = 1, 3, 5 and takes x from 3 to 3.9, 5.07 and 6.591. Case Else
    // halves it to 3.2955, 1.64775 and 0.823875, which rounds to 0.824.
    EXPECT_EQ(Run(sample, "Bemessung( 3, 5)").error, "");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "0.824 kN");
}

// Random texts made of the language's words and of stray bytes.
TEST_F(ZvScriptTest, RandomTextsNeverCrash) {
    const char* const pieces[] = {
        "Function ", "Sub ",   "End ",   "If ",   "Then ",   "Else ",
        "ElseIf ",   "For ",   "To ",    "Step ", "Next",    "Do ",
        "Loop ",     "While ", "Until ", "Wend",  "Select ", "Case ",
        "Exit ",     "Dim ",   "Const ", "Call ", "F",       "x",
        "n",         "(",      ")",      ",",     "=",       "+",
        "-",         "*",      "/",      "\\",    "^",       "&",
        "<",         ">",      "<>",     " Mod ", " And ",   " Not ",
        "\"a\"",     "\"",     "1",      "2.5",   "1E9",     "\n",
        ":",         " _\n",   "'",      "Rem ",  "\r\n",    "\xC3",
        "\xFF",      "\x01",   "#",      ".",     "&H",      "Option Explicit\n",
    };
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 80);
    // A small step budget ends random endless loops quickly, which 3000 rounds depend on.
    SetScriptLimitsForTesting(session, {20000, 64});
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) text += pieces[pick(random)];
        SCOPED_TRACE(text);
        ZVSCRIPT_AddMacro(session, text);
        int line = 0, column = 0;
        // An error may carry line -1 instead of a place in the text; the range checks skip those.
        if (!LastError(&line, &column).empty() && line != -1) {
            EXPECT_GE(line, 1);
            // A '\r' can end a line too. Counting each one on top of '\n' counts "\r\n" twice,
            // which merely loosens the upper bound.
            EXPECT_LE(line, LineCount(text) + std::count(text.begin(), text.end(), '\r'));
            EXPECT_GE(column, 1);
        }
        // F may or may not exist by now, so the outcome is ignored; the call just has to return.
        ZVSCRIPT_Execute(session, "F( 1, 2)");
        ZVSCRIPT_Execute(session, text);
        // Clearing every 50 rounds lets definitions pile up, so new texts also meet leftovers of
        // earlier ones.
        if (round % 50 == 0) ZVSCRIPT_ClearSession(session);
    }
}

// Whatever a received position's macros ask for, nothing outside the interpreter is
// reached: the names that would open files, start programs or read the environment are
// unknown functions, and the document's other macros keep working.
TEST_F(ZvScriptTest, MacrosReachNoFilesProgramsOrEnvironment) {
    TempDir dir;
    const std::string victim = dir.Write("Pos 1.zvx", "<root/>");
    const std::string quoted = "\"" + victim + "\"";
    const char* const outside[] = {"CreateObject", "GetObject",     "Shell", "Environ",
                                   "Execute",      "ExecuteGlobal", "Eval",  "GetRef",
                                   "Kill",         "Open",          "Run",   "Dir"};
    for (const char* name : outside) {
        SCOPED_TRACE(name);
        ZVSCRIPT_ClearSession(session);
        const std::string macro = "Sub OnInitDocument(titel, ordner)\n " + std::string(name) + "(" + quoted +
                                  ")\nEnd Sub\nFunction Wert()\n Wert = 2\nEnd Function";
        const MacroRun run = Run(macro, "OnInitDocument( \"Pos 1\", \"" + dir.path() + "\")");
        EXPECT_EQ(run.addError, "");
        EXPECT_EQ(run.error, "Unbekannte Funktion '" + std::string(name) + "'");
        EXPECT_EQ(run.line, 2);
        EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Wert"), 2);
    }
    // Statement form too, and objects are refused before anything runs.
    EXPECT_EQ(Run("Shell \"rm \" & " + quoted, "").addError, "Unbekannte Funktion 'Shell'");
    EXPECT_EQ(Run("Set fso = CreateObject(\"Scripting.FileSystemObject\")", "").addError,
              "'Set' wird nicht unterstützt");
    EXPECT_EQ(Run("x = CreateObject(\"Scripting.FileSystemObject\").DeleteFile(" + quoted + ")", "").addError,
              "Objektzugriffe werden nicht unterstützt");
    EXPECT_TRUE(std::filesystem::exists(victim));
}

// A position that arrives with hostile macros: its text loads with an error or stops at
// the limits, and the document's events and functions go on answering.
TEST_F(ZvScriptTest, HostileDocumentMacrosCannotStopTheDocument) {
    // The closing Do and Loop run at module level and use up the budget while the text is added.
    // The procedures above them must be defined all the same.
    ZVSCRIPT_AddMacro(session,
                      "Sub OnInitDocument(t, f)\n Do : Loop\nEnd Sub\n"
                      "Sub OnStartCalculation(t, f)\n OnStartCalculation t, f\nEnd Sub\n"
                      "Function Teuer(n)\n s = \"x\"\n Do\n  s = s & s\n Loop\nEnd Function\n"
                      "Function Nutzwert(a)\n Nutzwert = a * 2\nEnd Function\n"
                      "Do\nLoop");
    EXPECT_EQ(LastError(), "Ausführungslimit überschritten");
    const char* const events[] = {"OnInitDocument( \"Pos 1\", \"/p\")",
                                  "OnStartCalculation( \"Pos 1\", \"/p\")", "Teuer( 1)"};
    for (const char* event : events) {
        SCOPED_TRACE(event);
        EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, event), 0);
        // The error text differs by event: the loop and the recursion hit the execution limit,
        // while the doubling text in Teuer can hit the length limit first.
        EXPECT_NE(LastError(), "");
        EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Nutzwert( 21)"), 42);
        EXPECT_EQ(LastError(), "");
    }
}

}  // namespace
