#include "connection/pemo/pemo_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_file.h"
#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_progress.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"
#include "tests/support/pemo_sample_models.h"
#include "tests/support/pemo_test_env.h"

namespace {

constexpr char kNewer[] =
    "Der Datensatz kann nicht geöffnet werden, da er mit\neiner neueren Version von ZV-PEMO erzeugt "
    "wurde.\nAktualisieren Sie daher bitte vorher Ihre Version.";

class PemoLoader : public PemoTest {
protected:
    int Load(const PemoDirectoryFile& file, const char* name = "m.pem") {
        const std::string path = Path(name);
        file.Write(path);
        return dbs_load_position(path.c_str(), 0);
    }
    int Load(const PemoPagedFile& file, const char* name = "old.pem") {
        const std::string path = Path(name);
        file.Write(path);
        return dbs_load_position(path.c_str(), 0);
    }
    int LoadBytes(const std::string& bytes) {
        const std::string path = TempDir::WriteAt(Path("b.pem"), bytes);
        return dbs_load_position(path.c_str(), 0);
    }
};

std::vector<int> Numbers(int ic1) {
    dbm_sort(ic1, "pack");
    std::vector<int> numbers;
    for (int p = 1; p <= dbm_nrec(ic1); ++p) numbers.push_back(dbm_sget(ic1, p, nullptr));
    return numbers;
}

// The store's record of a chapter as bytes.
std::vector<unsigned char> RecordOf(int ic1, int irec) {
    std::vector<unsigned char> r(static_cast<std::size_t>(dbm_lrec(ic1)), 0);
    dbm_get(ic1, irec, r.data());
    return r;
}

// A model file with its header chapter (written by version 12.0), the rest for a test to add:
// a model without its header is refused.
PemoDirectoryFile Headed() {
    PemoDirectoryFile f;
    f.Record("PEMO", 3, 288).F64("version", 0, 12.0);
    return f;
}

// The shape of the model in the store: every chapter's counts and its first record, to see
// that a refused load left the model as it was.
std::vector<std::vector<unsigned char>> Shape() {
    std::vector<std::vector<unsigned char>> all;
    for (int c = 1; c <= 21; ++c) {
        all.push_back(
            {static_cast<unsigned char>(dbm_nrec(c) & 0xFF), static_cast<unsigned char>(dbm_mrec(c) & 0xFF)});
        all.push_back(RecordOf(c, 1));
    }
    return all;
}

// The model in the store, to compare two loads.
std::vector<std::vector<unsigned char>> Snapshot() {
    std::vector<std::vector<unsigned char>> all;
    for (int c = 1; c <= 21; ++c)
        for (int r = 1; r <= dbm_mrec(c); ++r)
            if (dbm_get(c, r, nullptr)) all.push_back(RecordOf(c, r));
    return all;
}

TEST_F(PemoLoader, LoadsAFrameOfTheCurrentFormat) {
    const int db = Load(pemo_samples::SmallFrame());
    ASSERT_GE(db, 0) << ::testing::PrintToString(messages);
    EXPECT_EQ(Numbers(kKnot), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Numbers(kDozo), (std::vector<int>{1, 2, 3}));
    SPemoControl c;
    ASSERT_TRUE(c.Load(1));
    EXPECT_EQ(c.ProgramVersion(), 12.23);
    EXPECT_EQ(dbs_file_version(), 12.0);
    EXPECT_EQ(pemo::I32(c.bytes, 16), -1);
    EXPECT_EQ(c.DegreesOfFreedom(), 6);
    EXPECT_EQ(c.DesignCode(), 200);
    SPemoDozo d;
    ASSERT_TRUE(d.Load(1));
    EXPECT_EQ(d.Name(), "Stütze links");
    SPemoQuer q;
    ASSERT_TRUE(q.Load(d.Section(0)));
    EXPECT_EQ(q.ProfileName(), "KH 12/24");
    EXPECT_EQ(q.Depth(), 24.0);
    SPemoMate m;
    ASSERT_TRUE(m.Load(q.Material()));
    EXPECT_EQ(m.Name(), "BS 14 äöü");
    EXPECT_EQ(m.Kind(), 2);
    // results: the member's block from its first record
    SPemoEvlb r;
    ASSERT_TRUE(r.Load(d.FirstResult(kEvlb) + 1));
    EXPECT_EQ(r.Case(), 2);
    EXPECT_EQ(r.Owner(), 1);
    EXPECT_EQ(r.Start(6), 6 + 12.0);
    EXPECT_EQ(dbm_nrec(kEvlb), 6);
    EXPECT_EQ(dbm_nrec(kView), 30);
    EXPECT_EQ(dbm_nrec(kAgrp), 300);
}

TEST_F(PemoLoader, ReadingWritesNothing) {
    const PemoDirectoryFile file = pemo_samples::SmallFrame();
    const std::string path = Path("w.pem");
    file.Write(path);
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(5));
    const auto before = std::filesystem::last_write_time(path);
    ASSERT_GE(dbs_load_position(path.c_str(), 0), 0);
    ASSERT_GE(dbs_load_position(path.c_str(), 0), 0);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Path(""))) names.push_back(e.path().filename());
    EXPECT_EQ(names, (std::vector<std::string>{"w.pem"}));  // no cross-section database saved beside it
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

TEST_F(PemoLoader, TwoLoadsInARowGiveTheSameModel) {
    const int first = Load(pemo_samples::SmallFrame());
    ASSERT_GE(first, 0);
    const auto model = Snapshot();
    std::string kvw;
    ASSERT_TRUE(KVR_DB_GetFilePath(first, kvw));
    const int second = Load(pemo_samples::SmallFrame());
    ASSERT_GE(second, 0);
    // the first position's database was closed by the second load
    std::string gone;
    EXPECT_FALSE(KVR_DB_GetFilePath(first, gone) && first != second);
    EXPECT_EQ(Snapshot(), model);
    // a model of another file replaces it whole
    PemoDirectoryFile small;
    pemo_samples::Control(small, 2, 300);
    pemo_samples::Node(small, 9, 1, 2, 3);
    ASSERT_GE(Load(small, "s.pem"), 0);
    EXPECT_EQ(Numbers(kKnot), (std::vector<int>{9}));
    EXPECT_EQ(dbm_nrec(kDozo), 0);
    EXPECT_EQ(dbm_nrec(kEvlb), 0);
}

