#include "framework/profiles/idx_pro.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/kvr/tools/profile_tables.h"
#include "platform/sekvat/sekvat.h"
#include "platform/ui/message_box.h"
#include "tests/support/temp_dir.h"

namespace {

// A library object of the shape, moved by (dy, dz) and calculated.
int MakeObject(const kvrdata::Shape& shape, double dy = 0, double dz = 0) {
    const int o = KVR_PRO_Create();
    KVR_PRO_Init(o, shape.initType);
    for (KVRWLine l : shape.lines) {
        l.y1 += dy, l.y2 += dy, l.z1 += dz, l.z2 += dz;
        KVR_PRO_AddWLine(o, l);
    }
    KVR_PRO_Calculate(o);
    return o;
}

kvrdata::Shape Ipe200() {
    return kvrdata::IShape(kvrdata::kIPE[6]);
}

// Deletes the wrapped object at the end of a test.
struct Owned {
    CIdxPro pro;
    ~Owned() { pro.Delete(); }
};

TEST(IdxPro, MovesTheReferencePointToTheOriginOnlyBeyondTheTolerance) {
    struct Case {
        double dy, dz;
        bool moved;
    };
    const Case cases[] = {{0.005, -0.008, false}, {0.02, 0, true}, {0, -0.011, true}, {-3, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dy << ", " << c.dz);
        Owned o;
        o.pro.Attach(MakeObject(kvrdata::RectangleShape(2, 4), c.dy, c.dz));
        KVRWLine first{};
        KVR_PRO_GetWLine(o.pro.GetHandle(), 0, &first);
        EXPECT_NEAR(first.y1, -1 + (c.moved ? 0 : c.dy), 1e-12);
        EXPECT_NEAR(first.z1, -2 + (c.moved ? 0 : c.dz), 1e-12);
    }
}

TEST(IdxPro, CopyMakesANewObjectWithTheSameLinesGroupsAndParameters) {
    CIdxPro empty;
    EXPECT_EQ(CIdxPro(empty).GetHandle(), -1);

    Owned source;
    source.pro.Attach(MakeObject(kvrdata::RectangleShape(2, 4)));
    const int h = source.pro.GetHandle();
    KVRWLineGroup group{};
    std::memset(group.bytes, 0x5a, sizeof group.bytes);
    KVR_PRO_SetWLineGroup(h, 1, 2, &group);
    KVR_PRO_SetWLineParam(h, 3, 3, 77);

    Owned copy{source.pro};
    ASSERT_NE(copy.pro.GetHandle(), h);
    ASSERT_GE(copy.pro.GetHandle(), 0);
    EXPECT_EQ(KVR_PRO_GetType(copy.pro.GetHandle()), 1);  // a solid stays solid
    ASSERT_EQ(KVR_PRO_GetnWLine(copy.pro.GetHandle()), 4);
    for (int i = 0; i < 4; ++i) {
        KVRWLine a{}, b{};
        KVR_PRO_GetWLine(h, i, &a);
        KVR_PRO_GetWLine(copy.pro.GetHandle(), i, &b);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << i;
        KVRWLineGroup ga{}, gb{};
        KVR_PRO_GetWLineGroup(h, i, &ga);
        KVR_PRO_GetWLineGroup(copy.pro.GetHandle(), i, &gb);
        EXPECT_EQ(std::memcmp(&ga, &gb, sizeof ga), 0) << i;
        int pa = -1, pb = -2;
        KVR_PRO_GetWLineParam(h, i, &pa);
        KVR_PRO_GetWLineParam(copy.pro.GetHandle(), i, &pb);
        EXPECT_EQ(pa, pb) << i;
    }
    Gqs g{};
    copy.pro.GetGqs(g);
    EXPECT_DOUBLE_EQ(g.A, 8.0);
}

TEST(IdxPro, ValuesTextOfARectangle) {
    Owned o;
    o.pro.Attach(MakeObject(kvrdata::RectangleShape(2.5, 5), 1, 1));
    std::string text;
    o.pro.GetValuesText(text);
    // A = 12.5, Iy = 2.5 * 5^3 / 12 = 26.0417, Iz = 5 * 2.5^3 / 12 = 6.5104, centred.
    EXPECT_THAT(text, testing::MatchesRegex("A=12\\.50 Iy=26\\.04 Iz=6\\.51 It=[0-9]+\\.[0-9]{2} ym=-?0\\.00 "
                                            "zm=-?0\\.00 phi=-?[0-9]+\\.[0-9]{2}"));
}

TEST(IdxPro, WithoutAnObjectQueriesGiveZeroedRecords) {
    CIdxPro none;
    Gqs g;
    std::memset(&g, 0xff, sizeof g);
    none.GetGqs(g);
    EXPECT_EQ(g.A, 0.0);
    Sqs q{};
    q.hs = 5;
    none.GetSqs(q);
    EXPECT_EQ(q.Ptyp, -1);
    EXPECT_EQ(q.hs, 0.0);
    Tqs t{};
    t.It = 3;
    none.GetTorsionValues(t);
    EXPECT_EQ(t.It, 0.0);
    std::string text = "keep";
    none.GetValuesText(text);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(none.GetPlateElementCount(), 0);
    std::vector<double> y{1}, z{1};
    none.GetContour(y, z, 3);
    EXPECT_TRUE(y.empty() && z.empty());
}

TEST(IdxPro, ThinWalledISectionPlatesTorsionAndContour) {
    Owned o;
    o.pro.Attach(MakeObject(Ipe200(), 0, 5));
    EXPECT_EQ(o.pro.GetPlateElementCount(), 3);
    std::vector<Tqe> plates;
    o.pro.GetPlateElements(plates);
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_DOUBLE_EQ(plates[0].r0, 1.2);  // the web carries the fillets of IPE 200
    Tqs t{};
    o.pro.GetTorsionValues(t);
    EXPECT_GT(t.It, 0.0);
    EXPECT_NEAR(t.zRef, 0.0, 1e-9);

    std::vector<double> y, z;
    o.pro.GetContour(y, z, 3);
    ASSERT_FALSE(y.empty());
    // IPE 200: h = 20 cm, b = 10 cm, centred; fillet points lie inside the outline.
    EXPECT_NEAR(*std::min_element(z.begin(), z.end()), -10, 1e-9);
    EXPECT_NEAR(*std::max_element(z.begin(), z.end()), 10, 1e-9);
    EXPECT_NEAR(*std::max_element(y.begin(), y.end()), 5, 1e-9);
    int count = 0;
    KVR_PRO_GetDrawingPoints(o.pro.GetHandle(), nullptr, &count);
    std::vector<KVRdefDrawPt> points(count);
    KVR_PRO_GetDrawingPoints(o.pro.GetHandle(), points.data(), &count);
    const auto arcs =
        std::count_if(points.begin(), points.end(), [](auto& p) { return p.kind == 2 || p.kind == -2; });
    EXPECT_EQ(arcs, 4);
    EXPECT_EQ(y.size(), static_cast<size_t>(count - arcs + 3 * arcs));
}

TEST(IdxPro, AssignmentSharesTheObjectAndAFailedPointQueryIsReported) {
    CIdxPro a;
    a.Attach(MakeObject(kvrdata::RectangleShape(1, 1)));
    CIdxPro b;
    b = a;
    EXPECT_EQ(b.GetHandle(), a.GetHandle());
    a.Delete();
    EXPECT_EQ(a.GetHandle(), -1);
    std::vector<std::string> shown;
    const auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        shown.push_back(r.text);
        return IDOK;
    });
    std::vector<double> y, z;
    b.GetContour(y, z, 2);
    SetMessageBoxHandler(previous);
    EXPECT_EQ(shown, std::vector<std::string>{"GetContour::GetDrawingPoints failed"});
    EXPECT_TRUE(y.empty());
}

