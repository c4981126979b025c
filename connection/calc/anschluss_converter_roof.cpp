// A roof detail of a roof-module position written as one node of the roof's connection position.
#include "connection/calc/anschluss_converter.h"

BOOL CAnschlussConverter::ConvertRoof() {
    return FALSE;
}
