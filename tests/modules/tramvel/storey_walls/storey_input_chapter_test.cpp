// The input chapter of the storey's calculation document, read back from the written RTF: each
// section with the rows its walls and loads give, the walls it lists and leaves out, and the
// chapter that is left with every output switch off.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rtf_reader.h"
#include "platform/win/format.h"
#include "tests/modules/tramvel/storey_walls/storey_loads.h"
#include "tests/modules/tramvel/storey_walls/storey_sample.h"
#include "tests/support/temp_dir.h"

namespace {

class StoreyInputChapter : public StoreySample {
protected:
    CT2& Sample() {
        Open();
        CT2& t2 = Read();
        data->m_annotations.resize(9);
        return t2;
    }
    // The document's text from annotation 1 to the results chapter, after the storey was
    // calculated as the library's entry does it (the protocols stored first).
    std::string Chapter(CT2& t2) {
        data->m_lkData.StoreRtfFiles(doc);
        t2.Calculate(doc, true);
        const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
        const std::size_t from = text.find(kFirst), to = text.find("Steifigkeiten der Einzelwände:");
        EXPECT_NE(from, std::string::npos);
        EXPECT_NE(to, std::string::npos);
        return from == std::string::npos || to == std::string::npos ? text : text.substr(from, to - from);
    }

