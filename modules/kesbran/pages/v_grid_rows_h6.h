// The step joint's rows in the connection grids.
#pragma once

#include <memory>

#include "modules/kesbran/grids/load_rows.h"

class CVersatz;

std::unique_ptr<ILoadRows> StepJointLoadRows(CVersatz* joint);
