#include "connection/pemo/pemo_profile_link.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_progress.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"
#include "platform/rtfx/rtfx.h"
#include "tests/support/kvr_sections.h"
#include "tests/support/pemo_test_env.h"

namespace {

using Record = std::array<unsigned char, 304>;

constexpr char kTooLarge[] = "Querschnittsabmessungen größer als\n3000 cm können zu Problemen führen!";

// A rolled I section of 10 cm flanges and 20 cm height with fillets at the web's ends.
std::vector<KVRWLine> RolledI() {
    return {Wall(-5.0, 9.575, 5.0, 9.575, 0.85), Wall(0.0, -9.575, 0.0, 9.575, 0.56, 1.2),
            Wall(-5.0, -9.575, 5.0, -9.575, 0.85)};
}

// The outline of a solid rectangle a × b about the origin.
std::vector<KVRWLine> Solid(double a, double b) {
    const double u = a / 2.0, v = b / 2.0;
    return {Wall(-u, -v, u, -v, 0.0), Wall(u, -v, u, v, 0.0), Wall(u, v, -u, v, 0.0),
            Wall(-u, v, -u, -v, 0.0)};
}

void Store(int db, const std::string& path, int type, const std::vector<KVRWLine>& lines) {
    const int p = KVR_PRO_Create();
    KVR_PRO_Init(p, type);
    for (const KVRWLine& l : lines) KVR_PRO_AddWLine(p, l);
    ASSERT_GE(KVR_DB_AddProject(db, path, p), 0);
    KVR_PRO_Delete(p);
}

class PemoProfileLink : public PemoTest {
protected:
    void SetUp() override {
        PemoTest::SetUp();
        dbs_init_model(3);
        SPemoContext& context = PemoContext();
        context.globalDb = KVR_DB_Open(Path("global.kvw"), 1);
        context.positionDb = KVR_DB_Open(Path("model.kvw"), 1);
        Store(context.globalDb, "\\IPE\\IPE 200", 0, RolledI());
        Store(context.globalDb, "\\Holz\\Kantholz 12/20", 1, Solid(12.0, 20.0));
    }
    void TearDown() override {
        SetKvrProjectDialogHandler({});
        SetKvrSectionDialogHandler({});
        SetKvrValueDialogHandler({});
        SetRtfFileDialogHook({});
        PemoTest::TearDown();
    }

    static Record Quer(int number, const std::string& name, int kind = 0) {
        Record r{};
        pemo::SetI32(r, 0, number);
        pemo::SetI32(r, 4, kind);
        pemo::SetRawText(r, 24, 32, name);
        for (int s = 0; s < 11; ++s) pemo::SetI32(r, 212 + 4 * s, -1);
        return r;
    }
    static Record Stored(int number) {
        Record r{};
        dbm_get(kQuer, number, r.data());
        return r;
    }
    static std::string Name(const Record& r) { return std::string(pemo::RawText(r, 24, 32)); }
    static int Kind(const Record& r) { return pemo::I32(r, 4); }
    static int Stations(const Record& r) { return pemo::I32(r, 208); }
    static int Handle(const Record& r, int s) { return pemo::I32(r, 212 + 4 * s); }
    static double F(const Record& r, std::size_t at) { return pemo::F64(r, at); }
    static int Flags(const Record& r) { return pemo::I32(r, 256); }

