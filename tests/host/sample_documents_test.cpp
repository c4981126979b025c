// The samples' calculation documents read back as a checking engineer reads them: the value the
// host's verdict rests on is printed in the text (not only in a chart), no number reads
// "-0.00", resistances are printed as sizes, the wall documents give shear flows in one unit,
// a chart, its table and zevhost give each check one value, its largest over the load cases,
// and a typed free text is printed as text only.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/calc_report.h"
#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/win/format.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"
#include "tests/support/rtf_cell_fit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utilisation_charts.h"

namespace {

std::string SampleFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SSampleDocument {
    double governing = 0;
    std::string rtf;   // the document as written
    std::string text;  // the document's text, a paragraph or a table cell a line
    std::vector<SChart> charts;
};

// The texts of an enhanced metafile's text records, UTF-16 as UTF-8, in drawing order.
std::vector<std::string> EmfTexts(const std::string& bytes) {
    std::vector<std::string> texts;
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        const std::uint32_t type = u32(at), size = u32(at + 4);
        if (size < 8 || at + size > bytes.size()) break;
        if (type == 84 && size >= 76) {  // EMR_EXTTEXTOUTW
            const std::uint32_t count = u32(at + 44), offset = u32(at + 48);
            std::string text;
            for (std::uint32_t i = 0; i < count && at + offset + 2 * i + 1 < at + size; ++i) {
                const std::size_t p = at + offset + 2 * i;
                const unsigned c =
                    static_cast<unsigned char>(bytes[p]) | (static_cast<unsigned char>(bytes[p + 1]) << 8);
                if (c < 0x80) {
                    text += static_cast<char>(c);
                } else if (c < 0x800) {
                    text += static_cast<char>(0xC0 | (c >> 6));
                    text += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    text += static_cast<char>(0xE0 | (c >> 12));
                    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            texts.push_back(text);
        }
        at += size;
    }
    return texts;
}

// The utilisation charts of every picture of the document.
std::vector<SChart> ChartsOf(const RichDocument& rtf) {
    std::vector<SChart> charts;
    for (const RichPicture& picture : rtf.pictures)
        for (SChart& chart : ChartsIn(EmfTexts(picture.data))) charts.push_back(std::move(chart));
    return charts;
}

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
    d.rtf = SampleFileText(dir / (sample + ".rtf"));
    const RichDocument rtf = ReadRtf(d.rtf);
    EXPECT_TRUE(rtf.balanced);
    d.text = rtf.PlainText();
    d.charts = ChartsOf(rtf);
    return d;
}

// The folder every sample is calculated in once for the whole program: the tests only read
// what the calculation wrote.
const TempDir& SampleFolder() {
    static const TempDir dir;
    return dir;
}

const SSampleDocument& Sample(const std::string& sample) {
    static std::map<std::string, SSampleDocument> calculated;
    const auto it = calculated.find(sample);
    if (it != calculated.end()) return it->second;
    return calculated.emplace(sample, Calculated(SampleFolder(), sample)).first->second;
}

// The calculated copy of the sample.
std::string SamplePath(const std::string& sample) {
    return SampleFolder() / (sample + ".zvx");
}

// The folder of the samples calculated in design mode.
const TempDir& DesignFolder() {
    static const TempDir dir;
    return dir;
}

// The sample's connection designed rather than verified ("Nachweis" 0): the calculation sizes
// what the sample gives and the document prints the designed connection.
const SSampleDocument& DesignedSample(const std::string& sample) {
    static std::map<std::string, SSampleDocument> calculated;
    const auto it = calculated.find(sample);
    if (it != calculated.end()) return it->second;
    const std::string position = DesignFolder() / (sample + ".zvx");
    std::filesystem::copy_file(SourcePath("examples/" + sample + ".zvx"), position,
                               std::filesystem::copy_options::overwrite_existing);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Nachweis", 0);
    ZVDOM_SaveDocAs(doc, position);
    ZVDOM_CloseDoc(doc);
    return calculated.emplace(sample, Calculated(DesignFolder(), sample, false)).first->second;
}

std::string DesignedSamplePath(const std::string& sample) {
    return DesignFolder() / (sample + ".zvx");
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
    const std::regex negativeZero("-0\\.0+(?![0-9])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const SSampleDocument& d = Sample(c.sample);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const SSampleDocument& d = Sample(c.sample);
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
// and the notch's utilisation from the printed τ_d, f_v,d and k_v; the net section's shear
// utilisation from its printed τ_d and f_v,d.
TEST(SampleDocuments, LapJointPrintsWhatItsResistancesAreMadeOf) {
    const SSampleDocument& d = Sample("lap_joint_h2");
    const std::vector<std::string> lines = Lines(d.text);
    const SPosition position(SamplePath("lap_joint_h2"));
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
    // the notch's τ_d and f_v,d: the second rows of those names, after the net section's
    const double tau = RowValue(lines, "Schubspannung:", 1);
    const double fvd = RowValue(lines, "zul. Schubspannung:", 1);
    EXPECT_NEAR(tau, ZVDOM_GetDouble(set, "Td"), 0.0005);
    EXPECT_NEAR(RowValue(lines, "Schub ohne Verstärkung:"), tau / (kv * fvd), 0.005);
    // the net section's shear, which counts in the verdict: printed as stored, and it joins
    const double netTau = RowValue(lines, "Schubspannung:");
    const double netFvd = RowValue(lines, "zul. Schubspannung:");
    const double netRel = RowValue(lines, "Auslastung inf. Querkraft:");
    EXPECT_NEAR(netTau, ZVDOM_GetDouble(group, "Schub0"), 0.0005);
    EXPECT_NEAR(netRel, ZVDOM_GetDouble(group, "rel_Schub0"), 0.0005);
    EXPECT_NEAR(netRel, netTau / netFvd, 0.001);
}

// The dowel circle's shear checks print k_cr and f_v,d as stored, and rel = τ_d / f_v,d joins —
// also for the small stresses of an imported frame corner; each dowel's R_d is the stored one,
// and where all are alike the document says why.
namespace {

void ShearChecksJoin(const std::string& text, ZVHANDLE first) {
    const std::vector<std::string> lines = Lines(text);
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
        // τ_d is printed to 0.001 N/mm², f_v,d to 0.01 N/mm², rel to 0.001
        EXPECT_NEAR(rel, tau / fvd, 0.0005 / fvd + 0.005 * rel / fvd + 0.0005);
    }
}

}  // namespace

TEST(SampleDocuments, DowelCirclePrintsWhatItsShearChecksAreHeldAgainst) {
    const SSampleDocument& d = Sample("dowel_circle_h3");
    const SPosition position(SamplePath("dowel_circle_h3"));
    // the sample prints the governing load case only
    const ZVHANDLE first = ZVDOM_FindFirstChild(position.Set(0), "Erg_0");
    ASSERT_NE(first, 0u);
    ShearChecksJoin(d.text, first);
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
    const SSampleDocument& d = Sample("slotted_plate_h5");
    const std::vector<std::string> lines = Lines(d.text);
    const SPosition position(SamplePath("slotted_plate_h5"));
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

// Every sample that calculates by itself.
const char* const kNativeSamples[] = {
    "hanger_h1",        "lap_joint_h2",   "dowel_circle_h3", "splice_plate_h4",
    "slotted_plate_h5", "step_joint_h6",  "beam_support_h7", "beam_support_notch_h7",
    "compression_h9",   "glued_rods_h10", "composite_q1",    "composite_q2",
    "wall_panel",       "storey_t2"};

// The children of `parent` whose names begin with `prefix`.
std::vector<ZVHANDLE> ChildrenStarting(ZVHANDLE parent, const std::string& prefix) {
    std::vector<ZVHANDLE> found;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(parent); c; c = ZVDOM_GetNextChild(c))
        if (ZVDOM_GetElementName(c).rfind(prefix, 0) == 0) found.push_back(c);
    return found;
}

// The values a position stores of the check the host names `key`, one per load case (or
// combination) and per element that holds it; empty for a check that belongs to no load case
// (a formed part's resistance, a deformation related to its limit state, the calculation's
// own summary).
std::vector<double> StoredValues(ZVHANDLE root, const std::string& key) {
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    std::vector<double> values;
    const auto attribute = [&](ZVHANDLE e, const std::string& name) {
        if (e != 0 && ZVDOM_DoesAttributeExist(e, name)) values.push_back(ZVDOM_GetDouble(e, name));
    };
    if (ZVDOM_FindFirstChild(result, "QW") != 0) {  // composite sections: "lasten_1" ...
        const bool q2 = ZVDOM_GetString(root, "modulename") == "Q2";
        for (int n = 1; ZVDOM_FindFirstChild(result, Format("lasten_%d", n)) != 0; ++n) {
            const ZVHANDLE set = ZVDOM_FindFirstChild(result, Format("lasten_%d", n));
            if (key == "t/Rdm" || key == "t3/Rdm3") {
                const std::string s = key == "t/Rdm" ? "" : "3";
                const double flow =
                    ZVDOM_GetDouble(set, "ty" + s) + (q2 ? ZVDOM_GetDouble(set, "tz" + s) : 0.0);
                values.push_back(flow / ZVDOM_GetDouble(set, "Rdm" + s));
            } else {
                attribute(set, key);
            }
        }
        return values;
    }
    if (ZVDOM_DoesAttributeExist(result, "vLK") || ZVDOM_DoesAttributeExist(result, "SumKdx")) {
        // panels: the combinations "LK_%ld" of the panel or of the storey's wall "W_%ld"
        std::string name = key;
        ZVHANDLE element = result;
        if (name.rfind("W_", 0) == 0) {
            element = ZVDOM_FindFirstChild(result, name.substr(0, name.find('/')));
            name = name.substr(name.find('/') + 1);
        }
        if (name.find('/') != std::string::npos) return values;  // a deformation by its limit state
        for (const ZVHANDLE set : ChildrenStarting(element, "LK_")) attribute(set, name);
        return values;
    }
    if (ZVDOM_DoesAttributeExist(result, "Anzahl") && ZVDOM_DoesAttributeExist(result, "maxRAXL")) {
        // the glued-in rods: per combination and rod; -1 marks a check that does not apply
        for (const ZVHANDLE set : ChildrenStarting(result, "LK_")) {
            attribute(set, key);
            for (ZVHANDLE rod = ZVDOM_GetFirstChild(set); rod; rod = ZVDOM_GetNextChild(rod))
                attribute(rod, key);
        }
        std::erase(values, -1.0);
        return values;
    }
    const std::int64_t count =
        ZVDOM_GetInt(result, ZVDOM_DoesAttributeExist(result, "maxLF") ? "maxLF" : "v32");
    for (std::int64_t n = 1; n <= count; ++n) {
        const ZVHANDLE set = ZVDOM_FindFirstChild(result, Format("LF_%d", static_cast<int>(n)));
        const std::size_t slash = key.find('/');
        if (slash == std::string::npos) {
            attribute(set, key);
        } else if (key.rfind("Erg_*/", 0) == 0) {
            for (const ZVHANDLE e : ChildrenStarting(set, "Erg_")) attribute(e, key.substr(slash + 1));
        } else if (key.rfind("Querzug/", 0) == 0) {
            attribute(ZVDOM_FindFirstChild(set, "Querzug"), key.substr(slash + 1));
        }
    }
    return values;
}

// The control words a typed text could smuggle into a document: embedded objects, fields
// and a document of its own.
constexpr const char* kSmuggledWords[] = {"object",  "objemb",  "objdata", "field",
                                          "fldinst", "fldrslt", "rtf"};

// How often each of those stands in the RTF as a control word (a "\\" or a brace escaped by
// "\" is text, not the start of a word).
std::vector<int> SmuggledWordCounts(const std::string& rtf) {
    std::vector<int> counts(std::size(kSmuggledWords), 0);
    for (std::size_t i = 0; i + 1 < rtf.size(); ++i) {
        if (rtf[i] != '\\') continue;
        std::size_t end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
        const std::string word = rtf.substr(i + 1, end - i - 1);
        for (std::size_t k = 0; k < counts.size(); ++k)
            if (word == kSmuggledWords[k]) ++counts[k];
        i = word.empty() ? i + 1 : end - 1;  // an escaped symbol is skipped whole
    }
    return counts;
}

// Sets every free text of the element and its children (annotations, names, load texts, the
// position's description) to `text`; how many it set.
int SetFreeTexts(ZVHANDLE element, const std::string& text) {
    int set = 0;
    std::vector<std::string> names;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
        names.push_back(ZVDOM_GetAttrNameByHandle(a));
    const bool inAnnotations = ZVDOM_GetElementName(element) == "annotations";
    for (const std::string& name : names) {
        if (inAnnotations || name.rfind("annotation_", 0) == 0 || name == "freeText" || name == "posDesc" ||
            name == "Name" || name == "Text") {
            ZVDOM_SetString(element, name, text);
            ++set;
        }
    }
    for (ZVHANDLE child = ZVDOM_GetFirstChild(element); child; child = ZVDOM_GetNextChild(child))
        set += SetFreeTexts(child, text);
    return set;
}

// The sample calculated with its design code and annex switched; its document as written (RTF).
struct SSwitchedDocument {
    std::string rtf;
    std::string text;  // as read back
};

// A wall's `ultimateDeformation` false switches its deformation check in the ultimate limit
// state off.
SSwitchedDocument CalculatedUnder(const TempDir& dir, const std::string& sample, int norm, int nad,
                                  bool ultimateDeformation = true) {
    const std::string position = dir / (sample + ".zvx");
    std::filesystem::copy_file(SourcePath("examples/" + sample + ".zvx"), position,
                               std::filesystem::copy_options::overwrite_existing);
    const ZVHANDLE doc = ZVDOM_OpenDoc(position);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVDOM_SetInt(input, "Norm", norm);
    ZVDOM_SetInt(input, "NAD", nad);
    if (!ultimateDeformation) ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "RTF"), "VerT", 0);
    ZVDOM_SaveDocAs(doc, position);
    ZVDOM_CloseDoc(doc);
    const SSampleDocument calculated = Calculated(dir, sample, false);
    return {SampleFileText(dir / (sample + ".rtf")), calculated.text};
}

}  // namespace

