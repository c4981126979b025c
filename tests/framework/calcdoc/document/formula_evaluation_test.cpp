#include "framework/calcdoc/document/formula_evaluation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/richedit/rtf_reader.h"

#include "tests/framework/calcdoc/document/wevo_document_fixture.h"

namespace {

using CFormula = CWevoRichEditCtrl::CFormula;

// The RTF of formula lines, each "\cf2 <line>\par", between plain text.
std::string FormulaRtf(const std::vector<std::string>& lines) {
    std::string body = "\\pard\\cf1\\f0 Nachweis\\par\r\n";
    for (const std::string& line : lines) body += "\\cf2 " + line + "\\par\r\n";
    body += "\\cf1 Ende\\par\r\n";
    return EditorRtf(body);
}

class FormulaEvaluation : public WevoDocumentTest {
protected:
    // Evaluates the text in `parser` and answers the new text; the formulas stay in `formulas`.
    std::string Run(const std::string& rtf) {
        buffer = RtfBuffer(rtf);
        EvaluateWevoFormulas(&buffer, kWevoFormulaColor, &formulas, session, nullptr, &parser, nullptr);
        return std::string(buffer.GetText());
    }
    std::string RunLines(const std::vector<std::string>& lines) { return Run(FormulaRtf(lines)); }

    // The formula lines of an evaluated text, as they stand in it.
    std::vector<std::string> Lines(const std::string& rtf) {
        std::vector<std::string> lines;
        for (std::size_t at = rtf.find("\\cf2"); at != std::string::npos; at = rtf.find("\\cf2", at + 1)) {
            if (at + 4 < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[at + 4]))) continue;
            lines.push_back(rtf.substr(at, rtf.find("\\par", at) - at));
        }
        return lines;
    }

    CZEVParser parser;
    CRtfChunkBuffer buffer;
    std::vector<CFormula> formulas;
    int session = ZVSCRIPT_StartSession();

    void TearDown() override {
        ZVSCRIPT_EndSession(session);
        WevoDocumentTest::TearDown();
    }
};

// ---- Classification ----

TEST(ClassifyFormula, FormsOfAFormulaLine) {
    struct Case {
        const char* text;
        int kind;
        const char* name;
        const char* expression;
        const char* result;
        int digits;
    };
    const Case cases[] = {
        {"12,5", 1, "", "", "12,5", 2},
        {"Text ohne Formel", 0, "", "", "", 2},
        {"a = 2", 2, "a", "2", "", 0},
        {"a = 2.50", 2, "a", "2.50", "", 2},
        {"x = a*b", 2, "x", "a*b", "", 2},
        {"a*b = #.###", 3, "", "a*b", "#.###", 3},
        {"a*b = 6.00", 3, "", "a*b", "6.00", 2},
        {"SUMME = #.##", 3, "", "SUMME", "#.##", 2},
        {"F = a*b = #.#", 4, "F", "a*b", "#.#", 1},
        {"a*b == #.#", 3, "", "a*b", "#.#", 1},
        {"a = b = c = 1", 0, "", "", "", 2},
        {"2a = 3", 3, "", "2a", "3", 0},
        {"max = #", 2, "max", "#", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFormula f;
        f.text = c.text;
        f.display = std::string("\\cf2 ") + c.text;
        ClassifyFormula(f);
        EXPECT_EQ(f.kind, c.kind);
        if (c.kind == 0) continue;
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ(f.expression, c.expression);
        EXPECT_EQ(f.result, c.result);
        EXPECT_EQ(f.digits, c.digits);
    }
}

TEST(ClassifyFormula, ResultPlaceIsFoundBehindTheLastEquals) {
    CFormula f;
    f.text = "a2 = 2*a2 = 2";
    f.display = "\\cf2 a2 = 2*a2 = 2";
    ClassifyFormula(f);
    ASSERT_EQ(f.kind, 4);
    EXPECT_EQ(f.resultPos, static_cast<int>(f.display.size()) - 1);
    EXPECT_EQ(f.resultLen, 1);
}

TEST(ClassifyFormula, OverlongTextStaysText) {
    CFormula f;
    f.text = "a = " + std::string(kMaxFormulaText, '1');
    f.display = f.text;
    ClassifyFormula(f);
    EXPECT_EQ(f.kind, 0);
}

// ---- One formula after the other ----

TEST_F(FormulaEvaluation, DefinitionsAndCalculationsWriteTheirResults) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"a = 2", "a = 2.50"}, {"\\cf2 a = 2", "\\cf2 a = 2.50"}},
        {{"a = 2", "b = 3", "x = a*b", "x*1 = #.#"},
         {"\\cf2 a = 2", "\\cf2 b = 3", "\\cf2 x = a*b", "\\cf2 x*1 = 6.0"}},
        {{"a = 2", "b = 3", "a*b = #.###", "a*b = 6.00"},
         {"\\cf2 a = 2", "\\cf2 b = 3", "\\cf2 a*b = 6.000", "\\cf2 a*b = 6.00"}},
        {{"a = 2", "F = a*4 = #.## [kN]", "F/2 = 0 [kN]"},
         {"\\cf2 a = 2", "\\cf2 F = a*4 = 8.00 [kN]", "\\cf2 F/2 = 4 [kN]"}},
        {{"Nur Text", "12,5"}, {"\\cf2 Nur Text", "\\cf2 12,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        parser.RemoveAllVariables();
        EXPECT_EQ(Lines(RunLines(c.lines)), c.expected);
    }
}

