/*
 * Checks the RTF that a CVarDef sheet prints, both as a parsed document and as raw text. Print
 * writes the sheet to a file, keeps the file's content in text and returns the parsed form, so a
 * search in text refers to the latest Print call. Both layout tests fill their sheet through
 * FillForPrint, so the differences between their expected results come from bForWevo alone: 0
 * prints pictures and the page break, 1 leaves both out and marks values with the formula colour.
 * The remaining tests cover the print switch and the cell formats.
 */
#include <filesystem>

#include "platform/richedit/rtf_reader.h"
#include "tests/framework/calcdoc/sheet/sheet_fixture.h"
#include "tests/support/small_pictures.h"

using namespace sheet_rows;
using namespace small_pictures;

class SheetPrinting : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        temp = folders.root() + "/temp";
        std::filesystem::create_directories(temp);
        // Temporary files land in a folder that starts out empty for the test, so whatever is left
        // in it afterwards was left by printing.
        folders.Set("TMPDIR", temp);
    }

    RichDocument Print(CVarDef& sheet, BOOL bForWevo) {
        const std::string file = project + "/P1.tmp.rtf";
        // Without this, a call that writes nothing would go unnoticed, because the file of an
        // earlier Print would be read again.
        std::filesystem::remove(file);
        sheet.WriteRtf(file, bForWevo);
        text = TempDir::Read(file);
        return ReadRtf(text);
    }

    // "widths: cell | cell" per table row, and "¶ text" per paragraph, in body order.
    static std::vector<std::string> Body(const RichDocument& doc) {
        std::vector<std::string> lines;
        for (const RichBlock& block : doc.body) {
            if (const auto* p = std::get_if<RichParagraph>(&block)) {
                lines.push_back("¶ " + p->Text());
                continue;
            }
            // A block that is not a paragraph must be a table; std::get throws for anything else.
            for (const RichRow& row : std::get<RichTable>(block).rows) {
                std::string line;
                // Each boundary is followed by a blank, so two cells ending at 3402 and 9072 give
                // "3402 9072 :".
                for (int b : row.boundaries) line += std::to_string(b) + " ";
                line += ":";
                for (const RichCell& cell : row.cells) line += " " + cell.Text() + " |";
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::string temp;
    std::string text;
};

namespace {

// Every kind of row, pictures with data.
void FillForPrint(CVarDef& sheet) {
    AddVariable(sheet, "Länge", "l", "2", "m");
    // Uses l from the row above: 2*3 = 6, printed as 6.0 with one digit. The area below then gives
    // 2*6 = 12, without decimals.
    AddVariable(sheet, "Breite", "b", "l*3", "m").digits = 1;
    AddImport(sheet, "P1\\Auflager\\A", "P1_A", 3.5, "kN");
    AddFormula(sheet, "Fläche", "l*b", "m²").digits = 0;
    AddHeader(sheet, "Lasten");
    AddText(sheet, "Hinweis");
    AddSum(sheet, "Summe", "s").digits = 3;
    auto picture = std::make_unique<CVarDef::CVarDefPicture>();
    const std::string png = PngHeader(4, 2);
    picture->fileBuffer.assign(png.begin(), png.end());
    picture->fileLength = static_cast<int>(png.size());
    // The stored name climbs out of its folder. The picture must still print, and the test of the
    // output layout checks that no file stays behind in the temporary or the project folder.
    picture->fileName = "../../x/foto.png";
    picture->dWidth = 4.0;
    sheet.entries.push_back(std::move(picture));
    auto sketch = std::make_unique<CVarDef::CVarDefSkizze>();
    const std::string emf = Emf(1000, 500);
    sketch->fileBuffer.assign(emf.begin(), emf.end());
    sketch->fileLength = static_cast<int>(emf.size());
    sketch->dWidth = 5.0;
    sheet.entries.push_back(std::move(sketch));
    sheet.entries.push_back(std::make_unique<CVarDef::CVarDefSkizze>());  // no drawing: prints nothing
    sheet.bPageBreak = 1;
}

}  // namespace

TEST_F(SheetPrinting, OutputLayoutSharesTablesByKindAndInsertsPicturesFromTemporaryFiles) {
    CVarDef sheet;
    FillForPrint(sheet);
    const RichDocument doc = Print(sheet, 0);
    EXPECT_TRUE(doc.balanced);
    // A plain number appears once (l = 2.00), while a formula is followed by its result (b = l*3 =
    // 6.0). The two empty paragraphs at the end belong to the picture and the sketch with data;
    // the sketch without a drawing adds none.
    EXPECT_EQ(Body(doc), (std::vector<std::string>{
                             "3402 9072 : Länge | l = 2.00 m |",
                             "3402 9072 : Breite | b = l*3 = 6.0 m |",
                             "5670 9072 : P1 - Auflager - A | P1_A = 3.50 kN |",
                             "3402 9072 : Fläche | l*b = 12 m² |",
                             "¶ Lasten",
                             "¶ Hinweis",
                             "3402 9072 : Summe | s = 0.000  |",
                             "¶ ",
                             "¶ ",
                         }));
    ASSERT_EQ(doc.pictures.size(), 2u);
    EXPECT_EQ(doc.pictures[0].kind, "pngblip");
    EXPECT_EQ(doc.pictures[1].kind, "emfblip");
    EXPECT_NE(text.find("{\\page}"), std::string::npos);
    // The pictures went through files of their own in the temporary folder, all removed;
    // nothing was written into the current folder.
    EXPECT_TRUE(std::filesystem::is_empty(temp));
    std::vector<std::string> left;
    // The path converts to std::string implicitly, which works where paths hold plain char, as on
    // POSIX. The order of directory entries is unspecified, but a single one is expected.
    for (const auto& e : std::filesystem::directory_iterator(project)) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"P1.tmp.rtf"});
}

