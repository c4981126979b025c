#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/entries/calculate_position.h"
#include "platform/rtfx/rtfx.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/support/build_paths.h"

namespace {

using connentries::CalculatePosition1;
using connentries::CalculatePosition2;

class Entries : public ShippedMaterials {};

struct DispatchCase {
    const char* progname;
    const char* modulename;
    int calc;
    int version;
    BYTE expected;
    bool resultsWritten;
    int boxes;  // the interface-version message
};

// The dispatch of the first entry: a type not built is answered like an unknown one (0,
// nothing written); the lap joint refuses a hanger's input without writing.
TEST_F(Entries, FirstEntryDispatchesByProgramTypeAndCode) {
    const DispatchCase cases[] = {
        {"ZARN", "H1", 0, 0, 1, true, 0},    {"ZARN", "H2", 0, 0, 0, false, 0},
        {"ZARN", "H10", 0, 0, 0, false, 0},  {"ZARN", "H11", 0, 0, 0, false, 0},
        {"ZARN", "h1", 0, 0, 0, false, 0},   {"DOZO", "H1", 10, 1, 1, true, 0},
        {"DOZO", "H2", 30, 1, 0, false, 0},  {"DOZO", "H2", 21, 1, 0, false, 0},
        {"DOZO", "H8", 10, 1, 1, false, 0},  {"DOZO", "X1", 10, 1, 0, false, 0},
        {"DOZO", "H1", 10, 0, 0, false, 1},  {"VOZU", "H8", 0, 0, 0, false, 1},
        {"VOZU", "H8", 0, 1, 0, false, 0},   {"KOLB", "H1", 0, 0, 0, false, 0},
        {"KOLB", "H3", 0, 0, 0, false, 0},   {"ZIDO", "Q1", 0, 0, 0, false, 0},
        {"FREMD", "H1", 10, 1, 0, false, 0},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.progname) + " " + c.modulename + " calc " + std::to_string(c.calc) +
                     " version " + std::to_string(c.version));
        HangerSpec s;
        s.progname = c.progname;
        s.modulename = c.modulename;
        HangerDocument doc(s);
        ZVDOM_SetInt(doc.input, "calc", c.calc);
        ZVDOM_SetInt(doc.input, "Version", c.version);
        // a foreign hanger is calculated on its program's loads: here the same element
        ZVDOM_SetDouble(doc.input, "b", 14);
        ZVDOM_SetDouble(doc.input, "h", 40);
        ZVDOM_SetDouble(ZVDOM_FindFirstChild(doc.input, "lasten_0"), "A", 30);
        BoxRecorder boxes;
        std::string failure;
        EXPECT_EQ(CalculatePosition1(doc.input, doc.input, doc.result, &failure), c.expected) << failure;
        const ZVHANDLE sets =
            std::string(c.progname) == "ZARN" ? doc.result : ZVDOM_FindFirstChild(doc.result, "all");
        EXPECT_EQ(ZVDOM_FindFirstChild(sets, "LF_0") != 0, c.resultsWritten);
        if (!c.resultsWritten) {
            EXPECT_EQ(ContentCount(doc.result), 0);
        }
        ASSERT_EQ(static_cast<int>(boxes.texts.size()), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(boxes.texts[0], "Falsche Versionsnummer der Einzelpunktschnittstelle!");
        }
    }
}

TEST_F(Entries, NullHandlesAreNotCalculated) {
    HangerDocument doc(HangerSpec{});
    EXPECT_EQ(CalculatePosition1(0, doc.input, doc.result), 0);
    EXPECT_EQ(CalculatePosition1(doc.input, 0, doc.result), 0);
    EXPECT_EQ(CalculatePosition1(doc.input, doc.input, 0), 0);
    EXPECT_EQ(ContentCount(doc.result), 0);
}

