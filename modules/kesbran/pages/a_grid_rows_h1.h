// The hanger's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CAufh;

std::unique_ptr<ILoadRows> HangerLoadRows(CAufh* hanger);
std::unique_ptr<IFastenerRows> HangerFastenerRows(CAufh* hanger);
// 11 the suspended beam, 12 the hanging post, 13 the cross beam, 14 the steel strap, 15 the
// pressure plate, 16 the steel-to-steel fasteners.
std::unique_ptr<IGeometryRows> HangerGeometryRows(CAufh* hanger, int code);
