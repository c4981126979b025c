// The calculation document of a wall panel read back as text: its printed values are the
// results; its variants by the output switches and the sheathing; the utilisation chart and
// the system sketch through the call log of the graph.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"
#include "tests/modules/tramvel/wall_panel/accidental_load.h"
#include "tests/modules/tramvel/wall_panel/deformation_clause_cases.h"
#include "tests/modules/tramvel/wall_panel/wall_panel_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class WallPanelDocument : public WallPanelFixture {
protected:
    // Calculates with the document and returns it as plain text.
    std::string Document() {
        t1->Calculate(doc, true);
        return ReadRtf(TempDir::Read(t1->m_strRtfFile)).PlainText();
    }
    // The number printed after the text (the first one).
    static double After(const std::string& text, const std::string& label, std::size_t from = 0) {
        const std::size_t at = text.find(label, from);
        if (at == std::string::npos) return -1e300;
        double v = 0;
        return std::sscanf(text.c_str() + at + label.size(), " %lf", &v) == 1 ? v : -1e300;
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // The calls of the graph the document drew on.
    static std::vector<GraphCall> Calls() {
        const CPlotarin2D* g = Vistrom_GetPlotarin2DPtr();
        if (g == nullptr) return {};
        return {g->Log().Calls().begin(), g->Log().Calls().end()};
    }
};

TEST_F(WallPanelDocument, PrintedValuesAreTheResults) {
    Open();
    Read();
    const std::string text = Document();
    const CT1& p = *t1;
    // anchorage, with two decimals
    EXPECT_NEAR(After(text, "Fv,d ="), p.ErgsOf(98)[97], 0.005);
    const double fhx = std::max(p.ErgsOf(79)[50] + p.ErgsOf(79)[51], p.ErgsOf(81)[50] + p.ErgsOf(81)[51]);
    EXPECT_NEAR(After(text, "Fh,x,d ="), fhx, 0.005);
    EXPECT_NEAR(After(text, "Fh,y,d ="), p.m_aSNLK.at(static_cast<std::size_t>(p.Decisive(90))).w6, 0.005);
    // the allowed displacement h/n
    EXPECT_NEAR(After(text, "zulässige Verschiebung: h/150 ="), 2750.0 / 150, 0.05);
    EXPECT_NEAR(After(text, "zulässige Verschiebung: h/100 ="), 27.5, 0.05);
    // every verification value of the tables, as printed with its decimals
    const CHOLZT12_Ergs& ribs = p.ErgsOf(78);
    const CHOLZT12_Ergs& sill = p.ErgsOf(85);
    struct Printed {
        double value;
        int decimals;
    };
    const Printed printed[] = {
        {ribs[17], 3},
        {ribs[20], 3},
        {ribs[23], 2},
        {std::fabs(sill[24]), 2},  // a resistance is printed as its size
        {p.ErgsOf(80)[39], 3},
        {p.ErgsOf(79)[46] * 1000, 1},
        {p.ErgsOf(80)[48] * 1000, 1},
        {p.ErgsOf(83)[14], 2},
        {p.ErgsOf(83)[16], 3},
        {std::max(sill[7], p.ErgsOf(84)[9]), 3},
        {p.ErgsOf(109)[104], 2},
        {p.ErgsOf(79)[50] * 1000, 1},
        {p.ErgsOf(79)[54], 3},
        {p.ErgsOf(80)[56], 3},
        {p.ErgsOf(88)[65], 3},
        {p.ErgsOf(88)[67], 3},
        {p.ErgsOf(87)[64], 2},
        {p.ErgsOf(86)[62], 2},
        {ribs[38], 3},
        {p.ErgsOf(95)[93], 3},  // the combined sheathing check by the 70 % rule, the verdict's value
    };
    for (const Printed& v : printed)
        EXPECT_NE(text.find(Format("%.*f", v.decimals, v.value)), std::string::npos) << v.value;
    // the ribs' shear stress to the decimals its utilisation τd / fv,d is rebuilt from
    EXPECT_NE(text.find(Format("%.3f N/mm²", p.ErgsOf(109)[100])), std::string::npos) << p.ErgsOf(109)[100];
    // the effective areas under transverse compression with their unit, as their sum
    for (const double area : {sill[12], p.ErgsOf(84)[13]})
        EXPECT_NE(text.find(Format("%.2f cm²\n", area)), std::string::npos) << area;
    // two sheathings: both rows and the plural titles; KoV 3: the verdict of the 70 % rule, under
    // EN 1995-1-1 without the clause of DIN 1052
    EXPECT_NE(text.find("Beanspruchbarkeit der Beplankungen"), std::string::npos);
    EXPECT_EQ(Count(text, "2h"), 2);  // the row and the legend
    ASSERT_EQ(p.Norm, 2);
    EXPECT_NE(text.find("Der Nachweis der kombinierten Beanspruchung nach der 70%-Regel ist eingehalten."),
              std::string::npos);
    EXPECT_EQ(text.find("1052"), std::string::npos);
    // input chapter: the edge-rib self weight 2·4.1·6·16·263/10⁶ = 0.21 kN, the actions
    EXPECT_NE(text.find("Randrippen"), std::string::npos);
    EXPECT_NE(text.find("0.21"), std::string::npos);
    EXPECT_NE(text.find("Windlasten"), std::string::npos);
    EXPECT_NE(text.find("Wandtafel Achse A, EG"), std::string::npos);
    EXPECT_EQ(text.find("RTF-Datei nicht gefunden"), std::string::npos);
}