// A member module's position refused by the calculation keeps the output flags it had, or
// none; the flags are the calculation's, set while it runs.
TEST_F(Entries, RefusedMemberModulePositionKeepsItsOutputFlags) {
    HangerSpec s;
    s.progname = "ZIDO";
    s.modulename = "Q1";
    HangerDocument fresh(s);
    EXPECT_EQ(CalculatePosition1(fresh.input, fresh.input, fresh.result), 0);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(fresh.input, "DocOpen"));
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(fresh.input, "fullOutput"));
    HangerDocument stored(s);
    ZVDOM_SetInt(stored.input, "DocOpen", 1);
    ZVDOM_SetString(stored.input, "fullOutput", "nein");  // kept as written, not as a number
    EXPECT_EQ(CalculatePosition1(stored.input, stored.input, stored.result), 0);
    EXPECT_EQ(ZVDOM_GetInt(stored.input, "DocOpen"), 1);
    EXPECT_EQ(ZVDOM_GetString(stored.input, "fullOutput"), "nein");
}

TEST_F(Entries, NativePositionWithFindingsIsCalculatedWithErrors) {
    HangerSpec s;
    s.beam.mat = "LH D 30";
    s.beam.b = 12;
    HangerDocument doc(s);
    EXPECT_EQ(CalculatePosition1(doc.input, doc.input, doc.result), 1);
    const ZVHANDLE error = ZVDOM_FindFirstChild(doc.result, "error");
    ASSERT_NE(error, 0);
    EXPECT_NE(ZVDOM_GetString(error, "Message").find("Laubholz"), std::string::npos);
    EXPECT_NE(ZVDOM_FindFirstChild(doc.result, "LF_1"), 0);
}

TEST_F(Entries, RefusedInputTellsWhyAndWritesNothing) {
    HangerSpec s;
    s.without = {"anschluss"};
    HangerDocument doc(s);
    std::string failure;
    EXPECT_EQ(CalculatePosition1(doc.input, doc.input, doc.result, &failure), 0);
    EXPECT_NE(failure.find("anschluss"), std::string::npos) << failure;
    EXPECT_EQ(ContentCount(doc.result), 0);
}

class Writer {
public:
    Writer() {
        m_previous = connentries::SetDocumentWriter(
            [this](ZVHANDLE, ZVHANDLE, ZVHANDLE, BYTE open, int withInput, const SStoredCombinations&) {
                calls.push_back({open, withInput});
                return TRUE;
            });
    }
    ~Writer() { connentries::SetDocumentWriter(std::move(m_previous)); }
    std::vector<std::pair<BYTE, int>> calls;

private:
    connentries::DocumentWriter m_previous;
};

// A roof-module position that calculates has its four detail counters put back to 0 after its
// document; one that is refused keeps them, so the roof module can ask again.
TEST_F(Entries, SecondEntryResetsTheRoofCountersOnlyAfterACalculation) {
    const struct {
        int version;
        BYTE expected;
        std::int64_t counter;
    } cases[] = {{1, 1, 0}, {0, 0, 3}};
    RoofSample roof;
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        Writer writer;
        BoxRecorder boxes;
        roof_single_test::SinglePoint single(roof, 4);
        ZVDOM_SetInt(single.input, "Version", c.version);
        for (const char* key : {"IFi", "IKb", "IAk", "IFu"}) ZVDOM_SetInt(single.input, key, 3);
        EXPECT_EQ(CalculatePosition2(single.input, single.loads, single.result, 0, 1), c.expected);
        EXPECT_EQ(writer.calls.size(), c.expected == 1 ? 1u : 0u);
        for (const char* key : {"IFi", "IKb", "IAk", "IFu"})
            EXPECT_EQ(ZVDOM_GetInt(single.input, key), c.counter) << key;
    }
}

