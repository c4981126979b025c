// The column foot's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CPressung;
class CZapfen;
class IGeomGridOwner;

std::unique_ptr<ILoadRows> CompressionLoadRows(CPressung* foot);
// 95 the sill, 96 the support, 97 the column, 98 the formed part, 99 the loads present; a
// beam support's page shows its beams as sill and support (95, 96) by the module's type.
std::unique_ptr<IGeometryRows> CompressionGeometryRows(CPressung* foot, CZapfen* support,
                                                       const IGeomGridOwner& owner, int code);