// A check's value in zevhost's report is its largest over every load case, not the value it has in
// the governing load case: a shear that no governing case loads is reported by the case that does
// (the splice plate's and slotted plate's beam shear, the step joint's τ).
TEST(SampleDocuments, HostGivesEachCheckItsLargestStoredValueOverTheLoadCases) {
    int fromAnotherCase = 0;
    for (const char* sample : kNativeSamples) {
        SCOPED_TRACE(sample);
        Sample(sample);
        const SPosition position(SamplePath(sample));
        const SCalcReport report = ReadCalcReport(position.doc);
        const ZVHANDLE root = ZVDOM_GetRootElement(position.doc);
        int compared = 0;
        for (const SUtilisation& u : report.utilisations) {
            const std::vector<double> stored = StoredValues(root, u.key);
            if (stored.empty()) continue;
            SCOPED_TRACE(u.key);
            ++compared;
            const double largest = *std::max_element(stored.begin(), stored.end());
            EXPECT_NEAR(u.value, largest, 1e-9);
            // the governing set "LF_0" of a connection holds the governing case's own value
            const ZVHANDLE governing = ZVDOM_FindFirstChild(position.Result(), "LF_0");
            if (governing != 0 && u.key.find('/') == std::string::npos &&
                ZVDOM_DoesAttributeExist(governing, u.key) &&
                ZVDOM_GetDouble(governing, u.key) < largest - 1e-6)
                ++fromAnotherCase;
            if (const ZVHANDLE erg = ZVDOM_FindFirstChild(governing, "Erg_0");
                erg != 0 && u.key.rfind("Erg_*/", 0) == 0 &&
                ZVDOM_GetDouble(erg, u.key.substr(6)) < largest - 1e-6)
                ++fromAnotherCase;
        }
        EXPECT_GT(compared, 0);
    }
    // the samples hold checks whose largest value lies outside the governing load case
    EXPECT_GE(fromAnotherCase, 3);
}

namespace {

// The value of the row `label` of the table after the paragraph `heading`; NaN without one.
double TableValueAfter(const std::vector<std::string>& lines, const std::string& heading,
                       const std::string& label) {
    const std::size_t at = LineStarting(lines, heading);
    if (at >= lines.size()) return std::nan("");
    const std::vector<std::string> rest(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
    return RowValue(rest, label);
}

}  // namespace

// Each bar of a document's utilisation chart gives its checks' value as zevhost reports it (the
// largest over the load cases) and as the document's table prints it; a summary chart shows the
// governing value among its bars. The dowel circle, the roof and the glued-in rods print no chart:
// their preview's chart is checked in both modes by `PreviewCharts`.
TEST(SampleDocuments, ChartsGiveTheValuesOfTheHostAndOfTheTables) {
    struct Bar {
        const char* title;
        int nth;  // the chart of that title, counted from 0
        const char* label;
        std::vector<std::string> keys;  // the host's checks the bar shows, the largest of them
        const char* heading = nullptr;  // the table that prints the bar's value, and its row
        const char* row = nullptr;
        double printed = 0;  // the table's rounding
    };
    struct Case {
        const char* sample;
        bool summary;  // a chart of every check, where the governing one must stand
        std::vector<Bar> bars;
        bool designedToo = false;  // checked again with the sample's connection designed
    };
    const char* const largest = "Größte Auslastung je Nachweis über alle Lastfälle:";
    const Case cases[] = {
        {"hanger_h1",
         false,
         {{"Auslastung", 0, "Sigma", {"relSigma3"}, nullptr, nullptr, 0},
          {"Auslastung", 0, "Tau", {"relSchub3"}, nullptr, nullptr, 0},
          {"Auslastung", 1, "Sigma", {"relSigma4"}, nullptr, nullptr, 0}}},
        {"lap_joint_h2",
         true,
         {{"Auslastungen", 0, "Verb.", {"Erg_*/relF", "Erg_*/relZug", "Erg_*/relKomb", "Erg_*/relPressung"}},
          {"Auslastungen", 0, "Sigma", {"Erg_*/rel_Sigma0", "Erg_*/rel_Sigma1"}},
          {"Auslastungen", 0, "Tau", {"Erg_*/relQ_A", "Erg_*/rel_Schub0"}},
          {"Auslastungen", 0, "Querz.", {"relTd"}},
          {"Auslastungen", 0, "Verst.", {"rel_tefd", "rel_st0d"}}},
         true},
        {"splice_plate_h4",
         true,
         {{"Balken", 0, "Sigma", {"Erg_*/rel_Sigma0"}, largest, "Balken, Normalspannung:", 0.0005},
          {"Balken", 0, "Tau", {"Erg_*/rel_Schub0"}, largest, "Balken, Schub:", 0.0005},
          {"Laschen", 0, "Sigma", {"Erg_*/rel_Sigma1"}, largest, "Laschen, Normalspannung:", 0.0005},
          {"Laschen", 0, "Tau", {"Erg_*/rel_Schub1"}, largest, "Laschen, Schub:", 0.0005},
          {"Stabdübel", 0, "rel.F", {"Erg_*/relF"}, largest, "Verbindungsmittel:", 0.0005}}},
        {"slotted_plate_h5",
         true,
         {{"Balken", 0, "Sigma", {"Erg_*/rel_Sigma0"}, largest, "Holz, Normalspannung:", 0.0005},
          {"Balken", 0, "Tau", {"Erg_*/rel_Schub0"}, largest, "Holz, Schub:", 0.0005},
          {"Blech", 0, "Sigma", {"Erg_*/rel_Sigma1"}, largest, "Blech, Normalspannung:", 0.0005},
          {"Blech", 0, "Tau", {"Erg_*/rel_Schub1"}, largest, "Blech, Schub:", 0.0005},
          {"Stabdübel", 0, "rel.F", {"Erg_*/relF"}, largest, "Verbindungsmittel:", 0.0005}},
         true},
        {"step_joint_h6",
         true,
         {{"Auslastungen", 0, "tv", {"relN1"}},
          {"Auslastungen",
           0,
           "Sigma",
           {"relSigmaNM"},
           "Nachweis des eingeschnittenen Holzes:",
           "vorh\xC2\xA0rels",  // a symbol is one word
           0.005},
          {"Auslastungen",
           0,
           "Tau",
           {"relTau"},
           "Nachweis des eingeschnittenen Holzes:",
           "vorh\xC2\xA0relt",
           0.005}},
         true},
        {"beam_support_h7",
         true,
         {{"Auslastungen",
           0,
           "Anschl.",
           {"Formteil/rRd0", "Formteil/rRd1", "Formteil/rRd2", "Formteil/rRdv"}},
          {"Auslastungen", 0, "Querz. HT", {"Querzug/rel_R90d_H"}}}},
        {"beam_support_notch_h7",
         true,
         {{"Auslastungen", 0, "Schub", {"rTd"}}, {"Auslastungen", 0, "Querpr.", {"rsc90d"}}}},
        {"composite_q1",
         true,
         {{"Auslastung", 0, "Vz", {"rTauy"}}, {"Auslastung", 0, "Verb.", {"t/Rdm", "t3/Rdm3"}}}},
        {"composite_q2",
         true,
         {{"Auslastung", 0, "Vz", {"rTauy"}},
          {"Auslastung", 0, "Vy", {"rTauz"}},
          {"Auslastung", 0, "Verb.", {"t/Rdm", "t3/Rdm3"}}}},
        {"wall_panel",
         true,
         {{"Ergebnisse für die Rippen", 0, "Pressung Randr.", {"v07"}},
          {"Ergebnisse für die Rippen", 0, "Pressung Mittelr.", {"v09"}},
          {"Ergebnisse für die Rippen", 0, "Zug", {"v16"}},
          {"Ergebnisse für die Beplankungen", 0, "1 - hor.", {"v54"}},
          {"Ergebnisse für die Beplankungen", 0, "1 - vert.", {"v56"}},
          {"Ergebnisse für die Beplankungen", 0, "1 - Komb.", {"v93"}},
          {"Ergebnisse für die Beplankungen", 0, "2 - Komb.", {"v94"}},
          {"Ergebnisse für die Beplankungen", 0, "1 - Verb.", {"v67"}},
          {"Ergebnisse für die Beplankungen", 0, "2 - Verb.", {"v68"}}}},
    };
    for (const Case& c : cases)
        for (const bool design : {false, true}) {
            if (design && !c.designedToo) continue;
            SCOPED_TRACE(std::string(c.sample) + (design ? " (designed)" : ""));
            const SSampleDocument& d = design ? DesignedSample(c.sample) : Sample(c.sample);
            const std::vector<std::string> lines = Lines(d.text);
            const SPosition position(design ? DesignedSamplePath(c.sample) : SamplePath(c.sample));
            const SCalcReport report = ReadCalcReport(position.doc);
            for (const Bar& b : c.bars) {
                SCOPED_TRACE(std::string(b.title) + " / " + b.label);
                const SChart* chart = nullptr;
                int seen = 0;
                for (const SChart& k : d.charts)
                    if (k.title == b.title && seen++ == b.nth) chart = &k;
                ASSERT_NE(chart, nullptr);
                const auto bar = std::find_if(chart->bars.begin(), chart->bars.end(),
                                              [&](const auto& v) { return v.first == b.label; });
                ASSERT_NE(bar, chart->bars.end());
                double host = -HUGE_VAL;
                for (const SUtilisation& u : report.utilisations)
                    if (std::find(b.keys.begin(), b.keys.end(), u.key) != b.keys.end())
                        host = std::max(host, u.value);
                ASSERT_GT(host, -HUGE_VAL) << "no such check in the host's report";
                EXPECT_NEAR(bar->second, host, 0.0005);
                if (b.heading) {
                    EXPECT_NEAR(TableValueAfter(lines, b.heading, b.row), bar->second, b.printed);
                }
            }
            if (c.summary) {
                bool shown = false;
                for (const SChart& k : d.charts)
                    for (const auto& [label, value] : k.bars)
                        shown = shown || std::fabs(value - d.governing) < 0.0005;
                EXPECT_TRUE(shown) << "the governing " << d.governing << " is no bar of the charts";
            }
        }
}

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

// The wall samples without the deformation check in the ultimate limit state state the
// conditions their walls keep with the clause of the code they are calculated to: 8.7.5(8) of
// DIN 1052, 9.2.4.2(1) and (2) of EN 1995-1-1 with or without the German annex.
TEST(SampleDocuments, WallsCiteTheClauseOfTheirCodeForAnUnverifiedDeformation) {
    struct Case {
        const char* sample;
        int norm, nad;
        const char* lead;
    };
    const char* const din =
        "Da der Verformungsnachweis nach 8.7.5(8) nicht geführt wird, gelten die folgenden Bedingungen:";
    const char* const en =
        "Da der Verformungsnachweis nicht geführt wird, gelten die folgenden Bedingungen nach 9.2.4.2(1) und "
        "(2):";
    const Case cases[] = {{"wall_panel", 1, 0, din}, {"wall_panel", 2, 0, en}, {"wall_panel", 2, 1, en},
                          {"storey_t2", 1, 0, din},  {"storey_t2", 2, 0, en},  {"storey_t2", 2, 1, en}};
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%s Norm %d NAD %d", c.sample, c.norm, c.nad));
        const SSwitchedDocument d = CalculatedUnder(dir, c.sample, c.norm, c.nad, false);
        const std::vector<std::string> lines = Lines(d.text);
        const auto lead = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("Da der Verformungsnachweis", 0) == 0;
        });
        ASSERT_NE(lead, lines.end());
        EXPECT_EQ(*lead, c.lead);
        ASSERT_LT(lead + 2, lines.end());
        EXPECT_EQ(lead[1].rfind("1. Die Breite der Platten muss mindestens ", 0), 0u) << lead[1];
        EXPECT_EQ(d.text.find("8.7.5") != std::string::npos, c.norm == 1);
    }
}

