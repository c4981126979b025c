// The beam support's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CZapfen;

std::unique_ptr<ILoadRows> BeamSupportLoadRows(CZapfen* support);
// The screws of the notch's transverse-tension reinforcement.
std::unique_ptr<IFastenerRows> BeamSupportFastenerRows(CZapfen* support);
// 71 the main beam, 72 the secondary beam, 73 the tenon, 74 the formed part, 75 the notch.
std::unique_ptr<IGeometryRows> BeamSupportGeometryRows(CZapfen* support, int code);