TEST_F(FormulaEvaluation, DefinitionsAreVariablesOfTheParserWithTheirUnit) {
    RunLines({"b = 20 [cm]", "h = b*2 [cm]", "A = b*h = #.## [cm]"});
    ASSERT_EQ(formulas.size(), 3u);
    double value = 0;
    ASSERT_TRUE(parser.Evaluate("A", &value));
    EXPECT_DOUBLE_EQ(value, 800.0);
    std::vector<std::string> names, descs, units;
    std::vector<double> values;
    parser.CollectVariables(names, descs, units, values);
    ASSERT_EQ(names.size(), 3u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(descs[i], names[i]);
        EXPECT_EQ(units[i], "cm");
    }
}

TEST_F(FormulaEvaluation, AParentParserIsSeenAndAPrefixNamesTheVariables) {
    CZEVParser parent;
    parent.SetVariable("q", "q", "kN/m", 5.0);
    buffer = RtfBuffer(FormulaRtf({"M = q*4*4/8 = #.#"}));
    CZEVParser own;
    EvaluateWevoFormulas(&buffer, kWevoFormulaColor, &formulas, session, &parent, &own, "Pos1");
    EXPECT_EQ(Lines(std::string(buffer.GetText())), std::vector<std::string>{"\\cf2 M = q*4*4/8 = 10.0"});
    std::vector<std::string> names, descs, units;
    std::vector<double> values;
    own.CollectVariables(names, descs, units, values);
    EXPECT_NE(std::find(names.begin(), names.end(), "Pos1\\M"), names.end());
    double m = 0;
    ASSERT_TRUE(own.Evaluate("M", &m));
    EXPECT_DOUBLE_EQ(m, 10.0);
    EXPECT_EQ(parent.CollectVariables(names, descs, units, values), 1);  // the parent is not written
}

TEST_F(FormulaEvaluation, WithoutParserTheRunUsesItsOwn) {
    buffer = RtfBuffer(FormulaRtf({"a = 3", "a*a = #"}));
    EvaluateWevoFormulas(&buffer, kWevoFormulaColor, &formulas, session, nullptr, nullptr, nullptr);
    EXPECT_EQ(Lines(std::string(buffer.GetText())),
              (std::vector<std::string>{"\\cf2 a = 3", "\\cf2 a*a = 9.00"}));
}

