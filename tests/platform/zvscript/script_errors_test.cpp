#include <string>

#include "tests/platform/zvscript/zvscript_fixture.h"

namespace {

struct SyntaxCase {
    const char* macro;
    const char* message;
    int line, column;
};

const SyntaxCase kSyntaxErrors[] = {
    {"Function F()\n F = 1\n", "'End Function' erwartet", 3, 1},
    {"Sub S()\n x = 1\nEnd Function", "'End Sub' erwartet", 3, 5},
    {"If x Then\n y = 1\n", "'End If' erwartet", 3, 1},
    {"If x Then\n y = 1\nElse\n y = 2\nElse\n y = 3\nEnd If", "'End If' erwartet", 5, 1},
    {"If x\n y = 1\nEnd If", "'Then' erwartet", 1, 5},
    {"For i = 1 To 3\n x = i\nEnd If", "'Next' erwartet", 3, 1},
    {"For i = 1 To 3\n x = i\nNext i", "Ende der Anweisung erwartet", 3, 6},
    {"For i = 1 3\nNext", "'To' erwartet", 1, 11},
    {"Do\n x = 1\n", "'Loop' erwartet", 3, 1},
    {"Do\n x = 1\nLoop While", "Ausdruck erwartet", 3, 11},
    {"Do While x\nLoop Until y", "Ende der Anweisung erwartet", 2, 6},
    {"While x\n y = 1\nLoop", "'Wend' erwartet", 3, 1},
    {"Select Case x\n y = 1\nEnd Select", "'Case' erwartet", 2, 2},
    {"Select Case x\nCase Else\n y = 1\nCase 2\nEnd Select", "'End Select' erwartet", 4, 1},
    {"x = (1 + 2", "')' erwartet", 1, 11},
    {"x = 1 +", "Ausdruck erwartet", 1, 8},
    {"x = 1 y = 2", "Ende der Anweisung erwartet", 1, 7},
    {"x = 1\r\n\ty = )", "Ausdruck erwartet", 2, 6},
    {"x = \"offen", "Nicht abgeschlossene Zeichenfolge", 1, 5},
    {"x = \"zwei\nZeilen\"", "Nicht abgeschlossene Zeichenfolge", 1, 5},
    {"x = 1 \xC2\xA7", "Ungültiges Zeichen", 1, 7},
    {"x = \"\xC3\xA4\" : y = #1/1/2000#", "Datumsliterale werden nicht unterstützt", 1, 15},
    {"x = 1e999", "Überlauf", 1, 5},
    {"Next", "Unerwartetes 'Next'", 1, 1},
    {"End If", "Unerwartetes 'End'", 1, 1},
    {")", "Anweisung erwartet", 1, 1},
    {"Then = 1", "Anweisung erwartet", 1, 1},
    {"x = 1\nOption Explicit", "Option Explicit muss die erste Anweisung sein", 2, 1},
    {"Option Strict", "'Explicit' erwartet", 1, 8},
    {"Exit For", "'Exit For' außerhalb einer For-Schleife", 1, 6},
    {"Function F()\n Exit Do\nEnd Function", "'Exit Do' außerhalb einer Do-Schleife", 2, 7},
    {"Sub S()\n Exit Function\nEnd Sub", "'Exit Function' außerhalb einer Function", 2, 7},
    {"Function F()\n Exit Sub\nEnd Function", "'Exit Sub' außerhalb einer Sub", 2, 7},
    {"Exit", "'For', 'Do', 'Function' oder 'Sub' erwartet", 1, 5},
    {"Dim a, a", "Name mehrfach definiert: 'a'", 1, 8},
    {"Function F(a, A)\nEnd Function", "Name mehrfach definiert: 'A'", 1, 15},
    {"Function F(a)\n Dim a\nEnd Function", "Name mehrfach definiert: 'a'", 2, 6},
    {"Function F()\nEnd Function\nSub f()\nEnd Sub", "Name mehrfach definiert: 'f'", 3, 5},
    {"Dim g\nSub G()\nEnd Sub", "Name mehrfach definiert: 'G'", 2, 5},
    {"If x Then\n Function F()\n End Function\nEnd If", "Prozedurdefinition hier nicht erlaubt", 2, 2},
    {"Function F()\n Sub G()\n End Sub\nEnd Function", "Prozedurdefinition hier nicht erlaubt", 2, 2},
    {"If x Then For i = 1 To 2 : Next", "Blockanweisung in einzeiligem If nicht erlaubt", 1, 11},
    {"If x Then Else y = 1", "Anweisung erwartet", 1, 11},
    {"S(1, 2)", "Beim Aufruf einer Sub sind keine Klammern erlaubt", 1, 2},
    {"Const K = x", "Literal erwartet", 1, 11},
    {"Const K", "'=' erwartet", 1, 8},
    {"Call 5", "Name erwartet", 1, 6},
    {"Function F(ByVal)\nEnd Function", "Name erwartet", 1, 17},
    // Outside the subset: refused where they stand.
    {"Set x = y", "'Set' wird nicht unterstützt", 1, 1},
    {"On Error Resume Next", "'On' wird nicht unterstützt", 1, 1},
    {"Private Function F()\nEnd Function", "'Private' wird nicht unterstützt", 1, 1},
    {"Class K\nEnd Class", "'Class' wird nicht unterstützt", 1, 1},
    {"ReDim a(2)", "'ReDim' wird nicht unterstützt", 1, 1},
    {"For Each x In y\nNext", "'Each' wird nicht unterstützt", 1, 5},
    {"x = a Eqv b", "'Eqv' wird nicht unterstützt", 1, 7},
    {"If x Is Nothing Then y = 1", "'Is' wird nicht unterstützt", 1, 6},
    {"x = Null", "'Null' wird nicht unterstützt", 1, 5},
    {"With x\nEnd With", "'With' wird nicht unterstützt", 1, 1},
    {"x = &H10", "Hexadezimal- und Oktalzahlen werden nicht unterstützt", 1, 5},
    {"x = obj.Wert", "Objektzugriffe werden nicht unterstützt", 1, 8},
    {"x = [a b]", "Namen in eckigen Klammern werden nicht unterstützt", 1, 5},
    {"Dim a(3)", "Felder werden nicht unterstützt", 1, 6},
    {"a(1) = 2", "Felder werden nicht unterstützt", 1, 2},
    {"Function F(a())\nEnd Function", "Felder werden nicht unterstützt", 1, 13},
    {"x = _y", "Ungültiges Zeichen", 1, 5},
};

TEST_F(ZvScriptTest, SyntaxErrorsGiveTheirLineAndColumn) {
    for (const SyntaxCase& c : kSyntaxErrors) {
        SCOPED_TRACE(c.macro);
        ZVSCRIPT_AddMacro(session, c.macro);
        int line = 0, column = 0;
        EXPECT_EQ(LastError(&line, &column), c.message);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(column, c.column);
    }
}

TEST_F(ZvScriptTest, NameOfMoreThan255CharactersIsRefused) {
    ZVSCRIPT_AddMacro(session, "x = 1\n  " + std::string(256, 'n') + " = 1");
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "Name zu lang");
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 3);
    ZVSCRIPT_AddMacro(session, std::string(255, 'n') + " = 1");
    EXPECT_EQ(LastError(), "");
}

