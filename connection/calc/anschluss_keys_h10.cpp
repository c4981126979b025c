#include "connection/calc/anschluss_keys_h10.h"

#include <algorithm>
#include <cstdint>

namespace {

int RodKeyInteger(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}

}  // namespace

SGluedRodKeys ReadGluedRodKeys(ZVHANDLE anschluss) {
    SGluedRodKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.bemAuf = RodKeyInteger(anschluss, "BemAuf");
    k.faser = RodKeyInteger(anschluss, "Faser");
    k.design = RodKeyInteger(anschluss, "Design");
    return k;
}
