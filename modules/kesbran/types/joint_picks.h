// Where a pick in the preview of a lap joint, splice plate or slotted plate leads: the grid
// and entry (or load-grid column) of the picked drawing element, given the type's mode.
// None for an element without an input, and for any pick while the results page is shown.
#pragma once

#include <optional>

#include "modules/kesbran/type_base/type_page_view.h"

class CBlatt;
class CLasche;
class CSchlitz;

std::optional<SPickFocus> PickTarget(const CBlatt& lap, int element);
std::optional<SPickFocus> PickTarget(const CLasche& splice, int element);
std::optional<SPickFocus> PickTarget(const CSchlitz& slotted, int element);