// An accidental combination decides the ribs' compression perpendicular to the grain: its
// resistance is printed with the k_mod and γ_M the engine took in it. The sample's C24 ribs in
// service class 1 under an instantaneous accidental action: k_mod = 1.10 (EN 1995-1-1, Table
// 3.1) and γ_M = 1.0 (2.4.1, accidental situation), not k_mod·1.3 = 1.43 of the fundamental γ_M.
TEST_F(WallPanelDocument, RibCompressionPrintsTheFactorsOfItsAccidentalCombination) {
    Open();
    AddAccidentalLoad(input, 4, 4, 100);
    Read();
    const std::string text = Document();
    const CT1& p = *t1;
    const int key = p.ErgsOf(85)[7] > p.ErgsOf(84)[9] ? 85 : 84;
    ASSERT_EQ(p.KindOf(key), "Ed,A");
    EXPECT_NEAR(p.ErgsOf(key)[2], 1.10 / 1.0, 1e-9);  // the engine's k_mod / γ_M
    // the resistances' table: both rows of the governing combination end in its k_mod and γ_M
    std::vector<std::string> lines;
    for (std::size_t at = text.find("infolge Querpressung"); at < text.size();) {
        const std::size_t next = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, next - at));
        at = next + 1;
    }
    for (const char* row : {"R", "M"}) {
        SCOPED_TRACE(row);
        const auto at = std::find(lines.begin(), lines.end(), row);
        ASSERT_LT(at + 6, lines.end());
        EXPECT_EQ(*(at + 5), "1.10");
        EXPECT_EQ(*(at + 6), "1.00");
    }
    // the verification's cell: the governing rib with them (the symbol font's γ reads as "g"),
    // the spaces unbreakable
    const std::string nbsp = "\u00a0";
    const std::string cell = std::string(key == 85 ? "R" : "M") + "," + nbsp + "kmod" + nbsp + "=" + nbsp +
                             "1.10\ngM" + nbsp + "=" + nbsp + "1.00\n";
    EXPECT_NE(text.find(cell), std::string::npos) << text.substr(text.find("Rippe Querpr"), 300);
}

