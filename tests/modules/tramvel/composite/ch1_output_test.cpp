// The results read back and the calculation document of both samples: the printed values,
// parsed back from the RTF, are the position's results.
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <regex>

#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/win/format.h"
#include "tests/modules/tramvel/composite/composite_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using CompositeOutput = CompositeFixture;

std::string DocumentText(const std::string& file) {
    return ReadRtf(TempDir::Read(file)).PlainText();
}

// The text after the label's first occurrence (from `from` on).
bool Prints(const std::string& text, const std::string& printed, std::size_t from = 0) {
    return text.find(printed, from) != std::string::npos;
}

// The pictures embedded in an RTF file.
int Pictures(const std::string& file) {
    const std::string rtf = TempDir::Read(file);
    int pictures = 0;
    for (std::size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
        ++pictures;
    return pictures;
}

TEST_F(CompositeOutput, BothSamplesDocumentsCarryEveryPicture) {
    for (const char* sample : {"composite_q1.zvx", "composite_q2.zvx"}) {
        SCOPED_TRACE(sample);
        Open(sample);
        ASSERT_TRUE(Calculate());
        h1.bGrafGeometrie = h1.bGrafEinheitsspannungen = h1.bGrafSpannungsverlauf = h1.bGrafAuslastungen = 1;
        h1.WriteOutputDocument(FALSE, TRUE);
        // the section, the unit stresses, the stresses and the utilisations
        EXPECT_EQ(Pictures(h1.m_strRtfFile), 4);
        EXPECT_FALSE(Prints(DocumentText(h1.m_strRtfFile), "[Bild")) << h1.m_strDrawNote;
    }
}

// The sample read, with an empty result set of its first load entry added to the document.
class CompositeResults : public CompositeFixture {
protected:
    ZVHANDLE ReadWithResultSet(const std::string& sample) {
        Open(sample);
        Read();
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
        return ZVDOM_AddChildElement(result, "lasten_1");
    }
    ZVHANDLE result = 0;
};

TEST_F(CompositeResults, ResultsReadBackAreBounded) {
    const ZVHANDLE set = ReadWithResultSet("composite_q1.zvx");
    ZVDOM_SetInt(set, "NrSz", 3);
    ZVDOM_SetDouble(set, "Sz0", 4.5);
    ZVDOM_SetInt(set, "NrrSz", 2000000000);  // a hostile count is no allocation
    h1.ReadResults(doc);
    ASSERT_EQ(h1.m_Lasten[1].Sz.size(), 3u);
    EXPECT_EQ(h1.m_Lasten[1].Sz[0], 4.5);
    EXPECT_EQ(h1.m_Lasten[1].Sz[2], 0);
    EXPECT_LE(h1.m_Lasten[1].rSz.size(), 100u);
    // without "result" nothing changes
    ZVDOM_DeleteAllElements(ZVDOM_GetRootElement(doc), "result");
    h1.m_Lasten[1].Tauy = 7;
    h1.ReadResults(doc);
    EXPECT_EQ(h1.m_Lasten[1].Tauy, 7);
}

// The corner stresses of the 3D view are kept beside the points of the biaxial check, under
// their own keys; results of older versions have none, and none are written for them.
TEST_F(CompositeResults, CornerStressesAreReadAndWrittenBesideTheCheckPoints) {
    const ZVHANDLE set = ReadWithResultSet("composite_q2.zvx");
    ZVDOM_SetInt(set, "NrSz", 1);
    ZVDOM_SetDouble(set, "Sz0", 4.5);
    ZVDOM_SetInt(set, "NrSzEcke", 2);
    ZVDOM_SetDouble(set, "SzEcke0", -1.25);
    ZVDOM_SetDouble(set, "SzEcke1", 1.25);
    h1.ReadResults(doc);
    EXPECT_EQ(h1.m_Lasten[1].Sz, (std::vector<double>{4.5}));
    EXPECT_EQ(h1.m_Lasten[1].SzEcke, (std::vector<double>{-1.25, 1.25}));
    const ZVHANDLE written = ZVDOM_AddChildElement(result, "written");
    h1.m_Lasten[1].WriteResults(written, "lasten_1");
    const ZVHANDLE again = ZVDOM_FindFirstChild(written, "lasten_1");
    EXPECT_EQ(ZVDOM_GetInt(again, "NrSzEcke"), 2);
    EXPECT_EQ(ZVDOM_GetDouble(again, "SzEcke0"), -1.25);
    EXPECT_EQ(ZVDOM_GetDouble(again, "Sz0"), 4.5);
    for (const char* key : {"NrSzEcke", "SzEcke0", "SzEcke1"}) ZVDOM_DeleteAttr(set, key);
    h1.ReadResults(doc);
    EXPECT_TRUE(h1.m_Lasten[1].SzEcke.empty());
    EXPECT_EQ(h1.m_Lasten[1].Sz, (std::vector<double>{4.5}));
    h1.m_Lasten[1].WriteResults(written, "lasten_2");
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(ZVDOM_FindFirstChild(written, "lasten_2"), "NrSzEcke"));
}