    static constexpr const char* kFirst = "Vorbemerkung";
};

// A load of an action and load case with its text.
template <class Load>
Load Described(Load l, int action, int loadCase, const char* text) {
    l.einwirkung = action;
    l.Lastfall = loadCase;
    l.Text = text;
    return l;
}

// The sample changed so that every kind of row appears: wall 1 without middle ribs, wall 2
// with one 100 cm from its edge, wall 3 switched off, wall 4 solid, wall 5 planked on one side,
// wall 6 in service class 2; a point load of each direction, an area load, a self weight on
// the wall switched off and a horizontal area load before the sample's two line loads.
//   MR-Rand: wall 2 300 − 100 = 200.0 cm; wall 5 (400 cm, 6 middle ribs at 62.5 cm)
//   400 − 62.5 − 5 · 62.5 = 25.0 cm; wall 6 (250 cm, 3 at 62.5 cm) 250 − 62.5 − 2 · 62.5 = 62.5 cm
TEST_F(StoreyInputChapter, EachSectionPrintsTheRowsOfItsWallsAndLoads) {
    CT2& t2 = Sample();
    const char* notes[] = {"Vorbemerkung",
                           "Zur Geometrie",
                           "Zu den Materialien",
                           "Zu den Querschnitten",
                           "Zu den Verbindungsmitteln",
                           "Zu den Einwirkungen",
                           "Zu den globalen Lasten"};
    for (std::size_t k = 0; k < std::size(notes); ++k) data->m_annotations[k + 1] = notes[k];
    // a first field without middle ribs keeps the default layout away
    for (const auto& [wall, ribs, first] : {std::tuple{1, 0, 10.0}, std::tuple{2, 1, 100.0}}) {
        t2.Wall(wall).MRip = ribs;
        t2.Wall(wall).al = first;
        t2.Wall(wall).am = 0.0;
    }
    t2.Wall(3).aktiv = 0;
    t2.Wall(4).Massiv = 1;
    t2.Wall(4).MassivDef = 1;
    t2.Wall(4).EModul = 10000.0;
    t2.Wall(5).zwei = 0;
    t2.Wall(6).Feuchte = 1;
    t2.m_aLasten = {Described(PanelLoad(0, 1, 2, 2.0, 1.5), 1, 1, "Stütze"),
                    Described(PanelLoad(1, 1, 1, 3.0), 2, 2, "Anprall"),
                    Described(PanelLoad(4, 3, 0, 0.5), 3, 3, "Wind auf Wand 5"),
                    Described(PanelLoad(2, 2, 2, 0.0), 1, 1, "Eigengewicht"),
                    Described(PanelLoad(2, 0, 2, 9.0), 1, 1, "Last auf Wand 3"),
                    Described(PanelLoad(5, 0, 2, 6.0), 1, 1, "Decke")};
    t2.m_aLastenH.insert(t2.m_aLastenH.begin(),
                         Described(StoreyLoad(1, 0, 6, 0.5, true), 3, 3, "Wind auf die Fläche"));
    const std::string chapter = Chapter(t2);
    const std::string sections[] = {
        "Vorbemerkung\n\nEingabedaten\nGrundlagen:\n\nBerechnungsvorschrift:\nEN 1995-1-1\n",
        "Geometrie:\n\nGeschosshöhe: hG = 2.750 m\n\nZur Geometrie\n\nLage der Einzelwände\n",
        // every active wall, the solid one marked; wall 3 left out
        "\n1\n0.000 m\n0.000 m\n3.000 m\n0.000 m\n3.000 m\n \n2\n5.000 m\n0.000 m\n8.000 m\n0.000 m\n3.000 "
        "m\n "
        "\n4\n0.000 m\n0.500 m\n0.000 m\n4.000 m\n3.500 m\nx\n5\n8.000 m\n1.000 m\n8.000 m\n5.000 m\n4.000 "
        "m\n "
        "\n6\n4.000 m\n2.000 m\n4.000 m\n4.500 m\n2.500 m\n \n\nAbstände der Rippen\n",
        // the timber walls
        "Wand\nAnz. MR\nRand-1.MR\nMR-MR\nMR-Rand\n1\n0\n-\n-\n-\n2\n1\n100.0 cm\n-\n200.0 cm\n5\n6\n62.5 "
        "cm\n62.5 "
        "cm\n25.0 cm\n6\n3\n62.5 cm\n62.5 cm\n62.5 cm\nMR = Mittelrippe\n\nZu den Querschnitten\n\n",
        "Querschnitte der Rippen\nWand\nbKopf\nbFuß\nbRand\nbMitte\nt\n1\n6.0 cm\n6.0 cm\n6.0 cm\n-\n16.0 "
        "cm\n2\n6.0 cm\n6.0 cm\n6.0 cm\n6.0 cm\n16.0 cm\n5\n",
        "\nZu den Materialien\n\nMaterialien:\n",
        "klasse\n1\nNH C 24\nOSB/3\n15.0 mm\nOSB/3\n15.0 mm\n1\n2\nNH C 24\nOSB/3\n15.0 mm\nOSB/3\n15.0 "
        "mm\n1\n5\nNH C 24\nOSB/3\n15.0 mm\nnur einseitig\n-\n1\n6\nNH C 24\nOSB/3\n15.0 mm\nOSB/3\n15.0 "
        "mm\n2\n",
        "\nZu den Verbindungsmitteln\n\nVerbindungsmittel:\n",
        "eMitte\n1\nNägel\n3.1 x 80\n7.5 cm\n7.5 cm\n7.5 cm\n-\n2\nNägel\n3.1 x 80\n7.5 cm\n7.5 cm\n7.5 "
        "cm\n15.0 "
        "cm\n5\n",
        "\nZu den Einwirkungen\n\nTafelbezogene Lasten:\n",
        // the self weight and the load on wall 3 without a row
        "Lastwert\n1\n1\n1\nStütze\nVert. Einzellast\n1.50 m\nQ = 2.00 kN\n2\n2\n2\nAnprall\nHor. "
        "Einzellast\n-\nQ = 3.00 kN\n3\n3\n5\nWind auf Wand 5\nFlächenlast\n-\nq = 0.50 "
        "kN/m²\n1\n1\n6\nDecke\n"
        "Gleichlast\n-\nq = 6.00 kN/m\nGleichlasten wirken vertikal in der Tafelebene\n",
        "Flächenlasten wirken senkrecht zur Tafelebene\nDas Eigengewicht wird berücksichtigt.\n\nZu den "
        "globalen Lasten\n\nGlobale Lasten:\n",
        // the area load keeps its number 1 but has no row
        "Lastwert\n2\n3\n3\nx\nWind in x\ny=0.00m\n6.00m\nq = 1.50 kN/m\n3\n3\n4\ny\nWind in "
        "y\nx=0.00m\n8.00m\nq "
        "= 1.20 kN/m\n\nKombinationsbeiwerte:\n",
        "Kombinationsregeln:\n"};
    std::size_t at = 0;
    for (const std::string& section : sections) {
        const std::size_t found = chapter.find(section, at);
        EXPECT_NE(found, std::string::npos) << section << "\nin:\n" << chapter.substr(at);
        if (found != std::string::npos) at = found + section.size();
    }
    EXPECT_EQ(chapter.find("Last auf Wand 3"), std::string::npos);
    EXPECT_EQ(chapter.find("Wind auf die Fläche"), std::string::npos);
}

// Every switch off: annotation 1, the headings and the code.
TEST_F(StoreyInputChapter, WithEverySwitchOffOnlyTheCodeIsLeft) {
    CT2& t2 = Sample();
    data->m_annotations[1] = kFirst;
    for (int* on : {&t2.SysG, &t2.Ewa, &t2.Sys, &t2.Quer, &t2.Mat, &t2.MatW, &t2.VM, &t2.Bel, &t2.Komb})
        *on = 0;
    // the blank line before the results chapter closes it
    EXPECT_EQ(Chapter(t2),
              "Vorbemerkung\n\nEingabedaten\nGrundlagen:\n\nBerechnungsvorschrift:\nEN 1995-1-1\n\n");
}

// The code table by code and annex: DIN 1052:1988, DIN 1052, EN 1995-1-1 (with the German
// annex named), SIA 265:2003.
TEST_F(StoreyInputChapter, TheCodeIsNamedWithItsAnnex) {
    const struct {
        int norm, nad;
        const char* code;
    } cases[] = {{0, 0, "DIN 1052:1988"},
                 {1, 0, "DIN 1052"},
                 {2, 0, "EN 1995-1-1"},
                 {2, 1, "DIN EN 1995-1-1  Nationaler Anhang: NA (DE)"},
                 {3, 0, "SIA 265:2003"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CT2& t2 = Sample();
        t2.Norm = c.norm;
        t2.NAD = c.nad;
        data->m_annotations[1] = kFirst;
        for (int* on : {&t2.SysG, &t2.Ewa, &t2.Sys, &t2.Quer, &t2.Mat, &t2.MatW, &t2.VM, &t2.Bel, &t2.Komb})
            *on = 0;
        const std::string chapter = Chapter(t2);
        EXPECT_NE(chapter.find(std::string("Berechnungsvorschrift:\n") + c.code + "\n"), std::string::npos)
            << chapter;
    }
}

// Each material's values once, in the order of the listed walls that use it: an earlier wall
// that is switched off does not hold back the values of a material that listed walls show; a
// second board of another material gets a block of its own, once.
//   wall 1 (off) and wall 2 ribs of C 30, the others C 24; walls 3 and 4 OSB/2 as second board:
//   C 30 and OSB/3 (wall 2), then C 24 and OSB/2 (wall 3), each once
TEST_F(StoreyInputChapter, MaterialValuesOncePerMaterialOfTheListedWalls) {
    CT2& t2 = Sample();
    const auto index = [](const std::vector<std::string>& list, const std::string& name) {
        const auto at = std::find(list.begin(), list.end(), name);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    };
    data->m_annotations[1] = kFirst;
    const int c30 = index(t2.m_aRippenMat, "NH C 30"), osb2 = index(t2.m_aBeplMat, "OSB/2");
    ASSERT_GE(c30, 0);
    ASSERT_GE(osb2, 0);
    t2.Wall(1).aktiv = 0;
    t2.Wall(1).ArtR = c30;
    t2.Wall(2).ArtR = c30;
    t2.Wall(3).ArtB2 = osb2;
    t2.Wall(4).ArtB2 = osb2;
    const std::string chapter = Chapter(t2);
    const std::size_t from = chapter.find("Materialkennwerte:"), to = chapter.find("Verbindungsmittel:");
    ASSERT_NE(from, std::string::npos);
    const std::string values = chapter.substr(from, to - from);
    const CT1& c30Panel = t2.PreparedPanel(2);
    const CT1& osb2Panel = t2.PreparedPanel(3);
    const std::string c30Block = Format("NH C 30\nE0,mean = %.2f MN/m²\n", c30Panel.m_RippeWerte[1]);
    const std::string osb2Block = "OSB/2, " +
                                  osb2Panel.m_aDicke2.at(static_cast<std::size_t>(osb2Panel.Dicke2)) +
                                  Format("\nfc,k = %.2f MN/m²\n", osb2Panel.m_BeplWerte[2]);
    for (const std::string& block :
         {c30Block, osb2Block, std::string("NH C 24\n"), std::string("OSB/3, 15.0 mm\n")}) {
        SCOPED_TRACE(block);
        EXPECT_NE(values.find(block), std::string::npos) << values;
        EXPECT_EQ(values.find(block), values.rfind(block));
    }
    // in the order of the walls: wall 2's rib and first board, then wall 3's
    EXPECT_LT(values.find(c30Block), values.find("NH C 24\n"));
    EXPECT_LT(values.find("OSB/3, 15.0 mm\n"), values.find(osb2Block));
}

// The document draws its pictures in the plain view and gives the storey its view and its graph
// back: the preview shows what it showed before.
TEST_F(StoreyInputChapter, TheViewAndTheGraphAreGivenBack) {
    CT2& t2 = Sample();
    data->m_annotations[1] = kFirst;
    t2.bUtilisationView = true;
    CPlotarin2D* const before = t2.Graph2D;
    const std::string chapter = Chapter(t2);
    EXPECT_NE(chapter.find("Lage der Einzelwände"), std::string::npos);
    EXPECT_TRUE(t2.bUtilisationView);
    EXPECT_EQ(t2.Graph2D, before);
}

}  // namespace
