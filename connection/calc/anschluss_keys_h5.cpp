#include "connection/calc/anschluss_keys_h5.h"

#include "connection/calc/anschluss_keys.h"

SSlottedKeys ReadSlottedKeys(ZVHANDLE anschluss, bool native) {
    SSlottedKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.bemAuf = KeyInteger(anschluss, "BemAuf");
    k.system = KeyInteger(anschluss, "System");
    k.mittig = KeyInteger(anschluss, "Mittig");
    k.twoPlates = ZVDOM_GetInt(anschluss, "Anz_Bleche") != 0;
    k.hinged = native ? ZVDOM_GetString(anschluss, "Art") == "Gelenkiger Anschluss"
                      : ZVDOM_GetInt(anschluss, "Art") == 0;
    k.inVM = ZVDOM_GetInt(anschluss, "inVM") != 0;
    k.abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    return k;
}
