#include "connection/calc/anschluss_keys_h3.h"

#include "connection/calc/anschluss_keys.h"

SDowelCircleKeys ReadDowelCircleKeys(ZVHANDLE anschluss) {
    SDowelCircleKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.bemAuf = KeyInteger(anschluss, "BemAuf");
    return k;
}
