// Member ends of a frame position converted: beam support, glued-in rods.
#include "connection/calc/anschluss_converter.h"

BOOL CAnschlussConverter::ConvertBeamSupport() {
    return FALSE;
}
BOOL CAnschlussConverter::ConvertGluedInRods() {
    return FALSE;
}
