#include <cmath>
#include <numbers>

#include "tests/platform/zvscript/zvscript_fixture.h"

namespace {

struct BuiltinCase {
    const char* command;
    double result;
    const char* text;  // nullptr: a number
};

const BuiltinCase kBuiltins[] = {
    {"Abs( -2.5)", 2.5, nullptr},
    {"Sgn( -3)", -1, nullptr},
    {"Sgn( 0)", 0, nullptr},
    {"Sgn( 0.1)", 1, nullptr},
    {"Sqr( 16)", 4, nullptr},
    {"Exp( 0)", 1, nullptr},
    {"Log( Exp( 2))", 2, nullptr},
    {"Sin( 0) + Cos( 0) + Tan( 0)", 1, nullptr},
    {"Atn( 1) * 4", std::numbers::pi, nullptr},
    {"Int( -2.5)", -3, nullptr},
    {"Fix( -2.5)", -2, nullptr},
    {"Int( 2.7)", 2, nullptr},
    {"Int( \"3.9\")", 3, nullptr},
    {"Round( 2.5)", 2, nullptr},  // half to even
    {"Round( 3.5)", 4, nullptr},
    {"Round( -2.5)", -2, nullptr},
    {"Round( 1.2345, 2)", 1.23, nullptr},
    {"Round( 0.125, 2)", 0.12, nullptr},
    {"Round( 1234.5678, 20)", 1234.5678, nullptr},
    {"CInt( 2.5)", 2, nullptr},
    {"CInt( 3.5)", 4, nullptr},
    {"CInt( -32768)", -32768, nullptr},
    {"CLng( \"12\")", 12, nullptr},
    {"CLng( 2147483647)", 2147483647, nullptr},
    {"CDbl( \" 1.5 \")", 1.5, nullptr},
    {"CDbl( \"-2.5E2\")", -250, nullptr},
    {"CDbl( \"1e-999\")", 0, nullptr},
    {"CStr( 2.50)", 2.5, "2.5"},
    {"CStr( Empty)", 0, ""},
    {"CBool( 5)", -1, nullptr},
    {"CBool( \"False\")", 0, nullptr},
    {"CBool( \"true\")", -1, nullptr},
    {"CBool( \"0\")", 0, nullptr},
    {"Len( \"abc\")", 3, nullptr},
    {"Len( 123)", 3, nullptr},
    {"Len( Empty)", 0, nullptr},
    {"Len( \"Größe\")", 5, nullptr},
    {"Left( \"Balken\", 3)", 0, "Bal"},
    {"Left( \"Balken\", 30)", 0, "Balken"},
    {"Left( \"Ärger\", 1)", 0, "Ä"},
    {"Right( \"Balken\", 2)", 0, "en"},
    {"Right( \"Maß\", 1)", 0, "ß"},
    {"Mid( \"Balken\", 2, 3)", 0, "alk"},
    {"Mid( \"Balken\", 4)", 0, "ken"},
    {"Mid( \"abc\", 5)", 0, ""},
    {"Mid( \"abc\", 2147483647, 2147483647)", 0, ""},
    {"Mid( \"Füße\", 2, 2)", 0, "üß"},
    {"UCase( \"Träger aus Holz\")", 0, "TRÄGER AUS HOLZ"},
    {"LCase( \"ÄÖÜ Abc\")", 0, "äöü abc"},
    {"UCase( \"maß\")", 0, "MAß"},
    {"Trim( \"  a b  \")", 0, "a b"},
    {"LTrim( \"  a \")", 0, "a "},
    {"RTrim( \" a  \")", 0, " a"},
    {"Trim( vbTab & \"a\")", 0, "\ta"},  // only spaces are cut
    {"InStr( \"Holzbau\", \"bau\")", 5, nullptr},
    {"InStr( 3, \"abcabc\", \"bc\")", 5, nullptr},
    {"InStr( \"abc\", \"x\")", 0, nullptr},
    {"InStr( 1, \"ABC\", \"b\", 1)", 2, nullptr},
    {"InStr( 1, \"ABC\", \"b\", vbBinaryCompare)", 0, nullptr},
    {"InStr( \"abc\", \"\")", 1, nullptr},
    {"InStr( 9, \"abc\", \"a\")", 0, nullptr},
    {"InStr( \"Schöne Größe\", \"Größe\")", 8, nullptr},
    {"InStr( \"aaaaaaaaab\", \"aaab\")", 7, nullptr},
    {"Replace( \"a-b-c\", \"-\", \"+\")", 0, "a+b+c"},
    {"Replace( \"a-b-c\", \"-\", \"\", 1, 1)", 0, "ab-c"},
    {"Replace( \"aXbxc\", \"x\", \"_\", 1, -1, vbTextCompare)", 0, "a_b_c"},
    {"Replace( \"abcabc\", \"b\", \"B\", 3)", 0, "caBc"},
    {"Replace( \"abc\", \"\", \"x\")", 0, "abc"},
    {"Replace( \"abc\", \"b\", \"x\", 9)", 0, ""},
    {"Replace( \"Maße\", \"ß\", \"ss\")", 0, "Masse"},
    {"IsNumeric( \"1.5\")", -1, nullptr},
    {"IsNumeric( \"1,5\")", 0, nullptr},
    {"IsNumeric( \"abc\")", 0, nullptr},
    {"IsNumeric( \" 2 \")", -1, nullptr},
    {"IsNumeric( \"-1e3\")", -1, nullptr},
    {"IsNumeric( \"1e\")", 0, nullptr},
    {"IsNumeric( \"1.\")", -1, nullptr},
    {"IsNumeric( \"+.5\")", -1, nullptr},
    {"IsNumeric( \"1e5000\")", 0, nullptr},
    {"IsNumeric( \"\")", 0, nullptr},
    {"IsNumeric( \"inf\")", 0, nullptr},
    {"IsNumeric( \"0x10\")", 0, nullptr},
    {"IsNumeric( 3)", -1, nullptr},
    {"IsEmpty( Empty)", -1, nullptr},
    {"IsEmpty( unbekannt)", -1, nullptr},
    {"IsEmpty( 0)", 0, nullptr},
    {"IsEmpty( \"\")", 0, nullptr},
    {"FormatNumber( 1234.567)", 1234.57, "1234.57"},
    {"FormatNumber( 1234.567, 1)", 1234.6, "1234.6"},
    {"FormatNumber( 2.5, 0)", 3, "3"},  // half away from zero, unlike Round
    {"FormatNumber( -2.5, 0)", -3, "-3"},
    {"FormatNumber( -0.004, 2)", 0, "0.00"},
    {"FormatNumber( 0.25, 2, 0)", 0.25, ".25"},
    {"FormatNumber( -1.5, 1, -1, -1)", 0, "(1.5)"},
    {"FormatNumber( 1234567.891, 2, -1, 0, -1)", 0, "1,234,567.89"},
    {"FormatNumber( 999, 0, -2, -2, vbTrue)", 999, "999"},
    {"FormatNumber( \"7\", 3)", 7, "7.000"},
    {"Len( vbCrLf) + Len( vbNewLine) + vbYesNo + vbQuestion", 40, nullptr},
};

TEST_F(ZvScriptTest, BuiltinFunctions) {
    for (const BuiltinCase& c : kBuiltins) {
        SCOPED_TRACE(c.command);
        const double result = ZVSCRIPT_Execute(session, c.command);
        EXPECT_EQ(LastError(), "");
        EXPECT_NEAR(result, c.result, 1e-12 * std::max(1.0, std::fabs(c.result)));
        EXPECT_EQ(ZVSCRIPT_GetStrResult(session), c.text ? c.text : "");
    }
}

TEST_F(ZvScriptTest, TextWithBytesThatAreNotUtf8KeepsThem) {
    ZVSCRIPT_AddMacro(session,
                      "Function F()\n F = UCase(\"a\xFF"
                      "b\") & Mid(\"\xE4x\", 2)\nEnd Function");
    ASSERT_EQ(LastError(), "");
    ZVSCRIPT_Execute(session, "F");
    EXPECT_EQ(ZVSCRIPT_GetStrResult(session),
              "A\xFF"
              "Bx");
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "Len( \"\xE4\xE4\")"), 2);
}

TEST_F(ZvScriptTest, MsgBoxGoesToTheMessageHandler) {
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "MsgBox( \"Hallo\")"), IDOK);
    boxAnswer = IDYES;
    EXPECT_DOUBLE_EQ(ZVSCRIPT_Execute(session, "MsgBox( \"Weiter?\", vbYesNo + vbQuestion, \"Frage\")"),
                     IDYES);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Hallo");
    EXPECT_EQ(boxes[0].caption, "ZVScript");
    EXPECT_EQ(boxes[0].type, MB_OK);
    EXPECT_EQ(boxes[1].text, "Weiter?");
    EXPECT_EQ(boxes[1].caption, "Frage");
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // As a statement, with a number for its text.
    ZVSCRIPT_AddMacro(session, "MsgBox 2.5");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, "2.5");
}

}  // namespace