// The storey's 70 % rule of the sheathing: the value the verdict names is printed with its
// combination and both shares, max(share) / 0,70 joins, and each share of the table that its
// combination carries alone (no horizontal part) is marked as exempt from the rule.
TEST(SampleDocuments, StoreyPrintsTheSeventyPercentRuleWithItsCombinationAndShares) {
    const SSampleDocument& d = Sample("storey_t2");
    const std::vector<std::string> lines = Lines(d.text);
    const SPosition position(SamplePath("storey_t2"));
    std::size_t rule = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("maßgebend Kombination") != std::string::npos) rule = i;
    ASSERT_LT(rule + 1, lines.size());
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(lines[rule], m,
                          std::regex("Wand ([0-9]+), Beplankung ([12]), maßgebend Kombination ([0-9]+): "
                                     "srel,v,0,d = ([0-9.]+), srel,v,90,d = ([0-9.]+)")))
        << lines[rule];
    const int wall = std::stoi(m[1]), side = std::stoi(m[2]), combination = std::stoi(m[3]);
    const double horizontal = std::stod(m[4]), vertical = std::stod(m[5]);
    const ZVHANDLE w = ZVDOM_FindFirstChild(position.Result(), Format("W_%d", wall));
    ASSERT_NE(w, 0u);
    EXPECT_EQ(combination, ZVDOM_GetInt(w, side == 1 ? "v99" : "v100") + 1);
    const ZVHANDLE set = ZVDOM_FindFirstChild(w, Format("LK_%d", combination - 1));
    ASSERT_NE(set, 0u);
    EXPECT_NEAR(horizontal, ZVDOM_GetDouble(set, side == 1 ? "v54" : "v55"), 0.0005);
    EXPECT_NEAR(vertical, ZVDOM_GetDouble(set, side == 1 ? "v56" : "v57"), 0.0005);
    std::smatch c;
    ASSERT_TRUE(std::regex_search(
        lines[rule + 1], c, std::regex(R"(srel,v,komb,d = max\(([0-9.]+); ([0-9.]+)\) / 0,70 = ([0-9.]+))")))
        << lines[rule + 1];
    EXPECT_EQ(c[1].str(), m[4].str());
    EXPECT_EQ(c[2].str(), m[5].str());
    const double combined = std::stod(c[3]);
    // the shares are printed to 0.001: divided by 0.70 that is 0.0007, and 0.0005 for the result
    EXPECT_NEAR(combined, std::max(horizontal, vertical) / 0.7, 0.0013);
    // the verdict rests on it
    EXPECT_NEAR(combined, d.governing, 0.0005);
    // the table: per wall both sheathings, the value that decides with its limit: the rule's
    // greater share of the combination its utilisation comes from against 0.70, or a share its
    // combination carries alone (marked) against 1.00, whichever uses more of its limit
    const std::size_t table =
        LineStarting(lines, "Der Nachweis ist eingehalten, wenn die größere Auslastung");
    ASSERT_LT(table + 3, lines.size());
    int marked = 0, walls = 0;
    bool governingShown = false;
    for (std::size_t i = table + 4; i + 2 < rule && std::regex_match(lines[i], std::regex("[0-9]+"));
         i += 3) {
        ++walls;
        const ZVHANDLE wi = ZVDOM_FindFirstChild(position.Result(), Format("W_%s", lines[i].c_str()));
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(lines[i] + "/" + std::to_string(k));
            const std::string cell = lines[i + static_cast<std::size_t>(k)];
            const auto share = [&](const char* decisive, const char* key) {
                return ZVDOM_GetDouble(
                    ZVDOM_FindFirstChild(wi, Format("LK_%d", static_cast<int>(ZVDOM_GetInt(wi, decisive)))),
                    key);
            };
            const double h = share(k == 1 ? "v79" : "v81", k == 1 ? "v54" : "v55");
            const double v = share(k == 1 ? "v80" : "v82", k == 1 ? "v56" : "v57");
            const bool verticalAlone = v > h && share(k == 1 ? "v80" : "v82", k == 1 ? "v54" : "v55") == 0;
            const char* ruleKey = k == 1 ? "v99" : "v100";
            const double ruleRatio = share(ruleKey, k == 1 ? "v93" : "v94");
            const double ruleShare =
                std::max(share(ruleKey, k == 1 ? "v54" : "v55"), share(ruleKey, k == 1 ? "v56" : "v57"));
            const double alone = std::max(h, v), aloneLimit = verticalAlone ? 1.0 : 0.7;
            const bool ruleDecides = ruleRatio > 0 && !(alone / aloneLimit > ruleShare / 0.7);
            const std::string expected =
                ruleDecides ? Format("%.3lf / 0.70", ruleShare)
                            : Format("%.3lf / %.2lf", alone, aloneLimit) + (verticalAlone ? " *" : "");
            EXPECT_EQ(cell, expected);
            marked += !ruleDecides && verticalAlone ? 1 : 0;
            // the printed value over its printed limit gives the utilisation the verdict names
            if (ruleDecides && std::fabs(ruleRatio - d.governing) < 0.0005) {
                governingShown = true;
                EXPECT_NEAR(std::atof(cell.c_str()) / 0.7, d.governing, 0.0013);
            }
        }
    }
    EXPECT_GT(walls, 1);
    EXPECT_TRUE(governingShown);
    // the limits are named under the table
    EXPECT_NE(LineStarting(lines, "Bepl.1, Bepl.2: maßgebende Auslastung / Grenze"), lines.size());
    if (marked > 0) {
        EXPECT_NE(LineStarting(lines, "* nur vertikale Beanspruchung"), lines.size());
    }
}
// Every free text of every sample set to RTF that would embed an object, fetch a picture or
// start a document of its own: the document prints it as typed and carries no more of those
// control words than the sample's own document.
TEST(SampleDocuments, FreeTextsArePrintedAsTextOnly) {
    const std::string smuggled =
        "{\\object\\objemb{\\*\\objdata 0102}} "
        "{\\field{\\*\\fldinst INCLUDEPICTURE \"http://example.invalid/x.png\"}{\\fldrslt Bild}} "
        "{\\rtf1\\ansi Ende}}}\\par";
    const char* const samples[] = {
        "hanger_h1",      "lap_joint_h2",    "dowel_circle_h3",       "splice_plate_h4", "slotted_plate_h5",
        "step_joint_h6",  "beam_support_h7", "beam_support_notch_h7", "roof_h8",         "compression_h9",
        "glued_rods_h10", "composite_q1",    "composite_q2",          "wall_panel",      "storey_t2"};
    for (const char* sample : samples) {
        SCOPED_TRACE(sample);
        const TempDir plain, hostile;
        Calculated(plain, sample);
        const std::vector<int> own =
            SmuggledWordCounts(SampleFileText(plain / (std::string(sample) + ".rtf")));

        const std::string position = hostile / (std::string(sample) + ".zvx");
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/" + std::string(sample) + ".zvx"));
        ASSERT_NE(doc, 0);
        EXPECT_GT(SetFreeTexts(ZVDOM_GetRootElement(doc), smuggled), 0);
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, position));
        ZVDOM_CloseDoc(doc);
        const std::string command =
            "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" + hostile.path() +
            "' '" + ImagePath("prog/zevhost") + "' calc '" + position + "' >'" + (hostile / "zevhost.out") +
            "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << SampleFileText(hostile / "zevhost.out");
        const std::string rtf = SampleFileText(hostile / (std::string(sample) + ".rtf"));
        EXPECT_EQ(SmuggledWordCounts(rtf), own);
        const RichDocument read = ReadRtf(rtf);
        EXPECT_TRUE(read.balanced);
        EXPECT_NE(read.PlainText().find(smuggled), std::string::npos);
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

namespace {

// Every node of the sample space-frame model that fits a type, imported as a position into dir.
void ImportFrameModel(const TempDir& dir) {
    const std::string model = dir / "frame_import.pem";
    std::filesystem::copy_file(SourcePath("examples/frame_import.pem"), model,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string command = "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" +
                                dir.path() + "' '" + ImagePath("prog/zevhost") + "' import '" + model +
                                "' --all --results 0 --load 0 >'" + (dir / "import.out") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "import.out");
}

}  // namespace

// A position imported from a space-frame model names the model and the node.
TEST(SampleDocuments, ImportedPositionsNameTheirModelAndNode) {
    const TempDir dir;
    ImportFrameModel(dir);
    if (HasFatalFailure()) return;
    EXPECT_NE(Calculated(dir, "frame_import_ZARN_KN72", false)
                  .text.find("Eingabe übernommen aus dem Stabwerksmodell frame_import, Knoten 72."),
              std::string::npos);
}

// The imported frame corner's shear stresses are small: printed as precisely as their
// utilisations, the two still join (rel = τ_d / f_v,d).
TEST(SampleDocuments, ImportedDowelCircleShearStressesJoinTheirUtilisations) {
    const TempDir dir;
    ImportFrameModel(dir);
    if (HasFatalFailure()) return;
    const SSampleDocument d = Calculated(dir, "frame_import_ZARN_KN22", false);
    const SPosition position(dir / "frame_import_ZARN_KN22.zvx");
    const ZVHANDLE first = ZVDOM_FindFirstChild(position.Set(0), "Erg_0");
    ASSERT_NE(first, 0u);
    ASSERT_LT(ZVDOM_GetDouble(first, "Schub0"), 0.1);  // a stress that 0.01 would not give
    ShearChecksJoin(d.text, first);
}

