#include "framework/position_data/module_globals.h"

#include "framework/materials/mate_handler.h"
#include "framework/position/pos_converter.h"
#include "framework/position/prog_db.h"
#include "framework/position/reg_settings.h"
#include "framework/profiles/profile_db_cache.h"
#include "framework/profiles/std_profile.h"
#include "framework/values/zev_parser.h"

namespace {

// Naming the lower globals keeps their translation units, and so their places in the
// order, in every module library, whether or not its own code uses them.
const void* volatile g_linkedGlobal = nullptr;

}  // namespace

void BuildModuleSettings() {
    g_linkedGlobal = &theParser;
    GetRegSettings();
}

void BuildModuleRegistry() {
    g_linkedGlobal = &theMateHandler;
    g_linkedGlobal = &theProfileDBCache;
    g_linkedGlobal = &theStdProfile;
    GetProgDB();
}

void BuildModuleConverters() {
    GetPosConverter();
}
