// Documents from elsewhere: deep nesting, huge numbers and counts, cut-off texts and
// macros that never end are calculated without a crash or a hang, and every other formula
// still gets its result.
#include <string>
#include <vector>

#include "framework/calcdoc/document/formula_evaluation.h"
#include "platform/richedit/rtf_reader.h"
#include "tests/framework/calcdoc/document/wevo_document_fixture.h"

namespace {

using CFormula = CWevoRichEditCtrl::CFormula;

class HostileDocument : public WevoDocumentTest {
protected:
    std::string Run(const std::string& rtf) {
        CRtfChunkBuffer buffer;
        buffer.SetText(rtf);
        CZEVParser parser;
        formulas.clear();
        EvaluateWevoFormulas(&buffer, kWevoFormulaColor, &formulas, session, nullptr, &parser, nullptr);
        EXPECT_EQ(buffer.GetSize(), 1);
        return std::string(buffer.GetText());
    }

    void TearDown() override {
        ZVSCRIPT_EndSession(session);
        WevoDocumentTest::TearDown();
    }

    int session = ZVSCRIPT_StartSession();
    std::vector<CFormula> formulas;
};

// Each hostile line stands between two sound formulas, which must still calculate.
TEST_F(HostileDocument, HostileFormulaLinesLeaveTheOthersCalculated) {
    const std::string deep = std::string(110, '(') + "1" + std::string(110, ')');
    const std::string lines[] = {
        "@max(" + deep + ";2) = #",
        "@max(" + std::string(120, '(') + " = #",  // never closed
        "1e308*1e308 = #.##",
        "-1e308*1e308 = #.##",
        "@druckeas(1e300;1e300) = #.## []",
        "@druckeas(-1e300;1e300) = #.## []",
        "@druckeasb(1;1;0) = # []",
        "@checkmax(1e308;-1e308) = #.## []",
        "SUMME(99999999999999999999999) = #",
        "SUMME(-99999999999999999999999) = #",
        "Summe(-3) = #",
        "x = #." + std::string(200, '#'),
        "@" + std::string(200, 'a') + "(1) = #",
        "@f(" + std::string(100, ';') + ") = #",
        "@@@@ = #",
        "@max(;;) = #",
        "a = " + std::string(300, '1'),
        "= = = =",
        "=",
        "@",
        "SUMME(",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string text =
            Run(EditorRtf("\\cf2 v = 2\\par\r\n" + line + "\\par\r\nv*3 = #.#\\par\r\n\\cf1 Ende\\par\r\n"));
        EXPECT_NE(text.find("\\cf2 v = 2\\par"), std::string::npos);
        EXPECT_NE(text.find("\\par\r\nv*3 = 6.0\\par"), std::string::npos) << text.substr(0, 2000);
    }
}

TEST_F(HostileDocument, OverlongLinesAreLeftAsText) {
    const std::string line = "x = " + std::string(kMaxFormulaText, '2');
    const std::string rtf = EditorRtf("\\cf2 " + line + "\\par\r\n\\cf1 Ende\\par\r\n");
    EXPECT_EQ(Run(rtf), rtf);
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].kind, 0);
}

TEST_F(HostileDocument, CutOffTextsAreCalculatedWithoutCrash) {
    const std::string whole = EditorRtf(
        "\\cf2 a = 2\\par\r\n@max(a;3) = #.#\\par\r\n\\f1 s\\f0  = a*2 = #\\par\r\n"
        "\\trowd\\cellx2000\\pard\\intbl\\cf2 a*4 = #\\cell\\row\r\n\\pard\\cf1 /*S+*/\\par\r\n}");
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        Run(whole.substr(0, cut));
    }
    // the whole text still calculates
    EXPECT_NE(Run(whole).find("@max(a;3) = 3.0"), std::string::npos);
}

TEST_F(HostileDocument, ManyFormulasAndSumsStayBounded) {
    std::string body;
    for (int i = 0; i < 1000; ++i)
        body += "\\cf2 1 = #\\par\r\nSUMME(100000) = #\\par\r\n@max(1;2) = # []\\par\r\n";
    const std::string text = Run(EditorRtf(body + "\\cf1 Ende\\par\r\n"));
    EXPECT_EQ(formulas.size(), 3000u);
    EXPECT_EQ(formulas.back().result, "2.00");
    EXPECT_EQ(formulas[1].result, "1.00");  // a count beyond the start covers what there is
    EXPECT_EQ(formulas[4].result, "5.00");  // 1 + 1 + 2 + 1
    EXPECT_FALSE(text.empty());
}

TEST_F(HostileDocument, MacrosThatDoNotEndOrRecurseDeeplyAreStopped) {
    ZVSCRIPT_AddMacro(session,
                      "Function Ewig()\n  Do While True\n  Loop\nEnd Function\n"
                      "Function Tief(n)\n  Tief = Tief(n + 1)\nEnd Function\n"
                      "Function Lang()\n  Dim s\n  s = \"x\"\n  Do\n    s = s & s\n  Loop\nEnd Function\n");
    ASSERT_EQ(ZVSCRIPT_GetLastError(session, nullptr, nullptr), "");
    SetScriptLimitsForTesting(session, ScriptLimits{200000, 64});
    const std::string text =
        Run(EditorRtf("\\cf2 @Ewig() = #\\par\r\n@Tief(1) = #\\par\r\n@Lang() = #\\par\r\n"
                      "b = 5\\par\r\nb*2 = #\\par\r\n\\cf1 Ende\\par\r\n"));
    ASSERT_EQ(formulas.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(formulas[static_cast<std::size_t>(i)].warning.m_strText, "");
        EXPECT_EQ(formulas[static_cast<std::size_t>(i)].warning.m_nCode, 0);
    }
    EXPECT_EQ(formulas[4].result, "10.00");
}

TEST_F(HostileDocument, TextFromMacrosCannotBreakTheDocument) {
    ZVSCRIPT_AddMacro(session, "Function Boese()\n  Boese = \"}}}\\par{\\rtf1 \\\\\"\nEnd Function\n");
    const std::string text = Run(EditorRtf("\\cf2 @Boese() = # []\\par\r\n\\cf1 Ende\\par\r\n"));
    const RichDocument doc = ReadRtf(text);
    EXPECT_TRUE(doc.balanced) << text;
    EXPECT_NE(doc.PlainText().find("[}}}\\par{\\rtf1 \\\\]"), std::string::npos) << doc.PlainText();
    EXPECT_NE(doc.PlainText().find("Ende"), std::string::npos);
}

}  // namespace
