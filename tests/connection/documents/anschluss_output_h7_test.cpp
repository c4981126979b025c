// The beam support's document read back: for each kind every printed verification value
// equals the result the calculation stored.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "connection/documents/anschluss_output.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/documents/position_h1.h"

namespace {

// The number after the last "= " of a printed cell, or its leading number.
double PrintedNumber(const std::string& cell) {
    const std::size_t at = cell.rfind("= ");
    return std::atof(cell.c_str() + (at == std::string::npos ? 0 : at + 2));
}

}  // namespace

class SupportDocumentTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        std::filesystem::copy_file(SourcePath("data/Standard Vorlage.rtf"),
                                   folders.install() + "/Standard Vorlage.rtf");
        InstallFormedParts(folders.install());
        std::filesystem::create_directories(folders.root() + "/tmp");
        folders.Set("TMPDIR", folders.root() + "/tmp");
        RtfReset();
    }
    void TearDown() override {
        RtfReset();
        ShippedMaterials::TearDown();
    }
    // Calculates the position, writes its document and reads it back.
    RichDocument CalculateAndWrite(const SupportDocument& doc) {
        const std::string path = folders.root() + "/auflager.zvx";
        EXPECT_TRUE(doc.Save(path));
        CAnschlussCalc calc;
        EXPECT_TRUE(CalculateSupport(calc, doc)) << calc.m_strFailure;
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(doc.input, doc.input, doc.result, FALSE, TRUE));
        written = TempDir::Read(folders.root() + "/auflager.rtf");
        return ReadRtf(written);
    }
    std::string written;
    static double Value(const SupportDocument& doc, int set, const char* key) {
        return ZVDOM_GetDouble(ZVDOM_FindFirstChild(doc.result, "LF_" + std::to_string(set)), key);
    }
};

TEST_F(SupportDocumentTest, FormedPartPrintsItsResistancesTensionAndTorsion) {
    SupportDocument doc(SupportSpec{});
    const RichDocument rtf = CalculateAndWrite(doc);
    ASSERT_TRUE(rtf.balanced);
    const auto rows = SectionRows(AllBlocks(rtf));
    const ZVHANDLE part = ZVDOM_FindFirstChild(doc.result, "Formteil");
    // The resistance row of F1: F_d, R_k, R_d, utilisation, class.
    bool found = false;
    for (const auto& row : rows) {
        if (row.size() != 6 || row[0] != "F1") continue;
        found = true;
        EXPECT_EQ(row[1], Format("%.2lf kN", ZVDOM_GetDouble(part, "Fd0")));
        EXPECT_EQ(row[2], Format("%.2lf kN", ZVDOM_GetDouble(part, "Rk0")));
        EXPECT_EQ(row[3], Format("%.2lf kN", ZVDOM_GetDouble(part, "Rd0")));
        EXPECT_EQ(row[4], Format("%.3lf", ZVDOM_GetDouble(part, "rRd0")));
        EXPECT_EQ(row[5], Format("%i", static_cast<int>(ZVDOM_GetInt(part, "KLED0"))));
    }
    EXPECT_TRUE(found);
    // The main beam's tension perpendicular to the grain: F_t,90,d and R_t,90,d.
    const ZVHANDLE q = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(doc.result, "LF_0"), "Querzug");
    bool tension = false;
    for (const auto& row : rows) {
        if (row.size() != 10 || row[0] != "Hauptträger:") continue;
        tension = true;
        EXPECT_NEAR(std::atof(row[3].c_str()), ZVDOM_GetDouble(q, "Ft90d_H"), 0.005);
        EXPECT_NEAR(std::atof(row[8].c_str()), ZVDOM_GetDouble(q, "R90d_H"), 0.005);
    }
    EXPECT_TRUE(tension);
    const auto paragraphs = Paragraphs(AllBlocks(rtf));
    const std::string torsion = Format("= %.3lf kNm, KLED = mittel", Value(doc, 0, "maxEMoment2"));
    EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(),
                            [&](const std::string& p) { return p.find(torsion) != std::string::npos; }));
    // The closing picture of the support with its part.
    EXPECT_NE(written.find("\\pict"), std::string::npos);
    const std::string nails = Format("12 Rillennagel 4,0x40");
    EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(),
                            [&](const std::string& p) { return p.find(nails) != std::string::npos; }));
}

