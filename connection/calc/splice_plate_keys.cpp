#include "connection/calc/splice_plate_keys.h"

#include <cstdint>

SSpliceKeys ReadSpliceKeys(ZVHANDLE anschluss) {
    SSpliceKeys k;
    if (anschluss == 0) return k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") == 0;
    const std::int64_t bemAuf = ZVDOM_GetInt(anschluss, "BemAuf");
    // a task outside the three is none the engine knows: the spacings
    k.bemAuf = bemAuf >= 0 && bemAuf <= 2 ? static_cast<int>(bemAuf) : 0;
    std::int64_t kind = ZVDOM_GetInt(anschluss, "Art");
    if (kind >= 10) kind -= 10;
    // a kind outside 0-5 would pick no rule: a joint with one group, as the engine takes it
    k.kind = kind >= 0 && kind <= 5 ? static_cast<int>(kind) : 0;
    k.twoPlates = ZVDOM_GetInt(anschluss, "Anzahl") != 0;
    k.abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    return k;
}

const std::vector<const char*>& SpliceLoadKeys(bool native) {
    static const std::vector<const char*> kNative = {"Nb", "Qz", "My"};
    static const std::vector<const char*> kForeign = {"N", "Q", "M"};
    return native ? kNative : kForeign;
}
