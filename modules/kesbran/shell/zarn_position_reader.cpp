/*
 * Round-trips one document through a temporary data object, reading before writing.
 */
#include "modules/kesbran/shell/zarn_position_reader.h"

#include "modules/kesbran/shell/zarn_data.h"

void CZarnPositionReader::WriteAsRead(ZVHANDLE document) const {
    CZarnData data;
    data.ReadData(document);
    data.WriteData(document);
}
