// The glued-in rods document read back: every printed verification value is the result of the
// governing rod in the governing combination the calculation named, and the checks that do not
// apply are left out.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/load_combinations.h"
#include "connection/documents/anschluss_output.h"
#include "connection/entries/calculate_position.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "tests/connection/documents/position_h1.h"

namespace glued_rods_document {

// The number after the last "= " of a printed cell ("N{d} = 19.88 kN" → 19.88).
double Printed(const std::string& cell) {
    const std::size_t at = cell.rfind("= ");
    return at == std::string::npos ? NAN : std::atof(cell.c_str() + at + 2);
}

class GluedRodsDocument : public HangerDocumentTest {
public:
    void SetUp() override {
        HangerDocumentTest::SetUp();
        setup.fileName = "Klebung.zvx";
        const std::string path = Folder() + "/" + setup.fileName;
        std::filesystem::copy_file(SourcePath("examples/glued_rods_h10.zvx"), path);
        doc = ZVDOM_OpenDoc(path);
        ASSERT_NE(doc, 0);
        root = ZVDOM_GetRootElement(doc);
        input = ZVDOM_FindFirstChild(root, "input");
        result = ZVDOM_AddChildElement(root, "result");
        combinations = ReadStoredCombinations(input);
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        HangerDocumentTest::TearDown();
    }
    // Calculates the position and writes its document; the document read back.
    // `written`: the combinations the document is handed.
    RichDocument CalculateAndWrite(const SStoredCombinations* written = nullptr) {
        std::string failure;
        EXPECT_EQ(connentries::CalculatePosition1(input, input, result, &failure, combinations), 1)
            << failure;
        CAnschlussOutput writer;
        writer.m_combinations = written != nullptr ? *written : combinations;
        EXPECT_TRUE(writer.WriteDocument(input, input, result, FALSE, TRUE));
        return ReadBack();
    }
    ZVHANDLE RodOf(const char* lKey, const char* sKey) const {
        const ZVHANDLE lk =
            ZVDOM_FindFirstChild(result, Format("LK_%d", static_cast<int>(ZVDOM_GetInt(result, lKey))));
        return ZVDOM_FindFirstChild(lk, Format("St_%d", static_cast<int>(ZVDOM_GetInt(result, sKey))));
    }
    ZVHANDLE doc = 0;
    SStoredCombinations combinations;
};

TEST_F(GluedRodsDocument, PrintedValuesAreTheGoverningResults) {
    const RichDocument rtf = CalculateAndWrite();
    ASSERT_TRUE(rtf.balanced);
    const Blocks all = AllBlocks(rtf);
    const auto chapters = Headings(all, 2);
    ASSERT_GE(chapters.size(), 2u);
    EXPECT_EQ(chapters[0], "Eingabedaten");
    EXPECT_EQ(chapters.back(), "Nachweis:");
    const auto rows = SectionRows(Section(all, "Nachweis:"));
    const ZVHANDLE ax = RodOf("maxRAXL", "maxRAXS");
    const ZVHANDLE la = RodOf("maxRLAL", "maxRLAS");
    const ZVHANDLE komb = RodOf("maxRKL", "maxRKS");
    const ZVHANDLE hz = RodOf("maxRHZL", "maxRHZS");
    struct SLine {
        const char* label;
        int occurrence;  // the label's n-th row; rows without label follow the one before
        int offset;
        ZVHANDLE rod;
        const char* key;
        double factor;
        double tolerance;
    };
    const SLine lines[] = {
        {"Herausziehen:", 0, 0, ax, "N", 1, 0.005},
        {"Abscheren:", 0, 0, la, "Qy", 1, 0.005},
        {"Herausziehen:", 1, 0, ax, "Raxd", 1, 0.005},
        {"Abscheren:", 1, 0, la, "Rlad", 1, 0.005},
        {"Herausziehen:", 2, 0, ax, "RelRax", 100, 0.05},
        {"Abscheren:", 2, 0, la, "RelRla", 100, 0.05},
        {"Kombinierte Beanspruchung:", 0, 0, komb, "RelKomb", 100, 0.05},
        {"Normalkraft:", 0, 0, hz, "N", 1, 0.005},
        {"Wirks. Querschnittsfläche:", 0, 0, hz, "Aeff", 1, 0.005},
        {"Zugspannung:", 0, 0, hz, "SigmaZ", 1, 0.005},
        {"Rel. Zugspannung:", 0, 0, hz, "RelSigmaZ", 100, 0.05},
    };
    for (const SLine& l : lines) {
        const std::string cell = ValueAfter(rows, l.label, l.occurrence);
        ASSERT_FALSE(cell.empty()) << l.label << " " << l.occurrence;
        EXPECT_NEAR(Printed(cell), l.factor * ZVDOM_GetDouble(l.rod, l.key), l.tolerance)
            << l.label << " " << cell;
    }
    // the rows without label under "Abscheren": V_z,d and V_Res,d of the lateral rod
    bool vz = false, vres = false;
    for (const auto& row : rows) {
        if (row.size() < 2 || !row[0].empty()) continue;
        if (row[1].find("z,d") != std::string::npos) {
            vz = true;
            EXPECT_NEAR(Printed(row[1]), ZVDOM_GetDouble(la, "Qz"), 0.005);
        }
        if (row[1].find("Res,d") != std::string::npos) {
            vres = true;
            EXPECT_NEAR(Printed(row[1]), ZVDOM_GetDouble(la, "ResQ"), 0.005);
        }
    }
    EXPECT_TRUE(vz && vres);
    // along the grain: no check across it
    EXPECT_TRUE(ValueAfter(rows, "Aufnehmbare Zugkraft:").empty());
    // the input: actions with their groups and classes, and every load
    const auto input = SectionRows(Section(all, "Eingabedaten"));
    EXPECT_TRUE(AnyCellContains(input, "Einzelmoment"));
    EXPECT_TRUE(AnyCellContains(input, "M = 1.00 kNm"));
    EXPECT_TRUE(AnyCellContains(input, "V = 20.00 kN"));
}

// Rods across the grain: the splitting check is printed with the values of its combination,
// the timber tension along the grain is left out.
TEST_F(GluedRodsDocument, AcrossTheGrainPrintsTheSplittingCheck) {
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Faser", 1);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "Gruppe"), "lad", 15);
    const RichDocument rtf = CalculateAndWrite();
    ASSERT_TRUE(rtf.balanced);
    const auto rows = SectionRows(Section(AllBlocks(rtf), "Nachweis:"));
    const ZVHANDLE lk =
        ZVDOM_FindFirstChild(result, Format("LK_%d", static_cast<int>(ZVDOM_GetInt(result, "maxRQZL"))));
    ASSERT_NE(lk, 0);
    EXPECT_NEAR(Printed(ValueAfter(rows, "Aufnehmbare Zugkraft:")), ZVDOM_GetDouble(lk, "R90d"), 0.005);
    EXPECT_NEAR(Printed(ValueAfter(rows, "Rel. ZugKraft:")), 100 * ZVDOM_GetDouble(lk, "RelR90d"), 0.05);
    EXPECT_NEAR(Printed(ValueAfter(rows, "Normalkraft:")), ZVDOM_GetDouble(lk, "N"), 0.005);
    EXPECT_TRUE(ValueAfter(rows, "Zugspannung:").empty());
}

// Each check names its combination with the rule the calculation combined and its rod; the
// combined row shows the two shares of its own rod, squared, so that its value can be rebuilt;
// the position without stored protocols gets them written from its combinations.
TEST_F(GluedRodsDocument, GoverningCombinationsAreNamedAndTheCombinedValueJoins) {
    const RichDocument rtf = CalculateAndWrite();
    ASSERT_TRUE(rtf.balanced);
    const auto rows = SectionRows(Section(AllBlocks(rtf), "Nachweis:"));
    SLoadCombinationData data;
    ASSERT_TRUE(
        ReadLoadCombinations(combinations,
                             CalculationCombinationStandard(static_cast<int>(ZVDOM_GetInt(input, "Norm")),
                                                            static_cast<int>(ZVDOM_GetInt(input, "NAD"))),
                             data));
    const auto named = [&](const char* lKey, const char* sKey) {
        const int l = static_cast<int>(ZVDOM_GetInt(result, lKey));
        EXPECT_LT(l, static_cast<int>(data.rules.size()));
        return Format("Kollektiv %i: %s (Stab %i)", l + 1, data.rules[static_cast<std::size_t>(l)].c_str(),
                      static_cast<int>(ZVDOM_GetInt(result, sKey)) + 1);
    };
    // the fourth "Herausziehen:" and third "Abscheren:" rows are those of the table of combinations
    EXPECT_EQ(ValueAfter(rows, "Herausziehen:", 3), named("maxRAXL", "maxRAXS"));
    EXPECT_EQ(ValueAfter(rows, "Abscheren:", 3), named("maxRLAL", "maxRLAS"));
    EXPECT_EQ(ValueAfter(rows, "Kombinierte Beanspruchung:", 1), named("maxRKL", "maxRKS"));
    const ZVHANDLE komb = RodOf("maxRKL", "maxRKS");
    const double ax = ZVDOM_GetDouble(komb, "RelRax"), la = ZVDOM_GetDouble(komb, "RelRla");
    const std::string shares = Format("= (%.3lf)² + (%.3lf)²", ax, la);
    EXPECT_TRUE(AnyCellContains(rows, shares)) << shares;
    EXPECT_NEAR(ax * ax + la * la, ZVDOM_GetDouble(komb, "RelKomb"), 1e-9);
    const std::string text = rtf.PlainText();
    EXPECT_EQ(text.find(" KN"), std::string::npos);
    // the withdrawal resistance's bond strength for the glued-in length of the sample (300 mm)
    EXPECT_NE(text.find("lad = 300 mm, fk1,k = 3.75 N/mm²"), std::string::npos);
    // the protocols under their headings: the standard's factors and every combination's rule
    EXPECT_NE(text.find("Teilsicherheits- und Kombinationsbeiwerte nach"), std::string::npos);
    EXPECT_NE(text.find("Kombinationsregeln nach"), std::string::npos);
    for (const std::string& rule : data.rules) EXPECT_NE(text.find(rule), std::string::npos) << rule;
}

// The actions table lists the position's actions with their group, category and class; a
// document that was not handed the combinations says so instead of an empty table.
TEST_F(GluedRodsDocument, ActionsTableOrWhyItIsMissing) {
    SLoadCombinationData data;
    ASSERT_TRUE(ReadLoadCombinations(combinations,
                                     DataCombinationStandard(static_cast<int>(ZVDOM_GetInt(input, "Norm")),
                                                             static_cast<int>(ZVDOM_GetInt(input, "NAD"))),
                                     data));
    ASSERT_FALSE(data.actions.empty());
    const char* const kMissing = "Die Einwirkungen der Lastkombination sind nicht lesbar.";
    {
        const std::string text = CalculateAndWrite().PlainText();
        EXPECT_EQ(text.find(kMissing), std::string::npos);
        for (const SLoadCombinationData::SAction& a : data.actions) {
            EXPECT_NE(text.find(a.group), std::string::npos) << a.group;
            EXPECT_NE(text.find(a.kledText), std::string::npos) << a.kledText;
        }
    }
    const SStoredCombinations none;
    const std::string text = CalculateAndWrite(&none).PlainText();
    EXPECT_NE(text.find(kMissing), std::string::npos);
}

}  // namespace glued_rods_document