TEST_F(CompositeOutput, Q1DocumentPrintsTheResults) {
    Open("composite_q1.zvx");
    ASSERT_TRUE(Calculate());
    h1.WriteOutputDocument(FALSE, TRUE);
    ASSERT_TRUE(std::filesystem::exists(h1.m_strRtfFile)) << h1.m_strRtfFile;
    const std::string text = DocumentText(h1.m_strRtfFile);
    const CH1SectionValues& qw = h1.m_QW;
    const CH1Load& g = h1.m_Lasten[0];
    const std::size_t values = text.find("Querschnittswerte");
    ASSERT_NE(values, std::string::npos);
    EXPECT_TRUE(Prints(text, Format("K = %.2f", qw.Get("Cy")), values));
    EXPECT_TRUE(Prints(text, Format("g1 = %.3f", qw.Get("Gammay")), values));
    EXPECT_TRUE(Prints(text, Format("a1 = %.2f cm", qw.Get("z1")), values));
    EXPECT_TRUE(Prints(text, Format("ef I = %.2f cm4", qw.Get("Iy")), values));
    EXPECT_TRUE(Prints(text, Format("ef t = %.3f N/mm", 1000 * qw.Get("ty")), values));
    EXPECT_TRUE(Prints(text, Format("max t = %.3f N/mm2", 1000 * qw.Get("Tauy")), values));
    // the utilisations: the largest normal-stress use and the shear use of the governing case
    double m = 0;
    for (const auto& section : g.rSSy) m = std::max({m, section[0], section[1], section[2]});
    const std::size_t uses = text.find("Auslastungen", values);
    ASSERT_NE(uses, std::string::npos);
    EXPECT_TRUE(Prints(text, Format("%.3f", m), uses));
    EXPECT_TRUE(Prints(text, Format("%.3f", g.rTauy), uses));
    EXPECT_TRUE(Prints(text, Format("%.2f", g.kmod), uses));
    // the fasteners: t_d, n per metre, R_d and t_d/R_d
    const std::size_t joint = text.find("Nachweis der Verbindungsmittel");
    ASSERT_NE(joint, std::string::npos);
    for (const std::string& printed :
         {Format("%.3f", g.ty), std::string("20.0"), Format("%.3f", g.Rdm), Format("%.3f", g.ty / g.Rdm)}) {
        SCOPED_TRACE(printed);
        EXPECT_TRUE(Prints(text, printed, joint));
    }
    // the pictures that are switched on stand in the document, and no note instead of one
    const std::string rtf = TempDir::Read(h1.m_strRtfFile);
    int pictures = 0;
    for (std::size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
        ++pictures;
    EXPECT_EQ(pictures, (h1.bGrafGeometrie != 0) + h1.bGrafEinheitsspannungen + h1.bGrafSpannungsverlauf +
                            h1.bGrafAuslastungen);
    EXPECT_GE(pictures, 2);
    EXPECT_FALSE(Prints(text, "[Bild"));
}

// The reference stiffness is printed as its design value E_mean / gamma_M, and the part keeps
// its mean value: a second document from the same object prints the same, not E / gamma_M^2.
TEST_F(CompositeOutput, SecondDocumentPrintsTheSameReferenceStiffness) {
    Open("composite_q1.zvx");
    ASSERT_TRUE(Calculate());
    const double mean = h1.m_Teil1.EModul.GetValue();
    const double gm = h1.GetGammaM(h1.m_Teil1.Mat);
    ASSERT_GT(mean, 0);
    ASSERT_GT(gm, 1);
    const std::string printed = Format("= %.1f MN/m", mean / gm);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        h1.WriteOutputDocument(FALSE, TRUE);
        EXPECT_TRUE(Prints(DocumentText(h1.m_strRtfFile), printed)) << printed;
        EXPECT_EQ(h1.m_Teil1.EModul.GetValue(), mean);
    }
}

