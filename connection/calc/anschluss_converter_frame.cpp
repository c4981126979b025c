// Member ends of a frame position converted: hanger, lap joint, splice plate, slotted plate.
#include "connection/calc/anschluss_converter.h"

BOOL CAnschlussConverter::ConvertHanger() {
    return FALSE;
}
BOOL CAnschlussConverter::ConvertLapJoint() {
    return FALSE;
}
BOOL CAnschlussConverter::ConvertSplicePlate() {
    return FALSE;
}
BOOL CAnschlussConverter::ConvertSlottedPlate() {
    return FALSE;
}