    static bool InPosition(const std::string& name) {
        const int p = KVR_PRO_Create();
        const bool found = KVR_DB_GetProject(PemoContext().positionDb, "\\" + name, p) >= 0;
        KVR_PRO_Delete(p);
        return found;
    }
    static int LinesInPosition(const std::string& name) {
        const int p = KVR_PRO_Create();
        KVR_DB_GetProject(PemoContext().positionDb, "\\" + name, p);
        const int n = KVR_PRO_GetnWLine(p);
        KVR_PRO_Delete(p);
        return n;
    }
};

// Names of every group: what dbs_make_profiles finds or builds, what it keeps in the
// position's database and the extents the record gets.
TEST_F(PemoProfileLink, MakeProfilesByName) {
    struct Case {
        const char* name;
        int kind;  // after the recomputation: the classification code, or 300
        double extent1, extent2;
        const char* stored;  // the member in the position's database, "" for none
        int lines;
    };
    const Case cases[] = {
        // a rolled shape: its lines have fillets, an I section (206)
        {"IPE 200", 206, 10.0, 20.0, "IPE 200", 3},
        // found by its name anywhere in the global database, never parsed
        {"Kantholz 12/20", 227, 12.0, 20.0, "Kantholz 12/20", 4},
        // doubled: shifted by the thickest wall (0.85), mirrored, joined by two connecting lines
        {"2IPE 200", 0, 2 * (0.85 + 5.0 + 5.0), 20.0, "2IPE 200", 8},
        // a tube of 100 mm, 5 mm: radius t (100 is not above 100), closed with radii (236)
        {"MSHq 100x5", 236, 10.0, 10.0, "MSHq 100x5", 4},
        // a solid rectangle (227): 30 × 20 cm
        {"B1/B2=300/200", 227, 30.0, 20.0, "B1/B2=300/200", 4},
        // trailing blanks go
        {"D=100   ", 247, 10.0, 10.0, "D=100", 36},
        // no prefix, or a rolled shape the global database lacks: defined by values
        {"XYZ 1", 300, 0.0, 0.0, "", 0},
        {"IPE 999", 300, 0.0, 0.0, "", 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        ASSERT_GT(dbm_put(kQuer, int(i) + 1, Quer(int(i) + 1, cases[i].name).data()), 0);
    ASSERT_EQ(dbs_make_profiles(), 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Record r = Stored(int(i) + 1);
        if (c.kind != 0) {
            EXPECT_EQ(Kind(r), c.kind);
        }
        EXPECT_NEAR(F(r, 72), c.extent1, 1e-9);
        EXPECT_NEAR(F(r, 80), c.extent2, 1e-9);
        if (*c.stored) {
            EXPECT_EQ(Name(r), c.stored);
            EXPECT_EQ(Stations(r), 1);
            EXPECT_GE(Handle(r, 0), 0);
            EXPECT_EQ(LinesInPosition(c.stored), c.lines);
        } else {
            EXPECT_EQ(Name(r), "");
            EXPECT_EQ(Stations(r), 0);
            EXPECT_EQ(Handle(r, 0), -1);
        }
    }
    EXPECT_FALSE(InPosition("XYZ 1"));
}

TEST_F(PemoProfileLink, APositionProfileOfTheNameIsTakenNotParsed) {
    Store(PemoContext().positionDb, "\\MSHq 100x5", 1, Solid(1.0, 2.0));
    ASSERT_GT(dbm_put(kQuer, 1, Quer(1, "MSHq 100x5").data()), 0);
    ASSERT_EQ(dbs_make_profiles(), 1);
    const Record r = Stored(1);
    EXPECT_DOUBLE_EQ(F(r, 72), 1.0);
    EXPECT_DOUBLE_EQ(F(r, 80), 2.0);
}

TEST_F(PemoProfileLink, AModelWithoutSectionsReportsNoStep) {
    struct Events : CPemoProgressSink {
        std::vector<SPemoProgressEvent> seen;
        bool Report(const SPemoProgressEvent& e) override {
            seen.push_back(e);
            return true;
        }
    } events;
    dbs_progress_sink(&events);
    EXPECT_EQ(dbs_make_profiles(), 0);
    dbs_progress_sink(nullptr);
    for (const SPemoProgressEvent& e : events.seen) EXPECT_NE(e.kind, SPemoProgressEvent::EKind::Percent);
}

// Handles at offset 212 of a record read from a file, or objects of other parts of the
// program, are never deleted by the link: only the stations it made itself.
TEST_F(PemoProfileLink, ObjectsOfOthersSurvive) {
    const int others = KVR_PRO_Create();
    KVR_PRO_AddWLine(others, Wall(0, 0, 1, 0, 0.1));
    Record r = Quer(1, "IPE 200");
    for (int s = 0; s < 11; ++s) pemo::SetI32(r, 212 + 4 * s, others);
    ASSERT_GT(dbm_put(kQuer, 1, r.data()), 0);
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoRecompute, 0, 0), 1);
    EXPECT_EQ(KVR_PRO_GetnWLine(others), 1);
    EXPECT_EQ(dbs_make_profiles(), 1);
    EXPECT_EQ(KVR_PRO_GetnWLine(others), 1);
    // the record's own station is released by the next recomputation
    Record linked = Stored(1);
    const int station = Handle(linked, 0);
    ASSERT_GE(station, 0);
    EXPECT_EQ(dbs_profile_link(linked.data(), kPemoRecompute, 0, 0), 1);
    KVRWLine line{};
    EXPECT_EQ(KVR_PRO_GetWLine(station, 0, &line), -1);
    KVR_PRO_Delete(others);
}

TEST_F(PemoProfileLink, ExtentsAbove3000CentimetresWarn) {
    const int db = PemoContext().positionDb;
    Store(db, "\\exact", 1, Solid(3000.0, 10.0));
    Store(db, "\\above", 1, Solid(3000.1, 10.0));
    Record r = Quer(1, "exact");
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoRecompute, 0, 0), 1);
    EXPECT_TRUE(messages.empty());
    r = Quer(1, "above");
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoRecompute, 0, 0), 1);
    EXPECT_EQ(TakeMessage(), kTooLarge);
    EXPECT_GT(F(r, 72), 3000.0);  // the record is completed all the same
}