TEST_F(Entries, SecondEntryWritesTheDocumentOnlyAfterACalculation) {
    Writer writer;
    {
        HangerDocument doc(HangerSpec{});
        for (const char* key : {"IFi", "IKb", "IAk", "IFu"}) ZVDOM_SetInt(doc.input, key, 3);
        EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 0, 1), 1);
        ASSERT_EQ(writer.calls.size(), 1u);
        EXPECT_EQ(writer.calls[0], (std::pair<BYTE, int>{0, 1}));
        // only roof positions have these reset
        EXPECT_EQ(ZVDOM_GetInt(doc.input, "IFi"), 3);
    }
    {
        HangerSpec s;
        s.modulename = "H4";
        HangerDocument doc(s);
        EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 0, 1), 0);
        EXPECT_EQ(writer.calls.size(), 1u);
    }
    {
        HangerSpec s;
        s.progname = "ANDERS";
        HangerDocument doc(s);
        EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 0, 1), 1);
        EXPECT_EQ(ContentCount(doc.result), 0);
    }
}

TEST_F(Entries, SecondEntryWritesTheCalculationDocumentBesideThePosition) {
    std::filesystem::copy_file(SourcePath("data/Standard Vorlage.rtf"),
                               folders.install() + "/Standard Vorlage.rtf");
    std::filesystem::create_directories(folders.root() + "/tmp");
    folders.Set("TMPDIR", folders.root() + "/tmp");
    HangerDocument doc(HangerSpec{});
    ZVDOM_SaveDocAs(ZVDOM_GetDocument(doc.input), folders.root() + "/Pos9.zvx");
    const std::string document = folders.root() + "/Pos9.rtf";
    EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 0, 1), 1);
    ASSERT_TRUE(std::filesystem::exists(document));
    std::ifstream in(document);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Nachweis:"), std::string::npos);
    // a refused position gets none
    HangerSpec s;
    s.without = {"anschluss"};
    HangerDocument refused(s);
    ZVDOM_SaveDocAs(ZVDOM_GetDocument(refused.input), folders.root() + "/Pos8.zvx");
    EXPECT_EQ(CalculatePosition2(refused.input, refused.input, refused.result, 0, 1), 0);
    EXPECT_FALSE(std::filesystem::exists(folders.root() + "/Pos8.rtf"));
}

TEST_F(Entries, FailedForeignPositionGoesIntoTheOpenDocument) {
    HangerSpec s;
    s.progname = "DOZO";
    s.al = 0;  // the weld length is missing: the check refuses
    HangerDocument doc(s);
    ZVDOM_SetInt(doc.input, "calc", 10);
    ZVDOM_SetInt(doc.input, "Version", 1);
    ZVDOM_SetString(doc.input, "Name", "Pos 7");
    ZVDOM_SetDouble(doc.input, "b", 14);
    ZVDOM_SetDouble(doc.input, "h", 40);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(doc.input, "lasten_0"), "A", 30);
    const std::string file = folders.root() + "/failed.rtf";
    std::filesystem::copy_file(SourcePath("data/Standard Vorlage.rtf"),
                               folders.install() + "/Standard Vorlage.rtf");
    ASSERT_EQ(RtfOpen(file.c_str(), 0, 0, 1, std::string_view("\0", 1)), 1);
    EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 1, 0), 0);
    ASSERT_EQ(RtfClose(), 1);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Pos 7"), std::string::npos);
    EXPECT_NE(text.str().find("Es wurden nicht alle Abmessungen eingegeben!"), std::string::npos);
    // with no document open nothing is written anywhere
    EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 0, 0), 0);
}

TEST_F(Entries, MemberModuleWithoutRegistryRecordIsRefused) {
    HangerSpec s;
    s.progname = "ZIDO";
    s.modulename = "Q1";
    HangerDocument doc(s);
    BoxRecorder boxes;
    EXPECT_EQ(CalculatePosition2(doc.input, doc.input, doc.result, 0, 0), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "ZV-ZIDO V2013 SP2 oder höher erforderlich!");
}

TEST_F(Entries, HeadlessDrawingIsCreatedAndDestroyed) {
    EXPECT_NE(connentries::CreateVistrom(), 0);
    EXPECT_NE(connentries::DestroyVistrom(), 0);
}

}  // namespace