TEST_F(FormulaEvaluation, TextWithoutFormulasStaysAsItIs) {
    const std::string rtf = EditorRtf("\\pard\\cf1 a = 2 ist kein Formeltext\\par\r\n");
    EXPECT_EQ(Run(rtf), rtf);
    EXPECT_TRUE(formulas.empty());
}

TEST_F(FormulaEvaluation, CalculatingTwiceGivesTheTextOfOneRun) {
    const std::vector<std::string> lines = {"a = 2",     "F = a*3 = #.##", "F = a*4 = #.##",
                                            "y*2 = #.#", "SUMME(2) = #.#", "@max(1;a) = #"};
    const std::string once = RunLines(lines);
    parser.RemoveAllVariables();
    EXPECT_EQ(Run(once), once);
}

// ---- Warnings ----

TEST_F(FormulaEvaluation, UnknownVariableIsMarkedAndTheMarkGoesWhenItIsDefined) {
    const std::string first = RunLines({"y = 1", "x*2 = #.##"});
    const std::vector<std::string> lines = Lines(first);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\\cf2 y = 1");
    EXPECT_EQ(lines[1].rfind("\\cf2\\ulwave x*2 = ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("[("), std::string::npos);
    EXPECT_NE(lines[1].find(")]\\ulnone "), std::string::npos);
    ASSERT_EQ(formulas.size(), 2u);
    EXPECT_EQ(formulas[1].warning.m_nCode, 32);

    // the editor's reading shows the wave on the formula
    const RichDocument doc = ReadRtf(first);
    ASSERT_GE(doc.Paragraphs().size(), 3u);
    const std::optional<RichCharFormat> format = doc.Paragraphs()[2]->FormatOf("x*2");
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->underline, RichUnderlineWave);

    // the same text with x defined before it
    std::string fixed = first;
    fixed.replace(fixed.find("y = 1"), 5, "x = 1");
    parser.RemoveAllVariables();
    EXPECT_EQ(Lines(Run(fixed)), (std::vector<std::string>{"\\cf2 x = 1", "\\cf2 x*2 = 2.00"}));
}

TEST_F(FormulaEvaluation, WarningsFollowTheSettings) {
    struct Case {
        int genErrors, overwritten, unknown;
        bool overwriteShown, unknownShown;
    };
    const Case cases[] = {
        {1, 1, 1, true, true},
        {1, 0, 1, false, true},
        {1, 1, 0, true, false},
        {0, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.genErrors << c.overwritten << c.unknown);
        SetWevoSetting("bGenErrors", c.genErrors);
        SetWevoSetting("bVariableOverwritten", c.overwritten);
        SetWevoSetting("bUnknownVar", c.unknown);
        parser.RemoveAllVariables();
        const std::vector<std::string> lines =
            Lines(RunLines({"a = 1", "F = a*2 = #.##", "F = a*3 = #.##", "z*1 = #.##"}));
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1], "\\cf2 F = a*2 = 2.00");
        EXPECT_EQ(lines[2].find("\\ulwave") != std::string::npos, c.overwriteShown) << lines[2];
        EXPECT_EQ(lines[3].find("\\ulwave") != std::string::npos, c.unknownShown) << lines[3];
        ASSERT_EQ(formulas.size(), 4u);
        EXPECT_EQ(formulas[2].warning.m_nCode, 1);  // present whether shown or not
    }
}

TEST_F(FormulaEvaluation, SecondLineOfARunIsMarkedInFront) {
    const std::string rtf = EditorRtf("\\cf2 a = 1\\par\r\nq*a = #.#\\par\r\n\\cf1 Ende\\par\r\n");
    const std::string first = Run(rtf);
    EXPECT_NE(first.find("\\par\r\n\\ulwave q*a = "), std::string::npos) << first;
    parser.RemoveAllVariables();
    parser.SetVariable("q", "q", "", 1.0);
    const std::string second = Run(first);
    EXPECT_NE(second.find("\\par\r\nq*a = 1.0\\par"), std::string::npos) << second;
    EXPECT_EQ(second.find("ulwave"), std::string::npos);
}

// ---- Sums ----

TEST_F(FormulaEvaluation, SumsOverEarlierResultsAndSumBlocks) {
    struct Case {
        std::string body;
        std::string expected;  // the line of the sum
    };
    const Case cases[] = {
        {"\\cf2 1 = #.#\\par\r\n\\cf2 2 = #.#\\par\r\n\\cf2 4 = #.#\\par\r\n\\cf2 SUMME(2) = #.##\\par\r\n",
         "\\cf2 SUMME(2) = 6.00"},
        {"\\cf2 1 = #\\par\r\n\\cf2 Summe(9)*2 = #.#\\par\r\n", "\\cf2 Summe(9)*2 = 2.0"},
        {"\\cf2 1 = #.#\\par\r\n\\cf1 /*S+*/\\par\r\n\\cf2 2 = #.#\\par\r\n\\cf2 3 = #.#\\par\r\n"
         "\\cf1 /*S-*/\\par\r\n\\cf2 SUMME = #.##\\par\r\n",
         "\\cf2 SUMME = 5.00"},
        {"\\cf2 summe = #.#\\par\r\n", "\\cf2 summe = 0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::vector<std::string> lines = Lines(Run(EditorRtf(c.body)));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.expected);
    }
}

TEST_F(FormulaEvaluation, SumWithoutClosingBracketIsMarkedAndTheRunGoesOn) {
    const std::vector<std::string> lines = Lines(RunLines({"1 = #", "SUMME(1 = #.#", "a = 4", "a*2 = #"}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("\\ulwave"), std::string::npos);
    EXPECT_NE(lines[1].find("[(Schlie\\'dfende Klammer fehlt hinter SUMME)]"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[3], "\\cf2 a*2 = 8.00");
}

// ---- Function calls ----

TEST_F(FormulaEvaluation, CheckFunctionsWriteTheirRemark) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"@checkmax(s/f;1) = #.## []", "\\cf2 @checkmax(s/f;1) = 0.80 [<1.00]"},
        {"@checkmax(s/f*1.3;1) = #.## []", "\\cf2 @checkmax(s/f*1.3;1) = 1.04 [<1.00 Nicht erf\\'fcllt!]"},
        {"@checkmax(s/f*1.25;1) = #.## []", "\\cf2 @checkmax(s/f*1.25;1) = 1.00 [<1.00]"},
        {"@checkmax(s/f) = #.#", "\\cf2 @checkmax(s/f) = 0.8[<1.0]"},
        {"@checkmin(s;3) = # [alt]", "\\cf2 @checkmin(s;3) = 4.00 [>3.00]"},
        {"@checkmin(s;5) = #.# [alt]", "\\cf2 @checkmin(s;5) = 4.0 [>5.0 Nicht erf\\'fcllt!]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        parser.RemoveAllVariables();
        parser.SetVariable("s", "s", "", 4.0);
        parser.SetVariable("f", "f", "", 5.0);
        const std::vector<std::string> lines = Lines(RunLines({c.line}));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.expected);
    }
}

TEST_F(FormulaEvaluation, MinMaxAndReinforcementAreas) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"@max(1;5;3) = #.#", "\\cf2 @max(1;5;3) = 5.0"},
        {"@max(1;5;3) = #", "\\cf2 @max(1;5;3) = 5.00"},
        {"@MIN(2*2;(1+1)*3;7) = #", "\\cf2 @MIN(2*2;(1+1)*3;7) = 4.00"},
        {"2+@max(1;2)*@min(3;4) = #.#", "\\cf2 2+@max(1;2)*@min(3;4) = 8.0"},
        // 4 bars of 12 mm: 4 * (1.2 / 2)^2 * pi
        {"@druckeas(4;12) = #.## [cm²]", "\\cf2 @druckeas(4;12) = 4.52 [gew\\'e4hlt: 4 \\f1 \\'c6\\f0  12]"},
        // two-legged stirrups of 8 mm every 15 cm: 2 * 0.16 * pi * 100 / 15
        {"@druckeasb(2;8;15) = #.## []",
         "\\cf2 @druckeasb(2;8;15) = 6.70 [2-schnittig, \\f1 \\'c6\\f0  8 alle 15.0 cm]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> lines = Lines(RunLines({c.line}));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.expected);
    }
}

