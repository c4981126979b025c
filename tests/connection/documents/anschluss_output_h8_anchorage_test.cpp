// The roof's notch and anchorage section read back from the RTF: every printed value of the
// roof sample's notched support against the results the calculation wrote, and the branches
// (sides, design mode, steel purlin, screws, formed parts that cannot hold, tension
// perpendicular to the grain, torsion) on small positions whose results are set by hand.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8_anchorage.h"
#include "platform/kvr/kvr.h"
#include "platform/kvr/tools/profile_tables.h"
#include "platform/rtfx/rtfx.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/documents/position_h1.h"

namespace roof_anchorage_test {

// What a section wrote: its return value, the paragraphs (style and text) and every table
// cell in the order written.
struct SWritten {
    // Comes back true when the purlin's tension needs reinforcement; a rafter that needs one
    // leaves it false, as the tests at the end check.
    bool reinforce = false;
    // Holds the paragraphs of the document body alone. Text inside a table is not here, so
    // HasParagraph cannot find a table cell.
    std::vector<std::pair<int, std::string>> paragraphs;
    // The cells of successive tables run on without a break, which is why a symbol printed in two
    // tables is told apart by its occurrence number.
    std::vector<std::string> cells;
    // The parsed document is kept beside the flat lists because those lose the row borders and the
    // run formats that RowOf and the colour lookups need.
    RichDocument doc;
    std::string rtf;

    // The n-th cell that begins with the prefix; "" when there is none.
    std::string CellStarting(const std::string& prefix, int occurrence = 0) const {
        // The counter goes down on a matching cell alone, since && stops before it otherwise. With
        // occurrence 1 the first match lowers it to 0 and the second match is returned. The match
        // is tied to the start of the cell, so "sm,d = " does not find "rel. sm,d = ".
        for (const std::string& c : cells)
            if (c.rfind(prefix, 0) == 0 && occurrence-- == 0) return c;
        return {};
    }
    // The number printed after the prefix in that cell (NaN when the cell is missing).
    double Number(const std::string& prefix, int occurrence = 0) const {
        const std::string c = CellStarting(prefix, occurrence);
        // NaN makes a later EXPECT_NEAR fail, where a 0 could pass for a printed zero.
        if (c.empty()) return std::nan("");
        // atof stops at the first character that is not part of a number, so the unit behind the
        // value does no harm: "2.276 N/mm²" gives 2.276. A cell without digits, such as "e = -
        // cm", reads as 0, so those are compared as text.
        return std::atof(c.c_str() + prefix.size());
    }
    int CountCells(const std::string& prefix) const {
        int n = 0;
        for (const std::string& c : cells) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    bool HasParagraph(const std::string& text) const {
        for (const auto& p : paragraphs)
            if (p.second == text) return true;
        return false;
    }
    bool HasParagraphStarting(const std::string& text) const {
        for (const auto& p : paragraphs)
            if (p.second.rfind(text, 0) == 0) return true;
        return false;
    }
    // The row of the table cells that follows the cell with that text (its cells up to the
    // width of the table row it stands in).
    std::vector<std::string> RowOf(const std::string& first) const {
        // The first row whose first cell equals the text wins. When none does, the empty vector
        // makes a caller's at(1) throw instead of reading past the end; callers that use [] check
        // the size first.
        for (const RichTable* t : doc.Tables())
            for (const RichRow& row : t->rows)
                if (!row.cells.empty() && row.cells[0].Text() == first) {
                    std::vector<std::string> texts;
                    for (const RichCell& c : row.cells) texts.push_back(c.Text());
                    return texts;
                }
        return {};
    }
    // The colour of the first run of the first cell with exactly that text.
    int CellColour(const std::string& text) const {
        // A cell with the right text but no run is passed over and the search goes on; -1 says
        // that no coloured run was found.
        for (const RichTable* t : doc.Tables())
            for (const RichRow& row : t->rows)
                for (const RichCell& c : row.cells)
                    if (c.Text() == text && !c.paragraphs.empty() && !c.paragraphs[0].runs.empty())
                        return c.paragraphs[0].runs[0].format.color;
        return -1;
    }
    // The colour of the run that holds the text in the first cell that contains `piece`.
    int RunColour(const std::string& piece, const std::string& run) const {
        // A cell that contains the piece but no run with the wanted text does not end the search:
        // later cells are tried too, and -1 comes back after the last one.
        for (const RichTable* t : doc.Tables())
            for (const RichRow& row : t->rows)
                for (const RichCell& c : row.cells)
                    if (c.Text().find(piece) != std::string::npos)
                        for (const RichParagraph& p : c.paragraphs)
                            for (const RichRun& r : p.runs)
                                if (r.text.find(run) != std::string::npos) return r.format.color;
        return -1;
    }
};

class RoofAnchorageTest : public HangerDocumentTest {
protected:
    void SetUp() override {
        // This override replaces the base class's set-up, so it has to be called here; the formed
        // parts then go into the install folder that the steel purlin test also uses for its
        // profiles.
        HangerDocumentTest::SetUp();
        InstallFormedParts(folders.install());
    }

    // Writes the section of item k into a document of its own and reads it back.
    SWritten Write(CAnschlussOutput& w, const std::function<bool()>& section) {
        // Several sections written in one test share this file name. That works because the text
        // is read into the result before the function returns.
        const std::string file = Folder() + "/section.rtf";
        // The length is given because a string_view made from the bare literal would end at the
        // zero byte and be empty.
        EXPECT_EQ(RtfOpen(file.c_str(), 0, 1, 1, std::string_view("\0", 1)), 1);
        SWritten out;
        // The section is handed no file: it writes into the document opened above, so it has to
        // run between RtfOpen and RtfClose, and the file is read after closing so that its content
        // is complete.
        out.reinforce = section();
        RtfClose();
        out.rtf = TempDir::Read(file);
        out.doc = ReadRtf(out.rtf);
        // Body blocks are sorted into paragraphs and cells. The order within each list is that of
        // the document, but whether a paragraph stood before or after a table can no longer be
        // told from the lists.
        for (const RichBlock& b : out.doc.body) {
            if (const auto* p = std::get_if<RichParagraph>(&b))
                out.paragraphs.emplace_back(p->style, p->Text());
            if (const auto* t = std::get_if<RichTable>(&b))
                for (const RichRow& row : t->rows)
                    for (const RichCell& c : row.cells) out.cells.push_back(c.Text());
        }
        (void)w;
        return out;
    }
    SWritten Write(CAnschlussOutput& w, long k, bool noCrackFactor, int side, bool verification = true) {
        // Builds the section directly, so the tests can choose item, side and mode. With
        // verification false it writes the design text ("Bemessung:") instead of the check
        // ("Nachweis:"). The lambda may capture by reference because it is run before this call
        // returns.
        return Write(w, [&] { return CRoofAnchorageSection(w, verification).Write(k, noCrackFactor, side); });
    }
    // The roof calculated, its notched support's section written as the document block writes it.
    SWritten WriteCalculated(const RoofSample& r);
};

// --- the roof sample's notched support, as calculated ---

// The writer as the notched-support block sets it up: rafter and purlin of the item.
void SampleWriter(CAnschlussOutput& w, const RoofSample& r) {
    // The input is passed a second time as the parent of the loads, because a native position
    // keeps its load cases under its own items. HandPosition does the same with its loads handle.
    w.SetElements(r.input, r.input, r.result);
    w.SetNative(true);
    w.SetCode(2, 1);
    const ZVHANDLE item = r.Detail("Auskl_0");
    // Record 0 takes the rafter and record 1 the purlin, the same places HandPosition::SetUp fills
    // by hand.
    w.ReadMember(item, 0, "Sparren_Auskl", 0);
    w.ReadMember(item, 1, "Mittelpfette", 1);
}

SWritten RoofAnchorageTest::WriteCalculated(const RoofSample& r) {
    std::string failure;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed calculation is
    // reported and the writing goes on. The tests that call this therefore check first that a
    // result is above zero.
    EXPECT_TRUE(r.Calculate(&failure)) << failure;
    CAnschlussOutput w;
    SampleWriter(w, r);
    // Goes through the writer's own entry point rather than the section class, so the call made by
    // the document block is covered too.
    return Write(w, [&] { return w.WriteAnchorageH8(0, false, 0); });
}

// One printed value: the cell's symbol, its occurrence, decimals and the result it shows.
struct SPrinted {
    const char* prefix;
    // Counts cells with the same symbol from 0. For the bearing forces, 0 is the pressure along
    // sc,a and 1 the purlin's; on a steel purlin occurrence 1 is the flange's force instead.
    int occurrence;
    // Also sets the tolerance: ExpectPrinted allows half a unit of the last printed decimal.
    int decimals;
    // Computes the value from the result set. It stays null where a test hands the expected number
    // straight to ExpectPrinted, which does not call it.
    std::function<double(ZVHANDLE set)> expected;
};

double Key(ZVHANDLE e, const char* key) {
    return ZVDOM_GetDouble(e, key);
}

// Force = utilisation x strength x area / 10, stress = utilisation x strength.
const SPrinted kBearing[] = {
    {"Fv,d = ", 0, 2, [](ZVHANDLE s) { return Key(s, "v30") * Key(s, "v31") * Key(s, "AefRv") / 10; }},
    {"Fh,d = ", 0, 2, [](ZVHANDLE s) { return Key(s, "v34") * Key(s, "v35") * Key(s, "AefRh") / 10; }},
    {"Aef = ", 0, 2, [](ZVHANDLE s) { return Key(s, "AefRv"); }},
    {"Aef = ", 1, 2, [](ZVHANDLE s) { return Key(s, "AefRh"); }},
    {"sc,a,v,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v30") * Key(s, "v31"); }},
    {"sc,a,h,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v34") * Key(s, "v35"); }},
    {"fc,a,v,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v31"); }},
    {"fc,a,h,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v35"); }},
    {"rel. sc,a,v,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v30"); }},
    {"rel. sc,a,h,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v34"); }},
    {"Fv,d = ", 1, 2, [](ZVHANDLE s) { return Key(s, "v32") * Key(s, "v33") * Key(s, "AefPv") / 10; }},
    {"Fh,d = ", 1, 2, [](ZVHANDLE s) { return Key(s, "v36") * Key(s, "v37") * Key(s, "AefPh") / 10; }},
    {"Aef = ", 2, 2, [](ZVHANDLE s) { return Key(s, "AefPv"); }},
    {"Aef = ", 3, 2, [](ZVHANDLE s) { return Key(s, "AefPh"); }},
    {"sc,90,v,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v32") * Key(s, "v33"); }},
    {"sc,90,h,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v36") * Key(s, "v37"); }},
    {"fc,90,v,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v33"); }},
    {"fc,90,h,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v37"); }},
    {"rel. sc,90,v,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v32"); }},
    {"rel. sc,90,h,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v36"); }},
    {"hn = ", 0, 1, [](ZVHANDLE s) { return Key(s, "v39"); }},
    {"An = ", 0, 2, [](ZVHANDLE s) { return Key(s, "v40"); }},
    {"Wn = ", 0, 2, [](ZVHANDLE s) { return Key(s, "v42"); }},
    {"sm,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v44"); }},
    {"rel. sm,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v46"); }},
    {"td = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v45"); }},
    {"kv · fv,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v45") / Key(s, "v47"); }},
    {"rel. tv,d = ", 0, 3, [](ZVHANDLE s) { return Key(s, "v47"); }},
};

