// The samples' calculation documents read back as a checking engineer reads them: the value the
// host's verdict rests on is printed in the text (not only in a chart), no number reads
// "-0.00", resistances are printed as sizes, and the wall documents give shear flows in one unit.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/module_driver.h"
#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

namespace {

std::string SampleFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SSampleDocument {
    double governing = 0;
    std::string text;  // the document's text, a paragraph or a table cell a line
};

// Calculates a copy of the sample with zevhost from the installation image and reads its
// verdict and its document.
// A position `copy` false calculates the copy already in the folder.
SSampleDocument Calculated(const TempDir& dir, const std::string& sample, bool copy = true) {
    const std::string position = dir / (sample + ".zvx");
    if (copy)
        std::filesystem::copy_file(SourcePath("examples/" + sample + ".zvx"), position,
                                   std::filesystem::copy_options::overwrite_existing);
    // the folders of the test's own process do not pass on: zevhost finds its image itself
    const std::string command = "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" +
                                dir.path() + "' '" + ImagePath("prog/zevhost") + "' calc '" + position +
                                "' >'" + (dir / "zevhost.out") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "zevhost.out");
    SSampleDocument d;
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    d.governing = ReadCalcReport(doc).governing;
    ZVDOM_CloseDoc(doc);
    const RichDocument rtf = ReadRtf(SampleFileText(dir / (sample + ".rtf")));
    EXPECT_TRUE(rtf.balanced);
    d.text = rtf.PlainText();
    return d;
}

// The lines after the first line that starts with the heading, up to `count` of them.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& heading, std::size_t count) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool found = false;
    for (std::string line; std::getline(in, line) && lines.size() < count;) {
        if (found) lines.push_back(line);
        found = found || line.rfind(heading, 0) == 0;
    }
    return lines;
}

}  // namespace

TEST(SampleDocuments, PrintTheGoverningValueAndNoNegativeZero) {
    struct Case {
        const char* sample;
        bool percent;  // the glued-in rods print their utilisations in per cent
    };
    const Case cases[] = {{"beam_support_h7", false}, {"beam_support_notch_h7", false},
                          {"roof_h8", false},         {"compression_h9", false},
                          {"glued_rods_h10", true},   {"composite_q1", false},
                          {"composite_q2", false},    {"wall_panel", false},
                          {"storey_t2", false}};
    const TempDir dir;
    const std::regex negativeZero("-0\\.0+(?![0-9])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const SSampleDocument d = Calculated(dir, c.sample);
        ASSERT_TRUE(std::isfinite(d.governing));
        const std::string printed =
            c.percent ? Format("%.1lf%%", 100 * d.governing) : Format("%.3lf", d.governing);
        EXPECT_NE(d.text.find(printed), std::string::npos) << printed;
        EXPECT_FALSE(std::regex_search(d.text, negativeZero));
    }
}

// The ribs' resistances are sizes; the shear flows of the sheathing, f_v,0,d and f_v,90,d as the
// wall engine gives them in kN/m, are printed in N/m by the panel and by the storey alike.
TEST(SampleDocuments, WallDocumentsPrintResistancesAsSizesAndShearFlowsInNPerMetre) {
    struct Case {
        const char* sample;
        const char* resistances;  // the heading of the ribs' resistances
        const char* sheathing;    // the heading of the sheathing's verification
    };
    const Case cases[] = {
        {"wall_panel", "Beanspruchbarkeit der Rippen infolge Querpressung", "Nachweise für die Beplankung"},
        {"storey_t2", "Beanspruchbarkeiten der Rippen:", "Nachweise für die Beplankung"}};
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const SSampleDocument d = Calculated(dir, c.sample);
        const std::vector<std::string> resistances = LinesAfter(d.text, c.resistances, 30);
        ASSERT_FALSE(resistances.empty());
        for (const std::string& line : resistances)
            EXPECT_FALSE(std::regex_search(line, std::regex("^-[0-9]")));
        int flows = 0;
        for (const std::string& line : LinesAfter(d.text, c.sheathing, 60)) {
            EXPECT_EQ(line.find(" N/mm"), std::string::npos) << line;
            if (line.size() > 4 && line.compare(line.size() - 4, 4, " N/m") == 0) ++flows;
        }
        EXPECT_GE(flows, 4);
    }
}