TEST_F(PemoLoader, NewerChaptersAreRefusedAndTheModelStays) {
    ASSERT_GE(Load(pemo_samples::SmallFrame()), 0);
    const auto model = Snapshot();
    struct Case {
        const char* chapter;
        int version;
        int lrec;
        bool refused;
    };
    const Case cases[] = {
        {"QUER", 4, 304, true},  {"QUER", 3, 304, false}, {"EVNB", 3, 224, true},
        {"EVNB", 2, 224, false}, {"KOSY", 3, 104, true},  {"PEMO", 4, 288, true},
        {"LIST", 3, 208, true},  {"KOLL", 3, 4016, true}, {"STEU", 9, 256, false},  // no chapter of the check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + std::to_string(c.version));
        PemoDirectoryFile f;
        if (std::string(c.chapter) != "PEMO") pemo_samples::Control(f, 3, 200);
        f.Record(c.chapter, c.version, c.lrec).I32("number", 0, 1);
        messages.clear();
        const int db = Load(f, "n.pem");
        if (c.refused) {
            EXPECT_EQ(db, -1);
            EXPECT_EQ(TakeMessage(), kNewer);
            EXPECT_EQ(Snapshot(), model);
        } else {
            EXPECT_GE(db, 0);
            EXPECT_TRUE(messages.empty());
            ASSERT_GE(Load(pemo_samples::SmallFrame()), 0);
        }
    }
}

TEST_F(PemoLoader, WithoutTheGlobalDatabaseNothingIsLoaded) {
    std::filesystem::remove(std::string(std::getenv("ZEV_INSTALL_DIR")) + "/profil.kvw");
    EXPECT_EQ(Load(pemo_samples::SmallFrame()), -1);
    EXPECT_EQ(TakeMessage(),
              "Die globale Querschnittsdatenbank fehlt\nÜberprüfen Sie bitte Ihre Installation!");
    EXPECT_EQ(dbm_nrec(kKnot), 0);
}

TEST_F(PemoLoader, EmptyModelsOfTheirSystemType) {
    struct Case {
        int mode;
        int type;
        int freedom;
    };
    for (const Case& c : {Case{1, 1, 3}, Case{2, 2, 3}, Case{3, 3, 6}, Case{7, 3, 6}}) {
        SCOPED_TRACE(c.mode);
        ASSERT_GE(dbs_load_position(Path("none.pem").c_str(), c.mode), 0);
        SPemoControl control;
        ASSERT_TRUE(control.Load(1));
        EXPECT_EQ(control.SystemType(), c.type);
        EXPECT_EQ(control.DegreesOfFreedom(), 6);  // the empty model's record as it is
        EXPECT_EQ(dbm_nrec(kAgrp), 300);
    }
    EXPECT_EQ(dbs_load_position(Path("none.pem").c_str(), 0), -1);
    EXPECT_EQ(dbs_load_position(Path("none.pem").c_str(), -1), -1);
    EXPECT_FALSE(std::filesystem::exists(Path("none.kvw")));
}

TEST_F(PemoLoader, DefaultRecordsOfAnEmptyModel) {
    dbs_init_model(2);
    SPemoList list;
    ASSERT_TRUE(list.Load(1));
    EXPECT_EQ(list.Folder(), "grafik");
    EXPECT_EQ(list.Scale(), -4);
    EXPECT_EQ(pemo::I32(list.bytes, 200), -1);
    SPemoView view;
    struct Case {
        int record;
        const char* name;
        double a1, a2, a3;
    };
    for (const Case& c : {Case{1, "Vorschau", 120, -20, -10}, Case{2, "Ansicht 1", 90, -90, 0},
                          Case{8, "Ansicht 7", 120, -20, -10}, Case{30, "Ansicht 29", 90, -90, 0},
                          Case{3, "Ansicht 2", -90, 90, 180}}) {
        ASSERT_TRUE(view.Load(c.record));
        EXPECT_EQ(view.Name(), c.name);
        EXPECT_EQ(view.Angle(0), c.a1);
        EXPECT_EQ(view.Angle(1), c.a2);
        EXPECT_EQ(view.Angle(2), c.a3);
    }
    SPemoAgrp group;
    ASSERT_TRUE(group.Load(300));
    EXPECT_EQ(group.Number(), 300);
    SPemoControl control;
    control.Load(1);
    EXPECT_EQ(control.SystemType(), 2);
    EXPECT_EQ(pemo::F64(control.bytes, 280), 2.0);
    EXPECT_EQ(pemo::I32(control.bytes, 164), 4);
    EXPECT_STREQ(dbs_norm_name(-4), "DIN 18800");
    EXPECT_STREQ(dbs_norm_name(9), "EC");
    EXPECT_EQ(dbs_norm_value(-1), 4);
    EXPECT_EQ(dbs_norm_value(2), 5);
    EXPECT_EQ(dbs_norm_value(12), 6);
}

// A file without its list keeps the default one (a file without its header is refused: see
// DamagedHeadersAreRefusedAndTheModelStays); the header's program version is the file's, the
// control record carries this program's.
TEST_F(PemoLoader, AFileWithoutListKeepsTheDefaultList) {
    PemoDirectoryFile f = Headed();
    pemo_samples::Node(f, 1, 0, 0, 0);
    ASSERT_GE(Load(f), 0);
    SPemoList list;
    ASSERT_TRUE(list.Load(1));
    EXPECT_EQ(list.Folder(), "grafik");
    EXPECT_EQ(list.Scale(), -4);
    SPemoControl control;
    control.Load(1);
    EXPECT_EQ(control.ProgramVersion(), 12.23);
    EXPECT_EQ(dbs_file_version(), 12.0);
}

