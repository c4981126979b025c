// What the keys record of every connection type reads an integer key with.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/zvdom/zvdom.h"

// The key's value held within the int range: a stored value beyond it keeps its sign and
// its end, and is never cut onto a small number.
inline int KeyInteger(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}
