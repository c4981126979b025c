// A column position's base converted into a column-foot connection.
#include "connection/calc/anschluss_converter.h"

BOOL CAnschlussConverter::ConvertColumnBase() {
    return FALSE;
}
