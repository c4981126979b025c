// A calculation document as the writers produce it, read back in order. With the
// environment variable ZEV_RTF_SAMPLE naming a file, the document is also copied there,
// for a look with a real word processor (scripts/check-rtf.sh).
#include <cstdlib>
#include <filesystem>

#include "tests/platform/rtfx/rtfx_fixture.h"
#include "tests/support/small_pictures.h"

namespace {

using SampleDocument = RtfxTest;

TEST_F(SampleDocument, HeadingsTablesAndNumbersReadBackInOrder) {
    const std::string emf = folders.root() + "/HolzQ1Graf.emf";
    std::ofstream(emf, std::ios::binary) << small_pictures::Emf(6000, 4000, 4096);
    const std::string vardef = folders.root() + "/pos.tmp.rtf";
    std::ofstream(vardef, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red7\\green13\\blue255;}"
           "\\pard\\f0\\fs20 Variablen: \\cf1 b = 12 cm\\par}";
    const std::string file = Path("Anschluss 1.rtf");
    RtfAnnounce(("kesbran.dll \"" + file + "\"").c_str());
    RtfOpen(file.c_str(), 0, 1, 1, "Name=ZV-ZARN/H3\0Titel=Dübelkreis\0Version=  2013.02\0\0"s);
    RtfInsertFile(vardef.c_str(), "", 10, 0);
    RtfParagraph(-1, "Anschluss 1");
    RtfParagraph(-2, "Eingabedaten");
    const double input[] = {5.0, 5.0};
    RtfTableBegin(2, input);
    RtfText("\\ql Berechnung nach:");
    RtfText("\\ql DIN EN 1995-1-1");
    RtfText("\\ql Abstand:");
    RtfNumberCell("\\ql e\xC2\xB4 = @2 cm", 7.5);
    RtfTableEnd();
    RtfPicture(emf.c_str(), 0, 10.0, 0.0);
    RtfParagraph(-3, "Schnittgrößen:");
    const double loads[] = {1.0, 2.0, 2.0, 2.0, 4.0};
    RtfTableBegin(5, loads);
    RtfRowFormat(1);
    for (const char* head :
         {"\\qc LF", "\\qc N\\sub d", "\\qc Q\\sub d", "\\qc M\\sub d", "\\qc Einwirkungsdauer"}) {
        RtfText(head);
    }
    RtfRowFormat(0);
    for (int k = 1; k <= 3; ++k) {
        RtfIntCell("\\qc @0", k);
        RtfNumberCell("\\qc @2 kN", 10.0 * k + 0.25);
        RtfNumberCell("\\qc @2 kN", -2.5 * k);
        RtfNumberCell("\\qc @2 kNm", 1.125 * k);
        RtfText("\\ql kurz");
    }
    RtfRowFormat(4);
    RtfText("\\qc \\'e5");
    RtfNumberCell("\\qc @2 kN", 60.75);
    RtfText("");
    RtfText("");
    RtfText("");
    RtfTableEnd();
    RtfParagraph(0, "Nachweis: {\\f2 s} = 3.2 {\\f2 \xC2\xA3} 14.0 N/mm\xC2\xB2 \\cf6 (23 %)");
    ASSERT_EQ(RtfClose(0), 1);

    const std::string written = TempDir::Read(file);
    if (const char* copy = std::getenv("ZEV_RTF_SAMPLE"))
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    const RichDocument doc = ReadRtf(written);
    EXPECT_TRUE(doc.balanced);
    EXPECT_EQ(doc.title, "Dübelkreis");
    const std::string plain = doc.PlainText();
    const std::vector<std::string> inOrder = {"Variablen: b = 12 cm",
                                              "Anschluss 1",
                                              "Eingabedaten",
                                              "Berechnung nach:",
                                              "DIN EN 1995-1-1",
                                              "e´ = 7.50 cm",
                                              "Schnittgrößen:",
                                              "LF",
                                              "Nd",
                                              "Einwirkungsdauer",
                                              "1\n10.25 kN\n-2.50 kN\n1.12 kNm\nkurz",
                                              "3\n30.25 kN\n-7.50 kN\n3.38 kNm\nkurz",
                                              "å\n60.75 kN",
                                              "Nachweis: s = 3.2 £ 14.0 N/mm² (23 %)"};
    size_t at = 0;
    for (const std::string& piece : inOrder) {
        const size_t found = plain.find(piece, at);
        EXPECT_NE(found, std::string::npos) << "missing in order: " << piece << "\n" << plain;
        if (found != std::string::npos) at = found + piece.size();
    }
    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_EQ(doc.pictures[0].goalHeight, 3780);  // 10 cm × 4/6
    EXPECT_EQ(doc.Tables().size(), 2u);
}

}  // namespace
