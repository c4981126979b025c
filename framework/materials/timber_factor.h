// Reduction factors that depend on the kind of wood ("NH" softwood, "BS" glued laminated
// timber, "LH" hardwood, "FSH" laminated veneer lumber; compared case-sensitively), and
// the fastener table value before its division by 2.67.
#pragma once

#include <string>

#include "platform/win/win_types.h"

// value is compared with the thresholds 290 and 450; d enters only the fall-back
// formula, multiplied by 10 there.
double TimberReductionFactor(const std::string& kind, double value, int code, double d);
// 2.67 times the value of LookupSizeKindValue with the same arguments.
double TableValueTimes267(int code, int option, double size, int type, int kind, BOOL bTable, int range,
                          BOOL bAlt);