TEST_F(PemoLoader, ListValuesAreBounded) {
    struct Case {
        const char* what;
        std::size_t at;
        bool real;
        double value;
        double expected;  // NaN: stays NaN
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"step -30", 8, false, -30, 1},       {"step -7", 8, false, -7, 7},
        {"step 0", 8, false, 0, 1},           {"step 25", 8, false, 25, 25},
        {"step min", 8, false, INT32_MIN, 1}, {"scale 0", 20, false, 0, 1},
        {"scale -4", 20, false, -4, -4},      {"200 is 0", 200, false, 0, -1},
        {"f24 0.05", 24, true, 0.05, 0.1},    {"f32 -3", 32, true, -3, 0.1},
        {"f32 0.2", 32, true, 0.2, 0.2},      {"f40 0.5", 40, true, 0.5, 1.0},
        {"f40 NaN", 40, true, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PemoDirectoryFile f = Headed();
        auto& list = f.Record("LIST", 2, 208).I32("step", 8, 3).I32("scale", 20, 2).I32("i200", 200, 5);
        list.F64("f24", 24, 1.0).F64("f32", 32, 1.0).F64("f40", 40, 2.0);
        if (c.real) {
            list.F64("value", c.at, c.value);
        } else {
            list.I32("value", c.at, static_cast<std::int32_t>(c.value));
        }
        ASSERT_GE(Load(f), 0);
        const auto r = RecordOf(kList, 1);
        const double got = c.real ? pemo::F64(r, c.at) : pemo::I32(r, c.at);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST_F(PemoLoader, ViewsOfTheFileReplaceTheFirstDefaults) {
    PemoDirectoryFile f = Headed();
    for (const char* name : {"A", "B", "C"})
        f.Record("VIEW", 2, 88).Text("name", 0, 16, name).F64("a", 16, 5.0);
    ASSERT_GE(Load(f), 0);
    SPemoView v;
    ASSERT_TRUE(v.Load(3));
    EXPECT_EQ(v.Name(), "C");
    ASSERT_TRUE(v.Load(4));
    EXPECT_EQ(v.Name(), "Ansicht 3");
    EXPECT_EQ(dbm_nrec(kView), 30);
}

TEST_F(PemoLoader, GroupsOfTheFileReplaceDefaultsOfTheirNumber) {
    PemoDirectoryFile f = Headed();
    f.Record("AGRP", 2, 24).I32("number", 0, 7).Text("name", 4, 16, "Dach").I32("kind", 20, 2);
    ASSERT_GE(Load(f), 0);
    SPemoAgrp g;
    ASSERT_TRUE(g.Load(7));
    EXPECT_EQ(g.Name(), "Dach");
    EXPECT_EQ(dbm_nrec(kAgrp), 300);
}

TEST_F(PemoLoader, ResultGroupsAreCounted) {
    struct Row {
        int c4, c8, c12;
    };
    const Row rows[] = {{1, 1, 5}, {1, 1, 5}, {2, 1, 5}, {3, 0, 5}, {3, 1, 6}};
    for (const char* chapter : {"EVNB", "EVN1"}) {
        SCOPED_TRACE(chapter);
        PemoDirectoryFile f = Headed();
        for (const Row& r : rows)
            f.Record(chapter, 2, 224).I32("c4", 4, r.c4).I32("c8", 8, r.c8).I32("c12", 12, r.c12);
        ASSERT_GE(Load(f), 0);
        SPemoControl c;
        c.Load(1);
        EXPECT_EQ(std::string(chapter) == "EVNB" ? c.NonlinearGroups() : c.LinearGroups(), 2);
        EXPECT_EQ(std::string(chapter) == "EVNB" ? c.LinearGroups() : c.NonlinearGroups(), 0);
    }
    // counts a file's control record brings are recounted
    PemoDirectoryFile g;
    g.Record("PEMO", 3, 288).U8("system", 8, 3).I32("n1", 232, 77).I32("nb", 236, 88);
    ASSERT_GE(Load(g), 0);
    SPemoControl c;
    c.Load(1);
    EXPECT_EQ(c.LinearGroups(), 0);
    EXPECT_EQ(c.NonlinearGroups(), 0);
}

TEST_F(PemoLoader, ControlRecordsOfEveryVersion) {
    // version 3 as it is; version 2 with four fields reset
    for (const int version : {2, 3}) {
        SCOPED_TRACE(version);
        PemoDirectoryFile f;
        f.Record("PEMO", version, 288)
            .F64("program", 0, 11.5)
            .U8("system", 8, 1)
            .I32("code", 28, 1100)
            .I32("spectrum", 32, 4)
            .I32("i176", 176, 5)
            .I32("i180", 180, 6)
            .F64("f200", 200, 0.9);
        ASSERT_GE(Load(f), 0);
        const auto c = RecordOf(kPemo, 1);
        EXPECT_EQ(pemo::F64(c, 0), 12.23);
        EXPECT_EQ(dbs_file_version(), 11.5);
        EXPECT_EQ(pemo::U8(c, 9), 3);
        EXPECT_EQ(pemo::U8(c, 11), 0);
        EXPECT_EQ(pemo::I32(c, 28), version == 3 ? 1100 : 200);
        EXPECT_EQ(pemo::I32(c, 32), version == 3 ? 4 : 0);
        EXPECT_EQ(pemo::I32(c, 176), version == 3 ? 5 : 0);
        EXPECT_EQ(pemo::F64(c, 200), 0.9);
    }
    // an unknown system type keeps the derived fields it holds
    PemoDirectoryFile f;
    f.Record("PEMO", 3, 288).U8("system", 8, 9).U8("freedom", 9, 2).U8("flag0", 10, 7);
    ASSERT_GE(Load(f), 0);
    const auto c = RecordOf(kPemo, 1);
    EXPECT_EQ(pemo::U8(c, 9), 2);
    EXPECT_EQ(pemo::U8(c, 10), 7);
}

// Every header version: the ones this program cannot read are refused, and a version-2 header,
// read with the default design code, says so when the code it holds is another one, since the
// import would take the model's results under the default code.
TEST_F(PemoLoader, HeaderVersionsAndTheDesignCodeTheyGive) {
    struct Case {
        int version;
        int lrec;
        std::int32_t code;
        int taken;  // the design code of the loaded model, -1 for a refused file
        std::string message;
    };
    const Case cases[] = {
        {0, 288, 1100, -1, "FEHLER: PEMO-Datenbank ist beschädigt!\nKapitel PEMO: Version 0."},
        {1, 288, 1100, -1,
         "FEHLER: PEMO-Datenbank ist beschädigt!\nKapitel PEMO: Version 1 hat Datensätze zu 160 Bytes, das "
         "Verzeichnis nennt 288."},
        {1, 160, 0, 200, ""},
        {2, 288, 1100, 200,
         "Die Position m.pem hat einen Modellkopf der Version 2.\nIhre Norm 1100 wird nicht gelesen, es gilt "
         "die Norm 200."},
        {2, 288, 0, 200,
         "Die Position m.pem hat einen Modellkopf der Version 2.\nIhre Norm 0 wird nicht gelesen, es gilt "
         "die "
         "Norm 200."},
        {2, 288, 200, 200, ""},
        {3, 288, 1100, 1100, ""},
        {4, 288, 1100, -1, kNewer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "version " << c.version << " of " << c.lrec << ", code " << c.code);
        PemoDirectoryFile f;
        f.Record("PEMO", c.version, c.lrec).F64("program", 0, 11.5).I32("code", 28, c.code);
        messages.clear();
        const int db = Load(f);
        EXPECT_EQ(TakeMessage(), c.message);
        if (c.taken < 0) {
            EXPECT_EQ(db, -1);
            continue;
        }
        ASSERT_GE(db, 0);
        EXPECT_EQ(pemo::I32(RecordOf(kPemo, 1), 28), c.taken);
    }
}

TEST_F(PemoLoader, ConvertsTheOldestFormat) {
    ASSERT_GE(Load(pemo_samples::SmallFrameOld()), 0) << ::testing::PrintToString(messages);
    const auto c = RecordOf(kPemo, 1);
    EXPECT_EQ(dbs_file_version(), 12.23);  // the default record's value
    EXPECT_EQ(pemo::U8(c, 8), 2);
    EXPECT_EQ(pemo::U8(c, 9), 3);
    EXPECT_EQ(pemo::U8(c, 13), 1);  // flags of system type 2: 0 0 1 1 1 0
    EXPECT_EQ(pemo::U8(c, 10), 0);
    EXPECT_EQ(pemo::I32(c, 36), 7);
    EXPECT_EQ(pemo::I32(c, 40), 11);
    EXPECT_EQ(pemo::I32(c, 44), 9);
    EXPECT_EQ(pemo::I32(c, 28), 200);
    // the three direction values were zero: (0, 0, 1)
    EXPECT_EQ(pemo::F64(c, 48), 0.0);
    EXPECT_EQ(pemo::F64(c, 64), 1.0);
    SPemoKnot k;
    ASSERT_TRUE(k.Load(2));
    EXPECT_EQ(k.X(), 4.0);
    EXPECT_EQ(k.Z(), -2.5);
    SPemoDozo d;
    ASSERT_TRUE(d.Load(1));
    EXPECT_EQ(d.SectionCount(), 1);
    EXPECT_EQ(d.Section(0), 2);
    SPemoQuer q;
    ASSERT_TRUE(q.Load(2));
    EXPECT_EQ(q.ProfileName(), "KH 10/20");
    EXPECT_EQ(q.Kind(), 3);
    EXPECT_EQ(pemo::I32(q.bytes, 16), 4);
    EXPECT_EQ(pemo::F64(q.bytes, 144), 1.5);
    SPemoMate m;
    ASSERT_TRUE(m.Load(1));
    EXPECT_EQ(m.Name(), "NH C24");
    EXPECT_EQ(m.Code(), 2);
    EXPECT_EQ(m.ServiceClass(), 1);
    SPemoLast l;
    ASSERT_TRUE(l.Load(1));
    EXPECT_EQ(l.Kind(), 1);
    EXPECT_EQ(l.Target(), 2);
    EXPECT_EQ(l.LoadCase(), 1);
    EXPECT_EQ(l.Value(0), 2.5);
    EXPECT_FLOAT_EQ(koll_get(1, 1, nullptr), 1.35);
    SPemoStlb s;
    ASSERT_TRUE(s.Load(1));
    EXPECT_EQ(s.Text(), "Eigenlast");
    EXPECT_EQ(pemo::I32(s.bytes, 4), 1);
}

// Each fix-up by the writing program's version, just below and at its boundary.
TEST_F(PemoLoader, FixUpsOfOldFilesAtTheirVersions) {
    struct Case {
        const char* what;
        double program;
        std::function<void(PemoPagedFile&)> build;
        std::function<void()> check;
    };
    const auto quer = [](PemoPagedFile& f) {
        f.Record("QUER", 248)
            .I32("number", 0, 1)
            .I32("type", 36, 3)
            .Bytes("b48", 48, "ABCDEFGH")
            .I32("i132", 132, 5)
            .I16("i244", 244, 4);
    };
    const auto kopp = [](PemoPagedFile& f) {
        f.Record("KOPP", 172).I32("number", 0, 1).F64("f20", 20, 2.0).Bytes("b144", 144, "0123456789abcdef");
    };
    const auto dozo = [](PemoPagedFile& f) {
        f.Record("DOZO", 256).I32("number", 0, 1).Bytes("b232", 232, "0123456789abcdef");
    };
    const auto steu = [](PemoPagedFile& f) {
        f.Record("STEU", 256).I32("number", 0, 1).Text("text", 236, 20, "LF 1");
    };
    const auto quer36 = [](int expected) {
        return [expected] {
            const auto q = RecordOf(kQuer, 1);
            EXPECT_EQ(pemo::I32(q, 4), expected);
            EXPECT_EQ(pemo::RawText(q, 56, 8), expected == 300 ? "" : "ABCDEFGH");
            EXPECT_EQ(pemo::I32(q, 208), expected == 300 ? 0 : 5);
        };
    };
    const auto quer244 = [](int expected) {
        return [expected] { EXPECT_EQ(pemo::I32(RecordOf(kQuer, 1), 16), expected); };
    };
    const auto kopp20 = [](double expected) {
        return [expected] { EXPECT_EQ(pemo::F64(RecordOf(kKopp, 1), 24), expected); };
    };
    const auto kopp144 = [](const char* expected) {
        return [expected] {
            const auto k = RecordOf(kKopp, 1);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(k.data()) + 128, 16),
                      std::string(expected, 16));
        };
    };
    const auto dozo232 = [](const char* expected) {
        return [expected] {
            const auto d = RecordOf(kDozo, 1);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data()) + 144, 16),
                      std::string(expected, 16));
        };
    };
    const auto steuText = [](const char* expected) {
        return [expected] {
            SPemoStlb s;
            ASSERT_TRUE(s.Load(1));
            EXPECT_EQ(s.Text(), expected);
        };
    };
    const char zeros[17] = {};
    const Case cases[] = {
        {"QUER 10.03", 10.03, quer, quer36(300)},    {"QUER 10.04", 10.04, quer, quer36(3)},
        {"QUER 10.2", 10.2, quer, quer244(0)},       {"QUER 10.21", 10.21, quer, quer244(4)},
        {"KOPP 10.0", 10.0, kopp, kopp20(0.5)},      {"KOPP 10.01", 10.01, kopp, kopp20(2.0)},
        {"KOPP 10.5", 10.5, kopp, kopp144(zeros)},   {"KOPP 10.51", 10.51, kopp, kopp144("fedcba9876543210")},
        {"DOZO 10.35", 10.35, dozo, dozo232(zeros)}, {"DOZO 10.36", 10.36, dozo, dozo232("fedcba9876543210")},
        {"STEU 9.8", 9.8, steu, steuText("")},       {"STEU 9.81", 9.81, steu, steuText("LF 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PemoPagedFile f(2.0f, c.program);
        f.Record("PEMO", 160).U8("system", 0, 3);
        c.build(f);
        ASSERT_GE(Load(f), 0) << ::testing::PrintToString(messages);
        c.check();
    }
}

// Every conversion map of the directory format's older versions, field by field.
TEST_F(PemoLoader, ConversionsOfOlderLayouts) {
    struct Case {
        const char* what;
        std::function<void(PemoDirectoryFile&)> build;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"KOSY 1",
         [](PemoDirectoryFile& f) {
             f.Record("KOSY", 1, 136).I32("n", 0, 4).F32("a", 4, 10).F32("b", 8, 20).F32("c", 12, 30);
         },
         [] {
             SPemoKosy k;
             ASSERT_TRUE(k.Load(4));
             EXPECT_EQ(k.Angle(0), 10.0);
             EXPECT_EQ(k.Angle(2), 30.0);
         }},
        {"GELE 1",
         [](PemoDirectoryFile& f) {
             f.Record("GELE", 1, 196)
                 .I32("n", 0, 2)
                 .F32("v0", 4, -1.0f)
                 .F32("v5", 24, 0.5f)
                 .I32("c0", 172, 0x12345)
                 .I32("c5", 192, -1);
         },
         [] {
             SPemoGele g;
             ASSERT_TRUE(g.Load(2));
             EXPECT_EQ(g.Value(0), -1.0);
             EXPECT_EQ(g.Value(5), 0.5);
             EXPECT_EQ(pemo::I16(g.bytes, 4), 0x2345);
             EXPECT_EQ(pemo::I16(g.bytes, 14), -1);
         }},
        {"MATE 2 timber",
         [](PemoDirectoryFile& f) {
             f.Record("MATE", 2, 136)
                 .I32("n", 0, 3)
                 .Text("name", 4, 33, "Brettschichtholz GL24h")
                 .U8("letter", 37, 'H')
                 .Bytes("v", 88, "12345678");
         },
         [] {
             SPemoMate m;
             ASSERT_TRUE(m.Load(3));
             EXPECT_EQ(m.Name(), "Brettschichthol");  // at most 15 characters
             EXPECT_EQ(m.Code(), 2);
             EXPECT_EQ(m.ServiceClass(), 1);
             EXPECT_EQ(pemo::RawText(m.bytes, 80, 8), "12345678");
             EXPECT_EQ(pemo::F64(m.bytes, 120), 1.0);
         }},
        {"MATE 1 steel",
         [](PemoDirectoryFile& f) {
             f.Record("MATE", 1, 136).I32("n", 0, 3).U8("letter", 37, 'S').U8("grade", 38, '2');
         },
         [] {
             SPemoMate m;
             ASSERT_TRUE(m.Load(3));
             EXPECT_EQ(m.Code(), 1);
             EXPECT_EQ(pemo::F64(m.bytes, 112), 1.0);
             EXPECT_EQ(m.ServiceClass(), 0);
         }},
        {"MATE 1 steel 3",
         [](PemoDirectoryFile& f) {
             f.Record("MATE", 1, 136).I32("n", 0, 3).U8("letter", 37, 'S').U8("grade", 38, '3');
         },
         [] { EXPECT_EQ(pemo::I32(RecordOf(kMate, 3), 4), 0); }},
        {"MATE 1 other",
         [](PemoDirectoryFile& f) {
             f.Record("MATE", 1, 136).I32("n", 0, 3).U8("letter", 37, 'B').Bytes("v", 80, "xxxxxxxx");
         },
         [] {
             const auto m = RecordOf(kMate, 3);
             EXPECT_EQ(pemo::I32(m, 4), 0);
             EXPECT_EQ(pemo::RawText(m, 80, 8), "");
         }},
        {"KNOT 2",
         [](PemoDirectoryFile& f) {
             f.Record("KNOT", 2, 80)
                 .I32("n", 0, 5)
                 .I32("groups", 12, 3)
                 .F64("x", 16, 1.5)
                 .F64("z", 32, -2.0)
                 .I32("i48", 48, 48)
                 .I32("i52", 52, 52)
                 .I32("i56", 56, 56)
                 .I32("i68", 68, 68)
                 .I32("i76", 76, 76);
         },
         [] {
             SPemoKnot k;
             ASSERT_TRUE(k.Load(5));
             EXPECT_EQ(k.X(), 1.5);
             EXPECT_EQ(k.Z(), -2.0);  // bytes 16..47 move to 24..55 as they are
             EXPECT_EQ(pemo::I32(k.bytes, 12), 56);
             EXPECT_EQ(pemo::I32(k.bytes, 16), 48);
             EXPECT_EQ(pemo::I32(k.bytes, 20), 52);
             EXPECT_EQ(k.FirstResult(kEvlb), 68);
             EXPECT_EQ(pemo::I32(k.bytes, 76), 76);
             EXPECT_TRUE(k.InGroup(1));
             EXPECT_TRUE(k.InGroup(2));
             EXPECT_FALSE(k.InGroup(3));
         }},
        {"KOPP 2",
         [](PemoDirectoryFile& f) {
             f.Record("KOPP", 2, 144)
                 .I32("n", 0, 6)
                 .I32("a", 4, 1)
                 .I32("b", 8, 2)
                 .I32("i20", 20, 99)
                 .I32("i112", 112, 7)
                 .I32("i116", 116, 8)
                 .I32("i120", 120, 9)
                 .Text("t", 124, 20, "Kopplung \xE4 lang 123");
         },
         [] {
             const auto k = RecordOf(kKopp, 6);
             EXPECT_EQ(pemo::I32(k, 8), 2);
             EXPECT_EQ(pemo::I32(k, 112), 7);
             EXPECT_EQ(pemo::I32(k, 116), 0);
             EXPECT_EQ(pemo::I32(k, 120), 8);
             EXPECT_EQ(pemo::I32(k, 124), 9);
             EXPECT_EQ(pemo::RawText(k, 128, 16), "Kopplung \xE4 lang");
             EXPECT_EQ(pemo::I32(k, 144), 99);
         }},
        {"DOZO 2",
         [](PemoDirectoryFile& f) {
             f.Record("DOZO", 2, 256)
                 .I32("n", 0, 8)
                 .I32("s", 4, 1)
                 .I32("e", 8, 2)
                 .I32("groups", 20, 5)
                 .I32("i24", 24, 24)
                 .I32("count", 44, 12)
                 .I32("q0", 48, 3)
                 .I32("i208", 208, 208)
                 .F64("angle", 216, 0.5)
                 .I32("i36", 36, 36)
                 .Text("name", 240, 16, "Pfette");
             for (int n = 1; n <= 2; ++n) f.Record("KNOT", 3, 120).I32("n", 0, n);
         },
         [] {
             SPemoDozo d;
             ASSERT_TRUE(d.Load(8));
             EXPECT_EQ(d.SectionCount(), 8);
             EXPECT_EQ(d.Section(0), 3);
             EXPECT_EQ(pemo::I32(d.bytes, 88), 208);
             EXPECT_EQ(d.Angle(0), 0.5);
             EXPECT_EQ(pemo::I32(d.bytes, 120), 24);
             EXPECT_EQ(pemo::I32(d.bytes, 136), 36);
             EXPECT_EQ(d.Name(), "Pfette");
             EXPECT_TRUE(d.InGroup(1));
             EXPECT_TRUE(d.InGroup(3));
         }},
        {"DOZO 1 count",
         [](PemoDirectoryFile& f) {
             f.Record("DOZO", 1, 256)
                 .I32("n", 0, 1)
                 .I32("count", 20, 12)
                 .I32("q0", 28, 4)
                 .I32("groups", 24, 1);
             f.Record("DOZO", 1, 256).I32("n", 0, 2).I32("count", 20, -3);
             f.Record("DOZO", 1, 256).I32("n", 0, 3).I32("count", 20, 7);
         },
         [] {
             SPemoDozo d;
             ASSERT_TRUE(d.Load(1));
             EXPECT_EQ(d.SectionCount(), 8);
             EXPECT_EQ(d.Section(0), 4);
             EXPECT_TRUE(d.InGroup(1));
             ASSERT_TRUE(d.Load(2));
             EXPECT_EQ(d.SectionCount(), -3);
             EXPECT_EQ(d.UsableSectionCount(), 0);
             ASSERT_TRUE(d.Load(3));
             EXPECT_EQ(d.SectionCount(), 7);
         }},
        {"LAST 1",
         [](PemoDirectoryFile& f) {
             f.Record("LAST", 1, 160)
                 .I32("case", 0, 3)
                 .I32("i4", 4, 4)
                 .I32("kind", 8, 2)
                 .I32("i12", 12, 12)
                 .I32("target", 16, 6)
                 .F32("v4", 36, 7.5f);
         },
         [] {
             SPemoLast l;
             ASSERT_TRUE(l.Load(1));
             EXPECT_EQ(l.Kind(), 2);
             EXPECT_EQ(l.Target(), 6);
             EXPECT_EQ(l.LoadCase(), 3);
             EXPECT_EQ(pemo::I32(l.bytes, 12), 4);
             EXPECT_EQ(pemo::I32(l.bytes, 16), 12);
             EXPECT_EQ(l.Value(4), 7.5);
         }},
        {"QUER 2 of a directory file: no fix-up",
         [](PemoDirectoryFile& f) {
             f.Record("QUER", 2, 248)
                 .I32("n", 0, 9)
                 .I32("type", 36, 3)
                 .I32("i132", 132, 5)
                 .I16("i244", 244, 4)
                 .F32("f184", 184, 2.5f)
                 .I32("i240", 240, 17);
         },
         [] {
             const auto q = RecordOf(kQuer, 9);
             EXPECT_EQ(pemo::I32(q, 4), 3);
             EXPECT_EQ(pemo::I32(q, 16), 4);
             EXPECT_EQ(pemo::I32(q, 208), 5);
             EXPECT_EQ(pemo::F64(q, 296), 2.5);
             EXPECT_EQ(pemo::I32(q, 252), 17);
         }},
        {"STLB 1 and DOKU 1 are passed over",
         [](PemoDirectoryFile& f) {
             f.Record("STLB", 1, 160).I32("n", 0, 1);
             f.Record("DOKU", 1, 256).I32("n", 0, 1);
         },
         [] {
             EXPECT_EQ(dbm_nrec(kStlb), 0);
             EXPECT_EQ(dbm_nrec(kDoku), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PemoDirectoryFile f = Headed();
        c.build(f);
        ASSERT_GE(Load(f), 0) << ::testing::PrintToString(messages);
        c.check();
    }
}

TEST_F(PemoLoader, CombinationRowsAndItems) {
    PemoDirectoryFile rows = Headed();
    for (const int row : {1, 3, 1001, 1002, 0, -5})
        rows.Record("KOLL", 2, 4016).I32("mark", 0, row).F64("f1", 16, row * 1.0);
    koll_set(7, 1, 9.0);  // gone with the load
    ASSERT_GE(Load(rows), 0);
    EXPECT_EQ(koll_get(0, 1, nullptr), 1.0);
    EXPECT_EQ(koll_get(2, 1, nullptr), 3.0);
    EXPECT_EQ(koll_get(1000, 1, nullptr), 1001.0);
    EXPECT_EQ(koll_get(7, 1, nullptr), 0.0);
    EXPECT_EQ(dbm_nrec(kKoll), 0);  // the table, not the chapter
    PemoDirectoryFile items = Headed();
    struct Item {
        int row, column;
        float value;
    };
    for (const Item& i : {Item{0, 0, 1.0f}, Item{1000, 499, 2.0f}, Item{1001, 1, 3.0f}, Item{5, 500, 4.0f},
                          Item{-1, 1, 5.0f}})
        items.Record("KOLL", 1, 12).I32("row", 0, i.row).I32("column", 4, i.column).F32("value", 8, i.value);
    ASSERT_GE(Load(items), 0);
    EXPECT_EQ(koll_get(0, 0, nullptr), 1.0);
    EXPECT_EQ(koll_get(1000, 499, nullptr), 2.0);
    EXPECT_EQ(koll_get(5, 500, nullptr), 0.0);
}

TEST_F(PemoLoader, RecordNumbersFromTheFileAreChecked) {
    ASSERT_GE(Load(pemo_samples::SmallFrame()), 0);
    const auto model = Snapshot();
    struct Case {
        std::vector<int> numbers;
        const char* message;
    };
    const Case cases[] = {
        {{1, 0}, "Kapitel KNOT: Datensatznummer 0 liegt nicht zwischen 1 und 1000000."},
        {{-7}, "Kapitel KNOT: Datensatznummer -7 liegt nicht zwischen 1 und 1000000."},
        {{2'000'000'000}, "Kapitel KNOT: Datensatznummer 2000000000 liegt nicht zwischen 1 und 1000000."},
        {{INT32_MIN}, "Kapitel KNOT: Datensatznummer -2147483648 liegt nicht zwischen 1 und 1000000."},
        {{4, 9, 4}, "Kapitel KNOT: Datensatznummer 4 kommt mehrfach vor."},
    };
    for (const Case& c : cases) {
        PemoDirectoryFile f = Headed();
        for (const int n : c.numbers) f.Record("KNOT", 3, 120).I32("number", 0, n);
        messages.clear();
        EXPECT_EQ(Load(f, "h.pem"), -1);
        EXPECT_EQ(TakeMessage(), std::string("FEHLER: PEMO-Datenbank ist beschädigt!\n") + c.message);
        EXPECT_EQ(Snapshot(), model);
    }
    PemoDirectoryFile big = Headed();
    big.Record("KNOT", 3, 120).I32("number", 0, 1'000'000);
    ASSERT_GE(Load(big, "b.pem"), 0);
    EXPECT_EQ(Numbers(kKnot), (std::vector<int>{1'000'000}));
}

// A damaged header would load a model with loads, members or nodes left out, and the import
// would write positions of another model: the load is refused and the previous model stays.
TEST_F(PemoLoader, DamagedHeadersAreRefusedAndTheModelStays) {
    ASSERT_GE(Load(pemo_samples::SmallFrame()), 0);
    const auto model = Snapshot();
    const auto member = [](PemoDirectoryFile& f) {
        f.Record("DOZO", 3, 200).I32("n", 0, 1).I32("s", 4, 1).I32("e", 8, 2);
    };
    struct Case {
        const char* what;
        std::function<void(PemoDirectoryFile&)> build;
        const char* message;
    };
    const Case cases[] = {
        {"LAST 0", [](PemoDirectoryFile& f) { f.Record("LAST", 0, 136).I32("case", 0, 1); },
         "Kapitel LAST: Version 0."},
        {"KOLL -1", [](PemoDirectoryFile& f) { f.Record("KOLL", -1, 4016).I32("row", 0, 1); },
         "Kapitel KOLL: Version -1."},
        {"QUER min", [](PemoDirectoryFile& f) { f.Record("QUER", INT32_MIN, 304).I32("n", 0, 1); },
         "Kapitel QUER: Version -2147483648."},
        {"empty PEMO", [](PemoDirectoryFile& f) { f.Empty("PEMO", 3, 288); }, "Kapitel PEMO: 0 Datensätze."},
        {"KNOT 0 under members",
         [&](PemoDirectoryFile& f) {
             f.Record("KNOT", 0, 120).I32("n", 0, 1);
             member(f);
         },
         "Kapitel KNOT: Version 0."},
        {"empty KNOT under members",
         [&](PemoDirectoryFile& f) {
             f.Empty("KNOT", 3, 120);
             member(f);
         },
         "Kapitel KNOT: Keine Knoten, aber Stab 1 nennt die Knoten 1 und 2."},
        {"no KNOT under members", member,
         "Kapitel KNOT: Keine Knoten, aber Stab 1 nennt die Knoten 1 und 2."},
        // the model's header, without which it would be read with the default one: another
        // design code, system and result counts
        {"PEMO renamed", [](PemoDirectoryFile& f) { f.Record("PEMX", 3, 288).I32("code", 28, 1100); },
         "Kapitel PEMO: Das Kapitel fehlt."},
        {"no PEMO", [](PemoDirectoryFile& f) { f.Record("KNOT", 3, 120).I32("n", 0, 1); },
         "Kapitel PEMO: Das Kapitel fehlt."},
        {"PEMO version 1 of 288 bytes",
         [](PemoDirectoryFile& f) { f.Record("PEMO", 1, 288).I32("code", 28, 1100); },
         "Kapitel PEMO: Version 1 hat Datensätze zu 160 Bytes, das Verzeichnis nennt 288."},
        {"PEMO version 3 of 160 bytes", [](PemoDirectoryFile& f) { f.Record("PEMO", 3, 160); },
         "Kapitel PEMO: Version 3 hat Datensätze zu 288 Bytes, das Verzeichnis nennt 160."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PemoDirectoryFile f;
        if (std::string(c.what).find("PEMO") == std::string::npos)
            f.Record("PEMO", 3, 288).F64("version", 0, 12.0);
        c.build(f);
        messages.clear();
        EXPECT_EQ(Load(f, "h.pem"), -1);
        EXPECT_EQ(TakeMessage(), std::string("FEHLER: PEMO-Datenbank ist beschädigt!\n") + c.message);
        EXPECT_EQ(Snapshot(), model);
    }
    // the same member beside its nodes loads
    PemoDirectoryFile f;
    f.Record("PEMO", 3, 288).F64("version", 0, 12.0);
    for (int n = 1; n <= 2; ++n) f.Record("KNOT", 3, 120).I32("n", 0, n);
    member(f);
    messages.clear();
    ASSERT_GE(Load(f, "h.pem"), 0) << ::testing::PrintToString(messages);
    EXPECT_EQ(Numbers(kDozo), (std::vector<int>{1}));
}

TEST_F(PemoLoader, AZv1PathReadsTheSdbFileBesideIt) {
    const PemoDirectoryFile f = pemo_samples::SmallFrame();
    f.Write(Path("alt.sdb"));
    const int db = dbs_load_position(Path("alt.zv1").c_str(), 0);
    ASSERT_GE(db, 0);
    std::string kvw;
    ASSERT_TRUE(KVR_DB_GetFilePath(db, kvw));
    EXPECT_EQ(kvw, Path("alt.kvw"));
    EXPECT_EQ(dbm_nrec(kKnot), 4);
    EXPECT_EQ(dbs_load_position(Path("alt.ZV1").c_str(), 0), -1);  // the extension in its own case only
}

TEST_F(PemoLoader, ACancelledLoadReturnsItsErrorAndKeepsTheModel) {
    ASSERT_GE(Load(pemo_samples::SmallFrame()), 0);
    const auto model = Snapshot();
    struct QuarterSink : CPemoProgressSink {
        std::vector<int> percents;
        bool Report(const SPemoProgressEvent& e) override {
            if (e.kind == SPemoProgressEvent::EKind::Percent) percents.push_back(e.percent);
            return e.percent < 25;  // asks to stop after a quarter
        }
    } quarter;
    const std::vector<int>& percents = quarter.percents;
    dbs_progress_sink(&quarter);
    PemoDirectoryFile other = Headed();
    pemo_samples::Node(other, 77, 0, 0, 0);
    EXPECT_EQ(Load(other, "c.pem"), -1);
    EXPECT_EQ(Snapshot(), model);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 0);
    // a request from outside stops the next load at its first report
    struct : CPemoProgressSink {
        bool Report(const SPemoProgressEvent&) override { return true; }
    } goOn;
    dbs_progress_sink(&goOn);
    dbs_progress(-1, 0, 0, nullptr);
    EXPECT_EQ(Load(other, "c.pem"), -1);
    EXPECT_EQ(Snapshot(), model);
    EXPECT_GE(Load(other, "c.pem"), 0);
    EXPECT_EQ(Numbers(kKnot), (std::vector<int>{77}));
    dbs_progress_sink(nullptr);
}

// A file cut at every byte loads or is refused with a message; it never reads beyond the
// file or leaves a half model. The file is written once and cut shorter step by step.
TEST_F(PemoLoader, TruncatedFilesAtEveryByte) {
    const std::string frames[] = {pemo_samples::SmallFrame().Bytes(), pemo_samples::SmallFrameOld().Bytes()};
    for (const std::string& full : frames) {
        ASSERT_GE(LoadBytes(full), 0);
        const auto model = Shape();
        const std::string path = Path("b.pem");
        for (std::size_t size = full.size(); size-- > 0;) {
            std::filesystem::resize_file(path, size);
            messages.clear();
            const int db = dbs_load_position(path.c_str(), 0);
            if (db < 0) {
                ASSERT_EQ(Shape(), model) << size;
            } else {
                // a paged file cut within its last page's unused bytes still opens
                SPemoControl c;
                ASSERT_TRUE(c.Load(1)) << size;
                ASSERT_GE(LoadBytes(full.substr(0, size)), 0);
                ASSERT_EQ(Shape(), model) << size;
            }
        }
    }
}

// Every field the fixture writer names, set to each hostile value: the load either refuses
// the file with a message or gives a consistent store.
TEST_F(PemoLoader, EveryFieldSetHostile) {
    struct Hostile {
        const char* what;
        std::int64_t integer;
        double real;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Hostile values[] = {
        {"zero", 0, 0.0},
        {"minus one", -1, -1.0},
        {"min", INT32_MIN, -1e308},
        {"max", INT32_MAX, nan},
        {"big", 1 << 24, std::numeric_limits<double>::infinity()},
    };
    const PemoDirectoryFile frame = pemo_samples::SmallFrame();
    const PemoPagedFile old = pemo_samples::SmallFrameOld();
    const std::pair<std::string, std::vector<SPemoFileField>> samples[] = {{frame.Bytes(), frame.Fields()},
                                                                           {old.Bytes(), old.Fields()}};
    int loaded = 0, refused = 0;
    for (const auto& [good, fields] : samples) {
        const std::string path = TempDir::WriteAt(Path("h.pem"), good);
        for (const SPemoFileField& field : fields) {
            for (const Hostile& h : values) {
                std::string bytes(field.size, '\0');
                if (field.kind == 'd' && field.size == 8) {
                    std::memcpy(bytes.data(), &h.real, 8);
                } else if (field.kind == 'f' && field.size == 4) {
                    const float v = static_cast<float>(h.real);
                    std::memcpy(bytes.data(), &v, 4);
                } else if (field.kind == 'i') {
                    std::memcpy(bytes.data(), &h.integer, field.size);  // the low bytes
                } else {
                    bytes.assign(field.size, h.integer & 0xFF ? '\xFF' : '\x80');  // texts without their NUL
                }
                {
                    std::fstream patch(path, std::ios::in | std::ios::out | std::ios::binary);
                    patch.seekp(static_cast<std::streamoff>(field.offset));
                    patch.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                }
                messages.clear();
                const int db = dbs_load_position(path.c_str(), 0);
                {
                    std::fstream patch(path, std::ios::in | std::ios::out | std::ios::binary);
                    patch.seekp(static_cast<std::streamoff>(field.offset));
                    patch.write(good.data() + field.offset, static_cast<std::streamsize>(field.size));
                }
                SCOPED_TRACE(field.name + " " + h.what);
                if (db < 0) {
                    ++refused;
                    continue;
                }
                ++loaded;
                for (int c = 1; c <= 21; ++c) ASSERT_LE(dbm_nrec(c), dbm_mrec(c));
                SPemoControl control;
                ASSERT_TRUE(control.Load(1));
                ASSERT_EQ(control.ProgramVersion(), 12.23);
                SPemoDozo d;
                for (int m = 1; m <= dbm_mrec(kDozo); ++m) {
                    if (d.Load(m)) {
                        ASSERT_LE(d.UsableSectionCount(), 8);
                    }
                }
            }
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(PemoLoader, WriteThenReadGivesTheSameModel) {
    ASSERT_GE(Load(pemo_samples::SmallFrame()), 0);
    koll_set(2, 1, 1.35);
    koll_set(2, 0, 1.0);
    ASSERT_EQ(dbs_save_position(Path("saved.pem").c_str()), 1);
    const auto model = Snapshot();
    ASSERT_GE(dbs_load_position(Path("saved.pem").c_str(), 0), 0);
    EXPECT_EQ(koll_get(2, 1, nullptr), 1.35);
    // KOLL records go to the table, not the chapter
    dbm_clear(kKoll);
    auto again = Snapshot();
    auto expected = model;
    std::erase_if(expected, [](const std::vector<unsigned char>& r) { return r.size() == 4016; });
    EXPECT_EQ(again, expected);
    // and the file written again from it is the same
    ASSERT_EQ(dbm_write(Path("again.pem").c_str()), 1);
    dbs_load_position(Path("again.pem").c_str(), 0);
    dbm_clear(kKoll);
    EXPECT_EQ(Snapshot(), expected);
}

}  // namespace
