// Glued-in rods positions for the calculation and check tests: design loads written in place
// of the sample's characteristic ones.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/zvdom/zvdom.h"

// Sets "Design" 1 and replaces the loads by one "last" per entry (N, Qy, Qz, Mx, My, Mz and the
// load-duration class).
inline void WriteGluedDesignLoads(ZVHANDLE input, const std::vector<std::array<double, 7>>& cases) {
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Design", 1);
    ZVDOM_DeleteAllElements(input, "Lasten");
    const ZVHANDLE lasten = ZVDOM_AddChildElement(input, "Lasten");
    static const char* const keys[6] = {"N", "Qy", "Qz", "Mx", "My", "Mz"};
    for (const auto& c : cases) {
        const ZVHANDLE l = ZVDOM_AddChildElement(lasten, "last");
        for (int k = 0; k < 6; ++k) ZVDOM_SetDouble(l, keys[k], c[static_cast<std::size_t>(k)]);
        ZVDOM_SetInt(l, "kled", static_cast<std::int64_t>(c[6]));
    }
}