TEST_F(CompositeOutput, Q2DocumentPrintsTheBiaxialCheck) {
    Open("composite_q2.zvx");
    ASSERT_TRUE(Calculate());
    h1.WriteOutputDocument(FALSE, TRUE);
    const std::string text = DocumentText(h1.m_strRtfFile);
    const CH1Load& g = h1.m_Lasten[0];
    ASSERT_FALSE(g.rSz.empty());
    const std::size_t uses = text.find("Auslastungen", text.find("Querschnittswerte"));
    ASSERT_NE(uses, std::string::npos);
    for (const std::string& printed :
         {Format("%.2f", g.Sz.back()), Format("%.3f", g.rSz.back()), Format("%.3f", g.rTauy),
          Format("%.3f", g.rTauz), Format("%.3f", (g.ty + g.tz) / g.Rdm), Format("%.3f", g.ty + g.tz)}) {
        SCOPED_TRACE(printed);
        EXPECT_TRUE(Prints(text, printed, uses));
    }
    EXPECT_TRUE(Prints(text, Format("Kz = %.2f", h1.m_QW.Get("Cz"))));
    EXPECT_TRUE(Prints(text, Format("ef Iz = %.2f cm4", h1.m_QW.Get("Iz"))));
    EXPECT_TRUE(Prints(text, "Maßg. Stützweite z-z:"));
    // first moments about z (B.9): the flange on the centre line its half, 5 · 10²/2; the web,
    // joined to it, A_2 · y_2 = 4 · 24 · 8
    EXPECT_TRUE(Prints(text, "Sz,1 = 250.00 cm3"));
    EXPECT_TRUE(Prints(text, "Sz,2 = 768.00 cm3"));
    // the unit stresses: for the moment and the shear force, each with its own unit value, no
    // stray "und" opening the moment's line
    for (const char* axis : {"y", "z"}) {
        SCOPED_TRACE(axis);
        EXPECT_TRUE(Prints(text, Format("M%s = 1000 kNm", axis)));
        EXPECT_FALSE(Prints(text, Format("und M%s = 1000 kNm", axis)));
    }
}

// The number the document prints after the text (a regular expression) from `from` on; NaN
// when it prints none.
double PrintedNumber(const std::string& text, const std::string& before, std::size_t from = 0) {
    std::smatch m;
    const std::string rest = text.substr(std::min(from, text.size()));
    if (!std::regex_search(rest, m, std::regex(before + "\\s*(-?[0-9]+(\\.[0-9]+)?)"))) return std::nan("");
    return std::stod(m[1].str());
}

// A checker rebuilds each reduction factor from the page alone (EN 1995-1-1, B.5):
// γ = 1 / (1 + π² E A s / (K l²)) with the design values the document prints, E_v and
// K_u,d = K_u/γ_M, the piece's b/h, the spacing and the span; the box's flange is nailed to
// two webs and each web to two flanges, so two rows of fasteners hold each piece. In the final
// state ("Zustand" 1) E_v and K_u,d are those of the final mean values.
TEST_F(CompositeOutput, ReductionFactorsRebuildFromThePrintedValues) {
    struct {
        const char* sample;
        int state;
        const char* piece;  // the heading of the joined piece's b/h in the input data
        const char* span;   // the heading of the span
        const char* gamma;  // the printed γ
        int rows;
    } const cases[] = {
        {"composite_q1.zvx", 0, "Teilquerschnitt 1:", "Maßg. Stützweite:", "g1 =", 1},
        {"composite_q2.zvx", 0, "Teilquerschnitt 1:", "Maßg. Stützweite y-y:", "gy,1 =", 2},
        {"composite_q2.zvx", 0, "Teilquerschnitt 2:", "Maßg. Stützweite z-z:", "gz,2 =", 2},
        {"composite_q1.zvx", 1, "Teilquerschnitt 1:", "Maßg. Stützweite:", "g1 =", 1},
        {"composite_q2.zvx", 1, "Teilquerschnitt 1:", "Maßg. Stützweite y-y:", "gy,1 =", 2},
        {"composite_q2.zvx", 1, "Teilquerschnitt 2:", "Maßg. Stützweite z-z:", "gz,2 =", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + std::to_string(c.state) + " " + c.gamma);
        Open(c.sample);
        ZVDOM_SetInt(Joint(), "Zustand", c.state);
        ASSERT_TRUE(Calculate());
        h1.WriteOutputDocument(FALSE, TRUE);
        const std::string text = DocumentText(h1.m_strRtfFile);
        const std::size_t values = text.find("Querschnittswerte");
        ASSERT_NE(values, std::string::npos);
        std::smatch size;
        const std::string input = text.substr(text.find(c.piece));
        ASSERT_TRUE(std::regex_search(input, size, std::regex("b/h=([0-9.]+)/([0-9.]+)cm")));
        const double area = std::stod(size[1].str()) * std::stod(size[2].str()) * 100;  // mm²
        const double s = PrintedNumber(text, "Abstand:\\s*e\\S* =") * 10;               // mm
        const double l = PrintedNumber(text, c.span + std::string("\\s*l =")) * 1000;   // mm
        const double e = PrintedNumber(text, "Ev =", values);
        const double gm = PrintedNumber(text, "gM =", values);
        // K_u, in the final state K_u,fin
        const double ku = PrintedNumber(text, c.state == 0 ? "Ku,1 =" : "Ku,fin,1 =", values);
        const double kd = PrintedNumber(text, "Ku,d,1 =", values);
        const double gamma = PrintedNumber(text, c.gamma, values);
        for (const double v : {area, s, l, e, gm, ku, kd, gamma}) ASSERT_TRUE(v > 0) << text.substr(values);
        // the design value is K_u over the joint's γ_M, as printed
        EXPECT_NEAR(kd, ku / gm, 0.05 + 0.005 * ku / gm);
        const double rebuilt =
            1 / (1 + std::numbers::pi * std::numbers::pi * e * area * s / (c.rows * kd * l * l));
        EXPECT_NEAR(rebuilt, gamma, 0.0006);
    }
}