TEST_F(FormulaEvaluation, ReinforcementWithoutTheFontsUsesThePlaceholder) {
    const std::string rtf =
        EditorRtf("\\cf2 @druckeas(3;10) = #.## []\\par\r\n", "{\\f0\\fswiss Arial;}", kBlackBlueColors);
    const std::vector<std::string> lines = Lines(Run(rtf));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "\\cf2 @druckeas(3;10) = 2.36 [gew\\'e4hlt: 3 $SYMBOL_D$ 10]");
}

TEST_F(FormulaEvaluation, TooFewArgumentsAreMarkedAndTheRunGoesOn) {
    const char* const calls[] = {"@checkmax() = #.#", "@checkmin() = #.#", "@druckeas(2) = #.#",
                                 "@druckeasb(2;8) = #.#"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        parser.RemoveAllVariables();
        const std::vector<std::string> lines = Lines(RunLines({call, "a = 2", "a*3 = #"}));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("\\ulwave"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("= 0.0[(Zu wenige Argumente f\\'fcr "), std::string::npos) << lines[0];
        EXPECT_EQ(lines[2], "\\cf2 a*3 = 6.00");
    }
}

TEST_F(FormulaEvaluation, MacroFunctionsRunInTheSession) {
    ZVSCRIPT_AddMacro(session,
                      "Function Flaeche(b, h)\n  Flaeche = b * h\nEnd Function\n"
                      "Function Text(x)\n  Text = \"Wert {\" & x & \"}\"\nEnd Function\n"
                      "Function Fehler(x)\n  Fehler = x / 0\nEnd Function\n");
    ASSERT_EQ(ZVSCRIPT_GetLastError(session, nullptr, nullptr), "");
    const std::vector<std::string> lines = Lines(
        RunLines({"b = 4", "@Flaeche(b;2+1) = #.#", "@Text(2) = # []", "@Fehler(1) = #", "@Unbekannt = #"}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "\\cf2 @Flaeche(b;2+1) = 12.0");
    // the text result is a remark, its braces kept as text
    EXPECT_EQ(lines[2], "\\cf2 @Text(2) = 0.00 [Wert \\{2\\}]");
    EXPECT_NE(lines[3].find("\\ulwave"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("[(Division durch Null"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("[(Unbekannte Funktion"), std::string::npos) << lines[4];
    ASSERT_EQ(formulas.size(), 5u);
    EXPECT_EQ(formulas[3].warning.m_nCode, 0);
}

TEST_F(FormulaEvaluation, AFailedMacroCallStaysMarkedWhenALaterOneSucceeds) {
    ZVSCRIPT_AddMacro(session, "Function Eins()\n  Eins = 1\nEnd Function\n");
    const std::vector<std::string> lines = Lines(RunLines({"@Nichts(1)+@Eins() = #"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[(Unbekannte Funktion"), std::string::npos) << lines[0];
}

TEST_F(FormulaEvaluation, MacroThatRunsForeverIsStoppedByTheEngine) {
    ZVSCRIPT_AddMacro(session, "Function Ewig()\n  Do\n  Loop\nEnd Function\n");
    SetScriptLimitsForTesting(session, ScriptLimits{10000, 16});
    const std::vector<std::string> lines = Lines(RunLines({"@Ewig() = #", "a = 1"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Ausf\\'fchrungslimit \\'fcberschritten"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "\\cf2 a = 1");
}

}  // namespace
