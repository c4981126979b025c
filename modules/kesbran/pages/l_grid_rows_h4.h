// The splice plate's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CLasche;

std::unique_ptr<ILoadRows> SplicePlateLoadRows(CLasche* splice);
std::unique_ptr<IFastenerRows> SplicePlateFastenerRows(CLasche* splice);