// A checker rebuilds each printed ratio from the force (or stress) and the resistance (or
// strength) printed beside it, within the printed rounding, in every table of every sample,
// converted and imported document that prints the three: the factors the ratio applies (n_ef,
// k_v, k_c,90, two connectors to a location, the n of a most loaded fastener) are printed beside
// them or in the line under the table that says so.
namespace {

// A printed number and half a unit of its last printed digit: what rounding may have moved it
// by. A whole number (a count) is taken as exact; "57.1%" is 0.571.
struct SPrinted {
    double value = std::nan("");
    double half = 0;
};

SPrinted Printed(const std::string& text) {
    static const std::regex number("-?[0-9]+(\\.([0-9]+))?");
    std::smatch m;
    if (!std::regex_search(text, m, number)) return {};
    const int decimals = static_cast<int>(m[2].length());
    SPrinted p{std::stod(m[0]), decimals == 0 ? 0.0 : 0.5 * std::pow(10.0, -decimals)};
    if (m.suffix().str().rfind("%", 0) == 0) {
        p.value /= 100;
        p.half /= 100;
    }
    return p;
}

struct SRatioRow {
    std::string where;
    std::vector<SPrinted> force;       // the factors of the force the ratio takes
    std::vector<SPrinted> resistance;  // the factors of the resistance
    SPrinted ratio;
};

using RatioRows = std::vector<SRatioRow> (*)(const std::vector<std::string>&);

bool IsNumber(const std::string& cell) {
    char* end = nullptr;
    std::strtod(cell.c_str(), &end);
    return end != cell.c_str() && *end == '\0';
}

// The dowel table's rows: number, Fd, two angles, (F_v,Rk,) Rd and rel. Fd; split rings stand two to a
// location where the line under the table says so.
std::vector<SRatioRow> DowelRows(const std::vector<std::string>& lines) {
    std::vector<SRatioRow> rows;
    std::size_t at = LineStarting(lines, "Düb.");
    if (at == lines.size()) return rows;
    const bool twoPerLocation =
        LineStarting(lines, "Fd ist die Kraft je Dübelort (zwei Dübel") < lines.size();
    // a table that prints F_v,Rk beside R_d has seven columns
    const std::size_t columns = at + 4 < lines.size() && lines[at + 4] == "Fv,Rk" ? 7 : 6;
    for (at += columns; at + columns - 1 < lines.size() && lines[at] == std::to_string(rows.size() + 1);
         at += columns) {
        SRatioRow r{"dowel " + lines[at],
                    {Printed(lines[at + 1])},
                    {Printed(lines[at + columns - 2])},
                    Printed(lines[at + columns - 1])};
        if (twoPerLocation) r.resistance.push_back({2, 0});
        rows.push_back(r);
    }
    return rows;
}

// The fastener tables "d, eff n, Rd, rel. Fd": the force F_d printed above the table, taken by
// the ratio as F_d / (n_ef R_d), or, where the line under the table says the most loaded
// fastener is checked, as F_d n / (n_ef R_d) with that line's n (and its other numbers those of
// the table).
std::vector<SRatioRow> FastenerRows(const std::vector<std::string>& lines) {
    std::vector<SRatioRow> rows;
    static const std::regex single(
        R"(rel\. F = Fd · n / \(nef · Rd\) = ([-0-9.]+) · ([0-9]+) / \(([0-9.]+) · ([0-9.]+)\) = ([0-9.]+)$)");
    for (std::size_t header = 0; header + 2 < lines.size(); ++header) {
        // the collar beam's table prints F_d,max in its first row and R_d,max under it
        const bool collar = lines[header + 1] == "Fd,max";
        if (lines[header] != "eff n" || (lines[header + 1] != "Rd" && !collar)) continue;
        std::string force;
        for (std::size_t k = header; k-- > 1 && force.empty();)
            if (lines[k] == "=" && (lines[k - 1] == "Fd" || lines[k - 1].rfind("vorh. F", 0) == 0))
                force = lines[k + 1];
        std::size_t at = header + 2;
        while (at + 3 < lines.size() &&
               !(!lines[at].empty() && !IsNumber(lines[at]) && IsNumber(lines[at + 1]) &&
                 IsNumber(lines[at + 2]) && std::regex_match(lines[at + 3], std::regex("[0-9]+\\.[0-9]{3}"))))
            ++at;
        if (collar && at + 12 < lines.size()) force = lines[at + 2];
        if (at + 3 >= lines.size() || force.empty()) continue;
        SRatioRow r{"fasteners " + lines[at],
                    {Printed(force)},
                    {Printed(lines[at + 1]), Printed(lines[collar ? at + 12 : at + 2])},
                    Printed(lines[at + 3])};
        for (std::size_t k = at + 4; k < lines.size() && k < at + 30 && lines[k] != "eff n"; ++k) {
            std::smatch m;
            if (!std::regex_search(lines[k], m, single)) continue;
            EXPECT_EQ(m[1].str(), force) << lines[k];
            EXPECT_EQ(m[3].str(), lines[at + 1]) << lines[k];
            EXPECT_EQ(m[4].str(), lines[collar ? at + 12 : at + 2]) << lines[k];
            EXPECT_EQ(m[5].str(), lines[at + 3]) << lines[k];
            r.force.push_back({std::stod(m[2]), 0});
            break;
        }
        rows.push_back(r);
    }
    return rows;
}

// The formed parts' tables "Rtg., Fd, Rk, Rd, rel. Rd, KLED".
std::vector<SRatioRow> FormedPartRows(const std::vector<std::string>& lines) {
    std::vector<SRatioRow> rows;
    for (std::size_t at = 0; at + 6 < lines.size(); ++at) {
        if (lines[at] != "Rtg." || lines[at + 4] != "rel. Rd") continue;
        for (std::size_t k = at + 6;
             k + 5 < lines.size() && std::regex_match(lines[k], std::regex("[FHM][0-9]+")); k += 6)
            rows.push_back({"formed part " + lines[k],
                            {Printed(lines[k + 1])},
                            {Printed(lines[k + 3])},
                            Printed(lines[k + 4])});
    }
    return rows;
}

// The composite sections' fastener row "t_d, n, R_d, R_rel,d" (t_d and R_d per metre).
std::vector<SRatioRow> CompositeFastenerRows(const std::vector<std::string>& lines) {
    const std::size_t at = LineStarting(lines, "Nachweis der Verbindungsmittel");
    if (at + 12 >= lines.size() || lines[at + 4] != "Rrel,d") return {};
    return {{"fasteners per metre",
             {Printed(lines[at + 9])},
             {Printed(lines[at + 11])},
             Printed(lines[at + 12])}};
}

// The walls' rows of a flow or force, its resistance of the same unit and their ratio side by
// side: the sheathings' s_v,d, f_v,d, s_rel and the fasteners' S_d, R_d, S_rel.
std::vector<SRatioRow> WallRows(const std::vector<std::string>& lines) {
    std::vector<SRatioRow> rows;
    static const std::regex valued("-?[0-9.]+ (N/m|kN)");
    // the storey's table of rib resistances holds no ratio: its λ_rel,c follows the last resistance
    bool resistances = false;
    for (std::size_t at = 0; at + 2 < lines.size(); ++at) {
        if (lines[at].rfind("Beanspruchbarkeiten der", 0) == 0)
            resistances = lines[at] == "Beanspruchbarkeiten der Rippen:";
        if (resistances) continue;
        std::smatch a, b;
        if (std::regex_match(lines[at], a, valued) && std::regex_match(lines[at + 1], b, valued) &&
            a[1] == b[1] && std::regex_match(lines[at + 2], std::regex("[0-9]+\\.[0-9]{3}")))
            rows.push_back({"line " + std::to_string(at),
                            {Printed(lines[at])},
                            {Printed(lines[at + 1])},
                            Printed(lines[at + 2])});
    }
    return rows;
}

// The ribs' compression perpendicular to the grain: R_c,90,d and N_rel,c,90 of the rib that
// governs, printed beside the N_d of the compression and bending check; where that is not the
// rib's force, the line under the table gives it ("Wand 4: N_rel,c,90 = N_c,90,d / R_c,90,d = ...").
std::vector<SRatioRow> RibCompressionRows(const std::vector<std::string>& lines) {
    std::vector<SRatioRow> rows;
    static const std::regex resistance("([0-9.]+) kN");
    for (std::size_t at = 5; at + 3 < lines.size(); ++at) {
        if (!std::regex_search(lines[at + 1], std::regex("^(R|M),\xC2\xA0kmod\xC2\xA0=\xC2\xA0"))) continue;
        // the cell's last line, γ_M of that combination, stands between k_mod and the ratio
        if (!std::regex_search(lines[at + 2], std::regex("M\xC2\xA0=\xC2\xA0[0-9.]+$"))) {
            ADD_FAILURE() << "no γ_M under " << lines[at + 1];
            continue;
        }
        const std::string& ratio = lines[at + 3];
        std::smatch m;
        if (!std::regex_match(lines[at], m, resistance) || lines[at - 2].find(" kNm") == std::string::npos)
            continue;
        // the storey's rows begin with the wall's number
        const bool storey = std::regex_match(lines[at - 7], std::regex("[0-9]+"));
        const std::string lead = storey ? "Wand " + lines[at - 7] + ": " : "";
        SRatioRow r{lead + "ribs", {Printed(lines[at - 3])}, {Printed(lines[at])}, Printed(ratio)};
        r.force[0].value = std::fabs(r.force[0].value);
        static const std::regex line(
            R"(Nrel,c,90 = Nc,90,d / Rc,90,d = ([0-9.]+) kN / ([0-9.]+) kN = ([0-9.]+) )");
        for (const std::string& l : lines) {
            std::smatch n;
            if (l.rfind(lead + "Nrel,c,90 =", 0) != 0 || !std::regex_search(l, n, line)) continue;
            EXPECT_EQ(n[2].str(), m[1].str()) << l;
            EXPECT_EQ(n[3].str(), ratio) << l;
            r.force = {Printed(n[1])};
        }
        rows.push_back(r);
    }
    return rows;
}

// The value a locator names from line `from` on: a line "symbol = value", or a label or symbol
// cell followed by "=" and the value's cell, or by a cell "symbol = value".
SPrinted Named(const std::vector<std::string>& lines, std::size_t from, const std::string& locator) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].rfind(locator + " = ", 0) == 0) return Printed(lines[i].substr(locator.size() + 3));
        if (lines[i] != locator) continue;
        for (std::size_t k = i + 1; k < lines.size() && k <= i + 4; ++k) {
            if (lines[k] == "=" && k + 1 < lines.size()) return Printed(lines[k + 1]);
            const std::size_t eq = lines[k].find(" = ");
            if (eq != std::string::npos) return Printed(lines[k].substr(eq + 3));
        }
    }
    return {};
}

// A check printed as named values: after each line that starts with `section`, the force, the
// factors of the resistance and the ratio.
struct SNamedCheck {
    const char* section;
    const char* force;
    std::vector<const char*> resistance;
    const char* ratio;
};

std::vector<SRatioRow> NamedRows(const std::vector<std::string>& lines, const SNamedCheck& c) {
    std::vector<SRatioRow> rows;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].rfind(c.section, 0) != 0) continue;
        SRatioRow r{std::string(c.section) + " / " + c.ratio,
                    {Named(lines, at, c.force)},
                    {},
                    Named(lines, at, c.ratio)};
        // a section without this check (a beam support without a notch)
        if (std::isnan(r.force[0].value) && std::isnan(r.ratio.value)) continue;
        r.force[0].value = std::fabs(r.force[0].value);
        for (const char* factor : c.resistance) r.resistance.push_back(Named(lines, at, factor));
        rows.push_back(r);
    }
    return rows;
}

// The named checks of each type.
const std::map<std::string, std::vector<SNamedCheck>>& NamedChecks() {
    static const std::map<std::string, std::vector<SNamedCheck>> checks{
        {"H1",
         {{"Querschnitt je Bolzen:", "Zugkraft je Bolzen:", {"zul. Zugkraft je Bolzen:"}, "Auslastung:"},
          {"Schweißnahtfläche je Bolzen:", "Spannung:", {"Bemessungsfestigkeit der Naht:"}, "Auslastung:"},
          {"Insgesamt übertragbar:", "Vorhandene Zugkraft:", {"Insgesamt übertragbar:"}, "Auslastung:"},
          {"Zulässig je Passbolzen:",
           "Vorhandene Zugkraft:",
           {"Zulässig je Passbolzen:", "senkrecht zur Faser:"},
           "Auslastung:"}}},
        {"H2",
         {{"Nachweis der Verbindungsmittel auf Abscheren:", "Fd", {"neff", "Rd"}, "rel. Rd"},
          {"Nachweis der Spannung im Nettoquerschnitt:",
           "Schubspannung:",
           {"zul. Schubspannung:"},
           "Auslastung inf. Querkraft:"}}},
        {"H7",
         {{"Nachweis nach", "Schubspannung:", {"Faktor kv:", "zul. Schubspannung:"}, "Ausnutzung Schub:"}}},
        {"H8",
         {{"Pressung Sparren:", "sc,a,v,d", {"fc,a,v,d"}, "rel. sc,a,v,d"},
          {"Pressung Sparren:", "sc,a,h,d", {"fc,a,h,d"}, "rel. sc,a,h,d"},
          {"Pressung Pfette:", "sc,90,v,d", {"fc,90,v,d"}, "rel. sc,90,v,d"},
          {"Pressung Pfette:", "sc,90,h,d", {"fc,90,h,d"}, "rel. sc,90,h,d"},
          {"Querzug Pfette:", "Ft,90d", {"Rt,90d"}, "rel. Ft,90d"},
          {"Querzug Sparren:", "Ft,90d", {"Rt,90d"}, "rel. Ft,90d"},
          {"Einschnitt:", "sc,a,d", {"fc,a,d"}, "rel. sc,a,d"},
          {"Bolzen auf Zug:", "Vd", {"Rax,d"}, "rel. Rax,d"},
          {"Pressung U-Scheibe:", "sc,90,d", {"fc,90,d"}, "rel. sc,90,d"},
          {"Nachweis im Nettoquerschnitt der Knagge:", "td", {"fv,d"}, "rel. tv,d"},
          {"Nachweis des eingeschnittenen Sparrens:", "td", {"kv · fv,d"}, "rel. tv,d"}}},
        {"H9",
         {{"Nachweis der Querpressung der Schwelle:",
           "Vorh. Querdruckspannung:",
           {"Querdruckbeiwert:", "Zul. Querdruckspannung:"},
           "Auslastung Querdruck:"},
          {"Nachweis der Querpressung der Schwelle:",
           "Vorh. Druckspannung Stützenende:",
           {"Zul. Druckspannung:"},
           "Auslastung Druck Stützenende:"}}},
        {"H5",
         {{"Spannungen:", "sRand,v", {"sw,Rd"}, "rel. sRand,v"},
          {"Spannungen:", "sMitte,v", {"sw,Rd"}, "rel. sMitte,v"}}},
        {"H10",
         {{"Beanspruchungen des maßgebenden Stabes", "Nd", {"Rax,d"}, "Rrel,ax,d"},
          {"Beanspruchungen des maßgebenden Stabes", "VRes,d", {"Rla,d"}, "Rrel,la,d"}}},
    };
    return checks;
}