namespace {

// The document's lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first line after the n-th (from 0) line that begins with `label` that is a number alone: the
// value cell of a table row. NaN when there is none within the row's cells.
double RowValue(const std::vector<std::string>& lines, const std::string& label, int n = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(label, 0) != 0 || n-- > 0) continue;
        for (std::size_t k = i + 1; k < lines.size() && k <= i + 5; ++k) {
            char* end = nullptr;
            const double v = std::strtod(lines[k].c_str(), &end);
            if (end != lines[k].c_str() && *end == '\0') return v;
        }
        break;
    }
    return std::nan("");
}

// The number after "<symbol> = " in the first line at or after line `from` that holds it.
double ValueOf(const std::vector<std::string>& lines, std::size_t from, const std::string& symbol) {
    const std::regex value(std::regex_replace(symbol, std::regex(R"([.|])"), R"(\$&)") + " = (-?[0-9.]+)");
    std::smatch m;
    for (std::size_t i = from; i < lines.size() && i < from + 24; ++i)
        if (std::regex_search(lines[i], m, value)) return std::stod(m[1]);
    return std::nan("");
}

std::size_t LineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return i;
    return lines.size();
}

struct SPosition {
    ZVHANDLE doc = 0;
    explicit SPosition(const std::string& path) : doc(ZVDOM_OpenDoc(path)) {}
    ~SPosition() { ZVDOM_CloseDoc(doc); }
    SPosition(const SPosition&) = delete;
    SPosition& operator=(const SPosition&) = delete;
    // The results element, as the calculation wrote it.
    ZVHANDLE Result() const { return ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result"); }
    ZVHANDLE Set(int n) const { return ZVDOM_FindFirstChild(Result(), Format("LF_%d", n)); }
};

}  // namespace

