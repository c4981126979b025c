// The error a 3D graph raises when a face cannot be drawn; the drawing code that calls
// DrawPolygon3D catches it and goes on with the next face.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/win/export.h"

class ZEV_API CGraphError : public std::runtime_error {
public:
    explicit CGraphError(const std::string& what) : std::runtime_error(what) {}
};
