// The dialog templates of the pages of the kind-dependent connection types (step joint,
// beam support, column foot, glued-in rods) and of their mode dialogs.
#pragma once

#include <vector>

#include "platform/ui/resources.h"

std::vector<DialogTemplate> KindPageTemplates();