// The lap joint's fitted bolt: R_d printed with F_v,Rk (the rope effect's part inside), k_mod and γ_M
// as the calculation stored them, and the printed numbers join; the notch's k_v with its x and h_ef,
// k_v by hand from them (EN 1995-1-1, eq. 6.62, the sample's solid timber k_n = 5, i = 0, α = 0.5),
// and the notch's utilisation from the printed τ_d, f_v,d and k_v.
TEST(SampleDocuments, LapJointPrintsWhatItsResistancesAreMadeOf) {
    const TempDir dir;
    const SSampleDocument d = Calculated(dir, "lap_joint_h2");
    const std::vector<std::string> lines = Lines(d.text);
    const SPosition position(dir / "lap_joint_h2.zvx");
    // the sample prints the governing load case only
    const ZVHANDLE set = position.Set(0);
    const ZVHANDLE group = ZVDOM_FindFirstChild(set, "Erg_0");
    ASSERT_NE(group, 0u);
    const double fvRk = RowValue(lines, "char. Tragfähigkeit:");
    const double rope = RowValue(lines, "darin Seileffekt:");
    const double kmod = RowValue(lines, "Modifikationsbeiwert:");
    const double gammaM = RowValue(lines, "Teilsicherheitsbeiwert:");
    const double rd = RowValue(lines, "aufnehmbare Scherkraft:");
    EXPECT_NEAR(fvRk, ZVDOM_GetDouble(group, "FvRk"), 0.005);
    EXPECT_NEAR(rope, ZVDOM_GetDouble(group, "FvRk_Seil"), 0.005);
    EXPECT_NEAR(kmod, ZVDOM_GetDouble(group, "kmod"), 0.005);
    EXPECT_NEAR(gammaM, ZVDOM_GetDouble(group, "gammaM"), 0.005);
    EXPECT_NEAR(rd, ZVDOM_GetDouble(group, "Rd"), 0.005);
    EXPECT_GT(rope, 0.0);
    EXPECT_LT(rope, fvRk);
    // R_d = k_mod F_v,Rk / γ_M, to the rounding of the printed F_v,Rk
    EXPECT_NEAR(rd, kmod * fvRk / gammaM, 0.01);
    const std::size_t mode = LineStarting(lines, "Versagensmechanismus:");
    ASSERT_LT(mode + 3, lines.size());
    EXPECT_EQ(lines[mode + 3], ZVDOM_GetString(group, "Versagen"));

    const double x = RowValue(lines, "Abstand Auflagerlinie:");
    const double hef = RowValue(lines, "wirksame Höhe:");
    EXPECT_NEAR(x, ZVDOM_GetDouble(set, "x_kv"), 0.005);
    EXPECT_NEAR(hef, ZVDOM_GetDouble(set, "hef_kv"), 0.005);
    const double h = 2 * hef * 10, alpha = 0.5;  // [mm]: the lying lap's notch leaves half the height
    const double kv =
        std::min(1.0, 5 / (std::sqrt(h) * (std::sqrt(alpha * (1 - alpha)) +
                                           0.8 * x * 10 / h * std::sqrt(1 / alpha - alpha * alpha))));
    EXPECT_NEAR(RowValue(lines, "Faktor kv:"), kv, 0.0015);
    const double tau = RowValue(lines, "Schubspannung:");
    const double fvd = RowValue(lines, "zul. Schubspannung:");
    EXPECT_NEAR(RowValue(lines, "Schub ohne Verstärkung:"), tau / (kv * fvd), 0.005);
}

// The dowel circle's shear checks print k_cr and f_v,d as stored, and rel = τ_d / f_v,d joins; each
// dowel's R_d is the stored one, and where all are alike the document says why.
TEST(SampleDocuments, DowelCirclePrintsWhatItsShearChecksAreHeldAgainst) {
    const TempDir dir;
    const SSampleDocument d = Calculated(dir, "dowel_circle_h3");
    const std::vector<std::string> lines = Lines(d.text);
    const SPosition position(dir / "dowel_circle_h3.zvx");
    // the sample prints the governing load case only
    const ZVHANDLE first = ZVDOM_FindFirstChild(position.Set(0), "Erg_0");
    ASSERT_NE(first, 0u);
    struct Check {
        const char* heading;
        const char *kcr, *fvd, *rel;
    };
    for (const Check& c : {Check{"Schubnachweis der Stütze:", "kcr0", "fvd0", "rel_Schub0"},
                           Check{"Schubnachweis des Riegels:", "kcr1", "fvd1", "rel_Schub1"}}) {
        SCOPED_TRACE(c.heading);
        const std::size_t at = LineStarting(lines, c.heading);
        ASSERT_LT(at, lines.size());
        const double tau = ValueOf(lines, at, "td");
        const double kcr = ValueOf(lines, at, "kcr");
        const double fvd = ValueOf(lines, at, "fv,d");
        const double rel = ValueOf(lines, at, "rel. t");
        EXPECT_NEAR(kcr, ZVDOM_GetDouble(first, c.kcr), 0.005);
        EXPECT_NEAR(fvd, ZVDOM_GetDouble(first, c.fvd), 0.005);
        EXPECT_NEAR(rel, ZVDOM_GetDouble(first, c.rel), 0.0005);
        // τ_d is printed to 0.01 N/mm²
        EXPECT_NEAR(rel, tau / fvd, 0.006 / fvd);
    }
    // every dowel's R_d as stored, in the order of the table
    const int count = static_cast<int>(ZVDOM_GetInt(first, "gewn"));
    ASSERT_GE(count, 2);
    double low = 1e300, high = 0;
    bool sameMode = true;
    for (int k = 0; k < count; ++k) {
        const ZVHANDLE f = ZVDOM_FindFirstChild(position.Set(0), Format("Erg_%d", k));
        const double rd = ZVDOM_GetDouble(f, "Rd");
        low = std::min(low, rd);
        high = std::max(high, rd);
        const std::string mode = ZVDOM_GetString(f, "Versagen");
        sameMode = sameMode && (mode == "k" || mode == "f") && mode == ZVDOM_GetString(first, "Versagen");
        EXPECT_NE(d.text.find(Format("%.2lf kN", rd)), std::string::npos) << k;
    }
    const bool note = d.text.find("hier für alle gleich") != std::string::npos;
    EXPECT_EQ(note, sameMode && high - low < 0.005);
}