TEST(IdxPro, ASaveThatFailsIsReportedAndReturnsFailure) {
    TempDir dir;
    const std::string file = dir.Write("plain", "a file, not a folder") + "/eigen.kvw";
    std::vector<std::string> shown;
    const auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        shown.push_back(r.text);
        return IDOK;
    });
    Owned none;
    EXPECT_FALSE(none.pro.SaveToDatabase(file, "\\Eigene", "R"));  // nothing to save, nothing to say
    EXPECT_TRUE(shown.empty());
    Owned source;
    source.pro.Attach(MakeObject(kvrdata::RectangleShape(2, 3)));
    EXPECT_FALSE(source.pro.SaveToDatabase(file, "\\Eigene", "R"));
    EXPECT_TRUE(source.pro.SaveToDatabase(dir / "eigen.kvw", "\\Eigene", "R"));
    SetMessageBoxHandler(previous);
    EXPECT_EQ(shown,
              std::vector<std::string>{"Die Profildatenbank konnte nicht gespeichert werden:\n" + file});
}

TEST(IdxPro, SavesIntoAndLoadsFromADatabase) {
    TempDir dir;
    const std::string file = dir / "eigen.kvw";
    Owned none;
    none.pro.SaveToDatabase(file, "\\Eigene", "R");  // no object: nothing is written
    EXPECT_FALSE(std::filesystem::exists(file));

    Owned source;
    source.pro.Attach(MakeObject(kvrdata::RectangleShape(2, 3)));
    source.pro.SaveToDatabase(file, "\\Eigene", "R");
    source.pro.SaveToDatabase(file, "", "Root");
    const int db = KVR_DB_Open(file, 0);
    std::string path;
    EXPECT_TRUE(KVR_DB_FindFirstMember(db, "R", path));
    EXPECT_EQ(path, "\\Eigene\\R");
    EXPECT_TRUE(KVR_DB_FindFirstMember(db, "Root", path));
    EXPECT_EQ(path, "\\Root");
    KVR_DB_Close(db);

    for (const char* folder : {"\\Eigene", "Eigene"}) {
        Owned loaded;
        loaded.pro.LoadFromDatabase(file, folder, "R");
        Gqs g{};
        loaded.pro.GetGqs(g);
        EXPECT_DOUBLE_EQ(g.A, 6.0) << folder;
    }
    Owned missing;
    missing.pro.LoadFromDatabase(dir / "none.kvw", "", "R");
    EXPECT_GE(missing.pro.GetHandle(), 0);  // created empty
    EXPECT_EQ(KVR_PRO_GetnWLine(missing.pro.GetHandle()), 0);
}