// The tables of each type.
const std::map<std::string, std::vector<RatioRows>>& TableChecks() {
    static const std::map<std::string, std::vector<RatioRows>> tables{{"H2", {FastenerRows}},
                                                                      {"H3", {DowelRows}},
                                                                      {"H4", {FastenerRows}},
                                                                      {"H5", {FastenerRows}},
                                                                      {"H7", {FormedPartRows}},
                                                                      {"H8", {FastenerRows, FormedPartRows}},
                                                                      {"H9", {FormedPartRows}},
                                                                      {"Q1", {CompositeFastenerRows}},
                                                                      {"Q2", {CompositeFastenerRows}},
                                                                      {"T1", {WallRows, RibCompressionRows}},
                                                                      {"T2", {WallRows, RibCompressionRows}}};
    return tables;
}

struct SNamedDocument {
    std::string name;
    std::string type;  // the position's "modulename"
    SSampleDocument document;
};

// The positions a run of zevhost wrote into `dir`: those whose names start with `prefix`.
std::vector<std::string> PositionsIn(const TempDir& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string file = e.path().filename().string();
        if (file.rfind(prefix, 0) == 0 && e.path().extension() == ".zvx")
            names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

SNamedDocument NamedDocument(const TempDir& dir, const std::string& name, const std::string& label) {
    SNamedDocument d{label, "", Calculated(dir, name, false)};
    const SPosition position(dir / (name + ".zvx"));
    d.type = ZVDOM_GetString(ZVDOM_GetRootElement(position.doc), "modulename");
    return d;
}

// The documents of the example space-frame model's positions, calculated once: imported as
// `./run.sh` does (`--results 0 --load 0`, one load case) and as docs/import.md's plain
// `import --all` (the governing extremes: every load case of the nodes it loads).
const std::vector<SNamedDocument>& ImportedDocuments() {
    static const TempDir one, all;
    static const std::vector<SNamedDocument> documents = [] {
        std::vector<SNamedDocument> d;
        ImportFrameModel(one);
        for (const std::string& name : PositionsIn(one, "frame_import_ZARN_KN"))
            d.push_back(NamedDocument(one, name, name + " (--results 0)"));
        const std::string model = all / "frame_import.pem";
        std::filesystem::copy_file(SourcePath("examples/frame_import.pem"), model);
        const std::string command =
            "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" + all.path() + "' '" +
            ImagePath("prog/zevhost") + "' import '" + model + "' --all >'" + (all / "import.out") + "' 2>&1";
        // nodes the governing extremes leave unloaded are not taken over: the run says so
        (void)std::system(command.c_str());
        for (const std::string& name : PositionsIn(all, "frame_import_ZARN_KN"))
            d.push_back(NamedDocument(all, name, name + " (--all)"));
        return d;
    }();
    return documents;
}

// Every sample's document, those of the positions converted from the roof, column and frame
// samples, the imported ones and some samples' connections designed.
std::vector<SNamedDocument> EveryPositionDocument(const TempDir& dir) {
    std::vector<SNamedDocument> documents;
    for (const char* sample : kNativeSamples) {
        const SSampleDocument& document = Sample(sample);
        const SPosition position(SamplePath(sample));
        documents.push_back(
            {sample, ZVDOM_GetString(ZVDOM_GetRootElement(position.doc), "modulename"), document});
    }
    documents.push_back({"roof_h8", "H8", Sample("roof_h8")});
    for (const char* source : {"roof_vozu", "column_kolb", "frame_dozo"}) {
        std::filesystem::copy_file(SourcePath("examples/" + std::string(source) + ".zvx"),
                                   dir / (std::string(source) + ".zvx"));
        const std::string command =
            "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" + dir.path() + "' '" +
            ImagePath("prog/zevhost") + "' convert '" + (dir / (std::string(source) + ".zvx")) + "' >'" +
            (dir / "convert.out") + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "convert.out");
    }
    for (const std::string& name : PositionsIn(dir, "")) {
        if (name == "roof_vozu" || name == "column_kolb" || name == "frame_dozo") continue;
        documents.push_back(NamedDocument(dir, name, name));
    }
    for (const SNamedDocument& d : ImportedDocuments()) documents.push_back(d);
    // and the fastener tables of designed connections
    for (const char* sample : {"lap_joint_h2", "dowel_circle_h3", "slotted_plate_h5"}) {
        const SSampleDocument& document = DesignedSample(sample);
        const SPosition position(DesignedSamplePath(sample));
        documents.push_back({std::string(sample) + " (designed)",
                             ZVDOM_GetString(ZVDOM_GetRootElement(position.doc), "modulename"), document});
    }
    return documents;
}

}  // namespace

TEST(SampleDocuments, PrintedRatiosAreTheQuotientsOfThePrintedValues) {
    const TempDir dir;
    std::map<std::string, int> rowsOfType;
    int documents = 0;
    for (const SNamedDocument& d : EveryPositionDocument(dir)) {
        SCOPED_TRACE(d.name + " (" + d.type + ")");
        ++documents;
        const std::vector<std::string> lines = Lines(d.document.text);
        std::vector<SRatioRow> rows;
        if (const auto tables = TableChecks().find(d.type); tables != TableChecks().end())
            for (const RatioRows table : tables->second)
                for (SRatioRow& r : table(lines)) rows.push_back(std::move(r));
        if (const auto named = NamedChecks().find(d.type); named != NamedChecks().end())
            for (const SNamedCheck& c : named->second)
                for (SRatioRow& r : NamedRows(lines, c)) rows.push_back(std::move(r));
        for (const SRatioRow& r : rows) {
            SCOPED_TRACE(r.where);
            double force = 1, resistance = 1, relative = 0;
            for (const SPrinted& f : r.force) {
                ASSERT_TRUE(std::isfinite(f.value)) << "a force not found";
                force *= f.value;
                relative += f.value != 0 ? f.half / std::fabs(f.value) : 0;
            }
            for (const SPrinted& f : r.resistance) {
                ASSERT_TRUE(std::isfinite(f.value) && f.value > 0) << "a resistance not found";
                resistance *= f.value;
                relative += f.half / f.value;
            }
            ASSERT_TRUE(std::isfinite(r.ratio.value)) << "the ratio not found";
            const double quotient = force / resistance;
            // a force printed as 0.00 may be up to its rounding
            const double zero =
                r.force.size() == 1 && r.force[0].value == 0 ? r.force[0].half / resistance : 0;
            EXPECT_NEAR(r.ratio.value, quotient, r.ratio.half + quotient * relative + zero + 1e-9)
                << "printed " << r.ratio.value << ", rebuilt " << quotient;
        }
        rowsOfType[d.type] += static_cast<int>(rows.size());
    }
    EXPECT_GE(documents, 15 + 3 + 12);
    // every type that prints such a table had its rows read
    for (const char* type : {"H1", "H2", "H3", "H4", "H5", "H7", "H8", "H9", "H10", "Q1", "Q2", "T1", "T2"})
        EXPECT_GT(rowsOfType[type], 0) << type;
}

// Every position imported from the example model, with one load case or with every one the
// governing extremes load, names the model and its node, calculates to a number and prints no
// "-0.00".
TEST(SampleDocuments, ImportedDocumentsNameTheirNodeAndPrintNoNegativeZero) {
    const std::regex node("frame_import_ZARN_KN([0-9]+) \\((--[a-z 0-9]+)\\)");
    std::map<std::string, int> imports;
    for (const SNamedDocument& d : ImportedDocuments()) {
        SCOPED_TRACE(d.name);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(d.name, m, node));
        ++imports[m[2]];
        EXPECT_NE(d.document.text.find("Eingabe übernommen aus dem Stabwerksmodell frame_import, Knoten " +
                                       m[1].str() + "."),
                  std::string::npos);
        EXPECT_TRUE(std::isfinite(d.document.governing));
        EXPECT_FALSE(std::regex_search(d.document.text, std::regex("-0\\.0+(?![0-9])")));
    }
    // the plain import takes the nodes the governing extremes load: the hanger and the step joint
    EXPECT_GE(imports["--results 0"], 10);
    EXPECT_GE(imports["--all"], 2);
}

// The step joint imported as docs/import.md does (every load case of the model) is designed over
// its two load cases (the strut's -12.4 and -14.4 kN): the sizes the document prints are those
// the larger force needs, and written back as a verification they verify both cases with the
// design's verdict.
TEST(SampleDocuments, ImportedStepJointPrintsTheSizeThatHoldsForEveryLoadCase) {
    const TempDir dir;
    const std::string model = dir / "frame_import.pem";
    std::filesystem::copy_file(SourcePath("examples/frame_import.pem"), model);
    const std::string command = "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" +
                                dir.path() + "' '" + ImagePath("prog/zevhost") + "' import '" + model +
                                "' --all >'" + (dir / "import.out") + "' 2>&1";
    // nodes the chosen results leave unloaded are not taken over: the step joint is
    (void)std::system(command.c_str());
    ASSERT_TRUE(std::filesystem::exists(dir / "frame_import_ZARN_KN32.zvx"))
        << SampleFileText(dir / "import.out");
    const SSampleDocument design = Calculated(dir, "frame_import_ZARN_KN32", false);
    EXPECT_NE(design.text.find("2.1 cm (bemessen)"), std::string::npos) << design.text;
    EXPECT_NE(design.text.find("7.4 cm (bemessen)"), std::string::npos) << design.text;
    EXPECT_EQ(design.text.find("1.8 cm (bemessen)"), std::string::npos) << design.text;
    ASSERT_LE(design.governing, 1.0);
    const std::string file = dir / "frame_import_ZARN_KN32.zvx";
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Nachweis", 1);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "strebe_0"), "tvv", 2.1);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "balken"), "lv", 7.4);
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
    const SSampleDocument verified = Calculated(dir, "frame_import_ZARN_KN32", false);
    EXPECT_LE(verified.governing, design.governing + 1e-9);
}

namespace {

// The rows of the tables the document writer wrote (the inserted variable sheet's are not its),
// each table its rows' "kept with the next row" marks: every cell's paragraph says "\keepn".
// Rows that follow each other with nothing between are one table, as a reader sets them.
std::vector<std::vector<bool>> WriterTablesKept(const std::string& rtf) {
    static const std::string kRow = "\\trowd\\trgaph57\\trleft0\\trkeep";
    std::vector<std::vector<bool>> tables;
    std::size_t previousEnd = std::string::npos;
    for (std::size_t at = rtf.find(kRow); at != std::string::npos; at = rtf.find(kRow, at + 1)) {
        const std::size_t end = rtf.find("\\row\n", at);
        if (end == std::string::npos) break;
        const std::string row = rtf.substr(at, end - at);
        const bool kept = row.find("{\\pard\\intbl\\keepn") != std::string::npos;
        EXPECT_TRUE(!kept || row.find("{\\pard\\intbl\\plain") == std::string::npos) << "a row kept in part";
        if (previousEnd == std::string::npos || at != previousEnd) tables.emplace_back();
        tables.back().push_back(kept);
        previousEnd = end + 5;
    }
    return tables;
}

// The documents of every sample and of a converted roof position.
std::vector<std::pair<std::string, std::string>> EveryDocument(const TempDir& dir) {
    std::vector<std::pair<std::string, std::string>> documents;
    for (const char* sample :
         {"beam_support_h7", "beam_support_notch_h7", "composite_q1", "composite_q2", "compression_h9",
          "dowel_circle_h3", "glued_rods_h10", "hanger_h1", "lap_joint_h2", "roof_h8", "slotted_plate_h5",
          "splice_plate_h4", "step_joint_h6", "storey_t2", "wall_panel"})
        documents.emplace_back(sample, Sample(sample).rtf);
    const std::string source = dir / "roof_vozu.zvx";
    std::filesystem::copy_file(SourcePath("examples/roof_vozu.zvx"), source);
    const std::string command = "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" +
                                dir.path() + "' '" + ImagePath("prog/zevhost") + "' convert '" + source +
                                "' >'" + (dir / "convert.out") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "convert.out");
    documents.emplace_back("roof_vozu_ZARN_H8", Calculated(dir, "roof_vozu_ZARN_H8", false).rtf);
    return documents;
}

}  // namespace