// The buckling resistances are printed with what makes them (EN 1995-1-1, 6.3.2): the k_mod and
// γ_M the engine took in the combination the buckling check governs in, f_c,0,k and E_0,05, so that
// λ_rel,c and F_R,c,0,d = k_c · A · k_mod · f_c,0,k / γ_M rebuild from the page. The sample's
// C24 ribs decide under wind (k_mod 0.90, γ_M 1.30); an accidental load of 100 kN/m on the head
// makes an accidental combination decide (k_mod 1.10, γ_M 1.00).
TEST_F(WallPanelDocument, BucklingResistancePrintsWhatMakesIt) {
    const struct {
        double accidental;  // kN/m on the head, 0 none
        const char* kind;
        const char* kmod;
        const char* gammaM;
    } cases[] = {{0, "Ed", "0.90", "1.30"}, {100, "Ed,A", "1.10", "1.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Open();
        if (c.accidental != 0) AddAccidentalLoad(input, 4, 4, c.accidental);
        Read();
        const std::string text = Document();
        ASSERT_EQ(t1->KindOf(78), c.kind);
        std::vector<std::string> lines;
        const std::size_t table = text.find("infolge Knicken");
        ASSERT_NE(table, std::string::npos);
        for (std::size_t at = table; at < text.find("infolge Querpressung");) {
            const std::size_t next = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, next - at));
            at = next + 1;
        }
        const double fc0k = After(text, "fc,0,k =", table);
        const double e005 = After(text, "E0,05 =", table);
        EXPECT_NEAR(fc0k, 21.0, 0.005);
        EXPECT_NEAR(e005, 7400.0, 0.005);
        for (const char* row : {"R", "M"}) {
            SCOPED_TRACE(row);
            const auto at = std::find(lines.begin(), lines.end(), row);
            ASSERT_LT(at + 10, lines.end());
            EXPECT_EQ(*(at + 9), c.kmod);
            EXPECT_EQ(*(at + 10), c.gammaM);
            const double lambda = std::stod(*(at + 1)), lambdaRel = std::stod(*(at + 2));
            const double kc = std::stod(*(at + 5)), area = std::stod(*(at + 6)),
                         resistance = std::stod(*(at + 8));
            EXPECT_NEAR(lambdaRel, lambda / M_PI * std::sqrt(fc0k / e005), 0.0005);
            // k_c to its three printed decimals, the resistance to two
            const double strength = area * std::stod(c.kmod) * fc0k / std::stod(c.gammaM) / 10;
            EXPECT_NEAR(resistance, kc * strength, 0.0005 * strength + 0.005);
        }
    }
}

// The ribs' E_0,05 the document prints is the one their buckling check took, (6.21) λ_rel =
// λ/π·√(f_c,0,k/E_0,05), and the class's own: EN 338 C24 7400 and D30 9200, EN 14080 GL 30 h
// 11300 (5/6·13600 = 11333 would be more), LVL 48 P 11600 (the LVL rib once took 6000 here and
// 5/6·13800 = 11500 in the engine).
TEST_F(WallPanelDocument, PrintedFifthPercentileModulusIsTheOneBucklingTook) {
    const std::pair<const char*, double> cases[] = {
        {"NH C 24", 7400}, {"LH D 30", 9200}, {"GL 30 h", 11300}, {"FSH LVL 48 P", 11600}};
    for (const auto& [name, e005] : cases) {
        SCOPED_TRACE(name);
        Open();
        Read();
        const std::vector<std::string>& ribs = t1->m_aRippenMat;
        const auto at = std::find(ribs.begin(), ribs.end(), name);
        ASSERT_NE(at, ribs.end());
        t1->RMat = static_cast<int>(at - ribs.begin());
        const std::string text = Document();
        const double printed = After(text, "E0,05 =");
        EXPECT_NEAR(printed, e005, 0.005);
        const CHOLZT12_Ergs& buckling = t1->ErgsOf(78);
        EXPECT_GT(buckling[17], 0.0);
        EXPECT_NEAR(buckling[18], buckling[17] / M_PI * std::sqrt(t1->m_RippeWerte[3] / printed), 1e-9);
    }
}