TEST_F(PemoProfileLink, DesignValuesAreBoundedForTheirCodes) {
    Store(PemoContext().positionDb, "\\tube", 0,
          {Wall(-5, -5, 5, -5, 0.5, 0.5), Wall(5, -5, 5, 5, 0.5, 0.5), Wall(5, 5, -5, 5, 0.5, 0.5),
           Wall(-5, 5, -5, -5, 0.5, 0.5)});
    struct Case {
        const char* name;
        std::array<double, 5> values, expected;
        int flag;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"tube", {1.0, 10.0, 1.0, 10.0, 25.0}, {1.0, 10.0, 1.0, 10.0, 20.0}, 1},
        {"tube", {1.0, 10.0, 1.0, 10.0, 1.0}, {1.0, 10.0, 1.0, 10.0, 2.0}, 1},
        {"tube", {0.0, 30.0, 9.0, -1.0, 2.0}, {0.1, 20.0, 5.0, 0.0, 2.0}, 1},
        // a value that is no number takes the lower bound instead of staying NaN
        {"tube", {nan, 10.0, 1.0, 10.0, 2.0}, {0.1, 10.0, 1.0, 10.0, 2.0}, 1},
        // no profile: kind 300 keeps the values and clears the flag
        {"none", {1.0, 10.0, 1.0, 10.0, 25.0}, {1.0, 10.0, 1.0, 10.0, 25.0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r = Quer(1, c.name);
        pemo::SetI32(r, 256, c.flag ? 0 : 1);
        for (int k = 0; k < 5; ++k) pemo::SetF64(r, 264 + 8 * k, c.values[k]);
        EXPECT_EQ(dbs_profile_link(r.data(), kPemoRecompute, 0, 0), 1);
        EXPECT_EQ(Kind(r), c.flag ? 236 : 300);
        for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(F(r, 264 + 8 * k), c.expected[k]);
        EXPECT_EQ(Flags(r) & 1, c.flag);
    }
}

TEST_F(PemoProfileLink, ATaperedSectionHasElevenStations) {
    const int db = PemoContext().positionDb;
    Store(db, "\\narrow", 1, Solid(10.0, 20.0));
    Store(db, "\\wide", 1, Solid(20.0, 20.0));
    Record r = Quer(1, "narrow|wide");
    ASSERT_EQ(dbs_profile_link(r.data(), kPemoRecompute, 0, 0), 1);
    EXPECT_EQ(Stations(r), 11);
    for (int s = 0; s < 11; ++s) EXPECT_GE(Handle(r, s), 0) << s;
    // the values are those of the middle station, halfway
    EXPECT_DOUBLE_EQ(F(r, 72), 15.0);
    // stations of another layout cannot be interpolated
    Store(db, "\\triangle", 1, {Wall(0, 0, 1, 0, 0), Wall(1, 0, 0, 1, 0), Wall(0, 1, 0, 0, 0)});
    const int a = KVR_PRO_Create(), b = KVR_PRO_Create();
    KVR_DB_GetProject(db, "\\narrow", a);
    KVR_DB_GetProject(db, "\\triangle", b);
    EXPECT_EQ(KVREXT_Entry24(a, b, 0.5), -1);
    EXPECT_EQ(KVREXT_Entry24(a, a, std::numeric_limits<double>::quiet_NaN()), -1);
    KVR_PRO_Delete(a);
    KVR_PRO_Delete(b);
}

TEST_F(PemoProfileLink, ChoosingAProfile) {
    Record r = Quer(1, "alt");
    const Record before = r;
    // no database to choose from
    SPemoContext& context = PemoContext();
    const int global = context.globalDb;
    context.globalDb = -1;
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalProfile, 0, 0), 0);
    EXPECT_EQ(TakeMessage(), "Querschnittsdatenbank nicht gefunden!");
    EXPECT_EQ(r, before);
    context.globalDb = global;
    // cancelled (no answer)
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalProfile, 0, 0), 0);
    EXPECT_EQ(r, before);
    // chosen: copied into the position's database under its name
    std::vector<std::string> offered;
    SetKvrProjectDialogHandler([&](const KvrProjectDialogRequest& request) -> std::optional<std::string> {
        offered = request.members;
        return "\\IPE\\IPE 200";
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalProfile, 0, 0), 1);
    EXPECT_EQ(offered, (std::vector<std::string>{"\\IPE\\IPE 200", "\\Holz\\Kantholz 12/20"}));
    EXPECT_EQ(Name(r), "IPE 200");
    EXPECT_EQ(Kind(r), 206);
    EXPECT_TRUE(InPosition("IPE 200"));
    // action 1 chooses from the position's database
    SetKvrProjectDialogHandler([&](const KvrProjectDialogRequest& request) -> std::optional<std::string> {
        EXPECT_EQ(request.db, context.positionDb);
        return "\\IPE 200";
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChoosePositionProfile, 0, 0), 1);
    // a path the database does not hold is no choice
    SetKvrProjectDialogHandler(
        [](const KvrProjectDialogRequest&) -> std::optional<std::string> { return "\\IPE\\IPE 999"; });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalProfile, 0, 0), 0);
}

