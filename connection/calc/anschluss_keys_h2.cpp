#include "connection/calc/anschluss_keys_h2.h"

#include <algorithm>
#include <cstdint>

namespace {

int LapKeyInteger(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}

}  // namespace

SLapKeys ReadLapKeys(ZVHANDLE anschluss) {
    SLapKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.bemAuf = LapKeyInteger(anschluss, "BemAuf");
    k.schnitt = LapKeyInteger(anschluss, "Schnitt");
    k.gruppen = LapKeyInteger(anschluss, "Gruppen");
    k.abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    return k;
}
