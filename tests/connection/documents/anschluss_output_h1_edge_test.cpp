// The hanger document's conditional parts and its damaged or unusual positions: layouts
// of drilled members, overpressed fasteners, negligible tension, fastener kinds, the bolt
// table, missing keys, governing numbers that name no load case, and huge counts.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "tests/connection/documents/position_h1.h"

// Fills a hanger position, has CAnschlussOutput write its document and checks the tables, notes
// and colours of the document read back. Tests that need nothing but a setup call Write. Tests
// that change a stored value call Build and FillResults themselves, make the change through the
// fixture's input and result handles, and then call WriteBuilt; the order matters, because the
// change must be stored before the document is written. Where a governing result is changed, its
// number is first read from a massN key of the result, and that number names the LF_ element to
// alter. Case tables run under SCOPED_TRACE, so a failure names its case.
class HangerEdgeTest : public HangerDocumentTest {
protected:
    // The short way for tests whose whole case lies in the setup; it leaves no room for changes
    // between filling the results and writing them.
    RichDocument Write(const SHangerSetup& s) {
        Build(s);
        FillResults();
        return WriteBuilt();
    }
    // Writes from whatever input and result hold at this moment, so Build and FillResults must
    // have run before it. The position's input goes in both as first and as second argument.
    RichDocument WriteBuilt() {
        CAnschlussOutput writer;
        writer.WriteDocument(input, input, result, FALSE, TRUE);
        return ReadBack();
    }
};

// Reads the section tables and checks which rows exist, since a drilled member brings its own net
// area row and changes how the plate is described.
TEST_F(HangerEdgeTest, DrilledMembersChangeTheTables) {
    struct Case {
        int bohrung, querholz;
        bool crossNet, beamNet, cantilevers, crossSection;
    };
    // With Bohrung 2 the cross timber has the area row; with Bohrung 1 the beam has it and the
    // plate gets cantilevers; with 0 neither does. Querholz 0 removes the cross timber's section
    // altogether, whatever Bohrung says, as the last row shows.
    const Case cases[] = {
        {2, 1, true, false, false, true},
        {1, 1, false, true, true, true},
        {0, 1, false, false, false, true},
        {1, 0, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("Bohrung %d Querholz %d", c.bohrung, c.querholz));
        SHangerSetup s;
        s.bohrung = c.bohrung;
        s.querholz = c.querholz;
        s.ausgabe = 128;
        const RichDocument doc = Write(s);
        const Blocks all = AllBlocks(doc);
        // Without a cross timber the section is missing and these rows are empty, so the area
        // lookup below finds nothing either and agrees with crossNet being false.
        const auto cross = SectionRows(Section(all, "Querholz über dem aufzuhängenden Bauteil:"));
        EXPECT_EQ(!cross.empty(), c.crossSection);
        EXPECT_EQ(!ValueAfter(cross, "Fläche:").empty(), c.crossNet);
        const auto beam = SectionRows(Section(all, "Aufzuhängender Balken:"));
        EXPECT_EQ(!ValueAfter(beam, "Fläche:").empty(), c.beamNet);
        // Occurrence 1 is the second row with this label: the beam has a second compression row
        // only where a cross timber exists.
        EXPECT_EQ(ValueAfter(beam, "Querdruck:", 1).empty(), c.querholz == 0);
        const auto plate = SectionRows(Section(all, "Druckplatte:"));
        // The cantilever length and the load row exclude each other, so both are checked against
        // the same flag.
        EXPECT_EQ(!ValueAfter(plate, "Länge Kragarme:").empty(), c.cantilevers);
        EXPECT_EQ(!ValueAfter(plate, "Belastung:").empty(), !c.cantilevers);
        if (c.cantilevers) {
            // The load length of a plate with cantilevers is its own length in cm.
            EXPECT_EQ(ValueAfter(plate, "Lastlänge:"), "l = 20.00 cm");
        } else {
            // Without cantilevers the printed length is the result c of the load case that mass8
            // names; a mass8 of 2, for example, would read LF_2. The expected text is built from
            // the stored number, so it follows the filled results.
            const double cValue =
                ZVDOM_GetDouble(ZVDOM_FindFirstChild(
                                    result, Format("LF_%d", static_cast<int>(ZVDOM_GetInt(result, "mass8")))),
                                "c");
            EXPECT_EQ(ValueAfter(plate, "Lastlänge:"), "l = " + Two(cValue) + " cm");
        }
    }
}