// A profile name of 35 characters does not fit the record's 32 bytes: it is cut to 31 and
// stored under the name the record keeps, so the recomputation finds it.
TEST_F(PemoProfileLink, ALongChosenNameIsCutToTheRecord) {
    const std::string longName(35, 'L');
    Store(PemoContext().globalDb, "\\Lang\\" + longName, 1, Solid(4.0, 6.0));
    SetKvrProjectDialogHandler(
        [&](const KvrProjectDialogRequest&) -> std::optional<std::string> { return "\\Lang\\" + longName; });
    Record r = Quer(1, "");
    r[303] = 0x5A;  // the byte after the record's fields stays
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalProfile, 0, 0), 1);
    EXPECT_EQ(Name(r), longName.substr(0, 31));
    EXPECT_EQ(r[24 + 31], 0);
    EXPECT_EQ(Kind(r), 227);
    EXPECT_TRUE(InPosition(longName.substr(0, 31)));
    EXPECT_EQ(r[303], 0x5A);
}

TEST_F(PemoProfileLink, TheLibraryDialogs) {
    Store(PemoContext().positionDb, "\\p", 1, Solid(4.0, 6.0));
    Record r = Quer(1, "p");
    const Record before = r;
    // no answer: no change, nothing recomputed
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoEditSection, 7, 8), 0);
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoEditValues, 7, 8), 0);
    EXPECT_EQ(r, before);
    // the section dialog with results in the model
    std::array<unsigned char, 224> result{};
    ASSERT_GT(dbm_put(kEvlb, 1, result.data()), 0);
    KvrSectionDialogRequest seen;
    SetKvrSectionDialogHandler([&](const KvrSectionDialogRequest& request) {
        seen = request;
        return 1;
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoEditSection, 7, 8), 1);
    EXPECT_EQ(seen.mask, 0x40003EFFu);
    EXPECT_EQ(seen.resultsExist, 1);
    EXPECT_EQ(seen.name, "p");
    EXPECT_EQ(seen.pass1, 7);
    EXPECT_EQ(seen.pass2, 8);
    EXPECT_EQ(Kind(r), 227);
    // the value dialog writes the eight values back
    for (int k = 0; k < 8; ++k) pemo::SetF64(r, 144 + 8 * k, k);
    SetKvrValueDialogHandler([](KvrValueDialogRequest& request) {
        for (double& v : request.values) v *= 2.0;
        return 1;
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoEditValues, 0, 0), 1);
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(F(r, 144 + 8 * k), 2.0 * k);
}