TEST_F(ZvScriptTest, TextWithSyntaxErrorAddsNothing) {
    ZVSCRIPT_AddMacro(session, "Dim g\ng = 5\nFunction F()\n F = 1\nEnd Function\nx = (");
    EXPECT_NE(LastError(), "");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 0);
    EXPECT_EQ(LastError(), "Unbekannte Funktion 'F'");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "IsEmpty(g)"), -1);  // its module code did not run
}

struct RuntimeCase {
    const char* macro;
    const char* command;
    const char* message;
    int line, column;  // -1: in the command itself
};

const RuntimeCase kRuntimeErrors[] = {
    {"Function D(x)\n D = 1 / x\nEnd Function", "D( 0)", "Division durch Null", 2, 8},
    {"Function D(x)\n D = 1 \\ x\nEnd Function", "D( 0.4)", "Division durch Null", 2, 8},
    {"Function D(x)\n D = 5 Mod x\nEnd Function", "D( 0)", "Division durch Null", 2, 8},
    {"", "0 ^ -1", "Division durch Null", -1, -1},
    {"", "nix( 1)", "Unbekannte Funktion 'nix'", -1, -1},
    {"", "OnExitDocument( \"Pos 1\", \"C:\\Proj\")", "Unbekannte Funktion 'OnExitDocument'", -1, -1},
    {"", "nix", "Unbekannte Funktion 'nix'", -1, -1},
    {"Function F()\n F = nix(2)\nEnd Function", "F", "Unbekannte Funktion 'nix'", 2, 6},
    {"Function F()\n F = \"abc\" * 2\nEnd Function", "F", "Typen unverträglich", 2, 12},
    {"Function F()\n If \"vielleicht\" Then F = 1\nEnd Function", "F", "Typen unverträglich", 2, 5},
    {"Function F()\n Dim a\n F = a(1)\nEnd Function", "F", "Typen unverträglich: 'a'", 3, 6},
    {"Option Explicit\nFunction F()\n F = y + 1\nEnd Function", "F", "Variable ist nicht definiert: 'y'", 3,
     6},
    {"Option Explicit\nFunction F()\n y = 1\nEnd Function", "F", "Variable ist nicht definiert: 'y'", 3, 2},
    {"Function F(a, b)\n F = a\nEnd Function", "F( 1)", "Falsche Anzahl an Argumenten: 'F'", -1, -1},
    {"Function F(a, b)\n F = a\nEnd Function\nFunction G()\n G = F(1)\nEnd Function", "G",
     "Falsche Anzahl an Argumenten: 'F'", 5, 6},
    {"", "Len( 1, 2)", "Falsche Anzahl an Argumenten: 'Len'", -1, -1},
    {"Function F()\n F = Mid(\"abc\")\nEnd Function", "F", "Falsche Anzahl an Argumenten: 'Mid'", 2, 6},
    {"", "Sqr( -1)", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "Log( 0)", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "(-8) ^ 0.5", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "Left( \"abc\", -1)", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "Mid( \"abc\", 0)", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "InStr( 1, \"abc\", \"b\", 2)", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "FormatNumber( 1, -3)", "Ungültiger Prozeduraufruf oder ungültiges Argument", -1, -1},
    {"", "CInt( 40000)", "Überlauf", -1, -1},
    {"", "CLng( 1E300)", "Überlauf", -1, -1},
    {"", "1E308 * 10", "Überlauf", -1, -1},
    {"", "Exp( 1000)", "Überlauf", -1, -1},
    {"", "Left( \"abc\", 1E12)", "Überlauf", -1, -1},
    {"", "CDbl( \"1e999\")", "Überlauf", -1, -1},
    {"Const K = 1\nFunction F()\n K = 2\nEnd Function", "F", "Zuweisung nicht zulässig: 'K'", 3, 2},
    {"Function F()\n Const K = 1\n K = 2\nEnd Function", "F", "Zuweisung nicht zulässig: 'K'", 3, 2},
    {"Function F()\n vbTab = 2\nEnd Function", "F", "Zuweisung nicht zulässig: 'vbTab'", 2, 2},
    {"Function F()\n Len = 2\nEnd Function", "F", "Zuweisung nicht zulässig: 'Len'", 2, 2},
    {"Function F()\n G = 2\nEnd Function\nSub G()\nEnd Sub", "F", "Zuweisung nicht zulässig: 'G'", 2, 2},
    {"Function F()\n For i = \"a\" To 3\n Next\nEnd Function", "F", "Typen unverträglich", 2, 10},
    {"", "f( 1", "')' erwartet", -1, -1},
    {"", "   ", "Ausdruck erwartet", -1, -1},
    {"", "1 2", "Ende der Anweisung erwartet", -1, -1},
    {"", "f( 1)\nx", "Ende der Anweisung erwartet", -1, -1},
};