// Every cell of every table the documents print is set without a word broken inside and without
// a number's unit on a line of its own, at the writer's font metrics; no table leaves a single
// row alone at a page's top or bottom.
TEST(SampleDocuments, TablesReadWithoutBrokenWordsOrLoneRows) {
    const TempDir dir;
    std::vector<std::pair<std::string, std::string>> documents = EveryDocument(dir);
    for (const SNamedDocument& d : ImportedDocuments()) documents.emplace_back(d.name, d.document.rtf);
    for (const auto& [name, rtf] : documents) {
        SCOPED_TRACE(name);
        const RichDocument doc = ReadRtf(rtf);
        int cells = 0;
        for (const RichTable* table : doc.Tables()) {
            for (const RichRow& row : table->rows) {
                if (row.rowFormat.find("\\trgaph57") == std::string::npos) continue;  // not the writer's
                int left = 0;
                for (std::size_t c = 0; c < row.cells.size() && c < row.boundaries.size(); ++c) {
                    for (const RichParagraph& paragraph : row.cells[c].paragraphs)
                        EXPECT_EQ(cell_fit::Faults(doc, paragraph, row.boundaries[c] - left), "")
                            << "in the cell \"" << row.cells[c].Text() << "\"";
                    left = row.boundaries[c];
                    ++cells;
                }
            }
        }
        EXPECT_GT(cells, 10);
        const std::vector<std::vector<bool>> tables = WriterTablesKept(rtf);
        EXPECT_FALSE(tables.empty());
        for (const std::vector<bool>& kept : tables) {
            const std::size_t n = kept.size();
            EXPECT_FALSE(kept.back());  // the table's end lets the page go on
            if (n < 2) continue;
            EXPECT_TRUE(kept[0]) << n << " rows";
            EXPECT_TRUE(kept[n - 2]) << n << " rows";
        }
    }
}

// The ribs' compression perpendicular to the grain is verified against the rib that governs, in
// the combination it governs in: its resistance is printed with the rib and that combination's
// k_mod, and it is the resistance the table of resistances gives that rib, scaled from the table's
// k_mod (R_d = k_mod R_k / γ_M) — the panel's table in that very combination, the storey's in the
// combination of the ribs' resistances, which may have another k_mod.
TEST(SampleDocuments, RibsInCompressionNameTheRibAndTheKmodOfTheirResistance) {
    const std::string nbsp = "\xC2\xA0";
    const std::regex verified("([0-9]+\\.[0-9]{2}) kN\n(R|M)," + nbsp + "kmod" + nbsp + "=" + nbsp +
                              "([0-9]\\.[0-9]{2})\n");
    struct SRow {
        double edge = 0, middle = 0, kmod = 0;
    };
    const auto resistance = [](const SRow& table, const std::smatch& m) {
        const double printed = m[2] == "R" ? table.edge : table.middle;
        return printed * std::stod(m[3]) / table.kmod;
    };
    {
        SCOPED_TRACE("wall_panel");
        const std::string& text = Sample("wall_panel").text;
        const std::size_t table = text.find("Beanspruchbarkeit der Rippen infolge Querpressung");
        ASSERT_NE(table, std::string::npos);
        const std::regex row("\n(R|M)\n[0-9.]+\n[0-9.]+ cm²\n[0-9]+\n([0-9.]+) kN\n([0-9.]+)\n");
        SRow rows;
        auto it = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(table), text.end(), row);
        for (int k = 0; k < 2 && it != std::sregex_iterator(); ++k, ++it) {
            ((*it)[1] == "R" ? rows.edge : rows.middle) = std::stod((*it)[2]);
            rows.kmod = std::stod((*it)[3]);
        }
        ASSERT_GT(rows.kmod, 0);
        std::smatch m;
        const std::string rest = text.substr(text.find("Nachweise für die Rippen"));
        ASSERT_TRUE(std::regex_search(rest, m, verified));
        EXPECT_NEAR(std::stod(m[3]), rows.kmod, 1e-9);  // one combination
        EXPECT_NEAR(std::stod(m[1]), resistance(rows, m), 0.005);
    }
    SCOPED_TRACE("storey_t2");
    const std::string& text = Sample("storey_t2").text;
    const std::size_t table = text.find("Beanspruchbarkeiten der Rippen:");
    const std::size_t verification = text.find("Nachweise für die Rippen");
    ASSERT_LT(table, verification);
    const std::regex row(
        "\n([0-9]+)\n[0-9.]+ kN\n([0-9.]+) kN\n(?:[0-9.]+ kN|-)\n([0-9.]+) "
        "kN\n[0-9.]+\n[0-9.]+\n([0-9.]+)(?=\n)");
    std::vector<SRow> walls;
    for (auto it = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(table),
                                        text.begin() + static_cast<std::ptrdiff_t>(verification), row);
         it != std::sregex_iterator(); ++it)
        walls.push_back({std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    ASSERT_EQ(walls.size(), 6u);
    std::size_t wall = 0;
    bool otherKmod = false;
    for (auto it = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(verification), text.end(),
                                        verified);
         it != std::sregex_iterator() && wall < walls.size(); ++it, ++wall) {
        SCOPED_TRACE(Format("wall %d", static_cast<int>(wall + 1)));
        EXPECT_NEAR(std::stod((*it)[1]), resistance(walls[wall], *it), 0.01);
        otherKmod = otherKmod || std::fabs(std::stod((*it)[3]) - walls[wall].kmod) > 1e-9;
    }
    EXPECT_EQ(wall, walls.size());
    // the sample's walls 4 and 6 are governed by an edge rib in a combination of another k_mod
    EXPECT_TRUE(otherKmod);
}

// A checker rebuilds every printed resistance from the factors printed beside it, within their
// printed rounding: the formed parts' R_d from R_k, k_mod and γ_M, the roof anchor's net section
// strengths, the walls' c_i and f_v,0,d, the
// hanger's bearing strength f_c,90,d =
// k_c,90 k_mod f_c,90,k / γ_M, each "R = a · b / c = R" line (the lap joint's and the hanger's R_d = k_mod
// F_v,Rk / γ_M), the hanger's bolt in tension 0.9 f_ub A_s / γ_M2, each dowel's R_d from its F_v,Rk, the
// glued-in rods' R_ax,d = min(k_mod R_ax,k / γ_M; yield; thread), in every sample, converted and imported
// document of the type.
namespace {

struct SRebuilt {
    std::string where;
    SPrinted printed;
    double rebuilt = 0;
    double tolerance = 0;  // what the factors' rounding may have moved the rebuilt value by
};

SPrinted PrintedNumber(const std::string& text) {
    return Printed(text);
}

// a · b / c with the rounding of each factor carried
SRebuilt Quotient(const std::string& where, const SPrinted& r, const std::vector<SPrinted>& over,
                  const std::vector<SPrinted>& under) {
    double value = 1, relative = 0;
    for (const SPrinted& f : over) {
        value *= f.value;
        relative += f.value != 0 ? f.half / std::fabs(f.value) : 0;
    }
    for (const SPrinted& f : under) {
        value /= f.value;
        relative += f.half / f.value;
    }
    return {where, r, value, std::fabs(value) * relative};
}

// The hanger's bearing strength and the rows of its factors under it.
std::vector<SRebuilt> BearingStrengths(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex factors(R"(^kc,90 = ([0-9.]+), kmod = ([0-9.]+)$)");
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].rfind("fc,90,d = ", 0) != 0) continue;
        const SPrinted fd = PrintedNumber(lines[at].substr(10));
        std::size_t k = at + 1;
        while (k < lines.size() && k < at + 4 && lines[k].rfind("fc,90,k = ", 0) != 0) ++k;
        EXPECT_LT(k, at + 4) << "f_c,90,k not printed beside f_c,90,d";
        if (k >= at + 4 || k + 6 >= lines.size()) continue;
        const SPrinted fk = PrintedNumber(lines[k].substr(10));
        std::smatch m;
        std::size_t f = k + 1;
        while (f < lines.size() && f < k + 4 && !std::regex_match(lines[f], m, factors)) ++f;
        EXPECT_LT(f, k + 4) << "k_c,90 and k_mod not printed";
        if (f >= k + 4) continue;
        const SPrinted kc90 = PrintedNumber(m[1]), kmod = PrintedNumber(m[2]);
        std::size_t g = f + 1;
        while (g < lines.size() && g < f + 4 && lines[g].rfind("gM = ", 0) != 0) ++g;
        EXPECT_LT(g, f + 4) << "γ_M not printed";
        if (g >= f + 4) continue;
        rows.push_back(Quotient("f_c,90,d line " + std::to_string(at), fd, {kc90, kmod, fk},
                                {PrintedNumber(lines[g].substr(5))}));
    }
    return rows;
}

// Every line "<symbol> = <formula> = a · b / c = R …".
std::vector<SRebuilt> ProductQuotientLines(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex line(R"(= ([0-9.]+) · ([0-9.]+) / ([0-9.]+) = ([0-9.]+))");
    for (const std::string& l : lines) {
        std::smatch m;
        if (!std::regex_search(l, m, line)) continue;
        rows.push_back(Quotient(l, PrintedNumber(m[4]), {PrintedNumber(m[1]), PrintedNumber(m[2])},
                                {PrintedNumber(m[3])}));
    }
    return rows;
}

// The glued-in rods' R_ax,d = min(k_mod · R_ax,k / γ_M; yield[; thread]) = R, its k_mod, γ_M and
// R_ax,k printed in the line above, and R the R_ax,d of the governing rod's table.
std::vector<SRebuilt> WithdrawalMinimum(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex parts(
        R"(^kmod = ([0-9.]+), gM = ([0-9.]+), Rax,k = p · d · lad · fk1,k = ([0-9.]+) kN$)");
    static const std::regex minimum(
        R"(^Rax,d = min\(([0-9.]+) · ([0-9.]+) / ([0-9.]+); ([0-9.]+)(?:; ([0-9.]+))?\) = ([0-9.]+) kN$)");
    for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
        std::smatch p, m;
        if (!std::regex_match(lines[at], p, parts)) continue;
        EXPECT_TRUE(std::regex_match(lines[at + 1], m, minimum)) << lines[at + 1];
        if (m.empty()) continue;
        // the factors of the minimum are those printed above
        EXPECT_EQ(m[1].str(), p[1].str());
        EXPECT_EQ(m[2].str(), p[3].str());
        EXPECT_EQ(m[3].str(), p[2].str());
        const SRebuilt bond =
            Quotient("", {}, {PrintedNumber(m[1]), PrintedNumber(m[2])}, {PrintedNumber(m[3])});
        double smallest = bond.rebuilt, tolerance = bond.tolerance;
        for (int k : {4, 5}) {
            if (!m[k].matched) continue;
            const SPrinted s = PrintedNumber(m[k]);
            if (s.value < smallest) {
                smallest = s.value;
                tolerance = s.half;
            }
        }
        rows.push_back({"R_ax,d", PrintedNumber(m[6]), smallest, tolerance});
        // and it is the R_ax,d the table of the governing rod prints
        const double table = ValueOf(lines, at > 12 ? at - 12 : 0, "Rax,d");
        EXPECT_NEAR(table, PrintedNumber(m[6]).value, 1e-9);
    }
    return rows;
}

// The fastener tables' n_ef = n_ef,1 · n_ef,2 = a · b = c, c the table's "eff n".
std::vector<SRebuilt> EffectiveNumbers(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex line(
        R"(^nef = nef,1 · nef,2 = ([0-9.]+) · ([0-9.]+) = ([0-9.]+) \(aus n = [0-9]+ · [0-9]+\)$)");
    for (std::size_t at = 0; at < lines.size(); ++at) {
        std::smatch m;
        if (!std::regex_match(lines[at], m, line)) continue;
        rows.push_back(
            Quotient(lines[at], PrintedNumber(m[3]), {PrintedNumber(m[1]), PrintedNumber(m[2])}, {}));
        // the value the table prints
        bool inTable = false;
        for (std::size_t k = at; k-- > 0 && k + 40 > at && !inTable;) inTable = lines[k] == m[3].str();
        EXPECT_TRUE(inTable) << lines[at];
    }
    return rows;
}