TEST_F(PemoProfileLink, ConvertingToValuesAsksFirst) {
    Store(PemoContext().positionDb, "\\p", 1, Solid(4.0, 6.0));
    Record r = Quer(1, "p");
    ASSERT_EQ(dbs_profile_link(r.data(), kPemoRecompute, 0, 0), 1);
    const Record linked = r;
    int asked = 0;
    SetMessageBoxHandler([&](const MessageBoxRequest&) {
        ++asked;
        return IDNO;
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoConvertToValues, 0, 0), 0);
    EXPECT_EQ(r, linked);
    SetMessageBoxHandler([&](const MessageBoxRequest&) {
        ++asked;
        return IDYES;
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoConvertToValues, 0, 0), 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Kind(r), 300);
    EXPECT_EQ(Name(r), "");
    EXPECT_EQ(Stations(r), 0);
}

TEST_F(PemoProfileLink, ChoosingAnotherGlobalDatabase) {
    const std::string other = Path("other.kvw");
    const int db = KVR_DB_Open(other, 1);
    KVR_DB_Save(db);
    KVR_DB_Close(db);
    std::string title;
    SetRtfFileDialogHook([&](const RtfFileDialogRequest& request) -> std::optional<std::string> {
        title = request.title;
        EXPECT_EQ(request.defaultExtension, "kvw");
        return other;
    });
    Record r = Quer(1, "x");
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalDatabase, 0, 0), 0);
    EXPECT_EQ(title, "Globale Querschnittsdatenbank");
    EXPECT_GE(PemoContext().chosenGlobalDb, 0);
    std::array<char, 260> remembered{};
    ASSERT_GT(RtfQuery("getp/Profil2", remembered.data(), 260), 0);
    EXPECT_EQ(std::string(remembered.data()), other);
    // the profile dialog now offers the chosen database
    SetKvrProjectDialogHandler([&](const KvrProjectDialogRequest& request) -> std::optional<std::string> {
        EXPECT_EQ(request.db, PemoContext().chosenGlobalDb);
        return std::nullopt;
    });
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoChooseGlobalProfile, 0, 0), 0);
    std::string reset = "\0";
    RtfQuery("setp/Profil2", reset.data(), 0);
}

// The section editor gets the database's file; whether or not it can be started, the
// database is saved before and reopened after, so its profiles stay with the model.
TEST_F(PemoProfileLink, TheSectionEditorLeavesTheDatabaseOpen) {
    SPemoContext& context = PemoContext();
    Store(context.positionDb, "\\p", 1, Solid(4.0, 6.0));
    const int before = context.positionDb;
    // the host's current file lies elsewhere: the editor gets the database's own file
    RtfAnnounce("kesbran.dll \"/elsewhere/other.rtf\"");
    Record r = Quer(1, "p");
    EXPECT_EQ(dbs_profile_link(r.data(), kPemoRunSectionEditor, 0, 0), 0);
    ASSERT_GE(context.positionDb, 0);
    EXPECT_NE(context.positionDb, before);
    std::string path;
    ASSERT_TRUE(KVR_DB_GetFilePath(context.positionDb, path));
    EXPECT_EQ(path, Path("model.kvw"));
    EXPECT_TRUE(InPosition("p"));
    RtfAnnounce("");
}

TEST_F(PemoProfileLink, LoadingSetsTheGraphicOptions) {
    std::array<unsigned char, kKvrGraphicOptionsSize> options{};
    options[8] = 7;
    const int db = KVR_DB_Open(Path("m.kvw"), 1);
    ASSERT_EQ(KVR_DB_SetGraphicOptions(db, options.data()), 0);
    KVR_DB_Save(db);
    KVR_DB_Close(db);
    ASSERT_GE(dbs_load_position(Path("m.pem").c_str(), 1), 0);
    std::array<unsigned char, kKvrGraphicOptionsSize> read{};
    ASSERT_EQ(KVR_DB_GetGraphicOptions(PemoContext().positionDb, read.data()), 0);
    EXPECT_EQ(pemo::I32(read, 0), 1);
    EXPECT_EQ(pemo::F64(read, 32), 1.0);
    EXPECT_EQ(read[8], 7);  // the rest as it was
    EXPECT_EQ(KVR_DB_GetGraphicOptions(-5, read.data()), -1);
}

}  // namespace