// The sheathing's a_v is the widest spacing along the sheet's edges (EN 1995-1-1 9.2.4.2: the
// racking shear flow runs alike along all four), printed with the edge it lies on.
TEST_F(WallPanelDocument, SheathingNamesTheEdgeOfItsWidestSpacing) {
    const struct {
        double edge, head, sill;
        const char* names;
    } cases[] = {{7.5, 7.5, 7.5, "Randrippen, Kopfrippe, Fußrippe"},
                 {7.5, 7.5, 15, "Fußrippe"},
                 {7.5, 15, 15, "Kopfrippe, Fußrippe"},
                 {15, 7.5, 7.5, "Randrippen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        Open();
        ZVDOM_SetDouble(Panel(), "AbstandR", c.edge);
        ZVDOM_SetDouble(Panel(), "AbstandK", c.head);
        ZVDOM_SetDouble(Panel(), "AbstandF", c.sill);
        Read();
        const std::string text = Document();
        EXPECT_NE(text.find(std::string("größter Verbindungsmittelabstand am Tafelrand: ") + c.names + "\n"),
                  std::string::npos)
            << text.substr(text.find("Beanspruchbarkeit eines Verbindungsmittels"), 200);
        EXPECT_DOUBLE_EQ(t1->ErgsOf(79)[41], std::max({c.edge, c.head, c.sill}));
        EXPECT_EQ(text.find("mittlerer Verbindungsmittelabstand"), std::string::npos);
    }
}

TEST_F(WallPanelDocument, OneSheathingAndSwitches) {
    Open();
    ZVDOM_SetInt(Panel(), "Seiten", 0);
    const ZVHANDLE rtf = ZVDOM_FindFirstChild(input, "RTF");
    ZVDOM_SetInt(rtf, "Nach", 0);
    ZVDOM_SetInt(rtf, "VerT", 0);
    Read();
    const std::string text = Document();
    EXPECT_EQ(text.find("Ergebnisse:"), std::string::npos);
    EXPECT_EQ(text.find("Beanspruchbarkeit der Beplankung"), std::string::npos);
    EXPECT_NE(text.find("Grenzzustand der Gebrauchstauglichkeit"), std::string::npos);
    EXPECT_EQ(text.find("Grenzzustand der Tragfähigkeit"), std::string::npos);
    EXPECT_NE(text.find("1. Die Breite der Platten muss mindestens h/4 betragen."), std::string::npos);
    EXPECT_NE(text.find("einseitig t = 15.0 mm"), std::string::npos);
    EXPECT_EQ(text.find("2. Seite"), std::string::npos);

    ZVDOM_SetInt(rtf, "Nach", 1);
    Read();
    const std::string results = Document();
    EXPECT_NE(results.find("Beanspruchbarkeit der Beplankung\n"), std::string::npos);
    EXPECT_NE(results.find("Nachweise für die Beplankung\n"), std::string::npos);
    EXPECT_NE(results.find("0.33"), std::string::npos);  // k_v2 of one sheathing
    EXPECT_EQ(Count(results, "2h"), 1);                  // the legend only
    EXPECT_NE(results.find("2h\thorizontale Beanspruchbarkeit der Beplankung 2"), std::string::npos);
}

TEST_F(WallPanelDocument, ChartBarsAreTheDecisiveValues) {
    Open();
    Read();
    Vistrom_Create2D(600, 400, 1);
    t1->Graph2D = Vistrom_GetPlotarin2DPtr();
    ASSERT_TRUE(t1->Calculate(doc, false));
    t1->Graph2D->Log().Reset();
    t1->DrawUtilisationCharts(-1);
    const auto calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "Clear");
    // each bar value written above its bar with three decimals, in the order of the bars
    std::vector<std::string> texts;
    for (const GraphCall& c : calls)
        if (c.name == "DrawText") texts.push_back(c.args);
    const CT1& p = *t1;
    // the rib chart's bars, then the sheathing chart's (KoV 3: the larger over 0.7)
    const double bars[] = {std::max({p.ErgsOf(78)[38], p.ErgsOf(110)[99], p.ErgsOf(109)[101]}),
                           p.ErgsOf(85)[7],
                           p.ErgsOf(84)[9],
                           p.ErgsOf(83)[16],
                           p.ErgsOf(80)[56],
                           p.ErgsOf(79)[54],
                           p.ErgsOf(82)[57],
                           p.ErgsOf(81)[55],
                           std::max(p.ErgsOf(80)[56], p.ErgsOf(79)[54]) / 0.7,
                           std::max(p.ErgsOf(82)[57], p.ErgsOf(81)[55]) / 0.7,
                           p.ErgsOf(88)[67],
                           p.ErgsOf(89)[68]};
    std::size_t at = 0;
    for (double v : bars) {
        const std::string value = Format("%.3f", v);
        const auto found =
            std::find_if(texts.begin() + static_cast<std::ptrdiff_t>(at), texts.end(),
                         [&](const std::string& a) { return a.find(value) != std::string::npos; });
        ASSERT_NE(found, texts.end()) << value;
        at = static_cast<std::size_t>(found - texts.begin()) + 1;
    }
    EXPECT_EQ(calls.back().name, "SetExtents");
    // without results the chart is only cleared
    t1->m_aErgs.clear();
    t1->Graph2D->Log().Reset();
    t1->DrawUtilisationCharts(-1);
    ASSERT_EQ(Calls().size(), 1u);
    Vistrom_Destroy();
}