// A bolt's tension resistance "R_ax,d = 0.9 f_ub A_s / γ_M2 = 0.9 · f_ub N/mm² · A_s mm² / γ_M2 = R kN".
std::vector<SRebuilt> BoltTensionLines(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex line(R"(= 0\.9 · ([0-9.]+) N/mm² · ([0-9.]+) mm² / ([0-9.]+) = ([0-9.]+) kN)");
    for (const std::string& l : lines) {
        std::smatch m;
        if (!std::regex_search(l, m, line)) continue;
        rows.push_back(Quotient(l, PrintedNumber(m[4]), {{0.9, 0}, PrintedNumber(m[1]), PrintedNumber(m[2])},
                                {PrintedNumber(m[3]), {1000, 0}}));
    }
    return rows;
}

// Each dowel's R_d = k_mod F_v,Rk / γ_M of every dowel table, F_v,Rk in the table beside R_d and
// k_mod and γ_M in the line under it.
std::vector<SRebuilt> DowelResistances(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex factors(R"(^Rd = kmod Fv,Rk / gM, kmod = ([0-9.]+), gM = ([0-9.]+); .*)");
    for (std::size_t at = 0; at + 6 < lines.size(); ++at) {
        if (lines[at] != "Düb.") continue;
        EXPECT_EQ(lines[at + 4], "Fv,Rk") << "line " << at << ": F_v,Rk not printed beside R_d";
        if (lines[at + 4] != "Fv,Rk") continue;
        std::size_t row = at + 7;
        std::vector<std::pair<SPrinted, SPrinted>> printed;  // F_v,Rk and R_d
        for (; row + 6 < lines.size() && lines[row] == std::to_string(printed.size() + 1); row += 7)
            printed.emplace_back(Printed(lines[row + 4]), Printed(lines[row + 5]));
        std::smatch m;
        EXPECT_TRUE(row < lines.size() && std::regex_match(lines[row], m, factors))
            << "k_mod and γ_M not printed under the table: " << (row < lines.size() ? lines[row] : "");
        if (m.empty()) continue;
        EXPECT_FALSE(printed.empty());
        for (const auto& [fvRk, rd] : printed)
            rows.push_back(Quotient(lines[at] + " table at line " + std::to_string(at), rd,
                                    {PrintedNumber(m[1]), fvRk}, {PrintedNumber(m[2])}));
    }
    return rows;
}

// The composite sections' joint: R_d = n k_mod F_v,Rk / γ_M per metre, R_d the fastener table's.
std::vector<SRebuilt> JointResistancePerMetre(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex line(
        R"(^Rd = n kmod Fv,Rk / gM = ([0-9.]+) · ([0-9.]+) · ([0-9.]+) / ([0-9.]+) = ([0-9.]+) kN/m)");
    for (std::size_t at = 0; at < lines.size(); ++at) {
        std::smatch m;
        if (!std::regex_search(lines[at], m, line)) continue;
        rows.push_back(Quotient(lines[at], PrintedNumber(m[5]),
                                {PrintedNumber(m[1]), PrintedNumber(m[2]), PrintedNumber(m[3])},
                                {PrintedNumber(m[4])}));
        // the R_d of the table above, beside its R_rel,d
        EXPECT_TRUE(at >= 2 && lines[at - 2] == m[5].str()) << lines[at];
    }
    return rows;
}

// The composite sections' shear: each utilisation τ_rel,d = τ_d / (k_cr f_v,d) with k_cr and f_v,d of
// the line under the table, τ_d and τ_rel,d of the table's row (one axis: σ, τ, k_mod, σ_rel, τ_rel,
// LF; two: σ, τ_z, τ_y, k_mod, σ_rel, τ_rel,z, τ_rel,y, LF).
std::vector<SRebuilt> CompositeShearStrengths(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex line(
        R"(^trel,(z,|y,)?d = t(z,|y,)?d / \(kcr fv,d\), kcr = ([0-9.]+), fv,d = ([0-9.]+) N/mm²$)");
    for (std::size_t at = 0; at < lines.size(); ++at) {
        std::smatch m;
        if (!std::regex_match(lines[at], m, line)) continue;
        const std::string axis = m[1].str();
        // the row's last cell (LF) stands right above the first line
        const std::size_t end = axis == "y," && at > 0 && lines[at - 1].rfind("trel", 0) == 0 ? at - 1 : at;
        EXPECT_GE(end, 8u);
        if (end < 8) continue;
        const std::size_t tau = axis.empty() ? end - 5 : end - (axis == "z," ? 7 : 6);
        const std::size_t rel = axis.empty() ? end - 2 : end - (axis == "z," ? 3 : 2);
        // τ_rel,d rebuilt as τ_d / (k_cr f_v,d): the printed utilisation against the quotient
        rows.push_back(Quotient(lines[at], PrintedNumber(lines[rel]), {PrintedNumber(lines[tau])},
                                {PrintedNumber(m[3]), PrintedNumber(m[4])}));
    }
    return rows;
}

// The formed parts' tables "Rtg., Fd, Rk, Rd, rel. Rd, KLED": each row's R_d = k_mod R_k / γ_M
// with the k_mod of its load-duration class and γ_M of the line under the table, or R_d = R_k
// where that line names the row's direction a design value; every row is one of the two.
std::vector<SRebuilt> FormedPartResistances(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex timber(
        R"(^Rd = kmod Rk / gM \(EN 1995-1-1, 2\.4\.3\), gM = ([0-9.]+), kmod = (.*)$)");
    static const std::regex kmodOfClass(R"(([0-9.]+) \(KLED ([0-9])\))");
    static const std::regex designValue(R"(^(.*): Rd = Rk, )");
    for (std::size_t at = 0; at + 6 < lines.size(); ++at) {
        if (lines[at] != "Rtg." || lines[at + 4] != "rel. Rd") continue;
        std::size_t k = at + 6;
        std::vector<std::size_t> table;
        for (; k + 5 < lines.size() && std::regex_match(lines[k], std::regex("[FHM][0-9]+")); k += 6)
            if (!std::isnan(Printed(lines[k + 2]).value)) table.push_back(k);
        // the lines under the table, up to the next table
        std::map<std::string, SPrinted> kmods;
        SPrinted gammaM;
        std::vector<std::string> designValues;
        for (std::size_t l = k; l < lines.size() && l < k + 6 && lines[l] != "Rtg."; ++l) {
            std::smatch m;
            if (std::regex_match(lines[l], m, timber)) {
                gammaM = PrintedNumber(m[1]);
                const std::string list = m[2];
                for (auto it = std::sregex_iterator(list.begin(), list.end(), kmodOfClass);
                     it != std::sregex_iterator(); ++it)
                    kmods[(*it)[2]] = PrintedNumber((*it)[1]);
            } else if (std::regex_search(lines[l], m, designValue)) {
                std::istringstream names(m[1].str());
                for (std::string name; std::getline(names >> std::ws, name, ',');)
                    designValues.push_back(name);
            }
        }
        for (const std::size_t row : table) {
            const SPrinted rk = PrintedNumber(lines[row + 2]), rd = PrintedNumber(lines[row + 3]);
            const std::string where = "formed part " + lines[row] + " at line " + std::to_string(row);
            if (std::find(designValues.begin(), designValues.end(), lines[row]) != designValues.end()) {
                rows.push_back({where, rd, rk.value, rk.half});
                continue;
            }
            const auto kmod = kmods.find(lines[row + 5]);
            EXPECT_TRUE(kmod != kmods.end() && !std::isnan(gammaM.value))
                << where << ": k_mod of KLED " << lines[row + 5] << " and γ_M not printed under the table";
            if (kmod == kmods.end() || std::isnan(gammaM.value)) continue;
            rows.push_back(Quotient(where, rd, {kmod->second, rk}, {gammaM}));
        }
    }
    return rows;
}

// A wall's c_i (EN 1995-1-1, eq. 9.22) from the b_i and b_0 printed beside it: b_i / b_0 for a narrow
// panel, 1 otherwise; its f_v,0,d = c_i k_v1 R_d / a_v (N/m from kN and cm) where the fasteners' term
// of the minimum governs, as in every sample wall.
struct SRackingFactors {
    SPrinted ci, kv1;
    std::vector<SRebuilt> rows;  // c_i rebuilt
};

SRackingFactors RackingFactorsOf(const std::string& where, const std::string& line) {
    static const std::regex narrow(
        R"(ci = ([0-9.]+) \(EN 1995-1-1, Gl\. 9\.22: bi = ([0-9.]+) cm (<|≥) b0 = h / 2 = ([0-9.]+) cm, ci = (bi / b0|1)\)$)");
    SRackingFactors f;
    std::smatch m;
    if (!std::regex_search(line, m, narrow)) return f;
    f.ci = PrintedNumber(m[1]);
    const bool isNarrow = m[3] == "<";
    EXPECT_EQ(m[5].str(), isNarrow ? "bi / b0" : "1") << line;
    EXPECT_EQ(isNarrow, PrintedNumber(m[2]).value < PrintedNumber(m[4]).value) << line;
    f.rows.push_back(isNarrow ? Quotient(where + " c_i", f.ci, {PrintedNumber(m[2])}, {PrintedNumber(m[4])})
                              : SRebuilt{where + " c_i", f.ci, 1.0, 0.0});
    return f;
}

SRebuilt RackingStrength(const std::string& where, const SPrinted& fv0, const SRackingFactors& f,
                         const SPrinted& rd, const SPrinted& av) {
    return Quotient(where + " f_v,0,d", fv0, {f.ci, f.kv1, rd, {1e5, 0}}, {av});
}

// The wall panel's table "R_d, a_v, k_v1, k_v2, a_r, f_v,0,d, f_v,90,d, F_B": each horizontal row's
// f_v,0,d with the c_i of the line under the table.
std::vector<SRebuilt> PanelRackingStrengths(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    SRackingFactors f;
    for (const std::string& l : lines)
        if (l.rfind("ci = ", 0) == 0) f = RackingFactorsOf("panel", l);
    EXPECT_FALSE(f.rows.empty()) << "c_i not printed";
    if (f.rows.empty()) return rows;
    rows.push_back(f.rows.front());
    for (std::size_t at = 0; at + 7 < lines.size(); ++at) {
        if (lines[at] != "1h" && lines[at] != "2h") continue;
        f.kv1 = PrintedNumber(lines[at + 3]);
        rows.push_back(RackingStrength(lines[at], PrintedNumber(lines[at + 6]), f,
                                       PrintedNumber(lines[at + 1]), PrintedNumber(lines[at + 2])));
    }
    return rows;
}

// The storey's table "f_v,90,d, F_B, f_v,0,d" per wall and sheathing, each f_v,0,d from the wall's
// line under it: "Wand i: [Beplankung 1: ]R_d = …, a_v = …[; Beplankung 2: …]; k_v1 = …, k_v2 = …, c_i …".
std::vector<SRebuilt> StoreyRackingStrengths(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex wall(R"(^Wand ([0-9]+): (.*); kv1 = ([0-9.]+), kv2 = ([0-9.]+), (ci = .*)$)");
    static const std::regex side(R"(Rd = ([0-9.]+) kN, av = ([0-9.]+) cm)");
    std::size_t header = 0;
    while (header + 6 < lines.size() &&
           !(lines[header] == "fv,90,d" && lines[header + 2] == "fv,0,d" && lines[header + 5] == "fv,0,d"))
        ++header;
    if (header + 6 >= lines.size()) return rows;
    for (std::size_t at = header + 6;
         at + 6 < lines.size() && std::regex_match(lines[at], std::regex("[0-9]+")); at += 7) {
        const std::string prefix = "Wand " + lines[at] + ": ";
        std::smatch m;
        std::size_t l = at;
        while (l < lines.size() && !(lines[l].rfind(prefix, 0) == 0 && std::regex_match(lines[l], m, wall)))
            ++l;
        EXPECT_LT(l, lines.size()) << prefix << "R_d, a_v, k_v1, k_v2 and c_i not printed";
        if (l >= lines.size()) continue;
        const std::string line = lines[l];
        SRackingFactors f = RackingFactorsOf(prefix, m[5]);
        EXPECT_FALSE(f.rows.empty()) << line;
        if (f.rows.empty()) continue;
        rows.push_back(f.rows.front());
        f.kv1 = PrintedNumber(m[3]);
        const std::string sides = m[2];
        std::size_t k = 0;
        for (auto it = std::sregex_iterator(sides.begin(), sides.end(), side); it != std::sregex_iterator();
             ++it, ++k)
            rows.push_back(RackingStrength(prefix + "side " + std::to_string(k + 1),
                                           PrintedNumber(lines[at + 3 + 3 * k]), f, PrintedNumber((*it)[1]),
                                           PrintedNumber((*it)[2])));
        EXPECT_GT(k, 0u) << line;
    }
    return rows;
}