// The slotted plate's governing pass prints one load case; each check's largest utilisation over
// all of them is printed with its case, and the weld's utilisation joins its printed comparison
// stress and strength.
TEST(SampleDocuments, SlottedPlatePrintsEveryChecksLargestValue) {
    const TempDir dir;
    const SSampleDocument d = Calculated(dir, "slotted_plate_h5");
    const std::vector<std::string> lines = Lines(d.text);
    const SPosition position(dir / "slotted_plate_h5.zvx");
    const int count = static_cast<int>(ZVDOM_GetInt(position.Result(), "maxLF"));
    ASSERT_GE(count, 2);
    struct Check {
        const char* label;
        const char* child;
        const char* key;
    };
    const Check checks[] = {
        {"Verbindungsmittel:", "Erg_0", "relF"},  {"Blech, Normalspannung:", "Erg_0", "rel_Sigma1"},
        {"Blech, Schub:", "Erg_0", "rel_Schub1"}, {"Holz, Normalspannung:", "Erg_0", "rel_Sigma0"},
        {"Holz, Schub:", "Erg_0", "rel_Schub0"},  {"Schweißnaht, Rand:", nullptr, "rSR"},
        {"Schweißnaht, Mitte:", nullptr, "rSM"}};
    const std::size_t table = LineStarting(lines, "Größte Auslastung je Nachweis über alle Lastfälle:");
    ASSERT_LT(table, lines.size());
    for (const Check& c : checks) {
        SCOPED_TRACE(c.label);
        double largest = -1;
        int worst = 0;
        for (int n = 1; n <= count; ++n) {
            ZVHANDLE e = position.Set(n);
            if (c.child) e = ZVDOM_FindFirstChild(e, c.child);
            const double v = std::fabs(ZVDOM_GetDouble(e, c.key));
            if (v > largest) {
                largest = v;
                worst = n;
            }
        }
        std::size_t at = table;
        while (at < lines.size() && lines[at] != c.label) ++at;
        ASSERT_LT(at + 2, lines.size());
        EXPECT_EQ(lines[at + 1], Format("Lastfall %d", worst));
        EXPECT_EQ(lines[at + 2], Format("%.3lf", largest));
    }
    // the weld: rel. σ_Rand,v = σ_Rand,v / σ_w,Rd from the printed values
    const std::size_t weld = LineStarting(lines, "Spannungen:");
    ASSERT_LT(weld, lines.size());
    const double edge = ValueOf(lines, weld, "sRand,v");
    const double middle = ValueOf(lines, weld, "sMitte,v");
    const double limit = ValueOf(lines, weld, "sw,Rd");
    EXPECT_GT(limit, 0.0);
    EXPECT_NEAR(ValueOf(lines, weld, "rel. sRand,v"), edge / limit, 0.006 / limit + 0.0005);
    EXPECT_NEAR(ValueOf(lines, weld, "rel. sMitte,v"), middle / limit, 0.006 / limit + 0.0005);
}

