// The step joint's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/geometry_rows.h"
#include "modules/kesbran/grids/load_rows.h"

class CVersatz;

std::unique_ptr<ILoadRows> StepJointLoadRows(CVersatz* joint);
// 61 the notched member, 62 and 63 the struts.
std::unique_ptr<IGeometryRows> StepJointGeometryRows(CVersatz* joint, int code);