// The required fasteners: a second fastener follows with "und", one without pieces is none.
TEST_F(SupportDocumentTest, FastenerLineLeavesOutASecondFastenerWithoutPieces) {
    struct Case {
        const char* vm2;
        int anz2;
        const char* line;
    };
    const Case cases[] = {
        {"Rillennagel 4,0x40", 12,
         "Erforderliche Verbindungsmittel: 12 Rillennagel 4,0x40 und 12 Rillennagel 4,0x40 gem. "
         "Beispielwerten"},
        {"Bolzen M12", 2,
         "Erforderliche Verbindungsmittel: 12 Rillennagel 4,0x40 und 2 Bolzen M12 gem. Beispielwerten"},
        {"", 0, "Erforderliche Verbindungsmittel: 12 Rillennagel 4,0x40 gem. Beispielwerten"},
        {"Bolzen M12", 0, "Erforderliche Verbindungsmittel: 12 Rillennagel 4,0x40 gem. Beispielwerten"},
    };
    SupportDocument doc(SupportSpec{});
    CalculateAndWrite(doc);
    const ZVHANDLE part = ZVDOM_FindFirstChild(doc.result, "Formteil");
    ASSERT_EQ(ZVDOM_GetString(part, "VM"), "Rillennagel 4,0x40");
    ASSERT_EQ(ZVDOM_GetInt(part, "Anz1"), 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vm2);
        ZVDOM_SetString(part, "VM2", c.vm2);
        ZVDOM_SetInt(part, "Anz2", c.anz2);
        CAnschlussOutput writer;
        ASSERT_TRUE(writer.WriteDocument(doc.input, doc.input, doc.result, FALSE, TRUE));
        const auto paragraphs =
            Paragraphs(AllBlocks(ReadRtf(TempDir::Read(folders.root() + "/auflager.rtf"))));
        EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), c.line), 1);
    }
}

TEST_F(SupportDocumentTest, NotchPrintsEveryVerificationValue) {
    SupportSpec s;
    s.art = 2;
    s.b1 = 12;
    s.h1 = 24;
    s.le = 6;
    s.loads = {SupportLoad{0, 0, 0, 12, 2}};
    SupportDocument doc(s);
    const RichDocument rtf = CalculateAndWrite(doc);
    ASSERT_TRUE(rtf.balanced);
    const auto rows = SectionRows(AllBlocks(rtf));
    struct SPrinted {
        const char* label;
        const char* key;
        double tolerance;
    };
    const SPrinted printed[] = {
        {"Schubspannung:", "Td", 0.0005},
        {"zul. Schubspannung:", "zTd", 0.0005},
        {"Faktor kv:", "kv", 0.0005},
        {"Ausnutzung Schub:", "rTd", 0.0005},
        {"Maßgebende Auflagerkraft:", "Az", 0.005},
        {"Effektive Querdruckfläche:", "Aeff", 0.005},
        {"Querdruckbeiwert:", "kc90", 0.0005},
        {"Querdruckspannung:", "sc90d", 0.0005},
        {"Auslastung:", "rsc90d", 0.0005},
        {"Maßg. Biegemoment:", "Md", 0.005},
        {"zul. Biegespannung:", "fmd", 0.0005},
        {"Faktor:", "kmAlpha", 0.0005},
    };
    for (const SPrinted& p : printed) {
        SCOPED_TRACE(p.label);
        const std::string cell = ValueAfter(rows, p.label);
        ASSERT_FALSE(cell.empty());
        EXPECT_NEAR(PrintedNumber(cell), Value(doc, 1, p.key), p.tolerance);
    }
    EXPECT_NEAR(PrintedNumber(ValueAfter(rows, "Auslastung:", 1)), Value(doc, 1, "rel_RmAlphad"), 0.0005);
}

TEST_F(SupportDocumentTest, CompressionPrintsBothBearings) {
    SupportSpec s;
    s.art = 1;
    SupportDocument doc(s);
    const RichDocument rtf = CalculateAndWrite(doc);
    ASSERT_TRUE(rtf.balanced);
    const auto rows = SectionRows(AllBlocks(rtf));
    const char* const keys[2][4] = {{"v13", "v18", "v07", "v11"}, {"v14", "v19", "v08", "v12"}};
    const char* const labels[4] = {"Wirksame Querdruckfläche:", "Querdruckbeiwert:",
                                   "Vorh. Querdruckspannung:", "Auslastung Querdruck:"};
    const double tolerances[4] = {0.05, 0.005, 0.005, 0.0005};
    for (int check = 0; check < 2; ++check)
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string(labels[k]) + " " + std::to_string(check));
            EXPECT_NEAR(PrintedNumber(ValueAfter(rows, labels[k], check)), Value(doc, 1, keys[check][k]),
                        tolerances[k]);
        }
    // The design strength the document derives: σ / (k_c,90 · utilisation) = f_c,90,d.
    EXPECT_NEAR(PrintedNumber(ValueAfter(rows, "Zul. Querdruckspannung:")), 0.8 / 1.3 * 2.5, 0.005);
}