namespace {

// The sample calculated with its design code and annex switched; its document as written (RTF).
struct SSwitchedDocument {
    std::string rtf;
    std::string text;  // as read back
};

SSwitchedDocument CalculatedUnder(const TempDir& dir, const std::string& sample, int norm, int nad) {
    const std::string position = dir / (sample + ".zvx");
    std::filesystem::copy_file(SourcePath("examples/" + sample + ".zvx"), position,
                               std::filesystem::copy_options::overwrite_existing);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVDOM_SetInt(input, "Norm", norm);
    ZVDOM_SetInt(input, "NAD", nad);
    ZVDOM_SaveDocAs(doc, position);
    ZVDOM_CloseDoc(doc);
    const SSampleDocument calculated = Calculated(dir, sample, false);
    return {SampleFileText(dir / (sample + ".rtf")), calculated.text};
}

}  // namespace

// Every code a document names is the code and annex its position chose: EN 1995-1-1 without an
// annex is not printed as the German "DIN EN", the combination rules name EN 1990 rather than a
// key, and no clause of DIN 1052 is named under the Eurocode.
TEST(SampleDocuments, NameTheCodeAndAnnexThePositionChose) {
    struct Case {
        const char* sample;
        int nad;
    };
    const Case cases[] = {{"wall_panel", 0},  {"wall_panel", 1},     {"storey_t2", 0},
                          {"storey_t2", 1},   {"glued_rods_h10", 1}, {"slotted_plate_h5", 0},
                          {"composite_q2", 0}};
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%s NAD %d", c.sample, c.nad));
        const SSwitchedDocument d = CalculatedUnder(dir, c.sample, 2, c.nad);
        EXPECT_EQ(d.text.find("EC_NAD"), std::string::npos);
        EXPECT_FALSE(std::regex_search(d.text, std::regex("nach EC(?![A-Za-z_0-9])")));
        EXPECT_EQ(d.text.find("DIN 1052"), std::string::npos);
        EXPECT_EQ(d.text.find("nach 10.2.4"), std::string::npos);
        if (c.nad == 0) {
            EXPECT_EQ(d.text.find("DIN EN 1995"), std::string::npos);
            EXPECT_EQ(d.text.find("NA (DE)"), std::string::npos);
            EXPECT_NE(d.text.find("EN 1995-1-1"), std::string::npos);
        } else {
            EXPECT_NE(d.text.find("DIN EN 1995-1-1  Nationaler Anhang: NA (DE)"), std::string::npos);
        }
    }
}

// The roof's catalogue values are example values and no maker's approval: the document does not
// say the resistances follow an approval.
TEST(SampleDocuments, RoofWithoutApprovalDoesNotClaimOne) {
    const TempDir dir;
    const SSampleDocument d = Calculated(dir, "roof_h8");
    ASSERT_NE(d.text.find("keine Zulassung eines Herstellers"), std::string::npos);
    EXPECT_EQ(d.text.find("gemäß Zulassung"), std::string::npos);
    EXPECT_NE(d.text.find("Für die jeweils maßgebenden Kollektive ergibt sich je Auflager"),
              std::string::npos);
}