// Compares a printed number with the unrounded result. With 2 decimals the difference may be
// 0.005, with 3 decimals 0.0005; the extra 1e-9 lets exact halves pass whichever way they were
// rounded. A missing cell ends this helper but not the calling test, so the remaining rows are
// still compared.
void ExpectPrinted(const SWritten& out, const SPrinted& p, double expected) {
    SCOPED_TRACE(std::string(p.prefix) + " #" + std::to_string(p.occurrence));
    ASSERT_FALSE(out.CellStarting(p.prefix, p.occurrence).empty());
    EXPECT_NEAR(out.Number(p.prefix, p.occurrence), expected, 0.5 * std::pow(10.0, -p.decimals) + 1e-9);
}

TEST_F(RoofAnchorageTest, SamplePrintsWhatTheCalculationWrote) {
    RoofSample r;
    const SWritten out = WriteCalculated(r);
    // The result handles are fetched after WriteCalculated, because the calculation that fills
    // them runs inside it.
    const ZVHANDLE set = r.Set("Auskl_0", 0);
    const ZVHANDLE item = r.Results("Auskl_0");
    // Without this, a calculation that wrote nothing could compare zeros with zeros and pass.
    ASSERT_GT(Key(set, "v30"), 0.0);
    for (const SPrinted& p : kBearing) ExpectPrinted(out, p, p.expected(set));
    // the net section's forces come from the governing load cases of the item's loads
    const ZVHANDLE stress =
        ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "lasten_" + std::to_string(ZVDOM_GetInt(item, "LFS") - 1));
    const ZVHANDLE shear =
        ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "lasten_" + std::to_string(ZVDOM_GetInt(item, "LFT") - 1));
    // LFS and LFT count load cases from 1 while the elements count from 0, hence the minus 1 in
    // both lookups: an LFT of 2 reads lasten_1.
    ASSERT_NE(stress, 0u);
    ASSERT_NE(shear, 0u);
    // N and M belong together and come from the load case that governs the stress; Q comes from
    // the one that governs the shear, which may be another.
    ExpectPrinted(out, {"Nd = ", 0, 2, nullptr}, Key(stress, "N_A"));
    ExpectPrinted(out, {"Md = ", 0, 2, nullptr}, Key(stress, "M_A"));
    ExpectPrinted(out, {"Qd = ", 0, 2, nullptr}, Key(shear, "Q_A"));
    // the anchor's directions as the anchor calculation wrote them
    const ZVHANDLE anchor = ZVDOM_FindFirstChild(item, "Anker");
    // Counted so that the test fails when the anchor has no direction with a force and the loop
    // would check nothing.
    int directions = 0;
    // The slots may have gaps, so an empty one is skipped and does not end the loop; another test
    // fills slot 3 and leaves slot 2 empty.
    for (int i = 0; i < 12; ++i) {
        const double fd = ZVDOM_GetDouble(anchor, "Fd" + std::to_string(i));
        if (fd == 0) continue;
        ++directions;
        const std::string dn = ZVDOM_GetString(anchor, "DirName" + std::to_string(i));
        const auto row = out.RowOf(dn);
        SCOPED_TRACE(dn);
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[1], Format("%.2lf kN", fd));
        EXPECT_EQ(row[2], Format("%.2lf kN", ZVDOM_GetDouble(anchor, "Rk" + std::to_string(i))));
        EXPECT_EQ(row[3], Format("%.2lf kN", ZVDOM_GetDouble(anchor, "Rd" + std::to_string(i))));
        EXPECT_EQ(row[4], Format("%.3lf", ZVDOM_GetDouble(anchor, "rRd" + std::to_string(i))));
        // The load-duration class stands here as a bare number, while the torsion and tension
        // paragraphs print it as a word such as "mittel".
        EXPECT_EQ(row[5], Format("%i", static_cast<int>(ZVDOM_GetInt(anchor, "KLED" + std::to_string(i)))));
    }
    EXPECT_GT(directions, 0);
    EXPECT_EQ(out.CellStarting("Art:"), "Art:");
    EXPECT_NE(out.CellStarting(ZVDOM_GetString(anchor, "Herst") + " Sparrenpfettenanker"), "");
    // tension perpendicular to the grain of purlin and rafter, the envelope of set 0
    const ZVHANDLE qz = ZVDOM_FindFirstChild(set, "QZ");
    const auto purlin = out.RowOf("Querzug Pfette:");
    const auto rafter = out.RowOf("Querzug Sparren:");
    // The tension force is the fourth cell of its row, so the size has to be checked before index
    // 3 is used.
    ASSERT_GE(purlin.size(), 4u);
    ASSERT_GE(rafter.size(), 4u);
    EXPECT_EQ(purlin[3], Format("%.2lf", Key(qz, "Ft90d_H")));
    EXPECT_EQ(rafter[3], Format("%.2lf", Key(qz, "Ft90d_N")));
    // One resistance cell for the purlin and one for the rafter.
    EXPECT_EQ(out.CountCells("Rt,90d"), 2);
    EXPECT_TRUE(
        out.HasParagraph("Die Nägel sind an den äußeren Enden anzuordnen, jedoch ein Nagel pro Schenkel "
                         "mit einem Mindestabstand von 28mm nahe der Fuge."));
    // the calculation's notes, and the torsion moments of the purlin
    const long notes = static_cast<long>(ZVDOM_GetInt(item, "NumberOfNotes"));
    for (long i = 0; i < notes; ++i)
        EXPECT_TRUE(out.HasParagraph(ZVDOM_GetString(item, Format("Note%ld", i))));
    // The first index of MT is the load-duration class; the tests below see 0 printed as
    // "ständig", 1 as "lang" and 2 as "mittel". The second index is 0 for the class's largest
    // moment and 1 for its smallest.
    int moments = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j) {
            const double mt = ZVDOM_GetDouble(item, Format("MT%i_%i", i, j));
            // Moments of either sign up to 0.001 kNm in size are expected to be left out, and the
            // count below would notice one that was printed.
            if (std::fabs(mt) <= 0.001) continue;
            ++moments;
            // The text is looked for even when the smallest moment repeats the largest, since the
            // one printed line serves both; only the count is then taken back.
            EXPECT_TRUE(out.HasParagraphStarting(Format("Mt, d = %.3lf kNm, KLED = ", mt))) << i << " " << j;
            // a class's smallest moment equal to its largest is not listed a second time
            if (j == 1 && mt == ZVDOM_GetDouble(item, Format("MT%i_0", i))) --moments;
        }
    EXPECT_GT(moments, 0);
    int printed = 0;
    for (const auto& p : out.paragraphs) printed += p.second.rfind("Mt, d = ", 0) == 0 ? 1 : 0;
    // HasParagraphStarting cannot see surplus lines. Comparing the totals catches a moment that
    // was listed twice or should have been dropped.
    EXPECT_EQ(printed, moments);
    EXPECT_FALSE(out.reinforce);
}

