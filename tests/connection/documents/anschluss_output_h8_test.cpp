// The roof document read back: each detail's input and the table of its checks, every printed
// utilisation against the result it stands for.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/documents/anschluss_output.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/documents/position_h1.h"

namespace roof_document_test {

using Rows = std::vector<std::vector<std::string>>;

class RoofDocumentTest : public HangerDocumentTest {
protected:
    // the notched support's anchor comes from the shipped formed-part series
    void SetUp() override {
        HangerDocumentTest::SetUp();
        InstallFormedParts(folders.install());
    }
    // The sample calculated, saved and documented; its rows read back.
    Rows Document(RoofSample& r) {
        setup.fileName = "Dach.zvx";
        r.SaveAs(Folder() + "/" + setup.fileName);
        std::string failure;
        EXPECT_TRUE(r.Calculate(&failure)) << failure;
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(r.input, r.input, r.result, FALSE, TRUE));
        const RichDocument rich = ReadBack();
        EXPECT_TRUE(rich.balanced);
        return SectionRows(AllBlocks(rich));
    }
    static const std::vector<std::string>* RowOf(const Rows& rows, const std::string& label) {
        for (const auto& row : rows)
            if (!row.empty() && row[0] == label) return &row;
        return nullptr;
    }
};

// A check's row: the load cases 1-3, then the governing set, each to three decimals.
TEST_F(RoofDocumentTest, EveryDetailPrintsItsChecksPerLoadCase) {
    RoofSample r;
    const Rows rows = Document(r);
    struct Check {
        const char* label;
        const char* detail;
        const char* child;
        const char* key;
        double divisor;
    };
    const Check checks[] = {
        {"Verbindungsmittel (EN 1995-1-1, 8.2.2)", "First_0", "VG_0", "relF", 1},
        {"Verbindungsmittel Sparren (EN 1995-1-1, 8.2.2)", "Kehlb_0", "VG_3", "relF", 1},
        {"Verbindungsmittel Kehlbalken (EN 1995-1-1, 8.2.2)", "Kehlb_0", "VG_1", "relF", 1},
        {"Sparren, Auflagerfläche (6.2.2)", "Auskl_0", nullptr, "v30", 1},
        {"Pfette, Querdruck (6.1.5)", "Auskl_0", nullptr, "v32", 1},
        {"Bolzen auf Abscheren (EN 1995-1-1, 8.2.2)", "Fuss_0", nullptr, "v68", 1},
        {"Bolzen auf Zug (EN 1993-1-8, Tab. 3.4; EN 1995-1-1, 8.5.2)", "Fuss_0", nullptr, "v50", 1},
        {"Einschnitt (6.2.2): erf. t_v / t_v", "Fuss_0", nullptr, "v52", 3},
    };
    for (const Check& c : checks) {
        const auto* row = RowOf(rows, c.label);
        ASSERT_NE(row, nullptr) << c.label;
        ASSERT_EQ(row->size(), 5u) << c.label;
        for (int j = 0; j <= 3; ++j) {
            ZVHANDLE set = r.Set(c.detail, j);
            if (c.child) set = ZVDOM_FindFirstChild(set, c.child);
            const double expected = ZVDOM_GetDouble(set, c.key) / c.divisor;
            const std::string& printed = (*row)[j == 0 ? 4 : static_cast<std::size_t>(j)];
            EXPECT_NEAR(std::atof(printed.c_str()), expected, 0.0005 + 1e-9) << c.label << " LF " << j;
        }
    }
    // the input: the rafter foot's loads as given
    const auto* foot = RowOf(rows, "Sparren_Fuss");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ((*foot)[3], "NH C 24");
}

// A detail without a loaded case says that it is not verified instead of printing zeros.
TEST_F(RoofDocumentTest, UnloadedDetailIsNotShownAsVerified) {
    RoofSample r;
    const ZVHANDLE recess = r.Detail("Auskl_0");
    for (int i = 0; i < 3; ++i)
        for (const char* key : {"N_A", "Q_A", "M_A", "A_A", "A_Ah"})
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(recess, "lasten_" + std::to_string(i)), key, 0);
    const Rows rows = Document(r);
    EXPECT_EQ(RowOf(rows, "Sparren, Auflagerfläche (6.2.2)"), nullptr);
    EXPECT_NE(written.find("das Detail ist nicht nachgewiesen"), std::string::npos);
}

}  // namespace roof_document_test
