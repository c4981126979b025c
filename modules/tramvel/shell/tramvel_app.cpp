/*
 * Defines theApp, the library's global application object, through the module globals macro.
 */
#include "modules/tramvel/shell/tramvel_app.h"

#include "framework/position_data/module_globals.h"

CTramvelApp::CTramvelApp() = default;

ZEV_MODULE_GLOBALS(CTramvelApp, theApp)