// The sample's notched support on a steel IPE 200, as calculated: the flange's rows print the
// values the calculation wrote, the flange thickness it bent (0.85 cm, not the web's 0.56) and
// the lever e = flM / flV; the shear area is the rafter's width times that flange.
TEST_F(RoofAnchorageTest, SteelPurlinPrintsWhatTheCalculationWrote) {
    // The purlin below is given by family and profile name with no dimensions, so the profile
    // table is saved and closed before the calculation starts.
    const int db = KVR_DB_Open(folders.install() + "/profil.kvw", 3);
    ASSERT_TRUE(kvrdata::StoreProfiles(db, kvrdata::StandardProfiles()));
    ASSERT_EQ(KVR_DB_Save(db), 0);
    KVR_DB_Close(db);
    RoofSample r;
    const ZVHANDLE purlin = ZVDOM_FindFirstChild(r.Detail("Auskl_0"), "Mittelpfette");
    // Category 1 is steel, the second entry of the categories HandPosition lists. The change has
    // to come before WriteCalculated, which calculates from this input.
    ZVDOM_SetInt(purlin, "Kat", 1);
    ZVDOM_SetString(purlin, "Mat", "S235");
    ZVDOM_SetString(purlin, "Pfami", "IPE");
    ZVDOM_SetString(purlin, "PName", "IPE 200");
    const SWritten out = WriteCalculated(r);
    const ZVHANDLE set = r.Set("Auskl_0", 0);
    const ZVHANDLE item = r.Results("Auskl_0");
    // A flange utilisation above zero proves that the calculation took the steel branch, so the
    // rows below are not compared against zeros.
    ASSERT_GT(Key(set, "flrS"), 0.0);
    EXPECT_EQ(out.CellStarting("Pressung Pfette"), "");
    // "A = " appears twice: first the area used for bending, then the shear area of 10 cm x 0.85
    // cm = 8.50 cm². The lambdas that read the item's results capture it by reference, which is
    // fine because they are used up before the test ends.
    const SPrinted rows[] = {
        {"Fv,d = ", 1, 2, [](ZVHANDLE s) { return Key(s, "flV"); }},
        {"Fh,d = ", 1, 2, [](ZVHANDLE s) { return Key(s, "flH"); }},
        {"tf = ", 0, 2, [](ZVHANDLE) { return 0.85; }},
        {"bef = ", 0, 2, [&](ZVHANDLE) { return Key(item, "flw"); }},
        {"A = ", 0, 2, [&](ZVHANDLE) { return Key(item, "flA"); }},
        {"W = ", 0, 2, [&](ZVHANDLE) { return Key(item, "flW"); }},
        {"lf = ", 0, 2, [&](ZVHANDLE) { return Key(item, "fll"); }},
        {"e = ", 0, 2, [](ZVHANDLE s) { return Key(s, "flM") / Key(s, "flV"); }},
        {"M = ", 0, 2, [](ZVHANDLE s) { return Key(s, "flM"); }},
        {"s = ", 0, 3, [](ZVHANDLE s) { return Key(s, "flS"); }},
        {"rel. s = ", 0, 3, [](ZVHANDLE s) { return Key(s, "flrS"); }},
        {"A = ", 1, 2, [](ZVHANDLE) { return 10 * 0.85; }},
        {"t = ", 0, 3, [](ZVHANDLE s) { return Key(s, "flT"); }},
        {"rel. t = ", 0, 3, [](ZVHANDLE s) { return Key(s, "flrT"); }},
    };
    for (const SPrinted& p : rows) ExpectPrinted(out, p, p.expected(set));
    // the printed rows recompute: σ = 10 F_h/A + 10 M/W, τ = 15 F_v/(b t_f)
    EXPECT_NEAR(Key(set, "flS"),
                10 * Key(set, "flH") / Key(item, "flA") + 10 * Key(set, "flM") / Key(item, "flW"), 1e-9);
    // The 15 is 1.5 for the peak of the parabolic shear stress in a rectangle, times 10 to turn
    // kN/cm² into N/mm². On 8.5 cm² a force of 1 kN gives 1.765 N/mm².
    EXPECT_NEAR(Key(set, "flT"), 15 * Key(set, "flV") / 8.5, 1e-9);
}

// The notched rafter's shear is checked against k_v · f_v,d (EN 1995-1-1, 6.5.2, eq. 6.62), and
// the document names that product, not f_v,d alone. By hand for the sample (GL 24 h 10/20 at
// 35°, notch 4 cm, shear of load case 2, short-term, γ_M 1.25): f_v,d = 0.9 · 3.5/1.25 =
// 2.520 N/mm²; h_ef/h = 16/20 = 0.8, x = half the seat 4/sin 35° = 34.87 mm: k_v = 6.5/(√200
// (√(0.8 · 0.2) + 0.8 · 34.87/200 · √(1/0.8 − 0.8²))) = 0.9031 → k_v · f_v,d = 2.276 N/mm².
TEST_F(RoofAnchorageTest, NotchedRafterShearStrengthIsNamedWithItsNotchFactor) {
    RoofSample r;
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    // The hand calculation takes the strength for the duration of load case 2. If another case
    // governed, its numbers would no longer apply, so the test stops here.
    ASSERT_EQ(ZVDOM_GetInt(r.Results("Auskl_0"), "LFT"), 2);
    CAnschlussOutput w;
    SampleWriter(w, r);
    const SWritten out = Write(w, [&] { return w.WriteAnchorageH8(0, false, 0); });
    // The seat 4/sin 35° is 6.974 cm long; times 10 for millimetres and halved is the factor 5,
    // which gives 34.87 mm.
    const double alpha = 0.8, x = 4 / std::sin(35 * std::numbers::pi / 180) * 5;
    // The notch is square, so the equation's factor for a sloped notch is 1 and does not appear;
    // its upper limit of 1 does not govern at 0.9031. 6.5 is the standard's k_n for glued
    // laminated timber.
    const double kv = 6.5 / (std::sqrt(200.0) * (std::sqrt(alpha * (1 - alpha)) +
                                                 0.8 * x / 200 * std::sqrt(1 / alpha - alpha * alpha)));
    EXPECT_NEAR(kv, 0.9031, 5e-5);
    // The first comparison ties the cell to the formula, the next one to the number worked out by
    // hand, so an error made in both the formula here and the calculation would still show.
    EXPECT_EQ(out.CellStarting("kv · fv,d = "), Format("kv · fv,d = %.3lf N/mm²", kv * 0.9 * 3.5 / 1.25));
    EXPECT_EQ(out.CellStarting("kv · fv,d = "), "kv · fv,d = 2.276 N/mm²");
    // CellStarting matches from the start of the cell, so the "fv,d = " inside "kv · fv,d = " does
    // not count and an empty answer means the bare symbol is not printed.
    EXPECT_EQ(out.CellStarting("fv,d = "), "");
}

TEST_F(RoofAnchorageTest, SampleInDesignModeGivesTheRequiredNotchDepth) {
    RoofSample r;
    // Design mode has to be set in two places: here in the input for the calculation, and below as
    // verification = false for the section that writes the text.
    ZVDOM_SetInt(ZVDOM_FindFirstChild(r.input, "anschluss"), "Nachweis", 0);
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    CAnschlussOutput w;
    SampleWriter(w, r);
    const SWritten out = Write(w, 0, false, 0, false);
    const ZVHANDLE set = r.Set("Auskl_0", 0);
    // A depth of 0.0 would make the text comparison below pass without a designed notch.
    ASSERT_GT(Key(set, "v38"), 0.0);
    ASSERT_FALSE(out.paragraphs.empty());
    EXPECT_EQ(out.paragraphs[0], std::make_pair(3, std::string("Bemessung:")));
    EXPECT_TRUE(
        out.HasParagraph(Format("Erforderliche Ausklinkungstiefe: erf. tv = %.1lf cm", Key(set, "v38"))));
    // Design mode adds the required depth but still prints the same bearing and net section rows
    // as the check.
    for (const SPrinted& p : kBearing) ExpectPrinted(out, p, p.expected(set));
}