TEST_F(ZvScriptTest, RuntimeErrorsStopTheCommandWithTheirPlace) {
    for (const RuntimeCase& c : kRuntimeErrors) {
        SCOPED_TRACE(std::string(c.macro) + " | " + c.command);
        ZVSCRIPT_ClearSession(session);
        const MacroRun run = Run(c.macro, c.command);
        EXPECT_EQ(run.addError, "");
        EXPECT_EQ(run.error, c.message);
        EXPECT_EQ(run.line, c.line);
        EXPECT_EQ(run.column, c.column);
        EXPECT_DOUBLE_EQ(run.result, 0);
        EXPECT_EQ(run.text, "");
    }
}

TEST_F(ZvScriptTest, RuntimeErrorInModuleCodeKeepsItsProcedures) {
    ZVSCRIPT_AddMacro(session, "Function F()\n F = 3\nEnd Function\nx = 1\ny = x / 0\nz = 1");
    int line = 0, column = 0;
    EXPECT_EQ(LastError(&line, &column), "Division durch Null");
    EXPECT_EQ(line, 5);
    EXPECT_EQ(column, 7);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "F"), 3);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "x"), 1);
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "IsEmpty(z)"), -1);  // stopped before it
}

TEST_F(ZvScriptTest, FailedCommandDropsTheTextResultOfTheCommandBefore) {
    ZVSCRIPT_AddMacro(session, "Function T()\n T = \"ok\"\nEnd Function");
    ZVSCRIPT_Execute(session, "T");
    ASSERT_EQ(ZVSCRIPT_GetStrResult(session), "ok");
    ZVSCRIPT_Execute(session, "1 / 0");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "");
    ZVSCRIPT_Execute(session, "T");
    ZVSCRIPT_Execute(session, "2");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session), "");
}

}  // namespace
