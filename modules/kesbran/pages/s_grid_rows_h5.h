// The slotted-in steel plate's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CSchlitz;

std::unique_ptr<ILoadRows> SlottedPlateLoadRows(CSchlitz* slotted);
std::unique_ptr<IFastenerRows> SlottedPlateFastenerRows(CSchlitz* slotted);
// 51 the existing member, 52 the slotted-in plates.
std::unique_ptr<IGeometryRows> SlottedPlateGeometryRows(CSchlitz* slotted, int code);