// The final state of sample Q1 ("Zustand" 1; C24, service class 1, a permanent load case besides
// the medium-term one) by hand, read from the page: E_mean,fin = 11000/(1 + 1.0 · 0.6) = 6875.0
// (EN 1995-1-1, 2.3.2.2(2), eq. 2.10), E_v = 6875/1.3 = 5288.5 (2.4.1(2)P); k_def of the nailed
// joint 2 · 0.6 = 1.2 (2.3.2.2(3)); K_ser = 420^1.5 · 4.2^0.8/30 = 904.37 N/mm (Table 7.1),
// K_u = 602.92 (2.2.2(2)), K_u,fin = 602.92/2.2 = 274.05 (eq. 2.12), K_u,d = 274.05/1.3 = 210.81;
// γ_1 = 1/(1 + π² 5288.5 · 7200 · 50/(210.81 · 5000²)) = 0.2190 (B.5); ef I = 2 · 216 + 4000 +
// 2 γ_1 · 72 · 13² = 9762 cm⁴ (B.1); the web's edge for M = 1000 kNm 0.5 · 200 · 1e9/ef I
// = 1024.4 N/mm² (B.8). Each printed value also rebuilds from the ones printed before it.
TEST_F(CompositeOutput, FinalStatePrintsTheCreepAdjustedStiffness) {
    Open("composite_q1.zvx");
    ZVDOM_SetInt(Joint(), "Zustand", 1);
    ASSERT_TRUE(Calculate());
    h1.WriteOutputDocument(FALSE, TRUE);
    const std::string text = DocumentText(h1.m_strRtfFile);
    const std::size_t values = text.find("Querschnittswerte");
    ASSERT_NE(values, std::string::npos);
    struct {
        const char* label;
        double hand, tolerance;
    } const printed[] = {
        {"Ev =", 5288.46, 0.06},      {"y2 =", 1.0, 0.0},           {"kdef =", 0.6, 0.0},
        {"Emean,fin =", 6875.0, 0.0}, {"kdef,1 =", 1.2, 0.0},       {"Kser,1 =", 904.37, 0.06},
        {"Ku,1 =", 602.92, 0.06},     {"Ku,fin,1 =", 274.05, 0.06}, {"gM =", 1.3, 0.0},
        {"Ku,d,1 =", 210.81, 0.006},  {"g1 =", 0.2190, 0.0006},     {"ef I =", 9762, 1.0},
        {"sr2 = -", 1024.4, 0.2},  // compression at the web's top
    };
    std::map<std::string, double> read;
    for (const auto& p : printed) {
        SCOPED_TRACE(p.label);
        read[p.label] = PrintedNumber(text, p.label, values);
        EXPECT_NEAR(read[p.label], p.hand, p.tolerance + 1e-9) << text.substr(values, 1500);
    }
    // from the page: E_v = E_mean,fin/γ_M of the material, E_mean,fin = E_mean/(1 + ψ2 k_def),
    // K_u,fin = K_u/(1 + ψ2 k_def,1), K_u,d = K_u,fin/γ_M
    EXPECT_NEAR(read["Emean,fin ="], h1.m_Teil1.EModul.GetValue() / (1 + read["y2 ="] * read["kdef ="]),
                0.05);
    EXPECT_NEAR(read["Ev ="], read["Emean,fin ="] / h1.GetGammaM(h1.m_Teil1.Mat), 0.05);
    // (each printed to a tenth, K_u,d to a hundredth)
    EXPECT_NEAR(read["Ku,fin,1 ="], read["Ku,1 ="] / (1 + read["y2 ="] * read["kdef,1 ="]),
                0.05 + 0.05 / 2.2);
    EXPECT_NEAR(read["Ku,d,1 ="], read["Ku,fin,1 ="] / read["gM ="], 0.005 + 0.05 / 1.3);
    // ef I from the printed I_1, I_2, a_1 and γ_1 (the flanges 12/6, so A_1 = 72 cm²)
    const double efI = 2 * PrintedNumber(text, "I1 =", values) + PrintedNumber(text, "I2 =", values) +
                       2 * read["g1 ="] * 72 * std::pow(PrintedNumber(text, "a1 =", values), 2);
    EXPECT_NEAR(read["ef I ="], efI, 0.01 * 72 * 169 + 0.01);
    EXPECT_NEAR(read["sr2 = -"], 0.5 * 200 * 1e9 / (read["ef I ="] * 1e4), 0.01);
}