// The storey's wall sketches: each caption "Wand Nr. i" is written directly under its picture, the
// picture kept with it and the caption tied to nothing after it, and the captions name the walls
// in the order the sketches are drawn.
TEST(SampleDocuments, StoreyCaptionsStayWithTheirPictures) {
    const TempDir dir;
    Calculated(dir, "storey_t2");
    const std::string rtf = SampleFileText(dir / "storey_t2.rtf");
    const auto group = [&](std::size_t at) {
        const std::size_t begin = rtf.rfind("{\\pard", at);
        return rtf.substr(begin, rtf.find("\\par}", at) - begin);
    };
    std::vector<int> walls;
    const std::regex caption("Wand Nr\\. ([0-9]+) mit tafelbezogenen Lasten");
    for (std::sregex_iterator m(rtf.begin(), rtf.end(), caption), end; m != end; ++m) {
        const std::size_t at = static_cast<std::size_t>(m->position());
        SCOPED_TRACE(m->str());
        walls.push_back(std::stoi((*m)[1]));
        EXPECT_EQ(group(at).find("\\keepn"), std::string::npos);
        // the paragraph before the caption is its picture, kept with it
        const std::size_t previous = rtf.rfind("{\\pard", rtf.rfind("{\\pard", at) - 1);
        const std::string picture = group(previous + 7);
        EXPECT_NE(picture.find("{\\pict"), std::string::npos);
        EXPECT_NE(picture.find("\\keepn"), std::string::npos);
    }
    ASSERT_GE(walls.size(), 2u);
    EXPECT_TRUE(std::is_sorted(walls.begin(), walls.end()));
    EXPECT_EQ(std::adjacent_find(walls.begin(), walls.end()), walls.end());
    // the storey's own picture likewise
    const std::size_t storey = rtf.find("Gesamtes Geschoss mit globalen Lasten");
    ASSERT_NE(storey, std::string::npos);
    EXPECT_EQ(group(storey).find("\\keepn"), std::string::npos);
}

// What a document does not check it says: the slotted plate's end plate, the composite column's
// stability; a converted position names the position and detail its input came from.
TEST(SampleDocuments, SayWhatIsNotCheckedAndWhereTheInputCameFrom) {
    const TempDir dir;
    EXPECT_NE(Calculated(dir, "slotted_plate_h5")
                  .text.find("Die Stirnplatte selbst und ihr Anschluss werden "
                             "nicht nachgewiesen."),
              std::string::npos);
    EXPECT_NE(Calculated(dir, "composite_q2")
                  .text.find("Ein Nachweis der Knick- und Kippstabilität wird "
                             "nicht geführt."),
              std::string::npos);
    EXPECT_EQ(Calculated(dir, "composite_q1").text.find("Knick- und Kippstabilität"), std::string::npos);
}

// A converted position names the position (and the frame's detail) its input came from.
TEST(SampleDocuments, ConvertedPositionsNameTheirSource) {
    struct Case {
        const char* source;
        const char* converted;
        const char* origin;
    };
    const Case cases[] = {
        {"frame_dozo", "frame_dozo_Detail_4",
         "Eingabe übernommen aus der Position frame_dozo.zvx (ZV-DOZO, Detail 4)."},
        {"roof_vozu", "roof_vozu_ZARN_H8", "Eingabe übernommen aus der Position roof_vozu.zvx (ZV-VOZU)."},
        {"column_kolb", "column_kolb_ZARN_H9",
         "Eingabe übernommen aus der Position column_kolb.zvx (ZV-KOLB)."}};
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string source = dir / (std::string(c.source) + ".zvx");
        std::filesystem::copy_file(SourcePath("examples/" + std::string(c.source) + ".zvx"), source,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string command =
            "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" + dir.path() + "' '" +
            ImagePath("prog/zevhost") + "' convert '" + source + "' >'" + (dir / "convert.out") + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "convert.out");
        EXPECT_NE(Calculated(dir, c.converted, false).text.find(c.origin), std::string::npos);
    }
}

// A position imported from a space-frame model names the model and the node.
TEST(SampleDocuments, ImportedPositionsNameTheirModelAndNode) {
    const TempDir dir;
    const std::string model = dir / "frame_import.pem";
    std::filesystem::copy_file(SourcePath("examples/frame_import.pem"), model,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string command = "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" +
                                dir.path() + "' '" + ImagePath("prog/zevhost") + "' import '" + model +
                                "' --all --results 0 --load 0 >'" + (dir / "import.out") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "import.out");
    EXPECT_NE(Calculated(dir, "frame_import_ZARN_KN72", false)
                  .text.find("Eingabe übernommen aus dem Stabwerksmodell frame_import, Knoten 72."),
              std::string::npos);
}