// The input data with every option: the material table of each member material (one when both
// are the same) printing the database's values, the load table, one load picture per loaded
// load case, and the geometry picture; without options none of them.
TEST_F(SupportDocumentTest, MaterialsAndPicturesFollowTheOptions) {
    struct Case {
        int options;
        std::string mat0;
        int materialTables;  // member tables with values
        int pictures;        // the closing one included
    };
    const Case cases[] = {
        {0, "NH C 24", 0, 1}, {1, "NH C 24", 1, 1},
        {1, "NH C 30", 2, 1}, {2, "NH C 24", 0, 3},  // two loaded load cases
        {4, "NH C 24", 0, 2}, {7, "NH C 30", 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        SupportSpec s;
        s.art = 3;
        s.mat0 = c.mat0;
        s.loads = {SupportLoad{2, 3, 0, 8, 2}, SupportLoad{0, 0, 0, 6, 3}, SupportLoad{}};
        SupportDocument doc(s);
        ZVDOM_SetInt(doc.input, "Ausgabe", c.options);
        const RichDocument rtf = CalculateAndWrite(doc);
        ASSERT_TRUE(rtf.balanced);
        const auto materials = SectionRows(Section(AllBlocks(rtf), "Materialien:"));
        CAnschlussCalc base;
        base.SetCode(2, 0);
        int bending = 0;
        for (const auto& row : materials)
            if (row.size() == 6 && row[1] == "Biegung") {
                const std::string name = bending == 0 ? s.mat1 : c.mat0;
                EXPECT_DOUBLE_EQ(std::atof(row[4].c_str()), base.GetMaterialProperty(name, "fmk"));
                ++bending;
            }
        EXPECT_EQ(bending, c.materialTables);
        std::size_t pictures = 0;
        for (std::size_t at = written.find("\\pict"); at != std::string::npos;
             at = written.find("\\pict", at + 1))
            ++pictures;
        EXPECT_EQ(pictures, static_cast<std::size_t>(c.pictures));
        // the load table lists the loaded cases with their printed forces
        const auto loads = SectionRows(Section(AllBlocks(rtf), "Schnittgrößen:"));
        EXPECT_TRUE(AnyCellContains(loads, "8.00 kN"));
        EXPECT_TRUE(AnyCellContains(loads, "6.00 kN"));
    }
}

// The load table's last column and the legend of the load-case classes follow the code; no code
// says its mortise goes unchecked, since the calculation verifies the main beam's transverse
// tension at the mortise under each of them.
TEST_F(SupportDocumentTest, LoadTableFollowsTheCode) {
    struct Case {
        int art, norm;
        bool legend;
        std::string durationHeading;
        std::size_t headingCells;
    };
    const Case cases[] = {
        {3, 0, true, "H/HZ", 6}, {3, 2, false, "Einwirkungsdauer", 6}, {3, 3, false, "Lastfallart", 6},
        {1, 0, true, "H/HZ", 3}, {2, 0, true, "Einwirkungsdauer", 3},  {0, 2, false, "Einwirkungsdauer", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.art) + " code " + std::to_string(c.norm));
        SupportSpec s;
        s.art = c.art;
        s.norm = c.norm;
        SupportDocument doc(s);
        ASSERT_TRUE(doc.Save(folders.root() + "/auflager.zvx"));
        CAnschlussOutput writer;
        ASSERT_TRUE(writer.WriteDocument(doc.input, doc.input, doc.result, FALSE, TRUE));
        written = TempDir::Read(folders.root() + "/auflager.rtf");
        const RichDocument rtf = ReadRtf(written);
        ASSERT_TRUE(rtf.balanced);
        const auto loads = SectionRows(Section(AllBlocks(rtf), "Schnittgrößen:"));
        EXPECT_EQ(AnyCellContains(loads, "Lastfall HZ, Erdbebenlast"), c.legend);
        bool heading = false;
        for (const auto& row : loads)
            if (!row.empty() && row[0] == "LF") {
                heading = true;
                EXPECT_EQ(row.size(), c.headingCells);
                EXPECT_EQ(row.back(), c.durationHeading);
            }
        EXPECT_TRUE(heading);
        for (const std::string& p : Paragraphs(AllBlocks(rtf)))
            EXPECT_EQ(p.find("Zapfenloches wird nicht geführt"), std::string::npos) << p;
    }
}

