// The module library's reading of the connection positions a conversion builds.
#pragma once

#include "connection/calc/anschluss_converter.h"
#include "platform/zvdom/zvdom.h"

// A connection position that a conversion builds, read into a data object and written back
// from it as the edit's save writes it.
class CZarnPositionReader final : public CConnectionPositionReader {
public:
    void WriteAsRead(ZVHANDLE document) const override;
};
