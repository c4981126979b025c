// The slotted-plate document read back: the calculated sample's printed values against its
// results, per load case and for the governing load case, and the input chapter's rows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/documents/anschluss_output.h"
#include "connection/entries/calculate_position.h"
#include "tests/connection/documents/position_h1.h"

namespace slotted_document {
namespace {

// The number in a printed cell: after its last "= ", or the cell itself.
double Number(const std::string& cell) {
    const std::size_t at = cell.rfind("= ");
    return std::atof(cell.c_str() + (at == std::string::npos ? 0 : at + 2));
}

class SlottedDocument : public HangerDocumentTest {
protected:
    // The sample saved into the test's folder, calculated, its document written and read back.
    RichDocument WriteSample(int ausgabe, const std::function<void(ZVHANDLE input)>& edit = {}) {
        m_sample = ZVDOM_OpenDoc(SourcePath("examples/slotted_plate_h5.zvx"));
        root = ZVDOM_GetRootElement(m_sample);
        input = ZVDOM_FindFirstChild(root, "input");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetInt(input, "Ausgabe", ausgabe);
        if (edit) edit(input);
        setup.fileName = "slotted.zvx";
        EXPECT_TRUE(ZVDOM_SaveDocAs(m_sample, Folder() + "/" + setup.fileName));
        std::string failure;
        EXPECT_EQ(connentries::CalculatePosition1(input, input, result, &failure), 1) << failure;
        CAnschlussOutput writer;
        EXPECT_TRUE(writer.WriteDocument(input, input, result, FALSE, TRUE));
        return ReadBack();
    }
    void TearDown() override {
        if (m_sample) ZVDOM_CloseDoc(m_sample);
        HangerDocumentTest::TearDown();
    }
    ZVHANDLE m_sample = 0;
    ZVHANDLE Group(int n, int g) const {
        return ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(result, Format("LF_%d", n)), Format("Erg_%d", g));
    }
    // The printed values of one pass against the results of set n.
    void CheckPass(const Blocks& pass, int n) const {
        const auto rows = SectionRows(pass);
        const ZVHANDLE g = Group(n, 0);
        const ZVHANDLE set = ZVDOM_FindFirstChild(result, Format("LF_%d", n));
        // group force rows: label, symbol, "=", value, unit
        const auto after = [&rows](const std::string& label) {
            for (const auto& row : rows)
                if (!row.empty() && row[0] == label && row.size() >= 4) return std::atof(row[3].c_str());
            return std::nan("");
        };
        EXPECT_NEAR(after("Effektive Querkraft:"), ZVDOM_GetDouble(g, "effQ"), 0.005);
        // the hinged group takes no moment: the calculation gives the group's force
        EXPECT_NEAR(after("Kraft je Gruppe:"), ZVDOM_GetDouble(g, "vorhF"), 0.005);
        // the fastener table: the row that begins with the diameter, then the timber row
        std::vector<std::string> first, second;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            if (rows[i].size() == 10 && rows[i][0] == "12 mm") {
                first = rows[i];
                second = rows[i + 1];
            }
        ASSERT_EQ(first.size(), 10u);
        ASSERT_EQ(second.size(), 10u);
        const struct {
            const std::string& cell;
            double value;
            double tolerance;
        } cells[] = {
            {first[1], ZVDOM_GetDouble(g, "AnzEffF") * ZVDOM_GetDouble(g, "AnzEffS"), 0.005},
            {first[2], ZVDOM_GetDouble(g, "Rd"), 0.005},
            {first[3], ZVDOM_GetDouble(g, "relF"), 0.0005},
            {first[4], 0.8, 0.005},  // the plate, 8 mm, in cm as the unit row says
            {first[5], ZVDOM_GetDouble(g, "A_Mitte"), 0.05},
            {first[6], ZVDOM_GetDouble(g, "I_Mitte"), 0.05},
            {first[7], ZVDOM_GetDouble(g, "W_Mitte"), 0.05},
            {first[8], ZVDOM_GetDouble(g, "rel_Sigma1"), 0.0005},
            {first[9], ZVDOM_GetDouble(g, "rel_Schub1"), 0.0005},
            {second[4], 16 - 0.8, 0.05},
            {second[5], ZVDOM_GetDouble(g, "A_Seite"), 0.05},
            {second[6], ZVDOM_GetDouble(g, "I_Seite"), 0.05},
            {second[7], ZVDOM_GetDouble(g, "W_Seite"), 0.05},
            {second[8], ZVDOM_GetDouble(g, "rel_Sigma0"), 0.0005},
            {second[9], ZVDOM_GetDouble(g, "rel_Schub0"), 0.0005},
        };
        for (const auto& c : cells) EXPECT_NEAR(std::atof(c.cell.c_str()), c.value, c.tolerance) << c.cell;
        // the weld at the end plate
        const auto weld = SectionRows(Section(pass, "Anschluss des Schlitzbleches an die Stirnplatte:"));
        ASSERT_FALSE(weld.empty());
        std::vector<std::string> texts;
        for (const auto& row : weld)
            for (const std::string& c : row) texts.push_back(c);
        const auto printed = [&texts](const std::string& start) {
            for (const std::string& t : texts)
                if (t.rfind(start, 0) == 0) return Number(t);
            return std::nan("");
        };
        EXPECT_NEAR(printed("aw = "), ZVDOM_GetDouble(set, "aw") * 10, 0.5);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "lw = 2 x 200 mm"), texts.end());
        const struct {
            const char* start;
            const char* key;
            double tolerance;
        } welds[] = {{"sRand,^ = ", "SR", 0.005},        {"sMitte,^ = ", "SM", 0.005},
                     {"tMitte,|| = ", "T", 0.005},       {"sMitte,v = ", "SVM", 0.005},
                     {"rel. sRand,v = ", "rSR", 0.0005}, {"rel. sMitte,v = ", "rSM", 0.0005},
                     {"sRand,v = ", "SVR", 0.005},       {"sw,Rd = ", "zulSV", 0.005}};
        for (const auto& w : welds)
            EXPECT_NEAR(printed(w.start), ZVDOM_GetDouble(set, w.key), w.tolerance) << w.start;
        // the utilisations join the printed comparison stresses and the strength
        EXPECT_NEAR(printed("rel. sRand,v = "), printed("sRand,v = ") / printed("sw,Rd = "),
                    0.006 / printed("sw,Rd = ") + 0.0005);
        EXPECT_NEAR(printed("rel. sMitte,v = "), printed("sMitte,v = ") / printed("sw,Rd = "),
                    0.006 / printed("sw,Rd = ") + 0.0005);
        const std::vector<std::string> paragraphs = Paragraphs(pass);
        const auto force = [&paragraphs](const std::string& start) {
            for (const std::string& p : paragraphs)
                if (p.rfind(start, 0) == 0) return Number(p);
            return std::nan("");
        };
        EXPECT_NEAR(force("N = "), ZVDOM_GetDouble(set, "N"), 0.005);
        EXPECT_NEAR(force("Q = "), ZVDOM_GetDouble(set, "Q"), 0.005);
        EXPECT_NEAR(force("M = "), ZVDOM_GetDouble(set, "M"), 0.005);
    }
};