TEST_F(SheetPrinting, CalculationDocumentLayoutGivesEachValueRowItsTableInTheFormulaColour) {
    CVarDef sheet;
    FillForPrint(sheet);
    const RichDocument doc = Print(sheet, 1);
    // Same rows as in the output layout, except that the import is written with "==" and the
    // picture paragraphs are missing.
    EXPECT_EQ(Body(doc), (std::vector<std::string>{
                             "3402 9072 : Länge | l = 2.00 m |",
                             "3402 9072 : Breite | b = l*3 = 6.0 m |",
                             "5670 9072 : P1 - Auflager - A | P1_A == 3.50 kN |",
                             "3402 9072 : Fläche | l*b = 12 m² |",
                             "¶ Lasten",
                             "¶ Hinweis",
                             "3402 9072 : Summe | s = 0.000  |",
                         }));
    EXPECT_TRUE(doc.pictures.empty());
    EXPECT_EQ(text.find("{\\page}"), std::string::npos);
    // Colour 2 covers name, formula and value; colour 1 returns before the unit. The first blank
    // after \cf1 only ends the control word, the second is text.
    EXPECT_NE(text.find("\\ql\\cf2 l = 2.00\\cf1  m"), std::string::npos);
    EXPECT_NE(text.find("\\ql\\cf2 l*b = 12\\cf1  m"), std::string::npos);
}

TEST_F(SheetPrinting, NothingIsPrintedIntoTheOutputWhenTheSheetIsNotPrinted) {
    CVarDef sheet;
    sheet.bPrint = 0;
    AddHeader(sheet, "Titel");
    // A cleared bPrint holds back the file only for layout 0; layout 1 writes it all the same.
    sheet.WriteRtf(project + "/aus.rtf", 0);
    EXPECT_FALSE(std::filesystem::exists(project + "/aus.rtf"));
    sheet.WriteRtf(project + "/aus.rtf", 1);
    EXPECT_TRUE(std::filesystem::exists(project + "/aus.rtf"));

    // The page break does not depend on rows: a sheet without entries still prints it.
    CVarDef empty;
    empty.bPageBreak = 1;
    const RichDocument doc = Print(empty, 0);
    EXPECT_TRUE(doc.Tables().empty());
    EXPECT_NE(text.find("{\\page}"), std::string::npos);
}

struct FormatCase {
    int format;
    int height;
    const char* expected;
};
// Each control word goes in front of what is already there, so the lowest bit stands nearest to
// the text and the height comes first. With 1 | 8, \b is added, then \qc before it. RTF counts
// font sizes in half points, so height 14 becomes \fs28; height 0 adds no \fs.
const FormatCase kFormats[] = {
    {0, 0, "\\ql Text"},
    {1 | 8, 0, "\\qc \\b \\ql Text"},
    {63, 0, "\\qj \\qr \\qc \\ul \\i \\b \\ql Text"},
    {2, 14, "\\fs28 \\i \\ql Text"},
    {0, 8, "\\fs16 \\ql Text"},
};

TEST(SheetCellFormat, ControlWordsStandInReverseOrderWithTheHeightFirst) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CVarDef::FormatCellText("\\ql Text", c.format, c.height), c.expected);
    }
}

TEST_F(SheetPrinting, FormatsReachTheDocument) {
    CVarDef sheet;
    auto& v = AddVariable(sheet, "Fett", "f", "1");
    v.format = 1;
    v.textHeight = 14;
    AddHeader(sheet, "Kursiv").format = 2;
    const RichDocument doc = Print(sheet, 0);
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 1u);
    const RichParagraph& cell = tables[0]->rows[0].cells[0].paragraphs[0];
    // FormatOf may find nothing, so this has to hold before its result is dereferenced.
    ASSERT_TRUE(cell.FormatOf("Fett"));
    EXPECT_TRUE(cell.FormatOf("Fett")->bold);
    EXPECT_EQ(cell.FormatOf("Fett")->size, 28);
    ASSERT_FALSE(doc.Paragraphs().empty());
    EXPECT_TRUE(doc.Paragraphs()[0]->FormatOf("Kursiv")->italic);
}