// A timber net section's design strengths of eq. 6.17/6.19 (the roof anchor's, the splice plate's
// beam and plates), each from the factors of its line: "[member: ]f_x,d = k_mod [k_h] [k_te] f_x,k /
// γ_M = a · … / d = R N/mm²", one factor a symbol; f_m,d always with f_t,0,d or f_c,0,d before it.
std::vector<SRebuilt> NetSectionStrengths(const std::vector<std::string>& lines) {
    std::vector<SRebuilt> rows;
    static const std::regex line(
        R"(^((?:[^:=]+: )?)f(t,0|c,0|m),d = kmod((?: kh)?(?: kte)?) f\2,k / gM = ((?:[0-9.]+ · )+[0-9.]+) / ([0-9.]+) = ([0-9.]+) N/mm²)");
    static const std::regex number("[0-9.]+");
    for (std::size_t at = 0; at < lines.size(); ++at) {
        std::smatch m;
        if (!std::regex_search(lines[at], m, line)) continue;
        const std::string product = m[4];
        std::vector<SPrinted> over;
        for (auto it = std::sregex_iterator(product.begin(), product.end(), number);
             it != std::sregex_iterator(); ++it)
            over.push_back(PrintedNumber(it->str()));
        // k_mod, each named factor and the characteristic value
        const std::string named = m[3];
        EXPECT_EQ(over.size(), 2u + std::count(named.begin(), named.end(), 'k')) << lines[at];
        rows.push_back(Quotient(lines[at], PrintedNumber(m[6]), over, {PrintedNumber(m[5])}));
        if (m[2] == "m") {
            const bool axial =
                at > 0 && std::regex_search(lines[at - 1], std::regex("^" + m[1].str() + "f(t|c),0,d = "));
            EXPECT_TRUE(axial) << "f_m,d without the axial strength: " << lines[at];
        }
    }
    return rows;
}

using Rebuilds = std::vector<SRebuilt> (*)(const std::vector<std::string>&);

// The roof sample's notched support anchored with at most `screws` screws, calculated.
SSampleDocument ScrewAnchoredRoof(const TempDir& dir, int screws) {
    const std::string name = "roof_screws_" + std::to_string(screws);
    const std::string position = dir / (name + ".zvx");
    std::filesystem::copy_file(SourcePath("examples/roof_h8.zvx"), position);
    const std::string script = dir / (name + ".txt");
    std::ofstream(script) << "tab Ausklinkung\ncellchoose #26084 \"Art der Sogverankerung\" 1 Schrauben\n"
                          << "cell #26084 \"Anzahl begrenzen auf max.\" 1 = " << screws << "\nsave\n";
    const std::string command = "env -u ZEV_INSTALL_DIR -u ZEV_EXE_DIR -u ZEV_COMMONAPPDATA ZEV_USER_DIR='" +
                                dir.path() + "' '" + ImagePath("prog/zevhost") + "' edit '" + position +
                                "' '" + script + "' >'" + (dir / "edit.out") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << SampleFileText(dir / "edit.out");
    return Calculated(dir, name, false);
}

}  // namespace

TEST(SampleDocuments, PrintedResistancesAreRebuiltFromTheFactorsPrintedBesideThem) {
    const std::map<std::string, std::vector<Rebuilds>> rebuilds{
        {"H1", {BearingStrengths, ProductQuotientLines, BoltTensionLines}},
        {"H2", {ProductQuotientLines}},
        {"H3", {DowelResistances}},
        {"H4", {ProductQuotientLines, EffectiveNumbers, NetSectionStrengths}},
        {"H5", {ProductQuotientLines, EffectiveNumbers}},
        {"H7", {FormedPartResistances}},
        {"H8", {FormedPartResistances, NetSectionStrengths}},
        {"H9", {FormedPartResistances}},
        {"H10", {WithdrawalMinimum}},
        {"Q1", {JointResistancePerMetre, CompositeShearStrengths}},
        {"Q2", {JointResistancePerMetre, CompositeShearStrengths}},
        {"T1", {PanelRackingStrengths}},
        {"T2", {StoreyRackingStrengths}},
    };
    const TempDir dir;
    std::map<std::string, int> rowsOfType;
    std::vector<SNamedDocument> documents = EveryPositionDocument(dir);
    // and the roof anchored with screws, whose rafter's net section under them is checked
    documents.push_back({"roof_screws_13", "H8", ScrewAnchoredRoof(dir, 13)});
    for (const SNamedDocument& d : documents) {
        const auto found = rebuilds.find(d.type);
        if (found == rebuilds.end()) continue;
        SCOPED_TRACE(d.name + " (" + d.type + ")");
        const std::vector<std::string> lines = Lines(d.document.text);
        for (std::size_t k = 0; k < found->second.size(); ++k) {
            for (const SRebuilt& r : found->second[k](lines)) {
                SCOPED_TRACE(r.where);
                ASSERT_TRUE(std::isfinite(r.printed.value) && std::isfinite(r.rebuilt));
                EXPECT_NEAR(r.printed.value, r.rebuilt, r.printed.half + r.tolerance + 1e-9)
                    << "printed " << r.printed.value << ", rebuilt " << r.rebuilt;
                ++rowsOfType[d.type + " " + std::to_string(k)];
            }
        }
    }
    // every way of rebuilding finds its resistances in some document of the type
    for (const auto& [type, ways] : rebuilds)
        for (std::size_t k = 0; k < ways.size(); ++k)
            EXPECT_GT(rowsOfType[type + " " + std::to_string(k)], 0) << type << " rebuild " << k;
}

// A position whose check exceeds its limit says so in a sentence, not only by a red number: the
// imported lap joints whose fasteners are overloaded, the composite section whose joint is and the
// roof anchored with too few screws; a verified one does not.
TEST(SampleDocuments, ExceededChecksAreSaidInASentence) {
    const std::string sentence = "Der Nachweis ist nicht erbracht:";
    const TempDir dir;
    int exceeded = 0, verified = 0;
    for (const SNamedDocument& d : EveryPositionDocument(dir)) {
        if (d.type != "H2" && d.type != "H4" && d.type != "H5" && d.type != "Q1" && d.type != "Q2") continue;
        SCOPED_TRACE(d.name);
        const bool over = d.document.governing > 1;
        EXPECT_EQ(d.document.text.find(sentence) != std::string::npos, over);
        (over ? exceeded : verified) += 1;
    }
    // the frame model's KN42 and KN62 and the composite Q1 exceed; the lap joint and Q2 do not
    EXPECT_GE(exceeded, 3);
    EXPECT_GE(verified, 2);
    const std::string& q1 = Sample("composite_q1").text;
    EXPECT_NE(q1.find(sentence + " die Auslastung der Verbindungsmittel Rrel,d ist mit 1.080"),
              std::string::npos);
    // the roof whose notched support is anchored with at most 13 screws: the rafter's net section
    // under the screws exceeds
    {
        const SSampleDocument roof = ScrewAnchoredRoof(dir, 13);
        if (HasFatalFailure()) return;
        EXPECT_GT(roof.governing, 1);
        EXPECT_NE(roof.text.find(sentence + " die Auslastung des Nettoquerschnitts infolge N und M ist mit " +
                                 Format("%.3lf", roof.governing)),
                  std::string::npos);
    }
}

// A hanger printed with the governing values takes each check's from the load case that governs
// it: every utilisation names that load case.
TEST(SampleDocuments, HangerGoverningChecksNameTheirLoadCase) {
    const TempDir dir;
    int governing = 0;
    static const std::regex utilisation(R"(^rel\..* [<>] 1\.00( \(LF ([0-9]+)\))?$)");
    for (const SNamedDocument& d : EveryPositionDocument(dir)) {
        if (d.type != "H1") continue;
        SCOPED_TRACE(d.name);
        const std::vector<std::string> lines = Lines(d.document.text);
        // a document of every load case heads each with "Lastfall n"
        const bool everyCase = std::find(lines.begin(), lines.end(), "Lastfall 1") != lines.end();
        governing += everyCase ? 0 : 1;
        int checks = 0;
        for (const std::string& l : lines) {
            std::smatch m;
            if (!std::regex_match(l, m, utilisation)) continue;
            ++checks;
            EXPECT_EQ(m[1].matched, !everyCase) << l;
        }
        EXPECT_GE(checks, 5);
    }
    // the converted frame corner's hanger is printed with its governing values
    EXPECT_GE(governing, 1);
}

// Every table of the dowel circle names the load case its dowels' forces are those of: the
// governing one where the document prints the governing values, each one where it prints every
// load case.
TEST(SampleDocuments, DowelTablesNameTheirLoadCase) {
    const TempDir dir;
    int tables = 0;
    for (const SNamedDocument& d : EveryPositionDocument(dir)) {
        if (d.type != "H3") continue;
        SCOPED_TRACE(d.name);
        const std::vector<std::string> lines = Lines(d.document.text);
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (lines[at] != "Düb.") continue;
            ++tables;
            bool named = false;
            for (std::size_t k = at; k-- > 0 && k + 16 > at && !named;)
                named = std::regex_match(lines[k],
                                         std::regex("Dübelkräfte im (maßgebenden )?Lastfall [1-9][0-9]*:"));
            EXPECT_TRUE(named) << "line " << at;
        }
    }
    EXPECT_GE(tables, 2);
    EXPECT_NE(Sample("dowel_circle_h3").text.find("Dübelkräfte im maßgebenden Lastfall 1:"),
              std::string::npos);
}

// What a document checks it prints: the hanger's weld strength as f_vw,d, the slotted plate's
// second weld condition 0.9 f_u/γ_M2, the glued-in rods' steel rule, the reduction of the lap's and
// plates' tensile strength by the factor the calculation takes (not "um ein Drittel"), the step
// joint's front wood limit 8 t_v and each part's normal stresses of the composite sections.
TEST(SampleDocuments, PrintWhatIsChecked) {
    struct Case {
        const char* sample;
        int nad;  // -1: as the sample stands, else the Eurocode with this annex
        std::vector<const char*> printed, notPrinted;
    };
    const std::vector<Case> cases{
        {"hanger_h1", -1, {"Bemessungsfestigkeit der Naht:", "fvw,d = "}, {"zul. Spannung:"}},
        {"slotted_plate_h5", -1, {"s^,Rd = ", "0.9 · fu / gM2"}, {}},
        {"glued_rods_h10", -1, {"Rax,d = min(kmod · p · d · lad · fk1,k / gM; fy,k · As / gM0"}, {}},
        {"lap_joint_h2",
         -1,
         {"entsprechend NA 8.1.6 auf das 0.67-fache abgemindert.", "Rissfaktor:\nkcr\n=\n0.50"},
         {"Drittel"}},
        {"splice_plate_h4", 1, {"entsprechend NA 8.1.6 auf das "}, {"Drittel"}},
        {"composite_q1", -1, {"Normalspannungen der Teilquerschnitte infolge My:", "Q1 unten"}, {}},
        {"composite_q2",
         -1,
         {"Normalspannungen der Teilquerschnitte infolge My:",
          "Normalspannungen der Teilquerschnitte infolge Mz:"},
         {}},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%s NAD %d", c.sample, c.nad));
        const std::string text =
            c.nad < 0 ? Sample(c.sample).text : CalculatedUnder(dir, c.sample, 2, c.nad).text;
        for (const char* p : c.printed) EXPECT_NE(text.find(p), std::string::npos) << p;
        for (const char* p : c.notPrinted) EXPECT_EQ(text.find(p), std::string::npos) << p;
    }
    // each flange's utilisation zevhost reports stands in the composite sections' tables
    for (const char* sample : {"composite_q1", "composite_q2"}) {
        SCOPED_TRACE(sample);
        const SPosition position(SamplePath(sample));
        const std::vector<std::string> lines = Lines(Sample(sample).text);
        for (const SUtilisation& u : ReadCalcReport(position.doc).utilisations) {
            if ((u.key.rfind("rSS", 0) != 0 && u.key.rfind("rRS", 0) != 0) || u.value == 0) continue;
            SCOPED_TRACE(u.key);
            EXPECT_NE(std::find(lines.begin(), lines.end(), FormatUtilisation(u.value)), lines.end());
        }
    }
    // the imported step joint's front wood is held against the 8 t_v the shear check counts
    bool stepJoint = false;
    for (const SNamedDocument& d : ImportedDocuments()) {
        if (d.type != "H6") continue;
        stepJoint = true;
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.document.text.find("zul lv"), std::string::npos);
        EXPECT_NE(d.document.text.find("8 · tv"), std::string::npos);
    }
    EXPECT_TRUE(stepJoint);
}
