// The splice plate's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CLasche;

std::unique_ptr<ILoadRows> SplicePlateLoadRows(CLasche* splice);
std::unique_ptr<IFastenerRows> SplicePlateFastenerRows(CLasche* splice);
// 41 the existing member, 42 the splice plates.
std::unique_ptr<IGeometryRows> SplicePlateGeometryRows(CLasche* splice, int code);
