// Fastener values from fixed tables, chosen by a code, an option, a size, a type, a kind
// and three switches. Most branches give the table value divided by 2.67.
#pragma once

#include "platform/win/win_types.h"

double LookupSizeKindValue(int code, int option, double size, int type, int kind, BOOL bTable, int range,
                           BOOL bAlt);
