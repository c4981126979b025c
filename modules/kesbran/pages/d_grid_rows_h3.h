// The dowel circle's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CDKreis;

std::unique_ptr<ILoadRows> DowelCircleLoadRows(CDKreis* circle);
std::unique_ptr<IFastenerRows> DowelCircleFastenerRows(CDKreis* circle);
// 31 the column, 32 the rail.
std::unique_ptr<IGeometryRows> DowelCircleGeometryRows(CDKreis* circle, int code);