TEST(IdxPro, WritesAProfileReferenceWithOnePlateChildPerPlate) {
    Owned o;
    o.pro.Attach(MakeObject(Ipe200()));
    const ZVHANDLE doc = ZVDOM_CreateDoc("t.zvx");
    const ZVHANDLE e = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "Profil");
    o.pro.WriteProfile(e, "/db/profil.kvw", "\\IPE", "IPE 200");
    EXPECT_EQ(ZVDOM_GetAttrNameByHandle(ZVDOM_GetFirstAttrHandle(e)), "profName");
    EXPECT_EQ(ZVDOM_GetString(e, "profName"), "IPE 200");
    EXPECT_EQ(ZVDOM_GetString(e, "DBPath"), "/db/profil.kvw");
    EXPECT_EQ(ZVDOM_GetString(e, "folder"), "\\IPE");
    EXPECT_EQ(ZVDOM_GetDouble(e, "Ptyp"), 0.0);
    Gqs g{};
    o.pro.GetGqs(g);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(e, "A"), g.A);
    EXPECT_NEAR(ZVDOM_GetDouble(e, "bo"), 10.0, 1e-12);
    int plates = 0;
    for (ZVHANDLE b = ZVDOM_FindFirstChild(e, "blech"); b; b = ZVDOM_FindNextChild(b, "blech")) ++plates;
    EXPECT_EQ(plates, 3);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(e, "blech"), "r3"), 1.2);
    ZVDOM_CloseDoc(doc);
}

TEST(IdxPro, DrawRecordsTheScaledOutline) {
    Owned o;
    o.pro.Attach(MakeObject(kvrdata::RectangleShape(2, 4)));
    o.pro.Draw(7, 2.5);
    std::vector<KVRdefDrawPt> drawn;
    ASSERT_TRUE(Sekvat_GetRecordedOutline(7, drawn));
    int count = 0;
    KVR_PRO_GetDrawingPoints(o.pro.GetHandle(), nullptr, &count);
    ASSERT_EQ(static_cast<int>(drawn.size()), count);
    double ymax = 0;
    for (const auto& p : drawn) ymax = std::max(ymax, p.x);
    EXPECT_DOUBLE_EQ(ymax, 2.5);  // half the width 2 times the scale
    Sekvat_ClearRecords();
}

}  // namespace