// --- positions with results set by hand ---

// A roof position with one notched support and one ridge point on a purlin, or the flat keys
// of a roof-module position; every result key of the section gets a value of its own.
class HandPosition {
public:
    // Builds one of two layouts. A native position has named items with their own load cases and a
    // result element for each name. A roof-module position has the anchor choice directly in the
    // input, flat loads in an element of their own and one result element "all".
    explicit HandPosition(bool native) : native(native) {
        m_doc = ZVDOM_CreateDoc("");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_AddChildElement(root, "input");
        loads = native ? input : ZVDOM_AddChildElement(root, "loads");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetString(input, "progname", native ? "ZARN" : "VOZU");
        ZVDOM_SetString(input, "modulename", "H8");
        if (native) {
            // The last number is the side the section is asked for: 0 the notched support, 1 the
            // left and 2 the right rafter at the ridge. Both ridge sides share the item First_0,
            // so the second call adds to the elements the first one made.
            Item("Auskl_0", "Verankerung", "Anker", nullptr, "A", 0);
            Item("First_0", "Verankerung_links", "Anker_links", "links", "Fi", 1);
            Item("First_0", "Verankerung_rechts", "Anker_rechts", "rechts", "Fi", 2);
        } else {
            Item("all", "Verankerung", "Anker", nullptr, "", 0);
        }
    }
    // The object owns the document, and its handles are of no use once it is closed. Copying is
    // ruled out because two objects would then close the same document.
    ~HandPosition() { ZVDOM_CloseDoc(m_doc); }
    HandPosition(const HandPosition&) = delete;
    HandPosition& operator=(const HandPosition&) = delete;

    // The writer with a timber rafter and a timber (or steel) purlin in records 1 and 3.
    void SetUp(CAnschlussOutput& w, bool steelPurlin = false) const {
        w.SetElements(input, loads, result);
        w.SetNative(native);
        w.SetCode(2, 1);
        // The width enters the shear area of a steel purlin's flange: 8 cm x 1.2 cm = 9.60 cm².
        w.Member(0).b = 8.0;
        w.Member(0).h = 20.0;
        for (int k : {1, 3}) {
            CBauteil& purlin = w.Member(k);
            // Kat is an index into this list, so 1 makes the purlin steel.
            purlin.Kategorien = {"Holz", "Stahl"};
            purlin.Kat = steelPurlin ? 1 : 0;
            // Flange and web differ on purpose: a section that took the web's thickness would
            // print 0.70 cm instead of 1.20 cm.
            purlin.to = 1.2;  // the flange the calculation bends
            purlin.t = 0.7;   // the web
        }
    }

    // In a roof-module position the input itself is the item, so the name plays no part.
    ZVHANDLE InputItem(const char* name) const { return native ? ZVDOM_FindFirstChild(input, name) : input; }
    ZVHANDLE ResultItem(const char* name) const {
        return ZVDOM_FindFirstChild(result, native ? name : "all");
    }
    ZVHANDLE AnchorInput(const char* item, const char* name) const {
        return ZVDOM_FindFirstChild(InputItem(item), name);
    }
    ZVHANDLE AnchorResult(const char* item, const char* name) const {
        return ZVDOM_FindFirstChild(ResultItem(item), name);
    }
    // The notched support keeps its values directly in LF_0; a ridge point has a child "links" or
    // "rechts" there, which the caller names with side.
    ZVHANDLE Set(const char* item, const char* side = nullptr) const {
        const ZVHANDLE lf0 = ZVDOM_FindFirstChild(ResultItem(item), "LF_0");
        return side ? ZVDOM_FindFirstChild(lf0, side) : lf0;
    }

    bool native;
    ZVHANDLE input = 0, loads = 0, result = 0;

private:
    // Fills one anchorage: the user's choice, the anchor's results, the result set, the governing
    // load cases and the loads. sideIndex is added into most numbers so that a value read from the
    // wrong side is noticed; a null side puts the set directly into LF_0.
    void Item(const char* name, const char* anchorInput, const char* anchorResult, const char* side,
              const char* suffix, int sideIndex) {
        ZVHANDLE in = native ? ZVDOM_FindFirstChild(input, name) : input;
        // Elements are looked up before they are added, because a second First_0 element would be
        // hidden behind the first one in later lookups by name.
        if (in == 0) in = ZVDOM_AddChildElement(input, name);
        ZVHANDLE res = ZVDOM_FindFirstChild(result, name);
        if (res == 0) res = ZVDOM_AddChildElement(result, name);
        const ZVHANDLE choice = ZVDOM_AddChildElement(in, anchorInput);
        ZVDOM_SetString(choice, "Art", "Sparrenpfettenanker");
        ZVDOM_SetString(choice, "Reihe", "Serie A");
        // The defaults describe an anchorage that is verified, with vertical formed parts and at
        // most 6 pieces. Tests change single keys from this starting point.
        ZVDOM_SetInt(choice, "nach", 1);
        ZVDOM_SetInt(choice, "hor", 0);
        ZVDOM_SetInt(choice, "max", 6);
        const ZVHANDLE a = ZVDOM_AddChildElement(res, anchorResult);
        ZVDOM_SetString(a, "Herst", "Hersteller");
        ZVDOM_SetString(a, "Typ", "T170");
        ZVDOM_SetString(a, "Anz1", "4");
        ZVDOM_SetString(a, "Anz2", "2");
        ZVDOM_SetString(a, "VM1", "Nagel 4x40");
        ZVDOM_SetString(a, "VM2", "");
        // -1 stands for "no superposition": no row is printed for it and it does not count as a
        // failure.
        ZVDOM_SetDouble(a, "rRdv", -1);
        ZVDOM_SetInt(a, "KLED_Rdv", 2);
        const char* names[2] = {"F1", "H1"};
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            ZVDOM_SetString(a, "DirName" + n, names[i]);
            // The force grows with the side, so F1 shows 3, 4 and 5 kN for sides 0, 1 and 2. The
            // utilisations stay below 1 even for side 2 (5/6 = 0.833 and 6/7 = 0.857), so the
            // anchor holds until a test changes it.
            ZVDOM_SetDouble(a, "Fd" + n, 3.0 + i + sideIndex);
            ZVDOM_SetDouble(a, "Rk" + n, 9.0 + i);
            ZVDOM_SetDouble(a, "Rd" + n, 6.0 + i);
            ZVDOM_SetDouble(a, "rRd" + n, (3.0 + i + sideIndex) / (6.0 + i));
            ZVDOM_SetInt(a, "KLED" + n, 2 + i);
        }
        ZVHANDLE lf0 = ZVDOM_FindFirstChild(res, "LF_0");
        if (lf0 == 0) lf0 = ZVDOM_AddChildElement(res, "LF_0");
        const ZVHANDLE set = side ? ZVDOM_AddChildElement(lf0, side) : lf0;
        // Numbers the keys so that they differ by steps of 0.05: on side 0 v30 is 0.15, v31 is
        // 0.20 and AefPh is 1.10. On side 1 the vertical force is then 1.15 · 1.20 · 1.95 / 10 =
        // 0.269, printed as 0.27.
        int n = 0;
        for (const char* key : {"v30", "v31", "v32", "v33", "v34", "v35", "v36",   "v37",   "v38",   "v39",
                                "v40", "v42", "v44", "v45", "v46", "v47", "AefRv", "AefRh", "AefPv", "AefPh"})
            ZVDOM_SetDouble(set, key, 0.1 + 0.05 * ++n + sideIndex);
        // v11 asks for anchorage against vertical uplift, v12 against horizontal tension; the
        // sentence for an anchorage that is not verified is chosen by this pair.
        ZVDOM_SetInt(set, "v11", 1);
        ZVDOM_SetInt(set, "v12", 0);
        const ZVHANDLE qz = ZVDOM_AddChildElement(set, "QZ");
        // Force, resistance and ratio agree (2.0/4.0 = 0.5 and 1.5/5.0 = 0.3), and both ratios lie
        // below 1, so no reinforcement is asked for by default.
        ZVDOM_SetDouble(qz, "Ft90d_H", 2.0);
        ZVDOM_SetDouble(qz, "R90d_H", 4.0);
        ZVDOM_SetDouble(qz, "rel_R90d_H", 0.5);
        ZVDOM_SetDouble(qz, "Ft90d_N", 1.5);
        ZVDOM_SetDouble(qz, "R90d_N", 5.0);
        ZVDOM_SetDouble(qz, "rel_R90d_N", 0.3);
        // governing load cases 2 (stress) and 1 (shear) of the side
        const char* cases[3][2] = {{"LFS", "LFT"}, {"LFS_l", "LFT_l"}, {"LFS_r", "LFT_r"}};
        // Two different load cases are named so that a mix-up of stress and shear shows in the
        // printed forces. Both ridge sides write into the same result element, which is why their
        // keys end in _l and _r.
        ZVDOM_SetInt(res, cases[sideIndex][0], 2);
        ZVDOM_SetInt(res, cases[sideIndex][1], 1);
        const ZVHANDLE loadParent = native ? in : loads;
        for (int i = 0; i < 2; ++i) {
            const std::string lc = "lasten_" + std::to_string(i);
            // Both ridge sides put their forces into the same two load cases of First_0, so the
            // second call finds these elements already there.
            ZVHANDLE e = ZVDOM_FindFirstChild(loadParent, lc);
            if (e == 0) e = ZVDOM_AddChildElement(loadParent, lc);
            // The key is put together from the force, an "r" for the right side and the item's
            // suffix: N_A at the notched support, N_Fi and Nr_Fi at the ridge, and plain N in a
            // roof-module position.
            const std::string s = native ? std::string("_") + suffix : "";
            const std::string right = sideIndex == 2 ? "r" : "";
            // For load case 2 (i = 1) N is -5, -15 and -25 on sides 0, 1 and 2; for load case 1 Q
            // is 1.25, 11.25 and 21.25. These are the numbers the side test expects.
            ZVDOM_SetDouble(e, "N" + right + s, -4.0 - i - 10 * sideIndex);
            ZVDOM_SetDouble(e, "Q" + right + s, 1.25 + i + 10 * sideIndex);
            // The ridge sides get a moment as well, 1.75 in load case 2, yet the section is
            // expected to print 0.00 there. The value shows that it is left out on purpose and not
            // for lack of data.
            ZVDOM_SetDouble(e, "M" + right + s, 0.75 + i);
        }
    }

    ZVHANDLE m_doc = 0;
};

