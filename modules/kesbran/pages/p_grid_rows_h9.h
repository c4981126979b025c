// The column foot's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/load_rows.h"

class CPressung;

std::unique_ptr<ILoadRows> CompressionLoadRows(CPressung* foot);
