// Small steps the position data object's sources share: its settings under the base key
// and the find-or-add of a position document's elements.
#pragma once

#include "platform/zvdom/zvdom.h"

// An int setting under the settings' base key.
int BaseSetting(const char* name, int nDefault);
// The first child of that name, added when there is none.
ZVHANDLE FindOrAddChild(ZVHANDLE parent, const char* name);
