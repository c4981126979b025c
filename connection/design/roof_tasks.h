// The design task of a roof ridge point's fastener group ("BemAuf"), read by one rule wherever
// it is read: the calculation, the input check, the drawing, the document and the input pages.
#pragma once

#include <algorithm>
#include <cstdint>

namespace conndesign {

// The ridge offers two tasks: 1 the number of fasteners, 2 their diameter. A stored 0 (older
// positions knew "spacings") and anything below reads as 1, anything above as 2.
inline int RidgeDesignTask(std::int64_t stored) {
    return static_cast<int>(std::clamp<std::int64_t>(stored, 1, 2));
}

}  // namespace conndesign
