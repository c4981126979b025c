// The lap joint's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CBlatt;

std::unique_ptr<ILoadRows> LapJointLoadRows(CBlatt* lap);
std::unique_ptr<IFastenerRows> LapJointFastenerRows(CBlatt* lap);
// The screws of its transverse-tension reinforcement.
std::unique_ptr<IFastenerRows> LapJointReinforcementRows(CBlatt* lap);
std::unique_ptr<IGeometryRows> LapJointGeometryRows(CBlatt* lap);