// The loads table lists every load the checks take: a cross timber's support force bears on the
// hung beam and the plate also where no member is drilled, so it has its column beside the
// beam's; without a cross timber the beam's force stands alone.
TEST_F(HangerEdgeTest, LoadsTableListsTheCrossTimbersForceWithoutHoles) {
    // The heading row has four cells with a cross timber and three without; the loop below uses
    // its size as the expected width of each load row.
    const struct {
        int querholz;
        std::vector<std::string> heading;
    } cases[] = {{1, {"LF", "Ad", "Ad", "Einwirkungsdauer"}}, {0, {"LF", "Ad", "Einwirkungsdauer"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.querholz);
        SHangerSetup s;
        s.bohrung = 0;
        s.querholz = c.querholz;
        s.ausgabe = 128;
        const RichDocument doc = Write(s);
        auto loads = SectionRows(Section(AllBlocks(doc), "Schnittgrößen:"));
        // Two columns headed Ad need a row above that tells them apart. It is checked and then
        // removed, so that in both cases loads[0] is the heading and loads[1] the first load.
        if (c.querholz != 0) {
            ASSERT_FALSE(loads.empty());
            EXPECT_EQ(loads[0], (std::vector<std::string>{"", "Querh.", "Aufg. B.", ""}));
            loads.erase(loads.begin());
        }
        // One heading and at least one load; with fewer rows the loop below would have nothing to
        // compare and would pass.
        ASSERT_GE(loads.size(), 2u);
        EXPECT_EQ(loads[0], c.heading);
        for (std::size_t n = 1; n < loads.size(); ++n) {
            SCOPED_TRACE(n);
            // Row 0 is the heading while the load elements count from 0, so row 1 belongs to
            // lasten_0 and row 2 to lasten_1.
            const ZVHANDLE load = ZVDOM_FindFirstChild(input, Format("lasten_%zu", n - 1));
            ASSERT_NE(load, 0);
            ASSERT_EQ(loads[n].size(), c.heading.size());
            // The beam's force stands in the last column but one in both layouts: index 2 of four
            // cells, index 1 of three. The cross timber's force, if there is one, stands before it
            // at index 1.
            EXPECT_EQ(loads[n][loads[n].size() - 2], Two(ZVDOM_GetDouble(load, "Ab")) + " kN");
            if (c.querholz != 0) {
                EXPECT_EQ(loads[n][1], Two(ZVDOM_GetDouble(load, "Aq")) + " kN");
            }
        }
    }
}

// The message replaces the resulting compression force, and the whole section for bolt tension is
// left out.
TEST_F(HangerEdgeTest, OverpressedFastenersShowTheMessageAndNoTensionCheck) {
    SHangerSetup s;
    s.ok = 0;
    s.ausgabe = 128;
    const RichDocument doc = Write(s);
    const Blocks all = AllBlocks(doc);
    const Blocks post = Section(all, "Querpressung der Hängesäule:");
    const auto rows = SectionRows(post);
    EXPECT_TRUE(ValueAfter(rows, "Resultierende Druckkraft:").empty());
    const auto notes = Paragraphs(post);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "Alle Verbindungsmittel überdrückt!"), notes.end());
    EXPECT_TRUE(Section(all, "Nachweis der Zugkraft in den Bolzen:").empty());
    // The depth of the compression zone is red.
    EXPECT_NE(written.find("\\cf6 x = "), std::string::npos);
}

