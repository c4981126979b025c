// The glued-in rods' rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CKlebung;

std::unique_ptr<ILoadRows> GluedInRodsLoadRows(CKlebung* rods);
std::unique_ptr<IFastenerRows> GluedInRodsFastenerRows(CKlebung* rods);
std::unique_ptr<IGeometryRows> GluedInRodsGeometryRows(CKlebung* rods);
