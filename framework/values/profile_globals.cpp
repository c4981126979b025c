// The profile globals of the library, in one translation unit so that their order is fixed.
// The open-database table is built first so that it outlives the catalogue: the
// catalogue's destructor releases its databases into the table.
#include "framework/values/profile_db_cache.h"
#include "framework/values/std_profile.h"

CProfileDBCache theProfileDBCache;
CStdProfile theStdProfile;