TEST_F(WallPanelDocument, SketchDimensionsRibsAndFasteners) {
    Open();
    Read();
    Vistrom_Create2D(600, 400, 1);
    t1->Graph2D = Vistrom_GetPlotarin2DPtr();
    t1->Graph2D->Log().Reset();
    t1->DrawSystem();
    const auto calls = Calls();
    const auto count = [&](const char* name) {
        return std::count_if(calls.begin(), calls.end(), [&](const GraphCall& c) { return c.name == name; });
    };
    // pick codes of the dimensions: 11 twice, 23, 12, 1 (ar), 21, 13, 14, 22, then 15 twice
    std::vector<std::string> picks;
    for (const GraphCall& c : calls)
        if (c.name == "SetPickId" && c.args.find(", 2") != std::string::npos) picks.push_back(c.args);
    EXPECT_EQ(picks.front(), "11, 2");
    EXPECT_EQ(count("DrawDimensionS"), 11);
    // the ribs twice (fill and outline) and the fastener view's copies: 5 + 5 + 5 + 2 rectangles,
    // the sections 1 + 3 + 2
    EXPECT_EQ(count("DrawRectangle"), 5 + 5 + 5 + 2 + 1 + 3 + 2);
    // nails: circles along foot and head rail (125/7.5 → 16 each), edge ribs (263/7.5 → 35 each)
    // and the middle rib (263/15 → 17), each once more in the fastener view
    // nails of radius d = 31/50 cm, centred on their rows: 17 along each rail from 2.5 cm at
    // 7.5 cm, 35 along each edge rib from 10 to 265 cm, 18 along the middle rib at 15 cm; each
    // mark once more in the fastener view
    EXPECT_EQ(count("DrawCircle"), 2 * (17 + 17 + 2 * 35 + 18));
    std::vector<std::string> edge;
    for (const GraphCall& c : calls)
        if (c.name == "DrawCircle" && c.args.rfind("3, ", 0) == 0) edge.push_back(c.args);
    ASSERT_EQ(edge.size(), 35u);
    EXPECT_EQ(edge.front(), "3, 10, 0.62");
    EXPECT_EQ(edge.back(), "3, 265, 0.62");
    // the loads: a horizontal point load, two line loads, one area load
    EXPECT_EQ(count("DrawArrow"), 1);
    EXPECT_EQ(count("DrawLineLoad"), 3);
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const GraphCall& c) {
                               return c.name == "DrawText" &&
                                      c.args.find("3.1 x 80, a=7.5cm") != std::string::npos;
                           }),
              calls.end());
    Vistrom_Destroy();
}

}  // namespace