TEST_F(RoofAnchorageTest, SidesTakeTheirElementsHeadingsAndLoads) {
    HandPosition p(true);
    struct Case {
        int side;
        const char* item;
        const char* child;
        const char* firstParagraph;
        const char* notch;
        double n, q, m;  // load case 2 for N and M, 1 for Q
    };
    // The right ridge side opens straight with its notch heading in style 0, while the other two
    // sides first write "Nachweis:" in style 3.
    const Case cases[] = {
        {0, "Auskl_0", nullptr, "Nachweis:", "Nachweis der Ausklinkung:", -5.0, 1.25, 1.75},
        {1, "First_0", "links", "Nachweis:", "Nachweis der Ausklinkung am linken Sparren:", -15.0, 11.25,
         0.0},
        {2, "First_0", "rechts", "Nachweis der Ausklinkung am rechten Sparren:",
         "Nachweis der Ausklinkung am rechten Sparren:", -25.0, 21.25, 0.0},
    };
    // Both items get a torsion moment, so its absence at the ridge is the section's choice and not
    // a gap in the data.
    for (const char* item : {"Auskl_0", "First_0"}) ZVDOM_SetDouble(p.ResultItem(item), "MT0_0", 0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, c.side);
        // Guards the access to the first paragraph in the next lines.
        ASSERT_FALSE(out.paragraphs.empty());
        EXPECT_EQ(out.paragraphs[0].second, c.firstParagraph);
        EXPECT_EQ(out.paragraphs[0].first, c.side == 2 ? 0 : 3);
        EXPECT_TRUE(out.HasParagraph(c.notch));
        // The set is taken from the side's own child, so the rows fail if the section reads the
        // other rafter's values.
        const ZVHANDLE set = p.Set(c.item, c.child);
        for (const SPrinted& printed : kBearing) ExpectPrinted(out, printed, printed.expected(set));
        ExpectPrinted(out, {"Nd = ", 0, 2, nullptr}, c.n);
        ExpectPrinted(out, {"Md = ", 0, 2, nullptr}, c.m);
        ExpectPrinted(out, {"Qd = ", 0, 2, nullptr}, c.q);
        // each side's anchor: the F1 direction's force differs per side
        EXPECT_EQ(out.RowOf("F1").at(1), Format("%.2lf kN", 3.0 + c.side));
        // torsion only at a notched support
        EXPECT_EQ(out.HasParagraph("Mt, d = 0.300 kNm, KLED = ständig"), c.side == 0);
    }
}

TEST_F(RoofAnchorageTest, RoofModulePositionReadsAllAndFlatLoads) {
    HandPosition p(false);
    CAnschlussOutput w;
    p.SetUp(w);
    // The smallest moment is set without a largest one: it has to be printed by itself, with its
    // sign, under the name of class 2.
    ZVDOM_SetDouble(p.ResultItem("all"), "MT2_1", -0.5);
    // The item number 7 has no element of its own. The section still has to find its values,
    // because a roof-module position is read from "all" whatever the number.
    const SWritten out = Write(w, 7, false, 0);
    ExpectPrinted(out, {"hn = ", 0, 1, nullptr}, Key(p.Set("all"), "v39"));
    ExpectPrinted(out, {"Nd = ", 0, 2, nullptr}, -5.0);
    ExpectPrinted(out, {"Md = ", 0, 2, nullptr}, 1.75);
    ExpectPrinted(out, {"Qd = ", 0, 2, nullptr}, 1.25);
    EXPECT_TRUE(out.HasParagraph("Mt, d = -0.500 kNm, KLED = mittel"));
}

TEST_F(RoofAnchorageTest, NativeItemWithoutAnchorageWritesNothing) {
    // Either half missing is enough to leave the section out: the user's choice in the input or
    // the anchor in the results.
    for (const char* missing : {"input", "result"}) {
        SCOPED_TRACE(missing);
        HandPosition p(true);
        if (std::string(missing) == "input")
            ZVDOM_DeleteElement(p.AnchorInput("Auskl_0", "Verankerung"));
        else
            ZVDOM_DeleteElement(p.AnchorResult("Auskl_0", "Anker"));
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, 0);
        EXPECT_FALSE(out.reinforce);
        EXPECT_TRUE(out.cells.empty());
        // Empty paragraphs are allowed here; what must not appear is text.
        for (const auto& para : out.paragraphs) EXPECT_EQ(para.second, "");
    }
    // A complete position, so that the empty output of the next two calls comes from their
    // arguments alone: there is no side 3 and no second notched support.
    HandPosition p(true);
    CAnschlussOutput w;
    p.SetUp(w);
    EXPECT_TRUE(Write(w, 0, false, 3).cells.empty());
    EXPECT_TRUE(Write(w, 1, false, 0).cells.empty());
}

TEST_F(RoofAnchorageTest, UtilisationOfOneIsRedAndBelowIsLessOrEqual) {
    struct Case {
        double rel;
        const char* word;
        int colour;
    };
    // The limit itself already counts as exceeded, so 1.0 gives ">" in red and 0.999 does not. In
    // the Symbol font the character "£" is drawn as the less-or-equal sign.
    for (const Case c : {Case{1.0, "> 1.00", 6}, Case{0.999, "£ 1.00", 0}, Case{1.2, "> 1.00", 6}}) {
        SCOPED_TRACE(c.rel);
        HandPosition p(true);
        ZVDOM_SetDouble(p.Set("Auskl_0"), "v46", c.rel);
        // The same ratio goes into a bearing row and a net section row, so the rule is checked in
        // two different tables.
        ZVDOM_SetDouble(p.Set("Auskl_0"), "v30", c.rel);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, 0);
        for (const char* prefix : {"rel. sm,d = ", "rel. sc,a,v,d = "}) {
            EXPECT_EQ(out.CellStarting(prefix), prefix + Format("%.3lf ", c.rel) + c.word);
            const std::string run = c.colour == 6 ? ">" : "£";
            // The colour is asked of the run that holds the sign, since the symbol and number
            // before it may be formatted differently.
            EXPECT_EQ(out.RunColour(prefix, run), c.colour);
        }
    }
}

TEST_F(RoofAnchorageTest, CrackFactorNoteOnlyWhenSwitchedOff) {
    HandPosition p(true);
    const std::string note =
        "Beim Schubnachweis wird der Faktor kcr entsprechend der Anwendervorgabe nicht berücksichtigt.";
    // Runs both ways, so a note that is printed regardless of the switch fails as well.
    for (bool off : {true, false}) {
        CAnschlussOutput w;
        p.SetUp(w);
        EXPECT_EQ(Write(w, 0, off, 0).HasParagraph(note), off);
    }
}

