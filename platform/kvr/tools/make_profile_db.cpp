// Writes the standard profile database and an empty user database into a folder:
//   make_profile_db <folder>
#include <cstdio>
#include <string>

#include "platform/kvr/kvr.h"
#include "platform/kvr/tools/profile_tables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_profile_db <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string standard = folder + "/profil.kvw";
    std::remove(standard.c_str());  // rebuilt from the tables every time
    const int db = KVR_DB_Open(standard, 3);
    if (db < 0 || !kvrdata::StoreProfiles(db, kvrdata::StandardProfiles()) || KVR_DB_Save(db) != 0) {
        std::fprintf(stderr, "make_profile_db: cannot write %s\n", standard.c_str());
        return 1;
    }
    KVR_DB_Close(db);
    const std::string user = folder + "/userProfil.kvw";
    const int udb = KVR_DB_Open(user, 3);
    if (udb < 0 || KVR_DB_Save(udb) != 0) {
        std::fprintf(stderr, "make_profile_db: cannot write %s\n", user.c_str());
        return 1;
    }
    KVR_DB_Close(udb);
    return 0;
}
