#include "connection/calc/anschluss_keys_h1.h"

#include "connection/calc/anschluss_keys.h"

SHangerKeys ReadHangerKeys(ZVHANDLE anschluss) {
    SHangerKeys k;
    k.bohrung = KeyInteger(anschluss, "Bohrung");
    k.querholz = KeyInteger(anschluss, "Querholz");
    k.bolzen = ZVDOM_GetString(anschluss, "Bolzen");
    return k;
}