// The notch's reinforcement row names what reinforces it: nothing, the plates with their
// material and size (and their grain in the verification), or the fasteners with their count,
// kind and diameter and, for screws, the face they enter from.
TEST_F(SupportDocumentTest, NotchReinforcementRowNamesItsMeans) {
    CAnschlussCalc base;
    base.SetCode(2, 0);
    std::vector<std::string> materials;
    base.GetMemberMaterials(materials);
    ASSERT_FALSE(materials.empty());
    struct Case {
        int brac, out;
        std::string screwKind;
        std::vector<std::string> cells;  // the cells after "Verstärkung:", in order
        bool grain;
    };
    const Case cases[] = {
        {0, 0, "", {"nicht vorhanden"}, false},
        // the plates stored as 12 cm wide and 0.8 cm thick, printed in mm as the picture prints them
        {1, 1, "", {"2 x " + materials[0] + ", b/t=120.0/8.0mm"}, true},
        {1, 0, "Schrauben", {"2 x Schrauben ", "von der Balkenunterseite her eingeschraubt"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.brac) + std::to_string(c.out));
        SupportSpec s;
        s.art = 2;
        s.brac = c.brac;
        s.out = c.out;
        s.lb = 12;
        s.tb = 0.8;
        s.screwKind = c.screwKind;
        s.screwDiameter = "8";
        SupportDocument doc(s);
        ASSERT_TRUE(doc.Save(folders.root() + "/auflager.zvx"));
        CAnschlussOutput writer;
        ASSERT_TRUE(writer.WriteDocument(doc.input, doc.input, doc.result, FALSE, TRUE));
        const RichDocument rtf = ReadRtf(TempDir::Read(folders.root() + "/auflager.rtf"));
        // the cells of the row "Verstärkung:" of the input data and of the rows it runs on into
        const auto input = SectionRows(Section(AllBlocks(rtf), "Geometrie und Art der Berechnung:"));
        std::vector<std::string> cells;
        for (std::size_t r = 0; r < input.size(); ++r) {
            if (input[r].empty() || input[r][0] != "Verstärkung:") continue;
            cells.assign(input[r].begin() + 1, input[r].end());
            for (std::size_t k = r + 1; k < input.size() && !input[k].empty() && input[k][0].empty(); ++k)
                cells.insert(cells.end(), input[k].begin() + 1, input[k].end());
        }
        const auto rows = SectionRows(AllBlocks(rtf));
        EXPECT_EQ(ValueAfter(input, "Art der Berechnung:"), "Nachweis");
        ASSERT_GE(cells.size(), c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(cells[i].rfind(c.cells[i], 0), 0u) << cells[i];
        EXPECT_EQ(AnyCellContains(rows, "Faserrichtung"), c.grain);
    }
}

// The tenon's verification follows the design code: the old code's mortise and tenon by the
// handbook, the German annex's factors with l_z,ef and the transverse tension in the main beam,
// the EN form with k_n and k_v, the Swiss form with the h_ef and k_v the calculation took (the
// supported beam 20 cm, h_o 4 cm + h_Z 10 cm) and the transverse tension its verdict counts; the
// comparison lines print what the calculation stored, and no factor the calculation did not use.
TEST_F(SupportDocumentTest, TenonFormFollowsTheCode) {
    struct Case {
        int norm, nad;
        std::string mat;
        std::string heading;             // the level -4 heading of the tenon check
        std::vector<std::string> lines;  // paragraphs that must be there
        bool tensionLine;                // the R_90,d line of the main beam
    };
    // "Zapfen_t" 5 cm: l_z,ef = min(10 t + 30, 20 t) = 80 mm
    const Case cases[] = {
        {1, 0, "NH C 24", "Berechnung nach DIN 1052 15.2", {"   lz,ef = 80.0 mm"}, true},
        {2, 1, "NH C 24", "Berechnung nach DIN EN 1995 NAD (D)", {"   lz,ef = 80.0 mm"}, true},
        {2,
         0,
         "NH C 24",
         "Berechnung nach DIN EN 1995",
         {"   hef = 140.0 mm", "   kn = 5.000", "Zapfen:"},
         true},
        {2, 0, "GL 24 h", "Berechnung nach DIN EN 1995", {"   hef = 140.0 mm", "   kn = 6.500"}, true},
        {3,
         0,
         "NH C 24",
         "Berechnung nach SIA 265:2003",
         {"   hef = 140.0 mm", "   kn = 5.000", "Zapfen:"},
         true},
        {0,
         0,
         "NH C 24",
         "Nachweis des Zapfens:",
         {"Beiwerte:", "Zapfen mittig, Berechnung nach DIN 1052 T1 8.2.2.1"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.norm) + "/" + std::to_string(c.nad) + " " + c.mat);
        SupportSpec s;
        s.art = 3;
        s.norm = c.norm;
        s.nad = c.nad;
        s.mat0 = c.mat;
        SupportDocument doc(s);
        const RichDocument rtf = CalculateAndWrite(doc);
        ASSERT_TRUE(rtf.balanced);
        const auto paragraphs = Paragraphs(AllBlocks(rtf));
        const auto has = [&](const std::string& text) {
            return std::find(paragraphs.begin(), paragraphs.end(), text) != paragraphs.end();
        };
        const auto headings = Headings(AllBlocks(rtf), 4);
        EXPECT_NE(std::find(headings.begin(), headings.end(), c.heading), headings.end());
        for (const std::string& line : c.lines) EXPECT_TRUE(has(line)) << line;
        // the first pass opens with the one heading "Nachweis:"
        const auto top = Headings(AllBlocks(rtf), 2);
        EXPECT_EQ(std::count(top.begin(), top.end(), "Nachweis:"), 1);
        const double zulQ = Value(doc, 1, "m_f_zulQ"), f = 8.0;
        if (c.norm != 0) {
            const std::string tenon = Value(doc, 1, "rel_Zapfen") <= 1.0
                                          ? Format("   Rd = %.2lf kN   >= Fd = %.2lf kN", zulQ, f)
                                          : Format("   Rd = %.2lf kN   < Fd = %.2lf kN", zulQ, f);
            EXPECT_TRUE(has(tenon)) << tenon;
        } else {
            EXPECT_TRUE(has(Format("   zul. Q = %.2lf kN", zulQ)));
            EXPECT_TRUE(has(Format("   zul. FL = %.2lf kN", Value(doc, 1, "m_f_ZulFL"))));
        }
        if (c.norm >= 2 && c.nad != 1) {
            // k_v as the resistance took it, and no k_red beside it
            EXPECT_TRUE(has(Format("   kv = %.3lf", Value(doc, 1, "m_f_KV"))));
            for (const std::string& p : paragraphs) EXPECT_EQ(p.find("kred"), std::string::npos) << p;
        }
        const std::string r90 = Format("   R90,d = %.2lf kN", Value(doc, 1, "m_f_ZulFL"));
        bool tension = false;
        for (const std::string& p : paragraphs) tension = tension || p.rfind(r90, 0) == 0;
        EXPECT_EQ(tension, c.tensionLine);
    }
}

// A check of a beam support that is exceeded says so in a sentence with its utilisation, not only
// in red: the tenon and its mortise under every code, the bearings of the compression kind and
// the notched end's shear and bearing. 100 kN on the default sizes exceeds each of them.
TEST_F(SupportDocumentTest, ExceededChecksSaySoInASentence) {
    struct Case {
        int art, norm;
        std::vector<std::pair<const char*, const char*>> checks;  // the sentence's name, the key
    };
    const Case cases[] = {
        {3, 2, {{"die Auslastung des Zapfens", "rel_Zapfen"}}},
        {3, 3, {{"die Auslastung des Zapfens", "rel_Zapfen"}}},
        {3, 1, {{"die Auslastung des Zapfens", "rel_Zapfen"}}},
        {3,
         0,
         {{"die Auslastung des Zapfens", "rel_Zapfen"}, {"die Auslastung des Zapfenloches", "rel_Loch"}}},
        {1, 2, {{"die Auslastung infolge Querdruck", "v11"}, {"die Auslastung infolge Querdruck", "v12"}}},
        {2, 2, {{"die Auslastung infolge Schub", "rTd"}, {"die Auslastung infolge Querdruck", "rsc90d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.art) + "/" + std::to_string(c.norm));
        SupportSpec s;
        s.art = c.art;
        s.norm = c.norm;
        s.loads = {SupportLoad{0, 0, 0, 100, 2}};
        SupportDocument doc(s);
        const RichDocument rtf = CalculateAndWrite(doc);
        ASSERT_TRUE(rtf.balanced);
        const std::string text = rtf.PlainText();
        for (const auto& [name, key] : c.checks) {
            SCOPED_TRACE(key);
            const double rel = Value(doc, 1, key);
            ASSERT_GT(rel, 1.0);
            const std::string sentence =
                Format("Der Nachweis ist nicht erbracht: %s ist mit %.3lf größer als 1.00.", name, rel);
            EXPECT_NE(text.find(sentence), std::string::npos) << sentence;
        }
    }
}

// The notched end's document of the governing load case only names that case, and lists each
// check's largest value with the case it occurs in: 9 kN permanent govern over 8 kN of medium
// duration (k_mod 0.6 against 0.8).
TEST_F(SupportDocumentTest, NotchNamesItsGoverningLoadCase) {
    SupportSpec s;
    s.art = 2;
    s.b1 = 12;
    s.h1 = 24;
    s.loads = {SupportLoad{0, 0, 0, 8, 2}, SupportLoad{0, 0, 0, 9, 0}};
    SupportDocument doc(s);
    ZVDOM_SetInt(doc.input, "Ausgabe", 16);
    const RichDocument rtf = CalculateAndWrite(doc);
    ASSERT_TRUE(rtf.balanced);
    ASSERT_GT(Value(doc, 2, "rTd"), Value(doc, 1, "rTd"));
    const auto paragraphs = Paragraphs(AllBlocks(rtf));
    const auto has = [&](const std::string& text) {
        return std::find(paragraphs.begin(), paragraphs.end(), text) != paragraphs.end();
    };
    EXPECT_TRUE(has("Maßgebender Lastfall: 2"));
    EXPECT_FALSE(has("(für den jeweils maßgebenden Lastfall)"));
    const auto rows = SectionRows(AllBlocks(rtf));
    EXPECT_NEAR(PrintedNumber(ValueAfter(rows, "Maßgebende Auflagerkraft:")), 9.0, 0.005);
    const std::pair<std::string, const char*> largest[] = {{"Ausklinkung, Schub:", "rTd"},
                                                           {"Ausklinkung, Querdruck:", "rsc90d"}};
    for (const auto& [label, key] : largest) {
        SCOPED_TRACE(label);
        const std::string& name = label;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::vector<std::string>& r) {
            return !r.empty() && r[0] == name;
        });
        ASSERT_NE(row, rows.end());
        ASSERT_EQ(row->size(), 3u);
        EXPECT_EQ((*row)[1], "Lastfall 2");
        EXPECT_EQ((*row)[2], Format("%.3lf", Value(doc, 2, key)));
    }
}

// A kind the support does not know (a damaged position) closes its document with no kind's
// chart: a negative one drew the sketch of kind -kind - 1 in its place.
TEST_F(SupportDocumentTest, UnknownKindClosesWithoutAKindsPicture) {
    SupportDocument doc(SupportSpec{});
    CalculateAndWrite(doc);
    ZVDOM_SetInt(doc.input, "Ausgabe", 0);  // the closing picture only
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(doc.input, "anschluss");
    // the document from its first picture on
    const auto pictures = [&](std::int64_t art) {
        ZVDOM_SetInt(anschluss, "Art", art);
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(doc.input, doc.input, doc.result, FALSE, TRUE));
        const std::string text = TempDir::Read(folders.root() + "/auflager.rtf");
        const std::size_t at = text.find("\\pict");
        return at == std::string::npos ? std::string() : text.substr(at);
    };
    const std::string none = pictures(7);
    EXPECT_NE(pictures(0), none);
    for (const std::int64_t art : {std::int64_t{-1}, std::int64_t{-2}, std::int64_t{-3}, std::int64_t{-4},
                                   std::int64_t{-5}, std::int64_t{4}, std::int64_t{INT32_MIN} - 1}) {
        SCOPED_TRACE(art);
        EXPECT_EQ(pictures(art), none);
    }
}
