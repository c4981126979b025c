#include "connection/calc/anschluss_keys_h2.h"

#include "connection/calc/anschluss_keys.h"

SLapKeys ReadLapKeys(ZVHANDLE anschluss) {
    SLapKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.bemAuf = KeyInteger(anschluss, "BemAuf");
    k.schnitt = KeyInteger(anschluss, "Schnitt");
    k.gruppen = KeyInteger(anschluss, "Gruppen");
    k.abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    return k;
}