TEST_F(HangerEdgeTest, NegligibleTensionGetsTheNoteInsteadOfTheCheck) {
    struct Case {
        double tension;
        bool check;
    };
    // A tension of exactly 0.1 still gets the check, so the note is for values below it; 0.05 lies
    // on the other side of the limit.
    for (const Case c : {Case{0.05, false}, Case{0.1, true}}) {
        SCOPED_TRACE(c.tension);
        SHangerSetup s;
        s.ausgabe = 128;
        Build(s);
        FillResults();
        // The governing tension case holds exactly the value.
        const int m = static_cast<int>(ZVDOM_GetInt(result, "mass14"));
        // Only the case named by mass14 is changed, since its tension decides between check and
        // note.
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(result, Format("LF_%d", m)), "Zugkraft", c.tension);
        const RichDocument doc = WriteBuilt();
        const Blocks all = AllBlocks(doc);
        EXPECT_EQ(!Section(all, "Nachweis der Zugkraft in den Bolzen:").empty(), c.check);
        // The note gives the force with three decimals, so 0.05 appears as 0.050.
        const bool note =
            doc.PlainText().find("resultierende Zugkraft im Bolzen ist mit 0.050 kN vernachlässigbar") !=
            std::string::npos;
        EXPECT_EQ(note, !c.check);
    }
}