TEST_F(SlottedDocument, EveryLoadCasePrintsItsResults) {
    const RichDocument doc = WriteSample(7);
    ASSERT_TRUE(doc.balanced);
    const Blocks all = AllBlocks(doc);
    EXPECT_EQ(Headings(all, 2).front(), "Eingabedaten");
    const Blocks verification = Section(all, "Nachweis nach EN 1995-1-1:");
    ASSERT_EQ(Headings(verification, 3), (std::vector<std::string>{"Lastfall 1", "Lastfall 2"}));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        CheckPass(Section(verification, Format("Lastfall %d", n)), n);
    }
    // with shear and normal force: what the calculation leaves out, a list that ends with a
    // full stop
    const auto notes = Paragraphs(verification);
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "- die zweiachsige Biegung im Nettoquerschnitt infolge der Normalkraft,"),
              notes.end());
    EXPECT_NE(
        std::find(notes.begin(), notes.end(), "- die Torsion im Nettoquerschnitt infolge der Querkraft."),
        notes.end());
}

TEST_F(SlottedDocument, GoverningModePrintsSetZeroOnce) {
    const RichDocument doc = WriteSample(7 | 8);
    const Blocks verification = Section(AllBlocks(doc), "Nachweis nach EN 1995-1-1:");
    EXPECT_TRUE(Headings(verification, 3).empty());
    CheckPass(verification, 0);
    // the pass shows one load case's results and names it
    const ZVHANDLE base = result;
    int named = 0;
    for (int n = 1; n <= static_cast<int>(ZVDOM_GetInt(base, "maxLF")) && named == 0; ++n)
        if (ZVDOM_GetDouble(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(base, Format("LF_%d", n)), "Erg_0"),
                            "relF") ==
            ZVDOM_GetDouble(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(base, "LF_0"), "Erg_0"), "relF"))
            named = n;
    ASSERT_GT(named, 0);
    const auto paragraphs = Paragraphs(verification);
    EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), Format("Maßgebender Lastfall: %d", named)),
              paragraphs.end());
}