TEST_F(RoofAnchorageTest, SteelPurlinShowsTheFlangeInsteadOfPressureAndTension) {
    HandPosition p(true);
    const ZVHANDLE set = p.Set("Auskl_0");
    // The numbers are chosen for easy results, such as 15 / 6 = 2.50 cm for the lever. One
    // utilisation lies below 1 and the other above it, so both verdicts appear in the same table.
    ZVDOM_SetDouble(set, "flV", 6.0);
    ZVDOM_SetDouble(set, "flH", 1.0);
    ZVDOM_SetDouble(set, "flM", 15.0);
    ZVDOM_SetDouble(set, "flS", 80.0);
    ZVDOM_SetDouble(set, "flrS", 0.4);
    ZVDOM_SetDouble(set, "flT", 12.0);
    ZVDOM_SetDouble(set, "flrT", 1.1);
    ZVDOM_SetDouble(p.ResultItem("Auskl_0"), "flw", 9.5);
    ZVDOM_SetDouble(p.ResultItem("Auskl_0"), "fll", 3.25);
    CAnschlussOutput w;
    p.SetUp(w, true);
    const SWritten out = Write(w, 0, false, 0);
    EXPECT_EQ(out.CellStarting("Pressung Pfette"), "");
    EXPECT_EQ(out.CellStarting("Biegung Pfettenflansch"), "Biegung Pfettenflansch:");
    EXPECT_EQ(out.CellStarting("Schub Pfettenflansch"), "Schub Pfettenflansch:");
    EXPECT_EQ(out.CellStarting("tf = "), "tf = 1.20 cm");
    EXPECT_EQ(out.CellStarting("bef = "), "bef = 9.50 cm");
    EXPECT_EQ(out.CellStarting("lf = "), "lf = 3.25 cm");
    EXPECT_EQ(out.CellStarting("e = "), "e = 2.50 cm");  // flM / flV
    // shear area: rafter width 8 cm x flange 1.2 cm
    EXPECT_EQ(out.CellStarting("A = ", 1), "A = 9.60 cm²");
    EXPECT_EQ(out.CellStarting("rel. t = "), "rel. t = 1.100 > 1.00");
    EXPECT_EQ(out.CellStarting("rel. s = "), "rel. s = 0.400 £ 1.00");
    // Steel has no grain, so the purlin's tension row goes while the timber rafter's stays.
    EXPECT_TRUE(out.RowOf("Querzug Pfette:").empty());
    EXPECT_FALSE(out.RowOf("Querzug Sparren:").empty());
    // without a flange force there is no lever arm to show
    ZVDOM_SetDouble(set, "flV", 0.0);
    // A zero force must not be used as a divisor, so a dash takes the place of the lever. The same
    // writer serves a second time: the section reads the results afresh when it writes.
    EXPECT_EQ(Write(w, 0, false, 0).CellStarting("e = "), "e = - cm");
}

// Screws: each direction with a force has its row; the superposition needs both rows and a
// value other than -1; any utilisation above 1.0, the axial one too, says the anchor fails.
TEST_F(RoofAnchorageTest, ScrewRowsAndTheirJudgement) {
    struct Case {
        double fd0, fd1, rRd0, rRd1, rRdv;
        bool axial, lateral, superposition, fails;
    };
    // The superposition values are sums of squares, as in 0.3² + 0.4² = 0.25. In the last case 0.6
    // and 0.9 both hold, but 0.36 + 0.81 = 1.17 does not. In the first case the value 0.16 exists
    // but has no row, because there is no axial force. -1.00005 still counts as -1.
    const Case cases[] = {
        {0.0, 2.0, 0.0, 0.4, 0.16, false, true, false, false},
        {1.5, 2.0, 0.3, 0.4, -1.0, true, true, false, false},
        {1.5, 2.0, 0.3, 0.4, 0.25, true, true, true, false},
        {1.5, 2.0, 0.3, 0.4, -1.00005, true, true, false, false},
        {1.5, 0.0, 1.3, 0.0, 1.69, true, false, false, true},
        {1.5, 2.0, 0.6, 0.9, 1.17, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%g %g %g", c.fd0, c.fd1, c.rRdv));
        HandPosition p(true);
        ZVDOM_SetString(p.AnchorInput("Auskl_0", "Verankerung"), "Art", "Schrauben");
        const ZVHANDLE a = p.AnchorResult("Auskl_0", "Anker");
        ZVDOM_SetString(a, "Herst", "Vollgewindeschraube");
        ZVDOM_SetString(a, "Typ", "8 x 240");
        // Slot 0 is the screw's axial direction and slot 1 its lateral one. These values replace
        // the defaults of HandPosition, and a force of 0 removes its rows.
        for (auto [key, v] : {std::pair{"Fd0", c.fd0},
                              {"Fd1", c.fd1},
                              {"rRd0", c.rRd0},
                              {"rRd1", c.rRd1},
                              {"rRdv", c.rRdv},
                              {"Rd0", 5.0},
                              {"Rd1", 4.0}})
            ZVDOM_SetDouble(a, key, v);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, 0);
        EXPECT_TRUE(
            out.HasParagraph("Nachweis der Verankerung der abhebenden Auflagerkräfte mit Schrauben:"));
        EXPECT_TRUE(out.HasParagraph("4 Stk. Vollgewindeschraube 8 x 240 je Auflager"));
        EXPECT_EQ(out.CellStarting("Fax,d = "), c.axial ? Format("Fax,d = %.2lf kN", c.fd0) : "");
        EXPECT_EQ(out.CellStarting("rel. Rax,d = "), c.axial ? Format("rel. Rax,d = %.3lf", c.rRd0) : "");
        EXPECT_EQ(out.CellStarting("Fla,d = "), c.lateral ? Format("Fla,d = %.2lf kN", c.fd1) : "");
        EXPECT_EQ(out.CellStarting("Rla,d = "), c.lateral ? "Rla,d = 4.00 kN" : "");
        EXPECT_EQ(out.CellStarting("rel. Rd,v = "),
                  c.superposition ? Format("rel. Rd,v = %.3lf", c.rRdv) : "");
        EXPECT_EQ(out.CellStarting("Überlagerung:").empty(), !c.superposition);
        EXPECT_EQ(out.HasParagraph("Die Verankerung mit Schrauben ist nicht möglich."), c.fails);
        // screws do not reach the tension checks
        EXPECT_TRUE(out.RowOf("Querzug Pfette:").empty());
        EXPECT_FALSE(out.HasParagraphStarting("Nachweis des Querzuges"));
    }
}

TEST_F(RoofAnchorageTest, ScrewMaximumNoteWhenTheUsersCountIsReachedAndExceeded) {
    for (double rRdv : {1.2, 0.9}) {
        HandPosition p(true);
        ZVDOM_SetString(p.AnchorInput("Auskl_0", "Verankerung"), "Art", "Schrauben");
        // Six pieces equal the user's maximum. The note also needs a utilisation above 1, so at
        // 0.9 the full count alone does not bring it.
        ZVDOM_SetString(p.AnchorResult("Auskl_0", "Anker"), "Anz1", "6");
        ZVDOM_SetDouble(p.AnchorResult("Auskl_0", "Anker"), "rRdv", rRdv);
        CAnschlussOutput w;
        p.SetUp(w);
        EXPECT_EQ(Write(w, 0, false, 0)
                      .HasParagraph("(Die durch den Anwender vorgegebene Höchstzahl wurde erreicht.)"),
                  rRdv > 1.0);
    }
}

TEST_F(RoofAnchorageTest, DirectionWithoutResistanceIsDashedAndEndsTheAnchorage) {
    HandPosition p(true);
    const ZVHANDLE a = p.AnchorResult("Auskl_0", "Anker");
    // Slot 2 stays empty, so this direction is found only if the section looks past the gap.
    ZVDOM_SetString(a, "DirName3", "Mx");
    ZVDOM_SetDouble(a, "Fd3", 2.5);
    ZVDOM_SetDouble(a, "Rk3", 0.0);
    ZVDOM_SetDouble(a, "Rd3", 0.0);
    // A ratio of 0 would look like an unused anchor. The failure therefore has to be seen from the
    // missing resistance and not from the utilisation.
    ZVDOM_SetDouble(a, "rRd3", 0.0);
    ZVDOM_SetDouble(p.ResultItem("Auskl_0"), "MT0_0", 0.25);
    CAnschlussOutput w;
    p.SetUp(w);
    const SWritten out = Write(w, 0, false, 0);
    const std::vector<std::string> row = out.RowOf("Mx");
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[1], "2.50 kN");
    // Utilisation and duration class are dashed because there is no resistance to divide by; the
    // force itself is still shown.
    EXPECT_EQ(row[4], "--");
    EXPECT_EQ(row[5], "--");
    EXPECT_TRUE(
        out.HasParagraph("Die Verankerung mit Sparrenpfettenankern ist nicht möglich, da die vorhandenen "
                         "Kraftrichtungen nicht aufgenommen werden können."));
    EXPECT_FALSE(out.HasParagraphStarting("Nachweis des Querzuges"));
    EXPECT_TRUE(out.RowOf("Querzug Pfette:").empty());
    // the torsion moments still follow
    EXPECT_TRUE(out.HasParagraph("Mt, d = 0.250 kNm, KLED = ständig"));
}