TEST_F(HangerEdgeTest, FastenerKindsChooseFactorHeadingAndCombinedCheck) {
    struct Case {
        const char* kind;
        const char* label;
        const char* heading;
        bool combined;
        double k;
    };
    // Bolzen and Passbolzen share the tension check and differ in the noun of label and heading.
    // Schrauben are checked for withdrawal instead, and they alone get the combined check. The
    // label uses the singular, so Schrauben becomes "Je Schraube".
    const Case cases[] = {
        {"Bolzen", "Je Bolzen übertragbar:", "Nachweis der Zugkraft in den Bolzen:", false, 1},
        {"Passbolzen", "Je Passbolzen übertragbar:", "Nachweis der Zugkraft in den Passbolzen:", false, 1},
        {"Schrauben", "Je Schraube übertragbar:", "Schrauben auf Herausziehen:", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SHangerSetup s;
        s.fastener = c.kind;
        s.ausgabe = 128;
        const RichDocument doc = Write(s);
        const Blocks all = AllBlocks(doc);
        const auto rows = SectionRows(Section(all, "Verbindungsmittel:"));
        const std::string first = ValueAfter(rows, c.label);
        ASSERT_FALSE(first.empty());
        // rfind with start position 0 tests the beginning of the cell only: the value must open
        // with the symbol Rd.
        EXPECT_EQ(first.rfind("Rd = ", 0), 0u) << first;
        EXPECT_FALSE(Section(all, c.heading).empty());
        EXPECT_EQ(!Section(all, "Kombinierte Beanspruchung:").empty(), c.combined);
    }
}

TEST_F(HangerEdgeTest, BoltTableGivesTheStressArea) {
    struct Case {
        const char* bolt;
        const char* area;
    };
    // The name must match the table exactly. "M 20" gives 2.45 cm², but "M20" without the space is
    // not found and gets the same 0.20 cm² as the empty name, which is also the area of M 6.
    const Case cases[] = {{"M 30", "A = 5.61 cm²"},
                          {"M 6", "A = 0.20 cm²"},
                          {"M 20", "A = 2.45 cm²"},
                          {"M20", "A = 0.20 cm²"},
                          {"", "A = 0.20 cm²"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bolt);
        SHangerSetup s;
        s.bolt = c.bolt;
        s.ausgabe = 128;
        const RichDocument doc = Write(s);
        const auto rows = SectionRows(Section(AllBlocks(doc), "Schraubenbolzen:"));
        EXPECT_EQ(ValueAfter(rows, "Querschnitt je Bolzen:"), c.area);
    }
}

TEST_F(HangerEdgeTest, BoltTensionPerBoltIsHalfOfBoth) {
    SHangerSetup s;
    s.bolt = "M 20";
    s.ausgabe = 128;
    Build(s);
    FillResults();
    // The bolt section takes its forces from the load case named by mass10, so the values are put
    // there.
    const int m = static_cast<int>(ZVDOM_GetInt(result, "mass10"));
    const ZVHANDLE lf = ZVDOM_FindFirstChild(result, Format("LF_%d", m));
    // The stored forces belong to both bolts together and the document prints half: 80 becomes
    // 40.00 kN permissible and 60 becomes 30.00 kN acting.
    ZVDOM_SetDouble(lf, "zulN_Blz", 80);
    ZVDOM_SetDouble(lf, "N_Blz", 60);
    const RichDocument doc = WriteBuilt();
    const auto rows = SectionRows(Section(AllBlocks(doc), "Schraubenbolzen:"));
    EXPECT_EQ(ValueAfter(rows, "zul. Zugkraft je Bolzen:"), "N = 40.00 kN");
    EXPECT_EQ(ValueAfter(rows, "Zugkraft je Bolzen:"), "N = 30.00 kN");
}

TEST_F(HangerEdgeTest, BoltStressAndSteelAreThoseTheCapacityUses) {
    // The bolts are welded to the straps (S235) and their capacity is computed with o3 of that
    // steel: f_y,k/1.1 under DIN 18800, f_y,k/1.25 under EC 3; the old code's 112 N/mm² of St37
    // bolts, where every steel name but St52 reads as St37. Printed before: 218.18 and "Stahl St37".
    struct Case {
        int norm;
        const char* stress;
        const char* steel;
    };
    // With a yield strength of 235 N/mm², 235 / 1.1 = 213.636 is printed as 213.64 and 235 / 1.25
    // as 188.00. Norm 0 takes the fixed 112 and keeps the name St37.
    const Case cases[] = {{0, "zul.s = 112.00 N/mm²", "Stahl St37"},
                          {1, "zul.s = 213.64 N/mm²", "S235"},
                          {2, "zul.s = 188.00 N/mm²", "S235"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        SHangerSetup s;
        s.norm = c.norm;
        s.ausgabe = 128;
        const RichDocument doc = Write(s);
        const Blocks all = AllBlocks(doc);
        EXPECT_EQ(ValueAfter(SectionRows(Section(all, "Schraubenbolzen:")), "zul. Spannung im Bolzen:"),
                  c.stress);
        // From here to the end of the loop body, input means these table rows and hides the
        // fixture's handle of the same name.
        const auto input = SectionRows(Section(all, "Geometrie und Art der Berechnung:"));
        // Without this flag the test would pass if the row with the steel name were missing,
        // because the comparison inside the loop would not run.
        bool found = false;
        for (const auto& row : input)
            if (row.size() >= 3 && row[0] == "Schraubenbolzen:") {
                EXPECT_EQ(row[2], c.steel);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(HangerEdgeTest, UtilisationOfOneIsNotExceeded) {
    struct Case {
        double ratio;
        const char* tail;
        bool red;
    };
    // The comparison uses the unrounded ratio, the print three decimals. So 1.0 and 1.0004 both
    // read 1.000, but only the second exceeds the limit and gets ">" and red; exactly 1.0 still
    // counts as fulfilled and is shown with "<".
    const Case cases[] = {
        {1.0, "= 1.000 < 1.00", false}, {1.0004, "= 1.000 > 1.00", true}, {0.5, "= 0.500 < 1.00", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        SHangerSetup s;
        s.ausgabe = 128;
        Build(s);
        FillResults();
        const int m = static_cast<int>(ZVDOM_GetInt(result, "mass16"));
        // The post's section prints the utilisation of the load case that mass16 names.
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(result, Format("LF_%d", m)), "relSigma1", c.ratio);
        const RichDocument doc = WriteBuilt();
        const Blocks post = Section(AllBlocks(doc), "Hängesäule:");
        const std::string cell = ValueAfter(SectionRows(post), "Ausnutzung:");
        EXPECT_NE(cell.find(c.tail), std::string::npos) << cell;
        // Colour 6 is expected exactly when the limit is exceeded, so a red value within the limit
        // fails as well.
        EXPECT_EQ(TextColour(doc, c.tail) == 6, c.red);
    }
}

TEST_F(HangerEdgeTest, AMissingConnectionElementReadsAsZero) {
    SHangerSetup s;
    // Leaves out the element that holds among others the bolt name, so the writer has to do
    // without its keys.
    s.withAnschluss = false;
    s.ausgabe = 128;
    const RichDocument doc = Write(s);
    const Blocks all = AllBlocks(doc);
    // The missing cross timber key counts as 0, which means no cross timber and therefore no
    // section.
    EXPECT_TRUE(Section(all, "Querholz über dem aufzuhängenden Bauteil:").empty());
    // The missing bolt name acts like the empty one in BoltTableGivesTheStressArea and gives 0.20
    // cm².
    EXPECT_EQ(ValueAfter(SectionRows(Section(all, "Schraubenbolzen:")), "Querschnitt je Bolzen:"),
              "A = 0.20 cm²");
    EXPECT_FALSE(Section(all, "Hängesäule:").empty());
}

TEST_F(HangerEdgeTest, NoLoadCasesLeaveTheFrameAndTheInputOnly) {
    SHangerSetup s;
    s.loadCases = 0;
    const RichDocument doc = Write(s);
    const auto chapters = Headings(AllBlocks(doc), 2);
    // Compares the whole list of level 2 headings, so a verification chapter without any load case
    // would fail here.
    EXPECT_EQ(chapters, (std::vector<std::string>{"Eingabedaten"}));
}

TEST_F(HangerEdgeTest, GoverningNumberOutsideTheLoadCasesShowsTheExtremes) {
    // One number above the filled load cases, one negative and one very large: none names a usable
    // load case.
    for (const int bad : {7, -3, 1 << 30}) {
        SCOPED_TRACE(bad);
        SHangerSetup s;
        s.ausgabe = 128;
        Build(s);
        FillResults();
        ZVDOM_SetInt(result, "mass16", bad);
        const RichDocument doc = WriteBuilt();
        const auto rows = SectionRows(Section(AllBlocks(doc), "Hängesäule:"));
        // For such a number the document must print the net area stored in LF_0 instead of a zero
        // or an empty cell.
        const double extreme = ZVDOM_GetDouble(ZVDOM_FindFirstChild(result, "LF_0"), "NettoA4");
        EXPECT_EQ(ValueAfter(rows, "Querschnitt:"), "An = " + Two(extreme) + " cm²");
    }
}

TEST_F(HangerEdgeTest, HugeLoadCaseCountIsBounded) {
    SHangerSetup s;
    s.loadCases = 1;
    s.ausgabe = 0;
    Build(s);
    FillResults();
    // The count still fits a 32-bit int, whose maximum is 2,147,483,647, so it reaches the writer
    // as a large number and not as an overflowed one. Only one load case was built.
    ZVDOM_SetInt(result, "maxLF", 2'000'000'000);
    const RichDocument doc = WriteBuilt();
    const Blocks verification = Section(AllBlocks(doc), "Nachweis:");
    // With ausgabe 0 each load case has its own level 3 heading, so counting the headings counts
    // the printed cases. The message below names 500, so a change of kMaxLoadCases has to change
    // that text too.
    EXPECT_EQ(Headings(verification, 3).size(), static_cast<std::size_t>(conndoc::kMaxLoadCases));
    EXPECT_NE(doc.PlainText().find("Weitere Lastfälle nach Lastfall 500 werden nicht ausgegeben."),
              std::string::npos);
}

TEST_F(HangerEdgeTest, NotesOfTheLoadCase) {
    SHangerSetup s;
    s.ausgabe = 0;
    Build(s);
    FillResults();
    // This key brings the note on the shear factor, which must then appear once in every load
    // case.
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "keinKCR", 1);
    const RichDocument doc = WriteBuilt();
    const Blocks verification = Section(AllBlocks(doc), "Nachweis:");
    const std::string hz =
        "Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 T1 5.1.6 "
        "erhöht.";
    // The headings count load cases from 1, so the load with the special kind is "Lastfall 2".
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const auto notes = Paragraphs(Section(verification, Format("Lastfall %d", n)));
        // The second load has the kind 12, the others 0 and 2.
        EXPECT_EQ(std::count(notes.begin(), notes.end(), hz), n == 2 ? 1 : 0);
        // Compares only the opening words of the note, so the text after them is not fixed by this
        // test.
        EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                                [](const std::string& t) {
                                    return t.rfind("Beim Schubnachweis wird der Faktor k", 0) == 0;
                                }),
                  1);
    }
}

// Checks no printed value, only that the document's groups stay balanced and that at least one
// chapter remains.
TEST_F(HangerEdgeTest, HostilePositionsGiveABalancedDocument) {
    struct Case {
        const char* what;
        // Gets both handles, so that each case can damage the input, the results or both without
        // capturing anything.
        std::function<void(ZVHANDLE input, ZVHANDLE result)> damage;
    };
    const Case cases[] = {
        {"huge numbers",
         [](ZVHANDLE, ZVHANDLE result) {
             // The loop serves as a null check: its step sets lf to 0, so the body runs once if
             // LF_1 exists and not at all otherwise. 1e308 is close to the largest double, so even
             // a factor of 100 for a percentage overflows to infinity.
             for (ZVHANDLE lf = ZVDOM_FindFirstChild(result, "LF_1"); lf; lf = 0)
                 for (const std::string& key : HangerResultKeys()) ZVDOM_SetDouble(lf, key, 1e308);
         }},
        {"not numbers",
         [](ZVHANDLE, ZVHANDLE result) {
             const ZVHANDLE lf = ZVDOM_FindFirstChild(result, "LF_2");
             // Stored as text, with keys of odd length getting "nan" and those of even length
             // "-inf", so both kinds can meet in one load case.
             for (const std::string& key : HangerResultKeys())
                 ZVDOM_SetString(lf, key, key.size() % 2 ? "nan" : "-inf");
         }},
        {"huge fastener counts",
         [](ZVHANDLE input, ZVHANDLE) {
             const ZVHANDLE g = ZVDOM_FindFirstChild(input, CVerbind::GetGroupElementName(10));
             ZVDOM_SetInt(g, "AnzF", 2'000'000'000);
             ZVDOM_SetInt(g, "AnzS", -7);
             ZVDOM_SetInt(g, "Typ", 99);
             ZVDOM_SetInt(g, "Fest", -3);
         }},
        {"negative and huge governing numbers",
         [](ZVHANDLE, ZVHANDLE result) {
             // Odd keys get -1 and even ones INT64_MAX, so mass1 is -1 and mass2 is far beyond any
             // int.
             for (int k = 1; k <= 17; ++k) ZVDOM_SetInt(result, Format("mass%d", k), k % 2 ? -1 : INT64_MAX);
         }},
        {"missing plates, weld and members",
         [](ZVHANDLE input, ZVHANDLE) {
             for (const char* name : {"blech_0", "blech_1", "naht", "balken_0", "balken_1", "balken_2"})
                 ZVDOM_DeleteElement(ZVDOM_FindFirstChild(input, name));
         }},
        {"unknown design code and annex",
         [](ZVHANDLE input, ZVHANDLE) {
             ZVDOM_SetInt(input, "Norm", 99);
             ZVDOM_SetInt(input, "NAD", -5);
         }},
        {"texts with RTF and format characters",
         [](ZVHANDLE input, ZVHANDLE) {
             // An unescaped closing brace would end an RTF group too early and upset the balance;
             // %s and %n would be taken as directives if the text were ever used as a format
             // string.
             ZVDOM_SetString(ZVDOM_FindFirstChild(input, "anschluss"), "Bolzen", "%s%n}{\\par}}}");
             ZVDOM_SetString(input, "annotation_1", "}}}{\\*\\x %s");
             ZVDOM_SetString(ZVDOM_FindFirstChild(input, "blech_0"), "Mat", "%n%n%n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SHangerSetup s;
        // The case is recognised by the word "governing" in its name, so renaming it would change
        // its setup: it gets 127 + 128 = 255, the others 127.
        s.ausgabe = 1 | 2 | 4 | 8 | 16 | 32 | 64 |
                    (std::string(c.what).find("governing") != std::string::npos ? 128 : 0);
        Build(s);
        FillResults();
        // The damage comes after both trees are filled, since it overwrites or deletes what Build
        // and FillResults stored.
        c.damage(input, result);
        const RichDocument doc = WriteBuilt();
        EXPECT_TRUE(doc.balanced);
        EXPECT_FALSE(Headings(AllBlocks(doc), 2).empty());
    }
}

TEST_F(HangerEdgeTest, OldCodeWritesItsNotesAndSymbols) {
    struct Case {
        int norm;
        bool note;
        const char* force;
        const char* kindHeading;
    };
    // The old code writes the plain symbol F and heads the last column H/HZ; the newer one writes
    // Fd and heads it with the load duration.
    for (const Case c : {Case{0, true, "F = ", "H/HZ"}, Case{2, false, "Fd = ", "Einwirkungsdauer"}}) {
        SCOPED_TRACE(c.norm);
        SHangerSetup s;
        s.norm = c.norm;
        s.bohrung = 0;
        s.ausgabe = 128;
        const RichDocument doc = Write(s);
        const Blocks all = AllBlocks(doc);
        const auto notes = Paragraphs(Section(all, "Nachweis:"));
        const bool oldNote = std::any_of(notes.begin(), notes.end(), [](const std::string& t) {
            return t.rfind("Aufgrund der unterschiedlichen Sicherheitskonzepte", 0) == 0;
        });
        EXPECT_EQ(oldNote, c.note);
        const auto beam = SectionRows(Section(all, "Aufzuhängender Balken:"));
        // The symbol must open the cell; a plain search would not prove that the cell begins with
        // it.
        EXPECT_EQ(ValueAfter(beam, "Auflagerkraft:").rfind(c.force, 0), 0u)
            << ValueAfter(beam, "Auflagerkraft:");
        const auto loads = SectionRows(Section(all, "Schnittgrößen:"));
        ASSERT_FALSE(loads.empty());
        // the cross timber's support force and the beam's, then the kind of load
        EXPECT_EQ(loads.back().size(), 4u);
        bool headed = false;
        // The heading row has no fixed index, because other rows can stand before it, so any row
        // of four cells with the expected last cell counts.
        for (const auto& row : loads)
            if (row.size() == 4 && row[3] == c.kindHeading) headed = true;
        EXPECT_TRUE(headed);
        // The legend of the old load cases stands before the loads only under the old code.
        EXPECT_EQ(AnyCellContains(loads, "Lastfall HZ, Erdbebenlast"), c.norm == 0);
    }
}

TEST_F(HangerEdgeTest, ServiceClassOutsideTheListShowsTheFirstEntry) {
    struct Case {
        const char* program;
        int norm;
        const char* feuchte;  // native positions
        int nutzklasse;       // positions of another program
        const char* shown;
    };
    // ZARN positions are looked up by their text and DOZO positions by a number counting from 0,
    // so 1 shows "Nutzungsklasse 2". An unknown text and the numbers 7 and -2 fall back to the
    // first entry. Under norm 0 the list holds descriptions instead of classes.
    const Case cases[] = {
        {"ZARN", 2, "nutzungsklasse 3", 0, "Nutzungsklasse 3"},
        {"ZARN", 2, "Klasse 9", 0, "Nutzungsklasse 1"},
        // The case of the German letters is folded as well.
        {"ZARN", 0, "ALLSEITIG BEWITTERT (KEIN GERÜST)", 0, "allseitig bewittert (kein Gerüst)"},
        {"DOZO", 2, "", 1, "Nutzungsklasse 2"},
        {"DOZO", 2, "", 7, "Nutzungsklasse 1"},
        {"DOZO", 2, "", -2, "Nutzungsklasse 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.feuchte + " " + std::to_string(c.nutzklasse));
        SHangerSetup s;
        s.program = c.program;
        s.module = "H1";
        s.norm = c.norm;
        Build(s);
        FillResults();
        ZVDOM_SetInt(input, "calc", 10);
        ZVDOM_SetString(ZVDOM_FindFirstChild(input, "anschluss"), "Feuchte", c.feuchte);
        // Both keys are stored in each case, so the program must decide which one counts: the
        // first case has the number 0 but must show class 3 from its text.
        ZVDOM_SetInt(input, "nutzklasse", c.nutzklasse);
        const RichDocument doc = WriteBuilt();
        const auto rows = SectionRows(Section(AllBlocks(doc), "Geometrie und Art der Berechnung:"));
        bool found = false;
        for (const auto& row : rows)
            if (!row.empty() && row[0] == "Hängesäule:") {
                // Stops the test before row[3] is read if the row has another width.
                ASSERT_EQ(row.size(), 4u);
                EXPECT_EQ(row[3], c.shown);
                found = true;
            }
        // Makes a missing row for the post a failure, since the loop would otherwise end without
        // comparing anything.
        EXPECT_TRUE(found);
    }
}
