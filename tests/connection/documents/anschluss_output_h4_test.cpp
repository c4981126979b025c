// The splice plate document read back: its chapters, the input table, and every printed
// result against the position's results, for the sample as calculated.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "connection/documents/anschluss_output.h"
#include "tests/connection/calc/fixture_h4.h"
#include "tests/connection/documents/position_h1.h"

namespace splice_document {

class SpliceDocumentTest : public HangerDocumentTest {
protected:
    // Calculates the described position and writes its document.
    RichDocument CalculateAndWrite(const SpliceSpec& s, BOOL full = TRUE) {
        position = std::make_unique<SpliceDocument>(s);
        setup.fileName = "splice.zvx";
        CAnschlussCalc calc;
        calc.m_hInput = position->input;
        calc.m_hLoads = position->input;
        calc.m_hResult = position->result;
        calc.progname = s.progname;
        calc.modulename = s.modulename;
        calc.SetCode(s.norm, s.nad);
        calc.m_bNative = 1;
        calc.SetInputFindings({calc.m_hInput, calc.m_hLoads, {}, {}});
        EXPECT_TRUE(calc.CalculateSplicePlate()) << calc.m_strFailure;
        ZVDOM_SaveDocAs(ZVDOM_GetDocument(position->input), Folder() + "/" + setup.fileName);
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(position->input, position->input, position->result, FALSE, full));
        return ReadBack();
    }
    ZVHANDLE Erg(int set, int g) const {
        return ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(position->result, Format("LF_%d", set)),
                                    Format("Erg_%d", g));
    }
    std::unique_ptr<SpliceDocument> position;
};

// The printed number of a cell ("12.34", "F = 12.34").
double Number(const std::string& cell) {
    const std::size_t at = cell.find_first_of("-0123456789");
    return at == std::string::npos ? NAN : std::atof(cell.c_str() + at);
}

// The row of the fastener table that begins with the diameter.
std::vector<std::string> RowStarting(const std::vector<std::vector<std::string>>& rows,
                                     const std::string& first) {
    for (const auto& row : rows)
        if (!row.empty() && row[0] == first) return row;
    return {};
}

TEST_F(SpliceDocumentTest, PrintedValuesAreThePositionsResults) {
    SpliceSpec s;
    s.ausgabe = 7;  // every load case
    const RichDocument doc = CalculateAndWrite(s);
    ASSERT_TRUE(doc.balanced);
    const Blocks all = AllBlocks(doc);
    const auto chapters = Headings(all, 2);
    ASSERT_GE(chapters.size(), 2u);
    EXPECT_EQ(chapters[0], "Eingabedaten");
    EXPECT_EQ(chapters.back(), "Nachweis:");
    const Blocks pass = Section(Section(all, "Nachweis:"), "Nachweis für Lastfall 1");
    ASSERT_FALSE(pass.empty());
    const auto rows = SectionRows(pass);
    const ZVHANDLE erg = Erg(1, 0);
    // the force on the group
    EXPECT_EQ(ValueAfter(rows, "Kraft je Gruppe:"), "Fd");
    EXPECT_DOUBLE_EQ(Number(ValueAfter(rows, "=")), std::round(ZVDOM_GetDouble(erg, "vorhF") * 100) / 100);
    // the fastener table: the plate's row and the beam's
    const auto plate = RowStarting(rows, "16 mm");
    ASSERT_EQ(plate.size(), 10u);
    const struct {
        std::size_t column;
        double value;
        int decimals;
    } cells[] = {
        {1, ZVDOM_GetDouble(erg, "AnzEffF") * ZVDOM_GetDouble(erg, "AnzEffS"), 2},
        // R_d to the decimals relF = F_d / (n_ef R_d) is rebuilt from
        {2, ZVDOM_GetDouble(erg, "Rd"), 2},
        {3, ZVDOM_GetDouble(erg, "relF"), 3},
        {5, ZVDOM_GetDouble(erg, "A_Seite"), 1},
        {6, ZVDOM_GetDouble(erg, "I_Seite"), 1},
        {7, ZVDOM_GetDouble(erg, "W_Seite"), 1},
        {8, ZVDOM_GetDouble(erg, "rel_Sigma1"), 3},
        {9, ZVDOM_GetDouble(erg, "rel_Schub1"), 3},
    };
    for (const auto& c : cells) EXPECT_EQ(plate[c.column], Format("%.*lf", c.decimals, c.value)) << c.column;
    EXPECT_EQ(plate[4], "8.0/24.0");
    const auto beam = RowStarting(rows, "");
    std::vector<std::string> beamRow;
    for (const auto& row : rows)
        if (row.size() == 10 && row[4] == "14.0/24.0") beamRow = row;
    ASSERT_EQ(beamRow.size(), 10u);
    EXPECT_EQ(beamRow[5], Format("%.1lf", ZVDOM_GetDouble(erg, "A_Mitte")));
    EXPECT_EQ(beamRow[8], Format("%.3lf", ZVDOM_GetDouble(erg, "rel_Sigma0")));
    EXPECT_EQ(beamRow[9], Format("%.3lf", ZVDOM_GetDouble(erg, "rel_Schub0")));
    // the input: kind of joint, the code and the plates
    const auto input = SectionRows(Section(all, "Geometrie und Art der Berechnung:"));
    EXPECT_EQ(ValueAfter(input, "Art der Laschenverbindung:"),
              "Stoß mit zweiseitiger Lasche und einer Verbindungsmittelgruppe");
    EXPECT_EQ(ValueAfter(input, "Art der Berechnung:"), "Nachweis");
    EXPECT_TRUE(AnyCellContains(input, "NH C 24")) << written;
    EXPECT_TRUE(AnyCellContains(input, "GL 24 h")) << written;
}

