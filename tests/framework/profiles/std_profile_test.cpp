#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "framework/profiles/std_profile.h"
#include "tests/framework/profiles/profile_fixture.h"

namespace {

using Names = std::vector<std::string>;

class StdProfile : public ProfileFixture {
protected:
    std::unique_ptr<CStdProfile> Catalogue() { return std::make_unique<CStdProfile>(); }
    std::pair<int, int> Find(CStdProfile& c, const char* folder, const char* name) {
        int f = -1, p = -1;
        c.FindProfile(folder, name, f, p);
        return {f, p};
    }
};

TEST_F(StdProfile, LoadsFoldersBreadthFirstStandardBeforeUser) {
    auto c = Catalogue();
    Names names;
    c->GetFolderNames(names);
    const std::string userRoot = m_folders.install() + "/userProfil";
    EXPECT_EQ(names, (Names{"IPE", "Flach", "Stahl\\HEB", "Only\\Sub", userRoot, "Eigene"}));
    EXPECT_EQ(c->GetUserPath(), UserPath());
    EXPECT_EQ(c->GetProfileCount(2), 2);
    EXPECT_EQ(c->GetProfileCount(99), 0);
}

TEST_F(StdProfile, FindsFoldersAndProfilesIgnoringCase) {
    auto c = Catalogue();
    EXPECT_EQ(Find(*c, "stahl\\heb", "heb 100"), std::make_pair(2, 1));
    EXPECT_EQ(Find(*c, "IPE", "IPE 200"), std::make_pair(0, 1));  // the later of two case twins
    EXPECT_EQ(Find(*c, "IPE", "IPE 999"), std::make_pair(0, -1));
    EXPECT_EQ(Find(*c, "Nope", "IPE 200"), std::make_pair(-1, -1));
    EXPECT_TRUE(c->ProfileExists("Flach", "FL 50X5"));
    std::string folder = "x", name = "y";
    c->GetNames(1, 5, folder, name);
    EXPECT_EQ(folder, "Flach");
    EXPECT_EQ(name, "");
    EXPECT_THROW(c->GetNames(-1, 0, folder, name), std::out_of_range);
    EXPECT_THROW(c->GetProfileType(42, 0), std::out_of_range);
    EXPECT_EQ(c->GetProfileType(0, 42), -1);
}

TEST_F(StdProfile, FoldersSharingAPathAreReadOnce) {
    // Two folders "a" on each level: a path reaches only the first, and is read once.
    const std::string p = "<profile name=\"p\" type=\"0\"/>";
    const std::string twin = "<folder name=\"a\"><profile name=\"q\" type=\"0\"/></folder>";
    std::string level = p;
    for (int i = 0; i < 3; ++i)
        level = (i == 2 ? "" : p) + "<folder name=\"a\">" + level + "</folder>" + twin;
    TempDir::WriteAt(StdPath(), "<?xml version=\"1.0\"?><root format=\"kvw\">" + level + "</root>");
    auto c = Catalogue();
    Names names;
    c->GetFolderNames(names);
    const std::string userRoot = m_folders.install() + "/userProfil";
    EXPECT_EQ(names, (Names{"a", "a\\a", "a\\a\\a", userRoot, "Eigene"}));
    for (int f = 0; f < 3; ++f) EXPECT_EQ(c->GetProfileCount(f), 1) << f;
}

TEST_F(StdProfile, FoldersThatNoPathNamesAreNotEntered) {
    // A folder without a name would name the root again, "A\\B" a folder that is not there.
    const std::string p = "<profile name=\"p\" type=\"0\"/>";
    TempDir::WriteAt(StdPath(), "<?xml version=\"1.0\"?><root format=\"kvw\"><folder name=\"\">" + p +
                                    "<folder name=\"\">" + p + "</folder></folder><folder name=\"A\\B\">" +
                                    p + "</folder><folder name=\"C\">" + p + "</folder></root>");
    auto c = Catalogue();
    Names names;
    c->GetFolderNames(names);
    const std::string userRoot = m_folders.install() + "/userProfil";
    EXPECT_EQ(names, (Names{"C", userRoot, "Eigene"}));
}

TEST_F(StdProfile, NamesThatOnlyLetterCaseTellsApartAreLogged) {
    // The user database gets a folder twin of "Eigene" as well.
    WriteDatabase(UserPath(), {{"\\Eigene", "R", kvrdata::RectangleShape(2, 3)},
                               {"\\EIGENE", "S", kvrdata::RectangleShape(2, 3)}});
    auto c = Catalogue();
    Names names;
    c->GetFolderNames(names);
    const std::string log = TempDir::Read(m_folders.user() + "/startup.log");
    EXPECT_NE(log.find("CStdProfile: 'IPE 200' and 'ipe 200' in \\IPE in " + StdPath() +
                       " differ only in letter case; a lookup by name finds only one of them"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("'Eigene' and 'EIGENE' in " + UserPath() + " differ only in letter case"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("'HEB 200' and"), std::string::npos);
}

TEST_F(StdProfile, ExactRepeatsAreLeftToTheLibraryAndTwinsAreLoggedAFewTimes) {
    // "T", an exact repeat of it and thirty times "t".
    std::string body = "<profile name=\"T\"/><profile name=\"T\"/>";
    for (int i = 0; i < 30; ++i) body += "<profile name=\"t\"/>";
    TempDir::WriteAt(UserPath(), "<?xml version=\"1.0\"?><root format=\"kvw\"><folder name=\"F\">" + body +
                                     "</folder></root>");
    const std::string log = m_folders.user() + "/startup.log";
    std::filesystem::remove(log);
    auto c = Catalogue();
    Names names;
    c->GetFolderNames(names);
    const std::string text = TempDir::Read(log);
    size_t lines = 0;
    const std::string twin = "'T' and 't' in \\F in " + UserPath() + " differ only in letter case";
    for (size_t at = text.find(twin); at != std::string::npos; at = text.find(twin, at + 1)) ++lines;
    EXPECT_EQ(lines, 20u) << text;
}

TEST_F(StdProfile, FiltersFoldersAndNamesByType) {
    auto c = Catalogue();
    Names folders;
    c->GetFolders(folders, 0, TRUE);
    EXPECT_EQ(folders, (Names{"IPE", "Stahl\\HEB", "Eigene"}));
    c->GetFolders(folders, 2, TRUE);
    EXPECT_EQ(folders, (Names{"Flach", "Only\\Sub", m_folders.install() + "/userProfil", "Eigene"}));
    c->GetFolders(folders, 2, FALSE);  // every profile of a user folder must have the type
    EXPECT_EQ(folders, (Names{"Flach", "Only\\Sub", m_folders.install() + "/userProfil"}));
    Names names{"keep"};
    c->GetProfileNamesByIndex(99, names, -1);
    EXPECT_EQ(names, Names{"keep"});
    c->GetProfileNames("Eigene", names, 2);
    EXPECT_EQ(names, Names{"R"});
    c->GetProfileNames("Eigene", names, -1);
    EXPECT_EQ(names, (Names{"I", "R"}));
}

TEST_F(StdProfile, ReloadsWhenTheUserDatabaseChanges) {
    auto c = Catalogue();
    EXPECT_EQ(c->GetFolderIndex("Neu"), -1);
    EXPECT_FALSE(c->HasUserDatabaseChanged());
    const int db = KVR_DB_Open(UserPath(), 2);
    const int o = KVR_PRO_Create();
    KVR_PRO_Init(o, 1);
    for (const auto& l : kvrdata::RectangleShape(1, 1).lines) KVR_PRO_AddWLine(o, l);
    KVR_DB_AddProject(db, "\\Neu\\Q", o);
    KVR_DB_Save(db);
    KVR_DB_Close(db);
    KVR_PRO_Delete(o);
    EXPECT_TRUE(c->HasUserDatabaseChanged());
    EXPECT_EQ(c->GetFolderIndex("Neu"), 6);
}

TEST_F(StdProfile, CatalogueInstancesShareOpenDatabases) {
    auto a = Catalogue();
    auto b = Catalogue();
    a->EnsureLoaded();
    b->EnsureLoaded();
    const int handle = theProfileDBCache.Open(StdPath(), 0);  // a third reference
    EXPECT_EQ(theProfileDBCache.GetCount(handle), 3);
    EXPECT_EQ(theProfileDBCache.Release(handle), 2);
    a.reset();
    EXPECT_EQ(theProfileDBCache.GetCount(handle), 1);
    b->Clear();
    EXPECT_EQ(theProfileDBCache.GetCount(handle), 0);
}

TEST_F(StdProfile, FurtherDatabasesAreAddedOnceAndRemoved) {
    const std::string extra = m_folders.install() + "/extra.kvw";
    WriteDatabase(extra, {{"\\X", "E1", kvrdata::RectangleShape(1, 2)}});
    auto c = Catalogue();
    c->EnsureLoaded();
    const int h = c->AddDatabase(extra, TRUE);
    ASSERT_GE(h, 0);
    EXPECT_EQ(c->AddDatabase(extra, TRUE), h);
    EXPECT_EQ(c->GetFolderIndex("X"), 6);
    EXPECT_EQ(c->RemoveDatabase(-1), -1);
    EXPECT_EQ(c->RemoveDatabase(h), 1);
    EXPECT_EQ(theProfileDBCache.GetCount(h), 0);
}

TEST_F(StdProfile, RolledSectionValuesAreCentredWithTheFilletTorsionRule) {
    auto c = Catalogue();
    const auto [f, p] = Find(*c, "IPE", "IPE 200");
    // The database holds IPE 200 under the name of the earlier twin; take that one.
    Gqs g{};
    Sqs q{};
    std::vector<SBlechRadien> radii(2);
    c->GetProfileValues(f, 0, &g, &q, &radii);
    EXPECT_EQ(p, 1);
    EXPECT_DOUBLE_EQ(g.y0, 0);
    EXPECT_DOUBLE_EQ(g.z0, 0);
    EXPECT_NEAR(g.A, 28.5, 0.05);
    EXPECT_NEAR(g.Ito, 6.98, 0.005);  // published It of IPE 200
    EXPECT_EQ(q.Ptyp, 0);
    EXPECT_NEAR(q.p1z, -9.575, 1e-9);  // top flange centre, relative to the centroid
    ASSERT_EQ(radii.size(), 5u);       // appended behind the two given
    EXPECT_DOUBLE_EQ(radii[2].r0, 1.2);
    std::vector<double> y, z;
    std::vector<int> kinds;
    c->GetContour(f, 0, &y, &z, &kinds);
    EXPECT_EQ(y.size(), 21u);
    EXPECT_DOUBLE_EQ(z[0], -10);
    EXPECT_EQ(c->GetProfileType(f, 0), 0);
    EXPECT_EQ(c->GetPlateElements(f, 0, nullptr), 3);
    Tqs t{};
    EXPECT_EQ(c->GetTorsionValues(f, 0, &t), 1);
}

struct TorsionCase {
    double bu;
    double expected;
};

TEST(CalcRolledITorsion, AppliesOnlyToSymmetricRolledSections) {
    const TorsionCase cases[] = {{10.0, 11.342}, {10.0 + 2e-5, 5.0}};
    for (const auto& c : cases) {
        Sqs q{};
        q.hs = 18, q.ts = 0.6, q.bo = 10, q.to = 1, q.bu = c.bu, q.tu = 1;
        Tqs t{};
        t.It = 5.0;
        CalcRolledITorsion(q, t, 1.5);
        EXPECT_NEAR(t.It, c.expected, 5e-4);
    }
}

TEST_F(StdProfile, ContourPolygonReplacesArcsByChords) {
    auto c = Catalogue();
    c->EnsureLoaded();
    auto* data = c->GetProfileData(1, 0);
    data->m_ContourY = {0, 1, 1, 2};
    data->m_ContourZ = {0, 0, 1, 1};
    data->m_PointKinds = {0, 1, 2, 1};
    std::vector<double> y, z;
    std::vector<int> kinds;
    c->GetContourPoints(1, 0, &y, &z, &kinds);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(y, (std::vector<double>{0, 1, 2}));
    data->m_PointKinds = {0, 1, 1, 2};
    EXPECT_THROW(c->GetContourPoints(1, 0, &y, &z, &kinds), std::invalid_argument);
}

struct ArcCase {
    double fromDeg, toDeg;
    int kind, n;
    double expectedDeg;
};

TEST_F(StdProfile, InterpolatedArcsFollowTheirDirectionAcrossTheCut) {
    const ArcCase cases[] = {
        {90, 180, 2, 1, 135},     // counter-clockwise quarter
        {170, -170, 2, 1, 180},   // across +-180 degrees
        {-170, 170, -2, 1, 180},  // clockwise across the cut
        {0, 90, -2, 1, -135},     // clockwise the long way round
    };
    auto c = Catalogue();
    c->EnsureLoaded();
    auto* data = c->GetProfileData(1, 0);
    for (const auto& a : cases) {
        SCOPED_TRACE(a.expectedDeg);
        const double r1 = a.fromDeg * std::numbers::pi / 180, r2 = a.toDeg * std::numbers::pi / 180;
        data->m_ContourY = {std::cos(r1), 0, std::cos(r2)};
        data->m_ContourZ = {std::sin(r1), 0, std::sin(r2)};
        data->m_PointKinds = {0, a.kind, 1};
        std::vector<double> y, z;
        c->GetInterpolatedContour(1, 0, &y, &z, a.n);
        ASSERT_EQ(y.size(), 3u);
        const double e = a.expectedDeg * std::numbers::pi / 180;
        EXPECT_NEAR(y[1], std::cos(e), 1e-12);
        EXPECT_NEAR(z[1], std::sin(e), 1e-12);
    }
}

TEST_F(StdProfile, SegmentsWalkLinesAndArcsCounterClockwise) {
    auto c = Catalogue();
    c->EnsureLoaded();
    auto* data = c->GetProfileData(1, 0);
    data->m_ContourY = {1, 0, -1};
    data->m_ContourZ = {0, 0, 0};
    data->m_PointKinds = {0, -2, 1};
    data->StartSegments();
    double v[6];
    EXPECT_EQ(data->NextSegment(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 2);
    EXPECT_EQ(v[2], -1);  // clockwise arcs come with their ends exchanged
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(data->NextSegment(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 0);
}

}  // namespace
