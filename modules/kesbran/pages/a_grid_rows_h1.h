// The hanger's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CAufh;

std::unique_ptr<ILoadRows> HangerLoadRows(CAufh* hanger);
std::unique_ptr<IFastenerRows> HangerFastenerRows(CAufh* hanger);