TEST_F(RoofAnchorageTest, FormedPartThatCannotHoldNamesItsKind) {
    struct Case {
        const char* art;
        bool hor;
        bool steel;
        const char* judgement;
    };
    // The sentence names the direction of the formed part on a timber purlin. On steel it leaves
    // the word out, even though the input says horizontal.
    const Case cases[] = {
        {"Nägel", false, false, "Die Verankerung mit Nägeln ist nicht möglich."},
        {"Sparrenpfettenanker", true, false,
         "Die Verankerung mit horizontalen Sparrenpfettenankern ist nicht möglich."},
        {"Sparrenpfettenanker", false, false,
         "Die Verankerung mit vertikalen Sparrenpfettenankern ist nicht möglich."},
        {"Sparrenpfettenanker", true, true, "Die Verankerung mit Sparrenpfettenankern ist nicht möglich."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.judgement);
        HandPosition p(true);
        const ZVHANDLE choice = p.AnchorInput("Auskl_0", "Verankerung");
        ZVDOM_SetString(choice, "Art", c.art);
        ZVDOM_SetInt(choice, "hor", c.hor ? 1 : 0);
        // One direction above 1 is enough for the anchorage to fail; the other stays at 0.5.
        ZVDOM_SetDouble(p.AnchorResult("Auskl_0", "Anker"), "rRd1", 1.2);
        CAnschlussOutput w;
        p.SetUp(w, c.steel);
        const SWritten out = Write(w, 0, false, 0);
        EXPECT_TRUE(out.HasParagraph(c.judgement));
        EXPECT_FALSE(out.HasParagraphStarting("Nachweis des Querzuges"));
        // Once the anchorage fails, the rule for placing the nails is dropped together with the
        // tension checks.
        EXPECT_FALSE(out.HasParagraphStarting("Die Nägel sind an den äußeren Enden"));
    }
}

TEST_F(RoofAnchorageTest, NailsShowKindMakerAndCount) {
    HandPosition p(true);
    ZVDOM_SetString(p.AnchorInput("Auskl_0", "Verankerung"), "Art", "Nägel");
    CAnschlussOutput w;
    p.SetUp(w);
    const SWritten out = Write(w, 0, false, 0);
    EXPECT_TRUE(out.HasParagraph("Nachweis der Verankerung der abhebenden Auflagerkräfte mit Nägeln:"));
    EXPECT_EQ(out.RowOf("Art:"), (std::vector<std::string>{"Art:", "Nägel"}));
    EXPECT_EQ(out.RowOf("Hersteller:"), (std::vector<std::string>{"Hersteller:", "Hersteller"}));
    // Nails show count and type in one cell, where a formed part has a separate row for the number
    // per leg.
    EXPECT_EQ(out.RowOf("Typ:"), (std::vector<std::string>{"Typ:", "4 x T170"}));
    EXPECT_TRUE(out.RowOf("Anordnung der Anker").empty());
}

TEST_F(RoofAnchorageTest, FormedPartRowsWithSecondFastener) {
    HandPosition p(true);
    ZVDOM_SetString(p.AnchorResult("Auskl_0", "Anker"), "VM2", "Schraube 5x50");
    ZVDOM_SetInt(p.AnchorInput("Auskl_0", "Verankerung"), "hor", 1);
    CAnschlussOutput w;
    p.SetUp(w);
    const SWritten out = Write(w, 0, false, 0);
    EXPECT_EQ(out.RowOf("Art:").at(1), "Hersteller Sparrenpfettenanker");
    EXPECT_EQ(out.RowOf("Reihe:").at(1), "Serie A");
    EXPECT_EQ(out.RowOf("Typ:").at(1), "T170, zwei Stück je Auflager");
    EXPECT_EQ(out.RowOf("Anordnung der Anker").at(1), "horizontal");
    // The maker is printed once, in front of the first fastener, and not repeated for the second.
    EXPECT_EQ(out.RowOf("Verbindungsmittel:").at(1), "Hersteller Nagel 4x40 + Schraube 5x50");
    EXPECT_EQ(out.RowOf("Anzahl pro Schenkel:").at(1), "4 Stk. + 2 Stk.");
    EXPECT_TRUE(
        out.HasParagraph("Die Nägel sind an den äußeren Enden anzuordnen, jedoch ein Nagel pro Schenkel "
                         "mit einem Mindestabstand von 28mm nahe der Fuge."));
}

// A second fastener is named where it has pieces, and only once when it is the first one.
TEST_F(RoofAnchorageTest, SecondFastenerNamedOnlyWithPiecesAndOnce) {
    struct Case {
        const char* vm2;
        int anz2;
        const char* fasteners;
        const char* count;
    };
    // Without a name or without pieces the second fastener disappears from both rows. When it
    // equals the first one and has pieces, the name is printed once but both counts stay, as in "4
    // Stk. + 4 Stk.".
    const Case cases[] = {
        {"Schraube 5x50", 2, "Hersteller Nagel 4x40 + Schraube 5x50", "4 Stk. + 2 Stk."},
        {"Nagel 4x40", 4, "Hersteller Nagel 4x40", "4 Stk. + 4 Stk."},
        {"Nagel 4x40", 0, "Hersteller Nagel 4x40", "4 Stk."},
        {"Schraube 5x50", 0, "Hersteller Nagel 4x40", "4 Stk."},
        {"", 2, "Hersteller Nagel 4x40", "4 Stk."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vm2) + " x " + std::to_string(c.anz2));
        HandPosition p(true);
        const ZVHANDLE anchor = p.AnchorResult("Auskl_0", "Anker");
        // The expected texts rely on these defaults, so a change in HandPosition is reported here.
        // The count was stored as the text "4" and has to read back as a number.
        ASSERT_EQ(ZVDOM_GetString(anchor, "VM1"), "Nagel 4x40");
        ASSERT_EQ(ZVDOM_GetInt(anchor, "Anz1"), 4);
        ZVDOM_SetString(anchor, "VM2", c.vm2);
        ZVDOM_SetInt(anchor, "Anz2", c.anz2);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, 0);
        EXPECT_EQ(out.RowOf("Verbindungsmittel:").at(1), c.fasteners);
        EXPECT_EQ(out.RowOf("Anzahl pro Schenkel:").at(1), c.count);
    }
}

// The superposition of a formed part decides like each direction: above 1.0 the anchor fails.
TEST_F(RoofAnchorageTest, FormedPartSuperpositionRowAndJudgement) {
    // -1.0005 stands for a -1 that is not exact and must be treated like it: no row and no
    // failure.
    for (double rRdv : {-1.0, -1.0005, 0.8, 1.1}) {
        SCOPED_TRACE(rRdv);
        HandPosition p(true);
        ZVDOM_SetDouble(p.AnchorResult("Auskl_0", "Anker"), "rRdv", rRdv);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, 0);
        const std::vector<std::string> row = out.RowOf("Überl.:");
        if (rRdv < 0) {
            EXPECT_TRUE(row.empty());
        } else {
            ASSERT_EQ(row.size(), 6u);
            // The row has the six columns of a direction; the fifth is the utilisation and the
            // sixth the class from KLED_Rdv, which HandPosition sets to 2.
            EXPECT_EQ(row[4], Format("%.3lf", rRdv));
            EXPECT_EQ(row[5], "2");
        }
        // At 1.1 the superposition alone makes the anchor fail, since the two directions reach 0.5
        // and 0.571.
        EXPECT_EQ(out.HasParagraph("Die Verankerung mit vertikalen Sparrenpfettenankern ist nicht möglich."),
                  rRdv > 1.0);
    }
}

