// The beam support's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CZapfen;

std::unique_ptr<ILoadRows> BeamSupportLoadRows(CZapfen* support);
// The screws of the notch's transverse-tension reinforcement.
std::unique_ptr<IFastenerRows> BeamSupportFastenerRows(CZapfen* support);