// The kinds as the document names them, with their groups and notes.
// The governing pass prints the results of one load case: it names it, the case whose
// fastener utilisation is the largest (the second here, with the larger force).
TEST_F(SpliceDocumentTest, GoverningPassNamesItsLoadCase) {
    const struct {
        std::vector<SSpliceLoad> loads;
        int named;
    } cases[] = {{{SSpliceLoad{40, 0, 0, 2}, SSpliceLoad{-80, 8, 0, 2}}, 2},
                 {{SSpliceLoad{100, 0, 0, 2}, SSpliceLoad{-20, 0, 0, 2}}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        SpliceSpec s;
        s.loads = c.loads;
        const RichDocument doc = CalculateAndWrite(s);
        ASSERT_EQ(ZVDOM_GetDouble(Erg(0, 0), "relF"), ZVDOM_GetDouble(Erg(c.named, 0), "relF"));
        ASSERT_GT(ZVDOM_GetDouble(Erg(c.named, 0), "relF"), ZVDOM_GetDouble(Erg(3 - c.named, 0), "relF"));
        const auto paragraphs = Paragraphs(Section(AllBlocks(doc), "Nachweis:"));
        EXPECT_NE(
            std::find(paragraphs.begin(), paragraphs.end(), Format("Maßgebender Lastfall: %d", c.named)),
            paragraphs.end())
            << written;
    }
}

TEST_F(SpliceDocumentTest, KindsNameTheirGroupsAndNotes) {
    struct Case {
        int art;
        const char* kind;
        std::vector<std::string> paragraphs;
    };
    const Case cases[] = {
        {12,
         "Verlängerung mit zweiseitiger Lasche und einer Verbindungsmittelgruppe",
         {"Aufteilung der Einwirkungen über das polare Trägheitsmoment:"}},
        {5,
         "Gelenk mit zweiseitiger Lasche und zwei Verbindungsmittelgruppen",
         {"- gelenkige Gruppe:", "- biegesteife Gruppe:", "Exzentrizitätsmoment: Md = 6.00 kNm",
          "- die Laschentorsion infolge der Querkraft"}},
    };
    for (const Case& c : cases) {
        SpliceSpec s;
        s.art = c.art;
        s.abstand = 60;
        s.loads = {SSpliceLoad{60, 10, 0}};
        const RichDocument doc = CalculateAndWrite(s);
        const Blocks all = AllBlocks(doc);
        EXPECT_EQ(ValueAfter(SectionRows(Section(all, "Geometrie und Art der Berechnung:")),
                             "Art der Laschenverbindung:"),
                  c.kind);
        const auto paragraphs = Paragraphs(all);
        for (const std::string& p : c.paragraphs)
            EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), p), paragraphs.end())
                << c.art << ": " << p;
    }
}

// "Nachweis" 1 is a design of the splice plate: the chapter says which.
TEST_F(SpliceDocumentTest, DesignIsNamedByItsTask) {
    SpliceSpec s;
    s.nachweis = 1;
    s.bemAuf = 1;
    const RichDocument doc = CalculateAndWrite(s);
    const auto chapters = Headings(AllBlocks(doc), 2);
    ASSERT_FALSE(chapters.empty());
    EXPECT_EQ(chapters.back(), "Bemessung der erforderlichen Anzahl:");
    const auto paragraphs = Paragraphs(AllBlocks(doc));
    const ZVHANDLE erg = Erg(1, 0);
    EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(),
                        Format("- parallel zur Faser: np = %d", static_cast<int>(ZVDOM_GetInt(erg, "AnzF")))),
              paragraphs.end());
}

}  // namespace splice_document
