#include "connection/calc/anschluss_keys_h9.h"

#include "connection/calc/anschluss_keys.h"

SColumnFootKeys ReadColumnFootKeys(ZVHANDLE anschluss) {
    SColumnFootKeys k;
    k.art = KeyInteger(anschluss, "Art");
    k.typ = KeyInteger(anschluss, "Typ");
    k.eine = ZVDOM_GetInt(anschluss, "Eine") != 0;
    k.abstand = ZVDOM_GetDouble(anschluss, "Abstand");
    k.zapfen = ZVDOM_GetDouble(anschluss, "Zapfen");
    return k;
}