// The initial state prints no creep, and its E_v is the design value of the mean modulus.
TEST_F(CompositeOutput, InitialStatePrintsNoCreep) {
    Open("composite_q1.zvx");
    ASSERT_TRUE(Calculate());
    h1.WriteOutputDocument(FALSE, TRUE);
    const std::string text = DocumentText(h1.m_strRtfFile);
    EXPECT_NEAR(PrintedNumber(text, "Ev ="), 11000 / 1.3, 0.06);
    EXPECT_TRUE(Prints(text, Format("Ku,d,1 = %.2f", h1.m_QW.Get("Cy") / 1.3)));
    for (const char* creep : {"Emean,fin", "kdef", "Ku,fin"}) EXPECT_FALSE(Prints(text, creep)) << creep;
}

TEST_F(CompositeOutput, ShortFormLeavesOutTheVerifications) {
    Open("composite_q1.zvx");
    ASSERT_TRUE(Calculate());
    h1.WriteOutputDocument(FALSE, FALSE);
    const std::string text = DocumentText(h1.m_strRtfFile);
    EXPECT_TRUE(Prints(text, "Querschnittswerte"));
    EXPECT_TRUE(Prints(text, "Einheitsspannungen"));
    EXPECT_FALSE(Prints(text, "Nachweis der Verbindungsmittel"));
    EXPECT_FALSE(Prints(text, "Materialkennwerte"));
    EXPECT_FALSE(Prints(text, "Schnittgrößen"));
}

// A joint without resistance (no spacing stored in the results) prints no number as its use.
TEST_F(CompositeOutput, JointWithoutResistanceIsNoNumber) {
    Open("composite_q1.zvx");
    ASSERT_TRUE(Calculate());
    h1.m_Lasten[0].Rdm = 0;
    h1.WriteOutputDocument(FALSE, TRUE);
    const std::string text = DocumentText(h1.m_strRtfFile);
    const std::size_t joint = text.find("Nachweis der Verbindungsmittel");
    ASSERT_NE(joint, std::string::npos);
    EXPECT_FALSE(Prints(text, "inf", joint));
    // R_d 0.000, and its use no number ("-"), never a small one
    EXPECT_TRUE(Prints(text, "20.0\n0.000\n-", joint)) << text.substr(joint);
}

}  // namespace

namespace {

// A governing utilisation in the tables is printed red exactly when it exceeds 1, as its bar in
// the chart is; the first sample's fasteners exceed theirs (1.080).
TEST_F(CompositeOutput, ExceededGoverningUtilisationsArePrintedRed) {
    struct Case {
        const char* sample;
        int exceeded;  // governing values over 1 in the document
    };
    const Case cases[] = {{"composite_q1.zvx", 1}, {"composite_q2.zvx", 0}};
    const std::regex governing("\\\\qc \\\\b (\\\\cf6 )?(-?[0-9]+\\.[0-9]{3})\\\\cell");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        Open(c.sample);
        ASSERT_TRUE(Calculate());
        h1.WriteOutputDocument(FALSE, TRUE);
        const std::string rtf = TempDir::Read(h1.m_strRtfFile);
        int values = 0, red = 0;
        for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), governing); it != std::sregex_iterator();
             ++it) {
            const bool marked = (*it)[1].matched;
            const double value = std::stod((*it)[2]);
            SCOPED_TRACE((*it)[0].str());
            EXPECT_EQ(marked, value > 1.0);
            ++values;
            red += marked ? 1 : 0;
        }
        EXPECT_GE(values, 3);  // the stresses', the shear's and the fasteners' governing values
        EXPECT_EQ(red, c.exceeded);
    }
}

}  // namespace
