#pragma once

#include <limits>

namespace vlbk {

// A value without a bound: a stress on no area, a ratio over nothing, a load no lever can
// share. Checks against it fail, as they must.
inline constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace vlbk
