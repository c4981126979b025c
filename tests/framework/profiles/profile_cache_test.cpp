#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "framework/profiles/profile_cache.h"
#include "framework/profiles/std_profile.h"
#include "tests/framework/profiles/profile_fixture.h"

namespace {

TEST(ProfileCache, DocumentPath) {
    EXPECT_EQ(CacheDocumentPath("C:/P/profil.kvw"), "C:/P/profil.v2.kvb");
    EXPECT_EQ(CacheDocumentPath("a.k"), "");
}

class ProfileCacheDocument : public ProfileFixture {
protected:
    // A cache document for a database with one profile entry of the given record lengths.
    void WriteCache(const std::string& dbPath, const char* folderElement, const char* profileElement,
                    const char* profName, size_t gqsLength, double area) {
        const ZVHANDLE doc = ZVDOM_CreateDoc(CacheDocumentPath(dbPath));
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        const ZVHANDLE info = ZVDOM_AddChildElement(root, "info");
        ZVDOM_SetString(info, "modulename", "maker");
        const ZVHANDLE folder = ZVDOM_AddChildElement(root, folderElement);
        const ZVHANDLE p = ZVDOM_AddChildElement(folder, profileElement);
        ZVDOM_SetString(p, "profName", profName);
        Gqs g{};
        g.A = area, g.y0 = 1, g.z0 = 2, g.ym = 1, g.zm = 2;
        std::vector<unsigned char> gqs(gqsLength);
        std::memcpy(gqs.data(), &g, std::min(gqsLength, sizeof g));
        ZVDOM_SetBinData(p, "Gqs", gqs.size(), gqs.data());
        Sqs q{};
        q.Ptyp = 7;
        ZVDOM_SetBinData(p, "Sqs", 152, &q);
        const KVRdefDrawPt pts[2] = {{1, 2, 0, 0}, {3, 2, 1, 0}};
        unsigned char raw[50] = {};
        std::memcpy(raw, pts, sizeof pts);
        ZVDOM_SetBinData(p, "drawingPoints", sizeof raw, raw);  // 50 bytes: 2 points
        const SBlechRadien radii{1, 2, 3, 4};
        ZVDOM_SetBinData(p, "blechradien", 31, &radii);  // too short for one plate
        ZVDOM_SaveDoc(doc);
        ZVDOM_CloseDoc(doc);
    }
};

TEST_F(ProfileCacheDocument, AHitGivesTheStoredValuesMovedToTheCentroid) {
    WriteCache(StdPath(), "StahlHEB", "HEB_200", "heb 200", sizeof(Gqs), 123);
    CStdProfile c;
    int f = -1, p = -1;
    c.FindProfile("Stahl\\HEB", "HEB 200", f, p);
    Gqs g{};
    std::vector<SBlechRadien> radii;
    c.GetProfileValues(f, p, &g, nullptr, &radii);
    EXPECT_DOUBLE_EQ(g.A, 123);  // found on the second walk, without the underscore
    EXPECT_DOUBLE_EQ(g.ym, 0);
    EXPECT_TRUE(radii.empty());
    EXPECT_EQ(c.GetProfileType(f, p), 7);
    std::vector<double> y, z;
    std::vector<int> kinds;
    c.GetContour(f, p, &y, &z, &kinds);
    EXPECT_EQ(y, (std::vector<double>{0, 2}));
    EXPECT_EQ(z, (std::vector<double>{0, 0}));
    EXPECT_EQ(c.GetProfileData(f, p)->m_strModuleName, "maker");
}

// The start-up log's check-points of a cache lookup mark the catalogue's first lookup only:
// one pair per profile flooded the log of every start.
TEST_F(ProfileCacheDocument, CheckPointsOfTheLookupAreWrittenOnce) {
    WriteCache(StdPath(), "StahlHEB", "HEB_200", "HEB 200", sizeof(Gqs), 123);
    const auto count = [&](const std::string& mark) {
        std::ifstream log(m_folders.user() + "/startup.log");
        int n = 0;
        for (std::string line; std::getline(log, line);) n += line.find(mark) != std::string::npos;
        return n;
    };
    const int before = count("CStdProfile():1042");
    CStdProfile c;
    int f = -1, p = -1;
    c.FindProfile("Stahl\\HEB", "HEB 200", f, p);
    for (int i = 0; i < c.GetProfileCount(f); ++i) c.GetProfileType(f, i);
    c.FindProfile("IPE", "IPE 200", f, p);
    for (int i = 0; i < c.GetProfileCount(f); ++i) c.GetProfileType(f, i);
    EXPECT_EQ(count("CStdProfile():1042"), before + 1);
    Gqs g{};
    c.FindProfile("Stahl\\HEB", "HEB 200", f, p);
    c.GetProfileValues(f, p, &g, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(g.A, 123);  // the hit still answers
}

// Profiles of one element name are told apart by "profName"; of several matches the first
// in document order answers, and of two folder elements of one name the first.
TEST_F(ProfileCacheDocument, EachProfileFindsItsOwnEntryWhateverTheOrderOfLookups) {
    const ZVHANDLE doc = ZVDOM_CreateDoc(CacheDocumentPath(StdPath()));
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_AddChildElement(root, "info");
    const struct {
        const char* folder;
        const char* element;
        const char* profName;
        double area;
    } entries[] = {
        {"IPE", "IPE_200", "ipe 200", 1},        {"IPE", "IPE_200", "IPE 200", 2},
        {"Flach", "Fl_100x10", "Fl 50x5", 3},    {"Flach", "Fl_100x10", "Fl 100x10", 4},
        {"Flach", "Fl50x5", "Fl 50x5", 5},       {"StahlHEB", "HEB_100", "HEB 100", 6},
        {"Flach", "Fl_100x10", "Fl 100x10", 99},
    };
    ZVHANDLE folder = 0;
    for (const auto& e : entries) {
        // A change of folder starts a new element: the last entry lands in a second "Flach".
        if (!folder || ZVDOM_GetElementName(folder) != e.folder)
            folder = ZVDOM_AddChildElement(root, e.folder);
        const ZVHANDLE p = ZVDOM_AddChildElement(folder, e.element);
        ZVDOM_SetString(p, "profName", e.profName);
        Gqs g{};
        g.A = e.area;
        ZVDOM_SetBinData(p, "Gqs", sizeof g, &g);
        const Sqs q{};
        ZVDOM_SetBinData(p, "Sqs", 152, &q);
        const KVRdefDrawPt pts[2] = {{0, 0, 0, 0}, {1, 0, 1, 0}};
        ZVDOM_SetBinData(p, "drawingPoints", sizeof pts, pts);
    }
    ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
    const struct {
        const char* folder;
        const char* name;
        double area;
    } lookups[] = {
        {"Flach", "Fl 50x5", 5},
        {"Stahl\\HEB", "HEB 100", 6},
        {"IPE", "IPE 200", 1},
        {"Flach", "Fl 100x10", 4},
    };
    CStdProfile c;
    for (const auto& l : lookups) {
        // By the exact name: a lookup by name finds the last of the case-equal "IPE 200"s.
        int f = -1, p = -1;
        c.FindProfile(l.folder, l.name, f, p);
        ASSERT_GE(f, 0) << l.name;
        for (int i = 0; i < c.GetProfileCount(f); ++i)
            if (c.GetProfileData(f, i)->m_strName == l.name) p = i;
        Gqs g{};
        c.GetProfileValues(f, p, &g, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(g.A, l.area) << l.name;
    }
}

TEST_F(ProfileCacheDocument, ARecordOfTheWrongLengthIsAMiss) {
    WriteCache(StdPath(), "StahlHEB", "HEB_200", "HEB 200", sizeof(Gqs) - 8, 123);
    CStdProfile c;
    int f = -1, p = -1;
    c.FindProfile("Stahl\\HEB", "HEB 200", f, p);
    Gqs g{};
    c.GetProfileValues(f, p, &g, nullptr, nullptr);
    EXPECT_NEAR(g.A, 78.1, 0.1);  // calculated instead
}

TEST_F(ProfileCacheDocument, ServesOnlyItsOwnDatabase) {
    // The standard database's cache names a profile that the user database also holds.
    WriteCache(StdPath(), "Eigene", "R", "R", sizeof(Gqs), 999);
    CStdProfile c;
    int f = -1, p = -1;
    c.FindProfile("IPE", "IPE 200", f, p);
    c.GetProfileType(f, 0);  // opens the standard database's cache document
    c.FindProfile("Eigene", "R", f, p);
    Gqs g{};
    c.GetProfileValues(f, p, &g, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(g.A, 6);  // the user's 2 x 3 rectangle, not the foreign cache entry
}

TEST_F(ProfileCacheDocument, ProfileReferencesNameTheirDatabase) {
    const std::string extra = m_folders.install() + "/extra.kvw";
    WriteDatabase(extra, {{"\\X", "E1", kvrdata::RectangleShape(1, 2)},
                          {"\\X", "E2", kvrdata::RectangleShape(1, 1)},
                          {"\\X", "E3", kvrdata::RectangleShape(0.5, 2)},
                          {"\\X", "E4", kvrdata::RectangleShape(1, 3)}});
    CStdProfile c;
    c.EnsureLoaded();
    c.AddDatabase(extra, TRUE);
    const ZVHANDLE doc = ZVDOM_CreateDoc("ref.zvx");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const struct {
        const char* folder;
        const char* name;
        std::string db;
    } cases[] = {{"Eigene", "I", UserPath()}, {"X", "E1", extra}, {"Flach", "Fl 100x10", StdPath()}};
    for (const auto& k : cases) {
        int f = -1, p = -1;
        c.FindProfile(k.folder, k.name, f, p);
        const ZVHANDLE e = ZVDOM_AddChildElement(root, "Profil");
        c.WriteProfile(f, p, e);
        EXPECT_EQ(ZVDOM_GetString(e, "DBPath"), k.db) << k.name;
        EXPECT_EQ(ZVDOM_GetString(e, "profName"), k.name);
    }
    const ZVHANDLE ipe = ZVDOM_FindFirstChild(root, "Profil");
    EXPECT_EQ(ZVDOM_GetString(ipe, "folder"), "\\Eigene");
    EXPECT_EQ(ZVDOM_GetDouble(ipe, "Ptyp"), 0);
    EXPECT_NEAR(ZVDOM_GetDouble(ipe, "Ito"), 20.12, 0.05);  // published It of IPE 300
    int blech = 0;
    for (ZVHANDLE b = ZVDOM_FindFirstChild(ipe, "blech"); b; b = ZVDOM_FindNextChild(b, "blech")) ++blech;
    EXPECT_EQ(blech, 3);
    // Sorted by area ascending; the equal areas of E2 and E3 compare equal.
    const ZVHANDLE sorted = ZVDOM_AddChildElement(root, "sorted");
    c.WriteFolderSortedByArea(c.GetFolderIndex("X"), sorted, "p");
    std::vector<double> areas;
    for (ZVHANDLE e = ZVDOM_FindFirstChild(sorted, "p"); e; e = ZVDOM_FindNextChild(e, "p"))
        areas.push_back(ZVDOM_GetDouble(e, "A"));
    EXPECT_EQ(areas, (std::vector<double>{1, 1, 2, 3}));
    ZVDOM_CloseDoc(doc);
}

}  // namespace
