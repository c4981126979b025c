// The profile globals of the library, in one translation unit so that their order is fixed.
// The open-database table is built first so that it outlives the catalogue: the
// catalogue's destructor releases its databases into the table.
#include "framework/profiles/profile_db_cache.h"
#include "framework/profiles/std_profile.h"
#include "framework/system/init_order.h"

CProfileDBCache theProfileDBCache ZEV_INIT_ORDER(kInitProfileDBCache);
CStdProfile theStdProfile ZEV_INIT_ORDER(kInitStdProfile);
