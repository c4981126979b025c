// Profile databases for the catalogue tests: a standard database with rolled sections in
// nested folders and flat bars, and a user database with root profiles, written into the
// temporary installation folder.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/profiles/std_profile.h"
#include "platform/kvr/kvr.h"
#include "platform/kvr/tools/profile_tables.h"
#include "tests/support/zev_folders.h"

inline void WriteDatabase(const std::string& path, const std::vector<kvrdata::Entry>& entries) {
    const int db = KVR_DB_Open(path, 3);
    kvrdata::StoreProfiles(db, entries);
    KVR_DB_Save(db);
    KVR_DB_Close(db);
}

inline kvrdata::Shape Rolled(const kvrdata::RolledI (&table)[18], const char* name) {
    for (const auto& s : table)
        if (std::string(s.name) == name) return kvrdata::IShape(s);
    return {};
}

inline kvrdata::Shape Heb(const char* name) {
    for (const auto& s : kvrdata::kHEB)
        if (std::string(s.name) == name) return kvrdata::IShape(s);
    return {};
}

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using kvrdata::RectangleShape;
        WriteDatabase(StdPath(), {
                                     {"\\Stahl\\HEB", "HEB 200", Heb("HEB 200")},
                                     {"\\Stahl\\HEB", "HEB 100", Heb("HEB 100")},
                                     {"\\IPE", "IPE 200", Rolled(kvrdata::kIPE, "IPE 200")},
                                     {"\\IPE", "ipe 200", Rolled(kvrdata::kIPE, "IPE 100")},
                                     {"\\Flach", "Fl 100x10", RectangleShape(1, 10)},
                                     {"\\Flach", "Fl 50x5", RectangleShape(0.5, 5)},
                                     {"\\Only\\Sub", "x", RectangleShape(2, 2)},
                                 });
        WriteDatabase(UserPath(), {
                                      {"", "U1", RectangleShape(3, 4)},
                                      {"\\Eigene", "I", Rolled(kvrdata::kIPE, "IPE 300")},
                                      {"\\Eigene", "R", RectangleShape(2, 3)},
                                  });
    }
    std::string StdPath() const { return m_folders.install() + "/profil.kvw"; }
    std::string UserPath() const { return m_folders.install() + "/userProfil.kvw"; }

    ZevFolders m_folders;
};

// The same databases under the global catalogue: rebuilt in place so that it takes the
// temporary folders, and cleared afterwards so that no database stays open.
class GlobalProfileFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        theStdProfile.~CStdProfile();
        new (&theStdProfile) CStdProfile();
    }
    void TearDown() override {
        theStdProfile.Clear();
        theStdProfile.CloseCacheDocument();
    }
};
