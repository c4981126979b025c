// Section drawing: draws a cross-section object of the profile library into a drawing
// target. There is no graph to draw into yet, so each drawing is recorded per target: the
// object's drawing points (arc centres kept with their kinds) scaled about the origin. A
// later drawing into the same target replaces the earlier one.
#pragma once

#include <vector>

#include "platform/kvr/kvr.h"
#include "platform/win/export.h"

// 1 when drawn; 0 for an object without drawing points or a negative target.
ZEV_API int Sekvat_DrawSection(int object, int target, double scale);
// The outline last drawn into the target; FALSE (0) when nothing was drawn there.
ZEV_API int Sekvat_GetRecordedOutline(int target, std::vector<KVRdefDrawPt>& points);
ZEV_API void Sekvat_ClearRecords();
