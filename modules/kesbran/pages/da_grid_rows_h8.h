// The roof details' rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CDach;
class CRoofDetailPage;

// The loads of the page's current detail of a kind: 81 ridge point (left rafter), 85 ridge
// point (both rafters), 82 collar beam, 83 rafter foot, 84 notched support.
std::unique_ptr<ILoadRows> RoofLoadRows(CRoofDetailPage& page, int code);
// The current detail's fasteners: 81 the ridge point's, 82 the collar-beam joint's at the
// collar beam, 83 at the rafter.
std::unique_ptr<IFastenerRows> RoofFastenerRows(CDach* roof, int code);
