// The global objects of one module library, built when the library is loaded and
// destroyed in reverse when it is unloaded, in this order: the application object, the
// expression parser `theParser` (with the formula tables and the random seed), the
// settings `GetRegSettings()`, the material database handler `theMateHandler`, the
// open-database table `theProfileDBCache` with the profile catalogue `theStdProfile`, the
// module registry `GetProgDB()` and the converters of older positions `GetPosConverter()`.
//
// A module library states its application object once, in one of its own source files
// (a file of the library itself, so that the linker always keeps it):
//
//     #include "framework/position_data/module_globals.h"
//     ZEV_MODULE_GLOBALS(CModuleApp, theApp)
//
// where the class is `CModuleApp` or a class derived from it. The objects of the lower
// libraries keep their own definitions; the priorities below and theirs in
// framework/system/init_order.h put all of them into the one order across the library's
// translation units. Nothing else may build the settings, the registry or the converters
// before they are reached here, so no module code runs before the library is loaded.
#pragma once

#include "framework/position_data/module_app.h"
#include "framework/system/init_order.h"

inline constexpr int kInitModuleApp = 900;  // before the parser (kInitParser)
inline constexpr int kInitModuleSettings = 1010;
inline constexpr int kInitModuleRegistry = 1040;  // after the profile catalogue
inline constexpr int kInitModuleConverters = 1050;
static_assert(kInitModuleApp < kInitParser && kInitParser < kInitModuleSettings &&
              kInitModuleSettings < kInitMateHandler && kInitStdProfile < kInitModuleRegistry &&
              kInitProfileDBCache < kInitModuleRegistry && kInitModuleRegistry < kInitModuleConverters);

// Builds one of the objects that the lower libraries build on first use, at its place in
// the order.
class CModuleGlobalStep {
public:
    explicit CModuleGlobalStep(void (*build)()) { build(); }
};

// The steps; each builds its object (and makes sure the lower globals are linked in).
void BuildModuleSettings();
void BuildModuleRegistry();
void BuildModuleConverters();

#define ZEV_MODULE_GLOBALS(AppClass, appName)                                                            \
    AppClass appName ZEV_INIT_ORDER(kInitModuleApp);                                                     \
    namespace {                                                                                          \
    const CModuleGlobalStep zevModuleSettings ZEV_INIT_ORDER(kInitModuleSettings){&BuildModuleSettings}; \
    const CModuleGlobalStep zevModuleRegistry ZEV_INIT_ORDER(kInitModuleRegistry){&BuildModuleRegistry}; \
    const CModuleGlobalStep zevModuleConverters ZEV_INIT_ORDER(kInitModuleConverters){                   \
        &BuildModuleConverters};                                                                         \
    }