namespace {

// The verdict of the combined sheathing check by the 70 % rule (KoV 3): each sheathing fails when
// both its utilisations are non-zero and the larger exceeds 70 %. Under DIN 1052 the verdict names
// its clause 8.7.7; under EN 1995-1-1 and SIA 265 no clause of another code is named.
TEST_F(WallPanelDocument, CombinedSheathingVerdictNamesTheClauseOfThePanelsCode) {
    struct Case {
        double horizontal1, vertical1, horizontal2, vertical2;
        const char* din;    // the verdict under DIN 1052
        const char* other;  // under another code
    };
    const Case cases[] = {
        {0.65, 0.72, 0.10, 0.10,
         "Bei der Beplankung 1 ist der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die "
         "maximale Auslastung größer als 70% ist (DIN 1052 8.7.7)",
         "Bei der Beplankung 1 ist der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die "
         "maximale Auslastung größer als 70% ist"},
        {0.10, 0.10, 0.80, 0.20,
         "Bei der Beplankung 2 ist der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die "
         "maximale Auslastung größer als 70% ist (DIN 1052 8.7.7)",
         "Bei der Beplankung 2 ist der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die "
         "maximale Auslastung größer als 70% ist"},
        {0.75, 0.10, 0.20, 0.71,
         "Bei beiden Beplankungen ist der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die "
         "maximale Auslastung jeweils größer als 70% ist (DIN 1052 8.7.7)",
         "Bei beiden Beplankungen ist der Nachweis der kombinierten Beanspruchung nicht eingehalten, da die "
         "maximale Auslastung jeweils größer als 70% ist"},
        {0.95, 0.00, 0.00, 0.90,
         "Der Nachweis der kombinierten Beanspruchung nach DIN 1052 8.7.7 ist eingehalten.",
         "Der Nachweis der kombinierten Beanspruchung nach der 70%-Regel ist eingehalten."},
    };
    Open();
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    for (const int norm : {1, 2, 3}) {
        t1->Norm = norm;
        for (const Case& c : cases) {
            SCOPED_TRACE(Format("%d: %s", norm, c.other));
            for (CHOLZT12_Ergs& e : t1->m_aErgs) {
                e[54] = c.horizontal1;
                e[56] = c.vertical1;
                e[55] = c.horizontal2;
                e[57] = c.vertical2;
            }
            t1->WriteDocument(doc);
            const std::string text = ReadRtf(TempDir::Read(t1->m_strRtfFile)).PlainText();
            EXPECT_NE(text.find(norm == 1 ? c.din : c.other), std::string::npos);
            EXPECT_EQ(Count(text, "8.7.7"), norm == 1 ? 1 : 0);  // one verdict, the clause of DIN 1052 only
            // k_c,90's clause: 10.2.4 of DIN 1052, 6.1.5 of EN 1995-1-1, none named under SIA 265
            EXPECT_EQ(text.find("Querdruckbeiwert nach 10.2.4") != std::string::npos, norm == 1);
            EXPECT_EQ(text.find("Querdruckbeiwert nach 6.1.5") != std::string::npos, norm == 2);
        }
    }
}

}  // namespace

namespace {

// Without the deformation check in the ultimate limit state the document states the conditions
// the panel keeps, citing the clause of the code the panel is designed to (or none).
TEST_F(WallPanelDocument, UnverifiedDeformationNamesTheClauseOfThePanelsCode) {
    Open();
    Read();
    ASSERT_TRUE(t1->Calculate(doc, false));
    for (const SDeformationClauseCase& c : kDeformationClauseCases) {
        SCOPED_TRACE(Format("Norm %d NAD %d", c.norm, c.nad));
        t1->Norm = c.norm;
        t1->NAD = c.nad;
        t1->VerT = 0;
        t1->WriteDocument(doc);
        const std::string text = ReadRtf(TempDir::Read(t1->m_strRtfFile)).PlainText();
        // the sentence once, followed by both conditions
        EXPECT_EQ(Count(text, "Da der Verformungsnachweis"), 1);
        EXPECT_NE(text.find(std::string(c.lead) +
                            "\n1. Die Breite der Platten muss mindestens h/4 betragen.\n"
                            "2. Die Tafel muss direkt in einer steifen Unterkonstruktion gelagert werden."),
                  std::string::npos);
        EXPECT_EQ(text.find("8.7.5") != std::string::npos, c.norm == 1);
        EXPECT_EQ(text.find("9.2.4.2") != std::string::npos, c.norm == 2);
        // with the check the conditions are not needed
        t1->VerT = 1;
        t1->WriteDocument(doc);
        EXPECT_EQ(ReadRtf(TempDir::Read(t1->m_strRtfFile)).PlainText().find("Bedingungen"),
                  std::string::npos);
    }
}

}  // namespace