TEST_F(RoofAnchorageTest, AnchorageNotVerifiedOrOnlyConstructive) {
    struct Case {
        int nach, konst, v11, v12, side;
        const char* text;
    };
    // With nach 0 the anchorage is not verified, and v11 and v12 decide which forces the sentence
    // names. With konst 1 a constructive fixing is enough, and the side decides which rafters it
    // names.
    const Case cases[] = {
        {0, 0, 1, 1, 0,
         "Der Sparren ist zur Aufnahme der abhebenden Auflagerkräfte (horizontal und vertikal) zu "
         "verankern."},
        {0, 0, 1, 0, 0,
         "Der Sparren ist zur Aufnahme der abhebenden vertikalen Auflagerkräfte zu verankern."},
        {0, 0, 0, 1, 1, "Der Sparren ist zur Aufnahme der horizontalen Zugkräfte zu verankern."},
        {1, 1, 1, 0, 0, "Die Sparren sind konstruktiv gegen Abheben zu sichern."},
        {1, 1, 1, 0, 1, "Die linken Sparren sind konstruktiv gegen Abheben zu sichern."},
        {1, 1, 1, 0, 2, "Die rechten Sparren sind konstruktiv gegen Abheben zu sichern."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HandPosition p(true);
        const char* item = c.side == 0 ? "Auskl_0" : "First_0";
        // These arrays are indexed by side: the anchor choice in the input, its results, and the
        // child of the result set.
        const char* in[3] = {"Verankerung", "Verankerung_links", "Verankerung_rechts"};
        const char* out[3] = {"Anker", "Anker_links", "Anker_rechts"};
        const char* child[3] = {nullptr, "links", "rechts"};
        ZVDOM_SetInt(p.AnchorInput(item, in[c.side]), "nach", c.nach);
        ZVDOM_SetInt(p.AnchorResult(item, out[c.side]), "konst", c.konst);
        ZVDOM_SetInt(p.Set(item, child[c.side]), "v11", c.v11);
        ZVDOM_SetInt(p.Set(item, child[c.side]), "v12", c.v12);
        ZVDOM_SetDouble(p.ResultItem(item), "MT1_0", 0.4);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten written = Write(w, 0, false, c.side);
        EXPECT_TRUE(written.HasParagraph(c.text));
        // "Rtg." heads the table of directions, so its absence shows that no check was written.
        EXPECT_TRUE(written.RowOf("Rtg.").empty());
        EXPECT_FALSE(written.HasParagraphStarting("Nachweis des Querzuges"));
        // a notched support still names the purlin's torsion moments
        EXPECT_EQ(written.HasParagraph("Mt, d = 0.400 kNm, KLED = lang"), c.side == 0);
    }
}

// Tension perpendicular to the grain: the purlin's reinforcement returns true; a notched
// support lists its forces per load-duration class, a ridge rafter leaves them to the block.
TEST_F(RoofAnchorageTest, PurlinTensionAboveOneAsksForReinforcement) {
    const std::string purlinText =
        "Für die Pfette ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen ist:";
    // The return value is the same for both sides; the difference lies in who lists the forces.
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        HandPosition p(true);
        const char* item = side == 0 ? "Auskl_0" : "First_0";
        const ZVHANDLE qz = ZVDOM_FindFirstChild(p.Set(item, side == 0 ? nullptr : "links"), "QZ");
        ZVDOM_SetDouble(qz, "rel_R90d_H", 1.2);
        // The number after V is the load-duration class: 2 is printed as "mittel". The 0.0005 kN
        // in class 4 would round to 0.00 and must not be listed.
        ZVDOM_SetDouble(qz, "Ft90d_H_V2", 3.5);
        ZVDOM_SetDouble(qz, "Ft90d_H_V4", 0.0005);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, side);
        EXPECT_TRUE(out.reinforce);
        const std::vector<std::string> row = out.RowOf("Querzug Pfette:");
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(out.HasParagraph(purlinText), side == 0);
        EXPECT_EQ(out.HasParagraph("Ft, d = 3.50 kN, KLED = mittel"), side == 0);
        EXPECT_FALSE(out.HasParagraphStarting("Ft, d = 0.00"));
        // In the tension rows the sign has a cell to itself, so its colour is looked up by the
        // cell's whole text.
        EXPECT_EQ(out.CellColour(">"), 6);
    }
    // exactly 1.0 is shown red but needs no reinforcement
    HandPosition p(true);
    // The two limits differ at this value: the sign turns red from 1.0 on, while reinforcement is
    // asked for above 1.0.
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(p.Set("Auskl_0"), "QZ"), "rel_R90d_H", 1.0);
    CAnschlussOutput w;
    p.SetUp(w);
    const SWritten out = Write(w, 0, false, 0);
    EXPECT_FALSE(out.reinforce);
    EXPECT_FALSE(out.HasParagraph(purlinText));
}

TEST_F(RoofAnchorageTest, RafterTensionAndChecksLeftOut) {
    struct Case {
        int keinH, keinN, side;
        double relN;
        std::vector<const char*> texts;
        bool heading;
    };
    // The heading appears as soon as one of the two checks is made. With both flags set, just the
    // sentences saying that no check is needed remain. In the last case the purlin keeps its ratio
    // of 0.5, so the rafter alone asks for reinforcement.
    const Case cases[] = {
        {1,
         1,
         0,
         0.3,
         {"Für die Pfette ist kein Querzugnachweis erforderlich.",
          "Für den Sparren ist kein Querzugnachweis erforderlich."},
         false},
        {1, 1, 2, 0.3, {"Für den rechten Sparren ist kein Querzugnachweis erforderlich."}, false},
        {1,
         0,
         1,
         1.4,
         {"Für die Pfette ist kein Querzugnachweis erforderlich.",
          "Für den linken Sparren ist eine Querzugverstärkung erforderlich, die für folgende Kräfte "
          "zu bemessen ist:",
          "Ft, d = 2.25 kN, KLED = sehr kurz"},
         true},
        {0,
         0,
         0,
         1.4,
         {"Für den Sparren ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
          "bemessen ist:"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        HandPosition p(true);
        const char* item = c.side == 0 ? "Auskl_0" : "First_0";
        const char* child[3] = {nullptr, "links", "rechts"};
        const ZVHANDLE qz = ZVDOM_FindFirstChild(p.Set(item, child[c.side]), "QZ");
        // These flags say that the tension check is not needed, for the purlin (H) and the rafter
        // (N); a set flag replaces the table row with a sentence.
        ZVDOM_SetInt(qz, "kein_H", c.keinH);
        ZVDOM_SetInt(qz, "kein_N", c.keinN);
        ZVDOM_SetDouble(qz, "rel_R90d_N", c.relN);
        ZVDOM_SetDouble(qz, "Ft90d_N_V4", 2.25);
        CAnschlussOutput w;
        p.SetUp(w);
        const SWritten out = Write(w, 0, false, c.side);
        for (const char* t : c.texts) EXPECT_TRUE(out.HasParagraph(t)) << t;
        EXPECT_EQ(out.HasParagraph("Nachweis des Querzuges infolge der Verankerung:"), c.heading);
        EXPECT_EQ(out.RowOf("Querzug Pfette:").empty(), c.keinH != 0);
        EXPECT_EQ(out.RowOf("Querzug Sparren:").empty(), c.keinN != 0);
        // the rafter's reinforcement never asks for the purlin's
        EXPECT_FALSE(out.reinforce);
    }
}

// Damaged results: a note count of billions, governing load cases far beyond the position and
// values that are no numbers are written as what they are, bounded and without a crash.
TEST_F(RoofAnchorageTest, DamagedResultsStayBounded) {
    HandPosition p(true);
    const ZVHANDLE item = p.ResultItem("Auskl_0");
    // The damaged values are set as text, because the setters for numbers could not store such
    // content as it might stand in a file.
    ZVDOM_SetString(item, "NumberOfNotes", "1000000000000");
    ZVDOM_SetString(item, "Note0", "{\\b fett}");
    // Neither number leads to an existing load case, one far too large and the other negative, so
    // the forces below have to come out as 0.00.
    ZVDOM_SetString(item, "LFS", "9223372036854775807");
    ZVDOM_SetString(item, "LFT", "-5");
    // Comparisons with NaN are false, so a test for "greater than 1" would let it pass as
    // fulfilled. The section must print ">" instead.
    ZVDOM_SetString(p.Set("Auskl_0"), "v47", "nan");
    ZVDOM_SetString(p.AnchorResult("Auskl_0", "Anker"), "rRd1", "inf");
    CAnschlussOutput w;
    p.SetUp(w);
    const SWritten out = Write(w, 0, false, 0);
    int notes = 0;
    for (const auto& para : out.paragraphs) notes += para.second.empty() ? 0 : 1;
    // The count claims far more notes than exist. The limit leaves room for the regular text of
    // the section and fails if the loop follows the count.
    EXPECT_LT(notes, 200);
    // the user's text shows as typed, not as RTF
    EXPECT_TRUE(out.HasParagraph("{\\b fett}"));
    EXPECT_EQ(out.CellStarting("Nd = "), "Nd = 0.00 kN");
    EXPECT_EQ(out.CellStarting("Qd = "), "Qd = 0.00 kN");
    // a utilisation that is no number is not within its bound, and the anchor does not hold
    EXPECT_NE(out.CellStarting("rel. tv,d = ").find(">"), std::string::npos);
    EXPECT_TRUE(out.HasParagraph("Die Verankerung mit vertikalen Sparrenpfettenankern ist nicht möglich."));
}

}  // namespace roof_anchorage_test