// The force row names what its value is: the group's force when the group takes no moment, the
// force on its most loaded fastener when it does; the printed utilisation joins the printed
// force and resistance either way (the sample's group holds 8 fasteners).
TEST_F(SlottedDocument, ForceRowSaysWhatItHolds) {
    struct Case {
        const char* name;
        std::function<void(ZVHANDLE)> edit;
        bool oneFastener;
    };
    const Case cases[] = {
        {"no moment", {}, false},
        {"a moment",
         [](ZVHANDLE in) {
             for (const char* l : {"lasten_0", "lasten_1"})
                 ZVDOM_SetDouble(ZVDOM_FindFirstChild(in, l), "My", 2);
         },
         true},
        {"the shear's lever arm",
         [](ZVHANDLE in) { ZVDOM_SetInt(ZVDOM_FindFirstChild(in, "anschluss"), "inVM", 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_sample) ZVDOM_CloseDoc(m_sample);
        m_sample = 0;
        const RichDocument doc = WriteSample(7, c.edit);
        const auto rows =
            SectionRows(Section(Section(AllBlocks(doc), "Nachweis nach EN 1995-1-1:"), "Lastfall 1"));
        const char* shown = c.oneFastener ? "max. Kraft im Verbindungsmittel:" : "Kraft je Gruppe:";
        const char* other = c.oneFastener ? "Kraft je Gruppe:" : "max. Kraft im Verbindungsmittel:";
        double force = std::nan("");
        std::vector<std::string> table;
        for (const auto& row : rows) {
            if (!row.empty() && row[0] == shown && row.size() >= 4) force = std::atof(row[3].c_str());
            EXPECT_TRUE(row.empty() || row[0] != other);
            if (row.size() == 10 && row[0] == "12 mm") table = row;
        }
        ASSERT_FALSE(std::isnan(force));
        ASSERT_EQ(table.size(), 10u);
        const double nef = std::atof(table[1].c_str()), rd = std::atof(table[2].c_str());
        const double rel = std::atof(table[3].c_str());
        const double expected = c.oneFastener ? force * 8 / (nef * rd) : force / (nef * rd);
        EXPECT_NEAR(rel, expected, 0.003) << force << " kN, n_ef " << nef << ", R_d " << rd;
    }
}

TEST_F(SlottedDocument, InputChapterNamesPlatesAndGroups) {
    const RichDocument doc = WriteSample(7);
    const auto rows = SectionRows(Section(AllBlocks(doc), "Eingabedaten"));
    EXPECT_EQ(ValueAfter(rows, "Anzahl der Schlitzbleche:"), "1");
    EXPECT_EQ(ValueAfter(rows, "Verbindungsmittel:"), "eine Gruppe");
    EXPECT_EQ(ValueAfter(rows, "Schlitzblech:"), "d/h = 8.0/200.0 mm");
    // two plates as a rigid splice
    const RichDocument two = WriteSample(7, [](ZVHANDLE in) {
        const ZVHANDLE a = ZVDOM_FindFirstChild(in, "anschluss");
        ZVDOM_SetInt(a, "Anz_Bleche", 1);
        ZVDOM_SetInt(a, "System", 0);
        ZVDOM_SetString(a, "Art", "Biegesteifer Anschluss");
        ZVDOM_SetDouble(a, "Abstand", 40);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(in, "balken"), "b", 20);
    });
    const auto twoRows = SectionRows(Section(AllBlocks(two), "Eingabedaten"));
    EXPECT_EQ(ValueAfter(twoRows, "Anzahl der Schlitzbleche:"), "2");
    EXPECT_EQ(ValueAfter(twoRows, "Verbindungsmittel:"), "zwei Gruppen je Seite");
    EXPECT_EQ(ValueAfter(twoRows, "Schlitzbleche:"), "d/h = 8.0/200.0 mm");
}

}  // namespace
}  // namespace slotted_document
